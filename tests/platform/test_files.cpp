/*
 * Checks how velmo::files turns Windows paths into host paths and back, and how it reads, writes,
 * copies, renames, removes and lists files named by them. The Files fixture gives its tests a
 * temporary drives root, where a drive is a folder named by its letter and a share is
 * unc/server/share. A test prepares its files through that root, calls the functions with Windows
 * paths, often spelled in another case, and compares the result with the host path or the raw
 * bytes on disk. Checks of names and path text need no drives. The closing tests drive
 * VELMO_DRIVES directly, to see the root followed, restored and prepared.
 */
#include "platform/files.h"
#include "support/temp_drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>

using namespace velmo;
using velmo::testing::TempDrives;

namespace {

// GoogleTest builds a new fixture for each test, so files, drives and shares made in one are not
// there in the next. Drive C is there from the start; D and the shares are not, until a test adds
// them.
class Files : public ::testing::Test {
protected:
    // Must live as long as the test: its constructor points VELMO_DRIVES at the temporary root,
    // and its destructor puts the old value back and removes the folder.
    TempDrives drives;
    // Builds the expected host path by plain joining, without going through files::, so that a
    // mistake in the mapping cannot hide in both sides of a comparison.
    QString under(const QString& rel) const { return drives.root() + u'/' + rel; }
};

// --- mapping ---------------------------------------------------------------------------------

struct MapCase {
    const char* win;
    const char* host; // relative to the drives root
    friend void PrintTo(const MapCase& c, std::ostream* os) { *os << c.win; }
};

// Files is already a ::testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PathMapping : public Files, public ::testing::WithParamInterface<MapCase> {};

TEST_P(PathMapping, WindowsPathToHost)
{
    // No file of these names is on disk, so the rest of the path keeps the spelling given while
    // the drive letter goes to lower case: "c:\A" gives "c/A".
    EXPECT_EQ(files::hostPath(QString::fromUtf8(GetParam().win)), under(QString::fromUtf8(GetParam().host)))
        << GetParam().win;
}

// Doubled and trailing separators vanish, and ".." cannot climb out of its root: "C:\..\..\x"
// stops at the drive and gives "c/x", while "\\srv\sh\..\..\x" stops at the share, not the server,
// and gives "unc/srv/sh/x".
INSTANTIATE_TEST_SUITE_P(
    Files, PathMapping,
    ::testing::Values(MapCase{"C:\\a\\b.txt", "c/a/b.txt"}, MapCase{"c:\\A", "c/A"}, MapCase{"C:\\", "c"},
                      MapCase{"C:", "c"}, MapCase{"C:/a/b", "c/a/b"}, MapCase{"C:\\a\\\\b\\", "c/a/b"},
                      MapCase{"\\dizoroze\\x.txt", "c/dizoroze/x.txt"},   // no drive: C:
                      MapCase{"dati\\x", "c/dati/x"},                     // relative: from C:'s root
                      MapCase{"\\\\Server\\Share\\d\\f.mdb", "unc/Server/Share/d/f.mdb"},
                      MapCase{"C:\\a\\..\\b", "c/b"}, MapCase{"C:\\..\\..\\x", "c/x"},
                      MapCase{"\\\\srv\\sh\\..\\..\\x", "unc/srv/sh/x"}, MapCase{"D:\\x", "d/x"}));

TEST_F(Files, HostPathsAndBadPathsPassThrough)
{
    EXPECT_EQ(files::hostPath(QStringLiteral("/tmp/Abc")), QStringLiteral("/tmp/Abc"));
    EXPECT_EQ(files::hostPath(QString()), QString());
    // A server without a share names no folder, so the result is an empty string; null and empty
    // QStrings compare equal, so either would pass.
    EXPECT_EQ(files::hostPath(QStringLiteral("\\\\serveronly")), QString());
    EXPECT_FALSE(files::fileExists(QStringLiteral("\\\\serveronly")));
}

TEST_F(Files, DrivesExistOnlyWithTheirFolder)
{
    EXPECT_TRUE(files::driveExists(u'C'));
    EXPECT_TRUE(files::driveExists(u'c'));
    EXPECT_FALSE(files::driveExists(u'D'));
    // Z needs no folder of its own, as it stands for the host's root; a digit, below, is no drive
    // at all.
    EXPECT_TRUE(files::driveExists(u'Z'));
    EXPECT_FALSE(files::driveExists(u'1'));
    drives.addDrive(u'D');
    // The same question gave false before the folder was added: the answer must follow the disk,
    // not one remembered from the first call.
    EXPECT_TRUE(files::driveExists(u'D'));
    EXPECT_EQ(files::hostPath(QStringLiteral("d:\\X")), under(QStringLiteral("d/X")));
}

// A folder for Z takes precedence over the host root: "Z:\tmp" is "/tmp" until the folder z is
// added, then "z/tmp" under the drives root.
TEST_F(Files, ZIsTheHostRootUnlessItHasAFolder)
{
    EXPECT_EQ(files::hostPath(QStringLiteral("Z:\\tmp")), QStringLiteral("/tmp"));
    EXPECT_EQ(files::hostPath(QStringLiteral("Z:\\")), QStringLiteral("/"));
    drives.addDrive(u'z');
    EXPECT_EQ(files::hostPath(QStringLiteral("Z:\\tmp")), under(QStringLiteral("z/tmp")));
}

TEST_F(Files, NothingIsCreatedOnAMissingDriveOrShare)
{
    EXPECT_FALSE(files::makeFolder(QStringLiteral("D:\\DATI")));
    EXPECT_FALSE(files::writeLine(QStringLiteral("D:\\x.txt"), QStringLiteral("a")));
    EXPECT_FALSE(files::fileExists(QStringLiteral("D:\\x.txt")));
    EXPECT_FALSE(files::makeFolder(QStringLiteral("\\\\nosrv\\share\\x")));
    // The refused calls must leave no folder behind. A drive exists as soon as its folder does, so
    // a stray "d" would make the next call on D: succeed.
    EXPECT_FALSE(QFileInfo::exists(under(QStringLiteral("d"))));
    EXPECT_FALSE(QFileInfo::exists(under(QStringLiteral("unc"))));
    drives.addShare(QStringLiteral("srv"), QStringLiteral("dati"));
    // Server and share are found without regard to case, and the folders under them that do not
    // exist are made with the spelling given.
    EXPECT_TRUE(files::makeFolder(QStringLiteral("\\\\SRV\\Dati\\Velmo\\SYS")));
    EXPECT_TRUE(QFileInfo(under(QStringLiteral("unc/srv/dati/Velmo/SYS"))).isDir());
}

TEST_F(Files, MixedCaseFindsTheExistingFile)
{
    // The host path returned carries the spelling on disk, which the lookups below must arrive at
    // from another one. The helper makes the parent folders too.
    const QString h = drives.writeFile(QStringLiteral("C:\\DATI\\01_2024\\VELMOMAXARC.MDB"), "x");
    EXPECT_EQ(files::hostPath(QStringLiteral("C:\\dati\\01_2024\\VelmomaxARC.mdb")), h);
    EXPECT_TRUE(files::fileExists(QStringLiteral("c:\\Dati\\01_2024\\velmomaxarc.mdb")));
    // A folder is not a file here, though exists() accepts both.
    EXPECT_FALSE(files::fileExists(QStringLiteral("C:\\dati\\01_2024")));
    EXPECT_TRUE(files::folderExists(QStringLiteral("C:\\dati\\01_2024")));
    EXPECT_TRUE(files::exists(QStringLiteral("C:\\DATI")));
    // Components that do not exist keep the spelling given.
    EXPECT_EQ(files::hostPath(QStringLiteral("C:\\dati\\New\\x.txt")), under(QStringLiteral("c/DATI/New/x.txt")));
    // Accented letters are matched without case too.
    drives.writeFile(QStringLiteral("C:\\ÀRCHIVIO.TXT"), "y");
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\àrchivio.txt")));
}

TEST_F(Files, MixedCaseOnAShare)
{
    drives.addShare(QStringLiteral("server1"), QStringLiteral("Dati"));
    const QString h = drives.writeFile(QStringLiteral("\\\\server1\\Dati\\SYS\\VELMOMAX_SYS.MDB"), "x");
    // The server, the share, the folder and the file are each given in a case other than the one
    // on disk, so the match has to work at all four levels.
    EXPECT_EQ(files::hostPath(QStringLiteral("\\\\SERVER1\\dati\\sys\\Velmomax_sys.mdb")), h);
}

struct WinCase {
    // An entry starting with '/' is used as it is; another is placed under the temporary root,
    // whose path is known only when the test runs.
    const char* host; // relative to the drives root, or absolute when it starts with '/'
    const char* win;
    friend void PrintTo(const WinCase& c, std::ostream* os) { *os << c.host; }
};

class WinForm : public Files, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinForm, HostPathToWindows)
{
    const QString h = QString::fromUtf8(GetParam().host);
    EXPECT_EQ(files::winPath(h.startsWith(u'/') ? h : under(h)), QString::fromUtf8(GetParam().win));
}

