// The database layer on a 100 000-article table: a keyed lookup, and posting a row with its
// stock and counter updates in one transaction (durable: synchronous=FULL, WAL).
#include "platform/db.h"
#include "schema/create.h"
#include "schema/registry.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace velmo;

namespace {

// Sizes the generated article table and, less one, bounds the random picks, so each code looked up
// exists.
constexpr int kArticles = 100000;

// Pads the number to ten digits after 978, giving 13 characters: 42 becomes 9780000000042. The
// last digit is part of the number, not a computed check digit.
QString code(int i) { return QStringLiteral("978%1").arg(i, 10, 10, QChar(u'0')); }

std::vector<schema::Table> tables()
{
    schema::Table art;
    art.name = QStringLiteral("vlm_art");
    art.fields = {schema::text(QStringLiteral("COD"), 20), schema::text(QStringLiteral("DES"), 60),
                  schema::zero(schema::long_(QStringLiteral("QTA"))), schema::currency(QStringLiteral("PREZZO")),
                  schema::text(QStringLiteral("BARCODE"), 13)};
    art.primaryKey = {QStringLiteral("COD")};
    // BM_BarcodeRecordset searches by this index; without it each search would scan the whole
    // table.
    art.indexes = {schema::Index{QStringLiteral("barcode"), {QStringLiteral("BARCODE")}, false}};
    schema::Table ditt;
    ditt.name = QStringLiteral("vlm_ditt");
    ditt.fields = {schema::long_(QStringLiteral("ID")), schema::zero(schema::long_(QStringLiteral("NUMOPE")))};
    ditt.primaryKey = {QStringLiteral("ID")};
    schema::Table rows;
    rows.name = QStringLiteral("vlm_01c");
    rows.fields = {schema::counter(QStringLiteral("ID")), schema::long_(QStringLiteral("OPERAZIONE")),
                   schema::text(QStringLiteral("COD"), 20), schema::long_(QStringLiteral("QUA")),
                   schema::currency(QStringLiteral("PREZZO"))};
    rows.primaryKey = {QStringLiteral("ID")};
    // No query here reads by OPERAZIONE, but each posted row must also update this index, so its
    // upkeep is part of the posting time.
    rows.indexes = {schema::Index{QStringLiteral("ope"), {QStringLiteral("OPERAZIONE")}, false}};
    return {art, ditt, rows};
}

struct Archive {
    // Declared before db so that it is destroyed after it: the database pointer is released before
    // the folder is deleted.
    QTemporaryDir dir;
    db::DatabasePtr db;

    Archive()
    {
        db = db::Database::create(QDir(dir.path()).filePath(QStringLiteral("bench.mdb")));
        // One transaction spans the tables and all the inserts; committing each article separately
        // would make the setup far slower.
        db::Transaction t(*db);
        for (const schema::Table& table : tables())
            schema::createTable(*db, table);
        for (int i = 0; i < kArticles; ++i)
            db->execute(QStringLiteral("INSERT INTO vlm_art (COD, DES, QTA, PREZZO, BARCODE) VALUES (?, ?, ?, ?, ?)"),
                        {code(i), QStringLiteral("Titolo numero %1").arg(i), i % 50,
                         QVariant::fromValue(vb::Currency::fromRaw(10000 + i)), code(i).right(13)});
        // BM_PostRowWithCounter needs this row: its UPDATE and SELECT both look for ID 1.
        db->execute(QStringLiteral("INSERT INTO vlm_ditt (ID, NUMOPE) VALUES (1, 0)"));
        t.commit();
    }
};

Archive& archive()
{
    // Built on the first call and then shared, so rows posted by one run are still there for the
    // next. Callers fetch it before their timed loop, which keeps the setup out of the
    // measurement.
    static Archive a;
    return a;
}

void BM_KeyedLookup(benchmark::State& state)
{
    Archive& a = archive();
    // The fixed seed repeats the same sequence of articles on each run.
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> pick(0, kArticles - 1);
    for (auto _ : state) {
        const QVariant v = a.db->scalar(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE COD = ?"), {code(pick(rng))});
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_KeyedLookup);

void BM_BarcodeRecordset(benchmark::State& state)
{
    Archive& a = archive();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, kArticles - 1);
    for (auto _ : state) {
        // The time covers opening the recordset on all columns and reading one of them by name.
        db::Recordset rs = a.db->openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE BARCODE = ?"), {code(pick(rng)).right(13)});
        benchmark::DoNotOptimize(rs[QStringLiteral("DES")].str());
    }
}
BENCHMARK(BM_BarcodeRecordset);

// A counter-sale row: take the next operation number from the company record, write the row,
// take the quantity off the article's stock; all or nothing.
void BM_PostRowWithCounter(benchmark::State& state)
{
    Archive& a = archive();
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> pick(0, kArticles - 1);
    for (auto _ : state) {
        const QString cod = code(pick(rng));
        db::Transaction t(*a.db);
        // Incremented first and read back inside the same transaction: from the initial 0, the
        // first sale gets 1.
        a.db->execute(QStringLiteral("UPDATE vlm_ditt SET NUMOPE = NUMOPE + 1 WHERE ID = 1"));
        const int ope = a.db->scalar(QStringLiteral("SELECT NUMOPE FROM vlm_ditt WHERE ID = 1")).toInt();
        a.db->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, COD, QUA, PREZZO) VALUES (?, ?, ?, ?)"),
                      {ope, cod, 1, QVariant::fromValue(vb::Currency::fromRaw(125000))});
        a.db->execute(QStringLiteral("UPDATE vlm_art SET QTA = QTA - ? WHERE COD = ?"), {1, cod});
        // Inside the loop, so each iteration pays for its own durable commit.
        t.commit();
    }
}
BENCHMARK(BM_PostRowWithCounter);

} // namespace

BENCHMARK_MAIN();
