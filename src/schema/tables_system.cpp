// Tables of the system database: users, company archives per year, saved window positions,
// the installation record, the version record and the calendar events.
//
// Dates of the last sign-in are kept as the texts the program shows: `ultimolog` as
// "GG/MM/AAAA", `uora` as "hh:mm:ss". Passwords hold a salted hash (or an older
// scrambled value), hence their length.
#include "schema/registry.h"
#include "schema/seeds.h"

namespace velmo::schema {

namespace {

// Sets only name, kind and fields. The primary key and the indexes stay empty, so a caller that
// needs uniqueness must assign t.indexes itself, as users() and companies() do.
Table table(const QString& name, DbKind kind, std::vector<Field> fields = {}) {
    Table t;
    t.name = name;
    t.kind = kind;
    t.fields = std::move(fields);
    return t;
}

// The fields are put together in three steps because ab1 to ab10 come from a loop in the middle of
// the list.
Table users() {
    Table t = table(QStringLiteral("sys_ute"), DbKind::System);
    t.fields = {
        text(QStringLiteral("codice"), 10),
        text(QStringLiteral("descrizione"), 50),
        text(QStringLiteral("password"), 255),
        text(QStringLiteral("passcanc"), 8),
        text(QStringLiteral("supervisor"), 1),
    };
    for (int i = 1; i <= 10; ++i)
        t.fields.push_back(text(QStringLiteral("ab%1").arg(i), 1));
    // Inserting at the end keeps what is already there; assigning a new list to t.fields here
    // would drop the first fields and the ab ones.
    t.fields.insert(t.fields.end(), {
        text(QStringLiteral("REGCASSA"), 1),
        text(QStringLiteral("tiporegcassa"), 2),
        text(QStringLiteral("scontrinoauto"), 1),
        text(QStringLiteral("portacom"), 1),
        text(QStringLiteral("ALIMcarta"), 2),
        text(QStringLiteral("drivearchivi"), 255),
        text(QStringLiteral("uora"), 8),
        text(QStringLiteral("ultimolog"), 10),
        text(QStringLiteral("ultimaazienda"), 100),
        boolean(QStringLiteral("VISLIB")),
        long_(QStringLiteral("STAMPANTE")),
        text(QStringLiteral("NOMESTAMP"), 255),
        text(QStringLiteral("NOMESTAMPpdf"), 255),
        text(QStringLiteral("IGNORAVE"), 1),
        text(QStringLiteral("IGNORAVEEDICOLA"), 1),
        long_(QStringLiteral("NUMSCHEDA")),
        text(QStringLiteral("CASSA"), 10),
        currency(QStringLiteral("versamento")),
        currency(QStringLiteral("prelievo")),
    });
    // The table has no primary key, so this unique index is what stops two users from having the
    // same code.
    t.indexes = {Index{QStringLiteral("sys_ute_codice"), {QStringLiteral("codice")}, true}};
    return t;
}

Table companies() {
    Table t = table(QStringLiteral("sys_azi"), DbKind::System);
    t.fields = {
        text(QStringLiteral("codice"), 10),
        long_(QStringLiteral("anno")),
        text(QStringLiteral("ragsoc"), 50),
        text(QStringLiteral("password"), 255),
    };
    // A company has one row per year: the same code with 2023 and with 2024 makes two rows, while
    // a second row for the same code and year is refused.
    t.indexes = {Index{QStringLiteral("sys_azi_codice_anno"), {QStringLiteral("codice"), QStringLiteral("anno")}, true}};
    return t;
}

Table windowPositions() {
    Table t = table(QStringLiteral("sys_Form"), DbKind::System);
    t.fields = {
        text(QStringLiteral("ID"), 50),
        text(QStringLiteral("TERM"), 10),
        single(QStringLiteral("Top")),
        single(QStringLiteral("Left")),
        single(QStringLiteral("Height")),
        single(QStringLiteral("Width")),
    };
    // Not unique: the database accepts a second row for the same ID and TERM, so the code that
    // saves a position has to look for the existing row itself.
    t.indexes = {Index{QStringLiteral("sys_Form_ID_TERM"), {QStringLiteral("ID"), QStringLiteral("TERM")}, false}};
    return t;
}

// No key and no index: the table is meant for the one row that seedSystemRows inserts.
Table installation() {
    Table t = table(QStringLiteral("sys_dati_inst"), DbKind::System);
    t.fields = {
        text(QStringLiteral("CARTELLADATI"), 255),
        text(QStringLiteral("drivedati"), 2),
        text(QStringLiteral("network"), 10),
    };
    return t;
}

// One row here too. The seed fills VERSIONE alone, so readers must expect the other three fields
// to be NULL. VERSIONE holds 5 characters: "12.34" just fits.
Table versionRecord() {
    Table t = table(QStringLiteral("INFO"), DbKind::System);
    t.fields = {
        text(QStringLiteral("VERSIONE"), 5),
        text(QStringLiteral("ANNO_CATA"), 4),
        text(QStringLiteral("DATAaggPROG"), 12),
        text(QStringLiteral("VERSIONEprog"), 12),
    };
    return t;
}

// Without a key or a unique index, several events can fall on the same day, even with the same
// text.
Table events() {
    Table t = table(QStringLiteral("EVENTI"), DbKind::System);
    t.fields = {
        date(QStringLiteral("giorno")),
        text(QStringLiteral("evento"), 40),
        boolean(QStringLiteral("nonavvisare")),
        boolean(QStringLiteral("giornoprima")),
        integer(QStringLiteral("oreprima")),
    };
    return t;
}

} // namespace

// The order of the calls is free, as no table declared here refers to another.
void declareSystemTables(Registry& r) {
    r.add(users());
    r.add(companies());
    r.add(windowPositions());
    r.add(installation());
    r.add(versionRecord());
    r.add(events());
}

// Call it once, on a new database whose tables already exist. The inserts do not look for a row
// already there and neither table has a unique key, so a second call would add a second row to
// both.
void seedSystemRows(db::Database& sys, const QString& version) {
    // Both rows belong to one transaction, so that a database with only one of them is not
    // committed.
    db::Transaction t(sys);
    // The values are still unknown, but the row must exist: a later UPDATE on an empty table would
    // change nothing.
    sys.execute(QStringLiteral("INSERT INTO sys_dati_inst (CARTELLADATI, drivedati, network) VALUES (NULL, NULL, NULL)"));
    sys.execute(QStringLiteral("INSERT INTO INFO (VERSIONE) VALUES (?)"), {version});
    t.commit();
}

} // namespace velmo::schema
