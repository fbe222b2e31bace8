/*
 * Runs the card window, which has no card loaded, a card open for editing, or over that card the
 * points panel or the movements list. CARICAscheda opens a card and AZZERAscheda leads back to the
 * empty window after a save, a deletion or Esc. There is no single state variable: RECORDcaricato,
 * NUOVAcartaInserita, the enabled state of frmpunti and the visibility of COrpo are read together,
 * so a change to one must keep the others in step. The database work is done by the functions of
 * carte.h and movimenti_punti.h.
 */
#include "fidelity/frmfidelity.h"

#include "articles/barcode.h"
#include "fidelity/carte.h"
#include "fidelity/movimenti_punti.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

#include "ui_frmfidelity.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace velmo::fidelity {

namespace {
const QString TITOLO = QStringLiteral("Fidelity Card ");
// Divided by 15 in the constructor to get pixels: 3000 becomes 200.
const int LARGHEZZE[] = {3000, 1500, 1300, 1000, 4550}; // twips
} // namespace

frmfidelity::frmfidelity(QWidget* parent) : frmRegistro(QStringLiteral("frmfidelity"), QStringLiteral("fidelity"), parent) {
    // `ui` is gone when the constructor ends, but the widgets belong to the window, so the
    // pointers copied from it stay valid.
    Ui::frmfidelity ui;
    ui.setupUi(this);
    txtCodice = ui.txtCodice;
    Txtdescriz = ui.Txtdescriz;
    txtvia = ui.txtvia;
    TXTCAP = ui.TXTCAP;
    txtcitta = ui.txtcitta;
    TXTTELefono = ui.TXTTELefono;
    Txtemail = ui.Txtemail;
    TXTcell = ui.TXTcell;
    txtdarilasc = ui.txtdarilasc;
    txtdascade = ui.txtdascade;
    TXTDATA = ui.TXTDATA;
    TXTpunti = ui.TXTpunti;
    // The points unloaded and the dates: read exactly or refused with a message.
    caselle::dichiara(TXTpunti, caselle::Regola::numero());
    caselle::dichiara(TXTDATA, caselle::Regola::data().conAnnoCorto());
    for (QLineEdit* d : {txtdarilasc, txtdascade})
        caselle::dichiara(d, caselle::Regola::data().senzaAnnoDiLavoro());
    txtnote = ui.txtnote;
    CHKconsenti = ui.CHKconsenti;
    ANAGRAFICA = ui.ANAGRAFICA;
    ALTRIDATI = ui.ALTRIDATI;
    frmpunti = ui.frmpunti;
    COrpo = ui.COrpo;

    classe(txtCodice, Classe::Codice);
    for (QWidget* w : std::initializer_list<QWidget*>{Txtdescriz, txtvia, txtcitta, TXTTELefono, Txtemail, TXTcell,
                                                      txtdarilasc, txtdascade, TXTDATA, TXTpunti, txtnote})
        classe(w, Classe::Testo);
    cap(TXTCAP, txtcitta, nullptr, false);
    classe(CHKconsenti, Classe::Nessuna);
    // The panel's fields move on with Enter and leave the function keys alone: the unloading is
    // confirmed with the button.
    for (QWidget* w : std::initializer_list<QWidget*>{TXTDATA, TXTpunti, txtnote})
        tastiCampo(w, [](int k) { return k == 0; }, [this, w] { focusNextField(w); });
    // Never narrower than the column's heading.
    for (int c = 0; c < 5; ++c)
        COrpo->setColumnWidth(c, std::max(LARGHEZZE[c] / 15, COrpo->header()->fontMetrics().horizontalAdvance(
                                                                 COrpo->headerItem()->text(c)) + 24));
    COrpo->header()->setStretchLastSection(true);
    COrpo->setAllColumnsShowFocus(true);
    COrpo->setAlternatingRowColors(true);
    riservaDidascalia(3, QStringLiteral("F&3 Elimina"));
    riservaDidascalia(7, QStringLiteral("F&7 Scarico punti"));
    riservaDidascalia(8, QStringLiteral("F&8 Visualizza punti"));
    collegaTasti();
}

