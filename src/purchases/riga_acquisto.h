#pragma once
// Figures of the purchase window's entry row, without the window.
#include <QDate>
#include <QString>

namespace velmo::purchases {

// A price typed in a field (decimal comma or point); 0 when not a number.
double numeroDigitato(const QString& testo, bool* valido = nullptr);

// The purchase price with the VAT of `aliquota` (percent) taken out, formatted with the
// price format; the price unchanged (formatted) when the rate is 0.
QString prezzoScorporato(double prezzo, double aliquota, const QString& formatoPrezzo);

// The sale-price fields of the entry row, as their boxes hold them.
struct PrezziVendita {
    QString txtpre;                // purchase price
    QString sconti[4];             // TXTSCO1..TXTSCO4
    QString Txtiva;                // the row's VAT code
    QString txtmag;                // surcharge percent
    QString ricarichi[5];          // TXTRIC1..TXTRIC5
    QString listini[5];            // txtlis1..txtlis5
};

// The five sale prices again from the net purchase price: net price (discounts in cascade, the
// VAT taken out when prices include it) x (1 + surcharge) x (1 + mark-up k) x (1 + VAT when
// prices include it), each step kept to four decimals, shown with the price format. A price
// with neither surcharge nor mark-up keeps its text; empty surcharge, mark-ups and discounts
// become "0". False, and nothing changed, for a purchase price that is empty, not a number or
// zero (a zero price would wipe the article's sale prices).
bool CALCOLAprezzivendita(PrezziVendita& p);

// The text of a lot in the entry row: "Prod:01/02/24 - Scad:31/12/25 - description"; a date
// the lot does not hold shows as blanks.
QString testoLottoAcquisto(const QDate& produzione, const QDate& scadenza, const QString& descrizione);

} // namespace velmo::purchases
