// The dialog's shell: modes, opening and closing, the party pickers and the hand-off files.
#include "sales/frmComodo.h"

#include "lookup/codici.h"
#include "lookup/combo.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "posting/fatturazione_documenti.h"
#include "registries/scuole.h"
#include "registries/tabelle_codici.h"
#include "sales/acquisizioni.h"
#include "util/battitura_cifre.h"
#include "util/catena_riga.h"
#include "util/commands.h"
#include "util/module1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

#include <array>
#include <utility>

namespace velmo::sales {

namespace {

// One picker mode of the dialog. `daDove` is matched against DA_DOVE, `file` is the end of the
// hand-off file's name, and `posizione` is the key under which the window's place on screen is
// loaded and saved.
struct Modalita {
    const char* daDove;
    const char* caption;
    const char* aiuto1;
    const char* aiuto2;
    const char* file;
    const char* posizione;
};

// The modes that pick a party. "ACQ_VEN" and "ACQUISTI" have no row on purpose of the lookup:
// modalita() gives null for them and Form_Activate goes on to set up an acquisition. The two
// customer modes share one hand-off file but keep separate window positions.
const Modalita kModi[] = {
    {"VENBANCO", "Selezione cliente (vendite al banco).", "ESC o la selezione del cliente generico per finire",
     "INVIO seleziona il cliente", "SELcliente", "comodo1"},
    {"VENFATDDT", "Selezione cliente (vendite).", "ESC o la selezione del cliente generico per finire",
     " INVIO seleziona il cliente", "SELcliente", "comodo2"},
    {"VENPRENOT", "Selezione scuola (vendite e prenotazioni).", "ESC o la selezione della scuola finire",
     " INVIO seleziona la scuola", "SELSCUOLA", "comodo3"},
    {"SAGGI", "Selezione insegnante (scarico saggi).", "ESC o la selezione dell'insegnante per finire",
     " INVIO seleziona l'insegnante", "SELINSEG", "comodo4"},
    {"CARICOMAG", "Selezione fornitore (carico).", "ESC o la selezione del fornitore generico per finire",
     " INVIO seleziona il fornitore", "SELFORNIT", "comodo5"},
};

// Exact, case-sensitive match; null means that DA_DOVE is not a picker mode. The pointer goes into
// a static table, so callers may keep it and need not free it.
const Modalita* modalita(const QString& daDove) {
    for (const Modalita& m : kModi)
        if (daDove == QLatin1String(m.daDove))
            return &m;
    return nullptr;
}

// The code that stands for "nobody chosen" in the hand-off file. Form_Unload writes it when the
// window closes without a pick, and conferma() when the matched entry carries no code.
const QString kNessuno = QStringLiteral("1234567890");

} // namespace

// The current user's name goes in front of the file name, so users who share the program folder do
// not overwrite each other's choice: user "ANNA" with "SELcliente" gives "ANNASELcliente".
QString percorsoScelta(const QString& nomeFile) {
    return files::joinWin(ctx().PERCORSOprogramma, ctx().UTENTEcorrente + nomeFile);
}

// A file that yields no line and a blank first line both come back as an empty string. A closed
// picker is something else: it leaves kNessuno in the file.
QString leggeScelta(const QString& nomeFile) {
    return files::readFirstLine(percorsoScelta(nomeFile)).value_or(QString()).trimmed();
}

// Wires the controls once for the life of the window; what depends on the mode waits for Form_Load
// and Form_Activate, because DA_DOVE is set after construction. `campi_` has to exist before the
// combos, preparaCampiRiga() and preparaTasti(), which all declare fields into it.
frmComodo::frmComodo() : Form(QStringLiteral("frmComodo")) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The list entries are padded text columns, so the codes line up only in a fixed-pitch font.
    // The style hint lets Qt choose another monospaced font where this one is not installed.
    QFont fisso(QStringLiteral("Courier New"), 9);
    fisso.setStyleHint(QFont::Monospace);
    CLIENTI->setFont(fisso);
    INSEGNANTI->setFont(fisso);
    QFont grande = fisso;
    grande.setPointSize(12);
    SCUOLE->setFont(grande);
    // An entry is the name in 35 columns (the school and its town in 52) and the code.
    for (QComboBox* c : {CLIENTI, SCUOLE, INSEGNANTI}) {
        // Without this, Enter on typed text would add that text to the list as if it were a party.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumContentsLength(c == SCUOLE ? 64 : 56);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    nascosti->hide();
    TXTDATA->setInputMask(QString());
    caselle::dichiara(TXTDATA, caselle::Regola::data().conAnnoCorto());

    connect(CMDIVIO, &QPushButton::clicked, this, [this] { CMDIVIO_Click(); });
    connect(cmdacqtutto, &QPushButton::clicked, this, [this] { cmdacqtutto_Click(); });
    connect(cmdf9, &QPushButton::clicked, this, [this] { cmdf9_Click(); });
    connect(CMDf3, &QPushButton::clicked, this, [this] { CMDf3_Click(); });
    connect(cmdf4, &QPushButton::clicked, this, [this] { acquisisceRiga(acquisizione::TASTO_F4); });
    connect(cmdf6, &QPushButton::clicked, this, [this] { acquisisceRiga(acquisizione::TASTO_F6); });
    // A choice is a click on a document or row, or the selection moved onto it with the keys;
    // a click on the current one counts again.
    connect(TEstata, &QTableWidget::currentCellChanged, this, [this](int r, int, int vecchia, int) {
        // Nothing counts while the tables are being reset or filled, when there is no current row,
        // or when only the column changed within the same row.
        if (inCaricamento_ || r < 0 || r == vecchia)
            return;
        // A mouse press on another row fires this signal first and cellClicked afterwards. The row
        // is remembered so that the second signal does not handle it twice. From row 1 a click on
        // row 3 sets 3 and handles it here; cellClicked then finds 3 and does nothing. A move by
        // keys stores -1, so a later click on that row counts.
        cliccata_ = QApplication::mouseButtons() != Qt::NoButton ? r : -1;
        TEstata_ItemClick(r);
    });
    connect(TEstata, &QTableWidget::cellClicked, this, [this](int r, int) {
        if (inCaricamento_ || r < 0)
            return;
        // The mark is used up by the comparison: the click that follows a row change is skipped,
        // and the next click on the same row finds -1 and is handled.
        if (std::exchange(cliccata_, -1) != r)
            TEstata_ItemClick(r);
    });
    connect(COrpo, &QTableWidget::currentCellChanged, this, [this](int r, int, int vecchia, int) {
        if (inCaricamento_ || r < 0 || r == vecchia)
            return;
        cliccata_ = QApplication::mouseButtons() != Qt::NoButton ? r : -1;
        // COrpo_ItemClick counts rows from 1, unlike TEstata_ItemClick, which takes the table's
        // own index from 0.
        COrpo_ItemClick(r + 1);
    });
    connect(COrpo, &QTableWidget::cellClicked, this, [this](int r, int) {
        if (inCaricamento_ || r < 0)
            return;
        if (std::exchange(cliccata_, -1) != r)
            COrpo_ItemClick(r + 1);
    });
    connect(COrpo->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { COrpo_ColumnClick(c); });

    // The field table: the controls' own keys here, the gates and Enter of the list and the
    // first discount with the keys (preparaTasti).
    campi_ = std::make_unique<forms::Campi>(*this);
    using T = forms::TastoCampo;
    // The combos: Enter confirms the pick, Esc closes without a choice.
    auto tastiCombo = [this](QComboBox* combo, std::function<void()> conferma) {
        // Esc unloads with the chosen code still empty, which is how Form_Unload recognises a
        // window closed without a pick.
        campi_->dichiara({.campo = combo,
                          .alTasto = {T::ferma(T::Invio, std::move(conferma)), T::ferma(0, [this] { Unload(); })},
                          .soloTasti = true});
    };
    tastiCombo(CLIENTI, [this] { CONFERMAclifor(); });
    tastiCombo(SCUOLE, [this] { CONFERMAscuola(); });
    tastiCombo(INSEGNANTI, [this] { CONFERMAinsegnante(); });
    campi_->dichiara({.campo = CMDIVIO,
                      .alTasto = {T::nulla(0), T::ferma(T::Invio,
                                                        [this] {
                                                            if (DA_DOVE == QLatin1String("VENBANCO") ||
                                                                DA_DOVE == QLatin1String("VENFATDDT"))
                                                                CONFERMAclifor();
                                                            else if (DA_DOVE == QLatin1String("VENPRENOT"))
                                                                CONFERMAscuola();
                                                            else if (DA_DOVE == QLatin1String("SAGGI"))
                                                                CONFERMAinsegnante();
                                                        })},
                      .soloTasti = true});
    preparaCampiRiga();
    preparaTasti();
    statoIniziale();
}

// The row keys act while the rows are shown (F9 and F3 whatever their buttons show, F3 only while
// the row was taken); the consignment keys only for a supplier's consignment, F4 not from the first
// discount box or the list.
void frmComodo::preparaTasti() {
    // The visible row frame is the sign that rows, not a picker or a document list, are on show;
    // the shortcuts test it at each key press because the same window serves all modes.
    const auto righe = [this] { return ACQconto->isVisible(); };
    const auto consegna = [this, righe] {
        return righe() && ACQcosa == QLatin1String("CONTO") && DA_DOVE == QLatin1String("ACQUISTI");
    };
    tasti_ = std::make_unique<forms::Tasti>(
        *this, std::function<int()>(),
        std::vector<forms::Tasto>{
            forms::Tasto::proprio(0, [this] { CMDESC_Click(); }),
            forms::Tasto::sempreAttivo(9, [this, righe] {
                if (righe())
                    cmdf9_Click();
            }),
            forms::Tasto::sempreAttivo(3, [this, righe] {
                if (righe() && CMDf3->isEnabled())
                    CMDf3_Click();
            }),
            forms::Tasto::sempreAttivo(6, [this, consegna] {
                if (consegna())
                    acquisisceRiga(acquisizione::TASTO_F6);
            }),
            forms::Tasto::sempreAttivo(4, [this, consegna] {
                if (consegna())
                    acquisisceRiga(acquisizione::TASTO_F4);
            }),
        });
    setTastiera(tasti_.get());
    // The list remembers the last key pressed in it (the arrows move the row shown).
    campi_->dichiara({.campo = COrpo,
                      .alTasto = {forms::TastoCampo::evento(forms::TastoCampo::Ogni, [this](QKeyEvent* e) {
                          const int k = e->key();
                          // The arrows are stored with their Visual Basic codes, 38 and 40, and
                          // other keys with their Qt code, so a test of ULTIMOtasto must use the
                          // matching set. Returning false lets the table go on and move its
                          // selection.
                          ULTIMOtasto = k == Qt::Key_Up ? 38 : k == Qt::Key_Down ? 40 : k;
                          return false;
                      })},
                      .soloTasti = true});
    const auto senzaF4 = [](int k) { return k != 4; };
    for (const forms::Campo& c : std::vector<forms::Campo>{
                   {TXTSCO1, {}, {}, {}, senzaF4},
                   {COrpo, {}, {}, {},
                    [this](int k) {
                        if (k == 4)
                            ULTIMOtasto = Qt::Key_F4; // the key taken here is still the last one
                        return k != 4;
                    },
                    [this] {
                        // Enter is recorded by hand because it is taken here, and before the
                        // visibility test, so it is remembered even when there is no row frame to
                        // enter.
                        ULTIMOtasto = Qt::Key_Return;
                        if (!ACQconto->isVisible())
                            return;
                        // The boxes are filled from the current row, then the cursor goes to the
                        // packages box when the company works with packages (TESTcolli "S"),
                        // otherwise straight to the quantity.
                        CARICAcampiriga();
                        focusCampo(ctx().TESTcolli == QLatin1String("S") ? QStringLiteral("TXTQUACOLLI")
                                                                          : QStringLiteral("TXTQUA"));
                    }},
         })
        campi_->dichiara(c);
}

namespace {

// A colour of 0 means leave the widget as it is; it is not painted black.
void sfondo(QWidget* w, qint32 coloreVb) {
    if (coloreVb != 0)
        forms::colori::colora(w, coloreVb);
}

} // namespace

// The seven boxes of the row frame: Enter walks them in a ring, a period is a decimal comma
// (a blank in discounts 2 to 4, which hold whole numbers), Esc in the quantity goes back to the list.
void frmComodo::preparaCampiRiga() {
    using P = util::riga::Posto;
    // The frame's quantity may be none.
    const util::CaselleRiga<> anello = {
        {TXTQUACOLLI, P::Colli},
        {TXTQUA, P::Quantita, {}, util::riga::regola(P::Colli)},
        {txtpre, P::Prezzo},
        {TXTSCO1, P::Sconto},
        {TXTSCO2, P::ScontoIntero},
        {TXTSCO3, P::ScontoIntero},
        {TXTSCO4, P::ScontoIntero},
    };
    // The next box is taken modulo the size of the ring: from the last of the seven, index 6, (6 +
    // 1) % 7 gives 0, so Enter in the fourth discount returns to the packages.
    for (size_t i = 0; i < anello.size(); ++i) {
        QLineEdit* box = anello[i].casella;
        QLineEdit* dopo = anello[(i + 1) % anello.size()].casella;
        const bool intero = anello[i].posto == P::ScontoIntero;
        caselle::dichiara(box, util::riga::regolaDi(anello[i]));
        box->installEventFilter(this);
        // textEdited fires for the user's typing and not for setText, so loading a row into the
        // frame does not make the cursor jump to the price.
        if (box == TXTQUA)
            connect(TXTQUA, &QLineEdit::textEdited, this, [this] { TXTQUA_Change(); });
        // Movement keys are consumed here by returning true; whatever returns false is left to the
        // digit filters declared after it. Up and Down are swallowed so that they do nothing in a
        // box, and so is Esc, which moves the focus only from the quantity.
        campi_->dichiara({.campo = box, .alTasto = {forms::TastoCampo::evento(forms::TastoCampo::Ogni, [this, box, dopo](QKeyEvent* e) {
            switch (e->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                dopo->setFocus();
                return true;
            case Qt::Key_Escape:
                if (box == TXTQUA)
                    COrpo->setFocus();
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                return true;
            default:
                return false;
            }
        }),
                                                    // Delete empties the box, anything but a number
                                                    // starts it again after the message.
                                                    util::filtroCifre(box),
                                                    util::battituraCifre(box, intero ? util::Virgola::Spazio : util::Virgola::Libera,
                                                                         util::Inizio::Inserisce)},
                          .soloTasti = true});
    }
}

// Watches the seven row boxes without consuming anything: the event still goes on to the base
// class and to the box itself. Disabled and read-only boxes are not emptied by a click.
bool frmComodo::eventFilter(QObject* o, QEvent* e) {
    if (auto* box = qobject_cast<QLineEdit*>(o)) {
        // A click starts the box afresh.
        if (e->type() == QEvent::MouseButtonPress && box->isEnabled() && !box->isReadOnly())
            box->clear();
        if (e->type() == QEvent::FocusIn) {
            // Queued, because a focus gained by mouse is followed by the press itself, which would
            // place the cursor and drop a selection made at once.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (e->type() == QEvent::FocusOut) {
            lasciaCampo(box);
        }
    }
    return Form::eventFilter(o, e);
}

// Once the quantity has all the decimals its format allows, the price comes next.
void frmComodo::TXTQUA_Change() {
    const QString q = TXTQUA->text().trimmed();
    // The price must already be a number too: with an empty price box the cursor stays in the
    // quantity.
    if (!vb::IsNumeric(q) || !vb::IsNumeric(txtpre->text()) || !q.contains(QLatin1Char(',')))
        return;
    // The count includes the comma: "12,50" has 5 characters with the comma at index 2, which
    // gives 3 for two decimals. That is why the limits below are 3 for "0.00" and 5 for "0.0000".
    // With any other format the cursor does not move by itself.
    const qsizetype decimali = q.size() - q.indexOf(QLatin1Char(','));
    const QString& formato = ctx().FORMATOquantita;
    if ((formato == QLatin1String("0.00") && decimali >= 3) || (formato == QLatin1String("0.0000") && decimali >= 5))
        txtpre->setFocus();
}

// Puts a box in order when it loses the focus: background colour, a default for an empty box, and
// a check for negative quantities. The discounts get only the colour.
void frmComodo::lasciaCampo(QLineEdit* campo) {
    // Hiding the frame or closing the window also takes the focus away; without this test that
    // could change the boxes or raise the message while the dialog is going.
    if (!isVisible() || !ACQconto->isVisible())
        return;
    sfondo(campo, ctx().COLOREvoci);
    if (campo == TXTQUA || campo == TXTQUACOLLI) {
        if (campo->text().trimmed().isEmpty())
            campo->setText(QStringLiteral("0"));
        if (campo == TXTQUACOLLI && txtpre->text().trimmed().isEmpty())
            txtpre->setText(QStringLiteral("0"));
        // The test for a number comes first, so that CDbl is not given text it cannot convert.
        if (vb::IsNumeric(campo->text()) && vb::CDbl(campo->text()) < 0) {
            MsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOKOnly);
            // The focus goes back after the message has closed, so the user is returned to the
            // wrong value.
            campo->setFocus();
        }
    } else if (campo == txtpre) {
        // Leaving the price with no quantity supplies 1, whereas leaving an empty quantity box
        // supplies 0: a price entered alone is taken as one piece.
        if (TXTQUA->text().trimmed().isEmpty())
            TXTQUA->setText(QStringLiteral("1"));
        if (txtpre->text().trimmed().isEmpty())
            txtpre->setText(QStringLiteral("0"));
    }
}

