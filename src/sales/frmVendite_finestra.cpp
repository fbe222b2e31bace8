// The sales-document window: load, colours, the combos of coded lists, activation and unload.
#include "sales/frmVendite.h"

#include "lookup/codici.h"
#include "lookup/liste_codificate.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/campo_caricato.h"
#include "util/colori.h"

#include <array>
#include <QHeaderView>
#include <QTabBar>

namespace velmo::sales {

namespace {
const QString kNome = QStringLiteral("frmVendite");


db::FieldValue campo(const db::Recordset& rs, const QString& nome) {
    return !rs.eof() && rs.hasField(nome) ? rs[nome] : db::FieldValue();
}

double copie(const db::Recordset& rs, const QString& nome) {
    const db::FieldValue v = campo(rs, nome);
    return v.isNull() || v.str().trimmed().isEmpty() ? 1.0 : v.toDouble();
}
} // namespace

frmVendite::frmVendite() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    setWindowTitle(QStringLiteral("Vendite"));
    fraTasti->layout()->addWidget(keyBar());
    // Twelve captions as long as "F8 Cambia data di lavoro (…)" do not fit one row at 1366.
    keyBar()->setRows(2);
    COrpo->setColumnCount(8);
    COrpo->setHorizontalHeaderLabels({QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("Q.tà"),
                                      QStringLiteral("Prezzo"), QStringLiteral("Sconti"), QStringLiteral("Importo"),
                                      QStringLiteral("Iva"), QStringLiteral("Tipo")});
    COrpo->setSelectionBehavior(QAbstractItemView::SelectRows);
    COrpo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    COrpo->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    MOVImenti->setColumnCount(7);
    MOVImenti->setHorizontalHeaderLabels({QStringLiteral("Operaz."), QStringLiteral("Data   e  ora"), QStringLiteral("Conto"),
                                          QStringLiteral("Descrizione"), QStringLiteral("Sezione"), QStringLiteral("Importo"),
                                          QStringLiteral("Utente")});
    MOVImenti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MOVImenti->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    for (QTableWidget* t : {COrpo, MOVImenti})
        t->verticalHeader()->hide();
    // The article's and the customer's figures keep their room while hidden: the totals beside
    // them and the rows above stand still from the empty row to the row written.
    forms::tienePosto({DATIarticolo, daticliart});
    // An author or a publisher longer than its box reads from its first letter.
    util::mostraDallInizio(DATIarticolo);
    collega();
    collegaCampi();
    dichiaraRiga();
    dichiaraDocumento();
}

frmVendite::~frmVendite() = default;

bool frmVendite::manutenzioneBuoni() const {
    return PRO_GRAMMAMMA == QLatin1String("VENDITE_F") && ARK_TVEN.trimmed().toUpper() == QLatin1String("VLM_01TB");
}

int frmVendite::numeroListino() const {
    const int n = LIStino->currentIndex() + 1;
    return n >= 1 && n <= 5 ? n : 1;
}

void frmVendite::tasto(int n, const QString& caption, bool abilitato) {
    // A step setting the key decides its state: the box that greyed it gives it nothing back.
    spentiNelCampo_.dimentica(n);
    QPushButton* b = keyBar()->button(n);
    b->setText(caption);
    b->show();
    b->setEnabled(abilitato);
    if (n == 4)
        piedeF4_ = PiedeF4::Salva;
}

void frmVendite::spegneNelCampo(std::initializer_list<int> tasti) { spentiNelCampo_.spegne(tasti); }

void frmVendite::riaccendeDalCampo() { spentiNelCampo_.riaccende(); }

