// The gallery's receipt against orders: the open order lines made up in the query (the sample
// company is not changed), in row mode and in article entry mode.
#include "galleria.h"

#include "orders/frmCarordini.h"
#include "platform/context.h"
#include "platform/forms.h"

#include <memory>

using namespace velmo;

namespace {

// One order line as a SELECT of constants. The texts go between quotes unescaped, so they must
// hold no apostrophe; the price goes in bare, so it must be a number with a decimal point, such as
// 14.8.
QString riga(const char* codice, const char* casa, const char* descriz, const char* tart, int giacenza, int quant,
             const char* prezzo) {
    // The four texts are put in together as %1 to %4. Each later arg takes the lowest marker left:
    // stock %5, quantity %6, price %7, although %6 stands before %5 in the text. The code fills
    // both ORD_CODICE and BC.
    return QStringLiteral("SELECT 0 AS ORD_ID, '%1' AS ORD_CODICE, '' AS ORD_CODBASE, %6 AS QUANT, 0 AS QUANTITA, %7 AS ORD_PREZZO, "
                          "0 AS SCO, '%2' AS CODICECASA, '%3' AS DESCRIZ, %5 AS ART_GIACENZA, '74' AS CODIVA, "
                          "'FO1' AS CODICEFO, 'ED1' AS CODICEPRO, '%4' AS TART, 18.5 AS ART_PREZZO, 0 AS PREZZO2, "
                          "0 AS PREZZO3, 0 AS PREZZO4, 0 AS PREZZO5, 30 AS RICAR, 0 AS RICAR2, 0 AS RICAR3, "
                          "0 AS RICAR4, 0 AS RICAR5, 12.2 AS PREZZOA, 'FO2' AS ULTFORN, '%1' AS BC, '' AS ALTROCODICE, "
                          "1 AS PRENOTATO")
        .arg(QLatin1String(codice), QLatin1String(casa), QLatin1String(descriz), QLatin1String(tart))
        .arg(giacenza)
        .arg(quant)
        .arg(QLatin1String(prezzo));
}

orders::frmCarordini* apre() {
    // The form receives a bare pointer to the recordset, so the recordset must outlive this
    // function; a local one would be gone by the time the window is drawn.
    static std::unique_ptr<db::Recordset> rs;
    rs = std::make_unique<db::Recordset>(ctx().DBazienda->openRecordset(
        riga("9788808123456", "GR-1", "Grammatica italiana vol. 1", "D", 4, 10, "14.8") + QStringLiteral(" UNION ALL ") +
        riga("9788808654321", "MA-2", "Matematica in pratica 2", "D", 0, 6, "0") + QStringLiteral(" UNION ALL ") +
        riga("9788842111111", "AT-1", "Atlante geografico", "D", 2, 3, "11.9") + QStringLiteral(" UNION ALL ") +
        riga("QUAD-A4", "Q-A4", "Quaderno A4 righe", "D", 35, 50, "0.8")));
    orders::frmCarordini& f = orders::carordini();
    f.ACQclifor = QStringLiteral("FO1");
    f.ACQno_me = QStringLiteral("EDITRICE SCOLASTICA (FO1)");
    // A further call replaces the recordset, so the pointer is renewed on every call, before Show.
    f.ACQrs = rs.get();
    f.A_scontofor = vb::Currency::fromInt(25);
    f.ACQark = QStringLiteral("VLM_01T");
    f.Show();
    return &f;
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmCarordini"), QStringLiteral("riga"), [](galleria::Campione&) -> QWidget* { return apre(); }},
    {QStringLiteral("frmCarordini"), QStringLiteral("articolo"),
     [](galleria::Campione&) -> QWidget* {
         orders::frmCarordini* f = apre();
         // Goes straight to the function-key dispatcher, so neither focus nor a key event is
         // needed to leave row mode.
         f->SMISTAtastifunzione(122);
         return f;
     }},
});
