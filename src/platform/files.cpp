/*
 * Takes Windows path texts apart, finds the matching host entries under the drives root without
 * regard to case, and runs file operations on them. A path goes through parse, then to its drive
 * folder or the unc folder, then through resolveFrom, which looks at the disk one component at a
 * time; hostPath ties these steps together and gives an empty string for a path that is not valid.
 * Copies and whole writes fill a scratch file that replaces the target at the end. The only
 * changeable state kept between calls is the application folder's override; the drives root is
 * worked out again at each use.
 */
#include "platform/files.h"

#include "platform/vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace velmo::files {

namespace {

// Empty means no override: appPathWin then works the folder out from the running executable.
QString appPathOverride;

// A Windows path taken apart.
struct WinParts {
    enum Kind { Invalid, Host, Drive, Unc } kind = Invalid;
    QChar letter;            // Drive: lower case
    QStringList components;  // Unc: server, share, then the rest
};

// Works on the text alone and never looks at the disk. "C:/Dati/./x/../y.txt" gives drive c with
// the components Dati and y.txt; "C:dati" and "\dati" both give drive c with dati, since a path is
// always taken from the drive's root.
WinParts parse(const QString& winPath)
{
    WinParts p;
    if (winPath.isEmpty())
        return p;
    // Tested before the slashes are turned, so "//srv/share" is a host path while "\\srv\share" is
    // UNC. A host path is not taken apart, and its "." and ".." stay as they are.
    if (winPath.startsWith(u'/')) {
        p.kind = WinParts::Host;
        return p;
    }
    QString s = winPath;
    s.replace(u'/', u'\\');
    QString rest;
    if (s.startsWith(QStringLiteral("\\\\"))) {
        p.kind = WinParts::Unc;
        rest = s.mid(2);
    } else if (s.size() >= 2 && s[1] == u':' && s[0].isLetter() && s[0].unicode() < 128) {
        p.kind = WinParts::Drive;
        p.letter = s[0].toLower();
        rest = s.mid(2);
    } else {
        // No drive: the current drive, C:, from its root.
        p.kind = WinParts::Drive;
        p.letter = u'c';
        rest = s;
    }
    // Skipping empty parts makes doubled and trailing backslashes harmless: "C:\a\\b\" has the
    // components a and b.
    for (const QString& c : rest.split(u'\\', Qt::SkipEmptyParts)) {
        if (c == u".")
            continue;
        if (c == u"..") {
            // Never climbs above the drive (or the share).
            const int floor = p.kind == WinParts::Unc ? 2 : 0;
            // Server and share count as the root of a UNC path: "\\srv\share\..\x" still ends as
            // srv, share, x, and "C:\..\x" as x alone.
            if (p.components.size() > floor)
                p.components.removeLast();
            continue;
        }
        p.components.append(c);
    }
    // A server without a share names no folder, and rootOf relies on a UNC path having at least
    // two components.
    if (p.kind == WinParts::Unc && p.components.size() < 2)
        p.kind = WinParts::Invalid;
    return p;
}

// The entry of `dir` whose name equals `name` without case; empty when there is none.
QString findEntry(const QString& dir, const QString& name)
{
    // The exact spelling goes first: it spares listing the folder, and where the host holds both
    // "Dati" and "dati" it picks the one asked for.
    if (QFileInfo::exists(dir + u'/' + name))
        return name;
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return {};
}

// Appends the components to an existing base, matching each existing one without case.
QString resolveFrom(const QString& base, const QStringList& components)
{
    QString cur = base;
    // True while the path built so far is a folder on disk. Once a component is missing or is a
    // plain file, the disk is no longer searched and the rest keeps the given spelling: with only
    // "Dati" there, "dati\Nuovo\x.txt" becomes "Dati/Nuovo/x.txt".
    bool existing = QFileInfo(cur).isDir();
    for (const QString& c : components) {
        QString name = c;
        if (existing) {
            const QString found = findEntry(cur, c);
            if (found.isEmpty())
                existing = false;
            else
                name = found;
        }
        // The base may be "/" itself (drive Z:), which must not gain a second slash.
        cur = cur.endsWith(u'/') ? cur + name : cur + u'/' + name;
        if (existing && !QFileInfo(cur).isDir())
            existing = false;
    }
    return cur;
}

// Prefers the lower-case folder, then the upper-case one. When neither is there the lower-case
// path is returned all the same, so callers must check that it exists.
QString driveFolder(QChar letter)
{
    const QString root = drivesRoot();
    const QString lower = root + u'/' + letter.toLower();
    if (QFileInfo(lower).isDir())
        return lower;
    const QString upper = root + u'/' + letter.toUpper();
    if (QFileInfo(upper).isDir())
        return upper;
    // Reached only when the drives root has no folder for Z:, so such a folder takes the place of
    // the host's root.
    if (letter.toLower() == u'z')
        return QStringLiteral("/");
    return lower;
}

// Host folder of the drive or share a path lives on, and whether it is there.
QString rootOf(const WinParts& p, bool* present)
{
    if (p.kind == WinParts::Drive) {
        const QString f = driveFolder(p.letter);
        if (present)
            *present = QFileInfo(f).isDir();
        return f;
    }
    if (p.kind == WinParts::Unc) {
        // Only server and share are resolved here: the folders below them may be missing without
        // the share being absent.
        const QString f = resolveFrom(drivesRoot() + QStringLiteral("/unc"), p.components.mid(0, 2));
        if (present)
            *present = QFileInfo(f).isDir();
        return f;
    }
    if (present)
        *present = false;
    return {};
}

// Whether the drive or share of a path is there (host paths: always).
bool rootPresent(const QString& winPath)
{
    const WinParts p = parse(winPath);
    if (p.kind == WinParts::Host)
        return true;
    // An invalid path ends here too, and rootOf reports it as not present.
    bool present = false;
    rootOf(p, &present);
    return present;
}

bool hasWildcard(const QString& s) { return s.contains(u'*') || s.contains(u'?'); }

// Windows wildcards ("*", "?"), without case; "*.*" matches every name.
bool wildcardMatch(const QString& pattern, const QString& name)
{
    // On Windows "*.*" also matches names without a dot, which a literal reading of the pattern
    // would leave out.
    const QString pat = pattern == u"*.*" ? QStringLiteral("*") : pattern;
    const int pn = int(pat.size());
    const int nn = int(name.size());
    int pi = 0, ni = 0, starP = -1, starN = 0;
    // Walks both texts once and remembers only the last star. On a mismatch that star swallows one
    // more character and matching resumes just after it: "*.txt" on "a.b.txt" fails at the first
    // dot's "b", goes back, and succeeds from the second dot.
    while (ni < nn) {
        if (pi < pn && (pat[pi] == u'?' || pat[pi].toCaseFolded() == name[ni].toCaseFolded())) {
            ++pi;
            ++ni;
        } else if (pi < pn && pat[pi] == u'*') {
            starP = pi++;
            starN = ni;
        } else if (starP >= 0) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up; stars left in the pattern can match nothing, but any other character
    // left over means no match.
    while (pi < pn && pat[pi] == u'*')
        ++pi;
    return pi == pn;
}

// A missing parent makes the write, copy or rename fail, since these operations do not create
// folders.
bool parentIsFolder(const QString& host) { return QFileInfo(QFileInfo(host).absolutePath()).isDir(); }

// CR LF, CR and LF each end one line. A final line end adds no empty line, while empty lines
// before it are kept: "a\r\n\nb\n" gives "a", "", "b".
QStringList splitLines(const QString& text)
{
    QStringList lines;
    QString cur;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(cur);
            cur.clear();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            cur.append(c);
        }
    }
    if (!cur.isEmpty())
        lines.append(cur);
    return lines;
}

} // namespace

