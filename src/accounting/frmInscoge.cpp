// The shell of the journal-entry window: modes, key bars, keys and the fields' own behaviour.
#include "accounting/frmInscoge.h"
#include "accounting/conti.h"

#include "articles/finestre.h"
#include "lookup/codici.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/battitura_cifre.h"
#include "util/module1.h"

#include <algorithm>
#include <utility>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

namespace velmo::accounting {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

constexpr qint32 kAzzurro = 0xFFC0C0; // light blue, as the language writes colours (BGR)
constexpr qint32 kArancio = 0x0080FF;
constexpr qint32 kVerde = 0x00FF00;

// Widths of the visible columns, in twips.
const int kLarghezze[] = {1200, 900, 3400, 800, 1000, 1000, 1200, 1050};

} // namespace

frmInscoge::frmInscoge(QWidget* parent) : Form(QStringLiteral("frmInscoge"), parent) {
    setupUi(this);
    // Enter that no field moves on with stays with the control (the keys are the table's).
    setKeyDispatch(false);
    // The keys share the bar's width equally whatever they read, each with the room of the
    // longest captions the window gives them: a caption changing with the state moves no key.
    int largo = 0;
    const QString nome = CMDESC->text();
    for (const char* t : {"F&7 Visualizza scheda contabile", "F&6 Ricerca importo documento", "F&8 Seleziona partite aperte"}) {
        CMDESC->setText(s(t));
        largo = std::max(largo, CMDESC->sizeHint().width());
    }
    CMDESC->setText(nome);
    for (int k = 0; k <= 11; ++k)
        if (QPushButton* b = keyButton(k)) {
            b->setFocusPolicy(Qt::ClickFocus);
            b->setMinimumWidth(std::max(b->minimumWidth(), largo));
            b->setSizePolicy(QSizePolicy::Ignored, b->sizePolicy().verticalPolicy());
        }
    for (int c = 0; c < gridAzioni->columnCount(); ++c)
        gridAzioni->setColumnStretch(c, 1);
    for (int i = 0; i < 4; ++i) {
        TECMDSPORTA(i)->setFocusPolicy(Qt::StrongFocus);
        connect(TECMDSPORTA(i), &QPushButton::clicked, this, [this, i] { esegui([this, i] { NAVIGA(i); }); });
    }
    COrpo->setColumnCount(COLONNE_RIGA);
    COrpo->setHorizontalHeaderLabels({s("Tipoconto"), s("Conto"), s("Descrizione"), s("Sezione"), s("Importo"),
                                      s("Documento"), s("Num.Assegno"), s("Data Ass.")});
    COrpo->setSelectionBehavior(QAbstractItemView::SelectRows);
    COrpo->setSelectionMode(QAbstractItemView::SingleSelection);
    COrpo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    COrpo->setShowGrid(true);
    COrpo->verticalHeader()->setVisible(false);
    COrpo->horizontalHeader()->setStretchLastSection(false);
    for (int c = 0; c < 8; ++c)
        COrpo->setColumnWidth(c, kLarghezze[c] / util::TWIPS_PER_PIXEL + 10);
    for (int c = 8; c < COLONNE_RIGA; ++c)
        COrpo->setColumnHidden(c, true);
    connect(COrpo, &QTableWidget::cellClicked, this, [this](int r, int) { esegui([this, r] { COrpo_Click(r + 1); }); });
    connect(COrpo, &QTableWidget::currentCellChanged, this, [this](int r, int, int prima, int) {
        // The arrow keys move the selection: the row is shown as by a click.
        if (r >= 0 && r != prima && COrpo->hasFocus() && (ULTIMOtasto == Qt::Key_Up || ULTIMOtasto == Qt::Key_Down))
            esegui([this, r] { COrpo_Click(r + 1); });
    });
    for (QWidget* w : std::initializer_list<QWidget*>{CAUsale->lineEdit(), txtconto, txtdat, txtdatdoc, txtdatass, Txtrifdoc,
                                                      txtnumpro, TXTIMP, SEZIONE->lineEdit(), txtnumass, TXTriba,
                                                      TXTTESTricerca, Txtsbi, txttotdar, txttotave})
        w->installEventFilter(this);
    Label4->installEventFilter(this);
    // The amount and the dates a person types: read exactly or refused with a message.
    caselle::dichiara(TXTIMP, caselle::Regola::importo());
    for (QLineEdit* d : {txtdat, txtdatdoc, txtdatass})
        caselle::dichiara(d, caselle::Regola::data());
    connect(Label4, &QLabel::linkActivated, this, [this] { esegui([this] { CAMBIAdescrizione(); }); });
    // The causal's list open: a pick there (by the mouse or Enter in the list) chooses it, the
    // arrow keys in the closed box only move through the causals.
    CAUsale->view()->window()->installEventFilter(this);
    connect(CAUsale, &QComboBox::activated, this, [this](int i) {
        esegui([this, i] {
            QString voce = CAUsale->itemText(i);
            CODICEcausale = util::ESTRAEcodicelista(voce, false);
            DESCRIZIONEoperazione = CAUsale->itemText(i);
            // A pick from the list is the causal chosen, as Enter chooses it.
            if (std::exchange(sceltaDaElenco_, false) && NUOVOmovimento && !MODIFICAattiva &&
                !(CAUSALEapplicata && causaleApplicata_ == CAUsale->itemText(i)))
                CAMBIAcausale();
        });
    });
    connect(TXTIMP, &QLineEdit::textEdited, this, [this] {
        esegui([this] {
            if (!MODIFICAattiva && CONTOconfermato && vb::IsNumeric(TXTIMP->text()))
                tasto(5, true, s("F&5 Salva riga"));
        });
    });
    // However the amount came (typed, proposed, pasted), a new entry's F5 follows it.
    connect(TXTIMP, &QLineEdit::textChanged, this, [this] {
        if (NUOVOmovimento && !MOVIMENTOaperto && !MODIFICAattiva)
            tasto(5, rigaDaSalvare(), s("F&5 Salva riga"));
    });
    TXTtipoope->setVisible(false);
    lblTipoope->setVisible(false);
    preparaTasti();
}

