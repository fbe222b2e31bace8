/*
 * Checks how a code becomes the text a window shows, a description followed by " --(code)". The
 * first tests cover the bare marker and the description read from a table named by the caller. The
 * last covers the vlm_alt rows, where the type and three flags choose between the plain text, bank
 * details and a destination address. The expectations are tables of cases that share one set of
 * rows, so a row added or changed can affect several cases.
 */
#include "fixture.h"
#include "lookup/codici.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::lookup;

namespace {

using CodiciTest = test::LookupTest;

// The marker keeps its leading blank, and the code is neither trimmed nor changed in case.
TEST(CODICExlista, WrapsTheCodeAsGiven) {
    EXPECT_EQ(CODICExlista(QString()), QStringLiteral(" --()"));
    EXPECT_EQ(CODICExlista(QStringLiteral("c0012 ")), QStringLiteral(" --(c0012 )"));
}

TEST_F(CodiciTest, CARICAdescrizioneByTable) {
    cliente(QStringLiteral("C0012"), QStringLiteral("ROSSI SRL"));
    // These two rows are written without the helper because it cannot store a Null name. They
    // separate an empty code, which gives no text, from a code that is found but has no name.
    arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('', 'VUOTO')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('NN', NULL)"));
    fornitore(QStringLiteral("F01"), QStringLiteral("Carta Srl"));
    arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ) VALUES ('ZAN', 'Zanichelli')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('MIPS01', 'Liceo Volta')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES ('12001', 'Cassa')"));
    alt(QStringLiteral("CZ"), QStringLiteral("Z1"), QStringLiteral("Nord"));

    struct Caso {
        const char* codice;
        const char* tabella;
        const char* tipo;
        const char* atteso;
    } casi[] = {
        {"C0012", "vlm_cl", "", "ROSSI SRL --(C0012)"},
        {"c0012", "VLM_CL", "", "ROSSI SRL --(c0012)"},  // the code as passed, found without case
        {"", "vlm_cl", "", ""},                           // empty code: no query even with such a row
        {"NN", "vlm_cl", "", " --(NN)"},                  // Null name: the marker alone
        {"XX", "vlm_cl", "", ""},
        {"F01", " vlm_fo ", "", "Carta Srl --(F01)"},
        {"ZAN", "vlm_pro", "", "Zanichelli --(ZAN)"},
        {"MIPS01", "vlm_sc", "", "Liceo Volta --(MIPS01)"},
        {"12001", "vlm_con", "", "Cassa --(12001)"},
        {"Z1", "vlm_alt", "CZ", "Nord --(Z1)"},
        {"C0012", "", "", ""},
        {"C0012", "vlm_art", "", ""},                     // not a registry
    };
    for (const auto& c : casi)
        EXPECT_EQ(CARICAdescrizione(QLatin1String(c.codice), QLatin1String(c.tabella), QLatin1String(c.tipo)),
                  QString::fromUtf8(c.atteso))
            << c.codice << " " << c.tabella;
}

// The table answers when the type is empty, as in the test above. A type that is not empty changes
// the query, whatever the table.
TEST_F(CodiciTest, CARICAdescrizioneWithKindQueriesCodAndTip) {
    // vlm_cl has no COD: the query fails and the error reaches the caller.
    EXPECT_THROW(CARICAdescrizione(QStringLiteral("C1"), QStringLiteral("vlm_cl"), QStringLiteral("CZ")), JetError);
}

