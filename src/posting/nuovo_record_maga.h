#pragma once
// The header of a new operation.
#include "platform/vb.h"

#include <QDate>
#include <QString>

namespace velmo::posting {

// Adds the header of a new operation to `tabella` ("vlm_01t", "vlm_01tb" or "vlm_pr"; any other
// name is refused with JetError 3078) with its first values: party, date, user, accounting
// number, levy code and rate, open item "A", and the menu of origin and party type that follow
// from the menu code (upper-cased in the caller's variable). A header that exists already fails
// with the duplicate-key error 3022 and adds nothing. Returns "".
QString NUOVOrecordmaga(const QString& operazione, const QString& tipo, QString& programma, int scontoDefiscalizzato,
                        const QString& parte, const QString& operazioneContabile, const QString& codivaConai,
                        vb::Currency conai, const QString& tabella, const QDate& data);

} // namespace velmo::posting
