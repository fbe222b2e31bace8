// The article card of an article with 10 000 movement rows on an archive of 100 000 articles:
// from the preparation of the card to its lines shown, with the summary by movement type
// ("mediana_ms"), and its floor (bench/floors) measured in the same rounds, its lines and its
// stock label checked against the card's ("rapporto": the card's median over the floor's).
//
// BM_SchedaArticoloPrima: the same card as the first of a session, each round in a process of its
// own against its floor's first reading in another, set up alike.
//
//   bench_scheda [--benchmark_min_time=2]     (VELMO_BENCH_DIR: folder of the archive)
#include "platform/context.h"
#include "platform/forms.h"
#include "registries/frmHelp.h"
#include "floors/floors.h"
#include "support.h"

#include <QApplication>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace velmo;

namespace {

constexpr int kArticoli = 100000;
constexpr int kMovimenti = 10000;

struct Scheda : bench::Azienda {
    Scheda() : Azienda(Posto::Unita) {
        db::Transaction t(*db);
        bench::inserisciDitta(*db, 0, {{"anno", 2024}});
        bench::inserisciAliquote(*db, {{"4", 4, "Iva 4"}});
        db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1) "
                                   "INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, PREZZO) "
                                   "SELECT 'A' || substr('0000000' || n, -7), 'Articolo ' || n, '4', 10 FROM a")
                        .arg(kArticoli - 1));
        // Sales and loads of one article, one operation each, and a few rows of others.
        db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM a WHERE n < %1) "
                                   "INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, NOME, DATA, FAT, DATAFAT) "
                                   "SELECT n, CASE n % 3 WHEN 0 THEN 'AM' ELSE 'VF' END, 'CL' || (n % 500), 'C', "
                                   "'Cliente ' || (n % 500), date('2024-01-01', '+' || (n % 300) || ' days'), n, "
                                   "date('2024-01-01', '+' || (n % 300) || ' days') FROM a")
                        .arg(kMovimenti));
        db->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, SCO1, MAGA, "
                                   "CLIFOR, TCLIFOR, DATAOP, OPE_ACQU) SELECT OPERAZIONE, TIPO, 1, 'A0000042', "
                                   "CASE TIPO WHEN 'AM' THEN 'AM' ELSE 'VE' END, 1 + OPERAZIONE % 3, 10, 5, 'DP', CLIFOR, "
                                   "TCLIFOR, DATA, 0 FROM vlm_01t"));
        db->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, MAGA, DATAOP) "
                                   "SELECT OPERAZIONE, TIPO, 2, 'A' || substr('0000000' || (OPERAZIONE * 7 % %1), -7), "
                                   "'VE', 1, 10, 'DP', DATA FROM vlm_01t")
                        .arg(kArticoli));
        t.commit();
        db->execute(QStringLiteral("ANALYZE"));
        creaSistema();
        ctx().PREZZIivacompresa = QStringLiteral("S");
        dialogs::setProvider(std::make_unique<bench::Risposte>());
    }
};

std::unique_ptr<Scheda> archivio;

Scheda& scheda() {
    if (!archivio)
        archivio = std::make_unique<Scheda>();
    return *archivio;
}

// The card's lines against the floor's: the movements cell for cell with their detail, then the
// quantity of each movement type among the closing lines.
bool stessiRisultati(const lookup::ModelloLista& lista, const std::vector<bench::floors::Riga>& righe,
                     const std::vector<std::string>& totali) {
    auto celle = [&lista](int i) {
        QStringList c;
        for (int k = 0; k < lista.columnCount(); ++k)
            c << lista.riga(i).colonne.value(k);
        return c.join(u'|');
    };
    if (lista.righe() < int(righe.size()))
        return false;
    for (size_t i = 0; i < righe.size(); ++i) {
        if (celle(int(i)) != QString::fromStdString(righe[i].celle) ||
            lista.riga(int(i)).tag.toString() != QString::fromStdString(righe[i].dettaglio)) {
            fprintf(stderr, "riga %zu: %s / %s\n", i, qPrintable(celle(int(i))), righe[i].celle.c_str());
            return false;
        }
    }
    QStringList chiusura;
    for (int i = int(righe.size()); i < lista.righe(); ++i)
        chiusura << celle(i).simplified().remove(u' ');
    for (const std::string& t : totali) {
        const QString voce = QString::fromStdString(t).section(u'|', 0, 0).remove(u' ');
        const QString q = QString::fromStdString(t).section(u'|', 1);
        if (!chiusura.contains(u'|' + voce + QStringLiteral("||||") + q + u'|')) {
            fprintf(stderr, "totale %s: %s\n", t.c_str(), qPrintable(chiusura.join(u'\n')));
            return false;
        }
    }
    return true;
}

