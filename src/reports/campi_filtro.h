#pragma once
// The article filter panel (articles/pannello_filtro.h) as the report filter windows set it: a
// text box leaves the window's keys as they were; the date boxes, the code box and the lists turn
// them off (but the correlations and the valuation); the fields read into the inventory's filters.
#include "articles/pannello_filtro.h"
#include "reports/inventario.h"

namespace velmo::reports {

class CampiFiltro : public articles::PannelloFiltro {
public:
    // `f5`: the text boxes whose F5 runs the window's F5 whatever its keys.
    CampiFiltro(Form& finestra, std::function<QString()> posizione, std::function<void(int)> tasto,
                QStringList f5 = {});

    // The lists filled afresh, the sort list on its description entry.
    void carica();
    // The filters as the fields give them; a list whose text names no code is emptied.
    FiltriInventario filtri();
};

// The code of a list's entry; a list whose text names none is emptied.
inline QString codiceCombo(QComboBox* c) { return articles::PannelloFiltro::codiceDi(c); }

} // namespace velmo::reports
