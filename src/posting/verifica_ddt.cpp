#include "posting/verifica_ddt.h"

#include "platform/db.h"

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The rows of goods of each note (not its consignment, bought or not), and those of them still
// open: not taken whole by an acquisition nor into an invoice.
QString righe(const char* tabella) {
    const QString merce = S("FROM %1 C WHERE C.OPERAZIONE = T.OPERAZIONE AND C.TIPO = T.TIPO AND "
                            "IFNULL(C.CODICE, '') <> ''")
                              .arg(QLatin1String(tabella));
    return S("(SELECT COUNT(*) ") + merce + S(" AND IFNULL(C.TQUA, '') NOT IN ('CD', 'DC')) AS MERCE, (SELECT COUNT(*) ") +
           merce + S(" AND IFNULL(C.TQUA, '') <> 'CD' AND IFNULL(C.OPE_ACQU, 0) = 0 AND IFNULL(C.OPEFATDIF, 0) = 0) AS APERTE");
}

} // namespace

std::vector<Violazione> verificaDdtFatturati(db::Database& db) {
    std::vector<Violazione> out;
    struct Archivio {
        const char *testata, *righe, *condizione;
    } const archivi[] = {
        // The delivery notes of customers and suppliers, of goods loaded or returned.
        {"vlm_01tb", "vlm_01cb", "UPPER(T.TIPO) IN ('AM', 'BF', 'VF')"},
        // A supplier's note kept among the operations: a load without its invoice number.
        {"vlm_01t", "vlm_01c", "UPPER(T.TIPO) = 'AM' AND IFNULL(T.FAT, '') IN ('', '0')"},
    };
    for (const Archivio& a : archivi) {
        const bool ddt = QLatin1String(a.testata) == QLatin1String("vlm_01tb");
        db::Recordset rs = db.openRecordset(
            S("SELECT T.OPERAZIONE, UPPER(T.TIPO) AS TIPO, UPPER(TRIM(IFNULL(T.TESTFATT, ''))) AS TESTFATT, "
              "IFNULL(T.OPEFATDIF, 0) AS OPEFATDIF, TRIM(IFNULL(T.FAT, '')) AS FAT, ") +
            righe(a.righe) + S(" FROM %1 T WHERE %2").arg(QLatin1String(a.testata), QLatin1String(a.condizione)));
        for (; !rs.EOF_(); rs.MoveNext()) {
            if (rs[S("TESTFATT")].str() == QLatin1String("N"))
                continue;
            const QString tipo = rs[S("TIPO")].str();
            const QString fat = rs[S("FAT")].str();
            QString come;
            if (ddt && rs[S("OPEFATDIF")].toLong() != 0)
                come = S("fatturata con l'operazione ") + rs[S("OPEFATDIF")].str();
            else if (ddt && tipo == QLatin1String("AM") && !fat.isEmpty() && fat != QLatin1String("0"))
                come = S("completata con la fattura ") + fat;
            else if (ddt && tipo == QLatin1String("BF") && !fat.isEmpty() && fat != QLatin1String("0"))
                come = S("completata con la nota di credito ") + fat;
            else if (rs[S("MERCE")].toLong() > 0 && rs[S("APERTE")].toLong() == 0)
                come = S("righe tutte acquisite");
            if (come.isEmpty())
                continue;
            out.push_back({QLatin1String(a.testata), S("operazione ") + rs[S("OPERAZIONE")].str() + QLatin1Char(' ') + tipo,
                           S("TESTFATT 'N' (") + come + QLatin1Char(')'), Currency::fromInt(1), Currency()});
        }
    }
    return out;
}

} // namespace velmo::posting::verifica
