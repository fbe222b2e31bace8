// The reduced edition: the main program's start-up, sign-in and alignment scenarios run again
// with its configuration, asserting only what differs.
#include "app/frmLancia.h"
#include "app/launcher_folders.h"
#include "app/login_copia.h"
#include "app/login_credenziali.h"
#include "app/templates.h"
#include "company/frmNuovaazi.h"
#include "schema/create.h"
#include "support/db_fixture.h"
#include "util/allinea_database.h"
#include "util/archivio_azienda.h"
#include "util/edition.h"
#include "test_login_fixture.h"

#include <QDir>
#include <QLabel>

#include <map>
#include <set>

using namespace login_test;
using velmo::util::Edition;
using velmo::app::frmLogin;

namespace {

// The edition under test. The fixtures below make it current and read many of its names and
// versions from it instead of repeating them.
const Edition& ridotta() { return Edition::Velmobase; }

// Field names come back in lower case whatever the case in the database, so callers must ask for
// "abi", not "ABI". Being a set, count() gives 0 or 1 and serves as a yes or no.
std::set<QString> colonne(db::Database& d, const QString& tabella) {
    std::set<QString> s;
    for (const db::FieldInfo& f : d.fields(tabella))
        s.insert(f.name.toLower());
    return s;
}

// --- rules that need no window ---------------------------------------------------------------

class RegoleRidotte : public ::testing::Test {
protected:
    // The current edition is global and outlives the test, so TearDown has to put Velmomax back or
    // later suites would run with this edition's rules.
    void SetUp() override { util::setCurrentEdition(ridotta()); }
    void TearDown() override { util::setCurrentEdition(Edition::Velmomax); }
};

TEST_F(RegoleRidotte, RurivuduvIsAnyOtherFolder) {
    // The callback answers no to whatever path it is given, so the plan depends on the folder
    // string and the names alone, not on any disk.
    const auto nessuno = [](const QString&) { return false; };
    const app::FolderPlan p = app::deriveFolders(QStringLiteral("C:\\Rurivuduv"), QString(),
                                                 {ridotta().NOMEdbsistema, ridotta().NOMEdbcomune,
                                                  ridotta().PRODOTTOprogramma, ridotta().installFolderRurivuduv},
                                                 nessuno);
    EXPECT_EQ(p.PERCORSOdati, QStringLiteral("C:\\Rurivuduv"));
    EXPECT_EQ(p.PERCORSOprogramma, QString());
    // The path to look for is the data folder, then \Sys\, then the edition's system database
    // name.
    EXPECT_EQ(p.existencePath, QStringLiteral("C:\\Rurivuduv\\Sys\\VELMOBASE_sys.MDB"));
}

TEST_F(RegoleRidotte, ListItemsAndTheirParts) {
    // A user's code is padded to three characters and followed by two blanks, a dash and a blank:
    // "U1" gets one blank of padding and so three before the dash, while "DIZOVU" is longer and
    // gets just the two. The description goes to upper case and is cut at 30 characters.
    EXPECT_EQ(app::voceUtenteBreve(QStringLiteral("U1"), QStringLiteral("banco vendita")), QStringLiteral("U1   - BANCO VENDITA"));
    EXPECT_EQ(app::voceUtenteBreve(QStringLiteral("DIZOVU"), QString()), QStringLiteral("DIZOVU  - "));
    EXPECT_EQ(app::voceUtenteBreve(QStringLiteral("U01"), QString(40, QLatin1Char('x'))),
              QStringLiteral("U01  - ") + QString(30, QLatin1Char('X')));
    // The way back from item to code must drop the padding too, giving "U1" and not "U1" with a
    // blank.
    EXPECT_EQ(app::codiceUtente(QStringLiteral("U1   - BANCO")), QStringLiteral("U1"));

    // The company name holds a dash itself, so the parts cannot be found by splitting at each
    // dash: the code is what precedes the first separator and the year what follows the last one.
    const QString voce = app::voceAzienda(QStringLiteral("ABC"), QStringLiteral("2013"), QStringLiteral("ROSSI - BIANCHI"));
    EXPECT_EQ(voce, QStringLiteral("ABC  - ROSSI - BIANCHI  - 2013"));
    const app::PartiAzienda p = app::partiAzienda(voce);
    EXPECT_EQ(p.codice, QStringLiteral("ABC"));
    EXPECT_EQ(p.anno, QStringLiteral("2013"));
    // Company items differ from user items: a one-letter code gets no padding, and the name is cut
    // at 38 characters, not 30.
    EXPECT_EQ(app::voceAzienda(QStringLiteral("A"), QStringLiteral("2013"), QString(50, QLatin1Char('N'))),
              QStringLiteral("A  - ") + QString(38, QLatin1Char('N')) + QStringLiteral("  - 2013"));
}

TEST_F(RegoleRidotte, TheDataDriveGoesOnlyBeforeAFolderWithoutOne) {
    // One row per case: folder, whether the installation is on a network, drive letter, expected
    // folder.
    struct Caso {
        const char* cartella;
        bool rete;
        const char* unita;
        const char* atteso;
    };
    // The letter goes in front only when the folder starts with a single backslash, the network
    // flag is off and a letter is given. It is used as written, so "d" stays lower case. A folder
    // with its own drive or a network share comes back unchanged.
    for (const Caso& k : {
             Caso{R"(\DIZOROZE\DATI\ABC_2013)", false, "C", R"(C:\DIZOROZE\DATI\ABC_2013)"},
             Caso{R"(\DIZOROZE\DATI\ABC_2013)", false, "d", R"(d:\DIZOROZE\DATI\ABC_2013)"},
             Caso{R"(C:\DIZOROZE\DATI\ABC_2013)", false, "C", R"(C:\DIZOROZE\DATI\ABC_2013)"},
             Caso{R"(\\SRV\DATI\DIZOROZE\DATI\ABC_2013)", false, "C", R"(\\SRV\DATI\DIZOROZE\DATI\ABC_2013)"},
             Caso{R"(\DIZOROZE\DATI\ABC_2013)", true, "C", R"(\DIZOROZE\DATI\ABC_2013)"},
             Caso{R"(\DIZOROZE\DATI\ABC_2013)", false, "", R"(\DIZOROZE\DATI\ABC_2013)"},
         })
        EXPECT_EQ(util::cartellaConUnita(QString::fromUtf8(k.cartella), k.rete, QString::fromUtf8(k.unita)),
                  QString::fromUtf8(k.atteso))
            << k.cartella << " " << k.rete << " " << k.unita;
}

TEST_F(RegoleRidotte, NetworkBaseIsVelmonewOnly) {
    EXPECT_EQ(util::cartellaAzienda(QStringLiteral("\\\\SRV\\C\\VELMONEW\\PROG"), QStringLiteral("\\VELMONEW"), QString(),
                                   QStringLiteral("ABC"), QStringLiteral("2013")),
              QStringLiteral("\\\\SRV\\C\\VELMONEW\\dati\\ABC_2013"));
    // The main program would keep "\\SRV\C\A" before \DIZOROZE\; here the share alone is taken.
    EXPECT_EQ(util::cartellaAzienda(QStringLiteral("\\\\SRV\\C\\A\\DIZOROZE\\PROG"), QStringLiteral("\\DIZOROZE"), QString(),
                                   QStringLiteral("ABC"), QStringLiteral("2013")),
              QStringLiteral("\\\\SRV\\C\\DIZOROZE\\dati\\ABC_2013"));
}

// --- from a fresh drives root to the main window ------------------------------------------

class PrimoAvvioRidotto : public velmo::testing::DialogsTest {
protected:
    // Fills D:\SETUP as a delivered program folder and writes nothing to C:, so the installation
    // the test later finds there is the work of start-up. The edition is made current before the
    // startup forms are registered and the templates made.
    void SetUp() override {
        resetContext();
        util::setCurrentEdition(ridotta());
        util::setInstallationSettings(util::InstallationSettings{});
        dialogs::setAppTitle(ridotta().title);
        app::registerStartupForms();
        setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
        // A fixed moment in 2013, the year of the company the test creates, so that what depends
        // on the clock does not change with the day of the run.
        setClock([] { return QDateTime(QDate(2013, 3, 5), QTime(9, 30, 15)); });
        drives.addDrive(QLatin1Char('D'));
        // This is a real folder of the host, where the templates are generated; without it there
        // would be nothing to copy. The loop below then carries them byte for byte onto the
        // simulated drives, which the program reaches by Windows paths.
        ASSERT_TRUE(spedizione.isValid());
        app::makeTemplates(spedizione.path(), ridotta(), util::InstallationSettings{});
        const Edition& e = ridotta();
        for (const QString& nome : {e.NOMEarchiviomodello, e.NOMEdbsistema, e.NOMEdbcomune, e.cleanArchiveTemplate,
                                    e.cleanSystemTemplate}) {
            QFile f(QDir(spedizione.path()).filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            drives.writeFile(QStringLiteral("D:\\SETUP\\") + nome, f.readAll());
        }
        // A placeholder for the executable. It is never run; the test only checks that start-up
        // copies a file of this name to the installation.
        drives.writeFile(QStringLiteral("D:\\SETUP\\velmobase"), "programma");
        // Makes the program believe it was started from the set-up folder.
        files::setAppPathWin(QStringLiteral("D:\\SETUP"));
    }
    // The windows go first, while the context is still there for them. The login callback,
    // edition, program path, clock and date format are global as well and are put back so that the
    // next suite does not inherit them.
    void TearDown() override {
        forms::destroyInstances();
        app::destroyMainWindow();
        util::setMostraLogin({});
        resetContext();
        util::setCurrentEdition(Edition::Velmomax);
        files::setAppPathWin(QString());
        setClock({});
        setShortDateFormat(QString());
        DialogsTest::TearDown();
    }
    velmo::testing::TempDrives drives;
    // Deleted with its contents when the fixture is destroyed, which comes after TearDown.
    QTemporaryDir spedizione;
};

// The message and the handler for the company window have to be in place before the launcher is
// loaded, because both come up while it runs and the test gets no other chance to answer.
TEST_F(PrimoAvvioRidotto, SetsItselfUpWithoutAskingAndTheSupervisorSignsIn) {
    // No set-up question: the first message is the empty company list.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna azienda presente nel sistema."), dialogs::vbOK);
    // The company window's own work, done here: the company's row and its archive from the
    // edition's template, where the sign-in will look for it.
    dlg->onModal<company::frmNuovaazi>(QStringLiteral("frmNuovaazi"), [](company::frmNuovaazi& a) {
        // The folder comes from the program's own rule, since sign-in must find the archive there.
        // With this installation it is C:\DIZOROZE\DATI\001_2013, as checked further down.
        const QString cartella = util::cartellaAzienda(files::appPathWin(), ctx().PERCORSOdati, QString(),
                                                      QStringLiteral("001"), QStringLiteral("2013"));
        files::makeFolder(cartella);
        const QString archivio = cartella + QLatin1Char('\\') + util::NOME_ARCHIVIO_AZIENDA;
        ASSERT_TRUE(files::copyFile(util::PERCORSOmodelloarchivio(), archivio, false));
        {
            db::OpenOptions o;
            o.password = util::installationSettings().passwordArchivi;
            db::DatabasePtr d = db::Database::open(archivio, o);
            // An UPDATE and not an INSERT, because the archive copied from the template already
            // has its company record, version included. It is closed again so that sign-in opens
            // the file itself.
            d->execute(QStringLiteral("UPDATE vlm_ditt SET DITTA = 'LIBRERIA CENTRALE', anno = 2013, GENCODICEART = 'A'"));
            d->close();
        }
        ctx().DBsistema->execute(
            QStringLiteral("INSERT INTO sys_azi (codice, anno, ragsoc) VALUES ('001', 2013, 'LIBRERIA CENTRALE')"));
        // Ends the modal window, which lets the launcher carry on to the sign-in.
        a.Unload();
    });
    {
        // The launcher lives only in this block. The sign-in window it brings up outlasts it and
        // is fetched afterwards through forms::instance.
        app::frmLancia lancia;
        lancia.Load();
        lancia.Unload();
    }
    for (const char* f : {"VELMOBASE_sys.MDB", "VELMOBASE_COM.MDB", "VELMOBASE_ARK.MDB"})
        EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\DIZOROZE\\SYS\\") + QLatin1String(f))) << f;
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\DIZOROZE\\velmobase")));
    // These three are checked for absence because they belong to the main program's set-up: a
    // start-up that ignored the edition would still pass the checks on the files that must exist.
    EXPECT_FALSE(files::fileExists(QStringLiteral("C:\\DIZOROZE\\VELMOMAX_SYS.MDB")));
    EXPECT_FALSE(files::folderExists(QStringLiteral("C:\\DIZOROZE\\EXPdati")));
    EXPECT_FALSE(files::fileExists(QStringLiteral("C:\\VERvelmo.velmomax")));
    EXPECT_EQ(ctx().VERSIONEeseguibile, QStringLiteral("2.0.0"));
    EXPECT_TRUE(ctx().DATAversione.isEmpty());

    auto* login = forms::instance<frmLogin>(QStringLiteral("frmLogin"));
    ASSERT_TRUE(login->isVisible());
    EXPECT_EQ(login->windowTitle(), QStringLiteral("Login velmo"));
    ASSERT_EQ(login->cmbditte->count(), 1);
    EXPECT_EQ(login->cmbditte->itemText(0), QStringLiteral("001  - LIBRERIA CENTRALE  - 2013"));
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\DIZOROZE\\DATI\\001_2013\\VELMOBASE.MDB")));
    ASSERT_EQ(login->CMBUTENTI->count(), 1);
    // The new system database has one user, whose description equals the code. Six letters need no
    // padding.
    EXPECT_EQ(login->CMBUTENTI->itemText(0), QStringLiteral("DIZOVU  - DIZOVU"));

    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // signal is sent by hand to make the window react as it would to a click.
    for (QComboBox* c : {login->CMBUTENTI, login->cmbditte}) {
        c->setCurrentIndex(0);
        emit c->activated(0);
    }
    ASSERT_TRUE(login->cmdentra->isEnabled());

    // The template is at the edition's version already: nothing to align; no copy was ever
    // made; no VAT check.
    dlg->expectMsgBox(QStringLiteral("Non sono mai state effettuale delle copie"), dialogs::vbNo);
    // click() does nothing on a disabled button, hence the ASSERT on isEnabled() before it. That
    // no message is left pending afterwards proves the question about copies was really asked.
    login->cmdentra->click();
    EXPECT_EQ(dlg->pending(), 0u);

    EXPECT_FALSE(login->isLoaded());
    app::frmMain* principale = app::mainWindowIfAny();
    ASSERT_TRUE(principale && principale->isVisible());
    // The test picks no printer, and the caption then names the Windows default one.
    EXPECT_EQ(principale->windowTitle(), QStringLiteral("Velmo - Azienda: LIBRERIA CENTRALE (001) Anno 2013 - "
                                                        "Utente: DIZOVU - Stampante: PREDEFINITA DI WINDOWS"));
    ASSERT_TRUE(ctx().DBazienda && ctx().DBazienda->isOpen());
    db::Database& a = *ctx().DBazienda;
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT versione FROM vlm_ditt")).toString(), QStringLiteral("2.5.0"));
    // Exactly one generic customer and one generic supplier: a count of 2 would mean that sign-in
    // had added a record the template already held.
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_cl WHERE CODICE = 'CL-GE'")).toInt(), 1);
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_fo WHERE CODICE = 'GEN'")).toInt(), 1);
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICE = 'FM'")).toInt(), 0);
    const QString cartella = QStringLiteral("C:\\DIZOROZE\\DATI\\001_2013\\");
    // The handler above made only the company's folder, so these subfolders are made by the
    // program.
    EXPECT_TRUE(files::folderExists(cartella + QStringLiteral("ORDINI")));
    EXPECT_TRUE(files::folderExists(cartella + QStringLiteral("SCONTRINI")));
    EXPECT_FALSE(files::folderExists(cartella + QStringLiteral("ALTRIDATI")));
    // The context has no version date, as checked after start-up, and the column stays NULL.
    EXPECT_TRUE(ctx().DBsistema->scalar(QStringLiteral("SELECT DATAaggPROG FROM INFO")).isNull());
}

// --- login window and sign-in on a fixture installation ------------------------------------

class LoginRidotto : public LoginTest {
protected:
    // Turns the main program's fixture into one of this edition. The base goes first because it
    // provides the context and the open system database that the lines below overwrite, clear or
    // update.
    void SetUp() override {
        LoginTest::SetUp();
        util::setCurrentEdition(ridotta());
        dialogs::setAppTitle(ridotta().title);
        Context& c = ctx();
        c.DATAversione.clear();
        c.VERSIONEprogramma.clear();
        c.NOMEarchiviomodello = ridotta().NOMEarchiviomodello;
        c.VERSIONEeseguibile = ridotta().VERSIONEeseguibile;
        c.VERSIONEarchivio = ridotta().VERSIONEarchivio;
        c.VERSIONEsistema = ridotta().VERSIONEsistema;
        // 1.3 is the version alignment brings the system database to, so a sign-in finds nothing
        // to do there. AllineaRidotto sets it back to 1.2.
        c.DBsistema->execute(QStringLiteral("UPDATE INFO SET VERSIONE = '1.3'"));
        // Users and companies are chosen so that codes and names sort in opposite ways: by code
        // DIZOVU and ABC come first, by name U01 and ZZZ do. A list sorted on the wrong column
        // therefore shows. DIZOVU has no password, U01 has one.
        aggiungiUtente({QStringLiteral("DIZOVU"), QStringLiteral("Supervisore"), {}, QStringLiteral("S"), QStringLiteral("S")});
        aggiungiUtente({QStringLiteral("U01"), QStringLiteral("banco"), QStringLiteral("Segreta")});
        // Index and saved name point to different printers on purpose: index 0 is HP LaserJet, the
        // name says Ufficio. The window test can thus tell which of the two is used.
        aggiornaUtente(QStringLiteral("U01"), QStringLiteral("STAMPANTE"), 0);
        aggiornaUtente(QStringLiteral("U01"), QStringLiteral("NOMESTAMP"), QStringLiteral("Ufficio"));
        aggiungiAzienda(QStringLiteral("ZZZ"), 2013, QStringLiteral("ALFA LIBRI"));
        aggiungiAzienda(QStringLiteral("ABC"), 2013, QStringLiteral("ZETA LIBRI"));
        // Reads the lists again now that the users and companies are in.
        riapri();
        // The last user, whom the window preselects. The line ending must not become part of the
        // code, or U01 would not be found.
        drives.writeFile(QStringLiteral("C:\\utente.velmo"), "U01\r\n");
    }
    // The edition changes back only after the base has cleaned up, so the base's clean-up still
    // runs under the reduced edition.
    void TearDown() override {
        LoginTest::TearDown();
        util::setCurrentEdition(Edition::Velmomax);
    }
    // The edition's own company query goes last, so that it is the one left in RSaziende whatever
    // riapriListe() has opened.
    void riapri() {
        riapriListe();
        ctx().RSaziende = ctx().DBsistema->openRecordset(ridotta().sqlAziende);
    }
    // For ABC and 2013 this is C:\DIZOROZE\DATI\ABC_2013\VELMOBASE.MDB.
    static QString archivioRidotto(const QString& codice, int anno) {
        return cartella(codice, anno) + QStringLiteral("\\VELMOBASE.MDB");
    }
    // A current archive of the edition with its company record only.
    db::DatabasePtr creaArchivioRidotto(const QString& codice, int anno, const QString& ditta) {
        // The handle is returned open. A test that goes on to sign in or copy must close it first,
        // as the callers do.
        drives.writeFile(archivioRidotto(codice, anno), bytesModello(QStringLiteral("ark.mdb")));
        db::DatabasePtr d = apri(archivioRidotto(codice, anno), util::installationSettings().passwordArchivi);
        // The company's own code also goes into codannoprec, so the archive names a previous year
        // that the fixture's company list does not hold. Version 2.5.0 leaves alignment nothing to
        // do.
        d->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, anno, codannoprec, versione, GENCODICEART, giornicopie) "
                                  "VALUES (?, ?, ?, '2.5.0', 'A', -1)"),
                   {ditta, anno, codice});
        return d;
    }
};

