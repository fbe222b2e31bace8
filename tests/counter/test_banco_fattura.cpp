// A counter sale handed to a customer (invoice, suspended operation), the collection and the
// customer chosen at checkout.
#include "test_banco_fixture.h"

#include "counter/banco_cliente.h"
#include "counter/banco_fattura.h"
#include "counter/occasionale.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "posting/accorpa_vendita.h"
#include "posting/annulla_operazione.h"
#include "posting/differenza_documento.h"
#include "posting/incasso_vendita.h"
#include "posting/partite_documento.h"
#include "posting/riga_vendita.h"
#include "posting/storno_riga_vendita.h"
#include "support/verifica_prova.h"

#include <functional>

namespace velmo::counter::test {

using namespace velmo::posting;
namespace {

using vb::Currency;

class FatturaBanco : public VenditaTest {
protected:
    void SetUp() override {
        VenditaTest::SetUp();
        scriveVendita();
    }
    // Two copies of LIB1 at 10,00 and four of CAN1 at 2,50 written into the open sale, and its
    // entry posted as the payment tab posts it.
    void scriveVendita() {
        RigaBanco a = riga(QStringLiteral("LIB1"), QStringLiteral("2"), QStringLiteral("10"));
        RigaBanco b = riga(QStringLiteral("CAN1"), QStringLiteral("4"));
        ASSERT_TRUE(SCRIVEriga(*arc, v, a, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
        ASSERT_TRUE(SCRIVEriga(*arc, v, b, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
        ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
    }
    // Every customer and account has the balances its movement rows add up to.
    void saldiCoerenti() {
        for (const char* t : {"vlm_cl", "vlm_con"}) {
            db::Recordset rs = arc->openRecordset(QStringLiteral("SELECT CODICE, SALDODARE, SALDOAVERE FROM %1").arg(QLatin1String(t)));
            for (; !rs.EOF_(); rs.MoveNext()) {
                const QString tipo = QLatin1String(t) == QLatin1String("vlm_cl") ? QStringLiteral("C") : QStringLiteral("O");
                auto somma = [&](const char* sez) {
                    return Currency::fromVariant(arc->scalar(
                        QStringLiteral("SELECT COALESCE(SUM(IMPORTODOC), 0) FROM vlm_01m WHERE TCLIFOR = ? AND CONTO = ? AND SEZIONE = ?"),
                        {tipo, rs[QStringLiteral("CODICE")].str(), QLatin1String(sez)}));
                };
                EXPECT_EQ(rs[QStringLiteral("SALDODARE")].cur(), somma("D")) << rs[QStringLiteral("CODICE")].str().toStdString();
                EXPECT_EQ(rs[QStringLiteral("SALDOAVERE")].cur(), somma("A")) << rs[QStringLiteral("CODICE")].str().toStdString();
            }
        }
    }
    DatiCliente cliente{QStringLiteral("Cartoleria Alfa"), QStringLiteral("Via Roma 1"), QStringLiteral("Firenze"),
                        QStringLiteral("50100"), QStringLiteral("01234567890"), QStringLiteral("055 123"),
                        QStringLiteral("alfa@example.it")};
};

TEST_F(FatturaBanco, LaVenditaDiventaUnaFatturaDelCliente) {
    // Rows of 20,00 at 4 % (VAT 0,7692) and 10,00 at 22 % (VAT 1,8033): VAT 2,57 to the cent, the
    // rest revenue.
    EXPECT_EQ(movimenti(), (QStringList{QStringLiteral("121/1 C CL-GE D 30,00"), QStringLiteral("121/2 O 0501 A 27,43"),
                                        QStringLiteral("121/3 O 0301 A 2,57")}));
    const EsitoTrasforma e = TRASFORMAvendita(*arc, v, QStringLiteral("EMETTIFATTURA"), righeGruppo(*arc, v),
                                              QStringLiteral("ROSSI"), operCo, cliente, salvati, 0);
    ASSERT_TRUE(e.eseguito);
    EXPECT_EQ(e.nuovaOperazione, 43);
    EXPECT_EQ(e.nuovaOperazioneContabile, 122);
    EXPECT_EQ(e.TOTALEL, Currency());
    // The rows moved in the list's order (newest first); none is left in the sale.
    EXPECT_TRUE(righe().isEmpty());
    EXPECT_EQ(righe(43), (QStringList{QStringLiteral("1 VE CAN1 4"), QStringLiteral("2 VE LIB1 2")}));
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 43 AND CLIFOR = 'ROSSI'")).toInt(), 2);
    EXPECT_EQ(valore(QStringLiteral("SELECT MENUPROV || TCLIFOR || TESTPARTITA || COALESCE(FAT, '') || NOME || CAP "
                                    "FROM vlm_01t WHERE OPERAZIONE = 43")).toString(),
              QStringLiteral("VFCACartoleria Alfa50100"));
    // The sale, with nothing left in it, holds no entry (no lines of zero); the invoice's is posted
    // from all its VAT buckets (as the recalculation of the new operation rounds them).
    EXPECT_EQ(movimenti(), (QStringList{QStringLiteral("122/1 C ROSSI D 30,00"), QStringLiteral("122/2 O 0501 A 27,43"),
                                        QStringLiteral("122/3 O 0301 A 2,57")}));
    saldiCoerenti();
    // The customer's statistics follow the rows; the stock does not move again.
    EXPECT_EQ(campo(QStringLiteral("vlm_01p"), QStringLiteral("TOTACVE"), QStringLiteral("CODCLIFOR = 'ROSSI' AND CODARTIC = 'LIB1'"), {}),
              euro("2"));
    EXPECT_EQ(campo(QStringLiteral("vlm_pc"), QStringLiteral("UPREZZO"), QStringLiteral("CODCLIFOR = 'ROSSI' AND CODARTIC = 'LIB1'"), {}),
              euro("10"));
    EXPECT_EQ(campo(QStringLiteral("vlm_art"), QStringLiteral("GIACENZA"), QStringLiteral("CODICE = 'LIB1'"), {}), euro("3"));
    EXPECT_EQ(cliente.Txtdescriz, QString());
    EXPECT_EQ(cliente.TXTCAP, QStringLiteral("0"));
}

TEST_F(FatturaBanco, OperazioneSospesaFiniscaTraIBuoni) {
    const EsitoTrasforma e = TRASFORMAvendita(*arc, v, QStringLiteral("OPERAZIONESOSPESA"), righeGruppo(*arc, v),
                                              QStringLiteral("ROSSI"), operCo, cliente, salvati, 0);
    ASSERT_TRUE(e.eseguito);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 43")).toInt(), 0);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 43")).toInt(), 0);
    EXPECT_EQ(valore(QStringLiteral("SELECT MENUPROV FROM vlm_01tb WHERE OPERAZIONE = 43")).toString(), QStringLiteral("VB"));
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = 43")).toInt(), 2);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = 43")).toInt(), 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERAZIONE = 122")).toInt(), 3);
    saldiCoerenti();
}

// The sale handed to a customer, as an invoice or as a suspended operation, takes with it what is
// left to collect: the new operation owes the 30,00 its rows charge, the counter's operation with
// its entry at zero owes nothing.
TEST_F(FatturaBanco, LaNuovaOperazioneHaDaIncassareQuantoLaVendita) {
    const auto base = posting::verifica::riferimento(*arc);
    const struct {
        const char* modo;
        const char* tabella;
    } casi[] = {{"EMETTIFATTURA", "vlm_01t"}, {"OPERAZIONESOSPESA", "vlm_01tb"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        if (righe().isEmpty())
            ASSERT_NO_FATAL_FAILURE(scriveVendita());
        EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("DIFFERENZA"), QStringLiteral("OPERAZIONE = 42"), {}), euro("30"));
        DatiCliente dati = cliente;
        const EsitoTrasforma e = TRASFORMAvendita(*arc, v, QLatin1String(c.modo), righeGruppo(*arc, v), QStringLiteral("ROSSI"),
                                                  operCo, dati, salvati, 0);
        ASSERT_TRUE(e.eseguito);
        EXPECT_EQ(campo(QLatin1String(c.tabella), QStringLiteral("DIFFERENZA"), QStringLiteral("OPERAZIONE = ?"),
                        {e.nuovaOperazione}),
                  euro("30"));
        EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("DIFFERENZA"), QStringLiteral("OPERAZIONE = 42"), {}), Currency());
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// 10,00 collected in cash on the 30,00 sale, then the sale handed to a customer on each road: the
// customer's document owes the 20,00 left and records the 10,00 paid, its cash line with it; the
// counter's operation keeps no collection, no entry of zeros and nothing to collect. The cash
// holds the 10,00 once, the customer owes the 20,00.
TEST_F(FatturaBanco, LaVenditaPassaAlClienteConQuantoGiaIncassato) {
    const struct Caso {
        const char* nome;
        const char* cliente;
        const char* tabella;
        std::function<qint64()> passa;
        const char* pagato = "10";
        const char* daIncassare = "20";
        int incassi = 1; // the collections of 10,00 moved from the counter onto it
    } casi[] = {
        {"Emissione fattura", "ROSSI", "vlm_01t",
         [this] {
             DatiCliente d = cliente;
             return TRASFORMAvendita(*arc, v, QStringLiteral("EMETTIFATTURA"), righeGruppo(*arc, v),
                                     QStringLiteral("ROSSI"), operCo, d, salvati, 0)
                 .nuovaOperazione;
         }},
        {"operazione sospesa di un cliente", "ROSSI", "vlm_01tb",
         [this] {
             DatiCliente d = cliente;
             return TRASFORMAvendita(*arc, v, QStringLiteral("OPERAZIONESOSPESA"), righeGruppo(*arc, v),
                                     QStringLiteral("ROSSI"), operCo, d, salvati, 0)
                 .nuovaOperazione;
         }},
        {"cliente occasionale salvato con F4", "CL-GE", "vlm_01tb",
         [this] {
             DatiCliente d = cliente;
             QString stato = QStringLiteral("INSERISCEGENERICO"), azione = QStringLiteral("OPERAZIONESOSPESA");
             if (!SALVAclienteoccasionale(*arc, v, QStringLiteral("CL-GE"), righeGruppo(*arc, v), operCo, d,
                                          salvati, 0, [] {}, stato, azione)
                      .eseguito)
                 return qint64(0);
             return valore(QStringLiteral("SELECT MAX(OPERAZIONE) FROM vlm_01tb")).toLongLong();
         }},
        {"F9 accorpa a un cliente senza documenti aperti", "BIANCHI", "vlm_01tb",
         [this] {
             return posting::TRASFERISCEvendita(*arc, v, QStringLiteral("BIANCHI"), righeGruppo(*arc, v), operCo, 0)
                 .operazione;
         }},
        // Into the suspended sale of the second case, which holds its own 10,00 paid of 30,00.
        {"F9 accorpa all'operazione sospesa del cliente", "ROSSI", "vlm_01tb",
         [this] {
             return posting::TRASFERISCEvendita(*arc, v, QStringLiteral("ROSSI"), righeGruppo(*arc, v), operCo, 0)
                 .operazione;
         },
         "20", "40", 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (righe().isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(scriveVendita());
        }
        const auto base = posting::verifica::riferimento(*arc);
        const auto saldo = [&](const char* tabella, const QString& codice) {
            return campo(QLatin1String(tabella), QStringLiteral("SALDODARE"), QStringLiteral("CODICE = ?"), {codice}) -
                   campo(QLatin1String(tabella), QStringLiteral("SALDOAVERE"), QStringLiteral("CODICE = ?"), {codice});
        };
        const QString cliente = QLatin1String(c.cliente);
        const Currency generico = saldo("vlm_cl", QStringLiteral("CL-GE")), suo = saldo("vlm_cl", cliente),
                       cassa = saldo("vlm_con", ctx().CONTOcassa);
        ASSERT_TRUE(REGISTRAincasso(*arc, v, operCo, salvati, Incasso{euro("10"), 0, ctx().DATAlavoro, QStringLiteral("CL-GE")})
                        .registrato);
        const qint64 op = c.passa();
        ASSERT_NE(op, 0);
        const QString dove = QStringLiteral("OPERAZIONE = ? AND TIPO = 'VF'");
        EXPECT_EQ(campo(QLatin1String(c.tabella), QStringLiteral("PAGATO"), dove, {op}), euro(c.pagato));
        EXPECT_EQ(campo(QLatin1String(c.tabella), QStringLiteral("DIFFERENZA"), dove, {op}), euro(c.daIncassare));
        EXPECT_EQ(valore(QStringLiteral("SELECT TESTPARTITA FROM %1 WHERE OPERAZIONE = ?").arg(QLatin1String(c.tabella)), {op})
                      .toString(),
                  QStringLiteral("A"));
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ? AND CONTO = ? AND SEZIONE = 'D' AND "
                                        "IMPORTODOC = 10 AND EXOPERMOMA = 42"),
                         {op, ctx().CONTOcassa})
                      .toInt(),
                  c.incassi);
        // Nothing of it left on the counter.
        EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("PAGATO"), QStringLiteral("OPERAZIONE = 42"), {}), Currency());
        EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("DIFFERENZA"), QStringLiteral("OPERAZIONE = 42"), {}), Currency());
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = 42")).toInt(), 0);
        EXPECT_EQ(valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = 42")).toString(), QStringLiteral("C"));
        EXPECT_EQ(saldo("vlm_con", ctx().CONTOcassa) - cassa, euro("10"));
        // The 30,00 charged on the customer's document, the 10,00 paid there.
        if (cliente == QLatin1String("CL-GE")) {
            EXPECT_EQ(saldo("vlm_cl", cliente) - generico, euro("-10"));
        } else {
            EXPECT_EQ(saldo("vlm_cl", QStringLiteral("CL-GE")) - generico, euro("-30"));
            EXPECT_EQ(saldo("vlm_cl", cliente) - suo, euro("20"));
        }
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    }
}

