/*
 * Holds a sheet as sparse maps keyed by zero-based row and column, and turns them into a workbook
 * on request. Text addresses go through cellAddress, or intervallo for ranges, and a text that
 * does not parse leaves the maps as they were. A number format can sit on a cell and on its
 * column: stile and exportTo both let the cell's own win. exportTo only reads the maps, so the
 * sheet can be edited and saved again; built without the xlsxwriter header, it just returns false.
 */
#include "platform/sheet.h"

#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <set>
#include <vector>

#if __has_include(<xlsxwriter.h>)
#include <xlsxwriter.h>
#define VELMO_XLSX 1
#endif

namespace velmo::sheet {

std::optional<std::pair<int, int>> Foglio::cellAddress(const QString& testo) {
    static const QRegularExpression re(QStringLiteral("^\\s*([A-Za-z]{1,2})(\\d{1,6})\\s*$"));
    const QRegularExpressionMatch m = re.match(testo);
    if (!m.hasMatch())
        return std::nullopt;
    // The letters are a base-26 number with A as 1: in "AB12", A gives 1, then B gives 1 * 26 + 2
    // = 28, so the result is row 11, column 27. The pattern's limits of two letters and six digits
    // keep both numbers far from overflow.
    int colonna = 0;
    for (QChar c : m.captured(1).toUpper())
        colonna = colonna * 26 + (c.unicode() - u'A' + 1);
    const int riga = m.captured(2).toInt();
    // Row 0 matches the pattern but would become index -1.
    if (riga < 1)
        return std::nullopt;
    return std::make_pair(riga - 1, colonna - 1);
}

bool Foglio::intervallo(const QString& testo, Chiave& da, Chiave& a) const {
    const QStringList parti = testo.split(QRegularExpression(QStringLiteral("[-:]")));
    if (parti.size() > 2)
        return false;
    // A single address has one part, which is both first and last: a range of one cell.
    const auto primo = cellAddress(parti.first());
    const auto ultimo = cellAddress(parti.last());
    if (!primo || !ultimo)
        return false;
    // The corners may come in any order: "B7:A2" gives da (1, 0) and a (6, 1), so the callers'
    // loops can count upwards.
    da = {std::min(primo->first, ultimo->first), std::min(primo->second, ultimo->second)};
    a = {std::max(primo->first, ultimo->first), std::max(primo->second, ultimo->second)};
    return true;
}

void Foglio::clear() {
    valori_.clear();
    stili_.clear();
    larghezze_.clear();
    formatiColonna_.clear();
}

void Foglio::setValue(const QString& cella, const QVariant& valore) {
    const auto k = cellAddress(cella);
    if (!k)
        return;
    valori_[*k] = valore;
}

QVariant Foglio::value(const QString& cella) const {
    const auto k = cellAddress(cella);
    if (!k)
        return {};
    const auto it = valori_.find(*k);
    // Looked up with find, as reading through the index operator would add an empty entry that
    // lastRow then counts.
    return it == valori_.end() ? QVariant() : it->second;
}

void Foglio::setFont(const QString& testo, std::optional<bool> grassetto, std::optional<int> dimensione) {
    Chiave da, a;
    if (!intervallo(testo, da, a))
        return;
    for (int r = da.first; r <= a.first; ++r)
        for (int c = da.second; c <= a.second; ++c) {
            // Creates a default style where there was none, so a cell without a value is still
            // exported, as a blank one. An argument left as nullopt keeps what an earlier call
            // set.
            Stile& s = stili_[{r, c}];
            if (grassetto)
                s.grassetto = *grassetto;
            if (dimensione)
                s.dimensione = *dimensione;
        }
}

void Foglio::setFontColor(const QString& testo, int rgb) {
    Chiave da, a;
    if (!intervallo(testo, da, a))
        return;
    for (int r = da.first; r <= a.first; ++r)
        for (int c = da.second; c <= a.second; ++c)
            stili_[{r, c}].colore = rgb;
}

void Foglio::setNumberFormat(const QString& cella, const QString& formato, bool interaColonna) {
    const auto k = cellAddress(cella);
    if (!k)
        return;
    stili_[*k].formato = formato;
    if (interaColonna)
        formatiColonna_[k->second] = formato;
}

void Foglio::setColumnWidth(const QString& testo, double pixel) {
    Chiave da, a;
    if (!intervallo(testo, da, a))
        return;
    // The rows of the range are ignored but must be there: "A1:C1" sets columns 0 to 2, while
    // "A:C" does not parse.
    for (int c = da.second; c <= a.second; ++c)
        larghezze_[c] = pixel;
}

Stile Foglio::stile(const QString& cella) const {
    const auto k = cellAddress(cella);
    if (!k)
        return {};
    const auto it = stili_.find(*k);
    Stile s = it == stili_.end() ? Stile{} : it->second;
    // An empty format counts as none, so a cell cannot use it to opt out of its column's format.
    if (s.formato.isEmpty())
        s.formato = columnFormat(k->second);
    return s;
}

std::optional<double> Foglio::columnWidth(int colonna) const {
    const auto it = larghezze_.find(colonna);
    if (it == larghezze_.end())
        return std::nullopt;
    return it->second;
}

QString Foglio::columnFormat(int colonna) const {
    const auto it = formatiColonna_.find(colonna);
    return it == formatiColonna_.end() ? QString() : it->second;
}

int Foglio::lastRow() const {
    int ultima = 0;
    // Styled cells without a value do not count, but a stored null value does.
    for (const auto& [k, v] : valori_)
        ultima = std::max(ultima, k.first + 1);
    return ultima;
}

#ifdef VELMO_XLSX
namespace {

// Pixels to the file's width unit (characters of the default font).
double caratteri(double pixel) {
    // The two formulas meet at 12 pixels, both giving 1 character; 75 pixels give (75 - 5) / 7 =
    // 10.
    return pixel <= 12 ? pixel / 12.0 : (pixel - 5) / 7.0;
}

// Makes one workbook format per distinct style and hands it out again for equal ones. The formats
// belong to the workbook, which frees them as it closes, so the pointers must not be used after
// that.
class Formati {
public:
    explicit Formati(lxw_workbook* wb) : wb_(wb) {}
    lxw_format* per(const Stile& s) {
        if (s == Stile{})
            return nullptr;
        for (auto& [stile, f] : fatti_)
            if (stile == s)
                return f;
        lxw_format* f = workbook_add_format(wb_);
        if (s.grassetto)
            format_set_bold(f);
        if (s.dimensione > 0)
            format_set_font_size(f, s.dimensione);
        // 0 is black, a real colour, hence the test against -1's side rather than for non-zero.
        if (s.colore >= 0)
            format_set_font_color(f, static_cast<lxw_color_t>(s.colore));
        if (!s.formato.isEmpty())
            format_set_num_format(f, s.formato.toUtf8().constData());
        fatti_.emplace_back(s, f);
        return f;
    }

private:
    lxw_workbook* wb_;
    std::vector<std::pair<Stile, lxw_format*>> fatti_;
};

} // namespace
#endif

bool Foglio::exportTo(const QString& winPath) const {
#ifdef VELMO_XLSX
    const QString destinazione = files::hostPath(winPath);
    if (destinazione.isEmpty() || !QFileInfo(QFileInfo(destinazione).absolutePath()).isDir() ||
        QFileInfo(destinazione).isDir())
        return false;
    // Written beside the target and renamed over it: never half a file under the real name.
    const QString provvisorio = destinazione + QStringLiteral(".velmo-tmp");
    // A temporary file left by an interrupted export would otherwise be in the way.
    QFile::remove(provvisorio);
    lxw_workbook* wb = workbook_new(QFile::encodeName(provvisorio).constData());
    if (!wb)
        return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    Formati formati(wb);
    // Columns with a width, a format or both, each once: worksheet_set_column sets the two
    // together, and a second call for the same column would replace the first.
    std::set<int> colonne;
    for (const auto& [c, w] : larghezze_)
        colonne.insert(c);
    for (const auto& [c, f] : formatiColonna_)
        colonne.insert(c);
    for (int c : colonne) {
        Stile s;
        s.formato = columnFormat(c);
        const auto w = columnWidth(c);
        worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             w ? caratteri(*w) : LXW_DEF_COL_WIDTH, formati.per(s));
    }
    // Cells with a value or a style, each once, in row order and then by column.
    std::set<Chiave> celle;
    for (const auto& [k, v] : valori_)
        celle.insert(k);
    for (const auto& [k, s] : stili_)
        celle.insert(k);
    for (const Chiave& k : celle) {
        const auto r = static_cast<lxw_row_t>(k.first);
        const auto c = static_cast<lxw_col_t>(k.second);
        Stile s;
        if (const auto it = stili_.find(k); it != stili_.end())
            s = it->second;
        // A cell's format in the file replaces its column's instead of adding to it: a bold cell
        // in a "@" column must carry the "@" itself.
        if (s.formato.isEmpty())
            s.formato = columnFormat(k.second);
        lxw_format* f = formati.per(s);
        const auto it = valori_.find(k);
        const QVariant v = it == valori_.end() ? QVariant() : it->second;
        // The type decides, not the look of the content: the string "007" keeps its zeros, and a
        // bool is written as the text "true".
        const int tipo = v.typeId();
        if (tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::Double)
            worksheet_write_number(ws, r, c, v.toDouble(), f);
        else if (!v.isNull() && !v.toString().isEmpty())
            worksheet_write_string(ws, r, c, v.toString().toUtf8().constData(), f);
        else
            worksheet_write_blank(ws, r, c, f);
    }
    // The library writes the file here and frees the workbook, whether or not it succeeds.
    if (workbook_close(wb) != LXW_NO_ERROR) {
        QFile::remove(provvisorio);
        return false;
    }
    // QFile::rename does not overwrite an existing file.
    QFile::remove(destinazione);
    if (!QFile::rename(provvisorio, destinazione)) {
        QFile::remove(provvisorio);
        return false;
    }
    return true;
#else
    Q_UNUSED(winPath);
    return false;
#endif
}

} // namespace velmo::sheet
