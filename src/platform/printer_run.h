#pragma once
// The print run and what every print module uses: the page surface, the kept page pictures
// and the page count of the preview window, the drawing primitives, the page services, the
// register of print modules, the one print entry (STAmpe) and the printer choice
// (CAMBIAstampante).
//
// They live here, beside the page-drawing object, so that every area can draw and print.
// The preview window and the printer chooser belong to the printing area, which only the full
// program links: it installs the real entry and chooser at start-up (printing::registerPrinting).
#include "platform/printer.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace velmo::db {
class Recordset;
}

namespace velmo::print {

// --- the print run -------------------------------------------------------------------------------

// Text widths measured once: a print fits thousands of cells to their columns, and a cut text
// is measured at lengths the texts after it share (the codes of a list begin alike). Each
// font's widths are kept apart; the widths measured least lately are let go, so that a long
// print keeps what repeats in little room. A width is what textWidth gives, to the last bit.
class MisureTesto {
public:
    double larghezza(const print::Font& font, const QString& testo);
    void clear();

private:
    struct Voce {
        print::Font font;
        QHash<QString, double> nuove, vecchie;
    };
    std::vector<Voce> voci_;
    size_t ultima_ = 0;
};

// The state of one print, owned by the preview window while it runs a print.
struct PrintRun {
    QString A_stavid;                 // mode: "S" prints while drawing, anything else previews
    print::Printer MIAimg;            // the page surface every module draws on
    // The printer job of mode "S": one printer for the whole run, whatever changes meanwhile.
    print::Printer* printer = nullptr;
    // Kept pages, page n in slot n - 1; a slot without a page holds no picture.
    std::vector<std::optional<print::Page>> PAGINEanteprima;
    int NUMEROpagine = 1;
    int ORIEntamento = 1;
    // The last CAMBIApagina kept the page without starting a new one: what is drawn after it
    // (an invoice's totals and foot) still belongs to that page until the run ends.
    bool paginaTenuta = false;
    MisureTesto misure;

