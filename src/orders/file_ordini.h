#pragma once
// The order files sent to suppliers, and the files of goods returned to them: one file per order
// (or return), written phase by phase in the format of the supplier's export type (vlm_fo.tipoesp):
// "1" the program's own text, "2" a spreadsheet, "5" tab-separated, "6" fixed-width, "7" key and
// value; "3", "4" and every other type write nothing.
#include "platform/sheet.h"
#include "platform/vb.h"
#include "purchases/file_reso.h"

#include <QList>
#include <QString>

namespace velmo::db {
class Database;
}

namespace velmo::orders {

// The values of one call, as every caller hands them.
struct ChiamataFileOrdine {
    QString fase;               // "APRE", "APRE-RESO" (any case), "AGGIUNGE", "CHIUDE"
    QString tipo;               // export type
    QString codiceCliente;      // the shop's customer code at the supplier; comes back as used
    QString numeroOrdine;
    QString fornitore;          // supplier code
    QString codice;             // open of a return: the returned document; row: the ordered (house) code
    vb::Currency quantita;      // row
    QString ragioneSociale;     // company name
    QString localita;           // company postcode and town
    int riga = 0;               // row: its number, 1 for the first; close: the number of rows
    vb::Currency prezzo;        // row
    QString editore;
    QString titolo;
    vb::Currency totale;        // close: total quantity
    bool apreChiude = false;    // open and close act only when true
    QString ean;                // EAN or article code of the row
    QString autore;
    QString barcode;            // the article's barcode
};

struct EsitoFileOrdine {
    enum Stato {
        Niente,   // nothing to do: no file of this type, no file open, switch off, no customer code
        Fatto,    // the phase did its work
        Fallito,  // the file could not be made; `messaggio` says why
    } stato = Niente;
    QString messaggio;
};

class CREAFILEordini {
public:
    // What the order report window holds: a customer code used for every supplier (empty: each
    // supplier's own) and the drive the finished orders are also copied to.
    QString codicePerTutti;
    QString elaboraSu = QStringLiteral("Nessuna elaborazione");

    EsitoFileOrdine SCRIVEfileordine(ChiamataFileOrdine& c);

    // One run of prints that must leave all of its files or none: from `iniziaRaccolta` every
    // file made (drive copies included) is kept in mind; `annullaRaccolta` removes them,
    // `chiudeRaccolta` keeps them.
    void iniziaRaccolta();
    void annullaRaccolta();
    void chiudeRaccolta();

    // The file recorded at the last open: the file's path, or for the spreadsheet the folder
    // with the return prefix, or the bare folder for the types that write nothing.
    const QString& FILEmodo() const { return fileModo_; }
    // The spreadsheet of the last spreadsheet order.
    const sheet::Foglio& foglio() const { return foglio_; }

    // The order files finished since the last call of `azzeraOrdiniChiusi`, with their supplier
    // (returns are not among them): what the order window mails when "E-mail" is ticked.
    struct OrdineChiuso {
        QString fornitore;
        QString file; // Windows path
    };
    const QList<OrdineChiuso>& ordiniChiusi() const { return chiusi_; }
    void azzeraOrdiniChiusi() { chiusi_.clear(); }

    // The folders, under the company folder.
    static QString cartellaOrdini();
    static QString cartellaResi();

private:
    EsitoFileOrdine apre(ChiamataFileOrdine& c, bool reso);
    EsitoFileOrdine aggiunge(const ChiamataFileOrdine& c);
    EsitoFileOrdine chiude(ChiamataFileOrdine& c);
    void copiaSuDrive() const;
    EsitoFileOrdine chiudeFoglio(ChiamataFileOrdine& c);

    QString fileModo_;
    QString tipoAperto_;   // type of the open file; empty when none is open
    bool aperto_ = false;
    bool resoAperto_ = false;
    QString fornitoreAperto_;
    QList<OrdineChiuso> chiusi_;
    sheet::Foglio foglio_;
    int copieFoglio_ = 0; // the copies of the spreadsheet's rows, as written
    bool raccolta_ = false;
    mutable QStringList scritti_;
    void scritto(const QString& percorso) const;
};

// The orders just finished, each to its supplier's e-mail address with its file attached, from the
// company's address. Returns what the shop is told: what left, and for each order that did not
// why (no address, no file made) and where its file is.
QString INVIAordiniemail(db::Database& db, const QList<CREAFILEordini::OrdineChiuso>& ordini);

// The program's one writer (every caller shares it: one file at a time).
CREAFILEordini& scrittoreOrdini();

// A code made fit to be part of a file name: characters that could name another folder or
// drive become "-", ".." is cut to ".", blanks and dots at the ends go. Empty when nothing usable
// is left.
QString parteNomeFile(const QString& testo);

// The file of a return to a supplier through the writer: its open with the returned document's
// reference, one row per returned article (numbered 1, 2, 3 ...), and its close with the number
// of rows and the total quantity.
purchases::EsitoFileReso scriviReso(CREAFILEordini& scrittore, const purchases::RichiestaFileReso& reso);

// Installs the return-file writer that the purchase window uses.
void registerFileOrdini();

} // namespace velmo::orders