// A sale of two receipts: the first's 30,00 stays on the counter, the second's 10,00 (LIB2 at
// 10,00) is invoiced. What was collected pays the first receipt before the second: 34,00 in one
// collection, or 30,00 then 4,00, leave 30,00 paid on the counter and 4,00 on the invoice,
// whichever collection they came in.
TEST_F(FatturaBanco, SoloIlPagatoDellaParteFatturataLaSegue) {
    const struct {
        const char* nome;
        std::vector<const char*> incassi;
    } casi[] = {{"un incasso per le due", {"34"}}, {"un incasso per ciascuna", {"30", "4"}}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        if (&c != &casi[0]) {
            apriVendita();
            ASSERT_NO_FATAL_FAILURE(scriveVendita());
        }
        const auto base = posting::verifica::riferimento(*arc);
        if (c.incassi.size() > 1) {
            ASSERT_TRUE(REGISTRAincasso(*arc, v, operCo, salvati, Incasso{euro(c.incassi[0]), 0, ctx().DATAlavoro,
                                                                          QStringLiteral("CL-GE")})
                            .registrato);
        }
        v.GRUPPOscontrino = 2;
        RigaBanco b = riga(QStringLiteral("LIB2"), QStringLiteral("1"), QStringLiteral("10"));
        ASSERT_TRUE(SCRIVEriga(*arc, v, b, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
        ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
        ASSERT_TRUE(REGISTRAincasso(*arc, v, operCo, salvati,
                                    Incasso{euro(c.incassi.back()), 0, ctx().DATAlavoro, QStringLiteral("CL-GE")})
                        .registrato);
        DatiCliente d = cliente;
        const EsitoTrasforma e = TRASFORMAvendita(*arc, v, QStringLiteral("EMETTIFATTURA"), righeGruppo(*arc, v),
                                                  QStringLiteral("ROSSI"), operCo, d, salvati, 0);
        ASSERT_TRUE(e.eseguito);
        v.GRUPPOscontrino = 1;
        const QString dove = QStringLiteral("OPERAZIONE = ? AND TIPO = 'VF'");
        EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("PAGATO"), dove, {e.nuovaOperazione}), euro("4"));
        EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("DIFFERENZA"), dove, {e.nuovaOperazione}), euro("6"));
        EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("PAGATO"), dove, {v.operazione}), euro("30"));
        EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("DIFFERENZA"), dove, {v.operazione}), Currency());
        EXPECT_EQ(valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = ?"), {v.operazione}).toString(),
                  QStringLiteral("C"));
        // 34,00 in the drawer, on two documents.
        EXPECT_EQ(valore(QStringLiteral("SELECT GROUP_CONCAT(OPERMOMA || ' ' || IMPORTODOC, ', ') FROM (SELECT OPERMOMA, "
                                        "IMPORTODOC FROM vlm_01m WHERE CONTO = ? AND OPERMOMA IN (?, ?) ORDER BY OPERMOMA)"),
                         {ctx().CONTOcassa, v.operazione, e.nuovaOperazione})
                      .toString(),
                  QStringLiteral("%1 30.0, %2 4.0").arg(v.operazione).arg(e.nuovaOperazione));
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    }
}

