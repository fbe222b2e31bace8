// The print run, the drawing primitives, the page services and the print entry.
#include "platform/printer_run.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>

namespace velmo::print {

// --- the print run -------------------------------------------------------------------------------

namespace {
PrintRun*& current() {
    static PrintRun* run = nullptr;
    return run;
}

PrintRun& run() {
    if (!current()) throw JetError(91, QStringLiteral("Nessuna stampa in corso"));
    return *current();
}

bool printsToo(const QString& mode) { return mode.size() == 1 && mode.front() == u'S'; }

// A fitted text's layout type and whole text go on every page it was drawn on, the printed one
// too: the print check reads either.
void segnaAdattato(const QString& mode, double corpo, double minimo, const QString& intero) {
    PrintRun& r = run();
    r.MIAimg.markFitted(corpo, minimo, intero);
    if (printsToo(mode) && r.printer) r.printer->markFitted(corpo, minimo, intero);
}

// The colour of a text, converted once for the run of texts that share it.
QColor coloreTesto(qint32 colour) {
    thread_local qint32 ultimo = 0;
    thread_local QColor colore = print::vbColor(0);
    if (colour != ultimo) {
        ultimo = colour;
        colore = print::vbColor(colour);
    }
    return colore;
}
} // namespace

void PrintRun::reset() {
    NUMEROpagine = 1;
    paginaTenuta = false;
    PAGINEanteprima.assign(2, std::nullopt);
    misure.clear();
}

namespace {
// Texts kept per font and generation: the recent ones and the ones before.
constexpr qsizetype kGenerazione = 4096;
} // namespace

double MisureTesto::larghezza(const print::Font& font, const QString& testo) {
    // A fixed-pitch face's width costs less than looking it up.
    if (double w; print::textWidthFixed(font, testo, w)) return w;
    if (ultima_ >= voci_.size() || !(voci_[ultima_].font == font)) {
        ultima_ = 0;
        while (ultima_ < voci_.size() && !(voci_[ultima_].font == font)) ++ultima_;
        if (ultima_ == voci_.size()) {
            // A size shrunk a step at a time makes new fonts: the oldest go first.
            if (voci_.size() >= 16) voci_.erase(voci_.begin());
            voci_.push_back({font, {}, {}});
            ultima_ = voci_.size() - 1;
        }
    }
    Voce& v = voci_[ultima_];
    if (auto it = v.nuove.constFind(testo); it != v.nuove.constEnd()) return it.value();
    double w;
    if (auto it = v.vecchie.constFind(testo); it != v.vecchie.constEnd())
        w = it.value();
    else
        w = print::textWidth(font, testo);
    if (v.nuove.size() >= kGenerazione) {
        v.vecchie = std::move(v.nuove);
        v.nuove = {};
    }
    v.nuove.insert(testo, w);
    return w;
}

void MisureTesto::clear() {
    voci_.clear();
    ultima_ = 0;
}

PrintRun* currentRun() { return current(); }

namespace {
bool conservate = false;
} // namespace

void conservaPagine(bool si) { conservate = si; }
bool pagineConservate() { return conservate; }

RunScope::RunScope(PrintRun& r) : previous_(current()) { current() = &r; }
RunScope::~RunScope() { current() = previous_; }

// --- page services -------------------------------------------------------------------------------

bool CONTROLLAfinepagina(long limit, long y) { return y >= limit; }

void CAMBIApagina(const QString& mode, const QString& printer, bool newPage) {
    PrintRun& r = run();
    const int n = qMax(1, r.NUMEROpagine);
    if (r.PAGINEanteprima.size() < size_t(n) + 1) r.PAGINEanteprima.resize(size_t(n) + 1);
    r.PAGINEanteprima[size_t(n) - 1] = r.MIAimg.Image();
    r.paginaTenuta = !newPage;
    if (newPage) {
        ++r.NUMEROpagine;
        if (printsToo(mode) && r.printer) r.printer->NewPage();
    }
}

void NUOVApagina(const QString& mode, const QString&) {
    PrintRun& r = run();
    const int n = qMax(1, r.NUMEROpagine);
    if (r.PAGINEanteprima.size() < size_t(n) + 1) r.PAGINEanteprima.resize(size_t(n) + 1);
    // The page is kept as it is and the surface starts clean: nothing is left to copy.
    r.PAGINEanteprima[size_t(n) - 1] = r.MIAimg.takeImage();
    r.paginaTenuta = false;
    ++r.NUMEROpagine;
    if (printsToo(mode) && r.printer) r.printer->NewPage();
}

void CHIUDEpagine(PrintRun& r) {
    if (!r.paginaTenuta) return;
    const size_t n = size_t(qMax(1, r.NUMEROpagine));
    if (r.PAGINEanteprima.size() >= n) r.PAGINEanteprima[n - 1] = r.MIAimg.Image();
    r.paginaTenuta = false;
}

// --- drawing primitives ----------------------------------------------------------------------------

void STAMPAtesto(const QString& text, long y, long x, qint32 colour, const QString& mode, const QString&) {
    PrintRun& r = run();
    r.MIAimg.CurrentX = x;
    r.MIAimg.CurrentY = y;
    r.MIAimg.ForeColor = coloreTesto(colour);
    r.MIAimg.Print(text);
    if (printsToo(mode) && r.printer) {
        r.printer->CurrentX = x;
        r.printer->CurrentY = y;
        r.printer->font = r.MIAimg.font;
        r.printer->ForeColor = coloreTesto(colour);
        r.printer->Print(text);
    }
}

void STAMPAimmagine(const QImage& picture, long y, long x, const QString& mode, const QString&) {
    PrintRun& r = run();
    r.MIAimg.CurrentX = x;
    r.MIAimg.CurrentY = y;
    r.MIAimg.PaintPicture(picture, int(x + 80), int(y + 80));
    if (printsToo(mode) && r.printer) {
        r.printer->CurrentX = x;
        r.printer->CurrentY = y;
        r.printer->PaintPicture(picture, int(x + 80), int(y + 80));
    }
}

void STAMPAlinea(long y1, long x1, long x2, long y2, qint32, qint32, const QString& style, const QString& mode,
                 const QString&) {
    if (!ctx().STAMPAcornici) return;
    PrintRun& r = run();
    const QColor border = print::vbColor(ctx().COLOREstampabordo);
    const bool box = style.isEmpty() || style.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
    auto draw = [&](print::Printer& p) {
        if (box)
            p.Box(int(x1), int(y1), int(x2), int(y2), border);
        else
            p.Line(int(x1), int(y1), int(x2), int(y2), border);
    };
    draw(r.MIAimg);
    if (printsToo(mode) && r.printer) draw(*r.printer);
}

namespace {
double larghezzaTesto(const print::Font& font, const QString& t) {
    int fine = int(t.size());
    while (fine > 0 && t.at(fine - 1).isSpace()) --fine;
    // A fixed-pitch width needs no copy of the text.
    if (double w; print::textWidthFixed(font, QStringView(t).left(fine), w)) return w;
    PrintRun* r = current();
    return r ? r->misure.larghezza(font, t.left(fine)) : print::textWidth(font, t.left(fine));
}
// larghezzaTesto of letters with no blanks after them, copied only for a face of its own widths.
double larghezzaLettere(const print::Font& font, QStringView t) {
    if (double w; print::textWidthFixed(font, t, w)) return w;
    return larghezzaTesto(font, t.toString());
}
// The width of the first `b` characters of `t` followed by an "x".
double larghezzaBianchi(const print::Font& font, const QString& t, int b) {
    double w, x;
    if (print::textWidthFixed(font, QStringView(t).left(b), w) && print::textWidthFixed(font, u"x", x))
        return double(b + 1) * x;
    return larghezzaTesto(font, t.left(b) + QLatin1Char('x'));
}
// The longest beginning of `t` that fits (at least one character when none does, so that a
// line always moves on).
int quantiCaratteri(const print::Font& font, const QString& t, double larghezza, bool almenoUno) {
    int lo = 0, hi = int(t.size());
    while (lo < hi) {
        const int m = (lo + hi + 1) / 2;
        if (larghezzaTesto(font, t.left(m)) <= larghezza)
            lo = m;
        else
            hi = m - 1;
    }
    return almenoUno ? qMax(lo, qMin(1, int(t.size()))) : lo;
}
} // namespace

QStringList ADATTAcolonna(const print::Font& font, const QString& testo, double larghezza, int righe) {
    righe = qMax(1, righe);
    if (larghezzaTesto(font, testo) <= larghezza) return {testo};
    QString resto = testo;
    while (resto.endsWith(QLatin1Char(' '))) resto.chop(1);
    QStringList out;
    while (int(out.size()) < righe - 1 && larghezzaTesto(font, resto) > larghezza) {
        int n = quantiCaratteri(font, resto, larghezza, true);
        // Back to the last blank of what fits, when the next character is no blank.
        if (n < resto.size() && !resto.at(n).isSpace()) {
            const int blank = resto.left(n).lastIndexOf(QLatin1Char(' '));
            if (blank > 0) n = blank;
        }
        out << resto.left(n).trimmed();
        resto = resto.mid(n).trimmed();
    }
    if (larghezzaTesto(font, resto) > larghezza) resto = resto.left(quantiCaratteri(font, resto, larghezza, false));
    out << resto;
    return out;
}

QString TAGLIAcolonna(const print::Font& font, const QString& testo, double larghezza) {
    // Most texts fit: no list made for them.
    if (larghezzaTesto(font, testo) <= larghezza) return testo;
    return ADATTAcolonna(font, testo, larghezza, 1).value(0);
}

namespace {
// The pieces as they come, each joined to the one before by its blank or its " - ", each line as
// long as the column lets it; a "-" that separates two parts is left out where the line breaks
// between them. Nothing when a piece alone is wider than the column.
struct Pezzo {
    QString testo;
    QString giunta; // what joins it to the piece before on its line
};
std::optional<QStringList> aCapo(const print::Font& font, const std::vector<Pezzo>& pezzi, double larghezza) {
    QStringList out;
    QString riga;
    for (const Pezzo& p : pezzi) {
        if (p.testo != QLatin1String("-") && larghezzaTesto(font, p.testo) > larghezza) return std::nullopt;
        const QString prova = riga.isEmpty() ? p.testo : riga + p.giunta + p.testo;
        if (riga.isEmpty() || larghezzaTesto(font, prova) <= larghezza) {
            riga = prova;
            continue;
        }
        out << riga;
        riga = p.testo;
    }
    if (!riga.isEmpty()) out << riga;
    QStringList righe;
    for (QString r : out) {
        if (r.endsWith(QLatin1String(" -"))) r.chop(2);
        if (r.startsWith(QLatin1String("- "))) r.remove(0, 2);
        if (r != QLatin1String("-")) righe << r;
    }
    return righe;
}
} // namespace

namespace {
// True when the text drawn lacks letters of the whole one (blanks at the ends aside).
bool taglio(QStringView disegnato, QStringView intero) { return disegnato.trimmed() != intero.trimmed(); }
// The letters of a text broken over lines: a line break takes its blank, or a separating dash.
QString lettereRighe(const QString& t) {
    QString out;
    for (QChar c : t)
        if (!c.isSpace() && c != u'-') out += c;
    return out;
}
} // namespace

// How small a fitted text may go: what its layout lets it, never below what a customer reads
// (a layout's own type under the floor stays its own, and the print check names it).
static double leggibile(double minimo, double corpo) { return std::max(minimo, std::min(print::kCorpoLeggibile, corpo)); }

namespace {
// Printable ASCII letters from `da` to `a`, as most texts of a print are: looked over four at a
// time (a register's million texts).
bool asciiStampabile(const QString& testo, int da, int a) {
    const char16_t* lettera = reinterpret_cast<const char16_t*>(testo.constData());
    constexpr std::uint64_t uno = 0x0001000100010001ULL, segni = 0x8000800080008000ULL, alti = 0xFF80FF80FF80FF80ULL;
    std::uint64_t fuori = 0;
    int k = da;
    for (; k + 4 <= a; k += 4) {
        std::uint64_t x;
        std::memcpy(&x, lettera + k, sizeof x);
        // A letter from 0x80 up; else one below 0x20, or 0x7F (each exact while no letter is
        // from 0x80 up, which the first already tells).
        const std::uint64_t canc = x ^ (0x7F * uno);
        fuori |= (x & alti) | ((x - 0x20 * uno) & ~x & segni) | ((canc - uno) & ~canc & segni);
    }
    for (; k < a; ++k) fuori |= char16_t(lettera[k] - 0x20) >= 0x5F;
    return fuori == 0;
}

// A row whose texts are printable ASCII in the row's own type, given in the order of where their
// letters begin and each within its column (as the layout below finds them, nothing moved nor
// made smaller), in a face of one advance `passo`: each stands as given, its letters counted;
// `vuoti` marks the texts of blanks alone. False for any other row, which the layout then lays out.
bool rigaComeData(const std::vector<TestoRiga>& testi, long xInizio, long xFine, double corpo, bool grassetto, double passo,
                  long bianco, std::uint32_t& vuoti) {
    constexpr size_t kMassimo = 16;
    if (passo <= 0 || testi.size() > kMassimo) return false;
    // The texts with letters: where their letters begin, their width, their column's room.
    std::array<long, kMassimo> p, w, largo;
    std::array<bool, kMassimo> fisso;
    size_t n = 0;
    vuoti = 0;
    for (size_t t = 0; t < testi.size(); ++t) {
        const TestoRiga& r = testi[t];
        if ((r.corpo > 0 && r.corpo != corpo) || (r.grassetto && !grassetto) || (r.aPosto && r.larghezza > 0)) return false;
        int b = 0;
        while (b < r.testo.size() && r.testo.at(b).isSpace()) ++b;
        int fine = int(r.testo.size());
        while (fine > b && r.testo.at(fine - 1).isSpace()) --fine;
        if (fine == b) {
            vuoti |= 1u << t;
            continue;
        }
        if (!asciiStampabile(r.testo, 0, fine)) return false;
        p[n] = r.x + (b > 0 ? long(double(b + 1) * passo - passo) : 0);
        if (n > 0 && p[n] < p[n - 1]) return false;
        w[n] = long(double(fine - b) * passo);
        largo[n] = r.larghezza > 0 ? std::max(1L, r.x + r.larghezza - p[n]) : 0;
        fisso[n] = r.fisso;
        ++n;
    }
    // The texts between two fixed ones (or the row's ends), each within its own column.
    for (size_t i = 0; i < n;) {
        if (fisso[i]) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && !fisso[j]) ++j;
        const long a = i > 0 ? p[i - 1] + w[i - 1] + bianco : xInizio;
        const long b = j < n ? p[j] - bianco : xFine;
        const long fermo = j < n ? p[j] - bianco / 2 : b;
        if (p[i] < a) return false;
        for (size_t k = i; k < j; ++k) {
            const long proprio = largo[k] > 0 ? std::min(largo[k], fermo - p[k]) : (k + 1 < j ? p[k + 1] - bianco : b) - p[k];
            if (w[k] > proprio) return false;
        }
        i = j;
    }
    return true;
}
} // namespace

