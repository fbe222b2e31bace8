/*
 * Finds one saved operation by building a single-row SELECT: a fixed condition, an optional
 * comparison with the current number, and a sort that puts the wanted row first. Values are bound
 * by position, so each piece of SQL and its parameter must be added in the same order. The archive
 * is only read, and an empty string tells the caller that there is nothing to move to.
 */
#include "posting/testata.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/archivio_aperto.h"

#include <cmath>

namespace velmo::posting {

namespace {

QVariant numeroSql(double n) {
    // Whole numbers are bound as integers. The limit stays below 2^53, about 9.007e15, up to which
    // a double holds every whole number exactly.
    if (std::floor(n) == n && std::fabs(n) < 9e15)
        return static_cast<qint64>(n);
    return n;
}

// The number filter and the order that leaves the wanted row first.
QString filtroEOrdine(const QString& direzione, QVariantList& parametri, const QVariant& numero) {
    QString sql;
    if (direzione == QLatin1String("IN"))
        sql = QStringLiteral(" AND OPERAZIONE < ?");
    else if (direzione == QLatin1String("AV"))
        sql = QStringLiteral(" AND OPERAZIONE > ?");
    else if (direzione == QLatin1String("TXTOPE"))
        sql = QStringLiteral(" AND OPERAZIONE = ?");
    // The number is bound only when a placeholder was added; "PR" and "UL" have none, and an extra
    // parameter would not match the statement.
    if (!sql.isEmpty())
        parametri << numero;
    return sql;
}

// The sort has to agree with the filter. With operations 3, 5, 7 and 9 and the window on 7, "IN"
// keeps 3 and 5, and only the descending order puts 5 first; "AV" keeps 9 and sorts upwards.
QString ordine(const QString& direzione) {
    // "PR" and any other direction take the first row in order of number, "UL" and "IN" the last.
    if (direzione == QLatin1String("UL") || direzione == QLatin1String("IN"))
        return QStringLiteral(" ORDER BY OPERAZIONE DESC LIMIT 1");
    return QStringLiteral(" ORDER BY OPERAZIONE LIMIT 1");
}

QString numeroTrovato(db::Database& db, const QString& sql, const QVariantList& parametri) {
    db::Recordset rs = db.openRecordset(sql, parametri);
    if (rs.EOF_())
        return QString();
    return rs[QStringLiteral("OPERAZIONE")].str();
}

} // namespace

QString RICERCAtestata(const QString& direzione, const QString& tipo, const QString& operazione, QString& programma,
                       const QString& tabella, const QString& menuProvenienza) {
    programma = programma.toUpper();
    db::Database& db = archivioAperto();
    // Val gives 0 for an empty box, so "AV" from there finds the lowest positive number.
    const QVariant numero = numeroSql(vb::Val(operazione));

    if (programma == QLatin1String("COGE")) {
        QVariantList p{QStringLiteral("AC")};
        QString sql = QStringLiteral("SELECT OPERAZIONE FROM vlm_01m WHERE TIPOMOMA <> ?");
        sql += filtroEOrdine(direzione, p, numero) + ordine(direzione);
        return numeroTrovato(db, sql, p);
    }

    // The header table comes from a fixed list.
    const QString t = tabella.trimmed().toUpper();
    // A table name cannot be bound as a parameter and is joined into the SQL text, so only these
    // three names get through.
    if (t != QLatin1String("VLM_01T") && t != QLatin1String("VLM_01TB") && t != QLatin1String("VLM_PR"))
        throw JetError(jet::TableNotFound, QStringLiteral("Tabella sconosciuta: ") + tabella);

    QVariantList p{tipo};
    QString condizione = QStringLiteral(" WHERE TIPO = ?") + filtroEOrdine(direzione, p, numero);
    // The delivery-note table is split by menu: VENDITE_B sees the "VD" headers, other programs
    // the rest. A header with a null MENUPROV satisfies neither comparison.
    if (t == QLatin1String("VLM_01TB") && programma != QLatin1String("VENDITE_B")) {
        condizione += QStringLiteral(" AND MENUPROV <> ?");
        p << QStringLiteral("VD");
    } else if (t == QLatin1String("VLM_01TB")) {
        condizione += QStringLiteral(" AND MENUPROV = ?");
        p << QStringLiteral("VD");
    } else if (t == QLatin1String("VLM_01T") && programma == QLatin1String("FO_NOTE")) {
        condizione += QStringLiteral(" AND MENUPROV = ?");
        p << QStringLiteral("FN");
    } else if (programma != QLatin1String("FO_NOTE") && tabella.trimmed() != QLatin1String("VLM_PR") &&
               tipo != QLatin1String("NC")) {
        // Kind "NC" does not reach this filter, so it is searched across menus.
        condizione += QStringLiteral(" AND MENUPROV = ?");
        p << menuProvenienza;
    }
    QString risultato = numeroTrovato(db, QStringLiteral("SELECT OPERAZIONE FROM ") + t + condizione + ordine(direzione), p);

    // The counter sale and sales and bookings open each other's operations by number.
    if (risultato.isEmpty() && direzione == QLatin1String("TXTOPE") &&
        (programma == QLatin1String("VENDITE_V") || programma == QLatin1String("VENDITE_P"))) {
        // This second search drops the menu condition. It runs only for a typed number, so
        // stepping back and forth stays within the window's own operations.
        db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT OPERAZIONE, SCUOLA FROM ") + t + QStringLiteral(" WHERE TIPO = ? AND OPERAZIONE = ?"),
            {tipo, numero});
        if (!rs.EOF_()) {
            risultato = rs[QStringLiteral("OPERAZIONE")].str();
            // The message only informs: the number found is returned with or without a school.
            if (!rs[QStringLiteral("SCUOLA")].str().isEmpty())
                MsgBox(QStringLiteral("Operazione di vendite e prenotazioni."), dialogs::vbOKOnly);
        }
    }
    return risultato;
}

} // namespace velmo::posting
