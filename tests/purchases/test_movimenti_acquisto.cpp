// The movements list of a purchase and the supplier payments registered on it.
#include "acquisto_prova.h"

#include "accounting/registrazioni.h"
#include "posting/differenza_documento.h"
#include "posting/incassi.h"
#include "posting/partite_documento.h"
#include "purchases/movimenti_acquisto.h"
#include "purchases/operazione_acquisto.h"
#include "purchases/saldo_acquisto.h"
#include "support/verifica_prova.h"

#include <gtest/gtest.h>

namespace velmo::purchases {
namespace {

using namespace velmo::testing;

class MovimentiAcquistoTest : public AcquistoPosting {
protected:
    // A journal entry paying `importo` of FORN1's invoice F1, taken from the open item of load 10.
    static accounting::Salvataggio pagamentoNelGiornale(const char* importo) {
        const auto linea = [&](const char* tag, const char* conto, const char* sezione) {
            accounting::RigaLista r;
            r.tag = QLatin1String(tag);
            r[accounting::COL_TIPOCONTO] = r.tag;
            r[accounting::COL_CONTO] = r[accounting::COL_CONTOCONF] = QLatin1String(conto);
            r[accounting::COL_SEZIONE] = QLatin1String(sezione);
            r[accounting::COL_IMPORTO] = r[accounting::COL_IMPORTOCONF] = QLatin1String(importo);
            r[accounting::COL_DATAINS] = QStringLiteral("10/03/2024");
            r[accounting::COL_DATADOC] = r[accounting::COL_DATAASS] = QStringLiteral("  /  /    ");
            r[accounting::COL_SALVATA] = QStringLiteral("SI");
            return r;
        };
        accounting::Salvataggio s;
        s.righe = {linea("Fornitore", "FORN1", "D"), linea("Sottoconto", "0101", "A")};
        s.righe[0][accounting::COL_DOCUMENTO] = QStringLiteral("F1");
        s.righe[0].partita = accounting::PartitaRiga{QStringLiteral("10"), QStringLiteral("AM"), QStringLiteral("F1")};
        return s;
    }
    static QStringList testi(const MovimentiAcquisto& m) {
        QStringList out;
        for (const sales::RigaMovimento& r : m.righe)
            out << QStringList{r.colonne[0], r.colonne[2], r.colonne[3], r.colonne[4], r.colonne[5], r.colonne[7]}.join(u'|');
        return out;
    }
};

TEST_F(MovimentiAcquistoTest, OwnLedgerLinesPaymentsAndOtherRegistrationsMakeTheListAndTheDifference) {
    acquisto(kCarico, 10);
    ASSERT_TRUE(REGISTRApagamento(db(), kCarico, 10, pagamento("100")).registrato);
    // Another registration paying this load by the supplier's invoice number, in two supplier
    // lines; a hidden line, a line of 0 and a line whose section is written in lower case.
    db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC, DOCUMENTO, DAMAGAZZ, UTENTE) VALUES "
                                "(500, 1, 0, 'AM', 'F', 'FORN1', 'D', 5, 'F1', 0, 'MARIO'),"
                                "(500, 2, 0, 'AM', 'F', 'FORN1', 'D', 7, 'F1', 0, 'MARIO')"));
    db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC, DAVISUALIZZARE) VALUES (210, 9, 10, 'AM', 'O', '0404', 'D', 4, 'N'),"
                                "(210, 10, 10, 'AM', 'O', '0404', 'D', 0, 'S'), (210, 11, 10, 'AM', 'O', '0403', 'd', 6, 'S')"));
    const MovimentiAcquisto m = CARICAmovimenti(db(), kCarico, true, 10, QStringLiteral("FORN1"), QStringLiteral("F1"));
    ASSERT_TRUE(m.aggiornato);
    EXPECT_EQ(testi(m), (QStringList{
                            QStringLiteral("500|FORN1| (cassa)|Avere|7,00|500"),
                            QStringLiteral("210|0403||Dare|6,00|210"),
                            QStringLiteral("210|0302|Carico (iva)|Dare|22,00|210"),
                            QStringLiteral("210|0401|Carico (merce)|Dare|100,00|210"),
                            QStringLiteral("121|0101|Bonifico (cassa)|Avere|100,00|121"),
                            QStringLiteral("|Riepilogo|Tot.avere 122,00   Tot.dare 107,00|||"),
                            QStringLiteral("|| NS CREDITO  ||15,00|"),
                        }));
    EXPECT_EQ(m.TOTALEdare, eur("122"));
    EXPECT_EQ(m.TOTALEavere, eur("107"));
    EXPECT_EQ(m.TXTTOTDEB, QStringLiteral("122,00"));
    EXPECT_EQ(m.TXTTOTCRE, QStringLiteral("107,00"));
    EXPECT_EQ(m.TXTTOTOPE, QStringLiteral("122,00"));
    EXPECT_EQ(m.txtAdiff, QStringLiteral("15,00"));
    EXPECT_EQ(vb::Currency::fromVariant(campo(10, "DIFFERENZA")), eur("15"));
    // A listed line without entry date shows and keeps the purchase's date.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DATAINS FROM vlm_01m WHERE OPERAZIONE = 500 AND NUMRIGA = 2")).toDate(),
              QDate(2024, 3, 2));
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT DATAINS FROM vlm_01m WHERE OPERAZIONE = 500 AND NUMRIGA = 1")).isNull());
}

