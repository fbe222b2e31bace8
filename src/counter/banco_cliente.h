#pragma once
// The customer chosen at checkout through the shared picker (ASSEGNAcliente), as far as it
// needs no window: the hand-off file <program folder>\<user>SELCLIENTE and what its answer
// means.
#include "counter/banco_fattura.h"

#include <QString>

namespace velmo::counter {

// The hand-off file of the customer pick.
QString percorsoSelCliente(const QString& PERCORSOprogramma, const QString& utente);
// Before the picker opens: an old answer is deleted.
void preparaSceltaCliente(const QString& PERCORSOprogramma, const QString& utente);

enum class SceltaCliente {
    Nessuno,   // no choice ("1234567890", missing or unreadable file, unknown code): back to txtpagato
    Generico,  // "CL-GE": occasional customer's data on the customer tab (STATOform "CLIENTEGENERICO")
    Cliente,   // a customer of vlm_cl
};
struct RispostaCliente {
    SceltaCliente scelta = SceltaCliente::Nessuno;
    QString CLIENTEassegnato;
    QString ragsoc;
};
// After the picker closed: reads the answer and checks the customer exists.
RispostaCliente leggiSceltaCliente(db::Database& db, const QString& PERCORSOprogramma, const QString& utente);

// The note of the payment panel: "Nuovo cliente C001" CR LF "Cartoleria Alfa".
QString notaNuovoCliente(const QString& codice, const QString& ragsoc);

} // namespace velmo::counter
