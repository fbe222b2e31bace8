// Used books at the counter: a copy bought, a copy sold, a consignment copy sold.
#include "test_banco_fixture.h"

#include "platform/dialogs.h"
#include "posting/storno_riga_vendita.h"
#include "posting/usato.h"
#include "support/verifica_prova.h"

namespace velmo::counter::test {

using namespace velmo::posting;
namespace {

using vb::Currency;

class UsatoBanco : public VenditaTest {
protected:
    // A copy of LIB1 brought in by operation `operazione` as "AU" or "DU" at 6,00.
    qint32 copia(const char* tqua) {
        RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("6"));
        const EsitoRiga e = SCRIVEriga(*arc, v, r, QStringLiteral("F2"), QLatin1String(tqua), {}, 0, ultima, totali);
        EXPECT_TRUE(e.scritta);
        return static_cast<qint32>(
            valore(QStringLiteral("SELECT PROGUSATO FROM vlm_01c WHERE OPERAZIONE = ? AND NUMRIG = ?"), {v.operazione, e.numrig})
                .toLongLong());
    }
    EsitoRiga vendi(qint32 progressivo, const QString& prezzo = QStringLiteral("7")) {
        RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), prezzo);
        r.USATOselezionato = Currency::fromInt(progressivo);
        const EsitoRiga e = VENDEusato(*arc, v, r, euro("20"), ctx().AVVISOprezzozero, ultima, totali);
        if (e.scritta)
            EXPECT_EQ(r.USATOselezionato, Currency());
        return e;
    }
    QString stato(qint32 progressivo) {
        return valore(QStringLiteral("SELECT TQUA || ' ' || COALESCE(TESTUSATOCONS, '') || ' ' || OPEUSATOCONS FROM vlm_01c "
                                     "WHERE PROGUSATO = ? AND TIPOUSATOINGR IS NOT NULL"),
                      {progressivo})
            .toString();
    }
};

TEST_F(UsatoBanco, CopiaAcquistataPoiVenduta) {
    RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("6"));
    const EsitoRiga acquisto = ACQUISTAusato(*arc, v, r, euro("30"), ultima, totali);
    ASSERT_TRUE(acquisto.scritta);
    EXPECT_EQ(r.sconto1, euro("30"));
    EXPECT_EQ(totali.Txttotpar, Currency());
    const qint32 prog = static_cast<qint32>(valore(QStringLiteral("SELECT PROGUSATO FROM vlm_01c WHERE NUMRIG = 1")).toLongLong());
    ASSERT_NE(prog, 0);
    EXPECT_EQ(stato(prog), QStringLiteral("AU  0.0"));

    const EsitoRiga e = vendi(prog);
    ASSERT_TRUE(e.scritta);
    EXPECT_EQ(stato(prog), QStringLiteral("AU S 42.0"));
    EXPECT_EQ(valore(QStringLiteral("SELECT TQUA || ' ' || SCO1 FROM vlm_01c WHERE NUMRIG = 2")).toString(), QStringLiteral("VU 20.0"));
    // A used copy sold counts in the sale and in the summary's used books (7,00 less 20 %: 5,60),
    // with no VAT of its own; the copy bought counted in neither.
    EXPECT_EQ(totali.Txttotpar, euro("5.60"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01i"), QStringLiteral("IMPORTOUSATO"), QStringLiteral("OPERMAGA = 42"), {}), euro("5.60"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01i"), QStringLiteral("TOTIMP1"), QStringLiteral("OPERMAGA = 42"), {}), Currency());
    EXPECT_EQ(campo(QStringLiteral("vlm_01i"), QStringLiteral("TOTIVA1"), QStringLiteral("OPERMAGA = 42"), {}), Currency());
}

TEST_F(UsatoBanco, CopiaInContoDepositoDiventaAcquistata) {
    const qint32 prog = copia("DU");
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("TOTALEDU"), QStringLiteral("OPERAZIONE = 42"), {}), euro("6"));
    ASSERT_TRUE(vendi(prog, QStringLiteral("9")).scritta);
    EXPECT_EQ(stato(prog), QStringLiteral("AU S 42.0"));
    // The copy leaves the consignment counters at the value it entered them with.
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("ARTICDU"), QStringLiteral("OPERAZIONE = 42"), {}), Currency());
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("TOTALEDU"), QStringLiteral("OPERAZIONE = 42"), {}), Currency());
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("ARTICAU"), QStringLiteral("OPERAZIONE = 42"), {}), euro("1"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("TOTALEAU"), QStringLiteral("OPERAZIONE = 42"), {}), euro("6"));
}

TEST_F(UsatoBanco, StornoDellaVenditaRendeLaCopiaDisponibile) {
    const qint32 prog = copia("DU");
    const QStringList prima = figure();
    const EsitoRiga e = vendi(prog, QStringLiteral("9"));
    ASSERT_TRUE(e.scritta);
    ASSERT_TRUE(STORNArigacorpo(*arc, v, e.numrig, true, ctx().PERCORSOazienda, totali).eseguito);
    EXPECT_EQ(stato(prog), QStringLiteral("DU N 0.0"));
    QStringList resto;
    for (const QString& x : figure())
        if (!prima.contains(x) && !x.contains(QLatin1String("].CIVA")))
            resto << x;
    EXPECT_EQ(resto, QStringList{});
    // Available again: it can be sold once more.
    EXPECT_TRUE(vendi(prog).scritta);
    EXPECT_EQ(stato(prog), QStringLiteral("AU S 42.0"));
}