QPushButton* frmInscoge::TECMDSPORTA(int i) const {
    switch (i) {
    case 0: return TECMDSPORTA_0;
    case 1: return TECMDSPORTA_1;
    case 2: return TECMDSPORTA_2;
    default: return TECMDSPORTA_3;
    }
}

void frmInscoge::esegui(const std::function<void()>& comando) {
    articles::finestre::esegui(comando);
    tastiDelMovimento();
}

bool frmInscoge::rigaVuotaInCoda() const {
    if (righe.empty())
        return false;
    const RigaLista& r = righe.back();
    return !r.tag.isEmpty() && r[COL_SALVATA].isEmpty() && r[COL_CONTO].trimmed().isEmpty() &&
           r[COL_CONTOCONF].trimmed().isEmpty() && !r.partita;
}

bool frmInscoge::rigaDaSalvare() const {
    return !righe.empty() && vb::IsNumeric(TXTIMP->text()) && !vb::Currency::parse(TXTIMP->text()).isZero();
}

void frmInscoge::tastiDelMovimento() {
    if (NUOVOmovimento && !MOVIMENTOaperto && !MODIFICAattiva)
        tasto(5, rigaDaSalvare(), s("F&5 Salva riga"));
    const bool nuovo = NUOVOmovimento && !MOVIMENTOaperto && CAUSALEapplicata;
    if (!nuovo && !MODIFICAattiva)
        return; // the idle and the shown bars are whole as their mode sets them
    vb::Currency dare, avere;
    // A row written here (or deleted): a stored entry has changes to save, a new one a row to follow.
    bool scritta = false;
    for (const RigaLista& r : righe) {
        bool ok = false;
        const vb::Currency v = vb::Currency::parse(r[COL_IMPORTO].trimmed(), &ok);
        const QString sez = r[COL_SEZIONE].left(1).toUpper();
        if (ok && sez == QLatin1String("D"))
            dare += v;
        else if (ok && sez == QLatin1String("A"))
            avere += v;
        scritta = scritta || r[COL_SALVATA] == QLatin1String("SI") ||
                  r.tag.compare(QLatin1String("Eliminata"), Qt::CaseInsensitive) == 0;
    }
    const bool quadra = !dare.isZero() && !avere.isZero() && dare == avere;
    if (quadra && (nuovo || scritta))
        tasto(4, true, s("F&4 Salva movimento"));
    else
        tasto(4, false);
    // A row is added where the entry has room, or in place of the empty one the open items left.
    const bool posto = numeroRighe() < kRigheCausale || rigaVuotaInCoda();
    if (!RIGAinserita && (MODIFICAattiva || righe.empty() || scritta) && posto)
        tasto(9, true, s("F&9 Inserisce riga"));
    else
        tasto(9, false);
}

