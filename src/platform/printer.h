#pragma once
// The page-drawing object: the printer and the picture box of the original platform in one.
//
// Drawing never touches a device: every text, line, box and picture is recorded, page by
// page, as a display list in twips (1/1440 inch, from the top-left corner, Y downwards).
// The list is then painted by a back end: the preview widget (PageView), a real printer
// (QPrinter through CUPS) or a PDF file (QPdfWriter). Tests read the list.
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QFont;
class QPainter;

namespace velmo::print {

constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerPoint = 20;

// A4, the page of a printer that reports nothing else.
constexpr int A4WidthTwips = 11906;
constexpr int A4HeightTwips = 16838;

// A colour number as the language writes it (&HBBGGRR) turned into a colour.
QColor vbColor(qint32 bgr);

struct Font {
    QString name = QStringLiteral("Courier New");
    double size = 9.75; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class ItemKind { Text, Line, Box, FilledBox, Picture };

// The smallest type a customer reads on paper (points): no print draws a text smaller.
inline constexpr double kCorpoLeggibile = 6.5;

// How an item is drawn: a text's font and colour, a line's or box's stroke and fill. Each is kept
// once for the whole program and shared by every item drawn so: a print's thousands of texts
// come in a few fonts and colours.
struct Style {
    Font font;     // text only
    QColor color;  // text, stroke
    QColor fill;   // filled box
    bool operator==(const Style&) const = default;
    // The program's one copy of a style; it lasts as long as the program.
    static const Style* of(const Style& style);
    // A default item's: the default font, no colour.
    static const Style* base();
};

// One recorded drawing operation. A text carries only what most texts need; its style is shared
// and a picture, or the whole text a fitting cut short, go with the few items that have one.
struct Item {
    ItemKind kind = ItemKind::Text;
    int x = 0, y = 0;   // text: top-left corner; line and box: first corner; picture: top-left
    int x2 = 0, y2 = 0; // line and box: second corner; picture: bottom-right corner
    QString text;       // text only
    // Text only, where a print fitted the text to its room (printer_run.h): the type its layout
    // gives it and the smallest it lets it go (0: not fitted), and (wholeText) the whole text
    // where it was cut short. The print check reads them; nothing is drawn of them.
    double layoutSize = 0;
    double minimumSize = 0;

    Item() = default;
    Item(ItemKind k, int x1, int y1, QString t, const Style* s)
        : kind(k), x(x1), y(y1), text(std::move(t)), style_(s) {}

    const Style& style() const { return *style_; }
    const Font& font() const { return style_->font; }
    const QColor& color() const { return style_->color; }
    const QColor& fill() const { return style_->fill; }
    const QImage& picture() const;
    const QString& wholeText() const;
    // Whether it has a picture or a whole text at all: most texts have neither.
    bool hasExtras() const { return extra_ != nullptr; }
    void setStyle(const Style* s) { style_ = s; }
    void setFont(const Font& font);
    void setColor(const QColor& color);
    void setFill(const QColor& fill);
    void setPicture(const QImage& picture);
    void setWholeText(const QString& wholeText);

private:
    struct Extra;
    template <class T> void setExtra(T Extra::*campo, const T& valore);
    const Style* style_ = Style::base();
    std::shared_ptr<const Extra> extra_;
};

struct Page {
    int width = A4WidthTwips;
    int height = A4HeightTwips;
    std::vector<Item> items;
    bool isEmpty() const { return items.empty(); }
};

// What travels with the pages to a device.
struct JobSettings {
    QString deviceName;
    int copies = 1;
    int orientation = 1;   // 1 portrait, 2 landscape
    int paperBin = 99;     // 99: leave the printer's bin alone
    int quality = 0;       // the language's print quality (-4 high ... -1 draft); 0 leaves it
    QString title = QStringLiteral("Velmomax");
};

struct Job {
    JobSettings settings;
    std::vector<Page> pages;
};

// The device name of the pseudo-printer that saves the pages as a PDF file.
QString pdfPrinterName();
// The installed printers (from the dialogs provider) followed by the PDF pseudo-printer.
QStringList installedPrinters();
// The installed printer whose device name equals `name` without regard to case, or "".
QString findPrinter(const QString& name);
// The system's default printer, or "" when it has none. A job with no device name goes there.
QString defaultPrinter();
// How a message names the printer of a job: its device name, or, with none, "predefinita" and
// the default printer's name when the system has one.
QString printerForMessage(const QString& deviceName);
// The paper of a printer in twips, portrait (A4 when the system tells nothing about it).
QSize printerPaper(const QString& deviceName);

// The page-drawing object.
class Printer {
public:
    Printer();
    explicit Printer(const QString& deviceName);

    // Device and job settings.
    QString DeviceName;
    int Copies = 1;
    int PrintQuality = 0;
    int PaperBin = 99;

    // Page size in twips; the scale is always twips, so ScaleWidth/ScaleHeight are the same.
    int Width = A4WidthTwips;
    int Height = A4HeightTwips;
    int ScaleWidth() const { return Width; }
    int ScaleHeight() const { return Height; }
    // 1 portrait, 2 landscape: swaps width and height when the page lies the other way.
    int Orientation() const { return orientation_; }
    void setOrientation(int orientation);

    // Drawing state.
    double CurrentX = 0;
    double CurrentY = 0;
    Font font;
    QColor ForeColor = Qt::black;

