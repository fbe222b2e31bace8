/*
 * Gives each login test an installation of its own on temporary drives, together with helpers that
 * add users, companies and archives and work the login window. Template databases are built on
 * first use and copied as bytes, which spares every test the cost of creating the tables. SetUp
 * fills the global context by hand with what the launcher would leave there, and the helpers then
 * work through that context. Since context, clock, forms and program folder are global to the
 * process, TearDown puts them back for the next test. The helpers that change the user or company
 * tables also reopen the lists the login window reads.
 */
#pragma once
// An installation for the login tests, on temporary drives: the data folder C:\DIZOROZE with
// its system, common and template databases, users, companies and their archives, and
// printers. The databases are made from the registry once per test program and copied.
#include "app/frmLogin.h"
#include "app/frmMain.h"
#include "app/launcher_databases.h"
#include "app/startup.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "schema/create.h"
#include "schema/seeds.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"
#include "util/allinea_database.h"
#include "util/archivio_azienda.h"
#include "util/edition.h"
#include "util/installation_settings.h"
#include "util/password_hash.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace login_test {

using namespace velmo;

// SetUp uses it as both the data folder and the program folder; a test that must tell them apart
// calls setAppPathWin again.
inline const QString DATI = QStringLiteral("C:\\DIZOROZE");
inline const QString CRLF = QStringLiteral("\r\n");

// The three databases of an installation, made once.
inline const QTemporaryDir& modelli() {
    // Both statics are initialised on the first call only, the folder before the lambda that fills
    // it. The folder and its files stay until the test program ends.
    static QTemporaryDir dir;
    static const bool fatti = [] {
        const util::InstallationSettings s;
        const util::Edition& e = util::Edition::Velmomax;
        {
            // Each database is closed once it is filled, because bytesModello reads the file
            // itself and needs the contents complete on disk.
            db::DatabasePtr d = schema::createDatabase(dir.filePath(QStringLiteral("sys.mdb")), schema::DbKind::System,
                                                       s.passwordSistema);
            schema::seedSystemRows(*d, e.VERSIONEsistema);
            d->close();
        }
        {
            db::DatabasePtr d = schema::createDatabase(dir.filePath(QStringLiteral("com.mdb")), schema::DbKind::Common,
                                                       s.passwordComune);
            schema::seedCommonRows(*d, e.VERSIONEcomune);
            d->close();
        }
        // Left without any rows: creaArchivio adds the records, or leaves them out for tests of an
        // empty archive.
        schema::createDatabase(dir.filePath(QStringLiteral("ark.mdb")), schema::DbKind::Archive, s.passwordArchivi)
            ->close();
        return true;
    }();
    (void)fatti;
    return dir;
}

