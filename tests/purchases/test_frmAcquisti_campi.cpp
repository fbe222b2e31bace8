// The purchase window's fields: header (supplier code, navigation, supplier document, search),
// footer and other data, payment entry, and the entry row (article search, figures with their
// numeric keys, variants and lots, sale prices).
#include "finestra_prova.h"
#include "archivio_prova.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "purchases/frmAcquisti.h"
#include "support/temp_drives.h"
#include "util/colori.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::purchases;

namespace {

class CampiAcquisti : public velmo::testing::ArchivioPosting {
protected:
    velmo::testing::TempDrives drives_;

    void SetUp() override {
        ArchivioPosting::SetUp();
        fornitore(QStringLiteral("F1"));
        Context& c = ctx();
        c.COLOREinput = 0x00FFFF;
        c.COLOREvoci = 0xFFFFFF;
        c.FORMATOquantita = QStringLiteral("0.00");
        c.FORMATOprezzo = QStringLiteral("0.00");
        c.AGGIORNAcontabilitaacquisti = false;
        c.UTENTEcorrente = QStringLiteral("ANNA");
        c.ANNOcorrente = QStringLiteral("2026"); // the year of the documents typed
    }
    void TearDown() override {
        velmo::testing::chiudeFinestreAcquisti();
        ArchivioPosting::TearDown();
    }

    // A purchase window as the entry dialogs open it, in its search state.
    frmAcquisti* apre(bool reso = false, bool ddt = false) {
        frmAcquisti* f = velmo::testing::apreFinestraAcquisti(reso, ddt);
        f->st.MENUprovenienza = reso ? QStringLiteral("FN") : QStringLiteral("CM");
        return f;
    }
    // The header `n` of the window's table shown as the open operation.
    void operazione(frmAcquisti* f, int n) {
        f->RStesta = std::make_unique<db::Recordset>(db().openRecordset(
            QStringLiteral("SELECT * FROM ") + f->ARK_TVEN.trimmed() + QStringLiteral(" WHERE OPERAZIONE = ?"), {n}));
        ASSERT_FALSE(f->RStesta->eof());
        f->st.OPERAZIONEaperta = true;
        f->TXTTESTricerca->setText(QString::number(n));
    }
    void testata(int n, const QString& tipo, const QString& menu, const QString& altro = {}) {
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TOTALEL) VALUES (?, ?, ?, 'F1', 500)"),
                     {n, tipo, menu});
        if (!altro.isEmpty())
            db().execute(QStringLiteral("UPDATE vlm_01t SET ") + altro + QStringLiteral(" WHERE OPERAZIONE = ?"), {n});
    }
    // Shows a page without running the page change (which checks and saves).
    static void pagina(frmAcquisti* f, int n) {
        f->ANAgrafica->blockSignals(true);
        f->ANAgrafica->setCurrentIndex(n);
        f->ANAgrafica->blockSignals(false);
    }
    // Load 5 of supplier F1 open in a load window, on its foot page.
    frmAcquisti* alPiede() {
        testata(5, QStringLiteral("AM"), QStringLiteral("CM"));
        frmAcquisti* f = apre();
        operazione(f, 5);
        pagina(f, 2);
        return f;
    }
    // An article loaded into the entry row.
    static void rigaAttiva(frmAcquisti* f, const QString& variante = {}) {
        pagina(f, 1);
        f->ANAart->setEnabled(true);
        f->txtcodart->setText(QStringLiteral("ART1"));
        f->st.RIGAattiva = true;
        f->st.TIPOVARIANTEart = variante;
        f->op.TIPOarticolo = variante;
        f->st.LUNGHEZZAvariante = variante.isEmpty() ? 0 : (variante == QLatin1String("L") ? 20 : 5);
    }
    static void entra(QWidget* c) {
        c->setFocus();
        QCoreApplication::processEvents();
    }
    static void digita(QWidget* c, const QString& testo) {
        for (QChar ch : testo)
            QTest::keyClicks(c, QString(ch));
    }
    static QString tasto(frmAcquisti* f, int n) { return f->CMD(n)->isEnabled() ? f->CMD(n)->text() : QStringLiteral("-"); }
    static QWidget* fuoco() { return QApplication::focusWidget(); }
    // The box's background: the input colour while one types in it, else the entries'.
    static bool inInput(const QWidget* c) {
        return c->palette().color(QPalette::Base) == util::vbColor(ctx().COLOREinput);
    }
};

// --- header page ---------------------------------------------------------------------------------

TEST_F(CampiAcquisti, SupplierCodeIsCheckedOnEnterAndOffersTheSupplierList) {
    frmAcquisti* f = apre();
    f->ANAGRAFICI->setEnabled(true); // as the header edit leaves it
    entra(f->txtCODcli);
    EXPECT_EQ(tasto(f, 2), "F&2 Lista fornitori");
    for (const char* codice : {"NOSUCH", ""}) {
        f->txtCODcli->setText(QLatin1String(codice));
        dlg->expectMsgBox(QStringLiteral("Attenzione: Codice fornitore inesistente."), dialogs::vbOK);
        QTest::keyClick(f->txtCODcli, Qt::Key_Return);
        EXPECT_EQ(f->st.FORNITOREscelto, "") << codice;
        EXPECT_EQ(fuoco(), f->txtCODcli);
        EXPECT_EQ(f->txtCODcli->text(), QLatin1String(codice));
    }
    f->txtCODcli->setText(QStringLiteral("f1"));
    QTest::keyClick(f->txtCODcli, Qt::Key_Return);
    EXPECT_EQ(f->st.FORNITOREscelto, "f1");
    // The other function keys do nothing here: F11 would start a new load.
    QTest::keyClick(f->txtCODcli, Qt::Key_F11);
}

TEST_F(CampiAcquisti, TheSupplierDocumentMirrorsIntoTheFooterAndMovesBetweenDateAndNumber) {
    frmAcquisti* f = apre();
    f->dnfat->setEnabled(true);
    entra(f->txtDfat);
    QTest::keyClicks(f->txtDfat, QStringLiteral("1"));
    EXPECT_TRUE(f->txtPdatafat->text().startsWith(QLatin1Char('1')));
    // The year typed with four digits, as the opening dialog takes it: the footer keeps two.
    QTest::keyClicks(f->txtDfat, QStringLiteral("9122026"));
    EXPECT_EQ(f->txtDfat->text(), "19/12/2026");
    EXPECT_EQ(f->txtPdatafat->text(), "19/12/26");
    QTest::keyClick(f->txtDfat, Qt::Key_Return);
    EXPECT_EQ(fuoco(), f->txtNfat);
    // Taken, the date shows two digits of its year, as the footer does.
    EXPECT_EQ(f->txtDfat->text(), "19/12/26");
    EXPECT_EQ(f->txtPdatafat->text(), "19/12/26");
    QTest::keyClicks(f->txtNfat, QStringLiteral("A/45"));
    EXPECT_EQ(f->txtPnumfat->text(), "A/45");
    QTest::keyClick(f->txtNfat, Qt::Key_Return);
    EXPECT_EQ(fuoco(), f->txtDfat);
    f->txtNddt->setText(QStringLiteral("77"));
    EXPECT_EQ(f->txtPnumddt->text(), "77");
    // F4 checks the document even with the key off on the bar: a complete one starts the
    // operation of the chosen supplier.
    f->CMD(4)->setEnabled(false);
    f->st.FORNITOREscelto = QStringLiteral("F1");
    QTest::keyClick(f->txtDddt, Qt::Key_F4);
    EXPECT_TRUE(f->st.OPERAZIONEaperta);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FAT || ' ' || DATAFAT FROM vlm_01t WHERE OPERAZIONE = ?"),
                          {f->TXTTESTricerca->text()})
                  .toString(),
              "A/45 2026-12-19");
}

