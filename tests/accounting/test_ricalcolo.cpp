// Balances rebuilt from the accounting rows: one account and every account, the rows each kind
// counts, and the inclusion rule as a single test and as the condition the bulk queries use.
#include "accounting/ricalcolo.h"
#include "registrazioni_prova.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::accounting;

namespace {

class Ricalcolo : public test::RegistrazioniTest {
protected:
    void SetUp() override {
        RegistrazioniTest::SetUp();
        ctx().ANNOcorrente = QStringLiteral("2024");
    }
    void riga(qint64 op, const char* tipo, const char* conto, const QVariant& sezione, const QVariant& importo,
              qint64 opermoma = 0, const char* tipomoma = "", qint64 ex = 0, const char* documento = "") {
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                                    "OPERMOMA, TIPOMOMA, EXOPERMOMA, DOCUMENTO) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {op, tipo, conto, sezione, importo, opermoma, tipomoma, ex, documento});
    }
    void testata(qint64 op, const char* tipo, qint64 operco, qint64 opefatdif, const char* fat = "", bool presa = false) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, OPERCO, OPEFATDIF, FAT, TESTATAOPEFATDIF) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {op, tipo, operco, opefatdif, fat, presa});
    }
};

TEST_F(Ricalcolo, OneAccountSumsItsSidesAndTellsWhenItHasNoRows) {
    riga(1, "C", "C1", "D", 150);
    riga(2, "C", "C1", "d", 20.5);
    riga(3, "C", "C1", "A", 200);
    riga(4, "C", "C1", "X", 999);
    riga(5, "C", "C1", "", 999);
    riga(6, "C", "C1", "D", QVariant());
    riga(7, "C", "C2", "D", 1);
    dlg->expectMsgBox("Elaborazione conclusa.", dialogs::vbOK);
    RICALCOLAcoge(QStringLiteral("C1"), QStringLiteral("C"), QString(), false);
    EXPECT_EQ(saldi("vlm_cl", "C1"), "170,50/200,00/-29,50");
    EXPECT_EQ(saldi("vlm_cl", "C2"), "0,00/0,00/0,00");

    arc->execute(QStringLiteral("UPDATE vlm_fo SET SALDODARE = 5, SALDO = 5"));
    dlg->expectMsgBox("Attenzione: Nessun movimento.", dialogs::vbOK);
    RICALCOLAcoge(QStringLiteral("F1"), QStringLiteral("F"), QString(), false);
    EXPECT_EQ(saldi("vlm_fo", "F1"), "0,00/0,00/0,00");
    // Silent: no message either way.
    RICALCOLAcoge(QStringLiteral("F1"), QStringLiteral("F"), QString(), true);
}

TEST_F(Ricalcolo, ASubAccountOfKindSIsRebuiltFromItsRows) {
    riga(1, "O", "S1", "D", 40);
    riga(2, "O", "S1", "A", 15);
    for (const char* tipo : {"O", "S"}) {
        SCOPED_TRACE(tipo);
        arc->execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = 0, SALDOAVERE = 0, SALDO = 0"));
        RICALCOLAcoge(QStringLiteral("S1"), QString::fromLatin1(tipo), QString(), true);
        EXPECT_EQ(saldi("vlm_con", "S1"), "40,00/15,00/25,00");
    }
}

TEST_F(Ricalcolo, TheWholePassResetsEveryKindAndLeavesTheArchiveAddingUp) {
    riga(1, "C", "C1", "D", 100);
    riga(1, "O", "S1", "A", 100);
    riga(2, "F", "F1", "A", 30);
    riga(2, "O", "S2", "D", 30);
    // Balances left wrong, and on accounts without rows, of every kind.
    for (const char* t : {"vlm_cl", "vlm_fo", "vlm_con"})
        arc->execute(QStringLiteral("UPDATE %1 SET SALDODARE = 7, SALDOAVERE = 3, SALDO = 4").arg(QLatin1String(t)));
    QStringList passi;
    dlg->expectMsgBox("Elaborazione conclusa.", dialogs::vbOK);
    RICALCOLAcoge(QString(), QString(), QString(), false,
                  [&passi](const QString& testo, int fatti, int totale) { passi << QStringLiteral("%1/%2 %3").arg(fatti).arg(totale).arg(testo); });
    EXPECT_EQ(saldi("vlm_cl", "C1"), "100,00/0,00/100,00");
    EXPECT_EQ(saldi("vlm_cl", "C2"), "0,00/0,00/0,00");
    EXPECT_EQ(saldi("vlm_fo", "F1"), "0,00/30,00/-30,00");
    EXPECT_EQ(saldi("vlm_con", "S4"), "0,00/0,00/0,00");
    EXPECT_TRUE(archivioCoerente());
    ASSERT_EQ(passi.size(), 6);
    EXPECT_EQ(passi[0], "0/3 Ricalcolo progressivi contabili clienti        ");
    EXPECT_EQ(passi[1], "1/3 Ricalcolo progressivi contabili clienti        C2");
    EXPECT_EQ(passi[5], "3/3 Ricalcolo progressivi contabili sottoconti     S4");
}

