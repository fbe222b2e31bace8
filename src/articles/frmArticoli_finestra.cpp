// The article editor's window: controls, loading, activation, key bars, key routing, tabs and
// the clearing of the card.
#include "articles/articolo_record.h"
#include "articles/frmArticoli.h"
#include "articles/tipo_articolo.h"
#include "lookup/combo.h"
#include "lookup/combo_attributi.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "ui_frmArticoli.h"
#include "util/commands.h"
#include "util/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace velmo::articles {

namespace {
const QString kNome = QStringLiteral("frmArticoli");

// Boxes of the card besides the article's own columns: counters, variants, orders.
const char* const kAltriTesti[] = {"txtscorta", "Txtnumper1", "Txtnumper2", "TXTdesvar", "txtdatapro", "txtdatasca",
                                   "txtgiaott", "txtgiaini", "TXTGIAUSA", "TXTACQ", "TXTOMAFOR", "TXTRESCLI", "TXTVEN",
                                   "TXTOMACLI", "TXTRESFO", "TXTSAG", "TXTCONCLI", "TXTCONFOR", "TXTPRE",
                                   "txtdatultven", "txtdatultacq", "txtdataric", "TXTORD", "TXTDAORD", "txtqtainord", "txtqtaord",
                                   "TXTvariante", "txtvariante2"};
} // namespace

frmArticoli::frmArticoli() : Form(kNome) {
    setObjectName(kNome);
    setWindowTitle(QStringLiteral("Articoli"));
    creaControlli();
}

frmArticoli::~frmArticoli() {
    // The fields go after this object's members: their last focus change must not reach it.
    delete fuoco_;
}

frmArticoli* frmArticoli::istanza() {
    static const bool registrata = [] {
        forms::registerForm(kNome, [] { return new frmArticoli(); });
        return true;
    }();
    (void)registrata;
    return forms::instance<frmArticoli>(kNome);
}

