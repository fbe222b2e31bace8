/*
 * Drives the entry of one base article's components as a small state machine held in stato_.
 * VERIFICAcomponente opens a new component from a typed or searched code, and CARICAcomponente
 * opens a row of the grid; both fill and enable the fields, switch the key bar and remember the
 * code in codiceAperto_. SALVAcomponente and ELIMINAcomponente then write vlm_comp, rebuild the
 * grid with CARICAlista and go back to the idle state through AZZERAinserimento. CODICEart has to
 * be set before Form_Load, which reads the list for it. The grid is also the source of the values
 * shown when a row is opened, so it must be reloaded after a write.
 */
#include "articles/frmComposizioni.h"

#include "articles/finestre.h"
#include "articles/lista.h"
#include "articles/ricerca_articoli.h"
#include "articles/tipo_articolo.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "registries/servizi.h"
#include "util/battitura_cifre.h"
#include "util/edition.h"
#include "util/module1.h"
#include "ui_frmComposizioni.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmo::articles {

using vb::Currency;

namespace {

// The grid's column widths are written in twips and turned into pixels by an integer division with
// this.
constexpr int kTwips = util::TWIPS_PER_PIXEL;
// Serves both as the text of the empty list's single row and as its tag. CARICAcomponente compares
// an upper-cased tag with it, so it has to stay in capitals.
const QString kNessuna = QStringLiteral("NESSUNA COMPOSIZIONE");

// Blank text counts as zero. Other text goes straight to CDbl, so callers test IsNumeric first.
Currency numero(const QString& t) { return t.isEmpty() ? Currency() : Currency::fromDouble(vb::CDbl(t)); }

// True for "" and "0", false for "abc": text that is not a number is left to the validity checks
// instead of passing for zero.
bool zero(const QString& t) { return t.isEmpty() || (vb::IsNumeric(t) && numero(t).isZero()); }

// The CONAI field holds the packaging-levy flag: "S" applies it, "N" or nothing does not.
std::optional<QString> flagConai(const QString& t) {
    // Case and outer blanks do not matter: " si " gives "S". Text outside the two groups gives
    // nullopt, which SALVAcomponente turns into a refusal.
    const QString u = t.trimmed().toUpper();
    if (u == QLatin1String("S") || u == QLatin1String("SI"))
        return QStringLiteral("S");
    if (u.isEmpty() || u == QLatin1String("N") || u == QLatin1String("NO"))
        return QStringLiteral("N");
    return std::nullopt;
}

// Gives the letter stored in TIPOMOVI. Text other than the two names tested, blank included, is
// stored as "C".
QString tipoMovimento(const QString& ambito) {
    const QString u = ambito.toUpper();
    if (u == QLatin1String("SCARICO"))
        return QStringLiteral("S");
    if (u == QLatin1String("TUTTI"))
        return QStringLiteral("T");
    return QStringLiteral("C");
}

} // namespace

// The members are plain copies of the generated widgets' pointers. They are assigned before
// preparaCampi and the event filters, which compare widgets against them.
frmComposizioni::frmComposizioni() : Form(QStringLiteral("frmComposizioni")) {
    setWindowTitle(QStringLiteral("Composizione articolo"));
    ui_ = std::make_unique<Ui::frmComposizioni>();
    ui_->setupUi(this);
    const Ui::frmComposizioni& u = *ui_;
    TXTCODICE = u.TXTCODICE, Txtcod = u.Txtcod, Txtbc = u.Txtbc, Txtdes = u.Txtdes, TXTUM = u.TXTUM, Txtiva = u.Txtiva;
    txtvolume = u.txtvolume, txtlist1 = u.txtlist1, txtprecomp = u.txtprecomp, txtqua = u.txtqua, txtperc = u.txtperc;
    TXTconai = u.TXTconai, TIPOmovi = u.TIPOmovi, chkdasta = u.chkdasta, chkcolli = u.chkcolli;
    // Outside the full edition the packages flag is hidden, and SALVAcomponente leaves its column
    // out of the update.
    if (!util::currentEdition().isFull())
        chkcolli->hide();
    composizione = u.composizione;
    composizione->setFont(QFont(QStringLiteral("Courier New"), 10));
    layout()->addWidget(keyBar());
    // Keys 5 and 11 have no entry in the key table below, so their captions are blank.
    keyBar()->setCaption(5, QString());
    keyBar()->setCaption(11, QString());

    // The column is ignored: a click anywhere on a row opens it. The row shown for an empty kit is
    // turned away by CARICAcomponente.
    connect(composizione, &QTableWidget::cellClicked, this, [this](int r, int) { CARICAcomponente(r); });
    // Esc acts whatever has the focus, once per key press; the other keys where their buttons
    // are enabled and the field lets them.
    using forms::Tasto;
    Tasto esc = Tasto::sempreAttivo(0, [this] { ESEGUEtastoESC(); });
    // ESEGUEtastoESC first abandons an open component and, called again, closes the form; a key
    // held down must not run through both steps.
    esc.unaVolta = true;
    tasti_ = std::make_unique<forms::Tasti>(
        *this, nullptr,
        std::vector<Tasto>{esc, Tasto::proprio(1, [this] { ESEGUEtastoF1(); }), Tasto::proprio(2, [this] { ESEGUEtastoF2(); }),
                           Tasto::proprio(3, [this] { ESEGUEtastoF3(); }), Tasto::proprio(4, [this] { ESEGUEtastoF4(); }),
                           Tasto::proprio(6, [this] { ESEGUEtastoF6(); }), Tasto::proprio(7, [this] { ESEGUEtastoF7(); }),
                           Tasto::proprio(8, [this] { ESEGUEtastoF8(); }),
                           Tasto::proprio(10, [this] { ESEGUEtastoF10(); })});
    setTastiera(tasti_.get());

    // The filter keeps TASTOinvio up to date as the focus moves. TIPOmovi and the check boxes do
    // not change the flag, so while they have the focus the keys follow the group of the last
    // field visited.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->installEventFilter(this);
    composizione->installEventFilter(this);
    preparaCampi();
}

