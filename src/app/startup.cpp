#include "app/startup.h"

#include <QApplication>
#include <QLabel>

namespace velmo::app {

int runProgram(int argc, char** argv, Edition edition) {
    QApplication a(argc, argv);
    QLabel l(edition == Edition::Velmomax ? QStringLiteral("Velmomax") : QStringLiteral("Velmobase"));
    l.show();
    return a.exec();
}

} // namespace velmo::app
