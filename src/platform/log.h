#pragma once
// The program's log of failures: what a message box does not show the user (the database's
// own English text, the statement that failed). One file, velmo.log in the drives root
// (VELMO_DRIVES), or the file that VELMO_LOG names; kept below 1 MB by moving it to
// velmo.log.1.
#include <QString>

namespace velmo::log {

// Host path of the log file.
QString logFile();
// Appends one line: date and time, host and process, then `text`. A log that cannot be
// written is passed over.
void error(const QString& text);

} // namespace velmo::log
