// The inventory's lines laid out on the pages of its print with bare Qt: the column headings and
// the rows placed, fitted and cut to their columns as the list's print does it, in the fonts it
// uses, each page's texts kept; the first page drawn. The face is fixed-pitch: a text's width is
// its length times the face's one advance (a text with a character the face may draw otherwise
// is shaped).
#include "floors/floors_rapporti.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

namespace velmo::bench::floors {

namespace {

QFont carattere(int pixel) {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(pixel);
    return f;
}

// A font's measures: from its one advance when it is fixed-pitch.
struct Misura {
    QFont f;
    QFontMetricsF m;
    double passo;
    explicit Misura(int pixel)
        : f(carattere(pixel)), m(f), passo(QFontInfo(f).fixedPitch() ? m.horizontalAdvance(QLatin1Char('0')) : 0) {}
    double operator()(const QString& t) const {
        if (passo > 0) {
            bool semplici = true;
            for (QChar c : t)
                semplici = semplici && c.unicode() >= 0x20 && c.unicode() < 0x7F;
            if (semplici)
                return t.size() * passo;
        }
        return m.horizontalAdvance(t);
    }
};

// The sizes a text goes down to, a quarter point (5 twips) a step: made when first asked for.
class Misure {
public:
    const Misura& operator[](int pixel) {
        std::unique_ptr<Misura>& m = fatte_[size_t(pixel / 5)];
        if (!m)
            m = std::make_unique<Misura>(pixel);
        return *m;
    }

private:
    std::array<std::unique_ptr<Misura>, 41> fatte_;
};

// Trailing blanks take no room.
double largo(const Misura& m, const QString& t) {
    qsizetype fine = t.size();
    while (fine > 0 && t.at(fine - 1).isSpace())
        --fine;
    return m(t.left(fine));
}

// Whole when it fits, else its longest beginning that does.
QString taglia(const Misura& m, const QString& t, double w) {
    if (largo(m, t) <= w)
        return t;
    QString r = t;
    while (r.endsWith(QLatin1Char(' ')))
        r.chop(1);
    int lo = 0, hi = int(r.size());
    while (lo < hi) {
        const int k = (lo + hi + 1) / 2;
        if (largo(m, r.left(k)) <= w)
            lo = k;
        else
            hi = k - 1;
    }
    return r.left(lo);
}

// A text too wide for `w` goes smaller down to 6 points (120 twips), then is cut: the size
// it is printed in.
int adatta(Misure& misure, int pixel, QString& t, double w) {
    while (pixel - 5 >= 120 && largo(misure[pixel], t) > w)
        pixel -= 5;
    t = taglia(misure[pixel], t, w);
    return pixel;
}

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

void pagineInventario(const std::vector<Riga>& righe, std::vector<PaginaTesti>& pagine, QPicture* prima) {
    Misure misure;
    const Misura& m = misure[kCorpo];
    const double zeri = m(QStringLiteral("00000000"));
    const long bianco = long(m(QStringLiteral(" ")));
    // The headings are the same on every page: each ends a blank before the next one.
    PaginaTesti testate;
    std::vector<int> corpiPrima; // the first page's sizes, to draw it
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
            corpiPrima.push_back(adatta(misure, kTestate, t, w));
            testate.push_back({t, int(x), 1750});
        }
    }
    pagine.push_back(testate);
    int n = 0, y = 2000;
    QString celle[7];
    long x[7], inizi[7];
    bool intera[7], larga[7];
    for (const Riga& r : righe) {
        if (n >= 67 || (n > 0 && y + 200 > 16000)) {
            pagine.push_back(testate);
            n = 0;
            y = 2000;
        }
        const bool suPrima = pagine.size() == 1;
        const QStringList c = QString::fromStdString(r.celle).split(QLatin1Char('|'));
        for (int j = 0; j < 7; ++j) {
            const Colonna& k = kColonne[j];
            // The code column prints the code as stored.
            QString t = j == 0 ? QString::fromStdString(r.dettaglio) : c.value(j);
            x[j] = k.xTesto;
            intera[j] = k.destra > 0;
            larga[j] = false;
            if (k.taglio)
                t = t.left(k.taglio);
            if (k.destra) {
                const QString v = t.trimmed();
                larga[j] = v.size() > k.destra;
                t = larga[j] ? v : QString(k.destra - v.size(), QLatin1Char(' ')) + v;
            }
            celle[j] = t;
            int b = 0;
            while (b < t.size() && t.at(b).isSpace())
                ++b;
            inizi[j] = b == t.size() ? LONG_MAX : b == 0 ? x[j] : x[j] + long(m(t.left(b)));
        }
        for (int j = 0; j < 7; ++j) {
            int pixel = kCorpo;
            if (larga[j]) {
                // Every digit, in a type small enough to end where the column ends.
                while (pixel > 100 && misure[pixel](celle[j]) > zeri)
                    pixel -= 5;
                pagine.back().push_back({celle[j], int(x[j] + long(zeri - misure[pixel](celle[j]))), y});
            } else if (intera[j]) {
                pagine.back().push_back({celle[j], int(x[j]), y});
            } else {
                long fine = kDestro;
                for (int i = 0; i < 7; ++i)
                    if (x[i] > x[j] && inizi[i] != LONG_MAX)
                        fine = std::min(fine, inizi[i] - bianco);
                pixel = adatta(misure, kCorpo, celle[j], double(fine - x[j]));
                pagine.back().push_back({celle[j], int(x[j]), y});
            }
            if (suPrima)
                corpiPrima.push_back(pixel);
        }
        ++n;
        y += 200;
    }
    if (prima && !pagine.empty()) {
        QPainter p(prima);
        const PaginaTesti& testi = pagine.front();
        for (size_t i = 0; i < testi.size(); ++i) {
            const Misura& mi = misure[corpiPrima[i]];
            p.setFont(mi.f);
            p.drawText(QPointF(testi[i].x, testi[i].y + mi.m.ascent()), testi[i].testo);
        }
    }
}

} // namespace velmo::bench::floors