void frmfidelity::Form_Load() {
    frmRegistro::Form_Load();
    setWindowTitle(QStringLiteral("Fidelity Card"));
    // Without a card there is nothing to delete, save or unload. Keys 2, 6 and 10 have no entry in
    // tastiRegistro, and this class doesn't enable them later.
    for (int k : {2, 3, 4, 6, 7, 8, 10})
        CMD(k)->setEnabled(false);
    ALTRIDATI->setEnabled(false);
    frmpunti->setEnabled(false);
    COrpo->setVisible(false);
    RECORDcaricato = false;
    NUOVAcartaInserita = false;
}

void frmfidelity::Form_Activate() {
    // An enabled code box means no card is loaded. The list and the panel are tested before the
    // name field because they lie over a loaded card.
    if (txtCodice->isEnabled() && txtCodice->isVisible())
        txtCodice->setFocus();
    else if (COrpo->isVisible())
        COrpo->setFocus();
    else if (frmpunti->isEnabled())
        TXTDATA->setFocus();
    else
        Txtdescriz->setFocus();
}

// A null `w` gives false; eventFilter relies on this when the watched object is not a widget.
bool frmfidelity::nelPannello(QWidget* w) const { return w == TXTDATA || w == TXTpunti || w == txtnote; }

std::vector<registries::frmRegistro::TastoRegistro> frmfidelity::tastiRegistro() {
    const auto cercaScheda = [this] {
        cerca(QStringLiteral("INTESTATARIO"), txtCodice->text(), QStringLiteral("FIDELITY"), QStringLiteral("H-FID"),
              QStringLiteral(" order by INTESTATARIO"));
    };
    // The first action of an entry is what the key does while no card is loaded, the second what
    // it does with one. This matches the two groups of buttons that CARICAscheda and AZZERAscheda
    // switch.
    return {
        {0, [this] { ESEGUEtastoESC(); }, [this] { ESEGUEtastoESC(); }},
        {1, cercaScheda, {}},
        {3, {}, [this] { ELIMINAscheda(); }},
        {4, {}, [this] { SALVAscheda(); }},
        {5, [this] { NUOVAscheda(); }, {}},
        {7, {}, [this] { ESEGUEtastoF7(); }},
        {8, {}, [this] { ESEGUEtastoF8(); }},
        {9, [this] { ultimo(QStringLiteral("FC"), "MOD"); }, {}},
        {11, [this] { ultimo(QStringLiteral("FC"), "INS"); }, {}},
    };
}

void frmfidelity::CARICAscheda() {
    if (txtCodice->text().isEmpty()) {
        txtCodice->setFocus();
        return;
    }
    const std::optional<SchedaCarta> s = LEGGEcarta(archivio(), txtCodice->text());
    if (!s) {
        MsgBox(inesistente(), dialogs::vbOKOnly);
        txtCodice->setEnabled(true);
        txtCodice->setFocus();
        return;
    }
    ALTRIDATI->setEnabled(true);
    // The code is locked while the card is open: saving, deleting and the points functions all
    // take it from this box, and a changed text would act on another card.
    txtCodice->setEnabled(false);
    // From here Esc leads back to the empty window instead of closing it.
    RECORDcaricato = true;
    Txtdescriz->setText(s->intestatario);
    txtvia->setText(s->via);
    TXTCAP->setText(s->cap);
    txtcitta->setText(s->citta);
    TXTTELefono->setText(s->telefono);
    TXTcell->setText(s->cellulare);
    Txtemail->setText(s->email);
    txtdarilasc->setText(vb::dateText(s->rilascio));
    txtdascade->setText(vb::dateText(s->scadenza));
    CHKconsenti->setChecked(s->consenti);
    CMD(3)->setText(QStringLiteral("F&3 Elimina"));
    CMD(4)->setText(QStringLiteral("F&4 Salva"));
    CMD(7)->setText(QStringLiteral("F&7 Scarico punti"));
    CMD(8)->setText(QStringLiteral("F&8 Visualizza punti"));
    for (int k : {3, 4, 7, 8})
        CMD(k)->setEnabled(true);
    // Searching for or creating another card has to wait until AZZERAscheda turns these keys on
    // again.
    for (int k : {1, 5, 9, 11})
        CMD(k)->setEnabled(false);
    Txtdescriz->setFocus();
}

