#pragma once
// How the archive check reads the big tables: a few columns of many, each column found once
// for a loop over every row. Loading the columns it does not read would be most of its time.
#include "platform/db.h"

#include <set>

#include <QString>

#include <initializer_list>
#include <vector>

namespace velmo::posting::verifica {

// The columns of `tabella` among `campi`, for a SELECT; a column the table lacks is left out.
QString colonne(db::Database& db, const QString& tabella, std::initializer_list<const char*> campi);
// "alias.nome" when `tabella` has the column, else "NULL": an argument of a function that reads
// every row the same way.
QString colonnaONull(db::Database& db, const QString& tabella, const QString& alias, const char* nome);
// While one lives, `colonne` reads each table's columns once: a check's read of the archive,
// in which the tables do not change, asks them for every document it judges.
class ColonneDellaLettura {
public:
    ColonneDellaLettura();
    ~ColonneDellaLettura();
    ColonneDellaLettura(const ColonneDellaLettura&) = delete;
    ColonneDellaLettura& operator=(const ColonneDellaLettura&) = delete;

private:
    void* precedente_;
};
// A column's position in a recordset (-1: not there), and the field read by it; a column that
// is not there is asked by name, which fails as it would.
int posizione(const db::Recordset& rs, const char* nome);
db::FieldValue campo(const db::Recordset& rs, int posizione, const char* nome);

// A list bound as one parameter, for `inElenco`: the check's scope reaches a table by index.
QVariant valoriJson(const std::set<qint64>& valori);
QVariant valoriJson(const std::set<QString>& valori);
// "colonna IN (SELECT value FROM json_each(?))", the list bound with valoriJson. A statement that
// sorts or picks distinct values leaves that to the caller: the planner would rather walk an
// index in that order than look each value up.
QString inElenco(const QString& colonna);
// The rows of `tabella` whose `colonne` (any of them) hold a value of the list, each column's list
// bound in turn: "rowid IN (...)", `rowid` naming the statement's row. The planner looks each
// column up by its index, as it does not for an OR of lists.
QString inElenchi(const QString& rowid, const QString& tabella, std::initializer_list<const char*> colonne);

// `espressione` trimmed in SQL as QString::trimmed trims a text: every character QChar::isSpace
// names, at both ends. A condition on it then holds where the check's own reading would.
QString trimmed(const QString& espressione);

// Every row `resto` ("WHERE ... ORDER BY ...", bound `valori`) selects of `tabella`, with the
// columns `campi` the table has; field k is campi[k], Null where the table lacks it.
class Righe {
public:
    Righe(db::Database& db, const char* tabella, std::initializer_list<const char*> campi, const QString& resto = {},
          const QVariantList& valori = {});
    bool fine() const { return rs_.EOF_(); }
    void avanti() { rs_.MoveNext(); }
    db::FieldValue operator[](size_t k) const { return posizioni_[k] >= 0 ? rs_.field(posizioni_[k]) : db::FieldValue(); }

private:
    db::Recordset rs_;
    std::vector<int> posizioni_;
};

} // namespace velmo::posting::verifica