TEST_F(LoginRidotto, TheWindowHasItsOwnDetails) {
    frmLogin& f = mostraLogin();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Login velmo"));
    // The container is asked, not the box: in Qt a child of a hidden parent is invisible without
    // isHidden() being true for it.
    EXPECT_TRUE(f.cmbpercorso->parentWidget()->isHidden());
    EXPECT_TRUE(f.CMBSTAMPANTEpdf->isHidden());
    QStringList etichette;
    // The labels are looked for by their text, so the check does not depend on where they sit in
    // the window.
    for (const QLabel* l : f.findChildren<QLabel*>())
        etichette << l->text();
    EXPECT_TRUE(etichette.contains(QStringLiteral("Ultima azienda")));
    EXPECT_TRUE(etichette.contains(QStringLiteral("Data ultimo login")));

    // Users by description, companies by name; the last user preselected with the printer of
    // its index (the saved name is not used).
    QStringList utenti, aziende;
    for (int i = 0; i < f.CMBUTENTI->count(); ++i)
        utenti << f.CMBUTENTI->itemText(i);
    for (int i = 0; i < f.cmbditte->count(); ++i)
        aziende << f.cmbditte->itemText(i);
    EXPECT_EQ(utenti, QStringList({QStringLiteral("U01  - BANCO"), QStringLiteral("DIZOVU  - SUPERVISORE")}));
    EXPECT_EQ(aziende, QStringList({QStringLiteral("ZZZ  - ALFA LIBRI  - 2013"), QStringLiteral("ABC  - ZETA LIBRI  - 2013")}));
    // The preselected user is written differently from the list items: three blanks before the
    // dash and the description in its saved case, against "U01  - BANCO" in the list.
    EXPECT_EQ(f.CMBUTENTI->currentText(), QStringLiteral("U01   - banco"));
    EXPECT_EQ(f.CMBSTAMPANTE->currentText(), QStringLiteral("HP LaserJet"));
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("HP LaserJet"));

    // Choosing from the short items finds the user's row; the window keeps no position.
    scegli(f.CMBUTENTI, 1);
    EXPECT_EQ(ctx().UTENTEcorrente, QStringLiteral("DIZOVU"));
    f.Unload();
    EXPECT_EQ(ctx().DBsistema->scalar(QStringLiteral("SELECT COUNT(*) FROM sys_Form")).toInt(), 0);
}

