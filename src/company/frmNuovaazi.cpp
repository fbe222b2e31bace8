/*
 * Edits the data of the company in use or collects those of a new one, with DA_DOVE choosing the
 * mode. The constructor registers the input fields in campi_, and that map then drives the
 * colouring, the focus tracking and the key handlers. Focus events go through eventFilter to
 * GotFocus and LostFocus; GotFocus sets TASTOinvio, which decides whether Enter moves on and
 * whether the F4 key saves. The logo follows its own path: it is held in logoMostrato_ and stored
 * or removed by its own buttons, apart from the record's save.
 */
#include "company/frmNuovaazi.h"

#include "company/colori.h"
#include "company/immagini.h"
#include "company/interruttori.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "ui_frmNuovaazi.h"
#include "util/battitura_cifre.h"
#include "util/colori.h"
#include "util/module1.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velmo::company {

namespace {

// Fields whose focus lets Enter move on and F4 save; those that stop it; the others leave it.
const QStringList kInvioSi = {
    "txtanno", "txtannoprec", "txtpassazi", "txtragsoc", "txtindi", "txtcap", "txtcitta", "txtprov", "txtpi",
    "txtcodfisc", "txttel", "txtfax", "txtemail", "txtindint", "txtautfisc", "txtdataaut", "txtregistro",
    "txtcapitale", "txtcapitalever", "txtCCIA", "txtmesve", "txtmesve1", "txtmesfat", "TXTDESlis1", "TXTDESlis2",
    "TXTDESlis3", "TXTDESlis4", "TXTDESlis5", "txtnmatri", "txtimpoabbu", "TXTconai", "cmbivasptrasp", "cmbmaga",
    "regcassa", "txtportareg"};
// GotFocus looks up control names here with case-sensitive matching, so renaming a control or
// changing its case drops it from its list.
const QStringList kInvioNo = {"txtcodazi", "txtsag", "TXTNOTEFATT", "TXTPRIVACY", "txtcomu", "txtriparazione"};

} // namespace

