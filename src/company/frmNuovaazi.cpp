#include "company/frmNuovaazi.h"

#include "app/allinea_database.h"
#include "app/installation_settings.h"
#include "app/login_credenziali.h"
#include "app/login_percorso.h"
#include "app/password_hash.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velmo::company {

namespace {

QLineEdit* campo(const QString& nome, QWidget* padre, int lunghezza) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(nome);
    if (lunghezza > 0)
        t->setMaxLength(lunghezza);
    return t;
}

bool creazione(const QString& daDove) { return daDove.toUpper() != QLatin1String("TABELLA"); }

} // namespace

frmNuovaazi::frmNuovaazi(QWidget* parent) : Form(QStringLiteral("frmNuovaazi"), parent) {
    setWindowTitle(QStringLiteral("Archivio Aziende"));
    auto* radice = new QVBoxLayout(this);
    FunctionKeyBar* barra = keyBar();
    barra->setCaption(4, QStringLiteral("&4 Salva"));
    barra->setCaption(0, QStringLiteral("Esce"));
    radice->addWidget(barra);

    auto* griglia = new QGridLayout;
    txtcodazi = campo(QStringLiteral("txtcodazi"), this, 3);
    txtanno = campo(QStringLiteral("txtanno"), this, 0);
    txtanno->setInputMask(QStringLiteral("9999;_"));
    txtpassazi = campo(QStringLiteral("txtpassazi"), this, 8);
    txtpassazi->setEchoMode(QLineEdit::Password);
    txtragsoc = campo(QStringLiteral("txtragsoc"), this, 40);
    int r = 0;
    for (auto [etichetta, w] : {std::pair<const char*, QLineEdit*>{"Codice azienda", txtcodazi},
                                {"Anno in corso", txtanno},
                                {"Password Azienda", txtpassazi},
                                {"Ragione sociale", txtragsoc}}) {
        griglia->addWidget(new QLabel(QString::fromUtf8(etichetta), this), r, 0);
        griglia->addWidget(w, r, 1);
        ++r;
    }
    radice->addLayout(griglia);
    radice->addStretch();

    connect(barra->button(4), &QPushButton::clicked, this, [this] { SALVAazienda(); });
    connect(barra->button(0), &QPushButton::clicked, this, [this] { ESEGUEtastoESC(); });
}

void frmNuovaazi::Form_Load() {
    creata_ = false;
    for (QLineEdit* t : {txtcodazi, txtanno, txtpassazi, txtragsoc})
        t->clear();
    const QDate data = ctx().DATAlavoro.isValid() ? ctx().DATAlavoro : today();
    txtanno->setText(QString::number(data.year()));
}

void frmNuovaazi::Form_Activate() { txtcodazi->setFocus(); }

void frmNuovaazi::Form_Unload() {
    // Opened from the login's "Nuova azienda", the window hands back to the login window,
    // where the new company can be signed into.
    if (!isModal() && creazione(DA_DOVE))
        if (Form* login = forms::instance(QStringLiteral("frmLogin")))
            login->Show(false);
}

void frmNuovaazi::ESEGUEtastoESC() { Unload(); }

void frmNuovaazi::rifiuta(const QString& messaggio, QWidget* focus, bool errore) {
    if (errore)
        MsgBox(messaggio, dialogs::vbOKOnly + dialogs::vbCritical, QStringLiteral("Errore"));
    else
        MsgBox(messaggio);
    if (focus)
        focus->setFocus();
}