void frmVendite::cambioPagina(int prima, int ora) {
    paginaCorrente_ = ora;
    // Put back, the foot keeps what was typed there for its F4 "Salva": nothing shown again.
    if (piedeRimesso_)
        return;
    if (!st.DOCUMENTOaperto)
        barraRiga_.reset(); // a row of a document closed meanwhile
    // Kept once per absence from the rows page: a page change refused on the way back (and run
    // again from there) finds the other page's bar.
    if (prima == 1 && ora != 1 && st.RIGAattiva && !barraRiga_) {
        BarraRiga b;
        for (int k = 0; k <= 11; ++k) {
            const QPushButton* t = keyBar()->button(k);
            b.testo[size_t(k)] = t->text();
            b.acceso[size_t(k)] = t->isEnabled();
            b.visibile[size_t(k)] = !t->isHidden();
        }
        b.barra = barra_;
        b.f4 = piedeF4_;
        barraRiga_ = b;
    }
    ANAgrafica_Click(prima);
    // The acquisitions' page shown again while they are open: their keys, not those of the foot
    // walked meanwhile; a change left unsaved there keeps F4, which ends the acquisitions.
    if (prima != 3 && ora == 3 && ANAgrafica->currentIndex() == 3 && st.STATOfinestra == QLatin1String("ACQUISIZIONI")) {
        tastiAcquisizioniAperte();
        return;
    }
    if (paginaCorrente_ != 1 || ANAgrafica->currentIndex() != 1 || prima == 1)
        return;
    const std::optional<BarraRiga> b = std::exchange(barraRiga_, std::nullopt);
    if (!b || !st.RIGAattiva)
        return;
    for (int k = 0; k <= 11; ++k) {
        QPushButton* t = keyBar()->button(k);
        t->setText(b->testo[size_t(k)]);
        t->setVisible(b->visibile[size_t(k)]);
        t->setEnabled(b->acceso[size_t(k)]);
    }
    barra_ = b->barra;
    piedeF4_ = b->f4;
}

void frmVendite::tastiAcquisizioniAperte() {
    IMPOSTAtastiacquisizioni();
    if (!st.DOCUMENTOsalvato)
        tasto(4, QStringLiteral("F&4 Salva"), true);
}

void frmVendite::tastoF4(const QString& caption, PiedeF4 modo) {
    tasto(4, caption, true);
    piedeF4_ = modo;
}

void frmVendite::colore(QWidget* w, qint32 c) {
    if (!w)
        return;
    const bool pulsante = qobject_cast<QPushButton*>(w);
    if (!pulsante) {
        forms::colori::colora(w, c);
        return;
    }
    QPalette p = w->palette();
    p.setColor(QPalette::Button, util::vbColor(c));
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::ButtonText, util::testoSu(util::vbColor(c)));
    // A key that is off fades to a pale tint of the colour with dark grey text: grey on a
    // strong colour (the delivery notes' blue) cannot be read.
    const QColor pieno = util::vbColor(c);
    p.setColor(QPalette::Disabled, QPalette::Button,
               QColor((pieno.red() * 35 + 255 * 65) / 100, (pieno.green() * 35 + 255 * 65) / 100,
                      (pieno.blue() * 35 + 255 * 65) / 100));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x50, 0x50, 0x50));
    w->setPalette(p);
    w->setProperty("BackColor", c);
}

void frmVendite::scheda(int indice) {
    if (indice == ANAgrafica->currentIndex())
        return;
    // The foot's first box is the section of a number: the page change alone must not enter it
    // (entering proposes the next number), as it would by taking the focus left on this page.
    if (QWidget* fuoco = focusWidget(); indice == 2 && fuoco && ANAgrafica->currentWidget() &&
                                        ANAgrafica->currentWidget()->isAncestorOf(fuoco))
        fuoco->clearFocus();
    ANAgrafica->setCurrentIndex(indice); // the page-change handler runs at once
    // A focus left on the page gone hides with it: the keys then reach the window's Esc button.
    if (QWidget* fuoco = focusWidget(); isVisible() && (!fuoco || !fuoco->isVisible()))
        CMD(0)->setFocus();
}

