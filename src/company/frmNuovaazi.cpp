#include "company/frmNuovaazi.h"

#include "app/module1.h"
#include "app/startup.h"
#include "company/colori.h"
#include "company/immagini.h"
#include "company/interruttori.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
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
    "regcassa"};
const QStringList kInvioNo = {"txtcodazi", "txtsag", "TXTNOTEFATT", "TXTPRIVACY", "txtcomu", "txtriparazione"};
// Fields without the focus colouring; CMBIVASTANDARD takes only the colour of leaving.
const QStringList kSenzaColore = {"cmbsoggetto", "CMBASPETTO", "cmbpaga", "cmbtipoart", "CMBCAUSALE", "txtum"};

void riga(QGridLayout* g, int r, std::initializer_list<std::pair<const char*, QWidget*>> celle) {
    int c = 0;
    for (const auto& [etichetta, w] : celle) {
        if (etichetta)
            g->addWidget(new QLabel(QString::fromUtf8(etichetta)), r, c);
        ++c;
        g->addWidget(w, r, c++);
    }
}

} // namespace

frmNuovaazi::frmNuovaazi(QWidget* parent) : Form(QStringLiteral("frmNuovaazi"), parent) {
    setWindowTitle(QStringLiteral("Archivio Aziende"));
    auto* radice = new QVBoxLayout(this);
    FunctionKeyBar* barra = keyBar();
    for (int k : {1, 2, 3, 5, 6, 8}) {
        barra->setCaption(k, QStringLiteral(" "));
        barra->button(k)->setEnabled(false);
    }
    for (int k : {7, 9, 10, 11})
        barra->setCaption(k, QString());
    barra->setCaption(4, QStringLiteral("Salva"));
    barra->setCaption(0, QStringLiteral("Esce"));
    cmdF4 = barra->button(4);
    cmdF4->setText(QStringLiteral("F&4 Salva"));
    cmdESC = barra->button(0);
    cmdESC->setText(QStringLiteral("ESC Esce"));
    radice->addWidget(barra);

    ANAGRAFICA = new QTabWidget(this);
    ANAGRAFICA->setObjectName(QStringLiteral("ANAGRAFICA"));
    ANAGRAFICA->addTab(costruisceAnagrafica(), QStringLiteral("Anagrafica"));
    ANAGRAFICA->addTab(costruisceMessaggi(), QStringLiteral("Messaggi"));
    ANAGRAFICA->addTab(costruisceLogo(), QStringLiteral("Logo e colori"));
    ANAGRAFICA->addTab(costruisceParametri(), QStringLiteral("Parametri"));
    ANAGRAFICA->addTab(costruisceAltri1(), QStringLiteral("Altri dati (1)"));
    ANAGRAFICA->addTab(costruisceAltri2(), QStringLiteral("Altri dati (2)"));
    radice->addWidget(ANAGRAFICA);

    connect(cmdF4, &QPushButton::clicked, this, [this] { SALVAazienda(); });
    connect(cmdESC, &QPushButton::clicked, this, [this] { ESEGUEtastoESC(); });

    // The postcode box: a key typed at the first position replaces the whole postcode.
    onKeyDown(txtcap, [this](QKeyEvent* e) {
        if (txtcap->cursorPosition() == 0 && !e->text().isEmpty() && e->text().at(0).isPrint())
            txtcap->clear();
        return false;
    });
    // Decimal point typed as a comma in amount boxes.
    for (QLineEdit* t : {txtcapitale, txtimpoabbu, TXTconai})
        onKeyDown(t, [t](QKeyEvent* e) {
            if (e->text() != QLatin1String("."))
                return false;
            t->insert(QStringLiteral(","));
            return true;
        });
}

// --- building ------------------------------------------------------------------------------

QLineEdit* frmNuovaazi::testo(const char* nome, int massimo) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QString::fromLatin1(nome));
    if (massimo > 0)
        t->setMaxLength(massimo);
    t->installEventFilter(this);
    campi_[t] = t->objectName();
    return t;
}

