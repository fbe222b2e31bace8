#pragma once
// The rules of the purchase window's fields that need no window: the article search result,
// variant codes, the return's delivery-note section, the footer discount on the difference,
// the payment amount taken from the difference, the editor field a new article's code goes to.
#include <QString>

namespace velmo::purchases {

// The answer of the article search split into the code found and the barcode read: after
// "(-_)" a barcode or other code found on the article, after "(-SPEC_)" one of its
// alternative barcodes (at most 30 characters each).
struct ArticoloCercato {
    QString codice;
    QString barcodeLetto;     // with `letto` only
    QString barcodeSpecifico; // with `specifico` only
    bool letto = false;
    bool specifico = false;
};
ArticoloCercato divideRicerca(const QString& risultato);

// A first variant code as stored: filled with blanks on the right up to five characters.
QString varianteCompleta(const QString& codice);

// The next numbered variant ("00012" gives "00013"); empty when the code is not a number.
QString varianteSuccessiva(const QString& codice);

// The delivery-note section proposed on entering the section of a return: the one after the
// section typed (an empty or non-numeric section counts 0).
QString sezioneSuccessiva(const QString& sezione);

// The difference of the footer with the footer discount taken off the document total, "0.00"
// (no discount, or an empty one, leaves the difference as it is); empty when nothing is to be
// shown (difference or discount not a number).
QString differenzaScontata(const QString& differenza, double totaleDocumento, const QString& sconto);

// The payment amount taken over from the difference: a negative difference turned positive,
// written with the decimal comma; the text unchanged otherwise; empty when not a number.
QString importoDaDifferenza(const QString& differenza);

// The article editor's field that takes a code typed in the row and found nowhere: short texts
// are the article code, longer ones the house code (up to 15) or the other code (up to 20), a
// number of 8 or 13 digits a barcode; anything else the article code.
enum class CampoNuovoArticolo { Codice, CodiceCasa, AltroCodice, Barcode };
CampoNuovoArticolo campoNuovoArticolo(const QString& digitato);

// A quantity or price box holding what the scanner read rather than a figure: digits only, at
// least 8 of them (no quantity or price of the shop runs that long). `completo`: a whole EAN-13
// or longer, which the box drops while it is being typed; shorter runs (an EAN-8, or the first
// digits of an EAN-13 still coming) are dropped when the box is left or the row is written.
bool lettoDalLettore(const QString& testo, bool completo = false);

} // namespace velmo::purchases
