#include "reports/frmSTAscheart.h"

#include "articles/codice_articolo.h"
#include "articles/ricerca_articoli.h"
#include "lookup/codici.h"
#include "lookup/memoria.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/printer_run.h"
#include "platform/qtapp.h"
#include "platform/vb.h"
#include "reports/campi_filtro.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>

namespace velmo::reports {

namespace {
const QString kNome = QStringLiteral("frmSTAscheart");
const QString kPosizione = QStringLiteral("STASCHEART");
const QString kSenzaDettagli = QStringLiteral("Stampa SENZA dettagli dell'operazione");
const QString kConDettagli = QStringLiteral("Stampa CON dettagli dell'operazione");
QString s(const char* t) { return QString::fromUtf8(t); }

QDate dataDi(const QLineEdit* e) { return QDate::fromString(e->text(), s("dd/MM/yyyy")); }

// The customers of the party combo: "Tutti", then name and code.
void caricaClienti(QComboBox& c) {
    c.clear();
    c.addItem(s("Tutti"));
    db::Recordset rs = archivioAzienda().openRecordset(s("SELECT CODICE, RAGSOC FROM vlm_cl ORDER BY RAGSOC"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString codice = rs[s("CODICE")].str(), ragsoc = rs[s("RAGSOC")].str();
        if (ragsoc.isEmpty() && codice.compare(QLatin1String("CL-GE"), Qt::CaseInsensitive) != 0)
            continue;
        c.addItem(ragsoc.left(33).leftJustified(33) + lookup::CODICExlista(codice));
    }
}
} // namespace

frmSTAscheart::frmSTAscheart() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    keyBar()->setRows(2);
    setKeyDispatch(false);
    for (int k = 0; k <= 11; ++k) {
        keyBar()->button(k)->setVisible(true);
        connect(keyBar()->button(k), &QPushButton::clicked, this, [this, k] {
            if (k == 0)
                ESEGUEtastoESC();
            else
                ESEGUEtasto(k);
        });
    }
    campi_ = new CampiFiltro(*this, [this](QWidget*) { TASTOinvio = false; }, [this](QWidget* w) { focusNextField(w); });
    for (QLineEdit* e : {TXTCODICE, txtgen1, txtgen2, txttipo, txtdat1, txtdat2, TXTDATA}) {
        e->installEventFilter(this);
        onKeyDown(e, [this, e](QKeyEvent* k) {
            if (k->key() == Qt::Key_F5 && e != TXTDATA) {
                ESEGUEtasto(5);
                return true;
            }
            if (e == TXTCODICE || (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter))
                return false;
            if (e == txtgen1)
                txtgen2->setFocus();
            else
                focusNextField(e);
            return true;
        });
    }
    onKeyDown(TXTCODICE, [this](QKeyEvent* k) {
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!TXTCODICE->text().isEmpty())
                CODICEinvio();
            return true;
        case Qt::Key_F1:
            ricerca(s("F1"));
            return true;
        case Qt::Key_F2:
            ricerca(s("F2"));
            return true;
        case Qt::Key_F3:
            ricerca(s("F3"));
            return true;
        case Qt::Key_F8:
            ricerca(s("F8"));
            return true;
        case Qt::Key_F6:
            if (!TXTCODICE->text().isEmpty())
                ricerca(s("F6"));
            return true;
        case Qt::Key_F9:
            ultimo("MOD");
            return true;
        case Qt::Key_F11:
            ultimo("INS");
            return true;
        default:
            return false;
        }
    });
    connect(TXTCODICE, &QLineEdit::textChanged, this, [this] { TXTDESART->clear(); });
    COrpo->header()->setSectionsClickable(true);
    connect(COrpo->header(), &QHeaderView::sectionClicked, this,
            [this](int colonna) { ordinaLista(*COrpo, colonna, ORDINEcolonna); });
    connect(COrpo, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        const int i = COrpo->indexOfTopLevelItem(it);
        const auto righe = righeLista(*COrpo);
        if (i >= 0 && i < int(righe.size()))
            MsgBox(righe[size_t(i)].tag, dialogs::vbOKOnly);
    });
}

frmSTAscheart& stascheart() { return *forms::instance<frmSTAscheart>(kNome); }

void frmSTAscheart::Form_Load() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    if (ctx().DBazienda)
        app::CARICAposizioneform(*this, kPosizione);
    campi_->colora();
    TASTOinvio = true;
    TIPOmov->clear();
    TIPOmov->addItems(tipiMovimentoScheda());
    campi_->carica();
    ORDINAMENTO->clear();
    ORDINAMENTO->addItems(ordinamentiScheda());
    ORDINAMENTO->setCurrentIndex(-1);
    ORDINAMENTO->setEditText(s("P E R    D E S C R I Z I O N E"));
    if (ctx().DBazienda)
        caricaClienti(*MOVIclienti);
    keyBar()->button(0)->setText(s("ESC per finire"));
    keyBar()->button(5)->setText(s("F&5 Elabora"));
    STAMPANTEiniziale = ctx().STAMPANTEcorrente;
    AZZERAdati();
}