void frmArticoli::creaControlli() {
    ui_ = std::make_unique<Ui::frmArticoli>();
    ui_->setupUi(this);
    const Ui::frmArticoli& u = *ui_;
    ANAGRAFICA = u.ANAGRAFICA;
    VARIanti = u.VARIanti;
    note = u.note;
    forms::pannelloCheSiNasconde(note); // the notes closed while their page is away
    frmcodici = u.frmcodici;
    // The card's boxes by name, as the record procedures reach them.
    auto nuovoTesto = [&](const QString& n) { testi_[n.toUpper()] = findChild<QLineEdit*>(n); };
    auto nuovaCombo = [&](const QString& n) { combo_[n.toUpper()] = findChild<QComboBox*>(n); };
    for (const CampoArticolo& f : campiArticolo()) {
        if (f.tipo == TipoCampo::Combo || f.tipo == TipoCampo::Tipo)
            nuovaCombo(f.controllo);
        else if (f.tipo == TipoCampo::Spunta)
            spunte_[f.controllo.toUpper()] = findChild<QCheckBox*>(f.controllo);
        else
            nuovoTesto(f.controllo);
    }
    for (const char* n : kAltriTesti)
        nuovoTesto(QString::fromLatin1(n));
    nuovaCombo(QStringLiteral("deposito"));
    nuovaCombo(QStringLiteral("FORNordine"));
    deposito = u.deposito;
    FORNordine = u.FORNordine;
    auto bottone = [&](QPushButton* b, std::function<void()> azione) {
        connect(b, &QPushButton::clicked, this, [azione = std::move(azione)] { azione(); });
        return b;
    };
    // The order section.
    lblcodicecasa = u.lblcodicecasa;
    LISTAordini = u.LISTAordini;
    LISTAordini->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(LISTAordini, &QTableWidget::cellClicked, this, [this](int r, int) { LISTAordini_Click(r); });
    CMDins = bottone(u.CMDins, [this] { APREinserimentoordine(); });
    cmdconferma = bottone(u.cmdconferma, [this] { CONFERMAordine(); });
    cmdelimina = bottone(u.cmdelimina, [this] { ELIMINArigaordine(); });
    CMDELIM = bottone(u.CMDELIM, [this] { ELIMINAordiniarticolo(); });
    CMDfineordini = bottone(u.CMDfineordini, [this] { CHIUDEgestioneordini(); });
    // The buttons of page "altri Dati".
    cmdcomposizione = bottone(u.cmdcomposizione, [this] { cmdcomposizione_Click(); });
    CMDBARCODE = bottone(u.CMDBARCODE, [this] { CMDBARCODE_Click(); });
    CMDCOMPATIBILITA = bottone(u.CMDCOMPATIBILITA, [this] { CMDCOMPATIBILITA_Click(); });
    CMDLISTINI = bottone(u.CMDLISTINI, [this] { CMDLISTINI_Click(); });
    CMDSCHEDA = bottone(u.CMDSCHEDA, [this] { CMDSCHEDA_Click(); });
    // The variant panel's "?" box opens the list of the article's variants.
    TXTlista = u.TXTlista;
    TXTCODICE = testo(QStringLiteral("TXTCODICE"));
    Txtbc = testo(QStringLiteral("Txtbc"));
    Txtdes = testo(QStringLiteral("Txtdes"));
    Txtiva = testo(QStringLiteral("Txtiva"));
    txtgia = testo(QStringLiteral("txtgia"));
    txtscorta = testo(QStringLiteral("txtscorta"));
    Txtnumper1 = testo(QStringLiteral("Txtnumper1"));
    Txtnumper2 = testo(QStringLiteral("Txtnumper2"));
    txtcodint = testo(QStringLiteral("txtcodint"));
    Txtcod = testo(QStringLiteral("Txtcod"));
    txtreparto = testo(QStringLiteral("txtreparto"));
    TXTUMOD = testo(QStringLiteral("TXTUMOD"));
    txtnote = testo(QStringLiteral("txtnote"));
    TIPOART = combo(QStringLiteral("TIPOART"));
    Produttore = combo(QStringLiteral("Produttore"));
    Fornitore = combo(QStringLiteral("Fornitore"));
    FISCALE = combo(QStringLiteral("FISCALE"));
    Gruppo = combo(QStringLiteral("Gruppo"));
    Txtnumper1->setMaxLength(5);
    Txtnumper2->setMaxLength(5);

    AZIONI = keyBar();
    AZIONI->setObjectName(QStringLiteral("AZIONI"));
    keyBar()->setRows(2);
    layout()->addWidget(AZIONI);
    // The function keys act in every field while their buttons are on (a price just typed is
    // saved with F4 there and then), Esc by its own routine; the buttons clicked act while enabled.
    std::vector<forms::Tasto> tasti{
        forms::Tasto::tastieraPropria(0, [this] { ESEGUEtasto(0); }, [this] { ESEGUEtastoESC(); })};
    for (int k = 1; k <= 11; ++k)
        tasti.push_back(forms::Tasto::sempreAttivo(k, [this, k] { ESEGUEtasto(k); }));
    tasti_ = std::make_unique<forms::Tasti>(*this, std::function<int()>(), std::move(tasti));
    setTastiera(tasti_.get());
    // The flag keeps Enter from moving twice where a field moves on by itself.
    setInvio([this](QWidget* target) {
        if (TASTIfinestra && target != TXTCODICE)
            focusNextField(target);
        return true;
    });
    keyBar()->button(0)->setText(QStringLiteral("&Esc per finire"));
    connect(ANAGRAFICA, &QTabWidget::currentChanged, this, [this] { ANAGRAFICA_Click(); });

    collegaCampi();
}

QLineEdit* frmArticoli::testo(const QString& n) const { return testi_.value(n.toUpper()); }
QComboBox* frmArticoli::combo(const QString& n) const { return combo_.value(n.toUpper()); }
QCheckBox* frmArticoli::spunta(const QString& n) const { return spunte_.value(n.toUpper()); }

QString frmArticoli::valore(const QString& n) const {
    if (auto* e = testo(n))
        return e->text();
    if (auto* c = combo(n))
        return c->currentText();
    return {};
}

void frmArticoli::imposta(const QString& n, const QString& t) {
    if (auto* e = testo(n))
        e->setText(t);
    else if (auto* c = combo(n))
        c->setEditText(t);
}

void frmArticoli::setBARCODEmaga(const QString& v) { Txtbc->setText(v); }
void frmArticoli::setCODICECASAmaga(const QString& v) { txtcodint->setText(v); }
void frmArticoli::setCODICEart(const QString& v) { TXTCODICE->setText(v); }
void frmArticoli::setFORNI_TORE(const QString& v) { Fornitore->setEditText(v); }
QString frmArticoli::barcodeMaga() const { return Txtbc->text(); }
QString frmArticoli::codiceCasaMaga() const { return txtcodint->text(); }
QString frmArticoli::codiceArt() const { return TXTCODICE->text(); }
QString frmArticoli::fornitore() const { return Fornitore->currentText(); }