// The 30,00 sale collected, then two copies of 20,00 handed back from an earlier sale and the
// 40,00 it then owes back paid out, then the sale invoiced to a customer: the goods and the 30,00
// paid for them go to the invoice, the copies taken back and their refund stay on the counter.
// Both are settled; the cash gave out 10,00.
TEST_F(FatturaBanco, IlResoEIlSuoRimborsoRestanoAlBanco) {
    const auto base = posting::verifica::riferimento(*arc);
    ASSERT_TRUE(REGISTRAincasso(*arc, v, operCo, salvati, Incasso{euro("30"), 0, ctx().DATAlavoro, QStringLiteral("CL-GE")})
                    .registrato);
    RigaBanco resa = riga(QStringLiteral("LIB2"), QStringLiteral("2"), QStringLiteral("20"));
    Currency txtstorno;
    ASSERT_TRUE(STORNOvenditaprecedente(*arc, v, resa, true, ctx().PERCORSOazienda, totali, txtstorno).eseguito);
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
    ASSERT_EQ(daIncassare(*arc, v), euro("-40"));
    ASSERT_TRUE(REGISTRAincasso(*arc, v, operCo, salvati, Incasso{euro("-40"), 0, ctx().DATAlavoro, QStringLiteral("CL-GE")})
                    .registrato);
    DatiCliente d = cliente;
    const EsitoTrasforma e = TRASFORMAvendita(*arc, v, QStringLiteral("EMETTIFATTURA"), righeGruppo(*arc, v),
                                              QStringLiteral("ROSSI"), operCo, d, salvati, 0);
    ASSERT_TRUE(e.eseguito);
    const QString dove = QStringLiteral("OPERAZIONE = ? AND TIPO = 'VF'");
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("PAGATO"), dove, {e.nuovaOperazione}), euro("30"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("DIFFERENZA"), dove, {e.nuovaOperazione}), Currency());
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("PAGATO"), dove, {v.operazione}), euro("-40"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("DIFFERENZA"), dove, {v.operazione}), Currency());
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("STORNO_AV"), dove, {v.operazione}), euro("40"));
    EXPECT_EQ(valore(QStringLiteral("SELECT SUM(CASE SEZIONE WHEN 'D' THEN IMPORTODOC ELSE -IMPORTODOC END) FROM vlm_01m "
                                    "WHERE CONTO = ?"),
                     {ctx().CONTOcassa})
                  .toDouble(),
              -10.0);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The invoice, or the suspended sale, made from the sale deleted: the 10,00 collected on the
