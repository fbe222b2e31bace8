// The header page's customer search and last year's customer brought in, driven by keys.
#include "fixture_prenot.h"

#include "bookings/frmVenprenot.h"
#include "lookup/memoria.h"
#include "lookup/ricerca.h"
#include "platform/dialogs.h"
#include "schema/create.h"
#include "util/installation_settings.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo;
using namespace velmo::bookings;
using namespace velmo::bookings::test;

namespace {

// Drives the customer search from the header page, first in this year's archive and then in last
// year's, with a scripted search engine in place of the real one. Before the window is used, a
// previous-year archive holding operation 15 is built on the test drives and announced in the
// context. The engine notes each list it is asked for in liste and answers this year's search with
// trovata, which the tests set to choose between found and not found. The import is then checked
// in the window and in both archives.
class RicercaClientePrenot : public FinestraPrenotTest {
protected:
    void primaDellaFinestra() override {
        const QString percorso = QStringLiteral("C:\\VELMO\\DATI\\001_2023\\ARCHIVIO.MDB");
        files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\001_2023"));
        // Created with the installation's archive password, the same one the first test uses to
        // reopen it.
        prec = schema::createDatabase(drives.host(percorso), schema::DbKind::Archive,
                                      util::installationSettings().passwordArchivi);
        // The customer to import. CLASSE is 1 here and the import test expects 2 in the class box,
        // so the class moves up by one year.
        prec->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, DATA, NOME, CLASSE, CLIFOR, "
                                     "TCLIFOR) VALUES (15, 'VF', 'VP', '2023-09-12', 'Rossi Ugo', '1', 'ROSSI', 'C')"));
        prec->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, "
                                     "MAGA, TIPOF) VALUES (15, 'VF', 1, 'LIB1', 'VP', 1, 10, '4', 'DP', 'F4')"));
        prec->close();
        ctx().PERCORSOannoprec1 = percorso;
        ctx().ANNOPREC1aperto = true;
        // Last year's list gets a fixed choice, operation 15, both returned and stored through
        // scriveANNOPREC. Other lists get trovata, which starts empty and so means nothing found.
        lookup::impostaMotoreRicerca([this](lookup::ArgomentiRicerca& a) {
            liste << *a.listaId;
            if (a.listaId->compare(QStringLiteral("H-PREN-AP"), Qt::CaseInsensitive) == 0) {
                lookup::scriveANNOPREC(QStringLiteral("15(-_)Rossi Ugo"));
                return QVariant(QStringLiteral("15"));
            }
            return QVariant(trovata);
        });
    }
    void TearDown() override {
        // The engine's lambda holds this fixture's pointer, so it is removed before the fixture
        // goes away.
        lookup::impostaMotoreRicerca({});
        FinestraPrenotTest::TearDown();
    }

    db::DatabasePtr prec;
    QStringList liste;
    QString trovata;
};

// Nothing found this year: on to last year, the customer imported and the data saved with F4.
TEST_F(RicercaClientePrenot, NonTrovatoPoiImportato) {
    w->TXTTESTricerca->setText(QStringLiteral("Rossi"));
    w->TXTTESTricerca->setFocus();
    // Two questions are scripted in the order they appear: go on to last year, then confirm the
    // import.
    dlg->expectMsgBox(QStringLiteral("Nominativo non trovato, si vuole continuare la ricerca nell'anno precedente ?"),
                      dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Confermare l'importazione"), dialogs::vbYes);
    premi(Qt::Key_F1);
    // Proves the order of the searches: last year's list is opened only after this year's gave
    // nothing.
    EXPECT_EQ(liste, (QStringList{QStringLiteral("H-PREN"), QStringLiteral("H-PREN-AP")}));
    ASSERT_TRUE(w->st.OPERAZIONEcaricata);
    const qint64 n = w->TXTNUMOPE->text().toLongLong();
    // The import leaves the header in edit mode with the focus on the class; F4 below saves it and
    // moves on to the rows.
    EXPECT_EQ(w->st.MODOfinestra, QStringLiteral("TEMODIFICA"));
    EXPECT_EQ(focus(), w->txtcla);
    EXPECT_EQ(w->txtcla->text(), QStringLiteral("2"));
    EXPECT_EQ(valore(QStringLiteral("SELECT NOME FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toString(),
              QStringLiteral("Rossi Ugo"));
    EXPECT_EQ(w->CMD(4)->text(), QStringLiteral("F&4 Salva"));
    EXPECT_EQ(w->PRO_GRAMMAMMA, QStringLiteral("VENDITE_P"));
    // The booked row is already in this year's archive before F4 is pressed.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ?"), {n}).toInt(), 1);
    premi(Qt::Key_F4);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(w->COrpo->rowCount(), 1);
    // The new header keeps the customer code and, in OPE_AP, the number the operation had last
    // year: 15.
    EXPECT_EQ(valore(QStringLiteral("SELECT CLIFOR || ' ' || OPE_AP FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toString(),
              QStringLiteral("ROSSI 15"));
    // The link goes both ways: last year's operation 15 holds the new number in IMPORTATO.
    db::DatabasePtr p = db::Database::open(drives.host(ctx().PERCORSOannoprec1),
                                           {util::installationSettings().passwordArchivi});
    EXPECT_EQ(p->scalar(QStringLiteral("SELECT IMPORTATO FROM vlm_01t WHERE OPERAZIONE = 15")).toLongLong(), n);
    p->close();
}

// Found this year: shown; nothing found and the question answered No: back in the search box.
TEST_F(RicercaClientePrenot, TrovatoONoAnnoPrecedente) {
    w->TXTTESTricerca->setFocus();
    // trovata is still empty, so the search fails; F10 starts it here, where the other test uses
    // F1.
    dlg->expectMsgBox(QStringLiteral("Nominativo non trovato"), dialogs::vbNo);
    premi(Qt::Key_F10);
    EXPECT_FALSE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(focus(), w->TXTTESTricerca);

    // An operation of this year to find.
    premi(Qt::Key_F11);
    QTest::keyClicks(focus(), QStringLiteral("Neri Ada"));
    premi(Qt::Key_F4);
    // From here on the engine answers with the operation just created.
    trovata = w->TXTNUMOPE->text();
    // Back on the first page one Esc closes the operation; from the rows page it would lead to the
    // payments first.
    w->ANAgrafica->setCurrentIndex(0);
    premi(Qt::Key_Escape);
    ASSERT_FALSE(w->st.OPERAZIONEcaricata);
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F1);
    EXPECT_TRUE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(w->TXTNUMOPE->text(), trovata);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 0);
}

} // namespace
