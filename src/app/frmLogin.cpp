// The login window: its load, lists, field events and buttons. The sign-in behind "Entra" is
// in login_credenziali.cpp (first half) and login_completamento.cpp (second half).
#include "app/frmLogin.h"
#include "ui_frmLogin.h"

#include "app/frmMain.h"
#include "app/login_credenziali.h"
#include "company/caricautenti.h"
#include "company/frmNuovaazi.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/vb.h"
#include "util/allinea_database.h"
#include "util/battitura_cifre.h"
#include "util/colori.h"
#include "util/edition.h"
#include "util/module1.h"
#include "util/password_hash.h"
#include "util/rete.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace velmo::app {

using namespace util;

namespace {

// Key under which the window's position is kept: Form_Load reads it and Form_Unload writes it,
// both under loginSavesPosition, so the two must go on using the same string.
const QString POSIZIONE = QStringLiteral("newlogin");
// Text shown while no printer has been chosen. It is written in the edit part only and never added
// as a list item, so CMBSTAMPANTE_Click has no such entry to look up.
const QString PREDEFINITA = QStringLiteral("PREDEFINITA DI WINDOWS");

// The installed printers in the order the platform lists them, with the flag of the one that
// follows the system default; the PDF pseudo-printer comes last.
QList<dialogs::PrinterInfo> stampantiInstallate() {
    QList<dialogs::PrinterInfo> out;
    for (const dialogs::PrinterInfo& p : dialogs::provider().printers())
        if (!p.deviceName.isEmpty())
            out << p;
    // The PDF name is compared without regard to case. When the platform already lists it, it
    // keeps its own place and is not added twice.
    const QString pdf = print::pdfPrinterName();
    bool presente = false;
    for (const dialogs::PrinterInfo& p : out)
        presente = presente || p.deviceName.compare(pdf, Qt::CaseInsensitive) == 0;
    if (!presente)
        out << dialogs::PrinterInfo{pdf, false};
    return out;
}

// The position returned is valid only for the list passed in: stampantiInstallate builds a new
// list at each call, so the caller must index the same one it searched. -1 means not found.
int indiceStampante(const QList<dialogs::PrinterInfo>& stampanti, const QString& nome) {
    for (int i = 0; i < stampanti.size(); ++i)
        if (stampanti[i].deviceName.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A recordset stands at both BOF and EOF only when it has no rows. The loops below test this
// first, because MoveFirst needs at least one row.
bool vuoto(const db::Recordset& rs) { return rs.BOF() && rs.EOF_(); }

// A database error counts as having no company. This lets spiegaEntra, which runs inside Qt event
// handling, ask at any moment without an exception getting out.
bool ciSonoAziende() {
    try {
        return !vuoto(ctx().RSaziende);
    } catch (const JetError&) {
        return false;
    }
}

// A null field becomes an empty string, so callers can test isEmpty() for both a missing and a
// blank value.
QString testoCampo(const db::Recordset& rs, const QString& campo) {
    const db::FieldValue v = rs[campo];
    return v.isNull() ? QString() : v.str();
}

// True when the trimmed text reads as a time in one of the four layouts: "9:05" passes through
// H:mm, while "9.05" and "25:00" match none.
bool eOra(const QString& testo) {
    for (const char* f : {"H:mm:ss", "H:mm", "HH:mm:ss", "HH:mm"})
        if (QTime::fromString(testo.trimmed(), QLatin1String(f)).isValid())
            return true;
    return false;
}

} // namespace

frmLogin::frmLogin(QWidget* parent) : Form(QStringLiteral("frmLogin"), parent) {
    const Edition& e = currentEdition();
    setWindowTitle(e.loginCaption);

    // The ui object lasts only for the constructor. The widgets belong to the window, so the
    // pointers copied into the members below stay valid after it is gone.
    Ui::frmLogin ui;
    ui.setupUi(this);
    // Set a second time because setupUi can put the form's own title over the edition's caption.
    setWindowTitle(e.loginCaption);
    logo = ui.logo;
    CMBUTENTI = ui.CMBUTENTI;
    txtpass = ui.txtpass;
    TXTDATA = ui.TXTDATA;
    cmbditte = ui.cmbditte;
    txtpassazienda = ui.txtpassazienda;
    txtultazienda = ui.txtultazienda;
    txtultdata = ui.txtultdata;
    txtultora = ui.txtultora;
    CMBSTAMPANTE = ui.CMBSTAMPANTE;
    CMBSTAMPANTEpdf = ui.CMBSTAMPANTEpdf;
    cmbpercorso = ui.cmbpercorso;
    cmdsfoglia = ui.cmdsfoglia;
    cmdazzera = ui.cmdazzera;
    cmdentra = ui.cmdentra;
    lblentra = ui.lblentra;
    CMDNUOVA = ui.CMDNUOVA;
    cmdchiudi = ui.cmdchiudi;

    txtpass->setEchoMode(QLineEdit::Password);
    txtpass->setMaxLength(8);
    TXTDATA->setInputMask(QStringLiteral("99/99/9999;_"));
    txtpassazienda->setEchoMode(QLineEdit::Password);
    txtpassazienda->setMaxLength(8);
    CMBUTENTI->setToolTip(QStringLiteral("Cliccare per selezionare utente "));
    txtpass->setToolTip(QStringLiteral("Immettere password (se prevista in fase di generazione utente)"));
    TXTDATA->setToolTip(QStringLiteral("Digitare la data di lavoro"));
    // The date shown is a proposal: a date typed replaces it whole, however the box is entered.
    // Any year may be the working one; the sign-in asks about one other than today's.
    caselle::dichiara(TXTDATA, caselle::Regola::data().senzaAnnoDiLavoro());
    util::proponeEntrando(TXTDATA);
    cmbditte->setToolTip(QStringLiteral("Cliccare per selezionare l'azienda da utlizzare"));
    txtpassazienda->setToolTip(
        QStringLiteral("Immettere password per l'azienda (se prevista in fase di generazione azienda)"));
    txtultazienda->setToolTip(QStringLiteral("Cliccare per selezionare ultima azienda utilizzata"));
    ui.lblultazienda->setText(e.labelUltimaAzienda);
    ui.lblultdata->setText(e.labelDataUltimoLogin);

    // Without the PDF list the printer sits with the user's fields.
    if (!e.loginPdfPrinter) {
        // The first addWidget creates a new row, so the second must use rowCount() - 1 to land
        // beside it. With four rows, the label goes to row 4, the count becomes 5 and the combo
        // also goes to row 4. Both are moved before their old group is hidden; left inside, they
        // would vanish with it.
        ui.gridAccesso->addWidget(ui.lblstampante, ui.gridAccesso->rowCount(), 0);
        ui.gridAccesso->addWidget(CMBSTAMPANTE, ui.gridAccesso->rowCount() - 1, 1);
        ui.grpStampanti->hide();
        // An edition without a PDF printer has no such list.
        ui.lblstampantepdf->hide();
        CMBSTAMPANTEpdf->hide();
    }
    ui.grpPercorso->setVisible(e.loginDataFolder);
    cmdentra->setEnabled(false);

    // activated fires only when the user picks an item, not on setCurrentIndex or setEditText. The
    // load can therefore fill the lists without running these handlers, and code that selects an
    // item itself must call the handler, as proponiAzienda does.
    connect(CMBUTENTI, &QComboBox::activated, this, [this] { CMBUTENTI_Click(); });
    connect(cmbditte, &QComboBox::activated, this, [this] { cmbditte_Click(); });
    connect(CMBSTAMPANTE, &QComboBox::activated, this, [this] { CMBSTAMPANTE_Click(); });
    connect(cmdsfoglia, &QPushButton::clicked, this, [this] { cmdsfoglia_Click(); });
    connect(cmdazzera, &QPushButton::clicked, this, [this] { cmdazzera_Click(); });
    connect(cmdchiudi, &QPushButton::clicked, this, [this] { cmdchiudi_Click(); });
    connect(cmdentra, &QPushButton::clicked, this, [this] { cmdentra_Click(); });
    connect(CMDNUOVA, &QPushButton::clicked, this, [this] { CMDNUOVA_Click(); });
    // A grey "Entra" says what it waits for, whichever step switched it.
    cmdentra->installEventFilter(this);
    // Typing in a combo can change what is missing while the button stays grey. No EnabledChange
    // event comes then, so the text itself has to trigger the explanation.
    for (QComboBox* c : {CMBUTENTI, cmbditte})
        connect(c, &QComboBox::editTextChanged, this, [this] { spiegaEntra(); });
    spiegaEntra();

    campi_ = std::make_unique<forms::Campi>(*this);
    campi_->entraAllApertura(); // the field the window opens on takes it too
    for (QWidget* w : std::initializer_list<QWidget*>{CMBUTENTI, cmbditte, txtpass, txtpassazienda, txtultazienda,
                                                      txtultdata, txtultora, TXTDATA}) {
        // In an editable combo, focus and mouse events reach the inner line edit rather than the
        // combo. The filter therefore goes on both, and eventFilter maps the line edit back to its
        // combo.
        w->installEventFilter(this);
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            c->lineEdit()->installEventFilter(this);
        campi_->segui(w);
    }
}

// Shows the hint only while "Entra" is disabled. It runs from the event filter when the button is
// switched and from the two combos when their text changes, so no handler that enables the button
// needs to update the label.
void frmLogin::spiegaEntra() {
    lblentra->setHidden(cmdentra->isEnabled());
    if (cmdentra->isEnabled())
        return;
    const bool utente = !CMBUTENTI->currentText().trimmed().isEmpty();
    const bool azienda = !cmbditte->currentText().trimmed().isEmpty();
    // The first matching case wins, and a missing company comes first because no choice in the
    // lists could help then. The last case is reached with both boxes filled but the button still
    // grey, for instance after names were typed: typing does not enable it, picking from a list
    // does.
    lblentra->setText(!ciSonoAziende()    ? QStringLiteral("Creare l'azienda con \"Nuova azienda\" per entrare.")
                      : !utente && !azienda ? QStringLiteral("Scegliere l'utente e l'azienda per entrare.")
                      : !utente             ? QStringLiteral("Scegliere l'utente per entrare.")
                      : !azienda            ? QStringLiteral("Scegliere l'azienda per entrare.")
                                            : QStringLiteral("Scegliere l'utente e l'azienda dagli elenchi per entrare."));
}

// Only observes: whatever it does for an event, the event still goes on to Form::eventFilter,
// whose answer is returned. The button is handled first because its EnabledChange is what keeps
// the hint in step.
bool frmLogin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmdentra && event->type() == QEvent::EnabledChange)
        spiegaEntra();
    QWidget* w = qobject_cast<QWidget*>(watched);
    // A combo's edit part stands for the combo.
    if (w && qobject_cast<QComboBox*>(w->parentWidget()) && w == qobject_cast<QComboBox*>(w->parentWidget())->lineEdit())
        w = w->parentWidget();
    if (w) {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (w == TXTDATA)
                TXTDATA_GotFocus();
            break;
        case QEvent::MouseButtonPress:
            if (w == txtultazienda)
                txtultazienda_Click();
            break;
        default:
            break;
        }
    }
    return Form::eventFilter(watched, event);
}

