/*
 * Runs the creation of the next year's archives behind F5. ESEGUEtastoF5 lets a single run through
 * and hands over to GENERAarchivi, which asks, checks the user, generates, and then brings up the
 * login. The inherited frame supplies the progress callbacks and the open year.
 */
#include "yearend/frmPASSanno.h"

#include "platform/dialogs.h"
#include "ui_CorniceCambioAnno.h"
#include "yearend/cambio_anno_archivi.h"

#include <QCoreApplication>

namespace velmo::yearend {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmPASSanno::frmPASSanno(QWidget* parent)
    : CorniceCambioAnno(s("frmPASSanno"), s("Creazione archivi anno"), Tipo::Generazione, s("frmpassanno"),
                        s("Archivio in elaborazione"), parent) {}

void frmPASSanno::mostraFase(const QString& fase) {
    setWindowTitle(titolo_ + s("  ") + fase);
    CorniceCambioAnno::mostraFase(fase);
}

void frmPASSanno::ESEGUEtastoF5() {
    // The processEvents calls can deliver another F5 while a run is going.
    if (inCorso)
        return;
    GENERAarchivi();
}

void frmPASSanno::GENERAarchivi() {
    // With 2023 open the question names 2024. vbDefaultButton2 rests on No, so a stray Enter does
    // not start the generation.
    const int risposta = MsgBox(s("Si vuole procedere con la generazione degli archivi per l'anno ") +
                                    QString::number(annoAperto + 1),
                                dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
    QCoreApplication::processEvents();
    if (risposta != dialogs::vbYes) {
        Unload();
        return;
    }
    if (!utenteAbilitato()) {
        MsgBox(s("Attenzione: La procedura deve essere eseguita dal server."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        Unload();
        return;
    }
    iniziaElaborazione();
    EsitoGenerazione esito = EsitoGenerazione::Errore;
    // The frame leaves its running state on a throw too; the exception then goes on, and neither
    // the login nor Unload is reached.
    try {
        esito = generaArchivi(avanzamento());
    } catch (...) {
        fineElaborazione();
        throw;
    }
    fineElaborazione();
    // GiaEffettuato skips this message yet still gets the login, since the new year's archive is
    // already there to choose.
    if (esito == EsitoGenerazione::Fatto)
        MsgBox(s("Elaborazione conclusa."), dialogs::vbOKOnly);
    // The user signs in again and chooses the new year.
    if (esito == EsitoGenerazione::Fatto || esito == EsitoGenerazione::GiaEffettuato)
        if (Form* login = forms::instance(s("frmLogin")))
            login->Show();
    Unload();
}

} // namespace velmo::yearend
