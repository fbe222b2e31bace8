// School adoptions on a generated archive of 20 000 articles and 60 schools of 40 class lists of
// 15 titles each (36 000 adoption rows), with subjects and producers:
//  - BM_AperturaClasse: Enter in the class box of the adoption-list window, from the key until
//    the class list, the orders list and the total are shown ("mediana_ms");
//  - BM_ElencoClasse: the same class list read without the window ("mediana_ms");
//  - BM_AperturaScuola: the 40 class lists of one school opened one after the other
//    ("totale_ms").
//
//  - BM_Esportazione: 50 000 adoptions (125 schools, 40 classes, 10 titles with barcode each)
//    written to the exchange file ("totale_ms");
//  - BM_Importazione: that file appended to an empty adoptions database ("totale_ms").
//
//   bench_adozioni     (VELMO_BENCH_DIR: folder of the archive)
#include "adoptions/adozioni.h"
#include "adoptions/elenchi.h"
#include "adoptions/frmElenchi.h"
#include "adoptions/scambio_adozioni.h"
#include "schema/create.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "support.h"
#include "util/commands.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace velmo;

namespace {

// Rows n = 0 to kArticoli - 1 become the codes A0000000 to A0019999. The 60 x 40 x 15 = 36 000
// adoption rows go round these articles, so the first 16 000 are adopted twice and the rest once.
constexpr int kArticoli = 20000;
constexpr int kScuole = 60;
// Also the row count the checks expect in the class list and in the orders list, so the generated
// data and the checks move together.
constexpr int kTitoli = 15;
// Each character is the whole name of one class. The SQL of Scambio repeats this string by hand,
// so a change here has to be made there too.
const QString kClassi = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ#$%&");  // 40

// The archive behind the class-list benchmarks. The rows go in under one transaction, and the
// commands are registered only after the commit.
struct Adozioni : bench::Azienda {
    Adozioni() : Azienda(Posto::Unita) {
        db::Transaction t(*db);
        bench::inserisciDitta(*db, 0, {{"anno", 2024}});
        // Gives M0 to M29, the range that n % 30 picks from when the articles are written; the 200
        // producers below answer n % 200 in the same way.
        db->execute(QStringLiteral("WITH RECURSIVE m(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM m WHERE n < 29) "
                                   "INSERT INTO vlm_alt (TIP, COD, DES) SELECT 'MA', 'M' || n, 'Materia ' || n FROM m"));
        db->execute(QStringLiteral("WITH RECURSIVE p(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM p WHERE n < 199) "
                                   "INSERT INTO vlm_pro (CODICE, DESCRIZ) SELECT 'P' || n, 'Editore ' || n FROM p"));
        // substr with -7 keeps the last seven characters: n = 42 gives '000000042', then
        // '0000042', so the code is A0000042. The adoption rows name their articles through
        // bench::codiceArticolo, so the two forms have to agree.
        db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1) "
                                   "INSERT INTO vlm_art (CODICE, DESCRIZ, CODICECASA, VOLUME, AUTORE, PREZZO, CODMAT, CODICEPRO) "
                                   "SELECT 'A' || substr('0000000' || n, -7), 'Titolo scolastico ' || n, 'C' || n, '1', "
                                   "'Autore ' || (n % 500), 12.5, 'M' || (n % 30), 'P' || (n % 200) FROM a")
                        .arg(kArticoli - 1));
        // Codes run from S0 to S59. The benchmarks open school S7 by name, so kScuole cannot go
        // below 8.
        db->execute(QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM s WHERE n < %1) "
                                   "INSERT INTO vlm_sc (CODICEISTI, ISTITUTO) SELECT 'S' || n, 'Istituto ' || n FROM s")
                        .arg(kScuole - 1));
        db::Recordset sc = db->openRecordset(QStringLiteral("SELECT CODICEISTI FROM vlm_sc"));
        // k is never reset between classes or schools, so a class gets 15 consecutive articles,
        // all different, and the next class goes on from there until k % kArticoli wraps.
        int k = 0;
        for (; !sc.EOF_(); sc.MoveNext())
            for (const QChar c : kClassi)
                for (int i = 0; i < kTitoli; ++i, ++k)
                    db->execute(QStringLiteral("INSERT INTO vlm_rad (scuola, classe, codicelib, S1, S2, S3, NUOVAADO, INPOSSESSO, "
                                               "CONSIGLIAT, PRIORITA, TOTSEZ) VALUES (?, ?, ?, 'A', 'B', 'C', 'S', 'N', 'N', ?, 3)"),
                                {sc[QStringLiteral("CODICEISTI")].str(), QString(c), bench::codiceArticolo(k % kArticoli),
                                 QString::number(1 + i % 3)});
        t.commit();
        ctx().DEPOSITOprincipale = QStringLiteral("DP");
        // Static, so the registry outlives this constructor and lasts until the program ends.
        static util::CommandRegistry r;
        adoptions::registraAdozioni(r);
    }
};

