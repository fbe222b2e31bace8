/*
 * Runs the rebuild of the booked counters as a menu command: the checks come first, then the
 * rebuild, then one closing message. RICALCOLApren hands articles::RICALCOLAtutte a callback that
 * writes the progress into the main window's title and lets pending events run. A JetError is
 * caught and kept as text, so the title is put back before the user is told of either outcome.
 */
#include "orders/ricalcolo_prenotazioni_menu.h"

#include "articles/ricalcolo_prenotazioni.h"
#include "company/finestre_gestione.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>

namespace velmo::orders {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// Null when no top-level window is a QMainWindow; the run then goes on without showing progress.
QWidget* finestraPrincipale() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}
} // namespace

void RICALCOLApren() {
    if (!ctx().DBazienda)
        return;
    // The second button is the default, so a hasty Enter does not start the run.
    if (MsgBox(s("Confermi il ricalcolo delle prenotazioni ? "),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    // It rewrites a counter of every article: the supervisor's work.
    if (!company::verificaSupervisore())
        return;
    db::Database& db = *ctx().DBazienda;
    if (db.scalar(s("SELECT COUNT(*) FROM vlm_art")).toLongLong() == 0) {
        MsgBox(s("Attenzione: Nessun articolo"), dialogs::vbOKOnly);
        return;
    }
    QWidget* principale = finestraPrincipale();
    const QString titolo = principale ? principale->windowTitle() : QString();
    QElapsedTimer orologio;
    orologio.start();
    int fatti = 0;
    QString errore;
    {
        // Its block closes before the title is restored and the closing message opens.
        qtapp::Clessidra clessidra;
        try {
            fatti = articles::RICALCOLAtutte(db, [&](int i, int n, const QString& codice, const QString& descrizione) {
                // The title follows every few milliseconds: the run does not wait for the screen.
                if (principale && (i == 0 || i + 1 == n || orologio.elapsed() >= 50)) {
                    // A call 30 ms after the last title leaves it alone, one at 50 ms changes it.
                    orologio.restart();
                    principale->setWindowTitle(s("Record ") + QString::number(i) + s("/ di ") + QString::number(n) +
                                               QString(10, u' ') + codice + u' ' + descrizione);
                    QCoreApplication::processEvents();
                }
                return true;
            });
        } catch (const JetError& e) {
            errore = e.description();
        }
    }
    if (principale)
        principale->setWindowTitle(titolo);
    if (!errore.isEmpty())
        MsgBox(s("Attenzione: ricalcolo delle prenotazioni interrotto (") + errore + s("). Articoli ricalcolati: ") +
                   QString::number(fatti) + s("."),
               dialogs::vbOKOnly + dialogs::vbCritical);
    else
        MsgBox(s("Elaborazione conclusa."), dialogs::vbOKOnly);
}

} // namespace velmo::orders
