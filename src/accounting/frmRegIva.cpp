/*
 * Builds the VAT register of one period on F5 and prints the listed rows on F8 and F9.
 * ELABORAregistro takes a snapshot of the boxes through parametri, has it checked, then puts the
 * rows into modello and the rest of the result into ultimo. STAMPAregistro works from those rows
 * and does not load again, so boxes edited after F5 have no effect on which rows are there. A
 * change of register or a run without documents empties both and turns the print keys off. The
 * chosen sort outlives a run and is applied again to the next rows.
 */
#include "accounting/frmRegIva.h"

#include "articles/finestre.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/printer_run.h"
#include "platform/qtapp.h"
#include "util/module1.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

namespace velmo::accounting {

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmRegIva::frmRegIva()
    : FinestraElenco(S("frmRegIva"), {S("STA-SCHE"), S("REGIVA"), QString(), {}, {}, true, articles::finestre::esegui}) {
    setupUi(this);
    for (QLineEdit* d : {txtdat1, txtdat2})
        caselle::dichiara(d, caselle::Regola::data());
    setObjectName(S("frmRegIva"));
    preparaCornice(nullptr, lista);
    // Enter moves on from the list as well, and on a key's button presses it.
    setInvio({});
    tastiSenzaFuoco();
    lista->setFont(QFont(S("Courier New"), 8));
    modello.impostaColonne(colonneRegistro());
    modello.preparaVista(*lista);
    // The header reports sectionClicked only while its sections are clickable, and
    // lista_ColumnClick depends on that signal.
    lista->horizontalHeader()->setSectionsClickable(true);
    connect(lista->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { lista_ColumnClick(c); });
    connect(lista, &QTableView::clicked, this, [this](const QModelIndex& i) { lista_Click(i); });
    for (QLineEdit* e : {txtdat1, txtdat2, txtsez})
        e->installEventFilter(this);
}

// The comparison has to come before the assignment. caricaFinestra passes T_REGISTRO itself, which
// counts as no change and just writes the shown type again.
void frmRegIva::impostaRegistro(const QString& r) {
    // The list built for the other register is no part of this one.
    if (r != T_REGISTRO) {
        modello.svuota();
        ultimo = Registro{};
        txtdettaglio->clear();
        CMDF8->setEnabled(false);
        CMDF9->setEnabled(false);
    }
    T_REGISTRO = r;
    // The shown type follows the register the menu asked for.
    TXTTREG->setText(T_REGISTRO == QLatin1String("A") ? S("Acquisti") : S("Vendite"));
}

void frmRegIva::caricaFinestra() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    articles::finestre::colora(TIPOordinamento, ctx().COLOREvoci);
    TIPOordinamento->clear();
    TIPOordinamento->addItems(ordinamentiRegistro());
    TIPOordinamento->setCurrentIndex(-1);
    // The text is set after the index, because an index of -1 empties the edit text of the combo.
    TIPOordinamento->setEditText(kOrdinamentoIniziale);
    txtdat1->clear();
    txtdat2->clear();
    txtsez->setText(S("1"));
    chksolof->setChecked(false);
    chksolon->setChecked(false);
    txtdettaglio->clear();
    modello.svuota();
    ultimo = Registro{};
    VERSOordinamento = 0;
    // -1 means that no head has been clicked yet, and ELABORAregistro then keeps the order in
    // which the rows were loaded.
    colonnaOrdinata = -1;
    forms::didascalieStampa(*this);
    abilitaTasti({3, 5});
    impostaRegistro(T_REGISTRO);
    setWindowTitle(S("Registri iva"));
}

void frmRegIva::Form_Activate() {
    // The focus is set once the current event is done; by then the window may have been hidden
    // again, hence the test.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            txtdat1->setFocus();
    });
}

bool frmRegIva::eventFilter(QObject* o, QEvent* e) {
    // The selection waits for the next turn of the event loop, as a mouse click that brings the
    // focus would place the cursor afterwards and undo it. The section box is left out and keeps
    // its cursor.
    if (auto* box = qobject_cast<QLineEdit*>(o); box && e->type() == QEvent::FocusIn && box != txtsez)
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    return Form::eventFilter(o, e);
}

bool frmRegIva::tasto(int k) {
    if (k != 8 && k != 9)
        return false;
    // F9 passes "S" and F8 passes "V"; STAMPAregistro hands the letter on to STAMPAlista
    // unchanged.
    STAMPAregistro(k == 9 ? S("S") : S("V"));
    return true;
}

