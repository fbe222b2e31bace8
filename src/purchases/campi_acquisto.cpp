/*
 * Turns text from the article search and the purchase window's boxes into values or choices,
 * working only on its arguments and keeping no state. Number checks go through the vb helpers
 * before any conversion, and where a result is text, an empty string tells the caller there is
 * nothing to use.
 */
#include "purchases/campi_acquisto.h"

#include "articles/codice_articolo.h"
#include "platform/vb.h"
#include "posting/sconto_piede.h"

#include <algorithm>

namespace velmo::purchases {

ArticoloCercato divideRicerca(const QString& risultato) {
    ArticoloCercato a;
    const int p = risultato.indexOf(articles::MARCAbarcode);
    const int s = risultato.indexOf(articles::MARCAalternativo);
    // Without either mark the whole answer is the code.
    a.codice = risultato;
    if (p >= 0) {
        a.codice = risultato.left(p);
        a.barcodeLetto = risultato.mid(p + articles::MARCAbarcode.size(), 30);
        a.letto = true;
    }
    if (s >= 0) {
        a.codice = risultato.left(s);
        a.barcodeSpecifico = risultato.mid(s + articles::MARCAalternativo.size(), 30);
        a.specifico = true;
    }
    return a;
}

QString varianteCompleta(const QString& codice) {
    // Pads only, never cuts: "AB" gains three blanks, while a code of five or more characters
    // passes unchanged.
    return codice.size() < 5 ? codice.leftJustified(5, QLatin1Char(' ')) : codice;
}

QString varianteSuccessiva(const QString& codice) {
    if (!vb::IsNumeric(codice))
        return QString();
    // The format pads but does not cut, so "99999" gives "100000", six characters.
    return vb::Format(vb::CDbl(codice) + 1, QStringLiteral("00000"));
}

QString sezioneSuccessiva(const QString& sezione) {
    const QString t = sezione.trimmed();
    const double n = vb::IsNumeric(t) ? vb::CDbl(t) : 0;
    return QString::number(static_cast<qint64>(n) + 1);
}

QString differenzaScontata(const QString& differenza, double totaleDocumento, const QString& sconto) {
    if (!vb::IsNumeric(differenza) || !(sconto.trimmed().isEmpty() || vb::IsNumeric(sconto)))
        return QString();
    const double percentuale = sconto.trimmed().isEmpty() ? 0 : vb::CDbl(sconto);
    // The discount is worked out on the document total, not on the difference: difference 50,
    // total 200 and discount 10 give 50 - 20 = "30.00".
    const vb::Currency importo = posting::SCONTOpiede(vb::Currency::fromDouble(totaleDocumento), vb::Currency::fromDouble(percentuale));
    return vb::Format(vb::CDbl(differenza) - importo.toDouble(), QStringLiteral("0.00"));
}

QString importoDaDifferenza(const QString& differenza) {
    if (!vb::IsNumeric(differenza))
        return QString();
    const double d = vb::CDbl(differenza);
    if (d >= 0)
        return differenza;
    // QString::number always writes a point, hence the replacement: -12.5 becomes "12,5".
    return QString::number(-d, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

CampoNuovoArticolo campoNuovoArticolo(const QString& digitato) {
    const qsizetype n = digitato.size();
    const bool numerico = vb::IsNumeric(digitato);
    // Length counts untrimmed characters; non-numeric text over 20 falls through to the final
    // return.
    if (!numerico) {
        if (n <= 10)
            return CampoNuovoArticolo::Codice;
        if (n <= 15)
            return CampoNuovoArticolo::CodiceCasa;
        if (n <= 20)
            return CampoNuovoArticolo::AltroCodice;
    } else if ((n == 8 || n == 13) && std::all_of(digitato.begin(), digitato.end(), [](QChar c) { return c.isDigit(); })) {
        // The digit test keeps out numeric text with a sign or separator, such as "12345,78",
        // eight characters long.
        return CampoNuovoArticolo::Barcode;
    }
    return CampoNuovoArticolo::Codice;
}

bool lettoDalLettore(const QString& testo, bool completo) {
    const QString t = testo.trimmed();
    if (t.size() < (completo ? 13 : 8))
        return false;
    // One separator or sign is enough to make the text a typed figure.
    for (const QChar c : t)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace velmo::purchases
