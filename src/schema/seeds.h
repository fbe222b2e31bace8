#pragma once
// Rows that a new system, common or company database starts with (templates and fixtures).
#include "platform/db.h"

#include <QString>

namespace velmo::schema {

// The installation record, one row with its settings empty (the start-up completes them;
// an empty table would mean an installation to import), and the version record.
void seedSystemRows(db::Database& sys, const QString& version);
// The version record and one empty row in each background-picture table. The towns are
// loaded by lookup::seedTowns.
void seedCommonRows(db::Database& common, const QString& version);
// What a new company's archive starts with (archive_seed.cpp): VAT codes, the main store,
// the chart of accounts, and the company record with its VAT defaults, the accounts of the
// accounting interface, the numerators at their start and the archive version `version`.
void seedArchiveRows(db::Database& archive, const QString& version);

} // namespace velmo::schema
