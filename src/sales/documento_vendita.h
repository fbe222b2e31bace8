#pragma once
// A sales document (delivery note, invoice, credit note, quote, delivery voucher) as the
// window-free procedures of the sales window take it: its number, kind, program and tables.
// They open what they need by number and kind, write in one transaction and hand back what
// the window shows; the window requeries its own recordsets afterwards.
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QString>

namespace velmo::sales {

struct Documento {
    qint64 operazione = 0;                              // TXTNUMOPE / TXTTESTricerca
    QString TI_PO = QStringLiteral("VF");               // "VF", "NC" for credit notes
    QString PRO_GRAMMAMMA = QStringLiteral("VENDITE_F"); // VENDITE_F, VENDITE_B, CL_NOTE, PREVENTIVI
    QString ARK_TVEN = QStringLiteral("vlm_01t");
    QString ARK_CVEN = QStringLiteral("vlm_01c");
    QString ARK_IVEN = QStringLiteral("vlm_01i");       // "" for delivery notes: vlm_01i is used
    bool SCODEdocumento = false;                        // the header's scode is "S"

    // The window's program and tables (names as the menu gives them, blanks around them).
    static Documento perProgramma(const QString& programma, const QString& tipo, const QString& testata,
                                  const QString& righe, const QString& iva);

    QString testata() const { return ARK_TVEN.trimmed(); }
    QString righe() const { return ARK_CVEN.trimmed(); }
    // The VAT summary's table: vlm_pri for quotes, vlm_01i for every other document.
    QString iva() const;
    // Delivery notes and quotes keep no VAT summary share and no accounting.
    bool senzaContabilita() const;
    bool preventivo() const { return PRO_GRAMMAMMA == QLatin1String("PREVENTIVI"); }
    bool ddt() const { return PRO_GRAMMAMMA == QLatin1String("VENDITE_B"); }
    bool notaCredito() const { return PRO_GRAMMAMMA == QLatin1String("CL_NOTE"); }
    // The word the totals recalculation takes: "PREVENT", "DDT" or "vendite".
    QString tipoRicalcolo() const;
};

// The document's header, rows (by row number), VAT summary and accounting rows (those of its
// registrations, by accounting number and row), as the posting core takes them.
struct RecordsetDocumento {
    RecordsetDocumento(db::Database& db, const Documento& d);
    // The rows recordset holds one row at a time, row `numrig` first (none when it is new): a
    // row's write costs the same whatever the length of the document.
    RecordsetDocumento(db::Database& db, const Documento& d, int numrig);
    db::Recordset testata, corpo, iva, coge;
    // The rows recordset on row `numrig`; false when the document has none of that number.
    bool suRiga(int numrig);

private:
    db::Database* db_ = nullptr; // set when the rows are read one at a time
    Documento d_;
};

// The accounting rows of the document: its own registrations (OPERMOMA and kind), ordered by
// accounting number and row, the sale entry first.
db::Recordset righeContabili(db::Database& db, const Documento& d);

// The numbers the stored header gives the document by: the key its entry is posted under and the
// payments naming it are found by, whatever the window's boxes show. As stored ("" where the
// header is missing).
struct NumeroArchiviato {
    QString numero; // FAT: the invoice's or credit note's number
    QVariant data;  // DATAFAT
    QString bolla;  // BOLLA: a delivery note's own number
    // An invoice number is given: neither empty nor "0".
    bool dato() const { return !numero.trimmed().isEmpty() && numero.trimmed() != QLatin1String("0"); }
};
NumeroArchiviato numeroArchiviato(db::Database& db, const Documento& d);

// Shows the message and refuses the work under way (posting::PostingRefused): the caller's
// transaction unwinds and nothing of it stays.
[[noreturn]] void rifiuta(const QString& messaggio);
// The characters a text column of the documents' headers holds (vlm_01t, vlm_01tb and vlm_pr
// share them); 0 for a column without a limit (a memo, a figure, a date).
int spazioTestata(const QString& colonna);

// Reports a database error met while writing ("Attenzione: Riga non registrata (…)."); nothing of
// the write stays. `registrato` agrees with `cosa`: "registrata" for "riga", "registrati" for
// "movimenti".
void erroreArchivio(const JetError& e, const QString& cosa, const QString& registrato = QStringLiteral("registrato"));

// --- new document ------------------------------------------------------------------------------

struct NuovoDocumento {
    QString CLIENTEscelto;          // the customer picked ("" or "CL-GE": no document)
    QDate DATAfinestra;             // the window's working date: the header's date
    bool SCODEdocumento = false;
    vb::Currency CONAIdocumento;
    QString IVACONAIdocumento = QStringLiteral("0");
};

struct EsitoNuovo {
    bool creato = false;            // a new header (and its VAT summary) is in the archive
    qint64 operazione = 0;          // -> TXTTESTricerca
    QString operazioneContabile;    // -> TXTOPECON (at most 10 characters)
};

// NUOVAoperazione + CONTROLLAnumerooperazione: takes the next number of the window's counter
// (quotes their own, every other program the sales counter), checks that no header of the kind
// carries it and adds the header and its VAT summary, in one transaction. A number already
// taken ("Attenzione: Esiste già una operazione con questo numero.") adds nothing and opens
// nothing: the counter stays advanced, so the next F11 takes the following number.
EsitoNuovo NUOVOdocumento(db::Database& db, const Documento& d, const NuovoDocumento& n);

} // namespace velmo::sales
