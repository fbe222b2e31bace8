// The sample-copy window driven by its keys: an operation opened from the search box, a copy
// delivered from the entry row, the row taken back from the rows list.
#include "fixture_saggi.h"

#include "platform/context.h"
#include "platform/printer_run.h"
#include "samples/frmSaggi.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

namespace velmo::samples::test {
namespace {

class FinestraSaggi : public SaggiTest {
protected:
    void SetUp() override {
        SaggiTest::SetUp();
        w = std::make_unique<frmSaggi>();
        w->AV_VIO = QStringLiteral("NO");
        w->INT_FORM = QStringLiteral("Scarico saggi (1)");
        w->Show();
    }
    void TearDown() override {
        w.reset();
        SaggiTest::TearDown();
    }
    // The operation recalled as the user does: its number typed in the search box and Enter.
    void richiama(const OperazioneSaggi& o) {
        w->TXTTESTricerca->setFocus();
        QTest::keyClicks(w->TXTTESTricerca, QString::number(o.operazione));
        QTest::keyClick(w->TXTTESTricerca, Qt::Key_Return);
    }
    // An article code typed in the entry row and Enter.
    void articolo(const QString& codice) {
        QTest::keyClicks(w->txtcodart, codice);
        QTest::keyClick(w->txtcodart, Qt::Key_Return);
    }
    // A new operation called back in the window made active, the article taken into a row of its
    // rows page.
    OperazioneSaggi articoloInRiga(const QString& codice) {
        const OperazioneSaggi o = nuova();
        QApplication::setActiveWindow(w.get());
        richiama(o);
        w->ANAgrafica->setCurrentIndex(1);
        articolo(codice);
        return o;
    }
    std::unique_ptr<frmSaggi> w;
};

TEST_F(FinestraSaggi, ConsegnaEStornoDallaFinestra) {
    const OperazioneSaggi o = nuova();
    richiama(o);
    EXPECT_EQ(w->Txtdescriz->text(), QStringLiteral("Verdi Anna"));
    EXPECT_EQ(w->TXTSCU->text(), QStringLiteral("Liceo Galilei --(SC1)"));
    EXPECT_EQ(w->CMD(3)->text(), QStringLiteral("F&3 Elimina"));
    // Showing the header wrote nothing, not even its lock.
    EXPECT_FALSE(valore(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = ?"), {o.operazione}).toBool());

    w->ANAgrafica->setCurrentIndex(1);
    EXPECT_EQ(w->CMD(1)->text(), QStringLiteral("F&1 Produttore"));
    articolo(QStringLiteral("LIB1"));
    EXPECT_EQ(w->txtpre->text(), QStringLiteral("10,00")); // with the decimals of the company's prices
    EXPECT_EQ(w->CMD(9)->text(), QStringLiteral("F&9 Consegna"));
    w->txtqua->setText(QStringLiteral("2"));
    QTest::keyClick(w->txtqua, Qt::Key_F9);
    EXPECT_EQ(righe(o.operazione), QStringList{QStringLiteral("1 SS F9 LIB1 2")});
    EXPECT_EQ(w->COrpo->rowCount(), 1);
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("20,00"));
    EXPECT_TRUE(w->txtcodart->text().isEmpty());
    // The first write took the header's lock for the user.
    EXPECT_EQ(valore(QStringLiteral("SELECT STATUS_UTENTE FROM vlm_01t WHERE OPERAZIONE = ?"), {o.operazione}).toString(),
              QStringLiteral("MARIO"));

    w->COrpo_ItemClick(0);
    EXPECT_EQ(w->CMD(3)->text(), QStringLiteral("F&3 Storna"));
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "), dialogs::vbYes);
    QTest::keyClick(w->COrpo, Qt::Key_F3);
    EXPECT_EQ(righe(o.operazione), QStringList{QStringLiteral("1 SS F9 LIB1 0")});
    EXPECT_EQ(w->COrpo->rowCount(), 0);
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("0,00"));
    EXPECT_EQ(giacenza(QStringLiteral("LIB1")), euro("5"));
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));

