#pragma once
// What the sale postings share: the open sale, the row being entered as the entry fields hold
// it, and the running totals shown under the rows list. They are the counter sale's, and the
// sales-and-bookings window, the document windows and the loads write their rows through them.
//
// The procedures work on the archive, not on the window: they open what they need by the
// operation's number and kind, write in one transaction, and hand back what the window shows.
// After a write the window requeries its own recordsets.
#include "platform/colonne_testata.h"
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QString>

#include <optional>

namespace velmo::posting {

// The open counter sale.
struct VenditaAperta {
    qint64 operazione = 0;                          // TXTNUMOPE
    QString TI_PO = QStringLiteral("VF");           // document kind
    QString PRO_GRAMMAMMA = QStringLiteral("VENDITE_V");
    bool SCODEoperazione = false;                   // the header's scode is "S"
    QDate DATAapertura;                             // working date when the window was loaded
    int GRUPPOscontrino = 1;                        // receipt group of new rows
};

// The row-entry fields: texts as the boxes hold them, figures as the row's binding read them
// once from their boxes (posting::cifraCampo: "" and what is no number are 0).
struct RigaBanco {
    QString TXTCODART;        // article code
    vb::Currency quantita = vb::Currency::fromInt(1);
    vb::Currency colli;       // parcels
    vb::Currency prezzo;      // unit price
    vb::Currency sconto1, sconto2, sconto3, sconto4;
    QString Txtiva;           // VAT code of the article
    vb::Currency giacenza;    // stock shown (article, or the typed variant or lot)
    vb::Currency ultimoAcquisto; // last purchase price
    QString TXTGEN1, TXTGEN2; // variant or lot
    QString txtdes;           // description
    QString txtfor;           // supplier
    QString txtCODcli;        // customer of the sale
    QString Txtcodcas;        // house code
    QString Txtedi;           // producer
    QString CMBdeposito;      // store as a list entry "DESCRIPTION --(CODE)"
    vb::Currency peso;        // weight
    QString txtbar;           // barcode
    QString BARCODEalternativo;
    bool CHKFUO = false;      // "Fuori &Magazzino"
    QString TIPOarticolo;     // kind letter; "C" composite
    bool DESCRIZIONIaggiuntive = false;
    vb::Currency USATOselezionato; // used copy picked with F3 in used-book mode
    bool inBusta = false;     // a booking that goes straight into the customer's envelope
};

// The figures of an entry row as the step before the row is written hands them to the writer
// and the rules (posting/prima_della_riga.h).
struct CifreRiga {
    vb::Currency quantita, colli, prezzo, sconto1, sconto2, sconto3, sconto4, peso, giacenza, ultimoAcquisto;
};

// The running totals of the "Totali" frame (TXTTOTOPE "Vendita", Txttotpar "Parziale",
// txtTOTqua "Quantità", TXTTOTPARPRE "Prenotato"). The window shows them with "0.00".
struct TotaliBanco {
    vb::Currency TXTTOTOPE, Txttotpar, txtTOTqua, TXTTOTPARPRE;
};

// A number typed in a field: "" or text that is not a number is 0.
vb::Currency numero(const QString& testo);
// A number as a number box shows it: decimal comma, no trailing zeros ("2", "8,5").
QString testoNumero(vb::Currency c);
// The window's form of an amount ("0.00", decimal comma).
QString formato2(vb::Currency c);

// The store code of a list entry "DESCRIPTION --(CODE)" ("" when there is none).
QString codiceDeposito(const QString& voce);

// What a header column holds of a box's value in one of the shared forms
// (platform/colonne_testata.h): the text, a figure by `numero`, a date only where the text is
// one, a list's code or its first letter, a check box as S or N; none: the column keeps what it
// holds.
std::optional<QVariant> valoreColonna(forms::Forma f, const QString& testo, bool spunta);

// What the current row of `riga` (a rows recordset) added to its supplier's order line: for a
// booking with supplier order ("VP" written with "F5") that names a supplier, its QUAORDINE,
// or its whole quantity on a row written before that was kept; 0 for any other row.
vb::Currency quantitaOrdinata(const db::Recordset& riga);

// Records on the current row of `riga` what it now holds on its supplier's order line.
void registraOrdinata(db::Recordset& riga, vb::Currency quantita);

} // namespace velmo::posting
