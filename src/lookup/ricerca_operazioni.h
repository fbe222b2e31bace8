#pragma once
// Lookups of saved operations from the document windows and from the purchase entry dialogs.
#include <QString>
#include <QVariant>

class QWidget;

namespace velmo::lookup {

// The lookup definition, list kind, search field and mode of a window's search key.
struct RicercaOperazione {
    QString campo;       // searched field (NOME, FAT, BOLLA, SCUOLA)
    QString definizione; // lookup definition word ("01TVEN-F" ...); empty when the key is not mapped
    QString tipo;        // list kind ("H-VEN" ...)
    QString modo;        // "UGUALE", or "TRACCIA" for the contains search
    QString finestra;    // "VENDITE_B" for the delivery-note windows, else empty
};

// The mapping of RICERCAmovimaga for a key ("F1", "F4", "F5", "F7", "F10"), the window's
// program code (PRO_GRAMMAMMA, or "VENDITE_M" for the voucher-maintenance window) and its
// header table (blanks around it do not matter).
RicercaOperazione mappaRicercaOperazione(const QString& tasto, const QString& codiceMenu, const QString& tabella);

// The number of the operation chosen from the list of a document window's search key, or ""
// when nothing was chosen or found. A key that the window does not answer says
// "Tipo ricerca non definito." and gives "".
QString RICERCAmovimaga(const QString& tasto, const QString& codiceMenu, const QString& valore, const QString& tabella);

// The same from a window: its key bar is off and the wait cursor on while the list is open, both
// given back however the search ends.
QString RICERCAmovimaga(QWidget* barraTasti, const QString& tasto, const QString& codiceMenu, const QString& valore,
                        const QString& tabella);

// The operations already saved for one supplier, for the stock-load (tipo "OPE-CAR", list kind
// "H-ACQ", operation type "AM") and supplier-return (tipo "OPE-RES", list kind "H-RES") entry
// dialogs; `documento` is "" (invoice) or "DF" (delivery note) for loads, "DF" or "FN" for
// returns. The supplier is matched by its code. The chosen operation number, or "" when
// nothing was chosen or found.
QVariant RICERCAcaricoreso(const QString& codiceFornitore, const QString& tipo, const QString& documento,
                           const QString& listaId, const QString& ordine, const QString& tipoOperazione,
                           bool unificaCodice = false);

} // namespace velmo::lookup
