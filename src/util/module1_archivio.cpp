// Routines of the main module that read or write the company archive.
#include "util/module1.h"

#include "platform/context.h"
#include "platform/db.h"

namespace velmo::util {

vb::Currency VEDEimportopagamento(const db::Recordset& riga) {
    const QString tipoRiga = riga[QStringLiteral("TIPORIGA")].str().toUpper();
    const QString automatismo = riga[QStringLiteral("TIPOautomatismo")].str().toUpper();
    // The null entry also matches an empty text, since Qt compares the two as equal.
    static const QStringList kPagamenti = {QString(), QStringLiteral("RA"), QStringLiteral("CT"), QStringLiteral("CO"),
                                           QStringLiteral("CU")};
    if (tipoRiga == QLatin1String("P") && kPagamenti.contains(automatismo))
        return riga[QStringLiteral("importodoc")].cur();
    return {};
}

void AGGIORNAprezzivendita(const QString& codice, const QString& prezzo1, const QString& prezzo2,
                           const QString& prezzo3, const QString& prezzo4, const QString& prezzo5) {
    const QString prezzi[5] = {prezzo1, prezzo2, prezzo3, prezzo4, prezzo5};
    // A column name cannot be a bound parameter, so it goes into the SQL text; it comes only from
    // this fixed table, while prices and code are bound.
    static const char* const kCampi[5] = {"PREZZO", "PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5"};
    QStringList assegnazioni;
    QVariantList valori;
    for (int i = 0; i < 5; ++i) {
        if (!vb::IsNumeric(prezzi[i]))
            continue; // an empty box leaves the price as it is
        assegnazioni << QStringLiteral("%1 = ?").arg(QLatin1String(kCampi[i]));
        valori << QVariant::fromValue(vb::Currency::fromVariant(prezzi[i]));
    }
    // Tested before the archive, so a call without any numeric price returns quietly even with no
    // archive open, and no UPDATE with an empty SET is built.
    if (assegnazioni.isEmpty())
        return;
    if (!ctx().DBazienda)
        throw JetError(jet::ObjectInvalid, QStringLiteral("Archivio della ditta non aperto."));
    // Values must follow the order of the question marks, so the code goes last. With only the
    // first and third prices numeric, the text is "SET PREZZO = ?, PREZZO3 = ? WHERE CODICE = ?"
    // with three values.
    valori << codice;
    ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_art SET ") + assegnazioni.join(QStringLiteral(", ")) +
                                 QStringLiteral(" WHERE CODICE = ?"),
                             valori);
}

} // namespace velmo::util
