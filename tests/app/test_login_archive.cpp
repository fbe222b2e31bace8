// The company archive at sign-in: opening it and its failures, the copy and its reminder,
// and the archives of the previous years.
#include "test_login_fixture.h"

#include "app/login_anniprecedenti.h"
#include "app/login_copia.h"
#include "app/login_credenziali.h"
#include "support/db_fixture.h"

using namespace login_test;
using velmo::app::frmLogin;

namespace {

// The text has to match the list item character for character, spaces included: indiceDi compares
// whole strings and gives -1 for anything else. It follows from the code, year and name that SetUp
// passes to aggiungiAzienda.
const QString ITEM_ABC = QStringLiteral("ABC  - 2013   ---LIBRERIA ROSSI");

// Two users and one company row are ready before each test, but there is no archive on disk. A
// test that needs ABC_2013 makes it first, usually with creaArchivio, and closes it before the
// sign-in or apertaABC opens it.
class Archive : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        aggiungiUtente({QStringLiteral("DIZOVU"), QStringLiteral("Supervisore"), {}, QStringLiteral("S"), QStringLiteral("S")});
        aggiungiUtente({QStringLiteral("U01"), QStringLiteral("BANCO"), {}});
        aggiungiAzienda(QStringLiteral("ABC"), 2013, QStringLiteral("LIBRERIA ROSSI"));
    }

    // Signs in as `utente` (list item) into ABC 2013; true when the program was ended.
    bool entra(const QString& utente = QStringLiteral("U01 --(BANCO)")) {
        // The handler is called directly, after the choices have been made through the same
        // signals a user's click would raise. The password field is left as the window shows it.
        frmLogin& f = mostraLogin();
        scegli(f.CMBUTENTI, indiceDi(f.CMBUTENTI, utente));
        scegli(f.cmbditte, indiceDi(f.cmbditte, ITEM_ABC));
        f.cmbpercorso->setEditText(QStringLiteral("D:\\ARCHIVI"));
        // ProgramEnded stands for the end of the program in these tests. Catching it here lets the
        // caller go on to inspect the context, the files and the messages. False means only that
        // the program was not ended: the sign-in may have succeeded or stopped with the window
        // still open.
        try {
            f.cmdentra_Click();
        } catch (const ProgramEnded&) {
            return true;
        }
        return false;
    }

    // The context of a signed-in U01 with ABC 2013 open.
    void apertaABC() {
        // Opens the archive without the login window, so the user, company and year that a sign-in
        // would leave in the context are set by hand before ASSEGNApercorso runs. The path is
        // C:\DIZOROZE\DATI\ABC_2013, and a failed ASSERT returns from this helper only, not from
        // the calling test.
        Context& c = ctx();
        c.UTENTEcorrente = QStringLiteral("U01");
        c.AZIENDAcorrente = QStringLiteral("ABC");
        c.ANNOcorrente = QStringLiteral("2013");
        c.PERCORSOazienda = cartella(QStringLiteral("ABC"), 2013).toUpper();
        ASSERT_TRUE(velmo::util::ASSEGNApercorso(c.PERCORSOazienda));
    }
    // The column name is joined into the SQL because a name cannot be bound as a parameter, so
    // pass literals only. It needs DBazienda open and relies on vlm_ditt holding a single record,
    // as there is no WHERE.
    QVariant ditta(const QString& campo) {
        return ctx().DBazienda->scalar(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM vlm_ditt"));
    }
};

