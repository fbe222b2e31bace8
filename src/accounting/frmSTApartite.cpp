/*
 * Shows open items on two pages, the filters and the list, with LISTAvisibile as the frame's own
 * record of which one is up. F5 runs ELABORApartite, which reads the filters through parametri,
 * loads the rows into modello and turns to the list. The way back passes through filtriMostrati,
 * which empties the model, so each list comes from a new load. tasto handles F1 and F10 here and
 * lets F8 and F9 through to the frame when there are accounts to print. ULTIMOtasto keeps the last
 * key pressed in the list, to tell whether a click may open a message.
 */
#include "accounting/frmSTApartite.h"

#include "articles/finestre.h"
#include "lookup/combo.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/finestra_elenco.h"
#include "platform/qtapp.h"
#include "registries/tabelle_codici.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace velmo::accounting {

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
const QString kPosizione = QStringLiteral("FRMSTAPROGRE");
} // namespace

frmSTApartite::frmSTApartite()
    : FinestraElenco(S("frmSTApartite"), {S("STA-INVENT"), S("STAPARTITARI"), S("STAPROGRE"), {3, 8, 9, 10},
                                          {1, 3, 5, 10}, true, articles::finestre::esegui}) {
    setupUi(this);
    setObjectName(S("frmSTApartite"));
    preparaCornice(PARAMetri, COrpo);
    tastiSenzaFuoco();
    modello.impostaColonne(colonnePartite());
    modello.preparaVista(*COrpo);
    connect(COrpo->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { COrpo_ColumnClick(c); });
    connect(COrpo, &QTableView::clicked, this, [this](const QModelIndex& i) { COrpo_Click(i); });
    // F10 shows three captions: its key takes the room of the longest from the start.
    forms::riservaDidascalie(CMDF10, {S("F1&0"), S("STAMPA SENZA DETTAGLI"), S("STAMPA CON DETTAGLI")});
    COrpo->installEventFilter(this);
    TXTPROV->installEventFilter(this);
    for (QComboBox* c : {TIPOconto, ORDIna, ZONA, AGENTE}) {
        // An editable combo has a line edit inside it that receives events of its own, so both are
        // watched; campoDi brings either back to the field.
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
    }
}

void frmSTApartite::caricaFinestra() {
    for (QLineEdit* e : {TXTPROV})
        articles::finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : {TIPOconto, ORDIna, ZONA, AGENTE})
        articles::finestre::colora(c, ctx().COLOREvoci);
    if (ctx().DBazienda)
        util::CARICAposizioneform(*this, kPosizione);
    // Emptied before they are filled, otherwise a second load of the window would list the entries
    // twice.
    for (QComboBox* c : {TIPOconto, ORDIna, ZONA, AGENTE})
        c->clear();
    if (ctx().DBazienda) {
        lookup::CARICAzona(*this, S("FRMSTAPART"));
        lookup::CARICAagente(*this, S("FRMSTAPART"));
    }
    // Filling an empty combo makes its first entry current; the index of -1 and the empty text
    // leave zone and agent without a filter at the start.
    ZONA->setCurrentIndex(-1);
    ZONA->setEditText(QString());
    AGENTE->setCurrentIndex(-1);
    AGENTE->setEditText(QString());
    TIPOconto->addItems(tipiConto());
    TIPOconto->setCurrentIndex(0);
    ORDIna->addItems(ordinamentiPartite());
    ORDIna->setCurrentIndex(0);
    modello.svuota();
    ORDINEcolonna = 0;
    CMDF10->setText(S("F1&0"));
    setWindowTitle(S("Stampa partite"));
    IMPOSTAtastiparametri();
}

void frmSTApartite::Form_Activate() {
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        // The page is looked at when the timer fires, not when it is set, so the focus goes to the
        // page then showing.
        if (LISTAvisibile)
            COrpo->setFocus();
        else
            TIPOconto->setFocus();
    });
}

