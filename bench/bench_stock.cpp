// Stock rows on an archive of 100 000 articles and 1 000 000 operation rows:
//  - confirming a counter-sale row: the row, the article's stock counters, the header's running
//    totals and the VAT summary, in one durable transaction (synchronous=FULL, WAL);
//  - the full totals recalculation of a 200-row document.
// The figure that matters is the median, reported as the counter "mediana_ms".
//
//   bench_stock [--benchmark_min_time=2]     (VELMO_BENCH_DIR: folder of the archive)
#include "platform/context.h"
#include "platform/db.h"
#include "posting/iva.h"
#include "posting/nuovo_record_maga.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_magazzino.h"
#include "posting/totali.h"
#include "support.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

using namespace velmo;
using namespace velmo::posting;
using vb::Currency;

namespace {

constexpr int kArticoli = 100000;
constexpr int kRighe = 1000000;
// Must agree with the four values of r(k) in the insert of the rows: 1 000 000 / 4 gives 250 000
// operations.
constexpr int kRighePerOperazione = 4;

// The width of 6 has to match the codes that the SQL below builds with substr(..., -6), or the
// benchmarks would ask for articles that don't exist.
QString articolo(int i) { return bench::codiceArticolo(i, 6); }

struct Archivio : bench::Azienda {
    // Starts far above the 250 000 generated operations, so new sales can't clash with them. It is
    // raised before use: the first sale is 5000001.
    qint64 prossimaOperazione = 5000000;

    Archivio() : Azienda(Posto::Cartella) {
        ctx().DEPOSITOprincipale = QStringLiteral("DP");

        // All the generated rows go in with one commit.
        db::Transaction t(*db);
        bench::inserisciDitta(*db, 1000000,
                              {{"CONAI", 2.5}, {"IVACONAI", QStringLiteral("22")}, {"IVASPTRASP", QStringLiteral("22")},
                               {"IVAESENTE", QStringLiteral("ES")}});
        bench::inserisciAliquote(*db, {{"22", 22, "22"}, {"10", 10, "10"}, {"4", 4, "4"}, {"ES", 0, "ES"}});
        db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('CL-GE', 'Cliente generico')"));
        db->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('GEN', 'Fornitore generico')"));
        // Articles with their counters in the main store.
        db->execute(QStringLiteral(
                        "WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1) "
                        "INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, CODIVA, PESO, PREZZO, CODICEFO, TART) "
                        "SELECT 'A' || substr('000000' || n, -6), 'Articolo ' || n, 50, "
                        "CASE n % 3 WHEN 0 THEN '4' WHEN 1 THEN '22' ELSE '10' END, 0.3, 5 + n % 40, 'GEN', '' FROM a")
                        .arg(kArticoli - 1));
        // Reads the codes from vlm_art, so it has to follow the insert of the articles. The
        // counters agree with the stock of 50 set there: 60 bought less 10 sold.
        db->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, VENDUTO, ACQUISTO, GIACOLLI) "
                                   "SELECT CODICE, 'DP', 10, 60, 5 FROM vlm_art"));
        // Operations of 4 rows each.
        db->execute(QStringLiteral(
                        "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1), "
                        "r(k) AS (VALUES (1), (2), (3), (4)) "
                        "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, COLLI, "
                        "CODIVA, MAGA, CLIFOR, TCLIFOR, UTENTE, DATAOP, TEST_ACQU) "
                        "SELECT n, 'VF', k, 'A' || substr('000000' || ((n * 7 + k * 13) % %2), -6), 'Riga', 'VE', 1, "
                        "10, 1, '22', 'DP', 'CL-GE', 'C', 'BENCH', '2024-01-15', 'N' FROM op, r")
                        .arg(kRighe / kRighePerOperazione)
                        .arg(kArticoli));
        // The headers are derived from the rows already inserted, one for each distinct operation
        // number, so none is left without rows.
        db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TCLIFOR, DATA) "
                                   "SELECT DISTINCT OPERAZIONE, 'VF', 'VB', 'CL-GE', 'C', '2024-01-15' FROM vlm_01c"));
        t.commit();
        // Gathers the planner statistics once the tables are full; on empty tables they would
        // describe nothing.
        db->execute(QStringLiteral("ANALYZE"));
    }

    // A new counter sale: header, VAT summary and the window's recordsets.
    qint64 nuovaVendita() {
        // Each call takes a fresh number, and the header and VAT summary are written under it
        // before it is returned. A Finestra for the sale must therefore be opened after this call,
        // so that its queries find them.
        const qint64 op = ++prossimaOperazione;
        QString programma = QStringLiteral("VENDITE_V");
        NUOVOrecordmaga(QString::number(op), QStringLiteral("VF"), programma, 0, QStringLiteral("CL-GE"),
                        QStringLiteral("0"), QStringLiteral("22"), Currency(), QStringLiteral("vlm_01t"),
                        QDate(2024, 3, 15));
        AGGIUNGERECiva(QStringLiteral("vlm_01i"), QString::number(op), QStringLiteral("VF"), 0);
        return op;
    }
};