void frmArticoli::tasto(int n, const QString& caption, bool abilitato) {
    // The captions carry their own key names.
    spentiQui_.remove(n);
    if (n == 10)
        barcodeOfferto_ = false;
    keyBar()->button(n)->setText(caption);
    keyBar()->button(n)->show();
    keyBar()->button(n)->setEnabled(abilitato);
}

bool frmArticoli::attivo(int n) const {
    QPushButton* b = keyButton(n);
    return b && b->isEnabled() && AZIONI->isEnabled();
}

void frmArticoli::Form_Load() {
    if (!ctx().DBazienda)
        return;
    // The supplier a purchase wrote into the card before showing it, read before the lists are
    // filled again (which empties their boxes).
    const QString fornitore = Fornitore->currentText();
    IMPOSTAcolori();
    cmdconferma->setEnabled(false);
    cmdelimina->setEnabled(false);
    CMDins->setEnabled(true);
    CMDELIM->setEnabled(true);
    CMDfineordini->setEnabled(true);
    testo(QStringLiteral("TXTCODICE"))->setEnabled(true);
    for (auto* c : combo_)
        c->clear();
    util::CARICAposizioneform(*this, QStringLiteral("ARTICOLI"));
    lookup::CARICAmateria(*this, kNome);
    lookup::CARICAproduttori(*this, kNome);
    lookup::CARICAfornitori(*this, kNome);
    lookup::CARICAcorrelazioni(*this, kNome);
    lookup::CARICAcategoria(*this, kNome);
    lookup::CARICAdeposito(*this, kNome);
    lookup::CARICAgruppo(*this, kNome);
    lookup::CARICAfiscale(*this, kNome);
    lookup::CARICAagente(*this, kNome);
    lookup::CARICAtipoarticolo(*this, kNome);
    lookup::CARICApromozioni(*this, kNome);
    if (ctx().DEPOSITOprincipale.isEmpty())
        ctx().DEPOSITOprincipale = QStringLiteral("DP");
    DEPOSITOcorrente = ctx().DEPOSITOprincipale;
    auto rs = ctx().DBazienda->openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
    if (!rs.eof()) {
        ARTICOLOstd = rs[QStringLiteral("TIPOARTICOLO")].str();
        UNITAstd = rs[QStringLiteral("UNITASTD")].str();
        IVAstd = rs[QStringLiteral("IVASTANDARD")].str();
        IVAese = rs[QStringLiteral("IVAesente")].str();
    }
    const QString daChiamante = DAdove;
    const QString codice = TXTCODICE->text(), bc = Txtbc->text(), altro = txtcodint->text(), casa = Txtcod->text();
    AZZERAscheda();
    // What the caller wrote into the card before showing it stays.
    TXTCODICE->setText(codice);
    Txtbc->setText(bc);
    txtcodint->setText(altro);
    Txtcod->setText(casa);
    if (daChiamante == QLatin1String("ACQUISTI"))
        Fornitore->setEditText(fornitore);
    ARTICOLOstd = TIPOART->currentText();
    IMPOSTAtastiricerca();
    tasto(6, QStringLiteral("F&6 Codice casa"), true);
    tasto(10, QStringLiteral("F1&0 Ricerca su traccia"), true);
    tasto(8, QStringLiteral("F&8 Argomento / Utilizzato per..."), true);
    MODOingresso = QStringLiteral("TXTCODICE");
    if (DAdove == QLatin1String("ELENCHI") || DAdove == QLatin1String("VENDITE")) {
        imposta(QStringLiteral("txtlist1"), QStringLiteral("0"));
        Fornitore->setEditText(QString());
        Produttore->setEditText(QString());
    }
}

void frmArticoli::Form_Activate() {
    if (!ctx().DBazienda)
        return;
    if (DAdove.isEmpty() && !ARTICOLOvisualizzato) {
        ANAGRAFICA->setCurrentIndex(0);
        TXTCODICE->setFocus();
    }
    if (DAdove == QLatin1String("VENDITE") || DAdove == QLatin1String("ACQUISTI") || DAdove == QLatin1String("ELENCHI")) {
        ESEGUEtasto(5);
        MODOingresso = QStringLiteral("INSERIMENTO");
    } else if (TXTCODICE->isEnabled()) {
        TXTCODICE->setFocus();
    }
}