TEST_F(Archive, OpeningFailuresEndTheProgramWithoutWritingAnything) {
    // In upper case because the "missing" message shows the path that way, while archivio returns
    // it in mixed case.
    const QString percorso = archivio(QStringLiteral("ABC"), 2013).toUpper();
    // Each case pairs a step that puts the archive folder in one bad state with the exact message
    // the sign-in must then show.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString messaggio;
    };
    // Declared outside the table and captured by reference, so that the exclusive hold taken by
    // the second case lasts beyond its lambda, through the sign-in.
    db::DatabasePtr altro;
    const std::vector<Caso> casi = {
        {"wrong password",
         [&] {
             // QDir works on the real file system, so drives.host turns the Windows path into its
             // place on the temporary drive.
             QDir().mkpath(drives.host(cartella(QStringLiteral("ABC"), 2013)));
             velmo::testing::makeDatabaseAt(drives.host(archivio(QStringLiteral("ABC"), 2013)), schema::DbKind::Archive,
                                            QStringLiteral("ALTRA"))
                 ->close();
         },
         QStringLiteral("Attenzione: Password non valida.")},
        {"held by another workstation",
         [&] {
             // The archive is closed as soon as it is made, because the exclusive open that
             // follows needs it free.
             creaArchivio(QStringLiteral("ABC"), 2013, QStringLiteral("ROSSI"))->close();
             db::OpenOptions o;
             o.password = util::installationSettings().passwordArchivi;
             o.exclusive = true;
             altro = db::Database::open(archivio(QStringLiteral("ABC"), 2013), o);
         },
         QStringLiteral("Attenzione: Azienda già prenotata da altro terminale.")},
        {"missing", [] {}, QStringLiteral("Attenzione: Archivi azienda inesistenti  (") + percorso +
                                         QStringLiteral(").")},
        {"damaged",
         [&] { drives.writeFile(archivio(QStringLiteral("ABC"), 2013), "questo non è un archivio, ma testo"); },
         QStringLiteral("Attenzione: Archivio azienda danneggiato")},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // Starts each case from nothing. For "missing", whose step is empty, this removal is the
        // whole preparation.
        QDir(drives.host(cartella(QStringLiteral("ABC"), 2013))).removeRecursively();
        k.prepara();
        dlg->expectMsgBox(k.messaggio, dialogs::vbOK);
        EXPECT_TRUE(entra());
        // Other tests give expectMsgBox only a part of the text, so the complete message is
        // compared here.
        EXPECT_EQ(dlg->lastMessage(), k.messaggio);
        EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbOKOnly);
        EXPECT_EQ(dlg->lastCall()->title, QStringLiteral("Velmomax"));
        EXPECT_FALSE(ctx().DBazienda);
        // A successful opening creates ORDINI, as OpeningCompletesAnEmptyArchive shows. Its
        // absence, with the null fields and the missing file checked below, shows that the sign-in
        // stopped before writing.
        EXPECT_FALSE(files::folderExists(cartella(QStringLiteral("ABC"), 2013) + QStringLiteral("\\ORDINI")));
        EXPECT_TRUE(campoUtente(QStringLiteral("U01"), QStringLiteral("ultimaazienda")).isNull());
        EXPECT_FALSE(files::fileExists(QStringLiteral("C:\\CARTutente.velmomax")));
        EXPECT_TRUE(ctx().DBsistema->scalar(QStringLiteral("SELECT DATAaggPROG FROM INFO")).isNull());
        // The hold has to go before the next case deletes the folder and prepares another state at
        // the same path. The reset leaves altro null for the cases that do not use it.
        if (altro)
            altro->close();
        altro.reset();
        // The next case gets a newly loaded window and an empty log, so lastMessage and lastCall
        // can only refer to its own sign-in.
        forms::existing(QStringLiteral("frmLogin"))->Unload();
        dlg->clearCalls();
    }
}

