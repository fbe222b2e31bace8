#pragma once
// The purchase window in tests: opened as the entry dialogs open it, the context it works in,
// and every one of them closed again between two tests.
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "purchases/frmAcqMaster.h"
#include "purchases/frmAcquisti.h"
#include "util/commands.h"

#include <QApplication>
#include <QCoreApplication>

namespace velmo::testing {

// The purchase commands registered, the program folder made, user ANNA with the modify right,
// purchases not posted to accounting unless a test says so.
inline void contestoFinestraAcquisti() {
    util::commands().clear();
    purchases::registraAcquisti(util::commands());
    files::makeFolder(QStringLiteral("C:\\VELMO"));
    Context& c = ctx();
    c.PERCORSOprogramma = QStringLiteral("C:\\VELMO");
    c.UTENTEcorrente = QStringLiteral("ANNA");
    c.UTENTEabilitatomodifiche = true;
    c.AGGIORNAcontabilitaacquisti = false;
}

// For typing rows: main store "DP", whole quantities, prices with two decimals, no price
// warnings, the company's transport, levy and exempt VAT codes.
inline void contestoRigheAcquisti(db::Database& db) {
    Context& c = ctx();
    c.DEPOSITOprincipale = QStringLiteral("DP");
    c.FORMATOquantita = QStringLiteral("0");
    c.FORMATOprezzo = QStringLiteral("0.00");
    c.AVVISOsottocosto = false;
    c.AVVISOprezzozero = false;
    db.execute(QStringLiteral("UPDATE vlm_ditt SET IVASPTRASP = '22', IVACONAI = '22', IVAESENTE = 'ES'"));
}

// A purchase window as the entry dialogs open it (invoice or delivery-note tables, load or
// return), shown and active, in its search state.
inline purchases::frmAcquisti* apreFinestraAcquisti(bool reso = false, bool ddt = false) {
    auto* f = new purchases::frmAcquisti;
    f->setDeleteOnUnload(true);
    f->ARK_TVEN = ddt ? QStringLiteral(" VLM_01TB ") : QStringLiteral(" VLM_01T ");
    f->ARK_CVEN = ddt ? QStringLiteral(" VLM_01CB ") : QStringLiteral(" VLM_01C ");
    f->ARK_IVEN = ddt ? QStringLiteral(" VLM_01IB ") : QStringLiteral(" VLM_01I ");
    f->PRO_GRAMMAMMA = reso ? QStringLiteral("FO_NOTE") : QStringLiteral("ACQUISTI");
    f->INTESTA_form = reso ? QStringLiteral("Reso fornitore") : QStringLiteral("Carico da fattura");
    f->Load();
    f->TI_PO = reso ? QStringLiteral("BF") : QStringLiteral("AM");
    f->Show();
    QApplication::setActiveWindow(f);
    f->activateWindow();
    return f;
}

// Every purchase window unloaded and the forms' instances gone; the commands cleared.
inline void chiudeFinestreAcquisti() {
    for (Form* f : forms::openForms())
        if (qobject_cast<purchases::frmAcquisti*>(f))
            f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    forms::destroyInstances();
    util::commands().clear();
}

} // namespace velmo::testing