frmNuovaazi::frmNuovaazi(QWidget* parent)
    : Form(QStringLiteral("frmNuovaazi"), parent), ui(std::make_unique<Ui::frmNuovaazi>()) {
    ui->setupUi(this);
    // A birth date and an authorisation's date are of any year.
    for (QLineEdit* d : {ui->txtdatanasc, ui->txtdataaut})
        caselle::dichiara(d, caselle::Regola::data().senzaAnnoDiLavoro());
    // The record's figures: amounts, the levy's percentage, the used books' discounts (whole
    // percentages, as they are kept).
    for (QLineEdit* c : {ui->txtcapitale, ui->txtcapitalever, ui->txtimpoabbu})
        caselle::dichiara(c, caselle::Regola::importo());
    caselle::dichiara(ui->TXTconai, caselle::Regola::percentuale());
    for (QLineEdit* c : {ui->TXTUSACQ, ui->TXTUSVEN, ui->TXTUSVAR, ui->txtcondep})
        caselle::dichiara(c, caselle::Regola::sconto().conDecimali(0));
    FunctionKeyBar* barra = keyBar();
    // The keys without an action show their bare names, grey.
    for (int k : {1, 2, 3, 5, 6, 8}) {
        barra->button(k)->setText(QStringLiteral("F&%1").arg(k));
        barra->button(k)->show();
        barra->button(k)->setEnabled(false);
    }
    for (int k : {7, 9, 10, 11})
        barra->setCaption(k, QString());
    barra->setCaption(4, QStringLiteral("Salva"));
    barra->setCaption(0, QStringLiteral("Esce"));
    // Kept because the button's enabled state is also the gate for Alt+4: Form_Load sets it and
    // LostFocus turns it on when a company code has been entered.
    cmdF4 = barra->button(4);
    cmdF4->setText(QStringLiteral("F&4 Salva"));
    cmdESC = barra->button(0);
    cmdESC->setText(QStringLiteral("ESC Esce"));
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, barra);

    // The members from here on are aliases of widgets that setupUi created under this window, and
    // Qt's parent ownership frees them. They must be set before the registrations and preparaTasti
    // below, which use them.
    ANAGRAFICA = ui->ANAGRAFICA;
    txtcodazi = ui->txtcodazi;
    txtanno = ui->txtanno;
    txtannoprec = ui->txtannoprec;
    txtpassazi = ui->txtpassazi;
    Txttipo = ui->Txttipo;
    txtragsoc = ui->txtragsoc;
    txtindi = ui->txtindi;
    txtcap = ui->txtcap;
    txtcitta = ui->txtcitta;
    txtprov = ui->txtprov;
    txtpi = ui->txtpi;
    txtcodfisc = ui->txtcodfisc;
    txttel = ui->txttel;
    txtfax = ui->txtfax;
    txtemail = ui->txtemail;
    txtindint = ui->txtindint;
    txtlegale = ui->txtlegale;
    txtlegalenome = ui->txtlegalenome;
    txtcodfisclegale = ui->txtcodfisclegale;
    txtsesso = ui->txtsesso;
    txtdatanasc = ui->txtdatanasc;
    txtcomnas = ui->txtcomnas;
    txtprovnas = ui->txtprovnas;
    txtcomres = ui->txtcomres;
    txtcapres = ui->txtcapres;
    txtprovres = ui->txtprovres;
    txtindres = ui->txtindres;
    txtmesve = ui->txtmesve;
    txtmesve1 = ui->txtmesve1;
    txtmesfat = ui->txtmesfat;
    TXTPRIVACY = ui->TXTPRIVACY;
    TXTNOTEFATT = ui->TXTNOTEFATT;
    txtriparazione = ui->txtriparazione;
    txtsag = ui->txtsag;
    txtcomu = ui->txtcomu;
    logo = ui->logo;
    CMDSFOGLIA = ui->CMDSFOGLIA;
    CMDSALVAIMG = ui->CMDSALVAIMG;
    cmdrimuove = ui->cmdrimuove;
    txtautfisc = ui->txtautfisc;
    txtdataaut = ui->txtdataaut;
    cmbsoggetto = ui->cmbsoggetto;
    regcassa = ui->regcassa;
    txtnmatri = ui->txtnmatri;
    txtportareg = ui->txtportareg;
    lblportareg = ui->lblportareg;
    cmbivasptrasp = ui->cmbivasptrasp;
    cmbivaESENTE = ui->cmbivaESENTE;
    cmbmaga = ui->cmbmaga;
    CMBIVASTANDARD = ui->CMBIVASTANDARD;
    CMBASPETTO = ui->CMBASPETTO;
    cmbpaga = ui->cmbpaga;
    cmbtipoart = ui->cmbtipoart;
    CMBCAUSALE = ui->CMBCAUSALE;
    CMBivaconai = ui->CMBivaconai;
    txtregistro = ui->txtregistro;
    txtcapitale = ui->txtcapitale;
    txtcapitalever = ui->txtcapitalever;
    txtCCIA = ui->txtCCIA;
    txtum = ui->txtum;
    txtimpoabbu = ui->txtimpoabbu;
    TXTconai = ui->TXTconai;
    TXTDESlis = {ui->TXTDESlis1, ui->TXTDESlis2, ui->TXTDESlis3, ui->TXTDESlis4, ui->TXTDESlis5};
    txtartfuo = ui->txtartfuo;
    TXTUSACQ = ui->TXTUSACQ;
    txtcondep = ui->txtcondep;
    TXTUSVEN = ui->TXTUSVEN;
    TXTUSVAR = ui->TXTUSVAR;
    txtcartcopie = ui->txtcartcopie;
    txtprecod = ui->txtprecod;

    for (QLineEdit* t : findChildren<QLineEdit*>()) {
        // The combos' own edit lines are part of their combo.
        if (!qobject_cast<QComboBox*>(t->parentWidget()))
            registra(t);
    }
    for (QComboBox* c : findChildren<QComboBox*>()) {
        registra(c);
        // A focused combo may report its events through the inner edit line, so that line is
        // watched too, and campoDi leads it back to the combo. lineEdit() is null for a combo that
        // is not editable, so every combo on this form has to be editable.
        c->lineEdit()->installEventFilter(this);
    }
    // The year shown is a proposal: a year typed replaces it whole, however the box is entered.
    util::proponeEntrando(txtanno);
    nota(TXTPRIVACY, 300);
    nota(TXTNOTEFATT, 300);
    nota(txtriparazione, 300);
    nota(txtsag, 120);
    nota(txtcomu, 370);

    for (const Colore& k : coloriAzienda()) {
        // The table and the form are tied by name: index 3 needs a button called "COLOREvoci_3".
        // Q_ASSERT checks this in debug builds only, so a new colour needs its button added to the
        // form as well.
        auto* b = findChild<QPushButton*>(QStringLiteral("COLOREvoci_%1").arg(k.indice));
        Q_ASSERT(b);
        COLOREvoci[k.indice] = b;
        const int i = k.indice;
        connect(b, &QPushButton::clicked, this, [this, i] { SCEGLIEcolore(i); });
    }
    for (const auto* tabella : {&interruttoriParametri(), &interruttoriAltriDati()})
        for (const Interruttore& i : *tabella)
            for (const Opzione& o : i.opzioni) {
                // Every option of both switch tables needs a radio button of the same name.
                // Collecting them once lets opzione() answer from the map without searching the
                // form again.
                auto* b = findChild<QRadioButton*>(QString::fromLatin1(o.nome));
                Q_ASSERT(b);
                opzioni_[b->objectName()] = b;
            }

    connect(CMDSFOGLIA, &QPushButton::clicked, this, [this] { CERCAimmagine(); });
    connect(CMDSALVAIMG, &QPushButton::clicked, this, [this] { SALVAimmagine(); });
    connect(cmdrimuove, &QPushButton::clicked, this, [this] { RIMUOVEimmagine(); });
    // The port named beside the device follows the register type being chosen.
    connect(regcassa, &QComboBox::editTextChanged, this, [this] {
        if (portaRegistratore() != portaMostrata_)
            mostraPortaRegistratore();
    });

    // Runs last because it builds one handler set for each entry of campi_; a field registered
    // later would have no key handling.
    preparaTasti();
}