void frmSTApartite::Form_Unload() {
    if (ctx().DBazienda)
        util::SALVAposizioneform(*this, kPosizione);
}

bool frmSTApartite::eventFilter(QObject* o, QEvent* e) {
    if (o == COrpo && e->type() == QEvent::KeyPress)
        ULTIMOtasto = util::codiceTasto(static_cast<QKeyEvent*>(e));
    QWidget* campo = articles::finestre::campoDi(o);
    // The test o == campo leaves out the inner line edit, so the combo's own event alone starts
    // the check when the field is left.
    if (campo && (campo == ZONA || campo == AGENTE) && e->type() == QEvent::FocusOut && o == campo)
        controllaCombo(static_cast<QComboBox*>(campo), false);
    return Form::eventFilter(o, e);
}

// Serves both ways out of a zone or agent box: Enter checks with the field's own code type and
// moves on, while losing the focus checks with "CODPAGA" and moves nothing. An empty box is
// accepted unchecked, and Enter leaves the focus in it. Without a company database the result is
// empty and the box is cleared.
void frmSTApartite::controllaCombo(QComboBox* c, bool invio) {
    const QString lista = c == ZONA ? S("CZ") : S("AG");
    QString tipo = invio ? (c == ZONA ? S("CODZONA") : S("CODAGENTE")) : S("CODPAGA");
    QString testo = c->currentText();
    if (testo.isEmpty())
        return;
    const QString esito = ctx().DBazienda ? registries::CONTROLLAcombobox(tipo, testo, lista) : QString();
    c->setEditText(esito);
    if (invio && !esito.isEmpty())
        focusNextField(c);
}

bool frmSTApartite::tasto(int k) {
    if (k == 1)
        AZZERAfiltri();
    else if (k == 10)
        cambiaDettagli();
    else if (k == 8 || k == 9) {
        // With rows beyond the total, false leaves the print to the frame. With 0 or 1 rows the
        // key ends here, after the message if the database is open.
        if (ctx().DBazienda && modello.conta() > 1)
            return false;
        // The list always ends with its total row: it alone means no account was listed.
        if (ctx().DBazienda) {
            MsgBox(S("Attenzione: Nessun conto da stampare."), dialogs::vbOKOnly);
            COrpo->setFocus();
        }
    } else {
        return false;
    }
    return true;
}

void frmSTApartite::invio(QWidget* campo) {
    for (QComboBox* c : {ZONA, AGENTE})
        if (campo == c || c->isAncestorOf(campo)) {
            controllaCombo(c, true);
            return;
        }
    focusNextField(campo);
}

void frmSTApartite::filtriMostrati() {
    IMPOSTAtastiparametri();
    CMDESC->setFocus();
}

void frmSTApartite::IMPOSTAtastiparametri() {
    // The index is the key number: 0, 1, 3, 5 and 10 are on, the others off. Preview and print are
    // therefore off while the filters show.
    static const bool acceso[12] = {true, true, false, true, false, true, false, false, false, false, true, false};
    for (int k = 0; k <= 11; ++k)
        keyButton(k)->setEnabled(acceso[k]);
    CMDF3->setText(S("F&3 Seleziona stampante"));
    CMDF5->setText(S("F&5 Elabora"));
    mostraFiltri();
    // The list behind the filters is let go here: the next F5 makes its own, and does not wait
    // for tens of thousands of lines to be freed first.
    modello.svuota();
    adattaAltezza(*this);
}

void frmSTApartite::IMPOSTAtastilista() {
    mostraLista();
    CMDF10->setText(S("STAMPA SENZA DETTAGLI"));
}

