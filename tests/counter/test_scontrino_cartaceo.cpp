// The paper receipt: the summary string and the request handed to the print entry.
#include "posting/scontrino_cartaceo.h"

#include "fixture_banco.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::counter;
using namespace velmo::posting;

namespace {

// Checks the summary string built from the receipt's fields and accounting entries, then the
// request a receipt hands to the print entry. The first test builds one string and reads values
// back from it by tag. The second installs a lambda as print entry, so that each request lands in
// a local vector for inspection. Since that entry is set outside the fixture's own state, it has
// to be emptied again when a test ends.
class ScontrinoCartaceoTest : public velmo::counter::test::BancoTest {
protected:
    void TearDown() override {
        // The lambda installed by a test refers to a vector local to that test, so the entry is
        // cleared before a later print could call it with the vector gone.
        print::setPrintEntry({});
        BancoTest::TearDown();
    }
};

TEST_F(ScontrinoCartaceoTest, SummaryStringHoldsEveryFieldInOrder) {
    CampiRiepilogo c{"3", "45,50", "", "0,00", "12,00", "0", "abc", "1.234,56"};
    posting::ArrayContabili a;
    // conto and importo run in parallel. -?G adds the amounts under 0501 and 0301, 81,97 + 18,03 -
    // 1,00 = 99,00, while the 100 under CL-GE and the 7 under 0101 stay out of it.
    a.conto = {"", "CL-GE", "0501", "0301", "0501", "0101", "", ""};
    a.importo[1] = vb::Currency::fromInt(100);
    a.importo[2] = vb::Currency::parse("81,97");
    a.importo[3] = vb::Currency::parse("18,03");
    a.importo[4] = vb::Currency::parse("-1,00");
    a.importo[5] = vb::Currency::fromInt(7);
    EXPECT_EQ(PREPARAriepilogo(c, a),
              QStringLiteral("-?1000000003,00-?2000000045,50-?3-?4000000000,00-?5000000000,00-?6000000012,00"
                             "-?7000000000,00-?8000000000,00-?9000000000,00-?Aabc-?B000000000,00-?C000001234,56"
                             "-?DN-?E000000000,00-?F000000000,00-?G000000099,00-?M000000000,00"));
    // Nine digits stand before the comma, padded with zeros. The minus sign comes on top of them,
    // a tenth digit widens the field instead of being cut, and 0.005 rounds up to 0,01.
    struct Caso {
        double valore;
        const char* atteso;
    } casi[] = {{0, "000000000,00"}, {0.005, "000000000,01"}, {-2.5, "-000000002,50"}, {1234567890.12, "1234567890,12"}};
    for (const auto& k : casi)
        EXPECT_EQ(valoreRiepilogo(vb::Currency::fromDouble(k.valore)), QLatin1String(k.atteso)) << k.valore;

    const QString r = PREPARAriepilogo(c, a);
    EXPECT_EQ(campoRiepilogo(r, "-?2"), QStringLiteral("000000045,50"));
    EXPECT_EQ(campoRiepilogo(r, "-?D"), QStringLiteral("N"));
    EXPECT_FALSE(campoRiepilogo(r, "-?Z"));
}

TEST_F(ScontrinoCartaceoTest, ModeAndRequestReachThePrintEntry) {
    std::vector<print::PrintRequest> viste;
    print::setPrintEntry([&](const print::PrintRequest& r) { viste.push_back(r); });
    ctx().STAMPANTEcorrente = "Cassa";
    testata(41, "VB");
    db::Recordset t = arc->openRecordset("SELECT * FROM vlm_01t WHERE OPERAZIONE = 41");
    db::Recordset c = arc->openRecordset("SELECT * FROM vlm_01c WHERE OPERAZIONE = 41");
    db::Recordset i = arc->openRecordset("SELECT * FROM vlm_01i WHERE OPERMAGA = 41");
    db::Recordset m = arc->openRecordset("SELECT * FROM vlm_01m WHERE OPERMOMA = 41");
    struct Caso {
        const char* dato;
        const char* modo;
    } casi[] = {{"s", "S"}, {"V", "V"}, {"X", "V"}, {"", "V"}};
    // The mode goes in through a variable because the call rewrites it: "s" becomes "S", while "X"
    // and an empty mode become "V" and still print.
    for (const auto& k : casi) {
        QString modo = QLatin1String(k.dato);
        STAMPAricevutavendita(modo, "RIC01", &t, &c, &i, &m, true, "-?1000000001,00");
        EXPECT_EQ(modo, QLatin1String(k.modo));
    }
    ASSERT_EQ(viste.size(), 4u);
    const print::PrintRequest& r = viste.front();
    EXPECT_EQ(r.mode, QStringLiteral("S"));
    EXPECT_EQ(r.code, QStringLiteral("RICVEN"));
    EXPECT_EQ(r.module, QStringLiteral("RIC01"));
    EXPECT_EQ(r.caller, QStringLiteral("VENBAN"));
    EXPECT_EQ(r.printer, QStringLiteral("Cassa"));
    EXPECT_EQ(r.orientation, 1);
    EXPECT_FALSE(r.firma);
    EXPECT_TRUE(r.privacy);
    EXPECT_FALSE(r.datiFiscali);
    EXPECT_TRUE(r.newOpe);
    EXPECT_EQ(r.riepilogo, QStringLiteral("-?1000000001,00"));
    EXPECT_EQ(r.rs1, &t);
    EXPECT_EQ(r.rs4, &m);
}

} // namespace
