/*
 * Tests two ways of keeping a password: the reversible character shift of PWDcripta and
 * PWDdecripta, and the one-way hash made by hashPassword and checked by passwordMatches. The shift
 * tests scramble a text, then undo it with the same key and mode, since a different pair would
 * give other characters. PWDcripta also writes to the key it receives, so what a test passes on
 * afterwards may not be what it started with. The two meet in passwordMatches, which accepts a
 * hash as well as a value scrambled under an empty key in position mode.
 */
#include "platform/jeterror.h"
#include "util/password_hash.h"
#include "util/pwdcripta.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::util;

namespace {

struct RoundTrip {
    QString text;
    QString key;
    // False adds each character's position, counted from 1, on top of the shift; true adds the
    // shift alone.
    bool mode;
};

TEST(PWDcripta, RoundTripsInBothModesAndWithEitherSignOfShift) {
    const RoundTrip cases[] = {
        {QStringLiteral("segreto"), QString(), false},
        {QStringLiteral("segreto"), QString(), true},
        {QStringLiteral("Perché sì  ok"), QStringLiteral("5"), false},
        {QStringLiteral("Perché sì  ok"), QStringLiteral("5"), true},
        {QStringLiteral("xyz"), QStringLiteral("-40"), false},
        {QStringLiteral("xyz"), QStringLiteral("-40"), true},
        {QStringLiteral("€‚ƒ"), QStringLiteral("3"), true},   // the code page's upper half
        {QStringLiteral("N"), QString(), false},
    };
    for (const auto& c : cases) {
        // PWDcripta needs a key it can write to, and the case is const. The copy, filled in by the
        // first call, then serves the second.
        QString key = c.key;
        const QString scrambled = PWDcripta(c.text, key, c.mode);
        EXPECT_EQ(scrambled.size(), c.text.size()) << c.text.toStdString();
        EXPECT_NE(scrambled, c.text);
        EXPECT_EQ(PWDdecripta(scrambled, key, c.mode), c.text) << c.text.toStdString();
    }
}

TEST(PWDcripta, ShiftsEveryCharacterByTheShiftAndInPositionModeByItsPosition) {
    QString key = QStringLiteral("2");
    EXPECT_EQ(PWDcripta(QStringLiteral("abc"), key, true), QStringLiteral("cde"));
    // Position mode with shift 2: a is 97 + 2 + 1 = 100 (d), b is 98 + 2 + 2 = 102 (f), c is 99 +
    // 2 + 3 = 104 (h).
    EXPECT_EQ(PWDcripta(QStringLiteral("abc"), key, false), QStringLiteral("dfh"));
    EXPECT_EQ(PWDcripta(QStringLiteral("aa"), key, true), QStringLiteral("cc"));
    const QString positional = PWDcripta(QStringLiteral("aa"), key, false);
    EXPECT_NE(positional[0], positional[1]);
    EXPECT_EQ(PWDcripta(QStringLiteral("a b"), key, true), QStringLiteral("c\"d"));   // the blank moves too
}

TEST(PWDcripta, AnEmptyKeyIsGivenBackAsTheDefaultShift) {
    QString key;
    const QString scrambled = PWDcripta(QStringLiteral("pwd"), key, false);
    EXPECT_EQ(key, QString::number(PWD_DEFAULT_SHIFT));
    EXPECT_EQ(PWDdecripta(scrambled, key, false), QStringLiteral("pwd"));
    // The reverse direction reads an empty key as the default shift too, so a caller that never
    // kept the returned key can still unscramble.
    EXPECT_EQ(PWDdecripta(scrambled, QString(), false), QStringLiteral("pwd"));
    QString numeric = QStringLiteral(" 07 ");
    PWDcripta(QStringLiteral("x"), numeric, true);
    // The key comes back as the plain number that was used, without blanks or leading zeros.
    EXPECT_EQ(numeric, QStringLiteral("7"));
}

TEST(PWDcripta, EmptyTextGivesEmptyText) {
    QString key = QStringLiteral("9");
    EXPECT_EQ(PWDcripta(QString(), key, false), QString());
    EXPECT_EQ(PWDdecripta(QString(), key, false), QString());
}

TEST(PWDcripta, FailsWhenACodeLeavesTheCodePage) {
    // A long text in position mode passes code 255 sooner or later.
    const QString longText(300, QLatin1Char('a'));
    QString key;
    try {
        PWDcripta(longText, key, false);
        FAIL() << "no error";
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), 5);
    }
    EXPECT_TRUE(key.isEmpty()) << "the key is given back only on success";
    QString negative = QStringLiteral("-100");
    // A blank is 32, and 32 - 100 = -68 has no character. Scrambling throws here, whereas
    // PWDdecripta skips such a character.
    EXPECT_THROW(PWDcripta(QStringLiteral(" "), negative, true), JetError);
    QString bad = QStringLiteral("abc");
    try {
        PWDcripta(QStringLiteral("x"), bad, true);
        FAIL() << "no error";
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), 13);
    }
}

TEST(PWDdecripta, LeavesOutWhatCannotBeUnshifted) {
    // Codes 1 and 2 minus shift 5 fall below 0; 'z' comes back as 'u'.
    const QString text = QString(QChar(1)) + QChar(2) + QLatin1Char('z');
    EXPECT_EQ(PWDdecripta(text, QStringLiteral("5"), true), QStringLiteral("u"));
    EXPECT_EQ(PWDdecripta(QString(QChar(1)) + QChar(2), QStringLiteral("5"), true), QString());
    // A key that is no number gives an empty result in this direction, not error 13 as in
    // PWDcripta.
    EXPECT_EQ(PWDdecripta(QStringLiteral("abc"), QStringLiteral("nonnumerico"), true), QString());
}

TEST(PasswordHash, SaltedHashesVerifyAndDifferEachTime) {
    const QString a = hashPassword(QStringLiteral("Segreto1"));
    const QString b = hashPassword(QStringLiteral("Segreto1"));
    EXPECT_TRUE(isPasswordHash(a));
    // Equal passwords give different hashes, so a stored hash has to be checked through
    // passwordMatches, never by hashing again and comparing.
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.contains(QStringLiteral("Segreto1")));
    EXPECT_TRUE(passwordMatches(a, QStringLiteral("Segreto1")));
    EXPECT_FALSE(passwordMatches(a, QStringLiteral("segreto1")));   // case counts
    EXPECT_FALSE(passwordMatches(a, QString()));
}

TEST(PasswordHash, EmptyPasswordAsksNoneAndOlderScrambledValuesStillMatch) {
    EXPECT_EQ(hashPassword(QString()), QString());
    EXPECT_TRUE(passwordMatches(QString(), QStringLiteral("qualsiasi")));
    const QString old = PWDcripta(QStringLiteral("vecchia"), QString(), false);
    EXPECT_FALSE(isPasswordHash(old));
    EXPECT_TRUE(passwordMatches(old, QStringLiteral("vecchia")));
    EXPECT_FALSE(passwordMatches(old, QStringLiteral("Vecchia")));
    // The right prefix with unusable fields counts as no match and raises nothing.
    EXPECT_FALSE(passwordMatches(QStringLiteral("pbkdf2-sha256$x$y$z"), QStringLiteral("x")));
}

} // namespace
