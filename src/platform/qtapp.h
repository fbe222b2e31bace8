#pragma once
// Application set-up shared by the programs and the tests: every text the user sees is
// Italian, Qt's own included.
class QCoreApplication;

namespace velmo::qtapp {

// Loads Qt's Italian translations (qtbase_it: "Sì", "No", "Annulla" on standard buttons) into
// the application and makes the Italian locale the default for numbers and dates.
// Returns false when the translations could not be loaded (the program still runs).
bool setupItalian(QCoreApplication& app);

} // namespace velmo::qtapp