TEST_F(Ricalcolo, ACustomerDocumentTakenOverByADeferredInvoiceCountsOnlyThroughTheInvoice) {
    // Delivery note 10 (registration 100) invoiced by operation 20; its collection 101 counts.
    testata(10, "BO", 100, 20);
    riga(100, "C", "C1", "D", 50, 10, "BO");
    riga(101, "C", "C1", "A", 50, 10, "BO");
    // Delivery note 11 with no accounting number in its header: every row is a real one.
    testata(11, "BO", 0, 20);
    riga(102, "C", "C1", "A", 8, 11, "BO");
    // Invoice 20 posts the goods again.
    riga(200, "C", "C1", "D", 50, 20, "VF");
    RICALCOLAcoge(QStringLiteral("C1"), QStringLiteral("C"), QString(), true);
    EXPECT_EQ(saldi("vlm_cl", "C1"), "50,00/58,00/-8,00");
}

TEST_F(Ricalcolo, ASupplierRowOfAPurchaseWithoutInvoiceCountsOnlyWhenPurchasesAreAlwaysPosted) {
    testata(30, "AM", 300, 0, "");
    testata(31, "AM", 301, 0, "F77");
    testata(32, "AM", 302, 99, "F78", true);
    riga(300, "F", "F1", "A", 10, 30, "AM");
    riga(301, "F", "F1", "A", 20, 31, "AM");
    riga(302, "F", "F1", "A", 40, 32, "AM");
    riga(303, "F", "F1", "D", 5);
    struct Caso {
        bool sempre;
        const char* saldi;
    };
    for (const Caso& c : {Caso{false, "5,00/20,00/-15,00"}, Caso{true, "5,00/30,00/-25,00"}}) {
        ctx().AGGIORNAcontabilitaacquisti = c.sempre;
        RICALCOLAcoge(QStringLiteral("F1"), QStringLiteral("F"), QString(), true);
        EXPECT_EQ(saldi("vlm_fo", "F1"), c.saldi) << c.sempre;
    }
}

// The single test and the bulk condition decide alike, over a table of rows.
TEST_F(Ricalcolo, TheInclusionRuleAgreesWithItsQueryCondition) {
    testata(10, "BO", 100, 20);
    testata(12, "BO", 0, 0);
    arc->execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, OPERCO, OPEFATDIF) VALUES (13, 'BO', 130, 21)"));
    struct Caso {
        qint64 op, opermoma;
        const char* tipomoma;
        qint64 ex;
        const char* documento;
        const char* visualizza;
        const char* anno;
        const char* archivio;
        bool conta;
    };
    const Caso casi[] = {
        {100, 10, "BO", 0, "", "S", "2024", "", false},   // own registration, taken over
        {101, 10, "BO", 0, "", "S", "2024", "", true},    // its collection
        {130, 13, "BO", 0, "", "S", "2024", "", false},   // header among the delivery notes
        {120, 12, "BO", 0, "", "S", "2024", "", true},    // not taken over
        {140, 0, "", 5, "", "N", "2024", "", true},       // moved, newer archive
        {140, 0, "", 5, "", "N", "2024", "PREC", false},  // moved, no reference, read as previous year
        {140, 0, "", 5, "", "S", "2024", "PREC", true},   // the same marked to be shown
        {140, 0, "", 5, "D1", "N", "2010", "", false},    // moved, older archive
        {141, 0, "", 0, "", "N", "2010", "", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.op).arg(c.ex).arg(c.anno, c.archivio).toStdString());
        ctx().ANNOcorrente = QString::fromLatin1(c.anno);
        arc->execute(QStringLiteral("DELETE FROM vlm_01m"));
        riga(c.op, "C", "C1", "D", 10, c.opermoma, c.tipomoma, c.ex, c.documento);
        arc->execute(QStringLiteral("UPDATE vlm_01m SET DAVISUALIZZARE = ?"), {QString::fromLatin1(c.visualizza)});
        const QString arch = QString::fromLatin1(c.archivio);
        if (!arch.isEmpty())
            ctx().DBannoprec1 = arc;
        db::Recordset m = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_01m"));
        EXPECT_EQ(INCLUDImovi(m, QStringLiteral("SCHECON"), QStringLiteral("C"), arch), c.conta);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01m m ") + joinInclusione(*arc) + QStringLiteral(" WHERE ") +
                        condizioneInclusione(*arc, arch)),
                  c.conta ? 1 : 0);
        ctx().DBannoprec1.reset();
    }
    // Another mode counts everything.
    db::Recordset m = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_01m"));
    EXPECT_TRUE(INCLUDImovi(m, QStringLiteral("schecon"), QString(), QString()));
}

} // namespace
