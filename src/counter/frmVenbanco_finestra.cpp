// The counter-sale window: its controls, load, colours, activation, tab changes and unload.
#include "counter/frmVenbanco.h"

#include "app/module1.h"
#include "app/startup.h"
#include "counter/registratore.h"
#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/blocchi.h"
#include "posting/totali.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmo::counter {

namespace {
const QString kNome = QStringLiteral("frmVenbanco");

// Lays label + field pairs in a grid of `colonne` pairs per line.
class Griglia {
public:
    Griglia(QWidget* w, int colonne) : lay_(new QGridLayout(w)), colonne_(colonne) {}
    void aggiunge(const QString& etichetta, QWidget* campo) {
        const int r = n_ / colonne_, c = (n_ % colonne_) * 2;
        if (!etichetta.isEmpty())
            lay_->addWidget(new QLabel(etichetta), r, c);
        lay_->addWidget(campo, r, c + 1);
        ++n_;
    }
    void aggiungeTutta(QWidget* campo) {
        const int r = (n_ + colonne_ - 1) / colonne_;
        lay_->addWidget(campo, r, 0, 1, colonne_ * 2);
        n_ = (r + 1) * colonne_;
    }

private:
    QGridLayout* lay_;
    int colonne_;
    int n_ = 0;
};

QGroupBox* gruppo(const QString& nome, const QString& titolo, QWidget* padre) {
    auto* g = new QGroupBox(titolo, padre);
    g->setObjectName(nome);
    return g;
}
} // namespace

frmVenbanco::frmVenbanco() : Form(kNome) {
    setObjectName(kNome);
    setWindowTitle(QStringLiteral("Vendite al banco"));
    creaControlli();
    collegaCampi();
    collegaPagamento();
    collegaCliente();
}

frmVenbanco::~frmVenbanco() {
    // The controls go before the base class: their focus changes reach no field any more.
    disconnect(connessioneFocus_);
}

QLineEdit* frmVenbanco::nuovoTesto(const QString& nome, QWidget* dove, int massimo) {
    auto* e = new QLineEdit(dove);
    e->setObjectName(nome);
    if (massimo > 0)
        e->setMaxLength(massimo);
    testi_[nome.toUpper()] = e;
    return e;
}

QCheckBox* frmVenbanco::nuovaSpunta(const QString& nome, const QString& caption, QWidget* dove) {
    auto* k = new QCheckBox(caption, dove);
    k->setObjectName(nome);
    return k;
}

QLabel* frmVenbanco::nuovaEtichetta(const QString& nome, const QString& caption, QWidget* dove) {
    auto* l = new QLabel(caption, dove);
    l->setObjectName(nome);
    return l;
}

QLineEdit* frmVenbanco::testo(const QString& nome) const { return testi_.value(nome.toUpper()); }