    // Leaving the operation lets its lock go.
    w->ANAgrafica->setCurrentIndex(0);
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_Escape);
    EXPECT_FALSE(valore(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = ?"), {o.operazione}).toBool());
}

// The issue copied to another teacher from the window: Esc on the rows page offers it, the
// teacher and the school are chosen on the foot, and the new teacher's last price of the
// article is the row's price before its discount, without a gross price.
TEST_F(FinestraSaggi, LoScaricoCopiatoAdUnAltroInsegnanteGliDaIlPrezzoDellaRiga) {
    const OperazioneSaggi o = nuova();
    richiama(o);
    w->ANAgrafica->setCurrentIndex(1);
    articolo(QStringLiteral("LIB1"));
    w->txtqua->setText(QStringLiteral("2"));
    w->TXTSCO1->setText(QStringLiteral("10"));
    QTest::keyClick(w->txtqua, Qt::Key_F9);
    ASSERT_EQ(righe(o.operazione), QStringList{QStringLiteral("1 SS F9 LIB1 2")});
    dlg->expectMsgBox(QStringLiteral("VUOI EFFETTUARE LO SCARICO DEGLI STESSI ARTICOLI AD UN'ALTRO INSEGNANTE ?"),
                      dialogs::vbYes);
    QTest::keyClick(w->txtcodart, Qt::Key_Escape);
    ASSERT_EQ(w->st.MODOcorpo, QStringLiteral("DUPLICASAGGI"));
    w->LISTAinseg->setEditText(QStringLiteral("INS2"));
    w->LISTAinseg_Invio();
    w->listascuole->setEditText(QStringLiteral("SC2"));
    dlg->expectMsgBox(QStringLiteral("Confermi la selezionale dell'insegnante e della scuola per lo scarico saggi ?"),
                      dialogs::vbYes);
    w->listascuole_Invio();
    dlg->expectAllAnswered();
    EXPECT_EQ(righe(o.operazione + 1), QStringList{QStringLiteral("1 SS F9 LIB1 2")});
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT CAST(UPREZZO AS TEXT) || '|' || CAST(PREZZOLORDO AS TEXT) FROM vlm_pc "
                                         "WHERE CODCLIFOR = 'INS2' AND CODARTIC = 'LIB1' AND CLIFOR = 'I'"))
                  .toString(),
              QStringLiteral("10.0|0.0"));
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
}

// The stock box shows what the postings moved in the main store: 2 copies of 2 delivered leave
// 0, whatever the store row's own figure (moved by no posting) still says.
TEST_F(FinestraSaggi, LaGiacenzaMostrataSegueLeConsegne) {
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, PREZZO, GIACENZA, CODICEFO) VALUES "
                                "('SAG', 'Antologia', '4', 15, 2, 'FORN1')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES ('SAG', 'DP', 2)"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA) VALUES "
                                "(-9999, 'GI', 1, 'SAG', 'GI', 2, 'DP')")); // the opening stock
    base = posting::verifica::riferimento(*arc);
    const OperazioneSaggi o = nuova();
    QTest::keyClicks(w->TXTTESTricerca, QString::number(o.operazione));
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_Return);
    w->ANAgrafica->setCurrentIndex(1);
    QTest::keyClicks(w->txtcodart, QStringLiteral("SAG"));
    QTest::keyClick(w->txtcodart, Qt::Key_Return);
    EXPECT_EQ(w->txtgia->text(), QStringLiteral("2"));
    w->txtqua->setText(QStringLiteral("2"));
    QTest::keyClick(w->txtqua, Qt::Key_F9);
    ASSERT_EQ(righe(o.operazione), QStringList{QStringLiteral("1 SS F9 SAG 2")});
    QTest::keyClicks(w->txtcodart, QStringLiteral("SAG"));
    QTest::keyClick(w->txtcodart, Qt::Key_Return);
    EXPECT_EQ(w->txtgia->text(), QStringLiteral("0"));
    EXPECT_EQ(giacenza(QStringLiteral("SAG")), euro("0"));
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
}

// An EAN-13 scanned into the quantity box, as the scanner types it, is no number of copies:
// refused whether the scan ends with Enter or F9 follows it, the quantity stays what it was and
// F9 then delivers that many copies.
TEST_F(FinestraSaggi, UnBarcodeLettoNellaQuantitaNonDiventaCopie) {
    const OperazioneSaggi o = articoloInRiga(QStringLiteral("LIB1"));
    w->txtqua->setFocus();
    w->txtqua->setText(QStringLiteral("2"));
    for (Qt::Key fine : {Qt::Key_Return, Qt::Key_F9}) {
        w->txtqua->selectAll();
        dlg->expectMsgBox(QStringLiteral("un codice a barre non è una quantità"), dialogs::vbOK);
        QTest::keyClicks(w->txtqua, QStringLiteral("9788800100011"));
        QTest::keyClick(w->txtqua, fine);
        dlg->expectAllAnswered();
        EXPECT_EQ(w->txtqua->text(), QStringLiteral("2")) << fine;
        EXPECT_TRUE(w->txtqua->hasFocus()) << fine;
        EXPECT_TRUE(righe(o.operazione).isEmpty()) << fine;
    }
    QTest::keyClick(w->txtqua, Qt::Key_F9);
    EXPECT_EQ(righe(o.operazione), QStringList{QStringLiteral("1 SS F9 LIB1 2")});
    EXPECT_EQ(giacenza(QStringLiteral("LIB1")), euro("3"));
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
    w->ANAgrafica->setCurrentIndex(0);
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_Escape);
}

