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

struct Archivio : bench::Azienda {
    sales::Documento fattura;
    sales::ContabilitaDocumento conta;

    Archivio() : Azienda(Posto::Cartella) {
        bench::archivioVendite(*db, kArticoli, kClienti, kMovimenti / 4, 100);
        db->execute(QStringLiteral("ANALYZE"));

        // The invoice of 200 rows, written as the window writes them, and its first posting.
        sales::NuovoDocumento n;
        n.CLIENTEscelto = QStringLiteral("CL00042");
        n.DATAfinestra = ctx().DATAlavoro;
        const sales::EsitoNuovo e = sales::NUOVOdocumento(*db, fattura, n);
        fattura.operazione = e.operazione;
        sales::StatoRighe stato;
        sales::TotaliVendita totali;
        int ultima = 0;
        for (int i = 0; i < kRighe; ++i) {
            sales::RigaVendita r;
            r.TXTCODART = bench::codiceArticolo(i * 241 % kArticoli);
            r.quantita = vb::Currency::fromInt(1 + i % 3);
            r.prezzo = vb::Currency::fromInt(5 + i % 40);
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