// Esc leaves whatever its button shows; F4 pressed saves from a field Enter moves on from, its
// button clicked saves always; the other keys do nothing. Enter in a field: a blank in a note, the
// company code asked for before moving on, the next field where Enter moves on.
void frmNuovaazi::preparaTasti() {
    tasti_ = std::make_unique<forms::Tasti>(
        *this, std::function<int()>(),
        std::vector<forms::Tasto>{
            forms::Tasto::sempreAttivo(0, [this] { ESEGUEtastoESC(); }),
            forms::Tasto::tastieraPropria(4, [this] { SALVAazienda(); },
                                          [this] {
                                              // TASTOinvio is read when the key is pressed, so the
                                              // answer depends on the field that has the focus
                                              // then. In a note, for example, the flag is false
                                              // and the key does nothing.
                                              if (TASTOinvio)
                                                  SALVAazienda();
                                          }),
        });
    setTastiera(tasti_.get());
    using T = forms::TastoCampo;
    std::vector<forms::Campo> campi;
    for (const auto& [w, nome] : campi_) {
        QWidget* campo = w;
        // Alt+4 is the save's access key, typed nowhere while the save is off.
        std::vector<T> alTasto{T::evento(Qt::Key_4, [this](QKeyEvent* e) {
            if (!(e->modifiers() & Qt::AltModifier))
                return false;
            // Going through click() makes Alt+4 act like the mouse, without asking TASTOinvio.
            // True is returned with the button disabled too, so the key counts as handled either
            // way.
            if (cmdF4->isEnabled())
                cmdF4->click();
            return true;
        })};
        // The postcode box: a key typed at the first position replaces the whole postcode.
        if (campo == txtcap)
            alTasto.push_back(T::evento(T::Ogni, [this](QKeyEvent* e) {
                // GotFocus puts the caret at 0, so the first character typed after entering
                // replaces the content: with "20100" in the box, typing 5 clears it and then
                // leaves "5". Arrow keys carry no text and Backspace no printable one, so they
                // clear nothing.
                if (txtcap->cursorPosition() == 0 && !e->text().isEmpty() && e->text().at(0).isPrint())
                    txtcap->clear();
                // False lets the key go on to the box, which then inserts the character into the
                // emptied text.
                return false;
            }));
        // Decimal point typed as a comma in amount boxes.
        for (QLineEdit* t : {txtcapitale, txtimpoabbu, TXTconai})
            if (campo == t)
                alTasto.push_back(util::battituraCifre(t, util::Virgola::Libera, util::Inizio::Inserisce));
        std::function<void()> invio;
        if (auto* n = qobject_cast<QPlainTextEdit*>(campo))
            invio = [n] { n->insertPlainText(QStringLiteral(" ")); };
        else if (campo == txtcodazi)
            invio = [this] {
                if (txtcodazi->text().isEmpty()) {
                    MsgBox(QStringLiteral("Digitare il codice da attribuire alla nuova azienda."));
                    txtcodazi->setFocus();
                } else {
                    focusNextField(txtcodazi);
                }
            };
        else
            invio = [this, campo] {
                if (TASTOinvio)
                    focusNextField(campo);
            };
        // The enter and leave actions stay empty because this window handles focus itself, in
        // eventFilter.
        campi.push_back({.campo = campo, .entra = {}, .lascia = {}, .invio = invio, .alTasto = alTasto});
    }
    campiTasti_ = std::make_unique<forms::Campi>(*this, std::move(campi));
    campiTasti_->entraAllApertura(); // the field the window opens on takes it too
}

