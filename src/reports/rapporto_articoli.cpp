/*
 * Drives an article report window between two pages, a filter panel and the list that takes its
 * place. preparaRapporto finds the shared widgets by name and must run before Form_Load, which
 * uses the filter helper made there. A derived window computes its lines in ELABORAdati and passes
 * them to mostraElenco, which fills the list, collapses the bottom spacer and resizes the window;
 * filtriMostrati undoes the spacer and resets the keys. The F10 choice has no flag of its own: the
 * caption of button 10 holds it, and conDettagli reads it back.
 */
#include "reports/rapporto_articoli.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/dimensioni.h"
#include "platform/finestra_elenco.h"
#include "platform/jeterror.h"
#include "platform/printer_run.h"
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
// A missing field, an empty text or one not in the form 05/03/2024 gives an invalid date, so
// callers test isValid() before using it.
QDate dataDi(const QLineEdit* e) { return e ? QDate::fromString(e->text(), s("dd/MM/yyyy")) : QDate(); }
} // namespace

namespace {
// Number 10 enters both lists only when there is a caption for it, the same test that
// IMPOSTAtastifiltro and tasto make; the three must agree.
forms::FinestraElenco::Assetto cornice(const RapportoArticoli::Assetto& a) {
    const bool dettagli = !a.senzaDettagli.isEmpty();
    std::vector<int> lista{3, 8, 9}, filtri{2, 3, 4, 5, 6, 8, 9, 11};
    if (dettagli) {
        lista.push_back(10);
        filtri.push_back(10);
    }
    return {s("STA-INVENT"), a.codiceStampa, a.chiamante, lista, filtri, true};
}
} // namespace

// The base class is built first, so cornice reads the parameter before it is moved into assetto_.
RapportoArticoli::RapportoArticoli(const QString& nome, Assetto assetto)
    : FinestraElenco(nome, cornice(assetto)), assetto_(std::move(assetto)) {}
// Defined here because the header only forward declares QProgressDialog, and the unique_ptr needs
// the complete type to delete it.
RapportoArticoli::~RapportoArticoli() = default;

// findChild gives null for a name the form lacks. The date fields, the layout and the spacer are
// tested in places, but the list, the code and the description are used untested, so the form must
// have them.
void RapportoArticoli::preparaRapporto() {
    azioni_ = findChild<QWidget*>(s("AZIONI"));
    elenco_ = findChild<QTreeView*>(s("COrpo"));
    codice_ = findChild<QLineEdit*>(s("TXTCODICE"));
    descrizione_ = findChild<QLineEdit*>(s("TXTDESART"));
    dal_ = findChild<QLineEdit*>(s("txtdat1"));
    al_ = findChild<QLineEdit*>(s("txtdat2"));
    layout_ = qobject_cast<QVBoxLayout*>(layout());
    // The last spacer of the layout wins; with none, fondo_ stays null and the page changes leave
    // it out.
    for (int i = 0; layout_ && i < layout_->count(); ++i)
        if (QSpacerItem* sp = layout_->itemAt(i)->spacerItem())
            fondo_ = sp;
    preparaCornice(findChild<QGroupBox*>(s("parametri")), elenco_, azioni_);
    // The period and movement boxes run F5 themselves: they turn the window's keys off.
    campi_ = new CampiFiltro(
        *this, [this] { return assetto_.posizione; }, [this](int k) { ESEGUEtasto(k); },
        {s("txtgen1"), s("txtgen2"), s("txttipo"), s("txtdat1"), s("txtdat2")});
    // A header emits sectionClicked only while its sections are clickable.
    elenco_->header()->setSectionsClickable(true);
    // The flag goes by reference and is shared by the columns: from 0, a first click sorts
    // descending (1), and a click on another column then sorts ascending (0).
    connect(elenco_->header(), &QHeaderView::sectionClicked, this,
            [this](int colonna) { ordinaLista(*elenco_, colonna, ORDINEcolonna); });
    connect(elenco_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            MsgBox(tagRiga(*elenco_, i.row()), dialogs::vbOKOnly);
    });
}

void RapportoArticoli::Form_Load() {
    preparaCaricamento();
    campi_->apre();
    campi_->carica();
    keyBar()->button(0)->setText(s("ESC per finire"));
    keyBar()->button(5)->setText(s("F&5 Elabora"));
    caricaFinestra();
    AZZERAdati();
}

// Also puts the F10 caption back to the one without details, so a choice made on the list does not
// survive the return to the filters.
void RapportoArticoli::IMPOSTAtastifiltro() {
    const bool dettagli = !assetto_.senzaDettagli.isEmpty();
    campi_->tastiRicerca();
    keyBar()->button(10)->setEnabled(dettagli);
    keyBar()->button(10)->setText(dettagli ? assetto_.senzaDettagli : s("F1&0"));
    mostraFiltri();
    if (fondo_)
        fondo_->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    // Qt needs the layout invalidated after changeSize on a spacer already in it, or the old size
    // stays in use.
    layout_->invalidate();
    forms::tornaAllaMisura(*this);
}

