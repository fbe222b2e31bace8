#pragma once
// Open items of a journal entry: the check of the document reference typed on a row (is the
// document registered on the party's account, is it still open, what is left to settle) and
// the settlement of the items a new entry pays or collects.
#include "accounting/registrazioni.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmo::accounting {

// The outcome of the document reference check of a row.
struct ControlloDocumento {
    enum class Fuoco { Nessuno, Riferimento, DataDocumento };
    QString risultato;               // what goes back into the reference box
    bool cercato = false;            // the document was looked up (the remembered one is replaced)
    QString tipo;                    // the document's kind (TIPOMOMA), "" when none
    qint64 operazione = 0;           // its stock operation (OPERMOMA), 0 when none
    std::optional<vb::Currency> residuo; // the amount still open, proposed as the row's amount
    QDate data;                      // the document's date, when it has one
    Fuoco fuoco = Fuoco::Nessuno;
};

// The check of reference `riferimento` on the account `conto` of a row whose account label
// reads `caption` ("Cliente", "Fornitore", "Sottoconto", "Conto"): no lookup for an empty or
// "0" reference, a sub-account row or an entry being modified. A closed document is refused
// ("Attenzione: Documento già chiuso."), one with no movements on the account reported
// ("Attenzione: Documento non registrato.", not for an invoice causal); a document whose
// movements balance is marked closed, with its header, and refused the same way.
ControlloDocumento CONTROLLAdocumento(db::Database& db, const QString& riferimento, const QString& caption,
                                      const QString& conto, bool causaleFattura, bool modifica);

// One open item settled by a row of a new entry.
struct VocePartita {
    PartitaRiga partita;
    QString tipoRiga;     // the row's kind letter ("C", "F", "O")
    QString conto;        // the row's account
    vb::Currency importo; // the amount the row settles
    int numriga = 0;      // the row of the entry that settles it
};

// Settles the items of entry `numero` inside the caller's transaction: the document's own row
// adds the amount to what it was paid (closed once fully paid); the document's posting row and
// its header are closed when the document's movements on the account balance, left open
// otherwise (a partial payment leaves the document open); the item's header adds the amount
// to what was paid and takes it off what is due; the row that settles the item is linked to
// the document's operation and gets the counter account. Returns the messages to show once the
// write is over (an item of a kind that is not settled as a document).
QStringList AGGIORNApartite(db::Database& db, qint64 numero, const std::vector<VocePartita>& voci,
                            const QString& contropartita);

} // namespace velmo::accounting
