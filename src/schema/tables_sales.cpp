// Fields the sales-document window reads from tables of other groups: the printed-form data of
// a fiscal-form article (last form number sold, prefix and year of the forms); the fiscal forms
// sold with a document and the place where the buyer uses them.
#include "schema/registry.h"

namespace velmo::schema {

void declareSalesTables(Registry& r) {
    r.extend(DbKind::Archive, QStringLiteral("vlm_art"),
             {long_(QStringLiteral("PROGVENFISCALE")), text(QStringLiteral("PRECODICE"), 10),
              text(QStringLiteral("ANNOARTFISC"), 4)});
    r.extend(DbKind::Archive, QStringLiteral("vlm_01t"), {text(QStringLiteral("DESTFISCALE"), 100)});
    // The sale type of a row, shown with the row ("Tipo vend.").
    for (const char* t : {"vlm_01c", "vlm_01cb", "vlm_prc"})
        r.extend(DbKind::Archive, QString::fromLatin1(t), {text(QStringLiteral("TIPOMOV"), 10)});
    // One row per sale of a fiscal-form article; the delegate and the documents the buyer showed
    // stand on the document's first row.
    r.add(Table{QStringLiteral("vlm_01f"), DbKind::Archive,
                {text(QStringLiteral("UTENTE"), 20), long_(QStringLiteral("OPERAZIONE")), text(QStringLiteral("TIPO"), 2),
                 text(QStringLiteral("CODICE"), 20), text(QStringLiteral("PRECODICE"), 10), long_(QStringLiteral("NUMINIZIO")),
                 long_(QStringLiteral("NUMFINE")), zero(currency(QStringLiteral("QUANTITA"))), integer(QStringLiteral("NUMRIG")),
                 integer(QStringLiteral("ANNO")), text(QStringLiteral("DELEGATO"), 15), text(QStringLiteral("CIRC30"), 1),
                 text(QStringLiteral("APIVA"), 1), text(QStringLiteral("CCIA"), 1)},
                {},
                {Index{QStringLiteral("vlm_01f_operazione"), {QStringLiteral("OPERAZIONE"), QStringLiteral("TIPO")}}}});
    // The delivery-document headers have the fields of the operation headers that the
    // consultation of open operations tests on both.
    r.extend(DbKind::Archive, QStringLiteral("vlm_01tb"),
             {zero(currency(QStringLiteral("TOTALEB"))), text(QStringLiteral("BUONO"), 1), integer(QStringLiteral("CED1")),
              integer(QStringLiteral("CED2")), zero(long_(QStringLiteral("RIFOPEAP"))), zero(long_(QStringLiteral("IMPORTATO")))});
    // The delivery-note exchange files read into purchases, by the fingerprint of their bytes, so
    // that a file is not read in twice while the purchase that took it stands.
    r.add(Table{QStringLiteral("vlm_ddtacquisiti"), DbKind::Archive,
                {text(QStringLiteral("IMPRONTA"), 64), text(QStringLiteral("NOMEFILE"), 255),
                 text(QStringLiteral("TABELLA"), 10), long_(QStringLiteral("OPERAZIONE")), text(QStringLiteral("TIPO"), 2),
                 text(QStringLiteral("FORNITORE"), 20), text(QStringLiteral("DDT"), 10), text(QStringLiteral("CLIENTE"), 10),
                 date(QStringLiteral("DATA")), text(QStringLiteral("UTENTE"), 20)},
                {},
                {Index{QStringLiteral("vlm_ddtacquisiti_impronta"), {QStringLiteral("IMPRONTA")}}}});
}

} // namespace velmo::schema
