// The counter-sale window driven as a cashier drives it: keys and typed text, offscreen.
#include "fixture_finestra_banco.h"

#include "app/core_commands.h"
#include "app/openers.h"
#include "counter/frmVenbanco.h"
#include "counter/scontrino_dati.h"
#include "fidelity/fidelity.h"
#include "platform/casella_numerica.h"
#include "platform/dialogs.h"
#include "platform/printer_run.h"
#include "posting/blocchi.h"
#include "posting/scontrino_cartaceo.h"
#include "support/colonne_documento.h"
#include "support/verifica_prova.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace velmo;
using namespace velmo::counter;
using namespace velmo::posting;
using namespace velmo::counter::test;
using vb::Currency;

namespace {

class FinestraBancoTest : public FinestraBanco {
protected:
    Currency pagato; // collected so far in a test that keeps count
    void nuovaVendita() {
        w->TXTTESTricerca->setFocus();
        premi(Qt::Key_F11);
        ASSERT_TRUE(w->st.OPERAZIONEaperta);
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
    }
    // A sale of one LIB1 at 10,00 collected in full with 10 typed and Enter: back on the rows page.
    void venditaIncassata() {
        nuovaVendita();
        scansiona(QStringLiteral("9788800000011")); // 10,00
        premi(Qt::Key_F11);
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
        scrive(QStringLiteral("10"));
        premi(Qt::Key_Return);
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
    }
    // Sale 42 left and opened again from the search box.
    void riapre42() {
        premi(Qt::Key_Escape);
        ASSERT_FALSE(w->st.OPERAZIONEaperta);
        w->TXTTESTricerca->setText(QStringLiteral("42"));
        w->TXTTESTricerca->setFocus();
        premi(Qt::Key_Return);
        ASSERT_TRUE(w->st.OPERAZIONEaperta);
    }
    // The line of the rows list showing `codice` clicked and taken back with F3, confirmed.
    void stornaLinea(const QString& codice) {
        int linea = 0;
        for (int r = 0; r < w->COrpo->rowCount(); ++r)
            if (w->COrpo->item(r, 0) && w->COrpo->item(r, 0)->text() == codice)
                linea = r + 1;
        ASSERT_NE(linea, 0) << codice.toStdString();
        w->COrpo->setFocus();
        w->COrpo_ItemClick(linea);
        ASSERT_EQ(w->st.STATOfinestra, QStringLiteral("CORPOSELEZIONATO"));
        dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "), dialogs::vbYes);
        premi(Qt::Key_F3);
        dlg->expectAllAnswered();
    }
    // A sale of CAN1 at 2,50, three pieces, left as the last article sold, F4 not quick.
    void ultimoVendutoCan1() {
        ctx().VENDITAveloceBC = QStringLiteral("N");
        nuovaVendita();
        scansiona(QStringLiteral("CAN1"));
        scrive(QStringLiteral("3"));
        premi(Qt::Key_F9);
    }
    // Typed as a person types: each key where the focus is when it comes.
    void batte(const QString& t) {
        for (QChar c : t) {
            QWidget* f = focus();
            ASSERT_NE(f, nullptr);
            QTest::keyClicks(f, QString(c));
        }
    }
    Currency euroDb(const QString& sql, const QVariantList& p = {}) { return Currency::fromVariant(valore(sql, p)); }
    QString tasto(int k) const { return w->CMD(k)->text(); }
    // The cashier clicks a tab.
    void clicScheda(int indice) {
        QTabBar* barra = w->ANAgrafica->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
    }
    QStringList righeContabili(qint64 oper) {
        QStringList out;
        db::Recordset rs = arc->openRecordset(
            QStringLiteral("SELECT TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? "
                           "ORDER BY OPERAZIONE, NUMRIGA"),
            {oper});
        for (; !rs.eof(); rs.MoveNext())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(rs[QStringLiteral("TCLIFOR")].str(), rs[QStringLiteral("CONTO")].str(),
                            rs[QStringLiteral("SEZIONE")].str(),
                            vb::Format(rs[QStringLiteral("IMPORTODOC")].cur(), QStringLiteral("0.00")));
        return out;
    }
    // Another workstation (LUIGI) takes sale 42 over, held here by MARIO, and sells a 20,00 row in it.
    void altraPostazioneAggiungeUnaRiga(std::unique_ptr<frmVenbanco>& w2) {
        ctx().UTENTEcorrente = QStringLiteral("LUIGI");
        w2 = std::make_unique<frmVenbanco>();
        w2->show();
        QApplication::setActiveWindow(w2.get());
        w2->Load();
        w2->Activate();
        dlg->expectMsgBox(QStringLiteral("Attenzione record impegnato dal terminale MARIO, CONTINUARE COMUNQUE ? "),
                          dialogs::vbYes);
        w2->TXTTESTricerca->setText(QStringLiteral("42"));
        w2->TXTTESTricerca_Invio();
        dlg->expectAllAnswered();
        ASSERT_TRUE(w2->st.OPERAZIONEaperta);
        w2->scheda(1);
        w2->txtcodart->setFocus();
        QTest::keyClicks(w2->txtcodart, QStringLiteral("9788800000028")); // 20,00
        QTest::keyClick(w2->txtcodart, Qt::Key_Return);
        w2->REGISTRAcontabilita();
    }
};

// --- set-up -----------------------------------------------------------------------------------

TEST_F(FinestraBancoTest, LoadingFillsListsAndLeavesTheSearchState) {
    EXPECT_EQ(w->LIStino->count(), 5);
    EXPECT_EQ(w->LIStino->itemText(2), QStringLiteral("Listino 3"));
    EXPECT_EQ(w->LIStino->currentText(), QStringLiteral("Listino 1"));
    ASSERT_EQ(w->CMBdeposito->count(), 3);
    EXPECT_EQ(w->CMBdeposito->itemText(0), QStringLiteral("Aggiorna lista "));
    EXPECT_EQ(w->CMBdeposito->itemText(1), QStringLiteral("Deposito principale --(DP)"));
    EXPECT_EQ(w->CMBdeposito->currentText(), QStringLiteral("Depostito principale --(DP)"));
    EXPECT_EQ(w->st.CITTAditta, QStringLiteral("FIRENZE"));
    EXPECT_EQ(w->st.SCONTOusatovendita, Currency::fromInt(20));
    EXPECT_EQ(w->st.CODICEcassa, QStringLiteral("1")); // Null in sys_ute
    EXPECT_FALSE(w->chkemetti->isEnabled());          // no register configured
    EXPECT_FALSE(w->st.OPERAZIONEaperta);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 0);
    EXPECT_EQ(focus(), w->TXTTESTricerca);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vendite al banco"));
    for (int k = 1; k <= 10; ++k)
        EXPECT_FALSE(w->CMD(k)->isEnabled()) << k;
    EXPECT_EQ(tasto(11), QStringLiteral("&F11 Nuova vendita"));
    EXPECT_TRUE(w->CMD(11)->isEnabled());
    // Showing writes nothing.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01t")).toInt(), 0);
    // No tab can be used without an operation.
    clicScheda(2);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 0);
    EXPECT_EQ(focus(), w->TXTTESTricerca);
}

TEST_F(FinestraBancoTest, TheMenuCommandOpensNumberedWindowsUpToFour) {
    w.reset();
    app::registerCoreCommands(util::commands());
    ASSERT_TRUE(app::documentoDisponibile(QStringLiteral("frmVenbanco")));
    for (int i = 1; i <= 4; ++i)
        app::APREvenditebanco();
    EXPECT_EQ(util::FORMvenditeaperte(), 4);
    frmVenbanco* primo = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmVenbanco*>(t); f && f->isLoaded())
            primo = primo ? primo : f;
    ASSERT_NE(primo, nullptr);
    EXPECT_EQ(primo->PRO_GRAMMAMMA, QStringLiteral("VENDITE_V"));
    EXPECT_EQ(primo->TI_PO, QStringLiteral("VF"));
    EXPECT_EQ(primo->ARK_TVEN, QStringLiteral("VLM_01T "));
    EXPECT_TRUE(primo->INT_FORM.startsWith(QStringLiteral("Vendite al banco (")));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Raggiunto il limite massimo form vendite."), dialogs::vbOK);
    app::APREvenditebanco();
    EXPECT_EQ(util::FORMvenditeaperte(), 4);
    // Esc on the header tab without an operation closes a window; the count follows.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmVenbanco*>(t); f && f->isLoaded())
            f->ESEGUEtastoESC();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(util::FORMvenditeaperte(), 0);
}

// --- a whole sale through the keys -------------------------------------------------------------

// Once the next year's archive is made and in the company list, the closed year takes no new
// counter sale: F11 says so, and no number is used.
TEST_F(FinestraBancoTest, AClosedYearTakesNoNewSale) {
    files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\001_2025"));
    ASSERT_TRUE(QFile::copy(drives.host(kArchivio), drives.host(QStringLiteral("C:\\VELMO\\DATI\\001_2025\\VelmomaxARC.mdb"))));
    sys->execute(QStringLiteral("INSERT INTO sys_azi (CODICE, ANNO, RAGSOC) VALUES ('001', 2025, 'Libreria')"));
    w->TXTTESTricerca->setFocus();
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'anno 2024 è chiuso, l'archivio dell'anno 2025 è già stato generato"),
                      dialogs::vbOK);
    premi(Qt::Key_F11);
    EXPECT_FALSE(w->st.OPERAZIONEaperta);
    EXPECT_EQ(valore(QStringLiteral("SELECT operazione FROM vlm_ditt")).toInt(), 41);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 42")).toInt(), 0);
}

TEST_F(FinestraBancoTest, ASaleFromTheFirstScanToTheCollection) {
    nuovaVendita();
    const qint64 oper = 42; // the company counter held 41
    EXPECT_EQ(w->TXTNUMOPE->text(), QStringLiteral("42"));
    EXPECT_EQ(valore(QStringLiteral("SELECT MENUPROV FROM vlm_01t WHERE OPERAZIONE = 42")).toString(),
              QStringLiteral("VB"));
    EXPECT_EQ(w->txtCODcli->text(), QStringLiteral("CL-GE"));
    EXPECT_EQ(focus(), w->txtcodart);
    EXPECT_EQ(tasto(4), QStringLiteral("F&4 Ultimo articolo venduto"));
    EXPECT_EQ(righeContabili(oper).size(), 3);

    // The lock as another workstation sees it.
    {
        db::DatabasePtr altro = db::Database::open(drives.host(kArchivio));
        EXPECT_EQ(altro->scalar(QStringLiteral("SELECT STATUS_UTENTE FROM vlm_01t WHERE OPERAZIONE = 42")).toString(),
                  QStringLiteral("MARIO"));
        const posting::EsitoBlocco b =
            posting::PROVAblocco(*altro, {QStringLiteral("vlm_01t"), 42, QStringLiteral("VF")}, QStringLiteral("LUIGI"));
        EXPECT_FALSE(b.preso);
        EXPECT_EQ(b.titolare, QStringLiteral("MARIO"));
        altro->close();
    }

    // Two scans sold at once (fast barcode sale), the second with a quantity in front.
    scansiona(QStringLiteral("9788800000011"));
    EXPECT_EQ(w->COrpo->rowCount(), 1);
    EXPECT_EQ(focus(), w->txtcodart);
    scansiona(QStringLiteral("2*9788800000028"));
    EXPECT_EQ(w->COrpo->rowCount(), 2);
    // A typed code stops at the quantity; the quantity is changed before confirming.
    scansiona(QStringLiteral("CAN1"));
    ASSERT_EQ(focus(), w->txtqua);
    EXPECT_EQ(w->txtpre->text(), QStringLiteral("2,50"));
    scrive(QStringLiteral("3"));
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("3"));
    EXPECT_EQ(w->txttotrig->text(), QStringLiteral("7,5"));
    premi(Qt::Key_F9);
    EXPECT_EQ(w->COrpo->rowCount(), 3);
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("57,50"));
    EXPECT_EQ(w->txtTOTqua->text(), QStringLiteral("6,00"));
    EXPECT_TRUE(w->st.RIGHEinserite);

    // Rows, stock and header totals.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42 AND TQUA = 'VE'")).toInt(), 3);
    EXPECT_EQ(euroDb(QStringLiteral("SELECT QUA FROM vlm_01c WHERE OPERAZIONE = 42 AND CODICE = 'LIB2'")),
              Currency::fromInt(2));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT QUA FROM vlm_01c WHERE OPERAZIONE = 42 AND CODICE = 'CAN1'")),
              Currency::fromInt(3));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB2'")), Currency::fromInt(1));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT VENDUTO FROM vlm_01s WHERE CODICE = 'LIB2' AND MAGA = 'DP'")),
              Currency::fromInt(2));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = 42")), euro("57.50"));

    // F11 leads to the collection; 60 handed over shows 2,50 of change.
    premi(Qt::Key_F11);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    ASSERT_EQ(focus(), w->txtpagato);
    EXPECT_EQ(w->txtdaincass->text(), QStringLiteral("57,5"));
    EXPECT_EQ(w->TXTGRUSCO->text(), QStringLiteral("42-0"));
    scrive(QStringLiteral("60"));
    EXPECT_EQ(w->txtresto->text(), QStringLiteral("2,5"));
    premi(Qt::Key_Return);

    // The sale entry, the VAT summary and the collection of the amount due (not of the change).
    Currency iva;
    for (int i = 1; i <= 6; ++i)
        iva += euroDb(QStringLiteral("SELECT TOTIMP%1 + TOTIVA%1 FROM vlm_01i WHERE OPERMAGA = 42").arg(i));
    EXPECT_EQ(iva, euro("57.50"));
    const QStringList righe = righeContabili(oper);
    ASSERT_EQ(righe.size(), 5) << righe.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe[0], QStringLiteral("C CL-GE D 57,50"));
    EXPECT_EQ(righe[3], QStringLiteral("C CL-GE A 57,50"));
    EXPECT_EQ(righe[4], QStringLiteral("O 0101 D 57,50"));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = 42")), euro("57.50"));
    // Back to the rows tab, ready for the next sale of the same operation.
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(focus(), w->txtcodart);
    EXPECT_EQ(w->st.STATOfinestra, QStringLiteral("INPUTLIBERO"));
    EXPECT_FALSE(w->st.FASEincasso);

    // Esc ends the sale without questions (all paid) and lets go of the lock.
    premi(Qt::Key_Escape);
    EXPECT_FALSE(w->st.OPERAZIONEaperta);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 0);
    EXPECT_FALSE(valore(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = 42")).toBool());
}

TEST_F(FinestraBancoTest, ACardChosenForTheSaleEarnsThePointsOfEachReceiptOnce) {
    fidelity::installaPunti();
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, c1) VALUES ('CM', 'LIB', 'Libri', '5')"));
    arc->execute(QStringLiteral("UPDATE vlm_art SET CODICEGRU = 'LIB' WHERE CODICE IN ('LIB1', 'LIB2')"));
    const auto base = posting::verifica::riferimento(*arc);
    nuovaVendita();
    w->st.CARTAfidelity = QStringLiteral("1234567890123");
    const auto incassa = [this](const char* importo) {
        premi(Qt::Key_F11);
        ASSERT_EQ(focus(), w->txtpagato);
        scrive(QString::fromLatin1(importo));
        premi(Qt::Key_Return);
    };
    scansiona(QStringLiteral("9788800000011")); // 10,00: 2 points at 5 euro a point
    incassa("10");
    EXPECT_EQ(valore(QStringLiteral("SELECT SUM(PUNTI) FROM vlm_punti WHERE FIDELITY = '1234567890123'")).toInt(), 2);
    // The next receipt of the same sale counts its own row alone.
    scansiona(QStringLiteral("9788800000028")); // 20,00: 4 points
    incassa("20");
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) || ':' || SUM(PUNTI) FROM vlm_punti")).toString(), QStringLiteral("2:6"));
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42 AND FIDELITYagg = 'S'")).toInt(), 2);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

TEST_F(FinestraBancoTest, TheReceiptFileGetsTheAmountHandedOverAndTheChange) {
    // A register that is set up but not connected: the data file is written, nothing is sent.
    ctx().REGCASSAtipo = QStringLiteral("2");
    ctx().REGCASSAcollegato = false;
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011")); // 10,00
    premi(Qt::Key_F11);
    // The receipt's VAT summary window came up beside the sale: back to the amount.
    QApplication::setActiveWindow(w.get());
    w->txtpagato->setFocus();
    ASSERT_EQ(focus(), w->txtpagato);
    scrive(QStringLiteral("25"));
    EXPECT_EQ(w->txtresto->text(), QStringLiteral("15"));
    premi(Qt::Key_Return);
    const QStringList linee = QString::fromLatin1(drives.readFile(percorsoScontrino(
                                                      ctx().PERCORSOazienda, ctx().UTENTEcorrente, 42, 1)))
                                  .split(QStringLiteral("\r\n"));
    EXPECT_TRUE(linee.contains(QStringLiteral("RVEN= 10"))) << linee.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(linee.contains(QStringLiteral("PAG = 25.00"))) << linee.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(linee.contains(QStringLiteral("RES = 15"))) << linee.join(QLatin1Char('|')).toStdString();
    // The posting registers the amount due, not the change.
    EXPECT_EQ(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = 42")), Currency::fromInt(10));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT SUM(IMPORTODOC) FROM vlm_01m WHERE OPERMOMA = 42 AND CONTO = '0101'")),
              Currency::fromInt(10));
}

// With prices without VAT the counter asks each copy's net with its VAT: four CAN1 at 2,50 net,
// 22 %, are a sale of 10,00 and 12,20 to pay; 15 handed over gives 2,80 back, the receipt rings
// 3,05 a copy and the 12,20, and the entry debits the customer 12,20 (revenue 10,00, VAT 2,20).
TEST_F(FinestraBancoTest, WithPricesWithoutVatTheCounterAsksTheNetWithItsVat) {
    ctx().PREZZIivacompresa = QStringLiteral("N");
    ctx().REGCASSAtipo = QStringLiteral("2");
    ctx().REGCASSAcollegato = false;
    const auto base = posting::verifica::riferimento(*arc);
    nuovaVendita();
    scansiona(QStringLiteral("CAN1"));
    ASSERT_EQ(focus(), w->txtqua);
    scrive(QStringLiteral("4"));
    premi(Qt::Key_F9);
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("10,00"));
    EXPECT_EQ(w->Txttotpar->text(), QStringLiteral("12,20"));
    premi(Qt::Key_F11);
    QApplication::setActiveWindow(w.get());
    w->txtpagato->setFocus();
    ASSERT_EQ(focus(), w->txtpagato);
    EXPECT_EQ(w->txtdaincass->text(), QStringLiteral("12,2"));
    scrive(QStringLiteral("15"));
    EXPECT_EQ(w->txtresto->text(), QStringLiteral("2,8"));
    premi(Qt::Key_Return);
    const QStringList righe = righeContabili(42);
    ASSERT_EQ(righe.size(), 5) << righe.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe.mid(0, 3), (QStringList{QStringLiteral("C CL-GE D 12,20"), QStringLiteral("O 0501 A 10,00"),
                                            QStringLiteral("O 0301 A 2,20")}));
    EXPECT_EQ(righe[4], QStringLiteral("O 0101 D 12,20"));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = 42")), euro("12.20"));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = 42")), Currency());
    const QStringList linee = QString::fromLatin1(drives.readFile(percorsoScontrino(
                                                      ctx().PERCORSOazienda, ctx().UTENTEcorrente, 42, 1)))
                                  .split(QStringLiteral("\r\n"));
    ASSERT_FALSE(linee.isEmpty());
    EXPECT_TRUE(linee[0].contains(QStringLiteral("| PRE = 3.05 "))) << linee[0].toStdString();
    for (const char* l : {"TVEN= 12.2", "RVEN= 12.2", "PAG = 15.00", "RES = 2.8"})
        EXPECT_TRUE(linee.contains(QLatin1String(l))) << l << " " << linee.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// A sale collected whole and its payment page reached again: 10 typed and Enter collect nothing
