#pragma once
// The window that shows an article filter panel (pannello_filtro.h), and the panel as the filter dialogs of the order entry and of the
// stock variation set it: the window's keys act while a text box has the focus and not after a
// code list took it; the lists are checked on Enter only; Esc closes, F5 turns the fields into the
// selection (a database error keeps the dialog with its fields).
#include "articles/pannello_filtro.h"
#include "platform/forms.h"

class QComboBox;

namespace velmo::articles {

// A window with the filter panel: the panel takes its keys ahead of its fields and saves its
// size as it closes. The window makes the panel (filtro_) once its form is set up.
class FinestraFiltro : public Form {
    Q_OBJECT
public:
    using Form::Form;

protected:
    void Form_Unload() override;

    PannelloFiltro* filtro_ = nullptr;
};

// `posizione`: the name the dialog's size is saved under; `filtra`: F5's work.
PannelloFiltro* pannelloDialogo(Form& finestra, const QString& posizione, std::function<void()> filtra);

// The school types of the dialogs' list, none chosen.
void caricaTipiScuola(QComboBox* c);

} // namespace velmo::articles
