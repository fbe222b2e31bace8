// The order-entry window: opening and closing, the two key bars, the key actions, Esc, the list's
// events, the views of the article in hand and the re-filter.
#include "orders/frmInsordini.h"
#include "orders/campi_articolo.h"

#include "articles/finestra_articolo.h"
#include "articles/finestre.h"
#include "articles/liste_articolo.h"
#include "lookup/combo.h"
#include "orders/barra_ordini.h"
#include "orders/frmInsordinipara.h"
#include "orders/righe_ordine.h"
#include "orders/viste_ordini.h"
#include "platform/dimensioni.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "registries/servizi.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

namespace velmo::orders {

namespace {
const QString kNome = QStringLiteral("frmInsordini");
const QString kPosizione = QStringLiteral("NinsORD");
QString s(const char* t) { return QString::fromUtf8(t); }

using articles::tasto;
} // namespace

// The constructor only lays out the window and connects its signals; Form_Load sets the state for
// a session. Bar presses and Esc come in through ESEGUEtasto, keys typed in the list through
// tastoLista, and row changes through COrpo_ItemClick.
frmInsordini::frmInsordini() : FinestraListaArticoli(kNome, kPosizione, Altezze{}) {
    setupUi(this);
    setObjectName(kNome);
    preparaBarraOrdini(*this, AZIONI, [this](int k) { ESEGUEtasto(k); });
    prepara(txtcodart, COrpo, [this](QKeyEvent* e) { return tastoLista(e); }, {Fornitori});
    COrpo->setShowGrid(true);
    connect(COrpo->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { COrpo_ColumnClick(c); });
    // Qt counts rows from 0 and this class from 1, hence riga + 1. Moving sideways within a row is
    // ignored, as is the -1 Qt reports when the list is emptied. A non-zero ULTIMOtastolista means
    // an arrow key caused the move.
    connect(COrpo, &QTableWidget::currentCellChanged, this, [this](int riga, int, int prima, int) {
        if (riempimento_ || riga < 0 || riga == prima)
            return;
        COrpo_ItemClick(riga + 1, ULTIMOtastolista != 0);
    });
    // Qt sends cellClicked after currentCellChanged. A click on a new row has therefore normally
    // set RIGAcorrente already, and only the focus moves here. The first branch serves a row that
    // is current in the table but not yet in RIGAcorrente.
    connect(COrpo, &QTableWidget::cellClicked, this, [this](int riga, int) {
        if (!riempimento_ && riga + 1 != RIGAcorrente)
            COrpo_ItemClick(riga + 1, false);
        else if (!riempimento_)
            fuocoQuantita();
    });
    connect(chklostesso, &QCheckBox::toggled, this, [this](bool on) { Fornitori->setEnabled(!on); });
    preparaCampi();
}

frmInsordini& insordini() { return *forms::instance<frmInsordini>(kNome); }

// --- opening and closing -------------------------------------------------------------------------

void frmInsordini::Form_Load() {
    apre();
    Fornitori->clear();
    if (ctx().DBazienda)
        lookup::CARICAfornitori(*this, s("INSORDINI"));
    if (ctx().DBazienda)
        util::CARICAposizioneform(*this, kPosizione);
    RICErca = FASEordine = FILtrato = false;
    RIGAcorrente = 0;
    ULTIMOtastolista = 0;
    ordineDiscendente = false;
    VARIANTEarticolo.clear();
    CODICEcorrelazione.clear();
    Arsfiltro.reset();
    Adata = QDate();
    chklostesso->setChecked(false);
    // Needed besides the line above, because toggled is emitted only when the tick changes: if the
    // box was already clear, the connected handler does not run.
    Fornitori->setEnabled(true);
    Fornitori->setEditText(QString());
    COrpo->clear();
    COrpo->setRowCount(0);
    COrpo->setColumnCount(0);
    COrpo->setVisible(false);
    AZZERAarticolo();
    for (QLineEdit* e : {txtgen1, txtgen2})
        e->setReadOnly(true);
    // Must follow the reset of RICErca, which the search bar takes as its argument.
    IMPOSTAtastiricerca();
    for (QLineEdit* e : {txtann1, txtann2, txtann3})
        e->clear();
    // The three boxes get the years before the stored one: 2024 gives 2023, 2022 and 2021. With no
    // company database, or a null or zero year, they stay blank.
    if (ctx().DBazienda) {
        const QVariant anno = ctx().DBazienda->scalar(s("SELECT anno FROM vlm_ditt LIMIT 1"));
        if (anno.isValid() && !anno.isNull() && anno.toInt() != 0) {
            txtann1->setText(QString::number(anno.toInt() - 1));
            txtann2->setText(QString::number(anno.toInt() - 2));
            txtann3->setText(QString::number(anno.toInt() - 3));
        }
    }
    lbl_txtautore->setText(s("Autore"));
    setWindowTitle(s("Inserimento ordini"));
    riempimento_ = false;
    impostaAltezza(6000);
}

void frmInsordini::Form_Unload() {
    // Set first, because a search started from ESEGUEtasto can return after the window has closed;
    // it tests this flag before moving the focus.
    chiusa_ = true;
    COrpo->setVisible(false);
    impostaAltezza(6000);
    // Saved after the list is hidden and the height put back, so the stored position does not
    // depend on whether the list was showing.
    salvaPosizione();
    Arsfiltro.reset();
}

int frmInsordini::righe() const { return COrpo->rowCount(); }

// --- key bars ------------------------------------------------------------------------------------

void frmInsordini::IMPOSTAtastiricerca() {
    articles::tastiRicercaArticolo(*keyBar(), RICErca);
}

// The captions depend on FILtrato, RICErca and the row count, so callers must settle those before
// calling. F4 is live only under a filter, and F11 only when the list has rows.
void frmInsordini::IMPOSTAtastiordine() {
    FunctionKeyBar* k = keyBar();
    tasto(k->button(1), "F&1 Varia scorta", true);
    tasto(k->button(2), "F&2 Stato ordini", true);
    tasto(k->button(3), "F&3 Varia giacenza", true);
    tasto(k->button(4), FILtrato ? "F&4 Rimuove filtro" : nullptr, FILtrato);
    tasto(k->button(5), "F&5 Prenotazioni", true);
    tasto(k->button(6), "F&6 Adozioni", true);
    tasto(k->button(7), "F&7 Analisi", true);
    tasto(k->button(8), "F&8 Correlazioni", true);
    tasto(k->button(9), "F&9 Inserisce ordine", true);
    tasto(k->button(10), nullptr, false);
    const bool righe = COrpo->rowCount() > 0;
    tasto(k->button(11), righe ? (RICErca ? "&F11 Fine ricerca nella lista" : "&F11 Ricerca nella lista") : nullptr, righe);
}

// --- key actions ---------------------------------------------------------------------------------

void frmInsordini::ESEGUEtasto(int k) {
    // Key 0 is Esc, which steps back according to two flags. FASEordine alone returns to the
    // article search; RICErca with rows in the list returns to the order phase on the current row;
    // anything else closes the window.
    if (k == 0) {
        esegui([this] {
            if (FASEordine && !RICErca) {
                AZZERAarticolo();
                COrpo->setVisible(false);
                impostaAltezza(6000);
                IMPOSTAtastiricerca();
                txtcodart->setEnabled(true);
                txtcodart->setFocus();
                FASEordine = false;
            } else if (FASEordine && RICErca) {
                if (COrpo->rowCount() == 0) {
                    Unload();
                    return;
                }
                txtcodart->setEnabled(false);
                // Cleared before the bar is rebuilt, since the F11 caption is chosen from this
                // flag.
                RICErca = false;
                IMPOSTAtastiordine();
                FASEordine = true;
                selezionaRiga(RIGAcorrente);
                COrpo->setFocus();
            } else if (RICErca && COrpo->rowCount() > 0) {
                txtcodart->setEnabled(true);
                RICErca = false;
                // Row 0 means that no row has been chosen yet, and selezionaRiga would ignore it,
                // so the first row is taken.
                if (RIGAcorrente == 0)
                    RIGAcorrente = 1;
                FASEordine = true;
                COrpo->setVisible(true);
                selezionaRiga(RIGAcorrente);
                IMPOSTAtastiordine();
                COrpo->setFocus();
            } else {
                Unload();
            }
        });
        return;
    }
    QPushButton* b = keyBar()->button(k);
    if (!b->isEnabled())
        return;
    esegui([this, k] {
        // In the order phase F1 and F3 here call VARIAscorta and VARIAgiacenza, while the same
        // keys pressed in the list go straight to ESEGUEtastoordine and call ASSEGNAscorta and
        // AGGIUNGEgiacenza. Keep the two routes apart when changing either.
        if (FASEordine) {
            switch (k) {
            case 1:
                VARIAscorta();
                break;
            case 2:
                VISUALIZZAstatoordini();
                break;
            case 3:
                VARIAgiacenza();
                break;
            case 8:
                VISUALIZZAcorrelazioni();
                break;
            case 10:
                if (!VARIANTEarticolo.isEmpty())
                    SCEGLIEvariante();
                break;
            default:
                ESEGUEtastoordine(k);
            }
            return;
        }
        if (k == 4) {
            FILTRAarticoli();
        } else if (k == 11) {
            ESEGUEtastoordine(11);
        } else if (const QString chiave = chiaveRicerca(k); !chiave.isEmpty()) {
            RICERCAarticolo(chiave);
            // The phase is read again after the search, because a search that found an article may
            // have moved to the order phase; the focus then belongs in the quantity.
            if (!chiusa_)
                (FASEordine ? txtqua : txtcodart)->setFocus();
        }
    });
}

// Reached from the list directly and from ESEGUEtasto for the keys it does not treat itself.
// Numbers without a case, such as 10, do nothing.
void frmInsordini::ESEGUEtastoordine(int k) {
    switch (k) {
    case 1:
        ASSEGNAscorta();
        break;
    case 2:
        VISUALIZZAstatoordini();
        break;
    case 3:
        AGGIUNGEgiacenza();
        break;
    case 4:
        RIMUOVEfiltro();
        break;
    case 5:
        VISUALIZZAprenotazioni();
        break;
    case 6:
        VISUALIZZAadozioni();
        break;
    case 7:
        VISUALIZZAanalisiprezzi();
        break;
    case 8:
        VISUALIZZAcorrelazioni();
        break;
    case 9:
        INSERISCEordine();
        break;
    case 11:
        // F11 is a switch: during a list search it drops both flags and goes back to the article
        // code, otherwise it starts the search.
        if (RICErca) {
            RICErca = FASEordine = false;
            COrpo->setVisible(false);
            impostaAltezza(4965);
            IMPOSTAtastiricerca();
            txtcodart->setEnabled(true);
            txtcodart->setFocus();
        } else {
            AVVIAricercalista();
        }
        break;
    default:
        break;
    }
}

// --- the list's events -----------------------------------------------------------------------------

void frmInsordini::fuocoQuantita() { (VARIANTEarticolo.isEmpty() ? txtqua : txtgen1)->setFocus(); }

void frmInsordini::fuocoLista() {
    if (listaVisibile())
        COrpo->setFocus();
}

// Returns true when the key has been dealt with here, false to leave it to the table.
bool frmInsordini::tastoLista(QKeyEvent* e) {
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        fuocoQuantita();
        return true;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F11) {
        // Qt numbers the function keys in sequence, so F1 gives 1 and F11 gives 11, matching the
        // bar's buttons.
        const int n = k - Qt::Key_F1 + 1;
        // F4, F5 and F6 do nothing from the list, nor does a key shown grey.
        if (n == 4 || n == 5 || n == 6 || !keyBar()->button(n)->isEnabled())
            return true;
        // F9 with nothing typed writes nothing: a line is never doubled from the list.
        if (n == 9 && txtqua->text().trimmed().isEmpty())
            return true;
        esegui([this, n] { ESEGUEtastoordine(n); });
        return true;
    }
    // The arrow is only noted: the table still has to move the row, and the row-change handler
    // then reads the note to tell keyboard from mouse.
    if (k == Qt::Key_Up || k == Qt::Key_Down)
        ULTIMOtastolista = k;
    return false;
}

