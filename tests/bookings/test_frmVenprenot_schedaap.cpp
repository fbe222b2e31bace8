// Looking back into last year from the sales-and-bookings window: the customer's old operation
// in the card viewer with the adoptions of the class below, and last year's adoptions of a list
// entry.
#include "fixture_prenot.h"

#include "bookings/frmVenprenot.h"
#include "bookings/prenot_adozioni.h"
#include "platform/dialogs.h"
#include "registries/frmHelp.h"
#include "schema/create.h"
#include "util/installation_settings.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo;
using namespace velmo::bookings;
using namespace velmo::bookings::test;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

class SchedaAnnoPrecedente : public FinestraPrenotTest {
protected:
    // Creates last year's archive on disk, fills and closes it, then points the context at it and
    // adds the adoptions to the current archive. The adoptions sit in this year's tables although
    // they are shown as last year's.
    void primaDellaFinestra() override {
        const QString percorso = s("C:\\VELMO\\DATI\\001_2023\\ARCHIVIO.MDB");
        files::makeFolder(s("C:\\VELMO\\DATI\\001_2023"));
        // The file is created at the path that drives.host returns, while the context below keeps
        // the plain C: path, so the code under test has to do the same mapping to find it.
        db::DatabasePtr prec = schema::createDatabase(drives.host(percorso), schema::DbKind::Archive,
                                                      util::installationSettings().passwordArchivi);
        // Operation 15 gets rows below. Operation 16 has a header and no rows, which the test of
        // the messages relies on.
        prec->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, DATA, NOME, CLIFOR, TCLIFOR) VALUES "
                        "(15, 'VF', '2023-09-12', 'Rossi Ugo', 'ROSSI', 'C'), (16, 'VF', '2023-09-12', 'Neri', '', 'C')"));
        // Two sale rows stored out of order, and a return with the same number that is not shown.
        prec->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, DATAOP) "
                        "VALUES (15, 'VF', 2, 'LIB2', 'Storia', 'VE', 1, 12.5, '2023-09-20'), "
                        "(15, 'VF', 1, 'LIB1', 'Grammatica', 'VP', 2, 10, '2023-09-12'), "
                        "(15, 'NC', 1, 'LIB1', 'Grammatica', 'VE', 1, 10, '2023-10-01')"));
        prec->close();
        // The two context values are separate conditions: one test sets the flag to false, another
        // empties the path, and both expect the message about missing archives.
        ctx().PERCORSOannoprec1 = percorso;
        ctx().ANNOPREC1aperto = true;
        // The codes differ in length on purpose: the list is expected to show the last eight
        // digits of 9788800001234, so 00001234, and to leave a short code such as AL2 whole.
        arc->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, VOLUME, CODICECASA) VALUES "
                       "('ADO1', 'Antologia', '1', '9788800001234'), ('ADO2', 'Algebra', '2', 'AL2'), "
                       "('ADO3', 'Chimica', '', 'CH')"));
        // Class 2 holds two adoptions, stored with PRIORITA 2 before PRIORITA 1, and class 3 holds
        // one. The NULLs check that an unset section or flag adds nothing to the joined text: S,
        // NULL, N reads "SN".
        arc->execute(s("INSERT INTO vlm_rad (scuola, classe, codicelib, S1, S2, NUOVAADO, INPOSSESSO, CONSIGLIAT, "
                       "PRIORITA, ADOTTATODAL) VALUES "
                       "('SC01', '2', 'ADO2', 'B', NULL, NULL, NULL, NULL, '2', NULL), "
                       "('SC01', '2', 'ADO1', 'A', 'B', 'S', NULL, 'N', '1', '2012-09-15'), "
                       "('SC01', '3', 'ADO3', 'A', NULL, 'S', 'S', 'S', '1', NULL)"));
    }
    void SetUp() override {
        FinestraPrenotTest::SetUp();
        dlg->onModal<registries::frmHelp>(s("frmHelp"), [this](registries::frmHelp& h) {
            ++mostrate;
            titolo = h.windowTitle();
            // Cleared at each showing, so righe holds the last list shown while mostrate keeps
            // counting. If no list opens, righe still has the old content.
            righe.clear();
            for (int i = 0; i < h.modello().righe(); ++i) {
                QStringList c;
                // Goes by the model's column count, not by the cells of the row. value(k) gives an
                // empty text past the end, so a blank row of seven columns becomes "||||||".
                for (int k = 0; k < h.modello().columnCount(); ++k)
                    c << h.modello().riga(i).colonne.value(k);
                righe << c.join(QLatin1Char('|'));
            }
            // The rows have been copied by now, so the tests can compare them after the form is
            // gone.
            h.Unload();
        });
    }
    // This year's operation of the imported customer, shown on the rows page in free input.
    void operazione(qint64 vecchia, const QString& classe) {
        testata(60, s("VP"));
        // The link to last year's operation goes in OPE_AP, and the row is updated before the
        // search below loads the operation.
        arc->execute(s("UPDATE vlm_01t SET NOME = 'Rossi Ugo', OPE_AP = ?, SCUOLA = 'SC01', CLASSE = ? "
                       "WHERE OPERAZIONE = 60"),
                     {vecchia, classe});
        w->TXTTESTricerca->setFocus();
        QTest::keyClicks(w->TXTTESTricerca, s("60"));
        QTest::keyClick(w->TXTTESTricerca, Qt::Key_Return);
        // In a helper, ASSERT leaves only the helper: the calling test records the failure and
        // goes on.
        ASSERT_TRUE(w->st.OPERAZIONEcaricata);
        // The school code is the part in brackets after the dashes. The name alone counts as no
        // school, as a later test checks.
        w->TXTSCU->setText(s("Liceo Dante --(SC01)"));
        w->txtcla->setText(classe);
        w->ANAgrafica->setCurrentIndex(1);
        w->st.MODOfinestra = s("INPUTLIBERO");
        // f4() sends its key to whichever widget has the focus, so the focus must end up here.
        w->txtcodart->setFocus();
    }
    void f4() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4); }

    int mostrate = 0;
    QString titolo;
    QStringList righe;
};

