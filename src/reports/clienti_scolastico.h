#pragma once
// The sales of school customers: the operations of kind "VF" chosen by school, class, section,
// period, vouchers, coupons and origin, listed with one amount each, their count and their total.
#include "platform/db.h"
#include "reports/cornice_elenco.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmo::reports {

struct FiltriClisco {
    QString scuola;           // school code; empty: every school
    QString classe, sezione;  // as typed; empty: no condition
    QDate dal, al;            // the period, both days included; used only when both are valid
    bool soloBuoni = false;   // with a book voucher
    bool soloCedole = false;  // with book coupons
    bool soloIntegrativo = false; // with a supplementary voucher
    bool soloVenditePrenotazioni = false; // made in the sales-and-bookings window
    int ordine = -1;          // the order entry chosen (0..4); -1: none, by name
};

// The order entries, as the window lists them.
QStringList vociOrdineClisco();
// The list's columns, on screen and on paper.
const std::vector<ColonnaElenco>& colonneClisco();

struct ElencoClisco {
    QString messaggio;          // set when nothing can be listed
    std::vector<LineaLista> righe; // the operations, then the count and total lines
    int operazioni = 0;
};

// The query with its values bound, and the list it gives. A class that is not a number lists
// nothing and says so.
ElencoClisco ELABORAlista(db::Database& db, const FiltriClisco& f);

// The customer and school cells of an operation.
QString cellaCliente(const QString& clifor, const QString& nome);
QString cellaScuola(const QString& scuola, const QString& classe, const QString& sezione);

// The criteria line of the print ("Con buono, Cedole, Buono integrat." ...).
QString criteriClisco(bool buoni, bool cedole, bool integrativo);

} // namespace velmo::reports
