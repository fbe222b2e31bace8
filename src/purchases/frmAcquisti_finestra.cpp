// The purchase window: load, colours, the combos of coded lists, activation and unload.
#include "purchases/frmAcquisti.h"

#include "company/numeratori.h"
#include "platform/casella_numerica.h"
#include "counter/finestre_vendita.h"

#include "lookup/codici.h"
#include "lookup/combo.h"
#include "lookup/liste_codificate.h"
#include "platform/context.h"
#include "platform/printer.h"
#include "util/colori.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace velmo::purchases {

namespace {

const QString kNome = QStringLiteral("frmAcquisti");

void testoNero(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
}

// The list read again from the archive (`sql` gives the code, then the description), keeping
// what the box shows.
void ricaricaLista(QComboBox* lista, const QString& sql) {
    const QString testo = lista->currentText();
    lista->clear();
    if (ctx().DBazienda)
        for (db::Recordset rs = ctx().DBazienda->openRecordset(sql); !rs.eof(); rs.MoveNext())
            lista->addItem(rs.field(1).str() + lookup::CODICExlista(rs.field(0).str()));
    lista->setCurrentIndex(-1);
    if (lista->isEditable())
        lista->setEditText(testo);
}

QString campo(db::Recordset& rs, const QString& nome, const QString& predefinito = QString()) {
    if (rs.eof() || !rs.hasField(nome) || rs[nome].isNull())
        return predefinito;
    return rs[nome].str();
}

} // namespace

frmAcquisti::frmAcquisti() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    setWindowTitle(QStringLiteral("Acquisti"));
    fraTasti->layout()->addWidget(keyBar());
    keyBar()->setRows(2);
    // The other-data page keeps the room of its panels while they are hidden: the acquisitions
    // panel below them stands at one place however the page was reached.
    forms::tienePosto({FRMALTRIDATIFATTDDT, frmpagamenti});
    // So do the rows page's article panels and its variant and lot line: from the empty row to
    // the row written no box moves.
    forms::tienePosto({daticliart, DATIarticolo, lbl_txtgen1, txtgen1, lblvariante, txtgen2, txtgen3, lbl_TXTdesvar,
                       TXTdesvar, lbl_txtdatapro, txtdatapro, lbl_txtdatasca, txtdatasca});
    // Design captions of the key bar.
    tasto(0, true, QStringLiteral("&Esc per finire"));
    static const char* const kCaption[] = {"F&1", "F&2 ", "F&3", "F&4", "F&5", "F&6", "F&7", "F&8", "F&9", "F1&0",
                                           "&F11 Nuova operazione"};
    for (int i = 1; i <= 11; ++i)
        tasto(i, true, QString::fromUtf8(kCaption[i - 1]));
    COrpo->setColumnCount(9);
    COrpo->setHorizontalHeaderLabels({QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("Q.tà"),
                                      QStringLiteral("Prezzo"), QStringLiteral("Sconti"), QStringLiteral("Importo"),
                                      QStringLiteral("Iva"), QStringLiteral("Tipo"), QStringLiteral("Deposito")});
    COrpo->setSelectionBehavior(QAbstractItemView::SelectRows);
    COrpo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    COrpo->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    MOVImenti->setColumnCount(7);
    MOVImenti->setHorizontalHeaderLabels({QStringLiteral("Operaz."), QStringLiteral("Data   e  ora"), QStringLiteral("Conto"),
                                          QStringLiteral("Descrizione"), QStringLiteral("Sezione"), QStringLiteral("Importo"),
                                          QStringLiteral("Utente")});
    MOVImenti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MOVImenti->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    collegaControlli();
    collegaCampi();
}

frmAcquisti::~frmAcquisti() { blocco.rilascia(); }

