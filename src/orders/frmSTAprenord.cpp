/*
 * Lists bookings against stock and orders, and lets the user generate or change supplier orders
 * from the list. The window has two pages: ELABORAlista reads the filters, fills ModelloPrenord
 * and switches to the list, while filtriMostrati goes back and empties the model. The model keeps
 * its rows in loading order and sorts only a table of indexes, so positions on screen have to be
 * translated through it. Order changes are written to the archive first, and the list is then
 * reloaded or corrected in place. The flag prenotazioniRicalcolate carries over from one run to
 * the next whether bookings still need recalculating.
 */
#include "orders/frmSTAprenord.h"

#include "articles/finestre.h"
#include "articles/liste_articolo.h"
#include "articles/pannello_filtro.h"
#include "orders/filtro_ordini.h"
#include "orders/pannello_ordini.h"
#include "orders/viste_ordini.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/dimensioni.h"
#include "platform/disegno_celle.h"
#include "platform/finestra_elenco.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "platform/vb.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace velmo::orders {

using vb::Currency;

namespace {
const QString kNome = QStringLiteral("frmSTAprenord");
QString s(const char* t) { return QString::fromUtf8(t); }

db::Database& archivio() { return *ctx().DBazienda; }

// Twips are 1440 to the inch, so 1440 of them give 96 pixels at 96 DPI. The integer division drops
// any fraction.
int twips(const QWidget* w, int t) { return t * w->logicalDpiY() / 1440; }

QString depositoPrincipale() {
    // An empty setting falls back to "DP", so that reading the list, generating orders and
    // changing quantities all use the same deposit.
    return ctx().DEPOSITOprincipale.isEmpty() ? s("DP") : ctx().DEPOSITOprincipale;
}
} // namespace

// --- the list's model -------------------------------------------------------------------------------

void ModelloPrenord::imposta(QList<RigaPrenord> righe) {
    beginResetModel();
    righe_ = std::move(righe);
    ordine_.resize(size_t(righe_.size()));
    // ordine_ maps a position on screen to an index in righe_, and starts as the identity.
    // spuntate_ is indexed like righe_, not by position, so a check mark stays with its row
    // through a sort. With ordine_ = {2, 0, 1}, position 0 shows righe_[2] and its mark is
    // spuntate_[2].
    for (size_t i = 0; i < ordine_.size(); ++i)
        ordine_[i] = int(i);
    spuntate_.assign(size_t(righe_.size()), 0);
    endResetModel();
}

const RigaPrenord* ModelloPrenord::riga(int posizione) const {
    // A position outside the list, such as the -1 of an invalid index, gives a null pointer, which
    // callers use as their test. The pointer leads into righe_, so it must not be kept across a
    // call to imposta.
    return posizione >= 0 && posizione < int(ordine_.size()) ? &righe_[ordine_[size_t(posizione)]] : nullptr;
}

RigaPrenord* ModelloPrenord::riga(int posizione) {
    return posizione >= 0 && posizione < int(ordine_.size()) ? &righe_[ordine_[size_t(posizione)]] : nullptr;
}

QString ModelloPrenord::testo(int posizione, int colonna) const {
    const RigaPrenord* r = riga(posizione);
    return r ? r->celle.value(colonna) : QString();
}

void ModelloPrenord::cambiaTesto(int posizione, int colonna, const QString& testo) {
    if (!riga(posizione) || colonna < 0 || colonna >= colonnaPrenord::Numero)
        return;
    // Changes the shown text only. The row's numeric fields are separate and have to be set by the
    // caller, and the list is not sorted again.
    riga(posizione)->celle[colonna] = testo;
    emit dataChanged(index(posizione, colonna), index(posizione, colonna));
}

void ModelloPrenord::spunta(int posizione, bool si) {
    if (!riga(posizione))
        return;
    // The mark is stored under the row's index in righe_, hence the step through ordine_.
    spuntate_[size_t(ordine_[size_t(posizione)])] = si;
    emit dataChanged(index(posizione, 0), index(posizione, 0), {Qt::CheckStateRole});
}