// The first copy of an operation as every later one: its quantity proposed as 1. A barcode
// scanned into it (its digits and Enter) is refused and leaves the 1 shown; F9 then delivers
// one copy.
TEST_F(FinestraSaggi, UnBarcodeLettoNellaPrimaRigaLasciaLaQuantitaProposta) {
    const OperazioneSaggi o = articoloInRiga(QStringLiteral("LIB1"));
    ASSERT_TRUE(w->txtqua->hasFocus());
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("1"));
    dlg->expectMsgBox(QStringLiteral("un codice a barre non è una quantità"), dialogs::vbOK);
    QTest::keyClicks(w->txtqua, QStringLiteral("9788800100011"));
    QTest::keyClick(w->txtqua, Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->txtqua->hasFocus());
    QTest::keyClick(w->txtqua, Qt::Key_F9);
    EXPECT_EQ(righe(o.operazione), QStringList{QStringLiteral("1 SS F9 LIB1 1")});
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
    w->ANAgrafica->setCurrentIndex(0);
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_Escape);
}

// Enter walks the row in the window's order: quantity, parcels, price, discounts. The quantity
// moves on to the price as its second decimal is typed (the key after it is the price's); a
// quantity typed stays when Enter passes the parcels the window holds; parcels typed give it.
TEST_F(FinestraSaggi, LaRigaSiPercorreConInvioELaQuantitaPassaAlPrezzo) {
    ctx().FORMATOquantita = QStringLiteral("0.00");
    const OperazioneSaggi o = articoloInRiga(QStringLiteral("LIB1"));
    ASSERT_TRUE(w->txtqua->hasFocus());
    const auto batte = [](const QString& testo) {
        for (QChar ch : testo)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    };
    batte(QStringLiteral("2,5"));
    EXPECT_TRUE(w->txtqua->hasFocus());
    batte(QStringLiteral("08"));
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("2,50"));
    EXPECT_TRUE(w->txtpre->hasFocus());
    EXPECT_EQ(w->txtpre->text(), QStringLiteral("8"));
    EXPECT_EQ(w->txttotrig->text(), QStringLiteral("20"));
    // By Enter: the quantity typed, then the parcels the window holds after it.
    w->TXTQUACOLLI->setText(QStringLiteral("1"));
    w->txtqua->setFocus();
    batte(QStringLiteral("12"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(w->TXTQUACOLLI->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(w->txtpre->hasFocus());
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("12"));
    for (QLineEdit* dopo : {w->TXTSCO1, w->TXTSCO2, w->TXTSCO3, w->TXTSCO4}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(dopo->hasFocus()) << dopo->objectName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    EXPECT_EQ(righe(o.operazione), QStringList{QStringLiteral("1 SS F9 LIB1 12")});
    // The next copy: parcels typed first give the quantity proposed.
    articolo(QStringLiteral("LIB1"));
    w->TXTQUACOLLI->setFocus();
    batte(QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("3"));
    w->ANAgrafica->setCurrentIndex(0);
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_Escape);
}

// The boxes of the entry row react to the focus moving from field to field only: entered, a box
// takes the input colour; left, it is checked and takes the colour of the entries; the focus
// going to another window and back neither leaves nor enters it. A click on a figure box
// enters it and empties it.
TEST_F(FinestraSaggi, UnaCasellaELasciataSoloPerUnAltroCampo) {
    const OperazioneSaggi o = articoloInRiga(QStringLiteral("LIB1"));
    auto colore = [](const QWidget* c) { return c->property("BackColor").toInt(); };
    w->txtqua->setFocus();
    ASSERT_TRUE(w->txtqua->hasFocus());
    EXPECT_EQ(colore(w->txtqua), ctx().COLOREinput);
    w->txtqua->clear();
    for (QEvent::Type t : {QEvent::FocusOut, QEvent::FocusIn}) {
        QFocusEvent via(t, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(w->txtqua, &via);
    }
    EXPECT_EQ(w->txtqua->text(), QString());
    EXPECT_EQ(colore(w->txtqua), ctx().COLOREinput);
    w->txtpre->setFocus();
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("0"));
    EXPECT_EQ(colore(w->txtqua), ctx().COLOREvoci);
    EXPECT_EQ(colore(w->txtpre), ctx().COLOREinput);
    w->TXTSCO1->setText(QStringLiteral("5"));
    QTest::mouseClick(w->TXTSCO1, Qt::LeftButton);
    EXPECT_TRUE(w->TXTSCO1->hasFocus());
    EXPECT_EQ(w->TXTSCO1->text(), QString());
    EXPECT_EQ(colore(w->TXTSCO1), ctx().COLOREinput);
    EXPECT_EQ(colore(w->txtpre), ctx().COLOREvoci);
    EXPECT_TRUE(righe(o.operazione).isEmpty());
    w->ANAgrafica->setCurrentIndex(0);
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_Escape);
}

