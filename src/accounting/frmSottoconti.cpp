/*
 * Keeps the sub-accounts of vlm_con, each under a ledger (mastro). A ledger is chosen first, by
 * code or with F1, and LEGGEmastro then opens the sub-account part, where a code is read by
 * LEGGEsottoconto or created with F5, saved with F4 and deleted with F3. MASTROscelto, SOTTOaperto
 * and SOTTOmostrato record how far the user has got, and the key methods choose their action by
 * them, so whatever moves between the steps must set the flags, the enabled boxes and the keys
 * together.
 */
#include "accounting/frmSottoconti.h"

#include "accounting/conti.h"
#include "lookup/nuovicodici.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "registries/servizi.h"

namespace velmo::accounting {

namespace {

const QString kSottoInesistente = QStringLiteral("Attenzione: Codice sottoconto inesistente.");
// Used twice by F3: for the check before the question and for the one repeated while deleting.
const QString kMovimentato = QStringLiteral("Attenzione: Impossibile annullare sottoconto movimentato.");
// ricordaUltimo and richiamaUltimo must share this key, or the code saved last would not be found
// again.
const QString kChiave = QStringLiteral("CON");

} // namespace

frmSottoconti::frmSottoconti(QWidget* parent)
    : EditorContabile(QStringLiteral("frmSottoconti"), QStringLiteral("SOTTOCONTI"), parent) {
    setupUi(this);
    collegaTasti();
    suInvio(txtCodice, [this] {
        // Reset before the read, so that after a code that is not found no ledger counts as chosen
        // and Esc closes the window.
        MASTROscelto = false;
        if (txtCodice->text().isEmpty())
            ESEGUEtastoF5();
        else
            LEGGEmastro();
    });
    // Enter on an empty box asks for a new sub-account, on a filled one opens it. The code is
    // looked up here first so that a wrong one is left selected, ready to be typed over.
    suInvio(txtcodsott, [this] {
        if (txtcodsott->text().isEmpty()) {
            ESEGUEtastoF5();
            return;
        }
        if (!archivio().scalar(QStringLiteral("SELECT 1 FROM vlm_con WHERE CODICE = ?"), {txtcodsott->text()}).isValid()) {
            MsgBox(kSottoInesistente, dialogs::vbOKOnly);
            txtcodsott->selectAll();
            txtcodsott->setFocus();
            return;
        }
        LEGGEsottoconto();
    });
}

// DA_DOVE tells what the window was opened for; with EL-MA, in upper or lower case,
// LEGGEsottoconto passes the code on for deletion instead of showing it.
bool frmSottoconti::modoEliminazione() const { return DA_DOVE.compare(QLatin1String("EL-MA"), Qt::CaseInsensitive) == 0; }

void frmSottoconti::Form_Load() {
    EditorContabile::Form_Load();
    for (QLineEdit* e : {txtCodice, Txtdescriz, txtpriorita, txtcodsott, txtdessott, txttiposott, txtsaldo})
        e->clear();
    MASTROscelto = SOTTOaperto = SOTTOmostrato = NUOVO = false;
    ANAGRAFICA->setEnabled(true);
    txtCodice->setEnabled(true);
    txtcodsott->setEnabled(true);
    ANAGRAFICASOTT->setEnabled(false);
    for (int k : {0, 5, 9, 11})
        tasto(k, true);
    for (int k : {3, 4, 6, 7, 8, 10})
        tasto(k, false);
    tasto(1, true, QStringLiteral("F&1 Ricerca Mastri"));
    tasto(2, true, QStringLiteral("F&2 Lista Sottoconti"));
    tasto(5, true, QStringLiteral("F&5 Nuovo"));
}

// Focus goes to a box that can take it, as Qt ignores setFocus on a disabled widget. With a
// sub-account on show its code is locked, so the description gets it.
void frmSottoconti::Form_Activate() {
    if (SOTTOaperto) {
        if (txtcodsott->isEnabled())
            txtcodsott->setFocus();
        else
            txtdessott->setFocus();
    } else if (txtCodice->isEnabled()) {
        txtCodice->setFocus();
    } else {
        Txtdescriz->setFocus();
    }
}

// Runs when a ledger is chosen and also from LEGGEsottoconto, to load the ledger of the
// sub-account being shown. If leggeMastro fails, flags and keys stay as they were.
bool frmSottoconti::LEGGEmastro() {
    if (!leggeMastro(txtCodice, Txtdescriz, txtpriorita))
        return false;
    MASTROscelto = SOTTOaperto = true;
    ANAGRAFICA->setEnabled(false);
    ANAGRAFICASOTT->setEnabled(true);
    // When called from LEGGEsottoconto the flag is already set, and the focus is left for that
    // method to place.
    if (!SOTTOmostrato)
        txtcodsott->setFocus();
    tasto(1, true, QStringLiteral("F&1 Ricerca sottoconti del mastro"));
    tasto(2, true, QStringLiteral("F&2 Lista tutti i sottoconti"));
    tasto(4, false);
    tasto(5, true, QStringLiteral("F&5 Nuovo sottoconto"));
    tasto(6, true, QStringLiteral("F&6 Cambia mastro"));
    tasto(9, true);
    tasto(11, true);
    return true;
}

// Returns true only when the sub-account is on show; an empty or unknown code and the deletion
// mode all give false.
bool frmSottoconti::LEGGEsottoconto() {
    const QString codice = txtcodsott->text();
    if (codice.isEmpty()) {
        txtcodsott->setFocus();
        return false;
    }
    db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT * FROM vlm_con WHERE CODICE = ?"), {codice});
    if (rs.EOF_()) {
        MsgBox(kSottoInesistente, dialogs::vbOKOnly);
        txtcodsott->setFocus();
        return false;
    }
    if (modoEliminazione()) {
        // The recordset is closed before the deletion is handed over; the window then closes,
        // having shown nothing.
        rs.Close();
        registries::ELIMINAapertura(codice, QStringLiteral("O"));
        Unload();
        return false;
    }
    // Set before LEGGEmastro is called below, which reads it to decide about the focus.
    SOTTOmostrato = true;
    txtcodsott->setEnabled(false);
    txtdessott->setText(rs[QStringLiteral("DESCRIZION")].str());
    txttiposott->setText(rs[QStringLiteral("CLASSIFICA")].str());
    txtsaldo->setText(rs[QStringLiteral("SALDO")].str());
    const QString mastro = rs[QStringLiteral("MASTRO")].str();
    txtCodice->setText(mastro);
    const QString tipo = rs[QStringLiteral("TIPO")].str();
    // An empty TIPO in the row leaves the type already in the box, put in capitals.
    txtpriorita->setText(tipo.isEmpty() ? txtpriorita->text().toUpper() : tipo.toUpper());
    // Set here too because a row with an empty MASTRO skips LEGGEmastro, and F3, F4 and F8 do
    // nothing without this flag.
    MASTROscelto = true;
    rs.Close();
    if (!mastro.isEmpty())
        LEGGEmastro();
    // These keys must be set after LEGGEmastro, which turns F4 off and F1, F2, F5, F9 and F11 on:
    // in the other order a shown sub-account could not be saved.
    tasto(2, false);
    tasto(6, true, QStringLiteral("F&6 Ricalcola"));
    tasto(3, true, QStringLiteral("F&3 Elimina"));
    tasto(4, true, QStringLiteral("F&4 Salva"));
    tasto(8, true, QStringLiteral("F&8 Scheda contabile"));
    for (int k : {5, 1, 9, 11})
        tasto(k, false);
    txtdessott->setFocus();
    return true;
}

// Goes back one step only: the ledger, its flags and its boxes stay, so another sub-account of the
// same ledger can be entered at once.
void frmSottoconti::AZZERAsottoconto() {
    for (QLineEdit* e : {txtdessott, txttiposott, txtcodsott, txtsaldo})
        e->clear();
    SOTTOmostrato = false;
    for (int k : {1, 2, 5, 9, 11})
        tasto(k, true);
    tasto(3, false);
    tasto(4, false);
    txtcodsott->setEnabled(true);
    txtcodsott->setFocus();
    NUOVO = false;
}

// Goes back to the start: the ledger's boxes are emptied and no ledger counts as chosen. The code
// box is enabled before it is given the focus, which it would otherwise refuse.
void frmSottoconti::AZZERAmastro() {
    NUOVO = false;
    txtCodice->setEnabled(true);
    txtCodice->clear();
    Txtdescriz->clear();
    txtpriorita->clear();
    tastiRicerca();
    MASTROscelto = SOTTOaperto = false;
    ANAGRAFICA->setEnabled(true);
    ANAGRAFICASOTT->setEnabled(false);
    txtCodice->setFocus();
}

// Unlike AZZERAmastro it keeps the ledger's code and description in their boxes and does not touch
// MASTROscelto or the keys.
void frmSottoconti::TORNAsceltamastro() {
    ANAGRAFICASOTT->setEnabled(false);
    ANAGRAFICA->setEnabled(true);
    txtCodice->setEnabled(true);
    txtCodice->setFocus();
    SOTTOaperto = SOTTOmostrato = false;
}

// Each Esc undoes one step. From a sub-account on show the first clears it, the second clears the
// ledger and the third closes the window.
void frmSottoconti::ESEGUEtastoESC() {
    if (!MASTROscelto) {
        Unload();
        return;
    }
    if (SOTTOmostrato)
        AZZERAsottoconto();
    else
        AZZERAmastro();
}

// The callers tell two results apart: with no value they do nothing more, while an empty code
// reaches F6 as a search that picked no ledger.
std::optional<QString> frmSottoconti::cercaMastro(const QString& inizio) {
    return ricercaAttesa(AZIONI, QStringLiteral("des"), inizio, QStringLiteral("MASTRI"), COSA_RICHIAMO,
                         QStringLiteral("H-MAS"), QStringLiteral(" order by DES "));
}

void frmSottoconti::cercaSottoconto(const QString& mastro) {
    const QString codice = ricerca(QStringLiteral("DESCRIZion"), txtcodsott->text(), QStringLiteral("CONTI"), mastro,
                                   QStringLiteral("HELP-conti-MASTRO"), QStringLiteral(" order by DESCRIZION "));
    // The result replaces what was typed even when it is empty; LEGGEsottoconto takes its code
    // from this box, so it must be filled first.
    txtcodsott->setText(codice);
    if (codice.isEmpty())
        txtcodsott->setFocus();
    else
        LEGGEsottoconto();
}

void frmSottoconti::ESEGUEtastoF1() {
    if (SOTTOaperto) {
        cercaSottoconto(txtCodice->text());
    } else if (!MASTROscelto) {
        if (const auto codice = cercaMastro(txtCodice->text()))
            scelto(txtCodice, *codice, [this] { LEGGEmastro(); });
    }
}

void frmSottoconti::ESEGUEtastoF2() {
    if (SOTTOaperto) {
        // An empty ledger is passed so that the search is not tied to the open one, whereas F1
        // passes the ledger's code.
        cercaSottoconto(QString());
        return;
    }
    // Before a ledger is chosen the key is shown with its caption: it says what comes first.
    MsgBox(QStringLiteral("Attenzione: scegliere prima il mastro (F1 Ricerca Mastri)."), dialogs::vbOKOnly);
    txtCodice->setFocus();
}

void frmSottoconti::ESEGUEtastoF3() {
    if (!MASTROscelto)
        return;
    const QString codice = txtcodsott->text();
    if (codice.isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: Selezionare il codice conto da cancellare."), dialogs::vbOKOnly);
        txtcodsott->setFocus();
        return;
    }
    if (!SOTTOmostrato) {
        MsgBox(QStringLiteral("Attenzione : non è stato selezionato il sottoconto da cancellare."), dialogs::vbOKOnly);
        txtcodsott->setFocus();
        return;
    }
    // Checked before the question, so the user is not asked to confirm a deletion that would be
    // refused.
    if (SOTTOCONTOmovimentato(codice)) {
        MsgBox(kMovimentato, dialogs::vbOKOnly);
        return;
    }
    if (MsgBox(QStringLiteral("Confermi la cancellazione del sottoconto (codice %1)").arg(codice),
               dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes) {
        txtdessott->setFocus();
        return;
    }
    // A movement posted meanwhile by another workstation keeps the sub-account.
    const bool eliminato = scriveInsieme([&] {
        if (SOTTOCONTOmovimentato(codice))
            return false;
        archivio().execute(QStringLiteral("DELETE FROM vlm_con WHERE CODICE = ?"), {codice});
        return true;
    });
    if (!eliminato) {
        MsgBox(kMovimentato, dialogs::vbOKOnly);
        return;
    }
    AZZERAsottoconto();
}

void frmSottoconti::ESEGUEtastoF4() {
    if (!MASTROscelto)
        return;
    const QString codice = txtcodsott->text();
    if (codice.isEmpty()) {
        txtcodsott->setFocus();
        return;
    }
    const QString tipo = txtpriorita->text().toUpper();
    // The sub-account and the type of its ledger's sub-accounts change together.
    const bool scritto = scriveInsieme([&] {
        // The statement gives the number of rows changed: 0 means that the code is no longer in
        // vlm_con, and the ledger's other sub-accounts are then left alone.
        if (archivio().execute(
                QStringLiteral("UPDATE vlm_con SET DESCRIZION = ?, MASTRO = ?, CLASSIFICA = ?, TIPO = ? WHERE CODICE = ?"),
                {txtdessott->text(), txtCodice->text(), txttiposott->text().toUpper(), tipo, codice}) == 0)
            return false;
        // All the sub-accounts of a ledger carry one type: saving 101001 with a new type writes it
        // to every row whose MASTRO is 101.
        archivio().execute(QStringLiteral("UPDATE vlm_con SET TIPO = ? WHERE MASTRO = ?"), {tipo, txtCodice->text()});
        return true;
    });
    if (!scritto) {
        MsgBox(kSottoInesistente, dialogs::vbOKOnly);
        // LEGGEsottoconto locked this box; it must be enabled again to take the focus.
        txtcodsott->setEnabled(true);
        txtcodsott->setFocus();
        return;
    }
    ricordaUltimo(kChiave, codice);
    AZZERAsottoconto();
}

// Creates the row of a new sub-account with its code alone; description, ledger and type are
// stored when F4 saves it. The box is expected to hold only the part after the ledger's code, or
// nothing to have that part assigned.
void frmSottoconti::ESEGUEtastoF5() {
    if (!SOTTOaperto) {
        MsgBox(QStringLiteral("Attenzione: Impossibile inserire un sottoconto senza avere selezionato il mastro di "
                              "appartenenza."),
               dialogs::vbOKOnly);
        TORNAsceltamastro();
        return;
    }
    const QString mastro = txtCodice->text();
    const QString parte = txtcodsott->text();
    // Compares lengths, not text. With ledger 10 and part 123 the question appears, since 3 is
    // more than 2, and on Yes the part still passes the limit of three characters below. No is the
    // default.
    if (parte.size() > mastro.size() &&
        MsgBox(QStringLiteral("Attenzione: Il codice del sottoconto da inserire non deve contenere il codice del mastro.") +
                   QStringLiteral("\r\nContinuare ? "),
               dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
        TORNAsceltamastro();
        return;
    }
    if (parte.size() > 3) {
        MsgBox(QStringLiteral("Il codice del sottoconto non può superare i 3 caratteri."), dialogs::vbOKOnly);
        txtcodsott->setFocus();
        return;
    }
    const QString domanda =
        parte.isEmpty()
            ? QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo sottoconto.")
            : QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo conto (codice %1).")
                  .arg(parte.trimmed());
    if (MsgBox(domanda, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
        txtcodsott->setFocus();
        return;
    }
    // The outcome is carried out of the transaction's block, so no message box is open while the
    // transaction is.
    enum class Esito { Scritto, SenzaMastro, Esistente };
    QString codice;
    // The proposed code is taken and written in one transaction, so two workstations never share it.
    const Esito esito = [&] {
        db::Transaction tr(archivio());
        // The ledger is checked again inside the transaction, as it may have been deleted since it
        // was chosen.
        if (!archivio().scalar(QStringLiteral("SELECT 1 FROM vlm_alt WHERE COD = ? AND TIP = 'MS'"), {mastro}).isValid())
            return Esito::SenzaMastro;
        // Ledger 101 with part 005 gives 101005; with an empty part, ASSEGNAcodiceclfopro supplies
        // what follows 101.
        codice = mastro + (parte.isEmpty() ? lookup::ASSEGNAcodiceclfopro(QStringLiteral("conti"), mastro) : parte);
        if (archivio().scalar(QStringLiteral("SELECT 1 FROM vlm_con WHERE CODICE = ?"), {codice}).isValid())
            return Esito::Esistente;
        archivio().execute(QStringLiteral("INSERT INTO vlm_con (CODICE) VALUES (?)"), {codice});
        tr.commit();
        return Esito::Scritto;
    }();
    if (esito == Esito::SenzaMastro) {
        MsgBox(QStringLiteral("Attenzione: Codice mastro inesistente."), dialogs::vbOKOnly);
        TORNAsceltamastro();
        return;
    }
    // The box now holds the full code, not just the part: F4 finds the row by it. If the code
    // already exists, Enter on the box opens that sub-account.
    txtcodsott->setText(codice);
    if (esito == Esito::Esistente) {
        MsgBox(QStringLiteral("Attenzione: Codice sottoconto già inserito."), dialogs::vbOKOnly);
        txtcodsott->setFocus();
        return;
    }
    ANAGRAFICA->setEnabled(false);
    ANAGRAFICASOTT->setEnabled(true);
    // Search, change of ledger and a further F5 are shut off while the new row waits for its data.
    for (int k : {1, 2, 5, 6, 9, 11})
        tasto(k, false);
    tasto(3, true);
    tasto(4, true);
    NUOVO = true;
    txtdessott->setFocus();
}

// Has two jobs: with a sub-account on show it recalculates it, otherwise it changes ledger.
void frmSottoconti::ESEGUEtastoF6() {
    if (SOTTOmostrato) {
        registries::RICALCOLAcoge(txtcodsott->text(), QStringLiteral("O"), QString(), false);
        // Read again because the recalculation works on the archive, and the balance box would
        // still show the old figure.
        LEGGEsottoconto();
        txtdessott->setFocus();
        return;
    }
    if (!MASTROscelto)
        return;
    txtCodice->clear();
    const auto scelta = cercaMastro(QString());
    if (!scelta)
        return;
    const QString codice = *scelta;
    txtCodice->setText(codice);
    if (codice.isEmpty())
        TORNAsceltamastro();
    else
        LEGGEmastro();
}

void frmSottoconti::ESEGUEtastoF8() {
    if (!MASTROscelto)
        return;
    registries::VISUALIZZAscheda(QStringLiteral("O"), txtcodsott->text());
    txtdessott->setFocus();
}

// LEGGEsottoconto reads txtcodsott, so the recalled code has to be in that box by then. With
// nothing to recall, the box gets the focus only if the sub-account part is open.
void frmSottoconti::RICHIAMAultimo(const QString& tipo) {
    if (!richiamaUltimo(txtcodsott, kChiave, tipo).isEmpty())
        LEGGEsottoconto();
    else if (SOTTOaperto)
        txtcodsott->setFocus();
}

} // namespace velmo::accounting
