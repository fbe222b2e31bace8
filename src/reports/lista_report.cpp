/*
 * Fills, sorts and reads back report lists in two kinds of tree view: a QTreeWidget holding one
 * item per row, and ListaRighe, whose ModelloRighe can write a row only when it is asked for.
 * Callers pass through mostraLista, ordinaLista and tagRiga, which pick the path from the view's
 * real type. With RigheDifferite rows the model keeps three stores in step: the source, the lines
 * written so far, and the full vector that replaces both once it is filled. Column widths come
 * from a sample of rows, so the rows must be in place before the widths are set.
 */
#include "reports/lista_report.h"

#include "platform/dimensioni.h"
#include "platform/lettura_cifre.h"
#include "util/module1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <thread>

namespace velmo::reports {

namespace {
// The item widgets and ModelloRighe both answer this role on column 0, which lets tagRiga read the
// tag through a plain model index whichever list it is given.
constexpr int kRuoloTag = Qt::UserRole + 1;
}

// Sets the list up empty: headings, widths and alignments. It must run before riempieLista, which
// takes the column count and the alignments from the header set here.
void preparaLista(QTreeWidget& lista, const std::vector<ColonnaTwip>& colonne) {
    lista.clear();
    // With sorting on, the widget would place rows by its own order as they are added and the
    // totals would leave the foot.
    lista.setSortingEnabled(false);
    lista.setRootIsDecorated(false);
    lista.setUniformRowHeights(true);
    lista.setAllColumnsShowFocus(true);
    lista.setAlternatingRowColors(true);
    lista.setColumnCount(int(colonne.size()));
    QStringList titoli;
    for (const ColonnaTwip& c : colonne)
        titoli << c.titolo;
    lista.setHeaderLabels(titoli);
    for (int i = 0; i < int(colonne.size()); ++i) {
        lista.setColumnWidth(i, colonne[size_t(i)].larghezza / util::TWIPS_PER_PIXEL);
        lista.headerItem()->setTextAlignment(
            i, (colonne[size_t(i)].destra ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    // setSortingEnabled(false) also makes the header deaf to clicks, so this has to come after it.
    lista.header()->setSectionsClickable(true);
}

// Builds every item first and adds them in one call, at which point the list takes ownership of
// them. Column 0 shows the line's testo, and cell c goes to column c + 1.
void riempieLista(QTreeWidget& lista, const std::vector<LineaLista>& righe) {
    const int n = lista.columnCount();
    std::vector<Qt::Alignment> allinea(size_t(qMax(n, 0)));
    for (int i = 0; i < n; ++i)
        allinea[size_t(i)] = Qt::Alignment(lista.headerItem()->textAlignment(i));
    QList<QTreeWidgetItem*> voci;
    voci.reserve(qsizetype(righe.size()));
    for (const LineaLista& r : righe) {
        auto* it = new QTreeWidgetItem;
        it->setText(0, r.testo);
        it->setData(0, kRuoloTag, r.tag);
        for (int c = 0; c < r.celle.size(); ++c) {
            it->setText(c + 1, r.celle[c]);
            // A line may have more cells than the list has columns; the extra ones have no entry
            // in allinea.
            if (c + 1 < n)
                it->setTextAlignment(c + 1, allinea[size_t(c + 1)]);
        }
        voci << it;
    }
    lista.addTopLevelItems(voci);
    // Columns as wide as their texts (the first rows tell: a list can hold an archive).
    const QFontMetrics fm(lista.font());
    // The width set by preparaLista is a minimum. With a column of 80 pixels, a heading 60 wide
    // and a widest text of 90, the candidates are 80, 76 and 102, and 102 is set. A longer text
    // after the first 500 rows does not widen the column.
    for (int c = 0; c < n; ++c) {
        int larga = fm.horizontalAdvance(lista.headerItem()->text(c)) + 16;
        for (size_t i = 0; i < righe.size() && i < 500; ++i) {
            const QString& t = c == 0 ? righe[i].testo : (c - 1 < righe[i].celle.size() ? righe[i].celle[c - 1] : QString());
            larga = qMax(larga, fm.horizontalAdvance(t) + 12);
        }
        lista.setColumnWidth(c, qMax(lista.columnWidth(c), larga));
    }
}

QString tagRiga(const QTreeWidgetItem& riga) { return riga.data(0, kRuoloTag).toString(); }

std::vector<LineaLista> righeLista(const QTreeWidget& lista) {
    std::vector<LineaLista> out;
    const int n = lista.topLevelItemCount();
    out.reserve(size_t(qMax(n, 0)));
    for (int i = 0; i < n; ++i) {
        const QTreeWidgetItem* it = lista.topLevelItem(i);
        LineaLista r;
        r.testo = it->text(0);
        r.tag = it->data(0, kRuoloTag).toString();
        for (int c = 1; c < it->columnCount(); ++c)
            r.celle << it->text(c);
        out.push_back(std::move(r));
    }
    return out;
}

// ordineInverso is flipped before sorting, so a caller starting from 0 gets descending order
// first, then ascending. The flag is shared by all columns: choosing another column continues the
// alternation.
void ordinaLista(QTreeWidget& lista, int colonna, int& ordineInverso) {
    ordineInverso = ordineInverso == 0 ? 1 : 0;
    // The totals and summary lines at the foot stay there, in their order.
    QList<QTreeWidgetItem*> piede;
    while (lista.topLevelItemCount() > 0) {
        QTreeWidgetItem* ultimo = lista.topLevelItem(lista.topLevelItemCount() - 1);
        const QString testo = ultimo->text(0);
        // A foot line has no tag and its first column is empty or "*". The first line from the
        // bottom that fails this ends the search, so a similar line higher up is sorted with the
        // rest.
        if (!ultimo->data(0, kRuoloTag).toString().isEmpty() || !(testo.isEmpty() || testo == QLatin1String("*")))
            break;
        piede.prepend(lista.takeTopLevelItem(lista.topLevelItemCount() - 1));
    }
    lista.sortItems(colonna, ordineInverso == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    lista.addTopLevelItems(piede);
}

std::vector<LineaLista> RigheDifferite::tutte() const {
    std::vector<LineaLista> out;
    out.reserve(conta());
    for (size_t i = 0; i < conta(); ++i)
        out.push_back(riga(i));
    return out;
}

// Keeps the headings in the shape of a row too: the first title in testo, the others in celle. The
// conditional yields a reference, and emplace_back adds a cell only for columns after the first.
void ModelloRighe::intestazioni(std::vector<ColonnaTwip> colonne) {
    colonne_ = std::move(colonne);
    intestazione_ = {};
    for (size_t c = 0; c < colonne_.size(); ++c)
        (c == 0 ? intestazione_.testo : intestazione_.celle.emplace_back()) = colonne_[c].titolo;
}

void ModelloRighe::imposta(std::vector<ColonnaTwip> colonne, std::vector<LineaLista> righe) {
    beginResetModel();
    intestazioni(std::move(colonne));
    righe_ = std::move(righe);
    differite_.reset();
    posti_.clear();
    scritte_.clear();
    conta_ = righe_.size();
    endResetModel();
}

void ModelloRighe::imposta(std::vector<ColonnaTwip> colonne, std::shared_ptr<const RigheDifferite> righe) {
    beginResetModel();
    intestazioni(std::move(colonne));
    // The last run's lines, a year of an article's movements, are let go beside the new run:
    // plain values and texts, nothing of the windows.
    struct Precedenti {
        std::shared_ptr<const RigheDifferite> differite;
        std::vector<LineaLista> righe;
        std::deque<LineaLista> scritte;
    };
    auto via = std::make_unique<Precedenti>(Precedenti{std::move(differite_), std::move(righe_), std::move(scritte_)});
    // Only a sole owner gains from the thread, since otherwise the rows live on with their other
    // holder. When no thread is started, `via` frees its contents here on return.
    if (via->differite && via->differite.use_count() == 1)
        std::thread([via = std::move(via)] {}).detach();
    differite_ = std::move(righe);
    righe_.clear();
    scritte_.clear();
    conta_ = differite_ ? differite_->conta() : 0;
    // The old pointers led into the deque just given away, so all are replaced. Null means the
    // line is not yet written.
    posti_.assign(conta_, nullptr);
    endResetModel();
}

// Writes a deferred line on first request and keeps it. scritte_ is a deque because adding at its
// end leaves earlier elements where they are, so the pointers in posti_ and references held by
// callers stay good until the next imposta or ordina.
const LineaLista& ModelloRighe::riga(size_t i) const {
    // Once every line is written (a print, a sort) the lines are read in order.
    if (!differite_ || !righe_.empty())
        return righe_[i];
    if (!posti_[i])
        posti_[i] = &scritte_.emplace_back(differite_->riga(i));
    return *posti_[i];
}

// Returns a copy without recording the line in posti_, so measuring hundreds of rows does not fill
// the store of written lines.
LineaLista ModelloRighe::vista(size_t i) const {
    if (!differite_ || !righe_.empty())
        return righe_[i];
    return posti_[i] ? *posti_[i] : differite_->vista(i);
}

LineaLista ModelloRighe::copiaRiga(size_t i) const {
    if (!differite_ || !righe_.empty())
        return righe_[i];
    return posti_[i] ? *posti_[i] : differite_->riga(i);
}

// A line already written is returned as it is, and only the others go through stampata. The two
// can differ: RigheInventario leaves testo empty in stampata but fills it with the lower-case code
// in riga, while the tag is the same in both.
LineaLista ModelloRighe::copiaStampa(size_t i) const {
    if (!differite_ || !righe_.empty())
        return righe_[i];
    return posti_[i] ? *posti_[i] : differite_->stampata(i);
}

// Writes all the lines at once and keeps them; from then on riga and the copying methods read
// righe_. The lines already written are copied, not moved, for the sake of references still held.
const std::vector<LineaLista>& ModelloRighe::righe() const {
    if (differite_ && righe_.empty() && conta_ > 0) {
        // The lines shown keep where they are: a caller may hold one.
        righe_.reserve(conta_);
        for (size_t i = 0; i < conta_; ++i)
            righe_.push_back(posti_[i] ? *posti_[i] : differite_->riga(i));
    }
    return righe_;
}

// Unlike righe, leaves the model as it was: the deferred lines are written into the result only.
std::vector<LineaLista> ModelloRighe::copia() const {
    if (!differite_ || !righe_.empty())
        return righe_;
    std::vector<LineaLista> out;
    out.reserve(conta_);
    for (size_t i = 0; i < conta_; ++i)
        out.push_back(copiaRiga(i));
    return out;
}

// Lines with equal text keep their order both ways. In an inventory sorted by code, the variants
// carry the same lower-case code as their article and so stay below it.
void ModelloRighe::ordina(int colonna, bool discendente) {
    // Sorting moves the lines: each is written first.
    righe();
    differite_.reset();
    posti_.clear();
    scritte_.clear();
    // The totals and summary lines at the foot stay there, in their order.
    size_t fine = righe_.size();
    // For three articles and the two totals of the inventory, `fine` goes from 5 to 3 and only the
    // first three lines are sorted.
    while (fine > 0 && righe_[fine - 1].tag.isEmpty() &&
           (righe_[fine - 1].testo.isEmpty() || righe_[fine - 1].testo == QLatin1String("*")))
        --fine;
    // As an item list compares its lines: by the column's text in the user's language, a line
    // without the cell as one with it empty.
    auto prima = [colonna](const LineaLista& a, const LineaLista& b) {
        return a.text(colonna).localeAwareCompare(b.text(colonna)) < 0;
    };
    beginResetModel();
    // Descending swaps the arguments rather than negating the result: a negated comparison would
    // call equal lines less than each other, which stable_sort does not allow.
    if (discendente)
        std::stable_sort(righe_.begin(), righe_.begin() + qsizetype(fine),
                         [&](const LineaLista& a, const LineaLista& b) { return prima(b, a); });
    else
        std::stable_sort(righe_.begin(), righe_.begin() + qsizetype(fine), prima);
    endResetModel();
}

// Rows have no children, so a valid parent counts zero.
int ModelloRighe::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(conta_); }

int ModelloRighe::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(colonne_.size()); }

QVariant ModelloRighe::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(conta_) || index.column() >= int(colonne_.size()))
        return {};
    // The view asks for data as rows come into sight, and this call is what writes a deferred
    // line.
    const LineaLista& r = riga(size_t(index.row()));
    const int c = index.column();
    const bool cella = c == 0 || c - 1 < r.celle.size();
    switch (role) {
    case Qt::DisplayRole:
        return cella ? QVariant(r.text(c)) : QVariant();
    case Qt::TextAlignmentRole:
        if (c == 0 || !cella)
            return {};
        return QVariant::fromValue((colonne_[size_t(c)].destra ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case kRuoloTag:
        return c == 0 ? QVariant(r.tag) : QVariant();
    default:
        return {};
    }
}

QVariant ModelloRighe::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= int(colonne_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return colonne_[size_t(section)].titolo;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((colonne_[size_t(section)].destra ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags ModelloRighe::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

ListaRighe::ListaRighe(QWidget* parent) : QTreeView(parent), modello_(new ModelloRighe(this)) {
    setModel(modello_);
    forms::disegnoCelle(*this);
    setSortingEnabled(false);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setAlternatingRowColors(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsClickable(true);
}

// The model is filled before the widths: larghezze reads its rows, and the header has sections to
// size only once the columns exist.
void ListaRighe::mostra(const std::vector<ColonnaTwip>& colonne, std::vector<LineaLista> righe) {
    modello_->imposta(colonne, std::move(righe));
    larghezze(colonne);
}

void ListaRighe::mostra(const std::vector<ColonnaTwip>& colonne, std::shared_ptr<const RigheDifferite> righe) {
    modello_->imposta(colonne, std::move(righe));
    larghezze(colonne);
}

namespace {

// Whether in `font` every digit is as wide as the others and no two are kerned or joined: a text
// of digits is then as wide as any other of its length, and a longer one no narrower. Asked once
// for each font.
bool cifreUniformi(const QFont& font) {
    static QHash<QString, bool> noti;
    const QString chiave = font.key();
    if (auto it = noti.constFind(chiave); it != noti.constEnd())
        return *it;
    const QFontMetricsF fm(font);
    const qreal una = fm.horizontalAdvance(QLatin1Char('0'));
    bool uniformi = una > 0;
    QString coppie;
    for (char a = '0'; a <= '9'; ++a) {
        uniformi = uniformi && fm.horizontalAdvance(QLatin1Char(a)) == una;
        for (char b = '0'; b <= '9'; ++b)
            coppie.append(QLatin1Char(a)).append(QLatin1Char(b));
    }
    // The hundred pairs make 200 characters, whose width must be exactly 200 times that of one
    // digit. A font failing by a rounding error is merely treated as uneven, and its numbers are
    // measured one by one.
    uniformi = uniformi && fm.horizontalAdvance(coppie) == una * qreal(coppie.size());
    noti.insert(chiave, uniformi);
    return uniformi;
}

} // namespace

void ListaRighe::larghezze(const std::vector<ColonnaTwip>& colonne) {
    // Columns as wide as their texts (the first rows tell: a list can hold an archive).
    const QFontMetrics fm(font());
    // A column of numbers, each other than the one before (a card's operations): only a number
    // longer than those measured can be wider.
    const bool cifre = cifreUniformi(font());
    const size_t n = std::min<size_t>(size_t(modello_->rowCount()), 500);
    const int nc = int(colonne.size());
    // The first rows repeat their codes, days and kinds: each distinct text measured once, and a
    // text the row before had in the same column not looked at again.
    QHash<QString, int> misure;
    std::vector<int> larga(static_cast<size_t>(nc)), cifreMisurate(static_cast<size_t>(nc));
    for (int c = 0; c < nc; ++c)
        larga[size_t(c)] = fm.horizontalAdvance(colonne[size_t(c)].titolo) + 16;
    // A named empty string lets the conditionals below yield references; a temporary would copy
    // each cell's text.
    static const QString vuota;
    LineaLista prima;
    for (size_t i = 0; i < n; ++i) {
        LineaLista r = modello_->vista(i);
        for (int c = 0; c < nc; ++c) {
            const QString& t = c == 0 ? r.testo : (c - 1 < r.celle.size() ? r.celle[c - 1] : vuota);
            if (i > 0) {
                const QString& p = c == 0 ? prima.testo : (c - 1 < prima.celle.size() ? prima.celle[c - 1] : vuota);
                if (p == t)
                    continue;
            }
            if (cifre && caselle::soloCifre(t)) {
                // With "120", "98" and "1045" in a column, "120" is measured, "98" is skipped as
                // no longer than three digits, and "1045" is measured.
                if (t.size() <= cifreMisurate[size_t(c)])
                    continue;
                cifreMisurate[size_t(c)] = int(t.size());
            }
            // One table serves all columns, since they share the font.
            auto it = misure.constFind(t);
            if (it == misure.constEnd())
                it = misure.insert(t, fm.horizontalAdvance(t));
            larga[size_t(c)] = qMax(larga[size_t(c)], *it + 12);
        }
        prima = std::move(r);
    }
    for (int c = 0; c < nc; ++c) {
        // The header may hold the width to its own limits, so the value it accepted is read back
        // before being compared with the measured one.
        setColumnWidth(c, colonne[size_t(c)].larghezza / util::TWIPS_PER_PIXEL);
        setColumnWidth(c, qMax(columnWidth(c), larga[size_t(c)]));
    }
}

int ListaRighe::topLevelItemCount() const { return modello_->rowCount(); }

// The pointer is good until the list is next filled or sorted; null for an index out of range.
const LineaLista* ListaRighe::topLevelItem(int i) const {
    return i >= 0 && i < topLevelItemCount() ? &modello_->riga(size_t(i)) : nullptr;
}

std::vector<LineaLista> righeLista(const ListaRighe& lista) { return lista.copia(); }

void mostraLista(QTreeView& lista, const std::vector<ColonnaTwip>& colonne, std::vector<LineaLista> righe) {
    if (auto* l = qobject_cast<ListaRighe*>(&lista)) {
        l->mostra(colonne, std::move(righe));
    } else if (auto* l = qobject_cast<QTreeWidget*>(&lista)) {
        preparaLista(*l, colonne);
        riempieLista(*l, righe);
    }
}

// Null rows empty a ListaRighe but leave a QTreeWidget as it was.
void mostraLista(QTreeView& lista, const std::vector<ColonnaTwip>& colonne, std::shared_ptr<const RigheDifferite> righe) {
    if (auto* l = qobject_cast<ListaRighe*>(&lista))
        l->mostra(colonne, std::move(righe));
    else if (righe)
        mostraLista(lista, colonne, righe->tutte());
}

void ordinaLista(QTreeView& lista, int colonna, int& ordineInverso) {
    // The widget version flips ordineInverso itself, so this returns before the flip below; two
    // flips would cancel out.
    if (auto* l = qobject_cast<QTreeWidget*>(&lista))
        return ordinaLista(*l, colonna, ordineInverso);
    ordineInverso = ordineInverso == 0 ? 1 : 0;
    if (auto* m = qobject_cast<ModelloRighe*>(lista.model()))
        m->ordina(colonna, ordineInverso == 1);
}

QString tagRiga(const QTreeView& lista, int riga) {
    return lista.model() ? lista.model()->index(riga, 0).data(kRuoloTag).toString() : QString();
}

void altezzaFinestra(QWidget& finestra, int twips) {
    // Clears only these two state bits and keeps the others, before the new height is applied.
    finestra.setWindowState(finestra.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    forms::tornaAllaMisura(finestra);
    forms::dimensiona(finestra, QSize(0, twips / util::TWIPS_PER_PIXEL));
}

void altezzaLista(QWidget& finestra, int twips) {
    finestra.setWindowState(finestra.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    forms::crescePerLista(finestra, QSize(0, twips / util::TWIPS_PER_PIXEL));
}

} // namespace velmo::reports
