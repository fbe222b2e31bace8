// Taking goods back at the counter: copies from an earlier sale, and a modified row saved.
#include "test_banco_fixture.h"

#include "platform/dialogs.h"
#include "posting/elimina_vendita.h"
#include "posting/incassi.h"
#include "posting/incasso_vendita.h"
#include "posting/numerazione.h"
#include "posting/riga_vendita.h"
#include "posting/storno_riga_vendita.h"
#include "posting/riga_magazzino.h"
#include "support/verifica_prova.h"

namespace velmo::counter::test {

using namespace velmo::posting;
namespace {

using vb::Currency;

class StornoBanco : public VenditaTest {
protected:
    RigaBanco reso(const QString& qua = QStringLiteral("3")) {
        RigaBanco r = riga(QStringLiteral("LIB1"), qua, QStringLiteral("12"));
        r.sconto1 = vb::Currency::fromInt(10);
        return r;
    }
    QString fileStorno() { return QString::fromLatin1(drives.readFile(ctx().PERCORSOazienda + QStringLiteral("\\SCONTRINI\\STO_42"))); }
};

TEST_F(StornoBanco, VenditaPrecedenteRiprendeLeCopieEAccreditaIlCliente) {
    RigaBanco r = reso();
    Currency txtstorno;
    const EsitoStornoPrecedente e =
        STORNOvenditaprecedente(*arc, v, r, true, ctx().PERCORSOazienda, totali, txtstorno);
    ASSERT_TRUE(e.eseguito);
    EXPECT_EQ(e.IMPORTOriga, euro("10.80"));
    EXPECT_EQ(totali.Txttotpar, euro("-32.40"));
    EXPECT_EQ(txtstorno, euro("32.40"));
    // The net amount credited on the header too; three copies back into the main store.
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("STORNO_AV"), QStringLiteral("OPERAZIONE = 42 AND TIPO = 'VF'"), {}),
              euro("32.40"));
    EXPECT_EQ(campo(QStringLiteral("vlm_art"), QStringLiteral("GIACENZA"), QStringLiteral("CODICE = 'LIB1'"), {}), euro("8"));
    // No row of the open sale; its VAT summary takes the three copies back at their rate: 3 x
    // (10,3846 + 0,4154).
    EXPECT_TRUE(righe().isEmpty());
    EXPECT_EQ(campo(QStringLiteral("vlm_01i"), QStringLiteral("TOTIMP1"), QStringLiteral("OPERMAGA = 42"), {}), euro("-31.1538"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01i"), QStringLiteral("TOTIVA1"), QStringLiteral("OPERMAGA = 42"), {}), euro("-1.2462"));
    // The record of the reversal: operation -42 of kind SV.
    EXPECT_EQ(valore(QStringLiteral("SELECT CLIFOR || MENUPROV || OPERCO FROM vlm_01t WHERE OPERAZIONE = -42 AND TIPO = 'SV'")).toString(),
              QStringLiteral("CL-GEVB0"));
    EXPECT_EQ(valore(QStringLiteral("SELECT TQUA || ' ' || QUA || ' ' || PREZZO || ' ' || MAGA FROM vlm_01c WHERE OPERAZIONE = -42")).toString(),
              QStringLiteral("SV 3.0 12.0 DP"));
    // The stored reversal total: 3 x (10,38 + 0,42).
    EXPECT_EQ(fileStorno(), QStringLiteral("32,40\r\r\n"));

    // A second article handed back in the same sale: a second SV row under the same header.
    RigaBanco r2 = riga(QStringLiteral("LIB2"), QStringLiteral("1"));
    ASSERT_TRUE(STORNOvenditaprecedente(*arc, v, r2, true, ctx().PERCORSOazienda, totali, txtstorno).eseguito);
    EXPECT_EQ(valore(QStringLiteral("SELECT GROUP_CONCAT(NUMRIG) FROM vlm_01c WHERE OPERAZIONE = -42")).toString(),
              QStringLiteral("1,2"));
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = -42")).toInt(), 1);
    EXPECT_EQ(fileStorno(), QStringLiteral("52,40\r\r\n"));
}

TEST_F(StornoBanco, LoStessoImportoNettoInTuttiEQuattroIPosti) {
    // Header STORNO_AV, "Parziale", the reversed box and the reversal total file take one amount:
    // quantity x net unit price, also where the VAT split of the net does not add up to it.
    struct Caso {
        const char* prezzo; // as typed
        const char* sconto;
        const char* qua;
        const char* netto; // quantity x net unit price
    } casi[] = {{"12", "10", "3", "32.40"}, {"12,34", "7", "3", "34.44"}, {"9,99", "33", "7", "46.83"},
                {"2,5", "0", "1", "2.50"}};
    Currency cumulato;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.prezzo);
        RigaBanco r = riga(QStringLiteral("LIB1"), QLatin1String(c.qua), QLatin1String(c.prezzo));
        r.sconto1 = posting::cifraCampo(QLatin1String(c.sconto));
        const Currency primaAv =
            campo(QStringLiteral("vlm_01t"), QStringLiteral("STORNO_AV"), QStringLiteral("OPERAZIONE = 42 AND TIPO = 'VF'"), {});
        const Currency primaPar = totali.Txttotpar;
        Currency txtstorno;
        ASSERT_TRUE(STORNOvenditaprecedente(*arc, v, r, true, ctx().PERCORSOazienda, totali, txtstorno).eseguito);
        const Currency netto = euro(c.netto);
        cumulato += netto;
        EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("STORNO_AV"),
                        QStringLiteral("OPERAZIONE = 42 AND TIPO = 'VF'"), {}) - primaAv,
                  netto);
        EXPECT_EQ(primaPar - totali.Txttotpar, netto);
        EXPECT_EQ(txtstorno, netto);
        EXPECT_EQ(fileStorno(), vb::Format(cumulato, QStringLiteral("0.00")) + QStringLiteral("\r\r\n"));
    }
}

