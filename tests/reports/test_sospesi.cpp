// The open-operations consultation: what each kind selects, the rows and the summary.
#include "platform/files.h"
#include "reports/sospesi.h"
#include "schema/create.h"
#include "support/temp_drives.h"

#include <gtest/gtest.h>

namespace velmo::reports {
namespace {

// Runs the open-operations consultation against a small archive database created afresh for each
// test and compares the listed rows and messages with expected text. Four sales headers and four
// delivery documents are written before each test, and the amounts expected in the summaries are
// sums over those rows, so changing one row shifts several expectations. Each test fills a filter,
// passes it with the archive to ELABORAsospesi, and usually flattens the result into short strings
// that carry both the order and the content of the rows.
class Sospesi : public ::testing::Test {
protected:
    void SetUp() override {
        files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\001_2024"));
        arc = schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb"), schema::DbKind::Archive);
        // Sales headers: operation, customer, name, balance, voucher amount and state, booked, carried from.
        testata("vlm_01t", 1, "ROSSI", "Rossi Mario", 30, 0, nullptr, 0, 0);
        testata("vlm_01t", 2, "CL-GE", "Passante", -12.5, 25, nullptr, 2, 0);
        // The non-zero OPE_AP makes this row come out tagged "*3" and puts its 10 in the "of
        // which" line.
        testata("vlm_01t", 3, "BIANCHI", "Bianchi Anna", 10, 0, nullptr, 0, 1234);
        testata("vlm_01t", 4, "ROSSI", "Rossi Mario", 0, 0, nullptr, 0, 0); // nothing open
        // This mark is what makes operation 3 drop out when escludiBanco is set.
        arc->execute(QStringLiteral("UPDATE vlm_01t SET MENUPROV = 'vb' WHERE OPERAZIONE = 3"));
        // Delivery documents: a delivery note, a voucher, a voucher with Null marks, one invoiced.
        testata("vlm_01tb", 10, "ROSSI", "Rossi Mario", 0, 0, nullptr, 0, 0, "'12'", "''");
        testata("vlm_01tb", 11, "ROSSI", "Rossi Mario", 0, 0, nullptr, 0, 0, "'0'", "''");
        testata("vlm_01tb", 12, "BIANCHI", "Bianchi Anna", 0, 0, nullptr, 0, 0, "NULL", "NULL");
        // With both a delivery number and an invoice number, this document is expected under
        // neither DD nor BD.
        testata("vlm_01tb", 13, "ROSSI", "Rossi Mario", 0, 0, nullptr, 0, 0, "'14'", "'7'");
    }
    // bolla and fat are pasted into the statement as SQL text, so a caller passes its own quotes
    // ("'12'") or a bare NULL; the other values are bound. Every row gets TOTALEL 40, which is
    // where the delivery note's 40,00 comes from. A null buono is stored as Null, not as an empty
    // string.
    void testata(const char* tabella, int op, const char* cli, const char* nome, double diff, double totaleb,
                 const char* buono, int articp, int opeAp, const char* bolla = "''", const char* fat = "''") {
        arc->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, CLIFOR, NOME, DIFFERENZA, TOTALEB, BUONO, ARTICP, "
                                    "OPE_AP, BOLLA, FAT, TESTFATT, TMOV, TOTALEL, OPEFATDIF) VALUES "
                                    "(?, 'VF', ?, ?, ?, ?, ?, ?, ?, %2, %3, 'S', 'BC', 40, 0)")
                         .arg(QLatin1String(tabella), QLatin1String(bolla), QLatin1String(fat)),
                     {op, QLatin1String(cli), QLatin1String(nome), diff, totaleb,
                      buono ? QVariant(QLatin1String(buono)) : QVariant(), articp, opeAp});
    }
    // An ordinary row becomes its tag plus cell 1, a summary row "R:" plus cells 1 and 7. value()
    // gives an empty string for a cell that isn't there, so a short row can't go out of range.
    QStringList tags(const ElencoSospesi& e) {
        QStringList out;
        for (const RigaSospesi& r : e.righe)
            out << (r.riepilogo ? QStringLiteral("R:") + r.celle.value(1) + r.celle.value(7) : r.tag + r.celle.value(1));
        return out;
    }
    // Members are destroyed in reverse order, so arc is released before drives; keep this order.
    velmo::testing::TempDrives drives;
    db::DatabasePtr arc;
};

