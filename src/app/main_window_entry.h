#pragma once
// Where the sign-in hands over to the main window.
#include <QString>

namespace velmo::app {

// Shows the program's main window with `caption`, without waiting for it.
void showMainWindow(const QString& caption);

} // namespace velmo::app
