// The carry-over of the generic customer's suspended operations on a large archive: last year
// holds 100 000 articles and 1 000 000 movement rows, among them 3 000 open sales of the generic
// customer (two books booked, a used book on deposit and a book delivered each, one in three
// with money open); this year already holds 500 000 rows. Measured: the whole run, each
// operation in its own transaction and marked in last year's archive.
// Reported: "riporto_ms", "operazioni" and "ms_per_operazione" (the limit is 2 minutes).
//
//   bench_riporto_sospesi      (VELMO_BENCH_DIR: folder of the archives)
#include "platform/context.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support.h"
#include "util/installation_settings.h"
#include "yearend/cambio_anno.h"
#include "yearend/riporto_sospesi.h"

#include <QFile>

using namespace velmo;

namespace {

// Times RIPRENDEsospesi between a 2024 and a 2025 archive that archivio fills in the same way at
// different sizes. Only the 2024 one then gets the open sales from sospese, numbered straight
// after the closed operations. Both are built inside the benchmark loop with its timer paused, so
// a pass starts from fresh files. A pass counts only if the result reports every open sale and
// last year's archive shows as many marked.
constexpr int kArticoli = 100000;
constexpr int kRighePrecedente = 1000000;
constexpr int kRigheCorrente = 500000;
constexpr int kSospese = 3000;

QString s(const char* t) { return QString::fromUtf8(t); }

// Articles, their main-store rows and sales and loads of four rows each, numbered from 1.
void archivio(db::Database& db, int righe, int anno) {
    // For last year this number is 250000 + 3000 = 253000, exactly the last open sale that sospese
    // writes.
    bench::inserisciDitta(db, righe / 4 + kSospese, {{"anno", anno}, {"MAGACE", s("DP")}, {"operCO", righe}});
    bench::inserisciAliquote(db, {{"4", 4, "Iva 4"}, {"22", 22, "Iva 22"}, {"ES", 0, "Esente"}});
    db.execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1) "
                              "INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, CODIVA, PREZZO, PREZZOA, TART) "
                              "SELECT 'A' || substr('000000' || n, -6), 'Articolo ' || n, 0, '4', 5 + n % 40, 3, '' "
                              "FROM a")
                   .arg(kArticoli - 1));
    db.execute(s("INSERT INTO vlm_01s (CODICE, MAGA, SCORTA) SELECT CODICE, 'DP', 2 FROM vlm_art"));
    // Loads bring in 8 and sales take 3, so no article is sold beyond what was loaded. As 7 shares
    // no factor with 100000, the rows spread evenly over the articles: with 500000 rows an article
    // has at least two loads, 16 pieces, against at most four sales, 12 pieces.
    db.execute(QStringLiteral(
                   "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1), "
                   "r(k) AS (VALUES (1), (2), (3), (4)) "
                   "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, DATAOP) "
                   "SELECT n, CASE WHEN n % 2 = 0 THEN 'AM' ELSE 'VF' END, k, "
                   "'A' || substr('000000' || ((n * 7 + k * 13) % %2), -6), CASE WHEN n % 2 = 0 THEN 'AM' ELSE 'VE' END, "
                   "CASE WHEN n % 2 = 0 THEN 8 ELSE 3 END, 5, '4', 'DP', '2024-05-15' FROM op, r")
                   .arg(righe / 4)
                   .arg(kArticoli));
    // One header per operation, whatever its rows. IMPORTATO has to be 0 here, since the benchmark
    // later counts the headers where it is not.
    db.execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, DATA, CLIFOR, TCLIFOR, FAT, IMPORTATO) "
                 "SELECT DISTINCT OPERAZIONE, TIPO, 'VB', '2024-05-15', 'CL-GE', 'C', '1', 0 FROM vlm_01c"));
}

// Last year's open sales of the generic customer, after the others.
void sospese(db::Database& db) {
    // Operations 250001 to 253000. Starting any lower would reuse the number of a closed
    // operation.
    const qint64 primo = kRighePrecedente / 4 + 1;
    // ARTICP is 2 to match the two VP rows written below. The amount 12.5 falls on numbers
    // divisible by 3, such as 250002, which makes 1000 of the 3000.
    db.execute(QStringLiteral(
                   "WITH RECURSIVE op(n) AS (SELECT %1 UNION ALL SELECT n + 1 FROM op WHERE n < %2) "
                   "INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, DATA, CLIFOR, TCLIFOR, FAT, IMPORTATO, NOME, VIA, "
                   "CITTA, TELEFONO, SCUOLA, CLASSE, SEZIONE, ARTICP, DIFFERENZA) "
                   "SELECT n, 'VF', 'VP', '2024-06-10', 'CL-GE', 'C', '0', 0, 'Cliente ' || n, 'Via Roma ' || n, 'Roma', "
                   "'06 ' || n, '', '' || (1 + n % 5), 'A', 2, CASE WHEN n % 3 = 0 THEN 12.5 ELSE 0 END FROM op")
                   .arg(primo)
                   .arg(primo + kSospese - 1));
    // The pairs in r give each operation its four rows with a fixed TQUA by row number: VP, VP,
    // DU, VE.
    db.execute(QStringLiteral(
                   "WITH RECURSIVE op(n) AS (SELECT %1 UNION ALL SELECT n + 1 FROM op WHERE n < %2), "
                   "r(k, tqua) AS (VALUES (1, 'VP'), (2, 'VP'), (3, 'DU'), (4, 'VE')) "
                   "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, DATAOP, COLLI) "
                   "SELECT n, 'VF', k, 'A' || substr('000000' || ((n * 11 + k * 17) % %3), -6), tqua, 1, 12, '4', 'DP', "
                   "'2024-06-10', 1 FROM op, r")
                   .arg(primo)
                   .arg(primo + kSospese - 1)
                   .arg(kArticoli));
}

