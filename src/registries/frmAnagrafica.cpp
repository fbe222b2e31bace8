// The shell of the registry windows: layout, start-up, activation and closing, key bars,
// key dispatch, page clicks and field colours.
#include "registries/frmAnagrafica.h"

#include "app/edition.h"
#include "app/module1.h"
#include "app/startup.h"
#include "lookup/combo.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "registries/tabelle_codici.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velmo::registries {

namespace {

QLineEdit* casella(QWidget* padre, QFormLayout* lay, const char* nome, const QString& etichetta, int massimo,
                   const QString& suggerimento = {}) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nome));
    if (massimo > 0)
        e->setMaxLength(massimo);
    if (!suggerimento.isEmpty())
        e->setToolTip(suggerimento);
    lay->addRow(etichetta, e);
    return e;
}

QComboBox* combo(QWidget* padre, QFormLayout* lay, const char* nome, const QString& etichetta) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nome));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    lay->addRow(etichetta, c);
    return c;
}

QCheckBox* spunta(QWidget* padre, QFormLayout* lay, const char* nome, const QString& testo) {
    auto* c = new QCheckBox(testo, padre);
    c->setObjectName(QString::fromLatin1(nome));
    lay->addRow(c);
    return c;
}

QGroupBox* cornice(QWidget* padre, QLayout* contenitore, const char* nome, const QString& titolo, QFormLayout*& lay) {
    auto* g = new QGroupBox(titolo, padre);
    g->setObjectName(QString::fromLatin1(nome));
    lay = new QFormLayout(g);
    contenitore->addWidget(g);
    return g;
}

// A date box with a mask of eight positions and fixed slashes.
QLineEdit* casellaData(QWidget* padre, QFormLayout* lay, const char* nome, const QString& etichetta) {
    QLineEdit* e = casella(padre, lay, nome, etichetta, 0);
    e->setInputMask(QStringLiteral("99/99/99; "));
    return e;
}

const char* const kDidascalieIniziali[12] = {"&Esc per finire", "F&1", "F&2 ", "F&3", "F&4", "F&5",
                                             "F&6", "F&7", "F&8", "F&9", "F1&0", "&F11"};

} // namespace

// --- construction ----------------------------------------------------------------------------

frmAnagrafica::frmAnagrafica(const TipoAnagrafica& tipo, QWidget* parent) : Form(tipo.nomeFinestra, parent), T(tipo) {
    setWindowTitle(T.titolo);
    setKeyDispatch(false);
    costruisce();
    preparaCaselle();
}

frmAnagrafica::~frmAnagrafica() = default;

