#pragma once
// The print codes the preview window knows: what each prepares, which print module draws it,
// and the caption of its preview.
#include <QString>

#include <optional>
#include <vector>

namespace velmo::printing {

enum class Preparazione {
    Nessuna,
    DestinatarioVendite,  // recipient block of the document's customer (kind "VENDITE")
    DestinatarioCliente,  // recipient block of the customer registry's record, from "FRMCLIENTI" only
    DestinatarioInsegnante, // recipient block of the document's teacher (sample copies)
    Fornitore,            // supplier block in the recipient lines
    Adozioni,             // the adoption consultation's two check boxes
    Etichetta,            // label mode: no module, the window composes the label
};

struct VoceStampa {
    QString codice;
    Preparazione preparazione = Preparazione::Nessuna;
    QString modulo;               // print module; empty for labels
    bool riepilogoVuoto = false;  // the module receives an empty summary
    bool soloAnteprima = false;   // the module draws in preview mode whatever the caller asked
};

const std::vector<VoceStampa>& tabellaStampe();
// The row of a print code (compared in capitals); nullptr for a code outside the table.
const VoceStampa* voceStampa(const QString& codice);
bool codiceEtichetta(const QString& codice);

// What some captions read from other windows and from the print's first recordset.
struct DatiTitolo {
    QString cosaSta;      // listing kind of the registry listing window ("CLI", "FOR", "PRO", "SCU")
    QString tipoProgre;   // kind of the balances window ("C", "F", "S")
    QString registroIva;  // register of the VAT-register window ("A" purchases)
    QString operazione;   // the load's operation number ("ACQPRE")
};

// The preview caption of page n of m, without the printer part; nullopt for a code that has
// no caption of its own.
std::optional<QString> titoloAnteprima(const QString& codice, int n, int m, const DatiTitolo& dati);
// The printer part every caption ends with: the printer the print goes to.
QString titoloStampante(const QString& stampante);

} // namespace velmo::printing
