#pragma once
// The balance report: the stored balances of the customers, suppliers or sub-accounts that a
// few filters select, optionally each with its account card (opening movement, movements,
// and with open items only, the payments of each item), and the grand total; and its print.
// Showing the report writes nothing: the open-item state of a movement is computed, not
// stored.
#include "lookup/lista_modello.h"
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace velmo::accounting {

struct FiltriProgressivi {
    QString tipo;      // "C" customers, "F" suppliers, "S" sub-accounts (any other: customers)
    QString zona, agente, provincia;
    QString ordine;    // "DE" description, "CO" code, "MA" ledger
    bool schede = false;       // each account's card under it
    bool soloPartite = false;  // the card's movements of open items only
    bool zero = false;         // accounts with a zero balance too
};

// The accounts the filters select, in their order, with the fields the report writes.
db::Recordset SELEZIONAconti(db::Database& db, const FiltriProgressivi& f);

// The detail text of an account line (code, zone, agent, province, VAT number, tax code) and
// of a movement line (accounting and stock operation).
QString dettaglioConto(const db::Recordset& conto, const QString& tipo, const QString& provincia);
QString dettaglioMovimento(const db::Recordset& movimento);

// The report's lines: an account line per account (its name as text, sub-items 1..12), under
// it with the cards the detail lines (sub-item 9 "MOV-COGE") and a separator line, and the
// total line last. Column 0 is the line's text, column n the sub-item n. With `differite` the
// lines come as `differite` instead, each written when it is asked for (a list writes those it
// shows), and `righe` stays empty.
struct Progressivi {
    std::vector<lookup::RigaLista> righe;
    std::shared_ptr<const lookup::RigheDifferite> differite;
    vb::Currency totale;
};
Progressivi ELABORAsaldi(db::Database& db, db::Recordset& conti, const FiltriProgressivi& f, bool differite = false);

// The column headings of the report for a kind.
QStringList intestazioniProgressivi(const QString& tipo);

// The print on the current print run, from the report's lines as the window shows them.
struct StampaProgressivi {
    QString tipo, zona, agente, provincia;
    bool dettagli = false;   // the account detail texts under the account lines
    QStringList intestazioni;
    std::vector<lookup::RigaLista> righe;
};
void STAMPAprogre(const StampaProgressivi& s, const QStringList& intestazione, const QString& modo, const QString& stampante);

} // namespace velmo::accounting
