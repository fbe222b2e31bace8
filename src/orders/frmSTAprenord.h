#pragma once
// frmSTAprenord ("Filtro per consultazione ordini e prenotazioni"): a filter page that chooses
// articles, and a list page that shows for each its stock, the quantities still to order and
// ordered, its bookings and what of them is in envelopes; from the list the shop generates the
// order proposals from the bookings, corrects an article's order quantities and prints the list.
#include "articles/pannello_filtro.h"
#include "orders/prenotazioni_ordini.h"
#include "platform/finestra_elenco.h"
#include "ui_frmSTAprenord.h"

#include <QAbstractTableModel>
#include <QList>

#include <vector>

namespace velmo::orders {

// The list's rows shown through a model, in the order shown: each line a row of the list, its
// check mark and its texts, so that thousands of articles need no item per cell. Sorting on a
// column orders the rows by its texts as the item lists do, keeping the order of equal texts.
class ModelloPrenord : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void imposta(QList<RigaPrenord> righe);
    const RigaPrenord* riga(int posizione) const;
    RigaPrenord* riga(int posizione);
    QString testo(int posizione, int colonna) const;
    // A shown figure written again after its row's quantity changed.
    void cambiaTesto(int posizione, int colonna, const QString& testo);
    void spunta(int posizione, bool si);
    void ordina(int colonna, bool discendente);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

private:
    QList<RigaPrenord> righe_;
    std::vector<int> ordine_;     // the row shown at each position
    std::vector<char> spuntate_;  // by row, so that a mark follows its row
};

class frmSTAprenord : public forms::FinestraElenco, public Ui::frmSTAprenord {
    Q_OBJECT
public:
    frmSTAprenord();

    bool& paginaLista = LISTAattiva; // the frame's list page
    int direzioneOrdine = 0;         // the last sort by a column: 0 ascending, 1 descending
    bool prenotazioniRicalcolate = false;

    void IMPOSTAtastifiltro();
    void IMPOSTAtastilista();
    void AZZERAfiltro();
    void ELABORAlista();
    void GENERAordineautomatico();
    void MODIFICAquantitaordine(const QString& modo);
    void COrpo_ColumnClick(int colonna);

    // The row of the list at a shown position (0-based), as it was filled; null for none.
    const RigaPrenord* riga(int posizione) const;
    QString cella(int posizione, int colonna) const;
    // The row at a position checked (and made the current one) or not.
    void spunta(int posizione, bool si);
    ModelloPrenord* modello = nullptr;

protected:
    void caricaFinestra() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void ELABORA() override;
    // On the filters the code box's search keys; on the list F1, F2, F5 and F6.
    bool tasto(int k) override;
    void filtriMostrati() override;
    // Enter and the function keys as the filter panel says (its fields turn them on and off).
    bool tastiAttivi() const override;

private:
    void mostraFiltro();
    void impostaAltezza(int twips, int larghezzaMinima = 0);

    articles::PannelloFiltro* filtro_ = nullptr;
};

frmSTAprenord& staprenord();

} // namespace velmo::orders