void frmVenbanco::creaControlli() {
    setKeyDispatch(false);
    auto* lay = new QVBoxLayout(this);
    AZIONI = keyBar();
    AZIONI->setObjectName(QStringLiteral("AZIONI"));
    lay->addWidget(AZIONI);
    for (int k = 0; k <= 11; ++k)
        connect(keyBar()->button(k), &QPushButton::clicked, this, [this, k] {
            switch (k) {
            case 0: ESEGUEtastoESC(); break;
            case 4: CMDF4_Click(); break;
            default: SMISTAtastifunzione(111 + k);
            }
        });
    keyBar()->button(0)->setText(QStringLiteral("&Esc per finire"));

    ANAgrafica = new QTabWidget(this);
    ANAgrafica->setObjectName(QStringLiteral("ANAgrafica"));
    lay->addWidget(ANAgrafica);
    QWidget* pag[4];
    const char* titoli[] = {"&Testata", "&Corpo", "&Piede", "&Altri dati"};
    for (int i = 0; i < 4; ++i) {
        pag[i] = new QWidget;
        pag[i]->setLayout(new QVBoxLayout);
        ANAgrafica->addTab(pag[i], QString::fromUtf8(titoli[i]));
    }

    // --- tab 0 -------------------------------------------------------------------------------
    TEricerca = gruppo(QStringLiteral("TEricerca"), QStringLiteral("Operazione"), pag[0]);
    pag[0]->layout()->addWidget(TEricerca);
    {
        Griglia g(TEricerca, 3);
        TXTNUMOPE = nuovoTesto(QStringLiteral("TXTNUMOPE"), TEricerca);
        TXTDATOPE = nuovoTesto(QStringLiteral("TXTDATOPE"), TEricerca);
        TXTOPECON = nuovoTesto(QStringLiteral("TXTOPECON"), TEricerca);
        for (QLineEdit* e : {TXTNUMOPE, TXTDATOPE, TXTOPECON}) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        g.aggiunge(QStringLiteral("Num."), TXTNUMOPE);
        g.aggiunge(QStringLiteral("Data"), TXTDATOPE);
        g.aggiunge(QStringLiteral("CoGe"), TXTOPECON);
        TXTTESTricerca = nuovoTesto(QStringLiteral("TXTTESTricerca"), TEricerca);
        g.aggiunge(QStringLiteral("Ricerca"), TXTTESTricerca);
        txtschegio = nuovoTesto(QStringLiteral("txtschegio"), TEricerca);
        txtschegio->setReadOnly(true);
        g.aggiunge(QStringLiteral("Scheda giornaliera"), txtschegio);
        PULSANTI = gruppo(QStringLiteral("PULSANTI"), QString(), TEricerca);
        auto* lp = new QHBoxLayout(PULSANTI);
        const char* nomi[] = {"&Prima", "&Indietro", "&Avanti", "&Ultima"};
        for (int i = 0; i < 4; ++i) {
            TECMDSPORTA[i] = new QPushButton(QString::fromUtf8(nomi[i]), PULSANTI);
            TECMDSPORTA[i]->setObjectName(QStringLiteral("TECMDSPORTA_%1").arg(i));
            TECMDSPORTA[i]->setFocusPolicy(Qt::NoFocus);
            lp->addWidget(TECMDSPORTA[i]);
            connect(TECMDSPORTA[i], &QPushButton::clicked, this, [this, i] { TECMDSPORTA_Click(i); });
        }
        g.aggiungeTutta(PULSANTI);
    }
    ANAGRAFICI = gruppo(QStringLiteral("ANAGRAFICI"), QStringLiteral("Dati anagrafici"), pag[0]);
    pag[0]->layout()->addWidget(ANAGRAFICI);
    {
        Griglia g(ANAGRAFICI, 3);
        struct C {
            QLineEdit** campo;
            const char* nome;
            const char* etichetta;
        } campi[] = {{&txtCODcli, "txtCODcli", "Codice"},     {&Txtdescriz, "Txtdescriz", "Ragione  Sociale"},
                     {&txtvia, "txtvia", "Indirizzo"},         {&TXTCAP, "TXTCAP", "Cap"},
                     {&txtcitta, "txtcitta", "Città"},         {&TXTPROV, "TXTPROV", "Prov"},
                     {&txtcodfisc, "txtcodfisc", "Codice fisc."}, {&Txtpiva, "Txtpiva", "Partita iva"},
                     {&TXTTELefono, "TXTTELefono", "Telefono"}, {&TXTfax, "TXTfax", "Fax"},
                     {&Txtemail, "Txtemail", "E-Mail"}};
        for (const C& c : campi) {
            *c.campo = nuovoTesto(QLatin1String(c.nome), ANAGRAFICI);
            g.aggiunge(QString::fromUtf8(c.etichetta), *c.campo);
        }
        txtCODcli->setReadOnly(true);
        txtCODcli->setFocusPolicy(Qt::NoFocus);
    }
    FrameRIEPILOGO = gruppo(QStringLiteral("FrameRIEPILOGO"), QStringLiteral("Riepilogo dati"), pag[0]);
    pag[0]->layout()->addWidget(FrameRIEPILOGO);
    {
        Griglia g(FrameRIEPILOGO, 4);
        struct C {
            QLineEdit** conta;
            const char* nomeConta;
            QLineEdit** valore;
            const char* nomeValore;
            const char* etichetta;
        } campi[] = {{&txtartp, "txtartp", &txtvalp, "txtvalp", "Prenotato"},
                     {&txtartv, "txtartv", &txtvalv, "txtvalv", "Consegnato"},
                     {&txtuspre, "txtuspre", &txtusvalpre, "txtusvalpre", "Usato prenotato"},
                     {&txtusven, "txtusven", &txtusvalven, "txtusvalven", "Usato Venduto"},
                     {&txtUScondep, "txtUScondep", &txtusvalcondep, "txtusvalcondep", "Usato conto vend."},
                     {&txtusacq, "txtusacq", &txtusvalacq, "txtusvalacq", "Usato Acquistato"}};
        for (const C& c : campi) {
            *c.conta = nuovoTesto(QLatin1String(c.nomeConta), FrameRIEPILOGO);
            *c.valore = nuovoTesto(QLatin1String(c.nomeValore), FrameRIEPILOGO);
            g.aggiunge(QString::fromUtf8(c.etichetta), *c.conta);
            g.aggiunge(QString(), *c.valore);
        }
        TXTTOTDEB = nuovoTesto(QStringLiteral("TXTTOTDEB"), FrameRIEPILOGO);
        TXTTOTCRE = nuovoTesto(QStringLiteral("TXTTOTCRE"), FrameRIEPILOGO);
        g.aggiunge(QStringLiteral("Totale NS debito"), TXTTOTDEB);
        g.aggiunge(QStringLiteral("Totale NS credito"), TXTTOTCRE);
        for (QLineEdit* e : FrameRIEPILOGO->findChildren<QLineEdit*>()) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
    }
    dnfat = gruppo(QStringLiteral("dnfat"), QString(), pag[0]);
    pag[0]->layout()->addWidget(dnfat);
    {
        Griglia g(dnfat, 2);
        txtNfat = nuovoTesto(QStringLiteral("txtNfat"), dnfat);
        txtDfat = nuovoTesto(QStringLiteral("txtDfat"), dnfat);
        g.aggiunge(QStringLiteral("Numero fattura"), txtNfat);
        g.aggiunge(QStringLiteral("Data fattura"), txtDfat);
        for (QLineEdit* e : {txtNfat, txtDfat}) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
    }

    // --- tab 1 -------------------------------------------------------------------------------
    COrpo = new QTableWidget(pag[1]);
    COrpo->setObjectName(QStringLiteral("COrpo"));
    COrpo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    COrpo->setSelectionBehavior(QAbstractItemView::SelectRows);
    COrpo->setFocusPolicy(Qt::ClickFocus);
    pag[1]->layout()->addWidget(COrpo);
    connect(COrpo->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { COrpo_ColumnClick(c); });
    connect(COrpo, &QTableWidget::cellClicked, this, [this](int r, int) { COrpo_ItemClick(r + 1); });
    ANAart = gruppo(QStringLiteral("ANAart"), QString(), pag[1]);
    pag[1]->layout()->addWidget(ANAart);
    {
        Griglia g(ANAart, 4);
        txtcodart = nuovoTesto(QStringLiteral("txtcodart"), ANAart, 30);
        g.aggiunge(QStringLiteral("Ricerca"), txtcodart);
        Txtcodcas = nuovoTesto(QStringLiteral("Txtcodcas"), ANAart, 16);
        g.aggiunge(QStringLiteral("Codicecasa"), Txtcodcas);
        txtcodint = nuovoTesto(QStringLiteral("txtcodint"), ANAart, 20);
        g.aggiunge(QStringLiteral("Altro codice"), txtcodint);
        txtbar = nuovoTesto(QStringLiteral("txtbar"), ANAart, 13);
        g.aggiunge(QStringLiteral("Barcode"), txtbar);
        Txtdes = nuovoTesto(QStringLiteral("Txtdes"), ANAart, 55);
        g.aggiunge(QStringLiteral("Descrizione"), Txtdes);
        TXTQUACOLLI = nuovoTesto(QStringLiteral("TXTQUACOLLI"), ANAart, 10);
        g.aggiunge(QStringLiteral("Colli"), TXTQUACOLLI);
        lblquantita = nuovaEtichetta(QStringLiteral("lblquantita"), QStringLiteral("Q.tà"), ANAart);
        txtqua = nuovoTesto(QStringLiteral("txtqua"), ANAart, 10);
        g.aggiunge(QString(), lblquantita);
        g.aggiunge(QString(), txtqua);
        txtpre = nuovoTesto(QStringLiteral("txtpre"), ANAart, 10);
        g.aggiunge(QStringLiteral("Prezzo"), txtpre);
        TXTSCO1 = nuovoTesto(QStringLiteral("TXTSCO1"), ANAart, 5);
        TXTSCO2 = nuovoTesto(QStringLiteral("TXTSCO2"), ANAart, 2);
        TXTSCO3 = nuovoTesto(QStringLiteral("TXTSCO3"), ANAart, 2);
        TXTSCO4 = nuovoTesto(QStringLiteral("TXTSCO4"), ANAart, 2);
        g.aggiunge(QStringLiteral("Sconti"), TXTSCO1);
        g.aggiunge(QString(), TXTSCO2);
        g.aggiunge(QString(), TXTSCO3);
        g.aggiunge(QString(), TXTSCO4);
        LIStino = new QComboBox(ANAart);
        LIStino->setObjectName(QStringLiteral("LIStino"));
        g.aggiunge(QString(), LIStino);
        txttimov = nuovoTesto(QStringLiteral("txttimov"), ANAart, 1);
        g.aggiunge(QStringLiteral("Tipo vend."), txttimov);
        TXTDATACONS = nuovoTesto(QStringLiteral("TXTDATACONS"), ANAart);
        txtdatsca = nuovoTesto(QStringLiteral("txtdatsca"), ANAart);
        for (QLineEdit* e : {TXTDATACONS, txtdatsca})
            e->setInputMask(QStringLiteral("99/99/9999; "));
        g.aggiunge(QStringLiteral("Data consegna"), TXTDATACONS);
        g.aggiunge(QStringLiteral("Data scadenza"), txtdatsca);
        txtdasta = nuovaSpunta(QStringLiteral("txtdasta"), QStringLiteral("Da stampare"), ANAart);
        CHKFUO = nuovaSpunta(QStringLiteral("CHKFUO"), QStringLiteral("Fuori &Magazzino"), ANAart);
        g.aggiunge(QString(), txtdasta);
        g.aggiunge(QString(), CHKFUO);
        lblvariante = nuovaEtichetta(QStringLiteral("lblvariante"), QStringLiteral("Varianti"), ANAart);
        txtgen1 = nuovoTesto(QStringLiteral("txtgen1"), ANAart, 5);
        txtgen2 = nuovoTesto(QStringLiteral("txtgen2"), ANAart, 5);
        txtgen3 = nuovoTesto(QStringLiteral("txtgen3"), ANAart);
        g.aggiunge(QString(), lblvariante);
        g.aggiunge(QString(), txtgen1);
        g.aggiunge(QString(), txtgen2);
        g.aggiunge(QString(), txtgen3);
        LBLcliente = nuovaEtichetta(QStringLiteral("LBLcliente"), QStringLiteral("Cliente"), ANAart);
        txtnomecli = nuovoTesto(QStringLiteral("txtnomecli"), ANAart, 15);
        g.aggiunge(QString(), LBLcliente);
        g.aggiunge(QString(), txtnomecli);
    }
    Frame1 = gruppo(QStringLiteral("Frame1"), QStringLiteral("Totali"), pag[1]);
    pag[1]->layout()->addWidget(Frame1);
    {
        Griglia g(Frame1, 6);
        struct C {
            QLineEdit** campo;
            const char* nome;
            const char* etichetta;
        } campi[] = {{&TXTTOTOPE, "TXTTOTOPE", "Vendita"}, {&Txttotpar, "Txttotpar", "Parziale"},
                     {&TXTTOTPARPRE, "TXTTOTPARPRE", "Prenotato"}, {&txttotrig, "txttotrig", "Riga"},
                     {&txtTOTqua, "txtTOTqua", "Quantità"}, {&TXTDIF, "TXTDIF", "Differenza"}};
        for (const C& c : campi) {
            *c.campo = nuovoTesto(QLatin1String(c.nome), Frame1);
            (*c.campo)->setReadOnly(true);
            (*c.campo)->setFocusPolicy(Qt::NoFocus);
            g.aggiunge(QString::fromUtf8(c.etichetta), *c.campo);
        }
    }
    DATIarticolo = gruppo(QStringLiteral("DATIarticolo"), QString(), pag[1]);
    pag[1]->layout()->addWidget(DATIarticolo);
    {
        Griglia g(DATIarticolo, 4);
        txtgia = nuovoTesto(QStringLiteral("txtgia"), DATIarticolo);
        Txtum = nuovoTesto(QStringLiteral("Txtum"), DATIarticolo);
        TXTQTAXCOL = nuovoTesto(QStringLiteral("TXTQTAXCOL"), DATIarticolo);
        Txtiva = nuovoTesto(QStringLiteral("Txtiva"), DATIarticolo);
        g.aggiunge(QStringLiteral("Giacenza"), txtgia);
        g.aggiunge(QStringLiteral("U.M."), Txtum);
        g.aggiunge(QStringLiteral("Q.tà x collo"), TXTQTAXCOL);
        g.aggiunge(QStringLiteral("Iva"), Txtiva);
        for (QLineEdit* e : DATIarticolo->findChildren<QLineEdit*>()) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
    }

    // --- tab 2 -------------------------------------------------------------------------------
    PAGAMENTO = gruppo(QStringLiteral("PAGAMENTO"), QString(), pag[2]);
    pag[2]->layout()->addWidget(PAGAMENTO);
    {
        Griglia g(PAGAMENTO, 2);
        txtvepa = nuovoTesto(QStringLiteral("txtvepa"), PAGAMENTO);
        g.aggiunge(QStringLiteral("Venduto"), txtvepa);
        txtstorno = nuovoTesto(QStringLiteral("txtstorno"), PAGAMENTO);
        g.aggiunge(QStringLiteral("Storno"), txtstorno);
        LBLincassoto = nuovaEtichetta(QStringLiteral("LBLincassoto"), QStringLiteral("Da incassare"), PAGAMENTO);
        txtdaincass = nuovoTesto(QStringLiteral("txtdaincass"), PAGAMENTO);
        g.aggiunge(QString(), LBLincassoto);
        g.aggiunge(QString(), txtdaincass);
        for (QLineEdit* e : {txtvepa, txtstorno, txtdaincass}) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        txtpagato = nuovoTesto(QStringLiteral("txtpagato"), PAGAMENTO);
        g.aggiunge(QStringLiteral("Importo incassato"), txtpagato);
        txtresto = nuovoTesto(QStringLiteral("txtresto"), PAGAMENTO);
        txtresto->setReadOnly(true);
        txtresto->setFocusPolicy(Qt::NoFocus);
        g.aggiunge(QStringLiteral("Differenza"), txtresto);
        txtdatapaG = nuovoTesto(QStringLiteral("txtdatapaG"), PAGAMENTO);
        txtdatapaG->setInputMask(QStringLiteral("99/99/9999; "));
        g.aggiunge(QStringLiteral("Data      incasso"), txtdatapaG);
        TXTGRUSCO = nuovoTesto(QStringLiteral("TXTGRUSCO"), PAGAMENTO);
        TXTGRUSCO->setToolTip(QStringLiteral("Invio per visualizzare l'operazione e il gruppo vendita (scontrino)"));
        g.aggiunge(QStringLiteral("Gruppo scontrino"), TXTGRUSCO);
        Bancomat = nuovaSpunta(QStringLiteral("Bancomat"), QStringLiteral("Po&s"), PAGAMENTO);
        chkemetti = nuovaSpunta(QStringLiteral("chkemetti"), QStringLiteral("Emissione automatica dello scontrino"),
                                PAGAMENTO);
        g.aggiunge(QString(), Bancomat);
        g.aggiunge(QString(), chkemetti);
        struct C {
            QLineEdit** campo;
            const char* nome;
            const char* testo;
        } bottoni[] = {{&txtconfinc, "txtconfinc", "INVIO            CONFERMA \nINCASSO\n"},
                       {&txtopesos, "txtopesos", "F1 (da tastiera) o  \nclik qui per operaz.\nSOSPESA\n"},
                       {&txtincauto, "txtincauto", "F5 (da tastiera) o \nDoppio Click qui per \nl'incasso automatico\n"},
                       {&txtaccorpa, "txtaccorpa",
                        "F9 (da tastiera) o \ndoppio clik per aggiungere la \nvendita ad un'altra operazione\n"}};
        for (const C& c : bottoni) {
            *c.campo = nuovoTesto(QLatin1String(c.nome), PAGAMENTO);
            (*c.campo)->setText(QString::fromUtf8(c.testo));
            (*c.campo)->setToolTip((*c.campo)->text());
            (*c.campo)->setReadOnly(true);
            (*c.campo)->setFocusPolicy(Qt::NoFocus);
            g.aggiunge(QString(), *c.campo);
        }
        txtrical = nuovaEtichetta(QStringLiteral("txtrical"), QStringLiteral("Ricalcola totali"), PAGAMENTO);
        TXTfattura = nuovaEtichetta(QStringLiteral("TXTfattura"), QStringLiteral("Emissione fattura"), PAGAMENTO);
        Label6 = nuovaEtichetta(QStringLiteral("Label6"), QStringLiteral("Fidelity Card"), PAGAMENTO);
        g.aggiunge(QString(), txtrical);
        g.aggiunge(QString(), TXTfattura);
        g.aggiunge(QString(), Label6);
        TXTNUOCLI = nuovoTesto(QStringLiteral("TXTNUOCLI"), PAGAMENTO);
        TXTNUOCLI->setReadOnly(true);
        TXTNUOCLI->setFocusPolicy(Qt::NoFocus);
        g.aggiunge(QString(), TXTNUOCLI);
        for (QWidget* w : std::initializer_list<QWidget*>{txtopesos, txtincauto, txtaccorpa, txtdaincass, txtrical,
                                                          TXTfattura, Label6})
            w->installEventFilter(this);
        connect(Bancomat, &QCheckBox::clicked, this, [this] { txtpagato->setFocus(); });
        connect(chkemetti, &QCheckBox::clicked, this, [this] { txtpagato->setFocus(); });
    }

    // --- tab 3 -------------------------------------------------------------------------------
    MOVImenti = new QTableWidget(pag[3]);
    MOVImenti->setObjectName(QStringLiteral("MOVImenti"));
    MOVImenti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pag[3]->layout()->addWidget(MOVImenti);
    {
        auto* altri = new QWidget(pag[3]);
        pag[3]->layout()->addWidget(altri);
        Griglia g(altri, 2);
        CMBdeposito = new QComboBox(altri);
        CMBdeposito->setObjectName(QStringLiteral("CMBdeposito"));
        CMBdeposito->setEditable(true);
        CMBdeposito->setInsertPolicy(QComboBox::NoInsert);
        g.aggiunge(QStringLiteral("Deposito"), CMBdeposito);
        TXTCASSA = nuovoTesto(QStringLiteral("TXTCASSA"), altri);
        TXTPESOART = nuovoTesto(QStringLiteral("TXTPESOART"), altri);
        TXTultPREACQ = nuovoTesto(QStringLiteral("TXTultPREACQ"), altri);
        g.aggiunge(QStringLiteral("Cassa"), TXTCASSA);
        g.aggiunge(QStringLiteral("Peso"), TXTPESOART);
        g.aggiunge(QStringLiteral("Ultimo prezzo acquisto"), TXTultPREACQ);
        LISTAclienti = new QTableWidget(altri);
        LISTAclienti->setObjectName(QStringLiteral("LISTAclienti"));
        g.aggiungeTutta(LISTAclienti);
    }

    tabCorrente_ = 0;
    // The page switch moves Qt's focus to the incoming page before the tab handler runs: that
    // move is not the program's, so the fields do not react to it, and the handler starts with
    // no field focused on the new page.
    connect(ANAgrafica->tabBar(), &QTabBar::tabBarClicked, this, [this](int indice) {
        if (indice >= 0 && indice != ANAgrafica->currentIndex())
            iniziaCambioPagina();
    });
    connect(ANAgrafica, &QTabWidget::currentChanged, this, [this](int ora) {
        const int prima = tabCorrente_;
        tabCorrente_ = ora;
        if (cambioPagina_) {
            cambioPagina_ = false;
            QWidget* f = QApplication::focusWidget();
            if (f && f != focoPrimaCambio_ && isAncestorOf(f)) {
                silenzioFocus_ = true;
                f->clearFocus();
                silenzioFocus_ = false;
            }
        }
        ANAGRAFICA_Click(prima);
    });
    connessioneFocus_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* prima, QWidget* ora) { focusCambiato(prima, ora); });
}

