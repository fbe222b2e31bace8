// Merging a counter sale into a customer's open document: where the rows go, how they are
// numbered, and that every amount stands exactly once in the balances afterwards.
#include "posting/accorpa_vendita.h"

#include "fixture_banco.h"
#include "posting/registrazione.h"
#include "posting/riepilogo_iva.h"
#include "posting/totali.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::counter;
using namespace velmo::posting;
using velmo::counter::test::euro;
using velmo::dialogs::vbNo;
using velmo::dialogs::vbOK;
using velmo::dialogs::vbYes;

namespace {

// Each test builds its documents through documento(), which also posts them, so rows, VAT summary,
// ledger entry and balances agree before the merge and a later difference can only come from the
// merge itself.
class FusioneTest : public velmo::counter::test::BancoTest {
protected:
    void SetUp() override {
        BancoTest::SetUp();
        // Two more VAT rates, so that a sale can fill all six buckets of its summary.
        arc->execute("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '5', 'Iva 5', 5)");
        arc->execute("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '21', 'Iva 21', 21)");
        // The article code ends with its VAT code, as in ART22 or ARTES, because documento()
        // rebuilds the article from the rate. Code 4 has no such article and uses LIB1.
        for (const char* c : {"22", "10", "ES", "5", "21"})
            articolo(QStringLiteral("ART") + QLatin1String(c), QStringLiteral("Articolo ") + QLatin1String(c), "", "1",
                     QLatin1String(c), "10");
        v.operazione = 41;
        v.DATAapertura = ctx().DATAlavoro;
    }

    VenditaAperta v;

