// The archive check's numbers (vlm_01t, vlm_01tb): no operation number is used twice in a family
// of documents, no invoice number twice in its section and year (a sale) or of its supplier and
// year (a purchase), no delivery note's number twice in its section and year, no accounting
// number on two headers. The engine groups the headers by each number and gives the numbers two
// of them share; their headers are read and named here. With a scope, its headers, and the
// other invoices of each one's number through the number's index.
#include "posting/tipi_movimento.h"
#include "posting/verifica_lettura.h"
#include "posting/verifica_regole.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

// A header as the numbers read it.
struct Numerata {
    QString tabella, tipo, clifor, fat, sezionale, bolla, sezionaleBolla;
    qint64 operazione = 0, operco = 0;
    QDate datafat, databolla;
    bool altra = false; // with a scope: another invoice of the number of one of its own, named first
    std::tuple<bool, QString, QString> chiave() const { return {!altra, tabella, chiaveOp(operazione, tipo)}; }
};

Numerata numerata(const db::Recordset& rs, const QString& tabella) {
    Numerata t;
    t.tabella = tabella;
    t.operazione = rs[S("OPERAZIONE")].toLong();
    t.tipo = rs[S("TIPO")].str();
    t.clifor = rs[S("CLIFOR")].str();
    t.fat = rs[S("FAT")].str().trimmed();
    t.sezionale = rs[S("SEZIONALE")].str().trimmed().toUpper();
    t.datafat = rs[S("DATAFAT")].date();
    t.operco = rs[S("OPERCO")].toLong();
    if (tabella == QLatin1String("vlm_01tb")) {
        t.bolla = rs[S("BOLLA")].str().trimmed();
        t.databolla = rs[S("DATABOLLA")].date();
        // Numbered in its section as the numbering reads it: empty is section 0.
        t.sezionaleBolla = QString::number(rs.hasField(S("SEZIONALEBOLLA")) ? qint64(vb::Val(rs[S("SEZIONALEBOLLA")].str())) : 0);
    }
    return t;
}

// The headers' columns the numbers read.
QString colonneNumerate(db::Database& db, const char* tabella) {
    return colonne(db, S(tabella),
                   {"OPERAZIONE", "TIPO", "CLIFOR", "FAT", "SEZIONALE", "DATAFAT", "OPERCO", "BOLLA", "DATABOLLA",
                    "SEZIONALEBOLLA"});
}

// A family of documents: sales, loads, or the kind itself.
QString famiglia(const QString& tipo) {
    if (in(tipo, {"VF", "NC"}))
        return S("vendite");
    if (in(tipo, {"AM", "BF"}))
        return S("carichi");
    return tipo;
}

// The same family in SQL, on the kind as stored (its case kept).
const char* const kFamigliaSql = "CASE WHEN TIPO COLLATE BINARY IN ('VF', 'NC') THEN 'vendite' WHEN TIPO COLLATE BINARY "
                                 "IN ('AM', 'BF') THEN 'carichi' ELSE CAST(IFNULL(TIPO, '') AS BLOB) END";

} // namespace

