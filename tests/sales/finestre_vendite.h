#pragma once
// The sales-document windows a test has open, and the closing of them after it: every loaded one
// deleted, then the main window, and the commands cleared.
#include "app/frmMain.h"
#include "sales/frmVendite.h"
#include "util/commands.h"

#include <QApplication>
#include <QList>

namespace velmo::testing {

inline QList<sales::frmVendite*> finestreVendite() {
    QList<sales::frmVendite*> out;
    for (QWidget* t : QApplication::allWidgets())
        if (auto* f = qobject_cast<sales::frmVendite*>(t); f && f->isLoaded())
            out << f;
    return out;
}

// The last of them, the one a menu command has just opened; null when there is none.
inline sales::frmVendite* ultimaFinestraVendite() {
    const QList<sales::frmVendite*> l = finestreVendite();
    return l.isEmpty() ? nullptr : l.last();
}

inline void chiudeFinestreVendite() {
    qDeleteAll(finestreVendite());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app::destroyMainWindow();
    util::commands().clear();
}

} // namespace velmo::testing