TEST_F(SchedaAnnoPrecedente, OldOperationWithTheAdoptionsOfTheClassBelow) {
    operazione(15, s("3"));
    f4();
    ASSERT_EQ(mostrate, 1);
    // The title counts the 2 rows of the card, not the 7 lines listed with the adoptions.
    EXPECT_EQ(titolo, s("Archivio Scheda contabile anno precedente  (2 record selezionati)"));
    // Row 1 comes before row 2 although it was stored after it, and each date is the row's own
    // DATAOP: 2023-09-20 for LIB2, not the header's 12 September. In the adoptions, S1 and S2 join
    // to "AB" and 2012-09-15 becomes 150912.
    EXPECT_EQ(righe, (QStringList{
                         s("LIB1|Grammatica|12/09/23|15|Prenotaz.|2|10"),
                         s("LIB2|Storia|20/09/23|15|Vendita|1|12,5"),
                         s("||||||"),
                         s("|Adozioni anno precedente|||||"),
                         s("Codice|Descrizione|Vol|Cod.Casa|Sezioni|NPC|Dal"),
                         s("ADO1|Antologia|1|00001234|AB|SN|150912"),
                         s("ADO2|Algebra|2|AL2|B||"),
                     }));
    EXPECT_TRUE(w->isEnabled());
    // MIORS2 is reached through registries::help() and not through the form, so it has to be
    // emptied after use or the adoptions would still be there at the next opening.
    EXPECT_FALSE(registries::help().MIORS2.has_value());
}

