#pragma once
// The families of rules the archive check states over its reading of the archive
// (verifica_archivio_letto.h), one file each, called by verificaArchivio in the order below: the
// order of the findings. Each compares its figures through the check's Raccolta; what one family
// sums for another (the order lines the rows give) is handed on.
#include "posting/verifica_archivio_letto.h"

#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace velmo::posting::verifica {

// What the rows give each supplier's order line: (article, supplier) upper.
using Ordinati = std::map<std::pair<QString, QString>, vb::Currency>;

// verifica_registrazioni.cpp: every entry balances and names an account, a side and a kind of
// account on each line; one accounting number, one document.
void verificaRegistrazioni(const ArchivioLetto& letto, Raccolta& r);
// The aggregates of the families' statements, registered with the check's functions.
void funzioniRegistrazioni(sqlite3* h);
void funzioniSaldi(sqlite3* h);
void funzioniTotali(sqlite3* h);
void funzioniMagazzino(sqlite3* h);
// verifica_saldi.cpp: every customer's, supplier's and account's balance is its lines.
void verificaSaldi(const ArchivioLetto& letto, Raccolta& r);
// verifica_totali.cpp: every header's running totals are what its rows' movements add.
void verificaTotaliTestate(const ArchivioLetto& letto, Raccolta& r);
// What one row adds to its header's TOTALEL, as the row writer adds it.
vb::Currency totaleLDellaRiga(const QHash<QString, vb::Currency>& aliquote, const Riga& x, const Testata& t);
// verifica_riepiloghi.cpp: every VAT summary is its rows' VAT and its document's expenses, and
// the document's entry posts its total and its VAT.
void verificaRiepiloghi(const ArchivioLetto& letto, Raccolta& r);
// verifica_registrazioni.cpp: a numbered invoice, credit note or supplier's invoice that
// charges something has its own entry.
void verificaEntrateDocumenti(const ArchivioLetto& letto, Raccolta& r);
// verifica_numeri.cpp: no operation, document or accounting number is used twice.
void verificaNumeri(const ArchivioLetto& letto, Raccolta& r);
// verifica_magazzino.cpp: every stock counter (article, store, variant) is what its rows moved;
// gives what the rows put on the supplier-order lines.
Ordinati verificaMagazzino(const ArchivioLetto& letto, Raccolta& r);
// verifica_ordini.cpp: what a row puts on the supplier-order line of its article and supplier
// (nothing: no order), against the starting point `base`.
std::optional<vb::Currency> ordinataDallaRiga(const ArchivioLetto& letto, const Riferimento* base, const Riga& x);
// verifica_ordini.cpp: every supplier-order line is what the bookings to order put on it.
void verificaRigheOrdine(const ArchivioLetto& letto, const Ordinati& ordinati, Raccolta& r);
// verifica_ordini.cpp: the documents carried from last year the archive holds, for a starting point.
std::set<QString> documentiRiportati(db::Database& db);

} // namespace velmo::posting::verifica
