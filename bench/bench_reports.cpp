// Stock reports on a generated archive of 100 000 articles, each in two stores, of every stock
// sign, some with used stock:
//  - BM_InventarioElenco: F5 "Elabora" of the inventory window with every article ("Tutte"),
//    from the key until the list is shown ("mediana_ms"), and its floor (bench/floors) in the
//    same rounds, its lines checked against the list's ("rapporto": the list's median over the
//    floor's);
//  - BM_InventarioAnteprima: F5 and F8 on that list, from F5 until the preview has its pages and
//    shows the first ("mediana_ms"; F5 alone "elabora_ms"), against the floor of the whole wait in
//    the same rounds ("pavimento_ms", "rapporto"): the list's floor ("elenco_ms"; "rapporto_elabora":
//    F5 alone over it) and the floor of the pages ("pagine_ms": the articles read by the list's
//    floor, each line written and laid out on the print's pages with bare Qt, every page checked
//    against the preview's, texts, places and sizes);
//  - BM_SchedaArticolo: F5 of the article card on one article with 10 000 movements (sales to
//    named customers, loads from a supplier, delivery notes), until the list is shown ("mediana_ms"),
//    and its floor in the same rounds, its lines and descriptions checked against the list's
//    ("rapporto");
//  - BM_RapportoArticoli: F5 of the article-activity report over every article ("mediana_ms"),
//    and its floor in the same rounds, its lines checked against the list's ("rapporto");
//  - BM_RapportoVenditeAnno: F5 of the periodic sales report over a year of 1 000 000 sale rows
//    (100 000 operations of ten rows), synthetic listing, until the list is shown ("mediana_ms"),
//    and its floor in the same rounds, its lines and analysis checked against the list's
//    ("rapporto": the report's median over the floor's).
// The windows stand in a document area as in the program; each run is timed from its F5 (the
// Esc before it, and what Esc left to draw, are not the run's).
//
//   bench_reports     (VELMO_BENCH_DIR: folder of the archive)
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "printing/frmAnteprima.h"
#include "printing/printing.h"
#include "reports/frmSTAinv.h"
#include "reports/frmSTArapporto.h"
#include "reports/frmSTArapven.h"
#include "reports/frmSTAscheart.h"
#include "reports/reports.h"
#include "floors/floors.h"
#include "floors/floors_rapporti.h"
#include "support.h"
#include "util/commands.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPicture>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace velmo;

