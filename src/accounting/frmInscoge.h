#pragma once
// frmInscoge, "Movimenti contabili": the journal-entry window. It types new entries from a
// causal's rows or freely, shows a stored entry (soft-locked while shown), modifies it or
// deletes it, searches entries by party, cheque, document or amount, shows an account's card
// and settles open items. The work that needs no window is in registrazioni.h and partite.h;
// the window holds the rows list and the mode.
//
// Its procedures are split by concern: frmInscoge.cpp (shell, modes, keys), frmInscoge_righe.cpp
// (rows, totals, causal rows, insert dialog), frmInscoge_movimento.cpp (load, lock, modify,
// save, delete, searches, open items).
#include "accounting/registrazioni.h"
#include "platform/forms.h"
#include "ui_frmInscoge.h"

#include <memory>
#include <optional>
#include <vector>

namespace velmo::accounting {

class frmInscoge : public Form, public Ui::frmInscoge {
    Q_OBJECT
public:
    explicit frmInscoge(QWidget* parent = nullptr);

    // --- state (names as the program names them) ------------------------------------------
    bool MOVIMENTOaperto = false;
    bool MODIFICAattiva = false;
    bool NUOVOmovimento = false;
    bool RIGAinserita = false;
    bool CAUSALEapplicata = false;
    bool CAUSALEfattura = false;
    bool CONTOconfermato = false;
    bool MOVIMENTOcollegato = false;
    bool PARTITEselezionate = false;
    int ULTIMAriga = 0;       // highest row number in use
    int PROSSIMAriga = 1;
    QString DESCRIZIONEoperazione;
    QString CODICEcausale;
    QString TIPOoperazione;
    int RIGAnumero = 0;
    int RIGAcorrente = 0;     // list position from 1
    int RIGAselezionata = 0;
    int RIGHEtotali = 0;
    int ULTIMOtasto = 0;
    QString DOCUMENTOtipo;
    qint64 DOCUMENTOoperazione = 0;
    QString NUMEROregistrazione;
    std::optional<MovimentoMemorizzato> RSmovimento; // the stored entry shown
    std::vector<RigaLista> righe;                    // the rows list, in its order

    QPushButton* TECMDSPORTA(int i) const;

    // --- the shell --------------------------------------------------------------------------
    void AZZERAfinestra();
    void PREPARAlistarighe();
    void SBLOCCAmovimento();
    void IMPOSTAcolori();
    void IMPOSTAtastiricerca();
    void IMPOSTAtastiriga();
    void IMPOSTAtastimovimento();
    void MOSTRArigamovimento();
    void INIZIAmovimento();
    void CAMBIAcausale();
    void CAMBIAdescrizione();
    void NAVIGA(int indice);
    void ESEGUEtastoESC();
    void ESEGUEtastoF1();
    void ESEGUEtastoF2();
    void ESEGUEtastoF3();
    void ESEGUEtastoF4();
    void ESEGUEtastoF5();
    void ESEGUEtastoF6();
    void ESEGUEtastoF9();
    void ESEGUEtastoF11();
    void COrpo_Click(int posizione);

    // --- rows (frmInscoge_righe.cpp) ---------------------------------------------------------
    void MOSTRAriga();
    void AGGIORNAtotali();
    void SALVAriganuova();
    void SALVArigamodifica();
    // A row saved, new or changed, takes what the boxes show: its account with its kind and
    // name, side, amount, document and cheque;
    void rigaDaiCampi(RigaLista& r);
    // then its date, the account's balance, the reason, and the account and amount confirmed.
    void rigaSalvata(RigaLista& r);
    void ELIMINAriga();
    void APPLICAcausale();
    void CARICArigacausale(int linea, const QString& tipo, const QString& conto, const QString& sezione);
    bool INSERISCEriga(const QString& tipo);
    // Shows the list from `righe`; selects position `sel` (from 1, 0 for none).
    void mostraLista(int sel = 0);
    // The row at a list position (from 1).
    RigaLista& riga(int posizione) { return righe[static_cast<size_t>(posizione - 1)]; }
    int numeroRighe() const { return static_cast<int>(righe.size()); }

    // --- stored entries and the save (frmInscoge_movimento.cpp) ------------------------------
    void CARICAmovimento();
    void MOSTRAmovimento();
    void CONTROLLAmodifica();
    void SALVAmovimento();
    void CERCAconto(int tasto);
    QString RICERCAmovimento(const QString& tasto, const QString& testo);
    void VISUALIZZAschedaconto();
    void SELEZIONApartite();
    void CONTROLLOriferimento();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The keys as data: the bar's table, and each field's keys that act from it and its Enter.
    void preparaTasti();
    void tasto(int k, bool abilitato, const QString& caption = QString());
    // Every action, key, click or a box entered or left, ends with the keys set by the entry.
    void esegui(const std::function<void()>& comando);
    // The keys that write the entry, set from its rows and mode whatever reached the window: F4
    // while the entry balances, F9 while a row can be added and none is being filled.
    void tastiDelMovimento();
    // An entry whose rows carry amounts is left only when the person says so.
    bool lasciaMovimento();
    // The last row, of a kind only, appended for the next open item and never filled.
    bool rigaVuotaInCoda() const;
    // A new entry's F5 writes the amount into a row: lit with a row and an amount to write.
    bool rigaDaSalvare() const;
    // The F2 caption by the account label.
    void tastoF2perConto();
    // F2's action finds something to do: the account's list, or a search by the account's kind
    // (a row whose account has no kind yet has none).
    bool f2Agisce() const;
    void fuocoEntrando(QWidget* w);
    void fuocoUscendo(QWidget* w);
    void avanti(QWidget* da);
    QString codiceConto() const;
    // The cheque date typed, or "" while its box shows none (the empty mask reads "//").
    QString dataAssegno() const;
    QString tabellaLabel() const;
    QString saldoConto(const QString& tabella, const QString& codice) const;
    // The number of the entry whose lock the window holds (0: none).
    qint64 bloccato_ = 0;
    bool azzeramento_ = false; // the reset is clearing the fields: no field is being left
    bool sceltaDaElenco_ = false; // the causal's list is open: a pick there is the causal chosen
    QString causaleApplicata_;    // the causal's text when it was applied
    std::unique_ptr<forms::Tasti> tasti_;
    // The fields' keys and Enter.
    std::unique_ptr<forms::Campi> campiTasti_ = std::make_unique<forms::Campi>(*this);
};

} // namespace velmo::accounting
