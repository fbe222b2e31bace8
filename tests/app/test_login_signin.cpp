// The sign-in behind "Entra" and "Nuova azienda": refusals, the year question, a full sign-in
// on a fixture installation, and what it writes.
#include "test_login_fixture.h"

#include "app/core_commands.h"
#include "app/login_completamento.h"
#include "app/login_credenziali.h"
#include "company/frmNuovaazi.h"
#include "util/pwdcripta.h"

#include <QDir>
#include <QHostInfo>
#include <QProcess>

using namespace login_test;
using velmo::app::frmLogin;

namespace {

// Text of the list entry for the company that SetUp adds: code, year and name in one string with
// fixed spacing. The tests find the entry by this exact text and also expect it in ultimaazienda,
// so it must change together with the aggiungiAzienda call.
const QString ITEM_ABC = QStringLiteral("ABC  - 2013   ---LIBRERIA ROSSI");

// Each test gets a freshly built installation with a supervisor, an ordinary user and one company,
// because the framework makes a new fixture object and runs SetUp again for each test.
class SignIn : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // The supervisor has an empty password, so tests that sign in as DIZOVU pass QString() or
        // type nothing. A test that needs a wrong password for him must first store one.
        aggiungiUtente({QStringLiteral("DIZOVU"), QStringLiteral("Supervisore"), {}, QStringLiteral("S"), QStringLiteral("S")});
        // The lower-case "s" in the last field is deliberate input: the full sign-in expects it to
        // grant the same right as "S".
        aggiungiUtente({QStringLiteral("U01"), QStringLiteral("BANCO"), QStringLiteral("Segreta"), QStringLiteral("N"),
                        QStringLiteral("s")});
        aggiungiAzienda(QStringLiteral("ABC"), 2013, QStringLiteral("LIBRERIA ROSSI"), QStringLiteral("Chiave"));
        // The archive carries another spelling of the name than the company list, so a test can
        // tell which of the two a value came from. The archive is closed at once, leaving the
        // sign-in to open it itself.
        creaArchivio(QStringLiteral("ABC"), 2013, QStringLiteral("Libreria Rossi S.r.l."))->close();
    }

    // The login window with the user and the company chosen and the passwords typed.
    frmLogin& pronta(const QString& utente = QStringLiteral("U01 --(BANCO)"), const QString& pass = QStringLiteral("Segreta"),
                     const QString& passAzienda = QStringLiteral("Chiave")) {
        frmLogin& f = mostraLogin();
        f.show();
        f.activateWindow();
        // A user found in the list is picked like a mouse choice. One that is not found (negative
        // index) is typed into the box instead, so the helper also serves unknown users.
        const int u = indiceDi(f.CMBUTENTI, utente);
        if (u >= 0)
            scegli(f.CMBUTENTI, u);
        else
            f.CMBUTENTI->setEditText(utente);
        // The company is picked from the list in any case; a test that wants a typed or missing
        // company changes the box after this helper returns.
        scegli(f.cmbditte, indiceDi(f.cmbditte, ITEM_ABC));
        // The passwords go in after both choices, so whatever a choice does to the window cannot
        // overwrite them.
        f.txtpass->setText(pass);
        f.txtpassazienda->setText(passAzienda);
        // Tests read isLoaded() through this reference even after a sign-in has closed the window.
        // Once DeferredDelete events are processed it must no longer be used; tests that do so
        // fetch the window again with forms::existing.
        return f;
    }

    // Meant for queries that return one number, such as COUNT(*). toInt() turns a null or
    // non-numeric value into 0, so an expected 0 proves less than an expected 1.
    int righe(const QString& sql) { return ctx().DBsistema->scalar(sql).toInt(); }
};

// The result is a base folder followed by \dati\CODE_YEAR. The third argument, when filled, is the
// base and wins over the others; otherwise the data folder is. A data folder without drive or
// server is placed under the share of the program path: \\SRV\DATA\PROG with \DIZOROZE gives
// \\SRV\DATA\DIZOROZE, so PROG is dropped and server and share are kept.
TEST(SignInRules, CompanyFolder) {
    using velmo::util::cartellaAzienda;
    struct Caso {
        const char* programma;
        const char* dati;
        const char* utente;
        const char* atteso;
    };
    // The cases cover a local drive and a network share, each with and without a user folder, plus
    // a share whose name is not a drive letter. The text streamed after the check names the
    // failing case.
    for (const Caso& k : {
             Caso{R"(C:\DIZOROZE)", R"(C:\DIZOROZE)", "", R"(C:\DIZOROZE\dati\ABC_2013)"},
             Caso{R"(C:\DIZOROZE)", R"(C:\DIZOROZE)", R"(D:\ARCHIVI)", R"(D:\ARCHIVI\dati\ABC_2013)"},
             Caso{R"(\\SRV\C\DIZOROZE\PROG)", R"(\DIZOROZE)", "", R"(\\SRV\C\DIZOROZE\dati\ABC_2013)"},
             Caso{R"(\\SRV\DATA\PROG)", R"(\DIZOROZE)", "", R"(\\SRV\DATA\DIZOROZE\dati\ABC_2013)"},
             Caso{R"(\\SRV\DATA\PROG)", R"(\DIZOROZE)", R"(D:\ARCHIVI)", R"(D:\ARCHIVI\dati\ABC_2013)"},
         })
        EXPECT_EQ(cartellaAzienda(QString::fromUtf8(k.programma), QString::fromUtf8(k.dati), QString::fromUtf8(k.utente),
                                  QStringLiteral("ABC"), QStringLiteral("2013")),
                  QString::fromUtf8(k.atteso))
            << k.programma << " " << k.utente;
}