// An operation opened shows the supplier's document dates, in the header and in the footer,
// with two digits of the year wherever they read back as the same year; a year outside
// 1930-2029 keeps its four digits, so that it is never read as another. No invoice date shows
// the impossible date the F4 check refuses.
TEST_F(CampiAcquisti, TheSupplierDocumentDatesShowTwoDigitsOfTheYearWhereTheyReadBackAlike) {
    const struct {
        int numero;
        QVariant fattura, bolla;
        const char *txtDfat, *txtDddt;
    } casi[] = {
        {5, QDate(2012, 3, 15), QDate(1930, 1, 10), "15/03/12", "10/01/30"},
        {6, QDate(1925, 3, 15), QDate(2030, 1, 10), "15/03/1925", "10/01/2030"},
        {7, QVariant(), QDate(2029, 12, 31), "00/00/00", "31/12/29"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.numero);
        testata(c.numero, QStringLiteral("AM"), QStringLiteral("CM"));
        db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = ?, DATAFAT = ?, BOLLA = 'B1', DATABOLLA = ? WHERE OPERAZIONE = ?"),
                     {c.fattura.isValid() ? QVariant(QStringLiteral("F1")) : QVariant(), c.fattura, c.bolla, c.numero});
        frmAcquisti* f = apre();
        f->TXTTESTricerca->setText(QString::number(c.numero));
        QTest::keyClick(f->TXTTESTricerca, Qt::Key_Return);
        ASSERT_TRUE(f->st.OPERAZIONEaperta);
        // A masked box without a date shows only its separators.
        const auto mostrata = [](const QLineEdit* e) { return QString(e->text()).remove(u'/').trimmed().isEmpty() ? QString() : e->text().trimmed(); };
        EXPECT_EQ(mostrata(f->txtDfat), QLatin1String(c.txtDfat));
        EXPECT_EQ(mostrata(f->txtDddt), QLatin1String(c.txtDddt));
        EXPECT_EQ(mostrata(f->txtPdatafat), c.fattura.isValid() ? QLatin1String(c.txtDfat) : QLatin1String(""));
        EXPECT_EQ(mostrata(f->txtPdataddt), QLatin1String(c.txtDddt));
        // What is shown reads back as the stored date.
        if (c.fattura.isValid())
            EXPECT_EQ(caselle::data(f->txtDfat), c.fattura.toDate());
        EXPECT_EQ(caselle::data(f->txtDddt), c.bolla.toDate());
        f->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CampiAcquisti, EnteringTheDeliveryNoteOfAStockLoadLeavesNoNumberButtonAndNoExpenses) {
    struct Caso {
        bool reso, ddt, pulsante, spese;
    };
    for (const Caso& c : {Caso{false, true, false, false}, Caso{true, true, true, true}, Caso{false, false, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.reso << c.ddt);
        frmAcquisti* f = apre(c.reso, c.ddt);
        f->dnfat->setEnabled(true);
        f->txtNddt->setEnabled(true);
        entra(f->txtNddt);
        EXPECT_TRUE(f->CMDASSDDT->isVisibleTo(f));
        EXPECT_EQ(f->CMDASSDDT->isEnabled(), c.pulsante);
        for (QLineEdit* s : {f->txtconai, f->txtspetra, f->txtspeimp, f->txtspeese})
            EXPECT_EQ(s->isReadOnly(), !c.spese) << s->objectName().toStdString();
        f->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CampiAcquisti, NavigationClosesTheOperationOnScreenAndLooksFromTheSearchNumber) {
    testata(3, QStringLiteral("AM"), QStringLiteral("CM"));
    testata(5, QStringLiteral("AM"), QStringLiteral("CM"));
    testata(9, QStringLiteral("AM"), QStringLiteral("CM"));
    testata(7, QStringLiteral("BF"), QStringLiteral("FN")); // a return: never found by a load window
    struct Caso {
        int pulsante;
        const char *ricerca, *dopo;
        bool apre;
    };
    const Caso casi[] = {
        {2, "9", "9", false},   // "Avanti" on the last one
        {1, "3", "3", false},   // "Indietro" on the first one
        {1, "abc", "abc", false}, // a text counts 0: nothing before it
        {2, "abc", "3", true},
        {2, "5A", "9", true},   // 5A counts as 5
        {1, "9", "5", true},
        {0, "7", "3", true},    // "Prima" and "Ultima" ignore the search field
        {3, "1", "9", true},
    };
    frmAcquisti* f = apre();
    QPushButton* pulsanti[] = {f->TECMDSPORTA_0, f->TECMDSPORTA_1, f->TECMDSPORTA_2, f->TECMDSPORTA_3};
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.pulsante << " " << c.ricerca);
        operazione(f, 5);
        f->TXTTESTricerca->setText(QLatin1String(c.ricerca));
        f->txtCODcli->setText(QStringLiteral("F1"));
        pulsanti[c.pulsante]->click();
        // The operation shown before is closed in every case; the one found is opened.
        EXPECT_EQ(f->st.OPERAZIONEaperta, c.apre);
        EXPECT_EQ(f->txtCODcli->text(), c.apre ? "F1" : "");
        EXPECT_EQ(f->TXTTESTricerca->text(), QLatin1String(c.dopo));
        EXPECT_EQ(fuoco(), f->TXTTESTricerca);
        for (QPushButton* b : pulsanti)
            EXPECT_TRUE(b->isEnabled());
    }
}

