// Articles and their stock per store, lot and variant (company archive).
#include "schema/registry.h"

namespace velmo::schema {

void declareArticleTables(Registry& r) {
    r.add(Table{QStringLiteral("vlm_art"), DbKind::Archive,
                {text("CODICE", 20), text("DESCRIZ", 100), zero(currency("GIACENZA"))},
                {QStringLiteral("CODICE")},
                {Index{QStringLiteral("vlm_art_descriz"), {QStringLiteral("DESCRIZ")}}}});

    r.add(Table{QStringLiteral("vlm_01s"), DbKind::Archive,
                // The subject and used-book price a version 2.0 archive kept per store, which
                // its import brings onto the article.
                {text("CODICE", 20), text("MAGA", 20), zero(currency("GIACENZA")), text("ARGOME", 100),
                 currency("PREZZOU")},
                {QStringLiteral("CODICE"), QStringLiteral("MAGA")},
                {}});

    r.add(Table{QStringLiteral("vlm_01e"), DbKind::Archive,
                {text("CODICE", 20), text("MAGA", 20), text("TIPOVARIANTE", 2), text("NUMPER", 30),
                 zero(currency("GIACENZA"))},
                {},
                {Index{QStringLiteral("vlm_01e_codice"), {QStringLiteral("CODICE"), QStringLiteral("NUMPER")}}}});
}

} // namespace velmo::schema
