#pragma once
// The VAT summary of an operation: one row per operation in vlm_01i (vlm_pri for quotes) with
// six VAT-code slots of taxable amount and VAT, beside the expense and levy buckets.
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/tipi.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace velmo::posting {

// Adds the summary row of an operation when it is missing (every total 0, every slot free).
// `tabella` is the table or query the caller's summary recordset was opened on: when it
// names vlm_pri the row is a quote's. Returns the empty text; the caller reopens its
// summary recordset afterwards.
QString AGGIUNGERECiva(const QString& tabella, const QString& operazione, const QString& tipo,
                       qint32 operazioneContabile);

namespace REGISTRAiva {

// Modes of SOMMAivariga: add a row's amounts, or take them out (the language's True).
constexpr int AGGIUNGE = 0;
constexpr int STORNA = -1;

// The summary row: its table ("vlm_01i" or "vlm_pri") and key. `ricalcolo`: the whole routine is
// summing the document again, and a slot passing through nothing on the way keeps its code: the
// layout is settled once, from the whole sum (compatta), as the writes leave it.
struct Riepilogo {
    QString tabella = QStringLiteral("vlm_01i");
    qint64 OPERMAGA = 0;
    QString TIPO;
    bool ricalcolo = false;
};

// A rate slot: its code, its figure and what its rows sum beyond it.
struct Slot {
    QString codice;
    vb::Currency imponibile, iva, restoImponibile, restoIva;
    // Its rows sum nothing.
    bool vuoto() const {
        return (imponibile + restoImponibile).isZero() && (iva + restoIva).isZero();
    }
};
using Slots = std::array<Slot, 6>;
// The slot (0 to 5) a row of code `codice` goes in, for every writer of the summary and the whole
// routine alike: the one holding the code, else the first free one (an empty code, or one its
// rows sum nothing in), else -1. A new code thus comes after the ones already there.
int slotDelCodice(const Slots& slot, const QString& codice);
// The summary laid out: a slot its rows sum nothing in holds no code, the ones after it moved up,
// the codes keeping the order they came in. Returns the first slot it changed, 6 when none.
int compatta(Slots& slot);
// The row being registered, as SCORPORAprezzo needs it when the VAT code changes by date.
struct Riga {
    vb::Currency PREZZO, SCO1, SCO2, SCO3, SCO4, VARIAZ;
};
// How a summary's buckets stand between two recalculations. Each bucket keeps beside its figure
// what its rows sum beyond it (RESTOIMPn, RESTOIVAn), so that a row's write takes it from the
// rows' whole sum, as the recalculation does: every write leaves the bucket as the recalculation
// finishes it, then less the discount on the document's foot as its save takes it off.
// `ivaDaImponibile`: a bucket's VAT is worked out from its taxable to the cent (ivaDelSecchio);
// otherwise (a sale's prices holding its VAT) the bucket charges what its rows charge, its VAT
// what is left of their total to the cent once the taxable is rounded. `quote`: the bucket is its
// rows' shares as computed, never finished (a counter sale's, which posts them to the cent once).
// `sconto`: the discount on the foot, a sales document's taken off each bucket to the cent (off
// the bucket's total where it keeps it), a purchase's to the ten-thousandth.
struct Regola {
    enum class Sconto { nessuno, documento, piede };
    bool ivaDaImponibile = false;
    bool quote = false;
    Sconto tipoSconto = Sconto::nessuno;
    vb::Currency sconto;
    // The bucket keeps its rows' total: taxable and VAT add up to it to the cent.
    bool tieneTotale() const { return !ivaDaImponibile && !quote; }
};
// The rule of a summary of kind `tipo` ("VF", "NC", "AM", ...) whose header comes from the window
// `menuprov` and carries the discount `sconto`.
Regola regolaRiepilogo(const QString& tipo, const QString& menuprov, vb::Currency sconto);
// The rule of the summary's own header (vlm_01t, else vlm_01tb; vlm_pr for vlm_pri).
Regola regolaRiepilogo(db::Database& db, const Riepilogo& riepilogo);

// A bucket finished as the recalculation finishes it: its taxable and VAT from what its rows sum
// (`imponibile`, `iva`, to four decimals), at the rate of its code. The discount is not taken.
struct Secchio {
    vb::Currency imponibile, iva;
};
Secchio finisceSecchio(const Regola& regola, vb::Currency imponibile, vb::Currency iva, vb::Currency aliquota);
// The finished bucket less the rule's discount, as the document's save leaves it.
Secchio scontaSecchio(const Regola& regola, Secchio finito);

// The operation's header: its forced VAT code and its document kind, and the rule of its summary
// when the caller knows it (else it is read from the header).
struct Testata {
    QString CODIVA;
    QString TIPO;
    std::optional<Regola> regola;
};

// Adds (AGGIUNGE) or takes out (STORNA) one row's taxable amount and VAT, unit amounts times
// quantity, in the slot of its VAT code, and its used-book amount. Any other mode changes no
// amount. When the code is not valid at the document's date (code "20" from 17/09/2011) the
// row is registered under the code in force, its unit amounts recomputed at that rate; the
// caller's code and unit amounts come back changed. A VAT code missing from the code table
// and a seventh distinct VAT code of one operation are reported and refused (PostingRefused)
// before anything is written. Whatever the company's prices, a removal takes out exactly
// what the addition put in, VAT included. A slot its rows sum nothing in any more holds no code,
// the slots after it moved up: the summary stays laid out as the recalculation lays it.
void SOMMAivariga(vb::Currency& imponibileUnitario, vb::Currency& ivaUnitaria, QString& codiceIva,
                  vb::Currency quantita, const Riepilogo& riepilogo, int modo, vb::Currency usatoUnitario,
                  const QDate& dataDocumento, const Riga& riga, const Testata& testata, bool scontoDefiscalizzato);

// The same with the window's recordsets: `rsIva` on the operation's summary row (opened on
// `tabellaIva`), `rsCorpo` on the row being registered, `rsTesta` on the header. A sale's row
// under a code no longer in force is split again from the net it charges, a purchase's from
// its price and discounts. `rsIva` is requeried afterwards.
void SOMMAivariga(vb::Currency& imponibileUnitario, vb::Currency& ivaUnitaria, QString& codiceIva,
                  vb::Currency quantita, db::Recordset& rsIva, const QString& tabellaIva, int modo,
                  vb::Currency usatoUnitario, const QDate& dataDocumento, db::Recordset& rsCorpo,
                  db::Recordset& rsTesta, bool scontoDefiscalizzato);

} // namespace REGISTRAiva

} // namespace velmo::posting