// Reached from the open card and from the points panel alike, so it also closes the panel and the
// list, whichever was in use.
void frmfidelity::AZZERAscheda() {
    setWindowTitle(TITOLO);
    ANAGRAFICA->setVisible(true);
    ALTRIDATI->setVisible(true);
    frmpunti->setEnabled(false);
    COrpo->setVisible(false);
    NUOVAcartaInserita = false;
    ALTRIDATI->setEnabled(false);
    txtCodice->setEnabled(true);
    txtCodice->clear();
    for (QLineEdit* e : {Txtdescriz, txtvia, TXTCAP, txtcitta, TXTTELefono, TXTcell, Txtemail, txtdarilasc, txtdascade})
        e->clear();
    // Just the look of the empty window: CARICAscheda sets the box from the stored card, and
    // AGGIUNGEcarta doesn't receive it.
    CHKconsenti->setChecked(true);
    CMD(4)->setEnabled(false);
    CMD(5)->setText(QStringLiteral("F&5 Nuovo"));
    for (int k : {1, 5, 9, 11})
        CMD(k)->setEnabled(true);
    CMD(7)->setEnabled(false);
    CMD(8)->setEnabled(false);
    RECORDcaricato = false;
    ANAGRAFICA->setEnabled(true);
    txtCodice->setFocus();
}

