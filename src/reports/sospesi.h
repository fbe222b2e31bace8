#pragma once
// The open operations of the sales: balances owed by or to customers, delivery vouchers and
// delivery notes still to invoice, unpaid invoices, book vouchers and coupons not delivered,
// booked articles. One selection over the operation headers and one over the delivery-document
// headers, listed with their running totals and a summary, as the consultation window shows
// them and its print lays them out.
#include "platform/db.h"
#include "platform/vb.h"
#include "reports/cornice_elenco.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace velmo::reports {

struct FiltriSospesi {
    QString tipo;      // "", "NC", "ND", "BD", "DD", "FD", "BC", "CD", "LP"
    int ordine = 0;    // 0 name, 1 operation, 2 school, 3 town, 4 balance
    QString cliente, scuola, classe, sezione;
    bool escludiBanco = false;        // leave out counter sales
    bool soloConPartitaIva = false;   // every customer but the generic one
    bool soloGenerici = false;        // the generic customer only
    bool soloRiportate = false;       // carried over from the previous year
    bool soloDaRiportare = false;     // not carried over to the new year yet
};

// One row of the list: its ten columns ("Ope." first), the operation as its tag (empty on
// separator and summary rows), and the mark of a summary row, which the print lays out as such.
struct RigaSospesi {
    QStringList celle;
    QString tag;
    bool riepilogo = false;
};

struct ElencoSospesi {
    QString messaggio;             // a refusal or "nothing selected": no list
    std::vector<RigaSospesi> righe;
    std::array<vb::Currency, 7> totali{}; // slots 1 to 6
};

// The kind's code in the kind box's entries.
QStringList vociTipoSospeso();
QStringList vociOrdinamento();
// The ten columns of the list of a kind, on screen and on paper. The print reads a row's tag for
// the operation and the list's columns after it as its cells (cell 0 the customer).
std::vector<ColonnaElenco> colonneSospesi(const QString& tipo);

// The selection of `f` on `tabella` ("vlm_01t" or "vlm_01tb"): conditions and ordering, values
// as parameters.
QString filtroSospesi(const FiltriSospesi& f, QVariantList& parametri);

// Runs the consultation: the first table for the kind, then (but for BD and DD) the delivery
// documents under a heading of their own; each pass ends with its summary as the kind wants.
// The list sorted on a column's texts (ignoring case; `discendente` from the highest), each run
// of operations in its own place: the summary, title and blank lines (no operation) stay where
// they stand, so that a sort never mixes a total in among the operations.
void ordinaSospesi(std::vector<RigaSospesi>& righe, int colonna, bool discendente);
ElencoSospesi ELABORAsospesi(db::Database& db, const FiltriSospesi& f);

} // namespace velmo::reports
