// Deferred invoicing of 1 000 delivery notes of 20 rows (50 customers, 20 notes each: 50
// invoices of 420 rows), from the selection to the last posted invoice, with the progress
// reported after each invoice, on a generated archive of 20 000 articles. Between runs the
// notes are made to wait again and the invoices removed (not timed).
//
//   BM_FatturazioneDifferita   one run ("mediana_ms"; "fatture" and "avanzamenti" counted)
//
//   QT_QPA_PLATFORM=offscreen bench_differita     (VELMO_BENCH_DIR: folder of the archive)
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "sales/fatturazione_differita.h"
#include "support.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace velmo;

namespace {

constexpr int kArticoli = 20000;
constexpr int kClienti = 50;
constexpr int kNote = 1000;
constexpr int kRighe = 20;

// Built once and shared by the runs: the constructor does the slow filling, and riporta() undoes
// what a run has posted, so the next one starts from the same notes.
struct Differita : bench::Azienda {
    // Borrowed pointer: the dialog provider owns the object, and this copy of the address serves
    // to read its message count.
    bench::Risposte* risposte = nullptr;

    Differita() : Azienda(Posto::Cartella) {
        bench::impostaContestoVendite();
        bench::impostaContiRicavi();
        ctx().DEPOSITOprincipale = QStringLiteral("DP");
        {
            db::Transaction t(*db);
            bench::inserisciDitta(*db, 0);
            bench::inserisciAliquote(*db, {{"22", 22, "Iva 22"}});
            bench::inserisciDeposito(*db);
            bench::inserisciConti(*db, {"0101", "0301", "0501", "0502", "0503", "0504", "0505"});
            bench::inserisciClienti(*db, kClienti);
            bench::inserisciArticoli(*db, {.quanti = kArticoli});
            for (int n = 1; n <= kNote; ++n) {
                // Notes go round the customers by remainder: notes 1, 51 and 101 go to customer 1,
                // note 50 to customer 0.
                const QString cliente = bench::codiceCliente(n % kClienti);
                // The bytes behind constData() must live until inserisciDocumento has run, so they
                // sit in a named variable.
                const QByteArray c = cliente.toLatin1();
                const bench::Documenti nota{.testata = "vlm_01tb", .corpo = "vlm_01cb", .tipo = "VF", .menuprov = "VD",
                                            .tqua = "VE", .clifor = c.constData(), .tclifor = "C", .fattura = true,
                                            .articoli = kArticoli};
                bench::inserisciDocumento(*db, nota, n, kRighe);
            }
            db->execute(QStringLiteral("UPDATE vlm_01tb SET BOLLA = CAST(OPERAZIONE AS TEXT), DATABOLLA = '2024-03-15', "
                                       "CODPAGA = 'CO'"));
            t.commit();
        }
        // The notes are inserted with numbers 1 to 1 000, and the counters then jump to 100 000,
        // so riporta() can pick out what a run has added by its operation number.
        db->execute(QStringLiteral("UPDATE vlm_ditt SET operazione = 100000, operCO = 100000"));
        auto r = std::make_unique<bench::Risposte>();
        // The address is taken here because r is null after the move.
        risposte = r.get();
        dialogs::setProvider(std::move(r));
    }

    // The notes waiting again, the invoices and their entries gone.
    void riporta() {
        // One transaction, so a reset that fails halfway is not kept in part. The operation
        // counters are not wound back: later runs still number above 100 000.
        db::Transaction t(*db);
        db->execute(QStringLiteral("DELETE FROM vlm_01c WHERE OPERAZIONE > 100000"));
        db->execute(QStringLiteral("DELETE FROM vlm_01t WHERE OPERAZIONE > 100000"));
        db->execute(QStringLiteral("DELETE FROM vlm_01i WHERE OPERMAGA > 100000"));
        db->execute(QStringLiteral("DELETE FROM vlm_01m"));
        db->execute(QStringLiteral("UPDATE vlm_01tb SET TESTFATT = 'S', OPEFATDIF = 0"));
        // Goes back to 0 together with the invoices, as each run starts again from p.numero = 1.
        db->execute(QStringLiteral("UPDATE vlm_ditt SET ft1 = 0"));
        t.commit();
    }
};

std::unique_ptr<Differita> archivio;

void BM_FatturazioneDifferita(benchmark::State& state) {
    if (!archivio)
        archivio = std::make_unique<Differita>();
    std::vector<double> tempi;
    int fatture = 0, avanzamenti = 0;
    // The provider outlives a call of this function and its count goes on, so the counter reports
    // a difference.
    const int messaggiPrima = archivio->risposte->messaggi;
    for (auto _ : state) {
        sales::ParametriFattura p;
        p.numero = 1;
        p.data = QDate(2024, 3, 31);
        avanzamenti = 0;
        const auto t0 = std::chrono::steady_clock::now();
        // SELEZIONAddt is evaluated as an argument here, so the selection falls inside the
        // measured time.
        const sales::EsitoDifferita r = sales::EMETTEfatture(
            *archivio->db, sales::SELEZIONAddt(*archivio->db, {}), p,
            [&](int, int, const sales::NotaDifferita&) { ++avanzamenti; });
        // Read before the check and the reset, so neither enters the median.
        tempi.push_back(bench::msDa(t0));
        fatture = r.fatture;
        if (r.fatture != kClienti) {
            state.SkipWithError("le note non diventano una fattura per cliente");
            break;
        }
        state.PauseTiming();
        archivio->riporta();
        state.ResumeTiming();
    }
    state.counters["fatture"] = fatture;
    state.counters["avanzamenti"] = avanzamenti;
    state.counters["messaggi"] = archivio->risposte->messaggi - messaggiPrima;
    // The reporting helper of the bench namespace, not Differita::riporta().
    bench::riporta(state, tempi);
}
BENCHMARK(BM_FatturazioneDifferita)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench::finestreFuoriSchermo();
    QApplication app(argc, argv);
    const int esito = bench::eseguiBenchmark(argc, argv);
    // As a global the archive would otherwise be destroyed after main returns, when app no longer
    // exists.
    archivio.reset();
    return esito;
}
