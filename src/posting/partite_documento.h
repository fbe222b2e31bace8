#pragma once
// The open item of a document as its movements give it: what is still open on the party's
// account, what the journal entries linked to it settled, and the undoing of a settlement when
// the entry that made it is changed or deleted (the same figures the settlement wrote, taken
// back by the same amounts). Also the document's number and date written on the lines of its
// own entry once the document is numbered.
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QString>

#include <map>
#include <tuple>
#include <vector>

namespace velmo::posting::partite {

// The party of a document kind: "C" for "VF" and "NC", "F" for "AM" and "BF", "" otherwise.
QString parteDelTipo(const QString& tipo);

// The movements of document `documento` on a party's account (rows of amount not 0): both
// sides, and the kind and stock operation of the first row that has both (a collection's line
// names the kind alone).
struct SaldoDocumento {
    bool righe = false;
    vb::Currency dare, avere;
    QString tipo;
    qint64 operazione = 0;
    QDate data; // DATADOC of the last row
    vb::Currency residuo() const;
};
// With `tipo`, the lines of another kind (an invoice and a credit note may share a number) are
// left out; a line without a kind counts for either.
// The document's own posting row on the account (a row of its kinds written by its posting):
// its rowid, or an invalid value when the document has none.
QVariant rigaDocumento(db::Database& db, const QString& documento, const QString& tclifor, const QString& conto);

// The rows of entry `esclusa` (one being changed) are left out when it is not 0.
SaldoDocumento saldoDocumento(db::Database& db, const QString& documento, const QString& tclifor, const QString& conto,
                              const QString& tipo = {}, qint64 esclusa = 0);

// One settlement a journal line makes: the line settles document (operazione, tipo) on the
// party's account with its amount (AGGIORNApartite links it through OPEMAGACOLLE).
struct Regolazione {
    qint64 operazione = 0;
    QString tipo, parte, conto, documento, sezione;
    vb::Currency importo;
};
// The settlements carried by the vlm_01m rows `dove` selects (bound `valori`).
std::vector<Regolazione> regolazioni(db::Database& db, const QString& dove, const QVariantList& valori);

// Writes onto each document what changed between the settlements `prima` and `dopo` of the
// same lines: its own row's settled amount (and reference list), and the open-item state of its
// row and header from its movements as they stand now. What it has left to collect and what it
// paid follow its card, moved by the caller's write (posting/incassi.h). Inside the caller's
// transaction.
void applicaDifferenza(db::Database& db, const std::vector<Regolazione>& prima, const std::vector<Regolazione>& dopo);

// The open-item state of document `documento` on the account, from its movements: the row its
// posting wrote and its header (operation, kind) get "C" when the movements balance, "A"
// otherwise.
void aggiornaStato(db::Database& db, qint64 operazione, const QString& tipo, const QString& documento,
                   const QString& tclifor, const QString& conto);

// After the document's own entry is posted again (its lines rewritten or written anew): its
// own row takes back what the journal lines linked to it settled, and its state follows.
void riallinea(db::Database& db, qint64 operazione, const QString& tipo);

// A document a party's line names by its reference: after the line is written, changed or
// deleted, the document's state follows its movements.
struct Nominato {
    QString documento, tclifor, conto;
    bool operator<(const Nominato& o) const {
        return std::tie(documento, tclifor, conto) < std::tie(o.documento, o.tclifor, o.conto);
    }
};
// The documents the party lines that `dove` selects name (read before they are deleted).
std::vector<Nominato> nominati(db::Database& db, const QString& dove, const QVariantList& valori);
// The state of each document named, from its movements as they stand now.
void aggiornaStati(db::Database& db, const std::vector<Nominato>& documenti);

// What the collections of a counter sale added to the paid amount of its header, by sale, read
// from the party lines `dove` selects: a collection line of the sale with no deposit, voucher or
// refund automatism. Every other document's paid amount follows its card, moved with what is left
// to collect (posting/differenza_documento.h).
std::map<std::pair<qint64, QString>, vb::Currency> pagati(db::Database& db, const QString& dove, const QVariantList& valori);
// Moves the headers' paid amounts by what changed from `prima` to `dopo`.
void applicaPagati(db::Database& db, const std::map<std::pair<qint64, QString>, vb::Currency>& prima,
                   const std::map<std::pair<qint64, QString>, vb::Currency>& dopo);

// Document (operation, tipo) about to be deleted: the lines of no document that name its number on
// its party's account (collections typed in the journal) stay its, linked to it, so that a later
// document given the number does not count them as its own (an entry that came to nothing names
// the number too). A line of neither kind of the party's
// stays as it is while another document of the number is on the account. Inside the caller's
// transaction, before the document's own lines go.
void lasciaAlDocumento(db::Database& db, qint64 operazione, const QString& tipo);

// The number and date of a numbered document on every line of its own entry (the entry its
// posting wrote, collections apart), so that its open item and its collections find it; numbered
// again, its collections that named only the old number name the new one, linked to it. The
// lines of no document that already name the number stay with the one other document of the
// account under it, linked to that one.
void numeraRighe(db::Database& db, qint64 operazione, const QString& tipo, const QString& numero, const QDate& data);

// A document without an entry of its own (a delivery note) numbered again: its collections that
// named number `vecchio` name `numero`, the document they settle. Inside the caller's transaction.
void numeraIncassi(db::Database& db, qint64 operazione, const QString& tipo, const QString& vecchio,
                   const QString& numero);

// The collections of document `origine` (a delivery note, a voucher) moved onto invoice `fattura`
// (of kind `tipo`): those that named the document's own number, or none, name the invoice's now
// (none while it has none: its numbering names them), the document they settle, so that its open
// item counts them. Inside the caller's transaction.
void numeraSpostate(db::Database& db, qint64 fattura, const QString& tipo, qint64 origine);

} // namespace velmo::posting::partite
