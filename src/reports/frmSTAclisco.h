#pragma once
// frmSTAclisco, "Consultazioni clienti scolastico": the sales of school customers chosen by
// school, class, section, period, vouchers and coupons (clienti_scolastico.h), listed with
// their count and total in place of the filters, previewed or printed as the list stands.
#include "platform/finestra_elenco.h"
#include "reports/clienti_scolastico.h"
#include "ui_frmSTAclisco.h"

#include <memory>

namespace velmo::reports {

class frmSTAclisco : public forms::FinestraElenco, public Ui::frmSTAclisco {
    Q_OBJECT
public:
    explicit frmSTAclisco(QWidget* parent = nullptr);

    int ORDINEcolonna = 0;  // the sort direction the next column click flips

    void ELABORAlista();
    // The filters as the fields give them.
    FiltriClisco filtri();

protected:
    void caricaFinestra() override;
    void Form_Unload() override;
    void ELABORA() override { ELABORAlista(); }
    void invio(QWidget* campo) override;
    void filtriMostrati() override;
    QWidget* campoIniziale() override { return keyButton(0); }

private:
    std::unique_ptr<forms::Campi> campi_;
};

// The single window of the program.
frmSTAclisco& staclisco();

} // namespace velmo::reports
