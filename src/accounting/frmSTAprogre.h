#pragma once
// frmSTAprogre, "Stampa progressivi contabili": the balances of the customers, suppliers or
// sub-accounts that its filters select, optionally with each account's card, previewed or
// printed. The report is built by progressivi.h.
#include "accounting/progressivi.h"
#include "platform/finestra_elenco.h"
#include "ui_frmSTAprogre.h"

#include <memory>

namespace velmo::accounting {

class frmSTAprogre : public forms::FinestraElenco, public Ui::frmSTAprogre {
    Q_OBJECT
    Q_PROPERTY(QString TIpo MEMBER TIpo)
    Q_PROPERTY(QString A_cosasta MEMBER A_cosasta)
public:
    explicit frmSTAprogre(QWidget* parent = nullptr);

    QString A_cosasta;
    QString TIpo;          // kind of the last elaboration: "C", "F", "S"
    QString CODICEordine;  // "DE", "CO", "MA"
    vb::Currency TOTALEsaldi;
    bool TASTIattivi = true;
    bool ORDINEcolonna = false;
    int ULTIMOtasto = 0;
    lookup::ModelloLista* modello = nullptr;

    void IMPOSTAtastiparametri();
    void IMPOSTAtastilista();
    void AZZERAfiltri();
    void SELEZIONAconti();
    void ESEGUEtastoF10();
    StampaProgressivi perStampa() const;

protected:
    void caricaFinestra() override;
    void Form_Unload() override;
    void ELABORA() override { SELEZIONAconti(); }
    bool tasto(int k) override;
    void filtriMostrati() override;
    bool tastiAttivi() const override { return TASTIattivi; }
    QWidget* campoIniziale() override { return TIPOconto; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void preparaCampi();
    void mostraTag(int riga);
    void altezza(int h);
    std::unique_ptr<forms::Campi> campi_;
};

} // namespace velmo::accounting
