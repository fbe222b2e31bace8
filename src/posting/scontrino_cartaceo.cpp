/*
 * Packs the totals of a counter sale into one string of coded fields and hands it, with the sale's
 * recordsets, to the print entry. Values follow their codes with no separator, so whoever reads
 * the string finds a code and cuts by length. Most figures come from the window's texts, while the
 * revenue is summed from the accounting slots.
 */
#include "posting/scontrino_cartaceo.h"

#include "platform/context.h"

#include <QCoreApplication>

namespace velmo::posting {

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

QString valoreRiepilogo(vb::Currency valore) {
    const bool negativo = valore < vb::Currency();
    // Two decimals, halves away from zero, as the pattern rounds.
    std::int64_t centesimi = (negativo ? -valore.raw() : valore.raw());
    // The raw value counts ten-thousandths: adding 50 before the division rounds to cents. For
    // 12.345, 123450 becomes 123500, then 1235, written "000000012,35".
    centesimi = (centesimi + 50) / 100;
    QString intera = QString::number(centesimi / 100).rightJustified(9, QLatin1Char('0'));
    const QString decimali = QString::number(centesimi % 100).rightJustified(2, QLatin1Char('0'));
    // The sign goes when the cents round to nothing: -0.004 reads as plain zero.
    return (negativo && centesimi != 0 ? S("-") : QString()) + intera + QLatin1Char(',') + decimali;
}

QString valoreRiepilogoTesto(const QString& testo) {
    if (testo.trimmed().isEmpty() || !vb::IsNumeric(testo))
        return testo;
    return valoreRiepilogo(vb::Currency::fromDouble(vb::CDbl(testo)));
}

QString PREPARAriepilogo(const CampiRiepilogo& c, const posting::ArrayContabili& importi) {
    QCoreApplication::processEvents();
    const QString zero = valoreRiepilogo(vb::Currency());
    QString r;
    r += S("-?1") + valoreRiepilogoTesto(c.txtartv) + S("-?2") + valoreRiepilogoTesto(c.txtvalv);
    r += S("-?3") + valoreRiepilogoTesto(c.txtartp) + S("-?4") + valoreRiepilogoTesto(c.txtvalp);
    r += S("-?5") + zero + S("-?6") + valoreRiepilogoTesto(c.txtusvalpre);
    r += S("-?7") + zero + S("-?8") + valoreRiepilogoTesto(c.txtusvalacq);
    r += S("-?9") + zero + S("-?A") + valoreRiepilogoTesto(c.txtusvalcondep);
    r += S("-?B") + zero + S("-?C") + valoreRiepilogoTesto(c.txtusvalven);
    // The one field whose value is a single character; campoRiepilogo has to know this code to cut
    // it right.
    r += S("-?D") + S("N");
    r += S("-?E") + zero + S("-?F") + zero;
    vb::Currency ricavi;
    const Context& x = ctx();
    // With 100.00 on the sales account and 22.00 on its VAT account, "-?G" carries "000000122,00".
    for (int k = posting::PRIMO_SLOT; k <= posting::ULTIMO_SLOT; ++k) {
        if (posting::stessoConto(importi.conto[k], x.CONTOvendite))
            ricavi += importi.importo[k];
        if (posting::stessoConto(importi.conto[k], x.CONTOivavendite))
            ricavi += importi.importo[k];
    }
    r += S("-?G") + valoreRiepilogo(ricavi) + S("-?M") + zero;
    return r;
}

// The first match of the code is taken. A formatted number holds only digits, a comma and perhaps
// a minus, so it cannot be mistaken for a code.
std::optional<QString> campoRiepilogo(const QString& riepilogo, const QString& codice) {
    const int p = riepilogo.indexOf(codice);
    if (p < 0)
        return std::nullopt;
    return riepilogo.mid(p + codice.size(), codice == QLatin1String("-?D") ? 1 : 12);
}

void STAMPAricevutavendita(QString& modo, const QString& XMODULOric, db::Recordset* testa, db::Recordset* corpo,
                           db::Recordset* iva, db::Recordset* coge, bool nuovaOperazione, const QString& riepilogo) {
    modo = modo.toUpper();
    if (modo != QLatin1String("S") && modo != QLatin1String("V"))
        modo = S("V");
    print::STAmpe(modo, S("RICVEN"), XMODULOric, 1, S("VENBAN"), testa, corpo, iva, ctx().STAMPANTEcorrente, S("V"),
                     S("0"), QString(), false, nuovaOperazione, riepilogo, coge);
}

} // namespace velmo::posting