// Numbers used twice: operations, documents, accounting numbers of documents.
void verificaNumeri(const ArchivioLetto& letto, Raccolta& r) {
    db::Database& db = letto.db;
    const QString scelte = letto.scelta ? S(" AND ") + inElenco(S("OPERAZIONE")) : QString();
    const QVariant valori = letto.scelta ? valoriJson(letto.portata.operazioni) : QVariant();
    auto conValori = [&](int volte) {
        QVariantList v;
        if (letto.scelta)
            for (int i = 0; i < volte; ++i)
                v << valori;
        return v;
    };
    std::map<QString, std::vector<Numerata>> operazioni, documenti, contabili;
    // The headers of the numbers the engine finds on two of them, each read by its number.
    auto leggi = [&](const QString& dove, const QVariantList& v, std::map<QString, std::vector<Numerata>>& m,
                     const std::function<QString(const Numerata&)>& chiave, bool soloOperazioni = false) {
        for (const char* tabella : {"vlm_01t", "vlm_01tb"}) {
            if (soloOperazioni && QLatin1String(tabella) != QLatin1String("vlm_01t"))
                continue;
            for (db::Recordset rs = db.openRecordset(
                     S("SELECT %1 FROM %2 WHERE %3").arg(colonneNumerate(db, tabella), S(tabella), dove) + scelte, v + conValori(1));
                 !rs.EOF_(); rs.MoveNext()) {
                const Numerata t = numerata(rs, S(tabella));
                const QString k = chiave(t);
                if (!k.isEmpty())
                    m[k].push_back(t);
            }
        }
    };

    // Operation numbers: a family's headers of one number in both tables.
    // Within each table by its key's order, and across the two through the operations' key.
    std::set<qint64> doppie;
    for (const char* tabella : {"vlm_01t", "vlm_01tb"})
        for (db::Recordset rs = db.openRecordset(
                 S("SELECT OPERAZIONE FROM %1 WHERE 1%2 GROUP BY OPERAZIONE HAVING COUNT(*) > COUNT(DISTINCT %3)")
                     .arg(QLatin1String(tabella), scelte, S(kFamigliaSql)),
                 conValori(1));
             !rs.EOF_(); rs.MoveNext())
            doppie.insert(rs.field(0).toLong());
    for (db::Recordset rs = db.openRecordset(
             S("SELECT B.OPERAZIONE FROM vlm_01tb B JOIN vlm_01t A ON A.OPERAZIONE = B.OPERAZIONE WHERE %1 = %2%3")
                 .arg(QString(S(kFamigliaSql)).replace(S("TIPO"), S("A.TIPO")),
                      QString(S(kFamigliaSql)).replace(S("TIPO"), S("B.TIPO")),
                      letto.scelta ? S(" AND ") + inElenco(S("B.OPERAZIONE")) : QString()),
             conValori(1));
         !rs.EOF_(); rs.MoveNext())
        doppie.insert(rs.field(0).toLong());
    for (const qint64 op : doppie)
        leggi(S("OPERAZIONE = ?"), {op}, operazioni,
              [](const Numerata& t) { return famiglia(t.tipo) + QLatin1Char(' ') + QString::number(t.operazione); });

    // An invoice's number in its section (a sale) or of its supplier (a purchase), in its year.
    auto numeroFattura = [](const Numerata& t) -> QString {
        if (t.tabella != QLatin1String("vlm_01t") || t.fat.isEmpty() || t.fat == QLatin1String("0"))
            return {};
        if (in(t.tipo, {"VF", "NC"}))
            return S("documento ") + t.tipo + QLatin1Char(' ') + t.fat + QLatin1Char('/') + t.sezionale + S(" anno ") +
                   QString::number(t.datafat.year());
        if (in(t.tipo, {"AM", "BF"}))
            return S("documento ") + t.tipo + S(" del fornitore ") + t.clifor.toUpper() + QLatin1Char(' ') + t.fat +
                   S(" anno ") + QString::number(t.datafat.year());
        return {};
    };
    const QString fat = trimmed(S("FAT"));
    if (!letto.scelta) {
        // The invoices grouped by kind and number (a superset of the check's own keys, each
        // group's headers then keyed as the check keys them).
        for (db::Recordset rs = db.openRecordset(
                 S("SELECT TIPO, %1 FROM vlm_01t WHERE TIPO COLLATE BINARY IN ('VF', 'NC', 'AM', 'BF') AND "
                   "IFNULL(%1 NOT IN ('', '0'), 0) GROUP BY TIPO COLLATE BINARY, %1 HAVING COUNT(*) > 1")
                     .arg(fat));
             !rs.EOF_(); rs.MoveNext())
            leggi(S("TIPO COLLATE BINARY = ? AND %1 = ?").arg(fat), {rs.field(0).value(), rs.field(1).value()}, documenti,
                  numeroFattura, true);
    } else {
        // Each of the scope's invoices with the others of its number, through the number's index:
        // those others first, then the scope's own.
        std::vector<Numerata> proprie;
        std::set<std::pair<QString, QString>> delGiro;
        for (const char* tabella : {"vlm_01t", "vlm_01tb"})
            for (db::Recordset rs = db.openRecordset(
                     S("SELECT %1 FROM %2 WHERE 1").arg(colonneNumerate(db, tabella), S(tabella)) + scelte, conValori(1));
                 !rs.EOF_(); rs.MoveNext()) {
                const Numerata t = numerata(rs, S(tabella));
                delGiro.insert({t.tabella, chiaveOp(t.operazione, t.tipo)});
                if (t.tabella == QLatin1String("vlm_01t") && !t.fat.isEmpty() && t.fat != QLatin1String("0") &&
                    in(t.tipo, {"VF", "NC", "AM", "BF"}))
                    proprie.push_back(t);
            }
        std::map<std::pair<QString, QString>, Numerata> altre;
        for (const Numerata& t : proprie)
            for (db::Recordset o = db.openRecordset(
                     S("SELECT %1 FROM vlm_01t WHERE TIPO = ? AND FAT = ?").arg(colonneNumerate(db, "vlm_01t")), {t.tipo, t.fat});
                 !o.EOF_(); o.MoveNext()) {
                Numerata a = numerata(o, S("vlm_01t"));
                const std::pair<QString, QString> k{a.tabella, chiaveOp(a.operazione, a.tipo)};
                if (delGiro.count(k))
                    continue;
                a.altra = true;
                altre[k] = a;
            }
        for (const auto& [k, a] : altre)
            if (const QString n = numeroFattura(a); !n.isEmpty())
                documenti[n].push_back(a);
        for (const Numerata& t : proprie)
            if (const QString n = numeroFattura(t); !n.isEmpty())
                documenti[n].push_back(t);
    }
    // A sales delivery note's number in its section and year.
    for (db::Recordset rs = db.openRecordset(
             S("SELECT %1 FROM vlm_01tb WHERE TIPO COLLATE BINARY = 'VF' AND IFNULL(%1 NOT IN ('', '0'), 0)%2 GROUP BY %1 "
               "HAVING COUNT(*) > 1")
                 .arg(trimmed(S("BOLLA")), scelte),
             conValori(1));
         !rs.EOF_(); rs.MoveNext())
        for (db::Recordset b = db.openRecordset(
                 S("SELECT %1 FROM vlm_01tb WHERE TIPO COLLATE BINARY = 'VF' AND %2 = ?%3")
                     .arg(colonneNumerate(db, "vlm_01tb"), trimmed(S("BOLLA")), scelte),
                 QVariantList{rs.field(0).value()} + conValori(1));
             !b.EOF_(); b.MoveNext()) {
            const Numerata t = numerata(b, S("vlm_01tb"));
            if (!t.bolla.isEmpty() && t.bolla != QLatin1String("0") && in(t.tipo, {"VF"}))
                documenti[S("bolla ") + t.bolla + QLatin1Char('/') + t.sezionaleBolla + S(" anno ") +
                          QString::number(t.databolla.year())]
                    .push_back(t);
        }
    // Accounting numbers on two headers.
    for (db::Recordset rs = db.openRecordset(
             S("SELECT OPERCO FROM (SELECT OPERCO FROM vlm_01t WHERE IFNULL(OPERCO, 0) <> 0%1 UNION ALL SELECT OPERCO FROM "
               "vlm_01tb WHERE IFNULL(OPERCO, 0) <> 0%1) GROUP BY OPERCO HAVING COUNT(*) > 1")
                 .arg(scelte),
             conValori(2));
         !rs.EOF_(); rs.MoveNext())
        leggi(S("OPERCO = ?"), {rs.field(0).value()}, contabili, [](const Numerata& t) {
            return t.operco != 0 ? QString::number(t.operco) : QString();
        });

    auto conta = [&](const QString& tabella, std::map<QString, std::vector<Numerata>>& m, const QString& voce) {
        for (auto& [chiave, headers] : m) {
            // In the order the check reads the headers.
            std::stable_sort(headers.begin(), headers.end(),
                             [](const Numerata& a, const Numerata& b) { return a.chiave() < b.chiave(); });
            QStringList dove;
            for (const Numerata& t : headers)
                dove << (&m == &operazioni ? t.tabella + QLatin1Char(' ') + t.tipo : nomeOp(t.operazione, t.tipo));
            r.confronta(tabella, chiave, voce + S(" (") + dove.join(S(", ")) + S(")"), Currency::fromInt(1),
                        Currency::fromInt(dove.size()));
        }
    };
    conta(S("vlm_01t/vlm_01tb"), operazioni, S("numero di operazione usato più volte"));
    conta(S("vlm_01t/vlm_01tb"), documenti, S("numero di documento usato più volte"));
    conta(S("vlm_01t/vlm_01tb"), contabili, S("numero contabile usato più volte"));
}

} // namespace velmo::posting::verifica
