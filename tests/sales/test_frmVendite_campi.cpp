// The sales-document window's field events: the search field, the header-side and summary
// fields, the payment fields, the foot's numbers, the row fields and the fidelity cards.
#include "app/core_commands.h"
#include "app/frmMain.h"
#include "app/openers.h"
#include "fidelity/fidelity.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "sales/frmVendite.h"
#include "schema/create.h"
#include "support/contesto_prova.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace velmo::sales {
namespace {

using util::commands;

class CampiVendite : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        resetContext();
        app::destroyMainWindow();
        commands().clear();
        app::registerCoreCommands(commands());
        files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\001_2024"));
        arc = schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb"), schema::DbKind::Archive);
        for (const char* a : {
                 "INSERT INTO vlm_ditt (DITTA, RICTRA, PROVAR, sezio, FT1, FT2, FT3, nocre, sezioboll, numbolla1, numbolla2) "
                 "VALUES ('Libreria Prova', '0502', '0504', 3, 12, 40, 7, 4, 2, 20, 30)",
                 "INSERT INTO vlm_alt (TIP, COD, DES, c4) VALUES ('PA', 'RB', 'Ricevuta bancaria', 'R')",
                 "INSERT INTO vlm_alt (TIP, COD, DES, c4) VALUES ('PA', 'RD', 'Rimessa diretta', 'C')",
                 "INSERT INTO vlm_con (codice, descrizION, CLASSIFICA) VALUES ('0101', 'Cassa', 'A')",
                 "INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, CLIFOR, CODPAGA, TOTALEL, TESTFATT) "
                 "VALUES (7, 'VF', 'VF', 'ROSSI', 'RB', 200, 'S')",
                 "INSERT INTO vlm_01tb (OPERAZIONE, TIPO, MENUPROV, CLIFOR) VALUES (8, 'VF', 'VD', 'ROSSI')",
             })
            arc->execute(QString::fromLatin1(a));
        velmo::testing::impostaContestoContabile();
        Context& c = ctx();
        c.DBazienda = arc;
        c.UTENTEcorrente = QStringLiteral("ANNA");
        c.CONTOcassa = QStringLiteral("0101");
        c.DATAlavoro = QDate(2024, 3, 15);
        c.FORMATOquantita = QStringLiteral("0.00");
        c.COLOREinput = 0x00FFFF;
        c.COLOREvoci = 0xFFFFFF;
    }
    void TearDown() override {
        QList<frmVendite*> finestre;
        for (QWidget* t : QApplication::allWidgets())
            if (auto* f = qobject_cast<frmVendite*>(t))
                finestre << f;
        qDeleteAll(finestre);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app::destroyMainWindow();
        commands().clear();
        resetContext();
        DialogsTest::TearDown();
    }
    // A window of the program showing the header `operazione` of its table, on page `pagina`.
    frmVendite* apre(void (*opener)(), qint64 operazione = 0, int pagina = 0) {
        // The window the opener made, never one a test opened before (the widgets come in no order).
        QSet<frmVendite*> prima;
        for (QWidget* t : QApplication::allWidgets())
            if (auto* v = qobject_cast<frmVendite*>(t); v && v->isLoaded())
                prima.insert(v);
        opener();
        frmVendite* f = nullptr;
        for (QWidget* t : QApplication::allWidgets())
            if (auto* v = qobject_cast<frmVendite*>(t); v && v->isLoaded() && !prima.contains(v))
                f = v;
        QApplication::setActiveWindow(f);
        f->activateWindow();
        if (operazione) {
            f->RStesta = std::make_unique<db::Recordset>(arc->openRecordset(
                QStringLiteral("SELECT * FROM ") + f->ARK_TVEN.trimmed() + QStringLiteral(" WHERE OPERAZIONE = ?"),
                {operazione}));
            f->TXTTESTricerca->setText(QString::number(operazione));
            f->st.DOCUMENTOaperto = true;
            f->st.DOCUMENTOsalvato = true;
            f->st.ALTRIDATIinvariati = true;
        }
        if (pagina)
            f->scheda(pagina);
        return f;
    }
    static void entra(QLineEdit* c) {
        c->setFocus();
        QCoreApplication::processEvents();
    }
    static void digita(QWidget* c, const QString& testo) {
        for (QChar ch : testo)
            QTest::keyClick(c, ch.toLatin1());
    }
    static QString tasto(frmVendite* f, int n) { return f->CMD(n)->isEnabled() ? f->CMD(n)->text() : QStringLiteral("-"); }

    velmo::testing::TempDrives drives;
    db::DatabasePtr arc;
};

// --- search field and header-side fields -------------------------------------------------------

TEST_F(CampiVendite, EnterInTheSearchFieldOpensNothingForATextOrANumberOfAnotherWindowAndSaysWhy) {
    frmVendite* f = apre(app::APREfatturazione);
    const struct {
        const char* testo;
        const char* messaggio;
    } casi[] = {{"", "Digitare il numero dell'operazione da richiamare"},
                {"7x", "Attenzione: \"7x\" non è un numero di operazione."},
                {"8", "Attenzione: operazione 8 non trovata."},
                {"99", "Attenzione: operazione 99 non trovata."}};
    for (const auto& c : casi) {
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        f->TXTTESTricerca->setText(QLatin1String(c.testo));
        QTest::keyClick(f->TXTTESTricerca, Qt::Key_Return);
        dlg->expectAllAnswered();
        EXPECT_FALSE(f->st.DOCUMENTOaperto) << c.testo;
        EXPECT_TRUE(f->TXTTESTricerca->hasFocus()) << c.testo;
    }
}

