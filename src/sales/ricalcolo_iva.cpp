/*
 * Totals a document's VAT summary row and recomputes the VAT of its six buckets in two passes,
 * rates first and writes second.
 */
#include "sales/ricalcolo_iva.h"

#include "posting/iva.h"

#include <array>
#include <optional>

namespace velmo::sales {

using vb::Currency;

Currency totaleControllo(const db::Recordset& iva) {
    Currency t;
    for (int n = 1; n <= 6; ++n)
        t += iva[QStringLiteral("TOTIMP%1").arg(n)].cur() + iva[QStringLiteral("TOTIVA%1").arg(n)].cur();
    for (const char* spesa : {"TRA", "ALT", "ESE", "CONAI"})
        t += iva[QStringLiteral("IMP") + QLatin1String(spesa)].cur() + iva[QStringLiteral("IVA") + QLatin1String(spesa)].cur();
    return t;
}

void ricalcolaIvaBuckets(db::Recordset& iva) {
    // Index 0 stays unused so that n addresses its bucket directly; an empty slot marks a bucket
    // whose stored VAT is left alone.
    std::array<std::optional<Currency>, 7> nuove;
    // Every rate first: an unknown code refuses the whole recalculation.
    for (int n = 1; n <= 6; ++n) {
        const Currency imp = iva[QStringLiteral("TOTIMP%1").arg(n)].cur();
        if (imp.isZero())
            continue;
        const Currency aliquota = posting::aliquotaIva(iva[QStringLiteral("CIVA%1").arg(n)].str());
        nuove[n] = posting::ivaDelSecchio(imp, aliquota);
    }
    iva.Edit();
    for (int n = 1; n <= 6; ++n)
        if (nuove[n]) {
            // What the rows sum stays: the rest takes what the figure no longer holds.
            const QString tot = QStringLiteral("TOTIVA%1").arg(n), resto = QStringLiteral("RESTOIVA%1").arg(n);
            // The rest is set before the figure because it reads the old one: VAT 22.00 with rest
            // 0.00 and a new 21.98 leaves 0.02 in the rest.
            iva.set(resto, (iva[resto].cur() + iva[tot].cur() - *nuove[n]).toVariant());
            iva.set(tot, nuove[n]->toVariant());
        }
    iva.Update();
}

} // namespace velmo::sales
