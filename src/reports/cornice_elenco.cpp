#include "reports/cornice_elenco.h"

#include "platform/context.h"
#include "platform/printer_run.h"
#include "platform/vb.h"
#include "util/module1.h"

#include <QDate>
#include <QHash>

#include <algorithm>

namespace velmo::reports {

std::vector<ColonnaTwip> colonneLista(const std::vector<ColonnaElenco>& tabella) {
    std::vector<ColonnaTwip> out;
    for (const ColonnaElenco& c : tabella)
        out.push_back(c.lista);
    return out;
}

std::vector<ColonnaStampa> colonneStampa(const std::vector<ColonnaElenco>& tabella) {
    std::vector<ColonnaStampa> out;
    for (const ColonnaElenco& c : tabella)
        if (c.stampata)
            out.push_back(c.stampa);
    return out;
}


using namespace velmo::print;

namespace {

QString riga(const QStringList& d, int i) { return i < d.size() ? d[i] : QString(); }

} // namespace

void bloccoDitta(const QStringList& d, bool codiceFiscale, const QString& modo, const QString& st, long fondo) {
    currentRun()->MIAimg.font.size = 12;
    QStringList righe{riga(d, 1), riga(d, 2), riga(d, 3)};
    const QString piva = riga(d, 4), cf = riga(d, 5);
    if (!piva.isEmpty() && !cf.isEmpty() && piva != cf) {
        righe << QStringLiteral("Partita Iva ") + piva;
        if (codiceFiscale)
            righe << QStringLiteral("Codice Fiscale ") + cf;
    } else {
        righe << riga(d, 6);
    }
    if (!riga(d, 9).isEmpty())
        righe << riga(d, 9);
    // Left of the title block (X 6000), inside the heading box.
    STAMPAblocco(righe, 100, 100, 5800, fondo, 250, ctx().COLOREstampadati, modo, st);
}

namespace {

void titolo(const CorniceElenco& c, int pagina, const QString& modo, const QString& st);

void arredo(const CorniceElenco& c, const QStringList& d, int pagina, const QString& modo, const QString& st) {
    print::Printer& pic = currentRun()->MIAimg;
    const Context& x = ctx();
    pic.font.size = 9.75;
    pic.font.bold = false;
    // The heading box holds the title block's last line (the page number): a block of more
    // lines takes the box down towards the body's frame.
    const long ultima = c.passoTitolo > 0 ? 200 + c.passoTitolo * long(c.righeTitolo.size() + 2) : c.yPagina;
    const long fondo = c.bloccoTitolo ? long(c.yRiquadro1)
                                      : std::clamp<long>(ultima + long(print::textAscent(print::Font{pic.font.name, 12})) + 30,
                                                         c.yRiquadro1, c.yRiquadro2 - 40);
    STAMPAlinea(100, 70, c.xDestro, fondo, x.COLOREstampabordo, x.COLOREstampasfondo, QStringLiteral("B"), modo, st);
    STAMPAlinea(c.yRiquadro2, 70, c.xDestro, c.yBasso, x.COLOREstampabordo, x.COLOREstampasfondo, QStringLiteral("B"), modo,
                st);
    pic.font.size = 12;
    const qint32 col = x.COLOREstampadati;
    bloccoDitta(d, c.codiceFiscale, modo, st, fondo - 10);
    if (c.bloccoTitolo) {
        c.bloccoTitolo(pagina, modo, st);
    } else {
        titolo(c, pagina, modo, st);
    }
    pic.font.bold = false;
    pic.font.size = 9;
    // A heading at the frame's side keeps inside it; one that would reach the next heading
    // goes smaller, so that two headings never read as one.
    const long bianco = long(pic.TextWidth(QStringLiteral(" ")));
    for (const ColonnaStampa& k : c.colonne) {
        const long x = std::min<long>(k.xTitolo, c.xDestro - 15 - long(pic.TextWidth(k.titolo)));
        long fine = c.xDestro - 15;
        for (const ColonnaStampa& altra : c.colonne)
            if (altra.xTitolo > k.xTitolo && !altra.titolo.trimmed().isEmpty()) fine = std::min<long>(fine, altra.xTitolo - bianco);
        STAMPAtestoColonna(k.titolo, c.yColonne, x, double(std::max(fine, x + long(pic.TextWidth(k.titolo.left(1))))) - x,
                           col, modo, st, 6);
    }
    pic.font.size = c.corpo;
}

void titolo(const CorniceElenco& c, int pagina, const QString& modo, const QString& st) {
    const Context& x = ctx();
    const qint32 col = x.COLOREstampadati;
    STAMPAtesto(c.titolo, 200, 6000, col, modo, st);
    long yData = c.yData, yPagina = c.yPagina;
    if (c.passoTitolo > 0) {
        long yt = 200;
        for (const QString& t : c.righeTitolo)
            STAMPAtestoColonna(t, yt += c.passoTitolo, 6000, c.xDestro - 6100, col, modo, st);
        yData = yt + c.passoTitolo;
        yPagina = yData + c.passoTitolo;
    }
    STAMPAtesto(QStringLiteral("Data di stampa ") + vb::dateText(x.DATAlavoro), yData, 6000, col, modo, st);
    STAMPAtesto(QStringLiteral("Pagina ") + QString::number(pagina), yPagina, 6000, col, modo, st);
}

} // namespace

QString testoColonna(const ColonnaStampa& c, const LineaLista& r) {
    static const QString vuota;
    // Read where it stands: a list print fits every cell of an archive's rows.
    const QString& t = c.cella == -2 ? r.testo
                       : c.cella < 0 ? r.tag
                       : c.cella < r.celle.size() ? r.celle[c.cella]
                                                  : vuota;
    switch (c.adatta) {
    case Adatta::Intero:
        return t;
    case Adatta::Taglia:
        return t.size() > c.larghezza ? t.left(c.larghezza) : t;
    case Adatta::Destra:
        return util::FORMATTAcolonna(t, c.larghezza, true);
    case Adatta::DataBreve: {
        const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : t;
    }
    }
    return t;
}

namespace {

// `riga(i)` gives line i, held or written for the print (a reference or a value alike).
template <class Riga>
void stampaRighe(const CorniceElenco& c, size_t quante, const Riga& riga, const QStringList& d, const QString& modo,
                 const QString& st) {
    print::Printer& pic = currentRun()->MIAimg;
    const qint32 col = ctx().COLOREstampadati;
    int pagina = 1;
    int limite = c.righePrimaPagina;
    int n = 0;
    arredo(c, d, pagina, modo, st);
    long y = c.yRighe;
    const QString vuota;
    std::vector<print::TestoRiga> testi;
    for (size_t i = 0; i < quante; ++i) {
        const auto& r = riga(i);
        const QString dettaglio = c.dettaglio ? c.dettaglio(r) : QString();
        const long alto = dettaglio.isEmpty() ? 200 : 500;
        if (n >= limite || (n > 0 && y + alto > c.yFondo)) {
            // A new page only for a row that is still to come.
            NUOVApagina(modo, st);
            ++pagina;
            limite = c.righePagina;
            n = 0;
            arredo(c, d, pagina, modo, st);
            y = c.yRighe;
        }
        const bool breve = c.riepilogo && c.riepilogo(i);
        // The numbers stand at their places, lined up; the other texts keep a blank apart, a
        // code or name longer than its column taking the room its neighbours leave, smaller
        // before the longest text of the row is cut. A row's texts take the room the last
        // row's left: a list of an archive prints a hundred thousand rows.
        testi.clear();
        for (const ColonnaStampa& k : breve ? c.colonneRiepilogo : c.colonne) {
            const bool totale = k.interoSuiTotali && r.tag.isEmpty();
            const QString& cella = k.cella == -2 ? r.testo
                                   : k.cella < 0 ? r.tag
                                   : k.cella < r.celle.size() ? r.celle[k.cella]
                                                              : vuota;
            // The whole figure, where a total or a number too long for its column prints it.
            const bool destra = k.adatta == Adatta::Destra;
            const QString intero = totale || destra ? cella.trimmed() : QString();
            if (destra && intero.size() > k.larghezza) {
                // A number wider than its column keeps every digit, in a type small enough to
                // stay in the column, so that it never runs into the number before it.
                const double largo = pic.TextWidth(QString(k.larghezza, QLatin1Char('0')));
                const double corpo = pic.font.size;
                while (pic.font.size - 0.25 >= print::kCorpoLeggibile && pic.TextWidth(intero) > largo)
                    pic.font.size -= 0.25;
                // Its smaller type is the layout's own rule for it: no smaller than it needs.
                testi.push_back({.testo = intero, .x = k.xTesto + long(largo - pic.TextWidth(intero)), .fisso = true,
                                 .corpo = pic.font.size, .corpoMinimo = pic.font.size});
                pic.font.size = corpo;
            } else {
                // A figure is laid out from its digits already taken out of their blanks.
                testi.push_back({.testo = totale  ? intero
                                          : destra ? util::FORMATTAcolonna(intero, k.larghezza, true)
                                                   : testoColonna(k, r),
                                 .x = k.xTesto, .fisso = destra || totale,
                                 .corpoMinimo = k.corpoMinimo});
            }
        }
        STAMPAriga(testi, y, 85, c.xDestro - 15, 7, col, modo, st);
        ++n;
        if (!dettaglio.isEmpty()) {
            STAMPAtestoColonna(dettaglio, y + 200, 750, c.xDestro - 810, col, modo, st);
            ++n;
        }
        y += alto;
    }
    CAMBIApagina(modo, st, false);
}

} // namespace

void stampaElenco(const CorniceElenco& c, const std::vector<LineaLista>& righe, const QStringList& d,
                  const QString& modo, const QString& st) {
    stampaRighe(c, righe.size(), [&righe](size_t i) -> const LineaLista& { return righe[i]; }, d, modo, st);
}

void stampaElenco(const CorniceElenco& c, const RigheDifferite& righe, const QStringList& d, const QString& modo,
                  const QString& st) {
    stampaRighe(c, righe.conta(), [&righe](size_t i) { return righe.stampata(i); }, d, modo, st);
}

} // namespace velmo::reports