// The window command and the sales acquisitions both get the window from here, so registraComodo()
// must have registered its name before the first call.
frmComodo& comodo() {
    return *forms::instance<frmComodo>(QStringLiteral("frmComodo"));
}

// Gives the window its two ways in: a named command whose members arrive as name and value pairs,
// and the dialog the sales window calls with a filled request.
void registraComodo(util::CommandRegistry& r) {
    forms::registerForm(QStringLiteral("frmComodo"), [] { return new frmComodo; });
    r.addWindow(QStringLiteral("frmComodo"), [](const util::Richiesta& q) {
        frmComodo& f = comodo();
        // The members are set before Show, because Form_Load and Form_Activate read DA_DOVE and
        // ACQcosa to decide what the window becomes.
        for (const auto& [membro, valore] : q.membri)
            util::impostaMembro(f, membro, valore);
        f.Show(q.modale);
    });
    // The sales window's acquisitions of delivery notes, vouchers and quotes.
    impostaDialogoAcquisizione([](RichiestaAcquisizione& q) {
        frmComodo& f = comodo();
        f.A_opecon = static_cast<qint32>(q.A_opecon);
        f.A_opemag = static_cast<qint32>(q.A_opemag);
        f.ACQclifor = q.ACQclifor;
        f.ACQrstesta = q.ACQrstesta;
        f.ACQrscorpo = q.ACQrscorpo;
        // The request does not carry these members, so they get fixed values here and nothing set
        // by an earlier opening counts.
        f.ACQrsiva = nullptr;
        f.ARECORDcontabile = false;
        f.ACQcosa = q.ACQcosa;
        f.ACQark = q.ACQark;
        f.ACQno_me = q.ACQno_me;
        f.DA_DOVE = q.DA_DOVE;
        f.ACQrs = q.ACQrs;
        f.ACQrs2 = q.ACQrs2;
        f.A_numrig = 0;
        f.Show(true);
        // The modal Show returns once the window has closed. Handing the member back tells the
        // caller what became of the recordset: chiudeCandidati() closes it on unload and leaves
        // null, so the caller does not go on with a closed one.
        q.ACQrs = f.ACQrs;
    });
}

