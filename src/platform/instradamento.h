#pragma once
// The key router: the one application-wide event filter. It sends each key press, once, to the
// window that holds the control receiving it (Form::routeKey, forms.cpp, then runs the window's
// keys, the field's and the default dispatch); it keeps the fields' focus events to the rule of
// forms::traFinestre, refuses the keyboard to a box of a page just turned away from, and gives
// the keyboard back to the field a window left when a modal box closes, when the window is
// enabled again, and when a document frame over it closes. The windows' registry (forms.cpp)
// keeps the field each window entered last; what the keys then do is the window's, its key
// table's and its field table's. Included by forms.cpp only: windows reach it through Form.
#include <QHash>
#include <QPointer>
#include <QWidget>

class QMdiSubWindow;

namespace velmo {

class Form;

namespace forms::instradamento {

// Installs the filter on the application, once (every window's constructor asks).
void ensureKeyRouter();
// After a modal box, dialog, card or preview: the window's focus back on the field it entered
// last, or on its first field, unless the window's code put it elsewhere; `perso`: the focus
// was lost with the box (its control disabled or hidden meanwhile).
void riportaAlCampo(Form* f, bool perso = false);
// A document frame of the main window's area closed: the document under it in front again,
// the keyboard in the box it left.
void tornaAlDocumentoSotto(QMdiSubWindow* chiusa);
// The field each window entered last (the windows' registry keeps it, and forgets a window's
// with the window).
QHash<Form*, QPointer<QWidget>>& campiEntrati();

} // namespace forms::instradamento

} // namespace velmo
