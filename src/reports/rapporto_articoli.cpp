#include "reports/rapporto_articoli.h"

#include "platform/dimensioni.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/printer_run.h"
#include "printing/stampa_lista.h"
#include "reports/campi_filtro.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeWidget>

namespace velmo::reports {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
QDate dataDi(const QLineEdit* e) { return e ? QDate::fromString(e->text(), s("dd/MM/yyyy")) : QDate(); }
} // namespace

RapportoArticoli::RapportoArticoli(const QString& nome, Assetto assetto) : Form(nome), assetto_(std::move(assetto)) {}
RapportoArticoli::~RapportoArticoli() = default;

void RapportoArticoli::preparaRapporto() {
    azioni_ = findChild<QWidget*>(s("AZIONI"));
    parametri_ = findChild<QGroupBox*>(s("parametri"));
    lista_ = findChild<QTreeWidget*>(s("COrpo"));
    codice_ = findChild<QLineEdit*>(s("TXTCODICE"));
    descrizione_ = findChild<QLineEdit*>(s("TXTDESART"));
    dal_ = findChild<QLineEdit*>(s("txtdat1"));
    al_ = findChild<QLineEdit*>(s("txtdat2"));
    layout_ = qobject_cast<QVBoxLayout*>(layout());
    for (int i = 0; layout_ && i < layout_->count(); ++i)
        if (QSpacerItem* sp = layout_->itemAt(i)->spacerItem())
            fondo_ = sp;
    azioni_->layout()->addWidget(keyBar());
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
    // The period and movement boxes run F5 themselves: they turn the window's keys off.
    campi_ = new CampiFiltro(
        *this, [this] { return assetto_.posizione; },
        [this](int k) {
            if (k == 0)
                ESEGUEtastoESC();
            else
                ESEGUEtasto(k);
        },
        {s("txtgen1"), s("txtgen2"), s("txttipo"), s("txtdat1"), s("txtdat2")});
    lista_->header()->setSectionsClickable(true);
    connect(lista_->header(), &QHeaderView::sectionClicked, this,
            [this](int colonna) { ordinaLista(*lista_, colonna, ORDINEcolonna); });
    connect(lista_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        const int i = lista_->indexOfTopLevelItem(it);
        const auto righe = righeLista(*lista_);
        if (i >= 0 && i < int(righe.size()))
            MsgBox(righe[size_t(i)].tag, dialogs::vbOKOnly);
    });
}

void RapportoArticoli::Form_Load() {
    campi_->apre();
    campi_->carica();
    keyBar()->button(0)->setText(s("ESC per finire"));
    keyBar()->button(5)->setText(s("F&5 Elabora"));
    STAMPANTEiniziale = ctx().STAMPANTEcorrente;
    caricaFinestra();
    AZZERAdati();
}

void RapportoArticoli::IMPOSTAtastifiltro() {
    const bool dettagli = !assetto_.senzaDettagli.isEmpty();
    campi_->tastiRicerca();
    keyBar()->button(10)->setEnabled(dettagli);
    keyBar()->button(10)->setText(dettagli ? assetto_.senzaDettagli : s("F1&0"));
    ELENCOattivo = false;
    lista_->setVisible(false);
    parametri_->setVisible(true);
    if (fondo_)
        fondo_->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    layout_->invalidate();
    forms::tornaAllaMisura(*this);
}

void RapportoArticoli::IMPOSTAtastielenco() {
    for (int k = 1; k <= 11; ++k)
        keyBar()->button(k)->setEnabled(k == 3 || k == 8 || k == 9 || (k == 10 && !assetto_.senzaDettagli.isEmpty()));
    printing::didascalieStampaLista(*this);
    ELENCOattivo = true;
}

void RapportoArticoli::mostraElenco(const std::vector<ColonnaReport>& colonne, const std::vector<RigaReport>& righe,
                                    const std::vector<int>& nascoste) {
    preparaLista(*lista_, colonne);
    riempieLista(*lista_, righe);
    for (int c : nascoste)
        lista_->setColumnHidden(c, true);
    IMPOSTAtastielenco();
    parametri_->setVisible(false);
    lista_->setVisible(true);
    if (fondo_)
        fondo_->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout_->invalidate();
    layout_->activate();
    forms::crescePerLista(*this, size().expandedTo(minimumSizeHint()));
    lista_->setFocus();
    descrizione_->clear();
}

