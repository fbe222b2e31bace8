/*
 * Builds the pieces of SQL the checks read with, and adapts each reading to the columns a table
 * really has. Column names are looked up through a per-thread cache that a ColonneDellaLettura
 * object opens and closes; the select builders drop or replace whatever is absent. Sets of values
 * travel as one JSON text bound to a single placeholder. Righe joins these steps: it selects the
 * columns present, then records where each requested one landed.
 */
#include "posting/verifica_lettura.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStringList>

#include <map>

namespace velmo::posting::verifica {

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

// The columns read in the current check's read, by connection and table.
using Lette = std::map<std::pair<const db::Database*, QString>, QSet<QString>>;
thread_local Lette* lette = nullptr;
} // namespace

// The enclosing cache is saved before the new one replaces it, so scopes can nest; they must end
// in reverse order, on the thread that opened them.
ColonneDellaLettura::ColonneDellaLettura() : precedente_(lette) { lette = new Lette; }

ColonneDellaLettura::~ColonneDellaLettura() {
    delete lette;
    lette = static_cast<Lette*>(precedente_);
}

namespace {

// The table's columns (in capitals), read once in a check's read, and kept from one check to the
// next while the table's definition stays as it was (a check runs after every step of a test).
const QSet<QString>& colonneDi(db::Database& db, const QString& tabella) {
    struct Tenute {
        QString definizione;
        QSet<QString> colonne;
    };
    thread_local std::map<QString, Tenute> tenute;
    // Used when no scope is open: the next call on this thread refills it, so a returned reference
    // holds only until then.
    thread_local QSet<QString> letti;
    const QString nome = tabella.toUpper();
    QSet<QString>* trovati = lette ? &(*lette)[{&db, nome}] : &letti;
    QSet<QString>& presenti = *trovati;
    if (!lette)
        presenti.clear();
    // Inside a scope a filled set is returned without asking the database, so a column added after
    // the first lookup goes unseen until the scope ends.
    if (presenti.isEmpty()) {
        const QString definizione =
            db.scalar(S("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {tabella}).toString();
        if (tenute.size() > 256)
            tenute.clear();
        Tenute& t = tenute[nome];
        // An empty definition, as for a view or a missing table, gives nothing to compare, so the
        // columns are read again.
        if (t.definizione != definizione || definizione.isEmpty()) {
            t.colonne.clear();
            for (db::Recordset rs = db.openRecordset(S("SELECT name FROM pragma_table_info(?)"), {tabella}); !rs.EOF_();
                 rs.MoveNext())
                t.colonne.insert(rs.field(0).str().toUpper());
            t.definizione = definizione;
        }
        presenti = t.colonne;
    }
    return presenti;
}

} // namespace

// An absent column becomes the literal NULL, so the select keeps its number and order of columns.
QString colonnaONull(db::Database& db, const QString& tabella, const QString& alias, const char* nome) {
    return colonneDi(db, tabella).contains(S(nome).toUpper()) ? alias + QLatin1Char('.') + S(nome) : S("NULL");
}

QString colonne(db::Database& db, const QString& tabella, std::initializer_list<const char*> campi) {
    const QSet<QString>& presenti = colonneDi(db, tabella);
    QStringList scelte;
    for (const char* c : campi)
        if (presenti.contains(S(c).toUpper()))
            scelte << S(c);
    return scelte.join(S(", "));
}

// An exact match wins over one differing in case; -1 means the column is absent.
int posizione(const db::Recordset& rs, const char* nome) {
    const QStringList nomi = rs.fieldNames();
    const QString n = S(nome);
    const qsizetype esatta = nomi.indexOf(n);
    if (esatta >= 0)
        return int(esatta);
    for (qsizetype i = 0; i < nomi.size(); ++i)
        if (nomi[i].compare(n, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

db::FieldValue campo(const db::Recordset& rs, int posizione, const char* nome) {
    return posizione >= 0 ? rs.field(posizione) : rs[S(nome)];
}

// {3, 7} becomes the text [3,7]; an empty set becomes [], which matches no row.
QVariant valoriJson(const std::set<qint64>& valori) {
    QJsonArray a;
    for (const qint64 v : valori)
        a.append(v);
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

QVariant valoriJson(const std::set<QString>& valori) {
    QJsonArray a;
    for (const QString& v : valori)
        a.append(v);
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

QString inElenco(const QString& colonna) { return colonna + S(" IN (SELECT value FROM json_each(?))"); }

// Each column adds its own placeholder, so the caller binds one list per column, in order. A row
// found through two columns still comes out once, since IN only tests membership.
QString inElenchi(const QString& rowid, const QString& tabella, std::initializer_list<const char*> colonne) {
    QStringList parti;
    for (const char* c : colonne)
        parti << S("SELECT rowid FROM ") + tabella + S(" WHERE ") + inElenco(S(c));
    return rowid + S(" IN (") + parti.join(S(" UNION ALL ")) + S(")");
}

QString trimmed(const QString& espressione) {
    // The separators (Zs, Zl, Zp), the ASCII controls from tab to carriage return and NEL.
    static const QString spazi = [] {
        QString s;
        for (char16_t c : {u'\t', u'\n', u'\v', u'\f', u'\r', u' ', u'\u0085', u'\u00a0', u'\u1680', u'\u2000',
                           u'\u2001', u'\u2002', u'\u2003', u'\u2004', u'\u2005', u'\u2006', u'\u2007', u'\u2008',
                           u'\u2009', u'\u200a', u'\u2028', u'\u2029', u'\u202f', u'\u205f', u'\u3000'})
            s.append(QChar(c));
        return s;
    }();
    // SQLite's one-argument TRIM strips only spaces; the second argument is a set of characters,
    // removed from both ends in any mix.
    return S("TRIM(%1, '%2')").arg(espressione, spazi);
}

Righe::Righe(db::Database& db, const char* tabella, std::initializer_list<const char*> campi, const QString& resto,
             const QVariantList& valori) {
    const QString t = S(tabella);
    QString scelte = colonne(db, t, campi);
    // With none of the columns present, a constant keeps the select valid and still gives one row
    // per match.
    if (scelte.isEmpty())
        scelte = S("1");
    rs_ = db.openRecordset(S("SELECT %1 FROM %2 %3").arg(scelte, t, resto), valori);
    // Positions follow the order of campi, not of the select: if the second of three is absent,
    // they are 0, -1, 1.
    for (const char* c : campi)
        posizioni_.push_back(posizione(rs_, c));
}

} // namespace velmo::posting::verifica
