/*
 * Joins the receipt's boxes and sums into one string in which a "-?" tag precedes each value, so
 * the order and the tags form the layout.
 */
#include "purchases/ricevuta_carico.h"

#include "posting/vendita_aperta.h"

namespace velmo::purchases {

namespace {

QString campo(vb::Currency c) { return vb::Format(c, QStringLiteral("000000000.00")); }

// Only a numeric box is trimmed and padded, so 12 becomes 000000012.00; other text keeps even its
// spaces.
QString casella(const QString& testo) {
    return vb::IsNumeric(testo.trimmed()) ? campo(posting::numero(testo.trimmed())) : testo;
}

} // namespace

QString PREPARAriepilogo(const DatiRicevuta& d) {
    const vb::Currency credito = vb::IsNumeric(d.TXTTOTCRE.trimmed()) ? posting::numero(d.TXTTOTCRE.trimmed()) : vb::Currency();
    QString r;
    r += QStringLiteral("-?1") + casella(d.txtartv);
    r += QStringLiteral("-?2") + casella(d.txtvalv);
    r += QStringLiteral("-?3") + casella(d.txtarto);
    r += QStringLiteral("-?4") + campo({});
    r += QStringLiteral("-?5") + campo(d.totaleOperazione);
    r += QStringLiteral("-?6") + casella(d.txtPdiff);
    r += QStringLiteral("-?7") + casella(d.txtartp);
    r += QStringLiteral("-?8") + casella(d.txtvalp);
    // For a delivery note the same credit total fills tags 9, A and B; it is zero when its box is
    // not numeric.
    r += QStringLiteral("-?9") + campo(d.ddt ? credito : d.imponibile);
    r += QStringLiteral("-?A") + campo(d.ddt ? credito : d.iva);
    r += QStringLiteral("-?B") + campo(d.ddt ? credito : d.spese);
    r += QStringLiteral("-?C") + casella(d.TXTCOLLI);
    return r;
}

} // namespace velmo::purchases
