/*
 * Turns the line left by the school pick into the field's text, built from the archive row rather
 * than from the line itself.
 */
#include "bookings/prenot_scuola.h"

#include "platform/dialogs.h"

#include <QRegularExpression>

namespace velmo::bookings {

std::optional<QString> SCUOLAscelta(db::Database& db, const QString& rigaScelta) {
    const QString codice = rigaScelta.trimmed();
    // These two values mean no choice, so they return before the warning.
    if (codice.isEmpty() || codice == QLatin1String("1234567890"))
        return std::nullopt;
    // A line of another shape or over 20 characters skips the query and ends at the warning below.
    static const QRegularExpression forma(QStringLiteral("^[A-Za-z0-9._/-]{1,20}$"));
    if (forma.match(codice).hasMatch()) {
        db::Recordset rs =
            db.openRecordset(QStringLiteral("SELECT CODICEISTI, ISTITUTO FROM vlm_sc WHERE CODICEISTI = ?"), {codice});
        if (!rs.EOF_())
            return rs[QStringLiteral("ISTITUTO")].str() + QStringLiteral(" --(") +
                   rs[QStringLiteral("CODICEISTI")].str() + QStringLiteral(")");
    }
    MsgBox(QStringLiteral("Attenzione: Scuola scelta non trovata in archivio."));
    return std::nullopt;
}

} // namespace velmo::bookings
