// Compaction of the open company archive on a real archive file: the data and the password
// survive, the original stays intact when anything fails, and the archive is open again.
#include "app/compattazione.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "schema/create.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"
#include "util/installation_settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::app;
using namespace velmo::util;

namespace {

const QString kCartella = QStringLiteral("C:\\VELMO\\DATI\\001_2024");
// Windows-style path: code that goes to the file through Qt directly has to translate it with
// files::hostPath first, as impronta() and the size checks do.
const QString kArchivio = QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb");

// Each test starts with a filled, password-protected archive open in ctx().DBazienda.
// COMPATTAdatabase closes that connection to work on the file and gets it back through the
// reopening callback, which the fixture supplies and records, so the tests can tell "never closed"
// from "closed and opened again".
class CompattazioneTest : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        resetContext();
        db::setPasswordHashIterations(10);
        files::makeFolder(kCartella);
        password = installationSettings().passwordArchivi;
        db::DatabasePtr d = schema::createDatabase(kArchivio, schema::DbKind::Archive, password);
        riempie(*d);
        // The creating connection is closed before apri() opens its own, leaving ctx().DBazienda
        // as the only one. A second connection is exactly what makes compaction fail in
        // AnArchiveInUseElsewhereIsLeftAsItWas.
        d->close();
        apri();
        setRiaperturaArchivio([this](const QString& cartella) {
            riaperture << cartella;
            apri();
            return true;
        });
    }
    void TearDown() override {
        // The callback captures this fixture, so it must be cleared before the fixture is
        // destroyed.
        setRiaperturaArchivio({});
        resetContext();
        DialogsTest::TearDown();
    }
    void apri() {
        db::OpenOptions o;
        o.password = password;
        ctx().DBazienda = db::Database::open(kArchivio, o);
    }
    // Articles with texts that must come back exactly, many rows deleted again (free pages).
    static void riempie(db::Database& d) {
        db::Transaction t(d);
        // Codes are zero-padded to five digits (A00000 to A02999) so that text order equals
        // numeric order, which the DELETE below relies on. The descriptions mix an apostrophe,
        // double quotes and an accented letter to exercise quoting and encoding.
        for (int i = 0; i < 3000; ++i)
            d.execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO) VALUES (?, ?, ?)"),
                      {QStringLiteral("A%1").arg(i, 5, 10, QLatin1Char('0')),
                       QStringLiteral("L'isola \"del\" tesoro è qui %1 ").arg(i) + QString(60, QLatin1Char('x')),
                       QVariant::fromValue(vb::Currency::fromRaw(12345 + i))});
        // Keeps A00000 to A00100, 101 rows, and removes the other 2899. SQLite keeps the freed
        // pages inside the file, which gives compaction something to reclaim.
        d.execute(QStringLiteral("DELETE FROM vlm_art WHERE CODICE > 'A00100'"));
        d.execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, versione) VALUES ('LIBRERIA ROSSI', '12')"));
        t.commit();
    }
    // Every row of every table, as text.
    static QStringList contenuto(db::Database& d) {
        QStringList out;
        for (const QString& t : d.tableNames()) {
            // Ordering by rowid makes two readings comparable line by line. Only the order
            // matters, since the rowid itself is not among the selected columns unless a table
            // declares it.
            db::Recordset rs = d.openRecordset(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t));
            for (; !rs.EOF_(); rs.MoveNext()) {
                // The table name leads each line, so a row that ended up in another table would
                // show as a difference. NULL and empty text both come out as an empty field.
                QStringList riga{t};
                for (const QString& f : rs.fieldNames())
                    riga << rs[f].value().toString();
                out << riga.join(QLatin1Char('|'));
            }
        }
        return out;
    }
    // Hashes the main file only; changes still in the write-ahead log are not covered, so callers
    // checkpoint first.
    QByteArray impronta() const {
        QFile f(files::hostPath(kArchivio));
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    QStringList fileCartella() const { return QDir(files::hostPath(kCartella)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    velmo::testing::TempDrives drives;
    QString password;
    // One entry per call of the reopening callback; the direct apri() in SetUp adds none.
    QStringList riaperture;
};

TEST_F(CompattazioneTest, TheArchiveKeepsItsDataAndPasswordAndIsOpenAgain) {
    const QStringList prima = contenuto(*ctx().DBazienda);
    // Moves everything from the write-ahead log into the main file, so the size read next counts
    // all the pages.
    ctx().DBazienda->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const qint64 dimensionePrima = QFileInfo(files::hostPath(kArchivio)).size();

    dlg->expectMsgBox(QStringLiteral("Compattazione del database terminata con successo."), dialogs::vbOK);
    QString nome = QStringLiteral("\\TEMP.MDB");
    // The name is also an output: it goes in as "\TEMP.MDB" and comes back with the application
    // folder in front.
    EXPECT_TRUE(COMPATTAdatabase(nome));
    EXPECT_EQ(nome, files::appPathWin() + QStringLiteral("\\TEMP.MDB"));
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbInformation);

    ASSERT_EQ(riaperture, QStringList({kCartella}));
    // ASSERT rather than EXPECT, because the lines below dereference the connection.
    ASSERT_TRUE(ctx().DBazienda && ctx().DBazienda->isOpen());
    EXPECT_EQ(contenuto(*ctx().DBazienda), prima);
    EXPECT_LT(QFileInfo(files::hostPath(kArchivio)).size(), dimensionePrima);
    // Only the archive (and its journal) is left in the folder.
    for (const QString& f : fileCartella())
        EXPECT_TRUE(f.startsWith(QStringLiteral("VelmomaxARC.mdb"), Qt::CaseInsensitive) &&
                    !f.endsWith(QStringLiteral(".compatta")) && !f.endsWith(QStringLiteral(".originale")))
            << f.toStdString();

    // The reopening showed that the right password is accepted; this part shows that a different
    // one is still refused.
    ctx().DBazienda->close();
    db::OpenOptions sbagliata;
    sbagliata.password = QStringLiteral("ALTRA");
    try {
        db::Database::open(kArchivio, sbagliata);
        FAIL() << "a wrong password opened the archive";
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), jet::NotValidPassword);
    }
}

