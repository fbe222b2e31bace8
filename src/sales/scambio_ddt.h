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
// decimal comma; nullopt for a value that the picture cannot hold (a negative one, or one with
// more integer digits than the field has room for), which the file must never carry.
std::optional<QString> campoNumero(vb::Currency valore, int larghezza, int decimali);

// One row line read back from a file.
struct RigaFile {
    QString codice, descriz;
    vb::Currency prezzo, qua, sco[4];
    QString tqua, fornit, produt, codiva, bc;
    int colli = 0;
    QString numper, tmov, tipof, maga;
    int linea = 0;            // its line in the file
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
// a row line too short for its part, a number that is not one of the file's numbers (blank,
// signed, not a number, a fraction of packages), an article kind the program does not know,
// article data without an article code, or a control character sets `errore`.
ContenutoFile leggiFile(const QStringList& righe);

// What an export did: `scritto` once the file is written; otherwise `errore` says why not
// (empty when there was nothing to write: another kind, no rows).
struct Esportazione {
    bool scritto = false;
    QString errore;
};

// Writes the delivery note whose rows are `righe` (read from the first to the end, where it is
// left) into its exchange file, looking each article up on the company archive. `tipo` is
// upper-cased in place; only "DDT" is written. Nothing is written for a document without rows,
// for a file name that is not a plain name inside EXPdati, for a number that its field cannot
// hold, or for a code longer than its field (a description is cut to its field, a code never):
// a failed export leaves the earlier file as it was.
Esportazione ESPORTAsufile(QString& tipo, db::Recordset& righe, const QString& operazione, const QString& ddt,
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

// Asks for a file and reads it into the purchase, in one write: a reference row, one row per row
// line, the sender's articles written into the registry with the stock records of the store each
// row goes to, and the counters of that store rebuilt. Booking rows are refused one by one; a
// loaded row whose article neither the file nor this archive knows becomes an article of this
// archive when it carries a code, a description and a VAT code (and no variant), otherwise it is kept,
// like a row without a code, as a description row; both are listed. A file whose lines do not all read, or one that a purchase still standing
// has taken already, writes nothing. Only the kind "DDT" reads anything. Reports with its own
// messages. Returns the last row number written (the given one when nothing was written).
int IMPORTAdafile(QString tipo, const AcquistoDestinazione& acquisto);

} // namespace velmo::sales::scambio
