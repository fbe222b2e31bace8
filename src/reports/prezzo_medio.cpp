#include "reports/prezzo_medio.h"

#include "articles/passo.h"
#include "platform/context.h"
#include "posting/calcolo.h"
#include "posting/iva.h"

#include <algorithm>

namespace velmo::reports {

using vb::Currency;

namespace {

// The decimals of the price format ("0.00": 2); with no format nothing is cut.
int decimaliPrezzo() {
    const QString f = ctx().FORMATOprezzo.trimmed();
    if (f.isEmpty())
        return 4;
    const qsizetype punto = f.indexOf(QLatin1Char('.'));
    return punto < 0 ? 0 : int(std::min<qsizetype>(4, f.size() - punto - 1));
}

} // namespace

Currency CALCOLAprezzomedio(const QString& codice, const QString& /*codiceIva*/, const QString& chiave) {
    QString sql = QStringLiteral("SELECT PREZZO, SCO1, SCO2, SCO3, SCO4, QUA FROM vlm_01c "
                                 "WHERE TIPO = 'AM' AND TQUA = 'AM' AND CODICE = ?");
    QVariantList valori{codice};
    if (!chiave.isEmpty()) {
        sql += QStringLiteral(" AND NUMPER = ?");
        valori << chiave;
    }
    Currency valore, quantita;
    articles::Passo p(archivioAzienda(), sql, valori);
    while (p.riga()) {
        // A load's price holds no VAT: its net price needs no VAT code, and an article without
        // one is valued all the same.
        Currency prezzo = p.importo(0);
        posting::SCORPORAsconto(p.importo(1), p.importo(2), p.importo(3), p.importo(4), Currency::fromInt(1), prezzo, {});
        const Currency netto =
            posting::calcolo::arrotonda(posting::calcolo::esatta(prezzo), decimaliPrezzo(), posting::calcolo::Arrotonda::LontanoDaZero);
        if (netto.isZero())
            continue;
        const Currency q = p.importo(5);
        valore = valore + posting::calcolo::prodotto(q, netto);
        quantita = quantita + q;
    }
    if (quantita.isZero() || valore.isZero())
        return {};
    return Currency::fromRaw(posting::calcolo::dividi(posting::calcolo::i128(valore.raw()) * 10000, quantita.raw(),
                                                     posting::calcolo::Arrotonda::Pari));
}

} // namespace velmo::reports
