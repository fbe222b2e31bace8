/*
 * Carries last year's closing balances over behind F5. The accounting interface is checked once
 * through caricaAltro and again at each F5, before the question. RIPRENDEsaldi then runs the
 * carry-over and a check of its result, keeps both for after fineElaborazione, and either leaves
 * the window ready for another try or reports and closes it.
 */
#include "yearend/frmRIPRsal.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "ui_CorniceCambioAnno.h"
#include "yearend/riporto_conti.h"
#include "yearend/riporto_saldi.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace velmo::yearend {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmRIPRsal::frmRIPRsal(QWidget* parent)
    : CorniceCambioAnno(s("frmRIPRsal"), s("Ripresa saldi clienti,fornitori e sottoconti"), Tipo::Riporto,
                        s("frmriprsal"), s("Archivio in eleborazione"), parent) {}

// Only a missing account counts as a refusal here. An incomplete interface still returns true, and
// F5 stops on it later.
bool frmRIPRsal::caricaAltro() {
    return CONTROLLAriporto(archivioAzienda(), false) != ControlloRiporto::ContoMancante;
}

void frmRIPRsal::ESEGUEtastoF5() {
    if (inCorso)
        return;
    // The interface may have been completed, or emptied, since the window opened.
    switch (CONTROLLAriporto(archivioAzienda(), false)) {
    case ControlloRiporto::Pronto:
        break;
    // The window stays open, so F5 can be pressed again once the interface is complete.
    case ControlloRiporto::Interfaccia:
        return;
    // The account was there when the window opened but is gone now, so the window closes just as
    // caricaAltro would have refused it.
    case ControlloRiporto::ContoMancante:
        QCoreApplication::processEvents();
        Unload();
        return;
    }
    const int risposta = MsgBox(s("Si vuole procedere con la ripresa dei saldi finali dell'anno precedente ?"),
                                dialogs::vbYesNo | dialogs::vbInformation);
    QCoreApplication::processEvents();
    if (risposta != dialogs::vbYes) {
        keyButton(0)->setFocus();
        return;
    }
    RIPRENDEsaldi();
}

void frmRIPRsal::RIPRENDEsaldi() {
    iniziaElaborazione();
    bool fatto = false;
    QString messaggio;
    // Declared outside the try block because the notices below read it after the run has ended.
    EsitoSaldi esito;
    QString controllo;
    try {
        iniziaControllo();
        // The qualified name reaches the free function, which the member of the same name hides.
        // Work date and user are passed in from the context.
        esito = yearend::RIPRENDEsaldi(archivioAzienda(), *DBprecedente, ctx().DATAlavoro, ctx().UTENTEcorrente,
                                       avanzamento());
        // Set before the check: a discrepancy in the written balances is then shown as a warning
        // and not as a run that wrote nothing.
        fatto = true;
        controllo = esitoControllo(PassoRiporto::Saldi);
    } catch (const Annullato&) {
        messaggio = s("Elaborazione annullata: nessun saldo è stato ripreso.");
    } catch (const JetError& e) {
        messaggio = s("Attenzione: errore ") + e.description() +
                    s(" durante la ripresa dei saldi: nessun saldo è stato ripreso.");
    }
    fineElaborazione();
    if (!fatto) {
        // Nothing was written: the run may be tried again.
        keyButton(5)->setEnabled(true);
        MsgBox(messaggio, dialogs::vbOKOnly | dialogs::vbExclamation);
        QCoreApplication::processEvents();
        keyButton(0)->setFocus();
        return;
    }
    // These notices are independent of each other: with neither customers nor suppliers on file,
    // two boxes appear before the final one.
    if (esito.nessunCliente)
        MsgBox(s("Attenzione: Nessun record nell'archivio anagrafica CLIENTI."), dialogs::vbOKOnly);
    if (esito.nessunFornitore)
        MsgBox(s("Attenzione: Nessun record nell'archivio anagrafica FORNITORI"), dialogs::vbOKOnly);
    if (esito.nessunConto)
        MsgBox(s("Attenzione: Nessun record nell'archivio anagrafica CONTI."), dialogs::vbOKOnly);
    if (controllo.isEmpty())
        MsgBox(s("Ripresa dati conclusa."), dialogs::vbOKOnly);
    else
        MsgBox(controllo, dialogs::vbOKOnly | dialogs::vbExclamation);
    QCoreApplication::processEvents();
    ui->txtartinela->clear();
    keyButton(0)->setFocus();
    // Reached with a discrepancy as well, since the balances are already written by then.
    Unload();
}

} // namespace velmo::yearend