// The codes set here have to exist in the archives: the rates are among those archivio inserts,
// the accounts among those the benchmark inserts in the new year. The shared helper runs first, so
// where both set a field the value here stands.
void impostaConti() {
    bench::impostaContiRicavi();
    Context& c = ctx();
    c.IVAstandard = s("22");
    c.IVAesente = s("ES");
    c.IVAtrasporto = s("22");
    c.CONTOcassa = s("0101");
    c.CONTOriba = s("0102");
    c.CONTOriporto = s("0201");
    c.CONTOivavendite = s("0301");
    c.CONTOspesetrasporto = s("0402");
    c.CONTOabbuoni = s("0403");
    c.CONTOvendite = s("0501");
}

// Sets the context once, then builds, runs and checks inside the loop. The dialog provider is
// swapped for the whole function and handed back at the end.
void RiportoSospesi(benchmark::State& state) {
    bench::UnitaTemporanee unita;
    const util::InstallationSettings impostazioni;
    Context& c = ctx();
    c.PERCORSOdati = s("C:\\VELMO");
    c.AZIENDAcorrente = s("001");
    c.ANNOcorrente = s("2025");
    c.UTENTEcorrente = s("DIZOVU");
    c.DEPOSITOprincipale = s("DP");
    c.DATAlavoro = QDate(2025, 1, 10);
    c.NONIMPORTAsospesi = false;
    impostaConti();
    files::prepareDrives();
    auto precedenti = dialogs::setProvider(std::make_unique<bench::Risposte>());
    for (auto _ : state) {
        // Filling one and a half million rows would otherwise be counted in the benchmark's own
        // time.
        state.PauseTiming();
        db::DatabasePtr archivi[2];
        for (int i = 0; i < 2; ++i) {
            const QString percorso = yearend::archivioAnno(s("001"), 2024 + i);
            files::makeFolder(files::parentWin(percorso));
            // The path is the same in each pass, so a file left by an earlier one is removed
            // first. On the first pass there is nothing to remove and the result is ignored.
            QFile::remove(files::hostPath(percorso));
            archivi[i] = schema::createDatabase(files::hostPath(percorso), schema::DbKind::Archive,
                                                impostazioni.passwordArchivi);
            db::Transaction t(*archivi[i]);
            // Index 0 is 2024 and index 1 is 2025. sospese has to follow archivio, whose headers
            // are taken from all the rows present.
            archivio(*archivi[i], i == 0 ? kRighePrecedente : kRigheCorrente, 2024 + i);
            if (i == 0)
                sospese(*archivi[i]);
            else
                bench::inserisciConti(*archivi[i], {"0101", "0102", "0103", "0201", "0301", "0402", "0403", "0501",
                                                    "0502", "0503", "0504", "0505"});
            if (i == 1)
                archivi[i]->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('CL-GE', 'Cliente generico')"));
            t.commit();
            // After the commit, so that the statistics cover the rows just written.
            archivi[i]->execute(s("ANALYZE"));
        }
        db::Database& precedente = *archivi[0];
        db::Database& corrente = *archivi[1];
        c.DBazienda = archivi[1];
        state.ResumeTiming();

        qint64 passi = 0;
        const auto t0 = std::chrono::steady_clock::now();
        const yearend::EsitoSospesi e = yearend::RIPRENDEsospesi(
            corrente, precedente,
            yearend::Avanzamento([&](const QString&, const QString&, qint64, qint64) { return ++passi > 0; }));
        const double ms = bench::msDa(t0);
        // Both conditions are needed: a run may report success and still have carried over fewer
        // than 3000 sales.
        if (!e.riuscito() || e.riportate != kSospese) {
            state.SkipWithError(qPrintable(s("riporto non riuscito: ") + e.errore));
            break;
        }
        // Reads the marks back from last year's archive instead of relying on the returned count.
        // All headers started at 0, so exactly 3000 must now differ from it.
        const qint64 segnate =
            precedente.scalar(s("SELECT COUNT(*) FROM vlm_01t WHERE IFNULL(IMPORTATO, 0) <> 0")).toLongLong();
        if (segnate != kSospese) {
            state.SkipWithError("operazioni non segnate");
            break;
        }
        state.counters["riporto_ms"] = ms;
        state.counters["operazioni"] = double(e.riportate);
        // The divisor cannot be zero, as the check above has fixed it at 3000.
        state.counters["ms_per_operazione"] = ms / double(e.riportate);
        state.counters["avanzamenti"] = double(passi);
        // The context's share is dropped before the archives are closed, so it does not keep a
        // closed one.
        c.DBazienda.reset();
        for (auto& a : archivi)
            a->close();
    }
    // Needed for the two breaks, which skip the release inside the loop. After a complete pass it
    // changes nothing.
    c.DBazienda.reset();
    dialogs::setProvider(std::move(precedenti));
}
// With more iterations the counters would show the last pass only, since each pass overwrites
// them.
BENCHMARK(RiportoSospesi)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return bench::eseguiBenchmark(argc, argv); }
