// A card's points view and the unloading of points; the card registry's writes.
#include "fidelity/carte.h"
#include "fidelity/movimenti_punti.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support/temp_drives.h"

#include <gtest/gtest.h>

namespace velmo::fidelity {
namespace {

// Tests the card routines directly on a new archive, with no window in between. accredito inserts
// earned points by hand and SCARICApunti writes unloadings; both end up in vlm_punti, from which
// VISUALIZZApunti works out the group rows, the unloadings, the totals and the balance.
// SCARICApunti answers with an optional text, which is empty of any value when the unloading was
// written. The last test takes a card through adding, saving, reading and deleting, where its
// movements decide whether it may go.
class MovimentiPunti : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to be there before the database file is created in it.
        files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\001_2024"));
        arc = schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb"), schema::DbKind::Archive);
        for (const char* a : {"INSERT INTO vlm_fidel (FIDELITY) VALUES ('C1')",
                              "INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CM', '001', 'Libri scolastici')",
                              "INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CM', '002', 'Cancelleria')"})
            arc->execute(QString::fromLatin1(a));
    }
    // Each credit carries the year 2023. The view adds them up beside an unloading dated 2013, so
    // it does not select movements by year.
    void accredito(const char* gruppo, int punti, const char* carta = "C1") {
        arc->execute(QStringLiteral("INSERT INTO vlm_punti (OPERAZIONE, ANNO, TIPO, FIDELITY, GRUPPOMER, PUNTI) "
                                    "VALUES (1, 2023, 'VF', ?, ?, ?)"),
                     {QString::fromLatin1(carta), QString::fromLatin1(gruppo), punti});
    }
    // The view as lines "column1|column2|column3|column4|column5".
    QStringList vista(const char* carta = "C1") {
        QStringList out;
        for (const RigaPunti& r : VISUALIZZApunti(*arc, QString::fromLatin1(carta)).righe)
            out << QStringList{r.gruppo, r.accumulati, r.scaricati, r.data, r.note}.join(QLatin1Char('|'));
        return out;
    }
    // Members are destroyed in reverse order: arc lets go of the database before drives, on which
    // its file lies, is destroyed. Swapping the two declarations would turn that around.
    velmo::testing::TempDrives drives;
    db::DatabasePtr arc;
};

TEST_F(MovimentiPunti, TheViewShowsEachGroupsOwnPointsTheUnloadingsTheTotalsAndTheBalance) {
    accredito("001", 6);
    accredito("002", 5);
    accredito("001", 4); // the same group again, years apart or not
    // The year kept with an unloading is that of its own date, 05/03/13 giving 2013, and its
    // GRUPPOMER stays null because the points are not taken from one group.
    ASSERT_EQ(SCARICApunti(*arc, QStringLiteral("C1"), {QStringLiteral("05/03/13"), QStringLiteral("3"),
                                                        QStringLiteral("Buono sconto")}),
              std::nullopt);
    // Group 001 sums its two credits, 6 + 4 = 10. With the 5 of group 002 the total is 15, and
    // less the 3 unloaded the balance is 12.
    EXPECT_EQ(vista(), (QStringList{QStringLiteral("001   - Libri scolastici|10|||"),
                                    QStringLiteral("002   - Cancelleria|5|||"),
                                    QStringLiteral("Scarico||3|05/03/13|Buono sconto"),
                                    QStringLiteral("Totali|15|3||"), QStringLiteral("Differenza|12|||")}));
    // The unloading as the registry keeps it.
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT TIPO || ANNO || '|' || DATA || '|' || IFNULL(GRUPPOMER, 'null') FROM "
                                         "vlm_punti WHERE TIPO = 'SC'"))
                  .toString(),
              QStringLiteral("SC2013|2013-03-05|null"));
}

TEST_F(MovimentiPunti, TotalsStandAlwaysAndADeletedGroupCountsUnderItsBareCode) {
    accredito("001", 7);
    accredito("xyz", 2); // a group deleted since
    accredito("XYZ", 1); // the same code in other letters
    // Codes are compared without regard to case, so 2 and 1 add up to 3 under "xyz". A group with
    // no entry in vlm_alt has no name to show but still counts in the total, 7 + 3 = 10.
    EXPECT_EQ(vista(), (QStringList{QStringLiteral("001   - Libri scolastici|7|||"), QStringLiteral("xyz|3|||"),
                                    QStringLiteral("Totali|10|0||"), QStringLiteral("Differenza|10|||")}));
    // Unloadings only: a negative balance.
    arc->execute(QStringLiteral("INSERT INTO vlm_fidel (FIDELITY) VALUES ('C2')"));
    // C2 had to be inserted first, as an unloading for an unknown card is refused. It needs no
    // earlier credit: 0 - 4 gives the balance of -4.
    ASSERT_EQ(SCARICApunti(*arc, QStringLiteral("C2"), {QStringLiteral("01/02/24"), QStringLiteral("4"), {}}), std::nullopt);
    EXPECT_EQ(vista("C2"), (QStringList{QStringLiteral("Scarico||4|01/02/24|"), QStringLiteral("Totali|0|4||"),
                                        QStringLiteral("Differenza|-4|||")}));
    // With no movement at all the flag is set and the list is empty, without even the totals and
    // balance rows.
    EXPECT_TRUE(VISUALIZZApunti(*arc, QStringLiteral("NONE")).nessunMovimento);
    EXPECT_TRUE(vista("NONE").isEmpty());
}

