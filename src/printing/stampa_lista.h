#pragma once
// The F3, F8 and F9 of the list windows of the reports and of the accounting: the printer
// choice, and the list's own print code previewed or printed with the company row as its data.
#include "platform/forms.h"

#include <QString>

namespace velmo::printing {

// The captions of the list page's print keys: F3 printer, F8 preview, F9 print.
void didascalieStampaLista(Form& finestra);

// The printer chooser for the report kind `tipo` ("STA-INVENT" ...) from `stampante`, the
// window waiting disabled; a printer chosen becomes the current one, none puts the focus back
// on F3.
void SCEGLIEstampanteLista(Form& finestra, const QString& stampante, const QString& tipo);

// Prints ("S") or previews (any other mode) the print code `codice` on the current printer, for
// `chiamante` (the code itself when empty); the window waits disabled and the focus goes back
// to `lista`.
void STAMPAlistaFinestra(QWidget& finestra, const QString& modo, const QString& codice, QWidget* lista,
                         const QString& chiamante = QString());

} // namespace velmo::printing
