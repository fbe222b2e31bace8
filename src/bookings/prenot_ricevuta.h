#pragma once
// The booking receipt of a sales-and-bookings operation and the used-book stock print: the
// summary text the receipt layouts read their figures from, the rows in the order the layout
// wants them, and the text of the used-book stock list.
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/tipi.h"

#include <QList>
#include <QPair>
#include <QString>

namespace velmo::bookings {

// The figures of the window that go on the receipt, as its boxes show them.
struct DatiRicevuta {
    QString txtartv, txtvalv, txtartp, txtvalp, txtuspre, txtusvalpre;
    bool usatoAcquistato = false; // the used books bought count on the receipt
    QString txtusacq, txtusvalacq;
    QString txtUScondep, txtusvalcondep, txtusven, txtusvalven;
    bool USATOcont = false;
    QString txtPvalced, TXTIMPBUO; // coupons handed in, book voucher
    vb::Currency SOMMAparziali;
    posting::ArrayContabili registrazione; // the sale entry as last posted
    QString TXTTOTCRE;                     // the account's dare total
    vb::Currency SALDOpagamenti;
    QString txtPcau, txtPdiff, txtincmom;
    bool soloGiorno = false; // print only the day's movements
};

// The receipt summary: 25 tagged fields "-?K" followed by the value as "000000000,00" (13
// characters with a leading minus sign), "-?D" followed by "S" or "N". The tags run 1..9,
// A..I, L..R. A box that holds no number counts as 0.
QString PREPARAdatiricevuta(db::Database& db, qint64 operazione, const DatiRicevuta& d);

// The layout code of the receipt whose rows come ordered by movement type.
inline const QString kModuloPerTipo = QStringLiteral("SPT");

// The rows of operation `operazione` ordered by movement type and row number, for the layout
// ordered by type.
db::Recordset righePerTipo(db::Database& db, qint64 operazione);

// The used-book stock text: for every title with copies in stock, "-_-", its number in the
// print, two blanks, the title in 40 columns, two blanks, the copies; then "-X-" and the
// count. `voci` are the list's entries in order (title, stock as the list shows it).
QString testoGiacenzeUsato(const QList<QPair<QString, QString>>& voci);

} // namespace velmo::bookings
