// The gallery's printer chooser with its layout lists and the preview's address-label panel.
#include "galleria.h"

#include "platform/forms.h"
#include "printing/frmAnteprima.h"
#include "printing/frmSELstamodulo.h"

using namespace velmo;

namespace {
QWidget* anteprima(const QString& cosa) {
    auto* f = forms::instance<printing::frmAnteprima>(QStringLiteral("frmAnteprima"));
    f->A_cosa = cosa;
    f->Show();
    return f;
}
QWidget* sceltaStampante(const QString& cosa) {
    auto* f = forms::instance<printing::frmSELstamodulo>(QStringLiteral("frmSELstamodulo"));
    f->A_DADOVE = QStringLiteral("VENDITE");
    f->A_cosa = cosa;
    f->Show();
    return f;
}
} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmAnteprima"), QStringLiteral("vuota"), [](galleria::Campione&) { return anteprima(QString()); }},
    {QStringLiteral("frmAnteprima"), QStringLiteral("etichetta"),
     [](galleria::Campione&) { return anteprima(QStringLiteral("ANAG-CL")); }},
    {QStringLiteral("frmSELstamodulo"), QStringLiteral("vuota"),
     [](galleria::Campione&) { return sceltaStampante(QString()); }},
    {QStringLiteral("frmSELstamodulo"), QStringLiteral("fattura"),
     [](galleria::Campione&) { return sceltaStampante(QStringLiteral("VEN-FAT")); }},
});