// Paths under the drives root take their drive or share form, and those outside it fall to Z. A
// trailing slash is dropped, "d/x/" giving "D:\x", but a drive's root keeps its backslash: "C:\".
// No folder d is needed for this.
INSTANTIATE_TEST_SUITE_P(Files, WinForm,
                         ::testing::Values(WinCase{"c", "C:\\"}, WinCase{"c/A/b.txt", "C:\\A\\b.txt"},
                                           WinCase{"d/x/", "D:\\x"}, WinCase{"unc/srv/sh/x", "\\\\srv\\sh\\x"},
                                           WinCase{"/usr/bin", "Z:\\usr\\bin"}, WinCase{"/", "Z:\\"}));

TEST_F(Files, AppPathIsWindowsFormOfTheExecutablesFolder)
{
    // An empty path drops one set earlier, so that appPathWin() works it out from the executable.
    // The setting outlasts the call, hence the same reset at the end.
    files::setAppPathWin(QString());
    const QString app = files::appPathWin();
    // On Linux /proc/self/exe is a link to the running program; its canonical path gives the real
    // folder to compare with.
    const QString exeDir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
    EXPECT_EQ(files::hostPath(app), exeDir);
    // The test program lies outside the temporary drives root, so its folder can only be expressed
    // through Z.
    EXPECT_TRUE(app.startsWith(QStringLiteral("Z:\\"))) << app.toStdString();
    EXPECT_FALSE(app.endsWith(u'\\'));
    files::setAppPathWin(QStringLiteral("C:\\VELMO"));
    EXPECT_EQ(files::appPathWin(), QStringLiteral("C:\\VELMO"));
    files::setAppPathWin(QString());
    EXPECT_EQ(files::appPathWin(), app);
}

