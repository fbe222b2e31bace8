// A row changed in a posted sales invoice of 50 / 200 / 1 000 / 5 000 rows: the row written again
// with another quantity, its stock, the header totals, the VAT summary and the entry following it,
// in one transaction, on an archive of 50 000 articles and 250 000 earlier sales (a million
// movement rows). The archive is kept without the disk's sync, so the figure is the change's own
// work: what it costs beyond its rows is the document's length.
//
//   BM_RigaCambiata/N    one change of row N/2 ("mediana_ms"), its quantity 2 and 3 in turn
//
//   bench_riga_fattura     (VELMO_BENCH_DIR: folder of the archive)
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "posting/vendita_aperta.h"
#include "sales/documento_vendita.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "support.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

using namespace velmo;
using vb::Currency;

namespace {

constexpr int kArticoli = 50000;
constexpr int kClienti = 5000;
constexpr int kVendite = 250000;

struct Archivio : bench::Azienda {
    std::map<int, sales::Documento> fatture; // by their rows

    Archivio() : Azienda(Posto::Cartella) {
        dialogs::setProvider(std::make_unique<bench::Risposte>());
        bench::archivioVendite(*db, kArticoli, kClienti, kVendite, 100000);
        db->execute(QStringLiteral("PRAGMA synchronous = OFF"));
        for (int righe : {50, 200, 1000, 5000})
            fatture[righe] = fattura(righe);
        db->execute(QStringLiteral("ANALYZE"));
    }

    // An invoice of `righe` rows as the window leaves it: its rows written one by one, then its
    // totals, VAT summary and entry from them as its rows page is left.
    sales::Documento fattura(int righe) {
        sales::Documento d;
        sales::NuovoDocumento n;
        n.CLIENTEscelto = bench::codiceCliente(righe / 10);
        n.DATAfinestra = ctx().DATAlavoro;
        d.operazione = sales::NUOVOdocumento(*db, d, n).operazione;
        sales::StatoRighe stato;
        sales::TotaliVendita totali;
        int ultima = 0;
        for (int i = 0; i < righe; ++i) {
            sales::RigaVendita r = riga(n.CLIENTEscelto, i, Currency::fromInt(1 + i % 3));
            sales::SCRIVEriga(*db, d, stato, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, ultima, totali);
        }
        sales::RICALCOLAdocumento(*db, d);
        sales::DatiPiede p;
        p.txtspetra = p.txtspeimp = p.txtspeese = p.txtconai = p.txtPsco = QStringLiteral("0");
        bool ricalcola = true;
        sales::ContabilitaDocumento conta;
        sales::SALVAdocumento(*db, d, p, ricalcola, true, conta);
        return d;
    }

    static sales::RigaVendita riga(const QString& cliente, int i, Currency quantita) {
        sales::RigaVendita r;
        const int articolo = i * 241 % kArticoli;
        r.TXTCODART = bench::codiceArticolo(articolo);
        r.quantita = quantita;
        r.prezzo = Currency::fromInt(5 + i % 40);
        r.Txtiva = articolo % 3 == 0 ? QStringLiteral("22") : QStringLiteral("4");
        r.txtCODcli = cliente;
        return r;
    }
};

Archivio& archivio() {
    static Archivio a;
    return a;
}

void BM_RigaCambiata(benchmark::State& state) {
    Archivio& a = archivio();
    const int righe = int(state.range(0));
    const sales::Documento& d = a.fatture.at(righe);
    const QString cliente = bench::codiceCliente(righe / 10);
    const int numrig = righe / 2 + 1;
    std::vector<double> ms;
    int giro = 0;
    for (auto _ : state) {
        sales::RigaVendita r = Archivio::riga(cliente, numrig - 1, Currency::fromInt(2 + giro++ % 2));
        QString tasto;
        sales::TotaliVendita totali;
        const auto t0 = std::chrono::steady_clock::now();
        const bool scritta = sales::SALVAmodificariga(*a.db, d, numrig, r, tasto, totali).scritta;
        ms.push_back(bench::msDa(t0));
        if (!scritta) {
            state.SkipWithError("la riga non è stata modificata");
            break;
        }
    }
    bench::riporta(state, ms);
}
BENCHMARK(BM_RigaCambiata)->Arg(50)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(bench::giri(60));

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::eseguiBenchmark(argc, argv, [] { archivio(); });
}