frmNuovaazi::~frmNuovaazi() = default;

// --- building ------------------------------------------------------------------------------

void frmNuovaazi::registra(QWidget* w) {
    // Being in campi_ is what makes a widget a field for campoDi and COLORAcampi. The name is
    // stored beside it because the Enter lists work on names.
    w->installEventFilter(this);
    campi_[w] = w->objectName();
}

void frmNuovaazi::nota(QPlainTextEdit* t, int massimo) {
    registra(t);
    // The box takes no more than the field keeps.
    connect(t, &QPlainTextEdit::textChanged, t, [t, massimo] {
        // Runs after each change, so pasted text is cut as well as typed text. The end of the
        // whole text is what goes: 50 characters pasted at the start of a 290-character note with
        // a limit of 300 lose the last 40 of the old text.
        const QString s = t->toPlainText();
        if (s.size() <= massimo)
            return;
        // Without the blocker, setPlainText would emit textChanged again from inside this handler.
        // The caret is then moved to the end because replacing the text sends it back to the
        // start.
        QSignalBlocker b(t);
        t->setPlainText(s.left(massimo));
        t->moveCursor(QTextCursor::End);
    });
}

// Gives nullptr for a name that is in neither switch table, so callers have to allow for that.
QRadioButton* frmNuovaazi::opzione(const QString& nome) const {
    const auto it = opzioni_.find(nome);
    return it == opzioni_.end() ? nullptr : it->second;
}

// Only "TABELLA", in any letter case, means maintenance; every other value is treated as creating
// a company.
bool frmNuovaazi::creazione() const { return DA_DOVE.toUpper() != QLatin1String("TABELLA"); }

// --- colours -------------------------------------------------------------------------------