void RapportoArticoli::mostraElenco(const std::vector<ColonnaTwip>& colonne, std::vector<LineaLista> righe,
                                    const std::vector<int>& nascoste) {
    // The namespace is spelled out because the member mostraLista() would hide the free function
    // of that name.
    reports::mostraLista(*elenco_, colonne, std::move(righe));
    elencoMostrato(nascoste);
}

void RapportoArticoli::mostraElenco(const std::vector<ColonnaTwip>& colonne, std::shared_ptr<const RigheDifferite> righe,
                                    const std::vector<int>& nascoste) {
    reports::mostraLista(*elenco_, colonne, std::move(righe));
    elencoMostrato(nascoste);
}

void RapportoArticoli::elencoMostrato(const std::vector<int>& nascoste) {
    for (int c : nascoste)
        elenco_->setColumnHidden(c, true);
    mostraLista();
    if (fondo_)
        fondo_->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout_->invalidate();
    // Lays the page out at once instead of at the next event, so that the height is set on the
    // collapsed layout.
    layout_->activate();
    // The list state stands 9090 twips high, within the area the window lies in.
    altezzaLista(*this, 9090);
    elenco_->setFocus();
    descrizione_->clear();
}

// With 15/03/2024 as start and no readable end, the end becomes 15/03/2024; a start of 31/12/1999
// leaves the end as it is.
void RapportoArticoli::completaPeriodo() {
    if (!dal_ || !al_)
        return;
    const QDate d = dal();
    if (d.isValid() && d.year() >= 2000 && !al().isValid())
        al_->setText(dal_->text());
}

std::function<bool(int)> RapportoArticoli::avanzamento() {
    // Shared because a std::function can be copied: the copies then keep one clock. The function
    // also holds this window, so it must not outlive it.
    auto disegnato = std::make_shared<QElapsedTimer>();
    disegnato->start();
    return [this, disegnato](int letti) {
        // Told every thousand rows, the dialog is drawn a few times a second: drawing it each
        // time cost more than the rows. A run shorter than that draws nothing before its list.
        if (!progresso_) {
            // Shown once a run takes longer than a moment.
            progresso_ = std::make_unique<QProgressDialog>(s("Elaborazione in corso..."), s("Annulla"), 0, 0, this);
            progresso_->setWindowTitle(windowTitle());
            progresso_->setWindowModality(Qt::ApplicationModal);
            progresso_->setMinimumDuration(800);
            // The range is 0 to 0, so setValue(0) already stands at the maximum; with auto close
            // and auto reset on, the dialog would finish at its first value.
            progresso_->setAutoClose(false);
            progresso_->setAutoReset(false);
            progresso_->setLabelText(s("Righe lette: ") + QString::number(letti));
            progresso_->setValue(0);
        }
        // A call 40 ms after the last drawing only reports the cancel state; one at 120 ms
        // redraws, restarts the clock and processes events, which is when a click on Cancel gets
        // in.
        if (disegnato->elapsed() < 100)
            return !progresso_->wasCanceled();
        disegnato->start();
        progresso_->setLabelText(s("Righe lette: ") + QString::number(letti));
        progresso_->setValue(0);
        QCoreApplication::processEvents();
        return !progresso_->wasCanceled();
    };
}

// Must close a run: the next one would otherwise reuse this dialog, along with its cancelled
// state.
void RapportoArticoli::fineAvanzamento() { progresso_.reset(); }

QDate RapportoArticoli::dal() const { return dataDi(dal_); }
QDate RapportoArticoli::al() const { return dataDi(al_); }

bool RapportoArticoli::conDettagli() const {
    if (assetto_.conDettagli.isEmpty())
        return false;
    const QPushButton* b = keyButton(10);
    // Only the button's text is trimmed, so the configured caption must have no outer blanks to
    // match.
    return b && b->text().trimmed().toUpper() == assetto_.conDettagli.toUpper();
}

void RapportoArticoli::Form_Unload() { campi_->chiude(); }

bool RapportoArticoli::invioRiga(const QModelIndex& riga) {
    MsgBox(tagRiga(*elenco_, riga.row()), dialogs::vbOKOnly);
    return true;
}

bool RapportoArticoli::tastiAttivi() const { return LISTAattiva || campi_->tastiAccesi(); }

bool RapportoArticoli::tasto(int k) {
    if (k == 0)
        return false;
    // On the filters the code box's search keys are the panel's; F10 switches the details of the print on either page.
    if (k == 10) {
        if (!assetto_.senzaDettagli.isEmpty())
            keyBar()->button(10)->setText(conDettagli() ? assetto_.senzaDettagli : assetto_.conDettagli);
        return true;
    }
    // On the list 3, 8 and 9 are answered with false, the numbers cornice gives for that page
    // besides 10; other keys count as handled and do nothing.
    if (LISTAattiva)
        return k != 3 && k != 8 && k != 9;
    // Keeps F5 away from the article searches, which take the remaining keys of the filter page.
    if (k == 5)
        return false;
    campi_->tastoRicerca(k);
    return true;
}

QWidget* RapportoArticoli::campoIniziale() { return codice_; }

void RapportoArticoli::filtriMostrati() {
    IMPOSTAtastifiltro();
    codice_->setFocus();
}

} // namespace velmo::reports