// --- text files ------------------------------------------------------------------------------

TEST_F(Files, OneLineFileIsWin1252WithCrLf)
{
    const QString path = QStringLiteral("C:\\VELMODATI.TXT");
    ASSERT_TRUE(files::writeLine(path, QStringLiteral("C:\\DATI\\Città €")));
    // Raw bytes are compared because reading back through files:: would not show a wrong encoding
    // used both ways. In Windows-1252 "à" is E0 and "€" is 80, one byte each, where UTF-8 would
    // take two and three.
    EXPECT_EQ(drives.readFile(path), QByteArray("C:\\DATI\\Citt\xE0 \x80\r\n"));
    EXPECT_EQ(files::readFirstLine(QStringLiteral("c:\\velmodati.txt")), QStringLiteral("C:\\DATI\\Città €"));
    // Writing again replaces the file.
    ASSERT_TRUE(files::writeLine(path, QStringLiteral("x")));
    EXPECT_EQ(drives.readFile(path), QByteArray("x\r\n"));
}

struct ReadCase {
    const char* bytes;
    const char* firstLine;
    // The count from readLines(), where a line end closes a line and does not open another:
    // "abc\r\n" would count one.
    int lines;
    // Percent-encoded so that line ends show as %0D and %0A in the test's output and do not break
    // it.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << QByteArray(c.bytes).toPercentEncoding().constData(); }
};

