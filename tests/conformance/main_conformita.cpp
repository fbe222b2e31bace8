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
    if (!conformita::attendi([&] { return QApplication::activeWindow() == c.principale; })) {
        std::fprintf(stderr, "la finestra principale non diventa attiva\n");
        return 2;
    }
    // The main window fills the screen as it does on a shop's: maximised, or sized to the screen
    // where no window manager maximises it.
    conformita::quiete();
    if (c.principale->size() != QSize(1366, 768)) {
        std::fprintf(stderr, "conformita: finestra principale %dx%d\n", c.principale->width(), c.principale->height());
        c.principale->setGeometry(QRect(0, 0, 1366, 768));
        conformita::attendi([&] { return c.principale->size() == QSize(1366, 768); });
    }
    conformita::quiete();
    conformita::installaDialoghiReali();
    const int rc = RUN_ALL_TESTS();
    std::fflush(stdout);
    drives.remove();
    std::_Exit(rc);
}