// more (the sale owes nothing: it says so), no receipt goes out and the cash stays as it was.
TEST_F(FinestraBancoTest, NothingMoreIsCollectedOnASaleCollectedWhole) {
    const auto base = posting::verifica::riferimento(*arc);
    ASSERT_NO_FATAL_FAILURE(venditaIncassata());
    const auto cassa = [this] {
        return euroDb(QStringLiteral("SELECT SUM(IMPORTODOC) FROM vlm_01m WHERE OPERMOMA = 42 AND CONTO = '0101'"));
    };
    ASSERT_EQ(cassa(), Currency::fromInt(10));
    const int scontrini = QDir(drives.host(ctx().PERCORSOazienda + QStringLiteral("\\SCONTRINI"))).entryList(QDir::Files).size();
    clicScheda(2);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    ASSERT_EQ(focus(), w->txtpagato);
    scrive(QStringLiteral("10"));
    dlg->expectMsgBox(QString::fromUtf8("Attenzione: Operazione già chiusa."), dialogs::vbOK);
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_EQ(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = 42")), Currency::fromInt(10));
    EXPECT_EQ(cassa(), Currency::fromInt(10));
    EXPECT_EQ(QDir(drives.host(ctx().PERCORSOazienda + QStringLiteral("\\SCONTRINI"))).entryList(QDir::Files).size(),
              scontrini);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

TEST_F(FinestraBancoTest, EmptyAccountSettingsLeaveTheSaleEntryAsIs) {
    // A company that never filled in its purchase accounts (nor some sales ones).
    for (QString* conto : {&ctx().CONTOacquisti, &ctx().CONTOivaacquisti, &ctx().CONTOspesetrasporto,
                           &ctx().CONTOspesevarie, &ctx().CONTOconai, &ctx().CONTOricaviesenti})
        conto->clear();
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011")); // 10,00
    premi(Qt::Key_F11);
    ASSERT_EQ(focus(), w->txtpagato);
    // The sale entry as the collection finds it.
    EXPECT_EQ(righeContabili(42).value(0), QStringLiteral("C CL-GE D 10,00"));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT SALDODARE FROM vlm_cl WHERE CODICE = 'CL-GE'")), Currency::fromInt(10));
    scrive(QStringLiteral("10"));
    premi(Qt::Key_Return);
    const QStringList righe = righeContabili(42);
    ASSERT_EQ(righe.size(), 5) << righe.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe[0], QStringLiteral("C CL-GE D 10,00"));
    EXPECT_EQ(righe[1], QStringLiteral("O 0501 A 9,62"));
    EXPECT_EQ(righe[2], QStringLiteral("O 0301 A 0,38"));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT SALDODARE FROM vlm_cl WHERE CODICE = 'CL-GE'")), Currency::fromInt(10));
}

// The input colour goes with the cursor through a row's states: a field that sends the cursor
// on at once, a refused value taking it back, the payment and the group number's fixed colour.
TEST_F(FinestraBancoTest, TheInputColourGoesWithTheCursorThroughARow) {
    const qint32 input = ctx().COLOREinput, voci = ctx().COLOREvoci;
    ASSERT_NE(input, voci);
    const auto colore = [](const QWidget* c) { return c->property("BackColor").toInt(); };
    EXPECT_EQ(colore(w->TXTTESTricerca), input);
    struct Passo {
        const char* passo;
        std::function<void()> azione;
        QWidget* fuoco;
        std::vector<std::pair<QWidget*, qint32>> colori;
    };
    const Passo passi[] = {
        {"a new sale waits for a code", [&] { nuovaVendita(); }, w->txtcodart,
         {{w->txtcodart, input}, {w->TXTTESTricerca, voci}}},
        {"the price before a code sends the cursor back", [&] { w->txtpre->setFocus(); }, w->txtcodart,
         {{w->txtcodart, input}, {w->txtpre, voci}}},
        // The identifier the cursor passed through on its way back is a box like any other.
        {"an identifier before a code sends it back", [&] { w->Txtcodcas->setFocus(); }, w->txtcodart,
         {{w->txtcodart, input}, {w->Txtcodcas, voci}}},
        {"a typed code stops at the quantity", [&] { scansiona(QStringLiteral("CAN1")); }, w->txtqua,
         {{w->txtqua, input}, {w->txtcodart, voci}}},
        {"the price", [&] { w->txtpre->setFocus(); }, w->txtpre, {{w->txtpre, input}, {w->txtqua, voci}}},
        {"a discount", [&] { w->TXTSCO1->setFocus(); }, w->TXTSCO1, {{w->TXTSCO1, input}, {w->txtpre, voci}}},
        {"the parcels", [&] { w->TXTQUACOLLI->setFocus(); }, w->TXTQUACOLLI,
         {{w->TXTQUACOLLI, input}, {w->TXTSCO1, voci}}},
        {"negative parcels are refused and take the cursor back",
         [&] {
             w->TXTQUACOLLI->setText(QStringLiteral("-2"));
             dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
             w->txtpre->setFocus();
             dlg->expectAllAnswered();
         },
         w->TXTQUACOLLI, {{w->TXTQUACOLLI, input}, {w->txtpre, voci}}},
        {"the quantity again",
         [&] {
             w->TXTQUACOLLI->setText(QStringLiteral("1"));
             w->txtqua->setFocus();
         },
         w->txtqua, {{w->txtqua, input}, {w->TXTQUACOLLI, voci}}},
        {"the row confirmed, the code again", [&] { premi(Qt::Key_F9); }, w->txtcodart,
         {{w->txtcodart, input}, {w->txtqua, voci}}},
        {"the collection", [&] { premi(Qt::Key_F11); }, w->txtpagato, {{w->txtpagato, input}}},
        {"the group number", [&] { w->TXTGRUSCO->setFocus(); }, w->TXTGRUSCO,
         {{w->TXTGRUSCO, input}, {w->txtpagato, voci}}},
        // The group number takes typing: left, it shows the fields' colour, not the totals' own.
        {"the group number left", [&] { w->txtpagato->setFocus(); }, w->txtpagato,
         {{w->txtpagato, input}, {w->TXTGRUSCO, voci}}},
    };
    for (const Passo& p : passi) {
        p.azione();
        QApplication::processEvents();
        ASSERT_EQ(focus(), p.fuoco) << p.passo;
        for (const auto& [campo, atteso] : p.colori)
            EXPECT_EQ(colore(campo), atteso) << p.passo << ": " << campo->objectName().toStdString();
    }
}

TEST_F(FinestraBancoTest, TheSaleEntryBalancesAndDebitsTheCustomerWhatTheSaleTotals) {
    // 0,65 at 4 %: 0,625 + 0,025 a copy, where VAT worked out per copy loses or gains cents.
    articolo(QStringLiteral("GOM"), QStringLiteral("Gomma"), QStringLiteral("80000024"), "0.65", QStringLiteral("4"),
             "50");
    auto verifica = [&](const char* quando) {
        SCOPED_TRACE(quando);
        const qint64 coge = valore(QStringLiteral("SELECT OPERCO FROM vlm_01t WHERE OPERAZIONE = 42")).toLongLong();
        const Currency dare = euroDb(QStringLiteral("SELECT SUM(IMPORTODOC) FROM vlm_01m WHERE OPERAZIONE = ? "
                                                    "AND SEZIONE = 'D'"),
                                     {coge});
        const Currency avere = euroDb(QStringLiteral("SELECT SUM(IMPORTODOC) FROM vlm_01m WHERE OPERAZIONE = ? "
                                                     "AND SEZIONE = 'A'"),
                                      {coge});
        EXPECT_EQ(dare, avere);
        EXPECT_EQ(euroDb(QStringLiteral("SELECT IMPORTODOC FROM vlm_01m WHERE OPERAZIONE = ? AND TCLIFOR = 'C'"), {coge}),
                  euro("4.55"));
        EXPECT_EQ(euroDb(QStringLiteral("SELECT SALDO FROM vlm_cl WHERE CODICE = 'CL-GE'")), euro("4.55") - pagato);
    };
    nuovaVendita();
    scansiona(QStringLiteral("7*80000024"));
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("4,55"));
    premi(Qt::Key_F11);
    ASSERT_EQ(focus(), w->txtpagato);
    verifica("at the collection");
    scrive(QStringLiteral("5"));
    premi(Qt::Key_Return);
    pagato = euro("4.55");
    verifica("collected");
    // Reopened and left.
    ASSERT_NO_FATAL_FAILURE(riapre42());
    verifica("reopened");
    premi(Qt::Key_Escape);
    ASSERT_FALSE(w->st.OPERAZIONEaperta);
    verifica("left");
}

TEST_F(FinestraBancoTest, TwoWindowsInOneSaleMoveTheBalanceOnlyByItsRows) {
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011")); // 10,00
    premi(Qt::Key_F11);
    ASSERT_EQ(focus(), w->txtpagato);
    premi(Qt::Key_Escape); // no collection: back to the rows
    ASSERT_EQ(euroDb(QStringLiteral("SELECT SALDODARE FROM vlm_cl WHERE CODICE = 'CL-GE'")), Currency::fromInt(10));
    // Another workstation takes the sale over and adds a row.
    std::unique_ptr<frmVenbanco> w2;
    ASSERT_NO_FATAL_FAILURE(altraPostazioneAggiungeUnaRiga(w2));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT SALDODARE FROM vlm_cl WHERE CODICE = 'CL-GE'")), Currency::fromInt(30));
    // The first workstation posts again from what it saved before.
    ctx().UTENTEcorrente = QStringLiteral("MARIO");
    QApplication::setActiveWindow(w.get());
    w->REGISTRAcontabilita();
    EXPECT_EQ(righeContabili(42).value(0), QStringLiteral("C CL-GE D 30,00"));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT SALDODARE FROM vlm_cl WHERE CODICE = 'CL-GE'")), Currency::fromInt(30));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT SALDOAVERE FROM vlm_con WHERE CODICE = '0501'")) +
                  euroDb(QStringLiteral("SELECT SALDOAVERE FROM vlm_con WHERE CODICE = '0301'")),
              Currency::fromInt(30));
    w2->st.RIGHEinserite = w2->st.FASEincasso = false;
    w2.reset();
}

TEST_F(FinestraBancoTest, EndingASaleWithSomethingUnpaidAsksFirst) {
    struct Caso {
        const char* nome;
        int prima, seconda; // answers; 0 = not asked
        int tab;            // tab shown afterwards
        bool aperta;
    } casi[] = {{"no: to the collection", dialogs::vbNo, 0, 2, true},
                {"yes, yes: suspended from the payment tab", dialogs::vbYes, dialogs::vbYes, 2, true},
                {"yes, no: ends without collecting", dialogs::vbYes, dialogs::vbNo, 0, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        nuovaVendita();
        scansiona(QStringLiteral("9788800000011"));
        dlg->expectMsgBox(QStringLiteral("ATTENZIONE: Terminare la vendita senza registrare l'incasso ? "), c.prima);
        if (c.seconda)
            dlg->expectMsgBox(QStringLiteral("ATTENZIONE: Registrare una operazione sospesa ? "), c.seconda);
        Currency parziale = Currency::parse(w->Txttotpar->text());
        EXPECT_EQ(parziale, Currency::fromInt(10));
        w->txtcodart->setFocus();
        premi(Qt::Key_Escape);
        EXPECT_EQ(w->ANAgrafica->currentIndex(), c.tab);
        EXPECT_EQ(w->st.OPERAZIONEaperta, c.aperta);
        dlg->expectAllAnswered();
        if (w->st.OPERAZIONEaperta) {
            w->txtpagato->setFocus();
            premi(Qt::Key_Escape); // abandons the collection
            // Still unpaid: ended without collecting.
            dlg->expectMsgBox(QStringLiteral("ATTENZIONE: Terminare la vendita senza registrare l'incasso ? "), dialogs::vbYes);
            dlg->expectMsgBox(QStringLiteral("ATTENZIONE: Registrare una operazione sospesa ? "), dialogs::vbNo);
            w->txtcodart->setFocus();
            w->ESEGUEtastoESC();
            dlg->expectAllAnswered();
        }
        ASSERT_FALSE(w->st.OPERAZIONEaperta);
    }
}

TEST_F(FinestraBancoTest, RefusalsShowTheirExactMessage) {
    nuovaVendita();
    // An unknown code keeps the text and the focus.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice insesistente."), dialogs::vbOK);
    scansiona(QStringLiteral("NONCE"));
    EXPECT_EQ(w->txtcodart->text(), QStringLiteral("NONCE"));
    EXPECT_EQ(focus(), w->txtcodart);
    // A quantity, a star and letters: the whole text is looked up; the quantity stays.
    w->txtcodart->clear();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice insesistente."), dialogs::vbOK);
    scansiona(QStringLiteral("3*ABC"));
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("1"));
    // An article without VAT code is refused.
    w->txtcodart->clear();
    dlg->expectMsgBox(QStringLiteral("Impossibile continuare: Codice iva non definito in anagrafica articoli."),
                      dialogs::vbOK);
    scansiona(QStringLiteral("NOIVA"));
    EXPECT_FALSE(w->st.RIGAattiva);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c")).toInt(), 0);
    dlg->expectAllAnswered();
}

TEST_F(FinestraBancoTest, ShortFormsOfTheScannedText) {
    nuovaVendita();
    // "?*" before a barcode: loaded, not sold at once, the focus on the quantity.
    scansiona(QStringLiteral("?*9788800000011"));
    EXPECT_TRUE(w->st.RIGAattiva);
    EXPECT_EQ(focus(), w->txtqua);
    EXPECT_EQ(w->COrpo->rowCount(), 0);
    premi(Qt::Key_Escape); // leaves the row
    EXPECT_FALSE(w->st.RIGAattiva);
    EXPECT_EQ(focus(), w->txtcodart);
    // A quantity and an 8-digit barcode: sold at once with that quantity.
    scansiona(QStringLiteral("4*80000017"));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT QUA FROM vlm_01c WHERE CODICE = 'CAN1'")), Currency::fromInt(4));
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("10,00"));
}

// --- row fields --------------------------------------------------------------------------------

TEST_F(FinestraBancoTest, PriceDiscountsAndTheirCharacterRules) {
    nuovaVendita();
    scansiona(QStringLiteral("LIB1"));
    ASSERT_EQ(focus(), w->txtqua);
    // Price list 3 writes its price and offers to write it back into the article.
    w->LIStino->setCurrentIndex(2);
    w->LIStino_Click();
    EXPECT_EQ(w->txtpre->text(), QStringLiteral("8,00"));
    EXPECT_EQ(tasto(10), QStringLiteral("F1&0 Aggiorna prezzo"));
    EXPECT_EQ(w->st.CAMPOmodifica, QStringLiteral("PREZZO"));

    struct Caso {
        QLineEdit* campo;
        const char* tasti;
        const char* atteso;
    } casi[] = {{w->txtpre, "12.5", "12,5"}, {w->TXTSCO1, "2.5", "2,5"}, {w->TXTSCO2, "1.", "1 "}, {w->txtqua, "2", "2"}};
    for (const Caso& c : casi) {
        c.campo->setFocus();
        c.campo->clear();
        scrive(QString::fromLatin1(c.tasti));
        EXPECT_EQ(c.campo->text(), QString::fromLatin1(c.atteso)) << c.tasti;
    }
    // A second comma is kept, and the price refused when it is left: "1,2,3" was taken as 1,23.
    w->txtpre->setFocus();
    w->txtpre->clear();
    scrive(QStringLiteral("1,2,3"));
    EXPECT_EQ(w->txtpre->text(), QStringLiteral("1,2,3"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: il valore \"1,2,3\" di Prezzo non è un numero."), dialogs::vbOK);
    w->TXTSCO1->setFocus();
    dlg->expectAllAnswered();
    EXPECT_NE(w->txtpre->text(), QStringLiteral("1,2,3"));
    EXPECT_TRUE(w->txtpre->hasFocus());
    // Delete empties the whole price; a letter is refused with the numeric filter's message.
    w->txtpre->setFocus();
    premi(Qt::Key_Delete);
    EXPECT_EQ(w->txtpre->text(), QString());
    dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
    premi(Qt::Key_A);
    EXPECT_EQ(w->txtpre->text(), QString());

    // Price 10, discounts 10 and 5, quantity 2: 2 x (10 - 1 - 0,45).
    w->txtpre->setText(QStringLiteral("10"));
    w->TXTSCO1->setText(QStringLiteral("10"));
    w->TXTSCO2->setText(QStringLiteral("5"));
    w->txtqua->setText(QStringLiteral("2"));
    EXPECT_EQ(w->txttotrig->text(), QStringLiteral("17,1"));
    // A barcode scanned into the quantity, digits and Enter, is refused: the row keeps its
    // quantity and its total, and the Enter writes no row.
    w->txtqua->setFocus();
    w->txtqua->selectAll();
    dlg->expectMsgBox(QStringLiteral("un codice a barre non è una quantità"), dialogs::vbOK);
    scrive(QStringLiteral("9788804668237"));
    premi(Qt::Key_Return);
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("2"));
    EXPECT_EQ(w->txttotrig->text(), QStringLiteral("17,1"));
    EXPECT_EQ(focus(), w->txtqua);
    EXPECT_EQ(w->COrpo->rowCount(), 0);
    // Enter in the fourth discount leads to the price list, Enter there to the quantity.
    w->TXTSCO4->setFocus();
    premi(Qt::Key_Return);
    EXPECT_EQ(focus(), w->LIStino);
    premi(Qt::Key_Return);
    EXPECT_EQ(focus(), w->txtqua);
    dlg->expectAllAnswered();
}

