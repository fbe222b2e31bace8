// Main of the conformance run: a real X server (xvfb.sh), the gallery's program and sample
// company, the program's own Qt dialogs answered by the test.
#include "galleria.h"
#include "guardiano.h"

#include "platform/db.h"

#include <QApplication>
#include <QWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "test_conformance va avviato con tests/conformance/xvfb.sh\n");
        return 2;
    }
    QApplication app(argc, argv);
    QTemporaryDir drives;
    if (!drives.isValid())
        return 2;
    qputenv("VELMO_DRIVES", drives.path().toLocal8Bit());
    velmo::db::setPasswordHashIterations(50);
    galleria::preparaProgramma();
    galleria::Campione& c = galleria::Campione::prepara();
    if (!c.principale)
        return 2;
    // Without a window manager the program's window is given the keyboard as a person's click would.
    c.principale->activateWindow();
    if (!conformita::attendi([&] { return QApplication::activeWindow() == c.principale; }, 5000)) {
        std::fprintf(stderr, "la finestra principale non diventa attiva\n");
        return 2;
    }
    conformita::installaDialoghiReali();
    const int rc = RUN_ALL_TESTS();
    std::fflush(stdout);
    drives.remove();
    std::_Exit(rc);
}
