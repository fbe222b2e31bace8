/*
 * Edits the entries of one code table kept in vlm_alt, where COD together with TIP picks the row.
 * A MembroTabella descriptor (M) supplies the captions, the TIP and the list of extra fields; the
 * constructor builds the boxes from it, and loading and saving walk the same list. The window has
 * two states held in STATOmodifica: no entry shown, with the code box open, or an entry shown,
 * with the code locked. CARICAcodice leads into the second state and AZZERAmaschera back to the
 * first, after a save, a deletion or Esc. Whoever changes STATOmodifica must then call
 * tasti_->aggiorna(), because the key table reads the state from it.
 */
#include "registries/frmTabella.h"

#include "lookup/codici.h"
#include "lookup/controlli.h"
#include "lookup/memoria.h"
#include "lookup/ricerca.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "registries/archivio.h"
#include "registries/tabelle_codici.h"
#include "registries/valore_proposto.h"
#include "util/battitura_cifre.h"
#include "util/edition.h"
#include "util/module1.h"

#include "ui_frmTabella.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmo::registries {

namespace {

const QString kInesistente = QStringLiteral("Attenzione: Codice inesistente.");
// Compared literally in SALVAcodice: it is the one text without a code that is accepted there as
// "no zone", so the list entry and this constant must stay the same string.
const QString kNessunaZona = QStringLiteral("NESSUNA ZONA");

// A number as the editor shows it: plain, with the decimal comma ("22", "12,5").
QString numeroTesto(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return QStringLiteral("0");
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 shows as "0,3", not
    // as 0,30000000000000004.
    QString t = QString::number(v.toDouble(), 'g', 15);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A box shown in its format reads back as the number it shows: the digit grouping dropped, a
// negative number written in parentheses after "$" ("($1.234,5000)") taken back to its sign.
QString numeroMostrato(QString t) {
    // Every full stop counts as grouping, so the text must carry a decimal comma: "1.234,50"
    // becomes "1234,50", while "12.5" would become "125".
    t = t.trimmed().remove(QLatin1Char('.'));
    // Traced: "($1.234,5000)" has already lost its stop, the parentheses go and leave
    // "$1234,5000", then the sign goes and "-1234,5000" is returned. A "$" outside parentheses is
    // left in place.
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        t = t.mid(1, t.size() - 2).trimmed();
        if (t.startsWith(QLatin1Char('$')))
            t = t.mid(1);
        t.prepend(QLatin1Char('-'));
    }
    return t;
}

// The two numeric kinds are typed, aligned and checked alike; they part in SALVAcodice, where
// Numero is bound as a number and NumeroTesto as text.
bool numerico(const CampoTabella& c) {
    return c.tipo == TipoCampo::Numero || c.tipo == TipoCampo::NumeroTesto;
}

} // namespace

