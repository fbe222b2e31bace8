// Fields of the customer and supplier records (vlm_cl, vlm_fo) that the registry windows
// show and write, the company counters of numeric party codes and the article's supplier
// that the delete check reads. The tables are declared by the registries group; a field
// another group declared first keeps its declaration.
#include "schema/registry.h"

namespace velmo::schema {

namespace {

// Fields of both registries. Text widths are at least what the window's boxes accept.
std::vector<Field> commonPartyFields() {
    return {
        text(QStringLiteral("CODICE"), 15),
        text(QStringLiteral("RAGSOC"), 45),
        text(QStringLiteral("VIA"), 30),
        long_(QStringLiteral("CAP")),
        text(QStringLiteral("CITTA"), 22),
        text(QStringLiteral("PROV"), 2),
        text(QStringLiteral("ISO"), 2),
        text(QStringLiteral("PIVA"), 15),
        text(QStringLiteral("CF"), 16),
        text(QStringLiteral("TIPO"), 3),
        text(QStringLiteral("INTERNET"), 30),
        text(QStringLiteral("EMAIL"), 100),
        text(QStringLiteral("NOMEUTENTE"), 20),
        // The web password is kept as a salted hash, longer than the typed text.
        text(QStringLiteral("PASSWORD"), 200),
        text(QStringLiteral("TELEFONO"), 20),
        text(QStringLiteral("TELEFONO2"), 20),
        text(QStringLiteral("TELEFONO3"), 20),
        text(QStringLiteral("FAX"), 20),
        text(QStringLiteral("RESP"), 19),
        text(QStringLiteral("TELRESP"), 19),
        text(QStringLiteral("CELRESP"), 19),
        text(QStringLiteral("NOTE"), 70),
        memo(QStringLiteral("APPUNTI")),
        // Codes of the coded lists (vlm_alt).
        text(QStringLiteral("CODAGE"), 15),
        text(QStringLiteral("CODBANC"), 15),
        text(QStringLiteral("CODVETT"), 15),
        text(QStringLiteral("CODZONA"), 15),
        text(QStringLiteral("CODPAGA"), 15),
        text(QStringLiteral("CODDEST"), 15),
        double_(QStringLiteral("SCONTO")),
        double_(QStringLiteral("MAGG")),
        zero(currency(QStringLiteral("SALDO"))),
        zero(currency(QStringLiteral("SALDODARE"))),
        zero(currency(QStringLiteral("SALDOAVERE"))),
        text(QStringLiteral("CIN"), 1),
        text(QStringLiteral("CC"), 10),
        text(QStringLiteral("ABI"), 5),
        text(QStringLiteral("CAB"), 5),
        text(QStringLiteral("IBAN"), 27),
        double_(QStringLiteral("PROGORD")),
        date(QStringLiteral("DATAINIZIO")),
        date(QStringLiteral("ULTMOVIMENTOMAGA")),
    };
}

std::vector<Field> customerFields() {
    return {
        text(QStringLiteral("RAGSOCAGG"), 30),
        text(QStringLiteral("CODIVA"), 15),
        text(QStringLiteral("LISTINO"), 1),
        text(QStringLiteral("TRASPORTO"), 1),
        currency(QStringLiteral("FIDO")),
        text(QStringLiteral("STATUS"), 1),
        text(QStringLiteral("SWIFT"), 10),
        text(QStringLiteral("DOCUESIB"), 20),
        text(QStringLiteral("NUMEDOCU"), 15),
        text(QStringLiteral("RILASCDA"), 15),
        date(QStringLiteral("DATARILA")),
        text(QStringLiteral("COGRIC"), 20),
        text(QStringLiteral("NOMRIC"), 20),
        text(QStringLiteral("CFRIC"), 16),
        text(QStringLiteral("DALUNA"), 30),
        text(QStringLiteral("UBICAZIO1"), 50),
        text(QStringLiteral("UBICAZIO2"), 50),
        text(QStringLiteral("UBICAZIO3"), 50),
        text(QStringLiteral("TIPOACQ"), 3),
    };
}

std::vector<Field> supplierFields() {
    return {
        text(QStringLiteral("TIPOESP"), 1),
        text(QStringLiteral("NOSTROCODICE"), 15),
        integer(QStringLiteral("USACODFOR")),
        boolean(QStringLiteral("PREZZIIVAINCLUSA")),
        boolean(QStringLiteral("SCONTODEFISCALIZZATO")),
        text(QStringLiteral("CODIVA"), 15),
        text(QStringLiteral("TRASPORTO"), 1),
    };
}

} // namespace

void declarePartyTables(Registry& r) {
    const auto a = DbKind::Archive;
    std::vector<Field> cl = commonPartyFields();
    for (Field& f : customerFields())
        cl.push_back(f);
    r.extend(a, QStringLiteral("vlm_cl"), std::move(cl));

    std::vector<Field> fo = commonPartyFields();
    for (Field& f : supplierFields())
        fo.push_back(f);
    r.extend(a, QStringLiteral("vlm_fo"), std::move(fo));

    // Last numeric party codes handed out: the code text is written, read back as a number.
    r.extend(a, QStringLiteral("vlm_ditt"),
             {text(QStringLiteral("ULTIMOCLIENTE"), 10), text(QStringLiteral("ULTIMOFORNITORE"), 10)});
    // The supplier of an article: a supplier named there cannot be deleted.
    r.extend(a, QStringLiteral("vlm_art"), {text(QStringLiteral("CODICEFO"), 15)});
}

} // namespace velmo::schema
