// The pupil counts of a title per section: opening marks and creates, saving stores the typed
// counts and drops the sections no longer in the sections text.
#include "fixture.h"

#include "adoptions/alunni.h"

#include <gtest/gtest.h>

namespace velmo::adoptions::test {
namespace {

class Alunni : public AdozioniTest {
protected:
    const QString sc = QStringLiteral("SC1"), cl = QStringLiteral("1"), art = QStringLiteral("LIB1");
    QStringList stato() {
        return righe(QStringLiteral("SELECT SEZIONE, ALUNNI, IFNULL(TEST, '') FROM vlm_alu WHERE CODICE = ? ORDER BY rowid"), {art});
    }
};

TEST_F(Alunni, AperturaCreaLeSezioniNuoveESalvataggioTogliePerseLeAltre) {
    alunni(sc, cl, art, QStringLiteral("c"), 21);   // stored in lower case: the same section
    alunni(sc, cl, art, QStringLiteral("D"), 15);   // no longer among the sections
    alunni(sc, QStringLiteral("2"), art, QStringLiteral("A"), 30);  // another class
    const auto v = APREalunni(*arc, sc, cl, QStringLiteral("ABC"), art);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ((QStringList{v[0].sezione + v[0].alunni, v[1].sezione + v[1].alunni, v[2].sezione + v[2].alunni}),
              (QStringList{"A0", "B0", "C21"}));
    EXPECT_EQ(stato(), (QStringList{"c|21|L", "D|15|", "A|30|", "A|0|L", "B|0|L"}));

    SALVAalunni(*arc, sc, cl, QStringLiteral("ABC"), art, {QStringLiteral("7"), QString(), QStringLiteral("1,")});
    EXPECT_EQ(stato(), (QStringList{"c|1|A", "A|30|", "A|7|A", "B|0|A"}));
}

TEST_F(Alunni, SezioniRipetuteDoppieEOltreLaDiciannovesima) {
    // The same letter twice: one row, the later box counts.
    alunni(sc, cl, art, QStringLiteral("A"), 5);
    APREalunni(*arc, sc, cl, QStringLiteral("AA"), art);
    SALVAalunni(*arc, sc, cl, QStringLiteral("AA"), art, {QStringLiteral("3"), QStringLiteral("4")});
    EXPECT_EQ(stato(), QStringList{QStringLiteral("A|4|A")});
    EXPECT_EQ(val(QStringLiteral("SELECT COUNT(*) FROM vlm_alu")).toInt(), 1);

    // Sections after the nineteenth get rows, keep their counts and survive the save.
    arc->execute(QStringLiteral("DELETE FROM vlm_alu"));
    const QString lunghe = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    alunni(sc, cl, art, QStringLiteral("T"), 12);
    EXPECT_EQ(APREalunni(*arc, sc, cl, lunghe, art).size(), 19u);
    SALVAalunni(*arc, sc, cl, lunghe, art, QStringList(19, QStringLiteral("2")));
    EXPECT_EQ(val(QStringLiteral("SELECT ALUNNI FROM vlm_alu WHERE SEZIONE = 'T'")).toInt(), 12);
    EXPECT_EQ(val(QStringLiteral("SELECT TOTAL(ALUNNI) FROM vlm_alu")).toInt(), 19 * 2 + 12);
}

TEST_F(Alunni, NumeroDigitato) {
    struct Caso {
        const char* testo;
        int n;
    } casi[] = {{"", 0}, {"7", 7}, {" 12", 12}, {"1,", 1}, {"2,5", 2}, {"x3", 0}, {"-1", -1}};
    for (const Caso& c : casi)
        EXPECT_EQ(numeroAlunni(QString::fromLatin1(c.testo)), c.n) << c.testo;
}

} // namespace
} // namespace velmo::adoptions::test
