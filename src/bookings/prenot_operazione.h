#pragma once
// A sales-and-bookings operation as the window opens, saves and leaves it, without the window:
// the invoicing-origin check, the repairs of a header read at opening, the sale entry brought
// in step with the rows, the header save and the captions.
#include "platform/colonne_testata.h"
#include "platform/db.h"
#include "posting/blocchi.h"
#include "posting/riga_vendita.h"
#include "posting/tipi.h"
#include "posting/vendita_aperta.h"

#include <QDate>
#include <QString>

#include <vector>

namespace velmo::bookings {

// The operation as the window works it: kind "VF", program "VENDITE_P".
posting::VenditaAperta venditaPrenotazioni(qint64 operazione, const QDate& data);

// True when the header was written by the invoicing window (MENUPROV "VF", any case): it is
// opened only from there. False also for a header that does not exist.
bool DAfatturazione(db::Database& db, qint64 operazione);

// Null repairs of a header at opening, in one write: FAT "", BUONO 0, VALCEDVERSATI 0, and
// CODIVA "" when it is "0". Returns IMPORTATO (0 when not carried to the next year).
qint64 RIPARAtestata(db::Database& db, qint64 operazione);

// The sale entry ("FTV") brought in step with the rows, in one transaction: the operation gets
// an accounting number and a VAT summary when it has none, its totals are recomputed from its
// rows, and its entry is posted again over the amounts it last posted (read from its lines
// first, so the balances never count an opening twice). An operation without rows keeps no
// entry: lines it still has are taken out of the balances and deleted. A refused posting is
// reported by the posting core and leaves everything as it was (`riuscita` false); so does an
// archive another workstation keeps busy past a few short retries (after the busy message).
struct EntrataVendita {
    bool riuscita = false;
    qint32 operco = 0;
    posting::ArrayContabili salvati; // the entry as now posted (empty without rows)
};
EntrataVendita AGGIORNAcontabilita(db::Database& db, const posting::VenditaAperta& v);

// The same inside the caller's transaction, for a write that changes the rows and keeps their
// entry in step with them. False when the totals could not be recomputed: the caller gives its
// write up.
bool entrataInPasso(db::Database& db, const posting::VenditaAperta& v);

// The sign-in's and the release's routine for an operation of this window (MENUPROV "VP" of
// vlm_01t): its totals and sale entry brought in step with its rows (entrataInPasso), in the
// caller's transaction. The heading it is listed under, or "" when the header is not one of them.
QString RIALLINEAprenotazione(db::Database& db, const posting::TestataBloccabile& t);

// A new operation of the window (F11): its numbers and its header for the generic customer, in one
// write run again whole while another workstation keeps the archive busy. `numero` 0 when no
// number was given (a closed year, or the archive still busy: each told); `esiste` when the
// number already named an operation (nothing written over it, the counters moved on all the same).
struct NuovaOperazione {
    qint64 numero = 0;
    QString operco;
    bool esiste = false;
};
NuovaOperazione NUOVAoperazione(db::Database& db, const QString& programma, const QDate& data);

// A row of the window (posting::SCRIVEriga, the same arguments and answer) with the sale entry
// brought in step in the same write, so that no workstation meets the row without its entry. Run
// again whole while another workstation keeps the archive busy; then not written, after the busy
// message.
posting::EsitoRiga SCRIVEriga(db::Database& db, const posting::VenditaAperta& v, posting::RigaBanco& riga,
                              const QString& tasto, const QString& tqua, vb::Currency quaOrdine, qint32 progUsato,
                              int& ULTIMAriga, posting::TotaliBanco& totali);

// A written row changed in place (posting::SALVAriga, the same arguments and answer) with the
// sale entry following in the same write what the change moved of the totals and VAT summary; a
// booking taken back ("Eliminato") is left as it is, not written.
// Run again whole while another workstation keeps the archive busy; then not changed.
posting::EsitoRiga SALVAriga(db::Database& db, const posting::VenditaAperta& v, int numrig, posting::RigaBanco& riga,
                             int& ULTIMAriga, posting::TotaliBanco& totali);

// Takes the entry of an operation left without rows out of the balances and deletes it; true
// when there was one. The caller holds no transaction: this one is its own.
bool TOGLIEentratavuota(db::Database& db, const posting::VenditaAperta& v);

// The customer data typed in the header fields, as they are saved.
struct DatiTestata {
    QString nome, via, citta, cap, prov, documento, telefono, email;
    QString scuola; // school code
    QString classe, sezione;
    QString importoBuono, numeroBuono, dataBuono, buonoConsegnato;
    QString cedole, cedoleConsegnate, descrizioneCedole;
    QString fidelity1, fidelity2;
    // The boxes the window declares with a header column of their own and no member.
    std::vector<forms::ValoreColonna> altre;
    // The header column the save writes each member to, in its form.
    static const std::vector<forms::ColonnaDati<DatiTestata>>& colonneDati();
};
// Writes the customer data into the header (SALVAtestata): the province too, the postcode as
// typed (leading zeros kept), numbers that are not numbers as 0, the voucher date only when it
// is a date, the menu "VP" when the header has none, the last access the working date.
void SALVAtestata(db::Database& db, qint64 operazione, const DatiTestata& d, const QDate& DATAlavoro);

// The caption of a shown operation: "Oper. 12 del 10/03/2024 -Vendite e prenotazioni (1)",
// with "          -Ultimo accesso cliente: dd-mm-yy" when the customer came before.
QString captionOperazione(const QString& numero, const QString& data, const QString& captionPrima,
                          const QDate& ultimoAccesso);

} // namespace velmo::bookings