ParametriRegistro frmRegIva::parametri() const {
    ParametriRegistro p;
    p.registro = T_REGISTRO.toUpper() == QLatin1String("A") ? S("A") : S("V");
    p.txtdat1 = txtdat1->displayText();
    p.txtdat2 = txtdat2->displayText();
    p.txtsez = txtsez->text();
    p.soloFatture = chksolof->isChecked();
    p.soloNote = chksolon->isChecked();
    p.ordinamento = TIPOordinamento->currentText();
    return p;
}

void frmRegIva::AZZERAparametri() {
    CMDF8->setEnabled(false);
    CMDF9->setEnabled(false);
    PARAM->setEnabled(true);
    modello.svuota();
    // Proposes the whole current year: with ANNOcorrente "2024" the period runs from 01/01/2024 to
    // 31/12/2024.
    txtdat1->setText(S("01/01/") + ctx().ANNOcorrente);
    txtdat2->setText(S("31/12/") + ctx().ANNOcorrente);
}

void frmRegIva::ELABORAregistro() {
    const ParametriRegistro p = parametri();
    if (const auto errore = CONTROLLAparametri(p)) {
        MsgBox(errore->messaggio, dialogs::vbOKOnly);
        // The check names the box at fault by its object name, so renaming a box in the form
        // without changing that name there loses the focus move.
        if (QWidget* w = findChild<QWidget*>(errore->campo))
            w->setFocus();
        return;
    }
    if (!ctx().DBazienda)
        return;
    Registro r;
    {
        qtapp::Clessidra clessidra;
        // The model's present rows go into the load, so both ways on from here set the model
        // again: svuota when nothing was found, impostaRighe otherwise. The inner block ends the
        // Clessidra before a message can open.
        r = CARICAregistro(*ctx().DBazienda, p, modello.cediRighe());
    }
    // Documents whose amounts are all 0 make no register either: nothing to show or print.
    if (!r.trovati || r.documenti == 0) {
        modello.svuota();
        ultimo = Registro{};
        CMDF8->setEnabled(false);
        CMDF9->setEnabled(false);
        MsgBox(S("Attenzione: Nessun record selezionato."), dialogs::vbOKOnly);
        txtdat1->setFocus();
        return;
    }
    txtdettaglio->clear();
    modello.impostaRighe(std::move(r.righe));
    // The rows now belong to the model; clearing the moved-from container gives it a known state
    // before the rest of the result is kept in ultimo.
    r.righe.clear();
    ultimo = std::move(r);
    if (modello.conta() == 0)
        AZZERAparametri();
    else if (colonnaOrdinata >= 0)
        modello.ordina(colonnaOrdinata, VERSOordinamento == 1);
    CMDF8->setEnabled(true);
    CMDF9->setEnabled(true);
    if (modello.conta() > 0)
        lista->selectRow(0);
    lista->setFocus();
}

void frmRegIva::lista_ColumnClick(int colonna) {
    // The direction flips at each click, even when another column is clicked. It starts at 0, so
    // the first click sorts with VERSOordinamento at 1.
    VERSOordinamento = VERSOordinamento == 0 ? 1 : 0;
    const auto& c = modello.colonne();
    // A column may sort by a key other than its own position: with chiave 7, a click on column 2
    // sorts by 7, and with chiave -1 it sorts by 2. The bound is tested first, so the column table
    // is not read beyond its end.
    colonnaOrdinata = colonna < static_cast<int>(c.size()) && c[static_cast<size_t>(colonna)].chiave >= 0
                          ? c[static_cast<size_t>(colonna)].chiave
                          : colonna;
    modello.ordina(colonnaOrdinata, VERSOordinamento == 1);
}

void frmRegIva::lista_Click(const QModelIndex& indice) {
    // Emptied before anything else, so a row without a tag does not leave the text of the row
    // clicked before it.
    txtdettaglio->clear();
    if (!indice.isValid())
        return;
    const RigaRaggruppata& r = modello.riga(indice.row());
    if (!r.tag.isEmpty())
        txtdettaglio->setText(S("Operazione di magazzino ") + r.tag);
}

void frmRegIva::STAMPAregistro(const QString& modo) {
    if (modello.conta() == 0) {
        MsgBox(S("Attenzione: Nessuna operazione da stampare."), dialogs::vbOKOnly);
        txtdat1->setFocus();
        return;
    }
    if (!ctx().DBazienda)
        return;
    STAMPAlista(modo);
    if (modello.conta() > 0)
        lista->selectRow(0);
    lista->setFocus();
}

} // namespace velmo::accounting
