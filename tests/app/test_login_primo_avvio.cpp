// From a fresh installation to the main window: the launcher sets the program up, the login
// window finds no company and opens the company window, the supervisor creates the first
// company, signs in and reaches the main window.
#include "app/frmLancia.h"
#include "app/frmLogin.h"
#include "app/frmMain.h"
#include "app/startup.h"
#include "app/templates.h"
#include "company/frmNuovaazi.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"
#include "util/allinea_database.h"
#include "util/colori.h"
#include "util/edition.h"
#include "util/installation_settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::app;
using namespace velmo::util;

namespace {

// Starts earlier than the login fixture: the context holds no databases and drive C has no data
// folder. Only the delivered files in D:\SETUP exist, and the launcher has to do the rest.
class PrimoAvvio : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        resetContext();
        setCurrentEdition(Edition::Velmomax);
        setInstallationSettings(InstallationSettings{});
        dialogs::setAppTitle(QStringLiteral("Velmomax"));
        registerStartupForms();
        setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
        setClock([] { return QDateTime(QDate(2013, 3, 5), QTime(9, 30, 15)); });
        // The drive must exist before the files of D:\SETUP are written to it.
        drives.addDrive(QLatin1Char('D'));
        ASSERT_TRUE(spedizione.isValid());
        // The templates are made in a folder of the real file system and then copied one by one to
        // the simulated drive D.
        makeTemplates(spedizione.path(), Edition::Velmomax, InstallationSettings{});
        const Edition& e = Edition::Velmomax;
        for (const QString& nome : {e.NOMEarchiviomodello, e.NOMEdbsistema, e.NOMEdbcomune, e.cleanArchiveTemplate,
                                    e.cleanSystemTemplate}) {
            QFile f(QDir(spedizione.path()).filePath(nome));
            // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the launcher never
            // runs with half of its files.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            drives.writeFile(QStringLiteral("D:\\SETUP\\") + nome, f.readAll());
        }
        drives.writeFile(QStringLiteral("D:\\SETUP\\velmomax"), "programma");
        files::setAppPathWin(QStringLiteral("D:\\SETUP"));
    }
    void TearDown() override {
        // The windows are destroyed before the context they work with, and then the global hooks
        // are cleared for the next test.
        forms::destroyInstances();
        destroyMainWindow();
        setMostraLogin({});
        resetContext();
        files::setAppPathWin(QString());
        setClock({});
        setShortDateFormat(QString());
        DialogsTest::TearDown();
    }
    velmo::testing::TempDrives drives;
    QTemporaryDir spedizione;
};

