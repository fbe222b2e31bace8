// Main of the label test: the gallery's screen, program and sample company.
#include "galleria.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/printer_run.h"
#include "support/schermo.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    galleria::Lavoro lavoro;
    if (!lavoro.valido())
        return 2;
    velmo::testing::schermoOffscreen();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    velmo::db::setPasswordHashIterations(50);
    // The checks of the prints read a preview's pages after it closed.
    velmo::print::conservaPagine(true);
    galleria::preparaProgramma();
    const int rc = RUN_ALL_TESTS();
    std::fflush(stdout);
    // The sample's windows and databases go with the process.
    lavoro.rimuove();
    std::_Exit(rc);
}
