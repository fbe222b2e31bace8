// The search engine on a generated archive of 100 000 articles and 200 000 operations: a
// search answers when its query ran, the rows were counted and the pick list holds its first
// rows (or the single row came back at once). Targets: a contains-search on descriptions under
// 100 ms, a code search under 5 ms.
#include "lookup/helpanag.h"
#include "lookup/ricerca_motore.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "support.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

using namespace velmo;

namespace {

constexpr int kArticoli = 100000;
constexpr int kOperazioni = 200000;

// The generator indexes this list with % 19 and kCognomi with % 16, both written as plain numbers:
// change them together with the lists.
const char* const kParole[] = {"ANTOLOGIA", "MATEMATICA", "STORIA",  "GEOGRAFIA", "SCIENZE", "INGLESE", "GRAMMATICA",
                               "FISICA",    "CHIMICA",    "LATINO",  "ARTE",      "MUSICA",  "DIRITTO", "ECONOMIA",
                               "FILOSOFIA", "RELIGIONE",  "TECNICA", "DISEGNO",   "ITALIANO"};
const char* const kCognomi[] = {"ROSSI", "BIANCHI", "VERDI", "ESPOSITO", "RUSSO", "FERRARI", "ROMANO", "COLOMBO",
                                "RICCI", "MARINO",  "GRECO", "BRUNO",    "GALLO", "CONTI",   "DE LUCA", "MANCINI"};

// The pick list closes as soon as it is shown: what is timed is the search and the first rows.
class Chiude : public bench::Risposte {
public:
    // Answers every message box at once, so a run never waits for a user.
    int msgBox(const QString&, int, const QString&) override { return dialogs::vbOK; }
    void runModal(Form& f) override {
        // The cast is unchecked: it holds as long as the pick list is the only form these searches
        // open modally. The count has to be read before Unload.
        righe = static_cast<lookup::frmHelpanag&>(f).modello().righe();
        f.Unload();
    }
    int righe = 0;
};

// Borrowed pointer to the provider that main hands over to dialogs; elenca reads the row count
// through it.
Chiude* chiude = nullptr;

struct Archivio {
    QTemporaryDir dir;
    db::DatabasePtr db;
    Archivio() {
        db = bench::creaArchivio(dir);
        // One transaction around all 300 000 inserts, which spares a commit for each row.
        db::Transaction t(*db);
        // The description joins two words and a volume: article 223 takes word 223 * 7 % 19 = 3,
        // word 223 / 19 % 19 = 11 and volume 223 % 5 + 1 = 4, giving GEOGRAFIA MUSICA VOLUME 4.
        // The word pairs repeat every 361 articles, so the texts searched for below depend on this
        // formula.
        for (int i = 0; i < kArticoli; ++i)
            db->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODICEPRO) VALUES (?, ?, ?)"),
                        {bench::codiceArticolo(i, 6),
                         QStringLiteral("%1 %2 VOLUME %3")
                             .arg(QLatin1String(kParole[(i * 7) % 19]), QLatin1String(kParole[(i / 19) % 19]))
                             .arg(i % 5 + 1),
                         QStringLiteral("P%1").arg(i % 300)});
        // Every tenth operation is an AM of an F party, the others are VF of a C party. For i =
        // 5422 the name is DE LUCA 422, one of those that hold the text LUCA 42 searched for
        // below.
        for (int i = 0; i < kOperazioni; ++i)
            db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, NOME, FAT, DATA) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        {i + 1, i % 10 == 0 ? QStringLiteral("AM") : QStringLiteral("VF"),
                         i % 10 == 0 ? QStringLiteral("F") : QStringLiteral("C"), QStringLiteral("C%1").arg(i % 5000),
                         QStringLiteral("%1 %2").arg(QLatin1String(kCognomi[i % 16])).arg(i % 5000),
                         QString::number(i / 2), QDate(2024, 1, 1).addDays(i % 365)});
        t.commit();
        // cerca passes no database, so the archive has to be in the context before the first
        // search.
        ctx().DBazienda = db;
    }
};

Archivio& archivio() {
    static Archivio a;
    return a;
}

QVariant cerca(const char* tipoIn, const char* campo, const QString& valoreIn, const char* modoIn, const char* tabella,
               const char* campi, const char* ritorno, const char* ordineIn) {
    // The search takes several arguments by pointer, so they are named locals that live until
    // ESEGUEricerca has returned.
    QString tipo = QLatin1String(tipoIn), ordine = QLatin1String(ordineIn), valore = valoreIn, sottotipo,
            modo = QLatin1String(modoIn), finestra;
    int catalogo = 0, unifica = 0;
    lookup::ArgomentiRicerca a{&tipo,     QStringLiteral("prova"), QLatin1String(campo), QLatin1String(campi),
                               QStringLiteral("Descrizione|Codice"), &ordine, QLatin1String(tabella), {40, 10},
                               &valore,   QLatin1String(ritorno), {}, &catalogo, QString(), &unifica, &sottotipo, &modo,
                               &finestra};
    return lookup::ESEGUEricerca(a);
}

