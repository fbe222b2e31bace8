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

// What the card counts, and of it what is not the document's own entry: its collections.
struct Conti {
    Currency avere, dare;   // the card's two sides
    Currency avereN, dareN; // of them, the collections'
    void conta(const QString& sezione, Currency importo, bool incasso) {
        if (sezione == QLatin1String("A")) {
            avere += importo;
            if (incasso)
                avereN += importo;
        } else if (sezione == QLatin1String("D")) {
            dare += importo;
            if (incasso)
                dareN += importo;
        }
    }
    // What the collections received (a sale, a return to a supplier) or paid out (a credit note, a
    // load): the cash's side of them.
    Currency incassato(bool ricevuto) const { return (ricevuto ? dareN - avereN : avereN - dareN).round(2); }
};

// One collection per registration not listed yet, the last of each: section "D" to avere,
// any other to dare.
void aggiungiCollezioni(const Righe& c, std::vector<qint64>& elencate, Conti& k) {
    for (auto it = c.rbegin(); it != c.rend(); ++it) {
        const Riga& l = **it;
        if (std::find(elencate.begin(), elencate.end(), l.operazione) != elencate.end())
            continue;
        elencate.push_back(l.operazione);
        k.conta(l.sezione == QLatin1String("D") ? S("A") : S("D"), l.importo, true);
    }
}

// A line of money another document's invoicing moved onto this one (a voucher's, a delivery
// note's): whatever wrote it, the page or the journal, it is a collection or a refund of the
// customer's, none of this document's entry.
bool spostata(const Documento& d, const Riga& l) {
    return l.exopermoma != 0 && l.exopermoma != d.operazione && !l.damagazz && !l.movfat;
}

// A sales document's card: its own lines but the customer's (shown unless "N"), the
// collections, what the customer gave; avere less dare, each to the cent.
Figure documento(const Documento& d, const Righe& proprie, const Righe& tutte) {
    const Context& c = ctx();
    Conti k;
    std::vector<qint64> elencate;
    const bool prima2011 = c.ANNOcorrente.toInt() < 2011;
    // A booking's deposit invoiced with it is the money it was when paid: its use on the booking
    // (which moved no money) pays the invoice nothing more.
    const auto uso = [](const Riga& l) { return in(l.automatismo, {"CU", "CT", "CA"}); };
    Righe linkate;
    for (const Riga* l : tutte)
        if (!uso(*l))
            linkate.push_back(l);
    for (const Riga* r : proprie) {
        const Riga& l = *r;
        if (l.opemagacolle != 0 || l.tclifor == QLatin1String("C") || !l.visibile || l.importo.isZero() || uso(l))
            continue;
        if (prima2011 && l.documento.isEmpty() && l.exopermoma != 0 &&
            (stessoConto(l.conto, c.CONTOvendite) || stessoConto(l.conto, c.CONTOivavendite) ||
             stessoConto(l.conto, c.CONTOcassa) || stessoConto(l.conto, c.CONTOpos)))
            continue;
        elencate.push_back(l.operazione);
        k.conta(l.sezione, l.importo, l.pagamento || spostata(d, l));
    }
    aggiungiCollezioni(linkate, elencate, k);
    const Currency dare = k.dare + d.dato;
    return {k.avere.round(2) - dare.round(2), k.incassato(d.tipo != QLatin1String("NC"))};
}

// The counter's card: its ledger lines shown ("S"; an empty section is the cash's "D" and
// any other account's "A"), what the customer gave, the later collections; avere less dare.
Figure banco(const Documento& d, const Righe& proprie, const std::function<Righe(const QString&)>& collezioni) {
    Conti k;
    std::vector<qint64> elencate;
    for (const Riga* r : proprie) {
        const Riga& l = *r;
        if (l.tclifor != QLatin1String("O") || !l.visibileS || l.importoNullo || l.importo.isZero())
            continue;
        elencate.push_back(l.operazione);
        QString sezione = l.sezione.trimmed().toUpper();
        if (sezione.isEmpty())
            sezione = stessoConto(l.conto, ctx().CONTOcassa) ? S("D") : S("A");
        k.conta(sezione, l.importo, l.pagamento);
    }
    aggiungiCollezioni(collezioni(S("C")), elencate, k);
    return {k.avere - (k.dare + d.dato), std::nullopt};
}

