#pragma once
// Gathering a customer's open delivery notes, delivery vouchers and quotes into the open sales
// document: the candidates of each kind, and the hand-over to the acquisition dialog.
#include "platform/db.h"
#include "posting/blocchi.h"

#include <QString>

#include <functional>
#include <optional>

namespace velmo::sales {

// Delivery rows of the customer's numbered, not yet invoiced delivery notes marked for
// invoicing, other than operation `operazione`: each row once, by date, operation, row. None
// of these lists holds a document the next year carried over: it is invoiced there.
db::Recordset candidatiDdt(db::Database& db, const QString& cliente, const QString& tipo, qint64 operazione);
// The same delivery notes as whole documents (their headers alone), by date and operation.
db::Recordset candidatiTestateDdt(db::Database& db, const QString& cliente, const QString& tipo, qint64 operazione);
// Vouchers (neither invoice nor delivery-note number, not invoiced, marked for invoicing) of
// the delivery table (vlm_01tb) or of the operations table (vlm_01t), by date and operation.
db::Recordset candidatiBuoni(db::Database& db, const QString& tabella, const QString& cliente, const QString& tipo,
                             qint64 operazione);
// The customer's quotes marked for invoicing, by date and operation.
db::Recordset candidatiPreventivi(db::Database& db, const QString& cliente, const QString& tipo);

// What the sales window hands to the acquisition dialog (frmComodo, mode "ACQ_VEN").
struct RichiestaAcquisizione {
    qint64 A_opecon = 0;            // accounting operation of the target
    qint64 A_opemag = 0;            // operation of the target
    QString ACQclifor;              // customer whose documents are listed
    db::Recordset* ACQrstesta = nullptr;  // header of the target
    QString ACQcosa;                // "DDTVEN" ("DDT" in the reduced edition), "BUONI", "PREVE"
    QString ACQark;                 // "VLM_01TB" for delivery notes
    QString ACQno_me;               // "name (code)"
    QString DA_DOVE = QStringLiteral("ACQ_VEN");
    db::Recordset* ACQrs = nullptr;       // candidates
    db::Recordset* ACQrs2 = nullptr;      // vouchers kept in vlm_01t
    db::Recordset* ACQrscorpo = nullptr;  // rows of the target
};

// The acquisition dialog, installed by the area that owns it; it shows modally, copies the
// chosen rows into the target and marks the sources. Empty until installed.
using DialogoAcquisizione = std::function<void(RichiestaAcquisizione&)>;
void impostaDialogoAcquisizione(DialogoAcquisizione dialogo);
// Shows the dialog; false (and nothing done) when no dialog is installed.
bool mostraDialogoAcquisizione(RichiestaAcquisizione& richiesta);

} // namespace velmo::sales