class ReadLineEnds : public Files, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadLineEnds, ReadingToleratesLfAndCr)
{
    const QString path = QStringLiteral("C:\\in.txt");
    drives.writeFile(path, QByteArray(GetParam().bytes));
    // The result is optional, so an empty expected line also requires that a value is there: an
    // empty file is read, not reported as missing.
    EXPECT_EQ(files::readFirstLine(path), QString::fromUtf8(GetParam().firstLine));
    const auto lines = files::readLines(path);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->size(), GetParam().lines);
}

// The three line ends are CR LF, LF and CR alone. "a\r\n\r\nb\n" gives "a", "" and "b", so 3: the
// CR LF pair counts once, the blank line is kept, and the last LF adds nothing. An empty file has
// no lines, yet its first line reads as "".
INSTANTIATE_TEST_SUITE_P(Files, ReadLineEnds,
                         ::testing::Values(ReadCase{"abc\r\ndef\r\n", "abc", 2}, ReadCase{"abc\ndef\n", "abc", 2},
                                           ReadCase{"abc", "abc", 1}, ReadCase{"", "", 0},
                                           ReadCase{"abc\rdef", "abc", 2}, ReadCase{"\r\nb", "", 2},
                                           ReadCase{"a\r\n\r\nb\n", "a", 3}));

TEST_F(Files, LinesAndAppending)
{
    const QString path = QStringLiteral("C:\\log.txt");
    ASSERT_TRUE(files::writeLines(path, {QStringLiteral("uno"), QStringLiteral("però")}));
    // The last argument asks for appending; without it the two lines already there would be
    // replaced.
    ASSERT_TRUE(files::writeLines(path, {QStringLiteral("tre")}, true));
    EXPECT_EQ(drives.readFile(path), QByteArray("uno\r\nper\xF2\r\ntre\r\n"));
    EXPECT_EQ(files::readLines(path), QStringList({QStringLiteral("uno"), QStringLiteral("però"), QStringLiteral("tre")}));
    // A missing file gives no value, which sets it apart from an empty one.
    EXPECT_FALSE(files::readFirstLine(QStringLiteral("C:\\missing.txt")).has_value());
    EXPECT_FALSE(files::readLines(QStringLiteral("C:\\missing.txt")).has_value());
}

TEST_F(Files, WritingNeedsTheFolder)
{
    // Writing does not make the parent folder; the caller has to call makeFolder() first.
    EXPECT_FALSE(files::writeLine(QStringLiteral("C:\\NOFOLDER\\x.txt"), QStringLiteral("a")));
    EXPECT_FALSE(QFileInfo::exists(under(QStringLiteral("c/NOFOLDER"))));
    ASSERT_TRUE(files::makeFolder(QStringLiteral("C:\\dir")));
    EXPECT_FALSE(files::writeLine(QStringLiteral("C:\\dir"), QStringLiteral("a"))); // a folder is not a file
}

TEST_F(Files, Bytes)
{
    // The length is given because the first byte is zero: taken as a C string, the array would be
    // empty. The CR LF at the end must come back untouched, with no text conversion.
    const QByteArray b("\x00\x01\xFF\r\n", 5);
    ASSERT_TRUE(files::writeBytes(QStringLiteral("C:\\b.bin"), b));
    EXPECT_EQ(files::readBytes(QStringLiteral("C:\\B.BIN")), b);
    EXPECT_FALSE(files::readBytes(QStringLiteral("C:\\none.bin")).has_value());
}

// --- folders and file operations ------------------------------------------------------------------

TEST_F(Files, MakeFolderWithParents)
{
    EXPECT_TRUE(files::makeFolder(QStringLiteral("C:\\A\\B\\C")));
    EXPECT_TRUE(files::folderExists(QStringLiteral("c:\\a\\b\\c")));
    EXPECT_TRUE(files::makeFolder(QStringLiteral("c:\\a\\b\\c"))); // already there
    EXPECT_TRUE(files::makeFolder(QStringLiteral("c:\\a\\b\\d")));
    // Looked up by its exact host spelling: on a file system that tells case apart, a second tree
    // "a/b" beside "A/B" would make this fail.
    EXPECT_TRUE(QFileInfo(under(QStringLiteral("c/A/B/d"))).isDir()); // existing parts matched without case
    drives.writeFile(QStringLiteral("C:\\file"), "x");
    // A plain file of that name is not taken for the folder, nor can a folder be made beneath it.
    EXPECT_FALSE(files::makeFolder(QStringLiteral("C:\\file")));
    EXPECT_FALSE(files::makeFolder(QStringLiteral("C:\\file\\sub")));
}

