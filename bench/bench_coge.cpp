// General accounting on an archive of 1 000 000 movement rows: saving a journal entry of seven
// rows with its balances (a new entry, and a stored one changed), each in one transaction, and
// the recalculation of every account's balances. The figure that matters is the median of one
// run, reported as the counter "mediana_ms".
// Argument 0 is the program's durable set-up (synchronous=FULL); argument 1 the same with
// synchronous=OFF, which shows the save's own cost.
// The account card, the balance report with cards and the open items are measured from F5 until
// the list is on screen against their floors on bare SQLite (bench/floors), in the same rounds;
// the first F5 of each in the process as "primo_ms". The open items also list once an archive
// whose open-item states were never written, against the floor doing the same ("stati_ms").
// BM_IncassoPrimaNota: a journal entry collecting a sale document whole against its floor, the
// statements of each counted.
// BM_SchedaContoPrima: the account card as the first F5 of a session, each round in a process of
// its own against its floor's first reading in another, set up alike.
//
//   bench_coge     (VELMO_BENCH_DIR: folder of the archive; VELMO_BENCH_SECONDS: run time)
#include "accounting/registrazioni.h"
#include "accounting/ricalcolo.h"
#include "accounting/frmSchecon.h"
#include "accounting/frmSTApartite.h"
#include "accounting/frmSTAprogre.h"
#include "platform/dialogs.h"
#include "platform/context.h"
#include "platform/db.h"
#include "floors/floors.h"
#include "floors/floors_banco.h"
#include "floors/floors_conti.h"
#include "support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

using namespace velmo;
using namespace velmo::accounting;

namespace {

constexpr int kRighe = 1000000;
constexpr int kClienti = 5000;
const char* const kConti[] = {"0101", "0102", "0103", "0201", "0301", "0302", "0401", "0402", "0403", "0404",
                              "0501", "0502", "0503", "0504", "0505"};

struct Archivio : bench::Azienda {
    Archivio() : Azienda(Posto::Cartella) {
        bench::impostaContiRicavi();
        db::Transaction t(*db);
        bench::inserisciDitta(*db, 1000000);
        bench::inserisciConti(*db, {"0101", "0102", "0103", "0201", "0301", "0302", "0401", "0402", "0403", "0404",
                                    "0501", "0502", "0503", "0504", "0505"});
        bench::inserisciClienti(*db, kClienti);
        bench::inserisciMovimentiVendite(*db, kRighe / 4, kClienti);
        t.commit();
        db->execute(QStringLiteral("ANALYZE"));
        ctx().UTENTEabilitatomodifiche = true;
        ctx().DATAlavoro = QDate(2024, 3, 15);
    }
};

Archivio& archivio() {
    static Archivio a;
    return a;
}

RigaLista riga(const QString& tag, const QString& conto, const char* sezione, vb::Currency importo, int numriga) {
    RigaLista r;
    r.tag = tag;
    r[COL_TIPOCONTO] = tag;
    r[COL_CONTO] = r[COL_CONTOCONF] = conto;
    r[COL_SEZIONE] = QString::fromLatin1(sezione);
    r[COL_IMPORTO] = r[COL_IMPORTOCONF] = importoRiga(importo);
    r[COL_NUMRIGA] = QString::number(numriga);
    r[COL_DATAINS] = QStringLiteral("15/03/2024");
    r[COL_CAUSALE] = QStringLiteral("Giroconto --(GC)");
    r[COL_SALVATA] = QStringLiteral("SI");
    return r;
}

// A customer in Dare against six sub-accounts in Avere.
std::vector<RigaLista> sette(std::mt19937& rng, int centesimi) {
    std::uniform_int_distribution<int> cliente(0, kClienti - 1), conto(0, 14);
    std::vector<RigaLista> r{riga(QStringLiteral("Cliente"), bench::codiceCliente(cliente(rng)), "D",
                                  vb::Currency::fromRaw(600LL * centesimi * 100), 1)};
    for (int i = 2; i <= 7; ++i)
        r.push_back(riga(QStringLiteral("Sottoconto"), QString::fromLatin1(kConti[conto(rng)]), "A",
                         vb::Currency::fromRaw(100LL * centesimi * 100), i));
    return r;
}

double secondi() {
    const int s = qEnvironmentVariableIntValue("VELMO_BENCH_SECONDS");
    return s > 0 ? s : 2.0;
}

void misura(benchmark::State& state, unsigned seme, bool modifica) {
    Archivio& a = archivio();
    a.db->execute(state.range(0) ? QStringLiteral("PRAGMA synchronous = OFF") : QStringLiteral("PRAGMA synchronous = FULL"));
    std::mt19937 rng(seme);
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        Salvataggio s;
        s.righe = sette(rng, 1234);
        if (modifica) {
            const qint64 n = SALVAregistrazione(*a.db, s);
            s.nuovo = false;
            s.operazione = n;
            s.righe = LEGGEmovimento(*a.db, n)->righe;
            const vb::Currency nuovo = vb::Currency::fromRaw(1500000);
            s.righe[0][COL_IMPORTO] = s.righe[0][COL_IMPORTOCONF] = importoRiga(nuovo * 6.0);
            for (size_t i = 1; i < s.righe.size(); ++i)
                s.righe[i][COL_IMPORTO] = s.righe[i][COL_IMPORTOCONF] = importoRiga(nuovo);
        }
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        SALVAregistrazione(*a.db, s);
        ms.push_back(bench::msDa(t0));
    }
    bench::riporta(state, ms);
}