QPlainTextEdit* frmNuovaazi::note(const char* nome, int massimo) {
    auto* t = new QPlainTextEdit(this);
    t->setObjectName(QString::fromLatin1(nome));
    t->setTabChangesFocus(true);
    t->installEventFilter(this);
    // The box takes no more than the field keeps.
    connect(t, &QPlainTextEdit::textChanged, t, [t, massimo] {
        const QString s = t->toPlainText();
        if (s.size() <= massimo)
            return;
        QSignalBlocker b(t);
        t->setPlainText(s.left(massimo));
        t->moveCursor(QTextCursor::End);
    });
    campi_[t] = t->objectName();
    return t;
}

QComboBox* frmNuovaazi::combo(const char* nome) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(nome));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->installEventFilter(this);
    c->lineEdit()->installEventFilter(this);
    campi_[c] = c->objectName();
    return c;
}

QWidget* frmNuovaazi::costruisceAnagrafica() {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("anagrafici"));
    auto* g = new QGridLayout(w);
    txtcodazi = testo("txtcodazi", 3);
    txtanno = testo("txtanno", 4);
    txtanno->setInputMask(QStringLiteral("9999;_"));
    txtannoprec = testo("txtannoprec", 4);
    txtpassazi = testo("txtpassazi", 8);
    txtpassazi->setEchoMode(QLineEdit::Password);
    Txttipo = testo("Txttipo", 3);
    Txttipo->setToolTip(QStringLiteral("S=Società, D=Ditta individuale,E=Ente"));
    txtragsoc = testo("txtragsoc", 40);
    txtindi = testo("txtindi", 30);
    txtcap = testo("txtcap", 5);
    txtcitta = testo("txtcitta", 30);
    txtprov = testo("txtprov", 2);
    txtpi = testo("txtpi", 11);
    txtcodfisc = testo("txtcodfisc", 16);
    txttel = testo("txttel", 20);
    txtfax = testo("txtfax", 20);
    txtemail = testo("txtemail", 40);
    txtindint = testo("txtindint", 25);
    txtlegale = testo("txtlegale", 18);
    txtlegalenome = testo("txtlegalenome", 18);
    txtcodfisclegale = testo("txtcodfisclegale", 16);
    txtsesso = testo("txtsesso", 1);
    txtdatanasc = testo("txtdatanasc", 10);
    txtcomnas = testo("txtcomnas", 30);
    txtprovnas = testo("txtprovnas", 2);
    txtcomres = testo("txtcomres", 30);
    txtcapres = testo("txtcapres", 5);
    txtprovres = testo("txtprovres", 2);
    txtindres = testo("txtindres", 30);
    riga(g, 0, {{"Codice azienda", txtcodazi}, {"Anno in corso", txtanno}, {"Codice anno precedente", txtannoprec},
                {"Password Azienda", txtpassazi}, {"Tipo", Txttipo}});
    riga(g, 1, {{"Ragione sociale", txtragsoc}});
    riga(g, 2, {{"Indirizzo", txtindi}, {"Cap", txtcap}, {"Città", txtcitta}, {"Provincia", txtprov}});
    riga(g, 3, {{"Partita iva", txtpi}, {"Codice Fiscale", txtcodfisc}});
    riga(g, 4, {{"Telefono", txttel}, {"Fax", txtfax}});
    riga(g, 5, {{"E-mail", txtemail}, {"Internet", txtindint}});
    riga(g, 6, {{"Cognome e nome", txtlegale}, {nullptr, txtlegalenome}, {"Codice fiscale", txtcodfisclegale}});
    riga(g, 7, {{"Sesso", txtsesso}, {"Data di nascita", txtdatanasc}, {"Comune di nascita", txtcomnas}});
    riga(g, 8, {{"Provincia di nascita", txtprovnas}, {"Comune di residenza", txtcomres}, {"Cap", txtcapres},
                {"Provincia", txtprovres}});
    riga(g, 9, {{"Indirizzo", txtindres}});
    g->setRowStretch(10, 1);
    return w;
}

