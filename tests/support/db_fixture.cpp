#include "support/db_fixture.h"

#include "schema/create.h"

#include <QDir>

#include <stdexcept>

namespace velmo::testing {

DbFixture::DbFixture()
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the test databases");
}

QString DbFixture::dir() const { return dir_.path(); }

QString DbFixture::path(const QString& fileName) const { return QDir(dir_.path()).filePath(fileName); }

QString DbFixture::nextName(const QString& fileName)
{
    ++made_;
    return fileName.isEmpty() ? QStringLiteral("db%1.mdb").arg(made_) : fileName;
}

db::DatabasePtr DbFixture::create(schema::DbKind kind, const QString& fileName, const QString& password)
{
    return makeDatabaseAt(path(nextName(fileName)), kind, password);
}

db::DatabasePtr DbFixture::create(const std::vector<schema::Table>& tables, const QString& fileName,
                                  const QString& password)
{
    return makeDatabaseAt(path(nextName(fileName)), tables, password);
}

std::vector<schema::Table> registryTables(schema::DbKind kind)
{
    std::vector<schema::Table> out;
    for (const schema::Table* t : schema::registry().tables(kind))
        out.push_back(*t);
    return out;
}

std::vector<schema::Table> withoutFields(std::vector<schema::Table> tables, const QString& table,
                                         const QStringList& fields)
{
    for (schema::Table& t : tables) {
        if (t.name.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        std::erase_if(t.fields, [&](const schema::Field& f) { return fields.contains(f.name, Qt::CaseInsensitive); });
        for (const QString& f : fields)
            if (t.primaryKey.contains(f, Qt::CaseInsensitive))
                t.primaryKey.clear();
        std::erase_if(t.indexes, [&](const schema::Index& ix) {
            for (const QString& f : ix.fields)
                if (fields.contains(f, Qt::CaseInsensitive))
                    return true;
            return false;
        });
    }
    return tables;
}

std::vector<schema::Table> withoutTable(std::vector<schema::Table> tables, const QString& table)
{
    std::erase_if(tables, [&](const schema::Table& t) { return t.name.compare(table, Qt::CaseInsensitive) == 0; });
    return tables;
}

db::DatabasePtr makeDatabaseAt(const QString& path, schema::DbKind kind, const QString& password)
{
    return schema::createDatabase(path, kind, password);
}

db::DatabasePtr makeDatabaseAt(const QString& path, const std::vector<schema::Table>& tables, const QString& password)
{
    db::DatabasePtr db = db::Database::create(path, password);
    db::Transaction t(*db);
    for (const schema::Table& table : tables)
        schema::createTable(*db, table);
    t.commit();
    return db;
}

} // namespace velmo::testing
