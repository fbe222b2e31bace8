#include "posting/verifica_ddt.h"

#include "platform/db.h"

#include <utility>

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

std::vector<Violazione> verificaCopieFatturate(db::Database& db) {
    std::vector<Violazione> out;
    // The rows another document took whole, of notes taken whole into an invoice afterwards.
    db::Recordset p = db.openRecordset(
        S("SELECT T.OPEFATDIF AS FATTURA, R.OPERAZIONE, R.NUMRIG, R.OPE_ACQU, R.CODICE, R.QUA, R.PREZZO, R.DATAOP, R.ORA "
          "FROM vlm_01tb T JOIN vlm_01cb R ON R.OPERAZIONE = T.OPERAZIONE AND R.TIPO = T.TIPO WHERE UPPER(T.TIPO) = 'VF' "
          "AND IFNULL(T.OPEFATDIF, 0) NOT IN (0, T.OPERAZIONE) AND IFNULL(R.CODICE, '') <> '' AND "
          "UPPER(IFNULL(R.TEST_ACQU, '')) = 'S' AND IFNULL(R.OPE_ACQU, 0) NOT IN (0, R.OPERAZIONE, T.OPEFATDIF)"));
    // A copy repeats its source row's article, quantity, price, date and time: the invoice's
    // copies like the row are no more than its documents' rows like it that are still theirs.
    const QString uguale = S("CODICE = ? AND QUA = ? AND PREZZO = ? AND DATAOP IS ? AND ORA IS ?");
    for (; !p.EOF_(); p.MoveNext()) {
        const qint64 fattura = p[S("FATTURA")].toLong();
        const QVariantList firma{p[S("CODICE")].value(), p[S("QUA")].value(), p[S("PREZZO")].value(), p[S("DATAOP")].value(),
                                 p[S("ORA")].value()};
        const qint64 copie = db.scalar(S("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND UPPER(TIPO) = 'VF' AND "
                                         "OPEFATDIF = OPERAZIONE AND ") + uguale,
                                       QVariantList{fattura} + firma)
                                 .toLongLong();
        qint64 proprie = 0;
        for (const auto& t : {std::pair{"vlm_01tb", "vlm_01cb"}, std::pair{"vlm_01t", "vlm_01c"}})
            proprie += db.scalar(S("SELECT COUNT(*) FROM %1 T JOIN %2 R ON R.OPERAZIONE = T.OPERAZIONE AND R.TIPO = T.TIPO "
                                   "WHERE T.OPEFATDIF = ? AND T.OPERAZIONE <> ? AND UPPER(T.TIPO) = 'VF' AND NOT "
                                   "(UPPER(IFNULL(R.TEST_ACQU, '')) = 'S' AND IFNULL(R.OPE_ACQU, 0) NOT IN (0, R.OPERAZIONE)) "
                                   "AND R.")
                                     .arg(QLatin1String(t.first), QLatin1String(t.second)) +
                                     uguale.split(S(" AND ")).join(S(" AND R.")),
                                 QVariantList{fattura, fattura} + firma)
                           .toLongLong();
        if (copie > proprie)
            out.push_back({S("vlm_01c"), S("operazione ") + QString::number(fattura) + S(" VF"),
                           S("riga ") + p[S("NUMRIG")].str() + S(" della bolla ") + p[S("OPERAZIONE")].str() +
                               S(", presa intera dall'operazione ") + p[S("OPE_ACQU")].str() + S(", fatturata di nuovo"),
                           Currency(), Currency::fromInt(int(copie - proprie))});
    }
    return out;
}

} // namespace velmo::posting::verifica
