/*
 * Sorts a sale row into invoice, delivery note or counter, in memory and as SQL text. The SQL
 * repeats by hand the tests of numeroDocumento and the precedence of operazionePresa, so a change
 * to either must be made in both forms.
 */
#include "posting/analisi_vendite.h"

namespace velmo::posting {

bool numeroDocumento(const QString& numero) {
    const QString n = numero.trimmed();
    return !n.isEmpty() && n != QLatin1String("0");
}

qint64 operazionePresa(qint64 operazione, qint64 opefatdifRiga, qint64 opefatdifTestata) {
    // For operation 10 with row mark 10 and header mark 25 the result is 25: the row's mark names
    // itself, so the header's is tried.
    if (opefatdifRiga != 0 && opefatdifRiga != operazione)
        return opefatdifRiga;
    if (opefatdifTestata != 0 && opefatdifTestata != operazione)
        return opefatdifTestata;
    return 0;
}

DocumentoVendita documentoVendita(const QString& fat, const QString& bolla, bool presaDaFattura) {
    if (numeroDocumento(fat) || presaDaFattura)
        return DocumentoVendita::Fattura;
    if (numeroDocumento(bolla))
        return DocumentoVendita::Ddt;
    return DocumentoVendita::Banco;
}

QString DOCUMENTOvenditaSql(const QString& r, const QString& t) {
    // The taking operation, as operazionePresa gives it (NULL for none).
    const QString presa =
        QStringLiteral("(CASE WHEN IFNULL(%1.OPEFATDIF, 0) <> 0 AND %1.OPEFATDIF <> IFNULL(%1.OPERAZIONE, 0) THEN "
                       "%1.OPEFATDIF WHEN IFNULL(%2.OPEFATDIF, 0) <> 0 AND %2.OPEFATDIF <> IFNULL(%1.OPERAZIONE, 0) "
                       "THEN %2.OPEFATDIF END)")
            .arg(r, t);
    // When nothing took the row, %3 is NULL and equals no OPERAZIONE, so EXISTS fails and the
    // delivery-note test decides.
    return QStringLiteral("(CASE WHEN TRIM(IFNULL(%2.FAT, '')) NOT IN ('', '0') THEN 1 "
                          "WHEN EXISTS (SELECT 1 FROM vlm_01t fat_presa WHERE fat_presa.OPERAZIONE = %3 "
                          "AND fat_presa.TIPO = %1.TIPO AND TRIM(IFNULL(fat_presa.FAT, '')) NOT IN ('', '0')) THEN 1 "
                          "WHEN TRIM(IFNULL(%2.BOLLA, '')) NOT IN ('', '0') THEN 2 ELSE 3 END)")
        .arg(r, t, presa);
}

} // namespace velmo::posting
