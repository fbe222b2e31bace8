// The catalogue on an archive of 100 000 articles with their barcodes and producer codes and a
// supplied catalogue of 200 000 titles, half of them the articles' own:
//  - the yearly catalogue update, its three passes with their progress ("totale_ms");
//  - a search of the catalogue by the beginning of a title, counted and shown in the pick list
//    ("mediana_ms").
//
//   bench_catalogo [--benchmark_min_time=2]     (VELMO_BENCH_DIR: folder of the archive)
#include "articles/aggiorna_catalogo.h"
#include "articles/catalogo.h"
#include "articles/ricerca_catalogo.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "schema/create.h"
#include "support.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace velmo;

namespace {

// Times the yearly catalogue update and the title search on one shared fixture, which holds a
// company archive and a supplied catalogue. The two databases meet through barcodes built by the
// same rule, so titles 0 to 99999 carry those of the articles and the rest match none. The fixture
// is made on first use and kept, so a search that runs after the update reads the catalogue as the
// update left it. It has to be released before the application object goes.
constexpr int kArticoli = 100000;
constexpr int kTitoli = 200000;
constexpr int kEditori = 300;

struct Catalogo : bench::Azienda {
    db::DatabasePtr catalogo;
    Catalogo() : Azienda(Posto::Unita) {
        {
            db::Transaction t(*db);
            bench::inserisciDitta(*db, 0, {{"anno", 2024}});
            // The recursion starts at 0, hence the limit of kArticoli - 1 for 100 000 rows.
            // Article 301 becomes A0000301 with barcode 9780000000301 and producer code E1, from
            // 301 % 300.
            db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1) "
                                       "INSERT INTO vlm_art (CODICE, DESCRIZ, BC, CODICEPRO, PREZZO) "
                                       "SELECT 'A' || substr('0000000' || n, -7), 'Articolo ' || n, "
                                       "'978' || substr('0000000000' || n, -10), 'E' || (n % %2), 10 FROM a")
                            .arg(kArticoli - 1)
                            .arg(kEditori));
            t.commit();
        }
        // Run after the commit, so that SQLite's planner statistics describe the filled tables.
        db->execute(QStringLiteral("ANALYZE"));
        catalogo = schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\CATALOGO2012N.MDB"), schema::DbKind::Catalogue);
        db::Transaction t(*catalogo);
        // The fixed seed draws the same subjects in each run, so the titles do not change between
        // measurements.
        std::mt19937 caso(7);
        const QStringList parole{QStringLiteral("STORIA"), QStringLiteral("GEOGRAFIA"), QStringLiteral("MATEMATICA"),
                                 QStringLiteral("ITALIANO"), QStringLiteral("SCIENZE"), QStringLiteral("INGLESE")};
        for (int i = 0; i < kTitoli; ++i) {
            const QString titolo = parole[int(caso() % parole.size())] + QStringLiteral(" VOLUME %1").arg(i);
            // Title 301 gets barcode 9780000000301 and EDITORE 1, the same barcode and publisher
            // number as article 301. Prices go from 12.5 to 18.5 and so differ from the articles'
            // 10, which leaves the price pass something to change.
            catalogo->execute(QStringLiteral("INSERT INTO vlm_cat (BC, TITOLO, EDITORE, ANNO_INS, PREZZO, CODICECASA, "
                                             "CODICE_FORNITORE) VALUES (?, ?, ?, 'N', ?, ?, ?)"),
                              {QStringLiteral("978") + QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0')),
                               articles::titoloMemorizzato(titolo), QStringLiteral("EDITORE %1").arg(i % kEditori),
                               12.5 + i % 7, QStringLiteral("C%1").arg(i), QString::number(i + 1)});
        }
        t.commit();
        catalogo->execute(QStringLiteral("ANALYZE"));
        creaSistema();
        sys->execute(QStringLiteral("INSERT INTO INFO (ANNO_CATA) VALUES ('2011')"));
        dialogs::setProvider(std::make_unique<bench::Risposte>());
    }
};