TEST_F(LoginRidotto, ASignInLeavesOutWhatTheEditionLacks) {
    // What the main program would look at or complain about: the miscellaneous catalogue, the
    // adoptions, a previous year missing from the list, no 21% VAT code, no version record.
    drives.writeFile(QStringLiteral("C:\\DIZOROZE\\CATALOGO_VARIA.MDB"), "x");
    // The content is no database and need not be: the files only have to exist, and the flags
    // checked below must stay false all the same.
    drives.writeFile(DATI + QStringLiteral("\\dati\\velmomaxadozioni.mdb"), "x");
    // The name in the archive differs from the ZETA LIBRI of the company list, so the checks below
    // show that the caption uses the list's name and that sign-in does not copy the archive's name
    // over it.
    creaArchivioRidotto(QStringLiteral("ABC"), 2013, QStringLiteral("Zeta Libri S.r.l."))->close();

    // U01 is already selected through the last-user file, so company and password are enough.
    frmLogin& f = mostraLogin();
    scegli(f.cmbditte, indiceDi(f.cmbditte, QStringLiteral("ABC  - ZETA LIBRI  - 2013")));
    f.txtpass->setText(QStringLiteral("Segreta"));
    // Typed into the box without choosing an item. The caption takes this text, while
    // STAMPANTEcorrente keeps the printer set when the window opened.
    f.CMBSTAMPANTE->setEditText(QStringLiteral("Ufficio"));
    f.cmdentra_Click();
    EXPECT_TRUE(dlg->calls().empty()) << dlg->lastMessage().toStdString();

    const Context& c = ctx();
    QMainWindow* m = finestraPrincipale();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Velmo - Azienda: ZETA LIBRI (ABC) Anno 2013 - Utente: U01 - "
                                               "Stampante: Ufficio"));
    EXPECT_EQ(c.STAMPANTEcorrente, QStringLiteral("HP LaserJet")); // as the login window set it
    EXPECT_FALSE(c.CATALOGOVARIApresente);
    EXPECT_FALSE(c.ADOZIONIpresenti);
    // The previous year named in the archive is not in the list: the path stays empty and, as
    // checked above, no message complains.
    EXPECT_EQ(c.PERCORSOannoprec1, QString());
    EXPECT_EQ(c.DBsistema->scalar(QStringLiteral("SELECT ragsoc FROM sys_azi WHERE codice = 'ABC'")).toString(),
              QStringLiteral("ZETA LIBRI"));
    EXPECT_TRUE(c.DBsistema->scalar(QStringLiteral("SELECT VERSIONEprog FROM INFO")).isNull());
    // The accounts left empty take their fixed codes.
    EXPECT_EQ(c.CONTOcassa, QStringLiteral("CASSA"));
    EXPECT_EQ(c.CONTOabbuoni, QStringLiteral("ABPA"));
    // CONTOpos gets no fixed code and stays empty.
    EXPECT_EQ(c.CONTOpos, QString());

    ASSERT_TRUE(c.DBazienda && c.DBazienda->isOpen());
    db::Database& a = *c.DBazienda;
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_dittpara")).toInt(), 0);
    // The archive started with its company record only, so these two records were added by the
    // sign-in.
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT RAGSOC FROM vlm_cl WHERE CODICE = 'CL-GE'")).toString(),
              QStringLiteral("Cliente generico"));
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT RAGSOC FROM vlm_fo WHERE CODICE = 'GEN'")).toString(),
              QStringLiteral("Fornitore generico"));
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICE = 'FM'")).toInt(), 0);
}

