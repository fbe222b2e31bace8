#pragma once
// Figures of the purchase window's entry row, without the window.
#include <QString>

namespace velmo::purchases {

// A price typed in a field (decimal comma or point); 0 when not a number.
double numeroDigitato(const QString& testo, bool* valido = nullptr);

// The purchase price with the VAT of `aliquota` (percent) taken out, formatted with the
// price format; the price unchanged (formatted) when the rate is 0.
QString prezzoScorporato(double prezzo, double aliquota, const QString& formatoPrezzo);

} // namespace velmo::purchases
