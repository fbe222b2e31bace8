#pragma once
// How the company window shows a stored value of the company record and what it writes back,
// for the fields that are not plain texts. No widget here: the window and the tests use them.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace velmo::company {

// Postcode: kept as a five-character text. A stored 0 (how an empty postcode used to be
// kept) shows as an empty box.
QString mostraCap(const db::FieldValue& v);
// The save refuses a postcode of one to four characters (after trimming); empty and five pass.
bool capAccettabile(const QString& testo);

// Price-list name N: the stored "<name> N" shows without its trailing " N"; Null shows
// "Listino". The save writes the box text, a blank and N.
QString mostraListino(const db::FieldValue& v, int n);
QString salvaListino(const QString& testo, int n);

// Cash-register type: Null or empty shows "0 Non Installato"; a stored code 0..7 (blanks
// trimmed) shows its caption; anything else as stored.
QString mostraRegcassa(const db::FieldValue& v);
// What the save writes, and the text the box takes ("0" for "0 Non installato").
QString salvaRegcassa(QString& testo);
// The eight entries of the list, for the full program (0..7) or the reduced edition (0..2).
QStringList vociRegcassa(bool completa);

// Subject type: Null shows "Rivenditore --(2)"; "1" and "2" show their entries.
QString mostraSoggetto(const db::FieldValue& v);

// A stored date in the short form (empty for Null).
QString mostraData(const db::FieldValue& v);
// A date box: nullopt when the text is not a date; an invalid QDate (store Null) when empty.
// `maschera` is the empty text of a masked box ("  /  /    "), which counts as empty.
std::optional<QDate> leggeData(const QString& testo, const QString& maschera = QString());

// An amount box ("1.234,56" or "1234,5"): nullopt when the text is not a number; 0 when empty.
std::optional<vb::Currency> leggeImporto(const QString& testo);
// An amount as the allowance box shows it ("0,00").
QString mostraImporto(const db::FieldValue& v);
// A number as a box shows it (decimal comma); `seNull` for Null.
QString mostraNumero(const db::FieldValue& v, const QString& seNull);

// A company code becomes the name of the archive's folder: letters and digits only.
bool codiceAziendaValido(const QString& codice);

} // namespace velmo::company
