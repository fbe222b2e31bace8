// The gallery's windows of the start and of the main window.
#include "galleria.h"

#include "app/frmLogin.h"
#include "platform/forms.h"

using namespace velmo;

// Supplies the main window, which the gallery passes in already built and is returned as it is,
// and two other forms, which are fetched by name and shown before being returned.
static galleria::Voci voci({
    {QStringLiteral("frmMain"), QStringLiteral("vuota"), [](galleria::Campione& c) { return c.principale; }},
    {QStringLiteral("frmLogin"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         Form* f = forms::instance(QStringLiteral("frmLogin"));
         f->Show();
         return f;
     }},
    {QStringLiteral("frmNuovaazi"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         Form* f = forms::instance(QStringLiteral("frmNuovaazi"));
         f->Show();
         return f;
     }},
});
