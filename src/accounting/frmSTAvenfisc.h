#pragma once
// frmSTAvenfisc ("Consultazione vendite fiscali"): the sales of numbered fiscal forms of a
// period; F5 lists them, F8 previews and F9 prints the list (print code "STAVENFIS"), F6 writes
// the telematic file of the listed sales in the company folder's "altridati".
#include "accounting/lista_report.h"
#include "accounting/vendite_fiscali.h"
#include "platform/forms.h"
#include "ui_frmSTAvenfisc.h"

namespace velmo::accounting {

class frmSTAvenfisc : public Form, public Ui::frmSTAvenfisc {
    Q_OBJECT
    Q_PROPERTY(QString COSA_RICHIAMO MEMBER COSA_RICHIAMO)
public:
    frmSTAvenfisc();

    QString COSA_RICHIAMO;
    bool listaMostrata = false;
    int ordine = 0;
    QString stampanteIniziale;
    ModelloReport modello;

    ParametriVendite leggeParametri() const;
    void AZZERAdati();
    void IMPOSTAtastiparametri();
    void IMPOSTAtastilista();
    void ELABORAvendite();
    void SCEGLIEstampante();
    void STAMPAlista(const QString& modo);
    void CREAfiletelematico();
    void COrpo_ColumnClick(int colonna);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tasto(int k);
};

} // namespace velmo::accounting
