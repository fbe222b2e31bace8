// The sales-and-bookings window's receipt keys, fidelity points on changing page and the
// article data panel of a clicked row, driven offscreen.
#include "fixture_prenot.h"

#include "bookings/frmVenprenot.h"
#include "fidelity/fidelity.h"
#include "platform/dialogs.h"
#include "platform/printer_run.h"
#include "printing/stampa_ricevuta.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace velmo;
using namespace velmo::bookings;
using namespace velmo::bookings::test;
using velmo::counter::test::euro;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

struct Stampa {
    print::PrintRequest r;
    QStringList righe; // TQUA + NUMRIG of the rows handed over, in their order
};

class ServiziPrenot : public FinestraPrenotTest {
protected:
    void primaDellaFinestra() override {
        // Replaces the print entry with a recorder, so each request ends up in stampe for the
        // tests to inspect.
        print::setPrintEntry([this](const print::PrintRequest& r) {
            Stampa st{r, {}};
            // The rows are turned into text during the call, so the tests do not depend on the
            // state of the recordset afterwards. A request without rs2 leaves righe empty.
            if (r.rs2)
                for (r.rs2->MoveFirst(); !r.rs2->EOF_(); r.rs2->MoveNext())
                    st.righe << (*r.rs2)[s("TQUA")].str() + (*r.rs2)[s("NUMRIG")].str();
            stampe.push_back(st);
        });
    }
    void TearDown() override {
        w.reset();
        // The recorder captures this fixture, so it must be removed before the fixture is
        // destroyed.
        print::setPrintEntry({});
        FinestraPrenotTest::TearDown();
    }
    // An operation of two bookings and a sale, shown in the window.
    qint64 operazione() {
        testata(60, s("VP"));
        arc->execute(s("UPDATE vlm_01t SET NOME = 'Verdi Anna' WHERE OPERAZIONE = 60"));
        int n = 0;
        // The braced list below is evaluated from left to right, so n has already grown when it is
        // compared with 1: the first row gets STATO "*", the other two a null text.
        for (const char* tqua : {"VP", "VE", "VP"})
            arc->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, PREZZO, QUA, CODIVA, "
                           "DATAOP, STATO) VALUES (60, 'VF', ?, 'LIB1', 'Libro uno', ?, 10, 1, '4', '2024-09-10', ?)"),
                         {++n, s(tqua), n == 1 ? s("*") : QString()});
        w->TXTTESTricerca->setFocus();
        QTest::keyClicks(w->TXTTESTricerca, s("60"));
        premi(Qt::Key_Return);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(w->st.OPERAZIONEcaricata);
        return 60;
    }
    std::vector<Stampa> stampe;
};

TEST_F(ServiziPrenot, ReceiptPrintedOrPreviewedWithItsSummaryAndLayoutOrder) {
    operazione();
    // F7 on the header: printed, the envelope copy in the summary.
    premi(Qt::Key_F7);
    ASSERT_EQ(stampe.size(), 1u);
    // This refers into the vector, and a later print may move its elements. It is used only up to
    // the next print, after which stampe is indexed afresh.
    const print::PrintRequest& r = stampe[0].r;
    EXPECT_EQ(r.mode, s("S"));
    EXPECT_EQ(r.code, s("RICPRENOT"));
    EXPECT_EQ(r.caller, s("VENPRE"));
    EXPECT_FALSE(r.privacy);
    EXPECT_EQ(printing::leggiRiepilogo(r.riepilogo)['R'], euro("1"));
    // With the starting layout the rows follow NUMRIG, whatever their type.
    EXPECT_EQ(stampe[0].righe, (QStringList{s("VP1"), s("VE2"), s("VP3")}));
    EXPECT_TRUE(w->isEnabled());
    // The print mode has to be given up afterwards, not just the window enabled again.
    EXPECT_NE(w->st.MODOfinestra, s("STAMPA"));

    // The layout ordered by type gets the rows by movement type; F6 on the payments page
    // previews.
    w->st.XMODULOpre = s("spt");
    // The privacy flag of the request follows this box: false in the first print, true in the
    // next.
    w->chkinformativa->setChecked(true);
    w->ANAgrafica->setCurrentIndex(2);
    w->CMD(6)->setEnabled(true);
    w->STAMPAricevutaprenotazioni(s("v"));
    ASSERT_EQ(stampe.size(), 2u);
    EXPECT_EQ(stampe[1].r.mode, s("V"));
    EXPECT_TRUE(stampe[1].r.privacy);
    // VE sorts before VP, and inside VP the row numbers keep their order: 1, then 3.
    EXPECT_EQ(stampe[1].righe, (QStringList{s("VE2"), s("VP1"), s("VP3")}));
    // A letter with no meaning of its own falls back to the preview, so a wrong argument does not
    // print on paper.
    w->STAMPAricevutaprenotazioni(s("X"));
    ASSERT_EQ(stampe.size(), 3u);
    EXPECT_EQ(stampe[2].r.mode, s("V"));
}

