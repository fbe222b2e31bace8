// Tables of the common database: the version record, the Italian towns with their
// postcodes, and the main window's background pictures, one table per screen size.
#include "schema/registry.h"
#include "schema/seeds.h"

namespace velmo::schema {

namespace {

const char* const kPictureTables[] = {"IMG1024", "IMG800", "IMG640"};

Table table(const QString& name, std::vector<Field> fields = {}) {
    Table t;
    t.name = name;
    t.kind = DbKind::Common;
    t.fields = std::move(fields);
    return t;
}

} // namespace

void declareCommonTables(Registry& r) {
    r.add(table(QStringLiteral("INFO"), {text(QStringLiteral("VERSIONE"), 5)}));

    Table towns = table(QStringLiteral("comuni"));
    towns.fields = {
        text(QStringLiteral("CAP"), 5),
        text(QStringLiteral("COMUNE"), 60),
        text(QStringLiteral("SIGLA"), 2),
    };
    towns.indexes = {Index{QStringLiteral("comuni_CAP"), {QStringLiteral("CAP")}, false}};
    r.add(std::move(towns));

    for (const char* name : kPictureTables)
        r.add(table(QLatin1String(name), {binary(QStringLiteral("IMG")), zero(long_(QStringLiteral("DimensioneMatrice")))}));
}

void seedCommonRows(db::Database& common, const QString& version) {
    db::Transaction t(common);
    common.execute(QStringLiteral("INSERT INTO INFO (VERSIONE) VALUES (?)"), {version});
    for (const char* name : kPictureTables)
        common.execute(QStringLiteral("INSERT INTO %1 (DimensioneMatrice) VALUES (0)").arg(QLatin1String(name)));
    t.commit();
}

} // namespace velmo::schema
