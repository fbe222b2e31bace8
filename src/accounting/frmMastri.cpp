/*
 * Edits one ledger at a time, moving between a search state and an edit state told apart by
 * MODIFICA. Enter, F1, F5 and the recall of the last code all lead to MOSTRArecord, which reads
 * the ledger named in the code box and opens the edit state. F3 and F4 work in that state alone,
 * and TORNAricerca leads back from it after a successful write or on Esc. Save and delete do their
 * checks and statements inside scriveInsieme, whose false result is turned into a message while
 * the ledger stays on screen.
 */
#include "accounting/frmMastri.h"

#include "accounting/conti.h"
#include "platform/db.h"
#include "platform/dialogs.h"

namespace velmo::accounting {

namespace {

const QString kInesistente = QStringLiteral("Attenzione: Codice inesistente.");

} // namespace

// The text is compared whole and in upper case: "c" passes as "C", while "AP" is refused because
// no single entry equals it. Empty text passes so that the box can be emptied while typing;
// ESEGUEtastoF4 refuses it on its own.
bool classificazioneValida(const QString& testo) {
    static const QStringList lettere{QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("R"),
                                     QStringLiteral("T")};
    const QString t = testo.toUpper();
    return t.isEmpty() || lettere.contains(t);
}

frmMastri::frmMastri(QWidget* parent) : EditorContabile(QStringLiteral("frmMastri"), QStringLiteral("MAstri"), parent) {
    setupUi(this);
    collegaTasti();
    suInvio(txtCodice, [this] {
        if (txtCodice->text().isEmpty())
            ESEGUEtastoF5();
        else
            MOSTRArecord();
    });
    // textEdited fires for the user's typing and not for setText or clear, so filling the box from
    // code, or the clear in txtpriorita_Change, does not start the check again.
    connect(txtpriorita, &QLineEdit::textEdited, this, [this] { esegui([this] { txtpriorita_Change(); }); });
    selezionaEntrando(txtpriorita);
}

void frmMastri::Form_Load() {
    EditorContabile::Form_Load();
    MODIFICA = false;
    TORNAricerca();
    tasto(3, false, QStringLiteral("F&3"));
}

void frmMastri::Form_Activate() {
    if (txtCodice->isEnabled())
        txtCodice->setFocus();
    else
        Txtdescriz->setFocus();
}

bool frmMastri::MOSTRArecord() {
    // A failed read leaves MODIFICA and the keys as they were, so the form stays in the search
    // state.
    if (!leggeMastro(txtCodice, Txtdescriz, txtpriorita))
        return false;
    // From here F3 and F4 act, while F1, F5 and the recall return at once, so they cannot replace
    // a ledger being edited.
    MODIFICA = true;
    tasto(3, true, QStringLiteral("F&3 Elimina"));
    tasto(4, true, QStringLiteral("F&4 Salva"));
    for (int k : {1, 5, 9, 11})
        tasto(k, false);
    Txtdescriz->setFocus();
    return true;
}

void frmMastri::TORNAricerca() {
    NUOVO = false;
    // The code box is enabled before it gets the focus at the end, since a disabled widget cannot
    // take it.
    txtCodice->setEnabled(true);
    txtCodice->clear();
    Txtdescriz->clear();
    txtpriorita->clear();
    tastiRicerca();
    MODIFICA = false;
    txtCodice->setFocus();
}

void frmMastri::ESEGUEtastoESC() {
    // The first Esc drops the ledger on screen, unsaved changes included and without a question;
    // the next one closes the window.
    if (MODIFICA)
        TORNAricerca();
    else
        Unload();
}

void frmMastri::ESEGUEtastoF1() {
    if (MODIFICA)
        return;
    if (const auto codice = ricercaAttesa(AZIONI, QStringLiteral("des"), txtCodice->text(), QStringLiteral("MASTRI"),
                                          COSA_RICHIAMO, QStringLiteral("H-MAS"), QStringLiteral(" order by DES ")))
        scelto(txtCodice, *codice, [this] { MOSTRArecord(); });
}

void frmMastri::ESEGUEtastoF5() {
    if (MODIFICA)
        return;
    const QString codice = txtCodice->text();
    // The length counts blanks too, as the trim comes later and serves the question alone: "123"
    // passes and "1234" is refused. An empty code passes and gets the question without a code in
    // it.
    if (codice.size() > 3) {
        MsgBox(QStringLiteral("Attenzione: Il codice non essere più lungo di tre caratteri."), dialogs::vbOKOnly);
        txtCodice->setFocus();
        return;
    }
    const QString domanda =
        codice.isEmpty()
            ? QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo record.")
            : QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo codice (%1)").arg(codice.trimmed());
    // The second button is the default, so an Enter pressed by habit answers No.
    if (MsgBox(domanda, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
        txtCodice->setFocus();
        return;
    }
    NUOVO = true;
    // The insertion comes first because MOSTRArecord then reads the new ledger back through the
    // same code box.
    inserisceCodice(txtCodice, Txtdescriz->text());
    MOSTRArecord();
}

void frmMastri::txtpriorita_Change() {
    if (classificazioneValida(txtpriorita->text()))
        return;
    MsgBox(QStringLiteral("Attenzione : Valore inserito non valido (valori possibili: A=Attività, P=Passività, C=Costi, "
                          "R=Ricavi, T=Altro)"),
           dialogs::vbOKOnly);
    txtpriorita->clear();
    txtpriorita->setFocus();
}

void frmMastri::ESEGUEtastoF4() {
    if (!MODIFICA)
        return;
    const QString codice = txtCodice->text();
    if (codice.isEmpty()) {
        txtCodice->setFocus();
        return;
    }
    // Typing accepts small letters, so the letter is raised here and both tables receive the same
    // capital.
    const QString classe = txtpriorita->text().toUpper();
    if (classe.isEmpty()) {
        MsgBox(QStringLiteral("Attenzione : Valore inserito sul campo tipo non valido (valori possibili: A=Attività, "
                              "P=Passività, C=Costi, R=Ricavi, T=Altro)"),
               dialogs::vbOKOnly);
        txtpriorita->clear();
        txtpriorita->setFocus();
        return;
    }
    // The ledger and the classification of its sub-accounts change together.
    const bool scritto = scriveInsieme([&] {
        // No row updated means the ledger is no longer there, and the sub-accounts are then left
        // alone. For code "10" and class "C", the second statement sets TIPO to "C" wherever
        // MASTRO is "10"; its row count is ignored, because a ledger may have no sub-accounts.
        if (archivio().execute(QStringLiteral("UPDATE vlm_alt SET DES = ?, C1 = ? WHERE COD = ? AND TIP = ?"),
                               {Txtdescriz->text(), classe, codice, COSA_RICHIAMO}) == 0)
            return false;
        archivio().execute(QStringLiteral("UPDATE vlm_con SET TIPO = ? WHERE MASTRO = ?"), {classe, codice});
        return true;
    });
    if (!scritto) {
        MsgBox(kInesistente, dialogs::vbOKOnly);
        txtCodice->setFocus();
        return;
    }
    ricordaUltimo(COSA_RICHIAMO, codice);
    TORNAricerca();
}

void frmMastri::ESEGUEtastoF3() {
    if (!MODIFICA)
        return;
    const QString codice = txtCodice->text();
    const QString rifiuto = QStringLiteral("Attenzione: Impossibile eliminare il mastro (esistono dei sottoconti collegati).");
    // Asked before the question, so that nobody confirms a deletion that cannot go through, and
    // again inside the write, because the question can stay open for a long time.
    if (MASTROconSottoconti(codice)) {
        MsgBox(rifiuto, dialogs::vbOKOnly);
        Txtdescriz->setFocus();
        return;
    }
    if (MsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare la cancellazione del codice ") + codice,
               dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes) {
        Txtdescriz->setFocus();
        return;
    }
    // A sub-account added meanwhile by another workstation keeps its ledger.
    const bool eliminato = scriveInsieme([&] {
        if (MASTROconSottoconti(codice))
            return false;
        archivio().execute(QStringLiteral("DELETE FROM vlm_alt WHERE COD = ? AND TIP = ?"), {codice, COSA_RICHIAMO});
        return true;
    });
    if (!eliminato) {
        MsgBox(rifiuto, dialogs::vbOKOnly);
        Txtdescriz->setFocus();
        return;
    }
    TORNAricerca();
}

void frmMastri::RICHIAMAultimo(const QString& tipo) {
    if (MODIFICA)
        return;
    // An empty result means there is no code to read, so the user is left in the code box.
    if (richiamaUltimo(txtCodice, COSA_RICHIAMO, tipo).isEmpty())
        txtCodice->setFocus();
    else
        MOSTRArecord();
}

} // namespace velmo::accounting