frmTabella::frmTabella(const MembroTabella& membro, QWidget* parent)
    : Form(QString::fromLatin1(membro.finestra), parent), M(membro) {
    // Only a local: the widgets belong to the window through Qt's parentage, so the pointers
    // copied from it stay valid after the constructor ends.
    Ui::frmTabella ui;
    ui.setupUi(this);
    setWindowTitle(QString::fromUtf8(M.caption));
    txtCodice = ui.txtCodice;
    Txtdescriz = ui.Txtdescriz;
    ALTRIDATI = ui.ALTRIDATI;
    ui.Lblragsoc->setText(QString::fromUtf8(M.etichettaDescrizione));
    // Enter that no field moves on with stays with the control (the keys are the table's).
    setKeyDispatch(false);

    // Holds the fields in the order they are moved through. It also decides which widgets
    // reazioni_ follows and campoDi recognises, so a field missing here would get no focus
    // handling.
    ordine_ = {txtCodice, Txtdescriz};
    auto* g = ui.gridAltri;
    const bool pochi = M.campi.size() <= 3;
    int i = 0;
    for (const CampoTabella& c : M.campi) {
        // A field left out here has no widget. The later loops over M.campi skip it for that
        // reason, and a save therefore leaves its column as stored.
        if (c.soloCompleta && !util::currentEdition().isFull())
            continue;
        QWidget* w = nullptr;
        if (c.tipo == TipoCampo::Zona) {
            auto* box = new QComboBox(ALTRIDATI);
            box->setEditable(true);
            // Otherwise Enter would add whatever was typed to the list, which must hold only the
            // zones read by caricaZone.
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setMinimumContentsLength(25);
            w = box;
        } else {
            auto* e = new QLineEdit(ALTRIDATI);
            e->setMaxLength(c.lunghezza);
            // About as wide as what it holds.
            e->setMinimumWidth(std::min(c.lunghezza, 60) * fontMetrics().averageCharWidth() + 12);
            if (c.lunghezza <= 12)
                e->setMaximumWidth(std::max(c.lunghezza, 4) * fontMetrics().averageCharWidth() + 24);
            if (numerico(c))
                e->setAlignment(Qt::AlignRight);
            w = e;
        }
        w->setObjectName(QString::fromLatin1(c.nome));
        if (c.suggerimento)
            w->setToolTip(QString::fromUtf8(c.suggerimento));
        auto* l = new QLabel(QString::fromUtf8(c.etichetta), ALTRIDATI);
        l->setBuddy(w);
        // Note lines one under the other; other fields in two columns (one row for a few).
        const int riga = c.tipo == TipoCampo::Riga || pochi ? (pochi ? 0 : i) : i / 2;
        // Labels take the even columns, boxes the one to their right. With up to three fields, the
        // third (i = 2) lands in row 0, columns 4 and 5; with more, the fourth (i = 3) lands in
        // row 1, columns 2 and 3. A Riga field among many starts at column 0 of row i.
        const int col = c.tipo == TipoCampo::Riga ? 0 : pochi ? 2 * i : 2 * (i % 2);
        g->addWidget(l, riga, col);
        g->addWidget(w, riga, col + 1);
        // Keyed by the upper-case name; a direct lookup in campi_ has to fold the name the same
        // way.
        campi_.insert(QString::fromLatin1(c.nome).toUpper(), w);
        ordine_.push_back(w);
        // Advances only for fields really built, so one skipped for the edition leaves no hole in
        // the grid.
        ++i;
    }
    // Spare width goes after the fields, so that short boxes stay beside their labels.
    g->setColumnStretch(g->columnCount(), 1);
    if (M.campi.empty())
        ALTRIDATI->hide();
    for (size_t k = 1; k < ordine_.size(); ++k)
        setTabOrder(ordine_[k - 1], ordine_[k]);
    // The field table: whether Enter and the keys act from the field, the number
    // selected on entry and put in its format when left.
    reazioni_ = std::make_unique<forms::Campi>(*this);
    for (QWidget* w : ordine_)
        reazioni_->segui(w);
    // Runs with dentro true when a field is entered and false when it is left. The code box and
    // the combos switch DESCRIZIONEattiva off, the description switches it on, and another field
    // changes it only if its descriptor says so; otherwise the value set by the previous field
    // carries on.
    reazioni_->comune([this](QWidget* w, bool dentro) {
        if (dentro) {
            if (w == txtCodice || qobject_cast<QComboBox*>(w))
                DESCRIZIONEattiva = false;
            else if (w == Txtdescriz)
                DESCRIZIONEattiva = true;
            else
                for (const CampoTabella& c : M.campi)
                    if (campo(QString::fromLatin1(c.nome)) == w) {
                        if (c.attivaTasti)
                            DESCRIZIONEattiva = true;
                        if (c.tastiNumerici)
                            DESCRIZIONEattiva = false;
                    }
            if (auto* l = qobject_cast<QLineEdit*>(w); l && w != txtCodice && w != Txtdescriz)
                l->selectAll();
        } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
            for (const CampoTabella& c : M.campi)
                if (c.formato && campo(QString::fromLatin1(c.nome)) == w) {
                    // The text may already be in its format from an earlier visit, so grouping and
                    // parentheses are undone before it is read again. A text that is no number is
                    // left as typed, for SALVAcodice to deal with.
                    const QString t = numeroMostrato(l->text());
                    if (vb::IsNumeric(t))
                        l->setText(vb::Format(QVariant(vb::CDbl(t)), QString::fromLatin1(c.formato)));
                }
        }
    });

    if (M.gruppoFidelity && util::currentEdition().isFull())
        CMD(7)->setText(QStringLiteral("F&7 Crea gruppo     Fidelity card"));
    // Room for the caption F3 takes while an entry is shown.
    {
        // The width is measured with the longer caption and the first one is put back, so the
        // button does not change size when an entry is shown or dropped.
        QPushButton* b = CMD(3);
        const QString t = b->text();
        b->setText(QStringLiteral("F&3 Elimina"));
        b->setMinimumWidth(b->sizeHint().width());
        b->setText(t);
    }

    const auto elimina = [this] { return M.elimina && util::currentEdition().isFull(); };
    const auto gruppo = [this] { return M.gruppoFidelity && util::currentEdition().isFull(); };
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    // State 0 is "no entry shown", state 1 "entry shown"; the pairs of flags and captions follow
    // that order. F4 with {false, true} therefore works only on a loaded entry, F1 and F5 only
    // before one is loaded. The actions run through azione.
    tasti_ = std::make_unique<forms::Tasti>(
        *this, [this] { return STATOmodifica ? 1 : 0; },
        std::vector<forms::Tasto>{
            {0, [this] { ESEGUEtastoESC(); }},
            {1, [this] { ESEGUEtastoF1(); }, {true, false}},
            {2, {}, {false, false}},
            {3, [this] { ELIMINAcodice(); }, {false, true}, {s("F&3"), s("F&3 Elimina")}, elimina},
            {4, [this] { SALVAcodice(); }, {false, true}, {{}, s("F&4 Salva")}},
            {5, [this] { NUOVOcodice(); }, {true, false}, {s("F&5 Nuovo")}},
            {6, {}, {false, false}},
            {7, [this] { ESEGUEtastoF7(); }, {true, true}, {}, gruppo},
            {8, {}, {false, false}},
            {9, [this] { richiama("MOD"); }, {true, false}},
            {10, {}, {false, false}},
            {11, [this] { richiama("INS"); }, {true, false}},
        },
        [this](const std::function<void()>& f) { azione(f); });
    // Esc acts anywhere, the other keys from the code box and once the description or a field
    // that lets them was entered (DESCRIZIONEattiva); Enter then moves to the next field. F11
    // pressed in the code box, where a new entry's code is typed, does nothing: only its button
    // recalls the last code inserted.
    setTastiera(tasti_.get(), [this](int k, QWidget* w) {
        return k == 0 || DESCRIZIONEattiva || (campoDi(w) == txtCodice && k != 11);
    });
    // While DESCRIZIONEattiva is off Enter is not taken here, which leaves it to the field's own
    // handler: in the code box that means loading the entry, in a zone box checking the zone.
    setInvio([this](QWidget* target) {
        if (!DESCRIZIONEattiva)
            return false;
        QWidget* w = campoDi(target);
        focusNextField(w ? w : target);
        return true;
    });
    // The fields' own keys: the code box's Enter, the zone checked on Enter, the postcode that
    // fills the town, the number boxes that move on with Enter and refuse what is not a figure.
    forms::Campo codice{txtCodice, {}, {}};
    codice.invio = [this] { azione([this] { txtCodice_KeyDown(); }); };
    reazioni_->dichiara(codice);
    for (const CampoTabella& c : M.campi) {
        QWidget* w = campo(QString::fromLatin1(c.nome));
        if (!w)
            continue;
        if (auto* zona = qobject_cast<QComboBox*>(w)) {
            forms::Campo z{zona, {}, {}};
            z.invio = [this, zona] { azione([this, zona] { zona_KeyDown(zona); }); };
            reazioni_->dichiara(z);
        }
        // Null for a zone combo, so none of the declarations below apply to it.
        auto* box = qobject_cast<QLineEdit*>(w);
        using T = forms::TastoCampo;
        if (box && c.tastiNumerici)
            reazioni_->dichiara({.campo = box,
                                 .alTasto = {T::ferma(T::Invio, [this, box] { focusNextField(box); }),
                                             util::filtroCifre(box, util::Filtro::Semplice)}});
        else if (box && c.tipo == TipoCampo::Cap)
            reazioni_->dichiara({.campo = box, .alTasto = {T::evento(T::Ogni, [this, box](QKeyEvent* e) {
                                     // Esc is left out so that dropping the entry or closing the
                                     // window does not first look up a postcode.
                                     if (e->key() != Qt::Key_Escape)
                                         azione([this, box] { cap_KeyDown(box); });
                                     return false;
                                 })}});
        if (box && c.regola)
            caselle::dichiara(box, *c.regola);
        // A full stop typed in a number box is its decimal comma.
        if (box && numerico(c)) {
            reazioni_->dichiara({.campo = box, .alTasto = {util::battituraCifre(box, util::Virgola::Libera, util::Inizio::Inserisce)}});
            util::proponeEntrando(box);
        }
    }
}

