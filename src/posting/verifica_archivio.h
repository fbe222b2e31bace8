#pragma once
// The archive check: whether the company archive adds up. Every accounting entry balances and
// names an account and a side on each line; a document's entry equals its totals, and a numbered
// invoice, credit note or supplier's invoice that charges something has one; every
// customer, supplier and account balance, every stock counter (article, store, variant) and
// every header total equals the rows it sums, and what a document has left to collect is what
// its account card gives; every VAT summary equals the VAT of its rows; no
// operation, document or accounting number is used twice. It only reads.
//
// Rows carried from last year with their document (OPE_AP set; not bookings or consignment rows,
// which go on as this year's) moved last year's stock and VAT: they count in the header's totals
// only, and a document holding no row of this year keeps the empty summary and entry of its
// carry-over.
//
// Figures left out because they are not a sum of rows: the store row's own GIACENZA (the stock
// movement keeps the stock on the article and the variant), the header's PESO and TOTCOLLI
// (typed on the foot), the header's TCONAI (typed), supplier-order lines without a starting
// point (typed in the article window, sent and received by the order windows).
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace velmo::posting::verifica {

// One figure that does not add up: where (table and key), what (the field or rule), the
// figure the rows give and the figure the archive holds.
struct Violazione {
    QString tabella;    // "vlm_cl", "vlm_01m", "vlm_01i"...
    QString chiave;     // "ROSSI", "operazione 42 VF", "LIB1 magazzino 01"...
    QString voce;       // "SALDODARE", "dare = avere", "TOTIVA (22)"...
    vb::Currency atteso;  // what the rows add up to
    vb::Currency trovato; // what the archive holds

    // "vlm_cl ROSSI SALDODARE: righe 122,00, archivio 100,00"
    QString testo() const;
    // The item, without the figures: table, key and rule.
    QString identita() const;
};

// The differences an archive holds at a starting point (a test's fixture writes stock and
// balances without rows): a later check reports only the figures whose difference changed.
struct Riferimento {
    std::map<QString, vb::Currency> scarti; // identita() -> trovato - atteso
    // The documents carried from last year the archive held then ("table|op|kind"): one carried
    // since brought its bookings' orders with the supplier-order lines (verifica_ordini.cpp).
    std::set<QString> riportate;
};

// The whole check. Every figure a document derives from its rows is held as the recalculation
// leaves it: to the cent where it is stored in cents (the VAT summary's buckets and expenses, the
// entry, a sales document's totals, what was paid), a counter sale's VAT as its copies' shares, a
// supplier's invoice's buckets less its footer discount to the ten-thousandth. Without a starting
// point the supplier-order lines are left out.
std::vector<Violazione> verificaArchivio(db::Database& db);
// Against a starting point taken with `riferimento`: a figure counts as a violation when its
// difference is not the one it had then; the supplier-order lines are checked too.
std::vector<Violazione> verificaArchivio(db::Database& db, const Riferimento& base);
Riferimento riferimento(db::Database& db);

// What a stretch of work wrote: the check of it alone judges these and what they lead to, each
// read by index. The documents of the operations (every kind under that number) with their
// rows, summaries and entries; the registrations of those entries and the ones named; the
// stock counters of the articles of their rows and of those named, each against all its rows;
// the balances of their parties and accounts and of those named, each against all its lines.
struct Portata {
    std::set<qint64> operazioni;                 // document operations
    std::set<qint64> registrazioni;              // accounting numbers (journal OPERAZIONE)
    std::set<QString> articoli;                  // article codes
    std::set<std::pair<QString, QString>> conti; // (TCLIFOR "C", "F" or "O", code)
    bool vuota() const { return operazioni.empty() && registrazioni.empty() && articoli.empty() && conti.empty(); }
};
// The check of what `portata` holds, by the rules of the whole check, against a starting point;
// the checks added from above (the VAT registers) run on the scope's documents too. Figures
// between documents that no index reaches from one of them (a delivery note's number used twice,
// an accounting number on two headers) are left to the whole check.
std::vector<Violazione> verificaArchivio(db::Database& db, const Riferimento& base, const Portata& portata);

// What the checks of a scope read of the stock counters and the balances, kept from one to the
// next: each document's part of each article's counters and each registration's part of each
// account's balance, as they stood when last read. A check of a scope with it reads afresh the
// rows of the scope's documents and the lines of its registrations, and takes the rest of an
// article's or account's history from here: the same figures as reading it all, at a cost that
// follows the scope, not the history. It holds while every write between two checks is in the
// next one's scope; empty it when writes were not seen.
struct Memoria {
    struct Dati;
    std::shared_ptr<Dati> dati;
    void svuota() { dati.reset(); }
};
std::vector<Violazione> verificaArchivio(db::Database& db, const Riferimento& base, const Portata& portata,
                                         Memoria& memoria);

// One line per violation; "" when there is none.
QString elenco(const std::vector<Violazione>& violazioni);

} // namespace velmo::posting::verifica
