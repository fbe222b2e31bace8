// Fidelity points of a sale: one movement per product group, or one at the generic rate, and a
// row counted once whichever window asks.
#include "fidelity/fidelity.h"
#include "fidelity/punti.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "posting/punti_fidelity.h"
#include "schema/create.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <gtest/gtest.h>

namespace velmo::fidelity {
namespace {

class PuntiFidelity : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\001_2024"));
        arc = schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb"), schema::DbKind::Archive);
        for (const char* a : {"INSERT INTO vlm_fidel (FIDELITY, CONSENTI) VALUES ('C1', 'N')",
                              "INSERT INTO vlm_fidel (FIDELITY, CONSENTI) VALUES ('TUTTO', 's')",
                              "INSERT INTO vlm_alt (TIP, COD, DES, c1) VALUES ('CM', 'LIB', 'Libri', '10')",
                              "INSERT INTO vlm_alt (TIP, COD, DES, c1) VALUES ('CM', 'CAN', 'Cancelleria', '5')",
                              "INSERT INTO vlm_alt (TIP, COD, DES, c1) VALUES ('CM', 'ZER', 'Senza punti', '')",
                              "INSERT INTO vlm_art (CODICE, CODICEGRU) VALUES ('L1', 'LIB')",
                              "INSERT INTO vlm_art (CODICE, CODICEGRU) VALUES ('L2', 'lib')",
                              "INSERT INTO vlm_art (CODICE, CODICEGRU) VALUES ('P1', 'CAN')",
                              "INSERT INTO vlm_art (CODICE, CODICEGRU) VALUES ('Z1', 'ZER')",
                              "INSERT INTO vlm_art (CODICE, CODICEGRU) VALUES ('N1', '')"})
            arc->execute(QString::fromLatin1(a));
    }
    void riga(qint64 op, int n, const char* codice, const char* prezzo, const char* qua, const char* sco1 = "0",
              const char* sco2 = "0", const char* agg = nullptr, int gruppo = 0) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, PREZZO, QUA, SCO1, SCO2, "
                                    "GRSCONTRINO, DATAOP, FIDELITYagg) VALUES (?, 'VF', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {op, n, QString::fromLatin1(codice), QString::fromLatin1(prezzo).toDouble(),
                      QString::fromLatin1(qua).toDouble(), QString::fromLatin1(sco1).toDouble(),
                      QString::fromLatin1(sco2).toDouble(), gruppo, QDate(2024, 5, 2),
                      agg ? QVariant(QString::fromLatin1(agg)) : QVariant()});
    }
    QString aggiunge(qint64 op, const QString& carta, int gruppo = 0) {
        return FIDELITYaggiunge(*arc, gruppo, op, carta);
    }
    // "GROUP:POINTS" of the movements of a card, by group.
    QStringList movimenti(const QString& carta) {
        QStringList out;
        db::Recordset r = arc->openRecordset(
            QStringLiteral("SELECT GRUPPOMER, PUNTI, ANNO, TIPO FROM vlm_punti WHERE FIDELITY = ? ORDER BY GRUPPOMER"),
            {carta});
        for (; !r.eof(); r.MoveNext()) {
            EXPECT_EQ(r[QStringLiteral("ANNO")].toInt(), 2024);
            EXPECT_EQ(r[QStringLiteral("TIPO")].str(), QStringLiteral("VF"));
            out << r[QStringLiteral("GRUPPOMER")].str() + QLatin1Char(':') + r[QStringLiteral("PUNTI")].str();
        }
        return out;
    }
    // The rows of an operation marked as counted, by row number.
    QString contate(qint64 op) {
        return arc->scalar(QStringLiteral("SELECT GROUP_CONCAT(NUMRIG) FROM (SELECT NUMRIG FROM vlm_01c WHERE OPERAZIONE = ? "
                                          "AND FIDELITYagg = 'S' ORDER BY NUMRIG)"),
                           {op})
            .toString();
    }

    velmo::testing::TempDrives drives;
    db::DatabasePtr arc;
};

