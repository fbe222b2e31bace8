#include "posting/verifica_partite.h"

#include "posting/partite_documento.h"
#include "posting/verifica_lettura.h"

#include <map>
#include <set>
#include <tuple>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
Currency uno(bool v) { return Currency::fromRaw(v ? 10000 : 0); }
// A supplier's invoice is the same open item whichever road made it (loaded as an invoice, a
// delivery note completed on its foot, in its own year or at the turn of it): while its header
// and its movements both leave it open, the row its posting wrote is open, so the supplier's
// card lists it and a payment can settle it.
void aggiungiPartiteFornitori(db::Database& db, std::vector<Violazione>& out, const QString& scelte,
                               const QVariantList& valori) {
    for (const char* tabella : {"vlm_01t", "vlm_01tb"}) {
        db::Recordset h = db.openRecordset(
            S("SELECT OPERAZIONE, UPPER(TIPO) AS TIPO FROM %1 WHERE UPPER(TIPO) IN ('AM', 'BF') AND IFNULL(FAT, '') "
              "NOT IN ('', '0') AND UPPER(IFNULL(TESTPARTITA, '')) = 'A'%2 ORDER BY OPERAZIONE, TIPO")
                .arg(QLatin1String(tabella), QString(scelte).replace(S("@T"), QLatin1String(tabella))),
            valori);
        for (; !h.EOF_(); h.MoveNext()) {
            const qint64 op = h[S("OPERAZIONE")].toLong();
            const QString tipo = h[S("TIPO")].str();
            db::Recordset propria = db.openRecordset(
                S("SELECT CONTO, IFNULL(DOCUMENTO, '') AS DOCUMENTO, UPPER(IFNULL(TESTPARTITA, '')) AS STATO FROM vlm_01m "
                  "WHERE OPERMOMA = ? AND TIPOMOMA = ? AND TCLIFOR = 'F' AND IFNULL(OPEMAGACOLLE, 0) = 0 "
                  "AND IFNULL(IMPORTODOC, 0) <> 0 AND (DAMAGAZZ = 1 OR MOVFAT = 1) ORDER BY OPERAZIONE, NUMRIGA LIMIT 1"),
                {op, tipo});
            if (propria.EOF_() || propria[S("DOCUMENTO")].str().trimmed().isEmpty())
                continue;
            const partite::SaldoDocumento saldo =
                partite::saldoDocumento(db, propria[S("DOCUMENTO")].str(), S("F"), propria[S("CONTO")].str(), tipo);
            if (!saldo.righe || saldo.residuo().isZero())
                continue;
            out.push_back({S("vlm_01m"), S("%1 operazione %2 %3").arg(QLatin1String(tabella)).arg(op).arg(tipo),
                           S("TESTPARTITA della partita aperta (1 chiusa, 0 aperta)"), uno(false),
                           uno(propria[S("STATO")].str() == QLatin1String("C"))});
        }
    }
}
} // namespace

