#pragma once
// The amounts a sales or purchase document posts to accounting, held in its posting arrays.
#include "platform/db.h"
#include "posting/tipi.h"

#include <QString>

#include <array>
#include <optional>

namespace velmo::posting {

// Fills the amounts of a document's posting arrays. The menu code is upper-cased in the
// caller's variable; quotes ("PREVENTIVI") and delivery notes ("VENDITE_B") post nothing and
// give "" at once.
//
// `ricalcola` true: each of slots 2 to 7 takes the amount that the document's VAT summary
// (`rsIva`, on its row) and header (`rsTesta`, on its row) give for the interface account it
// holds, and slot 1 the sum of slots 2 to 7 (a purchase's other-expenses account takes the
// exempt expenses in the exempt-expenses slot, the other expenses elsewhere); a sale's voucher
// an invoice holds whole takes only what cifreBuonoFatturato gives. Returns "".
//
// `ricalcola` false: the arrays are reloaded from the document's saved accounting lines
// (`rsCoge`). Lines marked for removal (DACALCOLARE "C") are deleted first, their posted
// amounts taken out of the balances. Each slot then takes the account, party kind, side and
// amount of the saved line that belongs to it (a purchase's exempt-expenses line goes by its
// description to its own slot; amounts of slots no line fills are 0), so that
// the arrays, kept as the saved entry, hold exactly what the lines posted. A sales document
// takes only the lines of its header's accounting number (OPERCO), a purchase every line.
// Returns the total of the lines left, as text ("120,6"), or "" when there are none. The three
// recordsets are requeried.
QString COGEcaricaimporti(QString& programma, db::Recordset* rsCoge, db::Recordset& rsTesta, db::Recordset* rsCorpo,
                          db::Recordset& rsIva, ArrayContabili& importi, bool ricalcola);

// The entry of a sales document as it posts it: the customer and the six interface accounts
// (goods, VAT, transport, other, exempt, levy), customer in Dare and the others in Avere; sides
// swapped for a credit note. Amounts 0.
ArrayContabili vociDocumentoVendita(const QString& cliente, bool notaCredito);

// What a document posts in each of slots 2 to 7, by the slot's place in the arrays, from its
// header and VAT summary on their rows: goods net, VAT, transport, other expenses, then exempt
// expenses and levy for a sale, levy and exempt expenses for a purchase. Fields the header
// does not have count 0; slots 0 and 1 are 0.
std::array<vb::Currency, 8> cifreDocumento(bool acquisti, db::Recordset& rsTesta, db::Recordset& rsIva);

// A sale's voucher (kind "VF", header on its row) that an invoice holds whole, whose OPEFATDIF
// names another document; a booking, whose registration is its own, is none.
bool buonoFatturato(db::Recordset& rsTesta);

// An unnumbered sale (kind "VF", header on its row), which an invoice may take as a voucher; a
// booking, whose registration is its own, is none.
bool buonoSenzaNumero(db::Recordset& rsTesta);

// The same for a sale's voucher an invoice holds whole, which charges its goods and their levy: what
// no invoice takes, its expenses and their VAT, with slot 1 their total.
std::array<vb::Currency, 8> cifreBuonoFatturato(db::Recordset& rsTesta, db::Recordset& rsIva);

namespace detail {
// The reload, with the accounting number of the registration just written when the caller
// knows it (else the header's OPERCO for sales, every line for purchases). `rileggi` false:
// the caller has just requeried the accounting lines. No transaction of its own. `totale`
// false: the caller wants the arrays alone, and the lines' total is not written out ("").
QString ricaricaImporti(const QString& programma, db::Recordset& rsCoge, db::Recordset* rsTesta, db::Recordset* rsIva,
                        ArrayContabili& importi, std::optional<qint64> operazione, bool rileggi = true,
                        bool totale = true);
} // namespace detail

} // namespace velmo::posting