TEST_F(Sospesi, EveryOpenOperationIsListedWithItsSummaryAndTheDeliveryDocumentsAfter) {
    FiltriSospesi f;
    f.ordine = 1;
    const ElencoSospesi e = ELABORAsospesi(*arc, f);
    ASSERT_TRUE(e.messaggio.isEmpty());
    // Credits add up the three balances: 30 - 12.50 + 10 = 27.50. Operation 4 has nothing open and
    // is absent, and the CL-GE customer shows the name without the code.
    EXPECT_EQ(tags(e), (QStringList{QStringLiteral("1ROSSI  Rossi Mario"), QStringLiteral("2Passante"),
                                    QStringLiteral("*3BIANCHI  Bianchi Anna"), QStringLiteral("R:Riepilogo"),
                                    QStringLiteral("R:Articoli prenotati 2"), QStringLiteral("R:Cedole 0"),
                                    QStringLiteral("R:Totale Buoni libro 25,00"),
                                    QStringLiteral("R:Buoni libro da cons. 25,00"), QStringLiteral("R:Crediti 27,50"),
                                    QStringLiteral("R:Di cui rif. anno precedente 10,00"),
                                    QStringLiteral("R:* = Operazione anno precedente ")}));
    // The voucher plainly, its code with two decimals.
    EXPECT_EQ(e.righe[1].celle[7], QStringLiteral("25 Da cons."));
    EXPECT_EQ(e.righe[1].celle[9], QStringLiteral("25,00N"));
    EXPECT_EQ(e.righe[1].celle[8], QStringLiteral("-12,50"));
    // A delivery note's amount plainly, its credit and the total with two decimals.
    f.tipo = QStringLiteral("DD");
    const ElencoSospesi d = ELABORAsospesi(*arc, f);
    // This must stop the test on failure, because the lines below index both rows: delivery note
    // 10 and the total.
    ASSERT_EQ(d.righe.size(), 2u);
    EXPECT_EQ(d.righe[0].celle[7], QStringLiteral("40"));
    EXPECT_EQ(d.righe[0].celle[9], QStringLiteral("40,00"));
    EXPECT_EQ(d.righe[1].celle[7], QStringLiteral("40,00"));
}

TEST_F(Sospesi, KindsSelectWhatTheyNameAndTheOfWhichCountsOnlyListedRows) {
    const struct {
        const char* tipo;
        bool banco;
        QStringList atteso;
    } casi[] = {
        {"NC", false, {"1ROSSI  Rossi Mario", "*3BIANCHI  Bianchi Anna"}},
        {"ND", false, {"2Passante"}},
        {"LP", false, {"2Passante"}},
        // Delivery notes only; vouchers with Null marks count as vouchers.
        {"DD", false, {"10ROSSI  Rossi Mario", "R:Totale 40,00"}},
        {"BD", false, {"11ROSSI  Rossi Mario", "12BIANCHI  Bianchi Anna"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        FiltriSospesi f;
        f.tipo = QLatin1String(c.tipo);
        f.ordine = 1;
        f.escludiBanco = c.banco;
        QStringList t = tags(ELABORAsospesi(*arc, f));
        QStringList operazioni;
        // Summary rows are dropped except for DD, whose total line is part of what is expected.
        for (const QString& x : t)
            if (!x.startsWith(QLatin1String("R:")) || f.tipo == QLatin1String("DD"))
                operazioni << x;
        EXPECT_EQ(operazioni, c.atteso);
    }
    // A counter sale left out does not count in "of which".
    FiltriSospesi f;
    // Of the positive balances, 30 and 10, only operation 1's 30 remains once operation 3 is
    // excluded, hence credits of 30,00.
    f.tipo = QStringLiteral("NC");
    f.escludiBanco = true;
    const ElencoSospesi e = ELABORAsospesi(*arc, f);
    EXPECT_FALSE(tags(e).contains(QStringLiteral("R:Di cui rif. anno precedente 10,00")));
    EXPECT_TRUE(tags(e).contains(QStringLiteral("R:Crediti 30,00")));
    // Refusals.
    f.soloConPartitaIva = f.soloGenerici = true;
    EXPECT_EQ(ELABORAsospesi(*arc, f).messaggio, QStringLiteral("Attenzione: Selezioni incompatibili."));
    // A fresh filter, since f now holds the incompatible pair and would be refused for that
    // instead.
    FiltriSospesi g;
    g.classe = QStringLiteral("3a");
    EXPECT_EQ(ELABORAsospesi(*arc, g).messaggio, QStringLiteral("Attenzione: la classe deve essere un numero."));
    // A valid number passes the check on the class, but no row matches, so the message is the one
    // for an empty result.
    g.classe = QStringLiteral("5");
    EXPECT_EQ(ELABORAsospesi(*arc, g).messaggio, QStringLiteral("Attenzione: Nessuna selezione secondo i parametri richiesti."));
}

TEST_F(Sospesi, AClosedItemOrADeliveredVoucherCountsAsSuchInEitherLetterCase) {
    // Operation 20 serves both cases: its lower-case "c" must keep it out of FD although it has an
    // invoice and a balance of 50, and its lower-case "s" must keep its voucher of 10 out of BC.
    // Operation 21, marked "a", stays listed under FD.
    testata("vlm_01t", 20, "ROSSI", "Rossi Mario", 50, 10, "s", 0, 0, "''", "'8'");
    testata("vlm_01t", 21, "ROSSI", "Rossi Mario", 5, 0, nullptr, 0, 0, "''", "'9'");
    arc->execute(QStringLiteral("UPDATE vlm_01t SET TESTPARTITA = 'c' WHERE OPERAZIONE = 20"));
    arc->execute(QStringLiteral("UPDATE vlm_01t SET TESTPARTITA = 'a' WHERE OPERAZIONE = 21"));
    const struct {
        const char* tipo;
        QStringList atteso;
    } casi[] = {{"FD", {"21ROSSI  Rossi Mario"}}, {"BC", {"2Passante"}}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        FiltriSospesi f;
        f.tipo = QLatin1String(c.tipo);
        f.ordine = 1;
        QStringList operazioni;
        for (const QString& x : tags(ELABORAsospesi(*arc, f)))
            if (!x.startsWith(QLatin1String("R:")))
                operazioni << x;
        EXPECT_EQ(operazioni, c.atteso);
    }
}

} // namespace
} // namespace velmo::reports
