#pragma once
// Version constants, the workstation's version file and the date-format check of the start.
#include <QDate>
#include <QString>

#include <optional>

namespace velmo::util {
struct Edition;
}

namespace velmo::app {

// The hidden version window's load: sets the version constants of the working context.
void frmVersione_Load(const util::Edition& edition);

// Whether the version recorded on the workstation (the first line of the version file,
// nullopt when there is none) lets the executable `exeVersion` start. Letter case is ignored,
// nothing else.
bool versioneAccettata(const std::optional<QString>& recorded, const QString& exeVersion);

// Whether the workstation's short date format writes `day` with at least ten characters
// (a four-digit year and two-digit day and month).
bool formatoDataAccettato(const QDate& day, const QString& shortFormat);

} // namespace velmo::app