// The arguments are the last company's list entry, the code and year being opened, and the working
// date. The answer is false only for the same company with a working date in a later year; the
// cases below vary one condition at a time.
TEST(SignInRules, LastSignInIsRecordedUnlessTheSameCompanyIsOpenedInALaterYear) {
    using velmo::app::registraUltimoAccesso;
    // Same company, and 2013 is the year of the books: recorded.
    EXPECT_TRUE(registraUltimoAccesso(ITEM_ABC, QStringLiteral("ABC"), QStringLiteral("2013"), QDate(2013, 5, 1)));
    // The date's year, 2012, differs from 2013 but is earlier, so the sign-in is still recorded.
    // The rule asks for a later year, not merely another one.
    EXPECT_TRUE(registraUltimoAccesso(ITEM_ABC, QStringLiteral("ABC"), QStringLiteral("2013"), QDate(2012, 12, 10)));
    // 2014 comes after 2013 and "abc" counts as ABC: the code is compared without regard to
    // capitals.
    EXPECT_FALSE(registraUltimoAccesso(ITEM_ABC, QStringLiteral("abc"), QStringLiteral("2013"), QDate(2014, 1, 10)));
    // The date is as late as in the case before, but another company was opened last, so the
    // sign-in is recorded.
    EXPECT_TRUE(registraUltimoAccesso(ITEM_ABC, QStringLiteral("XYZ"), QStringLiteral("2013"), QDate(2014, 1, 10)));
    // No last company: it counts as this one.
    EXPECT_FALSE(registraUltimoAccesso(QString(), QStringLiteral("ABC"), QStringLiteral("2013"), QDate(2014, 1, 10)));
}

// Each case starts from a window that would sign in, spoils one field and presses "Entra". The
// checks after the click are the same for all cases, so a new refusal needs only a new row in the
// table.
TEST_F(SignIn, EveryRefusalNamesItsFieldAndWritesOnlyTheLastUser) {
    struct Caso {
        const char* nome;
        // Runs after pronta() has filled the window, so the one thing it changes is the only cause
        // of the refusal.
        std::function<void(frmLogin&)> prepara;
        QString messaggio;
        // A function rather than a stored pointer, because the window belongs to the round and
        // does not exist yet when the table is built.
        std::function<QWidget*(frmLogin&)> campo;
    };
    // A company typed but absent from the list gets the same message as no company at all. Both
    // passwords are sensitive to capitals, as the two cases with changed capitals show. 31/02/2013
    // has the right form but is no day of the calendar, so the check must go beyond the format.
    const std::vector<Caso> casi = {
        {"no company", [](frmLogin& f) { f.cmbditte->setEditText(QString()); }, QStringLiteral("Selezionare azienda."),
         [](frmLogin& f) -> QWidget* { return f.cmbditte; }},
        {"typed company not in the list", [](frmLogin& f) { f.cmbditte->setEditText(QStringLiteral("QQQ  - 2013   ---X")); },
         QStringLiteral("Selezionare azienda."), [](frmLogin& f) -> QWidget* { return f.cmbditte; }},
        {"company password missing", [](frmLogin& f) { f.txtpassazienda->clear(); },
         QStringLiteral("Inserire la password per l'azienda."), [](frmLogin& f) -> QWidget* { return f.txtpassazienda; }},
        {"company password in other capitals", [](frmLogin& f) { f.txtpassazienda->setText(QStringLiteral("CHIAVE")); },
         QStringLiteral("Password inserita errata. Ridigitare"), [](frmLogin& f) -> QWidget* { return f.txtpassazienda; }},
        {"user password missing", [](frmLogin& f) { f.txtpass->clear(); }, QStringLiteral("Inserire la password."),
         [](frmLogin& f) -> QWidget* { return f.txtpass; }},
        {"user password wrong", [](frmLogin& f) { f.txtpass->setText(QStringLiteral("segreta")); },
         QStringLiteral("Password inserita errata. Ridigitare"), [](frmLogin& f) -> QWidget* { return f.txtpass; }},
        {"typed user unknown", [](frmLogin& f) { f.CMBUTENTI->setEditText(QStringLiteral("NESSUNO")); },
         QStringLiteral("ATTENZIONE : L'UTENTE NESSUNO NON E' ABILITATO O NON ESISTE."),
         [](frmLogin& f) -> QWidget* { return f.CMBUTENTI; }},
        {"working date not a date", [](frmLogin& f) { f.TXTDATA->setText(QStringLiteral("31/02/2013")); },
         QStringLiteral("Attenzione: Data di lavoro non valida."), [](frmLogin& f) -> QWidget* { return f.TXTDATA; }},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // Every round writes this file, so the copy from the round before has to go; otherwise the
        // check below could pass on old content.
        QFile::remove(drives.host(QStringLiteral("C:\\utente.velmo")));
        frmLogin& f = pronta();
        // Typed in small letters on purpose: the box is expected in capitals afterwards, even
        // though the sign-in is refused.
        f.cmbpercorso->setEditText(QStringLiteral("d:\\archivi"));
        k.prepara(f);
        // The answer has to be queued before the click, since the message box opens and is
        // answered inside cmdentra_Click.
        dlg->expectMsgBox(k.messaggio, dialogs::vbOK);
        f.cmdentra_Click();
        // Stops the test here when no box came up, because the lines below dereference lastCall().
        ASSERT_NE(dlg->lastCall(), nullptr);
        EXPECT_EQ(dlg->lastMessage(), k.messaggio);
        EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbOKOnly + dialogs::vbCritical);
        EXPECT_EQ(dlg->lastCall()->title, QStringLiteral("Errore"));
        EXPECT_EQ(f.focusWidget(), k.campo(f));
        EXPECT_TRUE(f.isLoaded());
        // Refusals come before the company's archive is opened, so the context holds no database.
        EXPECT_FALSE(ctx().DBazienda);
        EXPECT_EQ(f.cmbpercorso->currentText(), QStringLiteral("D:\\ARCHIVI"));
        // Who pressed "Entra" is remembered; the data folder only after a sign-in.
        EXPECT_EQ(testoFile(QStringLiteral("C:\\utente.velmo")), velmo::app::codiceUtente(f.CMBUTENTI->currentText()) + CRLF);
        EXPECT_FALSE(files::fileExists(QStringLiteral("C:\\CARTutente.velmomax")));
        // ultimaazienda stays null because only a completed sign-in may record the company.
        EXPECT_TRUE(campoUtente(QStringLiteral("U01"), QStringLiteral("ultimaazienda")).isNull());
        // The window is closed and the recorded boxes dropped, so the next round starts with a
        // window filled afresh and cannot take this round's message for its own.
        f.Unload();
        dlg->clearCalls();
    }
}

