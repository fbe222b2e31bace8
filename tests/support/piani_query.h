#pragma once
// The plans of the statements a path runs, as the planner makes them on the large archive: the
// statements are gathered while the path runs on a small archive (each distinct text once, with
// the times it ran), then explained against the statistics a year's archive of the benchmarks'
// size gives (100 000 articles, a million document rows, a million journal lines), written into
// the small archive. A statement that walks a whole journal, row, stock, article or header table
// is a posting that reads the year, or a report that reads it again for every line.
#include "platform/db.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace velmo::testing {

// Gathers the statements run on a connection while it is on (between accendi and spegni).
class RaccoltaIstruzioni {
public:
    explicit RaccoltaIstruzioni(db::Database& db);
    ~RaccoltaIstruzioni();
    RaccoltaIstruzioni(const RaccoltaIstruzioni&) = delete;
    RaccoltaIstruzioni& operator=(const RaccoltaIstruzioni&) = delete;

    void accendi() { acceso_ = true; }
    void spegni() { acceso_ = false; }
    // Each statement's text, with the times it ran.
    const std::map<QString, int>& istruzioni() const { return istruzioni_; }
    // The engine's steps over those runs: the work done, whatever the machine's load (a path
    // that reads a row once for every row grows with the square of the rows).
    qint64 passi() const { return passi_; }
    void azzeraPassi() { passi_ = 0; }
    // Each statement's time (ns, the caller's work between its steps included) and engine steps,
    // summed over its runs since the last azzeraTempi: what grows with the archive shows as a
    // statement whose steps a run grow.
    struct Costo {
        qint64 ns = 0;
        qint64 passi = 0;
        int volte = 0;
    };
    const std::map<QString, Costo>& costi() const { return costi_; }
    void azzeraTempi() { costi_.clear(); }

private:
    static int traccia(unsigned tipo, void* contesto, void* p, void* x);
    db::Database& db_;
    bool acceso_ = false;
    std::map<QString, int> istruzioni_;
    std::map<QString, Costo> costi_;
    qint64 passi_ = 0;
};

// The plan's lines of a statement; none when it no longer compiles (a temporary table gone).
std::optional<QStringList> piano(db::Database& db, const QString& sql);

// The statements among `istruzioni` whose text holds every one of `testi`, each with its plan's
// lines joined by blanks ("" when it no longer compiles): what a test says of the plans of a
// path's own statements (an index taken, no sort) it says of these.
std::vector<std::pair<QString, QString>> piani(db::Database& db, const std::map<QString, int>& istruzioni,
                                               std::initializer_list<QLatin1String> testi);

// The large archive's statistics written into `db` (which keeps its own rows): the planner then
// chooses as on a year's archive.
void statisticheArchivioGrande(db::Database& db);
// The planner back to its guesses without statistics (as on an archive never analysed).
void senzaStatistiche(db::Database& db);
// The large archive's statistics with the journal of a shop that writes half its lines by hand
// (no document: OPERMOMA 0, so ANALYZE finds a hundred lines per document number) over accounts
// of a dozen lines each on average: the planner then likes an account's lines better than a
// document's, as on the benchmarks' archive.
void statisticheGiornaleAMano(db::Database& db);

// The statements among `istruzioni` that ran at least `volte` times and whose plan scans one of
// the big tables (journal, document rows, stock, articles): each as its text and its plan. A
// statement that no longer compiles (a temporary table gone) is left out, and so is one that
// begins with a comment (a test's own query choosing what to work on).
QStringList scansioniTabelleGrandi(db::Database& db, const std::map<QString, int>& istruzioni, int volte = 1);

// The statements among `istruzioni` whose plan reads a party's account through vlm_01m_conto or
// vlm_01m_saldo, every line of its history: on a path that judges one document, a cost that grows
// with the party's history. Each as its text and its plan.
QStringList lettureDelConto(db::Database& db, const std::map<QString, int>& istruzioni);

// The statements among `istruzioni` whose plan reads a party's account through vlm_01m_conto or
// vlm_01m_saldo once for each row of another loop (in a correlated subquery or as a join's inner
// loop): every document read with its party's whole history. Each as its text and its plan.
QStringList lettureDelContoPerRiga(db::Database& db, const std::map<QString, int>& istruzioni);

} // namespace velmo::testing
