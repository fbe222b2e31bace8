/*
 * Takes a percentage off Currency amounts and off the six taxable and VAT buckets of a summary
 * row. What each discount removes goes to the bucket's remainder field, so bucket plus remainder
 * keeps its sum.
 */
#include "posting/sconto_piede.h"

#include "posting/riepilogo_iva.h"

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

void scontaRiepilogo(db::Database& db, db::Recordset& iva, const QString& tabellaIva, qint64 operazione,
                     const QString& tipo, double p) {
    const bool totale = REGISTRAiva::regolaRiepilogo(db, {tabellaIva, operazione, tipo}).tieneTotale();
    iva.Edit();
    for (int n = 1; n <= 6; ++n) {
        const QString fi = QStringLiteral("TOTIMP%1").arg(n), fv = QStringLiteral("TOTIVA%1").arg(n);
        const vb::Currency x = scontaImporto(iva[fi].cur(), p);
        // A bucket that keeps its total gets its VAT by difference. At 10%, 1.04 + 0.23 gives 0.94
        // taxable and 1.14 total, hence VAT 0.20, where discounting the VAT alone would give 0.21.
        const vb::Currency v = totale ? scontaImporto(iva[fi].cur() + iva[fv].cur(), p) - x : scontaImporto(iva[fv].cur(), p);
        const QString ri = QStringLiteral("RESTOIMP%1").arg(n), rv = QStringLiteral("RESTOIVA%1").arg(n);
        // The remainders are worked out while the buckets still hold their amounts before the
        // discount.
        iva.set(ri, (iva[ri].cur() + iva[fi].cur() - x).toVariant());
        iva.set(rv, (iva[rv].cur() + iva[fv].cur() - v).toVariant());
        iva.set(fi, x.toVariant());
        iva.set(fv, v.toVariant());
    }
    iva.Update();
    iva.Requery();
}

} // namespace velmo::posting