std::vector<Violazione> verificaPartite(db::Database& db, const Portata* portata) {
    std::vector<Violazione> out;
    // Only a document its own entry names on a party's account has an open item or party lines to
    // judge: the engine asks each header's own lines by their index (the scope's, with a scope).
    const QString scelte = S(" AND EXISTS (SELECT 1 FROM vlm_01m M WHERE M.OPERMOMA = @T.OPERAZIONE AND M.TCLIFOR IN ('C', "
                             "'F') AND IFNULL(M.OPEMAGACOLLE, 0) = 0 AND IFNULL(M.IMPORTODOC, 0) <> 0 AND (M.DAMAGAZZ = 1 OR "
                             "M.MOVFAT = 1))") +
                           (portata ? S(" AND ") + inElenco(S("OPERAZIONE")) : QString());
    const QVariantList valori = portata ? QVariantList{valoriJson(portata->operazioni)} : QVariantList{};
    // What the journal lines linked to each document settled, by document and account.
    std::map<std::tuple<qint64, QString, QString, QString>, Currency> regolato;
    // The settling lines through their index, not the whole journal: few of its lines settle one.
    for (const partite::Regolazione& r :
         portata ? partite::regolazioni(db, inElenchi(S("rowid"), S("vlm_01m"), {"OPEMAGACOLLE"}), valori)
                 : partite::regolazioni(db, S("likelihood(OPEMAGACOLLE > 0, 0.001) OR likelihood(OPEMAGACOLLE < 0, 0.001)"), {}))
        regolato[{r.operazione, r.tipo, r.parte, r.conto.toUpper()}] += r.importo;

    db::Recordset h = db.openRecordset(
        S("SELECT OPERAZIONE, UPPER(TIPO) AS TIPO, IFNULL(FAT, '') AS FAT, DATAFAT "
          "FROM vlm_01t WHERE UPPER(TIPO) IN ('VF', 'NC', 'AM', 'BF')") +
            QString(scelte).replace(S("@T"), S("vlm_01t")) + S(" ORDER BY OPERAZIONE, TIPO"),
        valori);
    for (; !h.EOF_(); h.MoveNext()) {
        const qint64 op = h[S("OPERAZIONE")].toLong();
        const QString tipo = h[S("TIPO")].str();
        const QString parte = partite::parteDelTipo(tipo);
        const QString numero = h[S("FAT")].str().trimmed();
        const QString chiave = S("operazione ") + QString::number(op) + QLatin1Char(' ') + tipo;
        // The row the document's posting wrote on the party's account.
        db::Recordset propria = db.openRecordset(
            S("SELECT CONTO, IFNULL(DOCUMENTO, '') AS DOCUMENTO, IFNULL(TOTPARTITA, 0) AS TOT, "
              "UPPER(IFNULL(TESTPARTITA, '')) AS STATO FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND TCLIFOR = ? "
              "AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(IMPORTODOC, 0) <> 0 AND (DAMAGAZZ = 1 OR MOVFAT = 1) "
              "ORDER BY OPERAZIONE, NUMRIGA LIMIT 1"),
            {op, tipo, parte});
        if (!propria.EOF_()) {
            const QString conto = propria[S("CONTO")].str();
            const auto it = regolato.find({op, tipo, parte, conto.toUpper()});
            const Currency somma = it == regolato.end() ? Currency() : it->second;
            out.push_back({S("vlm_01m"), chiave, S("TOTPARTITA (incassi e pagamenti collegati)"), somma,
                           propria[S("TOT")].cur()});
            // A document settled by linked lines is closed exactly when its movements balance.
            const QString documento = propria[S("DOCUMENTO")].str();
            if ((!somma.isZero() || !propria[S("TOT")].cur().isZero()) && !documento.trimmed().isEmpty()) {
                const partite::SaldoDocumento saldo = partite::saldoDocumento(db, documento, parte, conto, tipo);
                // One cent either way is settled for the open-item report and open for the
                // settlement of an entry: either state stands.
                if (saldo.residuo() != Currency::fromRaw(100))
                    out.push_back({S("vlm_01m"), chiave, S("TESTPARTITA (1 chiusa, 0 aperta)"),
                                   uno(saldo.righe && saldo.residuo().isZero()),
                                   uno(propria[S("STATO")].str() == QLatin1String("C"))});
            }
        }
        // A numbered document's own entry names it on every party line that holds an amount (a
        // delivery note carried from last year brings its zero entry into the invoice).
        if (numero.isEmpty() || numero == QLatin1String("0"))
            continue;
        const QDate data = h[S("DATAFAT")].date();
        db::Recordset righe = db.openRecordset(
            S("SELECT IFNULL(DOCUMENTO, '') AS DOCUMENTO, DATADOC FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? "
              "AND TCLIFOR IN ('C', 'F') AND IFNULL(OPEMAGACOLLE, 0) = 0 AND (DAMAGAZZ = 1 OR MOVFAT = 1) "
              "AND IFNULL(IMPORTODOC, 0) <> 0"),
            {op, tipo});
        int senza = 0;
        for (; !righe.EOF_(); righe.MoveNext())
            if (righe[S("DOCUMENTO")].str().trimmed() != numero ||
                (data.isValid() && righe[S("DATADOC")].date() != data))
                ++senza;
        out.push_back({S("vlm_01m"), chiave, S("righe senza numero e data del documento ") + numero, Currency(),
                       Currency::fromRaw(10000LL * senza)});
    }
    aggiungiPartiteFornitori(db, out, scelte, valori);
    return out;
}

} // namespace velmo::posting::verifica