// The rows list by keyboard alone: Tab from the empty code box reaches it, the arrows move
// along it, Enter selects the row (its article comes into the entry row, the keys offer Modifica
// and Storna), F3 takes it back; Shift+Tab returns to the code box.
TEST_F(FinestraSaggi, LeRigheSiScelgonoEStornanoDaTastiera) {
    const OperazioneSaggi o = nuova();
    ASSERT_TRUE(scrivi(o, riga(QStringLiteral("LIB1"), QStringLiteral("2")), QStringLiteral("F9"), QStringLiteral("SS")).scritta);
    ASSERT_TRUE(scrivi(o, riga(QStringLiteral("LIB2")), QStringLiteral("F9"), QStringLiteral("SS")).scritta);
    QApplication::setActiveWindow(w.get());
    richiama(o);
    w->ANAgrafica->setCurrentIndex(1);
    ASSERT_EQ(w->COrpo->rowCount(), 2);
    w->txtcodart->setFocus();
    QTest::keyClick(w->txtcodart, Qt::Key_Tab);
    ASSERT_TRUE(w->COrpo->hasFocus());
    QTest::keyClick(w->COrpo, Qt::Key_Backtab);
    EXPECT_TRUE(w->txtcodart->hasFocus());
    QTest::keyClick(w->txtcodart, Qt::Key_Tab);
    ASSERT_TRUE(w->COrpo->hasFocus());
    // The list shows the last row first: down to the first one written, LIB1.
    int lib1 = -1;
    for (int i = 0; i < w->COrpo->rowCount(); ++i)
        if (w->COrpo->item(i, 0)->text() == QStringLiteral("LIB1"))
            lib1 = i;
    ASSERT_GE(lib1, 0);
    while (w->COrpo->currentRow() < lib1)
        QTest::keyClick(w->COrpo, Qt::Key_Down);
    QTest::keyClick(w->COrpo, Qt::Key_Return);
    EXPECT_EQ(w->txtcodart->text(), QStringLiteral("LIB1"));
    EXPECT_EQ(w->CMD(3)->text(), QStringLiteral("F&3 Storna"));
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "), dialogs::vbYes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    dlg->expectAllAnswered();
    EXPECT_EQ(righe(o.operazione), (QStringList{QStringLiteral("1 SS F9 LIB1 0"), QStringLiteral("2 SS F9 LIB2 1")}));
    EXPECT_EQ(w->COrpo->rowCount(), 1);
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
    w->ANAgrafica->setCurrentIndex(0);
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_Escape);
}

// A row's batch or variant key, selected in the rows list and changed with F1 and F4, is written
// back whole: also after an article with variants has been in the entry row, whose boxes take
// five characters each.
TEST_F(FinestraSaggi, LaChiaveDelLottoRestaInteraNellaModificaDellaRiga) {
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, PREZZO, CODIVA, CODICEFO, GIACENZA) VALUES "
                                "('LOT1', 'Farmaco a lotti', 'L', 10, '4', 'FORN1', 0), "
                                "('VAR1', 'Maglia', 'A', 10, '4', 'FORN1', 0)"));
    const struct {
        const char* codice;
        const char* chiave;
        bool primaUnaVariante;
    } casi[] = {
        {"LOT1", "L2024-0001-ABCDE-77", false},
        {"LOT1", "L2024-0001-ABCDE-77", true},
        {"VAR1", "ROSSOXL   ", true},
    };
    for (const auto& k : casi) {
        const QString chiave = QString::fromLatin1(k.chiave);
        const OperazioneSaggi o = nuova();
        ultima = 0;
        posting::RigaBanco r = riga(QLatin1String(k.codice), QStringLiteral("2"));
        r.TXTGEN1 = chiave.left(QLatin1String(k.codice) == QLatin1String("LOT1") ? 20 : 5);
        r.TXTGEN2 = chiave.mid(r.TXTGEN1.size());
        ASSERT_TRUE(scrivi(o, r, QStringLiteral("F9"), QStringLiteral("SS")).scritta) << k.codice;

        w->ANAgrafica->setCurrentIndex(0);
        w->TXTTESTricerca->setFocus();
        w->TXTTESTricerca->clear();
        QTest::keyClicks(w->TXTTESTricerca, QString::number(o.operazione));
        QTest::keyClick(w->TXTTESTricerca, Qt::Key_Return);
        w->ANAgrafica->setCurrentIndex(1);
        if (k.primaUnaVariante) {
            // An article with variants in the entry row, then given up.
            QTest::keyClicks(w->txtcodart, QStringLiteral("VAR1"));
            QTest::keyClick(w->txtcodart, Qt::Key_Return);
            ASSERT_EQ(w->txtgen1->maxLength(), 5);
            w->AZZERAriga();
        }
        ASSERT_EQ(w->COrpo->rowCount(), 1) << k.codice;
        w->COrpo_ItemClick(0);
        QTest::keyClick(w->COrpo, Qt::Key_F1);
        w->txtqua->setText(QStringLiteral("3"));
        QTest::keyClick(w->txtqua, Qt::Key_F4);
        dlg->expectAllAnswered();
        EXPECT_EQ(valore(QStringLiteral("SELECT NUMPER FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SS' AND NUMRIG = 1"),
                         {o.operazione})
                      .toString(),
                  chiave)
            << k.codice << ' ' << k.primaUnaVariante;
        EXPECT_EQ(vb::Currency::fromVariant(valore(
                      QStringLiteral("SELECT QUA FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SS' AND NUMRIG = 1"),
                      {o.operazione})),
                  euro("3"))
            << k.codice;
        EXPECT_TRUE(testing::archivioCoerente(*arc, &base)) << k.codice;
        w->ANAgrafica->setCurrentIndex(0);
        QTest::keyClick(w->TXTTESTricerca, Qt::Key_Escape);
    }
}