QWidget* frmNuovaazi::costruisceMessaggi() {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("messaggi"));
    auto* g = new QGridLayout(w);
    txtmesve = testo("txtmesve", 75);
    txtmesve1 = testo("txtmesve1", 150);
    txtmesfat = testo("txtmesfat", 75);
    TXTPRIVACY = note("TXTPRIVACY", 300);
    TXTNOTEFATT = note("TXTNOTEFATT", 300);
    txtriparazione = note("txtriparazione", 300);
    txtsag = note("txtsag", 120);
    txtcomu = note("txtcomu", 370);
    riga(g, 0, {{"Messaggio su scheda prenotazione", txtmesve}});
    riga(g, 1, {{"Messaggio su fattura", txtmesve1}});
    riga(g, 2, {{nullptr, txtmesfat}});
    riga(g, 3, {{"Testo privacy", TXTPRIVACY}, {"Note in   fattura", TXTNOTEFATT},
                {"Note  Ripara_ zione", txtriparazione}});
    riga(g, 4, {{"Testo per        etichet_ ta saggi", txtsag}, {"Note in  elenchi", txtcomu}});
    return w;
}

QWidget* frmNuovaazi::costruisceLogo() {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("logoecolori"));
    auto* g = new QGridLayout(w);
    // The colour buttons in five rows: 0 alone on the right, then 1-3, 4-6, 7-9, 10-12.
    for (const Colore& k : coloriAzienda()) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("COLOREvoci_%1").arg(k.indice));
        b->setText(k.indice == 5                          ? QStringLiteral("Assegnare colori standard")
                   : (k.indice == 4 || k.indice == 7 || k.indice == 8) ? QStringLiteral("Click per cambiare")
                                                                       : QStringLiteral("Clik per cambiare"));
        auto* e = new QLabel(QString::fromUtf8(k.etichetta), this);
        e->setObjectName(QStringLiteral("lblcolori_%1").arg(k.indice));
        const int r = k.indice == 0 ? 0 : (k.indice - 1) / 3 + 1;
        const int c = k.indice == 0 ? 2 : (k.indice - 1) % 3;
        g->addWidget(e, r * 2, c + 1);
        g->addWidget(b, r * 2 + 1, c + 1);
        COLOREvoci[k.indice] = b;
        const int i = k.indice;
        connect(b, &QPushButton::clicked, this, [this, i] { SCEGLIEcolore(i); });
    }
    logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setMinimumSize(185, 110);
    logo->setFrameShape(QFrame::Box);
    CMDSFOGLIA = new QPushButton(QStringLiteral("Cerca immagine"), this);
    CMDSFOGLIA->setObjectName(QStringLiteral("CMDSFOGLIA"));
    CMDSALVAIMG = new QPushButton(QStringLiteral("Salva immagine"), this);
    CMDSALVAIMG->setObjectName(QStringLiteral("CMDSALVAIMG"));
    cmdrimuove = new QPushButton(QStringLiteral("Rimuove immagine"), this);
    cmdrimuove->setObjectName(QStringLiteral("cmdrimuove"));
    connect(CMDSFOGLIA, &QPushButton::clicked, this, [this] { CERCAimmagine(); });
    connect(CMDSALVAIMG, &QPushButton::clicked, this, [this] { SALVAimmagine(); });
    connect(cmdrimuove, &QPushButton::clicked, this, [this] { RIMUOVEimmagine(); });
    g->addWidget(logo, 10, 0, 3, 2);
    g->addWidget(CMDSFOGLIA, 10, 2);
    g->addWidget(CMDSALVAIMG, 11, 2);
    g->addWidget(cmdrimuove, 12, 2);
    g->addWidget(new QLabel(QStringLiteral("Dimensione massime dell'immagine"), this), 13, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Larghezza cm 11,55 (370 pixel)"), this), 14, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Altezza      cm   6,85 (220 pixel)"), this), 15, 0, 1, 3);
    return w;
}