// A new entry of seven rows.
void BM_SalvaRegistrazione7(benchmark::State& state) { misura(state, 21, false); }
BENCHMARK(BM_SalvaRegistrazione7)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(secondi());

// A stored entry of seven rows with every amount changed.
void BM_ModificaRegistrazione7(benchmark::State& state) { misura(state, 23, true); }
BENCHMARK(BM_ModificaRegistrazione7)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(secondi());

// A sale document of customer `cliente` numbered `numero`, owing 122: its header and its entry's
// three lines (the customer in Dare naming the number, goods and VAT in Avere).
void documentoDaIncassare(db::Database& db, qint64 operazione, const QString& cliente, const QString& numero) {
    db.execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TCLIFOR, FAT, DATAFAT, DATA, "
                              "TOTALEL, DIFFERENZA, TESTPARTITA) VALUES (?, 'VF', 'VF', ?, 'C', ?, '2024-03-10', "
                              "'2024-03-10', 122, 122, 'A')"),
               {operazione, cliente, numero});
    const struct {
        const char *tipo, *sezione;
        double importo;
    } righe[] = {{"C", "D", 122}, {"O", "A", 100}, {"O", "A", 22}};
    for (int k = 0; k < 3; ++k)
        db.execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                  "IMPORTODOC, DATAINS, DATADOC, DOCUMENTO, DAMAGAZZ, TESTPARTITA) VALUES (?, ?, ?, 'VF', "
                                  "?, ?, ?, ?, '2024-03-10', '2024-03-10', ?, 1, 'A')"),
                   {operazione + 5000000, k + 1, operazione, QString::fromLatin1(righe[k].tipo),
                    k == 0 ? cliente : k == 1 ? QStringLiteral("0501") : QStringLiteral("0301"),
                    QString::fromLatin1(righe[k].sezione), righe[k].importo, numero});
}

