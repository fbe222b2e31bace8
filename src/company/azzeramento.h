#pragma once
// Emptying chosen archives of the open company.
#include "platform/db.h"

#include <QDate>
#include <QStringList>

namespace velmo::company {

// Empties the archives of the boxes named in `caselle` (the reset window's check boxes:
// "chkclienti", "chkgiacenze", "chkpredata" ...) in one transaction: all of it is done, or
// nothing when a step fails (the error reaches the caller). "chkpredata" deletes the quotes
// dated from 01/01/2000 to `fino`, with their rows and VAT summaries found by the header's
// operation number. Tables missing from an older archive hold nothing to empty.
void AZZERAarchivi(db::Database& db, const QStringList& caselle, const QDate& fino);

} // namespace velmo::company
