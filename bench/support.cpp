#include "support.h"

#include "platform/context.h"
#include "schema/create.h"

#include <QDir>

#include <algorithm>

namespace velmo::bench {

std::unique_ptr<QTemporaryDir> cartellaArchivio() {
    const QByteArray cartella = qgetenv("VELMO_BENCH_DIR");
    return cartella.isEmpty()
               ? std::make_unique<QTemporaryDir>()
               : std::make_unique<QTemporaryDir>(QString::fromLocal8Bit(cartella) + QStringLiteral("/velmo-XXXXXX"));
}

db::DatabasePtr creaArchivio(const QTemporaryDir& cartella) {
    return schema::createDatabase(QDir(cartella.path()).filePath(QStringLiteral("VelmomaxARC.mdb")),
                                  schema::DbKind::Archive);
}

void impostaUtenteAnno() {
    Context& c = ctx();
    c.UTENTEcorrente = QStringLiteral("BENCH");
    c.ANNOcorrente = QStringLiteral("2024");
}

void impostaContestoVendite() {
    impostaUtenteAnno();
    Context& c = ctx();
    c.DATAlavoro = QDate(2024, 3, 15);
    c.PREZZIivacompresa = QStringLiteral("S");
    c.FORMATOprezzo = QStringLiteral("0.00");
}

UnitaTemporanee::UnitaTemporanee() { qputenv("VELMO_DRIVES", cartella.path().toLocal8Bit()); }

void finestreFuoriSchermo() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

double mediana(std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void riporta(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty())
        return;
    state.counters["mediana_ms"] = mediana(ms);
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
}

int eseguiBenchmark(int& argc, char** argv, const std::function<void()>& prima) {
    benchmark::Initialize(&argc, argv);
    if (prima)
        prima();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace velmo::bench
