#pragma once
// The sales-and-bookings tests' world: the counter tests' archive (articles with barcodes, VAT
// codes, the generic customer, the accounts of the accounting interface) with a signed-in user,
// a working date and a school.
#include "counter/fixture_banco.h"

#include "bookings/frmVenprenot.h"
#include "platform/context.h"
#include "support/guida_focus.h"

#include <QApplication>
#include <memory>

namespace velmo::bookings::test {

class PrenotTest : public counter::test::BancoTest {
protected:
    void SetUp() override {
        BancoTest::SetUp();
        Context& c = ctx();
        c.UTENTEcorrente = QStringLiteral("MARIO");
        c.DATAlavoro = QDate(2024, 9, 10);
        c.CONTOcassa = QStringLiteral("0101");
        c.FORMATOprezzo = QStringLiteral("0.00");
        c.COLOREvenprenot = 0xF4D2BF;
        arc->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('SC01', 'Liceo Dante')"));
    }
    // The balance of a party as the registry holds it, and as its accounting lines add up.
    vb::Currency saldo(const QString& tabella, const QString& codice) {
        return vb::Currency::fromVariant(
            valore(QStringLiteral("SELECT COALESCE(SALDO, 0) FROM %1 WHERE CODICE = ?").arg(tabella), {codice}));
    }
    vb::Currency saldoRighe(const QString& codice) {
        return vb::Currency::fromVariant(valore(
            QStringLiteral("SELECT COALESCE(SUM(CASE WHEN SEZIONE = 'D' THEN IMPORTODOC ELSE -IMPORTODOC END), 0) "
                           "FROM vlm_01m WHERE CONTO = ?"),
            {codice}));
    }
    int conta(const QString& sql, const QVariantList& p = {}) { return valore(sql, p).toInt(); }
    // The window shown, active and loaded, as the menu opens it.
    static std::unique_ptr<frmVenprenot> apreFinestra() {
        auto w = std::make_unique<frmVenprenot>();
        w->show();
        QApplication::setActiveWindow(w.get());
        w->Load();
        w->Activate();
        return w;
    }
};

// That window opened on the world and driven through the focus; what a test puts in the archive
// before the window reads it goes in `primaDellaFinestra`.
class FinestraPrenotTest : public PrenotTest, protected velmo::testing::GuidaFocus {
protected:
    void SetUp() override {
        PrenotTest::SetUp();
        primaDellaFinestra();
        w = apreFinestra();
    }
    void TearDown() override {
        w.reset();
        PrenotTest::TearDown();
    }
    virtual void primaDellaFinestra() {}
    std::unique_ptr<frmVenprenot> w;
};

} // namespace velmo::bookings::test
