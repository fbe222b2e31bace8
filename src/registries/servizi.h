#pragma once
// What the customer and supplier registries use of other areas that those areas do not
// offer yet, or that only the full program links (accounting, card viewer, price lists).
//
// The windows of other areas are reached through hooks that their area installs at start-up.
// A hook left empty falls back to the least the registries need: the balance recalculation
// and the removal of an opening movement work on the archive directly, the card viewer and
// the price list say that they are not available.
#include "platform/db.h"
#include "platform/vb.h"
#include "util/module1.h"

#include <QString>

#include <functional>
#include <optional>

class QKeyEvent;

namespace velmo::registries {

using util::CONTROLLAtastonumerico;
using util::ESTRAEcodicelista;

// --- keys -----------------------------------------------------------------------------------

using util::codiceTasto;

// --- other areas --------------------------------------------------------------------------

// A card of the card viewer, as the registries ask for it.
struct RichiestaScheda {
    QString tipoScheda;   // "SCHECLI", "SCHEFOR", "PRO-FOR"
    QString codice1;
    QString codice2;
    QString sorgente;     // FROM text of the card's query (fixed text, no outside input)
    QString ordine;
    QString campo1;       // filter fields compared with the codes (bound values)
    QString campo2;
    QString tipoCliFor;   // "C", "F" or empty; the variant kind of an article card
    db::DatabasePtr archivio; // the archive read by a previous-year card
    // The article card's opening stock and the stock the opener shows, for its summary.
    std::optional<vb::Currency> giacenzaIniziale, giacenza;
    // An article card with no movement says so instead of opening nothing (the row keys' card).
    bool avvisaSeVuota = false;
};

struct Servizi {
    // Accounting: balances of one account rebuilt from its accounting lines.
    std::function<void(const QString& conto, const QString& tipo, const QString& archivio, bool silenzioso)>
        RICALCOLAcoge;
    // Accounting: the same on a given archive, inside the caller's transaction (`archivio` not
    // empty: the archive is a previous year's).
    std::function<void(db::Database& db, const QString& conto, const QString& tipo, const QString& archivio,
                       bool silenzioso)>
        RICALCOLAcogeArchivio;
    // Accounting: removal of the opening movement of one account.
    std::function<void(const QString& conto, const QString& tipo)> ELIMINAapertura;
    // Accounting: the account card of a party in the card viewer.
    std::function<void(const QString& tipo, const QString& conto)> VISUALIZZAscheda;
    // Card viewer: prepares a card; true when it has rows, and then `mostraHelp` shows it modally.
    std::function<bool(const RichiestaScheda&)> PREPARAhelp;
    std::function<void()> mostraHelp;
    // Price lists: the particular prices of a customer (window "Listini a clienti"), modal.
    std::function<void(const QString& codiceCliente)> mostraListini;
};

// The installed hooks (empty until their areas fill them).
Servizi& servizi();

// "Attenzione: <cosa> non è disponibile in questa versione del programma."
void nonDisponibile(const QString& cosa);

// Calls through the hooks, with the fallbacks described above.
void RICALCOLAcoge(const QString& conto, const QString& tipo, const QString& archivio, bool silenzioso);
// On archive `db`; an empty code or kind rebuilds every customer, supplier and sub-account. The
// fallback counts every row of an account.
void RICALCOLAcoge(db::Database& db, const QString& conto, const QString& tipo, const QString& archivio,
                   bool silenzioso);
void ELIMINAapertura(const QString& conto, const QString& tipo);
void VISUALIZZAscheda(const QString& tipo, const QString& conto);
// The card viewer: through the hooks when both are installed, else the program's own viewer
// (frmHelp.h). `PREPARAhelp` is true when the card has rows; `mostraHelp` then shows it modally.
bool PREPARAhelp(RichiestaScheda& richiesta);
void mostraHelp();
// Prepares the card and, when it has rows, shows it; false when nothing was shown.
bool mostraScheda(const RichiestaScheda& richiesta);
void mostraListini(const QString& codiceCliente);

} // namespace velmo::registries
