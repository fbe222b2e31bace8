#pragma once
// What the two entry dialogs of purchases share (frmAcqMaster for stock loads, frmResoMaster
// for supplier returns): the supplier taken from the combo, the new-supplier hand-off through
// the supplier registry, the field keys and colours, and the opening of a purchase window.
#include "platform/forms.h"
#include "purchases/apertura_acquisti.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace velmo::purchases {

class frmAcquisti;

class DialogoIngresso : public Form {
    Q_OBJECT
public:
    // CODICEfornitore: kept from one use to the next (one per dialog).
    QString& CODICEfornitore();

protected:
    DialogoIngresso(const QString& nome, Programma programma, QString& codice);
    // After setupUi: the shared controls by name, their Enter and colours.
    void collega();
    // The dialog's keys: the window's own, with Esc and F11 (nuovaOperazione).
    void tastiIngresso(std::vector<forms::Tasto> tasti);
    // The focus is in the supplier or a document's number or date.
    bool inCampo() const;
    // The key's button is enabled and shown.
    bool attivo(int tasto) const;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // Steps 1 to 3 of the supplier from the combo: the code ("" = none; "1234567890" when an
    // entry was recognised but gave no code).
    QString codiceDaCombo();
    // The supplier registry opened for a new supplier; the code it handed back (listed and
    // chosen in the combo) or "".
    QString nuovoFornitore(const QString& daDove);
    // Enter in the combo.
    void CONFERMAfornitore(bool scriveScelta);
    // Writes the user's SELfornit; false (reported) when it cannot be written.
    bool scriveSelezione(const QString& codice);
    void rifiuta(const Rifiuto& r);
    VociIngresso voci() const;
    void ABILITAtipodocumento(QRadioButton* cliccato);

    // Opens a purchase window; `dopoConteggio` runs once the count has taken it, `documento`
    // fills the new window's supplier document. False when refused (the dialog stays open).
    bool apri(Apertura a, bool ddt, bool controllo, const QString& numeroOperazione,
              const std::function<bool()>& dopoConteggio = {},
              const std::function<void(frmAcquisti&)>& documento = {});
    // The supplier document of a new operation copied into the window.
    void copiaDocumento(frmAcquisti& f) const;
    // The dialog's supplier written back in the combo as its entry; false (refused) when the
    // archive does not have it.
    bool fornitoreCodificato();
    // The generic supplier takes no load and no return: refused with a message (true).
    bool rifiutaGenerico();
    // The supplier of a recall: the entry's code, else the text typed; "" (refused) when empty.
    QString fornitoreDaRichiamare();
    // The operations of a known supplier offered by the search of `ricerca` (its kinds of
    // operation and document, history and article kind); the one chosen opens, posted.
    struct RicercaFornitore {
        QString operazioni, documenti, storico, tipo;
    };
    void richiamaDelFornitore(const QString& codice, bool ddt, const RicercaFornitore& ricerca);
    // The last operation of the dialog's kind ("FT" on invoice, else delivery note) opens
    // posted: it passes the accounting-interface check too.
    void richiamaUltima(const QString& tipo);

    virtual void nuovaOperazione() = 0; // F11

    Programma programma_;
    QString& codice_;
    QComboBox* fornitori_ = nullptr;
    QRadioButton *optFat_ = nullptr, *optDdt_ = nullptr;
    QGroupBox *frmFat_ = nullptr, *frmDdt_ = nullptr;
    QLineEdit *nFat_ = nullptr, *dFat_ = nullptr, *nDdt_ = nullptr, *dDdt_ = nullptr;

private:
    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campi_;
};

} // namespace velmo::purchases
