#include "posting/filtri_movimenti.h"

#include "platform/dialogs.h"

namespace velmo::posting {

namespace {

// The movement condition on one rows table, every field qualified so that it also holds in
// queries that join other tables.
QString condizione(const QString& t) {
    return QStringLiteral(" AND (((%1.TIPO = 'VF' OR %1.TIPO = 'NC')"
                          " AND (%1.OPEFATDIF = 0 OR %1.OPEFATDIF = %1.OPERAZIONE)"
                          " OR %1.TIPO = 'SS' OR %1.TIPO = 'GI' OR %1.TIPO = 'VG' OR %1.TIPO = 'SV'"
                          " OR ((%1.TIPO = 'AM' OR %1.TIPO = 'BF') AND (%1.OPE_ACQU = 0 OR %1.OPE_ACQU IS NULL)))"
                          " AND (%1.LEGATOA = '' OR %1.LEGATOA IS NULL)"
                          " AND %1.TQUA <> 'RE')")
        .arg(t);
}

} // namespace

QString FILTROmovimaga(QString& tabella) {
    tabella = tabella.toUpper();
    if (tabella == QLatin1String("01C"))
        return condizione(QStringLiteral("vlm_01c"));
    if (tabella == QLatin1String("01CB"))
        return condizione(QStringLiteral("vlm_01cb"));
    MsgBox(QStringLiteral("anomalia filtro_movimaga"), dialogs::vbOKOnly);
    return {};
}

CondizioneSql FILTROschedaarticolo(const QString& campoCodice, const QString& codice, const QString& chiave,
                                   const QString& tabella, const QString& magazzino, const QString& tipoVariante,
                                   const QString& ordine) {
    QString codiceTabella = tabella.toUpper() == QLatin1String("01C") ? QStringLiteral("01C") : QStringLiteral("01CB");
    const QString t = codiceTabella == QLatin1String("01C") ? QStringLiteral("vlm_01c") : QStringLiteral("vlm_01cb");
    CondizioneSql c;
    c.testo = QStringLiteral(" WHERE (") + campoCodice + QStringLiteral(" = ?");
    c.valori << codice;
    if (!magazzino.isEmpty()) {
        c.testo += QStringLiteral(" AND %1.MAGA = ?").arg(t);
        c.valori << magazzino;
    }
    if (!chiave.isEmpty() && !tipoVariante.isEmpty()) {
        c.testo += QStringLiteral(" AND %1.NUMPER = ?").arg(t);
        c.valori << chiave;
    }
    c.testo += QStringLiteral(" AND (%1.OPE_AP = 0 OR %1.TQUA = 'VP' OR %1.TQUA = 'CD')) ").arg(t);
    c.testo += FILTROmovimaga(codiceTabella);
    if (!ordine.isEmpty())
        c.testo += QStringLiteral(" ORDER BY ") + ordine;
    return c;
}

} // namespace velmo::posting
