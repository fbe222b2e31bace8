/*
 * Gathers the statements a connection runs, through SQLite's profile trace, and asks EXPLAIN QUERY
 * PLAN how they would run on an archive far larger than the one at hand. A path runs while the
 * collector is on; the map of texts and run counts it leaves is then handed to the functions that
 * pick out plans by text, by account reading or by whole-table scan. Those plans follow whatever
 * sqlite_stat1 holds at that moment, so the statistics have to be written to the same database
 * before a plan is asked for. The table rows themselves are never changed here, only the planner's
 * figures.
 */
#include "support/piani_query.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <set>

namespace velmo::testing {

namespace {

// The tables a statement must never walk whole on a posting or on a report's line: journal,
// document rows, stock, articles, and the documents' headers.
const std::set<QString> kGrandi = {QStringLiteral("vlm_01m"), QStringLiteral("vlm_01c"),  QStringLiteral("vlm_01cb"),
                                   QStringLiteral("vlm_prc"), QStringLiteral("vlm_01s"),  QStringLiteral("vlm_01e"),
                                   QStringLiteral("vlm_art"), QStringLiteral("vlm_01t"),  QStringLiteral("vlm_01tb"),
                                   QStringLiteral("vlm_pr")};

// sqlite_stat1 of a year's archive: each index's rows, then the rows per value of its first
// column, of its first two... As ANALYZE writes them: OPEMAGACOLLE is 0 on nearly every line (only
// the lines that settle a document name it), so ANALYZE finds a million lines per value; so with
// OPEFATDIF, 0 on every document not invoiced into another.
struct Statistica {
    const char* tabella;
    const char* indice;
    // The text SQLite keeps in the stat column. With "1016667 254167 50" the planner expects
    // 254167 lines from an equality on the index's first column and 50 from one on its first two.
    const char* righe;
};
// The index names have to be those of the schema, the sqlite_autoindex ones being the names SQLite
// gives the indexes of its key constraints. Some first numbers lie far below the rows of their
// table (10000 for vlm_01c_prenotate against 1000000 for vlm_01c_oper): such an index is described
// as holding only part of the rows.
const Statistica kStatistiche[] = {
    // journal lines: four per registration, a quarter of them a party's, 20 000 accounts
    {"vlm_01m", "vlm_01m_oper", "1016667 4 1"},
    {"vlm_01m", "vlm_01m_opermoma", "1016667 4 4 4"},
    {"vlm_01m", "vlm_01m_conto", "1016667 254167 50"},
    // a document number on a few lines of its party's account (the same number on other parties')
    {"vlm_01m", "vlm_01m_documento", "1016667 8 4 2"},
    // an account's lines by side, a few of one amount
    {"vlm_01m", "vlm_01m_saldo", "1016667 254167 50 25 3"},
    {"vlm_01m", "vlm_01m_opemagacolle", "1016667 1016667"},
    // document rows: four per document, ten per article, a third of them a named party's
    {"vlm_01c", "vlm_01c_oper", "1000000 4 4 1"},
    {"vlm_01c", "vlm_01c_codice", "1000000 10"},
    {"vlm_01c", "vlm_01c_codice_maga", "1000000 10 10"},
    {"vlm_01c", "vlm_01c_usato", "1000000 10 2"},
    // an article's open bookings and its envelope: a few each
    {"vlm_01c", "vlm_01c_prenotate", "10000 2 1"},
    {"vlm_01c", "vlm_01c_busta", "5000 2 2 1"},
    // the ordered bookings: a few per article and supplier
    {"vlm_01c", "vlm_01c_ordinate", "20000 4 2"},
    {"vlm_01cb", "vlm_01cb_ordinate", "2000 2 1"},
    {"vlm_01c", "vlm_01c_clifor", "1000000 333334 50"},
    {"vlm_01c", "vlm_01c_opefatdif", "1000000 1000000 100000"},
    {"vlm_01cb", "vlm_01cb_oper", "200000 4 4 1"},
    {"vlm_01cb", "vlm_01cb_codice", "200000 4"},
    {"vlm_01cb", "vlm_01cb_codice_maga", "200000 4 4"},
    {"vlm_01cb", "vlm_01cb_clifor", "200000 66667 20"},
    {"vlm_01cb", "vlm_01cb_opefatdif", "200000 200000 20000"},
    {"vlm_prc", "vlm_prc_oper", "100000 4 4 1"},
    {"vlm_prc", "vlm_prc_codice", "100000 2"},
    {"vlm_prc", "vlm_prc_clifor", "100000 33334 10"},
    {"vlm_prc", "vlm_prc_opefatdif", "100000 100000 10000"},
    // headers: a quarter of a million documents of a dozen kinds
    {"vlm_01t", "sqlite_autoindex_vlm_01t_1", "250000 1 1"},
    {"vlm_01t", "vlm_01t_clifor", "250000 62500 12"},
    {"vlm_01t", "vlm_01t_tipomenu", "250000 25000 12500 1"},
    {"vlm_01t", "vlm_01t_fat", "250000 25000 12"},
    {"vlm_01t", "vlm_01t_data", "250000 834"},
    {"vlm_01t", "vlm_01t_opefatdif", "250000 250000 25000"},
    {"vlm_01t", "vlm_01t_bolla", "25000 2 1"},
    {"vlm_01t", "vlm_01t_dafatturare", "1000 500 5 2"},
    {"vlm_01tb", "sqlite_autoindex_vlm_01tb_1", "50000 1 1"},
    {"vlm_01tb", "vlm_01tb_clifor", "50000 12500 10"},
    {"vlm_01tb", "vlm_01tb_tipomenu", "50000 10000 5000 1"},
    {"vlm_01tb", "vlm_01tb_fat", "50000 10000 10"},
    {"vlm_01tb", "vlm_01tb_data", "50000 167"},
    {"vlm_01tb", "vlm_01tb_opefatdif", "50000 50000 5000"},
    {"vlm_01tb", "vlm_01tb_bolla", "50000 2 1"},
    {"vlm_01tb", "vlm_01tb_dafatturare", "1000 500 5 2"},
    // articles, their stores and variants
    {"vlm_art", "sqlite_autoindex_vlm_art_1", "100000 1"},
    {"vlm_art", "vlm_art_descriz", "100000 2"},
    {"vlm_art", "vlm_art_bc", "100000 1"},
    {"vlm_art", "vlm_art_altrocodice", "100000 2"},
    {"vlm_art", "vlm_art_codicecasa", "100000 2"},
    {"vlm_art", "vlm_art_codicepro", "100000 200"},
    {"vlm_art", "vlm_art_codicefo", "100000 50"},
    {"vlm_art", "vlm_art_autore", "100000 5"},
    {"vlm_art", "vlm_art_argome", "100000 500"},
    {"vlm_01s", "sqlite_autoindex_vlm_01s_1", "200000 2 1"},
    {"vlm_01e", "vlm_01e_codice", "10000 5 1"},
    {"vlm_01e", "vlm_01e_codice_maga", "10000 5 2 1"},
    {"vlm_01e", "vlm_01e_altrocodice", "10000 1 1"},
    {"vlm_bca", "vlm_bca_bc", "50000 1"},
    {"vlm_bca", "vlm_bca_codice", "50000 1 1"},
    // parties
    {"vlm_cl", "sqlite_autoindex_vlm_cl_1", "20000 1"},
    {"vlm_cl", "vlm_cl_ragsoc", "20000 1"},
    {"vlm_cl", "vlm_cl_piva", "20000 2"},
    {"vlm_cl", "vlm_cl_cf", "20000 2"},
    {"vlm_fo", "sqlite_autoindex_vlm_fo_1", "2000 1"},
    {"vlm_fo", "vlm_fo_ragsoc", "2000 1"},
    {"vlm_fo", "vlm_fo_piva", "2000 1"},
    {"vlm_fo", "vlm_fo_cf", "2000 1"},
    // supplier order lines and adoptions
    {"vlm_ord", "vlm_ord_codice_fornit", "20000 1 1"},
    {"vlm_ord", "vlm_ord_fornit", "20000 10"},
    {"vlm_rad", "vlm_rad_codicelib", "36000 10"},
};

// "FROM vlm_01m m", "JOIN vlm_01t AS t": the names a plan may give a table by.
std::map<QString, QString> alias(const QString& sql) {
    // Keys and values are in lower case, and a table is also a key to itself. "FROM vlm_01m m JOIN
    // vlm_01t AS t" gives vlm_01m and m for vlm_01m, vlm_01t and t for vlm_01t.
    std::map<QString, QString> a;
    static const QRegularExpression re(
        QStringLiteral("\\b(?:FROM|JOIN|UPDATE|INTO)\\s+(\\w+)(?:\\s+(?:AS\\s+)?(\\w+))?"),
        QRegularExpression::CaseInsensitiveOption);
    // The pattern takes the word after a table as its alias, so the keywords that can stand there
    // are refused: without this list "FROM vlm_01t WHERE" would record "where" as a name of
    // vlm_01t.
    static const QSet<QString> parole = {QStringLiteral("WHERE"), QStringLiteral("SET"),    QStringLiteral("LEFT"),
                                         QStringLiteral("INNER"), QStringLiteral("JOIN"),   QStringLiteral("ON"),
                                         QStringLiteral("ORDER"), QStringLiteral("GROUP"),  QStringLiteral("LIMIT"),
                                         QStringLiteral("VALUES"), QStringLiteral("SELECT"), QStringLiteral("UNION"),
                                         QStringLiteral("CROSS"), QStringLiteral("OUTER"),  QStringLiteral("HAVING"),
                                         QStringLiteral("USING"), QStringLiteral("NATURAL"), QStringLiteral("INDEXED"),
                                         QStringLiteral("NOT"),   QStringLiteral("AND"),    QStringLiteral("OR")};
    for (auto it = re.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString tabella = m.captured(1).toLower();
        a[tabella] = tabella;
        const QString nome = m.captured(2);
        if (!nome.isEmpty() && !parole.contains(nome.toUpper()))
            a[nome.toLower()] = tabella;
    }
    return a;
}

} // namespace

// SQLite keeps one trace callback per connection, so a second collector on the same connection
// takes the place of the first. The callback is handed this object's address, which is why the
// object cannot be copied. It is called from here on, even while the collector is off.
RaccoltaIstruzioni::RaccoltaIstruzioni(db::Database& db) : db_(db) {
    sqlite3_trace_v2(db_.handle(), SQLITE_TRACE_PROFILE,
                     reinterpret_cast<int (*)(unsigned, void*, void*, void*)>(&RaccoltaIstruzioni::traccia), this);
}

// The callback has to go before the object does, or the next statement would call it with a dead
// pointer. A closed database has no connection left to detach from, but the Database object itself
// must outlive the collector because it is held by reference.
RaccoltaIstruzioni::~RaccoltaIstruzioni() {
    if (db_.isOpen())
        sqlite3_trace_v2(db_.handle(), 0, nullptr, nullptr);
}

// SQLite calls this as a run of a statement ends: p is the prepared statement and x points to the
// run's time in nanoseconds.
int RaccoltaIstruzioni::traccia(unsigned tipo, void* contesto, void* p, void* x) {
    auto* r = static_cast<RaccoltaIstruzioni*>(contesto);
    if (tipo != SQLITE_TRACE_PROFILE)
        return 0;
    // Read and cleared at every run, so that a run counts its own steps only.
    const int passi = sqlite3_stmt_status(static_cast<sqlite3_stmt*>(p), SQLITE_STMTSTATUS_VM_STEP, 1);
    // This test comes after the counter is cleared on purpose. If a statement kept prepared runs
    // 500 steps while the collector is off and then 40 while it is on, 40 are counted; returning
    // earlier would make it 540.
    if (!r->acceso_)
        return 0;
    r->passi_ += passi;
    // The text is the one prepared, with its question marks and not the bound values, so runs that
    // differ only in their parameters fall on one entry. Blanks and line breaks are squeezed too,
    // so the same statement laid out differently is still one.
    if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p))) {
        const QString testo = QString::fromUtf8(sql).simplified();
        ++r->istruzioni_[testo];
        Costo& c = r->costi_[testo];
        c.ns += *static_cast<qint64*>(x);
        c.passi += passi;
        ++c.volte;
    }
    return 0;
}