bool frmComodo::modoScelta() const {
    return modalita(DA_DOVE) != nullptr;
}

// The key for the saved window position: a picker's own, "comodo6" for purchases, and empty
// otherwise. Form_Load and Form_Unload take empty as neither load nor save, which is the case of
// "ACQ_VEN".
QString frmComodo::idPosizione() const {
    if (const Modalita* m = modalita(DA_DOVE))
        return QLatin1String(m->posizione);
    if (DA_DOVE == QLatin1String("ACQUISTI"))
        return QStringLiteral("comodo6");
    return QString();
}

// Controls as the dialog opens: nothing of a mode shown yet.
void frmComodo::statoIniziale() {
    for (QWidget* w : std::initializer_list<QWidget*>{CLIENTI, lbl_CLIENTI, SCUOLE, lbl_SCUOLE, INSEGNANTI, lbl_INSEGNANTI,
                                                      cmdacqtutto, CMDESC, CMDOPESEL, TEstata, lbl_TEstata, COrpo, lbl_COrpo,
                                                      ACQconto})
        w->hide();
    PARTI->hide();
    txthelp->show();
    txthelp->clear();
    barraAlta->addWidget(CMDIVIO);
    CMDIVIO->show();
    CMDIVIO->setEnabled(true);
    CMDIVIO->setText(QStringLiteral("Invio o clik per confermare"));
    cmdacqtutto->setEnabled(true);
    cmdacqtutto->setText(QStringLiteral("Seleziona tutte le operazioni"));
    CMDESC->setEnabled(true);
    CMDESC->setText(QStringLiteral("Annulla acquisizione"));
    CMDOPESEL->setEnabled(false);
    CMDOPESEL->setText(QStringLiteral("oPERAZIONE SELEZIONATA"));
    CMDf3->setEnabled(false);
    cmdf4->setEnabled(false);
    cmdf6->setEnabled(false);
    cmdf9->setEnabled(true);
    cmdf9->setText(QStringLiteral("F&9    Carica"));
    LBLCONTODEP->setText(QStringLiteral("Totali art. Conto deposito"));
    for (QComboBox* c : {CLIENTI, SCUOLE, INSEGNANTI}) {
        c->clear();
        c->setEditText(QString());
    }
    // Emptying the tables moves their current cell; the flag keeps the selection handlers from
    // taking that as a choice by the user. It must be lowered again, or no later click would
    // count.
    inCaricamento_ = true;
    TEstata->clear();
    TEstata->setRowCount(0);
    TEstata->setColumnCount(0);
    COrpo->clear();
    COrpo->setRowCount(0);
    COrpo->setColumnCount(0);
    inCaricamento_ = false;
    voci.clear();
}