QString drivesRoot()
{
    const QString v = qEnvironmentVariable("VELMO_DRIVES");
    if (v.isEmpty())
        return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.velmo/drives"));
    // A relative setting is taken from the process's current folder. Cleaning also drops a
    // trailing slash, which winPath needs when it compares paths with root plus "/".
    return QDir::cleanPath(QFileInfo(v).absoluteFilePath());
}

bool prepareDrives()
{
    // The root may be there already (made empty by hand, or holding other drives): drive C is
    // made whenever it is missing, since the start-up markers live there.
    const QString c = drivesRoot() + QStringLiteral("/c");
    // An upper-case folder counts as well, as driveFolder would find it; making "c" beside it
    // would hide its contents, because the lower-case folder wins.
    if (QFileInfo(c).isDir() || QFileInfo(drivesRoot() + QStringLiteral("/C")).isDir())
        return true;
    return QDir().mkpath(c) && QFileInfo(c).isDir();
}

bool driveExists(QChar letter)
{
    if (!letter.isLetter() || letter.unicode() >= 128)
        return false;
    // Z: needs no folder, since driveFolder falls back to "/".
    if (letter.toLower() == u'z')
        return true;
    return QFileInfo(driveFolder(letter)).isDir();
}

QString hostPath(const QString& winPath)
{
    // Looks at the disk at every call, so the result holds only for the moment: a component
    // created later with another case changes it.
    const WinParts p = parse(winPath);
    switch (p.kind) {
    case WinParts::Invalid:
        return {};
    case WinParts::Host:
        return winPath;
    case WinParts::Drive:
        return resolveFrom(driveFolder(p.letter), p.components);
    case WinParts::Unc:
        return resolveFrom(drivesRoot() + QStringLiteral("/unc"), p.components);
    }
    return {};
}

