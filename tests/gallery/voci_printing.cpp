// The gallery's printer chooser with its layout lists and the preview's address-label panel.
#include "galleria.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "printing/frmAnteprima.h"
#include "printing/frmSELstamodulo.h"

using namespace velmo;

namespace {
QWidget* anteprima(const QString& cosa) {
    auto* f = forms::instance<printing::frmAnteprima>(QStringLiteral("frmAnteprima"));
    // Set before Show, so the window finds its subject on opening; an empty text gives the "vuota"
    // picture and ANAG-CL the label one.
    f->A_cosa = cosa;
    f->Show();
    return f;
}
// An invoice of the sample previewed as a sales window asks for it, on the program's printer or,
// none chosen yet, the system's own.
QWidget* fattura(const QString& stampante) {
    db::Database& db = *ctx().DBazienda;
    // Two entries call this function, so the operation is deleted first and the insert always
    // starts without it.
    db.execute(QStringLiteral("DELETE FROM vlm_01t WHERE OPERAZIONE = 9901"));
    db.execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA, FAT, DATAFAT) "
                              "VALUES (9901, 'VF', 'C0001', 'C', '2024-03-15', '12', '2024-03-15')"));
    // The window is given the addresses of these recordsets and is still in use after the return,
    // so they must be static. A later call refills the same three objects.
    static db::Recordset t, c, i;
    t = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 9901"));
    // Only the header is written above; rows and totals are whatever the archive holds under 9901,
    // possibly none.
    c = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = 9901"));
    i = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERAZIONE = 9901"));
    auto* f = forms::instance<printing::frmAnteprima>(QStringLiteral("frmAnteprima"));
    f->A_cosa = f->A_DADOVE = QStringLiteral("FATTURA");
    f->A_MODULO = QStringLiteral("SN");
    f->A_stavid = QStringLiteral("V");
    // An empty name stands for no printer chosen yet, the case of the "predefinita" entry.
    f->A_MIAST = stampante;
    f->A_RS1 = &t;
    f->A_RS2 = &c;
    f->A_RS3 = &i;
    // Show comes after the recordsets and the printer, so the preview has all its data when it
    // opens.
    f->Show();
    return f;
}
QWidget* sceltaStampante(const QString& cosa) {
    auto* f = forms::instance<printing::frmSELstamodulo>(QStringLiteral("frmSELstamodulo"));
    // The origin is the same for both pictures of the chooser; the subject varies, empty or
    // VEN-FAT.
    f->A_DADOVE = QStringLiteral("VENDITE");
    f->A_cosa = cosa;
    f->Show();
    return f;
}
} // namespace

// The current printer is read from the context when the "fattura" entry runs, not when this table
// is built, so a printer chosen in between is the one used.
static galleria::Voci voci({
    {QStringLiteral("frmAnteprima"), QStringLiteral("vuota"), [](galleria::Campione&) { return anteprima(QString()); }},
    {QStringLiteral("frmAnteprima"), QStringLiteral("etichetta"),
     [](galleria::Campione&) { return anteprima(QStringLiteral("ANAG-CL")); }},
    {QStringLiteral("frmAnteprima"), QStringLiteral("fattura"), [](galleria::Campione&) { return fattura(ctx().STAMPANTEcorrente); }},
    {QStringLiteral("frmAnteprima"), QStringLiteral("predefinita"), [](galleria::Campione&) { return fattura(QString()); }},
    {QStringLiteral("frmSELstamodulo"), QStringLiteral("vuota"),
     [](galleria::Campione&) { return sceltaStampante(QString()); }},
    {QStringLiteral("frmSELstamodulo"), QStringLiteral("fattura"),
     [](galleria::Campione&) { return sceltaStampante(QStringLiteral("VEN-FAT")); }},
});
