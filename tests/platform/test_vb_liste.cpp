/*
 * Checks the sharing promised by vb::lastingText by comparing constData() addresses as well as
 * letters: equal texts must share one buffer, even across threads, and a caller's edits must never
 * reach it.
 */
#include "platform/vb_liste.h"

#include <gtest/gtest.h>

#include <QString>

#include <thread>

using namespace velmo;

namespace {

TEST(LastingText, OneHeldCopyPerTextWhateverStringItCameFrom) {
    const QString a = vb::lastingText(QStringLiteral("    1234,56"));
    QString daAltro = QStringLiteral("  ") + QStringLiteral("  1234,56"); // the same letters, another string
    const QString b = vb::lastingText(daAltro);
    EXPECT_EQ(a, QStringLiteral("    1234,56"));
    EXPECT_EQ(a.constData(), b.constData());
    // The string handed in stays the caller's: changing it changes nothing held.
    daAltro[0] = QLatin1Char('X');
    EXPECT_EQ(vb::lastingText(QStringLiteral("    1234,56")), QStringLiteral("    1234,56"));
    EXPECT_NE(vb::lastingText(QStringLiteral("Editore 12 -f00012")).constData(), a.constData());
}

TEST(LastingText, ACopyChangedIsItsOwnAndTheHeldTextStays) {
    QString c = vb::lastingText(QStringLiteral("15-03-24"));
    // Taken before the append, while c still shares the held buffer. Changing c makes it detach
    // onto a buffer of its own, so this address can still be compared with d's below.
    const QChar* tenuto = c.constData();
    c.append(QLatin1Char('!'));
    c[0] = QLatin1Char('2');
    EXPECT_EQ(c, QStringLiteral("25-03-24!"));
    const QString d = vb::lastingText(QStringLiteral("15-03-24"));
    EXPECT_EQ(d, QStringLiteral("15-03-24"));
    EXPECT_EQ(d.constData(), tenuto);
    // One past the last letter must be a zero, for readers that run up to a terminator.
    EXPECT_EQ(d.utf16()[d.size()], u'\0');
}

TEST(LastingText, EmptyAndOverlongTextsComeBackAsTheyAre) {
    EXPECT_TRUE(vb::lastingText(QString()).isNull());
    const QString vuoto(QLatin1String(""));
    EXPECT_FALSE(vb::lastingText(vuoto).isNull());
    EXPECT_TRUE(vb::lastingText(vuoto).isEmpty());
    // 65536 letters; getting the same address back shows that no second buffer was made for them.
    const QString lungo(1 << 16, QLatin1Char('a'));
    EXPECT_EQ(vb::lastingText(lungo).constData(), lungo.constData());
}

TEST(LastingText, AnotherThreadFindsTheSameHeldText) {
    const QString qui = vb::lastingText(QStringLiteral("FT A1234"));
    const QChar* la = nullptr;
    // The join orders the write to la before the read below, so a plain pointer is enough.
    std::thread t([&la] { la = vb::lastingText(QStringLiteral("FT A1234")).constData(); });
    t.join();
    EXPECT_EQ(la, qui.constData());
}

} // namespace
