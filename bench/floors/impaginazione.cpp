#include "floors/impaginazione.h"

#include "platform/printer.h"

#include <QPainter>
#include <QPicture>

#include <algorithm>

namespace velmo::bench::floors {

namespace {

// The one advance of every printable ASCII character, when they share one and pairs that kern or
// join in faces with such tables take their count times it; 0 otherwise.
double passoFisso(const QFontMetricsF& m) {
    const double passo = m.horizontalAdvance(QLatin1Char('0'));
    if (passo <= 0)
        return 0;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        if (m.horizontalAdvance(QChar(c)) != passo)
            return 0;
    const QString prova = QStringLiteral("AVAWTaToVAYaL'Ty.,fiflffiff--->=<=!=wwwWW||rnl1I0Oo");
    return m.horizontalAdvance(prova) == prova.size() * passo ? passo : 0;
}

// Whether every text of the row is plain ASCII of a fixed-pitch size, the texts in the order
// of where their letters begin, and each clear of the next by a blank, the first and the last
// within the row (amounts may touch each other, which the layout leaves to them as well).
bool sempliciEStaccati(Misure& misure, const std::vector<Dato>& dati, long inizio, long fine, long bianco) {
    long finePrima = 0;
    bool primo = true, fissoPrima = false;
    long inizioPrima = 0;
    for (const Dato& d : dati) {
        const Misura& md = misure[d.pixel];
        if (md.passo <= 0)
            return false;
        const QChar* c = d.testo.constData();
        const qsizetype n = d.testo.size();
        qsizetype b = 0, e = n;
        for (qsizetype k = 0; k < n; ++k)
            if (c[k].unicode() < 0x20 || c[k].unicode() >= 0x7F)
                return false;
        while (b < n && c[b].unicode() == ' ')
            ++b;
        while (e > b && c[e - 1].unicode() == ' ')
            --e;
        if (e == b)
            continue;
        const long p = b > 0 ? d.x + long((b + 1) * md.passo - md.passo) : d.x;
        const long w = long((e - b) * md.passo);
        if (primo) {
            if (!d.fisso && p < inizio)
                return false;
        } else {
            if (p < inizioPrima)
                return false;
            if ((!d.fisso || !fissoPrima) && finePrima + bianco > p)
                return false;
        }
        primo = false;
        inizioPrima = p;
        finePrima = p + w;
        fissoPrima = d.fisso;
    }
    return primo || fissoPrima || finePrima <= fine;
}

} // namespace

QFont carattere(int pixel) { return print::toQFont(print::Font{QStringLiteral("Courier New"), pixel / double(print::TwipsPerPoint)}); }

Misura::Misura(int pixel) : f(carattere(pixel)), m(f), passo(passoFisso(m)) {}

double Misura::operator()(QStringView t) const {
    if (passo > 0) {
        bool semplici = true;
        for (QChar c : t)
            semplici = semplici && c.unicode() >= 0x20 && c.unicode() < 0x7F;
        if (semplici)
            return t.size() * passo;
    }
    return m.horizontalAdvance(t.toString());
}

double largo(const Misura& m, QStringView t) {
    qsizetype fine = t.size();
    while (fine > 0 && t.at(fine - 1).isSpace())
        --fine;
    return m(t.left(fine));
}

QString taglia(const Misura& m, const QString& t, double w) {
    if (largo(m, t) <= w)
        return t;
    QString r = t;
    while (r.endsWith(QLatin1Char(' ')))
        r.chop(1);
    int lo = 0, hi = int(r.size());
    while (lo < hi) {
        const int k = (lo + hi + 1) / 2;
        if (largo(m, QStringView(r).left(k)) <= w)
            lo = k;
        else
            hi = k - 1;
    }
    return r.left(lo);
}

Misure& misureStampa() {
    static Misure misure;
    return misure;
}

int adatta(Misure& misure, int pixel, QString& t, double w) {
    while (pixel - 5 >= 120 && largo(misure[pixel], t) > w)
        pixel -= 5;
    t = taglia(misure[pixel], t, w);
    return pixel;
}

// A row's texts between `inizio` and `fine`, each a blank clear of the next: a text stands at
// its X when it fits; a little too wide it goes up to a point smaller in place; else it takes
// the room its neighbours leave (left keeping a third of itself in its own column, the next
// one right inside its own column), goes smaller down to its smallest, and only then the text
// furthest past its column is cut, keeping at least half its column. Each text is added to
// `pagina` where and in the size it is drawn, in the order given.
void posaRiga(Misure& misure, const std::vector<Dato>& dati, long y, long inizio, long fine, int corpo, int kMinimo,
              PaginaTesti& pagina) {
    const Misura& m = misure[corpo];
    const long bianco = long(m(QStringLiteral(" x")) - m(QStringLiteral("x")));
    // Most rows are plain texts of a fixed-pitch face in their places and clear of each other (a
    // blank between each two, within the row): they stand as given, as the layout below would
    // leave them, with nothing measured but their letters counted.
    if (sempliciEStaccati(misure, dati, inizio, fine, bianco)) {
        for (const Dato& d : dati)
            pagina.push_back({d.testo, int(d.x), int(y), d.pixel});
        return;
    }
    struct Voce {
        QString t;
        long p = 0; // where its letters begin at its own X
        bool fisso = false;
        int pixel = 0, pixelDato = 0;
        long w = 0, x = 0;
        size_t ordine = 0;
    };
    static thread_local std::vector<Voce> v;
    v.clear();
    std::array<bool, 16> vuoto{};
    for (size_t n = 0; n < dati.size(); ++n) {
        const Dato& d = dati[n];
        int b = 0;
        while (b < d.testo.size() && d.testo.at(b).isSpace())
            ++b;
        int e = int(d.testo.size());
        while (e > b && d.testo.at(e - 1).isSpace())
            --e;
        if (e == b) {
            vuoto[n] = true;
            continue;
        }
        Voce& x = v.emplace_back();
        x.ordine = n;
        // An amount never moves nor changes: only its room counts.
        if (!d.fisso)
            x.t = b == 0 && e == d.testo.size() ? d.testo : d.testo.mid(b, e - b);
        x.fisso = d.fisso;
        x.pixel = x.pixelDato = d.pixel;
        const Misura& md = misure[d.pixel];
        if (b > 0) {
            // The blanks in front, as far as a letter after them begins.
            const bool semplici = md.passo > 0 && QStringView(d.testo).left(b).count(QLatin1Char(' ')) == b;
            x.p = d.x + long(semplici ? (b + 1) * md.passo - md.passo
                                      : md(d.testo.left(b) + QLatin1Char('x')) - md(QStringLiteral("x")));
        } else {
            x.p = d.x;
        }
        x.w = long(largo(md, QStringView(d.testo).mid(b, e - b)));
        x.x = x.p;
    }
    std::stable_sort(v.begin(), v.end(), [](const Voce& a, const Voce& b) { return a.p < b.p; });
    auto misura = [&](Voce& e) { e.w = long(largo(misure[e.pixel], e.t)); };
    size_t i = 0;
    while (i < v.size()) {
        if (v[i].fisso) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < v.size() && !v[j].fisso)
            ++j;
        const long a = i > 0 ? v[i - 1].p + v[i - 1].w + bianco : inizio;
        const long b = j < v.size() ? v[j].p - bianco : fine;
        auto proprio = [&](size_t k) { return (k + 1 < j ? v[k + 1].p - bianco : b) - v[k].p; };
        auto eccesso = [&] {
            long somma = 0;
            for (size_t k = i; k < j; ++k)
                somma += v[k].w + (k > i ? bianco : 0);
            return somma - (b - a);
        };
        std::array<long, 16> ultimo{};
        auto posa = [&] {
            long limite = b;
            for (size_t k = j; k-- > i;) {
                ultimo[k - i] = std::min(std::max(v[k].p, v[k].p + proprio(k) - v[k].w), limite - v[k].w);
                if (ultimo[k - i] < v[k].p - v[k].w * 2 / 3)
                    return false;
                limite = ultimo[k - i] - bianco;
            }
            long dopo = a - bianco;
            for (size_t k = i; k < j; ++k) {
                v[k].x = std::min(ultimo[k - i], std::max(v[k].p, dopo + bianco));
                if (v[k].x < dopo + bianco)
                    return false;
                dopo = v[k].x + v[k].w;
            }
            return true;
        };
        auto riduci = [&] {
            while (!posa()) {
                bool ridotto = false;
                for (size_t k = i; k < j; ++k)
                    if (v[k].w > proprio(k) && v[k].pixel - 5 >= kMinimo) {
                        v[k].pixel -= 5;
                        misura(v[k]);
                        ridotto = true;
                    }
                if (!ridotto)
                    return false;
            }
            return true;
        };
        bool fermi = true;
        for (size_t k = i; k < j && fermi; ++k) {
            while (v[k].w > proprio(k) && v[k].pixel - 5 >= std::max(kMinimo, v[k].pixelDato - 20)) {
                v[k].pixel -= 5;
                misura(v[k]);
            }
            fermi = v[k].w <= proprio(k) && (k > i || v[k].p >= a);
        }
        if (fermi) {
            i = j;
            continue;
        }
        // Back to the texts as given: most rows never come this far.
        const std::vector<Voce> interi = [&] {
            std::vector<Voce> c(v.begin() + long(i), v.begin() + long(j));
            for (Voce& e : c) {
                e.pixel = e.pixelDato;
                misura(e);
                e.x = e.p;
            }
            return c;
        }();
        std::copy(interi.begin(), interi.end(), v.begin() + long(i));
        bool posati = riduci();
        if (!posati) {
            std::copy(interi.begin(), interi.end(), v.begin() + long(i));
            std::array<bool, 16> tagliato{};
            while (!posati) {
                size_t lungo = j;
                for (size_t k = i; k < j; ++k)
                    if (!tagliato[k - i] && v[k].w > proprio(k) &&
                        (lungo == j || v[k].w - proprio(k) > v[lungo].w - proprio(lungo)))
                        lungo = k;
                if (lungo == j)
                    break;
                tagliato[lungo - i] = true;
                v[lungo].pixel = kMinimo;
                misura(v[lungo]);
                const long e = eccesso();
                const Misura& ml = misure[v[lungo].pixel];
                const QString tutto = v[lungo].t;
                v[lungo].t = taglia(ml, tutto, double(e > 0 ? std::max(v[lungo].w - e, proprio(lungo)) : proprio(lungo)))
                                 .trimmed();
                misura(v[lungo]);
                const std::vector<Voce> prima(v.begin() + long(i), v.begin() + long(j));
                posati = riduci();
                const int minimo = std::max(1, int(taglia(ml, tutto, double(proprio(lungo)) / 2).trimmed().size()));
                if (!posati && v[lungo].t.size() > minimo) {
                    auto prova = [&](int n) {
                        std::copy(prima.begin(), prima.end(), v.begin() + long(i));
                        v[lungo].t = tutto.left(n).trimmed();
                        misura(v[lungo]);
                        return riduci();
                    };
                    int si = 0, no = int(prima[lungo - i].t.size());
                    if (prova(minimo)) {
                        si = minimo;
                        while (no - si > 1) {
                            const int mezzo = (si + no) / 2;
                            (prova(mezzo) ? si : no) = mezzo;
                        }
                    }
                    posati = prova(si > 0 ? si : no);
                }
            }
        }
        if (!posati) {
            // No room for all even so: each text is cut where the next one begins.
            long dopo = a - bianco;
            for (size_t k = i; k < j; ++k) {
                const long destra = k + 1 < j ? v[k + 1].p - bianco : b;
                v[k].x = std::max(dopo + bianco, std::min(v[k].p, destra - v[k].w));
                if (v[k].x + v[k].w > destra) {
                    v[k].t = taglia(misure[v[k].pixel], v[k].t, double(destra - v[k].x)).trimmed();
                    misura(v[k]);
                }
                dopo = v[k].x + v[k].w;
            }
        }
        i = j;
    }
    std::array<const Voce*, 16> posto{};
    for (const Voce& e : v)
        posto[e.ordine] = &e;
    for (size_t n = 0; n < dati.size(); ++n) {
        const Dato& d = dati[n];
        const Voce* e = vuoto[n] ? nullptr : posto[n];
        // A text left at its place is drawn as it was given, its blanks in front included.
        if (!e || e->fisso || (e->x == e->p && e->pixel == e->pixelDato && e->t.size() == QStringView(d.testo).trimmed().size()))
            pagina.push_back({d.testo, int(d.x), int(y), d.pixel});
        else
            pagina.push_back({e->t, int(e->x), int(y), e->pixel});
    }
}


void dipingi(Misure& misure, const PaginaTesti& pagina, QPicture& su) {
    QPainter p(&su);
    for (const TestoPagina& t : pagina) {
        const Misura& mi = misure[t.corpo];
        p.setFont(mi.f);
        p.drawText(QPointF(t.x, t.y + mi.m.ascent()), t.testo);
    }
}

} // namespace velmo::bench::floors
