#include "yearend/CorniceRiporto.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "yearend/riporto_conti.h"

#include <QCoreApplication>
#include <QPushButton>

namespace velmo::yearend {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

CorniceRiporto::CorniceRiporto(const QString& nome, const QString& titolo, const QString& identificativo,
                               const QString& domanda, bool acquisti, PassoRiporto passo, QWidget* parent)
    : CorniceCambioAnno(nome, titolo, Tipo::Riporto, identificativo, s("Operazione in elaborazione"), parent),
      domanda_(domanda), acquisti_(acquisti), passo_(passo) {}

bool CorniceRiporto::caricaAltro() {
    // An interface gap leaves the window open (its messages said what to set); a missing
    // account closes it.
    return CONTROLLAriporto(archivioAzienda(), acquisti_) != ControlloRiporto::ContoMancante;
}

void CorniceRiporto::ESEGUEtastoF5() {
    if (inCorso || !DBprecedente)
        return;
    // Nothing is posted to an interface the user has not completed meanwhile.
    switch (CONTROLLAriporto(archivioAzienda(), acquisti_)) {
    case ControlloRiporto::Pronto:
        break;
    case ControlloRiporto::Interfaccia:
        keyButton(0)->setFocus();
        return;
    case ControlloRiporto::ContoMancante:
        QCoreApplication::processEvents();
        Unload();
        return;
    }
    const int risposta = MsgBox(domanda_, dialogs::vbYesNo | dialogs::vbInformation);
    QCoreApplication::processEvents();
    if (risposta == dialogs::vbNo) {
        keyButton(0)->setFocus();
        return;
    }
    iniziaElaborazione();
    bool fatto = false;
    EsitoRipresa esito;
    QString messaggio;
    try {
        iniziaControllo();
        esito = esegui(archivioAzienda(), *DBprecedente);
        fatto = true;
        // A run that went through says so only when the new year holds what the old one left.
        messaggio = esitoControllo(passo_);
        fatto = messaggio.isEmpty();
    } catch (const RipresaFallita& f) {
        messaggio = f.messaggio;
    } catch (const Annullato&) {
        messaggio = s("Elaborazione annullata: le operazioni elaborate fin qui sono state riprese, le altre lo "
                      "saranno alla prossima elaborazione.");
    } catch (const JetError& e) {
        messaggio = s("Attenzione: errore ") + e.description() + s(" durante la lettura degli archivi: ripresa interrotta.");
    }
    fineElaborazione();
    keyButton(5)->setEnabled(true); // the carry-over may be run again: it carries only what is still open
    MsgBox(fatto ? messaggioFinale(esito) : messaggio,
           fatto ? dialogs::vbOKOnly : dialogs::vbOKOnly | dialogs::vbExclamation);
    QCoreApplication::processEvents();
    keyButton(0)->setFocus();
}

} // namespace velmo::yearend
