/*
 * Works out texts and colours for entry boxes from the text typed in them, without touching the
 * archive or any shared state.
 */
#include "sales/campi_regole.h"

#include "platform/vb.h"

namespace velmo::sales::regole {

// First number 101, 50 sheets and quantity 2 give 101 + 100 - 1 = 200. A first number or quantity
// that is not numeric counts as 0; sheets that are missing or 0 give an empty text.
QString ultimoNumeroFiscale(const QString& primo, const QString& fogli, const QString& quantita) {
    auto numero = [](const QString& t) { return vb::IsNumeric(t) ? vb::CDbl(t) : 0.0; };
    const double f = numero(fogli);
    if (!vb::IsNumeric(fogli) || f == 0)
        return QString();
    const double ultimo = numero(primo) + f * numero(quantita) - 1;
    return QString::number(static_cast<qint64>(ultimo));
}

QString importoDaDifferenza(const QString& differenza) {
    if (!vb::IsNumeric(differenza))
        return QString();
    const QString t = differenza.trimmed();
    // "-12" becomes "12"; a zero or positive text comes back unchanged, outer blanks included.
    if (vb::CDbl(t) < 0)
        return t.mid(t.indexOf(QLatin1Char('-')) + 1).trimmed();
    return differenza;
}

qint32 coloreDifferenza(const QString& differenza) {
    bool ok = false;
    const vb::Currency c = vb::Currency::parse(differenza.trimmed(), &ok);
    // Red needs a readable amount above zero; zero, a negative and unreadable text give green.
    return ok && c > vb::Currency() ? ROSSO : VERDE;
}

QString varianteRiempita(const QString& codice) {
    // "AB" becomes three blanks and "AB"; five characters or more pass uncut.
    return codice.size() < 5 ? codice.rightJustified(5, QLatin1Char(' ')) : codice;
}

} // namespace velmo::sales::regole
