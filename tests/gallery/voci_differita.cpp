// The gallery's deferred invoicing window while a run goes: its progress and the note it is at.
#include "galleria.h"

#include "platform/forms.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>

using namespace velmo;

// No run is started for either picture: the second entry paints the look of one by hand, on top of
// the first.
static galleria::Voci voci({
    {QStringLiteral("frmFattDiff"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         Form* f = forms::instance<Form>(QStringLiteral("frmFattDiff"));
         f->Show();
         return f;
     }},
    {QStringLiteral("frmFattDiff"), QStringLiteral("elaborazione"),
     [](galleria::Campione&) -> QWidget* {
         Form* f = forms::instance<Form>(QStringLiteral("frmFattDiff"));
         f->Show();
         // The form is held as a plain Form, so its widgets are reached by object name; a renamed
         // widget must be renamed here too.
         auto* barra = f->findChild<QProgressBar*>(QStringLiteral("avanzamento"));
         barra->setRange(0, 12);
         // 5 of 12 steps, so the bar stands at about 41%.
         barra->setValue(5);
         f->findChild<QLineEdit*>(QStringLiteral("txtfat"))
             ->setText(QStringLiteral("Operazione 812 - Bolla 15 - del 05/03/2024 - cliente ROSSI"));
         for (const char* g : {"selezione", "fatturazione"}) f->findChild<QGroupBox*>(QLatin1String(g))->setEnabled(false);
         return f;
     }},
});