TEST_F(Archive, AnUnexpectedFailureStopsTheSignInWithTheWindowOpen) {
    // The file has the right password and is a real database, so none of the four causes tested
    // above applies; only the vlm_ditt table is lacking. Unlike those cases, this one must not end
    // the program.
    QDir().mkpath(drives.host(cartella(QStringLiteral("ABC"), 2013)));
    velmo::testing::makeDatabaseAt(drives.host(archivio(QStringLiteral("ABC"), 2013)),
                                   velmo::testing::withoutTable(velmo::testing::registryTables(schema::DbKind::Archive),
                                                                QStringLiteral("vlm_ditt")),
                                   util::installationSettings().passwordArchivi)
        ->close();
    // The expected text stops after the path, which leaves the rest of the message, where the
    // error's own details would go, unchecked.
    dlg->expectMsgBox(QStringLiteral("Attenzione: errore nell'apertura dell'archivio azienda (") +
                          archivio(QStringLiteral("ABC"), 2013).toUpper(),
                      dialogs::vbOK);
    EXPECT_FALSE(entra());
    EXPECT_TRUE(forms::existing(QStringLiteral("frmLogin"))->isLoaded());
    EXPECT_FALSE(ctx().DBazienda);
    EXPECT_EQ(finestraPrincipale(), nullptr);
    EXPECT_TRUE(campoUtente(QStringLiteral("U01"), QStringLiteral("ultimaazienda")).isNull());
}

TEST_F(Archive, TheSupervisorRecoversAnArchiveFromTheProgramFolder) {
    // SetUp makes the program folder the same as the data folder; this separates them, so that an
    // archive under the program folder is not already in place. Without its drive the path is 30
    // characters long, enough for a cut at twenty to show in CARTELLADATI.
    const QString programma = QStringLiteral("C:\\PROGRAMMI\\GESTIONALE\\VELMOMAX");
    files::setAppPathWin(programma);
    // The archive of a missing company for an ordinary user: the message names it.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Archivi azienda inesistenti"), dialogs::vbOK);
    EXPECT_TRUE(entra());
    forms::existing(QStringLiteral("frmLogin"))->Unload();

    drives.writeFile(programma + QStringLiteral("\\dati\\ABC_2013\\velmomaxarc.mdb"), bytesModello(QStringLiteral("ark.mdb")));
    {
        db::DatabasePtr d = apri(programma + QStringLiteral("\\dati\\ABC_2013\\velmomaxarc.mdb"),
                                 util::installationSettings().passwordArchivi);
        // The name RECUPERATA tells this archive from any other that might be opened. The current
        // version and a giornicopie of -1, which turns the copy reminder off, keep other messages
        // out of the sign-in.
        d->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, anno, versione, giornicopie) VALUES ('RECUPERATA', 2013, ?, -1)"),
                   {ctx().VERSIONEarchivio});
        d->execute(QStringLiteral("INSERT INTO vlm_dittpara (artinv) VALUES ('G')"));
        d->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CI', '21', 'Iva')"));
        d->close();
    }
    EXPECT_FALSE(entra(QStringLiteral("DIZOVU --(Supervisore)")));
    // The log was not cleared after the first attempt, so the single call is the one U01 received:
    // the supervisor's recovery shows no message.
    EXPECT_TRUE(dlg->calls().size() == 1) << dlg->lastMessage().toStdString();
    ASSERT_TRUE(ctx().DBazienda);
    EXPECT_EQ(ditta(QStringLiteral("DITTA")).toString(), QStringLiteral("RECUPERATA"));
    // The whole folder, not cut to twenty characters.
    EXPECT_EQ(ctx().DBsistema->scalar(QStringLiteral("SELECT CARTELLADATI FROM sys_dati_inst")).toString(),
              QStringLiteral("\\PROGRAMMI\\GESTIONALE\\VELMOMAX"));
    // The archive in use lies in the data folder, not in the program folder where it was found.
    EXPECT_EQ(ctx().PERCORSOazienda, QStringLiteral("C:\\DIZOROZE\\DATI\\ABC_2013"));
}

