#pragma once
// Databases and tables made from the registry.
#include "platform/db.h"
#include "schema/registry.h"

namespace velmo::schema {

// Creates every table of `kind` that the database lacks (existing tables are left alone).
void createTables(db::Database& db, DbKind kind);
// Creates a new database file of `kind` with all its tables.
db::DatabasePtr createDatabase(const QString& path, DbKind kind, const QString& password = {});

} // namespace velmo::schema
