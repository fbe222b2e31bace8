// The gallery's sales-document window, in its four programs and on each of its pages.
#include "galleria.h"

#include "app/openers.h"
#include "platform/context.h"
#include "sales/frmVendite.h"

#include <QApplication>
#include <QCoreApplication>

using namespace velmo;

namespace {

// Opens a fresh window of the program (the earlier ones closed: the sales windows are four at most).
sales::frmVendite* apre(galleria::Campione& c, void (*opener)()) {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<sales::frmVendite*>(w); f && f->isLoaded())
            f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    galleria::interfacciaVendite();
    opener();
    sales::frmVendite* ultima = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<sales::frmVendite*>(w); f && f->isLoaded())
            ultima = f;
    (void)c;
    return ultima;
}

// An invoice shown on a page, as a document leaves the window once opened (the pages' panels
// that only some states show are shown too, so that their labels are looked at).
QWidget* pagina(galleria::Campione& c, int indice) {
    sales::frmVendite* f = apre(c, app::APREfatturazione);
    if (!f)
        return nullptr;
    f->st.DOCUMENTOaperto = true;
    f->st.DOCUMENTOsalvato = true;
    f->st.STATOfinestra = QStringLiteral("INPUTLIBERO");
    f->TXTNUMOPE->setText(QStringLiteral("41"));
    f->TXTDATOPE->setText(QStringLiteral("15/03/2024"));
    f->txtCODcli->setText(QStringLiteral("CL0001"));
    f->Txtdescriz->setText(QStringLiteral("ROSSI MARIO"));
    if (indice == 3) {
        f->FRMacqusizioni->show();
        f->ARTICfisc->show();
        f->FRMOGGETTO->show();
    }
    f->scheda(indice);
    return f;
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmVendite"), QStringLiteral("fatturazione"),
     [](galleria::Campione& c) -> QWidget* { return apre(c, app::APREfatturazione); }},
    {QStringLiteral("frmVendite"), QStringLiteral("ddt"), [](galleria::Campione& c) -> QWidget* { return apre(c, app::APREddt); }},
    {QStringLiteral("frmVendite"), QStringLiteral("reso"),
     [](galleria::Campione& c) -> QWidget* { return apre(c, app::APREresoclienti); }},
    {QStringLiteral("frmVendite"), QStringLiteral("preventivi"),
     [](galleria::Campione& c) -> QWidget* { return apre(c, app::APREpreventivi); }},
    {QStringLiteral("frmVendite"), QStringLiteral("corpo"), [](galleria::Campione& c) { return pagina(c, 1); }},
    {QStringLiteral("frmVendite"), QStringLiteral("articolo"),
     [](galleria::Campione& c) -> QWidget* {
         // An article in the row entry: both article panels in sight.
         auto* f = static_cast<sales::frmVendite*>(pagina(c, 1));
         if (f) {
             f->txtcodart->setText(QStringLiteral("9788800000001"));
             f->Txtdes->setText(QStringLiteral("STORIA DELLA LETTERATURA"));
             f->DATIarticolo->show();
             f->daticliart->show();
         }
         return f;
     }},
    {QStringLiteral("frmVendite"), QStringLiteral("lotto"),
     [](galleria::Campione& c) -> QWidget* {
         // A lot article in the row entry: its code and the note of the lot.
         auto* f = static_cast<sales::frmVendite*>(pagina(c, 1));
         if (f) {
             f->txtcodart->setText(QStringLiteral("VINO01"));
             f->Txtdes->setText(QStringLiteral("VINO ROSSO DA TAVOLA"));
             f->lbl_txtgen1->setText(QStringLiteral("Lotto"));
             for (QWidget* w : std::initializer_list<QWidget*>{f->lbl_txtgen1, f->txtgen1, f->LBLLOTTO, f->txtnomecli})
                 w->show();
             f->txtgen1->setText(QStringLiteral("L2024A"));
             f->txtnomecli->setText(QStringLiteral("Prod. 10/01/2024 - Scad. 10/01/2025 - Partita A"));
         }
         return f;
     }},
    {QStringLiteral("frmVendite"), QStringLiteral("piede"), [](galleria::Campione& c) { return pagina(c, 2); }},
    {QStringLiteral("frmVendite"), QStringLiteral("fiscale"),
     [](galleria::Campione& c) -> QWidget* {
         // The fiscal data of the document: F11 on the foot.
         auto* f = static_cast<sales::frmVendite*>(pagina(c, 2));
         if (f) {
             f->st.DATIfiscali = true;
             f->APREarticolofiscale();
         }
         return f;
     }},
    {QStringLiteral("frmVendite"), QStringLiteral("altridati"), [](galleria::Campione& c) { return pagina(c, 3); }},
});