namespace {
std::vector<Pezzo> parole(const QString& t) {
    std::vector<Pezzo> v;
    for (const QString& p : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) v.push_back({p, QStringLiteral(" ")});
    return v;
}
// The parts joined by `tra`, each whole where it fits a line of its own, else word by word.
std::vector<Pezzo> parti(const print::Font& font, const QStringList& parti, const QString& tra, double larghezza) {
    std::vector<Pezzo> v;
    for (const QString& parte : parti) {
        const size_t primo = v.size();
        if (larghezzaTesto(font, parte) <= larghezza)
            v.push_back({parte, QStringLiteral(" ")});
        else
            for (const Pezzo& p : parole(parte)) v.push_back(p);
        if (primo < v.size()) v[primo].giunta = tra;
    }
    return v;
}
} // namespace

RigheColonna RIGHEcolonna(const print::Font& font, const QString& testo, double larghezza, int righe, double corpoMinimo,
                          const QString& traParti) {
    print::Font f = font;
    const double minimo = leggibile(corpoMinimo > 0 ? qMin(corpoMinimo, font.size) : font.size, font.size);
    // A text of parts between its parts, a part too long for a line of its own between its words;
    // any other text, or one whose parts so take more lines than it has, between words.
    const QStringList tutteParti = traParti.isEmpty() ? QStringList() : testo.split(traParti, Qt::SkipEmptyParts);
    const auto spezza = [&](bool perParti) -> std::optional<RigheColonna> {
        for (int n = 1; n <= qMax(1, righe); ++n)
            for (f.size = font.size; f.size >= minimo; f.size -= 0.25) {
                if (n == 1) {
                    if (larghezzaTesto(f, testo) <= larghezza) return RigheColonna{{testo}, f.size};
                } else if (const auto r = aCapo(f, perParti ? parti(f, tutteParti, traParti, larghezza) : parole(testo), larghezza);
                           r && int(r->size()) <= n) {
                    return RigheColonna{*r, f.size};
                }
            }
        return std::nullopt;
    };
    if (tutteParti.size() > 1)
        if (const auto r = spezza(true)) return *r;
    if (const auto r = spezza(false)) return *r;
    f.size = minimo;
    return {ADATTAcolonna(f, testo, larghezza, righe), minimo};
}