// Brings the controls back to their starting state at each load, so nothing from an earlier
// opening remains, including a pending request to forget the data folder. "Entra" starts disabled
// and is enabled again only once a user and a company are both present.
void frmLogin::azzeraControlli() {
    for (QComboBox* c : {CMBUTENTI, cmbditte, CMBSTAMPANTE, CMBSTAMPANTEpdf, cmbpercorso}) {
        c->clear();
        c->setEditText(QString());
    }
    for (QLineEdit* t : {txtpass, TXTDATA, txtpassazienda, txtultazienda, txtultdata, txtultora})
        t->clear();
    CMBSTAMPANTE->setEditText(PREDEFINITA);
    cmdentra->setEnabled(false);
    CMDNUOVA->setEnabled(true);
    dimenticaCartella_ = false;
}

void frmLogin::Form_Load() {
    Context& c = ctx();
    // The session in progress is copied before anything else, because the load below overwrites
    // UTENTEcorrente with the last user's name. It is kept only when the main window is visible
    // and a company database is open; otherwise ripresa_ stays inactive and cmdchiudi_Click ends
    // the program.
    ripresa_ = {};
    if (frmMain* m = mainWindowIfAny(); m && m->isVisible() && c.DBazienda)
        ripresa_ = {true, c.UTENTEcorrente, c.AZIENDAcorrente, c.ANNOcorrente, c.STAMPANTEcorrente, c.NOMEazienda,
                    c.UTENTEabilitatomodifiche, c.DATAlavoro};
    azzeraControlli();

    // The system additions of an alignment bring this window back with its company emptied.
    QPointer<frmLogin> self(this);
    // The callback can outlive this window. The QPointer turns null when the window is destroyed
    // and the callback then does nothing, where a captured plain pointer would dangle.
    setMostraLogin([self] {
        if (!self)
            return;
        self->Show(false);
        self->txtultazienda->clear();
        self->cmbditte->setEditText(QString());
    });

    const Edition& e = currentEdition();
    if (e.loginSavesPosition)
        CARICAposizioneform(*this, POSIZIONE);

    // Counts the printers offered. The value -1 marks a failed enumeration and keeps it apart from
    // zero, which is the only value that ends the program below.
    int stampanti = 0;
    try {
        for (const dialogs::PrinterInfo& p : stampantiInstallate()) {
            CMBSTAMPANTE->addItem(p.deviceName);
            CMBSTAMPANTEpdf->addItem(p.deviceName);
            ++stampanti;
        }
        // Adding the first item to an empty combo makes it current and shows its name. The texts
        // are therefore written after the loop, or the first printer would look chosen.
        CMBSTAMPANTE->setEditText(PREDEFINITA);
        CMBSTAMPANTEpdf->setEditText(QString());
    } catch (const std::exception&) {
        stampanti = -1; // not enumerated: the step is passed over
    }
    if (stampanti == 0) {
        MsgBox(QStringLiteral(
            "Nessuna stampante installata, procedere con l'installazione della stampante e rilanciare VELMO."));
        programEnd();
    }

    // Creating a company starts out disabled. It is enabled again below when no company exists or
    // when the last user is a supervisor.
    CMDNUOVA->setEnabled(false);
    CMBUTENTI->clear();
    CMBUTENTI->setEditText(QString());

    if (!ciSonoAziende()) {
        MsgBox(QStringLiteral("Attenzione: Nessuna azienda presente nel sistema."));
        cmdentra->setEnabled(false);
        CMDNUOVA->setEnabled(true);
    }

    if (!c.PERCORSOutente.isEmpty())
        cmbpercorso->setEditText(c.PERCORSOutente);

    QString ultimoUtente;
    const QString file = fileUltimoUtente(avvioDaRete());
    if (files::fileExists(file)) {
        ultimoUtente = files::readFirstLine(file).value_or(QString());
        c.UTENTEcorrente = ultimoUtente;
        CMBUTENTI->setEditText(ultimoUtente);
    }

    try {
        QString codice = CMBUTENTI->currentText();
        // An entry may carry a description after the code. The cut is made one character before
        // the first dash to drop the space too: "ABC - Ufficio" has its dash at 4, so left(3)
        // gives "ABC". The max keeps the length at zero when the dash comes first.
        if (const qsizetype t = codice.indexOf(QLatin1Char('-')); t >= 0) {
            codice = codice.left(std::max<qsizetype>(t - 1, 0));
        } else if (codice.isEmpty()) {
            // The fallback code is also stored in the context, because the steps below read the
            // user from there and not from this local variable.
            if (c.UTENTEcorrente.isEmpty())
                c.UTENTEcorrente = QStringLiteral("DIZOVU");
            codice = c.UTENTEcorrente;
        }
        bool utenteNoto = false;
        {
            db::Recordset u =
                c.DBsistema->openRecordset(QStringLiteral(" SELECT * FROM sys_UTE  where codice = ?"), {codice});
            utenteNoto = !vuoto(u);
            if (utenteNoto) {
                txtultdata->setText(testoCampo(u, QStringLiteral("ultimolog")));
                txtultora->setText(testoCampo(u, QStringLiteral("uora")));
                txtultazienda->setText(testoCampo(u, QStringLiteral("ultimaazienda")));
                cmbditte->setEditText(txtultazienda->text());
                if (u[QStringLiteral("SUPERVISOR")].str().toUpper() == QLatin1String("S") && ciSonoAziende())
                    CMDNUOVA->setEnabled(true);
            }
        }
        if (!utenteNoto) {
            // The window stays usable: the user is chosen from the list.
            MsgBox(messaggioUtenteInesistente(codice));
            // Both names are cleared so that the list filled below preselects nobody and the
            // unknown user does not stay in the context.
            ultimoUtente.clear();
            c.UTENTEcorrente.clear();
        }

        if (e.shortLists)
            caricaUtentiBreve(utenteNoto ? c.UTENTEcorrente : QString());
        else
            company::CARICAutenti(*CMBUTENTI, false);
        TXTDATA->setText(vb::dateText(today()));

        // Written after the list is filled, so that the last user shows and not whatever the
        // filling left in the box. For an unknown user the text is already empty. With short
        // lists, caricaUtentiBreve sets the text itself.
        if (!e.shortLists)
            CMBUTENTI->setEditText(ultimoUtente);
        if (utenteNoto && e.printerByName) {
            db::Recordset u = c.DBsistema->openRecordset(QStringLiteral(" SELECT * FROM sys_UTE  where codice = ?"),
                                                         {c.UTENTEcorrente});
            if (!vuoto(u)) {
                const QList<dialogs::PrinterInfo> installate = stampantiInstallate();
                const QString nome = testoCampo(u, QStringLiteral("NOMESTAMP"));
                // A stored name is shown only if that printer is installed here; otherwise the box
                // keeps its present text.
                if (!nome.isEmpty() && indiceStampante(installate, nome) >= 0)
                    CMBSTAMPANTE->setEditText(nome);
                const QString pdf = testoCampo(u, QStringLiteral("NOMESTAMPpdf"));
                if (!pdf.isEmpty() && indiceStampante(installate, pdf) >= 0)
                    CMBSTAMPANTEpdf->setEditText(pdf);
            }
        }

        // Must follow the reading of the user's row above: it takes the company to propose from
        // txtultazienda, which that row has filled.
        CARICAaziende();

        if (!ciSonoAziende()) {
            if (auto* azienda = forms::instance<company::frmNuovaazi>(QStringLiteral("frmNuovaazi"))) {
                azienda->DA_DOVE = QStringLiteral("NUOVAAZIENDA");
                azienda->Show(true);
                // RSaziende was filled before the new company existed. Without the Requery,
                // neither the list nor the ciSonoAziende test below would see it.
                c.RSaziende.Requery();
                CARICAaziende();
            }
        }

        // Decided last, because CARICAaziende may have emptied the company box when the last
        // company used was not found.
        if (!cmbditte->currentText().isEmpty() && !CMBUTENTI->currentText().isEmpty() && ciSonoAziende())
            cmdentra->setEnabled(true);
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: errore nella lettura del database di sistema: ") + e.description() +
               QStringLiteral(" (") + QString::number(e.number()) + QStringLiteral(")."));
    }
}