TEST_F(CampiVendite, EnterInTheSearchFieldOpensTheDocumentOfTheTypedNumber) {
    arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('ROSSI', 'Mario Rossi')"));
    for (const char* conto : {"0102", "0103", "0301", "0501", "0502", "0503", "0504", "0505"})
        arc->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"),
                     {QLatin1String(conto), QLatin1String(conto)});
    frmVendite* f = apre(app::APREfatturazione);
    f->TXTTESTricerca->setText(QStringLiteral("7"));
    QTest::keyClick(f->TXTTESTricerca, Qt::Key_Return);
    ASSERT_TRUE(f->st.DOCUMENTOaperto);
    ASSERT_NE(f->RStesta, nullptr);
    EXPECT_EQ((*f->RStesta)[QStringLiteral("OPERAZIONE")].toLong(), 7);
}

TEST_F(CampiVendite, HeaderSideFieldsMarkTheDocumentChangedAndKeepTheirOwnEnter) {
    frmVendite* f = apre(app::APREfatturazione, 7, 2);
    f->CMD(4)->setEnabled(false);
    entra(f->txtnumord);
    QTest::keyClick(f->txtnumord, Qt::Key_5);
    EXPECT_EQ(tasto(f, 4), QStringLiteral("F&4 Salva"));
    EXPECT_FALSE(f->st.DOCUMENTOsalvato);
    // Enter in the weight jumps to the transport expenses.
    entra(f->TXTPESO);
    QTest::keyClick(f->TXTPESO, Qt::Key_Return);
    EXPECT_TRUE(f->txtspetra->hasFocus());
    // Expenses: a full stop is the comma, typing at the start replaces, a letter is refused.
    f->txtspetra->clear();
    digita(f->txtspetra, QStringLiteral("5.5"));
    EXPECT_EQ(f->txtspetra->text(), QStringLiteral("5,5"));
    f->txtspetra->setCursorPosition(0);
    QTest::keyClick(f->txtspetra, Qt::Key_8);
    EXPECT_EQ(f->txtspetra->text(), QStringLiteral("8"));
    dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
    QTest::keyClick(f->txtspetra, Qt::Key_A);
    EXPECT_TRUE(f->txtspetra->text().isEmpty());
    // The quote's object is not left by Enter.
    entra(f->txtoggetto);
    QTest::keyClick(f->txtoggetto, Qt::Key_Return);
    EXPECT_TRUE(f->txtoggetto->hasFocus());
}

// --- header data, payments, summary ------------------------------------------------------------

TEST_F(CampiVendite, APaymentTermChoiceOffersF4OnlyWhenItDiffersFromTheHeader) {
    frmVendite* f = apre(app::APREfatturazione, 7, 3);
    QString pa = QStringLiteral("PA");
    f->CARICAtabella(pa);
    auto sceglie = [f](const QString& voce) {
        const int i = f->PAGAmento->findText(voce, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << voce.toStdString();
        f->PAGAmento->setCurrentIndex(i);
        emit f->PAGAmento->activated(i);
    };
    f->CMD(4)->setEnabled(false);
    sceglie(QStringLiteral("Ricevuta bancaria"));
    EXPECT_FALSE(f->CMD(4)->isEnabled());
    EXPECT_TRUE(f->st.ALTRIDATIinvariati);
    EXPECT_EQ(f->LISTApaga->currentText(), f->PAGAmento->currentText());
    sceglie(QStringLiteral("Rimessa diretta"));
    EXPECT_TRUE(f->CMD(4)->isEnabled());
    EXPECT_FALSE(f->st.ALTRIDATIinvariati);
    // "Aggiorna lista " reloads the terms and, with a term in the header, counts as a change.
    f->CMD(4)->setEnabled(false);
    f->st.ALTRIDATIinvariati = true;
    sceglie(QStringLiteral("Aggiorna lista"));
    f->PAGAmento->hidePopup();
    EXPECT_TRUE(f->CMD(4)->isEnabled());
    EXPECT_GE(f->PAGAmento->findText(QStringLiteral("Rimessa diretta"), Qt::MatchStartsWith), 2);
}

TEST_F(CampiVendite, DifferenceColourAmountTakenOverAndToInvoiceMarkStoredAtOnce) {
    frmVendite* f = apre(app::APREfatturazione, 7, 3);
    struct Caso {
        const char* testo;
        qint32 colore;
    } casi[] = {{"0,00", 0x00FF00}, {"12,50", 0x0000FF}, {"-3,00", 0x00FF00}};
    for (const Caso& k : casi) {
        f->TXTDIF->setText(QLatin1String(k.testo));
        EXPECT_EQ(f->TXTDIF->property("BackColor").toInt(), k.colore) << k.testo;
        f->txtPdiff->setText(QLatin1String(k.testo));
        EXPECT_EQ(f->txtPdiff->property("BackColor").toInt(), k.colore) << k.testo;
    }
    f->txtAdiff->setText(QStringLiteral("-25"));
    QTest::mouseDClick(f->txtAdiff, Qt::LeftButton);
    EXPECT_EQ(f->TXTpIMP->text(), QStringLiteral("25"));
    f->txtAdiff->setText(QStringLiteral("abc"));
    QTest::mouseDClick(f->txtAdiff, Qt::LeftButton);
    EXPECT_EQ(f->TXTpIMP->text(), QStringLiteral("25"));
    f->txtdafatturare->setChecked(true);
    f->txtdafatturare->setChecked(false);
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT TESTFATT FROM vlm_01t WHERE OPERAZIONE = 7")).toString(),
              QStringLiteral("N"));
}