// Prepares each opening, with DA_DOVE already set. The window may have served another mode before,
// so the controls are reset and the three chosen codes emptied: at unload an empty code means that
// nothing was picked.
void frmComodo::Form_Load() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    statoIniziale();
    txttotconto->clear();
    // Lets Form_Activate build the mode once for this opening.
    attivato_ = false;
    numeroTenuto_ = false;
    CODICEscelto.clear();
    SCUOLAscelta.clear();
    INSEGNANTEscelto.clear();
    // Only a picker has a hand-off file; in the acquisition modes FILEscelta is not touched, and
    // nothing there writes it.
    if (const Modalita* m = modalita(DA_DOVE))
        FILEscelta = percorsoScelta(QLatin1String(m->file));
    const QString id = idPosizione();
    if (!id.isEmpty() && ctx().DBazienda)
        util::CARICAposizioneform(*this, id);
}

// Fills a combo with the "new" entry first and then the parties by name. `tabella` and `nome` are
// put into the SQL as identifiers, so they must be real table and column names; the callers pass
// literals. Rows with a Null or empty code are left out, since they could not be handed back.
// Without a database only the "new" entry remains.
void frmComodo::caricaParti(QComboBox* combo, const QString& tabella, const QString& nome, const QString& nuovo) {
    combo->clear();
    combo->addItem(nuovo + lookup::CODICExlista(nuovo));
    db::Database* db = ctx().DBazienda.get();
    if (!db)
        return;
    db::Recordset rs = db->openRecordset(
        QStringLiteral("SELECT CODICE, %1 FROM %2 WHERE COALESCE(CODICE, '') <> '' ORDER BY %1").arg(nome, tabella));
    for (; !rs.EOF_(); rs.MoveNext())
        combo->addItem(lookup::voceFornitore(rs[nome].str(), rs[QStringLiteral("CODICE")].str()));
}

