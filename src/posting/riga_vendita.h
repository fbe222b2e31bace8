#pragma once
// Writing a counter-sale row: the row with its stock, order and header counters, its share of
// the VAT summary, the extra description lines and the components of a composite, all in one
// transaction; the running totals the window shows; the row amount while typing; the stock of
// a typed variant or lot; the row numbering.
#include "posting/vendita_aperta.h"

#include <QDate>
#include <QList>
#include <optional>
#include <QString>

#include <array>
#include <memory>

namespace velmo::posting {

// What the row writer did.
struct EsitoRiga {
    // "" when the row was written or the cashier declined the stock question; "V0" / "SC" when
    // a sale at price 0 / below cost was declined (the entry stays for correction); "REGOLA"
    // when a rule on rows refused it before anything was asked (posting/prima_della_riga.h).
    QString esito;
    bool scritta = false;     // the row (and what goes with it) is in the archive
    int numrig = 0;           // number of the row written
    vb::Currency netto;       // net unit price of the row written (IMPORTOriga)
    QList<int> righeLegate;   // numbers of the description and component rows written with it
    // The rows written, the row first and its linked rows after it, as the archive holds them
    // (every field of vlm_01c): what the rows list shows without reading them again. Null when
    // nothing was written.
    std::shared_ptr<db::Recordset> righeScritte;
    // The header as the write left it (what a row reads and moves of it, its paid and reversed
    // amounts and open mark): what the window shows of it without reading it again.
    std::shared_ptr<db::Recordset> testataScritta;
};

// The row writer (SCRIVEriga). `tasto` "F9" sale, "F4"/"F5" booking without/with supplier
// order, "F6" gift, "F2" used copy bought; `tqua` "VE", "VP", "OC", "AU", "VU". The row goes
// through the step before a row is written first (posting::primaDellaRiga). `ULTIMAriga`
// is advanced for the new row (and for every linked row). The stock question
// ("Quandità movimentata ...") and the front end's price-0 and below-cost questions are asked
// before anything is written; a database error or a refused posting rolls everything back and
// is reported, and the result then has `scritta` false. `riga` comes back completed as the
// window shows it afterwards (quantity 1 for a 0 one).
// `totali` takes the row: sales add net × quantity to "Vendita" and "Parziale" and the quantity
// to "Quantità"; bookings add net × quantity to "Prenotato"; gifts and used-copy purchases add
// nothing. A row of new goods (`consegna` false) written into a voucher an invoice took whole
// makes it wait to be invoiced again; a booked copy handed over (`consegna` true) is goods
// the booking already held.
EsitoRiga SCRIVEriga(db::Database& db, const VenditaAperta& v, RigaBanco& riga, const QString& tasto,
                     const QString& tqua, vb::Currency quaOrdine, qint32 progUsato, int& ULTIMAriga,
                     TotaliBanco& totali, bool consegna = false);

// The link text of a row brought by row `numrig` of article `codice`: "5-_-0001".
QString testoLegame(int numrig, const QString& codice);

// The figure boxes of a row as they hold it while it is typed: the one read of their texts before
// the figures are whole (a box may hold only "," or "-").
struct TestiDigitati {
    QString quantita, colli, prezzo;
    std::array<QString, 4> sconti;
};

// The row amount shown while typing (CALCOLAtotaleriga): quantity times the price after four
// cascading discounts. Empty boxes are completed in `t` as the window does ("0", "1");
// nullopt while a box holds only "," or "-" (the user is typing), or for the quantity
// -9999999 of a row without quantity.
std::optional<vb::Currency> CALCOLAtotaleriga(TestiDigitati& t);

// The stock and list price of the variant or lot typed in TXTGEN1/TXTGEN2, main store only
// (VISUALIZZAgiacenzavariante).
struct GiacenzaVariante {
    bool trovata = false;
    vb::Currency giacenza;    // -> txtgia
    vb::Currency listino;     // -> txtpre
    // Lots: "Prod. 01/02/2024 - Scad.   /  /     - description"; "LOTTO NON INSERITO" (red
    // background) when the lot is missing; empty for other kinds.
    QString testoLotto;
    bool lottoMancante = false;
    // The lot's own data, for windows that show it their way.
    QDate produzione, scadenza;
    QString descrizioneLotto;
};
std::optional<GiacenzaVariante> VISUALIZZAgiacenzavariante(db::Database& db, const RigaBanco& riga);

// Repairs duplicate row numbers of the open operation (CONTROLLAnumerorighe over its rows) and
// returns the highest row number (ULTIMAriga); 0 for an operation without rows.
int CONTROLLArighe(db::Database& db, const VenditaAperta& v);
// The same on any rows table of the program ("vlm_01c", "vlm_01cb"): true when no number was
// shared; `ultima` receives the highest row number (0 without rows).
bool CONTROLLAnumerorighe(db::Database& db, const QString& tabellaRighe, qint64 operazione, const QString& tipo,
                          int& ultima);

} // namespace velmo::posting
