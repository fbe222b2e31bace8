#include "posting/scheda_differenza.h"

#include "platform/context.h"
#include "posting/tipi.h"
#include "posting/tipi_movimento.h"

#include <algorithm>
#include <tuple>

namespace velmo::posting::scheda {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// One collection per registration not listed yet, the last of each: section "D" to avere,
// any other to dare.
void aggiungiCollezioni(const Righe& c, std::vector<qint64>& elencate, Currency& avere, Currency& dare) {
    for (auto it = c.rbegin(); it != c.rend(); ++it) {
        const Riga& l = **it;
        if (std::find(elencate.begin(), elencate.end(), l.operazione) != elencate.end())
            continue;
        elencate.push_back(l.operazione);
        if (l.sezione == QLatin1String("D"))
            avere += l.importo;
        else
            dare += l.importo;
    }
}

// A sales document's card: its own lines but the customer's (shown unless "N"), the
// collections, what the customer gave; avere less dare, each to the cent.
std::optional<Currency> documento(const Documento& d, const Righe& proprie, const Righe& linkate) {
    const Context& c = ctx();
    Currency avere, dare;
    std::vector<qint64> elencate;
    const bool prima2011 = c.ANNOcorrente.toInt() < 2011;
    for (const Riga* r : proprie) {
        const Riga& l = *r;
        if (l.opemagacolle != 0 || l.tclifor == QLatin1String("C") || !l.visibile || l.importo.isZero())
            continue;
        if (prima2011 && l.documento.isEmpty() && l.exopermoma != 0 &&
            (stessoConto(l.conto, c.CONTOvendite) || stessoConto(l.conto, c.CONTOivavendite) ||
             stessoConto(l.conto, c.CONTOcassa) || stessoConto(l.conto, c.CONTOpos)))
            continue;
        elencate.push_back(l.operazione);
        if (l.sezione == QLatin1String("A"))
            avere += l.importo;
        else if (l.sezione == QLatin1String("D"))
            dare += l.importo;
    }
    aggiungiCollezioni(linkate, elencate, avere, dare);
    dare += d.dato;
    return avere.round(2) - dare.round(2);
}

// The counter's card: its ledger lines shown ("S"; an empty section is the cash's "D" and
// any other account's "A"), what the customer gave, the later collections; avere less dare.
std::optional<Currency> banco(const Documento& d, const Righe& proprie,
                              const std::function<Righe(const QString&)>& collezioni) {
    Currency avere, dare;
    std::vector<qint64> elencate;
    for (const Riga* r : proprie) {
        const Riga& l = *r;
        if (l.tclifor != QLatin1String("O") || !l.visibileS || l.importoNullo || l.importo.isZero())
            continue;
        elencate.push_back(l.operazione);
        QString sezione = l.sezione.trimmed().toUpper();
        if (sezione.isEmpty())
            sezione = stessoConto(l.conto, ctx().CONTOcassa) ? S("D") : S("A");
        if (sezione == QLatin1String("A"))
            avere += l.importo;
        else if (sezione == QLatin1String("D"))
            dare += l.importo;
    }
    dare += d.dato;
    aggiungiCollezioni(collezioni(S("C")), elencate, avere, dare);
    return avere - dare;
}

// The bookings' account: its ledger lines shown ("S"), a deposit owed back never lowering
// what is due, what the customer gave; avere less dare, each to the cent.
std::optional<Currency> prenotazione(const Documento& d, const Righe& proprie) {
    Currency avere, dare;
    for (const Riga* r : proprie) {
        const Riga& l = *r;
        if (l.tclifor != QLatin1String("O") || !l.visibileS || l.importo.isZero())
            continue;
        if (l.sezione == QLatin1String("A"))
            avere += l.importo;
        else if (l.sezione == QLatin1String("D") && l.automatismo != QLatin1String("CV"))
            dare += l.importo;
    }
    dare += d.dato;
    return avere.round(2) - dare.round(2);
}

// A purchase's card: its ledger lines shown (unless "N"), then, when any is, the payments on
// the supplier's account; a load owes dare less avere, a return avere less dare.
std::optional<Currency> acquisto(const Documento& d, const Righe& proprie,
                                 const std::function<Righe(const QString&)>& collezioni) {
    if (d.clifor.isEmpty())
        return std::nullopt;
    Currency avere, dare;
    std::vector<qint64> elencate;
    for (const Riga* r : proprie) {
        const Riga& l = *r;
        if (l.tclifor != QLatin1String("O") || !l.visibile || l.importo.isZero())
            continue;
        elencate.push_back(l.operazione);
        if (l.sezione == QLatin1String("D"))
            dare += l.importo;
        else if (l.sezione == QLatin1String("A"))
            avere += l.importo;
    }
    if (!elencate.empty())
        aggiungiCollezioni(collezioni(S("F")), elencate, avere, dare);
    return d.tipo == QLatin1String("BF") ? avere.round(2) - dare.round(2) : dare.round(2) - avere.round(2);
}

} // namespace

Righe collezioni(const Documento& d, const Righe& collegate, const Righe& nominate) {
    Righe out;
    for (const Riga* l : collegate)
        if (l->tipomoma == d.tipo && l->conto.compare(d.clifor, Qt::CaseInsensitive) == 0)
            out.push_back(l);
    if (!d.fat.isEmpty())
        for (const Riga* l : nominate)
            if (!l->damagazz && (l->opermoma == 0 || l->opermoma == d.operazione) &&
                (l->opemagacolle == 0 || l->opemagacolle == d.operazione) &&
                std::none_of(out.begin(), out.end(), [&](const Riga* x) {
                    return x->operazione == l->operazione && x->numriga == l->numriga;
                }))
                out.push_back(l);
    std::sort(out.begin(), out.end(), [](const Riga* a, const Riga* b) {
        return std::tie(a->opermoma, a->numriga, a->operazione) < std::tie(b->opermoma, b->numriga, b->operazione);
    });
    return out;
}

std::optional<Currency> figura(const Documento& d, const Righe& proprie,
                               const std::function<Righe(const QString& parte)>& collezioni) {
    const bool operazione = d.tabella == QLatin1String("vlm_01t");
    if (d.tipo == QLatin1String("VF") && d.menu == QLatin1String("VB") && operazione)
        return proprie.empty() ? std::nullopt : banco(d, proprie, collezioni);
    if (d.tipo == QLatin1String("VF") && d.menu == QLatin1String("VP") && operazione)
        return proprie.empty() ? std::nullopt : prenotazione(d, proprie);
    if (in(d.tipo, {"AM", "BF"}))
        return proprie.empty() ? std::nullopt : acquisto(d, proprie, collezioni);
    if (in(d.tipo, {"VF", "NC"}))
        return proprie.empty() && !d.collegate ? std::nullopt : documento(d, proprie, collezioni(S("C")));
    return std::nullopt;
}

} // namespace velmo::posting::scheda
