#pragma once
// Databases and tables made from the registry.
#include "platform/db.h"
#include "schema/registry.h"

namespace velmo::schema {

// A table as declared: its fields, primary key, counters and indexes (3010 when it exists).
void createTable(db::Database& db, const Table& table);
// A field added to an existing table, as declared (3191 when it exists, 3078 when the table
// does not); the rows the table holds get its default, a counter numbers them in their order.
void addField(db::Database& db, const QString& table, const Field& field);

// Creates the declared indexes of `table` that the database lacks (an archive made before an
// index was declared gets it) and makes again those it has on other fields than declared; the
// others are left as they are. How many were made.
int createMissingIndexes(db::Database& db, const Table& table);

// Makes an existing Text field of `table` hold `size` characters (never fewer than it holds):
// an archive made when the field was narrower takes the longer values its windows accept.
// The rows stay as they are. False when the table has no such Text field.
bool widenTextField(db::Database& db, const QString& table, const QString& field, int size);

// Creates every table of `kind` that the database lacks (existing tables are left alone).
void createTables(db::Database& db, DbKind kind);
// Creates a new database file of `kind` with all its tables.
db::DatabasePtr createDatabase(const QString& path, DbKind kind, const QString& password = {});

} // namespace velmo::schema
