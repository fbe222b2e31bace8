/*
 * Reads a kit's components in the order they were stored, drops those whose scope does not follow
 * the movement, and works out quantity, price and flags for the rest. A kit without matching
 * components gives an empty list.
 */
#include "posting/composizione.h"

#include "platform/context.h"

namespace velmo::posting {

using vb::Currency;

std::vector<RigaComponente> ESPLODEcomposizione(const QString& codbase, Currency quantita, bool carico) {
    std::vector<RigaComponente> righe;
    db::Recordset rs = archivioAzienda().openRecordset(
        QStringLiteral("SELECT * FROM vlm_comp WHERE CODBASE = ? AND IFNULL(CODICE, '') <> '' ORDER BY rowid"), {codbase});
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString ambito = rs[QStringLiteral("TIPOMOVI")].str().trimmed().toUpper();
        // An empty scope follows unloads only, so a load skips it.
        const bool segue = carico ? (ambito == QLatin1String("C") || ambito == QLatin1String("T"))
                                  : (ambito.isEmpty() || ambito == QLatin1String("S") || ambito == QLatin1String("T"));
        if (!segue)
            continue;
        RigaComponente r;
        r.codice = rs[QStringLiteral("CODICE")].str();
        const Currency perc = rs[QStringLiteral("PERC")].cur();
        const db::FieldValue qta = rs[QStringLiteral("QTA")];
        // A percentage takes precedence over QTA: 10 kits with PERC 25 give 2,5, while without it
        // QTA 3 gives 30. Components counted on packages keep the initial quantity.
        if (!perc.isZero())
            r.quantita = quantita * perc / Currency::fromInt(100);
        else if (rs[QStringLiteral("CALCcolli")].str().toUpper() != QLatin1String("S"))
            r.quantita = quantita * (qta.isNull() ? Currency::fromInt(1) : qta.cur());
        r.prezzo = rs[QStringLiteral("PREZZO")].cur();
        const db::FieldValue stampa = rs[QStringLiteral("STAMPA")];
        // The two flags default in opposite ways: a Null STAMPA means printed, whereas CONAI needs
        // an explicit S.
        r.stampa = stampa.isNull() || stampa.str().toUpper() == QLatin1String("S");
        r.conai = rs[QStringLiteral("CONAI")].str().toUpper() == QLatin1String("S");
        r.descrizione = rs[QStringLiteral("DESCRIZ")].str();
        righe.push_back(std::move(r));
    }
    return righe;
}

} // namespace velmo::posting
