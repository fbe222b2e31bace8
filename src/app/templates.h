#pragma once
// The databases and templates shipped beside the executable for the first-run set-up,
// made from the schema registry.
#include <QString>
#include <QStringList>

namespace velmo::util {
struct Edition;
struct InstallationSettings;
}

namespace velmo::app {

// Writes into the host folder `hostFolder` the system, common and archive databases under
// the edition's names and the clean archive and system templates, each protected with the
// installation's password for its kind. Existing files are replaced only once the new one
// is complete. Returns the file names written; throws JetError on failure.
QStringList makeTemplates(const QString& hostFolder, const util::Edition& edition, const util::InstallationSettings& settings);

} // namespace velmo::app
