// Fields of the company record that the company window edits and that no other group
// declares: identity and legal representative, registration, document texts and defaults,
// further options and the size of the stored logo.
#include "schema/registry.h"

namespace velmo::schema {

void declareCompanyWindowTables(Registry& r) {
    const auto a = DbKind::Archive;
    auto s = [](const char* n) { return QString::fromLatin1(n); };
    Field firma = boolean(s("DICstampaRIC"));
    firma.defaultValue = true; // an unset option shows and stores "Si"
    r.extend(a, s("vlm_ditt"),
             {// Identity and legal representative.
              text(s("tipo"), 3), text(s("prov"), 2), text(s("legalerappr"), 40), text(s("legalerapprnome"), 40),
              text(s("cflegale"), 16), text(s("SESSO"), 1), date(s("DATANASC")), text(s("COMUNAS"), 30),
              text(s("COMUPROV"), 2), text(s("COMURES"), 30), text(s("RESICAP"), 5), text(s("RESIPROV"), 2),
              text(s("RESIINDI"), 30),
              // Registration.
              text(s("autvendsf"), 10), date(s("dataautor")),
              // Document texts.
              text(s("mesFAT"), 75), memo(s("TESTOPRIVACY")), memo(s("noteFATT")), memo(s("notesaggi")),
              memo(s("TESTONOTEELE")),
              // Document defaults. The unit is as wide as its box.
              text(s("tiposogg"), 3), text(s("NMATRI"), 15), text(s("UNITASTD"), 25), currency(s("impochiusu")),
              text(s("DESlist1"), 15), text(s("DESlist2"), 15), text(s("DESlist3"), 15), text(s("DESlist4"), 15),
              text(s("DESlist5"), 15),
              // Further options.
              integer(s("TIPOSTAELENCO")), integer(s("prezzousato")), firma,
              // Bytes of the stored logo (0 after a removal).
              zero(long_(s("DimensioneMatrice")))});
}

} // namespace velmo::schema
