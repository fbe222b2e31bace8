#include "posting/sconto_piede.h"

namespace velmo::posting {

vb::Currency SCONTOpiede(vb::Currency importo, vb::Currency percentuale) {
    // The product as money, then the division in floating point and back to money: the
    // rounding the documents have always shown.
    const vb::Currency prodotto = importo * percentuale;
    return vb::Currency::fromDouble(prodotto.toDouble() / 100.0);
}

vb::Currency scontaImporto(vb::Currency x, double p) {
    const vb::Currency d = vb::Currency::fromDouble(x.toDouble() * p / 100.0);
    return (x - d).round(2);
}

} // namespace velmo::posting