void frmSTAscheart::AZZERAdati() {
    TXTDESART->clear();
    for (QLineEdit* e : {txtdat1, txtdat2, TXTDATA, txtgen1, txtgen2, txttipo, TXTCODICE})
        e->clear();
    for (QComboBox* c : {Produttore, Fornitore, Gruppo, deposito, Correlazioni, AGENTE, Categorie, MATERIA, iva,
                         promozioni, MOVIfornitore, MOVIclienti, TIPOmov}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    IMPOSTAtastifiltro();
    TIPOmov->setEditText(s("Seleziona tipo movimento"));
}

void frmSTAscheart::IMPOSTAtastifiltro() {
    const char* const didascalie[] = {"",    "F&1", "F&2 Descrizione", "F&3 Autore", "F&4", "F&5 Elabora",
                                      "F&6 Codicecasa", "F&7", "F&8 Argomento / Utilizzato per....",
                                      "F&9 Ultimo articolo modificato", "", "&F11 Ultimo articolo inserito"};
    for (int k = 1; k <= 11; ++k) {
        if (k != 10)
            keyBar()->button(k)->setText(s(didascalie[k]));
        keyBar()->button(k)->setEnabled(k != 1 && k != 7);
    }
    keyBar()->button(10)->setText(kSenzaDettagli);
    ELENCOattivo = false;
    COrpo->setVisible(false);
    parametri->setVisible(true);
    spFondo->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    layFinestra->invalidate();
}

void frmSTAscheart::IMPOSTAtastielenco() {
    for (int k = 1; k <= 11; ++k)
        keyBar()->button(k)->setEnabled(k == 3 || k == 8 || k == 9 || k == 10);
    keyBar()->button(3)->setText(s("F&3 Seleziona stampante"));
    keyBar()->button(8)->setText(s("F&8 Anteprima di stampa"));
    keyBar()->button(9)->setText(s("F&9 Stampa"));
    ELENCOattivo = true;
}

bool frmSTAscheart::conDettagli() const {
    const QPushButton* b = keyButton(10);
    return b && b->text().trimmed().toUpper() == kConDettagli.toUpper();
}

void frmSTAscheart::Form_Activate() {
    if (COrpo->isVisible())
        COrpo->setFocus();
    else
        TXTCODICE->setFocus();
}

void frmSTAscheart::Form_Unload() {
    if (ctx().DBazienda)
        app::SALVAposizioneform(*this, kPosizione);
}

bool frmSTAscheart::Form_KeyDown(QKeyEvent* e, QWidget*) {
    if (e->key() == Qt::Key_Escape) {
        ESEGUEtastoESC();
        return true;
    }
    if (!TASTOinvio)
        return false;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (QWidget* w = focusWidget(); w && w != COrpo) {
            focusNextField(w);
            return true;
        }
        return false;
    }
    if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F11) {
        ESEGUEtasto(e->key() - Qt::Key_F1 + 1);
        return true;
    }
    return false;
}

void frmSTAscheart::ESEGUEtasto(int k) {
    if (!keyBar()->button(k)->isEnabled())
        return;
    if (!ELENCOattivo) {
        switch (k) {
        case 2:
            ricerca(s("F2"));
            break;
        case 3:
            ricerca(s("F3"));
            break;
        case 5:
            ELABORAdati();
            break;
        case 6:
            ricerca(s("F6"));
            break;
        case 8:
            ricerca(s("F8"));
            break;
        case 9:
            ultimo("MOD");
            break;
        case 11:
            ultimo("INS");
            break;
        default:
            break;
        }
    } else if (k == 3) {
        CAMBIAstampa();
    } else if (k == 8 || k == 9) {
        STAMPAelenco(k == 8 ? s("V") : s("S"));
    }
    if (k == 10)
        keyBar()->button(10)->setText(conDettagli() ? kSenzaDettagli : kConDettagli);
    QCoreApplication::processEvents();
}

void frmSTAscheart::ESEGUEtastoESC() {
    if (!keyBar()->button(0)->isEnabled())
        return;
    if (!ELENCOattivo) {
        Unload();
        return;
    }
    IMPOSTAtastifiltro();
    TXTCODICE->setFocus();
}

void frmSTAscheart::ricerca(const QString& tasto) {
    AZIONI->setEnabled(false);
    const int k = tasto.mid(1).toInt();
    QString codice;
    try {
        codice = articles::RICERCAarticoloPerTasto(k, TXTCODICE->text(), 1);
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
    }
    AZIONI->setEnabled(true);
    TXTCODICE->setText(codice);
    if (!codice.isEmpty())
        descrizione();
}