void ModelloPrenord::ordina(int colonna, bool discendente) {
    if (colonna < 0 || colonna >= colonnaPrenord::Numero)
        return;
    // Views and persistent indexes must be told before the order changes. Between this signal and
    // layoutChanged the indexes are moved by hand, so that the current row and the selection
    // follow their data.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The old order is needed further down to find which row each persistent index stood for.
    std::vector<int> prima = ordine_;
    auto testoDi = [this, colonna](int r) -> const QString& { return righe_[r].celle[colonna]; };
    // As the item list compares its texts: case counts, equal texts keep their order.
    std::stable_sort(ordine_.begin(), ordine_.end(), [&](int a, int b) {
        // Descending swaps the two operands instead of reversing the result, so equal texts keep
        // their order in both directions. The comparison is between texts, not numbers: "10" comes
        // before "9" when ascending.
        return discendente ? testoDi(b).compare(testoDi(a)) < 0 : testoDi(a).compare(testoDi(b)) < 0;
    });
    // dove is the inverse of ordine_: it gives the new position of a row. If the order goes from
    // {0, 1, 2} to {2, 0, 1}, dove becomes {1, 2, 0}; an index at position 2 stood for row
    // prima[2] = 2 and moves to dove[2] = 0.
    std::vector<int> dove(ordine_.size());
    for (size_t p = 0; p < ordine_.size(); ++p)
        dove[size_t(ordine_[p])] = int(p);
    const QModelIndexList da = persistentIndexList();
    QModelIndexList a;
    for (const QModelIndex& i : da)
        a << index(dove[size_t(prima[size_t(i.row())])], i.column());
    changePersistentIndexList(da, a);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// A flat table: a valid parent is a cell, and cells have no children.
int ModelloPrenord::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(ordine_.size()); }

int ModelloPrenord::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colonnaPrenord::Numero; }

QVariant ModelloPrenord::data(const QModelIndex& i, int role) const {
    const RigaPrenord* r = i.isValid() ? riga(i.row()) : nullptr;
    if (!r)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return r->celle.value(i.column());
    case Qt::TextAlignmentRole:
        return kColonnePrenord[i.column()].destra ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::CheckStateRole:
        // Only the first column answers this role; an empty QVariant elsewhere means that no check
        // box is drawn.
        return i.column() == 0 ? QVariant(spuntate_[size_t(ordine_[size_t(i.row())])] ? Qt::Checked : Qt::Unchecked)
                               : QVariant();
    case Qt::UserRole:
        // The article code is available from the first column without reading the displayed text.
        return i.column() == 0 ? QVariant(r->codice) : QVariant();
    default:
        return {};
    }
}

bool ModelloPrenord::setData(const QModelIndex& i, const QVariant& value, int role) {
    // Check marks are the only thing a view can change; edited text is refused, whatever the item
    // flags allow.
    if (!i.isValid() || i.column() != 0 || role != Qt::CheckStateRole)
        return false;
    spunta(i.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant ModelloPrenord::headerData(int section, Qt::Orientation o, int role) const {
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < colonnaPrenord::Numero)
        return s(kColonnePrenord[section].titolo);
    return QAbstractTableModel::headerData(section, o, role);
}

Qt::ItemFlags ModelloPrenord::flags(const QModelIndex& i) const {
    if (!i.isValid())
        return Qt::NoItemFlags;
    // As a list item's: the first column also takes a check mark.
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
                      Qt::ItemIsDropEnabled;
    return i.column() == 0 ? f | Qt::ItemIsUserCheckable : f;
}

bool ModelloPrenord::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > int(ordine_.size()))
        return false;
    beginRemoveRows({}, row, row + count - 1);
    // Only the order table shrinks. righe_ and spuntate_ keep their entries, so the indexes
    // remaining in ordine_ still point to the right rows.
    ordine_.erase(ordine_.begin() + row, ordine_.begin() + row + count);
    endRemoveRows();
    return true;
}