// The receipt of an operation, previewed from the footer with F6 and printed with F7 there or
// from the header: it goes to the teacher with the rows the list shows (a copy taken back is
// left out), the copies delivered and booked, the company's layout and copies for samples.
TEST_F(FinestraSaggi, LaRicevutaDelloScaricoSiStampaDalPiedeEDallaTestata) {
    struct Richiesta {
        QString mode, code, module, caller, riepilogo;
        float copies = 0;
        bool testata = false;
        QStringList righe;
    };
    std::vector<Richiesta> stampe;
    print::setPrintEntry([&](const print::PrintRequest& r) {
        Richiesta q{r.mode, r.code, r.module, r.caller, r.riepilogo, r.copies, r.rs1 == &w->RStesta, {}};
        for (r.rs2->MoveFirst(); !r.rs2->EOF_(); r.rs2->MoveNext())
            q.righe << (*r.rs2)[QStringLiteral("TQUA")].str() + QLatin1Char(' ') + (*r.rs2)[QStringLiteral("CODICE")].str();
        stampe.push_back(q);
    });
    struct Ripristina {
        ~Ripristina() { print::setPrintEntry({}); }
    } ripristina;
    ctx().PRGSTAsaggi = QStringLiteral("STANDARD");
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET stsag = 2"));

    const OperazioneSaggi o = nuova();
    ASSERT_TRUE(scrivi(o, riga(QStringLiteral("LIB1"), QStringLiteral("2")), QStringLiteral("F9"), QStringLiteral("SS")).scritta);
    ASSERT_TRUE(scrivi(o, riga(QStringLiteral("LIB2")), QStringLiteral("F4"), QStringLiteral("SP")).scritta);
    ASSERT_TRUE(scrivi(o, riga(QStringLiteral("LIB2")), QStringLiteral("F9"), QStringLiteral("SS")).scritta);
    richiama(o);
    w->ANAgrafica->setCurrentIndex(1);
    ASSERT_EQ(w->COrpo->rowCount(), 3);
    // The last copy of LIB2 delivered is taken back.
    for (int i = 0; i < w->COrpo->rowCount(); ++i)
        if (w->COrpo->item(i, 14)->text() == QStringLiteral("0003"))
            w->COrpo_ItemClick(i);
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "), dialogs::vbYes);
    QTest::keyClick(w->COrpo, Qt::Key_F3);
    ASSERT_EQ(w->COrpo->rowCount(), 2);

    w->ANAgrafica->setCurrentIndex(2);
    ASSERT_EQ(w->CMD(6)->text(), QStringLiteral("F&6 Anteprima ricevuta"));
    QTest::keyClick(w->CMD(0), Qt::Key_F6);
    QTest::keyClick(w->CMD(0), Qt::Key_F7);
    w->ANAgrafica->setCurrentIndex(0);
    ASSERT_EQ(w->CMD(7)->text(), QStringLiteral("F&7 Stampa ricevuta"));
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_F7);
    dlg->expectAllAnswered();

    ASSERT_EQ(stampe.size(), 3u);
    const char* modi[] = {"V", "S", "S"};
    for (size_t i = 0; i < stampe.size(); ++i) {
        const Richiesta& r = stampe[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(r.mode, QLatin1String(modi[i]));
        EXPECT_EQ(r.code, QStringLiteral("RICSAG"));
        EXPECT_EQ(r.module, QStringLiteral("STANDARD"));
        EXPECT_EQ(r.copies, 2.0F);
        EXPECT_TRUE(r.testata);
        EXPECT_EQ(r.righe, (QStringList{QStringLiteral("SS LIB1"), QStringLiteral("SP LIB2")}));
        // Two copies of LIB1 at 10 delivered, one of LIB2 at 20 booked.
        EXPECT_TRUE(r.riepilogo.startsWith(QStringLiteral("-?1000000002,00-?2000000020,00-?3000000001,00-?4000000020,00")))
            << r.riepilogo.toStdString();
    }
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_Escape);
}

