#pragma once
// The rows a document took from other documents' rows through the acquisition dialog. Each
// acquisition records its source row and what it took from it and from its header, so that
// taking the row back, or deleting the document that took it, gives the source exactly that
// back (the row's open quantity or its marks, the header's running totals), with no guesswork
// from the row as it may have been edited since.
#include "platform/db.h"
#include "platform/vb.h"

#include <QList>
#include <QString>

namespace velmo::posting::acquisiti {

struct Acquisito {
    qint64 id = 0;               // the record's rowid (0 before it is recorded)
    qint64 operazione = 0;       // the document that took the row
    QString tipo;                // its document kind (also the source's)
    int numrig = 0;              // the row written into it (0: none, a consignment row only closed)
    QString archivio;            // the source: "VLM_01TB" (delivery notes) or "VLM_01T" (operations)
    qint64 opeSorg = 0;          // the source document and row
    int rigaSorg = 0;
    QString cosa;                // "DDT", "DDTVEN" or "CONTO"
    vb::Currency qua;            // the quantity taken
    vb::Currency importo;        // the amount taken off the source header
    bool intera = false;         // the whole open quantity was taken (the row was closed)
    bool scritta = false;        // a row was written into the taking document
    bool chiude = false;         // it took the source's last row waiting: the source was marked invoiced
    // The stock side: the article, its kind and variant, the packages, the taking party.
    QString codice, tipoArticolo, variante;
    vb::Currency colli;
    QString parte;
};

// Records an acquisition inside the caller's transaction; returns its id.
qint64 registra(db::Database& db, const Acquisito& a);
// Forgets one (its row was taken back).
void dimentica(db::Database& db, qint64 id);
// The acquisitions of a document, in the order they were made.
QList<Acquisito> diDocumento(db::Database& db, qint64 operazione, const QString& tipo);

// Gives the source what the acquisition took: the header's running totals, its wait to be
// invoiced when the acquisition ended it, and the row's open quantity or, for a row taken
// whole, its marks. A part given back to a row that another
// document has closed meanwhile comes back as a new open row of the source. Stock is not
// touched here.
void restituisceSorgente(db::Database& db, const Acquisito& a);

// The stock side of a delivery-note row taken into a document ("DDT" a supplier's, "DDTVEN" a
// customer's; "CONTO" needs none): the taking row is written with its ordinary movement, which
// this takes back (`storno` false), since the delivery note already moved the goods; when the
// taking row is reversed, its reversal takes the goods away again and this moves them back
// (`storno` true). Article, main-store and variant counters and the party's progressive
// (`parte`, of the document kind `tipoDocumento`).
void correggeMagazzino(db::Database& db, const QString& cosa, const QString& tipoDocumento, const QString& parte,
                       const QString& codice, const QString& tipoArticolo, const QString& variante, vb::Currency qua,
                       vb::Currency colli, bool storno);

// A document being deleted, before its rows are taken back: every row it took goes back to its
// source with its stock side, and the records go. A consignment row it bought or kept as a gift
// gets back the movement type it was written with ("CDAM", "CDOF"), so that its reversal moves
// the consignment counters back. `righe` is the document's rows table. Inside the deletion's
// transaction.
void restituisceDocumento(db::Database& db, qint64 operazione, const QString& tipo, const QString& righe);

// A row of a document taken back on its own (the document stays), before its reversal: when it
// was taken from another document's row, that row gets back what was taken and the record goes,
// as the deletion of the document would do. Nothing for any other row.
void restituisceRiga(db::Database& db, qint64 operazione, const QString& tipo, int numrig, const QString& righe);

} // namespace velmo::posting::acquisiti
