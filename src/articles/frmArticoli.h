#pragma once
// frmArticoli, "Articoli": the article editor. One window finds, creates, changes, copies and
// deletes articles; the menu opens it modeless, the sales, purchase and adoption-list windows
// open it modally (DA_DOVE) to create an article and read it back from the last-inserted
// memory "ARTICO". Two states: search (code field enabled, search key bar) and edit (an
// article on the card, edit key bar). The record logic lives in articolo_record.h.
#include "platform/forms.h"

#include <QMap>
#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace velmo::articles {

// No signals or slots of its own: its connections are lambdas.
class frmArticoli : public Form {
public:
    frmArticoli();
    ~frmArticoli() override;
    static frmArticoli* istanza(); // the window's single instance

    // --- members callers set before showing -------------------------------------------------
    void setDA_DOVE(const QString& v) { DAdove = v; }
    QString DA_elenco;
    void setBARCODEmaga(const QString& v);
    void setCODICECASAmaga(const QString& v);
    void setCODICEart(const QString& v);
    void setFORNI_TORE(const QString& v);

    // --- controls ---------------------------------------------------------------------------
    QTabWidget* ANAGRAFICA = nullptr;
    QLineEdit *TXTCODICE = nullptr, *Txtbc = nullptr, *Txtdes = nullptr, *Txtiva = nullptr, *txtgia = nullptr,
              *txtscorta = nullptr, *Txtnumper1 = nullptr, *Txtnumper2 = nullptr, *txtcodint = nullptr,
              *Txtcod = nullptr, *txtreparto = nullptr, *TXTUMOD = nullptr, *txtnote = nullptr;
    QComboBox *TIPOART = nullptr, *Produttore = nullptr, *Fornitore = nullptr, *FISCALE = nullptr, *Gruppo = nullptr,
              *deposito = nullptr, *FORNordine = nullptr;
    QGroupBox *VARIanti = nullptr, *note = nullptr, *frmcodici = nullptr;
    QWidget* AZIONI = nullptr;
    QPushButton* CMD(int tasto) const { return keyButton(tasto); }
    // Every text box, combo and check box of the card by name.
    QLineEdit* testo(const QString& nome) const;
    QComboBox* combo(const QString& nome) const;
    QCheckBox* spunta(const QString& nome) const;
    // The text of a box or combo by name ("" when there is none).
    QString valore(const QString& nome) const;
    void imposta(const QString& nome, const QString& testo);

    // --- form-level state -------------------------------------------------------------------
    bool ARTICOLOvisualizzato = false;
    bool ARTICOLOnuovo = false;
    bool CODICEautomatico = false;
    QString MODOingresso;
    QString DAdove;
    bool TASTIfinestra = false;
    bool RICERCAripetuta = false;
    bool RICERCAdamemorizzare = false;
    bool NOTEavvisate = false;
    QString ARTICOLOstd, UNITAstd, IVAstd, IVAese;
    QString DEPOSITOcorrente;
    QString TIPOarticolocorrente;
    bool GIACENZAmodificata = false;
    QString TABELLAgiacenze;

    // --- procedures -------------------------------------------------------------------------
    void AZZERAscheda();
    void IMPOSTAtastiarticolo();
    void IMPOSTAtastiricerca();
    void VISUALIZZAarticolo();
    void VISUALIZZAgiacenze();
    void SALVAarticolo();
    void NUOVOarticolo();
    void DUPLICAarticolo();
    void ELIMINAarticolo();
    void RICALCOLAgiacenzaarticolo();
    void MODIFICAgiacenzaarticolo();
    QString RICERCAarticolo(const QString& tasto);
    QString VEDEgiacenzavariante(bool variante) const;
    void TXTCODICE_Invio();
    void ANAGRAFICA_Click();

    void ESEGUEtastoESC();
    void ESEGUEtastoF1();
    void ESEGUEtastoF2();
    void ESEGUEtastoF3();
    void ESEGUEtastoF4();
    void ESEGUEtastoF5();
    void ESEGUEtastoF6();
    void ESEGUEtastoF7();
    void ESEGUEtastoF8();
    void ESEGUEtastoF9();
    void ESEGUEtastoF10();
    void ESEGUEtastoF11();
    void ESEGUEtasto(int tasto);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;

private:
    void creaControlli();
    void tasto(int n, const QString& caption, bool abilitato);
    bool attivo(int n) const;
    bool controllaPrimaDelSalvataggio(); // the checks before saving; false when the save stops
    void scrive();                       // the writing half of the save
    void lasciaNuovo();                  // removes an unsaved new article
    QString chiaveVariante() const;
    void mostraContatori();

    QMap<QString, QLineEdit*> testi_;
    QMap<QString, QComboBox*> combo_;
    QMap<QString, QCheckBox*> spunte_;
    bool inCambioTab_ = false;
};

} // namespace velmo::articles
