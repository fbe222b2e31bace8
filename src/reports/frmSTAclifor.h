#pragma once
// frmSTAclifor: the registry listings of customers, suppliers, producers or schools
// (anagrafiche_lista.h). F5 lists the chosen registry in place of the filters; F10 switches the
// details line of the print; F8 previews and F9 prints the list as it stands.
#include "platform/forms.h"
#include "reports/anagrafiche_lista.h"
#include "ui_frmSTAclifor.h"

namespace velmo::reports {

class frmSTAclifor : public Form, public Ui::frmSTAclifor {
    Q_OBJECT
    Q_PROPERTY(QString A_cosasta READ cosaSta WRITE impostaCosaSta)
    // The preview's caption reads the listing kind under this name.
    Q_PROPERTY(QString COSAsta READ cosaSta)
public:
    explicit frmSTAclifor(QWidget* parent = nullptr);

    QString A_cosasta;          // "CLI", "FOR", "PRO", "SCU", set before the window is shown
    QString cosaSta() const { return A_cosasta; }
    // Opened again in another mode: that mode's caption and filters, the filter page.
    void impostaCosaSta(const QString& cosa);
    bool LISTAattiva = false;
    int ORDINEcolonna = 0;
    QString CODICEordinamento;

    void ESEGUEtasto(int tasto);  // 0 Esc, 1..11 F1..F11
    void PREPARAquery();
    void ESEGUEtastoESC();
    void AZZERAfiltri();
    void SCEGLIEstampante();
    void STAMPAlista(const QString& modo);
    bool conDettagli() const;
    FiltriAnagrafiche filtri();
    // The check of a coded combo against its list (Enter and leaving the combo).
    void controlla(QComboBox* c);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void tastiFiltri();
    void tastiLista();
    void altezza(int twips);
    QString modoCaricato_;
};

frmSTAclifor& staclifor();

} // namespace velmo::reports