bool frmVenbanco::focusNextPrevChild(bool next) {
    // A tab page that hides takes no focus elsewhere: the window's own code decides where it goes,
    // and a field never gets a focus event it did not ask for.
    QWidget* f = QApplication::focusWidget();
    if (f && isAncestorOf(f) && !f->isVisibleTo(this))
        return true;
    return Form::focusNextPrevChild(next);
}

void frmVenbanco::scheda(int indice) {
    // Assigning the tab index runs the tab handler, as a click does.
    if (indice == ANAgrafica->currentIndex())
        return;
    iniziaCambioPagina();
    ANAgrafica->setCurrentIndex(indice);
}

void frmVenbanco::iniziaCambioPagina() {
    cambioPagina_ = true;
    focoPrimaCambio_ = QApplication::focusWidget();
}

void frmVenbanco::colore(QWidget* w, qint32 c) {
    if (!w)
        return;
    QPalette p = w->palette();
    const QColor q = app::vbColor(c);
    p.setColor(qobject_cast<QPushButton*>(w) ? QPalette::Button : QPalette::Base, q);
    w->setPalette(p);
    w->setProperty("BackColor", c);
}

void frmVenbanco::sfondoVoce(QWidget* w) { colore(w, ctx().COLOREvoci); }
void frmVenbanco::sfondoInput(QWidget* w) { colore(w, ctx().COLOREinput); }

