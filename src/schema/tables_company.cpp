// The company record (vlm_ditt) and the parameters record (vlm_dittpara), one row each,
// the tables that the schema alignment builds in older archives (compatible articles,
// fidelity points, bank receipts), and the fields that older archives gained over the
// versions, added here to the tables of other groups.
//
// Sizes not fixed by the program's history are generous: account codes take a whole
// sub-account code (20), store and layout codes 10. Colours are whole RGB numbers.
#include "schema/registry.h"

namespace velmo::schema {

namespace {

// Sets only defaultValue. Despite the shared name, the flag Field::zeroDefault stays false, so the
// rule in registry.h that turns a written Null into 0 does not cover these fields; zero() is the
// helper that sets the flag.
Field zeroDefault(Field f) {
    // An integer 0 makes the QVariant valid, which tells this default apart from the empty
    // QVariant of a field that has none. The same value serves Integer fields such as usacq and
    // the currency field conai_perce.
    f.defaultValue = 0;
    return f;
}

// Yes/No fields are never Null: a new record starts with what the company window would
// store for an unset option, or what the archive opening writes into an empty one.
Field yes(Field f) {
    // A plain boolean() field carries no defaultValue and falls under the 0 rule in registry.h, so
    // wrap a field in yes() only when a new record must start with the option switched on.
    f.defaultValue = true;
    return f;
}

// Holds the core columns of the company record; other groups add theirs through extend(), for
// example the numerators from declareAdminTables(). Because this table goes in through add(), its
// own fields are present before any extension is merged, and its definitions win. IVASTANDARD, for
// instance, is queued again by declareArticleEditorTables() and is skipped there.
Table companyRecord() {
    Table t;
    t.name = QStringLiteral("vlm_ditt");
    t.kind = DbKind::Archive;
    // Names must be unique in this list even when case is ignored: add() compares table names
    // only, and the duplicate test for fields runs only on extensions. One-letter options are
    // Text(1) without a default, so a new row leaves them Null unless the insert sets them, while
    // the Yes/No fields start as 0 or, through yes(), as true.
    t.fields = {
        // Identity, year and schema version.
        text(QStringLiteral("DITTA"), 40),
        text(QStringLiteral("VIA"), 30),
        text(QStringLiteral("CITTA"), 30),
        text(QStringLiteral("piva"), 16),
        text(QStringLiteral("cf"), 16),
        integer(QStringLiteral("anno")),
        text(QStringLiteral("codannoprec"), 10),
        text(QStringLiteral("versione"), 10),
        // Archive copies.
        text(QStringLiteral("CARTCOPIE"), 100),
        date(QStringLiteral("UDATACOPIE")),
        integer(QStringLiteral("giornicopie")),
        // Colours.
        long_(QStringLiteral("colovo")),
        long_(QStringLiteral("coloin")),
        long_(QStringLiteral("colofi")),
        long_(QStringLiteral("colosv")),
        long_(QStringLiteral("colosd")),
        long_(QStringLiteral("colovb")),
        long_(QStringLiteral("colovf")),
        long_(QStringLiteral("colovp")),
        long_(QStringLiteral("colodd")),
        long_(QStringLiteral("colorc")),
        long_(QStringLiteral("colocm")),
        long_(QStringLiteral("colorf")),
        // Warehouse, prices, VAT codes, number formats.
        text(QStringLiteral("MAGACE"), 10),
        text(QStringLiteral("SCODE"), 1),
        text(QStringLiteral("TIPOPREZZO"), 1),
        text(QStringLiteral("IVASTANDARD"), 3),
        text(QStringLiteral("ivaESENTE"), 3),
        text(QStringLiteral("IVASPTRASP"), 3),
        integer(QStringLiteral("deciprezzo")),
        integer(QStringLiteral("deciqua")),
        // Sales, lookups and warnings.
        text(QStringLiteral("VENDITAPREZZO0"), 1),
        yes(boolean(QStringLiteral("TIPOF6"))),
        text(QStringLiteral("INPUTCOLLI"), 1),
        text(QStringLiteral("VENDITAVELOCEBC"), 1),
        text(QStringLiteral("VENDITAVELOCEBCABB"), 1),
        yes(boolean(QStringLiteral("avvisascorta"))),
        yes(boolean(QStringLiteral("CALCDISP"))),
        yes(boolean(QStringLiteral("VENDITASOTTOCOSTO"))),
        text(QStringLiteral("AVVISANOADO"), 1),
        text(QStringLiteral("aprinote"), 1),
        text(QStringLiteral("AVVIGIAC"), 1),
        text(QStringLiteral("helpcli"), 1),
        text(QStringLiteral("help1art"), 1),
        boolean(QStringLiteral("VISUAGIACENZE")),
        // Codes, orders, accounting and year carry-over.
        text(QStringLiteral("GENCODICEART"), 1),
        yes(boolean(QStringLiteral("codiceclifornum"))),
        text(QStringLiteral("STAORDCODCASA"), 1),
        text(QStringLiteral("AGGcogeACQ"), 1),
        yes(boolean(QStringLiteral("ORDINIF8"))),
        text(QStringLiteral("TIPOAUTORD"), 1),
        text(QStringLiteral("NONIMPORTASOS"), 1),
        yes(boolean(QStringLiteral("GIAOTTPREV"))),
        long_(QStringLiteral("PROGORD")),
        // The order print's page break per supplier, as the last effective list asked.
        text(QStringLiteral("SALTOCARCF"), 1),
        currency(QStringLiteral("operpri")),
        // Accounting-interface accounts.
        text(QStringLiteral("conve"), 20),
        text(QStringLiteral("conRI"), 20),
        text(QStringLiteral("conAC"), 20),
        text(QStringLiteral("concR"), 20),
        text(QStringLiteral("conSPESE"), 20),
        text(QStringLiteral("conIVA"), 20),
        text(QStringLiteral("conRIBA"), 20),
        text(QStringLiteral("conABB"), 20),
        text(QStringLiteral("IVAACQ"), 20),
        text(QStringLiteral("RICTRA"), 20),
        text(QStringLiteral("SPEVA"), 20),
        text(QStringLiteral("PROVAR"), 20),
        text(QStringLiteral("CONCONAI"), 20),
        text(QStringLiteral("ricese"), 20),
        text(QStringLiteral("CONPOS"), 20),
        // Print options and logos.
        text(QStringLiteral("TESTSIR"), 1),
        text(QStringLiteral("OPERGI"), 1),
        text(QStringLiteral("tipocodsta"), 1),
        yes(boolean(QStringLiteral("STAMPATOTQUA"))),
        text(QStringLiteral("PREZZOINBO"), 1),
        boolean(QStringLiteral("STAMPACORNICI")),
        yes(boolean(QStringLiteral("stampaqualita"))),
        boolean(QStringLiteral("logofat")),
        boolean(QStringLiteral("logoDDT")),
        boolean(QStringLiteral("logoPRE")),
        boolean(QStringLiteral("logoric")),
        boolean(QStringLiteral("logoORD")),
        boolean(QStringLiteral("logoSAG")),
        yes(boolean(QStringLiteral("STA+RIGHE"))),
        boolean(QStringLiteral("logoELE")),
        boolean(QStringLiteral("STASEMPRECOPIE")),
        text(QStringLiteral("ALLiNOTE"), 1),
        text(QStringLiteral("stasconto"), 1),
        text(QStringLiteral("STAMPADATIDITTA"), 1),
        // Print layouts.
        text(QStringLiteral("prgstaprev"), 10),
        text(QStringLiteral("prgstafatt"), 10),
        text(QStringLiteral("prgstaRICpre"), 10),
        text(QStringLiteral("prgstaRIC"), 10),
        text(QStringLiteral("prgstasag"), 10),
        text(QStringLiteral("prgstaboll"), 10),
        text(QStringLiteral("prgstaORD"), 10),
        text(QStringLiteral("prgstaELE"), 10),
        text(QStringLiteral("prgstaFISC"), 10),
        // Cash register.
        text(QStringLiteral("tiporegcassa"), 2),
        // Document defaults and used-book discounts.
        zeroDefault(integer(QStringLiteral("usacq"))),
        zeroDefault(integer(QStringLiteral("usven"))),
        zeroDefault(integer(QStringLiteral("usvar"))),
        text(QStringLiteral("TIPOETIC"), 3),
        text(QStringLiteral("ULTartic"), 15),
        text(QStringLiteral("PAGASTANDARD"), 3),
        text(QStringLiteral("TRASPstd"), 3),
        text(QStringLiteral("ASPETstd"), 3),
        text(QStringLiteral("ARTFUO"), 15),
        memo(QStringLiteral("NOTERIPARAZIONE")),
    };
    return t;
}

// A second one-row table beside vlm_ditt. It has no primary key, so the schema itself does not
// stop a second row from being inserted.
Table parametersRecord() {
    Table t;
    t.name = QStringLiteral("vlm_dittpara");
    t.kind = DbKind::Archive;
    // The hyphens in USCON-E, USCON-M and USCON-S mean these columns must be quoted or bracketed
    // in SQL, or the name is read as a subtraction. STA+RIGHE in the company record needs the same
    // care. The three numbers start at 0; the text options have no default.
    t.fields = {
        zeroDefault(integer(QStringLiteral("USCON-E"))),
        zeroDefault(integer(QStringLiteral("USCON-M"))),
        zeroDefault(integer(QStringLiteral("USCON-S"))),
        text(QStringLiteral("PRECOD"), 1),
        text(QStringLiteral("artinv"), 1),
        text(QStringLiteral("tipoprezzousato"), 1),
    };
    return t;
}

// Compatible articles.
Table compatibleArticles() {
    Table t;
    t.name = QStringLiteral("vlm_alter");
    t.kind = DbKind::Archive;
    // No key or index is set here. declareArticleLookupTables() queues two indexes for this table,
    // one led by CODBASE and one on CODICE, so that a pair is found from either side. Neither is
    // unique, so the same pair can be stored twice.
    t.fields = {text(QStringLiteral("CODBASE"), 10), text(QStringLiteral("CODICE"), 10)};
    return t;
}

// Fidelity point movements.
Table fidelityPoints() {
    Table t;
    t.name = QStringLiteral("vlm_punti");
    t.kind = DbKind::Archive;
    // Without a primary key, one OPERAZIONE can have several movements, and nothing here prevents
    // a repeated row. PUNTI is a Jet Integer, which is 16 bits wide, so a single movement holds at
    // most 32767 points; the operation and receipt numbers are Long.
    t.fields = {
        long_(QStringLiteral("OPERAZIONE")),
        long_(QStringLiteral("ANNO")),
        text(QStringLiteral("TIPO"), 2),
        text(QStringLiteral("FIDELITY"), 15),
        text(QStringLiteral("GRUPPOMER"), 3),
        integer(QStringLiteral("PUNTI")),
        long_(QStringLiteral("GRscontrino")),
        text(QStringLiteral("note"), 80),
        text(QStringLiteral("STATUS"), 1),
        date(QStringLiteral("DATA")),
    };
    return t;
}

// Bank receipts per due date. Operation numbers are 32-bit.
Table bankReceipts() {
    Table t;
    t.name = QStringLiteral("vlm_rib");
    t.kind = DbKind::Archive;
    // OPERMOMA and RIFOPEPAGA must stay Long: an operation number such as 40000 does not fit a
    // 16-bit Integer. PAGATO is a Yes/No field, so a receipt inserted without it counts as unpaid,
    // whereas RIFOPEPAGA has no default and stays Null until it is set.
    t.fields = {
        text(QStringLiteral("TCLIFOR"), 1),
        text(QStringLiteral("CLIFOR"), 5),
        integer(QStringLiteral("NUMSCAD")),
        date(QStringLiteral("SCADENZA")),
        currency(QStringLiteral("IMPORTO")),
        long_(QStringLiteral("OPERMOMA")),
        integer(QStringLiteral("ANNO")),
        boolean(QStringLiteral("PAGATO")),
        long_(QStringLiteral("RIFOPEPAGA")),
    };
    return t;
}

} // namespace

// Adds its own five tables at once but only queues the fields meant for tables of other groups.
// That is why it can run before vlm_art and vlm_comp exist: registry() merges the queue after the
// last group. An extension whose table no group declares is logged and skipped in a release build,
// and stops a debug build.
void declareCompanyTables(Registry& r) {
    r.add(companyRecord());
    r.add(parametersRecord());
    r.add(compatibleArticles());
    r.add(fidelityPoints());
    r.add(bankReceipts());

    // Fidelity cards as older archives received them.
    r.extend(DbKind::Archive, QStringLiteral("vlm_fidel"),
             {text(QStringLiteral("FIDELITY"), 15), text(QStringLiteral("INTESTATARIO"), 35),
              text(QStringLiteral("VIA"), 30), text(QStringLiteral("Cap"), 5), text(QStringLiteral("CITTA"), 30),
              text(QStringLiteral("TELEFONO"), 30), text(QStringLiteral("CELLULARE"), 30),
              text(QStringLiteral("EMAIL"), 35), date(QStringLiteral("RILASCIO")), date(QStringLiteral("SCADENZA")),
              text(QStringLiteral("CONSENTI"), 1)});

    // Fields that archives gained over the versions.
    const auto a = DbKind::Archive;
    r.extend(a, QStringLiteral("vlm_cl"), {text(QStringLiteral("status"), 1), text(QStringLiteral("swift"), 10)});
    // Both header tables take the same columns from one list, so a field added here reaches the
    // two together. The list is built anew on each pass because extend() takes its vector by value
    // and moves it into the queue. conai_perce starts at 0 through defaultValue only.
    for (const char* testata : {"vlm_01t", "vlm_01tb"})
        r.extend(a, QString::fromLatin1(testata),
                 {text(QStringLiteral("IVADIFFERITA"), 1), text(QStringLiteral("codnote"), 3),
                  zeroDefault(currency(QStringLiteral("conai_perce"))), text(QStringLiteral("codSPESEperce"), 3),
                  text(QStringLiteral("fidelity1"), 15), text(QStringLiteral("fidelity2"), 15)});
    // Of the header fields above, only codnote is added to this table.
    r.extend(a, QStringLiteral("vlm_pr"), {text(QStringLiteral("codnote"), 3)});
    r.extend(a, QStringLiteral("vlm_pc"), {date(QStringLiteral("datalist")), date(QStringLiteral("validofinoal"))});
    // As a Yes/No field, MOVFAT reads as 0 on rows whose insert leaves it out.
    r.extend(a, QStringLiteral("vlm_01m"), {boolean(QStringLiteral("MOVFAT"))});
    // The mark goes on all three row tables in the same form; a new table of document rows that
    // needs it must be added to this loop.
    for (const char* righe : {"vlm_01c", "vlm_01cb", "vlm_prc"})
        r.extend(a, QString::fromLatin1(righe), {text(QStringLiteral("FIDELITYagg"), 1)});
    r.extend(a, QStringLiteral("vlm_fo"), {text(QStringLiteral("tipo"), 1)});
    // declareArticleLookupTables() already declares CALCcolli with the same type and length, so
    // the merge finds it and drops this entry.
    r.extend(a, QStringLiteral("vlm_comp"), {text(QStringLiteral("CALCcolli"), 1)});
    // Queued before the DATAINS of declareArticleEditorTables(). The two names match when case is
    // ignored, so the column is created once, from this entry and in this spelling.
    r.extend(a, QStringLiteral("vlm_art"), {date(QStringLiteral("datains"))});
    // The length applies to vlm_01s alone. The field of the same name that the article editor adds
    // to vlm_01e has 55 characters, and the two do not clash because fields are compared within
    // one table.
    r.extend(a, QStringLiteral("vlm_01s"), {text(QStringLiteral("dESCRIZLOTTO"), 30)});
}

} // namespace velmo::schema