TEST_F(FinestraBancoTest, QuantityDecimalsAndParcelsMoveTheFocus) {
    ctx().FORMATOquantita = QStringLiteral("0.00");
    nuovaVendita();
    scansiona(QStringLiteral("LIB1"));
    ASSERT_EQ(focus(), w->txtqua);
    // Its two decimals typed, the quantity moves on to the price: the key typed next is the
    // price's, over the price proposed.
    batte(QStringLiteral("1,5"));
    EXPECT_EQ(focus(), w->txtqua);
    batte(QStringLiteral("07"));
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("1,50"));
    EXPECT_EQ(focus(), w->txtpre);
    EXPECT_EQ(w->txtpre->text(), QStringLiteral("7"));
    EXPECT_EQ(w->txttotrig->text(), QStringLiteral("10,5"));
    // A paste is read whole by the quantity's rule: "0,005" stays where it was pasted, refused.
    w->txtqua->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("0,005"));
    QTest::keyClick(w->txtqua, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("0,005"));
    EXPECT_EQ(focus(), w->txtqua);
    dlg->expectMsgBox(QStringLiteral("\"0,005\""), dialogs::vbOK);
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_EQ(focus(), w->txtqua);
    // Four decimals: the move comes with the fourth.
    ctx().FORMATOquantita = QStringLiteral("0.0000");
    w->txtqua->selectAll();
    batte(QStringLiteral("2,500"));
    EXPECT_EQ(focus(), w->txtqua);
    batte(QStringLiteral("0"));
    EXPECT_EQ(focus(), w->txtpre);
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("2,5000"));
    // Whole quantities never move on: a comma typed stays and is refused, never a quantity of 1
    // in its place.
    ctx().FORMATOquantita = QStringLiteral("0");
    w->txtqua->setFocus();
    batte(QStringLiteral("2,5"));
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("2,5"));
    EXPECT_EQ(focus(), w->txtqua);
    dlg->expectMsgBox(QStringLiteral("\"2,5\" di Quantità non può avere decimali"), dialogs::vbOK);
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_EQ(focus(), w->txtqua);
    ctx().FORMATOquantita = QStringLiteral("0.00");
    // Parcels typed after a typed quantity give it; the parcels the window holds, passed by
    // Enter, leave a quantity typed after them.
    w->txtqua->selectAll();
    batte(QStringLiteral("5"));
    w->TXTQUACOLLI->setFocus();
    batte(QStringLiteral("2"));
    premi(Qt::Key_Return);
    EXPECT_EQ(focus(), w->txtqua);
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("2"));
    batte(QStringLiteral("5"));
    w->TXTQUACOLLI->setText(QStringLiteral("4"));
    w->TXTQUACOLLI->setFocus();
    premi(Qt::Key_Return);
    EXPECT_EQ(focus(), w->txtqua);
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("5"));
    // A new row: parcels of an article counted in pieces give the quantity the row proposes;
    // negative parcels are refused.
    premi(Qt::Key_Escape);
    scansiona(QStringLiteral("LIB1"));
    w->TXTQUACOLLI->setFocus();
    batte(QStringLiteral("3"));
    premi(Qt::Key_Return);
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("3"));
    EXPECT_EQ(focus(), w->txtqua);
    w->TXTQUACOLLI->setFocus();
    w->TXTQUACOLLI->setText(QStringLiteral("-2"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
    w->txtpre->setFocus();
    EXPECT_EQ(focus(), w->TXTQUACOLLI);
    dlg->expectAllAnswered();
}

// What the window proposes in a box is replaced by the first key typed into it: the quantity "1"
// of a scanned article, "10" typed at once, is 10; so on every row after one, also after a row
// sold at the "1" typed, whose box the window puts back to "1" (1, 1, 2, 1, 10, 1 are sixteen).
TEST_F(FinestraBancoTest, TheProposedQuantityIsReplacedByTheFirstKey) {
    ctx().VENDITAveloceBC = QStringLiteral("N");
    nuovaVendita();
    QStringList vendute;
    for (const char* q : {"10", "1", "1", "2", "1", "10", "1"}) {
        SCOPED_TRACE(q);
        scansiona(QStringLiteral("9788800000011"));
        ASSERT_EQ(focus(), w->txtqua);
        ASSERT_EQ(w->txtqua->text(), QStringLiteral("1"));
        scrive(QString::fromLatin1(q));
        EXPECT_EQ(w->txtqua->text(), QString::fromLatin1(q));
        premi(Qt::Key_F9);
        vendute << w->txtTOTqua->text();
    }
    EXPECT_EQ(vendute.join(QLatin1Char(' ')), QStringLiteral("10,00 11,00 12,00 14,00 15,00 25,00 26,00"));
}

// A click into a row's figure box empties it to be typed over; a click into the article's code,
// its identifiers or a variant box leaves them as they are, so the row clicked about in is still
// the article's and F9 sells it.
TEST_F(FinestraBancoTest, AClickEmptiesOnlyTheRowsFigures) {
    ctx().VENDITAveloceBC = QStringLiteral("N");
    nuovaVendita();
    scansiona(QStringLiteral("CAN1"));
    ASSERT_TRUE(w->st.RIGAattiva);
    w->Txtcodcas->setText(QStringLiteral("C1"));
    w->txtcodint->setText(QStringLiteral("ALT"));
    w->TXTSCO1->setText(QStringLiteral("5"));
    w->txtqua->setText(QStringLiteral("3"));
    w->TXTQUACOLLI->setText(QStringLiteral("2"));
    const struct {
        QLineEdit* casella;
        bool svuotata;
    } casi[] = {
        {w->txtgen3, false}, {w->txtcodart, false}, {w->Txtdes, false}, {w->Txtcodcas, false},
        {w->txtcodint, false}, {w->txtbar, false}, {w->TXTQUACOLLI, true}, {w->txtqua, true}, {w->TXTSCO1, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.casella->objectName().toStdString());
        const QString prima = c.casella->text();
        if (c.svuotata)
            ASSERT_FALSE(prima.isEmpty());
        QTest::mouseClick(c.casella, Qt::LeftButton, {}, c.casella->rect().center());
        if (c.svuotata)
            EXPECT_NE(c.casella->text(), prima);
        else
            EXPECT_EQ(c.casella->text(), prima);
        EXPECT_EQ(w->txtcodart->text(), QStringLiteral("CAN1"));
    }
    QTest::mouseClick(w->txtcodart, Qt::LeftButton, {}, w->txtcodart->rect().center());
    premi(Qt::Key_F9);
    EXPECT_EQ(w->COrpo->rowCount(), 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE CODICE = 'CAN1' AND TQUA = 'VE'")).toInt(), 1);
}

// A row ended with the keyboard left in the article code (a click there, then F9 or Esc) leaves
// the next article's row keys acting: F6 gives it away as a gift row.
TEST_F(FinestraBancoTest, ARowEndedFromTheCodeLeavesTheNextArticlesKeysActing) {
    ctx().VENDITAveloceBC = QStringLiteral("N");
    const auto base = posting::verifica::riferimento(*arc);
    nuovaVendita();
    int righe = 0;
    for (Qt::Key fine : {Qt::Key_F9, Qt::Key_Escape}) {
        SCOPED_TRACE(fine == Qt::Key_F9 ? "F9" : "Esc");
        scansiona(QStringLiteral("CAN1"));
        ASSERT_TRUE(w->st.RIGAattiva);
        QTest::mouseClick(w->txtcodart, Qt::LeftButton, {}, w->txtcodart->rect().center());
        ASSERT_EQ(focus(), w->txtcodart);
        premi(fine);
        righe += fine == Qt::Key_F9;
        ASSERT_FALSE(w->st.RIGAattiva);
        ASSERT_EQ(focus(), w->txtcodart);
        // The last article sold, brought back at once.
        premi(Qt::Key_F4);
        ASSERT_TRUE(w->st.RIGAattiva);
        ASSERT_EQ(w->CMD(6)->text(), QStringLiteral("F&6 Omaggio"));
        premi(Qt::Key_F6);
        ++righe;
        EXPECT_FALSE(w->st.RIGAattiva);
        EXPECT_EQ(w->COrpo->rowCount(), righe);
        EXPECT_EQ(focus(), w->txtcodart);
    }
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42 AND CODICE = 'CAN1' AND TQUA = 'OC'"))
                  .toInt(),
              2);
    // The sale collected posts its entry.
    premi(Qt::Key_F11);
    ASSERT_EQ(focus(), w->txtpagato);
    scrive(QStringLiteral("10"));
    premi(Qt::Key_Return);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// Figures typed into the empty row before F4 brings the last article sold back give way to the
// stored ones; the user reads which boxes changed, and nothing is said where the typing agreed.
TEST_F(FinestraBancoTest, TheLastArticleSoldSaysWhichTypedFiguresItReplaced) {
    ultimoVendutoCan1();
    ASSERT_EQ(focus(), w->txtcodart);
    const struct {
        QString quantita;
        QString messaggio;
    } casi[] = {
        {QStringLiteral("4"), QString::fromUtf8("Attenzione: l'ultimo articolo venduto porta i suoi valori nelle "
                                                "caselle digitate: \"Q.tà\" 3,00 al posto di 4.")},
        {QStringLiteral("3"), QString()},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quantita.toStdString());
        QTest::mouseClick(w->txtqua, Qt::LeftButton, {}, w->txtqua->rect().center());
        ASSERT_EQ(focus(), w->txtqua);
        scrive(c.quantita);
        if (!c.messaggio.isEmpty())
            dlg->expectMsgBox(c.messaggio, dialogs::vbOK);
        premi(Qt::Key_F4);
        dlg->expectAllAnswered();
        ASSERT_TRUE(w->st.RIGAattiva);
        EXPECT_EQ(w->txtcodart->text(), QStringLiteral("CAN1"));
        EXPECT_EQ(w->txtqua->text(), QStringLiteral("3,00"));
        premi(Qt::Key_Escape);
        ASSERT_EQ(focus(), w->txtcodart);
    }
}

// A price typed and the row left with Esc goes with the row: F4 then brings the last article
// sold back with its own figures, and there is no typing of the person's left to speak of.
TEST_F(FinestraBancoTest, AFigureTypedGoesWithTheRowEscLeaves) {
    ultimoVendutoCan1();
    scansiona(QStringLiteral("CAN1"));
    premi(Qt::Key_Return);
    ASSERT_EQ(focus(), w->txtpre);
    scrive(QStringLiteral("2"));
    premi(Qt::Key_Escape);
    ASSERT_FALSE(w->st.RIGAattiva);
    ASSERT_EQ(focus(), w->txtcodart);
    EXPECT_FALSE(caselle::digitata(w->txtpre));
    premi(Qt::Key_F4);
    dlg->expectAllAnswered();
    ASSERT_TRUE(w->st.RIGAattiva);
    EXPECT_EQ(caselle::valore(w->txtpre), Currency::parse(QStringLiteral("2,50")));
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("3,00"));
    EXPECT_EQ(focus(), w->txtqua);
}