// A journal entry collecting a sale document whole (the customer in Avere naming the document's
// number, the cash in Dare), saved as the entry window saves it, against its floor in the same
// rounds: another document collected straight on SQLite, what it owes read once and only the
// entry's rows written. The statements of each as "frasi" and "frasi_pavimento".
void BM_IncassoPrimaNota(benchmark::State& state) {
    Archivio& a = archivio();
    a.db->execute(QStringLiteral("PRAGMA synchronous = FULL"));
    std::mt19937 rng(31);
    std::uniform_int_distribution<int> quale(0, kClienti - 1);
    std::vector<double> ms, pavimento;
    bench::floors::IncassoPrimaNota nuda(a.db->handle());
    static qint64 prossima = 7000000;
    int frasi = 0, frasiPavimento = 0;
    auto differenza = [&a](qint64 op) {
        return a.db->scalar(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op}).toDouble();
    };
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 op = ++prossima;
        const QString cliente = bench::codiceCliente(quale(rng));
        const QString numero = QStringLiteral("P%1").arg(op);
        documentoDaIncassare(*a.db, op, cliente, numero);
        Salvataggio s;
        s.righe = {riga(QStringLiteral("Cliente"), cliente, "A", vb::Currency::fromInt(122), 1),
                   riga(QStringLiteral("Sottoconto"), QStringLiteral("0101"), "D", vb::Currency::fromInt(122), 2)};
        s.righe[0][COL_DOCUMENTO] = numero;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        frasi = bench::frasiDi(a.db->handle(), [&] { SALVAregistrazione(*a.db, s); });
        ms.push_back(bench::msDa(t0));
        state.PauseTiming();
        if (differenza(op) != 0) {
            state.SkipWithError("the entry did not collect the document whole");
            break;
        }
        const qint64 altra = ++prossima;
        const QString altroCliente = bench::codiceCliente(quale(rng));
        const QByteArray altroNumero = QStringLiteral("P%1").arg(altra).toLatin1();
        documentoDaIncassare(*a.db, altra, altroCliente, QString::fromLatin1(altroNumero));
        const QByteArray c = altroCliente.toLatin1();
        long long preso = 0;
        const auto t1 = std::chrono::steady_clock::now();
        frasiPavimento = bench::frasiDi(a.db->handle(), [&] { preso = nuda.scrive(altroNumero.constData(), c.constData(), "0101"); });
        pavimento.push_back(bench::msDa(t1));
        if (preso != 1220000 || differenza(altra) != 0) {
            state.SkipWithError("the floor's entry did not collect the document whole");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["frasi"] = frasi;
    state.counters["frasi_pavimento"] = frasiPavimento;
    bench::riporta(state, ms, pavimento);
}
BENCHMARK(BM_IncassoPrimaNota)->Unit(benchmark::kMillisecond)->Iterations(bench::giri(30));

// Every customer, supplier and sub-account recalculated from the 1 000 000 rows.
void BM_RicalcolaTutti(benchmark::State& state) {
    Archivio& a = archivio();
    a.db->execute(QStringLiteral("PRAGMA synchronous = FULL"));
    ctx().ANNOcorrente = QStringLiteral("2024");
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        RICALCOLAcoge(*a.db, QString(), QString(), QString(), true);
        ms.push_back(bench::msDa(t0));
    }
    bench::riporta(state, ms);
}
BENCHMARK(BM_RicalcolaTutti)->Unit(benchmark::kMillisecond)->Iterations(bench::giri(3));

// The customer "SCHEDA" of 10 000 rows, two of them on a stock operation of another customer
// (the card warns of both): made once.
void clienteDiecimila(db::Database& db) {
    static const bool fatto = [&db] {
        db::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('SCHEDA', 'Cliente con 10000 righe')"));
        for (int i = 0; i < 10000; ++i)
            db.execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                                      "DATAINS, DATADOC, DESCRIZIONE, DOCUMENTO) VALUES (?, 1, 'C', 'SCHEDA', ?, ?, "
                                      "'2024-03-15', '2024-03-15', 'Vendita', ?)"),
                       {3000000 + i, i % 3 ? QStringLiteral("D") : QStringLiteral("A"), 10 + i % 97, QString::number(i)});
        for (int i : {0, 5000}) {
            db.execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR) VALUES (?, 'VF', 'ALTRO', 'C')"),
                       {9000000 + i});
            db.execute(QStringLiteral("UPDATE vlm_01m SET OPERMOMA = ?, TIPOMOMA = 'VF' WHERE OPERAZIONE = ?"),
                       {9000000 + i, 3000000 + i});
        }
        t.commit();
        return true;
    }();
    (void)fatto;
}

// The card window with the customer of 10 000 rows chosen and what going back to the filters
// left drawn, as long before a user presses F5.
void filtriScheda(frmSchecon& f) {
    f.AZZERAparametri();
    f.Tipoconti->setEditText(QStringLiteral("Cliente"));
    f.COnto->setEditText(QStringLiteral("Cliente con 10000 righe --(SCHEDA)"));
    bench::finito();
}