// The class below of a pupil's class, as the header may hold it.
TEST_F(SchedaAnnoPrecedente, ClassBelowOnlyOfANumberAboveOne) {
    struct Caso {
        const char* scuola;
        const char* classe;
        int righe; // -1: none
    };
    // Class "3" finds the two adoptions of class 2, and "4" the one of class 3. Class "2" has a
    // valid class below, but class 1 has no adoptions, and that also gives no recordset instead of
    // an empty one. "3a" is not taken as 3.
    const Caso casi[] = {{"SC01", "3", 2}, {"SC01", "4", 1}, {"SC01", "2", -1}, {"SC01", "1", -1},
                         {"SC01", "3a", -1}, {"SC01", "", -1}, {"", "3", -1}, {"SC02", "3", -1}};
    for (const Caso& c : casi) {
        std::optional<db::Recordset> rs = ADOZIONIclasseprecedente(*arc, s(c.scuola), s(c.classe));
        EXPECT_EQ(rs ? rs->RecordCount() : -1, c.righe) << c.scuola << " " << c.classe;
    }
}

// First class, no class, no school: the card alone.
TEST_F(SchedaAnnoPrecedente, NoClassBelowGivesTheCardAlone) {
    operazione(15, s("1"));
    // Two lines are the card's own rows: with no class below, the blank line and the two headings
    // are left out as well.
    for (const char* classe : {"1", ""}) {
        w->txtcla->setText(s(classe));
        f4();
        EXPECT_EQ(righe.size(), 2) << classe;
    }
    // The class is valid again, so the missing school code is the one reason left for having no
    // adoptions.
    w->txtcla->setText(s("3"));
    w->TXTSCU->setText(s("Liceo Dante"));
    f4();
    EXPECT_EQ(righe.size(), 2);
    // The class below without adoptions.
    arc->execute(s("DELETE FROM vlm_rad WHERE classe = '2'"));
    w->TXTSCU->setText(s("Liceo Dante --(SC01)"));
    f4();
    EXPECT_EQ(righe.size(), 2);
    // Two showings in the loop and two after it. The count matters because righe would still have
    // two lines if one of the F4 presses had opened nothing.
    EXPECT_EQ(mostrate, 4);
}

TEST_F(SchedaAnnoPrecedente, NothingToShowIsSaid) {
    struct Caso {
        qint64 vecchia;
        bool archivio;
        const char* messaggio;
    };
    // The first case has a good link to operation 15, so the archive alone decides the message.
    // The other two have the archive and fail on the operation.
    const Caso casi[] = {
        {15, false, "Attenzione: Archivi anno predecente inesistenti."},
        {0, true, "Attenzione: Nominativo non movimentato nell'anno precedente."},
        // Imported, but the old operation has no sale rows.
        {16, true, "Attenzione: Nominativo non movimentato nell'anno precedente."},
    };
    operazione(0, s("3"));
    for (const Caso& c : casi) {
        arc->execute(s("UPDATE vlm_01t SET OPE_AP = ? WHERE OPERAZIONE = 60"), {c.vecchia});
        ctx().ANNOPREC1aperto = c.archivio;
        // The expected answer is registered before the key is pressed, since the message box comes
        // up while the key is being handled.
        dlg->expectMsgBox(s(c.messaggio), dialogs::vbOK);
        f4();
        EXPECT_TRUE(w->isEnabled());
    }
    EXPECT_EQ(mostrate, 0);
}

// F1 of the adoption list and F10 of the used-book list check the archive and the entry first.
TEST_F(SchedaAnnoPrecedente, ArticleAdoptionsOfLastYearNeedArchiveAndEntry) {
    operazione(15, s("3"));
    w->st.MODOfinestra = s("F8ADOZIONI");
    w->txtcodart->clear();
    dlg->expectMsgBox(s("Attenzione: Nessun articolo selezionato."), dialogs::vbOK);
    // The result is true although only a message was shown: the key counts as handled.
    EXPECT_TRUE(w->ESEGUEtastoArticolo(1));
    w->st.MODOfinestra = s("F9USATO");
    // Here the path is emptied while ANNOPREC1aperto stays true, so an open flag without a path is
    // not enough. The entry is filled in below, which leaves the archive as the only thing
    // missing.
    ctx().PERCORSOannoprec1.clear();
    w->txtcodart->setText(s("ADO1"));
    dlg->expectMsgBox(s("Attenzione: Archivi anno predecente inesistenti."), dialogs::vbOK);
    EXPECT_TRUE(w->ESEGUEtastoArticolo(10));
    EXPECT_TRUE(w->isEnabled());
}

} // namespace
