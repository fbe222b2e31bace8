#pragma once
// FRMcompatibilita, "Articoli compatibili": the compatible articles of one article (vlm_alter),
// listed, added and removed. Opened modally from the article editor's "Compatibilità" button
// with CODprin set; it enables the editor again when it closes.
//
// Search state: the code box takes a code or barcode (Enter) or a search key (F1 producer, F2
// and F10 description, F3 author, F6 house code). Article state: the article found is shown
// and F4 saves it as compatible with CODprin; an article clicked in the list can be removed
// with F3, the pair of the group the list shows.
#include "platform/forms.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace Ui {
class FRMcompatibilita;
}

class QGroupBox;
class QLineEdit;
class QTableWidget;

namespace velmo::articles {

class FRMcompatibilita : public Form {
    Q_OBJECT
public:
    FRMcompatibilita();
    ~FRMcompatibilita() override;

    // --- set by the caller ---------------------------------------------------------------
    QString CODprin;           // the main article: the base of every pair written or deleted here
    QPointer<QWidget> EDITORE; // the article editor (its instance when unset)

    // --- controls ------------------------------------------------------------------------
    QGroupBox *AZIONI = nullptr, *Frame1 = nullptr, *Frame14 = nullptr;
    QLineEdit *TXTCODICE = nullptr, *Txtcod = nullptr, *Txtdes = nullptr, *TXTUM = nullptr, *txtlist1 = nullptr,
              *txtlist2 = nullptr, *txtlist3 = nullptr, *txtlist4 = nullptr, *txtlist5 = nullptr, *Txtbc = nullptr,
              *txtvolume = nullptr, *Txtiva = nullptr;
    QTableWidget* lista = nullptr;
    QPushButton* CMD(int tasto) const { return keyButton(tasto); }

    // --- state -----------------------------------------------------------------------------
    bool ARTICOLOcaricato = false; // article state
    QString baseElenco() const { return base_; }       // base of the group listed ("" for none)
    QString rigaCliccata() const { return cliccata_; } // tag of the list row clicked last

    // --- procedures ------------------------------------------------------------------------
    void PREPARAlista();
    void CARICAlista();
    void CARICAarticolo();
    QString RICERCAarticolo(int tasto);
    void SALVAcompatibilita();
    void ELIMINAcompatibilita();
    void AZZERAcampi();
    void ESEGUEtastoESC();
    void ESEGUEtastoF1();
    void ESEGUEtastoF2();
    void ESEGUEtastoF3();
    void ESEGUEtastoF4();
    void ESEGUEtastoF6();
    void ESEGUEtastoF10();

    // --- events ----------------------------------------------------------------------------
    void lista_Click(int riga);
    void TXTCODICE_Invio();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* editore() const;
    void tasti(std::initializer_list<int> accesi, std::initializer_list<int> spenti);
    void tastoRicerca(int tasto);
    // A typed code resolved to the article code ("" when nothing was found).
    QString risolve(const QString& testo) const;

    QString base_;
    QString cliccata_;
    QString caricato_; // code of the article shown
    std::unique_ptr<Ui::FRMcompatibilita> ui_;
    std::unique_ptr<forms::Campi> campi_;
    std::unique_ptr<forms::Tasti> tasti_;
};

// The single instance.
FRMcompatibilita& compatibilita();

// The article editor's "Compatibilità" button: nothing without a code; otherwise the editor is
// disabled and the window shown modally for that article.
void APRIcompatibilita(QWidget* editore, const QString& codice);

} // namespace velmo::articles
