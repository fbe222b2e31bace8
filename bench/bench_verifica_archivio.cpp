// The archive check (the judge every posting test, the random operations and the walks run
// after each step) on the large archive of a shop's year, at its size (1) and four times as long
// over the same articles and customers (4), its counters and balances rebuilt from its rows
// first; the archive passes the check, the VAT registers' included, and the floor of its sums
// finds nothing, or nothing is timed. Reported: the whole check against the floor of the same
// sums written straight on SQLite (floors::verificaArchivio), in the same rounds: mediana_ms,
// pavimento_ms, rapporto; "differenze", what the check found (0); the ms of each part kept in a
// file of its own (ms_incassi, ms_prese, ms_ddt, ms_stati, ms_partite); the VAT registers' checks
// the program adds to it, on the whole archive (ms_registri). VerificaGiorno, both archives in the
// same rounds: the check of a day of the last 100 and the last 1 000 operations with the
// registers, as the night runs it with the memory of the nights before (ms_notte100_x1,
// ms_notte100_x4, ..., the median of the rounds), whose cost follows the day, and alone, every
// touched article and account read whole (ms_giorno100_x1, ...), whose cost follows those
// articles' and accounts' history; rapporto_notte100 and the others, the long one over the short.
//
//   bench_verifica_archivio      (VELMO_BENCH_DIR: folder of the archive; VELMO_BENCH_ARCHIVIO:
//                                folder where the archives made are kept and opened again;
//                                VELMO_BENCH_GIRI rounds; VELMO_BENCH_REGOLE=1 lists every figure
//                                found, one line each)
#include "accounting/verifica_registri.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "posting/verifica_archivio.h"
#include "posting/verifica_ddt.h"
#include "posting/verifica_incassi.h"
#include "posting/verifica_partite.h"
#include "posting/verifica_stati.h"
#include "schema/create.h"
#include "support.h"
#include "util/installation_settings.h"
#include "yearend/cambio_anno_archivi.h"
#include "yearend/ricalcolo_progressivi.h"
#include "yearend/riporto_saldi.h"

#include <QDir>
#include <QFileInfo>

#include <iostream>
#include <map>

using namespace velmo;

