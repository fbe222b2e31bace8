#pragma once
// The rows of a purchase (stock load "AM", supplier return "BF") without the window: writing a
// row with its stock, header progressives, VAT-summary share, extra description rows and
// packaging levy; taking a row back (and deleting it with the rows written with it); saving a
// changed row in place. For a purchase posted to accounting (`RECORDcontabile`) the entry follows
// the header and VAT summary with each of them (SEGUEentrataAcquisto). Each is one transaction:
// a refused posting, a No at a question or a database error leaves the archive as it was. The
// window requeries its recordsets afterwards.
#include "platform/db.h"
#include "platform/vb.h"
#include "purchases/operazione_acquisto.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velmo::purchases {

// The entry panel of the rows page, as its boxes hold it (numbers with the decimal comma).
struct RigaAcquisto {
    QString TXTCODART;                // "" for a note line
    QString TXTQUA = QStringLiteral("1");
    QString TXTQUACOLLI, txtpre, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4;
    QString Txtiva;                   // the article's VAT code
    QString TXTultPREACQ;
    QString TXTGEN1, TXTGEN2;         // variant or batch code
    QString TXTdesvar, txtdes;
    QString txtfor;                   // the article's usual supplier
    QString txtCODcli;                // the operation's supplier
    QString Txtcodcas, Txtedi;        // house code, producer
    QString CMBdeposito;              // "DESCRIPTION --(CODE)"; "" is the main store
    QString TXTDATArichi, txtdatsca;  // recall date, due date
    QString txtdatapro, txtdatasca;   // batch production and expiry dates
    QString txtlis1, txtlis2, txtlis3, txtlis4, txtlis5; // sale prices
    QString TXTPESOART;
    QString TIPOarticolo;             // the article's kind letter
    bool ARTICOLOdescrizioni = false; // the article has extra description lines
    bool ARTICOLOconai = false;       // the article bears the packaging levy
    bool QUANTITAzero = false;        // a quantity of 0 stays 0 (an ordered line received short)
};

// The open operation as the window knows it.
struct DocumentoAcquisto {
    TabelleAcquisto tabelle;
    qint64 operazione = 0;
    bool RECORDcontabile = false;      // keeps a VAT summary
    bool DEFISCALIZZAsconto = false;
    bool OPERAZIONEmodificabile = true; // false once a Ri.Ba or bill is issued
    bool DDTfatturato = false;
    QDate DATAoper;
    QString righe() const;             // vlm_01c or vlm_01cb
};

// The running figures of the rows page and the summary.
struct TotaliAcquisto {
    vb::Currency TXTTOTOPE;    // "Acquisto": plain rows (F9)
    vb::Currency TXTTOTPARPRE; // "Conto dep.": consignment rows (F5, F4)
    vb::Currency txtTOTqua;
    vb::Currency txtartoval;   // supplier gifts (F6)
    vb::Currency TXTCOLLI;     // parcels of the document
};

struct EsitoRigaAcquisto {
    // "" written or refused by the window itself (the reason shown); "FD", "QM", "NM" a
    // supplier-return question answered No; "REGOLA" a rule in force on rows refused it
    // (posting::primaDellaRiga, its message shown).
    QString esito;
    bool scritta = false;
    int numrig = 0;
    vb::Currency PREZZOnetto;  // the row's net unit price
    QList<int> righeLegate;    // description rows written with it
};

// SCRIVEriga. `tasto` "F9" plain row, "F5" consignment, "F6" supplier gift; `tqua` "AM", "BF",
// "CD", "OF". The panel is normalised as the row is written (quantity "0" or not a number
// becomes "1" unless QUANTITAzero keeps a 0, price and discounts not numbers "0", batch dates "01/01/1900"). `NUMEROriga`
// advances for the row and its description rows; after a No it stays advanced. Consignment
// rows and gifts keep no VAT-summary share, as the operation's recalculation counts them.
EsitoRigaAcquisto SCRIVErigaAcquisto(db::Database& db, const DocumentoAcquisto& d, RigaAcquisto& riga,
                                     const QString& tasto, const QString& tqua, int& NUMEROriga,
                                     TotaliAcquisto& totali);

struct EsitoStornoAcquisto {
    bool eseguito = false;     // false: nothing changed (the reason already shown)
    QString tasto;             // the row's key (TIPOF)
    bool composto = false;     // a kit's components went too
    bool descrizioni = false;  // description rows went too
    vb::Currency PREZZOnetto;
};

// STORNArigacarico on row `numrig`: the row's VAT share, running figures, levy, header
// progressives and stock counters go back by what writing it moved (measured on the stored
// row, not on the panel). With `elimina` the row is deleted with its description rows and the
// components of a kit (each taken back first); without it the row stays with quantity 0.
EsitoStornoAcquisto STORNArigaAcquisto(db::Database& db, const DocumentoAcquisto& d, int numrig, bool elimina,
                                       TotaliAcquisto& totali);

// SALVAmodificariga: row `numrig` is taken back and written again in place from the panel
// (same number, entry date and time, movement type, key and acquisition marks); the sale
// prices typed are stored in the article (a 0 keeps the stored one) and, for a variant or
// batch article, the first one in the variant's list price. A No at a question or a failure
// leaves the old row with all its counters.
EsitoRigaAcquisto SALVAmodificarigaAcquisto(db::Database& db, const DocumentoAcquisto& d, int numrig,
                                            RigaAcquisto& riga, TotaliAcquisto& totali);

} // namespace velmo::purchases