void frmArticoli::Form_Unload() {
    lasciaNuovo();
    util::SALVAposizioneform(*this, QStringLiteral("ARTICOLI"));
    DAdove.clear();
    // The one editor serves every caller: the next opening starts from an empty card and no
    // state of this use, whatever the caller writes into it before showing it.
    svuotaScheda();
    DA_elenco.clear();
    TIPOarticolocorrente.clear();
    TABELLAgiacenze.clear();
    RICERCAripetuta = false;
    TASTIfinestra = false;
    rigaOrdine_ = -1;
    varianteRiga_.clear();
    VARIanti->setVisible(true);
    VARIanti->setEnabled(true);
    FISCALE->setVisible(true);
    FISCALE->setEnabled(true);
    cmdcomposizione->setEnabled(true);
    lblcodicecasa->setText(QStringLiteral("Variante"));
    testo(QStringLiteral("TXTvariante"))->setMaxLength(32767);
    AZIONI->setEnabled(true);
}

void registraArticoli(util::CommandRegistry& r) {
    forms::registerForm(kNome, [] { return new frmArticoli(); }); // made when first opened
    r.addForm(kNome);
}

void frmArticoli::IMPOSTAtastiricerca() {
    const char* const c[] = {"F&1 Produttore", "F&2 Descrizione", "F&3 Autore", "F&4 Ripete ultima ricerca",
                             "F&5 Nuovo", "F&6 Codicecasa", "F&7 Fornitore", "F&8 Argomento / Utilizzato per....",
                             "F&9 Ultimo articolo modificato", "F1&0 Ric. su traccia", "&F11 Ultimo articolo inserito"};
    for (int k = 1; k <= 11; ++k)
        tasto(k, QString::fromUtf8(c[k - 1]), true);
    AZIONI->setEnabled(true);
}

void frmArticoli::IMPOSTAtastiarticolo() {
    const char* const c[] = {"F&1 Analisi prezzi", "F&2 Contabili", "F&3 Elimina", "F&4 Salva", "F&5 Prenotazioni",
                             "F&6 Adozioni",       "F&7 Ricalcola", "F&8 Note ",   "F&9 Duplica"};
    for (int k = 1; k <= 9; ++k)
        tasto(k, QString::fromUtf8(c[k - 1]), true);
    tasto(10, QStringLiteral("F1&0 Ricalcola prenotazioni"), false);
    QString f11 = QStringLiteral("&F11");
    if (Txtbc->text().trimmed().size() == 13)
        f11 = QStringLiteral("&F11 Stampabarcode");
    if (ARTICOLOnuovo)
        f11 = QStringLiteral("&F11 Importa da catalogo");
    keyBar()->button(11)->setText(f11);
    note->setVisible(false);
    mostraBottoniAltriDati(true);
    tastiDellaPagina(ANAGRAFICA->currentIndex());
}

void frmArticoli::spegneDove(int k, bool nulla) {
    // A key with no action where the card stands is grey there, its caption kept, and lit again
    // once it has one; a key bar set meanwhile decides for itself (tasto).
    QPushButton* b = keyBar()->button(k);
    if (nulla && b->isEnabled()) {
        b->setEnabled(false);
        spentiQui_.insert(k);
    } else if (!nulla && spentiQui_.remove(k)) {
        b->setEnabled(true);
    }
}

void frmArticoli::tastiDellaPagina(int tab) {
    // On the stock page F10 recounts the bookings whatever the barcode box offered, and reads so
    // there; the offer comes back, lit, off that page.
    QPushButton* f10 = keyBar()->button(10);
    const QString crea = QStringLiteral("F10 Crea barcode");
    if (ARTICOLOvisualizzato && tab == 1 && f10->text() == crea) {
        f10->setText(QStringLiteral("F1&0 Ricalcola prenotazioni"));
        barcodeOfferto_ = true;
    } else if (tab != 1 && barcodeOfferto_) {
        f10->setText(crea);
        f10->setEnabled(true);
        barcodeOfferto_ = false;
    }
    // F2 shows the figures' page; F10 acts on the first two pages alone.
    spegneDove(2, ARTICOLOvisualizzato && tab == 1);
    spegneDove(10, ARTICOLOvisualizzato && tab >= 2);
}

