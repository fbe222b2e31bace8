#pragma once
// frmAcqMaster: the stock-load entry dialog ("Gestione carico magazzino"). The user picks the
// supplier and the kind of supplier document, types its number and date, and starts a new
// load (F11), recalls a load of the supplier (F5), the last invoice or delivery-note load
// (F1, F7) or goes to the purchase window's search (F8). Each command that succeeds opens a
// new purchase window and closes the dialog.
#include "purchases/ingresso_acquisti.h"
#include "ui_frmAcqMaster.h"

namespace velmo::util {
class CommandRegistry;
}

namespace velmo::purchases {

class frmAcqMaster : public DialogoIngresso, public Ui::frmAcqMaster {
    Q_OBJECT
public:
    frmAcqMaster();

    void INSERISCEoperazione();
    void RICHIAMAoperazione();
    void RICHIAMAultimo(const QString& tipo); // "FT" or "DDT"
    void APREmenuricerca();

protected:
    void nuovaOperazione() override { INSERISCEoperazione(); }
};

class frmResoMaster;

// The two entry dialogs (single instances) and their commands "frmAcqMaster", "frmResoMaster".
void registraAcquisti(util::CommandRegistry& r);

} // namespace velmo::purchases