// The card's floor: the rows read with what the card's checks read, the telephones, and the
// lines a list of the window's height shows written.
void pavimentoScheda(sqlite3* db, bench::floors::SchedaConto& mostrata) {
    bench::floors::schedaConto(db, "SCHEDA", mostrata);
    for (size_t i = 0; i < mostrata.movimenti.size() && i < 60; ++i)
        benchmark::DoNotOptimize(mostrata.riga(i));
}

// The card's lines, totals, telephone and warnings against the floor's; false, the benchmark
// told why, when any differs.
bool stessaScheda(benchmark::State& state, sqlite3* db, frmSchecon& f) {
    std::vector<bench::floors::Riga> righe;
    std::vector<std::string> totali;
    bench::floors::schedaConto(db, "SCHEDA", righe, totali);
    bench::floors::SchedaConto mostrata;
    bench::floors::schedaConto(db, "SCHEDA", mostrata);
    QStringList celle, chiusura;
    for (int i = 0; i < f.modello->righe(); ++i) {
        const lookup::RigaLista& r = f.modello->riga(i);
        (i < int(righe.size()) ? celle : chiusura) << r.colonne.join(u'|');
    }
    for (size_t i = 0; i < righe.size() && i < size_t(celle.size()); ++i)
        if (celle[int(i)] != QString::fromStdString(righe[i].celle) ||
            f.modello->riga(int(i)).tag.toString() != QString::fromStdString(righe[i].dettaglio)) {
            fprintf(stderr, "riga %zu: %s / %s\n", i, qPrintable(celle[int(i)]), righe[i].celle.c_str());
            state.SkipWithError("la scheda e il pavimento non danno le stesse righe");
            return false;
        }
    for (const std::string& t : totali) {
        const QString voce = QString::fromStdString(t).section(u'|', 0, 0);
        const QString q = QString::fromStdString(t).section(u'|', 1);
        bool trovato = false;
        for (const QString& c : std::as_const(chiusura))
            trovato = trovato || (c.contains(voce) && c.section(u'|', 5, 6).contains(q));
        if (!trovato) {
            fprintf(stderr, "totale %s: %s\n", t.c_str(), qPrintable(chiusura.join(u'\n')));
            state.SkipWithError("i totali della scheda e del pavimento non sono gli stessi");
            return false;
        }
    }
    if (celle.size() != int(righe.size())) {
        state.SkipWithError("la scheda e il pavimento non hanno le stesse righe");
        return false;
    }
    if (f.txttelefono->text() != QString::fromStdString(mostrata.telefono) || mostrata.avvisi.size() != 2 ||
        f.scheda.avvisi.size() != qsizetype(mostrata.avvisi.size())) {
        state.SkipWithError("la scheda e il pavimento non danno lo stesso telefono o gli stessi avvisi");
        return false;
    }
    return true;
}

// The card of a customer of 10 000 rows shown in the card window, from F5 until the list
// is on screen, and its floor (bench/floors) in the same rounds ("rapporto"). Each runs after the
// filters are set again, with what the other made let go; the floor first in every other round
// (never the first): the second of the two finds warm what the first read.
void BM_SchedaDiecimilaRighe(benchmark::State& state) {
    Archivio& a = archivio();
    clienteDiecimila(*a.db);
    auto precedente = dialogs::setProvider(std::make_unique<bench::Risposte>());
    frmSchecon f;
    bench::apriFinestra(f);
    std::vector<double> ms, pavimento;
    auto leggePavimento = [&] {
        filtriScheda(f);
        bench::floors::SchedaConto mostrata;
        const auto t1 = std::chrono::steady_clock::now();
        pavimentoScheda(a.db->handle(), mostrata);
        pavimento.push_back(bench::msDa(t1));
    };
    int giro = 0;
    for (auto _ : state) {
        const bool pavimentoPrima = giro++ % 2 == 1;
        state.PauseTiming();
        if (pavimentoPrima)
            leggePavimento();
        filtriScheda(f);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        f.ELABORAscheda();
        bench::finito();
        ms.push_back(bench::msDa(t0));
        state.PauseTiming();
        if (f.modello->righe() < 10000)
            state.SkipWithError("la scheda non ha le sue righe");
        // Every line checked once against the floor's.
        if (giro == 1)
            stessaScheda(state, a.db->handle(), f);
        if (!pavimentoPrima)
            leggePavimento();
        state.ResumeTiming();
    }
    dialogs::setProvider(std::move(precedente));
    bench::riporta(state, ms, pavimento);
}
BENCHMARK(BM_SchedaDiecimilaRighe)->Unit(benchmark::kMillisecond)->Iterations(bench::giri(5));

