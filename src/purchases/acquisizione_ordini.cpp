#include "purchases/acquisizione_ordini.h"

namespace velmo::purchases {

namespace {
DialogoCaricoOrdini& dialogo() {
    static DialogoCaricoOrdini d;
    return d;
}
} // namespace

db::Recordset ordiniAperti(db::Database& db, const QString& fornitore) {
    return db.openRecordset(
        QStringLiteral(
            "SELECT o.CODICE AS ORD_CODICE, o.CODBASE AS ORD_CODBASE, o.QUANT, o.QUANTITA, o.PREZZO AS ORD_PREZZO, "
            "o.SCO, a.CODICECASA, a.DESCRIZ, a.GIACENZA AS ART_GIACENZA, a.CODIVA, a.CODICEFO, a.CODICEPRO, a.TART, "
            "a.PREZZO AS ART_PREZZO, a.PREZZO2, a.PREZZO3, a.PREZZO4, a.PREZZO5, a.RICAR, a.RICAR2, a.RICAR3, "
            "a.RICAR4, a.RICAR5, a.PREZZOA, a.ULTFORN, a.BC, a.ALTROCODICE, s.PRENOTATO "
            "FROM vlm_ord o LEFT JOIN vlm_art a ON a.CODICE = o.CODICE LEFT JOIN vlm_01s s ON s.CODICE = o.CODICE "
            "WHERE o.FORNIT = ? AND o.QUANT <> 0 ORDER BY a.CODICEPRO, a.CODICECASA, o.ROWID, s.ROWID"),
        {fornitore});
}

void impostaDialogoCaricoOrdini(DialogoCaricoOrdini d) { dialogo() = std::move(d); }

bool mostraDialogoCaricoOrdini(RichiestaCaricoOrdini& r) {
    if (!dialogo())
        return false;
    dialogo()(r);
    return true;
}

} // namespace velmo::purchases
