// The adoption list of a class booked and delivered as a whole.
#include "support/operazioni_prenot.h"

#include "bookings/prenot_adozioni.h"
#include "platform/dialogs.h"

namespace velmo::bookings::test {
namespace {

using counter::test::euro;
using vb::Currency;

// Reads a class's adopted titles as a list, books and then delivers that list with one call each,
// and compares the rows, stock counters and totals left in the archive. The fixture opens one
// operation and seeds the titles; what ADOZIONIclasse returns feeds PRENOTAadozioni, and
// CONSEGNAadozioni turns the rows booked there into sales, so booking comes first. Both calls
// share v, base, ultima and totali; ultima and totali change as rows are written and must be
// carried from one call to the next.
class AdozioniPrenot : public testing::OperazioniPrenotTest {
protected:
    void SetUp() override {
        OperazioniPrenotTest::SetUp();
        v = apri(QStringLiteral("Bianchi Luca"));
        // LIB2 has section A in S2 and in lower case, NOIVA is marked as owned, and CAN1 is listed
        // for class 2 as well. PRIORITA puts LIB2 before LIB1, against the order of insertion, so
        // a list in insertion order would fail.
        arc->execute(QStringLiteral(
            "INSERT INTO vlm_rad (scuola, classe, CODICELIB, S1, S2, INPOSSESSO, PRIORITA) VALUES "
            "('SC01', '1', 'LIB1', 'A', NULL, NULL, '2'), ('SC01', '1', 'LIB2', 'B', 'a', NULL, '1'), "
            "('SC01', '1', 'CAN1', 'B', NULL, NULL, '3'), ('SC01', '1', 'NOIVA', 'A', NULL, 'S', '4'), "
            "('SC01', '2', 'CAN1', 'A', NULL, NULL, '1')"));
        // Built for LIB1 but passed along with lists that also hold LIB2; the rows still come out
        // under their own codes, so it serves as a template.
        base = riga(QStringLiteral("LIB1"));
    }
    // Gives booked and sold copies as one string: "1 0" is one booked, none sold. The query
    // filters by code alone, so it counts on one stock row per title.
    QString contatori(const QString& codice) {
        return arc->scalar(QStringLiteral("SELECT CAST(PRENOTATO AS INTEGER) || ' ' || CAST(VENDUTO AS INTEGER) FROM "
                                          "vlm_01s WHERE CODICE = ?"),
                           {codice})
            .toString();
    }
    QStringList righe() {
        QStringList l;
        db::Recordset rs = arc->openRecordset(
            QStringLiteral("SELECT TQUA, CODICE, QUA FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG"), {v.operazione});
        for (; !rs.EOF_(); rs.MoveNext())
            l << rs[QStringLiteral("TQUA")].str() + QLatin1Char(' ') + rs[QStringLiteral("CODICE")].str() + QLatin1Char(' ') +
                     posting::testoNumero(rs[QStringLiteral("QUA")].cur());
        return l;
    }

    posting::VenditaAperta v;
    posting::RigaBanco base;
    posting::TotaliBanco totali;
    int ultima = 0;
};

TEST_F(AdozioniPrenot, ListaDellaClassePerSezione) {
    const auto codici = [&](const QString& classe, const QString& sezione) {
        QStringList l;
        for (const VoceAdozione& a : ADOZIONIclasse(*arc, QStringLiteral("SC01"), classe, sezione))
            l << a.codice;
        return l;
    };
    // In the list's order; owned titles left out; any section column, any case.
    EXPECT_EQ(codici(QStringLiteral("1"), QStringLiteral("A")), (QStringList{QStringLiteral("LIB2"), QStringLiteral("LIB1")}));
    EXPECT_EQ(codici(QStringLiteral("1"), QStringLiteral("b")), (QStringList{QStringLiteral("LIB2"), QStringLiteral("CAN1")}));
    EXPECT_EQ(codici(QStringLiteral("1"), {}), (QStringList{QStringLiteral("LIB2"), QStringLiteral("LIB1"), QStringLiteral("CAN1")}));
    // The class text is compared as a plain value, quotes included, and no row carries such a
    // class.
    EXPECT_TRUE(codici(QStringLiteral("1' OR '1'='1"), {}).isEmpty());
    EXPECT_EQ(ADOZIONIclasse(*arc, QStringLiteral("SC01"), QStringLiteral("1"), QStringLiteral("A")).first().prezzo, euro("20"));
}

TEST_F(AdozioniPrenot, ListaPrenotataEConsegnataPerIntero) {
    const QList<VoceAdozione> lista = ADOZIONIclasse(*arc, QStringLiteral("SC01"), QStringLiteral("1"), QStringLiteral("A"));
    EXPECT_EQ(PRENOTAadozioni(*arc, v, lista, QStringLiteral("F5"), base, ultima, totali), (QList<int>{1, 2}));
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("VP LIB2 1"), QStringLiteral("VP LIB1 1")}));
    EXPECT_EQ(contatori(QStringLiteral("LIB1")), QStringLiteral("1 0"));
    // LIB2 at 20 plus LIB1 at 10.
    EXPECT_EQ(totali.TXTTOTPARPRE, euro("30"));
    // Booked already: a second booking of the list adds nothing.
    EXPECT_TRUE(PRENOTAadozioni(*arc, v, lista, QStringLiteral("F4"), base, ultima, totali).isEmpty());
    EXPECT_EQ(righe().size(), 2);

    EXPECT_EQ(CONSEGNAadozioni(*arc, v, lista, base, ultima, totali).size(), 2);
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("VE LIB2 1"), QStringLiteral("VE LIB1 1")}));
    EXPECT_EQ(contatori(QStringLiteral("LIB1")), QStringLiteral("0 1"));
    EXPECT_EQ(contatori(QStringLiteral("LIB2")), QStringLiteral("0 1"));
    EXPECT_EQ(testa(v.operazione, QStringLiteral("TOTALEP")), Currency());
    EXPECT_EQ(testa(v.operazione, QStringLiteral("TOTALEL")), euro("30"));
    EXPECT_EQ(totali.TXTTOTPARPRE, Currency());
}

TEST_F(AdozioniPrenot, ConsegnaRifiutataAMetaNonLasciaNulla) {
    const QList<VoceAdozione> lista = ADOZIONIclasse(*arc, QStringLiteral("SC01"), QStringLiteral("1"), QStringLiteral("A"));
    ASSERT_EQ(PRENOTAadozioni(*arc, v, lista, QStringLiteral("F4"), base, ultima, totali).size(), 2);
    // LIB2 stands before LIB1 in the list, so the No concerns the second title and the first must
    // stay booked too. The zero goes on the booked row after lista was read, so lista does not
    // hold it.
    arc->execute(QStringLiteral("UPDATE vlm_01c SET PREZZO = 0 WHERE CODICE = 'LIB1'"));
    ctx().AVVISOprezzozero = true;
    const posting::TotaliBanco prima = totali;
    dlg->expectMsgBox(QStringLiteral("Vendita con prezzo 0"), dialogs::vbNo);
    EXPECT_TRUE(CONSEGNAadozioni(*arc, v, lista, base, ultima, totali).isEmpty());
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("VP LIB2 1"), QStringLiteral("VP LIB1 1")}));
    EXPECT_EQ(contatori(QStringLiteral("LIB2")), QStringLiteral("1 0"));
    EXPECT_EQ(totali.Txttotpar, prima.Txttotpar);
    // Still the number of the last booked row: a refused delivery must not move it.
    EXPECT_EQ(ultima, 2);
}

} // namespace
} // namespace velmo::bookings::test