// Unlike the "no company" refusal, where the list has entries and only the text is blank, here the
// list itself is empty. The click then returns without a box and leaves the window open.
TEST_F(SignIn, AnEmptyCompanyListStopsWithoutAMessage) {
    frmLogin& f = pronta();
    f.cmbditte->clear();
    f.cmdentra_Click();
    EXPECT_TRUE(dlg->calls().empty());
    EXPECT_TRUE(f.isLoaded());
}

TEST_F(SignIn, TheYearQuestion) {
    frmLogin& f = pronta();
    // The books are of 2013, so a working date in January 2014 raises the question.
    f.TXTDATA->setText(QStringLiteral("10/01/2014"));
    // Only a fragment is given here; the whole text is compared after the click through
    // lastMessage().
    dlg->expectMsgBox(QStringLiteral("CONTINUARE COMUNQUE"), dialogs::vbNo);
    f.cmdentra_Click();
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("Attenzione: Anno di registrazione (2014) incompatibile ") + CRLF +
                                      QStringLiteral("con l'anno memorizzato nell'anagrafica azienda (2013).  ") + CRLF +
                                      CRLF + QStringLiteral("CONTINUARE COMUNQUE ? "));
    // vbDefaultButton2 makes "No" the default, so pressing Enter by habit does not continue into
    // the wrong year.
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
    EXPECT_EQ(dlg->lastCall()->title, QStringLiteral("Velmomax"));
    EXPECT_EQ(f.focusWidget(), f.TXTDATA);
    EXPECT_FALSE(ctx().DBazienda);
    // After "No" the company code is already in the context although no archive is open, so
    // AZIENDAcorrente alone does not prove that a sign-in was completed.
    EXPECT_EQ(ctx().AZIENDAcorrente, QStringLiteral("ABC"));

    // Yes: the sign-in goes on; the same company as last time, in a later year, does not
    // record the last sign-in.
    aggiornaUtente(QStringLiteral("U01"), QStringLiteral("ultimaazienda"), ITEM_ABC);
    // A known earlier date, so that the check below can tell an untouched row from a rewritten
    // one.
    aggiornaUtente(QStringLiteral("U01"), QStringLiteral("ultimolog"), QStringLiteral("01/12/2013"));
    // The window was filled before the row was changed, so its copy of the last company is brought
    // into line by hand.
    f.txtultazienda->setText(ITEM_ABC);
    dlg->expectMsgBox(QStringLiteral("CONTINUARE COMUNQUE"), dialogs::vbYes);
    f.cmdentra_Click();
    EXPECT_FALSE(f.isLoaded());
    // The working date is 10/01/2014, yet ultimolog keeps 01/12/2013: same company, later year,
    // nothing recorded.
    EXPECT_EQ(campoUtente(QStringLiteral("U01"), QStringLiteral("ultimolog")).toString(), QStringLiteral("01/12/2013"));
    EXPECT_EQ(ctx().DATAlavoro, QDate(2014, 1, 10));
}

