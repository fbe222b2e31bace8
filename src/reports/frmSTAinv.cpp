#include "reports/frmSTAinv.h"

#include "platform/dimensioni.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/printer_run.h"
#include "platform/qtapp.h"
#include "platform/vb.h"
#include "platform/finestra_elenco.h"
#include "reports/campi_filtro.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>

namespace velmo::reports {

namespace {
const QString kNome = QStringLiteral("frmSTAinv");
const QString kPosizione = QStringLiteral("STAINVENT");
QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

frmSTAinv::frmSTAinv() : Form(kNome) {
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
    campi_ = new CampiFiltro(*this, [this](QWidget*) { TASTIattivi = false; }, [this](QWidget* w) { focusNextField(w); });
    COrpo->header()->setSectionsClickable(true);
    connect(COrpo->header(), &QHeaderView::sectionClicked, this,
            [this](int colonna) { ordinaLista(*COrpo, colonna, ORDINEcolonna); });
}

frmSTAinv& stainv() { return *forms::instance<frmSTAinv>(kNome); }

void frmSTAinv::Form_Load() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    if (ctx().DBazienda)
        util::CARICAposizioneform(*this, kPosizione);
    campi_->colora();
    TASTIattivi = true;
    LISTAattiva = false;
    ORDINEcolonna = 0;
    CODICEgiacenza.clear();
    GIAcenza->clear();
    TIPOprezzo->clear();

    for (QLineEdit* e : {txtdes, txtdes2, txtauto})
        e->clear();
    for (QCheckBox* c : findChildren<QCheckBox*>())
        c->setChecked(false);
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setEnabled(k == 0 || k == 5);
    TIPOprezzo->addItems(valorizzazioniInventario());
    TIPOprezzo->setCurrentIndex(-1);
    TIPOprezzo->setEditText(s("Ultimo prezzo di acquisto"));
    txtdata->setText(vb::dateText(ctx().DATAlavoro));
    campi_->carica();
    GIAcenza->addItems(giacenzeInventario());
    GIAcenza->setCurrentIndex(-1);
    keyBar()->button(0)->setText(s("ESC per finire"));
    const char* const didascalie[] = {"", "F&1", "F&2 ", "F&3", "F&4", "F&5 Elabora", "F&6", "F&7", "F&8", "F&9", "F1&0", "&F11"};
    for (int k = 1; k <= 11; ++k)
        keyBar()->button(k)->setText(s(didascalie[k]));
    STAMPANTEiniziale = ctx().STAMPANTEcorrente;
    COrpo->setVisible(false);
    parametri->setVisible(true);
    spFondo->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    layFinestra->invalidate();
}

void frmSTAinv::Form_Activate() {
    if (COrpo->isVisible())
        COrpo->setFocus();
    else
        txtdes->setFocus();
}

void frmSTAinv::Form_Unload() {
    if (ctx().DBazienda)
        util::SALVAposizioneform(*this, kPosizione);
}

bool frmSTAinv::Form_KeyDown(QKeyEvent* e, QWidget*) {
    if (e->key() == Qt::Key_Escape) {
        ESEGUEtastoESC();
        return true;
    }
    if (!TASTIattivi)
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

void frmSTAinv::ESEGUEtasto(int k) {
    if (!keyBar()->button(k)->isEnabled())
        return;
    switch (k) {
    case 3:
        SCEGLIEstampante();
        break;
    case 5:
        SELEZIONAarticoli();
        break;
    case 8:
        STAMPAelenco(s("V"));
        break;
    case 9:
        STAMPAelenco(s("S"));
        break;
    default:
        break;
    }
    QCoreApplication::processEvents();
}

void frmSTAinv::ESEGUEtastoESC() {
    if (!keyBar()->button(0)->isEnabled())
        return;
    if (!LISTAattiva) {
        Unload();
        return;
    }
    for (int k = 1; k <= 11; ++k)
        keyBar()->button(k)->setEnabled(k == 5);
    COrpo->setVisible(false);
    parametri->setVisible(true);
    spFondo->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    layFinestra->invalidate();
    forms::tornaAllaMisura(*this);
    LISTAattiva = false;
    txtdes->setFocus();
}

void frmSTAinv::SELEZIONAarticoli() {
    qtapp::Clessidra clessidra;
    FiltriInventario f = campi_->filtri();
    CODICEgiacenza = f.giacenza;
    OpzioniInventario o;
    o.valorizzazione = TIPOprezzo->currentIndex();
    o.nonAdottati = CHKNONADO->isChecked();
    o.adottati = CHKadozioni->isChecked();
    o.esclusi = f.esclusi;
    o.usato = f.usato;
    o.dettaglio = chkdettaglio->isChecked();
    o.giacenza = CODICEgiacenza;
    o.deposito = f.deposito;
    std::vector<RigaReport> righe;
    int letti = 0;
    try {
        const SelezioneSql sel = selezioneInventario(f);
        txtdes2->setText(f.descrizione2);
        righe = CALCOLAinventario(archivioAzienda(), sel, o, &letti);
    } catch (const JetError& e) {
        clessidra.fine();
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    if (letti == 0) {
        clessidra.fine();
        MsgBox(s("Nessuna selezione."), dialogs::vbOKOnly);
        keyBar()->button(0)->setFocus();
        return;
    }
    statoLista(righe);
}

void frmSTAinv::statoLista(const std::vector<RigaReport>& righe) {
    preparaLista(*COrpo, colonneInventario());
    riempieLista(*COrpo, righe);
    LISTAattiva = true;
    for (int k : {1, 2, 4, 5, 6, 7, 10, 11})
        keyBar()->button(k)->setEnabled(false);
    forms::didascalieStampa(*this);
    for (int k : {3, 8, 9})
        keyBar()->button(k)->setEnabled(true);
    parametri->setVisible(false);
    COrpo->setVisible(true);
    spFondo->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layFinestra->invalidate();
    // The list takes the room of the filters, and the window grows to show it.
    layFinestra->activate();
    forms::crescePerLista(*this, size().expandedTo(minimumSizeHint()));
    COrpo->setFocus();
}

void frmSTAinv::SCEGLIEstampante() { forms::scegliStampante(*this, STAMPANTEiniziale, s("STA-INVENT")); }

void frmSTAinv::STAMPAelenco(const QString& modo) {
    const QString m = modo == QLatin1String("S") ? modo : s("V");
    try {
        db::Recordset ditta = archivioAzienda().openRecordset(s(" SELECT * FROM VLM_DITT "));
        setEnabled(false);
        print::STAmpe(m, s("STAINVEN"), QString(), 1, s("STAINVEN"), &ditta, &ditta, &ditta, ctx().STAMPANTEcorrente,
                         s("V"), s("0"), QString(), false, false, QString(), &ditta);
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
    }
    setEnabled(true);
    COrpo->setFocus();
}

} // namespace velmo::reports
