#pragma once
// A small Jet 4 database file written by the tests themselves: page 0 with its encrypted
// header, the catalogue (MSysObjects) and, per table, its definition pages, its usage maps and
// its data pages, rows in the Jet 4 row layout (texts in UCS-2, memos held in the row). No
// index is written: a Jet reader walks the data pages. It stands for a file a shop brings from
// outside (a version 2.0 archive, a catalogue), made here from the tests' own data.
#include <QString>
#include <QVariant>

#include <vector>

namespace velmo::testing {

struct ColonnaJet {
    QString nome;
    int tipo = 10;       // the Jet column type: 1 yes/no, 2 byte, 3 integer, 4 long, 5 currency,
                         // 6 single, 7 double, 8 date, 10 text, 12 memo
    int dimensione = 0;  // characters of a text
};

struct TabellaJet {
    QString nome;
    std::vector<ColonnaJet> colonne;
    std::vector<QVariantList> righe; // values in the order of the columns (invalid: Null)
};

// Writes the file (replacing it). Returns false when it cannot be written.
bool scriviJet4(const QString& percorsoHost, const std::vector<TabellaJet>& tabelle);

} // namespace velmo::testing
