/*
 * Prints the open operations as lines of text at fixed column positions on the current print run.
 * The registered module copies the filters and the shown rows from the consultation window, and
 * STAMPAsospesi walks the rows and lets testa draw the heading of each page. testa returns the
 * height of the first row, from which the caller counts down the sheet. Both functions hold the
 * same table of column positions, so headings and cells stay aligned only if the two are changed
 * together.
 */
#include "reports/stampa_sospesi.h"

#include "platform/context.h"
#include "platform/forms.h"
#include "platform/printer_run.h"
#include "platform/vb.h"
#include "reports/frmSTAsospesi.h"
#include "util/commands.h"

#include <QComboBox>
#include <QLineEdit>

namespace velmo::reports {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

void scrivi(const QString& testo, long y, long x, const QString& modo, const QString& st) {
    printing::STAMPAtesto(testo, y, x, ctx().COLOREstampadati, modo, st);
}

// Leaves the type at 9 points, so the caller sets its own size before writing a row.
long testa(const StampaSospesi& sp, const QStringList& e, int pagina, const QString& modo, const QString& st) {
    printing::PrintRun& run = *printing::currentRun();
    run.MIAimg.font.size = 12;
    scrivi(e.value(1), 100, 100, modo, st);
    scrivi(s("Stampa operazioni sospese ") + s("-Pagina ") + QString::number(pagina), 100, 6000, modo, st);
    run.MIAimg.font.size = 9;
    scrivi(s("Data di stampa ") + vb::dateText(ctx().DATAlavoro), 400, 6000, modo, st);
    scrivi(s("Partita Iva ") + e.value(4), 400, 100, modo, st);
    scrivi(s("Codice Fiscale ") + e.value(5), 650, 100, modo, st);
    long y = 650;
    // A school text beginning with "Tutte" means no filter. The lines present close up: with all
    // three they stand at 650, 900 and 1150, clear of the column headings at 1500.
    if (!sp.scuola.isEmpty() && !sp.scuola.startsWith(s("Tutte")))
        scrivi(s("Scuola ") + sp.scuola, y, 6000, modo, st), y += 250;
    if (!sp.classe.isEmpty())
        scrivi(s("Classe ") + sp.classe, y, 6000, modo, st), y += 250;
    if (!sp.sezione.isEmpty())
        scrivi(s("Sezione ") + sp.sezione, y, 6000, modo, st);
    // The delivery-note kind has eight columns, the others nine; the position table has room for
    // nine.
    const bool ddt = sp.tipo == QLatin1String("DD");
    const QStringList titoli = ddt ? QStringList{s("Oper."), s("Cliente"), s("Città"), s("Telefono"), s("Data  ddt"),
                                                 s("Num ddt"), s("Q.tà "), s("Importo")}
                                   : QStringList{s("Oper."), s("Cliente"), s("Città"), s("Telefono"), s("Scuola"),
                                                 s("Pren."), s("Ced."), s("Buono"), s("Importo")};
    const long x[] = {100, 800, 4300, 6000, 7500, 8700, 9400, 10000, 10700};
    for (int i = 0; i < titoli.size(); ++i)
        scrivi(titoli[i], 1500, x[i], modo, st);
    printing::STAMPAlinea(1750, 70, 11400, 0, ctx().COLOREstampabordo, ctx().COLOREstampasfondo, s("B"), modo, st);
    return 1850;
}

} // namespace

void STAMPAsospesi(const StampaSospesi& sp, const QStringList& e, const QString& modo, const QString& st) {
    printing::PrintRun& run = *printing::currentRun();
    int pagina = 1;
    long y = testa(sp, e, pagina, modo, st);
    const bool ddt = sp.tipo == QLatin1String("DD");
    const long x[] = {100, 800, 4300, 6000, 7500, 8700, 9400, 10000, 10700};
    // Rows start at 1850 and go down by 220, so a page holds 64: the last stands at 15710 and the
    // next would be at 15930, past the limit.
    for (const RigaSospesi& r : sp.righe) {
        // A page is begun only for a line that has no room left on this one.
        if (y > 15800) {
            printing::CAMBIApagina(modo, st, true);
            run.MIAimg.Cls();
            y = testa(sp, e, ++pagina, modo, st);
        }
        run.MIAimg.font.size = 8;
        // A summary row shows its text and, for delivery notes, its amount. Bold is switched off
        // again afterwards so that it does not carry over to the next row or page heading.
        if (r.riepilogo) {
            run.MIAimg.font.bold = true;
            scrivi(r.celle.value(1), y, x[1], modo, st);
            if (ddt)
                scrivi(r.celle.value(7), y, x[7], modo, st);
            run.MIAimg.font.bold = false;
        } else {
            const QString data = r.celle.value(4);
            // The fifth cell is a date or a school depending on the kind; text that is not a valid
            // date is printed as it stands.
            const QDate d = vb::parseDate(data.trimmed());
            const QStringList c{r.tag, r.celle.value(1).left(25), r.celle.value(2).left(14), r.celle.value(3).left(13),
                                d.isValid() ? d.toString(s("dd/MM/yy")) : data, r.celle.value(5), r.celle.value(6),
                                ddt ? r.celle.value(7) : r.celle.value(7), ddt ? QString() : r.celle.value(8)};
            for (int i = 0; i < c.size(); ++i)
                scrivi(c[i], y, x[i], modo, st);
        }
        y += 220;
    }
}

void registerSospesi(app::CommandRegistry& r) {
    forms::registerForm(QStringLiteral("frmSTAsospesi"), [] { return new frmSTAsospesi; });
    r.addForm(QStringLiteral("frmSTAsospesi"));
    printing::registerPrintModule(QStringLiteral("STAMPAsospesi"), [](printing::PrintCall& c) {
        // Without an open window the structure stays empty, and a single page with its heading is
        // printed.
        auto* f = dynamic_cast<frmSTAsospesi*>(forms::existing(QStringLiteral("frmSTAsospesi")));
        StampaSospesi sp;
        if (f) {
            sp.tipo = f->TIPOscelto;
            sp.scuola = f->SCUOLA->currentText();
            sp.classe = f->txtclasse->text();
            sp.sezione = f->txtsezione->text();
            sp.righe = f->righeMostrate();
        }
        STAMPAsospesi(sp, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
    });
}

} // namespace velmo::reports
