#pragma once
// frmComposizioni, "Composizione articolo": the components of a composite article (a kit) in
// vlm_comp, each with its quantity or percentage, its price in the kit, the print flag, the
// packaging-levy flag (CONAI, "S" or "N"), the movements it follows and the packages flag.
// Opened modally from the article editor's "Composizione" button with CODICEart set; it writes
// vlm_comp and nothing else, and enables the editor again when it closes.
#include "platform/db.h"
#include "platform/forms.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace Ui {
class frmComposizioni;
}

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

namespace velmo::articles {

class frmComposizioni : public Form {
    Q_OBJECT
public:
    enum class Stato { Nessuno, Nuovo, Elencato };

    frmComposizioni();
    ~frmComposizioni() override;

    // --- set by the caller -------------------------------------------------------------
    QString CODICEart;                                           // the base article
    void setCodice_articolo(const QString& c) { CODICEart = c; } // the property codice_articolo
    QPointer<QWidget> EDITORE; // the article editor (its single instance when unset)

    // --- controls ----------------------------------------------------------------------
    QLineEdit *TXTCODICE = nullptr, *Txtcod = nullptr, *Txtbc = nullptr, *Txtdes = nullptr, *TXTUM = nullptr,
              *Txtiva = nullptr, *txtvolume = nullptr, *txtlist1 = nullptr, *txtprecomp = nullptr, *txtqua = nullptr,
              *txtperc = nullptr, *TXTconai = nullptr;
    QComboBox* TIPOmovi = nullptr;
    QCheckBox *chkdasta = nullptr, *chkcolli = nullptr;
    QTableWidget* composizione = nullptr;
    QPushButton* CMD(int tasto) const { return keyButton(tasto); }

    bool TASTOinvio = false;
    Stato stato() const { return stato_; }

    // --- operations ----------------------------------------------------------------------
    void CARICAlista();
    void CARICAcomponente(int riga);
    bool VERIFICAcomponente();
    void SALVAcomponente();
    void ELIMINAcomponente();
    void AZZERAinserimento();
    void RIPRISTINAcolori();
    QString RICERCAarticolo(const QString& tasto);
    void ESEGUEtastoESC();
    void ESEGUEtastoF1();
    void ESEGUEtastoF2();
    void ESEGUEtastoF3();
    void ESEGUEtastoF4();
    void ESEGUEtastoF6();
    void ESEGUEtastoF7();
    void ESEGUEtastoF8();
    void ESEGUEtastoF10();
    // Enter in the code field: the typed code looked up and checked.
    void TXTCODICE_Invio();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* editore() const;
    void tastiNessuno(bool apertura);
    void tastiAperto(bool elencato);
    void ricerca(const QString& tasto);
    void mostraArticolo(db::Recordset& art);
    // The refusal of a component code, or empty when it may be part of the kit.
    QString rifiutoComponente(const QString& codice, bool nuovo, QString* tipo = nullptr);

    Stato stato_ = Stato::Nessuno;
    QString codiceAperto_; // the code of the component open (as accepted or as stored)
    std::unique_ptr<Ui::frmComposizioni> ui_;
    void preparaCampi();
    std::unique_ptr<forms::Campi> campi_;
    std::unique_ptr<forms::Tasti> tasti_;
};

} // namespace velmo::articles
