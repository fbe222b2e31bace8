// The year change: what the new year's archive keeps of the closed year on each article, and the
// quantity field that only the year change writes.
#include "schema/registry.h"

namespace velmo::schema {

namespace {
QString s(const char* n) { return QString::fromLatin1(n); }
} // namespace

void declareYearEndTables(Registry& r) {
    const auto a = DbKind::Archive;
    r.extend(a, s("vlm_art"), {currency(s("PREZZOANNOPREC")), zero(currency(s("GIAINI"))), zero(currency(s("MODIQUA")))});
    r.extend(a, s("vlm_01s"), {zero(currency(s("MODIQUA")))});
    r.extend(a, s("vlm_01e"), {zero(currency(s("MODIQUA"))), currency(s("PREZZOU"))});
}

} // namespace velmo::schema
