#include "posting/verifica_buoni.h"

#include "posting/verifica_lettura.h"

namespace velmo::posting::verifica {

using vb::Currency;

std::vector<Violazione> verificaBuoni(db::Database& db, const Portata* portata) {
    std::vector<Violazione> out;
    // (a booking's deposit in hand is its money too: it went to the invoice with the rest)
    const QString sql =
        QStringLiteral("SELECT T.OPERAZIONE, IFNULL(T.PAGATO, 0) FROM vlm_01t T WHERE UPPER(T.TIPO) = 'VF' AND "
                       "UPPER(TRIM(IFNULL(T.MENUPROV, ''))) = 'VF' AND IFNULL(T.PAGATO, 0) < 0 AND "
                       "IFNULL(T.DIFFERENZA, 0) > 0 AND EXISTS (SELECT 1 FROM vlm_01c C JOIN vlm_01t B ON B.OPERAZIONE = "
                       "C.OPERAZIONE AND B.TIPO = C.TIPO WHERE likelihood(C.OPE_ACQU = T.OPERAZIONE, 0.000001) AND C.TIPO = "
                       "T.TIPO AND C.OPERAZIONE <> T.OPERAZIONE AND IFNULL(B.OPEFATDIF, 0) <> T.OPERAZIONE AND "
                       "UPPER(TRIM(IFNULL(B.MENUPROV, ''))) IN ('VP', 'VF') AND IFNULL(B.DIFFERENZA, 0) - CASE WHEN "
                       "UPPER(TRIM(IFNULL(B.MENUPROV, ''))) = 'VP' THEN IFNULL(B.ACCONPREN, 0) ELSE 0 END < 0)") +
        (portata ? QStringLiteral(" AND ") + inElenco(QStringLiteral("T.OPERAZIONE")) : QString());
    for (db::Recordset r = db.openRecordset(sql, portata ? QVariantList{valoriJson(portata->operazioni)} : QVariantList{});
         !r.EOF_(); r.MoveNext())
        out.push_back({QStringLiteral("vlm_01t"), QStringLiteral("operazione %1 VF").arg(r.field(0).toLong()),
                       QStringLiteral("PAGATO (rimborsato al più quanto incassato, con un residuo da incassare)"), Currency(),
                       r.field(1).cur()});
    // An operation invoiced as a voucher has goods in its invoice: its own entry charges what it
    // holds, and nothing else collects it once its page refuses.
    if (!db.tableExists(QStringLiteral("vlm_acquisiti")))
        return out;
    const QString senzaMerce =
        QStringLiteral("SELECT T.OPERAZIONE, T.OPEFATDIF FROM vlm_01t T WHERE UPPER(T.TIPO) = 'VF' AND IFNULL(T.OPEFATDIF, 0) "
                       "NOT IN (0, T.OPERAZIONE) AND NOT EXISTS (SELECT 1 FROM vlm_acquisiti A WHERE A.OPESORG = "
                       "T.OPERAZIONE AND A.TIPO = T.TIPO AND A.OPERAZIONE = T.OPEFATDIF AND UPPER(TRIM(A.ARKIVIO)) = "
                       "'VLM_01T' AND TRIM(IFNULL(A.CODICE, '')) <> '')") +
        (portata ? QStringLiteral(" AND ") + inElenco(QStringLiteral("T.OPERAZIONE")) : QString());
    for (db::Recordset r = db.openRecordset(senzaMerce, portata ? QVariantList{valoriJson(portata->operazioni)} : QVariantList{});
         !r.EOF_(); r.MoveNext())
        out.push_back({QStringLiteral("vlm_01t"), QStringLiteral("operazione %1 VF").arg(r.field(0).toLong()),
                       QStringLiteral("OPEFATDIF (fatturata come buono in una fattura che ne tiene la merce)"), Currency(),
                       Currency::fromRaw(10000LL * r.field(1).toLong())});
    return out;
}

} // namespace velmo::posting::verifica