void statisticheArchivioGrande(db::Database& db) {
    // Run first because it creates sqlite_stat1 where the archive has none, and the DELETE below
    // needs the table. It also leaves real figures for the tables that kStatistiche does not name.
    db.execute(QStringLiteral("ANALYZE"));
    for (const Statistica& s : kStatistiche) {
        db.execute(QStringLiteral("DELETE FROM sqlite_stat1 WHERE tbl = ?"), {QLatin1String(s.tabella)});
    }
    // A second loop, not one with the deletions: those go by table, and vlm_01m has six entries,
    // so deleting and inserting in turn would leave only the last of them.
    for (const Statistica& s : kStatistiche)
        db.execute(QStringLiteral("INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES (?, ?, ?)"),
                   {QLatin1String(s.tabella), QLatin1String(s.indice), QLatin1String(s.righe)});
    // SQLite reads sqlite_stat1 into memory and does not notice rows written by hand; this form of
    // ANALYZE has it read them again without recounting the tables, which would overwrite them.
    db.execute(QStringLiteral("ANALYZE sqlite_schema"));
    // A plan is chosen when a statement is prepared, so the cached ones are dropped for later runs
    // to be planned with the new figures.
    db.clearStatementCache();
}

void statisticheGiornaleAMano(db::Database& db) {
    statisticheArchivioGrande(db);
    // What turns the planner is the ratio of two lookups. Here the first column of
    // vlm_01m_opermoma leaves 102 lines and the first two of vlm_01m_conto leave 11, so the
    // account looks cheaper; in the large archive's figures it is 4 against 50 and the document
    // wins.
    const Statistica giornale[] = {{"vlm_01m", "vlm_01m_oper", "204000 4 1"},
                                   {"vlm_01m", "vlm_01m_opermoma", "204000 102 102 4"},
                                   {"vlm_01m", "vlm_01m_conto", "204000 102000 11"},
                                   {"vlm_01m", "vlm_01m_documento", "204000 204000 102000 11"},
                                   {"vlm_01m", "vlm_01m_saldo", "204000 102000 11 11 2"},
                                   {"vlm_01m", "vlm_01m_opemagacolle", "204000 204000"}};
    // The journal's entries just written by statisticheArchivioGrande go, so that each index keeps
    // one row; the other tables stay as that function left them.
    db.execute(QStringLiteral("DELETE FROM sqlite_stat1 WHERE tbl = 'vlm_01m'"));
    for (const Statistica& s : giornale)
        db.execute(QStringLiteral("INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES (?, ?, ?)"),
                   {QLatin1String(s.tabella), QLatin1String(s.indice), QLatin1String(s.righe)});
    // Needed again, since the figures in memory are still those loaded by the first call.
    db.execute(QStringLiteral("ANALYZE sqlite_schema"));
    db.clearStatementCache();
}