// Takes a row counted from 1. RIGAcorrente changes even when the row cannot be loaded, which is
// the case if its article cell or the user data of its first cell is empty.
void frmInsordini::COrpo_ItemClick(int riga, bool daTastiera) {
    RIGAcorrente = riga;
    if (cella(riga, colonna::Articolo).isEmpty() || !COrpo->item(riga - 1, 0) ||
        COrpo->item(riga - 1, 0)->data(Qt::UserRole).toString().isEmpty()) {
        ULTIMOtastolista = 0;
        return;
    }
    esegui([this] { CARICArigalista(); });
    // After a mouse click the focus goes on to the quantity; after an arrow key it stays in the
    // list so that browsing can continue.
    if (!daTastiera)
        fuocoQuantita();
    ULTIMOtastolista = 0;
}

// One direction flag serves all columns and flips before sorting. After loading, the first click
// sorts descending and the second ascending, even on another column. riempimento_ stops the row
// handlers from loading an article meanwhile.
void frmInsordini::COrpo_ColumnClick(int colonna) {
    ordineDiscendente = !ordineDiscendente;
    riempimento_ = true;
    COrpo->sortItems(colonna, ordineDiscendente ? Qt::DescendingOrder : Qt::AscendingOrder);
    riempimento_ = false;
}