void frmLogin::Form_Activate() {
    if (cmdentra->isEnabled())
        cmdentra->setFocus();
}

void frmLogin::Form_Unload() {
    if (currentEdition().loginSavesPosition)
        SALVAposizioneform(*this, POSIZIONE);
}

// Fills the list from RSutenti, skipping users without a code, and preselects the one passed in.
// An empty ultimo preselects nobody. The recordset is left at EOF, so later code must position it
// again before reading a row.
void frmLogin::caricaUtentiBreve(const QString& ultimo) {
    db::Recordset& rs = ctx().RSutenti;
    CMBUTENTI->clear();
    CMBUTENTI->setEditText(QString());
    if (vuoto(rs))
        return;
    QString preselezione;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        const QString codice = testoCampo(rs, QStringLiteral("codice"));
        if (codice.isEmpty())
            continue;
        const QString descrizione = testoCampo(rs, QStringLiteral("DESCRIZIONE"));
        CMBUTENTI->addItem(voceUtenteBreve(codice, descrizione));
        if (!ultimo.isEmpty() && codice.compare(ultimo, Qt::CaseInsensitive) == 0) {
            preselezione = codice + QStringLiteral("   - ") + descrizione;
            // Called inside the loop on purpose: it reads the current row of RSutenti, which is
            // this user's only until the next MoveNext.
            IMPOSTAstampanteutente();
        }
    }
    // Drops the first item, which the combo made current on its own while being filled. The text
    // that follows is then only the preselection, such as "ABC   - Ufficio", or empty.
    CMBUTENTI->setCurrentIndex(-1);
    CMBUTENTI->setEditText(preselezione);
}

