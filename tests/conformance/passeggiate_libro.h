#pragma once
// The walks' ledger of the counter's money (tests/support/libro_conti.h), as the random
// operations keep it: each counter sale a walk opens, its rows as the window wrote them (each
// held to what its boxes showed by the walk's own check), the copies taken back from earlier
// sales, and what the person handed over as the amount box showed it when the key that collected
// was pressed (the rest is change; a refund typed as a negative gives back at most what is owed
// back). A collection the ledger cannot tell the amount of (keys typed ahead, a sale moved to a
// customer, a collection deleted) lets the sale go. Whenever no window holds a document, and at
// the walk's end, the sales let go are held to it (PAGATO, DIFFERENZA, TESTPARTITA, the cap, VAT
// by code) with the customers' balances and the cash and card accounts since the walk began.
#include "support/libro_conti.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace velmo {
class Form;
}

namespace conformita::passeggiate {

class LibroCammino {
public:
    // A walk begins on the archive as it stands (without, the ledger holds nothing).
    void inizia();
    // The ledger begun again, if it was, on the archive as it stands.
    void riparte() {
        if (libro_)
            inizia();
    }
    // Before a step: what the counter in front shows (its sale, the amount handed over, card or
    // cash); `unTasto`: the step sends one key or click, so the amount shown is the one it takes.
    void primaDelPasso(velmo::Form* davanti, bool unTasto);
    // The amount a step typed into the counter's amount box and sent.
    void digitato(const QString& importo) { digitato_ = importo; }
    // The key the step pressed, as its button reads ("F5 ..."): the counter's F5 collects what is
    // left, whatever the amount box shows.
    void tasto(const QString& premuto) { automatico_ = premuto.startsWith(QLatin1String("F5")); }
    // After a step (before the whole routine's check takes the step's documents): the sales it
    // touched follow, and the comparison when no window holds a document (`tenute` empty) or at
    // the walk's end. Findings, one a line.
    QStringList dopoIlPasso(const std::set<qint64>& tenute, bool fine);

private:
    struct Mostrato {
        qint64 operazione = 0;
        QString pagato;
        bool carta = false;
        bool unTasto = false;
    };
    std::unique_ptr<velmo::testing::libro::Libro> libro_;
    std::map<QString, int> aliquote_;
    Mostrato prima_;
    std::optional<QString> digitato_;
    bool automatico_ = false;
    // Each sale's collections, by their registrations.
    std::map<qint64, std::set<qint64>> incassi_;
    // The documents the steps touched since the last comparison.
    std::set<velmo::testing::libro::Chiave> toccati_;

    void righe(qint64 operazione);
    void incassi(qint64 operazione);
};

} // namespace conformita::passeggiate
