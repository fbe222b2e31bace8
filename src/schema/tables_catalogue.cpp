// Title tables of the catalogue databases (school books and general books) and the
// tables of the area's adoptions database.
#include "schema/registry.h"

namespace velmo::schema {

namespace {

// Builds the same columns and indexes for whichever kind is passed, so a column added here reaches
// both title databases. BC is the primary key, which allows one title per barcode in each
// database. PREZZO and PREZZOX are plain currency fields without a zero default, so a missing
// price can stay Null instead of turning into 0.
Table catalogueTable(DbKind kind) {
    return Table{QStringLiteral("vlm_cat"), kind,
                 {text("BC", 20), text("TITOLO", 100), text("AUTORE", 60), text("EDITORE", 60),
                  text("CODEDIT", 15), text("VOLUME", 10), currency("PREZZO"), text("CODICECASA", 20),
                  text("CODICE_FORNITORE", 20), long_("PROG"), text("ANNO_INS", 4), text("ACURADI", 60),
                  text("MATERIA", 40), text("scuola", 20), text("ANNO_EDI", 4), text("ANNO_AGG", 4),
                  currency("PREZZOX")},
                 {QStringLiteral("BC")},
                 {Index{QStringLiteral("vlm_cat_titolo"), {QStringLiteral("TITOLO")}},
                  Index{QStringLiteral("vlm_cat_autore"), {QStringLiteral("AUTORE")}},
                  Index{QStringLiteral("vlm_cat_editore"), {QStringLiteral("EDITORE")}},
                  Index{QStringLiteral("vlm_cat_codicecasa"), {QStringLiteral("CODICECASA")}},
                  Index{QStringLiteral("vlm_cat_codforn"), {QStringLiteral("CODICE_FORNITORE")}}}};
}

} // namespace

void declareCatalogueTables(Registry& r) {
    // The two calls share the name vlm_cat but differ in kind, so add() does not take the second
    // for a repeated table.
    r.add(catalogueTable(DbKind::Catalogue));
    r.add(catalogueTable(DbKind::Varia));

    // There is no primary key and the index is not unique, so the same codice may occur in several
    // rows.
    r.add(Table{QStringLiteral("vlm_ANAG"), DbKind::Adoptions,
                {text("codice", 20), text("titolo", 100), text("autore", 60), text("editore", 60),
                 currency("prezzo"), text("materia", 20)},
                {},
                {Index{QStringLiteral("vlm_anag_codice"), {QStringLiteral("codice")}}}});

    // The index on codice is not unique here either: one book can have a row for each scuola and
    // classe.
    r.add(Table{QStringLiteral("vlm_RADRIE"), DbKind::Adoptions,
                {text("libreria", 100), text("via", 100), text("citta", 60), text("prov", 2),
                 text("telefono", 30), text("anno", 4), text("codice", 20), text("scuola", 100),
                 text("classe", 10), text("sezioni", 20), text("nuovaado", 1), text("inpossesso", 1),
                 text("consigliat", 1), date("adottatodal")},
                {},
                {Index{QStringLiteral("vlm_radrie_codice"), {QStringLiteral("codice")}}}});
}

} // namespace velmo::schema
