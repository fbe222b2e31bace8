// The sales-and-bookings window's shell: controls, load, colours, fixed lists, the search key
// bar, activation and unload.
#include "bookings/frmVenprenot.h"
#include "counter/finestre_vendita.h"

#include "bookings/prenot_ditta.h"
#include "bookings/prenot_movimenti.h"
#include "lookup/codici.h"
#include "platform/context.h"
#include "util/campo_caricato.h"
#include "util/colori.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velmo::bookings {

namespace {
const QString kNome = QStringLiteral("frmVenprenot");
QString s(const char* t) { return QString::fromLatin1(t); }
} // namespace

// The build order matters: setupUi() creates the controls that the following lines use, and campi_
// has to exist before primaLaFinestra() and comune() are called on it.
frmVenprenot::frmVenprenot() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    setWindowTitle(s("Vendite e prenotazioni"));
    // A key neither the window (its field table) nor the field takes does nothing.
    setKeyDispatch(false);
    keyBar()->setRows(2);
    fraTasti->layout()->addWidget(keyBar());
    keyBar()->button(0)->setText(s("&Esc per finire"));
    preparaTasti();
    for (QTableWidget* t : {COrpo, ADOzioni, Usato, MOVImenti}) {
        t->verticalHeader()->hide();
        t->setAlternatingRowColors(true);
    }
    ADOzioni->hide();
    Usato->hide();
    quaADO->hide();
    DATIidellavar->hide();
    // An author or a publisher longer than its box reads from its first letter.
    util::mostraDallInizio(DATIarticolo);
    PREPARAlistarighe();
    // The field table: the fields declared with reactions of their own as they are wired below,
    // every other control the common reaction.
    campi_ = std::make_unique<forms::Campi>(*this);
    // campoEntrato() and campoLasciato() are reached through one common reaction, whose flag tells
    // entering (true) from leaving (false).
    campi_->primaLaFinestra(*tasti_, [this](QWidget* campo) { return invioFinestra(campo); });
    campi_->comune([this](QWidget* w, bool entra) { entra ? campoEntrato(w) : campoLasciato(w); });
    collegaCampi();
    collegaCliente();
    collegaRighe();
    collegaPagamenti();
    // The loop covers the widgets that exist at this moment. A control created later has to be
    // handed to campi_ by whoever creates it.
    for (QWidget* w : findChildren<QWidget*>())
        campi_->segui(w);
    dichiaraTasti();
    dichiaraRiga();
    resize(1180, 700);
}

// The child widgets outlive this destructor's body, since the QWidget base deletes them
// afterwards. Removing the filter first keeps their last events from reaching a window whose own
// members are already gone.
frmVenprenot::~frmVenprenot() {
    for (QWidget* w : findChildren<QWidget*>())
        w->removeEventFilter(this);
}

// Turns the combo's zero-based position into a price list number from 1 to 5. Index 2 gives 3; an
// empty combo (index -1, so n = 0) and a sixth entry (n = 6) both fall back to 1.
int frmVenprenot::numeroListino() const {
    const int n = LIStino->currentIndex() + 1;
    return n >= 1 && n <= 5 ? n : 1;
}

void frmVenprenot::tasto(int n, const QString& caption, bool abilitato) {
    counter::mostraTasto(keyBar()->button(n), caption, abilitato);
}

void frmVenprenot::scheda(int indice) {
    counter::mostraScheda(ANAgrafica, indice);
}

void frmVenprenot::colore(QWidget* w, qint32 c) {
    counter::coloraSfondo(w, c);
}

// Paints in passes, from the general to the particular: first each input and button by its kind,
// then the named boxes over that. The later passes must stay last or the general colour would
// cover theirs. The widget passed as salvo is skipped in the first pass only.
void frmVenprenot::IMPOSTAcolori(const QWidget* salvo) {
    const Context& c = ctx();
    for (QWidget* w : findChildren<QWidget*>())
        if (w == salvo)
            continue;
        else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w))
            colore(w, c.COLOREvoci);
        else if (qobject_cast<QPushButton*>(w))
            colore(w, c.COLOREvenprenot);
    for (QLineEdit* e : {ALTRIIMPORTI_4, TXTDATOPE, TXTNUMOPE, TXTOPECON, txtartp, txtartv, txtuspre, txtvalp, txtvalv,
                         txtusvalpre, txtUScondep, txtusacq, txtusven, txtusvalacq, txtusvalcondep, txtusvalven,
                         txtTOTqua})
        colore(e, c.COLOREvocifisse);
    for (QLineEdit* e : {TXTTOTOPE, Txttotpar, TXTTOTPARPRE, txttotrig})
        colore(e, 0xFF8080);
    colore(txtincmom, 0xC000);
    colore(txtCdiffe, 0xFF80FF);
}

// This also overwrites the window title, so a caller that wants another one sets it after this
// call, as Form_Load() and CHIUDEoperazione() do.
void frmVenprenot::IMPOSTAtastiricerca() {
    setWindowTitle(s("Vendite e prenotazioni "));
    ANAGRAFICI->setEnabled(false);
    barra(kBarraRicerca);
}

void frmVenprenot::CARICA_conti() { Conti->addItems(vociConti(*ctx().DBazienda)); }