void frmVendite::Form_Load() {
    Context& c = ctx();
    const QString caption = windowTitle(); // the opener's, set before loading
    st = StatoVendite{};
    st.RIGAselezionata = -1;
    IMPOSTAcolori();
    st.DATAlavorofinestra = c.DATAlavoro;

    st.XMODULOfat = PRO_GRAMMAMMA == QLatin1String("PREVENTIVI") ? c.PRGSTApreventivi : c.PRGSTAfattura;
    FRMacqusizioni->setEnabled(PRO_GRAMMAMMA != QLatin1String("VENDITE_B"));
    st.XMODULOddt = c.PRGSTAddt;
    st.XMODULOric = c.PRGSTAricevuta;
    st.XMODULOpre = c.PRGSTAricprenot;
    st.XMODULOsag = c.PRGSTAsaggi;
    st.XMODULOord = c.PRGSTAordini;
    st.XMODULOfis = c.PRGSTAfiscale;

    LIStino->clear();
    chkricevuta->setChecked(false);
    db::Recordset ditta;
    if (c.DBazienda)
        ditta = c.DBazienda->openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt"));
    for (int n = 1; n <= 5; ++n) {
        const QString nome = campo(ditta, QStringLiteral("deslist%1").arg(n)).str();
        LIStino->addItem(nome.trimmed().isEmpty() ? QStringLiteral("Listino %1").arg(n) : nome);
    }
    LIStino->setCurrentIndex(0);
    // The interface accounts stay as the company's opening loaded them: loading a window never
    // changes the working context, and an account emptied meanwhile would make the next
    // re-posting of an opened document drop its transport and other-expense lines.
    st.PAGAMENTOstandard = campo(ditta, QStringLiteral("PAGASTANDARD")).str();
    st.TRASPORTOstandard = campo(ditta, QStringLiteral("TRASPSTD")).str();
    st.ASPETTOstandard = campo(ditta, QStringLiteral("ASPETSTD")).str();
    st.CONAIditta = campo(ditta, QStringLiteral("conai")).cur();
    const QString ivaConai = campo(ditta, QStringLiteral("ivaconai")).str();
    st.IVACONAIditta = ivaConai.isEmpty() ? QStringLiteral("0") : ivaConai;
    st.EMAILditta = campo(ditta, QStringLiteral("email")).str();
    st.COPIEricevuta = copie(ditta, QStringLiteral("stric"));
    st.COPIEfattura = copie(ditta, QStringLiteral("stfat"));
    st.COPIEnotacredito = copie(ditta, QStringLiteral("stnc"));
    st.COPIEddt = copie(ditta, QStringLiteral("stddt"));
    st.COPIEricprenot = copie(ditta, QStringLiteral("stpre"));
    st.COPIEpreventivo = copie(ditta, QStringLiteral("stprev"));
    chkricevuta->setChecked(campo(ditta, QStringLiteral("DICstampaRIC")).toBool());

    st.STAMPANTEfinestra = c.STAMPANTEcorrente;
    st.SCONTOdefiscattivo = c.SCONTOdefiscalizzato.toUpper() == QLatin1String("S");
    SEZione->clear();
    SEZione->addItems({QStringLiteral("Dare"), QStringLiteral("Avere")});
    CARICA_conti();
    CARICA_LISTApaga();
    CARICApredefiniti();
    for (const char* tipo : {"CD", "PA", "CB", "AB", "CT", "CV", "TP", "CI", "CO", "AD", "TR", "DE", "MF", "NC"}) {
        QString t = QLatin1String(tipo);
        CARICAtabella(t);
    }
    // The fiscal-form layout after its list is filled, so the entry stays shown.
    const QString fis = st.XMODULOfis.toUpper();
    if (fis == QLatin1String("SN"))
        MODULOricevuta->setEditText(QStringLiteral("Standard Norvane ") + lookup::CODICExlista(QStringLiteral("SN")));
    else if (fis == QLatin1String("MQ"))
        MODULOricevuta->setEditText(QStringLiteral("Modulo Quarnel ") + lookup::CODICExlista(QStringLiteral("MQ")));
    CMBdeposito->setEditText(QStringLiteral("Deposito principale") + lookup::CODICExlista(c.DEPOSITOprincipale));
    CARICAclienti();
    LISTAclienti->hide();
    lbl_LISTAclienti->hide();
    Lblcodice_2->hide(); // shown by an opened document with deferred VAT
    LBLLOTTO->hide();    // shown with a lot article
    txtnomecli->hide();
    if (c.DBazienda && !c.CONTOcassa.isEmpty()) {
        db::Recordset conto = c.DBazienda->openRecordset(
            QStringLiteral("SELECT descrizION FROM vlm_con WHERE codice = ?"), {c.CONTOcassa});
        if (!conto.eof())
            COnti->setEditText(conto[QStringLiteral("descrizION")].str() + lookup::CODICExlista(c.CONTOcassa));
    }

    st.MENUPROVfinestra = QStringLiteral("VF");
    chkIVADIFFERITA->setVisible(true);
    lbl_txtNfat->setText(QStringLiteral("N° Fattura"));
    lbl_txtDfat->setText(QStringLiteral("Data fattura"));
    if (PRO_GRAMMAMMA == QLatin1String("VENDITE_B")) {
        st.MENUPROVfinestra = QStringLiteral("VD");
        chkIVADIFFERITA->hide();
    } else if (PRO_GRAMMAMMA == QLatin1String("CL_NOTE")) {
        st.MENUPROVfinestra = QStringLiteral("RC");
        lbl_txtNfat->setText(QStringLiteral("N° Nota credito"));
        lbl_txtDfat->setText(QStringLiteral("Data N.C."));
    }
    st.SENZAcontabilita = PRO_GRAMMAMMA == QLatin1String("VENDITE_B") || PRO_GRAMMAMMA == QLatin1String("PREVENTIVI");
    if (st.SENZAcontabilita)
        chkIVADIFFERITA->hide();

    // Opening state of the panels that only some states show.
    FRMnote->hide();
    ARTICfisc->hide();
    FRMOGGETTO->hide();
    FRMacqusizioni->hide();
    DATIarticolo->hide();
    CHIUDEoperazione(false);
    st.STATOfinestra.clear();
    paginaCorrente_ = 0;
    ANAgrafica->setCurrentIndex(0);
    IMPOSTAtastiricerca();
    setWindowTitle(caption);
}