TEST_F(CampiVendite, SummaryAndPaymentFieldsHandTheirKeysOn) {
    frmVendite* f = apre(app::APREfatturazione, 7, 2);
    f->CMD(4)->setEnabled(false);
    entra(f->TXTCOLLI);
    QTest::keyClick(f->TXTCOLLI, Qt::Key_Down); // an arrow counts as a change too
    EXPECT_EQ(tasto(f, 4), QStringLiteral("F&4 Salva"));
    f->txtconai->clear();
    entra(f->txtconai);
    digita(f->txtconai, QStringLiteral("1.5"));
    EXPECT_EQ(f->txtconai->text(), QStringLiteral("1,5"));
    // A receipt date that is not a date becomes the working date.
    f->st.DOCUMENTOsalvato = true;
    f->scheda(3);
    f->TXTDATASCONTRINO->setText(QStringLiteral("xx"));
    entra(f->TXTDATASCONTRINO);
    EXPECT_EQ(f->TXTDATASCONTRINO->text(), QStringLiteral("15/03/2024"));
    // Enter in the cheque date goes to the payment list.
    entra(f->txtdataass);
    QTest::keyClick(f->txtdataass, Qt::Key_Return);
    EXPECT_TRUE(f->LISTApaga->hasFocus());
    // The payment amount of a payment being entered: Enter moves on without recording, F4
    // records it, F4 without an amount does nothing.
    f->st.STATOpagamento = QStringLiteral("PAGAMENTO");
    f->txtass->setEnabled(false);
    entra(f->TXTpIMP);
    f->TXTpIMP->setText(QStringLiteral("10"));
    EXPECT_EQ(tasto(f, 4), QStringLiteral("F&4 Salva pagamento"));
    QTest::keyClick(f->TXTpIMP, Qt::Key_Return);
    EXPECT_TRUE(f->txtdesope->hasFocus());
    entra(f->TXTpIMP);
    f->TXTpIMP->clear();
    EXPECT_FALSE(f->CMD(4)->isEnabled());
    QTest::keyClick(f->TXTpIMP, Qt::Key_F4);
}

// --- numbers of the foot ------------------------------------------------------------------------

TEST_F(CampiVendite, TheInvoiceSectionProposesItsNextNumberAndClicksWalkTheSections) {
    frmVendite* f = apre(app::APREfatturazione, 7, 2);
    auto visto = [f] { return f->txtPfatsez->text() + QLatin1Char('/') + f->txtPnumfat->text(); };
    // The invoice section opens with F5 on the foot.
    EXPECT_FALSE(f->txtPfatsez->isEnabled());
    f->ESEGUEtastoF5();
    ASSERT_TRUE(f->txtPfatsez->isEnabled());
    entra(f->txtPnumfat);
    f->txtPfatsez->setText(QStringLiteral("0"));
    entra(f->txtPfatsez);
    EXPECT_EQ(visto(), QStringLiteral("1/13"));
    for (const char* atteso : {"2/41", "3/8", "1/13"}) {
        QTest::mouseClick(f->txtPfatsez, Qt::LeftButton);
        EXPECT_EQ(visto(), QLatin1String(atteso));
    }
    f->txtPfatsez->setText(QStringLiteral("2"));
    QTest::keyClick(f->txtPfatsez, Qt::Key_Return);
    EXPECT_EQ(visto(), QStringLiteral("2/41"));
    // A saved number with its section and a valid date stays as it is.
    arc->execute(QStringLiteral("UPDATE vlm_01t SET SEZIONALE = 2 WHERE OPERAZIONE = 7"));
    f->RStesta->Requery();
    f->txtPnumfat->setText(QStringLiteral("33"));
    f->txtPdatafat->setText(QStringLiteral("10/03/2024"));
    f->txtnumord->setFocus();
    entra(f->txtPfatsez);
    EXPECT_EQ(visto(), QStringLiteral("2/33"));
}

TEST_F(CampiVendite, CreditNotesAndDeliveryNotesTakeTheirOwnCounters) {
    frmVendite* n = apre(app::APREresoclienti, 7, 2);
    for (int volta = 0; volta < 2; ++volta) {
        n->txtPfatsez->setText(QStringLiteral("2"));
        QTest::mouseClick(n->txtPfatsez, Qt::LeftButton);
        EXPECT_EQ(n->txtPfatsez->text() + QLatin1Char('/') + n->txtPnumfat->text(), QStringLiteral("1/5"));
    }
    frmVendite* b = apre(app::APREddt, 8, 2);
    b->st.DATAlavorofinestra = QDate(2024, 1, 2); // F8's date is not the delivery note's
    entra(b->txtPnumddt);
    b->txtPddtsez->setText(QStringLiteral("0"));
    entra(b->txtPddtsez);
    EXPECT_EQ(b->txtPddtsez->text() + QLatin1Char('/') + b->txtPnumddt->text(), QStringLiteral("1/21"));
    EXPECT_EQ(b->txtPdataddt->text(), QStringLiteral("15/03/24"));
    QTest::keyClick(b->txtPddtsez, Qt::Key_Return); // Enter proposes nothing
    EXPECT_EQ(b->txtPnumddt->text(), QStringLiteral("21"));
}

TEST_F(CampiVendite, TheFooterDiscountTakesItsShareOffTheDifference) {
    frmVendite* f = apre(app::APREfatturazione, 7, 2);
    f->txtAdiff->setText(QStringLiteral("250,00"));
    f->txtPdiff->setText(QStringLiteral("250,00"));
    f->txtPsco->clear();
    entra(f->txtPsco);
    digita(f->txtPsco, QStringLiteral("10"));
    EXPECT_EQ(f->txtPdiff->text(), QStringLiteral("230,00"));
    EXPECT_TRUE(f->st.OPERAZIONEvariata);
    // No discount leaves the difference without one, never the last discount's.
    f->txtPsco->selectAll();
    QTest::keyClick(f->txtPsco, Qt::Key_0);
    EXPECT_EQ(f->txtPdiff->text(), QStringLiteral("250,00"));
}

