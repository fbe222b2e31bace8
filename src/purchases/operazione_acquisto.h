#pragma once
// A purchase operation (stock load "AM", supplier return "BF") without its window: the
// repairs and writes of its opening, and the numbering of a new one. Each function that
// writes is one transaction (a savepoint inside the caller's) and leaves nothing half-written.
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QString>

namespace velmo::purchases {

// The tables and kind of the window (its public members; blanks and case do not matter).
struct TabelleAcquisto {
    QString programma; // PRO_GRAMMAMMA: "ACQUISTI" or "FO_NOTE"
    QString tipo;      // TI_PO: "AM" or "BF"
    QString testata;   // ARK_TVEN: "vlm_01t" or "vlm_01tb"
};

// The header table of purchases, trimmed and lower-cased ("vlm_01t" or "vlm_01tb"); any other
// name is refused with JetError 3078, so that only these names reach a statement.
QString tabellaTestataAcquisto(const QString& nome);

// RECORDcontabile of a load or return: posted to accounting exactly while it has a supplier
// invoice or credit-note number. Other kinds keep `attuale`.
bool RECORDcontabileDi(const QString& tipo, const QString& fat, bool attuale);

// The supplier document typed for a new operation, as the header fields hold it.
struct DocumentoFornitore {
    QString dataFattura, numeroFattura; // txtDfat, txtNfat
    QString dataDdt, numeroDdt;         // txtDddt, txtNddt
    bool valido = false;                // DOCUMENTOvalido
};

// The writes below are each one transaction, run again whole while another workstation keeps the
// archive busy; past a few short retries they are refused (posting::PostingRefused) after the
// busy message, nothing written.
//
// Writes the supplier document back into the header of the operation: invoice number and date
// when the invoice date is a valid date, delivery-note number and date likewise. A return by
// delivery note (delivery-note table, menu other than "ACQUISTI", valid document) moves the
// delivery-note counter forward to its number (aggiornaNumeroBolla: never backwards). Nothing is written when neither date is valid.
void SCRIVEdocumentoFornitore(db::Database& db, const TabelleAcquisto& t, qint64 operazione,
                              const DocumentoFornitore& d);

// The accounting number of the operation: the header's OPERCO, or a new one (stored in OPERCO)
// when it is empty or 0.
qint32 ASSEGNAcontabileOperazione(db::Database& db, const TabelleAcquisto& t, qint64 operazione);

// The supplier rows of the operation's own entry (vlm_01m, accounting number `operco`, kind
// `tipo`) must name the operation's supplier: the first that names another one is moved to
// `fornitore`, and its amount goes with it from the old supplier's balance to the new one.
// Returns the account replaced, "" when every supplier row was in order.
QString CORREGGEfornitoreEntry(db::Database& db, qint32 operco, const QString& tipo, const QString& fornitore);

// A new operation's numbers and header.
struct NuovaOperazione {
    qint64 numero = 0;        // operation number (TXTTESTricerca)
    QString operco;           // accounting number (TXTOPECON), "0" for a return
    bool esistente = false;   // the number was already taken: nothing written, that operation opens
};

// Numbers a new operation from the company counters ("CARICO": a load, or a return with a
// credit note, `contabile`; "RESO": a return by delivery note) and writes its header for
// `fornitore` (its defiscalised discount read from the supplier) on the company archive. A number that already names an operation of the table is never
// written over: the header keeps its own supplier and `esistente` reports it (after the
// message "Attenzione: Esiste già una operazione con questo numero."). The numbers stay used
// whatever happens next. No number (0) when the year is closed or the archive stays busy (each
// told).
NuovaOperazione NUOVAoperazioneAcquisto(const TabelleAcquisto& t, bool contabile, const QString& fornitore,
                                        const QDate& data, const QString& codivaConai, vb::Currency conai);

} // namespace velmo::purchases
