// Supplier orders on a generated archive of 100 000 articles, each with its store row and its
// supplier, a fifth of them booked (one to three booking rows):
//  - BM_RicalcoloOrdini: the order recalculation over every article, as F5 "Elabora" runs it with
//    the default options (the lines of the articles' suppliers created, the quantities to order
//    written), from an archive without order lines ("totale_ms");
//  - BM_F9RigaLista: F9 pressed in the order-entry window's list on a row with a quantity typed,
//    timed from the key until the line is written and the panel cleared ("mediana_ms").
//
//  - BM_CaricoOrdine200: a supplier order of 200 lines received into a delivery note, as the
//    receipt dialog does it: the open lines listed, each loaded as a purchase row with its order
//    line settled, the purchase's totals rebuilt, one transaction ("mediana_ms").
//
//  - BM_RicalcoloPrenotazioni: every article's booked counter rebuilt from its booking rows, as
//    "Ricalcola prenotazioni" runs it ("totale_ms").
//
//  - BM_AnteprimaOrdine1000: the preview of a supplier order of 1 000 lines from the order report
//    window: the order print run that draws every page before the preview shows the first
//    ("mediana_ms"; the list's own loading as "caricamento_ms").
//
//  - BM_PrenotazioniOrdini: the orders-and-bookings list of the 20 000 booked articles, from F5
//    until the list is on screen, against its floor on bare SQLite in the same rounds
//    ("rapporto"); the first F5 of the window, which rebuilds each article's booked counter
//    first, as "primo_ms".
//
//   bench_ordini     (VELMO_BENCH_DIR: folder of the archive)
#include "articles/ricalcolo_prenotazioni.h"
#include "orders/carico_ordini.h"
#include "orders/filtro_ordini.h"
#include "orders/frmInsordini.h"
#include "orders/frmSTAprenord.h"
#include "orders/frmStaord.h"
#include "printing/stampa_ordini.h"
#include "orders/orders.h"
#include "orders/ricalcolo_ordini.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/printer_run.h"
#include "posting/nuovo_record_maga.h"
#include "purchases/acquisizione_ordini.h"
#include "purchases/contabilita_acquisto.h"
#include "purchases/righe_acquisto.h"
#include "floors/floors_conti.h"
#include "support.h"
#include "util/commands.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace velmo;

namespace {

constexpr int kArticoli = 100000;
constexpr int kFornitori = 40;

struct Ordini : bench::Azienda {
    Ordini() : Azienda(Posto::Unita) {
        db::Transaction t(*db);
        bench::inserisciDitta(*db, 0, {{"anno", 2024}});
        bench::inserisciAliquote(*db, {{"22", 22, "Iva 22"}});
        bench::inserisciDeposito(*db);
        db->execute(QStringLiteral("WITH RECURSIVE f(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM f WHERE n < %1) "
                                   "INSERT INTO vlm_fo (CODICE, RAGSOC) SELECT 'F' || n, 'Fornitore ' || n FROM f")
                        .arg(kFornitori - 1));
        db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1) "
                                   "INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, CODIVA, CODICEFO, PREZZO, TART) "
                                   "SELECT 'A' || substr('0000000' || n, -7), 'Articolo ' || n, n % 4, '22', "
                                   "'F' || (n % %2), 10, '' FROM a")
                        .arg(kArticoli - 1)
                        .arg(kFornitori));
        db->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) SELECT CODICE, 'DP', GIACENZA FROM vlm_art"));
        // A fifth of the articles booked: one to three rows each.
        db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 5 FROM a WHERE n < %1), "
                                   "k(r) AS (VALUES (1), (2), (3)) "
                                   "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, DATAP, TIPOF, MAGA) "
                                   "SELECT 700000 + n, 'VP', r, 'A' || substr('0000000' || n, -7), 'VP', 1 + r % 2, "
                                   "'2024-03-01', 'F5', 'DP' FROM a, k WHERE r <= 1 + n % 3")
                        .arg(kArticoli - 5));
        t.commit();
        db->execute(QStringLiteral("ANALYZE"));
        creaSistema();
        orders::registerOrders(util::commands());
        dialogs::setProvider(std::make_unique<bench::Risposte>());
    }
};