void frmAnagrafica::costruisce() {
    auto* principale = new QVBoxLayout(this);
    FunctionKeyBar* barra = keyBar();
    principale->addWidget(barra);
    for (int k = 0; k <= 11; ++k) {
        QPushButton* b = barra->button(k);
        b->setText(QString::fromLatin1(kDidascalieIniziali[k]));
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(barra->button(0), &QPushButton::clicked, this, [this] { esegui([this] { ESEGUEtastoESC(); }); });
    const std::function<void()> comandi[12] = {
        {},
        [this] { ESEGUEtastoF1(); }, [this] { ESEGUEtastoF2(); }, [this] { ESEGUEtastoF3(); },
        [this] { ESEGUEtastoF4(); }, [this] { ESEGUEtastoF5(); }, [this] { ESEGUEtastoF6(); },
        [this] { ESEGUEtastoF7(); }, [this] { ESEGUEtastoF8(); }, [this] { ESEGUEtastoF9(); },
        [this] { ESEGUEtastoF10(); }, [this] { ESEGUEtastoF11(); }};
    for (int k = 1; k <= 11; ++k) {
        std::function<void()> c = comandi[k];
        connect(barra->button(k), &QPushButton::clicked, this, [this, c] { esegui(c); });
    }

    SCHEDE = new QTabWidget(this);
    SCHEDE->setObjectName(T.clienti() ? QStringLiteral("CLIenti") : QStringLiteral("FORNITORI"));
    principale->addWidget(SCHEDE);
    auto pagina = [this](const QString& titolo) {
        auto* p = new QWidget(SCHEDE);
        SCHEDE->addTab(p, titolo);
        return p;
    };
    costruiscePagina0(pagina(QStringLiteral("&Anagrafica")));
    costruiscePagina1(pagina(T.clienti() ? QStringLiteral("Condizioni di &vendita") : QStringLiteral("Condizioni di &acquisto")));
    costruiscePagina2(pagina(T.clienti() ? QStringLiteral("Altri dati") : QStringLiteral("Altri Dati")));
    if (T.clienti())
        costruiscePagina3(pagina(QStringLiteral("Anagrafica richiedente")));
    connect(SCHEDE, &QTabWidget::currentChanged, this, [this](int p) {
        if (!cambioInterno_)
            esegui([this, p] { SCHEDE_Click(p); });
    });
}

void frmAnagrafica::costruiscePagina0(QWidget* p) {
    const bool cl = T.clienti();
    const bool completa = app::currentEdition().isFull();
    auto* lay = new QHBoxLayout(p);
    auto* sinistra = new QVBoxLayout;
    auto* destra = new QVBoxLayout;
    lay->addLayout(sinistra);
    lay->addLayout(destra);
    QFormLayout* f = nullptr;
    ANAGRAFICI = cornice(p, sinistra, "ANAGRAFICI", QStringLiteral("Dati anagrafici"), f);
    txtCodice = casella(ANAGRAFICI, f, "txtCodice", QStringLiteral("Codice"), 0);
    Txtdescriz = casella(ANAGRAFICI, f, "Txtdescriz", QStringLiteral("Ragione Sociale"), 45);
    if (cl)
        txtragagg = casella(ANAGRAFICI, f, "txtragagg", QStringLiteral("Ragione sociale aggiuntiva"), 30);
    // The suppliers' field holds one character (older archives were aligned so).
    Txttipo = casella(ANAGRAFICI, f, "Txttipo", QStringLiteral("Tipo"), cl ? 3 : 1,
                      QStringLiteral("S=Società, D=Ditta individuale, P=Persona privata, E=Ente pubblico"));
    TXTVIA = casella(ANAGRAFICI, f, "TXTVIA", QStringLiteral("Indirizzo"), 30);
    TXTCAP = casella(ANAGRAFICI, f, "TXTCAP", QStringLiteral("Cap"), 5);
    Txtcitta = casella(ANAGRAFICI, f, "Txtcitta", QStringLiteral("Città"), 22);
    Txtprov = casella(ANAGRAFICI, f, "Txtprov", QStringLiteral("Provincia"), 2);
    Txtpiva = casella(ANAGRAFICI, f, "Txtpiva", QStringLiteral("Partita iva"), 11);
    txtcodfisc = casella(ANAGRAFICI, f, "txtcodfisc", QStringLiteral("Codice fiscale"), 16);
    txtiso = casella(ANAGRAFICI, f, "txtiso", QStringLiteral("Codice iso"), 2);

    Frame5 = cornice(p, sinistra, "Frame5", QString(), f);
    Txtemail = casella(Frame5, f, "Txtemail", QStringLiteral("E Mail"), 30);
    txtinternet = casella(Frame5, f, "txtinternet", QStringLiteral("Internet"), 30);
    txtnomeutente = casella(Frame5, f, "txtnomeutente", QStringLiteral("Nome utente"), 20);
    txtpassword = casella(Frame5, f, "txtpassword", QStringLiteral("Password"), 25);
    txtpassword->setEchoMode(QLineEdit::Password);

    Frame4 = cornice(p, destra, "Frame4", QStringLiteral("Recapiti"), f);
    TXTTELefono = casella(Frame4, f, "TXTTELefono", QStringLiteral("Telefoni"), 20);
    TXTTEL2 = casella(Frame4, f, "TXTTEL2", QString(), 20);
    TXTTEL3 = casella(Frame4, f, "TXTTEL3", QString(), 20);
    TXTfax = casella(Frame4, f, "TXTfax", QStringLiteral("Fax"), 20);
    TXTRESP = casella(Frame4, f, "TXTRESP", QStringLiteral("Responsabile"), 19);
    TXTTELRESP = casella(Frame4, f, "TXTTELRESP", QStringLiteral("Telefono"), 19);
    TXTCELRESP = casella(Frame4, f, "TXTCELRESP", QStringLiteral("Cell."), 19);

    Frame3 = cornice(p, destra, "Frame3", QStringLiteral("Note"), f);
    Txtnote = casella(Frame3, f, "Txtnote", QString(), 70);
    if (cl && completa) {
        Frame6 = cornice(p, destra, "Frame6", QString(), f);
        chkduplica = spunta(Frame6, f, "chkduplica", QStringLiteral("Genera anche come installatore / delegato / consegnatario"));
    }
    destra->addStretch();
}

void frmAnagrafica::costruiscePagina1(QWidget* p) {
    const bool cl = T.clienti();
    auto* lay = new QVBoxLayout(p);
    QFormLayout* f = nullptr;
    Frame1 = cornice(p, lay, "Frame1", QString(), f);
    if (cl) {
        if (app::currentEdition().isFull())
            txtstatus = casella(Frame1, f, "txtstatus", QStringLiteral("Status"), 1, QStringLiteral("B=Bloccato, A=Avvisare"));
        Txtsconto = casella(Frame1, f, "Txtsconto", QStringLiteral("Sconto chiusura"), 5);
        Txttrasp = casella(Frame1, f, "Txttrasp", QStringLiteral("Trasporto a cura del"), 1);
        Txtlist = casella(Frame1, f, "Txtlist", QStringLiteral("Listino applicato"), 1);
        f->addRow(new QLabel(QStringLiteral("9= Prezzo di   acquisto"), Frame1));
        txtmag = casella(Frame1, f, "txtmag", QStringLiteral("Maggiorazione"), 2);
        ESENZIONE = combo(Frame1, f, "ESENZIONE", QStringLiteral("Codice esenzione  IVA"));
    } else {
        chkprezzi = spunta(Frame1, f, "chkprezzi", QStringLiteral("Prezzi iva compresa"));
        chkdefiscalizza = spunta(Frame1, f, "chkdefiscalizza", QStringLiteral("Sconto su prezzo defiscalizzato"));
        txtmag = casella(Frame1, f, "txtmag", QStringLiteral("Maggiorazione"), 2);
        txtsco = casella(Frame1, f, "txtsco", QStringLiteral("Sconto abituale"), 2);
    }
    AGENTE = combo(Frame1, f, "AGENTE", QStringLiteral("Agente"));
    BANCA = combo(Frame1, f, "BANCA", QStringLiteral("Banca di appoggio"));
    DESTINAZIONE = combo(Frame1, f, "DESTINAZIONE", QStringLiteral("Destinazione diversa"));
    ZONA = combo(Frame1, f, "ZONA", QStringLiteral("Zona"));
    PAGAMENTO = combo(Frame1, f, "PAGAMENTO", QStringLiteral("Modo di pagamento"));
    vettore = combo(Frame1, f, "vettore", QStringLiteral("Vettore"));
    lay->addStretch();
}

void frmAnagrafica::costruiscePagina2(QWidget* p) {
    const bool cl = T.clienti();
    const bool completa = app::currentEdition().isFull();
    auto* lay = new QVBoxLayout(p);
    QFormLayout* f = nullptr;
    Frame2 = cornice(p, lay, "Frame2", QString(), f);
    auto* pulsanti = new QHBoxLayout;
    f->addRow(pulsanti);
    auto pulsante = [&](const char* nome, const QString& testo) {
        auto* b = new QPushButton(testo, Frame2);
        b->setObjectName(QString::fromLatin1(nome));
        pulsanti->addWidget(b);
        return b;
    };
    if (completa)
        cmdschecon = pulsante("cmdschecon", QStringLiteral("Scheda movimenti contabili"));
    if (cl)
        CMDLISTINI = pulsante("CMDLISTINI", QStringLiteral("Listini Articoli"));
    CMDSCHEDA = pulsante("CMDSCHEDA", QStringLiteral("Scheda movimenti magazzino"));
    if (cmdschecon)
        connect(cmdschecon, &QPushButton::clicked, this, [this] { esegui([this] { cmdschecon_Click(); }); });
    if (CMDLISTINI)
        connect(CMDLISTINI, &QPushButton::clicked, this, [this] { esegui([this] { CMDLISTINI_Click(); }); });
    connect(CMDSCHEDA, &QPushButton::clicked, this, [this] { CMDSCHEDA_Click(); });

    if (cl) {
        txtfido = casella(Frame2, f, "txtfido", QStringLiteral("Fido"), 15);
    } else {
        txttipesp = casella(Frame2, f, "txttipesp", QStringLiteral("Tipo esportazione ordini"), 1,
                            QStringLiteral("1=Velmo, 2=Gruppo RCS, 3=Zanichelli, 4=Pbm , 5 Siculiana, 6 PeterBook, 7 Loescher"));
        TXTNOSCOD = casella(Frame2, f, "TXTNOSCOD", QStringLiteral("Nostro codice cliente"), 15);
    }
    lblsaldo = new QLabel(QStringLiteral("Saldo"), Frame2);
    lblsaldo->setObjectName(QStringLiteral("lblsaldo"));
    txtsaldo = new QLineEdit(Frame2);
    txtsaldo->setObjectName(QStringLiteral("txtsaldo"));
    txtsaldo->setMaxLength(15);
    txtsaldo->setReadOnly(true);
    txtsaldo->setToolTip(QStringLiteral("Usare la funzione ricalcola per ricalcolare il saldo"));
    f->addRow(lblsaldo, txtsaldo);

    QFormLayout* fb = nullptr;
    auto* righeBanca = new QVBoxLayout;
    f->addRow(righeBanca);
    BANCHE = cornice(Frame2, righeBanca, "BANCHE", QStringLiteral("Dati banca"), fb);
    if (cl && completa)
        txtswift = casella(BANCHE, fb, "txtswift", QStringLiteral("Swift"), 10);
    TXTCC = casella(BANCHE, fb, "TXTCC", QStringLiteral("C/C"), 10);
    TXTCIN = casella(BANCHE, fb, "TXTCIN", QStringLiteral("Cin"), 1);
    TXTABI = casella(BANCHE, fb, "TXTABI", QStringLiteral("Abi"), 5);
    TXTCAB = casella(BANCHE, fb, "TXTCAB", QStringLiteral("Cab"), 5);
    txtiban = casella(BANCHE, fb, "txtiban", QStringLiteral("Iban"), 27);

    lblprogord = new QLabel(QStringLiteral("Numero Progressivo Ordine"), Frame2);
    lblprogord->setObjectName(QStringLiteral("lblprogord"));
    txtprogord = new QLineEdit(Frame2);
    txtprogord->setObjectName(QStringLiteral("txtprogord"));
    txtprogord->setMaxLength(15);
    f->addRow(lblprogord, txtprogord);
    if (!cl)
        CODICEdelfo = spunta(Frame2, f, "CODICEdelfo",
                             QStringLiteral("Nell'ordine utilizza sempre il codice dell'articolo per il fornitore"));
    if (completa) {
        TXTDATAinizio = casellaData(Frame2, f, "TXTDATAinizio", QStringLiteral("Inizio rapporto"));
        txtultrapp = casellaData(Frame2, f, "txtultrapp", cl ? QStringLiteral("Ultima vendita") : QStringLiteral("Ultimo acquisto"));
        txtultrapp->setReadOnly(true);
    }

    note = new QGroupBox(p);
    note->setObjectName(QStringLiteral("note"));
    auto* ln = new QVBoxLayout(note);
    txtnotemeMO = new QPlainTextEdit(note);
    txtnotemeMO->setObjectName(QStringLiteral("txtnotemeMO"));
    ln->addWidget(txtnotemeMO);
    lay->addWidget(note);
    note->hide();
    lay->addStretch();
}

void frmAnagrafica::costruiscePagina3(QWidget* p) {
    auto* lay = new QVBoxLayout(p);
    QFormLayout* f = nullptr;
    Frame8 = cornice(p, lay, "Frame8", QString(), f);
    Txtdocesi = casella(Frame8, f, "Txtdocesi", QStringLiteral("Documento esibito"), 20);
    Txtnumdoc = casella(Frame8, f, "Txtnumdoc", QStringLiteral("Numero"), 15);
    Txtrilda = casella(Frame8, f, "Txtrilda", QStringLiteral("Rilasciato da"), 15);
    TXTdatril = casella(Frame8, f, "TXTdatril", QStringLiteral("Data rilascio"), 0);
    txtcogric = casella(Frame8, f, "txtcogric", QStringLiteral("Cognome"), 20);
    txtnomric = casella(Frame8, f, "txtnomric", QStringLiteral("Nome"), 20);
    txtcfric = casella(Frame8, f, "txtcfric", QStringLiteral("Codice fiscale"), 16);
    txtdatlug = casella(Frame8, f, "txtdatlug", QStringLiteral("Data e luogo di nascita"), 30);
    Txtubi1 = casella(Frame8, f, "Txtubi1", QStringLiteral("1a ubicazione esercizio"), 50);
    txtubi2 = casella(Frame8, f, "txtubi2", QStringLiteral("2a ubicazione esercizio"), 50);
    txtubi3 = casella(Frame8, f, "txtubi3", QStringLiteral("3a ubicazione esercizio"), 50);
    txttiposogg = casella(Frame8, f, "txttiposogg", QStringLiteral("Tipo acquirente"), 3,
                          QStringLiteral("R=Rivenditore autorizzato, U=Utilizzatore"));
    chkdatiana = spunta(Frame8, f, "chkdatiana", QStringLiteral("Usa dati anagrafici della ragione sociale"));
    connect(chkdatiana, &QCheckBox::clicked, this, [this] { esegui([this] { chkdatiana_Click(); }); });
    lay->addStretch();
}

// --- helpers ------------------------------------------------------------------------------------

void frmAnagrafica::esegui(const std::function<void()>& passo) {
    try {
        passo();
    } catch (const JetError& e) {
        QApplication::restoreOverrideCursor();
        MsgBox(QStringLiteral("Attenzione: operazione non eseguita (errore %1: %2).").arg(e.number()).arg(e.description()),
               dialogs::vbCritical);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        MsgBox(QStringLiteral("Attenzione: operazione non eseguita (%1).").arg(QString::fromUtf8(e.what())), dialogs::vbCritical);
    }
}

QWidget* frmAnagrafica::controllo(const QString& nome) const {
    if (nome.isEmpty())
        return nullptr;
    for (QWidget* w : findChildren<QWidget*>(nome))
        return w;
    return nullptr;
}

bool frmAnagrafica::abilitato(int tasto) const {
    QPushButton* b = keyButton(tasto);
    // The button's own setting, not the frame's: the lookup disables the whole bar meanwhile.
    return b && !b->testAttribute(Qt::WA_ForceDisabled);
}

void frmAnagrafica::imposta(int tasto, bool attivo, const QString& didascalia) {
    QPushButton* b = keyButton(tasto);
    b->setEnabled(attivo);
    if (!didascalia.isNull())
        b->setText(didascalia);
}

void frmAnagrafica::mostraPagina(int p) {
    cambioInterno_ = true;
    SCHEDE->setCurrentIndex(p);
    cambioInterno_ = false;
}

int frmAnagrafica::pagina() const { return SCHEDE->currentIndex(); }

void frmAnagrafica::fuoco(QWidget* w) {
    if (w && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

void frmAnagrafica::colora(QWidget* w, qint32 colore) {
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, app::vbColor(colore));
    w->setPalette(p);
}

// --- start-up, activation, closing -------------------------------------------------------------

void frmAnagrafica::statoIniziale() {
    // Every opening starts from the design state of the window.
    for (int k = 0; k <= 11; ++k) {
        keyButton(k)->setText(QString::fromLatin1(kDidascalieIniziali[k]));
        keyButton(k)->setEnabled(true);
    }
    keyBar()->setEnabled(true);
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        e->clear();
        e->setPlaceholderText(QString());
    }
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->clear();
        c->setEditText(QString());
    }
    for (QCheckBox* c : findChildren<QCheckBox*>())
        c->setChecked(false);
    txtnotemeMO->clear();
    txtCodice->setReadOnly(false);
    txtCodice->setEnabled(true);
    Txtpiva->setMaxLength(11);
    note->hide();
    Frame2->show();
    setEnabled(true);
    mostraPagina(0);
    setWindowTitle(T.titolo);
    TASTIattivi = false;
    CAMPOcorrente.clear();
    PIVAdigitata.clear();
    attuale_ = nullptr;
    RSanagrafica.Close();
}