// Climbs from the widget that got the key to the field holding it, since a field may have inner
// widgets, as an editable combo has its line edit. Gives null for anything outside ordine_, such
// as the buttons.
QWidget* frmTabella::campoDi(QWidget* target) const {
    for (QWidget* w = target; w && w != this; w = w->parentWidget())
        if (std::find(ordine_.begin(), ordine_.end(), w) != ordine_.end())
            return w;
    return nullptr;
}

// Destroying the unique_ptr members reazioni_ and tasti_ needs their complete types, which are
// known here.
frmTabella::~frmTabella() = default;

// COSA_RICHIAMO, when set, takes the place of the descriptor's TIP in the queries, the search and
// the last-code memory alike.
QString frmTabella::tip() const {
    return COSA_RICHIAMO.isEmpty() ? QString::fromLatin1(M.tip) : COSA_RICHIAMO;
}

void frmTabella::azione(const std::function<void()>& f) { eseguiSegnalando(f); }

// The code alone is not enough: the same COD may stand under another TIP as an entry of a
// different table.
bool frmTabella::esiste(const QString& codice) const {
    return archivioDitta()
        .scalar(QStringLiteral("SELECT 1 FROM vlm_alt WHERE COD = ? AND TIP = ? LIMIT 1"), {codice, tip()})
        .isValid();
}