namespace {

constexpr int kArticoli = 100000;

struct Magazzino : bench::Azienda {
    Magazzino() : Azienda(Posto::Unita) {
        db::Transaction t(*db);
        bench::inserisciDitta(*db, 0, {{"anno", 2024}});
        bench::inserisciAliquote(*db, {{"22", 22, "Iva 22"}});
        bench::inserisciDeposito(*db);
        db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1) "
                                   "INSERT INTO vlm_art (CODICE, CODICECASA, DESCRIZ, GIACENZA, CODIVA, PREZZOA, PREZZO, "
                                   "UM, TART) SELECT '978' || substr('0000000000' || n, -10), 'C' || n, "
                                   "'Articolo di magazzino ' || n, n % 7 - 2, '22', 4.5 + n % 9, 12, 'PZ', 'D' FROM a")
                        .arg(kArticoli - 1));
        db->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, GIACENZAU, ACQUISTO, VENDUTO) "
                                   "SELECT CODICE, 'DP', GIACENZA - 1, 0, 6, rowid % 5 FROM vlm_art"));
        db->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, GIACENZAU) "
                                   "SELECT CODICE, 'M2', 1, CASE WHEN rowid % 10 = 0 THEN 2 ELSE 0 END FROM vlm_art"));
        // One article with 10 000 movements: 6 000 invoiced sales, 2 000 loads, 2 000 delivery notes.
        db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('C1', 'Cartoleria del Centro')"));
        db->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('F1', 'Editrice Nord')"));
        db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < 7999) "
                                   "INSERT INTO vlm_01t (OPERAZIONE, TIPO, FAT, DATAFAT) SELECT 1000 + n, "
                                   "CASE WHEN n < 6000 THEN 'VF' ELSE 'AM' END, CASE WHEN n < 6000 THEN n ELSE '' END, "
                                   "'2024-03-01' FROM a"));
        db->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, "
                                   "DATAOP, CLIFOR, TCLIFOR, MAGA) SELECT OPERAZIONE, TIPO, 1, '9780000000123', 'Riga', "
                                   "CASE WHEN TIPO = 'VF' THEN 'VE' ELSE 'AM' END, 1, 12.2, '2024-03-01', "
                                   "CASE WHEN TIPO = 'VF' THEN 'C1' ELSE 'F1' END, CASE WHEN TIPO = 'VF' THEN 'C' ELSE 'F' "
                                   "END, 'DP' FROM vlm_01t"));
        db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < 1999) "
                                   "INSERT INTO vlm_01tb (OPERAZIONE, TIPO, BOLLA, DATABOLLA) SELECT 20000 + n, 'VF', n, "
                                   "'2024-03-02' FROM a"));
        db->execute(QStringLiteral("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, "
                                   "DATAOP, CLIFOR, TCLIFOR, MAGA) SELECT OPERAZIONE, 'VF', 1, '9780000000123', 'Riga', "
                                   "'VE', 1, 12.2, '2024-03-02', 'CL-GE', 'C', 'DP' FROM vlm_01tb"));
        // A year of sales: 100 000 operations of ten rows each, over every article.
        db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < 99999) "
                                   "INSERT INTO vlm_01t (OPERAZIONE, TIPO, DATA, FAT) SELECT 100000 + n, 'VF', "
                                   "date('2024-01-01', '+' || (n % 366) || ' days'), CASE WHEN n % 3 = 0 THEN n ELSE '' END "
                                   "FROM a"));
        db->execute(QStringLiteral("WITH RECURSIVE r(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM r WHERE k < 10) "
                                   "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, "
                                   "DATAOP, CLIFOR, TCLIFOR, MAGA) SELECT t.OPERAZIONE, 'VF', r.k, '978' || "
                                   "substr('0000000000' || ((t.OPERAZIONE * 7 + r.k * 13) % 100000), -10), 'Riga', 'VE', "
                                   "1 + r.k % 3, 12.2, t.DATA, 'C1', 'C', 'DP' FROM vlm_01t t, r WHERE t.OPERAZIONE >= 100000"));
        t.commit();
        ctx().IVAstandard = QStringLiteral("22");
        ctx().PREZZIivacompresa = QStringLiteral("S");
        ctx().FORMATOquantita = QStringLiteral("0");
        ctx().FORMATOprezzo = QStringLiteral("0.00");
        ctx().DATAlavoro = QDate(2024, 12, 31);
        ctx().STAMPANTEcorrente = QStringLiteral("Ufficio");
        dialogs::setProvider(std::make_unique<bench::Risposte>());
    }
};

std::unique_ptr<Magazzino> archivio;

// The report windows stand in a document area, as in the program: a window that grows for its
// list is a frame inside the main window, not a window of its own the platform resizes and
// exposes again.
std::unique_ptr<QMainWindow> principale;

void areaDocumenti() {
    principale = std::make_unique<QMainWindow>();
    auto* area = new QMdiArea;
    principale->setCentralWidget(area);
    principale->resize(1366, 768);
    principale->show();
    forms::setModelessHost([area](Form& f) {
        QMdiSubWindow* sub = area->addSubWindow(&f);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        sub->adjustSize();
        sub->show();
        area->setActiveSubWindow(sub);
    });
}

void apri(Form& f) {
    f.Show(false);
    QCoreApplication::processEvents();
}

// What Esc left to draw and lay out is done before the next key, as it is long before a user
// presses F5 again: it is not the run's.
void dopoEsc() { bench::finito(); }

reports::frmSTAinv& finestra() {
    static bool pronto = false;
    if (!archivio)
        archivio = std::make_unique<Magazzino>();
    if (!pronto) {
        printing::registerPrinting();
        reports::registerReports(util::commands());
        pronto = true;
    }
    reports::frmSTAinv& f = reports::stainv();
    if (!f.isLoaded())
        apri(f);
    return f;
}

// Back to the filters with every article chosen: the key F5 then lists them.
void filtriInventario(reports::frmSTAinv& f) {
    if (f.LISTAattiva)
        f.ESEGUEtastoESC();
    f.GIAcenza->setCurrentIndex(0);
    dopoEsc();
}

