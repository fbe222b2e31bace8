// Saving and posting a sales document, its payments, movements list and balance, and its
// numbers, without the window.
#include "platform/context.h"
#include "platform/dialogs.h"
#include "sales/documento_vendita.h"
#include "sales/numeri_vendita.h"
#include "sales/pagamenti_vendita.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "sales/storno_vendita.h"
#include "support/altra_postazione.h"
#include "support/archivio_documenti.h"
#include "support/risposte_fisse.h"
#include "support/verifica_prova.h"
#include "posting/differenza_documento.h"
#include "posting/riga_magazzino.h"
#include "posting/vendita_aperta.h"
#include "util/module1.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

namespace velmo::sales {
namespace {

using vb::Currency;

class ContabilitaVenditaTest : public velmo::testing::ArchivioDocumenti {
protected:
    Documento nuovo(const char* programma = "VENDITE_F", const QString& cliente = QStringLiteral("ROSSI")) {
        const QString p = QLatin1String(programma);
        Documento d = p == QLatin1String("VENDITE_B")
                          ? Documento::perProgramma(p, QStringLiteral("VF"), QStringLiteral("vlm_01tb"), QStringLiteral("vlm_01cb"), {})
                          : Documento::perProgramma(p, p == QLatin1String("CL_NOTE") ? QStringLiteral("NC") : QStringLiteral("VF"),
                                                    QStringLiteral("vlm_01t"), QStringLiteral("vlm_01c"), QStringLiteral("vlm_01i"));
        const EsitoNuovo e = NUOVOdocumento(db(), d, NuovoDocumento{cliente, QDate(2024, 3, 15)});
        EXPECT_TRUE(e.creato);
        d.operazione = e.operazione;
        return d;
    }
    // A row of ROSSI's: CAN1 at 2,50, others at 10,00; LIB1 at 4 %, others at 22 %.
    static RigaVendita rigaDi(const char* codice, const char* qua) {
        RigaVendita r;
        r.TXTCODART = QLatin1String(codice);
        r.quantita = posting::cifraCampo(QLatin1String(qua));
        r.prezzo =
        posting::cifraCampo(QLatin1String(codice) == QLatin1String("CAN1") ? QStringLiteral("2,5") : QStringLiteral("10"));
        r.Txtiva = QLatin1String(codice) == QLatin1String("LIB1") ? QStringLiteral("4") : QStringLiteral("22");
        r.txtCODcli = QStringLiteral("ROSSI");
        return r;
    }
    // Row `numrig` written again as such a row.
    bool cambia(const Documento& d, int numrig, const char* codice, const char* qua) {
        RigaVendita r = rigaDi(codice, qua);
        QString tasto;
        return SALVAmodificariga(db(), d, numrig, r, tasto, totali).scritta;
    }
    void vende(const Documento& d, const char* codice, const char* qua) {
        RigaVendita r = rigaDi(codice, qua);
        StatoRighe s;
        ASSERT_TRUE(SCRIVEriga(db(), d, s, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali).scritta);
    }
    DatiPiede piede(const char* trasporto = "0", const char* altre = "0") {
        DatiPiede p;
        p.txtspetra = QLatin1String(trasporto);
        p.txtspeimp = QLatin1String(altre);
        p.txtspeese = p.txtconai = p.txtPsco = QStringLiteral("0");
        p.IVAforzata = QStringLiteral("Nessuna");
        return p;
    }
    EsitoSalva salva(const Documento& d, DatiPiede p, bool ricalcola = false) {
        return SALVAdocumento(db(), d, p, ricalcola, true, conta);
    }
    QString riepilogo(const Documento& d) {
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                                              {d.operazione, d.TI_PO});
        QStringList out;
        for (const QString& f : rs.fieldNames())
            out << f + QLatin1Char('=') + rs[f].value().toString();
        return out.join(QLatin1Char(' '));
    }
    Currency riga(const Documento& d, const char* tipo, const QString& conto) {
        return importo(QStringLiteral("SELECT SUM(IMPORTODOC) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND "
                                      "TCLIFOR = ? AND CONTO = ? AND OPERAZIONE = (SELECT OPERCO FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?)"),
                       {d.operazione, d.TI_PO, QLatin1String(tipo), conto, d.operazione, d.TI_PO});
    }
    // The entry balances and its customer line is goods + VAT + expenses.
    void entrataBilanciata(const Documento& d) {
        const Currency dare = importo(QStringLiteral("SELECT SUM(IMPORTODOC) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? "
                                                     "AND OPERAZIONE = (SELECT OPERCO FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?) "
                                                     "AND SEZIONE = 'D'"),
                                      {d.operazione, d.TI_PO, d.operazione, d.TI_PO});
        const Currency avere = importo(QStringLiteral("SELECT SUM(IMPORTODOC) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? "
                                                      "AND OPERAZIONE = (SELECT OPERCO FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?) "
                                                      "AND SEZIONE = 'A'"),
                                       {d.operazione, d.TI_PO, d.operazione, d.TI_PO});
        EXPECT_EQ(dare, avere);
        EXPECT_FALSE(dare.isZero());
    }
    ContabilitaDocumento conta;
    TotaliVendita totali;
    int numeroRiga = 0;
};

TEST_F(ContabilitaVenditaTest, EveryBalanceEqualsItsMovementRowsOverASeriesOfSaves) {
    Documento d = nuovo();
    vende(d, "LIB1", "3");
    vende(d, "CAN1", "4");
    ASSERT_TRUE(salva(d, piede(), true).contabilita);
    EXPECT_TRUE(saldiCoerenti());
    entrataBilanciata(d);
    EXPECT_EQ(riga(d, "C", QStringLiteral("ROSSI")), eur("40"));

    struct Passo {
        const char* trasporto;
        const char* altre;
        bool ricalcola;
    } passi[] = {{"10", "0", false}, {"15", "0", false}, {"15", "5", false}, {"0", "5", false},
                 {"8", "5", true},  {"8", "5", false},  {"0", "0", false}, {"3", "0", true}};
    for (const Passo& k : passi) {
        SCOPED_TRACE(std::string(k.trasporto) + "/" + k.altre + (k.ricalcola ? " full" : ""));
        salva(d, piede(k.trasporto, k.altre), k.ricalcola);
        EXPECT_TRUE(saldiCoerenti());
        entrataBilanciata(d);
        EXPECT_EQ(riga(d, "O", ctx().CONTOricavitrasporto), eur(k.trasporto));
        EXPECT_EQ(riga(d, "O", ctx().CONTOproventivari), eur(k.altre));
        // A full re-post and another row posted again: still one entry, still consistent.
        vende(d, "LIB1", "1");
        salva(d, piede(k.trasporto, k.altre), true);
        EXPECT_TRUE(saldiCoerenti());
        entrataBilanciata(d);
    }
}

// The program killed after any row's write to an invoice whose window made its entry at the
// opening: the archive as each write left it adds up, the customer's line the document's total;
// a later save posting the entry again moves the balances only by what changed since.
TEST_F(ContabilitaVenditaTest, EveryRowWrittenChangedOrTakenBackCarriesTheEntryWithIt) {
    const auto base = velmo::posting::verifica::riferimento(db());
    Documento d = nuovo();
    REGISTRAdocumento(db(), d, conta);
    const ContabilitaDocumento allApertura = conta;
    ASSERT_EQ(riga(d, "C", QStringLiteral("ROSSI")), Currency());
    vende(d, "LIB1", "3");
    EXPECT_EQ(riga(d, "C", QStringLiteral("ROSSI")), eur("30"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    vende(d, "CAN1", "4");
    EXPECT_EQ(riga(d, "C", QStringLiteral("ROSSI")), eur("40"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));

    ASSERT_TRUE(cambia(d, 2, "CAN1", "2"));
    EXPECT_EQ(riga(d, "C", QStringLiteral("ROSSI")), eur("35"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    ASSERT_TRUE(STORNArigacorpo(db(), d, 1, totali).eseguito);
    EXPECT_EQ(riga(d, "C", QStringLiteral("ROSSI")), eur("5"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));

    conta = allApertura;
    ASSERT_TRUE(salva(d, piede(), true).contabilita);
    EXPECT_EQ(riga(d, "C", QStringLiteral("ROSSI")), eur("5"));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A posted invoice or credit note whose rows are written and changed while it is open: its VAT
// summary and its entry hold cents after every write, as the recalculation leaves them (copies
// of 10,00 at 4 %: three 28,85 / 1,15; one changed to two, four copies 38,46 / 1,54), never the
// fractions of the copies' shares (38,4616 / 1,5384).
TEST_F(ContabilitaVenditaTest, TheSummaryAndTheEntryOfAnOpenDocumentHoldCentsAfterEveryRow) {
    for (const char* programma : {"VENDITE_F", "CL_NOTE"}) {
        SCOPED_TRACE(programma);
        const auto base = velmo::posting::verifica::riferimento(db());
        Documento d = nuovo(programma);
        conta = {};
        numeroRiga = 0;
        totali = {};
        REGISTRAdocumento(db(), d, conta);
        auto figure = [&] {
            QStringList out;
            db::Recordset iva = db().openRecordset(
                QStringLiteral("SELECT TOTIMP1, TOTIVA1 FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {d.operazione, d.TI_PO});
            out << posting::testoNumero(iva[QStringLiteral("TOTIMP1")].cur()) + QLatin1Char('/') +
                       posting::testoNumero(iva[QStringLiteral("TOTIVA1")].cur());
            for (db::Recordset m = db().openRecordset(QStringLiteral("SELECT CONTO, IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? "
                                                                     "AND TIPOMOMA = ? ORDER BY NUMRIGA"),
                                                      {d.operazione, d.TI_PO});
                 !m.EOF_(); m.MoveNext())
                out << m[QStringLiteral("CONTO")].str() + QLatin1Char(' ') + posting::testoNumero(m[QStringLiteral("IMPORTODOC")].cur());
            return out.join(QStringLiteral(", "));
        };
        const QString vendite = ctx().CONTOvendite, iva = ctx().CONTOivavendite;
        for (int k = 0; k < 3; ++k)
            vende(d, "LIB1", "1");
        EXPECT_EQ(figure(), QStringLiteral("28,85/1,15, ROSSI 30, %1 28,85, %2 1,15").arg(vendite, iva));
        ASSERT_TRUE(cambia(d, 2, "LIB1", "2"));
        const QString attese = QStringLiteral("38,46/1,54, ROSSI 40, %1 38,46, %2 1,54").arg(vendite, iva);
        EXPECT_EQ(figure(), attese);
        // The document left as it is, recalculated and posted whole: the same figures.
        ASSERT_TRUE(salva(d, piede(), true).contabilita);
        EXPECT_EQ(figure(), attese);
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    }
}

// Prices including VAT: an invoice and a credit note of 1,05 and 5,30 at 22 % and of 1,00 and
// 2,25 at 4 % charge 9,60, and so do their VAT summary and entry: each bucket's taxable to the
// cent (5,205 to 5,20; 3,125 to 3,12) and its VAT what is left of its rows' total (1,15 of 6,35;
// 0,13 of 3,25), never the half cents of taxable and VAT each rounded on its own (6,34 and 3,24).
TEST_F(ContabilitaVenditaTest, WithPricesIncludingVatEachBucketChargesWhatItsRowsCharge) {
    for (const char* programma : {"VENDITE_F", "CL_NOTE"}) {
        SCOPED_TRACE(programma);
        const auto base = velmo::posting::verifica::riferimento(db());
        Documento d = nuovo(programma);
        conta = {};
        numeroRiga = 0;
        totali = {};
        REGISTRAdocumento(db(), d, conta);
        for (const auto& [codice, prezzo] : {std::pair{"CAN1", "1,05"}, std::pair{"CAN1", "5,30"}, std::pair{"LIB1", "1"},
                                             std::pair{"LIB1", "2,25"}}) {
            RigaVendita r = rigaDi(codice, "1");
            r.prezzo = posting::cifraCampo(QLatin1String(prezzo));
            StatoRighe s;
            ASSERT_TRUE(SCRIVEriga(db(), d, s, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali).scritta);
        }
        const auto figure = [&] {
            return valore(QStringLiteral("SELECT CIVA1 || ' ' || TOTIMP1 || '/' || TOTIVA1 || ', ' || CIVA2 || ' ' || TOTIMP2 || "
                                         "'/' || TOTIVA2 FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                          {d.operazione, d.TI_PO})
                .toString();
        };
        const QString attese = QStringLiteral("22 5.2/1.15, 4 3.12/0.13");
        EXPECT_EQ(figure(), attese);
        EXPECT_EQ(riga(d, "C", QStringLiteral("ROSSI")), eur("9.60"));
        EXPECT_EQ(riga(d, "O", ctx().CONTOivavendite), eur("1.28"));
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
        // Recalculated and posted whole: the same figures.
        ASSERT_TRUE(salva(d, piede(), true).contabilita);
        EXPECT_EQ(figure(), attese);
        EXPECT_EQ(riga(d, "C", QStringLiteral("ROSSI")), eur("9.60"));
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
        // The bucket's two halves rounded each on its own is named with its figures.
        db().execute(QStringLiteral("UPDATE vlm_01i SET TOTIVA1 = 1.14 WHERE OPERMAGA = ? AND TIPO = ?"),
                     {d.operazione, d.TI_PO});
        const ::testing::AssertionResult r = velmo::testing::archivioCoerente(db(), &base);
        EXPECT_FALSE(r);
        EXPECT_THAT(r.message(), ::testing::HasSubstr("TOTIVA (22): righe 1,15, archivio 1,14"));
        db().execute(QStringLiteral("UPDATE vlm_01i SET TOTIVA1 = 1.15 WHERE OPERMAGA = ? AND TIPO = ?"),
                     {d.operazione, d.TI_PO});
    }
}

TEST_F(ContabilitaVenditaTest, APlainSaveLeavesTheVatSummaryAndTheAccountingAsTheyWere) {
    Documento d = nuovo();
    vende(d, "CAN1", "4");
    salva(d, piede("10", "6"), true);
    const QString prima = riepilogo(d);
    const QStringList righe = movimenti(d.operazione);
    const EsitoSalva e = salva(d, piede("10", "6"));
    EXPECT_TRUE(e.salvato);
    EXPECT_FALSE(e.contabilita);
    EXPECT_EQ(riepilogo(d), prima);
    EXPECT_EQ(movimenti(d.operazione), righe);
    // Transport and other expenses at the company's one code share the transport group, each
    // with its own VAT; the transport changed, the other expenses stay in it.
    auto spese = [&] {
        return valore(QStringLiteral("SELECT CIVATRA || '/' || IMPTRA || '/' || IVATRA || ' ' || IMPALT || '/' || IVAALT "
                                     "FROM vlm_01i WHERE OPERMAGA = ?"),
                      {d.operazione})
            .toString();
    };
    EXPECT_EQ(spese(), QStringLiteral("22/16.0/3.52 0.0/0.0"));
    EXPECT_TRUE(salva(d, piede("12", "6")).contabilita);
    EXPECT_EQ(spese(), QStringLiteral("22/18.0/3.96 0.0/0.0"));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(ContabilitaVenditaTest, ARibaIssuedRefusesChangedAmountsButNotTheParcels) {
    Documento d = nuovo();
    vende(d, "CAN1", "4");
    salva(d, piede(), true);
    dlg->expectMsgBox(QStringLiteral("Ri.Ba o Tratta già emessa"), dialogs::vbOK);
    DatiPiede p = piede("10");
    bool ricalcola = false;
    EXPECT_TRUE(SALVAdocumento(db(), d, p, ricalcola, false, conta).rifiutato);
    EXPECT_TRUE(importo(QStringLiteral("SELECT SPESETRA FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}).isZero());
    p = piede();
    p.TXTCOLLI = QStringLiteral("3");
    EXPECT_TRUE(SALVAdocumento(db(), d, p, ricalcola, false, conta).salvato);
    EXPECT_EQ(importo(QStringLiteral("SELECT TOTCOLLI FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}), eur("3"));
}

TEST_F(ContabilitaVenditaTest, DeliveryNotesAndCreditNotesPostOnTheirSides) {
    Documento ddt = nuovo("VENDITE_B");
    vende(ddt, "LIB1", "2");
    EXPECT_FALSE(salva(ddt, piede("5"), true).contabilita);
    EXPECT_TRUE(movimenti(ddt.operazione).isEmpty());

    Documento nc = nuovo("CL_NOTE");
    vende(nc, "LIB1", "2");
    ASSERT_TRUE(salva(nc, piede(), true).contabilita);
    EXPECT_EQ(movimenti(nc.operazione, QStringLiteral("NC")).first(), QStringLiteral("C ROSSI A 20,00"));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(ContabilitaVenditaTest, CollectionsRibaAndTheBalance) {
    Documento d = nuovo();
    vende(d, "LIB1", "10");
    salva(d, piede(), true);
    auto saldo = [&] {
        const Movimenti m = CARICAmovimenti(db(), d, QStringLiteral("ROSSI"), {});
        DatiSaldo x;
        x.TOTALEdare = m.TOTALEdare;
        x.TOTALEavere = m.TOTALEavere;
        x.txtCODcli = QStringLiteral("ROSSI");
        return std::make_pair(m, AGGIORNAsaldo(db(), d, x));
    };
    auto [m0, s0] = saldo();
    EXPECT_EQ(m0.TOTALEavere, eur("100"));
    EXPECT_EQ(s0.TXTDIF, QStringLiteral("100,00"));
    EXPECT_TRUE(s0.rosso);
    EXPECT_EQ(s0.caption, QStringLiteral("Differenza a Ns credito"));
    EXPECT_EQ(m0.righe.last().colonne.at(3), QStringLiteral(" NS CREDITO  "));
    EXPECT_EQ(valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}).toString(),
              QStringLiteral("A"));

    Pagamento p;
    p.TIPOpagamento = QStringLiteral("C");
    p.TXTpIMP = QStringLiteral("0");
    p.txtdatapag = QStringLiteral("16/03/2024");
    p.txtCODcli = QStringLiteral("ROSSI");
    dlg->expectMsgBox(QStringLiteral("Non è stato digitato l'importo"), dialogs::vbOK);
    EXPECT_FALSE(REGISTRApagamento(db(), d, p).registrato);

    p.TXTpIMP = QStringLiteral("100");
    ASSERT_TRUE(REGISTRApagamento(db(), d, p).registrato);
    EXPECT_EQ(importo(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}), eur("100"));
    // What is left to collect moved by the collection itself, before any card is shown.
    EXPECT_TRUE(importo(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}).isZero());
    EXPECT_TRUE(saldiCoerenti());
    auto [m1, s1] = saldo();
    EXPECT_EQ(m1.TOTALEdare, eur("100"));
    EXPECT_EQ(s1.TXTDIF, QStringLiteral("0,00"));
    EXPECT_EQ(s1.caption, QStringLiteral("Differenza"));
    EXPECT_EQ(valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}).toString(),
              QStringLiteral("C"));
    // The collection is listed once, on the cash account, in Dare.
    int cassa = 0;
    for (const RigaMovimento& r : m1.righe)
        if (r.colonne.at(2) == ctx().CONTOcassa) {
            ++cassa;
            EXPECT_EQ(r.colonne.at(4), QStringLiteral("Dare"));
            EXPECT_TRUE(r.colonne.at(3).endsWith(QLatin1String(" (cassa)")));
        }
    EXPECT_EQ(cassa, 1);

    // A refund on the invoice paid whole: it owes the customer nothing, nothing is written.
    p.TXTpIMP = QStringLiteral("20");
    p.SEZione = QStringLiteral("Avere");
    p.Conti = QStringLiteral("BANCA --(0102)");
    const int pagata = movimenti(d.operazione).size();
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'importo 20,00 supera il credito dell'operazione %1 (0,00): il "
                                     "pagamento non è stato registrato.")
                          .arg(d.operazione),
                      dialogs::vbOK);
    EXPECT_FALSE(REGISTRApagamento(db(), d, p).registrato);
    EXPECT_EQ(movimenti(d.operazione).size(), pagata);
    // Lowered to 80 once paid, it owes the customer 20: a cent more is refused, the 20 refunded,
    // the customer in Dare, the counter-account in Avere.
    ASSERT_TRUE(cambia(d, 1, "LIB1", "8"));
    EXPECT_EQ(importo(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}), eur("-20"));
    p.TXTpIMP = QStringLiteral("20,01");
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'importo 20,01 supera il credito dell'operazione %1 (20,00): il "
                                     "pagamento non è stato registrato.")
                          .arg(d.operazione),
                      dialogs::vbOK);
    EXPECT_FALSE(REGISTRApagamento(db(), d, p).registrato);
    p.TXTpIMP = QStringLiteral("20");
    ASSERT_TRUE(REGISTRApagamento(db(), d, p).registrato);
    EXPECT_EQ(movimenti(d.operazione).mid(movimenti(d.operazione).size() - 2),
              (QStringList{QStringLiteral("C ROSSI D 20,00"), QStringLiteral("O 0102 A 20,00")}));
    EXPECT_TRUE(importo(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}).isZero());
    EXPECT_TRUE(saldiCoerenti());

    // A Ri.Ba term records no collection and closes the open item.
    const int righe = movimenti(d.operazione).size();
    p.TIPOpagamento = QStringLiteral("R");
    p.LISTApaga = QStringLiteral("Ricevuta bancaria --(RB)");
    EXPECT_TRUE(REGISTRApagamento(db(), d, p).riba);
    EXPECT_EQ(movimenti(d.operazione).size(), righe);
    EXPECT_EQ(valore(QStringLiteral("SELECT TESTRIBA || CODPAGA || TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = ?"),
                     {d.operazione})
                  .toString(),
              QStringLiteral("SRBC"));
}

// A collection on the page of an invoice whose Ri.Ba term closed it takes the term back: the
// invoice of 100 owes what its collections leave and is open until it is paid whole.
TEST_F(ContabilitaVenditaTest, ACollectionAfterARibaTermLeavesTheInvoiceOpenUntilPaid) {
    const auto base = posting::verifica::riferimento(db());
    Documento d = nuovo();
    vende(d, "LIB1", "10");
    salva(d, piede(), true);
    Pagamento p;
    p.TIPOpagamento = QStringLiteral("R");
    p.LISTApaga = QStringLiteral("Ricevuta bancaria --(RB)");
    p.txtdatapag = QStringLiteral("16/03/2024");
    p.txtCODcli = QStringLiteral("ROSSI");
    ASSERT_TRUE(REGISTRApagamento(db(), d, p).riba);
    const auto testata = [&] {
        return valore(QStringLiteral("SELECT TESTRIBA || ' ' || TESTPARTITA || ' ' || PRINTF('%.2f', DIFFERENZA) || ' ' || "
                                     "PRINTF('%.2f', PAGATO) FROM vlm_01t WHERE OPERAZIONE = ?"),
                      {d.operazione})
            .toString();
    };
    EXPECT_EQ(testata(), QStringLiteral("S C 100.00 0.00"));
    p.TIPOpagamento = QStringLiteral("C");
    p.LISTApaga.clear();
    for (const auto& [incasso, atteso] : {std::pair{"30", "N A 70.00 30.00"}, std::pair{"70", "N C 0.00 100.00"}}) {
        SCOPED_TRACE(incasso);
        p.TXTpIMP = QLatin1String(incasso);
        ASSERT_TRUE(REGISTRApagamento(db(), d, p).registrato);
        EXPECT_EQ(testata(), QLatin1String(atteso));
        EXPECT_EQ(posting::differenzaDocumento(db(), {QStringLiteral("vlm_01t"), d.operazione, d.TI_PO}),
                  std::optional<Currency>(importo(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ?"),
                                                  {d.operazione})));
    }
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A new shop's road: the invoice's rows and its entry first, then the number (F5) and the save
// (F4). The number and date reach every line of its entry, so that its open item and a
// collection naming it find it; a new number replaces the old one there too.
TEST_F(ContabilitaVenditaTest, TheNumberAndDateReachTheEntryOfTheInvoice) {
    const auto base = posting::verifica::riferimento(db());
    for (const char* programma : {"VENDITE_F", "CL_NOTE"}) {
        SCOPED_TRACE(programma);
        Documento d = nuovo(programma);
        vende(d, "LIB1", "2");
        ASSERT_TRUE(salva(d, piede(), true).salvato);
        auto documenti = [&] {
            QStringList out;
            db::Recordset m = db().openRecordset(QStringLiteral("SELECT TCLIFOR, IFNULL(DOCUMENTO, '') AS D, DATADOC FROM vlm_01m "
                                                                "WHERE OPERMOMA = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"),
                                                 {d.operazione, d.TI_PO});
            for (; !m.EOF_(); m.MoveNext())
                out << m[QStringLiteral("TCLIFOR")].str() + QLatin1Char(' ') + m[QStringLiteral("D")].str() + QLatin1Char(' ') +
                           vb::dateText(m[QStringLiteral("DATADOC")].date());
            return out.join(QStringLiteral(", "));
        };
        ASSERT_FALSE(documenti().isEmpty());
        NumeroDocumento n{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("20/03/24")};
        n.cliente = QStringLiteral("ROSSI");
        ASSERT_TRUE(ASSEGNAnumerofattura(db(), d, n));
        ASSERT_TRUE(salva(d, piede()).salvato);
        EXPECT_EQ(documenti(), QStringLiteral("C 1 20/03/2024, O 1 20/03/2024, O 1 20/03/2024"));
        n.numero = QStringLiteral("2");
        n.data = QStringLiteral("21/03/24");
        dlg->expectMsgBox(QStringLiteral("cambiare il numero"), dialogs::vbYes);
        ASSERT_TRUE(ASSEGNAnumerofattura(db(), d, n));
        EXPECT_EQ(documenti(), QStringLiteral("C 2 21/03/2024, O 2 21/03/2024, O 2 21/03/2024"));
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    }
}

TEST_F(ContabilitaVenditaTest, ThePaymentKindComesFromTheTerm) {
    QString descrizione;
    struct Caso {
        const char* lista;
        bool aperto;
        const char* tipo;
        const char* descrizione;
    } casi[] = {{"Ricevuta bancaria --(RB)", true, "R", "Ri.Ba."},
                {"Bonifico --(BO)", true, "B", "Bonifico bancario"},
                {"Contanti --(CO)", true, "C", "Contanti"},
                {"Altro --(ZZ)", true, "C", ""},
                {"Contanti --(CO)", false, "", ""},
                {"", true, "", ""}};
    for (const Caso& k : casi) {
        descrizione.clear();
        EXPECT_EQ(LEGGEtipopagamento(db(), QLatin1String(k.lista), k.aperto, descrizione), QLatin1String(k.tipo)) << k.lista;
        EXPECT_EQ(descrizione, QLatin1String(k.descrizione)) << k.lista;
    }
}

TEST_F(ContabilitaVenditaTest, InvoiceNumbersAreCheckedWrittenTogetherAndRaiseTheirCounter) {
    Documento altra = nuovo("VENDITE_F", QStringLiteral("BIANCHI"));
    NumeroDocumento n{QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("01/03/24")};
    n.cliente = QStringLiteral("BIANCHI");
    ASSERT_TRUE(ASSEGNAnumerofattura(db(), altra, n));
    EXPECT_EQ(valore(QStringLiteral("SELECT ft1 FROM vlm_ditt")).toInt(), 12);

    Documento d = nuovo();
    auto numero = [&](const char* sez, const char* num) {
        NumeroDocumento x{QLatin1String(sez), QLatin1String(num), QString()};
        x.cliente = QStringLiteral("ROSSI");
        x.NUOVAtestata = true;
        return x;
    };
    auto testata = [&] {
        return valore(QStringLiteral("SELECT COALESCE(FAT, '') || '/' || COALESCE(SEZIONALE, '') || '/' || COALESCE(DATAFAT, '') "
                                     "FROM vlm_01t WHERE OPERAZIONE = ?"),
                      {d.operazione})
            .toString();
    };
    // Refused silently or with a message: nothing written.
    NumeroDocumento x = numero("1", "0");
    EXPECT_FALSE(ASSEGNAnumerofattura(db(), d, x));
    x = numero("1", "12a");
    dlg->expectMsgBox(QStringLiteral("deve essere un numero intero"), dialogs::vbOK);
    EXPECT_FALSE(ASSEGNAnumerofattura(db(), d, x));
    // A section or number longer than the header's column for it, named, never the archive's error.
    for (const auto& [sez, num, parola] : {std::tuple{"1e5", "12", "Sezionale troppo lungo (100000): al massimo 5"},
                                           std::tuple{"123456", "12", "Sezionale troppo lungo (123456)"},
                                           std::tuple{"1", "123456789012345678901", "N° fattura troppo lungo"}}) {
        x = numero(sez, num);
        dlg->expectMsgBox(QString::fromUtf8(parola), dialogs::vbOK);
        EXPECT_FALSE(ASSEGNAnumerofattura(db(), d, x)) << sez << ' ' << num;
        EXPECT_EQ(testata(), QStringLiteral("//"));
    }
    // Another customer's number: No writes nothing, not even the section.
    x = numero("1", "12");
    dlg->expectMsgBox(QStringLiteral("La fattura 12 è già stata emessa in data 01/03/2024 al cliente BIANCHI"), dialogs::vbNo);
    EXPECT_FALSE(ASSEGNAnumerofattura(db(), d, x));
    EXPECT_EQ(testata(), QStringLiteral("//"));
    // The same customer's other invoice too: two invoices of ROSSI never share a number unforced
    // (two workstations gave one number to two documents of one customer).
    db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, FAT, SEZIONALE, DATAFAT) "
                                "VALUES (950, 'VF', 'ROSSI', 'C', '13', '1', '2024-03-02')"));
    x = numero("1", "13");
    dlg->expectMsgBox(QStringLiteral("La fattura 13 è già stata emessa in data 02/03/2024 al cliente ROSSI.  VUOI FORZARE"),
                      dialogs::vbNo);
    EXPECT_FALSE(ASSEGNAnumerofattura(db(), d, x));
    EXPECT_EQ(testata(), QStringLiteral("//"));
    db().execute(QStringLiteral("DELETE FROM vlm_01t WHERE OPERAZIONE = 950"));
    // A gap: No, then Yes.
    x = numero("1", "15");
    dlg->expectMsgBox(QStringLiteral("la fattura numero 14 non è stata emessa"), dialogs::vbNo);
    EXPECT_FALSE(ASSEGNAnumerofattura(db(), d, x));
    EXPECT_EQ(testata(), QStringLiteral("//"));
    dlg->expectMsgBox(QStringLiteral("la fattura numero 14 non è stata emessa"), dialogs::vbYes);
    EXPECT_TRUE(ASSEGNAnumerofattura(db(), d, x));
    EXPECT_EQ(x.data, QStringLiteral("15/03/24"));
    EXPECT_EQ(testata(), QStringLiteral("15/1/2024-03-15"));
    EXPECT_EQ(valore(QStringLiteral("SELECT ft1 FROM vlm_ditt")).toInt(), 15);
    // A lower number in another section leaves the counters; the change is asked first.
    x = numero("2", "1");
    dlg->expectMsgBox(QStringLiteral("cambiare il numero di fattura"), dialogs::vbYes);
    EXPECT_TRUE(ASSEGNAnumerofattura(db(), d, x));
    EXPECT_EQ(valore(QStringLiteral("SELECT ft1 || '/' || ft2 FROM vlm_ditt")).toString(), QStringLiteral("15/1"));

    // A credit note raises the credit-note counter, not the invoices'.
    Documento nc = nuovo("CL_NOTE");
    x = numero("1", "4");
    x.NUOVAtestata = false;
    EXPECT_TRUE(ASSEGNAnumerofattura(db(), nc, x));
    EXPECT_EQ(valore(QStringLiteral("SELECT nocre || '/' || ft1 FROM vlm_ditt")).toString(), QStringLiteral("4/15"));
}

TEST_F(ContabilitaVenditaTest, DeliveryNoteNumbersClashWithSupplierReturnsAndAlwaysCheckTheGap) {
    db().execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, BOLLA, SEZIONALEBOLLA, DATABOLLA) "
                                "VALUES (900, 'BF', 'FORN1', '6', '1', '2024-03-01')"));
    Documento d = nuovo("VENDITE_B");
    NumeroDocumento x{QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("xx")};
    x.cliente = QStringLiteral("ROSSI");
    x.dataTrasporto = QStringLiteral("16/03/24");
    x.oraTrasporto = QStringLiteral("9:30");
    dlg->expectMsgBox(QStringLiteral("Assegnazione automatica della data odierna."), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Il ddt 6 è già stata emesso in data 01/03/2024 al cliente FORN1"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Il ddt numero 5 non è stato emesso"), dialogs::vbYes);
    EXPECT_TRUE(ASSEGNAnumeroddt(db(), d, x));
    EXPECT_EQ(valore(QStringLiteral("SELECT BOLLA || '/' || ORAtrasporto || '/' || DATAtrasporto FROM vlm_01tb WHERE OPERAZIONE = ?"),
                     {d.operazione})
                  .toString(),
              QStringLiteral("6/09:30/2024-03-16"));
    EXPECT_EQ(valore(QStringLiteral("SELECT numbolla1 FROM vlm_ditt")).toInt(), 6);
    // The gap question also for a document from the archive.
    x.numero = QStringLiteral("9");
    x.NUOVAtestata = false;
    dlg->expectMsgBox(QStringLiteral("cambiare il numero di ddt"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Il ddt numero 8 non è stato emesso"), dialogs::vbNo);
    EXPECT_FALSE(ASSEGNAnumeroddt(db(), d, x));
    EXPECT_EQ(valore(QStringLiteral("SELECT numbolla1 FROM vlm_ditt")).toInt(), 6);
}

// A number pasted or typed with a blank beside it is the number the shop reads: another
// document that carries it is asked about, and it is stored as it reads, so that the next
// number finds it too. Either way round: the blank on the number given or on the one stored.
TEST_F(ContabilitaVenditaTest, ANumberWithABlankBesideItIsTheNumberItselfForTheClashAndTheStore) {
    const auto base = posting::verifica::riferimento(db());
    struct Caso {
        const char* programma;
        const char* primo;   // given to BIANCHI's document
        const char* secondo; // then to ROSSI's
        const char* domanda;
    } casi[] = {{"VENDITE_B", "2", "2 ", "Il ddt 2 è già stata emesso in data 01/03/2024 al cliente BIANCHI.  VUOI FORZARE"},
                {"VENDITE_B", " 4", "4", "Il ddt 4 è già stata emesso in data 01/03/2024 al cliente BIANCHI.  VUOI FORZARE"},
                {"VENDITE_F", "7\t", " 7", "La fattura 7 è già stata emessa in data 01/03/2024 al cliente BIANCHI.  VUOI FORZARE"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.primo);
        const bool ddt = QLatin1String(c.programma) == QLatin1String("VENDITE_B");
        auto assegna = [&](const Documento& d, NumeroDocumento& x) {
            return ddt ? ASSEGNAnumeroddt(db(), d, x) : ASSEGNAnumerofattura(db(), d, x);
        };
        auto numero = [&](const Documento& d) {
            return valore(ddt ? QStringLiteral("SELECT COALESCE(BOLLA, '') FROM vlm_01tb WHERE OPERAZIONE = ?")
                              : QStringLiteral("SELECT COALESCE(FAT, '') FROM vlm_01t WHERE OPERAZIONE = ?"),
                          {d.operazione})
                .toString();
        };
        const Documento altra = nuovo(c.programma, QStringLiteral("BIANCHI"));
        NumeroDocumento x{QStringLiteral("1"), QString::fromUtf8(c.primo), QStringLiteral("01/03/24")};
        x.cliente = QStringLiteral("BIANCHI");
        x.NUOVAtestata = true;
        dlg->expectMsgBox(QStringLiteral("non è stat"), dialogs::vbYes); // the gap before it
        ASSERT_TRUE(assegna(altra, x));
        EXPECT_EQ(numero(altra), QString::fromUtf8(c.primo).trimmed());

        const Documento d = nuovo(c.programma);
        NumeroDocumento y{QStringLiteral("1"), QString::fromUtf8(c.secondo), QStringLiteral("15/03/24")};
        y.cliente = QStringLiteral("ROSSI");
        dlg->expectMsgBox(QString::fromUtf8(c.domanda), dialogs::vbNo);
        EXPECT_FALSE(assegna(d, y));
        dlg->expectAllAnswered();
        EXPECT_EQ(numero(d), QString());
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// An interface account left empty: the save that would post on it is refused, naming the
// setting, and the archive keeps what it had; with the setting back the same save posts whole.
// Both ways of posting a save: rebuilt from the rows, and moved by the difference of an amount.
TEST_F(ContabilitaVenditaTest, AnEmptyInterfaceAccountRefusesTheSaveThatNeedsIt) {
    struct Caso {
        QString Context::*impostazione;
        const char* trasporto;
        const char* altre;
        bool ricalcola;
        const char* nome;
        const char* cliente; // 4 x 2,50 VAT included = 10,00, each expense with its 22 % on top
    } casi[] = {
        {&Context::CONTOvendite, "0", "0", true, "Sottoconto merci c.to vendite", "10"},
        {&Context::CONTOivavendite, "0", "0", true, "Sottoconto iva conto vendite", "10"},
        {&Context::CONTOricavitrasporto, "10", "0", true, "Conto spese di trasporto (ricavi)", "22.20"},
        {&Context::CONTOproventivari, "0", "5", true, "Conto proventi vari", "16.10"},
        {&Context::CONTOricavitrasporto, "10", "0", false, "Conto spese di trasporto (ricavi)", "22.20"},
        {&Context::CONTOproventivari, "0", "5", false, "Conto proventi vari", "16.10"},
    };
    const auto base = posting::verifica::riferimento(db());
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.nome) + (k.ricalcola ? " rebuilt" : " by difference"));
        Documento d = nuovo();
        vende(d, "CAN1", "4");
        if (!k.ricalcola)
            ASSERT_TRUE(salva(d, piede(), true).contabilita); // posted once, then an amount changes
        const QStringList prima = movimenti(d.operazione);
        const QVariant testata = valore(QStringLiteral("SELECT SPESETRA || '/' || SPESEFAT FROM vlm_01t WHERE OPERAZIONE = ?"),
                                        {d.operazione});
        QString& impostazione = ctx().*k.impostazione;
        const QString conto = impostazione;
        impostazione.clear();
        dlg->expectMsgBox(QLatin1String("Attenzione: ") + QString::fromUtf8(k.nome) +
                              QStringLiteral(" non definito nell'interfaccia contabile"),
                          dialogs::vbOK);
        const EsitoSalva e = salva(d, piede(k.trasporto, k.altre), k.ricalcola);
        impostazione = conto;
        EXPECT_FALSE(e.salvato);
        EXPECT_EQ(movimenti(d.operazione), prima);
        EXPECT_EQ(valore(QStringLiteral("SELECT SPESETRA || '/' || SPESEFAT FROM vlm_01t WHERE OPERAZIONE = ?"),
                         {d.operazione}),
                  testata);
        EXPECT_TRUE(saldiCoerenti());

        ASSERT_TRUE(salva(d, piede(k.trasporto, k.altre), k.ricalcola).contabilita);
        entrataBilanciata(d);
        EXPECT_EQ(riga(d, "C", QStringLiteral("ROSSI")), eur(k.cliente));
        EXPECT_TRUE(saldiCoerenti());
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    }
}


// Answers as the test's scripted dialogs do and, while a message containing `testo` is on
// screen, runs `mentre`: what another workstation does while the user reads it.
class MentreChiede : public velmo::testing::InoltraDialoghi {
public:
    MentreChiede(dialogs::Provider& d, QString testo, std::function<void()> mentre)
        : InoltraDialoghi(d), testo_(std::move(testo)), mentre_(std::move(mentre)) {}
    int msgBox(const QString& text, int flags, const QString& title) override {
        if (mentre_ && text.contains(testo_))
            std::exchange(mentre_, {})();
        return altro_.msgBox(text, flags, title);
    }

private:
    QString testo_;
    std::function<void()> mentre_;
};

TEST_F(ContabilitaVenditaTest, ANumberAnotherWorkstationIssuesWhileTheUserReadsAQuestionIsAskedAboutBeforeItIsUsed) {
    Documento gia = nuovo("VENDITE_F", QStringLiteral("BIANCHI"));
    NumeroDocumento quattordici{QStringLiteral("1"), QStringLiteral("14"), QStringLiteral("01/03/24")};
    quattordici.cliente = QStringLiteral("BIANCHI");
    ASSERT_TRUE(ASSEGNAnumerofattura(db(), gia, quattordici));
    Documento altra = nuovo("VENDITE_F", QStringLiteral("VERDI"));
    Documento d = nuovo();
    auto fattura = [&](const Documento& x) {
        return valore(QStringLiteral("SELECT COALESCE(FAT, '') FROM vlm_01t WHERE OPERAZIONE = ?"), {x.operazione}).toString();
    };
    auto numero = [] {
        NumeroDocumento x{QStringLiteral("1"), QStringLiteral("16"), QString()};
        x.cliente = QStringLiteral("ROSSI");
        x.NUOVAtestata = true;
        return x;
    };
    // While "15 non è stata emessa" is on screen, the other workstation issues 16 to VERDI.
    std::unique_ptr<dialogs::Provider> nostro = dialogs::setProvider(nullptr);
    dialogs::setProvider(std::make_unique<MentreChiede>(*nostro, QStringLiteral("15 non è stata emessa"), [&] {
        db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = '16', SEZIONALE = '1', DATAFAT = '2024-03-15' WHERE OPERAZIONE = ?"),
                     {altra.operazione});
    }));
    dlg->expectMsgBox(QStringLiteral("la fattura numero 15 non è stata emessa"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("La fattura 16 è già stata emessa in data 15/03/2024 al cliente VERDI.  VUOI FORZARE"),
                      dialogs::vbNo);
    NumeroDocumento x = numero();
    EXPECT_FALSE(ASSEGNAnumerofattura(db(), d, x));
    dlg->expectAllAnswered();
    EXPECT_EQ(fattura(d), QString());
    EXPECT_EQ(fattura(altra), QStringLiteral("16"));
    // Forced by the user, the number is written; the gap was already answered.
    dlg->expectMsgBox(QStringLiteral("La fattura 16 è già stata emessa"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("la fattura numero 15 non è stata emessa"), dialogs::vbYes);
    x = numero();
    EXPECT_TRUE(ASSEGNAnumerofattura(db(), d, x));
    dlg->expectAllAnswered();
    EXPECT_EQ(fattura(d), QStringLiteral("16"));
    dialogs::setProvider(std::move(nostro));
}


// A row while another workstation holds the archive past the wait: told in words that agree
// with the row, nothing of it written.
TEST_F(ContabilitaVenditaTest, ARowRefusedByABusyArchiveIsToldAndWritesNothing) {
    Documento d = nuovo();
    const auto base = posting::verifica::riferimento(db());
    db().setBusyTimeout(50);
    db::DatabasePtr altra = velmo::testing::altraPostazioneScrive(fixture_.path(QStringLiteral("VelmomaxARC.mdb")));
    RigaVendita r;
    r.TXTCODART = QStringLiteral("LIB1");
    r.quantita = vb::Currency::fromInt(1);
    r.prezzo = vb::Currency::fromInt(10);
    r.Txtiva = QStringLiteral("4");
    r.txtCODcli = QStringLiteral("ROSSI");
    StatoRighe s;
    dlg->expectMsgBox(QStringLiteral("Attenzione: Riga non registrata (L'archivio è occupato da un'altra postazione: "
                                     "riprovare fra qualche istante.)."),
                      dialogs::vbOK);
    EXPECT_FALSE(SCRIVEriga(db(), d, s, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali).scritta);
    dlg->expectAllAnswered();
    altra->rollback();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ?"), {d.operazione}).toInt(), 0);
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A collection while another workstation holds the archive in its own write: a short hold is
// waited out and the collection posted; a hold that lasts is told in Italian, nothing written.
TEST_F(ContabilitaVenditaTest, ACollectionWaitsOutAShortHoldAndRefusesALastingOneWritingNothing) {
    Documento d = nuovo();
    vende(d, "LIB1", "10");
    salva(d, piede(), true);
    const auto base = posting::verifica::riferimento(db());
    db().setBusyTimeout(50);
    auto altraPostazione = [&] {
        db::DatabasePtr altra = velmo::testing::altraPostazioneScrive(fixture_.path(QStringLiteral("VelmomaxARC.mdb")));
        return altra;
    };
    Pagamento p;
    p.TIPOpagamento = QStringLiteral("C");
    p.TXTpIMP = QStringLiteral("100");
    p.txtdatapag = QStringLiteral("16/03/2024");
    p.txtCODcli = QStringLiteral("ROSSI");
    const int righe = movimenti(d.operazione).size();

    db::DatabasePtr altra = altraPostazione();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Pagamento non registrato (L'archivio è occupato da un'altra "
                                     "postazione: riprovare fra qualche istante.)."),
                      dialogs::vbOK);
    EXPECT_FALSE(REGISTRApagamento(db(), d, p).registrato);
    dlg->expectAllAnswered();
    altra->rollback();
    EXPECT_EQ(movimenti(d.operazione).size(), righe);
    EXPECT_TRUE(importo(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}).isZero());
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));

    altra = altraPostazione();
    std::thread libera([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        altra->rollback();
    });
    EXPECT_TRUE(REGISTRApagamento(db(), d, p).registrato);
    libera.join();
    dlg->expectAllAnswered(); // no message: the staff never knew
    EXPECT_EQ(movimenti(d.operazione).mid(righe),
              (QStringList{QStringLiteral("C ROSSI A 100,00"), QStringLiteral("O ") + ctx().CONTOcassa + QStringLiteral(" D 100,00")}));
    EXPECT_EQ(importo(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}), eur("100"));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// The header columns of a foot as the save wrote them one by one before they were listed with
