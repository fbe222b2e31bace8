#pragma once
// frmComodo: the shared modal dialog that picks a party for the document windows and takes a
// party's open documents or rows into the document a window has open. One instance serves
// the whole run (`comodo()`); the caller sets the public members and shows it modally:
//
//   Party pick (the answer comes back through the user's hand-off file, see comodo_scelta.h):
//     DA_DOVE "VENBANCO" / "VENFATDDT" (customer, file SELcliente), "VENPRENOT" (school, VA_LORE
//     the school shown, file SELSCUOLA), "SAGGI" (teacher, SELINSEG), "CARICOMAG" (supplier,
//     SELFORNIT). Through the command registry: commands().run("frmComodo", {membri DA_DOVE...,
//     modale true}).
//
//   Acquisition into the open document (ACQrstesta positioned on its header; ACQrscorpo its rows;
//   ACQrsiva its VAT summary for purchases):
//     DA_DOVE "ACQ_VEN" with ACQcosa "DDTVEN": ACQrs = candidatiDdt(...) (acquisizioni.h),
//       ACQark "VLM_01TB", ACQclifor, ACQno_me, ACQrstesta, ACQrscorpo.
//     DA_DOVE "ACQ_VEN" with ACQcosa "DDT" (the reduced edition): ACQrs = candidatiTestateDdt(...),
//       whole delivery notes ticked in the document list, invoiced by the confirm button
//       (posting::FATTURAddt).
//     DA_DOVE "ACQ_VEN" with ACQcosa "BUONI" (ACQrs on vlm_01tb headers, ACQrs2 on vlm_01t
//       headers) or "PREVE" (ACQrs on vlm_pr headers): the confirm button invoices the ticked
//       documents into ACQrstesta (posting::FATTURAbuoni / FATTURApreve).
//     DA_DOVE "ACQUISTI" with ACQcosa "DDT" / "CONTO": ACQrs = candidatiDdtFornitore(...) /
//       candidatiContoDeposito(...), ACQark, A_opemag (the purchase's operation), A_numrig,
//       ARECORDcontabile and the three recordsets.
//   The dialog closes ACQrs (the caller's object) and clears the member; the caller recomputes
//   its document when the dialog has closed.
#include "platform/db.h"
#include "platform/forms.h"
#include "sales/acquisizione.h"
#include "ui_frmComodo.h"

#include <QList>
#include <QString>

#include <memory>

namespace velmo::util {
class CommandRegistry;
}

namespace velmo::sales {

class frmComodo : public Form, public Ui::frmComodo {
    Q_OBJECT
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
    Q_PROPERTY(QString VA_LORE MEMBER VA_LORE)
    Q_PROPERTY(QString ACQcosa MEMBER ACQcosa)
    Q_PROPERTY(QString ACQark MEMBER ACQark)
    Q_PROPERTY(QString ACQclifor MEMBER ACQclifor)
    Q_PROPERTY(QString ACQno_me MEMBER ACQno_me)
    Q_PROPERTY(int A_numrig MEMBER A_numrig)
    Q_PROPERTY(bool ARECORDcontabile MEMBER ARECORDcontabile)
public:
    frmComodo();

    // --- public members, set by the caller before it shows the dialog --------------------
    db::Recordset* ACQrstesta = nullptr;
    bool ARECORDcontabile = false;
    db::Recordset* ACQrscorpo = nullptr;
    db::Recordset* ACQrsiva = nullptr;
    QString VA_LORE;
    QString DA_DOVE;
    QString ACQclifor;
    qint32 A_opecon = 0;
    int A_numrig = 0;
    qint32 A_opemag = 0;
    QString ACQno_me;
    QString ACQcosa;
    QString ACQark;
    db::Recordset* ACQrs = nullptr;
    db::Recordset* ACQrs2 = nullptr;

    // --- the dialog's own state (kept from one showing to the next) -----------------------
    QString TIPOacquisizione, TIPOdocumento;
    int NUMEROselezionati = 0;
    QString FILEscelta;
    QString CODICEscelto, SCUOLAscelta, INSEGNANTEscelto;
    QString RISPOSTAutente;
    int RIGAcorrente = 0;
    qint32 NUMRIGAsorgente = 0;
    bool TUTTErighe = false;
    bool DOMANDAfatta = false;
    double INDICEriga = 0;
    int ULTIMOtasto = 0;
    int ORDINEdiscendente = 0;
    // The entries of the row list, in the list's order.
    QList<acquisizione::Voce> voci;

    // --- commands (the handlers of the controls) -------------------------------------------
    void CMDIVIO_Click();
    void CMDESC_Click();
    void cmdacqtutto_Click();
    void cmdf9_Click();
    void CMDf3_Click();
    void CONFERMAclifor();
    void CONFERMAscuola();
    void CONFERMAinsegnante();
    // The acquisition of the current row with F9, F6 or F4.
    void acquisisceRiga(int tasto);
    // The row list: the entry at `posizione` (from 1) becomes the current one, as a click does.
    void COrpo_ItemClick(int posizione);
    void COrpo_ColumnClick(int colonna);
    // The document list: the document at `riga` (from 0) chosen.
    void TEstata_ItemClick(int riga);
    void CARICAcampiriga();
    void TXTQUA_Change();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void statoIniziale();
    bool modoScelta() const;
    QString idPosizione() const;
    void caricaParti(QComboBox* combo, const QString& tabella, const QString& nome, const QString& nuovo);
    bool conferma(const QString& tipoCampo, QComboBox* combo, const QStringList& codiciNuovi, const QString& registro,
                  const QString& modoRegistro, const QString& fileIns, QString& scelta);
    void preparaListe(bool documenti);
    void CARICAbuoni();
    // Whole delivery notes in the document list (the reduced edition's form, ACQcosa "DDT" in
    // "ACQ_VEN"): column 5 holds each one's number.
    void CARICAddt();
    void CARICApreventivi();
    void CARICArigheoperazione(const QString& operazione, const QString& tipo);
    void caricaRighe(acquisizione::Modo modo);
    void mostraVoce(int indice);
    void selezionaVoce(int posizione);
    void prossimaVoce();
    void passataDdt();
    acquisizione::Destinazione destinazione();
    acquisizione::CampiRiga campiDaiBox() const;
    void campiNeiBox(const acquisizione::CampiRiga& c);
    void focusCampo(const QString& nome);
    void chiudeCandidati();
    void preparaCampiRiga();
    void preparaTasti();
    void lasciaCampo(QLineEdit* campo);

    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campi_;
    bool attivato_ = false;
    bool inCaricamento_ = false;
    QString riferimento_; // a whole-note pass's reference row not yet written
    bool numeroTenuto_ = false; // A_numrig read from the target's rows and held since
    int cliccata_ = -1;   // the row a mouse press made current, whose click is already handled
};

// The hand-off file of the signed-in user: program folder, "\\", user code and the file's name
// ("SELcliente", "SELSCUOLA", "SELINSEG", "SELFORNIT"; names match in any case).
QString percorsoScelta(const QString& nomeFile);
// Its first line ("" when missing); "1234567890" means no choice.
QString leggeScelta(const QString& nomeFile);

// The single instance of the program.
frmComodo& comodo();

// Registers the dialog (form "frmComodo" and its command).
void registraComodo(util::CommandRegistry& r);

} // namespace velmo::sales