void frmNuovaazi::SALVAazienda() {
    Context& c = ctx();
    if (!creazione(DA_DOVE) || creata_)
        return;
    const QString codice = txtcodazi->text().trimmed();
    const QString annoTesto = txtanno->text().trimmed();
    const QString nome = txtragsoc->text();

    if (codice.isEmpty()) {
        rifiuta(QStringLiteral("Digitare il codice per la nuova azienda"), txtcodazi);
        return;
    }
    bool annoValido = false;
    const int anno = annoTesto.toInt(&annoValido);
    if (!annoValido || anno < 2007 || annoTesto.size() != 4) {
        rifiuta(QStringLiteral("ATTENZIONE: Anno non gestibile."), txtanno, false);
        return;
    }
    // Code and year name the archive's folder.
    if (!files::isPlainName(codice + QLatin1Char('_') + annoTesto)) {
        rifiuta(QStringLiteral("Attenzione: il codice azienda ") + codice +
                    QStringLiteral(" non può essere usato come nome della cartella dell'archivio."),
                txtcodazi);
        return;
    }
    try {
        db::Recordset esistente = c.DBsistema->openRecordset(
            QStringLiteral(" SELECT * FROM sys_azi WHERE codice = ? AND anno = ?"), {codice, anno});
        if (!(esistente.BOF() && esistente.EOF_())) {
            rifiuta(QStringLiteral("Attenzione : Esiste già una azienda con questo codice."), txtcodazi, false);
            return;
        }
    } catch (const JetError& e) {
        MsgBox(e.description());
        return;
    }
    if (nome.trimmed().isEmpty()) {
        rifiuta(QStringLiteral("Digitare la ragione sociale dell'azienda."), txtragsoc);
        return;
    }

    // The archive goes where the sign-in will look for it.
    QString cartellaDati;
    try {
        if (!(c.RSdatiinstallazione.BOF() && c.RSdatiinstallazione.EOF_())) {
            c.RSdatiinstallazione.MoveFirst();
            cartellaDati = c.RSdatiinstallazione[QStringLiteral("CARTELLADATI")].str();
        }
    } catch (const JetError&) {
    }
    if (cartellaDati.isEmpty())
        cartellaDati = c.PERCORSOdati;
    const QString cartella =
        app::cartellaAzienda(files::appPathWin(), cartellaDati, c.PERCORSOutente, codice, annoTesto).toUpper();
    const QString archivio = cartella + QLatin1Char('\\') + app::NOME_ARCHIVIO_AZIENDA;
    const QString modello = app::PERCORSOmodelloarchivio();

    files::makeFolder(cartella);
    if (!files::fileExists(archivio) && !files::copyFile(modello, archivio)) {
        MsgBox(QStringLiteral("Attenzione: impossibile creare l'archivio ") + archivio +
               QStringLiteral(" dal modello ") + modello + QLatin1Char('.'));
        return;
    }
    try {
        db::OpenOptions o;
        o.password = app::installationSettings().passwordArchivi;
        db::DatabasePtr d = db::Database::open(archivio, o);
        {
            db::Transaction t(*d);
            db::Recordset ditta = d->openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
            if (ditta.BOF() && ditta.EOF_())
                ditta.AddNew();
            else
                ditta.Edit();
            ditta.set(QStringLiteral("DITTA"), nome);
            ditta.set(QStringLiteral("anno"), anno);
            ditta.Update();
            db::Recordset para = d->openRecordset(QStringLiteral(" SELECT * FROM vlm_dittpara "));
            if (para.BOF() && para.EOF_()) {
                para.AddNew();
                para.Update();
            }
            t.commit();
        }
        d->close();
        c.DBsistema->execute(QStringLiteral("INSERT INTO sys_azi (codice, anno, ragsoc, password) VALUES (?, ?, ?, ?)"),
                             {codice, anno, nome, app::hashPassword(txtpassazi->text())});
        c.RSaziende.Requery();
        for (c.RSaziende.MoveFirst(); !c.RSaziende.EOF_(); c.RSaziende.MoveNext())
            if (c.RSaziende[QStringLiteral("CODICE")].str() == codice && c.RSaziende[QStringLiteral("ANNO")].toInt() == anno)
                break;
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: impossibile creare l'azienda: ") + e.description());
        return;
    }

    creata_ = true;
    c.AZIENDAcorrente = codice;
    c.ANNOcorrente = annoTesto;
    c.NOMEazienda = nome;
    app::ASSEGNApercorso(cartella);
    Unload();
}

} // namespace velmo::company
