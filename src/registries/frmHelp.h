#pragma once
// The card viewer ("LISTA"): one modal window for the program that lists the rows of a card
// prepared by `PREPARAscheda`. The card of an operation of the previous year lists its rows and,
// when the opener hands them over in MIORS2, the adoptions it wants shown after them.
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "registries/servizi.h"

#include <QList>
#include <QString>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmo::registries {

class frmHelp : public Form {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);
    ~frmHelp() override;

    // Members set by the preparation (and MIORS2 by the opener) before the window is shown.
    QString DA_DOVE;               // card type
    QString INTESTA;               // window caption
    QString Intestazionetabella;   // column headings joined by "|"
    QList<int> LUNcampo;           // column widths in characters
    QString NOMcampi;              // field list joined by "|"
    int RITcampo = 0;              // position of the field that becomes each line's key
    bool DETTALIOTIPO = true;      // movement types shown as their labels
    std::optional<db::Recordset> MIORS;
    std::optional<db::Recordset> MIORS2;

    QGroupBox* AZIONI = nullptr;
    QGroupBox* Anagrafici = nullptr;
    QLabel *Lblcodice = nullptr, *Lblragsoc = nullptr, *Lblcitta = nullptr;
    QLineEdit *TXTCODICE = nullptr, *Txtdescriz = nullptr, *Txtcitta = nullptr, *TXTpartite = nullptr;
    QTreeWidget* LISTA = nullptr;

    void ESEGUEtastoESC();
    // The open-items card ("PARTAPE"): a click ticks a line with the amount collected (asked),
    // Enter ticks or unticks it with its residual; F5 ends the selection and hands the ticked
    // lines over.
    void TICCAclick(QTreeWidgetItem* riga);
    void TICCAinvio(QTreeWidgetItem* riga);
    void FINEselezione();
    int PARTITEticcate = 0;
    vb::Currency A_giace;  // running total of the ticked items

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload(UnloadMode mode) override;

private:
    void AGGIUNGErigalista();
    void rigaPartita();
    void mostraTotale();
    void consegnaPartite();
    bool chiusuraDaCodice_ = false;
    void adozioniAnnoPrecedente();
    QTreeWidgetItem* riga(const QStringList& celle);
};

// The single viewer of the program.
frmHelp& help();

// Prepares `help()` for the card `r` asks for; true when it has rows (the caller then shows it
// modally). The previous-year operation card ("SCHE-VEAP", read from `r.archivio`), the open
// order lines of an article ("STATO-ORD", `r.codice1`), the account card ("VISSCHE") and the open
// items of a customer or supplier ("PARTAPE") of account `r.codice1` and kind `r.codice2` are
// built; any other card says it is not available and gives false.
bool PREPARAscheda(RichiestaScheda& r);

} // namespace velmo::registries