// Rebuilds the company list and proposes the company named in txtultazienda. On a match RSaziende
// stays on that company's row; without one it ends at EOF. With no companies it returns and
// changes nothing.
void frmLogin::CARICAaziende() {
    db::Recordset& rs = ctx().RSaziende;
    if (vuoto(rs))
        return;
    const QString t = txtultazienda->text();
    const bool breve = currentEdition().shortLists;
    PartiAzienda cercata;
    if (!t.isEmpty())
        cercata = partiAzienda(t);

    cmbditte->clear();
    cmbditte->setEditText(t);
    // Each row gives exactly one item, in recordset order, so item i is row i. cmbditte_Click and
    // proponiAzienda rely on this; skipping or sorting rows here would make them pick the wrong
    // company.
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
        cmbditte->addItem(voceAzienda(testoCampo(rs, QStringLiteral("CODICE")), testoCampo(rs, QStringLiteral("ANNO")),
                                      testoCampo(rs, QStringLiteral("RAGSOC"))));
    cmbditte->setEditText(t);

    bool trovata = false;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        // Code and year are brought to one form before comparing: a row with "az1 " and "2024"
        // matches a search for "AZ1" and "2024". The year must match too, since the same code can
        // appear once per year.
        const PartiAzienda riga{testoCampo(rs, QStringLiteral("CODICE")).trimmed().toUpper(),
                                testoCampo(rs, QStringLiteral("ANNO")).left(4).toUpper()};
        txtultazienda->setText(txtultazienda->text().toUpper());
        if (riga.codice == cercata.codice.toUpper() && riga.anno == cercata.anno.toUpper()) {
            trovata = true;
            break;
        }
    }
    // The proposal is kept only if a row matched and both code and year were present; editions
    // with long lists also need "---" in the text. Otherwise both boxes are emptied, which keeps
    // "Entra" from being enabled until a company is chosen.
    if (!trovata || (!breve && !t.contains(QLatin1String("---"))) || cercata.codice.isEmpty() || cercata.anno.isEmpty()) {
        txtultazienda->clear();
        cmbditte->setEditText(QString());
    }
}