QWidget* frmNuovaazi::cornici(const std::vector<Interruttore>& tabella, int colonne) {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    int n = 0;
    for (const Interruttore& i : tabella) {
        auto* f = new QGroupBox(QString::fromUtf8(i.cornice), w);
        f->setObjectName(QStringLiteral("fra_") + QString::fromLatin1(i.campo));
        auto* l = new QHBoxLayout(f);
        for (const Opzione& o : i.opzioni) {
            auto* b = new QRadioButton(QString::fromUtf8(o.caption), f);
            b->setObjectName(QString::fromLatin1(o.nome));
            l->addWidget(b);
            opzioni_[b->objectName()] = b;
        }
        g->addWidget(f, n / colonne, n % colonne);
        ++n;
    }
    return w;
}

QWidget* frmNuovaazi::costruisceParametri() {
    auto* s = new QScrollArea;
    QWidget* w = cornici(interruttoriParametri(), 3);
    w->setObjectName(QStringLiteral("parametri"));
    s->setWidget(w);
    s->setWidgetResizable(true);
    return s;
}

QWidget* frmNuovaazi::costruisceAltri1() {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("altridati1"));
    auto* g = new QGridLayout(w);
    txtautfisc = testo("txtautfisc", 10);
    txtdataaut = testo("txtdataaut", 10);
    txtdataaut->setInputMask(QStringLiteral("99/99/9999; "));
    cmbsoggetto = combo("cmbsoggetto");
    regcassa = combo("regcassa");
    txtnmatri = testo("txtnmatri", 15);
    cmbivasptrasp = combo("cmbivasptrasp");
    cmbivaESENTE = combo("cmbivaESENTE");
    cmbmaga = combo("cmbmaga");
    CMBIVASTANDARD = combo("CMBIVASTANDARD");
    CMBASPETTO = combo("CMBASPETTO");
    cmbpaga = combo("cmbpaga");
    cmbtipoart = combo("cmbtipoart");
    CMBCAUSALE = combo("CMBCAUSALE");
    CMBivaconai = combo("CMBivaconai");
    txtregistro = testo("txtregistro", 25);
    txtcapitale = testo("txtcapitale", 8);
    txtcapitalever = testo("txtcapitalever", 8);
    txtCCIA = testo("txtCCIA", 15);
    txtum = testo("txtum", 25);
    txtimpoabbu = testo("txtimpoabbu", 8);
    TXTconai = testo("TXTconai", 5);
    for (int k = 0; k < 5; ++k)
        TXTDESlis[k] = testo(QStringLiteral("TXTDESlis%1").arg(k + 1).toLatin1().constData(), 13);
    txtartfuo = testo("txtartfuo", 10);
    riga(g, 0, {{"N° autorizzazione vendita stampati", txtautfisc}, {"del", txtdataaut},
                {"Tipo soggetto", cmbsoggetto}});
    riga(g, 1, {{"Tipo registratore di cassa", regcassa}, {"Matricola", txtnmatri}});
    riga(g, 2, {{"Iva su trasporto e altre spese imp.", cmbivasptrasp}, {"Iva esente", cmbivaESENTE}});
    riga(g, 3, {{"Deposito principale", cmbmaga}, {"Iva standard", CMBIVASTANDARD}});
    riga(g, 4, {{"Aspetto dei beni standard", CMBASPETTO}, {"Tipo pagamento", cmbpaga}});
    riga(g, 5, {{"Tipo articolo standard", cmbtipoart}, {"Causale di trasporto", CMBCAUSALE}});
    riga(g, 6, {{"Iva conai", CMBivaconai}, {"Registro imprese", txtregistro}});
    riga(g, 7, {{"Capitale sociale", txtcapitale}, {"di cui versato", txtcapitalever}, {"N. Iscrizione CCIAA", txtCCIA}});
    riga(g, 8, {{"Unità di misura standard", txtum}, {"Importo abbuono automatico", txtimpoabbu},
                {"Percentuale conai", TXTconai}});
    riga(g, 9, {{"Descrizione listini 1,2,3,4,5", TXTDESlis[0]}, {nullptr, TXTDESlis[1]}, {nullptr, TXTDESlis[2]}});
    riga(g, 10, {{nullptr, TXTDESlis[3]}, {nullptr, TXTDESlis[4]}, {"Articolo fuori magazzino", txtartfuo}});
    g->setRowStretch(11, 1);
    return w;
}

