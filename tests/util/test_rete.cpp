/*
 * Checks how RETEcartella and RETEpercorso cut a path: the first gives the last folder name, the
 * second the server and share. Both work on the text alone, so the odd results for short or
 * unusual paths are pinned here as they are. Joined with a backslash, the two name a folder
 * directly under the share.
 */
#include "platform/jeterror.h"
#include "util/rete.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::util;

namespace {

struct ReteCase {
    const char* path;
    // The expected result, of whichever function the test calls.
    const char* cartella;
};

TEST(Rete, RETEcartellaTakesTheLastFolderName) {
    const ReteCase cases[] = {
        {R"(\\SRV\DATI\PROGRAMMA)", "PROGRAMMA"},
        {R"(\\SRV\DATI\A\B)", "B"},
        {R"(\\SRV\DATI\)", ""},            // ends with a backslash
        {R"(C:\)", ""},                    // bare drive root
        {R"(D:PROGRAMMA)", "PROGRAMMA"},   // drive-relative: the colon is dropped
        {"PROGRAMMA", "ROGRAMMA"},         // no separator: the tail of length n - 1
        {"", ""},
        {"A", "A"},
        {"AB", "B"},
        {R"(C:\DIZOROZE)", "DIZOROZE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RETEcartella(QString::fromUtf8(c.path)), QString::fromUtf8(c.cartella)) << c.path;
}

TEST(Rete, RETEpercorsoCutsAtTheFourthBackslash) {
    const ReteCase cases[] = {
        {R"(\\SRV\DATI\PROGRAMMA)", R"(\\SRV\DATI)"},
        {R"(\\SRV\DATI\PROGRAMMA\SYS\FILE.MDB)", R"(\\SRV\DATI)"},
        {R"(\\SRV\PROGRAMMA)", R"(\\SRV\PROGRAMM)"},   // three backslashes: last character dropped
        {R"(\\SRV\DATI\A\B)", R"(\\SRV\DATI)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RETEpercorso(QString::fromUtf8(c.path)), QString::fromUtf8(c.cartella)) << c.path;
}

// Unlike RETEcartella, which returns an empty text for an empty path, this one throws.
TEST(Rete, RETEpercorsoOfAnEmptyPathIsAnInvalidArgument) {
    try {
        RETEpercorso(QString());
        FAIL() << "no error";
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

TEST(Rete, TheTwoJoinIntoTheDataFolderOfANetworkStart) {
    const QString exe = QStringLiteral(R"(\\SRV\DATI\A\B)");
    // The level between share and last folder drops out: A is gone from the result.
    EXPECT_EQ(RETEpercorso(exe) + QStringLiteral("\\") + RETEcartella(exe), QStringLiteral(R"(\\SRV\DATI\B)"));
}

} // namespace