long STAMPAtestoRighe(const QString& text, long y, long x, double larghezza, int righe, long passo, double corpoMinimo,
                      qint32 colour, const QString& mode, const QString& printer, const QString& traParti) {
    print::Font& font = run().MIAimg.font;
    const double corpo = font.size;
    const RigheColonna r = RIGHEcolonna(font, text, larghezza, righe, corpoMinimo, traParti);
    font.size = r.corpo;
    const bool tagliato = lettereRighe(r.righe.join(QString())) != lettereRighe(text);
    const double minimo = leggibile(corpoMinimo > 0 ? qMin(corpoMinimo, corpo) : corpo, corpo);
    for (int i = 0; i < r.righe.size(); ++i) {
        STAMPAtesto(r.righe[i], i == 0 ? y : y += passo, x, colour, mode, printer);
        segnaAdattato(mode, corpo, minimo, tagliato && i + 1 == r.righe.size() ? text : QString());
    }
    font.size = corpo;
    return y;
}

void STAMPAtestoColonna(const QString& text, long y, long x, double larghezza, qint32 colour, const QString& mode,
                        const QString& printer, double corpoMinimo) {
    print::Font& font = run().MIAimg.font;
    const double corpo = font.size;
    const double minimo = leggibile(corpoMinimo > 0 ? qMin(corpoMinimo, corpo) : corpo, corpo);
    while (font.size - 0.25 >= minimo && larghezzaTesto(font, text) > larghezza)
        font.size -= 0.25;
    const QString t = TAGLIAcolonna(font, text, larghezza);
    STAMPAtesto(t, y, x, colour, mode, printer);
    segnaAdattato(mode, corpo, minimo, taglio(t, text) ? text : QString());
    font.size = corpo;
}