TEST_F(LoginRidotto, ADamagedArchiveStopsTheSignInLikeAnyOtherError) {
    // The file exists but cannot be opened as a database, so the sign-in gets past the check for a
    // missing archive, which is the next test's case, and fails on opening.
    drives.writeFile(archivioRidotto(QStringLiteral("ABC"), 2013), "non un archivio");
    frmLogin& f = mostraLogin();
    scegli(f.CMBUTENTI, indiceDi(f.CMBUTENTI, QStringLiteral("DIZOVU  - SUPERVISORE")));
    scegli(f.cmbditte, indiceDi(f.cmbditte, QStringLiteral("ABC  - ZETA LIBRI  - 2013")));
    dlg->expectMsgBox(QStringLiteral("Attenzione: errore nell'apertura dell'archivio azienda"), dialogs::vbOK);
    // The error stays inside the handler: no archive is left in the context and the window remains
    // for another try.
    EXPECT_NO_THROW(f.cmdentra_Click());
    EXPECT_FALSE(ctx().DBazienda);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(LoginRidotto, AMissingArchiveIsNotRecoveredFromTheProgramFolder) {
    // The main program would open the copy beside the executable for the supervisor.
    files::setAppPathWin(QStringLiteral("C:\\ALTRO"));
    // A sound copy where the main program would look, so that only the edition's rule can explain
    // the failure. The message names the path in the data folder, not this one.
    drives.writeFile(QStringLiteral("C:\\ALTRO\\dati\\ABC_2013\\VELMOBASE.MDB"), bytesModello(QStringLiteral("ark.mdb")));
    frmLogin& f = mostraLogin();
    scegli(f.CMBUTENTI, indiceDi(f.CMBUTENTI, QStringLiteral("DIZOVU  - SUPERVISORE")));
    scegli(f.cmbditte, indiceDi(f.cmbditte, QStringLiteral("ABC  - ZETA LIBRI  - 2013")));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Archivi azienda inesistenti  (C:\\DIZOROZE\\DATI\\ABC_2013\\VELMOBASE.MDB)."),
                      dialogs::vbOK);
    // In the tests the end of the program arrives as an exception. A missing archive ends it,
    // whereas a damaged one leaves the window open.
    EXPECT_THROW(f.cmdentra_Click(), ProgramEnded);
}