void frmfidelity::NUOVAscheda() {
    QString codice = txtCodice->text();
    if (!codice.isEmpty()) {
        QString motivo;
        const std::optional<QString> pulito = codiceCarta(codice, motivo);
        if (!pulito) {
            MsgBox(QStringLiteral("Attenzione: codice della carta non valido (") + motivo + QStringLiteral(")."),
                   dialogs::vbOKOnly);
            txtCodice->setFocus();
            txtCodice->selectAll();
            return;
        }
        codice = *pulito;
        // The cleaned code goes back into the box because CARICAscheda reads it from there: " A12
        // " must be stored and looked up as "A12".
        txtCodice->setText(codice);
    }
    const QString domanda =
        codice.isEmpty()
            ? QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo record.")
            : QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo codice (") +
                  codice.trimmed() + QStringLiteral(")");
    // No is the default button, so pressing Enter by itself doesn't create a card.
    if (MsgBox(domanda, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
        txtCodice->setFocus();
        return;
    }
    if (codice.isEmpty()) {
        // A code is generated only after the confirmation, so a refused question uses none.
        codice = articles::CREAbarcode();
        txtCodice->setText(codice);
    }
    // Placed after the generation so that typed and generated codes both pass through it: 15
    // characters are accepted, 16 refused.
    if (codice.size() > LUNGHEZZAcodice) {
        MsgBox(QStringLiteral("Attenzione: il codice della carta non può superare i %1 caratteri.").arg(LUNGHEZZAcodice),
               dialogs::vbOKOnly);
        txtCodice->setFocus();
        return;
    }
    // When the code is already taken nothing is added and the existing card is opened. The flag is
    // then false, which matters: with true, Esc would offer to throw that card away as if it were
    // new.
    NUOVAcartaInserita = AGGIUNGEcarta(archivio(), codice, Txtdescriz->text());
    CARICAscheda();
}

void frmfidelity::SALVAscheda() {
    if (txtCodice->text().isEmpty()) {
        txtCodice->setFocus();
        return;
    }
    // While the points panel is open the save key confirms the unloading instead, and the card's
    // own fields are not written.
    if (frmpunti->isEnabled()) {
        SCARICApunti();
        return;
    }
    SchedaCarta s;
    s.intestatario = Txtdescriz->text();
    s.via = txtvia->text();
    s.cap = TXTCAP->text();
    s.citta = txtcitta->text();
    s.telefono = TXTTELefono->text();
    s.cellulare = TXTcell->text();
    s.email = Txtemail->text();
    s.rilascio = vb::parseDate(txtdarilasc->text());
    // The working date is also put in the box, so the window shows the date that is stored.
    if (!s.rilascio.isValid()) {
        s.rilascio = ctx().DATAlavoro;
        txtdarilasc->setText(vb::dateText(s.rilascio));
    }
    // An invalid expiry date is passed on as it is; SALVAcarta then keeps the stored one.
    s.scadenza = vb::parseDate(txtdascade->text());
    s.consenti = CHKconsenti->isChecked();
    // The window is not cleared here, so what was typed stays on screen.
    if (!SALVAcarta(archivio(), txtCodice->text(), s, ctx().DATAlavoro)) {
        MsgBox(inesistente(), dialogs::vbOKOnly);
        return;
    }
    // Must come before AZZERAscheda, which empties the code and resets NUOVAcartaInserita.
    segnaUltimo(QStringLiteral("FC"), NUOVAcartaInserita, txtCodice->text());
    AZZERAscheda();
}

void frmfidelity::ELIMINAscheda() {
    const QString codice = txtCodice->text();
    if (codice.isEmpty()) {
        txtCodice->setFocus();
        return;
    }
    db::Database& db = archivio();
    if (!LEGGEcarta(db, codice)) {
        MsgBox(inesistente(), dialogs::vbOKOnly);
        return;
    }
    // Asked before the confirmation, to spare the user a question whose answer could not be
    // carried out. ELIMINAcarta repeats the test when it deletes.
    if (haMovimenti(db, codice)) {
        MsgBox(QStringLiteral("Attenzione: Eliminazione impossibile, fidelity con movimenti."), dialogs::vbOKOnly);
        return;
    }
    if (MsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare la cancellazione del codice ") + codice,
               dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes) {
        Txtdescriz->setFocus();
        return;
    }
    if (!ELIMINAcarta(db, codice)) {
        // Points were given to the card from another workstation meanwhile.
        MsgBox(QStringLiteral("Attenzione: Eliminazione impossibile, fidelity con movimenti."), dialogs::vbOKOnly);
        return;
    }
    AZZERAscheda();
}

void frmfidelity::ESEGUEtastoESC() {
    if (!RECORDcaricato) {
        Unload();
        return;
    }
    // Comes before the question about a new card, so that closing the list just returns to the
    // card, with the keys ESEGUEtastoF8 had turned off.
    if (COrpo->isVisible()) {
        ALTRIDATI->setVisible(true);
        ANAGRAFICA->setVisible(true);
        COrpo->setVisible(false);
        for (int k : {4, 7, 8})
            CMD(k)->setEnabled(true);
        setWindowTitle(TITOLO);
        Txtdescriz->setFocus();
        return;
    }
    // NUOVAscheda has already stored the new card, so leaving it unsaved is not enough: answering
    // No has to delete the row.
    if (NUOVAcartaInserita) {
        if (MsgBox(QStringLiteral("Salvare i dati appena inseriti ?"), dialogs::vbYesNo | dialogs::vbInformation) ==
            dialogs::vbYes) {
            // Read before the call because SALVAscheda acts differently with the panel open: it
            // unloads points and leaves the card loaded, so the window still has to be cleared
            // below. With the panel closed it has either cleared the window itself or been
            // refused, and clearing again would lose the typed data.
            const bool scarico = frmpunti->isEnabled();
            SALVAscheda();
            if (!scarico)
                return; // saved, or refused with the card still on screen
        } else if (!ELIMINAcarta(archivio(), txtCodice->text())) {
            // Points already given to the new card keep it: a movement never loses its card.
            MsgBox(QStringLiteral("Attenzione: Eliminazione impossibile, fidelity con movimenti."), dialogs::vbOKOnly);
        }
    }
    // An existing card gets here without a question: changes not saved are dropped.
    AZZERAscheda();
}

void frmfidelity::ESEGUEtastoF7() {
    // The save key stays on because it confirms the unloading. Key 8 goes off so that the list
    // can't be opened over the panel.
    CMD(4)->setEnabled(true);
    CMD(8)->setEnabled(false);
    ANAGRAFICA->setEnabled(false);
    // The enabled panel is also the sign by which SALVAscheda and ESEGUEtastoESC know that an
    // unloading is under way.
    frmpunti->setEnabled(true);
    CMD(7)->setEnabled(false);
    // The working date proposed, to be seen and typed over; emptied, the save asks for one.
    if (caselle::leggeData(TXTDATA->text(), caselle::Regola::data()).vuota)
        TXTDATA->setText(dataScarico(QString(), ctx().DATAlavoro));
    TXTDATA->setFocus();
}

void frmfidelity::ESEGUEtastoF8() {
    ALTRIDATI->setVisible(false);
    ANAGRAFICA->setVisible(false);
    COrpo->setVisible(true);
    // Saving and unloading are off while the list hides the card; ESEGUEtastoESC turns the three
    // keys on again.
    for (int k : {4, 8, 7})
        CMD(k)->setEnabled(false);
    // With no movements the user gets a message and the empty list stays open until Esc.
    VISUALIZZApunti();
    setWindowTitle(TITOLO + txtCodice->text() + QStringLiteral("    ") + Txtdescriz->text());
    COrpo->setFocus();
}

void frmfidelity::VISUALIZZApunti() {
    COrpo->clear();
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // function of the namespace.
    const VistaPunti v = fidelity::VISUALIZZApunti(archivio(), txtCodice->text());
    if (v.nessunMovimento) {
        MsgBox(QStringLiteral("Nessun Movimento."), dialogs::vbOKOnly);
        return;
    }
    for (const RigaPunti& r : v.righe) {
        // The item is created with COrpo as its parent, so the tree owns it and the clear() above
        // deletes it at the next loading.
        auto* item = new QTreeWidgetItem(COrpo, {r.gruppo, r.accumulati, r.scaricati, r.data, r.note});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void frmfidelity::SCARICApunti() {
    // The date the points are taken on is asked for when emptied: never the working date in its place.
    if (!caselle::necessaria(TXTDATA))
        return;
    // The date is put back in the box first and read from there, so the movement gets the date the
    // user sees.
    TXTDATA->setText(dataScarico(TXTDATA->text(), ctx().DATAlavoro));
    const std::optional<QString> rifiuto =
        fidelity::SCARICApunti(archivio(), txtCodice->text(), {TXTDATA->text(), TXTpunti->text(), txtnote->text()});
    // No value means the points were unloaded. A text is a refusal, and an empty text a refusal
    // with no message to show here; in both cases the entries stay for correction.
    if (rifiuto) {
        if (!rifiuto->isEmpty())
            MsgBox(*rifiuto, dialogs::vbOKOnly);
        TXTpunti->setFocus();
        return;
    }
    // The date is kept, so several unloadings of the same day can be typed one after the other.
    TXTpunti->clear();
    txtnote->clear();
    TXTDATA->setFocus();
}

bool frmfidelity::eventFilter(QObject* watched, QEvent* e) {
    // The base class handles each event first and its answer is the one returned; the code below
    // only adds to it for the three fields of the panel.
    const bool esito = frmRegistro::eventFilter(watched, e);
    auto* w = qobject_cast<QWidget*>(watched);
    if (!nelPannello(w))
        return esito;
    if (e->type() == QEvent::FocusIn) {
        TASTOinvio = false;
        // Queued so that the selection happens after the event in progress; done at once, the
        // mouse click that gave the focus would undo it. The cast holds because txtnote is
        // excluded and the other two fields are line edits.
        if (w != txtnote)
            QMetaObject::invokeMethod(w, [w] { static_cast<QLineEdit*>(w)->selectAll(); }, Qt::QueuedConnection);
    } else if (e->type() == QEvent::FocusOut) {
        // A valid date is rewritten in full form on leaving the field. An invalid one stays as
        // typed, to be dealt with on confirming, while points that are not a number are cleared.
        if (w == TXTDATA && caselle::data(TXTDATA).isValid())
            TXTDATA->setText(dataScarico(TXTDATA->text(), ctx().DATAlavoro));
        else if (w == TXTpunti && !vb::IsNumeric(TXTpunti->text()))
            TXTpunti->clear();
    }
    return esito;
}

} // namespace velmo::fidelity
