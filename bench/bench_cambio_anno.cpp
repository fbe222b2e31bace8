// The first share of the year change on a large archive (100 000 articles, 1 000 000 movement
// rows): the new year's archive made from the closing one, then the stock carry-over from the
// closing year into the new one, ending with the rebuild of every article's counters.
// Reported: "generazione_ms", "riporto_ms" and their sum "totale_ms" (the limit is 2 minutes).
//
//   bench_cambio_anno      (VELMO_BENCH_DIR: folder of the archives)
#include "platform/context.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support.h"
#include "util/installation_settings.h"
#include "yearend/cambio_anno_archivi.h"
#include "yearend/riporto_giacenze.h"

#include <QDir>

using namespace velmo;

namespace {

constexpr int kArticoli = 100000;
constexpr int kRighe = 1000000;

// The closing year 2024 of company 001: articles with their main-store rows, one in fifty kept
// by size with three variants, and sales and loads of four rows each.
void riempi(db::Database& db) {
    db::Transaction t(db);
    bench::inserisciDitta(db, kRighe / 4, {{"anno", 2024}, {"MAGACE", QStringLiteral("DP")}});
    bench::inserisciArticoliAnno(db, kArticoli);
    // Loads of 8 and sales of 3 alternate, so most articles close the year with stock.
    db.execute(QStringLiteral(
                   "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1), "
                   "r(k) AS (VALUES (1), (2), (3), (4)) "
                   "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, NUMPER, "
                   "DATAOP, TEST_ACQU) "
                   "SELECT n, CASE WHEN n % 2 = 0 THEN 'AM' ELSE 'VF' END, k, "
                   "'A' || substr('000000' || ((n * 7 + k * 13) % %2), -6), CASE WHEN n % 2 = 0 THEN 'AM' ELSE 'VE' END, "
                   "CASE WHEN n % 2 = 0 THEN 8 ELSE 3 END, 5, '4', 'DP', "
                   "CASE WHEN ((n * 7 + k * 13) % %2) % 50 = 0 THEN 'M' ELSE '' END, '2024-05-15', 'N' FROM op, r")
                   .arg(kRighe / 4)
                   .arg(kArticoli));
    db.execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, DATA) SELECT DISTINCT OPERAZIONE, TIPO, "
                              "'VB', '2024-05-15' FROM vlm_01c"));
    t.commit();
    db.execute(QStringLiteral("ANALYZE"));
}

void CambioAnno(benchmark::State& state) {
    bench::UnitaTemporanee unita;
    const util::InstallationSettings impostazioni;
    bench::impostaAnnoChiuso();
    Context& c = ctx();
    files::prepareDrives();
    const QString vecchio = yearend::archivioAnno(QStringLiteral("001"), 2024);
    files::makeFolder(files::parentWin(vecchio));
    db::DatabasePtr db = schema::createDatabase(files::hostPath(vecchio), schema::DbKind::Archive, impostazioni.passwordArchivi);
    riempi(*db);
    c.DBazienda = db;
    {
        // The closing year's counters from its movements (not measured).
        db::Transaction t(*db);
        if (!yearend::ricalcolaArchivio(*db, yearend::Avanzamento()).riuscito) {
            state.SkipWithError("progressivi dell'anno chiuso non ricalcolati");
            return;
        }
        t.commit();
    }
    bench::Risposte risposte;
    for (auto _ : state) {
        QDir(files::hostPath(yearend::cartellaAnno(QStringLiteral("001"), 2025))).removeRecursively();
        c.DBazienda = db;
        c.ANNOcorrente = QStringLiteral("2024");
        auto t0 = std::chrono::steady_clock::now();
        if (yearend::generaArchivi(yearend::Avanzamento()) != yearend::EsitoGenerazione::Fatto) {
            state.SkipWithError("generazione non riuscita");
            break;
        }
        const double generazione = bench::msDa(t0);
        // Signed into the new year, the closing one beside it.
        db::DatabasePtr nuovo = db::Database::open(yearend::archivioAnno(QStringLiteral("001"), 2025),
                                                   yearend::opzioniArchivio());
        c.DBazienda = nuovo;
        c.ANNOcorrente = QStringLiteral("2025");
        qint64 passi = 0;
        t0 = std::chrono::steady_clock::now();
        const yearend::EsitoRiporto e = yearend::RIPRENDEgiacenze(
            *nuovo, *db, yearend::Avanzamento([&](const QString&, const QString&, qint64, qint64) { return ++passi > 0; }));
        const double riporto = bench::msDa(t0);
        if (!e.riuscito()) {
            state.SkipWithError("riporto non riuscito");
            break;
        }
        state.counters["generazione_ms"] = generazione;
        state.counters["riporto_ms"] = riporto;
        state.counters["totale_ms"] = generazione + riporto;
        state.counters["articoli_riportati"] = double(e.riportati);
        state.counters["avanzamenti"] = double(passi);
        nuovo->close();
    }
    c.DBazienda.reset();
    db->close();
}
BENCHMARK(CambioAnno)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return bench::eseguiBenchmark(argc, argv); }
