#pragma once
// The periodic sales report: the sale rows of a period by article, detailed (one line a row) or
// synthetic (one line an article), the totals by movement type, the analysis of the sales by how
// they were documented and the collections of the period.
#include "reports/lista_report.h"
#include "reports/scheda_articolo.h"

#include "platform/vb.h"

#include <QDate>
#include <QString>

#include <vector>

namespace velmo::db {
class Database;
}

namespace velmo::reports {

struct FiltriVendite {
    FiltriScheda articoli;            // the article filters, the variant, TIPOMOV, the code, the order
    QString descrizione, descrizione2; // the description range
    bool sintetica = false;           // "Stampa sintetica"
    bool senzaUtile = false;          // "Non stampare utile realizzato"
    bool supervisore = false;         // the margin totals of the synthetic listing are shown
};

// The query of one pass over the sale rows (movement type VE) with their article and header,
// how each sale was documented and the goods each row stands for; `prese` false when no
// delivery-note row was taken in part (each row then stands for its own quantity). Without
// `ordinate` the rows come in no order, each with its article's rank and its rowid.
SelezioneSql queryVendite(FiltriVendite& f, bool bolle, bool prese = true, bool ordinate = true);

// The columns of the report's list.
std::vector<ColonnaTwip> colonneVendite(const FiltriVendite& f);

// The accumulators of the analysis. Each sale row is counted once in `totale`, and in exactly one
// of invoice, delivery note or counter; the rows recorded in operations of other dates are shown
// apart. A customer's return is no sale and is in none of them.
struct AnalisiVendite {
    vb::Currency qFattura, iFattura, qDdt, iDdt, qBanco, iBanco, qAltreDate, iAltreDate, qTotale, iTotale;
    bool vuota() const;
};

// The report's lines, an analysis and the collections; empty when no sale row is found.
struct RapportoVendite {
    std::vector<LineaLista> righe;
    AnalisiVendite analisi;
    int letti = 0;
    bool interrotto = false; // stopped by the progress: no lines
};
RapportoVendite rapportoVendite(db::Database& db, FiltriVendite& f, const Avanzamento& avanzamento = {});

// The net collections of the period on one ledger sub-account: debit less credit, each line
// to two decimals.
vb::Currency TOTALIZZAincassi(db::Database& db, const QString& conto, const QDate& dal, const QDate& al);

} // namespace velmo::reports