// One round of BM_SchedaContoPrima in a process of its own on the benchmark's archive ("scheda"
// or "scheda-pavimento"): the card window open on the customer, then the card's first F5 or its
// floor's first reading.
int giroASe(const QString& giro) {
    bench::Azienda a(bench::archivioDelGiro());
    bench::impostaContiRicavi();
    ctx().UTENTEabilitatomodifiche = true;
    ctx().DATAlavoro = QDate(2024, 3, 15);
    dialogs::setProvider(std::make_unique<bench::Risposte>());
    bench::comeDopoLAccesso();
    frmSchecon f;
    bench::apriFinestra(f);
    filtriScheda(f);
    const bench::Istante t0 = bench::ora();
    if (giro == QLatin1String("scheda")) {
        f.ELABORAscheda();
        bench::finito();
        if (f.modello->righe() < 10000)
            return 1;
    } else {
        bench::floors::SchedaConto mostrata;
        pavimentoScheda(a.db->handle(), mostrata);
        if (mostrata.movimenti.size() < 10000)
            return 1;
    }
    bench::giroRiporta({bench::msDa(t0)});
    return 0;
}

// The account card as the first F5 of a session: each round the card in a process of its own,
// then its floor's first reading in another, set up alike.
void BM_SchedaContoPrima(benchmark::State& state) {
    Archivio& a = archivio();
    clienteDiecimila(*a.db);
    a.db->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    bench::primoControPavimento(state, a.cartella(), QStringLiteral("scheda"), QStringLiteral("scheda-pavimento"));
}
BENCHMARK(BM_SchedaContoPrima)->Unit(benchmark::kMillisecond)->Iterations(bench::giri(5));

// Zone "Z1": every tenth customer, with a city, a postcode and a telephone; their sales carry a
// document number, a third of them collected and another third half collected, and their
// balances follow. The archive is a shop's whose open items were listed before: the states the
// listing writes on every movement it reads are in place (the first listing of an archive writes
// them all, and is measured on its own, BM_PartiteAperte).
void zonaConDocumenti(db::Database& db) {
    static const bool fatta = [&db] {
        db::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CZ', 'Z1', 'Zona uno')"));
        db.execute(QStringLiteral("UPDATE vlm_cl SET CODZONA = 'Z1', CITTA = 'Citta ' || (CAST(substr(CODICE, 3) AS "
                                  "INTEGER) % 7), CAP = '2010' || (CAST(substr(CODICE, 3) AS INTEGER) % 7), "
                                  "TELEFONO = '02 ' || substr(CODICE, 3) WHERE CODICE LIKE 'CL%' AND "
                                  "CAST(substr(CODICE, 3) AS INTEGER) % 10 = 0"));
        const QString zona = QStringLiteral("(SELECT CODICE FROM vlm_cl WHERE CODZONA = 'Z1')");
        db.execute(QStringLiteral("UPDATE vlm_01m SET DOCUMENTO = CAST(OPERAZIONE AS TEXT) WHERE TCLIFOR = 'C' AND "
                                  "DAMAGAZZ = 1 AND CONTO IN ") + zona);
        db.execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DATAINS, "
                                  "UTENTE, DESCRIZIONE, DOCUMENTO, DAMAGAZZ) SELECT 6000000 + OPERAZIONE, 1, 'C', CONTO, "
                                  "'A', CASE OPERAZIONE % 3 WHEN 0 THEN IMPORTODOC ELSE ROUND(IMPORTODOC / 2, 2) END, "
                                  "'2024-02-15', 'BENCH', 'Incasso', DOCUMENTO, 0 FROM vlm_01m WHERE TCLIFOR = 'C' AND "
                                  "DAMAGAZZ = 1 AND OPERAZIONE % 3 <> 2 AND CONTO IN ") + zona);
        db.execute(QStringLiteral("UPDATE vlm_cl SET SALDOAVERE = (SELECT ROUND(COALESCE(SUM(IMPORTODOC), 0), 4) FROM "
                                  "vlm_01m m WHERE m.TCLIFOR = 'C' AND m.CONTO = vlm_cl.CODICE AND m.SEZIONE = 'A') "
                                  "WHERE CODZONA = 'Z1'"));
        db.execute(QStringLiteral("UPDATE vlm_cl SET SALDO = SALDODARE - SALDOAVERE WHERE CODZONA = 'Z1'"));
        t.commit();
        std::vector<bench::floors::Riga> listate;
        bench::floors::partiteClienti(db.handle(), "Z1", listate);
        db.execute(QStringLiteral("ANALYZE"));
        db.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        return true;
    }();
    (void)fatta;
}

