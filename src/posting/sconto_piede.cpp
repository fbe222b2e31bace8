#include "posting/sconto_piede.h"

namespace velmo::posting {

vb::Currency SCONTOpiede(vb::Currency importo, vb::Currency percentuale) {
    // The product as money, then the division in floating point and back to money: the
    // rounding the documents have always shown.
    const vb::Currency prodotto = importo * percentuale;
    return vb::Currency::fromDouble(prodotto.toDouble() / 100.0);
}

} // namespace velmo::posting
