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
#include "yearend/frmRIPRaltro.h"
#include "yearend/frmRIPRdepos.h"
#include "yearend/frmRIPRgiac.h"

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

// The accounting interface the carry-over windows check, set and in the chart of accounts.
void interfaccia() {
    Context& c = ctx();
    const std::pair<QString Context::*, const char*> conti[] = {
        {&Context::CONTOcassa, "CASSA"},        {&Context::CONTOriba, "RIBA"},       {&Context::CONTOricavitrasporto, "RICTRA"},
        {&Context::CONTOvendite, "VENDITE"},    {&Context::CONTOriporto, "RIPORTI"}, {&Context::CONTOivavendite, "IVAVEN"},
        {&Context::CONTOabbuoni, "ABBUONI"},    {&Context::CONTOspesetrasporto, "SPETRA"},
        {&Context::CONTOspesevarie, "SPEVAR"},  {&Context::CONTOacquisti, "ACQUISTI"}, {&Context::CONTOivaacquisti, "IVAACQ"},
        {&Context::CONTOricaviesenti, "RICESE"}};
    for (const auto& [campo, codice] : conti) {
        if ((c.*campo).isEmpty())
            c.*campo = QString::fromUtf8(codice);
        if (!c.DBazienda->scalar(QStringLiteral("SELECT 1 FROM vlm_con WHERE CODICE = ?"), {c.*campo}).isValid())
            c.DBazienda->execute(QStringLiteral("INSERT INTO vlm_con (CODICE) VALUES (?)"), {c.*campo});
    }
    for (QString Context::*iva : {&Context::IVAstandard, &Context::IVAesente, &Context::IVAtrasporto})
        if ((c.*iva).isEmpty())
            c.*iva = QStringLiteral("22");
}

template <class F>
F* ripresa(const char* nome) {
    annoPrecedente();
    interfaccia();
    auto* f = forms::instance<F>(QString::fromUtf8(nome));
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
    {QStringLiteral("frmRIPRaltro"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* { return ripresa<yearend::frmRIPRaltro>("frmRIPRaltro"); }},
    {QStringLiteral("frmRIPRaltro"), QStringLiteral("elaborazione"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = ripresa<yearend::frmRIPRaltro>("frmRIPRaltro");
         // As a run shows itself in the second pass.
         f->ui->txtartinela->setText(QStringLiteral("Operazione in elaborazione 01TB-BUONI   -3 su 12 record da elaborare."));
         f->ui->barraAvanzamento->setRange(0, 1000);
         f->ui->barraAvanzamento->setValue(250);
         f->ui->cmdAnnulla->setEnabled(true);
         f->keyButton(5)->setEnabled(false);
         f->keyButton(0)->setEnabled(false);
         return f;
     }},
    {QStringLiteral("frmRIPRdepos"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* { return ripresa<yearend::frmRIPRdepos>("frmRIPRdepos"); }},
});