TEST_F(MovimentiPunti, BadUnloadingsAreRefusedAndWriteNothing) {
    struct Caso {
        const char* data;
        const char* punti;
        const char* carta;
        const char* messaggio; // nullptr: written; "": nothing, silently
    };
    // Points that are empty or not a number are turned down without a message; a number has to be
    // whole and above zero, the date must exist in the calendar and the card in the registry. The
    // last case is written although C1 has earned nothing, since the balance sets no limit.
    const Caso casi[] = {
        {"10/04/24", "", "C1", ""},
        {"10/04/24", "abc", "C1", ""},
        {"10/04/24", "0", "C1", "numero intero maggiore di zero"},
        {"10/04/24", "-3", "C1", "numero intero maggiore di zero"},
        {"10/04/24", "2,5", "C1", "numero intero maggiore di zero"},
        {"31/02/24", "3", "C1", "Data non valida"},
        {"10/04/24", "3", "GONE", "Codice inesistente"},
        {"10/04/24", "12", "C1", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.punti);
        const auto esito = SCARICApunti(*arc, QString::fromLatin1(c.carta),
                                        {QString::fromLatin1(c.data), QString::fromLatin1(c.punti), {}});
        if (!c.messaggio)
            EXPECT_EQ(esito, std::nullopt);
        else {
            ASSERT_TRUE(esito.has_value());
            EXPECT_TRUE(esito->contains(QString::fromLatin1(c.messaggio))) << esito->toStdString();
        }
    }
    // One movement of 12 points in the whole table shows that the seven refused cases wrote
    // nothing.
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT COUNT(*) || ':' || SUM(PUNTI) FROM vlm_punti")).toString(),
              QStringLiteral("1:12"));
    // "//" is a date field with nothing filled in and is replaced by the day passed along; a
    // complete date comes back as it was.
    EXPECT_EQ(dataScarico(QStringLiteral("//"), QDate(2024, 9, 3)), QStringLiteral("03/09/24"));
    EXPECT_EQ(dataScarico(QStringLiteral("05/03/13"), QDate(2024, 9, 3)), QStringLiteral("05/03/13"));
}

TEST_F(MovimentiPunti, ACardIsSavedWithItsDatesAndNeverDeletedWithMovements) {
    // C1 is already in the table from SetUp, so adding it again returns false.
    EXPECT_FALSE(AGGIUNGEcarta(*arc, QStringLiteral("C1"), QStringLiteral("Rossi")));
    ASSERT_TRUE(AGGIUNGEcarta(*arc, QStringLiteral("C9"), QStringLiteral("Bianchi Anna")));
    SchedaCarta s = *LEGGEcarta(*arc, QStringLiteral("C9"));
    EXPECT_EQ(s.intestatario, QStringLiteral("Bianchi Anna"));
    s.scadenza = QDate(2026, 12, 31);
    // This save stores the expiry date that the second one, made with a null date, must leave in
    // place.
    ASSERT_TRUE(SALVAcarta(*arc, QStringLiteral("C9"), s, QDate(2024, 9, 3)));
    // An emptied expiry date keeps the stored one; the issue date stays as saved.
    s.rilascio = QDate(2024, 9, 1);
    s.scadenza = QDate();
    s.consenti = true;
    // The issue date set in the record, 1 September, is the one kept, not the 3 September passed
    // beside it.
    ASSERT_TRUE(SALVAcarta(*arc, QStringLiteral("C9"), s, QDate(2024, 9, 3)));
    const SchedaCarta letta = *LEGGEcarta(*arc, QStringLiteral("C9"));
    EXPECT_EQ(letta.rilascio, QDate(2024, 9, 1));
    EXPECT_EQ(letta.scadenza, QDate(2026, 12, 31));
    EXPECT_TRUE(letta.consenti);
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT CONSENTI FROM vlm_fidel WHERE FIDELITY = 'C9'")).toString(), QStringLiteral("1"));
    // Saving changes a card that exists and does not create one, so an unknown code returns false.
    EXPECT_FALSE(SALVAcarta(*arc, QStringLiteral("GONE"), s, QDate(2024, 9, 3)));

    // A card with any movement, even one whose points add up to zero, stays.
    accredito("001", 0, "C9");
    EXPECT_TRUE(haMovimenti(*arc, QStringLiteral("C9")));
    EXPECT_FALSE(ELIMINAcarta(*arc, QStringLiteral("C9")));
    EXPECT_TRUE(LEGGEcarta(*arc, QStringLiteral("C9")).has_value());
    // With the movements gone the same deletion succeeds, which shows that they were what held it
    // back.
    arc->execute(QStringLiteral("DELETE FROM vlm_punti"));
    EXPECT_TRUE(ELIMINAcarta(*arc, QStringLiteral("C9")));
    EXPECT_FALSE(LEGGEcarta(*arc, QStringLiteral("C9")).has_value());
}

} // namespace
} // namespace velmo::fidelity