void frmNuovaazi::colora(QWidget* w, qint32 colore) { forms::colori::colora(w, colore); }

void frmNuovaazi::COLORAcampi() {
    // The COLOREvoci read here is the context's single field colour, not this window's member of
    // the same name, which holds the colour buttons by index.
    for (const auto& [w, nome] : campi_)
        colora(w, ctx().COLOREvoci);
}

void frmNuovaazi::coloraPulsanti() {
    for (const Colore& k : coloriAzienda()) {
        // globale is a pointer to the context member that holds the colour. An entry without one
        // has no colour to show, so its button keeps its normal look.
        if (!k.globale)
            continue;
        QPushButton* b = COLOREvoci[k.indice];
        QPalette p = b->palette();
        const QColor colore = util::vbColor(ctx().*k.globale);
        p.setColor(QPalette::Button, colore);
        // The caption stays readable on a dark colour.
        p.setColor(QPalette::ButtonText, util::testoSu(colore));
        b->setPalette(p);
        b->setAutoFillBackground(true);
    }
}

void frmNuovaazi::SCEGLIEcolore(int indice) {
    // Index 5 restores the standard colours instead of choosing one, so it opens no colour dialog
    // and all the buttons are repainted.
    if (indice == 5) {
        ASSEGNAcoloristandard();
        coloraPulsanti();
        return;
    }
    for (const Colore& k : coloriAzienda()) {
        if (k.indice != indice || !k.globale)
            continue;
        const qint32 attuale = ctx().*k.globale;
        const std::optional<QColor> scelto = dialogs::provider().chooseColor(util::vbColor(attuale));
        // A cancelled dialog returns no colour, and the context keeps the present one.
        if (!scelto)
            return;
        // Packed with red in the lowest byte, as Visual Basic keeps colours: red 255, green 128,
        // blue 0 gives 255 + 128 * 256 = 33023. Swapping the shifts would exchange red and blue
        // when coloraPulsanti reads the value back.
        ctx().*k.globale = static_cast<qint32>(scelto->red() | (scelto->green() << 8) | (scelto->blue() << 16));
        coloraPulsanti();
    }
}

// --- pictures ------------------------------------------------------------------------------

void frmNuovaazi::CERCAimmagine() {
    dialogs::FileDialogRequest q;
    q.defaultExt = QStringLiteral(".bmp");
    q.filter = QStringLiteral("File dati (*.bmp)|*.bmp|");
    q.filterIndex = 1;
    const QString file = dialogs::provider().fileOpen(q);
    if (file.isEmpty()) {
        CMDSFOGLIA->setFocus();
        return;
    }
    QImage i;
    const std::optional<QByteArray> bytes = files::readBytes(file);
    // The format is recognised from the bytes, not from the extension. An unreadable file leaves
    // the logo shown before in place, because nothing is assigned until the decoding has
    // succeeded.
    if (!bytes || !i.loadFromData(*bytes)) {
        MsgBox(QStringLiteral("Attenzione: il file ") + file + QStringLiteral(" non contiene un'immagine leggibile."));
        CMDSFOGLIA->setFocus();
        return;
    }
    // The picture is only held and shown at this point; SALVAimmagine stores it, which is why the
    // focus moves to that button.
    logoMostrato_ = i;
    logo->setPixmap(QPixmap::fromImage(i));
    CMDSALVAIMG->setFocus();
}

void frmNuovaazi::SALVAimmagine() {
    // Storing the logo needs an open company database, and while a new company is being created
    // the one in use would be another company's.
    if (creazione() || !ctx().DBazienda) {
        MsgBox(QStringLiteral("Attenzione: il logo si può salvare solo dalla manutenzione dei dati dell'azienda in uso."));
        return;
    }
    if (logoMostrato_.isNull()) {
        MsgBox(QStringLiteral("Attenzione: nessuna immagine da salvare."));
        return;
    }
    try {
        // "S" is the storing call and takes the picture; Form_Load uses "C" with the same "DITTA"
        // key to get it back.
        CARICASALVAIMG(QStringLiteral("S"), QStringLiteral("DITTA"), false, logoMostrato_);
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: immagine non salvata (") + e.description() + QStringLiteral(")."));
        return;
    }
    cmdESC->setFocus();
}

