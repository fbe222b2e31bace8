/*
 * Runs the window that empties the ticked archives. A click on chkpredata settles the limit date
 * in dataPreventivi; F5 checks the supervisor flag, asks twice, then passes the object names of
 * the ticked boxes and that date to AZZERAarchivi and has the general records checked. The object
 * names are the link between the form and the tables, so a box renamed on one side only would no
 * longer empty anything.
 */
#include "company/frmAzzeraark.h"

#include "company/azzeramento.h"
#include "company/finestre_gestione.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/verifica_anagrafiche.h"
#include "util/edition.h"
#include "util/module1.h"
#include "ui_frmAzzeraark.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo::company {

namespace {

const QString kNome = QStringLiteral("frmAzzeraark");

} // namespace

frmAzzeraark::frmAzzeraark(QWidget* parent) : Form(kNome, parent), ui(new Ui::frmAzzeraark) {
    ui->setupUi(this);
    FunctionKeyBar* barra = keyBar();
    for (int k = 1; k <= 11; ++k)
        barra->setCaption(k, QString());
    const std::pair<int, const char*> tasti[] = {
        {1, "F&1"}, {2, "F&2"}, {4, "F&4"}, {5, "F&5 Elabora"}, {0, "&Esc per finire"}};
    for (const auto& [k, testo] : tasti) {
        barra->setCaption(k, QStringLiteral(" "));
        barra->button(k)->setText(QString::fromUtf8(testo));
    }
    // The form's layout must be a vertical box layout, since the static cast does not check it.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, barra);
    connect(barra->button(5), &QPushButton::clicked, this, [this] { ESEGUEtastoF5(); });
    connect(barra->button(0), &QPushButton::clicked, this, [this] { ESEGUEtastoESC(); });
    // `clicked` comes from the user's action and not from setChecked, so clearing the box in
    // Form_Load or after a wrong date does not ask again.
    connect(ui->chkpredata, &QCheckBox::clicked, this, [this] { chkpredata_Click(); });
    // The reduced edition has neither the quotes by date nor the used-book stock.
    if (!util::currentEdition().isFull()) {
        // Hiding is enough to take the boxes out of the reset, because F5 leaves hidden ones out.
        ui->chkpredata->hide();
        ui->chkgiausato->hide();
    }
}

frmAzzeraark::~frmAzzeraark() { delete ui; }

void frmAzzeraark::Form_Load() {
    util::CARICAposizioneform(*this, QStringLiteral("azzera"));
    // The working date is both the limit until the user gives another and the answer the question
    // proposes.
    dataPreventivi = ctx().DATAlavoro;
    for (QCheckBox* c : ui->Frame1->findChildren<QCheckBox*>())
        c->setChecked(false);
    ui->chkpredata->setText(QStringLiteral("Preventivi per data"));
}

void frmAzzeraark::Form_Unload() { util::SALVAposizioneform(*this, QStringLiteral("azzera")); }

void frmAzzeraark::chkpredata_Click() {
    const QString crlf = QStringLiteral("\r\n");
    const auto risposta = InputBox(QStringLiteral("Digitare la data fino alla quale eliminare i preventivi ") + crlf + crlf +
                                       crlf + QStringLiteral("Data nel formato GG-MM-AAAA"),
                                   QStringLiteral(" "), vb::dateText(dataPreventivi));
    // No answer is treated like an empty one: the date is invalid, the limit returns to the
    // working date and the box loses its tick.
    QString testo = risposta.value_or(QString()).trimmed();
    const QDate data = testo.isEmpty() ? QDate() : vb::parseDate(testo);
    if (!data.isValid()) {
        MsgBox(QStringLiteral("Attenzione: Data non valida"), dialogs::vbOKOnly);
        dataPreventivi = ctx().DATAlavoro;
        ui->chkpredata->setChecked(false);
        return;
    }
    dataPreventivi = data;
    ui->chkpredata->setText(QStringLiteral("Preventivi fino al ") + vb::dateText(data));
}

void frmAzzeraark::ESEGUEtastoF5() {
    if (!verificaSupervisore())
        return;
    const int domanda = dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2;
    // The second question appears only after a Yes to the first, and any other answer to either
    // closes the window. The second button is the default, so a hasty Enter does not confirm.
    if (MsgBox(QStringLiteral("Si vuole veramente procedere con l'azzeramento degli archivi selezionati? "), domanda) !=
            dialogs::vbYes ||
        MsgBox(QStringLiteral("Attenzione : NON SARA' POSSIBILE RECUPERARE I DATI !!!! , PROCEDERE COMUNQUE ? "), domanda) !=
            dialogs::vbYes) {
        Unload();
        return;
    }
    QStringList caselle;
    // The names are gathered before the work starts; with no box ticked the list is empty and
    // AZZERAarchivi deletes nothing.
    for (QCheckBox* c : ui->Frame1->findChildren<QCheckBox*>())
        if (c->isChecked() && !c->isHidden())
            caselle << c->objectName();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // When the reset fails, the check of the general records is skipped. When that check fails,
    // the reset is already committed and stays; only the closing message is left out.
    const bool fatto = eseguiPasso([&] {
        AZZERAarchivi(*ctx().DBazienda, caselle, dataPreventivi);
        posting::VERIFICAanagrafichegenerali();
    });
    // Reached after a database error as well, since eseguiPasso has already dealt with it, so the
    // wait cursor does not remain.
    QApplication::restoreOverrideCursor();
    if (fatto)
        MsgBox(QStringLiteral("Elaborazione conclusa."), dialogs::vbOKOnly);
    // The focus ends on Esc, so that a further Enter or Space does not start the reset again.
    keyButton(0)->setFocus();
}

void frmAzzeraark::ESEGUEtastoESC() { Unload(); }

void registraAzzeramento() { forms::registerForm(kNome, [] { return new frmAzzeraark; }); }

} // namespace velmo::company
