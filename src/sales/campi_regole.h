#pragma once
// The rules of the sales-document window's entry fields that need no window: what a typed
// character does to a numeric field, when a quantity is complete, the last number of a run of
// fiscal forms, the amount taken over from the difference, the colour of the difference.
#include <QChar>
#include <QString>

namespace velmo::sales::regole {

// What a comma or a full stop does in a numeric field. A box with a rule of figures
// (platform/casella_numerica.h) reads a full stop itself before this (the decimal comma, or the
// dots of "1.234,50"); a second comma is kept, and the rule refuses the figure when the box is
// left rather than take "1,2,3" as 1,23.
enum class Virgola {
    Libera,  // a full stop becomes a comma
    Una,     // the same (quantity, price)
    Spazio,  // a full stop or a comma becomes a blank (discounts 2 to 4)
};

// The text of a numeric field after a printable character was typed at `cursore`: with the
// caret at the start of a field that can be changed the character replaces the whole text
// (`selezione` is the selected length, replaced as usual). `cambiato` false when the character
// was dropped.
struct Battitura {
    QString testo;
    int cursore = 0;
    bool cambiato = false;
};
Battitura digitaNumerico(const QString& testo, int cursore, int inizioSelezione, int selezione, bool modificabile,
                         QChar carattere, Virgola virgola);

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
