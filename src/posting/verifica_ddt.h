#pragma once
// The archive check of the delivery notes' invoicing mark: a delivery note that was invoiced is
// no longer to be invoiced (TESTFATT "N", "Da fatturare" off), and one the program closed
// waits again while a row of goods is left to invoice. The program's closing is the mark its
// acquisitions left (CHIUDE, acquisiti.h), held only while the note stays closed: a note
// waiting to be invoiced holds none, and one marked "N" without it is a person's "Da NON
// fatturare", which stays whatever its rows. Invoiced: taken whole into a
// document (OPEFATDIF), a supplier's completed with its own invoice number on the foot (a
// return's with its credit note), or one whose every row of goods was taken whole into invoices
// (a note kept among the operations too).
#include "posting/verifica_archivio.h"

#include <vector>

namespace velmo::posting::verifica {

// The notes invoiced that still wait to be; part of verificaArchivio.
// With `portata`, only what it holds (verificaArchivio with a scope).
std::vector<Violazione> verificaDdtFatturati(db::Database& db, const Portata* portata = nullptr);

// A delivery note taken whole into an invoice after another document had taken one of its rows
// whole: the invoice holds no copy of that row, which the other document invoices (nothing
// invoiced twice). A copy is known by its source's article, quantity, price, date and time.
// Part of verificaArchivio.
std::vector<Violazione> verificaCopieFatturate(db::Database& db, const Portata* portata = nullptr);

// What one document took of another's rows: a row an acquisition wrote holds the article and the
// quantity on record of its source row (a row taken whole keeps that quantity too); the rows an
// invoice copied from the documents it invoiced whole are those documents' rows, article by
// article, so that what the invoice bills is what left with the notes, whose rows moved the
// stock. Part of verificaArchivio.
std::vector<Violazione> verificaRighePrese(db::Database& db, const Portata* portata = nullptr);

} // namespace velmo::posting::verifica
