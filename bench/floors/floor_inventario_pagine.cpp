// The inventory's lines written and laid out on the pages of its print with bare Qt: the column
// headings and the rows placed as the list's print places a row (a text too wide smaller in place, else into
// the room its neighbours leave, smaller, cut last), in the fonts it uses, each page's texts and
// their sizes kept; the first page drawn. The face is fixed-pitch: a text's width is
// its length times the face's one advance (a text with a character the face may draw otherwise
// is shaped). Whether it is comes from its measures, not from the face's flag, which a
// fixed-pitch face installed on a machine may lack.
#include "floors/impaginazione.h"

#include <QPicture>

#include <algorithm>

namespace velmo::bench::floors {

namespace {

struct Colonna {
    const char* titolo;
    int xTitolo, xTesto;
    int destra; // right-aligned in this many characters; 0: fitted to the room up to the next cell
    int taglio; // its first characters only (0: all)
};

constexpr Colonna kColonne[] = {
    {"Codice", 100, 100, 0, 0},          {"Codicecasa", 1500, 1500, 0, 0}, {"Descrizione", 3200, 3200, 0, 33},
    {"Um", 7400, 7400, 0, 0},            {"Giac.", 8200, 7700, 8, 0},      {"Prezzo", 9500, 9050, 8, 0},
    {"Valore", 10600, 10150, 8, 0},
};
constexpr int kDestro = 11230 - 15;
constexpr int kCorpo = 200, kTestate = 180;

} // namespace

void pagineInventario(const Inventario& inventario, std::vector<PaginaTesti>& pagine, QPicture* prima) {
    Misure& misure = misureStampa();
    const Misura& m = misure[kCorpo];
    const double zeri = m(QStringLiteral("00000000"));
    // The headings are the same on every page: each ends a blank before the next one.
    PaginaTesti testate;
    {
        const Misura& mt = misure[kTestate];
        const long biancoTestate = long(mt(QStringLiteral(" ")));
        for (const Colonna& k : kColonne) {
            QString t = QString::fromUtf8(k.titolo);
            const long x = std::min<long>(k.xTitolo, kDestro - long(mt(t)));
            long fine = kDestro;
            for (const Colonna& altra : kColonne)
                if (altra.xTitolo > k.xTitolo)
                    fine = std::min<long>(fine, altra.xTitolo - biancoTestate);
            const double w = double(std::max(fine, x + long(mt(t.left(1))))) - x;
            const int pixel = adatta(misure, kTestate, t, w);
            testate.push_back({t, int(x), 1750, pixel});
        }
    }
    pagine.push_back(testate);
    int n = 0, y = 2000;
    std::vector<Dato> dati(7);
    for (size_t i = 0; i < inventario.righe(); ++i) {
        if (n >= 67 || (n > 0 && y + 200 > 16000)) {
            pagine.push_back(testate);
            n = 0;
            y = 2000;
        }
        // Each line written as its page takes it, its cells read where they stand in it.
        const Riga r = inventario.riga(i);
        const QString linea = QString::fromStdString(r.celle);
        const QStringView celle(linea);
        qsizetype da = 0;
        for (int j = 0; j < 7; ++j) {
            const Colonna& k = kColonne[j];
            qsizetype a = celle.indexOf(QLatin1Char('|'), da);
            if (a < 0)
                a = celle.size();
            const QStringView cella = celle.sliced(da, a - da);
            da = a + 1;
            // The code column prints the code as stored.
            QString t = j == 0 ? QString::fromStdString(r.dettaglio) : cella.toString();
            Dato& d = dati[size_t(j)];
            d.x = k.xTesto;
            d.fisso = k.destra > 0;
            d.pixel = kCorpo;
            if (k.taglio)
                t = t.left(k.taglio);
            if (k.destra) {
                const QString v = t.trimmed();
                if (v.size() > k.destra) {
                    // Every digit, in a type small enough to end where the column ends.
                    while (d.pixel > 100 && misure[d.pixel](v) > zeri)
                        d.pixel -= 5;
                    d.x += long(zeri - misure[d.pixel](v));
                    t = v;
                } else {
                    t = QString(k.destra - v.size(), QLatin1Char(' ')) + v;
                }
            }
            d.testo = t;
        }
        posaRiga(misure, dati, y, 85, kDestro, kCorpo, 140, pagine.back());
        ++n;
        y += 200;
    }
    if (prima && !pagine.empty())
        dipingi(misure, pagine.front(), *prima);
}

} // namespace velmo::bench::floors