    // Text at (CurrentX, CurrentY), top-left corner, in the current font and ForeColor; then
    // the position moves to the start of the next line, as the language's Print does.
    void Print(const QString& text);
    // The last text printed was fitted to its room: its layout's type, the smallest it may go
    // (0: its layout's) and, when it was cut short, the whole text.
    void markFitted(double layoutSize, double minimumSize, const QString& wholeText = QString());
    // Straight line between two points.
    void Line(int x1, int y1, int x2, int y2, const QColor& color);
    // Outline of the rectangle with corners (x1, y1) and (x2, y2).
    void Box(int x1, int y1, int x2, int y2, const QColor& color);
    void FilledBox(int x1, int y1, int x2, int y2, const QColor& border, const QColor& fill);
    // Picture with its top-left corner at (x, y); width and height in twips, 0 for the
    // picture's own size.
    void PaintPicture(const QImage& picture, int x, int y, int width = 0, int height = 0);
    // A whole recorded page drawn over the current one at (0, 0) (printing a kept page).
    void PaintPage(const Page& page);

    // Measures in twips in the current font.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("Ag")) const;

    // Clears the current page and puts the position at 0, 0.
    void Cls();
    // Ends the current page and starts the next.
    void NewPage();
    // Ends the document: an empty page left after the last drawn one is dropped (no blank
    // sheet), and the pages go to the device. False when the device refused them (error()
    // tells why; empty when the user cancelled). A document without any drawing sends nothing.
    bool EndDoc();
    // Drops the document without sending it.
    void KillDoc();

    // Number of the page being drawn, from 1.
    int PageNumber() const { return static_cast<int>(finished_.size()) + 1; }
    const Page& currentPage() const { return current_; }
    // The page being drawn, for a layout that moves what it has just drawn (a cell carried onto
    // its row's second line).
    Page& currentPage() { return current_; }
    // A copy of the page being drawn (the picture box's Image).
    Page Image() const { return current_; }
    // The page drawn so far, the surface left as Cls leaves it.
    Page takeImage();
    // Finished pages followed by the page being drawn.
    std::vector<Page> pages() const;
    const QString& error() const { return error_; }
    JobSettings settings() const;

private:
    void startPage();
    // The style of the texts printed last, and its line's height: the next text most often
    // shares them.
    const Style* textStyle();
    const Style* textStyle_ = nullptr;
    double textHeight_ = 0;
    Page current_;
    std::vector<Page> finished_;
    int orientation_ = 1;
    QString error_;
};

// The font as painted: one pixel is one twip, so measures and drawing agree on every device; the
// face is the print face of the layout's (printFace), unhinted, so a page measures the same on
// every machine.
QFont toQFont(const Font& font);
// The face a layout's font is drawn in: the layouts name the faces of the original workstation
// ("Courier New", "Arial", "Times New Roman", in any case), each drawn in the program's own face
// of the same widths (Liberation Mono, Sans and Serif, data/fonts); another name by its kind
// (Courier or mono, sans, Times or serif), the rest sans serif.
QString printFace(const QString& layoutFace);
// Makes the program's print faces known to the fonts of the application, once; the windows'
// faces stay the desktop's. False when they could not be loaded (the prints then take the
// machine's substitutes).
bool installPrintFaces();
// Measures of a text in a font, in twips.
double textWidth(const Font& font, const QString& text);
// The width of a text in a fixed-pitch face from its one advance, the figure shaping gives:
// false when the face measures no one advance (its flags are not asked) or the text holds a
// character that may not take it (textWidth then shapes it).
bool textWidthFixed(const Font& font, QStringView text, double& width);
// The one advance of a fixed-pitch face when every character of `text`, and an "x", takes it
// (textWidthFixed of a text of them is their count times it); 0 otherwise.
double textPitchFixed(const Font& font, QStringView text);
// The one advance of a fixed-pitch face that every printable ASCII character takes: a text of
// those characters alone is as wide as their count times it, the figure textWidthFixed gives; 0
// when the face has no such advance (textWidthFixed then looks at the text's characters).
double asciiPitch(const Font& font);
// Every text shaped for its width, fixed-pitch or not: what the comparisons of the tests set.
void shapeEveryText(bool on);
// The one advance of a face, decided by measuring it (a probe of pairs that kern or join in
// other faces), never by its fixed-pitch flag, which some faces of one advance lack; 0 when it
// has none.
double fixedAdvance(const QFont& face);
double textHeight(const Font& font);
double textAscent(const Font& font);

// --- back ends --------------------------------------------------------------------------------

// Paints a page on a painter whose unit is one twip.
void renderPage(QPainter& painter, const Page& page);
// Writes the pages as a PDF file (host path). False with `error` filled on failure.
bool writePdf(const QString& hostPath, const std::vector<Page>& pages, QString* error = nullptr,
              const QString& title = QString());
// Prints the pages on an installed printer through the system's print service.
bool printPages(const JobSettings& settings, const std::vector<Page>& pages, QString* error = nullptr);
// Where EndDoc sends a document: the PDF pseudo-printer asks for a file name and writes it,
// any other device prints through printPages. False on failure (error filled) or when the user
// cancelled the file name (error empty).
bool sendToDevice(const Job& job, QString* error);

// How many documents the devices refused (EndDoc false: an error, or the PDF file name
// cancelled) since the program started: a caller that records a print as done compares it
// before and after the print.
int documentiRifiutati();

// Tests and tools replace the device with a sink that receives every finished document;
// an empty function restores the devices.
using OutputSink = std::function<bool(const Job& job, QString* error)>;
void setOutputSink(OutputSink sink);

// The preview surface: one recorded page, painted white, at a zoom (1.0: its real size on
// the screen).
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);
    void setPage(const Page& page);
    void clear();
    const Page& page() const { return page_; }
    bool hasPage() const { return hasPage_; }
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Page page_;
    bool hasPage_ = false;
    double zoom_ = 1.0;
};

} // namespace velmo::print
