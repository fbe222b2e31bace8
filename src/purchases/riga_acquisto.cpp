#include "purchases/riga_acquisto.h"

#include "platform/context.h"
#include "platform/vb.h"
#include "posting/calcolo.h"
#include "posting/iva.h"
#include "posting/vendita_aperta.h"

namespace velmo::purchases {

using vb::Currency;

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

bool CALCOLAprezzivendita(PrezziVendita& p) {
    const QString prezzo = p.txtpre.trimmed();
    if (prezzo.isEmpty() || prezzo == QLatin1String(",") || !vb::IsNumeric(prezzo) ||
        posting::numero(prezzo).isZero())
        return false;
    auto zero = [](QString& t) {
        if (t.trimmed().isEmpty())
            t = QStringLiteral("0");
    };
    for (QString& r : p.ricarichi)
        zero(r);
    zero(p.txtmag);
    for (QString& s : p.sconti)
        zero(s);

    Currency s1 = posting::numero(p.sconti[0]), s2 = posting::numero(p.sconti[1]), s3 = posting::numero(p.sconti[2]),
             s4 = posting::numero(p.sconti[3]);
    const QString codice = p.Txtiva.trimmed();
    const Currency netto = posting::SCORPORAprezzo(posting::numero(prezzo), s1, s2, s3, s4, {}, false, codice, {},
                                                   QStringLiteral("VF"), false, true);
    const Currency maggiorazione = posting::numero(p.txtmag);
    const Currency base = netto + posting::calcolo::percento(netto, maggiorazione);
    const Currency iva = ctx().PREZZIivacompresa.toUpper() == QLatin1String("S") ? posting::aliquotaIva(codice)
                                                                                   : Currency();
    for (int k = 0; k < 5; ++k) {
        const Currency ricarico = posting::numero(p.ricarichi[k]);
        if (maggiorazione.isZero() && ricarico.isZero())
            continue;
        Currency v = base + posting::calcolo::percento(base, ricarico);
        v = v + posting::calcolo::percento(v, iva);
        p.listini[k] = vb::Format(v, ctx().FORMATOprezzo);
    }
    return true;
}

QString testoLottoAcquisto(const QDate& produzione, const QDate& scadenza, const QString& descrizione) {
    auto data = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QStringLiteral("  /  /  "); };
    return QStringLiteral("Prod:") + data(produzione) + QStringLiteral(" - Scad:") + data(scadenza) +
           QStringLiteral(" - ") + descrizione;
}

} // namespace velmo::purchases
