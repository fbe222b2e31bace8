#pragma once
// The adoption exchange file between shops ("EXPado.txt"): fixed columns, Windows-1252, CR LF.
// The header line carries the sending shop; every further line one title adopted by one class
// of one school. The writer keeps every field in its columns whatever its value; the reader
// takes the columns the writer writes, which are also those of the usual files of other shops.
#include "platform/db.h"
#include "platform/vb.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmo::adoptions {

struct Libreria {
    QString ditta, via, citta, prov, telefono, anno;
};

struct RigaScambio {
    QString barcode;      // 13 columns, kept as written (trailing blanks included)
    QString titolo, autore, editore;
    std::optional<vb::Currency> prezzo;
    QString materia, scuola, classe, sezioni;
    QString nuovaado, inpossesso, consigliat;   // one character each, a blank when not given
    QDate adottatodal;
};

// The lines as written (without CR LF).
QString rigaIntestazione(const Libreria& l);
QString rigaAdozione(const RigaScambio& r);
// The lines as read; a line shorter than a column reads it as blanks.
Libreria leggeIntestazione(const QString& riga);
RigaScambio leggeAdozione(const QString& riga);

// The whole file's bytes from its lines, and its lines from the bytes (CR LF or LF).
QByteArray testoFile(const QStringList& righe);
QStringList righeFile(const QByteArray& byte);

// Why `byte` is no adoption exchange file ("il file è vuoto", "la riga 3 non è una riga di
// adozione"...), or nothing when it is one: text of one byte per character, a header ending in
// its year, every adoption line with its barcode, reaching the price, price and date columns
// blank or readable, every line ended by its line break (a cut file is not read).
std::optional<QString> difettoFileScambio(const QByteArray& byte);

// --- export and import --------------------------------------------------------------------------

// Every adoption of the archive whose article exists and has a barcode, ordered by article, the
// schools of `escluse` (codes, any case) left out. `avanzamento(i, n)` is told of each row read.
struct Esportazione {
    int righeLette = 0;     // adoptions read (those left out included)
    int righeScritte = 0;
    QByteArray file;
};
Esportazione esportaAdozioni(db::Database& archivio, const QStringList& escluse,
                             const std::function<void(int, int)>& avanzamento = {});

// Appends a file's shop and adoptions to the adoptions database in one transaction: one
// vlm_RADRIE row per adoption line, one vlm_ANAG row per title not already there. The number of
// adoption lines added.
struct Importazione {
    int adozioni = 0;
    int titoliNuovi = 0;
};
Importazione importaAdozioni(db::Database& adozioni, const QStringList& righe,
                             const std::function<void(int)>& avanzamento = {});

} // namespace velmo::adoptions
