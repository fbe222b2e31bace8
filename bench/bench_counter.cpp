// The counter sale's hot path, offscreen: a barcode scanned into the article field of frmVenbanco
// and Enter, until the confirmed row is shown in the rows list (fast barcode sale on), on a
// generated archive of 100 000 articles with their EAN-13 barcodes and stock rows.
//
//   BM_ScansioneRiga   one scan to the row shown ("mediana_ms"; a new sale every 20 scans, as at
//                      the counter)
//   BM_ScriveRiga      the row writer alone, without the window, on the same sale ("mediana_ms"),
//                      and its floor (bench/floors) in the same rounds, a row of another article
//                      of the same sale written as durably straight on SQLite ("pavimento_ms",
//                      "rapporto": the writer's median over the floor's)
//   BM_IncassoBanco    a sale of three rows collected whole in cash, against its floor (what
//                      the sale owes read once, the collection's rows written) in the same
//                      rounds; the statements of each ("frasi", "frasi_pavimento")
//   BM_PagamentoPrenotazione  a down payment on a booking against its floor the same way
//
//   QT_QPA_PLATFORM=offscreen bench_counter     (VELMO_BENCH_DIR: folder of the archive)
#include "bookings/prenot_pagamento.h"
#include "counter/frmVenbanco.h"
#include "platform/context.h"
#include "posting/incasso_vendita.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_vendita.h"
#include "floors/floors_banco.h"
#include "support.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

using namespace velmo;

namespace {

constexpr int kArticoli = 100000;

struct Banco : bench::NegozioAlBanco {
    std::unique_ptr<counter::frmVenbanco> w;

