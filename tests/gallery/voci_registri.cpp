// The gallery's VAT register, open-item and fiscal-form sales windows, empty and with a list.
#include "galleria.h"

#include "accounting/frmRegIva.h"
#include "accounting/frmSTApartite.h"
#include "accounting/frmSTAvenfisc.h"
#include "platform/context.h"
#include "platform/db.h"

using namespace velmo;
using namespace velmo::accounting;

namespace {

// A few documents, movements and fiscal-form sales in the sample company (once).
void documenti() {
    // Takes a reference to the company database that the context points to, so the context must
    // already have one open when this runs.
    db::Database& a = *ctx().DBazienda;
    // Operation 9001 stands for the whole set: once its row is there, the function leaves before
    // any insert or update, so the entries that call it later add no duplicates.
    if (!a.scalar(QStringLiteral("SELECT 1 FROM vlm_01t WHERE OPERAZIONE = 9001")).isNull())
        return;
    struct Doc {
        int op;
        const char *tipo, *data, *clifor, *fat;
        double imp1, iva1, imp2, iva2;
    };
    // Each tax amount follows from its base: 4% of 120.19 is 4.81, which makes the 125.00 used
    // further down, and 22% of 150.00 is 33.00. The other rows leave the second base and tax at
    // zero.
    for (const Doc& d : {Doc{9001, "VF", "2024-03-04", "C0001", "101", 120.19, 4.81, 0, 0},
                         Doc{9002, "VF", "2024-03-05", "C0003", "102", 1845.00, 73.80, 150.00, 33.00},
                         Doc{9003, "NC", "2024-03-09", "C0002", "7", 24.04, 0.96, 0, 0},
                         Doc{9004, "VF", "2024-03-12", "C0002", "103", 27.90, 1.12, 0, 0}}) {
        // The customer code fills both CLIFOR and NOME, and the one date fills both DATA and
        // DATAFAT.
        a.execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, DATA, CLIFOR, NOME, FAT, DATAFAT, SEZIONALE, "
                                 "NUMRICSF) VALUES (?, ?, ?, ?, ?, ?, ?, '1', 'R/24')"),
                  {d.op, QLatin1String(d.tipo), QLatin1String(d.data), QLatin1String(d.clifor), QLatin1String(d.clifor),
                   QLatin1String(d.fat), QLatin1String(d.data)});
        // Operation and type repeat those of the document row. The two VAT codes are fixed in the
        // text, so a row without a second base still carries code 22 with zero amounts.
        a.execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, TIPO, CIVA1, TOTIMP1, TOTIVA1, CIVA2, TOTIMP2, TOTIVA2) "
                                 "VALUES (?, ?, '4', ?, ?, '22', ?, ?)"),
                  {d.op, QLatin1String(d.tipo), d.imp1, d.iva1, d.imp2, d.iva2});
    }
    // The number ranges include both ends and follow on: 1501 to 1550 makes 50 forms, 1551 to 1560
    // makes 10. Keep QUANTITA in step with them.
    a.execute(QStringLiteral("INSERT INTO vlm_01f (OPERAZIONE, TIPO, CODICE, NUMINIZIO, NUMFINE, QUANTITA) VALUES "
                             "(9001, 'VF', 'QUAD01', 1501, 1550, 50), (9004, 'VF', 'QUAD01', 1551, 1560, 10)"));
    a.execute(QStringLiteral("UPDATE vlm_cl SET SALDO = 125, SALDODARE = 125, CITTA = 'Milano', CAP = 20100, "
                             "TELEFONO = '02 4455667' WHERE CODICE = 'C0001'"));
    // Movement 501 points back to document 9001 through OPERMOMA and repeats its total of 125.
    // Movement 502 has operation 0 and an empty type, so it belongs to no document.
    a.execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, CONTO, TCLIFOR, SEZIONE, "
                             "IMPORTODOC, DOCUMENTO, DAMAGAZZ, DESCRIZIONE, DATADOC, DATAINS) VALUES "
                             "(501, 1, 9001, 'VF', 'C0001', 'C', 'D', 125, '101', 1, 'Fattura di vendita', '2024-03-04', "
                             "'2024-03-04'), (502, 1, 0, '', 'C0001', 'C', 'A', 50, '101', 0, 'Acconto in contanti', NULL, "
                             "'2024-03-10')"));
}

template <class F>
F* apri(const char* nome) {
    // The name picks the window and F gives its type, so a call must pair the two correctly for
    // the fields to be reachable.
    auto* f = forms::instance<F>(QString::fromLatin1(nome));
    f->Show();
    return f;
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmRegIva"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* { return apri<frmRegIva>("frmRegIva"); }},
    {QStringLiteral("frmRegIva"), QStringLiteral("lista"),
     [](galleria::Campione&) -> QWidget* {
         documenti();
         auto* f = apri<frmRegIva>("frmRegIva");
         // The range takes in all four documents, dated in March 2024. The fields take
         // day/month/year, while the rows are stored as year-month-day.
         f->txtdat1->setText(QStringLiteral("01/01/2024"));
         f->txtdat2->setText(QStringLiteral("31/12/2024"));
         f->pressKey(5);
         return f;
     }},
    {QStringLiteral("frmSTApartite"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* { return apri<frmSTApartite>("frmSTApartite"); }},
    {QStringLiteral("frmSTApartite"), QStringLiteral("lista"),
     [](galleria::Campione&) -> QWidget* {
         documenti();
         auto* f = apri<frmSTApartite>("frmSTApartite");
         // No field is filled here: the list runs on the values the window opens with.
         f->pressKey(5);
         return f;
     }},
    {QStringLiteral("frmSTAvenfisc"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* { return apri<frmSTAvenfisc>("frmSTAvenfisc"); }},
    {QStringLiteral("frmSTAvenfisc"), QStringLiteral("lista"),
     [](galleria::Campione&) -> QWidget* {
         documenti();
         auto* f = apri<frmSTAvenfisc>("frmSTAvenfisc");
         f->txtdat1->setText(QStringLiteral("01/01/2024"));
         f->txtdat2->setText(QStringLiteral("31/12/2024"));
         // The choice is set before key 5, so that the list does not depend on what the box held.
         f->INTERmediario->setCurrentIndex(0);
         f->pressKey(5);
         return f;
     }},
});