TEST_F(FinestraSaggi, LeColonneDellElencoInsegnantiSonoAllineate) {
    const QFontMetrics fm(w->LISTAinseg->font());
    EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("iiiiiiiiii")), fm.horizontalAdvance(QStringLiteral("MMMMMMMMMM")));
}

// A row of the list clicked and taken into its change (F1) after another article stood in the
// entry row, kept there or given up with Esc: the article's panel and the teacher's beside the
// row are the row's article's as the archive holds them, and none where the teacher has none.
TEST_F(FinestraSaggi, IPannelliAccantoAllaRigaCliccataSonoDelSuoArticolo) {
    arc->execute(QStringLiteral("UPDATE vlm_art SET AUTORE = 'Manzoni', CODICEGRU = 'G1' WHERE CODICE = 'LIB1'"));
    arc->execute(QStringLiteral("UPDATE vlm_art SET AUTORE = 'Alighieri', CODICEGRU = 'G2' WHERE CODICE = 'LIB2'"));
    const OperazioneSaggi o = articoloInRiga(QStringLiteral("LIB1"));
    w->txtqua->setText(QStringLiteral("2"));
    QTest::keyClick(w->txtqua, Qt::Key_F9);
    articolo(QStringLiteral("LIB2"));
    QTest::keyClick(w->txtqua, Qt::Key_F9);
    ASSERT_EQ(righe(o.operazione), (QStringList{QStringLiteral("1 SS F9 LIB1 2"), QStringLiteral("2 SS F9 LIB2 1")}));
    // The teacher's price record and totals of LIB2 are gone: the archive holds none for it.
    arc->execute(QStringLiteral("DELETE FROM vlm_pc WHERE CODARTIC = 'LIB2'"));
    arc->execute(QStringLiteral("DELETE FROM vlm_01p WHERE CODARTIC = 'LIB2'"));
    base = posting::verifica::riferimento(*arc);
    const struct {
        const char* digitato;
        bool lasciato; // given up with Esc before the click
        const char* cliccato;
        const char* autore;
        const char* gruppo;
        const char* ultimoPrezzo;
        const char* ultimaQuantita;
        const char* consegnati;
    } casi[] = {
        {"LIB2", false, "LIB1", "Manzoni", "G1", "10,00", "2", "2"},
        {"LIB2", true, "LIB1", "Manzoni", "G1", "10,00", "2", "2"},
        {"LIB1", false, "LIB2", "Alighieri", "G2", "", "", ""},
        {"LIB1", true, "LIB2", "Alighieri", "G2", "", "", ""},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::string(k.digitato) + (k.lasciato ? " lasciato, " : " in riga, ") + k.cliccato);
        articolo(QLatin1String(k.digitato));
        ASSERT_EQ(w->txtcodart->text(), QLatin1String(k.digitato));
        if (k.lasciato)
            QTest::keyClick(w->txtqua, Qt::Key_Escape);
        int linea = -1;
        for (int r = 0; r < w->COrpo->rowCount(); ++r)
            if (w->COrpo->item(r, 0)->text() == QLatin1String(k.cliccato))
                linea = r;
        ASSERT_GE(linea, 0);
        const QRect cella = w->COrpo->visualItemRect(w->COrpo->item(linea, 0));
        QTest::mouseClick(w->COrpo->viewport(), Qt::LeftButton, {}, cella.center());
        ASSERT_EQ(w->txtcodart->text(), QLatin1String(k.cliccato));
        QTest::keyClick(w->COrpo, Qt::Key_F1);
        ASSERT_TRUE(w->txtqua->hasFocus());
        EXPECT_TRUE(w->DATIarticolo->isVisible());
        EXPECT_EQ(w->TXTAUT->text(), QLatin1String(k.autore));
        EXPECT_EQ(w->txtgru->text(), QLatin1String(k.gruppo));
        const bool insegnante = *k.consegnati != '\0';
        EXPECT_EQ(w->daticliart->isVisible(), insegnante);
        EXPECT_EQ(w->Txtultpre->text(), QLatin1String(k.ultimoPrezzo));
        EXPECT_EQ(w->txtultqua->text(), QLatin1String(k.ultimaQuantita));
        EXPECT_EQ(w->txttotven->text(), QLatin1String(k.consegnati));
        // Esc leaves the change: nothing written.
        QTest::keyClick(w->txtqua, Qt::Key_Escape);
        EXPECT_EQ(righe(o.operazione), (QStringList{QStringLiteral("1 SS F9 LIB1 2"), QStringLiteral("2 SS F9 LIB2 1")}));
        EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
    }
}