// Rows count from 1 and columns from 0. Row 0, a row past the end or a cell without an item gives
// an empty string, so callers need no check of their own.
QString frmInsordini::cella(int riga, int colonna) const {
    const QTableWidgetItem* i = riga >= 1 ? COrpo->item(riga - 1, colonna) : nullptr;
    return i ? i->text() : QString();
}

// Changes existing items only; where the cell has none, the text is dropped and no item is
// created.
void frmInsordini::impostaCella(int riga, int colonna, const QString& testo) {
    if (QTableWidgetItem* i = riga >= 1 ? COrpo->item(riga - 1, colonna) : nullptr)
        i->setText(testo);
}

void frmInsordini::selezionaRiga(int riga) {
    if (riga < 1 || riga > COrpo->rowCount())
        return;
    // Without this flag, setCurrentCell would fire the row-change handler and load the article
    // again. Here the row is only highlighted, scrolled into view and ticked.
    riempimento_ = true;
    COrpo->setCurrentCell(riga - 1, 0);
    COrpo->selectRow(riga - 1);
    if (QTableWidgetItem* i = COrpo->item(riga - 1, 0)) {
        COrpo->scrollToItem(i);
        i->setCheckState(Qt::Checked);
    }
    riempimento_ = false;
}

// --- views of the article in hand --------------------------------------------------------------------

