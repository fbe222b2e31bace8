#pragma once
// The preview window: every page of the program is produced here. Loading runs the whole print
// (page size, company heading, the print module of the code) and then prints and closes (mode
// "S") or shows the pages. For the address-label codes it shows the label panel instead.
#include "platform/forms.h"
#include "platform/printer_run.h"
#include "printing/intestazione.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace velmo::db {
class Recordset;
}

namespace velmo::printing {

// Its keys, the zoom's + and - included, are its key table's.
class frmAnteprima : public Form {
    Q_OBJECT
public:
    explicit frmAnteprima(QWidget* parent = nullptr);
    ~frmAnteprima() override;

    // --- members set by STAmpe ---------------------------------------------------------------
    bool A_FIRMA = false;
    bool A_privacy = false;
    float A_ncopie = 1;
    QString A_datiriepilogo;
    QString A_DADOVE;
    void setA_ORIENTAMENTO(int o) { ORIEntamento = o == 2 ? 2 : 1; }
    QString A_MODULO;
    bool A_newope = false;
    bool A_DATISCALI = false;
    QString A_cosa;
    QString A_origine;
    QString A_stavid;
    float A_colo = 0;
    db::Recordset* A_RS1 = nullptr;
    db::Recordset* A_RS2 = nullptr;
    db::Recordset* A_RS3 = nullptr;
    db::Recordset* A_RS4 = nullptr;
    QString A_MIAST;
    int ORIEntamento = 1;

    // --- print state -------------------------------------------------------------------------
    print::PrintRun run;
    int& NUMEROpagine() { return run.NUMEROpagine; }
    int PAGINAattuale = 0;
    int larghezzaPagina = 0; // from the parameters record (0: the printer's)
    int altezzaPagina = 0;
    DatiDitta ditta;
    QStringList RIGHEintestazione;
    QStringList RIGHEdestinatario;
    QStringList RIGHEanagrafica;
    QStringList destinatario; // the recipient record, fields 1..12

    // --- controls ----------------------------------------------------------------------------
    print::PageView* MIAimg;
    QScrollBar* SCvert;
    QPushButton* CMDtESTO;
    QGroupBox* AZIONIeti;
    QPushButton* Command3;
    QPushButton* Command2;
    QPushButton* Command1;
    QLineEdit* txtcop;
    QLineEdit* TXTNOTETI;
    QCheckBox* CHKLOGO;

    bool modoEtichetta() const { return etichetta_; }

    // --- procedures and handlers -------------------------------------------------------------
    void ESEGUEstampa();
    void IMPOSTAtitolo();
    void CARICAdestinatario(const QString& kind);
    void STAMPAetichetta(bool stampa);
    void mostraPagina();

    void CMDESC_Click();
    void CMDF2_Click();
    void CMDF3_Click();
    void CMDF5_Click();
    void CMDF6_Click();
    void CMDF8_Click();
    void CMDF9_Click();
    void CMDF10_Click();
    void Command1_Click();
    void Command3_Click();
    void txtcop_Click();
    void SCvert_Scroll(int value);
    void zoom(double factor);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void caricaPagina();
    void impostaEtichetta();
    void normale();
    bool stampaPagine(const std::vector<print::Page>& pages);
    void erroreCaricamento(int number, const QString& text);

    QWidget* area_ = nullptr;
    QLabel* lblNOTETI_ = nullptr;
    std::unique_ptr<print::Printer> job_;
    std::unique_ptr<forms::Tasti> tasti_;
    bool etichetta_ = false;
    bool chiudi_ = false;
    QString titolo_;
};

// The single preview window (created on first use).
frmAnteprima& anteprima();

// The entry STAmpe hands its requests to: sets the window's members and shows it modally.
void eseguiStampa(const print::PrintRequest& request);

} // namespace velmo::printing