// Applies the printers stored for the user on the current row of RSutenti, so the caller must have
// positioned it. The stored index, or the system default when it is null, is the starting choice,
// and a stored name that is installed here takes precedence.
void frmLogin::IMPOSTAstampanteutente() {
    try {
        const db::Recordset& u = ctx().RSutenti;
        const db::FieldValue indice = u[QStringLiteral("STAMPANTE")];
        // An edition that keeps no printer names applies the index alone.
        const bool perNome = currentEdition().printerByName;
        const QString nome = perNome ? testoCampo(u, QStringLiteral("NOMESTAMP")) : QString();
        const QString pdf = perNome ? testoCampo(u, QStringLiteral("NOMESTAMPpdf")) : QString();
        const QList<dialogs::PrinterInfo> installate = stampantiInstallate();

        int i = -1;
        if (indice.isNull()) {
            for (int k = 0; k < installate.size(); ++k)
                if (installate[k].isDefault)
                    i = k;
        } else {
            i = indice.toInt();
        }
        // An index depends on the order of the printers on this machine, a name does not. With
        // index 2 and a name found at 0, printer 0 is used; a name that is not installed leaves
        // the index in force.
        if (!nome.isEmpty())
            if (const int k = indiceStampante(installate, nome); k >= 0)
                i = k;
        // The stored index may exceed the printers present: 5 with three installed fails this
        // test, and the current printer stays as it was.
        if (i >= 0 && i < installate.size()) {
            ctx().STAMPANTEcorrente = installate[i].deviceName;
            CMBSTAMPANTE->setEditText(installate[i].deviceName);
        }
        if (!pdf.isEmpty())
            if (const int k = indiceStampante(installate, pdf); k >= 0)
                i = k;
        if (perNome && i >= 0 && i < installate.size())
            CMBSTAMPANTEpdf->setEditText(installate[i].deviceName);
    } catch (const JetError&) {
        // No current user row: the program's printer stays as it was.
    }
}