void frmComodo::Form_Activate() {
    // The window is activated again whenever it gets the focus back, for example after a message
    // or a registry window. Filling the lists again then would wipe what the user had typed or
    // ticked.
    if (attivato_)
        return;
    attivato_ = true;
    QApplication::restoreOverrideCursor();
    if (const Modalita* m = modalita(DA_DOVE)) {
        setWindowTitle(QLatin1String(m->caption));
        txthelp->setPlainText(QLatin1String(m->aiuto1) + QStringLiteral("\r\n") + QLatin1String(m->aiuto2));
        PARTI->show();
        // The customers' combo is the default and also serves the suppliers, with only its label
        // changed.
        QComboBox* combo = CLIENTI;
        QLabel* etichetta = lbl_CLIENTI;
        if (DA_DOVE == QLatin1String("VENPRENOT")) {
            combo = SCUOLE;
            etichetta = lbl_SCUOLE;
            combo->clear();
            registries::CARICAscuole(*this, QStringLiteral("FRMVENPRENOT"), VA_LORE);
            // The first school of the shop is made from here too.
            if (combo->count() == 0)
                combo->addItem(QStringLiteral("NUOVA SCUOLA") + lookup::CODICExlista(QStringLiteral("NUOVA SCUOLA")));
            // The school picker starts with VA_LORE as its text; the other pickers start blank.
            combo->setEditText(VA_LORE);
        } else if (DA_DOVE == QLatin1String("SAGGI")) {
            combo = INSEGNANTI;
            etichetta = lbl_INSEGNANTI;
            caricaParti(combo, QStringLiteral("vlm_ins"), QStringLiteral("CO_NO"), QStringLiteral("NUOVO INSEGNANTE"));
            combo->setEditText(QString());
        } else if (DA_DOVE == QLatin1String("CARICOMAG")) {
            lbl_CLIENTI->setText(QStringLiteral("&Fornitore"));
            caricaParti(combo, QStringLiteral("vlm_fo"), QStringLiteral("RAGSOC"), QStringLiteral("NUOVO FORNITORE"));
            combo->setEditText(QString());
        } else {
            lbl_CLIENTI->setText(QStringLiteral("&Cliente"));
            caricaParti(combo, QStringLiteral("vlm_cl"), QStringLiteral("RAGSOC"), QStringLiteral("NUOVO CLIENTE"));
            combo->setEditText(QString());
        }
        combo->show();
        etichetta->show();
        combo->setFocus();
        // An acquisition sets a minimum of 980 by 560 on this same window; it has to be lifted
        // here, or a picker could not shrink to its few controls.
        setMinimumSize(0, 0);
        resize(std::max(width(), 760), minimumSizeHint().height());
        return;
    }
    const bool vendite = DA_DOVE == QLatin1String("ACQ_VEN");
    const bool acquisti = DA_DOVE == QLatin1String("ACQUISTI");
    if (!vendite && !acquisti)
        return;
    // One kind of acquisition: the side and ACQcosa select the row, `tipo` becomes TIPOdocumento,
    // and `acquisizione` becomes TIPOacquisizione, from which CMDIVIO_Click picks the invoicing
    // routine. "CONTO" on the purchase side, for instance, gives "AM" and "DDT". A pair that is
    // not in the table shows no list.
    struct Impianto {
        bool vendite;
        const char* cosa;
        const char* tipo;
        const char* acquisizione;
    } const tabella[] = {{true, "BUONI", "VF", "BUONI"}, {true, "PREVE", "VF", "PREVE"}, {true, "DDTVEN", "VF", "DDT"},
                         {true, "DDT", "VF", "DDT"},     {false, "DDT", "AM", "DDT"},   {false, "CONTO", "AM", "DDT"}};
    for (const Impianto& i : tabella) {
        if (i.vendite != vendite || ACQcosa != QLatin1String(i.cosa))
            continue;
        cmdacqtutto->show();
        CMDESC->show();
        CMDOPESEL->show();
        setMinimumSize(980, 560);
        resize(std::max(width(), 980), std::max(height(), 560));
        TIPOacquisizione = QLatin1String(i.acquisizione);
        TIPOdocumento = QLatin1String(i.tipo);
        // A return window lists its own kind's notes (returns by delivery note) and takes them.
        if (acquisti && ACQcosa == QLatin1String("DDT") && ACQrstesta && !ACQrstesta->EOF_() &&
            (*ACQrstesta)[QStringLiteral("TIPO")].str().trimmed().toUpper() == QLatin1String("BF"))
            TIPOdocumento = QStringLiteral("BF");
        // The table has already limited the combinations, so the order of the tests settles the
        // rest. "DDT" on the sales side falls to CARICAddt() through `vendite`, "DDT" on the
        // purchase side loads the supplier's rows, and only "CONTO" reaches the last branch.
        if (ACQcosa == QLatin1String("BUONI"))
            CARICAbuoni();
        else if (ACQcosa == QLatin1String("PREVE"))
            CARICApreventivi();
        else if (ACQcosa == QLatin1String("DDTVEN"))
            caricaRighe(acquisizione::Modo::DdtCliente);
        else if (vendite)
            CARICAddt();
        else if (ACQcosa == QLatin1String("DDT"))
            caricaRighe(acquisizione::Modo::DdtFornitore);
        else
            caricaRighe(acquisizione::Modo::ContoDeposito);
        return;
    }
}