// The name is one of those given in modelli: sys.mdb, com.mdb or ark.mdb. The bytes are written to
// the test's own drive, so no test changes the template.
inline QByteArray bytesModello(const QString& nome) {
    QFile f(modelli().filePath(nome));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Tests fill it with a braced list, so the order of the fields matters. Leaving out the last two
// gives an ordinary user, with N in both.
struct Utente {
    QString codice;
    QString descrizione;
    QString password;        // in clear: stored hashed
    QString supervisore = QStringLiteral("N");
    QString passcanc = QStringLiteral("N");
};

class LoginTest : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        // A clean context comes first, as everything after it writes global state that an earlier
        // test may have used.
        resetContext();
        util::setCurrentEdition(util::Edition::Velmomax);
        util::setInstallationSettings(util::InstallationSettings{});
        dialogs::setAppTitle(QStringLiteral("Velmomax"));
        app::registerStartupForms();
        setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
        // A fixed clock makes the results repeatable: tests count days from 5 March 2013, and the
        // companies of 2013 belong to the current year.
        impostaOra(QDateTime(QDate(2013, 3, 5), QTime(9, 30, 15)));
        files::setAppPathWin(DATI);
        dlg->setPrinters({{QStringLiteral("HP LaserJet"), false},
                          {QStringLiteral("Epson Ricevute"), true},
                          {QStringLiteral("Ufficio"), false}});

        const util::Edition& e = util::Edition::Velmomax;
        // The files must be in place before the two apri calls further down open the system and
        // common databases.
        drives.writeFile(DATI + QStringLiteral("\\SYS\\VELMOMAX_SYS.MDB"), bytesModello(QStringLiteral("sys.mdb")));
        drives.writeFile(DATI + QStringLiteral("\\SYS\\VELMOMAX_COM.MDB"), bytesModello(QStringLiteral("com.mdb")));
        drives.writeFile(DATI + QStringLiteral("\\SYS\\VELMOMAX_ARK.MDB"), bytesModello(QStringLiteral("ark.mdb")));

        Context& c = ctx();
        // The launcher does not run in these tests, so the edition's names and versions are copied
        // into the context here. VERSIONEarchivio is also what creaArchivio writes into a new
        // company record.
        c.DATAversione = e.DATAversione;
        c.VERSIONEprogramma = e.VERSIONEprogramma;
        c.NOMEarchiviomodello = e.NOMEarchiviomodello;
        c.NOMEdbcomune = e.NOMEdbcomune;
        c.NOMEdbsistema = e.NOMEdbsistema;
        c.PRODOTTOprogramma = e.PRODOTTOprogramma;
        c.VERSIONEeseguibile = e.VERSIONEeseguibile;
        c.VERSIONEarchivio = e.VERSIONEarchivio;
        c.VERSIONEsistema = e.VERSIONEsistema;
        c.VERSIONEcomune = e.VERSIONEcomune;
        c.PERCORSOdati = DATI;
        c.PERCORSOdbcomune = DATI + QStringLiteral("\\SYS\\VELMOMAX_COM.MDB");
        c.DATAlavoro = today();
        app::impostaColoriIniziali();
        const util::InstallationSettings s;
        c.DBsistema = apri(DATI + QStringLiteral("\\SYS\\VELMOMAX_SYS.MDB"), s.passwordSistema);
        c.DBcomune = apri(c.PERCORSOdbcomune, s.passwordComune);
        // The folder is stored with its drive, C:\DIZOROZE, and the drive letter again in its own
        // column.
        c.DBsistema->execute(QStringLiteral("UPDATE sys_dati_inst SET CARTELLADATI = ?, drivedati = 'C'"), {DATI});
        c.DBsistema->execute(QStringLiteral("UPDATE INFO SET ANNO_CATA = '2012'"));
        riapriListe();
    }

    void TearDown() override {
        // Windows go first, while the context and its databases still exist, and only then is the
        // context reset. The hooks for the login window and the clock are cleared so that the next
        // test does not inherit them.
        forms::destroyInstances();
        app::destroyMainWindow();
        util::setMostraLogin({});
        resetContext();
        files::setAppPathWin(QString());
        setClock({});
        setShortDateFormat(QString());
        DialogsTest::TearDown();
    }

    static db::DatabasePtr apri(const QString& percorso, const QString& password) {
        // Each call opens a connection of its own, apart from those in the context. Close it
        // before anything needs the file exclusively.
        db::OpenOptions o;
        o.password = password;
        return db::Database::open(percorso, o);
    }

    void impostaOra(const QDateTime& t) {
        // The time is captured by value and stands still until the next call; a test moves to
        // another day by calling this again.
        setClock([t] { return t; });
    }

    // The lists that start-up keeps open, read again after the fixture changed the tables.
    void riapriListe() {
        // Needs DBsistema open. The recordsets are replaced, so do not keep a reference to an old
        // one across a call that adds or updates rows.
        Context& c = ctx();
        c.RSdatiinstallazione = c.DBsistema->openRecordset(app::SQL_DATI_INST);
        c.RSutenti = c.DBsistema->openRecordset(app::SQL_UTENTI);
        c.RSaziende = c.DBsistema->openRecordset(app::SQL_AZIENDE);
    }

    void aggiungiUtente(const Utente& u) {
        ctx().DBsistema->execute(
            QStringLiteral("INSERT INTO sys_ute (codice, descrizione, password, supervisor, passcanc) VALUES (?, ?, ?, ?, ?)"),
            {u.codice, u.descrizione, util::hashPassword(u.password), u.supervisore, u.passcanc});
        riapriListe();
    }
    // The column name is joined into the SQL and the value is bound, so campo must be a literal
    // column name.
    void aggiornaUtente(const QString& codice, const QString& campo, const QVariant& valore) {
        ctx().DBsistema->execute(QStringLiteral("UPDATE sys_ute SET ") + campo + QStringLiteral(" = ? WHERE codice = ?"),
                                 {valore, codice});
        riapriListe();
    }
    // Reads the table and not RSutenti, so it sees what the sign-in has just written.
    QVariant campoUtente(const QString& codice, const QString& campo) {
        return ctx().DBsistema->scalar(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM sys_ute WHERE codice = ?"),
                                       {codice});
    }

    // The company list row and, unless told otherwise, its archive with its records.
    void aggiungiAzienda(const QString& codice, int anno, const QString& nome, const QString& password = {}) {
        // Writes only the row in the company list. The archive file is a separate step,
        // creaArchivio, which lets a test have a listed company without a file.
        ctx().DBsistema->execute(QStringLiteral("INSERT INTO sys_azi (codice, anno, ragsoc, password) VALUES (?, ?, ?, ?)"),
                                 {codice, anno, nome, util::hashPassword(password)});
        riapriListe();
    }
    // For ABC and 2013 this gives C:\DIZOROZE\DATI\ABC_2013.
    static QString cartella(const QString& codice, int anno) {
        return DATI + QStringLiteral("\\DATI\\") + codice + QLatin1Char('_') + QString::number(anno);
    }
    static QString archivio(const QString& codice, int anno) {
        return cartella(codice, anno) + QStringLiteral("\\VelmomaxARC.mdb");
    }
    // An archive of the current version with its company record (DITTA, anno, codannoprec),
    // parameters record and the 21% VAT code; the database is returned open.
    db::DatabasePtr creaArchivio(const QString& codice, int anno, const QString& ditta, const QString& precedente = {},
                                 bool conRecord = true) {
        // Writes the template over any file already at that path, so an archive can be made again
        // from scratch within a test.
        drives.writeFile(archivio(codice, anno), bytesModello(QStringLiteral("ark.mdb")));
        db::DatabasePtr d = apri(archivio(codice, anno), util::installationSettings().passwordArchivi);
        if (conRecord) {
            // A giornicopie of -1 keeps the copy reminder away from tests that are not about it.
            // An empty precedente becomes NULL, the mark of a company in its first year.
            d->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, anno, codannoprec, versione, GENCODICEART, giornicopie) "
                                      "VALUES (?, ?, ?, ?, 'A', -1)"),
                       {ditta, anno, precedente.isEmpty() ? QVariant() : QVariant(precedente), ctx().VERSIONEarchivio});
            d->execute(QStringLiteral("INSERT INTO vlm_dittpara (artinv) VALUES ('G')"));
            d->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CI', '21', 'Iva 21%')"));
        }
        // Left open so that the caller can change the records first; a caller with nothing to add
        // chains close() to the call.
        return d;
    }

    // The login window as the launcher shows it.
    app::frmLogin& mostraLogin() {
        auto* f = forms::instance<app::frmLogin>(QStringLiteral("frmLogin"));
        f->Show();
        return *f;
    }
    // Picks an item of a combo as a click would.
    static void scegli(QComboBox* c, int indice) {
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to run the window's handlers.
        c->setCurrentIndex(indice);
        emit c->activated(indice);
    }
    // Only an exact match counts. The -1 for a missing text would clear the selection when passed
    // on to scegli.
    static int indiceDi(QComboBox* c, const QString& testo) {
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i) == testo)
                return i;
        return -1;
    }

    QString testoFile(const QString& winPath) const { return QString::fromLatin1(drives.readFile(winPath)); }

    // The main window shown by the sign-in, if any.
    static QMainWindow* finestraPrincipale() {
        // Null covers both a window that was never made and one that exists but is not shown.
        app::frmMain* m = app::mainWindowIfAny();
        return m && m->isVisible() ? m : nullptr;
    }

    // A member of the fixture, so each test has new drives, which outlive TearDown and the closing
    // of the databases there.
    velmo::testing::TempDrives drives;
};

} // namespace login_test
