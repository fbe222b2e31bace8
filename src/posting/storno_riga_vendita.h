#pragma once
// Taking goods back at the counter: a row of the open sale (F3 on a selected line), copies of
// an article sold in an earlier sale (F1 with an article entered) and the save of a modified
// row (F4 "Salva Modifica"), each in one transaction. A reversal takes back exactly what the
// writing added: the same net amount and VAT shares, nothing of the totals or VAT for bookings
// and gifts that never added them, the components' stock of a composite.
#include "posting/riga_vendita.h"

#include <QString>

#include <optional>

namespace velmo::posting {

struct EsitoStorno {
    bool eseguito = false;      // false: nothing changed (message already shown)
    vb::Currency IMPORTOriga;   // net unit amount of the reversed row
    QString tasto;              // the row's booking key (TIPOF)
    bool ricaricaLista = false; // linked rows changed: rebuild the whole rows list
};

// Reversal of row `numrig` of the open sale (selected-row mode). With `rimozione` the row and
// its linked rows (description lines, components) are deleted and the reversal total file
// (STO_) grows by the amount taken back; without it the row stays with quantity 0 for a
// rewrite. A row that no longer exists, or was already reversed, is refused with a message.
// `lasciaOrdine` is the answer the caller had to domandaOrdineStampato before its write (true: a
// booking's supplier order line stays as it is); without one the reversal asks itself.
EsitoStorno STORNArigacorpo(db::Database& db, const VenditaAperta& v, int numrig, bool rimozione,
                            const QString& PERCORSOazienda, TotaliBanco& totali,
                            std::optional<bool> lasciaOrdine = std::nullopt);

// The question asked before a booking's row is reversed when its supplier order line holds less
// to order than the booking put there (the order was printed for good); empty when none.
QString domandaOrdineStampato(db::Database& db, const VenditaAperta& v, int numrig);

// Copies of the entered article handed back from an earlier sale (F1 with an article entered):
// rights check, quantity check ("Digitare la quantità da stornare."), stock back into the main
// store as a sale reversal (its packages the quantity, as the record keeps them), header
// STORNO_AV up by quantity × net, "Parziale" down and `txtstorno` and the reversal total file up
// by what the copies credit (the same, with prices without VAT their VAT too), and the record of
// the reversal as operation -<number> of kind "SV" (one header per sale, rows numbered in turn).
// One transaction.
struct EsitoStornoPrecedente {
    bool eseguito = false;
    vb::Currency IMPORTOriga;
};
EsitoStornoPrecedente STORNOvenditaprecedente(db::Database& db, const VenditaAperta& v, RigaBanco& riga,
                                              bool UTENTEabilitatomodifiche, const QString& PERCORSOazienda,
                                              TotaliBanco& totali, vb::Currency& txtstorno);

// The copies counter sale `operazione` took back from earlier sales taken back in turn, inside the
// caller's transaction (its deletion): each goes out of the store as its reversal brought it in,
// and the record (operation -<number> of kind "SV") goes. The sale's summary and entry are the
// caller's.
void ANNULLAstorniprecedenti(db::Database& db, qint64 operazione);

// The save of a modified row (SALVAriga): the row as stored is reversed and written again in
// place from the entry fields (same number, movement type and booking key), totals and VAT
// following. When the rewrite is refused (price-0 or below-cost question answered No) or fails,
// nothing changes: the row stays as it was. `riga` holds the edited entry fields.
EsitoRiga SALVAriga(db::Database& db, const VenditaAperta& v, int numrig, RigaBanco& riga, int& ULTIMAriga,
                    const QString& PERCORSOazienda, TotaliBanco& totali);

// The stored reversal total of a sale: <company folder>\SCONTRINI\STO_<number> (MEMORIZZAstorno).
// Read: the total, 0 when missing or not a number. Write: adds `importo` and returns the new
// total; false in `ok` when the file could not be written (reported).
vb::Currency leggiStorno(const QString& PERCORSOazienda, qint64 operazione);
// The read of the payment tab's recalculation: as leggiStorno, and a missing file is made
// holding 0, so that every sale recalculated has its file.
vb::Currency leggiStornoCreando(const QString& PERCORSOazienda, qint64 operazione);
vb::Currency MEMORIZZAstorno(const QString& PERCORSOazienda, qint64 operazione, vb::Currency importo,
                             bool* ok = nullptr);

} // namespace velmo::posting
