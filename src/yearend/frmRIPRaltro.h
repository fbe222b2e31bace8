#pragma once
// "Ripresa buoni e ddt sospesi": last year's delivery vouchers and notes never invoiced become
// sales operations of this year.
#include "yearend/CorniceRiporto.h"

namespace velmo::yearend {

class frmRIPRaltro : public CorniceRiporto {
    Q_OBJECT
public:
    explicit frmRIPRaltro(QWidget* parent = nullptr);

protected:
    EsitoRipresa esegui(db::Database& corrente, db::Database& precedente) override;
    QString messaggioFinale(const EsitoRipresa& esito) const override;
};

} // namespace velmo::yearend
