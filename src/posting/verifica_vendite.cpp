// The archive check of the analysis of the sales: the engine gives each sale row of goods both the
// sales report's SQL and the rule as the check states it (verifica_documento_vendita), and the rows
// where they part, or whose taking operation is no document, are named here.
#include "posting/verifica_vendite.h"

#include "platform/db.h"
#include "posting/analisi_vendite.h"
#include "posting/filtri_movimenti.h"
#include "posting/verifica_funzioni.h"
#include "posting/verifica_lettura.h"

#include <set>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

struct Tabelle {
    const char *righe, *testata, *codice;
};

// A header's number as the rule reads it (numeroDocumento), on plain ASCII bytes.
bool numero(sqlite3_value* v) {
    if (!semplice(v))
        return numeroDocumento(valore::testo(v));
    const QByteArrayView n = byte(v).trimmed();
    return !n.isEmpty() && n != QByteArrayView("0");
}

// verifica_documento_vendita(FAT, BOLLA, presa da una fattura): the rule (documentoVendita).
void documento(sqlite3_context* c, int, sqlite3_value** a) {
    const DocumentoVendita d = numero(a[0]) || valore::vero(a[2]) ? DocumentoVendita::Fattura
                               : numero(a[1])                     ? DocumentoVendita::Ddt
                                                                  : DocumentoVendita::Banco;
    sqlite3_result_int(c, int(d));
}

// The operation that took a row (operazionePresa), in SQL: 0 for none.
QString presaSql(const QString& r, const QString& h) {
    return S("(CASE WHEN IFNULL(%1.OPEFATDIF, 0) <> 0 AND %1.OPEFATDIF <> IFNULL(%1.OPERAZIONE, 0) THEN %1.OPEFATDIF "
             "WHEN IFNULL(%2.OPEFATDIF, 0) <> 0 AND %2.OPEFATDIF <> IFNULL(%1.OPERAZIONE, 0) THEN %2.OPEFATDIF ELSE 0 END)")
        .arg(r, h);
}

// An operation of the kind (in capitals) in a table of headers, an invoice when `fattura`.
bool esiste(db::Database& db, const char* testata, qint64 operazione, const QString& tipo, bool fattura) {
    return db.scalar(S("SELECT 1 FROM %1 WHERE OPERAZIONE = ? AND UPPER(TIPO) = ?%2")
                         .arg(QLatin1String(testata), fattura ? S(" AND TRIM(IFNULL(FAT, '')) NOT IN ('', '0')") : QString()),
                     {operazione, tipo})
        .isValid();
}

} // namespace

void funzioniVendite(sqlite3* h) {
    sqlite3_create_function_v2(h, "verifica_documento_vendita", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, documento, nullptr, nullptr, nullptr);
}

std::vector<Violazione> verificaVendite(db::Database& db, const Portata* portata) {
    std::vector<Violazione> out;
    for (const Tabelle& t : {Tabelle{"vlm_01c", "vlm_01t", "01C"}, Tabelle{"vlm_01cb", "vlm_01tb", "01CB"}}) {
        const QString r = S(t.righe), h = S(t.testata);
        QString codice = S(t.codice);
        const QString presa = presaSql(r, h);
        // Taken by an invoice, as the rule reads the invoices (their numbers trimmed as the report
        // trims them), and taken by a document there is.
        const QString daFattura = S("(%1 <> 0 AND EXISTS (SELECT 1 FROM vlm_01t F WHERE F.OPERAZIONE = %1 AND UPPER(F.TIPO) "
                                    "= UPPER(%2.TIPO) AND TRIM(IFNULL(F.FAT, '')) NOT IN ('', '0')))")
                                      .arg(presa, r);
        const QString documentoPresente =
            S("(EXISTS (SELECT 1 FROM vlm_01t D WHERE D.OPERAZIONE = %1 AND UPPER(D.TIPO) = UPPER(%2.TIPO)) OR EXISTS "
              "(SELECT 1 FROM vlm_01tb D WHERE D.OPERAZIONE = %1 AND UPPER(D.TIPO) = UPPER(%2.TIPO)))")
                .arg(presa, r);
        // The report's SQL and the rule part only on a row some operation took (its own mark or its
        // header's), or of a header whose numbers the report trims otherwise than the rule: the
        // engine finds those rows by the marks' indexes, and only they are judged.
        // (With a scope, its rows by index.)
        const QString candidate =
            portata ? QString() : S(" AND %1.rowid IN (SELECT rowid FROM %1 WHERE OPEFATDIF > 0 OR OPEFATDIF < 0 UNION SELECT rowid FROM %1 WHERE "
              "OPERAZIONE IN (SELECT OPERAZIONE FROM %2 WHERE OPEFATDIF > 0 OR OPEFATDIF < 0 OR verifica_bordi(FAT, 2) OR "
              "verifica_bordi(BOLLA, 2)))")
                                      .arg(r, h);
        const QString sql =
            S("SELECT %1.OPERAZIONE, %1.TIPO, %1.NUMRIG, IFNULL(%1.OPEFATDIF, 0), IFNULL(%2.OPEFATDIF, 0), "
              "IFNULL(%2.FAT, ''), IFNULL(%2.BOLLA, ''), %3 AS TROVATO FROM %1 LEFT JOIN %2 ON %1.OPERAZIONE = %2.OPERAZIONE "
              "AND %1.TIPO = %2.TIPO WHERE %1.TQUA = 'VE' AND IFNULL(%1.OPE_AP, 0) = 0")
                .arg(r, h, DOCUMENTOvenditaSql(r, h)) +
            candidate +
            FILTROmovimaga(codice) + (portata ? S(" AND ") + inElenco(r + S(".OPERAZIONE")) : QString()) +
            S(" AND (TROVATO <> verifica_documento_vendita(%1.FAT, %1.BOLLA, %2) OR (%3 <> 0 AND NOT %4))")
                .arg(h, daFattura, presa, documentoPresente);
        for (db::Recordset rs = db.openRecordset(sql, portata ? QVariantList{valoriJson(portata->operazioni)} : QVariantList{});
             !rs.EOF_(); rs.MoveNext()) {
            const qint64 operazione = rs.field(0).toLong();
            const QString tipo = rs.field(1).str().toUpper();
            const QString nome = S("operazione ") + QString::number(operazione) + QLatin1Char(' ') + tipo + S(" riga ") +
                                 rs.field(2).str();
            const qint64 presa = operazionePresa(operazione, rs.field(3).toLong(), rs.field(4).toLong());
            const bool daFattura = presa != 0 && esiste(db, "vlm_01t", presa, tipo, true);
            const DocumentoVendita atteso = documentoVendita(rs.field(5).str(), rs.field(6).str(), daFattura);
            const qint64 trovato = rs.field(7).toLong();
            if (trovato != qint64(atteso))
                out.push_back({r, nome, S("analisi vendite: fattura 1, DDT 2, banco 3"),
                               Currency::fromInt(int(atteso)), Currency::fromInt(int(trovato))});
            if (presa != 0 && !esiste(db, "vlm_01t", presa, tipo, false) && !esiste(db, "vlm_01tb", presa, tipo, false))
                out.push_back({r, nome, S("analisi vendite: presa dall'operazione ") + QString::number(presa),
                               Currency::fromInt(1), Currency()});
        }
    }
    return out;
}

} // namespace velmo::posting::verifica