// counter goes back there, the customer's credit on the generic customer's sale, as it was
// before the hand-over; the cash keeps it.
TEST_F(FatturaBanco, IlDocumentoEliminatoRestituisceAlBancoQuantoVIncassato) {
    const struct {
        const char* modo;
        const char* programma;
        const char* tabella;
    } casi[] = {{"EMETTIFATTURA", "VENDITE_F", "vlm_01t"}, {"OPERAZIONESOSPESA", "VENDITE_B", "vlm_01tb"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.programma);
        if (&c != &casi[0]) {
            apriVendita();
            ASSERT_NO_FATAL_FAILURE(scriveVendita());
        }
        ASSERT_TRUE(REGISTRAincasso(*arc, v, operCo, salvati, Incasso{euro("10"), 0, ctx().DATAlavoro, QStringLiteral("CL-GE")})
                        .registrato);
        const auto base = posting::verifica::riferimento(*arc);
        const Currency rossi = campo(QStringLiteral("vlm_cl"), QStringLiteral("SALDO"), QStringLiteral("CODICE = 'ROSSI'"), {});
        DatiCliente d = cliente;
        const EsitoTrasforma e = TRASFORMAvendita(*arc, v, QLatin1String(c.modo), righeGruppo(*arc, v), QStringLiteral("ROSSI"),
                                                  operCo, d, salvati, 0);
        ASSERT_TRUE(e.eseguito);
        posting::OperazioneDaEliminare o;
        o.programma = QLatin1String(c.programma);
        o.tabella = QLatin1String(c.tabella);
        o.operazione = e.nuovaOperazione;
        o.tipo = QStringLiteral("VF");
        dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare la vendita? "), dialogs::vbYes);
        if (o.programma == QLatin1String("VENDITE_B"))
            dlg->expectMsgBox(QStringLiteral("Confermi la cancellazione della vendita e dei relativi movimenti ? "),
                              dialogs::vbYes);
        ASSERT_TRUE(posting::ELIMINAoperazione(*arc, o, true));
        dlg->expectAllAnswered();
        const QString sua = QStringLiteral("OPERAZIONE = ? AND TIPO = 'VF'");
        EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("PAGATO"), sua, {v.operazione}), euro("10"));
        EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("DIFFERENZA"), sua, {v.operazione}), euro("-10"));
        EXPECT_EQ(valore(QStringLiteral("SELECT GROUP_CONCAT(CONTO || ' ' || SEZIONE || ' ' || IMPORTODOC, ', ') FROM (SELECT * "
                                        "FROM vlm_01m WHERE OPERMOMA = ? ORDER BY OPERAZIONE, NUMRIGA)"),
                         {v.operazione})
                      .toString(),
                  QStringLiteral("CL-GE A 10.0, 0101 D 10.0"));
        EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("SALDO"), QStringLiteral("CODICE = 'ROSSI'"), {}), rossi);
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    }
}