    // Back to the state before the first page: NUMEROpagine 1 and two empty slots.
    void reset();
};

// The run being drawn, or nullptr outside a print.
PrintRun* currentRun();

// Whether a preview keeps its last print's pages after it closes, until its next print (the
// checks of the prints read them there); off, as in the program, it lets them go as it closes,
// so that the next print does not wait for them.
void conservaPagine(bool si);
bool pagineConservate();
// Makes a run the current one for its lifetime.
class RunScope {
public:
    explicit RunScope(PrintRun& run);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    PrintRun* previous_;
};

// --- page services -------------------------------------------------------------------------------

// True when Y has reached the limit (equality included).
bool CONTROLLAfinepagina(long limit, long y);
// Keeps the drawn page in slot NUMEROpagine - 1 (the slots grow to 0..NUMEROpagine); with the
// new-page flag on counts one page more and, in mode "S" (exactly), starts a new printer page.
// It neither clears the surface nor draws: the module does.
void CAMBIApagina(const QString& mode, const QString& printer, bool newPage);
// CAMBIApagina with the new-page flag on followed by the surface's Cls, the page moved into its
// slot instead of copied.
void NUOVApagina(const QString& mode, const QString& printer);
// End of the drawing of a run: a page kept without a new one takes what was drawn on the
// surface since, so the preview and the PDF show the same page as the printer.
void CHIUDEpagine(PrintRun& run);

// --- drawing primitives ----------------------------------------------------------------------------
// Row (Y) before column (X), twips from the top-left corner; colours as the language writes
// them (&HBBGGRR). Mode "S" repeats the drawing on the run's printer. The printer argument names
// the printer the caller was given; the run draws on its own job (one printer per print).

// Text with its top-left corner at (X, Y) in the surface's current font.
void STAMPAtesto(const QString& text, long y, long x, qint32 colour, const QString& mode, const QString& printer);
// Picture at its own size with its top-left corner at (X + 80, Y + 80).
void STAMPAimmagine(const QImage& picture, long y, long x, const QString& mode, const QString& printer);
// Frame or rule in the border colour, only while frames are printed (STAMPAcornici). Style ""
// or "B" (any case): the outline of the rectangle (X1, Y1)-(X2, Y2), a rule when one side is
// 0; any other style: the straight line from (X1, Y1) to (X2, Y2).
void STAMPAlinea(long y1, long x1, long x2, long y2, qint32 colour, qint32 fill, const QString& style,
                 const QString& mode, const QString& printer);
// A text fitted to a column `larghezza` twips wide in `font`, measured as the drawing measures
// it: whole when it fits; else broken between words over at most `righe` lines (a word wider
// than the column broken where it must), the last line cut to the column. Blanks at the end
// take no room; an empty text gives one empty line.
QStringList ADATTAcolonna(const print::Font& font, const QString& testo, double larghezza, int righe = 1);
// The first line of ADATTAcolonna: the text cut to the column.
QString TAGLIAcolonna(const print::Font& font, const QString& testo, double larghezza);
// Text at (X, Y) cut to a column `larghezza` twips wide in the surface's current font; with
// `corpoMinimo` a text too wide is first drawn smaller, down to that size (points), and cut
// only when even that is too wide. The surface's font is left as it was.
void STAMPAtestoColonna(const QString& text, long y, long x, double larghezza, qint32 colour, const QString& mode,
                        const QString& printer, double corpoMinimo = 0);
// A text fitted to a column `larghezza` twips wide over at most `righe` lines, read whole where it
// can be: on one line, smaller down to `corpoMinimo` points where it must; else broken between
// words over the fewest lines that hold it, at the largest of those sizes that lets them (a "-"
// that separates two parts is left out where the line breaks between them). A text made of parts
// joined by `traParti` (" - ") breaks only between them, each part whole on its line, where
// its parts let it; else between words. A text that even so does not fit is cut as ADATTAcolonna
// cuts it, at the smallest size.
struct RigheColonna {
    QStringList righe;
    double corpo = 0; // points
};
RigheColonna RIGHEcolonna(const print::Font& font, const QString& testo, double larghezza, int righe,
                          double corpoMinimo, const QString& traParti = {});
// RIGHEcolonna drawn from (X, Y) downwards, `passo` twips apart, in the surface's current font,
// which is left as it was. Returns the Y of the last line.
long STAMPAtestoRighe(const QString& text, long y, long x, double larghezza, int righe, long passo, double corpoMinimo,
                      qint32 colour, const QString& mode, const QString& printer, const QString& traParti = {});
// One text of a row at the X its layout gives it. A fixed text (an amount, lined up with the
// ones above it) is drawn as it is, in `corpo` points when given; the others may move. Its
// column runs `larghezza` twips from its X when given, else up to the next text; a text in a
// smaller type may stand `abbassa` twips lower, and one may be bold.
// `corpoMinimo` is how small it may go (0: as the row says; its own type: never smaller); one
// fitted `aPosto` goes smaller at its X down to that and is then cut to its room, before the row
// lays out the others. Each text drawn is marked with its type, its smallest and, when cut, its
// whole text (print::Item), for the print check.
struct TestoRiga {
    QString testo;
    long x = 0;
    bool fisso = false;
    double corpo = 0;
    long larghezza = 0;
    long abbassa = 0;
    bool grassetto = false;
    double corpoMinimo = 0;
    bool aPosto = false;
};
// The texts of one row at Y in the surface's current font, between `xInizio` and `xFine`, each a
// blank clear of the next. A text stands at its X when it fits its column; one wider than its
// column takes the room its neighbours leave (they move aside, never past a fixed text), then goes
// smaller (down to its own smallest, else `corpoMinimo` points), and only then is cut, at that size, where its room
// ends: the longest text first, as far as the texts after it need to stand whole (keeping at
// least half its own column), before the next one is cut. The font is left as it was.
void STAMPAriga(const std::vector<TestoRiga>& testi, long y, long xInizio, long xFine, double corpoMinimo, qint32 colour,
                const QString& mode, const QString& printer);
// Takes back the last text of the page, on the surface and on the run's printer, that a fitting
// routine cut short of `intero`: a layout that carries the whole text elsewhere (a row's second
// line). False when the page has no such text.
bool TOGLIEtagliato(const QString& intero, const QString& mode);
// Lines from (X, Y) downwards, `passo` twips apart, each kept a blank inside `larghezza` in the
// surface's current font, smaller (down to `corpoMinimo` points) before it is cut; more lines than the room down to `fondo` holds close up and, where they must,
// print smaller (so that a heading stays in its box). The font is left as it was. Returns the
// Y after the last line.
long STAMPAblocco(const QStringList& righe, long x, long y, double larghezza, long fondo, long passo, qint32 colour,
                  const QString& mode, const QString& printer, double corpoMinimo = 7);
// The centre of the page surface, in twips: callers place a centred heading at this value less
// an offset that suits it. The text does not take part.
double CENTRAtesto(const QString& text, const QString& mode, const QString& printer);

// --- print modules ---------------------------------------------------------------------------------

// What the preview window hands a print module: its members, in one place, in place of the
// module's argument list. Line arrays start at element 1 (element 0 unused).
struct PrintCall {
    QString A_MODULO;          // layout code
    QString A_cosa;            // print code
    QString A_origine;         // caller code
    QString A_stavid;          // mode as the module receives it ("V" for "ACQPRE")
    QString A_MIAST;           // printer
    QStringList RIGHEintestazione;  // company heading, 1..21
    QStringList RIGHEdestinatario;  // recipient block, 1..12
    db::Recordset* A_RS1 = nullptr;
    db::Recordset* A_RS2 = nullptr;
    db::Recordset* A_RS3 = nullptr;
    db::Recordset* A_RS4 = nullptr;
    bool A_FIRMA = false;
    bool A_privacy = false;
    bool A_DATISCALI = false;
    bool A_newope = false;
    float A_ncopie = 1;
    QString A_datiriepilogo;   // summary as the module receives it (empty for the shared lists)
    int ORIEntamento = 1;
    // "STAADOZ": the adoption consultation's check boxes as "0" or "1".
    QString rigaSeparazione;
    QString saltoProduttore;
};

using PrintModule = std::function<void(PrintCall&)>;
// Print modules are registered by name ("STAMPAfatture", "STAMPAddt" ...) by the area that
// builds them; the dispatcher of the preview window calls them by print code.
void registerPrintModule(const QString& name, PrintModule module);
void unregisterPrintModule(const QString& name);
const PrintModule* findPrintModule(const QString& name);

// --- the print entry ----------------------------------------------------------------------------

// One print as a window asks for it.
struct PrintRequest {
    QString mode;          // "S" print, anything else preview (upper-cased)
    QString code;          // print code (upper-cased)
    QString module;        // layout code (upper-cased)
    float copies = 1;
    QString caller;        // caller code (upper-cased)
    db::Recordset* rs1 = nullptr;
    db::Recordset* rs2 = nullptr;
    db::Recordset* rs3 = nullptr;
    QString printer;
    int orientation = 1;   // 1 portrait, 2 landscape
    bool firma = false;    // signature line
    bool privacy = false;  // privacy text
    bool datiFiscali = false;
    bool newOpe = false;
    QString riepilogo;     // summary text
    db::Recordset* rs4 = nullptr;
};

// The one entry through which the program prints or previews anything. The texts are taken as
// given: mode, code, layout, caller and signature flag are compared in capitals; orientation
// "O" (any case) is landscape; a signature or privacy flag other than "0" is on. Recordsets 1
// to 3 are requeried first so that the print reads what the caller has just saved. Returns the
// empty text. An unexpected error is reported in a message, never passed over.
QString STAmpe(const QString& mode, const QString& code, const QString& module, float copies, const QString& caller,
               db::Recordset* rs1, db::Recordset* rs2, db::Recordset* rs3, const QString& printer,
               const QString& orientation, const QString& firma, const QString& privacy, bool datiFiscali,
               bool newOpe, const QString& riepilogo, db::Recordset* rs4);
// The request as the entry above builds it (tests, and callers that prefer named members).
PrintRequest makePrintRequest(const QString& mode, const QString& code, const QString& module, float copies,
                              const QString& caller, db::Recordset* rs1, db::Recordset* rs2, db::Recordset* rs3,
                              const QString& printer, const QString& orientation, const QString& firma,
                              const QString& privacy, bool datiFiscali, bool newOpe, const QString& riepilogo,
                              db::Recordset* rs4);
void STAmpe(const PrintRequest& request);

using PrintEntry = std::function<void(const PrintRequest&)>;
// The printing area installs the preview window here; an empty function removes it (the
// reduced edition, which has no preview, then says so in a message).
void setPrintEntry(PrintEntry entry);
bool hasPrintEntry();

// --- printer choice -------------------------------------------------------------------------------

// Shows the printer and layout chooser for a document kind ("VEN-FAT", "VEN-PRE", "ACQ-CAR",
// "STA-ORD", "ANTEPRI", report kinds) and returns its answer: the printer name, "--1--", the
// first layout entry, "--2--", the second layout entry; "" when the user cancelled.
QString CAMBIAstampante(const QString& caller, const QString& printer, const QString& kind);
using PrinterChooser = std::function<QString(const QString& caller, const QString& printer, const QString& kind)>;
// The printing area installs its chooser; without one the system's printer dialog offers the
// printer alone.
void setPrinterChooser(PrinterChooser chooser);

// The answer of CAMBIAstampante split as every caller reads it.
struct PrinterChoice {
    QString printer;   // text before "--1--" ("" when missing)
    QString layout1;   // code of the first layout entry; "SN" when empty
    QString layout2;   // code of the second layout entry (its first 50 characters); "SN" when empty
};
PrinterChoice parsePrinterChoice(const QString& answer);
// Makes the installed printer named `name` (without regard to case) the program's current
// printer (ctx().STAMPANTEcorrente) and returns its device name; "" when none is named so,
// and the current printer stays.
QString applyPrinterChoice(const QString& name);

} // namespace velmo::print
