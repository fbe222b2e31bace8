// The gallery's purchase window on each of its pages (the entry dialogs are drawn as registered).
#include "galleria.h"

#include "platform/context.h"
#include "platform/db.h"
#include "purchases/frmAcquisti.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>

using namespace velmo;

namespace {

QWidget* pagina(int indice) {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<purchases::frmAcquisti*>(w); f && f->isLoaded())
            f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* f = new purchases::frmAcquisti;
    f->setDeleteOnUnload(true);
    f->ARK_TVEN = QStringLiteral(" VLM_01T ");
    f->ARK_CVEN = QStringLiteral(" VLM_01C ");
    f->ARK_IVEN = QStringLiteral(" VLM_01I ");
    f->PRO_GRAMMAMMA = QStringLiteral("ACQUISTI");
    f->INTESTA_form = QStringLiteral("Carico da fattura");
    f->setWindowTitle(QStringLiteral("Carico magazzino (1)"));
    f->Load();
    f->TI_PO = QStringLiteral("AM");
    f->Show();
    // Every panel that some state shows, so that its labels are looked at.
    for (QWidget* w : {static_cast<QWidget*>(f->daticliart), static_cast<QWidget*>(f->DATIarticolo),
                       static_cast<QWidget*>(f->frmpagamenti), static_cast<QWidget*>(f->FRMacqusizioni),
                       static_cast<QWidget*>(f->FRMOGGETTO)})
        w->show();
    // The page is shown without its page-change handler, which would lead back to the header
    // with no operation open (also while the label check walks through the pages).
    f->ANAgrafica->blockSignals(true);
    f->ANAgrafica->setCurrentIndex(indice);
    return f;
}

static galleria::Voci voci({
    {"frmAcquisti", "testata", [](galleria::Campione&) { return pagina(0); }},
    {"frmAcquisti", "modifica-testata",
     [](galleria::Campione&) {
         auto* f = static_cast<purchases::frmAcquisti*>(pagina(0));
         f->ANAGRAFICI->setEnabled(true);
         f->IMPOSTAtastimodifica();
         return static_cast<QWidget*>(f);
     }},
    {"frmAcquisti", "corpo", [](galleria::Campione&) { return pagina(1); }},
    // A lot found in the archive: its dates and description in the lot's box.
    {"frmAcquisti", "corpo-lotto",
     [](galleria::Campione&) {
         auto* f = static_cast<purchases::frmAcquisti*>(pagina(1));
         // The lot's line as the article brings it.
         ctx().DBazienda->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, PREZZO, GIACENZA, CODIVA) "
                                                 "SELECT 'LOT1', 'Colla vinilica 250 g', 'L', 4.5, 7, '22' "
                                                 "WHERE NOT EXISTS (SELECT 1 FROM vlm_art WHERE CODICE = 'LOT1')"));
         f->txtcodart->setText(QStringLiteral("LOT1"));
         f->CARICAarticolo();
         f->txtgen1->setText(QStringLiteral("L2026A"));
         f->TXTdesvar->setMaxLength(32767); // a lot found shows its dates and description
         f->TXTdesvar->setText(QStringLiteral("Prod:10/01/26 - Scad:30/06/27 - Primo lotto"));
         f->TXTdesvar->setCursorPosition(0);
         f->txtdatapro->setEnabled(false);
         f->txtdatasca->setEnabled(false);
         f->txtgia->setText(QStringLiteral("7"));
         f->txtpre->setText(QStringLiteral("4,5"));
         return static_cast<QWidget*>(f);
     }},
    {"frmAcquisti", "piede", [](galleria::Campione&) { return pagina(2); }},
    {"frmAcquisti", "altri", [](galleria::Campione&) { return pagina(3); }},
    // The acquisition phase: its frame alone on the page, the keys off but Esc.
    {"frmAcquisti", "acquisizioni",
     [](galleria::Campione&) {
         auto* f = static_cast<purchases::frmAcquisti*>(pagina(3));
         f->frmpagamenti->hide();
         f->FRMOGGETTO->hide();
         f->IMPOSTAtastiacquisizioni();
         return static_cast<QWidget*>(f);
     }},
});

} // namespace
