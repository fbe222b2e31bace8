// The registry and the one list of declarations that fills it.
#include "schema/registry.h"

#include <QDebug>
#include <QtGlobal>

#include <algorithm>

namespace velmo::schema {

// Returns a pointer into fields, so it holds only until that vector grows. applyExtensions() uses
// this as its duplicate test: once vlm_art has datains, a later DATAINS matches it and is not
// added.
const Field* Table::field(const QString& n) const
{
    for (const Field& f : fields)
        if (f.name.compare(n, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

namespace {
// The kind is part of the key because one name can occur in several databases: vlm_cat is declared
// for both Catalogue and Varia.
Table* findMutable(std::vector<Table>& tables, DbKind kind, const QString& name)
{
    for (Table& t : tables)
        if (t.kind == kind && t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}
} // namespace

// The reference points into tables_ and may dangle after the next add(), when the vector
// reallocates. For a repeated table it refers to the first declaration; the second one's fields
// and indexes are dropped, not merged.
Table& Registry::add(Table t)
{
    if (Table* existing = findMutable(tables_, t.kind, t.name)) {
        qWarning() << "schema: table declared twice:" << t.name;
        Q_ASSERT_X(false, "schema::Registry::add", qPrintable(QStringLiteral("table declared twice: ") + t.name));
        return *existing;
    }
    tables_.push_back(std::move(t));
    return tables_.back();
}

const Table* Registry::find(DbKind kind, const QString& name) const
{
    for (const Table& t : tables_)
        if (t.kind == kind && t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

std::vector<const Table*> Registry::tables(DbKind kind) const
{
    std::vector<const Table*> out;
    for (const Table& t : tables_)
        if (t.kind == kind)
            out.push_back(&t);
    return out;
}

void Registry::extend(DbKind kind, const QString& table, std::vector<Field> fields)
{
    pending_.push_back(Extension{kind, table, std::move(fields)});
}

// articles: indexes for tables declared in another group.
void Registry::extendIndexes(DbKind kind, const QString& table, std::vector<Index> indexes)
{
    pending_.push_back(Extension{kind, table, {}, std::move(indexes)});
}

// Works through the queue in call order, so the first declaration of a field or index wins.
// Nothing is added to tables_ here, which keeps t valid while its own vectors grow.
void Registry::applyExtensions()
{
    for (Extension& e : pending_) {
        Table* t = findMutable(tables_, e.kind, e.table);
        if (!t) {
            qWarning() << "schema: extension of an undeclared table:" << e.table;
            Q_ASSERT_X(false, "schema::Registry::applyExtensions",
                       qPrintable(QStringLiteral("extension of an undeclared table: ") + e.table));
            continue;
        }
        for (Field& f : e.fields)
            if (!t->field(f.name))
                t->fields.push_back(std::move(f));
        // Only names are compared: an index with a known name but other columns is skipped.
        for (Index& i : e.indexes) // articles: extendIndexes
            if (std::none_of(t->indexes.begin(), t->indexes.end(),
                             [&](const Index& x) { return x.name.compare(i.name, Qt::CaseInsensitive) == 0; }))
                t->indexes.push_back(std::move(i));
    }
    pending_.clear();
}

// The static is built on the first call and stays const, so pointers from find() and tables() hold
// until the program exits. A declare function must not call registry(), as that would re-enter the
// initialisation.
const Registry& registry()
{
    static const Registry r = [] {
        Registry reg;
        // One line per group of tables.
        declareSystemTables(reg);
        declareCommonTables(reg);
        declareCompanyTables(reg);
        declareCompanyWindowTables(reg); // company window (company); before the article editor's unit
        declareRegistryTables(reg);
        declareArticleTables(reg);
        declareCatalogueTables(reg);
        declarePostingTables(reg);
        declarePrintingTables(reg);
        declarePartyTables(reg);
        declareArticleLookupTables(reg);
        declareStockTables(reg); // stock movement rows (posting)
        declareHelperTables(reg); // document helpers (posting)
        declareArticleEditorTables(reg); // article editor (articles)
        declareSalesTables(reg); // sales documents
        declareCassaTables(reg); // counter: cash register and checkout
        declareBookingTables(reg); // sales and bookings (bookings)
        declareAdminTables(reg); // numerators and repairs (company)
        declareAccountingTables(reg); // causal template rows (accounting)
        declareYearEndTables(reg); // year change (yearend)
        // Must follow the declarations: declareCompanyTables() extends vlm_comp, which
        // declareArticleLookupTables() adds only later.
        reg.applyExtensions();
        return reg;
    }();
    return r;
}

} // namespace velmo::schema
