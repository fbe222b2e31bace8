// The gallery's article editor and the windows it opens.
#include "galleria.h"

#include "articles/FRMcompatibilita.h"
#include "articles/frmAltribarcode.h"
#include "articles/frmArticoli.h"
#include "articles/frmComposizioni.h"
#include "platform/forms.h"

#include <QLineEdit>
#include <QTabWidget>

using namespace velmo;

namespace {

// The editor, empty or with the sample's exercise book shown.
articles::frmArticoli* editore(bool articolo) {
    auto* f = forms::instance<articles::frmArticoli>(QStringLiteral("frmArticoli"));
    f->Show();
    if (articolo) {
        f->TXTCODICE->setText(QStringLiteral("QUAD01"));
        // setText only fills the field and sends no Return key, so the handler is called directly
        // to load the article.
        f->TXTCODICE_Invio();
    }
    return f;
}

QWidget* pagina(int indice) {
    articles::frmArticoli* f = editore(true);
    // The index counts from 0, so the table's 1 to 3 are the second to fourth pages. The article
    // is loaded before the page is changed.
    f->ANAGRAFICA->setCurrentIndex(indice);
    return f;
}

// A window of the editor's page "altri Dati", opened for the article shown.
template <class F>
F* dalleSchede() {
    articles::frmArticoli* e = editore(true);
    // Each call makes a new window, which is not fetched through forms::instance as the editor is.
    // It is returned unshown, so the caller can still set fields and must call Show itself.
    auto* f = new F;
    // No owner is kept here for the new window, so it is told to delete itself when it is
    // unloaded.
    f->setDeleteOnUnload(true);
    f->EDITORE = e;
    return f;
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmArticoli"), QStringLiteral("vuota"), [](galleria::Campione&) -> QWidget* { return editore(false); }},
    {QStringLiteral("frmArticoli"), QStringLiteral("scheda"), [](galleria::Campione&) -> QWidget* { return editore(true); }},
    {QStringLiteral("frmArticoli"), QStringLiteral("contabili"), [](galleria::Campione&) -> QWidget* { return pagina(1); }},
    {QStringLiteral("frmArticoli"), QStringLiteral("ordini"), [](galleria::Campione&) -> QWidget* { return pagina(2); }},
    {QStringLiteral("frmArticoli"), QStringLiteral("altridati"), [](galleria::Campione&) -> QWidget* { return pagina(3); }},
    {QStringLiteral("frmAltribarcode"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = dalleSchede<articles::frmAltribarcode>();
         // The same code that editore() loaded, given before Show so that the window opens on the
         // editor's article.
         f->setCODICEart(QStringLiteral("QUAD01"));
         f->Show();
         return f;
     }},
    {QStringLiteral("FRMcompatibilita"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = dalleSchede<articles::FRMcompatibilita>();
         f->Show();
         return f;
     }},
    {QStringLiteral("frmComposizioni"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = dalleSchede<articles::frmComposizioni>();
         f->Show();
         return f;
     }},
});