TEST_F(SignIn, AFullSignIn) {
    // The content is a single letter, not a database. The two "present" flags checked below are
    // expected from files like these, so they rest on the files being there and not on their being
    // readable.
    drives.writeFile(QStringLiteral("C:\\dizoroze\\CATALOGO_VARIA.MDB"), "x");
    drives.writeFile(DATI + QStringLiteral("\\dati\\velmomaxadozioni.mdb"), "x");
    aggiornaUtente(QStringLiteral("U01"), QStringLiteral("VISLIB"), true);
    aggiornaUtente(QStringLiteral("U01"), QStringLiteral("NOMESTAMP"), QStringLiteral("ufficio"));
    frmLogin& f = pronta();
    f.cmbpercorso->setEditText(QStringLiteral("d:\\archivi"));
    // Cleared so that the path expected below comes from the installation's own data folder and
    // not from a workstation folder.
    ctx().PERCORSOutente.clear();
    f.cmdentra_Click();
    // On failure the text of the box is printed, which usually tells which check of the sign-in
    // stopped it.
    EXPECT_TRUE(dlg->calls().empty()) << dlg->lastMessage().toStdString();

    const Context& c = ctx();
    EXPECT_EQ(c.UTENTEcorrente, QStringLiteral("U01"));
    EXPECT_TRUE(c.UTENTEabilitatomodifiche); // "s" counts as "S"
    EXPECT_TRUE(c.VISUALIZZAdatilibro);
    EXPECT_EQ(c.ANNOcatalogo, QStringLiteral("2012"));
    EXPECT_EQ(c.AZIENDAcorrente, QStringLiteral("ABC"));
    EXPECT_EQ(c.ANNOcorrente, QStringLiteral("2013"));
    // The context keeps the name from the company list, although the same sign-in copies the
    // archive's longer name into sys_azi, as checked further down.
    EXPECT_EQ(c.NOMEazienda, QStringLiteral("LIBRERIA ROSSI"));
    // D:\ARCHIVI, typed in the window, does not affect the path of this sign-in; it is only
    // written to the workstation file.
    EXPECT_EQ(c.PERCORSOazienda, QStringLiteral("C:\\DIZOROZE\\DATI\\ABC_2013"));
    // TXTDATA is not touched in this test, so this is the date the window proposed.
    EXPECT_EQ(c.DATAlavoro, QDate(2013, 3, 5));
    EXPECT_EQ(c.DEPOSITOprincipale, QStringLiteral("DP"));
    // The user's row says "ufficio" but the context holds "Ufficio", so the spelling is not simply
    // copied from the row.
    EXPECT_EQ(c.STAMPANTEcorrente, QStringLiteral("Ufficio"));
    EXPECT_TRUE(c.CATALOGOVARIApresente);
    EXPECT_TRUE(c.ADOZIONIpresenti);
    EXPECT_FALSE(c.ANNOPREC1aperto);
    // Must be an ASSERT: the archive is dereferenced below to read its rows.
    ASSERT_TRUE(c.DBazienda && c.DBazienda->isOpen());
    // The user recordset is left standing on the row of the user who signed in, so later code can
    // read that user's fields from it.
    EXPECT_EQ(c.RSutenti[QStringLiteral("codice")].str(), QStringLiteral("U01"));

    // Files of the workstation.
    EXPECT_EQ(testoFile(QStringLiteral("C:\\utente.velmo")), QStringLiteral("U01") + CRLF);
    EXPECT_EQ(testoFile(QStringLiteral("C:\\CARTutente.velmomax")), QStringLiteral("D:\\ARCHIVI") + CRLF);
    // The working subfolders must exist in the company's own folder, beside its archive, once the
    // sign-in is done.
    for (const char* s : {"ORDINI", "SCONTRINI", "temp", "ALTRIDATI", "Resi"})
        EXPECT_TRUE(files::folderExists(cartella(QStringLiteral("ABC"), 2013) + QLatin1Char('\\') + QLatin1String(s))) << s;

    // Rows written.
    EXPECT_EQ(campoUtente(QStringLiteral("U01"), QStringLiteral("ultimaazienda")).toString(), ITEM_ABC);
    // ultimolog receives the working date as day/month/year text, while uora receives the time of
    // day.
    EXPECT_EQ(campoUtente(QStringLiteral("U01"), QStringLiteral("ultimolog")).toString(), QStringLiteral("05/03/2013"));
    EXPECT_EQ(campoUtente(QStringLiteral("U01"), QStringLiteral("uora")).toString(), QStringLiteral("09:30:15"));
    db::Recordset info = c.DBsistema->openRecordset(QStringLiteral("SELECT * FROM INFO"));
    EXPECT_EQ(info[QStringLiteral("DATAaggPROG")].str(), QStringLiteral("15/02/2013"));
    EXPECT_EQ(info[QStringLiteral("VERSIONEprog")].str(), QStringLiteral("2.3.5"));
    // The name in the archive replaces the one in the company list: "LIBRERIA ROSSI" becomes
    // "Libreria Rossi S.r.l.". A blank archive name is the exception, covered by
    // CompanyNameAndVatCheck.
    EXPECT_EQ(c.DBsistema->scalar(QStringLiteral("SELECT ragsoc FROM sys_azi WHERE codice = 'ABC'")).toString(),
              QStringLiteral("Libreria Rossi S.r.l."));
    db::Database& a = *c.DBazienda;
    // From here on: the standard rows an archive must hold after a sign-in, namely a generic
    // customer, a generic supplier, the article for goods outside the stock and the main store.
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT RAGSOC FROM vlm_cl WHERE CODICE = 'CL-GE'")).toString(),
              QStringLiteral("Cliente generico"));
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT RAGSOC FROM vlm_fo WHERE CODICE = 'GEN'")).toString(),
              QStringLiteral("Fornitore generico"));
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT DESCRIZ FROM vlm_art WHERE CODICE = 'FM'")).toString(),
              QStringLiteral("Fuori magazzino"));
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT DES FROM vlm_alt WHERE TIP = 'DE' AND COD = 'DP'")).toString(),
              QStringLiteral("DEPOSITO PRINCIPALE"));

    // The main window in front, the login window gone.
    EXPECT_FALSE(f.isLoaded());
    QMainWindow* m = finestraPrincipale();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Velmomax - Azienda: LIBRERIA ROSSI (ABC) Anno 2013 - Utente: U01 - "
                                               "Stampante: Ufficio"));
    // The login window's row in sys_Form bears the code of the user who signed in, in TERM.
    db::Recordset pos = c.DBsistema->openRecordset(QStringLiteral("SELECT * FROM sys_Form WHERE ID = 'newlogin'"));
    EXPECT_EQ(pos[QStringLiteral("TERM")].str(), QStringLiteral("U01"));
}

// The reset takes effect in two steps: the button alone leaves the file in place, and only the
// completed sign-in removes it. A user who presses it and then closes the window keeps the old
// folder.
TEST_F(SignIn, ResetForgetsTheWorkstationsFolderAtTheSignIn) {
    drives.writeFile(QStringLiteral("C:\\CARTutente.velmomax"), "D:\\ARCHIVI\r\n");
    ctx().PERCORSOutente.clear();
    frmLogin& f = pronta();
    f.cmdazzera_Click();
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\CARTutente.velmomax")));
    f.cmdentra_Click();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(files::fileExists(QStringLiteral("C:\\CARTutente.velmomax")));
}