std::unique_ptr<Ordini> archivio;

Ordini& ordini() {
    if (!archivio)
        archivio = std::make_unique<Ordini>();
    return *archivio;
}

void BM_RicalcoloOrdini(benchmark::State& state) {
    Ordini& a = ordini();
    std::vector<double> tempi;
    int articoli = 0;
    for (auto _ : state) {
        state.PauseTiming();
        a.db->execute(QStringLiteral("DELETE FROM vlm_ord"));
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        orders::FiltroRicalcolo f;
        const orders::Selezione s = orders::selezioneRicalcolo(f);
        db::Recordset rs = a.db->openRecordset(s.sql, s.parametri);
        orders::OpzioniRicalcolo o;
        o.deposito = QStringLiteral("DP");
        orders::AvanzamentoRicalcolo av;
        int passi = 0;
        av.riga = [&](int, int, const QString&) { return ++passi > 0; };
        const orders::EsitoRicalcolo e = orders::RICALCOLAordini(*a.db, rs, o, av);
        tempi.push_back(bench::msDa(t0));
        articoli = e.articoli;
        if (!e.errore.isEmpty() || e.articoli != kArticoli) {
            state.SkipWithError("il ricalcolo non ha trattato ogni articolo");
            break;
        }
    }
    state.counters["articoli"] = articoli;
    state.counters["righe_da_ordinare"] =
        a.db->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_ord WHERE QUANTITA <> 0")).toInt();
    if (!tempi.empty())
        state.counters["totale_ms"] = bench::mediana(tempi);
}

void BM_F9RigaLista(benchmark::State& state) {
    Ordini& a = ordini();
    orders::frmInsordini& f = orders::insordini();
    bench::apriFinestra(f);
    // A list of 500 articles, as the filter hands it over.
    orders::FiltroInserimento filtro;
    filtro.descrizioneDa = QStringLiteral("Articolo 1");
    filtro.ordinamento = orders::kOrdinamentoDescrizione;
    const std::optional<orders::Selezione> s = orders::selezioneInserimento(filtro);
    f.Arsfiltro = a.db->openRecordset(s->sql + QStringLiteral(" LIMIT 500"), s->parametri);
    f.FILtrato = true;
    f.PREPARAlistaarticoli();
    f.CARICAlistaarticoli();
    const int righe = f.COrpo->rowCount();
    std::vector<double> tempi;
    int riga = 0;
    for (auto _ : state) {
        state.PauseTiming();
        riga = riga % righe + 1;
        f.COrpo->setFocus();
        f.COrpo_ItemClick(riga, true);
        f.txtqua->setText(QStringLiteral("2"));
        const QString codice = f.txtcodart->text();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        QTest::keyClick(f.COrpo, Qt::Key_F9);
        tempi.push_back(bench::msDa(t0));
        if (!f.txtcodart->text().isEmpty() ||
            !a.db->scalar(QStringLiteral("SELECT 1 FROM vlm_ord WHERE CODICE = ? AND QUANTITA > 0"), {codice}).isValid()) {
            state.SkipWithError("la riga d'ordine non è stata scritta");
            break;
        }
    }
    state.counters["righe_lista"] = righe;
    bench::riporta(state, tempi);
    f.Unload();
}

