#pragma once
// The discount percentage on a whole sales document ("% Sconto"), applied to its VAT summary
// when the document is saved, and carried into its customer, sales VAT and revenue lines and
// their balances.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmo::sales {

// The percentage typed in the box: "5,5" and "5.5" are both 5,5 %. Nothing (no discount) for
// an empty box, "0" or a text that is not a number.
std::optional<double> percentualeSconto(const QString& testo);

struct EsitoSconto {
    bool applicato = false;      // the summary was discounted
    QStringList righeMancanti;   // accounting lines the entry lacks ("cliente", "iva", "ricavi")
};

// Discounts buckets 1 to 6 of the document's VAT summary (table `tabellaIva`, row OPERMAGA =
// `operazione`, TIPO = `tipo`) by `percentuale` and sets the entry's lines: customer = taxable
// and VAT after the discount (buckets 1-5 and the expenses, to cents), sales VAT = that VAT,
// revenue = taxable of buckets 1-5. Each line's balance moves by the difference between what
// the line held and what it holds now, on the line's own side, so balances stay the sum of the
// lines whatever the document kind. A line the entry lacks is skipped and named in the result;
// a party missing from its registry moves no balance. One transaction.
EsitoSconto APPLICAscontodocumento(db::Database& db, const QString& tabellaIva, qint64 operazione, const QString& tipo,
                                   const QString& cliente, double percentuale);

} // namespace velmo::sales