QString winPath(const QString& hostPath)
{
    if (hostPath.isEmpty())
        return {};
    const QString abs = QDir::cleanPath(QFileInfo(hostPath).absoluteFilePath());
    // Gives the drive or share form of a path lying below root, or nothing. Below the root,
    // "c/Dati/x" becomes "C:\Dati\x" and "c" alone becomes "C:\".
    auto underRoot = [](const QString& path, const QString& root) -> std::optional<QString> {
        if (root.isEmpty() || !path.startsWith(root + u'/'))
            return std::nullopt;
        const QStringList rel = path.mid(root.size() + 1).split(u'/', Qt::SkipEmptyParts);
        if (rel.isEmpty())
            return std::nullopt;
        const QString first = rel.first();
        if (first.size() == 1 && first[0].isLetter() && first[0].unicode() < 128) {
            const QStringList rest = rel.mid(1);
            return first.toUpper() + QStringLiteral(":\\") + rest.join(u'\\');
        }
        // Needs "unc", a server and a share at least; anything shorter has no UNC form and ends up
        // under Z:.
        if (first == u"unc" && rel.size() >= 3) {
            QString s = QStringLiteral("\\\\") + rel.mid(1).join(u'\\');
            return s;
        }
        return std::nullopt;
    };
    const QString root = drivesRoot();
    if (auto w = underRoot(abs, root))
        return *w;
    // Second try with symbolic links resolved on both sides, for a path that reaches a drive
    // folder by another way. A path that does not exist has no canonical form and skips this step.
    const QString canonRoot = QFileInfo(root).canonicalFilePath();
    const QString canonPath = QFileInfo(abs).canonicalFilePath();
    if (!canonPath.isEmpty())
        if (auto w = underRoot(canonPath, canonRoot))
            return *w;
    // The absolute path starts with "/", so "/opt/app" becomes "Z:\opt\app" with no separator to
    // add.
    QString z = abs;
    z.replace(u'/', u'\\');
    return QStringLiteral("Z:") + z;
}

QString appPathWin()
{
    if (!appPathOverride.isEmpty())
        return appPathOverride;
    // Linux keeps a link to the running program here; following it gives the real folder whatever
    // the current folder or the way it was started.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    const QString dir = QFileInfo(exe.canonicalFilePath()).absolutePath();
    QString w = winPath(dir);
    // The language gives no trailing backslash, except for a drive's root ("C:\").
    if (w.endsWith(u'\\') && !(w.size() == 3 && w[1] == u':'))
        w.chop(1);
    return w;
}

void setAppPathWin(const QString& winPath) { appPathOverride = winPath; }

