// The whole year change of a large archive (100 000 articles, 1 000 000 movement rows, 20 000
// customers with 200 000 accounting rows, open bookings of the generic customer, vouchers never
// invoiced, suppliers' consignment): the generation, then every carry-over in the menu's order,
// each followed by the carry-over check of its step (which also runs the archive check of both
// years). Reported per step in ms ("generazione_ms", "giacenze_ms", ..., "controllo_ms" the
// checks together) and "differenze", the differences the checks found (0 expected).
//
//   bench_cambio_anno_intero      (VELMO_BENCH_DIR: folder of the archives)
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support.h"
#include "util/installation_settings.h"
#include "yearend/cambio_anno_archivi.h"
#include "yearend/riporto_documenti.h"
#include "yearend/riporto_giacenze.h"
#include "yearend/riporto_saldi.h"
#include "yearend/riporto_sospesi.h"
#include "yearend/verifica_riporto.h"

#include <QDir>

#include <iostream>

using namespace velmo;

namespace {

constexpr int kArticoli = 100000;
constexpr int kRighe = 1000000;
constexpr int kClienti = 20000;
constexpr int kRegistrazioni = 50000; // of four rows each
constexpr int kPrenotazioni = 2000;
constexpr int kBuoni = 1000;
constexpr int kDepositi = 500;

void riempi(db::Database& db) {
    db::Transaction t(db);
    bench::inserisciDitta(db, 900000, {{"anno", 2024}, {"MAGACE", QStringLiteral("DP")}, {"OPERCO", 900000}});
    bench::inserisciConti(db, {"0101", "0102", "0103", "0201", "0301", "0302", "0401", "0402", "0403", "0404", "0501",
                               "0502", "0503", "0504", "0505"});
    bench::inserisciClienti(db, kClienti);
    db.execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('CL-GE', 'Cliente generico')"));
    db.execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('FO0001', 'Editore')"));
    db.execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '4', 'Iva 4', 4)"));
    db.execute(QStringLiteral(
                   "WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1) "
                   "INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, CODIVA, PREZZO, PREZZOA, TART) "
                   "SELECT 'A' || substr('000000' || n, -6), 'Articolo ' || n, 0, '4', 5 + n % 40, 3, "
                   "CASE WHEN n % 50 = 0 THEN 'A' ELSE '' END FROM a")
                   .arg(kArticoli - 1));
    db.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, SCORTA) SELECT CODICE, 'DP', 2 FROM vlm_art"));
    db.execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER) SELECT CODICE, 'DP', 'AB', t.v "
                              "FROM vlm_art, (SELECT 'S' AS v UNION ALL SELECT 'M' UNION ALL SELECT 'L') t WHERE TART = 'A'"));
    // Loads of 8 and counter sales of 3 alternate; every thousandth load is of used books.
    db.execute(QStringLiteral(
                   "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1), "
                   "r(k) AS (VALUES (1), (2), (3), (4)) "
                   "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, NUMPER, "
                   "DATAOP, TEST_ACQU) "
                   "SELECT n, CASE WHEN n % 2 = 0 THEN 'AM' ELSE 'VF' END, k, "
                   "'A' || substr('000000' || ((n * 7 + k * 13) % %2), -6), "
                   "CASE WHEN n % 2 = 1 THEN 'VE' WHEN n % 1000 = 0 THEN 'AU' ELSE 'AM' END, "
                   "CASE WHEN n % 2 = 0 THEN 8 ELSE 3 END, 5, '4', 'DP', "
                   "CASE WHEN ((n * 7 + k * 13) % %2) % 50 = 0 THEN 'M' ELSE '' END, '2024-05-15', 'N' FROM op, r")
                   .arg(kRighe / 4)
                   .arg(kArticoli));
    db.execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, DATA) SELECT DISTINCT OPERAZIONE, TIPO, "
                              "'VB', '2024-05-15' FROM vlm_01c"));
    // The customers' sales entries.
    db.execute(QStringLiteral(
                   "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1), "
                   "v(n, cliente, merce) AS (SELECT n, 'CL' || substr('0000' || ((n * 7919) % %2), -5), "
                   "((n * 104729) % 50000 + 100) / 100.0 FROM op), r(k) AS (VALUES (1), (2), (3), (4)) "
                   "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                   "IMPORTODOC, DATAINS, UTENTE, DESCRIZIONE) "
                   "SELECT n, k, 0, 'PN', CASE k WHEN 1 THEN 'C' ELSE 'O' END, "
                   "CASE k WHEN 1 THEN cliente WHEN 2 THEN '0501' WHEN 3 THEN '0301' ELSE '0502' END, "
                   "CASE k WHEN 1 THEN 'D' ELSE 'A' END, "
                   "CASE k WHEN 1 THEN ROUND(merce + ROUND(merce * 0.22, 4) + 5, 4) WHEN 2 THEN merce "
                   "WHEN 3 THEN ROUND(merce * 0.22, 4) ELSE 5 END, '2024-01-15', 'BENCH', 'Vendita' FROM v, r")
                   .arg(kRegistrazioni)
                   .arg(kClienti));
    // The generic customer's bookings with a deposit of 10,00 (cash against the customer).
    db.execute(QStringLiteral(
                   "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1) "
                   "INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, DATA, CLIFOR, TCLIFOR, NOME, FAT, IMPORTATO, ARTICP, "
                   "TOTALEP, DIFFERENZA, OPERCO) SELECT 500000 + n, 'VF', 'VP', '2024-09-01', 'CL-GE', 'C', 'Alunno ' || n, "
                   "'0', 0, 1, 5, -10, 800000 + n FROM op")
                   .arg(kPrenotazioni));
    db.execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, "
                              "DATAOP, TEST_ACQU) SELECT OPERAZIONE, 'VF', 1, 'A' || substr('000000' || (OPERAZIONE % %1), -6), "
                              "'VP', 1, 5, '4', 'DP', '2024-09-01', 'N' FROM vlm_01t WHERE OPERAZIONE > 500000 AND "
                              "OPERAZIONE <= 500000 + %2")
                   .arg(kArticoli)
                   .arg(kPrenotazioni));
    db.execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                              "IMPORTODOC, DATAINS) SELECT OPERCO, k, OPERAZIONE, 'VF', CASE k WHEN 1 THEN 'O' ELSE 'C' END, "
                              "CASE k WHEN 1 THEN '0101' ELSE 'CL-GE' END, CASE k WHEN 1 THEN 'D' ELSE 'A' END, 10, "
                              "'2024-09-01' FROM vlm_01t, (SELECT 1 AS k UNION ALL SELECT 2) WHERE OPERAZIONE > 500000 "
                              "AND OPERAZIONE <= 500000 + %1")
                   .arg(kPrenotazioni));
    // Vouchers of named customers never invoiced.
    db.execute(QStringLiteral(
                   "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1) "
                   "INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, DATA, CLIFOR, TCLIFOR, FAT, BOLLA, TESTFATT, IMPORTATO, "
                   "OPEFATDIF, TOTALEL, ARTICV, OPERCO) SELECT 600000 + n, 'VF', 'VD', '2024-10-01', "
                   "'CL' || substr('0000' || (n % %2), -5), 'C', '', '', 'S', 0, 0, 10, 2, 0 FROM op")
                   .arg(kBuoni)
                   .arg(kClienti));
    db.execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, "
                              "DATAOP, TEST_ACQU) SELECT OPERAZIONE, 'VF', 1, 'A' || substr('000000' || (OPERAZIONE % %1), -6), "
                              "'VE', 2, 5, '4', 'DP', '2024-10-01', 'N' FROM vlm_01t WHERE OPERAZIONE > 600000 AND "
                              "OPERAZIONE <= 600000 + %2")
                   .arg(kArticoli)
                   .arg(kBuoni));
    // A supplier's consignment load still open.
    db.execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, DATA, CLIFOR, TCLIFOR, OPERCO) VALUES "
                              "(700001, 'AM', '2024-11-01', 'FO0001', 'F', 0)"));
    db.execute(QStringLiteral(
                   "WITH RECURSIVE r(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM r WHERE k < %1) "
                   "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, DATAOP, "
                   "TEST_ACQU, OPE_ACQU, OPEFATDIF, CLIFOR, TCLIFOR) SELECT 700001, 'AM', k, "
                   "'A' || substr('000000' || (k * 97 % %2), -6), 'CD', 4, 3, '4', 'DP', '2024-11-01', 'N', 0, 0, "
                   "'FO0001', 'F' FROM r")
                   .arg(kDepositi)
                   .arg(kArticoli));
    t.commit();
    db.execute(QStringLiteral("ANALYZE"));
}

