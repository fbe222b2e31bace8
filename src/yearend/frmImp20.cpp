/*
 * Lets a supervisor pick a source archive, compare its tables with the open archive's and import
 * them, after which the program ends. CMDSFOGLIA_Click obtains ARCHIVIOorigine and enables F5;
 * CMDF5_Click needs that pointer and the open archive, and hands both to SCEGLIEtabelle and
 * importa20. A failed import keeps the source for another attempt, while success and Esc release
 * it before unloading. registraImportazioni makes the window reachable as a command.
 */
#include "yearend/frmImp20.h"

#include "company/finestre_gestione.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/edition.h"
#include "util/installation_settings.h"
#include "util/commands.h"
#include "util/module1.h"
#include "yearend/frmImpgia20.h"
#include "yearend/importa20.h"
#include "yearend/scelta_archivio20.h"
#include "ui_frmImp20.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>

namespace velmo::yearend {

namespace {

const QString kNome = QStringLiteral("frmImp20");
const QString kPosizione = QStringLiteral("IMPORTA2.0");

// The tree owns the table node and the node owns its field items, so clearing the tree frees them
// all.
void aggiungiTabella(QTreeWidget& albero, const QString& tabella, const QStringList& campi) {
    auto* nodo = new QTreeWidgetItem(&albero, {tabella.toUpper()});
    for (const QString& c : campi)
        new QTreeWidgetItem(nodo, {c});
}

} // namespace

frmImp20::frmImp20(QWidget* parent) : Form(kNome, parent), ui(new Ui::frmImp20) {
    ui->setupUi(this);
    barraImportazione(*this, ui->CMDSFOGLIA, [this] { CMDF5_Click(); }, [this] { CMDESC_Click(); },
                      [this] { CMDSFOGLIA_Click(); });
}

frmImp20::~frmImp20() { delete ui; }

void frmImp20::Form_Load() {
    util::CARICAposizioneform(*this, kPosizione);
    AZZERAtutte = false;
    // F5 stays off until an archive has been chosen; the left-over tree and list contents are
    // cleared for the same fresh start.
    keyButton(5)->setEnabled(false);
    ui->TreeView1->clear();
    ui->TABELLEIMP->clear();
    ui->LBLRECORD->setText(QStringLiteral("Records"));
    if (ctx().DBazienda)
        CARICAalbero(*ctx().DBazienda, *ui->TreeView2);
}

void frmImp20::Form_Unload() { util::SALVAposizioneform(*this, kPosizione); }

void frmImp20::CARICAalbero(Archivio20& archivio, QTreeWidget& albero) {
    albero.clear();
    for (const QString& t : archivio.tabelle())
        aggiungiTabella(albero, t, archivio.campi(t));
}

// The open archive gives field records, not plain names, so the names are collected first to share
// aggiungiTabella with the other overload.
void frmImp20::CARICAalbero(db::Database& archivio, QTreeWidget& albero) {
    albero.clear();
    for (const QString& t : archivio.tableNames()) {
        QStringList campi;
        for (const db::FieldInfo& f : archivio.fields(t))
            campi << f.name;
        aggiungiTabella(albero, t, campi);
    }
}

void frmImp20::CMDSFOGLIA_Click() {
    // When no archive is obtained, the source tree and the F5 button stay as they were.
    if (!sfogliaArchivio20(ARCHIVIOorigine, ui->CMDSFOGLIA, ui->lblarchivio))
        return;
    CARICAalbero(*ARCHIVIOorigine, *ui->TreeView1);
    keyButton(5)->setEnabled(true);
    keyButton(5)->setFocus();
}

void frmImp20::CMDF5_Click() {
    // The supervisor check comes last, so it runs only when both archives are there. It is
    // repeated here although the command already made it on opening the window.
    if (!ARCHIVIOorigine || !ctx().DBazienda || !company::verificaSupervisore())
        return;
    db::Database& archivio = *ctx().DBazienda;
    const bool completa = util::currentEdition().isFull();
    // The same list drives the import and afterwards supplies the lines shown in TABELLEIMP.
    std::vector<TabellaImport> tabelle = SCEGLIEtabelle(*ARCHIVIOorigine, archivio, AZZERAtutte, ui->chksovra->isChecked());
    OpzioniImport o;
    o.completa = completa;
    o.pivaParticolare = util::installationSettings().pivaParticolare;
    o.sistema = ctx().DBsistema.get();
    // Browse, F5, key 0 and the overwrite choice are locked during the import, so neither the
    // source nor the options change under it. The error branch unlocks the same four; success
    // needs no unlocking because the window closes.
    for (QWidget* w : {static_cast<QWidget*>(ui->CMDSFOGLIA), static_cast<QWidget*>(keyButton(5)),
                       static_cast<QWidget*>(keyButton(0)), static_cast<QWidget*>(ui->chksovra)})
        w->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        importa20(*ARCHIVIOorigine, archivio, tabelle, o,
                  avanzamentoFinestra(ui->Contatore, ui->LBLRECORD, ui->ProgressBar1, ui->txtvalore));
    } catch (const ErroreImport& e) {
        // Override cursors stack in Qt, so the one set above is popped once on each path, before
        // the message box, which would otherwise show the wait pointer.
        QApplication::restoreOverrideCursor();
        for (QWidget* w : {static_cast<QWidget*>(ui->CMDSFOGLIA), static_cast<QWidget*>(keyButton(5)),
                           static_cast<QWidget*>(keyButton(0)), static_cast<QWidget*>(ui->chksovra)})
            w->setEnabled(true);
        ui->ProgressBar1->setValue(0);
        MsgBox(e.messaggio(), dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    QApplication::restoreOverrideCursor();
    ui->TABELLEIMP->addItems(vociTrasferimento(tabelle));
    MsgBox(completa ? QStringLiteral("Importazione conclusa. Eseguire dal menu utilità compatta e ripristina database.")
                    : QStringLiteral("Importazione conclusa."),
           dialogs::vbOKOnly);
    // The source archive is let go before the window unloads and the program ends.
    ARCHIVIOorigine.reset();
    Unload();
    programEnd(0);
}

void frmImp20::CMDESC_Click() {
    ARCHIVIOorigine.reset();
    Unload();
}

void registraImportazioni(util::CommandRegistry& r) {
    auto finestra = [&r](const QString& nome) {
        // The name is captured by value because the handler outlives this call; the registry
        // reference is used only while registering.
        r.addWindow(nome, [nome](const util::Richiesta& q) {
            if (!company::verificaSupervisore())
                return;
            if (Form* f = forms::instance(nome))
                util::mostraFinestra(*f, q);
        });
    };
    forms::registerForm(kNome, [] { return new frmImp20; });
    finestra(kNome);
    // The reduced edition has no stock import.
    if (util::currentEdition().isFull()) {
        // The form is registered under the same name that the command's handler passes to
        // forms::instance.
        registraImportaGiacenze();
        finestra(QStringLiteral("frmImpgia20"));
    }
}

} // namespace velmo::yearend