void frmLogin::CMBUTENTI_Click() {
    Context& c = ctx();
    const int scelta = CMBUTENTI->currentIndex();
    if (scelta < 0)
        return;
    // The item's code finds the user's row: a user without a code has no item, so positions
    // and rows need not agree.
    const QString voce = CMBUTENTI->itemText(scelta);
    // Long entries carry the code before " --(", so "ABC --(Ufficio" gives "ABC". Without that
    // mark indexOf returns -1, and left(-1) keeps the whole entry.
    const QString codice =
        currentEdition().shortLists ? codiceUtente(voce) : voce.left(voce.indexOf(QStringLiteral(" --(")));
    db::Recordset& rs = c.RSutenti;
    if (vuoto(rs))
        return;
    bool trovato = false;
    // The search leaves RSutenti on the chosen user's row, and everything read below comes from
    // that row.
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
        if (rs[QStringLiteral("codice")].str() == codice) {
            trovato = true;
            break;
        }
    if (!trovato)
        return;

    // A supervisor may create companies and another user may not, except while none exists: the
    // button then keeps its state, or the first company could not be created.
    const db::FieldValue supervisore = rs[QStringLiteral("SUPERVISOR")];
    if (!supervisore.isNull() && supervisore.str() == QLatin1String("S"))
        CMDNUOVA->setEnabled(true);
    else if (ciSonoAziende())
        CMDNUOVA->setEnabled(false);
    c.UTENTEcorrente = rs[QStringLiteral("codice")].str();
    if (!CMBUTENTI->currentText().isEmpty() && !cmbditte->currentText().isEmpty()) {
        cmdentra->setEnabled(true);
        cmdentra->setFocus();
    }
    // This comes after the focus given to "Entra", and the last setFocus wins: a user with a
    // password lands in the password box, one without stays on the button.
    if (!testoCampo(rs, QStringLiteral("PASSWORD")).isEmpty())
        txtpass->setFocus();
    // Only the last-company box is filled; the company list is unchanged until that box is clicked
    // and txtultazienda_Click looks the company up.
    const db::FieldValue ultima = rs[QStringLiteral("ultimaazienda")];
    if (!ultima.isNull())
        txtultazienda->setText(ultima.str());
    const QString log = testoCampo(rs, QStringLiteral("ULTIMOLOG"));
    if (vb::IsDate(log))
        txtultdata->setText(log);
    const QString ora = testoCampo(rs, QStringLiteral("UORA"));
    if (eOra(ora))
        txtultora->setText(ora);
}