void CambioAnnoIntero(benchmark::State& state) {
    bench::UnitaTemporanee unita;
    const util::InstallationSettings impostazioni;
    Context& c = ctx();
    c.PERCORSOdati = QStringLiteral("C:\\VELMO");
    c.AZIENDAcorrente = QStringLiteral("001");
    c.ANNOcorrente = QStringLiteral("2024");
    c.UTENTEcorrente = QStringLiteral("DIZOVU");
    c.DEPOSITOprincipale = QStringLiteral("DP");
    c.DATAlavoro = QDate(2024, 12, 31);
    c.IVAstandard = QStringLiteral("4");
    c.IVAesente = QStringLiteral("4");
    c.IVAtrasporto = QStringLiteral("4");
    bench::impostaContiRicavi();
    bench::impostaContiAcquisti();
    c.CONTOriba = QStringLiteral("0102");
    c.CONTOpos = QStringLiteral("0103");
    c.CONTOriporto = QStringLiteral("0201");
    c.CONTOabbuoni = QStringLiteral("0403");
    c.CONTOvendite = QStringLiteral("0501");
    files::prepareDrives();
    const QString vecchio = yearend::archivioAnno(QStringLiteral("001"), 2024);
    files::makeFolder(files::parentWin(vecchio));
    db::DatabasePtr db = schema::createDatabase(files::hostPath(vecchio), schema::DbKind::Archive, impostazioni.passwordArchivi);
    riempi(*db);
    c.DBazienda = db;
    {
        // The closing year's counters and balances from its rows (not measured).
        db::Transaction t(*db);
        if (!yearend::ricalcolaArchivio(*db, yearend::Avanzamento()).riuscito) {
            state.SkipWithError("progressivi dell'anno chiuso non ricalcolati");
            return;
        }
        yearend::ricalcolaSaldi(*db);
        t.commit();
    }
    auto precedenti = dialogs::setProvider(std::make_unique<bench::Risposte>());
    for (auto _ : state) {
        QDir(files::hostPath(yearend::cartellaAnno(QStringLiteral("001"), 2025))).removeRecursively();
        c.DBazienda = db;
        c.ANNOcorrente = QStringLiteral("2024");
        auto t0 = std::chrono::steady_clock::now();
        if (yearend::generaArchivi(yearend::Avanzamento()) != yearend::EsitoGenerazione::Fatto) {
            state.SkipWithError("generazione non riuscita");
            break;
        }
        state.counters["generazione_ms"] = bench::msDa(t0);
        db::DatabasePtr nuovo = db::Database::open(yearend::archivioAnno(QStringLiteral("001"), 2025),
                                                   yearend::opzioniArchivio());
        c.DBazienda = nuovo;
        c.ANNOcorrente = QStringLiteral("2025");
        c.DATAlavoro = QDate(2025, 1, 8);
        double controllo = 0;
        qint64 differenze = 0;
        const struct {
            const char* nome;
            yearend::PassoRiporto passo;
            std::function<void()> esegui;
        } passi[] = {
            {"giacenze_ms", yearend::PassoRiporto::Giacenze, [&] { yearend::RIPRENDEgiacenze(*nuovo, *db, {}); }},
            {"saldi_ms", yearend::PassoRiporto::Saldi,
             [&] { yearend::RIPRENDEsaldi(*nuovo, *db, c.DATAlavoro, c.UTENTEcorrente, {}); }},
            {"sospese_ms", yearend::PassoRiporto::Sospesi, [&] { yearend::RIPRENDEsospesi(*nuovo, *db, {}); }},
            {"buoni_ddt_ms", yearend::PassoRiporto::BuoniDdt, [&] { yearend::RIPRENDEbuoniddt(*nuovo, *db, {}); }},
            {"deposito_ms", yearend::PassoRiporto::Deposito, [&] { yearend::RIPRENDEdeposito(*nuovo, *db, {}); }},
        };
        for (const auto& p : passi) {
            auto t1 = std::chrono::steady_clock::now();
            const yearend::InizioRiporto inizio = yearend::inizioRiporto(*nuovo, *db);
            controllo += bench::msDa(t1);
            t1 = std::chrono::steady_clock::now();
            p.esegui();
            state.counters[p.nome] = bench::msDa(t1);
            t1 = std::chrono::steady_clock::now();
            const auto d = yearend::verificaRiporto(*nuovo, *db, {p.passo}, &inizio);
            controllo += bench::msDa(t1);
            differenze += qint64(d.size());
            for (size_t i = 0; i < d.size() && i < 5; ++i)
                std::cerr << p.nome << ": " << d[i].testo().toStdString() << std::endl;
        }
        state.counters["controllo_ms"] = controllo;
        state.counters["differenze"] = double(differenze);
        state.counters["operazioni_nuovo_anno"] = nuovo->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t")).toDouble();
        nuovo->close();
    }
    dialogs::setProvider(std::move(precedenti));
    c.DBazienda.reset();
    db->close();
}
BENCHMARK(CambioAnnoIntero)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return bench::eseguiBenchmark(argc, argv); }