// A key is lit where its action acts: the article search's F9 "Gestione usato" and a closed
// sale's F1 "Ricerca" have none, and show their captions greyed; F9 lights with an article in
// the row, where it sells it. F11 "Chiusura vendita / Incasso" has nothing to close in a sale
// with nothing in it: grey until a row is sold, grey again once the row is taken back.
TEST_F(FinestraBancoTest, KeysWithNoActionThereKeepTheirCaptionGreyed) {
    const auto barra = [this](int k) { return tasto(k) + (w->CMD(k)->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off")); };
    nuovaVendita();
    EXPECT_EQ(barra(9), QStringLiteral("F&9 Gestione usato off"));
    EXPECT_EQ(barra(11), QStringLiteral("&F11 Chiusura vendita / Incasso off"));
    premi(Qt::Key_F11);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
    premi(Qt::Key_F9);
    EXPECT_EQ(focus(), w->txtcodart);
    scansiona(QStringLiteral("CAN1"));
    EXPECT_EQ(barra(9), QStringLiteral("F&9 Consegna on"));
    premi(Qt::Key_Escape);
    EXPECT_EQ(barra(9), QStringLiteral("F&9 Gestione usato off"));
    EXPECT_EQ(barra(11), QStringLiteral("&F11 Chiusura vendita / Incasso off"));
    scansiona(QStringLiteral("9788800000011"));
    ASSERT_EQ(w->COrpo->rowCount(), 1);
    EXPECT_EQ(barra(11), QStringLiteral("&F11 Chiusura vendita / Incasso on"));
    ASSERT_NO_FATAL_FAILURE(stornaLinea(QStringLiteral("LIB1")));
    EXPECT_EQ(barra(11), QStringLiteral("&F11 Chiusura vendita / Incasso off"));
    // The sale closed from its header: F1 names a search that is not there.
    clicScheda(0);
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_Escape);
    ASSERT_FALSE(w->st.OPERAZIONEaperta);
    EXPECT_EQ(barra(1), QStringLiteral("F&1 Ricerca off"));
    EXPECT_TRUE(w->CMD(11)->isEnabled());
    // The closed sale's own keys go grey with it.
    EXPECT_EQ(barra(2), QStringLiteral("F&2 Ricalcola off"));
    EXPECT_EQ(barra(3), QStringLiteral("F&3 Elimina off"));
    EXPECT_EQ(barra(7), QStringLiteral("F&7 Stampa ricevuta off"));
}

// A customer who only hands back copies of an earlier sale: F11 "Chiusura vendita / Incasso"
// opens the collection with what is owed back, as the payment tab does, and the refund typed
// leaves nothing owed.
TEST_F(FinestraBancoTest, F11OpensTheRefundOfASaleOfCopiesTakenBackOnly) {
    const auto base = posting::verifica::riferimento(*arc);
    nuovaVendita();
    w->txtcodart->setText(QStringLiteral("LIB1"));
    w->CARICAarticolo();
    ASSERT_TRUE(w->st.RIGAattiva);
    w->txtqua->setText(QStringLiteral("2"));
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE UNA VENDITA PRECEDENTE"), dialogs::vbYes);
    premi(Qt::Key_F1);
    dlg->expectAllAnswered();
    ASSERT_EQ(w->COrpo->rowCount(), 0);
    EXPECT_TRUE(w->CMD(11)->isEnabled());
    premi(Qt::Key_F11);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(focus(), w->txtpagato);
    EXPECT_EQ(Currency::parse(w->txtdaincass->text()), Currency::fromInt(-20)) << w->txtdaincass->text().toStdString();
    scrive(QStringLiteral("-20"));
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
    EXPECT_TRUE(posting::daIncassare(*arc, w->venditaAperta()).isZero());
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// A sale whose rows owe nothing at the counter (a booking without an order, a gift) has no
// collection to go to: F11 "Chiusura vendita / Incasso", lit on its rows, closes it as posted,
// as Esc does, and takes no money.
TEST_F(FinestraBancoTest, F11ClosesASaleWhoseRowsOweNothing) {
    ctx().ORDINIautomatici = false;
    const struct {
        const char* nome;
        const char* codice;
        Qt::Key conferma;
        const char* tqua;
    } casi[] = {{"prenotazione", "LIB2", Qt::Key_F4, "VP"}, {"omaggio", "CAN1", Qt::Key_F6, "OC"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto base = posting::verifica::riferimento(*arc);
        w->TXTTESTricerca->setFocus();
        premi(Qt::Key_F11);
        ASSERT_TRUE(w->st.OPERAZIONEaperta);
        const qlonglong operazione = w->TXTNUMOPE->text().toLongLong();
        scansiona(QLatin1String(c.codice));
        ASSERT_TRUE(w->st.RIGAattiva);
        premi(c.conferma);
        dlg->expectAllAnswered();
        ASSERT_EQ(w->COrpo->rowCount(), 1);
        ASSERT_EQ(valore(QStringLiteral("SELECT TQUA FROM vlm_01c WHERE OPERAZIONE = ?"), {operazione}).toString(),
                  QLatin1String(c.tqua));
        ASSERT_EQ(focus(), w->txtcodart);
        ASSERT_TRUE(w->CMD(11)->isEnabled());
        premi(Qt::Key_F11);
        EXPECT_FALSE(w->st.OPERAZIONEaperta);
        EXPECT_EQ(w->ANAgrafica->currentIndex(), 0);
        EXPECT_EQ(focus(), w->TXTTESTricerca);
        EXPECT_EQ(Currency::fromVariant(valore(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"),
                                               {operazione})),
                  Currency());
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    }
}

// A grey key pressed in a row's discount (F10 "Articoli compatibili" of an article in no group)
// does nothing, not even write the figure as the box would once left.
TEST_F(FinestraBancoTest, AGreyKeyLeavesTheDiscountAsTyped) {
    ctx().VENDITAveloceBC = QStringLiteral("N");
    nuovaVendita();
    scansiona(QStringLiteral("CAN1"));
    ASSERT_TRUE(w->st.RIGAattiva);
    const struct {
        QLineEdit* casella;
        QString digitato;
    } casi[] = {{w->TXTSCO4, QStringLiteral("01")}, {w->TXTSCO2, QStringLiteral("9.")}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.digitato.toStdString());
        c.casella->setFocus();
        batte(c.digitato);
        const QString mostrato = c.casella->text(); // "9 ": the full stop of a whole discount
        ASSERT_FALSE(w->CMD(10)->isEnabled());
        premi(Qt::Key_F10);
        dlg->expectAllAnswered();
        EXPECT_EQ(c.casella->text(), mostrato);
        EXPECT_EQ(focus(), c.casella);
        c.casella->clear();
    }
}

// The payment tab clicked, its accounting card opened and the rows tab clicked while the card is
// open: no function key of the article search is lit there, and F4 takes no last article sold.
TEST_F(FinestraBancoTest, TheRowsTabClickedFromTheCardLightsNoKeyOfTheSearch) {
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011"));
    premi(Qt::Key_F11);
    scrive(QStringLiteral("4"));
    premi(Qt::Key_Return);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
    clicScheda(2);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    for (int k : {3, 4, 10, 11})
        EXPECT_FALSE(w->CMD(k)->isEnabled()) << k;
    w->ESEGUEtastoF8();
    ASSERT_EQ(w->st.STATOfinestra, QStringLiteral("SCHECON"));
    clicScheda(1);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
    for (int k = 1; k <= 11; ++k)
        EXPECT_FALSE(w->CMD(k)->isEnabled()) << k;
    EXPECT_TRUE(w->CMD(0)->isEnabled());
    w->ANAgrafica->tabBar()->setFocus();
    premi(Qt::Key_F4);
    EXPECT_TRUE(w->txtcodart->text().isEmpty());
    EXPECT_FALSE(w->st.RIGAattiva);
}

// Before an article's code, the parcels take a grey key, that key's access letter (Alt and the
// caption's digit) and an Alt letter no caption has without a move: the keyboard stays there and
// no box of the row changes. Any other key is the article's, and sends the keyboard to its code.
TEST_F(FinestraBancoTest, TheParcelsBeforeAnArticleTakeAGreyKeyWithoutAMove) {
    nuovaVendita();
    ASSERT_FALSE(w->CMD(5)->isEnabled());
    const auto riga = [this] { return QStringList{w->TXTQUACOLLI->text(), w->txtqua->text(), w->txtpre->text()}; };
    const struct {
        Qt::Key tasto;
        Qt::KeyboardModifiers con;
        const char* nome;
    } casi[] = {{Qt::Key_F5, Qt::NoModifier, "F5"}, {Qt::Key_5, Qt::AltModifier, "Alt+5"}, {Qt::Key_Z, Qt::AltModifier, "Alt+Z"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        QTest::mouseClick(w->TXTQUACOLLI, Qt::LeftButton, {}, w->TXTQUACOLLI->rect().center());
        ASSERT_EQ(focus(), w->TXTQUACOLLI);
        const QStringList prima = riga();
        QTest::keyClick(w->TXTQUACOLLI, c.tasto, c.con);
        dlg->expectAllAnswered();
        EXPECT_EQ(focus(), w->TXTQUACOLLI);
        EXPECT_EQ(riga(), prima);
    }
    premi(Qt::Key_7);
    EXPECT_EQ(focus(), w->txtcodart);
}

// The third variant box ignores the function keys: while it has the cursor the bar shows them
// grey with the row's captions, pressed they do nothing, and the box left gives them back.
TEST_F(FinestraBancoTest, TheThirdVariantBoxGreysTheKeysItIgnores) {
    const auto barra = [this] {
        QStringList b;
        for (int k = 1; k <= 11; ++k)
            b << tasto(k) + (w->CMD(k)->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        return b;
    };
    ctx().VENDITAveloceBC = QStringLiteral("N");
    nuovaVendita();
    scansiona(QStringLiteral("CAN1"));
    ASSERT_TRUE(w->st.RIGAattiva);
    w->txtqua->setFocus();
    const QStringList riga = barra();
    ASSERT_TRUE(riga.contains(QStringLiteral("F&9 Consegna on")));
    w->txtgen3->setFocus();
    ASSERT_EQ(focus(), w->txtgen3);
    QStringList spenta = riga;
    spenta.replaceInStrings(QStringLiteral(" on"), QStringLiteral(" off"));
    EXPECT_EQ(barra(), spenta);
    const qint64 righe = valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42")).toLongLong();
    for (Qt::Key k : {Qt::Key_F9, Qt::Key_F11, Qt::Key_F8})
        premi(k);
    EXPECT_EQ(focus(), w->txtgen3);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42")).toLongLong(), righe);
    w->txtqua->setFocus();
    EXPECT_EQ(barra(), riga);
}

// F11 with nothing to collect leaves the cashier on the rows, and no collection begun: rows sold
// after it, the window made active again (back from a search) goes on with the rows.
TEST_F(FinestraBancoTest, F11WithNothingToCollectBeginsNoCollection) {
    nuovaVendita();
    premi(Qt::Key_F11);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
    ASSERT_EQ(focus(), w->txtcodart);
    scansiona(QStringLiteral("9788800000011"));
    ASSERT_EQ(focus(), w->txtcodart);
    velmo::Form altra(QStringLiteral("frmAltra"));
    altra.Activate();
    w->Activate();
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(focus(), w->txtcodart);
}

// The header page of an open sale, reached by its tab from the rows: its own keys lit with
// their captions (recalculation, deletion, receipt), every other key grey with the caption the
// rows gave it; back on the rows the article's bar again.
TEST_F(FinestraBancoTest, TheHeaderOfAnOpenSaleLightsOnlyItsOwnKeys) {
    const auto barra = [this](int k) { return tasto(k) + (w->CMD(k)->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off")); };
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011"));
    w->txtcodart->setFocus();
    premi(Qt::Key_F11);
    premi(Qt::Key_Escape); // back to the rows, nothing collected
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
    clicScheda(0);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 0);
    const QStringList attesi{QStringLiteral("F&1 Produttore off"), QStringLiteral("F&2 Ricalcola on"),
                             QStringLiteral("F&3 Elimina on"), QStringLiteral("F&4 Ultimo articolo venduto off"),
                             QStringLiteral("F&5  off"), QStringLiteral("F&6 Codicecasa off"),
                             QStringLiteral("F&7 Stampa ricevuta on"), QStringLiteral("F&8 Argomento off"),
                             QStringLiteral("F&9 Gestione usato off"), QStringLiteral("F1&0 Ricerca su traccia off"),
                             QStringLiteral("&F11 Chiusura vendita / Incasso off")};
    QStringList visti;
    for (int k = 1; k <= 11; ++k)
        visti << barra(k);
    EXPECT_EQ(visti, attesi);
    clicScheda(1);
    EXPECT_EQ(barra(1), QStringLiteral("F&1 Produttore on"));
    EXPECT_EQ(barra(11), QStringLiteral("&F11 Chiusura vendita / Incasso on"));
}

// The payment page's ticks pass the function keys the bar lights to the window: F6 from either
// previews the receipt.
TEST_F(FinestraBancoTest, ThePaymentTicksPassTheBarsKeys) {
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011"));
    premi(Qt::Key_F11);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    w->chkemetti->setEnabled(true);
    for (QWidget* da : std::initializer_list<QWidget*>{w->Bancomat, w->chkemetti}) {
        SCOPED_TRACE(da->objectName().toStdString());
        std::vector<print::PrintRequest> viste;
        print::setPrintEntry([&](const print::PrintRequest& r) { viste.push_back(r); });
        da->setFocus();
        ASSERT_EQ(focus(), da);
        premi(Qt::Key_F6);
        print::setPrintEntry({});
        ASSERT_EQ(viste.size(), 1u);
        EXPECT_EQ(viste[0].mode, QStringLiteral("V"));
    }
}

TEST_F(FinestraBancoTest, FieldsOfferToWriteACorrectedValueBack) {
    nuovaVendita();
    // Tabbing into the house code with an empty article code goes back to the article code.
    w->Txtcodcas->setFocus();
    EXPECT_EQ(focus(), w->txtcodart);
    // The other code offers even without an article loaded, once the code field has text.
    w->txtcodart->setText(QStringLiteral("X"));
    w->txtcodint->setText(QStringLiteral("ALT"));
    EXPECT_EQ(tasto(10), QStringLiteral("F1&0 Aggiorna altro codice"));
    w->txtcodart->clear();
    scansiona(QStringLiteral("LIB1"));
    w->Txtdes->setText(QStringLiteral("Libro primo"));
    EXPECT_EQ(tasto(10), QStringLiteral("F1&0 Aggiorna descrizione"));
    EXPECT_EQ(w->st.CAMPOmodifica, QStringLiteral("DESCRIZ"));
    w->txtbar->setFocus();
    EXPECT_EQ(tasto(10), QStringLiteral("F1&0"));
    EXPECT_TRUE(w->st.CAMPOmodifica.isEmpty());
}

// --- payment ------------------------------------------------------------------------------------

TEST_F(FinestraBancoTest, PaymentFieldsAndTheirMessages) {
    nuovaVendita();
    scansiona(QStringLiteral("9788800000028")); // 20
    premi(Qt::Key_F11);
    ASSERT_EQ(focus(), w->txtpagato);
    EXPECT_EQ(w->txtdatapaG->text(), QStringLiteral("15/03/2024"));
    // Less than due shows the missing amount without its sign.
    scrive(QStringLiteral("15"));
    EXPECT_EQ(w->txtresto->text(), QStringLiteral("5"));
    // The receipt group box takes only "operation-group".
    for (const char* testo : {"42-1", "abc", "..\\x-1"}) {
        w->TXTGRUSCO->setFocus();
        w->TXTGRUSCO->setText(QString::fromLatin1(testo));
        dlg->expectMsgBox(QStringLiteral("DATI VENDITA NON TROVATI."), dialogs::vbOK);
        premi(Qt::Key_Return);
        EXPECT_EQ(focus(), w->txtpagato) << testo;
    }
    // Fidelity card: too long, missing, refused, confirmed.
    dlg->expectInput(QStringLiteral("12345678901234"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Il numero della carta non può superare i 13 caratteri."),
                      dialogs::vbOK);
    w->Label6_Click();
    EXPECT_TRUE(w->st.CARTAfidelity.isEmpty());
    dlg->expectInput(QStringLiteral("999"));
    dlg->expectMsgBox(QStringLiteral("Fidelity card inesistente, procedere prima con l'inserimento."), dialogs::vbOK);
    w->Label6_Click();
    dlg->expectInput(QStringLiteral("1234567890123"));
    dlg->expectMsgBox(QStringLiteral("Confermi fidelity card numero 1234567890123? "), dialogs::vbYes);
    w->Label6_Click();
    EXPECT_EQ(w->st.CARTAfidelity, QStringLiteral("1234567890123"));
    // F5 in the amount collects the amount due at once, saying so over the 15 typed.
    w->txtpagato->setFocus();
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'incasso automatico registra quanto resta da incassare (20) al posto "
                                     "dell'importo incassato digitato (15)."),
                      dialogs::vbOK);
    premi(Qt::Key_F5);
    EXPECT_EQ(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = 42")), Currency::fromInt(20));
    // The card ends with the sale: the next sale of the window starts without it.
    w->txtcodart->setFocus();
    premi(Qt::Key_Escape);
    EXPECT_FALSE(w->st.OPERAZIONEaperta);
    EXPECT_TRUE(w->st.CARTAfidelity.isEmpty());
    dlg->expectAllAnswered();
}

// The amount handed over typed as a cashier types it: the first key replaces the amount proposed,
// a full stop is the decimal comma and the difference follows each key, an arrow leaving it as
// it is; a letter is refused and empties the amount; the amount typed is the one collected, with
// its two decimals.
TEST_F(FinestraBancoTest, TheAmountHandedOverTakesItsDecimalCommaAndItsChange) {
    nuovaVendita();
    scansiona(QStringLiteral("9788800000028")); // 20
    premi(Qt::Key_F11);
    ASSERT_EQ(focus(), w->txtpagato);
    scrive(QStringLiteral("25.5"));
    EXPECT_EQ(w->txtpagato->text(), QStringLiteral("25,5"));
    EXPECT_EQ(w->txtresto->text(), QStringLiteral("5,5")); // to hand back
    // A key that leaves the amount as it is leaves its difference too.
    for (const auto k : {Qt::Key_Left, Qt::Key_End}) {
        premi(k);
        EXPECT_EQ(w->txtresto->text(), QStringLiteral("5,5")) << k;
    }
    dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
    premi(Qt::Key_X);
    dlg->expectAllAnswered();
    EXPECT_EQ(w->txtpagato->text(), QString());
    scrive(QStringLiteral("10.5"));
    EXPECT_EQ(w->txtpagato->text(), QStringLiteral("10,5"));
    EXPECT_EQ(w->txtresto->text(), QStringLiteral("9,5")); // still missing
    // A key at the start replaces the amount.
    w->txtpagato->setCursorPosition(0);
    scrive(QStringLiteral("1"));
    EXPECT_EQ(w->txtpagato->text(), QStringLiteral("1"));
    scrive(QStringLiteral("0.5"));
    w->txtdatapaG->setFocus();
    EXPECT_EQ(w->txtpagato->text(), QStringLiteral("10,50"));
    // Entered again by a click at its end, the amount shown is selected: the digits replace it.
    QTest::mouseClick(w->txtpagato, Qt::LeftButton, {}, QPoint(w->txtpagato->width() - 3, w->txtpagato->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->txtpagato->selectedText() == QStringLiteral("10,50"); }, 5000));
    scrive(QStringLiteral("10.5"));
    EXPECT_EQ(w->txtpagato->text(), QStringLiteral("10,5"));
    w->txtdatapaG->setFocus();
    EXPECT_EQ(w->txtpagato->text(), QStringLiteral("10,50"));
    w->txtpagato->setFocus();
    premi(Qt::Key_End);
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_EQ(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = 42")), Currency::parse(QStringLiteral("10,5")));
}

// The collection's date is the date of its entry in the books: typed in another year than the
// working one (2024), near or far, it is asked about when the box is left, and No keeps the box
// and its date as they were with nothing collected; Yes dates the entry so. A date of the
// working year is taken without a question.
TEST_F(FinestraBancoTest, ACollectionDatedInAnotherYearIsAskedAbout) {
    const auto base = posting::verifica::riferimento(*arc);
    nuovaVendita();
    scansiona(QStringLiteral("9788800000028")); // 20
    premi(Qt::Key_F11);
    // The receipt's VAT summary may come up beside the sale: the sale's window at work again.
    QApplication::setActiveWindow(w.get());
    w->txtpagato->setFocus();
    ASSERT_EQ(focus(), w->txtpagato);
    auto digita = [this](const char* cifre) {
        w->txtdatapaG->setFocus();
        w->txtdatapaG->selectAll();
        scrive(QLatin1String(cifre));
    };
    for (const char* data : {"15/03/2022", "15/03/2023", "15/03/2025"}) {
        SCOPED_TRACE(data);
        digita(QString::fromLatin1(data).remove(QLatin1Char('/')).toLatin1().constData());
        dlg->expectMsgBox(QStringLiteral("La data %1 è lontana dall'anno di lavoro: confermare ?").arg(QLatin1String(data)),
                          dialogs::vbNo);
        premi(Qt::Key_Return);
        dlg->expectAllAnswered();
        EXPECT_EQ(focus(), w->txtdatapaG);
        EXPECT_EQ(w->txtdatapaG->text(), QStringLiteral("15/03/2024"));
        EXPECT_TRUE(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = 42")).isZero());
    }
    digita("20032024");
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_EQ(w->txtdatapaG->text(), QStringLiteral("20/03/2024"));

    digita("15032022");
    dlg->expectMsgBox(QStringLiteral("La data 15/03/2022 è lontana dall'anno di lavoro: confermare ?"), dialogs::vbYes);
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_EQ(w->txtdatapaG->text(), QStringLiteral("15/03/2022"));
    w->txtpagato->setFocus();
    w->txtpagato->selectAll();
    scrive(QStringLiteral("20"));
    premi(Qt::Key_Return);
    EXPECT_EQ(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = 42")), Currency::fromInt(20));
    // The collection's lines: the customer in credit, the cash in debit.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) || ' ' || group_concat(DISTINCT substr(DATAINS, 1, 10)) FROM vlm_01m "
                                    "WHERE OPERMOMA = 42 AND ((TCLIFOR = 'C' AND SEZIONE = 'A') OR "
                                    "(TCLIFOR = 'O' AND SEZIONE = 'D'))"))
                  .toString(),
              QStringLiteral("2 2022-03-15"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

TEST_F(FinestraBancoTest, EscInTheAmountRegistersNothing) {
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011"));
    premi(Qt::Key_F11);
    ASSERT_EQ(focus(), w->txtpagato);
    scrive(QStringLiteral("20"));
    premi(Qt::Key_Escape);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(focus(), w->txtcodart);
    // The partial is what the sale still has to collect.
    EXPECT_EQ(w->Txttotpar->text(), QStringLiteral("10,00"));
    EXPECT_EQ(w->COrpo->rowCount(), 0);
    EXPECT_TRUE(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = 42")).isZero());
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = 42")).toInt(), 3);
}

// --- browsing ----------------------------------------------------------------------------------

class NavigazioneTest : public FinestraBancoTest {
protected:
    void SetUp() override {
        FinestraBancoTest::SetUp();
        testata(10, QStringLiteral("VB"));
        testata(11, QStringLiteral("VP"), QStringLiteral("ROSSI"), QStringLiteral("SC1"));
        testata(12, QStringLiteral("VB"), QStringLiteral("ROSSI"));
        testata(13, QStringLiteral("VF"), QStringLiteral("BIANCHI"));
    }
    bool bloccata(qint64 n) {
        return valore(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toBool();
    }
};

TEST_F(NavigazioneTest, ButtonsSkipOtherMenusAndReleaseWhatTheyLeave) {
    struct Passo {
        int bottone;
        const char* atteso; // operation open afterwards, "" for none
        const char* ricerca;
    } passi[] = {{0, "10", "10"}, {2, "12", "12"}, {2, "", "12"}, {1, "10", "10"}, {1, "", "10"}, {3, "12", "12"}};
    for (const Passo& p : passi) {
        w->TECMDSPORTA_Click(p.bottone);
        const QString atteso = QString::fromLatin1(p.atteso);
        SCOPED_TRACE(p.bottone);
        EXPECT_EQ(w->st.OPERAZIONEaperta, !atteso.isEmpty());
        EXPECT_EQ(w->TXTNUMOPE->text(), atteso);
        EXPECT_EQ(w->TXTTESTricerca->text(), QString::fromLatin1(p.ricerca));
        EXPECT_EQ(w->COrpo->rowCount(), 0);
        EXPECT_EQ(bloccata(10), atteso == QLatin1String("10"));
        EXPECT_EQ(bloccata(12), atteso == QLatin1String("12"));
        EXPECT_TRUE(w->isEnabled());
    }
    EXPECT_EQ(w->txtCODcli->text(), QStringLiteral("ROSSI"));
    EXPECT_EQ(tasto(2), QStringLiteral("F&2 Ricalcola"));
}

TEST_F(NavigazioneTest, TypedNumbersOpenOnlyCounterSalesAndCloseTheOneOpen) {
    w->TXTTESTricerca->setText(QStringLiteral("10"));
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_Return);
    ASSERT_TRUE(w->st.OPERAZIONEaperta);
    EXPECT_TRUE(bloccata(10));
    EXPECT_EQ(focus(), w->TXTTESTricerca);
    // A sales-and-bookings operation and an invoice are not opened as counter sales.
    struct Caso {
        const char* numero;
        QStringList messaggi;
    } casi[] = {{"11", {QStringLiteral("Operazione di vendite e prenotazioni."),
                        QStringLiteral("Attenzione: L'operazione 11 non è una vendita al banco.")}},
                {"13", {QStringLiteral("Attenzione: L'operazione 13 non è una vendita al banco.")}},
                {"99", {QStringLiteral("Attenzione: operazione 99 non trovata.")}},
                {"x", {QStringLiteral("Attenzione: \"x\" non è un numero di operazione.")}},
                {"", {QStringLiteral("Digitare il numero dell'operazione da richiamare")}}};
    for (const Caso& c : casi) {
        for (const QString& m : c.messaggi)
            dlg->expectMsgBox(m, dialogs::vbOK);
        w->TXTTESTricerca->setText(QString::fromLatin1(c.numero));
        premi(Qt::Key_Return);
        EXPECT_EQ(w->TXTNUMOPE->text(), QStringLiteral("10")) << c.numero;
        dlg->expectAllAnswered();
    }
    // Another counter sale: the open one is released first.
    w->TXTTESTricerca->setText(QStringLiteral("12"));
    premi(Qt::Key_Return);
    EXPECT_EQ(w->TXTNUMOPE->text(), QStringLiteral("12"));
    EXPECT_FALSE(bloccata(10));
    EXPECT_TRUE(bloccata(12));
    // The daily sheet opens on the rows tab.
    w->txtschegio->setText(QStringLiteral("10"));
    w->txtschegio_DblClick();
    EXPECT_EQ(w->TXTNUMOPE->text(), QStringLiteral("10"));
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(focus(), w->txtcodart);
    EXPECT_FALSE(bloccata(12));
}

TEST_F(NavigazioneTest, EveryWayOfOpeningASaleFillsItsRowsList) {
    // Sale 10 has two rows, sale 12 one.
    struct Riga {
        int oper, numrig;
        const char* codice;
    } righe[] = {{10, 1, "LIB1"}, {10, 2, "LIB2"}, {12, 1, "CAN1"}};
    for (const Riga& r : righe)
        arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, "
                                    "CODIVA, MAGA) VALUES (?, 'VF', ?, ?, 'x', 'VE', 1, 10, '4', 'DP')"),
                     {r.oper, r.numrig, QLatin1String(r.codice)});
    auto righeLista = [&] { return w->COrpo->rowCount(); };
    struct Modo {
        const char* nome;
        std::function<void()> apre;
        int righe;
    } modi[] = {
        {"first button", [&] { w->TECMDSPORTA_Click(0); }, 2},
        {"next button", [&] { w->TECMDSPORTA_Click(2); }, 1},
        {"previous button", [&] { w->TECMDSPORTA_Click(1); }, 2},
        {"last button", [&] { w->TECMDSPORTA_Click(3); }, 1},
        {"search box",
         [&] {
             w->TXTTESTricerca->setText(QStringLiteral("10"));
             w->TXTTESTricerca->setFocus();
             premi(Qt::Key_Return);
         },
         2},
        {"daily sheet",
         [&] {
             w->txtschegio->setText(QStringLiteral("12"));
             w->txtschegio_DblClick();
         },
         1},
        {"F2 recompute",
         [&] {
             w->scheda(0);
             w->TXTTESTricerca->setFocus();
             premi(Qt::Key_F2);
         },
         1},
    };
    for (const Modo& m : modi) {
        SCOPED_TRACE(m.nome);
        m.apre();
        ASSERT_TRUE(w->st.OPERAZIONEaperta);
        EXPECT_EQ(righeLista(), m.righe);
        // The rows tab shows them as they are.
        w->scheda(1);
        EXPECT_EQ(righeLista(), m.righe);
        w->scheda(0);
    }
}

TEST_F(NavigazioneTest, AnOperationHeldElsewhereAsksBeforeTakingIt) {
    arc->execute(QStringLiteral("UPDATE vlm_01t SET STATUS = 1, STATUS_UTENTE = 'LUIGI' WHERE OPERAZIONE = 10"));
    dlg->expectMsgBox(QStringLiteral("Attenzione record impegnato dal terminale LUIGI, CONTINUARE COMUNQUE ? "),
                      dialogs::vbNo);
    w->TECMDSPORTA_Click(0);
    EXPECT_FALSE(w->st.OPERAZIONEaperta);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(valore(QStringLiteral("SELECT STATUS_UTENTE FROM vlm_01t WHERE OPERAZIONE = 10")).toString(),
              QStringLiteral("LUIGI"));
    dlg->expectAllAnswered();
}

TEST_F(NavigazioneTest, OpeningRepairsAnOldOperationOnce) {
    arc->execute(QStringLiteral("UPDATE vlm_01t SET CLIFOR = NULL, TCLIFOR = NULL WHERE OPERAZIONE = 10"));
    w->TECMDSPORTA_Click(0);
    ASSERT_TRUE(w->st.OPERAZIONEaperta);
    EXPECT_EQ(valore(QStringLiteral("SELECT CLIFOR || TCLIFOR FROM vlm_01t WHERE OPERAZIONE = 10")).toString(),
              QStringLiteral("CL-GEC"));
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = 10")).toInt(), 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = 10")).toInt(), 3);
    // F2 recomputes and reopens without adding another entry.
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F2);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = 10")).toInt(), 3);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = 10")).toInt(), 1);
}

TEST_F(FinestraBancoTest, RecomputingANewSaleNeverAddsAnotherEntryOrResetsTheCustomer) {
    nuovaVendita();
    arc->execute(QStringLiteral("UPDATE vlm_01t SET CLIFOR = 'ROSSI' WHERE OPERAZIONE = 42"));
    w->ANAgrafica->setCurrentIndex(0);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 0);
    w->IMPOSTAtastioperazione();
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F2);
    EXPECT_EQ(w->txtCODcli->text(), QStringLiteral("ROSSI"));
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = 42")).toInt(), 3);
}

// --- customer data ------------------------------------------------------------------------------

