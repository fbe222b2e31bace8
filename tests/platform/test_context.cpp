#include "platform/context.h"

#include <gtest/gtest.h>

using namespace velmo;

namespace {

TEST(Context, OneObjectThatResetEmpties)
{
    Context& c = ctx();
    EXPECT_EQ(&c, &ctx());
    c.UTENTEcorrente = QStringLiteral("01");
    c.PERCORSOdati = QStringLiteral("C:\\DATI");
    resetContext();
    EXPECT_EQ(&c, &ctx()); // a reference taken before stays valid
    EXPECT_TRUE(ctx().UTENTEcorrente.isEmpty());
    EXPECT_TRUE(ctx().PERCORSOdati.isEmpty());
    EXPECT_EQ(ctx().DBsistema, nullptr);
}

TEST(ProgramEnd, ThrowsInTests)
{
    setProgramEndThrows(true);
    try {
        programEnd(3);
        FAIL() << "programEnd returned";
    } catch (const ProgramEnded& e) {
        EXPECT_EQ(e.code, 3);
    }
}

TEST(ProgramEndDeathTest, EndsTheProcessAtOnceInTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setProgramEndThrows(false);
            std::fputs("uscita", stderr);
            programEnd(4);
        },
        ::testing::ExitedWithCode(4), "uscita");
    setProgramEndThrows(true);
}

TEST(Clock, InjectableAndRestorable)
{
    const QDateTime fixed(QDate(2013, 3, 5), QTime(8, 30));
    setClock([&] { return fixed; });
    EXPECT_EQ(now(), fixed);
    EXPECT_EQ(today(), QDate(2013, 3, 5));
    EXPECT_EQ(nowTime(), QTime(8, 30));
    setClock({});
    EXPECT_LE(std::llabs(now().secsTo(QDateTime::currentDateTime())), 5);
    // The time of day as Qt's local time gives it (a wrap at midnight aside).
    const int scarto = std::abs(nowTime().secsTo(QDateTime::currentDateTime().time()));
    EXPECT_TRUE(scarto <= 5 || scarto >= 86400 - 5) << scarto;
}

TEST(ShortDateFormat, OverrideAndSystemDefault)
{
    setShortDateFormat(QStringLiteral("d/M/yyyy"));
    EXPECT_EQ(shortDateFormat(), QStringLiteral("d/M/yyyy"));
    setShortDateFormat(QString());

    // Without a regional setting, or with one the system lacks, the program's own
    // "GG/MM/AAAA" applies (Qt's CLDR formats would give a two-digit year).
    const QByteArray saved = qgetenv("LC_ALL");
    const bool had = qEnvironmentVariableIsSet("LC_ALL");
    for (const char* name : {"C", "C.UTF-8", "POSIX", "xx_NOWHERE.UTF-8"}) {
        qputenv("LC_ALL", name);
        EXPECT_EQ(shortDateFormat(), QStringLiteral("dd/MM/yyyy")) << name;
    }
    if (had)
        qputenv("LC_ALL", saved);
    else
        qunsetenv("LC_ALL");
    EXPECT_FALSE(shortDateFormat().isEmpty());
}

} // namespace
