// Fields the document helpers read from tables of other groups: the company's five VAT rates
// by which a receipt is summarised.
#include "schema/registry.h"

namespace velmo::schema {

void declareHelperTables(Registry& r) {
    std::vector<Field> aliquote;
    for (int k = 1; k <= 5; ++k)
        aliquote.push_back(double_(QStringLiteral("iva%1").arg(k)));
    r.extend(DbKind::Archive, QStringLiteral("vlm_ditt"), std::move(aliquote));
}

} // namespace velmo::schema
