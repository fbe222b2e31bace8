#pragma once
// frmParametriart ("Filtro per stampa articoli"): the criteria that choose the articles of the
// article list, the below-minimum list, the price lists (COSA_RICHIAMO "AA", "SC", "LI") and the
// bulk price change ("VARLIS"). F5 hands the rows found to the window of the mode; the filter
// stays open behind a report, whose window reads its date and price-list boxes.
#include "platform/forms.h"
#include "ui_frmParametriart.h"

namespace velmo::stock {

class frmParametriart : public Form, public Ui::frmParametriart {
    Q_OBJECT
    Q_PROPERTY(QString COSA_RICHIAMO MEMBER COSA_RICHIAMO)
public:
    frmParametriart();

    QString COSA_RICHIAMO;

    void ESEGUEtastoF5();
    void ESEGUEtastoESC();
    void ELABORAfiltro();
    void IMPOSTAcolori();
    // The check of a list entry as its criterion asks ("-999999" stays as it is).
    void controllaVoce(QComboBox* c);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void impostaModo();
};

frmParametriart& parametriart();

} // namespace velmo::stock