void frmVenbanco::tasto(int n, const QString& caption, bool abilitato) {
    QPushButton* b = keyBar()->button(n);
    b->setText(caption);
    b->show();
    b->setEnabled(abilitato);
}

bool frmVenbanco::tastoAttivo(int n) const {
    QPushButton* b = keyButton(n);
    return b && b->isEnabled() && AZIONI->isEnabled() && isEnabled();
}

void frmVenbanco::Form_Load() {
    Context& c = ctx();
    const QString caption = windowTitle(); // the opener's, set before the window loads
    move(30 / 15, 1600 / 15);
    resize(width(), 7100 / 15);
    IMPOSTAcolori();
    st = StatoVenbanco{};
    st.DATAfinestra = c.DATAlavoro;
    st.PRGricevuta = c.PRGSTAricevuta;
    st.STAMPANTEfinestra = c.STAMPANTEcorrente;

    // Price lists and the company's data for occasional customers and used books.
    LIStino->clear();
    if (c.DBazienda) {
        db::Recordset rs = c.DBazienda->openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
        auto campo = [&rs](const QString& nome) {
            return !rs.eof() && rs.hasField(nome) ? rs[nome] : db::FieldValue();
        };
        for (int n = 1; n <= 5; ++n) {
            const db::FieldValue v = campo(QStringLiteral("deslist%1").arg(n));
            LIStino->addItem(v.isNull() ? QStringLiteral("Listino %1").arg(n) : v.str());
        }
        st.CITTAditta = campo(QStringLiteral("citta")).str();
        st.CAPditta = campo(QStringLiteral("cap")).str();
        st.PROVditta = campo(QStringLiteral("prov")).str();
        st.SCONTOusatoacquisto = campo(QStringLiteral("usacq")).cur();
        st.SCONTOusatovendita = campo(QStringLiteral("usven")).cur();
    }
    LIStino->setCurrentIndex(0);
    st.MENUprovenienza = QStringLiteral("VB");

    // Cash register.
    const QString tipo = c.REGCASSAtipo.trimmed();
    if (tipo != QLatin1String("0") && !tipo.isEmpty() && tipo != QLatin1String("00") && !c.REGCASSAcollegato)
        REGCASSAAPRE();
    else
        chkemetti->setEnabled(false);
    chkemetti->setChecked(false);

    QString de = QStringLiteral("DE");
    CARICAcombo(de);
    CMBdeposito->setEditText(QStringLiteral("Depostito principale") + lookup::CODICExlista(c.DEPOSITOprincipale));
    LISTAclienti->hide();

    // The user's daily sheet, register and cash desk.
    txtschegio->clear();
    TXTCASSA->clear();
    if (c.DBsistema) {
        db::Recordset rs = c.DBsistema->openRecordset(QStringLiteral("SELECT * FROM sys_ute WHERE codice = ?"),
                                                       {c.UTENTEcorrente});
        if (!rs.eof()) {
            txtschegio->setText(rs[QStringLiteral("numscheda")].str());
            TXTCASSA->setText(rs[QStringLiteral("REGcassa")].str());
            if (!rs[QStringLiteral("cassa")].isNull())
                st.CODICEcassa = rs[QStringLiteral("cassa")].str();
        }
    }

    // Opening state of every control (a reloaded instance keeps nothing of before).
    CHIUDEoperazione(false);
    st.STATOfinestra = QStringLiteral("INPUTLIBERO");
    AZZERAinputriga();
    st.STATOfinestra.clear();
    st.TASTIform = false;
    MOVImenti->hide();
    ANAGRAFICI->setEnabled(true);
    TEricerca->setEnabled(true);
    IMPOSTAtastiricerca();
    // The caption the opener gave stays until the search box takes the focus.
    setWindowTitle(caption);
}

