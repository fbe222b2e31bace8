#pragma once
// The openings of purchase windows from the two entry dialogs (stock load, supplier return),
// without the windows: the shared count, the members each opening gives the new window, the
// checks of a new operation's entries and the archive questions asked before it opens.
#include "platform/forms.h"

#include <QString>

#include <optional>

namespace velmo::purchases {

// FORMacquistiaperte: stock-load and supplier-return windows together, four at most.
forms::DocumentCounter& contatoreAcquisti();
inline int FORMacquistiaperte() { return contatoreAcquisti().openCount(); }
inline const QString kLimiteAcquisti = QStringLiteral("Attenzione: Raggiunto il limite massimo form carico/reso merci.");
// The generic supplier chosen for a load or a return (the entry dialogs go on with ", o NUOVO
// FORNITORE per codificarlo.", the window's supplier pick with ".").
inline const QString kMessaggioGenerico =
    QStringLiteral("Attenzione: il fornitore generico non riceve carichi né resi: scegliere il fornitore");

enum class Programma { Carico, Reso };
// New operation (F11), a saved one picked from the list (F5), the last one (F1/F7), the
// window's own search.
enum class Apertura { Nuova, Scelta, Ultima, Ricerca };

// What an opening sets in the new purchase window, in the order the window needs them.
struct MembriAcquisti {
    // Before the window loads.
    QString ARK_TVEN, ARK_CVEN, ARK_IVEN, PRO_GRAMMAMMA, INTESTA_form;
    // After it loads ("" = left as the load made it).
    QString TI_PO, RIPRESA_OPERAZIONE, intestaDopo, caption;
    bool contabile = false;          // RECORDcontabile set True
    bool documentoFornitore = false; // the supplier document's number and dates are copied
    bool numeroOperazione = false;   // TXTTESTricerca takes the operation to open
};

// `ddt`: the delivery-note option (else invoice, or credit note for a return); `n` the count
// with the new window in it; `aggiorna` AGGIORNAcontabilitaacquisti.
MembriAcquisti membriApertura(Programma p, Apertura a, bool ddt, int n, bool aggiorna);

// The entries of a dialog when a new operation starts.
struct VociIngresso {
    bool fattura = false, ddt = false; // the two options
    QString dataFattura, numeroFattura, dataDdt, numeroDdt;
    QString fornitore;                 // CODICEfornitore
};
struct Rifiuto {
    QString messaggio;
    QString campo; // objectName of the control that takes the focus
};
// The checks of a new stock load / new return before the supplier is read; nullopt when all pass.
std::optional<Rifiuto> controllaCarico(const VociIngresso& v);
std::optional<Rifiuto> controllaReso(const VociIngresso& v);

// A date typed in a date box, read by the rule of every date box: invalid when incomplete, impossible
// or outside the calendar's years.
QDate dataDigitata(const QString& testo);

// The supplier's name (RAGSOC, "" when Null); nullopt when vlm_fo has no such code.
std::optional<QString> ragioneSociale(const QString& codice);

// The question asked when the supplier document of a new load is already registered for the
// same supplier (any of its headers of kind "AM" with that number), or "" when it is not.
QString domandaDuplicatoCarico(bool ddt, const QString& numero, const QString& fornitore);

// The questions of a new return ("" when none is due): the credit note already registered for
// the supplier; the return delivery note already issued; the previous number never issued.
QString domandaNotaCreditoReso(const QString& numero, const QString& fornitore);
QString domandaDdtReso(const QString& numero);
QString domandaDdtPrecedente(const QString& numero);

// A typed return delivery-note number above the company's last number of series 1 becomes
// the last number.
void aggiornaNumeroBolla(const QString& numero);

// The last operation of the kind ("" when none): loads "AM", returns "BF"; invoice / credit
// note on vlm_01t, delivery note on vlm_01tb.
QString ultimaOperazione(Programma p, bool ddt);

} // namespace velmo::purchases
