/*
 * Reads a supplier's open order lines and passes a purchase on to a receipt dialog held in one
 * shared static, which has to be installed before it can be shown.
 */
#include "purchases/acquisizione_ordini.h"

#include "platform/context.h"

namespace velmo::purchases {

namespace {
// A static inside the function exists from the first call on, so the dialog can be installed
// whatever the start-up order of other statics.
DialogoCaricoOrdini& dialogo() {
    static DialogoCaricoOrdini d;
    return d;
}
} // namespace

db::Recordset ordiniAperti(db::Database& db, const QString& fornitore) {
    // One entry per order line: the booked figure is the stock row's of the line's own store.
    const QString principale = ctx().DEPOSITOprincipale.isEmpty() ? QStringLiteral("DP") : ctx().DEPOSITOprincipale;
    // The placeholders are filled in the order they stand in the text: the store for the subquery,
    // then the supplier. A line with an empty MAGA takes the main store.
    return db.openRecordset(
        QStringLiteral(
            "SELECT o.ROWID AS ORD_ID, o.CODICE AS ORD_CODICE, o.CODBASE AS ORD_CODBASE, o.QUANT, o.QUANTITA, "
            "o.PREZZO AS ORD_PREZZO, "
            "o.SCO, a.CODICECASA, a.DESCRIZ, a.GIACENZA AS ART_GIACENZA, a.CODIVA, a.CODICEFO, a.CODICEPRO, a.TART, "
            "a.PREZZO AS ART_PREZZO, a.PREZZO2, a.PREZZO3, a.PREZZO4, a.PREZZO5, a.RICAR, a.RICAR2, a.RICAR3, "
            "a.RICAR4, a.RICAR5, a.PREZZOA, a.ULTFORN, a.BC, a.ALTROCODICE, "
            "(SELECT s.PRENOTATO FROM vlm_01s s WHERE s.CODICE = o.CODICE "
            "AND s.MAGA = COALESCE(NULLIF(o.MAGA, ''), ?) ORDER BY s.ROWID LIMIT 1) AS PRENOTATO "
            "FROM vlm_ord o LEFT JOIN vlm_art a ON a.CODICE = o.CODICE "
            "WHERE o.FORNIT = ? AND o.QUANT <> 0 ORDER BY a.CODICEPRO, a.CODICECASA, o.ROWID"),
        {principale, fornitore});
}

void impostaDialogoCaricoOrdini(DialogoCaricoOrdini d) { dialogo() = std::move(d); }

bool mostraDialogoCaricoOrdini(RichiestaCaricoOrdini& r) {
    if (!dialogo())
        return false;
    dialogo()(r);
    return true;
}

} // namespace velmo::purchases