namespace {

// The large archive of `scala` (riempiArchivioGrande), its counters and balances rebuilt from its
// rows, as the working company. With VELMO_BENCH_ARCHIVIO the archive made is kept in that folder
// and a later run opens it there instead of making it again (the check writes nothing).
db::DatabasePtr archivioGrande(benchmark::State& state, int scala, const util::InstallationSettings& impostazioni) {
    const QString cartella = qEnvironmentVariable("VELMO_BENCH_ARCHIVIO");
    const QString tenuto = cartella.isEmpty() ? QString() : cartella + QStringLiteral("/verifica_%1.mdb").arg(scala);
    db::OpenOptions opzioni;
    opzioni.password = impostazioni.passwordArchivi;
    if (!tenuto.isEmpty() && QFileInfo::exists(tenuto))
        return db::Database::open(tenuto, opzioni);
    // Beside the year's archive when not kept: the check of a day opens two sizes at once.
    QString archivio = tenuto;
    if (archivio.isEmpty()) {
        archivio = files::hostPath(yearend::archivioAnno(QStringLiteral("001"), 2024));
        if (scala != 1)
            archivio = QFileInfo(archivio).absolutePath() + QStringLiteral("/verifica_%1.mdb").arg(scala);
    }
    QDir().mkpath(QFileInfo(archivio).absolutePath());
    db::DatabasePtr db = schema::createDatabase(archivio, schema::DbKind::Archive, impostazioni.passwordArchivi);
    bench::riempiArchivioGrande(*db, scala);
    ctx().DBazienda = db;
    db::Transaction t(*db);
    if (!yearend::ricalcolaArchivio(*db, yearend::Avanzamento()).riuscito) {
        state.SkipWithError("progressivi non ricalcolati");
        return {};
    }
    yearend::ricalcolaSaldi(*db);
    t.commit();
    return db;
}

// The working context of the large archive's company, its archive made or opened again, checked
// to pass the check and the floor: null (the run skipped) otherwise.
db::DatabasePtr preparaArchivio(benchmark::State& state, const util::InstallationSettings& impostazioni, int scala) {
    bench::impostaAnnoChiuso();
    Context& c = ctx();
    bench::impostaContiRicavi();
    bench::impostaContiAcquisti();
    c.CONTOpos = QStringLiteral("0103");
    files::prepareDrives();
    files::makeFolder(files::parentWin(yearend::archivioAnno(QStringLiteral("001"), 2024)));
    db::DatabasePtr db = archivioGrande(state, scala, impostazioni);
    if (!db)
        return {};
    c.DBazienda = db;
    // An archive the check passes, or nothing is timed: the check's time on findings it lists
    // is not the time a shop's archive takes.
    std::vector<posting::verifica::Violazione> v = posting::verifica::verificaArchivio(*db);
    for (const auto& registri : {accounting::verificaRegistri(*db), accounting::verificaIvaRegistrata(*db)})
        v.insert(v.end(), registri.begin(), registri.end());
    if (!v.empty()) {
        for (size_t i = 0; i < v.size() && i < 20; ++i)
            std::cerr << v[i].testo().toStdString() << std::endl;
        state.SkipWithError("l'archivio generato non quadra");
        return {};
    }
    std::vector<std::string> pavimento;
    bench::floors::verificaArchivio(db->handle(), pavimento);
    if (!pavimento.empty()) {
        for (size_t i = 0; i < pavimento.size() && i < 20; ++i)
            std::cerr << "pavimento: " << pavimento[i] << std::endl;
        state.SkipWithError("il pavimento trova differenze");
        return {};
    }
    return db;
}

void VerificaArchivioGrande(benchmark::State& state) {
    bench::UnitaTemporanee unita;
    const util::InstallationSettings impostazioni;
    db::DatabasePtr db = preparaArchivio(state, impostazioni, int(state.range(0)));
    if (!db)
        return;
    auto precedenti = dialogs::setProvider(std::make_unique<bench::Risposte>());
    std::vector<double> ms, tempiPavimento;
    size_t differenze = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::vector<posting::verifica::Violazione> v = posting::verifica::verificaArchivio(*db);
        ms.push_back(bench::msDa(t0));
        differenze = v.size();
        state.PauseTiming();
        std::vector<std::string> pavimento;
        const auto t1 = std::chrono::steady_clock::now();
        bench::floors::verificaArchivio(db->handle(), pavimento);
        tempiPavimento.push_back(bench::msDa(t1));
        state.ResumeTiming();
    }
    state.counters["differenze"] = double(differenze);
    using Parte = std::vector<posting::verifica::Violazione> (*)(db::Database&);
    const std::pair<const char*, Parte> parti[] = {{"ms_incassi", [](db::Database& d) { return posting::verifica::verificaIncassi(d); }},
                                                   {"ms_prese", [](db::Database& d) { return posting::verifica::verificaRighePrese(d); }},
                                                   {"ms_ddt", [](db::Database& d) { return posting::verifica::verificaDdtFatturati(d); }},
                                                   {"ms_stati", [](db::Database& d) { return posting::verifica::verificaStati(d); }},
                                                   {"ms_partite", [](db::Database& d) { return posting::verifica::verificaPartite(d); }}};
    for (const auto& [nome, parte] : parti) {
        const auto t0 = std::chrono::steady_clock::now();
        parte(*db);
        state.counters[nome] = bench::msDa(t0);
    }
    {
        const auto t0 = std::chrono::steady_clock::now();
        accounting::verificaRegistri(*db);
        accounting::verificaIvaRegistrata(*db);
        state.counters["ms_registri"] = bench::msDa(t0);
    }
    if (qEnvironmentVariableIsSet("VELMO_BENCH_REGOLE"))
        for (const posting::verifica::Violazione& x : posting::verifica::verificaArchivio(*db))
            std::cerr << (x.tabella + QLatin1Char(' ') + x.voce).toStdString() << std::endl;
    bench::riporta(state, ms, tempiPavimento);
    dialogs::setProvider(std::move(precedenti));
    ctx().DBazienda.reset();
    db->close();
}
BENCHMARK(VerificaArchivioGrande)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(bench::giri(3))->UseRealTime();

