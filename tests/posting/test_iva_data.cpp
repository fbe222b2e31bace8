// The VAT code in force at a document date and the footer discount of a document.
#include "posting/iva_data.h"
#include "posting/sconto_piede.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::posting;
using vb::Currency;

namespace {

TEST(IvaAllaData, Code20BecomesCode21From17September2011) {
    const struct {
        const char* codice;
        QDate data;
        const char* atteso;
    } casi[] = {
        {"20", QDate(2011, 9, 16), "20"}, {"20", QDate(2011, 9, 17), "21"}, {"20", QDate(2024, 1, 1), "21"},
        {"20", QDate(), "20"},             {"21", QDate(2011, 9, 17), "21"}, {"4", QDate(2024, 1, 1), "4"},
        {"10", QDate(2000, 1, 1), "10"},   {"20 ", QDate(2024, 1, 1), "20 "}, {"020", QDate(2024, 1, 1), "020"},
        {"", QDate(2024, 1, 1), ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CONTROLLAdataiva(QString::fromLatin1(c.codice), c.data), QString::fromLatin1(c.atteso))
            << c.codice << " " << c.data.toString().toStdString();
}

TEST(ScontoPiede, AmountTimesPercentageOverAHundred) {
    const struct {
        Currency importo, percentuale, atteso;
    } casi[] = {
        {Currency::fromInt(100), Currency::fromInt(10), Currency::fromInt(10)},
        {Currency::fromRaw(500), Currency::fromInt(5), Currency::fromRaw(25)},       // 0,05 at 5 % = 0,0025
        {Currency::fromInt(200), Currency(), Currency()},
        {Currency::fromRaw(1234567), Currency::fromRaw(125000), Currency::fromRaw(154321)}, // 123,4567 at 12,5 %: 15,43208.. 
        {Currency::fromRaw(5), Currency::fromInt(10), Currency::fromRaw(0)},         // 0,00005: half to even
        {Currency::fromRaw(15), Currency::fromInt(10), Currency::fromRaw(2)},        // 0,00015: half to even
        {Currency::fromInt(-80), Currency::fromInt(15), Currency::fromInt(-12)},
    };
    for (const auto& c : casi)
        EXPECT_EQ(SCONTOpiede(c.importo, c.percentuale).raw(), c.atteso.raw()) << c.importo.raw() << " " << c.percentuale.raw();
}

} // namespace
