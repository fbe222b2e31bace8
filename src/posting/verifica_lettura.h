#pragma once
// How the archive check reads the big tables: a few columns of many, each column found once
// for a loop over every row. Loading the columns it does not read would be most of its time.
#include "platform/db.h"

#include <QString>

#include <initializer_list>
#include <vector>

namespace velmo::posting::verifica {

// The columns of `tabella` among `campi`, for a SELECT; a column the table lacks is left out.
QString colonne(db::Database& db, const QString& tabella, std::initializer_list<const char*> campi);
// A column's position in a recordset (-1: not there), and the field read by it; a column that
// is not there is asked by name, which fails as it would.
int posizione(const db::Recordset& rs, const char* nome);
db::FieldValue campo(const db::Recordset& rs, int posizione, const char* nome);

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
