#pragma once
// New EAN-13 barcodes: twelve random digits and the EAN-13 check digit, never a barcode that an
// article already has (as its own or as an alternative barcode).
#include <QString>

#include <functional>

namespace velmo::articles {

// The EAN-13 check digit of the first twelve digits of `codice`; -1 when they are not digits.
int cifraControlloEAN13(const QString& codice);
// Whether `codice` is 13 digits ending in its check digit.
bool verificaEAN13(const QString& codice);

// A new 13-digit barcode that no article uses, not beginning with "0". Only proposes: nothing
// is written. Database errors reach the caller.
QString CREAbarcode();
// The same with the twelve digits drawn from `cifra` (each call: one digit 0..8).
QString CREAbarcode(const std::function<int()>& cifra);

} // namespace velmo::articles
