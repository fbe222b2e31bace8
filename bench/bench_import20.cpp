// The import of a version 2.0 archive of 100 000 articles and 500 000 movement rows (125 000
// sales of four rows, each with its VAT summary and two accounting rows) into an open company
// archive: reading every table first, the transfer of every table without questions, every
// conversion and the balances recalculation. The figure is the whole run, "mediana_ms".
//
//   bench_import20     (VELMO_BENCH_DIR: folder of the archives)
#include "accounting/accounting.h"
#include "platform/context.h"
#include "platform/db.h"
#include "schema/create.h"
#include "schema/registry.h"
#include "support.h"
#include "util/commands.h"
#include "yearend/archivio20.h"
#include "yearend/importa20.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using namespace velmo;

namespace {

constexpr int kArticoli = 100000;
constexpr int kRighe = 500000;
constexpr int kRighePerOperazione = 4;
constexpr int kClienti = 2000;

// The version 2.0 archive: the current tables, the summaries without key and the old fields.
QString creaOrigine(const QString& cartella) {
    // The file is first created with the current schema and then altered, so the changes to the
    // tables come before any row is written.
    const QString percorso = QDir(cartella).filePath(QStringLiteral("ARC20.MDB"));
    db::DatabasePtr db = schema::createDatabase(percorso, schema::DbKind::Archive);
    // CREATE TABLE AS copies the columns but no key, index or constraint, which is how the
    // summaries lose theirs. The original is dropped before the renaming because its name must be
    // free.
    db->execute(QStringLiteral("CREATE TABLE vecchia AS SELECT * FROM vlm_01i"));
    db->execute(QStringLiteral("DROP TABLE vlm_01i"));
    db->execute(QStringLiteral("ALTER TABLE vecchia RENAME TO vlm_01i"));
    db->execute(QStringLiteral("ALTER TABLE vlm_01t ADD COLUMN moco INTEGER"));
    db->execute(QStringLiteral("ALTER TABLE vlm_01m ADD COLUMN COMMENTO TEXT"));
    db->execute(QStringLiteral("ALTER TABLE vlm_01m ADD COLUMN DATA TEXT"));
    // Drops the statements prepared while the tables still had their earlier layout.
    db->clearStatementCache();
    // 500 000 / 4 = 125 000 sales.
    const int operazioni = kRighe / kRighePerOperazione;
    db::Transaction t(*db);
    // The number passed is 125 001, one past the last sale written below.
    bench::inserisciDitta(*db, operazioni + 1, {{"MAGACE", QStringLiteral("DP")}, {"prgstafatt", QStringLiteral("STANDARD")}});
    db->execute(QStringLiteral("INSERT INTO vlm_dittpara DEFAULT VALUES"));
    bench::inserisciAliquote(*db, {{"22", 22, "22"}, {"4", 4, "4"}});
    bench::inserisciDeposito(*db);
    bench::inserisciConti(*db, {"0101", "0301", "0501"});
    bench::inserisciClienti(*db, kClienti);
    // Codes here have six digits, A000000 to A099999; the movement rows below build theirs with
    // the same expression.
    db->execute(QStringLiteral(
                    "WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1) "
                    "INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, CODIVA, PREZZO, TART, CONAI) "
                    "SELECT 'A' || substr('000000' || n, -6), 'Articolo ' || n, 46, '4', 10, '', 1 FROM a")
                    .arg(kArticoli - 1));
    db->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, GIAINI, VENDUTO, ARGOME, PREZZOU) "
                               "SELECT CODICE, 'DP', 46, 50, 4, 'Narrativa', 3 FROM vlm_art"));
    // Each n from 1 to 125 000 is paired with k from 1 to 4, and n * 4 + k runs without gaps, so
    // the rows go round the articles in order. Sale 1 takes articles 5 to 8; sale 24 999 takes 99
    // 997, 99 998, 99 999 and then 0, by the remainder.
    db->execute(QStringLiteral(
                    "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1), "
                    "r(k) AS (VALUES (1), (2), (3), (4)) "
                    "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, CODIVA, MAGA, "
                    "CLIFOR, TCLIFOR, UTENTE, DATAOP, TEST_ACQU) "
                    "SELECT n, 'VF', k, 'A' || substr('000000' || ((n * 4 + k) % %2), -6), 'Riga', 'VE', 1, 10, '4', 'DP', "
                    "'CL' || substr('00000' || (n % %3), -5), 'C', 'BENCH', '2019-01-15', 'N' FROM op, r")
                    .arg(operazioni)
                    .arg(kArticoli)
                    .arg(kClienti));
    // The four rows of a sale are alike in every selected column, so DISTINCT leaves one heading
    // per sale. Its total is 4 rows of 1 piece at 10, that is 40.
    db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA, FAT, BOLLA, moco, TOTALEL, ARTICV) "
                               "SELECT DISTINCT OPERAZIONE, 'VF', CLIFOR, 'C', '2019-01-15', OPERAZIONE, '', OPERAZIONE, 40, 4 "
                               "FROM vlm_01c"));
    // OPERMAGA starts at 0 in every summary; the check after the import counts those that have
    // received a value. The amounts split the total of 40 at 4 per cent: 38.46 + 1.54.
    db->execute(QStringLiteral("INSERT INTO vlm_01i (OPERAZIONE, TIPO, OPERMAGA, CIVA1, TOTIMP1, TOTIVA1) "
                               "SELECT OPERAZIONE, 'VF', 0, '4', 38.46, 1.54 FROM vlm_01t"));
    // First of two rows that balance: 40 on the customer in section D here, 40 on account 0501 in
    // section A below.
    db->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                               "IMPORTODOC, DAMAGAZZ, DATA, COMMENTO) "
                               "SELECT OPERAZIONE, 1, OPERAZIONE, 'VF', 'C', CLIFOR, 'D', 40, 1, DATA, 'Vendita' FROM vlm_01t"));
    db->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                               "IMPORTODOC, DAMAGAZZ, DATA, COMMENTO) "
                               "SELECT OPERAZIONE, 2, OPERAZIONE, 'VF', 'O', '0501', 'A', 40, 1, DATA, 'Vendita' FROM vlm_01t"));
    // Only the path is returned: the database handle is local, and the import opens the file by
    // itself.
    t.commit();
    return percorso;
}

