// Databases and tables made from the registry.
#include "schema/create.h"

#include <QFile>

namespace velmo::schema {

void createTables(db::Database& db, DbKind kind)
{
    db::Transaction t(db);
    // Only the name is checked: a table that exists with fewer fields or indexes than declared
    // stays so, and needs addField or createMissingIndexes.
    for (const Table* table : registry().tables(kind))
        if (!db.tableExists(table->name))
            createTable(db, *table);
    t.commit();
}

db::DatabasePtr createDatabase(const QString& path, DbKind kind, const QString& password)
{
    db::DatabasePtr db = db::Database::create(path, password);
    try {
        createTables(*db, kind);
    } catch (...) {
        // No half-made database is left behind.
        const QString host = db->hostPath();
        // Closed before the removals, since Windows can refuse to delete a file still open.
        db->close();
        QFile::remove(host);
        // SQLite's write-ahead log and its shared-memory index sit beside the database under these
        // suffixes; remove does nothing but return false when one is absent.
        QFile::remove(host + QStringLiteral("-wal"));
        QFile::remove(host + QStringLiteral("-shm"));
        throw;
    }
    return db;
}

} // namespace velmo::schema
