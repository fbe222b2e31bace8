// Version constants, the workstation's version file and the short date format.
#include "app/launcher_versions.h"
#include "platform/context.h"
#include "util/edition.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::app;
using namespace velmo::util;

namespace {

// The context is shared by the tests of this program, so it is reset before the constants are
// loaded and again at the end, to leave no version behind for the next test.
TEST(StartupVersions, TheVersionWindowSetsTheConstants) {
    resetContext();
    // A year is put in first so that the empty value checked below proves that the load clears it.
    ctx().ANNOcatalogo = QStringLiteral("2012");
    frmVersione_Load(Edition::Velmomax);
    EXPECT_EQ(ctx().VERSIONEeseguibile, QStringLiteral("2.0.3"));
    EXPECT_EQ(ctx().VERSIONEarchivio, QStringLiteral("2.7.8"));
    EXPECT_EQ(ctx().VERSIONEsistema, QStringLiteral("1.5"));
    EXPECT_EQ(ctx().VERSIONEcomune, QStringLiteral("1.1"));
    EXPECT_EQ(ctx().ANNOcatalogo, QString());
    resetContext();
}

TEST(StartupVersions, VersionFileCases) {
    struct Case {
        // The optional keeps a missing file apart from a file whose first line is empty; both are
        // accepted.
        std::optional<QString> recorded;
        bool accepted;
    };
    // Apart from letter case the match is exact: nothing is trimmed.
    const Case cases[] = {
        {std::nullopt, true},                        // no file
        {QString(), true},                           // empty first line
        {QStringLiteral("2.0.3"), true},
        {QStringLiteral("2.0.3"), true},
        {QStringLiteral("2.0.2"), false},            // an older version
        {QStringLiteral("2.0.3 "), false},           // a trailing blank differs
        {QStringLiteral(" 2.0.3"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versioneAccettata(c.recorded, QStringLiteral("2.0.3")), c.accepted)
            << c.recorded.value_or(QStringLiteral("<none>")).toStdString();
    // Letter case is ignored.
    EXPECT_TRUE(versioneAccettata(QStringLiteral("2.0.3-beta"), QStringLiteral("2.0.3-BETA")));
    // A suffix counts as a difference, so matching the beginning of the version is not enough.
    EXPECT_FALSE(versioneAccettata(QStringLiteral("2.0.3-beta"), QStringLiteral("2.0.3")));
}

TEST(StartupVersions, DateFormatCases) {
    // Day and month both have one digit, so a format that does not pad them gives a shorter text.
    const QDate day(2013, 3, 5);
    struct Case {
        const char* format;
        bool accepted;
    };
    // The accepted rows all give ten characters, whatever the separator or the order of the parts.
    // Padding alone is not enough: dd/MM/yy gives only eight.
    const Case cases[] = {
        {"d/M/yyyy", false},     // 5/3/2013: 8 characters
        {"dd/MM/yy", false},     // 05/03/13
        {"d/MM/yyyy", false},    // 5/03/2013: 9 characters
        {"dd/MM/yyyy", true},    // 05/03/2013
        {"yyyy-MM-dd", true},    // 2013-03-05
        {"dd.MM.yyyy", true},
    };
    // The verdict falls on the formatted text and not on the pattern, so it depends on the day
    // passed in: d/M/yyyy gives 5/3/2013 here and is refused, but 15/12/2013 has ten characters
    // and passes.
    for (const auto& c : cases)
        EXPECT_EQ(formatoDataAccettato(day, QString::fromUtf8(c.format)), c.accepted) << c.format;
    // A two-digit day makes a format pass that a one-digit day refuses.
    EXPECT_TRUE(formatoDataAccettato(QDate(2013, 12, 15), QStringLiteral("d/M/yyyy")));
}

} // namespace