// The bookings' account: its ledger lines shown ("S"), a deposit owed back never lowering
// what is due, what the customer gave; avere less dare, each to the cent. Paid: what the page's
// collections, write-offs and deposit used gave in Dare, less what an invoice gave back out of
// the booking's money and returned with it (a line of no kind in Avere, of the page or the
// journal); the page's own refund counts in RIMBORSO.
Figure prenotazione(const Documento& d, const Righe& proprie) {
    Currency avere, dare, pagato;
    for (const Riga* r : proprie) {
        const Riga& l = *r;
        if (l.tclifor != QLatin1String("O") || !l.visibileS || l.importo.isZero())
            continue;
        if (l.sezione == QLatin1String("A"))
            avere += l.importo;
        else if (l.sezione == QLatin1String("D") && l.automatismo != QLatin1String("CV"))
            dare += l.importo;
        if (l.pagamento && l.sezione == QLatin1String("D") && pagatoPrenotazione(l.automatismo))
            pagato += l.importo;
        else if (rimborsoPrenotazione(l))
            pagato -= l.importo;
    }
    dare += d.dato;
    return {avere.round(2) - dare.round(2), pagato.round(2)};
}

// A purchase's card: its ledger lines shown (unless "N"), then, when any is, the payments on
// the supplier's account; a line of nothing counts as shown there, for a purchase whose entry
// came to nothing (its rows all taken back) owes back what was paid on it. A load owes dare less
// avere, a return avere less dare.
std::optional<Figure> acquisto(const Documento& d, const Righe& proprie,
                               const std::function<Righe(const QString&)>& collezioni) {
    if (d.clifor.isEmpty())
        return std::nullopt;
    Conti k;
    std::vector<qint64> elencate;
    bool mostrate = false;
    for (const Riga* r : proprie) {
        const Riga& l = *r;
        if (l.tclifor != QLatin1String("O") || !l.visibile)
            continue;
        mostrate = true;
        if (l.importo.isZero())
            continue;
        elencate.push_back(l.operazione);
        k.conta(l.sezione, l.importo, l.pagamento);
    }
    if (mostrate)
        aggiungiCollezioni(collezioni(S("F")), elencate, k);
    const bool reso = d.tipo == QLatin1String("BF");
    return Figure{reso ? k.avere.round(2) - k.dare.round(2) : k.dare.round(2) - k.avere.round(2), k.incassato(reso)};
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

std::optional<Figure> figure(const Documento& d, const Righe& proprie,
                             const std::function<Righe(const QString& parte)>& collezioni) {
    const bool operazione = d.tabella == QLatin1String("vlm_01t");
    if (d.tipo == QLatin1String("VF") && d.menu == QLatin1String("VB") && operazione)
        return proprie.empty() ? std::nullopt : std::optional<Figure>(banco(d, proprie, collezioni));
    if (d.tipo == QLatin1String("VF") && d.menu == QLatin1String("VP") && operazione)
        return proprie.empty() ? std::nullopt : std::optional<Figure>(prenotazione(d, proprie));
    if (in(d.tipo, {"AM", "BF"}))
        return proprie.empty() ? std::nullopt : acquisto(d, proprie, collezioni);
    if (in(d.tipo, {"VF", "NC"}))
        return proprie.empty() && !d.collegate ? std::nullopt
                                               : std::optional<Figure>(documento(d, proprie, collezioni(S("C"))));
    return std::nullopt;
}

std::optional<Currency> figura(const Documento& d, const Righe& proprie,
                               const std::function<Righe(const QString& parte)>& collezioni) {
    const std::optional<Figure> f = figure(d, proprie, collezioni);
    return f ? std::optional<Currency>(f->differenza) : std::nullopt;
}

bool pagatoPrenotazione(const QString& automatismo) {
    return in(automatismo, {"", "RA", "CO", "AC", "CU", "CT", "CA"});
}

bool rimborsoPrenotazione(const Riga& l) {
    // (the booking's page names no document on its lines and writes every one as a payment: a
    // free line in Avere of its own stays out)
    return l.tclifor == QLatin1String("O") && l.sezione == QLatin1String("A") && l.automatismo.isEmpty() && !l.damagazz &&
           !l.movfat && (!l.pagamento || !l.documento.isEmpty());
}

} // namespace velmo::posting::scheda