    // A document header with its VAT summary, rows (article, quantity, price, VAT code) and
    // its sale entry posted as the checkout posts it.
    void documento(const QString& testa, const QString& corpo, qint64 op, qint32 co, const QString& cliente,
                   const QList<std::tuple<int, const char*, const char*, const char*>>& righe,
                   const QString& tipo = QStringLiteral("VF")) {
        // Table names are spliced into the text because a placeholder can stand only for a value.
        // So one helper fills both the sale tables vlm_01t and vlm_01c and the voucher tables
        // vlm_01tb and vlm_01cb.
        arc->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA, OPERCO, FAT, BOLLA) "
                                    "VALUES (?, ?, ?, 'C', '2024-03-15', ?, '', '')").arg(testa),
                     {op, tipo, cliente, co});
        // The summary lives in vlm_01i for both kinds of document and must exist before the
        // recordset on it is opened below, as the recalculation fills that row.
        posting::AGGIUNGERECiva("vlm_01i", QString::number(op), tipo, co);
        for (const auto& [numrig, qta, prezzo, iva] : righe)
            arc->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, "
                                        "CODIVA, CLIFOR, TCLIFOR, MAGA, TMOV) "
                                        "VALUES (?, ?, ?, ?, 'Libro uno', 'VE', ?, ?, ?, ?, 'C', 'DP', 'VF')").arg(corpo),
                         {op, tipo, numrig, QLatin1String(iva) == QLatin1String("4") ? QStringLiteral("LIB1") : QStringLiteral("ART") + QLatin1String(iva), euro(qta).toVariant(), euro(prezzo).toVariant(), QLatin1String(iva), cliente});
        db::Recordset t = arc->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ?").arg(testa), {op});
        db::Recordset c = arc->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? ORDER BY NUMRIG").arg(corpo), {op});
        db::Recordset i = arc->openRecordset("SELECT * FROM vlm_01i WHERE OPERMAGA = ?", {op});
        // ASSERT_TRUE may stand only in a function returning void, and on failure it leaves this
        // helper, not the test that called it.
        ASSERT_TRUE(posting::RICALCOLAopemaga::RICALCOLAtotali("vendite", t, c, i));
        posting::ArrayContabili a, salvati;
        i.Requery();
        vb::Currency imp, iva;
        // Adds up all six buckets, however many the document fills. A row of 10.50 at 5% gives
        // 10.00 to imp and 0.50 to iva; one of 12.10 at 21% gives 10.00 and 2.10.
        for (int k = 1; k <= 6; ++k) {
            imp += i[QStringLiteral("TOTIMP%1").arg(k)].cur();
            iva += i[QStringLiteral("TOTIVA%1").arg(k)].cur();
        }
        // Slot 0 is a filler, so these lists line up with importo[1] to importo[3]: customer,
        // revenue, VAT.
        a.conto = {"", cliente, ctx().CONTOvendite, ctx().CONTOivavendite, "", "", "", ""};
        a.tipo = {"", "C", "O", "O", "O", "O", "O", "C"};
        // The customer's amount is built from the two others, so the entry squares by
        // construction: section D carries imp + iva, section A carries imp and iva apart.
        a.importo[1] = imp + iva;
        a.importo[2] = imp;
        a.importo[3] = iva;
        a.sezione = {"", "D", "A", "A", "A", "A", "A", "A"};
        db::Recordset coge = arc->openRecordset("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? ORDER BY NUMRIGA", {co});
        posting::Registrazione r;
        r.operMoma = QString::number(op);
        r.tipoMoma = tipo;
        r.tipoContabile = "FTV";
        r.operazione = co;
        r.programma = "VENDITE_V";
        r.dataIns = ctx().DATAlavoro;
        posting::REGISTRAcontabile(r, a, salvati, coge, &i, &t);
    }
    // The sale is operation 41 with entry 120, and the company counters are set to the same pair.
    // A new voucher therefore has to come out as 42 with entry 121.
    void vendita(const QList<std::tuple<int, const char*, const char*, const char*>>& righe) {
        documento("vlm_01t", "vlm_01c", 41, 120, "CL-GE", righe);
        arc->execute("UPDATE vlm_ditt SET operazione = 41, operCO = 120");
    }
    // SALDO is positive for a customer who owes and negative for the revenue and VAT accounts,
    // which is why the checks put a minus before 0501 + 0301.
    vb::Currency saldo(const QString& tabella, const QString& codice, const char* campo = "SALDO") {
        return vb::Currency::fromVariant(
            valore(QStringLiteral("SELECT %1 FROM %2 WHERE CODICE = ?").arg(QLatin1String(campo), tabella), {codice}));
    }
    vb::Currency totale(const QString& testa, qint64 op) {
        return vb::Currency::fromVariant(valore(QStringLiteral("SELECT TOTALEL FROM %1 WHERE OPERAZIONE = ?").arg(testa), {op}));
    }
    QList<int> numeri(const QString& corpo, qint64 op) {
        QList<int> n;
        db::Recordset rs = arc->openRecordset(QStringLiteral("SELECT NUMRIG FROM %1 WHERE OPERAZIONE = ? ORDER BY NUMRIG").arg(corpo), {op});
        for (; !rs.EOF_(); rs.MoveNext())
            n << rs["NUMRIG"].toInt();
        return n;
    }
    // Every figure a merge may touch, to compare before and after.
    QStringList fotografia() {
        // Each line starts with the first 30 characters of its query. The two balance queries
        // share them, as do the two TOTALEL ones, so lines of different tables are told apart by
        // the fixed order of the queries; ORDER BY fixes the order within each.
        QStringList f;
        for (const char* sql : {"SELECT CODICE, SALDODARE, SALDOAVERE FROM vlm_cl ORDER BY CODICE",
                                "SELECT CODICE, SALDODARE, SALDOAVERE FROM vlm_con ORDER BY CODICE",
                                "SELECT OPERAZIONE, NUMRIG, QUA FROM vlm_01c ORDER BY 1, 2",
                                "SELECT OPERAZIONE, NUMRIG FROM vlm_01cb ORDER BY 1, 2",
                                "SELECT OPERAZIONE, TOTALEL FROM vlm_01t ORDER BY 1",
                                "SELECT OPERAZIONE, TOTALEL FROM vlm_01tb ORDER BY 1",
                                "SELECT OPERAZIONE, NUMRIGA, CONTO, IMPORTODOC FROM vlm_01m ORDER BY 1, 2",
                                "SELECT operazione, operCO FROM vlm_ditt"}) {
            db::Recordset rs = arc->openRecordset(QLatin1String(sql));
            for (; !rs.EOF_(); rs.MoveNext()) {
                QStringList r;
                for (int k = 0; k < rs.fieldNames().size(); ++k)
                    r << rs.field(k).str();
                f << QLatin1String(sql).left(30) + r.join('|');
            }
        }
        return f;
    }
};

