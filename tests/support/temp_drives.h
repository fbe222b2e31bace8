#pragma once
// A temporary drives root for one test: VELMO_DRIVES points at a fresh folder holding drive C:
// while the object lives, and gets its earlier value back afterwards (nesting is fine).
// Nothing a test does through platform/files then reaches the home folder.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace velmo::testing {

class TempDrives {
public:
    TempDrives();
    ~TempDrives();
    TempDrives(const TempDrives&) = delete;
    TempDrives& operator=(const TempDrives&) = delete;

    // Host folder of the drives root.
    QString root() const;
    // Makes the folder of another drive letter (or of a UNC share: "\\server\share") and returns it.
    QString addDrive(QChar letter);
    QString addShare(const QString& server, const QString& share);
    // Host path of a Windows path under this root (as platform/files maps it).
    QString host(const QString& winPath) const;
    // Writes a file at a Windows path with these exact bytes, making its folders; returns its host path.
    QString writeFile(const QString& winPath, const QByteArray& bytes = {});
    // The exact bytes of a file at a Windows path (empty when missing).
    QByteArray readFile(const QString& winPath) const;

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

} // namespace velmo::testing
