#pragma once
// The functions the archive check's statements call on a row, so that the engine sums what the
// check states: each family's aggregates read a stored value as the check's fields read it, exactly
// (money in ten-thousandths as whole numbers, summed without a trip through a double), and tell
// which groups (a registration, an account, a document, an article) may hold a finding; the check
// then reads those alone. Registered on a connection once, the first time a check runs on it.
#include "platform/db.h"

#include <QByteArrayView>
#include <QString>

#include <sqlite3.h>

namespace velmo::posting::verifica {

// verifica_somma(x): money summed as the check sums it; verifica_centesimi(x): 1 when a money
// figure holds more than cents; verifica_bordi(x, 1): 1 when a text's ends hold what
// QString::trimmed takes off, verifica_bordi(x, 2): what SQL's TRIM leaves there; verifica_acquisizione(COSA, INTERA,
// SCRITTA, ARKIVIO, quale): what an acquisition's record says of the rows it names. And each
// family's functions (verifica_regole.h), on the connection of the check.
void registraFunzioni(db::Database& db);

// What the functions read of a stored value, as the check's fields read it.
namespace valore {
// A currency field (FieldValue::cur) in ten-thousandths.
qint64 cur(sqlite3_value* v);
// A text field (FieldValue::str).
QString testo(sqlite3_value* v);
// A whole-number field (FieldValue::toLong).
qint64 intero(sqlite3_value* v);
// A yes/no field (FieldValue::toBool).
bool vero(sqlite3_value* v);
// A text field trimmed and in capitals, one of `scelte` (each of one letter): its position in
// them from 1, 0 for none.
int lettera(sqlite3_value* v, const char* scelte);
// A text field that holds more than blanks (FieldValue::str().trimmed() is not empty).
bool pieno(sqlite3_value* v);
} // namespace valore

// The bytes of a stored text (none for any other value).
QByteArrayView byte(sqlite3_value* v);
// Whether a stored value is a text of plain ASCII, or no value (NULL): what an aggregate reads
// as bytes; anything else it leaves to the check's own reading of the group.
bool semplice(sqlite3_value* v);
// A short stored text (a kind, a movement type, a VAT code) as the text the check's routines take,
// made once for each value met: `valore::testo`.
QString testoBreve(sqlite3_value* v);
// ASCII bytes in capitals, into `out` (at least `b.size()` long).
void maiuscole(QByteArrayView b, char* out);
// An extra description line of its article's row (rigaDescrizione), on plain ASCII texts.
bool descrizione(QByteArrayView codice, QByteArrayView legatoa);

// Registers an aggregate of `argomenti` arguments whose state, `Stato`, starts zeroed and holds no
// resources (the engine's own memory): `passo(stato, argomenti)` on each row, `fine(contesto,
// stato)` at the end (stato null for a group of no rows).
template <class Stato, void (*passo)(Stato&, sqlite3_value**), void (*fine)(sqlite3_context*, const Stato*)>
void registraAggregato(sqlite3* h, const char* nome, int argomenti) {
    constexpr int k = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(
        h, nome, argomenti, k, nullptr, nullptr,
        [](sqlite3_context* c, int, sqlite3_value** a) {
            if (auto* s = static_cast<Stato*>(sqlite3_aggregate_context(c, sizeof(Stato))))
                passo(*s, a);
        },
        [](sqlite3_context* c) { fine(c, static_cast<const Stato*>(sqlite3_aggregate_context(c, 0))); }, nullptr);
}

} // namespace velmo::posting::verifica
