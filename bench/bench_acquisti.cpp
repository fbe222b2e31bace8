// Entering a supplier delivery note of 200 rows and saving it: every row written with its stock,
// supplier and header counters, then the totals rebuilt from the rows, all in one transaction,
// on a generated archive of 5 000 loads of 20 rows over 20 000 articles. The same for an
// invoice, which also keeps its VAT summary and has its accounting entry follow every row.
//
//   BM_SalvaDdt200       one delivery note ("mediana_ms")
//   BM_SalvaFattura200   one invoice with its entry (budget 200 ms)
//   BM_SalvaFattura2000  a publisher's delivery: one invoice of 2 000 rows (budget 2 s)
//
//   bench_acquisti     (VELMO_BENCH_DIR: folder of the archive)
#include "platform/db.h"
#include "platform/dialogs.h"
#include "posting/nuovo_record_maga.h"
#include "posting/riepilogo_iva.h"
#include "purchases/contabilita_acquisto.h"
#include "purchases/righe_acquisto.h"
#include "support.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace velmo;

namespace {

constexpr int kArticoli = 20000;
constexpr int kCarichi = 5000;
constexpr int kRighe = 20;

struct Acquisti : bench::Azienda {
    bench::Risposte* conta = nullptr;
    qint64 prossimo = 900000;

    Acquisti() : Azienda(Posto::Unita) {
        bench::impostaContiAcquisti();
        db::Transaction t(*db);
        bench::inserisciDitta(*db, 0);
        bench::inserisciAliquote(*db, {{"22", 22, "Iva 22"}});
        bench::inserisciDeposito(*db);
        db->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('FORN1', 'Fornitore uno')"));
        bench::inserisciConti(*db, {"0302", "0401", "0402", "0404"});
        bench::inserisciArticoli(*db, {.quanti = kArticoli, .fornitore = "FORN1", .righeDeposito = true});
        const bench::Documenti carico{.testata = "vlm_01tb", .corpo = "vlm_01cb", .tipo = "AM", .menuprov = "DF",
                                      .tqua = "AM", .clifor = "FORN1", .tclifor = "F", .articoli = kArticoli};
        for (qint64 op = 1; op <= kCarichi; ++op)
            bench::inserisciDocumento(*db, carico, op, kRighe);
        t.commit();
        auto p = std::make_unique<bench::Risposte>();
        conta = p.get();
        dialogs::setProvider(std::move(p));
    }

    // A new header of the table, numbered on from the generated ones.
    purchases::DocumentoAcquisto nuovo(const QString& testata) {
        purchases::DocumentoAcquisto d;
        d.tabelle = {QStringLiteral("ACQUISTI"), QStringLiteral("AM"), testata};
        d.operazione = ++prossimo;
        d.DATAoper = QDate(2024, 3, 15);
        d.RECORDcontabile = testata == QLatin1String("vlm_01t");
        QString menu = QStringLiteral("ACQUISTI");
        posting::NUOVOrecordmaga(QString::number(d.operazione), QStringLiteral("AM"), menu, 0, QStringLiteral("FORN1"),
                                 QString::number(d.operazione), QStringLiteral("22"), {}, testata, d.DATAoper);
        if (d.RECORDcontabile) {
            db->execute(QStringLiteral("UPDATE vlm_01t SET FAT = ?, DATAFAT = '2024-03-14' WHERE OPERAZIONE = ?"),
                        {QStringLiteral("F%1").arg(d.operazione), d.operazione});
            posting::AGGIUNGERECiva(QStringLiteral("vlm_01i"), QString::number(d.operazione), QStringLiteral("AM"),
                                    static_cast<qint32>(d.operazione));
        }
        return d;
    }

    // The rows typed, the totals rebuilt and (for an invoice) the entry posted: one transaction.
    bool salva(const purchases::DocumentoAcquisto& d, int righe) {
        db::Transaction t(*db);
        int numero = 0;
        purchases::TotaliAcquisto tot;
        for (int r = 1; r <= righe; ++r) {
            purchases::RigaAcquisto riga;
            riga.TXTCODART = bench::codiceArticolo((d.operazione * 7 + r * 13) % kArticoli);
            riga.TXTQUA = QStringLiteral("2");
            riga.TXTQUACOLLI = QStringLiteral("1");
            riga.txtpre = QStringLiteral("8,5");
            riga.TXTSCO1 = QStringLiteral("10");
            riga.Txtiva = QStringLiteral("22");
            riga.txtdes = QStringLiteral("Riga %1").arg(r);
            riga.txtfor = QStringLiteral("FORN1");
            riga.txtCODcli = QStringLiteral("FORN1");
            riga.TXTPESOART = QStringLiteral("0");
            if (!purchases::SCRIVErigaAcquisto(*db, d, riga, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot)
                     .scritta)
                return false;
        }
        if (!purchases::RICALCOLAacquisto(*db, d.tabelle, d.operazione))
            return false;
        purchases::ContabilitaAcquisto c;
        purchases::REGISTRAacquisto(*db, d.tabelle, d.operazione, c);
        t.commit();
        return true;
    }
};

std::unique_ptr<Acquisti> archivio;

void misura(benchmark::State& state, const QString& testata, int righe = 200) {
    if (!archivio)
        archivio = std::make_unique<Acquisti>();
    Acquisti& a = *archivio;
    std::vector<double> tempi;
    const int messaggiPrima = a.conta->messaggi;
    for (auto _ : state) {
        state.PauseTiming();
        const purchases::DocumentoAcquisto d = a.nuovo(testata);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = a.salva(d, righe);
        tempi.push_back(bench::msDa(t0));
        if (!ok) {
            state.SkipWithError("il documento non si salva");
            break;
        }
    }
    state.counters["messaggi"] = a.conta->messaggi - messaggiPrima;
    bench::riporta(state, tempi);
}

void BM_SalvaDdt200(benchmark::State& state) { misura(state, QStringLiteral("vlm_01tb")); }
void BM_SalvaFattura200(benchmark::State& state) { misura(state, QStringLiteral("vlm_01t")); }
void BM_SalvaFattura2000(benchmark::State& state) { misura(state, QStringLiteral("vlm_01t"), 2000); }

} // namespace

BENCHMARK(BM_SalvaDdt200)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvaFattura200)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvaFattura2000)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int esito = bench::eseguiBenchmark(argc, argv);
    archivio.reset();
    return esito;
}
