/*
 * Lays out the prints of articles, price lists, school customers, open operations and used-book
 * stock. Four of them fill a CorniceElenco with title, positions and columns and pass it with
 * their rows to stampaElenco; the two school ones also give it a callback that draws the title
 * block for a page number. The used-book print does without that frame: it draws boxes, headings
 * and lines on the current run's page and breaks the pages itself, so a print run must exist
 * before it is called. Its lines come from righeUsato, which cuts them out of one marked text.
 */
#include "reports/stampe_varie.h"

#include "reports/articoli_lista.h"
#include "reports/clienti_scolastico.h"
#include "reports/cornice_elenco.h"

#include "platform/context.h"
#include "platform/printer_run.h"
#include "platform/vb.h"
#include "util/module1.h"

#include <QRegularExpression>

namespace velmo::reports {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

CorniceElenco cornice(const char* titolo) {
    CorniceElenco c;
    c.titolo = s(titolo);
    c.righePrimaPagina = 68;
    c.codiceFiscale = true;
    return c;
}

// The title block of the school lists: title and page, the date, the school of the combo entry
// when it has a code, the class and section; gives the Y of the line that follows.
long titoloScuola(const QString& titolo, int pagina, const QString& scuola, const QString& classe,
                  const QString& sezione, const QString& modo, const QString& st) {
    using print::STAMPAtesto;
    const qint32 col = ctx().COLOREstampadati;
    STAMPAtesto(titolo + s("-Pagina ") + QString::number(pagina), 200, 6000, col, modo, st);
    STAMPAtesto(s("Data di stampa ") + vb::dateText(ctx().DATAlavoro), 450, 6000, col, modo, st);
    // Y moves down 250 only for a line really printed, so no gap is left: with school and class
    // the result is 1200, with neither it stays 700. The block must end above the first box's
    // lower edge at 1700.
    long y = 700;
    // Two copies, because the entry is read twice, once for its code and once for its description;
    // the caller's text stays as it was.
    QString voce = scuola, descrizione = scuola;
    if (!util::ESTRAEcodicelista(voce, false).isEmpty()) {
        STAMPAtesto(s("Scuola ") + util::ESTRAEcodicelista(descrizione, true), y, 6000, col, modo, st);
        y += 250;
    }
    if (!classe.isEmpty() || !sezione.isEmpty()) {
        QString r;
        if (!classe.isEmpty())
            r = s("Classe ") + classe + s("   ");
        if (!sezione.isEmpty())
            r += s("Sezione ") + sezione;
        STAMPAtesto(r, y, 6000, col, modo, st);
        y += 250;
    }
    return y;
}

// The page of the school lists: boxes down to Y 1700 and from Y 1900, headings at Y 1950.
CorniceElenco corniceScuola(const char* titolo) {
    CorniceElenco c = cornice(titolo);
    c.yRiquadro1 = 1700;
    c.yRiquadro2 = 1900;
    c.yColonne = 1950;
    c.yRighe = 2200;
    return c;
}
} // namespace

void STAMPAanagraficaArticoli(const std::vector<LineaLista>& righe, const QStringList& ditta, const QString& modo,
                              const QString& stampante) {
    CorniceElenco c = cornice("Stampa anagrafica articoli");
    OpzioniArticoli o;
    o.modo = s("AA");
    // The columns depend on the options alone, so the rows must carry their cells in the order
    // colonneArticoli gives for this mode.
    c.colonne = colonneStampa(colonneArticoli(o));
    stampaElenco(c, righe, ditta, modo, stampante);
}

void STAMPAlistini(const std::vector<LineaLista>& righe, const std::array<bool, 6>& listini, const QStringList& ditta,
                   const QString& modo, const QString& stampante) {
    CorniceElenco c = cornice("Stampa listini");
    OpzioniArticoli o;
    o.modo = s("LI");
    o.listini = listini;
    c.colonne = colonneStampa(colonneArticoli(o));
    stampaElenco(c, righe, ditta, modo, stampante);
}