bool fileExists(const QString& winPath)
{
    const QString h = hostPath(winPath);
    return !h.isEmpty() && QFileInfo(h).isFile();
}

bool folderExists(const QString& winPath)
{
    const QString h = hostPath(winPath);
    return !h.isEmpty() && QFileInfo(h).isDir();
}

bool exists(const QString& winPath)
{
    const QString h = hostPath(winPath);
    return !h.isEmpty() && QFileInfo::exists(h);
}

bool makeFolder(const QString& winPath)
{
    const QString h = hostPath(winPath);
    // mkpath would create the missing drive or share folder as well, so its presence is checked
    // first.
    if (h.isEmpty() || !rootPresent(winPath))
        return false;
    if (QFileInfo(h).isDir())
        return true;
    return QDir().mkpath(h) && QFileInfo(h).isDir();
}

bool copyFile(const QString& fromWin, const QString& toWin, bool overwrite)
{
    const QString src = hostPath(fromWin);
    if (src.isEmpty() || !QFileInfo(src).isFile())
        return false;
    QString dst = hostPath(toWin);
    if (dst.isEmpty())
        return false;
    // The target is a folder: the copy goes inside it under the source's name, and the path is
    // resolved again to find an existing entry of that name in any case.
    if (QFileInfo(dst).isDir())
        dst = hostPath(joinWin(toWin, fileNameWin(fromWin)));
    if (!parentIsFolder(dst) || QFileInfo(dst).isDir())
        return false;
    if (QFileInfo::exists(dst)) {
        if (!overwrite)
            return false;
        // Source and target are the same file, perhaps through a link: there is nothing to copy,
        // and it counts as done.
        if (QFileInfo(dst).canonicalFilePath() == QFileInfo(src).canonicalFilePath())
            return true;
    }
    // Copy beside the target and rename over it: a reader never sees half a file.
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // The scratch file must be in the target's own folder, because rename works only within one
    // file system. On every early return its destructor removes it.
    QTemporaryFile tmp(QFileInfo(dst).absolutePath() + QStringLiteral("/.velmo-copy-XXXXXX"));
    if (!tmp.open())
        return false;
    QByteArray buf;
    // Copies in pieces of 1 MiB (1 << 20 bytes), so a large file is never held whole in memory.
    while (!(buf = in.read(1 << 20)).isEmpty())
        if (tmp.write(buf) != buf.size())
            return false;
    // read gives an empty buffer both at the end and on an error, so the error is checked here.
    // The fsync puts the contents on disk before the rename, so that a power cut does not leave
    // the new name on an incomplete file.
    if (in.error() != QFileDevice::NoError || !tmp.flush() || ::fsync(tmp.handle()) != 0)
        return false;
    // A temporary file is created for its owner alone; it takes the source's permissions before it
    // appears under the final name.
    tmp.setPermissions(in.permissions());
    const QByteArray tmpName = QFile::encodeName(tmp.fileName());
    tmp.close();
    if (std::rename(tmpName.constData(), QFile::encodeName(dst).constData()) != 0)
        return false;
    tmp.setAutoRemove(false);
    return true;
}

bool removeFile(const QString& winPath)
{
    const QString name = fileNameWin(winPath);
    if (hasWildcard(name)) {
        const QString folder = parentWin(winPath);
        // A bare pattern such as "*.tmp" has no parent and is searched in the root of C:, where
        // joinWin with an empty folder also makes hostPath look. Only plain files are listed, so
        // matching folders stay.
        const QStringList matches = listFolder(folder.isEmpty() ? QStringLiteral("C:\\") : folder, name);
        bool all = !matches.isEmpty();
        for (const QString& m : matches)
            all = QFile::remove(hostPath(joinWin(folder, m))) && all;
        return all;
    }
    const QString h = hostPath(winPath);
    if (h.isEmpty() || !QFileInfo(h).isFile())
        return false;
    return QFile::remove(h);
}

