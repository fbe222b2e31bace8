#pragma once
// frmCatalogo ("Catalogo", "Catalogo di varia"): the catalogue browser. It holds the catalogue in
// DBcatalogo from its activation to its unload (so the update runs wait until it is closed),
// searches titles by the keys F1 F2 F3 F6 F7 F10 (ricerca_catalogo.h) and shows the title's
// card; opened from the article editor (DA_DOVE "ARTICOLI"), F9 hands the title over to it.
#include "articles/ricerca_catalogo.h"
#include "platform/forms.h"
#include "ui_frmCatalogo.h"

#include <memory>

namespace velmo::articles {

class frmCatalogo : public Form, public Ui::frmCatalogo {
    Q_OBJECT
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
    Q_PROPERTY(QString ARK_vio MEMBER ARK_vio)
    Q_PROPERTY(QString DA_elenco MEMBER DA_elenco)
public:
    frmCatalogo();

    // Members for one opening: back to the school-book catalogue and plain browsing at unload.
    QString DA_DOVE;
    QString ARK_vio;
    QString DA_elenco;
    StatoRicercaCatalogo stato;   // TESTOricerca, TITOLOtrovato

    bool schedaVisibile() const { return !codiceScheda_.isEmpty(); }
    const QString& codiceScheda() const { return codiceScheda_; }

    // A search key ("F1" ...): the checks of the key, then the search and the title's card.
    void CERCA(int tasto);
    // Loads the card of the title with that internal code; false when there is none.
    bool CARICAscheda(const QString& codice);
    void ESPORTAtitolo();
    void ESEGUEtastoESC();

protected:
    void Form_Activate() override;
    void Form_Unload() override;

private:
    void svuotaScheda();
    void impostaTasti();
    QString cerca(const QString& tasto);
    QString codiceScheda_;
    bool attivato_ = false;
    bool esportato_ = false;
    std::unique_ptr<forms::Campi> campi_; // the boxes' own keys
};

} // namespace velmo::articles