void STAMPAclientiScolastico(const std::vector<LineaLista>& righe, const TitoloClisco& t, const QStringList& ditta,
                             const QString& modo, const QString& st) {
    using namespace velmo::print;
    CorniceElenco c = corniceScuola("Stampa clienti scolastico");
    // The title data is captured by value, so the callback holds its own copy for as long as the
    // frame keeps it.
    c.bloccoTitolo = [t](int pagina, const QString& modo, const QString& st) {
        const long y = titoloScuola(s("Stampa clienti scolastico"), pagina, t.scuola, t.classe, t.sezione, modo, st);
        print::STAMPAtesto(criteriClisco(t.buoni, t.cedole, t.integrativo), y, 6000, ctx().COLOREstampadati, modo, st);
    };
    c.colonne = colonneStampa(colonneClisco());
    stampaElenco(c, righe, ditta, modo, st);
}

void STAMPAsospesi(const std::vector<RigaSospesi>& righe, const TitoloSospesi& t, const QStringList& ditta,
                   const QString& modo, const QString& st) {
    QString voce = t.tipo;
    const QString tipo = util::ESTRAEcodicelista(voce, false);
    // Only the code decides the layout; the description of the same entry is printed in the title
    // block, and left out when empty.
    const bool ddt = tipo == QLatin1String("DD");
    CorniceElenco c = corniceScuola("Stampa operazioni sospese ");
    c.bloccoTitolo = [t](int pagina, const QString& modo, const QString& st) {
        const long y = titoloScuola(s("Stampa operazioni sospese "), pagina, t.scuola, t.classe, t.sezione, modo, st);
        QString tipo = t.tipo;
        const QString descrizione = util::ESTRAEcodicelista(tipo, true);
        if (!descrizione.isEmpty())
            print::STAMPAtesto(descrizione, y, 6000, ctx().COLOREstampadati, modo, st);
    };
    c.colonne = colonneStampa(colonneSospesi(tipo));
    // The summary rows are known by their mark, wherever they stand in the list.
    c.colonneRiepilogo = {{QString(), 700, 700, 0}};
    // Column 6 counts the cells after the row's first one, so it is the eighth cell of a
    // RigaSospesi.
    if (ddt)
        c.colonneRiepilogo.push_back({QString(), 10000, 10000, 6});
    // Both vectors grow in step, one entry per row, so the same index finds a row and its summary
    // mark. Skipping or reordering rows in one of them alone would give rows the wrong form.
    std::vector<bool> riepilogo;
    std::vector<LineaLista> elenco;
    for (const RigaSospesi& r : righe) {
        riepilogo.push_back(r.riepilogo);
        // The first cell becomes the row's own text and the rest move down by one; a row without
        // cells gives an empty text.
        elenco.push_back({r.celle.value(0), r.tag, r.celle.mid(1)});
    }
    c.riepilogo = [riepilogo](size_t i) { return riepilogo[i]; };
    stampaElenco(c, elenco, ditta, modo, st);
}

QStringList righeUsato(const QString& riepilogo) {
    QStringList out;
    const int fine = riepilogo.indexOf(s("-X-"));
    if (fine < 0)
        return out;
    const int n = riepilogo.mid(fine + 3, 10).trimmed().toInt();
    for (int i = 1; i <= n; ++i) {
        const QString marca = s("-_-") + QString::number(i);
        const int da = riepilogo.indexOf(marca);
        // A number without its mark is passed over, and the later ones are still read.
        if (da < 0)
            continue;
        int a = riepilogo.indexOf(s("-_-") + QString::number(i + 1), da + marca.size());
        if (a < 0)
            a = fine;
        out << riepilogo.mid(da + marca.size(), a - da - marca.size()).trimmed();
    }
    return out;
}

