// The archives' collation as a loadable extension: a plain sqlite3 connection, as the sqlite3
// shell opens an archive, reads and queries its text columns once the extension is loaded.
#include "platform/db.h"
#include "schema/registry.h"
#include "support/db_fixture.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace velmo;

namespace {

struct Connessione {
    sqlite3* db = nullptr;
    ~Connessione() { sqlite3_close(db); }
    QStringList righe(const char* sql, QString* errore = nullptr) {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
            if (errore)
                *errore = QString::fromUtf8(sqlite3_errmsg(db));
            return out;
        }
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    }
};

TEST(EstensioneCollazione, UnaConnessioneSqliteQualunqueLeggeLArchivio) {
    velmo::testing::DbFixture fx;
    {
        db::DatabasePtr d = fx.create({schema::Table{QStringLiteral("clienti"), schema::DbKind::Archive,
                                                     {schema::text(QStringLiteral("RAGSOC"), 40)}}},
                                      QStringLiteral("archivio.mdb"));
        for (const char* r : {"Èrba Libri", "erba libri", "Zeta", "éRBA", "Ape", "ERBA"})
            d->execute(QStringLiteral("INSERT INTO clienti (RAGSOC) VALUES (?)"), {QString::fromUtf8(r)});
        d->close();
    }
    Connessione c;
    ASSERT_EQ(sqlite3_open_v2(fx.path(QStringLiteral("archivio.mdb")).toUtf8().constData(), &c.db, SQLITE_OPEN_READONLY,
                              nullptr),
              SQLITE_OK);
    // Without the extension the shell cannot compare the archive's texts.
    QString errore;
    c.righe("SELECT RAGSOC FROM clienti WHERE RAGSOC = 'erba'", &errore);
    EXPECT_TRUE(errore.contains(QStringLiteral("JETNOCASE"))) << errore.toStdString();

    ASSERT_EQ(sqlite3_enable_load_extension(c.db, 1), SQLITE_OK);
    char* messaggio = nullptr;
    const int rc = sqlite3_load_extension(c.db, VELMO_JETNOCASE_PATH, nullptr, &messaggio);
    ASSERT_EQ(rc, SQLITE_OK) << (messaggio ? messaggio : "");
    sqlite3_free(messaggio);

    // Equal without case, the accented letter apart; ordered as the program orders them.
    EXPECT_EQ(c.righe("SELECT RAGSOC FROM clienti WHERE RAGSOC = 'Erba' ORDER BY rowid"), QStringList({"ERBA"}));
    EXPECT_EQ(c.righe("SELECT RAGSOC FROM clienti WHERE RAGSOC = 'ÉRBA'"), QStringList({"éRBA"}));
    EXPECT_EQ(c.righe("SELECT COUNT(*) FROM clienti WHERE RAGSOC = 'ERBA LIBRI'"), QStringList({"1"}));
    EXPECT_EQ(c.righe("SELECT RAGSOC FROM clienti ORDER BY RAGSOC"),
              QStringList({"Ape", "ERBA", "éRBA", "erba libri", "Èrba Libri", "Zeta"}));
}

} // namespace
