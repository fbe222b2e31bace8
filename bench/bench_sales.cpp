// Saving and posting a sales invoice of 200 rows on a generated archive of 50 000 articles,
// 5 000 customers and 1 000 000 movement rows: the header, the totals and VAT summary rebuilt
// from the rows, the expense groups, the whole accounting entry posted again with the balances
// of the customer and the ledger accounts, in one transaction (the save of the foot tab with a
// changed transport amount, taken as a full re-post).
//
//   BM_SalvaFattura200   one save and posting ("mediana_ms")
//
//   bench_sales     (VELMO_BENCH_DIR: folder of the archive)
#include "platform/context.h"
#include "platform/db.h"
#include "sales/documento_vendita.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "support.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace velmo;
using vb::Currency;

namespace {

constexpr int kArticoli = 50000;
constexpr int kClienti = 5000;
constexpr int kMovimenti = 1000000;
constexpr int kRighe = 200;

struct Archivio {
    std::unique_ptr<QTemporaryDir> dir;
    db::DatabasePtr db;
    sales::Documento fattura;
    sales::ContabilitaDocumento conta;

    Archivio() {
        dir = bench::cartellaArchivio();
        db = bench::creaArchivio(*dir);
        Context& c = ctx();
        c.DBazienda = db;
        bench::impostaContestoVendite();
        c.DEPOSITOprincipale = QStringLiteral("DP");
        c.AVVISOsottocosto = false;
        c.AVVISOprezzozero = false;
        c.AVVISOgiacenzanegativa = QStringLiteral("N");
        c.CONTOcassa = QStringLiteral("0101");
        c.CONTOivavendite = QStringLiteral("0301");
        c.CONTOvendite = QStringLiteral("0501");
        c.CONTOricavitrasporto = QStringLiteral("0502");
        c.CONTOconai = QStringLiteral("0503");
        c.CONTOproventivari = QStringLiteral("0504");
        c.CONTOricaviesenti = QStringLiteral("0505");

        db->execute(QStringLiteral("PRAGMA cache_size = -262144"));
        {
            db::Transaction t(*db);
            db->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, operazione, operCO, IVASPTRASP, IVAESENTE) "
                                       "VALUES ('Bench', 1000000, 1000000, '22', 'ES')"));
            for (auto [cod, n1] : {std::pair{"22", 22}, {"4", 4}, {"10", 10}, {"ES", 0}})
                db->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', ?, ?, ?)"),
                            {QLatin1String(cod), QLatin1String(cod), n1});
            for (const char* conto : {"0101", "0301", "0501", "0502", "0503", "0504", "0505"})
                db->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"),
                            {QLatin1String(conto), QLatin1String(conto)});
            db->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                       "INSERT INTO vlm_cl (CODICE, RAGSOC) SELECT 'CL' || substr('0000' || i, -5), "
                                       "'Cliente ' || i FROM n")
                            .arg(kClienti - 1));
            db->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                       "INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, PREZZO, PESO, GIACENZA, CODICEFO) "
                                       "SELECT 'A' || substr('000000' || i, -7), 'Articolo ' || i, "
                                       "CASE i % 3 WHEN 0 THEN '22' ELSE '4' END, (i % 500) / 10.0 + 1, 0.3, 100, "
                                       "'FORN1' FROM n")
                            .arg(kArticoli - 1));
            // Earlier sales of four lines each: customer, goods, VAT, transport.
            db->execute(QStringLiteral(
                "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1), "
                "v(n, cliente, merce) AS (SELECT n, 'CL' || substr('0000' || (abs(random()) % %2), -5), "
                "(abs(random()) % 50000 + 100) / 100.0 FROM op), r(k) AS (VALUES (1), (2), (3), (4)) "
                "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                "DATAINS, UTENTE, DESCRIZIONE, DAMAGAZZ) "
                "SELECT n, k, n, 'VF', CASE k WHEN 1 THEN 'C' ELSE 'O' END, "
                "CASE k WHEN 1 THEN cliente WHEN 2 THEN '0501' WHEN 3 THEN '0301' ELSE '0502' END, "
                "CASE k WHEN 1 THEN 'D' ELSE 'A' END, "
                "CASE k WHEN 1 THEN ROUND(merce * 1.22 + 5, 4) WHEN 2 THEN merce WHEN 3 THEN ROUND(merce * 0.22, 4) "
                "ELSE 5 END, '2024-01-15', 'BENCH', 'Vendita', 1 FROM v, r ORDER BY n, k")
                            .arg(kMovimenti / 4)
                            .arg(kClienti));
            for (auto [tab, tipo] : {std::pair{"vlm_cl", "C"}, {"vlm_con", "O"}})
                db->execute(QStringLiteral(
                                "UPDATE %1 SET SALDODARE = (SELECT ROUND(COALESCE(SUM(IMPORTODOC), 0), 4) FROM vlm_01m m "
                                "WHERE m.TCLIFOR = '%2' AND m.CONTO = %1.CODICE AND m.SEZIONE = 'D'), SALDOAVERE = "
                                "(SELECT ROUND(COALESCE(SUM(IMPORTODOC), 0), 4) FROM vlm_01m m WHERE m.TCLIFOR = '%2' "
                                "AND m.CONTO = %1.CODICE AND m.SEZIONE = 'A')")
                                .arg(QLatin1String(tab), QLatin1String(tipo)));
            db->execute(QStringLiteral("UPDATE vlm_cl SET SALDO = SALDODARE - SALDOAVERE"));
            db->execute(QStringLiteral("UPDATE vlm_con SET SALDO = SALDODARE - SALDOAVERE"));
            t.commit();
        }
        db->execute(QStringLiteral("ANALYZE"));

        // The invoice of 200 rows, written as the window writes them, and its first posting.
        sales::NuovoDocumento n;
        n.CLIENTEscelto = QStringLiteral("CL00042");
        n.DATAfinestra = c.DATAlavoro;
        const sales::EsitoNuovo e = sales::NUOVOdocumento(*db, fattura, n);
        fattura.operazione = e.operazione;
        sales::StatoRighe stato;
        sales::TotaliVendita totali;
        int ultima = 0;
        for (int i = 0; i < kRighe; ++i) {
            sales::RigaVendita r;
            r.TXTCODART = QStringLiteral("A%1").arg(i * 241 % kArticoli, 7, 10, QLatin1Char('0'));
            r.TXTQUA = QString::number(1 + i % 3);
            r.txtpre = QString::number(5 + i % 40);
            r.Txtiva = i * 241 % kArticoli % 3 == 0 ? QStringLiteral("22") : QStringLiteral("4");
            r.txtCODcli = n.CLIENTEscelto;
            sales::SCRIVEriga(*db, fattura, stato, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, ultima, totali);
        }
        salva(QStringLiteral("0"));
    }

    void salva(const QString& trasporto) {
        sales::DatiPiede p;
        p.txtspetra = trasporto;
        p.txtspeimp = p.txtspeese = p.txtconai = p.txtPsco = QStringLiteral("0");
        bool ricalcola = true;
        sales::SALVAdocumento(*db, fattura, p, ricalcola, true, conta);
    }
};

Archivio& archivio() {
    static Archivio a;
    return a;
}

void BM_SalvaFattura200(benchmark::State& state) {
    Archivio& a = archivio();
    std::vector<double> ms;
    int giro = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        a.salva(QString::number(5 + giro++ % 7));
        ms.push_back(bench::msDa(t0));
    }
    bench::riporta(state, ms);
}
BENCHMARK(BM_SalvaFattura200)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::eseguiBenchmark(argc, argv, [] { archivio(); });
}