void frmAcquisti::Form_Load() {
    Context& c = ctx();
    txtbcspec->clear();
    // A return is the company's own delivery note: its section is one of the company's, typed as
    // its digits (a load's is the supplier's, as it stands).
    if (PRO_GRAMMAMMA == QLatin1String("FO_NOTE"))
        caselle::dichiara(txtPddtsez, company::regolaSezione(true));
    IMPOSTAcoloricontrolli();
    st.XMODULOfat = c.PRGSTAfattura;
    st.XMODULOddt = c.PRGSTAddt;
    st.XMODULOric = c.PRGSTAricevuta;
    st.XMODULOpre = c.PRGSTAricprenot;
    st.XMODULOsag = c.PRGSTAsaggi;
    st.XMODULOord = c.PRGSTAordini;
    if (c.DBazienda) {
        db::Recordset rs = c.DBazienda->openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
        // An empty account of the company keeps the working context's: a made-up default
        // ("SPESE" for both expense accounts) would make the interface check fail next time.
        for (const auto& [nome, conto] : {std::pair{QStringLiteral("CONSPESE"), &c.CONTOspesetrasporto},
                                          std::pair{QStringLiteral("SPEVA"), &c.CONTOspesevarie},
                                          std::pair{QStringLiteral("CONCONAI"), &c.CONTOconai}})
            if (const QString v = campo(rs, nome).trimmed(); !v.isEmpty())
                *conto = v;
        st.PAGAMENTOstd = campo(rs, QStringLiteral("PAGASTANDARD"));
        st.TRASPORTOstd = campo(rs, QStringLiteral("TRASPSTD"));
        st.ASPETTOstd = campo(rs, QStringLiteral("ASPETSTD"));
        st.CONAIditta = !rs.eof() && rs.hasField(QStringLiteral("conai")) ? rs[QStringLiteral("conai")].cur() : vb::Currency();
        st.IVACONAIditta = campo(rs, QStringLiteral("ivaconai"));
        st.EMAILditta = campo(rs, QStringLiteral("email"));
        const QString copie = campo(rs, QStringLiteral("stddt"), QStringLiteral("1"));
        st.COPIEddt = copie.trimmed().isEmpty() ? 1 : copie.toDouble();
    }
    st.STAMPANTEfinestra = c.STAMPANTEcorrente;
    CARICA_conti();
    CARICA_LISTApaga();
    for (const char* k : {"CD", "PA", "CB", "AB", "CT", "CV", "TP", "CI", "CO", "AD", "TR", "DE"}) {
        QString tipo = QString::fromLatin1(k);
        CARICAtabella(tipo);
    }
    // The defaults need the filled combos.
    CARICApredefiniti();
    CMBdeposito->setEditText(QStringLiteral("Deposito principale") + lookup::CODICExlista(c.DEPOSITOprincipale));
    lookup::CARICAfornitori(*this, QStringLiteral("FRMACQUISTI"));
    LISTAfornitori->hide();
    if (c.DBazienda && !c.CONTOcassa.isEmpty()) {
        db::Recordset rs = c.DBazienda->openRecordset(QStringLiteral(" SELECT * FROM vlm_con  WHERE codice = ?"), {c.CONTOcassa});
        if (!rs.eof())
            COnti->setEditText(campo(rs, QStringLiteral("descrizION")) + lookup::CODICExlista(c.CONTOcassa));
        CARICA_conti();
    }
    st.MENUprovenienza = QStringLiteral("CM");
    if (resoFornitore()) {
        lbl_txtNfat->setText(QStringLiteral("N° Nota credito"));
        lbl_txtDfat->setText(QStringLiteral("Data N.C."));
    }
    RECORDcontabile = false;
    IMPOSTAtastiricerca();
    if (!DATAoper.isValid() || DATAoper.year() < 1900)
        DATAoper = c.DATAlavoro;
    if (PRO_GRAMMAMMA == QLatin1String("ACQUISTI"))
        CMDASSDDT->setEnabled(false);
    dnfat->setEnabled(false);
    // The supplier data open only through the header edit.
    ANAGRAFICI->setEnabled(false);
}

void frmAcquisti::IMPOSTAcoloricontrolli() {
    if (st.OPERAZIONEaperta)
        return;
    const Context& c = ctx();
    for (QLineEdit* e : findChildren<QLineEdit*>())
        counter::coloraSfondo(e, c.COLOREvoci);
    for (QComboBox* k : findChildren<QComboBox*>())
        counter::coloraSfondo(k, c.COLOREvoci);
    for (QPushButton* b : findChildren<QPushButton*>())
        counter::coloraSfondo(b, resoFornitore() ? c.COLOREresocliente : c.COLOREvendite);
    for (QWidget* w : std::initializer_list<QWidget*>{txtbcspec, TXTNUMOPE, TXTDATOPE, TXTOPECON, txtartp, txtartv, txtvalp, txtvalv,
                                                     txtarto, txtartoval, TXTTOTQUA, txtultpre, txtultdata, txtultqua, txttotacq,
                                                     txttotres, TXTTOTPIEDE, txtconai})
        counter::coloraSfondo(w, c.COLOREvocifisse);
    for (QWidget* w : std::initializer_list<QWidget*>{TXTTOTOPE, TXTTOTPARPRE, txttotrig}) {
        counter::coloraSfondo(w, 0xFF8080);
        testoNero(w);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{TXTNUMOPE, TXTDATOPE, TXTOPECON, txtartp, txtartv, txtvalp, txtvalv, txtarto,
                                                     txtartoval})
        testoNero(w);
}

