// Registry tables of the company archive: coded lists, customers, suppliers, publishers,
// schools, teachers, pupils, adoption rows and fidelity cards. Other groups add their
// fields with Registry::extend.
#include "schema/registry.h"

namespace velmo::schema {

namespace {

// The generic columns of the coded lists: their meaning changes with the kind (TIP).
std::vector<Field> altFields() {
    // Altogether 27 columns: TIP, COD and DES, then C1 to C24 from the loop. The numbered ones are
    // all text of 100, because one column serves different kinds of list and cannot have a type of
    // its own.
    std::vector<Field> f{text("TIP", 2), text("COD", 20), text("DES", 100)};
    for (int i = 1; i <= 24; ++i)
        f.push_back(text(QStringLiteral("C%1").arg(i), 100));
    return f;
}

} // namespace

// Each table is added before the extend calls that widen it. The lists with numbered fields are
// built in a local vector first, since a loop cannot stand inside the braces of a declaration.
void declareRegistryTables(Registry& r) {
    // The table has no primary key: the unique index on TIP and COD takes its place. The same code
    // can stand under two kinds, but not twice under one. The index on TIP and DES is not unique,
    // so two codes of a kind may share a description.
    r.add(Table{QStringLiteral("vlm_alt"), DbKind::Archive, altFields(), {},
                {Index{QStringLiteral("vlm_alt_tipcod"), {QStringLiteral("TIP"), QStringLiteral("COD")}, true},
                 Index{QStringLiteral("vlm_alt_tipdes"), {QStringLiteral("TIP"), QStringLiteral("DES")}}}});

    // The three balances default to 0 because a sum added to NULL would stay NULL in SQL. The
    // indexes on PIVA and CF only speed up searches: two customers with the same number are not
    // refused here.
    r.add(Table{QStringLiteral("vlm_cl"), DbKind::Archive,
                {text("CODICE", 15), text("RAGSOC", 100), text("RAGSOCAGG", 100), text("VIA", 100),
                 text("CAP", 10), text("CITTA", 60), text("PROV", 2), text("TELEFONO", 30),
                 text("PIVA", 16), text("CF", 16), zero(currency("SALDODARE")),
                 zero(currency("SALDOAVERE")), zero(currency("SALDO"))},
                {QStringLiteral("CODICE")},
                {Index{QStringLiteral("vlm_cl_ragsoc"), {QStringLiteral("RAGSOC")}},
                 Index{QStringLiteral("vlm_cl_piva"), {QStringLiteral("PIVA")}},
                 Index{QStringLiteral("vlm_cl_cf"), {QStringLiteral("CF")}}}});

    // Supplier codes are a key of their own, so a customer and a supplier can have the same code.
    // Tables that hold both kinds of party need a further field to tell them apart, as vlm_01p and
    // vlm_pc do with CLIFOR in their keys.
    r.add(Table{QStringLiteral("vlm_fo"), DbKind::Archive,
                {text("CODICE", 15), text("RAGSOC", 100), text("VIA", 100), text("CAP", 10),
                 text("CITTA", 60), text("PROV", 2), text("TELEFONO", 30), text("PIVA", 16),
                 text("CF", 16), zero(currency("SALDODARE")), zero(currency("SALDOAVERE")),
                 zero(currency("SALDO"))},
                {QStringLiteral("CODICE")},
                {Index{QStringLiteral("vlm_fo_ragsoc"), {QStringLiteral("RAGSOC")}},
                 Index{QStringLiteral("vlm_fo_piva"), {QStringLiteral("PIVA")}},
                 Index{QStringLiteral("vlm_fo_cf"), {QStringLiteral("CF")}}}});

    // FORNITORE and FORNITORE2 have the 15 characters of CODICE in vlm_fo; change the lengths
    // together, or a long supplier code will not fit here.
    r.add(Table{QStringLiteral("vlm_pro"), DbKind::Archive,
                {text("CODICE", 15), text("DESCRIZ", 100), text("CITTA", 60), text("PIVA", 16),
                 text("CF", 16), text("FORNITORE", 15), text("FORNITORE2", 15)},
                {QStringLiteral("CODICE")},
                {Index{QStringLiteral("vlm_pro_descriz"), {QStringLiteral("DESCRIZ")}},
                 Index{QStringLiteral("vlm_pro_piva"), {QStringLiteral("PIVA")}}}});

    // CODICEISTI has the same length, 15, as the school fields of the teachers, the adoption rows
    // and the pupil counts.
    r.add(Table{QStringLiteral("vlm_sc"), DbKind::Archive,
                {text("CODICEISTI", 15), text("ISTITUTO", 100), text("CORSO", 60), text("CITTA", 60),
                 text("TELEFONO", 30)},
                {QStringLiteral("CODICEISTI")},
                {Index{QStringLiteral("vlm_sc_istituto"), {QStringLiteral("ISTITUTO")}}}});

    r.add(Table{QStringLiteral("vlm_ins"), DbKind::Archive,
                {text("CODICE", 15), text("CO_NO", 100), text("VIA", 100), text("CITTA", 60),
                 text("MAT1", 20), text("SCUOLA1", 15)},
                {QStringLiteral("CODICE")},
                {Index{QStringLiteral("vlm_ins_cono"), {QStringLiteral("CO_NO")}}}});

    // What the publisher, school and teacher windows show and write. Postcodes are text, so
    // that their leading zeros stay.
    r.extend(DbKind::Archive, QStringLiteral("vlm_pro"),
             {text("VIA", 60), text("CAP", 10), text("PROV", 2), text("SET", 3), text("TELEFONO", 30),
              text("FAX", 30), text("EMAIL", 60), text("INTERNET", 60), text("RESP", 40), text("TELRESP", 30),
              text("CELRESP", 30), zero(integer("SCO")), zero(integer("SCO2")), zero(integer("SCO3")),
              text("NOTE", 100)});
    std::vector<Field> sc{text("VIA", 60), text("CAP", 10), text("PROVI", 2), text("INTERNET", 60),
                          text("EMAIL", 60), text("CODMIN", 20), text("TIPOSCUOLA", 1), text("CODZONA", 3),
                          text("TELEFONO2", 30), text("TELEFONO3", 30), text("FAX", 30), text("PRESIDE", 40),
                          text("TELRESP", 30), text("CELRESP", 30)};
    // Adds the pairs BUONO1, CED1 up to BUONO5, CED5. The amount starts at 0, while CED is a text
    // of 10 and may stay empty.
    for (int i = 1; i <= 5; ++i) {
        sc.push_back(zero(currency(QStringLiteral("BUONO%1").arg(i))));
        sc.push_back(text(QStringLiteral("CED%1").arg(i), 10));
    }
    r.extend(DbKind::Archive, QStringLiteral("vlm_sc"), std::move(sc));
    std::vector<Field> ins{text("CAP", 10), text("PROVI", 2), text("CF", 16), date("UMOD"), text("TELEFONO", 30),
                           text("TELEFONO2", 30), text("CELLULARE", 30), text("FAX", 30), text("INTERNET", 60),
                           text("EMAIL", 60), text("NOTE", 100)};
    // Five groups of three fields; i = 2 gives SCUOLA2, MAT2 and CL_SEZ2. SCUOLA1 and MAT1 stand
    // in the declaration of vlm_ins above too, so their lengths (15 and 20) must be kept equal in
    // both places.
    for (int i = 1; i <= 5; ++i) {
        ins.push_back(text(QStringLiteral("SCUOLA%1").arg(i), 15));
        ins.push_back(text(QStringLiteral("MAT%1").arg(i), 20));
        ins.push_back(text(QStringLiteral("CL_SEZ%1").arg(i), 10));
    }
    r.extend(DbKind::Archive, QStringLiteral("vlm_ins"), std::move(ins));

    // Adoption rows of the shop's schools and their pupil counts.
    std::vector<Field> rad{text("scuola", 15), text("classe", 10), text("codicelib", 20)};
    // S1 to S19, one character each. Code that goes through these columns by number depends on the
    // names running without a gap.
    for (int i = 1; i <= 19; ++i)
        rad.push_back(text(QStringLiteral("S%1").arg(i), 1));
    for (Field f : {text("NUOVAADO", 1), text("INPOSSESSO", 1), text("CONSIGLIAT", 1), text("PRIORITA", 2)})
        rad.push_back(f);
    rad.push_back(date("ADOTTATODAL"));
    rad.push_back(zero(integer("TOTSEZ")));
    // One row per school, class and book: the same book in two classes makes two rows. The key
    // begins with the school, so it does not help a search by book alone, which is what the
    // separate index on codicelib is for.
    r.add(Table{QStringLiteral("vlm_rad"), DbKind::Archive, rad,
                {QStringLiteral("scuola"), QStringLiteral("classe"), QStringLiteral("codicelib")},
                {Index{QStringLiteral("vlm_rad_codicelib"), {QStringLiteral("codicelib")}}}});

    // The key has the section besides school, class and book, so the count is per section: 20
    // pupils in A and 22 in B are two rows, and the class total is their sum. ALUNNI is never
    // NULL, which keeps such sums simple.
    r.add(Table{QStringLiteral("vlm_alu"), DbKind::Archive,
                {text("SCUOLA", 15), text("CLASSE", 10), text("CODICE", 20), text("SEZIONE", 1),
                 zero(long_("ALUNNI")), text("TEST", 1)},
                {QStringLiteral("SCUOLA"), QStringLiteral("CLASSE"), QStringLiteral("CODICE"), QStringLiteral("SEZIONE")},
                {}});

    // The card number is the key. The holder's name is text on the card's own row, and its index
    // is not unique, so one person may hold several cards.
    r.add(Table{QStringLiteral("vlm_fidel"), DbKind::Archive,
                {text("FIDELITY", 15), text("INTESTATARIO", 100), text("CITTA", 60), text("TELEFONO", 30)},
                {QStringLiteral("FIDELITY")},
                {Index{QStringLiteral("vlm_fidel_intestatario"), {QStringLiteral("INTESTATARIO")}}}});
}

} // namespace velmo::schema