void STAMPAriga(const std::vector<TestoRiga>& testi, long y, long xInizio, long xFine, double corpoMinimo, qint32 colour,
                const QString& mode, const QString& printer) {
    print::Font& font = run().MIAimg.font;
    const double corpo = font.size;
    const bool grassetto = font.bold;
    const double passoRiga = print::asciiPitch(font);
    const long bianco = passoRiga > 0 ? long(2 * passoRiga - passoRiga)
                                      : long(larghezzaTesto(font, QStringLiteral(" x")) - larghezzaTesto(font, QStringLiteral("x")));
    // Most rows stand as they are given: drawn so, in their order, in the row's type.
    if (std::uint32_t vuoti; rigaComeData(testi, xInizio, xFine, corpo, grassetto, passoRiga, bianco, vuoti)) {
        for (size_t t = 0; t < testi.size(); ++t) {
            const TestoRiga& r = testi[t];
            STAMPAtesto(r.testo, y + r.abbassa, r.x, colour, mode, printer);
            if (vuoti & (1u << t)) continue;
            segnaAdattato(mode, corpo, leggibile(r.corpoMinimo > 0 ? std::min(r.corpoMinimo, corpo) : corpoMinimo, corpo),
                          QString());
        }
        return;
    }
    struct Voce {
        // Without the blanks around it: the given text's letters from `b` to `fine`, copied
        // only when its text has to change (most rows stand as they are given).
        // Every member is given its value where the text is taken: a row's texts are not
        // cleared first (a register prints a million of them).
        QString t;
        bool copiato = false;
        bool ascii; // its letters printable ASCII only (and so any part of them)
        bool fisso;
        bool grassetto;
        int b, fine;
        long p; // where its letters begin at its own X
        long largo; // its column's room from its letters, when the layout gives it
        long abbassa;
        long w;
        long x; // where it is drawn
        double corpo;
        double corpoOriginale;
        double minimo;    // the smallest it may go
        double tracciato; // its layout's type, which its mark gives
        size_t ordine;    // its place among the texts given
    };
    // A row's few texts are kept on the stack: a register prints a hundred thousand rows.
    QVarLengthArray<Voce, 16> v;
    v.reserve(qsizetype(testi.size()));
    auto lettere = [&testi](const Voce& e) {
        return e.copiato ? QStringView(e.t) : QStringView(testi[e.ordine].testo).sliced(e.b, e.fine - e.b);
    };
    auto copia = [&testi](Voce& e) {
        if (!e.copiato) e.t = testi[e.ordine].testo.mid(e.b, e.fine - e.b);
        e.copiato = true;
    };
    // A cell of blanks takes no room: it is drawn as it is, where it is.
    QVarLengthArray<size_t, 16> vuoti;
    for (size_t n = 0; n < testi.size(); ++n) {
        const TestoRiga& r = testi[n];
        int b = 0;
        while (b < r.testo.size() && r.testo.at(b).isSpace()) ++b;
        int fine = int(r.testo.size());
        while (fine > b && r.testo.at(fine - 1).isSpace()) --fine;
        if (fine == b) {
            vuoti.push_back(n);
            continue;
        }
        Voce e;
        e.ordine = n;
        e.b = b;
        e.fine = fine;
        e.fisso = r.fisso;
        // Printable ASCII from its first blank to its last letter, as most texts of a print are.
        const bool ascii = asciiStampabile(r.testo, 0, fine);
        e.ascii = ascii || asciiStampabile(r.testo, b, fine);
        e.corpo = r.corpo > 0 ? r.corpo : corpo;
        e.grassetto = grassetto || r.grassetto;
        e.abbassa = r.abbassa;
        font.size = e.corpo;
        font.bold = e.grassetto;
        // In a face of one advance the blanks in front and the letters are counted, the text
        // looked at once: the figures larghezzaBianchi and larghezzaLettere give. An ASCII text
        // takes the face's advance, the row's own when it is in the row's type.
        const double passo = !ascii                                        ? print::textPitchFixed(font, QStringView(r.testo).left(fine))
                             : e.corpo == corpo && e.grassetto == grassetto ? passoRiga
                                                                            : print::asciiPitch(font);
        if (passo > 0)
            e.p = r.x + (b > 0 ? long(double(b + 1) * passo - passo) : 0);
        else
            e.p = r.x + (b > 0 ? long(larghezzaBianchi(font, r.testo, b) - larghezzaTesto(font, QStringLiteral("x"))) : 0);
        e.largo = r.larghezza > 0 ? std::max(1L, r.x + r.larghezza - e.p) : 0;
        e.tracciato = e.corpo;
        e.minimo = leggibile(r.corpoMinimo > 0 ? std::min(r.corpoMinimo, e.corpo) : corpoMinimo, e.corpo);
        if (r.aPosto && r.larghezza > 0) {
            // Smaller at its place, then cut to its room: the row finds it fitted.
            copia(e);
            while (font.size - 0.25 >= e.minimo && larghezzaTesto(font, e.t) > r.larghezza) font.size -= 0.25;
            e.t = TAGLIAcolonna(font, e.t, double(r.larghezza)).trimmed();
            e.corpo = font.size;
        }
        e.w = passo > 0 && !e.copiato ? long(double(fine - b) * passo) : long(larghezzaLettere(font, lettere(e)));
        e.x = e.p;
        e.corpoOriginale = e.corpo;
        v.push_back(std::move(e));
    }
    font.size = corpo;
    font.bold = grassetto;
    // A row has a few texts: sorted in place, the equal ones kept in their order.
    auto inOrdine = [&](auto prima) {
        for (size_t k = 1; k < size_t(v.size()); ++k)
            for (size_t m = k; m > 0 && prima(v[m], v[m - 1]); --m) std::swap(v[m], v[m - 1]);
    };
    inOrdine([](const Voce& a, const Voce& b) { return a.p < b.p; });
    // The surface's font in a text's type, and back.
    auto tipo = [&](const Voce& e) {
        font.size = e.corpo;
        font.bold = e.grassetto;
    };
    auto ritorna = [&] {
        font.size = corpo;
        font.bold = grassetto;
    };
    // A text of ASCII letters in a face of one advance is counted, its blanks at the end left out
    // as larghezzaTesto leaves them: a fitted row measures its texts at many sizes.
    auto misura = [&](Voce& e) {
        tipo(e);
        if (const double passo = e.ascii ? print::asciiPitch(font) : 0; passo > 0) {
            qsizetype n = e.t.size();
            while (n > 0 && e.t.at(n - 1) == u' ') --n;
            e.w = long(double(n) * passo);
        } else {
            e.w = long(larghezzaTesto(font, e.t));
        }
        ritorna();
    };
    // The texts between two fixed ones (or the row's ends) share the room between them.
    size_t i = 0;
    while (i < size_t(v.size())) {
        if (v[i].fisso) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < size_t(v.size()) && !v[j].fisso) ++j;
        const long a = i > 0 ? v[i - 1].p + v[i - 1].w + bianco : xInizio;
        const long b = j < size_t(v.size()) ? v[j].p - bianco : xFine;
        // Its own column: the room its layout gives it, else up to the next text's X. A given
        // room stops half a blank short of the fixed text after it (a long figure's letters).
        const long fermo = j < size_t(v.size()) ? v[j].p - bianco / 2 : b;
        auto proprio = [&](size_t k) {
            return v[k].largo > 0 ? std::min(v[k].largo, fermo - v[k].p)
                                  : (k + 1 < j ? v[k + 1].p - bianco : b) - v[k].p;
        };
        auto eccesso = [&] {
            long somma = 0;
            for (size_t k = i; k < j; ++k) somma += v[k].w + (k > i ? bianco : 0);
            return somma - (b - a);
        };
        // Each text as near its X as the others let it, a blank apart: it may move left into
        // the room the text before it leaves, keeping a third of it in its own column,
        // and right only within its own column, so that it stays under its heading. False
        // when the texts do not fit so.
        QVarLengthArray<long, 16> ultimo;
        auto posa = [&] {
            ultimo.resize(qsizetype(j - i));
            long limite = b;
            for (size_t k = j; k-- > i;) {
                ultimo[k - i] = std::min(std::max(v[k].p, v[k].p + proprio(k) - v[k].w), limite - v[k].w);
                if (ultimo[k - i] < v[k].p - v[k].w * 2 / 3) return false;
                limite = ultimo[k - i] - bianco;
            }
            long fine = a - bianco;
            for (size_t k = i; k < j; ++k) {
                v[k].x = std::min(ultimo[k - i], std::max(v[k].p, fine + bianco));
                if (v[k].x < fine + bianco) return false;
                fine = v[k].x + v[k].w;
            }
            return true;
        };
        // Smaller, each text wider than its column a step at a time, while that is needed.
        auto riduci = [&] {
            while (!posa()) {
                bool ridotto = false;
                for (size_t k = i; k < j; ++k)
                    if (v[k].w > proprio(k) && v[k].corpo - 0.25 >= v[k].minimo) {
                        v[k].corpo -= 0.25;
                        misura(v[k]);
                        ridotto = true;
                    }
                if (!ridotto) return false;
            }
            return true;
        };
        // Most rows fit as they are given.
        bool entrano = v[i].p >= a;
        for (size_t k = i; k < j && entrano; ++k) entrano = v[k].w <= proprio(k);
        if (entrano) {
            i = j;
            continue;
        }
        for (size_t k = i; k < j; ++k) copia(v[k]);
        const QVarLengthArray<Voce, 16> interi(v.begin() + long(i), v.begin() + long(j));
        // A text a little wider than its column first goes a point smaller at its own place,
        // so that the columns stay where the layout puts them.
        bool fermi = true;
        for (size_t k = i; k < j && fermi; ++k) {
            while (v[k].w > proprio(k) && v[k].corpo - 0.25 >= std::max(v[k].minimo, v[k].corpoOriginale - 1)) {
                v[k].corpo -= 0.25;
                misura(v[k]);
            }
            fermi = v[k].w <= proprio(k) && (k > i || v[k].p >= a);
        }
        if (fermi) {
            i = j;
            continue;
        }
        std::copy(interi.begin(), interi.end(), v.begin() + long(i));
        bool posati = riduci();
        if (!posati) {
            // Not even smaller: the text furthest past its column (a description or a name)
            // gives way, cut to its column in the smallest type, the others as small as they
            // need; then the next one. The dates, numbers and codes beside them keep every letter.
            std::copy(interi.begin(), interi.end(), v.begin() + long(i));
            QVarLengthArray<bool, 16> tagliato(qsizetype(j - i), false);
            while (!posati) {
                size_t lungo = j;
                for (size_t k = i; k < j; ++k)
                    if (!tagliato[k - i] && v[k].w > proprio(k) &&
                        (lungo == j || v[k].w - proprio(k) > v[lungo].w - proprio(lungo)))
                        lungo = k;
                if (lungo == j) break;
                tagliato[lungo - i] = true;
                v[lungo].corpo = std::max(v[lungo].minimo, 1.0);
                misura(v[lungo]);
                const long e = eccesso();
                tipo(v[lungo]);
                const QString tutto = v[lungo].t;
                v[lungo].t = TAGLIAcolonna(font, tutto,
                                           double(e > 0 ? std::max(v[lungo].w - e, proprio(lungo)) : proprio(lungo)))
                                 .trimmed();
                ritorna();
                misura(v[lungo]);
                const QVarLengthArray<Voce, 16> prima(v.begin() + long(i), v.begin() + long(j));
                posati = riduci();
                // The others could not make way for that much of it: it gives up more of itself,
                // as little as lets them stand whole, but keeps at least half its own column
                // before another text is cut (two names beside each other both stay readable).
                tipo(v[lungo]);
                const int minimo = std::max(1, int(TAGLIAcolonna(font, tutto, double(proprio(lungo)) / 2).trimmed().size()));
                ritorna();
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
                            const int m = (si + no) / 2;
                            (prova(m) ? si : no) = m;
                        }
                    }
                    posati = prova(si > 0 ? si : no);
                }
            }
        }
        if (!posati) {
            // No room for all even so: each text is cut where the next one begins.
            long fine = a - bianco;
            for (size_t k = i; k < j; ++k) {
                const long destra = k + 1 < j ? v[k + 1].p - bianco : b;
                v[k].x = std::max(fine + bianco, std::min(v[k].p, destra - v[k].w));
                if (v[k].x + v[k].w > destra) {
                    tipo(v[k]);
                    v[k].t = TAGLIAcolonna(font, v[k].t, double(destra - v[k].x)).trimmed();
                    ritorna();
                    misura(v[k]);
                }
                fine = v[k].x + v[k].w;
            }
        }
        i = j;
    }
    inOrdine([](const Voce& a, const Voce& b) { return a.ordine < b.ordine; });
    size_t prossimo = 0;
    auto vuoto = [&](const TestoRiga& r) {
        font.size = r.corpo > 0 ? r.corpo : corpo;
        font.bold = grassetto || r.grassetto;
        STAMPAtesto(r.testo, y + r.abbassa, r.x, colour, mode, printer);
    };
    for (const Voce& e : v) {
        for (; prossimo < size_t(vuoti.size()) && vuoti[prossimo] < e.ordine; ++prossimo) vuoto(testi[vuoti[prossimo]]);
        tipo(e);
        // A text left at its place is drawn as it was given, its blanks in front included.
        const TestoRiga& data = testi[e.ordine];
        const QStringView intero = QStringView(data.testo).sliced(e.b, e.fine - e.b);
        // A text never copied still reads its given letters.
        const bool intatto = !e.copiato || lettere(e) == intero;
        if (e.x == e.p && e.corpo == e.corpoOriginale && intatto)
            STAMPAtesto(data.testo, y + e.abbassa, data.x, colour, mode, printer);
        else
            STAMPAtesto(e.copiato ? e.t : lettere(e).toString(), y + e.abbassa, e.x, colour, mode, printer);
        segnaAdattato(mode, e.tracciato, e.minimo, intatto ? QString() : intero.toString());
    }
    for (; prossimo < size_t(vuoti.size()); ++prossimo) vuoto(testi[vuoti[prossimo]]);
    ritorna();
}