void RapportoArticoli::completaPeriodo() {
    if (!dal_ || !al_)
        return;
    const QDate d = dal();
    if (d.isValid() && d.year() >= 2000 && !al().isValid())
        al_->setText(dal_->text());
}

std::function<bool(int)> RapportoArticoli::avanzamento() {
    return [this, disegnato = std::make_shared<QElapsedTimer>()](int letti) {
        // Told every thousand rows, the dialog is drawn a few times a second: drawing it each
        // time cost more than the rows.
        if (progresso_ && disegnato->isValid() && disegnato->elapsed() < 100)
            return !progresso_->wasCanceled();
        disegnato->start();
        // Shown once a run takes longer than a moment.
        if (!progresso_) {
            progresso_ = std::make_unique<QProgressDialog>(s("Elaborazione in corso..."), s("Annulla"), 0, 0, this);
            progresso_->setWindowTitle(windowTitle());
            progresso_->setWindowModality(Qt::ApplicationModal);
            progresso_->setMinimumDuration(800);
            progresso_->setAutoClose(false);
            progresso_->setAutoReset(false);
        }
        progresso_->setLabelText(s("Righe lette: ") + QString::number(letti));
        progresso_->setValue(0);
        QCoreApplication::processEvents();
        return !progresso_->wasCanceled();
    };
}

void RapportoArticoli::fineAvanzamento() { progresso_.reset(); }

QDate RapportoArticoli::dal() const { return dataDi(dal_); }
QDate RapportoArticoli::al() const { return dataDi(al_); }

bool RapportoArticoli::conDettagli() const {
    if (assetto_.conDettagli.isEmpty())
        return false;
    const QPushButton* b = keyButton(10);
    return b && b->text().trimmed().toUpper() == assetto_.conDettagli.toUpper();
}

void RapportoArticoli::Form_Activate() {
    if (lista_->isVisible())
        lista_->setFocus();
    else
        codice_->setFocus();
}

void RapportoArticoli::Form_Unload() { campi_->chiude(); }

bool RapportoArticoli::Form_KeyDown(QKeyEvent* e, QWidget*) { return campi_->tastoFinestra(e); }

void RapportoArticoli::ESEGUEtasto(int k) {
    if (!keyBar()->button(k)->isEnabled())
        return;
    if (!ELENCOattivo) {
        if (k == 5)
            ELABORAdati();
        else
            campi_->tastoRicerca(k);
    } else if (k == 3) {
        CAMBIAstampa();
    } else if (k == 8 || k == 9) {
        STAMPAelenco(k == 8 ? s("V") : s("S"));
    }
    if (k == 10 && !assetto_.senzaDettagli.isEmpty())
        keyBar()->button(10)->setText(conDettagli() ? assetto_.senzaDettagli : assetto_.conDettagli);
    QCoreApplication::processEvents();
}

void RapportoArticoli::ESEGUEtastoESC() {
    if (!keyBar()->button(0)->isEnabled())
        return;
    if (!ELENCOattivo) {
        Unload();
        return;
    }
    IMPOSTAtastifiltro();
    codice_->setFocus();
}

void RapportoArticoli::CAMBIAstampa() {
    setEnabled(false);
    const QString scelta = print::CAMBIAstampante(s("SELSTA"), STAMPANTEiniziale, s("STA-INVENT"));
    setEnabled(true);
    QCoreApplication::processEvents();
    if (scelta.isEmpty()) {
        keyBar()->button(3)->setFocus();
        return;
    }
    if (scelta.contains(s("--1--")))
        print::applyPrinterChoice(print::parsePrinterChoice(scelta).printer);
}

void RapportoArticoli::STAMPAelenco(const QString& modo) {
    const QString m = modo == QLatin1String("S") ? modo : s("V");
    try {
        db::Recordset ditta = archivioAzienda().openRecordset(s(" SELECT * FROM VLM_DITT "));
        setEnabled(false);
        print::STAmpe(m, assetto_.codiceStampa, QString(), 1, assetto_.chiamante, &ditta, &ditta, &ditta,
                         ctx().STAMPANTEcorrente, s("V"), s("0"), QString(), false, false, QString(), &ditta);
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
    }
    QCoreApplication::processEvents();
    setEnabled(true);
    lista_->setFocus();
}

} // namespace velmo::reports