// With prices without VAT the invoice posts its entry as every invoice does: its rows' 30,00 with
// the VAT on them, 0,80 at 4 % and 2,20 at 22 %, and the 33,00 the customer owes to collect.
TEST_F(FatturaBanco, ConPrezziSenzaIvaLaFatturaAddebitaLIvaSulleRighe) {
    ctx().PREZZIivacompresa = QStringLiteral("N");
    apriVendita();
    ASSERT_NO_FATAL_FAILURE(scriveVendita());
    const auto base = posting::verifica::riferimento(*arc);
    const EsitoTrasforma e = TRASFORMAvendita(*arc, v, QStringLiteral("EMETTIFATTURA"), righeGruppo(*arc, v),
                                              QStringLiteral("ROSSI"), operCo, cliente, salvati, 0);
    ASSERT_TRUE(e.eseguito);
    QStringList fattura;
    for (const QString& m : movimenti())
        if (m.startsWith(QString::number(e.nuovaOperazioneContabile) + QLatin1Char('/')))
            fattura << m.mid(m.indexOf(QLatin1Char(' ')) + 1);
    EXPECT_EQ(fattura, (QStringList{QStringLiteral("C ROSSI D 33,00"), QStringLiteral("O 0501 A 30,00"),
                                    QStringLiteral("O 0301 A 3,00")}));
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("DIFFERENZA"), QStringLiteral("OPERAZIONE = ?"),
                    {e.nuovaOperazione}),
              euro("33"));
    saldiCoerenti();
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

TEST_F(FatturaBanco, UnFallimentoNonLasciaRigheInDueOperazioni) {
    const QStringList prima = figure();
    const QStringList movPrima = movimenti();
    // A voucher of the next number already exists: the move to the vouchers fails at the end.
    arc->execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO) VALUES (43, 'VF')"));
    dlg->expectMsgBox(dialogs::vbOK);
    const EsitoTrasforma e = TRASFORMAvendita(*arc, v, QStringLiteral("OPERAZIONESOSPESA"), righeGruppo(*arc, v),
                                              QStringLiteral("ROSSI"), operCo, cliente, salvati, 0);
    EXPECT_FALSE(e.eseguito);
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("1 VE LIB1 2"), QStringLiteral("2 VE CAN1 4")}));
    EXPECT_TRUE(righe(43).isEmpty());
    EXPECT_EQ(figure(), prima);
    EXPECT_EQ(movimenti(), movPrima);
    EXPECT_EQ(cliente.Txtdescriz, QStringLiteral("Cartoleria Alfa"));
}

TEST_F(FatturaBanco, SenzaRigheNessunaNuovaOperazione) {
    const QStringList movPrima = movimenti();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna riga da trasferire al cliente."), dialogs::vbOK);
    EXPECT_FALSE(TRASFORMAvendita(*arc, v, QStringLiteral("EMETTIFATTURA"), {}, QStringLiteral("ROSSI"), operCo, cliente,
                                  salvati, 0)
                     .eseguito);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 43")).toInt(), 0);
    EXPECT_EQ(movimenti(), movPrima);
}

// 5,00 by card goes to the POS account; 50,00 handed over then collects the 25,00 left and gives
// 25,00 back; with nothing left a further amount is refused, saying so; nothing paid posts nothing.
TEST_F(FatturaBanco, IncassoRegistraIlDovutoSenzaResto) {
    const EsitoIncasso pos = REGISTRAincasso(*arc, v, operCo, salvati,
                                             Incasso{euro("5"), 1, QDate(2024, 3, 15), QStringLiteral("CL-GE")});
    ASSERT_TRUE(pos.registrato);
    EXPECT_EQ(movimenti().mid(3), (QStringList{QStringLiteral("122/1 C CL-GE A 5,00"), QStringLiteral("122/2 O 0103 D 5,00")}));
    const EsitoIncasso e = REGISTRAincasso(*arc, v, operCo, salvati,
                                           Incasso{euro("50"), 0, QDate(2024, 3, 15), QStringLiteral("CL-GE")});
    ASSERT_TRUE(e.registrato);
    EXPECT_EQ(e.importo, euro("25"));
    EXPECT_EQ(e.resto, euro("25"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("PAGATO"), QStringLiteral("OPERAZIONE = 42"), {}), euro("30"));
    EXPECT_EQ(movimenti().mid(5), (QStringList{QStringLiteral("123/1 C CL-GE A 25,00"), QStringLiteral("123/2 O 0101 D 25,00")}));
    saldiCoerenti();
    const Saldo s = AGGIORNAsaldo(*arc, v);
    EXPECT_EQ(s.TXTDIF, Currency());
    EXPECT_FALSE(s.rosso);
    EXPECT_EQ(valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = 42")).toString(), QStringLiteral("C"));

    dlg->expectMsgBox(QString::fromUtf8("Attenzione: Operazione già chiusa."), dialogs::vbOK);
    const EsitoIncasso oltre = REGISTRAincasso(*arc, v, operCo, salvati,
                                               Incasso{euro("5"), 1, QDate(2024, 3, 15), QStringLiteral("CL-GE")});
    dlg->expectAllAnswered();
    EXPECT_FALSE(oltre.registrato);
    EXPECT_TRUE(oltre.chiusa);
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("PAGATO"), QStringLiteral("OPERAZIONE = 42"), {}), euro("30"));
    EXPECT_FALSE(REGISTRAincasso(*arc, v, operCo, salvati, Incasso{}).registrato);
    EXPECT_EQ(movimenti().size(), 7);
    saldiCoerenti();
}