void frmVendite::IMPOSTAcolori() {
    if (st.DOCUMENTOaperto)
        return;
    const Context& c = ctx();
    for (QLineEdit* e : findChildren<QLineEdit*>())
        colore(e, c.COLOREvoci);
    for (QComboBox* k : findChildren<QComboBox*>())
        colore(k, c.COLOREvoci);
    qint32 tasti = c.COLOREvendite;
    if (PRO_GRAMMAMMA == QLatin1String("VENDITE_B"))
        tasti = c.COLOREddt;
    else if (PRO_GRAMMAMMA == QLatin1String("CL_NOTE"))
        tasti = c.COLOREresocliente;
    for (QPushButton* b : findChildren<QPushButton*>())
        colore(b, tasti);
    for (QLineEdit* e : {txtnumfogli, txtspeimp, TXTNUMOPE, TXTDATOPE, TXTOPECON, txtRIEPrighe, txtRIEPqua, txtRIEPtot,
                         txtRIEPpagato, TXTPRECLI, txtscocli1, txtscocli2, txtscocli3, txtscocli4, txtquacli, txtconai,
                         TXTDIF, TXTUM})
        colore(e, c.COLOREvocifisse);
    for (QLineEdit* e : {TXTTOTOPE, Txttotpar, txtTOTqua, TXTTOTPARPRE, txttotrig})
        colore(e, 0xFF8080);
}