TEST_F(CampiAcquisti, TheSearchFieldOpensOnlyAnOperationOfTheWindowsKind) {
    testata(5, QStringLiteral("AM"), QStringLiteral("CM"));
    testata(7, QStringLiteral("BF"), QStringLiteral("FN"));
    frmAcquisti* f = apre();
    for (const char* testo : {"12a", "7", "99", ""}) {
        f->TXTTESTricerca->setText(QLatin1String(testo));
        QTest::keyClick(f->TXTTESTricerca, Qt::Key_Return);
        EXPECT_FALSE(f->st.OPERAZIONEaperta) << testo;
        EXPECT_EQ(fuoco(), f->TXTTESTricerca) << testo;
    }
    // The number of a load of this window reaches the opening.
    f->TXTTESTricerca->setText(QStringLiteral("5"));
    QTest::keyClick(f->TXTTESTricerca, Qt::Key_Return);
    EXPECT_TRUE(f->st.OPERAZIONEaperta);
}

// --- footer and other data ------------------------------------------------------------------------

// Any key but Enter, and a function key shown grey (F9 there: the footer's boxes pass F4 alone),
// leaves the footer unsaved.
TEST_F(CampiAcquisti, FooterKeysLeaveTheFooterUnsavedExceptEnter) {
    frmAcquisti* f = alPiede();
    struct Caso {
        QLineEdit* campo;
        Qt::Key tasto;
        bool nonSalvato;
    };
    const Caso casi[] = {
        {f->TXTCOLLI, Qt::Key_3, true},       {f->TXTDESCOLLI, Qt::Key_A, true}, {f->TXTCOLLI, Qt::Key_F9, false},
        {f->txtnumord, Qt::Key_Left, true},   {f->TXTPESO, Qt::Key_1, true},     {f->txtPfatsez, Qt::Key_2, true},
        {f->txtdataord, Qt::Key_1, true},     {f->txtspetra, Qt::Key_5, true},   {f->txtconai, Qt::Key_5, true},
        {f->TXTCOLLI, Qt::Key_Return, false}, {f->txtPsco, Qt::Key_Return, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo->objectName().toStdString());
        f->st.RIEPILOGOsalvato = true;
        f->tasto(4, false, QStringLiteral("F&4"));
        entra(c.campo);
        if (c.tasto == Qt::Key_F9)
            ASSERT_FALSE(f->CMD(9)->isEnabled());
        QTest::keyClick(c.campo, c.tasto);
        EXPECT_EQ(f->st.RIEPILOGOsalvato, !c.nonSalvato);
        EXPECT_EQ(tasto(f, 4), c.nonSalvato ? "F&4 Salva" : "-");
        // The day typed alone is no date: put back, so that leaving the box refuses nothing.
        if (c.campo == f->txtdataord)
            f->txtdataord->setText(QString());
    }
    // Enter follows the footer's order; in the weight it goes back to the transport expenses.
    struct Passo {
        QLineEdit* da;
        QWidget* a;
    };
    for (const Passo& p : {Passo{f->txtPsco, f->txtspetra}, Passo{f->txtspeese, f->txtconai},
                           Passo{f->TXTDESCOLLI, f->txtPdataddt}, Passo{f->txtPnumddt, f->txtPdatafat},
                           Passo{f->txtnumord, f->TXTPESO}, Passo{f->TXTPESO, f->txtspetra}}) {
        entra(p.da);
        QTest::keyClick(p.da, Qt::Key_Return);
        EXPECT_EQ(fuoco(), p.a) << p.da->objectName().toStdString();
    }
    // Enter adds no line to the free destination.
    f->txtoggetto->setPlainText(QStringLiteral("Via Roma 1"));
    QTest::keyClick(f->txtoggetto, Qt::Key_Return);
    EXPECT_EQ(f->txtoggetto->toPlainText(), "Via Roma 1");
    f->txtdafatturare->setChecked(false);
    f->st.RIEPILOGOsalvato = true;
    f->txtdafatturare->click();
    EXPECT_FALSE(f->st.RIEPILOGOsalvato);
}

TEST_F(CampiAcquisti, F4InAFooterFieldStoresTheNumberOfItsColumnOrSavesTheFooter) {
    frmAcquisti* f = alPiede();
    struct Caso {
        QLineEdit* campo;
        const char* azione;
        bool figura = false; // a figure typed, which the save takes into the header
    };
    // What F4 ran shows on F8's caption: the save (its figure then in the header) leaves it as the
    // summary bar has it, a stored invoice number names its preview, a stored delivery-note
    // number of a load leaves it. A load's foot never lights F8: it previews a return's note alone.
    const Caso casi[] = {
        {f->TXTCOLLI, "F&8", true},
        {f->txtPsco, "F&8", true},
        {f->txtspeese, "F&8", true},
        {f->txtdataord, "F&8 Anteprima fattura"},
        {f->TXTPESO, "F&8 Anteprima fattura"},
        {f->txtPnumfat, "F&8 Anteprima fattura"},
        {f->txtPnumddt, "F&8"},
        {f->txtPdataddt, "F&8"},
        {f->txtconai, "F&8", true},
    };
    // A VAT summary for the invoice number that brings the load into accounting, and the
    // company's VAT codes of its expenses.
    db().execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, TIPO) VALUES (5, 'AM')"));
    db().execute(QStringLiteral("UPDATE vlm_ditt SET IVASPTRASP = '22', IVAesente = 'ES'"));
    f->txtPnumfat->setText(QStringLiteral("NF1"));
    f->txtPdatafat->setText(QStringLiteral("01/03/24"));
    f->txtPnumddt->setText(QStringLiteral("ND1"));
    f->txtPdataddt->setText(QStringLiteral("01/03/24"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo->objectName().toStdString());
        f->tasto(8, true, QStringLiteral("F&8"));
        f->tasto(4, true, QStringLiteral("F&4 Salva"));
        entra(c.campo);
        if (c.figura)
            c.campo->setText(QStringLiteral("2"));
        QTest::keyClick(c.campo, Qt::Key_F4);
        EXPECT_EQ(f->CMD(8)->text(), QLatin1String(c.azione));
        EXPECT_FALSE(f->CMD(8)->isEnabled());
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SPESEESE || '/' || SCONTO FROM vlm_01t WHERE OPERAZIONE = 5")).toString(),
              "2.0/2.0");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FAT || '/' || BOLLA FROM vlm_01t WHERE OPERAZIONE = 5")).toString(),
              QStringLiteral("NF1/ND1"));
    // Other function keys in the footer run nothing (F9 would print).
    QTest::keyClick(f->TXTDESCOLLI, Qt::Key_F9);
}

TEST_F(CampiAcquisti, FiguresOfTheFooterTakeOnlyNumbersWithTheDecimalComma) {
    frmAcquisti* f = alPiede();
    for (QLineEdit* c : {f->txtconai, f->txtspeimp}) {
        SCOPED_TRACE(c->objectName().toStdString());
        c->setText(QStringLiteral("7"));
        entra(c);
        c->setCursorPosition(0);
        c->deselect();
        digita(c, QStringLiteral("12.5"));
        EXPECT_EQ(c->text(), "12,5");
        dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
        QTest::keyClick(c, Qt::Key_X);
        EXPECT_EQ(c->text(), "");
        EXPECT_EQ(fuoco(), c);
    }
    // Expenses of a delivery-note document are locked when entered.
    frmAcquisti* g = apre(true, true);
    entra(g->txtspetra);
    EXPECT_TRUE(g->txtspetra->isReadOnly());
}

