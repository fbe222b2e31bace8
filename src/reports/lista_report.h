#pragma once
// The lists of the report windows. A list is the whole hand-over between a report window and
// its print: each line's first-column text, the code it stands for (its tag, as stored, where
// the list may show it in lower case) and the cells of the further columns.
#include <QString>
#include <QStringList>

#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace velmo::reports {

struct RigaReport {
    QString testo;     // first column
    QString tag;       // the code as stored; empty on total lines
    QStringList celle; // the second column onwards
};

struct ColonnaReport {
    QString titolo;
    int larghezza = 1000; // twips
    bool destra = false;
};

// Columns, no rows, sorting off.
void preparaLista(QTreeWidget& lista, const std::vector<ColonnaReport>& colonne);
// Appends the rows in their order.
void riempieLista(QTreeWidget& lista, const std::vector<RigaReport>& righe);
// The rows in the order the list shows them now (after any sorting by the user).
std::vector<RigaReport> righeLista(const QTreeWidget& lista);
// The tag of a list line.
QString tagRiga(const QTreeWidgetItem& riga);
// A click on a column header: the one direction flag of the window flips (1 descending,
// 0 ascending) and the list is sorted on that column's texts. The lines at the foot without a
// tag and without a text (or with "*"), the totals and summaries, stay at the foot.
void ordinaLista(QTreeWidget& lista, int colonna, int& ordineInverso);

// A report window brought back to its normal state and to the height of its filters
// (`twips`, never below what its fields need, never past the area it lies in); inside the main
// window its frame takes it.
void altezzaFinestra(QWidget& finestra, int twips);
// The same for its list, which it grows to within the area it lies in (moving up where it
// would run past its foot); the height of its filters stays the one saved for it.
void altezzaLista(QWidget& finestra, int twips);

} // namespace velmo::reports
