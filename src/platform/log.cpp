/*
 * Appends one line per call to a text file opened and closed each time, so no state is kept
 * between calls. Newlines in the text become blanks, which keeps one failure on one line.
 */
#include "platform/log.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>

namespace velmo::log {

namespace {
constexpr qint64 kLimite = 1024 * 1024;
}

QString logFile() {
    const QString v = qEnvironmentVariable("VELMO_LOG");
    if (!v.isEmpty())
        return QFileInfo(v).absoluteFilePath();
    return files::drivesRoot() + QStringLiteral("/velmo.log");
}

void error(const QString& text) {
    const QString path = logFile();
    if (QFileInfo(path).size() > kLimite) {
        // QFile::rename does not overwrite, so the older copy must go first. The size is looked at
        // before writing, so the last line may pass the limit.
        QFile::remove(path + QStringLiteral(".1"));
        QFile::rename(path, path + QStringLiteral(".1"));
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const QString riga = QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char(' ') + QHostInfo::localHostName() +
                         QLatin1Char(' ') + QString::number(QCoreApplication::applicationPid()) + QStringLiteral(": ") +
                         QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('\n');
    f.write(riga.toUtf8());
}

} // namespace velmo::log