TEST_F(CodiciTest, CARICAdescrALTTexts) {
    // C1 of an SS row is shown after "FOGLI"; the next row has a Null C1, so that part is left
    // out.
    alt(QStringLiteral("SS"), QStringLiteral("F01"), QStringLiteral("FATTURE"), {QStringLiteral("50")});
    alt(QStringLiteral("SS"), QStringLiteral("F02"), QStringLiteral("DDT"));
    alt(QStringLiteral("CB"), QStringLiteral("B1"), QStringLiteral("  BANCA ROSSI "),
        {QStringLiteral("12345X"), QStringLiteral("01234Y"), QStringLiteral("000012345678Z"), QStringLiteral("KQ"),
         QStringLiteral("IT60X0542811101000000123456")});
    // Without C5 the text is built from the other columns: C1 whole, the first 5 characters of C2
    // ("01234Y" gives 01234), the first of C4 ("KQ" gives K) and the first 10 of C3
    // ("000012345678Z" gives 0000123456).
    alt(QStringLiteral("CB"), QStringLiteral("B2"), QStringLiteral("BANCA BIANCHI"),
        {QStringLiteral("12345X"), QStringLiteral("01234Y"), QStringLiteral("000012345678Z"), QStringLiteral("KQ")});
    alt(QStringLiteral("CB"), QStringLiteral("B3"), QStringLiteral("BANCA VERDI"),
        {QString(), QString(), QString(), QStringLiteral("K")});
    alt(QStringLiteral("CB"), QStringLiteral("B4"), QStringLiteral("BANCA NERI"));
    alt(QStringLiteral("CD"), QStringLiteral("D01"), QStringLiteral("MAGAZZINO"),
        {QStringLiteral("ROMA 12"), QStringLiteral("20100"), QStringLiteral("MILANO")});
    // This description stands for "same address": despite its blanks and mixed case, the
    // destination text is empty.
    alt(QStringLiteral("CD"), QStringLiteral("D02"), QStringLiteral("  lo Stesso "));
    // The destination text keeps 30 characters of the description, which ends here at "LUN". The
    // address columns are Null, so no "Via" follows.
    alt(QStringLiteral("CD"), QStringLiteral("D03"), QStringLiteral("DEPOSITO CON UN NOME MOLTO LUNGO OLTRE TRENTA"));
    alt(QStringLiteral("CZ"), QStringLiteral("Z9"), QVariant());
    alt(QStringLiteral("CZ"), QVariant(), QStringLiteral("Senza codice"));

    struct Caso {
        const char* codice;
        const char* tipo;
        // Passed on in this order. For D01 the destination text is the same whether banca is set
        // or not, and solo drops the marker.
        bool solo, banca, dest;
        const char* atteso;
    } casi[] = {
        {"F01", "SS", false, false, false, "FATTURE FOGLI 50 --(F01)"},
        {"F02", "SS", false, false, false, "DDT --(F02)"},
        {"F01", "SS", true, false, false, "FATTURE"},
        {"B1", "CB", false, true, false, "BANCA ROSSI Iban IT60X0542811101000000123456"},
        {"B2", "CB", false, true, false, "Cab 12345X Abi 01234 Cin K C/C 0000123456"},
        {"B3", "CB", false, true, false, " Cin K"},
        {"B4", "CB", false, true, false, ""},
        {"B2", "CB", false, false, false, "BANCA BIANCHI --(B2)"},
        {"D01", "CD", false, false, true, "D01  MAGAZZINO Via ROMA 12 20100 MILANO"},
        {"D01", "CD", false, true, true, "D01  MAGAZZINO Via ROMA 12 20100 MILANO"},
        {"D02", "CD", false, false, true, ""},
        {"D03", "CD", false, false, true, "D03  DEPOSITO CON UN NOME MOLTO LUN"},
        {"Z9", "CZ", true, false, false, ""},
        {"Z9", "CZ", false, false, false, " --(Z9)"},
        {"", "CZ", false, false, false, ""},   // the query runs; a Null code is not an empty one
        {"", "", false, false, false, ""},
        {"ZZ", "CZ", false, false, false, ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CARICAdescrALT(QLatin1String(c.codice), QLatin1String(c.tipo), c.solo, c.banca, c.dest),
                  QString::fromUtf8(c.atteso))
            << c.codice << " " << c.tipo;
}

} // namespace