void frmVendite::CARICA_conti() {
    if (!ctx().DBazienda)
        return;
    // An account without a classification is not offered, as the comparison leaves it out.
    db::Recordset rs = ctx().DBazienda->openRecordset(QStringLiteral(
        "SELECT codice, descrizION, CLASSIFICA FROM vlm_con WHERE CLASSIFICA <> 'R' AND CLASSIFICA <> 'C' "
        "ORDER BY descrizION"));
    for (; !rs.eof(); rs.MoveNext()) {
        const QString codice = rs[QStringLiteral("codice")].str();
        if (!codice.isEmpty())
            COnti->addItem(rs[QStringLiteral("descrizION")].str() + rs[QStringLiteral("CLASSIFICA")].str() +
                           lookup::CODICExlista(codice));
    }
}

void frmVendite::CARICA_LISTApaga() {
    LISTApaga->clear();
    if (!ctx().DBazienda)
        return;
    db::Recordset rs = ctx().DBazienda->openRecordset(
        QStringLiteral("SELECT COD, des FROM vlm_alt WHERE TIP = ? ORDER BY des"), {QStringLiteral("PA")});
    for (; !rs.eof(); rs.MoveNext())
        LISTApaga->addItem(rs[QStringLiteral("des")].str() + lookup::CODICExlista(rs[QStringLiteral("COD")].str()));
}

void frmVendite::CARICApredefiniti() {
    const Context& c = ctx();
    if (!c.DBazienda)
        return;
    auto descrizione = [&c](const QString& tipo, const QString& codice, QString* c6) -> QString {
        if (codice.isEmpty())
            return {};
        db::Recordset rs = c.DBazienda->openRecordset(
            QStringLiteral("SELECT des, c6 FROM vlm_alt WHERE TIP = ? AND COD = ?"), {tipo, codice});
        if (rs.eof())
            return {};
        if (c6)
            *c6 = rs[QStringLiteral("c6")].str();
        return rs[QStringLiteral("des")].str() + lookup::CODICExlista(codice);
    };
    if (!c.CONTOcassa.isEmpty()) {
        db::Recordset conto = c.DBazienda->openRecordset(
            QStringLiteral("SELECT descrizION FROM vlm_con WHERE codice = ?"), {c.CONTOcassa});
        if (!conto.eof())
            COnti->setEditText(conto[QStringLiteral("descrizION")].str() + lookup::CODICExlista(c.CONTOcassa));
    }
    QString operazione;
    const QString pagamento = descrizione(QStringLiteral("PA"), st.PAGAMENTOstandard, &operazione);
    if (!pagamento.isEmpty()) {
        LISTApaga->setEditText(pagamento);
        // The payment's own text, else the term's description.
        txtdesope->setText(operazione.isEmpty() ? pagamento.left(pagamento.indexOf(QLatin1String(" --("))) : operazione);
    }
    const QString aspetto = descrizione(QStringLiteral("AB"), st.ASPETTOstandard, nullptr);
    if (!aspetto.isEmpty())
        ASPetto->setEditText(aspetto);
    const QString trasporto = descrizione(QStringLiteral("CT"), st.TRASPORTOstandard, nullptr);
    if (!trasporto.isEmpty())
        CAUsale->setEditText(trasporto);
}