void frmNuovaazi::RIMUOVEimmagine() {
    if (MsgBox(QStringLiteral("Confermi la rimozione dell'immagine ? "), dialogs::vbYesNo + dialogs::vbInformation) !=
        dialogs::vbYes)
        return;
    if (creazione() || !ctx().DBazienda) {
        MsgBox(QStringLiteral("Attenzione: il logo si può rimuovere solo dalla manutenzione dei dati dell'azienda in uso."));
        return;
    }
    try {
        rimuoveLogo();
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: immagine non rimossa (") + e.description() + QStringLiteral(")."));
        return;
    }
    // Reached only after the removal has succeeded, so after a database error the picture stays on
    // screen and in memory.
    logoMostrato_ = QImage();
    logo->clear();
    cmdESC->setFocus();
}

// --- lifecycle -----------------------------------------------------------------------------

void frmNuovaazi::Form_Load() {
    creata_ = false;
    // Until a field from the Enter list takes the focus, Enter does not move on and the F4 key
    // does not save.
    TASTOinvio = false;
    try {
        // Restoring the position is optional: any failure is swallowed so that the window still
        // opens with its data.
        util::CARICAposizioneform(*this, QStringLiteral("NEWAZI"));
    } catch (...) {
    }
    coloraPulsanti();
    COLORAcampi();
    logoMostrato_ = QImage();
    logo->clear();
    if (!creazione()) {
        // A null image means there is no logo to show, and the box stays empty as cleared above.
        const QImage i = CARICASALVAIMG(QStringLiteral("C"), QStringLiteral("DITTA"), false);
        if (!i.isNull()) {
            logoMostrato_ = i;
            logo->setPixmap(QPixmap::fromImage(i));
        }
    }
    // Maintenance saves at once; a new company once its code has been typed.
    cmdF4->setEnabled(!creazione());
    caricaRecord();
    txtcodazi->setEnabled(true);
}

void frmNuovaazi::Form_Activate() {
    if (!creazione()) {
        setWindowTitle(QStringLiteral("Manutenzione dati azienda"));
        txtannoprec->setEnabled(true);
        txtragsoc->setFocus();
    } else {
        setWindowTitle(QStringLiteral("Archivio Aziende"));
        txtcodazi->setFocus();
    }
    ANAGRAFICA->setCurrentIndex(0);
}

void frmNuovaazi::Form_Unload() {
    try {
        util::SALVAposizioneform(*this, QStringLiteral("NEWAZI"));
    } catch (...) {
    }
    // Opened from the login's "Nuova azienda", the window hands back to the login window,
    // where the new company can be signed into.
    if (!isModal() && creazione())
        if (Form* login = forms::instance(QStringLiteral("frmLogin")))
            login->Show(false);
}

void frmNuovaazi::ESEGUEtastoESC() { Unload(); }

// --- keys and focus ------------------------------------------------------------------------

QWidget* frmNuovaazi::campoDi(QWidget* w) const {
    // Climbs from the widget to the nearest registered parent, so the edit line inside a combo
    // gives the combo. The climb stops at the window itself, and a widget outside any field gives
    // nullptr.
    for (QWidget* p = w; p && p != this; p = p->parentWidget())
        if (campi_.count(p))
            return p;
    return nullptr;
}

