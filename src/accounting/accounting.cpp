/*
 * Makes the accounting windows reachable from the rest of the program by filling the tables other
 * code looks things up in: form factories and print modules by name, service callbacks in
 * registries::servizi() and commands in the registry. Nothing is opened, computed or printed while
 * registering; each entry is a lambda that runs when its name or callback is used. The balance
 * recalculation is reached both as a service and as a command, and only the command reports
 * progress in the main window's caption.
 */
#include "accounting/accounting.h"

#include "accounting/frmCausaliCont.h"
#include "accounting/frmInscoge.h"
#include "accounting/frmSTAprogre.h"
#include "accounting/frmSchecon.h"
#include "accounting/frmMastri.h"
#include "accounting/frmSottoconti.h"
#include "accounting/registri_fiscali.h"
#include "accounting/ricalcolo.h"
#include "accounting/verifica_registri.h"
#include "platform/printer_run.h"
#include "registries/servizi.h"
#include "util/commands.h"

#include <QApplication>
#include <QMainWindow>

namespace velmo::accounting {

namespace {

// The progress of a long task in the caption of the main window, repainted as it goes.
Avanzamento avanzamentoPrincipale() {
    // Only the first top-level QMainWindow found gets the text. Without one the text is dropped,
    // but pending events are still handled. The two numbers passed along with the text are
    // ignored.
    return [](const QString& testo, int, int) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(w)) {
                w->setWindowTitle(testo);
                break;
            }
        // Lets Qt repaint in the middle of the task. User input is held back, so a click or a key
        // cannot start another command while the task is still running.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

} // namespace

void registerAccounting(util::CommandRegistry& r) {
    forms::registerForm(QStringLiteral("frmMastri"), [] { return new frmMastri(); });
    forms::registerForm(QStringLiteral("frmSottoconti"), [] { return new frmSottoconti(); });
    forms::registerForm(QStringLiteral("frmCausaliCont"), [] { return new frmCausaliCont(); });
    forms::registerForm(QStringLiteral("frmInscoge"), [] { return new frmInscoge(); });
    forms::registerForm(QStringLiteral("frmSchecon"), [] { return new frmSchecon(); });
    forms::registerForm(QStringLiteral("frmSTAprogre"), [] { return new frmSTAprogre(); });
    // These names repeat the ones registered as factories above, so a new window has to be added
    // in both places.
    for (const char* nome : {"frmMastri", "frmSottoconti", "frmCausaliCont", "frmInscoge", "frmSchecon", "frmSTAprogre"})
        r.addForm(QString::fromLatin1(nome));
    // The balances rebuilt from the rows: for one account from the registries and the
    // documents, for every account from the menu, with the progress in the main caption.
    registries::servizi().RICALCOLAcoge = [](const QString& conto, const QString& tipo, const QString& archivio,
                                             bool silenzioso) { RICALCOLAcoge(conto, tipo, archivio, silenzioso); };
    // Takes the database from the caller, so the recalculation can run on one the caller already
    // holds.
    registries::servizi().RICALCOLAcogeArchivio = [](db::Database& db, const QString& conto, const QString& tipo,
                                                     const QString& archivio, bool silenzioso) {
        RICALCOLAcoge(db, conto, tipo, archivio, silenzioso);
    };
    registries::servizi().VISUALIZZAscheda = [](const QString& tipo, const QString& conto) { VISUALIZZAscheda(tipo, conto); };
    // The card's print reads the card window as it stands.
    print::registerPrintModule(QStringLiteral("STAMPAschecont"), [](print::PrintCall& c) {
        // When the window is not open, or is of another type, the cast gives null and nothing is
        // printed.
        if (auto* f = dynamic_cast<frmSchecon*>(forms::existing(QStringLiteral("frmSchecon"))))
            STAMPAschecont(f->perStampa(), c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
    });
    print::registerPrintModule(QStringLiteral("STAMPAprogre"), [](print::PrintCall& c) {
        if (auto* f = dynamic_cast<frmSTAprogre*>(forms::existing(QStringLiteral("frmSTAprogre"))))
            STAMPAprogre(f->perStampa(), c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
    });
    r.addProcedure(QStringLiteral("RICALCOLAcoge"), [](const util::Richiesta& q) {
        // A missing argument becomes an invalid QVariant, which reads as an empty text or as
        // false. The command called with no arguments therefore passes three empty texts and
        // silenzioso false.
        auto arg = [&q](int i) { return i < q.argomenti.size() ? q.argomenti[i] : QVariant(); };
        RICALCOLAcoge(arg(0).toString(), arg(1).toString(), arg(2).toString(), arg(3).toBool(), avanzamentoPrincipale());
    });
    registraRegistriFiscali(r);
    installaVerificaRegistri();
}

} // namespace velmo::accounting
