// The document numerators and section marks of the company record, the repairs tables and
// the header fields the numerator recomputation reads.
//
// Section counts stay nullable: an unset count reads as one section in use. Counters are
// never Null (a Null counter would swallow the next number).
#include "schema/registry.h"

namespace velmo::schema {

void declareAdminTables(Registry& r) {
    const auto a = DbKind::Archive;
    auto s = [](const char* n) { return QString::fromLatin1(n); };

    std::vector<Field> ditta{integer(s("sezio")), integer(s("sezioboll")), zero(long_(s("nocre"))),
                             zero(long_(s("progusato"))), zero(long_(s("operri"))), zero(long_(s("operst"))),
                             // Repairs have a counter of their own, apart from the bank receipts.
                             zero(long_(s("operRIP")))};
    for (int i = 1; i <= 9; ++i) {
        ditta.push_back(zero(long_(QStringLiteral("ft%1").arg(i))));
        ditta.push_back(text(QStringLiteral("barra%1").arg(i), 10));
        ditta.push_back(text(QStringLiteral("tipo%1").arg(i), 12));
    }
    for (int i = 1; i <= 5; ++i) {
        ditta.push_back(zero(long_(QStringLiteral("numbolla%1").arg(i))));
        ditta.push_back(text(QStringLiteral("desbolla%1").arg(i), 10));
    }
    r.extend(a, s("vlm_ditt"), std::move(ditta));

    // Delivery-note section and previous-year link of a header.
    for (const char* t : {"vlm_01t", "vlm_01tb"})
        r.extend(a, s(t), {text(s("SEZIONALEBOLLA"), 5), zero(long_(s("OPE_AP")))});
    // A quote takes a delivery-note number in the same boxes, and its print reads the section.
    r.extend(a, s("vlm_pr"), {text(s("SEZIONALEBOLLA"), 5)});

    // Repairs: headers by operation and their rows.
    Table rip;
    rip.name = s("vlm_rip");
    rip.kind = a;
    rip.fields = {zero(long_(s("operazione"))), text(s("TIPO"), 2), date(s("DATA")), text(s("CLIFOR"), 20),
                  memo(s("NOTE"))};
    rip.indexes = {Index{s("vlm_rip_oper"), {s("operazione")}}};
    r.add(std::move(rip));
    Table ripc;
    ripc.name = s("vlm_ripc");
    ripc.kind = a;
    ripc.fields = {zero(long_(s("operazione"))), zero(long_(s("NUMRIG"))), text(s("CODICE"), 20),
                   text(s("DESCRIZ"), 55), zero(currency(s("QUA"))), zero(currency(s("PREZZO")))};
    ripc.indexes = {Index{s("vlm_ripc_oper"), {s("operazione")}}};
    r.add(std::move(ripc));
}

} // namespace velmo::schema