TEST_F(Archive, OpeningCompletesAnEmptyArchive) {
    // With conRecord false the archive has its tables but no company, parameters or VAT rows, so
    // what the checks below find was added by the opening.
    creaArchivio(QStringLiteral("ABC"), 2013, {}, {}, false)->close();
    // Lower case on purpose: the opening must turn it into D:\ARCHIVI, checked further down.
    ctx().PERCORSOutente = QStringLiteral("d:\\archivi");
    apertaABC();
    // Use this reference only until the next apertaABC, which may put another database in the
    // context; from there on the checks go through ctx().DBazienda again.
    db::Database& d = *ctx().DBazienda;
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_ditt")).toInt(), 1);
    EXPECT_EQ(ditta(QStringLiteral("DITTA")).toString(), QStringLiteral(" "));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_dittpara")).toInt(), 1);
    // MAGACE has no value yet, so the main warehouse falls back to DP and its row in vlm_alt is
    // created with a default description.
    EXPECT_EQ(ctx().DEPOSITOprincipale, QStringLiteral("DP"));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT DES FROM vlm_alt WHERE TIP = 'DE' AND COD = 'DP'")).toString(),
              QStringLiteral("DEPOSITO PRINCIPALE"));
    EXPECT_EQ(ctx().PERCORSOutente, QStringLiteral("D:\\ARCHIVI"));
    for (const char* s : {"ORDINI", "SCONTRINI", "temp", "ALTRIDATI", "Resi"})
        EXPECT_TRUE(files::folderExists(cartella(QStringLiteral("ABC"), 2013) + QLatin1Char('\\') + QLatin1String(s))) << s;

    // Opened again: nothing is added twice, an existing warehouse keeps its name, and the
    // company's own main warehouse is added when missing.
    d.execute(QStringLiteral("UPDATE vlm_alt SET DES = 'NEGOZIO' WHERE TIP = 'DE' AND COD = 'DP'"));
    apertaABC();
    EXPECT_EQ(ctx().DBazienda->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_ditt")).toInt(), 1);
    EXPECT_EQ(ctx().DBazienda->scalar(QStringLiteral("SELECT DES FROM vlm_alt WHERE COD = 'DP'")).toString(),
              QStringLiteral("NEGOZIO"));
    // A company that names its own warehouse gets that one as main, in place of DP, at the next
    // opening.
    ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_ditt SET MAGACE = 'M1'"));
    apertaABC();
    EXPECT_EQ(ctx().DEPOSITOprincipale, QStringLiteral("M1"));
    // DP from the first opening and M1 from the last: changing the main warehouse adds a row and
    // removes none.
    EXPECT_EQ(ctx().DBazienda->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'DE'")).toInt(), 2);
}

// --- copy -------------------------------------------------------------------------------

TEST(CopyReminder, WhenTheQuestionIsAsked) {
    using velmo::app::domandaCopia;
    const QDate oggi(2013, 3, 5);
    const QString mai = QStringLiteral("Attenzione: Non sono mai state effettuale delle copie degli archivi ! \r\n"
                                       "SI VUOLE PRIMA PROCEDERE CON UNA COPIA INTERNA DEGLI STESSI ?");
    // An invalid ultima means never copied, a giorni of -1 means no reminder, and an empty attesa
    // means that no question is asked.
    struct Caso {
        const char* nome;
        QString anno;
        QDate ultima;
        int giorni;
        QString utente;
        QString attesa;
    };
    // The question needs more days than the interval. From 23 February to 5 March is 10 days, over
    // 7, so it is asked; from 26 February it is exactly 7, so it is not. With interval 0, one day
    // is enough and the same day is not. An overdue copy concerns the supervisor alone, whose code
    // matches in either case, while a missing first copy concerns any user. An archive of a year
    // other than the current one is left alone.
    const std::vector<Caso> casi = {
        {"never copied, any user", "2013", QDate(), 7, "U01", mai},
        {"never copied, reminder off", "2013", QDate(), -1, "DIZOVU", {}},
        {"archive of another year", "2012", QDate(), 7, "DIZOVU", {}},
        {"overdue, supervisor", "2013", QDate(2013, 2, 23), 7, "dizovu",
         QStringLiteral("Attenzione: Sono trascorsi 10 giorni dall'ultima copia degli archivi ! \r\n"
                        "SI VUOLE PRIMA PROCEDERE CON UNA COPIA INTERNA DEGLI STESSI ?")},
        {"overdue, other user", "2013", QDate(2013, 2, 23), 7, "U01", {}},
        {"interval not exceeded", "2013", QDate(2013, 2, 26), 7, "DIZOVU", {}},
        {"interval 0, copied yesterday", "2013", QDate(2013, 3, 4), 0, "DIZOVU",
         QStringLiteral("Attenzione: Sono trascorsi 1 giorni dall'ultima copia degli archivi ! \r\n"
                        "SI VUOLE PRIMA PROCEDERE CON UNA COPIA INTERNA DEGLI STESSI ?")},
        {"interval 0, copied today", "2013", QDate(2013, 3, 5), 0, "DIZOVU", {}},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(domandaCopia(oggi, k.anno, k.ultima, k.giorni, k.utente), k.attesa) << k.nome;
}

TEST_F(Archive, TheCopyHoldsEveryCommittedChangeAndReplacesTheLastOne) {
    creaArchivio(QStringLiteral("ABC"), 2013, QStringLiteral("ROSSI"))->close();
    apertaABC();
    // An empty destination selects this default folder, under which the copy keeps the company's
    // folder name, ABC_2013.
    const QString copia = QStringLiteral("C:\\COPIE_dizoroze\\ABC_2013\\VelmomaxARC.mdb");
    // Two rounds are needed: the first shows that a change just made through the open connection
    // reaches the copy, the second that an older copy is overwritten, as a leftover file would
    // still read PRIMA.
    for (const char* nome : {"PRIMA", "SECONDA"}) {
        ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_ditt SET DITTA = ?"), {QString::fromLatin1(nome)});
        EXPECT_TRUE(velmo::app::EFFETTUAcopia(QString(), ctx().PERCORSOazienda));
        // EFFETTUAcopia has to leave the archive open, since the next round writes through
        // DBazienda. An ASSERT stops here instead of using a null pointer.
        ASSERT_TRUE(ctx().DBazienda && ctx().DBazienda->isOpen());
        db::DatabasePtr c = apri(copia, util::installationSettings().passwordArchivi);
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT DITTA FROM vlm_ditt")).toString(), QString::fromLatin1(nome));
        // Closed so that the next round can replace the file.
        c->close();
    }
    EXPECT_TRUE(dlg->calls().empty());
}

TEST_F(Archive, CopyFailuresAreReportedAndTheArchiveIsOpenAgain) {
    creaArchivio(QStringLiteral("ABC"), 2013, QStringLiteral("ROSSI"))->close();
    // The drive exists, so the first refusal below concerns the folder and not the drive.
    drives.addDrive(QLatin1Char('D'));
    apertaABC();

    // Here the parent folder NONCE is missing as well. TheSignInOffersTheCopy copies to C:\COPIE
    // without making it first, so a missing last folder alone is no obstacle.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Percorso archivi D:\\NONCE\\COPIE non disponibile."), dialogs::vbOK);
    EXPECT_FALSE(velmo::app::EFFETTUAcopia(QStringLiteral("D:\\NONCE\\COPIE"), ctx().PERCORSOazienda));
    EXPECT_TRUE(ctx().DBazienda && ctx().DBazienda->isOpen());

    // Another workstation has the archive open.
    db::OpenOptions o;
    // The exclusive option is not set this time: an ordinary opening by somebody else is enough to
    // prevent the copy.
    o.password = util::installationSettings().passwordArchivi;
    db::DatabasePtr altro = db::Database::open(archivio(QStringLiteral("ABC"), 2013), o);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Copie non effettuate, archivi aperti da altro terminale."), dialogs::vbOK);
    EXPECT_FALSE(velmo::app::EFFETTUAcopia(QStringLiteral("D:\\COPIE"), ctx().PERCORSOazienda));
    // The refusal comes before anything reaches the destination.
    EXPECT_FALSE(files::fileExists(QStringLiteral("D:\\COPIE\\ABC_2013\\VelmomaxARC.mdb")));
    EXPECT_TRUE(ctx().DBazienda && ctx().DBazienda->isOpen());
    altro->close();
}

TEST_F(Archive, TheSignInOffersTheCopy) {
    {
        // creaArchivio writes a giornicopie of -1, which would silence the reminder. NULL brings
        // it back, and the inner block ends this connection before the sign-in opens the archive.
        db::DatabasePtr d = creaArchivio(QStringLiteral("ABC"), 2013, QStringLiteral("LIBRERIA ROSSI"));
        d->execute(QStringLiteral("UPDATE vlm_ditt SET giornicopie = NULL, CARTCOPIE = 'C:\\COPIE'"));
        d->close();
    }
    // Never copied: an ordinary user is asked too; Yes copies and records today.
    dlg->expectMsgBox(QStringLiteral("Non sono mai state effettuale"), dialogs::vbYes);
    EXPECT_FALSE(entra());
    // The question must be the first box of the sign-in, before any other message.
    EXPECT_EQ(dlg->calls().front().flags, dialogs::vbYesNo + dialogs::vbInformation);
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\COPIE\\ABC_2013\\VelmomaxARC.mdb")));
    // The date recorded is that of the fixture's clock, 5 March 2013.
    EXPECT_EQ(ditta(QStringLiteral("UDATACOPIE")).toDate(), QDate(2013, 3, 5));
    ASSERT_NE(finestraPrincipale(), nullptr);
    dlg->clearCalls();

    // Ten days later with an interval of 7: the supervisor is asked; No writes nothing.
    ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_ditt SET giornicopie = 7"));
    // From 9:30:15 on the 5th to 8:00 on the 15th is less than ten times 24 hours, yet the message
    // says 10 days: the count goes by calendar dates.
    impostaOra(QDateTime(QDate(2013, 3, 15), QTime(8, 0)));
    dlg->expectMsgBox(QStringLiteral("Sono trascorsi 10 giorni"), dialogs::vbNo);
    EXPECT_FALSE(entra(QStringLiteral("DIZOVU --(Supervisore)")));
    // Answering No must leave the date of the last copy alone, otherwise the reminder would fall
    // silent for another interval.
    EXPECT_EQ(ditta(QStringLiteral("UDATACOPIE")).toDate(), QDate(2013, 3, 5));
    dlg->clearCalls();

    // A copy that could not be made is not recorded; the sign-in still ends in the main window.
    ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_ditt SET CARTCOPIE = 'C:\\NONCE\\COPIE'"));
    // The clock and the recorded date have not changed, so the same 10 days are announced. The
    // failure message follows the question because the answer is Yes.
    dlg->expectMsgBox(QStringLiteral("Sono trascorsi 10 giorni"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Percorso archivi C:\\NONCE\\COPIE non disponibile."), dialogs::vbOK);
    EXPECT_FALSE(entra(QStringLiteral("DIZOVU --(Supervisore)")));
    EXPECT_EQ(ditta(QStringLiteral("UDATACOPIE")).toDate(), QDate(2013, 3, 5));
    EXPECT_FALSE(forms::existing(QStringLiteral("frmLogin"))->isLoaded());
}

// --- previous years -----------------------------------------------------------------------

class PreviousYears : public Archive {
protected:
    // Builds a chain of four yearly archives on top of the base fixture and leaves the newest
    // open, as a sign-in would, since CONTROLLAarkprec starts from the record in DBazienda.
    void SetUp() override {
        Archive::SetUp();
        // ABC 2013 <- ABC 2012 <- XYZ 2011 (the company changed code) <- XYZ 2010.
        aggiungiAzienda(QStringLiteral("ABC"), 2012, QStringLiteral("LIBRERIA ROSSI"));
        aggiungiAzienda(QStringLiteral("XYZ"), 2011, QStringLiteral("ROSSI VECCHIA"));
        aggiungiAzienda(QStringLiteral("XYZ"), 2010, QStringLiteral("ROSSI VECCHIA"));
        // The last argument goes into codannoprec, the code under which the year before is looked
        // for. ABC 2012 holds XYZ, so the next step goes to XYZ_2011. QQQ in 2010 has no archive
        // and must never matter, because the context has room for three years only.
        creaArchivio(QStringLiteral("ABC"), 2013, QStringLiteral("ROSSI"), QStringLiteral("ABC"))->close();
        creaArchivio(QStringLiteral("ABC"), 2012, QStringLiteral("ROSSI"), QStringLiteral("XYZ"))->close();
        creaArchivio(QStringLiteral("XYZ"), 2011, QStringLiteral("ROSSI"), QStringLiteral("XYZ"))->close();
        creaArchivio(QStringLiteral("XYZ"), 2010, QStringLiteral("ROSSI"), QStringLiteral("QQQ"))->close();
        apertaABC();
    }
    QString percorso(const char* codice, int anno) {
        return archivio(QString::fromLatin1(codice), anno).toUpper();
    }
    // Compares the three years together, nearest first. Paths and flags are separate because a
    // year can keep its path while its flag is false.
    void controlla(const QStringList& percorsi, const std::vector<bool>& aperti) {
        const Context& c = ctx();
        EXPECT_EQ((QStringList{c.PERCORSOannoprec1, c.PERCORSOannoprec2, c.PERCORSOannoprec3}), percorsi);
        EXPECT_EQ((std::vector<bool>{c.ANNOPREC1aperto, c.ANNOPREC2aperto, c.ANNOPREC3aperto}), aperti);
    }
    // Changes an archive through a connection of its own and closes it at once, so that the
    // following CONTROLLAarkprec finds the file free.
    void modifica(const QString& codice, int anno, const QString& sql) {
        db::DatabasePtr d = apri(archivio(codice, anno), util::installationSettings().passwordArchivi);
        d->execute(sql);
        d->close();
    }
};

TEST_F(PreviousYears, ThreeYearsFollowingTheCodesOfEachRecord) {
    velmo::app::CONTROLLAarkprec();
    controlla({percorso("ABC", 2012), percorso("XYZ", 2011), percorso("XYZ", 2010)}, {true, true, true});
    EXPECT_TRUE(dlg->calls().empty());
    // Spells the path out once, so that the checks do not depend only on the percorso helper.
    EXPECT_EQ(percorso("ABC", 2012), QStringLiteral("C:\\DIZOROZE\\DATI\\ABC_2012\\VELMOMAXARC.MDB"));
}

TEST_F(PreviousYears, WhereTheChainStops) {
    // A first-year company clears everything and says nothing.
    ctx().PERCORSOannoprec2 = QStringLiteral("vecchio");
    // Values left from an earlier company, one in the second place and one in the third, must go
    // even though the chain stops before its first step.
    ctx().ANNOPREC3aperto = true;
    ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_ditt SET codannoprec = NULL"));
    velmo::app::CONTROLLAarkprec();
    controlla({QString(), QString(), QString()}, {false, false, false});
    // Puts the link back, as the next steps of this test need a chain to follow.
    ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_ditt SET codannoprec = 'ABC'"));

    // Another year in the record than the one signed into.
    ctx().ANNOcorrente = QStringLiteral("2014");
    dlg->expectMsgBox(QStringLiteral("Attenzione: Verificare anno in corso in anagrafica azienda."), dialogs::vbOK);
    velmo::app::CONTROLLAarkprec();
    controlla({QString(), QString(), QString()}, {false, false, false});
    ctx().ANNOcorrente = QStringLiteral("2013");

    // The second archive missing: no message, the chain ends.
    QFile::rename(drives.host(archivio(QStringLiteral("XYZ"), 2011)), drives.host(archivio(QStringLiteral("XYZ"), 2011)) + ".x");
    velmo::app::CONTROLLAarkprec();
    controlla({percorso("ABC", 2012), QString(), QString()}, {true, false, false});
    // The one message in the log is the earlier one about the year, so the missing archive added
    // none.
    EXPECT_TRUE(dlg->calls().size() == 1);
    // The file returns to its place so that the next step fails for the deleted list row alone.
    QFile::rename(drives.host(archivio(QStringLiteral("XYZ"), 2011)) + ".x", drives.host(archivio(QStringLiteral("XYZ"), 2011)));

    // An archive that is not in the company list.
    ctx().DBsistema->execute(QStringLiteral("DELETE FROM sys_azi WHERE codice = 'XYZ' AND anno = 2011"));
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE: ARCHIVI AZIENDA   XYZ   ANNO   2011 NON TROVATI."), dialogs::vbOK);
    velmo::app::CONTROLLAarkprec();
    controlla({percorso("ABC", 2012), QString(), QString()}, {true, false, false});

    // A previous archive whose company record is empty keeps its path, not its flag.
    modifica(QStringLiteral("ABC"), 2012, QStringLiteral("DELETE FROM vlm_ditt"));
    // The 2011 row is still deleted, but no message is expected: an empty 2012 record gives no
    // code to follow, so the chain ends before it looks for 2011.
    velmo::app::CONTROLLAarkprec();
    controlla({percorso("ABC", 2012), QString(), QString()}, {false, false, false});
}

TEST_F(PreviousYears, ACodeThatCannotNameAFolderIsRefused) {
    // Joined into a folder name, this code would lead out of the data folder. It is refused with a
    // message, and no path is stored.
    ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_ditt SET codannoprec = '..\\ALTRO'"));
    dlg->expectMsgBox(QStringLiteral("non è valido"), dialogs::vbOK);
    velmo::app::CONTROLLAarkprec();
    controlla({QString(), QString(), QString()}, {false, false, false});
}

TEST(PreviousYearPath, TheReferenceFolder) {
    using velmo::app::percorsoAnnoPrecedente;
    // With no reference, the folder of the open company decides: its last part, ABC_2013, is
    // replaced by the code and year asked for.
    EXPECT_EQ(percorsoAnnoPrecedente(QString(), QStringLiteral("C:\\DIZOROZE\\DATI\\ABC_2013"), QStringLiteral("ABC"), 2012),
              QStringLiteral("C:\\DIZOROZE\\DATI\\ABC_2012\\VelmomaxARC.mdb"));
    EXPECT_EQ(percorsoAnnoPrecedente(QStringLiteral("D:\\ARCHIVI"), QStringLiteral("D:\\ARCHIVI\\DATI\\ABC_2013"),
                                     QStringLiteral("ABC"), 2012),
              QStringLiteral("D:\\ARCHIVI\\DATI\\ABC_2012\\VelmomaxARC.mdb"));
    // A reference that names an archive file loses both the file name and its company folder X,
    // and its drive wins over that of the open company.
    EXPECT_EQ(percorsoAnnoPrecedente(QStringLiteral("E:\\COPIA\\DATI\\X\\VELMOMAXARC.MDB"),
                                     QStringLiteral("C:\\DIZOROZE\\DATI\\ABC_2013"), QStringLiteral("ABC"), 2012),
              QStringLiteral("E:\\COPIA\\DATI\\ABC_2012\\VelmomaxARC.mdb"));
    EXPECT_EQ(percorsoAnnoPrecedente(QString(), QStringLiteral("C:\\ARC"), QStringLiteral("ABC"), 2012),
              QStringLiteral("C:\\AABC_2012\\VelmomaxARC.mdb"));
}

} // namespace
