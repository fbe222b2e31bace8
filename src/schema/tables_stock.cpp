// Stock movement rows: the supplier-order lines (vlm_ord), the party progressives per article
// (vlm_01p) and the last prices per party and article (vlm_pc), with the fields the row writer,
// the stock movement, its reversal and the totals recalculation read and write on the tables of
// other groups (articles, store and variant counters, the company record).
//
// Every counter the postings add to is NOT NULL DEFAULT 0. Fields whose emptiness means
// something (an article without weight counts 1 per unit, a variant without a last discount
// is a first purchase) are left nullable.
#include "schema/registry.h"

namespace velmo::schema {

namespace {

QString s(const char* n) { return QString::fromLatin1(n); }

Index idx(const char* name, std::initializer_list<const char*> fields, bool unique = false) {
    Index i;
    i.name = s(name);
    for (const char* f : fields)
        i.fields << s(f);
    i.unique = unique;
    return i;
}

// The counters a row moves, on the store row and on the variant or batch row alike.
std::vector<Field> stockCounters() {
    std::vector<Field> f;
    for (const char* n : {"GIACENZA", "GIAColli", "VENDUTO", "RECLI", "OMAGGIO", "PRENOTATO", "SAGGI", "GIACENZAU",
                          "ACQUISTO", "OMAFOR", "VIFOR", "RESOA", "GIACENZAO"})
        f.push_back(zero(currency(s(n))));
    for (Field d : {date(s("DTULVEN")), date(s("DTULACQ")), date(s("DATARICHI")), currency(s("ULTIMOPREZZO"))})
        f.push_back(d);
    return f;
}

} // namespace

void declareStockTables(Registry& r) {
    const auto a = DbKind::Archive;

    // Supplier-order lines: what is still to order (QUANTITA) and what is ordered (QUANT) of an
    // article from a supplier. Bookings find their line by article and supplier.
    r.add(Table{s("vlm_ord"), a,
                {text(s("CODICE"), 20), text(s("FORNIT"), 15), text(s("MAGA"), 10), zero(currency(s("QUANTITA"))),
                 zero(currency(s("QUANT"))), currency(s("PREZZO")), double_(s("SCO")), text(s("COMMENTO"), 50),
                 text(s("CODBASE"), 30), text(s("TIPOVARIANTE"), 2), text(s("VARI1"), 5), text(s("VARI2"), 5),
                 text(s("TCLIFOR"), 1)},
                {},
                {idx("vlm_ord_codice_fornit", {"CODICE", "FORNIT"}), idx("vlm_ord_fornit", {"FORNIT"})}});

    // What a party bought or sold (TOTACVE), returned (TOTRESO) and booked as sample copies
    // (TOTPREN) of an article: one row per party, article and party kind.
    r.add(Table{s("vlm_01p"), a,
                {text(s("CODCLIFOR"), 20), text(s("CODARTIC"), 20), text(s("CLIFOR"), 1), zero(currency(s("TOTACVE"))),
                 zero(currency(s("TOTRESO"))), zero(currency(s("TOTPREN")))},
                {s("CODCLIFOR"), s("CODARTIC"), s("CLIFOR")},
                {idx("vlm_01p_codartic", {"CODARTIC"})}});

    // Last price per party and article, beside the customer's price list of the article.
    r.add(Table{s("vlm_pc"), a,
                {text(s("CODCLIFOR"), 20), text(s("CODARTIC"), 20), text(s("CLIFOR"), 1), currency(s("UPREZZO")),
                 currency(s("UQUA")), date(s("UDATA")), currency(s("PREZZOLORDO")), currency(s("ULTIMOSCONTO")),
                 currency(s("PREZZO")), currency(s("SCO1")), currency(s("SCO2")), currency(s("SCO3")),
                 currency(s("SCO4"))},
                {s("CODCLIFOR"), s("CODARTIC"), s("CLIFOR")},
                {idx("vlm_pc_codartic", {"CODARTIC"})}});

    // Store counters: the minimum stock and the variant key of the last load beside the counters.
    std::vector<Field> deposito = stockCounters();
    deposito.push_back(currency(s("SCORTA")));
    deposito.push_back(text(s("NUMPER"), 30));
    r.extend(a, s("vlm_01s"), std::move(deposito));

    // Variant and batch counters with what a load records on them.
    std::vector<Field> variante = stockCounters();
    for (Field f : {date(s("DATAPROD")), date(s("DATASCAD")), text(s("DESCRIZ"), 55), text(s("ALTROCODICE"), 30),
                    currency(s("LISTINO")), double_(s("ULTIMOSCONTO"))})
        variante.push_back(f);
    r.extend(a, s("vlm_01e"), std::move(variante));

    // Article: total stock, prices, last supplier, weight and levy, what the information box shows.
    r.extend(a, s("vlm_art"),
             {zero(currency(s("GIACENZA"))), text(s("ULTFORN"), 15), currency(s("PREZZOA")), currency(s("PREMIAC")),
              currency(s("PREZZO")), currency(s("PREZZO2")), currency(s("PREZZO3")), currency(s("PREZZO4")),
              currency(s("PREZZO5")), text(s("CODIVA"), 3), currency(s("PESO")), boolean(s("CONAI")),
              text(s("PROMOZIONE"), 15), text(s("TART"), 1), date(s("UMOD")), text(s("CODICECASA"), 15),
              text(s("ALTROCODICE"), 30), text(s("BC"), 20), text(s("VOLUME"), 7), text(s("DESCRIZ1"), 100),
              text(s("DESCRIZ2"), 100), text(s("DESCRIZ3"), 100), currency(s("QTAXCOLLI")),
              text(s("CODICEFO"), 15)});

    // Company record: the used-copy counter and the packaging levy.
    r.extend(a, s("vlm_ditt"),
             {zero(long_(s("PROGUSATO"))), currency(s("CONAI")), text(s("IVACONAI"), 3), text(s("IVASPTRASP"), 3),
              text(s("IVAESENTE"), 3), text(s("MAGACE"), 10)});

    // Rows a document took from another one's rows through the acquisition dialog: the source
    // row, what was taken from it and off its header, so that taking the row back or deleting
    // the document gives the source exactly that.
    r.add(Table{s("vlm_acquisiti"), a,
                {long_(s("OPERAZIONE")), text(s("TIPO"), 2), zero(long_(s("NUMRIG"))),
                 text(s("ARKIVIO"), 10), long_(s("OPESORG")), zero(long_(s("RIGASORG"))), text(s("COSA"), 6),
                 zero(currency(s("QUA"))), zero(currency(s("IMPORTO"))), boolean(s("INTERA")),
                 boolean(s("SCRITTA")), text(s("CODICE"), 20), text(s("TIPOART"), 2), text(s("NUMPER"), 30),
                 zero(currency(s("COLLI"))), text(s("CLIFOR"), 20),
                 // It took the source's last row waiting to be invoiced and marked it invoiced.
                 boolean(s("CHIUDE")),
                 // The source row's movement type: the header totals its part left.
                 text(s("TQUASORG"), 4),
                 // A delivery-note row taken whole at once, none of it taken before.
                 boolean(s("UNAVOLTA")),
                 // A copy made by invoicing a delivery note whole whose part left the note's totals
                 // (the note's totals are what is left of it to invoice).
                 boolean(s("TOLTA")),
                 // Taken with its whole delivery note (F9 answered Yes): the note's row, its gift a gift.
                 boolean(s("NOTAINTERA"))},
                {},
                {idx("vlm_acquisiti_operazione", {"OPERAZIONE", "TIPO"}),
                 // The stock rule reads what was taken off each source row.
                 idx("vlm_acquisiti_sorgente", {"OPESORG", "TIPO", "RIGASORG"})}});

    // Movement rows: the share of a consignment row already bought while the rest stays on
    // consignment (the acquisition dialog).
    for (const char* t : {"vlm_01c", "vlm_01cb"})
        r.extend(a, s(t), {zero(currency(s("QUAF")))});
}

} // namespace velmo::schema