    Banco() : NegozioAlBanco(kArticoli) {
        ctx().VENDITAveloceBC = QStringLiteral("S");
        w = std::make_unique<counter::frmVenbanco>();
        bench::apriFinestra(*w);
        w->TXTTESTricerca->setFocus();
        bench::tasto(w->TXTTESTricerca, Qt::Key_F11); // a new sale, on the rows tab
    }
};

// Made on first use, gone before the application object: its window cannot outlive it.
std::unique_ptr<Banco> bancoAperto;

Banco& banco() {
    if (!bancoAperto)
        bancoAperto = std::make_unique<Banco>();
    return *bancoAperto;
}

void BM_ScansioneRiga(benchmark::State& state) {
    Banco& banco = ::banco();
    counter::frmVenbanco& w = *banco.w;
    std::vector<double> tempi = bench::scansioni(
        state, w.txtcodart, w.COrpo, kArticoli,
        [&] {
            w.CHIUDEoperazione(false);
            w.NUOVAoperazione();
        },
        [&] { bench::tasto(w.txtcodart, Qt::Key_Return); }, "the row was not shown");
    if (!tempi.empty()) {
        state.counters["mediana_ms"] = bench::mediana(tempi);
        state.counters["max_ms"] = tempi.back();
    }
}
BENCHMARK(BM_ScansioneRiga)->Iterations(bench::giri(200))->Unit(benchmark::kMillisecond);

void BM_ScriveRiga(benchmark::State& state) {
    Banco& banco = ::banco();
    counter::frmVenbanco& w = *banco.w;
    std::mt19937 rnd(11);
    std::uniform_int_distribution<int> quale(0, kArticoli - 1);
    std::vector<double> tempi, pavimento;
    bench::floors::RigaBanco nuda(banco.db->handle());
    for (auto _ : state) {
        posting::RigaBanco riga;
        riga.TXTCODART = bench::codiceArticolo(quale(rnd));
        riga.prezzo = vb::Currency::fromInt(10);
        riga.Txtiva = QStringLiteral("4");
        riga.CMBdeposito = QStringLiteral("Deposito --(DP)");
        riga.txtCODcli = QStringLiteral("CL-GE");
        posting::TotaliBanco totali;
        const auto t0 = std::chrono::steady_clock::now();
        const posting::EsitoRiga e = posting::SCRIVEriga(*banco.db, w.venditaAperta(), riga, QStringLiteral("F9"),
                                                         QStringLiteral("VE"), {}, 0, w.st.ULTIMAriga, totali);
        const auto t1 = std::chrono::steady_clock::now();
        if (!e.scritta) {
            state.SkipWithError("the row was not written");
            break;
        }
        tempi.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        // The floor, back to back with the writer.
        state.PauseTiming();
        const QByteArray altro = bench::codiceArticolo(quale(rnd)).toLatin1();
        const auto t2 = std::chrono::steady_clock::now();
        if (!nuda.scrive(w.venditaAperta().operazione, altro.constData())) {
            state.SkipWithError("the floor's row was not written");
            break;
        }
        pavimento.push_back(bench::msDa(t2));
        state.ResumeTiming();
    }
    bench::riporta(state, tempi, pavimento);
}
BENCHMARK(BM_ScriveRiga)->Iterations(bench::giri(200))->Unit(benchmark::kMillisecond);

// A new sale of three rows at the counter, written as the window writes them.
void venditaDiTreRighe(Banco& banco, std::mt19937& rnd) {
    counter::frmVenbanco& w = *banco.w;
    w.CHIUDEoperazione(false);
    w.NUOVAoperazione();
    std::uniform_int_distribution<int> quale(0, kArticoli - 1);
    for (int k = 0; k < 3; ++k) {
        posting::RigaBanco riga;
        riga.TXTCODART = bench::codiceArticolo(quale(rnd));
        riga.prezzo = vb::Currency::fromInt(10);
        riga.Txtiva = QStringLiteral("4");
        riga.CMBdeposito = QStringLiteral("Deposito --(DP)");
        riga.txtCODcli = QStringLiteral("CL-GE");
        posting::TotaliBanco totali;
        posting::SCRIVEriga(*banco.db, w.venditaAperta(), riga, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0,
                            w.st.ULTIMAriga, totali);
    }
}

// A counter sale of three rows collected whole in cash (posting::REGISTRAincasso), against its
// floor in the same rounds: another sale of three rows collected straight on SQLite, what it owes
// read once and only the collection's rows written. The statements each runs as "frasi" and
// "frasi_pavimento".
void BM_IncassoBanco(benchmark::State& state) {
    Banco& banco = ::banco();
    counter::frmVenbanco& w = *banco.w;
    std::mt19937 rnd(13);
    std::vector<double> tempi, pavimento;
    bench::floors::IncassoBanco nuda(banco.db->handle());
    const QByteArray cassa = ctx().CONTOcassa.toLatin1();
    int frasi = 0, frasiPavimento = 0;
    for (auto _ : state) {
        state.PauseTiming();
        venditaDiTreRighe(banco, rnd);
        const posting::VenditaAperta v = w.venditaAperta();
        posting::Incasso i;
        i.ricevuto = posting::daIncassare(*banco.db, v);
        i.dataIncasso = ctx().DATAlavoro;
        i.cliente = QStringLiteral("CL-GE");
        const qint32 contabile = static_cast<qint32>(w.TXTOPECON->text().toLongLong());
        state.ResumeTiming();
        posting::EsitoIncasso e;
        const auto t0 = std::chrono::steady_clock::now();
        frasi = bench::frasiDi(banco.db->handle(),
                               [&] { e = posting::REGISTRAincasso(*banco.db, v, contabile, w.st.salvati, i); });
        tempi.push_back(bench::msDa(t0));
        state.PauseTiming();
        if (!e.registrato || e.importo != i.ricevuto) {
            state.SkipWithError("the collection was not posted whole");
            break;
        }
        venditaDiTreRighe(banco, rnd);
        const qint64 altra = w.venditaAperta().operazione;
        long long preso = 0;
        const auto t1 = std::chrono::steady_clock::now();
        frasiPavimento = bench::frasiDi(banco.db->handle(), [&] { preso = nuda.scrive(altra, "CL-GE", cassa.constData()); });
        pavimento.push_back(bench::msDa(t1));
        if (preso <= 0) {
            state.SkipWithError("the floor's collection was not written");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["frasi"] = frasi;
    state.counters["frasi_pavimento"] = frasiPavimento;
    bench::riporta(state, tempi, pavimento);
}
BENCHMARK(BM_IncassoBanco)->Iterations(bench::giri(50))->Unit(benchmark::kMillisecond);

// A booking's operation of one copy booked at 10 (code "A" and seven digits), numbered and headed
// as the sales-and-bookings window starts it.
posting::VenditaAperta prenotazione(Banco& banco, std::mt19937& rnd) {
    db::Database& db = *banco.db;
    QString area = QStringLiteral("VENDITE");
    const QString numeri = posting::NUOVAope(db, area);
    const int sep = int(numeri.indexOf(QLatin1String("_-")));
    posting::VenditaAperta v;
    v.operazione = numeri.left(sep).toLongLong();
    v.PRO_GRAMMAMMA = QStringLiteral("VENDITE_P");
    v.DATAapertura = ctx().DATAlavoro;
    QString programma = v.PRO_GRAMMAMMA;
    posting::NUOVOrecordmaga(QString::number(v.operazione), v.TI_PO, programma, 0, QStringLiteral("CL-GE"),
                             numeri.mid(sep + 2), QString(), vb::Currency(), QStringLiteral("vlm_01t"), v.DATAapertura);
    posting::AGGIUNGERECiva(QStringLiteral("vlm_01i"), QString::number(v.operazione), v.TI_PO, numeri.mid(sep + 2).toInt());
    std::uniform_int_distribution<int> quale(0, kArticoli - 1);
    posting::RigaBanco riga;
    riga.TXTCODART = bench::codiceArticolo(quale(rnd));
    riga.prezzo = vb::Currency::fromInt(10);
    riga.Txtiva = QStringLiteral("4");
    riga.CMBdeposito = QStringLiteral("Deposito --(DP)");
    riga.txtCODcli = QStringLiteral("CL-GE");
    posting::TotaliBanco totali;
    int ultima = 0;
    posting::SCRIVEriga(db, v, riga, QStringLiteral("F4"), QStringLiteral("VP"), {}, 0, ultima, totali);
    return v;
}

// A down payment of 5 on a booking of 10 (bookings::REGISTRApagamento, "RICEVUTO ACCONTO"),
// against its floor in the same rounds: another booking's payment straight on SQLite, what the
// operation owes read once and only the payment's rows written. The statements of each.
void BM_PagamentoPrenotazione(benchmark::State& state) {
    Banco& banco = ::banco();
    std::mt19937 rnd(17);
    std::vector<double> tempi, pavimento;
    bench::floors::IncassoBanco nuda(banco.db->handle(), true);
    const QByteArray cassa = ctx().CONTOcassa.toLatin1();
    int frasi = 0, frasiPavimento = 0;
    bookings::CampiPagamento c;
    c.LISTApag = c.txtdesope = QStringLiteral("RICEVUTO ACCONTO --(RA)");
    c.TXTpIMP = QStringLiteral("5");
    c.txtdatapag = ctx().DATAlavoro.toString(QStringLiteral("dd/MM/yyyy"));
    c.txtCODcli = QStringLiteral("CL-GE");
    c.SEZione = QStringLiteral("Dare");
    c.txtPbuoint = QStringLiteral("0,00");
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 op = prenotazione(banco, rnd).operazione;
        state.ResumeTiming();
        bookings::EsitoPagamento e;
        const auto t0 = std::chrono::steady_clock::now();
        frasi = bench::frasiDi(banco.db->handle(), [&] { e = bookings::REGISTRApagamento(*banco.db, op, c); });
        tempi.push_back(bench::msDa(t0));
        state.PauseTiming();
        if (!e.registrato) {
            state.SkipWithError("the payment was not posted");
            break;
        }
        const qint64 altra = prenotazione(banco, rnd).operazione;
        long long preso = 0;
        const auto t1 = std::chrono::steady_clock::now();
        frasiPavimento = bench::frasiDi(banco.db->handle(),
                                        [&] { preso = nuda.scrive(altra, "CL-GE", cassa.constData(), 50000); });
        pavimento.push_back(bench::msDa(t1));
        if (preso != 50000) {
            state.SkipWithError("the floor's payment was not written");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["frasi"] = frasi;
    state.counters["frasi_pavimento"] = frasiPavimento;
    bench::riporta(state, tempi, pavimento);
}
BENCHMARK(BM_PagamentoPrenotazione)->Iterations(bench::giri(50))->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int esito = bench::eseguiBenchmark(argc, argv);
    bancoAperto.reset();
    return esito;
}