TEST_F(MovimentiAcquistoTest, AReturnSwapsTheTotalsAndNothingIsShownWithoutOwnLinesOrAccounting) {
    acquisto(kReso, 11);
    MovimentiAcquisto m = CARICAmovimenti(db(), kReso, true, 11, QStringLiteral("FORN1"), QString());
    // The return's ledger lines stand in Avere: 122 owed to the shop.
    EXPECT_EQ(m.TXTTOTDEB, QStringLiteral("122,00"));
    EXPECT_EQ(m.TXTTOTCRE, QStringLiteral("0,00"));
    EXPECT_EQ(m.righe.at(m.righe.size() - 1).colonne[3], QStringLiteral("NS DEBITO  "));
    EXPECT_EQ(m.txtAdiff, QStringLiteral("122,00"));

    EXPECT_FALSE(CARICAmovimenti(db(), kCarico, false, 11, QStringLiteral("FORN1"), QString()).aggiornato);
    EXPECT_FALSE(CARICAmovimenti(db(), kCarico, true, 11, QString(), QString()).aggiornato);
    EXPECT_FALSE(CARICAmovimenti(db(), kCarico, true, 99, QStringLiteral("FORN1"), QString()).aggiornato);
    // Only supplier lines of its own: the list holds the two summary lines, and other
    // registrations are not looked at.
    db().execute(QStringLiteral("UPDATE vlm_01m SET DAVISUALIZZARE = 'N' WHERE TCLIFOR = 'O'"));
    db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPEMAGACOLLE, TIPOMOMA, TCLIFOR, CONTO, "
                                "SEZIONE, IMPORTODOC) VALUES (600, 1, 11, 'BF', 'F', 'FORN1', 'A', 30)"));
    m = CARICAmovimenti(db(), kReso, true, 11, QStringLiteral("FORN1"), QString());
    ASSERT_EQ(m.righe.size(), 2);
    EXPECT_EQ(m.righe[1].colonne[3], QStringLiteral("CHIUSO "));
    EXPECT_TRUE(m.TOTALEdare.isZero() && m.TOTALEavere.isZero());
}