frmSTAprenord::frmSTAprenord()
    : FinestraElenco(kNome, {s("STA-INVENT"), s("STAPREORD"), QString(), {1, 2, 3, 5, 6, 8, 9},
                             {2, 3, 4, 5, 6, 8, 9, 11}, true}) {
    setupUi(this);
    caselle::dichiara(TXTDAPRE, caselle::Regola::data());
    setObjectName(kNome);
    preparaCornice(parametri, COrpo, AZIONI);
    // The list page's captions are long ("Varia ordine DA TRASMETTERE"): three rows of four.
    keyBar()->setRows(3);
    filtro_ = pannelloOrdini(*this, [this](int k) { ESEGUEtasto(k); });
    // The model is a child of the window and is deleted with it; the view does not take ownership.
    modello = new ModelloPrenord(this);
    COrpo->setModel(modello);
    // Twenty thousand bookings: its screenfuls, its bar and its box drawn as the style draws them, faster.
    forms::disegnoCelle(*COrpo);
    // The model's flags call its items editable, so in-place editing is switched off here.
    // Quantities change only through MODIFICAquantitaordine, which also writes them to the
    // archive.
    COrpo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    COrpo->setSelectionBehavior(QAbstractItemView::SelectRows);
    COrpo->setSelectionMode(QAbstractItemView::SingleSelection);
    COrpo->verticalHeader()->setVisible(false);
    COrpo->setWordWrap(false);
    COrpo->horizontalHeader()->setSectionsClickable(true);
    // Sorting is done by the window's own handler, which keeps the direction itself, and not by
    // the view's built-in sorting.
    connect(COrpo->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { COrpo_ColumnClick(c); });
}

frmSTAprenord& staprenord() { return *forms::instance<frmSTAprenord>(kNome); }

// --- opening and closing ---------------------------------------------------------------------------

void frmSTAprenord::caricaFinestra() {
    filtro_->apre();
    filtro_->carica();
    keyBar()->button(0)->setText(s("ESC per finire"));
    keyBar()->button(5)->setText(s("F&5 Elabora"));
    filtro_->ordinamenti(ordinamentiPrenord(), kOrdinamentoDescrizione);
    AZZERAfiltro();
    // Each load of the window starts with bookings not yet recalculated, so the first run without
    // a date asks for it.
    prenotazioniRicalcolate = false;
    mostraFiltro();
}

void frmSTAprenord::Form_Activate() {
    // isVisibleTo tells which page is chosen even when the window itself is not on screen yet.
    if (COrpo->isVisibleTo(this)) {
        COrpo->setFocus();
    } else {
        // The code field takes the focus: from now on the keys are the fields' own.
        TXTCODICE->setFocus();
        filtro_->accende(false);
    }
}

void frmSTAprenord::Form_Unload() { filtro_->chiude(); }

void frmSTAprenord::AZZERAfiltro() {
    filtro_->svuota();
    IMPOSTAtastifiltro();
}

void frmSTAprenord::mostraFiltro() {
    showNormal();
    COrpo->setVisible(false);
    parametri->setVisible(true);
    impostaAltezza(6090);
}

// The height is in twips, the minimum width in pixels: 9090 and 1040 give 606 by at least 1040
// pixels at 96 DPI. The layout is activated first so that it takes in the widgets just shown or
// hidden. A window already wider than the minimum keeps its width.
void frmSTAprenord::impostaAltezza(int altezzaTwips, int larghezzaMinima) {
    // The heights keep the original's proportions; the window (or its frame inside the main
    // window) grows to what the page shown needs.
    if (layout())
        layout()->activate();
    // Grown for its list within the area it lies in; back at its own size for the filters.
    const QSize voluta(qMax(width(), larghezzaMinima), twips(this, altezzaTwips));
    if (paginaLista) {
        forms::crescePerLista(*this, voluta);
    } else {
        forms::tornaAllaMisura(*this);
        forms::dimensiona(*this, voluta);
    }
}

// --- key bars and keys -----------------------------------------------------------------------------

void frmSTAprenord::IMPOSTAtastifiltro() {
    keyBar()->button(0)->setEnabled(true);
    filtro_->tastiRicerca();
    keyBar()->button(10)->setEnabled(false);
    // A caption already on the button is kept; only an empty one gets the plain key name.
    if (keyBar()->button(10)->text().isEmpty())
        keyBar()->button(10)->setText(s("F1&0"));
    mostraFiltri();
    // The list behind the filters is let go here, hidden: the next F5 makes its own and does not
    // wait for thousands of rows to be freed first.
    if (!COrpo->isVisibleTo(this))
        modello->imposta({});
    QCoreApplication::processEvents();
}