TEST_F(FinestraBancoTest, PostcodeFillsTownAndProvinceOnlyWhenTheTownIsEmpty) {
    struct Caso {
        const char* nome;
        const char* citta;
        const char* prov;
        const char* cap;
        const char* cittaDopo;
        const char* provDopo;
    } casi[] = {{"known postcode", "", "", "50100", "FIRENZE", "FI"},
                {"town already there", "PRATO", "", "50100", "PRATO", ""},
                {"province already there", "", "XX", "50100", "FIRENZE", "XX"},
                {"unknown postcode", "", "", "99999", "", ""},
                {"several towns: the first", "", "", "40100", "BOLOGNA", "BO"}};
    for (const Caso& c : casi) {
        w->txtcitta->setText(QString::fromLatin1(c.citta));
        w->TXTPROV->setText(QString::fromLatin1(c.prov));
        w->TXTCAP->setText(QString::fromLatin1(c.cap));
        w->TXTCAP_cerca();
        EXPECT_EQ(w->txtcitta->text(), QString::fromLatin1(c.cittaDopo)) << c.nome;
        EXPECT_EQ(w->TXTPROV->text(), QString::fromLatin1(c.provDopo)) << c.nome;
    }
}

TEST_F(FinestraBancoTest, TheAbandonQuestionOfTheOccasionalCustomerIsObeyed) {
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011"));
    premi(Qt::Key_F11);
    // The pick returned the generic customer: the customer tab opens for the name.
    w->st.STATOfinestra = QStringLiteral("CLIENTEGENERICO");
    w->scheda(0);
    w->st.STATOfinestra = QStringLiteral("INSERISCEGENERICO");
    EXPECT_EQ(w->txtcitta->text(), QStringLiteral("FIRENZE"));
    EXPECT_EQ(tasto(4), QStringLiteral("F&4 Salva"));
    EXPECT_EQ(focus(), w->Txtdescriz);
    // No: back to the name.
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE: SI VUOLE ABBANDONARE L'INSERIMENTO DEL CLIENTE OCCASIONALE ? "),
                      dialogs::vbNo);
    clicScheda(1);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 0);
    EXPECT_EQ(focus(), w->Txtdescriz);
    // Yes: the occasional customer is dropped and the collection comes back.
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE: SI VUOLE ABBANDONARE L'INSERIMENTO DEL CLIENTE OCCASIONALE ? "),
                      dialogs::vbYes);
    clicScheda(1);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(focus(), w->txtpagato);
    EXPECT_EQ(w->st.STATOfinestra, QStringLiteral("INPUTLIBERO"));
    // Enter in the name moves on; F1 there does nothing.
    dlg->expectAllAnswered();
}

TEST_F(FinestraBancoTest, AnOccasionalCustomerIsTypedAndSavedWithTheSuspendedSale) {
    // The shared customer picker answers "the generic customer" through its hand-off file.
    util::commands().addProcedure(QStringLiteral("frmComodo"), [this](const util::Richiesta&) {
        drives.writeFile(QStringLiteral("C:\\VELMO\\MARIOSELCLIENTE"), QByteArray("CL-GE\r\n"));
    });
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011"));
    premi(Qt::Key_F11);
    ASSERT_EQ(focus(), w->txtpagato);
    premi(Qt::Key_F1);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 0);
    EXPECT_EQ(w->st.STATOfinestra, QStringLiteral("INSERISCEGENERICO"));
    EXPECT_EQ(focus(), w->Txtdescriz);
    EXPECT_EQ(w->txtcitta->text(), QStringLiteral("FIRENZE"));
    EXPECT_EQ(tasto(4), QStringLiteral("F&4 Salva"));
    scrive(QStringLiteral("Anna Neri"));
    premi(Qt::Key_Return); // to the address
    EXPECT_EQ(focus(), w->txtvia);
    scrive(QStringLiteral("Via Roma 1"));
    w->Txtdescriz->setFocus();
    premi(Qt::Key_F1); // only F4 acts in the name box
    EXPECT_EQ(w->st.STATOfinestra, QStringLiteral("INSERISCEGENERICO"));
    premi(Qt::Key_F4);
    // Saved, the sale goes on at the article code, which makes it free input again.
    EXPECT_EQ(w->st.STATOfinestra, QStringLiteral("INPUTLIBERO"));
    EXPECT_TRUE(w->TXTNUOCLI->text().contains(QStringLiteral("Anna Neri")));
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42")).toInt(), 0);
    util::commands().clear();
}

// The occasional customer's boxes opened from the collection as a cashier opens them: F1 in the
// amount paid, the picker answering "the generic customer", the name typed.
class ClienteOccasionaleTest : public FinestraBancoTest {
protected:
    void SetUp() override {
        FinestraBancoTest::SetUp();
        util::commands().addProcedure(QStringLiteral("frmComodo"), [this](const util::Richiesta&) {
            drives.writeFile(QStringLiteral("C:\\VELMO\\MARIOSELCLIENTE"), QByteArray("CL-GE\r\n"));
        });
    }
    void TearDown() override {
        util::commands().clear();
        FinestraBancoTest::TearDown();
    }
    // A window of its own for each case, as the fixture opens it.
    void riapre() {
        if (w->st.OPERAZIONEaperta)
            w->st.RIGHEinserite = w->st.FASEincasso = false;
        w.reset();
        w = std::make_unique<frmVenbanco>();
        w->show();
        QApplication::setActiveWindow(w.get());
        w->Load();
        w->Activate();
    }
    void apreCliente(const QString& nome) {
        ASSERT_EQ(focus(), w->txtpagato) << dove();
        premi(Qt::Key_F1);
        ASSERT_EQ(w->st.STATOfinestra, QStringLiteral("INSERISCEGENERICO"));
        ASSERT_EQ(focus(), w->Txtdescriz) << dove();
        batte(nome);
    }
    std::string dove() const { return focus() ? focus()->objectName().toStdString() : std::string("(nessuno)"); }
    // The rows of the sale open in the window.
    qint64 righeVendute() {
        return valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ?"), {w->TXTNUMOPE->text().toLongLong()})
            .toLongLong();
    }
};

// Every customer box the window reads goes to the column its data lists with it, in the header
// of the operation the sale becomes.
TEST_F(ClienteOccasionaleTest, OgniCasellaDelClienteFinisceNellaSuaColonna) {
    riapre();
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011"));
    premi(Qt::Key_F11);
    apreCliente(QStringLiteral("Anna Neri"));
    ASSERT_FALSE(HasFailure());
    const auto ultima = [this](const char* tabella) {
        return valore(QStringLiteral("SELECT COALESCE(MAX(OPERAZIONE), 0) FROM %1").arg(QLatin1String(tabella))).toLongLong();
    };
    const qint64 prima = std::max(ultima("vlm_01t"), ultima("vlm_01tb"));
    velmo::testing::TestataMostrata t{QStringLiteral("vlm_01t"), 0, QStringLiteral("VF")};
    velmo::testing::memorizzaOgniCasella(*arc, w->legameCliente(), t, [&] {
        w->Txtdescriz->setFocus();
        premi(Qt::Key_F4);
        // The new operation, wherever the suspended sale keeps its header.
        if (ultima("vlm_01tb") > prima)
            t.tabella = QStringLiteral("vlm_01tb");
        t.operazione = std::max(ultima("vlm_01t"), ultima("vlm_01tb"));
        ASSERT_GT(t.operazione, prima);
    });
}

// Saved with F4, from the name (its own key) or from another box (the window's key), the sale
// goes on at the article code: the next code typed at once is sold.
TEST_F(ClienteOccasionaleTest, AfterTheSaveTheNextArticleIsTypedAtTheCode) {
    for (QLineEdit* frmVenbanco::*da : {&frmVenbanco::Txtdescriz, &frmVenbanco::TXTTELefono}) {
        riapre();
        SCOPED_TRACE((w.get()->*da)->objectName().toStdString());
        nuovaVendita();
        scansiona(QStringLiteral("9788800000011"));
        premi(Qt::Key_F11);
        apreCliente(QStringLiteral("Anna Neri"));
        (w.get()->*da)->setFocus();
        premi(Qt::Key_F4);
        EXPECT_TRUE(w->TXTNUOCLI->text().contains(QStringLiteral("Anna Neri")));
        EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
        EXPECT_EQ(focus(), w->txtcodart) << dove();
        EXPECT_EQ(w->st.STATOfinestra, QStringLiteral("INPUTLIBERO"));
        // The sale's rows went to the customer: the counter's sale is empty, its F11 grey.
        EXPECT_EQ(tasto(11), QStringLiteral("&F11 Chiusura vendita / Incasso"));
        EXPECT_FALSE(w->CMD(11)->isEnabled());
        batte(QStringLiteral("9788800000011"));
        premi(Qt::Key_Return);
        EXPECT_EQ(righeVendute(), 1) << "the code typed did not reach the article box";
        EXPECT_TRUE(w->CMD(11)->isEnabled());
    }
}

// Esc from the customer's boxes closes the sale: the keyboard is in the search box for the next.
TEST_F(ClienteOccasionaleTest, EscClosesTheSaleWithTheKeyboardInTheSearchBox) {
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011"));
    premi(Qt::Key_F11);
    apreCliente(QStringLiteral("Anna Neri"));
    premi(Qt::Key_Escape);
    EXPECT_FALSE(w->st.OPERAZIONEaperta);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 0);
    EXPECT_EQ(focus(), w->TXTTESTricerca) << dove();
    batte(QStringLiteral("42"));
    EXPECT_EQ(w->TXTTESTricerca->text(), QStringLiteral("42"));
    EXPECT_TRUE(w->Txtdescriz->text().isEmpty());
}

