#pragma once
// Numbers of customer credit notes: one counter for the company (vlm_ditt.nocre); the section
// only narrows the checks for a number already given or one skipped.
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace velmo::sales {

// A number made of digits alone (at least one); anything else is refused before any write.
bool numeroDocumentoValido(const QString& numero);

struct DocumentoNumerato {
    QString clifor;
    QDate datafat;
};

// The first header of `tabella` (vlm_01t, vlm_01tb or vlm_pr) of kind `tipo` with the number
// `numero` in the section whose numeric value is `sezione`.
std::optional<DocumentoNumerato> cercaNumero(db::Database& db, const QString& tabella, const QString& numero,
                                             const QString& tipo, const QString& sezione);

struct NumeroNotaCredito {
    qint64 operazione = 0;
    QString tipo;
    QString numero;
    QString sezione;
    QDate data;
    std::optional<vb::Currency> peso, colli; // only when the boxes hold a number
};

// Writes number, section, date (and weight and packages when given) into the header and the
// number into the company's credit-note counter, even when lower than what it held. One
// transaction.
void scriviNumeroNotaCredito(db::Database& db, const QString& tabella, const NumeroNotaCredito& n);

} // namespace velmo::sales