TEST_F(MovimentiAcquistoTest, PaymentsPostTheirOwnRegistrationAndAddToThePaidAmount) {
    struct Caso {
        const char* nome;
        TabelleAcquisto t;
        const char* conto;     // COnti
        const char* documento; // TIPOdocumento
        const char* dataAss;
        const char* descrizione;
        const char* righe;
    } casi[] = {
        {"load by transfer", kCarico, "BANCA --(0102)", "FAT", "05/03/2024", "Bonifico",
         "211/1 F FORN1 D 100|211/2 O 0102 A 100"},
        {"return, cash by default", kReso, "", "FAT", "", "Bonifico", "211/1 F FORN1 A 100|211/2 O 0101 D 100"},
        {"delivery note, old cheque, no text", kCarico, "", "DDT", "05/03/1999", "",
         "211/1 F FORN1 D 100|211/2 O 0101 A 100"},
    };
    qint64 numero = 10;
    qint32 registrazione = 121;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        acquisto(c.t, numero);
        PagamentoAcquisto p = pagamento("100");
        p.COnti = QLatin1String(c.conto);
        p.TIPOdocumento = QLatin1String(c.documento);
        p.txtdataass = QLatin1String(c.dataAss);
        p.txtass = QStringLiteral("A-77");
        p.txtdesope = QLatin1String(c.descrizione);
        const EsitoPagamentoAcquisto e = REGISTRApagamento(db(), c.t, numero, p);
        EXPECT_TRUE(e.registrato);
        const QString dove = QStringLiteral("WHERE OPERAZIONE = %1").arg(registrazione);
        EXPECT_EQ(righeContabili(dove).join(u'|'), QString(QLatin1String(c.righe)).replace(QStringLiteral("211/"), QStringLiteral("%1/").arg(registrazione)));
        EXPECT_EQ(vb::Currency::fromVariant(campo(numero, "PAGATO")), eur("100"));
        EXPECT_EQ(campo(numero, "TESTRIBA").toString(), QStringLiteral("N"));
        db::Recordset r = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01m %1 ORDER BY NUMRIGA").arg(dove));
        // A return names its credit note, under which its own entry stands.
        const bool ddt = QLatin1String(c.documento) == QLatin1String("DDT");
        EXPECT_EQ(r[QStringLiteral("DOCUMENTO")].str(), ddt ? QStringLiteral("D9") : QStringLiteral("F1"));
        // No delivery-note date stored: the supplier document's date.
        EXPECT_EQ(r[QStringLiteral("DATADOC")].date(), ddt ? QDate(2024, 2, 28) : QDate(2024, 3, 1));
        EXPECT_EQ(r[QStringLiteral("DATAINS")].date(), QDate(2024, 3, 10));
        EXPECT_EQ(r[QStringLiteral("OPERMOMA")].toLong(), numero);
        EXPECT_EQ(r[QStringLiteral("DESCRIZIONE")].str(),
                  *c.descrizione == 0 ? QStringLiteral("Pagamento") : QLatin1String(c.descrizione));
        EXPECT_EQ(r[QStringLiteral("DATAASS")].isNull(), QLatin1String(c.dataAss) != QLatin1String("05/03/2024"));
        EXPECT_TRUE(saldiCoerenti());
        ++numero;
        ++registrazione;
    }
    // A second payment adds up.
    ASSERT_TRUE(REGISTRApagamento(db(), kCarico, 10, pagamento("20,5")).registrato);
    EXPECT_EQ(vb::Currency::fromVariant(campo(10, "PAGATO")), eur("120.5"));
}

// A payment never takes more than the supplier's invoice still owes, a second one counting the
// first: above it the page refuses, naming what is left, and writes nothing. What is left to pay
// of the 122,00 follows each payment.
TEST_F(MovimentiAcquistoTest, APaymentAboveWhatIsLeftIsRefusedNamingTheResidual) {
    acquisto(kCarico, 10);
    EXPECT_EQ(vb::Currency::fromVariant(campo(10, "DIFFERENZA")), eur("122"));
    ASSERT_TRUE(REGISTRApagamento(db(), kCarico, 10, pagamento("100")).registrato);
    EXPECT_EQ(vb::Currency::fromVariant(campo(10, "DIFFERENZA")), eur("22"));
    const QString prima = istantanea();
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'importo 30,00 supera il residuo del documento F1 (22,00): il "
                                     "pagamento non è stato registrato."),
                      dialogs::vbOK);
    EXPECT_FALSE(REGISTRApagamento(db(), kCarico, 10, pagamento("30")).registrato);
    EXPECT_EQ(istantanea(), prima);
    ASSERT_TRUE(REGISTRApagamento(db(), kCarico, 10, pagamento("22")).registrato);
    EXPECT_EQ(vb::Currency::fromVariant(campo(10, "PAGATO")), eur("122"));
    EXPECT_TRUE(vb::Currency::fromVariant(campo(10, "DIFFERENZA")).isZero());
    EXPECT_TRUE(posting::partite::saldoDocumento(db(), QStringLiteral("F1"), QStringLiteral("F"), QStringLiteral("FORN1"),
                                                 QStringLiteral("AM"))
                    .residuo()
                    .isZero());
}