TEST_F(CampiVendite, FiscalFormNumbersFillTheLastOneAndDriveF4) {
    frmVendite* f = apre(app::APREfatturazione, 7, 3);
    f->st.STATOfinestra = QStringLiteral("FISCALE");
    struct Caso {
        const char* primo;
        const char* fogli;
        const char* ultimo;
        const char* atteso;
    } casi[] = {{"100", "1", "", "109"}, {"100", "1", "120", "120"}, {"100", "0", "", ""}};
    for (const Caso& k : casi) {
        f->txtnumini->setText(QLatin1String(k.primo));
        f->txtnumfogli->setText(QLatin1String(k.fogli));
        f->txtqua->setText(QStringLiteral("10"));
        f->txtnumfin->setText(QLatin1String(k.ultimo));
        entra(f->txtnumini);
        entra(f->txtnumfin);
        EXPECT_EQ(f->txtnumfin->text(), QLatin1String(k.atteso)) << k.ultimo;
        EXPECT_EQ(f->CMD(4)->isEnabled(), *k.atteso != 0) << k.ultimo;
    }
    f->txtprecod->setText(QStringLiteral("AB"));
    EXPECT_FALSE(f->CMD(4)->isEnabled());
}

// --- row fields -----------------------------------------------------------------------------------

class CampiRiga : public CampiVendite {
protected:
    frmVendite* riga() {
        frmVendite* f = apre(app::APREfatturazione, 7, 1);
        f->txtcodart->setText(QStringLiteral("LIB1"));
        f->st.RIGAattiva = true;
        f->txtqua->setText(QStringLiteral("1"));
        f->txtpre->setText(QStringLiteral("10"));
        return f;
    }
};

TEST_F(CampiRiga, TheQuantityMovesOnAtThePatternsDecimalsAndNeverTakesABarcode) {
    frmVendite* f = riga();
    // Each key where the focus is when it comes, as a person types.
    const auto batte = [](const QString& testo) {
        for (QChar ch : testo)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    };
    // "2,5" keeps the focus in the quantity; the second decimal moves it to the price, and the key
    // after it is the price's, over the price shown. Four decimals need four; whole quantities
    // never move on.
    struct Caso {
        const char* formato;
        const char* tasti;
        const char* quantita;
        const char* prezzo; // nullptr: the focus stays in the quantity
    } casi[] = {{"0.00", "2,5", "2,5", nullptr},
                {"0.00", "2,507", "2,50", "7"},
                {"0.0000", "2,500", "2,500", nullptr},
                {"0.0000", "2,50007", "2,5000", "7"},
                {"0", "25", "25", nullptr}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tasti);
        ctx().FORMATOquantita = QString::fromLatin1(k.formato);
        f->txtpre->setText(QStringLiteral("10"));
        entra(f->TXTSCO1);
        entra(f->txtqua);
        batte(QString::fromLatin1(k.tasti));
        EXPECT_EQ(f->txtqua->text(), QString::fromLatin1(k.quantita));
        EXPECT_EQ(f->txtpre->hasFocus(), k.prezzo != nullptr);
        EXPECT_EQ(f->txtpre->text(), QString::fromLatin1(k.prezzo ? k.prezzo : "10"));
    }
    ctx().FORMATOquantita = QStringLiteral("0.00");
    // A paste is read whole by the quantity's rule: "0,005" is refused, never 0,00 and a price.
    entra(f->TXTSCO1);
    entra(f->txtqua);
    QGuiApplication::clipboard()->setText(QStringLiteral("0,005"));
    QTest::keyClick(f->txtqua, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(f->txtqua->hasFocus());
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("0,005"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato.\nIl valore \"0,005\" di"), dialogs::vbOK);
    entra(f->txtpre);
    dlg->expectAllAnswered();
    EXPECT_TRUE(f->txtqua->hasFocus());
    // A second comma is no longer dropped in silence ("1,2,3" was taken as 1,23): "2,5," is
    // refused with the window's words.
    f->txtqua->clear();
    entra(f->txtqua);
    digita(f->txtqua, QStringLiteral("2,5"));
    QTest::keyClick(f->txtqua, Qt::Key_Comma);
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("2,5,"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
    entra(f->txtpre);
    dlg->expectAllAnswered();
    EXPECT_TRUE(f->txtqua->hasFocus());
    EXPECT_NE(f->txtqua->text(), QStringLiteral("2,5,"));
    // A barcode scanned into the quantity (its digits, then Enter) is refused: the quantity
    // stays as it was and the focus with it.
    f->txtqua->setText(QStringLiteral("3"));
    entra(f->txtqua);
    dlg->expectMsgBox(QStringLiteral("un codice a barre non è una quantità"), dialogs::vbOK);
    QTest::keyClicks(f->txtqua, QStringLiteral("8001234567890"));
    QTest::keyClick(f->txtqua, Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("3"));
    EXPECT_TRUE(f->txtqua->hasFocus());
    // Home and a digit replace the quantity.
    f->txtqua->setText(QStringLiteral("12"));
    entra(f->txtqua);
    QTest::keyClick(f->txtqua, Qt::Key_Home);
    QTest::keyClick(f->txtqua, Qt::Key_7);
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("7"));
    // Left empty it reads 0; a text that is not a number is refused and keeps the focus.
    f->txtqua->clear();
    entra(f->TXTSCO1);
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("0"));
    f->txtqua->setText(QStringLiteral("abc"));
    entra(f->txtqua);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
    entra(f->TXTSCO1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->txtqua->hasFocus());
}