void frmComposizioni::preparaCampi() {
    // While an article field has had the focus last (TASTOinvio), every field moves on with
    // Enter and lets the article's keys act; otherwise each field its own keys: the code box
    // looks the code up and lets the searches act, the component's fields move on and let F3
    // and F4 act, the list goes to the component's price, the other controls take no key.
    auto tra = [](int k, std::initializer_list<int> l) { return k == 0 || std::find(l.begin(), l.end(), k) != l.end(); };
    // The handlers declared below read TASTOinvio and stato_ when a key is pressed, not now, so
    // one declaration serves every state of the form.
    campi_ = std::make_unique<forms::Campi>(*this);
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || keyBar()->isAncestorOf(w))
            continue;
        // The inner widgets of the combo box and of the grid are skipped, since the outer control
        // is declared for them.
        if ((w != TIPOmovi && TIPOmovi->isAncestorOf(w)) || (w != composizione && composizione->isAncestorOf(w)))
            continue;
        // The fields that belong to the component's row in the kit, as opposed to those that
        // describe the article.
        const bool componente = w == Txtdes || w == txtqua || w == txtperc || w == txtprecomp;
        forms::Campo c{w, {}, {}};
        // Key 0, Esc, is let through from every control. From the grid it is the only one: once a
        // row has been opened there, Enter has to lead to the price before F3 and F4 answer the
        // keyboard.
        c.tasti = [this, w, tra, componente](int k) {
            if (TASTOinvio)
                return tra(k, {1, 2, 3, 4, 6, 7, 8, 10});
            if (w == TXTCODICE)
                return tra(k, {1, 2, 6, 7, 8, 10});
            if (w == composizione)
                return k == 0;
            return componente ? tra(k, {3, 4}) : k == 0;
        };
        // From the grid Enter moves only with a component open, because txtprecomp is disabled
        // otherwise and could not take the focus.
        c.invio = [this, w, componente] {
            if (TASTOinvio || componente)
                focusNextField(w);
            else if (w == TXTCODICE)
                TXTCODICE_Invio();
            else if (w == composizione && stato_ != Stato::Nessuno)
                txtprecomp->setFocus();
        };
        campi_->dichiara(c);
    }
    // The component's figures take only what a figure is made of; the first character typed
    // replaces a pre-filled value.
    caselle::dichiara(txtlist1, caselle::Regola::prezzo());
    caselle::dichiara(txtprecomp, caselle::Regola::prezzo());
    caselle::dichiara(txtqua, caselle::Regola::quantita());
    caselle::dichiara(txtperc, caselle::Regola::percentuale());
    // A second declaration for these three fields, which adds the handling of single characters
    // and has no Enter action of its own.
    for (QLineEdit* e : {txtqua, txtperc, txtprecomp})
        campi_->dichiara({.campo = e,
                          .alTasto = {util::filtroCifre(e, util::Filtro::Semplice), util::battituraCifre(e)},
                          .soloTasti = true});
    // A full stop typed in the levy is its decimal comma.
    campi_->dichiara({.campo = TXTconai,
                      .alTasto = {util::battituraCifre(TXTconai, util::Virgola::Libera, util::Inizio::Inserisce)},
                      .soloTasti = true});
}

frmComposizioni::~frmComposizioni() = default;

