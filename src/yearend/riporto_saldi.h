#pragma once
// The carry-over of balances: what customers, suppliers and sub-accounts owed or were owed at the
// end of last year opens this year as one opening row each (vlm_01m, TIPOMOMA "AC", "Apertura
// conti", no accounting number, no counter-entry). Last year's balances are those its rows add
// up to, read without writing last year's archive; the records missing in the open archive are copied from last year, without last
// year's balances; a run first deletes the opening rows it finds, so running it again carries
// nothing twice; and it ends with every balance of the open archive rebuilt from its rows.
#include "platform/db.h"
#include "platform/vb.h"
#include "yearend/cambio_anno.h"

#include <QDate>
#include <QString>

#include <map>
#include <utility>

namespace velmo::yearend {

// Marks an opening row.
inline constexpr const char* TIPO_APERTURA = "AC";

// Deletes every opening row of `db`. Returns the rows deleted.
int ELIMINAaperture(db::Database& db);

// An account's debit and credit as its rows add up.
struct DareAvere {
    vb::Currency dare, avere;
    vb::Currency saldo() const { return dare - avere; }
};
// By party kind ("C", "F", "O") and code (trimmed, in capitals).
using SaldiConti = std::map<std::pair<QString, QString>, DareAvere>;
// Every account's balance from the rows of `db` (vlm_01m), every row counted as the postings
// and the archive check count it; only reads.
SaldiConti saldiDaRighe(db::Database& db);

// The chart's class of every sub-account of `db` by code (trimmed, in capitals): "A" assets,
// "P" liabilities, "C" costs, "R" revenues, "T" others, "" when neither the sub-account nor its
// ledger names one of these letters; its own classification first, then its ledger's.
std::map<QString, QString> classiConti(db::Database& db);

// What each account opens the new year with: its closing balance, but for the deposits of the
// generic customer's open operations, moved onto the carry-over account (CONTOriporto), which
// the carry-over of suspended operations takes back to the customer with each operation; and
// for the costs and revenues of last year, which open nothing: their result is closed into the
// carry-over account, so that the opening balances as last year's books did.
SaldiConti saldiApertura(db::Database& precedente);

// Every customer's, supplier's and sub-account's stored balance set to what its rows add up to.
void ricalcolaSaldi(db::Database& db);

// The deposits (signed DIFFERENZA) of last year's open operations of the generic customer that
// the carry-over of suspended operations brings into the new year with their operations.
vb::Currency depositiRiportati(db::Database& precedente);

// What a run did.
struct EsitoSaldi {
    // Last year's table of the kind was empty ("C", "F", "S" passes).
    bool nessunCliente = false, nessunFornitore = false, nessunConto = false;
    qint64 clienti = 0, fornitori = 0, conti = 0; // records handled (blank codes left out)
    qint64 aggiunti = 0;                            // records copied into the open archive
    qint64 righe = 0;                               // opening rows written
    qint64 tolte = 0;                               // opening rows of an earlier run deleted
};

// One opening row: "D" with the balance when positive, "A" with its opposite when negative,
// nothing (false) when zero.
struct RigaApertura {
    QString sezione;
    vb::Currency importo;
};
bool rigaApertura(vb::Currency saldo, RigaApertura& riga);

// The whole run, from last year's archive `precedente` (only read) into the open one `corrente`,
// dated 1 January of the open archive's year (of `dataLavoro`'s when it names none) and written
// by `utente`. Everything written is one transaction, rolled back when the run fails (JetError)
// or the user stops it (Annullato), which reach the caller.
EsitoSaldi RIPRENDEsaldi(db::Database& corrente, db::Database& precedente, const QDate& dataLavoro,
                         const QString& utente, const Avanzamento& avanzamento);

} // namespace velmo::yearend
