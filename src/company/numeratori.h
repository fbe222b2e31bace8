#pragma once
// The proposed section and next number of a delivery note, an invoice and a credit note, read
// from the counters of the company record; and the numerator window's reading, recomputing
// and storing of every counter. A proposal reserves nothing: the counter moves when a
// document window numbers a document.
#include "platform/db.h"
#include "platform/lettura_cifre.h"

#include <QMap>
#include <QString>

namespace velmo::company {

// Delivery notes. With `modo` exactly "NO" the proposed number of the section, otherwise the
// section to use (a section above the sections in use falls back to "1", as does an empty or
// "0" one; the caller's section is replaced then). The reduced edition always answers the
// number. An empty or "0" section also gives the company's unset DDT counters their first
// value. A counter that does not exist for the section (above 5, not whole) gives "".
QString VERIFICAnumeroddt(QString& sezione, const QString& modo = QStringLiteral("NO"));

namespace VERIFICAnumerofat {
// Invoices: the section to use (`soloSezione`) or the proposed number of the section (sections
// 1 to 9). An empty or "0" section proposes section 1 and its number.
QString PROPONEnumerofattura(QString& sezione, bool soloSezione);
// Credit notes: one series; the section always becomes "1".
QString PROPONEnumeronota(QString& sezione, bool soloSezione);
} // namespace VERIFICAnumerofat

// The sections the company numbers its invoices in (`ddt` false, at most 9) or its delivery notes
// (at most 5): at least 1.
int sezioniDitta(bool ddt);
// The rule of a box where such a section is typed: one of them, from 1 to their number, as its
// digits; anything else is refused naming the box, and the box keeps the section it showed.
caselle::Regola regolaSezione(bool ddt);

// The boxes of the numerator window by control name ("txtven", "txtsez1", "Txtdes4" ...),
// each with the text it shows.
using Numeratori = QMap<QString, QString>;

// Every box filled from the company record (a Null as "", a Null invoice title as "Fattura").
Numeratori LEGGEnumeratori(db::Database& db);

// The recomputed counters (box texts) from the highest numbers found in the archives. The
// section counts come from `attuali` ("0" or empty becomes "1"); marks and titles are not in
// the result. A box whose archive could not be read is left out and named in `errori`.
Numeratori RICALCOLAnumeratori(db::Database& db, const Numeratori& attuali, QStringList* errori = nullptr);

// Stores the boxes listed in `modificati` (the ones the user changed) into the company record,
// in one write. A counter is never set below the highest number the archives already use for
// it: such boxes are not written and are named in the result (empty when all was stored).
QStringList SALVAnumeratori(db::Database& db, const Numeratori& valori, const QStringList& modificati);

// The field of the company record that a box stores into ("" for an unknown box).
QString campoNumeratore(const QString& casella);
// True for a box of a counter or a section count (a whole number), false for a title or a mark.
bool numeratoreNumerico(const QString& casella);

} // namespace velmo::company