TEST_F(LoginRidotto, OpeningAndCopyingTheArchive) {
    creaArchivioRidotto(QStringLiteral("ABC"), 2013, QStringLiteral("ZETA"))->close();
    // The context is filled by hand in place of a sign-in. The company name has 38 characters, and
    // the caption below must cut it to 30, right after MOLTO.
    ctx().AZIENDAcorrente = QStringLiteral("ABC");
    ctx().ANNOcorrente = QStringLiteral("2013");
    ctx().PERCORSOazienda = cartella(QStringLiteral("ABC"), 2013);
    ctx().NOMEazienda = QStringLiteral("ZETA LIBRI DI UNA CITTA' MOLTO LONTANA");
    ctx().UTENTEcorrente = QStringLiteral("U01");
    // Opening an archive while the main window is there gives it the edition's caption.
    app::mainWindow();
    ASSERT_TRUE(util::ASSEGNApercorso(ctx().PERCORSOazienda));
    EXPECT_EQ(app::mainWindow().windowTitle(),
              QStringLiteral("Velmobase                     *** Azienda : ABC ZETA LIBRI DI UNA CITTA' MOLTO - Anno : "
                             "2013 - Utente : U01 ***"));

    // The copy goes into a subfolder named by code and year, like the company's own folder.
    EXPECT_TRUE(app::EFFETTUAcopia(QStringLiteral("C:\\COPIE"), ctx().PERCORSOazienda));
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\COPIE\\ABC_2013\\VELMOBASE.MDB")));

    // The drive exists but D:\NONCE does not, so it is the folder that is unavailable.
    drives.addDrive(QLatin1Char('D'));
    dlg->expectMsgBox(QStringLiteral("Attenzione percorso archivi D:\\NONCE\\COPIE non disponibile."), dialogs::vbOK);
    EXPECT_FALSE(app::EFFETTUAcopia(QStringLiteral("D:\\NONCE\\COPIE"), ctx().PERCORSOazienda));
    // A copy that fails must still leave the user with the company's archive open.
    EXPECT_TRUE(ctx().DBazienda && ctx().DBazienda->isOpen());

    // An archive held by another workstation has no message of its own.
    db::OpenOptions o;
    o.password = util::installationSettings().passwordArchivi;
    // A second open handle plays the other workstation. It is kept until after the copy attempt,
    // since closing it earlier would free the file.
    db::DatabasePtr altro = db::Database::open(archivioRidotto(QStringLiteral("ABC"), 2013), o);
    // No text is given because it is not fixed here; the checks below ask only that there is a
    // message and that it is not "Copie non effettuate".
    dlg->expectMsgBox(dialogs::vbOK);
    EXPECT_FALSE(app::EFFETTUAcopia(QStringLiteral("C:\\COPIE"), ctx().PERCORSOazienda));
    EXPECT_FALSE(dlg->lastMessage().contains(QStringLiteral("Copie non effettuate")));
    EXPECT_FALSE(dlg->lastMessage().isEmpty());
    EXPECT_TRUE(ctx().DBazienda && ctx().DBazienda->isOpen());
    altro->close();
}