TEST_F(CompattazioneTest, WithNoArchiveOpenNothingHappens) {
    ctx().DBazienda.reset();
    QString nome = QStringLiteral("\\TEMP.MDB");
    EXPECT_FALSE(COMPATTAdatabase(nome));
    EXPECT_TRUE(dlg->calls().empty());
    EXPECT_TRUE(riaperture.isEmpty());
}

TEST_F(CompattazioneTest, TheOriginalStaysIntactWhenTheCopyCannotBeMade) {
    const QStringList prima = contenuto(*ctx().DBazienda);
    // Without this, closing the last connection would itself write the log's pages into the file
    // and change its hash, even with no compaction done.
    ctx().DBazienda->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    // The work file's name is taken by a folder with something in it.
    drives.writeFile(kArchivio + QStringLiteral(".compatta\\occupato.txt"), "x");
    const QByteArray impronta0 = impronta();

    dlg->expectMsgBox(QStringLiteral("Compattazione non eseguita"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Errore durante il tentativo di compattazione del database: "), dialogs::vbOK);
    QString nome = QStringLiteral("\\TEMP.MDB");
    EXPECT_FALSE(COMPATTAdatabase(nome));
    EXPECT_EQ(dlg->lastCall()->title, QStringLiteral("Velmo"));
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbCritical);

    EXPECT_EQ(impronta(), impronta0);
    ASSERT_EQ(riaperture.size(), 1); // opened again after the failure
    EXPECT_EQ(contenuto(*ctx().DBazienda), prima);
}

TEST_F(CompattazioneTest, AnArchiveInUseElsewhereIsLeftAsItWas) {
    db::OpenOptions o;
    o.password = password;
    // A second connection to the same file plays the other terminal and stays open throughout the
    // attempt.
    db::DatabasePtr altroTerminale = db::Database::open(kArchivio, o);
    const QStringList prima = contenuto(*altroTerminale);

    dlg->expectMsgBox(QStringLiteral("Compattazione non eseguita"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Errore durante il tentativo di compattazione del database: "), dialogs::vbOK);
    QString nome = QStringLiteral("\\TEMP.MDB");
    EXPECT_FALSE(COMPATTAdatabase(nome));
    EXPECT_EQ(riaperture.size(), 1);
    EXPECT_EQ(contenuto(*altroTerminale), prima);
    // Written through one connection and read through the other: had the file been swapped, this
    // row would land in the old one and the count below would be 0.
    altroTerminale->execute(QStringLiteral("INSERT INTO vlm_art (CODICE) VALUES ('DOPO')")); // still its file
    EXPECT_EQ(ctx().DBazienda->scalar(QStringLiteral("SELECT count(*) FROM vlm_art WHERE CODICE = 'DOPO'")).toInt(), 1);
}

TEST_F(CompattazioneTest, RefusedWhileOtherWindowsAreOpen) {
    // One loaded form is enough for the refusal, which comes before the archive is closed, so no
    // reopening is recorded.
    Form aperta(QStringLiteral("frmQualcosa"));
    aperta.Load();
    dlg->expectMsgBox(QStringLiteral("chiudere tutte le finestre aperte"), dialogs::vbOK);
    QString nome = QStringLiteral("\\TEMP.MDB");
    EXPECT_FALSE(COMPATTAdatabase(nome));
    EXPECT_TRUE(riaperture.isEmpty());
    EXPECT_TRUE(ctx().DBazienda->isOpen()); // never closed
    aperta.Unload();
}

TEST_F(CompattazioneTest, StaleWorkFilesGoAndAnArchiveWithoutPasswordGetsOne) {
    // The empty new password removes the protection, so the one found at the end can only come
    // from the compaction.
    ctx().DBazienda->setPassword(password, QString());
    // Neither leftover is a valid archive, so success also shows that their content was not used.
    drives.writeFile(kArchivio + QStringLiteral(".compatta"), "vecchio");
    drives.writeFile(kArchivio + QStringLiteral(".originale"), "vecchio");
    QString nome = QStringLiteral("\\ALTRO.MDB"); // no success message for other work names
    EXPECT_TRUE(COMPATTAdatabase(nome));
    EXPECT_TRUE(dlg->calls().empty());
    EXPECT_TRUE(ctx().DBazienda->hasPassword());
    EXPECT_FALSE(QFileInfo::exists(files::hostPath(kArchivio) + QStringLiteral(".compatta")));
    EXPECT_FALSE(QFileInfo::exists(files::hostPath(kArchivio) + QStringLiteral(".originale")));
}

} // namespace