// EDITORE is a QPointer, so an editor already destroyed arrives here as null and not as a dangling
// pointer. The result may be null as well, which is why the closing code tests it.
QWidget* frmComposizioni::editore() const { return finestre::editore(EDITORE.data()); }

// --- key bar states ----------------------------------------------------------------------------

void frmComposizioni::tastiNessuno(bool apertura) {
    // The idle state: the searches are available because no component is open that a new code
    // could replace.
    for (int k : {1, 2, 3, 6, 7, 8, 9, 10})
        CMD(k)->setEnabled(true);
    // At opening every button is on; F4 then only puts the focus on the code field.
    CMD(4)->setEnabled(apertura);
    // Written each time because tastiAperto may have turned the button into "F3 Elimina".
    CMD(3)->setText(QStringLiteral("F3 Autore"));
}

// With a component open the searches are off and saving is on. F3 depends on elencato: a row
// already in the kit can be removed, while a new component has nothing stored yet, so the button
// stays disabled under its search caption.
void frmComposizioni::tastiAperto(bool elencato) {
    for (int k : {1, 2, 6, 7, 8, 9, 10})
        CMD(k)->setEnabled(false);
    CMD(4)->setEnabled(true);
    CMD(3)->setEnabled(elencato);
    if (elencato)
        CMD(3)->setText(QStringLiteral("F3 Elimina"));
}

// --- opening and closing -------------------------------------------------------------------

void frmComposizioni::Form_Load() {
    // F3 is missing from these captions because tastiNessuno, called below, writes it together
    // with the enabled states.
    CMD(0)->setText(QStringLiteral("&Esc per finire"));
    CMD(1)->setText(QStringLiteral("F&1 Produttore"));
    CMD(2)->setText(QStringLiteral("F&2 Descrizione"));
    CMD(4)->setText(QStringLiteral("F&4 Salva"));
    CMD(6)->setText(QStringLiteral("F&6 Codicecasa"));
    CMD(7)->setText(QStringLiteral("F&7 Fornitore"));
    CMD(8)->setText(QStringLiteral("F8 Argomento"));
    CMD(9)->setText(QStringLiteral("F&9"));
    CMD(10)->setText(QStringLiteral("F&10 Ricerca su traccia"));
    keyBar()->setEnabled(true);
    tastiNessuno(true);
    util::CARICAposizioneform(*this, QStringLiteral("COMPOSIZIONE"));
    // The volume is for display: mostraArticolo fills it, and the loops that enable the
    // component's fields leave it out.
    txtvolume->setEnabled(false);
    RIPRISTINAcolori();

    // Every opening starts from the entry's initial values.
    stato_ = Stato::Nessuno;
    codiceAperto_.clear();
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    chkdasta->setChecked(true);
    chkcolli->setChecked(false);
    // These four stay disabled until a code has been accepted or a row opened, so figures cannot
    // be typed for a component that does not exist yet.
    for (QWidget* w : std::initializer_list<QWidget*>{txtprecomp, txtqua, txtperc, chkdasta})
        w->setEnabled(false);
    TASTOinvio = false;

    finestre::esegui([this] { CARICAlista(); });
    TIPOmovi->clear();
    TIPOmovi->addItems({QStringLiteral("Carico"), QStringLiteral("Scarico"), QStringLiteral("Tutti")});
    // setEditText changes the text without selecting an item; saving reads that text back through
    // currentText. It comes after the loop that clears the line edits and after the items are
    // added.
    TIPOmovi->setEditText(QStringLiteral("Tutti"));
    // The title is taken from what the editor's fields show, not from the database: description
    // "Kit" and code "A1" give "Composizione articolo Kit (A1)".
    setWindowTitle(QStringLiteral("Composizione articolo ") + finestre::testoEditore(editore(), QStringLiteral("Txtdes")) +
                   QStringLiteral(" (") + finestre::testoEditore(editore(), QStringLiteral("TXTCODICE")) +
                   QLatin1Char(')'));
    setWindowIcon(QApplication::windowIcon());
}

void frmComposizioni::Form_Activate() { TXTCODICE->setFocus(); }

// The title bar does in one step what takes Esc two: drop the open component and close.
bool frmComposizioni::Form_QueryUnload(UnloadMode mode) {
    // Closing by the title bar abandons an open entry, then closes.
    if (mode == UnloadMode::FormControlMenu && stato_ != Stato::Nessuno)
        AZZERAinserimento();
    return false;
}

// The editor is enabled here too because closing by the title bar does not pass through
// ESEGUEtastoESC.
void frmComposizioni::Form_Unload() {
    util::SALVAposizioneform(*this, QStringLiteral("COMPOSIZIONE"));
    if (QWidget* e = editore())
        e->setEnabled(true);
}

