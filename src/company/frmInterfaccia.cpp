/*
 * Lets a supervisor assign the ledger accounts kept in vlm_ditt. The table kConti drives the
 * window: loading fills the boxes from it, MOSTRAdescrizione finds the description box through it,
 * and saving checks and writes by it. corrente_ remembers the account box entered last, so that F1
 * knows where the chosen account goes. haPos() parts the full edition from the reduced one, which
 * has no CONPOS account, takes fixed accounts for Null fields and applies other checks at save.
 */
#include "company/frmInterfaccia.h"

#include "company/finestre_gestione.h"
#include "company/sottoconti.h"
#include "lookup/ricerca.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/interfaccia.h"
#include "util/edition.h"
#include "util/module1.h"
#include "util/parametri_gestionali.h"
#include "ui_frmInterfaccia.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo::company {

namespace {

const QString kNome = QStringLiteral("frmInterfaccia");

// Ties an account box to its description box, its field of vlm_ditt and the message for an empty
// box. The first two are object names compared with their case, so irregular spellings such as
// "txtConcas" and "Txtdescas" must match the form.
struct Conto {
    const char* casella;
    const char* descrizione;
    const char* campo;
    const char* vuoto; // message when empty at save
};

// In the order of loading, storing and of the save's checks.
const Conto kConti[] = {
    {"txtConcas", "Txtdescas", "conve", "conto cassa non definito."},
    {"txtconven", "txtdesven", "conRI", "conto merci conto vendite non definito."},
    {"txtconacq", "txtdesacq", "conAC", "conto merci conto acquisti non definito."},
    {"txtconrip", "txtdesrip", "concR", "conto crediti da riporto non definito."},
    {"txtcontra", "txtdestra", "conSPESE", "conto trasporti (acquisti) non definito."},
    {"txtivaven", "txtdesivaven", "conIVA", "conto iva vendite non definito."},
    {"txtconrib", "txtdesrib", "conRIBA", "conto ri.ba non definito."},
    {"txtconabb", "txtdesabb", "conABB", "conto abbuoni passivi non definito."},
    {"txtivaacq", "txtdesivaacq", "IVAACQ", "conto iva acquisti non definito."},
    {"TXTRICTRA", "txtdesTRARIC", "RICTRA", "conto trasporti (ricavi) non definito."},
    {"txtspeva", "txtdesspe", "SPEVA", "conto spese varie non definito."},
    {"txtprova", "txtdespro", "PROVAR", "conto proventi vari non definito."},
    {"txtconai", "txtdesconai", "CONCONAI", "conto conai non definito."},
    {"txtricese", "txtdesese", "ricese", "conto ricavi esenti non definito."},
    {"txtpos", "txtdespos", "CONPOS", "conto pos non definito."},
};

// The order in which the descriptions are shown at opening.
const char* const kOrdineDescrizioni[] = {"txtConcas", "txtconabb", "txtconven", "txtconacq", "txtconrip",
                                          "txtconrib", "txtivaven", "txtcontra", "txtivaacq", "TXTRICTRA",
                                          "txtspeva",  "txtprova",  "txtconai",  "txtpos",    "txtricese"};

// Stands for the full edition as a whole: besides the card account it decides the use of fixed
// accounts and the kind of checks at save.
bool haPos() { return util::currentEdition().isFull(); }

// Null means that the box is not an account box. The constructor, contoDi and MOSTRAdescrizione
// use this to tell account boxes from description boxes.
const Conto* contoPer(const QString& casella) {
    for (const Conto& c : kConti)
        if (casella == QLatin1String(c.casella))
            return &c;
    return nullptr;
}

} // namespace

