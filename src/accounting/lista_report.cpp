/*
 * Holds the rows of a report list as a table model, sorts them by whole groups and sets up the
 * view that shows them. The column and row setters and the handing over of rows each run inside a
 * model reset, so an attached view drops its old indexes and reads everything again. Sorting
 * rebuilds the row vector and passes it through the same row setter. The columns must be set
 * before the view is prepared, because widths and hidden columns are copied to the view at that
 * moment only.
 */
#include "accounting/lista_report.h"

#include "platform/dimensioni.h"
#include "platform/disegno_celle.h"

#include <QFont>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace velmo::accounting {

ModelloReport::ModelloReport(QObject* parent) : QAbstractTableModel(parent) {}

void ModelloReport::impostaColonne(std::vector<ColonnaPixel> colonne) {
    beginResetModel();
    colonne_ = std::move(colonne);
    endResetModel();
}

void ModelloReport::impostaRighe(std::vector<RigaRaggruppata> righe) {
    beginResetModel();
    righe_ = std::move(righe);
    endResetModel();
}

void ModelloReport::svuota() { impostaRighe({}); }

std::vector<RigaRaggruppata> ModelloReport::cediRighe() {
    beginResetModel();
    std::vector<RigaRaggruppata> righe = std::move(righe_);
    // A moved-from vector is only guaranteed to be valid, not empty; clearing it makes the row
    // count zero before the reset ends.
    righe_.clear();
    endResetModel();
    return righe;
}

void ModelloReport::ordina(int cella, bool discendente) {
    struct Gruppo {
        size_t inizio, fine; // [inizio, fine)
        QString chiave;
        bool ultimo;
    };
    std::vector<Gruppo> gruppi;
    for (size_t i = 0; i < righe_.size();) {
        size_t j = i + 1;
        // Only adjacent rows with the same number join: groups 4, 4, -1, -1 give the ranges [0,2),
        // [2,3) and [3,4). Rows of one group that arrive apart are sorted as separate groups.
        if (righe_[i].gruppo >= 0)
            while (j < righe_.size() && righe_[j].gruppo == righe_[i].gruppo)
                ++j;
        Gruppo g{i, j, righe_[i].cella(cella), righe_[i].ultima};
        // A first row too short for this cell leaves the key empty, so the group is searched from
        // its end. If no row is long enough the key stays empty and sorts before any text when
        // ascending.
        if (righe_[i].celle.size() <= cella)
            for (size_t k = j; k > i; --k)
                if (righe_[k - 1].celle.size() > cella) {
                    g.chiave = righe_[k - 1].cella(cella);
                    break;
                }
        gruppi.push_back(std::move(g));
        i = j;
    }
    // Both steps are stable: the fixed groups keep their relative order, and groups with equal
    // keys keep theirs in either direction. The first row's flag decides for its whole group.
    auto fissi = std::stable_partition(gruppi.begin(), gruppi.end(), [](const Gruppo& g) { return !g.ultimo; });
    std::stable_sort(gruppi.begin(), fissi, [discendente](const Gruppo& a, const Gruppo& b) {
        // The comparison is textual, so "100" comes before "20"; numbers and dates need a key cell
        // written in a form that sorts as text.
        const int c = QString::compare(a.chiave, b.chiave);
        return discendente ? c > 0 : c < 0;
    });
    std::vector<RigaRaggruppata> nuove;
    nuove.reserve(righe_.size());
    // The rows are moved out, leaving hollow ones in the model until the new vector replaces them
    // below.
    for (const Gruppo& g : gruppi)
        for (size_t k = g.inizio; k < g.fine; ++k)
            nuove.push_back(std::move(righe_[k]));
    impostaRighe(std::move(nuove));
}

namespace {

// The column heads of a report list, as the table's own, their size measured again only when
// what it is measured from changes: a list that takes other rows has the same heads, and each
// F5 would otherwise measure every heading anew.
class TestateElenco : public QHeaderView {
public:
    explicit TestateElenco(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        // As a table makes its own heads.
        setSectionsClickable(true);
        setHighlightSections(true);
    }

    QSize sizeHint() const override {
        QStringList chiave;
        // A hidden section adds a marker instead of its heading, so hiding or showing a column
        // also changes the key and forces a new measure.
        if (const QAbstractItemModel* m = model())
            for (int i = 0; i < count(); ++i)
                chiave << (isSectionHidden(i) ? QStringLiteral("\x01") : m->headerData(i, orientation()).toString());
        const bool uguale = misura_.isValid() && chiave == chiave_ && font() == font_ && style() == stile_ &&
                            isSortIndicatorShown() == indicatore_;
        if (!uguale) {
            misura_ = QHeaderView::sizeHint();
            chiave_ = chiave;
            font_ = font();
            stile_ = style();
            indicatore_ = isSortIndicatorShown();
        }
        return misura_;
    }

private:
    mutable QSize misura_;
    mutable QStringList chiave_;
    mutable QFont font_;
    mutable const QStyle* stile_ = nullptr;
    mutable bool indicatore_ = false;
};

} // namespace

void ModelloReport::preparaVista(QTableView& vista) const {
    // The header goes in first: the widths and hidden flags set below are stored in it, and
    // replacing it later would lose them.
    vista.setHorizontalHeader(new TestateElenco(&vista));
    vista.setModel(const_cast<ModelloReport*>(this));
    // A register shows a hundred thousand rows: each screenful drawn as the style draws it, faster.
    forms::disegnoCelle(vista);
    for (int c = 0; c < static_cast<int>(colonne_.size()); ++c) {
        const int w = colonne_[static_cast<size_t>(c)].larghezza;
        vista.setColumnHidden(c, w == 0);
        if (w > 0)
            vista.setColumnWidth(c, w);
    }
    vista.setSelectionBehavior(QAbstractItemView::SelectRows);
    vista.setSelectionMode(QAbstractItemView::SingleSelection);
    vista.setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista.setAlternatingRowColors(true);
    vista.verticalHeader()->setVisible(false);
    vista.verticalHeader()->setDefaultSectionSize(18);
}

int ModelloReport::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : conta(); }

int ModelloReport::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(colonne_.size());
}

// Cells past the last column never get here through the view, since the column count covers the
// visible and hidden columns only. A row shorter than the columns yields empty text.
QVariant ModelloReport::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= conta())
        return {};
    const ColonnaPixel& c = colonne_.at(static_cast<size_t>(index.column()));
    if (role == Qt::DisplayRole)
        return riga(index.row()).cella(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (c.destra ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

QVariant ModelloReport::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section >= static_cast<int>(colonne_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return colonne_[static_cast<size_t>(section)].intestazione;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (colonne_[static_cast<size_t>(section)].destra ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

void adattaAltezza(QWidget& finestra) {
    // The height follows the hint up or down, while the width never shrinks: a window 900 wide
    // with a hint of 700 by 400 asks for 900 by 400.
    const QSize voluta = finestra.sizeHint().expandedTo(finestra.minimumSizeHint());
    // Within the area the window lies in: moved up where it would run past the foot, its
    // list scrolling where the area is smaller.
    forms::dimensiona(finestra, QSize(qMax(finestra.width(), voluta.width()), voluta.height()));
}

QString allineaImporto(const QString& testo, int larghezza) { return testo.rightJustified(larghezza, QLatin1Char(' ')); }

} // namespace velmo::accounting
