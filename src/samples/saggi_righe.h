#pragma once
// The rows of a sample-copy operation: writing a row with the rows its article brings (extra
// description lines, the components of a kit), taking a row back, changing a row. Each is one
// transaction over the posting core's row front end and reversal, so the stock, sample, gift,
// booking and order counters, the teacher's progressives and the header's totals always move by
// exactly the rows.
//
// The entry row is the counter's row-entry record (posting::RigaBanco) and the running totals of
// the rows tab its totals record (posting::TotaliBanco). A row belongs to the running totals by
// its key, the same way on writing and on taking back: "F9" (delivered) net × quantity to
// "Vendita" and "Parziale" and the quantity to "Quantità"; "F6" (gift) the quantity to
// "Quantità"; "F4"/"F5" (booked) net × quantity to "Prenotato". A row without article (a note)
// belongs to none.
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/riga_vendita.h"
#include "posting/storno_riga_vendita.h"

#include <QDate>
#include <QString>

namespace velmo::samples {

// The open operation of a sample-copy window.
struct OperazioneSaggi {
    qint64 operazione = 0;
    QString TI_PO = QStringLiteral("SS");
    QString PRO_GRAMMAMMA = QStringLiteral("SAGGI");
    QDate DATAscarico; // working date when the window was loaded: the date of its rows
};

// Tells the refusal and stops the posting (posting::PostingRefused).
[[noreturn]] void rifiuta(const QString& messaggio);

// The link text that a row brought by row `numrig` of article `codice` carries ("7-_-ABC123").
QString marcatore(int numrig, const QString& codice);

// What row of a sample-copy operation ordered from its supplier: a booking with supplier order
// ("SP" written with "F5") that names a supplier, its QUAORDINE (its whole quantity on a row
// written before that was kept); 0 for any other row.
vb::Currency quantitaOrdinataSaggio(const db::Recordset& riga);

// Moves the running totals by one row of key `tasto`, net unit amount `netto` and quantity
// `quantita`; `segno` 1 adds, -1 takes back. Nothing for a row without article.
void muoviTotali(posting::TotaliBanco& t, const QString& tasto, const QString& codice, vb::Currency netto,
                 vb::Currency quantita, int segno);

// Writes one row from the entry row (AGGIUNGEriga): `tasto` "F9" delivered ("SS"), "F6" gift
// ("SO"), "F4"/"F5" booked ("SP"; `quaOrdine` what "F5" orders from the article's supplier), "F9"
// with "VE" a note without article. The entry row is normalised first (a quantity "0" or not a
// number is 1, a price, discount or weight that is not a number 0). Delivering or giving more
// than the stock shown asks first when the company wants it (No: nothing written, `esito` "").
// The row number is taken inside the write. The article's extra description lines follow as rows
// without quantity, the components of a kit as rows of their own (same key and movement type),
// each carrying the row's link text. A refusal or a database error is reported and nothing stays.
posting::EsitoRiga SCRIVEriga(db::Database& db, const OperazioneSaggi& o, posting::RigaBanco& riga,
                              const QString& tasto, const QString& tqua, vb::Currency quaOrdine, int& ULTIMAriga,
                              posting::TotaliBanco& totali);

// Takes row `numrig` back (STORNAriga): the row stays with quantity and packages 0, its counters
// and the header's totals go back, a booking's supplier order too; its extra description lines
// are deleted, the components of a kit taken back in the same way. `ricaricaLista` tells that
// rows other than the row itself changed. A row that is not there is reported ("Anomalia
// lettura corpo.") and nothing changes.
posting::EsitoStorno STORNAriga(db::Database& db, const OperazioneSaggi& o, int numrig, posting::TotaliBanco& totali);

// The change of row `numrig` (SALVAmodificariga): taken back and written again in place from
// the entry row (same number, movement type and key; the store shown in the entry row). Its
// extra description lines stay with it. When the rewrite fails nothing changes.
posting::EsitoRiga SALVAmodificariga(db::Database& db, const OperazioneSaggi& o, int numrig, posting::RigaBanco& riga,
                                     posting::TotaliBanco& totali);

} // namespace velmo::samples