TEST_F(PuntiFidelity, GroupModeCountsEachRowOnItsOwnPerGroupAndSkipsGroupsWithoutPoints) {
    riga(1, 1, "L1", "100", "1", "10", "10"); // 81 net: 8 points
    riga(1, 2, "L2", "9.99", "1");            // same group in other letters: 0
    riga(1, 3, "P1", "9.99", "2");            // 19.98 / 5: 3
    riga(1, 4, "Z1", "50", "1");              // a group without a spend earns nothing
    riga(1, 5, "N1", "50", "1");              // no group: not counted in group mode
    riga(1, 6, "L1", "-5", "1");              // a return lowers the points: -1
    riga(1, 7, "GONE", "50", "1");            // no longer an article
    EXPECT_EQ(aggiunge(1, QStringLiteral("C1")), QString());
    EXPECT_EQ(movimenti(QStringLiteral("C1")), (QStringList{QStringLiteral("CAN:3"), QStringLiteral("LIB:7")}));
    // Only the rows that earned a movement are counted: the others wait for a card that counts
    // them (a card earning on everything takes the row without a group and the one whose group
    // earns nothing).
    EXPECT_EQ(contate(1), QStringLiteral("1,2,3,6"));
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, c1) VALUES ('CM', 'F-C', 'Generico', '10')"));
    EXPECT_EQ(aggiunge(1, QStringLiteral("TUTTO")), QString());
    EXPECT_EQ(movimenti(QStringLiteral("TUTTO")), QStringList{QStringLiteral("F-C:10")});
    EXPECT_EQ(contate(1), QStringLiteral("1,2,3,4,5,6"));
    EXPECT_EQ(aggiunge(1, QStringLiteral("C1")), QStringLiteral("ERRORE")); // nothing left to count
}

TEST_F(PuntiFidelity, GenericModeFloorsOnlyTheTotalAndNeedsTheGenericGroup) {
    riga(2, 1, "L1", "9.99", "1");
    riga(2, 2, "N1", "9.99", "1");
    dlg->expectMsgBox(QStringLiteral("Gruppo generico per raccolta punti fidelity card non inserito"), dialogs::vbOK);
    EXPECT_EQ(aggiunge(2, QStringLiteral("TUTTO")), QStringLiteral("ERRORE"));
    EXPECT_TRUE(movimenti(QStringLiteral("TUTTO")).isEmpty());
    EXPECT_EQ(contate(2), QString());
    // A generic group without a spend per point earns nothing and counts no row.
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, c1) VALUES ('CM', 'F-C', 'Generico', '')"));
    EXPECT_EQ(aggiunge(2, QStringLiteral("TUTTO")), QString());
    EXPECT_EQ(contate(2), QString());
    arc->execute(QStringLiteral("UPDATE vlm_alt SET c1 = '10' WHERE COD = 'F-C'"));
    EXPECT_EQ(aggiunge(2, QStringLiteral("TUTTO")), QString());
    EXPECT_EQ(movimenti(QStringLiteral("TUTTO")), QStringList{QStringLiteral("F-C:1")});
    EXPECT_EQ(contate(2), QStringLiteral("1,2"));
}