// --- alignment with the edition's own lists -----------------------------------------------

// Tables of the edition's list that older archives lack, and fields of both lists.
const QStringList kTabelleRecenti = {"vlm_alter", "vlm_fidel", "vlm_punti", "vlm_rib"};
// Each table mixes or separates two kinds of field: AVVISANOADO, status and PRECOD are the main
// program's and must stay away, while the others must come back.
const std::map<QString, QStringList> kCampiMancanti = {
    {"vlm_ditt", {"IVASTANDARD", "DECIQUA", "NOTERIPARAZIONE", "AVVISANOADO"}},
    {"vlm_cl", {"ABI", "PROGD", "status"}},
    {"vlm_art", {"esclagglist", "DATAINS"}},
    {"vlm_01e", {"DESCRIZ"}},
    {"vlm_dittpara", {"PRECOD"}},
};

class AllineaRidotto : public LoginRidotto {
protected:
    void SetUp() override {
        LoginRidotto::SetUp();
        // The old archive is derived from the current schema by taking tables and fields out, so
        // it keeps step with the schema. Each call takes the list over and hands back the reduced
        // one, which is why the result must be assigned again.
        std::vector<schema::Table> vecchie = velmo::testing::registryTables(schema::DbKind::Archive);
        for (const QString& t : kTabelleRecenti)
            vecchie = velmo::testing::withoutTable(std::move(vecchie), t);
        for (const auto& [tabella, campi] : kCampiMancanti)
            vecchie = velmo::testing::withoutFields(std::move(vecchie), tabella, campi);
        // The folder has to be there before the database is created in it.
        files::makeFolder(cartella(QStringLiteral("OLD"), 2012));
        db::DatabasePtr d =
            db::Database::create(archivioRidotto(QStringLiteral("OLD"), 2012), util::installationSettings().passwordArchivi);
        for (const schema::Table& t : vecchie)
            schema::createTable(*d, t);
        // 2.4.0 is below the edition's 2.5.0, which gives alignment its reason to run. The open
        // handle then goes into the context, where alignment finds it.
        d->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, versione) VALUES ('Vecchia', '2.4.0')"));
        ctx().DBazienda = d;
        drives.writeFile(DATI + QStringLiteral("\\SYS\\VELMOBASE_ARK.MDB"), bytesModello(QStringLiteral("ark.mdb")));
        // An older system database: users without the later fields, version 1.2.
        ctx().RSutenti.Close();
        ctx().DBsistema->execute(QStringLiteral("ALTER TABLE sys_ute DROP COLUMN VISLIB"));
        ctx().DBsistema->execute(QStringLiteral("ALTER TABLE sys_ute DROP COLUMN regcassa"));
        ctx().DBsistema->execute(QStringLiteral("UPDATE INFO SET VERSIONE = '1.2'"));
        riapri();
        ctx().UTENTEcorrente = QStringLiteral("DIZOVU");
        // A callback that does nothing, so that no sign-in window opens if alignment asks for one.
        util::setMostraLogin([] {});
    }
};