void frmVenbanco::IMPOSTAcolori() {
    const Context& c = ctx();
    for (QLineEdit* e : findChildren<QLineEdit*>())
        colore(e, c.COLOREvoci);
    for (QComboBox* k : findChildren<QComboBox*>())
        colore(k, c.COLOREvoci);
    for (QPushButton* b : findChildren<QPushButton*>())
        colore(b, c.COLOREvenbanco);
    colore(TXTfattura, 0xC0E0FF);
    for (QLineEdit* e : {txtresto, txtstorno, TXTDATOPE, TXTNUMOPE, TXTOPECON, txtartp, txtartv, txtuspre, txtvalp,
                         txtvalv, txtusvalpre, txtUScondep, txtusacq, txtusven, txtusvalacq, txtusvalcondep,
                         txtusvalven, txtTOTqua})
        colore(e, c.COLOREvocifisse);
    for (QLineEdit* e : {TXTGRUSCO, TXTTOTOPE, Txttotpar, TXTTOTPARPRE, txttotrig})
        colore(e, 0xFF8080);
    colore(txtvepa, 0x80FF);
    colore(txtdaincass, 0xFF);
    colore(txtconfinc, 0xFF00);
    colore(txtopesos, 0x8080FF);
    colore(txtincauto, 0x80FF80);
    colore(txtrical, 0x80FF80);
    for (QLineEdit* e : {TXTTOTOPE, Txttotpar, TXTTOTPARPRE, txttotrig, TXTDATOPE, TXTNUMOPE, TXTOPECON, txtartp,
                         txtartv, txtuspre, txtvalp, txtvalv, txtusvalpre, txtUScondep, txtusacq, txtusven,
                         txtusvalacq, txtusvalcondep, txtusvalven, txtdaincass, TXTGRUSCO}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Text, Qt::black);
        e->setPalette(p);
    }
}