TEST_F(SignIn, CompanyNameAndVatCheck) {
    // A blank company name leaves the company list alone; an archive without the 21% VAT
    // code of 2011 or later is reminded of it; the sign-in goes on.
    aggiungiAzienda(QStringLiteral("OLD"), 2010, QStringLiteral("VECCHIA"));
    aggiungiAzienda(QStringLiteral("NEW"), 2011, QStringLiteral("NUOVA"));
    // The archive's name is a single space while the company list has a real name, so an
    // unconditional copy would show up as a lost name.
    for (const auto& [codice, anno] : {std::pair{QStringLiteral("OLD"), 2010}, std::pair{QStringLiteral("NEW"), 2011}}) {
        db::DatabasePtr d = creaArchivio(codice, anno, QStringLiteral(" "));
        // Empties the table for both years alike, so the year of the books is the only thing that
        // decides whether the reminder appears.
        d->execute(QStringLiteral("DELETE FROM vlm_alt"));
        d->close();
    }
    for (int anno : {2010, 2011}) {
        SCOPED_TRACE(anno);
        // The clock is moved into the company's year before the window opens; otherwise the
        // proposed date would raise the year question.
        impostaOra(QDateTime(QDate(anno, 6, 1), QTime(10, 0)));
        frmLogin& f = mostraLogin();
        // Neither this user nor these two companies have a password, so none is typed.
        scegli(f.CMBUTENTI, indiceDi(f.CMBUTENTI, QStringLiteral("DIZOVU --(Supervisore)")));
        const QString codice = anno == 2010 ? QStringLiteral("OLD") : QStringLiteral("NEW");
        const QString nome = anno == 2010 ? QStringLiteral("VECCHIA") : QStringLiteral("NUOVA");
        // voceAzienda builds the same text the list shows, so the entry can be found without
        // spelling out the spacing.
        scegli(f.cmbditte, indiceDi(f.cmbditte, velmo::app::voceAzienda(codice, QString::number(anno), nome)));
        // An answer is queued for 2011 only; books of 2010 are expected to need no reminder.
        if (anno == 2011)
            dlg->expectMsgBox(QStringLiteral("Attenzione inserire: "), dialogs::vbOK);
        f.cmdentra_Click();
        EXPECT_FALSE(f.isLoaded());
        if (anno == 2011) {
            EXPECT_EQ(dlg->lastMessage(), QStringLiteral("Attenzione inserire: ") + CRLF +
                                              QStringLiteral("1: Aliquota iva al 21% (Anagrafiche-Tabelle Varie-Aliquote iva)") +
                                              CRLF + QStringLiteral("2: Codice iva 21 (Anagrafiche-Tabelle Varie-Codici iva)"));
            EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbOKOnly);
        }
        // Still the list's name, not the space stored in the archive.
        EXPECT_EQ(ctx().DBsistema->scalar(QStringLiteral("SELECT ragsoc FROM sys_azi WHERE codice = ?"), {codice}).toString(),
                  nome);
        dlg->clearCalls();
    }
}

// One login window goes through four attempts in a row, each refusal leaving it open for the next.
// The last attempt succeeds and the test follows the new company until it shows up in the login
// list.
TEST_F(SignIn, NewCompanyNeedsASupervisorWithHisPassword) {
    // SetUp leaves the supervisor without a password, and then a wrong one could not be told from
    // a right one. The value is stored as a hash, the form new passwords are kept in.
    aggiornaUtente(QStringLiteral("DIZOVU"), QStringLiteral("password"), velmo::util::hashPassword(QStringLiteral("Capo")));
    frmLogin& f = mostraLogin();

    // Not a supervisor.
    scegli(f.CMBUTENTI, indiceDi(f.CMBUTENTI, QStringLiteral("U01 --(BANCO)")));
    // This is the user's right password, so the refusal can only be about his not being a
    // supervisor.
    f.txtpass->setText(QStringLiteral("Segreta"));
    dlg->expectMsgBox(QStringLiteral("supervisore"), dialogs::vbOK);
    f.CMDNUOVA_Click();
    EXPECT_EQ(dlg->lastCall()->title, QStringLiteral("Errore"));
    EXPECT_TRUE(f.isLoaded());

    // The supervisor with a wrong password.
    scegli(f.CMBUTENTI, indiceDi(f.CMBUTENTI, QStringLiteral("DIZOVU --(Supervisore)")));
    // Differs from the stored password in one capital only.
    f.txtpass->setText(QStringLiteral("capo"));
    dlg->expectMsgBox(QStringLiteral("Password inserita errata. Ridigitare"), dialogs::vbOK);
    f.CMDNUOVA_Click();
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbOKOnly + dialogs::vbCritical);
    EXPECT_EQ(f.focusWidget(), f.txtpass);
    EXPECT_TRUE(f.isLoaded());

    // A typed user that does not exist.
    f.CMBUTENTI->setEditText(QStringLiteral("NESSUNO"));
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE : L'UTENTE NESSUNO NON E' ABILITATO O NON ESISTE."), dialogs::vbOK);
    f.CMDNUOVA_Click();
    EXPECT_TRUE(f.isLoaded());

    // The right password: the company window opens and the login window goes.
    scegli(f.CMBUTENTI, indiceDi(f.CMBUTENTI, QStringLiteral("DIZOVU --(Supervisore)")));
    f.txtpass->setText(QStringLiteral("Capo"));
    f.CMDNUOVA_Click();
    EXPECT_FALSE(f.isLoaded());
    auto* a = forms::instance<velmo::company::frmNuovaazi>(QStringLiteral("frmNuovaazi"));
    ASSERT_TRUE(a->isVisible());
    // Tells the company window what it was opened for. NewCompanyChecks sets the same value by
    // hand because it skips the login window.
    EXPECT_EQ(a->DA_DOVE, QStringLiteral("NUOVAAZIENDA"));

    // The new company, with a password stored as a hash; the login window comes back with it.
    a->txtcodazi->setText(QStringLiteral("DEF"));
    a->txtanno->setText(QStringLiteral("2013"));
    a->txtpassazi->setText(QStringLiteral("pw"));
    a->txtragsoc->setText(QStringLiteral("NUOVA SEDE"));
    a->txtcitta->setText(QStringLiteral("ROMA"));
    a->txtpi->setText(QStringLiteral("12345678903"));
    // setText() does not move the focus, so the handler for leaving the code field is called
    // directly; the save depends on it.
    a->LostFocus(a->txtcodazi);
    a->SALVAazienda();
    EXPECT_FALSE(a->isLoaded());
    // The same window object is loaded again, so f can still be used here.
    EXPECT_TRUE(f.isLoaded());
    // The list was refilled, as the new entry is found in a window first opened before the company
    // existed.
    EXPECT_GE(indiceDi(f.cmbditte, QStringLiteral("DEF  - 2013   ---NUOVA SEDE")), 0);
    const QString salvata =
        ctx().DBsistema->scalar(QStringLiteral("SELECT password FROM sys_azi WHERE codice = 'DEF'")).toString();
    // The row must hold a hash, not the typed text; the next check makes sure the hash belongs to
    // that text.
    EXPECT_TRUE(velmo::util::isPasswordHash(salvata));
    EXPECT_TRUE(velmo::util::passwordMatches(salvata, QStringLiteral("pw")));
    // Saving creates the archive as well, in a folder named from code and year.
    EXPECT_TRUE(files::fileExists(DATI + QStringLiteral("\\DATI\\DEF_2013\\VelmomaxARC.mdb")));
}

