#pragma once
// What a document's account card gives as left to collect or pay, from its journal lines as the
// card of its kind counts them (a counter sale's, a bookings operation's, a purchase's, any other
// sales document's): one statement for the postings that move DIFFERENZA
// (posting/differenza_documento.h) and for the archive check that holds it
// (posting/verifica_incassi.h), each reading the lines its own way.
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

// The figure, from `proprie` (the document's own lines, in their registrations' order) and the
// collections on the account of party kind "C" or "F" (`collezioni`, asked only when the card
// lists them); nullopt when the card has nothing to say.
std::optional<vb::Currency> figura(const Documento& d, const Righe& proprie,
                                   const std::function<Righe(const QString& parte)>& collezioni);

} // namespace velmo::posting::scheda
