#pragma once
// frmSTAprogre, "Stampa progressivi contabili": the balances of the customers, suppliers or
// sub-accounts that its filters select, optionally with each account's card, previewed or
// printed. The report is built by progressivi.h.
#include "accounting/progressivi.h"
#include "platform/forms.h"
#include "ui_frmSTAprogre.h"

namespace velmo::accounting {

class frmSTAprogre : public Form, public Ui::frmSTAprogre {
    Q_OBJECT
    Q_PROPERTY(QString TIpo MEMBER TIpo)
    Q_PROPERTY(QString A_cosasta MEMBER A_cosasta)
public:
    explicit frmSTAprogre(QWidget* parent = nullptr);

    QString A_cosasta;
    QString TIpo;          // kind of the last elaboration: "C", "F", "S"
    QString CODICEordine;  // "DE", "CO", "MA"
    vb::Currency TOTALEsaldi;
    bool LISTAattiva = false;
    bool TASTIattivi = true;
    bool ORDINEcolonna = false;
    int ULTIMOtasto = 0;
    lookup::ModelloLista* modello = nullptr;

    void IMPOSTAtastiparametri();
    void IMPOSTAtastilista();
    void AZZERAfiltri();
    void SELEZIONAconti();
    void SCEGLIEstampante();
    void STAMPAsaldi(const QString& modo);
    void ESEGUEtastoESC();
    void ESEGUEtastoF10();
    StampaProgressivi perStampa() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void azione(int tasto);
    void mostraTag(int riga);
    void altezza(int h);
};

} // namespace velmo::accounting
