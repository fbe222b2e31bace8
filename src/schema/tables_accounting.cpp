// Fields of the accounting causals: the kinds of template rows 6 and 7 (rows 1 to 5 use the
// numeric columns the coded lists already have).
#include "schema/registry.h"

namespace velmo::schema {

void declareAccountingTables(Registry& r) {
    r.extend(DbKind::Archive, QStringLiteral("vlm_alt"), {double_(QStringLiteral("N6")), double_(QStringLiteral("N7"))});
}

} // namespace velmo::schema