// One window takes all the refusals in turn, so each case sets all three fields again and depends
// on nothing left by the one before.
TEST_F(SignIn, NewCompanyChecks) {
    auto* a = forms::instance<velmo::company::frmNuovaazi>(QStringLiteral("frmNuovaazi"));
    a->DA_DOVE = QStringLiteral("NUOVAAZIENDA");
    a->Show(false);
    // The save works once a code has been typed and left.
    a->txtcodazi->setText(QStringLiteral("X"));
    a->LostFocus(a->txtcodazi);
    struct Caso {
        const char* codice;
        const char* anno;
        const char* nome;
        QString messaggio;
    };
    // Each case is valid up to the point it tests. Code ABC with the year 2006 must draw the
    // message about the year, and with 2013 the one about the existing company, since ABC 2013 is
    // the company SetUp added.
    for (const Caso& k : {Caso{"", "2013", "X", QStringLiteral("Digitare il codice per la nuova azienda")},
                          Caso{"A/B", "2013", "X", QStringLiteral("non può essere usato come nome della cartella")},
                          Caso{"ABC", "2006", "X", QStringLiteral("ATTENZIONE: Anno non gestibile.")},
                          Caso{"ABC", "2013", "X", QStringLiteral("Attenzione : Esiste già una azienda con questo codice.")},
                          Caso{"ABD", "2013", "", QStringLiteral("Digitare la ragione sociale dell'azienda.")}}) {
        a->txtcodazi->setText(QString::fromUtf8(k.codice));
        a->txtanno->setText(QString::fromUtf8(k.anno));
        a->txtragsoc->setText(QString::fromUtf8(k.nome));
        dlg->expectMsgBox(k.messaggio, dialogs::vbOK);
        a->SALVAazienda();
        EXPECT_TRUE(a->isLoaded());
    }
    // The only row is SetUp's company: none of the five refused saves has written anything.
    EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM sys_azi")), 1);
    a->Hide();
}

} // namespace

// The command is run by name, as the menu would, and the login window is then looked up again
// instead of being reached through f, which is gone by that time.
TEST_F(SignIn, TheSchemaAlignmentFromTheMenuBringsTheLoginBackWithAnEmptyCompany) {
    frmLogin& f = pronta(QStringLiteral("DIZOVU --(Supervisore)"), QString());
    f.cmdentra_Click();
    ASSERT_TRUE(finestraPrincipale());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the sign-in closed the login window

    // The command can be run by name only after the core commands have been registered.
    app::registerCoreCommands(util::commands());
    util::Richiesta q;
    q.argomenti = {true, QString()};
    // Two boxes are expected. The first text is also the beginning of the second, so only the
    // order of the two lines assigns them.
    dlg->expectMsgBox(QStringLiteral("E' stato eseguito un allineamento"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("E' stato eseguito un allineamento del database (sistema)"), dialogs::vbOK);
    ASSERT_TRUE(util::commands().run(QStringLiteral("CONTROLLACAMPIdatabase.ALLINEAdatabase"), q));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // qobject_cast gives null both for a missing window and for one of another type, so the ASSERT
    // below covers both.
    auto* login = qobject_cast<frmLogin*>(forms::existing(QStringLiteral("frmLogin")));
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isLoaded());
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->cmbditte->currentText(), QString());
    EXPECT_EQ(login->txtultazienda->text(), QString());
    EXPECT_TRUE(finestraPrincipale());
}