QWidget* frmNuovaazi::costruisceAltri2() {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("altridati2"));
    auto* v = new QVBoxLayout(w);
    auto* sconti = new QGroupBox(QStringLiteral("Sconto usato"), w);
    auto* g = new QGridLayout(sconti);
    TXTUSACQ = testo("TXTUSACQ", 0);
    txtcondep = testo("txtcondep", 0);
    TXTUSVEN = testo("TXTUSVEN", 0);
    TXTUSVAR = testo("TXTUSVAR", 0);
    riga(g, 0, {{"Acquisto", TXTUSACQ}, {"Depos.", txtcondep}, {"Vendita", TXTUSVEN}, {"Variazione", TXTUSVAR}});
    v->addWidget(sconti);
    auto* g2 = new QGridLayout;
    txtcartcopie = testo("txtcartcopie", 25);
    txtprecod = testo("txtprecod", 1);
    riga(g2, 0, {{"Copia dei dati su", txtcartcopie}, {"Precodice magazzino", txtprecod}});
    v->addLayout(g2);
    auto* s = new QScrollArea(w);
    s->setWidget(cornici(interruttoriAltriDati(), 3));
    s->setWidgetResizable(true);
    v->addWidget(s);
    return w;
}

QRadioButton* frmNuovaazi::opzione(const QString& nome) const {
    const auto it = opzioni_.find(nome);
    return it == opzioni_.end() ? nullptr : it->second;
}

bool frmNuovaazi::creazione() const { return DA_DOVE.toUpper() != QLatin1String("TABELLA"); }

// --- colours -------------------------------------------------------------------------------

void frmNuovaazi::colora(QWidget* w, qint32 colore) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, app::vbColor(colore));
    w->setPalette(p);
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->setPalette(p);
}

void frmNuovaazi::COLORAcampi() {
    for (const auto& [w, nome] : campi_)
        colora(w, ctx().COLOREvoci);
}

void frmNuovaazi::coloraPulsanti() {
    for (const Colore& k : coloriAzienda()) {
        if (!k.globale)
            continue;
        QPushButton* b = COLOREvoci[k.indice];
        QPalette p = b->palette();
        p.setColor(QPalette::Button, app::vbColor(ctx().*k.globale));
        b->setPalette(p);
        b->setAutoFillBackground(true);
    }
}

void frmNuovaazi::SCEGLIEcolore(int indice) {
    if (indice == 5) {
        ASSEGNAcoloristandard();
        coloraPulsanti();
        return;
    }
    for (const Colore& k : coloriAzienda()) {
        if (k.indice != indice || !k.globale)
            continue;
        const qint32 attuale = ctx().*k.globale;
        const std::optional<QColor> scelto = dialogs::provider().chooseColor(app::vbColor(attuale));
        if (!scelto)
            return;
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
    if (!bytes || !i.loadFromData(*bytes)) {
        MsgBox(QStringLiteral("Attenzione: il file ") + file + QStringLiteral(" non contiene un'immagine leggibile."));
        CMDSFOGLIA->setFocus();
        return;
    }
    logoMostrato_ = i;
    logo->setPixmap(QPixmap::fromImage(i));
    CMDSALVAIMG->setFocus();
}

void frmNuovaazi::SALVAimmagine() {
    if (creazione() || !ctx().DBazienda) {
        MsgBox(QStringLiteral("Attenzione: il logo si può salvare solo dalla manutenzione dei dati dell'azienda in uso."));
        return;
    }
    if (logoMostrato_.isNull()) {
        MsgBox(QStringLiteral("Attenzione: nessuna immagine da salvare."));
        return;
    }
    try {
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
    logoMostrato_ = QImage();
    logo->clear();
    cmdESC->setFocus();
}

// --- lifecycle -----------------------------------------------------------------------------

void frmNuovaazi::Form_Load() {
    creata_ = false;
    TASTOinvio = false;
    try {
        app::CARICAposizioneform(*this, QStringLiteral("NEWAZI"));
    } catch (...) {
    }
    coloraPulsanti();
    COLORAcampi();
    logoMostrato_ = QImage();
    logo->clear();
    if (!creazione()) {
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
        app::SALVAposizioneform(*this, QStringLiteral("NEWAZI"));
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
    for (QWidget* p = w; p && p != this; p = p->parentWidget())
        if (campi_.count(p))
            return p;
    return nullptr;
}

bool frmNuovaazi::Form_KeyDown(QKeyEvent* e, QWidget* target) {
    QWidget* campo = campoDi(target);
    const int k = e->key();
    if (k == Qt::Key_Escape) {
        ESEGUEtastoESC();
        return true;
    }
    if (k == Qt::Key_4 && (e->modifiers() & Qt::AltModifier)) {
        if (cmdF4->isEnabled())
            cmdF4->click();
        return true;
    }
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && campo) {
        if (auto* n = qobject_cast<QPlainTextEdit*>(campo)) {
            n->insertPlainText(QStringLiteral(" "));
            return true;
        }
        if (campo == txtcodazi) {
            if (txtcodazi->text().isEmpty()) {
                MsgBox(QStringLiteral("Digitare il codice da attribuire alla nuova azienda."));
                txtcodazi->setFocus();
            } else {
                focusNextField(txtcodazi);
            }
            return true;
        }
        if (TASTOinvio)
            focusNextField(campo);
        return true;
    }
    if (k == Qt::Key_F4) {
        if (TASTOinvio)
            SALVAazienda();
        return true;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F11)
        return true;
    return false;
}

bool frmNuovaazi::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        auto* w = qobject_cast<QWidget*>(o);
        QWidget* campo = w ? campoDi(w) : nullptr;
        // A combo and its own edit line pass the focus between them: one field.
        auto* fe = static_cast<QFocusEvent*>(e);
        if (campo && fe->reason() != Qt::PopupFocusReason) {
            if (e->type() == QEvent::FocusIn)
                GotFocus(campo);
            else
                LostFocus(campo);
        }
    }
    return Form::eventFilter(o, e);
}

