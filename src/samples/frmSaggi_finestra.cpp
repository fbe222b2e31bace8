// The sample-copy window's shell: controls, load, colours, the key bars, activation and unload.
#include "samples/frmSaggi.h"
#include "counter/finestre_vendita.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "util/campo_caricato.h"
#include "util/colori.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

namespace velmo::samples {

namespace {
const QString kNome = QStringLiteral("frmSaggi");
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmSaggi::frmSaggi() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    // The teacher entries are columns of blanks-padded texts: they line up only in a fixed pitch.
    LISTAinseg->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setWindowTitle(s("Saggi"));
    keyBar()->setRows(2);
    AZIONI->layout()->addWidget(keyBar());
    keyBar()->button(0)->setText(s("&Esc per finire"));
    preparaTasti();
    COrpo->verticalHeader()->hide();
    COrpo->setAlternatingRowColors(true);
    COrpo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    COrpo->setSelectionBehavior(QAbstractItemView::SelectRows);
    COrpo->setSelectionMode(QAbstractItemView::SingleSelection);
    IMPOSTAcolonnecorpo();
    // An author or a publisher longer than its box reads from its first letter.
    util::mostraDallInizio(DATIarticolo);
    // The field table first: the fields' keys are declared with their changes (collegaCampi).
    campi_ = std::make_unique<forms::Campi>(*this);
    collegaCampi();
    // After the numeric boxes are marked: a box left runs its reaction before the scanner rule
    // ends its run there.
    dichiaraCampi();
    dichiaraRiga();
    dichiaraTestata();
    resize(1180, 700);
}

frmSaggi::~frmSaggi() = default;

void frmSaggi::tasto(int n, const QString& caption, bool abilitato) {
    counter::mostraTasto(keyBar()->button(n), caption, abilitato);
}

void frmSaggi::scheda(int indice) {
    counter::mostraScheda(ANAgrafica, indice);
}

void frmSaggi::colore(QWidget* w, qint32 c) {
    counter::coloraSfondo(w, c);
}

void frmSaggi::IMPOSTAcolori() {
    if (st.OPERAZIONEaperta)
        return;
    const Context& c = ctx();
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            colore(w, c.COLOREvoci);
        else if (qobject_cast<QPushButton*>(w) && w != CMDIVIO)
            colore(w, c.COLOREvendite);
    for (QLineEdit* e : {TXTTOTOPE, Txttotpar, txtTOTqua, TXTTOTPARPRE, txttotrig})
        colore(e, 0xFF8080);
    for (QLineEdit* e : {TXTDATOPE, TXTNUMOPE, TXTOPECON, txtartp, txtartv, txtvalp, txtvalv, txtTOTqua, Txtultpre,
                         txtdatcli, txtultqua, TXTPRECLI, txtscocli1, txtscocli2, txtscocli3, txtscocli4, txttotven,
                         txttotreso})
        colore(e, c.COLOREvocifisse);
}

void frmSaggi::barra(int n) {
    barra_ = n;
    tasti_->aggiorna();
}

void frmSaggi::IMPOSTAtastiricerca() {
    setWindowTitle(INT_FORM.isEmpty() ? s("Saggi") : INT_FORM);
    INTESTA_form = INT_FORM;
    barra(kBarraRicerca);
}

void frmSaggi::IMPOSTAtastiselezione() { barra(kBarraSelezione); }

void frmSaggi::IMPOSTAtastioperazione() { barra(kBarraOperazione); }

void frmSaggi::IMPOSTAtastiricercaarticolo() { barra(kBarraRicercaArticolo); }

// Not a bar of the key table: its keys hang on the automatic orders, the article's variants and
// its kind, not on the window's state alone.
void frmSaggi::IMPOSTAtastiarticolo() {
    const bool automatici = ctx().ORDINIautomatici;
    tasto(1, s("F&1 Analisi prezzi"), true);
    tasto(2, s("F&2 Modifica scorta minima"), true);
    tasto(3, s("F&3 Prenotazioni"), true);
    tasto(4, automatici ? s("F&4") : s("F&4 Prenota NO Ordine"), !automatici);
    tasto(5, automatici ? s("F&5 Prenota") : s("F&5 Prenota SI ordine"), true);
    tasto(6, s("F&6 Saggio Omaggio"), true);
    if (st.ARTICOLOconvarianti)
        tasto(7, s("F&7"), false);
    else
        tasto(7, QString(), true);
    tasto(8, s("F&8 Vede adozioni"), true);
    tasto(9, s("F&9 Consegna"), true);
    const QString& k = st.TIPOarticolo;
    tasto(10,
          k == QLatin1String("A")   ? s("F1&0 Taglie/colori")
          : k == QLatin1String("E") ? s("F1&0 Help uscite")
          : k == QLatin1String("V") ? s("F1&0 Help varianti")
          : k == QLatin1String("L") ? s("F1&0 Help lotti")
                                    : s("F1&0 Articoli compatibili"),
          true);
    tasto(11, s("&F11 Info articolo"), true);
}

void frmSaggi::IMPOSTAtastiriepilogo() {
    barra(kBarraRiepilogo);
    CMD(0)->setFocus();
}

void frmSaggi::Form_Load() {
    Context& c = ctx();
    const QString caption = windowTitle();
    st = StatoSaggi{};
    IMPOSTAcolori();
    st.DATAscarico = c.DATAlavoro;
    if (!c.DBazienda)
        return;
    LIStino->clear();
    {
        const db::Recordset d = c.DBazienda->openRecordset(s("SELECT * FROM vlm_ditt"));
        for (int i = 1; i <= 5; ++i) {
            const QString campo = QStringLiteral("DESLIST%1").arg(i);
            const QString nome = d.EOF_() || !d.hasField(campo) || d[campo].isNull() ? QStringLiteral("Listino %1").arg(i)
                                                                                      : d[campo].str();
            LIStino->addItem(nome);
        }
    }
    LIStino->setCurrentIndex(0);
    st.TIPOscarico = s("SS");
    if (AV_VIO == QLatin1String("NO") || LISTAinseg->count() == 0) {
        CARICA_insegnanti();
        AV_VIO = s("SI");
    }
    CARICAdepositi();
    for (QWidget* w : {static_cast<QWidget*>(LISTAinseg), static_cast<QWidget*>(listascuole),
                       static_cast<QWidget*>(lbllistascuole), static_cast<QWidget*>(lbllistainsegn),
                       static_cast<QWidget*>(CMDIVIO)})
        w->hide();
    DATIarticolo->hide();
    daticliart->hide();
    for (QWidget* w : {static_cast<QWidget*>(lblvariante), static_cast<QWidget*>(txtgen1),
                       static_cast<QWidget*>(txtgen2), static_cast<QWidget*>(txtgen3), static_cast<QWidget*>(LBLcliente),
                       static_cast<QWidget*>(txtnomecli)})
        w->hide();
    txtdatsca->setEnabled(false);
    MODULOricevuta->clear();
    IMPOSTAtastiricerca();
    if (!caption.trimmed().isEmpty() && caption != QLatin1String("Saggi"))
        setWindowTitle(caption);
    st.MODOcorpo = s("INPUTLIBERO");
    scheda(0);
    tabCorrente_ = 0;
}

void frmSaggi::Form_Activate() {
    if (!st.OPERAZIONEaperta) {
        scheda(0);
        TEricerca->setEnabled(true);
        TXTTESTricerca->setFocus();
        return;
    }
    if (!st.ARTICOLOcaricato && TEricerca->isEnabled() && ANAgrafica->currentIndex() == 0)
        TXTTESTricerca->setFocus();
}

void frmSaggi::Form_Unload() {
    // The count of open sample-copy windows falls when the window goes (app/openers.h); the lock
    // of the operation shown goes with it.
    blocco_->rilascia();
}

} // namespace velmo::samples
