// Fields the prints read: the company heading, the print parameters and page size in the
// company records, and the party data of the address lines.
#include "schema/registry.h"

namespace velmo::schema {

void declarePrintingTables(Registry& r) {
    const auto a = DbKind::Archive;
    r.extend(a, QStringLiteral("vlm_ditt"),
             {text(QStringLiteral("CAP"), 10), text(QStringLiteral("TELEFONO"), 30), text(QStringLiteral("FAX"), 30),
              text(QStringLiteral("EMAIL"), 100), text(QStringLiteral("INTERNET"), 100),
              text(QStringLiteral("cciaA"), 30), currency(QStringLiteral("capitalesoc")),
              currency(QStringLiteral("capitalesocver")), text(QStringLiteral("registroimpr"), 30),
              text(QStringLiteral("MESSVE"), 255), text(QStringLiteral("MESSVE1"), 255),
              text(QStringLiteral("STAMPADATIDITTA"), 1), binary(QStringLiteral("LOGODITTA")),
              // Copies per kind of document.
              integer(QStringLiteral("stric")), integer(QStringLiteral("stfat")), integer(QStringLiteral("stnc")),
              integer(QStringLiteral("stddt")), integer(QStringLiteral("stsag")), integer(QStringLiteral("stpre")),
              integer(QStringLiteral("stacq")), integer(QStringLiteral("stprev")),
              text(QStringLiteral("STAPREZZOPREVENTIVI"), 1), text(QStringLiteral("TIPOETIC"), 3)});
    // Descriptions of the five delivery-note series.
    for (int i = 1; i <= 5; ++i) r.extend(a, QStringLiteral("vlm_ditt"), {text(QStringLiteral("DESBOLLA%1").arg(i), 50)});
    // Page size of the prints, in twips (0: the printer's page).
    r.extend(a, QStringLiteral("vlm_dittpara"),
             {long_(QStringLiteral("LARG-MODULO")), long_(QStringLiteral("ALTE-MODULO"))});
    r.extend(a, QStringLiteral("vlm_cl"), {text(QStringLiteral("ISO"), 2)});
    r.extend(a, QStringLiteral("vlm_fo"),
             {text(QStringLiteral("ISO"), 2), text(QStringLiteral("FAX"), 30), text(QStringLiteral("NOSTROCODICE"), 20),
              long_(QStringLiteral("progord")), text(QStringLiteral("email"), 100), text(QStringLiteral("tipoesp"), 1),
              boolean(QStringLiteral("usacodfor"))});
    r.extend(a, QStringLiteral("vlm_ins"), {text(QStringLiteral("cap"), 10), text(QStringLiteral("provI"), 2)});
    // Notes printed on the address label of a document.
    for (const char* testata : {"vlm_01t", "vlm_01tb"})
        r.extend(a, QString::fromLatin1(testata), {text(QStringLiteral("noteeti"), 255)});
    // The running totals of a booking operation's refunds and supplementary voucher, which its
    // receipt shows.
    r.extend(a, QStringLiteral("vlm_01t"),
             {zero(currency(QStringLiteral("RIMBORSO"))), zero(currency(QStringLiteral("BUONOINT")))});
}

} // namespace velmo::schema
