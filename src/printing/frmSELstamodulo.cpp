// Printer and layout chooser, and the printer choice every printer key runs.
#include "printing/frmSELstamodulo.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "printing/moduli_stampa.h"
#include "ui_frmSELstamodulo.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velmo::printing {

// Asks for a printer and, for some kinds of document, for one or two layouts, and passes the
// answer back as one line in a per-user file. CAMBIAstampanteFinestra removes the old file, sets
// the A_ members, shows the window and reads the line. Form_Load prepares the boxes from those
// members, so they must be set before the window is shown. Confirming writes the file, while
// cancelling only closes, so a missing file is what tells the caller of a cancel.
frmSELstamodulo::frmSELstamodulo(QWidget* parent) : Form(QStringLiteral("frmSELstamodulo"), parent) {
    setWindowTitle(QStringLiteral("Selezione stampante e modulo di stampa"));
    Ui::frmSELstamodulo ui;
    ui.setupUi(this);
    Label1 = ui.Label1;
    CMBSTAMPANTE = ui.CMBSTAMPANTE;
    lblmodulo = ui.lblmodulo;
    cmbmodulo = ui.cmbmodulo;
    LBLMODULO2 = ui.LBLMODULO2;
    cmbmodulo2 = ui.cmbmodulo2;
    FunctionKeyBar* bar = keyBar();
    for (int k = 1; k <= 11; ++k) bar->setCaption(k, QString());
    bar->setCaption(0, QStringLiteral("per finire"));
    bar->setCaption(5, QStringLiteral("Conferma"));
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, bar);

    connect(bar->button(5), &QPushButton::clicked, this, &frmSELstamodulo::CMDF5_Click);
    connect(bar->button(0), &QPushButton::clicked, this, &frmSELstamodulo::CMDESC_Click);
}

// Makes visible a label and box that Form_Load has hidden. setEditText changes the shown text
// only, so it also accepts an entry that is not in the list.
void frmSELstamodulo::preseleziona(QLabel* label, const QString& caption, QComboBox* combo, const QString& entry) {
    label->setText(caption);
    label->show();
    combo->show();
    combo->setEditText(entry);
}

void frmSELstamodulo::Form_Load() {
    setWindowTitle(QStringLiteral("Selezione stampante e modulo di stampa"));
    for (QComboBox* c : {CMBSTAMPANTE, cmbmodulo, cmbmodulo2}) {
        c->clear();
        c->setEditText(QString());
    }
    lblmodulo->hide();
    cmbmodulo->hide();
    LBLMODULO2->hide();
    cmbmodulo2->hide();

    for (const QString& name : print::installedPrinters()) {
        if (name.compare(A_MIAST, Qt::CaseInsensitive) == 0) CMBSTAMPANTE->setEditText(A_MIAST);
        CMBSTAMPANTE->addItem(name);
        // Set again after the insertion because the first item added to an empty editable combo
        // box becomes current and overwrites its text.
        if (name.compare(A_MIAST, Qt::CaseInsensitive) == 0) CMBSTAMPANTE->setEditText(A_MIAST);
    }
    // Without a match the box would still show the first installed printer, taken over when it was
    // added. Blank makes clear that the caller's printer was not found.
    if (print::findPrinter(A_MIAST).isEmpty()) CMBSTAMPANTE->setEditText(QString());

    percorsoFile_ = percorsoSELSTAMPANTE();
    A_DADOVE = A_DADOVE.toUpper();
    // The kind is compared below with upper-case codes, so "ven-fat" has to become "VEN-FAT"
    // first.
    A_cosa = A_cosa.toUpper();

    // Reads one default from the company record; without a database or a record it gives an empty
    // text, and the preselection goes on with that.
    auto campo = [](const QString& name) -> QString {
        if (!ctx().DBazienda) return QString();
        db::Recordset rs = ctx().DBazienda->openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
        return rs.EOF_() ? QString() : rs[name].str();
    };

    // VEN-FAT shows both layout boxes, VEN-PRE, STA-ORD and ACQ-CAR only the second, and ANTEPRI
    // neither. A kind not listed here leaves the printer box alone on the window.
    if (A_cosa == QLatin1String("VEN-FAT")) {
        CARICAmoduli(A_DADOVE, A_cosa, *this);
        preseleziona(lblmodulo, QStringLiteral("Fattura"), cmbmodulo,
                     vocePreselezionata(Preselezione::Fattura, campo(QStringLiteral("prgstafatt"))));
        preseleziona(LBLMODULO2, QStringLiteral("Ricevuta"), cmbmodulo2,
                     vocePreselezionata(Preselezione::Ricevuta, campo(QStringLiteral("prgstaric"))));
    } else if (A_cosa == QLatin1String("VEN-PRE")) {
        CARICAmoduli(A_DADOVE, A_cosa, *this);
        preseleziona(LBLMODULO2, QStringLiteral("Ricevuta prenotazioni"), cmbmodulo2,
                     vocePreselezionata(Preselezione::RicevutaPrenotazioni, campo(QStringLiteral("prgstaricpre"))));
    } else if (A_cosa == QLatin1String("ANTEPRI")) {
        setWindowTitle(QStringLiteral("Selezione stampante"));
        CARICAmoduli(A_DADOVE, A_cosa, *this);
    } else if (A_cosa == QLatin1String("STA-ORD")) {
        CARICAmoduli(A_DADOVE, A_cosa, *this);
        preseleziona(LBLMODULO2, QStringLiteral("Modulo ordini"), cmbmodulo2,
                     vocePreselezionata(Preselezione::Ordini, campo(QStringLiteral("prgstaord"))));
    } else if (A_cosa == QLatin1String("ACQ-CAR")) {
        CARICAmoduli(A_DADOVE, A_cosa, *this);
        preseleziona(LBLMODULO2, QStringLiteral("Ricevuta di carico"), cmbmodulo2,
                     vocePreselezionata(Preselezione::RicevutaCarico, campo(QStringLiteral("prgstaric"))));
    }
    // As tall as the boxes it shows (the printer alone, or with its layouts), not as the boxes it
    // may show.
    layout()->activate();
    resize(width(), sizeHint().height());
}