TEST_F(ServiziPrenot, UsedStockPrintOfTheUsedBookList) {
    operazione();
    // The list is filled by hand with just the cells this print needs: the title in column 1 and
    // the quantity in column 5.
    w->Usato->setColumnCount(6);
    w->Usato->setRowCount(2);
    const char* voci[2][2] = {{"Atlante", "0"}, {"Grammatica", "3"}};
    for (int r = 0; r < 2; ++r) {
        w->Usato->setItem(r, 1, new QTableWidgetItem(s(voci[r][0])));
        w->Usato->setItem(r, 5, new QTableWidgetItem(s(voci[r][1])));
    }
    w->STAMPAricevutaprenotazioni(s("u"));
    ASSERT_EQ(stampe.size(), 1u);
    EXPECT_EQ(stampe[0].r.code, s("STAUSATO"));
    EXPECT_EQ(stampe[0].r.mode, s("S"));
    // Atlante is left out because its quantity is 0. Grammatica has 10 letters and is followed by
    // 30 spaces, which fills a title field of 40 characters before the quantity 3.
    EXPECT_EQ(stampe[0].r.riepilogo, s("-_-1  Grammatica") + QString(30, QLatin1Char(' ')) + s("  3-X-1"));
    EXPECT_EQ(w->Usato->currentRow(), 1);
}

TEST_F(ServiziPrenot, PointsCreditedOnComingToThePayments) {
    fidelity::installaPunti();
    arc->execute(s("INSERT INTO vlm_fidel (FIDELITY, CONSENTI) VALUES ('C1', 'N')"));
    arc->execute(s("INSERT INTO vlm_alt (TIP, COD, DES, c1) VALUES ('CM', 'LIB', 'Libri', '10')"));
    // Puts the articles in the group LIB entered above, so the three rows of the operation belong
    // to a group with a points setting.
    arc->execute(s("UPDATE vlm_art SET CODICEGRU = 'LIB'"));
    operazione();
    arc->execute(s("UPDATE vlm_01t SET FIDELITY1 = 'C1' WHERE OPERAZIONE = 60"));
    w->txtfidelity1->setText(s("C1"));
    w->ANAgrafica->setCurrentIndex(1);
    // Coming to the rows page credits nothing yet. The credit belongs to the payments page, index
    // 2.
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 60 AND FIDELITYagg = 'S'")), 0);
    w->ANAgrafica->setCurrentIndex(2);
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 60 AND FIDELITYagg = 'S'")), 3);
    // The three rows are each marked as credited, but together they make one record of points.
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM vlm_punti WHERE FIDELITY = 'C1'")), 1);
}