frmInterfaccia::frmInterfaccia(QWidget* parent) : Form(kNome, parent), ui(new Ui::frmInterfaccia) {
    ui->setupUi(this);
    FunctionKeyBar* barra = keyBar();
    for (int k = 1; k <= 11; ++k)
        barra->setCaption(k, QString());
    const std::pair<int, const char*> tasti[] = {
        {1, "F&1 Ricerca conto"}, {2, "F&2 Auto"}, {4, "F&4 Salva"}, {5, "F&5"}, {0, "&Esc per finire"}};
    for (const auto& [k, testo] : tasti) {
        barra->setCaption(k, QStringLiteral(" "));
        barra->button(k)->setText(QString::fromUtf8(testo));
    }
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, barra);
    // From an account box F1 and F4 act, whatever their buttons show; from the other boxes
    // only Esc. Enter in an account box moves on and shows the account's description.
    tasti_ = std::make_unique<forms::Tasti>(
        *this, nullptr,
        std::vector<forms::Tasto>{forms::Tasto::sempreAttivo(0, [this] { ESEGUEtastoESC(); }),
                                  forms::Tasto::sempreAttivo(1, [this] { ESEGUEtastoF1(); }),
                                  forms::Tasto::proprio(2, [this] { NESSUNAazione(this); }),
                                  forms::Tasto::sempreAttivo(4, [this] { SALVAinterfaccia(); })});
    // A bare pointer is passed, so the member tasti_ has to keep the object alive while the window
    // uses it.
    setTastiera(tasti_.get());
    // "Auto" has no action: the key is shown disabled.
    barra->button(2)->setEnabled(false);
    campi_ = std::make_unique<forms::Campi>(*this);
    for (QLineEdit* t : findChildren<QLineEdit*>()) {
        forms::Campo c{t, {}, {}};
        if (contoPer(t->objectName())) {
            selezionaAllIngresso(t);
            // Lets eventFilter notice when this box receives the focus.
            t->installEventFilter(this);
            c.tasti = [](int k) { return k == 0 || k == 1 || k == 4; };
            c.invio = [this, t] {
                // The focus moves on first and comes back when the account does not exist, so a
                // wrong code holds the user in its box. An empty box is simply left.
                focusNextField(t);
                if (!t->text().isEmpty() && !MOSTRAdescrizione(t))
                    t->setFocus();
            };
        } else {
            c.tasti = [](int k) { return k == 0; };
        }
        campi_->dichiara(c);
    }
    // The older form of the reduced edition has no card-collection account.
    if (!haPos())
        for (const char* nome : {"txtpos", "txtdespos", "lbl_txtpos"})
            if (auto* w = findChild<QWidget*>(QString::fromLatin1(nome)))
                w->hide();
}

frmInterfaccia::~frmInterfaccia() { delete ui; }

// The name must match exactly. Loading and saving use the result without testing it, so every box
// named in kConti has to exist in the form.
QLineEdit* frmInterfaccia::casella(const QString& nome) const {
    for (QLineEdit* t : findChildren<QLineEdit*>())
        if (t->objectName() == nome)
            return t;
    return nullptr;
}

// Starts with the widget itself and climbs as far as the window, which is not tested.
QLineEdit* frmInterfaccia::contoDi(QWidget* w) const {
    for (QWidget* p = w; p && p != this; p = p->parentWidget())
        if (auto* t = qobject_cast<QLineEdit*>(p); t && contoPer(t->objectName()))
            return t;
    return nullptr;
}

bool frmInterfaccia::eventFilter(QObject* o, QEvent* e) {
    // Only takes note of the box; the event then goes on to the base class. Losing the focus does
    // not clear corrente_, so a click on the F1 button still finds the box the user came from.
    if (e->type() == QEvent::FocusIn)
        if (QLineEdit* t = contoDi(qobject_cast<QWidget*>(o)))
            corrente_ = t;
    return Form::eventFilter(o, e);
}

