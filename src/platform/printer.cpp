// The recording page-drawing object and its text measures.
#include "platform/printer.h"

#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <vector>
#include <utility>

namespace velmo::print {

QColor vbColor(qint32 bgr) {
    const quint32 v = static_cast<quint32>(bgr) & 0xFFFFFFu;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QString pdfPrinterName() { return QStringLiteral("Salva come PDF"); }

QStringList installedPrinters() {
    QStringList names;
    for (const auto& p : dialogs::provider().printers())
        if (!p.deviceName.isEmpty()) names << p.deviceName;
    if (!names.contains(pdfPrinterName(), Qt::CaseInsensitive)) names << pdfPrinterName();
    return names;
}

QString findPrinter(const QString& name) {
    if (name.isEmpty()) return {};
    for (const auto& p : installedPrinters())
        if (p.compare(name, Qt::CaseInsensitive) == 0) return p;
    return {};
}

QString defaultPrinter() {
    for (const auto& p : dialogs::provider().printers())
        if (p.isDefault && !p.deviceName.isEmpty()) return p.deviceName;
    return {};
}

QString printerForMessage(const QString& deviceName) {
    if (!deviceName.isEmpty()) return deviceName;
    const QString predefinita = defaultPrinter();
    return predefinita.isEmpty() ? QStringLiteral("predefinita") : QStringLiteral("predefinita ") + predefinita;
}

// --- fonts -------------------------------------------------------------------------------------

namespace {
QFont qfont(const Font& f) {
    installPrintFaces();
    QFont q(printFace(f.name));
    const QString face = q.family();
    q.setStyleHint(face.endsWith(QLatin1String("Mono"))    ? QFont::TypeWriter
                   : face.endsWith(QLatin1String("Serif")) ? QFont::Serif
                                                            : QFont::SansSerif);
    // One pixel is one twip: the measures come out in twips on every device. Hinting would fit
    // the advances to whole pixels as the machine's font settings say.
    q.setPixelSize(qMax(1, qRound(f.size * TwipsPerPoint)));
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

// A print measures thousands of texts in a few fonts: each font's metrics are made once (and
// let go with the application, before the fonts they hold are).
struct Voce {
    Font font;
    QFontMetricsF metriche;
    // A fixed-pitch face gives every character it has one advance: a text of those characters is
    // as wide as their count times it, the same figure its shaping gives, without shaping it.
    // 0 when the probe shows another advance, kerning or a ligature.
    double passo = 0;
    double alto = 0, ascesa = 0;
    // Per character below kTabella: 0 not looked at yet, 1 takes the advance, 2 shaped.
    std::vector<unsigned char> uguali;
    // Whether every printable ASCII character takes it (-1: not asked yet): a text of those only,
    // most of a print's, is then counted without looking its characters up.
    signed char ascii = -1;
};
constexpr char16_t kTabella = 0x0800;

thread_local std::deque<Voce> metricheFatte;
// The fonts asked for last, the latest first: a row fitted to its columns goes back and forth
// between its own type and the smaller ones of its texts.
constexpr size_t kRecenti = 4;
thread_local std::array<Voce*, kRecenti> recenti{};
// And each font made by its size, a slot a quarter point (bold apart): a text fitted to its
// column goes down its sizes a step at a time, more of them than the latest ones hold.
constexpr size_t kPerCorpo = 512;
thread_local std::array<Voce*, kPerCorpo> perCorpo{};
// Only a slot: rounded without a call, as the sizes of a print come in quarter points.
size_t postoCorpo(const Font& f) { return (size_t(std::abs(f.size) * 4 + 0.5) * 2 + (f.bold ? 1 : 0)) % kPerCorpo; }
thread_local bool congedoChiesto = false;

// The size and style tell fonts apart before the name is compared; a name shared by both copies
// (as a run's texts share their font's) needs no comparing of its letters.
bool stesso(const Font& a, const Font& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           ((a.name.constData() == b.name.constData() && a.name.size() == b.name.size()) || a.name == b.name);
}

double passoFisso(const QFontMetricsF& m) {
    const double passo = m.horizontalAdvance(QLatin1Char('0'));
    // Pairs that kern or join in faces that have such tables.
    const QString prova = QStringLiteral("AVAWTaToVAYaL'Ty.,fiflffiff--->=<=!=wwwWW||rnl1I0Oo");
    return passo > 0 && m.horizontalAdvance(prova) == prova.size() * passo ? passo : 0;
}

Voce& voceDaCercare(const Font& f) {
    if (!congedoChiesto) {
        congedoChiesto = true;
        qAddPostRoutine([] {
            metricheFatte.clear();
            recenti.fill(nullptr);
            perCorpo.fill(nullptr);
            congedoChiesto = false;
        });
    }
    for (size_t i = 1; i < kRecenti && recenti[i]; ++i)
        if (stesso(recenti[i]->font, f)) {
            Voce* v = recenti[i];
            std::move_backward(recenti.begin(), recenti.begin() + long(i), recenti.begin() + long(i) + 1);
            return *(recenti[0] = v);
        }
    Voce*& posto = perCorpo[postoCorpo(f)];
    auto recente = [&posto](Voce* v) -> Voce& {
        std::move_backward(recenti.begin(), recenti.end() - 1, recenti.end());
        posto = v;
        return *(recenti[0] = v);
    };
    if (posto && stesso(posto->font, f))
        return recente(posto);
    std::deque<Voce>& voci = metricheFatte;
    for (Voce& v : voci)
        if (stesso(v.font, f))
            return recente(&v);
    if (voci.size() >= 64) {
        std::replace(recenti.begin(), recenti.end(), &voci.front(), static_cast<Voce*>(nullptr));
        std::stable_partition(recenti.begin(), recenti.end(), [](Voce* v) { return v != nullptr; });
        std::replace(perCorpo.begin(), perCorpo.end(), &voci.front(), static_cast<Voce*>(nullptr));
        voci.pop_front();
    }
    const QFont q = qfont(f);
    QFontMetricsF m(q);
    const double passo = passoFisso(m);
    voci.push_back({f, m, passo, m.height(), m.ascent(), {}});
    if (passo > 0)
        voci.back().uguali.assign(kTabella, 0);
    return recente(&voci.back());
}

// A row asks for the same few fonts many times over: the one asked for last costs a comparison,
// and one made before at its size the look at its slot.
inline Voce& voce(const Font& f) {
    if (Voce* v = recenti[0]; v && stesso(v->font, f))
        return *v;
    if (Voce* v = perCorpo[postoCorpo(f)]; v && stesso(v->font, f))
        return *v;
    return voceDaCercare(f);
}

const QFontMetricsF& metriche(const Font& f) { return voce(f).metriche; }

// A character the face has, drawn with its advance: letters, digits, marks of punctuation and
// symbols, the blank; controls, format characters, combining marks and surrogates are shaped.
bool prendePasso(Voce& v, QChar c) {
    const char16_t u = c.unicode();
    if (u >= kTabella)
        return false;
    unsigned char& k = v.uguali[u];
    if (k == 0) {
        bool buono;
        switch (c.category()) {
        case QChar::Letter_Uppercase: case QChar::Letter_Lowercase: case QChar::Letter_Titlecase:
        case QChar::Letter_Other: case QChar::Number_DecimalDigit: case QChar::Number_Letter:
        case QChar::Number_Other: case QChar::Punctuation_Connector: case QChar::Punctuation_Dash:
        case QChar::Punctuation_Open: case QChar::Punctuation_Close: case QChar::Punctuation_InitialQuote:
        case QChar::Punctuation_FinalQuote: case QChar::Punctuation_Other: case QChar::Symbol_Math:
        case QChar::Symbol_Currency: case QChar::Symbol_Modifier: case QChar::Symbol_Other:
        case QChar::Separator_Space:
            buono = v.metriche.inFont(c) && v.metriche.horizontalAdvance(c) == v.passo;
            break;
        default:
            buono = false;
        }
        k = buono ? 1 : 2;
    }
    return k == 1;
}
} // namespace

namespace {
bool daForma = false;
} // namespace

void shapeEveryText(bool on) { daForma = on; }

double fixedAdvance(const QFont& face) { return passoFisso(QFontMetricsF(face)); }

namespace {
// Whether every character of `text` takes the advance of the face of one advance `v`.
bool aPasso(Voce& v, QStringView text) {
    if (v.ascii < 0) {
        v.ascii = 1;
        for (char16_t c = 0x20; c < 0x7F && v.ascii; ++c)
            v.ascii = prendePasso(v, QChar(c)) ? 1 : 0;
    }
    bool ascii = v.ascii;
    for (QChar c : text)
        ascii &= char16_t(c.unicode() - 0x20) < 0x5F;
    if (!ascii)
        for (QChar c : text)
            if (!prendePasso(v, c))
                return false;
    return true;
}
} // namespace

bool textWidthFixed(const Font& font, QStringView text, double& width) {
    if (daForma)
        return false;
    Voce& v = voce(font);
    if (v.passo <= 0 || !aPasso(v, text))
        return false;
    width = text.size() * v.passo;
    return true;
}

double asciiPitch(const Font& font) {
    if (daForma)
        return 0;
    Voce& v = voce(font);
    if (v.passo <= 0)
        return 0;
    aPasso(v, {}); // looks the face's ASCII over, once
    return v.ascii == 1 ? v.passo : 0;
}

double textPitchFixed(const Font& font, QStringView text) {
    if (daForma)
        return 0;
    Voce& v = voce(font);
    // Every printable ASCII character taking the advance, an "x" does too.
    return v.passo > 0 && aPasso(v, text) && (v.ascii == 1 || aPasso(v, u"x")) ? v.passo : 0;
}

QFont toQFont(const Font& f) { return qfont(f); }

double textWidth(const Font& font, const QString& text) {
    double w;
    if (textWidthFixed(font, text, w))
        return w;
    return metriche(font).horizontalAdvance(text);
}
double textHeight(const Font& font) { return voce(font).alto; }
double textAscent(const Font& font) { return voce(font).ascesa; }

// --- styles and items ----------------------------------------------------------------------------

namespace {
struct Stili {
    std::mutex guardia;
    std::deque<Style> tutti; // never moved: the items point into it
    std::unordered_multimap<size_t, const Style*> perChiave;
};
Stili& stili() {
    // Let go with the process only: an item in a static page may outlive any static table.
    static Stili* s = new Stili;
    return *s;
}
size_t chiave(const Style& s) {
    const Font& f = s.font;
    // Equal styles hash alike: the colours by their value and whether they are set at all.
    return qHashMulti(0, f.name, f.size, f.bold, f.italic, f.underline, s.color.isValid(),
                      quint64(s.color.rgba64()), s.fill.isValid(), quint64(s.fill.rgba64()));
}
} // namespace

const Style* Style::of(const Style& style) {
    const size_t k = chiave(style);
    Stili& t = stili();
    std::lock_guard<std::mutex> chiuso(t.guardia);
    for (auto [a, b] = t.perChiave.equal_range(k); a != b; ++a)
        if (*a->second == style) return a->second;
    const Style* nuovo = &t.tutti.emplace_back(style);
    t.perChiave.emplace(k, nuovo);
    return nuovo;
}

const Style* Style::base() {
    static const Style* b = of(Style{});
    return b;
}

struct Item::Extra {
    QImage picture;
    QString wholeText;
};

const QImage& Item::picture() const {
    static const QImage nessuna;
    return extra_ ? extra_->picture : nessuna;
}

const QString& Item::wholeText() const {
    static const QString nessuno;
    return extra_ ? extra_->wholeText : nessuno;
}

void Item::setFont(const Font& f) { style_ = Style::of({f, style_->color, style_->fill}); }
void Item::setColor(const QColor& c) { style_ = Style::of({style_->font, c, style_->fill}); }
void Item::setFill(const QColor& c) { style_ = Style::of({style_->font, style_->color, c}); }

// An item keeps no extra part while it has neither a picture nor a whole text.
template <class T>
void Item::setExtra(T Extra::*campo, const T& valore) {
    if (!extra_ && valore.isNull()) return;
    auto e = std::make_shared<Extra>(extra_ ? *extra_ : Extra{});
    (*e).*campo = valore;
    if (e->picture.isNull() && e->wholeText.isNull())
        extra_.reset();
    else
        extra_ = std::move(e);
}

void Item::setPicture(const QImage& p) { setExtra(&Extra::picture, p); }
void Item::setWholeText(const QString& w) { setExtra(&Extra::wholeText, w); }

// --- the drawing object --------------------------------------------------------------------------

Printer::Printer() { startPage(); }
Printer::Printer(const QString& deviceName) : DeviceName(deviceName) { startPage(); }

void Printer::startPage() {
    current_ = Page{};
    current_.width = Width;
    current_.height = Height;
}

void Printer::setOrientation(int orientation) {
    orientation_ = orientation == 2 ? 2 : 1;
    if ((orientation_ == 2) == (Width < Height)) std::swap(Width, Height);
    if (current_.isEmpty()) {
        current_.width = Width;
        current_.height = Height;
    }
}

const Style* Printer::textStyle() {
    const Style* s = textStyle_;
    // A colour copied from the last text's is the same in every byte: told apart without
    // comparing it as a colour, as nearly every text of a print is.
    if (!s || !stesso(s->font, font) ||
        (std::memcmp(&s->color, &ForeColor, sizeof(QColor)) != 0 && !(s->color == ForeColor))) {
        textStyle_ = s = Style::of({font, ForeColor, QColor()});
        textHeight_ = textHeight(font);
    }
    return s;
}

void Printer::Print(const QString& text) {
    // Taken before the page grows: the text may be one of its own.
    QString testo = text;
    // Made in place with its values: a register's preview records a million texts.
    current_.items.emplace_back(ItemKind::Text, qRound(CurrentX), qRound(CurrentY), std::move(testo), textStyle());
    CurrentX = 0;
    CurrentY += textHeight_;
}

void Printer::markFitted(double layoutSize, double minimumSize, const QString& wholeText) {
    if (current_.items.empty() || current_.items.back().kind != ItemKind::Text) return;
    Item& it = current_.items.back();
    it.layoutSize = layoutSize;
    it.minimumSize = minimumSize > 0 ? minimumSize : layoutSize;
    if (!wholeText.isNull() || (it.hasExtras() && !it.wholeText().isNull())) it.setWholeText(wholeText);
}

void Printer::Line(int x1, int y1, int x2, int y2, const QColor& color) {
    Item it;
    it.kind = ItemKind::Line;
    it.x = x1, it.y = y1, it.x2 = x2, it.y2 = y2;
    it.setColor(color);
    current_.items.push_back(std::move(it));
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::Box(int x1, int y1, int x2, int y2, const QColor& color) {
    Item it;
    it.kind = ItemKind::Box;
    it.x = x1, it.y = y1, it.x2 = x2, it.y2 = y2;
    it.setColor(color);
    current_.items.push_back(std::move(it));
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::FilledBox(int x1, int y1, int x2, int y2, const QColor& border, const QColor& fill) {
    Item it;
    it.kind = ItemKind::FilledBox;
    it.x = x1, it.y = y1, it.x2 = x2, it.y2 = y2;
    it.setStyle(Style::of({Font{}, border, fill}));
    current_.items.push_back(std::move(it));
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::PaintPicture(const QImage& picture, int x, int y, int width, int height) {
    if (picture.isNull()) return;
    if (width <= 0 || height <= 0) {
        // The picture's own size: its pixels at its resolution (96 dpi when the file says none).
        const double dpmX = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() : 3780.0;
        const double dpmY = picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() : 3780.0;
        width = qRound(picture.width() / dpmX * 39.37007874 * TwipsPerInch);
        height = qRound(picture.height() / dpmY * 39.37007874 * TwipsPerInch);
    }
    Item it;
    it.kind = ItemKind::Picture;
    it.x = x, it.y = y, it.x2 = x + width, it.y2 = y + height;
    it.setPicture(picture);
    current_.items.push_back(std::move(it));
}

void Printer::PaintPage(const Page& page) {
    current_.items.insert(current_.items.end(), page.items.begin(), page.items.end());
}

double Printer::TextWidth(const QString& text) const { return textWidth(font, text); }
double Printer::TextHeight(const QString&) const { return textHeight(font); }

void Printer::Cls() {
    current_.items.clear();
    current_.width = Width;
    current_.height = Height;
    CurrentX = 0;
    CurrentY = 0;
}

Page Printer::takeImage() {
    Page p = std::move(current_);
    Cls();
    // The next page of a print is much like this one.
    current_.items.reserve(p.items.size());
    return p;
}

void Printer::NewPage() {
    finished_.push_back(std::move(current_));
    startPage();
    CurrentX = 0;
    CurrentY = 0;
}

std::vector<Page> Printer::pages() const {
    std::vector<Page> all = finished_;
    all.push_back(current_);
    return all;
}

JobSettings Printer::settings() const {
    JobSettings s;
    s.deviceName = DeviceName;
    s.copies = Copies;
    s.orientation = orientation_;
    s.paperBin = PaperBin;
    s.quality = PrintQuality;
    return s;
}

namespace {
int& rifiutati() {
    static int n = 0;
    return n;
}
} // namespace

bool Printer::EndDoc() {
    error_.clear();
    Job job;
    job.settings = settings();
    job.pages = std::move(finished_);
    // A new page asked for just before the end leaves an empty page: it is no sheet.
    if (!current_.isEmpty() || job.pages.empty()) job.pages.push_back(std::move(current_));
    finished_.clear();
    startPage();
    CurrentX = 0;
    CurrentY = 0;
    bool drawn = false;
    for (const auto& p : job.pages) drawn = drawn || !p.isEmpty();
    if (!drawn) return true;
    const bool inviato = sendToDevice(job, &error_);
    if (!inviato) ++rifiutati();
    return inviato;
}

int documentiRifiutati() { return rifiutati(); }

void Printer::KillDoc() {
    finished_.clear();
    startPage();
    CurrentX = 0;
    CurrentY = 0;
}

} // namespace velmo::print