// --- opening and closing ------------------------------------------------------------------------

void frmTabella::Form_Load() {
    // A value the caller set before loading wins; otherwise the descriptor's own is fixed here.
    if (COSA_RICHIAMO.isEmpty())
        COSA_RICHIAMO = QString::fromLatin1(M.tip);
    if (auto* p = parentWidget() ? parentWidget()->window() : nullptr; p && !p->windowIcon().isNull())
        setWindowIcon(p->windowIcon());
    // The lists are emptied first, so loading the window again does not double the zones.
    for (QWidget* w : campi_)
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->clear();
            caricaZone(c);
        }
    util::CARICAposizioneform(*this, QString::fromLatin1(M.chiavePosizione));
    // Never smaller than its fields and key captions need.
    resize(size().expandedTo(minimumSizeHint()));
    DESCRIZIONEattiva = false;
    AZZERAmaschera();
}

// The code box is disabled while an entry is shown and could not take the focus, so the
// description gets it instead.
void frmTabella::Form_Activate() {
    if (txtCodice->isEnabled())
        txtCodice->setFocus();
    else
        Txtdescriz->setFocus();
}

void frmTabella::Form_Unload() { util::SALVAposizioneform(*this, QString::fromLatin1(M.chiavePosizione)); }

void frmTabella::caricaZone(QComboBox* c) {
    // The zones as the registry windows list them, after "NESSUNA ZONA".
    db::Recordset rs = archivioDitta().openRecordset(QStringLiteral("SELECT DES, COD FROM vlm_alt WHERE TIP = 'CZ' ORDER BY DES"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString cod = rs[QStringLiteral("COD")].str();
        if (cod.isEmpty())
            continue;
        // Added just before the first real zone: with no zones in the table the list stays wholly
        // empty.
        if (c->count() == 0)
            c->addItem(kNessunaZona);
        // The code travels inside the visible text, and SALVAcodice takes it back out with
        // ESTRAEcodicelista; the two must keep agreeing on the form.
        c->addItem(rs[QStringLiteral("DES")].str() + lookup::CODICExlista(cod));
    }
    // Qt makes the first item added to an empty combo the current one, which would show a zone
    // nobody chose.
    c->setEditText(QString());
}

// --- keys ---------------------------------------------------------------------------------------

void frmTabella::txtCodice_KeyDown() {
    // Enter on an empty code box acts as F5, which proposes an automatic code.
    if (txtCodice->text().isEmpty()) {
        tasti_->esegui(5);
        return;
    }
    if (!esiste(txtCodice->text())) {
        MsgBox(kInesistente, dialogs::vbOKOnly);
        txtCodice->setFocus();
        return;
    }
    CARICAcodice();
}

void frmTabella::cap_KeyDown(QLineEdit* cap) {
    // The town from the postcode as it stands before the key: only into an empty town.
    QLineEdit* citta = nullptr;
    for (const CampoTabella& c : M.campi)
        if (c.tipo == TipoCampo::Citta)
            citta = qobject_cast<QLineEdit*>(campo(QString::fromLatin1(c.nome)));
    // A town already present is never overwritten. As the lookup precedes the key, typing the last
    // 0 of 00100 searches for "0010", and the next key searches for the full "00100".
    if (!citta || !citta->text().isEmpty() || cap->text().isEmpty())
        return;
    QString comune = lookup::CONTROLLACAP(cap->text());
    if (!comune.isEmpty())
        proponi(citta, util::ESTRAEcodicelista(comune, true));
}

bool frmTabella::zona_KeyDown(QComboBox* c) {
    QString tipo = QStringLiteral("CODZONA");
    const QString voce = CONTROLLAcombobox(tipo, c->currentText(), QStringLiteral("CZ"));
    // The typed text gives way to the entry found. When nothing matches the box is emptied and
    // keeps the focus; otherwise the focus moves on.
    c->setEditText(voce);
    if (!voce.isEmpty())
        focusNextField(c);
    return true;
}

// --- keys -------------------------------------------------------------------------------------

void frmTabella::ESEGUEtastoESC() {
    // Two steps: the first Esc drops the entry shown, with its unsaved changes and without asking,
    // and the next one closes the window.
    if (STATOmodifica)
        AZZERAmaschera();
    else
        Unload();
}

void frmTabella::ESEGUEtastoF1() {
    QString testo = txtCodice->text();
    QString tipo = QString::fromLatin1(M.tipoRicerca), filtro = tip(), lista = QStringLiteral("H-GRU"),
            ordine = QStringLiteral(" order by DES "), modo = QStringLiteral("UGUALE"), finestra;
    int catalogo = 0, unifica = 1;
    // The buttons are off during the search, so a second action cannot start in the middle of it.
    // Both ways out, normal and by exception, must turn them on again.
    findChild<QWidget*>(QStringLiteral("AZIONI"))->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString scelto;
    try {
        scelto = lookup::RICERCAanagrafiche(QStringLiteral("des"), testo, tipo, filtro, lista, ordine, catalogo, unifica,
                                            modo, finestra);
    } catch (...) {
        // Qt stacks override cursors: each one set needs its own restore, or the wait cursor would
        // remain. The exception then goes on to azione.
        QApplication::restoreOverrideCursor();
        findChild<QWidget*>(QStringLiteral("AZIONI"))->setEnabled(true);
        throw;
    }
    QApplication::restoreOverrideCursor();
    findChild<QWidget*>(QStringLiteral("AZIONI"))->setEnabled(true);
    // This word is the search's answer for no choice. It is turned into an empty code, so the code
    // box is cleared rather than filled with it.
    if (scelto == QLatin1String("CAMPONULLO"))
        scelto.clear();
    txtCodice->setText(scelto);
    if (scelto.isEmpty()) {
        txtCodice->setFocus();
        return;
    }
    CARICAcodice();
}

void frmTabella::ESEGUEtastoF7() {
    const QString fc = QStringLiteral("F-C");
    // The group is created the first time only; afterwards F7 just opens the existing entry.
    if (!esiste(fc))
        archivioDitta().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES (?, ?, ?)"),
                           {tip(), fc, QStringLiteral("Generico per punti fidelity card")});
    // Has to come before the code is written, because it empties the code box. Unsaved changes to
    // the entry shown are dropped.
    if (STATOmodifica)
        AZZERAmaschera();
    txtCodice->setText(fc);
    CARICAcodice();
}

