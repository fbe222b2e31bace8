/*
 * Draws the parts that the accounting prints have in common, then builds a whole paged list from
 * them. stampaElenco furnishes a page with frames, company heading, titles and column heads, hands
 * each row to the caller's callback with its Y, and starts the next page when the row count is
 * reached. Everything goes to the surface of the current print run and takes its colours from the
 * shared context, so a run must exist before anything is drawn.
 */
#include "accounting/stampa_liste.h"

#include "platform/context.h"
#include "platform/vb.h"

namespace velmo::accounting {

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
QString elemento(const print::PrintCall& call, int i) {
    return i < call.RIGHEintestazione.size() ? call.RIGHEintestazione.at(i) : QString();
}
print::Printer& superficie() { return print::currentRun()->MIAimg; }
} // namespace

void testo(const print::PrintCall& call, const QString& t, long y, long x) {
    print::STAMPAtesto(t, y, x, ctx().COLOREstampadati, call.A_stavid, call.A_MIAST);
}

void testoColonna(const print::PrintCall& call, const QString& t, long y, long x, double larghezza,
                  double corpoMinimo) {
    print::STAMPAtestoColonna(t, y, x, larghezza, ctx().COLOREstampadati, call.A_stavid, call.A_MIAST, corpoMinimo);
}

// Widths are measured in the current font, so set it before the call. With x 8000 and fine 9000, a
// text 900 wide starts at 8000; one 1100 wide that trims to 950 starts at 8050.
void importoFino(const print::PrintCall& call, const QString& t, long y, long x, long fine) {
    if (x + superficie().TextWidth(t) <= fine) {
        testo(call, t, y, x);
        return;
    }
    const QString cifre = t.trimmed();
    testo(call, cifre, y, fine - static_cast<long>(superficie().TextWidth(cifre)));
}

QString dataDiStampa() { return ctx().DATAlavoro.toString(shortDateFormat()); }

void stampaIntestazioneDitta(const print::PrintCall& call) {
    superficie().font.size = 12;
    superficie().font.bold = false;
    QStringList righe{elemento(call, 1), elemento(call, 2), elemento(call, 3)};
    const QString piva = elemento(call, 4), cf = elemento(call, 5);
    // Two lines only when both codes are present and differ; otherwise element 6 stands for them.
    if (!piva.isEmpty() && !cf.isEmpty() && piva != cf)
        righe << S("Partita Iva ") + piva << S("Codice Fiscale ") + cf;
    else
        righe << elemento(call, 6);
    if (!elemento(call, 9).isEmpty())
        righe << elemento(call, 9);
    // Left of the title block (X 6000), inside the heading box.
    print::STAMPAblocco(righe, 100, 100, 5900, 1690, 250, ctx().COLOREstampadati, call.A_stavid, call.A_MIAST);
}

void stampaCornici(const print::PrintCall& call, long fondoIntestazione, long inizioCorpo) {
    const Context& c = ctx();
    print::STAMPAlinea(100, 70, 11230, fondoIntestazione, c.COLOREstampabordo, c.COLOREstampasfondo, S("B"),
                          call.A_stavid, call.A_MIAST);
    print::STAMPAlinea(inizioCorpo, 70, 11230, 16200, c.COLOREstampabordo, c.COLOREstampasfondo, S("B"),
                          call.A_stavid, call.A_MIAST);
}

void stampaElenco(const print::PrintCall& call, const StampaElenco& e) {
    print::PrintRun* run = print::currentRun();
    if (!run || e.righe <= 0)
        return;
    int pagina = 1;
    const QString stampata = S("Data di stampa ") + dataDiStampa();
    auto arredo = [&] {
        stampaCornici(call, 1700, 1900);
        stampaIntestazioneDitta(call);
        testo(call, e.titolo + S("-Pagina ") + QString::number(pagina), 200, 6000);
        testo(call, stampata, 450, 6000);
        testo(call, e.periodo, 700, 6000);
        superficie().font.size = 9;
        // A heading that would reach the next one goes smaller: two never read as one.
        const long bianco = long(superficie().TextWidth(QStringLiteral(" ")));
        for (size_t i = 0; i < e.teste.size(); ++i) {
            const TestaColonna& t = e.teste[i];
            // The last head has no neighbour and ends 100 twips before the surface's edge; the
            // floor of 1 keeps the width positive when two columns nearly touch.
            const long fine = i + 1 < e.teste.size() ? e.teste[i + 1].x - bianco : superficie().Width - 100;
            print::STAMPAtestoColonna(t.testo, 1950, t.x, double(std::max(fine - t.x, 1L)), ctx().COLOREstampadati,
                                      call.A_stavid, call.A_MIAST, 6);
        }
        superficie().font.size = 10;
    };
    arredo();
    long y = 2200;
    // The count restarts at 1, not 0, after a break: rows 1 to 68 fill the first page, 69 to 135
    // the second.
    int contatore = 0;
    for (int i = 0; i < e.righe; ++i) {
        e.stampaRiga(i, y);
        ++contatore;
        y += 200;
        // No page is started for the rows when none is left.
        if (contatore > 67 && i < e.righe - 1) {
            print::NUOVApagina(call.A_stavid, call.A_MIAST);
            // Raised before arredo, which captures the number by reference and prints it in the
            // title.
            ++pagina;
            contatore = 1;
            arredo();
            y = 2200;
        }
    }
    print::CAMBIApagina(call.A_stavid, call.A_MIAST, false);
}

} // namespace velmo::accounting
