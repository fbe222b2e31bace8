// The carry-over of open business on a large archive: last year (100 000 articles, 1 000 000
// closed movement rows) holds 1 500 open delivery vouchers and notes of four rows each (one a
// booking) and 3 000 open consignment rows of customers and suppliers; the new year holds the
// articles. Measured: the vouchers and notes ("sospesi_ms"), the consignment ("deposito_ms")
// and their sum "totale_ms" (the limit is 2 minutes).
//
//   bench_riporto_documenti      (VELMO_BENCH_DIR: folder of the archives)
#include "platform/context.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support.h"
#include "util/installation_settings.h"
#include "yearend/cambio_anno.h"
#include "yearend/riporto_documenti.h"

using namespace velmo;

namespace {

// Fills a 2024 archive and a much smaller 2025 one with set-based SQL, then times RIPRENDEbuoniddt
// and RIPRENDEdeposito on the pair, one after the other. Operation numbers run on from one group
// of rows to the next, all worked out from these constants, so no two groups share a number. The
// same constants are the counts the results are checked against, so a change here moves the data
// and the check together. The filling happens before the benchmark loop and is outside its timing.
constexpr int kArticoli = 100000;
// Has to be a multiple of 4, since closed rows are written four to an operation: 1000000 / 4 =
// 250000 operations.
constexpr int kRighe = 1000000;
constexpr int kDocumenti = 1500;   // half vouchers in vlm_01t, half notes in vlm_01tb
// Has to be a multiple of 10, for two sides of five-row operations: 3000 / 10 = 300 operations a
// side. With 3005 the division would still give 300, only 3000 rows would be written and the final
// check would fail.
constexpr int kDeposito = 3000;    // half customers', half suppliers'
// Not to go below 200: the consignment rows name customers by n % 200, whatever this value is.
constexpr int kClienti = 500;

// Converts at run time, so it also takes the table names and SQL fragments held in the tuples
// below, which QStringLiteral could not.
QString q(const char* t) { return QString::fromUtf8(t); }

// Both years call this, so an article code on last year's rows is also found in the new year. The
// series starts at 0 and includes its bound, hence kArticoli - 1: A000000 to A099999. The prices
// run from 5 to 44.
void articoli(db::Database& db) {
    db.execute(q("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1) "
                 "INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, CODIVA, PREZZO, PREZZOA, TART) "
                 "SELECT 'A' || substr('000000' || n, -6), 'Articolo ' || n, 0, '4', 5 + n % 40, 3, '' FROM a")
                   .arg(kArticoli - 1));
    db.execute(q("INSERT INTO vlm_01s (CODICE, MAGA) SELECT CODICE, 'DP' FROM vlm_art"));
    db.execute(q("INSERT INTO vlm_alt (TIP, COD, N1) VALUES ('CI', '4', 4)"));
}

// Writes everything in one transaction. The order matters: the closed headers are derived from
// whatever vlm_01c holds at that moment, so the open rows have to come after them.
void annoPrecedente(db::Database& db) {
    db::Transaction t(db);
    // The number passed is 250000 + 1500 + 1000 = 252500, above the highest operation written
    // below, 252100.
    bench::inserisciDitta(db, kRighe / 4 + kDocumenti + 1000, {{"anno", 2024}, {"MAGACE", q("DP")}});
    articoli(db);
    db.execute(q("WITH RECURSIVE c(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM c WHERE n < %1) "
                 "INSERT INTO vlm_cl (CODICE, RAGSOC) SELECT 'CL' || substr('00000' || n, -5), 'Cliente ' || n FROM c")
                   .arg(kClienti - 1));
    db.execute(q("WITH RECURSIVE f(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM f WHERE n < 49) "
                 "INSERT INTO vlm_fo (CODICE, RAGSOC) SELECT 'FO' || substr('000' || n, -3), 'Fornitore ' || n FROM f"));
    // The year's closed business: invoiced sales and loads.
    db.execute(q("WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1), "
                 "r(k) AS (VALUES (1), (2), (3), (4)) "
                 "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, DATAOP, "
                 "TEST_ACQU, CLIFOR, TCLIFOR) "
                 "SELECT n, CASE WHEN n % 2 = 0 THEN 'AM' ELSE 'VF' END, k, "
                 "'A' || substr('000000' || ((n * 7 + k * 13) % %2), -6), CASE WHEN n % 2 = 0 THEN 'AM' ELSE 'VE' END, "
                 "3, 5, '4', 'DP', '2024-05-15', 'N', 'CL00001', CASE WHEN n % 2 = 0 THEN 'F' ELSE 'C' END FROM op, r")
                   .arg(kRighe / 4)
                   .arg(kArticoli));
    // DISTINCT folds the four rows of an operation into one header. Run after the open rows were
    // added, it would give those operations a closed header too.
    db.execute(q("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, FAT, TESTFATT) SELECT DISTINCT "
                 "OPERAZIONE, TIPO, TCLIFOR, CLIFOR, '2024-05-15', '1', 'N' FROM vlm_01c"));
    // The open vouchers (vlm_01t) and delivery notes (vlm_01tb), never invoiced.
    const int base = kRighe / 4 + 1;
    // Vouchers take operations 250001 to 250750 and notes 250751 to 251500. The third element is
    // an SQL expression pasted into the SELECT, not a value, so its quotes belong to the SQL.
    for (const auto& [testata, righe, bolla, da, a] :
         {std::tuple{"vlm_01t", "vlm_01c", "''", base, base + kDocumenti / 2 - 1},
          std::tuple{"vlm_01tb", "vlm_01cb", "'B' || n", base + kDocumenti / 2, base + kDocumenti - 1}}) {
        // The totals agree with the rows written next: three VE rows of 1 x 10 make TOTALEL 30 and
        // ARTICV 3, one VP row makes TOTALEP 10 and ARTICP 1. The offset n % 360 is at most 359
        // days, so the dates stay within 2024.
        db.execute(q("WITH RECURSIVE op(n) AS (SELECT %1 UNION ALL SELECT n + 1 FROM op WHERE n < %2) "
                     "INSERT INTO %3 (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, BOLLA, FAT, TESTFATT, IMPORTATO, "
                     "TOTALEL, ARTICV, TOTALEP, ARTICP) "
                     "SELECT n, 'VF', 'C', 'CL' || substr('00000' || (n % %4), -5), date('2024-01-01', '+' || (n % 360) "
                     "|| ' days'), %5, '', 'S', 0, 30, 3, 10, 1 FROM op")
                       .arg(da)
                       .arg(a)
                       .arg(q(testata))
                       .arg(kClienti)
                       .arg(q(bolla)));
        // The customer comes from the same n % kClienti as in the header, so the two agree:
        // operation 250001 gives CL00001 in both. Its first row has article (250001 * 11 + 17) %
        // 100000 = 50028, that is A050028.
        db.execute(q("WITH RECURSIVE op(n) AS (SELECT %1 UNION ALL SELECT n + 1 FROM op WHERE n < %2), "
                     "r(k) AS (VALUES (1), (2), (3), (4)) "
                     "INSERT INTO %3 (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, COLLI, PREZZO, CODIVA, MAGA, "
                     "TEST_ACQU, OPE_ACQU, OPEFATDIF, OPE_AP, CLIFOR, TCLIFOR) "
                     "SELECT n, 'VF', k, 'A' || substr('000000' || ((n * 11 + k * 17) % %4), -6), "
                     "CASE WHEN k = 4 THEN 'VP' ELSE 'VE' END, 1, 1, 10, '', 'DP', 'N', 0, 0, 0, "
                     "'CL' || substr('00000' || (n % %5), -5), 'C' FROM op, r")
                       .arg(da)
                       .arg(a)
                       .arg(q(righe))
                       .arg(kArticoli)
                       .arg(kClienti));
    }
    // Consignment: customers' rows on sales, suppliers' on loads, five rows per operation.
    const int dep = base + kDocumenti;
    // Sales take operations 251501 to 251800 and loads 251801 to 252100. The literal 50 matches
    // the fifty suppliers inserted above.
    for (const auto& [tipo, tclifor, parte, da] : {std::tuple{"VF", "C", "'CL' || substr('00000' || (n % 200), -5)", dep},
                                                    std::tuple{"AM", "F", "'FO' || substr('000' || (n % 50), -3)",
                                                               dep + kDeposito / 10}}) {
        const int a = da + kDeposito / 10 - 1;
        // In these statements "n % 200" needs its space: QString::arg would read a % followed
        // directly by a digit as a placeholder.
        db.execute(q("WITH RECURSIVE op(n) AS (SELECT %1 UNION ALL SELECT n + 1 FROM op WHERE n < %2) "
                     "INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, FAT, TESTFATT) "
                     "SELECT n, '%3', '%4', %5, '2024-06-01', '', 'N' FROM op")
                       .arg(da)
                       .arg(a)
                       .arg(q(tipo))
                       .arg(q(tclifor))
                       .arg(q(parte)));
        db.execute(q("WITH RECURSIVE op(n) AS (SELECT %1 UNION ALL SELECT n + 1 FROM op WHERE n < %2), "
                     "r(k) AS (VALUES (1), (2), (3), (4), (5)) "
                     "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, COLLI, PREZZO, CODIVA, MAGA, "
                     "TEST_ACQU, OPE_ACQU, OPEFATDIF, OPE_AP, CLIFOR, TCLIFOR) "
                     "SELECT n, '%3', k, 'A' || substr('000000' || ((n * 5 + k * 3) % %6), -6), 'CD', 2, 2, 4, '4', 'DP', "
                     "'N', 0, 0, 0, %5, '%4' FROM op, r")
                       .arg(da)
                       .arg(a)
                       .arg(q(tipo))
                       .arg(q(tclifor))
                       .arg(q(parte))
                       .arg(kArticoli));
    }
    t.commit();
    // Run once the rows are in, so that SQLite's planner has statistics on the filled tables.
    db.execute(q("ANALYZE"));
}

// Holds no movements, customers or suppliers of its own. The eight accounts are the codes the
// benchmark puts in the context, so the two lists have to change together.
void annoNuovo(db::Database& db) {
    db::Transaction t(db);
    bench::inserisciDitta(db, 0, {{"anno", 2025}, {"MAGACE", q("DP")}, {"codannoprec", q("001")}});
    articoli(db);
    for (const char* conto : {"VEN", "IVV", "RES", "TRA", "RIB", "RIP", "ACQ", "IVA"})
        db.execute(q("INSERT INTO vlm_con (CODICE) VALUES (?)"), {q(conto)});
    t.commit();
}

void RiportoDocumenti(benchmark::State& state) {
    bench::UnitaTemporanee unita;
    const util::InstallationSettings impostazioni;
    Context& c = ctx();
    c.PERCORSOdati = q("C:\\VELMO");
    c.AZIENDAcorrente = q("001");
    c.ANNOcorrente = q("2025");
    c.UTENTEcorrente = q("DIZOVU");
    c.DEPOSITOprincipale = q("DP");
    c.DATAlavoro = QDate(2025, 1, 10);
    c.CONTOvendite = q("VEN"), c.CONTOivavendite = q("IVV"), c.CONTOricaviesenti = q("RES");
    c.CONTOspesetrasporto = q("TRA"), c.CONTOriba = q("RIB"), c.CONTOriporto = q("RIP");
    c.CONTOacquisti = q("ACQ"), c.CONTOivaacquisti = q("IVA");
    files::prepareDrives();
    const QString vecchio = yearend::archivioAnno(q("001"), 2024);
    const QString nuovo = yearend::archivioAnno(q("001"), 2025);
    files::makeFolder(files::parentWin(vecchio));
    files::makeFolder(files::parentWin(nuovo));
    db::DatabasePtr prec = schema::createDatabase(files::hostPath(vecchio), schema::DbKind::Archive,
                                                  impostazioni.passwordArchivi);
    annoPrecedente(*prec);
    db::DatabasePtr cur = schema::createDatabase(files::hostPath(nuovo), schema::DbKind::Archive,
                                                 impostazioni.passwordArchivi);
    annoNuovo(*cur);
    // The context shares ownership of the new year's archive from here until the reset after the
    // loop.
    c.DBazienda = cur;
    bench::Risposte risposte;
    for (auto _ : state) {
        qint64 passi = 0;
        // One counter serves both calls. It is raised before the comparison, so the callback
        // returns true each time.
        const yearend::Avanzamento avanzamento([&](const QString&, const QString&, qint64, qint64) { return ++passi > 0; });
        auto t0 = std::chrono::steady_clock::now();
        const yearend::EsitoRipresa sospesi = yearend::RIPRENDEbuoniddt(*cur, *prec, avanzamento);
        const double msSospesi = bench::msDa(t0);
        t0 = std::chrono::steady_clock::now();
        const yearend::EsitoRipresa deposito = yearend::RIPRENDEdeposito(*cur, *prec, avanzamento);
        const double msDeposito = bench::msDa(t0);
        // Vouchers and notes are checked by operations, the consignment by rows: its 3000 rows are
        // only 600 operations. Without this a run that carried over less would report a flattering
        // time. The break leads to the closing code below.
        if (sospesi.operazioni != kDocumenti || deposito.righe != kDeposito) {
            state.SkipWithError("ripresa incompleta");
            break;
        }
        state.counters["sospesi_ms"] = msSospesi;
        state.counters["deposito_ms"] = msDeposito;
        state.counters["totale_ms"] = msSospesi + msDeposito;
        state.counters["documenti"] = double(sospesi.operazioni);
        state.counters["operazioni_deposito"] = double(deposito.operazioni);
        state.counters["messaggi"] = double(risposte.messaggi);
    }
    // The context outlives this function, so it lets go of the archive before the archive is
    // closed.
    c.DBazienda.reset();
    cur->close();
    prec->close();
}
// A single iteration, because the archives are filled once before the loop and a second pass would
// find them as the first left them.
BENCHMARK(RiportoDocumenti)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return bench::eseguiBenchmark(argc, argv); }