bool renameFile(const QString& fromWin, const QString& toWin)
{
    const QString src = hostPath(fromWin);
    if (src.isEmpty() || !QFileInfo::exists(src))
        return false;
    QString dst = hostPath(toWin);
    if (dst.isEmpty() || !rootPresent(toWin))
        return false;
    if (QFileInfo::exists(dst)) {
        // Only a change of case of the same entry is allowed over an existing name.
        if (QFileInfo(dst).canonicalFilePath() != QFileInfo(src).canonicalFilePath())
            return false;
        // hostPath returned the spelling on disk, so renaming "a.txt" to "A.TXT" would give the
        // old name as target; the last component is put back as the caller wrote it.
        dst = QFileInfo(dst).absolutePath() + u'/' + fileNameWin(toWin);
        if (dst == src)
            return true;
    }
    if (!parentIsFolder(dst))
        return false;
    // A move to another file system fails here, as rename does not copy.
    return std::rename(QFile::encodeName(src).constData(), QFile::encodeName(dst).constData()) == 0;
}

QStringList listFolder(const QString& winPath, const QString& pattern, Entries kind)
{
    const QString h = hostPath(winPath);
    if (h.isEmpty() || !QFileInfo(h).isDir())
        return {};
    QDir::Filters filters = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    if (kind != Entries::Folders)
        filters |= QDir::Files;
    if (kind != Entries::Files)
        filters |= QDir::Dirs;
    QStringList out;
    // Scratch files of copies under way are left out, which also keeps a wildcard removal from
    // deleting them.
    for (const QString& e : QDir(h).entryList(filters))
        if (!e.startsWith(QStringLiteral(".velmo-copy-")) && wildcardMatch(pattern, e))
            out.append(e);
    std::sort(out.begin(), out.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return out;
}

std::optional<QString> readFirstLine(const QString& winPath)
{
    const QString h = hostPath(winPath);
    if (h.isEmpty() || !QFileInfo(h).isFile())
        return std::nullopt;
    QFile f(h);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray line = f.readLine();
    // readLine stops at LF only. Cutting at the first CR handles both CR LF and a file with CR
    // alone, where the whole text arrives as one line.
    const qsizetype end = line.indexOf('\r');
    if (end >= 0)
        line.truncate(end);
    if (line.endsWith('\n'))
        line.chop(1);
    return vb::fromWin1252(line);
}

std::optional<QStringList> readLines(const QString& winPath)
{
    const auto bytes = readBytes(winPath);
    if (!bytes)
        return std::nullopt;
    return splitLines(vb::fromWin1252(*bytes));
}

bool writeLines(const QString& winPath, const QStringList& lines, bool append)
{
    const QString h = hostPath(winPath);
    if (h.isEmpty() || !parentIsFolder(h) || QFileInfo(h).isDir())
        return false;
    QByteArray bytes;
    // The last line gets its CR LF too, so a later append starts on a new line; an empty list
    // writes an empty file.
    for (const QString& l : lines) {
        bytes += vb::toWin1252(l);
        bytes += "\r\n";
    }
    if (append) {
        // Appending writes straight into the file, so a failure midway can leave part of the lines
        // there, unlike the replacement below.
        QFile f(h);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        return f.write(bytes) == bytes.size() && f.flush();
    }
    return writeBytes(winPath, bytes);
}

bool writeLine(const QString& winPath, const QString& line) { return writeLines(winPath, QStringList{line}); }

bool writeMemoryLine(const QString& winPath, const QString& line)
{
    const QString h = hostPath(winPath);
    if (h.isEmpty() || !parentIsFolder(h) || QFileInfo(h).isDir())
        return false;
    const QByteArray bytes = vb::toWin1252(line) + "\r\n";
    // Written beside the file and renamed over it: a reader never sees half a line.
    QTemporaryFile tmp(QFileInfo(h).absolutePath() + QStringLiteral("/.velmo-memo-XXXXXX"));
    if (!tmp.open() || tmp.write(bytes) != bytes.size() || !tmp.flush())
        return false;
    // The file's own permissions, or those a new file of the folder gets, not the scratch file's.
    tmp.setPermissions(QFileInfo::exists(h) ? QFile::permissions(h)
                                            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                                  QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QByteArray tmpName = QFile::encodeName(tmp.fileName());
    tmp.close();
    if (std::rename(tmpName.constData(), QFile::encodeName(h).constData()) != 0)
        return false;
    tmp.setAutoRemove(false);
    return true;
}

bool writeBytes(const QString& winPath, const QByteArray& bytes)
{
    const QString h = hostPath(winPath);
    if (h.isEmpty() || !parentIsFolder(h) || QFileInfo(h).isDir())
        return false;
    // Written whole or not at all.
    QSaveFile f(h);
    // Without a scratch file beside the target, opening fails instead of writing over the file in
    // place.
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

std::optional<QByteArray> readBytes(const QString& winPath)
{
    const QString h = hostPath(winPath);
    if (h.isEmpty() || !QFileInfo(h).isFile())
        return std::nullopt;
    QFile f(h);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

bool isPlainName(const QString& name)
{
    if (name.isEmpty() || name.size() > 255 || name.contains(QStringLiteral("..")))
        return false;
    if (name.endsWith(u' ') || name.endsWith(u'.'))
        return false;
    for (QChar c : name) {
        if (c.unicode() < 32)
            return false;
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    }
    // Device names are reserved with any extension.
    const QString stem = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList reserved{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                      QStringLiteral("NUL")};
    if (reserved.contains(stem))
        return false;
    // COM1 to COM9 and LPT1 to LPT9 are refused, also as "com1.txt"; "COM10" passes, its stem
    // being five characters long.
    if (stem.size() == 4 && (stem.startsWith(QStringLiteral("COM")) || stem.startsWith(QStringLiteral("LPT"))) &&
        stem[3] >= u'1' && stem[3] <= u'9')
        return false;
    return true;
}

QString joinWin(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (name.isEmpty())
        return folder;
    QString f = folder;
    QString n = name;
    // All separators at the joint go before one is added: "C:\" and "\x.txt" give "C:\x.txt".
    while (f.endsWith(u'\\') || f.endsWith(u'/'))
        f.chop(1);
    while (n.startsWith(u'\\') || n.startsWith(u'/'))
        n.remove(0, 1);
    if (f.isEmpty() && folder.startsWith(u'/'))
        return u'/' + n; // the host root
    return f + u'\\' + n;
}

QString parentWin(const QString& winPath)
{
    QString s = winPath;
    // Trailing separators go, except the one in "C:\", which the next test needs to recognise a
    // drive's root.
    while (s.size() > 1 && (s.endsWith(u'\\') || s.endsWith(u'/')) && !(s.size() == 3 && s[1] == u':'))
        s.chop(1);
    if (s.size() == 3 && s[1] == u':')
        return {}; // a drive's root has no parent
    const qsizetype cut = std::max(s.lastIndexOf(u'\\'), s.lastIndexOf(u'/'));
    if (cut < 0)
        return {};
    if (s.startsWith(QStringLiteral("\\\\"))) {
        // "\\server\share" is the top of a share.
        const QStringList parts = s.mid(2).split(u'\\', Qt::SkipEmptyParts);
        if (parts.size() <= 2)
            return {};
    }
    QString parent = s.left(cut);
    // Cutting "C:\a.txt" leaves "C:", which gets its backslash back to name the root.
    if (parent.size() == 2 && parent[1] == u':')
        parent += u'\\';
    if (parent.isEmpty())
        parent = s.left(1); // "\x" -> "\", "/x" -> "/"
    return parent;
}

QString fileNameWin(const QString& winPath)
{
    QString s = winPath;
    while (s.endsWith(u'\\') || s.endsWith(u'/'))
        s.chop(1);
    const qsizetype cut = std::max(s.lastIndexOf(u'\\'), s.lastIndexOf(u'/'));
    QString name = cut < 0 ? s : s.mid(cut + 1);
    // A drive without a separator is no part of the name: "C:x.txt" gives "x.txt", and "C:\" gives
    // an empty name.
    if (cut < 0 && name.size() >= 2 && name[1] == u':')
        name = name.mid(2);
    return name;
}

} // namespace velmo::files
