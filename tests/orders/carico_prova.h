#pragma once
// A purchase of FORN1 open on operation 100 (a load by invoice) and the supplier's order
// lines, for the tests of the receipt against orders.
#include "test_stock_fixture.h"

#include "purchases/righe_acquisto.h"

namespace velmo::testing {

class CaricoOrdini : public ArchivioMagazzino {
protected:
    void SetUp() override;

    // An order line of FORN1 (or `fornitore`) for the article: ordered `quant`, to order `quantita`.
    void ordine(const QString& codice, double quant, double quantita, const QString& codbase = {},
                double prezzo = 0, const QString& fornitore = QStringLiteral("FORN1"));
    purchases::DocumentoAcquisto documento() const;
    // QUANT and QUANTITA of the first order line of the article and supplier, as "quant/quantita".
    QString statoOrdine(const QString& codice, const QString& fornitore = QStringLiteral("FORN1"));

    std::unique_ptr<Operazione> acquisto;
};

} // namespace velmo::testing
