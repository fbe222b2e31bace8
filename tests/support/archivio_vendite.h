#pragma once
// A small company archive for the sales-document tests, under the temporary drives root: the
// company record, VAT codes, customers and the sub-accounts of the accounting interface, with
// helpers that write a document's header, VAT summary and accounting lines (balances in step)
// and read balances back.
#include "platform/db.h"
#include "platform/vb.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <QString>
#include <QStringList>

namespace velmo::testing {

class ArchivioVendite : public DialogsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Database& db() { return *arc; }

    // "12.20" is 12,20.
    static vb::Currency euro(const char* testo);

    // A header of `tabella` (vlm_01t, vlm_01tb, vlm_pr) with its customer and kind.
    void testata(const QString& tabella, qint64 operazione, const QString& tipo, const QString& cliente,
                 const QString& altri = {}, const QVariantList& valori = {});
    // The VAT summary row of an operation: bucket 1 (code, taxable, VAT) and more fields by name.
    void riepilogoIva(qint64 operazione, const QString& tipo, const QString& codice, const char* imponibile,
                      const char* iva, const QString& altri = {}, const QVariantList& valori = {});
    // One accounting line of the document's entry, its amount posted to its party's balance.
    void riga(qint64 opecon, int numriga, qint64 operazione, const QString& tipo, const QString& tclifor,
              const QString& conto, const QString& sezione, const char* importo);

    vb::Currency saldo(const QString& tclifor, const QString& conto);
    // Every customer and sub-account has the balance its movement rows add up to.
    ::testing::AssertionResult saldiCoerenti();
    // "NUMRIGA TCLIFOR CONTO SEZIONE IMPORTO" of an accounting operation, by row.
    QStringList righe(qint64 opecon);

    TempDrives drives;
    db::DatabasePtr arc;
};

} // namespace velmo::testing
