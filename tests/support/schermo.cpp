/*
 * Describes one screen in a temporary file and points Qt's offscreen platform at it, unless
 * another platform is set.
 */
#include "support/schermo.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryFile>

namespace velmo::testing {

void schermoOffscreen() {
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    if (!piattaforma.isEmpty() && piattaforma != "offscreen")
        return;
    // Static because QTemporaryFile removes its file when destroyed, and Qt reads it later, when
    // QApplication is built.
    static QTemporaryFile conf(QDir::tempPath() + QStringLiteral("/velmo-schermo-XXXXXX.json"));
    if (!conf.open())
        return;
    conf.write(R"({"screens": [{"name": "schermo", "x": 0, "y": 0, "width": 1366, "height": 768,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    conf.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + conf.fileName().toLocal8Bit());
}

} // namespace velmo::testing
