// The shell of the registry windows: layout, start-up, activation and closing, key bars,
// key dispatch, page clicks and field colours.
#include "registries/frmAnagrafica.h"

#include <algorithm>

#include "lookup/combo.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "registries/tabelle_codici.h"
#include "ui_frmAnagrafica.h"
#include "util/battitura_cifre.h"
#include "util/colori.h"
#include "util/edition.h"
#include "util/module1.h"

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

const char* const kDidascalieIniziali[12] = {"&Esc per finire", "F&1", "F&2 ", "F&3", "F&4", "F&5",
                                             "F&6", "F&7", "F&8", "F&9", "F1&0", "&F11"};

} // namespace

// --- construction ----------------------------------------------------------------------------

frmAnagrafica::frmAnagrafica(const TipoAnagrafica& tipo, QWidget* parent) : Form(tipo.nomeFinestra, parent), T(tipo) {
    setWindowTitle(T.titolo);
    // Enter that no field moves on with stays with the control (the keys are the table's).
    setKeyDispatch(false);
    costruisce();
    preparaCaselle();
    // The figures and dates of the registry are read by their rules; a figure shown is a proposal.
    for (const Campo& c : campi(T))
        if (c.regola)
            if (auto* box = findChild<QLineEdit*>(c.box)) {
                caselle::dichiara(box, *c.regola);
                if (!c.regola->data_())
                    util::proponeEntrando(box);
            }
    // Each key is as wide as its longest caption in either bar from the start: showing a record
    // changes the captions, and no key may move or be cut when it does.
    const bool solaLettura = txtCodice->isReadOnly();
    const bool nuovo = NUOVOinserito;
    NUOVOinserito = false;
    IMPOSTAtastimodifica();
    IMPOSTAtastiricerca();
    NUOVOinserito = nuovo;
    txtCodice->setReadOnly(solaLettura);
    collegaTasti();
}

void frmAnagrafica::collegaTasti() {
    // A key acts while its own button is on (its own setting, not the bar's: a lookup disables
    // the whole bar meanwhile).
    const std::function<void()> comandi[12] = {
        [this] { ESEGUEtastoESC(); },
        [this] { ESEGUEtastoF1(); }, [this] { ESEGUEtastoF2(); }, [this] { ESEGUEtastoF3(); },
        [this] { ESEGUEtastoF4(); }, [this] { ESEGUEtastoF5(); }, [this] { ESEGUEtastoF6(); },
        [this] { ESEGUEtastoF7(); }, [this] { etichetta(); }, [this] { richiamaUltimo(false); },
        [this] { ESEGUEtastoF10(); }, [this] { ESEGUEtastoF11(); }};
    std::vector<forms::Tasto> tasti;
    for (int k = 0; k <= 11; ++k)
        tasti.push_back(forms::Tasto::sempreAttivo(k, [this, k, c = comandi[k]] {
            if (abilitato(k))
                c();
        }));
    tasti_ = std::make_unique<forms::Tasti>(*this, nullptr, std::move(tasti),
                                            [this](const std::function<void()>& f) { esegui(f); });
    // A key lit on the bar acts wherever the focus is, as its button does: a page's tab, a
    // check box or a box entered after the code box or a list leave TASTIattivi off, and
    // that decides Enter alone.
    setTastiera(tasti_.get());
    setInvio([this](QWidget* target) {
        if (auto* b = qobject_cast<QPushButton*>(target)) {
            if (b->isEnabled())
                b->click();
            return true;
        }
        // The move is made, and the box keeps Enter as its own too.
        if (TASTIattivi && CAMPOcorrente != QLatin1String("NOTE"))
            focusNextField(target);
        return false;
    });
}

frmAnagrafica::~frmAnagrafica() = default;