// A pointer and not a function static, so that main can destroy the fixture at a chosen moment.
std::unique_ptr<Catalogo> archivio;

Catalogo& catalogo() {
    if (!archivio)
        archivio = std::make_unique<Catalogo>();
    return *archivio;
}

void BM_AggiornamentoAnnuale(benchmark::State& state) {
    Catalogo& a = catalogo();
    qint64 righe = 0, modificati = 0;
    std::vector<double> tempi;
    for (auto _ : state) {
        state.PauseTiming();
        // Resets two catalogue columns outside the timed part. What the passes wrote in the
        // company archive stays as it is.
        a.catalogo->execute(QStringLiteral("UPDATE vlm_cat SET CODEDIT = NULL, ANNO_INS = 'N'"));
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        const articles::AvanzamentoCatalogo avanza = [&](const QString&, qint64, qint64) {
            ++righe;
            return true;
        };
        // The results are added into e, so modificati is the sum of the three passes. The measured
        // time also includes both calls that write the catalogue year.
        articles::EsitoCatalogo e = articles::ASSEGNAcodiceeditore(*a.catalogo, *a.db, avanza);
        articles::SCRIVEannocatalogo(*a.sys);
        e += articles::AGGIORNAprezzi(*a.catalogo, *a.db, avanza);
        e += articles::ALLINEAcodicecasa(*a.db, avanza);
        articles::SCRIVEannocatalogo(*a.sys);
        tempi.push_back(bench::msDa(t0));
        modificati = e.modificati;
        if (e.annullato || e.modificati == 0) {
            state.SkipWithError("l'aggiornamento non ha cambiato nulla");
            break;
        }
    }
    // The progress calls are averaged over the rounds, with 1 as divisor when no round was timed;
    // modificati is the last round's.
    state.counters["righe_avanzamento"] = double(righe) / double(tempi.empty() ? 1 : tempi.size());
    state.counters["modificati"] = double(modificati);
    if (!tempi.empty())
        state.counters["totale_ms"] = bench::mediana(tempi);
}

void BM_RicercaTitolo(benchmark::State& state) {
    Catalogo& a = catalogo();
    // The volume numbers are not padded, so the beginnings differ in breadth: "VOLUME 1234" can
    // match 1234, 12340 to 12349 and 123400 to 123499, while "VOLUME 5" has 11111 candidate
    // numbers below 200000, before the subject narrows them.
    const QStringList inizi{QStringLiteral("STORIA VOLUME 1234"), QStringLiteral("GEOGRAFIA VOLUME 99"),
                            QStringLiteral("MATEMATICA VOLUME 5"), QStringLiteral("ITALIANO VOLUME 777")};
    std::vector<double> tempi;
    int i = 0;
    for (auto _ : state) {
        // A new state for each search, so TITOLOtrovato cannot be left true by the round before.
        articles::StatoRicercaCatalogo st;
        QString tasto = QStringLiteral("F2");
        const QString testo = inizi[i++ % inizi.size()];
        const auto t0 = std::chrono::steady_clock::now();
        articles::RICERCAtitolo(a.catalogo, tasto, testo, st);
        tempi.push_back(bench::msDa(t0));
        if (!st.TITOLOtrovato) {
            state.SkipWithError("nessun titolo trovato");
            break;
        }
    }
    bench::riporta(state, tempi);
}

} // namespace

BENCHMARK(BM_AggiornamentoAnnuale)->Iterations(1)->Unit(benchmark::kMillisecond);
// With 200 rounds over four beginnings, each one is searched 50 times.
BENCHMARK(BM_RicercaTitolo)->Iterations(200)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Comes before the QApplication, since Qt picks its platform plugin while constructing it.
    bench::finestreFuoriSchermo();
    QApplication app(argc, argv);
    const int esito = bench::eseguiBenchmark(argc, argv);
    // Forms go first, then the archive, both while the QApplication still exists: Qt widgets must
    // not outlive it.
    forms::destroyInstances();
    archivio.reset();
    return esito;
}