void frmArticoli::svuotaScheda() {
    RICERCAdamemorizzare = true;
    setWindowTitle(QStringLiteral("Articoli"));
    frmcodici->setTitle(QString());
    GIACENZAmodificata = false;
    NOTEavvisate = false;
    for (auto* k : spunte_)
        k->setChecked(false);
    CODICEautomatico = false;
    ARTICOLOnuovo = false;
    ARTICOLOvisualizzato = false;
    MODOingresso.clear();
    for (auto* e : testi_)
        e->clear();
    for (const QString& n : combo_.keys())
        if (n != QLatin1String("TIPOART") && n != QLatin1String("DEPOSITO"))
            combo_[n]->setEditText(QString());
    LISTAordini->clear();
    LISTAordini->setRowCount(0);
    LISTAordini->setColumnCount(0);
    Txtnumper1->setVisible(false);
    Txtnumper2->setVisible(false);
    testo(QStringLiteral("TXTdesvar"))->setVisible(false);
    testo(QStringLiteral("txtdatapro"))->setVisible(false);
    testo(QStringLiteral("txtdatasca"))->setVisible(false);
    Txtnumper1->setMaxLength(5);
    VARIanti->setTitle(QString());
    note->setVisible(false);
    TXTCODICE->setEnabled(true);
}

void frmArticoli::AZZERAscheda() {
    IMPOSTAcolori();
    lookup::CARICAtipoarticolo(*this, kNome);
    svuotaScheda();
    imposta(QStringLiteral("TXTUM"), UNITAstd);
    Txtiva->setText(IVAstd);
    QString tipoStd = ARTICOLOstd;
    const QString voce = tipoStd.isEmpty() ? QString() : ASSEGNAtipoarticolo(tipoStd);
    TIPOART->setEditText(voce.isEmpty() ? QStringLiteral("STANDARD --(D)") : voce);
    mostraBottoniAltriDati(true);
    IMPOSTAtastiricerca();
    inCambioTab_ = true;
    ANAGRAFICA->setCurrentIndex(0);
    inCambioTab_ = false;
    TXTCODICE->setFocus();
    TASTIfinestra = false;
}

void frmArticoli::ANAGRAFICA_Click() {
    if (inCambioTab_)
        return;
    inCambioTab_ = true;
    const int tab = ANAGRAFICA->currentIndex();
    struct Fine {
        bool& f;
        ~Fine() { f = false; }
    } fine{inCambioTab_};
    if (!note->isHidden()) {
        if (!NOTEavvisate)
            MsgBox(QStringLiteral("Salvare le note"));
        NOTEavvisate = true;
        ANAGRAFICA->setCurrentIndex(3);
        return;
    }
    // The bar's own state: the whole card held disabled round a window over it (the catalogue
    // choosing page 0 as it closes) opens no order section.
    if (!AZIONI->isEnabledTo(this) && tab != 2) {
        MsgBox(QStringLiteral("Attenzione: Sezione ordini aperta, utilizzare il pulsante fine gestione ordini."));
        ANAGRAFICA->setCurrentIndex(2);
        return;
    }
    if (!ARTICOLOvisualizzato) {
        ANAGRAFICA->setCurrentIndex(0);
        return;
    }
    if (TXTCODICE->text().isEmpty() && TXTCODICE->isEnabled()) {
        ANAGRAFICA->setCurrentIndex(0);
        TXTCODICE->setFocus();
        return;
    }
    const QString t = TIPOarticolocorrente;
    if (tab == 1 && (t == QLatin1String("A") || t == QLatin1String("E") || t == QLatin1String("V"))) {
        VARIanti->setEnabled(true);
        Txtnumper1->setVisible(true);
        Txtnumper2->setVisible(true);
        Txtnumper1->setFocus();
    }
    if (tab != 1 && keyBar()->button(10)->text().toUpper().contains(QLatin1String("RICALCOLA PRENOTAZIONI")))
        keyBar()->button(10)->setEnabled(false);
    if (tab == 1)
        keyBar()->button(10)->setEnabled(true);
    if (tab == 2) {
        QWidget* fuoco = QApplication::focusWidget();
        AZIONI->setEnabled(false); // the order section is open until "Fine gestione ordini"
        // The keyboard on a key of the bar goes with it: the section's way out takes it.
        if (!fuoco || AZIONI->isAncestorOf(fuoco))
            CMDfineordini->setFocus();
    }
    tastiDellaPagina(tab);
}

} // namespace velmo::articles
