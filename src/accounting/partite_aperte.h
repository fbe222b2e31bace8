#pragma once
// The open items of customers or suppliers: the selection of the accounts, and for each listed
// account its heading with the balances, its opening movement and its movements (or, with
// "Solo partite aperte", the documents still open with the rows that settle them). Building the
// list brings the open-item state of every movement read up to date in the archive.
#include "accounting/lista_report.h"
#include "platform/vb.h"

#include <QString>

#include <vector>

namespace velmo::db {
class Database;
}

namespace velmo::accounting {

struct ParametriPartite {
    QString tipo;                  // "F" suppliers, any other code customers, empty: none chosen
    QString ordinamento;           // "DE" by name, "CO" by code, "MA" or empty: the archive's order
    QString zona, agente, provincia;
    bool soloAperte = false;       // "Solo partite aperte"
    bool includiZero = false;      // "Includi saldi uguale a 0"
};

// The entries of the sort box, each with its code.
QStringList ordinamentiPartite();
// The type entries: "Clienti --(C)", "Fornitori --(F)".
QStringList tipiConto();

// The selection of the accounts (bound values).
QString queryConti(const ParametriPartite& p, QVariantList& valori);

namespace cella_partite {
enum : int { Testo = 0, Telefono = 1, Dare = 2, Avere = 3, Saldo = 4, Conto = 5, Movimento = 9 };
}
inline const QString kSeparatore = QStringLiteral("***********************");
inline const QString kMovimento = QStringLiteral("MOV-COGE");

std::vector<ColonnaPixel> colonnePartite();

struct Partitari {
    int selezionati = 0;           // accounts the selection found
    int listati = 0;               // accounts listed
    std::vector<RigaRaggruppata> righe;  // every account's rows, then the total row
    vb::Currency TOTALEgenerale;   // sum of the listed balances
};

// Selects the accounts and builds the list; the open-item states are written in one
// transaction. Accounts with an empty code and the generic accounts "CL-GE" and "GEN" are
// never listed; an account whose balance is 0 only with includiZero.
Partitari CARICApartite(db::Database& db, const ParametriPartite& p);

} // namespace velmo::accounting
