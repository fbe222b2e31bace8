/*
 * Inserts a purchase's header and VAT summary straight into the archive, runs the real posting
 * routine on them, and reads single fields back for the tests to check.
 */
#include "acquisto_prova.h"

namespace velmo::testing {

void AcquistoPosting::acquisto(const purchases::TabelleAcquisto& t, qint64 numero, const char* trasporto,
                               const char* altre, const char* esenti) {
    const vb::Currency tra = eur(trasporto), alt = eur(altre), ese = eur(esenti);
    const vb::Currency ivaTra = tra * 0.22, ivaAlt = alt * 0.22;
    // 122 is the goods, 100 plus 22 VAT; transport 10 and exempt 5 give 122 + 10 + 2.20 + 5 =
    // 139.20.
    const vb::Currency totale = eur("122") + tra + ivaTra + alt + ivaAlt + ese;
    db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, OPERCO, FAT, DATAFAT, DATA, "
                                "SPESETRA, SPESEFAT, SPESEESE, TOTALEL) VALUES (?, ?, 'FORN1', 'F', ?, 'F1', ?, ?, ?, ?, ?, ?)"),
                 {numero, t.tipo, 200 + numero, QDate(2024, 3, 1), QDate(2024, 3, 2), tra.toVariant(), alt.toVariant(),
                  ese.toVariant(), totale.toVariant()});
    // The keys change places here: OPERMAGA holds the header's OPERAZIONE, and OPERAZIONE holds
    // its OPERCO, 200 + numero.
    db().execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, OPERAZIONE, TIPO, CIVA1, TOTIMP1, TOTIVA1, CIVATRA, "
                                "IMPTRA, IVATRA, CIVAALT, IMPALT, IVAALT, CIVAESE, IMPESE, IVAESE) "
                                "VALUES (?, ?, ?, '22', 100, 22, '22', ?, ?, '22', ?, ?, 'ES', ?, 0)"),
                 {numero, 200 + numero, t.tipo, tra.toVariant(), ivaTra.toVariant(), alt.toVariant(), ivaAlt.toVariant(),
                  ese.toVariant()});
    purchases::REGISTRAacquisto(db(), t, numero, contabilita);
}

QVariant AcquistoPosting::campo(qint64 numero, const char* nome, const QString& tabella) {
    // Placeholders bind values only, so the column and table names are spliced into the SQL text.
    return db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE OPERAZIONE = ?").arg(QLatin1String(nome), tabella), {numero});
}

} // namespace velmo::testing
