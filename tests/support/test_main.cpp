// Main of every test program: a widget application (offscreen unless told otherwise) with
// the program's Italian set-up, program end turned into an exception, dialogs that fail any
// test showing one it did not expect, and drives in a temporary folder.
#include "platform/context.h"
#include "platform/db.h"
#include "platform/printer_run.h"
#include "platform/qtapp.h"
#include "support/schermo.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    velmo::testing::schermoOffscreen();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    velmo::qtapp::setupItalian(app);
    velmo::setProgramEndThrows(true);
    // Database password checks need not be slow in tests; each file records its own count.
    velmo::db::setPasswordHashIterations(50);
    // The checks of the prints read a preview's pages after it closed.
    velmo::print::conservaPagine(true);

    // Nothing a test does may reach the real drives, whatever the shell says.
    QTemporaryDir drives;
    if (!drives.isValid())
        return 2;
    qputenv("VELMO_DRIVES", drives.path().toLocal8Bit());

    // A dialog no test scripted fails that test instead of waiting for a user.
    velmo::dialogs::setProvider(std::make_unique<velmo::testing::ScriptedDialogs>());

    const int rc = RUN_ALL_TESTS();
    velmo::dialogs::setProvider(nullptr);
    return rc;
}