void frmNuovaazi::GotFocus(QWidget* campo) {
    const QString nome = campi_.count(campo) ? campi_.at(campo) : QString();
    if (kInvioSi.contains(nome))
        TASTOinvio = true;
    else if (kInvioNo.contains(nome))
        TASTOinvio = false;
    if (!kSenzaColore.contains(nome) && nome != QLatin1String("CMBIVASTANDARD"))
        colora(campo, ctx().COLOREinput);

    const bool ditta = Txttipo->text().toUpper() == QLatin1String("D");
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
    const QString nome = campi_.count(campo) ? campi_.at(campo) : QString();
    if (!kSenzaColore.contains(nome))
        colora(campo, ctx().COLOREvoci);

    if (campo == txtcodazi && !txtcodazi->text().isEmpty())
        cmdF4->setEnabled(true);
    if (campo == txtanno) {
        const QString t = txtanno->text().trimmed();
        if (vb::Val(t) < 2007) {
            MsgBox(QStringLiteral("ATTENZIONE: Anno non gestibile."));
            txtanno->setFocus();
        } else {
            txtanno->setText(QStringLiteral("%1").arg(static_cast<int>(vb::Val(t)), 4, 10, QLatin1Char('0')));
        }
    }
    if (campo == Txttipo) {
        const QString t = Txttipo->text().toUpper();
        if (!t.isEmpty() && t != QLatin1String("S") && t != QLatin1String("D") && t != QLatin1String("E")) {
            MsgBox(QStringLiteral("Attenzione: Valore inserito sul campo tipo non valido (S=Società,D=Ditta "
                                  "indivituale,E=Ente)."));
            Txttipo->setFocus();
        }
    }
}

void frmNuovaazi::rifiuta(const QString& messaggio, QWidget* focus, bool errore) {
    if (errore)
        MsgBox(messaggio, dialogs::vbOKOnly + dialogs::vbCritical, QStringLiteral("Errore"));
    else
        MsgBox(messaggio);
    if (focus) {
        for (int k = 0; k < ANAGRAFICA->count(); ++k)
            if (ANAGRAFICA->widget(k)->isAncestorOf(focus))
                ANAGRAFICA->setCurrentIndex(k);
        focus->setFocus();
    }
}

} // namespace velmo::company
