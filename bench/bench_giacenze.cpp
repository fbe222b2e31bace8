// Stock variations on an archive of 100 000 articles (with their store rows and 500 000 movement
// rows):
//  - posting one stock variation: the article, its movement row and the rebuild of its counters
//    from its movements, in one durable transaction;
//  - the stock variation window's filtered list of every article: from the filter's hand-over to
//    the first rows shown in the list, the first of them loaded into the fields.
// The figure that matters is the median, reported as the counter "mediana_ms".
//
//   bench_giacenze [--benchmark_min_time=2]     (VELMO_BENCH_DIR: folder of the archive)
#include "articles/selezione_articoli.h"
#include "articles/variazione_giacenza.h"
#include "lookup/lista_modello.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "stock/frmINSgiacenze.h"
#include "stock/stock.h"
#include "support.h"
#include "util/commands.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace velmo;
using vb::Currency;

namespace {

constexpr int kArticoli = 100000;
constexpr int kMovimentiPerArticolo = 5;

// Article, store row and movements agree from the start: five pieces in stock, five loads of one
// piece. A counter rebuilt from the movements therefore begins at 5, which the check in
// BM_VariazioneGiacenza counts on.
struct Giacenze : bench::Azienda {
    Giacenze() : Azienda(Posto::Unita) {
        db::Transaction t(*db);
        bench::inserisciDitta(*db, 0, {{"anno", 2024}});
        bench::inserisciAliquote(*db, {{"22", 22, "Iva 22"}});
        bench::inserisciDeposito(*db);
        // The recursion stops at n = 99 999, which gives 100 000 rows counting zero. The code
        // keeps the last seven digits of the padded number: 42 becomes 000000042, then A0000042.
        db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1) "
                                   "INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, CODIVA, PREZZO, PREZZOA, TART) "
                                   "SELECT 'A' || substr('0000000' || n, -7), 'Articolo ' || n, %2, '22', 10, 6, '' FROM a")
                        .arg(kArticoli - 1)
                        .arg(kMovimentiPerArticolo));
        db->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, ACQUISTO) "
                                   "SELECT CODICE, 'DP', GIACENZA, GIACENZA FROM vlm_art"));
        // Loads of one piece each.
        db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1), "
                                   "k(r) AS (SELECT 1 UNION ALL SELECT r + 1 FROM k WHERE r < %2) "
                                   "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, DATAOP, OPE_AP) "
                                   "SELECT 100000 + n, 'AM', r, 'A' || substr('0000000' || n, -7), 'AM', 1, 'DP', "
                                   "'2024-02-01', 0 FROM a, k")
                        .arg(kArticoli - 1)
                        .arg(kMovimentiPerArticolo));
        t.commit();
        // Runs after the filling, so that SQLite's planner has statistics for the full tables.
        db->execute(QStringLiteral("ANALYZE"));
        creaSistema();
        ctx().DEPOSITOprincipale = QStringLiteral("DP");
        stock::registerStock(util::commands());
        dialogs::setProvider(std::make_unique<bench::Risposte>());
    }
};

std::unique_ptr<Giacenze> archivio;

// Whichever benchmark runs first builds the archive. Both call this before their loop, so the
// building is not timed.
Giacenze& giacenze() {
    if (!archivio)
        archivio = std::make_unique<Giacenze>();
    return *archivio;
}

void BM_VariazioneGiacenza(benchmark::State& state) {
    Giacenze& a = giacenze();
    // A fixed seed draws the same articles at each start, which keeps the figures comparable.
    std::mt19937 caso(7);
    // Both ends are included, hence the minus one.
    std::uniform_int_distribution<int> scelta(0, kArticoli - 1);
    std::vector<double> tempi;
    for (auto _ : state) {
        const QString codice = bench::codiceArticolo(scelta(caso));
        const auto t0 = std::chrono::steady_clock::now();
        const bool fatto = articles::MODIFICAgiacenza(Currency::fromInt(2), codice, articles::kPrezzoInvariato,
                                                      articles::kPrezzoInvariato, QString(), QString(),
                                                      articles::kTestoInvariato, articles::kTestoInvariato,
                                                      articles::kTestoInvariato, 0, 0, QString());
        // The time is taken before the query below, so the median leaves the check out.
        tempi.push_back(bench::msDa(t0));
        // The stock must be at least 5 + 2 = 7. It is not compared for equality because the same
        // article can be drawn again: a second draw brings it to 9.
        if (!fatto || Currency::fromVariant(a.db->scalar(QStringLiteral("SELECT GIACENZA FROM vlm_01s WHERE CODICE = ?"),
                                                         {codice})) < Currency::fromInt(kMovimentiPerArticolo + 2)) {
            state.SkipWithError("la variazione non è stata registrata");
            break;
        }
    }
    bench::riporta(state, tempi);
}

void BM_ListaFiltrata(benchmark::State& state) {
    Giacenze& a = giacenze();
    // The window from the stock namespace; the unqualified giacenze() above is the archive.
    stock::frmINSgiacenze& f = stock::giacenze();
    bench::apriFinestra(f);
    // Every article, by description, as the filter hands it over.
    articles::FiltroGiacenze filtro;
    // Every generated description begins with this word, so the filter lets all articles through.
    // In description order "Articolo 0" comes first, which is why A0000000 is expected below.
    filtro.descrizioneDa = QStringLiteral("Articolo");
    filtro.ordinamento = articles::kPerDescrizione;
    std::vector<double> tempi;
    int righe = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::optional<articles::SelezioneArticoli> s = articles::selezioneGiacenze(*a.db, filtro);
        if (!a.db->scalar(QStringLiteral("SELECT EXISTS (") + s->sql + QStringLiteral(")"), s->parametri).toBool())
            break;
        // The query and the filter flag are handed over before the columns and rows are built.
        f.Arsfiltro = lookup::sorgenteQuery(a.db, s->sql, s->parametri);
        f.FILtrato = true;
        f.impostaAltezza(8130);
        f.IMPOSTAcolonnelista();
        f.CARICAlista();
        // Handles the events the loading has queued, so that their cost is part of the measured
        // time.
        QCoreApplication::processEvents();
        tempi.push_back(bench::msDa(t0));
        righe = f.righeLista();
        if (righe == 0 || f.txtcodart->text() != QStringLiteral("A0000000")) {
            state.SkipWithError("la lista non mostra il primo articolo");
            break;
        }
        // The filter is removed outside the library's timing, so that each pass starts with an
        // unfiltered window.
        state.PauseTiming();
        f.RIMUOVEfiltro();
        state.ResumeTiming();
    }
    state.counters["righe_mostrate"] = righe;
    bench::riporta(state, tempi);
    f.Unload();
}

} // namespace

// The variations are not undone: each pass leaves its change in the archive that the list
// benchmark also reads.
BENCHMARK(BM_VariazioneGiacenza)->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaFiltrata)->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::finestreFuoriSchermo();
    QApplication app(argc, argv);
    const int esito = bench::eseguiBenchmark(argc, argv);
    // The windows go first, while the application and the archive still exist: the stock window
    // has been given a source that uses the database.
    forms::destroyInstances();
    archivio.reset();
    return esito;
}
