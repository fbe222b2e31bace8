#pragma once
// Jet (.MDB) files a shop receives from outside: told apart from our own SQLite files by their
// first bytes, and read read-only, table by table, so that their rows can be copied into a file
// of our format. Nothing is ever written to a Jet file.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace velmo::jet_file {

enum class Formato { SQLite, Jet, Altro, Mancante };
// What the file at the host path holds, by its first bytes.
Formato formato(const QString& hostPath);

// The user tables of a Jet file. Throws JetError 3343 when the file cannot be read as one.
QStringList tabelle(const QString& hostPath);

// Every row of one table, in stored order: the column names once, then each row's values
// (Null as an invalid QVariant, numbers and dates as the text the file gives). Throws JetError
// 3343 when the file cannot be read, 3078 when the table is missing.
void leggiTabella(const QString& hostPath, const QString& tabella,
                  const std::function<void(const QStringList& colonne, const QVariantList& valori)>& riga);

} // namespace velmo::jet_file