void frmAnagrafica::caricaCombo() {
    const QString nome = T.nomeFinestra;
    lookup::CARICApagamento(*this, nome);
    if (T.clienti())
        lookup::CARICAiva(*this, nome);
    lookup::CARICAzona(*this, nome);
    lookup::CARICAdestinazione(*this, nome);
    lookup::CARICAbanca(*this, nome);
    lookup::CARICAagente(*this, nome);
    CARICAvettore(*this, nome);
    for (QComboBox* c : findChildren<QComboBox*>())
        c->setEditText(QString());
}

void frmAnagrafica::Form_Load() {
    statoIniziale();
    if (T.clienti()) {
        QPalette p = SCHEDE->tabBar()->palette();
        p.setColor(QPalette::Window, app::vbColor(255));
        SCHEDE->tabBar()->setAutoFillBackground(true);
        SCHEDE->tabBar()->setPalette(p);
    }
    app::CARICAposizioneform(*this, T.idPosizione);
    esegui([this] { caricaCombo(); });
    RECORDcaricato = false;
    NUOVOinserito = false;
    CODICEprovvisorio = false;
    IMPOSTAtastiricerca();
    COLORAcampi();
}

void frmAnagrafica::Form_Activate() {
    esegui([this] {
        if (txtCodice->text().isEmpty()) {
            mostraPagina(0);
            fuoco(txtCodice);
            // Back from a lookup list, the lookup's command decides once it has the answer.
            if (T.consegna(DA_DOVE) && !ricercaInCorso_)
                ESEGUEtastoF5();
            return;
        }
        if (RECORDcaricato && !CAMPOcorrente.isEmpty())
            return;
        mostraPagina(0);
        fuoco(txtCodice);
    });
}

