// Article lookups and the stock counter rebuild on a generated archive of 100 000 articles with
// 150 000 barcodes (each article's own EAN-13 and 50 000 alternative barcodes) and 1 000 000
// movement rows (ten per article, of every kind the rebuild counts).
//
//   BM_RisolveBarcode   one scanned barcode resolved into its article ("mediana_ms")
//   BM_RicalcolaArticolo   the counters of one article rebuilt ("mediana_ms")
//   BM_RicalcolaTutti   the counters of every article rebuilt from the 1 000 000 rows in one
//                       pass and one transaction, every article's stock written ("totale_s":
//                       the median of three rounds)
//   BM_RicalcolaTuttiUnoAllaVolta   the same, one article at a time ("totale_s")
//
//   bench_articles [--benchmark_filter=...]     (VELMO_BENCH_DIR: folder of the archive)
#include "articles/codice_articolo.h"
#include "articles/progressivi.h"
#include "platform/context.h"
#include "platform/db.h"
#include "util/installation_settings.h"
#include "util/module1.h"
#include "util/pwdcripta.h"
#include "support.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

using namespace velmo;
using namespace velmo::articles;

namespace {

constexpr int kArticoli = 100000;
constexpr int kAlternativi = 50000;
constexpr int kRighePerArticolo = 10;

QString codice(int i) { return bench::codiceArticolo(i); }

struct Archivio {
    std::unique_ptr<QTemporaryDir> dir;
    db::DatabasePtr db;
    std::vector<QString> barcode; // every barcode of the archive

    Archivio() {
        dir = bench::cartellaArchivio();
        db = bench::creaArchivio(*dir);
        ctx().DBazienda = db;
        bench::impostaUtenteAnno();

        db::Transaction t(*db);
        db->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA) VALUES ('Bench')"));
        barcode.reserve(kArticoli + kAlternativi);
        for (int i = 0; i < kArticoli; ++i) {
            const QString bc = bench::ean13(i);
            barcode.push_back(bc);
            db->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, BC, ALTROCODICE, CODICECASA, PREZZO) "
                                       "VALUES (?, ?, ?, ?, ?, ?)"),
                        {codice(i), QStringLiteral("Articolo %1").arg(i), bc, QStringLiteral("ED-%1").arg(i),
                         QString::number(i), 10.0});
        }
        for (int i = 0; i < kAlternativi; ++i) {
            const QString bc = bench::ean13(i, "81");
            barcode.push_back(bc);
            db->execute(QStringLiteral("INSERT INTO vlm_bca (CODICE, BC, QUANTITA) VALUES (?, ?, 1)"), {codice(i * 2), bc});
        }
        // Ten rows per article: opening, load, sales, a credit note, a booking, a return, a
        // sample copy, a variation and a reversal.
        db->execute(QStringLiteral(
            "WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1), "
            "k(i, tqua, tipo, qua) AS (VALUES (0, 'GI', 'GI', 5), (1, 'AM', 'AM', 20), (2, 'VE', 'VF', 3), "
            "(3, 'VE', 'VF', 2), (4, 'VE', 'NC', 1), (5, 'VP', 'VF', 2), (6, 'BF', 'BF', 1), "
            "(7, 'SS', 'SS', 1), (8, 'VG', 'VG', -1), (9, 'SV', 'SV', 1)) "
            "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, NUMPER) "
            "SELECT n * 10 + i, tipo, 1, 'A' || substr('0000000' || n, -7), tqua, qua, 'DP', '' FROM a, k")
                        .arg(kArticoli - 1));
        // The store rows the postings made.
        db->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) SELECT CODICE, 'DP' FROM vlm_art"));
        t.commit();
        db->execute(QStringLiteral("ANALYZE"));
    }
};

Archivio& archivio() {
    static Archivio a;
    return a;
}