// The list's cells of line i joined by "|".
template <class Lista>
QString celle(const Lista& lista, int i) {
    QStringList c;
    for (int k = 0; k < lista.columnCount(); ++k)
        c << lista.topLevelItem(i)->text(k);
    return c.join(u'|');
}

// A list's lines against the floor's, cell for cell, no more and no fewer.
template <class Lista>
bool stesseRighe(const Lista& lista, const std::vector<bench::floors::Riga>& righe) {
    if (lista.topLevelItemCount() != int(righe.size())) {
        fprintf(stderr, "righe %d / %zu\n", lista.topLevelItemCount(), righe.size());
        return false;
    }
    for (size_t i = 0; i < righe.size(); ++i)
        if (celle(lista, int(i)) != QString::fromStdString(righe[i].celle)) {
            fprintf(stderr, "riga %zu: %s / %s\n", i, qPrintable(celle(lista, int(i))), righe[i].celle.c_str());
            return false;
        }
    return true;
}

// The inventory's floor, timed into `pavimento`: the articles read and the lines a list of the
// window's height shows written; every line checked against the list's the first time
// (`controllato`). False when they differ.
bool pavimentoInventario(reports::frmSTAinv& f, std::vector<double>& pavimento, bool& controllato) {
    bench::floors::Inventario inventario;
    const auto t0 = std::chrono::steady_clock::now();
    bench::floors::inventario(archivio->db->handle(), inventario);
    std::vector<bench::floors::Riga> righe;
    for (size_t i = 0; i < inventario.righe() && i < 60; ++i)
        righe.push_back(inventario.riga(i));
    pavimento.push_back(bench::msDa(t0));
    if (!controllato) {
        righe.clear();
        for (size_t i = 0; i < inventario.righe(); ++i)
            righe.push_back(inventario.riga(i));
        if (!stesseRighe(*f.COrpo, righe))
            return false;
    }
    controllato = true;
    return true;
}