// Over the 2013 books "Gestione archivi anno successivo" proposes 2014 on the sign-in. Entra with
// a working date of 2013, its year question answered No, and "Chiudi" leave the program on the
// year it works on: company, year, name, date and user as they were; so the command run again
// proposes 2014 again, and Entra opens it.
TEST_F(SignIn, TheNextYearFromTheMenuIsProposedEachTime) {
    // The following year's books must already exist, both in the company list and as an archive,
    // to be opened at the end.
    aggiungiAzienda(QStringLiteral("ABC"), 2014, QStringLiteral("LIBRERIA ROSSI"), QStringLiteral("Chiave"));
    creaArchivio(QStringLiteral("ABC"), 2014, QStringLiteral("Libreria Rossi S.r.l."))->close();
    pronta(QStringLiteral("DIZOVU --(Supervisore)"), QString()).cmdentra_Click();
    app::frmMain* m = app::mainWindowIfAny();
    ASSERT_TRUE(m && m->isVisible()) << dlg->lastMessage().toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the sign-in closed the login window
    // Title and name are kept from before the command, to compare with what is left after the
    // sign-in is abandoned.
    const QString titolo = m->windowTitle();
    const QString nome = ctx().NOMEazienda;
    // Triggers the menu entry and looks the login window up anew each time, because the previous
    // one has been deleted in between. Gives null if no login window came up.
    auto annoSuccessivo = [m] {
        m->voce(QStringLiteral("pas"))->trigger();
        return qobject_cast<frmLogin*>(forms::existing(QStringLiteral("frmLogin")));
    };
    const QString voce2014 = QStringLiteral("ABC  - 2014   ---LIBRERIA ROSSI");

    frmLogin* l = annoSuccessivo();
    ASSERT_TRUE(l && l->isVisible());
    EXPECT_EQ(l->cmbditte->currentText(), voce2014);
    l->txtpassazienda->setText(QStringLiteral("Chiave"));
    // Here the date is earlier than the proposed books, 2013 against 2014, while TheYearQuestion
    // has it later. A difference in either direction raises the question.
    l->TXTDATA->setText(QStringLiteral("06/03/2013"));
    dlg->expectMsgBox(QStringLiteral("CONTINUARE COMUNQUE"), dialogs::vbNo);
    l->cmdentra_Click();
    // Makes sure the question really came up; without this a sign-in that skipped it would go
    // unnoticed here.
    dlg->expectAllAnswered();
    EXPECT_EQ(ctx().ANNOcorrente, QStringLiteral("2013")); // while the sign-in waits
    l->cmdchiudi_Click();
    // Deletion is deferred until events are processed and no event loop runs here, so it is
    // forced; the next lookup then cannot find the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Context& c = ctx();
    EXPECT_EQ(c.AZIENDAcorrente + QLatin1Char(' ') + c.ANNOcorrente, QStringLiteral("ABC 2013"));
    EXPECT_EQ(c.NOMEazienda, nome);
    // Still the 5th of March: the 6th, typed into the abandoned window, must not reach the
    // context.
    EXPECT_EQ(c.DATAlavoro, QDate(2013, 3, 5));
    EXPECT_EQ(c.UTENTEcorrente, QStringLiteral("DIZOVU"));
    // Asks the open archive itself, since the context could say 2013 while the database of another
    // year is open.
    EXPECT_EQ(c.DBazienda->scalar(QStringLiteral("SELECT anno FROM vlm_ditt")).toInt(), 2013);
    EXPECT_EQ(m->windowTitle(), titolo);

    l = annoSuccessivo();
    ASSERT_TRUE(l && l->isVisible());
    EXPECT_EQ(l->cmbditte->currentText(), voce2014);
    l->txtpassazienda->setText(QStringLiteral("Chiave"));
    // A date within 2014 agrees with the proposed books, so no question is queued.
    l->TXTDATA->setText(QStringLiteral("07/01/2014"));
    l->cmdentra_Click();
    // c refers to the live context, so it now shows the new year.
    EXPECT_EQ(c.AZIENDAcorrente + QLatin1Char(' ') + c.ANNOcorrente, QStringLiteral("ABC 2014"));
    EXPECT_EQ(c.DBazienda->scalar(QStringLiteral("SELECT anno FROM vlm_ditt")).toInt(), 2014);
}

TEST_F(SignIn, ANewCompanySetsTheCaptionAndStartsWithTheMainStore) {
    frmLogin& f = mostraLogin();
    scegli(f.CMBUTENTI, indiceDi(f.CMBUTENTI, QStringLiteral("DIZOVU --(Supervisore)")));
    f.CMDNUOVA_Click();
    auto* a = forms::instance<velmo::company::frmNuovaazi>(QStringLiteral("frmNuovaazi"));
    ASSERT_TRUE(a->isVisible());
    a->txtcodazi->setText(QStringLiteral("DEF"));
    a->txtanno->setText(QStringLiteral("2013"));
    a->txtragsoc->setText(QStringLiteral("NUOVA SEDE"));
    a->txtcitta->setText(QStringLiteral("ROMA"));
    a->txtpi->setText(QStringLiteral("12345678903"));
    a->LostFocus(a->txtcodazi);
    a->SALVAazienda();
    // If the window is still loaded the save was refused, and nothing below would make sense.
    ASSERT_FALSE(a->isLoaded());

    ASSERT_NE(app::mainWindowIfAny(), nullptr);
    // Creating a company sets a caption of its own, shorter than the one after a sign-in, with no
    // user and no printer.
    EXPECT_EQ(app::mainWindowIfAny()->windowTitle(), QStringLiteral("Velmomax - Azienda in uso: DEF  NUOVA SEDE Anno 2013"));
    db::Database& d = *ctx().DBazienda;
    // The code in MAGACE and the store's row in vlm_alt belong together: the archive must have
    // both from the start, and the row exactly once.
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT MAGACE FROM vlm_ditt")).toString(), QStringLiteral("DP"));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'DE' AND COD = 'DP'")).toInt(), 1);

    // Signed in to it, sales carry the main store's code.
    ASSERT_TRUE(f.isLoaded());
    scegli(f.CMBUTENTI, indiceDi(f.CMBUTENTI, QStringLiteral("DIZOVU --(Supervisore)")));
    scegli(f.cmbditte, indiceDi(f.cmbditte, QStringLiteral("DEF  - 2013   ---NUOVA SEDE")));
    // Neither the new company nor the supervisor has a password, so anything left in the two
    // fields is removed.
    f.txtpass->clear();
    f.txtpassazienda->clear();
    // A newly made archive brings up three boxes that SetUp's archive does not: the alignment, the
    // missing backup copies and the VAT reminder. "No" to the second lets the sign-in go on.
    dlg->expectMsgBox(QStringLiteral("E' stato eseguito un allineamento"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Non sono mai state effettuale delle copie"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Attenzione inserire"), dialogs::vbOK);
    f.cmdentra_Click();
    ASSERT_TRUE(finestraPrincipale()) << dlg->lastMessage().toStdString();
    EXPECT_EQ(ctx().AZIENDAcorrente, QStringLiteral("DEF"));
    EXPECT_EQ(ctx().DEPOSITOprincipale, QStringLiteral("DP"));
}

