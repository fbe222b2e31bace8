/*
 * Turns a stored type code into its combo entry: the standard type first, then the table, then
 * text from which a code can be extracted, and only then the message. Both functions treat empty
 * and "D" alike.
 */
#include "articles/tipo_articolo.h"

#include "platform/dialogs.h"
#include "registries/servizi.h"

namespace velmo::articles {

QString ASSEGNAtipoarticolo(QString& tipo) {
    static const struct {
        const char* codice;
        const char* voce;
    } kTipi[] = {{"A", "ABBIGLIAMENTO --(A)"}, {"C", "COMPOSTO --(C)"},  {"S", "CON SCADENZA --(S)"},
                 {"E", "EDICOLA --(E)"},       {"F", "FISCALE --(F)"},   {"V", "VARIANTE --(V)"},
                 {"L", "LOTTI --(L)"},         {"M", "DA PRODUZIONE --(M)"}};
    const QString u = tipo.toUpper();
    if (u.isEmpty() || u == QLatin1String("D"))
        return QStringLiteral("STANDARD --(D)");
    // The whole text must match: "e" gives "EDICOLA --(E)", while "EX" goes on to the extraction.
    for (const auto& t : kTipi)
        if (u == QLatin1String(t.codice))
            return QString::fromLatin1(t.voce);
    if (!registries::ESTRAEcodicelista(tipo, false).isEmpty())
        return tipo;
    MsgBox(QStringLiteral("Anomalia definizione tipo articolo."), dialogs::vbOKOnly);
    return {};
}

bool tipoStandard(const QString& tipo) {
    return tipo.isEmpty() || tipo.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0;
}

} // namespace velmo::articles
