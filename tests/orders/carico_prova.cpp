/*
 * Prepares a purchase on operation 100 and the order lines it is received against. The set-up adds
 * articles and the open operation to the stock archive, documento() describes that same operation
 * to the purchase code, and statoOrdine() reads an order line back as text after the receipt.
 */
#include "carico_prova.h"

#include "platform/context.h"
#include "posting/vendita_aperta.h"

namespace velmo::testing {

void CaricoOrdini::SetUp() {
    ArchivioMagazzino::SetUp();
    articolo(QStringLiteral("ART2"));
    articolo(QStringLiteral("ART3"));
    // Has no filter, so it must follow the articles: ART2 gets the house code C-ART2.
    db().execute(QStringLiteral("UPDATE vlm_art SET CODICEPRO = CODICE, CODICECASA = 'C-' || CODICE, PREZZOA = 7"));
    acquisto = operazione(100, QStringLiteral("AM"), QStringLiteral("ACQUISTI"), QStringLiteral("FORN1"));
}

void CaricoOrdini::ordine(const QString& codice, double quant, double quantita, const QString& codbase,
                          double prezzo, const QString& fornitore) {
    db().execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA, CODBASE, PREZZO, SCO) "
                                "VALUES (?, ?, 'DP', ?, ?, ?, ?, 0)"),
                 {codice, fornitore, quant, quantita, codbase, prezzo});
}

purchases::DocumentoAcquisto CaricoOrdini::documento() const {
    purchases::DocumentoAcquisto d;
    d.tabelle = {QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01t")};
    d.operazione = 100;
    d.DATAoper = QDate(2024, 3, 15);
    return d;
}

QString CaricoOrdini::statoOrdine(const QString& codice, const QString& fornitore) {
    db::Recordset rs = db().openRecordset(
        QStringLiteral("SELECT QUANT, QUANTITA FROM vlm_ord WHERE CODICE = ? AND FORNIT = ? ORDER BY ROWID"),
        {codice, fornitore});
    // A missing line gives a word of its own, distinct from "0/0", a line that is still there with
    // nothing left.
    if (rs.EOF_())
        return QStringLiteral("nessuno");
    return posting::testoNumero(rs[QStringLiteral("QUANT")].cur()) + QLatin1Char('/') +
           posting::testoNumero(rs[QStringLiteral("QUANTITA")].cur());
}

} // namespace velmo::testing
