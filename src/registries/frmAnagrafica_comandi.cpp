// The commands of the registry windows: lookups, last party, new party, notes, delete, save
// key, recalculation, privacy notice, label, producers list, cards and price list.
#include "registries/frmAnagrafica.h"

#include "lookup/ricerca.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/printer_run.h"
#include "registries/archivio.h"
#include "registries/servizi.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace velmo::registries {

// --- lookup -------------------------------------------------------------------------------------

QString frmAnagrafica::CERCAanagrafica(const QString& tasto) {
    keyBar()->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Keys with no branch below keep these defaults. F2, for example, searches ragsoc with an
    // empty value, ordered by name, in mode UGUALE.
    QString campo = QStringLiteral("ragsoc");
    QString valore;
    QString ordine = QStringLiteral(" order by RAGSOC ");
    QString modo = QStringLiteral("UGUALE");
    const QString t = tasto.toUpper();
    if (t == QLatin1String("F1")) {
        valore = txtCodice->text();
    } else if (t == QLatin1String("F6")) {
        campo = QStringLiteral("PIVA");
        valore = txtCodice->text();
        ordine = QStringLiteral(" order by piva,RAGSOC ");
    } else if (t == QLatin1String("F7")) {
        campo = QStringLiteral("CF");
        valore = txtCodice->text();
        ordine = QStringLiteral(" order by cf,RAGSOC ");
    } else if (t == QLatin1String("F10")) {
        // Same column as the default, but this is the one branch that changes the mode, from
        // UGUALE to TRACCIA.
        campo = QStringLiteral("RAGSOC");
        valore = txtCodice->text();
        modo = QStringLiteral("TRACCIA");
    }
    // The search gets local copies, so nothing it does to its arguments reaches T.
    QString tipo = T.tipoRicerca;
    QString filtro;
    QString lista = T.contestoRicerca;
    int catalogo = 0;
    int unifica = 0;
    QString codiceFinestra;
    QString risposta;
    // The window can be destroyed while the search runs. The pointer then turns null, and the
    // members must not be touched afterwards.
    QPointer<frmAnagrafica> self(this);
    ricercaInCorso_ = true;
    try {
        risposta = lookup::RICERCAanagrafiche(campo, valore, tipo, filtro, lista, ordine, catalogo, unifica, modo,
                                              codiceFinestra);
    } catch (...) {
        // The key bar and the cursor are put back before the exception goes on, otherwise a failed
        // search would leave the window without its keys.
        if (self) {
            ricercaInCorso_ = false;
            keyBar()->setEnabled(true);
            QApplication::restoreOverrideCursor();
        }
        throw;
    }
    if (!self)
        return {};
    ricercaInCorso_ = false;
    keyBar()->setEnabled(true);
    QApplication::restoreOverrideCursor();
    // From here on just the local answer is used, so the window need not be checked again after
    // the events have run.
    QCoreApplication::processEvents();
    // A single party without a code cannot be shown.
    if (risposta == QLatin1String("CAMPONULLO"))
        risposta.clear();
    return risposta;
}

// Runs the search for a key and acts on the code found. An empty answer returns to the code box, a
// hand-off writes the code and closes the window, and otherwise the party is loaded. With
// consegnaTrovata false, as F10 passes it, the party found is loaded here even in hand-off mode.
void frmAnagrafica::ricercaDaTasto(const QString& tasto, bool consegnaTrovata) {
    // The answer replaces whatever was typed, so a search that finds nothing also empties the box.
    txtCodice->setText(CERCAanagrafica(tasto));
    if (txtCodice->text().isEmpty()) {
        txtCodice->setEnabled(true);
        fuoco(txtCodice);
        // Back in the empty window of the hand-off mode: the request for a new party again.
        if (T.consegna(DA_DOVE))
            ESEGUEtastoF5();
        return;
    }
    if (consegnaTrovata && T.consegna(DA_DOVE)) {
        // A failed write is reported but does not keep the window open: it is unloaded either way.
        if (!scriveConsegna(T, txtCodice->text()))
            MsgBox(QStringLiteral("Attenzione: impossibile scrivere il file %1 per la finestra chiamante.")
                       .arg(percorsoConsegna(T)),
                   dialogs::vbExclamation);
        Unload();
        return;
    }
    CARICAanagrafica();
}

void frmAnagrafica::richiamaUltimo(bool inserito) {
    // The code now in the box is passed along with the flag. An empty answer means there is
    // nothing to load.
    txtCodice->setText(leggiUltimo(T, inserito, txtCodice->text()));
    if (txtCodice->text().isEmpty()) {
        fuoco(txtCodice);
        return;
    }
    CARICAanagrafica();
}