// One search a run, checked by the rows of its pick list: some (attese < 0) or exactly attese.
void elenca(benchmark::State& state, const std::function<void()>& ricerca, int attese = -1) {
    // Builds the archive before the loop, outside the timing.
    archivio();
    for (auto _ : state) {
        // Only runModal sets the count, so without this reset a search that opened no list would
        // pass on the count of the one before.
        chiude->righe = 0;
        ricerca();
        if (attese < 0 ? chiude->righe == 0 : chiude->righe != attese)
            state.SkipWithError(attese < 0 ? "no rows listed" : "wrong rows");
    }
}

void BM_ContainsSearchOnDescriptions(benchmark::State& state) {
    // The words follow each other in the descriptions in this same order, as in article 223.
    elenca(state, [] {
        cerca("H-ART", "DESCRIZ", QStringLiteral("GEOGRAFIA MUSICA"), "TRACCIA", "vlm_art", "DESCRIZ|CODICE", "CODICE",
              " order by DESCRIZ");
    });
}
BENCHMARK(BM_ContainsSearchOnDescriptions)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ContainsSearchFewRows(benchmark::State& state) {
    // Narrower by the volume: article 192, FILOSOFIA ARTE VOLUME 3, is one that holds this text.
    elenca(state, [] {
        cerca("H-ART", "DESCRIZ", QStringLiteral("ARTE VOLUME 3"), "TRACCIA", "vlm_art", "DESCRIZ|CODICE", "CODICE",
              " order by DESCRIZ");
    });
}
BENCHMARK(BM_ContainsSearchFewRows)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CodeSearch(benchmark::State& state) {
    archivio();
    int i = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 100 000, so the 200 passes ask for 200 different codes
        // scattered over the archive: 0, 7919, 15838 and, wrapping round at pass 13, 2947.
        const QString codice = bench::codiceArticolo((i++ * 7919) % kArticoli, 6);
        // A single match comes back as the return value, without a pick list, so the check is on
        // the value and not on the row count.
        if (cerca("H-ART", "CODICE", codice, "UGUALE", "vlm_art", "DESCRIZ|CODICE", "CODICE", " order by CODICE").toString() !=
            codice)
            state.SkipWithError("code not found");
    }
}
BENCHMARK(BM_CodeSearch)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_CodePrefixSearch(benchmark::State& state) {
    elenca(
        state,
        [] {
            // The codes have six digits, so this prefix covers articles 12300 to 12399: exactly
            // the 100 rows that elenca is told to expect.
            cerca("H-ART", "CODICE", QStringLiteral("A0123"), "UGUALE", "vlm_art", "DESCRIZ|CODICE", "CODICE",
                  " order by CODICE");
        },
        100);
}
BENCHMARK(BM_CodePrefixSearch)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_OperationNameContains(benchmark::State& state) {
    elenca(state, [] {
        cerca("H-VEN", "NOME", QStringLiteral("LUCA 42"), "TRACCIA", "vlm_01t", "NOME|OPERAZIONE", "OPERAZIONE",
              " order by NOME,data");
    });
}
BENCHMARK(BM_OperationNameContains)->Unit(benchmark::kMillisecond)->Iterations(10);

// A long result: counted apart and read by the list a batch at a time.
void BM_EveryArticle(benchmark::State& state) {
    // An empty search text selects all the articles. No exact count is given to elenca, which then
    // only asks that the list isn't empty.
    elenca(state, [] {
        cerca("H-ART", "DESCRIZ", QString(), "TRACCIA", "vlm_art", "DESCRIZ|CODICE", "CODICE", " order by DESCRIZ");
    });
}
BENCHMARK(BM_EveryArticle)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    // Placed ahead of QApplication, since the choice of platform has to be made before that is
    // constructed.
    bench::finestreFuoriSchermo();
    QApplication app(argc, argv);
    bench::UnitaTemporanee unita;
    auto provider = std::make_unique<Chiude>();
    // The raw pointer has to be taken before the move, which leaves provider empty.
    chiude = provider.get();
    dialogs::setProvider(std::move(provider));
    const int esito = bench::eseguiBenchmark(argc, argv);
    // Drops the context's hold on the archive while the application object still exists.
    ctx().DBazienda.reset();
    return esito;
}