// The footer's discount and expenses: Delete deletes one character, a key that is no figure
// empties the box after its message; either leaves the footer unsaved. A locked expense (a
// delivery-note document) keeps its figure.
TEST_F(CampiAcquisti, TheFootersFiguresDeleteOneCharacterAndEmptyOnARefusedKey) {
    frmAcquisti* f = alPiede();
    struct Caso {
        const char* campo;
        Qt::Key tasto;
        const char* dopo;
        bool ddt; // the delivery-note document, last
    };
    const Caso casi[] = {
        {"txtPsco", Qt::Key_Delete, "2,5", false}, {"txtspetra", Qt::Key_Delete, "2,5", false},
        {"txtPsco", Qt::Key_X, "", false},         {"txtspeese", Qt::Key_X, "", false},
        {"txtspetra", Qt::Key_X, "12,5", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + (c.ddt ? " (ddt)" : ""));
        if (c.ddt && !f->ARK_TVEN.contains(QLatin1String("01TB")))
            f = apre(true, true);
        auto* campo = f->findChild<QLineEdit*>(QLatin1String(c.campo));
        ASSERT_NE(campo, nullptr);
        f->st.RIEPILOGOsalvato = true;
        entra(campo);
        EXPECT_EQ(campo->isReadOnly(), c.ddt);
        campo->setText(QStringLiteral("12,5"));
        campo->setCursorPosition(0);
        if (c.tasto == Qt::Key_X)
            dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
        QTest::keyClick(campo, c.tasto);
        dlg->expectAllAnswered();
        EXPECT_EQ(campo->text(), QLatin1String(c.dopo));
        EXPECT_FALSE(f->st.RIEPILOGOsalvato);
    }
}

TEST_F(CampiAcquisti, TheFooterDiscountShowsItsEffectOnTheDifference) {
    testata(5, QStringLiteral("AM"), QStringLiteral("CM"));
    frmAcquisti* f = apre();
    operazione(f, 5);
    f->txtAdiff->setText(QStringLiteral("500,00"));
    f->txtPdiff->setText(QStringLiteral("500,00"));
    f->txtPsco->setText(QStringLiteral("10"));
    EXPECT_TRUE(f->st.RICALCOLOrichiesto);
    EXPECT_EQ(f->txtPdiff->text(), "450,00");
    f->txtPsco->setText(QStringLiteral("0"));
    EXPECT_EQ(f->txtPdiff->text(), "450,00");
    // Without an open header only the recomputation is asked for.
    f->RStesta.reset();
    f->st.RICALCOLOrichiesto = false;
    f->txtPsco->setText(QStringLiteral("20"));
    EXPECT_TRUE(f->st.RICALCOLOrichiesto);
    EXPECT_EQ(f->txtPdiff->text(), "450,00");
}

TEST_F(CampiAcquisti, AReturnsDeliveryNoteSectionProposesTheNextNumberOfEachSection) {
    db().execute(QStringLiteral("UPDATE vlm_ditt SET sezioboll = 2, numbolla1 = 20, numbolla2 = 30"));
    db().execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, MENUPROV, CLIFOR, SEZIONALEBOLLA) VALUES (4, 'BF', 'FN', 'F1', '1')"));
    frmAcquisti* f = apre(true, true);
    operazione(f, 4);
    pagina(f, 2);
    entra(f->txtPddtsez);
    EXPECT_EQ(f->txtPddtsez->text(), "1");
    EXPECT_EQ(f->txtPnumddt->text(), "21");
    EXPECT_EQ(fuoco(), f->txtPddtsez);
    entra(f->txtPnumddt);
    entra(f->txtPddtsez);
    EXPECT_EQ(f->txtPddtsez->text(), "2");
    EXPECT_EQ(f->txtPnumddt->text(), "31");
    // With a date and the stored section the delivery note keeps its number.
    entra(f->txtPnumddt);
    f->txtPddtsez->setText(QStringLiteral("1"));
    f->txtPnumddt->setText(QStringLiteral("12"));
    f->txtPdataddt->setText(QStringLiteral("10/03/26"));
    entra(f->txtPddtsez);
    EXPECT_EQ(f->txtPnumddt->text(), "12");
    // A stock load proposes nothing.
    frmAcquisti* g = apre(false, true);
    pagina(g, 2);
    entra(g->txtPddtsez);
    EXPECT_EQ(g->txtPddtsez->text(), "");
    EXPECT_EQ(g->txtPnumddt->text(), "");
}

TEST_F(CampiAcquisti, OtherDataCombosCountAsChangedOnlyWhenTheirCodeDiffersFromTheHeader) {
    testata(5, QStringLiteral("AM"), QStringLiteral("CM"), QStringLiteral("CODIVA = '22', CODCONS = NULL"));
    db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CO', 'INS', 'Installatore uno')"));
    frmAcquisti* f = apre();
    operazione(f, 5);
    pagina(f, 3);
    auto sceglie = [&](QComboBox* k, int indice) {
        f->st.ALTRIDATIsalvati = true;
        k->setCurrentIndex(indice);
        emit k->activated(indice);
        return f->st.ALTRIDATIsalvati;
    };
    auto indice = [](QComboBox* k, const char* codice) {
        return k->findText(QStringLiteral(" --(") + QLatin1String(codice) + QLatin1Char(')'), Qt::MatchEndsWith);
    };
    ASSERT_GE(indice(f->IVAforzata, "22"), 2);
    EXPECT_TRUE(sceglie(f->IVAforzata, indice(f->IVAforzata, "22")));
    EXPECT_FALSE(sceglie(f->IVAforzata, indice(f->IVAforzata, "10")));
    EXPECT_FALSE(sceglie(f->IVAforzata, 0)); // "none" against a stored code
    // A header field without a value never counts as changed.
    EXPECT_TRUE(sceglie(f->INSTallatore, indice(f->INSTallatore, "INS")));
    // "Aggiorna lista " reloads the list: no code chosen differs from the header's.
    db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CI', 'NEW', 'Nuova')"));
    EXPECT_FALSE(sceglie(f->IVAforzata, 1));
    EXPECT_GE(indice(f->IVAforzata, "NEW"), 2);
    EXPECT_EQ(f->IVAforzata->itemText(1), "Aggiorna lista ");
    // The carrier list has no reload item: its second item is a choice.
    ASSERT_EQ(f->TRAsporto->itemText(1).trimmed().left(12), "Destinatario");
    const int voci = f->TRAsporto->count();
    sceglie(f->TRAsporto, 1);
    EXPECT_EQ(f->TRAsporto->count(), voci);
    EXPECT_EQ(f->TRAsporto->currentIndex(), 1);
}