bool TOGLIEtagliato(const QString& intero, const QString& mode) {
    auto togli = [&](print::Printer& p) {
        std::vector<print::Item>& v = p.currentPage().items;
        for (auto it = v.rbegin(); it != v.rend(); ++it)
            if (it->kind == print::ItemKind::Text && !it->wholeText().isEmpty() && it->wholeText() == intero) {
                v.erase(std::next(it).base());
                return true;
            }
        return false;
    };
    PrintRun& r = run();
    const bool tolto = togli(r.MIAimg);
    if (printsToo(mode) && r.printer) togli(*r.printer);
    return tolto;
}

long STAMPAblocco(const QStringList& righe, long x, long y, double larghezza, long fondo, long passo, qint32 colour,
                  const QString& mode, const QString& printer, double corpoMinimo) {
    const int n = int(righe.size());
    if (n == 0) return y;
    print::Font& font = run().MIAimg.font;
    const double corpo = font.size;
    long step = passo;
    // Lines closer than their letters' height would run into each other: below that the type
    // gets smaller.
    while (true) {
        const double h = print::textHeight(font);
        const long spazio = fondo - y - long(h);
        step = n > 1 ? qMin(passo, spazio / (n - 1)) : passo;
        const bool entra = n > 1 ? step >= 0.85 * h : spazio >= 0;
        if (entra || font.size - 0.25 < print::kCorpoLeggibile) break;
        font.size -= 0.25;
    }
    // A line keeps a blank clear of the block beside it, and is printed whole in a smaller type
    // before it is cut: a long e-mail address is read whole.
    const double posto = larghezza - (larghezzaTesto(font, QStringLiteral(" x")) - larghezzaTesto(font, QStringLiteral("x")));
    for (const QString& t : righe) {
        STAMPAtestoColonna(t, y, x, posto, colour, mode, printer, corpoMinimo);
        // The block's own type is the layout's; it closes up and goes smaller as a whole first.
        const print::Item& it = run().MIAimg.currentPage().items.back();
        segnaAdattato(mode, corpo, leggibile(std::min({corpoMinimo, font.size, corpo}), corpo), it.wholeText());
        y += step;
    }
    font.size = corpo;
    return y;
}

