// Articles and their stock per store, lot and variant (company archive).
#include "schema/registry.h"

namespace velmo::schema {

void declareArticleTables(Registry& r) {
    r.add(Table{QStringLiteral("vlm_art"), DbKind::Archive,
                {text("CODICE", 20), text("DESCRIZ", 100), zero(currency("GIACENZA"))},
                {QStringLiteral("CODICE")},
                {Index{QStringLiteral("vlm_art_descriz"), {QStringLiteral("DESCRIZ")}}}});

    r.add(Table{QStringLiteral("vlm_01s"), DbKind::Archive,
                {text("CODICE", 20), text("MAGA", 20), zero(currency("GIACENZA"))},
                {QStringLiteral("CODICE"), QStringLiteral("MAGA")},
                {}});

    r.add(Table{QStringLiteral("vlm_01e"), DbKind::Archive,
                {text("CODICE", 20), text("MAGA", 20), text("TIPOVARIANTE", 2), text("NUMPER", 30),
                 zero(currency("GIACENZA"))},
                {},
                {Index{QStringLiteral("vlm_01e_codice"), {QStringLiteral("CODICE"), QStringLiteral("NUMPER")}}}});
}

} // namespace velmo::schema
