/*
 * Maintains the users in sys_ute, together with a few settings of the company database. codice_
 * names the user on display and nuovo_ tells that a new one is being typed; choosing, adding,
 * saving and deleting all work through these two and MOSTRAutente, which fills the boxes from the
 * row of codice_. A save runs its checks in SALVAutente, writes through salvaAzienda and
 * SCRIVEutente, then clears the boxes and reloads the list. Saving and deleting both start with
 * verificaSupervisore and refuse to leave the table without a supervisor.
 */
#include "company/frmUtent.h"

#include "company/caricautenti.h"
#include "company/finestre_gestione.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/vb.h"
#include "util/allinea_database.h"
#include "util/module1.h"
#include "util/parametri_gestionali.h"
#include "util/password_hash.h"
#include "ui_frmUtent.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo::company {

namespace {

const QString kNome = QStringLiteral("frmUtent");
// Shown when no printer is stored for the user. It is saved like any other printer name, with
// index -1 as long as no installed printer bears this text.
const QString kPredefinita = QStringLiteral("Predefinita di windows");
// Compared with the code in capitals, so it has to be written in capitals here. ELIMINAutente
// refuses to delete this user.
const QString kIncorporato = QStringLiteral("DIZOVU");

// These flags are stored as the letters S and N; MOSTRAutente ticks a box for S alone, after
// trimming and raising the case.
QString sn(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); }

bool numero(const QString& t) { return !t.trimmed().isEmpty() && vb::IsNumeric(t); }

db::Database& sistema() { return *ctx().DBsistema; }

// Counts the supervisors without the given user, so 0 means that nobody else could take over. A
// NULL in supervisor is not counted.
int supervisoriOltre(const QString& codice) {
    return sistema()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM sys_ute WHERE UPPER(TRIM(supervisor)) = 'S' AND codice <> ?"),
                {codice})
        .toInt();
}

// The scalar is null when no row matches, which is what tells a missing code from a known one.
bool esisteUtente(const QString& codice) {
    return !sistema().scalar(QStringLiteral("SELECT codice FROM sys_ute WHERE codice = ?"), {codice}).isNull();
}

} // namespace

frmUtent::frmUtent(QWidget* parent) : Form(kNome, parent), ui(new Ui::frmUtent) {
    ui->setupUi(this);
    FunctionKeyBar* barra = keyBar();
    for (int k = 1; k <= 11; ++k)
        barra->setCaption(k, QString());
    const std::pair<int, const char*> tasti[] = {
        {3, "&F3 Elimina"}, {4, "&F4 Salva"}, {5, "&F5 Nuovo"}, {0, "&Esc per finire"}};
    for (const auto& [k, testo] : tasti) {
        barra->setCaption(k, QStringLiteral(" "));
        barra->button(k)->setText(QString::fromUtf8(testo));
    }
    // The top layout must be a QVBoxLayout, since the cast does not check it.
    static_cast<QVBoxLayout*>(layout())->addWidget(barra);
    // Esc and F5 act wherever the focus is; F3 and F4 where the bar shows them enabled.
    tasti_ = std::make_unique<forms::Tasti>(
        *this, nullptr,
        std::vector<forms::Tasto>{forms::Tasto::sempreAttivo(0, [this] { CHIUDEfinestra(); }),
                                  forms::Tasto::proprio(3, [this] { ELIMINAutente(); }),
                                  forms::Tasto::proprio(4, [this] { SALVAutente(); }),
                                  forms::Tasto::sempreAttivo(5, [this] { PREPARAnuovoutente(); })});
    setTastiera(tasti_.get());
    // Enter shows the user of the list's text, and does nothing elsewhere.
    campi_ = std::make_unique<forms::Campi>(*this);
    for (QWidget* w : findChildren<QWidget*>()) {
        // The user list and its inner edit box are left out because they get their own Enter
        // handler below; widgets outside the tab order need none.
        if (!(w->focusPolicy() & Qt::TabFocus) || w == ui->cmbUTE || ui->cmbUTE->isAncestorOf(w))
            continue;
        forms::Campo fermo{w, {}, {}};
        fermo.invio = [] {};
        campi_->dichiara(fermo);
    }
    forms::Campo utente{ui->cmbUTE, {}, {}};
    utente.invio = [this] { SCEGLIEutente(); };
    campi_->dichiara(utente);
    connect(ui->cmdsfoglia, &QPushButton::clicked, this, [this] { SFOGLIApercorso(); });
    // A choice in the list shows that user, as Enter does.
    connect(ui->cmbUTE, &QComboBox::activated, this, [this](int) { SCEGLIEutente(); });
    for (QLineEdit* t : {ui->txtlarg, ui->txtalt, ui->txtporta})
        selezionaAllIngresso(t);
    ui->txtalim->setToolTip(QStringLiteral("1 Cassetto Superiore, 2 Cassetto Inferiore, 3 Cassetto Centrale, 4 Manuale") +
                            QStringLiteral(" 5 Buste, 6 Inserimento manuale buste, 7 Predefinito Cassetto corrente, 8 "
                                           "Alimentazione Continua"));
}