void BM_RisolveBarcode(benchmark::State& state) {
    Archivio& a = archivio();
    std::mt19937 rng(7);
    std::uniform_int_distribution<size_t> quale(0, a.barcode.size() - 1);
    std::vector<double> ms;
    for (auto _ : state) {
        const QString bc = a.barcode[quale(rng)];
        const auto t0 = std::chrono::steady_clock::now();
        const QString r = RICERCACODICEarticolo(bc, 1);
        ms.push_back(bench::msDa(t0));
        if (r.isEmpty())
            state.SkipWithError("barcode non trovato");
        benchmark::DoNotOptimize(r);
    }
    bench::riporta(state, ms);
}
BENCHMARK(BM_RisolveBarcode)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_RicalcolaArticolo(benchmark::State& state) {
    Archivio& a = archivio();
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> quale(0, kArticoli - 1);
    std::vector<double> ms;
    QString errori;
    for (auto _ : state) {
        QString c = codice(quale(rng)), maga, tipo, chiave, modo = QStringLiteral("RICALCOLI");
        const auto t0 = std::chrono::steady_clock::now();
        if (!RICALCOLAprogressivi(c, maga, tipo, chiave, modo, false, errori))
            state.SkipWithError("ricalcolo non riuscito");
        ms.push_back(bench::msDa(t0));
    }
    (void)a;
    bench::riporta(state, ms);
}
BENCHMARK(BM_RicalcolaArticolo)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// One article's stock as the generated rows make it: 5 + 20 + 1 - (3 + 2 - 1 + 1 + 1) - 1.
bool giacenzaGiusta(Archivio& a) {
    const QVariant v = a.db->scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {codice(123)});
    return vb::Currency::fromVariant(v) == vb::Currency::fromInt(19);
}

// Every article of the archive from the 1 000 000 rows, as a whole archive is recalculated.
void BM_RicalcolaTutti(benchmark::State& state) {
    Archivio& a = archivio();
    QString errori;
    std::vector<double> ms;
    for (auto _ : state) {
        // Every round writes every article's stock, as the first rebuild of an archive does.
        state.PauseTiming();
        a.db->execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 0"));
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        if (!RICALCOLAtuttiprogressivi(errori))
            state.SkipWithError("ricalcolo non riuscito");
        ms.push_back(bench::msDa(t0));
        state.counters["righe"] = double(kArticoli) * kRighePerArticolo;
    }
    if (!giacenzaGiusta(a))
        state.SkipWithError("giacenza ricalcolata errata");
    bench::riporta(state, ms);
    if (!ms.empty())
        state.counters["totale_s"] = bench::mediana(ms) / 1000;
}
BENCHMARK(BM_RicalcolaTutti)->Unit(benchmark::kSecond)->Iterations(bench::giri(3));

// The same one article at a time inside one transaction (the editor's and the import's way).
void BM_RicalcolaTuttiUnoAllaVolta(benchmark::State& state) {
    Archivio& a = archivio();
    a.db->execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 0"));
    QString errori;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        db::Transaction t(*a.db);
        for (int i = 0; i < kArticoli; ++i) {
            QString c = codice(i), maga = QStringLiteral("DP"), tipo, chiave, modo = QStringLiteral("RICALCOLI");
            if (!RICALCOLAprogressivi(c, maga, tipo, chiave, modo, false, errori)) {
                state.SkipWithError("ricalcolo non riuscito");
                break;
            }
        }
        t.commit();
        state.counters["totale_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (!giacenzaGiusta(a))
        state.SkipWithError("giacenza ricalcolata errata");
}
BENCHMARK(BM_RicalcolaTuttiUnoAllaVolta)->Unit(benchmark::kSecond)->Iterations(bench::giri(1));


} // namespace

int main(int argc, char** argv) {
    // The article lists open the shared pick list, which uses these of the start-up area: named
    // here so that the static libraries, which use one another, link in an order that resolves them.
    if (argc < 0) {
        QWidget* w = nullptr;
        QString s;
        util::CARICAposizioneform(*w, s);
        util::SALVAposizioneform(*w, s);
        util::PWDdecripta(s, s, false);
        util::installationSettings();
    }
    QCoreApplication app(argc, argv);
    return bench::eseguiBenchmark(argc, argv, [] { archivio(); });
}