void frmSTAprenord::IMPOSTAtastilista() {
    mostraLista();
    keyBar()->button(1)->setText(s("F&1 Genera ordine"));
    keyBar()->button(2)->setText(s("   F&2 Varia ordine           DA TRASMETTERE"));
    keyBar()->button(5)->setText(s("F&5 Vede prenotazioni"));
    keyBar()->button(6)->setText(s("F&6 Varia ordine TRASMESSO"));
}

bool frmSTAprenord::tastiAttivi() const { return filtro_->tastiAccesi(); }

void frmSTAprenord::ELABORA() {
    articles::finestre::esegui([this] { ELABORAlista(); });
}

bool frmSTAprenord::tasto(int k) {
    // False hands the key back to the caller, true means it was dealt with here. Esc is handed
    // back on both pages, and F5 on the filter page.
    if (k == 0)
        return false;
    if (!paginaLista) {
        if (k == 5)
            return false;
        filtro_->tastoRicerca(k);
        return true;
    }
    switch (k) {
    case 1:
        articles::finestre::esegui([this] { GENERAordineautomatico(); });
        return true;
    case 2:
        articles::finestre::esegui([this] { MODIFICAquantitaordine(s("DT")); });
        return true;
    case 5:
        // Without a current row the position is -1, riga gives null and the key does nothing, but
        // it still counts as handled.
        if (const RigaPrenord* r = riga(COrpo->currentIndex().row()))
            articles::finestre::esegui([r] { articles::VEDEprenotazioni(r->codice, QString(), false); });
        return true;
    case 6:
        articles::finestre::esegui([this] { MODIFICAquantitaordine(s("TR")); });
        return true;
    default:
        // Keys 3, 8 and 9 are handed back to the caller; the rest, such as 7, are swallowed
        // without effect.
        return k != 3 && k != 8 && k != 9;
    }
}

void frmSTAprenord::filtriMostrati() {
    IMPOSTAtastifiltro();
    mostraFiltro();
    TXTCODICE->setFocus();
}

// --- the list --------------------------------------------------------------------------------------

const RigaPrenord* frmSTAprenord::riga(int posizione) const { return modello->riga(posizione); }

QString frmSTAprenord::cella(int posizione, int colonna) const { return modello->testo(posizione, colonna); }

void frmSTAprenord::spunta(int posizione, bool si) {
    modello->spunta(posizione, si);
    // Ticking also makes the row current and scrolls to it, which is how the list follows a
    // running generation. Removing a tick leaves the selection alone.
    if (si && modello->riga(posizione)) {
        const QModelIndex i = modello->index(posizione, 0);
        COrpo->setCurrentIndex(i);
        COrpo->selectRow(posizione);
        COrpo->scrollTo(i);
    }
}