// the data's members: kept here as the reference the listed save is held to.
void scriveComePrima(db::Recordset& h, const Documento& d, const DatiPiede& p) {
    using posting::numero;
    const auto s = [](const char* t) { return QString::fromLatin1(t); };
    h.Edit();
    if (d.preventivo())
        h.set(s("NOTEBUONOI"), p.txtoggetto);
    else
        h.set(s("DESTLIBERA"), p.txtoggetto);
    if (!d.preventivo())
        h.set(s("IVADIFFERITA"), p.chkIVADIFFERITA ? s("S") : s("N"));
    h.set(s("SPESETRA"), numero(p.txtspetra).toVariant());
    h.set(s("SPESEFAT"), numero(p.txtspeimp).toVariant());
    h.set(s("SPESEESE"), numero(p.txtspeese).toVariant());
    h.set(s("TCONAI"), numero(p.txtconai).toVariant());
    h.set(s("SCONTO"), numero(p.txtPsco).toVariant());
    h.set(s("NUMRICSF"), p.txtnumrichi);
    const std::pair<const char*, const QString*> liste[] = {
        {"CODDEST", &p.DESTInatario}, {"CODPAGA", &p.PAGAmento},  {"CODBANC", &p.Banca},
        {"CODTITR", &p.TIPOTRAsporto}, {"CODTRAS", &p.CAUSale},   {"CODVETT", &p.VETtore},
        {"CODIVA", &p.IVAforzata},    {"CODCONS", &p.INSTallatore}, {"CODASPE", &p.ASPetto},
        {"CODNOTE", &p.CMBnote}};
    for (const auto& [campo, voce] : liste)
        h.set(QLatin1String(campo), util::codiceVoce(*voce));
    h.set(s("TRASPORTO"), util::codiceVoce(p.TRAsporto).left(1));
    if (vb::IsDate(p.TXTDATASCONTRINO))
        h.set(s("DATASCONTRINO"), vb::parseDate(p.TXTDATASCONTRINO));
    if (vb::IsDate(p.txtdataord))
        h.set(s("DATAORD"), vb::parseDate(p.txtdataord));
    h.set(s("NUMORD"), p.txtnumord);
    h.set(s("SCONTRINO"), p.txtnumscontrino);
    h.set(s("TESTFATT"), p.txtdafatturare ? s("S") : s("N"));
    h.set(s("PESO"), numero(p.TXTPESO).toVariant());
    h.set(s("TOTCOLLI"), numero(p.TXTCOLLI).toVariant());
    h.set(s("DESCOLLI"), p.TXTDESCOLLI);
    h.Update();
}