Archivio& archivio() {
    static Archivio a;
    return a;
}

// The three recordsets of one operation, which must outlive any confermaRiga that uses them. The
// VAT summary is found by OPERMAGA, while header and rows go by OPERAZIONE.
struct Finestra {
    qint64 op = 0;
    db::Recordset testata, corpo, iva;
    Finestra(db::Database& db, qint64 numero)
        : op(numero),
          testata(db.openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {numero})),
          corpo(db.openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {numero})),
          iva(db.openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'VF'"), {numero})) {}
};

// The counter-sale window's confirming key: the row through the front end, then its VAT share.
void confermaRiga(db::Database& db, Finestra& f, int numrig, const QString& codice, const QString& codiva) {
    RichiestaRiga r;
    r.tipo = QStringLiteral("VF");
    r.tqua = QStringLiteral("VE");
    r.codice = codice;
    r.colli = Currency::fromInt(1);
    r.qua = Currency::fromInt(1);
    // fromRaw counts ten-thousandths: 125000 is a price of 12.50, and the 3000 given below as
    // weight is 0.3, the same as in the archive's articles.
    r.prezzo = Currency::fromRaw(125000);
    r.sco1 = r.sco2 = r.sco3 = r.sco4 = Currency();
    r.programma = QStringLiteral("VENDITE_V");
    r.tasto = QStringLiteral("F9");
    r.codiva = r.codivaRiga = codiva;
    // The request only borrows the window's recordsets, by pointer, for the length of this call.
    r.testata = &f.testata;
    r.corpo = &f.corpo;
    r.iva = &f.iva;
    r.numrig = numrig;
    r.descriz = QStringLiteral("Articolo");
    r.fornit = QStringLiteral("GEN");
    r.parte = QStringLiteral("CL-GE");
    r.data = QDate(2024, 3, 15);
    r.maga = QStringLiteral("DP");
    r.peso = Currency::fromRaw(3000);
    r.dastamp = 1;

    // Opened after the request is filled in and committed after the VAT share, so the row and its
    // tax are stored together and the measured time includes exactly one commit.
    db::Transaction t(db);
    AGGIUNGErigamagazzino(r);
    const Currency prezzo = Currency::fromRaw(125000);
    Currency s1, s2, s3, s4;
    // The two SCORPORAprezzo calls differ only in their last two flags: false, true gives the
    // taxable amount and true, false the tax. Each is rounded to two decimals by itself before
    // being added to the summary.
    Currency imponibile =
        SCORPORAprezzo(prezzo, s1, s2, s3, s4, {}, false, codiva, {}, QStringLiteral("VF"), false, true).round(2);
    Currency iva = SCORPORAprezzo(prezzo, s1, s2, s3, s4, {}, false, codiva, {}, QStringLiteral("VF"), true, false).round(2);
    // A separate variable for the call below, since codiva is a const reference.
    QString codice2 = codiva;
    REGISTRAiva::SOMMAivariga(imponibile, iva, codice2, Currency::fromInt(1),
                              {QStringLiteral("vlm_01i"), f.op, QStringLiteral("VF")}, REGISTRAiva::AGGIUNGE, {},
                              QDate(2024, 3, 15), {prezzo, {}, {}, {}, {}, {}}, {QString(), QStringLiteral("VF")}, false);
    t.commit();
}

