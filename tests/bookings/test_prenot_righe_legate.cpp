// The rows that follow an article's row in a bookings operation: its extra description lines
// and, for a kit, its components, each taxed at its own rate.
#include "support/operazioni_prenot.h"

#include "posting/riga_vendita.h"

namespace velmo::bookings::test {
namespace {

using counter::test::euro;

class RigheLegatePrenot : public testing::OperazioniPrenotTest {
protected:
    void SetUp() override {
        OperazioniPrenotTest::SetUp();
        v = apri(QStringLiteral("Neri Ada"));
        articolo(QStringLiteral("KIT"), QStringLiteral("Kit scuola"), {}, "30", QStringLiteral("4"), "10");
        arc->execute(QStringLiteral("UPDATE vlm_art SET TART = 'C', DESCRIZ2 = 'Contiene due libri' "
                                    "WHERE CODICE = 'KIT'"));
        arc->execute(QStringLiteral("INSERT INTO vlm_comp (CODBASE, CODICE, QTA, PERC, PREZZO, CALCcolli, TIPOMOVI, "
                                    "STAMPA, DESCRIZ) VALUES ('KIT', 'LIB1', 2, 0, 0, 'N', 'S', 'N', 'Primo libro'), "
                                    "('KIT', 'CAN1', 1, 0, 6.1, 'N', 'T', NULL, NULL)"));
    }
    posting::EsitoRiga scrivi(const QString& tasto, const QString& tqua) {
        posting::RigaBanco r = riga(QStringLiteral("KIT"));
        r.DESCRIZIONIaggiuntive = true;
        return posting::SCRIVEriga(*arc, v, r, tasto, tqua, {}, 0, ultima, totali);
    }
    // "NUMRIG TQUA CODICE QUA CODIVA DASTAMP LEGATOA|DESCRIZ"
    QStringList righe() {
        QStringList l;
        db::Recordset rs = arc->openRecordset(
            QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG"), {v.operazione});
        for (; !rs.EOF_(); rs.MoveNext())
            l << QStringLiteral("%1 %2 %3 %4 %5 %6 %7|%8")
                     .arg(rs[QStringLiteral("NUMRIG")].str(), rs[QStringLiteral("TQUA")].str(),
                          rs[QStringLiteral("CODICE")].str(), posting::testoNumero(rs[QStringLiteral("QUA")].cur()),
                          rs[QStringLiteral("CODIVA")].str(), rs[QStringLiteral("DASTAMP")].str(),
                          rs[QStringLiteral("LEGATOA")].str(), rs[QStringLiteral("DESCRIZ")].str());
        return l;
    }
    QString riepilogo() {
        return arc->scalar(QStringLiteral("SELECT CIVA1 || ' ' || TOTIMP1 || ' ' || TOTIVA1 || ' / ' || CIVA2 || ' ' || "
                                          "TOTIMP2 || ' ' || TOTIVA2 FROM vlm_01i WHERE OPERMAGA = ?"),
                           {v.operazione})
            .toString();
    }

    posting::VenditaAperta v;
    posting::TotaliBanco totali;
    int ultima = 0;
};

TEST_F(RigheLegatePrenot, KitVendutoEPrenotato) {
    const posting::EsitoRiga e = scrivi(QStringLiteral("F9"), QStringLiteral("VE"));
    ASSERT_TRUE(e.scritta);
    // Description line first, then the components with their own description, rate and print mark.
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("1 VE KIT 1 4 S |Kit scuola"),
                                    QStringLiteral("2 VE KIT 0 4 S 1-_-KIT|Contiene due libri"),
                                    QStringLiteral("3 VE LIB1 2 4 N 1-_-KIT|Primo libro"),
                                    QStringLiteral("4 VE CAN1 1 22 S 1-_-KIT|Cancelleria")}));
    // 30,00 at 4 % and 6,10 at 22 %, prices including VAT, each bucket to the cent.
    EXPECT_EQ(riepilogo(), QStringLiteral("4 28.85 1.15 / 22 5.0 1.1"));
    EXPECT_EQ(totali.TXTTOTOPE, euro("36.1"));
    EXPECT_EQ(totali.txtTOTqua, euro("4"));

    // Booked: the same rows as bookings, the running totals of a sale untouched.
    const posting::TotaliBanco prima = totali;
    ASSERT_TRUE(scrivi(QStringLiteral("F4"), QStringLiteral("VP")).scritta);
    const QStringList l = righe();
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l[7], QStringLiteral("8 VP CAN1 1 22 S 5-_-KIT|Cancelleria"));
    EXPECT_EQ(totali.TXTTOTOPE, prima.TXTTOTOPE);
    EXPECT_EQ(totali.txtTOTqua, prima.txtTOTqua);
}

} // namespace
} // namespace velmo::bookings::test
