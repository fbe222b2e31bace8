#pragma once
// The VAT registers of sales ("V": invoices VF and credit notes NC, parties are customers) and
// of purchases ("A": invoices AM and credit notes BF, parties are suppliers) for a period: the
// checks of the parameters, the selection of the documents and the rows of the register list,
// one per VAT rate of each document, closed by a totals row.
#include "accounting/lista_report.h"
#include "platform/vb.h"

#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace velmo::db {
class Database;
}

namespace velmo::accounting {

// The parameters as the register window holds them.
struct ParametriRegistro {
    QString registro = QStringLiteral("V");  // "A" purchases, anything else sales
    QString txtdat1, txtdat2;                 // "GG/MM/AAAA" or the empty mask
    QString txtsez;                           // section of the sales register, empty: all
    bool soloFatture = false, soloNote = false;
    QString ordinamento;                      // the sort entry's text
    // The documents of these operations alone (the archive check of a day's documents): read by
    // their numbers.
    std::optional<std::set<qint64>> operazioni;
};

// The entries of the sort order, in their order.
QStringList ordinamentiRegistro();
// The text the sort box shows when no entry is chosen.
inline const QString kOrdinamentoIniziale = QStringLiteral("Per data registrazione");

// A refused parameter: the message and the object name of the field that takes the focus.
struct ErroreParametri {
    QString messaggio;
    QString campo;
};
std::optional<ErroreParametri> CONTROLLAparametri(const ParametriRegistro& p);

// The cells of the register list.
namespace cella_registro {
enum : int {
    DataReg = 0, Parte = 1, Sezionale = 2, Documento = 3, DataDoc = 4,
    Imponibile = 5, CodiceIva = 6, Imposta = 7, Totale = 8,
    ChiaveData = 9, ChiaveNumero = 10, Codice = 11, Operazione = 12
};
}
// The list's columns: heads, widths, alignment, sort keys.
std::vector<ColonnaPixel> colonneRegistro();

struct Registro {
    std::vector<RigaRaggruppata> righe;       // documents, their further rates, then the totals row
    bool trovati = false;               // the selection found documents (before the zero test)
    int documenti = 0;                  // documents listed
    vb::Currency TOTALEimponibile, TOTALEiva;
};

// The headers the purchases register reads: the invoice loads and returns, and the delivery
// notes (a supplier's completed with its invoice number and date on the foot stays there). With
// `perOperazioni` each table is read for a list of operations, bound twice (valoriJson).
QString testateAcquisto(bool perOperazioni = false);

// The selection (SQL with bound values) of the register.
QString queryRegistro(const ParametriRegistro& p, QVariantList& valori);
// Selects the documents and builds the rows. A document whose rate slots add up to 0 is not
// listed; when none is listed there is no totals row either. Amounts are never cut, and the
// totals are the sums of the amounts themselves. A credit note, posted with the amounts of a
// sale, is listed and counted with the opposite sign. The rows of an earlier register given in
// `riuso` lend their room to the new ones.
Registro CARICAregistro(db::Database& db, const ParametriRegistro& p, std::vector<RigaRaggruppata> riuso = {});

} // namespace velmo::accounting
