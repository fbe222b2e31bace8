#include "lookup/sezioni.h"

#include "platform/context.h"

namespace velmo::lookup {

QString LEGGEsezioni(const QString& scuola, const QString& classe, const QString& articolo, QString& modo) {
    modo = modo.toUpper();
    if (!ctx().DBazienda)
        throw JetError(jet::Generic, QStringLiteral("Archivio della ditta non aperto."));
    db::Recordset rs = ctx().DBazienda->openRecordset(
        QStringLiteral("SELECT * FROM vlm_rad WHERE scuola = ? AND classe = ? AND codicelib = ?"), {scuola, classe, articolo});
    if (rs.EOF_() || modo == QLatin1String("CANCELLA"))
        return {};
    QString testo;
    for (int i = 1; i <= 19; ++i)
        testo += rs[QStringLiteral("S%1").arg(i)].str();
    if (modo == QLatin1String("SOLOADOZIONI"))
        return testo;
    auto slot = [&rs](const char* campo, const QString& marca) {
        const db::FieldValue v = rs[QLatin1String(campo)];
        return marca + (v.isNull() ? marca : v.str());
    };
    return testo + slot("INPOSSESSO", QStringLiteral("-_1")) + slot("CONSIGLIAT", QStringLiteral("-_2")) +
           slot("NUOVAADO", QStringLiteral("-_3")) + slot("PRIORITA", QStringLiteral("-_4"));
}

} // namespace velmo::lookup
