// The gallery's year-change windows: the generation of the next year and the stock carry-over,
// opened and during a run.
#include "galleria.h"

#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "schema/create.h"
#include "ui_CorniceCambioAnno.h"
#include "util/installation_settings.h"
#include "yearend/cambio_anno.h"
#include "yearend/frmRIPRgiac.h"
#include "yearend/frmRIPRsos.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace velmo;

namespace {

// The sample company's previous year, for the carry-over windows to open.
void annoPrecedente() {
    const QString percorso = yearend::archivioAnno(ctx().AZIENDAcorrente, 2023);
    if (!files::fileExists(percorso)) {
        files::makeFolder(files::parentWin(percorso));
        schema::createDatabase(files::hostPath(percorso), schema::DbKind::Archive,
                               app::installationSettings().passwordArchivi)
            ->close();
    }
    ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_ditt SET codannoprec = ?"), {ctx().AZIENDAcorrente});
}

yearend::frmRIPRgiac* giacenze() {
    annoPrecedente();
    auto* f = forms::instance<yearend::frmRIPRgiac>(QStringLiteral("frmRIPRgiac"));
    f->Show();
    return f;
}

// The carry-over of suspended operations checks the accounting interface as it opens: the
// sample company gets its accounts.
yearend::frmRIPRsos* sospesi() {
    annoPrecedente();
    Context& x = ctx();
    x.IVAstandard = QStringLiteral("22");
    x.IVAesente = QStringLiteral("E15");
    x.IVAtrasporto = QStringLiteral("22");
    int n = 0;
    for (QString* conto : {&x.CONTOcassa, &x.CONTOriba, &x.CONTOricavitrasporto, &x.CONTOvendite, &x.CONTOriporto,
                           &x.CONTOivavendite, &x.CONTOabbuoni, &x.CONTOricaviesenti, &x.CONTOspesetrasporto}) {
        *conto = QStringLiteral("06%1").arg(++n, 2, 10, QLatin1Char('0'));
        ctx().DBazienda->execute(QStringLiteral("INSERT OR IGNORE INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"),
                                 {*conto, QStringLiteral("Conto ") + *conto});
    }
    auto* f = forms::instance<yearend::frmRIPRsos>(QStringLiteral("frmRIPRsos"));
    f->Show();
    return f;
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmPASSanno"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         Form* f = forms::instance(QStringLiteral("frmPASSanno"));
         f->Show();
         return f;
     }},
    {QStringLiteral("frmRIPRgiac"), QStringLiteral("vuota"), [](galleria::Campione&) -> QWidget* { return giacenze(); }},
    {QStringLiteral("frmRIPRgiac"), QStringLiteral("elaborazione"),
     [](galleria::Campione&) -> QWidget* {
         yearend::frmRIPRgiac* f = giacenze();
         // As a run shows itself half-way through the articles.
         f->ui->ARTinela->setTitle(QStringLiteral("Ripresa giacenze - Record 41250 di 100000"));
         f->ui->txtartinela->setText(QStringLiteral("9788808123456 Grammatica italiana per la scuola media"));
         f->ui->barraAvanzamento->setRange(0, 1000);
         f->ui->barraAvanzamento->setValue(412);
         f->ui->cmdAnnulla->setEnabled(true);
         f->keyButton(5)->setEnabled(false);
         f->keyButton(0)->setEnabled(false);
         return f;
     }},
    {QStringLiteral("frmRIPRsos"), QStringLiteral("vuota"), [](galleria::Campione&) -> QWidget* { return sospesi(); }},
    {QStringLiteral("frmRIPRsos"), QStringLiteral("elaborazione"),
     [](galleria::Campione&) -> QWidget* {
         yearend::frmRIPRsos* f = sospesi();
         // As a run shows itself half-way through the operations.
         f->ui->ARTinela->setTitle(QStringLiteral("Operazione in elaborazione 1204 su 3000 record da elaborare."));
         f->ui->txtartinela->setText(QStringLiteral("25871   Bianchi Maria Antonietta"));
         f->ui->barraAvanzamento->setRange(0, 1000);
         f->ui->barraAvanzamento->setValue(401);
         f->ui->cmdAnnulla->setEnabled(true);
         f->keyButton(5)->setEnabled(false);
         f->keyButton(0)->setEnabled(false);
         return f;
     }},
});
