// The gallery's order entry and recalculation: the order-entry window empty, with an article in
// the panel and with a filtered list (the list's records made up in the query, the sample company
// is not changed), its filter dialog and the recalculation window.
#include "galleria.h"

#include "orders/frmInsordini.h"
#include "orders/frmInsordinipara.h"
#include "orders/frmRICordini.h"
#include "orders/frmSTAprenord.h"
#include "orders/frmStaord.h"
#include "platform/context.h"
#include "platform/forms.h"

#include <QTableWidget>

using namespace velmo;

namespace {

// One list record as a SELECT of constants; the texts are quoted but not escaped, so an apostrophe
// in a title would break the query.
QString record(const char* codice, const char* casa, const char* descriz, const char* autore, const char* fornitore,
               int giacenza, int prenotato) {
    // The five texts fill %1 to %5 in one go, then stock takes %6 and bookings %7. For the first
    // record of the list below these are 3 and 8. The code serves as ART_CODICE and BC, the
    // supplier as CODICEFO and ULTFORN.
    return QStringLiteral("SELECT '%1' AS ART_CODICE, '%2' AS CODICECASA, '%3' AS DESCRIZ, '1' AS VOLUME, '%4' AS AUTORE, "
                          "'ED1' AS CODICEPRO, '%5' AS CODICEFO, %6 AS ART_GIACENZA, '' AS ALTROCODICE, '%5' AS ULTFORN, "
                          "'' AS TART, '%1' AS BC, 'DP' AS S_MAGA, %7 AS S_PRENOTATO, 12 AS S_ACQUISTO, 1 AS S_RESOA, "
                          "9 AS S_VENDUTO, 2 AS S_SCORTA")
        .arg(QLatin1String(codice), QLatin1String(casa), QLatin1String(descriz), QLatin1String(autore),
             QLatin1String(fornitore))
        .arg(giacenza)
        .arg(prenotato);
}

// The starting point of all three frmInsordini entries: the window is shown first, and the caller
// then brings it to its state.
orders::frmInsordini* apre() {
    orders::frmInsordini& f = orders::insordini();
    f.Show();
    return &f;
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmInsordini"), QStringLiteral("vuota"), [](galleria::Campione&) -> QWidget* { return apre(); }},
    {QStringLiteral("frmInsordini"), QStringLiteral("articolo"),
     [](galleria::Campione&) -> QWidget* {
         orders::frmInsordini* f = apre();
         f->txtcodart->setText(QStringLiteral("9788804668237"));
         // Runs the handling of the code directly, with no key press; the code must be in its
         // field by then.
         f->CODICE_Invio();
         // Written after the article has been brought in, so that loading it cannot overwrite the
         // 5.
         f->txtqua->setText(QStringLiteral("5"));
         return f;
     }},
    {QStringLiteral("frmInsordini"), QStringLiteral("lista"),
     [](galleria::Campione&) -> QWidget* {
         orders::frmInsordini* f = apre();
         // Three made-up records joined with UNION ALL, the column names coming from the first.
         // The last has no author and no bookings, so the list also shows those cases.
         f->Arsfiltro = ctx().DBazienda->openRecordset(
             record("9788808123456", "MAT-BLU-1", "MATEMATICA BLU 1", "BERGAMINI", "F0001", 3, 8) +
             QStringLiteral(" UNION ALL ") +
             record("9788804668237", "PROM-SPOSI", "I PROMESSI SPOSI - EDIZIONE SCOLASTICA", "MANZONI", "F0001", 7, 12) +
             QStringLiteral(" UNION ALL ") + record("QUAD01", "Q-A4", "QUADERNO A4 RIGHE", "", "F0002", 120, 0));
         // The records and the flag are in place before the list is prepared and loaded.
         f->FILtrato = true;
         f->PREPARAlistaarticoli();
         f->impostaAltezza(8130);
         // Loading comes last of the three list steps, after the list has been prepared and the
         // height set.
         f->CARICAlistaarticoli();
         // Raised before the keys are set, so that IMPOSTAtastiordine finds the order phase
         // already on.
         f->FASEordine = true;
         f->IMPOSTAtastiordine();
         return f;
     }},
    {QStringLiteral("frmInsordinipara"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         orders::frmInsordinipara& f = orders::insordinipara();
         f.Show();
         return &f;
     }},
    {QStringLiteral("frmSTAprenord"), QStringLiteral("filtro"),
     [](galleria::Campione&) -> QWidget* {
         orders::frmSTAprenord& f = orders::staprenord();
         f.Show();
         return &f;
     }},
    {QStringLiteral("frmSTAprenord"), QStringLiteral("lista"),
     [](galleria::Campione&) -> QWidget* {
         orders::frmSTAprenord& f = orders::staprenord();
         f.Show();
         // Ticked before the list is worked out, so that ELABORAlista finds the bookings option
         // on. The "filtro" entry above stops before this step.
         f.chkPRENOTAZIONI->setChecked(true);
         f.ELABORAlista();
         return &f;
     }},
    {QStringLiteral("frmStaord"), QStringLiteral("parametri"),
     [](galleria::Campione&) -> QWidget* {
         orders::frmStaord& f = orders::staord();
         f.Show();
         return &f;
     }},
    {QStringLiteral("frmStaord"), QStringLiteral("lista"),
     [](galleria::Campione&) -> QWidget* {
         // Gives the list something to show: one order row for each article except FM, 3 pieces at
         // 8.5 from supplier F0001. It comes before CARICAlista so that the rows are there to be
         // read.
         ctx().DBazienda->execute(QStringLiteral(
             "INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA, PREZZO) SELECT CODICE, 'F0001', 'DP', 0, 3, 8.5 "
             "FROM vlm_art WHERE CODICE <> 'FM'"));
         orders::frmStaord& f = orders::staord();
         f.Show();
         // Without this call the window would stay on its parameters, as in the entry above.
         f.CARICAlista();
         return &f;
     }},
    {QStringLiteral("frmRICordini"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         orders::frmRICordini& f = orders::ricordini();
         f.Show();
         return &f;
     }},
});