// Through a delivery note's row by Enter: the quantity typed, then the parcels after it (the
// window's order), of an article counted in numbers. The parcels the window proposes, passed by
// Enter, leave the quantity as typed; parcels the person types give the quantity.
TEST_F(CampiRiga, OnlyTheParcelsTypedGiveTheQuantity) {
    frmVendite* f = apre(app::APREddt, 8, 1);
    f->txtcodart->setText(QStringLiteral("LIB1"));
    f->st.RIGAattiva = true;
    f->TXTUM->setText(QStringLiteral("NR"));
    f->txtpre->setText(QStringLiteral("10"));
    f->txtqua->setText(QStringLiteral("1"));
    f->TXTQUACOLLI->setText(QStringLiteral("1")); // the window's
    entra(f->txtqua);
    digita(f->txtqua, QStringLiteral("12"));
    QTest::keyClick(f->txtqua, Qt::Key_Return);
    ASSERT_TRUE(f->TXTQUACOLLI->hasFocus());
    QTest::keyClick(f->TXTQUACOLLI, Qt::Key_Return);
    EXPECT_TRUE(f->txtpre->hasFocus());
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("12"));
    // Typed, after the typed quantity as after the proposed one.
    for (const char* quantita : {"12", ""}) {
        SCOPED_TRACE(quantita);
        f->txtqua->setText(QStringLiteral("1"));
        entra(f->txtqua);
        digita(f->txtqua, QLatin1String(quantita));
        entra(f->TXTQUACOLLI);
        digita(f->TXTQUACOLLI, QStringLiteral("3"));
        QTest::keyClick(f->TXTQUACOLLI, Qt::Key_Return);
        EXPECT_EQ(f->txtqua->text(), QStringLiteral("3"));
    }
}

TEST_F(CampiRiga, PriceParcelsAndDiscountsFollowTheirRules) {
    frmVendite* f = riga();
    // A click empties the price; leaving it empty gives price 0 and quantity 1.
    entra(f->txtpre);
    QTest::mouseClick(f->txtpre, Qt::LeftButton);
    EXPECT_TRUE(f->txtpre->text().isEmpty());
    f->txtqua->clear();
    entra(f->TXTSCO1);
    EXPECT_EQ(f->txtqua->text() + QLatin1Char('/') + f->txtpre->text(), QStringLiteral("1/0"));
    // A typed price may be written back with F10.
    entra(f->txtpre);
    QTest::keyClick(f->txtpre, Qt::Key_9);
    EXPECT_EQ(f->st.CAMPOaggiorna, QStringLiteral("PREZZO"));
    EXPECT_EQ(tasto(f, 10), QStringLiteral("F1&0 Aggiorna prezzo"));
    QTest::keyClick(f->txtpre, Qt::Key_Return);
    EXPECT_TRUE(f->TXTSCO1->hasFocus());
    // Discounts: the first takes decimals, the others whole figures only.
    f->TXTSCO1->clear();
    digita(f->TXTSCO1, QStringLiteral("5.5"));
    EXPECT_EQ(f->TXTSCO1->text(), QStringLiteral("5,5"));
    QTest::keyClick(f->TXTSCO1, Qt::Key_Return);
    EXPECT_TRUE(f->TXTSCO2->hasFocus());
    // A comma or a full stop after the figure of a whole discount is a blank, before it a comma;
    // either is refused when the discount is left, which keeps what it held: "5,5" is never 55,
    // nor ".5" 5.
    for (const auto& [t, mostrato] : {std::pair{"5,5", "5 5"}, std::pair{"5.5", "5 5"}, std::pair{".5", ",5"}}) {
        SCOPED_TRACE(t);
        f->TXTSCO2->setText(QStringLiteral("3"));
        f->TXTSCO2->setFocus();
        f->TXTSCO2->selectAll();
        digita(f->TXTSCO2, QString::fromLatin1(t));
        EXPECT_EQ(f->TXTSCO2->text(), QString::fromLatin1(mostrato));
        dlg->expectMsgBox(QStringLiteral("Attenzione: il valore \"") + f->TXTSCO2->text() + QStringLiteral("\" di Sconto 2"),
                          dialogs::vbOK);
        entra(f->TXTSCO3);
        dlg->expectAllAnswered();
        EXPECT_EQ(f->TXTSCO2->text(), QStringLiteral("3"));
    }
    f->TXTSCO2->clear();
    digita(f->TXTSCO2, QStringLiteral("5."));
    entra(f->TXTSCO3);
    EXPECT_EQ(f->TXTSCO2->text(), QStringLiteral("5")); // a blank after it: 5
    // Parcels typed of pieces are the quantity too, whatever the case of the unit.
    struct Caso {
        const char* um;
        const char* quantita;
    } casi[] = {{"pz", "4"}, {"NR", "4"}, {"KG", "1"}};
    for (const Caso& k : casi) {
        f->TXTUM->setText(QLatin1String(k.um));
        f->txtqua->setText(QStringLiteral("1"));
        f->TXTQUACOLLI->clear();
        entra(f->TXTQUACOLLI);
        digita(f->TXTQUACOLLI, QStringLiteral("4"));
        QTest::keyClick(f->TXTQUACOLLI, Qt::Key_Return);
        EXPECT_EQ(f->txtqua->text(), QLatin1String(k.quantita)) << k.um;
    }
    f->TXTQUACOLLI->setText(QStringLiteral("-1"));
    entra(f->TXTQUACOLLI);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
    entra(f->txtpre);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->TXTQUACOLLI->hasFocus());
}

