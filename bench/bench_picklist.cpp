// The pick list over a 500 000-title catalogue: the time until the first rows are in the
// list (query prepared, first batch read and unscrambled, window laid out and painted),
// and the time to read the whole list, as a header click needs it.
#include "lookup/helpanag.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "schema/create.h"
#include "util/pwdcripta.h"
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace velmo;

namespace {

constexpr int kTitoli = 500000;

// The database sits inside the temporary folder, and dir is declared first so that it exists
// before db is opened and goes only after db is released.
struct Catalogo {
    QTemporaryDir dir;
    db::DatabasePtr db;

    Catalogo() {
        db = schema::createDatabase(QDir(dir.path()).filePath(QStringLiteral("CATALOGO.MDB")), schema::DbKind::Catalogue);
        // One transaction holds all the inserts, as a commit for each of the 500 000 rows would
        // dominate the building time.
        db::Transaction t(*db);
        const QString chiave = ctx().CHIAVEcatalogo;
        static const char* const kParole[] = {"ANTOLOGIA", "MATEMATICA", "STORIA", "GEOGRAFIA", "SCIENZE", "INGLESE",
                                             "GRAMMATICA", "FISICA", "CHIMICA", "LATINO", "ARTE", "MUSICA"};
        for (int i = 0; i < kTitoli; ++i) {
            // The words vary with i and the volume number keeps each title unique: i = 13 gives 91
            // % 12 = 7 and 13 / 12 = 1, so "FISICA MATEMATICA VOL 13".
            const QString titolo = QStringLiteral("%1 %2 VOL %3")
                                       .arg(QLatin1String(kParole[(i * 7) % 12]), QLatin1String(kParole[(i / 12) % 12]))
                                       .arg(i);
            // The code is 978 and i padded to ten digits, so 42 becomes 9780000000042. The title
            // is stored scrambled with the context's key, which has to be the same when the list
            // reads it back.
            db->execute(QStringLiteral("INSERT INTO vlm_cat (BC, TITOLO, AUTORE, EDITORE, PREZZO) VALUES (?, ?, ?, ?, ?)"),
                        {QStringLiteral("978%1").arg(i, 10, 10, QLatin1Char('0')), util::PWDcripta(titolo, chiave, true),
                         QStringLiteral("AUTORE %1").arg(i % 997), QStringLiteral("EDITORE %1").arg(i % 131),
                         QVariant::fromValue(vb::Currency::fromRaw(100000 + i % 40000))});
        }
        t.commit();
    }
};

// Built on the first call and shared by both benchmarks, which only read it.
Catalogo& catalogo() {
    static Catalogo c;
    return c;
}

lookup::frmHelpanag& prepara() {
    lookup::frmHelpanag& f = lookup::helpanag();
    f.NOMEFORM = QStringLiteral("H-CATA");
    f.Intestazionetabella = QStringLiteral("TITOLO|AUTORE|EDITORE|PREZZO");
    // One width for each selected column. BC, at position 4 counting from zero, has width 0 and no
    // heading.
    f.LUNcampo = {50, 25, 25, 10, 0};
    f.RITcampo = 4;
    f.cata_LOGO = true;
    f.UNIFICA_codice = false;
    f.impostaQuery(catalogo().db,
                   QStringLiteral("SELECT TITOLO, AUTORE, EDITORE, PREZZO, BC FROM vlm_cat WHERE TITOLO >= ? ORDER BY TITOLO"),
                   {QString()});
    f.setWindowTitle(QStringLiteral("Archivio CATALOGO"));
    return f;
}

void BM_PickListFirstRows(benchmark::State& state) {
    // Builds the catalogue before the loop, otherwise the first round's time would include it.
    catalogo();
    for (auto _ : state) {
        lookup::frmHelpanag& f = prepara();
        f.Load();
        f.show();
        // Delivers the pending show and paint events while the clock still runs.
        QApplication::processEvents();
        if (f.modello().righe() == 0)
            state.SkipWithError("no rows");
        state.PauseTiming();
        f.Unload();
        // Clears what closing left in the queue, so the next round doesn't pay for it.
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PickListFirstRows)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PickListReadAll(benchmark::State& state) {
    catalogo();
    for (auto _ : state) {
        lookup::frmHelpanag& f = prepara();
        // The window is never shown here, so the time is that of reading and not of painting.
        f.Load();
        f.caricaTutto();
        if (f.modello().righe() != kTitoli)
            state.SkipWithError("rows missing");
        state.PauseTiming();
        f.Unload();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PickListReadAll)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    // Comes before QApplication, whose constructor chooses the platform plugin.
    bench::finestreFuoriSchermo();
    QApplication app(argc, argv);
    bench::UnitaTemporanee unita;
    return bench::eseguiBenchmark(argc, argv);
}
