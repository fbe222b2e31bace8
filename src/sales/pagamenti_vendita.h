#pragma once
// Payments of a sales document: the payment kind of its term, the collection entry ("INC") or
// the Ri.Ba / bill mark, the movements list with its Dare and Avere totals, and the balance
// with the open-item state.
#include "sales/documento_vendita.h"
#include "sales/salva_vendita.h"

#include <QList>
#include <QStringList>

namespace velmo::sales {

// LEGGEtipopagamento: the payment kind ("R" Ri.Ba, "T" bill, "C" cash, "B" transfer, "A" other)
// of the term chosen in LISTApaga ("DESCRIPTION --(CODE)"); "" with no term or no document,
// "C" for a term not found or without kind. `txtdesope` takes the term's payment text.
QString LEGGEtipopagamento(db::Database& db, const QString& LISTApaga, bool documentoAperto, QString& txtdesope);

// Whether the term of a list entry ("DESCRIPTION --(CODE)") is paid through a bank (kind "T",
// "B" or "R"): only such a term takes a bank. A term not found has no kind.
bool pagamentoConBanca(db::Database& db, const QString& voce);

// The payment fields.
struct Pagamento {
    QString TIPOpagamento;  // LEGGEtipopagamento's answer
    QString LISTApaga;      // the term
    QString TXTpIMP;        // amount
    QString Conti;          // counter-account ("DESCRIPTION --(CODE)"; none: the cash account)
    QString SEZione = QStringLiteral("Dare");
    QString txtdesope, txtass, txtdataass, txtdatapag;
    QString txtCODcli;      // the customer
    QString numeroDocumento; // txtPnumfat (txtPnumddt for delivery notes)
};

struct EsitoPagamento {
    bool registrato = false; // a collection was posted
    bool riba = false;       // a Ri.Ba or bill term was recorded: rows locked, nothing posted
};

// REGISTRApagamento: a Ri.Ba or bill term is stored in the header (TESTRIBA "S", open item
// closed) and closes the customer's open item; any other kind posts the collection (customer in
// Avere, counter-account in Dare, swapped for a refund or a credit note) and adds it to the
// header's paid amount, in one transaction. An amount of nothing (whatever the term, but a Ri.Ba
// or bill), an amount that is not a number and a payment date that is not a date are refused with
// a message, and so is a collection above what the document still owes, a refund above what it
// owes back, or any on a delivery note whose goods are invoiced (posting/incassi.h).
EsitoPagamento REGISTRApagamento(db::Database& db, const Documento& d, const Pagamento& p);

// A line of the movements list (MOVImenti): its eight columns and its tag (the accounting
// operation number of a movement, "" for the voucher, coupon and summary lines).
struct RigaMovimento {
    QStringList colonne;
    QString tag;
};

// The date column of a movement line, as every document's movements list shows it: the entry
// date `data` (dd/MM/yy) and, after two spaces, the movement's stored time (hh:mm).
QString dataOraMovimento(const db::Recordset& m, const QDate& data);

struct Movimenti {
    bool aggiornato = false;  // false: quotes, or no movement at all (the list stays as it was)
    QList<RigaMovimento> righe;
    vb::Currency TOTALEdare, TOTALEavere;
    QString TXTTOTDEB, TXTTOTCRE, TXTTOTOPE, txtAdiff;
};

// CARICAmovimenti: the document's own lines (not the customer's), the collections on the
// customer's account for it, the book voucher, the coupons and the two summary lines, in the
// order the list shows them. A movement without entry date takes the document's; the header's
// DIFFERENZA takes what its card gives (posting/differenza_documento.h), Avere - Dare.
Movimenti CARICAmovimenti(db::Database& db, const Documento& d, const QString& txtCODcli, const QString& txtNfat);

// AGGIORNAsaldo: the difference, its caption and colour, and the open-item state written into
// the header and into the customer's document row: closed exactly when the document owes nothing
// (posting::statoDovuto).
struct Saldo {
    QString TXTDIF;          // "0.00"
    QString caption;         // of lbladiff / lblpdiff
    bool rosso = false;
    QString TXTPtot;
};
struct DatiSaldo {
    vb::Currency TOTALEdare, TOTALEavere;
    vb::Currency importoCliente; // slot 1 of the entry (quotes)
    QString txtPtotale, txtspetra, txtspeimp, txtspeese;
    QString txtCODcli, txtNfat;
};
Saldo AGGIORNAsaldo(db::Database& db, const Documento& d, const DatiSaldo& s);

// CHIUDEpartita: the open-item state of the party's document row ("C" closed, "A" open).
void CHIUDEpartita(db::Database& db, const QString& documento, const QString& tipoParte, const QString& conto,
                   const QString& stato, qint64 operazione);

} // namespace velmo::sales