void frmAnagrafica::Form_Unload() {
    app::SALVAposizioneform(*this, T.idPosizione);
    DA_DOVE.clear();
    RSanagrafica.Close();
}

// --- key bars -------------------------------------------------------------------------------------

void frmAnagrafica::IMPOSTAtastiricerca() {
    const QString soggetto = T.nomeSoggetto;
    keyButton(0)->setText(QStringLiteral("ESC per finire"));
    imposta(1, true, QStringLiteral("F&1 Ricerca"));
    imposta(2, true, QStringLiteral("F&2 Tabella"));
    imposta(3, false, QStringLiteral("F&3 Elimina"));
    imposta(4, false, QStringLiteral("F&4 Salva"));
    imposta(5, true, QStringLiteral("F&5 Nuovo"));
    imposta(6, true, QStringLiteral("F&6 Ricerca per partita iva"));
    imposta(7, true, QStringLiteral("F&7 Ricerca per codice fiscale"));
    imposta(8, false);
    imposta(9, true, QStringLiteral("F&9 Ultimo %1 modificato").arg(soggetto));
    imposta(10, true, QStringLiteral("&F10 Ricerca su traccia"));
    imposta(11, true, QStringLiteral("&F11 Ultimo %1 inserito").arg(soggetto));
}

void frmAnagrafica::IMPOSTAtastimodifica() {
    imposta(1, false);
    imposta(2, true, QStringLiteral("F&2 Stampa informativa"));
    imposta(3, true, QStringLiteral("F&3 Elimina"));
    imposta(4, true, QStringLiteral("F&4 Salva"));
    imposta(5, true, QStringLiteral("F&5 Note"));
    imposta(6, true, QStringLiteral("F&6 Ricalcola"));
    if (T.clienti())
        imposta(7, false);
    else
        imposta(7, true, QStringLiteral("F&7 Produttori distribuiti"));
    imposta(8, true, QStringLiteral("F&8 Stampa etichetta"));
    imposta(9, false);
    imposta(10, false);
    imposta(11, false);
    // A customer just created has no privacy notice or label yet.
    if (T.clienti() && NUOVOinserito) {
        imposta(2, false);
        imposta(8, false);
    }
    txtCodice->setReadOnly(true);
}

