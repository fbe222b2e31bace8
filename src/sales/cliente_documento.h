#pragma once
// The customer of a sales document: the registry record the window shows and the checks a
// sale makes on it (credit limit, cash only, blocked), and the hidden customer list of the
// window's customer picker. Reads only.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmo::sales {

inline const QString kClienteGenerico = QStringLiteral("CL-GE");
inline bool clienteGenerico(const QString& codice) { return codice.trimmed().toUpper() == kClienteGenerico; }

struct ClienteDocumento {
    QString codice, ragsoc, via, citta, cap, piva, cf, telefono, email;
    QString listino;  // LIStino text: "Listino 1".."Listino 5", "Acquisto 9"
    vb::Currency saldo, fido;
    QString status;   // upper-cased: "A" cash only, "B" blocked
    QString coddest, codpaga, codbanc, codtras, codvett, codiva;
    std::optional<QString> trasporto; // Null: no default
};

// The customer of `codice`; nullopt when it is not in vlm_cl. A postcode stored as a number
// gets back its leading zeros (five digits).
std::optional<ClienteDocumento> leggeCliente(db::Database& db, const QString& codice);

// The credit-limit question, or "" when the limit is 0 or not reached (equality is reached).
QString domandaFido(const ClienteDocumento& c);

// The hidden list of the sales-document window: two new-customer entries, the generic
// customer, then every named customer in name order, in aligned columns. Empty when the
// registry holds no customer.
QStringList vociClientiVendite(db::Database& db);

} // namespace velmo::sales
