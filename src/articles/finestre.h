#pragma once
// What the alternative-barcodes and composition windows share: the article editor they are
// opened from, field colours, number fields and the report of a database error.
#include "platform/vb.h"

#include <QString>

#include <functional>

class QLineEdit;
class QObject;
class QWidget;

namespace velmo::articles::finestre {

// The article editor on screen: the one the caller named, else the editor's single instance.
QWidget* editore(QWidget* esplicito);
// The text of one of the editor's text boxes by name ("" when there is none).
QString testoEditore(QWidget* editore, const QString& nome);

void colora(QWidget* w, qint32 colore);

// The field an event of `o` is about: a list's inner box counts as its list.
QWidget* campoDi(QObject* o);

// Runs a command of a window; a database error is told in a message box and the window stays.
void esegui(const std::function<void()>& comando);

// The plain text of an amount ("12,5").
QString testo(vb::Currency c);
// The text of a Null-or-number field: `seNullo` when Null.
QString testoCampo(const QVariant& v, const QString& seNullo);

} // namespace velmo::articles::finestre