void BM_CaricoOrdine200(benchmark::State& state) {
    Ordini& a = ordini();
    // The supplier's 200 open lines: articles of F1, two copies each.
    a.db->execute(QStringLiteral("DELETE FROM vlm_ord"));
    a.db->execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA, PREZZO, SCO) "
                                 "SELECT CODICE, 'F1', 'DP', 2, 0, 7.5, 0 FROM vlm_art WHERE CODICEFO = 'F1' "
                                 "ORDER BY CODICE LIMIT 200"));
    qint64 operazione = 900000;
    std::vector<double> tempi;
    int righe = 0;
    for (auto _ : state) {
        state.PauseTiming();
        a.db->execute(QStringLiteral("UPDATE vlm_ord SET QUANT = 2 WHERE FORNIT = 'F1'"));
        purchases::DocumentoAcquisto d;
        d.tabelle = {QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01tb")};
        d.operazione = ++operazione;
        d.DATAoper = QDate(2024, 3, 15);
        QString menu = QStringLiteral("ACQUISTI");
        posting::NUOVOrecordmaga(QString::number(d.operazione), QStringLiteral("AM"), menu, 0, QStringLiteral("F1"),
                                 QString::number(d.operazione), QStringLiteral("22"), {}, QStringLiteral("vlm_01tb"),
                                 d.DATAoper);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        db::Transaction t(*a.db);
        db::Recordset aperti = purchases::ordiniAperti(*a.db, QStringLiteral("F1"));
        const QList<orders::RigaOrdine> lista =
            orders::righeOrdini(*a.db, aperti, QStringLiteral("F1"), d.DATAoper, vb::Currency());
        int numrig = 0;
        bool ok = lista.size() == 200;
        for (const orders::RigaOrdine& r : lista) {
            orders::EditorCarico e;
            e.TXTCODART = r.c[orders::colCodart];
            e.txtdes = r.c[orders::colDescrizione];
            e.TXTQUA = r.c[orders::colOrdinato];
            e.TXTQUACOLLI = QStringLiteral("1");
            e.txtpre = r.c[orders::colPrezzo];
            e.sco = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
            e.TXTCODIVA = e.txtiva = r.c[orders::colCodiva];
            e.TXTFOR = r.c[orders::colCodicefo];
            const orders::ChiaveOrdine k{r.id, r.tag, QStringLiteral("F1")};
            const vb::Currency q = vb::Currency::parse(e.TXTQUA);
            const orders::SaldoOrdine saldo = orders::chiedeSaldo(*a.db, k, q);
            if (!orders::SCRIVEriga(*a.db, d, e, QStringLiteral("F9"), QStringLiteral("AM"), QStringLiteral("F1"), numrig)) {
                ok = false;
                break;
            }
            orders::saldaOrdine(*a.db, k, q, saldo);
        }
        ok = ok && purchases::RICALCOLAacquisto(*a.db, d.tabelle, d.operazione);
        t.commit();
        tempi.push_back(bench::msDa(t0));
        righe = numrig;
        if (!ok || a.db->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_ord WHERE FORNIT = 'F1' AND QUANT <> 0")).toInt()) {
            state.SkipWithError("l'ordine non è stato caricato per intero");
            break;
        }
    }
    state.counters["righe"] = righe;
    bench::riporta(state, tempi);
}

void BM_RicalcoloPrenotazioni(benchmark::State& state) {
    Ordini& a = ordini();
    std::vector<double> tempi;
    int articoli = 0;
    for (auto _ : state) {
        state.PauseTiming();
        a.db->execute(QStringLiteral("UPDATE vlm_01s SET PRENOTATO = 0"));
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        articoli = articles::RICALCOLAtutte(*a.db, [](int, int, const QString&, const QString&) { return true; });
        tempi.push_back(bench::msDa(t0));
    }
    state.counters["articoli"] = articoli;
    state.counters["prenotati"] =
        a.db->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01s WHERE PRENOTATO <> 0")).toInt();
    if (!tempi.empty())
        state.counters["totale_ms"] = bench::mediana(tempi);
}

