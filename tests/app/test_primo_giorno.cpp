// The road of a new shop on its first day, through the windows and keys alone: an existing
// drives root without drive C, the first start with the folder set-up, the company window with
// the register and its port (a file), the users' window, the sign-in, two articles, a counter
// sale of two scanned rows paid with change and its receipt bytes, a customer, an invoice of two
// rows saved, posted and printed to a PDF read back as text, and a second start that finds the
// sale again. Any message box the road did not expect fails it.
#include "app/core_commands.h"
#include "app/frmLancia.h"
#include "app/frmLogin.h"
#include "app/frmMain.h"
#include "app/startup.h"
#include "app/templates.h"
#include "articles/frmArticoli.h"
#include "company/frmNuovaazi.h"
#include "company/frmUtent.h"
#include "counter/frmVenbanco.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/printer_run.h"
#include "platform/vb.h"
#include "printing/printing.h"
#include "purchases/frmAcqMaster.h"
#include "purchases/frmAcquisti.h"
#include "registries/frmAnagrafica.h"
#include "sales/frmComodo.h"
#include "sales/frmVendite.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"
#include "support/verifica_prova.h"
#include "util/allinea_database.h"
#include "util/archivio_azienda.h"
#include "util/commands.h"
#include "util/edition.h"
#include "util/installation_settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::app;
using namespace velmo::util;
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
        if (!ridotta())
            printing::registerPrinting();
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
        // The workstation's register: a file that records what it is sent, named in the company
        // window; its folder is there, the file is made by the first receipt.
        ASSERT_TRUE(QDir().mkpath(drives.root() + QStringLiteral("/cassa")));
        porta = drives.root() + QStringLiteral("/cassa/scontrini.txt");
    }
    void TearDown() override {
        chiudeTutto();
        print::setPrintEntry({});
        print::setPrinterChooser({});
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
    // A window of the program by its class: a top-level one, or one in the work area.
    template <class T>
    static T* finestra() {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<T*>(t); f && f->isLoaded())
                return f;
            for (auto* f : t->findChildren<T*>())
                if (f->isLoaded())
                    return f;
        }
        return nullptr;
    }
    // An article typed in the article editor.
    void nuovoArticolo(const QString& codice, const QString& descrizione, const QString& barcode, const QString& iva,
                       const QString& prezzo) {
        menu("art");
        auto* w = forms::instance<articles::frmArticoli>(QStringLiteral("frmArticoli"));
        ASSERT_TRUE(w->isVisible());
        attiva(w);
        compila(w->TXTCODICE, codice);
        dlg->expectMsgBox(QStringLiteral("(codice ") + codice + QLatin1Char(')'), dialogs::vbYes);
        premi(Qt::Key_Return);
        ASSERT_TRUE(w->ARTICOLOnuovo);
        EXPECT_EQ(w->Txtiva->text(), QStringLiteral("74")); // the company's standard code
        compila(w->Txtdes, descrizione);
        if (!barcode.isEmpty())
            compila(w->Txtbc, barcode);
        compila(w->Txtiva, iva);
        w->imposta(QStringLiteral("txtlist1"), prezzo);
        QTest::keyClick(w, Qt::Key_F4);
        dlg->expectAllAnswered();
        EXPECT_FALSE(w->ARTICOLOvisualizzato);
        QTest::keyClick(w, Qt::Key_Escape);
    }
    // A new customer in the customers' window (F5, the request for the VAT number cancelled,
    // Yes), typed and saved with F4; its code as the window shows it then.
    QString nuovoCliente(const QString& nome, const QString& via, const QString& citta, const QString& piva) {
        menu("cli");
        auto* c = finestra<registries::frmClienti>();
        if (!c) {
            ADD_FAILURE() << "no customers' window";
            return {};
        }
        attiva(c);
        dlg->expectInputCancel();
        dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo cliente."),
                          dialogs::vbYes);
        c->Txtdescriz->setFocus();
        QTest::keyClick(c->Txtdescriz, Qt::Key_F5);
        EXPECT_TRUE(c->RECORDcaricato);
        const QString codice = c->txtCodice->text();
        compila(c->Txtdescriz, nome);
        compila(c->TXTVIA, via);
        compila(c->Txtcitta, citta);
        if (!piva.isEmpty())
            compila(c->Txtpiva, piva);
        c->Txtdescriz->setFocus();
        dlg->expectMsgBox(QStringLiteral("Si vuole stampare l'informativa al cliente ?"), dialogs::vbNo);
        QTest::keyClick(c->Txtdescriz, Qt::Key_F4);
        dlg->expectAllAnswered();
        EXPECT_EQ(valore(QStringLiteral("SELECT RAGSOC FROM vlm_cl WHERE CODICE = ?"), {codice}).toString(), nome);
        return codice;
    }
    // A new invoice of `cliente` in the sales-document window, picked with F11: the window on its
    // rows page, the focus in the article code.
    sales::frmVendite* nuovaFattura(const QString& cliente) {
        menu("vefa");
        auto* v = finestra<sales::frmVendite>();
        if (!v) {
            ADD_FAILURE() << "no sales-document window";
            return nullptr;
        }
        attiva(v);
        v->TXTTESTricerca->setFocus();
        dlg->onModal<sales::frmComodo>(QStringLiteral("frmComodo"), [&](sales::frmComodo& k) {
            k.CLIENTI->setFocus();
            k.CLIENTI->setEditText(cliente);
            QTest::keyClick(k.CLIENTI, Qt::Key_Return);
        });
        QTest::keyClick(v->TXTTESTricerca, Qt::Key_F11);
        dlg->expectAllAnswered();
        attiva(v); // back from the customer pick
        EXPECT_TRUE(v->st.DOCUMENTOaperto);
        EXPECT_EQ(v->ANAgrafica->currentIndex(), 1);
        EXPECT_EQ(focus(), v->txtcodart) << (focus() ? focus()->objectName().toStdString() : "");
        return v;
    }
    // A customer in the customers' window, then an invoice of two rows in the sales-document
    // window: new document, rows, foot, number and save (which posts it), and its print.
    void fatturaStampata() {
        // Numeric coding: the customer has its number from the start.
        const QString cliente = nuovoCliente(QStringLiteral("Scuola Media Galilei"), QStringLiteral("Via Dante 5"),
                                             QStringLiteral("ROMA"), QStringLiteral("01234567897"));
        ASSERT_EQ(cliente, QStringLiteral("00001"));
        QTest::keyClick(finestra<registries::frmClienti>(), Qt::Key_Escape);
        sales::frmVendite* v = nuovaFattura(cliente);
        ASSERT_NE(v, nullptr);
        const qint64 operazione = v->TXTTESTricerca->text().toLongLong();
        ASSERT_EQ(focus(), v->txtcodart) << (focus() ? focus()->objectName().toStdString() : "");
        // Two rows: two exercise books, one dictionary; F9 writes each.
        for (const auto& [codice, quantita] : {std::pair{"QUA1", "2"}, std::pair{"DIZ1", "1"}}) {
            scrive(QLatin1String(codice));
            premi(Qt::Key_Return);
            compila(v->txtqua, QLatin1String(quantita));
            premi(Qt::Key_F9);
            dlg->expectAllAnswered();
            ASSERT_EQ(focus(), v->txtcodart) << codice;
        }
        ASSERT_EQ(v->COrpo->rowCount(), 2);
        // Both rows are to be printed, the first one too.
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND DASTAMP = 'S'"),
                         {operazione})
                      .toInt(),
                  2);
        // The foot: F5 opens the invoice number, F4 gives it and saves the invoice.
        premi(Qt::Key_Escape);
        ASSERT_EQ(v->ANAgrafica->currentIndex(), 2);
        premi(Qt::Key_F5);
        premi(Qt::Key_F4);
        dlg->expectAllAnswered();
        EXPECT_EQ(valore(QStringLiteral("SELECT FAT FROM vlm_01t WHERE OPERAZIONE = ?"), {operazione}).toString(),
                  QStringLiteral("1"));
        // 2 x 3,05 at 22% and 20,80 at 4%, VAT included: 5,00 + 1,10 and 20,00 + 0,80.
        EXPECT_EQ(euro(QStringLiteral("SELECT TOTIMP1 + TOTIMP2 FROM vlm_01i WHERE OPERMAGA = ?"), {operazione}),
                  importo("25"));
        EXPECT_EQ(euro(QStringLiteral("SELECT TOTIVA1 + TOTIVA2 FROM vlm_01i WHERE OPERMAGA = ?"), {operazione}),
                  importo("1,9"));
        // Posted: the customer owes the invoice's total and the entry balances.
        {
            Currency dare, avere;
            db::Recordset rs = ctx().DBazienda->openRecordset(
                QStringLiteral("SELECT SEZIONE, IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ?"), {operazione});
            int righe = 0;
            for (; !rs.eof(); rs.MoveNext(), ++righe)
                (rs[QStringLiteral("SEZIONE")].str() == QLatin1String("D") ? dare : avere) +=
                    rs[QStringLiteral("IMPORTODOC")].cur();
            EXPECT_GT(righe, 0);
            EXPECT_EQ(dare, avere);
            EXPECT_EQ(euro(QStringLiteral("SELECT SALDO FROM vlm_cl WHERE CODICE = ?"), {cliente}), importo("26,9"));
        }
        // Printed from the foot with F9 on the printer that keeps a PDF (the one a shop picks
        // with F3 to have the invoice as a file), then read back as text.
        ASSERT_EQ(v->ANAgrafica->currentIndex(), 2);
        ctx().STAMPANTEcorrente = print::pdfPrinterName();
        const QString pdfWin = QStringLiteral("C:\\fattura.pdf");
        bool anteprima = false;
        dlg->onModal(QStringLiteral("frmAnteprima"), [&](Form& f) {
            anteprima = true;
            f.Unload();
        });
        dlg->expectFile(pdfWin);
        // The number boxes keep the function keys to themselves: the button prints.
        auto* stampa = v->findChild<QPushButton*>(QStringLiteral("CMDF9"));
        ASSERT_TRUE(stampa && stampa->isEnabled());
        EXPECT_EQ(stampa->text(), QStringLiteral("F&9 Stampa Fattura"));
        QTest::mouseClick(stampa, Qt::LeftButton);
        dlg->expectAllAnswered();
        const QString pdf = drives.host(pdfWin);
        ASSERT_TRUE(QFile::exists(pdf)) << "anteprima " << anteprima;
        const QString strumento = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        ASSERT_FALSE(strumento.isEmpty()) << "pdftotext (poppler-utils) is installed by scripts/setup";
        QProcess p;
        p.start(strumento, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString testo = QString::fromUtf8(p.readAllStandardOutput());
        // Both rows, the taxable amounts and VAT of both rates, the total.
        for (const char* atteso : {"Quaderno a righe", "Dizionario di italiano", "5,00", "1,10", "20,00", "0,80",
                                   "26,90", "Scuola Media Galilei"})
            EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso << "\n" << testo.toStdString();
        QTest::keyClick(v, Qt::Key_Escape);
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
    // A new shop: an existing drives root (it holds the installation medium) without drive C,
    // which the start makes; the first start sets up the data folder (the reduced edition
    // without asking), finds no company and opens the company window; then the sign-in, with
    // no alignment and no VAT warning, only the copy reminder.
    void nuovoNegozio() {
        ASSERT_TRUE(QDir(drives.root() + QStringLiteral("/c")).removeRecursively());
        ASSERT_FALSE(files::driveExists(QLatin1Char('C')));
        ASSERT_TRUE(preparaDischi());
        ASSERT_TRUE(files::driveExists(QLatin1Char('C')));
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
        entra(login);
        EXPECT_EQ(ctx().IVAstandard, QStringLiteral("74"));
        EXPECT_EQ(ctx().CONTOcassa, QStringLiteral("0101"));
    }
    QVariant valore(const QString& sql, const QVariantList& p = {}) { return ctx().DBazienda->scalar(sql, p); }
    Currency euro(const QString& sql, const QVariantList& p = {}) { return Currency::fromVariant(valore(sql, p)); }
    static Currency importo(const char* t) { return Currency::parse(QString::fromLatin1(t)); }

    velmo::testing::TempDrives drives;
    QTemporaryDir spedizione;
    QString porta;
};