void frmInterfaccia::Form_Load() {
    util::CARICAposizioneform(*this, QStringLiteral("interf_conT"));
    // With no box entered yet, F1 has no target and must not use one left from an earlier opening.
    corrente_ = nullptr;
    eseguiPasso([this] {
        db::Recordset d = ctx().DBazienda->openRecordset(QStringLiteral("SELECT * FROM vlm_ditt LIMIT 1"));
        for (const Conto& c : kConti) {
            QLineEdit* t = casella(QString::fromLatin1(c.casella));
            casella(QString::fromLatin1(c.descrizione))->clear();
            const QString campo = QString::fromLatin1(c.campo);
            // The box is hidden in this edition; it is emptied and its field is not read.
            if (!haPos() && campo == QLatin1String("CONPOS")) {
                t->clear();
                continue;
            }
            // Without a company record each field counts as Null, and the row is not touched.
            const QVariant v = d.EOF_() ? QVariant() : QVariant(d[campo]);
            // Null and empty text differ here. In the reduced edition a Null field takes the
            // edition's fixed account, looked up by the field name in small letters ("conRIBA" as
            // "conriba"), while a stored empty text stays empty. In the full edition both give an
            // empty box.
            if (v.isNull() && !haPos())
                t->setText(util::currentEdition().contiFissi.value(campo.toLower()));
            else
                t->setText(v.toString());
        }
    });
    // Runs once all boxes are filled. Each unknown account brings its own message, so this order
    // is also the order of the messages.
    for (const char* nome : kOrdineDescrizioni)
        if (haPos() || QLatin1String(nome) != QLatin1String("txtpos"))
            MOSTRAdescrizione(casella(QString::fromLatin1(nome)));
    // Cleared again just before the focus goes to txtconabb, whose focus event sets it anew.
    corrente_ = nullptr;
    ui->txtconabb->setFocus();
}

void frmInterfaccia::Form_Unload() { util::SALVAposizioneform(*this, QStringLiteral("interf_conT")); }

// An empty box, or one that is not an account box, gives true without any lookup. False means that
// the code is not in vlm_con or that the read failed, as `trovato` stays false then too.
bool frmInterfaccia::MOSTRAdescrizione(QLineEdit* conto) {
    if (!conto || conto->text().isEmpty())
        return true;
    const Conto* c = contoPer(conto->objectName());
    if (!c)
        return true;
    bool trovato = false;
    QString descrizione;
    eseguiPasso([&] {
        db::Recordset rs = ctx().DBazienda->openRecordset(
            QStringLiteral("SELECT descrizion FROM vlm_con WHERE codice = ?"), {conto->text()});
        trovato = !rs.EOF_();
        if (trovato)
            descrizione = rs[QStringLiteral("descrizion")].str();
    });
    if (!trovato) {
        MsgBox(QStringLiteral("Attenzione: Codice conto inesistente."), dialogs::vbOKOnly | dialogs::vbExclamation);
        return false;
    }
    casella(QString::fromLatin1(c->descrizione))->setText(descrizione);
    return true;
}

void frmInterfaccia::ESEGUEtastoESC() { Unload(); }

void frmInterfaccia::ESEGUEtastoF1() {
    // A copy, because corrente_ follows the focus and may change while the list is open.
    QLineEdit* conto = corrente_;
    QString valore = conto ? conto->text() : QString();
    QString tipo = QStringLiteral("CONTI"), filtro, lista = QStringLiteral("H-CON"),
            ordine = QStringLiteral(" order by DESCRIZION "), confronto = QStringLiteral("UGUALE"), finestra;
    int catalogo = 0, unifica = -1;
    // Keeps the buttons of the bar from starting another action while the list is open.
    // eseguiPasso absorbs a database error, so the bar is enabled again in that case too.
    keyBar()->setEnabled(false);
    QString scelto;
    eseguiPasso([&] {
        scelto = lookup::RICERCAanagrafiche(QStringLiteral("desCRIZION"), valore, tipo, filtro, lista, ordine, catalogo,
                                            unifica, confronto, finestra);
    });
    keyBar()->setEnabled(true);
    QApplication::processEvents();
    // "CAMPONULLO" and an empty text both count as no choice and lead to the same message.
    if (scelto == QLatin1String("CAMPONULLO"))
        scelto.clear();
    if (scelto.isEmpty())
        MsgBox(QStringLiteral("Attenzione : Nessuna selezione secondo i valori richiesti."), dialogs::vbOKOnly);
    if (!conto)
        return;
    conto->setFocus();
    // Leaving the list without a choice keeps the box and its description as they were:
    // emptying it would lose the stored account at the next save.
    if (scelto.isEmpty())
        return;
    // Setting the text does not run the box's Enter action, so the description has to be asked for
    // here.
    conto->setText(scelto);
    MOSTRAdescrizione(conto);
}

