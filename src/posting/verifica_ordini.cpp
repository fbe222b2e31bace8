// The archive check's supplier-order lines (vlm_ord). A line holds what is still to order of an
// article from a supplier: the order windows type, recalculate, send and receive it, and the
// bookings to order ("F5") move it: a booking written puts its quantity to order on the line of
// its article and supplier, taken back or delivered it takes it off. Against a starting point,
// then, a line's QUANTITA moves by what the rows put on it, a line the rows need and the archive
// lacks named. The new year's archive keeps last year's lines as they were: a document carried
// from last year since the starting point (its header's OPE_AP) brought bookings whose orders the
// lines hold already, and moves none; from then on its rows move them as this year's do. Reads
// what the stock counters' check summed of the rows (verifica_magazzino.cpp); with a scope, its
// articles.
#include "posting/tipi_movimento.h"
#include "posting/verifica_lettura.h"
#include "posting/verifica_regole.h"

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

QString testataDi(const Riga& x) { return x.tabella == QLatin1String("vlm_01c") ? S("vlm_01t") : S("vlm_01tb"); }
QString chiaveRiportata(const QString& testata, qint64 operazione, const QString& tipo) {
    return testata + QLatin1Char('|') + chiaveOp(operazione, tipo);
}

// Carried from last year after the starting point: its bookings came with their orders.
bool riportataDopo(const ArchivioLetto& letto, const Riferimento* base, const Riga& x) {
    if (!base)
        return false;
    const QString testata = testataDi(x);
    const auto it = letto.testate.find({testata, chiaveOp(x.operazione, x.tipo)});
    // A scope reads the headers of its documents only: another one's is looked up.
    const qint64 opeAp = it != letto.testate.end()
                             ? it->second.opeAp
                             : letto.db
                                   .scalar(S("SELECT IFNULL(OPE_AP, 0) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata),
                                           {x.operazione, x.tipo})
                                   .toLongLong();
    return opeAp != 0 && !base->riportate.count(chiaveRiportata(testata, x.operazione, x.tipo));
}

} // namespace

std::optional<Currency> ordinataDallaRiga(const ArchivioLetto& letto, const Riferimento* base, const Riga& x) {
    // A booking keeps what it ordered (automatic orders may order nothing); rows written
    // before that was kept ordered their quantity. Nothing is ordered without a supplier.
    if (x.tipof != QLatin1String("F5") || !in(codiceRiga(x), {"VPVF", "SPSS"}) || x.fornit.trimmed().isEmpty() ||
        riportataDopo(letto, base, x))
        return std::nullopt;
    return x.quaOrdine.value_or(x.qua);
}

std::set<QString> documentiRiportati(db::Database& db) {
    std::set<QString> out;
    for (const char* testata : {"vlm_01t", "vlm_01tb"})
        for (db::Recordset rs = db.openRecordset(
                 S("SELECT OPERAZIONE, TIPO FROM %1 WHERE IFNULL(OPE_AP, 0) <> 0").arg(QLatin1String(testata)));
             !rs.EOF_(); rs.MoveNext())
            out.insert(chiaveRiportata(QLatin1String(testata), rs[S("OPERAZIONE")].toLong(), rs[S("TIPO")].str()));
    return out;
}

// Supplier-order lines: what bookings to order ("F5") put on the line of article and supplier.
void verificaRigheOrdine(const ArchivioLetto& letto, const Ordinati& ordinati, Raccolta& r) {
    const auto& attesi = ordinati;
    db::Recordset rs =
        letto.scelta ? letto.db.openRecordset(S("SELECT CODICE, FORNIT, QUANTITA FROM vlm_ord") + letto.dove(S("CODICE")),
                                              {valoriJson(letto.portata.articoli)})
                     : letto.db.openRecordset(S("SELECT CODICE, FORNIT, QUANTITA FROM vlm_ord ORDER BY rowid"));
    std::set<std::pair<QString, QString>> trovate;
    for (; !rs.EOF_(); rs.MoveNext()) {
        const std::pair k{rs[S("CODICE")].str().toUpper(), rs[S("FORNIT")].str().toUpper()};
        if (!trovate.insert(k).second)
            continue;
        const auto it = attesi.find(k);
        r.confronta(S("vlm_ord"), k.first + S(" fornitore ") + k.second, S("QUANTITA"),
                    it == attesi.end() ? Currency() : it->second, rs[S("QUANTITA")].cur());
    }
    for (const auto& [k, v] : attesi)
        if (!trovate.count(k))
            r.confronta(S("vlm_ord"), k.first + S(" fornitore ") + k.second, S("QUANTITA (riga mancante)"), v,
                        Currency());
}

} // namespace velmo::posting::verifica