TEST_F(FusioneTest, ANewVoucherTakesTheRowsAndEveryBucketIsCountedOnce) {
    // Six VAT rates: the sixth bucket must reach the revenue and VAT lines too.
    vendita({{1, "2", "10.00", "4"}, {2, "1", "12.20", "22"}, {3, "1", "11.00", "10"},
             {4, "1", "3.00", "ES"}, {5, "1", "10.50", "5"}, {6, "1", "12.10", "21"}});
    // Prices include VAT, so the total is the plain sum of the rows: 20.00 + 12.20 + 11.00 + 3.00
    // + 10.50 + 12.10 = 68.80. It is kept now because the merge empties the sale.
    const vb::Currency tot = totale("vlm_01t", 41);
    ASSERT_EQ(tot, euro("68.80"));
    ASSERT_EQ(saldo("vlm_cl", "CL-GE"), tot);
    ASSERT_EQ(-(saldo("vlm_con", "0501") + saldo("vlm_con", "0301")), tot);

    QString nuocli;
    dlg->expectMsgBox("Conferma la selezione del cliente ? ", vbYes);
    dlg->expectMsgBox("Elaborazione conclusa.", vbOK);
    // The list runs backwards so that old and new numbers differ: row 6, at 21%, has to become row
    // 1 of the voucher.
    const EsitoAccorpa e = ACCORPAvendita(*arc, v, "ROSSI", {6, 5, 4, 3, 2, 1}, 120, 0, nuocli);
    ASSERT_TRUE(e.eseguito);
    EXPECT_EQ(nuocli, QStringLiteral("Nuovo cliente ROSSI\nROSSI"));
    EXPECT_EQ(e.destinazione, Destinazione::NuovoBuono);
    EXPECT_EQ(e.operazione, 42);
    EXPECT_EQ(e.operazioneContabile, 121);
    EXPECT_EQ(valore("SELECT operazione || '/' || operCO FROM vlm_ditt").toString(), QStringLiteral("42/121"));
    // In SQL a null in a concatenation makes the whole result null, so this also proves that FAT
    // and BOLLA are empty strings.
    EXPECT_EQ(valore("SELECT CLIFOR || '|' || FAT || '|' || BOLLA || '|' || TESTFATT FROM vlm_01tb WHERE OPERAZIONE = 42").toString(),
              QStringLiteral("ROSSI|||N"));

    // The rows, numbered in the list's order, and nothing left in the sale.
    EXPECT_EQ(numeri("vlm_01cb", 42), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(valore("SELECT CODIVA FROM vlm_01cb WHERE OPERAZIONE = 42 AND NUMRIG = 1").toString(), QStringLiteral("21"));
    EXPECT_EQ(valore("SELECT COUNT(*) FROM vlm_01cb WHERE CLIFOR <> 'ROSSI'").toInt(), 0);
    EXPECT_TRUE(numeri("vlm_01c", 41).isEmpty());
    EXPECT_EQ(e.TOTALEL, vb::Currency());
    EXPECT_EQ(totale("vlm_01tb", 42), tot);
    EXPECT_FALSE(valore("SELECT CIVA6 FROM vlm_01i WHERE OPERMAGA = 42").toString().isEmpty())
        << valore("SELECT CIVA1||'/'||CIVA2||'/'||CIVA3||'/'||CIVA4||'/'||CIVA5||'/'||CIVA6||'/'||TOTIMP5 FROM vlm_01i WHERE OPERMAGA = 42").toString().toStdString();

    // Balances: the generic customer is square, the customer owes the whole sale, revenue and
    // VAT hold it once.
    EXPECT_EQ(saldo("vlm_cl", "CL-GE"), vb::Currency());
    EXPECT_EQ(saldo("vlm_cl", "ROSSI"), tot);
    EXPECT_EQ(-(saldo("vlm_con", "0501") + saldo("vlm_con", "0301")), tot);
    // ABS keeps amounts of opposite sign from cancelling out. The three lines of entry 120 stay,
    // each at zero.
    EXPECT_EQ(vb::Currency::fromVariant(valore("SELECT SUM(ABS(IMPORTODOC)) FROM vlm_01m WHERE OPERAZIONE = 120")), vb::Currency());
    EXPECT_EQ(valore("SELECT COUNT(*) FROM vlm_01m WHERE OPERAZIONE = 120").toInt(), 3);
}

TEST_F(FusioneTest, RowsJoinTheOpenVoucherAfterItsLastRowAndRepeatedMergesPostOnce) {
    // An open voucher with rows up to 7 and an open operation of the same customer.
    documento("vlm_01tb", "vlm_01cb", 30, 90, "ROSSI", {{3, "1", "10.00", "4"}, {7, "1", "10.00", "4"}});
    documento("vlm_01t", "vlm_01c", 31, 91, "ROSSI", {{1, "1", "5.00", "4"}});
    vendita({{1, "1", "10.00", "4"}, {2, "2", "2.50", "22"}, {3, "1", "20.00", "4"}});
    const vb::Currency prima = saldo("vlm_cl", "ROSSI");
    ASSERT_EQ(prima, euro("25.00"));

    EsitoAccorpa e = TRASFERISCEvendita(*arc, v, "ROSSI", {1, 2, 3}, 120);
    ASSERT_TRUE(e.eseguito);
    EXPECT_EQ(e.destinazione, Destinazione::BuonoAperto);
    EXPECT_EQ(e.operazione, 30);
    // Numbering goes on from the highest row, 7, and leaves the gap between 3 and 7 alone.
    EXPECT_EQ(numeri("vlm_01cb", 30), (QList<int>{3, 7, 8, 9, 10}));
    EXPECT_EQ(numeri("vlm_01c", 31), (QList<int>{1}));   // the open operation is left alone
    // The 20.00 already there plus 10.00 + 2 × 2.50 + 20.00 from the sale.
    EXPECT_EQ(totale("vlm_01tb", 30), euro("55.00"));
    EXPECT_EQ(saldo("vlm_cl", "ROSSI"), euro("60.00"));   // voucher 55 + operation 5
    EXPECT_EQ(saldo("vlm_cl", "CL-GE"), vb::Currency());

    // A second sale merged into the same voucher: its entry is rewritten, not added again.
    arc->execute("DELETE FROM vlm_01t WHERE OPERAZIONE = 41");
    arc->execute("DELETE FROM vlm_01i WHERE OPERMAGA = 41");
    arc->execute("DELETE FROM vlm_01m WHERE OPERAZIONE = 120");
    vendita({{1, "1", "4.00", "4"}});
    e = TRASFERISCEvendita(*arc, v, "ROSSI", {1}, 120);
    ASSERT_TRUE(e.eseguito);
    EXPECT_EQ(numeri("vlm_01cb", 30), (QList<int>{3, 7, 8, 9, 10, 11}));
    // 60.00 + 4.00. Posting the voucher's new total of 59.00 on top of the old entry would give
    // 119.00.
    EXPECT_EQ(saldo("vlm_cl", "ROSSI"), euro("64.00"));
    EXPECT_EQ(-(saldo("vlm_con", "0501") + saldo("vlm_con", "0301")), euro("64.00"));
    EXPECT_EQ(valore("SELECT COUNT(*) FROM vlm_01m WHERE OPERAZIONE = 90").toInt(), 3);
}

TEST_F(FusioneTest, RefusalsAndFailuresLeaveEverythingAsItWas) {
    vendita({{1, "1", "10.00", "4"}, {2, "1", "12.20", "22"}});
    documento("vlm_01tb", "vlm_01cb", 50, 95, "BIANCHI", {{1, "1", "10.00", "4"}}, "NC");
    // One snapshot serves all four cases, so each refusal must leave the tables ready for the
    // next.
    const QStringList prima = fotografia();
    QString nuocli;

    // No to the question.
    dlg->expectMsgBox("Conferma la selezione del cliente ? ", vbNo);
    EXPECT_FALSE(ACCORPAvendita(*arc, v, "ROSSI", {1, 2}, 120, 0, nuocli).eseguito);
    EXPECT_EQ(fotografia(), prima);

    // A list line whose row is gone: reported, and the row already copied goes back.
    dlg->expectMsgBox("Conferma la selezione del cliente ? ", vbYes);
    dlg->expectMsgBox("Anomalia lettura corpo.", vbOK);
    // Row 1 exists and row 9 does not, so the failure comes halfway. Whatever was written by then
    // has to be undone, the counters in vlm_ditt included.
    EXPECT_FALSE(ACCORPAvendita(*arc, v, "ROSSI", {1, 9}, 120, 0, nuocli).eseguito);
    EXPECT_EQ(fotografia(), prima);

    // The customer's open document is a return: nothing moves.
    dlg->expectMsgBox("non è una vendita", vbOK);
    EXPECT_FALSE(TRASFERISCEvendita(*arc, v, "BIANCHI", {1, 2}, 120).eseguito);
    EXPECT_EQ(fotografia(), prima);

    // A customer removed from the registry meanwhile.
    dlg->expectMsgBox("Attenzione: Cliente non trovato (NESSUNO).", vbOK);
    // No confirmation is scripted: the customer is looked up before the question is asked.
    EXPECT_FALSE(ACCORPAvendita(*arc, v, "NESSUNO", {1, 2}, 120, 0, nuocli).eseguito);
    EXPECT_EQ(fotografia(), prima);
    EXPECT_FALSE(dlg->messages().contains("Elaborazione conclusa."));
}

TEST_F(FusioneTest, ThePickersHandOffFileGivesTheCustomer) {
    const QString file = "C:\\VELMO\\MARIOSELcliente";
    struct Caso {
        const char* contenuto;
        // A customer code comes back only for ROSSI: the ten-digit text, the generic customer
        // CL-GE and an empty line all count as no choice.
        const char* atteso;
    } casi[] = {{"ROSSI", "ROSSI"}, {"1234567890", ""}, {"CL-GE", ""}, {"", ""}};
    for (const auto& c : casi) {
        ASSERT_TRUE(files::writeLine(file, QLatin1String(c.contenuto)));
        EXPECT_EQ(clienteSceltoAccorpa("C:\\VELMO", "MARIO"), QLatin1String(c.atteso)) << c.contenuto;
    }
    eliminaSceltaCliente("C:\\VELMO", "MARIO");
    EXPECT_FALSE(files::exists(file));
    // A missing file reads as no choice, not as an error. QString() equals an empty string, so the
    // check does not tell null from empty.
    EXPECT_EQ(clienteSceltoAccorpa("C:\\VELMO", "MARIO"), QString());
}

} // namespace