void BM_InventarioElenco(benchmark::State& state) {
    reports::frmSTAinv& f = finestra();
    std::vector<double> ms, pavimento;
    bool controllato = false;
    for (auto _ : state) {
        state.PauseTiming();
        filtriInventario(f);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        f.ESEGUEtasto(5);
        ms.push_back(bench::msDa(t0));
        state.PauseTiming();
        // The floor, back to back with the list.
        if (!pavimentoInventario(f, pavimento, controllato)) {
            state.SkipWithError("l'inventario e il pavimento non danno le stesse righe");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["righe"] = f.COrpo->topLevelItemCount();
    if (f.COrpo->topLevelItemCount() != kArticoli + 2)
        state.SkipWithError("inventario incompleto");
    bench::riporta(state, ms, pavimento);
}

void BM_InventarioAnteprima(benchmark::State& state) {
    reports::frmSTAinv& f = finestra();
    std::vector<double> ms, elabora, pavimento, impaginato;
    bool controllato = false, pagineControllate = false;
    for (auto _ : state) {
        state.PauseTiming();
        filtriInventario(f);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        f.ESEGUEtasto(5);
        elabora.push_back(bench::msDa(t0));
        f.ESEGUEtasto(8);
        ms.push_back(bench::msDa(t0));
        state.PauseTiming();
        const int pagine = printing::anteprima().run.NUMEROpagine;
        state.counters["pagine"] = pagine;
        if (pagine < 1000) {
            state.SkipWithError("l'anteprima non ha le pagine attese");
            break;
        }
        // The list's floor, back to back with the window, then its pages.
        if (!pavimentoInventario(f, pavimento, controllato)) {
            state.SkipWithError("l'inventario e il pavimento non danno le stesse righe");
            break;
        }
        bench::floors::Inventario letto;
        bench::floors::inventario(archivio->db->handle(), letto);
        std::vector<bench::floors::PaginaTesti> fogli;
        QPicture prima;
        const auto t1 = std::chrono::steady_clock::now();
        bench::floors::pagineInventario(letto, fogli, &prima);
        impaginato.push_back(bench::msDa(t1));
        if (!pagineControllate) {
            const bool uguali = bench::stessePagine(printing::anteprima().run, fogli, 1750);
            if (!uguali) {
                state.SkipWithError("l'anteprima e il pavimento non danno le stesse pagine");
                break;
            }
            pagineControllate = true;
        }
        printing::anteprima().Unload();
        state.ResumeTiming();
    }
    // The whole wait's floor, round by round: the list's lines and their pages.
    std::vector<double> intero;
    for (size_t i = 0; i < pavimento.size() && i < impaginato.size(); ++i)
        intero.push_back(pavimento[i] + impaginato[i]);
    bench::riporta(state, ms, intero);
    if (!pavimento.empty() && !impaginato.empty()) {
        state.counters["elenco_ms"] = bench::mediana(pavimento);
        state.counters["pagine_ms"] = bench::mediana(impaginato);
    }
    if (!elabora.empty() && !pavimento.empty()) {
        const double e = bench::mediana(elabora), p = bench::mediana(pavimento);
        state.counters["elabora_ms"] = e;
        state.counters["rapporto_elabora"] = p > 0 ? e / p : 0;
    }
}

// The card's floor, timed into `pavimento`: the movements read and the lines a list of the
// window's height shows written; every line and its description checked against the list's the
// first time (`controllato`). False when they differ.
bool pavimentoScheda(reports::frmSTAscheart& f, const char* codice, std::vector<double>& pavimento, bool& controllato) {
    bench::floors::SchedaMovimenti scheda;
    const auto t0 = std::chrono::steady_clock::now();
    bench::floors::schedaMovimenti(archivio->db->handle(), codice, scheda);
    std::vector<bench::floors::Riga> righe;
    for (size_t i = 0; i < scheda.righe() && i < 60; ++i)
        righe.push_back(scheda.riga(i));
    pavimento.push_back(bench::msDa(t0));
    if (!controllato) {
        righe.clear();
        for (size_t i = 0; i < scheda.righe(); ++i)
            righe.push_back(scheda.riga(i));
        if (!stesseRighe(*f.COrpo, righe))
            return false;
        for (size_t i = 0; i < righe.size(); ++i)
            if (f.COrpo->topLevelItem(int(i))->tag != QString::fromStdString(righe[i].dettaglio)) {
                fprintf(stderr, "descrizione %zu: %s / %s\n", i, qPrintable(f.COrpo->topLevelItem(int(i))->tag),
                        righe[i].dettaglio.c_str());
                return false;
            }
    }
    controllato = true;
    return true;
}

void BM_SchedaArticolo(benchmark::State& state) {
    finestra();
    reports::frmSTAscheart& f = reports::stascheart();
    if (!f.isLoaded())
        apri(f);
    std::vector<double> ms, pavimento;
    bool controllato = false;
    for (auto _ : state) {
        if (f.ELENCOattivo)
            f.ESEGUEtastoESC();
        f.TXTCODICE->setText(QStringLiteral("9780000000123"));
        dopoEsc();
        const auto t0 = std::chrono::steady_clock::now();
        f.ESEGUEtasto(5);
        ms.push_back(bench::msDa(t0));
        state.PauseTiming();
        // The floor, back to back with the card.
        if (!pavimentoScheda(f, "9780000000123", pavimento, controllato)) {
            state.SkipWithError("la scheda e il pavimento non danno le stesse righe");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["righe"] = f.COrpo->topLevelItemCount();
    if (f.COrpo->topLevelItemCount() < 10000)
        state.SkipWithError("scheda incompleta");
    bench::riporta(state, ms, pavimento);
}

// The report's article lines against the floor's, cell for cell, and its analysis lines.
bool stesseVendite(const reports::ListaRighe& lista, const std::vector<bench::floors::Riga>& righe,
                   const std::vector<std::string>& analisi) {
    if (lista.topLevelItemCount() <= int(righe.size()))
        return false;
    for (size_t i = 0; i < righe.size(); ++i)
        if (celle(lista, int(i)) != QString::fromStdString(righe[i].celle)) {
            fprintf(stderr, "riga %zu: %s / %s\n", i, qPrintable(celle(lista, int(i))), righe[i].celle.c_str());
            return false;
        }
    // The totals follow the articles.
    if (lista.topLevelItem(int(righe.size()))->text(0) != u"*") {
        fprintf(stderr, "righe in più: %s\n", qPrintable(celle(lista, int(righe.size()))));
        return false;
    }
    QStringList voci;
    for (int i = int(righe.size()); i < lista.topLevelItemCount(); ++i) {
        const QStringList c = celle(lista, i).split(u'|');
        voci << c[1] + u'|' + c[4] + u'|' + c[5];
    }
    for (const std::string& a : analisi)
        if (!voci.contains(QString::fromStdString(a))) {
            fprintf(stderr, "analisi %s: %s\n", a.c_str(), qPrintable(voci.join(u'\n')));
            return false;
        }
    return true;
}

void BM_RapportoVenditeAnno(benchmark::State& state) {
    finestra();
    reports::frmSTArapven& f = reports::starapven();
    if (!f.isLoaded())
        apri(f);
    std::vector<double> ms, pavimento;
    bool controllato = false;
    for (auto _ : state) {
        if (f.ELENCOattivo)
            f.ESEGUEtastoESC();
        f.txtdat1->setText(QStringLiteral("01/01/2024"));
        f.txtdat2->setText(QStringLiteral("31/12/2024"));
        f.chkstasint->setChecked(true);
        dopoEsc();
        const auto t0 = std::chrono::steady_clock::now();
        f.ESEGUEtasto(5);
        ms.push_back(bench::msDa(t0));
        state.PauseTiming();
        // The floor, back to back with the report.
        std::vector<bench::floors::Riga> righe;
        std::vector<std::string> analisi;
        const auto t1 = std::chrono::steady_clock::now();
        bench::floors::rapportoVendite(archivio->db->handle(), "2024-01-01", "2025-01-01", righe, analisi);
        pavimento.push_back(bench::msDa(t1));
        if (!controllato && !stesseVendite(*f.COrpo, righe, analisi)) {
            state.SkipWithError("il rapporto e il pavimento non danno le stesse righe");
            break;
        }
        controllato = true;
        state.ResumeTiming();
    }
    state.counters["righe_lista"] = f.COrpo->topLevelItemCount();
    if (f.COrpo->topLevelItemCount() < 90000)
        state.SkipWithError("rapporto incompleto");
    bench::riporta(state, ms, pavimento);
}


void BM_RapportoArticoli(benchmark::State& state) {
    finestra();
    reports::frmSTArapporto& f = reports::starapporto();
    if (!f.isLoaded())
        apri(f);
    std::vector<double> ms, pavimento;
    bool controllato = false;
    for (auto _ : state) {
        if (f.ELENCOattivo)
            f.ESEGUEtastoESC();
        dopoEsc();
        const auto t0 = std::chrono::steady_clock::now();
        f.ESEGUEtasto(5);
        ms.push_back(bench::msDa(t0));
        state.PauseTiming();
        // The floor, back to back with the report.
        std::vector<bench::floors::Riga> righe;
        const auto t1 = std::chrono::steady_clock::now();
        bench::floors::rapportoAttivita(archivio->db->handle(), righe);
        pavimento.push_back(bench::msDa(t1));
        if (!controllato && !stesseRighe(*f.COrpo, righe)) {
            state.SkipWithError("il rapporto e il pavimento non danno le stesse righe");
            break;
        }
        controllato = true;
        state.ResumeTiming();
    }
    state.counters["righe_lista"] = f.COrpo->topLevelItemCount();
    if (f.COrpo->topLevelItemCount() != kArticoli)
        state.SkipWithError("rapporto incompleto");
    bench::riporta(state, ms, pavimento);
}

} // namespace

BENCHMARK(BM_RapportoArticoli)->Iterations(bench::giri(5))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapportoVenditeAnno)->Iterations(bench::giri(5))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchedaArticolo)->Iterations(bench::giri(5))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InventarioElenco)->Iterations(bench::giri(5))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InventarioAnteprima)->Iterations(bench::giri(5))->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::finestreFuoriSchermo();
    QApplication app(argc, argv);
    areaDocumenti();
    const int esito = bench::eseguiBenchmark(argc, argv);
    forms::destroyInstances();
    principale.reset();
    archivio.reset();
    return esito;
}