TEST_F(CampiAcquisti, OnlyATermPaidThroughABankTakesABank) {
    db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C4) VALUES ('PA', 'BB', 'Bonifico', 'b'), "
                                "('PA', 'RB', 'Ri.Ba 60', 'R'), ('PA', 'TR', 'Tratta', 'T'), ('PA', 'CO', 'Contanti', 'C'), "
                                "('PA', 'NK', 'Senza tipo', NULL)"));
    frmAcquisti* f = apre();
    pagina(f, 3);
    struct Caso {
        const char* codice;
        bool banca;
    } casi[] = {{"BB", true}, {"CO", false}, {"RB", true}, {"NK", false}, {"TR", true}};
    for (const Caso& c : casi) {
        const int i = f->PAGAmento->findText(QStringLiteral(" --(") + QLatin1String(c.codice) + QLatin1Char(')'),
                                             Qt::MatchEndsWith);
        ASSERT_GE(i, 0) << c.codice;
        f->PAGAmento->setCurrentIndex(i);
        EXPECT_EQ(f->Banca->isEnabled(), c.banca) << c.codice;
    }
}

// --- payment entry ------------------------------------------------------------------------------

TEST_F(CampiAcquisti, ThePaymentEntryTakesTheDifferenceAndOffersItsSave) {
    testata(5, QStringLiteral("AM"), QStringLiteral("CM"));
    frmAcquisti* f = apre();
    operazione(f, 5);
    pagina(f, 3);
    f->PREPARApagamento();
    struct Caso {
        const char *differenza, *importo;
    };
    for (const Caso& c : {Caso{"-150,00", "150"}, Caso{"80,50", "80,50"}, Caso{"", "80,50"}, Caso{"Differenza", "80,50"}}) {
        f->txtAdiff->setText(QLatin1String(c.differenza));
        QTest::mouseDClick(f->txtAdiff, Qt::LeftButton);
        EXPECT_EQ(f->TXTpIMP->text(), QLatin1String(c.importo)) << c.differenza;
    }
    f->TXTpIMP->setText(QStringLiteral("0"));
    EXPECT_EQ(tasto(f, 4), "F&4 Salva pagamento");
    f->TXTpIMP->clear();
    EXPECT_EQ(tasto(f, 4), "-");
    // F4 in the amount records the payment whatever the bar shows.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Non è stato digitato l'importo."), dialogs::vbOK);
    QTest::keyClick(f->TXTpIMP, Qt::Key_F4);
    // Enter: amount to the cheque number, cheque date back to the payment list.
    entra(f->TXTpIMP);
    QTest::keyClick(f->TXTpIMP, Qt::Key_Return);
    EXPECT_EQ(fuoco(), f->txtass);
    entra(f->txtdataass);
    QTest::keyClick(f->txtdataass, Qt::Key_Return);
    EXPECT_EQ(fuoco(), f->LISTApaga);
    // The payment list shows the document's term whatever is typed into it.
    f->PAGAmento->addItem(QStringLiteral("Rimessa diretta --(RD)"));
    f->PAGAmento->setCurrentIndex(f->PAGAmento->count() - 1);
    QTest::keyClicks(f->LISTApaga, QStringLiteral("xy"));
    EXPECT_EQ(f->LISTApaga->currentText(), "Rimessa diretta --(RD)");
    // Choosing a print model hides the list.
    f->moduloricevuta->addItem(QStringLiteral("RIC1"));
    emit f->moduloricevuta->activated(0);
    EXPECT_TRUE(f->moduloricevuta->isHidden());
    EXPECT_TRUE(f->lblmoduli->isHidden());
}

// --- entry row ----------------------------------------------------------------------------------

TEST_F(CampiAcquisti, NumericFieldsOfTheRowTypeCommasBlanksAndReplaceTheValueShown) {
    frmAcquisti* f = apre();
    rigaAttiva(f);
    // With a quantity and a price the row total runs on every change: a discount emptied by
    // Delete comes back as a selected "0"; a price emptied is no number and stays empty.
    f->txtqua->setText(QStringLiteral("1"));
    f->txtpre->setText(QStringLiteral("1"));
    struct Caso {
        QLineEdit* campo;
        const char *prima, *digitato, *dopo, *svuotato;
    };
    const Caso casi[] = {
        {f->TXTSCO1, "5", "12.5", "12,5", "0"}, {f->TXTSCO2, "5", "1.", "1 ", "0"},     {f->txtpre, "3", "1,2,3", "1,2,3", ""},
        {f->txtmag, "4", "1.", "1,", ""},      {f->txtlis2, "9,00", "7.5", "7,5", ""},    {f->TXTRIC3, "30", "2", "2", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo->objectName().toStdString());
        c.campo->setText(QLatin1String(c.prima));
        entra(c.campo);
        c.campo->deselect();
        c.campo->setCursorPosition(0);
        digita(c.campo, QLatin1String(c.digitato));
        EXPECT_EQ(c.campo->text(), QLatin1String(c.dopo));
        QTest::keyClick(c.campo, Qt::Key_Delete);
        EXPECT_EQ(c.campo->text(), QLatin1String(c.svuotato));
    }
    dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
    f->TXTSCO1->setText(QStringLiteral("5"));
    QTest::keyClick(f->TXTSCO1, Qt::Key_K);
    EXPECT_TRUE(f->TXTSCO1->text() == QLatin1String("0") && f->TXTSCO1->selectedText() == QLatin1String("0"))
        << f->TXTSCO1->text().toStdString();
    // A click empties the figures, not a mark-up.
    f->txtpre->setText(QStringLiteral("12"));
    f->TXTRIC1->setText(QStringLiteral("30"));
    QTest::mouseClick(f->txtpre, Qt::LeftButton);
    EXPECT_EQ(f->txtpre->text(), "");
    QTest::mouseClick(f->TXTRIC1, Qt::LeftButton);
    EXPECT_EQ(f->TXTRIC1->text(), "30");
}

