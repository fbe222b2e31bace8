#pragma once
// The article filter panel (pannello_filtro.h) as the filter dialogs of the order entry and of the
// stock variation set it: the window's keys act while a text box has the focus and not after a
// code list took it; the lists are checked on Enter only; Esc closes, F5 turns the fields into the
// selection (a database error keeps the dialog with its fields).
#include "articles/pannello_filtro.h"

class QComboBox;

namespace velmo::articles {

// `posizione`: the name the dialog's size is saved under; `filtra`: F5's work.
PannelloFiltro* pannelloDialogo(Form& finestra, const QString& posizione, std::function<void()> filtra);

// The school types of the dialogs' list, none chosen.
void caricaTipiScuola(QComboBox* c);

} // namespace velmo::articles