// Reads back what SALVAcodice stored with "SCRIVE": "MOD" for the last code changed, "INS" for the
// last one inserted, each kept per table through tip().
void frmTabella::richiama(const char* tipo) {
    QString chiave = tip(), t = QString::fromLatin1(tipo), modo = QStringLiteral("LEGGE");
    txtCodice->setText(lookup::ULTIMOinseritomodificato(chiave, t, modo, txtCodice->text()));
    if (txtCodice->text().isEmpty()) {
        txtCodice->setFocus();
        return;
    }
    CARICAcodice();
}

// --- showing, saving, new, delete ---------------------------------------------------------------

void frmTabella::CARICAcodice() {
    if (txtCodice->text().isEmpty()) {
        txtCodice->setFocus();
        return;
    }
    db::Recordset rs = archivioDitta().openRecordset(QStringLiteral("SELECT * FROM vlm_alt WHERE COD = ? AND TIP = ?"),
                                                {txtCodice->text(), tip()});
    if (rs.EOF_()) {
        MsgBox(kInesistente, dialogs::vbOKOnly);
        txtCodice->setFocus();
        return;
    }
    QHash<QString, QVariant> riga;
    // Upper-case keys make the lookups in mostraCampi independent of how the database spells the
    // column names.
    for (const QString& n : rs.fieldNames())
        riga.insert(n.toUpper(), rs[n].value());
    // From here on the box is the key of the row: the UPDATE and the DELETE take COD from it, so
    // it must not change while the entry is shown.
    txtCodice->setEnabled(false);
    Txtdescriz->setText(riga.value(QStringLiteral("DES")).toString());
    mostraCampi(riga);
    ALTRIDATI->setEnabled(true);
    // Set before aggiorna(), which would otherwise still see the state with no entry shown.
    STATOmodifica = true;
    tasti_->aggiorna();
    // Entering the description also turns DESCRIZIONEattiva on, and with it the function keys.
    Txtdescriz->setFocus();
}