TEST_F(SignIn, AnEmptyMainStoreCodeIsTheMainStoreDP) {
    {
        db::DatabasePtr d = apri(archivio(QStringLiteral("ABC"), 2013), util::installationSettings().passwordArchivi);
        // An empty text rather than null, as a company saved without a main store code would have
        // it.
        d->execute(QStringLiteral("UPDATE vlm_ditt SET MAGACE = ''"));
        // Closed before the sign-in, so the change is complete when the sign-in opens the same
        // file.
        d->close();
    }
    pronta().cmdentra_Click();
    ASSERT_TRUE(finestraPrincipale()) << dlg->lastMessage().toStdString();
    EXPECT_EQ(ctx().DEPOSITOprincipale, QStringLiteral("DP"));
}

TEST_F(SignIn, PasswordsOfAnOlderVersionAreStoredAsHashesAtTheFirstSignIn) {
    // The reversible form an older version stored, for the user and for the company.
    const QString vecchiaUtente = velmo::util::PWDcripta(QStringLiteral("Segreta"), QString(), false);
    const QString vecchiaAzienda = velmo::util::PWDcripta(QStringLiteral("Chiave"), QString(), false);
    aggiornaUtente(QStringLiteral("U01"), QStringLiteral("password"), vecchiaUtente);
    ctx().DBsistema->execute(QStringLiteral("UPDATE sys_azi SET password = ? WHERE codice = 'ABC'"), {vecchiaAzienda});
    // The rows were changed directly by SQL, so the lists are reopened to show the new values.
    riapriListe();
    // Guards the test's own premise: if the old form already passed for a hash, the checks at the
    // end would prove nothing.
    ASSERT_FALSE(velmo::util::isPasswordHash(vecchiaUtente));

    // A wrong password changes nothing.
    frmLogin& f = pronta(QStringLiteral("U01 --(BANCO)"), QStringLiteral("segreta"));
    dlg->expectMsgBox(QStringLiteral("Password inserita errata"), dialogs::vbOK);
    f.cmdentra_Click();
    // The stored value is converted only after the typed password has matched it.
    EXPECT_EQ(campoUtente(QStringLiteral("U01"), QStringLiteral("password")).toString(), vecchiaUtente);

    // One successful sign-in converts both passwords, the user's and the company's.
    pronta().cmdentra_Click();
    ASSERT_TRUE(finestraPrincipale()) << dlg->lastMessage().toStdString();
    const QString utente = campoUtente(QStringLiteral("U01"), QStringLiteral("password")).toString();
    const QString azienda =
        ctx().DBsistema->scalar(QStringLiteral("SELECT password FROM sys_azi WHERE codice = 'ABC'")).toString();
    EXPECT_TRUE(velmo::util::isPasswordHash(utente));
    EXPECT_TRUE(velmo::util::passwordMatches(utente, QStringLiteral("Segreta")));
    // The conversion must keep the difference between capitals and small letters.
    EXPECT_FALSE(velmo::util::passwordMatches(utente, QStringLiteral("segreta")));
    EXPECT_TRUE(velmo::util::isPasswordHash(azienda));
    EXPECT_TRUE(velmo::util::passwordMatches(azienda, QStringLiteral("Chiave")));
}

// A sale counts as left open when its lock names this machine and a process that no longer runs.
// The test gets such a process number by starting a short command and waiting for it to end.
TEST_F(SignIn, TheSignInFinishesTheSalesThisMachineLeftOpen) {
    QProcess p;
    p.start(QStringLiteral("sleep"), {QStringLiteral("0.1")});
    ASSERT_TRUE(p.waitForStarted());
    // Read while the process is running, because QProcess gives 0 once it has ended.
    const qint64 finito = p.processId();
    p.waitForFinished();
    {
        db::DatabasePtr d = apri(archivio(QStringLiteral("ABC"), 2013), util::installationSettings().passwordArchivi);
        // The open sale belongs to U02 while U01 signs in: what matters is the machine, not the
        // user.
        d->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, STATUS, STATUS_UTENTE) "
                                  "VALUES (7, 'VF', 'VB', 1, 'U02')"));
        // The lock refers to the sale by table name, operation and type, so these values must
        // agree with the row inserted above.
        d->execute(QStringLiteral("INSERT INTO vlm_blocchi (TABELLA, OPERAZIONE, TIPO, UTENTE, HOST, PID, AVVIO) "
                                  "VALUES ('vlm_01t', 7, 'VF', 'U02', ?, ?, '')"),
                   {QHostInfo::localHostName(), finito});
        d->close();
    }
    // The message lists the operation numbers it has released, here just 7.
    dlg->expectMsgBox(QStringLiteral("Vendite al banco riallineate in contabilità e sbloccate: 7."), dialogs::vbOK);
    pronta().cmdentra_Click();
    ASSERT_TRUE(finestraPrincipale()) << dlg->lastMessage().toStdString();
    EXPECT_FALSE(ctx().DBazienda->scalar(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = 7")).toBool());
}