bool frmNuovaazi::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        auto* w = qobject_cast<QWidget*>(o);
        QWidget* campo = w ? campoDi(w) : nullptr;
        // A combo and its own edit line pass the focus between them: one field.
        auto* fe = static_cast<QFocusEvent*>(e);
        // Opening a combo's list moves the focus with the popup reason, although the user has not
        // left the field. Skipping it keeps the checks and fills of GotFocus and LostFocus from
        // running at that moment.
        if (campo && fe->reason() != Qt::PopupFocusReason) {
            if (e->type() == QEvent::FocusIn)
                GotFocus(campo);
            else
                LostFocus(campo);
        }
    }
    // The event always goes on to the base class: this filter watches focus changes and never
    // consumes them.
    return Form::eventFilter(o, e);
}

void frmNuovaazi::GotFocus(QWidget* campo) {
    const QString nome = campi_.count(campo) ? campi_.at(campo) : QString();
    // A field in neither list leaves TASTOinvio as the previous field set it, so the order of
    // visiting matters for such fields.
    if (kInvioSi.contains(nome))
        TASTOinvio = true;
    else if (kInvioNo.contains(nome))
        TASTOinvio = false;
    const bool ditta = Txttipo->text().toUpper() == QLatin1String("D");
    // For type "D" an empty tax code is proposed from the legal representative's, and below an
    // empty representative's name from the company name. Only empty boxes are filled, so text
    // already entered is kept.
    if (campo == txtcodfisc && ditta && txtcodfisc->text().isEmpty())
        txtcodfisc->setText(txtcodfisclegale->text());
    if ((campo == txtlegale || campo == txtlegalenome) && ditta) {
        auto* t = static_cast<QLineEdit*>(campo);
        if (t->text().isEmpty())
            t->setText(txtragsoc->text().left(t->maxLength()));
    }
    if (campo == txtcap || campo == txtprov)
        static_cast<QLineEdit*>(campo)->setCursorPosition(0);
}

void frmNuovaazi::LostFocus(QWidget* campo) {
    if (campo == txtcodazi && !txtcodazi->text().isEmpty())
        cmdF4->setEnabled(true);
    if (campo == txtanno) {
        const QString t = txtanno->text().trimmed();
        // The check is on the number read from the text, so an empty box counts as 0 and is
        // refused like any year before 2007, with the focus sent back.
        if (vb::Val(t) < 2007) {
            MsgBox(QStringLiteral("ATTENZIONE: Anno non gestibile."));
            txtanno->setFocus();
        } else {
            // The box is rewritten from the number that passed the check, cut to a whole one, so
            // text and value agree: "2015.7" becomes "2015".
            txtanno->setText(QStringLiteral("%1").arg(static_cast<int>(vb::Val(t)), 4, 10, QLatin1Char('0')));
        }
    }
    if (campo == Txttipo) {
        const QString t = Txttipo->text().toUpper();
        // An empty type is accepted, and lower case passes because the comparison uses an
        // upper-case copy. The box keeps what was typed, which is why GotFocus converts it again
        // before comparing.
        if (!t.isEmpty() && t != QLatin1String("S") && t != QLatin1String("D") && t != QLatin1String("E")) {
            MsgBox(QStringLiteral("Attenzione: Valore inserito sul campo tipo non valido (S=Società,D=Ditta "
                                  "indivituale,E=Ente)."));
            Txttipo->setFocus();
        }
    }
}

// Reports a refused value and leads the user to the field at fault. focus may be null, in which
// case only the message is shown.
void frmNuovaazi::rifiuta(const QString& messaggio, QWidget* focus, bool errore) {
    if (errore)
        MsgBox(messaggio, dialogs::vbOKOnly + dialogs::vbCritical, QStringLiteral("Errore"));
    else
        MsgBox(messaggio);
    if (focus) {
        // The page holding the field is brought forward before the focus is set, since a field on
        // a hidden page could not be seen. A field outside the tabs leaves the current page as it
        // is.
        for (int k = 0; k < ANAGRAFICA->count(); ++k)
            if (ANAGRAFICA->widget(k)->isAncestorOf(focus))
                ANAGRAFICA->setCurrentIndex(k);
        focus->setFocus();
    }
}

} // namespace velmo::company
