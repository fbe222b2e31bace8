/*
 * Takes over stock quantities from a chosen source archive into the open one, using either the
 * initial or the final quantity. Choosing an archive enables F5, which checks the two options,
 * asks for confirmation and calls importaGiacenze for the main deposit. The window stays open
 * afterwards with the archive still held; Esc releases it.
 */
#include "yearend/frmImpgia20.h"

#include "company/finestre_gestione.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/module1.h"
#include "yearend/import_giacenze.h"
#include "yearend/scelta_archivio20.h"
#include "ui_frmImpgia20.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

namespace velmo::yearend {

namespace {
const QString kNome = QStringLiteral("frmImpgia20");
const QString kPosizione = QStringLiteral("IMPORTAgia2.0n");
} // namespace

frmImpgia20::frmImpgia20(QWidget* parent) : Form(kNome, parent), ui(new Ui::frmImpgia20) {
    ui->setupUi(this);
    barraImportazione(*this, ui->CMDSFOGLIA, [this] { CMDF5_Click(); }, [this] { CMDESC_Click(); },
                      [this] { CMDSFOGLIA_Click(); });
}

frmImpgia20::~frmImpgia20() { delete ui; }

void frmImpgia20::Form_Load() {
    util::CARICAposizioneform(*this, kPosizione);
    keyButton(5)->setEnabled(false);
    // Neither quantity is preselected, so the user has to make a deliberate choice before F5 goes
    // on.
    ui->giafin->setChecked(false);
    ui->GIAini->setChecked(false);
}

void frmImpgia20::Form_Activate() { keyButton(0)->setFocus(); }

void frmImpgia20::Form_Unload() { util::SALVAposizioneform(*this, kPosizione); }

void frmImpgia20::CMDSFOGLIA_Click() {
    if (!sfogliaArchivio20(ARCHIVIOorigine, ui->CMDSFOGLIA, ui->lblarchivio))
        return;
    keyButton(5)->setEnabled(true);
    keyButton(5)->setFocus();
}

void frmImpgia20::CMDF5_Click() {
    if (!ARCHIVIOorigine || !ctx().DBazienda || !company::verificaSupervisore())
        return;
    // The two check boxes are independent, so both and neither are possible and each is refused
    // with its own message.
    if (ui->giafin->isChecked() && ui->GIAini->isChecked()) {
        MsgBox(QStringLiteral("Attenzione: Selezionare una sola opzione."), dialogs::vbOKOnly);
        return;
    }
    if (!ui->giafin->isChecked() && !ui->GIAini->isChecked()) {
        MsgBox(QStringLiteral("Attenzione: Selezionare il tipo di giacenza da riprendere."), dialogs::vbOKOnly);
        return;
    }
    // The second button, No, is the default: pressing Enter at once does not start the import, and
    // only an explicit Yes goes on.
    if (MsgBox(QStringLiteral("Confermi la ripresa delle giacenze ? "),
               dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    // Exactly one box is ticked by now, so testing GIAini is enough: unticked means giafin is
    // ticked and gives Finale.
    const QuantitaGiacenza q = ui->GIAini->isChecked() ? QuantitaGiacenza::Iniziale : QuantitaGiacenza::Finale;
    ui->LBLRECORD->setVisible(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        importaGiacenze(*ARCHIVIOorigine, *ctx().DBazienda, q, ctx().DEPOSITOprincipale,
                        avanzamentoFinestra(ui->Contatore, ui->LBLRECORD, ui->ProgressBar1, ui->txtvalore));
    } catch (const ErroreImport& e) {
        // The wait cursor goes before the message is shown, and the source is kept so F5 can be
        // tried again.
        QApplication::restoreOverrideCursor();
        MsgBox(e.messaggio(), dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    QApplication::restoreOverrideCursor();
    MsgBox(QStringLiteral("Elaborazione conclusa."), dialogs::vbOKOnly);
}

void frmImpgia20::CMDESC_Click() {
    ARCHIVIOorigine.reset();
    Unload();
}

// kNome is local to this source, so registraImportazioni registers the form through this function.
void registraImportaGiacenze() { forms::registerForm(kNome, [] { return new frmImpgia20; }); }

} // namespace velmo::yearend