TEST_F(CampiAcquisti, TheRowTotalAndNetUnitPriceFollowTheFiguresAsTyped) {
    frmAcquisti* f = apre();
    rigaAttiva(f);
    ctx().FORMATOprezzo = QStringLiteral("0.00");
    f->TXTPREUNITARIO->setText(QString());
    f->txtqua->setText(QStringLiteral("3"));
    f->txtpre->setText(QStringLiteral("100"));
    f->TXTSCO1->setText(QStringLiteral("10"));
    f->TXTSCO2->setText(QStringLiteral("5"));
    // Each discount works on the price the earlier ones left: 100 - 10 % - 5 % = 85,5.
    EXPECT_EQ(f->txttotrig->text(), "256,5");
    EXPECT_EQ(f->TXTPREUNITARIO->text(), "85,50");
    EXPECT_EQ(f->TXTSCO3->text(), "0"); // empty discounts completed
    // A price just begun computes nothing; a total of 0 keeps the last unit price.
    f->txtpre->setText(QStringLiteral(","));
    f->CALCOLAtotaleriga();
    EXPECT_EQ(f->txttotrig->text(), "256,5");
    f->txtpre->setText(QStringLiteral("0"));
    EXPECT_EQ(f->txttotrig->text(), "0");
    EXPECT_EQ(f->TXTPREUNITARIO->text(), "85,50");
    // 3 x (24,90 - 25 %) is 56,025: the row shows it to the cent, as the document adds it.
    f->TXTSCO2->setText(QStringLiteral("0"));
    f->TXTSCO1->setText(QStringLiteral("25"));
    f->txtpre->setText(QStringLiteral("24,9"));
    EXPECT_EQ(f->txttotrig->text(), "56,02");
}

TEST_F(CampiAcquisti, TheCursorMovesThroughTheRowInItsOrder) {
    frmAcquisti* f = apre();
    rigaAttiva(f);
    f->txtqua->setText(QStringLiteral("1"));
    f->txtpre->setText(QStringLiteral("1"));
    struct Passo {
        QLineEdit *da;
        QWidget* a;
    };
    const Passo passi[] = {
        {f->txtqua, f->txtpre},   {f->txtpre, f->TXTSCO1},  {f->TXTSCO1, f->TXTSCO2}, {f->TXTSCO3, f->TXTSCO4},
        {f->TXTSCO4, f->TXTDATArichi}, {f->txtdatsca, f->txtmag}, {f->txtmag, f->TXTRIC1}, {f->TXTRIC5, f->txtlis1},
        {f->txtlis4, f->txtlis5}, {f->txtlis5, f->Txtcodcas}, {f->Txtcodcas, f->txtcodint}, {f->txtcodint, f->txtbar},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.da->objectName().toStdString());
        entra(p.da);
        QTest::keyClick(p.da, Qt::Key_Return);
        EXPECT_EQ(fuoco(), p.a);
    }
    // Parcels the person types fill the quantity of an article in pieces, whatever it held (also a
    // quantity typed before them); parcels the window put in and Enter passes leave it, and so
    // does a unit that is not counted in pieces.
    struct Caso {
        const char* um;
        bool quantitaDigitata;
        bool colliDigitati;
        const char* quantita;
    } casi[] = {{"PZ", false, true, "3"}, {"pz", true, true, "3"}, {"NR", true, false, "5"},
                {"PZ", false, false, "1"}, {"KG", false, true, "1"}, {"KG", true, true, "5"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.um) + (c.quantitaDigitata ? " quantita' battuta" : "") +
                     (c.colliDigitati ? " colli battuti" : " colli della finestra"));
        f->Txtum->setText(QLatin1String(c.um));
        f->TXTQUACOLLI->clear(); // the next row's, as the window empties it
        f->txtqua->setText(QStringLiteral("1"));
        if (c.quantitaDigitata) {
            entra(f->txtqua);
            digita(f->txtqua, QStringLiteral("5"));
        }
        if (!c.colliDigitati)
            f->TXTQUACOLLI->setText(QStringLiteral("3"));
        entra(f->TXTQUACOLLI);
        if (c.colliDigitati)
            digita(f->TXTQUACOLLI, QStringLiteral("3"));
        QTest::keyClick(f->TXTQUACOLLI, Qt::Key_Return);
        EXPECT_EQ(fuoco(), f->txtqua);
        EXPECT_EQ(f->txtqua->text(), QLatin1String(c.quantita));
    }
}