bool frmInscoge::lasciaMovimento() {
    if (!NUOVOmovimento || MOVIMENTOaperto)
        return true;
    const bool importi = std::any_of(righe.begin(), righe.end(), [](const RigaLista& r) {
        bool ok = false;
        return !r.tag.isEmpty() && !vb::Currency::parse(r[COL_IMPORTO].trimmed(), &ok).isZero() && ok;
    });
    if (!importi)
        return true;
    return MsgBox(s("Attenzione: Si vuole annullare la registrazione in corso ? "),
                  dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) == dialogs::vbYes;
}

void frmInscoge::tasto(int k, bool abilitato, const QString& caption) {
    QPushButton* b = keyButton(k);
    if (!b)
        return;
    if (!caption.isNull())
        b->setText(caption);
    b->setEnabled(abilitato);
}

// --- lifecycle ------------------------------------------------------------------------------

void frmInscoge::Form_Load() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    IMPOSTAcolori();
    util::CARICAposizioneform(*this, s("INSCOGE"));
    SEZIONE->clear();
    SEZIONE->addItems({s("Dare"), s("Avere")});
    CAUsale->clear();
    CARICAcausali(*CAUsale, objectName());
    // Without causals the free entry is still offered.
    if (CAUsale->count() == 0)
        CAUsale->addItem(s("Operazione libera") + lookup::CODICExlista(s("LI")));
    MOVIMENTOaperto = false;
    bloccato_ = 0;
    AZZERAfinestra();
    IMPOSTAtastiricerca();
    TIPOoperazione = s("COGE");
}

void frmInscoge::Form_Activate() {
    if (TEricerca->isEnabled())
        TXTTESTricerca->setFocus();
}

void frmInscoge::Form_Unload() {
    // Closing the window is a way out too: the shown entry is freed.
    SBLOCCAmovimento();
    util::SALVAposizioneform(*this, s("INSCOGE"));
}

void frmInscoge::IMPOSTAcolori() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : findChildren<QComboBox*>())
        articles::finestre::colora(c, ctx().COLOREvoci);
    for (QLineEdit* e : {txtsal, TXTNUMOPE, TXTDATOPE, TXTOPEmag, TXTtipoope})
        articles::finestre::colora(e, ctx().COLOREvocifisse);
    articles::finestre::colora(txttotdar, kAzzurro);
    articles::finestre::colora(txttotave, kArancio);
    articles::finestre::colora(Txtsbi, kVerde);
}

void frmInscoge::AZZERAfinestra() {
    // Shutting the header moves the focus out of the field in hand: that is no leaving of the
    // field, whose checks (cheque, document reference) have nothing to check once it is cleared.
    const bool prima = azzeramento_;
    azzeramento_ = true;
    struct Fine {
        bool& b;
        bool v;
        ~Fine() { b = v; }
    } fine{azzeramento_, prima};
    SBLOCCAmovimento();
    CAUSALEfattura = false;
    IMPOSTAcolori();
    IMPOSTAtastiricerca();
    CAUSALEapplicata = CONTOconfermato = PARTITEselezionate = false;
    // No row is being filled once the entry is gone: the next one starts from its causal.
    RIGAinserita = false;
    causaleApplicata_.clear();
    ULTIMAriga = 0;
    TEricerca->setEnabled(true);
    TEstata->setTitle(s("Testata"));
    DESCRIZIONEoperazione.clear();
    CODICEcausale.clear();
    TXTriba->clear();
    righe.clear();
    mostraLista();
    CAUsale->setEditText(QString());
    TXTOPEmag->clear();
    TXTNUMOPE->clear();
    TXTDATOPE->clear();
    Txtrifdoc->clear();
    txtdat->setText(vb::dateText(ctx().DATAlavoro));
    txtdatdoc->setText(util::MASCHERAdatavuota);
    txtnumpro->clear();
    TXTtipoope->clear();
    lblconto->setText(s("Conto"));
    lblsaldo->setText(s("Saldo del conto"));
    txtconto->clear();
    txtnumass->clear();
    txtdatass->setText(util::MASCHERAdatavuota);
    TXTIMP->clear();
    SEZIONE->setEditText(QString());
    txtsal->clear();
    for (QLineEdit* e : {txttotave, txttotdar, Txtsbi})
        e->setText(caselle::testoCifra({}, caselle::Regola::importo()));
    TXTTESTricerca->clear();
    TXTTESTricerca->setEnabled(true);
    TXTTESTricerca->setReadOnly(false);
    NUOVOmovimento = MOVIMENTOcollegato = MOVIMENTOaperto = MODIFICAattiva = false;
    RIGAnumero = RIGAcorrente = RIGAselezionata = RIGHEtotali = 0;
    DOCUMENTOtipo.clear();
    DOCUMENTOoperazione = 0;
    PROSSIMAriga = 1;
    RSmovimento.reset();
}

