// The customer searches of the sales-and-bookings window's header page by school and class, the
// way on into the previous year from a closed list, and the import's refusals, with a scripted
// pick list.
#include "fixture_prenot.h"

#include "bookings/frmVenprenot.h"
#include "lookup/memoria.h"
#include "lookup/ricerca.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "schema/create.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace velmo;
using namespace velmo::bookings;
using namespace velmo::bookings::test;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
const QString kPrec = QStringLiteral("C:\\VELMO\\DATI\\001_2023\\VelmomaxARC.mdb");

class RicercaClienti : public FinestraPrenotTest {
protected:
    void primaDellaFinestra() override {
        files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\001_2023"));
        db::DatabasePtr prec = schema::createDatabase(kPrec, schema::DbKind::Archive);
        prec->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, DATA, NOME, SCUOLA, CLASSE, CLIFOR, TCLIFOR, "
                        "DIFFERENZA) VALUES (15, 'VF', 'VP', '2023-09-12', 'Rossi Ugo', 'SC01', '1', 'ROSSI', 'C', 0)"));
        prec->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, TIPOF) "
                        "VALUES (15, 'VF', 1, 'LIB1', 'VP', 1, 10, '4', 'DP', 'F4')"));
        prec->close();
        Context& c = ctx();
        c.PERCORSOannoprec1 = kPrec;
        c.ANNOPREC1aperto = true;
        testata(60, s("VP"));
        lookup::impostaMotoreRicerca([this](lookup::ArgomentiRicerca& a) -> QVariant {
            cercati << *a.valore;
            return risposta ? risposta(a) : QVariant(QString());
        });
    }
    void TearDown() override {
        w.reset();
        lookup::impostaMotoreRicerca({});
        FinestraPrenotTest::TearDown();
    }
    qint64 prec(const char* sql) {
        db::DatabasePtr d = db::Database::open(kPrec);
        const qint64 v = d->scalar(s(sql)).toLongLong();
        d->close();
        return v;
    }
    std::function<QVariant(lookup::ArgomentiRicerca&)> risposta;
    QStringList cercati;
};

// The school, then the class: an answer that reads as 1 to 7 narrows the search (handed on as
// typed), anything else searches the whole school.
TEST_F(RicercaClienti, SchoolAndClass) {
    struct Caso {
        const char* classe;
        const char* cercato;
    } casi[] = {{"3", "SC01-_-3"}, {"7", "SC01-_-7"}, {"8", "SC01"}, {"0", "SC01"}, {"3a", "SC01-_-3a"}, {"", "SC01"}};
    ctx().ANNOPREC1aperto = false; // nothing found asks nothing
    for (const Caso& c : casi) {
        cercati.clear();
        int chiamata = 0;
        risposta = [&chiamata](lookup::ArgomentiRicerca&) { return QVariant(++chiamata == 1 ? s("SC01") : QString()); };
        dlg->expectInput(s(c.classe));
        w->TXTTESTricerca->setFocus();
        premi(Qt::Key_F7);
        ASSERT_EQ(cercati.size(), 2) << c.classe;
        EXPECT_EQ(cercati[1], s(c.cercato)) << c.classe;
        EXPECT_FALSE(w->st.OPERAZIONEcaricata);
        EXPECT_EQ(QApplication::focusWidget(), w->TXTTESTricerca);
    }
    EXPECT_TRUE(dlg->messages().isEmpty());
}