TEST_F(Files, CopyFile)
{
    drives.writeFile(QStringLiteral("C:\\SYS\\MODELLO.MDB"), "template");
    ASSERT_TRUE(files::makeFolder(QStringLiteral("C:\\DATI")));
    EXPECT_TRUE(files::copyFile(QStringLiteral("C:\\sys\\modello.mdb"), QStringLiteral("C:\\DATI\\ARC.MDB")));
    EXPECT_EQ(drives.readFile(QStringLiteral("C:\\DATI\\ARC.MDB")), QByteArray("template"));

    drives.writeFile(QStringLiteral("C:\\DATI\\ARC.MDB"), "data");
    // The target is found as ARC.MDB although given in lower case. With false it is refused and
    // its data stays; with true, below, its content is replaced.
    EXPECT_FALSE(files::copyFile(QStringLiteral("C:\\SYS\\MODELLO.MDB"), QStringLiteral("C:\\DATI\\arc.mdb"), false));
    EXPECT_EQ(drives.readFile(QStringLiteral("C:\\DATI\\ARC.MDB")), QByteArray("data"));
    EXPECT_TRUE(files::copyFile(QStringLiteral("C:\\SYS\\MODELLO.MDB"), QStringLiteral("C:\\DATI\\arc.mdb"), true));
    EXPECT_EQ(drives.readFile(QStringLiteral("C:\\DATI\\ARC.MDB")), QByteArray("template"));
    // Into a folder; the same file onto itself; a missing source or target folder.
    EXPECT_TRUE(files::copyFile(QStringLiteral("C:\\SYS\\MODELLO.MDB"), QStringLiteral("C:\\DATI")));
    // Two names and no more: replacing through "arc.mdb" made no second file in another case, and
    // the copy into the folder took the source's name.
    EXPECT_EQ(files::listFolder(QStringLiteral("C:\\DATI")),
              QStringList({QStringLiteral("ARC.MDB"), QStringLiteral("MODELLO.MDB")})); // nothing left behind
    // Source and target are one file under two spellings. Opening the target for writing first
    // would empty the source, so the content is checked after the call.
    EXPECT_TRUE(files::copyFile(QStringLiteral("C:\\SYS\\MODELLO.MDB"), QStringLiteral("c:\\sys\\modello.mdb")));
    EXPECT_EQ(drives.readFile(QStringLiteral("C:\\SYS\\MODELLO.MDB")), QByteArray("template"));
    EXPECT_FALSE(files::copyFile(QStringLiteral("C:\\SYS\\NONE.MDB"), QStringLiteral("C:\\DATI\\X.MDB")));
    // As with writing, the target's folder must be there already.
    EXPECT_FALSE(files::copyFile(QStringLiteral("C:\\SYS\\MODELLO.MDB"), QStringLiteral("C:\\NODIR\\X.MDB")));
    EXPECT_FALSE(files::copyFile(QStringLiteral("C:\\SYS"), QStringLiteral("C:\\DATI\\X")));
}

