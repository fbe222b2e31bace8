#pragma once
// frmSchecon, "Schede contabili": the account card of a customer, supplier or sub-account for
// a period and a range of documents, in one of seven orders, with its running balance and
// totals, previewed or printed. The card itself is built by schede.h.
#include "accounting/schede.h"
#include "platform/finestra_elenco.h"
#include "ui_frmSchecon.h"

class QComboBox;

namespace velmo::accounting {

class frmSchecon : public forms::FinestraElenco, public Ui::frmSchecon {
    Q_OBJECT
public:
    explicit frmSchecon(QWidget* parent = nullptr);

    QComboBox* clienti = nullptr;    // the hidden lists the account combo is filled from
    QComboBox* Fornitori = nullptr;
    QComboBox* sottoconti = nullptr;
    QString TIPOlettera;             // "C", "F", "S"
    QString CODICEconto;
    bool TASTIattivi = true;
    bool ordineDiscendente = false;  // the last sort by a column heading
    lookup::ModelloLista* modello = nullptr;
    Scheda scheda;

    void IMPOSTAcolori();
    void CARICAconti();
    void ELABORAscheda();
    void AZZERAparametri();
    void CONTROLLAconto();
    // What the print of the card reads of the window.
    StampaScheda perStampa() const;

protected:
    void caricaFinestra() override;
    void Form_Activate() override;
    void ELABORA() override { ELABORAscheda(); }
    bool tasto(int k) override;
    void filtriMostrati() override { AZZERAparametri(); }
    bool tastiAttivi() const override { return TASTIattivi; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool oggiAttivo_ = false;
    // The account box's Enter and F5 check the typed account before any key acts; its other
    // function keys do nothing.
    forms::Campi campi_{*this};
    void contoConfermato(bool elabora);
};

} // namespace velmo::accounting
