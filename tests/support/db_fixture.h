#pragma once
// Databases for tests, made from the schema registry (or from a list of tables that a test
// changed, e.g. an older archive without some fields) in a temporary folder.
#include "platform/db.h"
#include "schema/registry.h"

#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace velmo::testing {

class DbFixture {
public:
    DbFixture();
    DbFixture(const DbFixture&) = delete;
    DbFixture& operator=(const DbFixture&) = delete;

    QString dir() const;                          // host folder of the databases
    QString path(const QString& fileName) const;  // host path of a file in it
    // A new database with every registry table of `kind` ("db1.mdb", "db2.mdb"... by default).
    db::DatabasePtr create(schema::DbKind kind, const QString& fileName = {}, const QString& password = {});
    // A new database with exactly these tables.
    db::DatabasePtr create(const std::vector<schema::Table>& tables, const QString& fileName = {},
                           const QString& password = {});

private:
    QString nextName(const QString& fileName);
    QTemporaryDir dir_;
    int made_ = 0;
};

// Copies of the registry's tables of a kind.
std::vector<schema::Table> registryTables(schema::DbKind kind);
// The tables with some fields of one table removed (and the indexes and keys that use them).
std::vector<schema::Table> withoutFields(std::vector<schema::Table> tables, const QString& table,
                                         const QStringList& fields);
// The tables without one of them.
std::vector<schema::Table> withoutTable(std::vector<schema::Table> tables, const QString& table);

// A new database at a Windows or host path (tests that work under the temporary drives root).
db::DatabasePtr makeDatabaseAt(const QString& path, schema::DbKind kind, const QString& password = {});
db::DatabasePtr makeDatabaseAt(const QString& path, const std::vector<schema::Table>& tables,
                               const QString& password = {});

} // namespace velmo::testing