// The list's lines against the floor's: cells joined by "|", and the detail.
template <typename Cella, typename Tag>
bool stesseRighe(int n, Cella cella, Tag tag, const std::vector<bench::floors::Riga>& righe) {
    if (n != int(righe.size())) {
        fprintf(stderr, "righe %d / %zu\n", n, righe.size());
        return false;
    }
    for (int i = 0; i < n; ++i)
        if (cella(i) != QString::fromStdString(righe[size_t(i)].celle) ||
            tag(i) != QString::fromStdString(righe[size_t(i)].dettaglio)) {
            fprintf(stderr, "riga %d: %s [%s] / %s [%s]\n", i, qPrintable(cella(i)), qPrintable(tag(i)),
                    righe[size_t(i)].celle.c_str(), righe[size_t(i)].dettaglio.c_str());
            return false;
        }
    return true;
}

// A report of the customers of zone "Z1" against its floor, its filters set again every round:
// the customers of the zone, then `scelte` on the window's boxes. `righe`, `cella` and `tag`
// read the window's list.
template <typename Finestra, typename Scelte, typename Elabora, typename Righe, typename Cella, typename Tag>
void zonaControPavimento(benchmark::State& state, Scelte scelte, Elabora elabora,
                         void (*pavimento)(sqlite3*, const char*, std::vector<bench::floors::Riga>&), Righe righe,
                         Cella cella, Tag tag, const char* errore) {
    Archivio& a = archivio();
    zonaConDocumenti(*a.db);
    auto precedente = dialogs::setProvider(std::make_unique<bench::Risposte>());
    Finestra f;
    bench::apriFinestra(f);
    bench::controPavimento(
        state,
        [&] {
            f.IMPOSTAtastiparametri();
            f.TIPOconto->setEditText(QStringLiteral("Clienti --(C)"));
            f.ZONA->setEditText(QStringLiteral("Zona uno --(Z1)"));
            scelte(f);
        },
        [&] { elabora(f); }, [&](std::vector<bench::floors::Riga>& r) { pavimento(a.db->handle(), "Z1", r); },
        [&](const std::vector<bench::floors::Riga>& r) {
            return stesseRighe(righe(f), [&](int i) { return cella(f, i); }, [&](int i) { return tag(f, i); }, r);
        },
        [&] { return righe(f); }, errore);
    f.Unload();
    dialogs::setProvider(std::move(precedente));
}

// The balance report of the 500 customers of a zone, each with its card (about 40 000 lines),
// from F5 until the list is on screen, and its floor in the same rounds ("rapporto").
void BM_ProgressiviSchede(benchmark::State& state) {
    zonaControPavimento<frmSTAprogre>(
        state,
        [](frmSTAprogre& f) {
            f.chkschecon->setChecked(true);
            f.chkpartite->setChecked(false);
            f.chkzero->setChecked(false);
        },
        [](frmSTAprogre& f) { f.SELEZIONAconti(); }, bench::floors::bilancioClienti,
        [](frmSTAprogre& f) { return f.modello->righe(); },
        [](frmSTAprogre& f, int i) { return f.modello->riga(i).colonne.join(u'|'); },
        [](frmSTAprogre& f, int i) { return f.modello->riga(i).tag.toString(); },
        "il bilancio e il pavimento non danno le stesse righe");
}
BENCHMARK(BM_ProgressiviSchede)->Unit(benchmark::kMillisecond)->Iterations(bench::giri(5));