void frmAnagrafica::COLORAcampi() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()))
            colora(e, ctx().COLOREvoci);
    for (QComboBox* c : findChildren<QComboBox*>())
        colora(c, ctx().COLOREvoci);
    colora(txtnotemeMO, ctx().COLOREvoci);
}

// --- keys and pages -----------------------------------------------------------------------------------

bool frmAnagrafica::Form_KeyDown(QKeyEvent* e, QWidget* target) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int k = e->key();
    if (k == Qt::Key_Escape) {
        // Esc belongs to the window alone: it may empty or close it.
        esegui([this] { ESEGUEtastoESC(); });
        return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (auto* b = qobject_cast<QPushButton*>(target)) {
            if (b->isEnabled())
                b->click();
            return true;
        }
        if (TASTIattivi && CAMPOcorrente != QLatin1String("NOTE"))
            focusNextField(target);
        return false;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F5 && TASTIattivi) {
        const int n = k - Qt::Key_F1 + 1;
        esegui([this, n] {
            switch (n) {
            case 1: ESEGUEtastoF1(); break;
            case 2: ESEGUEtastoF2(); break;
            case 3: ESEGUEtastoF3(); break;
            case 4: ESEGUEtastoF4(); break;
            case 5: ESEGUEtastoF5(); break;
            }
        });
    }
    return false;
}

