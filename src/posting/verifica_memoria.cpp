/*
 * Keeps sums that can be corrected without adding everything up again: metti adds amounts to the
 * totals and to the key's own record, togli subtracts what that record holds and drops it. Since
 * metti adds to a record already there, replacing one takes togli first.
 */
#include "posting/verifica_memoria.h"

#include <algorithm>

namespace velmo::posting::verifica {

using vb::Currency;

// A linear search; places are only appended here, so a number already stored in a part keeps its
// meaning.
quint32 Memoria::Dati::Scheda::posto(Genere genere, const QString& sotto, const QString& campo) {
    for (size_t i = 0; i < posti.size(); ++i)
        if (posti[i].genere == genere && posti[i].sotto == sotto && posti[i].campo == campo)
            return quint32(i);
    posti.push_back({genere, sotto, campo});
    // Grows in step with posti, as togli and metti index totale by place unchecked.
    totale.push_back(Currency());
    return quint32(posti.size() - 1);
}

void Memoria::Dati::Scheda::togli(qint64 operazione) {
    const auto it = perOperazione.find(operazione);
    if (it == perOperazione.end())
        return;
    for (const auto& [p, v] : it->second)
        totale[p] -= v;
    perOperazione.erase(it);
}

void Memoria::Dati::Scheda::metti(qint64 operazione, const Parti& parti) {
    // Leaves before operator[] would create an empty record.
    if (parti.empty())
        return;
    Parti& mia = perOperazione[operazione];
    for (const auto& [p, v] : parti) {
        totale[p] += v;
        // A place may come twice: {3, 5} and {3, 2} are kept as {3, 7}.
        auto it = std::find_if(mia.begin(), mia.end(), [p = p](const auto& x) { return x.first == p; });
        if (it == mia.end())
            mia.push_back({p, v});
        else
            it->second += v;
    }
}

void Memoria::Dati::Conto::togli(qint64 registrazione) {
    const auto it = perRegistrazione.find(registrazione);
    if (it == perRegistrazione.end())
        return;
    dare -= it->second.first;
    avere -= it->second.second;
    perRegistrazione.erase(it);
}

void Memoria::Dati::Conto::metti(qint64 registrazione, std::pair<Currency, Currency> parte) {
    // Unlike Scheda::metti, a zero part leaves a record too.
    auto& mia = perRegistrazione[registrazione];
    mia.first += parte.first;
    mia.second += parte.second;
    dare += parte.first;
    avere += parte.second;
}

} // namespace velmo::posting::verifica
