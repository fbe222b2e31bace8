#pragma once
// The purchase window in tests: opened as the entry dialogs open it, the context it works in,
// and every one of them closed again between two tests.
#include "archivio_prova.h"
#include "support/temp_drives.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "purchases/frmAcqMaster.h"
#include "purchases/frmAcquisti.h"
#include "util/commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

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

// The archive with the purchase window's context for typing rows, on drives of its own; every
// purchase window closed after each test.
class FinestraAcquistiProva : public ArchivioPosting {
protected:
    TempDrives drives_;

    void SetUp() override {
        ArchivioPosting::SetUp();
        contestoFinestraAcquisti();
        contestoRigheAcquisti(db());
    }
    void TearDown() override {
        chiudeFinestreAcquisti();
        ArchivioPosting::TearDown();
    }
    // The purchase window open, if any.
    static purchases::frmAcquisti* finestra() {
        for (Form* f : forms::openForms())
            if (auto* a = qobject_cast<purchases::frmAcquisti*>(f))
                return a;
        return nullptr;
    }
    // The invoice load's entry dialog, supplier FORN1 chosen.
    static purchases::frmAcqMaster& dialogoFattura() {
        util::commands().run(QStringLiteral("frmAcqMaster"));
        auto& d = *forms::instance<purchases::frmAcqMaster>(QStringLiteral("frmAcqMaster"));
        d.FORNitori->setEditText(QStringLiteral("FORN1"));
        QTest::keyClick(d.FORNitori, Qt::Key_Return);
        return d;
    }
    // A new invoice of FORN1 of that date and number, opened from the entry dialog on its rows page.
    static purchases::frmAcquisti* apreFattura(const QString& data = QStringLiteral("12/03/2026"),
                                               const QString& numero = QStringLiteral("45")) {
        purchases::frmAcqMaster& d = dialogoFattura();
        d.txtDfat->setText(data);
        d.txtNfat->setText(numero);
        d.CMDF11->click();
        return finestra();
    }
};

} // namespace velmo::testing