void frmAnagrafica::costruisce() {
    ui_ = std::make_unique<Ui::frmAnagrafica>();
    ui_->setupUi(this);
    setWindowTitle(T.titolo);
    auto* principale = static_cast<QVBoxLayout*>(layout());
    FunctionKeyBar* barra = keyBar();
    barra->setRows(2);
    principale->insertWidget(0, barra);
    for (int k = 0; k <= 11; ++k) {
        QPushButton* b = barra->button(k);
        b->setText(QString::fromLatin1(kDidascalieIniziali[k]));
        b->setFocusPolicy(Qt::NoFocus);
    }

    const Ui::frmAnagrafica& u = *ui_;
    SCHEDE = u.SCHEDE;
    ANAGRAFICI = u.ANAGRAFICI, Frame5 = u.Frame5, Frame4 = u.Frame4, Frame3 = u.Frame3, Frame6 = u.Frame6;
    Frame1 = u.Frame1, Frame2 = u.Frame2, BANCHE = u.BANCHE, note = u.note, Frame8 = u.Frame8;
    forms::pannelloCheSiNasconde(note); // the notes closed while their page is away
    txtCodice = u.txtCodice, Txtdescriz = u.Txtdescriz, txtragagg = u.txtragagg, Txttipo = u.Txttipo, TXTVIA = u.TXTVIA;
    TXTCAP = u.TXTCAP, Txtcitta = u.Txtcitta, Txtprov = u.Txtprov, Txtpiva = u.Txtpiva, txtcodfisc = u.txtcodfisc;
    txtiso = u.txtiso, Txtemail = u.Txtemail, txtinternet = u.txtinternet, txtnomeutente = u.txtnomeutente;
    txtpassword = u.txtpassword, TXTTELefono = u.TXTTELefono, TXTTEL2 = u.TXTTEL2, TXTTEL3 = u.TXTTEL3;
    TXTfax = u.TXTfax, TXTRESP = u.TXTRESP, TXTTELRESP = u.TXTTELRESP, TXTCELRESP = u.TXTCELRESP, Txtnote = u.Txtnote;
    chkduplica = u.chkduplica;
    txtstatus = u.txtstatus, Txtsconto = u.Txtsconto, Txttrasp = u.Txttrasp, Txtlist = u.Txtlist, txtmag = u.txtmag;
    txtsco = u.txtsco, chkprezzi = u.chkprezzi, chkdefiscalizza = u.chkdefiscalizza;
    ESENZIONE = u.ESENZIONE, AGENTE = u.AGENTE, BANCA = u.BANCA, DESTINAZIONE = u.DESTINAZIONE, ZONA = u.ZONA;
    PAGAMENTO = u.PAGAMENTO, vettore = u.vettore;
    cmdschecon = u.cmdschecon, CMDLISTINI = u.CMDLISTINI, CMDSCHEDA = u.CMDSCHEDA;
    txtfido = u.txtfido, txtsaldo = u.txtsaldo, txtswift = u.txtswift, TXTCC = u.TXTCC, TXTCIN = u.TXTCIN;
    TXTABI = u.TXTABI, TXTCAB = u.TXTCAB, txtiban = u.txtiban, txtprogord = u.txtprogord;
    TXTDATAinizio = u.TXTDATAinizio, txtultrapp = u.txtultrapp, txttipesp = u.txttipesp, TXTNOSCOD = u.TXTNOSCOD;
    lblsaldo = u.lblsaldo, lblprogord = u.lblprogord, CODICEdelfo = u.CODICEdelfo, txtnotemeMO = u.txtnotemeMO;
    Txtdocesi = u.Txtdocesi, Txtnumdoc = u.Txtnumdoc, Txtrilda = u.Txtrilda, TXTdatril = u.TXTdatril;
    txtcogric = u.txtcogric, txtnomric = u.txtnomric, txtcfric = u.txtcfric, txtdatlug = u.txtdatlug;
    Txtubi1 = u.Txtubi1, txtubi2 = u.txtubi2, txtubi3 = u.txtubi3, txttiposogg = u.txttiposogg, chkdatiana = u.chkdatiana;

    // The form holds the boxes of both registries and of both editions; each window drops the
    // boxes it lacks, so that a box it lacks stays a null member.
    const bool cl = T.clienti();
    const bool completa = util::currentEdition().isFull();
    auto via = [this](auto*&... box) { ((togli(box), box = nullptr), ...); };
    auto nulli = [](auto*&... box) { ((box = nullptr), ...); };
    if (cl) {
        via(chkprezzi, chkdefiscalizza, txtsco, txttipesp, TXTNOSCOD, CODICEdelfo);
    } else {
        via(txtragagg, txtstatus, Txtsconto, Txttrasp, Txtlist, ESENZIONE, CMDLISTINI, txtfido, txtswift);
        SCHEDE->removeTab(3);
        delete u.pagRichiedente;
        nulli(Frame8, Txtdocesi, Txtnumdoc, Txtrilda, TXTdatril, txtcogric, txtnomric, txtcfric, txtdatlug, Txtubi1, txtubi2, txtubi3, txttiposogg, chkdatiana);
        SCHEDE->setTabText(1, QStringLiteral("Condizioni di &acquisto"));
        SCHEDE->setTabText(2, QStringLiteral("Altri Dati"));
        // The suppliers' field holds one character (older archives were aligned so).
        Txttipo->setMaxLength(1);
        u.lbl_txtultrapp->setText(QStringLiteral("Ultimo acquisto"));
    }
    if (!completa) {
        via(cmdschecon, TXTDATAinizio, txtultrapp, txtstatus, txtswift);
    }
    if (!cl || !completa) {
        delete Frame6;
        Frame6 = nullptr;
        chkduplica = nullptr;
    }
    SCHEDE->setObjectName(cl ? QStringLiteral("CLIenti") : QStringLiteral("FORNITORI"));

    connect(SCHEDE, &QTabWidget::currentChanged, this, [this](int p) {
        if (!cambioInterno_)
            esegui([this, p] { SCHEDE_Click(p); });
    });
    if (cmdschecon)
        connect(cmdschecon, &QPushButton::clicked, this, [this] { esegui([this] { cmdschecon_Click(); }); });
    if (CMDLISTINI)
        connect(CMDLISTINI, &QPushButton::clicked, this, [this] { esegui([this] { CMDLISTINI_Click(); }); });
    connect(CMDSCHEDA, &QPushButton::clicked, this, [this] { CMDSCHEDA_Click(); });
    if (chkdatiana)
        connect(chkdatiana, &QCheckBox::clicked, this, [this] { esegui([this] { chkdatiana_Click(); }); });
    note->hide();
}