namespace {
// The window waits while a view is open, and is given back on every way out.
class Attesa {
public:
    Attesa(QWidget& w, bool clessidra) : w_(w) {
        w_.setEnabled(false);
        if (clessidra)
            c_.emplace();
    }
    // The window is enabled again before c_ is destroyed, since members go after the destructor
    // body. This also runs when a view throws.
    ~Attesa() { w_.setEnabled(true); }

private:
    QWidget& w_;
    std::optional<qtapp::Clessidra> c_;
};
} // namespace

void frmInsordini::VISUALIZZAstatoordini() {
    {
        Attesa a(*this, false);
        registries::RichiestaScheda r;
        r.tipoScheda = s("STATO-ORD");
        r.codice1 = txtcodart->text();
        r.campo1 = s("vlm_ord.codice");
        r.campo2 = s("quant");
        registries::mostraScheda(r);
    }
    // Kept outside the block above: Qt gives no focus to a field in a disabled window, so Attesa
    // must have ended first. The other views follow the same order.
    txtqua->setFocus();
}

void frmInsordini::VISUALIZZAprenotazioni() {
    {
        Attesa a(*this, true);
        articles::VEDEprenotazioni(txtcodart->text(), QString(), false);
    }
    txtqua->setFocus();
}

void frmInsordini::VISUALIZZAadozioni() {
    {
        Attesa a(*this, true);
        articles::VEDEadozioni(txtcodart->text(), txtbar->text(), false);
    }
    txtqua->setFocus();
}

void frmInsordini::VISUALIZZAanalisiprezzi() {
    {
        Attesa a(*this, true);
        articles::ANALISIprezzi(txtcodart->text());
    }
    txtqua->setFocus();
}

void frmInsordini::VISUALIZZAcorrelazioni() {
    // With no correlation code only the message appears and the window is not disabled; the focus
    // goes to the quantity either way.
    if (CODICEcorrelazione.isEmpty()) {
        MsgBox(s("Attenzione: Correlazione non definita in anagrafica articoli."), dialogs::vbOKOnly);
    } else {
        Attesa a(*this, true);
        CORRELAZIONIartic(CODICEcorrelazione);
    }
    txtqua->setFocus();
}

// --- re-filter -----------------------------------------------------------------------------------------

void frmInsordini::scegliFiltro() { insordinipara().Show(true); }

} // namespace velmo::orders