void frmInterfaccia::SALVAinterfaccia() {
    if (!verificaSupervisore())
        return;
    const bool completa = haPos();
    if (completa) {
        bool vuoti = false;
        // The loop goes on after an empty box: each one gets its message, the focus ends on the
        // last, and nothing is written. With two boxes empty the user sees two messages.
        for (const Conto& c : kConti) {
            QLineEdit* t = casella(QString::fromLatin1(c.casella));
            if (t->text().isEmpty()) {
                MsgBox(QString::fromUtf8(c.vuoto), dialogs::vbOKOnly);
                t->setFocus();
                vuoti = true;
            }
        }
        if (vuoti)
            return;
    } else {
        // The reduced edition accepts empty boxes but wants these three accounts to differ from
        // one another. They are compared in capitals, so "r01" equals "R01"; two empty ones are
        // equal as well and are refused.
        const QString prova = ui->txtprova->text().toUpper(), trasp = ui->TXTRICTRA->text().toUpper(),
                      esenti = ui->txtricese->text().toUpper();
        // Returns nothing, so `return rifiuta(...)` leaves the save at the first clash with the
        // focus on the box to correct.
        auto rifiuta = [](const char* testo, QLineEdit* campo) {
            MsgBox(QString::fromUtf8(testo), dialogs::vbOKOnly);
            campo->setFocus();
        };
        if (prova == esenti)
            return rifiuta("Il conto proventi vari deve essere diverso dal conto ricavi esenti.", ui->txtprova);
        if (prova == trasp)
            return rifiuta("Il conto proventi vari deve essere diverso dal conto ricavi da trasporto.", ui->txtprova);
        if (trasp == esenti)
            return rifiuta("Il conto ricavi da trasporto deve essere diverso dal conto ricavi esenti.", ui->txtricese);
    }
    QStringList set;
    QVariantList valori;
    // `set` and `valori` grow together, so that each placeholder meets its own text; a skipped
    // field must be skipped in both. In the reduced edition the stored CONPOS therefore stays as
    // it is.
    for (const Conto& c : kConti) {
        if (!completa && QLatin1String(c.campo) == QLatin1String("CONPOS"))
            continue;
        set << QStringLiteral("\"%1\" = ?").arg(QString::fromLatin1(c.campo));
        valori << casella(QString::fromLatin1(c.casella))->text();
    }
    const bool scritto = eseguiPasso([&] {
        db::Database& db = *ctx().DBazienda;
        db::Transaction t(db);
        // There is no WHERE, so the statement counts on vlm_ditt holding the one company record
        // that Form_Load reads.
        db.execute(QStringLiteral("UPDATE vlm_ditt SET ") + set.join(QStringLiteral(", ")), valori);
        // From here on the accounts are stored. A database error in the reload below still makes
        // `scritto` false and ends the save early, but does not undo them.
        t.commit();
        // Both tables are opened afresh after the commit, so that PARAMETRIgestionali works from
        // the accounts just written.
        db::Recordset d = db.openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
        db::Recordset p = db.openRecordset(QStringLiteral(" SELECT * FROM vlm_dittpara "));
        util::passoCaricamento([&] { util::PARAMETRIgestionali(d, p); });
    });
    if (!scritto)
        return;
    if (completa) {
        QString tipo;
        // A step of its own: an error here is told to the user, and the focus still moves to Esc.
        eseguiPasso([&] { posting::CONTROLLAinterfaccia(tipo); });
    }
    keyButton(0)->setFocus();
}

void registraInterfaccia() { forms::registerForm(kNome, [] { return new frmInterfaccia; }); }

} // namespace velmo::company
