#pragma once
// The databases and templates shipped beside the executable for the first-run set-up,
// made from the schema registry.
#include <QString>
#include <QStringList>

namespace velmo::app {

struct Edition;
struct InstallationSettings;

// Writes into the host folder `hostFolder` the system, common and archive databases under
// the edition's names and the clean archive and system templates, each protected with the
// installation's password for its kind. Existing files are replaced only once the new one
// is complete. Returns the file names written; throws JetError on failure.
QStringList makeTemplates(const QString& hostFolder, const Edition& edition, const InstallationSettings& settings);

} // namespace velmo::app
