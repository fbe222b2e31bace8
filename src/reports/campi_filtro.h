#pragma once
// The article filter fields that the report filter windows share (same names in every window):
// the description and author boxes, the registry combos checked against their tables, the
// article type, sort order and store combos; their colours, their Enter key and the codes
// they give.
#include "reports/inventario.h"

#include <QObject>

#include <functional>

class QComboBox;
class QWidget;

namespace velmo {
class Form;
}

namespace velmo::reports {

class CampiFiltro : public QObject {
public:
    // `campoEntrato` runs when a combo (other than the correlations and the valuation) or a
    // date box takes the focus; `avanti` moves the focus on from a field.
    CampiFiltro(Form& finestra, std::function<void(QWidget*)> campoEntrato, std::function<void(QWidget*)> avanti);

    // Empties and fills the combos as the window opens (the loaders know the window's name).
    void carica();
    // Every box and combo in the colour of a field without the focus.
    void colora();
    // The filters as the fields give them; a combo whose text has no code is emptied.
    FiltriInventario filtri();
    // The check of a registry combo against its table.
    void controlla(QComboBox* c);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QComboBox* combo(const char* nome) const;
    Form& f_;
    std::function<void(QWidget*)> entrato_, avanti_;
};

// The code of a combo's entry; a combo whose text has none is emptied.
QString codiceCombo(QComboBox* c);

} // namespace velmo::reports