void senzaStatistiche(db::Database& db) {
    // Here only to make sure that sqlite_stat1 exists before it is emptied; its figures are thrown
    // away at once.
    db.execute(QStringLiteral("ANALYZE"));
    db.execute(QStringLiteral("DELETE FROM sqlite_stat1"));
    db.execute(QStringLiteral("ANALYZE sqlite_schema"));
    db.clearStatementCache();
}

// An absent result means the statement did not compile, which is not the same as an empty list.
// The collector should be off by now: the EXPLAIN runs on the same connection and would be
// gathered like any other statement.
std::optional<QStringList> piano(db::Database& db, const QString& sql) {
    sqlite3_stmt* st = nullptr;
    // Explaining only describes the statement, so an UPDATE or DELETE changes no row, and its
    // parameters can stay unbound.
    const QByteArray testo = QByteArrayLiteral("EXPLAIN QUERY PLAN ") + sql.toUtf8();
    if (sqlite3_prepare_v2(db.handle(), testo.constData(), int(testo.size()), &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return std::nullopt;
    }
    QStringList righe;
    // The columns of a plan row are id, parent, an unused one and the description, hence 3.
    while (sqlite3_step(st) == SQLITE_ROW)
        righe << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    return righe;
}

std::vector<std::pair<QString, QString>> piani(db::Database& db, const std::map<QString, int>& istruzioni,
                                               std::initializer_list<QLatin1String> testi) {
    std::vector<std::pair<QString, QString>> out;
    for (const auto& [sql, volte] : istruzioni) {
        // With no texts given every statement passes. Statements that begin with a comment are not
        // left out here, unlike in the functions below.
        if (std::all_of(testi.begin(), testi.end(), [&sql](QLatin1String t) { return sql.contains(t); }))
            out.emplace_back(sql, piano(db, sql).value_or(QStringList()).join(QLatin1Char(' ')));
    }
    return out;
}

namespace {

// A statement a path runs: a test's own choice of what to work on starts with a comment.
bool diUnPercorso(const QString& sql) {
    const QString su = sql.trimmed().toUpper();
    return su.startsWith(QLatin1String("SELECT")) || su.startsWith(QLatin1String("UPDATE")) ||
           su.startsWith(QLatin1String("DELETE")) || su.startsWith(QLatin1String("INSERT")) ||
           su.startsWith(QLatin1String("WITH"));
}

QString descritta(const QString& sql, int volte, const QStringList& piano) {
    return QStringLiteral("%1 (%2 volte)\n    %3").arg(sql).arg(volte).arg(piano.join(QStringLiteral(" / ")));
}

} // namespace

QStringList lettureDelConto(db::Database& db, const std::map<QString, int>& istruzioni) {
    QStringList out;
    for (const auto& [sql, n] : istruzioni) {
        const std::optional<QStringList> p = diUnPercorso(sql) ? piano(db, sql) : std::nullopt;
        // The blank after the index name keeps out an index whose name merely begins the same way.
        // It also asks for something after the name, as in a SEARCH, which goes on with its
        // conditions in brackets.
        if (p && std::any_of(p->begin(), p->end(), [](const QString& d) {
                return d.contains(QLatin1String("INDEX vlm_01m_conto ")) || d.contains(QLatin1String("INDEX vlm_01m_saldo "));
            }))
            out << descritta(sql, n, *p);
    }
    return out;
}

QStringList lettureDelContoPerRiga(db::Database& db, const std::map<QString, int>& istruzioni) {
    QStringList out;
    for (const auto& [sql, n] : istruzioni) {
        if (!diUnPercorso(sql))
            continue;
        // Explained here and not through piano because the nesting is needed as well: columns 0
        // and 1, a step's id and its parent's, say which steps run inside which.
        sqlite3_stmt* st = nullptr;
        const QByteArray testo = QByteArrayLiteral("EXPLAIN QUERY PLAN ") + sql.toUtf8();
        if (sqlite3_prepare_v2(db.handle(), testo.constData(), int(testo.size()), &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            continue;
        }
        struct Passo {
            int padre;
            QString dettaglio;
        };
        std::map<int, Passo> passi;
        // The order in which SQLite lists the steps, which the map by id does not keep. Among the
        // loops of a join it is the nesting order, the outer one first.
        std::vector<int> ordine;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int id = sqlite3_column_int(st, 0);
            passi[id] = {sqlite3_column_int(st, 1),
                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)))};
            ordine.push_back(id);
        }
        sqlite3_finalize(st);
        // A loop over documents, their rows or journal lines (a party's table read once is no fault).
        const std::map<QString, QString> nomi = alias(sql);
        static const QRegularExpression giro(QStringLiteral("^(?:SCAN|SEARCH) (\\w+)"));
        // A plan names a table by its alias when it has one: "SEARCH m USING ..." is looked up as
        // m, becomes vlm_01m and counts as a big table. A name not found stands for itself, and a
        // step that is neither SCAN nor SEARCH of a named table is no loop.
        auto ciclo = [&nomi](const QString& d) {
            const QRegularExpressionMatch m = giro.match(d);
            if (!m.hasMatch())
                return false;
            const auto it = nomi.find(m.captured(1).toLower());
            return kGrandi.count(it == nomi.end() ? m.captured(1).toLower() : it->second) > 0;
        };
        bool perRiga = false;
        QStringList piano;
        // If "SEARCH c" on vlm_01c comes first and the account's index is read by a later step
        // with the same parent, the account is read once per document row and the statement is
        // reported. In the opposite order the account is the outer loop, read once, and it is not.
        for (size_t i = 0; i < ordine.size(); ++i) {
            const Passo& p = passi[ordine[i]];
            piano << p.dettaglio;
            if (!p.dettaglio.contains(QLatin1String("INDEX vlm_01m_conto ")) && !p.dettaglio.contains(QLatin1String("INDEX vlm_01m_saldo ")))
                continue;
            // a loop before it under the same step: a join's inner loop
            for (size_t j = 0; j < i; ++j)
                perRiga = perRiga || (passi[ordine[j]].padre == p.padre && ciclo(passi[ordine[j]].dettaglio));
            // Climbs from the step to the root, whose number 0 has no entry and ends the loop. A
            // subquery marked CORRELATED runs again for each outer row, whatever table that row is
            // from; one without the mark does not count.
            for (int su = p.padre; passi.count(su); su = passi[su].padre)
                perRiga = perRiga || passi[su].dettaglio.startsWith(QLatin1String("CORRELATED "));
        }
        if (perRiga)
            out << descritta(sql, n, piano);
    }
    return out;
}