// A load of 122,00 paid whole by a journal entry taken from its open item, then its rows all
// taken back: its entry stands at nothing, and the supplier owes the 122,00 back. The list shows
// the payment, and DIFFERENZA, PAGATO and what the journal will take say the same.
TEST_F(MovimentiAcquistoTest, ALoadWhoseRowsAreAllTakenBackShowsThePaymentItOwesBack) {
    acquisto(kCarico, 10);
    const auto linea = [](const char* tag, const char* conto, const char* sezione) {
        accounting::RigaLista r;
        r.tag = QLatin1String(tag);
        r[accounting::COL_TIPOCONTO] = r.tag;
        r[accounting::COL_CONTO] = r[accounting::COL_CONTOCONF] = QLatin1String(conto);
        r[accounting::COL_SEZIONE] = QLatin1String(sezione);
        r[accounting::COL_IMPORTO] = r[accounting::COL_IMPORTOCONF] = QStringLiteral("122");
        r[accounting::COL_DATAINS] = QStringLiteral("10/03/2024");
        r[accounting::COL_DATADOC] = r[accounting::COL_DATAASS] = QStringLiteral("  /  /    ");
        r[accounting::COL_SALVATA] = QStringLiteral("SI");
        return r;
    };
    accounting::Salvataggio s;
    s.righe = {linea("Fornitore", "FORN1", "D"), linea("Sottoconto", "0101", "A")};
    s.righe[0][accounting::COL_DOCUMENTO] = QStringLiteral("F1");
    s.righe[0].partita = accounting::PartitaRiga{QStringLiteral("10"), QStringLiteral("AM"), QStringLiteral("F1")};
    accounting::SALVAregistrazione(db(), s);
    EXPECT_TRUE(vb::Currency::fromVariant(campo(10, "DIFFERENZA")).isZero());
    // The rows taken back: a VAT summary of nothing, the entry posted again.
    db().execute(QStringLiteral("UPDATE vlm_01i SET TOTIMP1 = 0, TOTIVA1 = 0 WHERE OPERMAGA = 10"));
    db().execute(QStringLiteral("UPDATE vlm_01t SET TOTALEL = 0 WHERE OPERAZIONE = 10"));
    purchases::REGISTRAacquisto(db(), kCarico, 10, contabilita);
    EXPECT_EQ(vb::Currency::fromVariant(campo(10, "DIFFERENZA")), eur("-122"));
    EXPECT_EQ(vb::Currency::fromVariant(campo(10, "PAGATO")), eur("122"));
    EXPECT_EQ(campo(10, "TESTPARTITA").toString(), QStringLiteral("A"));
    EXPECT_EQ(posting::incassi::residuo(db(), 10, QStringLiteral("AM")), eur("-122"));
    const MovimentiAcquisto m = CARICAmovimenti(db(), kCarico, true, 10, QStringLiteral("FORN1"), QStringLiteral("F1"));
    ASSERT_TRUE(m.aggiornato);
    ASSERT_EQ(m.righe.size(), 3);
    EXPECT_EQ(QStringList({m.righe[0].colonne[2], m.righe[0].colonne[4], m.righe[0].colonne[5]}),
              QStringList({QStringLiteral("FORN1"), QStringLiteral("Avere"), QStringLiteral("122,00")}));
    EXPECT_EQ(m.righe[2].colonne[3], QStringLiteral("NS DEBITO  "));
    EXPECT_EQ(m.txtAdiff, QStringLiteral("-122,00"));
    EXPECT_EQ(vb::Currency::fromVariant(campo(10, "DIFFERENZA")), eur("-122"));
    EXPECT_TRUE(saldiCoerenti());
}