void frmSTApartite::AZZERAfiltri() {
    // The type of account is blanked too, so F5 asks for one before it lists again. The sort order
    // and the check boxes keep their values.
    for (QComboBox* c : {AGENTE, ZONA, TIPOconto}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    TXTPROV->clear();
    IMPOSTAtastiparametri();
}

void frmSTApartite::cambiaDettagli() {
    // The caption itself is the state. From "F1&0" or "STAMPA SENZA DETTAGLI" it goes to "STAMPA
    // CON DETTAGLI", and from there back to "STAMPA SENZA DETTAGLI".
    const QString t = CMDF10->text().toUpper();
    // Only the caption changes: the list and its print are the same either way.
    CMDF10->setText(t.isEmpty() || t == QLatin1String("STAMPA CON DETTAGLI") ? S("STAMPA SENZA DETTAGLI")
                                                                              : S("STAMPA CON DETTAGLI"));
}

// Reading the filters also changes the form: a zone or agent text that yields no code is wiped, so
// the box does not show a filter that the load will not apply.
ParametriPartite frmSTApartite::parametri() {
    ParametriPartite p;
    p.agente = util::codiceVoce(AGENTE->currentText());
    p.zona = util::codiceVoce(ZONA->currentText());
    p.ordinamento = util::codiceVoce(ORDIna->currentText());
    p.tipo = util::codiceVoce(TIPOconto->currentText()).toUpper();
    if (p.agente.isEmpty())
        AGENTE->setEditText(QString());
    if (p.zona.isEmpty())
        ZONA->setEditText(QString());
    p.provincia = TXTPROV->text();
    p.soloAperte = chkpartite->isChecked();
    p.includiZero = chkzero->isChecked();
    return p;
}

void frmSTApartite::ELABORApartite() {
    // On the list page F5 does nothing; the user has to go back to the filters first.
    if (LISTAvisibile || !ctx().DBazienda)
        return;
    const ParametriPartite p = parametri();
    TIpo = p.tipo;
    ORDINAMENTOscelto = p.ordinamento;
    if (TIpo.isEmpty()) {
        MsgBox(S("Attenzione: non è stato selezionato il tipo di conto da consultare."), dialogs::vbOKOnly);
        return;
    }
    Partitari r;
    {
        qtapp::Clessidra clessidra;
        r = CARICApartite(*ctx().DBazienda, p);
    }
    // The test is on the accounts selected and not on the rows, since a total row is there in any
    // case. Accounts may be selected and none listed, and then the list opens with its total
    // alone.
    if (r.selezionati == 0) {
        MsgBox(S("Attenzione: Nessuna selezione secondo i parametri richiesti."), dialogs::vbOKOnly);
        TIPOconto->setFocus();
        return;
    }
    TOTALEgenerale = r.TOTALEgenerale;
    // The rows are moved and not copied, as there can be tens of thousands; r.righe must not be
    // read after this.
    modello.impostaRighe(std::move(r.righe));
    IMPOSTAtastilista();
    adattaAltezza(*this);
    if (modello.conta() > 0)
        COrpo->selectRow(0);
    COrpo->setFocus();
}

void frmSTApartite::COrpo_ColumnClick(int colonna) {
    // One direction serves all columns and flips at each click, so changing column also changes
    // direction. The first click after loading the window sorts with the value 1.
    ORDINEcolonna = ORDINEcolonna == 0 ? 1 : 0;
    modello.ordina(colonna, ORDINEcolonna == 1);
}

void frmSTApartite::COrpo_Click(const QModelIndex& indice) {
    // Moving through the rows with the keyboard must not open a message at every step, so a last
    // key of 38 or 40 makes the click count for nothing.
    if (ULTIMOtasto == 38 || ULTIMOtasto == 40 || !indice.isValid())
        return;
    mostraTag(indice.row());
}

bool frmSTApartite::invioRiga(const QModelIndex& riga) {
    // Replaces an arrow code left in ULTIMOtasto, so that a mouse click after Enter is answered
    // again.
    ULTIMOtasto = 13;
    mostraTag(riga.row());
    return true;
}

void frmSTApartite::mostraTag(int riga) {
    if (riga < 0 || riga >= modello.conta())
        return;
    MsgBox(modello.riga(riga).tag, dialogs::vbOKOnly);
    COrpo->setFocus();
}

} // namespace velmo::accounting