// Every value and storage type of the foot's columns is what the save wrote before its columns
// were listed with the data: texts that are no figure, a date that is none, empty lists, a
// levy typed over a stored one, on a delivery note and on an invoice; and a value of a box
// declared with a column of its own is stored beside them.
TEST_F(ContabilitaVenditaTest, TheFootsColumnsAreStoredAsTheSaveStoredThemBefore) {
    for (const char* programma : {"VENDITE_B", "VENDITE_F"}) {
        SCOPED_TRACE(programma);
        Documento d = nuovo(programma);
        vende(d, "LIB1", "2");
        db().execute(QStringLiteral("UPDATE %1 SET DATASCONTRINO = '2025-12-01' WHERE OPERAZIONE = ?").arg(d.testata()),
                     {d.operazione});
        // A levy stored on the delivery note, so that the one typed is taken (an invoice's
        // levy is the rows').
        const bool ddt = d.testata() == QLatin1String("vlm_01tb");
        if (ddt)
            db().execute(QStringLiteral("UPDATE vlm_01tb SET TCONAI = 2 WHERE OPERAZIONE = ?"), {d.operazione});
        DatiPiede p = piede("abc", "12,3456");
        p.txtspeese = QStringLiteral("1.5");
        if (ddt)
            p.txtconai = QStringLiteral("3,25");
        p.TXTPESO = QStringLiteral("1,5");
        p.TXTCOLLI = QStringLiteral("x");
        p.txtnumrichi = QStringLiteral("R-1");
        p.txtoggetto = QStringLiteral("Porta 2");
        p.chkIVADIFFERITA = true;
        p.txtdafatturare = true;
        p.DESTInatario = QStringLiteral("SEDE --(K)");
        p.PAGAmento = QStringLiteral("rimessa --(rd)");
        p.TRAsporto = QStringLiteral("Mittente  --(MI)");
        p.TXTDATASCONTRINO = QStringLiteral("31/02/2026");
        p.txtdataord = QStringLiteral("05/06/2026");
        p.txtnumscontrino = QStringLiteral("77");
        p.TXTDESCOLLI = QStringLiteral("scatole");
        p.altre.push_back({QStringLiteral("DOCUMENTO"), forms::Forma::testo, QStringLiteral("Consegna al mattino")});
        bool ricalcola = false;
        ASSERT_TRUE(SALVAdocumento(db(), d, p, ricalcola, true, conta).salvato);
        // Saved again as the window shows it back: the header alone is written this time.
        ricalcola = false;
        ASSERT_TRUE(SALVAdocumento(db(), d, p, ricalcola, true, conta).salvato);
        QStringList colonne;
        for (const auto& c : DatiPiede::colonneDati())
            colonne << QLatin1String(c.colonna);
        auto riga = [&] {
            QStringList v;
            for (const QString& c : colonne)
                v << c + QLatin1Char('=') +
                         db().scalar(QStringLiteral("SELECT quote(%1) || ':' || typeof(%1) FROM %2 WHERE OPERAZIONE = ? AND TIPO = ?")
                                         .arg(c, d.testata()),
                                     {d.operazione, d.TI_PO})
                             .toString();
            return v;
        };
        const QStringList salvata = riga();
        // No date typed: the stored one stays; the transport's code by its first letter.
        EXPECT_TRUE(salvata.filter(QStringLiteral("DATASCONTRINO=")).value(0).contains(QStringLiteral("2025-12-01")))
            << salvata.join(u' ').toStdString();
        EXPECT_TRUE(salvata.contains(QStringLiteral("TRASPORTO='M':text"))) << salvata.join(u' ').toStdString();
        db::Recordset h = db().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                                             {d.operazione, d.TI_PO});
        scriveComePrima(h, d, p);
        EXPECT_EQ(riga(), salvata);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT DOCUMENTO FROM %1 WHERE OPERAZIONE = ?").arg(d.testata()), {d.operazione})
                      .toString(),
                  QStringLiteral("Consegna al mattino"));
    }
}

} // namespace
} // namespace velmo::sales