void frmLogin::cmbditte_Click() {
    const int scelta = cmbditte->currentIndex();
    db::Recordset& rs = ctx().RSaziende;
    if (scelta < 0 || vuoto(rs) || scelta >= rs.RecordCount())
        return;
    // Finds the row by position, as the list has one item per row: item 2 means MoveFirst and two
    // MoveNext, the third row. RSaziende is left on the chosen company.
    rs.MoveFirst();
    for (int i = 0; i < scelta; ++i)
        rs.MoveNext();
    if (!testoCampo(rs, QStringLiteral("PASSWORD")).isEmpty())
        txtpassazienda->setFocus();
    if (!CMBUTENTI->currentText().isEmpty() && !cmbditte->currentText().isEmpty()) {
        cmdentra->setEnabled(true);
        cmdentra->setFocus();
    }
}

void frmLogin::CMBSTAMPANTE_Click() {
    if (!primoClickStampante_) {
        primoClickStampante_ = true;
        return;
    }
    // The context takes the platform's own spelling of the name. A text that matches no installed
    // printer leaves the current one unchanged.
    const QString testo = CMBSTAMPANTE->currentText();
    for (const dialogs::PrinterInfo& p : stampantiInstallate())
        if (p.deviceName.compare(testo, Qt::CaseInsensitive) == 0) {
            ctx().STAMPANTEcorrente = p.deviceName;
            return;
        }
}

// Run by eventFilter on a mouse press in the last-company box. CARICAaziende empties both boxes
// when the company is not found, so the test below then leaves the button as it is.
void frmLogin::txtultazienda_Click() {
    if (txtultazienda->text().isEmpty())
        return;
    try {
        CARICAaziende();
    } catch (const JetError&) {
        return;
    }
    if (!CMBUTENTI->currentText().isEmpty() && !cmbditte->currentText().isEmpty()) {
        cmdentra->setEnabled(true);
        cmdentra->setFocus();
    }
}

void frmLogin::TXTDATA_GotFocus() {
    // The masked text is selected whole.
    TXTDATA->setSelection(0, TXTDATA->text().size());
}

void frmLogin::cmdsfoglia_Click() { SCEGLIEcartellasistema(); }

void frmLogin::SCEGLIEcartellasistema() {
    dialogs::FileDialogRequest req;
    req.defaultExt = QStringLiteral("VELMOMAXARC");
    req.filter = QStringLiteral("File dati (*.MDB)|*.MDB|");
    req.filterIndex = 1;
    req.fileName = QStringLiteral("VELMOMAX_SYS.MDB");
    req.title = QStringLiteral("Selezionare il file dalla cartella SYS, e cliccare su apri");
    // Upper case lets the search for "\SYS\" below work however the folder is written. An empty
    // result means that no file was chosen.
    const QString percorso = dialogs::provider().fileOpen(req).toUpper();
    auto aEntra = [this] {
        if (cmdentra->isEnabled())
            cmdentra->setFocus();
    };
    if (percorso.isEmpty()) {
        aEntra();
        return;
    }
    const qsizetype sys = percorso.indexOf(QLatin1String("\\SYS\\"));
    if (sys < 0) {
        MsgBox(QStringLiteral("Attenzione : Il file selezionato o il percorso del file non è valido (") + percorso +
               QStringLiteral(") ."));
        aEntra();
        return;
    }
    // Keeps what precedes the first "\SYS\": for "D:\DATI\SYS\VELMOMAX_SYS.MDB" the position is 7,
    // which gives "D:\DATI". Only the box changes here, and a file that does not exist leaves it
    // alone.
    if (files::fileExists(percorso))
        cmbpercorso->setEditText(percorso.left(sys));
}

void frmLogin::cmdazzera_Click() {
    // The workstation's file is removed once a sign-in has succeeded; until then the next
    // start still uses it.
    cmbpercorso->setEditText(QString());
    // Only a request is noted here; azzeraControlli cancels it at the next load.
    dimenticaCartella_ = true;
}

void frmLogin::cmdchiudi_Click() {
    // Over a program at work the user goes back to the year open in it: ending the program
    // would take with it what the other windows hold.
    if (ripresa_.attiva && ctx().DBazienda) {
        ripristinaRipresa();
        Unload();
        return;
    }
    programEnd();
}