TEST_F(ServiziPrenot, ClickedRowShowsItsArticleAndWarnsUnderMinimum) {
    ctx().AVVISOsottoscorta = true;
    arc->execute(s("UPDATE vlm_art SET AUTORE = 'Rossi', GIACENZA = 2 WHERE CODICE = 'LIB1'"));
    // The stock of 2 equals the minimum of 2 and 5 are booked: the warning is due even though the
    // stock alone is not below the minimum.
    arc->execute(s("UPDATE vlm_01s SET SCORTA = 2, PRENOTATO = 5 WHERE CODICE = 'LIB1'"));
    operazione();
    w->ANAgrafica->setCurrentIndex(1);
    ASSERT_GT(w->COrpo->rowCount(), 0);
    dlg->expectMsgBox(s("Attenzione: Giacenza articolo sottoscorta."), dialogs::vbOK);
    // The signal is emitted directly, so the test does not depend on where the cell lies on the
    // screen.
    emit w->COrpo->cellClicked(0, 0);
    EXPECT_EQ(w->txtcodart->text(), s("LIB1"));
    EXPECT_TRUE(w->DATIarticolo->isVisible());
    EXPECT_EQ(w->TXTAUT->text(), s("Rossi"));
    EXPECT_EQ(w->txtfor->text(), s("GEN"));
    EXPECT_EQ(w->txtgiacolli->text(), s("5"));
    // A code no longer in the registry: the code goes, the panel stays as it was.
    w->txtcodart->setText(s("SPARITO"));
    w->VISUALIZZAdatiarticolo();
    EXPECT_TRUE(w->txtcodart->text().isEmpty());
    EXPECT_EQ(w->TXTAUT->text(), s("Rossi"));
    // The code was emptied by the call before, and an empty code is what hides the panel. An
    // unknown code and an empty one therefore behave differently.
    w->VISUALIZZAdatiarticolo();
    EXPECT_FALSE(w->DATIarticolo->isVisible());
}

// F3 on the payments page: the chooser's answer sets the printer and the two receipt layouts; a
// cancelled choice changes nothing, an empty layout reads "SN".
TEST_F(ServiziPrenot, PrinterAndReceiptLayoutsChosenOnThePaymentsPage) {
    struct Caso {
        const char* risposta;
        const char* ric;
        const char* pre;
    };
    // The cases run in order on the same window: the cancelled one expects RF and SPT because the
    // first case set them. In an answer, the layout after "--1--" goes to XMODULOric and the one
    // after "--2--" to XMODULOpre, each taken from its brackets.
    const Caso casi[] = {
        {"Stampante--1--Ricevuta fiscale --(RF)--2--Ricevuta per tipo --(SPT)", "RF", "SPT"},
        {"", "RF", "SPT"},
        {"Stampante--1----2--", "SN", "SN"},
    };
    operazione();
    w->ANAgrafica->setCurrentIndex(2);
    w->st.XMODULOric = s("R1");
    w->st.XMODULOpre = s("P1");
    QString risposta, tipo, modo;
    // Starts as true so that the first case fails if the chooser is not called at all.
    bool abilitata = true;
    // Notes the window's state while the chooser is open: the mode must be STAMPA and the window
    // disabled, and both must be undone once it returns.
    print::setPrinterChooser([&](const QString&, const QString&, const QString& k) {
        tipo = k;
        modo = w->st.MODOfinestra;
        abilitata = w->isEnabled();
        return risposta;
    });
    for (const Caso& c : casi) {
        risposta = s(c.risposta);
        const QString prima = w->st.MODOfinestra;
        premi(Qt::Key_F3);
        EXPECT_EQ(w->st.XMODULOric, s(c.ric)) << c.risposta;
        EXPECT_EQ(w->st.XMODULOpre, s(c.pre)) << c.risposta;
        EXPECT_EQ(tipo, s("VEN-PRE"));
        EXPECT_EQ(modo, s("STAMPA"));
        EXPECT_FALSE(abilitata);
        EXPECT_TRUE(w->isEnabled());
        EXPECT_EQ(w->st.MODOfinestra, prima);
        EXPECT_EQ(w->ANAgrafica->currentIndex(), 2);
        // After a cancelled choice the focus goes to button 3, the chooser's own key; after a real
        // choice it goes to button 7.
        EXPECT_EQ(QApplication::focusWidget(), w->CMD(risposta.isEmpty() ? 3 : 7)) << c.risposta;
    }
    // The chooser holds references to this test's local variables, so it must not stay installed
    // after the test ends.
    print::setPrinterChooser({});
}

} // namespace