TEST_F(PuntiFidelity, EachRowCountsOnceWhateverTheReceiptGroupAndTheCaller) {
    riga(3, 1, "L1", "30", "1");
    EXPECT_EQ(aggiunge(3, QStringLiteral("NESSUNA")), QStringLiteral("ERRORE"));
    EXPECT_EQ(aggiunge(99, QStringLiteral("C1")), QStringLiteral("ERRORE"));
    riga(3, 2, "L1", "20", "1", "0", "0", "S"); // counted before
    EXPECT_EQ(aggiunge(3, QStringLiteral("C1")), QString());
    EXPECT_EQ(movimenti(QStringLiteral("C1")), QStringList{QStringLiteral("LIB:3")});
    // A receipt group counts only its own rows; a later call for every group (as the document
    // windows make) finds the others and never the receipt's again.
    riga(4, 1, "L1", "30", "1", "0", "0", nullptr, 1);
    riga(4, 2, "L1", "50", "1", "0", "0", nullptr, 2);
    arc->execute(QStringLiteral("DELETE FROM vlm_punti"));
    EXPECT_EQ(aggiunge(4, QStringLiteral("C1"), 2), QString());
    EXPECT_EQ(movimenti(QStringLiteral("C1")), QStringList{QStringLiteral("LIB:5")});
    EXPECT_EQ(aggiunge(4, QStringLiteral("C1"), 2), QStringLiteral("ERRORE"));
    EXPECT_EQ(aggiunge(4, QStringLiteral("C1")), QString());
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT SUM(PUNTI) FROM vlm_punti WHERE FIDELITY = 'C1'")).toInt(), 8);
    EXPECT_EQ(contate(4), QStringLiteral("1,2"));
}

TEST_F(PuntiFidelity, PointsBeyondTheFieldAreSplitOverMovementsAndNoneIsLost) {
    riga(5, 1, "L1", "400000", "1"); // 40 000 points, more than a movement holds
    EXPECT_EQ(aggiunge(5, QStringLiteral("C1")), QString());
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_punti")).toInt(), 2);
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT SUM(PUNTI) FROM vlm_punti")).toInt(), 40000);
}

TEST_F(PuntiFidelity, TheSaleWindowsReachTheRoutineOnlyOnceTheFullProgramInstallsIt) {
    riga(6, 1, "L1", "30", "1");
    posting::impostaPuntiFidelity({});
    EXPECT_EQ(posting::FIDELITYaggiunge(*arc, 0, 6, QStringLiteral("C1")), QStringLiteral("ERRORE"));
    EXPECT_EQ(contate(6), QString());
    installaPunti();
    EXPECT_EQ(posting::FIDELITYaggiunge(*arc, 0, 6, QStringLiteral("C1")), QString());
    EXPECT_EQ(movimenti(QStringLiteral("C1")), QStringList{QStringLiteral("LIB:3")});
}

// A spend per point with decimals: the points are the whole spends the amount holds, exactly
// (3,30 at 1,1 a point is 3, not the 2 a binary division gives), a return takes them back.
TEST_F(PuntiFidelity, SpesaConDecimaliDaIPuntiInteriEsatti) {
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, c1) VALUES ('CM', 'DEC', 'Decimali', '1,1')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, CODICEGRU) VALUES ('D1', 'DEC')"));
    struct Caso {
        const char* prezzo;
        const char* qua;
        int punti;
    } const casi[] = {{"3.3", "1", 3}, {"1.1", "3", 3}, {"2.2", "1", 2}, {"1.09", "1", 0},
                      {"6.6", "1", 6}, {"-3.3", "1", -3}, {"-1", "1", -1}};
    qint64 op = 100;
    for (const Caso& c : casi) {
        arc->execute(QStringLiteral("DELETE FROM vlm_punti"));
        riga(++op, 1, "D1", c.prezzo, c.qua);
        EXPECT_EQ(aggiunge(op, QStringLiteral("C1")), QString());
        EXPECT_EQ(movimenti(QStringLiteral("C1")), QStringList{QStringLiteral("DEC:%1").arg(c.punti)}) << c.prezzo;
    }
    // The same rule on the whole sale at the generic rate.
    arc->execute(QStringLiteral("DELETE FROM vlm_punti"));
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, c1) VALUES ('CM', 'F-C', 'Generico', '1,1')"));
    riga(200, 1, "N1", "1.1", "1");
    riga(200, 2, "D1", "2.2", "1");
    EXPECT_EQ(aggiunge(200, QStringLiteral("TUTTO")), QString());
    EXPECT_EQ(movimenti(QStringLiteral("TUTTO")), QStringList{QStringLiteral("F-C:3")});
}

} // namespace
} // namespace velmo::fidelity
