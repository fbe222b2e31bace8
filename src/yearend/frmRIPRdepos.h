#pragma once
// "Ripresa conto deposito": the articles still on consignment with customers and suppliers at
// the end of last year become consignment operations of this year.
#include "yearend/CorniceRiporto.h"

namespace velmo::yearend {

class frmRIPRdepos : public CorniceRiporto {
    Q_OBJECT
public:
    explicit frmRIPRdepos(QWidget* parent = nullptr);

protected:
    EsitoRipresa esegui(db::Database& corrente, db::Database& precedente) override;
    QString messaggioFinale(const EsitoRipresa& esito) const override;
};

} // namespace velmo::yearend
