#include "reports/prezzo_medio.h"

#include "articles/passo.h"
#include "platform/context.h"
#include "posting/calcolo.h"
#include "posting/iva.h"

namespace velmo::reports {

using vb::Currency;

Currency CALCOLAprezzomedio(const QString& codice, const QString& codiceIva, const QString& chiave) {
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
        Currency s1 = p.importo(1), s2 = p.importo(2), s3 = p.importo(3), s4 = p.importo(4);
        const Currency netto =
            posting::SCORPORAprezzo(p.importo(0), s1, s2, s3, s4, {}, false, codiceIva, {}, QStringLiteral("AM"), false, true);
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
