#pragma once
// One spreadsheet sheet held in memory and saved as an .xlsx file: cell values, fonts, number
// formats and column widths, set by cell address ("A1") or by range ("A7-A100", "b7:B100", any
// case). Column widths are in pixels.
#include <QString>
#include <QVariant>

#include <map>
#include <optional>
#include <utility>

namespace velmo::sheet {

struct Stile {
    bool grassetto = false;
    int dimensione = 0;   // font size in points; 0 is the sheet's default
    int colore = -1;      // font colour 0xRRGGBB; -1 is the default
    QString formato;      // number format ("@" text); empty is the default
    bool operator==(const Stile&) const = default;
};

class Foglio {
public:
    // Every cell, style and width removed.
    void clear();

    // A number (int, double) stays a number, anything else is written as text. A bad address
    // changes nothing.
    void setValue(const QString& cella, const QVariant& valore);
    QVariant value(const QString& cella) const;

    void setFont(const QString& intervallo, std::optional<bool> grassetto, std::optional<int> dimensione);
    void setFontColor(const QString& intervallo, int rgb);
    // The format of the cell, and of its whole column when asked.
    void setNumberFormat(const QString& cella, const QString& formato, bool interaColonna);
    // Every column of the range gets the width.
    void setColumnWidth(const QString& intervallo, double pixel);

    // The cell's own style (the column's number format applies where the cell has none).
    Stile stile(const QString& cella) const;
    std::optional<double> columnWidth(int colonna) const; // 0 is column A
    QString columnFormat(int colonna) const;
    // The last row holding a value (1-based), 0 for an empty sheet.
    int lastRow() const;

    // Writes the sheet as an .xlsx workbook (a file of that name is replaced); false on failure.
    bool exportTo(const QString& winPath) const;

    // "B12" -> (11, 1), zero-based row and column; nullopt for anything else.
    static std::optional<std::pair<int, int>> cellAddress(const QString& testo);

private:
    using Chiave = std::pair<int, int>; // row, column
    bool intervallo(const QString& testo, Chiave& da, Chiave& a) const;

    std::map<Chiave, QVariant> valori_;
    std::map<Chiave, Stile> stili_;
    std::map<int, double> larghezze_;
    std::map<int, QString> formatiColonna_;
};

} // namespace velmo::sheet