void frmComodo::Form_Unload() {
    const QString id = idPosizione();
    if (!id.isEmpty() && ctx().DBazienda)
        util::SALVAposizioneform(*this, id);
    const bool cliente = DA_DOVE == QLatin1String("VENBANCO") || DA_DOVE == QLatin1String("VENFATDDT");
    // A customer, school or teacher picker whose code is still empty was closed without a
    // confirmed pick. The file then gets kNessuno, because otherwise it would still hold the code
    // of an earlier pick and the reader would take it for the new one.
    const bool nessuno = (cliente && CODICEscelto.isEmpty()) ||
                         (DA_DOVE == QLatin1String("VENPRENOT") && SCUOLAscelta.isEmpty()) ||
                         (DA_DOVE == QLatin1String("SAGGI") && INSEGNANTEscelto.isEmpty());
    if (nessuno && !files::writeLine(FILEscelta, kNessuno))
        MsgBox(QStringLiteral("Attenzione: impossibile scrivere il file ") + FILEscelta + QLatin1Char('.'),
               dialogs::vbExclamation);
    chiudeCandidati();
}

// Closes the candidate recordset and drops it; the null test makes a second call harmless.
void frmComodo::chiudeCandidati() {
    if (ACQrs) {
        ACQrs->Close();
        ACQrs = nullptr;
    }
}

