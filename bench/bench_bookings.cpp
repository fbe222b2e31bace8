// Sales and bookings, offscreen: a barcode scanned into the article field of frmVenprenot, Enter,
// and F4 (booking without supplier order), until the booked row is shown in the rows list, on a
// generated archive of 100 000 articles with their EAN-13 barcodes and stock rows.
//
//   BM_ScansionePrenotazione   one scan to the booked row shown ("mediana_ms", "p90_ms"; a new
//                              operation every 20 scans, as at the counter in September)
//
//   QT_QPA_PLATFORM=offscreen bench_bookings     (VELMO_BENCH_DIR: folder of the archive)
#include "bookings/frmVenprenot.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

using namespace velmo;

namespace {

void tasto(QWidget* w, int k) {
    QKeyEvent giu(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &su);
}

constexpr int kArticoli = 100000;

QString codice(int i) { return QStringLiteral("A%1").arg(i, 7, 10, QLatin1Char('0')); }

QString ean(qint64 n) {
    const QString dodici = QStringLiteral("80%1").arg(n, 10, 10, QLatin1Char('0'));
    int somma = 0;
    for (int i = 0; i < 12; ++i)
        somma += dodici.at(i).digitValue() * (i % 2 ? 3 : 1);
    return dodici + QString::number((10 - somma % 10) % 10);
}

struct Negozio {
    std::unique_ptr<QTemporaryDir> dir;
    db::DatabasePtr arc, sys;
    std::unique_ptr<bookings::frmVenprenot> w;

    Negozio() {
        dir = bench::cartellaArchivio();
        qputenv("VELMO_DRIVES", dir->path().toLocal8Bit());
        QDir(dir->path()).mkpath(QStringLiteral("c"));
        bench::impostaContestoVendite();
        Context& c = ctx();
        c.PERCORSOprogramma = QStringLiteral("C:\\VELMO");
        c.PERCORSOazienda = QStringLiteral("C:\\VELMO\\DATI\\001_2024");
        files::makeFolder(c.PERCORSOazienda + QStringLiteral("\\temp"));
        c.DEPOSITOprincipale = QStringLiteral("DP");
        c.FORMATOquantita = QStringLiteral("0");
        c.IVAstandard = QStringLiteral("22");
        c.REGCASSAtipo = QStringLiteral("0");
        c.TESTcolli = QStringLiteral("N");
        c.CONTOcassa = QStringLiteral("0101");
        c.CONTOpos = QStringLiteral("0103");
        c.CONTOivavendite = QStringLiteral("0301");
        c.CONTOvendite = QStringLiteral("0501");
        c.UTENTEcorrente = QStringLiteral("BENCH");

        arc = schema::createDatabase(files::hostPath(c.PERCORSOazienda + QStringLiteral("\\VelmomaxARC.mdb")),
                                     schema::DbKind::Archive);
        c.DBazienda = arc;
        arc->execute(QStringLiteral("PRAGMA cache_size = -262144"));
        {
            db::Transaction t(*arc);
            arc->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, operazione, operCO) VALUES ('Bench', 0, 0)"));
            arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '4', 'Iva 4', 4)"));
            arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('DE', 'DP', 'Deposito')"));
            arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('CL-GE', 'Generico')"));
            for (const char* conto : {"0101", "0103", "0301", "0501"})
                arc->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"),
                             {QLatin1String(conto), QLatin1String(conto)});
            for (int i = 0; i < kArticoli; ++i) {
                arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, BC, PREZZO, CODIVA, GIACENZA, UM) "
                                            "VALUES (?, ?, ?, 10, '4', 1000000, 'PZ')"),
                             {codice(i), QStringLiteral("Articolo %1").arg(i), ean(i)});
                arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES (?, 'DP', 1000000)"),
                             {codice(i)});
            }
            t.commit();
        }
        sys = schema::createDatabase(QDir(dir->path()).filePath(QStringLiteral("sys.mdb")), schema::DbKind::System);
        c.DBsistema = sys;

        w = std::make_unique<bookings::frmVenprenot>();
        w->show();
        QApplication::setActiveWindow(w.get());
        w->Load();
        w->Activate();
        nuova();
    }
    // F11 and F4: a new operation on the rows page.
    void nuova() {
        w->TXTTESTricerca->setFocus();
        tasto(w->TXTTESTricerca, Qt::Key_F11);
        w->Txtdescriz->setText(QStringLiteral("Cliente"));
        tasto(w->Txtdescriz, Qt::Key_F4);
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
    std::mt19937 rnd(7);
    std::uniform_int_distribution<int> quale(0, kArticoli - 1);
    std::vector<double> tempi;
    int scansioni = 0;
    for (auto _ : state) {
        if (++scansioni % 20 == 0) {
            state.PauseTiming();
            w.CHIUDEoperazione();
            n.nuova();
            state.ResumeTiming();
        }
        const int prima = w.COrpo->rowCount();
        w.txtcodart->setFocus();
        w.txtcodart->setText(ean(quale(rnd)));
        const auto t0 = std::chrono::steady_clock::now();
        tasto(w.txtcodart, Qt::Key_Return);
        tasto(w.txtqua, Qt::Key_F4);
        const auto t1 = std::chrono::steady_clock::now();
        if (w.COrpo->rowCount() != prima + 1) {
            state.SkipWithError("the booked row was not shown");
            break;
        }
        tempi.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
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
