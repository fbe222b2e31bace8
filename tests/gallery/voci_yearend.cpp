// The gallery's year-change windows: the generation of the next year and the stock and balance
// carry-overs, opened and during a run.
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
#include "yearend/frmRIPRsal.h"
#include "yearend/frmRIPRsos.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace velmo;

namespace {

// The sample company's previous year, for the carry-over windows to open.
void annoPrecedente() {
    // The path of the current company's archive for 2023, the year before the sample documents.
    const QString percorso = yearend::archivioAnno(ctx().AZIENDAcorrente, 2023);
    // An archive that already exists is kept, so creation happens once however many entries come
    // through here.
    if (!files::fileExists(percorso)) {
        // The folder has to exist before the database file can be created in it.
        files::makeFolder(files::parentWin(percorso));
        // The new database is closed at once: what is needed here is the file with its tables, not
        // an open connection.
        schema::createDatabase(files::hostPath(percorso), schema::DbKind::Archive,
                               util::installationSettings().passwordArchivi)
            ->close();
    }
    // Runs even when the archive was already there. The previous year is given the same company
    // code as the current one, and with no WHERE the update covers every row of the table.
    ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_ditt SET codannoprec = ?"), {ctx().AZIENDAcorrente});
}

// Prepares the previous year first, then opens the window. It does not go through conInterfaccia,
// so the interface settings stay as they are.
yearend::frmRIPRgiac* giacenze() {
    annoPrecedente();
    auto* f = forms::instance<yearend::frmRIPRgiac>(QStringLiteral("frmRIPRgiac"));
    f->Show();
    return f;
}

// The carry-over windows check the accounting interface when they open: the sample company gets
// one for the opening, and its sub-accounts.
template <class F>
F* conInterfaccia(const QString& nome) {
    annoPrecedente();
    // A reference to the shared context: the values written below are seen by the whole program
    // until they are put back.
    Context& x = ctx();
    using C = Context;
    // Pairs each setting, as a pointer to a member of Context, with its sample value. One table
    // drives both the filling and the restoring, so a setting added here is handled by both loops.
    const std::pair<QString C::*, const char*> interfaccia[] = {
        {&C::IVAstandard, "22"},          {&C::IVAesente, "E15"},         {&C::IVAtrasporto, "22"},
        {&C::CONTOcassa, "0901"},         {&C::CONTOriba, "0902"},        {&C::CONTOricavitrasporto, "0903"},
        {&C::CONTOvendite, "0904"},       {&C::CONTOriporto, "0905"},     {&C::CONTOivavendite, "0906"},
        {&C::CONTOabbuoni, "0907"},       {&C::CONTOricaviesenti, "0908"}, {&C::CONTOspesetrasporto, "0909"},
        {&C::CONTOspesevarie, "0910"},    {&C::CONTOacquisti, "0911"},    {&C::CONTOivaacquisti, "0912"}};
    // Keeps the former values in the order of the table, since the restoring loop finds them by
    // position.
    QStringList prima;
    for (const auto& [campo, valore] : interfaccia) {
        prima << x.*campo;
        x.*campo = QLatin1String(valore);
        // The first character tells accounts from VAT codes: "0901" gets a sub-account, "22" and
        // "E15" do not. An account added to the table must therefore start with 0.
        if (valore[0] == '0')
            galleria::sottocontoInterfaccia(x.*campo);
    }
    // Created and shown while the sample settings are in force.
    auto* f = forms::instance<F>(nome);
    f->Show();
    int i = 0;
    // Puts the former values back in the same order, prima[0] to IVAstandard and so on, so the
    // windows opened later find the company's own settings. The window stays open after this.
    for (const auto& voce : interfaccia)
        x.*voce.first = prima[i++];
    return f;
}

// Class and name go together: the template argument gives the type returned, the string the window
// to open.
yearend::frmRIPRsal* saldi() { return conInterfaccia<yearend::frmRIPRsal>(QStringLiteral("frmRIPRsal")); }
yearend::frmRIPRsos* sospesi() { return conInterfaccia<yearend::frmRIPRsos>(QStringLiteral("frmRIPRsos")); }

yearend::frmRIPRaltro* altro() { return conInterfaccia<yearend::frmRIPRaltro>(QStringLiteral("frmRIPRaltro")); }
yearend::frmRIPRdepos* deposito() { return conInterfaccia<yearend::frmRIPRdepos>(QStringLiteral("frmRIPRdepos")); }

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmPASSanno"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         // Asks for the window by name alone and handles it as a plain Form, which is enough to
         // show it.
         Form* f = forms::instance(QStringLiteral("frmPASSanno"));
         f->Show();
         return f;
     }},
    {QStringLiteral("frmRIPRgiac"), QStringLiteral("vuota"), [](galleria::Campione&) -> QWidget* { return giacenze(); }},
    {QStringLiteral("frmRIPRgiac"), QStringLiteral("elaborazione"),
     [](galleria::Campione&) -> QWidget* {
         // Opens the window as in the entry above, then sets its widgets by hand: no run is
         // started and no stock is carried over.
         yearend::frmRIPRgiac* f = giacenze();
         // As a run shows itself half-way through the articles.
         f->ui->ARTinela->setTitle(QStringLiteral("Ripresa giacenze - Record 41250 di 100000"));
         f->ui->txtartinela->setText(QStringLiteral("9788808123456 Grammatica italiana per la scuola media"));
         f->ui->barraAvanzamento->setRange(0, 1000);
         // On a scale of 1000, record 41250 of 100000 is 412.5, shown as 412. Change the bar
         // together with the title.
         f->ui->barraAvanzamento->setValue(412);
         // During a run the cancel button is active and keys 5 and 0 are off.
         f->ui->cmdAnnulla->setEnabled(true);
         f->keyButton(5)->setEnabled(false);
         f->keyButton(0)->setEnabled(false);
         return f;
     }},
    {QStringLiteral("frmRIPRsal"), QStringLiteral("vuota"), [](galleria::Campione&) -> QWidget* { return saldi(); }},
    {QStringLiteral("frmRIPRsal"), QStringLiteral("elaborazione"),
     [](galleria::Campione&) -> QWidget* {
         yearend::frmRIPRsal* f = saldi();
         // As a run shows itself among the customers.
         f->ui->ARTinela->setTitle(QStringLiteral("Archivio in elaborazione: Clienti."));
         f->ui->txtartinela->setText(QStringLiteral("20000/8125    CL08124  Cartoleria Bianchi di Bianchi Luca & C. s.n.c."));
         f->ui->barraAvanzamento->setRange(0, 1000);
         // Agrees with the text above: 8125 of 20000 is 406.25 thousandths, shown as 406.
         f->ui->barraAvanzamento->setValue(406);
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
         // 1204 of 3000 is 401.3 thousandths, hence 401.
         f->ui->barraAvanzamento->setValue(401);
         f->ui->cmdAnnulla->setEnabled(true);
         f->keyButton(5)->setEnabled(false);
         f->keyButton(0)->setEnabled(false);
         return f;
     }},
    {QStringLiteral("frmRIPRaltro"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* { return altro(); }},
    {QStringLiteral("frmRIPRaltro"), QStringLiteral("elaborazione"),
     [](galleria::Campione&) -> QWidget* {
         // Unlike the other runs shown, this one leaves the title of the group as the window sets
         // it and writes just the line of text.
         auto* f = altro();
         // As a run shows itself in the second pass.
         f->ui->txtartinela->setText(QStringLiteral("Operazione in elaborazione 01TB-BUONI   -3 su 12 record da elaborare."));
         f->ui->barraAvanzamento->setRange(0, 1000);
         // A quarter of the scale, as 3 is of 12.
         f->ui->barraAvanzamento->setValue(250);
         f->ui->cmdAnnulla->setEnabled(true);
         f->keyButton(5)->setEnabled(false);
         f->keyButton(0)->setEnabled(false);
         return f;
     }},
    {QStringLiteral("frmRIPRdepos"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* { return deposito(); }},
});