// The zone's movements as an archive never listed has them: no open-item state written.
void senzaStati(db::Database& db) {
    db.execute(QStringLiteral("UPDATE vlm_01m SET TESTPARTITA = NULL WHERE TCLIFOR = 'C' AND CONTO IN "
                              "(SELECT CODICE FROM vlm_cl WHERE CODZONA = 'Z1')"));
    db.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

// The open items of the same 500 customers, open documents only with the rows that settle them,
// from F5 (the states written where they change) until the list is on screen, and its floor in
// the same rounds; the first F5 of the process as "primo_ms". Then the first listing of an archive
// whose states were never written (about 40 000 of them written across the movements), in rounds of
// its own against the floor's own first listing: the medians "stati_ms", "stati_pavimento_ms" and
// "stati_rapporto".
void BM_PartiteAperte(benchmark::State& state) {
    auto scelte = [](frmSTApartite& f) {
        f.chkpartite->setChecked(true);
        f.chkzero->setChecked(false);
    };
    zonaControPavimento<frmSTApartite>(
        state, scelte, [](frmSTApartite& f) { f.ELABORApartite(); }, bench::floors::partiteClienti,
        [](frmSTApartite& f) { return f.modello.conta(); },
        [](frmSTApartite& f, int i) { return f.modello.riga(i).celle.join(u'|'); },
        [](frmSTApartite& f, int i) { return f.modello.riga(i).tag; },
        "le partite e il pavimento non danno le stesse righe");

    // The first listing in rounds of its own, the states taken away before each and the program's
    // window opened anew: one listing on a loaded machine is the scheduler's draw, not the wait.
    Archivio& a = archivio();
    std::vector<double> programma, pavimento;
    auto elencoDelProgramma = [&] {
        auto precedente = dialogs::setProvider(std::make_unique<bench::Risposte>());
        {
            frmSTApartite f;
            bench::apriFinestra(f);
            f.IMPOSTAtastiparametri();
            f.TIPOconto->setEditText(QStringLiteral("Clienti --(C)"));
            f.ZONA->setEditText(QStringLiteral("Zona uno --(Z1)"));
            scelte(f);
            senzaStati(*a.db);
            const auto t0 = std::chrono::steady_clock::now();
            f.ELABORApartite();
            QApplication::processEvents();
            programma.push_back(bench::msDa(t0));
            f.Unload();
        }
        dialogs::setProvider(std::move(precedente));
    };
    auto elencoDelPavimento = [&] {
        senzaStati(*a.db);
        std::vector<bench::floors::Riga> righe;
        const auto t1 = std::chrono::steady_clock::now();
        bench::floors::partiteClienti(a.db->handle(), "Z1", righe);
        pavimento.push_back(bench::msDa(t1));
    };
    // The floor first in every other round, as the second of two finds warm what the first read.
    for (int giro = 0; giro < bench::giri(5); ++giro) {
        if (giro % 2 == 0) {
            elencoDelProgramma();
            elencoDelPavimento();
        } else {
            elencoDelPavimento();
            elencoDelProgramma();
        }
    }
    a.db->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const double p = bench::mediana(programma), q = bench::mediana(pavimento);
    state.counters["stati_ms"] = p;
    state.counters["stati_pavimento_ms"] = q;
    state.counters["stati_rapporto"] = q > 0 ? p / q : 0;
}
BENCHMARK(BM_PartiteAperte)->Unit(benchmark::kMillisecond)->Iterations(bench::giri(5));

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (const QString giro = bench::giroChiesto(); !giro.isEmpty())
        return giroASe(giro);
    return bench::eseguiBenchmark(argc, argv, [] { archivio(); });
}
