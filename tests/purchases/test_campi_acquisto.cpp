// The rules of the purchase window's fields that need no window.
#include "purchases/campi_acquisto.h"

#include <gtest/gtest.h>

using namespace velmo::purchases;

namespace {

// Checks small text rules by calling each function with literal values, with no window or archive
// behind it. They cover splitting a search answer, completing and advancing codes, working out the
// footer difference, and choosing the editor field for an unknown code. The functions take and
// return text as the fields show it, with a comma for decimals. Most answer input they cannot use
// with an empty string, so a caller must expect one.
TEST(CampiAcquisto, TheArticleSearchAnswerSplitIntoCodeAndBarcode) {
    // The two flags say which kind of barcode came with the answer; no case sets both, and a plain
    // code sets neither.
    struct Caso {
        const char *risultato, *codice, *letto, *specifico;
        bool haLetto, haSpecifico;
    };
    // The marker between code and barcode decides where the barcode goes: "(-_)" fills
    // barcodeLetto, "(-SPEC_)" fills barcodeSpecifico. The marker itself ends up in neither part.
    const Caso casi[] = {
        {"ART1", "ART1", "", "", false, false},
        {"ART1(-_)8001234567890", "ART1", "8001234567890", "", true, false},
        {"ART1(-SPEC_)2000000000017", "ART1", "", "2000000000017", false, true},
        // At most 30 characters of what was read.
        {"X(-_)1234567890123456789012345678901234", "X", "123456789012345678901234567890", "", true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risultato);
        const ArticoloCercato a = divideRicerca(QString::fromLatin1(c.risultato));
        EXPECT_EQ(a.codice, QLatin1String(c.codice));
        EXPECT_EQ(a.letto, c.haLetto);
        EXPECT_EQ(a.specifico, c.haSpecifico);
        EXPECT_EQ(a.barcodeLetto, QLatin1String(c.letto));
        EXPECT_EQ(a.barcodeSpecifico, QLatin1String(c.specifico));
    }
}

TEST(CampiAcquisto, VariantCodesAndTheNextDeliveryNoteSection) {
    // Short codes are filled with blanks on the right up to five characters, so "ABC" gets two and
    // an empty code becomes five blanks.
    EXPECT_EQ(varianteCompleta(QStringLiteral("ABC")), "ABC  ");
    EXPECT_EQ(varianteCompleta(QStringLiteral("")), "     ");
    // A lot code longer than five characters stays as typed.
    EXPECT_EQ(varianteCompleta(QStringLiteral("LOTTO2026")), "LOTTO2026");
    EXPECT_EQ(varianteSuccessiva(QStringLiteral("00012")), "00013");
    // The next number is padded with zeros to five digits even when the typed one was not: 9 + 1
    // gives "00010". Letters cannot be advanced and give an empty text.
    EXPECT_EQ(varianteSuccessiva(QStringLiteral("9")), "00010");
    EXPECT_EQ(varianteSuccessiva(QStringLiteral("AB")), "");
    EXPECT_EQ(sezioneSuccessiva(QStringLiteral("")), "1");
    EXPECT_EQ(sezioneSuccessiva(QStringLiteral("0")), "1");
    EXPECT_EQ(sezioneSuccessiva(QStringLiteral("2")), "3");
    // Unlike a variant, a section that is no number starts again from 1.
    EXPECT_EQ(sezioneSuccessiva(QStringLiteral("B")), "1");
}

TEST(CampiAcquisto, FooterDiscountOnTheDifferenceAndThePaymentTakenFromIt) {
    EXPECT_EQ(differenzaScontata(QStringLiteral("500,00"), 500, QStringLiteral("10")), "450,00");
    // The percentage is taken on the second argument, not on the difference: 5% of 300 is 15, and
    // 120 - 15 = 105. Taking it on 120 would give 114.
    EXPECT_EQ(differenzaScontata(QStringLiteral("120"), 300, QStringLiteral("5")), "105,00");
    EXPECT_EQ(differenzaScontata(QStringLiteral("500,00"), 500, QStringLiteral("0")), "500,00");
    EXPECT_EQ(differenzaScontata(QStringLiteral("500,00"), 500, QStringLiteral("")), "500,00");
    EXPECT_EQ(differenzaScontata(QStringLiteral("500,00"), 500, QStringLiteral("1a")), "");
    EXPECT_EQ(differenzaScontata(QStringLiteral("Differenza"), 500, QStringLiteral("10")), "");

    // A negative difference loses its sign, and decimals that are all zero are dropped: "-150,00"
    // gives "150", while "80,50" keeps both digits.
    EXPECT_EQ(importoDaDifferenza(QStringLiteral("-150,00")), "150");
    EXPECT_EQ(importoDaDifferenza(QStringLiteral("-12,5")), "12,5");
    EXPECT_EQ(importoDaDifferenza(QStringLiteral("80,50")), "80,50");
    EXPECT_EQ(importoDaDifferenza(QStringLiteral("0")), "0");
    EXPECT_EQ(importoDaDifferenza(QStringLiteral("")), "");
    EXPECT_EQ(importoDaDifferenza(QStringLiteral("Differenza")), "");
}

// Length and digits decide. Texts of 6 and 10 characters go to the code, 12 and 15 to CodiceCasa,
// 17 to AltroCodice, and 24 back to the code. Digits alone count as a barcode at 8 or 13, but not
// at 5 or 12.
TEST(CampiAcquisto, ATypedCodeFoundNowhereGoesToTheEditorFieldItsFormFits) {
    struct Caso {
        const char* digitato;
        CampoNuovoArticolo campo;
    } casi[] = {
        {"ABCDEF", CampoNuovoArticolo::Codice},
        {"ABCDEFGHIJ", CampoNuovoArticolo::Codice},
        {"CASAEDITRICE", CampoNuovoArticolo::CodiceCasa},
        {"ABCDEFGHIJKLMNO", CampoNuovoArticolo::CodiceCasa},
        {"ALTRO-CODICE-1234", CampoNuovoArticolo::AltroCodice},
        {"80012345", CampoNuovoArticolo::Barcode},
        {"8001234567890", CampoNuovoArticolo::Barcode},
        // Numbers of other lengths and long texts: the article code.
        {"12345", CampoNuovoArticolo::Codice},
        {"800123456789", CampoNuovoArticolo::Codice},
        {"UN-CODICE-DI-VENTICINQUE", CampoNuovoArticolo::Codice},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato);
        EXPECT_EQ(campoNuovoArticolo(QLatin1String(c.digitato)), c.campo);
    }
}

} // namespace