TEST_F(FatturaBanco, IncassoRifiutatoNonRegistraNulla) {
    const QStringList prima = figure();
    const QStringList movPrima = movimenti();
    dlg->expectMsgBox(QStringLiteral("ANAGRAFICA"), dialogs::vbOK);
    const EsitoIncasso e = REGISTRAincasso(*arc, v, operCo, salvati,
                                           Incasso{euro("30"), 0, QDate(2024, 3, 15), QStringLiteral("NESSUNO")});
    EXPECT_FALSE(e.registrato);
    EXPECT_EQ(figure(), prima);
    EXPECT_EQ(movimenti(), movPrima);
}

TEST_F(FatturaBanco, PannelloDellIncasso) {
    EXPECT_EQ(PREPARAincasso(false, Currency(), Currency(), 2, 42, 1), std::nullopt);
    const auto p = PREPARAincasso(true, euro("30"), euro("5"), 0, 7, 12);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtvepa, euro("35"));
    EXPECT_EQ(p->txtdaincass, euro("30"));
    EXPECT_EQ(p->TXTGRUSCO, QStringLiteral("7-12"));
}

TEST_F(FatturaBanco, ClienteScelto) {
    const QString file = percorsoSelCliente(ctx().PERCORSOprogramma, ctx().UTENTEcorrente);
    EXPECT_EQ(file, QStringLiteral("C:\\VELMO\\MARIOSELCLIENTE"));
    struct Caso {
        QByteArray contenuto;
        SceltaCliente scelta;
    } casi[] = {{"1234567890\r\n", SceltaCliente::Nessuno},
                {"CL-GE\r\n", SceltaCliente::Generico},
                {"ROSSI\r\n", SceltaCliente::Cliente},
                {"ROSSI' OR '1'='1\r\n", SceltaCliente::Nessuno},
                {"", SceltaCliente::Nessuno}};
    for (const Caso& c : casi) {
        drives.writeFile(file, c.contenuto);
        EXPECT_EQ(leggiSceltaCliente(*arc, ctx().PERCORSOprogramma, ctx().UTENTEcorrente).scelta, c.scelta)
            << c.contenuto.toStdString();
    }
    preparaSceltaCliente(ctx().PERCORSOprogramma, ctx().UTENTEcorrente);
    EXPECT_FALSE(files::fileExists(file));
    EXPECT_EQ(leggiSceltaCliente(*arc, ctx().PERCORSOprogramma, ctx().UTENTEcorrente).scelta, SceltaCliente::Nessuno);
    EXPECT_EQ(notaNuovoCliente(QStringLiteral("C001"), QStringLiteral("Cartoleria Alfa")),
              QStringLiteral("Nuovo cliente C001\r\nCartoleria Alfa"));
}

