/*
 * Carries last year's closing stock over behind F5. ESEGUEtastoF5 asks and RIPRENDEgiacenze runs;
 * the outcome is gathered in local variables inside the try block and shown only after
 * fineElaborazione has ended the run. Two flags steer the end: one says that stock was written,
 * the other that the check afterwards found nothing to report.
 */
#include "yearend/frmRIPRgiac.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "yearend/riporto_giacenze.h"

#include <QCoreApplication>
#include <QPushButton>

namespace velmo::yearend {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmRIPRgiac::frmRIPRgiac(QWidget* parent)
    : CorniceCambioAnno(s("frmRIPRgiac"), s("Ripresa giacenze anno precedente"), Tipo::Riporto, s("frmriprgiac"),
                        s("Articolo in elaborazione"), parent) {}

void frmRIPRgiac::ESEGUEtastoF5() {
    if (inCorso)
        return;
    const int risposta = MsgBox(s("Si vuole procedere con la ripresa delle giacenze finali dell'anno precedente ?"),
                                dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
    QCoreApplication::processEvents();
    if (risposta != dialogs::vbYes) {
        keyButton(0)->setFocus();
        return;
    }
    RIPRENDEgiacenze();
}

void frmRIPRgiac::RIPRENDEgiacenze() {
    iniziaElaborazione();
    bool fatto = false;
    QString messaggio;
    bool scritto = false;
    QString azzerate;
    try {
        iniziaControllo();
        // The yearend:: prefix is needed: inside the class the plain name finds the member without
        // parameters, which hides the free function.
        const EsitoRiporto esito = yearend::RIPRENDEgiacenze(archivioAzienda(), *DBprecedente, avanzamento());
        if (esito.precedenteVuoto) {
            messaggio = s("Attenzione: Nessun articolo nell'anno precedente.");
        } else if (!esito.riuscito()) {
            // The recalculation's own errors are appended, so the user sees why no stock was taken
            // over.
            messaggio = s("Attenzione: ricalcolo dei progressivi non eseguito, nessuna giacenza è stata ripresa.\n") +
                        esito.ricalcolo.errori.trimmed();
        } else {
            // Set before the check, because the stock is in place whatever the check reports: a
            // discrepancy gives scritto true and fatto false, so a warning appears and F5 still
            // goes off.
            scritto = true;
            azzerate = messaggioAzzerate(esito.azzerate);
            messaggio = esitoControllo(PassoRiporto::Giacenze);
            // An empty text from esitoControllo means that the check has nothing to report.
            fatto = messaggio.isEmpty();
        }
    } catch (const Annullato&) {
        messaggio = s("Elaborazione annullata: nessuna giacenza è stata ripresa.");
    } catch (const JetError& e) {
        messaggio = s("Attenzione: errore ") + e.description() +
                    s(" durante la ripresa delle giacenze: nessuna giacenza è stata ripresa.");
    }
    fineElaborazione();
    // A carry-over that went through is not run again from this window; one that left nothing
    // written may be tried again.
    keyButton(5)->setEnabled(!scritto);
    MsgBox(fatto ? s("Elaborazione conclusa.") : messaggio,
           fatto ? dialogs::vbOKOnly : dialogs::vbOKOnly | dialogs::vbExclamation);
    QCoreApplication::processEvents();
    // What opened at 0 though last year closed it below: the shop counts those articles again.
    if (!azzerate.isEmpty()) {
        MsgBox(azzerate, dialogs::vbOKOnly | dialogs::vbExclamation);
        QCoreApplication::processEvents();
    }
    keyButton(0)->setFocus();
}

} // namespace velmo::yearend
