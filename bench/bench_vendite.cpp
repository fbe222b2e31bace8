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
#include "platform/files.h"
#include "sales/frmVendite.h"
#include "schema/create.h"
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace velmo;

namespace {

constexpr int kArticoli = 20000;
constexpr int kFatture = 5000;
constexpr int kRighe = 20;
constexpr qint64 kGrande = 900000; // the 200-row invoice

void tasto(QWidget* w, int k) {
    QKeyEvent giu(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &su);
}

// Answers every question Yes and counts the messages: an opening that asks would not be measured.
class Risponde : public dialogs::Provider {
public:
    int messaggi = 0;
    int msgBox(const QString& testo, int, const QString&) override {
        ++messaggi;
        std::fprintf(stderr, "messaggio: %s\n", qPrintable(testo));
        return dialogs::vbYes;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString fileOpen(const dialogs::FileDialogRequest&) override { return {}; }
    QString fileSave(const dialogs::FileDialogRequest&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    QString choosePrinter(const QString&) override { return {}; }
    QList<dialogs::PrinterInfo> printers() override { return {}; }
    void runModal(Form& f) override { f.Hide(); }
};

QString codice(int i) { return QStringLiteral("A%1").arg(i, 7, 10, QLatin1Char('0')); }

struct Vendite {
    std::unique_ptr<QTemporaryDir> dir;
    db::DatabasePtr arc, sys;
    std::unique_ptr<sales::frmVendite> w;
    Risponde* risposte = nullptr;

    Vendite() {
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
        c.CONTOcassa = QStringLiteral("0101");
        c.CONTOpos = QStringLiteral("0103");
        c.CONTOivavendite = QStringLiteral("0301");
        c.CONTOvendite = QStringLiteral("0501");
        c.CONTOricavitrasporto = QStringLiteral("0502");
        c.UTENTEcorrente = QStringLiteral("BENCH");
        arc = schema::createDatabase(files::hostPath(c.PERCORSOazienda + QStringLiteral("\\VelmomaxARC.mdb")),
                                     schema::DbKind::Archive);
        c.DBazienda = arc;
        arc->execute(QStringLiteral("PRAGMA cache_size = -262144"));
        {
            db::Transaction t(*arc);
            arc->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, operazione, operCO, RICTRA, PROVAR) "
                                        "VALUES ('Bench', 0, 0, '0502', '0504')"));
            arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '22', 'Iva 22', 22)"));
            arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('DE', 'DP', 'Deposito')"));
            arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('ROSSI', 'Rossi Mario')"));
            for (const char* conto : {"0101", "0102", "0103", "0301", "0501", "0502", "0503", "0504", "0505"})
                arc->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"),
                             {QLatin1String(conto), QLatin1String(conto)});
            for (int i = 0; i < kArticoli; ++i)
                arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, CODIVA, UM) "
                                            "VALUES (?, ?, 10, '22', 'PZ')"),
                             {codice(i), QStringLiteral("Articolo %1").arg(i)});
            auto documento = [this](qint64 op, int righe) {
                arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TCLIFOR, DATA, "
                                            "TESTFATT) VALUES (?, 'VF', 'VF', 'ROSSI', 'C', '2024-03-15', 'S')"),
                             {op});
                for (int r = 1; r <= righe; ++r)
                    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, "
                                                "QUA, PREZZO, CODIVA, TIPOF, MAGA, CLIFOR, TCLIFOR, DATAOP) VALUES "
                                                "(?, 'VF', ?, ?, ?, 'VE', 1, 10, '22', 'F9', 'DP', 'ROSSI', 'C', "
                                                "'2024-03-15')"),
                                 {op, r, codice((op * 31 + r) % kArticoli), QStringLiteral("Riga %1").arg(r)});
            };
            for (int d = 1; d <= kFatture; ++d)
                documento(d, kRighe);
            documento(kGrande, 200);
            t.commit();
        }
        sys = schema::createDatabase(QDir(dir->path()).filePath(QStringLiteral("sys.mdb")), schema::DbKind::System);
        c.DBsistema = sys;

        auto r = std::make_unique<Risponde>();
        risposte = r.get();
        dialogs::setProvider(std::move(r));
        w = std::make_unique<sales::frmVendite>();
        w->PRO_GRAMMAMMA = QStringLiteral("VENDITE_F");
        w->TI_PO = QStringLiteral("VF");
        w->ARK_TVEN = QStringLiteral(" vlm_01t ");
        w->ARK_CVEN = QStringLiteral(" vlm_01c ");
        w->ARK_IVEN = QStringLiteral(" vlm_01i ");
        w->INTESTA_form = QStringLiteral("Fatturazione (1)");
        w->show();
        QApplication::setActiveWindow(w.get());
        w->Load();
        w->Activate();
        // The first opening repairs what the generated invoice lacks (VAT summary, entry).
        apre();
        chiude();
    }
    void apre() {
        w->TXTTESTricerca->setFocus();
        w->TXTTESTricerca->setText(QString::number(kGrande));
        tasto(w->TXTTESTricerca, Qt::Key_Return);
    }
    void chiude() {
        w->ANAgrafica->setCurrentIndex(0);
        w->TXTTESTricerca->setFocus();
        tasto(w->TXTTESTricerca, Qt::Key_Escape);
    }
};

std::unique_ptr<Vendite> venditeAperte;

void BM_AperturaFattura(benchmark::State& state) {
    if (!venditeAperte)
        venditeAperte = std::make_unique<Vendite>();
    Vendite& v = *venditeAperte;
    std::vector<double> tempi;
    const int messaggiPrima = v.risposte->messaggi;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        v.apre();
        tempi.push_back(bench::msDa(t0));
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
    venditeAperte.reset();
    return esito;
}
