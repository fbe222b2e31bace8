// Accounting registration of a sale on an archive of 1 000 000 movement rows: the rows of the
// registration, the balances of the customer and the ledger accounts, and the reload of the
// entry, in one transaction. Argument 0 is the program's durable set-up (synchronous=FULL,
// WAL: the commit waits for the disk); argument 1 the same with synchronous=OFF, which shows
// the posting's own cost. The figure that matters is the median of one posting, reported as
// the counter "mediana_ms"; a first posting is measured against its floor in the same rounds
// (bench/floors: another sale registered as durably straight on SQLite, what is left to collect
// on it moved, "pavimento_ms", "rapporto"); the statements each runs as "frasi" and
// "frasi_pavimento". A second floor reads the document's lines back before its commit, as the
// program gives them to the window's recordset ("pavimento_rilettura_ms", "rapporto_rilettura").
//
//   bench_posting     (VELMO_BENCH_DIR: folder of the archive; VELMO_BENCH_SECONDS: run time)
#include "platform/context.h"
#include "platform/db.h"
#include "posting/registrazione.h"
#include "floors/floors_banco.h"
#include "support.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

using namespace velmo;
using namespace velmo::posting;
using vb::Currency;

namespace {

constexpr int kRighe = 1000000;   // movement rows
constexpr int kClienti = 5000;
constexpr int kRighePerRegistrazione = 4;

struct Archivio : bench::Azienda {
    int prossimaOperazione = 2000000;

    Archivio() : Azienda(Posto::Cartella) {
        bench::impostaContiRicavi();
        bench::impostaContiAcquisti();
        db::Transaction t(*db);
        bench::inserisciDitta(*db, 1000000);
        bench::inserisciConti(*db, {"0101", "0102", "0103", "0201", "0301", "0302", "0401", "0402", "0403", "0404",
                                    "0501", "0502", "0503", "0504", "0505"});
        bench::inserisciClienti(*db, kClienti);
        bench::inserisciMovimentiVendite(*db, kRighe / kRighePerRegistrazione, kClienti);
        t.commit();
        db->execute(QStringLiteral("ANALYZE"));
    }

    // A new sale document (header and VAT summary) of a customer, ready to be posted.
    int nuovaVendita(int numeroCliente) {
        const int op = ++prossimaOperazione;
        db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TCLIFOR, OPERCO, SPESETRA, "
                                   "TESTPARTITA, DATA) VALUES (?, 'VF', 'VF', ?, 'C', ?, 5, 'A', '2024-03-15')"),
                    {op, bench::codiceCliente(numeroCliente), op});
        db->execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, OPERAZIONE, TIPO, CIVA1, TOTIMP1, TOTIVA1, CIVATRA, "
                                   "IMPTRA, IVATRA) VALUES (?, ?, 'VF', '22', 100, 22, '22', 5, 1.1)"),
                    {op, op});
        return op;
    }
};

Archivio& archivio() {
    static Archivio a;
    return a;
}

ArrayContabili entrata(const QString& codiceCliente, Currency merce) {
    ArrayContabili a;
    const Context& c = ctx();
    const QString conti[] = {codiceCliente, c.CONTOvendite, c.CONTOivavendite, c.CONTOricavitrasporto};
    const Currency iva = Currency::fromRaw(merce.raw() / 100 * 22);
    const Currency importi[] = {merce + iva + Currency::fromInt(5) + Currency::fromRaw(11000), merce,
                                iva + Currency::fromRaw(11000), Currency::fromInt(5)};
    for (int i = 1; i <= 4; ++i) {
        a.conto[i] = conti[i - 1];
        a.tipo[i] = i == 1 ? QStringLiteral("C") : QStringLiteral("O");
        a.sezione[i] = i == 1 ? QStringLiteral("D") : QStringLiteral("A");
        a.importo[i] = importi[i - 1];
    }
    for (int i = 5; i <= 7; ++i)
        a.conto[i] = i == 5 ? c.CONTOproventivari : i == 6 ? c.CONTOricaviesenti : c.CONTOconai;
    return a;
}

Registrazione vendita(int op, bool nuove) {
    Registrazione r;
    r.operMoma = QString::number(op);
    r.tipoMoma = QStringLiteral("VF");
    r.tipoContabile = QStringLiteral("FTV");
    r.operazione = op;
    r.nuoveRighe = nuove;
    r.programma = QStringLiteral("VENDITE_F");
    r.dataIns = QDate(2024, 3, 15);
    r.documento = QString::number(op);
    r.dataDoc = QDate(2024, 3, 15);
    return r;
}

struct Recordsets {
    db::Recordset coge, testa, iva;
    explicit Recordsets(db::Database& db, int op)
        : coge(db.openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' "
                                               "ORDER BY OPERAZIONE, NUMRIGA"),
                                {op})),
          testa(db.openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op})),
          iva(db.openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'VF'"), {op})) {}
};

