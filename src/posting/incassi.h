#pragma once
// The one place every collection and payment is weighed before it is written: the counter's, a
// booking's payment page, the payment pages of the sales documents (invoices, credit notes,
// delivery notes) and of the purchases (loads, returns), and the journal's lines that settle or
// name a document. Inside the caller's write transaction it reads what the document still owes
// and refuses, with its message, what goes above it; nothing of the refused write stays. The
// same write moves what each document it reaches has left to collect (Scrittura), and so does
// the deletion of collections.
//
// What a document owes is the one statement of posting/differenza_documento.h (`dovuto`): what
// its header shows as left to collect (DIFFERENZA, its account card's figure) on the document's
// own side, with the goods of a document without an entry of its own (a delivery note) and a
// booking's goods booked less its deposit in hand; a deposit used as payment at most the deposit
// in hand. A delivery note whose goods are on an invoice collects nothing (its
// invoice's item does); a journal line that only names a number weighs against the documents
// whose own entry names it on the party's account.
// A line on the document's own side gives back (a refund, a free entry paying the customer out, a
// collection typed below nothing): at most what the document owes the party, so that what is
// owed never crosses nothing either way. A collection of nothing is no collection: every page
// refuses it before it comes here.
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/differenza_documento.h"

#include <QString>

#include <vector>

namespace velmo::posting::incassi {

// One collection, payment or refund a write is about to post.
struct Incasso {
    // The document it settles, by its operation (a payment page, the counter, a booking); 0 when
    // a journal line only names it by `documento`.
    qint64 operazione = 0;
    QString tipo;               // its kind ("VF", "NC", "AM", "BF"); on a journal line "" for either
    QString testata;            // "vlm_01tb" for a delivery note, "vlm_01t" (or "") otherwise
    QString documento;          // the number the party's line names
    QString parte, conto;       // the party's kind ("C" or "F") and code
    QString sezione;            // the side of the party's line ("D" or "A")
    vb::Currency importo;
    int riga = 0;               // its place in a journal entry, from 1; 0 on a payment page
    bool daScheda = false;      // a journal line taken from the open items
    bool usoCauzione = false;   // a booking's deposit used as payment
    bool versamento = false;    // a booking's deposit paid: typed below nothing it gives back at
                                // most the deposit in hand
    bool buono = false;         // a booking's supplementary voucher used or paid back: its page
                                // weighs it against the voucher's balance
};

// A payment page's collection, payment or refund: the party's line of side `sezione` on the
// document of operation `operazione`, naming `documento`.
Incasso dellaPagina(qint64 operazione, const QString& tipo, const QString& testata, const QString& documento,
                    const QString& parte, const QString& conto, const QString& sezione, vb::Currency importo);

// What document (operation, kind) in `testata` still has to collect, as the cap reads it: below
// nothing when the party is in credit. 0 when nothing is known of it.
vb::Currency residuo(db::Database& db, qint64 operazione, const QString& tipo, const QString& testata = {});

// The message refusing the first of `incassi` that goes above what its document owes (after the
// ones before it, without the lines of entry `esclusa`, the one being changed); "" when none.
QString rifiuto(db::Database& db, const std::vector<Incasso>& incassi, qint64 esclusa = 0);

// The cap: the refusal's message shown and PostingRefused thrown, nothing written. Inside the
// caller's transaction, so that what another workstation collected meanwhile counts.
void controlla(db::Database& db, const std::vector<Incasso>& incassi, qint64 esclusa = 0);

// A write of collections, inside the caller's transaction, made before it: the cap (controlla),
// and the card of every document the collections settle or name and of those the stored lines
// of entry `esclusa` are on (posting/differenza_documento.h). `muovi`, after the write and before
// the commit, moves each header's DIFFERENZA by what the write changed of its card; again after a
// later step, by what that changed.
class Scrittura {
public:
    Scrittura(db::Database& db, const std::vector<Incasso>& incassi, qint64 esclusa = 0);
    // Stored lines about to go (a collection, an entry, a document's lines deleted): no cap, the
    // cards of the documents the lines `dove` selects (bound `valori`) are on.
    Scrittura(db::Database& db, const QString& dove, const QVariantList& valori);
    // Collections the caller has held, in this transaction, to what their documents owe as
    // `residuo` reads it (each received, at most that): the cap is not read a second time.
    struct Pesati {};
    Scrittura(db::Database& db, Pesati, const std::vector<Incasso>& incassi);
    // The same for a write that adds to each document only the lines of one new registration, each
    // told by `aggiunta` (DifferenzaInCorso::RegistrazioneNuova, a counter sale's card included).
    // `letta`, the header of a counter sale as posting/differenza_documento.h's testataNuovaAlBanco
    // reads it, is not read again.
    struct Nuova {
        const db::Recordset* letta = nullptr;
    };
    Scrittura(db::Database& db, Pesati, const std::vector<Incasso>& incassi, Nuova n);
    void muovi() { carte_.muovi(); }
    // After a write that wrote and changed only lines of the documents' own (their entries and
    // collections under their operations) and none of what their headers hold for the cards.
    void muoviProprie() { carte_.muoviProprie(); }
    // The same, document (`operazione`, `tipo`) taking its own lines from the write's recordset
    // `proprie`, which holds them as they now stand.
    void muoviProprie(qint64 operazione, const QString& tipo, db::Recordset& proprie) {
        carte_.muoviProprie(operazione, tipo, proprie);
    }
    // A write that only inserts lines (and changes none of what the headers hold for the cards)
    // tells each as it inserts it; `muoviDette` then moves the cards by them.
    void aggiunta(const RigaContabile& riga) { carte_.aggiunta(riga); }
    void muoviDette() { carte_.muoviDette(); }
    // What the write pays a counter sale's header, written with its card's figure
    // (DifferenzaInCorso::pagaAlBanco); false when the caller is to write it.
    bool pagaAlBanco(qint64 operazione, const QString& tipo, vb::Currency importo) {
        return carte_.pagaAlBanco(operazione, tipo, importo);
    }

private:
    DifferenzeInCorso carte_;
};

} // namespace velmo::posting::incassi