// Repeats the CASE n % 3 with which the archive gives articles their VAT code, so a sold row
// carries the code of its article: article 100 has remainder 1 and gets 22. Change both together.
QString codiceIva(int i) { return i % 3 == 0 ? QStringLiteral("4") : i % 3 == 1 ? QStringLiteral("22") : QStringLiteral("10"); }

void BM_ConfermaRigaBanco(benchmark::State& state) {
    Archivio& a = archivio();
    // The fixed seed makes every run draw the same sequence of articles, so the timings can be
    // compared.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> quale(0, kArticoli - 1);
    std::vector<double> ms;
    std::unique_ptr<Finestra> f;
    int numrig = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A sale takes 30 rows, numbered 1 to 30, and then a new one is opened, which keeps the
        // document short however many passes run. This and the draw of the article fall in the
        // paused stretch and before t0, so neither is timed.
        if (!f || numrig >= 30) {
            f = std::make_unique<Finestra>(*a.db, a.nuovaVendita());
            numrig = 0;
        }
        const int i = quale(rng);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        confermaRiga(*a.db, *f, ++numrig, articolo(i), codiceIva(i));
        ms.push_back(bench::msDa(t0));
    }
    bench::riporta(state, ms);
}
BENCHMARK(BM_ConfermaRigaBanco)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_RicalcolaDocumento200Righe(benchmark::State& state) {
    Archivio& a = archivio();
    const qint64 op = a.nuovaVendita();
    // Gives the header two charges, so the recalculation has more than the rows to add up.
    a.db->execute(QStringLiteral("UPDATE vlm_01t SET SPESETRA = 5, SPESEFAT = 2 WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op});
    {
        db::Transaction t(*a.db);
        for (int k = 1; k <= 200; ++k) {
            // The tests run in order: row 170 is divisible by both 10 and 17 and becomes OC. The
            // document ends up with 20 OC, 10 VP and 170 VE rows.
            const char* tqua = k % 10 == 0 ? "OC" : k % 17 == 0 ? "VP" : "VE";
            // Prices rise by 0.125 a row and every fourth row has a discount of 10: row 4 has
            // quantity 2, price 5.50 and discount 10. The articles are all different, as 200 * 311
            // stays below kArticoli.
            a.db->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, SCO1, "
                                         "COLLI, MAGA) VALUES (?, 'VF', ?, ?, ?, ?, ?, ?, 1, 'DP')"),
                          {op, k, articolo(k * 311 % kArticoli), QLatin1String(tqua), 1 + k % 3,
                           Currency::fromRaw(50000 + k * 1250).toVariant(), k % 4 == 0 ? 10 : 0});
        }
        t.commit();
    }
    Finestra f(*a.db, op);
    // Replaces the recordset opened by the constructor, whose query has no ORDER BY, with one in
    // row order.
    f.corpo = a.db->openRecordset(
        QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' ORDER BY NUMRIG"), {op});
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // The same document and recordsets serve all the passes, with no row added in between, so
        // each pass works on the same 200 rows.
        if (!RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("vendite"), f.testata, f.corpo, f.iva))
            state.SkipWithError("ricalcolo non riuscito");
        ms.push_back(bench::msDa(t0));
    }
    bench::riporta(state, ms);
}
BENCHMARK(BM_RicalcolaDocumento200Righe)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Goes through the same function as the benchmarks, so whichever call comes first builds the
    // archive and the later ones share it.
    return bench::eseguiBenchmark(argc, argv, [] { archivio(); });
}