frmUtent::~frmUtent() { delete ui; }

// The one list of area boxes, shared by abilitaCampi and PREPARAnuovoutente, so a further area box
// is added here and in the two column lists of MOSTRAutente and SCRIVEutente.
QList<QCheckBox*> frmUtent::caselleAree() const { return {ui->chkab1, ui->chkab2, ui->chkab3, ui->chkab4}; }

// Covers the description, password, path and area boxes; the other check boxes and the printer
// lists are not touched.
void frmUtent::abilitaCampi(bool si) {
    for (QWidget* w : {static_cast<QWidget*>(ui->txtute), static_cast<QWidget*>(ui->txtpass),
                       static_cast<QWidget*>(ui->DRVPERCORSO)})
        w->setEnabled(si);
    for (QCheckBox* c : caselleAree())
        c->setEnabled(si);
}

// The order matters: the printer lists must be filled before MOSTRAutente, which turns a stored
// index into a name from them, and codice_ must be set before it reads the row.
void frmUtent::Form_Load() {
    util::CARICAposizioneform(*this, QStringLiteral("NUoTE"));
    Context& c = ctx();
    ui->chkignoraedicola->setEnabled(c.VENDITAveloceBC != QLatin1String("N"));
    nuovo_ = false;
    eseguiPasso([this, &c] {
        db::Database& a = *c.DBazienda;
        // salvaAzienda only updates this table, and an UPDATE on an empty table would store
        // nothing, so a first row is made here.
        if (a.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_dittpara")).toInt() == 0)
            a.execute(QStringLiteral("INSERT INTO vlm_dittpara (PRECOD) VALUES (NULL)"));
        // The value is null both when the table has no row and when the column is empty; "2" is
        // shown in either case.
        const QVariant giorni = a.scalar(QStringLiteral("SELECT giornicopie FROM vlm_ditt LIMIT 1"));
        ui->txtgiorni->setText(giorni.isNull() ? QStringLiteral("2") : giorni.toString());
        db::Recordset p = a.openRecordset(QStringLiteral("SELECT * FROM vlm_dittpara LIMIT 1"));
        ui->txtlarg->setText(QString::number(p[QStringLiteral("LARG-MODULO")].toLong()));
        ui->txtalt->setText(QString::number(p[QStringLiteral("ALTE-MODULO")].toLong()));
    });
    QStringList stampanti;
    for (const dialogs::PrinterInfo& s : dialogs::provider().printers())
        stampanti << s.deviceName;
    for (QComboBox* cb : {ui->cmbSTAMPANTE, ui->cmbSTAMPANTEPDF}) {
        cb->clear();
        cb->addItems(stampanti);
        // Adding items to an empty combo box selects the first one, so the selection is taken away
        // to avoid showing a printer nobody chose.
        cb->setCurrentIndex(-1);
    }
    ui->cmbSTAMPANTE->setEditText(kPredefinita);
    codice_ = c.UTENTEcorrente;
    eseguiPasso([this] { ricaricaUtenti(); });
    MOSTRAutente();
}

// Replaces the user recordset shared through the context and leaves it standing on the signed-in
// user, or on the first row if that code is not found. Needed after each change to sys_ute, so
// that the list and the recordset match the table.
void frmUtent::ricaricaUtenti() {
    Context& c = ctx();
    c.RSutenti = c.DBsistema->openRecordset(QStringLiteral(" SELECT * FROM sys_UTE ORDER BY DESCRIZIONE "));
    CARICAutenti(*ui->cmbUTE, true);
    // The login finds the signed-in user's row by code again.
    for (c.RSutenti.MoveFirst(); !c.RSutenti.EOF_(); c.RSutenti.MoveNext())
        if (c.RSutenti[QStringLiteral("codice")].str().trimmed().toUpper() == c.UTENTEcorrente.trimmed().toUpper())
            return;
    c.RSutenti.MoveFirst();
}

void frmUtent::SCEGLIEutente() {
    QString voce = ui->cmbUTE->currentText();
    // An entry picked from the list carries " --(" and its code is extracted by ESTRAEcodicelista;
    // typed text is taken as the code itself, so " ute1 " becomes "UTE1".
    QString codice = voce.contains(QStringLiteral(" --(")) ? util::ESTRAEcodicelista(voce, true) : voce.trimmed().toUpper();
    if (codice.isEmpty())
        return;
    bool esiste = false;
    // A failed lookup leaves esiste false, so it changes nothing either.
    eseguiPasso([&] { esiste = esisteUtente(codice); });
    if (!esiste)
        return; // a text that names no user changes nothing
    codice_ = codice;
    // Choosing an existing user abandons a new one that was being typed.
    nuovo_ = false;
    MOSTRAutente();
}

void frmUtent::MOSTRAutente() {
    ui->TXTCODUTE->setText(codice_);
    // The code is the key that SALVAutente uses to find the row, so it can be typed for a new user
    // only.
    ui->TXTCODUTE->setReadOnly(true);
    eseguiPasso([this] {
        db::Recordset u = sistema().openRecordset(QStringLiteral("SELECT * FROM sys_ute WHERE codice = ?"), {codice_});
        const bool c = !u.EOF_();
        // Without a row each field reads as a default FieldValue, so one set of fallbacks below
        // serves both a missing user and empty columns.
        auto campo = [&](const char* n) { return c ? u[QString::fromLatin1(n)] : db::FieldValue(); };
        ui->txtute->setText(campo("descrizione").str());
        // The password is never shown: an empty box keeps it.
        ui->txtpass->clear();
        ui->txtpass->setPlaceholderText(campo("password").str().isEmpty() ? QString()
                                                                          : QStringLiteral("(invariata)"));
        // SALVAutente refuses an empty path, so a user without one is offered a starting value.
        const db::FieldValue percorso = campo("drivearchivi");
        if (!percorso.isNull())
            ui->DRVPERCORSO->setText(percorso.str());
        else if (files::appPathWin().startsWith(QLatin1String("\\\\")))
            ui->DRVPERCORSO->setText(files::appPathWin().left(2));
        else
            ui->DRVPERCORSO->setText(QStringLiteral("C:"));
        const std::pair<QCheckBox*, const char*> flag[] = {
            {ui->chksupervisor, "supervisor"}, {ui->chkabilita, "passcanc"}, {ui->chkab1, "ab1"},
            {ui->chkab2, "ab2"},               {ui->chkab3, "ab3"},          {ui->chkab4, "ab4"},
            {ui->chkignora, "IGNORAVE"},       {ui->chkignoraedicola, "IGNORAVEEDICOLA"}};
        for (const auto& [box, nome] : flag)
            box->setChecked(campo(nome).str().trimmed().toUpper() == QLatin1String("S"));
        // VISLIB is kept as a true or false value, unlike the S and N flags above.
        ui->vislib->setChecked(campo("VISLIB").toBool());
        // Only "-9" ticks this box, and SCRIVEutente writes back "-9" or "0".
        ui->RIEsco->setChecked(campo("tiporegcassa").str().trimmed() == QLatin1String("-9"));
        const QString reg = campo("REGCASSA").str().trimmed().toUpper();
        // The box has the reverse sense of the column: ticked stands for N or nothing stored.
        // SCRIVEutente keeps this reversal, and so does REGCASSAcollegato in the context.
        ui->CHKreg->setChecked(reg.isEmpty() || reg == QLatin1String("N"));
        // Printers: the stored index, then the stored name.
        const db::FieldValue indice = campo("STAMPANTE");
        QString stampante;
        // Null and -1 both mean that no index is stored. An index beyond the list falls back to
        // the first printer: with three printers, 5 gives item 0. A stored name then replaces
        // whatever the index gave, since positions shift when printers are added or removed.
        if (!indice.isNull() && indice.toInt() != -1 && ui->cmbSTAMPANTE->count() > 0) {
            const int i = indice.toInt();
            stampante = ui->cmbSTAMPANTE->itemText(i >= 0 && i < ui->cmbSTAMPANTE->count() ? i : 0);
        }
        if (!campo("NOMESTAMP").isNull())
            stampante = campo("NOMESTAMP").str();
        ui->cmbSTAMPANTE->setEditText(stampante.isEmpty() ? kPredefinita : stampante);
        ui->cmbSTAMPANTEPDF->setEditText(campo("NOMESTAMPpdf").str());
        ui->txtporta->setText(campo("portacom").isNull() ? QStringLiteral("1") : campo("portacom").str());
        ui->txtalim->setText(campo("ALIMcarta").isNull() ? QStringLiteral("7") : campo("ALIMcarta").str());
    });
    // AZZERAmaschera disables these fields after a save, so showing a user has to enable them
    // again.
    abilitaCampi(true);
    ui->cmdsfoglia->setEnabled(true);
    keyButton(3)->setEnabled(true);
    keyButton(4)->setEnabled(true);
    keyButton(5)->setEnabled(true);
}

// Empties the identity fields and the flags but leaves path, printers, port and paper feed as
// shown for the previous user, as starting values. codice_ is not changed either, which lets
// SALVAutente return to that user once the new one is stored.
void frmUtent::PREPARAnuovoutente() {
    abilitaCampi(true);
    ui->cmdsfoglia->setEnabled(true);
    keyButton(5)->setEnabled(false);
    keyButton(4)->setEnabled(true);
    keyButton(3)->setEnabled(false);
    nuovo_ = true;
    ui->cmbUTE->setEditText(QString());
    ui->TXTCODUTE->clear();
    ui->txtute->clear();
    // A new user starts with no password.
    ui->txtpass->clear();
    ui->txtpass->setPlaceholderText(QString());
    for (QCheckBox* c : caselleAree())
        c->setChecked(false);
    for (QCheckBox* c : {ui->vislib, ui->chkignora, ui->chkignoraedicola, ui->chksupervisor, ui->chkabilita})
        c->setChecked(false);
    ui->TXTCODUTE->setReadOnly(false);
    ui->TXTCODUTE->setFocus();
}

void frmUtent::salvaAzienda() {
    QString giorni = ui->txtgiorni->text().trimmed();
    // Empty text, "abc" and "0" are all replaced by "3", and the box shows the value that was
    // really saved.
    if (!numero(giorni) || vb::Val(giorni) == 0) {
        giorni = QStringLiteral("3");
        ui->txtgiorni->setText(giorni);
    }
    db::Database& a = *ctx().DBazienda;
    // The updates are committed together; an exception on the way leaves before the commit.
    db::Transaction t(a);
    // No WHERE is used here or below: the settings belong to the company as a whole, and Form_Load
    // reads them back from one row.
    a.execute(QStringLiteral("UPDATE vlm_ditt SET giornicopie = ?"), {vb::CInt(vb::CDbl(giorni))});
    // The hyphen makes the quotes around the column name necessary; without them SQL would read a
    // subtraction. A size that is no number keeps the stored one.
    if (numero(ui->txtlarg->text()))
        a.execute(QStringLiteral("UPDATE vlm_dittpara SET \"LARG-MODULO\" = ?"), {vb::CLng(vb::CDbl(ui->txtlarg->text()))});
    if (numero(ui->txtalt->text()))
        a.execute(QStringLiteral("UPDATE vlm_dittpara SET \"ALTE-MODULO\" = ?"), {vb::CLng(vb::CDbl(ui->txtalt->text()))});
    t.commit();
}

void frmUtent::SALVAutente() {
    if (!verificaSupervisore())
        return;
    // The company settings are written before the user is checked, so they stay saved even when
    // one of the checks below stops the save of the user.
    if (!eseguiPasso([this] { salvaAzienda(); }))
        return;
    const QString codice = ui->TXTCODUTE->text().trimmed();
    if (nuovo_ && codice.isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: Digitare il codice utente."), dialogs::vbOKOnly);
        ui->TXTCODUTE->setFocus();
        return;
    }
    // The sign-in reads the code up to the first "-" of a list entry.
    if (codice.contains(QLatin1Char('-')) || codice.contains(QLatin1Char('('))) {
        MsgBox(QStringLiteral("Attenzione: il codice utente non può contenere i caratteri - e (."), dialogs::vbOKOnly);
        ui->TXTCODUTE->setFocus();
        return;
    }
    // Returns true when the path is missing, after telling the user. It is called at two points:
    // before the lookup for an existing user, and after it for a new one, so that a duplicate code
    // is reported before a missing path.
    auto senzaPercorso = [this] {
        if (!ui->DRVPERCORSO->text().isEmpty())
            return false;
        MsgBox(QStringLiteral("Attenzione: Indicare il percorso archivi."), dialogs::vbOKOnly);
        ui->DRVPERCORSO->setFocus();
        return true;
    };
    if (!nuovo_ && senzaPercorso())
        return;
    bool esiste = false;
    // Going on after a failed lookup would treat a known user as absent and try to insert it
    // again, so the save stops.
    if (!eseguiPasso([&] { esiste = esisteUtente(codice); }))
        return;
    if (esiste && nuovo_) {
        MsgBox(QStringLiteral("Attenzione: Utente già codificato."), dialogs::vbOKOnly);
        ui->TXTCODUTE->setFocus();
        return;
    }
    if (senzaPercorso())
        return;
    // Applies to any existing user saved without the supervisor tick. With A as the only
    // supervisor, unticking A finds 0 others and is refused, while saving a plain user B finds 1
    // and goes on. altri starts at 0, so a failed count refuses the save too. A new user takes no
    // supervisor away and needs no check.
    if (esiste && !ui->chksupervisor->isChecked()) {
        int altri = 0;
        eseguiPasso([&] { altri = supervisoriOltre(codice); });
        if (altri == 0) {
            MsgBox(QStringLiteral("Attenzione: deve restare almeno un utente supervisore."), dialogs::vbOKOnly);
            ui->chksupervisor->setFocus();
            return;
        }
    }
    // The lookup, not nuovo_, decides between insert and update: a user whose row disappeared
    // while on display is inserted again.
    if (!eseguiPasso([&] { SCRIVEutente(!esiste); }))
        return;
    if (esiste)
        codice_ = codice;
    // Empties the code box and resets nuovo_, so everything after this relies on the local codice
    // and esiste.
    AZZERAmaschera();
    eseguiPasso([this] { ricaricaUtenti(); });
    if (!esiste)
        MOSTRAutente(); // the user shown before the new one
    ui->cmbUTE->setFocus();
}

void frmUtent::SCRIVEutente(bool nuovo) {
    const QString codice = ui->TXTCODUTE->text().trimmed();
    const QDateTime adesso = now();
    QString alim = ui->txtalim->text().trimmed();
    // Numbers below 9 are accepted, and so is the exact text "99"; others, such as "12", and text
    // that is no number become "7", which is also the default in MOSTRAutente.
    if (!numero(alim) || (vb::Val(alim) >= 9 && alim != QLatin1String("99"))) {
        alim = QStringLiteral("7");
        ui->txtalim->setText(alim);
    }
    const QString stampante = ui->cmbSTAMPANTE->currentText();
    // findText gives -1 when the text is not an installed printer, and MOSTRAutente reads -1 as no
    // index. The name is stored beside it, cut to 50 characters.
    const int indice = ui->cmbSTAMPANTE->findText(stampante);
    // campi and valori run in parallel: the nth value belongs to the nth column. A new column must
    // be added to both lists at the same position, or the values after it land in the wrong
    // columns.
    QStringList campi{QStringLiteral("descrizione"), QStringLiteral("supervisor"), QStringLiteral("passcanc"),
                      QStringLiteral("ab1"), QStringLiteral("ab2"), QStringLiteral("ab3"), QStringLiteral("ab4"),
                      QStringLiteral("IGNORAVE"), QStringLiteral("IGNORAVEEDICOLA"), QStringLiteral("VISLIB"),
                      QStringLiteral("uora"), QStringLiteral("ultimolog"), QStringLiteral("STAMPANTE"),
                      QStringLiteral("NOMESTAMP"), QStringLiteral("NOMESTAMPpdf"), QStringLiteral("tiporegcassa"),
                      QStringLiteral("REGCASSA"), QStringLiteral("ALIMcarta"), QStringLiteral("drivearchivi")};
    QVariantList valori{ui->txtute->text(), sn(ui->chksupervisor), sn(ui->chkabilita), sn(ui->chkab1), sn(ui->chkab2),
                        sn(ui->chkab3), sn(ui->chkab4), sn(ui->chkignora), sn(ui->chkignoraedicola),
                        ui->vislib->isChecked(), adesso.toString(QStringLiteral("hh:mm:ss")),
                        adesso.toString(QStringLiteral("dd/MM/yyyy")), indice, stampante.left(50),
                        ui->cmbSTAMPANTEPDF->currentText().left(50),
                        ui->RIEsco->isChecked() ? QStringLiteral("-9") : QStringLiteral("0"),
                        ui->CHKreg->isChecked() ? QStringLiteral("N") : QStringLiteral("S"), alim,
                        ui->DRVPERCORSO->text()};
    // Without a valid number the column is left out: an update keeps the stored port.
    if (numero(ui->txtporta->text())) {
        campi << QStringLiteral("portacom");
        valori << ui->txtporta->text().trimmed();
    }
    // An empty password box keeps the stored password (a new user has none).
    if (!ui->txtpass->text().isEmpty() || nuovo) {
        campi << QStringLiteral("password");
        valori << util::hashPassword(ui->txtpass->text());
    }
    db::Database& s = sistema();
    if (nuovo) {
        // The code goes to the front of both lists to keep them aligned. For three columns the
        // join produces "?, ?, ?"; only column names fixed in this method enter the SQL text,
        // while what the user typed is bound.
        campi.prepend(QStringLiteral("codice"));
        valori.prepend(codice);
        s.execute(QStringLiteral("INSERT INTO sys_ute (%1) VALUES (%2)")
                      .arg(campi.join(QStringLiteral(", ")), QStringList(campi.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                  valori);
    } else {
        QStringList set;
        for (const QString& c : campi)
            set << c + QStringLiteral(" = ?");
        // The code is appended last because the placeholder of the WHERE comes after those of the
        // SET part.
        valori << codice;
        s.execute(QStringLiteral("UPDATE sys_ute SET %1 WHERE codice = ?").arg(set.join(QStringLiteral(", "))), valori);
    }
    // The typed password is not left in the box once its hash has been stored.
    ui->txtpass->clear();
    // What is in force for the signed-in user changes only when that user was saved.
    Context& c = ctx();
    if (codice.toUpper() == c.UTENTEcorrente.trimmed().toUpper()) {
        // The context holds its own copies of these settings, so they are refreshed here to take
        // effect without a new sign-in.
        c.UTENTEabilitatomodifiche = ui->chkabilita->isChecked();
        c.VISUALIZZAdatilibro = ui->vislib->isChecked();
        c.REGCASSAcollegato = !ui->CHKreg->isChecked();
        c.ALIMENTAZIONEcarta = static_cast<int>(vb::Val(alim));
    }
}

// Leaves the window with no user on display: fields empty and disabled, F4 off, F3 and F5 on.
// codice_ survives, so F3 still refers to the last user shown.
void frmUtent::AZZERAmaschera() {
    ui->cmdsfoglia->setEnabled(false);
    keyButton(4)->setEnabled(false);
    keyButton(5)->setEnabled(true);
    keyButton(3)->setEnabled(true);
    abilitaCampi(false);
    for (QLineEdit* t : {ui->TXTCODUTE, ui->txtute, ui->txtpass, ui->DRVPERCORSO, ui->txtporta})
        t->clear();
    ui->cmbSTAMPANTE->setEditText(QString());
    ui->cmbSTAMPANTEPDF->setEditText(QString());
    // This reaches every check box of the window, including ones added later; RIEsco alone keeps
    // its state.
    for (QCheckBox* c : findChildren<QCheckBox*>())
        if (c != ui->RIEsco)
            c->setChecked(false);
    ui->TXTCODUTE->setReadOnly(true);
    nuovo_ = false;
    ui->cmbUTE->setFocus();
}

void frmUtent::ELIMINAutente() {
    // While a new user is being typed codice_ still names the one shown before, and going on would
    // delete that user.
    if (!verificaSupervisore() || nuovo_)
        return;
    const QString codice = codice_.trimmed();
    if (codice.toUpper() == kIncorporato) {
        MsgBox(QStringLiteral("Impossibile cancellare utente dizovu."), dialogs::vbOKOnly);
        return;
    }
    if (codice.toUpper() == ctx().UTENTEcorrente.trimmed().toUpper()) {
        MsgBox(QStringLiteral("Attenzione: impossibile cancellare l'utente collegato."), dialogs::vbOKOnly);
        return;
    }
    int altri = 0;
    bool supervisore = false;
    // Both queries run in one step, so a failure in either stops the method before anything is
    // deleted.
    if (!eseguiPasso([&] {
            altri = supervisoriOltre(codice);
            supervisore = sistema()
                              .scalar(QStringLiteral("SELECT UPPER(TRIM(supervisor)) FROM sys_ute WHERE codice = ?"), {codice})
                              .toString() == QLatin1String("S");
        }))
        return;
    // The user's own flag matters as well: one who is no supervisor can be deleted whatever the
    // count says.
    if (supervisore && altri == 0) {
        MsgBox(QStringLiteral("Attenzione: impossibile cancellare l'ultimo utente supervisore."), dialogs::vbOKOnly);
        return;
    }
    // The second button, No, is the default, so a hasty Enter keeps the user.
    if (MsgBox(QStringLiteral("Cancellare l'utente ") + codice + QStringLiteral(" ?"),
               dialogs::vbYesNo | dialogs::vbQuestion | dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    if (!eseguiPasso([&] { sistema().execute(QStringLiteral("DELETE FROM sys_ute WHERE codice = ?"), {codice}); }))
        return;
    eseguiPasso([this] { ricaricaUtenti(); });
    // The deleted code can no longer be shown. The signed-in user is the fallback, and the check
    // above has made sure that it was not the one deleted.
    codice_ = ctx().UTENTEcorrente;
    MOSTRAutente();
}

void frmUtent::SFOGLIApercorso() {
    dialogs::FileDialogRequest r;
    r.defaultExt = QStringLiteral("VELMO");
    r.filter = QStringLiteral("File dati (*.MDB)|*.MDB|");
    r.filterIndex = 1;
    // The answer is put in capitals so that the search for the archive name ignores case; the name
    // below must therefore stay in capitals.
    const QString nome = dialogs::provider().fileOpen(r).toUpper();
    const QString archivio = QStringLiteral("VELMOMAXARC.MDB");
    const int pos = nome.indexOf(archivio);
    // A choice that does not contain the archive name empties the path, and SALVAutente then asks
    // for one.
    if (pos < 0) {
        ui->DRVPERCORSO->clear();
        return;
    }
    if (nome.startsWith(QLatin1String("C:")) || nome.startsWith(QLatin1String("D:")))
        ui->DRVPERCORSO->setText(nome.mid(2).left(100));
    else
        ui->DRVPERCORSO->setText(nome.left(std::max(0, pos - 1)));
}

void frmUtent::CHIUDEfinestra() { Unload(); }

void frmUtent::Form_Unload() {
    util::SALVAposizioneform(*this, QStringLiteral("NUoTE"));
    // A JetError from this update is dropped so that the window can still close; any other
    // exception passes through.
    try {
        util::AGGIORNAvenditavelocutente();
    } catch (const JetError&) {
    }
}

// The factory builds a new window without a parent at each call, under the same name that the
// constructor passes to Form.
void registraUtenti() { forms::registerForm(kNome, [] { return new frmUtent; }); }

} // namespace velmo::company