void frmSTAprenord::ELABORAlista() {
    FiltroPrenord f;
    const articles::ValoriFiltro v = filtro_->valori();
    articles::copiaValori(v, f);
    f.ordinamento = v.ordinamento;
    f.soloGiacenza = CHKgiacenza->isChecked();
    f.ancheSenzaPrenotazioni = chkPRENOTAZIONI->isChecked();
    f.giacenzaEPrenotazioni = chkpregia->isChecked();
    ModoPrenotazioni modo;
    modo.deposito = depositoPrincipale();
    const QDate dal = vb::IsDate(TXTDAPRE->text()) ? vb::parseDate(TXTDAPRE->text()) : QDate();
    // A valid date limits the bookings to the period from that day to the working date. Without
    // one, recalculation is requested until a run has filled the list; later runs of the same
    // window then skip it.
    if (dal.isValid()) {
        modo.dal = dal;
        modo.al = ctx().DATAlavoro;
    } else {
        modo.ricalcola = !prenotazioniRicalcolate;
    }
    std::optional<qtapp::Clessidra> clessidra(std::in_place);
    QList<RigaPrenord> righe = righePrenord(archivio(), f, modo);
    // The return comes before the model is touched, so a list already loaded stays as it was, and
    // so does the flag.
    if (righe.isEmpty()) {
        clessidra.reset();
        filtro_->nessunaSelezione(TXTCODICE);
        return;
    }
    modello->imposta(std::move(righe));
    prenotazioniRicalcolate = true;

    for (int c = 0; c < colonnaPrenord::Numero; ++c) {
        // A width of 0 in the column table marks a column that is not shown; the other widths are
        // converted from twips.
        COrpo->setColumnHidden(c, kColonnePrenord[c].twips == 0);
        if (kColonnePrenord[c].twips)
            COrpo->setColumnWidth(c, twips(this, kColonnePrenord[c].twips));
    }
    // Codes as long as a barcode and the figures' headings stay readable.
    for (int c = colonnaPrenord::Codice; c <= colonnaPrenord::Busta; ++c)
        if (c != colonnaPrenord::Descrizione)
            COrpo->setColumnWidth(c, qMax(COrpo->columnWidth(c),
                                          COrpo->fontMetrics().horizontalAdvance(
                                              modello->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) +
                                              24));
    COrpo->resizeColumnToContents(colonnaPrenord::Codice);
    // The description takes whatever width the other columns leave, which is why the loop above
    // passes over it.
    COrpo->horizontalHeader()->setSectionResizeMode(colonnaPrenord::Descrizione, QHeaderView::Stretch);
    clessidra.reset();
    // The page is switched before the height is set, because impostaAltezza chooses by paginaLista
    // between growing for the list and returning to the window's own size.
    IMPOSTAtastilista();
    // Wide enough for a whole description beside the figures.
    impostaAltezza(9090, 1040);
    COrpo->setFocus();
    if (modello->rowCount() > 0)
        COrpo->setCurrentIndex(modello->index(0, 0));
    TXTDESART->clear();
    // Shown after the list is in place, since it explains figures the user already sees.
    if (dal.isValid())
        MsgBox(s("Attenzione: Il valore indicato nella colonna prenotazioni esclude le\r\n"
                 "operazioni effettuate con data antecedente il periodo richiesto."),
               dialogs::vbOKOnly);
}

void frmSTAprenord::COrpo_ColumnClick(int colonna) {
    // There is one direction for the whole list and it flips on each click, whichever column is
    // clicked: a click that turns 0 into 1 sorts descending, and the next one sorts ascending even
    // on another column.
    direzioneOrdine = direzioneOrdine == 0 ? 1 : 0;
    modello->ordina(colonna, direzioneOrdine == 1);
}

// --- what the list page does -----------------------------------------------------------------------