// F10 writes the price typed into the article only while the price is a figure: emptied by a
// letter it refuses, F10 keeps its caption grey and does nothing; a figure typed again lights it.
TEST_F(CampiRiga, F10WaitsGreyWhileThePriceTypedIsNoFigure) {
    frmVendite* f = riga();
    entra(f->txtpre);
    QTest::keyClick(f->txtpre, Qt::Key_9);
    ASSERT_EQ(tasto(f, 10), QStringLiteral("F1&0 Aggiorna prezzo"));
    dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
    QTest::keyClick(f->txtpre, Qt::Key_A);
    dlg->expectAllAnswered();
    ASSERT_TRUE(f->txtpre->text().isEmpty());
    EXPECT_FALSE(f->CMD(10)->isEnabled());
    EXPECT_EQ(f->CMD(10)->text(), QStringLiteral("F1&0 Aggiorna prezzo"));
    dlg->clearCalls();
    QTest::keyClick(f->txtpre, Qt::Key_F10);
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(f->txtpre->hasFocus());
    EXPECT_EQ(f->st.CAMPOaggiorna, QStringLiteral("PREZZO"));
    digita(f->txtpre, QStringLiteral("12"));
    EXPECT_EQ(tasto(f, 10), QStringLiteral("F1&0 Aggiorna prezzo"));
}

TEST_F(CampiRiga, VariantCodesAreCompletedAndFunctionKeysGoWhereTheyShould) {
    frmVendite* f = riga();
    f->st.TIPOarticolo = QStringLiteral("A");
    entra(f->txtgen1);
    EXPECT_EQ(tasto(f, 10), QStringLiteral("F1&0 Taglie/Colori"));
    digita(f->txtgen1, QStringLiteral("00042"));
    EXPECT_TRUE(f->txtgen2->hasFocus());
    digita(f->txtgen2, QStringLiteral("ROSSO"));
    EXPECT_TRUE(f->txtqua->hasFocus());
    // A short first code is stored with blanks before it and shown without them.
    f->txtgen1->clear();
    entra(f->txtgen1);
    digita(f->txtgen1, QStringLiteral("12"));
    entra(f->txtpre);
    QCoreApplication::processEvents();
    f->txtpre->setFocus();
    EXPECT_EQ(f->txtgen1->text(), QStringLiteral("   12"));
    // A lot has no second code: Enter goes to the quantity.
    f->st.TIPOarticolo = QStringLiteral("L");
    f->st.LUNGHEZZAvariante = 20;
    f->txtgen2->hide();
    f->txtgen1->clear();
    entra(f->txtgen1);
    QTest::keyClick(f->txtgen1, Qt::Key_Return);
    EXPECT_TRUE(f->txtqua->hasFocus());
    // F7 does nothing in the second code.
    f->txtgen2->show();
    f->txtgen1->setText(QStringLiteral("   12"));
    entra(f->txtgen2);
    QTest::keyClick(f->txtgen2, Qt::Key_F7);
    EXPECT_TRUE(f->txtgen2->hasFocus());
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
}

// The first variant code lights F10 only where the row's F10 acts: the help of a new row's
// article with variants, the search with no article. A listed row, a note being typed or an
// article of no compatibility group keep its caption grey, and F10 pressed there does nothing.
TEST_F(CampiRiga, TheFirstVariantCodeLightsF10OnlyWhereItActs) {
    frmVendite* f = riga();
    const struct Caso {
        const char* tipo;
        const char* stato;
        bool articolo;
        bool acceso;
    } casi[] = {{"E", "", true, true},
                {"E", "CORPOSELEZIONATO", true, false},
                {"", "", true, false},
                {"", "TEST_NOTE", true, false},
                {"", "", false, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + "/" + c.stato + (c.articolo ? "" : "/senza articolo"));
        entra(f->txtqua);
        f->st.TIPOarticolo = QLatin1String(c.tipo);
        f->st.STATOfinestra = QLatin1String(c.stato);
        f->st.RIGAattiva = c.articolo;
        f->txtgen1->show();
        entra(f->txtgen1);
        ASSERT_TRUE(f->txtgen1->hasFocus());
        EXPECT_EQ(f->CMD(10)->isEnabled(), c.acceso);
        if (*c.tipo)
            EXPECT_EQ(f->CMD(10)->text(), QStringLiteral("F1&0 Help uscite"));
        if (c.acceso)
            continue;
        const QString didascalia = f->CMD(10)->text();
        dlg->clearCalls();
        QTest::keyClick(f->txtgen1, Qt::Key_F10);
        f->CMD(10)->click();
        EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(f->txtgen1->hasFocus());
        EXPECT_EQ(f->st.STATOfinestra, QLatin1String(c.stato));
        EXPECT_EQ(f->CMD(10)->text(), didascalia);
    }
}

// --- fidelity cards --------------------------------------------------------------------------------

class Fidelity : public CampiVendite {
protected:
    void SetUp() override {
        CampiVendite::SetUp();
        fidelity::installaPunti();
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, c1) VALUES ('CM', 'LIB', 'Libri', '10')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, CODICEGRU) VALUES ('L1', 'LIB')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, PREZZO, QUA, DATAOP) "
                                    "VALUES (7, 'VF', 1, 'L1', 55, 1, '2024-03-15')"));
    }
    // Leaves the card field with `numero` in it.
    void lascia(frmVendite* f, QLineEdit* campo, const QString& numero) {
        entra(campo);
        campo->setText(numero);
        entra(campo == f->txtfidelity1 ? f->txtfidelity2 : f->txtfidelity1);
        QCoreApplication::processEvents();
    }
    QString punti() {
        return arc->scalar(QStringLiteral("SELECT SUM(PUNTI) FROM vlm_punti")).toString();
    }
    QString contata() {
        return arc->scalar(QStringLiteral("SELECT FIDELITYagg FROM vlm_01c WHERE OPERAZIONE = 7")).toString();
    }
    QString intestazione(const char* colonna) {
        return arc->scalar(QStringLiteral("SELECT ") + QLatin1String(colonna) + QStringLiteral(" FROM vlm_01t WHERE OPERAZIONE = 7"))
            .toString();
    }
};

