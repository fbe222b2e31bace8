// The whole year change of a large archive (100 000 articles, 1 000 000 movement rows, 20 000
// customers with 200 000 accounting rows, open bookings of the generic customer, vouchers never
// invoiced, suppliers' consignment): the generation, then every carry-over in the menu's order,
// each followed by the carry-over check of its step (which also runs the archive check of both
// years). Reported per step in ms ("generazione_ms", "giacenze_ms", ..., "controllo_ms" the
// checks together) and "differenze", the differences the checks found (0 expected).
//
//   bench_cambio_anno_intero      (VELMO_BENCH_DIR: folder of the archives)
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support.h"
#include "util/installation_settings.h"
#include "yearend/cambio_anno_archivi.h"
#include "yearend/riporto_documenti.h"
#include "yearend/riporto_giacenze.h"
#include "yearend/riporto_saldi.h"
#include "yearend/riporto_sospesi.h"
#include "yearend/verifica_riporto.h"

#include <QDir>

#include <iostream>

using namespace velmo;

namespace {

// Builds a closing archive for 2024, generates the 2025 one from it and runs five carry-overs
// between the two, each timed apart from the checks around it. Both archives stay open during the
// carry-overs, db as the source and nuovo as the destination. The global context says which year
// is signed in, so its archive and year are switched between the generation and the first
// carry-over. The benchmark passes on figures through the state's counters, and a failed rebuild
// or generation ends it through SkipWithError.
void CambioAnnoIntero(benchmark::State& state) {
    bench::UnitaTemporanee unita;
    const util::InstallationSettings impostazioni;
    bench::impostaAnnoChiuso();
    Context& c = ctx();
    c.IVAstandard = QStringLiteral("4");
    c.IVAesente = QStringLiteral("4");
    c.IVAtrasporto = QStringLiteral("4");
    bench::impostaContiRicavi();
    bench::impostaContiAcquisti();
    c.CONTOriba = QStringLiteral("0102");
    c.CONTOpos = QStringLiteral("0103");
    c.CONTOriporto = QStringLiteral("0201");
    c.CONTOabbuoni = QStringLiteral("0403");
    c.CONTOvendite = QStringLiteral("0501");
    files::prepareDrives();
    const QString vecchio = yearend::archivioAnno(QStringLiteral("001"), 2024);
    files::makeFolder(files::parentWin(vecchio));
    db::DatabasePtr db = schema::createDatabase(files::hostPath(vecchio), schema::DbKind::Archive, impostazioni.passwordArchivi);
    bench::riempiArchivioGrande(*db);
    c.DBazienda = db;
    {
        // The closing year's counters and balances from its rows (not measured).
        db::Transaction t(*db);
        // Counters first, then balances, under one commit. A failed rebuild returns before that
        // commit and before the dialogs provider is replaced, so this exit has no provider to put
        // back.
        if (!yearend::ricalcolaArchivio(*db, yearend::Avanzamento()).riuscito) {
            state.SkipWithError("progressivi dell'anno chiuso non ricalcolati");
            return;
        }
        yearend::ricalcolaSaldi(*db);
        t.commit();
    }
    auto precedenti = dialogs::setProvider(std::make_unique<bench::Risposte>());
    for (auto _ : state) {
        // A finished round leaves the 2025 folder on disk and the context on that year, so both
        // are put back before the clock starts.
        QDir(files::hostPath(yearend::cartellaAnno(QStringLiteral("001"), 2025))).removeRecursively();
        c.DBazienda = db;
        c.ANNOcorrente = QStringLiteral("2024");
        auto t0 = std::chrono::steady_clock::now();
        if (yearend::generaArchivi(yearend::Avanzamento()) != yearend::EsitoGenerazione::Fatto) {
            state.SkipWithError("generazione non riuscita");
            break;
        }
        // Read before the new archive is opened, which keeps the opening out of the figure.
        state.counters["generazione_ms"] = bench::msDa(t0);
        db::DatabasePtr nuovo = db::Database::open(yearend::archivioAnno(QStringLiteral("001"), 2025),
                                                   yearend::opzioniArchivio());
        c.DBazienda = nuovo;
        c.ANNOcorrente = QStringLiteral("2025");
        c.DATAlavoro = QDate(2025, 1, 8);
        double controllo = 0;
        qint64 differenze = 0;
        // The table's order is the order of execution, so a step finds in nuovo what the earlier
        // ones wrote. The lambdas capture by reference, which is why the table is built inside the
        // round, where nuovo exists.
        const struct {
            const char* nome;
            yearend::PassoRiporto passo;
            std::function<void()> esegui;
        } passi[] = {
            {"giacenze_ms", yearend::PassoRiporto::Giacenze, [&] { yearend::RIPRENDEgiacenze(*nuovo, *db, {}); }},
            {"saldi_ms", yearend::PassoRiporto::Saldi,
             [&] { yearend::RIPRENDEsaldi(*nuovo, *db, c.DATAlavoro, c.UTENTEcorrente, {}); }},
            {"sospese_ms", yearend::PassoRiporto::Sospesi, [&] { yearend::RIPRENDEsospesi(*nuovo, *db, {}); }},
            {"buoni_ddt_ms", yearend::PassoRiporto::BuoniDdt, [&] { yearend::RIPRENDEbuoniddt(*nuovo, *db, {}); }},
            {"deposito_ms", yearend::PassoRiporto::Deposito, [&] { yearend::RIPRENDEdeposito(*nuovo, *db, {}); }},
        };
        for (const auto& p : passi) {
            auto t1 = std::chrono::steady_clock::now();
            // Taken before the step writes anything, because verificaRiporto receives it
            // afterwards by address. The clock restarts for each of the three parts, so the step's
            // own counter holds p.esegui() alone.
            const yearend::InizioRiporto inizio = yearend::inizioRiporto(*nuovo, *db);
            controllo += bench::msDa(t1);
            t1 = std::chrono::steady_clock::now();
            p.esegui();
            state.counters[p.nome] = bench::msDa(t1);
            t1 = std::chrono::steady_clock::now();
            const auto d = yearend::verificaRiporto(*nuovo, *db, {p.passo}, &inizio);
            controllo += bench::msDa(t1);
            differenze += qint64(d.size());
            // Prints at most five differences for a step while the counter takes them all: 12
            // found means 5 lines and 12 added.
            for (size_t i = 0; i < d.size() && i < 5; ++i)
                std::cerr << p.nome << ": " << d[i].testo().toStdString() << std::endl;
        }
        state.counters["controllo_ms"] = controllo;
        state.counters["differenze"] = double(differenze);
        state.counters["operazioni_nuovo_anno"] = nuovo->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t")).toDouble();
        nuovo->close();
    }
    // A break out of the loop arrives here too, so the former provider also comes back after a
    // failed generation.
    dialogs::setProvider(std::move(precedenti));
    c.DBazienda.reset();
    db->close();
}
// One iteration, because the counters are assigned and not summed: a second round would overwrite
// the first.
BENCHMARK(CambioAnnoIntero)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return bench::eseguiBenchmark(argc, argv); }