void frmInscoge::SBLOCCAmovimento() {
    if (bloccato_ == 0 || !ctx().DBazienda)
        return;
    const qint64 n = bloccato_;
    bloccato_ = 0;
    try {
        LIBERAblocco(*ctx().DBazienda, n, ctx().UTENTEcorrente);
    } catch (const JetError&) {
        // The mark stays with this user, which never troubles the user himself.
    }
}

void frmInscoge::PREPARAlistarighe() {
    righe.clear();
    mostraLista();
    COrpo->setEnabled(true);
}

void frmInscoge::IMPOSTAtastiricerca() {
    TEstata->setEnabled(false);
    COrpo->setEnabled(false);
    tasto(0, true, s("&Esc per finire"));
    tasto(1, true, s("F&1 Ricerca Cliente"));
    tasto(2, true, s("F&2 Ricerca Fornitore"));
    tasto(3, true, s("F&3 Ricerca Sottoconto"));
    tasto(4, true, s("F&4 Ricerca numero Assegno"));
    tasto(5, true, s("F&5 Ricerca numero documento"));
    tasto(6, true, s("F&6 Ricerca importo documento"));
    tasto(7, false, s("F&7"));
    tasto(8, false, s("F&8"));
    tasto(9, false, s("F&9"));
    // The key has no action: shown disabled.
    tasto(10, false, s("F1&0 Login"));
    tasto(11, true, s("&F11 Nuovo movimento"));
}

void frmInscoge::IMPOSTAtastiriga() {
    const char* testi[] = {"F&1", "F&2", "F&3", "F&4 ", "F&5 Salva riga", "F&6", "F&7", "F&8", "F&9", "F1&0", "&F11"};
    for (int k = 1; k <= 11; ++k)
        tasto(k, k == 5, s(testi[k - 1]));
}

void frmInscoge::IMPOSTAtastimovimento() {
    if (MODIFICAattiva)
        return;
    TEstata->setEnabled(false);
    const char* testi[] = {"F&1 Modifica", "F&2", "F&3 Annulla  registrazione", "F&4", "F&5", "F&6",
                           "F&7", "F&8", "F&9", "F&10", "F&11"};
    for (int k = 1; k <= 11; ++k)
        tasto(k, k == 1 || k == 3, s(testi[k - 1]));
}

void frmInscoge::MOSTRArigamovimento() {
    MOSTRAriga();
    if (!NUOVOmovimento)
        IMPOSTAtastimovimento();
}

void frmInscoge::INIZIAmovimento() {
    TEricerca->setEnabled(false);
    TEstata->setEnabled(true);
    NUOVOmovimento = true;
    MODIFICAattiva = false;
    PROSSIMAriga = 1;
    // The searches' keys act no more: the bar shows the entry's own from the start, not only
    // once the causal's rows are proposed.
    IMPOSTAtastiriga();
    CAUsale->setFocus();
}

bool frmInscoge::f2Agisce() const {
    if (MOVIMENTOaperto)
        return MODIFICAattiva && !NUOVOmovimento;
    if (RIGAinserita || !NUOVOmovimento)
        return true;
    const QString l = lblconto->text().toUpper();
    return l == QLatin1String("CLIENTE") || l == QLatin1String("SOTTOCONTO") || l == QLatin1String("FORNITORE");
}

void frmInscoge::tastoF2perConto() {
    const QString l = lblconto->text().toUpper();
    if (l == QLatin1String("CLIENTE"))
        tasto(2, true, s("F&2 Lista clienti"));
    else if (l == QLatin1String("SOTTOCONTO"))
        tasto(2, true, s("F&2 Lista sottoconti"));
    else if (l == QLatin1String("FORNITORE"))
        tasto(2, true, s("F&2 Lista fornitori"));
}

