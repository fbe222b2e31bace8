#pragma once
// The rules of the sales-document window's entry fields that need no window: the last number
// of a run of fiscal forms, the amount taken over from the difference, the colour of the
// difference.
#include <QChar>
#include <QString>

namespace velmo::sales::regole {

// The last fiscal-form number of a run: first + sheets per form x forms - 1. Empty when the
// sheets are not a number other than 0 (nothing to fill in). A text that is not a number
// counts 0.
QString ultimoNumeroFiscale(const QString& primo, const QString& fogli, const QString& quantita);

// The payment amount taken over from the difference shown ("-25" gives "25", "25" stays
// "25"); empty when the difference is not a number.
QString importoDaDifferenza(const QString& differenza);

// The background of a difference: red while the customer still owes something, green once
// paid or overpaid (colours as stored, blue-green-red).
qint32 coloreDifferenza(const QString& differenza);
constexpr qint32 ROSSO = 0x0000FF;
constexpr qint32 VERDE = 0x00FF00;

// A first variant code as stored: filled with blanks on the left up to five characters.
QString varianteRiempita(const QString& codice);

} // namespace velmo::sales::regole
