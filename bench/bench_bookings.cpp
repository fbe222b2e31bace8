// Sales and bookings, offscreen: a barcode scanned into the article field of frmVenprenot, Enter,
// and F4 (booking without supplier order), until the booked row is shown in the rows list, on a
// generated archive of 100 000 articles with their EAN-13 barcodes and stock rows.
//
//   BM_ScansionePrenotazione   one scan to the booked row shown ("mediana_ms", "p90_ms"; a new
//                              operation every 20 scans, as at the counter in September)
//
//   QT_QPA_PLATFORM=offscreen bench_bookings     (VELMO_BENCH_DIR: folder of the archive)
#include "bookings/frmVenprenot.h"
#include "support.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace velmo;

namespace {

constexpr int kArticoli = 100000;

struct Negozio : bench::NegozioAlBanco {
    std::unique_ptr<bookings::frmVenprenot> w;

    Negozio() : NegozioAlBanco(kArticoli) {
        w = std::make_unique<bookings::frmVenprenot>();
        bench::apriFinestra(*w);
        nuova();
    }
    // F11 and F4: a new operation on the rows page.
    void nuova() {
        w->TXTTESTricerca->setFocus();
        bench::tasto(w->TXTTESTricerca, Qt::Key_F11);
        w->Txtdescriz->setText(QStringLiteral("Cliente"));
        bench::tasto(w->Txtdescriz, Qt::Key_F4);
    }
};

std::unique_ptr<Negozio> negozioAperto;

Negozio& negozio() {
    if (!negozioAperto)
        negozioAperto = std::make_unique<Negozio>();
    return *negozioAperto;
}

void BM_ScansionePrenotazione(benchmark::State& state) {
    Negozio& n = ::negozio();
    bookings::frmVenprenot& w = *n.w;
    std::vector<double> tempi = bench::scansioni(
        state, w.txtcodart, w.COrpo, kArticoli,
        [&] {
            w.CHIUDEoperazione();
            n.nuova();
        },
        [&] {
            bench::tasto(w.txtcodart, Qt::Key_Return);
            bench::tasto(w.txtqua, Qt::Key_F4);
        },
        "the booked row was not shown");
    bench::riporta(state, tempi);
}
BENCHMARK(BM_ScansionePrenotazione)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int esito = bench::eseguiBenchmark(argc, argv);
    negozioAperto.reset();
    return esito;
}
