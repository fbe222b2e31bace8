// Fields the counter checkout reads from tables of other groups: the visibility mark and the
// linked operation of accounting lines, and the book voucher, used-book and coupon data of a
// counter-sale header shown on its accounting card.
#include "schema/registry.h"

namespace velmo::schema {

void declareCassaTables(Registry& r) {
    Field visibile = text(QStringLiteral("DAVISUALIZZARE"), 1);
    visibile.defaultValue = QStringLiteral("S");
    r.extend(DbKind::Archive, QStringLiteral("vlm_01m"), {visibile, zero(long_(QStringLiteral("OPEMAGACOLLE")))});
    // Every posting of a document looks for the lines that settle it: without the index each
    // posting reads the whole journal, which on a year's archive is most of a sale's time.
    r.extendIndexes(DbKind::Archive, QStringLiteral("vlm_01m"),
                    {Index{QStringLiteral("vlm_01m_opemagacolle"), {QStringLiteral("OPEMAGACOLLE")}}});
    r.extend(DbKind::Archive, QStringLiteral("vlm_01t"),
             {zero(currency(QStringLiteral("TOTALEB"))), text(QStringLiteral("NUMEROBUONO"), 20),
              text(QStringLiteral("BUONO"), 1), date(QStringLiteral("DATACONSBUONO")),
              text(QStringLiteral("USATOCONTABILIZZATO"), 1), zero(currency(QStringLiteral("VALCEDVERSATI")))});
}

} // namespace velmo::schema
