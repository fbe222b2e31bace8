// The archive check (the judge every posting test, the random operations and the walks run
// after each step) on the large archive of a shop's year, its counters and balances rebuilt
// from its rows first; the archive passes the check, the VAT registers' included, or nothing is
// timed. Reported: the median and p90 of the whole check in ms, "differenze", the
// figures it found not adding up (0 expected), the ms of each part kept in a file of its own
// (ms_incassi, ms_prese, ms_ddt, ms_stati, ms_partite): each reads by index, once over its tables; the VAT registers' checks
// the program adds to it, on the whole archive (ms_registri), and the check of a day of the last
// 100 and the last 1 000 operations, without them and with them (ms_giorno100_senza_registri,
// ms_giorno1000_senza_registri, ms_giorno100, ms_giorno1000): its cost follows the day.
//
//   bench_verifica_archivio      (VELMO_BENCH_DIR: folder of the archive; VELMO_BENCH_GIRI rounds;
//                                VELMO_BENCH_REGOLE=1 lists every figure found, one line each)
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
    const QString archivio = tenuto.isEmpty() ? files::hostPath(yearend::archivioAnno(QStringLiteral("001"), 2024)) : tenuto;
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

void VerificaArchivioGrande(benchmark::State& state) {
    bench::UnitaTemporanee unita;
    const util::InstallationSettings impostazioni;
    bench::impostaAnnoChiuso();
    Context& c = ctx();
    bench::impostaContiRicavi();
    bench::impostaContiAcquisti();
    c.CONTOpos = QStringLiteral("0103");
    files::prepareDrives();
    files::makeFolder(files::parentWin(yearend::archivioAnno(QStringLiteral("001"), 2024)));
    db::DatabasePtr db = archivioGrande(state, int(state.range(0)), impostazioni);
    if (!db)
        return;
    c.DBazienda = db;
    // An archive the check passes, or nothing is timed: the check's time on findings it lists
    // is not the time a shop's archive takes.
    {
        std::vector<posting::verifica::Violazione> v = posting::verifica::verificaArchivio(*db);
        for (const auto& registri : {accounting::verificaRegistri(*db), accounting::verificaIvaRegistrata(*db)})
            v.insert(v.end(), registri.begin(), registri.end());
        if (!v.empty()) {
            for (size_t i = 0; i < v.size() && i < 20; ++i)
                std::cerr << v[i].testo().toStdString() << std::endl;
            state.SkipWithError("l'archivio generato non quadra");
            return;
        }
    }
    auto precedenti = dialogs::setProvider(std::make_unique<bench::Risposte>());
    std::vector<double> ms;
    size_t differenze = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::vector<posting::verifica::Violazione> v = posting::verifica::verificaArchivio(*db);
        ms.push_back(bench::msDa(t0));
        differenze = v.size();
        // One line of each rule found, the first time.
        std::map<QString, size_t> regole;
        for (const posting::verifica::Violazione& x : v)
            if (regole[x.tabella + QLatin1Char(' ') + x.voce]++ == 0 && ms.size() == 1)
                std::cerr << x.testo().toStdString() << std::endl;
    }
    state.counters["differenze"] = double(differenze);
    using Parte = std::vector<posting::verifica::Violazione> (*)(db::Database&);
    const std::pair<const char*, Parte> parti[] = {{"ms_incassi", [](db::Database& d) { return posting::verifica::verificaIncassi(d); }},
                                                   {"ms_prese", [](db::Database& d) { return posting::verifica::verificaRighePrese(d); }},
                                                   {"ms_ddt", [](db::Database& d) { return posting::verifica::verificaDdtFatturati(d); }},
                                                   {"ms_stati", [](db::Database& d) { return posting::verifica::verificaStati(d); }},
                                                   {"ms_partite", [](db::Database& d) { return posting::verifica::verificaPartite(d); }}};
    {
        const auto t0 = std::chrono::steady_clock::now();
        accounting::verificaRegistri(*db);
        accounting::verificaIvaRegistrata(*db);
        state.counters["ms_registri"] = bench::msDa(t0);
    }
    {
        // A day's documents, judged as the night judges a day: the last 100 operations and the
        // last 1 000, without the registers, then with them. Its cost follows the day.
        auto giorno = [&](int n) {
            posting::verifica::Portata p;
            for (db::Recordset rs = db->openRecordset(
                     QStringLiteral("SELECT OPERAZIONE FROM vlm_01t WHERE OPERAZIONE > 0 ORDER BY OPERAZIONE DESC LIMIT ?"), {n});
                 !rs.EOF_(); rs.MoveNext())
                p.operazioni.insert(rs.field(0).toLong());
            return p;
        };
        const posting::verifica::Riferimento nessuno;
        auto tempo = [&](const posting::verifica::Portata& p) {
            const auto t0 = std::chrono::steady_clock::now();
            posting::verifica::verificaArchivio(*db, nessuno, p);
            return bench::msDa(t0);
        };
        const posting::verifica::Portata cento = giorno(100), mille = giorno(1000);
        state.counters["ms_giorno100_senza_registri"] = tempo(cento);
        state.counters["ms_giorno1000_senza_registri"] = tempo(mille);
        accounting::installaVerificaRegistri();
        state.counters["ms_giorno100"] = tempo(cento);
        state.counters["ms_giorno1000"] = tempo(mille);
    }
    for (const auto& [nome, parte] : parti) {
        const auto t0 = std::chrono::steady_clock::now();
        parte(*db);
        state.counters[nome] = bench::msDa(t0);
    }
    if (qEnvironmentVariableIsSet("VELMO_BENCH_REGOLE"))
        for (const posting::verifica::Violazione& x : posting::verifica::verificaArchivio(*db))
            std::cerr << (x.tabella + QLatin1Char(' ') + x.voce).toStdString() << std::endl;
    bench::riporta(state, ms);
    dialogs::setProvider(std::move(precedenti));
    c.DBazienda.reset();
    db->close();
}
BENCHMARK(VerificaArchivioGrande)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(bench::giri(3))->UseRealTime();

} // namespace

int main(int argc, char** argv) { return bench::eseguiBenchmark(argc, argv); }