TEST_F(Files, RemoveFile)
{
    drives.writeFile(QStringLiteral("C:\\T\\a.tmp"), "1");
    drives.writeFile(QStringLiteral("C:\\T\\B.TMP"), "2");
    drives.writeFile(QStringLiteral("C:\\T\\keep.txt"), "3");
    EXPECT_FALSE(files::removeFile(QStringLiteral("C:\\T")));             // a folder
    EXPECT_FALSE(files::removeFile(QStringLiteral("C:\\T\\none.txt")));   // missing
    // The pattern matches without case, so it takes both a.tmp and B.TMP and leaves keep.txt. The
    // result is true when something was removed; the same call repeated finds nothing and gives
    // false.
    EXPECT_TRUE(files::removeFile(QStringLiteral("C:\\t\\*.tmp")));
    EXPECT_EQ(files::listFolder(QStringLiteral("C:\\T")), QStringList({QStringLiteral("keep.txt")}));
    EXPECT_FALSE(files::removeFile(QStringLiteral("C:\\T\\*.tmp")));      // nothing matched
    EXPECT_TRUE(files::removeFile(QStringLiteral("C:\\T\\KEEP.TXT")));
    EXPECT_TRUE(files::folderExists(QStringLiteral("C:\\T")));
}

TEST_F(Files, RenameFile)
{
    drives.writeFile(QStringLiteral("C:\\R\\old.txt"), "1");
    drives.writeFile(QStringLiteral("C:\\R\\other.txt"), "2");
    // Renaming never replaces: other.txt is in the way even when the new name is spelled in
    // another case.
    EXPECT_FALSE(files::renameFile(QStringLiteral("C:\\R\\old.txt"), QStringLiteral("C:\\R\\OTHER.TXT")));
    EXPECT_TRUE(files::renameFile(QStringLiteral("C:\\R\\OLD.TXT"), QStringLiteral("C:\\R\\new.txt")));
    // Here the name found in the way is the file itself, which must not count as an existing
    // target.
    EXPECT_TRUE(files::renameFile(QStringLiteral("C:\\R\\new.txt"), QStringLiteral("C:\\R\\NEW.TXT"))); // case only
    EXPECT_EQ(files::listFolder(QStringLiteral("C:\\R")),
              QStringList({QStringLiteral("NEW.TXT"), QStringLiteral("other.txt")}));
    EXPECT_TRUE(files::renameFile(QStringLiteral("C:\\R"), QStringLiteral("C:\\R2"))); // a folder
    // Renaming the folder took its content along: NEW.TXT is now reached under R2.
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\R2\\new.txt")));
    EXPECT_FALSE(files::renameFile(QStringLiteral("C:\\none"), QStringLiteral("C:\\x")));
    EXPECT_FALSE(files::renameFile(QStringLiteral("C:\\R2\\new.txt"), QStringLiteral("C:\\NODIR\\x.txt")));
}

TEST_F(Files, ListFolder)
{
    drives.writeFile(QStringLiteral("C:\\L\\b.mdb"), "");
    drives.writeFile(QStringLiteral("C:\\L\\A.MDB"), "");
    drives.writeFile(QStringLiteral("C:\\L\\c.txt"), "");
    drives.writeFile(QStringLiteral("C:\\L\\noext"), "");
    ASSERT_TRUE(files::makeFolder(QStringLiteral("C:\\L\\01_2024")));
    EXPECT_EQ(files::listFolder(QStringLiteral("c:\\l"), QStringLiteral("*.mdb")),
              QStringList({QStringLiteral("A.MDB"), QStringLiteral("b.mdb")}));
    // As on Windows, "*.*" also takes names without a dot: b.mdb, A.MDB, c.txt and noext make 4.
    // The folder is left out, since files alone are listed unless asked otherwise.
    EXPECT_EQ(files::listFolder(QStringLiteral("C:\\L"), QStringLiteral("*.*")).size(), 4);
    EXPECT_EQ(files::listFolder(QStringLiteral("C:\\L"), QStringLiteral("?.txt")), QStringList({QStringLiteral("c.txt")}));
    EXPECT_EQ(files::listFolder(QStringLiteral("C:\\L"), QStringLiteral("*"), files::Entries::Folders),
              QStringList({QStringLiteral("01_2024")}));
    // The four files and the one folder.
    EXPECT_EQ(files::listFolder(QStringLiteral("C:\\L"), QStringLiteral("*"), files::Entries::Both).size(), 5);
    // A missing folder gives an empty list, the same as one with nothing in it; folderExists()
    // tells them apart.
    EXPECT_TRUE(files::listFolder(QStringLiteral("C:\\NONE")).isEmpty());
}

// --- names -------------------------------------------------------------------------------------

