#include "app/main_window_entry.h"

#include "app/frmMain.h"

namespace velmo::app {

// The program's main window: its load runs when the sign-in shows it the first time.
void showMainWindow(const QString& caption) {
    frmMain& finestra = mainWindow();
    finestra.setWindowTitle(caption);
    finestra.Load();
    finestra.show();
    finestra.raise();
}

} // namespace velmo::app
