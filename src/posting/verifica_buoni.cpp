/*
 * Runs three read-only SQL checks on sales documents of kind VF that are tied to one another, by
 * taken rows or by an invoice number in OPEFATDIF, and gathers what they find in one list. The
 * first looks at refunds on the taking document, the second at vouchers whose invoice holds none
 * of their goods, the third at revenue still standing on a voucher's own registration. The last
 * two rest on the acquisition record, and the third also on the sales account of the context, so
 * the run ends early, keeping what it has found, when either is absent.
 */
#include "posting/verifica_buoni.h"

#include "platform/context.h"
#include "posting/verifica_lettura.h"

#include <tuple>

namespace velmo::posting::verifica {

using vb::Currency;

// A null `portata` checks the whole archive. Otherwise each statement is limited to the scope's
// operations, matched on the document being reported and not on the one it is linked to.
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
    // The expected figure is zero and the found one is the negative PAGATO. For a VP source the
    // deposit comes off first: DIFFERENZA 20 with ACCONPREN 50 gives -30 and counts as overpaid,
    // while a VF source with DIFFERENZA 20 does not. The `likelihood` call only guides SQLite's
    // planner.
    for (db::Recordset r = db.openRecordset(sql, portata ? QVariantList{valoriJson(portata->operazioni)} : QVariantList{});
         !r.EOF_(); r.MoveNext())
        out.push_back({QStringLiteral("vlm_01t"), QStringLiteral("operazione %1 VF").arg(r.field(0).toLong()),
                       QStringLiteral("PAGATO (rimborsato al più quanto incassato, con un residuo da incassare)"), Currency(),
                       r.field(1).cur()});
    // An operation invoiced as a voucher has goods in its invoice: its own entry charges what it
    // holds, and nothing else collects it once its page refuses.
    if (!db.tableExists(QStringLiteral("vlm_acquisiti")))
        return out;
    // OPEFATDIF null, 0 or equal to the document's own number means no other invoice took it. One
    // recorded row with a code, whatever its COSA, is enough to clear the voucher.
    const QString senzaMerce =
        QStringLiteral("SELECT T.OPERAZIONE, T.OPEFATDIF FROM vlm_01t T WHERE UPPER(T.TIPO) = 'VF' AND IFNULL(T.OPEFATDIF, 0) "
                       "NOT IN (0, T.OPERAZIONE) AND NOT EXISTS (SELECT 1 FROM vlm_acquisiti A WHERE A.OPESORG = "
                       "T.OPERAZIONE AND A.TIPO = T.TIPO AND A.OPERAZIONE = T.OPEFATDIF AND UPPER(TRIM(A.ARKIVIO)) = "
                       "'VLM_01T' AND TRIM(IFNULL(A.CODICE, '')) <> '')") +
        (portata ? QStringLiteral(" AND ") + inElenco(QStringLiteral("T.OPERAZIONE")) : QString());
    // The found figure carries the invoice's number as an amount: Currency counts ten-thousandths,
    // so invoice 152 becomes raw 1520000 and reads as 152.
    for (db::Recordset r = db.openRecordset(senzaMerce, portata ? QVariantList{valoriJson(portata->operazioni)} : QVariantList{});
         !r.EOF_(); r.MoveNext())
        out.push_back({QStringLiteral("vlm_01t"), QStringLiteral("operazione %1 VF").arg(r.field(0).toLong()),
                       QStringLiteral("OPEFATDIF (fatturata come buono in una fattura che ne tiene la merce)"), Currency(),
                       Currency::fromRaw(10000LL * r.field(1).toLong())});
    // A voucher whose every row of goods its invoice holds is charged by that invoice: its own
    // entry asks for none of them (revenue its registration posted on its accounting number nets
    // to nothing).
    const QString conto = ctx().CONTOvendite;
    if (conto.isEmpty())
        return out;
    // The third name is the table as ARKIVIO is compared, in upper case.
    for (const auto& [testata, righe, archivio] :
         {std::tuple{"vlm_01t", "vlm_01c", "VLM_01T"}, std::tuple{"vlm_01tb", "vlm_01cb", "VLM_01TB"}}) {
        // The double NOT EXISTS demands that no coded row lacks its COPIA record in the invoice,
        // matched by row number and TQUA. The EXISTS before it is needed because a voucher without
        // coded rows would pass that test too.
        const QString sql =
            QStringLiteral("SELECT T.OPERAZIONE, (SELECT IFNULL(SUM(CASE M.SEZIONE WHEN 'A' THEN M.IMPORTODOC ELSE "
                           "-M.IMPORTODOC END), 0) FROM vlm_01m M WHERE M.OPERAZIONE = T.OPERCO AND M.TCLIFOR = 'O' AND "
                           "M.DAMAGAZZ <> 0 AND "
                           "UPPER(TRIM(M.CONTO)) = UPPER(?1)) AS RICAVO FROM %1 T WHERE UPPER(T.TIPO) = 'VF' AND "
                           "IFNULL(T.OPERCO, 0) <> 0 AND IFNULL(T.OPEFATDIF, 0) NOT IN (0, T.OPERAZIONE) AND EXISTS (SELECT "
                           "1 FROM vlm_acquisiti A WHERE A.OPESORG = T.OPERAZIONE AND A.TIPO = T.TIPO AND A.OPERAZIONE = "
                           "T.OPEFATDIF AND UPPER(TRIM(A.ARKIVIO)) = '%3' AND UPPER(TRIM(A.COSA)) = 'COPIA' AND "
                           "TRIM(IFNULL(A.CODICE, '')) <> '') AND NOT EXISTS (SELECT 1 FROM %2 C WHERE C.OPERAZIONE = "
                           "T.OPERAZIONE AND C.TIPO = T.TIPO AND TRIM(IFNULL(C.CODICE, '')) <> '' AND NOT EXISTS (SELECT 1 "
                           "FROM vlm_acquisiti A WHERE A.OPESORG = C.OPERAZIONE AND A.TIPO = C.TIPO AND A.RIGASORG = "
                           "C.NUMRIG AND A.OPERAZIONE = T.OPEFATDIF AND UPPER(TRIM(A.ARKIVIO)) = '%3' AND "
                           "UPPER(TRIM(A.COSA)) = 'COPIA' AND UPPER(TRIM(IFNULL(A.TQUASORG, ''))) = "
                           "UPPER(TRIM(IFNULL(C.TQUA, '')))))")
                .arg(QLatin1String(testata), QLatin1String(righe), QLatin1String(archivio)) +
            (portata ? QStringLiteral(" AND ") + inElenco(QStringLiteral("T.OPERAZIONE")).replace(QLatin1String("?"), QLatin1String("?2")) : QString());
        // Order matters: the account binds to ?1 and the scope's list, renumbered above, to ?2.
        QVariantList valori{conto};
        if (portata)
            valori << valoriJson(portata->operazioni);
        // Section A adds and any other subtracts: 100 against 100 nets to zero and is skipped, 100
        // against 40 is reported as 60.
        for (db::Recordset r = db.openRecordset(sql, valori); !r.EOF_(); r.MoveNext())
            if (!r.field(1).cur().isZero())
                out.push_back({QLatin1String(testata), QStringLiteral("operazione %1 VF").arg(r.field(0).toLong()),
                               QStringLiteral("ricavo della propria registrazione (la fattura ne addebita la merce)"),
                               Currency(), r.field(1).cur()});
    }
    return out;
}

} // namespace velmo::posting::verifica
