#include "app/main_window_entry.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

namespace velmo::app {

// A plain multiple-document window until the program's own main window takes its place.
void showMainWindow(const QString& caption) {
    static QPointer<QMainWindow> finestra;
    if (!finestra) {
        finestra = new QMainWindow;
        finestra->setObjectName(QStringLiteral("frmMain"));
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        finestra->setCentralWidget(new QMdiArea(finestra));
        finestra->resize(1024, 700);
    }
    finestra->setWindowTitle(caption);
    finestra->show();
    finestra->raise();
}

} // namespace velmo::app
