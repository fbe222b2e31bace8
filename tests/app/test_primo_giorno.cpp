// The road of a new shop on its first day, through the windows and keys alone: an empty drives
// root, the first start with the folder set-up, the company window, the sign-in, an article with
// a barcode, a counter sale of two scanned rows paid with change, the files and rows it leaves,
// and a second start that finds the sale again. Any message box the road did not expect fails it.
#include "app/core_commands.h"
#include "app/frmLancia.h"
#include "app/frmLogin.h"
#include "app/frmMain.h"
#include "app/login_percorso.h"
#include "app/startup.h"
#include "app/templates.h"
#include "articles/frmArticoli.h"
#include "company/frmNuovaazi.h"
#include "counter/frmVenbanco.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"
#include "util/allinea_database.h"
#include "util/edition.h"
#include "util/installation_settings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::app;
using vb::Currency;

namespace {

const QString kAzienda = QStringLiteral("C:\\DIZOROZE\\DATI\\001_2026");

// Run for each edition: the full program, and the reduced one (true).
class PrimoGiorno : public velmo::testing::DialogsTest, public ::testing::WithParamInterface<bool> {
protected:
    bool ridotta() const { return GetParam(); }
    const Edition& edizione() const { return ridotta() ? Edition::Velmobase : Edition::Velmomax; }
    void SetUp() override {
        resetContext();
        setCurrentEdition(edizione());
        setInstallationSettings(InstallationSettings{});
        dialogs::setAppTitle(edizione().title);
        registerStartupForms();
        commands().clear();
        registerCoreCommands(commands());
        setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
        setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(9, 30, 15)); });
        // The installation medium: the program and the templates it ships, as the build makes them.
        drives.addDrive(QLatin1Char('D'));
        ASSERT_TRUE(spedizione.isValid());
        const Edition& e = edizione();
        makeTemplates(spedizione.path(), e, InstallationSettings{});
        for (const QString& nome : {e.NOMEarchiviomodello, e.NOMEdbsistema, e.NOMEdbcomune, e.cleanArchiveTemplate,
                                    e.cleanSystemTemplate}) {
            QFile f(QDir(spedizione.path()).filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            drives.writeFile(QStringLiteral("D:\\SETUP\\") + nome, f.readAll());
        }
        drives.writeFile(QStringLiteral("D:\\SETUP\\") + e.executableFile, "programma");
        files::setAppPathWin(QStringLiteral("D:\\SETUP"));
        // The workstation's register on COM1, here a file that records what it is sent.
        porta = drives.host(QStringLiteral("C:\\COM1.TXT"));
        drives.writeFile(QStringLiteral("C:\\COM1.TXT"), QByteArray());
        qputenv("VELMO_COM1", porta.toLocal8Bit());
    }
    void TearDown() override {
        chiudeTutto();
        qunsetenv("VELMO_COM1");
        commands().clear();
        setCurrentEdition(Edition::Velmomax);
        files::setAppPathWin(QString());
        setClock({});
        setShortDateFormat(QString());
        DialogsTest::TearDown();
    }
    // The program closed: its windows, its databases and its memory.
    void chiudeTutto() {
        if (frmMain* m = mainWindowIfAny())
            m->close();
        forms::destroyInstances();
        destroyMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setMostraLogin({});
        resetContext();
    }

    static QWidget* focus() { return QApplication::focusWidget(); }
    static void premi(Qt::Key k) {
        ASSERT_NE(focus(), nullptr);
        QTest::keyClick(focus(), k);
    }
    static void scrive(const QString& t) {
        ASSERT_NE(focus(), nullptr);
        QTest::keyClicks(focus(), t);
    }
    static void compila(QLineEdit* box, const QString& t) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, t);
    }
    static void attiva(QWidget* w) {
        w->show();
        QApplication::setActiveWindow(w->window());
        if (auto* sotto = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            sotto->mdiArea()->setActiveSubWindow(sotto);
        QApplication::processEvents();
    }

    // The start of the program up to the login window.
    frmLogin* avvia() {
        frmLancia lancia;
        lancia.Load();
        lancia.Unload();
        auto* login = forms::instance<frmLogin>(QStringLiteral("frmLogin"));
        return login && login->isVisible() ? login : nullptr;
    }
    // The supervisor signs in to the only company.
    void entra(frmLogin* login) {
        for (QComboBox* c : {login->CMBUTENTI, login->cmbditte}) {
            c->setCurrentIndex(0);
            emit c->activated(0);
        }
        ASSERT_TRUE(login->cmdentra->isEnabled());
        dlg->expectMsgBox(QStringLiteral("Non sono mai state effettuale delle copie"), dialogs::vbNo);
        login->cmdentra->click();
        dlg->expectAllAnswered();
        ASSERT_TRUE(mainWindowIfAny() && mainWindowIfAny()->isVisible());
    }
    void menu(const char* voce) {
        QAction* a = mainWindow().voce(QLatin1String(voce));
        ASSERT_TRUE(a && a->isEnabled()) << voce;
        a->trigger();
    }
    counter::frmVenbanco* banco() {
        // A window of the main window's work area, or on its own.
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<counter::frmVenbanco*>(t); f && f->isLoaded())
                return f;
            for (auto* f : t->findChildren<counter::frmVenbanco*>())
                if (f->isLoaded())
                    return f;
        }
        return nullptr;
    }
    QVariant valore(const QString& sql, const QVariantList& p = {}) { return ctx().DBazienda->scalar(sql, p); }
    Currency euro(const QString& sql, const QVariantList& p = {}) { return Currency::fromVariant(valore(sql, p)); }
    static Currency importo(const char* t) { return Currency::parse(QString::fromLatin1(t)); }

    velmo::testing::TempDrives drives;
    QTemporaryDir spedizione;
    QString porta;
};