void frmInscoge::CAMBIAcausale() {
    if (!vb::Currency::parse(txttotdar->text()).isZero() || !vb::Currency::parse(txttotave->text()).isZero()) {
        if (MsgBox(s("Attenzione: Si vuole annullare la registrazione in corso ? "),
                   dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes)
            return;
    }
    APPLICAcausale();
    if (CAUSALEapplicata)
        causaleApplicata_ = CAUsale->currentText();
    if (righe.empty()) {
        // A free entry (or a causal without rows) starts from the insert-row key.
        if (CAUSALEapplicata)
            COrpo->setEnabled(true);
        tastiDelMovimento();
        return;
    }
    RIGAcorrente = RIGAselezionata = 1;
    mostraLista(1);
    MOSTRAriga();
    COrpo->clearSelection();
    IMPOSTAtastiriga();
    if (txtconto->isEnabled())
        txtconto->setFocus();
}

void frmInscoge::CAMBIAdescrizione() {
    if (!TEstata->isEnabled())
        return;
    const std::optional<QString> r =
        InputBox(DESCRIZIONEoperazione, s("Digiatare la descrizione dell'operazione "), QString());
    DESCRIZIONEoperazione = r.value_or(QString()).left(35);
    TEstata->setTitle(s("Descrizione dell'operazione ") + DESCRIZIONEoperazione);
    CAUsale->setEditText(DESCRIZIONEoperazione + lookup::CODICExlista(CODICEcausale));
}

void frmInscoge::NAVIGA(int indice) {
    PULSANTI->setEnabled(false);
    setEnabled(false);
    struct Riabilita {
        frmInscoge* f;
        ~Riabilita() {
            f->PULSANTI->setEnabled(true);
            f->setEnabled(true);
            f->TXTTESTricerca->setFocus();
        }
    } riabilita{this};
    SBLOCCAmovimento();
    const QString testo = TXTTESTricerca->text();
    AZZERAfinestra();
    TXTTESTricerca->setText(testo);
    static const char* direzioni[] = {"PR", "IN", "AV", "UL"};
    const QString dir = s(direzioni[indice]);
    const qint64 corrente = (indice == 1 || indice == 2) ? static_cast<qint64>(vb::Val(testo)) : 0;
    QString sql = s("SELECT OPERAZIONE FROM vlm_01m WHERE IFNULL(TIPOMOMA, '') <> 'AC'");
    QVariantList par;
    if (dir == QLatin1String("IN")) {
        sql += s(" AND OPERAZIONE < ?");
        par << corrente;
    } else if (dir == QLatin1String("AV")) {
        sql += s(" AND OPERAZIONE > ?");
        par << corrente;
    }
    sql += (dir == QLatin1String("PR") || dir == QLatin1String("AV")) ? s(" ORDER BY OPERAZIONE LIMIT 1")
                                                                       : s(" ORDER BY OPERAZIONE DESC LIMIT 1");
    const QVariant n = ctx().DBazienda->scalar(sql, par);
    PULSANTI->setEnabled(true);
    setEnabled(true);
    if (n.isValid() && !n.isNull()) {
        TXTTESTricerca->setText(QString::number(n.toLongLong()));
        CARICAmovimento();
    }
}

// --- key actions ----------------------------------------------------------------------------

void frmInscoge::ESEGUEtastoESC() {
    if (MOVIMENTOaperto || !righe.empty()) {
        if (!lasciaMovimento())
            return;
        AZZERAfinestra();
        TXTTESTricerca->setFocus();
        return;
    }
    AZZERAfinestra();
    Unload();
}

void frmInscoge::ESEGUEtastoF1() {
    if (MOVIMENTOaperto) {
        CONTROLLAmodifica();
        if (!MODIFICAattiva)
            TXTTESTricerca->setFocus();
        return;
    }
    RICERCAmovimento(s("F1"), QString());
}

void frmInscoge::ESEGUEtastoF2() {
    if (MOVIMENTOaperto) {
        if (!MODIFICAattiva || NUOVOmovimento)
            return;
        CERCAconto(Qt::Key_F2);
        if (txtconto->text().isEmpty())
            txtconto->setFocus();
        else if (RIGAinserita)
            Txtrifdoc->setFocus();
        else
            avanti(txtconto);
        return;
    }
    if (RIGAinserita) {
        CERCAconto(Qt::Key_F2);
    } else if (NUOVOmovimento) {
        const QString l = lblconto->text().toUpper();
        if (l == QLatin1String("CLIENTE"))
            RICERCAmovimento(s("F1"), txtconto->text());
        else if (l == QLatin1String("SOTTOCONTO"))
            RICERCAmovimento(s("F3"), txtconto->text());
        else if (l == QLatin1String("FORNITORE"))
            RICERCAmovimento(s("F2"), txtconto->text());
    } else {
        RICERCAmovimento(s("F2"), QString());
    }
    if (TEricerca->isEnabled() && TXTTESTricerca->isEnabled())
        TXTTESTricerca->setFocus();
    if (CONTOconfermato && txtdat->isEnabled())
        txtdat->setFocus();
}

void frmInscoge::ESEGUEtastoF4() {
    if (MOVIMENTOaperto || NUOVOmovimento) {
        SALVAmovimento();
        return;
    }
    RICERCAmovimento(s("F4"), QString());
}

void frmInscoge::ESEGUEtastoF5() {
    if (MOVIMENTOaperto) {
        if (MODIFICAattiva) {
            SALVArigamodifica();
            AGGIORNAtotali();
        }
        return;
    }
    if (!NUOVOmovimento) {
        RICERCAmovimento(s("F5"), QString());
        return;
    }
    if (!vb::IsNumeric(TXTIMP->text()) || vb::Currency::parse(TXTIMP->text()).isZero()) {
        TXTIMP->setFocus();
        return;
    }
    if (righe.empty())
        return; // no row to write into: F9 first
    SALVAriganuova();
    RIGAinserita = false;
    if (vb::Currency::parse(Txtsbi->text()).isZero() && keyButton(4)->isEnabled()) {
        keyButton(4)->setFocus();
    } else if (txtconto->text().isEmpty()) {
        txtconto->setFocus();
    } else if (TXTIMP->hasFocus()) {
        // The amount of the next row is entered as if the box had just been reached.
        fuocoEntrando(TXTIMP);
    } else {
        TXTIMP->setFocus();
    }
}

void frmInscoge::ESEGUEtastoF6() {
    if (!MOVIMENTOaperto)
        RICERCAmovimento(s("F6"), QString());
}

void frmInscoge::ESEGUEtastoF9() {
    // The empty row the open items left at the end takes the kind asked for.
    std::optional<RigaLista> vuota;
    if (!RIGAinserita && rigaVuotaInCoda()) {
        vuota = righe.back();
        righe.pop_back();
    }
    if (!INSERISCEriga(QString()) && vuota) {
        righe.push_back(*vuota);
        mostraLista();
    }
    txtconto->setFocus();
}

void frmInscoge::ESEGUEtastoF11() {
    if (!MOVIMENTOaperto)
        INIZIAmovimento();
}

// --- the rows list --------------------------------------------------------------------------

void frmInscoge::COrpo_Click(int posizione) {
    if (posizione < 1 || posizione > numeroRighe() || riga(posizione).tag.isEmpty())
        return;
    RIGAcorrente = RIGAselezionata = posizione;
    RIGAnumero = static_cast<int>(vb::Val(riga(posizione)[COL_NUMRIGA]));
    MOSTRArigamovimento();
    if (ULTIMOtasto == Qt::Key_Up || ULTIMOtasto == Qt::Key_Down) {
        ULTIMOtasto = 0;
        return;
    }
    if (MODIFICAattiva)
        TEstata->setEnabled(true);
}

// --- keys and fields ------------------------------------------------------------------------

void frmInscoge::avanti(QWidget* da) { focusNextField(da); }

void frmInscoge::preparaTasti() {
    using forms::Tasto;
    std::vector<Tasto> tasti;
    Tasto esc = Tasto::proprio(0, [this] { ESEGUEtastoESC(); });
    esc.unaVolta = true;
    tasti.push_back(esc);
    const std::function<void()> comandi[] = {
        [this] { ESEGUEtastoF1(); }, [this] { ESEGUEtastoF2(); }, [this] { ESEGUEtastoF3(); },
        [this] { ESEGUEtastoF4(); }, [this] { ESEGUEtastoF5(); }, [this] { ESEGUEtastoF6(); },
        [this] { VISUALIZZAschedaconto(); }, [this] { SELEZIONApartite(); }, [this] { ESEGUEtastoF9(); },
        {}, // F10 does nothing here
        [this] { ESEGUEtastoF11(); }};
    for (int k = 1; k <= 11; ++k)
        tasti.push_back(Tasto::proprio(k, comandi[k - 1]));
    tasti_ = std::make_unique<forms::Tasti>(*this, nullptr, std::move(tasti),
                                            [this](const std::function<void()>& f) { esegui(f); });
    // Esc acts anywhere; the function keys only from a field that lets them (its gate below).
    setTastiera(tasti_.get(), [this](int k, QWidget* w) {
        for (; k != 0 && w && w != this; w = w->parentWidget())
            if (campiTasti_->dichiarato(w))
                return true;
        return k == 0;
    });

    using T = forms::TastoCampo;
    auto campo = [this](QWidget* w, std::function<bool(int)> ammessi, std::function<void()> invio,
                        std::vector<T> alTasto = {}) {
        campiTasti_->dichiara({.campo = w, .entra = {}, .lascia = {}, .tasti = std::move(ammessi),
                               .invio = std::move(invio), .alTasto = std::move(alTasto)});
    };
    // A key lit on the bar acts from every box of the entry, as its button does.
    const std::function<bool(int)> ogniTasto = {};
    campo(TXTTESTricerca, {}, [this] {
        esegui([this] {
            if (vb::IsNumeric(TXTTESTricerca->text()))
                CARICAmovimento();
            else
                MsgBox(s("Inserire il numero del movimento."), dialogs::vbOKOnly);
            TXTTESTricerca->setFocus();
        });
    });
    campo(CAUsale, ogniTasto, [this] {
        if (MODIFICAattiva)
            avanti(CAUsale);
        else if (NUOVOmovimento)
            esegui([this] { CAMBIAcausale(); });
    });
    // The account's search by its own key: F2 from the box searches, whatever the bar's F2.
    const auto cercaConto = [this](int tasto) {
        esegui([this, tasto] {
            CERCAconto(tasto);
            if (txtconto->text().isEmpty() || !CONTOconfermato) {
                txtconto->setFocus();
                txtconto->selectAll();
            } else if (RIGAinserita || (tasto == Qt::Key_F2 && NUOVOmovimento))
                Txtrifdoc->setFocus();
            else
                avanti(txtconto);
        });
    };
    // The row is saved from the account box only as a stored entry is changed: a new row's
    // account is confirmed first (Enter).
    // A row of no kind has no list to open: there F2 is grey and does nothing from the box either.
    campo(txtconto, [this](int k) { return k != 5 || MODIFICAattiva; },
          [cercaConto] { cercaConto(Qt::Key_Return); }, {T::ferma(2, [this, cercaConto] {
              const QString l = lblconto->text().toUpper();
              const bool conTipo = l == QLatin1String("CLIENTE") || l == QLatin1String("SOTTOCONTO") ||
                                   l == QLatin1String("FORNITORE");
              if (conTipo || keyButton(2)->isEnabled())
                  cercaConto(Qt::Key_F2);
          })});
    for (QWidget* w : std::initializer_list<QWidget*>{txtdat, txtdatdoc, txtdatass, txtnumpro, txtnumass, SEZIONE})
        campo(w, ogniTasto, [this, w] { avanti(w); });
    campo(Txtrifdoc, ogniTasto, [this] { avanti(Txtrifdoc); });
    // A character typed at the start replaces the amount; a point is a comma.
    campo(TXTIMP, ogniTasto, [this] { txtnumass->setFocus(); }, {util::battituraCifre(TXTIMP)});
    campo(TXTriba, ogniTasto, [this] { CAUsale->setFocus(); });
    campo(Txtsbi, ogniTasto, {});
    for (int k : {4, 5})
        campo(keyButton(k), ogniTasto, [this, k] { tasti_->esegui(k); });
    // The rows list keeps the key it saw last (the arrows show the row they reach); Enter on a
    // row being modified gives it back to the entry line.
    campiTasti_->dichiara({.campo = COrpo,
                           .alTasto = {T::evento(T::Ogni,
                                                 [this](QKeyEvent* e) {
                                                     if (e->key() != Qt::Key_Escape)
                                                         ULTIMOtasto = e->key();
                                                     return false;
                                                 }),
                                       T::se(T::Invio,
                                             [this] {
                                                 if (!MODIFICAattiva)
                                                     return false;
                                                 tasto(5, true);
                                                 TEstata->setEnabled(true);
                                                 CAUsale->setFocus();
                                                 return true;
                                             }),
                                       // The entry's own keys, lit on the bar, act from its rows too.
                                       T::ferma(4, [this] { tasti_->esegui(4); }),
                                       T::ferma(9, [this] { tasti_->esegui(9); }), T::nulla(T::Funzione)},
                           .soloTasti = true});
}

void frmInscoge::fuocoEntrando(QWidget* w) {
    if (w == txtconto || w == Txtrifdoc || w == TXTIMP || w == txtdat || w == txtdatdoc || w == txtdatass) {
        auto* e = static_cast<QLineEdit*>(w);
        QTimer::singleShot(0, e, [e] { e->selectAll(); });
    }
    if (w == txtdat && !vb::IsDate(txtdat->text()))
        txtdat->setText(vb::dateText(ctx().DATAlavoro));
    if (w == txtdatass || w == TXTIMP || w == txtnumass || w == TXTriba) {
        AGGIORNAtotali();
        if (vb::IsNumeric(TXTIMP->text()))
            tasto(5, true, s("F&5 Salva riga"));
    }
    if (w == txtconto)
        tastoF2perConto();
    if (w == SEZIONE || w == txtdat || w == txtdatass || w == txtnumass || w == txtnumpro || w == TXTriba ||
        w == Txtrifdoc)
        tasto(2, !CONTOconfermato && f2Agisce());
    if (w == Txtrifdoc) {
        // The account's card and its open items need an account chosen, the open items a
        // party's row to settle: without them the keys have nothing to show.
        const bool conto = !codiceConto().isEmpty();
        tasto(7, conto, s("F&7 Visualizza scheda contabile"));
        const QString l = lblconto->text().left(1).toUpper();
        const bool parte = std::any_of(righe.begin(), righe.end(), [](const RigaLista& r) {
            const QString t = r.tag.toUpper();
            return t.startsWith(QLatin1Char('C')) || t.startsWith(QLatin1Char('F'));
        });
        if ((l == QLatin1String("C") || l == QLatin1String("F")) && conto && parte)
            tasto(8, true, s("F&8 Seleziona partite aperte"));
        else
            tasto(8, false);
    }
}

void frmInscoge::fuocoUscendo(QWidget* w) {
    if (w == txtdat && !vb::IsDate(txtdat->text()))
        txtdat->setText(vb::dateText(ctx().DATAlavoro));
    if (w == CAUsale && NUOVOmovimento && !MODIFICAattiva) {
        DESCRIZIONEoperazione = CAUsale->currentText();
        if (!CAUSALEapplicata)
            CAMBIAcausale();
        tastoF2perConto();
    }
    if (w == txtnumass && lblconto->text().toUpper() == QLatin1String("SOTTOCONTO") && !txtnumass->text().isEmpty()) {
        if (CONTROLLAassegno(codiceConto(), txtnumass->text(), qRound64(vb::Val(TXTNUMOPE->text()))))
            QTimer::singleShot(0, txtnumass, [this] { txtnumass->setFocus(); });
    }
    if (w == Txtrifdoc && !Txtrifdoc->text().isEmpty())
        CONTROLLOriferimento();
}

bool frmInscoge::eventFilter(QObject* watched, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w == CAUsale->view()->window() && w != window()) {
        if (e->type() == QEvent::Show)
            sceltaDaElenco_ = true;
        else if (e->type() == QEvent::Hide)
            QTimer::singleShot(0, this, [this] { sceltaDaElenco_ = false; });
        return Form::eventFilter(watched, e);
    }
    if (w && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        QWidget* campo = w;
        if (auto* c = qobject_cast<QComboBox*>(w->parentWidget()))
            campo = c;
        const bool entra = e->type() == QEvent::FocusIn;
        // The focus moving to a message box, or a list or menu opening over the field, is not the
        // user leaving it (nor coming back entering it).
        if (forms::traFinestre(static_cast<QFocusEvent*>(e)) ||
            (!entra && (QApplication::activeModalWidget() || azzeramento_)))
            return Form::eventFilter(watched, e);
        esegui([this, campo, entra] { entra ? fuocoEntrando(campo) : fuocoUscendo(campo); });
    }
    if (e->type() == QEvent::MouseButtonDblClick && (w == Txtsbi || w == txttotdar || w == txttotave)) {
        auto* box = static_cast<QLineEdit*>(w);
        bool ok = false;
        const vb::Currency v = vb::Currency::parse(box->text(), &ok);
        if (ok && vb::IsNumeric(box->text()) && !v.isZero()) {
            TXTIMP->setText(v < vb::Currency() ? importoSemplice(-v) : box->text());
            TXTIMP->setFocus();
        }
        return true;
    }
    return Form::eventFilter(watched, e);
}

QString frmInscoge::codiceConto() const {
    QString t = txtconto->text();
    return util::ESTRAEcodicelista(t, false);
}

QString frmInscoge::tabellaLabel() const {
    const QString l = lblconto->text().toUpper();
    if (l == QLatin1String("CLIENTE"))
        return s("vlm_CL");
    if (l == QLatin1String("SOTTOCONTO"))
        return s("vlm_CON");
    if (l == QLatin1String("FORNITORE"))
        return s("vlm_FO");
    return {};
}

QString frmInscoge::saldoConto(const QString& tabella, const QString& codice) const {
    if (tabella.isEmpty() || codice.isEmpty())
        return {};
    const QVariant v = ctx().DBazienda->scalar(s("SELECT SALDO FROM %1 WHERE CODICE = ?").arg(tabella), {codice});
    if (!v.isValid() || v.isNull())
        return {};
    return caselle::testoCifra(vb::Currency::fromVariant(v), caselle::Regola::importo());
}

} // namespace velmo::accounting