void frmComposizioni::RIPRISTINAcolori() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        finestre::colora(e, ctx().COLOREvoci);
    finestre::colora(TIPOmovi, ctx().COLOREvoci);
}

// --- the list ------------------------------------------------------------------------------

void frmComposizioni::CARICAlista() {
    // The grid is rebuilt from nothing on each call: clear() drops the headers along with the
    // cells, and the layout for an empty kit leaves a single column.
    composizione->clear();
    composizione->setRowCount(0);
    const QStringList titoli{QStringLiteral("codice"), QStringLiteral("Descrizione"), QStringLiteral("Q.tà"),
                             QStringLiteral("%"),      QStringLiteral("Prezzo"),      QStringLiteral("Stampa"),
                             QStringLiteral("Conai"),  QStringLiteral("Tipo"),        QString()};
    // One width for each title, in the same order. Zero marks the last column as hidden: it
    // carries CALCcolli for CARICAcomponente, which reads it as cell 8.
    const int larghezze[] = {1400, 2900, 1000, 500, 1000, 900, 800, 700, 0};
    composizione->setColumnCount(titoli.size());
    composizione->setHorizontalHeaderLabels(titoli);
    for (int c = 0; c < titoli.size(); ++c) {
        composizione->setColumnHidden(c, larghezze[c] == 0);
        if (larghezze[c] > 0)
            composizione->setColumnWidth(c, larghezze[c] / kTwips);
    }
    db::Database& db = archivio();
    // In SQLite the asterisk does not bring an ordinary table's implicit rowid, so it is asked for
    // by name; R then identifies the row to delete below. Ordering by it normally lists the
    // components as they were added.
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT rowid AS R, * FROM vlm_comp WHERE CODBASE = ? ORDER BY rowid"), {CODICEart});
    if (rs.EOF_()) {
        composizione->clear();
        composizione->setColumnCount(1);
        composizione->setHorizontalHeaderLabels({QStringLiteral("Codice")});
        composizione->setColumnHidden(0, false);
        composizione->setColumnWidth(0, 2000 / kTwips);
        composizione->setRowCount(1);
        auto* it = new QTableWidgetItem(kNessuna);
        // The tag tells this row from a real component when it is clicked.
        it->setData(Qt::UserRole, kNessuna);
        composizione->setItem(0, 0, it);
        return;
    }
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString codice = rs[QStringLiteral("CODICE")].str();
        if (codice.isEmpty()) {
            // A component row without its article is cleared away.
            db.execute(QStringLiteral("DELETE FROM vlm_comp WHERE rowid = ?"), {rs[QStringLiteral("R")].toLong()});
            continue;
        }
        const int r = composizione->rowCount();
        composizione->setRowCount(r + 1);
        // The code is shown in lower case, while the tag keeps it as stored. CARICAcomponente
        // takes the tag, so the visible text must not be used as a key.
        auto* it = new QTableWidgetItem(codice.toLower());
        it->setData(Qt::UserRole, codice);
        composizione->setItem(r, 0, it);
        // A null print flag counts as yes: null and "S" both show "SI", other values "NO".
        const db::FieldValue stampa = rs[QStringLiteral("STAMPA")];
        // The order is that of columns 1 to 8, and CARICAcomponente reads them back by number, so
        // a cell moved here has to be moved there and in the titles. A null packages flag becomes
        // "N".
        const QStringList celle{
            rs[QStringLiteral("DESCRIZ")].str(),
            finestre::testoCampo(rs[QStringLiteral("QTA")].value(), QStringLiteral("0")),
            finestre::testoCampo(rs[QStringLiteral("PERC")].value(), QStringLiteral("0")),
            finestre::testoCampo(rs[QStringLiteral("PREZZO")].value(), QStringLiteral("0")),
            stampa.isNull() || stampa.str().toUpper() == QLatin1String("S") ? QStringLiteral("SI") : QStringLiteral("NO"),
            rs[QStringLiteral("CONAI")].str(),
            rs[QStringLiteral("TIPOMOVI")].str(),
            rs[QStringLiteral("CALCcolli")].isNull() ? QStringLiteral("N") : rs[QStringLiteral("CALCcolli")].str()};
        // Shifted by one because column 0 already holds the code.
        for (int c = 0; c < celle.size(); ++c)
            composizione->setItem(r, c + 1, new QTableWidgetItem(celle.at(c)));
    }
}

// --- checking and opening a component ------------------------------------------------------

