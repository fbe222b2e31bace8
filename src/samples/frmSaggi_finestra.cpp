// The sample-copy window's shell: controls, load, colours, the key bars, activation and unload.
#include "samples/frmSaggi.h"

#include "lookup/codici.h"
#include "platform/context.h"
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
    setKeyDispatch(false);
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
    collegaCampi();
    resize(1180, 700);
}

frmSaggi::~frmSaggi() = default;

void frmSaggi::tasto(int n, const QString& caption, bool abilitato) {
    QPushButton* b = keyBar()->button(n);
    b->setText(caption);
    b->show();
    b->setEnabled(abilitato);
}

bool frmSaggi::tastoAttivo(int n) const {
    QPushButton* b = keyButton(n);
    return b && b->isEnabled() && isEnabled();
}

void frmSaggi::scheda(int indice) {
    if (indice != ANAgrafica->currentIndex())
        ANAgrafica->setCurrentIndex(indice);
}

void frmSaggi::colore(QWidget* w, qint32 c) {
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(qobject_cast<QPushButton*>(w) ? QPalette::Button : QPalette::Base, util::vbColor(c));
    w->setPalette(p);
    w->setProperty("BackColor", c);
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

void frmSaggi::IMPOSTAtastiricerca() {
    setWindowTitle(INT_FORM.isEmpty() ? s("Saggi") : INT_FORM);
    INTESTA_form = INT_FORM;
    tasto(1, s("F&1 Ricerca"), true);
    tasto(2, s("F&2"), false);
    tasto(3, s("F&3"), false);
    tasto(4, s("F&4"), false);
    tasto(5, s("F&5 Consegna prenotazioni"), true);
    tasto(6, s("F&6"), false);
    tasto(7, s("F&7"), false);
    tasto(8, s("F&8"), false);
    tasto(9, s("F&9"), false);
    tasto(10, s("F1&0"), false);
    tasto(11, s("&F11 Nuovo scarico"), true);
}

void frmSaggi::IMPOSTAtastiselezione() {
    const char* t[] = {"F&1", "F&2", "F&3", "F&4 Salva selezione scuola", "F&5", "F&6", "F&7", "F&8", "F&9", "F1&0", "&F11"};
    for (int k = 1; k <= 11; ++k)
        tasto(k, s(t[k - 1]), k == 4 || k == 11);
}

void frmSaggi::IMPOSTAtastioperazione() {
    tasto(1, s("F&1 Modifica"), true);
    CMD(2)->setEnabled(false);
    tasto(3, s("F&3 Elimina"), true);
    CMD(4)->setEnabled(false);
    tasto(5, s("F&5"), false);
    CMD(6)->setEnabled(false);
    tasto(7, s("F&7 Stampa ricevuta"), true);
    for (int k : {8, 9, 10, 11})
        CMD(k)->setEnabled(false);
}

void frmSaggi::IMPOSTAtastiricercaarticolo() {
    const char* t[] = {"F&1 Produttore", "F&2 Descrizione", "F&3 Autore", "F&4", "F&5 Note", "F&6 Codicecasa",
                       "F&7 Fornitore", "F&8 Argomento", "F&9", "F1&0 Ricerca su traccia"};
    for (int k = 1; k <= 10; ++k)
        tasto(k, s(t[k - 1]), true);
    CMD(11)->setEnabled(false);
}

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
    const char* t[] = {"F&1", "F&2", "F&3 Cambia modulo stampa", "F&4", "F&5", "F&6 Anteprima ricevuta",
                       "F&7 Stampa ricevuta", "F&8", "F&9", "F&0", "&F11"};
    for (int k = 1; k <= 11; ++k)
        tasto(k, s(t[k - 1]), !(k == 2 || k == 4 || k == 5 || k == 11));
    tasto(0, s("&Esc per finire"), true);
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