void frmAnagrafica::togli(QWidget* w) {
    if (!w)
        return;
    // A box goes with its label; a row of a form goes whole, with what sits beside the box.
    QLabel* etichetta = nullptr;
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == w)
            etichetta = l;
    for (QFormLayout* f : findChildren<QFormLayout*>()) {
        int riga = -1;
        QFormLayout::ItemRole ruolo;
        f->getWidgetPosition(etichetta ? static_cast<QWidget*>(etichetta) : w, &riga, &ruolo);
        if (riga >= 0) {
            f->removeRow(riga);
            return;
        }
    }
    delete etichetta;
    delete w;
}

// --- helpers ------------------------------------------------------------------------------------

void frmAnagrafica::esegui(const std::function<void()>& passo) {
    try {
        passo();
    } catch (const JetError& e) {
        QApplication::restoreOverrideCursor();
        MsgBox(QStringLiteral("Attenzione: operazione non eseguita (%1).").arg(dettaglioErrore(e)),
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
    if (!didascalia.isNull()) {
        forms::riservaDidascalie(b, {didascalia});
        b->setText(didascalia);
    }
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

void frmAnagrafica::colora(QWidget* w, qint32 colore) { forms::colori::colora(w, colore); }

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
        p.setColor(QPalette::Window, util::vbColor(255));
        SCHEDE->tabBar()->setAutoFillBackground(true);
        SCHEDE->tabBar()->setPalette(p);
    }
    util::CARICAposizioneform(*this, T.idPosizione);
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
    util::SALVAposizioneform(*this, T.idPosizione);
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

void frmAnagrafica::SCHEDE_Click(int p) {
    if (!RECORDcaricato) {
        mostraPagina(0);
        p = 0;
    }
    // The notes lie over the window until they are ended: another page clicked brings them back,
    // so that their keys never act on a box out of sight.
    if (RECORDcaricato && CAMPOcorrente == QLatin1String("NOTE") && !note->isHidden() && p != 2) {
        mostraPagina(2);
        p = 2;
    }
    switch (p) {
    case 0: fuoco(txtCodice); break;
    case 1:
        if (!T.clienti())
            fuoco(chkprezzi);
        break;
    case 2:
        if (CAMPOcorrente == QLatin1String("NOTE") && !note->isHidden())
            fuoco(txtnotemeMO);
        else if (!T.clienti())
            fuoco(txttipesp);
        break;
    default: break;
    }
}

// --- Esc ------------------------------------------------------------------------------------------------

void frmAnagrafica::ESEGUEtastoESC() {
    if (RECORDcaricato && CAMPOcorrente != QLatin1String("NOTE")) {
        // What was typed into a new party is not thrown away without asking.
        bool digitato = false;
        for (QLineEdit* e : findChildren<QLineEdit*>())
            digitato = digitato || (e != txtCodice && e->isModified());
        if (NUOVOinserito && digitato &&
            MsgBox(QStringLiteral("Salvare i dati appena inseriti ?"), dialogs::vbYesNo | dialogs::vbInformation) ==
                dialogs::vbYes) {
            ESEGUEtastoF4();
            return;
        }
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
