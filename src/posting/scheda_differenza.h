#pragma once
// What a document's account card gives as left to collect or pay, from its journal lines as the
// card of its kind counts them (a counter sale's, a bookings operation's, a purchase's, any other
// sales document's), and what of it the document's own collections paid: one statement for the
// postings that move DIFFERENZA and PAGATO (posting/differenza_documento.h) and for the archive
// check that holds them (posting/verifica_incassi.h, posting/verifica_denaro.h), each reading the
// lines its own way.
#include "platform/vb.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace velmo::posting::scheda {

// A journal line as the card reads it.
struct Riga {
    qint64 operazione = 0, numriga = 0, opermoma = 0, opemagacolle = 0, exopermoma = 0;
    QString tipomoma, tclifor, conto, sezione, documento, automatismo;  // kinds and codes upper, trimmed
    bool visibile = true;   // DAVISUALIZZARE "S" or Null
    bool visibileS = false; // DAVISUALIZZARE "S" itself
    bool damagazz = false, importoNullo = false;
    bool pagamento = false; // a payment line (TIPORIGA "P"): a collection, payment or refund
    bool movfat = false;    // a line of an entry the journal wrote for a document (MOVFAT)
    vb::Currency importo;
};

// The document's header as the card reads it.
struct Documento {
    QString tabella, tipo, menu, clifor, fat;
    qint64 operazione = 0;
    vb::Currency dato;      // the book voucher, the used books taken in payment and the coupons
    bool collegate = false; // some journal line is linked to it (OPEMAGACOLLE)
};

using Righe = std::vector<const Riga*>;

// The document's collections on the party's account, as the card lists them: among `collegate`
// (the lines linked to it) those of its kind and party, and among `nominate` (the lines naming
// its number on the party's account) those its posting did not write and no other document's.
Righe collezioni(const Documento& d, const Righe& collegate, const Righe& nominate);

// What the card gives: left to collect (DIFFERENZA, avere less dare of the card, a purchase's on
// its own side) and what the document's own collections paid (PAGATO, in the document's own
// direction: what a sale or a return to a supplier received, what a credit note or a load paid
// out; a booking's by the kinds its page counts as paid: collections, write-offs and the
// deposit used, less the refunds an invoice paid out of its money). The collections are the
// payment lines the card counts among the document's own and every line it counts linked to it
// or naming it, so that a sale's or a purchase's PAGATO and DIFFERENZA add up to what its other
// lines (its entry) charge (less what the customer gave otherwise: the voucher, the used books,
// the coupons).
// The counter keeps its paid amount by its own rule: no PAGATO here.
struct Figure {
    vb::Currency differenza;
    std::optional<vb::Currency> pagato;
};

// The figures, from `proprie` (the document's own lines, in their registrations' order) and the
// collections on the account of party kind "C" or "F" (`collezioni`, asked only when the card
// lists them); nullopt when the card has nothing to say.
std::optional<Figure> figure(const Documento& d, const Righe& proprie,
                             const std::function<Righe(const QString& parte)>& collezioni);
std::optional<vb::Currency> figura(const Documento& d, const Righe& proprie,
                                   const std::function<Righe(const QString& parte)>& collezioni);

// The payment kinds of a booking's page that its paid amount counts: collections, down
// payments, collections closing it, write-offs, the deposit used.
bool pagatoPrenotazione(const QString& automatismo);
// A refund among a booking's lines that its paid amount nets: given back out of its money by an
// invoice that held it, on the invoice's page (its line naming the invoice) or in the journal (no
// payment line of a page), and returned with it: the O line of no kind in Avere, none of the
// booking's entry. The page's own refund ("RC") is RIMBORSO's.
bool rimborsoPrenotazione(const Riga& l);

} // namespace velmo::posting::scheda
