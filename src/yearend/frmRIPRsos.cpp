/*
 * Carries last year's suspended operations over behind F5. caricaAltro first checks the interface
 * accounts; RIPRENDEsospesi then runs the carry-over and checks its result if anything was
 * selected. Cancellation, errors and discrepancies are noted during the run and reported after it,
 * and only a successful run that selected something closes the window.
 */
#include "yearend/frmRIPRsos.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "ui_CorniceCambioAnno.h"
#include "util/finestra_principale.h"
#include "yearend/riporto_sospesi.h"

#include <QCoreApplication>
#include <QPushButton>

namespace velmo::yearend {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmRIPRsos::frmRIPRsos(QWidget* parent)
    : CorniceCambioAnno(s("frmRIPRsos"), s("Ripresa operazioni sospese"), Tipo::Riporto, s("frmriprsos"),
                        s("Operazione in elaborazione"), parent) {}

// A non-empty mancante is already the text for the user; it is shown before false refuses the
// window.
bool frmRIPRsos::caricaAltro() {
    const EsitoConti e = CONTROLLAconti(archivioAzienda());
    if (e.mancante.isEmpty())
        return true;
    MsgBox(e.mancante, dialogs::vbOKOnly);
    return false;
}

void frmRIPRsos::ESEGUEtastoF5() {
    if (inCorso)
        return;
    const int risposta = MsgBox(s("Si vuole procedere con la ripresa delle operazioni sospese dell'anno precedente ?"),
                                dialogs::vbYesNo | dialogs::vbInformation);
    QCoreApplication::processEvents();
    if (risposta == dialogs::vbNo) {
        keyButton(0)->setFocus();
        return;
    }
    RIPRENDEsospesi();
    QCoreApplication::processEvents();
}

void frmRIPRsos::RIPRENDEsospesi() {
    // Leaves before iniziaElaborazione, so the frame is not put into its running state without an
    // archive to read.
    if (!DBprecedente)
        return;
    iniziaElaborazione();
    EsitoSospesi esito;
    bool annullata = false;
    QString controllo;
    try {
        iniziaControllo();
        esito = yearend::RIPRENDEsospesi(archivioAzienda(), *DBprecedente, avanzamento());
        // With nothing selected there is nothing to compare, so the check is skipped.
        if (esito.riuscito() && esito.selezionate > 0)
            controllo = esitoControllo(PassoRiporto::Sospesi);
    } catch (const Annullato&) {
        annullata = true;
    } catch (const JetError& e) {
        // Stored in the result so that a database exception is shown by the same branch as an
        // error the carry-over returns itself.
        esito.errore = s("Attenzione: errore ") + e.description() + s(" durante la ripresa delle operazioni sospese.");
    }
    fineElaborazione();
    // The main window is enabled again before any message appears, whatever the outcome; the
    // pointer is tested because there may be none.
    if (QWidget* principale = util::finestraPrincipale())
        principale->setEnabled(true);
    // The order matters: cancellation comes first, then errors, then discrepancies, and success
    // last. An error with contiMancanti set gets no box here, and neither does a run that selected
    // nothing; both end with the window open.
    if (annullata) {
        MsgBox(s("Elaborazione annullata: le operazioni già riprese restano riprese, le altre lo saranno alla "
                 "prossima ripresa."),
               dialogs::vbOKOnly | dialogs::vbExclamation);
    } else if (!esito.errore.isEmpty() && !esito.contiMancanti) {
        MsgBox(esito.errore, dialogs::vbOKOnly | dialogs::vbExclamation);
    } else if (!controllo.isEmpty()) {
        MsgBox(controllo, dialogs::vbOKOnly | dialogs::vbExclamation);
    } else if (esito.riuscito() && esito.selezionate > 0) {
        MsgBox(s("Ripresa dati conclusa."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        Unload();
        return;
    }
    QCoreApplication::processEvents();
    keyButton(0)->setFocus();
}

} // namespace velmo::yearend
