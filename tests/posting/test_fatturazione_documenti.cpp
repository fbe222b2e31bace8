// Delivery notes, vouchers and estimates taken whole into an open invoice.
#include "fatturazione_prova.h"

#include "company/verifiche_varie.h"
#include "platform/context.h"
#include "posting/annulla_operazione.h"
#include "posting/differenza_documento.h"
#include "sales/righe_vendita.h"
#include "sales/storno_vendita.h"
#include "support/verifica_prova.h"
#include "util/edition.h"

namespace velmo::testing {
namespace {

using posting::DocumentoLista;
using vb::Currency;

// The edition is a setting of the whole process, not of the fixture, so a test that changes it
// would change the ones that run after it. TearDown puts it back even when the test stops at a
// failed assertion.
class Fatturazione : public ArchivioFatturazione {
protected:
    void TearDown() override {
        util::setCurrentEdition(util::Edition::Velmomax);
        ArchivioFatturazione::TearDown();
    }
};

// Each invoiced note brings its reference rows first, then its goods, in the order of the list.
// The list also holds an unticked entry (99) and one with no operation number (0), which must
// leave no trace.
TEST_F(Fatturazione, DdtGoIntoTheInvoiceBehindTheirReferencesWithTheirMoneyLines) {
    testata(QStringLiteral("vlm_01tb"), 60);
    // The order number and date given here produce the second reference row of this note, row 10
    // of the invoice.
    testata(QStringLiteral("vlm_01tb"), 61, QStringLiteral("ORD7"), QDate(2024, 2, 10));
    for (int n = 1; n <= 3; ++n) {
        // Quantities 1, 2 and 3 make 6 pieces for each note; at 10 a piece this is the 60 that
        // leaves each note's total at the end.
        riga(QStringLiteral("vlm_01cb"), 60, n, QStringLiteral("ART1"), n);
        riga(QStringLiteral("vlm_01cb"), 61, n, QStringLiteral("ART2"), n);
    }
    testata(QStringLiteral("vlm_01tb"), 62); // rows of another kind only: stays waiting
    riga(QStringLiteral("vlm_01cb"), 62, 1, QStringLiteral("ART1"), 1, QStringLiteral("DP"), QStringLiteral("VE"),
         QStringLiteral("NC"));
    // The invoice already has a line numbered 3, so the two lines that come from note 60 must
    // become 4 and 5.
    linea(500, 3, QStringLiteral("ROSSI"), QStringLiteral("C"), 120, "10.00");
    linea(60, 1, QStringLiteral("0101"), QStringLiteral("O"), 130, "5.00");
    linea(60, 2, QStringLiteral("ROSSI"), QStringLiteral("C"), 130, "5.00", QStringLiteral("A"));
    const auto prima = contatori();

    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    DocumentoLista col5 = voce(60, QStringLiteral("B60"));
    // The label given to each entry, B60 for example, is the number written in the reference row,
    // not the operation number.
    const auto esito = posting::FATTURAddt(fattura->testata, QStringLiteral("VENDITE"),
                                           {col5, voce(99, {}, false), voce(61, QStringLiteral("B61")),
                                            voce(62, QStringLiteral("B62")), voce(0, {}, true)});
    ASSERT_TRUE(esito.eseguita);
    EXPECT_EQ(esito.fatturati, (QList<qint64>{60, 61}));
    // The first four rows are the invoice's own. Rows 5 and 9 open the two notes, and row 10
    // exists only because 61 has an order. The reference rows carry neither the S mark nor the
    // invoice's number, the goods rows carry both.
    EXPECT_EQ(righe().mid(4), (QStringList{
                                  "5 |Rif. DDT N. B60 del 01/03/24|VE||0|0",
                                  "6 ART1|Articolo ART1|VE|S|500|500",
                                  "7 ART1|Articolo ART1|VE|S|500|500",
                                  "8 ART1|Articolo ART1|VE|S|500|500",
                                  "9 |Rif. DDT N. B61 del 01/03/24|VE||0|0",
                                  "10 |Rif. Ordine N. ORD7 del 10/02/2024|VE||0|0",
                                  "11 ART2|Articolo ART2|VE|S|500|500",
                                  "12 ART2|Articolo ART2|VE|S|500|500",
                                  "13 ART2|Articolo ART2|VE|S|500|500",
                              }));
    // The mark joins TESTFATT and OPEFATDIF of the header: "N/500" is a note invoiced into 500,
    // "S/0" one still waiting. Note 62 had nothing that could be taken, so it must not be closed.
    EXPECT_EQ(marca(QStringLiteral("vlm_01tb"), 60), "N/500");
    EXPECT_EQ(marca(QStringLiteral("vlm_01tb"), 61), "N/500");
    EXPECT_EQ(marca(QStringLiteral("vlm_01tb"), 62), "S/0");
    // Renumbered after the invoice's lines; the cash line stays shown.
    EXPECT_EQ(linee(500), (QStringList{"3 ROSSI 0 S", "4 0101 60 S", "5 ROSSI 60 N"}));
    EXPECT_TRUE(linee(60).isEmpty());
    // The delivery notes moved the stock when they were issued; nothing is left of them to
    // invoice.
    EXPECT_EQ(differenze(prima, contatori()), (QStringList{"tes[60/VF].ARTICV=-6", "tes[60/VF].TOTALEL=-60",
                                                            "tes[61/VF].ARTICV=-6", "tes[61/VF].TOTALEL=-60"}));
}

// The list on the screen can be older than the archive: 61 is still ticked in it but already
// belongs to invoice 777. The call must go by the header as it is now, and go on with the other
// notes.
TEST_F(Fatturazione, ADdtInvoicedMeanwhileIsLeftAloneAndNamed) {
    testata(QStringLiteral("vlm_01tb"), 60);
    riga(QStringLiteral("vlm_01cb"), 60, 1, QStringLiteral("ART1"), 1);
    testata(QStringLiteral("vlm_01tb"), 61);
    riga(QStringLiteral("vlm_01cb"), 61, 1, QStringLiteral("ART1"), 1);
    // Written straight into the header, this stands for what another workstation did after the
    // list was filled.
    db().execute(QStringLiteral("UPDATE vlm_01tb SET TESTFATT = 'N', OPEFATDIF = 777 WHERE OPERAZIONE = 61"));

    // The expected text is only a part of the message. The warning comes first, then the usual
    // closing message.
    dlg->expectMsgBox(QStringLiteral("non acquisite: N. 61."), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    const auto esito = posting::FATTURAddt(fattura->testata, QStringLiteral("VENDITE"), {voce(60), voce(61)});
    EXPECT_EQ(esito.fatturati, QList<qint64>{60});
    EXPECT_EQ(esito.giaFatturati, QList<qint64>{61});
    // The four rows of the invoice plus one reference and one goods row, all from note 60; 61 adds
    // not even its reference.
    EXPECT_EQ(righe().size(), 6);
    EXPECT_EQ(marca(QStringLiteral("vlm_01tb"), 61), "N/777");
}

TEST_F(Fatturazione, NothingTickedWritesNothingAndStillSaysSo) {
    testata(QStringLiteral("vlm_01tb"), 60);
    riga(QStringLiteral("vlm_01cb"), 60, 1, QStringLiteral("ART1"), 1);
    // The snapshot is compared as a whole after the call, so a write to something the test does
    // not name would show up as well.
    const QString prima = istantanea();
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    // Two reasons to pass over an entry: 60 is a real note that is not ticked, the other entry has
    // no operation number.
    posting::FATTURAddt(fattura->testata, QStringLiteral("VENDITE"), {voce(60, {}, false), voce(0)});
    EXPECT_EQ(istantanea(), prima);
    EXPECT_EQ(righe().size(), 4);
}

// Vouchers can sit in either pair of tables, and each list entry says in which. The names are
// given in mixed case here because the match must not depend on case.
TEST_F(Fatturazione, VouchersFromBothTablePairsWithAndWithoutReferences) {
    testata(QStringLiteral("vlm_01tb"), 70);
    riga(QStringLiteral("vlm_01cb"), 70, 1, QStringLiteral("ART1"), 1);
    // The last argument is the number of the voucher's own accounting entry. Lines with this
    // number stay with the voucher, lines with another one are collections and move.
    testata(QStringLiteral("vlm_01t"), 71, QStringLiteral("ORD9"), {}, 140);
    riga(QStringLiteral("vlm_01c"), 71, 1, QStringLiteral("ART2"), 2);
    // The voucher's own entry (140) stays; its separate collection (141) passes to the invoice.
    linea(71, 1, QStringLiteral("ROSSI"), QStringLiteral("C"), 140, "20.00");
    linea(71, 2, QStringLiteral("0103"), QStringLiteral("O"), 141, "20.00");
    linea(71, 3, QStringLiteral("ROSSI"), QStringLiteral("C"), 141, "20.00", QStringLiteral("A"));

    // The question is asked once for the whole call, not once for each voucher, and comes before
    // the closing message.
    dlg->expectMsgBox(QStringLiteral("Importare i riferimenti dell'operazione (data e numero) ?"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    ASSERT_TRUE(posting::FATTURAbuoni(fattura->testata, QStringLiteral("VENDITE"),
                                      {voce(70, QStringLiteral("VLM_01tb")), voce(71, QStringLiteral("vlm_01T"))})
                    .eseguita);
    // The order of 71 has a number but no date, so its reference row ends after the number.
    // Voucher 70 has no order and gets a single reference row.
    EXPECT_EQ(righe().mid(4), (QStringList{
                                  "5 |Rif. Oper. N. 70 del 01/03/24|VE||0|0",
                                  "6 ART1|Articolo ART1|VE|S|500|500",
                                  "7 |Rif. Oper. N. 71 del 01/03/24|VE||0|0",
                                  "8 |Rif. Ordine N. ORD9|VE||0|0",
                                  "9 ART2|Articolo ART2|VE|S|500|500",
                              }));
    // A voucher taken whole leaves its rows unmarked (N and 0): the header mark says it is
    // invoiced. The row in vlm_01c also names the invoice in the last column, the one in vlm_01cb
    // does not.
    EXPECT_EQ(righe(70, QStringLiteral("vlm_01cb")), QStringList{"1 ART1|Articolo ART1|VE|N|0|0"});
    EXPECT_EQ(righe(71), QStringList{"1 ART2|Articolo ART2|VE|N|0|500"});
    EXPECT_EQ(marca(QStringLiteral("vlm_01tb"), 70), "N/500");
    EXPECT_EQ(marca(QStringLiteral("vlm_01t"), 71), "N/500");
    // Moved lines keep their number and remember the voucher; its own entry stays its own.
    EXPECT_EQ(linee(71), QStringList{"1 ROSSI 0 S"});
    EXPECT_EQ(linee(500), (QStringList{"2 0103 71 S", "3 ROSSI 71 N"}));

    // Without references: only the rows.
    testata(QStringLiteral("vlm_01tb"), 72);
    riga(QStringLiteral("vlm_01cb"), 72, 1, QStringLiteral("ART1"), 1);
    dlg->expectMsgBox(QStringLiteral("Importare i riferimenti"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    posting::FATTURAbuoni(fattura->testata, QStringLiteral("VENDITE"), {voce(72, QStringLiteral("VLM_01TB"))});
    // The invoice had 4 rows and gained 5 from the first call, so the list is cut after 9: row 10
    // is the goods row, with no reference before it.
    EXPECT_EQ(righe().mid(9), QStringList{"10 ART1|Articolo ART1|VE|S|500|500"});
}

// Operations ticked as vouchers whose own entry charges (transport, say): 73 holds a text row
// only, 74 a text row and goods another invoice took whole. The invoice would charge nothing of
// them while their pages refuse as invoiced: both keep waiting, their entries and money theirs.
// 75, with goods of its own beside its text row, is invoiced.
TEST_F(Fatturazione, AVoucherWithNoGoodsForTheInvoiceKeepsWaiting) {
    // The entry number of the header and that of the three lines are the same, 140 + op (213 for
    // voucher 73), which makes them the voucher's own entry and not a collection.
    for (qint64 op : {73, 74, 75}) {
        testata(QStringLiteral("vlm_01t"), op, {}, {}, 140 + op);
        // A row with an empty article code is a text row; alone it does not make the voucher worth
        // invoicing.
        riga(QStringLiteral("vlm_01c"), op, 1, QString(), 1);
        linea(op, 1, QStringLiteral("ROSSI"), QStringLiteral("C"), 140 + op, "12.20");
        linea(op, 2, QStringLiteral("0502"), QStringLiteral("O"), 140 + op, "10.00", QStringLiteral("A"));
        linea(op, 3, QStringLiteral("0301"), QStringLiteral("O"), 140 + op, "2.20", QStringLiteral("A"));
    }
    riga(QStringLiteral("vlm_01c"), 74, 2, QStringLiteral("ART1"), 1);
    // The goods row of 74 is marked as already taken by operation 999, so only its text row would
    // be left for this invoice.
    db().execute(QStringLiteral("UPDATE vlm_01c SET TEST_ACQU = 'S', OPE_ACQU = 999 WHERE OPERAZIONE = 74 AND NUMRIG = 2"));
    riga(QStringLiteral("vlm_01c"), 75, 2, QStringLiteral("ART2"), 2);
    const QStringList prima = righe();

    dlg->expectMsgBox(QStringLiteral("Importare i riferimenti"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    const posting::EsitoFatturazione e = posting::FATTURAbuoni(
        fattura->testata, QStringLiteral("VENDITE"),
        {voce(73, QStringLiteral("VLM_01T")), voce(74, QStringLiteral("VLM_01T")), voce(75, QStringLiteral("VLM_01T"))});
    // The call succeeds although two of the three vouchers were passed over: having nothing to
    // invoice is not a failure, and no warning box is expected for it.
    ASSERT_TRUE(e.eseguita);
    EXPECT_EQ(e.fatturati, QList<qint64>{75});
    // Once a voucher qualifies, its text row comes along with its goods: row 5 is the text of 75,
    // row 6 its article.
    EXPECT_EQ(righe().mid(prima.size()), (QStringList{"5 |testo||S|500|500", "6 ART2|Articolo ART2|VE|S|500|500"}));
    for (qint64 op : {73, 74}) {
        EXPECT_EQ(marca(QStringLiteral("vlm_01t"), op), "S/0") << op;
        // The 0 after the account means that the line came from no other operation, and all three
        // lines keep the S they had.
        EXPECT_EQ(linee(op), (QStringList{"1 ROSSI 0 S", "2 0502 0 S", "3 0301 0 S"})) << op;
    }
    EXPECT_EQ(marca(QStringLiteral("vlm_01t"), 75), "N/500");
}

// A voucher's collection that names no number, invoiced into invoice 9: it names the invoice now,
// so that the invoice's open item counts what it paid; the invoice deleted, it names nothing again.
TEST_F(Fatturazione, AVouchersCollectionNamesTheNumberedInvoiceThatTakesIt) {
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = '9' WHERE OPERAZIONE = 500"));
    testata(QStringLiteral("vlm_01t"), 71, {}, {}, 140);
    // With its own number emptied too, the voucher has nothing to give its collection as a
    // document number, so the 9 found later can only come from the invoice.
    db().execute(QStringLiteral("UPDATE vlm_01t SET BOLLA = '' WHERE OPERAZIONE = 71"));
    riga(QStringLiteral("vlm_01c"), 71, 1, QStringLiteral("ART2"), 2);
    linea(71, 1, QStringLiteral("0101"), QStringLiteral("O"), 141, "20.00");
    linea(71, 2, QStringLiteral("ROSSI"), QStringLiteral("C"), 141, "20.00", QStringLiteral("A"));
    // Gives "account number" for each line of an operation, in line order. A null document number
    // reads as empty, so a line that names nothing ends with the blank.
    const auto numeri = [this](qint64 op) {
        QStringList l;
        for (db::Recordset r = db().openRecordset(
                 QStringLiteral("SELECT CONTO, IFNULL(DOCUMENTO, '') AS D FROM vlm_01m WHERE OPERMOMA = ? ORDER BY NUMRIGA"),
                 {op});
             !r.EOF_(); r.MoveNext())
            l << r[QStringLiteral("CONTO")].str() + QLatin1Char(' ') + r[QStringLiteral("D")].str();
        return l;
    };
    dlg->expectMsgBox(QStringLiteral("Importare i riferimenti"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    ASSERT_TRUE(posting::FATTURAbuoni(fattura->testata, QStringLiteral("VENDITE"), {voce(71, QStringLiteral("VLM_01T"))})
                    .eseguita);
    EXPECT_EQ(numeri(500), (QStringList{"0101 9", "ROSSI 9"}));
    // Called directly, without deleting the invoice, to check only the step that releases what the
    // invoice had taken. It is given the invoice's number as well, and only the lines' document
    // number is checked afterwards.
    posting::LIBERAfatturati(db(), 500, QStringLiteral("VF"), QStringLiteral("9"));
    // Looking the lines up under 71 proves two things at once: they went back to the voucher, and
    // the 9 was taken off them.
    EXPECT_EQ(numeri(71), (QStringList{"0101 ", "ROSSI "}));
}

// A voucher invoiced into 500, the copy of one of its rows given back, the voucher invoiced
// again into 600 for that row; then "Verifica test operazioni fatturate": the row 500 still
// holds stays 500's (its mark is its only link), the other is 600's.
TEST_F(Fatturazione, TheCheckOfInvoicedOperationsLeavesARowAnotherInvoiceHolds) {
    testata(QStringLiteral("vlm_01t"), 71);
    riga(QStringLiteral("vlm_01c"), 71, 1, QStringLiteral("ART1"), 1);
    riga(QStringLiteral("vlm_01c"), 71, 2, QStringLiteral("ART2"), 2);
    dlg->expectMsgBox(QStringLiteral("Importare i riferimenti"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    ASSERT_TRUE(posting::FATTURAbuoni(fattura->testata, QStringLiteral("VENDITE"), {voce(71, QStringLiteral("VLM_01T"))})
                    .eseguita);
    ASSERT_EQ(righe().mid(4), (QStringList{"5 ART1|Articolo ART1|VE|S|500|500", "6 ART2|Articolo ART2|VE|S|500|500"}));
    sales::Documento doc;
    doc.operazione = 500;
    sales::TotaliVendita totali;
    // Row 6 of the invoice is the copy of ART2. The voucher's row 1 stays billed by 500, and that
    // is the row the check must not touch later.
    ASSERT_TRUE(sales::STORNArigacorpo(db(), doc, 6, totali).eseguito);
    // One row given back is enough to set the whole header to waiting again, although 500 still
    // holds the other.
    ASSERT_EQ(marca(QStringLiteral("vlm_01t"), 71), "S/0");

    testata(QStringLiteral("vlm_01t"), 600);
    db::Recordset altra = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 600 AND TIPO = 'VF'"));
    dlg->expectMsgBox(QStringLiteral("Importare i riferimenti"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    // The voucher is ticked whole, but only the row that came back can go into 600, since the
    // other is marked as held by 500.
    ASSERT_TRUE(posting::FATTURAbuoni(altra, QStringLiteral("VENDITE"), {voce(71, QStringLiteral("VLM_01T"))}).eseguita);
    // The reference for the consistency checks is taken after the second invoicing, so the same
    // one serves just before and just after the maintenance run.
    const posting::verifica::Riferimento base = posting::verifica::riferimento(db());
    ASSERT_TRUE(archivioCoerente(db(), &base));

    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa"), dialogs::vbOK);
    company::VERIFICHEvarie::VERIFICAoperazionifatturate();
    dlg->expectAllAnswered();
    // The last two columns name the holder of each row. Going by the header alone, which names one
    // invoice only, the run would give both rows to 600.
    EXPECT_EQ(righe(71), (QStringList{"1 ART1|Articolo ART1|VE|S|500|500", "2 ART2|Articolo ART2|VE|S|600|600"}));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A delivery note invoiced whole into 500, the copy of row 2 given back, the note invoiced whole
// again into 600 for that row, then the check of invoiced operations (it marks both rows as
// 600's). 600's copy given back with F3: the note waits for row 2 alone, row 1 is 500's again,
// or the note would be invoiced a second time for a row 500 bills.
TEST_F(Fatturazione, ANoteWaitingAgainLeavesARowAnotherInvoiceHoldsToIt) {
    testata(QStringLiteral("vlm_01tb"), 70);
    riga(QStringLiteral("vlm_01cb"), 70, 1, QStringLiteral("ART1"), 1);
    riga(QStringLiteral("vlm_01cb"), 70, 2, QStringLiteral("ART2"), 2);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    ASSERT_TRUE(posting::FATTURAddt(fattura->testata, QStringLiteral("VENDITE"), {voce(70, QStringLiteral("B70"))}).eseguita);
    // Unlike a voucher without references, the delivery note writes its reference as row 5, so the
    // goods are rows 6 and 7.
    ASSERT_EQ(righe().mid(5), (QStringList{"6 ART1|Articolo ART1|VE|S|500|500", "7 ART2|Articolo ART2|VE|S|500|500"}));
    sales::Documento doc;
    doc.operazione = 500;
    sales::TotaliVendita totali;
    ASSERT_TRUE(sales::STORNArigacorpo(db(), doc, 7, totali).eseguito);
    ASSERT_EQ(marca(QStringLiteral("vlm_01tb"), 70), "S/0");

    // Here the second invoice is made with the fixture's helper, which hands back an open header
    // like the one of invoice 500.
    auto altra = operazione(600, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    ASSERT_TRUE(posting::FATTURAddt(altra->testata, QStringLiteral("VENDITE"), {voce(70, QStringLiteral("B70"))}).eseguita);
    ASSERT_EQ(marca(QStringLiteral("vlm_01tb"), 70), "N/600");
    // (as its window does once the invoicing is over)
    sales::Documento seconda = sales::Documento::perProgramma(QStringLiteral("VENDITE_F"), QStringLiteral("VF"),
                                                              QStringLiteral("vlm_01t"), QStringLiteral("vlm_01c"), {});
    seconda.operazione = 600;
    // The totals of 600 are worked out again before one of its rows is given back, because the
    // invoicing call leaves this to its caller.
    ASSERT_TRUE(sales::RICALCOLAdocumento(db(), seconda));
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa"), dialogs::vbOK);
    company::VERIFICHEvarie::VERIFICAoperazionifatturate();
    // Taken after the check of invoiced operations has changed the marks, so that what follows is
    // measured against that state.
    const posting::verifica::Riferimento base = posting::verifica::riferimento(db());

    // The copy is looked up by article because 600 has a reference row too, and its row numbers
    // are not those of the note.
    const int copia = db().scalar(QStringLiteral("SELECT NUMRIG FROM vlm_01c WHERE OPERAZIONE = 600 AND CODICE = 'ART2'")).toInt();
    ASSERT_TRUE(sales::STORNArigacorpo(db(), seconda, copia, totali).eseguito);
    dlg->expectAllAnswered();
    // Row 2 is free again (N and 0), while row 1 goes from 600 back to 500. If it were left free
    // as well, ticking the note once more would bill ART1 twice.
    EXPECT_EQ(righe(70, QStringLiteral("vlm_01cb")),
              (QStringList{"1 ART1|Articolo ART1|VE|S|500|500", "2 ART2|Articolo ART2|VE|N|0|0"}));
    EXPECT_EQ(marca(QStringLiteral("vlm_01tb"), 70), "S/0");
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A note invoiced whole into 500, the invoice's copy of one of its rows given back, then that
// row deleted from the note: every row left on the note is in 500, so the note is 500's again,
// as invoicing left it ("N", linked to 500), and the check finds nothing.
TEST_F(Fatturazione, ANoteStaysLinkedToTheInvoiceHoldingEveryRowLeftOnIt) {
    testata(QStringLiteral("vlm_01tb"), 70);
    riga(QStringLiteral("vlm_01cb"), 70, 1, QStringLiteral("ART1"), 1);
    riga(QStringLiteral("vlm_01cb"), 70, 2, QStringLiteral("ART2"), 2);
    db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES ('ART2', 'DP', 8)"));
    dlg->expectMsgBox(QStringLiteral("Importare i riferimenti"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    ASSERT_TRUE(posting::FATTURAbuoni(fattura->testata, QStringLiteral("VENDITE"), {voce(70, QStringLiteral("VLM_01TB"))})
                    .eseguita);
    // No reference row this time, so the copies are rows 5 and 6, and the row given back below is
    // 6, the copy of ART2.
    ASSERT_EQ(righe().mid(4), (QStringList{"5 ART1|Articolo ART1|VE|S|500|500", "6 ART2|Articolo ART2|VE|S|500|500"}));
    ASSERT_EQ(marca(QStringLiteral("vlm_01tb"), 70), "N/500");
    // Taken while the whole note is in 500. The archive must still agree with it after one copy
    // has been given back and the note's row deleted.
    const posting::verifica::Riferimento base = posting::verifica::riferimento(db());

    sales::Documento fatt;
    fatt.operazione = 500;
    sales::TotaliVendita totali;
    ASSERT_TRUE(sales::STORNArigacorpo(db(), fatt, 6, totali).eseguito);
    // For the moment the note waits for row 2. The next step removes that row from the note,
    // leaving it with nothing to wait for.
    ASSERT_EQ(marca(QStringLiteral("vlm_01tb"), 70), "S/0");

    // This time the document worked on is the note itself, so it is built on vlm_01tb and
    // vlm_01cb: row 2 below is the note's own row, not a copy in the invoice.
    sales::Documento bolla = sales::Documento::perProgramma(QStringLiteral("VENDITE_B"), QStringLiteral("VF"),
                                                            QStringLiteral("vlm_01tb"), QStringLiteral("vlm_01cb"), {});
    bolla.operazione = 70;
    ASSERT_TRUE(sales::STORNArigacorpo(db(), bolla, 2, totali).eseguito);
    EXPECT_EQ(righe(70, QStringLiteral("vlm_01cb")), QStringList{"1 ART1|Articolo ART1|VE|S|500|500"});
    // Deleting a row from the note must look at the rows that remain: the only one left is held by
    // 500, so the header goes from "S/0" back to "N/500".
    EXPECT_EQ(marca(QStringLiteral("vlm_01tb"), 70), "N/500");
    EXPECT_TRUE(archivioCoerente(db(), &base));
    dlg->expectAllAnswered();
}

// A voucher and a delivery note invoiced whole into 500, the copy of their only row given back
// with F3: each waits to be invoiced again with the 20,00 collected on it, which 500 no longer
// holds; invoiced again, into 600 and 601, the collection follows to the new invoice.
TEST_F(Fatturazione, ACopyGivenBackTakesWhatWasCollectedBackToItsDocument) {
    // One run of the test: the pair of tables the document sits in, its number, and the invoice
    // that takes it the second time.
    struct Caso {
        const char* testate;
        const char* righe;
        qint64 documento;
        qint64 nuova;
    };
    // Counts the cash lines that hang on an operation. Each document has one such line, so a 1
    // that moves from one operation to another is the collection moving.
    const auto cassa = [&](qint64 op) {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ? AND CONTO = '0101'"), {op}).toInt();
    };
    // Invoices the document in the way its table calls for: vlm_01t as a voucher, which asks about
    // the references first, vlm_01tb as a delivery note, which does not. The expected boxes are
    // queued here, before the call that shows them.
    const auto fatturaIn = [&](db::Recordset& testata, const Caso& c) {
        const bool buono = QLatin1String(c.testate) == QLatin1String("vlm_01t");
        if (buono)
            dlg->expectMsgBox(QStringLiteral("Importare i riferimenti"), dialogs::vbNo);
        dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
        return buono ? posting::FATTURAbuoni(testata, QStringLiteral("VENDITE"), {voce(c.documento, QStringLiteral("VLM_01T"))})
                     : posting::FATTURAddt(testata, QStringLiteral("VENDITE"),
                                           {voce(c.documento, QString::number(c.documento))});
    };
    const Caso casi[] = {{"vlm_01t", "vlm_01c", 71, 600}, {"vlm_01tb", "vlm_01cb", 72, 601}};
    // Both documents are prepared before either is invoiced. Their entries are 211 and 212, and
    // the headers are given no entry of their own, so these lines count as collections and follow
    // the invoice.
    for (const Caso& c : casi) {
        testata(QLatin1String(c.testate), c.documento);
        riga(QLatin1String(c.righe), c.documento, 1, QStringLiteral("ART1"), 1);
        linea(c.documento, 1, QStringLiteral("0101"), QStringLiteral("O"), 140 + c.documento, "20.00");
        linea(c.documento, 2, QStringLiteral("ROSSI"), QStringLiteral("C"), 140 + c.documento, "20.00", QStringLiteral("A"));
        testata(QStringLiteral("vlm_01t"), c.nuova);
    }
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testate);
        ASSERT_TRUE(fatturaIn(fattura->testata, c).eseguita);
        // The second case uses the same invoice 500 and still expects 1, because the first case
        // has ended with the cash count of 500 back at 0.
        ASSERT_EQ(cassa(500), 1);

        sales::Documento doc;
        doc.operazione = 500;
        sales::TotaliVendita totali;
        // The copy just added is the highest row with an article and a quantity. The conditions
        // keep out text and reference rows, which the delivery note case adds as well.
        const int copia = db().scalar(QStringLiteral("SELECT MAX(NUMRIG) FROM vlm_01c WHERE OPERAZIONE = 500 AND "
                                                     "IFNULL(CODICE, '') <> '' AND IFNULL(QUA, 0) <> 0"))
                              .toInt();
        ASSERT_TRUE(sales::STORNArigacorpo(db(), doc, copia, totali).eseguito);
        // Three things go together here: the document waits again, its collection is back on it,
        // and the invoice has let go of it.
        EXPECT_EQ(marca(QLatin1String(c.testate), c.documento), "S/0");
        EXPECT_EQ(cassa(c.documento), 1);
        EXPECT_EQ(cassa(500), 0);

        db::Recordset altra = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                                                 {c.nuova});
        ASSERT_TRUE(fatturaIn(altra, c).eseguita);
        // The collection moves on only because it went back first; left on 500, it would not be
        // found on the document when the new invoice takes it.
        EXPECT_EQ(cassa(c.nuova), 1);
        EXPECT_EQ(cassa(c.documento), 0);
        dlg->expectAllAnswered();
    }
}

// Voucher 71 collected 20,00 and was invoiced into 500; 500 refunded 8,00 of it on its page,
// typed as a collection below nothing. The copy given back, 71 waits again with its 20,00: the
// refund paid out of that money goes with it, as one given on the customer's side does, and 500
// asks for nothing it no longer holds.
TEST_F(Fatturazione, ARefundTypedBelowNothingGoesBackWithTheVouchersMoney) {
    testata(QStringLiteral("vlm_01t"), 71);
    db().execute(QStringLiteral("UPDATE vlm_01t SET MENUPROV = 'VF' WHERE OPERAZIONE = 71"));
    riga(QStringLiteral("vlm_01c"), 71, 1, QStringLiteral("ART1"), 1);
    linea(71, 1, QStringLiteral("0101"), QStringLiteral("O"), 141, "20.00");
    linea(71, 2, QStringLiteral("ROSSI"), QStringLiteral("C"), 141, "20.00", QStringLiteral("A"));
    dlg->expectMsgBox(QStringLiteral("Importare i riferimenti"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    ASSERT_TRUE(posting::FATTURAbuoni(fattura->testata, QStringLiteral("VENDITE"), {voce(71, QStringLiteral("VLM_01T"))})
                    .eseguita);
    // The refund is an entry of its own, 150, put on the invoice after the voucher's money has
    // arrived there. Both of its lines are negative, and nothing in them names voucher 71.
    linea(500, 8, QStringLiteral("0101"), QStringLiteral("O"), 150, "-8.00");
    linea(500, 9, QStringLiteral("ROSSI"), QStringLiteral("C"), 150, "-8.00", QStringLiteral("A"));
    // Gives the operations that hold the lines of one entry. A single number means that the entry
    // moved whole; one split between two operations would give both, separated by a comma.
    const auto dove = [&](qint64 registrazione) {
        return db().scalar(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT OPERMOMA) FROM vlm_01m WHERE OPERAZIONE = ?"),
                           {registrazione})
            .toString();
    };
    // Before the copy is given back the voucher's 20,00 must be on the invoice, or finding it on
    // 71 at the end would prove nothing.
    ASSERT_EQ(dove(141), "500");

    sales::Documento doc;
    doc.operazione = 500;
    sales::TotaliVendita totali;
    const int copia = db().scalar(QStringLiteral("SELECT MAX(NUMRIG) FROM vlm_01c WHERE OPERAZIONE = 500 AND CODICE = 'ART1'")).toInt();
    ASSERT_TRUE(sales::STORNArigacorpo(db(), doc, copia, totali).eseguito);
    dlg->expectAllAnswered();
    EXPECT_EQ(marca(QStringLiteral("vlm_01t"), 71), "S/0");
    EXPECT_EQ(dove(141), "71");
    // Left on 500, the refund of 8,00 would sit on an invoice that no longer has any of the 20,00
    // it was paid from. With both entries on 71, the voucher holds 12,00 net.
    EXPECT_EQ(dove(150), "71");
    // A result with no value is counted as zero, so the check accepts both "no difference" and "no
    // open item".
    EXPECT_EQ(posting::differenzaDocumento(db(), {QStringLiteral("vlm_01t"), 500, QStringLiteral("VF")}).value_or(Currency()),
              Currency());
}

// The two roads above in turn: a note collected 20,00 and invoiced whole into 500, one copy
// given back (the collection comes back to the note), then that row deleted from the note. The
// note is 500's again, and so is what was collected on it.
TEST_F(Fatturazione, ANoteLinkedAgainToItsInvoiceTakesItsCollectionsThere) {
    const auto cassa = [&](qint64 op) {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ? AND CONTO = '0101'"), {op}).toInt();
    };
    testata(QStringLiteral("vlm_01tb"), 73);
    riga(QStringLiteral("vlm_01cb"), 73, 1, QStringLiteral("ART1"), 1);
    riga(QStringLiteral("vlm_01cb"), 73, 2, QStringLiteral("ART2"), 2);
    db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES ('ART2', 'DP', 8)"));
    // Entry 213 is not tied to the header, so its two lines are a collection and travel with the
    // note's link to the invoice.
    linea(73, 1, QStringLiteral("0101"), QStringLiteral("O"), 213, "20.00");
    linea(73, 2, QStringLiteral("ROSSI"), QStringLiteral("C"), 213, "20.00", QStringLiteral("A"));
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    ASSERT_TRUE(posting::FATTURAddt(fattura->testata, QStringLiteral("VENDITE"), {voce(73, QStringLiteral("73"))}).eseguita);
    ASSERT_EQ(marca(QStringLiteral("vlm_01tb"), 73), "N/500");
    ASSERT_EQ(cassa(500), 1);
    // Taken with the note and its 20,00 both in 500, the very state the last step has to bring
    // back.
    const posting::verifica::Riferimento base = posting::verifica::riferimento(db());

    sales::Documento fatt;
    fatt.operazione = 500;
    sales::TotaliVendita totali;
    const int copia = db().scalar(QStringLiteral("SELECT MAX(NUMRIG) FROM vlm_01c WHERE OPERAZIONE = 500 AND CODICE = 'ART2'"))
                          .toInt();
    ASSERT_TRUE(sales::STORNArigacorpo(db(), fatt, copia, totali).eseguito);
    ASSERT_EQ(marca(QStringLiteral("vlm_01tb"), 73), "S/0");
    // Giving back one row of two is enough for the collection to return whole to the note; it is
    // not divided between the rows.
    ASSERT_EQ(cassa(73), 1);

    sales::Documento bolla = sales::Documento::perProgramma(QStringLiteral("VENDITE_B"), QStringLiteral("VF"),
                                                            QStringLiteral("vlm_01tb"), QStringLiteral("vlm_01cb"), {});
    bolla.operazione = 73;
    // Deleting the note's free row links it to 500 again, and the collection must follow in the
    // same step. Otherwise the note would be closed with money still on it and the invoice would
    // ask for it again.
    ASSERT_TRUE(sales::STORNArigacorpo(db(), bolla, 2, totali).eseguito);
    EXPECT_EQ(marca(QStringLiteral("vlm_01tb"), 73), "N/500");
    EXPECT_EQ(cassa(73), 0);
    EXPECT_EQ(cassa(500), 1);
    EXPECT_TRUE(archivioCoerente(db(), &base));
    dlg->expectAllAnswered();
}

// A note invoiced whole into 500 has nothing left to invoice: its copies took their part off its
// totals. One an older archive invoiced so (its copies on record as taking nothing off, its totals
// its rows): a copy given back, the note waits to be invoiced for that row alone, the copies the
// invoice keeps taking their part off its totals then; the invoice deleted, the whole note again.
TEST_F(Fatturazione, ANoteInvoicedWholeHasLeftToInvoiceOnlyWhatComesBack) {
    testata(QStringLiteral("vlm_01tb"), 70);
    riga(QStringLiteral("vlm_01cb"), 70, 1, QStringLiteral("ART1"), 1);
    riga(QStringLiteral("vlm_01cb"), 70, 2, QStringLiteral("ART2"), 2);
    riga(QStringLiteral("vlm_01cb"), 70, 3, QString(), 1);
    db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES ('ART2', 'DP', 8)"));
    // The totals are set to match the rows: 1 and 2 pieces at 10 make 30 and 3. The text row has a
    // quantity but no article, and counts for nothing.
    db().execute(QStringLiteral("UPDATE vlm_01tb SET TOTALEL = 30, ARTICV = 3 WHERE OPERAZIONE = 70"));
    // Reads amount and pieces as one text, so both are compared at once; the decimals, as in
    // "30.0/3.0", come from the database turning the numbers into text.
    const auto totali = [&] {
        return db().scalar(QStringLiteral("SELECT TOTALEL || '/' || ARTICV FROM vlm_01tb WHERE OPERAZIONE = 70")).toString();
    };
    dlg->expectMsgBox(QStringLiteral("Importare i riferimenti"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    ASSERT_TRUE(posting::FATTURAbuoni(fattura->testata, QStringLiteral("VENDITE"), {voce(70, QStringLiteral("VLM_01TB"))})
                    .eseguita);
    EXPECT_EQ(totali(), QStringLiteral("0.0/0.0"));
    // For each copied row: its number in the note, whether the copy took its part off the note's
    // totals, and how much. Rows 1 and 2 took 10 and 20, which explains the zero totals above; the
    // text row took nothing.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(RIGASORG || ':' || TOLTA || ':' || IMPORTO, ' ') FROM "
                                         "vlm_acquisiti WHERE OPESORG = 70")),
              QStringLiteral("1:1:10.0 2:1:20.0 3:0:0.0"));

    // As an older archive left it.
    db().execute(QStringLiteral("UPDATE vlm_acquisiti SET TOLTA = 0, IMPORTO = 0"));
    // The totals have to go back together with the records: copies that took nothing off belong to
    // a note whose totals are still 30 and 3.
    db().execute(QStringLiteral("UPDATE vlm_01tb SET TOTALEL = 30, ARTICV = 3 WHERE OPERAZIONE = 70"));
    const posting::verifica::Riferimento base = posting::verifica::riferimento(db());
    // This older state must pass as consistent by itself, so that what the later checks find can
    // only come from the steps in between.
    ASSERT_TRUE(archivioCoerente(db(), &base));
    sales::Documento fatt;
    fatt.operazione = 500;
    sales::TotaliVendita t;
    // The acquisition record links each row of the note to its copy, which gives the copy's number
    // in the invoice without counting reference or text rows.
    const int copia = db().scalar(QStringLiteral("SELECT NUMRIG FROM vlm_acquisiti WHERE OPESORG = 70 AND RIGASORG = 2")).toInt();
    ASSERT_TRUE(sales::STORNArigacorpo(db(), fatt, copia, t).eseguito);
    EXPECT_EQ(marca(QStringLiteral("vlm_01tb"), 70), "S/0");
    // Row 2 is back and still counts 20 and 2. Row 1 stays in the invoice, so its 10 and 1 are
    // taken off now: 30 - 10 = 20 and 3 - 1 = 2.
    EXPECT_EQ(totali(), QStringLiteral("20.0/2.0"));
    EXPECT_TRUE(archivioCoerente(db(), &base));

    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare"), dialogs::vbYes);
    posting::OperazioneDaEliminare o;
    o.programma = QStringLiteral("VENDITE_F");
    o.operazione = 500;
    o.tipo = QStringLiteral("VF");
    ASSERT_TRUE(posting::ELIMINAoperazione(db(), o, true));
    // With the invoice gone, the part of row 1 is added back: 20 + 10 = 30 and 2 + 1 = 3. A copy
    // still on record as taking nothing off would have left the note at 20.
    EXPECT_EQ(totali(), QStringLiteral("30.0/3.0"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
    dlg->expectAllAnswered();
}

// Unlike delivery notes, which moved the goods when they were issued, estimates have moved nothing
// yet, so invoicing one must do it. The three rows try a store of their own, a text row and a row
// with no store.
TEST_F(Fatturazione, EstimatesMoveTheStockOfTheirRowsInTheirOwnStore) {
    testata(QStringLiteral("vlm_pr"), 80, QStringLiteral("ORD1"), QDate(2024, 2, 1));
    riga(QStringLiteral("vlm_prc"), 80, 1, QStringLiteral("ART1"), 2, QStringLiteral("NEG"));
    riga(QStringLiteral("vlm_prc"), 80, 2, QString(), 1);
    riga(QStringLiteral("vlm_prc"), 80, 3, QStringLiteral("ART2"), 3, QString());
    testata(QStringLiteral("vlm_pr"), 81); // only rows of another kind
    riga(QStringLiteral("vlm_prc"), 81, 1, QStringLiteral("ART1"), 5, QStringLiteral("DP"), QStringLiteral("VE"),
         QStringLiteral("NC"));
    const auto prima = contatori();

    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    // Estimates bring their references without asking, so the closing message is the only box
    // expected.
    const auto esito =
        posting::FATTURApreve(fattura->testata, QStringLiteral("VENDITE"), {voce(80), voce(81), voce(0)});
    ASSERT_TRUE(esito.eseguita);
    EXPECT_EQ(esito.fatturati, QList<qint64>{80});
    // The reference rows of an estimate are marked S with 500 like its goods, while those of a
    // delivery note are not. The last column stays 0 on every row.
    EXPECT_EQ(righe(), (QStringList{
                           "1 |testo||S|500|0",
                           "2 |testo||S|500|0",
                           "3 |testo||S|500|0",
                           "4 |testo||S|500|0",
                           "5 |Rif. preventivo N. 80 del 01/03/24|VE|S|500|0",
                           "6 |Rif. Ordine N. ORD1 del 01/02/2024|VE|S|500|0",
                           "7 ART1|Articolo ART1|VE|S|500|0",
                           "8 |testo||S|500|0",
                           "9 ART2|Articolo ART2|VE|S|500|0",
                       }));
    // The rows of the estimate are marked in the same way as their copies, text row included, and
    // not only its header.
    EXPECT_EQ(righe(80, QStringLiteral("vlm_prc")),
              (QStringList{"1 ART1|Articolo ART1|VE|S|500|0", "2 |testo||S|500|0", "3 ART2|Articolo ART2|VE|S|500|0"}));
    EXPECT_EQ(marca(QStringLiteral("vlm_pr"), 80), "N/500");
    EXPECT_EQ(marca(QStringLiteral("vlm_pr"), 81), "S/0");
    // ART1 sells 2 pieces from NEG, the store on its row. The row of ART2 names no store, so its 3
    // pieces are charged to DP. Other counters move too, which is why single entries are looked
    // for instead of comparing the whole list.
    const QStringList mosso = differenze(prima, contatori());
    EXPECT_TRUE(mosso.contains("art[ART1].GIACENZA=-2")) << mosso.join(' ').toStdString();
    EXPECT_TRUE(mosso.contains("dep[ART1/NEG].VENDUTO=2")) << mosso.join(' ').toStdString();
    EXPECT_TRUE(mosso.contains("dep[ART2/DP].VENDUTO=3")) << mosso.join(' ').toStdString();
}

TEST_F(Fatturazione, TheReducedEditionKeepsItsOlderForm) {
    // The edition has to be set before the calls, since the same functions choose their behaviour
    // by it.
    util::setCurrentEdition(util::Edition::Velmobase);
    testata(QStringLiteral("vlm_01tb"), 60);
    riga(QStringLiteral("vlm_01cb"), 60, 1, QStringLiteral("ART1"), 1, QStringLiteral("DP"), QStringLiteral("VE"));
    // The note's row gets a type other than the F9 expected on the reference row below, so that F9
    // cannot have been copied from it.
    db().execute(QStringLiteral("UPDATE vlm_01cb SET TIPOF = 'F6' WHERE OPERAZIONE = 60"));
    linea(60, 1, QStringLiteral("0501"), QStringLiteral("O"), 130, "5.00");
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    posting::FATTURAddt(fattura->testata, QStringLiteral("VENDITE"), {voce(60, QStringLiteral("B60"))});
    // No acquisition marks; the invoice is still named, so deleting it takes no stock back.
    EXPECT_EQ(righe().mid(4), (QStringList{"5 |Rif. DDT N. B60 del 01/03/24|VE||0|0", "6 ART1|Articolo ART1|VE|N|0|500"}));
    // The reference row has a date of its own, 15/03/2024, apart from the note's date, 01/03/24,
    // which appears only in its text.
    db::Recordset rif = db().openRecordset(QStringLiteral("SELECT TIPOF, DATAOP FROM vlm_01c WHERE OPERAZIONE = 500 AND NUMRIG = 5"));
    EXPECT_EQ(rif[QStringLiteral("TIPOF")].str(), "F9");
    EXPECT_EQ(rif[QStringLiteral("DATAOP")].str(), "15/03/2024");
    // The invoice has no lines yet in this test, so the one from note 60 starts at number 1.
    EXPECT_EQ(linee(500), QStringList{"1 0501 60 S"});

    // Vouchers: no question; every line moves.
    testata(QStringLiteral("vlm_01tb"), 70, {}, {}, 140);
    riga(QStringLiteral("vlm_01cb"), 70, 1, QStringLiteral("ART1"), 1);
    // Entry 140 is the voucher's own, the kind of line that stays behind in the full edition. Here
    // it moves to the invoice, and the customer's line keeps its S.
    linea(70, 1, QStringLiteral("ROSSI"), QStringLiteral("C"), 140, "20.00");
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    posting::FATTURAbuoni(fattura->testata, QStringLiteral("VENDITE"), {voce(70, QStringLiteral("VLM_01TB"))});
    EXPECT_EQ(righe().mid(6), (QStringList{"7 |Rif. Oper. N. 70 del 01/03/24|VE||0|0", "8 ART1|Articolo ART1|VE|N|0|500"}));
    EXPECT_EQ(linee(500), (QStringList{"1 0501 60 S", "2 ROSSI 70 S"}));

    // Estimates: no acquisition marks anywhere.
    testata(QStringLiteral("vlm_pr"), 80);
    riga(QStringLiteral("vlm_prc"), 80, 1, QStringLiteral("ART2"), 1);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    // The third call adds to the same invoice: rows 5 to 8 came from the first two, and the
    // article of the estimate ends up as row 10.
    posting::FATTURApreve(fattura->testata, QStringLiteral("VENDITE"), {voce(80)});
    EXPECT_EQ(righe(80, QStringLiteral("vlm_prc")), QStringList{"1 ART2|Articolo ART2|VE|N|0|0"});
    EXPECT_EQ(righe().last(), "10 ART2|Articolo ART2|VE|N|0|0");
    EXPECT_EQ(marca(QStringLiteral("vlm_pr"), 80), "N/500");
}

// The call fails when it has to add a row beyond the highest number allowed, which happens after
// the invoicing has begun. Everything must then be as before, with no row, line or mark half
// written.
TEST_F(Fatturazione, AFailureLeavesNothingOfTheCall) {
    testata(QStringLiteral("vlm_01tb"), 60);
    riga(QStringLiteral("vlm_01cb"), 60, 1, QStringLiteral("ART1"), 1);
    // Raising the last row to 32767 uses up the row numbers, so the first row the note would add
    // has no number left.
    db().execute(QStringLiteral("UPDATE vlm_01c SET NUMRIG = 32767 WHERE OPERAZIONE = 500 AND NUMRIG = 4"));
    // The open invoice had read its rows before the update, and has to read them again to see the
    // new highest number.
    fattura->corpo.Requery();
    // Taken after the change above, so that the comparison covers only what the failed call did.
    const QString prima = istantanea();
    dlg->expectMsgBox(QStringLiteral("numero massimo di righe"), dialogs::vbOK);
    const auto esito = posting::FATTURAddt(fattura->testata, QStringLiteral("VENDITE"), {voce(60)});
    // The failure is reported by the box and by this flag, not by an exception. The closing
    // message is not expected either, since nothing was acquired.
    EXPECT_FALSE(esito.eseguita);
    EXPECT_EQ(istantanea(), prima);
    EXPECT_EQ(marca(QStringLiteral("vlm_01tb"), 60), "S/0");
}

} // namespace
} // namespace velmo::testing
