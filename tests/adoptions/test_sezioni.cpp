// The shared adoption routines: the adoption text, deletion with the pupil counts, the flags
// text and the pupils of a title.
#include "fixture.h"

#include "lookup/sezioni.h"

#include <gtest/gtest.h>

namespace velmo::adoptions::test {
namespace {

using lookup::CARICAnpc;
using lookup::LEGGEsezioni;

// Drives the routines of lookup/sezioni.h against rows written by the inherited helpers:
// adozione() fills vlm_rad and alunni() fills vlm_alu, and the results are compared as exact
// strings. LEGGEsezioni is entered two ways, by school, class and title with a mode, or from an
// open recordset. The mode goes in by reference and decides between reading and deleting, so the
// tests keep it in a variable they can inspect afterwards.
class Sezioni : public AdozioniTest {};

// A null field leaves its marker twice and an empty string leaves it once with nothing behind, so
// the text keeps the two apart: possession gives -_1N for N, -_1-_1 for null and -_1 for an empty
// string. Markers run from 1 to 4 in the order of the struct's fields, which makes -_412 a
// priority of 12.
TEST_F(Sezioni, TestoDellAdozioneNeiSuoiModi) {
    struct Caso {
        const char* sezioni;
        QVariant possesso, consigliato, nuova, priorita;
        const char* modo;
        const char* atteso;
    } casi[] = {
        {"ABD", QStringLiteral("N"), QVariant(), QStringLiteral("S"), QStringLiteral("1"), "", "ABD-_1N-_2-_2-_3S-_41"},
        {"ABD", QVariant(), QVariant(), QVariant(), QVariant(), "", "ABD-_1-_1-_2-_2-_3-_3-_4-_4"},
        {"ABD", QVariant(), QVariant(), QVariant(), QVariant(), "soloadozioni", "ABD"},
        {"TUTTE", QStringLiteral(""), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("12"), "", "TUTTE-_1-_2S-_3N-_412"},
        // A twentieth section is not stored.
        {"ABCDEFGHIJKLMNOPQRST", QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("1"),
         "SOLOADOZIONI", "ABCDEFGHIJKLMNOPQRS"},
    };
    for (const Caso& c : casi) {
        // The cases share one school, class and title, so the row of the case before has to go
        // first.
        arc->execute(QStringLiteral("DELETE FROM vlm_rad"));
        adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), QString::fromLatin1(c.sezioni), c.nuova,
                 c.possesso, c.consigliato, c.priorita);
        QString modo = QString::fromLatin1(c.modo);
        EXPECT_EQ(LEGGEsezioni(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), modo),
                  QString::fromLatin1(c.atteso))
            << c.sezioni << " " << c.modo;
        // The mode comes back in capitals, and soloadozioni selects the bare sections just as
        // SOLOADOZIONI does.
        EXPECT_EQ(modo, QString::fromLatin1(c.modo).toUpper());
    }
    QString modo;
    EXPECT_EQ(LEGGEsezioni(QStringLiteral("SC1"), QStringLiteral("2"), QStringLiteral("LIB1"), modo), QString());
}

TEST_F(Sezioni, CancellaTogliendoAncheGliAlunniSoloDellAdozione) {
    adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), QStringLiteral("AB"));
    adozione(QStringLiteral("SC1"), QStringLiteral("2"), QStringLiteral("LIB1"), QStringLiteral("A"));
    alunni(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), QStringLiteral("A"), 20);
    alunni(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), QStringLiteral("B"), 18);
    alunni(QStringLiteral("SC1"), QStringLiteral("2"), QStringLiteral("LIB1"), QStringLiteral("A"), 22);
    // Pupils of a class without an adoption row are not touched by a deletion that finds none.
    alunni(QStringLiteral("SC1"), QStringLiteral("3"), QStringLiteral("LIB1"), QStringLiteral("A"), 9);
    // 20 + 18 + 22 + 9: the title's pupils count even in class 3, which has no adoption.
    EXPECT_EQ(lookup::VEDENalunni(QStringLiteral("LIB1")), 69);

    QString modo = QStringLiteral("cancella");
    EXPECT_EQ(LEGGEsezioni(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), modo), QString());
    EXPECT_EQ(modo, QStringLiteral("CANCELLA"));
    modo = QStringLiteral("CANCELLA");
    LEGGEsezioni(QStringLiteral("SC1"), QStringLiteral("3"), QStringLiteral("LIB1"), modo);
    EXPECT_EQ(righe(QStringLiteral("SELECT classe FROM vlm_rad")), QStringList{QStringLiteral("2")});
    // Class 1 loses the pupils of both its sections; 3A stays because the call for class 3 found
    // no adoption to delete.
    EXPECT_EQ(righe(QStringLiteral("SELECT CLASSE || SEZIONE FROM vlm_alu ORDER BY 1")),
              (QStringList{QStringLiteral("2A"), QStringLiteral("3A")}));
    // 22 of class 2 and 9 of class 3 are left.
    EXPECT_EQ(lookup::VEDENalunni(QStringLiteral("LIB1")), 31);
    EXPECT_EQ(lookup::VEDENalunni(QStringLiteral("NESSUNO")), 0);
}

TEST_F(Sezioni, DaUnRecordsetDelJoinESiglaDeiFlag) {
    articolo(QStringLiteral("LIB1"), QStringLiteral("Grammatica"), {{QStringLiteral("PRIORITA"), QStringLiteral("9")}});
    adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), QStringLiteral("AB"), QStringLiteral("S"),
             QVariant(), QStringLiteral("N"), QStringLiteral("3"));
    db::Recordset rs = arc->openRecordset(
        QStringLiteral("SELECT * FROM vlm_rad INNER JOIN vlm_art ON vlm_rad.CODICELIB = vlm_art.CODICE"));
    // The adoption's priority, not the article's.
    EXPECT_EQ(LEGGEsezioni(rs), QStringLiteral("AB-_1-_1-_2N-_3S-_43"));
    // The recordset must still stand on its row, because the same one is read again for the flags.
    EXPECT_FALSE(rs.EOF_());
    EXPECT_EQ(CARICAnpc(rs), QStringLiteral("S  N"));

    // A null flag takes two spaces and an empty one none: three nulls make six spaces, while
    // empty, N, empty make a bare N.
    struct Caso {
        QVariant n, p, c;
        const char* atteso;
    } casi[] = {{QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("S"), "SNS"},
                {QVariant(), QVariant(), QVariant(), "      "},
                {QStringLiteral(""), QStringLiteral("N"), QStringLiteral(""), "N"}};
    for (const Caso& c : casi) {
        db::Recordset r = arc->openRecordset(QStringLiteral("SELECT ? AS NUOVAADO, ? AS INPOSSESSO, ? AS CONSIGLIAT"),
                                             {c.n, c.p, c.c});
        EXPECT_EQ(CARICAnpc(r), QString::fromLatin1(c.atteso));
    }
}

} // namespace
} // namespace velmo::adoptions::test
