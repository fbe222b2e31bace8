// The gallery's import windows: with a version 2.0 archive chosen, its tables beside the open
// archive's and the transfer under way.
#include "galleria.h"

#include "platform/forms.h"
#include "schema/create.h"
#include "schema/registry.h"
#include "yearend/frmImp20.h"
#include "yearend/frmImpgia20.h"
#include "ui_frmImp20.h"
#include "ui_frmImpgia20.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTemporaryDir>

using namespace velmo;

namespace {

// A version 2.0 archive of a few tables, made once.
QString archivio20() {
    // Static, so the folder lasts across calls and is removed with its contents when the program
    // ends; the windows keep the archive open after this function has returned.
    static QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("VELMOARC20.MDB"));
    // Both entries ask for the archive: the first call creates it, the second finds the file and
    // takes it as it is.
    if (!QFile::exists(percorso)) {
        db::DatabasePtr db = db::Database::create(percorso);
        // The tables are created from the registered archive schema and left without rows. The
        // result of find is dereferenced, so a name added here must be in the registry.
        for (const char* t : {"vlm_art", "vlm_cl", "vlm_fo", "vlm_01t", "vlm_01c", "vlm_ditt"})
            schema::createTable(*db, *schema::registry().find(schema::DbKind::Archive, QString::fromLatin1(t)));
    }
    return percorso;
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmImp20"), QStringLiteral("trasferimento"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = forms::instance<yearend::frmImp20>(QStringLiteral("frmImp20"));
         f->Show();
         // The archive is opened first, since the tree below is loaded from it.
         f->ARCHIVIOorigine = yearend::apriArchivio20(archivio20(), QString());
         f->ui->lblarchivio->setText(QStringLiteral("VELMOARC20.MDB"));
         yearend::frmImp20::CARICAalbero(*f->ARCHIVIOorigine, *f->ui->TreeView1);
         // The tree has a first item only after CARICAalbero has filled it, so this line cannot
         // move up.
         f->ui->TreeView1->topLevelItem(0)->setExpanded(true);
         f->keyButton(5)->setEnabled(true);
         // No transfer runs: the messages are written by hand, one for each outcome, done,
         // cancelled and failed.
         f->ui->TABELLEIMP->addItems({QStringLiteral("Trasferimento di VLM_ART effettuato."),
                                      QStringLiteral("Trasferimento di vlm_cl annullato."),
                                      QStringLiteral("Trasferimento di VLM_FO NON effettuato.")});
         f->ui->Contatore->setTitle(QStringLiteral("Tabella vlm_01c"));
         f->ui->txtvalore->setText(QStringLiteral("LIB000123"));
         f->ui->LBLRECORD->setText(QStringLiteral("Record 125000 di 500000"));
         f->ui->ProgressBar1->setMaximum(1000);
         // Agrees with the record label: 125000 of 500000 is a quarter, so 250 on a scale of 1000.
         f->ui->ProgressBar1->setValue(250);
         return f;
     }},
    {QStringLiteral("frmImpgia20"), QStringLiteral("scelta"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = forms::instance<yearend::frmImpgia20>(QStringLiteral("frmImpgia20"));
         f->Show();
         // Opens the same file as the entry above, created now if this entry is the first to run.
         f->ARCHIVIOorigine = yearend::apriArchivio20(archivio20(), QString());
         f->ui->lblarchivio->setText(QStringLiteral("VELMOARC20.MDB"));
         f->keyButton(5)->setEnabled(true);
         f->ui->GIAini->setChecked(true);
         f->ui->Contatore->setTitle(QStringLiteral("Archivio giacenze"));
         f->ui->txtvalore->setText(QStringLiteral("LIB000123"));
         f->ui->LBLRECORD->setText(QStringLiteral("Record 1200 di 4000"));
         f->ui->ProgressBar1->setMaximum(1000);
         // Again in step with the label: 1200 of 4000 is 0.3, so 300 out of 1000.
         f->ui->ProgressBar1->setValue(300);
         return f;
     }},
});
