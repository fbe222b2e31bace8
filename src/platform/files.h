#pragma once
// Windows paths kept in data and logic, turned into host paths only here.
//
// VELMO_DRIVES (default ~/.velmo/drives) holds one folder per drive letter ("c/" is C:);
// UNC paths map to VELMO_DRIVES/unc/<server>/<share>/...; a path without a drive letter
// uses the current drive (C:), and so does a relative path (from the root of C:). Z: is "/"
// unless VELMO_DRIVES/z exists. Every path component is looked up without case, as on Windows;
// ".." never climbs above the drive or share. Nothing is ever created on a drive or share
// whose folder is missing.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmo::files {

// Root of the drive folders (reads VELMO_DRIVES each time, so tests can switch it).
QString drivesRoot();
// First start: makes the drives root and its C: folder when they are not there yet (an
// existing empty root included). True when drive C: exists afterwards.
bool prepareDrives();
// Whether a drive letter exists (its folder is there; Z: always).
bool driveExists(QChar letter);
// Host path of a Windows path; existing components are matched without case, missing ones
// keep the given spelling. A host path (starting with "/") is returned as it is.
QString hostPath(const QString& winPath);
// Windows form of a host path: under a drive folder it is that drive's path, elsewhere
// "Z:\" plus the host path with backslashes.
QString winPath(const QString& hostPath);
// The executable's folder in Windows form (no trailing backslash).
QString appPathWin();
// Overrides the executable's folder (tests, template generator).
void setAppPathWin(const QString& winPath);

bool fileExists(const QString& winPath);   // exists and is a plain file
bool folderExists(const QString& winPath);
bool exists(const QString& winPath);       // file or folder
// Creates the folder and its parents; false on failure.
bool makeFolder(const QString& winPath);
// Copies a plain file (into a folder when the target is one); the target appears whole or not at all.
bool copyFile(const QString& fromWin, const QString& toWin, bool overwrite = true);
// Removes a plain file; a name with wildcards removes every matching file (false when none).
bool removeFile(const QString& winPath);
// Renames or moves a file or folder; false when the target exists (a change of case is allowed).
bool renameFile(const QString& fromWin, const QString& toWin);
enum class Entries { Files, Folders, Both };
// Names in a folder matching a Windows wildcard pattern without case ("*.*" is every name),
// sorted without case.
QStringList listFolder(const QString& winPath, const QString& pattern = QStringLiteral("*"),
                       Entries kind = Entries::Files);

// One-line and multi-line text files in Windows-1252 with CR LF (reading also takes LF or CR
// alone). Writing replaces the file whole or leaves it as it was; the folder must exist.
std::optional<QString> readFirstLine(const QString& winPath);   // nullopt when missing/unreadable
std::optional<QStringList> readLines(const QString& winPath);
bool writeLines(const QString& winPath, const QStringList& lines, bool append = false);
bool writeLine(const QString& winPath, const QString& line);
bool writeBytes(const QString& winPath, const QByteArray& bytes);
// A line of a memory file (what a user did last, to be proposed again): replaced whole as
// writeLine does, without waiting for the disk, since a power cut can cost only the memory.
bool writeMemoryLine(const QString& winPath, const QString& line);
std::optional<QByteArray> readBytes(const QString& winPath);

// A name built from codes or typed text that may become a file or folder name:
// not empty, no path separators, no "..", no drive, no reserved characters.
bool isPlainName(const QString& name);

// Helpers on Windows path texts.
QString joinWin(const QString& folder, const QString& name); // exactly one backslash between
QString parentWin(const QString& winPath);
QString fileNameWin(const QString& winPath);

} // namespace velmo::files
