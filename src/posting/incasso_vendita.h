#pragma once
// The collection of a counter sale: the amounts of the payment panel, the sale entry (FTV)
// from the VAT summary, the collection entry (INC) of the amount due, the header's paid amount
// and open-item mark.
#include "posting/tipi.h"
#include "posting/vendita_aperta.h"

#include <QString>

#include <optional>

namespace velmo::posting {

// The payment panel's amounts as PREPARAincasso computes them.
struct PannelloIncasso {
    vb::Currency txtvepa;      // "Venduto": partial total + reversals
    vb::Currency txtstorno;    // "Storno"
    vb::Currency txtdaincass;  // "Da incassare": sale total - reversals
    QString TXTGRUSCO;         // "125-2"
};
// Nothing to collect (partial total 0 or no list lines) without `forza`: nullopt.
std::optional<PannelloIncasso> PREPARAincasso(bool forza, vb::Currency Txttotpar, vb::Currency txtstorno,
                                              int righeLista, qint64 operazione, int GRUPPOscontrino);

// The lines of the sale entry FTV from the header and the VAT summary (all six buckets):
// customer D, sales account A, VAT account A (CALCOLAimportiiva). The customer is debited what
// the sale charges (addebito), the VAT account the summary's VAT (which holds the copies of
// earlier sales taken back), both to the cent; the sales account takes the rest, so the entry
// balances whatever cents the VAT worked out per copy left over.
posting::ArrayContabili CALCOLAimportiiva(db::Database& db, const VenditaAperta& v);
// The same from the header `testata` on its row (CLIFOR, TCLIFOR, TOTALEL, STORNO_AV), of
// whichever table holds it (a counter sale suspended into a voucher).
posting::ArrayContabili CALCOLAimportiiva(db::Database& db, const VenditaAperta& v, const db::Recordset& testata);

// Posts the sale entry again over its existing rows (REGISTRAcontabilita): nothing when the
// sale has no accounting rows yet, but a counter sale's entry is written with its first amount
// and goes once nothing is left in the sale (venditaVuota). `salvati` (RIGHEregistrate) comes back
// as posted.
bool REGISTRAcontabilita(db::Database& db, const VenditaAperta& v, qint32 operazioneContabile,
                         posting::ArrayContabili& salvati, int bancomat);

// A counter sale with nothing in it: no row, no copy taken back from an earlier sale. It holds no
// entry of its own (the window working on it keeps one of zeros, which its release takes): its
// entry is written with its first amount, and goes when nothing is left in it (its rows gone to
// a customer's document, or taken back).
bool venditaVuota(db::Database& db, const VenditaAperta& v);
// The entry of such a sale, every line of it at 0, goes (in the caller's transaction); an entry
// with an amount stays.
void togliEntrataVuota(db::Database& db, const VenditaAperta& v, qint32 operazioneContabile);

// The lines last registered for the sale entry, read from its accounting rows (filled when an
// operation is loaded).
posting::ArrayContabili righeRegistrate(db::Database& db, const VenditaAperta& v, qint32 operazioneContabile);

// What the sale collected: what its collection lines put on the cash and card accounts (Dare
// less Avere, the cash paid out for used copies bought apart), or what its header records as
// paid (PAGATO) when that is more (a collection a journal entry linked to the sale).
vb::Currency incassato(db::Database& db, const VenditaAperta& v);

// What a counter or bookings-window sale charges its customer, the customer's line of its entry.
// Where the company's prices hold the VAT: its rows' total (TOTALEL, unit prices to the cent) less
// the copies of earlier sales it took back (STORNO_AV), to the cent. With prices without VAT, as
// every sales document with such prices, its rows' net and their VAT: its summary's total (the
// six buckets' taxable and VAT, the copies taken back at their rate, the used copies), to the
// cent; TOTALEL and STORNO_AV stay the rows' net.
vb::Currency addebito(db::Database& db, const VenditaAperta& v);
// The same with the header read (TOTALEL and STORNO_AV), the summary read only where it counts.
vb::Currency addebito(db::Database& db, const VenditaAperta& v, const db::Recordset& testata);

// With prices without VAT, what the goods a bookings-window sale `operazione` holds booked (its
// rows "VP") will be charged: each copy's net and VAT share, each rate's to the cent, as its
// summary's buckets take them once delivered; nullopt where the company's prices hold the VAT
// (what is booked is then what will be charged).
std::optional<vb::Currency> prenotatoConIva(db::Database& db, qint64 operazione);

// What the copies of earlier sales taken back credit the customer (the payment tab's "Storno"):
// STORNO_AV, or with prices without VAT their net and VAT as the summary took them, to the cent.
vb::Currency stornato(db::Database& db, const VenditaAperta& v);

// What the sale still has to collect: what it charges (addebito) less what it collected
// (incassato), Null as 0.
vb::Currency daIncassare(db::Database& db, const VenditaAperta& v);
// The same as a header read with TOTALEL, STORNO_AV and PAGATO records it (the figures shown
// from the header).
vb::Currency daIncassare(db::Database& db, const VenditaAperta& v, const db::Recordset& testata);

// The collection (REGISTRAincasso) in one transaction: the sale entry posted again, the header's
// `pagato` (Null counts as 0) grown by the amount received, never by the change (at most what
// the sale still has to collect when the write begins), and a collection entry INC: customer A,
// cash (or POS with `bancomat`) D, dated `dataIncasso`. A sale with nothing left to collect
// takes nothing: "Attenzione: Operazione già chiusa." (`chiusa`), nothing written.
struct Incasso {
    vb::Currency ricevuto;     // txtpagato typed by the cashier
    int bancomat = 0;          // "Po&s" ticked
    QDate dataIncasso;         // txtdatapaG
    QString cliente;           // txtCODcli
};
struct EsitoIncasso {
    bool registrato = false;   // false: nothing posted (nothing paid, or reported failure)
    vb::Currency importo;      // the amount posted
    vb::Currency dovuto;       // what the sale had to collect before it
    vb::Currency resto;        // change shown
    bool chiusa = false;       // nothing was left to collect: refused, told
};
EsitoIncasso REGISTRAincasso(db::Database& db, const VenditaAperta& v, qint32 operazioneContabile,
                             posting::ArrayContabili& salvati, const Incasso& i);

// What a counter sale collected goes with the part of it handed to a customer's document
// (operation `operazione` of `tabella`, "vlm_01t" or "vlm_01tb", party `cliente`), inside the
// caller's transaction, once the rows moved and both documents posted. With nothing left on the
// counter every collection goes; otherwise what it collected beyond what stays on the counter
// charges (the rows left, less the copies of earlier sales it took back), from the collections
// that brought money in, the latest first (one divided into two registrations where the part
// ends inside it; a refund stays), never below nothing. A collection moves whole: the customer's
// line onto that document's party, the cash and card lines as they were, each line naming the
// sale it came from (EXOPERMOMA); what each header records as paid, what is left to collect and
// whether it is open follow.
void portaIncassi(db::Database& db, const VenditaAperta& v, const QString& tabella, qint64 operazione,
                  const QString& cliente);

// The difference still to collect on the whole operation (AGGIORNAsaldo): avere - dare of the
// account rows shown; the header's testpartita becomes "C" when they are equal, else "A".
struct Saldo {
    vb::Currency TOTALEavere, TOTALEdare, TXTDIF;
    bool rosso = false;        // TXTDIF above zero
};
Saldo AGGIORNAsaldo(db::Database& db, const VenditaAperta& v);

} // namespace velmo::posting
