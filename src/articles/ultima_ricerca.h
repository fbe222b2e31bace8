#pragma once
// The last article search of each user: one line "criterion-_value" in the user's file
// "<user>art_ricer" (article lists), in the program's current folder, or "<user>art_elenc"
// (adoption lists), in the company's temp folder.
#include <QString>

namespace velmo::articles {

// Writes the line criterion + "-_" + value, replacing the file.
void MEMORIZZAricerca(const QString& criterio, const QString& valore, bool elenchi);
// The remembered line with at most 50 characters of value; empty when there is none.
QString RIPETEricerca(bool elenchi);
// The file of a kind (Windows path), empty when the user code cannot make a file name.
QString fileRicerca(bool elenchi);

} // namespace velmo::articles