TEST_F(UsatoBanco, VenditaNonFattaNonSegnaLaCopia) {
    const qint32 prog = copia("AU");
    // The stock question declined: nothing written, the copy stays available.
    ctx().AVVISOgiacenzanegativa = QStringLiteral("S");
    arc->execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 0 WHERE CODICE = 'LIB1'"));
    dlg->expectMsgBox(QStringLiteral("Quandità movimentata"), dialogs::vbNo);
    RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("7"));
    r.USATOselezionato = Currency::fromInt(prog);
    EXPECT_FALSE(VENDEusato(*arc, v, r, euro("20"), false, ultima, totali).scritta);
    EXPECT_EQ(stato(prog), QStringLiteral("AU  0.0"));
    // No copy picked and the cashier does not force: nothing either.
    ctx().AVVISOgiacenzanegativa = QStringLiteral("N");
    dlg->expectMsgBox(QStringLiteral("VUOI FORZARE ??"), dialogs::vbNo);
    EXPECT_FALSE(vendi(0).scritta);
    // Price 0 declined.
    ctx().AVVISOprezzozero = true;
    dlg->expectMsgBox(QStringLiteral("Attenzione: Vendita con prezzo 0, si vuole comunque continuare ?"), dialogs::vbNo);
    EXPECT_FALSE(vendi(prog, QStringLiteral("0")).scritta);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE TQUA = 'VU'")).toInt(), 0);
    // A copy already sold is not found again.
    ctx().AVVISOprezzozero = false;
    ASSERT_TRUE(vendi(prog).scritta);
    dlg->expectMsgBox(QStringLiteral("ANOMALIA NEL PROGRESSIVO USATO: ARTICOLO NON TROVATO."), dialogs::vbOK);
    EXPECT_TRUE(vendi(prog).scritta);
}

TEST_F(UsatoBanco, CopiaNonSegnabileNonLasciaLaRigaDiVendita) {
    const qint32 prog = copia("DU");
    const QString copiaPrima = stato(prog);
    const int ultimaPrima = ultima;
    const Currency totalePrima = totali.Txttotpar;
    // The copy cannot be marked sold: the sale row written just before must go too.
    arc->execute(QStringLiteral("CREATE TRIGGER guasto BEFORE UPDATE OF TESTUSATOCONS ON vlm_01c "
                                "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Riga non registrata"), dialogs::vbOK);
    EXPECT_FALSE(vendi(prog, QStringLiteral("9")).scritta);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE TQUA = 'VU'")).toInt(), 0);
    EXPECT_EQ(stato(prog), copiaPrima);
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("TOTALEDU"), QStringLiteral("OPERAZIONE = 42"), {}), euro("6"));
    EXPECT_EQ(ultima, ultimaPrima);
    EXPECT_EQ(totali.Txttotpar, totalePrima);
    // Once the archive works again the same copy sells normally.
    arc->execute(QStringLiteral("DROP TRIGGER guasto"));
    EXPECT_TRUE(vendi(prog, QStringLiteral("9")).scritta);
    EXPECT_EQ(stato(prog), QStringLiteral("AU S 42.0"));
}

// A copy bought back at the counter for 7,80 takes 7,80 out of the drawer in the books too:
// purchases 7,80 D and cash 7,80 A, in the same write as the row; taking the row back gives the
// cash back the same way. The archive adds up after each step.
TEST_F(UsatoBanco, AcquistoUsatoRegistraLaCassaEIlSuoStorno) {
    const auto base = posting::verifica::riferimento(*arc);
    auto saldo = [this](const char* conto) {
        return Currency::fromVariant(valore(
            QStringLiteral("SELECT COALESCE(SUM(CASE WHEN SEZIONE = 'D' THEN IMPORTODOC ELSE -IMPORTODOC END), 0) "
                           "FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = 'O'"),
            {QLatin1String(conto)}));
    };
    const Currency cassa = saldo("0101"), acquisti = saldo("0401");
    RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("7,8"));
    const EsitoRiga e = ACQUISTAusato(*arc, v, r, Currency(), ultima, totali);
    ASSERT_TRUE(e.scritta);
    EXPECT_EQ(saldo("0101"), cassa - euro("7.80"));
    EXPECT_EQ(saldo("0401"), acquisti + euro("7.80"));
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ? AND DESCRIZIONE = 'Acquisto usato'"),
                     {v.operazione})
                  .toInt(),
              2);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));

    const EsitoStorno s = STORNArigacorpo(*arc, v, e.numrig, true, ctx().PERCORSOazienda, totali);
    ASSERT_TRUE(s.eseguito);
    EXPECT_EQ(saldo("0101"), cassa);
    EXPECT_EQ(saldo("0401"), acquisti);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

} // namespace
} // namespace velmo::counter::test