// Seconds each benchmark runs (VELMO_BENCH_SECONDS, 2 by default).
double secondi() {
    const int s = qEnvironmentVariableIntValue("VELMO_BENCH_SECONDS");
    return s > 0 ? s : 2.0;
}

// New sales of random customers, the window's recordsets open on each: one posting timed per
// sale, the first one or (riscrive) a rewrite with new amounts after an untimed first posting.
void misura(benchmark::State& state, unsigned seme, bool riscrive) {
    Archivio& a = archivio();
    a.db->execute(state.range(0) ? QStringLiteral("PRAGMA synchronous = OFF") : QStringLiteral("PRAGMA synchronous = FULL"));
    std::mt19937 rng(seme);
    std::uniform_int_distribution<int> quale(0, kClienti - 1);
    std::vector<double> ms, pavimento, rilettura;
    bench::floors::RegistrazioneVendita nuda(a.db->handle());
    const Context& c = ctx();
    const QByteArray vendite = c.CONTOvendite.toLatin1(), iva = c.CONTOivavendite.toLatin1(),
                     trasporto = c.CONTOricavitrasporto.toLatin1();
    const bench::floors::RegistrazioneVendita::Conto righe[4] = {
        {nullptr, 128.1}, {vendite.constData(), 100}, {iva.constData(), 23.1}, {trasporto.constData(), 5}};
    for (auto _ : state) {
        state.PauseTiming();
        const int op = a.nuovaVendita(quale(rng));
        const QString codice = bench::codiceCliente(quale(rng));
        ArrayContabili importi = entrata(codice, Currency::fromInt(100));
        ArrayContabili salvati;
        Registrazione r = vendita(op, true);
        if (riscrive) {
            {
                Recordsets rs(*a.db, op);
                REGISTRAcontabile(r, importi, salvati, rs.coge, &rs.iva, &rs.testa);
            }
            importi = entrata(codice, Currency::fromInt(150));
            r = vendita(op, false);
        }
        Recordsets rs(*a.db, op);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        REGISTRAcontabile(r, importi, salvati, rs.coge, &rs.iva, &rs.testa);
        ms.push_back(bench::msDa(t0));
        if (!riscrive) {
            // The floor, back to back: another new sale registered straight on SQLite.
            state.PauseTiming();
            const int altra = a.nuovaVendita(quale(rng));
            const QByteArray cliente = bench::codiceCliente(quale(rng)).toLatin1();
            const auto t1 = std::chrono::steady_clock::now();
            if (!nuda.scrive(altra, cliente.constData(), righe)) {
                state.SkipWithError("the floor's registration was not written");
                break;
            }
            pavimento.push_back(bench::msDa(t1));
            // And a floor that reads the document's lines back for the window, as the program
            // gives them to its caller's recordset.
            const int terza = a.nuovaVendita(quale(rng));
            const QByteArray altro = bench::codiceCliente(quale(rng)).toLatin1();
            const auto t2 = std::chrono::steady_clock::now();
            if (!nuda.scrive(terza, altro.constData(), righe, true)) {
                state.SkipWithError("the floor's registration was not written");
                break;
            }
            rilettura.push_back(bench::msDa(t2));
            state.ResumeTiming();
        }
    }
    if (!riscrive && !ms.empty()) {
        // The statements each runs, one more registration of each counted untimed.
        const int op = a.nuovaVendita(quale(rng));
        const QString codice = bench::codiceCliente(quale(rng));
        ArrayContabili importi = entrata(codice, Currency::fromInt(100));
        ArrayContabili salvati;
        Registrazione r = vendita(op, true);
        Recordsets rs(*a.db, op);
        state.counters["frasi"] =
            bench::frasiDi(a.db->handle(), [&] { REGISTRAcontabile(r, importi, salvati, rs.coge, &rs.iva, &rs.testa); });
        const int altra = a.nuovaVendita(quale(rng));
        const QByteArray cliente = bench::codiceCliente(quale(rng)).toLatin1();
        state.counters["frasi_pavimento"] =
            bench::frasiDi(a.db->handle(), [&] { nuda.scrive(altra, cliente.constData(), righe); });
    }
    if (!rilettura.empty() && !ms.empty()) {
        const double p = bench::mediana(rilettura);
        state.counters["pavimento_rilettura_ms"] = p;
        state.counters["rapporto_rilettura"] = p > 0 ? bench::mediana(ms) / p : 0;
    }
    bench::riporta(state, ms, pavimento);
}

// A first posting. Argument 1: the same without waiting for the disk (synchronous=OFF), to
// show the posting's own cost.
void BM_RegistraVendita(benchmark::State& state) { misura(state, 11, false); }
BENCHMARK(BM_RegistraVendita)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(secondi());

// A rewrite of a posted sale with new amounts, its saved amounts taken out of the balances.
void BM_RiscriviVendita(benchmark::State& state) { misura(state, 13, true); }
BENCHMARK(BM_RiscriviVendita)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(secondi());

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::eseguiBenchmark(argc, argv, [] { archivio(); });
}
