// The counter-sale window: its controls, load, colours, activation, tab changes and unload.
#include "counter/frmVenbanco.h"
#include "counter/finestre_vendita.h"

#include "counter/registratore.h"
#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/blocchi.h"
#include "posting/totali.h"
#include "ui_frmVenbanco.h"
#include "util/campo_caricato.h"
#include "util/colori.h"
#include "util/module1.h"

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
    for (QWidget* w : findChildren<QWidget*>())
        w->removeEventFilter(this);
}

QLineEdit* frmVenbanco::nuovoTesto(const QString& nome, QWidget* dove, int massimo) {
    auto* e = new QLineEdit(dove);
    e->setObjectName(nome);
    if (massimo > 0)
        e->setMaxLength(massimo);
    testi_[nome.toUpper()] = e;
    return e;
}

QLineEdit* frmVenbanco::testo(const QString& nome) const { return testi_.value(nome.toUpper()); }

void frmVenbanco::creaControlli() {
    // A key neither the window (its field table) nor the field takes does nothing: no move on
    // Enter, no key button pressed.
    setKeyDispatch(false);
    ui_ = std::make_unique<Ui::frmVenbanco>();
    ui_->setupUi(this);
    const Ui::frmVenbanco& u = *ui_;
    AZIONI = keyBar();
    AZIONI->setObjectName(QStringLiteral("AZIONI"));
    keyBar()->setRows(2);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, AZIONI);
    collegaTasti();
    keyBar()->button(0)->setText(QStringLiteral("&Esc per finire"));
    ANAgrafica = u.ANAgrafica;
    // Every text box of the window by name, as the procedures reach them.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()))
            testi_[e->objectName().toUpper()] = e;

    // --- tab 0 -------------------------------------------------------------------------------
    TEricerca = u.TEricerca, PULSANTI = u.PULSANTI, ANAGRAFICI = u.ANAGRAFICI, FrameRIEPILOGO = u.FrameRIEPILOGO;
    dnfat = u.dnfat;
    TXTNUMOPE = u.TXTNUMOPE, TXTDATOPE = u.TXTDATOPE, TXTOPECON = u.TXTOPECON, TXTTESTricerca = u.TXTTESTricerca;
    txtschegio = u.txtschegio, txtNfat = u.txtNfat, txtDfat = u.txtDfat;
    TECMDSPORTA = {u.TECMDSPORTA_0, u.TECMDSPORTA_1, u.TECMDSPORTA_2, u.TECMDSPORTA_3};
    for (int i = 0; i < 4; ++i)
        connect(TECMDSPORTA[i], &QPushButton::clicked, this, [this, i] { TECMDSPORTA_Click(i); });
    txtCODcli = u.txtCODcli, Txtdescriz = u.Txtdescriz, txtvia = u.txtvia, TXTCAP = u.TXTCAP, txtcitta = u.txtcitta;
    TXTPROV = u.TXTPROV, txtcodfisc = u.txtcodfisc, Txtpiva = u.Txtpiva, TXTTELefono = u.TXTTELefono, TXTfax = u.TXTfax;
    Txtemail = u.Txtemail;
    txtartp = u.txtartp, txtartv = u.txtartv, txtuspre = u.txtuspre, txtusven = u.txtusven, txtUScondep = u.txtUScondep;
    txtusacq = u.txtusacq, txtvalp = u.txtvalp, txtvalv = u.txtvalv, txtusvalpre = u.txtusvalpre;
    txtusvalven = u.txtusvalven, txtusvalcondep = u.txtusvalcondep, txtusvalacq = u.txtusvalacq;
    TXTTOTDEB = u.TXTTOTDEB, TXTTOTCRE = u.TXTTOTCRE;

    // --- tab 1 -------------------------------------------------------------------------------
    COrpo = u.COrpo;
    connect(COrpo->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { COrpo_ColumnClick(c); });
    connect(COrpo, &QTableWidget::cellClicked, this, [this](int r, int) { COrpo_ItemClick(r + 1); });
    ANAart = u.ANAart, Frame1 = u.Frame1, DATIarticolo = u.DATIarticolo;
    // The article's figures keep their room while no article is in the row: the rows list, the
    // entry and the totals stand still from one sale row to the next.
    forms::tienePosto({DATIarticolo});
    // An author or a publisher longer than its box reads from its first letter.
    util::mostraDallInizio(DATIarticolo);
    txtcodart = u.txtcodart, Txtcodcas = u.Txtcodcas, txtcodint = u.txtcodint, txtbar = u.txtbar, Txtdes = u.Txtdes;
    TXTQUACOLLI = u.TXTQUACOLLI, txtqua = u.txtqua, txtpre = u.txtpre, TXTSCO1 = u.TXTSCO1, TXTSCO2 = u.TXTSCO2;
    TXTSCO3 = u.TXTSCO3, TXTSCO4 = u.TXTSCO4, txttimov = u.txttimov, TXTDATACONS = u.TXTDATACONS;
    txtdatsca = u.txtdatsca, txtgen1 = u.txtgen1, txtgen2 = u.txtgen2, txtgen3 = u.txtgen3, txtnomecli = u.txtnomecli;
    LIStino = u.LIStino, txtdasta = u.txtdasta, CHKFUO = u.CHKFUO;
    lblquantita = u.lblquantita, lblvariante = u.lblvariante, LBLcliente = u.LBLcliente;
    TXTTOTOPE = u.TXTTOTOPE, Txttotpar = u.Txttotpar, TXTTOTPARPRE = u.TXTTOTPARPRE, txttotrig = u.txttotrig;
    txtTOTqua = u.txtTOTqua, TXTDIF = u.TXTDIF;
    txtgia = u.txtgia, Txtum = u.Txtum, TXTQTAXCOL = u.TXTQTAXCOL, Txtiva = u.Txtiva;

    // --- tab 2 -------------------------------------------------------------------------------
    PAGAMENTO = u.PAGAMENTO;
    txtvepa = u.txtvepa, txtstorno = u.txtstorno, txtdaincass = u.txtdaincass, txtpagato = u.txtpagato;
    txtresto = u.txtresto, TXTGRUSCO = u.TXTGRUSCO, txtdatapaG = u.txtdatapaG, TXTNUOCLI = u.TXTNUOCLI;
    LBLincassoto = u.LBLincassoto, txtrical = u.txtrical, TXTfattura = u.TXTfattura, Label6 = u.Label6;
    Bancomat = u.Bancomat, chkemetti = u.chkemetti, LBLregistratore = u.LBLregistratore;
    {
        struct C {
            QLineEdit** campo;
            QLineEdit* box;
            const char* testo;
        } bottoni[] = {{&txtconfinc, u.txtconfinc, "INVIO            CONFERMA \nINCASSO\n"},
                       {&txtopesos, u.txtopesos, "F1 (da tastiera) o  \nclik qui per operaz.\nSOSPESA\n"},
                       {&txtincauto, u.txtincauto, "F5 (da tastiera) o \nDoppio Click qui per \nl'incasso automatico\n"},
                       {&txtaccorpa, u.txtaccorpa,
                        "F9 (da tastiera) o \ndoppio clik per aggiungere la \nvendita ad un'altra operazione\n"}};
        for (const C& c : bottoni) {
            *c.campo = c.box;
            c.box->setText(QString::fromUtf8(c.testo));
            c.box->setToolTip(c.box->text());
            c.box->setCursorPosition(0); // read from its first line

        }
        for (QWidget* w : std::initializer_list<QWidget*>{txtopesos, txtincauto, txtaccorpa, txtdaincass, txtrical,
                                                          TXTfattura, Label6})
            w->installEventFilter(this);
        connect(Bancomat, &QCheckBox::clicked, this, [this] { txtpagato->setFocus(); });
        connect(chkemetti, &QCheckBox::clicked, this, [this] { txtpagato->setFocus(); });
    }

    // --- tab 3 -------------------------------------------------------------------------------
    MOVImenti = u.MOVImenti, LISTAclienti = u.LISTAclienti, CMBdeposito = u.CMBdeposito;
    TXTCASSA = u.TXTCASSA, TXTPESOART = u.TXTPESOART, TXTultPREACQ = u.TXTultPREACQ;

    tabCorrente_ = 0;
    // The page switch (a click on a tab, or its access key, which is heard as one) moves Qt's
    // focus to the incoming page before the tab handler runs: that move is not the program's, so
    // the fields do not react to it, and the handler starts with no field focused on the new page.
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
        // A page that gives no box the keyboard (the header's with a sale open): the tab bar
        // keeps it, so the window's keys, Esc first, still reach the window.
        if (!QApplication::focusWidget() && isVisible() && isEnabled())
            ANAgrafica->tabBar()->setFocus(Qt::TabFocusReason);
    });
    // Every control's clicks reach the window's own handlers; entering and leaving, its field table.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    dichiaraCampi();
    dichiaraRiga();
    dichiaraCliente();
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
    coloraSfondo(w, c);
    // A button's caption stays readable on the colour a company chose.
    if (qobject_cast<QPushButton*>(w)) {
        QPalette p = w->palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            p.setColor(g, QPalette::ButtonText, util::testoSu(util::vbColor(c)));
        w->setPalette(p);
    }
}


