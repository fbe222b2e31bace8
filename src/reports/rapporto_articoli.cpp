#include "reports/rapporto_articoli.h"

#include "articles/codice_articolo.h"
#include "articles/ricerca_articoli.h"
#include "lookup/memoria.h"
#include "platform/dimensioni.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/printer_run.h"
#include "platform/finestra_elenco.h"
#include "reports/campi_filtro.h"
#include "util/module1.h"

#include <QApplication>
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
    campi_ = new CampiFiltro(*this, [this](QWidget*) { TASTOinvio = false; }, [this](QWidget* w) { focusNextField(w); });
    for (const char* n : {"TXTCODICE", "txtgen1", "txtgen2", "txttipo", "txtdat1", "txtdat2", "TXTDATA"}) {
        auto* e = findChild<QLineEdit*>(s(n));
        if (!e)
            continue;
        onKeyDown(e, [this, e](QKeyEvent* k) {
            if (k->key() == Qt::Key_F5 && e->objectName() != QLatin1String("TXTDATA")) {
                ESEGUEtasto(5);
                return true;
            }
            if (e == codice_ || (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter))
                return false;
            auto* dopo = e->objectName() == QLatin1String("txtgen1") ? findChild<QLineEdit*>(s("txtgen2")) : nullptr;
            if (dopo)
                dopo->setFocus();
            else
                focusNextField(e);
            return true;
        });
    }
    onKeyDown(codice_, [this](QKeyEvent* k) {
        const int tasto = k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F11 ? k->key() - Qt::Key_F1 + 1 : 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // No code is no restriction: Enter moves on to the other filters.
            if (codice_->text().isEmpty())
                focusNextField(codice_);
            else
                CODICEinvio();
            return true;
        }
        // F1 searches by producer from here only; every other key does what its button does.
        if (tasto == 1)
            ricerca(1);
        else if (tasto != 0)
            ESEGUEtasto(tasto);
        return tasto != 0;
    });
    connect(codice_, &QLineEdit::textChanged, this, [this] { descrizione_->clear(); });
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
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    if (ctx().DBazienda)
        util::CARICAposizioneform(*this, assetto_.posizione);
    campi_->colora();
    TASTOinvio = true;
    campi_->carica();
    keyBar()->button(0)->setText(s("ESC per finire"));
    keyBar()->button(5)->setText(s("F&5 Elabora"));
    STAMPANTEiniziale = ctx().STAMPANTEcorrente;
    caricaFinestra();
    AZZERAdati();
}

void RapportoArticoli::IMPOSTAtastifiltro() {
    const char* const didascalie[] = {"",    "F&1", "F&2 Descrizione", "F&3 Autore", "F&4", "F&5 Elabora",
                                      "F&6 Codicecasa", "F&7", "F&8 Argomento / Utilizzato per....",
                                      "F&9 Ultimo articolo modificato", "", "&F11 Ultimo articolo inserito"};
    const bool dettagli = !assetto_.senzaDettagli.isEmpty();
    for (int k = 1; k <= 11; ++k) {
        if (k != 10)
            keyBar()->button(k)->setText(s(didascalie[k]));
        keyBar()->button(k)->setEnabled(k != 1 && k != 7 && (k != 10 || dettagli));
    }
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
    forms::didascalieStampa(*this);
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

void RapportoArticoli::Form_Unload() {
    if (ctx().DBazienda)
        util::SALVAposizioneform(*this, assetto_.posizione);
}

bool RapportoArticoli::Form_KeyDown(QKeyEvent* e, QWidget*) {
    if (e->key() == Qt::Key_Escape) {
        ESEGUEtastoESC();
        return true;
    }
    if (!TASTOinvio)
        return false;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (QWidget* w = focusWidget(); w && w != lista_) {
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

void RapportoArticoli::ESEGUEtasto(int k) {
    if (!keyBar()->button(k)->isEnabled())
        return;
    if (!ELENCOattivo) {
        if (k == 2 || k == 3 || k == 6 || k == 8)
            ricerca(k);
        else if (k == 5)
            ELABORAdati();
        else if (k == 9)
            ultimo("MOD");
        else if (k == 11)
            ultimo("INS");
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

void RapportoArticoli::ricerca(int tasto) {
    azioni_->setEnabled(false);
    QString codice;
    try {
        codice = articles::RICERCAarticoloPerTasto(tasto, codice_->text(), 1);
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
    }
    azioni_->setEnabled(true);
    codice_->setText(codice);
    if (!codice.isEmpty())
        descrizione();
}

void RapportoArticoli::ultimo(const char* tipo) {
    QString finestra = s("ARTICO"), t = QLatin1String(tipo), modo = s("LEGGE");
    codice_->setText(lookup::ULTIMOinseritomodificato(finestra, t, modo, codice_->text()));
    if (!codice_->text().isEmpty())
        descrizione();
    codice_->setFocus();
}

void RapportoArticoli::descrizione() {
    const QVariant d = archivioAzienda().scalar(s("SELECT DESCRIZ FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice_->text()});
    descrizione_->setText(d.toString());
}

void RapportoArticoli::CODICEinvio() {
    const QString risposta = articles::RICERCACODICEarticolo(codice_->text(), 1);
    QCoreApplication::processEvents();
    if (risposta.isEmpty()) {
        MsgBox(s("Attenzione: Codice articolo inesistente."), dialogs::vbOKOnly);
        codice_->setFocus();
        return;
    }
    codice_->setText(articles::codiceDellaRisposta(risposta));
    descrizione();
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
