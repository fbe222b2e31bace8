#pragma once
// A company archive for the tests of writing, saving and posting sales documents (rows with
// stock, payments, numbers): counters, VAT codes, customers, the ledger
// accounts of the accounting interface, payment terms, articles with stock, and the working
// context as sign-in fills it. Helpers read back balances, movement rows and header fields.
//
//   class MioTest : public velmo::testing::ArchivioDocumenti {};
//   TEST_F(MioTest, ...) { db().execute(...); EXPECT_TRUE(saldiCoerenti()); }
#include "platform/db.h"
#include "platform/vb.h"
#include "support/db_fixture.h"
#include "support/scripted_dialogs.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace velmo::testing {

class ArchivioDocumenti : public DialogsTest {
protected:
    // The archive: vlm_ditt counters operazione 41, operCO 120, operPREVEN 7, FT1 10, numbolla1 5,
    // nocre 3; VAT codes "22", "10", "4", "ES"; customers ROSSI, BIANCHI, CL-GE; accounts
    // 0101..0505 (interface of impostaContestoContabile); payment terms "RB" Ri.Ba (c4 "R"),
    // "CO" cash (c4 "C"), "BO" transfer (c4 "B"); articles LIB1 (VAT 4, price 10, weight 0,5,
    // stock 50), CAN1 (VAT 22, price 2,50, stock 100), KIT (composite of LIB1 x2 and CAN1 x1).
    void SetUp() override;
    void TearDown() override;

    db::Database& db() { return *db_; }

    // An amount in the tests' own notation: "12.20" is 12,20.
    static vb::Currency eur(const char* testo);
    // A field of one row ("" / 0 when none).
    QVariant valore(const QString& sql, const QVariantList& p = {});
    vb::Currency importo(const QString& sql, const QVariantList& p = {});

    // Every customer and account has balances equal to the sum of its movement rows.
    ::testing::AssertionResult saldiCoerenti();
    // Movement rows of an operation as "TCLIFOR CONTO SEZIONE IMPORTO", ordered by accounting
    // number and row.
    QStringList movimenti(qint64 operazione, const QString& tipo = QStringLiteral("VF"));

    db::DatabasePtr db_;
    DbFixture fixture_;
};

} // namespace velmo::testing