void frmVenbanco::IMPOSTAtastiricerca() {
    if (PRO_GRAMMAMMA == QLatin1String("VENDITE_V"))
        setWindowTitle(QStringLiteral("Vendite al banco"));
    for (int k = 1; k <= 10; ++k)
        tasto(k, k == 10 ? QStringLiteral("F1&0") : QStringLiteral("F&%1").arg(k), false);
    tasto(11, QStringLiteral("&F11 Nuova vendita"), true);
    AZIONI->setEnabled(true);
}

void frmVenbanco::CARICAcombo(QString& tipo) {
    tipo = tipo.toUpper();
    if (tipo != QLatin1String("DE") || !ctx().DBazienda)
        return;
    CMBdeposito->clear();
    CMBdeposito->addItem(QStringLiteral("Aggiorna lista "));
    db::Recordset rs = ctx().DBazienda->openRecordset(
        QStringLiteral("SELECT COD, des FROM vlm_alt WHERE TIP = ? ORDER BY des"), {tipo});
    for (; !rs.eof(); rs.MoveNext())
        CMBdeposito->addItem(rs[QStringLiteral("des")].str() + QStringLiteral(" --(") + rs[QStringLiteral("COD")].str() +
                             QLatin1Char(')'));
}

void frmVenbanco::Form_Activate() {
    if (!st.OPERAZIONEaperta) {
        scheda(0);
        TEricerca->setEnabled(true);
        TXTTESTricerca->setFocus();
        return;
    }
    if (st.FASEincasso) {
        scheda(2);
        txtpagato->setFocus();
        return;
    }
    if (st.RIGAattiva)
        return;
    if (st.CAMPOmodifica == QLatin1String("OPERAZIONESOSPESA")) {
        scheda(2);
        txtpagato->setFocus();
        return;
    }
    // With a sale open and nothing pending, the rows tab and its article code.
    scheda(1);
    if (txtcodart->isEnabled() && ANAgrafica->currentIndex() == 1)
        txtcodart->setFocus();
}