TEST_F(StornoBanco, RifiutiDelloStornoNonRegistranoNulla) {
    const QStringList prima = figure();
    Currency txtstorno;
    RigaBanco r = reso();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."), dialogs::vbOK);
    EXPECT_FALSE(STORNOvenditaprecedente(*arc, v, r, false, ctx().PERCORSOazienda, totali, txtstorno).eseguito);
    RigaBanco zero = reso(QStringLiteral("0"));
    dlg->expectMsgBox(QStringLiteral("Digitare la quantità da stornare."), dialogs::vbOK);
    EXPECT_FALSE(STORNOvenditaprecedente(*arc, v, zero, true, ctx().PERCORSOazienda, totali, txtstorno).eseguito);
    // An article without a stock row in the store: the posting core refuses, nothing stays.
    arc->execute(QStringLiteral("DELETE FROM vlm_01s WHERE CODICE = 'LIB1'"));
    const QStringList senzaDeposito = figure();
    dlg->expectMsgBox(dialogs::vbOK);
    EXPECT_FALSE(STORNOvenditaprecedente(*arc, v, r, true, ctx().PERCORSOazienda, totali, txtstorno).eseguito);
    EXPECT_EQ(figure(), senzaDeposito);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE TIPO = 'SV'")).toInt(), 0);
    EXPECT_EQ(txtstorno, Currency());
    EXPECT_EQ(totali.Txttotpar, Currency());
    EXPECT_TRUE(fileStorno().isEmpty());
    Q_UNUSED(prima);
}


