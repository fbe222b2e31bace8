#pragma once
// The program's entry: application set-up, then the launcher up to the login window.
#include "app/edition.h"

#include <QColor>

namespace velmo::app {

// Runs the program as `edition` (Edition::Velmomax or Edition::Velmobase).
int runProgram(int argc, char** argv, const Edition& edition);

// Registers the single-instance windows of the start-up (the login window).
void registerStartupForms();

// A colour as the language writes it (&HBBGGRR).
inline QColor vbColor(qint32 c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

} // namespace velmo::app
