#pragma once
// Deleting a saved operation of any kind (a sales document, a sale with bookings, a quote, a
// customer or supplier return, a sample-copy issue, a stock load, a manual accounting entry or
// one collection of a sale) with everything it wrote: its rows leave the stock, booking, order
// and party counters and the VAT summary, its accounting lines leave the balances, its header
// and linked records go, and the documents invoiced into it wait to be invoiced again.
//
// A counter sale takes with it the copies it took back from earlier sales (they leave the store
// again, their record goes).
//
// The document windows call ELIMINAoperazione from their F3 action on the header; a true
// result means the operation is gone, and the window closes it without posting. The whole
// deletion is one transaction: a refusal or a database error is reported and nothing of it
// stays.
#include "platform/db.h"

#include <QList>
#include <QString>

#include <functional>

namespace velmo::posting {

// The operation as the window holds it.
struct OperazioneDaEliminare {
    // Kind word, any case: "VENDITE_F", "VENDITE_B", "VENDITE_P", "VENDITE_V", "CL_NOTE",
    // "PREVENTIVI", "SAGGI", "ACQUISTI", "FO_NOTE", "CARICO", "COGE", "ELIMINA-INCASSO".
    QString programma;
    // Header table ("vlm_01t", "vlm_01tb", "vlm_pr"); the rows and the VAT summary follow.
    QString tabella = QStringLiteral("vlm_01t");
    // OPERAZIONE and TIPO of the header; for "ELIMINA-INCASSO" the accounting number and the
    // TIPOMOMA of its lines; for "COGE" the accounting number alone (every line of the entry
    // but the opening movements).
    qint64 operazione = 0;
    QString tipo;
    // "ELIMINA-INCASSO": the NUMRIGA of the collection's lines (empty: every line of the number).
    QList<int> righeIncasso;
    // "ELIMINA-INCASSO" of a document's payment page: the collection was added to the paid
    // amount of its header, and its deletion takes it back ("COGE" always does).
    bool restituiscePagato = false;
    // Called on each article row before it is taken back, with the rows recordset on it, for
    // what a window's rows carry beyond the common ones (a used copy the row sold).
    std::function<void(db::Database&, const db::Recordset& riga)> annullaRigaPropria;
};

// The two questions of a deletion: "Sicuri di eliminare " + prima + "? " and "Confermi la
// cancellazione " + seconda + " e dei relativi movimenti ? " (not asked when empty).
struct FrasiEliminazione {
    QString prima, seconda;
};
FrasiEliminazione frasiEliminazione(const QString& programma);

// Checks the user's right to cancel, asks the questions and deletes. True only when the
// operation is gone.
bool ELIMINAoperazione(const OperazioneDaEliminare& o);
// The same on archive `db` with the cancel right given by the caller.
bool ELIMINAoperazione(db::Database& db, const OperazioneDaEliminare& o, bool UTENTEabilitatomodifiche);

// An operation begun in a window and left before anything went into it - no row, nothing
// taken from another document, no amount on its header, no line but those of its own entry and
// every one of them at 0 - goes whole, with no question: header, VAT summary, entry and linked
// records. Anything else stays as it is. True when it went. One transaction.
bool rimuoveOperazioneVuota(db::Database& db, const QString& tabella, qint64 operazione, const QString& tipo);

// The state of an open item from its lines: "C" closed when Dare and Avere differ by at most one
// cent, "A" open otherwise, whichever side is larger (and when a piece is empty).
QString CONTROLLApartita(db::Database& db, const QString& documento, const QString& tipo, const QString& conto);

} // namespace velmo::posting
