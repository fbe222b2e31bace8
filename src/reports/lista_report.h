#pragma once
// The lists of the report windows. A list is the whole hand-over between a report window and
// its print: each line's first-column text, the code it stands for (its tag, as stored, where
// the list may show it in lower case) and the cells of the further columns.
#include "platform/disegno_celle.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QTreeView>

#include <deque>
#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace velmo::reports {

// A line of a report list: the first column's text, the code it stands for, the further cells.
struct LineaLista {
    QString testo;     // first column
    QString tag;       // the code as stored; empty on total lines
    QStringList celle; // the second column onwards

    // The text of a column, as the list shows it.
    QString text(int colonna) const {
        return colonna == 0 ? testo : (colonna - 1 < celle.size() ? celle[colonna - 1] : QString());
    }
};

// A column of a report list, its width in twips (the print's unit).
struct ColonnaTwip {
    QString titolo;
    int larghezza = 1000; // twips
    bool destra = false;
};

// Columns, no rows, sorting off.
void preparaLista(QTreeWidget& lista, const std::vector<ColonnaTwip>& colonne);
// Appends the rows in their order.
void riempieLista(QTreeWidget& lista, const std::vector<LineaLista>& righe);
// The rows in the order the list shows them now (after any sorting by the user).
std::vector<LineaLista> righeLista(const QTreeWidget& lista);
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

// Lines kept as the values they were computed from, each written as its texts only when it is
// asked for: the list asks for the lines it shows (a sort, a print or a check asks for all).
class RigheDifferite {
public:
    virtual ~RigheDifferite() = default;
    virtual size_t conta() const = 0;
    virtual LineaLista riga(size_t i) const = 0;
    // Line i's texts as the list shows them, its tag left empty where writing it costs.
    virtual LineaLista vista(size_t i) const { return riga(i); }
    // Line i as its print reads it: its tag and cells, the first column's text left empty where
    // it only shows the tag another way (the print prints the tag).
    virtual LineaLista stampata(size_t i) const { return riga(i); }
    // Every line written, in order.
    std::vector<LineaLista> tutte() const;
};

// The lines of a report list held as computed and shown through a model, for a list that may
// hold a year of sales: an item for each line cost more than the run. It lays its columns out,
// sorts and hands its lines over as the item lists do, and reads like them (topLevelItemCount,
// topLevelItem, headerItem, columnCount), so that a print or a check reads either kind alike.
class ModelloRighe : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void imposta(std::vector<ColonnaTwip> colonne, std::vector<LineaLista> righe);
    // The same with lines written as they are shown.
    void imposta(std::vector<ColonnaTwip> colonne, std::shared_ptr<const RigheDifferite> righe);
    // Every line, written.
    const std::vector<LineaLista>& righe() const;
    // Every line written into a list of the caller's, the model keeping only those it shows (a
    // print of an archive's list: its lines go with the print).
    std::vector<LineaLista> copia() const;
    // Line i, written if it was not yet.
    const LineaLista& riga(size_t i) const;
    // Line i's shown texts: the written line where there is one, else written without keeping it.
    LineaLista vista(size_t i) const;
    // Line i whole, tag included, the same way: written where it was not, and not kept.
    LineaLista copiaRiga(size_t i) const;
    // Line i as its print reads it (RigheDifferite::stampata), the same way.
    LineaLista copiaStampa(size_t i) const;
    const LineaLista& intestazione() const { return intestazione_; }
    // As ordinaLista sorts an item list: the lines at the foot stay there.
    void ordina(int colonna, bool discendente);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void intestazioni(std::vector<ColonnaTwip> colonne);
    std::vector<ColonnaTwip> colonne_;
    LineaLista intestazione_; // the column titles
    mutable std::vector<LineaLista> righe_;
    // Lines still to be written: their source, and those written already, by position (a list
    // of an archive writes a few hundred of its lines: none is made, or let go, for the others).
    std::shared_ptr<const RigheDifferite> differite_;
    size_t conta_ = 0;
    mutable std::vector<const LineaLista*> posti_; // nullptr: not written yet
    mutable std::deque<LineaLista> scritte_;
};

class ListaRighe : public QTreeView {
    Q_OBJECT
public:
    explicit ListaRighe(QWidget* parent = nullptr);
    // The columns and the lines, as preparaLista and riempieLista lay out an item list.
    void mostra(const std::vector<ColonnaTwip>& colonne, std::vector<LineaLista> righe);
    void mostra(const std::vector<ColonnaTwip>& colonne, std::shared_ptr<const RigheDifferite> righe);
    // The lines in the order the list shows them now.
    const std::vector<LineaLista>& righe() const { return modello_->righe(); }
    std::vector<LineaLista> copia() const { return modello_->copia(); }
    LineaLista copiaRiga(size_t i) const { return modello_->copiaRiga(i); }
    LineaLista copiaStampa(size_t i) const { return modello_->copiaStampa(i); }
    int topLevelItemCount() const;
    const LineaLista* topLevelItem(int i) const;
    const LineaLista* headerItem() const { return &modello_->intestazione(); }
    int columnCount() const { return modello_->columnCount(); }

private:
    void larghezze(const std::vector<ColonnaTwip>& colonne);
    ModelloRighe* modello_;
};

// The lines of a list shown through a model, in the order it shows them.
std::vector<LineaLista> righeLista(const ListaRighe& lista);
// The same lines for a print, in that order: each written as the print reaches it and kept
// nowhere, so that a print of an archive's list holds one line at a time. None without a list.
class RigheInStampa : public RigheDifferite {
public:
    explicit RigheInStampa(const ListaRighe* lista) : lista_(lista) {}
    size_t conta() const override { return lista_ ? size_t(lista_->topLevelItemCount()) : 0; }
    LineaLista riga(size_t i) const override { return lista_->copiaRiga(i); }
    LineaLista stampata(size_t i) const override { return lista_->copiaStampa(i); }

private:
    const ListaRighe* lista_;
};
// For the report windows that show either kind of list: the lines laid out as the kind does,
// a click on a column header, the tag of a line.
void mostraLista(QTreeView& lista, const std::vector<ColonnaTwip>& colonne, std::vector<LineaLista> righe);
void mostraLista(QTreeView& lista, const std::vector<ColonnaTwip>& colonne, std::shared_ptr<const RigheDifferite> righe);
void ordinaLista(QTreeView& lista, int colonna, int& ordineInverso);
QString tagRiga(const QTreeView& lista, int riga);

} // namespace velmo::reports
