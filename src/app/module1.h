#pragma once
// Shared utilities of the main module (quoting for SQL, saved window positions).
#include <QString>

class QWidget;

namespace velmo::app {

// `text` as one SQLite string literal: in single quotes, every single quote inside doubled.
// Only for SQL that cannot take a bound parameter; values from outside are bound.
QString RACCHIUDEvirgolette(const QString& text);

// Saved window positions per window identifier and user, in sys_Form of the system
// database, in twips. Both are silent: any error leaves the window or the table as it was.
//
// Restores nothing while no company archive is open.
void CARICAposizioneform(QWidget& window, const QString& identifier);
// An empty identifier is saved as "gen" (and the caller's variable becomes "gen").
void SALVAposizioneform(QWidget& window, QString& identifier);
void SALVAposizioneform(QWidget& window, const QString& identifier);

// Twips per pixel on the screens the program runs on (96 dots per inch).
constexpr int TWIPS_PER_PIXEL = 15;

} // namespace velmo::app
