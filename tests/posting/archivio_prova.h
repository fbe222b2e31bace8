#pragma once
// A small company archive for the posting tests: the company record with its counters, VAT
// codes, customers, suppliers, the sub-accounts of the accounting interface, and the working
// context filled as sign-in would fill it.
#include "platform/db.h"
#include "posting/tipi.h"
#include "support/db_fixture.h"
#include "support/scripted_dialogs.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace velmo::testing {

// An amount in the tests' own notation: "12.20" is 12,20.
vb::Currency eur(const char* testo);

class ArchivioPosting : public DialogsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Database& db() { return *db_; }

    void codiceIva(const QString& cod, double n1, QVariant n3 = {}, const QString& c1 = {}, const QString& c2 = {},
                   const QString& c4 = {});
    void cliente(const QString& codice);
    void fornitore(const QString& codice);
    void sottoconto(const QString& codice);

    struct Saldo {
        vb::Currency dare, avere, saldo;
    };
    Saldo saldo(const QString& tipo, const QString& conto);
    // Debit and credit totals of the movement rows of a party (the rows the balances must match).
    Saldo movimenti(const QString& tipo, const QString& conto);
    // Every customer, supplier and sub-account has balances equal to the sum of its movement rows.
    ::testing::AssertionResult saldiCoerenti();

    // The whole content of the tables a posting touches, to compare before and after.
    QString istantanea();
    // Every record of the tables, in the order stored, under each table's name, a line each.
    QString contenutoTabelle(std::initializer_list<const char*> tabelle);
    // The fields of the record the recordset stands on, as text joined by "|"; "<null>" for a null.
    static QString valoriRecord(const db::Recordset& rs);

    // Accounting rows as "OPERAZIONE/NUMRIGA TCLIFOR CONTO SEZIONE IMPORTO", ordered.
    QStringList righeContabili(const QString& dove = {});

    db::DatabasePtr db_;
    DbFixture fixture_;
};

} // namespace velmo::testing
