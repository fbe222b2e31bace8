// The gallery's stock windows: the stock variation window empty, with an article in the fields
// and with a filtered list, and its filter.
#include "galleria.h"

#include "lookup/lista_modello.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "stock/frmINSgiacenze.h"
#include "stock/frmInsgiacenzepara.h"

using namespace velmo;

namespace {

// The window comes by reference from giacenze(), so the pointer handed back is to that window and
// not to a copy.
stock::frmINSgiacenze* apre() {
    stock::frmINSgiacenze& f = stock::giacenze();
    f.Show();
    return &f;
}


// A filtered record made up in the query: the sample company has no store rows.
QString record(const char* codice, const char* descriz, const char* autore, int giacenza, int prenotato) {
    // Builds a SELECT of one row with no table behind it. The quotes around "vlm_art.CODICE" make
    // the dot part of the column name. The code is used three times: QUAD01 also gives C-QUAD01 in
    // CODICECASA and QUAD01 in BC.
    return QStringLiteral("SELECT '%1' AS \"vlm_art.CODICE\", 'C-%1' AS CODICECASA, '%2' AS DESCRIZ, '1' AS VOLUME, "
                          "'%3' AS AUTORE, 'ED1' AS CODICEPRO, 'F0001' AS CODICEFO, %4 AS \"vlm_art.GIACENZA\", "
                          "%5 AS PRENOTATO, 0 AS ACQUISTO, 0 AS RESOA, 0 AS VENDUTO, '' AS ALTROCODICE, 2 AS SCORTA, "
                          "'F0001' AS ULTFORN, 'A1' AS UBICAZIONE, 9.5 AS PREZZOA, 14.9 AS PREZZO, '%1' AS BC")
        .arg(QLatin1String(codice), QLatin1String(descriz), QLatin1String(autore))
        .arg(giacenza)
        .arg(prenotato);
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmINSgiacenze"), QStringLiteral("vuota"), [](galleria::Campione&) -> QWidget* { return apre(); }},
    {QStringLiteral("frmINSgiacenze"), QStringLiteral("articolo"),
     [](galleria::Campione&) -> QWidget* {
         stock::frmINSgiacenze* f = apre();
         f->txtcodart->setText(QStringLiteral("9788804668237"));
         // Runs the handling of the code directly, with no key event. The quantity is written
         // after it, so that this step comes first.
         f->CODICE_Invio();
         f->txtqua->setText(QStringLiteral("-2"));
         return f;
     }},
    {QStringLiteral("frmINSgiacenze"), QStringLiteral("lista"),
     [](galleria::Campione&) -> QWidget* {
         stock::frmINSgiacenze* f = apre();
         // UNION ALL matches columns by position and takes their names from the first SELECT,
         // which works because every row comes from record().
         f->Arsfiltro = lookup::sorgenteQuery(
             ctx().DBazienda,
             record("9788808123456", "MATEMATICA BLU 1", "BERGAMINI", 3, 8) + QStringLiteral(" UNION ALL ") +
                 record("9788804668237", "I PROMESSI SPOSI - EDIZIONE SCOLASTICA", "MANZONI", 7, 12) +
                 QStringLiteral(" UNION ALL ") + record("QUAD01", "QUADERNO A4 RIGHE", "", 120, 0),
             {});
         // The source and this flag are set before the columns are laid out and the list is
         // loaded.
         f->FILtrato = true;
         f->impostaAltezza(8130);
         f->IMPOSTAcolonnelista();
         f->CARICAlista();
         // Set before the call that arranges the keys for an article.
         f->STATOarticolo = true;
         f->IMPOSTAtastiarticolo();
         return f;
     }},
    {QStringLiteral("frmInsgiacenzepara"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         stock::frmInsgiacenzepara& f = stock::insgiacenzepara();
         f.Show();
         return &f;
     }},
});