void BM_SchedaArticolo(benchmark::State& state) {
    scheda();
    std::vector<double> tempi, pavimento;
    int righe = 0;
    bool controllata = false;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        registries::RichiestaScheda r;
        r.tipoScheda = QStringLiteral("SCHEART");
        r.codice1 = QStringLiteral("A0000042");
        r.giacenza = vb::Currency::fromInt(100);
        if (!registries::PREPARAhelp(r)) {
            state.SkipWithError("nessuna scheda");
            break;
        }
        registries::frmHelp& h = registries::help();
        h.Load();
        righe = h.modello().righe();
        tempi.push_back(bench::msDa(t0));
        state.PauseTiming();
        // The floor, back to back with the card.
        std::vector<bench::floors::Riga> righePavimento;
        std::vector<std::string> totali;
        bool variata = false;
        const auto t1 = std::chrono::steady_clock::now();
        bench::floors::schedaArticolo(scheda().db->handle(), "A0000042", righePavimento, totali, variata);
        pavimento.push_back(bench::msDa(t1));
        if (!controllata && (!stessiRisultati(h.modello(), righePavimento, totali) ||
                             (h.Lblcitta->text() == QStringLiteral("* Giacenza *")) != variata)) {
            state.SkipWithError("la scheda e il pavimento non danno le stesse righe");
            h.Unload();
            break;
        }
        controllata = true;
        h.Unload();
        state.ResumeTiming();
        if (righe < kMovimenti) {
            state.SkipWithError("la scheda non mostra ogni movimento");
            break;
        }
    }
    state.counters["righe"] = righe;
    bench::riporta(state, tempi, pavimento);
}

// The card's wait: from its preparation to its lines shown.
bool mostraScheda() {
    registries::RichiestaScheda r;
    r.tipoScheda = QStringLiteral("SCHEART");
    r.codice1 = QStringLiteral("A0000042");
    r.giacenza = vb::Currency::fromInt(100);
    if (!registries::PREPARAhelp(r))
        return false;
    registries::help().Load();
    return registries::help().modello().righe() >= kMovimenti;
}

// One round of BM_SchedaArticoloPrima in a process of its own on the archive made by the
// benchmark ("scheda" or "scheda-pavimento"): the card or its floor, the first of the session.
int giroASe(const QString& giro) {
    bench::Azienda a(bench::archivioDelGiro());
    ctx().PREZZIivacompresa = QStringLiteral("S");
    dialogs::setProvider(std::make_unique<bench::Risposte>());
    bench::comeDopoLAccesso();
    const bench::Istante t0 = bench::ora();
    if (giro == QLatin1String("scheda")) {
        if (!mostraScheda())
            return 1;
    } else {
        std::vector<bench::floors::Riga> righe;
        std::vector<std::string> totali;
        bool variata = false;
        bench::floors::schedaArticolo(a.db->handle(), "A0000042", righe, totali, variata);
        if (righe.size() < size_t(kMovimenti))
            return 1;
    }
    bench::giroRiporta({bench::msDa(t0)});
    forms::destroyInstances();
    return 0;
}

// The article card as the first of a session: each round the card in a process of its own,
// then its floor's first reading in another, set up alike.
void BM_SchedaArticoloPrima(benchmark::State& state) {
    scheda().db->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    bench::primoControPavimento(state, scheda().cartella(), QStringLiteral("scheda"), QStringLiteral("scheda-pavimento"));
}

} // namespace

BENCHMARK(BM_SchedaArticolo)->Iterations(bench::giri(5))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchedaArticoloPrima)->Iterations(bench::giri(5))->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::finestreFuoriSchermo();
    QApplication app(argc, argv);
    if (const QString giro = bench::giroChiesto(); !giro.isEmpty())
        return giroASe(giro);
    const int esito = bench::eseguiBenchmark(argc, argv);
    forms::destroyInstances();
    archivio.reset();
    return esito;
}
