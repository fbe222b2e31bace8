#pragma once
// frmParametriart ("Filtro per stampa articoli"): the article filter of the article list ("AA"),
// the below-minimum list ("SC") and the price lists ("LI"). F5 opens the selection, one record
// per article and store, and shows it in frmStasottosco above this window.
#include "platform/db.h"
#include "articles/finestra_filtro.h"
#include "ui_frmParametriart.h"

#include <optional>

namespace velmo::reports {

class CampiFiltro;

class frmParametriart : public articles::FinestraFiltro, public Ui::frmParametriart {
    Q_OBJECT
    Q_PROPERTY(QString COSA_RICHIAMO MEMBER COSA_RICHIAMO)
public:
    frmParametriart();

    QString COSA_RICHIAMO; // "AA", "SC" or "LI", set by the menu before the window is shown

    void ESEGUEtastoF5();
    void ESEGUEtastoESC();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;

private:
    // The identifier its position and size are saved under, by what it filters.
    QString posizione() const;
    CampiFiltro* campi_ = nullptr;
    std::optional<db::Recordset> selezione_;
};

frmParametriart& parametriart();

} // namespace velmo::reports
