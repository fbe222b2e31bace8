#pragma once
// An invoice open on operation 500 (customer ROSSI, rows 1 to 4 of text) and the documents
// that can be taken into it: delivery notes and vouchers with their rows and money lines,
// estimates. Shared by the tests of invoicing, deletion and change of party.
#include "test_stock_fixture.h"

#include "posting/fatturazione_documenti.h"

namespace velmo::testing {

class ArchivioFatturazione : public ArchivioMagazzino {
protected:
    void SetUp() override;

    // A document header waiting to be invoiced (TESTFATT "S").
    void testata(const QString& tabella, qint64 op, const QString& numord = {}, const QVariant& dataord = {},
                 qint64 operco = 0, const QString& tipo = QStringLiteral("VF"));
    // An article row (or a text row with an empty code).
    void riga(const QString& tabella, qint64 op, int numrig, const QString& codice, double qua,
              const QString& maga = QStringLiteral("DP"), const QString& tqua = QStringLiteral("VE"),
              const QString& tipo = QStringLiteral("VF"));
    // A money line of operation `op`, registered under accounting number `registrazione`.
    void linea(qint64 op, int numriga, const QString& conto, const QString& tclifor, qint64 registrazione,
               const char* importo, const QString& sezione = QStringLiteral("D"));

    // The invoice's rows as "NUMRIG CODICE|DESCRIZ|TQUA|TEST_ACQU|OPE_ACQU|OPEFATDIF".
    QStringList righe(qint64 op = 500, const QString& tabella = QStringLiteral("vlm_01c"));
    // Money lines of an operation as "NUMRIGA CONTO EXOPERMOMA DAVISUALIZZARE".
    QStringList linee(qint64 op);
    QString marca(const QString& tabella, qint64 op); // "TESTFATT/OPEFATDIF"

    static posting::DocumentoLista voce(qint64 op, const QString& colonna5 = {}, bool spuntato = true);

    std::unique_ptr<Operazione> fattura;
};

} // namespace velmo::testing