double CENTRAtesto(const QString&, const QString&, const QString&) { return run().MIAimg.Width / 2.0; }

// --- print modules ---------------------------------------------------------------------------------

namespace {
QHash<QString, PrintModule>& modules() {
    static QHash<QString, PrintModule> m;
    return m;
}
} // namespace

void registerPrintModule(const QString& name, PrintModule module) { modules().insert(name.toUpper(), std::move(module)); }
void unregisterPrintModule(const QString& name) { modules().remove(name.toUpper()); }
const PrintModule* findPrintModule(const QString& name) {
    auto it = modules().constFind(name.toUpper());
    return it == modules().constEnd() ? nullptr : &it.value();
}

// --- the print entry ----------------------------------------------------------------------------

namespace {
PrintEntry& entry() {
    static PrintEntry e;
    return e;
}
PrinterChooser& chooser() {
    static PrinterChooser c;
    return c;
}
} // namespace

PrintRequest makePrintRequest(const QString& mode, const QString& code, const QString& module, float copies,
                              const QString& caller, db::Recordset* rs1, db::Recordset* rs2, db::Recordset* rs3,
                              const QString& printer, const QString& orientation, const QString& firma,
                              const QString& privacy, bool datiFiscali, bool newOpe, const QString& riepilogo,
                              db::Recordset* rs4) {
    PrintRequest r;
    r.mode = mode.toUpper();
    r.code = code.toUpper();
    r.module = module.toUpper();
    r.copies = copies;
    r.caller = caller.toUpper();
    r.rs1 = rs1;
    r.rs2 = rs2;
    r.rs3 = rs3;
    r.printer = printer;
    r.orientation = orientation.toUpper() == QLatin1String("O") ? 2 : 1;
    r.firma = firma.toUpper() != QLatin1String("0");
    r.privacy = privacy != QLatin1String("0");
    r.datiFiscali = datiFiscali;
    r.newOpe = newOpe;
    r.riepilogo = riepilogo;
    r.rs4 = rs4;
    return r;
}