// --- the pickers ------------------------------------------------------------------------------

bool frmComodo::conferma(const QString& tipoCampo, QComboBox* combo, const QStringList& codiciNuovi,
                         const QString& registro, const QString& modoRegistro, const QString& fileIns, QString& scelta) {
    QString tipo = tipoCampo;
    const QString testo = combo->currentText();
    // The registry check gets the first word: text it recognises is replaced by its full entry,
    // and an entry without a code counts as kNessuno. Text it does not recognise is accepted only
    // if a code can be taken from it; otherwise the combo is blanked and the window stays open.
    const QString trovato = registries::CONTROLLAcombobox(tipo, testo, QString());
    QString codice;
    if (!trovato.isEmpty()) {
        combo->setEditText(trovato);
        QString voce = trovato;
        codice = util::ESTRAEcodicelista(voce, false);
        if (codice.isEmpty())
            codice = kNessuno;
    } else {
        QString voce = testo;
        codice = util::ESTRAEcodicelista(voce, false);
        if (codice.isEmpty()) {
            combo->setEditText(QString());
            return false;
        }
    }
    if (codiciNuovi.contains(codice)) {
        const QString ins = percorsoScelta(fileIns);
        // The old file goes first. The registry leaves the new party's code there, and a code
        // remaining from an earlier opening would look like one just created.
        files::removeFile(ins);
        util::Richiesta q;
        // It has to be modal, because the file is read as soon as the command returns. An empty
        // result means that no party was created, and the user goes back to the combo.
        q.modale = true;
        q.membri = {{QStringLiteral("DA_DOVE"), modoRegistro}};
        util::commands().run(registro, q);
        const QString nuovo = files::readFirstLine(ins).value_or(QString()).trimmed();
        if (nuovo.isEmpty()) {
            combo->setFocus();
            return false;
        }
        codice = nuovo;
    }
    if (!files::writeLine(FILEscelta, codice)) {
        MsgBox(QStringLiteral("Attenzione: impossibile scrivere il file ") + FILEscelta + QLatin1Char('.'),
               dialogs::vbExclamation);
        return false;
    }
    // Set only once the file is written, and before Unload(): Form_Unload looks at this code and,
    // finding it empty, would overwrite the file with kNessuno.
    scelta = codice;
    Unload();
    return true;
}

void frmComodo::CONFERMAclifor() {
    // The "new" entry is recognised by comparing the extracted code with these spellings. The
    // supplier's is accepted whole, at 15 characters, and cut to 14; the teacher's in
    // CONFERMAinsegnante() is cut to 14 as well, while the customer's, with 13, stays whole.
    // Changing a caption in Form_Activate means changing its spelling here.
    if (DA_DOVE == QLatin1String("CARICOMAG"))
        conferma(QStringLiteral("FORNIT"), CLIENTI, {QStringLiteral("NUOVO FORNITORE"), QStringLiteral("NUOVO FORNITOR")},
                 QStringLiteral("frmFornitori"), QStringLiteral("NUOVOFORNIT"), QStringLiteral("INSFORNIT"), CODICEscelto);
    else
        conferma(QStringLiteral("CLIENT"), CLIENTI, {QStringLiteral("NUOVO CLIENTE")}, QStringLiteral("frmClienti"),
                 QStringLiteral("NUOVOCLIENTE"), QStringLiteral("INSCLIENTE"), CODICEscelto);
}