void frmVendite::CARICAtabella(QString& tipo) {
    static const QHash<QString, QString> combo{
        {QStringLiteral("CD"), QStringLiteral("DESTInatario")}, {QStringLiteral("PA"), QStringLiteral("PAGAmento")},
        {QStringLiteral("CB"), QStringLiteral("Banca")},        {QStringLiteral("AB"), QStringLiteral("ASPetto")},
        {QStringLiteral("CT"), QStringLiteral("CAUsale")},      {QStringLiteral("CV"), QStringLiteral("VETtore")},
        {QStringLiteral("TP"), QStringLiteral("TIPOTRAsporto")}, {QStringLiteral("CI"), QStringLiteral("IVAforzata")},
        {QStringLiteral("CO"), QStringLiteral("INSTallatore")}, {QStringLiteral("AD"), QStringLiteral("DELegato")},
        {QStringLiteral("TR"), QStringLiteral("TRAsporto")},    {QStringLiteral("DE"), QStringLiteral("CMBdeposito")},
        {QStringLiteral("MF"), QStringLiteral("MODULOricevuta")}, {QStringLiteral("NC"), QStringLiteral("CMBnote")},
    };
    // Kinds are compared as written: any other adds nothing.
    auto* k = combo.contains(tipo) ? findChild<QComboBox*>(combo.value(tipo)) : nullptr;
    if (!k)
        return;
    const QString testo = k->currentText();
    k->clear();
    // The fixed lists as written, trailing blanks included.
    if (tipo == QLatin1String("TR")) {
        k->addItem(QStringLiteral("Mittente ") + lookup::CODICExlista(QStringLiteral("MI")));
        k->addItem(QStringLiteral("Destinatario") + lookup::CODICExlista(QStringLiteral("DE")));
        k->addItem(QStringLiteral("Vettore ") + lookup::CODICExlista(QStringLiteral("VE")));
        return;
    }
    if (tipo == QLatin1String("MF")) {
        k->addItem(QStringLiteral("Standard Norvane ") + lookup::CODICExlista(QStringLiteral("SN")));
        k->addItem(QStringLiteral("Modulo Quarnel ") + lookup::CODICExlista(QStringLiteral("MQ")));
        return;
    }
    // The store list of a sales document opens on an empty entry, not on "Nessun deposito".
    k->addItem(tipo == QLatin1String("DE") ? QString() : lookup::voceNessuna(tipo));
    k->addItem(QStringLiteral("Aggiorna lista "));
    if (tipo == QLatin1String("CD"))
        k->addItem(QStringLiteral("DESTINAZIONE LIBERA") + lookup::CODICExlista(QStringLiteral("DDD")));
    if (ctx().DBazienda) {
        const bool delegati = tipo == QLatin1String("AD");
        db::Recordset rs = ctx().DBazienda->openRecordset(
            QStringLiteral("SELECT * FROM vlm_alt WHERE TIP = ? ORDER BY des"), {tipo});
        for (; !rs.eof(); rs.MoveNext()) {
            QString descrizione = rs[QStringLiteral("des")].str();
            if (delegati) // surname or company, then the first name
                descrizione += QLatin1Char(' ') + rs[QStringLiteral("c16")].str();
            k->addItem(descrizione + lookup::CODICExlista(rs[QStringLiteral("COD")].str()));
        }
    }
    k->setCurrentIndex(-1);
    k->setEditText(testo);
}

void frmVendite::Form_Activate() {
    if (!st.DOCUMENTOaperto) {
        scheda(0);
        TEricerca->setEnabled(true);
        TXTTESTricerca->setFocus();
        return;
    }
    if (!st.RIGAattiva && TEricerca->isEnabled() && ANAgrafica->currentIndex() == 0)
        TXTTESTricerca->setFocus();
}

bool frmVendite::Form_QueryUnload(UnloadMode) {
    if (!lasciaDocumento())
        return true;
    // Rows changed since the entry was written give it their figures before the window goes,
    // as leaving the rows page does.
    if (st.DOCUMENTOaperto && !REGISTRAvariazioni())
        return true;
    // A confirmed number not posted yet is posted before the window goes.
    if (st.DOCUMENTOaperto && st.NUMEROconfermato && !RIREGISTRAcontabile())
        return true;
    return false;
}

void frmVendite::Form_Unload() {
    // The in-use mark of the shown document goes with the window.
    SBLOCCAoperazione();
    chiudeRecordset();
    st.DOCUMENTOaperto = false;
}

