// Previewing a delivery note of 200 rows: the print entry called as the sales-document window
// calls it, until the preview window shows its first page, on a generated archive of 20 000
// articles. The whole note is laid out before the first page shows, so the time is that of
// every page.
//
//   BM_AnteprimaDdt   one preview ("mediana_ms"); the window is closed between runs
//
//   QT_QPA_PLATFORM=offscreen bench_stampe     (VELMO_BENCH_DIR: folder of the archive)
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/printer_run.h"
#include "printing/frmAnteprima.h"
#include "printing/printing.h"
#include "support.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace velmo;

namespace {

constexpr int kArticoli = 20000;
constexpr qint64 kNota = 700000;

struct Stampe : bench::Azienda {
    bench::Risposte* risposte = nullptr;

    Stampe() : Azienda(Posto::Unita) {
        bench::impostaContestoFinestreVendita();
        Context& c = ctx();
        c.STAMPAprezzoinddt = true;
        c.STAMPAtotalequantita = true;
        c.STAMPAcornici = true;
        c.FORMATOprezzo = QStringLiteral("0.00");
        c.TIPOcodicestampa = QStringLiteral("A");
        {
            db::Transaction t(*db);
            bench::inserisciDitta(*db, 0);
            db->execute(QStringLiteral("INSERT INTO vlm_dittpara DEFAULT VALUES"));
            bench::inserisciAliquote(*db, {{"22", 22, "Iva 22"}});
            bench::inserisciDeposito(*db);
            db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, VIA, CAP, CITTA) VALUES "
                                       "('ROSSI', 'Rossi Mario', 'Via Roma 1', '00100', 'Roma')"));
            bench::inserisciArticoli(*db, {.quanti = kArticoli});
            const bench::Documenti nota{.testata = "vlm_01tb", .corpo = "vlm_01cb", .tipo = "VF", .menuprov = "VF",
                                        .tqua = "VE", .clifor = "ROSSI", .tclifor = "C", .fattura = true,
                                        .articoli = kArticoli};
            bench::inserisciDocumento(*db, nota, kNota, 200);
            db->execute(QStringLiteral("UPDATE vlm_01tb SET BOLLA = '15', DATABOLLA = '2024-03-15'"));
            t.commit();
        }
        creaSistema();
        auto r = std::make_unique<bench::Risposte>();
        risposte = r.get();
        dialogs::setProvider(std::move(r));
        printing::registerPrinting();
    }

    // The preview as the sales window asks for it; false when it showed fewer than five pages.
    bool anteprima() {
        db::Recordset t = db->openRecordset(QStringLiteral("SELECT * FROM vlm_01tb WHERE OPERAZIONE = ?"), {kNota});
        db::Recordset c =
            db->openRecordset(QStringLiteral("SELECT * FROM vlm_01cb WHERE OPERAZIONE = ? ORDER BY NUMRIG"), {kNota});
        db::Recordset d = db->openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt"));
        print::STAmpe(QStringLiteral("V"), QStringLiteral("DDT"), QStringLiteral("SN"), 1, QStringLiteral("VENFAT"),
                         &t, &c, &d, ctx().STAMPANTEcorrente, QStringLiteral("V"), QStringLiteral("0"),
                         QStringLiteral("0"), false, true, QString(), &d);
        return printing::anteprima().run.NUMEROpagine >= 5;
    }
};

std::unique_ptr<Stampe> stampe;

void BM_AnteprimaDdt(benchmark::State& state) {
    if (!stampe)
        stampe = std::make_unique<Stampe>();
    std::vector<double> tempi;
    const int messaggiPrima = stampe->risposte->messaggi;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = stampe->anteprima();
        tempi.push_back(bench::msDa(t0));
        if (!ok) {
            state.SkipWithError("la nota non arriva all'anteprima con le sue pagine");
            break;
        }
        state.PauseTiming();
        printing::anteprima().Unload();
        state.ResumeTiming();
    }
    state.counters["messaggi"] = stampe->risposte->messaggi - messaggiPrima;
    bench::riporta(state, tempi);
}
BENCHMARK(BM_AnteprimaDdt)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench::finestreFuoriSchermo();
    QApplication app(argc, argv);
    const int esito = bench::eseguiBenchmark(argc, argv);
    stampe.reset();
    return esito;
}