TEST_F(StornoBanco, CopieDaAltraVenditaLascianoIProgressiviPariAlleRighe) {
    // The state a walk left: the article had no store row until a sale of it made one, so the
    // first reversal is refused and those after it go through, with the parcels box apart from
    // the quantity, more than once for the same article and with it on a row of the open sale.
    arc->execute(QStringLiteral("DELETE FROM vlm_01s WHERE CODICE = 'LIB1'"));
    Currency txtstorno;
    RigaBanco primo = reso();
    dlg->expectMsgBox(QStringLiteral("Anomalia lettura codice articolo contabile LIB1"), dialogs::vbOK);
    EXPECT_FALSE(STORNOvenditaprecedente(*arc, v, primo, true, ctx().PERCORSOazienda, totali, txtstorno).eseguito);
    RigaBanco venduta = riga(QStringLiteral("LIB1"), QStringLiteral("2"), QStringLiteral("10"));
    ASSERT_TRUE(SCRIVEriga(*arc, v, venduta, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
    // The open sale's entry is made at its collection: from here on only what the reversals move.
    const auto base = posting::verifica::riferimento(*arc);

    const struct {
        const char* qua;
        int colli;
    } casi[] = {{"3", 1}, {"2", 2}, {"1", 0}, {"0,5", 1}, {"4", 7}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.qua);
        RigaBanco r = reso(QLatin1String(c.qua));
        r.colli = Currency::fromInt(c.colli);
        ASSERT_TRUE(STORNOvenditaprecedente(*arc, v, r, true, ctx().PERCORSOazienda, totali, txtstorno).eseguito);
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    }
    // 2 sold, 10,5 handed back.
    EXPECT_EQ(campo(QStringLiteral("vlm_01s"), QStringLiteral("VENDUTO"), QStringLiteral("CODICE = 'LIB1'"), {}),
              euro("-8.5"));
    EXPECT_EQ(valore(QStringLiteral("SELECT GROUP_CONCAT(COLLI || '/' || QUA) FROM vlm_01c WHERE OPERAZIONE = -42")).toString(),
              QStringLiteral("3.0/3.0,2.0/2.0,1.0/1.0,0.5/0.5,4.0/4.0"));
}

TEST_F(StornoBanco, RigaModificataRiscrittaAlSuoPosto) {
    RigaBanco a = riga(QStringLiteral("LIB2"));
    ASSERT_TRUE(SCRIVEriga(*arc, v, a, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
    RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("2"), QStringLiteral("10"));
    ASSERT_TRUE(SCRIVEriga(*arc, v, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
    EXPECT_EQ(totali.Txttotpar, euro("40"));
    const QStringList prima = figure();

    RigaBanco modificata = riga(QStringLiteral("LIB1"), QStringLiteral("3"), QStringLiteral("10"));
    const EsitoRiga e = SALVAriga(*arc, v, 2, modificata, ultima, ctx().PERCORSOazienda, totali);
    ASSERT_TRUE(e.scritta);
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("1 VE LIB2 1"), QStringLiteral("2 VE LIB1 3")}));
    EXPECT_EQ(totali.Txttotpar, euro("50"));
    EXPECT_EQ(totali.TXTTOTOPE, euro("50"));
    EXPECT_EQ(totali.txtTOTqua, euro("4"));
    EXPECT_EQ(ultima, 2);
    // As if three copies had been written at once: LIB2 19,2308 + 0,7692, LIB1 3 x (9,6154 + 0,3846).
    QStringList cambiate;
    for (const QString& x : figure())
        if (!prima.contains(x))
            cambiate << x;
    EXPECT_EQ(cambiate, (QStringList{QStringLiteral("art[LIB1].GIACENZA=2"), QStringLiteral("dep[LIB1/DP].VENDUTO=3"),
                                     QStringLiteral("tes[42/VF].TOTALEL=50"), QStringLiteral("tes[42/VF].ARTICV=4"),
                                     QStringLiteral("iva[42/VF].TOTIMP1=48,077"), QStringLiteral("iva[42/VF].TOTIVA1=1,923"),
                                     QStringLiteral("cl[CL-GE].SALDODARE=50"), QStringLiteral("con[0301].SALDOAVERE=1,92"),
                                     QStringLiteral("con[0501].SALDOAVERE=48,08")}));
}

// A sale of 30,00 collected whole (the customer in Avere and the cash in Dare under a collection
// entry of its own, the header paid and nothing left to collect, as the collection leaves it),
// then lowered while it is open: a row taken back or a row rewritten with fewer copies. What is
// left to collect is what it now charges less the 30,00: the customer's credit.
TEST_F(StornoBanco, UnaVenditaPagataEPoiAbbassataDeveAlClienteQuantoIncassatoInPiu) {
    const auto base = posting::verifica::riferimento(*arc);
    const struct {
        const char* nome;
        bool stornata; // the 20,00 row taken back, or rewritten with one copy
        const char* dovuto;
    } casi[] = {{"riga stornata", true, "-20"}, {"riga riscritta con meno copie", false, "-10"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        if (!righe().isEmpty())
            apriVendita();
        RigaBanco a = riga(QStringLiteral("LIB1"), QStringLiteral("2"), QStringLiteral("10"));
        RigaBanco b = riga(QStringLiteral("CAN1"), QStringLiteral("4"));
        ASSERT_TRUE(SCRIVEriga(*arc, v, a, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
        ASSERT_TRUE(SCRIVEriga(*arc, v, b, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
        ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
        const auto daIncassare = [&] {
            return campo(QStringLiteral("vlm_01t"), QStringLiteral("DIFFERENZA"), QStringLiteral("OPERAZIONE = ?"), {v.operazione});
        };
        EXPECT_EQ(daIncassare(), euro("30"));
        const qint32 incasso = posting::ASSEGNAOPERAZIONEcont(*arc);
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                    "IMPORTODOC, TIPORIGA) VALUES (?1, 1, ?2, 'VF', 'C', 'CL-GE', 'A', 30, 'P'), "
                                    "(?1, 2, ?2, 'VF', 'O', ?3, 'D', 30, 'P')"),
                     {incasso, v.operazione, ctx().CONTOcassa});
        arc->execute(QStringLiteral("UPDATE vlm_cl SET SALDOAVERE = SALDOAVERE + 30, SALDO = SALDO - 30 WHERE CODICE = 'CL-GE'"));
        arc->execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = SALDODARE + 30, SALDO = SALDO + 30 WHERE CODICE = ?"),
                     {ctx().CONTOcassa});
        arc->execute(QStringLiteral("UPDATE vlm_01t SET PAGATO = 30, DIFFERENZA = 0 WHERE OPERAZIONE = ?"), {v.operazione});
        if (c.stornata) {
            ASSERT_TRUE(STORNArigacorpo(*arc, v, 1, true, ctx().PERCORSOazienda, totali).eseguito);
        } else {
            RigaBanco una = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("10"));
            ASSERT_TRUE(SALVAriga(*arc, v, 1, una, ultima, ctx().PERCORSOazienda, totali).scritta);
        }
        EXPECT_EQ(daIncassare(), euro(c.dovuto));
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// 2 x 10,00 sold, 1 x 10,00 taken back from an earlier sale, the 10,00 left collected; the sold
// row rewritten with one copy: the sale charges nothing (its entry at nothing), and the customer
// is owed the 10,00 back. What is left, the cap and what the counter asks all say so.
TEST_F(StornoBanco, UnaVenditaCheNonAddebitaPiuNullaDeveIndietroQuantoIncassato) {
    const auto base = posting::verifica::riferimento(*arc);
    RigaBanco venduta = riga(QStringLiteral("LIB1"), QStringLiteral("2"), QStringLiteral("10"));
    ASSERT_TRUE(SCRIVEriga(*arc, v, venduta, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
    RigaBanco resa = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("10"));
    Currency txtstorno;
    ASSERT_TRUE(STORNOvenditaprecedente(*arc, v, resa, true, ctx().PERCORSOazienda, totali, txtstorno).eseguito);
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
    ASSERT_TRUE(REGISTRAincasso(*arc, v, operCo, salvati, Incasso{euro("10"), 0, ctx().DATAlavoro, QStringLiteral("CL-GE")})
                    .registrato);
    RigaBanco una = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_TRUE(SALVAriga(*arc, v, 1, una, ultima, ctx().PERCORSOazienda, totali).scritta);
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("DIFFERENZA"), QStringLiteral("OPERAZIONE = ?"), {v.operazione}),
              euro("-10"));
    EXPECT_EQ(daIncassare(*arc, v), euro("-10"));
    EXPECT_EQ(incassi::residuo(*arc, v.operazione, v.TI_PO), euro("-10"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The shop's counter: 1 x 24,50 sold, 2 x 27,00 handed back from an earlier sale, 29,50 paid
// out, the copies taken back with F1 "Storno da altra vendita" or typed as a row of -2. The
// customer owes nothing and is owed nothing, the cash gave out 29,50, and the sale's revenue and
// VAT are the 24,50 sold less the 54,00 taken back, at their rate.
TEST_F(StornoBanco, ResoDaAltraVenditaRimborsatoNonLasciaNullaDaIncassare) {
    for (const bool negativa : {false, true}) {
        SCOPED_TRACE(negativa ? "riga negativa" : "F1 Storno da altra vendita");
        if (negativa)
            apriVendita();
        const auto base = posting::verifica::riferimento(*arc);
        const auto saldo = [&](const char* tabella, const QString& codice) {
            return campo(QLatin1String(tabella), QStringLiteral("SALDODARE"), QStringLiteral("CODICE = ?"), {codice}) -
                   campo(QLatin1String(tabella), QStringLiteral("SALDOAVERE"), QStringLiteral("CODICE = ?"), {codice});
        };
        const Currency cliente = saldo("vlm_cl", QStringLiteral("CL-GE")), cassa = saldo("vlm_con", ctx().CONTOcassa),
                       ricavi = saldo("vlm_con", ctx().CONTOvendite), iva = saldo("vlm_con", ctx().CONTOivavendite),
                       giacenza = campo(QStringLiteral("vlm_art"), QStringLiteral("GIACENZA"), QStringLiteral("CODICE = 'LIB2'"), {});
        RigaBanco venduta = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("24,50"));
        ASSERT_TRUE(SCRIVEriga(*arc, v, venduta, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
        if (negativa) {
            RigaBanco resa = riga(QStringLiteral("LIB2"), QStringLiteral("-2"), QStringLiteral("27"));
            ASSERT_TRUE(SCRIVEriga(*arc, v, resa, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
        } else {
            RigaBanco resa = riga(QStringLiteral("LIB2"), QStringLiteral("2"), QStringLiteral("27"));
            Currency txtstorno;
            ASSERT_TRUE(STORNOvenditaprecedente(*arc, v, resa, true, ctx().PERCORSOazienda, totali, txtstorno).eseguito);
            EXPECT_EQ(txtstorno, euro("54"));
        }
        EXPECT_EQ(campo(QStringLiteral("vlm_art"), QStringLiteral("GIACENZA"), QStringLiteral("CODICE = 'LIB2'"), {}) - giacenza,
                  euro("2"));
        // The payment tab posts the entry and hands the 29,50 back.
        ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
        EXPECT_EQ(daIncassare(*arc, v), euro("-29.50"));
        const EsitoIncasso e =
            REGISTRAincasso(*arc, v, operCo, salvati, Incasso{euro("-29.50"), 0, ctx().DATAlavoro, QStringLiteral("CL-GE")});
        ASSERT_TRUE(e.registrato);
        EXPECT_EQ(e.importo, euro("-29.50"));

        EXPECT_EQ(daIncassare(*arc, v), Currency());
        EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("DIFFERENZA"), QStringLiteral("OPERAZIONE = ? AND TIPO = 'VF'"),
                        {v.operazione}),
                  Currency());
        EXPECT_EQ(saldo("vlm_cl", QStringLiteral("CL-GE")) - cliente, Currency());
        EXPECT_EQ(saldo("vlm_con", ctx().CONTOcassa) - cassa, euro("-29.50"));
        // Revenue and VAT at 4 %: 23,5577 + 0,9423 sold, 2 x (25,9615 + 1,0385) taken back; the
        // summary keeps each copy's share, the entry takes it to the cent.
        EXPECT_EQ(saldo("vlm_con", ctx().CONTOvendite) - ricavi, euro("28.37"));
        EXPECT_EQ(saldo("vlm_con", ctx().CONTOivavendite) - iva, euro("1.13"));
        const QString dove = QStringLiteral("OPERMAGA = ? AND TIPO = 'VF'");
        EXPECT_EQ(campo(QStringLiteral("vlm_01i"), QStringLiteral("TOTIMP1"), dove, {v.operazione}), euro("-28.3653"));
        EXPECT_EQ(campo(QStringLiteral("vlm_01i"), QStringLiteral("TOTIVA1"), dove, {v.operazione}), euro("-1.1347"));
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    }
}

// The sale deleted takes back what its credit for copies of an earlier sale wrote, as it takes
// back its rows: the copies leave the store again, its record goes, nothing of either stays in
// the stock, the balances or the books.
TEST_F(StornoBanco, LaVenditaEliminataRiprendeAncheLeCopieStornate) {
    const auto base = posting::verifica::riferimento(*arc);
    const QStringList prima = figure();
    RigaBanco venduta = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("24,50"));
    ASSERT_TRUE(SCRIVEriga(*arc, v, venduta, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
    RigaBanco resa = riga(QStringLiteral("LIB2"), QStringLiteral("2"), QStringLiteral("27"));
    Currency txtstorno;
    ASSERT_TRUE(STORNOvenditaprecedente(*arc, v, resa, true, ctx().PERCORSOazienda, totali, txtstorno).eseguito);
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare la vendita? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Confermi la cancellazione della vendita e dei relativi movimenti ? "), dialogs::vbYes);
    ASSERT_TRUE(ELIMINAoperazione(*arc, v, true));
    dlg->expectAllAnswered();
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = -42")).toInt(), 0);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = -42")).toInt(), 0);
    // Stock, progressives and balances as before the sale; the sale's own header and summary gone.
    QStringList dopo = figure(), primaSenza;
    for (const QString& x : prima)
        if (!x.startsWith(QLatin1String("tes[42/")) && !x.startsWith(QLatin1String("iva[42/")))
            primaSenza << x;
    EXPECT_EQ(dopo, primaSenza);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

TEST_F(StornoBanco, RiscritturaRifiutataLasciaLaRigaComEra) {
    RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("2"), QStringLiteral("10"));
    ASSERT_TRUE(SCRIVEriga(*arc, v, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
    const QStringList prima = figure();
    const TotaliBanco totaliPrima = totali;
    ctx().AVVISOprezzozero = true;
    dlg->expectMsgBox(QStringLiteral("Attenzione: Vendita con prezzo 0, si vuole comunque continuare ?"), dialogs::vbNo);
    RigaBanco modificata = riga(QStringLiteral("LIB1"), QStringLiteral("2"), QStringLiteral("0"));
    const EsitoRiga e = SALVAriga(*arc, v, 1, modificata, ultima, ctx().PERCORSOazienda, totali);
    EXPECT_FALSE(e.scritta);
    EXPECT_EQ(e.esito, QStringLiteral("V0"));
    EXPECT_EQ(figure(), prima);
    EXPECT_EQ(righe(), QStringList{QStringLiteral("1 VE LIB1 2")});
    EXPECT_EQ(totali.Txttotpar, totaliPrima.Txttotpar);
}

} // namespace
} // namespace velmo::counter::test