struct NameCase {
    const char* name;
    bool plain;
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

// The check looks at the text alone, so the drives fixture is not used.
class PlainName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlainName, Checks)
{
    EXPECT_EQ(files::isPlainName(QString::fromUtf8(GetParam().name)), GetParam().plain) << GetParam().name;
}

// A plain name is one that can serve as a single Windows file name. Device names are refused in
// either case and with an extension, "nul.txt" and "lpt9.log", but COM10 passes, as the reserved
// ones have a single digit. A dot or space at the end is refused, and so are two dots in a row,
// even inside a name such as "a..b".
INSTANTIATE_TEST_SUITE_P(Files, PlainName,
                         ::testing::Values(NameCase{"01SELcliente", true}, NameCase{"STO_1234", true},
                                           NameCase{"01125-2", true}, NameCase{"Città.txt", true},
                                           NameCase{"", false}, NameCase{"a\\b", false}, NameCase{"a/b", false},
                                           NameCase{"..", false}, NameCase{"a..b", false}, NameCase{"C:x", false},
                                           NameCase{"a*", false}, NameCase{"a?", false}, NameCase{"a\"b", false},
                                           NameCase{"a<b", false}, NameCase{"a|b", false}, NameCase{"x.", false},
                                           NameCase{"x ", false}, NameCase{"CON", false}, NameCase{"nul.txt", false},
                                           NameCase{"COM1", false}, NameCase{"lpt9.log", false},
                                           NameCase{"COM10", true}, NameCase{"a\tb", false}));

struct SplitCase {
    const char* path;
    const char* parent;
    const char* name;
    friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.path; }
};

// Splitting is done on the text, without looking at the disk, so no drives are needed.
class PathText : public ::testing::TestWithParam<SplitCase> {};

TEST_P(PathText, ParentAndName)
{
    const QString p = QString::fromUtf8(GetParam().path);
    EXPECT_EQ(files::parentWin(p), QString::fromUtf8(GetParam().parent)) << GetParam().path;
    EXPECT_EQ(files::fileNameWin(p), QString::fromUtf8(GetParam().name)) << GetParam().path;
}

// The parent of "C:\a" keeps its backslash, since "C:" alone would not be the root. A drive's root
// has neither parent nor name, while a share has no parent but gives its own name, "sh". A
// trailing backslash is ignored: "C:\a\b\" splits into "C:\a" and "b". Host paths keep their
// slashes.
INSTANTIATE_TEST_SUITE_P(Files, PathText,
                         ::testing::Values(SplitCase{"C:\\a\\b.txt", "C:\\a", "b.txt"},
                                           SplitCase{"C:\\a", "C:\\", "a"}, SplitCase{"C:\\a\\b\\", "C:\\a", "b"},
                                           SplitCase{"C:\\", "", ""}, SplitCase{"C:", "", ""},
                                           SplitCase{"C:x.txt", "", "x.txt"}, SplitCase{"x.txt", "", "x.txt"},
                                           SplitCase{"\\\\srv\\sh\\a", "\\\\srv\\sh", "a"},
                                           SplitCase{"\\\\srv\\sh", "", "sh"}, SplitCase{"\\a", "\\", "a"},
                                           SplitCase{"/tmp/x", "/tmp", "x"}));

