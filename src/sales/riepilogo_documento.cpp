#include "sales/riepilogo_documento.h"

#include "platform/context.h"
#include "posting/scontrino_cartaceo.h"

#include <algorithm>

namespace velmo::sales {

namespace {
// Readers take twelve characters after a tag: a negative value keeps its sign inside them
// ("-00000012,55") rather than pushing its last digit out.
QString dodici(vb::Currency c) {
    const QString t = posting::valoreRiepilogo(c);
    if (t.startsWith(QLatin1Char('-')) && t.size() == 13 && t.at(1) == QLatin1Char('0'))
        return QLatin1Char('-') + t.mid(2);
    return t;
}
} // namespace

QString valoreRiepilogo(const QString& testo) {
    bool ok = false;
    const vb::Currency c = vb::Currency::parse(testo.trimmed(), &ok);
    return dodici(ok ? c : vb::Currency());
}

QString PREPARAriepilogo(const DatiRiepilogo& d, const posting::ArrayContabili& importi) {
    static const char* const tag[12] = {"-?1", "-?2", "-?3", "-?4", "-?5", "-?6",
                                        "-?7", "-?8", "-?9", "-?A", "-?B", "-?C"};
    QString r;
    for (int i = 0; i < 12; ++i)
        r += QLatin1String(tag[i]) + valoreRiepilogo(d.contatori[i]);
    const QString zero = posting::valoreRiepilogo(vb::Currency());
    r += QStringLiteral("-?DN-?E") + zero + QStringLiteral("-?F") + zero;
    vb::Currency ricavi;
    const Context& c = ctx();
    // What the customer is to pay is everything the document charges: its expenses with the
    // goods and the VAT, as its total and its balance count them. A credit note's revenue is
    // taken back (posted in Dare): the customer is owed it, and it counts below nought.
    const QString* spese[] = {&c.CONTOricavitrasporto, &c.CONTOproventivari, &c.CONTOricaviesenti, &c.CONTOconai};
    for (int k = posting::PRIMO_SLOT; k <= posting::ULTIMO_SLOT; ++k) {
        const bool merce = posting::stessoConto(importi.conto[k], c.CONTOvendite);
        const bool iva = posting::stessoConto(importi.conto[k], c.CONTOivavendite);
        const bool dare = importi.sezione[k].trimmed().toUpper() == QLatin1String("D");
        const vb::Currency importo = dare ? vb::Currency() - importi.importo[k] : importi.importo[k];
        if (merce)
            ricavi += importo;
        if (iva)
            ricavi += importo;
        if (!merce && !iva &&
            std::any_of(std::begin(spese), std::end(spese), [&](const QString* s) { return posting::stessoConto(importi.conto[k], *s); }))
            ricavi += importo;
    }
    r += QStringLiteral("-?G") + dodici(ricavi);
    r += QStringLiteral("-?M") + valoreRiepilogo(d.differenza);
    r += QStringLiteral("-?N") + posting::valoreRiepilogo(vb::Currency::fromInt(d.soloMovimentiGiorno ? 1 : 0));
    r += QStringLiteral("-?O") + dodici(d.totaleDare);
    return r;
}

} // namespace velmo::sales
