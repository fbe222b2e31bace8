#pragma once
// frmRegIva ("Registri iva"): the VAT register of sales or of purchases for a period, listed on
// F5, previewed on F8 and printed on F9 (print code "REGIVA"). The menu sets T_REGISTRO ("V"
// sales, "A" purchases) before it shows the window.
//
// To the report-window frame it is one page: the parameters stay editable beside the list, so
// F5 runs again on them and Esc closes the window; F8 and F9 follow the last F5.
#include "accounting/lista_report.h"
#include "accounting/registri_iva.h"
#include "platform/finestra_elenco.h"
#include "ui_frmRegIva.h"

namespace velmo::accounting {

class frmRegIva : public forms::FinestraElenco, public Ui::frmRegIva {
    Q_OBJECT
    Q_PROPERTY(QString T_REGISTRO READ registro WRITE impostaRegistro)
    Q_PROPERTY(QString Tregistro READ registro)
public:
    frmRegIva();

    QString T_REGISTRO = QStringLiteral("V");
    void impostaRegistro(const QString& r);
    QString registro() const { return T_REGISTRO; }

    ModelloReport modello;
    Registro ultimo;                 // the register of the last F5
    int VERSOordinamento = 0;
    int colonnaOrdinata = -1;        // the sort key in force since the first head click
    QString& STAMPANTEscelta = STAMPANTEiniziale; // preselected by F3

    ParametriRegistro parametri() const;
    void ELABORAregistro();
    void AZZERAparametri();
    void STAMPAregistro(const QString& modo);
    void lista_ColumnClick(int colonna);
    void lista_Click(const QModelIndex& indice);

protected:
    void caricaFinestra() override;
    void Form_Activate() override;
    void ELABORA() override { ELABORAregistro(); }
    bool tasto(int k) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace velmo::accounting
