// The balances carry-over on a large closing year: 20 000 customers, 2 000 suppliers and the
// sub-accounts of 600 000 accounting rows, into a new year that already has half the customers
// (the other half copied). One run: last year's balances rebuilt, the opening rows written and
// every balance of the new year rebuilt. Reported: "riporto_ms" (the limit is 2 minutes), the
// opening rows, the records copied and the progress steps the window would see.
//
//   bench_riporto_saldi      (VELMO_BENCH_DIR: folder of the archives)
#include "accounting/ricalcolo.h"
#include "platform/context.h"
#include "registries/servizi.h"
#include "support.h"
#include "yearend/riporto_saldi.h"

#include <QApplication>

using namespace velmo;

namespace {

constexpr int kClienti = 20000;
constexpr int kFornitori = 2000;
constexpr int kRighe = 600000;

// Sales of four rows each over the customers, and purchases of two rows (supplier against the
// purchases account) over the suppliers, a tenth of the rows.
void riempiPrecedente(db::Database& db) {
    db::Transaction t(db);
    bench::inserisciDitta(db, kRighe, {{"anno", 2024}});
    bench::inserisciConti(db, {"0101", "0301", "0401", "0501", "0502"});
    bench::inserisciClienti(db, kClienti);
    db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO vlm_fo (CODICE, RAGSOC) SELECT 'FO' || substr('000' || i, -4), "
                              "'Fornitore ' || i FROM n")
                   .arg(kFornitori - 1));
    // Amounts drawn from the operation number, so that the rows of one entry agree (a random()
    // in the CTE is drawn again for each of its rows).
    const int acquisti = kRighe / 20;
    db.execute(QStringLiteral(
                   "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1), "
                   "v(n, cliente, merce) AS (SELECT n, 'CL' || substr('0000' || ((n * 7919) % %2), -5), "
                   "((n * 104729) % 50000 + 100) / 100.0 FROM op), r(k) AS (VALUES (1), (2), (3), (4)) "
                   "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                   "IMPORTODOC, DATAINS, UTENTE, DESCRIZIONE) "
                   "SELECT n, k, 0, 'VF', CASE k WHEN 1 THEN 'C' ELSE 'O' END, "
                   "CASE k WHEN 1 THEN cliente WHEN 2 THEN '0501' WHEN 3 THEN '0301' ELSE '0502' END, "
                   "CASE k WHEN 1 THEN 'D' ELSE 'A' END, "
                   "CASE k WHEN 1 THEN ROUND(merce + ROUND(merce * 0.22, 4) + 5, 4) WHEN 2 THEN merce "
                   "WHEN 3 THEN ROUND(merce * 0.22, 4) ELSE 5 END, '2024-01-15', 'BENCH', 'Vendita' FROM v, r")
                   .arg((kRighe - 2 * acquisti) / 4)
                   .arg(kClienti));
    db.execute(QStringLiteral("WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1), "
                              "a(n, f, v) AS (SELECT n + 1000000, 'FO' || substr('000' || ((n * 31) % %2), -4), "
                              "((n * 7907) % 90000 + 100) / 100.0 FROM op), r(k) AS (VALUES (1), (2)) "
                              "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                              "DATAINS, DESCRIZIONE) SELECT n, k, 'FA', CASE k WHEN 1 THEN 'F' ELSE 'O' END, "
                              "CASE k WHEN 1 THEN f ELSE '0401' END, CASE k WHEN 1 THEN 'A' ELSE 'D' END, v, "
                              "'2024-04-10', 'Acquisto' FROM a, r")
                   .arg(acquisti)
                   .arg(kFornitori));
    // No stored balance is set: the run rebuilds last year's from the rows.
    t.commit();
    db.execute(QStringLiteral("ANALYZE"));
}

void riempiNuovo(db::Database& db) {
    db::Transaction t(db);
    bench::inserisciDitta(db, 0, {{"anno", 2025}});
    bench::inserisciConti(db, {"0101", "0301", "0401", "0501", "0502"});
    bench::inserisciClienti(db, kClienti / 2);
    t.commit();
}

void RiportoSaldi(benchmark::State& state) {
    bench::impostaUtenteAnno();
    ctx().ANNOcorrente = QStringLiteral("2025");
    ctx().DATAlavoro = QDate(2025, 1, 7);
    registries::servizi().RICALCOLAcogeArchivio = [](db::Database& db, const QString& conto, const QString& tipo,
                                                     const QString& archivio, bool silenzioso) {
        accounting::RICALCOLAcoge(db, conto, tipo, archivio, silenzioso);
    };
    auto cartellaPrec = bench::cartellaArchivio(), cartellaNuovo = bench::cartellaArchivio();
    db::DatabasePtr prec = bench::creaArchivio(*cartellaPrec);
    db::DatabasePtr nuovo = bench::creaArchivio(*cartellaNuovo);
    riempiPrecedente(*prec);
    riempiNuovo(*nuovo);
    bench::Risposte risposte;
    for (auto _ : state) {
        qint64 passi = 0;
        const auto t0 = std::chrono::steady_clock::now();
        const yearend::EsitoSaldi e = yearend::RIPRENDEsaldi(
            *nuovo, *prec, ctx().DATAlavoro, ctx().UTENTEcorrente,
            yearend::Avanzamento([&](const QString&, const QString&, qint64, qint64) { return ++passi > 0; }));
        state.counters["riporto_ms"] = bench::msDa(t0);
        state.counters["righe_apertura"] = double(e.righe);
        state.counters["anagrafiche_copiate"] = double(e.aggiunti);
        state.counters["avanzamenti"] = double(passi);
        // The books of the new year balance: the opening rows add up to zero.
        const QVariant differenza = nuovo->scalar(QStringLiteral(
            "SELECT ROUND(TOTAL(CASE SEZIONE WHEN 'D' THEN IMPORTODOC ELSE -IMPORTODOC END), 4) FROM vlm_01m"));
        if (differenza.toDouble() != 0.0)
            state.SkipWithError("le aperture non quadrano");
    }
    nuovo->close();
    prec->close();
}
BENCHMARK(RiportoSaldi)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return bench::eseguiBenchmark(argc, argv);
}
