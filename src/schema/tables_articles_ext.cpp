// Article lookups, stock counters and compositions: the alternative barcodes (vlm_bca), the
// compositions of kits (vlm_comp), and the fields and indexes these lookups need on tables that
// other groups declare. Every key the lookups search by has an index: resolving a scanned
// barcode and rebuilding the counters of an article must not scan whole tables.
#include "schema/registry.h"

namespace velmo::schema {

namespace {

QString s(const char* n) { return QString::fromLatin1(n); }

Index idx(const char* name, std::initializer_list<const char*> fields) {
    Index i;
    i.name = s(name);
    for (const char* f : fields)
        i.fields << s(f);
    return i;
}

// The counters of a stock row, in the store (vlm_01s) and per variant or batch (vlm_01e).
std::vector<Field> stockCounters() {
    std::vector<Field> f;
    for (const char* n : {"GIACENZA", "GIAINI", "GIACENZAU", "GIACENZAO", "GIAColli", "ACQUISTO", "VENDUTO", "RECLI",
                          "RESOA", "OMAFOR", "OMAGGIO", "SAGGI", "VIFOR", "VICLI", "PRENOTATO"})
        f.push_back(zero(currency(s(n))));
    return f;
}

} // namespace

void declareArticleLookupTables(Registry& r) {
    const auto a = DbKind::Archive;

    // Further barcodes of an article, each with its own quantity, description, prices and variant.
    // A Null quantity or price means "as the article": they have no zero default.
    r.add(Table{s("vlm_bca"), a,
                {text(s("CODICE"), 20), text(s("BC"), 30), currency(s("QUANTITA")), text(s("DESCRIZ"), 100),
                 currency(s("PREZZO")), currency(s("PREZZO2")), currency(s("PREZZO3")), currency(s("PREZZO4")),
                 currency(s("PREZZO5")), text(s("NUMPER"), 30)},
                {},
                {idx("vlm_bca_bc", {"BC"}), idx("vlm_bca_codice", {"CODICE", "BC"})}});

    // Components of a kit: one row per component of a composite article.
    r.add(Table{s("vlm_comp"), a,
                {text(s("CODBASE"), 20), text(s("CODICE"), 20), currency(s("QTA")), currency(s("PERC")),
                 currency(s("PREZZO")), text(s("STAMPA"), 1), text(s("CONAI"), 1), text(s("TIPOMOVI"), 1),
                 text(s("DESCRIZ"), 55), text(s("CALCcolli"), 1)},
                {s("CODBASE"), s("CODICE")},
                {}});

    // Articles: what the lookups, lists and the composition read.
    r.extend(a, s("vlm_art"),
             {text(s("BC"), 20), text(s("ALTROCODICE"), 30), text(s("CODICECASA"), 15), text(s("CODICEPRO"), 15),
              text(s("CODICEFO"), 15), text(s("VOLUME"), 7), text(s("AUTORE"), 60), text(s("ARGOME"), 100),
              text(s("UM"), 2), text(s("CODIVA"), 3), text(s("TART"), 1), boolean(s("INVISIBILE")),
              currency(s("PREZZO")), currency(s("PREZZO2")), currency(s("PREZZO3")), currency(s("PREZZO4")),
              currency(s("PREZZO5"))});
    r.extendIndexes(a, s("vlm_art"),
                    {idx("vlm_art_bc", {"BC"}), idx("vlm_art_altrocodice", {"ALTROCODICE"}),
                     idx("vlm_art_codicecasa", {"CODICECASA"}), idx("vlm_art_codicepro", {"CODICEPRO"}),
                     idx("vlm_art_codicefo", {"CODICEFO"}), idx("vlm_art_autore", {"AUTORE"}),
                     idx("vlm_art_argome", {"ARGOME"})});

    // Stock counters per store and per variant or batch.
    r.extend(a, s("vlm_01s"), stockCounters());
    std::vector<Field> variante = stockCounters();
    for (Field f : {text(s("ALTROCODICE"), 30), text(s("DESCRIZ"), 55), currency(s("ULTIMOPREZZO")),
                    currency(s("LISTINO")), date(s("DTULACQ")), date(s("DTULVEN")), date(s("DATARICHI")),
                    date(s("DATASCAD"))})
        variante.push_back(f);
    r.extend(a, s("vlm_01e"), variante);
    r.extendIndexes(a, s("vlm_01e"),
                    {idx("vlm_01e_codice_maga", {"CODICE", "MAGA", "NUMPER"}),
                     idx("vlm_01e_altrocodice", {"ALTROCODICE", "TIPOVARIANTE"})});

    // Movement rows: the link to another row (such rows never count in the stock rebuild), the
    // customer's name of a booking and the sold mark of a used copy (the bookings lists).
    for (const char* t : {"vlm_01c", "vlm_01cb"})
        r.extend(a, s(t), {text(s("LEGATOA"), 20), text(s("NOMECLIENTE"), 100), text(s("TESTUSATOcons"), 1)});
    r.extendIndexes(a, s("vlm_01c"), {idx("vlm_01c_codice_maga", {"CODICE", "MAGA"})});
    r.extendIndexes(a, s("vlm_01cb"), {idx("vlm_01cb_codice_maga", {"CODICE", "MAGA"})});

    // Automatic article codes: the company-wide counter, the per-producer counter, the default type.
    r.extend(a, s("vlm_ditt"), {long_(s("ULTART")), text(s("TIPOARTICOLO"), 1)});
    r.extend(a, s("vlm_pro"), {zero(long_(s("CODICELIBR")))});

    // Compatible articles are looked up from both sides of a pair.
    r.extendIndexes(a, s("vlm_alter"),
                    {idx("vlm_alter_codbase", {"CODBASE", "CODICE"}), idx("vlm_alter_codice", {"CODICE"})});
}

} // namespace velmo::schema