void frmAcquisti::CARICAtabella(QString& tipo) {
    tipo = tipo.toUpper();
    static const QHash<QString, QString> combo{
        {QStringLiteral("CD"), QStringLiteral("DESTInatario")}, {QStringLiteral("PA"), QStringLiteral("PAGAmento")},
        {QStringLiteral("CB"), QStringLiteral("Banca")},        {QStringLiteral("AB"), QStringLiteral("ASPetto")},
        {QStringLiteral("CT"), QStringLiteral("CAUsale")},      {QStringLiteral("CV"), QStringLiteral("VETtore")},
        {QStringLiteral("TP"), QStringLiteral("TIPOTRAsporto")}, {QStringLiteral("CI"), QStringLiteral("IVAforzata")},
        {QStringLiteral("CO"), QStringLiteral("INSTallatore")}, {QStringLiteral("AD"), QStringLiteral("DELegato")},
        {QStringLiteral("TR"), QStringLiteral("TRAsporto")},    {QStringLiteral("DE"), QStringLiteral("DEPosito")},
    };
    if (auto* k = findChild<QComboBox*>(combo.value(tipo)))
        lookup::caricaListaCodificata(*k, tipo, lookup::voceNessuna(tipo));
}

void frmAcquisti::scheda(int indice) {
    if (ANAgrafica->currentIndex() == indice)
        return;
    // The page-change handler runs before a box of the new page is entered (the article code's
    // entry ends the acquisition phase's word): the keyboard leaves the page for the Esc button.
    if (QWidget* w = focusWidget(); w && ANAgrafica->currentWidget() && ANAgrafica->currentWidget()->isAncestorOf(w))
        CMD(0)->setFocus();
    ANAgrafica->setCurrentIndex(indice); // the page-change handler runs
}

void frmAcquisti::Form_Activate() {
    if (RIPRESA_OPERAZIONE == QLatin1String("ACQMASTER-N")) {
        RIPRESA_OPERAZIONE = QStringLiteral("ACQ_ESE");
        INIZIAoperazione();
        return;
    }
    if (RIPRESA_OPERAZIONE == QLatin1String("ACQMASTER-R")) {
        RIPRESA_OPERAZIONE = QStringLiteral("ACQ_ESE");
        const bool fatture = tabellaTestata() == QLatin1String("VLM_01T");
        if (ctx().DBazienda) {
            db::Recordset rs = ctx().DBazienda->openRecordset(
                QStringLiteral(" SELECT * FROM ") + tabellaTestata() + QStringLiteral(" WHERE operazione= ? AND tipo = ?"),
                {TXTTESTricerca->text().trimmed(), TI_PO});
            if (!rs.eof())
                VDATAcar = rs[QStringLiteral("data")].date();
        }
        st.TIPOdocfornitore = QStringLiteral("FAT");
        if (fatture) {
            st.MENUprovenienza = resoFornitore() ? QStringLiteral("FN") : QStringLiteral("CM");
            RECORDcontabile = true;
        } else {
            // A delivery note, a return's too, carries no expenses: shown locked from the start,
            // not only once entered, so that no figure typed there goes without a word.
            st.MENUprovenienza = QStringLiteral("DF");
            for (QLineEdit* e : {txtspeese, txtspetra, txtspeimp})
                e->setReadOnly(true);
            if (!resoFornitore())
                txtconai->setReadOnly(true);
        }
        if (!APREoperazione())
            return;
        scheda(1);
        IMPOSTAtastiarticolo();
        txtcodart->setFocus();
        return;
    }
    if (!st.OPERAZIONEaperta) {
        scheda(0);
        TEricerca->setEnabled(true);
        TXTTESTricerca->setFocus();
    } else if (!st.RIGAattiva && TEricerca->isEnabled() && ANAgrafica->currentIndex() == 0) {
        TXTTESTricerca->setFocus();
    }
}

bool frmAcquisti::Form_QueryUnload(UnloadMode) { return false; }

void frmAcquisti::Form_Unload() {
    if (RStesta)
        CHIUDEoperazione(false);
    SBLOCCAoperazione();
}

void frmAcquisti::CARICA_conti() {
    ricaricaLista(COnti, QStringLiteral("SELECT codice, descrizION FROM vlm_con ORDER BY descrizION"));
}

void frmAcquisti::CARICA_LISTApaga() {
    ricaricaLista(LISTApaga, QStringLiteral("SELECT COD, DES FROM vlm_alt WHERE TIP = 'PA' ORDER BY DES"));
}

void frmAcquisti::CARICApredefiniti() {
    // Default payment term, aspect and transport reason of the company; the cash account.
    auto scegli = [](QComboBox* k, const QString& codice) {
        if (codice.isEmpty())
            return;
        const int i = k->findText(lookup::CODICExlista(codice), Qt::MatchEndsWith);
        if (i >= 0)
            k->setCurrentIndex(i);
    };
    scegli(PAGAmento, st.PAGAMENTOstd);
    scegli(ASPetto, st.ASPETTOstd);
    scegli(CAUsale, st.TRASPORTOstd);
    scegli(COnti, ctx().CONTOcassa);
}

} // namespace velmo::purchases