QString frmComposizioni::rifiutoComponente(const QString& codice, bool nuovo, QString* tipo) {
    db::Database& db = archivio();
    // These two tests, like the one on the standard type further down, are for codes entering the
    // kit. With nuovo false a listed component can be opened and saved again even if its type is
    // no longer standard; it is still refused if its article is missing or composite.
    if (nuovo) {
        if (codice.toUpper() == CODICEart.toUpper())
            return QStringLiteral("Attenzione: Impossibile includere l'articolo base nella composizione.");
        if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_comp WHERE CODBASE = ? AND CODICE = ? LIMIT 1"), {CODICEart, codice})
                .isValid())
            return QStringLiteral("Attenzione: Articolo già presente nella composizione.");
    }
    // IFNULL turns a null type into an empty string, so an invalid result means that no article
    // has this code.
    const QVariant t = db.scalar(QStringLiteral("SELECT IFNULL(TART, '') FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice});
    if (!t.isValid())
        return QStringLiteral("Attenzione: Articolo inesistente.");
    const QString u = t.toString().toUpper();
    // Filled in as soon as the article is found, even if the type is then refused; the returns
    // above leave it untouched.
    if (tipo)
        *tipo = u;
    // A composite article cannot be a component, so a kit stays one level deep.
    if (u == QLatin1String("C"))
        return QStringLiteral("Attenzione: Impossibile inserire articolo (articolo composto).");
    if (nuovo && !tipoStandard(u))
        return QStringLiteral("Attenzione: Si possono inserire solo articoli tipo 'standard'.");
    return {};
}

void frmComposizioni::mostraArticolo(db::Recordset& art) {
    // Reads the current row without testing for the end: both callers have first had
    // rifiutoComponente confirm that the article exists. The quantity, percentage and kit price
    // are left to them.
    Txtbc->setText(art[QStringLiteral("BC")].str());
    Txtcod->setText(art[QStringLiteral("CODICECASA")].str());
    Txtdes->setText(art[QStringLiteral("DESCRIZ")].str());
    TXTUM->setText(art[QStringLiteral("UM")].isNull() ? QStringLiteral("Nr") : art[QStringLiteral("UM")].str());
    txtlist1->setText(finestre::testo(art[QStringLiteral("PREZZO")].cur()));
    Txtiva->setText(art[QStringLiteral("CODIVA")].str());
    txtvolume->setText(art[QStringLiteral("VOLUME")].str());
}

bool frmComposizioni::VERIFICAcomponente() {
    // Set to true as the last step, so a path that leaves the block early returns false.
    bool accettato = false;
    finestre::esegui([&] {
        const QString codice = TXTCODICE->text();
        QString tipo;
        const QString rifiuto = rifiutoComponente(codice, true, &tipo);
        // The kind of refusal is recognised by its wording: "articolo base" and "già presente"
        // must stay in the messages of rifiutoComponente, or the field would no longer be emptied.
        if (!rifiuto.isEmpty()) {
            MsgBox(rifiuto, dialogs::vbOKOnly);
            // The base article or a component already listed empties the field.
            if (rifiuto.contains(QStringLiteral("articolo base")) || rifiuto.contains(QStringLiteral("già presente")))
                TXTCODICE->clear();
            TXTCODICE->setFocus();
            return;
        }
        db::Recordset art =
            archivio().openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice});
        mostraArticolo(art);
        // The article's own price is proposed as the kit price only if the base article has none.
        // With a base price of 10 the field is left alone, which avoids leading the user into the
        // double-price question asked on saving.
        const QString prezzoBase = finestre::testoEditore(editore(), QStringLiteral("txtlist1"));
        if (!vb::IsNumeric(prezzoBase) || numero(prezzoBase).isZero())
            txtprecomp->setText(txtlist1->text());
        // Enabled before the focus is moved, since a disabled widget cannot receive it.
        for (QWidget* w : std::initializer_list<QWidget*>{txtprecomp, txtqua, txtperc, chkdasta})
            w->setEnabled(true);
        tastiAperto(false);
        // The state and the open code change together; SALVAcomponente relies on both to decide
        // how strictly to check the code again.
        stato_ = Stato::Nuovo;
        codiceAperto_ = codice;
        txtprecomp->setFocus();
        accettato = true;
    });
    return accettato;
}

void frmComposizioni::TXTCODICE_Invio() {
    finestre::esegui([this] {
        // Existence is tested before VERIFICAcomponente, which looks for duplicates first: a code
        // still listed in the kit whose article is gone is thus reported as missing and not as
        // already present.
        if (!archivio()
                 .scalar(QStringLiteral("SELECT 1 FROM vlm_art WHERE CODICE = ? LIMIT 1"), {TXTCODICE->text()})
                 .isValid()) {
            MsgBox(QStringLiteral("Attenzione: Articolo inesistente."), dialogs::vbOKOnly);
            TXTCODICE->setFocus();
            return;
        }
        VERIFICAcomponente();
    });
}