TEST_F(PrimoAvvio, TheSupervisorCreatesTheFirstCompanyAndReachesTheMainWindow) {
    // The answers are queued before the launcher starts, because its Load shows these boxes
    // itself. The first Yes lets the set-up go on.
    dlg->expectMsgBox(QStringLiteral("Non è stata individuata la cartella di VELMOmax."), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna azienda presente nel sistema."), dialogs::vbOK);
    // Runs while the company window is open as a modal dialog, inside the launcher's Load, and
    // plays the part of the supervisor filling it in.
    dlg->onModal<company::frmNuovaazi>(QStringLiteral("frmNuovaazi"), [](company::frmNuovaazi& a) {
        // The field entered takes the input colour, the one left the fields' colour, the lists too.
        const auto sfondo = [](QWidget* w) { return w->palette().color(QPalette::Base); };
        // A field on a hidden page cannot take the focus, so its page is brought forward first.
        // QTabWidget keeps its pages in an inner QStackedWidget: the page is the ancestor whose
        // parent is such a stack inside a tab widget. The climb goes on to the top, so tabs within
        // tabs are handled too.
        const auto entra = [](QWidget* w) {
            for (QWidget* p = w; p; p = p->parentWidget())
                if (auto* pile = qobject_cast<QStackedWidget*>(p->parentWidget()))
                    if (auto* schede = qobject_cast<QTabWidget*>(pile->parentWidget()))
                        schede->setCurrentWidget(p);
            w->setFocus();
            // Lets pending focus and paint events run before the colours are read.
            QCoreApplication::processEvents();
        };
        // Two colours that cannot be confused replace those in use, which are kept to be put back
        // afterwards.
        const qint32 primaInput = ctx().COLOREinput, primaVoci = ctx().COLOREvoci;
        ctx().COLOREinput = 0x00FFFF;
        ctx().COLOREvoci = 0xFFFFFF;
        const QColor input = vbColor(ctx().COLOREinput), voci = vbColor(ctx().COLOREvoci);
        // The path text field, list, list, text field checks both kinds of field on being entered
        // and on being left.
        entra(a.txtragsoc);
        EXPECT_EQ(sfondo(a.txtragsoc), input);
        entra(a.cmbpaga);
        EXPECT_EQ(QApplication::focusWidget(), a.cmbpaga);
        EXPECT_EQ(sfondo(a.txtragsoc), voci);
        EXPECT_EQ(sfondo(a.cmbpaga), input);
        entra(a.CMBIVASTANDARD);
        EXPECT_EQ(sfondo(a.cmbpaga), voci);
        EXPECT_EQ(sfondo(a.CMBIVASTANDARD), input);
        entra(a.txtragsoc);
        EXPECT_EQ(sfondo(a.CMBIVASTANDARD), voci);
        EXPECT_EQ(sfondo(a.txtragsoc), input);
        // Must come before SALVAazienda: the new company stores the colours in use, and the checks
        // at the end of the test read them.
        ctx().COLOREinput = primaInput;
        ctx().COLOREvoci = primaVoci;
        a.txtcodazi->setText(QStringLiteral("001"));
        a.txtanno->setText(QStringLiteral("2013"));
        a.txtragsoc->setText(QStringLiteral("LIBRERIA CENTRALE"));
        a.txtcitta->setText(QStringLiteral("ROMA"));
        a.txtpi->setText(QStringLiteral("12345678903"));
        // setText does not move the focus, so the handler for leaving the code field is called by
        // hand before saving.
        a.LostFocus(a.txtcodazi);
        a.SALVAazienda();
    });
    {
        // Load carries out the whole set-up, including the boxes and the company window prepared
        // above. The launcher is gone before the login window it leaves behind is examined.
        frmLancia lancia;
        lancia.Load();
        lancia.Unload();
    }
    auto* login = forms::instance<frmLogin>(QStringLiteral("frmLogin"));
    ASSERT_TRUE(login->isVisible());
    // An ASSERT, because the next line reads item 0.
    ASSERT_EQ(login->cmbditte->count(), 1);
    EXPECT_EQ(login->cmbditte->itemText(0), QStringLiteral("001  - 2013   ---LIBRERIA CENTRALE"));
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\DIZOROZE\\DATI\\001_2013\\VelmomaxARC.mdb")));

    // A new shop's sign-in waits for its user and company: "Entra" grey says what it waits for,
    // and nothing once it is lit.
    ASSERT_FALSE(login->cmdentra->isEnabled());
    // isHidden looks at the label's own state and not at whether its window is on screen.
    EXPECT_FALSE(login->lblentra->isHidden());
    EXPECT_EQ(login->lblentra->text(), QStringLiteral("Scegliere l'utente e l'azienda per entrare."));
    // setCurrentIndex alone does not emit activated, so the signal is sent too and the window's
    // handler updates the button and its hint.
    login->CMBUTENTI->setCurrentIndex(0);
    emit login->CMBUTENTI->activated(0);
    ASSERT_FALSE(login->cmdentra->isEnabled());
    EXPECT_EQ(login->lblentra->text(), QStringLiteral("Scegliere l'azienda per entrare."));
    login->cmbditte->setCurrentIndex(0);
    emit login->cmbditte->activated(0);
    // Has to hold before the click further down, since Qt ignores click() on a disabled button.
    ASSERT_TRUE(login->cmdentra->isEnabled());
    EXPECT_TRUE(login->lblentra->isHidden());

    // A new archive from the template needs no alignment and has the VAT code the sign-in
    // looks for: the only question is the copy reminder.
    dlg->expectMsgBox(QStringLiteral("Non sono mai state effettuale delle copie"), dialogs::vbNo);
    login->cmdentra->click();
    // Nothing left in the queue means that every expected box appeared, the reminder included.
    EXPECT_EQ(dlg->pending(), 0u);

    EXPECT_FALSE(login->isLoaded());
    frmMain* principale = mainWindowIfAny();
    ASSERT_TRUE(principale && principale->isVisible());
    EXPECT_EQ(principale->windowTitle(), QStringLiteral("Velmomax - Azienda: LIBRERIA CENTRALE (001) Anno 2013 - "
                                                        "Utente: DIZOVU - Stampante: PREDEFINITA DI WINDOWS"));
    EXPECT_EQ(ctx().UTENTEcorrente, QStringLiteral("DIZOVU"));
    // The path has no drive letter here, unlike the C:\DIZOROZE paths the login fixture works
    // with.
    EXPECT_EQ(ctx().PERCORSOazienda, QStringLiteral("\\DIZOROZE\\DATI\\001_2013"));
    EXPECT_TRUE(ctx().DBazienda && ctx().DBazienda->isOpen());
    // The first company stores the colours in use, none of them black: its delivery notes' keys
    // in the green an unset colour gives.
    ASSERT_TRUE(ctx().DBazienda);
    EXPECT_EQ(ctx().DBazienda->scalar(QStringLiteral("SELECT colodd FROM vlm_ditt")).toInt(), 0xC08000);
    EXPECT_EQ(ctx().COLOREddt, 0xC08000);
    // A single zero among the ten colours is enough for the record to be counted, so a count of 0
    // rules out black in all of them.
    EXPECT_EQ(ctx().DBazienda->scalar(QStringLiteral("SELECT count(*) FROM vlm_ditt WHERE colovo = 0 OR coloin = 0 OR "
                                                     "colofi = 0 OR colovb = 0 OR colovf = 0 OR colovp = 0 OR "
                                                     "colodd = 0 OR colorc = 0 OR colocm = 0 OR colorf = 0"))
                  .toInt(),
              0);
}

} // namespace