// An interface account left empty: posting the counter's sale again and its collection are
// refused before anything is written, naming the setting (the sale used to post D 30,00
// against a line with no account and no side); with the setting back both post whole.
TEST_F(FatturaBanco, UnContoDellInterfacciaVuotoRifiutaLaRegistrazione) {
    const QStringList movPrima = movimenti();
    const auto base = posting::verifica::riferimento(*arc);
    struct Caso {
        QString Context::*impostazione;
        bool incasso;
        int bancomat;
        const char* nome;
    } casi[] = {
        {&Context::CONTOvendite, false, 0, "Sottoconto merci c.to vendite"},
        {&Context::CONTOivavendite, false, 0, "Sottoconto iva conto vendite"},
        {&Context::CONTOcassa, true, 0, "Sottoconto cassa"},
        {&Context::CONTOpos, true, 1, "Conto pos"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const QStringList prima = figure();
        QString& impostazione = ctx().*k.impostazione;
        const QString conto = impostazione;
        impostazione.clear();
        dlg->expectMsgBox(QLatin1String("Attenzione: ") + QString::fromUtf8(k.nome) +
                              QStringLiteral(" non definito nell'interfaccia contabile"),
                          dialogs::vbOK);
        posting::ArrayContabili nessuna;
        if (k.incasso)
            EXPECT_FALSE(REGISTRAincasso(*arc, v, operCo, nessuna,
                                         Incasso{euro("30"), k.bancomat, QDate(2024, 3, 15),
                                                 QStringLiteral("CL-GE")})
                             .registrato);
        else
            EXPECT_FALSE(REGISTRAcontabilita(*arc, v, operCo, nessuna, 0));
        impostazione = conto;
        EXPECT_EQ(movimenti(), movPrima);
        EXPECT_EQ(figure(), prima);
    }
    // The sale's entry posted again whole, and a collection on the cash account.
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
    EXPECT_EQ(movimenti(), movPrima);
    ASSERT_TRUE(REGISTRAincasso(*arc, v, operCo, salvati,
                                Incasso{euro("30"), 0, QDate(2024, 3, 15), QStringLiteral("CL-GE")})
                    .registrato);
    EXPECT_EQ(movimenti().mid(3), (QStringList{QStringLiteral("122/1 C CL-GE A 30,00"), QStringLiteral("122/2 O 0101 D 30,00")}));
    saldiCoerenti();
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The 30,00 sale collected in two goes, 10,00 and 20,00, its entry as posted or left 5,00 short of
// its rows (as another workstation's interrupted posting leaves it), which the collection posts
// again: each time the header owes what its card says, and once all is paid the sale and its open
// item on the customer's account are closed.
class IncassoBancoEntrata : public FatturaBanco, public ::testing::WithParamInterface<bool> {};

TEST_P(IncassoBancoEntrata, QuantoRestaSegueLeRigheDellaVendita) {
    const auto base = posting::verifica::riferimento(*arc);
    if (GetParam()) {
        arc->execute(QStringLiteral("UPDATE vlm_01m SET IMPORTODOC = IMPORTODOC - 5 WHERE OPERAZIONE = 121 AND NUMRIGA IN (1, 2)"));
        arc->execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = SALDODARE - 5, SALDO = SALDO - 5 WHERE CODICE = 'CL-GE'"));
        arc->execute(QStringLiteral("UPDATE vlm_con SET SALDOAVERE = SALDOAVERE - 5, SALDO = SALDO + 5 WHERE CODICE = '0501'"));
        DIFFERENZAsegue(*arc, {QStringLiteral("vlm_01t"), 42, QStringLiteral("VF")});
        ASSERT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("DIFFERENZA"), QStringLiteral("OPERAZIONE = 42"), {}), euro("25"));
    }
    const auto dalla = [&](const char* c) {
        return valore(QStringLiteral("SELECT %1 FROM vlm_01t WHERE OPERAZIONE = 42").arg(QLatin1String(c)));
    };
    const struct {
        const char *incasso, *resta, *pagato, *stato;
    } passi[] = {{"10", "20", "10", "A"}, {"20", "0", "30", "C"}};
    for (const auto& p : passi) {
        SCOPED_TRACE(p.incasso);
        ASSERT_TRUE(REGISTRAincasso(*arc, v, operCo, salvati, Incasso{euro(p.incasso), 0, ctx().DATAlavoro, QStringLiteral("CL-GE")})
                        .registrato);
        EXPECT_EQ(Currency::fromVariant(dalla("DIFFERENZA")), euro(p.resta));
        EXPECT_EQ(differenzaDocumento(*arc, {QStringLiteral("vlm_01t"), 42, QStringLiteral("VF")}),
                  std::optional<Currency>(euro(p.resta)));
        EXPECT_EQ(Currency::fromVariant(dalla("PAGATO")), euro(p.pagato));
        EXPECT_EQ(dalla("TESTPARTITA").toString(), QLatin1String(p.stato));
    }
    EXPECT_EQ(valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01m WHERE OPERAZIONE = 121 AND NUMRIGA = 1")).toString(),
              QStringLiteral("C"));
    EXPECT_EQ(movimenti(), (QStringList{QStringLiteral("121/1 C CL-GE D 30,00"), QStringLiteral("121/2 O 0501 A 27,43"),
                                        QStringLiteral("121/3 O 0301 A 2,57"), QStringLiteral("122/1 C CL-GE A 10,00"),
                                        QStringLiteral("122/2 O 0101 D 10,00"), QStringLiteral("123/1 C CL-GE A 20,00"),
                                        QStringLiteral("123/2 O 0101 D 20,00")}));
    saldiCoerenti();
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

INSTANTIATE_TEST_SUITE_P(Entrata, IncassoBancoEntrata, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "DaRipostare" : "ComeRegistrata"; });

// A sale of 30,00 paid 5,00 with a book voucher and 5,00 by a collection the journal linked to it,
// then collected at the counter in two goes: its card counts the voucher and the linked collection
// once, and each collection moves it by its own amount alone; closed once nothing is left.
TEST_F(FatturaBanco, IncassoDopoBuonoEIncassoCollegato) {
    const auto base = posting::verifica::riferimento(*arc);
    arc->execute(QStringLiteral("UPDATE vlm_01t SET TOTALEB = 5, NUMEROBUONO = 'b5', BUONO = 'S' WHERE OPERAZIONE = 42"));
    arc->execute(QStringLiteral(
        "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, OPEMAGACOLLE, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
        "TIPORIGA, DAMAGAZZ, DAVISUALIZZARE, DESCRIZIONE) VALUES (200, 1, 0, 42, 'VF', 'C', 'CL-GE', 'A', 5, 'P', 0, 'S', "
        "'Incasso'), (200, 2, 0, 42, 'VF', 'O', '0101', 'D', 5, 'P', 0, 'S', 'Incasso')"));
    arc->execute(QStringLiteral("UPDATE vlm_cl SET SALDOAVERE = SALDOAVERE + 5, SALDO = SALDO - 5 WHERE CODICE = 'CL-GE'"));
    arc->execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = SALDODARE + 5, SALDO = SALDO + 5 WHERE CODICE = '0101'"));
    // As the journal leaves a collection it links: the sale's own row holds what it settled.
    partite::riallinea(*arc, 42, QStringLiteral("VF"));
    DIFFERENZAsegue(*arc, {QStringLiteral("vlm_01t"), 42, QStringLiteral("VF")});
    ASSERT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("DIFFERENZA"), QStringLiteral("OPERAZIONE = 42"), {}), euro("20"));
    ASSERT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    const auto dalla = [&](const char* c) {
        return valore(QStringLiteral("SELECT %1 FROM vlm_01t WHERE OPERAZIONE = 42").arg(QLatin1String(c)));
    };
    const struct {
        const char *incasso, *resta, *stato;
    } passi[] = {{"10", "10", "A"}, {"10", "0", "C"}};
    for (const auto& p : passi) {
        SCOPED_TRACE(p.incasso);
        ASSERT_TRUE(REGISTRAincasso(*arc, v, operCo, salvati, Incasso{euro(p.incasso), 0, ctx().DATAlavoro, QStringLiteral("CL-GE")})
                        .registrato);
        EXPECT_EQ(Currency::fromVariant(dalla("DIFFERENZA")), euro(p.resta));
        EXPECT_EQ(differenzaDocumento(*arc, {QStringLiteral("vlm_01t"), 42, QStringLiteral("VF")}),
                  std::optional<Currency>(euro(p.resta)));
        EXPECT_EQ(dalla("TESTPARTITA").toString(), QLatin1String(p.stato));
    }
    EXPECT_EQ(valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01m WHERE OPERAZIONE = 121 AND NUMRIGA = 1")).toString(),
              QStringLiteral("C"));
    saldiCoerenti();
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The sale's entry changed behind the counter in what its amounts do not show, each change with
// its balances: the revenue and the VAT split otherwise (the same total), a line's description, a
// row of nothing more. The collection posts the entry again as the sale's rows and summary give
// it, and takes what is owed.
struct EntrataCambiata {
    const char* nome;
    std::vector<const char*> frasi;
};

