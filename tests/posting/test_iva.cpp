// VAT rates of the VAT codes and the amounts of a row: discounts in cascade, VAT and taxable
// parts of VAT-inclusive and net prices, de-taxed discount, document VAT code, and the three
// roundings (to Currency halves to even; two decimals and price format halves away from zero).
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/calcolo.h"
#include "posting/iva.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::posting;
using velmo::testing::eur;
using vb::Currency;

// --- exact arithmetic -------------------------------------------------------------------------

TEST(PostingCalcolo, DivisionRoundsTiesAsAsked) {
    using calcolo::Arrotonda;
    struct Caso {
        long long num, den;
        Arrotonda modo;
        long long atteso;
    } casi[] = {
        {5, 2, Arrotonda::Pari, 2},           {7, 2, Arrotonda::Pari, 4},
        {-5, 2, Arrotonda::Pari, -2},         {-7, 2, Arrotonda::Pari, -4},
        {5, 2, Arrotonda::LontanoDaZero, 3},  {-5, 2, Arrotonda::LontanoDaZero, -3},
        {26, 10, Arrotonda::Pari, 3},         {-24, 10, Arrotonda::LontanoDaZero, -2},
        {10, -4, Arrotonda::Pari, -2},        {0, 3, Arrotonda::Pari, 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(calcolo::dividi(c.num, c.den, c.modo), c.atteso) << c.num << "/" << c.den;
}

TEST(PostingCalcolo, AmountTextHasCommaAndNoTrailingZeros) {
    EXPECT_EQ(calcolo::testoImporto(eur("120.60")), "120,6");
    EXPECT_EQ(calcolo::testoImporto(eur("0")), "0");
    EXPECT_EQ(calcolo::testoImporto(eur("-5")), "-5");
    EXPECT_EQ(calcolo::testoImporto(eur("1234567.0125")), "1234567,0125");
}

// --- VAT code look-up ---------------------------------------------------------------------------

class PostingAliquote : public velmo::testing::ArchivioPosting {};

TEST_F(PostingAliquote, RateAndOtherColumnsOfACode) {
    codiceIva("R", 10, {}, QStringLiteral("1.5"), QString(), QStringLiteral("3"));
    codiceIva("RID", 4, {}, {}, QStringLiteral("Ridotta"));
    codiceIva("M", 4.5);
    EXPECT_EQ(VEDEALIQUOTAdacodiceiva("22"), "22,00");
    EXPECT_EQ(VEDEALIQUOTAdacodiceiva("4"), "4,00");
    EXPECT_EQ(VEDEALIQUOTAdacodiceiva("M"), "4,50");
    EXPECT_EQ(VEDEALIQUOTAdacodiceiva("ES"), "0,00");
    EXPECT_EQ(VEDEALIQUOTAdacodiceiva("R", true), "3");
    EXPECT_EQ(VEDEALIQUOTAdacodiceiva("R", false, true), "1,50");
    // Exemption flag: the text of an exempt code, the rate as stored with its text otherwise.
    EXPECT_EQ(VEDEALIQUOTAdacodiceiva("4", false, false, true), "4");
    EXPECT_EQ(VEDEALIQUOTAdacodiceiva("ES", false, false, true), "Esente art. 10");
    EXPECT_EQ(VEDEALIQUOTAdacodiceiva("RID", false, false, true), "4 - Ridotta");
    EXPECT_EQ(aliquotaIva("10"), eur("10"));
}

TEST_F(PostingAliquote, RateOfAHundredOrMoreIsOnlyReported) {
    codiceIva("X", 150);
    dlg->expectMsgBox("Aliquota iva probabilmente errata per il codice iva X", dialogs::vbOK);
    EXPECT_EQ(VEDEALIQUOTAdacodiceiva("X"), "150,00");
    EXPECT_EQ(dlg->lastMessage(), "Attenzione : Aliquota iva probabilmente errata per il codice iva X");
}

TEST_F(PostingAliquote, MissingCodeIsReportedAndRefusedWithoutEndingTheProgram) {
    dlg->expectMsgBox("Impossibile continuare", dialogs::vbOK);
    EXPECT_THROW(VEDEALIQUOTAdacodiceiva("99"), PostingRefused);
    EXPECT_EQ(dlg->lastMessage(),
              QString::fromUtf8("Attenzione il codice iva 99 non è definito in anagrafica (tabelle varie): "
                                "Impossibile continuare."));
}

// --- discounts of a row being edited ----------------------------------------------------------------

TEST(PostingScorporaSconto, DiscountsInCascadeTimesQuantity) {
    struct Caso {
        const char *s1, *s2, *s3, *s4, *qta, *prezzo, *aggiunta;
        const char *importo, *prezzoNetto;
    } casi[] = {
        {"10", "5", "0", "0", "3", "10", "0", "25.65", "8.55"},
        {"0", "0", "0", "0", "2", "12.20", "0", "24.40", "12.20"},
        {"50", "50", "50", "50", "1", "16", "0", "1", "1"},
        {"10", "0", "0", "0", "1", "10", "0.50", "9.50", "9.50"},
        // A cut whose last digit is a tie goes to the even one: 1,0005 x 50 / 100 = 0,50025.
        {"50", "0", "0", "0", "1", "1.0005", "0", "0.5003", "0.5003"},
        {"50", "0", "0", "0", "1", "1.0015", "0", "0.5007", "0.5007"},
        {"50", "0", "0", "0", "1", "-1.0005", "0", "-0.5003", "-0.5003"},
        // The product with the quantity is held to four decimals, ties to even.
        {"0", "0", "0", "0", "0.5", "0.0001", "0", "0", "0.0001"},
        {"0", "0", "0", "0", "0.5", "0.0003", "0", "0.0002", "0.0003"},
        {"0", "0", "0", "0", "-2", "3.10", "0", "-6.20", "3.10"},
    };
    for (const Caso& c : casi) {
        Currency prezzo = eur(c.prezzo);
        const Currency importo =
            SCORPORAsconto(eur(c.s1), eur(c.s2), eur(c.s3), eur(c.s4), eur(c.qta), prezzo, eur(c.aggiunta));
        EXPECT_EQ(importo, eur(c.importo)) << c.prezzo << " x " << c.qta;
        EXPECT_EQ(prezzo, eur(c.prezzoNetto)) << c.prezzo << " x " << c.qta;
    }
}

// --- net, VAT and taxable unit amounts ---------------------------------------------------------------

class PostingScorporaPrezzo : public velmo::testing::ArchivioPosting {};

struct CasoPrezzo {
    const char* nome;
    const char* prezzi;  // PREZZIivacompresa
    const char* anno;
    const char* formato; // FORMATOprezzo
    const char* prezzo;
    const char *s1, *s2;
    const char* variazione;
    bool defiscalizzato;
    const char* codiceRiga;
    const char* codiceDoc;
    const char* tipo;
    const char *netto, *iva, *imponibile;
};

TEST_F(PostingScorporaPrezzo, TableOfPricesDiscountsAndVat) {
    const CasoPrezzo casi[] = {
        {"VAT-inclusive sale", "S", "2024", "0.00", "12.20", "0", "0", "0", false, "22", "", "VF", "12.20", "2.20", "10"},
        {"net prices", "N", "2024", "0.00", "10", "0", "0", "0", false, "22", "", "VF", "10", "2.20", "10"},
        {"load counts as net", "S", "2024", "0.00", "10", "0", "0", "0", false, "22", "", "AM", "10", "2.20", "10"},
        {"return to supplier counts as net", "S", "2024", "0.00", "10", "0", "0", "0", false, "22", "", "BF", "10",
         "2.20", "10"},
        {"VAT inside 10,00 at 22", "S", "2024", "0.00", "10", "0", "0", "0", false, "22", "", "VF", "10", "1.8033",
         "8.1967"},
        {"up to 2009 rounded to the price format", "S", "2009", "0.00", "10", "0", "0", "0", false, "22", "", "VF",
         "10", "1.80", "8.20"},
        {"taxable tie goes to even", "S", "2024", "0.00", "12.0004", "0", "0", "0", false, "60", "", "VF", "12",
         "4.5002", "7.5002"},
        {"price format halves away from zero", "S", "2009", "0.00", "0.0061", "0", "0", "0", false, "22", "", "VF",
         "0.01", "0", "0.01"},
        {"net VAT tie goes to even", "N", "2024", "0.0000", "0.0075", "0", "0", "0", false, "22", "", "VF", "0.0075",
         "0.0016", "0.0075"},
        {"negative price", "S", "2024", "0.00", "-12.20", "0", "0", "0", false, "22", "", "VF", "-12.20", "-2.20",
         "-10"},
        {"discounts in cascade then variation", "S", "2024", "0.00", "20", "10", "5", "1", false, "22", "", "VF",
         "18.10", "3.2639", "14.8361"},
        {"four-decimal price format", "S", "2024", "0.0000", "10.005", "0", "0", "0", false, "22", "", "VF",
         "10.005", "1.8042", "8.2008"},
        {"two-decimal price format", "S", "2024", "0.00", "10.005", "0", "0", "0", false, "22", "", "VF", "10.01",
         "1.8042", "8.2008"},
        {"document code at 0 over a row code at 4", "S", "2024", "0.00", "10.40", "0", "0", "0", false, "4", "ES",
         "VF", "10", "0", "10"},
        {"document code at 22 over a row code at 10", "S", "2024", "0.00", "11", "0", "0", "0", false, "10", "22",
         "VF", "12.20", "2.20", "10"},
        {"document code with net prices changes nothing", "N", "2024", "0.00", "10", "0", "0", "0", false, "10", "22",
         "VF", "10", "2.20", "10"},
        {"levy with VAT-inclusive prices", "S", "2024", "0.00", "1", "0", "0", "0", false, "22", "", "CONAI", "1.22",
         "0.22", "1"},
        {"levy with net prices", "N", "2024", "0.00", "1", "0", "0", "0", false, "22", "", "CONAI", "1", "0.22", "1"},
        {"de-taxed discount", "S", "2024", "0.00", "10", "15", "0", "0", true, "4", "", "VF", "8.56", "0.3292",
         "8.2308"},
        {"de-taxed discount, then discount 2", "S", "2024", "0.00", "10", "15", "10", "0", true, "4", "", "VF", "7.70",
         "0.2963", "7.4077"},
        {"de-taxed flag on a code without de-taxed rate", "S", "2024", "0.00", "10", "15", "0", "0", true, "22", "",
         "VF", "8.50", "1.5328", "6.9672"},
    };
    codiceIva("60", 60);
    for (const CasoPrezzo& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx().PREZZIivacompresa = QString::fromLatin1(c.prezzi);
        ctx().ANNOcorrente = QString::fromLatin1(c.anno);
        ctx().FORMATOprezzo = QString::fromLatin1(c.formato);
        auto calcola = [&](bool vuoleIva, bool vuoleImponibile) {
            Currency s1 = eur(c.s1), s2 = eur(c.s2), s3, s4;
            return SCORPORAprezzo(eur(c.prezzo), s1, s2, s3, s4, eur(c.variazione), c.defiscalizzato,
                                  QString::fromLatin1(c.codiceRiga), QString::fromLatin1(c.codiceDoc),
                                  QString::fromLatin1(c.tipo), vuoleIva, vuoleImponibile);
        };
        EXPECT_EQ(calcola(false, false), eur(c.netto)) << "net";
        EXPECT_EQ(calcola(true, false), eur(c.iva)) << "VAT";
        EXPECT_EQ(calcola(false, true), eur(c.imponibile)) << "taxable";
    }
}

TEST_F(PostingScorporaPrezzo, DeTaxedDiscountClearsDiscountOneInTheCallersVariable) {
    Currency s1 = eur("15"), s2, s3, s4;
    EXPECT_EQ(SCORPORAprezzo(eur("10"), s1, s2, s3, s4, {}, true, "4", "", "VF", false, false), eur("8.56"));
    EXPECT_TRUE(s1.isZero());
    // Without the flag the discount is an ordinary one and stays.
    s1 = eur("15");
    EXPECT_EQ(SCORPORAprezzo(eur("10"), s1, s2, s3, s4, {}, false, "4", "", "VF", false, false), eur("8.50"));
    EXPECT_EQ(s1, eur("15"));
}

TEST_F(PostingScorporaPrezzo, PriceZeroLooksUpNothing) {
    Currency s1, s2, s3, s4;
    EXPECT_TRUE(SCORPORAprezzo({}, s1, s2, s3, s4, {}, false, "NOCODE", "", "VF", true, false).isZero());
    EXPECT_TRUE(dlg->calls().empty());
}

TEST_F(PostingScorporaPrezzo, UnknownCodeIsRefused) {
    Currency s1, s2, s3, s4;
    dlg->expectMsgBox("NOCODE", dialogs::vbOK);
    EXPECT_THROW(SCORPORAprezzo(eur("10"), s1, s2, s3, s4, {}, false, "NOCODE", "", "VF", true, false),
                 PostingRefused);
}
