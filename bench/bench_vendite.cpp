// Opening a saved invoice of 200 rows in the sales-document window, offscreen: its number typed
// in the search field and Enter, until its rows are listed, on a generated archive of 5 000
// invoices of 20 rows over 20 000 articles.
//
//   BM_AperturaFattura   one opening ("mediana_ms"); the document is closed (Esc) between runs
//
//   QT_QPA_PLATFORM=offscreen bench_vendite     (VELMO_BENCH_DIR: folder of the archive)
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "sales/frmVendite.h"
#include "support.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace velmo;

namespace {

// Times one path through the real sales window by sending it key events as a user would. A single
// fixture generates the archive, opens the window on it and makes one untimed opening. Each pass
// of the benchmark then opens the large invoice under the clock, checks the result and closes it
// with the clock paused. The fixture lives in a global so that main can destroy it while the
// QApplication still exists.
constexpr int kArticoli = 20000;
constexpr int kFatture = 5000;
constexpr int kRighe = 20;
constexpr qint64 kGrande = 900000; // the 200-row invoice

struct Vendite : bench::Azienda {
    // Destroyed before the Azienda base, so the window goes first and what the base holds goes
    // after it.
    std::unique_ptr<sales::frmVendite> w;
    // Not owned: the dialog provider takes the object over in the constructor, and this pointer is
    // kept only to read its message count.
    bench::Risposte* risposte = nullptr;

    Vendite() : Azienda(Posto::Unita) {
        bench::impostaContestoFinestreVendita();
        ctx().CONTOricavitrasporto = QStringLiteral("0502");
        {
            // One transaction for the whole archive, about 100 200 invoice rows (5 000 × 20 +
            // 200), closed by the end of the block before the window is built.
            db::Transaction t(*db);
            bench::inserisciDitta(*db, 0, {{"RICTRA", QStringLiteral("0502")}, {"PROVAR", QStringLiteral("0504")}});
            bench::inserisciAliquote(*db, {{"22", 22, "Iva 22"}});
            bench::inserisciDeposito(*db);
            db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('ROSSI', 'Rossi Mario')"));
            bench::inserisciConti(*db, {"0101", "0102", "0103", "0301", "0501", "0502", "0503", "0504", "0505"});
            bench::inserisciArticoli(*db, {.quanti = kArticoli});
            const bench::Documenti fattura{.testata = "vlm_01t", .corpo = "vlm_01c", .tipo = "VF", .menuprov = "VF",
                                           .tqua = "VE", .clifor = "ROSSI", .tclifor = "C", .fattura = true,
                                           .articoli = kArticoli};
            for (int d = 1; d <= kFatture; ++d)
                bench::inserisciDocumento(*db, fattura, d, kRighe);
            // Its number lies outside the 1 to 5 000 of the loop, so it collides with none of
            // them.
            bench::inserisciDocumento(*db, fattura, kGrande, 200);
            t.commit();
        }
        creaSistema();

        auto r = std::make_unique<bench::Risposte>();
        risposte = r.get();
        dialogs::setProvider(std::move(r));
        w = std::make_unique<sales::frmVendite>();
        w->PRO_GRAMMAMMA = QStringLiteral("VENDITE_F");
        w->TI_PO = QStringLiteral("VF");
        w->ARK_TVEN = QStringLiteral(" vlm_01t ");
        w->ARK_CVEN = QStringLiteral(" vlm_01c ");
        w->ARK_IVEN = QStringLiteral(" vlm_01i ");
        w->INTESTA_form = QStringLiteral("Fatturazione (1)");
        bench::apriFinestra(*w);
        // The first opening repairs what the generated invoice lacks (VAT summary, entry).
        apre();
        chiude();
    }
    void apre() {
        w->TXTTESTricerca->setFocus();
        w->TXTTESTricerca->setText(QString::number(kGrande));
        bench::tasto(w->TXTTESTricerca, Qt::Key_Return);
    }
    void chiude() {
        w->ANAgrafica->setCurrentIndex(0);
        w->TXTTESTricerca->setFocus();
        bench::tasto(w->TXTTESTricerca, Qt::Key_Escape);
    }
};

std::unique_ptr<Vendite> venditeAperte;

void BM_AperturaFattura(benchmark::State& state) {
    if (!venditeAperte)
        venditeAperte = std::make_unique<Vendite>();
    Vendite& v = *venditeAperte;
    std::vector<double> tempi;
    // Messages raised while the fixture was being built are left out of the counter.
    const int messaggiPrima = v.risposte->messaggi;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        v.apre();
        tempi.push_back(bench::msDa(t0));
        // The sample is already taken here; the check and the closing stay out of the library's
        // own timing too.
        state.PauseTiming();
        if (!v.w->st.DOCUMENTOaperto || v.w->COrpo->rowCount() < 200) {
            state.SkipWithError("la fattura non si apre con le sue 200 righe");
            break;
        }
        v.chiude();
        state.ResumeTiming();
    }
    state.counters["messaggi"] = v.risposte->messaggi - messaggiPrima;
    bench::riporta(state, tempi);
}
BENCHMARK(BM_AperturaFattura)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench::finestreFuoriSchermo();
    QApplication app(argc, argv);
    const int esito = bench::eseguiBenchmark(argc, argv);
    // Widgets must not outlive the QApplication, and a global would be destroyed only after main
    // returns.
    venditeAperte.reset();
    return esito;
}