void PrintTo(const EntrataCambiata& e, std::ostream* os) { *os << e.nome; }

class IncassoBancoEntrataCambiata : public FatturaBanco, public ::testing::WithParamInterface<EntrataCambiata> {};

TEST_P(IncassoBancoEntrataCambiata, LaVenditaTornaComeRegistrata) {
    const auto base = posting::verifica::riferimento(*arc);
    for (const char* f : GetParam().frasi)
        arc->execute(QString::fromUtf8(f));
    ASSERT_TRUE(REGISTRAincasso(*arc, v, operCo, salvati, Incasso{euro("30"), 0, ctx().DATAlavoro, QStringLiteral("CL-GE")})
                    .registrato);
    EXPECT_EQ(movimenti(), (QStringList{QStringLiteral("121/1 C CL-GE D 30,00"), QStringLiteral("121/2 O 0501 A 27,43"),
                                        QStringLiteral("121/3 O 0301 A 2,57"), QStringLiteral("122/1 C CL-GE A 30,00"),
                                        QStringLiteral("122/2 O 0101 D 30,00")}));
    EXPECT_EQ(valore(QStringLiteral("SELECT GROUP_CONCAT(DESCRIZIONE, '|') FROM (SELECT DESCRIZIONE FROM vlm_01m WHERE "
                                    "OPERAZIONE = 121 ORDER BY NUMRIGA)"))
                  .toString(),
              QStringLiteral("Vendita|Vendita|Vendita"));
    EXPECT_EQ(salvati.importo[2], euro("27.43"));
    EXPECT_EQ(salvati.importo[3], euro("2.57"));
    EXPECT_EQ(Currency::fromVariant(valore(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = 42"))), Currency());
    EXPECT_EQ(valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = 42")).toString(), QStringLiteral("C"));
    saldiCoerenti();
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

INSTANTIATE_TEST_SUITE_P(
    Cambi, IncassoBancoEntrataCambiata,
    ::testing::Values(
        EntrataCambiata{"Ripartita",
                        {"UPDATE vlm_01m SET IMPORTODOC = IMPORTODOC + 1 WHERE OPERAZIONE = 121 AND NUMRIGA = 2",
                         "UPDATE vlm_01m SET IMPORTODOC = IMPORTODOC - 1 WHERE OPERAZIONE = 121 AND NUMRIGA = 3",
                         "UPDATE vlm_con SET SALDOAVERE = SALDOAVERE + 1, SALDO = SALDO - 1 WHERE CODICE = '0501'",
                         "UPDATE vlm_con SET SALDOAVERE = SALDOAVERE - 1, SALDO = SALDO + 1 WHERE CODICE = '0301'"}},
        EntrataCambiata{"Descrizione", {"UPDATE vlm_01m SET DESCRIZIONE = 'Altro' WHERE OPERAZIONE = 121 AND NUMRIGA = 2"}},
        EntrataCambiata{"RigaInPiu",
                        {"INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                         "DAMAGAZZ, DESCRIZIONE) VALUES (121, 4, 42, 'VF', 'O', '0501', 'A', 0, 1, 'Vendita')"}}),
    [](const ::testing::TestParamInfo<EntrataCambiata>& i) { return std::string(i.param.nome); });

} // namespace
// Each customer box the window reads is written to the column its data lists, in the new
// header, with a box declared with a column of its own beside them.
TEST_F(FatturaBanco, OgniDatoDelClienteFinisceNellaSuaColonna) {
    cliente.altre.push_back({QStringLiteral("CF"), forms::Forma::testo, QStringLiteral("RSSNNA80A41D612X")});
    const EsitoTrasforma e = TRASFORMAvendita(*arc, v, QStringLiteral("EMETTIFATTURA"), righeGruppo(*arc, v),
                                              QStringLiteral("ROSSI"), operCo, cliente, salvati, 0);
    ASSERT_TRUE(e.eseguito);
    EXPECT_EQ(valore(QStringLiteral("SELECT NOME || '|' || VIA || '|' || CITTA || '|' || CAP || '|' || DOCUMENTO || '|' || "
                                    "TELEFONO || '|' || EMAIL || '|' || CF FROM vlm_01t WHERE OPERAZIONE = ?"),
                     {e.nuovaOperazione})
                  .toString(),
              QStringLiteral("Cartoleria Alfa|Via Roma 1|Firenze|50100|01234567890|055 123|alfa@example.it|RSSNNA80A41D612X"));
    QStringList colonne;
    for (const auto& c : DatiCliente::colonneDati())
        colonne << QLatin1String(c.colonna);
    colonne.sort();
    EXPECT_EQ(colonne.join(u' '), QStringLiteral("CAP CITTA DOCUMENTO EMAIL NOME TELEFONO VIA"));
}

} // namespace velmo::counter::test