void frmAnagrafica::SCHEDE_Click(int p) {
    if (!RECORDcaricato) {
        mostraPagina(0);
        p = 0;
    }
    switch (p) {
    case 0: fuoco(txtCodice); break;
    case 1:
        if (!T.clienti())
            fuoco(chkprezzi);
        break;
    case 2:
        if (CAMPOcorrente == QLatin1String("NOTE"))
            fuoco(txtnotemeMO);
        else if (!T.clienti())
            fuoco(txttipesp);
        break;
    default: break;
    }
}

// --- Esc ------------------------------------------------------------------------------------------------

void frmAnagrafica::ESEGUEtastoESC() {
    if (!abilitato(0))
        return;
    if (RECORDcaricato && CAMPOcorrente != QLatin1String("NOTE")) {
        AZZERAmaschera();
        fuoco(txtCodice);
        QCoreApplication::processEvents();
        return;
    }
    if (RECORDcaricato) {
        Frame2->show();
        note->hide();
        mostraPagina(0);
        IMPOSTAtastimodifica();
        fuoco(txtCodice);
        CAMPOcorrente = QStringLiteral("TXTCODICE");
        QCoreApplication::processEvents();
        return;
    }
    Unload();
}

// --- single instances -------------------------------------------------------------------------------------

frmClienti::frmClienti(QWidget* parent) : frmAnagrafica(tipoClienti(), parent) {}

frmFornitori::frmFornitori(QWidget* parent) : frmAnagrafica(tipoFornitori(), parent) {}

frmClienti& clienti() {
    static const bool registrata = [] {
        forms::registerForm(QStringLiteral("frmClienti"), [] { return new frmClienti; });
        return true;
    }();
    (void)registrata;
    return *forms::instance<frmClienti>(QStringLiteral("frmClienti"));
}

frmFornitori& fornitori() {
    static const bool registrata = [] {
        forms::registerForm(QStringLiteral("frmFornitori"), [] { return new frmFornitori; });
        return true;
    }();
    (void)registrata;
    return *forms::instance<frmFornitori>(QStringLiteral("frmFornitori"));
}

} // namespace velmo::registries