QStringList scansioniTabelleGrandi(db::Database& db, const std::map<QString, int>& istruzioni, int volte) {
    QStringList out;
    // A walk through a whole index also begins with SCAN and counts like one of the table; a
    // SEARCH never does.
    static const QRegularExpression scan(QStringLiteral("^SCAN (\\w+)"));
    for (const auto& [sql, n] : istruzioni) {
        // The count is that of the gathered runs: with volte at 5, a statement that ran 4 times is
        // passed over before its plan is even asked for.
        if (n < volte || !diUnPercorso(sql))
            continue;
        const std::optional<QStringList> p = piano(db, sql);
        if (!p)
            continue;
        const std::map<QString, QString> nomi = alias(sql);
        bool grande = false;
        for (const QString& dettaglio : *p) {
            const QRegularExpressionMatch m = scan.match(dettaglio);
            if (!m.hasMatch())
                continue;
            const auto it = nomi.find(m.captured(1).toLower());
            const QString tabella = it == nomi.end() ? m.captured(1).toLower() : it->second;
            // One big table scanned is enough, and a statement that scans two is still listed
            // once.
            grande = grande || kGrandi.count(tabella) > 0;
        }
        if (grande)
            out << descritta(sql, n, *p);
    }
    return out;
}

} // namespace velmo::testing
