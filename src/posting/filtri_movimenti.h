#pragma once
// Which operation rows count as stock movements. Every stock card, the article card, the sales
// reports, the rebuild of the stock counters and the archive check follow the one rule below,
// so they all count the same rows: the rows that stand for goods the postings moved.
//
// A row stands for a stock movement unless it is
// - a copy made by invoicing (OPEFATDIF is its own operation): an invoice's copies of delivery
//   notes' or vouchers' rows repeat a movement their source rows stand for;
// - written by the acquisition of a delivery-note row (vlm_acquisiti, "DDT" or "DDTVEN", a row
//   written, into an invoice or another delivery note): its movement was taken back, the note's
//   row stands for the goods (an archive that kept its takes in the rows' marks alone, imported
//   from version 2.0 or from before the record, gets the records from them: acquisiti.h);
// - an extra description line of its article's row (LEGATOA "n-_-code", its own code);
// - a row without article.
// A source row keeps standing whatever invoice or document took it (OPEFATDIF 0 or another
// operation's number). It stands for its quantity plus what acquisitions took off it in part
// (a delivery-note row) or bought of it (QUAF of a consignment row): `QUANTITAmovimento`.
#include <QString>
#include <QVariantList>

namespace velmo::db {
class Database;
}

namespace velmo::posting {

// A piece of WHERE text and the values of its "?" placeholders, in order.
struct CondizioneSql {
    QString testo;
    QVariantList valori;
};

// What the rule reads of a row.
struct RigaMovimento {
    QString codice;
    QString legatoa;
    qint64 operazione = 0;
    qint64 opefatdif = 0;
    bool scrittaDaDdt = false; // written by the acquisition of a delivery-note row
    qint64 opeAp = 0;          // the operation of last year it was carried from (0: this year's)
    QString tqua;              // its movement type, any case
};

// A row carried from last year with its document (OPE_AP set): it moved last year's stock and
// VAT, except bookings and consignment rows, which go on as this year's.
bool rigaAnnoPrecedente(qint64 opeAp, const QString& tqua);

// A copy made by invoicing: it names its own operation in OPEFATDIF.
bool copiaDiFatturazione(qint64 operazione, qint64 opefatdif);
// An extra description line: linked to a row of its own article ("n-_-code").
bool rigaDescrizione(const QString& codice, const QString& legatoa);
// The rule, on a row read into memory.
bool rappresentaMovimento(const RigaMovimento& r);

// The condition on valid movements of the rows table "01C" (vlm_01c) or "01CB" (vlm_01cb),
// in any case; the caller's variable is upper-cased. It begins with " AND ((", to follow a
// condition the caller already has, and holds no values of its own. A row passes when it is of
// a kind that moves stock (VF, NC, SS, GI, VG, SV, AM, BF), stands for a stock movement by the
// rule above, and is not removed (TQUA "RE"). A Null movement type keeps the row out. Another
// table code shows "anomalia filtro_movimaga" and gives the empty text.
QString FILTROmovimaga(QString& tabella);

// Which of the delivery-note acquisitions the rule asks about the archive holds: rows taken in
// part (their quantity counts on the source row) and rows that wrote a row (the source row's
// movement taken back). A pass over every row leaves out the searches of those it holds none
// of: the same rows and quantities, without two searches per row.
struct AcquisizioniDdt {
    bool prese = true;   // some row taken in part
    bool scritte = true; // some row written
};
AcquisizioniDdt acquisizioniDdt(db::Database& db);
// FILTROmovimaga without the search of rows written, where the archive holds none.
QString FILTROmovimaga(QString& tabella, const AcquisizioniDdt& a);

// The quantity a row of "01C" or "01CB" (any case; anything else reads "01CB") stands for, as
// an SQL expression on the table's own name: QUA, plus what acquisitions took off it in part,
// plus what was bought of a consignment row (QUAF).
QString QUANTITAmovimento(const QString& tabella);
// The same without the search of rows taken in part, where the archive holds none.
QString QUANTITAmovimento(const QString& tabella, const AcquisizioniDdt& a);

// The WHERE part of the query of one article's movements, with its ORDER BY: the rows of
// `codice` in field `campoCodice` (as the caller's FROM clause names it), of `magazzino`
// unless empty, of the variant `chiave` when both it and `tipoVariante` are given; this
// year's own rows, or bookings and consignment rows carried over (VP, CD); valid movements
// only. `tabella` "01C" (any case) gives the conditions on vlm_01c, anything else those on
// vlm_01cb. `campoCodice` and `ordine` are field names of the caller's query, never input;
// the code, store and key are bound values.
CondizioneSql FILTROschedaarticolo(const QString& campoCodice, const QString& codice, const QString& chiave,
                                   const QString& tabella, const QString& magazzino, const QString& tipoVariante,
                                   const QString& ordine);

} // namespace velmo::posting