TEST_P(PrimoGiorno, FromAnEmptyDiskToTheFirstSaleAndBack) {
    // --- first start: the data folder is set up (the reduced edition does it without asking),
    // no company yet, the company window opens.
    if (!ridotta())
        dlg->expectMsgBox(QStringLiteral("Non è stata individuata la cartella di VELMOmax."), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna azienda presente nel sistema."), dialogs::vbOK);
    dlg->onModal<company::frmNuovaazi>(QStringLiteral("frmNuovaazi"), [&](company::frmNuovaazi& a) {
        attiva(&a);
        compila(a.txtcodazi, QStringLiteral("001"));
        premi(Qt::Key_Tab);
        compila(a.txtanno, QStringLiteral("2026"));
        compila(a.txtragsoc, QStringLiteral("LIBRERIA CENTRALE"));
        compila(a.txtcitta, QStringLiteral("ROMA"));
        compila(a.txtpi, QStringLiteral("12345678903"));
        // The template's VAT defaults are shown and kept.
        EXPECT_EQ(a.CMBIVASTANDARD->currentText(), QStringLiteral("Iva assolta dall'editore (libri) --(74)"));
        QTest::keyClick(&a, Qt::Key_F4);
    });
    frmLogin* login = avvia();
    ASSERT_NE(login, nullptr);
    dlg->expectAllAnswered();
    ASSERT_EQ(login->cmbditte->count(), 1);
    ASSERT_TRUE(files::fileExists(kAzienda + QStringLiteral("\\") + QString(NOME_ARCHIVIO_AZIENDA)));

    // --- sign-in: no alignment, no VAT warning; only the copy reminder.
    entra(login);
    EXPECT_EQ(ctx().IVAstandard, QStringLiteral("74"));
    EXPECT_EQ(ctx().CONTOcassa, QStringLiteral("0101"));
    // What the template holds is changed in the program's own tables.
    for (const char* voce : {"cpdiva", "aliva"}) {
        QAction* a = mainWindow().voce(QLatin1String(voce));
        EXPECT_TRUE(a && a->isEnabled()) << voce;
    }

    // --- the workstation's register: the company's register type in the company window.
    dlg->onModal<company::frmNuovaazi>(QStringLiteral("frmNuovaazi"), [&](company::frmNuovaazi& a) {
        attiva(&a);
        const int micropos = a.regcassa->findText(QStringLiteral(" 1 Micropos giada"));
        ASSERT_GE(micropos, 0);
        a.regcassa->setCurrentIndex(micropos);
        QTest::keyClick(&a, Qt::Key_F4);
        QTest::keyClick(&a, Qt::Key_Escape);
    });
    menu("azi");
    dlg->expectAllAnswered();
    EXPECT_EQ(ctx().REGCASSAtipo.trimmed(), QStringLiteral("1"));
    // The user's own switch for the register (the users' editor is not built yet); the reduced
    // edition has none.
    ctx().DBsistema->execute(QStringLiteral("UPDATE sys_ute SET regcassa = 'S' WHERE codice = ?"), {ctx().UTENTEcorrente});

    // --- an article with a barcode, at 22% (stationery), in the article editor.
    menu("art");
    {
        auto* w = forms::instance<articles::frmArticoli>(QStringLiteral("frmArticoli"));
        ASSERT_TRUE(w->isVisible());
        attiva(w);
        compila(w->TXTCODICE, QStringLiteral("QUA1"));
        dlg->expectMsgBox(QStringLiteral("(codice QUA1)"), dialogs::vbYes);
        premi(Qt::Key_Return);
        ASSERT_TRUE(w->ARTICOLOnuovo);
        EXPECT_EQ(w->Txtiva->text(), QStringLiteral("74")); // the company's standard code
        compila(w->Txtdes, QStringLiteral("Quaderno a righe"));
        compila(w->Txtbc, QStringLiteral("8001234567895"));
        compila(w->Txtiva, QStringLiteral("22"));
        w->imposta(QStringLiteral("txtlist1"), QStringLiteral("3,05"));
        QTest::keyClick(w, Qt::Key_F4);
        dlg->expectAllAnswered();
        EXPECT_FALSE(w->ARTICOLOvisualizzato);
        QTest::keyClick(w, Qt::Key_Escape);
    }
    EXPECT_EQ(valore(QStringLiteral("SELECT BC FROM vlm_art WHERE CODICE = 'QUA1'")).toString(),
              QStringLiteral("8001234567895"));
    EXPECT_EQ(valore(QStringLiteral("SELECT CODIVA FROM vlm_art WHERE CODICE = 'QUA1'")).toString(), QStringLiteral("22"));

    // --- the counter sale: it opens without a message.
    menu("veba");
    counter::frmVenbanco* w = banco();
    ASSERT_NE(w, nullptr);
    dlg->expectAllAnswered();
    attiva(w);
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F11);
    ASSERT_TRUE(w->st.OPERAZIONEaperta);
    const QString oper = w->TXTNUMOPE->text();
    EXPECT_EQ(oper, QStringLiteral("1"));
    ASSERT_EQ(focus(), w->txtcodart) << (focus() ? focus()->objectName().toStdString() : "");
    // Without the fast barcode sale a scan stops at the quantity; F9 sells the row.
    for (int i = 0; i < 2; ++i) {
        scrive(QStringLiteral("8001234567895"));
        premi(Qt::Key_Return);
        ASSERT_EQ(focus(), w->txtqua);
        EXPECT_EQ(w->txtpre->text(), QStringLiteral("3,05")); // prices with two decimals
        premi(Qt::Key_F9);
        ASSERT_EQ(focus(), w->txtcodart);
    }
    dlg->expectAllAnswered();
    ASSERT_EQ(w->COrpo->rowCount(), 2);
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("6,10"));
    premi(Qt::Key_F11);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    ASSERT_EQ(focus(), w->txtpagato);
    scrive(QStringLiteral("10"));
    EXPECT_EQ(w->txtresto->text(), QStringLiteral("3,9"));
    dlg->expectMsgBox(QStringLiteral("Si vuole emettere lo scontrino ? "), dialogs::vbYes);
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();

    // The rows, the counters, the header.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 1 AND CODICE = 'QUA1' "
                                    "AND TQUA = 'VE' AND QUA = 1 AND CODIVA = '22'"))
                  .toInt(),
              2);
    EXPECT_EQ(euro(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'QUA1'")), importo("-2"));
    EXPECT_EQ(euro(QStringLiteral("SELECT VENDUTO FROM vlm_01s WHERE CODICE = 'QUA1' AND MAGA = 'DP'")), importo("2"));
    EXPECT_EQ(euro(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = 1")), importo("6,1"));
    EXPECT_EQ(euro(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = 1")), importo("6,1"));
    // The VAT summary: 6,10 with VAT included at 22% is 5,00 + 1,10.
    EXPECT_EQ(valore(QStringLiteral("SELECT CIVA1 FROM vlm_01i WHERE OPERMAGA = 1")).toString(), QStringLiteral("22"));
    EXPECT_EQ(euro(QStringLiteral("SELECT TOTIMP1 FROM vlm_01i WHERE OPERMAGA = 1")), importo("5"));
    EXPECT_EQ(euro(QStringLiteral("SELECT TOTIVA1 FROM vlm_01i WHERE OPERMAGA = 1")), importo("1,1"));
    // The accounting rows balance, on the template's accounts.
    {
        QStringList righe;
        Currency dare, avere;
        db::Recordset rs = ctx().DBazienda->openRecordset(
            QStringLiteral("SELECT TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE OPERMOMA = 1 "
                           "ORDER BY OPERAZIONE, NUMRIGA"));
        for (; !rs.eof(); rs.MoveNext()) {
            const Currency x = rs[QStringLiteral("IMPORTODOC")].cur();
            (rs[QStringLiteral("SEZIONE")].str() == QLatin1String("D") ? dare : avere) += x;
            righe << QStringLiteral("%1 %2 %3 %4")
                         .arg(rs[QStringLiteral("TCLIFOR")].str(), rs[QStringLiteral("CONTO")].str(),
                              rs[QStringLiteral("SEZIONE")].str(), vb::Format(x, QStringLiteral("0.00")));
        }
        EXPECT_EQ(righe, QStringList({"C CL-GE D 6,10", "O 0501 A 5,00", "O 0301 A 1,10", "C CL-GE A 6,10",
                                      "O 0101 D 6,10"}))
            << righe.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dare, avere);
        EXPECT_EQ(euro(QStringLiteral("SELECT SALDO FROM vlm_con WHERE CODICE = '0101'")), importo("6,1"));
    }
    // The receipt data file of the group and what the register was sent.
    {
        const QDir scontrini(drives.host(kAzienda + QStringLiteral("\\SCONTRINI")));
        // The group of this receipt, and the next one opened for the following sale.
        const QString utente = ctx().UTENTEcorrente;
        EXPECT_EQ(scontrini.entryList(QDir::Files), QStringList({utente + "1-1", utente + "1-2"}));
        QFile dati(scontrini.filePath(utente + "1-1"));
        ASSERT_TRUE(dati.open(QIODevice::ReadOnly));
        const QByteArray righeDati = dati.readAll();
        EXPECT_TRUE(righeDati.contains("Quaderno a righe")) << righeDati.toStdString();
        QFile f(porta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray inviato = f.readAll();
        EXPECT_TRUE(inviato.contains("VEND REP=1 , PRE=3.05 , QTY=1 , DES='Quaderno a righe'")) << inviato.toStdString();
        EXPECT_TRUE(inviato.contains("CHIUS")) << inviato.toStdString();
    }
    premi(Qt::Key_Escape);
    EXPECT_FALSE(w->st.OPERAZIONEaperta);

    // --- the program is closed and started again from where the set-up put it: the sale is there.
    chiudeTutto();
    ASSERT_TRUE(files::fileExists(QStringLiteral("C:\\DIZOROZE\\") + edizione().executableFile));
    files::setAppPathWin(QStringLiteral("C:\\DIZOROZE"));
    registerStartupForms();
    registerCoreCommands(commands());
    login = avvia();
    ASSERT_NE(login, nullptr);
    entra(login);
    menu("veba");
    w = banco();
    ASSERT_NE(w, nullptr);
    attiva(w);
    w->TXTTESTricerca->setFocus();
    scrive(QStringLiteral("1"));
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    ASSERT_TRUE(w->st.OPERAZIONEaperta);
    EXPECT_EQ(w->TXTNUMOPE->text(), QStringLiteral("1"));
    EXPECT_EQ(w->COrpo->rowCount(), 2);
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("6,10"));
    premi(Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Edizioni, PrimoGiorno, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Velmobase" : "Velmomax"; });

} // namespace
