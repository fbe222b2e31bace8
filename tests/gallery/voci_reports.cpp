// The gallery's stock reports: the inventory window with its filters, and with the list of the
// sample company's articles.
#include "galleria.h"

#include "platform/context.h"
#include "platform/db.h"
#include "reports/frmParametriart.h"
#include "reports/frmSTAinv.h"
#include "reports/frmSTArapporto.h"
#include "reports/frmSTArapven.h"
#include "reports/frmSTAscheart.h"
#include "reports/frmStasottosco.h"

#include <memory>

using namespace velmo;

namespace {

// The article list in a mode, on the sample company's articles and their store rows (made up in
// the query: the sample company is not changed).
QWidget* lista(const char* modo, const reports::OpzioniArticoli& o) {
    // The window gets a plain pointer to the recordset, so the static owner keeps it alive after
    // this function returns.
    static std::unique_ptr<db::Recordset> rs;
    // Each call replaces the recordset of the call before, so RS_FILTRO has to be set again every
    // time. SCORTA is always five above GIACENZA (3 gives 8), which puts each article with a
    // quantity below its SCORTA. CODICECASA takes the last four characters of the code, and
    // PREZZO2 is nine tenths of PREZZO: 10 gives 9.
    rs = std::make_unique<db::Recordset>(ctx().DBazienda->openRecordset(QStringLiteral(
        "SELECT CODICE, 'C-' || substr(CODICE, -4) AS CODICECASA, DESCRIZ, '' AS VOLUME, 'PZ' AS UM, GIACENZA, "
        "GIACENZA + 5 AS SCORTA, '2024-02-12' AS DTULVEN, 6.8 AS ULTIMOPREZZO, 7.2 AS PREZZOA, 'ED1' AS CODICEPRO, "
        "'FO1' AS CODICEFO, PREZZO, PREZZO * 0.9 AS PREZZO2, 0 AS PREZZO3, 0 AS PREZZO4, 0 AS PREZZO5, "
        "'Edizione aggiornata' AS DESCRIZ1, '' AS DESCRIZ2, '' AS DESCRIZ3 FROM vlm_art ORDER BY DESCRIZ")));
    reports::frmStasottosco& f = reports::stasottosco();
    // Mode, recordset and options are all in place before Show, so the window has them from its
    // opening.
    f.COSA_RICHIAMO = QLatin1String(modo);
    f.RS_FILTRO = rs.get();
    // The options are replaced as a whole: an entry that passes empty braces gets the default
    // ones, not those left by the price-list entry.
    f.OPZIONI = o;
    f.Show();
    return &f;
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmSTAinv"), QStringLiteral("filtri"),
     [](galleria::Campione&) -> QWidget* {
         reports::frmSTAinv& f = reports::stainv();
         f.Show();
         return &f;
     }},
    {QStringLiteral("frmSTAinv"), QStringLiteral("lista"),
     [](galleria::Campione&) -> QWidget* {
         reports::frmSTAinv& f = reports::stainv();
         f.Show();
         // The box is put on its first choice before key 5 runs the list.
         f.GIAcenza->setCurrentIndex(0);
         f.ESEGUEtasto(5);
         return &f;
     }},
    {QStringLiteral("frmParametriart"), QStringLiteral("articoli"),
     [](galleria::Campione&) -> QWidget* {
         reports::frmParametriart& f = reports::parametriart();
         // This entry and the next use the same window and differ just in this mode, which is set
         // before Show.
         f.COSA_RICHIAMO = QStringLiteral("AA");
         f.Show();
         return &f;
     }},
    {QStringLiteral("frmParametriart"), QStringLiteral("listini"),
     [](galleria::Campione&) -> QWidget* {
         reports::frmParametriart& f = reports::parametriart();
         // Set again on each opening, so the mode of the entry above does not carry over.
         f.COSA_RICHIAMO = QStringLiteral("LI");
         f.Show();
         return &f;
     }},
    {QStringLiteral("frmSTAscheart"), QStringLiteral("filtri"),
     [](galleria::Campione&) -> QWidget* {
         reports::frmSTAscheart& f = reports::stascheart();
         f.Show();
         return &f;
     }},
    {QStringLiteral("frmSTArapporto"), QStringLiteral("filtri"),
     [](galleria::Campione&) -> QWidget* {
         reports::frmSTArapporto& f = reports::starapporto();
         f.Show();
         return &f;
     }},
    {QStringLiteral("frmSTArapven"), QStringLiteral("filtri"),
     [](galleria::Campione&) -> QWidget* {
         reports::frmSTArapven& f = reports::starapven();
         f.Show();
         return &f;
     }},
    {QStringLiteral("frmStasottosco"), QStringLiteral("sottoscorta"),
     [](galleria::Campione&) -> QWidget* { return lista("SC", {}); }},
    {QStringLiteral("frmStasottosco"), QStringLiteral("articoli"),
     [](galleria::Campione&) -> QWidget* { return lista("AA", {}); }},
    {QStringLiteral("frmStasottosco"), QStringLiteral("listini"),
     [](galleria::Campione&) -> QWidget* {
         // Starts from the default options and changes two of them.
         reports::OpzioniArticoli o;
         // The flags go by position: the first, the second and the sixth are on.
         o.listini = {true, true, false, false, false, true};
         o.piuRighe = true;
         return lista("LI", o);
     }},
});