TEST_F(CampiAcquisti, QuantityAndParcelsRefuseWhatIsNotAFigure) {
    frmAcquisti* f = apre();
    rigaAttiva(f);
    f->txtpre->setText(QStringLiteral("2"));
    // Entering an empty quantity writes 1, leaving it empty 0.
    f->txtqua->clear();
    entra(f->txtqua);
    EXPECT_EQ(f->txtqua->text(), "1");
    f->txtqua->clear();
    entra(f->txtpre);
    EXPECT_EQ(f->txtqua->text(), "0");
    // "2,5" stays in the quantity; its second decimal moves the cursor to the price, and the key
    // typed after it is the price's, over the price shown. Four decimals: at the fourth.
    struct Caso {
        const char* formato;
        const char* tasti;
        const char* quantita;
        const char* prezzo; // nullptr: the cursor stays in the quantity
    } casi[] = {{"0.00", "2,5", "2,5", nullptr},
                {"0.00", "2,505", "2,50", "5"},
                {"0.0000", "3,250", "3,250", nullptr},
                {"0.0000", "3,25007", "3,2500", "7"},
                {"0", "25", "25", nullptr}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tasti);
        ctx().FORMATOquantita = QString::fromLatin1(k.formato);
        f->txtpre->setText(QStringLiteral("2"));
        entra(f->TXTSCO1);
        entra(f->txtqua);
        for (QChar ch : QString::fromLatin1(k.tasti))
            QTest::keyClick(fuoco(), ch.toLatin1());
        EXPECT_EQ(f->txtqua->text(), QString::fromLatin1(k.quantita));
        EXPECT_EQ(fuoco(), k.prezzo ? static_cast<QWidget*>(f->txtpre) : f->txtqua);
        EXPECT_EQ(f->txtpre->text(), QString::fromLatin1(k.prezzo ? k.prezzo : "2"));
    }
    ctx().FORMATOquantita = QStringLiteral("0.00");
    // A pasted quantity is read whole by its rule: "0,005" is refused where it was pasted.
    entra(f->TXTSCO1);
    entra(f->txtqua);
    QGuiApplication::clipboard()->setText(QStringLiteral("0,005"));
    QTest::keyClick(f->txtqua, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(fuoco(), f->txtqua);
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("0,005"));
    dlg->expectMsgBox(QStringLiteral("\"0,005\""), dialogs::vbOK);
    entra(f->txtpre);
    dlg->expectAllAnswered();
    EXPECT_EQ(fuoco(), f->txtqua);
    // A scanned EAN-8 is no figure, in the quantity nor in the price: refused, the figure stays.
    f->txtqua->setText(QStringLiteral("1"));
    f->txtpre->setText(QStringLiteral("12"));
    for (QLineEdit* c : {f->txtqua, f->txtpre}) {
        entra(c);
        const QString prima = c->text();
        dlg->expectMsgBox(QStringLiteral("codice a barre"), dialogs::vbOK);
        digita(c, QStringLiteral("80012345"));
        QTest::keyClick(c, Qt::Key_Return);
        dlg->expectAllAnswered();
        EXPECT_EQ(c->text(), prima) << c->objectName().toStdString();
        EXPECT_EQ(fuoco(), c);
    }
    // Nor in a discount, one code after another typed over the figure selected: the figure stays.
    // A key shown grey there does nothing, the code's end included; the next key that acts ends it.
    f->TXTSCO1->setText(QStringLiteral("2"));
    ASSERT_FALSE(f->CMD(9)->isEnabled());
    for (const char* codice : {"12345678", "8001234567890"}) {
        entra(f->TXTSCO1);
        f->TXTSCO1->selectAll();
        digita(f->TXTSCO1, QLatin1String(codice));
        EXPECT_EQ(f->TXTSCO1->text(), QStringLiteral("2")) << codice;
        dlg->clearCalls();
        QTest::keyClick(f->TXTSCO1, Qt::Key_F9);
        EXPECT_TRUE(dlg->messages().isEmpty()) << codice;
        dlg->expectMsgBox(QStringLiteral("codice a barre"), dialogs::vbOK);
        QTest::keyClick(f->TXTSCO1, Qt::Key_Return);
        dlg->expectAllAnswered();
        EXPECT_EQ(f->TXTSCO1->text(), QStringLiteral("2")) << codice;
    }
    // Not a number: said, and the cursor goes back.
    entra(f->txtqua);
    f->txtqua->setText(QStringLiteral("1,2,3"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
    entra(f->txtpre);
    QCoreApplication::processEvents();
    EXPECT_EQ(fuoco(), f->txtqua);
    f->txtqua->setText(QStringLiteral("1"));
    for (const char* colli : {"-2", "1,2,3"}) {
        f->TXTQUACOLLI->setText(QLatin1String(colli));
        entra(f->TXTQUACOLLI);
        dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
        entra(f->txtpre);
        EXPECT_EQ(fuoco(), f->TXTQUACOLLI) << colli;
    }
    // Empty parcels left leave a quantity of 0 (whose row total then completes the parcels).
    f->txtqua->setText(QStringLiteral("4"));
    entra(f->TXTQUACOLLI);
    f->TXTQUACOLLI->clear();
    entra(f->txtpre);
    EXPECT_EQ(f->txtqua->text(), "0");
    EXPECT_EQ(f->TXTQUACOLLI->text(), "1");
    // With no article code a key in the quantity only goes back to the code.
    f->txtcodart->clear();
    f->txtqua->setText(QStringLiteral("4"));
    entra(f->txtqua);
    QTest::keyClick(f->txtqua, Qt::Key_7);
    EXPECT_EQ(fuoco(), f->txtcodart);
    EXPECT_EQ(f->txtqua->text(), "4");
}

// Entering and leaving run only when the cursor moves from field to field: another window or
// an opening list taking it for a while neither leaves nor enters one.
TEST_F(CampiAcquisti, AnotherWindowOrAListTakingTheCursorLeavesNoField) {
    frmAcquisti* f = apre();
    rigaAttiva(f);
    f->txtpre->setText(QStringLiteral("2"));
    auto fuori = [](QWidget* c, Qt::FocusReason r) {
        QFocusEvent out(QEvent::FocusOut, r);
        QCoreApplication::sendEvent(c, &out);
        QFocusEvent in(QEvent::FocusIn, r);
        QCoreApplication::sendEvent(c, &in);
    };
    for (Qt::FocusReason r : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        entra(f->txtqua);
        f->txtqua->clear(); // left for real it would read 0, entered 1
        fuori(f->txtqua, r);
        EXPECT_EQ(f->txtqua->text(), "") << r;
        entra(f->CMBdeposito);
        f->CMBdeposito->setEditText(QString()); // left for real it gets the main store back
        fuori(f->CMBdeposito, r);
        EXPECT_EQ(f->CMBdeposito->currentText(), "") << r;
    }
    entra(f->txtqua);
    EXPECT_EQ(f->CMBdeposito->currentText().left(19), "Deposito principale");
    f->txtqua->clear();
    entra(f->txtpre);
    EXPECT_EQ(f->txtqua->text(), "0");
}

// A field that sends the cursor on as it is entered, or takes it back as it is left, shows the
// input colour only where the cursor is.
TEST_F(CampiAcquisti, TheInputColourStaysWithTheCursorWhenAFieldSendsItElsewhere) {
    frmAcquisti* f = apre();
    rigaAttiva(f, QStringLiteral("A"));
    f->txtgen1->show();
    f->txtgen2->show();
    f->txtgen1->clear();
    entra(f->txtqua);
    entra(f->txtgen2); // waits for the first code
    EXPECT_EQ(fuoco(), f->txtgen1);
    EXPECT_TRUE(inInput(f->txtgen1));
    EXPECT_FALSE(inInput(f->txtgen2));
    EXPECT_FALSE(inInput(f->txtqua));
    f->txtpre->setText(QStringLiteral("2"));
    f->TXTQUACOLLI->setText(QStringLiteral("-2"));
    entra(f->TXTQUACOLLI);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
    entra(f->txtpre);
    dlg->expectAllAnswered();
    EXPECT_EQ(fuoco(), f->TXTQUACOLLI);
    EXPECT_TRUE(inInput(f->TXTQUACOLLI));
    EXPECT_FALSE(inInput(f->txtpre));
}

TEST_F(CampiAcquisti, LeavingThePriceAgainDoesNotTakeTheVatOutAgain) {
    frmAcquisti* f = apre();
    rigaAttiva(f);
    f->Txtiva->setText(QStringLiteral("22"));
    f->txtpre->setText(QStringLiteral("122"));
    f->chkscorpora->click();
    EXPECT_EQ(f->txtpre->text(), "100,00");
    for (int i = 0; i < 2; ++i) {
        entra(f->txtpre);
        entra(f->TXTSCO1);
    }
    EXPECT_EQ(f->txtpre->text(), "100,00");
}

TEST_F(CampiAcquisti, VariantCodesStepCompleteAndComeFirst) {
    frmAcquisti* f = apre();
    rigaAttiva(f, QStringLiteral("A"));
    f->txtgen1->show();
    f->txtgen2->show();
    entra(f->txtgen1);
    EXPECT_EQ(tasto(f, 10), "F1&0 Taglie/Colori");
    f->txtgen1->setText(QStringLiteral("0001"));
    f->txtgen1->setCursorPosition(4);
    QTest::keyClicks(f->txtgen1, QStringLiteral("+"));
    EXPECT_EQ(f->txtgen1->text(), "00002");
    EXPECT_EQ(fuoco(), f->txtgen2); // five characters: the variant is complete
    // A short first code is kept five characters long.
    entra(f->txtgen1);
    f->st.RIGAattiva = false; // no moving on while checking the fill
    f->txtgen1->setText(QStringLiteral("ABC"));
    entra(f->txtqua);
    EXPECT_EQ(f->txtgen1->text(), "ABC  ");
    // The second code waits for the first.
    f->txtgen1->clear();
    entra(f->txtgen2);
    EXPECT_EQ(fuoco(), f->txtgen1);
    // A lot: its dates wait for the lot code.
    rigaAttiva(f, QStringLiteral("L"));
    f->txtgen1->clear();
    entra(f->txtdatapro);
    EXPECT_EQ(fuoco(), f->txtgen1);
    entra(f->TXTdesvar);
    EXPECT_EQ(fuoco(), f->txtgen1);
    f->txtgen1->setMaxLength(10); // as the article load sets it for lots
    f->txtgen1->setText(QStringLiteral("LOTTO2026"));
    entra(f->txtgen1);
    entra(f->txtqua);
    EXPECT_EQ(f->txtgen1->text(), "LOTTO2026");
}

// The boxes whose Enter is their own, not the common step to the next field in the tab order.
TEST_F(CampiAcquisti, EnterInTheRowsOwnBoxesGoesWhereTheRowIsTypedNext) {
    frmAcquisti* f = apre();
    rigaAttiva(f, QStringLiteral("L"));
    f->txtgen1->show();
    f->txtgen2->show();
    f->txtgen1->setText(QStringLiteral("LOTTO1"));
    for (QWidget* w : {static_cast<QWidget*>(f->txtdatapro), static_cast<QWidget*>(f->txtdatasca),
                       static_cast<QWidget*>(f->TXTdesvar)})
        w->setEnabled(true);
    struct Passo {
        QWidget* da;
        QWidget* a;
    };
    // The lot's fields in their order, then the house code; the store and the second variant
    // code to the quantity (to the parcels where they are typed first).
    const Passo passi[] = {{f->txtdatapro, f->txtdatasca}, {f->txtdatasca, f->TXTdesvar}, {f->TXTdesvar, f->Txtcodcas},
                           {f->CMBdeposito, f->txtqua},    {f->txtgen2, f->txtqua}};
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.da->objectName().toStdString());
        entra(p.da);
        ASSERT_EQ(fuoco(), p.da);
        QTest::keyClick(p.da, Qt::Key_Return);
        EXPECT_EQ(fuoco(), p.a);
    }
    ctx().TESTcolli = QStringLiteral("S");
    entra(f->CMBdeposito);
    QTest::keyClick(f->CMBdeposito, Qt::Key_Return);
    EXPECT_EQ(fuoco(), f->TXTQUACOLLI);
    ctx().TESTcolli.clear();
    // A check box of the row steps on as a box does.
    entra(f->chkscorpora);
    QTest::keyClick(f->chkscorpora, Qt::Key_Return);
    EXPECT_NE(fuoco(), f->chkscorpora);
    EXPECT_FALSE(f->chkscorpora->isChecked());
}