std::unique_ptr<Adozioni> archivio;
// Builds the archive on first use, so a run filtered to the exchange benchmarks does not pay for
// it.
Adozioni& adozioni() {
    if (!archivio)
        archivio = std::make_unique<Adozioni>();
    return *archivio;
}

// Returns the one shared window, ready on school S7. Loading it and choosing the school happen
// only while it is not loaded, and the benchmarks call this before their loops, so neither is
// timed.
adoptions::frmElenchi& finestra() {
    // Called for its effect: the archive has to exist before the window is opened on it.
    adozioni();
    adoptions::frmElenchi& f = *forms::instance<adoptions::frmElenchi>(QStringLiteral("frmElenchi"));
    if (!f.isLoaded()) {
        f.DA_DOVE = QStringLiteral("ANAG");
        bench::apriFinestra(f);
        f.SCUOLA->setFocus();
        f.SCUOLA->setEditText(QStringLiteral("S7"));
        QTest::keyClick(f.SCUOLA, Qt::Key_Return);
    }
    return f;
}

// Opens a class as a user does, by typing its name and pressing Enter. QTest::keyClick delivers
// the key synchronously, so the key's handlers have run when the two row counts are read. True
// means both lists hold kTitoli rows.
bool apreClasse(adoptions::frmElenchi& f, QChar classe) {
    f.txtclasse->setFocus();
    f.txtclasse->setText(QString(classe));
    QTest::keyClick(f.txtclasse, Qt::Key_Return);
    return f.ADOzioni->rowCount() == kTitoli && f.ordini->rowCount() == kTitoli;
}

void BM_AperturaClasse(benchmark::State& state) {
    adoptions::frmElenchi& f = finestra();
    std::vector<double> tempi;
    int i = 0;
    for (auto _ : state) {
        // Goes round the 40 classes, so consecutive passes open different ones; 200 passes open
        // each class five times.
        const QChar c = kClassi.at(i++ % kClassi.size());
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = apreClasse(f, c);
        tempi.push_back(bench::msDa(t0));
        if (!ok) {
            // SkipWithError only marks the run as failed, so the break is needed to leave the
            // loop.
            state.SkipWithError("l'elenco della classe non è completo");
            break;
        }
    }
    state.counters["titoli"] = kTitoli;
    bench::riporta(state, tempi);
}

// Reads the same school and classes as BM_AperturaClasse but never creates the window, so the gap
// between the two medians is what the window adds.
void BM_ElencoClasse(benchmark::State& state) {
    Adozioni& a = adozioni();
    std::vector<double> tempi;
    int i = 0;
    for (auto _ : state) {
        const QChar c = kClassi.at(i++ % kClassi.size());
        const auto t0 = std::chrono::steady_clock::now();
        const adoptions::Elenco e = adoptions::CARICAelenco(*a.db, QStringLiteral("S7"), QString(c));
        tempi.push_back(bench::msDa(t0));
        if (e.righe.size() != size_t(kTitoli)) {
            state.SkipWithError("l'elenco della classe non è completo");
            break;
        }
    }
    bench::riporta(state, tempi);
}

void BM_AperturaScuola(benchmark::State& state) {
    adoptions::frmElenchi& f = finestra();
    std::vector<double> tempi;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        bool ok = true;
        // The call stands to the left of && so that every class is opened even after one has
        // failed; the other way round, the short circuit would skip the rest and shorten the
        // measured time.
        for (const QChar c : kClassi)
            ok = apreClasse(f, c) && ok;
        tempi.push_back(bench::msDa(t0));
        if (!ok) {
            state.SkipWithError("un elenco della scuola non è completo");
            break;
        }
    }
    state.counters["classi"] = int(kClassi.size());
    if (!tempi.empty())
        state.counters["totale_ms"] = bench::mediana(tempi);
}

