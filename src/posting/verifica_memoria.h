#pragma once
// What a check of a scope keeps of the stock counters and the balances for the next one
// (Memoria): each article's counters and each account's balance as totals, with each
// document's and each registration's part of them, so that a document read again replaces its
// own part alone.
#include "platform/vb.h"
#include "posting/verifica_archivio.h"

#include <QString>

#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmo::posting::verifica {

// Where a part of an article's figures goes: its stock, a store's counter, a variant's counter,
// the quantity of its order line of a supplier.
enum class Genere : quint8 { Articolo, Deposito, Variante, Ordine };

struct Memoria::Dati {
    using Parti = std::vector<std::pair<quint32, vb::Currency>>; // place -> amount

    struct Scheda {
        QString tart; // the variant kind the rows were summed under
        struct Posto {
            Genere genere;
            QString sotto; // the store, the variant's key or the supplier
            QString campo; // the counter
        };
        std::vector<Posto> posti;
        std::vector<vb::Currency> totale; // by place
        std::unordered_map<qint64, Parti> perOperazione;

        // The place's number, made when new.
        quint32 posto(Genere genere, const QString& sotto, const QString& campo);
        // The document's part out of the totals, or a new part into them.
        void togli(qint64 operazione);
        void metti(qint64 operazione, const Parti& parti);
    };

    struct Conto {
        vb::Currency dare, avere;
        std::unordered_map<qint64, std::pair<vb::Currency, vb::Currency>> perRegistrazione;
        void togli(qint64 registrazione);
        void metti(qint64 registrazione, std::pair<vb::Currency, vb::Currency> parte);
    };

    QString principale; // the store a row without one was summed under
    std::unordered_map<QString, Scheda> articoli;       // code upper
    std::map<std::pair<QString, QString>, Conto> conti; // (kind, code upper)
};

// Each of `chiavi` whose part is in `parti` taken out through `togli`, walking the shorter side.
template <class Mappa, class Togli>
void togliScelte(const Mappa& parti, const std::set<qint64>& chiavi, Togli togli) {
    if (parti.size() < chiavi.size()) {
        std::vector<qint64> prese;
        for (const auto& [k, v] : parti)
            if (chiavi.count(k))
                prese.push_back(k);
        for (qint64 k : prese)
            togli(k);
    } else {
        for (qint64 k : chiavi)
            if (parti.count(k))
                togli(k);
    }
}

} // namespace velmo::posting::verifica
