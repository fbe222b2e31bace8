#pragma once
// frmElenchi ("Elenchi"): the shop forms the adoption list of one school and class at a time,
// title by title, with the sections, flags and priority of each title and the pupils of its
// sections; beside the list it shows a title's stock, history and supplier orders, orders it,
// and prints the list or the booking card of the class. The work without the window is in
// elenchi.h, ordini_adozioni.h, alunni.h and archivi_precedenti.h.
#include "adoptions/archivi_precedenti.h"
#include "platform/forms.h"
#include "ui_frmElenchi.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>

namespace velmo::adoptions {

class frmElenchi : public Form, public Ui::frmElenchi {
    Q_OBJECT
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
    Q_PROPERTY(QString A_RTinserito MEMBER A_RTinserito)
public:
    frmElenchi();
    ~frmElenchi() override;

    // --- public members ----------------------------------------------------------------
    QString DA_DOVE;        // "ANAG", "STELE" or "STSCHE"
    QString A_RTinserito;   // "NO": the article editor closed without a new article

    // --- the window's state ------------------------------------------------------------
    QString SCUOLAcorrente;
    bool MODOarticolo = false;
    QString CAMPOattivo;
    bool TASTIform = false;
    bool ARTICOLOdalista = false;
    int INDICEriga = 0;          // 1-based row of ADOzioni in the list walk
    int RIGAcorrente = 0;        // 1-based row of the list the order actions work on (0: none)
    QString CODICEcorrente;      // the article code of that row
    bool RICERCAripetuta = false;
    bool RICERCAdamemorizzare = true;
    bool ANNOPRECdisponibile = false;
    QString RISPOSTAutente;
    int NUMEROrighe = 0;
    QString FORNITOREarticolo, CODBASEfornitore, CODICECASAarticolo;
    QString XMODULOele;
    bool ORDINEdiscendente = false;
    ArchiviPrecedenti archiviPrecedenti;

    // --- keys ----------------------------------------------------------------------------
    void ESEGUEtasto(int tasto);        // 0 Esc, 1..11 F1..F11
    void ESEGUEtastoESC() { ESEGUEtasto(0); }
    void AZZERAarticolo();
    void IMPOSTAtastiarticolo();
    void IMPOSTAtitolo();
    void COLORAcampi();
    void ANAGRAFICA_Click(int tab);

    // --- school, class and list ------------------------------------------------------------
    void SCUOLA_Invio();
    void txtclasse_Click();
    void CARICAelenco();
    void AZZERAliste();
    // The school of the combo taken as the one chosen.
    void scuolaScelta();
    void ADOzioni_ItemClick(int riga);   // 1-based
    void ADOzioni_ColumnClick(int colonna);
    QString codiceScuolaCombo() const;

    // --- title ------------------------------------------------------------------------------
    void CARICAarticolo();
    void CARICAadozione();
    void SALVAadozione();
    void ELIMINAadozione();
    void CREAarticolo();
    void ELIMINAelenco();
    QString RICERCAarticolo(const QString& criterio);
    void TXTCODICE_Invio();
    void txtsez_LostFocus();
    void attivaFlag(QLineEdit* flag);

    // --- orders and history ------------------------------------------------------------------
    void ordini_ItemClick(int riga, bool allaQuantita);
    void CARICAdatiordine();
    void CONFERMAordine();
    void ELIMINArigaordine();
    void ELIMINAordiniarticolo();
    void CARICAstorico(int anniIndietro);
    void CARICAadozioniprecedenti();
    void txtqua_GotFocus();

    // --- printing ----------------------------------------------------------------------------
    void STAMPAclasse(QString modo);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void preparaTasti();
    void entra(QWidget* w);
    void lascia(QWidget* w);
    void tasto(int k, const char* caption, bool acceso);
    void tastiArticolo();
    bool guardia(int k);
    void risultatoRicerca();
    void ripeteRicerca();
    void salvaEProsegue();
    void alunni();
    void marca(QTableWidget* lista, int riga);
    void impostaLista(QTableWidget* lista, const QStringList& intestazioni, const QList<int>& larghezze);
    void aggiungeRiga(QTableWidget* lista, const QStringList& colonne);
    QString testoRiga(QTableWidget* lista, int riga) const;   // 1-based
    void titoloClasse();
    void esegui(const std::function<void()>& azione);
    bool fuocoTXTCODICE();
    QSet<QString> visitati_;   // rows ticked in the walk down this class list
    // The school and class of the list shown, which the tab "Cancella adozioni" names.
    QString elencoScuola_, elencoClasse_;
    bool chiusa_ = false;
    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campi_; // the fields' keys and Enter
    QSet<const QWidget*> conTasti_;       // the fields that say which keys act in them
    bool caricamento_ = false;
};

frmElenchi& elenchi();

} // namespace velmo::adoptions
