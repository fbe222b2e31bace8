// Stock reports on a generated archive of 100 000 articles, each in two stores, of every stock
// sign, some with used stock:
//  - BM_InventarioElenco: F5 "Elabora" of the inventory window with every article ("Tutte"),
//    from the key until the list is shown ("totale_ms");
//  - BM_InventarioAnteprima: F8 on that list, from the key until the preview has its pages and
//    shows the first ("totale_ms").
//
//   bench_reports     (VELMO_BENCH_DIR: folder of the archive)
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "printing/printing.h"
#include "reports/frmSTAinv.h"
#include "reports/reports.h"
#include "support.h"
#include "util/commands.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace velmo;

namespace {

constexpr int kArticoli = 100000;

struct Magazzino : bench::Azienda {
    Magazzino() : Azienda(Posto::Unita) {
        db::Transaction t(*db);
        bench::inserisciDitta(*db, 0, {{"anno", 2024}});
        bench::inserisciAliquote(*db, {{"22", 22, "Iva 22"}});
        bench::inserisciDeposito(*db);
        db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1) "
                                   "INSERT INTO vlm_art (CODICE, CODICECASA, DESCRIZ, GIACENZA, CODIVA, PREZZOA, PREZZO, "
                                   "UM, TART) SELECT '978' || substr('0000000000' || n, -10), 'C' || n, "
                                   "'Articolo di magazzino ' || n, n % 7 - 2, '22', 4.5 + n % 9, 12, 'PZ', 'D' FROM a")
                        .arg(kArticoli - 1));
        db->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, GIACENZAU) "
                                   "SELECT CODICE, 'DP', GIACENZA - 1, 0 FROM vlm_art"));
        db->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, GIACENZAU) "
                                   "SELECT CODICE, 'M2', 1, CASE WHEN rowid % 10 = 0 THEN 2 ELSE 0 END FROM vlm_art"));
        t.commit();
        ctx().FORMATOquantita = QStringLiteral("0");
        ctx().FORMATOprezzo = QStringLiteral("0.00");
        ctx().DATAlavoro = QDate(2024, 12, 31);
        ctx().STAMPANTEcorrente = QStringLiteral("Ufficio");
        dialogs::setProvider(std::make_unique<bench::Risposte>());
    }
};

std::unique_ptr<Magazzino> archivio;

reports::frmSTAinv& finestra() {
    static bool pronto = false;
    if (!archivio)
        archivio = std::make_unique<Magazzino>();
    if (!pronto) {
        printing::registerPrinting();
        reports::registerReports(app::commands());
        pronto = true;
    }
    reports::frmSTAinv& f = reports::stainv();
    if (!f.isLoaded())
        bench::apriFinestra(f);
    return f;
}

void elenco(reports::frmSTAinv& f) {
    if (f.LISTAattiva)
        f.ESEGUEtastoESC();
    f.GIAcenza->setCurrentIndex(0);
    f.ESEGUEtasto(5);
}

void BM_InventarioElenco(benchmark::State& state) {
    reports::frmSTAinv& f = finestra();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        elenco(f);
        state.counters["totale_ms"] = bench::msDa(t0);
    }
    state.counters["righe"] = f.COrpo->topLevelItemCount();
    if (f.COrpo->topLevelItemCount() != kArticoli + 2)
        state.SkipWithError("inventario incompleto");
}

void BM_InventarioAnteprima(benchmark::State& state) {
    reports::frmSTAinv& f = finestra();
    elenco(f);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f.ESEGUEtasto(8);
        state.counters["totale_ms"] = bench::msDa(t0);
    }
}

} // namespace

BENCHMARK(BM_InventarioElenco)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InventarioAnteprima)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::finestreFuoriSchermo();
    QApplication app(argc, argv);
    const int esito = bench::eseguiBenchmark(argc, argv);
    forms::destroyInstances();
    archivio.reset();
    return esito;
}