void frmVenbanco::ANAGRAFICA_Click(int prima) {
    const int ora = ANAgrafica->currentIndex();
    const QString& s = st.STATOfinestra;
    if (!st.OPERAZIONEaperta) {
        scheda(0);
        TXTTESTricerca->setFocus();
        IMPOSTAtastiricerca();
        return;
    }
    if (s == QLatin1String("SCHECON")) {
        CMD(0)->setEnabled(true);
        return;
    }
    if (s == QLatin1String("INCASSOFINE")) {
        AZIONI->setEnabled(true);
        return;
    }
    if (s == QLatin1String("SCHECON-FINE")) {
        st.STATOfinestra = QStringLiteral("INPUTLIBERO");
        AZIONI->setEnabled(true);
        txtpagato->setFocus();
        return;
    }
    if (s == QLatin1String("FORZAINCASSO") || s == QLatin1String("FINERISCEGENERICO"))
        return;
    if (s == QLatin1String("INSERISCEGENERICO")) {
        if (ora == 0) {
            // Back on the customer tab (also the handler's own return to it): nothing to ask.
            Txtdescriz->setFocus();
            return;
        }
        const int r = MsgBox(QStringLiteral("ATTENZIONE: SI VUOLE ABBANDONARE L'INSERIMENTO DEL CLIENTE OCCASIONALE ? "),
                             dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
        if (r == dialogs::vbYes) {
            // The answer is obeyed: the occasional customer is dropped and the sale goes back to
            // its payment, the customer-data frame closed again.
            ANAGRAFICI->setEnabled(false);
            TEricerca->setEnabled(true);
            st.CAMPOmodifica.clear();
            st.STATOfinestra = QStringLiteral("INPUTLIBERO");
            PREPARAincasso(true);
            scheda(2);
            txtpagato->setFocus();
            return;
        }
        scheda(0);
        Txtdescriz->setFocus();
        return;
    }
    if (s == QLatin1String("CLIENTEGENERICO")) {
        TEricerca->setEnabled(false);
        ANAGRAFICI->setEnabled(true);
        txtcitta->setText(st.CITTAditta);
        TXTCAP->setText(st.CAPditta);
        TXTPROV->setText(st.PROVditta);
        for (int k = 1; k <= 11; ++k)
            if (k != 4)
                CMD(k)->setEnabled(false);
        tasto(4, QStringLiteral("F&4 Salva"), true);
        Txtdescriz->clear();
        Txtdescriz->setFocus();
        return;
    }
    if (st.RIGAattiva) {
        scheda(1);
        txtpre->setFocus();
        return;
    }
    if (prima == 1 && st.RIGHEinserite) {
        if (!vb::IsNumeric(Txttotpar->text()))
            Txttotpar->setText(QStringLiteral("0"));
        REGISTRAcontabilita();
        st.INCASSOpreparato = true;
        PREPARAincasso(true);
        scheda(2);
        txtpagato->setFocus();
        QApplication::processEvents();
        return;
    }
    if (ora == 1 && prima == 2 && st.RIGHEinserite) {
        for (QLineEdit* e : {Txttotpar, txtstorno, txtdaincass, txtTOTqua})
            e->setText(QStringLiteral("0"));
        TXTNUOCLI->clear();
        Bancomat->setChecked(false);
        tasto(5, QStringLiteral("F&5 Riepilogo contabile scheda"), true);
        CMD(11)->setEnabled(false);
        st.INCASSOpreparato = false;
        AZZERAinputriga();
        st.STATOfinestra = QStringLiteral("INPUTLIBERO");
        AZIONI->setEnabled(true);
        scheda(1);
    } else if (ora == 2 && prima == 1 && s == QLatin1String("INPUTLIBERO") && !st.RIGHEinserite) {
        AZIONI->setEnabled(true);
        CONTROLLArighe();
        if (RStesta && RScorpo && RSiva)
            posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("vendite"), *RStesta, *RScorpo, *RSiva);
        REGISTRAcontabilita();
        // Prepared before the amount takes the focus: with nothing new to collect the amount's
        // focus handler would otherwise send the cashier straight back to the rows.
        st.INCASSOpreparato = true;
        PREPARAincasso(true);
        txtpagato->setFocus();
        QApplication::processEvents();
        return;
    }
    CAMBIAscheda(prima);
}