TEST_F(Fidelity, AMissingCardIsMadeFromTheCustomerAndEarnsThePointsOnce) {
    frmVendite* f = apre(app::APREfatturazione, 7, 2);
    f->Txtdescriz->setText(QStringLiteral("Mario Rossi"));
    f->txtcitta->setText(QStringLiteral("Bari"));
    f->Txtemail->setText(QStringLiteral("m@r.it"));
    lascia(f, f->txtfidelity1, QString()); // empty: nothing at all
    EXPECT_TRUE(intestazione("fidelity1").isEmpty());
    dlg->expectMsgBox(QStringLiteral("Carta Fidelity inesistente"), dialogs::vbYes);
    lascia(f, f->txtfidelity1, QStringLiteral("F100"));
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT INTESTATARIO || '|' || CITTA || '|' || EMAIL FROM vlm_fidel")).toString(),
              QStringLiteral("Mario Rossi|Bari|m@r.it"));
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT RILASCIO FROM vlm_fidel")).toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(punti(), QStringLiteral("5"));
    EXPECT_EQ(contata(), QStringLiteral("S"));
    EXPECT_EQ(intestazione("fidelity1"), QStringLiteral("F100"));
    // The second card finds every row counted.
    lascia(f, f->txtfidelity2, QStringLiteral("F100"));
    EXPECT_EQ(punti(), QStringLiteral("5"));
    EXPECT_EQ(intestazione("fidelity2"), QStringLiteral("F100"));
    // Enter in the first card goes to the second.
    entra(f->txtfidelity1);
    QTest::keyClick(f->txtfidelity1, Qt::Key_Return);
    EXPECT_TRUE(f->txtfidelity2->hasFocus());
}

TEST_F(Fidelity, EnterInTheSecondCardKeepsTheKeyboardWhenTheNameIsOnTheHeaderOutOfSight) {
    frmVendite* f = apre(app::APREfatturazione, 7);
    f->MODIFICAtestata(); // the customer's frame open, the name box too
    f->scheda(3); // the header left for another page before the foot
    f->scheda(2);
    entra(f->txtfidelity2);
    QTest::keyClick(f->txtfidelity2, Qt::Key_Return);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 2);
    EXPECT_TRUE(f->txtfidelity2->hasFocus());
}