// --- F1 ... F11 --------------------------------------------------------------------------------------

void frmAnagrafica::ESEGUEtastoF1() {
    if (RECORDcaricato)
        return;
    ricercaDaTasto(QStringLiteral("F1"));
}

// Without a party loaded this is a search; with one it shows the privacy notice. The notice prints
// from RSanagrafica, so apreRecord must succeed first, and the recordset is closed here once the
// notice returns, provided the window still exists.
void frmAnagrafica::ESEGUEtastoF2() {
    if (!RECORDcaricato) {
        ricercaDaTasto(QStringLiteral("F2"));
        return;
    }
    if (!apreRecord())
        return;
    QPointer<frmAnagrafica> self(this);
    MOSTRAinformativa();
    if (self)
        RSanagrafica.Close();
}

void frmAnagrafica::ESEGUEtastoF3() {
    if (!RECORDcaricato) {
        fuoco(txtCodice);
        return;
    }
    elimina();
}

void frmAnagrafica::ESEGUEtastoF4() {
    if (!RECORDcaricato) {
        fuoco(txtCodice);
        return;
    }
    // Inside the notes F4 stores the notes alone and stays there, since CAMPOcorrente is left at
    // NOTE. The result can be ignored because salvaSoloNote has already told the user of a
    // failure.
    if (CAMPOcorrente == QLatin1String("NOTE")) {
        salvaSoloNote();
        fuoco(txtnotemeMO);
        return;
    }
    SALVAanagrafica();
}

void frmAnagrafica::ESEGUEtastoF5() {
    if (RECORDcaricato)
        entraNote();
    else
        inserisceNuovo();
}

void frmAnagrafica::ESEGUEtastoF6() {
    // Tested before the plain RECORDcaricato case: a party is loaded during the notes too, and F6
    // would otherwise start a recalculation instead of ending them.
    if (CAMPOcorrente == QLatin1String("NOTE") && RECORDcaricato) {
        fineNote();
        return;
    }
    if (RECORDcaricato)
        ricalcola();
    else
        ricercaDaTasto(QStringLiteral("F6"));
}

void frmAnagrafica::ESEGUEtastoF7() {
    if (!RECORDcaricato) {
        ricercaDaTasto(QStringLiteral("F7"));
        return;
    }
    // With a customer loaded F7 does nothing; the producers list is for the other kind of party.
    if (!T.clienti()) {
        VISUALIZZAproduttori();
        // The name box takes the keyboard, its page shown with it.
        if (!Txtdescriz->isVisible())
            mostraPagina(0);
        fuoco(Txtdescriz);
    }
}

void frmAnagrafica::ESEGUEtastoF10() {
    if (RECORDcaricato)
        return;
    ricercaDaTasto(QStringLiteral("F10"), false);
}

void frmAnagrafica::ESEGUEtastoF11() {
    if (RECORDcaricato)
        return;
    richiamaUltimo(true);
}

// --- new party ---------------------------------------------------------------------------------------

void frmAnagrafica::inserisceNuovo() {
    const Inserimento r = nuovaAnagrafica(T, txtCodice->text(), T.consegna(DA_DOVE));
    // Kept for SALVAanagrafica, which passes it to salvaAnagrafica and stores back the value it
    // gets.
    CODICEprovvisorio = r.codiceProvvisorio;
    // An empty value leaves the earlier PIVAdigitata in place.
    if (!r.pivaDigitata.isEmpty())
        PIVAdigitata = r.pivaDigitata;
    txtCodice->setText(r.codice);
    if (!r.carica) {
        fuoco(txtCodice);
        return;
    }
    // Set before the load on purpose: if the row is not found, CARICAanagrafica empties the window
    // and clears the flag with it. SALVAanagrafica reads the flag to offer the privacy notice for
    // a new customer.
    if (r.nuovoInserito)
        NUOVOinserito = true;
    CARICAanagrafica();
}

// --- notes ----------------------------------------------------------------------------------------------

void frmAnagrafica::entraNote() {
    // This value is the mark of notes mode: F4, F6 and SALVAanagrafica all test it, so it must
    // stay until the notes are ended.
    CAMPOcorrente = QStringLiteral("NOTE");
    // Keys 4 and 6 are left out because they take on their notes meaning just below.
    for (int k : {1, 2, 3, 5, 7, 8, 9, 10, 11})
        imposta(k, false);
    imposta(4, true, QStringLiteral("F&4 Salva note"));
    imposta(6, true, QStringLiteral("F&6 Fine note"));
    Frame2->hide();
    mostraPagina(2);
    note->setTitle(T.msgTitoloNote + txtCodice->text());
    note->setEnabled(true);
    txtnotemeMO->setEnabled(true);
    note->show();
    txtnotemeMO->show();
    fuoco(txtnotemeMO);
}

