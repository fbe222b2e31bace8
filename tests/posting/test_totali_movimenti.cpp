// Sums of movement rows by movement kind and the summary lines of the three cards that show them.
#include "posting/totali_movimenti.h"

#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::testing;
using namespace velmo::posting;
using vb::Currency;

namespace {

// Amounts go in with a decimal point and come back formatted with a comma, so "8.20" given to a
// row is expected as "8,20" in a slot.
Currency eur(const char* t) { return Currency::parse(QString::fromLatin1(t)); }

// The tests work on the one array t: aggiunge adds a row to it, slot reads it back and elenca
// turns it into lines. A new fixture is built for each test, so t starts at zero there, but a loop
// inside a test has to empty it between cases.
class TotaliMovimentiTest : public DialogsTest {
protected:
    TotaliMovimenti t{};
    void aggiunge(const char* finestra, const char* tqua, const char* tipo, const char* qua, const char* prezzo,
                  const char* imponibile = "0", const char* ivato = "0") {
        // The price needs a variable of its own because the callee takes it by reference and may
        // overwrite it.
        Currency p = eur(prezzo);
        // The sixth argument asks for quantities without amounts and is true just for the exact
        // kSchedaMovimenti name, letter case included. The seventh, false here, selects adding
        // rather than listing.
        TOTALIZZAtipooperazione(t, QString::fromLatin1(tqua), QString::fromLatin1(tipo), eur(qua), p,
                                QLatin1String(finestra) == QLatin1String(kSchedaMovimenti), false,
                                QString::fromLatin1(finestra), eur(imponibile), eur(ivato));
    }
    // Slot: value, for the non-zero slots.
    std::map<int, QString> slot() const {
        // Slots at zero stay out of the map, so comparing whole maps also checks that no other
        // slot from 1 to 30 moved; an empty map means the row added nothing.
        std::map<int, QString> out;
        for (int i = 1; i <= 30; ++i)
            if (t[size_t(i)] != Currency())
                out[i] = vb::Format(t[size_t(i)], QStringLiteral("0.00"));
        return out;
    }
    // List mode: the seventh argument is true, the row's own values are empty and the lines made
    // from t arrive through the last pointer.
    RigheTotaliMovimenti elenca(const char* finestra) {
        RigheTotaliMovimenti r;
        Currency zero;
        TOTALIZZAtipooperazione(t, {}, {}, {}, zero, false, true, QString::fromLatin1(finestra), {}, {}, &r);
        return r;
    }
};

TEST_F(TotaliMovimentiTest, ASaleAsEachCardSumsIt) {
    struct Caso {
        const char* finestra;
        std::map<int, QString> attesi;
    } casi[] = {
        {"frmSTAscheart", {{5, "20,00"}}},
        {"frmHelp", {{5, "2,00"}}},
        {"frmSTArapven", {{2, "16,40"}, {5, "20,00"}}},
    };
    for (const Caso& c : casi) {
        // Without this the cases would pile up: slot 5 would hold 20,00 and then 22,00 after the
        // second window.
        t = {};
        // Same row for the three windows: 2 x 10 gives 20,00, the quantity alone gives 2,00, and
        // the sales report also puts 2 x 8.20 = 16,40 in slot 2.
        aggiunge(c.finestra, "VE", "VF", "2", "10", "8.20", "10");
        EXPECT_EQ(slot(), c.attesi) << c.finestra;
    }
    // The sales report splits customer returns too; the other cards sum them at the row's price.
    t = {};
    aggiunge("FRMSTARAPVEN", "nc", "nc", "1", "10", "8.20", "10");
    EXPECT_EQ(slot(), (std::map<int, QString>{{3, "8,20"}, {6, "10,00"}}));
    t = {};
    aggiunge("frmSTAscheart", "NC", "NC", "1", "10", "8.20", "10");
    EXPECT_EQ(slot(), (std::map<int, QString>{{6, "10,00"}}));
}

// Rows are 2 x 3, so an amount shows as 6,00. VU, AU and DU keep the quantity and the amount
// apart, the amount eight slots higher (12 and 20, 13 and 21, 14 and 22). The document kind can
// turn the sign, as BF does for OF, or leave the row out, as VF does there.
TEST_F(TotaliMovimentiTest, EveryMovementKindInTheArticleCard) {
    struct Caso {
        const char *tqua, *tipo;
        std::map<int, QString> attesi;
    } casi[] = {
        {"CP", "VF", {{1, "6,00"}}},   {"AM", "AM", {{2, "6,00"}}},   {"CM", "VF", {{2, "6,00"}}},
        {"BF", "BF", {{3, "6,00"}}},   {"OF", "AM", {{4, "6,00"}}},   {"OF", "BF", {{4, "-6,00"}}},
        {"OF", "VF", {}},              {"VE", "AM", {}},              {"VP", "VF", {{7, "6,00"}}},
        {"OC", "VF", {{8, "6,00"}}},   {"OC", "NC", {{8, "-6,00"}}},  {"OC", "SS", {}},
        {"SS", "SS", {{9, "6,00"}}},   {"SO", "SS", {{10, "6,00"}}},  {"SP", "SS", {{11, "6,00"}}},
        {"VU", "VF", {{12, "2,00"}, {20, "6,00"}}}, {"AU", "AM", {{13, "2,00"}, {21, "6,00"}}},
        {"DU", "AM", {{14, "2,00"}, {22, "6,00"}}}, {"PU", "VF", {{15, "6,00"}}},
        {"CD", "AM", {{16, "6,00"}}},  {"CD", "BF", {{16, "-6,00"}}}, {"CD", "VF", {}},
        {"VG", "VG", {{17, "6,00"}}},  {"DA", "AM", {{18, "6,00"}}},  {"DC", "AM", {{18, "6,00"}}},
        {"SV", "SV", {{19, "6,00"}}},  {"RE", "VF", {}},              {"GI", "GI", {}},
        {"ve", "vf", {{5, "6,00"}}},
        // A used book given to a customer counts as the used-book gifts, a return takes it back.
        {"OU", "VF", {{23, "6,00"}}},  {"ou", "nc", {{23, "-6,00"}}}, {"OU", "SS", {}},
    };
    for (const Caso& c : casi) {
        t = {};
        aggiunge("frmSTAscheart", c.tqua, c.tipo, "2", "3");
        EXPECT_EQ(slot(), c.attesi) << c.tqua << ' ' << c.tipo;
    }
    // Kinds expected to add nothing, such as RE and GI, are known ones: they're skipped without a
    // message, unlike an unknown kind.
    EXPECT_TRUE(dlg->messages().isEmpty());
}

// The add mode's choice made once for rows that repeat their kinds adds as the add mode does, for
// every kind, document and window, in any letter case, and tells the same rows.
TEST_F(TotaliMovimentiTest, TheChoiceKeptForRepeatedKindsAddsAsTheAddMode) {
    const char* const tque[] = {"CP", "AM", "CM", "BF", "OF", "VE", "NC", "VP", "OC", "SS", "SO", "SP", "VU", "AU",
                                "DU", "PU", "CD", "VG", "DA", "DC", "SV", "OU", "RE", "GI", "", "XX", "ve", "Ou"};
    const char* const tipi[] = {"AM", "BF", "VF", "NC", "SS", "GI", "vf", "Nc"};
    for (const char* finestra : {kSchedaArticolo, kRapportoVendite, "FRMSTASCHEART"})
        for (const char* tqua : tque)
            for (const char* tipo : tipi) {
                // Each row of no slot's kind tells it: once in the add mode, then twice.
                const bool avviso = !*tqua || qstrcmp(tqua, "XX") == 0;
                // Three boxes are queued: one for the add mode and two for the repeated adds
                // below. The text is the part shared by the message for an empty kind and the one
                // for an unknown kind.
                for (int volte = 0; avviso && volte < 3; ++volte)
                    dlg->expectMsgBox(QStringLiteral("Attenzione : movimento non previsto"), dialogs::vbOK);
                t = {};
                aggiunge(finestra, tqua, tipo, "2", "3.5", "2.87", "3.5");
                const TotaliMovimenti attesi = t;
                const QStringList detti = dlg->messages();
                // The add mode's messages are set aside and cleared, so the list read further down
                // holds just what the kept choice caused.
                dlg->clearCalls();
                // Worked out once, outside the loop, then used for two rows: the second add must
                // give the same sums as the first, so using the choice may not alter it.
                const VoceTotali v = voceTotali(QString::fromLatin1(tqua), QString::fromLatin1(tipo),
                                                QString::fromLatin1(finestra));
                for (int volte = 0; volte < 2; ++volte) {
                    t = {};
                    aggiungeTotali(t, v, eur("2"), eur("3.5"), eur("2.87"), eur("3.5"));
                    EXPECT_EQ(t, attesi) << finestra << ' ' << tqua << ' ' << tipo;
                }
                // Two adds must tell the add mode's messages twice over. As voceTotali runs after
                // the clearing, a message of its own would make the list too long.
                EXPECT_EQ(dlg->messages(), detti + detti) << finestra << ' ' << tqua << ' ' << tipo;
                dlg->clearCalls();
            }
}

// An empty kind gets the text ending in a full stop; an unknown one is named after its document
// kind, both in capitals even when given as "xx" and "vf".
TEST_F(TotaliMovimentiTest, UnexpectedMovementsAreReportedAndLeftOut) {
    dlg->expectMsgBox(QStringLiteral("Attenzione : movimento non previsto."), dialogs::vbOK);
    aggiunge("frmSTAscheart", "", "VF", "2", "3");
    dlg->expectMsgBox(QStringLiteral("Attenzione : movimento non previsto VF XX"), dialogs::vbOK);
    aggiunge("frmSTAscheart", "xx", "vf", "2", "3");
    EXPECT_TRUE(slot().empty());
    EXPECT_EQ(dlg->messages(), (QStringList{"Attenzione : movimento non previsto.", "Attenzione : movimento non previsto VF XX"}));
}

// In quantity-only mode the price is replaced by 1 in the caller's variable, so 3 x 7.50 is summed
// as 3 x 1 = 3,00. A caller that still needs the price must keep a copy.
TEST_F(TotaliMovimentiTest, QuantityOnlyLeavesOneInTheCallersPrice) {
    Currency prezzo = eur("7.50");
    TOTALIZZAtipooperazione(t, QStringLiteral("VE"), QStringLiteral("VF"), eur("3"), prezzo, true, false,
                            QStringLiteral("frmHelp"), {}, {});
    EXPECT_EQ(prezzo, Currency::fromInt(1));
    EXPECT_EQ(slot(), (std::map<int, QString>{{5, "3,00"}}));
}

TEST_F(TotaliMovimentiTest, SummaryLines) {
    aggiunge("frmSTAscheart", "VE", "VF", "2", "10");
    aggiunge("frmSTAscheart", "VU", "VF", "3", "5");
    // A supplier gift given back: the sums cancel out and give no line.
    aggiunge("frmSTAscheart", "OF", "AM", "1", "4");
    aggiunge("frmSTAscheart", "OF", "BF", "1", "4");
    aggiunge("frmSTAscheart", "OC", "NC", "1", "2.5");
    aggiunge("frmSTAscheart", "OU", "VF", "2", "4");
    const RigheTotaliMovimenti r = elenca("FRMSTASCHEART");
    ASSERT_EQ(r.righe.size(), 4u);
    // Blank cells that fill up a line: six leading cells make 24 in all, while the used-book line
    // has seven, with quantity and amount side by side, and makes 25.
    const QStringList spazi(18, QStringLiteral(" "));
    EXPECT_EQ(r.righe[0].testo, QString());
    EXPECT_EQ(r.righe[0].sottovoci, QStringList({"Venduto cli.(ivato)", " ", " ", " ", "20,00", " "}) + spazi);
    EXPECT_EQ(r.righe[1].sottovoci, QStringList({"Omaggio a clienti", " ", " ", " ", "-2,50", " "}) + spazi);
    EXPECT_EQ(r.righe[2].sottovoci, QStringList({"Vendita usato", " ", " ", " ", " ", "3,00", "15,00"}) + spazi);
    EXPECT_EQ(r.righe[2].sottovoci.size(), 25);
    EXPECT_EQ(r.righe[3].sottovoci, QStringList({"Omaggio usato", " ", " ", " ", "8,00", " "}) + spazi);
    // Listing changes t: the 15,00 of slot 20 was shown on the line of slot 12 and then cleared so
    // that it gets no line of its own, while the quantity stays.
    EXPECT_EQ(t[20], Currency());
    EXPECT_EQ(t[12], Currency::fromInt(3));

    // The sales report: its own captions and the "*" text.
    t = {};
    aggiunge("frmSTArapven", "VE", "VF", "1", "10", "8.20", "10");
    // Price and VAT-inclusive amount differ here on purpose: the report shows 5,00 for the return,
    // not the price of 10. The NC document makes a VE row count as a return.
    aggiunge("frmSTArapven", "VE", "NC", "1", "10", "4.10", "5");
    const RigheTotaliMovimenti v = elenca("frmSTArapven");
    QStringList didascalie;
    for (const auto& l : v.righe) {
        EXPECT_EQ(l.testo, QStringLiteral("*"));
        didascalie << l.sottovoci.first() + QLatin1Char('=') + l.sottovoci.at(4);
    }
    EXPECT_EQ(didascalie, (QStringList{"Imponibile vendite=8,20", "Imponibile resi=4,10", "Venduto cli.(ivato)=10,00",
                                       "Reso da cliente=5,00"}));
}

// Slot 21 normally goes on the line of slot 13. With that quantity at zero there's no such line,
// so the amount gets one without a caption, in the ordinary amount cell.
TEST_F(TotaliMovimentiTest, AUsedBookAmountWithoutQuantityIsListedOnItsOwn) {
    t[21] = eur("12");
    const RigheTotaliMovimenti r = elenca("frmHelp");
    ASSERT_EQ(r.righe.size(), 1u);
    EXPECT_EQ(r.righe[0].sottovoci.mid(0, 6), (QStringList{"", " ", " ", " ", "12,00", " "}));
}

TEST_F(TotaliMovimentiTest, AnUnknownWindowGetsNoLine) {
    aggiunge("frmSTAscheart", "VE", "VF", "2", "10");
    aggiunge("frmSTAscheart", "SS", "SS", "1", "10");
    // One message for each slot that isn't zero: the two rows filled slots 5 and 9.
    dlg->expectMsgBox(QStringLiteral("DEFINIZIONE FORM ERRATO"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("DEFINIZIONE FORM ERRATO"), dialogs::vbOK);
    EXPECT_TRUE(elenca("frmAltro").righe.empty());
}

} // namespace
