#pragma once
// The one registry of every table and field of every database kind. Template databases,
// the first-run set-up, schema alignment and test fixtures are all made from it.
#include "platform/jettype.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace velmo::schema {

enum class DbKind {
    System,     // VELMOMAX_SYS.MDB: users, companies, window positions, installation
    Common,     // VELMOMAX_COM.MDB: towns and postcodes, background pictures
    Archive,    // company archive per company and year (VelmomaxARC.mdb)
    Catalogue,  // publishers' school-book catalogue
    Varia,      // catalogue of general books
    Adoptions,  // school adoption lists of the area
    Pictures,   // picture database
};

// Fields are declared in the Jet types of the database layer.
using db::JetType;

struct Field {
    QString name;
    JetType type = JetType::Text;
    int size = 0;              // Text(n): n (1..255); 0 for other types
    bool required = false;     // NOT NULL
    bool zeroDefault = false;  // counters and amounts the program adds to: NOT NULL DEFAULT 0
    QVariant defaultValue;     // optional default
};
// Null in zeroDefault and Boolean fields: the column is NOT NULL ON CONFLICT REPLACE DEFAULT 0,
// so a Null written by any statement (a bound Null, `Q = Q + NULL`, a recordset field set to
// Null) is stored as 0 (the default) instead of failing; an insert that leaves the field out
// gets 0 too (Recordset::Update writes only the fields that were set). Null reads as 0 for
// these fields, as the program treats it. `required` fields refuse Null with 3314.

struct Index {
    QString name;
    QStringList fields;
    bool unique = false;
    // A partial index's condition (empty: every row): only a statement that states it reads
    // through the index.
    QString where = {};
};

struct Table {
    QString name;
    DbKind kind = DbKind::Archive;
    std::vector<Field> fields;
    QStringList primaryKey;    // empty: no primary key
    std::vector<Index> indexes;

    const Field* field(const QString& name) const; // case-insensitive; nullptr when absent
};

class Registry {
public:
    // Adds a table; a second declaration of the same name in the same kind is a programming
    // error (aborts in debug, ignored otherwise).
    Table& add(Table t);
    const Table* find(DbKind kind, const QString& name) const; // case-insensitive
    std::vector<const Table*> tables(DbKind kind) const;
    const std::vector<Table>& all() const { return tables_; }
    // Adds fields to a table declared in another group (applied once every group has
    // declared its tables; a field already present is left as it is).
    void extend(DbKind kind, const QString& table, std::vector<Field> fields);
    // articles: adds indexes to a table declared in another group (an index whose name the
    // table already has is left as it is).
    void extendIndexes(DbKind kind, const QString& table, std::vector<Index> indexes);
    // Applies the pending extensions (registry() calls it after the declarations).
    void applyExtensions();

private:
    std::vector<Table> tables_;
    struct Extension { DbKind kind; QString table; std::vector<Field> fields; std::vector<Index> indexes = {}; };
    std::vector<Extension> pending_;
};

// The registry with every declaration of the program (built once).
const Registry& registry();

// Helpers for declarations.
inline Field makeField(const QString& n, JetType t, int size = 0) {
    Field f;
    f.name = n;
    f.type = t;
    f.size = size;
    return f;
}
inline Field text(const QString& n, int size) { return makeField(n, JetType::Text, size); }
inline Field memo(const QString& n) { return makeField(n, JetType::Memo); }
inline Field boolean(const QString& n) { return makeField(n, JetType::Boolean); }
inline Field byte_(const QString& n) { return makeField(n, JetType::Byte); }
inline Field integer(const QString& n) { return makeField(n, JetType::Integer); }
inline Field long_(const QString& n) { return makeField(n, JetType::Long); }
inline Field counter(const QString& n) { return makeField(n, JetType::Counter); }
inline Field single(const QString& n) { return makeField(n, JetType::Single); }
inline Field double_(const QString& n) { return makeField(n, JetType::Double); }
inline Field currency(const QString& n) { return makeField(n, JetType::Currency); }
inline Field date(const QString& n) { return makeField(n, JetType::Date); }
inline Field binary(const QString& n) { return makeField(n, JetType::LongBinary); }
// A counter or amount the program adds to: NOT NULL DEFAULT 0.
inline Field zero(Field f) { f.zeroDefault = true; return f; }

// Declarations, one function per group of tables, each in its own tables_*.cpp
// (registry() in registry.cpp calls every one of them).
void declareSystemTables(Registry& r);
// lookup (registries, articles, catalogues)
void declareRegistryTables(Registry& r);
void declareArticleTables(Registry& r);
void declareCatalogueTables(Registry& r);
void declareCommonTables(Registry& r);   // start-up (app): tables_common.cpp
void declareCompanyTables(Registry& r);  // working parameters (app): tables_company.cpp
void declarePostingTables(Registry& r);  // posting: tables_posting.cpp
void declarePrintingTables(Registry& r); // printing: tables_printing.cpp
void declarePartyTables(Registry& r);    // customers and suppliers (registries): tables_parties.cpp
void declareArticleLookupTables(Registry& r); // article lookups and kits (articles): tables_articles_ext.cpp
void declareStockTables(Registry& r);   // stock movement rows (posting): tables_stock.cpp
void declareHelperTables(Registry& r);  // document helpers (posting): tables_helpers.cpp
void declareArticleEditorTables(Registry& r); // article editor (articles): tables_articles_editor.cpp
void declareCompanyWindowTables(Registry& r); // company window (company): tables_company_window.cpp
void declareCassaTables(Registry& r); // counter: cash register and checkout: tables_cassa.cpp
void declareBookingTables(Registry& r); // sales and bookings (bookings): tables_bookings.cpp
void declareAdminTables(Registry& r); // numerators and repairs (company): tables_admin.cpp
void declareAccountingTables(Registry& r); // causal template rows (accounting): tables_accounting.cpp
void declareSalesTables(Registry& r); // sales documents: fiscal-form article data: tables_sales.cpp
void declareYearEndTables(Registry& r); // year change: tables_yearend.cpp

} // namespace velmo::schema
