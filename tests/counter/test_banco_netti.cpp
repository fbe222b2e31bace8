// The counter with prices without VAT: a sale charges its rows' net and their VAT, as every sales
// document with such prices does. The shop's arithmetic: one copy of DVD1 at a net 10,00, 22 %,
// costs the customer 12,20 (revenue 10,00, VAT 2,20), and the receipt rings 12,20. Each road the
// money of such a sale takes: its entry and what is left to collect, the collection and its cap,
// copies taken back from an earlier sale, the sale handed to a customer, the receipt.
#include "test_banco_fixture.h"

#include "counter/banco_fattura.h"
#include "counter/incasso_banco.h"
#include "counter/scontrino_dati.h"
#include "platform/dialogs.h"
#include "posting/incassi.h"
#include "posting/incasso_vendita.h"
#include "posting/riga_vendita.h"
#include "posting/storno_riga_vendita.h"
#include "posting/visualizza_castelletto.h"
#include "support/verifica_prova.h"

namespace velmo::counter::test {

using namespace velmo::posting;
namespace {

using vb::Currency;

class BancoNetti : public VenditaTest {
protected:
    void SetUp() override {
        VenditaTest::SetUp();
        ctx().PREZZIivacompresa = QStringLiteral("N");
        articolo(QStringLiteral("DVD1"), QStringLiteral("Dvd uno"), {}, "10", QStringLiteral("22"), "10");
        base = posting::verifica::riferimento(*arc);
    }
    void vende(const char* codice, const char* qua, const char* prezzo = "10") {
        RigaBanco r = riga(QLatin1String(codice), QLatin1String(qua), QLatin1String(prezzo));
        ASSERT_TRUE(SCRIVEriga(*arc, v, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
    }
    EsitoIncasso incassa(const char* importo) {
        return REGISTRAincasso(*arc, v, operCo, salvati, Incasso{euro(importo), 0, ctx().DATAlavoro, QStringLiteral("CL-GE")});
    }
    Currency saldo(const char* tabella, const QString& codice) {
        return campo(QLatin1String(tabella), QStringLiteral("SALDODARE"), QStringLiteral("CODICE = ?"), {codice}) -
               campo(QLatin1String(tabella), QStringLiteral("SALDOAVERE"), QStringLiteral("CODICE = ?"), {codice});
    }
    Currency testata(const char* nome, qint64 operazione = 0) {
        return campo(QStringLiteral("vlm_01t"), QLatin1String(nome), QStringLiteral("OPERAZIONE = ? AND TIPO = 'VF'"),
                     {operazione ? operazione : v.operazione});
    }
    // The sale's own entry, "TCLIFOR CONTO SEZIONE IMPORTO".
    QStringList entrata() {
        QStringList e;
        for (const QString& m : movimenti())
            if (m.startsWith(QString::number(operCo) + QLatin1Char('/')))
                e << m.mid(m.indexOf(QLatin1Char(' ')) + 1);
        return e;
    }
    posting::verifica::Riferimento base;
};

TEST_F(BancoNetti, UnaCopiaDaDieciNettiAlVentiduePerCentoCostaDodiciEVenti) {
    const Currency cassa = saldo("vlm_con", ctx().CONTOcassa);
    ASSERT_NO_FATAL_FAILURE(vende("DVD1", "1"));
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
    // The rows keep their net; the customer is charged it with its VAT.
    EXPECT_EQ(testata("TOTALEL"), euro("10"));
    EXPECT_EQ(entrata(), (QStringList{QStringLiteral("C CL-GE D 12,20"), QStringLiteral("O 0501 A 10,00"),
                                      QStringLiteral("O 0301 A 2,20")}));
    // What the counter asks, the sale's card and the cap all say 12,20.
    EXPECT_EQ(daIncassare(*arc, v), euro("12.20"));
    EXPECT_EQ(testata("DIFFERENZA"), euro("12.20"));
    EXPECT_EQ(incassi::residuo(*arc, v.operazione, v.TI_PO), euro("12.20"));
    const Incassato pannello = CALCOLAincassato(*arc, v, false);
    EXPECT_EQ(pannello.txtdaincass, euro("12.20"));
    EXPECT_EQ(pannello.txtpagato, euro("12.20"));

    // 15,00 handed over: 12,20 collected, 2,80 given back.
    const EsitoIncasso e = incassa("15");
    ASSERT_TRUE(e.registrato);
    EXPECT_EQ(e.importo, euro("12.20"));
    EXPECT_EQ(e.resto, euro("2.80"));
    EXPECT_EQ(testata("PAGATO"), euro("12.20"));
    EXPECT_EQ(testata("DIFFERENZA"), Currency());
    EXPECT_EQ(daIncassare(*arc, v), Currency());
    EXPECT_EQ(incassi::residuo(*arc, v.operazione, v.TI_PO), Currency());
    EXPECT_EQ(saldo("vlm_con", ctx().CONTOcassa) - cassa, euro("12.20"));
    EXPECT_EQ(saldo("vlm_con", ctx().CONTOvendite), euro("-10"));
    EXPECT_EQ(saldo("vlm_con", ctx().CONTOivavendite), euro("-2.20"));
    // A cent more finds nothing to collect.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Operazione già chiusa."), dialogs::vbOK);
    EXPECT_FALSE(incassa("0.01").registrato);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// 1 x DVD1 sold (12,20), 2 x DVD1 at 10,00 net handed back from an earlier sale (24,40 with their
// VAT): the customer is given back 12,20, and the sale's revenue and VAT are the copy sold less
// the two taken back.
TEST_F(BancoNetti, LeCopieDaAltraVenditaRendonoIlNettoConLaSuaIva) {
    ASSERT_NO_FATAL_FAILURE(vende("DVD1", "1"));
    RigaBanco resa = riga(QStringLiteral("DVD1"), QStringLiteral("2"), QStringLiteral("10"));
    Currency txtstorno;
    const Currency parziale = totali.Txttotpar;
    ASSERT_TRUE(STORNOvenditaprecedente(*arc, v, resa, true, ctx().PERCORSOazienda, totali, txtstorno).eseguito);
    EXPECT_EQ(txtstorno, euro("24.40"));
    EXPECT_EQ(parziale - totali.Txttotpar, euro("24.40"));
    EXPECT_EQ(QString::fromLatin1(drives.readFile(ctx().PERCORSOazienda + QStringLiteral("\\SCONTRINI\\STO_42"))),
              QStringLiteral("24,40\r\r\n"));
    EXPECT_EQ(testata("STORNO_AV"), euro("20"));
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
    EXPECT_EQ(entrata(), (QStringList{QStringLiteral("C CL-GE D -12,20"), QStringLiteral("O 0501 A -10,00"),
                                      QStringLiteral("O 0301 A -2,20")}));
    EXPECT_EQ(daIncassare(*arc, v), euro("-12.20"));
    const Incassato pannello = CALCOLAincassato(*arc, v, false);
    EXPECT_EQ(pannello.txtstorno, euro("24.40"));
    EXPECT_EQ(pannello.txtdaincass, euro("-12.20"));
    const Currency cassa = saldo("vlm_con", ctx().CONTOcassa);
    const EsitoIncasso e = incassa("-12.20");
    ASSERT_TRUE(e.registrato);
    EXPECT_EQ(e.importo, euro("-12.20"));
    EXPECT_EQ(testata("DIFFERENZA"), Currency());
    EXPECT_EQ(daIncassare(*arc, v), Currency());
    EXPECT_EQ(saldo("vlm_con", ctx().CONTOcassa) - cassa, euro("-12.20"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// Collected at the counter and then handed to a customer's invoice: the invoice charges the
// goods with their VAT, as the counter collected them, and asks nothing more. With an earlier
// receipt's row staying on the counter, what moves is what was collected beyond what stays
// charges, its VAT with it.
TEST_F(BancoNetti, PassataAlClienteDopoLIncassoNonChiedeLIvaUnaSecondaVolta) {
    for (const bool resta : {false, true}) {
        SCOPED_TRACE(resta ? "una riga resta al banco" : "tutta la vendita");
        if (resta) {
            apriVendita();
            v.GRUPPOscontrino = 1;
            ASSERT_NO_FATAL_FAILURE(vende("DVD1", "1"));
            ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
            ASSERT_TRUE(incassa("12.20").registrato);
            v.GRUPPOscontrino = 2;
        }
        ASSERT_NO_FATAL_FAILURE(vende("CAN1", "4", "2,50"));
        ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
        ASSERT_EQ(daIncassare(*arc, v), euro("12.20"));
        ASSERT_TRUE(incassa("12.20").registrato);
        DatiCliente d{QStringLiteral("Cartoleria Alfa"), QStringLiteral("Via Roma 1"), QStringLiteral("Firenze"),
                      QStringLiteral("50100"), QStringLiteral("01234567890"), QString(), QString()};
        const EsitoTrasforma e = TRASFORMAvendita(*arc, v, QStringLiteral("EMETTIFATTURA"), righeGruppo(*arc, v),
                                                  QStringLiteral("ROSSI"), operCo, d, salvati, 0);
        ASSERT_TRUE(e.eseguito);
        EXPECT_EQ(testata("PAGATO", e.nuovaOperazione), euro("12.20"));
        EXPECT_EQ(testata("DIFFERENZA", e.nuovaOperazione), Currency());
        EXPECT_EQ(testata("PAGATO"), resta ? euro("12.20") : Currency());
        EXPECT_EQ(testata("DIFFERENZA"), Currency());
        v.GRUPPOscontrino = 1;
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    }
}

// The receipt rings each copy at its price with VAT, and its totals what is collected; the
// receipt's summary beside the window shows the same by rate.
TEST_F(BancoNetti, LoScontrinoBatteIPrezziConLIva) {
    ctx().REGCASSAtipo = QStringLiteral("1");
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET iva1 = 4, iva2 = 22"));
    ASSERT_NO_FATAL_FAILURE(vende("DVD1", "1"));
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
    const Incassato pannello = CALCOLAincassato(*arc, v, false);
    const QString dovuto = vb::Format(pannello.txtdaincass, QStringLiteral("0.00"));
    CampiIncasso campi{dovuto, QStringLiteral("0"), dovuto, dovuto, QStringLiteral("0")};
    ASSERT_TRUE(SCRIVEfilescontrino(*arc, QStringLiteral("1"), ctx().PERCORSOazienda, ctx().UTENTEcorrente, v, campi));
    const QByteArray atteso =
        "VE|REP = 1| IVA = 22.00 | PRE = 12.20           | SCO1= 0.00  | SCO2= 0.00  | SCO3= 0.00  | SCO4= 0.00  "
        "| QTA = 1.0000       | DES = Dvd uno| XBC = \r\n"
        "TVEN= 12.20\r\n"
        "STO = 0\r\n"
        "RVEN= 12.20\r\n"
        "PAG = 12.20\r\n"
        "RES = 0\r\n";
    EXPECT_EQ(drives.readFile(percorsoScontrino(ctx().PERCORSOazienda, ctx().UTENTEcorrente, v.operazione, 1)), atteso);
    const std::optional<TotaliScontrino> riepilogo = calcolaCastelletto(*arc, v.operazione, 1);
    ASSERT_TRUE(riepilogo.has_value());
    EXPECT_EQ((*riepilogo)[1], Currency());
    EXPECT_EQ((*riepilogo)[2], euro("12.20"));
}

} // namespace
} // namespace velmo::counter::test
