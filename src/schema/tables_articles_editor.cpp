// The article editor: every column of an article that its card shows and stores, the minimum
// stock and the lot data of the counter rows, and the company defaults of a new article.
#include "schema/registry.h"

namespace velmo::schema {

namespace {
QString s(const char* n) { return QString::fromLatin1(n); }
} // namespace

void declareArticleEditorTables(Registry& r) {
    const auto a = DbKind::Archive;
    r.extend(a, s("vlm_art"),
             {text(s("NUMSCO"), 10), memo(s("NOTE")), text(s("UBICAZIONE"), 20), text(s("CODICEGRU"), 15),
              currency(s("PREZZOU")), boolean(s("ESCLUDI")), boolean(s("ESCLAGGLIST")), text(s("CODSERIE"), 15),
              text(s("CODTIP"), 15), text(s("CATMER"), 15), text(s("CODAGE"), 15), long_(s("ANNOED")),
              text(s("CODMAT"), 15), text(s("PRIORITA"), 10), text(s("CODPER"), 30), text(s("REPARTO"), 10),
              text(s("TIPOVARIANTI"), 15), text(s("AUTORE"), 60), text(s("ARGOME"), 100), text(s("UM"), 2),
              currency(s("RICAR")), currency(s("RICAR2")), currency(s("RICAR3")), currency(s("RICAR4")),
              currency(s("RICAR5")), date(s("DATAINS")), text(s("CODICEPRO"), 15), boolean(s("INVISIBILE"))});
    for (const char* t : {"vlm_01s", "vlm_01e"})
        r.extend(a, s(t), {currency(s("SCORTA"))});
    r.extend(a, s("vlm_01e"), {date(s("DATAPROD")), date(s("DATASCAD")), text(s("DESCRIZLOTTO"), 55)});
    r.extend(a, s("vlm_ditt"),
             {text(s("ULTARTIC"), 20), text(s("UNITASTD"), 2), text(s("IVASTANDARD"), 3), text(s("IVAESENTE"), 3),
              text(s("TIPOARTICOLO"), 1)});
    // What choosing a producer proposes for its articles.
    r.extend(a, s("vlm_pro"), {text(s("TIPOVARIANTI"), 15), text(s("CODICEIVA"), 3)});
}

} // namespace velmo::schema