// The sale set aside for the occasional customer is done with, as after a receipt: the next sale
// of the operation is totalled and collected from zero, paid in cash, and the suspended one keeps
// its own figures.
TEST_F(ClienteOccasionaleTest, TheNextSaleStartsFromZero) {
    const auto base = posting::verifica::riferimento(*arc);
    // Without a register, and with one set up but not connected (the receipt's file is written).
    struct Caso {
        const char* registratore;
        const char* nome;
    } casi[] = {{"0", "Anna Neri"}, {"2", "Marta Bianchi"}};
    // With a register the receipt's VAT summary window comes up beside the sale: back to the amount.
    const auto allIncasso = [this] {
        premi(Qt::Key_F11);
        QApplication::setActiveWindow(w.get());
        w->txtpagato->setFocus();
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.registratore);
        ctx().REGCASSAtipo = QLatin1String(c.registratore);
        ctx().REGCASSAcollegato = false;
        riapre();
        nuovaVendita();
        const qint64 oper = w->TXTNUMOPE->text().toLongLong();
        scansiona(QStringLiteral("9788800000011")); // 10,00
        EXPECT_EQ(w->Txttotpar->text(), QStringLiteral("10,00"));
        allIncasso();
        w->Bancomat->click(); // to be paid by card, then set aside
        ASSERT_TRUE(w->Bancomat->isChecked());
        apreCliente(QLatin1String(c.nome));
        premi(Qt::Key_F4);
        ASSERT_EQ(focus(), w->txtcodart) << dove();
        // Without a register the receipt leaves the returned and due boxes empty, with one at 0.
        for (QLineEdit* e : {w->Txttotpar, w->txtstorno, w->txtdaincass, w->txtTOTqua})
            EXPECT_TRUE(e->text().isEmpty() || e->text() == QLatin1String("0")) << e->objectName().toStdString();
        EXPECT_FALSE(w->Bancomat->isChecked());

        // The suspended sale as stored: one book of 10,00 for the person typed.
        const qint64 sospesa =
            valore(QStringLiteral("SELECT OPERAZIONE FROM vlm_01tb WHERE NOME = ?"), {QLatin1String(c.nome)}).toLongLong();
        ASSERT_GT(sospesa, 0);
        const auto figure = [&] {
            QStringList out{vb::Format(
                euroDb(QStringLiteral("SELECT TOTALEL FROM vlm_01tb WHERE OPERAZIONE = ?"), {sospesa}), QStringLiteral("0.00"))};
            db::Recordset rs = arc->openRecordset(
                QStringLiteral("SELECT CODICE, QUA, PREZZO FROM vlm_01cb WHERE OPERAZIONE = ? ORDER BY NUMRIG"), {sospesa});
            for (; !rs.eof(); rs.MoveNext())
                out << rs[QStringLiteral("CODICE")].str() + QLatin1Char(' ') +
                           vb::Format(rs[QStringLiteral("QUA")].cur(), QStringLiteral("0.00")) + QLatin1Char(' ') +
                           vb::Format(rs[QStringLiteral("PREZZO")].cur(), QStringLiteral("0.00"));
            return out + righeContabili(sospesa);
        };
        const QStringList primaFigure = figure();
        EXPECT_EQ(primaFigure.mid(0, 2), (QStringList{QStringLiteral("10,00"), QStringLiteral("LIB1 1,00 10,00")}));
        // It has the 10,00 to collect; the counter's operation, its rows gone, nothing.
        EXPECT_EQ(euroDb(QStringLiteral("SELECT DIFFERENZA FROM vlm_01tb WHERE OPERAZIONE = ?"), {sospesa}), euro("10.00"));
        EXPECT_TRUE(euroDb(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ?"), {oper}).isZero());

        // The next sale of 10,00 asks 10,00, and its collection is cash.
        scansiona(QStringLiteral("9788800000011"));
        EXPECT_EQ(w->Txttotpar->text(), QStringLiteral("10,00"));
        EXPECT_EQ(w->txtTOTqua->text(), QStringLiteral("1,00"));
        allIncasso();
        ASSERT_EQ(focus(), w->txtpagato) << dove();
        EXPECT_EQ(w->txtdaincass->text(), QStringLiteral("10"));
        scrive(QStringLiteral("10"));
        EXPECT_EQ(w->txtresto->text(), QStringLiteral("0"));
        premi(Qt::Key_Return);
        EXPECT_EQ(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {oper}), euro("10.00"));
        const QStringList righe = righeContabili(oper);
        ASSERT_GE(righe.size(), 2);
        EXPECT_EQ(righe.mid(righe.size() - 2),
                  (QStringList{QStringLiteral("C CL-GE A 10,00"), QStringLiteral("O 0101 D 10,00")}));
        EXPECT_EQ(figure(), primaFigure);
        premi(Qt::Key_Escape);
        EXPECT_FALSE(w->st.OPERAZIONEaperta);
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// A sale handed from the payment tab to a customer of the registry, by "Emissione fattura" or as a
// suspended operation, takes what is left to collect with its rows: the new operation has the
// 10,00 to collect, the counter's operation nothing.
TEST_F(ClienteOccasionaleTest, ASaleHandedToACustomerTakesWhatIsLeftToCollect) {
    arc->execute(QStringLiteral("INSERT OR IGNORE INTO vlm_cl (CODICE, RAGSOC) VALUES ('ROSSI', 'Rossi Anna')"));
    util::commands().addProcedure(QStringLiteral("frmComodo"), [this](const util::Richiesta&) {
        drives.writeFile(QStringLiteral("C:\\VELMO\\MARIOSELCLIENTE"), QByteArray("ROSSI\r\n"));
    });
    const auto base = posting::verifica::riferimento(*arc);
    const struct {
        const char* come;
        void (frmVenbanco::*clic)();
        const char* tabella;
    } casi[] = {{"Emissione fattura", &frmVenbanco::TXTfattura_Click, "vlm_01t"},
                {"operazione sospesa", &frmVenbanco::txtopesos_DblClick, "vlm_01tb"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.come);
        riapre();
        nuovaVendita();
        const qint64 oper = w->TXTNUMOPE->text().toLongLong();
        scansiona(QStringLiteral("9788800000011")); // 10,00
        premi(Qt::Key_F11);
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
        (w.get()->*c.clic)();
        const qint64 nuova =
            valore(QStringLiteral("SELECT MAX(OPERAZIONE) FROM %1 WHERE CLIFOR = 'ROSSI'").arg(QLatin1String(c.tabella))).toLongLong();
        ASSERT_GT(nuova, oper);
        EXPECT_EQ(righeVendute(), 0);
        EXPECT_EQ(euroDb(QStringLiteral("SELECT DIFFERENZA FROM %1 WHERE OPERAZIONE = ?").arg(QLatin1String(c.tabella)), {nuova}),
                  euro("10.00"));
        EXPECT_TRUE(euroDb(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ?"), {oper}).isZero());
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// A save refused for want of rows leaves the customer being typed, and the search of another
// sale closed as it was while typing.
TEST_F(ClienteOccasionaleTest, ARefusedSaveKeepsTheSearchClosed) {
    nuovaVendita();
    clicScheda(2); // the payment tab of a sale with no rows
    apreCliente(QStringLiteral("Anna Neri"));
    ASSERT_FALSE(w->TEricerca->isEnabled());
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna riga da trasferire al cliente."), dialogs::vbOK);
    premi(Qt::Key_F4);
    dlg->expectAllAnswered();
    EXPECT_EQ(w->st.STATOfinestra, QStringLiteral("INSERISCEGENERICO"));
    EXPECT_FALSE(w->TEricerca->isEnabled());
    EXPECT_FALSE(w->TXTTESTricerca->isEnabled());
    EXPECT_TRUE(w->ANAGRAFICI->isEnabled());
    EXPECT_EQ(w->Txtdescriz->text(), QStringLiteral("Anna Neri"));
}

// A click on another page while the occasional customer is typed keeps the customer with the sale
// set aside, as F4 does, whatever page is clicked and whichever box was typed last; the sale goes
// on at the article code. A save the sale refuses keeps the customer's page with what was typed.
TEST_F(ClienteOccasionaleTest, APageClickedKeepsTheCustomerTyped) {
    const auto base = posting::verifica::riferimento(*arc);
    struct Caso {
        int pagina;
        const char* nome;
        bool indirizzo; // the address typed after the name
    } casi[] = {{1, "Lucia Bruni", true}, {2, "Paolo Gialli", false}, {3, "Elena Viola", true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        riapre();
        nuovaVendita();
        scansiona(QStringLiteral("9788800000011"));
        premi(Qt::Key_F11);
        apreCliente(QLatin1String(c.nome));
        if (c.indirizzo) {
            premi(Qt::Key_Return);
            batte(QStringLiteral("Via Po 3"));
        }
        clicScheda(c.pagina); // no question: nothing is abandoned
        dlg->expectAllAnswered();
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01tb WHERE NOME = ?"), {QLatin1String(c.nome)}).toInt(), 1);
        if (c.indirizzo)
            EXPECT_EQ(valore(QStringLiteral("SELECT VIA FROM vlm_01tb WHERE NOME = ?"), {QLatin1String(c.nome)}).toString(),
                      QStringLiteral("Via Po 3"));
        EXPECT_TRUE(w->TXTNUOCLI->text().contains(QLatin1String(c.nome)));
        EXPECT_EQ(righeVendute(), 0) << "the rows went with the customer's sale";
        EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
        EXPECT_EQ(focus(), w->txtcodart) << dove();
        EXPECT_FALSE(w->ANAGRAFICI->isEnabled());
    }
    // Nothing to set aside: the save is refused, the customer stays typed on its page.
    riapre();
    nuovaVendita();
    clicScheda(2);
    apreCliente(QStringLiteral("Anna Neri"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna riga da trasferire al cliente."), dialogs::vbOK);
    clicScheda(1);
    dlg->expectAllAnswered();
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 0);
    EXPECT_EQ(w->st.STATOfinestra, QStringLiteral("INSERISCEGENERICO"));
    EXPECT_EQ(w->Txtdescriz->text(), QStringLiteral("Anna Neri"));
    EXPECT_EQ(focus(), w->Txtdescriz) << dove();
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The collection's date belongs to the collection: Enter there collects the amount paid as Enter
// in the amount does (never the receipt group's look-up after it); with no amount typed, the
// keyboard goes back to the amount and nothing is collected.
TEST_F(FinestraBancoTest, EnterInTheCollectionDateCollects) {
    const auto base = posting::verifica::riferimento(*arc);
    nuovaVendita();
    const qint64 oper = w->TXTNUMOPE->text().toLongLong();
    scansiona(QStringLiteral("9788800000011")); // 10,00
    premi(Qt::Key_F11);
    ASSERT_EQ(focus(), w->txtpagato);
    const auto pagato = [&] { return euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {oper}); };
    // No amount yet: back to it, nothing collected.
    w->txtpagato->clear();
    premi(Qt::Key_Tab);
    ASSERT_EQ(focus(), w->txtdatapaG);
    premi(Qt::Key_Return);
    EXPECT_EQ(focus(), w->txtpagato);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(pagato(), Currency());
    // 50 handed over for 10,00: the 10,00 due is collected, dated by the box.
    scrive(QStringLiteral("50"));
    premi(Qt::Key_Tab);
    ASSERT_EQ(focus(), w->txtdatapaG);
    premi(Qt::Key_Return);
    EXPECT_EQ(pagato(), euro("10.00"));
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(focus(), w->txtcodart);
    const QStringList righe = righeContabili(oper);
    ASSERT_GE(righe.size(), 2);
    EXPECT_EQ(righe.mid(righe.size() - 2), (QStringList{QStringLiteral("C CL-GE A 10,00"), QStringLiteral("O 0101 D 10,00")}));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// Enter in the empty article code is F5 there: with the bar showing F5 off it does nothing.
TEST_F(FinestraBancoTest, EnterInTheEmptyCodeDoesNothingWhileF5IsOff) {
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011"));
    ASSERT_EQ(focus(), w->txtcodart);
    ASSERT_TRUE(w->txtcodart->text().isEmpty());
    EXPECT_FALSE(w->CMD(5)->isEnabled());
    premi(Qt::Key_Return);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
    EXPECT_FALSE(w->st.INCASSOpreparato);
    EXPECT_EQ(focus(), w->txtcodart);
}

// The header page clicked with a sale open gives no box the keyboard: the tab bar keeps it, and
// Esc from there closes the sale as the key's button does.
TEST_F(FinestraBancoTest, EscAfterAClickOnTheHeaderPageClosesTheSale) {
    nuovaVendita();
    clicScheda(0);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 0);
    ASSERT_NE(focus(), nullptr) << "the keyboard is nowhere in the window";
    EXPECT_TRUE(w->isAncestorOf(focus()));
    premi(Qt::Key_Escape);
    EXPECT_FALSE(w->st.OPERAZIONEaperta);
    EXPECT_EQ(focus(), w->TXTTESTricerca);
    EXPECT_FALSE(valore(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = 42")).toBool());
}

// The receipt summary shown beside a sale closes with the counter that showed it last; another
// counter closing leaves it.
TEST_F(FinestraBancoTest, TheReceiptSummaryClosesWithItsCounter) {
    ctx().REGCASSAtipo = QStringLiteral("2");
    ctx().REGCASSAcollegato = false;
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011"));
    premi(Qt::Key_F11);
    QPointer<Form> riepilogo = forms::existing(QStringLiteral("frmVISscontr"));
    ASSERT_TRUE(riepilogo && riepilogo->isVisible());
    auto altro = std::make_unique<frmVenbanco>();
    altro->show();
    altro->Load();
    EXPECT_TRUE(altro->Unload(UnloadMode::FormControlMenu));
    EXPECT_TRUE(riepilogo && riepilogo->isVisible()) << "closed with a counter that did not show it";
    w->st.RIGHEinserite = w->st.FASEincasso = false;
    EXPECT_TRUE(w->Unload(UnloadMode::FormControlMenu));
    EXPECT_TRUE(!riepilogo || !riepilogo->isVisible());
}

TEST_F(FinestraBancoTest, ClosingTheWindowWithASaleOpenAsksAndReleasesTheLock) {
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011"));
    dlg->expectMsgBox(QStringLiteral("Vendita in corso"), dialogs::vbNo);
    EXPECT_FALSE(w->Unload(UnloadMode::FormControlMenu));
    EXPECT_TRUE(valore(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = 42")).toBool());
    dlg->expectMsgBox(QStringLiteral("Vendita in corso"), dialogs::vbYes);
    EXPECT_TRUE(w->Unload(UnloadMode::FormControlMenu));
    EXPECT_FALSE(valore(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = 42")).toBool());
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = 42")).toInt(), 3);
    EXPECT_EQ(euroDb(QStringLiteral("SELECT IMPORTODOC FROM vlm_01m WHERE OPERMOMA = 42 AND NUMRIGA = 1")),
              Currency::fromInt(10));
    dlg->expectAllAnswered();
}

// Back on the rows from the payment tab (a click there, Esc back): an article typed then takes
// the row's keys, as it does when the rows page never was left.
TEST_F(FinestraBancoTest, AnArticleTypedAfterThePaymentTabTakesTheRowsKeys) {
    nuovaVendita();
    clicScheda(2);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    premi(Qt::Key_Escape);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
    ASSERT_EQ(focus(), w->txtcodart);
    w->txtcodart->setText(QStringLiteral("LIB1"));
    w->CARICAarticolo();
    ASSERT_TRUE(w->st.RIGAattiva);
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE UNA VENDITA PRECEDENTE"), dialogs::vbNo);
    premi(Qt::Key_F1);
    dlg->expectAllAnswered();
}

// The keyboard left in the pages' tabs or on a key's button (a click, Shift+Tab from the article
// code): the function keys the bar shows act from there too.
TEST_F(FinestraBancoTest, TheBarsKeysActFromTheTabsAndTheKeyButtons) {
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011"));
    for (QWidget* da : std::initializer_list<QWidget*>{w->ANAgrafica->tabBar(), w->CMD(7), w->CMD(0)}) {
        SCOPED_TRACE(da->objectName().toStdString());
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
        da->setFocus();
        ASSERT_EQ(focus(), da);
        ASSERT_TRUE(w->CMD(11)->isEnabled());
        premi(Qt::Key_F11); // the collection
        EXPECT_EQ(w->ANAgrafica->currentIndex(), 2);
        EXPECT_EQ(focus(), w->txtpagato);
        premi(Qt::Key_Escape); // back to the rows, nothing collected
    }
}

// The keyboard left on a record button (a letter it shares with another control puts it there):
// the bar's keys act from it too, F3 "Elimina" asking to delete the sale shown.
TEST_F(FinestraBancoTest, TheBarsKeysActFromTheRecordButtons) {
    venditaIncassata();
    riapre42();
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 0);
    for (QPushButton* b : w->TECMDSPORTA) {
        SCOPED_TRACE(b->objectName().toStdString());
        b->setFocus();
        ASSERT_EQ(focus(), b);
        ASSERT_TRUE(w->CMD(3)->isEnabled());
        dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare la vendita? "), dialogs::vbNo);
        premi(Qt::Key_F3);
        dlg->expectAllAnswered();
        EXPECT_TRUE(w->st.OPERAZIONEaperta);
    }
}

// A row clicked and let go with Esc after the last row written: the sale left then, by closing
// the window or by Esc on the header page, still posts its entry as its rows are.
TEST_F(FinestraBancoTest, ASaleLeftAfterARowClickedPostsItsEntry) {
    const auto base = posting::verifica::riferimento(*arc);
    for (const bool finestra : {true, false}) {
        SCOPED_TRACE(finestra ? "window closed" : "Esc on the header");
        if (!w->isLoaded()) {
            w = std::make_unique<frmVenbanco>();
            w->show();
            QApplication::setActiveWindow(w.get());
            w->Load();
            w->Activate();
        }
        nuovaVendita();
        const qint64 oper = w->TXTNUMOPE->text().toLongLong();
        scansiona(QStringLiteral("9788800000011"));
        const Currency totale = Currency::parse(w->TXTTOTOPE->text());
        ASSERT_FALSE(totale.isZero());
        w->COrpo->setFocus();
        w->COrpo_ItemClick(1);
        ASSERT_TRUE(w->st.RIGAattiva);
        w->COrpo->setFocus();
        premi(Qt::Key_Escape);
        ASSERT_FALSE(w->st.RIGAattiva);
        ASSERT_TRUE(w->st.OPERAZIONEaperta);
        if (finestra) {
            EXPECT_TRUE(w->Unload(UnloadMode::FormControlMenu));
        } else {
            clicScheda(0);
            w->TXTTESTricerca->setFocus();
            premi(Qt::Key_Escape);
            EXPECT_FALSE(w->st.OPERAZIONEaperta);
        }
        EXPECT_EQ(euroDb(QStringLiteral("SELECT SUM(IMPORTODOC) FROM vlm_01m WHERE OPERMOMA = ? AND TCLIFOR = 'C'"), {oper}),
                  totale);
        dlg->expectAllAnswered();
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    }
}

// --- deleting the sale, what is collected, the accounting card ----------------------------------

class EliminazioneTest : public FinestraBancoTest {
protected:
    // Every figure a sale moves: balances of customers and accounts, stock counters (the dates of
    // the last movements are a record, not a figure, and stay).
    QString istantanea() {
        QStringList out;
        for (const char* sql : {"SELECT CODICE, SALDODARE, SALDOAVERE, SALDO FROM vlm_cl ORDER BY CODICE",
                                "SELECT CODICE, SALDODARE, SALDOAVERE, SALDO FROM vlm_con ORDER BY CODICE",
                                "SELECT CODICE, GIACENZA FROM vlm_art ORDER BY CODICE",
                                "SELECT CODICE, MAGA, GIACENZA, GIAColli, VENDUTO, RECLI, OMAGGIO, PRENOTATO, SAGGI, GIACENZAU, "
                                "ACQUISTO, OMAFOR, VIFOR, RESOA, GIACENZAO FROM vlm_01s ORDER BY CODICE, MAGA"}) {
            db::Recordset rs = arc->openRecordset(QString::fromLatin1(sql));
            for (; !rs.eof(); rs.MoveNext()) {
                QStringList campi;
                for (const QString& f : rs.fieldNames())
                    campi << rs[f].str();
                out << campi.join(QLatin1Char(' '));
            }
        }
        return out.join(QLatin1Char('\n'));
    }
    int conta(const char* tabella, const char* campo) {
        return valore(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 42")
                          .arg(QString::fromLatin1(tabella), QString::fromLatin1(campo)))
            .toInt();
    }
    QList<int> conteggi() {
        return {conta("vlm_01t", "OPERAZIONE"), conta("vlm_01c", "OPERAZIONE"), conta("vlm_01i", "OPERMAGA"),
                conta("vlm_01m", "OPERMOMA")};
    }
    // Sale 42: two copies of LIB1 and one of LIB2 (40,00), 50 handed over, then reopened from
    // the search box so that it stands open on the header tab.
    void venditaIncassataERiaperta() {
        nuovaVendita();
        scansiona(QStringLiteral("2*9788800000011"));
        scansiona(QStringLiteral("9788800000028"));
        premi(Qt::Key_F11);
        ASSERT_EQ(focus(), w->txtpagato);
        scrive(QStringLiteral("50"));
        premi(Qt::Key_Return);
        ASSERT_NO_FATAL_FAILURE(riapre42());
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 0);
        ASSERT_EQ(tasto(3), QStringLiteral("F&3 Elimina"));
    }
};

TEST_F(EliminazioneTest, F3DeletesTheSaleWithAllItMovedOnlyWhenAllowedAndConfirmed) {
    const QString prima = istantanea();
    venditaIncassataERiaperta();
    const QList<int> pieni = conteggi();
    ASSERT_EQ(pieni, (QList<int>{1, 2, 1, 5}));
    const QString dopoVendita = istantanea();
    ASSERT_NE(dopoVendita, prima);

    const QString primaDomanda = QStringLiteral("Sicuri di eliminare la vendita? ");
    const QString secondaDomanda = QStringLiteral("Confermi la cancellazione della vendita e dei relativi movimenti ? ");
    struct Caso {
        const char* nome;
        bool abilitato;
        QList<QPair<QString, int>> risposte;
        bool eliminata;
    } casi[] = {
        {"user without the right", false,
         {{QStringLiteral("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."), dialogs::vbOK}}, false},
        {"no to the first question", true, {{primaDomanda, dialogs::vbNo}}, false},
        {"no to the second question", true, {{primaDomanda, dialogs::vbYes}, {secondaDomanda, dialogs::vbNo}}, false},
        {"confirmed", true, {{primaDomanda, dialogs::vbYes}, {secondaDomanda, dialogs::vbYes}}, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx().UTENTEabilitatomodifiche = c.abilitato;
        for (const auto& [testo, risposta] : c.risposte)
            dlg->expectMsgBox(testo, risposta);
        w->TXTTESTricerca->setFocus();
        premi(Qt::Key_F3);
        dlg->expectAllAnswered();
        EXPECT_EQ(focus(), w->TXTTESTricerca);
        EXPECT_EQ(w->st.OPERAZIONEaperta, !c.eliminata);
        if (!c.eliminata) {
            EXPECT_EQ(conteggi(), pieni);
            EXPECT_EQ(istantanea(), dopoVendita);
            EXPECT_TRUE(valore(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = 42")).toBool());
        }
    }
    // Rows, VAT summary, sale entry and collection gone; stock and every balance back where they were.
    EXPECT_EQ(conteggi(), (QList<int>{0, 0, 0, 0}));
    EXPECT_EQ(istantanea(), prima);
    EXPECT_TRUE(w->TXTNUMOPE->text().isEmpty());
    EXPECT_EQ(w->COrpo->rowCount(), 0);
    EXPECT_EQ(tasto(11), QStringLiteral("&F11 Nuova vendita"));
}

TEST_F(EliminazioneTest, ADeletionThatCannotFinishLeavesEverythingInPlace) {
    venditaIncassataERiaperta();
    const QList<int> pieni = conteggi();
    const QString stato = istantanea();
    // LIB2's stock counters vanished meanwhile: its row cannot be taken back, after LIB1's was.
    arc->execute(QStringLiteral("DELETE FROM vlm_01s WHERE CODICE = 'LIB2'"));
    const QString senzaContatori = istantanea();
    ASSERT_NE(senzaContatori, stato);
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare la vendita? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Confermi la cancellazione della vendita"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Anomalia"), dialogs::vbOK);
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F3);
    dlg->expectAllAnswered();
    EXPECT_TRUE(w->st.OPERAZIONEaperta);
    EXPECT_EQ(conteggi(), pieni);
    EXPECT_EQ(istantanea(), senzaContatori);
    EXPECT_EQ(euroDb(QStringLiteral("SELECT SUM(QUA) FROM vlm_01c WHERE OPERAZIONE = 42")), Currency::fromInt(3));
    EXPECT_TRUE(valore(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = 42")).toBool());
}

// A sale of 10,00 with 4,00 collected and a copy of 2,00 of an earlier sale taken back: the
// recalculation shows the sale, the copy taken back, what was collected and the 4,00 left; two
// more copies taken back leave nothing to collect, and it says so.
TEST_F(FinestraBancoTest, RecalculationShowsWhatIsCollectedAndWhatIsStillDue) {
    const QString reso = QStringLiteral("SI VUOLE VERAMENTE STORNARE UNA VENDITA PRECEDENTE ? ");
    articolo(QStringLiteral("RESO"), QStringLiteral("Copia resa"), {}, "2", QStringLiteral("4"), "0");
    const auto base = posting::verifica::riferimento(*arc);
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011")); // 10,00
    premi(Qt::Key_F11);
    scrive(QStringLiteral("4"));
    premi(Qt::Key_Return);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
    scansiona(QStringLiteral("RESO"));
    dlg->expectMsgBox(reso, dialogs::vbYes);
    premi(Qt::Key_F1);
    dlg->expectAllAnswered();
    clicScheda(2);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    w->txtrical_Click();
    EXPECT_EQ(w->LBLincassoto->text(), QStringLiteral("IMPORTO GIA' INCASSATO"));
    EXPECT_EQ(w->txtvepa->text(), QStringLiteral("10"));
    EXPECT_EQ(w->txtstorno->text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtdaincass->text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtpagato->text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtresto->text(), QStringLiteral("4"));
    EXPECT_TRUE(w->isEnabled());
    // Nothing more to collect: the recalculation says so.
    premi(Qt::Key_Escape);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
    scansiona(QStringLiteral("RESO"));
    ASSERT_EQ(focus(), w->txtqua);
    scrive(QStringLiteral("2"));
    dlg->expectMsgBox(reso, dialogs::vbYes);
    premi(Qt::Key_F1);
    clicScheda(2);
    dlg->expectMsgBox(QString::fromUtf8("Attenzione: Operazione già chiusa."), dialogs::vbOK);
    w->txtrical_Click();
    dlg->expectAllAnswered();
    EXPECT_EQ(w->txtstorno->text(), QStringLiteral("6"));
    EXPECT_EQ(w->txtpagato->text(), QStringLiteral("0"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// A sale of 10,00 and 20,00 collected whole, opened again and lowered while it is open (its 20,00
// row taken back): it charges 10,00 on 30,00 collected, and what is left to collect is the
// customer's 20,00 credit.
TEST_F(FinestraBancoTest, ASaleLoweredAfterItWasPaidOwesTheCustomerWhileOpen) {
    const auto base = posting::verifica::riferimento(*arc);
    const auto daIncassare = [this] { return euroDb(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = 42")); };
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011")); // 10,00
    scansiona(QStringLiteral("9788800000028")); // 20,00
    premi(Qt::Key_F11);
    ASSERT_EQ(focus(), w->txtpagato);
    scrive(QStringLiteral("30"));
    premi(Qt::Key_Return);
    EXPECT_TRUE(daIncassare().isZero());
    ASSERT_NO_FATAL_FAILURE(riapre42());
    clicScheda(1);
    ASSERT_NO_FATAL_FAILURE(stornaLinea(QStringLiteral("LIB2")));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = 42")), euro("10"));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = 42")), euro("30"));
    EXPECT_EQ(daIncassare(), euro("-20"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// A sale of 10,00 and 20,00 whose 20,00 row is taken back inside it, a copy of 2,50 of an earlier
// sale taken back, a used copy bought from the customer and 4,00 collected: F2 shows the sale's
// 10,00, the 2,50 taken back, the 4,00 collected and 3,50 still to collect (the reversed row
// left the total once, the cash paid for the used copy is none the sale collected); 5,00 handed
// over shows 1,50 of change, and Enter collects the 3,50: the sale is settled.
TEST_F(FinestraBancoTest, TheRecalculationIsTheArithmeticOfTheStoredSale) {
    const auto base = posting::verifica::riferimento(*arc);
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011")); // 10,00
    scansiona(QStringLiteral("9788800000028")); // 20,00
    ASSERT_NO_FATAL_FAILURE(stornaLinea(QStringLiteral("LIB2")));
    scansiona(QStringLiteral("CAN1")); // 2,50 taken back
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE UNA VENDITA PRECEDENTE ? "), dialogs::vbYes);
    premi(Qt::Key_F1);
    scansiona(QStringLiteral("LIB2")); // bought used
    premi(Qt::Key_F7);
    ASSERT_EQ(focus(), w->txtpre);
    w->txtpre->selectAll();
    scrive(QStringLiteral("8"));
    premi(Qt::Key_F2);
    dlg->expectAllAnswered();
    ASSERT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42 AND TQUA = 'AU'")).toInt(), 1);
    premi(Qt::Key_F11);
    ASSERT_EQ(focus(), w->txtpagato);
    scrive(QStringLiteral("4"));
    premi(Qt::Key_Return);
    clicScheda(2);
    ASSERT_EQ(focus(), w->txtpagato);
    QTest::mouseClick(w->CMD(2), Qt::LeftButton);
    EXPECT_EQ(w->LBLincassoto->text(), QStringLiteral("IMPORTO GIA' INCASSATO"));
    EXPECT_EQ(w->txtvepa->text(), QStringLiteral("10"));
    EXPECT_EQ(w->txtstorno->text(), QStringLiteral("2,5"));
    EXPECT_EQ(w->txtdaincass->text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtpagato->text(), QStringLiteral("3,5"));
    EXPECT_EQ(w->txtresto->text(), QStringLiteral("3,5"));
    // 5,00 handed over: 1,50 of change.
    ASSERT_EQ(focus(), w->txtpagato);
    scrive(QStringLiteral("5"));
    EXPECT_EQ(w->txtresto->text(), QStringLiteral("1,5"));
    premi(Qt::Key_Return);
    EXPECT_EQ(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = 42")), euro("7.50"));
    EXPECT_EQ(valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = 42")).toString(),
              QStringLiteral("C"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The end of a sale (Esc on the rows) asks while the sale as stored has something unpaid,
// whatever its partial box shows: after a visit to the payment tab left without paying, after
// part of it collected; No shows the collection of what is left. Paid in full, it just ends.
TEST_F(FinestraBancoTest, TheEndOfASaleAsksWhileTheStoredSaleHasSomethingUnpaid) {
    const QString termina = QStringLiteral("ATTENZIONE: Terminare la vendita senza registrare l'incasso ? ");
    const QString sospesa = QStringLiteral("ATTENZIONE: Registrare una operazione sospesa ? ");
    const auto base = posting::verifica::riferimento(*arc);
    struct Caso {
        const char* nome;
        const char* pagato; // "": the payment tab left with Esc
        const char* resta;  // "": nothing left, no question
    } casi[] = {{"the payment tab left without paying", "", "10"},
                {"part of it collected", "4", "6"},
                {"paid in full", "10", ""}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        nuovaVendita();
        scansiona(QStringLiteral("9788800000011")); // 10,00
        premi(Qt::Key_F11);
        ASSERT_EQ(focus(), w->txtpagato);
        if (*c.pagato) {
            scrive(QString::fromLatin1(c.pagato));
            premi(Qt::Key_Return);
        } else {
            premi(Qt::Key_Escape);
        }
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
        if (*c.resta) {
            dlg->expectMsgBox(termina, dialogs::vbNo);
            w->txtcodart->setFocus();
            premi(Qt::Key_Escape);
            dlg->expectAllAnswered();
            ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
            EXPECT_EQ(w->txtdaincass->text(), QLatin1String(c.resta));
            premi(Qt::Key_Escape); // the collection abandoned
            dlg->expectMsgBox(termina, dialogs::vbYes);
            dlg->expectMsgBox(sospesa, dialogs::vbNo);
        }
        w->txtcodart->setFocus();
        premi(Qt::Key_Escape);
        dlg->expectAllAnswered();
        ASSERT_FALSE(w->st.OPERAZIONEaperta);
        EXPECT_EQ(w->ANAgrafica->currentIndex(), 0);
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The rows page's "Vendita" and "Parziale" show the sale as its header stands after every
// write, whatever the payment tab cleared: the sale's total, and what it still has to collect.
TEST_F(FinestraBancoTest, TheSaleAndThePartialShowTheStoredSaleAfterEveryWrite) {
    const auto base = posting::verifica::riferimento(*arc);
    const auto totali = [this] { return w->TXTTOTOPE->text() + QStringLiteral(" / ") + w->Txttotpar->text(); };
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011")); // 10,00
    scansiona(QStringLiteral("9788800000028")); // 20,00
    EXPECT_EQ(totali(), QStringLiteral("30,00 / 30,00"));
    premi(Qt::Key_F11);
    premi(Qt::Key_Escape); // the payment tab left without paying
    EXPECT_EQ(totali(), QStringLiteral("30,00 / 30,00"));
    scansiona(QStringLiteral("CAN1"));
    premi(Qt::Key_F9); // 2,50
    EXPECT_EQ(totali(), QStringLiteral("32,50 / 32,50"));
    ASSERT_EQ(w->COrpo->rowCount(), 1);
    w->COrpo->setFocus();
    w->COrpo_ItemClick(1);
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "), dialogs::vbYes);
    premi(Qt::Key_F3); // the row reversed
    EXPECT_EQ(totali(), QStringLiteral("30,00 / 30,00"));
    premi(Qt::Key_F11);
    scrive(QStringLiteral("4"));
    premi(Qt::Key_Return); // part of it collected
    EXPECT_EQ(totali(), QStringLiteral("30,00 / 26,00"));
    scansiona(QStringLiteral("9788800000028"));
    EXPECT_EQ(totali(), QStringLiteral("50,00 / 46,00"));
    premi(Qt::Key_F11);
    scrive(QStringLiteral("46"));
    premi(Qt::Key_Return);
    EXPECT_EQ(totali(), QStringLiteral("50,00 / 0"));
    dlg->expectAllAnswered();
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The sale's only row reversed: the partial reads as the reversal writes it, "0,00", as the sale
// does; a new sale's partial reads "0".
TEST_F(FinestraBancoTest, TheOnlyRowReversedLeavesThePartialAtNoughtWithItsDecimals) {
    const auto base = posting::verifica::riferimento(*arc);
    nuovaVendita();
    EXPECT_EQ(w->Txttotpar->text(), QStringLiteral("0"));
    scansiona(QStringLiteral("9788800000011")); // 10,00
    ASSERT_EQ(w->Txttotpar->text(), QStringLiteral("10,00"));
    ASSERT_EQ(w->COrpo->rowCount(), 1);
    w->COrpo->setFocus();
    w->COrpo_ItemClick(1);
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "), dialogs::vbYes);
    premi(Qt::Key_F3);
    dlg->expectAllAnswered();
    EXPECT_EQ(w->TXTTOTOPE->text() + QStringLiteral(" / ") + w->Txttotpar->text(), QStringLiteral("0,00 / 0,00"));
    premi(Qt::Key_Escape);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// A sale paid in full here, then a row added to it by another workstation: F11 here collects
// the 20,00 that row left unpaid, and this window's next row shows the sale with it.
TEST_F(FinestraBancoTest, AnotherWorkstationsRowIsCollectedAndShownHere) {
    const auto base = posting::verifica::riferimento(*arc);
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011")); // 10,00
    premi(Qt::Key_F11);
    scrive(QStringLiteral("10"));
    premi(Qt::Key_Return);
    ASSERT_EQ(w->Txttotpar->text(), QStringLiteral("0"));
    std::unique_ptr<frmVenbanco> w2;
    ASSERT_NO_FATAL_FAILURE(altraPostazioneAggiungeUnaRiga(w2));
    w2->st.RIGHEinserite = w2->st.FASEincasso = false;
    w2.reset();
    ctx().UTENTEcorrente = QStringLiteral("MARIO");
    QApplication::setActiveWindow(w.get());
    w->txtcodart->setFocus();
    premi(Qt::Key_F11);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    ASSERT_EQ(focus(), w->txtpagato);
    EXPECT_EQ(w->txtdaincass->text(), QStringLiteral("20"));
    scrive(QStringLiteral("20"));
    premi(Qt::Key_Return);
    EXPECT_EQ(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = 42")), Currency::fromInt(30));
    scansiona(QStringLiteral("CAN1"));
    premi(Qt::Key_F9); // 2,50
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("32,50"));
    EXPECT_EQ(w->Txttotpar->text(), QStringLiteral("2,50"));
    EXPECT_EQ(w->TXTDIF->text(), QStringLiteral("2,50"));
    premi(Qt::Key_F11);
    scrive(QStringLiteral("2,5"));
    premi(Qt::Key_Return);
    premi(Qt::Key_Escape);
    ASSERT_FALSE(w->st.OPERAZIONEaperta);
    dlg->expectAllAnswered();
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The amount's F1, F5 and F9 (suspended sale, automatic collection, merge) act while the
// collection lights their keys, each showing its key alone, pressed in the amount or from the
// button: F1 and F9 even on a sale with nothing sold, where the merge finds no row to move and
// says so, making no document for the customer; F5, with nothing to collect, is grey. F3, F4,
// F10 and F11 show their keys alone too, grey. On
// the payment page reached from the header the keys are grey, and pressed in the amount they do
// nothing.
TEST_F(FinestraBancoTest, TheAmountsOwnKeysActOnlyWhileTheCollectionLightsThem) {
    int scelte = 0;
    util::commands().addProcedure(QStringLiteral("frmComodo"), [this, &scelte](const util::Richiesta&) {
        ++scelte;
        drives.writeFile(QStringLiteral("C:\\VELMO\\MARIOSELcliente"), QByteArray("ROSSI\r\n"));
    });
    const auto base = posting::verifica::riferimento(*arc);
    const QString documenti = QStringLiteral("SELECT COUNT(*) FROM vlm_01tb");
    const int primaDocumenti = valore(documenti).toInt();
    nuovaVendita();
    clicScheda(2); // the collection of a sale with nothing sold
    ASSERT_EQ(focus(), w->txtpagato);
    const char* const tasti[] = {"", "F&1", "", "F&3", "F&4", "F&5", "", "", "", "F&9", "F1&0", "&F11"};
    for (int k : {1, 3, 4, 5, 9, 10, 11}) {
        EXPECT_EQ(w->CMD(k)->isEnabled(), k == 1 || k == 9) << k;
        EXPECT_EQ(w->CMD(k)->text(), QString::fromUtf8(tasti[k])) << k;
    }
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna riga da trasferire al cliente."), dialogs::vbOK);
    premi(Qt::Key_F9);
    dlg->expectAllAnswered();
    EXPECT_EQ(scelte, 1);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna riga da trasferire al cliente."), dialogs::vbOK);
    w->CMD(9)->click();
    dlg->expectAllAnswered();
    EXPECT_EQ(scelte, 2);
    EXPECT_EQ(valore(documenti).toInt(), primaDocumenti);

    // A sale left unpaid, its payment page reached from the header: grey, and nothing done.
    premi(Qt::Key_Escape);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
    scansiona(QStringLiteral("9788800000011"));
    premi(Qt::Key_F11);
    premi(Qt::Key_Escape);
    clicScheda(0);
    clicScheda(2);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    w->txtpagato->setFocus();
    ASSERT_EQ(focus(), w->txtpagato);
    const int movimenti = valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt();
    for (const auto k : {Qt::Key_F1, Qt::Key_F5, Qt::Key_F9}) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(w->CMD(k - Qt::Key_F1 + 1)->isEnabled());
        premi(k);
        EXPECT_EQ(scelte, 2);
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt(), movimenti);
        EXPECT_EQ(w->ANAgrafica->currentIndex(), 2);
    }
    dlg->expectAllAnswered();
    util::commands().clear();
    w->txtpagato->setFocus();
    scrive(QStringLiteral("10"));
    premi(Qt::Key_Return);
    premi(Qt::Key_Escape);
    ASSERT_FALSE(w->st.OPERAZIONEaperta);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// A sale of 10,00 with 4,00 collected, its payment tab shown again later: what is due is what
// the archive still has to collect, and the amount collected then is posted as typed up to it
// (the change handed back), whichever way the cashier comes to it.
TEST_F(FinestraBancoTest, ALaterCollectionPostsWhatIsTypedUpToWhatIsStillDue) {
    const auto base = posting::verifica::riferimento(*arc);
    struct Caso {
        const char* nome;
        bool ricalcola;       // F2's button before typing
        const char* digitato; // empty: Enter on the amount shown
        const char* pagato;
        const char* secondo;  // the second collection's customer line
    } casi[] = {{"F2 proposes what is missing", true, "", "10", "6,00"},
                {"the missing amount typed", false, "6", "10", "6,00"},
                {"more than due", false, "20", "10", "6,00"},
                {"less than due", false, "2,5", "6,5", "2,50"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        nuovaVendita();
        const qint64 oper = w->TXTNUMOPE->text().toLongLong();
        scansiona(QStringLiteral("9788800000011")); // 10,00
        premi(Qt::Key_F11);
        ASSERT_EQ(focus(), w->txtpagato);
        scrive(QStringLiteral("4"));
        premi(Qt::Key_Return);
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
        clicScheda(2);
        ASSERT_EQ(focus(), w->txtpagato);
        EXPECT_EQ(w->txtdaincass->text(), QStringLiteral("6"));
        if (c.ricalcola) {
            QTest::mouseClick(w->CMD(2), Qt::LeftButton);
            EXPECT_EQ(w->txtpagato->text(), QStringLiteral("6"));
        }
        scrive(QString::fromLatin1(c.digitato));
        premi(Qt::Key_Return);
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
        EXPECT_EQ(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {oper}),
                  Currency::parse(QString::fromLatin1(c.pagato)));
        EXPECT_EQ(righeContabili(oper).mid(3),
                  (QStringList{QStringLiteral("C CL-GE A 4,00"), QStringLiteral("O 0101 D 4,00"),
                               QStringLiteral("C CL-GE A ") + QLatin1String(c.secondo),
                               QStringLiteral("O 0101 D ") + QLatin1String(c.secondo)}));
        // Part of it still unpaid: the end of the sale asks, and ends it without collecting.
        if (Currency::parse(QString::fromLatin1(c.pagato)) < Currency::fromInt(10)) {
            dlg->expectMsgBox(QStringLiteral("ATTENZIONE: Terminare la vendita senza registrare l'incasso ? "), dialogs::vbYes);
            dlg->expectMsgBox(QStringLiteral("ATTENZIONE: Registrare una operazione sospesa ? "), dialogs::vbNo);
        }
        w->txtcodart->setFocus();
        premi(Qt::Key_Escape);
        ASSERT_FALSE(w->st.OPERAZIONEaperta);
        dlg->expectAllAnswered();
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// An amount typed into the amount paid stays through a recalculation (F2's button, "Ricalcola
// totali"), which shows what it falls short of; the automatic collection (F5, a double click on
// its caption or on the amount beside "Da incassare") collects what is still due, 6,00 of a
// 10,00 sale with 4,00 collected, and says so where it takes the place of an amount typed.
TEST_F(FinestraBancoTest, AnAmountTypedStaysOrTheAutomaticCollectionSaysWhyItTookItsPlace) {
    const auto base = posting::verifica::riferimento(*arc);
    const QString avviso = QStringLiteral(
        "Attenzione: l'incasso automatico registra quanto resta da incassare (6) al posto dell'importo incassato "
        "digitato (5).");
    struct Caso {
        const char* nome;
        std::function<void(frmVenbanco&)> incasso;
    } casi[] = {{"F5", [](frmVenbanco&) { premi(Qt::Key_F5); }},
                {"its caption", [](frmVenbanco& f) { QTest::mouseDClick(f.txtincauto, Qt::LeftButton); }},
                {"the amount due", [](frmVenbanco& f) { QTest::mouseDClick(f.txtdaincass, Qt::LeftButton); }}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        nuovaVendita();
        const qint64 oper = w->TXTNUMOPE->text().toLongLong();
        scansiona(QStringLiteral("9788800000011")); // 10,00
        premi(Qt::Key_F11);
        scrive(QStringLiteral("4"));
        premi(Qt::Key_Return);
        clicScheda(2);
        ASSERT_EQ(focus(), w->txtpagato);
        scrive(QStringLiteral("5"));
        QTest::mouseClick(w->CMD(2), Qt::LeftButton);
        EXPECT_EQ(w->txtpagato->text(), QStringLiteral("5,00"));
        EXPECT_EQ(w->txtresto->text(), QStringLiteral("1"));
        QTest::mouseClick(w->txtrical, Qt::LeftButton);
        EXPECT_EQ(w->txtpagato->text(), QStringLiteral("5,00"));
        EXPECT_EQ(w->LBLincassoto->text(), QStringLiteral("IMPORTO GIA' INCASSATO"));
        ASSERT_EQ(focus(), w->txtpagato);
        dlg->expectMsgBox(avviso, dialogs::vbOK);
        c.incasso(*w);
        dlg->expectAllAnswered();
        EXPECT_EQ(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {oper}), Currency::fromInt(10));
        EXPECT_EQ(righeContabili(oper).mid(5), (QStringList{QStringLiteral("C CL-GE A 6,00"), QStringLiteral("O 0101 D 6,00")}));
        w->txtcodart->setFocus();
        premi(Qt::Key_Escape);
        ASSERT_FALSE(w->st.OPERAZIONEaperta);
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The payment tab left without paying, then another row: what is due is every row not paid,
// those of the first visit with the one written since, whichever way the tab was left.
TEST_F(FinestraBancoTest, RowsLeftUnpaidOnThePaymentTabAreDueWithTheNextOnes) {
    const auto base = posting::verifica::riferimento(*arc);
    for (bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "the rows tab clicked");
        nuovaVendita();
        const qint64 oper = w->TXTNUMOPE->text().toLongLong();
        scansiona(QStringLiteral("9788800000011")); // 10,00
        premi(Qt::Key_F11);
        ASSERT_EQ(focus(), w->txtpagato);
        EXPECT_EQ(w->txtdaincass->text(), QStringLiteral("10"));
        if (esc)
            premi(Qt::Key_Escape);
        else
            clicScheda(1);
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
        w->txtcodart->setFocus();
        scansiona(QStringLiteral("9788800000028")); // 20,00
        premi(Qt::Key_F11);
        ASSERT_EQ(focus(), w->txtpagato);
        EXPECT_EQ(w->txtdaincass->text(), QStringLiteral("30"));
        scrive(QStringLiteral("30"));
        premi(Qt::Key_Return);
        EXPECT_EQ(euroDb(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {oper}), Currency::fromInt(30));
        EXPECT_EQ(valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = ?"), {oper}).toString(),
                  QStringLiteral("C"));
        w->txtcodart->setFocus();
        premi(Qt::Key_Escape);
        ASSERT_FALSE(w->st.OPERAZIONEaperta);
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// Each row written brings the balance, the open mark and the summary up to date: three rows for
// 37,50 leave 37,50 to collect, the sale open from its first row to its collection, and the
// paper summary of the payment tab counts 5 articles sold for 37,50.
TEST_F(FinestraBancoTest, EveryRowWrittenBringsTheBalanceAndTheSummaryUpToDate) {
    const auto base = posting::verifica::riferimento(*arc);
    const QString partita = QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = 42");
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011")); // 10,00
    EXPECT_EQ(w->TXTDIF->text(), QStringLiteral("10,00"));
    EXPECT_EQ(valore(partita).toString(), QStringLiteral("A"));
    scansiona(QStringLiteral("9788800000028")); // 20,00
    scansiona(QStringLiteral("CAN1"));          // 3 x 2,50
    ASSERT_EQ(focus(), w->txtqua);
    scrive(QStringLiteral("3"));
    premi(Qt::Key_F9);
    EXPECT_EQ(w->TXTDIF->text(), QStringLiteral("37,50"));
    EXPECT_EQ(w->txtartv->text(), QStringLiteral("5"));
    EXPECT_EQ(w->txtvalv->text(), QStringLiteral("37,50"));
    EXPECT_EQ(valore(partita).toString(), QStringLiteral("A"));
    premi(Qt::Key_F11);
    ASSERT_EQ(focus(), w->txtpagato);
    EXPECT_EQ(valore(partita).toString(), QStringLiteral("A"));
    std::vector<print::PrintRequest> viste;
    print::setPrintEntry([&](const print::PrintRequest& r) { viste.push_back(r); });
    QTest::mouseClick(w->CMD(6), Qt::LeftButton);
    print::setPrintEntry({});
    ASSERT_EQ(viste.size(), 1u);
    EXPECT_EQ(campoRiepilogo(viste[0].riepilogo, QStringLiteral("-?1")), QStringLiteral("000000005,00"));
    EXPECT_EQ(campoRiepilogo(viste[0].riepilogo, QStringLiteral("-?2")), QStringLiteral("000000037,50"));
    w->txtpagato->setFocus();
    scrive(QStringLiteral("37,5"));
    premi(Qt::Key_Return);
    EXPECT_EQ(w->TXTDIF->text(), QStringLiteral("0,00"));
    EXPECT_EQ(valore(partita).toString(), QStringLiteral("C"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// A name typed into the header's customer boxes during a sale, not through the key that asks
// for an occasional customer, would be kept by nothing: the boxes take no typing there.
TEST_F(FinestraBancoTest, TheCustomerBoxesTakeNoTypingOutsideTheOccasionalCustomer) {
    nuovaVendita();
    clicScheda(0);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 0);
    // Each box says once, as it is typed into, how the sale's customer is given.
    const QString come = QStringLiteral("Il cliente della vendita si sceglie dal Piede: \"F1 (da tastiera) o clik qui per "
                                        "operaz. SOSPESA\" oppure \"Emissione fattura\"; scelto il cliente generico, qui "
                                        "si digitano i dati del cliente occasionale e F4 li salva.");
    dlg->expectMsgBox(come, dialogs::vbOK);
    QTest::mouseClick(w->Txtdescriz, Qt::LeftButton);
    QTest::keyClicks(w->Txtdescriz, QStringLiteral("Moretti Anna"));
    dlg->expectMsgBox(come, dialogs::vbOK);
    QTest::mouseClick(w->txtvia, Qt::LeftButton);
    QTest::keyClicks(w->txtvia, QStringLiteral("Via Roma 1"));
    dlg->expectAllAnswered();
    EXPECT_EQ(w->Txtdescriz->text(), QString());
    EXPECT_EQ(w->txtvia->text(), QString());
    // The occasional customer's page takes them.
    clicScheda(1);
    w->st.STATOfinestra = QStringLiteral("CLIENTEGENERICO");
    w->scheda(0);
    w->st.STATOfinestra = QStringLiteral("INSERISCEGENERICO");
    ASSERT_EQ(focus(), w->Txtdescriz);
    QTest::keyClicks(w->Txtdescriz, QStringLiteral("Moretti Anna"));
    EXPECT_EQ(w->Txtdescriz->text(), QStringLiteral("Moretti Anna"));
    // While the name is typed the function keys but F4 do nothing there.
    premi(Qt::Key_F11);
    EXPECT_EQ(focus(), w->Txtdescriz);
    EXPECT_EQ(w->st.STATOfinestra, QStringLiteral("INSERISCEGENERICO"));
}

// The customer's name shown only, with no sale open, passes the bar's keys: F11 there opens a
// new sale as it does from the search box.
TEST_F(FinestraBancoTest, TheNameShownOnlyPassesTheBarsKeys) {
    ASSERT_EQ(focus(), w->TXTTESTricerca);
    w->Txtdescriz->setFocus();
    ASSERT_EQ(focus(), w->Txtdescriz);
    premi(Qt::Key_F11);
    EXPECT_TRUE(w->st.OPERAZIONEaperta);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
}

// A sale of 10,00 paid in full and recalculated: nothing is due and no change is shown, and the
// sale's reversal total file is there (holding 0) from its first recalculation on.
TEST_F(FinestraBancoTest, RecalculatingAClosedSaleShowsNoChangeAndKeepsItsReversalFile) {
    const QString file = QStringLiteral("C:\\VELMO\\DATI\\001_2024\\SCONTRINI\\STO_42");
    ASSERT_NO_FATAL_FAILURE(venditaIncassata());
    QFile::remove(drives.host(file));
    clicScheda(2);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    dlg->expectMsgBox(QString::fromUtf8("Attenzione: Operazione già chiusa."), dialogs::vbOK);
    w->txtrical_Click();
    dlg->expectAllAnswered();
    EXPECT_EQ(w->txtvepa->text(), QStringLiteral("10"));
    EXPECT_EQ(w->txtdaincass->text(), QStringLiteral("10"));
    EXPECT_EQ(w->txtpagato->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtresto->text(), QStringLiteral("0"));
    EXPECT_EQ(drives.readFile(file), QByteArray("0,00\r\r\n"));
}

// A fourth row on an account that is no line of a counter sale (here an allowance, its balance
// and what the sale has left to collect moved with it): going to the payment tab posts the sale's
// entry again, customer, revenue and VAT of the 10,00 at 4%, and the stray row leaves with its
// amount taken out of the balance and of what is left to collect.
TEST_F(FinestraBancoTest, AStrayRowOfTheSaleEntryLeavesWhenTheEntryIsPostedAgain) {
    arc->execute(QStringLiteral("INSERT OR IGNORE INTO vlm_con (CODICE, DESCRIZION) VALUES ('0403', 'Abbuoni')"));
    const Currency saldo = euroDb(QStringLiteral("SELECT SALDO FROM vlm_con WHERE CODICE = '0403'"));
    const auto base = posting::verifica::riferimento(*arc);
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011")); // 10,00
    const qint64 opecon = valore(QStringLiteral("SELECT MIN(OPERAZIONE) FROM vlm_01m WHERE OPERMOMA = 42")).toLongLong();
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, EXOPERMOMA, TCLIFOR, CONTO, "
                                "SEZIONE, IMPORTODOC) VALUES (?, 4, 42, 'VF', 0, 'O', '0403', 'A', 3)"),
                 {opecon});
    arc->execute(QStringLiteral("UPDATE vlm_con SET SALDOAVERE = SALDOAVERE + 3, SALDO = SALDO - 3 WHERE CODICE = '0403'"));
    arc->execute(QStringLiteral("UPDATE vlm_01t SET DIFFERENZA = DIFFERENZA + 3 WHERE OPERAZIONE = 42"));
    premi(Qt::Key_F11);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(righeContabili(42), (QStringList{QStringLiteral("C CL-GE D 10,00"), QStringLiteral("O 0501 A 9,62"),
                                               QStringLiteral("O 0301 A 0,38")}));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT SALDO FROM vlm_con WHERE CODICE = '0403'")), saldo);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

TEST_F(FinestraBancoTest, TheAccountingCardIsStoredOnlyFromF8) {
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011")); // 10,00
    premi(Qt::Key_F11);
    scrive(QStringLiteral("4"));
    premi(Qt::Key_Return);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
    w->CHIUDEoperazione(false);
    // Reopening shows the card and writes nothing.
    arc->execute(QStringLiteral("UPDATE vlm_01t SET DIFFERENZA = 0 WHERE OPERAZIONE = 42"));
    w->TXTTESTricerca->setText(QStringLiteral("42"));
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_Return);
    ASSERT_TRUE(w->st.OPERAZIONEaperta);
    EXPECT_TRUE(euroDb(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = 42")).isZero());
    ASSERT_EQ(w->MOVImenti->columnCount(), 8);
    EXPECT_EQ(w->MOVImenti->horizontalHeaderItem(1)->text(), QStringLiteral("Data   e  ora"));
    EXPECT_TRUE(w->MOVImenti->isColumnHidden(7));
    EXPECT_EQ(w->TXTTOTDEB->text(), QStringLiteral("10,00"));
    EXPECT_EQ(w->TXTTOTCRE->text(), QStringLiteral("4,00"));
    // F8 on the payment tab fills the card and stores the difference.
    clicScheda(1);
    clicScheda(2);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    w->ESEGUEtastoF8();
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 3);
    EXPECT_EQ(w->st.STATOfinestra, QStringLiteral("SCHECON"));
    EXPECT_FALSE(w->CMD(8)->isEnabled());
    // On the card only Esc acts: the receipt keys are off there, back on with the payment tab.
    for (int k : {2, 6, 7})
        EXPECT_FALSE(w->CMD(k)->isEnabled()) << k;
    EXPECT_TRUE(w->CMD(0)->isEnabled());
    QStringList descrizioni;
    for (int r = 0; r < w->MOVImenti->rowCount(); ++r)
        if (QTableWidgetItem* i = w->MOVImenti->item(r, 3))
            descrizioni << i->text();
    EXPECT_TRUE(descrizioni.contains(QStringLiteral(" NS CREDITO  "))) << descrizioni.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(euroDb(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = 42")), Currency::fromInt(6));
    // Without accounting lines F8 says so and stays.
    w->ESEGUEtastoESC();
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    for (int k : {2, 6, 7})
        EXPECT_TRUE(w->CMD(k)->isEnabled()) << k;
    EXPECT_FALSE(w->CMD(8)->isEnabled());
    clicScheda(1);
    clicScheda(2);
    ASSERT_TRUE(w->CMD(8)->isEnabled());
    arc->execute(QStringLiteral("DELETE FROM vlm_01m WHERE OPERMOMA = 42"));
    dlg->expectMsgBox(QStringLiteral("Nessun movimento contabile."), dialogs::vbOK);
    w->ESEGUEtastoF8();
    dlg->expectAllAnswered();
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 2);
}

TEST_F(FinestraBancoTest, F9MergesTheSaleIntoTheChosenCustomersDocumentOnlyWhenConfirmed) {
    const auto base = posting::verifica::riferimento(*arc);
    util::commands().addProcedure(QStringLiteral("frmComodo"), [this](const util::Richiesta&) {
        drives.writeFile(QStringLiteral("C:\\VELMO\\MARIOSELcliente"), QByteArray("ROSSI\r\n"));
    });
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011"));
    premi(Qt::Key_F11);
    ASSERT_EQ(focus(), w->txtpagato);
    const QString righeVendita = QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42 AND TIPO = 'VF'");
    const QString righeBuono = QStringLiteral("SELECT COUNT(*) FROM vlm_01cb WHERE CODICE = 'LIB1' AND CLIFOR = 'ROSSI'");
    // No: nothing moves.
    dlg->expectMsgBox(QStringLiteral("Conferma la selezione del cliente ? "), dialogs::vbNo);
    premi(Qt::Key_F9);
    dlg->expectAllAnswered();
    EXPECT_EQ(valore(righeVendita).toInt(), 1);
    EXPECT_EQ(valore(righeBuono).toInt(), 0);
    EXPECT_EQ(focus(), w->txtpagato);
    // A picker closed without a choice: the earlier choice is not taken again.
    util::commands().addProcedure(QStringLiteral("frmComodo"), [](const util::Richiesta&) {});
    premi(Qt::Key_F9);
    dlg->expectAllAnswered();
    EXPECT_EQ(valore(righeVendita).toInt(), 1);
    util::commands().addProcedure(QStringLiteral("frmComodo"), [this](const util::Richiesta&) {
        drives.writeFile(QStringLiteral("C:\\VELMO\\MARIOSELcliente"), QByteArray("ROSSI\r\n"));
    });
    // Yes: the row leaves the counter sale for the customer's voucher.
    dlg->expectMsgBox(QStringLiteral("Conferma la selezione del cliente ? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa."), dialogs::vbOK);
    premi(Qt::Key_F9);
    dlg->expectAllAnswered();
    EXPECT_EQ(valore(righeVendita).toInt(), 0);
    EXPECT_EQ(valore(righeBuono).toInt(), 1);
    EXPECT_EQ(w->COrpo->rowCount(), 0);
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(w->TXTNUOCLI->text().contains(QStringLiteral("ROSSI")));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    // The next scan is the next customer's row, not an amount.
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(focus(), w->txtcodart);
    scansiona(QStringLiteral("9788800000028"));
    EXPECT_EQ(valore(righeVendita).toInt(), 1);
    EXPECT_EQ(w->TXTDIF->text(), QStringLiteral("20,00"));
    util::commands().clear();
}

TEST_F(EliminazioneTest, F7AndF6HandTheOpenSaleToTheReceiptPrint) {
    std::vector<print::PrintRequest> viste;
    print::setPrintEntry([&](const print::PrintRequest& r) { viste.push_back(r); });
    venditaIncassataERiaperta();
    // F7 on the header tab prints, F6 on the payment tab previews.
    premi(Qt::Key_F7);
    clicScheda(1);
    clicScheda(2);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    w->ESEGUEtastoF6();
    print::setPrintEntry({});
    ASSERT_EQ(viste.size(), 2u);
    EXPECT_EQ(viste[0].mode, QStringLiteral("S"));
    EXPECT_EQ(viste[1].mode, QStringLiteral("V"));
    for (const print::PrintRequest& r : viste) {
        EXPECT_EQ(r.code, QStringLiteral("RICVEN"));
        EXPECT_EQ(r.caller, QStringLiteral("VENBAN"));
        EXPECT_FALSE(r.newOpe);
        EXPECT_EQ(campoRiepilogo(r.riepilogo, QStringLiteral("-?2")), QStringLiteral("000000040,00"));
    }
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->st.OPERAZIONEaperta);
}

// --- rows list, new sale, reset, customer data ---------------------------------------------------

TEST_F(FinestraBancoTest, TheRowsListShowsTheNewestRowFirstAndSkipsDescriptionLines) {
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011")); // row 1, LIB1
    scansiona(QStringLiteral("9788800000028")); // row 2, LIB2
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO) "
                                "VALUES (42, 'VF', 3, '', 'Nota per il cliente', 'VE', 0, 0)"));
    w->TXTTOTOPE_Click(); // the list built again from the rows
    ASSERT_EQ(w->COrpo->rowCount(), 3);
    auto col = [&](int linea, int c) { return w->COrpo->item(linea, c)->text(); };
    struct Atteso {
        const char* chiave;
        const char* codice;
        const char* descrizione;
    } attese[] = {{"0003", "", "Nota per il cliente"}, {"0002", "LIB2", "Libro due"}, {"0001", "LIB1", "Libro uno"}};
    for (int l = 0; l < 3; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(col(l, 14), QLatin1String(attese[l].chiave));
        EXPECT_EQ(col(l, 0), QLatin1String(attese[l].codice));
        EXPECT_EQ(col(l, 24), QLatin1String(attese[l].codice));
        EXPECT_EQ(col(l, 2), QLatin1String(attese[l].descrizione));
        EXPECT_EQ(col(l, 3), QStringLiteral("Vendita"));
        EXPECT_EQ(col(l, 23), QStringLiteral("VE"));
    }
    EXPECT_EQ(w->st.ULTIMAriga, 3);
    // A description line selects nothing.
    w->COrpo->setFocus();
    w->COrpo_ItemClick(1);
    EXPECT_FALSE(w->st.RIGAattiva);
    EXPECT_NE(w->st.STATOfinestra, QStringLiteral("CORPOSELEZIONATO"));
    // An article line fills the entry; the sale kind comes from its own column, whole.
    w->COrpo->item(2, 18)->setText(QStringLiteral("N"));
    w->COrpo_ItemClick(3);
    EXPECT_EQ(w->st.STATOfinestra, QStringLiteral("CORPOSELEZIONATO"));
    EXPECT_EQ(w->txtcodart->text(), QStringLiteral("LIB1"));
    EXPECT_EQ(w->Txtdes->text(), QStringLiteral("Libro uno"));
    EXPECT_EQ(w->txttimov->text(), QStringLiteral("N"));
}

TEST_F(FinestraBancoTest, ANewSaleTakesItsNumbersAndKeepsTheScodeOfTheLastOperation) {
    // The company's packaging-levy defaults are not a counter sale's.
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET IVACONAI = '22', CONAI = 1.5"));
    nuovaVendita();
    auto campoTestata = [&](qint64 n, const char* campo) {
        return valore(QStringLiteral("SELECT %1 FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'").arg(QLatin1String(campo)),
                      {n});
    };
    // The accounting counter held 120.
    EXPECT_EQ(w->TXTOPECON->text(), QStringLiteral("121"));
    EXPECT_EQ(campoTestata(42, "OPERCO").toLongLong(), 121LL);
    EXPECT_EQ(campoTestata(42, "SCODE").toString(), QStringLiteral("N"));
    EXPECT_EQ(campoTestata(42, "COALESCE(CODIVACONAI, '')").toString(), QString());
    EXPECT_TRUE(Currency::fromVariant(campoTestata(42, "CONAI")).isZero());
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_Escape);
    ASSERT_FALSE(w->st.OPERAZIONEaperta);

    // An operation with scode "S" opened in the window makes the next sale's header "S" too.
    arc->execute(QStringLiteral("UPDATE vlm_01t SET SCODE = 'S' WHERE OPERAZIONE = 42"));
    w->TXTTESTricerca->setText(QStringLiteral("42"));
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_Return);
    ASSERT_TRUE(w->st.OPERAZIONEaperta);
    EXPECT_TRUE(w->st.SCODEoperazione);
    premi(Qt::Key_Escape);
    ASSERT_FALSE(w->st.OPERAZIONEaperta);
    nuovaVendita();
    EXPECT_EQ(w->TXTNUMOPE->text(), QStringLiteral("43"));
    EXPECT_EQ(campoTestata(43, "SCODE").toString(), QStringLiteral("S"));
}

TEST_F(FinestraBancoTest, ADuplicateNumberStopsAfterTheMessage) {
    // Number 42 is already taken by an operation another window closed.
    testata(42, QStringLiteral("VB"));
    arc->execute(QStringLiteral("UPDATE vlm_01t SET OPERCO = 77 WHERE OPERAZIONE = 42"));
    w->TXTTESTricerca->setFocus();
    dlg->expectMsgBox(QString::fromUtf8("Attenzione: Esiste già una operazione con questo numero."), dialogs::vbOK);
    premi(Qt::Key_F11);
    dlg->expectAllAnswered();
    EXPECT_FALSE(w->st.OPERAZIONEaperta);
    EXPECT_FALSE(w->st.OPERAZIONEnuova);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 0);
    EXPECT_TRUE(w->TXTNUMOPE->text().isEmpty());
    EXPECT_TRUE(w->TXTOPECON->text().isEmpty());
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 42")).toInt(), 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT OPERCO FROM vlm_01t WHERE OPERAZIONE = 42")).toInt(), 77);
    EXPECT_FALSE(valore(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = 42")).toBool());
    EXPECT_EQ(focus(), w->TXTTESTricerca);
    // The next F11 moves on to a free number.
    nuovaVendita();
    EXPECT_EQ(w->TXTNUMOPE->text(), QStringLiteral("43"));
}

TEST_F(FinestraBancoTest, ClosingASaleZeroesTheTotalsAndKeepsTheEmail) {
    nuovaVendita();
    scansiona(QStringLiteral("9788800000011"));
    w->Txtemail->setText(QStringLiteral("cliente@esempio.it"));
    w->Txtpiva->setText(QStringLiteral("CI AB12345"));
    w->Txtdescriz->setText(QStringLiteral("Anna Neri"));
    w->txtpagato->setText(QStringLiteral("5"));
    w->st.RIGHEinserite = false; // no closing question
    clicScheda(0);
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_Escape);
    ASSERT_FALSE(w->st.OPERAZIONEaperta);
    for (QLineEdit* e : {w->txtTOTqua, w->Txttotpar, w->txtstorno, w->txtdaincass, w->TXTNUOCLI, w->TXTDIF,
                         w->TXTTOTOPE, w->txttotrig})
        EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
    for (QLineEdit* e : {w->txtpagato, w->Txtpiva, w->Txtdescriz, w->txtCODcli, w->TXTOPECON, w->TXTTESTricerca})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(w->Txtemail->text(), QStringLiteral("cliente@esempio.it"));
}

TEST_F(NavigazioneTest, TheCustomerDataComeFromTheHeaderOrTheRegistry) {
    arc->execute(QStringLiteral("UPDATE vlm_01t SET NOME = 'Anna Neri', DOCUMENTO = 'CI AB12345', CLIFOR = 'cl-ge' "
                                "WHERE OPERAZIONE = 10"));
    w->TXTTESTricerca->setText(QStringLiteral("10"));
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_Return);
    ASSERT_TRUE(w->st.OPERAZIONEaperta);
    // The occasional customer of the header, with the identity document in the VAT-number field.
    EXPECT_EQ(w->Txtdescriz->text(), QStringLiteral("Anna Neri"));
    EXPECT_EQ(w->Txtpiva->text(), QStringLiteral("CI AB12345"));
    // A named customer does not write the VAT-number field.
    w->txtCODcli->setText(QStringLiteral("ROSSI"));
    w->CARICAcliente();
    EXPECT_EQ(w->Txtdescriz->text(), QStringLiteral("ROSSI"));
    EXPECT_EQ(w->Txtpiva->text(), QStringLiteral("CI AB12345"));
    // The generic customer must stand in the registry too.
    arc->execute(QStringLiteral("DELETE FROM vlm_cl WHERE CODICE = 'CL-GE'"));
    w->txtCODcli->setText(QStringLiteral("CL-GE"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Cliente non trovato (CL-GE)."), dialogs::vbOK);
    w->CARICAcliente();
    dlg->expectAllAnswered();
    EXPECT_TRUE(w->txtCODcli->text().isEmpty());
    EXPECT_EQ(w->Txtdescriz->text(), QStringLiteral("ROSSI"));
}

} // namespace

namespace {

TEST_F(NavigazioneTest, ASearchThatFailsIsReportedInItalian) {
    arc->execute(QStringLiteral("ALTER TABLE vlm_01t RENAME TO vlm_01t_via"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: impossibile aprire l'operazione 10 (Tabella o query di input non trovata.)."),
                      dialogs::vbOK);
    w->TXTTESTricerca->setText(QStringLiteral("10"));
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_FALSE(w->st.OPERAZIONEaperta);
    EXPECT_TRUE(w->isEnabled());
    arc->execute(QStringLiteral("ALTER TABLE vlm_01t_via RENAME TO vlm_01t"));
}

} // namespace