// Nothing of one article or operation is handed to the next: the teacher's agreed price of the
// article before, the totals, the date and the school of the operation before.
TEST_F(FinestraSaggi, IlPrezzoConcordatoEITotaliNonPassanoAllArticoloEAllOperazioneDopo) {
    arc->execute(QStringLiteral("INSERT INTO vlm_pc (CODARTIC, CODCLIFOR, CLIFOR, PREZZO) VALUES ('LIB1', 'INS1', 'I', 7)"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01p (CODARTIC, CODCLIFOR, CLIFOR, TOTACVE) VALUES ('LIB2', 'INS1', 'I', 1)"));
    const OperazioneSaggi o = nuova();
    QApplication::setActiveWindow(w.get());
    richiama(o);
    ASSERT_FALSE(w->TXTDATOPE->text().trimmed().isEmpty());
    w->ANAgrafica->setCurrentIndex(1);
    articolo(QStringLiteral("LIB1"));
    EXPECT_EQ(w->TXTPRECLI->text(), QStringLiteral("7,00"));
    QTest::keyClick(w->txtqua, Qt::Key_Escape);
    articolo(QStringLiteral("LIB2"));
    EXPECT_EQ(w->TXTPRECLI->text(), QString());
    // A click where the agreed price stood gives the article no price of another one.
    ASSERT_TRUE(w->TXTPRECLI->isVisible());
    QTest::mouseClick(w->TXTPRECLI, Qt::LeftButton);
    EXPECT_EQ(w->txtpre->text(), QStringLiteral("20,00"));
    w->txtqua->setText(QStringLiteral("2"));
    QTest::keyClick(w->txtqua, Qt::Key_F9);
    EXPECT_EQ(righe(o.operazione), QStringList{QStringLiteral("1 SS F9 LIB2 2")});
    EXPECT_NE(w->txtTOTqua->text(), QStringLiteral("0"));
    // Esc back to the header, Esc out of the operation: the next one starts from nothing.
    w->ANAgrafica->setCurrentIndex(0);
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_Escape);
    for (QLineEdit* e : {w->Txttotpar, w->txtTOTqua, w->TXTTOTOPE})
        EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
    EXPECT_TRUE(w->TXTTOTPARPRE->text().isEmpty());
    EXPECT_TRUE(w->TXTDATOPE->text().trimmed().isEmpty());
    EXPECT_TRUE(w->TXTSCU->text().isEmpty());
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
}

// The header shows the stored operation, and leaving it empties every box of it for the next
// one: class, section and the teacher's e-mail as well as the totals, the school and the date.
// Closing the operation empties its header for the next one but for class, section and the
// teacher's e-mail, which stay as they stood.
TEST_F(FinestraSaggi, LaTestataMostraLOperazioneESiSvuotaPerLaProssima) {
    const OperazioneSaggi o = nuova();
    arc->execute(QStringLiteral("UPDATE vlm_01t SET CLASSE = '3', SEZIONE = 'B' WHERE OPERAZIONE = ?"), {o.operazione});
    QApplication::setActiveWindow(w.get());
    for (int volta = 0; volta < 2; ++volta) {
        richiama(o);
        EXPECT_EQ(w->TXTNUMOPE->text(), QString::number(o.operazione));
        EXPECT_EQ(w->txtCLA->text(), QStringLiteral("3"));
        EXPECT_EQ(w->txtsezione->text(), QStringLiteral("B"));
        EXPECT_EQ(w->TXTSCU->text(), QStringLiteral("Liceo Galilei --(SC1)"));
        EXPECT_EQ(w->Txtdescriz->text(), QStringLiteral("Verdi Anna"));
        EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("0,00"));
        w->txtemail->setText(QStringLiteral("anna@example.org"));
        w->chkinformativa->setChecked(true);
        w->ANAgrafica->setCurrentIndex(0);
        QTest::keyClick(w->TXTTESTricerca, Qt::Key_Escape);
        ASSERT_FALSE(w->st.OPERAZIONEaperta);
        for (QLineEdit* e : {w->TXTTESTricerca, w->TXTNUMOPE, w->txtCODcli, w->TXTOPECON, w->TXTSCU, w->Txtdescriz,
                             w->TXTVIA, w->TXTCAP, w->Txtcitta, w->TXTTELefono, w->TXTTOTPARPRE, w->txtartp, w->txtartv,
                             w->txtvalp, w->txtvalv})
            EXPECT_TRUE(e->text().trimmed().isEmpty()) << e->objectName().toStdString() << " " << volta;
        EXPECT_EQ(w->txtCLA->text(), QStringLiteral("3"));
        EXPECT_EQ(w->txtsezione->text(), QStringLiteral("B"));
        EXPECT_EQ(w->txtemail->text(), QStringLiteral("anna@example.org"));
        for (QLineEdit* e : {w->TXTTOTOPE, w->txttotrig, w->Txttotpar, w->txtTOTqua})
            EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
        EXPECT_FALSE(w->chkinformativa->isChecked());
    }
}

