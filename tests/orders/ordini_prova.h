#pragma once
// A company archive for the order-entry and recalculation tests: articles with their store rows,
// bookings, order lines and last prices, and the order lines read back in one line each.
#include "test_stock_fixture.h"

#include "orders/orders.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "posting/verifica_archivio.h"
#include "schema/registry.h"
#include "util/commands.h"

#include <QApplication>
#include <QDate>
#include <QString>
#include <QStringList>

namespace velmo::testing {

class ArchivioOrdini : public ArchivioMagazzino {
protected:
    void SetUp() override;

    // An article of FORN1 (or `fornitore`, none when empty) with its store row in "DP".
    void articoloOrdini(const QString& codice, const QString& descrizione, const QString& tart = {},
                        const QString& fornitore = QStringLiteral("FORN1"));
    // A store row (or its counters when it exists).
    void deposito(const QString& codice, const QString& maga, double giacenza, double scorta = 0,
                  double prenotato = 0);
    // A booking row (movement "VP") of the article.
    void prenotazione(const QString& codice, double qua, const QDate& data = QDate(2024, 3, 1),
                      const QString& stato = {}, const QString& tipof = QStringLiteral("F4"));
    void ordine(const QString& codice, const QString& fornitore, const QVariant& quant, const QVariant& quantita,
                const QString& codbase = {}, const QString& tipovariante = {});
    void prezzo(const QString& codice, const QString& fornitore, const QVariant& uprezzo, double lordo = 0,
                double sconto = 0);

    // The order lines, "CODICE FORNIT MAGA QUANT/QUANTITA [CODBASE] [TIPOVARIANTE]", in insertion order.
    QStringList righeOrdine(const QString& codice = {});
    // QUANTITA of the first line of the article and supplier ("-" when there is none).
    QString daOrdinare(const QString& codice, const QString& fornitore = QStringLiteral("FORN1"));

    // The archive check from the starting point taken after the fixture. The quantities still to
    // order are typed by hand (F9) and recalculated from every booking, not only those confirmed
    // with F5: the order lines are left out.
    ::testing::AssertionResult archivioQuadra();
    posting::verifica::Riferimento base;
    // Takes the starting point (after the test's own data).
    void partenza() { base = posting::verifica::riferimento(db()); }
};

// A window of the orders area over that archive: the system database and the area's forms made
// before the test's own data, every window closed after it.
template <class Finestra>
class FinestraOrdini : public ArchivioOrdini {
protected:
    void SetUp() override {
        ArchivioOrdini::SetUp();
        sys_ = fixture_.create(schema::DbKind::System);
        ctx().DBsistema = sys_;
        orders::registerOrders(util::commands());
    }
    void TearDown() override {
        forms::destroyInstances();
        sys_.reset();
        ArchivioOrdini::TearDown();
    }
    // Shows `finestra` as the menu opens it, active.
    void apri(Finestra& finestra) {
        f = &finestra;
        f->show();
        QApplication::setActiveWindow(f);
        f->Show();
    }
    Finestra* f = nullptr;
    db::DatabasePtr sys_;
};

} // namespace velmo::testing
