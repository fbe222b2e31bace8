#pragma once
// What every benchmark program shares: where its archive lives, the working context of the
// bench company, the timing of one run and the report of its median.
#include "platform/db.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace velmo::bench {

// A scratch folder for a generated archive, under VELMO_BENCH_DIR when set (a disk worth
// measuring), else the system temporary folder.
std::unique_ptr<QTemporaryDir> cartellaArchivio();

// A new, empty company archive "VelmomaxARC.mdb" in the folder.
db::DatabasePtr creaArchivio(const QTemporaryDir& cartella);

// User and year of the bench company.
void impostaUtenteAnno();

// As impostaUtenteAnno, plus the working date and the price settings of the sale postings.
void impostaContestoVendite();

// The folder that stands in for the Windows drives (VELMO_DRIVES) while the program runs.
struct UnitaTemporanee {
    QTemporaryDir cartella;
    UnitaTemporanee();
};

// Windows shown offscreen, unless the caller chose a platform.
void finestreFuoriSchermo();

// Milliseconds from t0 to now.
inline double msDa(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Sorts the times and returns their median.
double mediana(std::vector<double>& ms);

// The counters "mediana_ms" and "p90_ms" of the times, when there are any.
void riporta(benchmark::State& state, std::vector<double>& ms);

// Runs the selected benchmarks; prima (if any) runs after the command line is read, before them.
int eseguiBenchmark(int& argc, char** argv, const std::function<void()>& prima = {});

} // namespace velmo::bench