void frmVenbanco::CAMBIAscheda(int) {
    const int ora = ANAgrafica->currentIndex();
    if (!st.OPERAZIONEaperta && (ora == 0 || ora == 1)) {
        if (ora == 1)
            scheda(0);
        IMPOSTAtastiricerca();
        TEricerca->setEnabled(true);
        TXTTESTricerca->setFocus();
        return;
    }
    switch (ora) {
    case 0:
        return;
    case 1:
        if (st.RIGAattiva)
            return;
        IMPOSTAtastiarticolo();
        setWindowTitle(QStringLiteral("Oper. ") + TXTNUMOPE->text() + QStringLiteral(" del ") + TXTDATOPE->text() +
                       QStringLiteral(" -Vendita al banco"));
        ANAart->setEnabled(true);
        txtcodart->setFocus();
        return;
    case 2:
        for (int k : {1, 2, 3, 4, 5, 9, 10, 11})
            CMD(k)->setEnabled(false);
        tasto(6, QStringLiteral("F&6 Anteprima ricevuta"), true);
        tasto(7, QStringLiteral("F&7 Stampa ricevuta"), true);
        tasto(8, QStringLiteral("F&8 Scheda contabile"), true);
        return;
    default:
        scheda(1);
    }
}

bool frmVenbanco::Form_QueryUnload(UnloadMode) {
    if (chiusuraInCorso_ || !st.OPERAZIONEaperta)
        return false;
    // Closing with a sale open: what is pending is posted first, or the window stays open.
    if (st.RIGHEinserite || st.FASEincasso) {
        const int r = MsgBox(QStringLiteral("ATTENZIONE: Vendita in corso, chiudere la finestra registrando la vendita ? "),
                             dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
        if (r != dialogs::vbYes)
            return true;
        try {
            REGISTRAcontabilita();
        } catch (const std::exception&) {
            return true; // the posting was refused and reported: the sale stays on screen
        }
    }
    return false;
}

void frmVenbanco::Form_Unload() {
    // The lock of the open sale goes with the window.
    SBLOCCAoperazione();
    chiudeRecordset();
    st.OPERAZIONEaperta = false;
}

} // namespace velmo::counter