// Only the type "DE" is handled; any other leaves the combo untouched. Entry 0 is the fixed
// refresh line, so the records start at index 1. Each record's text ends with its code in list
// form, and that ending is how Form_Load() finds an entry again.
void frmVenprenot::CARICAtabella(const QString& tipo) {
    if (tipo != QLatin1String("DE"))
        return;
    CMBdeposito->clear();
    CMBdeposito->addItem(s("Aggiorna lista "));
    db::Recordset rs = ctx().DBazienda->openRecordset(
        s("SELECT COD, DES FROM vlm_alt WHERE TIP = 'DE' ORDER BY DES"));
    for (; !rs.EOF_(); rs.MoveNext())
        CMBdeposito->addItem(rs[s("DES")].str() + lookup::CODICExlista(rs[s("COD")].str()));
}

void frmVenprenot::Form_Load() {
    Context& c = ctx();
    // Kept aside because IMPOSTAtastiricerca() further down replaces the title; it is put back
    // after that call.
    const QString caption = windowTitle(); // the opener's, set before loading
    // The whole state starts from its defaults here, so anything meant to survive loading has to
    // be written to st after this line.
    st = StatoVenprenot{};
    IMPOSTAcolori();
    st.DATAoperazione = c.DATAlavoro;
    txtdataass->setEnabled(false);
    txtass->setEnabled(false);
    txtdesope->setEnabled(false);
    st.XMODULOfat = c.PRGSTAfattura;
    st.XMODULOddt = c.PRGSTAddt;
    st.XMODULOric = c.PRGSTAricevuta;
    st.XMODULOpre = c.PRGSTAricprenot;
    st.XMODULOsag = c.PRGSTAsaggi;
    st.XMODULOord = c.PRGSTAordini;
    st.ditta = leggiValoriDitta(*c.DBazienda);
    LIStino->clear();
    LIStino->addItems(st.ditta.listini);
    LIStino->setCurrentIndex(0);
    st.STAMPANTEfinestra = c.STAMPANTEcorrente;
    st.MENUprov = s("VP");
    LISTApag->clear();
    LISTApag->addItems(vociPagamento());
    LISTApag->setEditable(false);
    LISTApag->setCurrentIndex(0);
    SEZione->clear();
    SEZione->addItems({s("Dare"), s("Avere")});
    CARICA_conti();
    {
        const db::Recordset cassa = c.DBazienda->openRecordset(
            s("SELECT DESCRIZION FROM vlm_con WHERE CODICE = ?"), {c.CONTOcassa});
        if (!cassa.EOF_()) {
            // The entry text is description plus code in list form, the same text
            // CHIUDEoperazione() builds to select the cash account again.
            const QString voce = cassa[s("DESCRIZION")].str() + lookup::CODICExlista(c.CONTOcassa);
            // The cash account is the default, also when its classification keeps it off the list.
            int i = Conti->findText(lookup::CODICExlista(c.CONTOcassa), Qt::MatchEndsWith);
            // The search compares only the ending of each entry, so a different description does
            // not matter. When no entry ends with the code, findText() gives -1 and the account is
            // inserted at the top, at index 0.
            if (i < 0) {
                Conti->insertItem(0, voce);
                i = 0;
            }
            Conti->setCurrentIndex(i);
        }
    }
    CARICAtabella(s("DE"));
    const int dep = CMBdeposito->findText(lookup::CODICExlista(c.DEPOSITOprincipale), Qt::MatchEndsWith);
    // A main warehouse that is not in the list leaves the fixed first line selected.
    CMBdeposito->setCurrentIndex(dep >= 0 ? dep : 0);
    IMPOSTAtastiricerca();
    setWindowTitle(caption.trimmed().isEmpty() ? s("Vendite e prenotazioni") : caption);
    st.MODOfinestra = s("INPUTLIBERO");
    scheda(0);
}

// Decides which page to show when the window comes back to the front. The tests run in order of
// precedence and the early returns leave the later state untouched, so moving one changes which
// case wins.
void frmVenprenot::Form_Activate() {
    if (!st.OPERAZIONEcaricata) {
        scheda(0);
        TEricerca->setEnabled(true);
        TXTTESTricerca->setFocus();
        return;
    }
    // While a chosen school is pending, neither the page nor the window mode is changed.
    if (!st.SCUOLAscelta.isEmpty())
        return;
    // The mode is consumed here: page 2 is shown once, and the next activation follows the
    // ordinary path.
    if (st.MODOfinestra == QLatin1String("VISCONS")) {
        st.MODOfinestra = s("INPUTLIBERO");
        scheda(2);
        return;
    }
    if (st.MODOfinestra == QLatin1String("STAMPA"))
        st.MODOfinestra.clear();
    else if (st.MODOfinestra == QLatin1String("DATISCONTRINO"))
        st.MODOfinestra = s("INPUTLIBERO");
    // The article editor may have inserted an article meanwhile: F11 of free input lights on it.
    if (barra_ == kBarraInput && !st.MODOriga)
        IMPOSTAtastiinput();
    // The visible detail panel wins over the rest. A row being edited keeps its page unless the
    // header note is open, and a new operation keeps its page too. So only an operation that
    // already existed is sent to the rows page with the article code focused.
    if (DATIidellavar->isVisible()) {
        scheda(3);
    } else if (st.MODOriga) {
        if (st.MODOfinestra == QLatin1String("TEST_NOTE"))
            scheda(3);
    } else if (!st.OPERAZIONEnuova) {
        scheda(1);
        txtcodart->setFocus();
    }
}

void frmVenprenot::Form_Unload() {
    // The count of open sales windows falls when the window goes (app/openers.h).
    if (testataAperta_)
        CHIUDEoperazione();
    // This runs whether or not an operation was open. When CHIUDEoperazione() has already let the
    // lock go, it is a second release on the same object, so rilascia() must keep accepting that.
    blocco_->rilascia();
}

} // namespace velmo::bookings
