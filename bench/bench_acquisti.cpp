// Entering a supplier delivery note of 200 rows and saving it: every row written with its stock,
// supplier and header counters, then the totals rebuilt from the rows, all in one transaction,
// on a generated archive of 5 000 loads of 20 rows over 20 000 articles. The same for an
// invoice, which also keeps its VAT summary and posts its accounting entry.
//
//   BM_SalvaDdt200      one delivery note ("mediana_ms")
//   BM_SalvaFattura200  one invoice with its entry
//
//   bench_acquisti     (VELMO_BENCH_DIR: folder of the archive)
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "posting/nuovo_record_maga.h"
#include "posting/riepilogo_iva.h"
#include "purchases/contabilita_acquisto.h"
#include "purchases/righe_acquisto.h"
#include "schema/create.h"
#include "support.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace velmo;

namespace {

constexpr int kArticoli = 20000;
constexpr int kCarichi = 5000;
constexpr int kRighe = 20;

// Counts the messages: a save that asks or complains would not be measured.
class Conta : public dialogs::Provider {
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

struct Acquisti {
    std::unique_ptr<QTemporaryDir> dir;
    db::DatabasePtr arc;
    Conta* conta = nullptr;
    qint64 prossimo = 900000;

    Acquisti() {
        dir = bench::cartellaArchivio();
        qputenv("VELMO_DRIVES", dir->path().toLocal8Bit());
        QDir(dir->path()).mkpath(QStringLiteral("c"));
        bench::impostaContestoVendite();
        Context& c = ctx();
        c.PERCORSOazienda = QStringLiteral("C:\\VELMO\\DATI\\001_2024");
        files::makeFolder(c.PERCORSOazienda);
        c.DEPOSITOprincipale = QStringLiteral("DP");
        c.CONTOacquisti = QStringLiteral("0401");
        c.CONTOivaacquisti = QStringLiteral("0302");
        c.CONTOspesetrasporto = QStringLiteral("0402");
        c.CONTOspesevarie = QStringLiteral("0404");
        c.UTENTEcorrente = QStringLiteral("BENCH");
        arc = schema::createDatabase(files::hostPath(c.PERCORSOazienda + QStringLiteral("\\VelmomaxARC.mdb")),
                                     schema::DbKind::Archive);
        c.DBazienda = arc;
        arc->execute(QStringLiteral("PRAGMA cache_size = -262144"));
        db::Transaction t(*arc);
        arc->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, operazione, operCO) VALUES ('Bench', 0, 0)"));
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '22', 'Iva 22', 22)"));
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('DE', 'DP', 'Deposito')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('FORN1', 'Fornitore uno')"));
        for (const char* conto : {"0302", "0401", "0402", "0404"})
            arc->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"),
                         {QLatin1String(conto), QLatin1String(conto)});
        for (int i = 0; i < kArticoli; ++i) {
            arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, CODIVA, UM, CODICEFO) "
                                        "VALUES (?, ?, 10, '22', 'PZ', 'FORN1')"),
                         {codice(i), QStringLiteral("Articolo %1").arg(i)});
            arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, 'DP')"), {codice(i)});
        }
        for (qint64 op = 1; op <= kCarichi; ++op) {
            arc->execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TCLIFOR, DATA) "
                                        "VALUES (?, 'AM', 'DF', 'FORN1', 'F', '2024-03-15')"),
                         {op});
            for (int r = 1; r <= kRighe; ++r)
                arc->execute(QStringLiteral("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, "
                                            "QUA, PREZZO, CODIVA, TIPOF, MAGA, CLIFOR, TCLIFOR, DATAOP) VALUES "
                                            "(?, 'AM', ?, ?, ?, 'AM', 1, 10, '22', 'F9', 'DP', 'FORN1', 'F', "
                                            "'2024-03-15')"),
                             {op, r, codice((op * 31 + r) % kArticoli), QStringLiteral("Riga %1").arg(r)});
        }
        t.commit();
        auto p = std::make_unique<Conta>();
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
            arc->execute(QStringLiteral("UPDATE vlm_01t SET FAT = ?, DATAFAT = '2024-03-14' WHERE OPERAZIONE = ?"),
                         {QStringLiteral("F%1").arg(d.operazione), d.operazione});
            posting::AGGIUNGERECiva(QStringLiteral("vlm_01i"), QString::number(d.operazione), QStringLiteral("AM"),
                                    static_cast<qint32>(d.operazione));
        }
        return d;
    }

    // The 200 rows typed, the totals rebuilt and (for an invoice) the entry posted: one transaction.
    bool salva(const purchases::DocumentoAcquisto& d) {
        db::Transaction t(*arc);
        int numero = 0;
        purchases::TotaliAcquisto tot;
        for (int r = 1; r <= 200; ++r) {
            purchases::RigaAcquisto riga;
            riga.TXTCODART = codice((d.operazione * 7 + r * 13) % kArticoli);
            riga.TXTQUA = QStringLiteral("2");
            riga.TXTQUACOLLI = QStringLiteral("1");
            riga.txtpre = QStringLiteral("8,5");
            riga.TXTSCO1 = QStringLiteral("10");
            riga.Txtiva = QStringLiteral("22");
            riga.txtdes = QStringLiteral("Riga %1").arg(r);
            riga.txtfor = QStringLiteral("FORN1");
            riga.txtCODcli = QStringLiteral("FORN1");
            riga.TXTPESOART = QStringLiteral("0");
            if (!purchases::SCRIVErigaAcquisto(*arc, d, riga, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot)
                     .scritta)
                return false;
        }
        if (!purchases::RICALCOLAacquisto(*arc, d.tabelle, d.operazione))
            return false;
        purchases::ContabilitaAcquisto c;
        purchases::REGISTRAacquisto(*arc, d.tabelle, d.operazione, c);
        t.commit();
        return true;
    }
};

std::unique_ptr<Acquisti> archivio;

void misura(benchmark::State& state, const QString& testata) {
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
        const bool ok = a.salva(d);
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

} // namespace

BENCHMARK(BM_SalvaDdt200)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvaFattura200)->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int esito = bench::eseguiBenchmark(argc, argv);
    archivio.reset();
    return esito;
}
