#pragma once
// VAT rates of the VAT codes and the amounts of a document row.
//
// Roundings, as the documents have always computed them:
// - "to Currency": to the nearest ten-thousandth, halves to even; a Currency product is held
//   to four decimals the same way; "x times d over 100" rounds the product, then the quotient.
// - two-decimal rounding: halves away from zero (a value formatted "0.00" and read back).
// - price-format rounding: halves away from zero to the decimals of FORMATOprezzo.
// Every step is computed exactly; only those roundings change a value.
#include "platform/vb.h"
#include "posting/tipi.h"

#include <QString>

namespace velmo::posting {

// The VAT rate of a VAT code (vlm_alt, TIP "CI") as text with two decimals ("22,00"), or on
// request the cash-register department (C4), the C1 column or the exemption text (C2).
// A code missing from the table is reported ("Attenzione il codice iva ... Impossibile
// continuare.") and the posting is refused (PostingRefused). A rate of 100 or more is only
// reported.
QString VEDEALIQUOTAdacodiceiva(const QString& codice, bool reparto = false, bool campoC1 = false,
                                bool esenzione = false);
// The rate of a VAT code read as Currency, as the amount procedures use it.
vb::Currency aliquotaIva(const QString& codice);

// A VAT amount rounded on its own: amount times rate over 100, to the cent with halves to the
// even cent (an expense's VAT).
vb::Currency ivaArrotondata(vb::Currency importo, vb::Currency aliquota);
// The VAT a summary's bucket carries when it is worked out from the bucket's taxable amount (a
// document other than a sale, and a sales document with prices without VAT): the taxable to the
// cent, then its VAT rounded on its own. The one figure the save, the window's recalculation and
// the whole routine give alike.
vb::Currency ivaDelSecchio(vb::Currency imponibile, vb::Currency aliquota);

// While one lives, a VAT code's row is read from the archive once: a row write asks for the same
// codes several times within its transaction, where nothing changes them. Nested ones share the
// outermost one's rows; what is said about a code (a missing code, a rate of 100) is said at
// every look-up as before.
class AliquoteInMemoria {
public:
    AliquoteInMemoria();
    ~AliquoteInMemoria();
    AliquoteInMemoria(const AliquoteInMemoria&) = delete;
    AliquoteInMemoria& operator=(const AliquoteInMemoria&) = delete;

private:
    bool proprie_ = false;
};

// The amount of a row being edited: the unit price after four cascading percentage discounts
// (each on the price the previous one left), plus `aggiunta`, times the quantity. The
// caller's unit price receives the discounted unit price.
vb::Currency SCORPORAsconto(vb::Currency sco1, vb::Currency sco2, vb::Currency sco3, vb::Currency sco4,
                            vb::Currency quantita, vb::Currency& prezzo, vb::Currency aggiunta = {});

// A kind whose prices hold no VAT whatever the company's sale prices: a purchase, a return to a
// supplier, the packaging levy and the other expenses.
bool tipoNetto(const QString& tipo);

// The net unit amount of a row (both flags false), its VAT (`vuoleIva`) or its taxable part
// (`vuoleImponibile`), from the unit price, the four discounts, the per-unit variation, the
// de-taxed discount, the row's VAT code, the document's VAT code (may be empty) and the kind
// ("VF", "NC", "AM", "BF", ... or "CONAI", "ALTRESPESE"). Discount 1 comes back as 0 when the
// de-taxed discount used it. A price of 0 gives 0 without looking up any code.
vb::Currency SCORPORAprezzo(vb::Currency prezzo, vb::Currency& sco1, vb::Currency& sco2, vb::Currency& sco3,
                            vb::Currency& sco4, vb::Currency variazione, bool scontoDefiscalizzato,
                            const QString& codiceIvaRiga, const QString& codiceIvaDocumento, const QString& tipo,
                            bool vuoleIva, bool vuoleImponibile);

// What the customer pays for one copy of a sale's row of net unit price `netto` (after its
// discounts): the same where the company's prices hold the VAT; with prices without VAT a copy
// sold ("VE") carries its VAT share at the rate of `codiceIva`, as the counter's summary takes it
// (not to the cent: the caller rounds as its receipt does).
vb::Currency prezzoPagato(vb::Currency netto, const QString& tqua, const QString& codiceIva);

} // namespace velmo::posting