void STAmpe(const PrintRequest& request) {
    try {
        // The print reads what the caller has just saved (the fourth recordset is the
        // caller's own and is taken as it stands).
        for (db::Recordset* rs : {request.rs1, request.rs2, request.rs3})
            if (rs) rs->Requery();
        if (!entry()) {
            MsgBox(QStringLiteral("Attenzione: anteprima e stampa non sono disponibili in questa versione del programma."),
                   dialogs::vbExclamation);
            return;
        }
        entry()(request);
    } catch (const ProgramEnded&) {
        throw;
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: errore %1 durante la stampa %2: %3")
                   .arg(e.number())
                   .arg(request.code, e.description()),
               dialogs::vbCritical);
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Attenzione: errore durante la stampa %1: %2").arg(request.code, QString::fromUtf8(e.what())),
               dialogs::vbCritical);
    }
}

QString STAmpe(const QString& mode, const QString& code, const QString& module, float copies, const QString& caller,
               db::Recordset* rs1, db::Recordset* rs2, db::Recordset* rs3, const QString& printer,
               const QString& orientation, const QString& firma, const QString& privacy, bool datiFiscali,
               bool newOpe, const QString& riepilogo, db::Recordset* rs4) {
    STAmpe(makePrintRequest(mode, code, module, copies, caller, rs1, rs2, rs3, printer, orientation, firma, privacy,
                            datiFiscali, newOpe, riepilogo, rs4));
    return QString();
}