void frmComodo::CONFERMAscuola() {
    conferma(QStringLiteral("SCUOLA"), SCUOLE, {QStringLiteral("NUOVA SCUOLA")}, QStringLiteral("frmScuole"),
             QStringLiteral("NUOVASCUOLA"), QStringLiteral("INSSCUOLA"), SCUOLAscelta);
}

void frmComodo::CONFERMAinsegnante() {
    conferma(QStringLiteral("INSEGN"), INSEGNANTI, {QStringLiteral("NUOVO INSEGNAN")}, QStringLiteral("frmInsegnanti"),
             QStringLiteral("NUOVOINSEG"), QStringLiteral("INSINSEG"), INSEGNANTEscelto);
}

// One button, two jobs: in a picker it confirms the party shown, in an acquisition it invoices the
// ticked documents into the open one and closes.
void frmComodo::CMDIVIO_Click() {
    if (DA_DOVE == QLatin1String("VENBANCO") || DA_DOVE == QLatin1String("VENFATDDT") ||
        DA_DOVE == QLatin1String("CARICOMAG")) {
        CONFERMAclifor();
        return;
    }
    if (DA_DOVE == QLatin1String("VENPRENOT")) {
        CONFERMAscuola();
        return;
    }
    if (DA_DOVE == QLatin1String("SAGGI")) {
        CONFERMAinsegnante();
        return;
    }
    const bool acquisti = DA_DOVE == QLatin1String("ACQUISTI");
    if (DA_DOVE != QLatin1String("ACQ_VEN") && !acquisti)
        return;
    // Confirming ticked delivery notes, vouchers or quotes: they are invoiced into the open invoice.
    if (NUMEROselezionati <= 0) {
        Unload();
        return;
    }
    const bool buoni = TIPOacquisizione == QLatin1String("BUONI");
    const bool ddt = TIPOacquisizione == QLatin1String("DDT");
    const QString domanda = QStringLiteral("Attenzione: Confermi la fatturazione del/i ") +
                            QString::number(NUMEROselezionati) +
                            (buoni ? QStringLiteral(" buoni selezionato/i ? ")
                             : ddt ? QStringLiteral(" DDT selezionato/i ? ")
                                   : QStringLiteral(" preventivo/i ? "));
    // The answer is kept as text and "6" is vbYes. The second button is the default, so a stray
    // Enter means No and leaves the ticks as they are.
    RISPOSTAutente = QString::number(MsgBox(domanda, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2));
    if (RISPOSTAutente != QLatin1String("6")) {
        TEstata->setFocus();
        return;
    }
    if (!ACQrstesta) {
        MsgBox(QStringLiteral("Attenzione: nessun documento aperto in cui acquisire."), dialogs::vbExclamation);
        return;
    }
    // All the rows are passed on, ticked or not, with `spuntato` telling them apart. The operation
    // number is not displayed text but the user data of column 0; column 3 holds "OK" for a ticked
    // row. A missing cell gives 0, an empty text or not ticked.
    QList<posting::DocumentoLista> lista;
    for (int r = 0; r < TEstata->rowCount(); ++r) {
        const QTableWidgetItem* i = TEstata->item(r, 0);
        const QTableWidgetItem* stato = TEstata->item(r, 3);
        const QTableWidgetItem* archivio = TEstata->item(r, 5);
        const QTableWidgetItem* data = TEstata->item(r, 1);
        posting::DocumentoLista d;
        d.operazione = i ? i->data(Qt::UserRole).toString().toLongLong() : 0;
        d.data = data ? data->text() : QString();
        d.spuntato = stato && stato->text().toUpper() == QLatin1String("OK");
        d.colonna5 = archivio ? archivio->text() : QString();
        lista << d;
    }
    // Only delivery notes exist on both sides, so only they need the side passed on; vouchers and
    // quotes are offered under sales alone.
    if (ddt)
        posting::FATTURAddt(*ACQrstesta, acquisti ? QStringLiteral("ACQUISTI") : QStringLiteral("VENDITE"), lista);
    else if (buoni)
        posting::FATTURAbuoni(*ACQrstesta, QStringLiteral("VENDITE"), lista);
    else
        posting::FATTURApreve(*ACQrstesta, QStringLiteral("VENDITE"), lista);
    Unload();
}

// Also reached with Esc through the window's keys. It asks only when something is ticked, and
// again No is the default; with nothing ticked there is nothing to lose and it closes at once.
void frmComodo::CMDESC_Click() {
    if (NUMEROselezionati > 0) {
        RISPOSTAutente = QString::number(MsgBox(QStringLiteral("Attenzione: Abbandonare la fase di acquisizione ? "),
                                                dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2));
        if (RISPOSTAutente != QLatin1String("6")) {
            TEstata->setFocus();
            return;
        }
    }
    Unload();
}

// Finds the control by its object name, so the string must match the name in the form; a name that
// is not found leaves the focus where it is.
void frmComodo::focusCampo(const QString& nome) {
    if (QWidget* w = findChild<QWidget*>(nome))
        w->setFocus();
}

} // namespace velmo::sales