void frmVenbanco::tasto(int n, const QString& caption, bool abilitato) {
    mostraTasto(keyBar()->button(n), caption, abilitato);
    if (n == 10)
        accendeF10(abilitato);
}

void frmVenbanco::Form_Load() {
    Context& c = ctx();
    const QString caption = windowTitle(); // the opener's, set before the window loads
    move(30 / 15, 1600 / 15);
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
    LBLregistratore->setText(counter::avvisoSenzaRegistratore());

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
    campi_->tastiAllaFinestra(false);
    MOVImenti->hide();
    ANAGRAFICI->setEnabled(true);
    clienteDigitabile();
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
    barra(Barra::Ricerca);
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

void frmVenbanco::clienteDigitabile() {
    // The customer's boxes take typing only while an occasional customer is typed, whom F4 or
    // the page left keeps with the sale; typed at any other time nothing would keep it.
    const bool occasionale = st.OPERAZIONEaperta && (st.STATOfinestra == QLatin1String("CLIENTEGENERICO") ||
                                                     st.STATOfinestra == QLatin1String("INSERISCEGENERICO"));
    for (QLineEdit* e : ANAGRAFICI->findChildren<QLineEdit*>())
        if (e != txtCODcli) {
            e->setReadOnly(!occasionale);
            e->setToolTip(occasionale ? QString() : comeSiDaIlCliente());
        }
}

void frmVenbanco::ANAGRAFICA_Click(int prima) {
    const int ora = ANAgrafica->currentIndex();
    const QString& s = st.STATOfinestra;
    clienteDigitabile();
    if (!st.OPERAZIONEaperta) {
        scheda(0);
        TXTTESTricerca->setFocus();
        IMPOSTAtastiricerca();
        return;
    }
    if (s == QLatin1String("SCHECON")) {
        barra(Barra::EscAttivo);
        return;
    }
    if (s == QLatin1String("INCASSOFINE")) {
        AZIONI->setEnabled(true);
        return;
    }
    if (s == QLatin1String("SCHECON-FINE")) {
        st.STATOfinestra = QStringLiteral("INPUTLIBERO");
        barra(Barra::SchedaChiusa);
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
        // A customer typed is never left behind by a click on another page: it is kept with the
        // sale as F4 keeps it. With nothing typed the cashier is asked.
        if (clienteOccasionaleDigitato()) {
            lasciaClienteOccasionale();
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
        barra(Barra::Cliente);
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
        for (QLineEdit* e : {txtstorno, txtdaincass, txtTOTqua})
            e->setText(QStringLiteral("0"));
        AGGIORNAsaldo(); // the partial: what is still to collect
        TXTNUOCLI->clear();
        Bancomat->setChecked(false);
        barra(Barra::RigheRiaperte);
        st.INCASSOpreparato = false;
        AZZERAinputriga();
        st.STATOfinestra = QStringLiteral("INPUTLIBERO");
        AZIONI->setEnabled(true);
        scheda(1);
    } else if (ora == 2 && prima == 1 && s == QLatin1String("INPUTLIBERO") && !st.RIGHEinserite) {
        AZIONI->setEnabled(true);
        CONTROLLArighe();
        rinnovaTestata();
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
        // The header of an open sale: its own keys lit, the others grey with the captions the
        // page before gave them.
        IMPOSTAtastioperazione();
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
        barra(Barra::Pagina2);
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
    } else if (st.CONTABILITAindietro) {
        // Rows written before a row selected and let go: nothing is pending to ask about, yet
        // the entry still has to follow them.
        try {
            REGISTRAcontabilita();
        } catch (const std::exception&) {
            return true;
        }
    }
    return false;
}

void frmVenbanco::Form_Unload() {
    // The lock of the open sale goes with the window.
    SBLOCCAoperazione();
    chiudeRecordset();
    st.OPERAZIONEaperta = false;
    chiudeRiepilogo();
}

} // namespace velmo::counter