void frmVendite::collega() {
    collegaTasti();
    // The panels a page hides and shows again give the keyboard to none of their boxes while hidden.
    for (QWidget* p : std::initializer_list<QWidget*>{FRMALTRIDATIFATTDDT, frmpagamenti, FRMacqusizioni, ARTICfisc, FRMOGGETTO,
                                                      DATIarticolo, FRMnote, grpModulo})
        forms::pannelloCheSiNasconde(p);
    const std::array<QPushButton*, 4> porta{TECMDSPORTA_0, TECMDSPORTA_1, TECMDSPORTA_2, TECMDSPORTA_3};
    for (int i = 0; i < 4; ++i)
        connect(porta[i], &QPushButton::clicked, this, [this, i] { TECMDSPORTA_Click(i); });
    connect(ANAgrafica, &QTabWidget::currentChanged, this, [this](int ora) { cambioPagina(paginaCorrente_, ora); });
    // The acquisitions open ignore a change of page: a tab clicked gives the keyboard back to the
    // Esc button with their bar, not to a box of the page shown, whose entry would end them (the
    // article code's) and show the header over what was typed beside them.
    connect(ANAgrafica, &QTabWidget::tabBarClicked, this, [this](int i) {
        QWidget* fuoco = focusWidget();
        QWidget* pagina = ANAgrafica->currentWidget();
        if (st.STATOfinestra == QLatin1String("ACQUISIZIONI") && i != ANAgrafica->currentIndex() && fuoco && pagina &&
            pagina->isAncestorOf(fuoco))
            tastiAcquisizioniAperte();
    });
    connect(ASPetto, qOverload<int>(&QComboBox::activated), this,
            [this] { sceltaCodificata(ASPetto, QStringLiteral("AB"), QStringLiteral("codaspe")); });
    connect(Banca, qOverload<int>(&QComboBox::activated), this,
            [this] { sceltaCodificata(Banca, QStringLiteral("CB"), QStringLiteral("codbanc")); });
    connect(CAUsale, qOverload<int>(&QComboBox::activated), this,
            [this] { sceltaCodificata(CAUsale, QStringLiteral("CT"), QStringLiteral("codtras")); });
    connect(VETtore, qOverload<int>(&QComboBox::activated), this,
            [this] { sceltaCodificata(VETtore, QStringLiteral("CV"), QStringLiteral("codvett")); });
    connect(DESTInatario, qOverload<int>(&QComboBox::activated), this, [this] { DESTInatario_Click(); });
    connect(CMBnote, qOverload<int>(&QComboBox::activated), this, [this] { CMBnote_Click(); });
    connect(chkchiudi, &QCheckBox::clicked, this, [this] { chkchiudi_Click(); });
    connect(CHKFUO, &QCheckBox::clicked, this, [this] { CHKFUO_Click(); });
    connect(chkIVADIFFERITA, &QCheckBox::clicked, this, [this] { chkIVADIFFERITA_Click(); });
    connect(chkvisese, &QCheckBox::clicked, this, [this] { chkvisese_Click(); });
    connect(ACQddt, &QPushButton::clicked, this, [this] { ACQUISISCEddt(); });
    connect(ACQbuo, &QPushButton::clicked, this, [this] { ACQUISISCEbuoni(); });
    connect(ACQpre, &QPushButton::clicked, this, [this] { ACQUISISCEpreventivi(); });
    connect(acqfine, &QPushButton::clicked, this, [this] { acqfine_Click(); });
    connect(COrpo->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { COrpo_ColumnClick(c + 1); });
    connect(COrpo, &QTableWidget::cellClicked, this, [this](int r, int) { COrpo_ItemClick(r); });
    connect(MOVImenti, &QTableWidget::cellClicked, this, [this](int r, int) { MOVImenti_ItemClick(r); });
    for (QComboBox* k : findChildren<QComboBox*>()) {
        k->setEditable(true);
        k->setInsertPolicy(QComboBox::NoInsert);
    }
}

} // namespace velmo::sales
