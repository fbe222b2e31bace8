#pragma once
// The printed figures read back from the recorded pages: one reader of Italian figures
// ("1.234,56", "-12,00", "22"), the texts of a page as lines with their boxes, a column's
// figures and their sum. The print tests use them to hold a layout's figures to each other
// (rows, columns, totals) and to the document's stored ones.
#include "controllo_stampa.h"

#include <QMap>

#include <cmath>
#include <optional>

namespace velmo::printing::cifre {

// A figure as the layouts print one: digits in groups of three with "." between them, or
// plain, a "," before the decimals, a leading "-" or a trailing "%". Anything else is text.
inline std::optional<double> cifra(const QString& testo) {
    static const QRegularExpression re(QStringLiteral("^(-?)(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?%?$"));
    const auto m = re.match(testo.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    QString intera = m.captured(2);
    intera.remove(QLatin1Char('.'));
    const QString decimali = m.captured(3);
    const double v = (intera + QLatin1Char('.') + (decimali.isEmpty() ? QStringLiteral("0") : decimali)).toDouble();
    return m.captured(1).isEmpty() ? v : -v;
}

// Every figure of a text of blanks and figures ("10,00 5 2"); empty when a word stands in it.
inline std::optional<std::vector<double>> cifreDi(const QString& testo) {
    std::vector<double> out;
    for (const QString& p : testo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto v = cifra(p);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

struct Testo {
    QString testo; // trimmed
    QRectF r;      // its letters' box on the page
    int y = 0;     // where the layout put it
    std::optional<double> valore;
    double centro() const { return r.center().x(); }
};

// The texts of a page with their boxes, in reading order (by line, then from the left).
inline std::vector<Testo> testi(const print::Page& p) {
    std::vector<Testo> out;
    for (const print::Item& it : p.items) {
        if (it.kind != print::ItemKind::Text) continue;
        const QRectF r = controllo::scatola(it);
        if (r.isNull()) continue;
        out.push_back({it.text.trimmed(), r, it.y, cifra(it.text)});
    }
    std::stable_sort(out.begin(), out.end(), [](const Testo& a, const Testo& b) {
        return a.r.bottom() != b.r.bottom() ? a.r.bottom() < b.r.bottom() : a.r.left() < b.r.left();
    });
    return out;
}

// A band of the page and a span of X: what a column of a layout is.
struct Zona {
    double xDa, xA; // the text's middle falls between them
    double yDa, yA; // the layout's Y of the text
    bool contiene(const Testo& t) const {
        return t.centro() >= xDa && t.centro() <= xA && t.y >= yDa && t.y <= yA;
    }
};

// The texts of a zone, from the top.
inline std::vector<Testo> in(const std::vector<Testo>& tutti, const Zona& z) {
    std::vector<Testo> out;
    for (const Testo& t : tutti)
        if (z.contiene(t)) out.push_back(t);
    return out;
}

// The figures of a column, from the top: the texts of the zone that read as figures.
inline std::vector<double> colonna(const std::vector<Testo>& tutti, const Zona& z) {
    std::vector<double> out;
    for (const Testo& t : in(tutti, z))
        if (t.valore) out.push_back(*t.valore);
    return out;
}

inline double somma(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return s;
}

// The one figure of a zone; none when the zone holds none or more than one.
inline std::optional<double> una(const std::vector<Testo>& tutti, const Zona& z) {
    const std::vector<double> v = colonna(tutti, z);
    return v.size() == 1 ? std::optional<double>(v.front()) : std::nullopt;
}

// The texts that stand on one line of the layout, keyed by its Y (a row of the body).
inline QMap<int, std::vector<Testo>> righe(const std::vector<Testo>& tutti, double yDa, double yA) {
    QMap<int, std::vector<Testo>> out;
    for (const Testo& t : tutti)
        if (t.y >= yDa && t.y <= yA) out[t.y].push_back(t);
    return out;
}

// The text of a line whose middle falls in the span; empty when none.
inline std::optional<Testo> cella(const std::vector<Testo>& riga, double xDa, double xA) {
    for (const Testo& t : riga)
        if (t.centro() >= xDa && t.centro() <= xA) return t;
    return std::nullopt;
}

// The figure written after a caption in the same text ("Importo incassato 10,00").
inline std::optional<double> dopo(const std::vector<Testo>& tutti, const QString& didascalia) {
    for (const Testo& t : tutti)
        if (t.testo.startsWith(didascalia)) return cifra(t.testo.mid(didascalia.size()));
    return std::nullopt;
}

// Two amounts of money are one when they differ by less than half a cent, or by what the
// rounding of `voci` amounts of two decimals each may leave.
inline bool pari(double a, double b, int voci = 1) { return std::fabs(a - b) < 0.005 + 0.005 * std::max(voci - 1, 0) + 1e-9; }

inline QString euro(double v) { return QString::number(v, 'f', 2); }

} // namespace velmo::printing::cifre
