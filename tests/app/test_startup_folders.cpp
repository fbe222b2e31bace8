// Folder derivation of the start-up: the candidate installation folders, a network start,
// the workstation override and the system database picked in the file dialog.
#include "app/launcher_folders.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace velmo::app;

namespace {

// The first two names end the expected paths in the tables below, the system database under Sys
// and the common one under SYS, so changing a name here means changing those rows too.
const FolderNames kNames{QStringLiteral("VELMOMAX_SYS.MDB"), QStringLiteral("VELMOMAX_COM.MDB"), QStringLiteral("VELMO")};

// The first three fields are the input and the rest the expected result. Rows fill them by
// position, so a new or moved field shifts every row.
struct FolderCase {
    const char* exe;
    const char* override_;
    std::vector<const char*> existing;   // system databases present (compared without case)
    const char* dati;
    const char* programma;
    const char* dbcomune;
    // Compared only for a local start; the network rows leave it empty.
    const char* existence;
    bool network;
    // Expected answer of installationMissing: true in the rows with no system database, no
    // override and no network start.
    bool question;
};

// Stands in for the disk, so the cases need no real files. Whole paths are compared: an entry
// without a drive, such as \dizoroze\Sys\VELMOMAX_SYS.MDB, does not match the same path written
// with c: in front.
FileTest filesAmong(const std::vector<const char*>& existing) {
    QSet<QString> set;
    for (const char* f : existing)
        set.insert(QString::fromUtf8(f).toUpper());
    // The set is captured by value because the returned function outlives this local; a reference
    // would dangle.
    return [set](const QString& p) { return set.contains(p.toUpper()); };
}

TEST(StartupFolders, DerivesTheFoldersOfEveryKindOfStart) {
    // Unlike the existence lookup, the expected folders are compared with their letter case, so
    // c:\DIZOroze for the data and c:\DIZORoze for the program are both part of the check.
    // C:\Programmi\Velmo without its own database falls back to c:\DIZOROZE, while D:\APPS\VELMO
    // keeps its own folder and only raises the question.
    const FolderCase cases[] = {
        // The fixed installation folders, in any letter case.
        {R"(C:\DIZOROZE)", "", {R"(\dizoroze\Sys\VELMOMAX_SYS.MDB)"}, R"(c:\DIZOroze)", R"(c:\DIZORoze)",
         R"(c:\DIZORoze\SYS\VELMOMAX_COM.MDB)", R"(\dizoroze\Sys\VELMOMAX_SYS.MDB)", false, false},
        {R"(c:\dizoroze)", "", {}, R"(c:\DIZOroze)", R"(c:\DIZORoze)", R"(c:\DIZORoze\SYS\VELMOMAX_COM.MDB)",
         R"(\dizoroze\Sys\VELMOMAX_SYS.MDB)", false, true},
        {R"(C:\RURIVUDUV)", "", {R"(\RURIVUDUV\Sys\VELMOMAX_SYS.MDB)"}, R"(c:\RURIVUduv)", R"(c:\RURIVUduv)",
         R"(c:\RURIVUDUV\SYS\VELMOMAX_COM.MDB)", R"(\RURIVUDUV\Sys\VELMOMAX_SYS.MDB)", false, false},
        {R"(C:\VelmoNew)", "", {R"(\velmoNEW\Sys\VELMOMAX_SYS.MDB)"}, R"(c:\VELMONEW)", R"(c:\VELMONEW)",
         R"(c:\VELMONEW\SYS\VELMOMAX_COM.MDB)", R"(\velmoNEW\Sys\VELMOMAX_SYS.MDB)", false, false},
        // C:\PROGRAMMI\VELMO with and without its own system database.
        {R"(C:\Programmi\Velmo)", "", {R"(C:\Programmi\Velmo\Sys\VELMOMAX_SYS.MDB)"}, R"(C:\Programmi\Velmo)", "",
         R"(C:\Programmi\Velmo\SYS\VELMOMAX_COM.MDB)", R"(C:\Programmi\Velmo\Sys\VELMOMAX_SYS.MDB)", false, false},
        {R"(C:\Programmi\Velmo)", "", {}, R"(c:\DIZOROZE)", "", R"(c:\DIZOROZE\SYS\VELMOMAX_COM.MDB)",
         R"(\dorvik\Sys\VELMOMAX_SYS.MDB)", false, true},
        // Any other folder.
        {R"(D:\APPS\VELMO)", "", {R"(D:\APPS\VELMO\Sys\VELMOMAX_SYS.MDB)"}, R"(D:\APPS\VELMO)", "",
         R"(D:\APPS\VELMO\SYS\VELMOMAX_COM.MDB)", R"(D:\APPS\VELMO\Sys\VELMOMAX_SYS.MDB)", false, false},
        {R"(D:\APPS\VELMO)", "", {}, R"(D:\APPS\VELMO)", "", R"(D:\APPS\VELMO\SYS\VELMOMAX_COM.MDB)",
         R"(D:\APPS\VELMO\Sys\VELMOMAX_SYS.MDB)", false, true},
        // A network start: the share and the last folder name; no question even with nothing there.
        {R"(\\srv\share\a\b\dizoroze)", "", {}, R"(\\srv\share\dizoroze)", "",
         R"(\\srv\share\dizoroze\SYS\VELMOMAX_COM.MDB)", "", true, false},
        // The workstation override replaces the data folder and suppresses the question.
        {R"(C:\DIZOROZE)", R"(\\SRV\ALTRO)", {}, R"(\\SRV\ALTRO)", R"(c:\DIZORoze)", R"(\\SRV\ALTRO\SYS\VELMOMAX_COM.MDB)",
         R"(\dizoroze\Sys\VELMOMAX_SYS.MDB)", false, false},
        {R"(D:\APPS\VELMO)", R"(E:\DATI)", {}, R"(E:\DATI)", "", R"(E:\DATI\SYS\VELMOMAX_COM.MDB)",
         R"(D:\APPS\VELMO\Sys\VELMOMAX_SYS.MDB)", false, false},
        {R"(\\srv\share\progs\dizoroze)", R"(E:\DATI)", {}, R"(E:\DATI)", "", R"(E:\DATI\SYS\VELMOMAX_COM.MDB)", "",
         true, false},
    };
    for (const auto& c : cases) {
        // A failed EXPECT does not stop the loop, so the trace has to tell which start it belongs
        // to.
        SCOPED_TRACE(std::string(c.exe) + " override " + c.override_);
        const auto exists = filesAmong(c.existing);
        const QString override_ = QString::fromUtf8(c.override_);
        const FolderPlan p = deriveFolders(QString::fromUtf8(c.exe), override_, kNames, exists);
        EXPECT_EQ(p.PERCORSOdati, QString::fromUtf8(c.dati));
        EXPECT_EQ(p.PERCORSOprogramma, QString::fromUtf8(c.programma));
        EXPECT_EQ(p.PERCORSOdbcomune, QString::fromUtf8(c.dbcomune));
        if (!c.network) {
            EXPECT_EQ(p.existencePath, QString::fromUtf8(c.existence));
        }
        EXPECT_EQ(p.networkStart, c.network);
        // The override goes in again beside the plan, since the existence path alone does not
        // settle the answer: D:\APPS\VELMO with no database gives the same path in both rows, but
        // true without an override and false with E:\DATI.
        EXPECT_EQ(installationMissing(p, override_, exists), c.question);
    }
}

TEST(StartupFolders, TheChosenSystemDatabaseFixesOnlyTheDataFolder) {
    const auto exists = filesAmong({R"(X:\VELMO\SYS\COPIA.MDB)", R"(X:\A\SYS\B\SYS\F.MDB)"});
    struct Case {
        const char* chosen;
        ChosenSystemDb::Outcome outcome;
        const char* path;
        const char* data;
    };
    // The location is judged before the existence: x:\velmo\dati\copia.mdb is not among the files
    // either, yet the outcome is NotInSys and not Missing. Missing is left for a path that does
    // lie in SYS, like ALTRO.MDB.
    const Case cases[] = {
        {"", ChosenSystemDb::Outcome::Empty, "", ""},
        {R"(x:\velmo\sys\copia.mdb)", ChosenSystemDb::Outcome::Accepted, R"(X:\VELMO\SYS\COPIA.MDB)", R"(X:\VELMO)"},
        {R"(X:\A\SYS\B\SYS\F.MDB)", ChosenSystemDb::Outcome::Accepted, R"(X:\A\SYS\B\SYS\F.MDB)", R"(X:\A)"},
        {R"(x:\velmo\dati\copia.mdb)", ChosenSystemDb::Outcome::NotInSys, R"(X:\VELMO\DATI\COPIA.MDB)", ""},
        {R"(X:\VELMO\SYS\ALTRO.MDB)", ChosenSystemDb::Outcome::Missing, R"(X:\VELMO\SYS\ALTRO.MDB)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const ChosenSystemDb r = evaluateChosenSystemDb(QString::fromUtf8(c.chosen), exists);
        EXPECT_EQ(r.outcome, c.outcome);
        // The path comes back in capitals even when the choice is refused, whereas the data folder
        // is filled only for an accepted one.
        EXPECT_EQ(r.path, QString::fromUtf8(c.path));
        EXPECT_EQ(r.dataFolder, QString::fromUtf8(c.data));
    }
}

// The network start adds .NET to the local name, so the two kinds of start never share a marker.
TEST(StartupFolders, MarkerFileTakesItsNetworkName) {
    EXPECT_EQ(markerFile(false), QStringLiteral(R"(c:\CART_VELMO)"));
    EXPECT_EQ(markerFile(true), QStringLiteral(R"(c:\CART_VELMO.NET)"));
}

} // namespace