void frmSTAscheart::ultimo(const char* tipo) {
    QString finestra = s("ARTICO"), t = QLatin1String(tipo), modo = s("LEGGE");
    TXTCODICE->setText(lookup::ULTIMOinseritomodificato(finestra, t, modo, TXTCODICE->text()));
    if (!TXTCODICE->text().isEmpty())
        descrizione();
    TXTCODICE->setFocus();
}

void frmSTAscheart::descrizione() {
    const QVariant d = archivioAzienda().scalar(s("SELECT DESCRIZ FROM vlm_art WHERE CODICE = ? LIMIT 1"), {TXTCODICE->text()});
    TXTDESART->setText(d.toString());
}

void frmSTAscheart::CODICEinvio() {
    const QString risposta = articles::RICERCACODICEarticolo(TXTCODICE->text(), 1);
    QCoreApplication::processEvents();
    if (risposta.isEmpty()) {
        MsgBox(s("Attenzione: Codice articolo inesistente."), dialogs::vbOKOnly);
        TXTCODICE->setFocus();
        return;
    }
    QString codice = risposta;
    for (const QString& m : {articles::MARCAbarcode, articles::MARCAalternativo})
        if (const int p = codice.indexOf(m); p >= 0)
            codice = codice.left(p);
    TXTCODICE->setText(codice);
    descrizione();
}

void frmSTAscheart::ELABORAdati() {
    // An end date missing after a start date from 2000: that one day.
    const QDate dal = dataDi(txtdat1);
    if (dal.isValid() && dal.year() >= 2000 && !dataDi(txtdat2).isValid())
        txtdat2->setText(txtdat1->text());
    qtapp::Clessidra clessidra;
    const FiltriInventario a = campi_->filtri();
    FiltriScheda f;
    f.produttore = a.produttore;
    f.fornitore = a.fornitore;
    f.categoria = a.categoria;
    f.gruppo = a.gruppo;
    f.tipoArticolo = a.tipoArticolo;
    f.agente = a.agente;
    f.iva = a.iva;
    f.materia = a.materia;
    f.promozione = a.promozione;
    f.deposito = a.deposito;
    f.correlazione = a.correlazione;
    f.fornitoreMovimenti = codiceCombo(MOVIfornitore);
    f.clienteMovimenti = codiceCombo(MOVIclienti);
    f.dal = dataDi(txtdat1);
    f.al = dataDi(txtdat2);
    if (!f.dal.isValid() || !f.al.isValid())
        f.dal = f.al = QDate();
    f.tipoMovimentazione = txttipo->text();
    f.variante = txtgen1->text() + txtgen2->text();
    QString tipo = TIPOmov->currentText();
    f.tipoMovimento = app::ESTRAEcodicelista(tipo, false);
    f.codice = TXTCODICE->text();
    f.ordinamento = a.ordinamento;
    std::vector<RigaReport> righe;
    int letti = 0;
    try {
        righe = schedaArticoli(archivioAzienda(), f, &letti);
    } catch (const JetError& e) {
        clessidra.fine();
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    if (letti == 0) {
        clessidra.fine();
        MsgBox(s("Nessuna selezione."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        TXTCODICE->setFocus();
        return;
    }
    preparaLista(*COrpo, colonneScheda());
    riempieLista(*COrpo, righe);
    COrpo->setColumnHidden(8, true);
    COrpo->setColumnHidden(9, true);
    IMPOSTAtastielenco();
    parametri->setVisible(false);
    COrpo->setVisible(true);
    spFondo->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layFinestra->invalidate();
    layFinestra->activate();
    const QSize manca = (minimumSizeHint() - size()).expandedTo(QSize(0, 0));
    QWidget* cornice = parentWidget() && parentWidget()->windowType() == Qt::SubWindow ? parentWidget() : this;
    cornice->resize(cornice->size() + manca);
    COrpo->setFocus();
    TXTDESART->clear();
}

void frmSTAscheart::CAMBIAstampa() {
    setEnabled(false);
    const QString scelta = printing::CAMBIAstampante(s("SELSTA"), STAMPANTEiniziale, s("STA-INVENT"));
    setEnabled(true);
    QCoreApplication::processEvents();
    if (scelta.isEmpty()) {
        keyBar()->button(3)->setFocus();
        return;
    }
    if (scelta.contains(s("--1--")))
        printing::applyPrinterChoice(printing::parsePrinterChoice(scelta).printer);
}

void frmSTAscheart::STAMPAelenco(const QString& modo) {
    const QString m = modo == QLatin1String("S") ? modo : s("V");
    try {
        db::Recordset ditta = archivioAzienda().openRecordset(s(" SELECT * FROM VLM_DITT "));
        setEnabled(false);
        printing::STAmpe(m, s("STASCHART"), QString(), 1, s("STASCHEART"), &ditta, &ditta, &ditta,
                         ctx().STAMPANTEcorrente, s("V"), s("0"), QString(), false, false, QString(), &ditta);
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
    }
    QCoreApplication::processEvents();
    setEnabled(true);
    COrpo->setFocus();
}

} // namespace velmo::reports