// A return's payment is weighed against the return's own open item, under the credit note's
// number its entry stands on, whether the return has a delivery note or not; it settles that item.
TEST_F(MovimentiAcquistoTest, AReturnsPaymentAboveWhatTheReturnLeavesIsRefused) {
    for (const char* ddt : {"", "D9"}) {
        SCOPED_TRACE(ddt);
        const qint64 numero = *ddt ? 11 : 10;
        acquisto(kReso, numero);
        db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = ? WHERE OPERAZIONE = ?"), {QStringLiteral("NC%1").arg(numero), numero});
        db().execute(QStringLiteral("UPDATE vlm_01m SET DOCUMENTO = ? WHERE OPERMOMA = ?"), {QStringLiteral("NC%1").arg(numero), numero});
        PagamentoAcquisto p = pagamento("100");
        p.txtPnumfat = QStringLiteral("NC%1").arg(numero);
        p.txtPnumddt = QLatin1String(ddt);
        p.TIPOdocumento = QStringLiteral("NCF");
        ASSERT_TRUE(REGISTRApagamento(db(), kReso, numero, p).registrato);
        const QString prima = istantanea();
        dlg->expectMsgBox(QStringLiteral("Attenzione: l'importo 30,00 supera il residuo del documento NC%1 (22,00): il "
                                         "pagamento non è stato registrato.")
                              .arg(numero),
                          dialogs::vbOK);
        p.TXTpIMP = QStringLiteral("30");
        EXPECT_FALSE(REGISTRApagamento(db(), kReso, numero, p).registrato);
        EXPECT_EQ(istantanea(), prima);
        p.TXTpIMP = QStringLiteral("22");
        ASSERT_TRUE(REGISTRApagamento(db(), kReso, numero, p).registrato);
        EXPECT_EQ(vb::Currency::fromVariant(campo(numero, "PAGATO")), eur("122"));
        EXPECT_TRUE(posting::partite::saldoDocumento(db(), QStringLiteral("NC%1").arg(numero), QStringLiteral("F"),
                                                     QStringLiteral("FORN1"), QStringLiteral("BF"))
                        .residuo()
                        .isZero());
        EXPECT_TRUE(saldiCoerenti());
    }
}

TEST_F(MovimentiAcquistoTest, BillTermsOnlyMarkTheHeaderAndMissingAmountsOrDatesPostNothing) {
    acquisto(kCarico, 10);
    const QString prima = istantanea();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Non è stato digitato l'importo."), dialogs::vbOK);
    EXPECT_FALSE(REGISTRApagamento(db(), kCarico, 10, pagamento("0", "C")).registrato);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Non è stato digitato l'importo."), dialogs::vbOK);
    EXPECT_FALSE(REGISTRApagamento(db(), kCarico, 10, pagamento("dieci", "B")).registrato);
    PagamentoAcquisto senzaData = pagamento("10");
    senzaData.txtdatapag = QStringLiteral("  /  /    ");
    dlg->expectMsgBox(QStringLiteral("Attenzione: Data del pagamento non valida."), dialogs::vbOK);
    EXPECT_FALSE(REGISTRApagamento(db(), kCarico, 10, senzaData).registrato);
    // Nor is a payment of nothing on any other term (a transfer, none at all): no rows of 0,00.
    for (const char* tipo : {"B", ""}) {
        dlg->expectMsgBox(QStringLiteral("Attenzione: Non è stato digitato l'importo."), dialogs::vbOK);
        EXPECT_FALSE(REGISTRApagamento(db(), kCarico, 10, pagamento("0", tipo)).registrato);
    }
    EXPECT_EQ(istantanea(), prima);

    PagamentoAcquisto riba = pagamento("", "R");
    riba.LISTApaga = QStringLiteral("RIBA 60 GG --(R60)");
    const EsitoPagamentoAcquisto e = REGISTRApagamento(db(), kCarico, 10, riba);
    EXPECT_TRUE(e.riba);
    EXPECT_FALSE(e.registrato);
    EXPECT_EQ(campo(10, "CODPAGA").toString(), QStringLiteral("R60"));
    EXPECT_EQ(campo(10, "TESTRIBA").toString(), QStringLiteral("S"));
    EXPECT_EQ(campo(10, "TESTPARTITA").toString(), QStringLiteral("C"));
    EXPECT_TRUE(righeContabili(QStringLiteral("WHERE OPERAZIONE = 122")).isEmpty());
    EXPECT_TRUE(saldiCoerenti());
}

