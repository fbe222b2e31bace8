#pragma once
// Reads back the cells of the first sheet of an .xlsx workbook, so that a test can check what a
// spreadsheet file holds as a spreadsheet program would show it.
#include <QMap>
#include <QString>

#include <optional>

namespace velmo::testing {

// "A1" -> the cell's text (shared and inline strings) or its number as written; nullopt when the
// file is no readable workbook.
std::optional<QMap<QString, QString>> celleXlsx(const QString& percorsoHost);

} // namespace velmo::testing