void frmSELstamodulo::CMDF5_Click() {
    // The markers are written even when a layout box is hidden, so the parts keep their places:
    // printer "Laser" with no layouts gives "Laser--1----2--". isVisibleTo tells whether the box
    // was hidden within this window.
    const QString line = CMBSTAMPANTE->currentText() + QStringLiteral("--1--") +
                         (cmbmodulo->isVisibleTo(this) ? cmbmodulo->currentText() : QString()) +
                         QStringLiteral("--2--") +
                         (cmbmodulo2->isVisibleTo(this) ? cmbmodulo2->currentText() : QString());
    // On failure the window stays open, so the user can confirm again or cancel.
    if (percorsoFile_.isEmpty() || !files::writeLine(percorsoFile_, line)) {
        MsgBox(QStringLiteral("Attenzione: impossibile registrare la scelta della stampante."), dialogs::vbExclamation);
        return;
    }
    Unload();
}

void frmSELstamodulo::CMDESC_Click() { Unload(); }

// Both the window and its caller get the path here, so they agree on the file as long as the
// current user stays the same. User "ANNA" gives the name "ANNASELSTAMPANTE".
QString percorsoSELSTAMPANTE() {
    const QString name = ctx().UTENTEcorrente + QStringLiteral("SELSTAMPANTE");
    if (!files::isPlainName(name)) return QString();
    return ctx().PERCORSOprogramma + QLatin1Char('\\') + name;
}

QString CAMBIAstampanteFinestra(const QString& caller, const QString& printer, const QString& kind) {
    const QString path = percorsoSELSTAMPANTE();
    if (path.isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: codice utente non valido per la scelta della stampante."),
               dialogs::vbExclamation);
        return QString();
    }
    // A line left by an earlier choice would otherwise be returned as the answer when the user
    // cancels.
    if (files::fileExists(path)) files::removeFile(path);
    forms::registerForm(QStringLiteral("frmSELstamodulo"), [] { return new frmSELstamodulo; });
    auto* w = forms::instance<frmSELstamodulo>(QStringLiteral("frmSELstamodulo"));
    if (!w) return QString();
    // A window still loaded is unloaded first, so that showing it loads the boxes again from the
    // new members.
    if (w->isLoaded()) w->Unload();
    w->A_DADOVE = caller;
    w->A_MIAST = printer;
    w->A_cosa = kind;
    w->Show(true);
    return files::readFirstLine(path).value_or(QString());
}

} // namespace velmo::printing