// The booked total is empty while no operation is open, as the window opens and on an operation
// with nothing booked, and only a booked copy moves it: a delivery or a gift leaves it as it stands.
TEST_F(FinestraSaggi, IlTotalePrenotatoSiMuoveSoloConUnaPrenotazione) {
    EXPECT_TRUE(w->TXTTOTPARPRE->text().isEmpty());
    const OperazioneSaggi o = nuova();
    QApplication::setActiveWindow(w.get());
    richiama(o);
    EXPECT_TRUE(w->TXTTOTPARPRE->text().isEmpty()) << w->TXTTOTPARPRE->text().toStdString();
    EXPECT_TRUE(w->txtvalp->text().isEmpty()) << w->txtvalp->text().toStdString();
    w->ANAgrafica->setCurrentIndex(1);
    const struct {
        const char* codice;
        Qt::Key tasto;
        const char* prenotato; // the booked total after the row
    } righe[] = {
        {"LIB1", Qt::Key_F9, "0"},     // delivered: the box as it stood
        {"LIB2", Qt::Key_F4, "20,00"}, // booked at 20
        {"LIB1", Qt::Key_F6, "20,00"}, // given
        {"LIB1", Qt::Key_F9, "20,00"},
    };
    // What the row total leaves in an empty booked-total box.
    w->TXTTOTPARPRE->setText(QStringLiteral("0"));
    for (const auto& r : righe) {
        SCOPED_TRACE(r.codice);
        articolo(QLatin1String(r.codice));
        w->txtqua->setText(QStringLiteral("1"));
        QTest::keyClick(w->txtqua, r.tasto);
        EXPECT_EQ(w->TXTTOTPARPRE->text(), QLatin1String(r.prenotato));
    }
    EXPECT_EQ(w->COrpo->rowCount(), 4);
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
    w->ANAgrafica->setCurrentIndex(0);
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_Escape);
    EXPECT_TRUE(w->TXTTOTPARPRE->text().isEmpty());
    // Shown again, the operation shows what it has booked.
    richiama(o);
    EXPECT_EQ(w->TXTTOTPARPRE->text(), QStringLiteral("20,00"));
    EXPECT_EQ(w->txtvalp->text(), QStringLiteral("20,00"));
}

// F5 on the empty header: with no booked copy it says so, a single booked copy is listed to be
// chosen as several are; Enter on the empty search box says what it wants.
TEST_F(FinestraSaggi, F5ElencaAncheUnaSolaPrenotazioneEInvioVuotoLoDice) {
    w->TXTTESTricerca->setFocus();
    dlg->expectMsgBox(QStringLiteral("Nessuna prenotazione di saggi da consegnare."), dialogs::vbOK);
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_F5);
    dlg->expectAllAnswered();
    dlg->expectMsgBox(QStringLiteral("Digitare il numero dell'operazione da richiamare"), dialogs::vbOK);
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_Return);
    dlg->expectAllAnswered();

    const OperazioneSaggi o = nuova();
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA) VALUES (?, 'SS', 1, "
                                "'LIB1', 'SP', 1)"),
                 {o.operazione});
    int liste = 0;
    dlg->onModal(QStringLiteral("frmHelpanag"), [&liste](Form& f) {
        ++liste;
        f.Unload();
    });
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_F5);
    EXPECT_EQ(liste, 1);
    dlg->expectAllAnswered();
}

// A quantity typed with no article in the row stays as the focus passes the parcels box, which
// waits for the article's code and sends the keyboard back to it: on the empty row as the page
// shows it, and after the notes, which leave their 0 in it.
TEST_F(FinestraSaggi, LaQuantitaDigitataRestaQuandoIColliRimandanoAlCodice) {
    const OperazioneSaggi o = nuova();
    QApplication::setActiveWindow(w.get());
    richiama(o);
    w->ANAgrafica->setCurrentIndex(1);
    ASSERT_TRUE(w->txtcodart->hasFocus());
    for (const bool note : {false, true}) {
        SCOPED_TRACE(note ? "dopo le note" : "riga vuota");
        if (note) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
            ASSERT_TRUE(w->Txtdes->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            ASSERT_TRUE(w->txtcodart->hasFocus());
        }
        QTest::mouseClick(w->txtqua, Qt::LeftButton);
        ASSERT_TRUE(w->txtqua->hasFocus());
        QTest::keyClick(w->txtqua, Qt::Key_9);
        ASSERT_EQ(w->txtqua->text(), QStringLiteral("9"));
        QTest::keyClick(w->txtqua, Qt::Key_Tab);
        EXPECT_TRUE(w->txtcodart->hasFocus());
        EXPECT_EQ(w->txtqua->text(), QStringLiteral("9"));
        EXPECT_EQ(w->TXTQUACOLLI->text(), QString());
    }
    EXPECT_TRUE(righe(o.operazione).isEmpty());
    w->ANAgrafica->setCurrentIndex(0);
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_Escape);
}

} // namespace
} // namespace velmo::samples::test