// Returns false when the notes could not be stored, after telling the user. fineNote relies on
// this to stay in the notes with the text still in the box.
bool frmAnagrafica::salvaSoloNote() {
    if (salvaNote(T, txtCodice->text(), txtnotemeMO->toPlainText()))
        return true;
    MsgBox(T.msgEliminataAltrove.arg(txtCodice->text()) + QStringLiteral(" Le note non sono state salvate."),
           dialogs::vbExclamation);
    return false;
}

void frmAnagrafica::fineNote() {
    if (!salvaSoloNote())
        return;
    fuoco(txtnotemeMO);
    keyButton(4)->setText(QStringLiteral("F&4 Salva"));
    QPointer<frmAnagrafica> self(this);
    // CAMPOcorrente must still be NOTE here: SALVAanagrafica reads it to keep the party on show
    // instead of emptying the window. That is why it is cleared at the very end.
    const bool salvato = SALVAanagrafica();
    // In hand-off mode a successful save unloads the window, so there may be no keys left to set.
    if (!self || !isLoaded())
        return;
    IMPOSTAtastimodifica();
    // A refused save has put the keyboard in the box to put right: it stays there.
    if (salvato)
        fuoco(Txtdescriz);
    CAMPOcorrente.clear();
}

// --- delete, recalculation ------------------------------------------------------------------------------------

void frmAnagrafica::elimina() {
    const QString codice = txtCodice->text();
    // Asked before the confirmation, so the user is not made to confirm a deletion already known
    // to be refused. eliminaAnagrafica can still refuse afterwards, with a message of its own.
    const QString rifiuto = rifiutoEliminazione(T, codice);
    if (!rifiuto.isEmpty()) {
        MsgBox(rifiuto, dialogs::vbOKOnly);
        fuoco(txtCodice);
        return;
    }
    if (MsgBox(T.msgConfermaElimina + codice, dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes) {
        fuoco(txtCodice);
        return;
    }
    const Eliminazione e = eliminaAnagrafica(T, codice);
    if (e.esito == Eliminazione::Rifiutata) {
        MsgBox(e.messaggio, dialogs::vbOKOnly);
        fuoco(txtCodice);
        return;
    }
    // A party already gone gets a notice, then the window is emptied just as after a deletion made
    // here.
    if (e.esito == Eliminazione::Assente)
        MsgBox(T.msgEliminataAltrove.arg(codice), dialogs::vbExclamation);
    AZZERAmaschera();
}

void frmAnagrafica::ricalcola() {
    RICALCOLAcoge(txtCodice->text(), T.lettera, QString(), false);
    // Reads the row again so that the window shows what the archive holds after the recalculation.
    // If the row has gone meanwhile, the load empties the window.
    CARICAanagrafica();
}

// --- prints ------------------------------------------------------------------------------------------------------

bool frmAnagrafica::apreRecord() {
    // On true RSanagrafica stays open and closing it is up to the caller; on false it is already
    // closed and the user has been told. The table name is put into the text because SQL cannot
    // bind one, while the code is bound as a parameter.
    RSanagrafica = archivioDitta().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE CODICE = ?").arg(T.tabella),
                                            {txtCodice->text()});
    if (!RSanagrafica.EOF_())
        return true;
    RSanagrafica.Close();
    MsgBox(T.msgEliminataAltrove.arg(txtCodice->text()), dialogs::vbExclamation);
    return false;
}

void frmAnagrafica::STAMPAprivacy(QString modo) {
    modo = modo.toUpper();
    // Anything but S or V falls back to V: "s" becomes S, while "X" or an empty text becomes V.
    if (modo != QLatin1String("S") && modo != QLatin1String("V"))
        modo = QStringLiteral("V");
    // The print receives pointers to the member itself, so the recordset must have been opened by
    // the caller and stay open during the call.
    print::STAmpe(modo, QStringLiteral("STAINFOR"), QStringLiteral("STANDARD"), 1, T.chiamantePrivacy, &RSanagrafica,
                     &RSanagrafica, &RSanagrafica, ctx().STAMPANTEcorrente, QStringLiteral("V"), QStringLiteral("0"),
                     QString(), false, false, QString(), &RSanagrafica);
}