void frmTabella::mostraCampi(const QHash<QString, QVariant>& riga) {
    auto testo = [&](const char* col) { return riga.value(QString::fromLatin1(col).toUpper()).toString(); };
    for (const CampoTabella& c : M.campi) {
        QWidget* w = campo(QString::fromLatin1(c.nome));
        if (!w)
            continue;
        if (c.tipo == TipoCampo::Zona) {
            auto* box = static_cast<QComboBox*>(w);
            const QString cod = testo(c.colonna);
            QString voce;
            if (!cod.isEmpty()) {
                voce = lookup::CARICAdescrALT(cod, QStringLiteral("CZ"), false, false, false);
                // A zone deleted meanwhile stays the entry's zone until the user changes it.
                if (voce.isEmpty())
                    voce = QStringLiteral("ZONA SCONOSCIUTA") + lookup::CODICExlista(cod);
            }
            box->setEditText(voce);
            continue;
        }
        auto* e = static_cast<QLineEdit*>(w);
        switch (c.tipo) {
        case TipoCampo::Numero: {
            // A null shows as an empty box when the field has a format and as "0" when it has
            // none; saved untouched, either becomes 0.
            const QVariant v = riga.value(QString::fromLatin1(c.colonna).toUpper());
            // A formatted box shows its number plain until it loses the focus, so that saving
            // what was loaded keeps every decimal.
            e->setText(c.formato && (v.isNull() || !v.isValid()) ? QString() : numeroTesto(v));
            break;
        }
        case TipoCampo::NumeroTesto: {
            // Shown as stored, without passing through a number, so the text keeps its own form.
            const QString t = testo(c.colonna);
            e->setText(t.isEmpty() ? QStringLiteral("0") : t);
            break;
        }
        case TipoCampo::Indirizzo:
            // Every writer keeps the address in both columns; the second is the one shown.
            e->setText(testo(c.colonna2));
            break;
        case TipoCampo::Riga:
            e->setText(testo(c.colonna) + testo(c.colonna2) + testo(c.colonna3));
            break;
        default:
            e->setText(testo(c.colonna));
        }
    }
}

// Only the combo's text is emptied; its list of zones stays for the next entry.
void frmTabella::svuotaCampi() {
    for (QWidget* w : campi_) {
        if (auto* c = qobject_cast<QComboBox*>(w))
            c->setEditText(QString());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
    }
}

