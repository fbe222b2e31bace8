#pragma once
// frmSTAclifor: the registry listings of customers, suppliers, producers or schools
// (anagrafiche_lista.h). F5 lists the chosen registry in place of the filters; F10 switches the
// details line of the print; F8 previews and F9 prints the list as it stands.
#include "platform/finestra_elenco.h"
#include "reports/anagrafiche_lista.h"
#include "ui_frmSTAclifor.h"

#include <memory>

namespace velmo::reports {

class frmSTAclifor : public forms::FinestraElenco, public Ui::frmSTAclifor {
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
    int ORDINEcolonna = 0;
    QString CODICEordinamento;

    void PREPARAquery();
    void AZZERAfiltri();
    bool conDettagli() const;
    FiltriAnagrafiche filtri();
    // The check of a coded combo against its list (Enter and leaving the combo).
    void controlla(QComboBox* c);

protected:
    void caricaFinestra() override;
    void Form_Unload() override;
    void ELABORA() override { PREPARAquery(); }
    bool tasto(int k) override;
    void invio(QWidget* campo) override;
    void filtriMostrati() override;
    QWidget* campoIniziale() override { return ZONA; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void tastiFiltri();
    QString modoCaricato_;
};

frmSTAclifor& staclifor();

} // namespace velmo::reports