// The exchange: an archive of its own with 50 000 adoption rows.
struct Scambio : bench::Azienda {
    // 125 schools x 40 classes x 10 titles. Both exchange benchmarks compare their counts with it,
    // so it has to follow the recursion limits 124, 39 and 9 in the SQL below.
    static constexpr int kRighe = 50000;
    Scambio() : Azienda(Posto::Cartella) {
        db::Transaction t(*db);
        bench::inserisciDitta(*db, 0, {{"anno", 2024}});
        db->execute(QStringLiteral("UPDATE vlm_ditt SET DITTA = 'Libreria Bench', VIA = 'Via Roma 1', CITTA = 'Roma', PROV = 'RM'"));
        db->execute(QStringLiteral("WITH RECURSIVE m(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM m WHERE n < 29) "
                                   "INSERT INTO vlm_alt (TIP, COD, DES) SELECT 'MA', 'M' || n, 'Materia ' || n FROM m"));
        db->execute(QStringLiteral("WITH RECURSIVE p(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM p WHERE n < 199) "
                                   "INSERT INTO vlm_pro (CODICE, DESCRIZ) SELECT 'P' || n, 'Editore ' || n FROM p"));
        db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < 4999) "
                                   "INSERT INTO vlm_art (CODICE, BC, DESCRIZ, AUTORE, PREZZO, CODMAT, CODICEPRO) "
                                   "SELECT 'A' || substr('0000000' || n, -7), '978' || substr('0000000000' || n, -10), "
                                   "'Titolo scolastico ' || n, 'Autore ' || (n % 500), 12.5, 'M' || (n % 30), 'P' || (n % 200) FROM a"));
        db->execute(QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM s WHERE n < 124) "
                                   "INSERT INTO vlm_sc (CODICEISTI, ISTITUTO) SELECT 'S' || n, 'Istituto ' || n FROM s"));
        // The cross join of s, c and t numbers the rows n * 400 + k * 10 + i, from 0 to 49 999, so
        // each of the 5 000 articles is adopted ten times. School 12, class 39, title 9 gives 5199
        // % 5000 = 199, article A0000199. substr counts from 1, hence k + 1.
        db->execute(QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM s WHERE n < 124), "
                                   "c(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM c WHERE k < 39), "
                                   "t(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM t WHERE i < 9) "
                                   "INSERT INTO vlm_rad (scuola, classe, codicelib, S1, S2, NUOVAADO, INPOSSESSO, CONSIGLIAT, "
                                   "PRIORITA, ADOTTATODAL) SELECT 'S' || n, substr('0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ#$%&', k + 1, 1), "
                                   "'A' || substr('0000000' || ((n * 400 + k * 10 + i) % 5000), -7), 'A', 'B', 'S', 'N', 'N', "
                                   "'1', '2024-05-20' FROM s, c, t"));
        t.commit();
    }
    // The last exported file, left by BM_Esportazione for BM_Importazione to read.
    QByteArray file;
};

std::unique_ptr<Scambio> scambio;

void BM_Esportazione(benchmark::State& state) {
    if (!scambio)
        scambio = std::make_unique<Scambio>();
    std::vector<double> tempi;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const adoptions::Esportazione e = adoptions::esportaAdozioni(*scambio->db, {});
        tempi.push_back(bench::msDa(t0));
        // Stored after the time is taken, so keeping the file costs the measure nothing.
        scambio->file = e.file;
        if (e.righeScritte != Scambio::kRighe) {
            state.SkipWithError("non tutte le adozioni sono state scritte");
            break;
        }
    }
    state.counters["righe"] = Scambio::kRighe;
    state.counters["kbyte"] = double(scambio->file.size()) / 1024;
    if (!tempi.empty())
        state.counters["totale_ms"] = bench::mediana(tempi);
}

void BM_Importazione(benchmark::State& state) {
    if (!scambio)
        scambio = std::make_unique<Scambio>();
    // With a filter that leaves the export out there is no file yet, so it is made here, untimed.
    if (scambio->file.isEmpty())
        scambio->file = adoptions::esportaAdozioni(*scambio->db, {}).file;
    // Split into lines once, ahead of the loop: the measure covers the appending alone.
    const QStringList righe = adoptions::righeFile(scambio->file);
    std::vector<double> tempi;
    int volta = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass gets a database of its own, numbered by volta, because the rows must go into
        // an empty one; creating it stays outside both timings.
        const QString percorso = scambio->dir->filePath(QStringLiteral("adozioni%1.mdb").arg(volta++));
        db::DatabasePtr ado = schema::createDatabase(percorso, schema::DbKind::Adoptions);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        const adoptions::Importazione i = adoptions::importaAdozioni(*ado, righe);
        tempi.push_back(bench::msDa(t0));
        // Closed after the time is recorded, so the closing is not part of "totale_ms".
        ado->close();
        if (i.adozioni != Scambio::kRighe) {
            state.SkipWithError("non tutte le adozioni sono state importate");
            break;
        }
    }
    state.counters["righe"] = Scambio::kRighe;
    if (!tempi.empty())
        state.counters["totale_ms"] = bench::mediana(tempi);
}

} // namespace

// The library runs benchmarks in the order they are registered, so the export normally leaves its
// file ready for the import.
BENCHMARK(BM_Esportazione)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Importazione)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AperturaClasse)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElencoClasse)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AperturaScuola)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::finestreFuoriSchermo();
    QApplication app(argc, argv);
    const int esito = bench::eseguiBenchmark(argc, argv);
    // The windows go first, while the archives and the QApplication they rely on still exist. The
    // archives are then released here because, as globals, they would otherwise outlive app, which
    // is destroyed when main returns.
    forms::destroyInstances();
    archivio.reset();
    scambio.reset();
    return esito;
}
