#pragma once
// An open counter sale on the shared counter fixture: the sale started as the window starts it
// (numbers, header of the generic customer, VAT summary; its entry, which the window holds at
// zero while it works on it, written with its first row), the entry fields
// of an article, and snapshots of everything a row, a reversal or a collection moves.
#include "fixture_banco.h"

#include "posting/tipi.h"
#include "posting/vendita_aperta.h"

#include <QStringList>

namespace velmo::counter::test {

using namespace velmo::posting;

class VenditaTest : public BancoTest {
protected:
    void SetUp() override;

    // Starts a counter sale (operation 42, accounting number 121 on the fixture's counters).
    void apriVendita();
    // The entry fields of an article as the lookup leaves them (VAT code, supplier, weight...).
    RigaBanco riga(const QString& codice, const QString& qua = QStringLiteral("1"), const QString& prezzo = {});

    // Every figure a posting moves, one "table[key].FIELD=value" text per non-zero value: article
    // and store stock, variants, the sale's header totals and paid amount, the VAT buckets, the
    // party progressives and last prices, the balances.
    QStringList figure();
    // The rows of the sale as "numrig TQUA CODICE QUA".
    QStringList righe(qint64 operazione = 0);
    // Accounting rows of the archive as "OPERAZIONE/NUMRIGA TCLIFOR CONTO SEZIONE IMPORTO".
    QStringList movimenti();
    vb::Currency campo(const QString& tabella, const QString& campo, const QString& dove, const QVariantList& p);

    VenditaAperta v;
    qint32 operCo = 0;
    posting::ArrayContabili salvati;
    TotaliBanco totali;
    int ultima = 0;
};

} // namespace velmo::counter::test
