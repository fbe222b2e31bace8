// Fields of the accounting causals and of the open-item settlement: the kinds of template
// rows 6 and 7 (rows 1 to 5 use the numeric columns the coded lists already have) and the
// kind of operation a causal proposes; on the accounting rows, what a document's own row has
// been paid so far and by which references, and the counter account of a payment row (the
// operation it pays, OPEMAGACOLLE, is declared with the cash fields).
#include "schema/registry.h"

namespace velmo::schema {

void declareAccountingTables(Registry& r) {
    const auto s = [](const char* t) { return QString::fromLatin1(t); };
    r.extend(DbKind::Archive, s("vlm_alt"), {double_(s("N6")), double_(s("N7")), text(s("CAMPOGEN"), 5)});
    r.extend(DbKind::Archive, s("vlm_01m"),
             {zero(currency(s("TOTPARTITA"))), text(s("LISTAPARTITE"), 255), text(s("CONTROPARTITA"), 20)});
    // A purchase taken over by a deferred invoice: its own rows no longer count for the supplier.
    r.extend(DbKind::Archive, s("vlm_01t"), {boolean(s("TESTATAOPEFATDIF"))});
}

} // namespace velmo::schema
