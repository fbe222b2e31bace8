/*
 * Turns the text of a number box into a value, or into a message that says why it is refused. The
 * tests run in a fixed order: a number at all, one the Currency type can hold, its decimals, then
 * the field's range; the first failure returns, so the value is set only when all pass. Decimals
 * are counted on the typed text, before anything could round them away.
 */
#include "util/numero_campo.h"

namespace velmo::util {

namespace {

// The decimals as typed, read as the Currency parse reads the separators.
int decimaliDigitati(const QString& t) {
    qsizetype virgola = t.lastIndexOf(QLatin1Char(','));
    if (virgola < 0 && t.count(QLatin1Char('.')) == 1) {
        const qsizetype punto = t.indexOf(QLatin1Char('.'));
        int dopo = 0;
        for (qsizetype k = punto + 1; k < t.size() && t[k].isDigit(); ++k)
            ++dopo;
        // "1.234" has three digits after its only dot, so it is a grouped whole number with no
        // decimals; "12.5" has one decimal.
        if (dopo != 3)
            virgola = punto;
    }
    if (virgola < 0)
        return 0;
    int n = 0;
    for (qsizetype k = virgola + 1; k < t.size() && t[k].isDigit(); ++k)
        ++n;
    return n;
}

QString fuoriLimite(const QString& t, int decimali, vb::Currency massimo) {
    const QString formato = decimali == 2 ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0");
    return QStringLiteral("Attenzione: il valore %1 supera il massimo ammesso (%2).").arg(t, vb::Format(massimo, formato));
}

} // namespace

NumeroCampo leggeNumeroCampo(const QString& testo, int decimali, vb::Currency massimo) {
    NumeroCampo r;
    const QString t = testo.trimmed();
    bool ok = false;
    const vb::Currency v = t.isEmpty() || !vb::IsNumeric(t) ? vb::Currency() : vb::Currency::parse(t, &ok);
    if (!ok) {
        // `ok` is still false when the text never reached the parse, so the two cases are told
        // apart again: not a number, or a number that Currency could not take.
        r.messaggio = t.isEmpty() || !vb::IsNumeric(t) ? QStringLiteral("Attenzione: Valore errato.")
                                                       : fuoriLimite(t, decimali, massimo);
        return r;
    }
    if (decimaliDigitati(t) > decimali) {
        r.messaggio = decimali == 0 ? QStringLiteral("Attenzione: il valore %1 non può avere decimali.").arg(t)
                                    : QStringLiteral("Attenzione: il valore %1 ha più di %2 decimali.").arg(t).arg(decimali);
        return r;
    }
    // Both limits are accepted: with a maximum of 999, 999 and -999 pass.
    if (v > massimo || v < -massimo) {
        r.messaggio = fuoriLimite(t, decimali, massimo);
        return r;
    }
    r.valore = v;
    return r;
}

int decimaliFormato(const QString& formato) {
    const qsizetype punto = formato.indexOf(QLatin1Char('.'));
    // "#,##0.00" has 8 characters with the dot at 5, which gives 2.
    return punto < 0 ? 0 : int(formato.size() - punto - 1);
}

} // namespace velmo::util
