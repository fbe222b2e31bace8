// Fields the sales-document window reads from tables of other groups: the printed-form data of
// a fiscal-form article (last form number sold, prefix and year of the forms).
#include "schema/registry.h"

namespace velmo::schema {

void declareSalesTables(Registry& r) {
    r.extend(DbKind::Archive, QStringLiteral("vlm_art"),
             {long_(QStringLiteral("PROGVENFISCALE")), text(QStringLiteral("PRECODICE"), 10),
              text(QStringLiteral("ANNOARTFISC"), 4)});
}

} // namespace velmo::schema