// Expects RSanagrafica open and leaves it open. The window is disabled while the notice is up, and
// enabled again on failure too, before the exception goes on.
void frmAnagrafica::MOSTRAinformativa() {
    QPointer<frmAnagrafica> self(this);
    setEnabled(false);
    CAMPOcorrente = QStringLiteral("STAMPA");
    try {
        STAMPAprivacy(QStringLiteral("V"));
    } catch (...) {
        if (self)
            setEnabled(true);
        throw;
    }
    if (!self || !isLoaded())
        return;
    setEnabled(true);
    activateWindow();
    fuoco(Txtdescriz);
    QCoreApplication::processEvents();
    // Set a second time because the focus change and the events just processed may have altered
    // it; those events may also have destroyed the window.
    if (self)
        CAMPOcorrente = QStringLiteral("STAMPA");
}

void frmAnagrafica::etichetta() {
    if (!apreRecord())
        return;
    QPointer<frmAnagrafica> self(this);
    setEnabled(false);
    try {
        print::STAmpe(QStringLiteral("S"), T.codiceEtichetta, QString(), 1, QStringLiteral("ANAGRA"), &RSanagrafica,
                         &RSanagrafica, &RSanagrafica, ctx().STAMPANTEcorrente, QStringLiteral("V"), QString(), QString(),
                         false, false, QString(), &RSanagrafica);
    } catch (...) {
        if (self)
            setEnabled(true);
        throw;
    }
    // With the window gone its recordset member is gone as well, so there is nothing left to
    // close.
    if (!self)
        return;
    setEnabled(true);
    RSanagrafica.Close();
    fuoco(Txtdescriz);
}

// --- cards and price list --------------------------------------------------------------------------------------

void frmAnagrafica::CMDSCHEDA_Click() {
    // Keeps a second click from opening another card while this one is being shown.
    CMDSCHEDA->setEnabled(false);
    RichiestaScheda r;
    r.tipoScheda = T.schedaMagazzino;
    r.codice1 = txtCodice->text();
    // Both TIPO and OPERAZIONE must match: operation 12 of one type is not joined to operation 12
    // of another.
    r.sorgente = QStringLiteral(" vlm_01c INNER JOIN vlm_01t ON (vlm_01c.TIPO = vlm_01t.TIPO AND "
                                "vlm_01c.OPERAZIONE = vlm_01t.OPERAZIONE)");
    if (T.clienti())
        r.sorgente += QStringLiteral(" LEFT JOIN vlm_art ON vlm_01c.CODICE = vlm_art.CODICE");
    r.ordine = QStringLiteral(" order by datA ");
    r.campo1 = QStringLiteral("vlm_01c.CLIFOR");
    r.tipoCliFor = T.lettera;
    QPointer<frmAnagrafica> self(this);
    // The card's own failures show nothing; the button comes back in every case.
    try {
        registries::mostraScheda(r);
    } catch (...) {
    }
    if (!self)
        return;
    CMDSCHEDA->setEnabled(true);
    QCoreApplication::processEvents();
    if (self)
        activateWindow();
}

void frmAnagrafica::VISUALIZZAproduttori() {
    QPointer<frmAnagrafica> self(this);
    setEnabled(false);
    RichiestaScheda r;
    r.tipoScheda = QStringLiteral("PRO-FOR");
    r.codice1 = txtCodice->text();
    // The same code goes in twice because the party may stand in either of the two supplier
    // columns named below.
    r.codice2 = txtCodice->text();
    // The OR can give two rows for one vlm_pro line: with FORNITORE 5 and FORNITORE2 9, both
    // present in vlm_fo, it is joined once to each.
    r.sorgente = QStringLiteral(" vlm_pro INNER JOIN vlm_fo ON (vlm_pro.FORNITORE2 = vlm_fo.CODICE OR "
                                "vlm_pro.FORNITORE = vlm_fo.CODICE)");
    r.ordine = QStringLiteral(" order by RAGSOC ");
    r.campo1 = QStringLiteral("FORNITORE");
    r.campo2 = QStringLiteral("FORNITORE2");
    try {
        registries::mostraScheda(r);
    } catch (...) {
        if (self)
            setEnabled(true);
        throw;
    }
    if (!self)
        return;
    // Pending events run while the window is still disabled, so clicks made on it meanwhile are
    // dropped rather than acted on.
    QCoreApplication::processEvents();
    if (!self)
        return;
    setEnabled(true);
    fuoco(Txtdescriz);
}

void frmAnagrafica::cmdschecon_Click() {
    VISUALIZZAscheda(T.lettera, txtCodice->text());
    fuoco(cmdschecon);
}

void frmAnagrafica::CMDLISTINI_Click() {
    QPointer<frmAnagrafica> self(this);
    setEnabled(false);
    try {
        mostraListini(txtCodice->text());
    } catch (...) {
        // Without this a failure in the price lists would leave the window disabled for good.
        if (self)
            setEnabled(true);
        throw;
    }
    if (!self)
        return;
    setEnabled(true);
    fuoco(keyButton(0));
}

} // namespace velmo::registries
