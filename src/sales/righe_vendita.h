#pragma once
// The rows of a sales document: writing a row with its stock, header counters and VAT-summary
// share, its extra description rows and the components of a composite (one transaction); the
// save of a changed row; the recalculation of the document from its rows.
#include "posting/vendita_aperta.h"
#include "sales/documento_vendita.h"

#include <QList>
#include <QString>

namespace velmo::sales {

// The row-entry fields (the counter's, with the "Da stampare" box of the sales window).
struct RigaVendita : posting::RigaBanco {
    bool txtdasta = true;
};

// Whether the shown document still takes rows, as the window knows it since the opening.
struct StatoRighe {
    bool RIGHEmodificabili = true;    // false once a Ri.Ba or bill is issued
    bool DDTfatturato = false;        // the delivery note was invoiced
    bool OPERAZIONEfatturata = false; // the document was invoiced through another one
};

// The running figures of the rows and foot tabs: the four totals of the "Totali" frame and the
// document's weight and parcels (TXTPESO, TXTCOLLI).
struct TotaliVendita {
    posting::TotaliBanco totali;
    vb::Currency TXTPESO, TXTCOLLI;
};

struct EsitoRigaVendita {
    // "" written or refused; "GIACENZA" the stock question answered No (the row stays typed);
    // "V0" / "SC" a sale at price 0 / below cost declined; "REGOLA" a rule on rows refused it
    // before anything was asked (posting/prima_della_riga.h); "FISCALE" written, and the
    // fiscal-form panel is to be opened.
    QString esito;
    bool scritta = false;
    int numrig = 0;                   // the row written
    vb::Currency IMPORTOunitario;     // its net unit price
    QList<int> righeLegate;           // description and component rows written with it
};

// SCRIVEriga. `tasto` "F9" sale, "F4"/"F5" booking without/with supplier order, "F6" gift;
// `tqua` "VE", "VP", "OC". `riga` holds the entry fields (completed as the window shows them
// afterwards). `NUMERORIGA` is advanced for the row and every linked row; after "V0"/"SC" it
// stays advanced (the next row takes the following number). The fiscal-form warnings and the
// stock question come before anything is written; a refused posting or a database error rolls
// the row back with everything that goes with it and is reported.
EsitoRigaVendita SCRIVEriga(db::Database& db, const Documento& d, const StatoRighe& s, RigaVendita& riga,
                            const QString& tasto, const QString& tqua, vb::Currency quaOrdine, int& NUMERORIGA,
                            TotaliVendita& totali, const QString& opefatdif = {});

// SALVAmodificariga: the row `numrig` as stored is reversed and written again in place from the
// entry fields (same number, movement type, key, date and time of entry), the VAT summary and
// the running figures following. When the rewrite is declined at a question or fails, nothing
// changes: the row, its counters and the VAT summary keep their old values. `tasto` receives the
// row's key.
EsitoRigaVendita SALVAmodificariga(db::Database& db, const Documento& d, int numrig, RigaVendita& riga,
                                   QString& tasto, TotaliVendita& totali);

// RICALCOLAoperazione's work on the archive: the header totals and (for invoices, credit notes
// and quotes) the VAT summary rebuilt from the rows. False when it could not be done (reported).
bool RICALCOLAdocumento(db::Database& db, const Documento& d);

} // namespace velmo::sales