// The supplier's invoice number typed after the load was posted (or changed) reaches the
// lines of its entry, so that a payment naming it finds it open.
TEST_F(MovimentiAcquistoTest, TheSupplierInvoiceNumberReachesThePostedEntry) {
    acquisto(kCarico, 10);
    const auto base = posting::verifica::riferimento(db());
    SCRIVEdocumentoFornitore(db(), kCarico, 10, {QStringLiteral("05/03/2024"), QStringLiteral("F7"), {}, {}, true});
    db::Recordset m = db().openRecordset(QStringLiteral("SELECT DOCUMENTO, DATADOC FROM vlm_01m WHERE OPERMOMA = 10 AND "
                                                        "TIPOMOMA = 'AM' ORDER BY NUMRIGA"));
    int righe = 0;
    for (; !m.EOF_(); m.MoveNext(), ++righe) {
        EXPECT_EQ(m[QStringLiteral("DOCUMENTO")].str(), QStringLiteral("F7"));
        EXPECT_EQ(m[QStringLiteral("DATADOC")].date(), QDate(2024, 3, 5));
    }
    EXPECT_GE(righe, 3);
    EXPECT_EQ(posting::partite::saldoDocumento(db(), QStringLiteral("F7"), QStringLiteral("F"), QStringLiteral("FORN1"))
                  .residuo(),
              eur("122"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A load and a customer's delivery note may share an operation number. The note, with nothing in
// it yet, is neither open nor closed; the load paid whole in the journal from its open item
// closes the load alone: the payment's line, linked to the number under the load's kind, is no
// money of the note, whose state stays as it was made, asked again or not.
TEST_F(MovimentiAcquistoTest, ALoadsPaymentIsNoMoneyOfTheDeliveryNoteOfItsNumber) {
    acquisto(kCarico, 10);
    db().execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, TESTFATT, TOTALEL, "
                                "DIFFERENZA, PAGATO, TESTPARTITA) VALUES (10, 'VF', 'C', 'ROSSI', '2024-01-06', 'S', 0, "
                                "0, 0, 'A')"));
    const auto base = posting::verifica::riferimento(db());
    ASSERT_NE(accounting::SALVAregistrazione(db(), pagamentoNelGiornale("122")), 0);
    EXPECT_TRUE(vb::Currency::fromVariant(campo(10, "DIFFERENZA")).isZero());
    EXPECT_EQ(campo(10, "TESTPARTITA").toString(), QStringLiteral("C"));
    EXPECT_EQ(campo(10, "TESTPARTITA", QStringLiteral("vlm_01tb")).toString(), QStringLiteral("A"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
    posting::STATOsegue(db(), {QStringLiteral("vlm_01tb"), 10, QStringLiteral("VF")});
    EXPECT_EQ(campo(10, "TESTPARTITA", QStringLiteral("vlm_01tb")).toString(), QStringLiteral("A"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A load of 122,00 with a Ri.Ba term recorded is closed with nothing paid; 50,00 paid in the
// journal from its open item leaves it closed, while its open item (the supplier's row of its
// entry) is open for the rest, also once the window has worked out its balance again.
TEST_F(MovimentiAcquistoTest, ALoadClosedByItsRiBaKeepsItsOpenItemAsItsPaymentsLeaveIt) {
    acquisto(kCarico, 10);
    PagamentoAcquisto riba = pagamento("", "R");
    riba.LISTApaga = QStringLiteral("RIBA 60 GG --(R60)");
    ASSERT_TRUE(REGISTRApagamento(db(), kCarico, 10, riba).riba);
    const auto base = posting::verifica::riferimento(db());
    const auto riga = [&] {
        return db().scalar(QStringLiteral("SELECT TESTPARTITA FROM vlm_01m WHERE OPERMOMA = 10 AND TIPOMOMA = 'AM' AND "
                                          "TCLIFOR = 'F' AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IMPORTODOC <> 0 ORDER BY "
                                          "OPERAZIONE, NUMRIGA LIMIT 1"))
            .toString();
    };
    ASSERT_NE(accounting::SALVAregistrazione(db(), pagamentoNelGiornale("50")), 0);
    EXPECT_EQ(vb::Currency::fromVariant(campo(10, "DIFFERENZA")), eur("72"));
    EXPECT_EQ(campo(10, "TESTPARTITA").toString(), QStringLiteral("C"));
    EXPECT_EQ(riga(), QStringLiteral("A"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
    AGGIORNApartita(db(), kCarico, 10, calcolaSaldo(kCarico, eur("122"), eur("50"), {}));
    EXPECT_EQ(campo(10, "TESTPARTITA").toString(), QStringLiteral("C"));
    EXPECT_EQ(riga(), QStringLiteral("A"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

} // namespace
} // namespace velmo::purchases
