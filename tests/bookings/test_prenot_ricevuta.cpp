// The booking receipt's summary text as the receipt layouts read it back, the rows in the order
// of the layout by type, and the used-book stock text.
#include "bookings/prenot_ricevuta.h"
#include "fixture_prenot.h"
#include "printing/stampa_ricevuta.h"

#include <gtest/gtest.h>

namespace velmo::bookings {
namespace {

using test::PrenotTest;
using counter::test::euro;
using vb::Currency;
QString s(const char* t) { return QString::fromUtf8(t); }

class Ricevuta : public PrenotTest {
protected:
    void SetUp() override {
        PrenotTest::SetUp();
        testata(40, s("VP"));
    }
    void riga(int numrig, const char* tqua, const char* prezzo, const char* sco1, const char* qua, const char* stato = "") {
        arc->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, PREZZO, SCO1, QUA, CODIVA, STATO) "
                       "VALUES (40, 'VF', ?, 'LIB1', ?, ?, ?, ?, '4', ?)"),
                     {numrig, s(tqua), euro(prezzo).toVariant(), euro(sco1).toVariant(), euro(qua).toVariant(), s(stato)});
    }
    DatiRicevuta dati() {
        DatiRicevuta d;
        d.txtartv = s("3");
        d.txtvalv = s("135,40");
        d.txtartp = s("2");
        d.txtvalp = s("40,00");
        d.txtusacq = s("1");
        d.txtusvalacq = s("8,00");
        d.TXTIMPBUO = s("25,00");
        d.txtPvalced = s("12,00");
        d.TXTTOTCRE = s("100,00");
        d.txtPdiff = s("-7,50");
        d.txtincmom = s("");
        return d;
    }
};

// Every field of the summary reaches the receipt's reader with its value and sign.
TEST_F(Ricevuta, SummaryReadsBackFieldByField) {
    riga(1, "VP", "20", "10", "2", "*"); // in the envelope: 18 x 2
    riga(2, "VP", "0", "0", "1", "*");   // no price: quantity only
    riga(3, "VP", "15", "0", "4");       // booked, not in the envelope
    riga(4, "VE", "30", "0", "1", "*");  // a sale is never in the envelope
    ctx().CONTOriporto = s("0990");
    ctx().CONTOvendite = s("0401");
    ctx().CONTOivavendite = s("0401"); // both the same account: counted twice
    arc->execute(s("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC) "
                   "VALUES (900, 2, 40, 'VF', 'O', '0990', 'D', 25)"));
    DatiRicevuta d = dati();
    d.usatoAcquistato = true;
    d.USATOcont = true;
    d.SOMMAparziali = euro("3,5");
    d.SALDOpagamenti = euro("60");
    d.txtPcau = s("15,00");
    d.soloGiorno = true;
    d.registrazione.conto[2] = s("0401");
    d.registrazione.importo[2] = euro("50");
    d.registrazione.conto[3] = s("0402");
    d.registrazione.importo[3] = euro("11");

    const QString t = PREPARAdatiricevuta(*arc, 40, d);
    const printing::RiepilogoRicevuta r = printing::leggiRiepilogo(t);
    const std::vector<std::pair<char, const char*>> attesi{
        {'1', "3"},  {'2', "135,4"}, {'3', "2"},   {'4', "40"},  {'5', "0"},  {'6', "0"},   {'7', "1"},
        {'8', "8"},  {'9', "0"},     {'A', "0"},   {'B', "0"},   {'C', "0"},  {'F', "3,5"}, {'G', "100"},
        {'H', "75"}, {'I', "60"},    {'L', "15"},  {'M', "-7,5"}, {'N', "0"}, {'O', "-25"}, {'P', "1"},
        {'Q', "36"}, {'R', "3"}};
    for (const auto& [tag, v] : attesi)
        EXPECT_EQ(r[tag], euro(v)) << tag;
    EXPECT_TRUE(t.contains(s("-?DS")));
    EXPECT_TRUE(t.contains(s("-?2000000135,40-?3")));
    EXPECT_TRUE(t.contains(s("-?O-000000025,00-?P")));
    EXPECT_TRUE(t.startsWith(s("-?1000000003,00")));
    EXPECT_TRUE(t.endsWith(s("-?R000000003,00")));
    // 22 fields of 15 characters, two negative ones of 16, and "-?DS".
    EXPECT_EQ(t.size(), 22 * 15 + 2 * 16 + 4);
}

// Used books bought only count when they are to be shown; no envelope, no carry-over, empty
// boxes: noughts that still read as amounts.
TEST_F(Ricevuta, UncountedUsedBooksAndEmptyFiguresAreNought) {
    riga(1, "VP", "20", "0", "1");
    const QString t = PREPARAdatiricevuta(*arc, 40, dati());
    EXPECT_TRUE(t.contains(s("-?7000000000,00-?8000000000,00-?9")));
    EXPECT_TRUE(t.contains(s("-?DN-?E")));
    EXPECT_TRUE(t.contains(s("-?N000000000,00-?O000000000,00-?P000000000,00-?Q000000000,00-?R000000000,00")));
}

// The voucher or the coupons handed in, by what the header holds.
TEST_F(Ricevuta, VoucherOrCouponsByTheHeader) {
    struct Caso {
        QVariant buono;
        const char* versate;
        const char* atteso;
    } casi[] = {
        {QVariant(), "0", "12"},    // no voucher number: the coupons
        {s("3"), "0", "25"},        // a voucher: its amount
        {s("0"), "5", "12"},        // voucher nought, coupons handed in: the coupons
        {s("3"), "5", "25"},        // both: the voucher
    };
    for (const Caso& c : casi) {
        arc->execute(s("UPDATE vlm_01t SET BUONO = ?, VALCEDVERSATI = ? WHERE OPERAZIONE = 40"),
                     {c.buono, euro(c.versate).toVariant()});
        EXPECT_EQ(printing::leggiRiepilogo(PREPARAdatiricevuta(*arc, 40, dati()))['E'], euro(c.atteso))
            << c.buono.toString().toStdString() << " " << c.versate;
    }
}

TEST_F(Ricevuta, LayoutByTypeGetsRowsByMovementThenNumber) {
    riga(1, "VP", "20", "0", "1");
    riga(2, "VE", "20", "0", "1");
    riga(3, "OC", "20", "0", "1");
    riga(4, "VE", "20", "0", "1");
    QStringList ordine;
    for (db::Recordset rs = righePerTipo(*arc, 40); !rs.EOF_(); rs.MoveNext())
        ordine << rs[s("TQUA")].str() + rs[s("NUMRIG")].str();
    EXPECT_EQ(ordine, (QStringList{s("OC3"), s("VE2"), s("VE4"), s("VP1")}));
}

TEST_F(Ricevuta, UsedStockTextNumbersTheTitlesInStock) {
    const QString lungo = s("Storia dell'arte dalle origini al Novecento, volume primo");
    const QString t = testoGiacenzeUsato({{lungo, s("2")},
                                          {s("Atlante"), s("0")},
                                          {s("Vuoto"), s("")},
                                          {s("Eso"), s("1")}});
    EXPECT_EQ(t, s("-_-1  ") + lungo.left(40) + s("  2") + s("-_-2  Eso") + QString(37, QLatin1Char(' ')) + s("  1") +
                     s("-X-2"));
    EXPECT_EQ(testoGiacenzeUsato({{s("Atlante"), s("0")}}), s("-X-0"));
}

} // namespace
} // namespace velmo::bookings