void BM_AnteprimaOrdine1000(benchmark::State& state) {
    Ordini& a = ordini();
    a.db->execute(QStringLiteral("DELETE FROM vlm_ord"));
    a.db->execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA, PREZZO, SCO) "
                                 "SELECT CODICE, 'F1', 'DP', 0, 3, 7.5, 0 FROM vlm_art WHERE CODICEFO = 'F1' "
                                 "ORDER BY CODICE LIMIT 1000"));
    orders::frmStaord& f = orders::staord();
    bench::apriFinestra(f);
    const auto c0 = std::chrono::steady_clock::now();
    f.CARICAlista();
    const double caricamento = bench::msDa(c0);
    std::vector<double> tempi;
    int pagine = 0;
    for (auto _ : state) {
        print::PrintRun run;
        run.A_stavid = QStringLiteral("V");
        print::RunScope scope(run);
        print::PrintCall c;
        c.A_MODULO = QStringLiteral("SN");
        c.A_stavid = QStringLiteral("V");
        c.RIGHEintestazione = QStringList(22, QStringLiteral("Libreria"));
        c.A_RS1 = f.RSordini.get();
        const auto t0 = std::chrono::steady_clock::now();
        printing::STAMPAordini(c);
        print::CHIUDEpagine(run);
        tempi.push_back(bench::msDa(t0));
        pagine = run.NUMEROpagine;
    }
    state.counters["righe"] = f.lista->rowCount();
    state.counters["pagine"] = pagine;
    state.counters["caricamento_ms"] = caricamento;
    bench::riporta(state, tempi);
    f.Unload();
}

void BM_PrenotazioniOrdini(benchmark::State& state) {
    Ordini& a = ordini();
    // A line for every third article, sent and still to send; a seventh of the bookings in
    // envelopes; the booked counters as the bookings give them.
    a.db->execute(QStringLiteral("DELETE FROM vlm_ord"));
    a.db->execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, TCLIFOR, QUANT, QUANTITA) SELECT CODICE, "
                                 "CODICEFO, 'DP', 'F', CAST(substr(CODICE, 2) AS INTEGER) % 5, "
                                 "1 + CAST(substr(CODICE, 2) AS INTEGER) % 4 FROM vlm_art "
                                 "WHERE CAST(substr(CODICE, 2) AS INTEGER) % 3 = 0"));
    a.db->execute(QStringLiteral("UPDATE vlm_01c SET STATO = CASE WHEN OPERAZIONE % 7 = 0 THEN '*' ELSE NULL END"));
    articles::RICALCOLAtutte(*a.db, [](int, int, const QString&, const QString&) { return true; });
    orders::frmSTAprenord& f = orders::staprenord();
    bench::apriFinestra(f);
    const auto p0 = std::chrono::steady_clock::now();
    f.ELABORAlista();
    QApplication::processEvents();
    state.counters["primo_ms"] = bench::msDa(p0);
    auto uguali = [&f](const std::vector<bench::floors::Riga>& righe) {
        const int n = f.modello->rowCount();
        bool uguali = n == int(righe.size());
        if (!uguali)
            fprintf(stderr, "righe %d / %zu\n", n, righe.size());
        for (int r = 0; uguali && r < n; ++r) {
            QStringList celle;
            for (int c = 0; c < f.modello->columnCount(); ++c)
                celle << f.cella(r, c);
            const QString codice = f.riga(r) ? f.riga(r)->codice : QString();
            uguali = celle.join(u'|') == QString::fromStdString(righe[size_t(r)].celle) &&
                     codice == QString::fromStdString(righe[size_t(r)].dettaglio);
            if (!uguali)
                fprintf(stderr, "riga %d: %s [%s] / %s [%s]\n", r, qPrintable(celle.join(u'|')), qPrintable(codice),
                        righe[size_t(r)].celle.c_str(), righe[size_t(r)].dettaglio.c_str());
        }
        return uguali;
    };
    bench::controPavimento(
        state, [&f] { f.IMPOSTAtastifiltro(); }, [&f] { f.ELABORAlista(); },
        [&a](std::vector<bench::floors::Riga>& righe) { bench::floors::prenotazioniOrdini(a.db->handle(), "DP", righe); },
        uguali, [&f] { return f.modello->rowCount(); }, "la lista e il pavimento non danno le stesse righe");
    f.Unload();
}

} // namespace

BENCHMARK(BM_RicalcoloOrdini)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F9RigaLista)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaricoOrdine200)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RicalcoloPrenotazioni)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnteprimaOrdine1000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrenotazioniOrdini)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::finestreFuoriSchermo();
    QApplication app(argc, argv);
    const int esito = bench::eseguiBenchmark(argc, argv);
    forms::destroyInstances();
    archivio.reset();
    return esito;
}
