/*
 * Collects release, schema versions and working context from the shared context and presents them
 * as text or in a window. Both forms go through leggiInformazioni, so they show the same values,
 * read afresh at each call.
 */
#include "app/frmAbout.h"

#include "platform/context.h"
#include "platform/dialogs.h"

#include "ui_frmAbout.h"

#include <QPushButton>

namespace velmo::app {

namespace {

// Looks at the first row only. A database that is not open, an empty result and a Null field all
// give the same fallback text.
QString versione(const db::DatabasePtr& d, const QString& sql, const QString& campo) {
    if (!d)
        return QStringLiteral("Non definita");
    db::Recordset rs = d->openRecordset(sql);
    if (rs.EOF_() || rs[campo].isNull())
        return QStringLiteral("Non definita");
    return rs[campo].str();
}

struct Informazioni {
    QString programma;
    QString archivio;
    QString sistema;
    QString azienda;
    QString anno;
    QString utente;
    QString cartella;
};

Informazioni leggiInformazioni() {
    const Context& c = ctx();
    Informazioni i;
    // With the Velmomax constants this gives "2.3.5 del 15/02/2013".
    i.programma = c.VERSIONEprogramma + QStringLiteral(" del ") + c.DATAversione;
    i.archivio = versione(c.DBazienda, QStringLiteral(" SELECT * FROM vlm_ditt"), QStringLiteral("versione"));
    i.sistema = versione(c.DBsistema, QStringLiteral(" SELECT * FROM INFO"), QStringLiteral("VERSIONE"));
    i.azienda = c.AZIENDAcorrente;
    i.anno = c.ANNOcorrente;
    i.utente = c.UTENTEcorrente;
    i.cartella = c.PERCORSOutente;
    // Without a user folder the path comes from the installation record, if it has a current row.
    // A JetError is swallowed so that the box still opens, with the path left empty.
    if (i.cartella.isEmpty()) {
        try {
            const db::Recordset& inst = c.RSdatiinstallazione;
            if (!inst.BOF() && !inst.EOF_())
                i.cartella = inst[QStringLiteral("cartelladati")].str();
        } catch (const JetError&) {
        }
    }
    return i;
}

} // namespace

QString testoInformazioni() {
    const Informazioni i = leggiInformazioni();
    const QString a = QStringLiteral("\r\n");
    return QStringLiteral("Versione eseguibile ") + i.programma + a + QStringLiteral("Versione sys_ditt   ") + i.archivio + a +
           QStringLiteral("Versione sys_com ") + i.sistema + a + a + QStringLiteral("Codice azienda   ") + i.azienda + a +
           QStringLiteral("Anno azienda     ") + i.anno + a + QStringLiteral("Utente           ") + i.utente + a +
           QStringLiteral("Percorso archivi ") + i.cartella;
}

frmAbout::frmAbout(QWidget* parent) : Form(QStringLiteral("frmAbout"), parent), ui_(std::make_unique<Ui::frmAbout>()) {
    ui_->setupUi(this);
    setWindowTitle(dialogs::appTitle());
    for (QPushButton* b : {ui_->CMDESC, ui_->cmdRiprova, ui_->cmdContinua})
        connect(b, &QPushButton::clicked, this, [this] { Unload(); });
}

// Defined here because the unique_ptr needs the complete Ui::frmAbout, which the header only
// declares.
frmAbout::~frmAbout() = default;

void frmAbout::Form_Load() {
    const Informazioni i = leggiInformazioni();
    ui_->lblVersione->setText(i.programma);
    ui_->lblArchivio->setText(i.archivio);
    ui_->lblSistema->setText(i.sistema);
    ui_->lblAzienda->setText(i.azienda);
    ui_->lblAnno->setText(i.anno);
    ui_->lblUtente->setText(i.utente);
    ui_->lblPercorso->setText(i.cartella);
    // Set again at load, so a title changed since construction is picked up.
    setWindowTitle(dialogs::appTitle());
}

// Does nothing when no form is available under that name.
void mostraInformazioni() {
    if (Form* box = forms::instance(QStringLiteral("frmAbout")))
        box->Show(true);
}

} // namespace velmo::app
