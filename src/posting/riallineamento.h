#pragma once
// A document's totals, VAT summary and entry follow its stored rows. Each kind of document has
// one routine that brings them to what the rows say; it runs whenever a window lets the document
// go (inside the release of its lock, LIBERAblocco), writing only where a figure differs, and at
// the next sign-in for every document marked, held or not: one a write the archive refused while
// this workstation held it. The mark is a record of vlm_riallineare; while the busy archive
// refuses even that, this workstation keeps it and writes it at the release.
#include "platform/db.h"
#include "platform/jeterror.h"
#include "posting/blocchi.h"

#include <QString>

#include <functional>
#include <vector>

namespace velmo::posting {

// The routine of one kind: the header's totals, VAT summary and entry from its rows, in the
// caller's transaction; the heading the sign-in lists the document under ("Fatture riallineate
// …: "), or "" when the header is not its kind.
using Riallineatore = std::function<QString(db::Database&, const TestataBloccabile&)>;

// The routines of every kind, filled by the shell at start-up (the areas that own them are
// above this one); installing again replaces them.
void installaRiallineatori(std::vector<Riallineatore> r);

// The routine of the document's kind, in the caller's transaction, and the document's mark
// forgotten with it; "" when no routine takes the header (its mark is forgotten all the same:
// there is nothing to put right). A document the routine finds in step is left unwritten; the
// weight and parcels typed on its foot stay as they are.
QString riallineaDocumento(db::Database& db, const TestataBloccabile& t);

// The document put right by its routine elsewhere (the sign-in's abandoned locks): its mark
// forgotten, in the caller's transaction.
void riallineato(db::Database& db, const TestataBloccabile& t);

// A write the archive refused, outside any transaction: every header this workstation holds on
// the archive is marked to be put right. The sentence the refusal's message ends with ("" when
// nothing is held). Never throws.
QString rifiutoOccupato(db::Database& db) noexcept;
// The same after a write of the company archive refused by `e`, for the windows' own messages:
// a busy archive outside any transaction marks the held documents and gives "\r\n" and the
// sentence; any other error "".
QString aCapoSeOccupato(const JetError& e) noexcept;
// Marks one document, as rifiutoOccupato does for the held ones.
void segnaDaRiallineare(db::Database& db, const TestataBloccabile& t) noexcept;

// Whether the document is marked (in the archive or kept by this workstation).
bool daRiallineare(db::Database& db, const TestataBloccabile& t);
// The documents the archive holds marked, by table, operation and kind.
std::vector<TestataBloccabile> documentiDaRiallineare(db::Database& db);

// The release's part, in its transaction: the document is put right first (a routine that
// fails leaves a mark in the archive for the sign-in); `mio` false (the lock went to another
// user) only writes a mark this workstation kept. dopoRilascio forgets what this
// workstation kept, once the release is written.
void rimetteInOrdine(db::Database& db, const TestataBloccabile& t, bool mio);
void dopoRilascio(db::Database& db, const TestataBloccabile& t) noexcept;
// Closing the program: the marks still kept are written where the archive lets them.
void scriveSegniRimasti(db::Database& db) noexcept;

// The sentence the refusal's message ends with when the document will be put right.
const QString& fraseRiallineamento();

} // namespace velmo::posting