TEST_F(AllineaRidotto, AnOlderArchiveGetsTheEditionsFieldsAndVersions) {
    // Two messages, because the archive and the system database have versions of their own and are
    // aligned separately.
    dlg->expectMsgBox(QStringLiteral("E' stato eseguito un allineamento del database alla versione 2.5.0"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("E' stato eseguito un allineamento del database (sistema) alla versione 1.3"),
                      dialogs::vbOK);
    util::ALLINEAdatabase(false, QString());
    EXPECT_EQ(dlg->pending(), 0u);

    db::Database& a = *ctx().DBazienda;
    std::set<QString> tabelle;
    for (const QString& t : a.tableNames())
        tabelle.insert(t.toLower());
    // Of the four tables the fixture left out, alignment adds two; vlm_fidel and vlm_punti stay
    // out.
    EXPECT_TRUE(tabelle.count(QStringLiteral("vlm_alter")));
    EXPECT_TRUE(tabelle.count(QStringLiteral("vlm_rib")));
    EXPECT_FALSE(tabelle.count(QStringLiteral("vlm_fidel")));
    EXPECT_FALSE(tabelle.count(QStringLiteral("vlm_punti")));

    // The edition's fields come; the main program's do not.
    const auto ditt = colonne(a, QStringLiteral("vlm_ditt"));
    for (const char* f : {"ivastandard", "deciqua", "noteriparazione"})
        EXPECT_TRUE(ditt.count(QLatin1String(f))) << f;
    EXPECT_FALSE(ditt.count(QStringLiteral("avvisanoado")));
    EXPECT_TRUE(colonne(a, QStringLiteral("vlm_cl")).count(QStringLiteral("abi")));
    EXPECT_TRUE(colonne(a, QStringLiteral("vlm_cl")).count(QStringLiteral("progd")));
    EXPECT_FALSE(colonne(a, QStringLiteral("vlm_cl")).count(QStringLiteral("status")));
    EXPECT_FALSE(colonne(a, QStringLiteral("vlm_dittpara")).count(QStringLiteral("precod")));
    for (const char* f : {"esclagglist", "datains"})
        EXPECT_TRUE(colonne(a, QStringLiteral("vlm_art")).count(QLatin1String(f))) << f;
    EXPECT_TRUE(colonne(a, QStringLiteral("vlm_01e")).count(QStringLiteral("descriz")));
    EXPECT_TRUE(colonne(a, QStringLiteral("vlm_alt")).count(QStringLiteral("campogen")));
    // Stays 0 if the field is not found. The whole table was missing, so this is the type
    // alignment gave the field when creating it.
    int scadenza = 0;
    for (const db::FieldInfo& f : a.fields(QStringLiteral("vlm_rib")))
        if (f.name.compare(QStringLiteral("SCADENZA"), Qt::CaseInsensitive) == 0)
            scadenza = f.jetType;
    EXPECT_EQ(scadenza, int(schema::JetType::Date));
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT versione FROM vlm_ditt")).toString(), QStringLiteral("2.5.0"));

    // The system database: its own additions, straight to 1.3.
    db::Database& s = *ctx().DBsistema;
    // Both columns were dropped by the fixture; only VISLIB belongs to the edition's additions and
    // returns.
    EXPECT_TRUE(colonne(s, QStringLiteral("sys_ute")).count(QStringLiteral("vislib")));
    EXPECT_FALSE(colonne(s, QStringLiteral("sys_ute")).count(QStringLiteral("regcassa")));
    EXPECT_EQ(s.scalar(QStringLiteral("SELECT VERSIONE FROM INFO")).toString(), QStringLiteral("1.3"));

    // A second run finds everything current.
    util::ALLINEAdatabase(false, QString());
    EXPECT_EQ(dlg->pending(), 0u);
}

} // namespace
