#pragma once
// Moving a saved sales document to another customer: the question that shows both customers,
// and the hand-over to the procedure that moves header, rows, price history and postings.
#include "platform/db.h"
#include "posting/tipi.h"

#include <QDate>
#include <QString>

#include <functional>

namespace velmo::sales {

// "Confermi la variazione del cliente" with the old and the new customer's code, name, town
// and VAT number (a customer or a field missing shows as empty).
QString domandaCambioCliente(db::Database& db, const QString& vecchio, const QString& nuovo);

// What the move takes (the window's recordsets and posting arrays).
struct RichiestaCambioCliente {
    db::Recordset* testa = nullptr;
    db::Recordset* corpo = nullptr;
    db::Recordset* iva = nullptr;
    db::Recordset* coge = nullptr;
    QString nuovoCliente;
    posting::ArrayContabili* importi = nullptr;
    posting::ArrayContabili* salvati = nullptr;
    QString programma;
    QDate dataLavoro;
    QString tipoContabile = QStringLiteral("FTV");
    bool riregistra = true;
};

// The move of a document to another party, installed by the area that owns it. It reports its
// own refusals and answers false when nothing was moved.
using CambioCliente = std::function<bool(RichiestaCambioCliente&)>;
void impostaCambioCliente(CambioCliente cambio);
bool cambioClienteDisponibile();
bool eseguiCambioCliente(RichiestaCambioCliente& richiesta);

// The program's move: the posting core's change of party (installed at start-up).
bool cambioPosting(RichiestaCambioCliente& richiesta);

} // namespace velmo::sales