// Puts back the context values copied by Form_Load, then moves the two shared recordsets to the
// matching rows, since the choices made in this window have moved them.
void frmLogin::ripristinaRipresa() {
    Context& c = ctx();
    c.UTENTEcorrente = ripresa_.utente;
    c.UTENTEabilitatomodifiche = ripresa_.modifiche;
    c.STAMPANTEcorrente = ripresa_.stampante;
    c.AZIENDAcorrente = ripresa_.azienda;
    c.ANNOcorrente = ripresa_.anno;
    c.NOMEazienda = ripresa_.nome;
    c.DATAlavoro = ripresa_.data;
    try {
        for (db::Recordset* rs : {&c.RSutenti, &c.RSaziende}) {
            if (vuoto(*rs))
                continue;
            for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
                const bool utenti = rs == &c.RSutenti;
                // A user is found by code alone, a company by code and year. Years are compared as
                // numbers, so a difference in spacing does not matter.
                if (utenti ? testoCampo(*rs, QStringLiteral("codice")) == ripresa_.utente
                           : testoCampo(*rs, QStringLiteral("CODICE")) == ripresa_.azienda &&
                                 vb::Val(testoCampo(*rs, QStringLiteral("ANNO"))) == vb::Val(ripresa_.anno))
                    break;
            }
            // When the row is no longer there, the first one is taken, so the recordset is not
            // left at EOF without a current row.
            if (rs->EOF_())
                rs->MoveFirst();
        }
    } catch (const JetError&) {
        // The lists stay where they are: the sign-in moves them again when it is used.
    }
}

// Selects a company from code as if the user had picked it, and tells whether it was found. The
// counter follows the rows and doubles as the item's position; the check against count() covers a
// list not yet filled.
bool frmLogin::proponiAzienda(const QString& codice, int anno) {
    db::Recordset& rs = ctx().RSaziende;
    if (vuoto(rs))
        return false;
    int i = 0;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext(), ++i)
        if (testoCampo(rs, QStringLiteral("CODICE")).compare(codice, Qt::CaseInsensitive) == 0 &&
            int(vb::Val(testoCampo(rs, QStringLiteral("ANNO")))) == anno)
            break;
    if (rs.EOF_() || i >= cmbditte->count())
        return false;
    cmbditte->setCurrentIndex(i);
    // Called directly because setCurrentIndex does not emit activated; without it, RSaziende would
    // not move to the company and "Entra" would not be enabled.
    cmbditte_Click();
    return true;
}

// The same Accesso object goes through both halves of the sign-in. A refusal in the first half
// returns at once and leaves the window open to try again; a refusal in the second, or a database
// error in either, goes through chiudeArchivio.
void frmLogin::cmdentra_Click() {
    Accesso a;
    try {
        if (!accessoCredenziali(a)) {
            return;
        }
        if (!accessoCompletamento(a))
            chiudeArchivio();
    } catch (const JetError& e) {
        chiudeArchivio();
        MsgBox(QStringLiteral("Attenzione: errore durante l'accesso: ") + e.description() + QStringLiteral(" (") +
               QString::number(e.number()) + QStringLiteral(")."));
    }
}

// Checks in order that the user exists, that the password matches and that the user is a
// supervisor, whatever the button's state suggests. A refusal stops there, and UTENTEcorrente
// changes only after all three have passed.
void frmLogin::CMDNUOVA_Click() {
    Context& c = ctx();
    // Creating a company is the supervisor's: the user chosen proves it with the password.
    QString codice = codiceUtente(CMBUTENTI->currentText());
    if (codice.isEmpty())
        codice = c.UTENTEcorrente.isEmpty() ? QStringLiteral("DIZOVU") : c.UTENTEcorrente;
    QString utente, password, supervisore;
    try {
        // The row is read anew from the system database, which leaves the position of RSutenti
        // alone. The values needed are copied into strings because the recordset ends with the try
        // block.
        db::Recordset u =
            c.DBsistema->openRecordset(QStringLiteral(" SELECT * FROM sys_UTE  where codice = ?"), {codice});
        if (vuoto(u)) {
            rifiuta(messaggioUtenteInesistente(codice), CMBUTENTI);
            return;
        }
        utente = u[QStringLiteral("codice")].str();
        password = u[QStringLiteral("password")].str();
        supervisore = u[QStringLiteral("SUPERVISOR")].str().toUpper();
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: errore nella lettura del database di sistema: ") + e.description() +
               QStringLiteral(" (") + QString::number(e.number()) + QStringLiteral(")."));
        return;
    }
    if (!passwordMatches(password, txtpass->text())) {
        rifiuta(QStringLiteral("Password inserita errata. Ridigitare"), txtpass);
        return;
    }
    if (supervisore != QLatin1String("S")) {
        rifiuta(QStringLiteral("Attenzione: solo un utente supervisore può creare una nuova azienda."), CMBUTENTI);
        return;
    }
    c.UTENTEcorrente = utente;
    auto* azienda = forms::instance<company::frmNuovaazi>(QStringLiteral("frmNuovaazi"));
    if (!azienda)
        return;
    azienda->DA_DOVE = QStringLiteral("NUOVAAZIENDA");
    // Here the login window gives way to the new-company window and unloads, whereas Form_Load
    // passes true to Show and carries on with its own lists afterwards.
    azienda->Show(false);
    Unload();
}

} // namespace velmo::app
