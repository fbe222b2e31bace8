#pragma once
// The about box of the menu item "&Informazioni": the program's release, the schema versions
// of the company archive and of the system database, and the working context. It writes nothing.
#include "platform/forms.h"

#include <QString>

#include <memory>

class QLabel;

namespace Ui {
class frmAbout;
}

namespace velmo::app {

// The text of the box, lines separated by CR LF. A version that is Null reads "Non definita".
QString testoInformazioni();
// Shows the box, modal, with the program's title.
void mostraInformazioni();

// The box: one labelled value per line of the text and the buttons Annulla, Riprova and
// Continua, each of which only closes it (Esc as Annulla).
class frmAbout : public Form {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

protected:
    void Form_Load() override;

private:
    std::unique_ptr<Ui::frmAbout> ui_;
};

} // namespace velmo::app