// Opens a listed component from two sources: the article's data come from vlm_art, the kit's
// values from the cells of the row.
void frmComposizioni::CARICAcomponente(int riga) {
    finestre::esegui([&] {
        QTableWidgetItem* it = composizione->item(riga, 0);
        const QString tag = it ? it->data(Qt::UserRole).toString() : QString();
        // An absent cell and the row of an empty kit both end here, with the state unchanged.
        if (tag.isEmpty() || tag.toUpper() == kNessuna) {
            composizione->setFocus();
            return;
        }
        TXTCODICE->setText(tag);
        const QString rifiuto = rifiutoComponente(tag, false);
        if (!rifiuto.isEmpty()) {
            MsgBox(rifiuto, dialogs::vbOKOnly);
            composizione->setFocus();
            return;
        }
        db::Recordset art = archivio().openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE CODICE = ? LIMIT 1"), {tag});
        mostraArticolo(art);
        auto cella = [&](int c) {
            QTableWidgetItem* i = composizione->item(riga, c);
            return i ? i->text() : QString();
        };
        // Must follow mostraArticolo, which has just written the article's description: the one
        // kept in the kit row replaces it.
        Txtdes->setText(cella(1));
        txtprecomp->setText(cella(4));
        txtqua->setText(cella(2));
        txtperc->setText(cella(3));
        chkdasta->setChecked(cella(5).toUpper() == QLatin1String("SI"));
        TXTconai->setText(cella(6));
        chkcolli->setChecked(cella(8).toUpper() == QLatin1String("S"));
        // An empty type is shown as Scarico, and "C" falls through to Carico. On saving,
        // tipoMovimento turns the text back into S, T or C.
        const QString t = cella(7);
        if (t.isEmpty() || t == QLatin1String("S") || t.toUpper() == QLatin1String("SCARICO"))
            TIPOmovi->setEditText(QStringLiteral("Scarico"));
        else if (t == QLatin1String("T") || t.toUpper() == QLatin1String("TUTTI"))
            TIPOmovi->setEditText(QStringLiteral("Tutti"));
        else
            TIPOmovi->setEditText(QStringLiteral("Carico"));
        for (QWidget* w : std::initializer_list<QWidget*>{txtprecomp, txtqua, txtperc, chkdasta})
            w->setEnabled(true);
        tastiAperto(true);
        stato_ = Stato::Elencato;
        // The code as stored, which ELIMINAcomponente uses to find the row and SALVAcomponente to
        // see whether the code has been changed.
        codiceAperto_ = tag;
        composizione->setFocus();
    });
}

// --- saving and removing -------------------------------------------------------------------

