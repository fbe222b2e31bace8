#pragma once
// Delivery notes passed between two shops that both run the program: the delivering shop writes
// a delivery note into a fixed-width text file of the data folder's "EXPdati" folder, the
// receiving shop reads it into the goods receipt it is entering. The layout is fixed by what the
// other shop's program writes and reads: a version line, a header line (delivery-note number and
// customer), then one line per row, its article's registry data after it when the sender knows
// the article.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmo::sales::scambio {

inline const QString VERSIONEfile = QStringLiteral("Ver.19102010");

// PERCORSOdati\EXPdati\OPE<operation>DOC<delivery note>CLI<customer>, the three texts as shown.
QString percorsoFile(const QString& operazione, const QString& ddt, const QString& cliente);

// A number in a field of `larghezza` characters with `decimali` decimals, zeros in front, the
// decimal comma. A value the picture cannot hold keeps the width with fewer decimals (a 100%
// discount is "100,0") and a sign in place of a leading zero; nullopt when even that does not fit.
std::optional<QString> campoNumero(vb::Currency valore, int larghezza, int decimali);

// One row line read back from a file.
struct RigaFile {
    QString codice, descriz;
    vb::Currency prezzo, qua, sco[4];
    QString tqua, fornit, produt, codiva, bc;
    int colli = 0;
    QString numper, tmov, tipof, maga;
    bool conArticolo = false; // the sender's article data follow the row
    QString descrizioni[4];
    vb::Currency prezzi[5];
    QString codicecasa;
    vb::Currency prezzoa;
    QString um, codicegru, tart;
    vb::Currency prezzou;
    QString annoartfisc, precodice, codivaArticolo;
    vb::Currency listino;
};

struct ContenutoFile {
    QString versione;            // the first line as read
    bool conIntestazione = false; // a header line is there
    std::vector<RigaFile> righe;
    QString errore;              // a line that cannot be read: nothing of the file may be used
};

// Reads the lines of a file. A wrong version line stops the reading there (versione tells);
// a row line too short for its row part or with a number that is not one sets `errore`.
ContenutoFile leggiFile(const QStringList& righe);

// Writes the delivery note whose rows are `righe` (read from the first to the end, where it is
// left) into its exchange file, looking each article up on the company archive. `tipo` is
// upper-cased in place; only "DDT" is written. Nothing is written for a document without rows.
// Returns the error text shown instead of the completion message ("" when done or nothing to
// do); a failed write leaves the earlier file as it was.
QString ESPORTAsufile(QString& tipo, db::Recordset& righe, const QString& operazione, const QString& ddt,
                      const QString& cliente);

// The purchase that an exchange file is read into.
struct AcquistoDestinazione {
    QString tabellaRighe;    // "vlm_01c" or "vlm_01cb"
    QString numeroDocumento; // the supplier document number typed on the header
    QString fornitore;       // CLIFOR
    qint64 operazione = 0;
    QString tipo;            // the header's TIPO: "AM" load, "BF" return
    int ultimaRiga = 0;      // the last row number the window uses
    QString tclifor;
};

// Asks for a file and reads it into the purchase: a reference row, one row per row line (booking
// rows refused one by one), the sender's articles written into the registry with their main-store
// stock records, all in one write; then the counters of the articles rebuilt. Only the kind "DDT"
// reads anything. Reports with its own messages. Returns the last row number written (the given
// one when nothing was written).
int IMPORTAdafile(QString tipo, const AcquistoDestinazione& acquisto);

} // namespace velmo::sales::scambio