void frmSTAprenord::GENERAordineautomatico() {
    const QString nl = s("\r\n");
    // Generation starts only on an explicit Yes here and at the last question, and No is the
    // default button in both. The two questions in between set options, and there only No switches
    // the option off.
    if (MsgBox(s("La generazione automatica dell'ordine, confronta la giacenza (che deve essere corretta)") + nl +
                   s("con le prenotazioni in corso, generando l'ordine al fornitore.") + nl + nl +
                   s("Confermi la generazione automatica dell'ordine ? "),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    // A negative stock counts as 0 either way; zeroed, it moves by a stock variation that says why.
    const bool azzeraNegativa =
        MsgBox(s("Gli eventuali articoli con giacenza negativa saranno elaborati con giacenza 0.") + nl +
                   s("E' possibile azzerare gli articoli con giacenza negativa.") + nl + nl +
                   s("Azzerare la giacenza negativa degli articoli ?"),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton1) != dialogs::vbNo;
    const bool contaOrdinati =
        MsgBox(s("Nel determinare la quantità da ordinare, considerare le eventuali quantità già ordinate ?"),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbNo;
    if (MsgBox(s("Procedere con l'elaborazione ? "),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    // The rows in the order shown.
    QList<RigaPrenord> righe;
    // The rows are copied, so the run works on its own list while the model is being ticked. They
    // are taken from position 0 upwards without gaps, so an index in righe is also the position on
    // screen that the callback ticks.
    for (int p = 0; p < modello->rowCount(); ++p)
        if (const RigaPrenord* r = riga(p))
            righe << *r;
    int fatte = 0;
    QStringList senzaFornitore;
    try {
        fatte = GENERAordine(
            archivio(), righe, contaOrdinati, depositoPrincipale(),
            [this](int p) {
                // The mark moves along with the run: the previous row loses it before the current
                // one gets it. The first row has no predecessor.
                if (p > 0)
                    spunta(p - 1, false);
                spunta(p, true);
            },
            azzeraNegativa, &senzaFornitore);
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: generazione dell'ordine interrotta (") + e.description() + s("). Articoli elaborati: ") +
                   QString::number(fatte) + s("."),
               dialogs::vbOKOnly + dialogs::vbCritical);
        // The list is read again so that it shows what the archive holds after the stop, not the
        // figures from before the run.
        ELABORAlista();
        return;
    }
    if (modello->rowCount() > 0) {
        // Takes the mark off the last row and brings the list back to its top while the messages
        // are shown. With a single row the mark is removed and set again. The reload below then
        // clears it.
        spunta(modello->rowCount() - 1, false);
        spunta(0, true);
    }
    if (!senzaFornitore.isEmpty())
        MsgBox(s("Attenzione: articoli senza fornitore in anagrafica, nessun ordine generato:") + nl +
                   senzaFornitore.join(s(", ")),
               dialogs::vbOKOnly + dialogs::vbExclamation);
    MsgBox(s("Generazione ordine conclusa."), dialogs::vbOKOnly);
    QCoreApplication::processEvents();
    ELABORAlista();
    COrpo->setFocus();
}

void frmSTAprenord::MODIFICAquantitaordine(const QString& modo) {
    const int p = COrpo->currentIndex().row();
    const RigaPrenord* r = riga(p);
    if (!r)
        return;
    // "DT" works on the quantity still to be transmitted; any other value works on the quantity
    // already ordered. The column, the number, the texts and the write to the archive all follow
    // from this one choice.
    const bool daTrasmettere = modo == QLatin1String("DT");
    const int colonna = daTrasmettere ? colonnaPrenord::DaOrdinare : colonnaPrenord::Ordinato;
    const Currency attuale = daTrasmettere ? r->daOrdinare : r->ordinato;
    const std::optional<QString> risposta =
        InputBox(daTrasmettere ? s("Digitare la nuova quantità DA ORDINARE ") : s("Digitare la quantità ORDINATA "),
                 daTrasmettere ? s("Modifica ordini DA TRASMETTERE ") : s("Modifica ordini GIA' TRASMESSO "),
                 cella(p, colonna));
    // Starts from the row's current quantity, which stays in force when the box is cancelled or
    // the text is not a number. It goes through the same checks as a typed one: with a current
    // quantity of 0, a cancelled box ends at the message about 0.
    Currency q = attuale;
    if (risposta && vb::IsNumeric(*risposta))
        q = Currency::parse(*risposta);
    if (q.isZero()) {
        MsgBox(s("Attenzione: la quantità 0 non modifica l'ordine; l'ordine resta com'era."), dialogs::vbOKOnly);
        COrpo->setFocus();
        return;
    }
    if (q < Currency()) {
        MsgBox(s("Attenzione: Quantità digitata errata."), dialogs::vbOKOnly);
        COrpo->setFocus();
        return;
    }
    if (MsgBox(s("Confermi la modifica della quantità ? "),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton1) != dialogs::vbYes) {
        COrpo->setFocus();
        return;
    }
    // The order line is written for an article and its supplier together, so without a supplier
    // there is nothing to write to.
    if (r->fornitore.isEmpty()) {
        MsgBox(s("Attenzione: l'articolo non ha un fornitore in anagrafica: nessun ordine modificato."),
               dialogs::vbOKOnly);
        COrpo->setFocus();
        return;
    }
    // The order line first: the list shows only what the archive holds.
    scriveQuantitaOrdine(archivio(), r->codice, r->fornitore, depositoPrincipale(), daTrasmettere, q);
    // The number and the text must both be updated: the next change takes its starting quantity
    // from the field and the text offered in the box from the cell.
    RigaPrenord& scritta = *modello->riga(p);
    (daTrasmettere ? scritta.daOrdinare : scritta.ordinato) = q;
    // With no quantity format set, "0" shows whole numbers: a quantity of 12 appears as "12".
    const QString f = ctx().FORMATOquantita.isEmpty() ? s("0") : ctx().FORMATOquantita;
    modello->cambiaTesto(p, colonna, vb::Format(q, f));
    COrpo->setFocus();
}

} // namespace velmo::orders