void STAMPAusato(const QString& riepilogo, const ClasseUsato& classe, const QStringList& ditta, const QString& modo,
                 const QString& st) {
    using namespace velmo::print;
    print::Printer& pic = currentRun()->MIAimg;
    const Context& x = ctx();
    const qint32 col = x.COLOREstampadati;
    // Draws all that repeats on each page. The font is set first, since the headings and the
    // widths measured from them depend on it.
    auto arredo = [&] {
        pic.font.size = 9.75;
        pic.font.bold = false;
        STAMPAlinea(100, 70, 11230, 1700, x.COLOREstampabordo, x.COLOREstampasfondo, s("B"), modo, st);
        STAMPAlinea(1900, 70, 11230, 16200, x.COLOREstampabordo, x.COLOREstampasfondo, s("B"), modo, st);
        bloccoDitta(ditta, true, modo, st);
        STAMPAtesto(s("Stampa giacenze usato "), 200, 6000, col, modo, st);
        STAMPAtesto(s("Data di stampa ") + vb::dateText(x.DATAlavoro), 450, 6000, col, modo, st);
        long y = 700;
        if (!classe.scuola.isEmpty()) {
            // The school's name whole: a smaller type, then a second line.
            y = STAMPAtestoRighe(s("Scuola ") + classe.scuola, y, 6000, 11230 - 6100, 2, 250, 8, col, modo, st) + 250;
        }
        QString riga;
        // A class of "0" counts as no class.
        if (!classe.classe.isEmpty() && classe.classe != QLatin1String("0"))
            riga = s("Classe ") + classe.classe + s("   ");
        if (!classe.sezione.isEmpty())
            riga += s("Sezione ") + classe.sezione;
        if (!riga.isEmpty())
            STAMPAtesto(riga, y, 6000, col, modo, st);
        STAMPAtesto(s("Titolo") + QString(34, QLatin1Char(' ')) + s("Giacenza"), 1900, 100, col, modo, st);
    };
    // Drawn before the loop, so a summary without lines still gives a page with its headings.
    arredo();
    long y = 2100;
    // Lines run from Y 2100 in steps of 250, so a page holds 56, the last at 15850. The break is
    // tested before a line is printed: 56 lines fill one page and no blank one follows.
    for (const QString& r : righeUsato(riepilogo)) {
        // The lines below the last of the body box go on the next page.
        if (y > 15950) {
            CAMBIApagina(modo, st, true);
            // The page is cleared before the frame is drawn again, or the new one would start over
            // the old drawing.
            pic.Cls();
            arredo();
            y = 2100;
        }
        // A row is a title and its stock: a title too long for the row is cut before the
        // "Giacenza" heading and its figure stands under it.
        const double largo = 11230 - 200;
        // What follows the last space is taken as the stock: "Storia 3" gives "3". A row with no
        // space gives an empty figure, which fails the number test and prints as one text.
        const qsizetype b = r.lastIndexOf(u' ');
        const QString cifra = b > 0 ? r.mid(b + 1) : QString();
        static const QRegularExpression numero(s("^-?[0-9.,]+$"));
        if (!numero.match(cifra).hasMatch() || pic.TextWidth(r) <= largo) {
            STAMPAtestoColonna(r, y, 100, largo, col, modo, st);
        } else {
            // Measured from the same text that stands before "Giacenza" in the heading, so the
            // figure falls under it; a change to that heading must be made here too. The title's
            // column ends two spaces' width short of the figure.
            const long xGiacenza = 100 + long(pic.TextWidth(s("Titolo") + QString(34, QLatin1Char(' '))));
            STAMPAtestoColonna(r.left(b).trimmed(), y, 100, xGiacenza - 100 - pic.TextWidth(s("  ")), col, modo, st);
            STAMPAtesto(cifra, y, xGiacenza, col, modo, st);
        }
        y += 250;
    }
    CAMBIApagina(modo, st, false);
}

} // namespace velmo::reports