// The current year's list closed with the window's button: straight on to the previous year,
// no question; a leftover hand-off of an earlier search changes nothing.
TEST_F(RicercaClienti, ClosedListGoesStraightToThePreviousYear) {
    risposta = [this](lookup::ArgomentiRicerca&) -> QVariant {
        lookup::scriveANNOPREC(cercati.size() == 1 ? s("ANNO_PREC") : s("15(-_)Rossi Ugo"));
        return cercati.size() == 1 ? QString() : s("15");
    };
    dlg->expectMsgBox(s("Confermare l'importazione"), dialogs::vbNo);
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F10);
    ASSERT_EQ(cercati.size(), 2);
    EXPECT_EQ(dlg->messages().size(), 1);
    EXPECT_FALSE(w->st.OPERAZIONEcaricata);
    EXPECT_TRUE(w->TXTTESTricerca->text().isEmpty());

    lookup::scriveANNOPREC(s("ANNO_PREC"));
    risposta = [](lookup::ArgomentiRicerca&) { return QVariant(s("60")); };
    premi(Qt::Key_F1);
    EXPECT_TRUE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(w->TXTNUMOPE->text(), s("60"));
}

// A booking chosen in the F1 list opens as by its number: with its rows on the rows page.
TEST_F(RicercaClienti, ABookingChosenFromF1OpensWithItsRows) {
    ctx().ANNOPREC1aperto = false;
    arc->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, CODIVA, MAGA) "
                   "VALUES (60, 'VF', 1, 'LIB1', 'Libro uno', 'VP', 1, 10, '4', 'DP')"));
    risposta = [](lookup::ArgomentiRicerca&) { return QVariant(s("60")); };
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F1);
    ASSERT_TRUE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(w->TXTNUMOPE->text(), s("60"));
    EXPECT_EQ(w->COrpo->rowCount(), 1);
}

// Keys pressed on the window while a key's search is still open do nothing: F1 again would
// start a second search over the first, F11 a new sale over the booking being chosen.
TEST_F(RicercaClienti, KeysPressedWhileTheSearchIsOpenDoNothing) {
    ctx().ANNOPREC1aperto = false;
    risposta = [this](lookup::ArgomentiRicerca&) {
        if (cercati.size() == 1) {
            QTest::keyClick(w->TXTTESTricerca, Qt::Key_F1);
            QTest::keyClick(w->TXTTESTricerca, Qt::Key_F11);
        }
        return QVariant(s("60"));
    };
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F1);
    EXPECT_EQ(cercati.size(), 1);
    ASSERT_TRUE(w->st.OPERAZIONEcaricata);
    EXPECT_FALSE(w->st.OPERAZIONEnuova);
    EXPECT_EQ(w->TXTNUMOPE->text(), s("60"));
    // The search over, the keys act again.
    risposta = [](lookup::ArgomentiRicerca&) { return QVariant(QString()); };
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_Escape);
    EXPECT_FALSE(w->st.OPERAZIONEcaricata);
    premi(Qt::Key_F1);
    EXPECT_EQ(cercati.size(), 2);
}

// A choice without its hand-off, or a declined question: nothing imported, nothing marked.
TEST_F(RicercaClienti, NothingImportedWithoutHandOffOrConsent) {
    const int prima = conta(s("SELECT COUNT(*) FROM vlm_01t"));
    risposta = [](lookup::ArgomentiRicerca&) { return QVariant(s("15")); };
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F4);
    EXPECT_FALSE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(prec("SELECT COALESCE(IMPORTATO, 0) FROM vlm_01t WHERE OPERAZIONE = 15"), 0);

    risposta = [](lookup::ArgomentiRicerca&) { return QVariant(QString()); };
    dlg->expectMsgBox(s("Nominativo non trovato"), dialogs::vbNo);
    premi(Qt::Key_F1);
    EXPECT_FALSE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM vlm_01t")), prima);

    // No previous year at all: F4 says so and looks nothing up.
    ctx().PERCORSOannoprec1.clear();
    ctx().ANNOPREC1aperto = false;
    cercati.clear();
    dlg->expectMsgBox(s("Attenzione: Archivi anno precedente non trovati."), dialogs::vbOK);
    premi(Qt::Key_F4);
    EXPECT_TRUE(cercati.isEmpty());
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM vlm_01t")), prima);
}

} // namespace
