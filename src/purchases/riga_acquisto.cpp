#include "purchases/riga_acquisto.h"

#include "platform/vb.h"

namespace velmo::purchases {

double numeroDigitato(const QString& testo, bool* valido) {
    QString t = testo.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (valido)
        *valido = ok;
    return ok ? v : 0;
}

QString prezzoScorporato(double prezzo, double aliquota, const QString& formatoPrezzo) {
    const QString formato = formatoPrezzo.isEmpty() ? QStringLiteral("0.00") : formatoPrezzo;
    if (aliquota == 0)
        return vb::Format(prezzo, formato);
    return vb::Format(prezzo / (aliquota / 100 + 1), formato);
}

} // namespace velmo::purchases
