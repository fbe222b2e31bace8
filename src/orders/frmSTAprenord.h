#pragma once
// frmSTAprenord ("Filtro per consultazione ordini e prenotazioni"): a filter page that chooses
// articles, and a list page that shows for each its stock, the quantities still to order and
// ordered, its bookings and what of them is in envelopes; from the list the shop generates the
// order proposals from the bookings, corrects an article's order quantities and prints the list.
#include "orders/prenotazioni_ordini.h"
#include "articles/finestra_filtro.h"
#include "ui_frmSTAprenord.h"

#include <QList>

namespace velmo::orders {

class frmSTAprenord : public articles::FinestraFiltro, public Ui::frmSTAprenord {
    Q_OBJECT
public:
    frmSTAprenord();

    bool paginaLista = false;        // the list page is shown
    int direzioneOrdine = 0;         // the last sort by a column: 0 ascending, 1 descending
    bool prenotazioniRicalcolate = false;
    QString stampanteIniziale;       // the printer when the window loaded

    void ESEGUEtasto(int tasto);     // 0 Esc, 1..11 F1..F11 (the buttons)
    void IMPOSTAtastifiltro();
    void IMPOSTAtastilista();
    void AZZERAfiltro();
    void ELABORAlista();
    void GENERAordineautomatico();
    void MODIFICAquantitaordine(const QString& modo);
    void SCEGLIEstampante();
    void STAMPAlista(const QString& modo);
    void COrpo_ColumnClick(int colonna);

    // The row of the list at a shown position (0-based), as it was filled; null for none.
    const RigaPrenord* riga(int posizione) const;
    QString cella(int posizione, int colonna) const;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void mostraFiltro();
    void impostaAltezza(int twips, int larghezzaMinima = 0);
    void spunta(int posizione, bool si);
    QList<RigaPrenord> righe_;
};

frmSTAprenord& staprenord();

} // namespace velmo::orders