void setPrintEntry(PrintEntry e) { entry() = std::move(e); }
bool hasPrintEntry() { return bool(entry()); }

// --- printer choice -------------------------------------------------------------------------------

QString CAMBIAstampante(const QString& caller, const QString& printer, const QString& kind) {
    if (chooser()) return chooser()(caller, printer, kind);
    const QString chosen = dialogs::provider().choosePrinter(printer);
    if (chosen.isEmpty()) return QString();
    return chosen + QStringLiteral("--1----2--");
}

void setPrinterChooser(PrinterChooser c) { chooser() = std::move(c); }

namespace {
// The code of a combo entry "caption --(CODE)", upper case, as the combo helpers read it;
// a text without the marker gives no code.
QString entryCode(const QString& entryText) {
    const QString text = entryText.toUpper();
    const int at = text.indexOf(QLatin1String(" --("));
    if (at < 0) return QString();
    QString rest = text.mid(at + 4);
    const int close = rest.indexOf(QLatin1Char(')'));
    if (close >= 0) rest = rest.left(close);
    return rest.left(14).trimmed();
}
} // namespace

PrinterChoice parsePrinterChoice(const QString& answer) {
    PrinterChoice c;
    const int one = answer.indexOf(QLatin1String("--1--"));
    if (one >= 0) c.printer = answer.left(one);
    const QString afterOne = one >= 0 ? answer.mid(one + 5) : QString();
    const int two = afterOne.indexOf(QLatin1String("--2--"));
    const QString first = two >= 0 ? afterOne.left(two) : afterOne;
    const QString second = two >= 0 ? afterOne.mid(two + 5).left(50) : QString();
    c.layout1 = entryCode(first);
    c.layout2 = entryCode(second);
    if (c.layout1.isEmpty()) c.layout1 = QStringLiteral("SN");
    if (c.layout2.isEmpty()) c.layout2 = QStringLiteral("SN");
    return c;
}

QString applyPrinterChoice(const QString& name) {
    const QString found = print::findPrinter(name);
    if (!found.isEmpty()) ctx().STAMPANTEcorrente = found;
    return found;
}

} // namespace velmo::print
