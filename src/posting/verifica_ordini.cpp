// The archive check's supplier-order lines (vlm_ord): each line's QUANTITA is what the bookings
// to order ("F5") put on the line of article and supplier, a line the rows need and the archive
// lacks named. Reads what the stock counters' check summed of the rows (verifica_magazzino.cpp);
// with a scope, its articles.
#include "posting/verifica_lettura.h"
#include "posting/verifica_regole.h"

namespace velmo::posting::verifica {

using vb::Currency;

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