bool frmTabella::SALVAcodice() {
    // Values checked first: a refused value writes nothing and keeps the entry shown.
    QStringList colonne{QStringLiteral("DES")};
    // colonne and valori grow in step because the placeholders are positional: a column added
    // without its value, or in another order, would shift all that follow. COD and TIP are
    // appended last, for the WHERE.
    QVariantList valori{Txtdescriz->text()};
    for (const CampoTabella& c : M.campi) {
        QWidget* w = campo(QString::fromLatin1(c.nome));
        if (!w)
            continue;
        const QString col = QString::fromLatin1(c.colonna);
        if (c.tipo == TipoCampo::Zona) {
            auto* box = static_cast<QComboBox*>(w);
            QString testo = box->currentText();
            QString cod = util::ESTRAEcodicelista(testo, false);
            // Only text that yields no code is looked up. An empty box and "NESSUNA ZONA" pass
            // through with an empty code, which takes the zone away from the entry.
            if (cod.isEmpty() && !box->currentText().trimmed().isEmpty() && box->currentText() != kNessunaZona) {
                // A zone code typed and not confirmed with Enter: kept when it is a zone.
                QString tipo = QStringLiteral("CODZONA");
                QString voce = CONTROLLAcombobox(tipo, box->currentText(), QStringLiteral("CZ"));
                if (voce.isEmpty()) {
                    MsgBox(QStringLiteral("Attenzione: zona inesistente."), dialogs::vbOKOnly);
                    box->setFocus();
                    return false;
                }
                box->setEditText(voce);
                cod = util::ESTRAEcodicelista(voce, false);
            }
            colonne << col;
            valori << cod;
            continue;
        }
        auto* e = static_cast<QLineEdit*>(w);
        QString t = e->text();
        if (c.formato) {
            t = numeroMostrato(t);
            if (t.isEmpty())
                t = QStringLiteral("0"); // an empty box is no commission
        }
        if (numerico(c)) {
            const bool ok = vb::IsNumeric(t);
            const double v = ok ? vb::CDbl(t) : 0;
            // A rate must satisfy 0 <= v < 100: 0 and 22 pass, -1 and 100 are refused. Refusal
            // also depends on the field having a messaggio; without one an unreadable number is
            // merely left out of the UPDATE below.
            if ((!ok || (c.aliquota && (v < 0 || v >= 100))) && c.messaggio) {
                MsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOKOnly);
                QApplication::processEvents();
                e->setFocus();
                return false;
            }
            if (!ok)
                continue; // the stored value stays
            colonne << col;
            // A Numero is bound as a double. A NumeroTesto goes through Currency and is written as
            // text with the decimal comma, such as "12,5", the form mostraCampi shows again.
            if (c.tipo == TipoCampo::Numero)
                valori << v;
            else
                valori << numeroTesto(vb::Currency::fromDouble(v).toDouble());
            continue;
        }
        switch (c.tipo) {
        case TipoCampo::Indirizzo:
            colonne << col << QString::fromLatin1(c.colonna2);
            valori << t << t;
            break;
        case TipoCampo::Riga:
            colonne << col << QString::fromLatin1(c.colonna2) << QString::fromLatin1(c.colonna3);
            // The line is cut by position: 70 characters give 30, 30 and 10. A shorter text writes
            // empty strings to the remaining columns, so nothing of an older, longer note
            // survives.
            valori << t.left(30) << t.mid(30, 30) << t.mid(60, 30);
            break;
        default:
            colonne << col;
            valori << t;
        }
    }

    db::Database& db = archivioDitta();
    db::Transaction tr(db);
    // Another workstation may have deleted the entry since it was loaded, and an UPDATE that
    // matches no row would pass unnoticed. Returning here leaves the transaction uncommitted with
    // nothing written.
    if (!esiste(txtCodice->text())) {
        MsgBox(kInesistente, dialogs::vbOKOnly);
        Txtdescriz->setFocus();
        return false;
    }
    // Only column names, taken from the descriptor, enter the statement's text, as in "DES = ?";
    // what the user typed is bound as values.
    QStringList assegna;
    for (const QString& c : colonne)
        assegna << c + QStringLiteral(" = ?");
    valori << txtCodice->text() << tip();
    db.execute(QStringLiteral("UPDATE vlm_alt SET ") + assegna.join(QStringLiteral(", ")) +
                   QStringLiteral(" WHERE COD = ? AND TIP = ?"),
               valori);
    tr.commit();
    // Must run before AZZERAmaschera, which resets NUOVOrecord and empties the code box, both read
    // here.
    QString chiave = tip(), tipo = NUOVOrecord ? QStringLiteral("INS") : QStringLiteral("MOD"), modo = QStringLiteral("SCRIVE");
    lookup::ULTIMOinseritomodificato(chiave, tipo, modo, txtCodice->text());
    AZZERAmaschera();
    return true;
}