// The check of a day on the archive and on the one four times as long, in the same rounds (each
// round both sizes, one after the other, so that the machine's load falls on both alike): the
// last 100 operations and the last 1 000, the VAT registers with them, with what the nights
// before read of their articles and accounts and alone. rapporto_notte100, rapporto_notte1000,
// rapporto_giorno100, rapporto_giorno1000: the long archive's median over the short one's.
void VerificaGiorno(benchmark::State& state) {
    bench::UnitaTemporanee unita;
    const util::InstallationSettings impostazioni;
    constexpr int kScale[] = {1, 4};
    db::DatabasePtr archivi[2];
    for (int a = 0; a < 2; ++a)
        if (!(archivi[a] = preparaArchivio(state, impostazioni, kScale[a])))
            return;
    auto precedenti = dialogs::setProvider(std::make_unique<bench::Risposte>());
    accounting::installaVerificaRegistri();
    auto giorno = [&](db::Database& db, int n) {
        posting::verifica::Portata p;
        for (db::Recordset rs = db.openRecordset(
                 QStringLiteral("SELECT OPERAZIONE FROM vlm_01t WHERE OPERAZIONE > 0 ORDER BY OPERAZIONE DESC LIMIT ?"), {n});
             !rs.EOF_(); rs.MoveNext())
            p.operazioni.insert(rs.field(0).toLong());
        return p;
    };
    const posting::verifica::Riferimento nessuno;
    const int giorni[] = {100, 1000};
    posting::verifica::Portata portate[2][2];
    posting::verifica::Memoria memorie[2][2];
    std::vector<double> soli[2][2], notti[2][2];
    for (int a = 0; a < 2; ++a) {
        ctx().DBazienda = archivi[a];
        for (int k = 0; k < 2; ++k) {
            portate[a][k] = giorno(*archivi[a], giorni[k]);
            posting::verifica::verificaArchivio(*archivi[a], nessuno, portate[a][k], memorie[a][k]); // the night before
        }
    }
    for (auto _ : state)
        for (int a = 0; a < 2; ++a) {
            db::Database& db = *archivi[a];
            ctx().DBazienda = archivi[a];
            for (int k = 0; k < 2; ++k) {
                auto t0 = std::chrono::steady_clock::now();
                posting::verifica::verificaArchivio(db, nessuno, portate[a][k]);
                soli[a][k].push_back(bench::msDa(t0));
                t0 = std::chrono::steady_clock::now();
                if (!posting::verifica::verificaArchivio(db, nessuno, portate[a][k], memorie[a][k]).empty())
                    state.SkipWithError("la notte trova differenze");
                notti[a][k].push_back(bench::msDa(t0));
            }
        }
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(giorni[k]);
        double giorno[2], notte[2];
        for (int a = 0; a < 2; ++a) {
            giorno[a] = bench::mediana(soli[a][k]);
            notte[a] = bench::mediana(notti[a][k]);
            const std::string x = "_x" + std::to_string(kScale[a]);
            state.counters["ms_giorno" + n + x] = giorno[a];
            state.counters["ms_notte" + n + x] = notte[a];
        }
        state.counters["rapporto_giorno" + n] = giorno[1] / giorno[0];
        state.counters["rapporto_notte" + n] = notte[1] / notte[0];
    }
    dialogs::setProvider(std::move(precedenti));
    ctx().DBazienda.reset();
    for (db::DatabasePtr& db : archivi)
        db->close();
}
BENCHMARK(VerificaGiorno)->Unit(benchmark::kMillisecond)->Iterations(bench::giri(11))->UseRealTime();

} // namespace

int main(int argc, char** argv) { return bench::eseguiBenchmark(argc, argv); }