TEST_F(CampiAcquisti, ChangingAnArticleCodeOrDescriptionArmsF10ForThatField) {
    frmAcquisti* f = apre();
    rigaAttiva(f);
    f->txtbar->setText(QStringLiteral("8001234567890"));
    f->txtBCori->setText(f->txtbar->text());
    struct Caso {
        QLineEdit* campo;
        const char *parola, *didascalia;
    };
    const Caso casi[] = {
        {f->Txtdes, "DESCRIZ", "F1&0 Aggiorna descrizione"},
        {f->Txtcodcas, "CODCASA", "F1&0 Aggiorna codicecasa"},
        {f->txtcodint, "ALTROCOD", "F1&0 Aggiorna altro codice"},
        {f->txtbar, "BARCODE", "F1&0 Aggiorna barcode"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.parola);
        entra(c.campo);
        EXPECT_EQ(f->st.CAMPOdaaggiornare, "");
        QTest::keyClicks(c.campo, QStringLiteral("9"));
        EXPECT_EQ(f->st.CAMPOdaaggiornare, QLatin1String(c.parola));
        EXPECT_EQ(tasto(f, 10), QLatin1String(c.didascalia));
    }
    // The barcode changed and not written: entering the description keeps F10 on it.
    entra(f->Txtdes);
    EXPECT_EQ(f->st.CAMPOdaaggiornare, "BARCODE");
    EXPECT_TRUE(f->st.BARCODEvariato);
    // Without an article in the row only the other code arms F10.
    f->st.RIGAattiva = false;
    f->st.CAMPOdaaggiornare.clear();
    f->Txtdes->setText(QStringLiteral("Altro"));
    EXPECT_EQ(f->st.CAMPOdaaggiornare, "");
    f->txtcodint->setText(QStringLiteral("X1"));
    EXPECT_EQ(f->st.CAMPOdaaggiornare, "ALTROCOD");
    // No secondary field before an article code.
    f->txtcodart->clear();
    entra(f->txtbar);
    EXPECT_EQ(fuoco(), f->txtcodart);
    EXPECT_EQ(f->st.FASEcorrente, "INPUTLIBERO");
}

TEST_F(CampiAcquisti, TheArticleSearchPutsTheCodeFoundAndKeepsTheBarcodeRead) {
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, BC) VALUES ('ART9', 'Libro', '8001234567890')"));
    frmAcquisti* f = apre();
    rigaAttiva(f);
    f->txtcodart->setText(QStringLiteral("8001234567890"));
    f->st.BARCODEspecifico = QStringLiteral("vecchio");
    dlg->expectMsgBox(QStringLiteral("Impossibile continuare: Codice iva non definito in anagrafica articoli."),
                      dialogs::vbOK);
    QTest::keyClick(f->txtcodart, Qt::Key_Return);
    EXPECT_EQ(f->txtcodart->text(), "ART9");
    EXPECT_EQ(f->st.BARCODEletto, "8001234567890");
    EXPECT_EQ(f->st.BARCODEspecifico, "");
}

TEST_F(CampiAcquisti, SalePricesShowTheArticlePanelWhileTyped) {
    frmAcquisti* f = apre();
    rigaAttiva(f);
    entra(f->txtlis3);
    EXPECT_TRUE(f->DATIarticolo->isVisibleTo(f));
    entra(f->TXTRIC2);
    EXPECT_FALSE(f->DATIarticolo->isVisibleTo(f));
    f->st.CAMPOdaaggiornare = QStringLiteral("DESCRIZ");
    entra(f->txtmag);
    EXPECT_EQ(f->st.CAMPOdaaggiornare, "");
    // The caret at the start, nothing selected: the first key replaces the value.
    f->txtlis1->setText(QStringLiteral("12,00"));
    entra(f->txtlis1);
    EXPECT_EQ(f->txtlis1->selectedText(), "");
    EXPECT_EQ(f->txtlis1->cursorPosition(), 0);
    QTest::keyClicks(f->txtlis1, QStringLiteral("9"));
    EXPECT_EQ(f->txtlis1->text(), "9");
}

} // namespace
