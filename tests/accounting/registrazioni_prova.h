#pragma once
// A company archive for journal entries: two customers, a supplier, four sub-accounts, the
// accounting counter at 41, a user with the right to change entries, and the archive check's
// starting point taken after the fixture.
#include "accounting/registrazioni.h"
#include "fixture.h"
#include "posting/verifica_archivio.h"
#include "support/verifica_prova.h"

namespace velmo::accounting::test {

class RegistrazioniTest : public ContiTest {
protected:
    void SetUp() override {
        ContiTest::SetUp();
        ctx().DATAlavoro = QDate(2024, 5, 20);
        ctx().UTENTEabilitatomodifiche = true;
        ctx().COLOREvocifisse = 0xC0C0C0;
        arc->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, operCO) VALUES ('Libreria', 41)"));
        anagrafica(QStringLiteral("vlm_cl"), QStringLiteral("C1"), QStringLiteral("Rossi Mario"));
        anagrafica(QStringLiteral("vlm_cl"), QStringLiteral("C2"), QStringLiteral("Bianchi Anna"));
        anagrafica(QStringLiteral("vlm_fo"), QStringLiteral("F1"), QStringLiteral("Cartiera Srl"));
        mastro(QStringLiteral("01"), QStringLiteral("Cassa e banche"), QStringLiteral("A"));
        for (const char* c : {"S1", "S2", "S3", "S4"})
            sottoconto(QString::fromLatin1(c), QStringLiteral("Conto ") + QString::fromLatin1(c), QStringLiteral("01"));
    }

    // A saved row of the rows list: kind word, account, side "D"/"A", amount text.
    static RigaLista riga(const QString& tag, const QString& conto, const QString& sezione, const QString& importo,
                          int numriga = 0) {
        RigaLista r;
        r.tag = tag;
        r[COL_TIPOCONTO] = tag;
        r[COL_CONTO] = conto;
        r[COL_CONTOCONF] = conto;
        r[COL_SEZIONE] = sezione;
        r[COL_IMPORTO] = importo;
        r[COL_IMPORTOCONF] = importo;
        r[COL_NUMRIGA] = QString::number(numriga);
        r[COL_DATAINS] = QStringLiteral("20/05/2024");
        r[COL_DATADOC] = QStringLiteral("  /  /    ");
        r[COL_DATAASS] = QStringLiteral("  /  /    ");
        r[COL_CAUSALE] = QStringLiteral("Pagamento fattura --(PF)");
        r[COL_SALVATA] = QStringLiteral("SI");
        return r;
    }

    // "dare/avere/saldo" of an account, as the archive holds them ("100,00/0,00/100,00").
    QString saldi(const QString& tabella, const QString& codice) {
        db::Recordset r = arc->openRecordset(
            QStringLiteral("SELECT SALDODARE, SALDOAVERE, SALDO FROM %1 WHERE CODICE = ?").arg(tabella), {codice});
        auto f = [&](const char* c) { return vb::Format(r[QLatin1String(c)].cur(), QStringLiteral("0.00")); };
        return f("SALDODARE") + QLatin1Char('/') + f("SALDOAVERE") + QLatin1Char('/') + f("SALDO");
    }
    // The rows of an entry as "NUMRIGA TCLIFOR CONTO SEZIONE IMPORTO".
    QStringList righeDi(qint64 n) {
        QStringList out;
        db::Recordset r = arc->openRecordset(
            QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? ORDER BY NUMRIGA"), {n});
        for (; !r.EOF_(); r.MoveNext())
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(r[QStringLiteral("NUMRIGA")].toInt())
                       .arg(r[QStringLiteral("TCLIFOR")].str(), r[QStringLiteral("CONTO")].str(),
                            r[QStringLiteral("SEZIONE")].str(),
                            vb::Format(r[QStringLiteral("IMPORTODOC")].cur(), QStringLiteral("0.00")));
        return out;
    }
    ::testing::AssertionResult archivioCoerente() { return velmo::testing::archivioCoerente(*arc); }
};

} // namespace velmo::accounting::test