TEST_F(Fidelity, ACardRefusedTwiceChangesNothingAndAnUnknownCardLeavesTheRowsUncounted) {
    frmVendite* f = apre(app::APREfatturazione, 7, 2);
    // Going to another window is not leaving the field: nothing is asked.
    entra(f->txtfidelity1);
    f->txtfidelity1->setText(QStringLiteral("X9"));
    QFocusEvent fuori(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(f->txtfidelity1, &fuori);
    dlg->expectMsgBox(QStringLiteral("Carta Fidelity inesistente"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Continuare comunque"), dialogs::vbNo);
    lascia(f, f->txtfidelity1, QStringLiteral("X9"));
    EXPECT_TRUE(f->txtfidelity1->hasFocus());
    EXPECT_TRUE(intestazione("fidelity1").isEmpty());
    dlg->expectMsgBox(QStringLiteral("Carta Fidelity inesistente"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Continuare comunque"), dialogs::vbYes);
    lascia(f, f->txtfidelity1, QStringLiteral("X9"));
    EXPECT_EQ(intestazione("fidelity1"), QStringLiteral("X9"));
    EXPECT_TRUE(punti().isEmpty() || punti() == QLatin1String("0"));
    EXPECT_TRUE(contata().isEmpty()); // counted only when points were counted
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_fidel")).toInt(), 0);
}

TEST_F(Fidelity, ARowWrittenAfterTheCardEarnsItsPointsOnTheWayToTheFoot) {
    arc->execute(QStringLiteral("INSERT INTO vlm_fidel (FIDELITY) VALUES ('F1')"));
    frmVendite* f = apre(app::APREfatturazione, 7, 2);
    lascia(f, f->txtfidelity1, QStringLiteral("F1"));
    EXPECT_EQ(punti(), QStringLiteral("5"));
    // Back on the rows a row is written, uncounted as the row writer leaves it.
    f->scheda(1);
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, PREZZO, QUA, DATAOP) "
                                "VALUES (7, 'VF', 2, 'L1', 30, 1, '2024-03-15')"));
    f->scheda(2);
    EXPECT_EQ(punti(), QStringLiteral("8"));
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 7 AND FIDELITYagg = 'S'")).toInt(), 2);
    // Counted once: another trip to the foot adds nothing.
    f->scheda(1);
    f->scheda(2);
    EXPECT_EQ(punti(), QStringLiteral("8"));
}

TEST_F(Fidelity, ACardNumberTypedOrPastedLongerThanItsColumnsIsCutToThem) {
    frmVendite* f = apre(app::APREfatturazione, 7, 2);
    entra(f->txtfidelity1);
    f->txtfidelity1->clear();
    f->txtfidelity1->insert(QStringLiteral("12345678901234567890")); // as a paste puts it
    EXPECT_EQ(f->txtfidelity1->text(), QStringLiteral("123456789012345"));
    dlg->expectMsgBox(QStringLiteral("Carta Fidelity inesistente"), dialogs::vbYes);
    entra(f->txtfidelity2);
    QCoreApplication::processEvents();
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT FIDELITY FROM vlm_fidel")).toString(), QStringLiteral("123456789012345"));
    EXPECT_EQ(intestazione("fidelity1"), QStringLiteral("123456789012345"));
}

TEST_F(Fidelity, AQuoteEarnsNoPoints) {
    arc->execute(QStringLiteral("INSERT INTO vlm_fidel (FIDELITY) VALUES ('F1')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_pr (OPERAZIONE, TIPO, MENUPROV, CLIFOR) VALUES (7, 'VF', 'VF', 'ROSSI')"));
    frmVendite* f = apre(app::APREpreventivi, 7, 2);
    lascia(f, f->txtfidelity1, QStringLiteral("F1"));
    EXPECT_TRUE(punti().isEmpty() || punti() == QLatin1String("0"));
    EXPECT_TRUE(contata().isEmpty());
}

namespace velmo::sales {
namespace {

TEST_F(CampiRiga, CustomerPriceClickedGoesInWithAllItsDiscountsAndTheLastPriceAlone) {
    frmVendite* f = riga();
    f->TXTPRECLI->setText(QStringLiteral("8,00"));
    const QList<QLineEdit*> associati{f->txtscocli1, f->txtscocli2, f->txtscocli3, f->txtscocli4};
    const QList<QLineEdit*> sconti{f->TXTSCO1, f->TXTSCO2, f->TXTSCO3, f->TXTSCO4};
    for (int i = 0; i < 4; ++i)
        associati[i]->setText(QString::number(i + 1));
    f->Txtultpre->setText(QStringLiteral("7,50"));
    QTest::mouseClick(f->txtscocli4, Qt::LeftButton);
    QString visti = f->txtpre->text();
    for (QLineEdit* s : sconti)
        visti += QLatin1Char('/') + s->text();
    EXPECT_EQ(visti, QStringLiteral("8,00/1/2/3/4"));
    EXPECT_TRUE(f->txtqua->hasFocus());
    f->TXTSCO1->setText(QStringLiteral("9"));
    entra(f->txtpre);
    QTest::mouseClick(f->Txtultpre, Qt::LeftButton);
    EXPECT_EQ(f->txtpre->text() + QLatin1Char('/') + f->TXTSCO1->text(), QStringLiteral("7,50/9"));
    EXPECT_TRUE(f->txtqua->hasFocus());
}

} // namespace
} // namespace velmo::sales

namespace velmo::sales {
namespace {

// A price or a discount pasted that is no figure ("12a", "800 1234 5") is refused with a message
// naming the box when it is left or a key acts: it was kept and the row written with 0.
TEST_F(CampiRiga, APastedPriceOrDiscountThatIsNoFigureIsRefusedNamingTheBox) {
    frmVendite* f = riga();
    f->txtpre->setText(QStringLiteral("10,00"));
    for (QLineEdit* c : {f->txtpre, f->TXTSCO1}) {
        for (const char* incollato : {"12a", "800 1234 5"}) {
            SCOPED_TRACE(c->objectName().toStdString() + " " + incollato);
            const QString prima = c->text();
            entra(c);
            c->selectAll();
            QGuiApplication::clipboard()->setText(QString::fromLatin1(incollato));
            QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(c->text(), QString::fromLatin1(incollato));
            dlg->expectMsgBox(QStringLiteral("Attenzione: il valore \"%1\"").arg(QString::fromLatin1(incollato)), dialogs::vbOK);
            QTest::keyClick(c, Qt::Key_F9);
            dlg->expectAllAnswered();
            EXPECT_EQ(c->text(), prima);
            EXPECT_TRUE(dlg->lastCall()->text.contains(QStringLiteral("non è un numero")));
        }
    }
}

} // namespace
} // namespace velmo::sales

TEST_F(CampiVendite, AHeaderCodeLongerThanItsColumnIsRefusedNamingItsBoxAndNothingIsWritten) {
    frmVendite* f = apre(app::APREfatturazione, 7, 3);
    const auto testata = [this](const char* colonna) {
        return arc->scalar(QStringLiteral("SELECT %1 FROM vlm_01t WHERE OPERAZIONE = 7").arg(QLatin1String(colonna))).toString();
    };
    struct Caso {
        QComboBox* casella;
        const char* voce;
        const char* nome;
    } casi[] = {{f->CAUsale, "Vendita --(VENDITA)", "Causale trasporto"},
                {f->IVAforzata, "Iva 22% --(21.0002)", "Iva"},
                {f->CMBnote, "Nota --(ABCD)", "Note corpo"}};
    for (const Caso& k : casi) {
        for (QComboBox* c : {f->CAUsale, f->IVAforzata, f->CMBnote})
            c->setEditText(QString());
        f->PAGAmento->setEditText(QStringLiteral("Rimessa diretta --(RD)"));
        k.casella->setEditText(QString::fromUtf8(k.voce));
        dlg->expectMsgBox(
            QStringLiteral("Attenzione: il codice di \"%1\" non può superare i 3 caratteri.").arg(QString::fromUtf8(k.nome)),
            dialogs::vbOK);
        f->SALVAdatidocumento();
        EXPECT_EQ(testata("CODPAGA"), QStringLiteral("RB")) << k.voce;
        EXPECT_TRUE(testata("CODTRAS").isEmpty() && testata("CODIVA").isEmpty() && testata("CODNOTE").isEmpty()) << k.voce;
    }
    // A code that fits is stored with the rest.
    f->IVAforzata->setEditText(QString());
    f->CMBnote->setEditText(QString());
    f->CAUsale->setEditText(QStringLiteral("Vendita --(VEN)"));
    f->SALVAdatidocumento();
    EXPECT_EQ(testata("CODTRAS"), QStringLiteral("VEN"));
    EXPECT_EQ(testata("CODPAGA"), QStringLiteral("RD"));
}

} // namespace
} // namespace velmo::sales
