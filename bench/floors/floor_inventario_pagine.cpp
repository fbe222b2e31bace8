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
#include <climits>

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
    QFontMetricsF m;
    double passo;
    explicit Misura(const QFont& f)
        : m(f), passo(QFontInfo(f).fixedPitch() ? m.horizontalAdvance(QLatin1Char('0')) : 0) {}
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

} // namespace

void pagineInventario(const std::vector<Riga>& righe, std::vector<PaginaTesti>& pagine, QPicture* prima) {
    const QFont corpo = carattere(200), testate = carattere(180);
    const Misura m(corpo), mt(testate);
    const double zeri = m(QStringLiteral("00000000"));
    auto nuova = [&] {
        pagine.emplace_back();
        for (const Colonna& k : kColonne) {
            const QString t = QString::fromUtf8(k.titolo);
            pagine.back().push_back({t, std::min(k.xTitolo, kDestro - int(mt(t))), 1750});
        }
    };
    nuova();
    int n = 0, y = 2000;
    QString celle[7];
    long x[7], inizi[7];
    bool intera[7];
    for (const Riga& r : righe) {
        if (n >= 67 || (n > 0 && y + 200 > 16000)) {
            nuova();
            n = 0;
            y = 2000;
        }
        const QStringList c = QString::fromStdString(r.celle).split(QLatin1Char('|'));
        for (int j = 0; j < 7; ++j) {
            const Colonna& k = kColonne[j];
            // The code column prints the code as stored.
            QString t = j == 0 ? QString::fromStdString(r.dettaglio) : c.value(j);
            x[j] = k.xTesto;
            intera[j] = k.destra > 0;
            if (k.taglio)
                t = t.left(k.taglio);
            if (k.destra) {
                const QString v = t.trimmed();
                if (v.size() > k.destra) {
                    x[j] -= long(m(v) - zeri);
                    t = v;
                } else {
                    t = QString(k.destra - v.size(), QLatin1Char(' ')) + v;
                }
            }
            celle[j] = t;
            int b = 0;
            while (b < t.size() && t.at(b).isSpace())
                ++b;
            inizi[j] = b == t.size() ? LONG_MAX : b == 0 ? x[j] : x[j] + long(m(t.left(b)));
        }
        for (int j = 0; j < 7; ++j) {
            if (intera[j]) {
                pagine.back().push_back({celle[j], int(x[j]), y});
                continue;
            }
            long fine = kDestro;
            for (int i = 0; i < 7; ++i)
                if (x[i] > x[j])
                    fine = std::min(fine, inizi[i]);
            pagine.back().push_back({taglia(m, celle[j], double(fine - x[j])), int(x[j]), y});
        }
        ++n;
        y += 200;
    }
    if (prima && !pagine.empty()) {
        QPainter p(prima);
        const double ascesa = m.m.ascent();
        for (const TestoPagina& t : pagine.front()) {
            p.setFont(t.y == 1750 ? testate : corpo);
            p.drawText(QPointF(t.x, t.y + ascesa), t.testo);
        }
    }
}

} // namespace velmo::bench::floors