// A new shop's first goods: a delivery note of a supplier coded on the way, with two titles
// scanned that the shop has never had, each made in the article editor as it comes; then one
// of them sold at the counter and the other invoiced to a customer coded without a postcode.
// Every record is the one the windows showed, and the archive adds up.
TEST_P(PrimoGiorno, AFirstLoadWithNewArticlesAndSupplierThenASaleAndAnInvoice) {
    if (ridotta())
        GTEST_SKIP() << "the reduced edition has no stock loads";
    nuovoNegozio();

    // --- the load's dialog: a new supplier, coded in the supplier window it opens.
    menu("cama");
    auto* d = finestra<purchases::frmAcqMaster>();
    ASSERT_NE(d, nullptr);
    attiva(d);
    const int nuovo = d->FORNitori->findText(QStringLiteral("NUOVO FORNITORE"), Qt::MatchStartsWith);
    ASSERT_GE(nuovo, 0);
    d->FORNitori->setFocus();
    d->FORNitori->setCurrentIndex(nuovo);
    QString mostrato;
    dlg->expectInput(QStringLiteral("07654321095"));
    dlg->onModal<registries::frmFornitori>(QStringLiteral("frmFornitori"), [&](registries::frmFornitori& f) {
        attiva(&f);
        ASSERT_TRUE(f.RECORDcaricato);
        mostrato = f.txtCodice->text();
        EXPECT_EQ(f.Txtpiva->text(), QStringLiteral("07654321095"));
        compila(f.Txtdescriz, QStringLiteral("Distribuzione Libri Nord"));
        compila(f.TXTVIA, QStringLiteral("Via Milano 3"));
        compila(f.Txtcitta, QStringLiteral("MILANO"));
        f.Txtdescriz->setFocus();
        premi(Qt::Key_F4);
        EXPECT_FALSE(f.isLoaded());
    });
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    // The code the window showed is the one stored, and the dialog lists the supplier at once.
    EXPECT_EQ(mostrato, QStringLiteral("00001"));
    EXPECT_EQ(valore(QStringLiteral("SELECT CODICE FROM vlm_fo WHERE RAGSOC = 'Distribuzione Libri Nord'")).toString(),
              mostrato);
    EXPECT_GE(d->FORNitori->findText(QStringLiteral("--(00001)"), Qt::MatchEndsWith), 0);
    EXPECT_TRUE(d->FORNitori->currentText().endsWith(QStringLiteral("--(00001)"))) << d->FORNitori->currentText().toStdString();
    attiva(d);
    QTest::mouseClick(d->OPTddt, Qt::LeftButton);
    compila(d->txtDddt, QStringLiteral("05/03/2026"));
    compila(d->txtNddt, QStringLiteral("77"));
    premi(Qt::Key_F11);
    dlg->expectAllAnswered();

    // --- the delivery note's rows: two barcodes nobody has, two new articles.
    purchases::frmAcquisti* f = finestra<purchases::frmAcquisti>();
    ASSERT_NE(f, nullptr);
    attiva(f);
    const QString carico = f->TXTTESTricerca->text();
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 1);
    struct Titolo {
        const char* ean;
        const char* descrizione;
        const char* prezzo;
        const char* costo;
        QString codice;
    } titoli[] = {{"9788800000016", "Antologia italiana", "24,00", "15", {}},
                  {"9788800000023", "Grammatica latina", "18,50", "12", {}}};
    for (Titolo& t : titoli) {
        dlg->expectMsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"), dialogs::vbYes);
        dlg->onModal<articles::frmArticoli>(QStringLiteral("frmArticoli"), [&](articles::frmArticoli& a) {
            attiva(&a);
            // A card of its own: the barcode scanned, a code of its own, nothing of the last one.
            EXPECT_TRUE(a.ARTICOLOnuovo) << t.ean;
            EXPECT_EQ(a.Txtbc->text(), QLatin1String(t.ean));
            EXPECT_TRUE(a.Txtdes->text().isEmpty()) << a.Txtdes->text().toStdString();
            t.codice = a.TXTCODICE->text();
            compila(a.Txtdes, QLatin1String(t.descrizione));
            a.imposta(QStringLiteral("txtlist1"), QLatin1String(t.prezzo));
            QTest::keyClick(&a, Qt::Key_F4);
            EXPECT_FALSE(a.isLoaded());
        });
        f->txtcodart->setFocus();
        scrive(QLatin1String(t.ean));
        premi(Qt::Key_Return);
        dlg->expectAllAnswered();
        attiva(f);
        EXPECT_EQ(f->txtcodart->text(), t.codice);
        EXPECT_EQ(f->Txtdes->text(), QLatin1String(t.descrizione));
        compila(f->txtqua, QStringLiteral("3"));
        compila(f->txtpre, QLatin1String(t.costo));
        premi(Qt::Key_F9);
        dlg->expectAllAnswered();
    }
    ASSERT_FALSE(titoli[0].codice.isEmpty());
    ASSERT_NE(titoli[0].codice, titoli[1].codice);
    for (const Titolo& t : titoli) {
        EXPECT_EQ(valore(QStringLiteral("SELECT DESCRIZ || '|' || BC || '|' || CODICEFO FROM vlm_art WHERE CODICE = ?"),
                         {t.codice})
                      .toString(),
                  QStringLiteral("%1|%2|00001").arg(QLatin1String(t.descrizione), QLatin1String(t.ean)));
        EXPECT_EQ(euro(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {t.codice}), importo("3"));
    }
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = ? AND CODICE <> ''"), {carico}).toInt(), 2);
    // Done: out of the rows, past the summary, back to the search; the window closed.
    premi(Qt::Key_Escape);
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 2);
    QTest::keyClick(f->CMD(0), Qt::Key_Escape);
    dlg->expectAllAnswered();
    EXPECT_FALSE(f->st.OPERAZIONEaperta);
    QTest::keyClick(f->CMD(0), Qt::Key_Escape);
    dlg->expectAllAnswered();
    EXPECT_EQ(valore(QStringLiteral("SELECT CLIFOR || '|' || BOLLA || '|' || TESTFATT FROM vlm_01tb WHERE OPERAZIONE = ?"),
                     {carico})
                  .toString(),
              QStringLiteral("00001|77|S"));

    // --- the counter: the first title scanned and paid in cash.
    menu("veba");
    counter::frmVenbanco* w = banco();
    ASSERT_NE(w, nullptr);
    attiva(w);
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F11);
    ASSERT_TRUE(w->st.OPERAZIONEaperta);
    const qint64 vendita = w->TXTNUMOPE->text().toLongLong();
    scrive(QLatin1String(titoli[0].ean));
    premi(Qt::Key_Return);
    ASSERT_EQ(focus(), w->txtqua);
    EXPECT_EQ(w->txtpre->text(), QStringLiteral("24,00"));
    premi(Qt::Key_F9);
    dlg->expectAllAnswered();
    premi(Qt::Key_F11);
    ASSERT_EQ(focus(), w->txtpagato);
    scrive(QStringLiteral("30"));
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    premi(Qt::Key_Escape);
    EXPECT_FALSE(w->st.OPERAZIONEaperta);
    EXPECT_EQ(euro(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = ?"), {vendita}), importo("24"));
    EXPECT_EQ(euro(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {titoli[0].codice}), importo("2"));

    // --- a customer without a postcode, and an invoice of the second title.
    const QString cliente =
        nuovoCliente(QStringLiteral("Scuola Media Galilei"), QStringLiteral("Via Dante 5"), QStringLiteral("ROMA"), {});
    EXPECT_EQ(cliente, QStringLiteral("00001"));
    EXPECT_TRUE(valore(QStringLiteral("SELECT CAP FROM vlm_cl WHERE CODICE = ?"), {cliente}).isNull());
    // Recalled, it shows no postcode.
    auto* c = finestra<registries::frmClienti>();
    compila(c->txtCodice, cliente);
    premi(Qt::Key_Return);
    ASSERT_TRUE(c->RECORDcaricato);
    EXPECT_EQ(c->TXTCAP->text(), QString());
    QTest::keyClick(c, Qt::Key_Escape);
    QTest::keyClick(c, Qt::Key_Escape);

    sales::frmVendite* v = nuovaFattura(cliente);
    ASSERT_NE(v, nullptr);
    const qint64 fattura = v->TXTTESTricerca->text().toLongLong();
    scrive(QLatin1String(titoli[1].ean));
    premi(Qt::Key_Return);
    compila(v->txtqua, QStringLiteral("2"));
    premi(Qt::Key_F9);
    dlg->expectAllAnswered();
    ASSERT_EQ(v->COrpo->rowCount(), 1);
    premi(Qt::Key_Escape);
    ASSERT_EQ(v->ANAgrafica->currentIndex(), 2);
    premi(Qt::Key_F5);
    premi(Qt::Key_F4);
    dlg->expectAllAnswered();
    EXPECT_EQ(valore(QStringLiteral("SELECT FAT FROM vlm_01t WHERE OPERAZIONE = ?"), {fattura}).toString(),
              QStringLiteral("1"));
    // 2 x 18,50 of a book, its VAT paid by the publisher: 37,00 owed by the customer.
    EXPECT_EQ(euro(QStringLiteral("SELECT SALDO FROM vlm_cl WHERE CODICE = ?"), {cliente}), importo("37"));
    EXPECT_EQ(euro(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {titoli[1].codice}), importo("1"));
    QTest::keyClick(v, Qt::Key_Escape);

    EXPECT_TRUE(velmo::testing::archivioCoerente(*ctx().DBazienda));
}

TEST_P(PrimoGiorno, FromAnEmptyDiskToTheFirstSaleAndBack) {
    nuovoNegozio();
    // What the template holds is changed in the program's own tables.
    for (const char* voce : {"cpdiva", "aliva"}) {
        QAction* a = mainWindow().voce(QLatin1String(voce));
        EXPECT_TRUE(a && a->isEnabled()) << voce;
    }

    // --- the workstation's register: the register type and its port in the company window.
    dlg->onModal<company::frmNuovaazi>(QStringLiteral("frmNuovaazi"), [&](company::frmNuovaazi& a) {
        attiva(&a);
        EXPECT_EQ(a.regcassa->currentText(), QStringLiteral("0 Non Installato"));
        const int micropos = a.regcassa->findText(QStringLiteral(" 1 Micropos giada"));
        ASSERT_GE(micropos, 0);
        a.regcassa->setCurrentIndex(micropos);
        EXPECT_EQ(a.lblportareg->text(), QStringLiteral("Porta COM1 di questa postazione"));
        EXPECT_EQ(a.lblportareg->buddy(), a.txtportareg);
        compila(a.txtportareg, porta);
        QTest::keyClick(&a, Qt::Key_F4);
        QTest::keyClick(&a, Qt::Key_Escape);
    });
    menu("azi");
    dlg->expectAllAnswered();
    // Opened again: the stored code 1 shows the caption of the register's other model, as the
    // company record's captions are; the port is the one chosen.
    dlg->onModal<company::frmNuovaazi>(QStringLiteral("frmNuovaazi"), [&](company::frmNuovaazi& a) {
        EXPECT_EQ(a.regcassa->currentText(), QStringLiteral("1 Indesit Giada"));
        EXPECT_EQ(a.txtportareg->text(), porta);
        QTest::keyClick(&a, Qt::Key_Escape);
    });
    menu("azi");
    dlg->expectAllAnswered();
    EXPECT_EQ(ctx().REGCASSAtipo.trimmed(), QStringLiteral("1"));
    EXPECT_EQ(drives.readFile(QStringLiteral("C:\\REGCASSA.velmo")), (QStringLiteral("COM1=") + porta + "\r\n").toUtf8());
    // The user's own switch for the register, in the users' window (the reduced edition drives
    // the register without it).
    if (!ridotta()) {
        menu("ute");
        auto* u = finestra<company::frmUtent>();
        ASSERT_NE(u, nullptr);
        attiva(u);
        auto* utenti = u->findChild<QComboBox*>(QStringLiteral("cmbUTE"));
        auto* nonCollegato = u->findChild<QCheckBox*>(QStringLiteral("CHKreg"));
        ASSERT_TRUE(utenti && nonCollegato);
        utenti->setFocus();
        utenti->setEditText(ctx().UTENTEcorrente);
        premi(Qt::Key_Return);
        EXPECT_TRUE(nonCollegato->isChecked()); // a new installation: no register for the user
        nonCollegato->setFocus();
        premi(Qt::Key_Space);
        EXPECT_FALSE(nonCollegato->isChecked());
        // This window saves through its button only (F4 is no key there).
        QPushButton* salva = nullptr;
        for (auto* b : u->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("&F4 Salva"))
                salva = b;
        ASSERT_NE(salva, nullptr);
        QTest::mouseClick(salva, Qt::LeftButton);
        dlg->expectAllAnswered();
        premi(Qt::Key_Escape);
        EXPECT_EQ(ctx().DBsistema->scalar(QStringLiteral("SELECT regcassa FROM sys_ute WHERE codice = ?"),
                                          {ctx().UTENTEcorrente})
                      .toString(),
                  QStringLiteral("S"));
    }

    // --- two articles in the article editor: stationery at 22% with a barcode, a dictionary at 4%.
    nuovoArticolo(QStringLiteral("QUA1"), QStringLiteral("Quaderno a righe"), QStringLiteral("8001234567895"),
                  QStringLiteral("22"), QStringLiteral("3,05"));
    nuovoArticolo(QStringLiteral("DIZ1"), QStringLiteral("Dizionario di italiano"), QString(), QStringLiteral("4"),
                  QStringLiteral("20,80"));
    EXPECT_EQ(valore(QStringLiteral("SELECT BC FROM vlm_art WHERE CODICE = 'QUA1'")).toString(),
              QStringLiteral("8001234567895"));
    EXPECT_EQ(valore(QStringLiteral("SELECT CODIVA FROM vlm_art WHERE CODICE = 'QUA1'")).toString(), QStringLiteral("22"));

    // --- the counter sale: it opens without a message, with the register there.
    menu("veba");
    counter::frmVenbanco* w = banco();
    ASSERT_NE(w, nullptr);
    dlg->expectAllAnswered();
    EXPECT_TRUE(ctx().REGCASSAcollegato);
    EXPECT_EQ(w->LBLregistratore->text(), QString());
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
    // The receipt data file of the group (none made for the next, empty group) and the exact
    // bytes the register's port received: the register's commands, CR LF, one sale line per row.
    {
        const QDir scontrini(drives.host(kAzienda + QStringLiteral("\\SCONTRINI")));
        const QString utente = ctx().UTENTEcorrente;
        // Beside it the sale's reversal total, made holding 0 by its first recalculation.
        QStringList attesi({utente + "1-1", QStringLiteral("STO_1")});
        attesi.sort();
        EXPECT_EQ(scontrini.entryList(QDir::Files, QDir::Name), attesi);
        QFile dati(scontrini.filePath(utente + "1-1"));
        ASSERT_TRUE(dati.open(QIODevice::ReadOnly));
        const QByteArray righeDati = dati.readAll();
        EXPECT_TRUE(righeDati.contains("Quaderno a righe")) << righeDati.toStdString();
        QFile f(porta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("clear\r\n"
                                          "CHIAVE REG\r\n"
                                          "VEND REP=1 , PRE=3.05 , QTY=1 , DES='Quaderno a righe';\r\n"
                                          "VEND REP=1 , PRE=3.05 , QTY=1 , DES='Quaderno a righe';\r\n"
                                          "CHIUS T=1\r\n"
                                          "\r\n"));
    }
    premi(Qt::Key_Escape);
    EXPECT_FALSE(w->st.OPERAZIONEaperta);

    // --- a customer and an invoice of two rows, saved and posted (the reduced edition has no
    // invoice print; the full one prints it).
    if (!ridotta())
        fatturaStampata();

    // --- the program is closed and started again from where the set-up put it: the sale is there.
    chiudeTutto();
    ASSERT_TRUE(files::fileExists(QStringLiteral("C:\\DIZOROZE\\") + edizione().executableFile));
    files::setAppPathWin(QStringLiteral("C:\\DIZOROZE"));
    registerStartupForms();
    registerCoreCommands(commands());
    frmLogin* login = avvia();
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