void frmTabella::AZZERAmaschera() {
    NUOVOrecord = false;
    // The box has to be enabled before the setFocus at the end, since a disabled widget does not
    // take the focus.
    txtCodice->setEnabled(true);
    txtCodice->clear();
    Txtdescriz->clear();
    svuotaCampi();
    ALTRIDATI->setEnabled(false);
    STATOmodifica = false;
    tasti_->aggiorna();
    txtCodice->setFocus();
}

void frmTabella::NUOVOcodice() {
    // Codes are stored without outer blanks: " AB" and "AB" would look the same in every list.
    const QString codice = txtCodice->text().trimmed();
    if (codice.size() > 3) {
        MsgBox(QStringLiteral("Attenzione: Il codice non essere più lungo di tre caratteri."), dialogs::vbOKOnly);
        txtCodice->setFocus();
        return;
    }
    const QString domanda =
        codice.isEmpty()
            ? QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo record.")
            : QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo codice (") + codice +
                  QStringLiteral(")");
    // The second button, No, is the default: Enter on an empty code box leads here, and pressing
    // it once more must not create an entry.
    if (MsgBox(domanda, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
        txtCodice->setFocus();
        return;
    }
    NUOVOrecord = true;
    QString nuovo = codice;
    // An empty box asks for an automatic code. An empty answer means that no code is left, and
    // NUOVOrecord is taken back so that a later save is not recorded as an insertion.
    if (nuovo.isEmpty()) {
        nuovo = ASSEGNAAUTOcodiceALT(tip());
        if (nuovo.isEmpty()) {
            MsgBox(QStringLiteral("Attenzione: tabella piena, nessun codice libero da 001 a 999."), dialogs::vbOKOnly);
            NUOVOrecord = false;
            txtCodice->setFocus();
            return;
        }
    }
    txtCodice->setText(nuovo);
    db::Database& db = archivioDitta();
    db::Transaction tr(db);
    // The row is written at once, with just its key and description; the other fields are filled
    // in afterwards and reach it through the UPDATE of SALVAcodice. A code already present is not
    // inserted again but simply opened.
    if (!esiste(nuovo))
        db.execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES (?, ?, ?)"),
                   {tip().toUpper(), nuovo, Txtdescriz->text()});
    // Committed before CARICAcodice, which reads the row back from the database and shows it like
    // any other.
    tr.commit();
    CARICAcodice();
}

void frmTabella::ELIMINAcodice() {
    if (!esiste(txtCodice->text())) {
        MsgBox(kInesistente, dialogs::vbOKOnly);
        Txtdescriz->setFocus();
        return;
    }
    // A code that customers, articles or documents hold stays: deleting it would leave them
    // pointing at nothing.
    auto rifiuto = [this](const QString& usi) {
        MsgBox(QStringLiteral("Attenzione: il codice ") + txtCodice->text() + QStringLiteral(" è usato in: ") + usi +
                   QStringLiteral(".\r\n\r\nEliminazione non eseguita."),
               dialogs::vbOKOnly | dialogs::vbExclamation);
        Txtdescriz->setFocus();
    };
    // Looked up before the question, so the user is not asked to confirm a deletion that would be
    // refused. An empty text means the code is not in use.
    if (const QString usi = USIcodice(tip(), txtCodice->text()); !usi.isEmpty()) {
        rifiuto(usi);
        return;
    }
    if (MsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'eliminazione del codice ") + txtCodice->text(),
               dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes) {
        Txtdescriz->setFocus();
        return;
    }
    // Checked again inside the write: another workstation may have used the code meanwhile.
    QString usi;
    {
        db::Database& db = archivioDitta();
        // The inner block ends the transaction before any message appears, so a box left open on
        // the screen does not keep it open. When a use is found there is no commit and the row
        // stays.
        db::Transaction tr(db);
        usi = USIcodice(tip(), txtCodice->text());
        if (usi.isEmpty()) {
            db.execute(QStringLiteral("DELETE FROM vlm_alt WHERE COD = ? AND TIP = ?"), {txtCodice->text(), tip()});
            tr.commit();
        }
    }
    if (!usi.isEmpty()) {
        rifiuto(usi);
        return;
    }
    AZZERAmaschera();
}

} // namespace velmo::registries
