/*
 * Maps Windows drives and shares into a temporary folder by pointing VELMO_DRIVES at it in the
 * constructor and putting the old value back in the destructor. The file helpers go through
 * files::hostPath, so they land here only while that variable is in force.
 */
#include "support/temp_drives.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmo::testing {

TempDrives::TempDrives()
    : dir_(QDir::tempPath() + QStringLiteral("/velmo-drives-XXXXXX"))
{
    // qgetenv returns an empty array both for an unset and for an empty variable, so this flag
    // tells the destructor which of the two to restore.
    hadPrevious_ = qEnvironmentVariableIsSet("VELMO_DRIVES");
    previous_ = qgetenv("VELMO_DRIVES");
    QDir().mkpath(root() + QStringLiteral("/c"));
    qputenv("VELMO_DRIVES", QFile::encodeName(root()));
}

TempDrives::~TempDrives()
{
    if (hadPrevious_)
        qputenv("VELMO_DRIVES", previous_);
    else
        qunsetenv("VELMO_DRIVES");
}

QString TempDrives::root() const { return dir_.path(); }

QString TempDrives::addDrive(QChar letter)
{
    // Lower case matches the /c folder made above: 'D' gives root/d.
    const QString path = root() + u'/' + letter.toLower();
    QDir().mkpath(path);
    return path;
}

QString TempDrives::addShare(const QString& server, const QString& share)
{
    const QString path = root() + QStringLiteral("/unc/") + server + u'/' + share;
    QDir().mkpath(path);
    return path;
}

QString TempDrives::host(const QString& winPath) const { return files::hostPath(winPath); }

QString TempDrives::writeFile(const QString& winPath, const QByteArray& bytes)
{
    const QString h = files::hostPath(winPath);
    QDir().mkpath(QFileInfo(h).absolutePath());
    QFile f(h);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return h;
}

QByteArray TempDrives::readFile(const QString& winPath) const
{
    QFile f(files::hostPath(winPath));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace velmo::testing
