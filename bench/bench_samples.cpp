// Sample copies: an issue of 200 rows (delivered, given, booked with and without supplier order)
// confirmed to another teacher and school, on an archive of 20 000 articles: the new number,
// the header, the 200 rows written again with their stock, order and teacher counters and the
// recalculation of the header, in one transaction. The figure is the median of one confirmation,
// reported as the counter "mediana_ms".
//
//   bench_samples     (VELMO_BENCH_DIR: folder of the archive)
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "posting/vendita_aperta.h"
#include "samples/saggi_operazione.h"
#include "samples/saggi_righe.h"
#include "support.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace velmo;

namespace {

constexpr int kArticoli = 20000;
constexpr int kRighe = 200;

// The constructor builds the issue that gets copied, and origine keeps its operation number, which
// each pass of the benchmark hands to COPIAoperazione as the source.
struct Scuole : bench::NegozioAlBanco {
    qint64 origine = 0;

    Scuole() : NegozioAlBanco(kArticoli) {
        dialogs::setProvider(std::make_unique<bench::Risposte>());
        db->execute(QStringLiteral("UPDATE vlm_art SET CODICEFO = 'F1'"));
        db->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES ('SC1', 'Liceo', 'FIRENZE'), "
                                   "('SC2', 'Istituto', 'PRATO')"));
        db->execute(QStringLiteral("INSERT INTO vlm_ins (CODICE, CO_NO, SCUOLA1) VALUES ('I1', 'Verdi Anna', 'SC1'), "
                                   "('I2', 'Bianchi Luca', 'SC2')"));
        Context& c = ctx();
        c.AVVISOgiacenzanegativa = QStringLiteral("N");
        c.FORMATOprezzo = QStringLiteral("0.00");
        const samples::NuovaOperazione n =
            samples::NUOVAoperazione(*db, QStringLiteral("I1"), c.DATAlavoro, c.UTENTEcorrente);
        origine = n.operazione;
        samples::OperazioneSaggi o;
        o.operazione = origine;
        o.DATAscarico = c.DATAlavoro;
        int ultima = 0;
        posting::TotaliBanco totali;
        // Pairs of key and row type, taken in turn by i % 4, so the 200 rows hold 50 of each pair:
        // row 0 is F9 with SS, row 5 is F6 with SO.
        const char* tasti[][2] = {{"F9", "SS"}, {"F6", "SO"}, {"F4", "SP"}, {"F5", "SP"}};
        for (int i = 0; i < kRighe; ++i) {
            posting::RigaBanco r;
            // With 200 rows the largest index is 199 * 97 = 19303, below kArticoli, so no article
            // comes up twice and each row touches the counters of a different one.
            r.TXTCODART = bench::codiceArticolo((i * 97) % kArticoli);
            r.quantita = vb::Currency::fromInt(2);
            r.prezzo = vb::Currency::fromInt(10);
            r.sconto1 = vb::Currency::fromInt(5);
            r.Txtiva = QStringLiteral("4");
            r.giacenza = vb::Currency::fromInt(1000000);
            r.txtfor = QStringLiteral("F1");
            r.txtCODcli = QStringLiteral("I1");
            r.CMBdeposito = QStringLiteral("Deposito principale --(DP)");
            const auto& k = tasti[i % 4];
            // Only the F5 rows pass a quantity of 2 in this argument, equal to the row's own
            // quantity; the other three keys pass zero. ultima and totali are declared outside the
            // loop, so they carry over from row to row.
            samples::SCRIVEriga(*db, o, r, QLatin1String(k[0]), QLatin1String(k[1]),
                                QLatin1String(k[0]) == QLatin1String("F5") ? vb::Currency::fromInt(2) : vb::Currency(),
                                ultima, totali);
        }
        // Run last, so that SQLite's planner statistics take in the rows just written.
        db->execute(QStringLiteral("ANALYZE"));
    }
};

void BM_ConfermaAltroInsegnante(benchmark::State& state) {
    // Built on entry, ahead of the timed loop, so the setup stays out of the figures.
    static Scuole s;
    std::vector<double> tempi;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const samples::NuovaOperazione n = samples::COPIAoperazione(*s.db, s.origine, QStringLiteral("I2"),
                                                                    QStringLiteral("SC2"), ctx().DATAlavoro,
                                                                    ctx().UTENTEcorrente);
        tempi.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count());
        if (!n.creata)
            state.SkipWithError("copia non eseguita");
    }
    // The median and the 90% figure are read by position, which needs sorted times. With 15 passes
    // they are elements 7 and 13, counted from zero; the empty check keeps both reads in range.
    std::sort(tempi.begin(), tempi.end());
    if (!tempi.empty()) {
        state.counters["mediana_ms"] = tempi[tempi.size() / 2];
        state.counters["p90_ms"] = tempi[tempi.size() * 9 / 10];
        state.counters["righe"] = kRighe;
    }
}
BENCHMARK(BM_ConfermaAltroInsegnante)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::eseguiBenchmark(argc, argv);
}
