#pragma once
// The list of a report window: rows of texts that the window shows, the print lays out and the
// telematic file reads, in the order the user sees them. Cells beyond the visible columns are
// kept with the row (sort keys and codes the user does not see).
//
// Rows belong to groups that a sort moves as a whole: a document of several VAT rates keeps
// its rows together, and a group marked as last (the totals row) stays at the end.
#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class QTableView;
class QWidget;

namespace velmo::accounting {

// A row of an accounting list, kept with the rows of its group: its texts are all cells, the
// row's own text the first.
struct RigaRaggruppata {
    QStringList celle;   // cell 0 is the row's own text
    QString tag;         // shown when the row is clicked (open items, fiscal forms)
    int gruppo = -1;     // rows of one group stand together; -1: a group of its own
    bool ultima = false; // the group stays at the end of the list whatever the sort

    QString cella(int i) const { return i < celle.size() ? celle.at(i) : QString(); }
};

// A column of an accounting list, its width in pixels.
struct ColonnaPixel {
    QString intestazione;
    int larghezza = 0;       // pixels; 0 hides the column
    bool destra = false;     // right-aligned
    int chiave = -1;         // the cell a click on this head sorts by (-1: the column itself)
};

class ModelloReport : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloReport(QObject* parent = nullptr);

    void impostaColonne(std::vector<ColonnaPixel> colonne);
    const std::vector<ColonnaPixel>& colonne() const { return colonne_; }
    void impostaRighe(std::vector<RigaRaggruppata> righe);
    void svuota();
    // Empties the list and hands its rows over: the next list of the same kind writes its rows
    // into their room instead of freeing it and asking for more.
    std::vector<RigaRaggruppata> cediRighe();
    const std::vector<RigaRaggruppata>& righe() const { return righe_; }
    const RigaRaggruppata& riga(int i) const { return righe_.at(static_cast<size_t>(i)); }
    int conta() const { return static_cast<int>(righe_.size()); }

    // Sorts the groups as text on a cell, descending or not. A group's key is its first row's
    // cell, or, when the first row has no such cell, the cell of the last row that holds it
    // (the hidden keys stand on a document's last row). Groups marked as last keep their place.
    void ordina(int cella, bool discendente);

    // Shows the model in a view with its widths, as a report list: whole rows picked one at a
    // time, read-only, alternating colours, no row heads, rows 18 pixels high.
    void preparaVista(QTableView& vista) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ColonnaPixel> colonne_;
    std::vector<RigaRaggruppata> righe_;
};

// Fits a report window's height to what it shows now (the parameters or the list), in its
// frame of the main window when it has one.
void adattaAltezza(QWidget& finestra);

// The text of a right-aligned amount cell: padded with blanks in front up to `larghezza`,
// never cut.
QString allineaImporto(const QString& testo, int larghezza);

} // namespace velmo::accounting