// Exactly one backslash joins the two sides, whether neither or both bring their own: "C:\DATI\"
// and "\x.mdb" give "C:\DATI\x.mdb". Where one side is empty the other comes back with nothing
// added.
TEST(PathText, Join)
{
    EXPECT_EQ(files::joinWin(QStringLiteral("C:\\DATI"), QStringLiteral("x.mdb")), QStringLiteral("C:\\DATI\\x.mdb"));
    EXPECT_EQ(files::joinWin(QStringLiteral("C:\\DATI\\"), QStringLiteral("\\x.mdb")), QStringLiteral("C:\\DATI\\x.mdb"));
    EXPECT_EQ(files::joinWin(QStringLiteral("C:\\"), QStringLiteral("x")), QStringLiteral("C:\\x"));
    EXPECT_EQ(files::joinWin(QString(), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(files::joinWin(QStringLiteral("C:\\A"), QString()), QStringLiteral("C:\\A"));
    EXPECT_EQ(files::joinWin(QStringLiteral("\\\\srv\\sh"), QStringLiteral("a")), QStringLiteral("\\\\srv\\sh\\a"));
}

TEST(TempDrivesRoot, PointsVelmoDrivesAtATemporaryFolderAndRestoresIt)
{
    // Taken before the first TempDrives exists, to compare with once the last one has gone.
    const QByteArray before = qgetenv("VELMO_DRIVES");
    QString root;
    {
        TempDrives d;
        root = d.root();
        EXPECT_EQ(files::drivesRoot(), QDir::cleanPath(root));
        EXPECT_TRUE(files::driveExists(u'C'));
        {
            // Nested roots unwind in reverse order: the inner one, on leaving its block, must
            // bring back the outer root and not the value from before the test.
            TempDrives inner;
            EXPECT_NE(files::drivesRoot(), QDir::cleanPath(root));
        }
        EXPECT_EQ(files::drivesRoot(), QDir::cleanPath(root));
    }
    EXPECT_EQ(qgetenv("VELMO_DRIVES"), before);
    // The path was copied out of the block, as the object that owned the folder is gone by now.
    EXPECT_FALSE(QFileInfo::exists(root));
}

TEST(TempDrivesRoot, PrepareDrivesMakesDriveCOnFirstStart)
{
    TempDrives d;
    // Only a name so far: neither this folder nor its c exists, as on a first start. Lying under
    // d's root, it goes away with it.
    const QString fresh = d.root() + QStringLiteral("/fresh");
    qputenv("VELMO_DRIVES", QFile::encodeName(fresh));
    EXPECT_FALSE(files::driveExists(u'C'));
    EXPECT_TRUE(files::prepareDrives());
    EXPECT_TRUE(files::driveExists(u'C'));
    // Preparing again with drive C in place succeeds too, so it can be called at each start.
    EXPECT_TRUE(files::prepareDrives());
}

// A root the shop made beforehand, empty or holding other drives, still gets its drive C; a
// drive C that cannot be a folder is reported, not taken as made.
TEST(TempDrivesRoot, PrepareDrivesOnAnExistingRoot)
{
    TempDrives d;
    struct Caso {
        const char* nome;
        QStringList cartelle; // made under the root beforehand
        // Puts a file where the folder of drive C would go, so that it cannot be made.
        bool cFile;           // "c" already there as a plain file
        bool atteso;
    };
    // An upper-case C already serves as the drive, so the preparation has to accept it; the rows
    // with d and unc show that other folders in the root do not count as C.
    const Caso casi[] = {
        {"empty", {}, false, true},
        {"other drives only", {QStringLiteral("d"), QStringLiteral("unc/server/share")}, false, true},
        {"upper-case C", {QStringLiteral("C")}, false, true},
        {"c is a file", {}, true, false},
    };
    int n = 0;
    for (const Caso& caso : casi) {
        // Each case has a folder of its own, root1 to root4, so that a drive C made for one is not
        // found by the next.
        const QString root = d.root() + QStringLiteral("/root%1").arg(++n);
        ASSERT_TRUE(QDir().mkpath(root));
        for (const QString& c : caso.cartelle)
            ASSERT_TRUE(QDir(root).mkpath(c));
        if (caso.cFile) {
            // The file is closed at the end of this block, before prepareDrives() looks at the
            // root.
            QFile f(root + QStringLiteral("/c"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Set after the folders are made and before the calls below, which take their root from
        // this variable.
        qputenv("VELMO_DRIVES", QFile::encodeName(root));
        EXPECT_EQ(files::prepareDrives(), caso.atteso) << caso.nome;
        EXPECT_EQ(files::driveExists(u'C'), caso.atteso) << caso.nome;
        // A file can be written only where the folder exists, so this shows that C: leads to a
        // usable folder, the upper-case one included.
        if (caso.atteso)
            EXPECT_TRUE(files::writeLine(QStringLiteral("C:\\prova.txt"), QStringLiteral("x"))) << caso.nome;
    }
}

} // namespace
