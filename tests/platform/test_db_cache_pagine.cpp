// The page cache the connections run on: the rebalancing that parks a page for a swap keeps every
// row where it was written, through commits, rollbacks, savepoints and a cache too small for the
// table, and on a second connection reading what the first wrote.
#include "platform/db.h"
#include "platform/db_internal.h"
#include "support/db_fixture.h"

#include <QRandomGenerator>

#include <map>

#include <gtest/gtest.h>

using namespace velmo;

namespace {

TEST(CachePagine, LeRigheRestanoDoveScritteQualunqueCacheEdOgniFineDellaTransazione) {
    const struct {
        const char* cosa;
        int pagine; // the connection's cache, in pages
    } casi[] = {{"cache grande", 65536}, {"cache più piccola della tabella", 40}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.cosa);
        velmo::testing::DbFixture fx;
        db::DatabasePtr d = fx.create({}, QStringLiteral("archivio.mdb"));
        d->execute(QStringLiteral("PRAGMA cache_size = %1").arg(caso.pagine));
        d->execute(QStringLiteral("CREATE TABLE righe (K INTEGER PRIMARY KEY, CODICE TEXT, QUA INTEGER)"));
        d->execute(QStringLiteral("CREATE INDEX righe_codice ON righe (CODICE, QUA)"));
        const quint64 prima = db::detail::pagineParcheggiate();
        std::map<qint64, qint64> attese; // key -> quantity, as the committed writes leave them
        QRandomGenerator caso_(20270102);
        const QString testo(200, QLatin1Char('x'));
        for (int giro = 0; giro < 60; ++giro) {
            std::map<qint64, qint64> giroAttese = attese;
            d->beginTrans();
            for (int i = 0; i < 400; ++i) {
                const qint64 k = caso_.bounded(200000);
                const qint64 q = caso_.bounded(1000);
                if (caso_.bounded(5) == 0) {
                    d->execute(QStringLiteral("DELETE FROM righe WHERE K = ?"), {k});
                    giroAttese.erase(k);
                } else {
                    d->execute(QStringLiteral("INSERT OR REPLACE INTO righe VALUES (?, ?, ?)"),
                               {k, QStringLiteral("%1-%2").arg(caso_.bounded(97)).arg(testo), q});
                    giroAttese[k] = q;
                }
            }
            // Now and then a part given back, now and then the whole transaction.
            if (giro % 7 == 3) {
                d->execute(QStringLiteral("SAVEPOINT parte"));
                for (int i = 0; i < 200; ++i)
                    d->execute(QStringLiteral("INSERT OR REPLACE INTO righe VALUES (?, ?, 1)"),
                               {qint64(caso_.bounded(200000)), testo});
                d->execute(QStringLiteral("ROLLBACK TO parte"));
                d->execute(QStringLiteral("RELEASE parte"));
            }
            if (giro % 11 == 5) {
                d->rollback();
            } else {
                d->commitTrans();
                attese = giroAttese;
            }
        }
        EXPECT_GT(db::detail::pagineParcheggiate(), prima) << "nessuna pagina parcheggiata: la prova non prova";
        EXPECT_EQ(d->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        const auto confronta = [&](db::Database& c) {
            EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM righe")).toLongLong(), qint64(attese.size()));
            qint64 somma = 0, pesata = 0;
            for (const auto& [k, q] : attese) {
                somma += q;
                pesata += (k % 1000) * q;
            }
            EXPECT_EQ(c.scalar(QStringLiteral("SELECT TOTAL(QUA) FROM righe")).toLongLong(), somma);
            EXPECT_EQ(c.scalar(QStringLiteral("SELECT TOTAL((K % 1000) * QUA) FROM righe")).toLongLong(), pesata);
            EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM righe INDEXED BY righe_codice WHERE CODICE > ''"))
                          .toLongLong(),
                      qint64(attese.size()));
        };
        confronta(*d);
        db::DatabasePtr altra = db::Database::open(fx.path(QStringLiteral("archivio.mdb")));
        confronta(*altra);
    }
}

} // namespace
