#pragma once
// The account card of a customer, supplier or sub-account: its accounting rows of a period
// and range of documents, in one of seven orders, with a running balance, the period's totals
// and balance, and the checks of the party's invoiced operations. The card window shows it,
// its print lays it on pages.
#include "lookup/lista_modello.h"
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmo::accounting {

// The seven orders of a card, in the order the window offers them.
QStringList ordiniScheda();

// What the card is asked for, as the window's filters hold it.
struct FiltriScheda {
    QString tipoconti;   // "Cliente", "Fornitore", "Sottoconto"
    QString conto;       // the account's code
    QString dal, al;     // period, "GG/MM/AAAA" (anything else: no limit)
    QString fatIni, fatFin; // range of document numbers, compared as texts
    int ordinamento = -1;   // 0..6, -1 none chosen (by registration date)
};

// The card as the list shows it: 13 columns per row (the first the registration date, which
// is also the row's tag on the movement rows), closing rows after the movements.
struct Scheda {
    std::vector<lookup::RigaLista> righe;
    // The same rows as read, each written when it is asked for (ELABORAschedaDifferita fills
    // this alone; ELABORAscheda writes every row into righe too).
    std::shared_ptr<const lookup::RigheDifferite> differite;
    int movimenti = 0;          // movement rows listed
    vb::Currency dare, avere;   // the period's totals
    QString telefono;
    QStringList avvisi;         // the checks' messages, in the order they arose
};

enum class EsitoScheda { Fatta, SenzaConto, DateIncoerenti, NessunMovimento };

// The rows a card selects from the movements (vlm_01m as "m"): the party's kind and registry
// table, the WHERE with its bound values and the ORDER BY of the chosen order.
struct SelezioneScheda {
    bool cliente = false, fornitore = false;
    QString anagrafica; // vlm_cl, vlm_fo or vlm_con
    QString dove;
    QVariantList valori;
    QString ordine;
};
// The selection of `f` (an "Al" left empty takes "Dal"); SenzaConto or DateIncoerenti when it
// selects nothing, Fatta otherwise.
EsitoScheda selezioneScheda(FiltriScheda& f, SelezioneScheda& sel);

// The card's checks of a customer's or supplier's invoiced operations: one message for each
// whose accounting rows are missing or lack an account, a kind or a side.
void controllaOperazioni(db::Database& db, bool cliente, const QString& codice, QStringList& avvisi);

// ELABORAscheda without the window: builds the card of `f` (an "Al" left empty takes "Dal").
EsitoScheda ELABORAscheda(db::Database& db, FiltriScheda& f, Scheda& scheda);
// The same, the rows left to be written as the list shows them.
EsitoScheda ELABORAschedaDifferita(db::Database& db, FiltriScheda& f, Scheda& scheda);

// The detail text of a card row (columns 8, 11 and 12).
QString dettaglioRiga(const lookup::RigaLista& riga);

// The card's print on the current print run: the company block, the title block from the
// window's filters (as its boxes show them), the column headings and the rows, 68 on the
// first page and 67 on the next ones; a page is begun only for a row that does not fit.
struct StampaScheda {
    QString tipoconti, conto, fatIni, fatFin, dal, al, telefono;
    std::vector<lookup::RigaLista> righe;
};
void STAMPAschecont(const StampaScheda& s, const QStringList& intestazione, const QString& modo, const QString& stampante);

} // namespace velmo::accounting