void frmComposizioni::SALVAcomponente() {
    if (stato_ == Stato::Nessuno) {
        TXTCODICE->setFocus();
        return;
    }
    // The checks run from the fields to the stored data. Each refusal shows its message, moves the
    // focus to the field concerned and leaves the block, so nothing is written until they have all
    // passed and the component stays open for correction.
    finestre::esegui([this] {
        auto rifiuta = [](const QString& m, QWidget* fuoco) {
            MsgBox(m, dialogs::vbOKOnly);
            fuoco->setFocus();
        };
        const QString codice = TXTCODICE->text();
        const QString qua = txtqua->text(), perc = txtperc->text(), prezzo = txtprecomp->text();
        const QString nonValido = QStringLiteral("Attenzione: Il valore digitato sul campo quantità o sul campo percentuale non è valido.");
        const QString manca = QStringLiteral("Attenzione: Non è stata inserita la quantità o la percentuale.");
        if (codice.isEmpty())
            return rifiuta(QStringLiteral("Attenzione: Non è stato selezionato l'articolo."), TXTCODICE);
        // Catches the plain cases by their text. A blank quantity with the "0" that
        // AZZERAinserimento puts in the percentage gets past this line and is stopped by the
        // zero() test below, once both values are known to be blank or numeric.
        if ((qua.isEmpty() && perc.isEmpty()) || (qua == QLatin1String("0") && perc == QLatin1String("0")))
            return rifiuta(manca, txtqua);
        // Refuses when neither figure is a number, for example "abc" with a blank percentage. If
        // only one is wrong, the two tests that follow name the right field.
        if (!vb::IsNumeric(qua) && !vb::IsNumeric(perc))
            return rifiuta(nonValido, txtqua);
        if (!perc.isEmpty() && !vb::IsNumeric(perc))
            return rifiuta(QStringLiteral("Attenzione: Il valore digitato sul campo percentuale non è valido."), txtperc);
        if (!qua.isEmpty() && !vb::IsNumeric(qua))
            return rifiuta(nonValido, txtqua);
        // A component that stands for nothing (no quantity and no percentage) is refused too.
        if (zero(qua) && zero(perc))
            return rifiuta(manca, txtqua);
        // A blank price is accepted and stored as zero.
        if (!prezzo.isEmpty() && !vb::IsNumeric(prezzo))
            return rifiuta(QStringLiteral("Attenzione: Il valore digitato sul campo prezzo non è valido."), txtprecomp);
        const std::optional<QString> conai = flagConai(TXTconai->text());
        if (!conai)
            return rifiuta(QStringLiteral("Attenzione: Il valore digitato sul campo conai non è valido (S o N)."), TXTconai);
        // The code saved is one that passed the entry check: the component opened, or a code
        // typed over it that is checked again now.
        const bool stessoCodice = codice.compare(codiceAperto_, Qt::CaseInsensitive) == 0;
        // With "A1" opened from the list, "a1" in the field counts as the same code, so its own
        // row is not taken for a duplicate. "B2" typed over it goes through all the tests for a
        // new component.
        const QString rifiuto = rifiutoComponente(codice, stato_ == Stato::Nuovo || !stessoCodice);
        if (!rifiuto.isEmpty())
            return rifiuta(rifiuto, TXTCODICE);
        const QString prezzoBase = finestre::testoEditore(editore(), QStringLiteral("txtlist1"));
        // Asks only if both prices are above or below zero: 5 in the kit and 10 on the base
        // article raise the question, a blank kit price does not. The default button is No.
        if (!zero(prezzo) && vb::IsNumeric(prezzoBase) && !numero(prezzoBase).isZero()) {
            const int r = MsgBox(
                QStringLiteral("Attenzione: Il prezzo di vendita è stato inserito sia nella composizione che nell'anagrafica.\n"
                               "In fase di vendita o carico i due prezzi verranno calcolati, si consiglia di togliere uno dei due prezzi.\n"
                               "Si vuole comunque continuare ?"),
                dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
            if (r != dialogs::vbYes) {
                txtprecomp->setFocus();
                return;
            }
        }
        db::Database& db = archivio();
        // The insert and the update are committed together, so a row holding nothing but its two
        // codes is not stored on its own.
        db::Transaction tr(db);
        // The row is looked up by the code now in the field. If there is none, a bare one is
        // inserted, and a single update then fills new and existing rows alike.
        const QVariant riga =
            db.scalar(QStringLiteral("SELECT rowid FROM vlm_comp WHERE CODBASE = ? AND CODICE = ? LIMIT 1"), {CODICEart, codice});
        qint64 rowid = 0;
        if (riga.isValid()) {
            rowid = riga.toLongLong();
        } else {
            db.execute(QStringLiteral("INSERT INTO vlm_comp (CODBASE, CODICE) VALUES (?, ?)"), {CODICEart, codice});
            rowid = db.lastInsertRowId();
        }
        QString sql = QStringLiteral("UPDATE vlm_comp SET PERC = ?, QTA = ?, PREZZO = ?, STAMPA = ?, CONAI = ?, "
                                     "TIPOMOVI = ?, DESCRIZ = ?");
        // The values follow the order of the question marks, percentage before quantity, unlike
        // the grid. The optional packages flag comes next and the rowid last.
        QVariantList v{numero(perc).toVariant(), numero(qua).toVariant(), numero(prezzo).toVariant(),
                       chkdasta->isChecked() ? QStringLiteral("S") : QStringLiteral("N"), *conai,
                       tipoMovimento(TIPOmovi->currentText()), Txtdes->text()};
        if (util::currentEdition().isFull()) {
            sql += QStringLiteral(", CALCcolli = ?");
            v << (chkcolli->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
        }
        sql += QStringLiteral(" WHERE rowid = ?");
        v << rowid;
        db.execute(sql, v);
        tr.commit();
        // The grid is read again after the commit, because opening a row takes its values from the
        // cells.
        CARICAlista();
        AZZERAinserimento();
    });
}

// Asks for confirmation with No as the default. The inner select limits the removal to one row
// even if the code were listed twice, since SQLite as usually built takes no LIMIT on a DELETE.
void frmComposizioni::ELIMINAcomponente() {
    finestre::esegui([this] {
        if (MsgBox(QStringLiteral("Si vuole veramente rimuovere l'articolo dalla composizione ?"),
                   dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
            composizione->setFocus();
            return;
        }
        // The component listed is removed, whatever has been typed over its code meanwhile.
        archivio().execute(QStringLiteral("DELETE FROM vlm_comp WHERE rowid = (SELECT rowid FROM vlm_comp "
                                          "WHERE CODBASE = ? AND CODICE = ? LIMIT 1)"),
                           {CODICEart, codiceAperto_});
        CARICAlista();
        AZZERAinserimento();
    });
}

// The common way back to the idle state after a save, a removal, Esc or the title bar. It touches
// the form alone; what was typed and not saved is lost.
void frmComposizioni::AZZERAinserimento() {
    RIPRISTINAcolori();
    for (QLineEdit* e : {TXTCODICE, Txtdes, Txtcod, txtprecomp, txtlist1, txtqua})
        e->clear();
    // The percentage restarts from "0" and not blank, while the quantity is emptied; the save
    // treats both as nothing entered.
    txtperc->setText(QStringLiteral("0"));
    chkdasta->setChecked(true);
    chkcolli->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtprecomp, txtqua, txtperc, chkdasta})
        w->setEnabled(false);
    keyBar()->setEnabled(true);
    tastiNessuno(false);
    stato_ = Stato::Nessuno;
    codiceAperto_.clear();
    TXTCODICE->setEnabled(true);
    TXTCODICE->setFocus();
}

// --- searches --------------------------------------------------------------------------------

QString frmComposizioni::RICERCAarticolo(const QString& tasto) {
    // The key bar is off while the search runs, so its buttons cannot start a second one on top of
    // it.
    keyBar()->setEnabled(false);
    QString risposta;
    finestre::esegui([&] { risposta = ricercaComposizione(tasto, TXTCODICE->text()); });
    keyBar()->setEnabled(true);
    // A cancelled search is reported as an empty string, so callers have one case to test.
    return risposta == ANNULLATO ? QString() : risposta;
}

void frmComposizioni::ricerca(const QString& tasto) {
    const QString risposta = RICERCAarticolo(tasto);
    // The answer replaces what was typed, so a cancelled search empties the field. A code found
    // goes through the same checks as one entered by hand.
    TXTCODICE->setText(risposta);
    if (!risposta.isEmpty()) {
        VERIFICAcomponente();
        return;
    }
    keyBar()->setEnabled(true);
    TXTCODICE->setEnabled(true);
    TXTCODICE->setFocus();
}

// The search keys differ only in the name passed on, which tells ricercaComposizione what to
// search by.
void frmComposizioni::ESEGUEtastoF1() {
    ricerca(QStringLiteral("F1"));
}
void frmComposizioni::ESEGUEtastoF2() {
    ricerca(QStringLiteral("F2"));
}
// F3 changes with the state: it removes a listed component, searches when nothing is open, and
// does nothing for a new component.
void frmComposizioni::ESEGUEtastoF3() {
    if (stato_ == Stato::Elencato)
        ELIMINAcomponente();
    else if (stato_ == Stato::Nessuno)
        ricerca(QStringLiteral("F3"));
}
void frmComposizioni::ESEGUEtastoF4() {
    SALVAcomponente();
}
void frmComposizioni::ESEGUEtastoF6() {
    ricerca(QStringLiteral("F6"));
}
void frmComposizioni::ESEGUEtastoF7() {
    ricerca(QStringLiteral("F7"));
}
void frmComposizioni::ESEGUEtastoF8() {
    ricerca(QStringLiteral("F8"));
}
void frmComposizioni::ESEGUEtastoF10() {
    ricerca(QStringLiteral("F10"));
}

// Works in two steps: with a component open it only abandons the entry, and the next press closes
// the form.
void frmComposizioni::ESEGUEtastoESC() {
    if (stato_ != Stato::Nessuno) {
        AZZERAinserimento();
        return;
    }
    if (QWidget* e = editore())
        e->setEnabled(true);
    Unload();
}

// --- keys ------------------------------------------------------------------------------------

bool frmComposizioni::eventFilter(QObject* o, QEvent* e) {
    // Watches focus changes only and hands every event on to the base class, so nothing is
    // consumed here.
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut))
        return Form::eventFilter(o, e);
    auto* testo = qobject_cast<QLineEdit*>(w);
    if (e->type() == QEvent::FocusIn) {
        // The article's fields and the levy turn the flag on, the code, the grid and the
        // component's figures turn it off. The handlers set up in preparaCampi read it to choose
        // the keys and what Enter does.
        if (w == Txtcod || w == Txtbc || w == TXTUM || w == Txtiva || w == txtlist1 || w == txtvolume || w == TXTconai)
            TASTOinvio = true;
        else if (w == TXTCODICE || w == composizione || w == Txtdes || w == txtqua || w == txtperc || w == txtprecomp)
            TASTOinvio = false;
        // The caret goes to the start of the figure. The three widgets are line edits, so testo is
        // not null here.
        if (w == txtqua || w == txtperc || w == txtprecomp)
            testo->setCursorPosition(0);
    }
    return Form::eventFilter(o, e);
}

} // namespace velmo::articles