void BM_Importa20(benchmark::State& state) {
    accounting::registerAccounting(util::commands()); // the balances recalculation of the full program
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass gets a new, empty company, since an import cannot be repeated on a filled one
        // with the same result. It is declared inside the loop, so it is destroyed at the end of
        // the pass.
        bench::Azienda azienda(bench::Azienda::Posto::Cartella);
        azienda.creaSistema();
        bench::inserisciDitta(*azienda.db, 1);
        azienda.db->execute(QStringLiteral("INSERT INTO vlm_dittpara DEFAULT VALUES"));
        azienda.sys->execute(QStringLiteral("INSERT INTO sys_ute (codice) VALUES (?)"), {ctx().UTENTEcorrente});
        // The source is built while the timing is paused, in the company's own folder.
        const QString percorso = creaOrigine(azienda.dir->path());
        state.ResumeTiming();
        // The clock covers opening the source, choosing the tables and the import itself.
        const auto t0 = std::chrono::steady_clock::now();
        try {
            auto origine = yearend::apriArchivio20(percorso, QString());
            bool azzera = false;
            const auto tabelle = yearend::SCEGLIEtabelle(*origine, *azienda.db, azzera, true);
            yearend::OpzioniImport o;
            // A borrowed pointer: azienda keeps the ownership and outlives the call.
            o.sistema = azienda.sys.get();
            yearend::importa20(*origine, *azienda.db, tabelle, o);
        } catch (const yearend::ErroreImport& e) {
            // A failed import becomes a benchmark error with its own message, and no time is
            // recorded for it.
            state.SkipWithError(e.messaggio().toStdString().c_str());
            break;
        }
        ms.push_back(bench::msDa(t0));
        state.PauseTiming();
        const qint64 righe = azienda.db->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c")).toLongLong();
        const qint64 iva = azienda.db->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA <> 0")).toLongLong();
        // Complete means that all 500 000 movement rows have arrived and all 125 000 summaries
        // have a nonzero OPERMAGA.
        if (righe != kRighe || iva != kRighe / kRighePerOperazione)
            state.SkipWithError("importazione incompleta");
        // The global context lets go of both databases here, so that it does not hold them beyond
        // the life of azienda.
        ctx().DBazienda.reset();
        ctx().DBsistema.reset();
        state.ResumeTiming();
    }
    bench::riporta(state, ms);
}
// One pass, because each needs a newly built source; the median is then that single time.
BENCHMARK(BM_Importa20)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// No window is opened, so the core application is enough. There is no global archive to release
// either, as the company lives inside the loop.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::eseguiBenchmark(argc, argv);
}
