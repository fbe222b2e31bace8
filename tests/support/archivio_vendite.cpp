/*
 * Creates a new archive for each test at a fixed path on drive C and writes sales documents into
 * it with plain SQL, one part per call. Header, VAT summary and accounting lines are tied together
 * only by the operation number and type the test passes, so it must repeat the same pair. riga
 * also moves the balance of the party, which saldo reads and saldiCoerenti checks against the
 * movement rows. The connection is shared with the code under test through the context.
 */
#include "support/archivio_vendite.h"

#include "platform/context.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support/contesto_prova.h"

namespace velmo::testing {

using vb::Currency;

void ArchivioVendite::SetUp() {
    resetContext();
    // The folder comes first because SQLite creates a missing database file but not the
    // directories above it.
    files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\001_2024"));
    arc = schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb"), schema::DbKind::Archive);
    // '0502' and '0504' are accounts inserted further down, so a change here needs the same change
    // in that list.
    arc->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, nocre, RICTRA, PROVAR) VALUES ('Libreria Prova', 10, '0502', '0504')"));
    // Only the first element spells out std::pair; it sets the type of the list, and the other
    // braces convert to it.
    for (const auto& [cod, n1] : {std::pair{"22", 22.0}, {"10", 10.0}, {"4", 4.0}})
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', ?, ?, ?)"),
                     {QLatin1String(cod), QStringLiteral("Iva ") + QLatin1String(cod), n1});
    arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, CITTA, PIVA) VALUES "
                                "('ROSSI', 'Rossi Mario', 'Pavia', '01234567890'), ('BIANCHI', 'Bianchi Anna', NULL, NULL), "
                                "('CL-GE', 'Cliente generico', NULL, NULL)"));
    for (const char* conto : {"0101", "0102", "0103", "0301", "0501", "0502", "0503", "0504", "0505"})
        arc->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"),
                     {QLatin1String(conto), QLatin1String(conto)});
    impostaContestoContabile();
    ctx().DBazienda = arc;
}

void ArchivioVendite::TearDown() {
    DialogsTest::TearDown();
    setClock({});
    // The context has its own copy of the DatabasePtr, so it is cleared along with arc to release
    // the connection.
    resetContext();
    arc.reset();
}

// Text that does not parse is reported with the text itself, but the expectation is not fatal: the
// value is still returned and the test goes on.
Currency ArchivioVendite::euro(const char* testo) {
    bool ok = false;
    const Currency c = Currency::parse(QString::fromLatin1(testo).replace(QLatin1Char('.'), QLatin1Char(',')), &ok);
    EXPECT_TRUE(ok) << testo;
    return c;
}

// altri names further columns, separated by commas and with no comma in front, and valori holds
// one value for each in the same order. With altri "FAT, DATAFAT" and two values the statement
// ends in VALUES (?, ?, ?, 'C', '2024-03-15', ?, ?). The party kind and the date are fixed.
void ArchivioVendite::testata(const QString& tabella, qint64 operazione, const QString& tipo, const QString& cliente,
                              const QString& altri, const QVariantList& valori) {
    QVariantList v{operazione, tipo, cliente};
    // The extra values go after the three fixed ones because placeholders are bound by position.
    v += valori;
    QString segnaposti;
    for (qsizetype i = 0; i < valori.size(); ++i)
        segnaposti += QStringLiteral(", ?");
    arc->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA%2) VALUES (?, ?, ?, 'C', '2024-03-15'%3)")
                     .arg(tabella, altri.isEmpty() ? QString() : QStringLiteral(", ") + altri, segnaposti),
                 v);
}

// Takes extra columns the same way as testata. This table keeps the operation number in OPERMAGA,
// not in OPERAZIONE.
void ArchivioVendite::riepilogoIva(qint64 operazione, const QString& tipo, const QString& codice, const char* imponibile,
                                   const char* iva, const QString& altri, const QVariantList& valori) {
    QVariantList v{operazione, tipo, codice, euro(imponibile).toVariant(), euro(iva).toVariant()};
    v += valori;
    QString segnaposti;
    for (qsizetype i = 0; i < valori.size(); ++i)
        segnaposti += QStringLiteral(", ?");
    arc->execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, TIPO, CIVA1, TOTIMP1, TOTIVA1%1) VALUES (?, ?, ?, ?, ?%2)")
                     .arg(altri.isEmpty() ? QString() : QStringLiteral(", ") + altri, segnaposti),
                 v);
}

// opecon is the number of the accounting entry and goes into OPERAZIONE; operazione is the
// document it comes from and goes into OPERMOMA. conto must already exist in its table, since an
// UPDATE that matches no row changes nothing and raises no error.
void ArchivioVendite::riga(qint64 opecon, int numriga, qint64 operazione, const QString& tipo, const QString& tclifor,
                           const QString& conto, const QString& sezione, const char* importo) {
    const Currency c = euro(importo);
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, EXOPERMOMA, TCLIFOR, CONTO, "
                                "SEZIONE, IMPORTODOC, DESCRIZIONE) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, 'Vendita')"),
                 {opecon, numriga, operazione, tipo, tclifor, conto, sezione, c.toVariant()});
    // Any party kind other than "C" is posted to the accounts table; saldo and saldiCoerenti make
    // the same choice and have to stay in step with it.
    const QString tabella = tclifor == QLatin1String("C") ? QStringLiteral("vlm_cl") : QStringLiteral("vlm_con");
    const QString campo = sezione == QLatin1String("D") ? QStringLiteral("SALDODARE") : QStringLiteral("SALDOAVERE");
    // A D line of 122 adds 122 to SALDODARE and to SALDO; an A line of 22 adds 22 to SALDOAVERE
    // and takes 22 from SALDO. Adding to the stored figure lets several lines on one party build
    // up.
    arc->execute(QStringLiteral("UPDATE %1 SET %2 = %2 + ?, SALDO = SALDO + ? WHERE CODICE = ?").arg(tabella, campo),
                 {c.toDouble(), (sezione == QLatin1String("D") ? c : -c).toDouble(), conto});
}

// The result is positive when debits exceed credits, following the signs used by riga.
Currency ArchivioVendite::saldo(const QString& tclifor, const QString& conto) {
    const QString tabella = tclifor == QLatin1String("C") ? QStringLiteral("vlm_cl") : QStringLiteral("vlm_con");
    return Currency::fromVariant(arc->scalar(QStringLiteral("SELECT SALDO FROM %1 WHERE CODICE = ?").arg(tabella), {conto}));
}

::testing::AssertionResult ArchivioVendite::saldiCoerenti() {
    QStringList errori;
    // Suppliers are left out: this fixture inserts none, and riga has no branch for them.
    for (const char* t : {"C", "O"}) {
        const QString tclifor = QString::fromLatin1(t);
        const QString tabella = tclifor == QLatin1String("C") ? QStringLiteral("vlm_cl") : QStringLiteral("vlm_con");
        db::Recordset rs = arc->openRecordset(QStringLiteral("SELECT CODICE, SALDO FROM %1").arg(tabella));
        for (; !rs.EOF_(); rs.MoveNext()) {
            const QString codice = rs[QStringLiteral("CODICE")].str();
            // Nets the rows as debit minus credit, so D 122 and A 50 give 72. IFNULL turns the
            // NULL of a party without rows into 0, which matches an untouched balance. Only SALDO
            // is compared here, not the separate debit and credit totals.
            const Currency righe = Currency::fromVariant(arc->scalar(
                QStringLiteral("SELECT IFNULL(SUM(CASE SEZIONE WHEN 'D' THEN IMPORTODOC ELSE -IMPORTODOC END), 0) "
                               "FROM vlm_01m WHERE TCLIFOR = ? AND CONTO = ?"),
                {tclifor, codice}));
            if (righe != rs[QStringLiteral("SALDO")].cur())
                errori << QStringLiteral("%1 %2: saldo %3, righe %4")
                              .arg(tclifor, codice, vb::Format(rs[QStringLiteral("SALDO")].cur(), QStringLiteral("0.00")),
                                   vb::Format(righe, QStringLiteral("0.00")));
        }
    }
    if (errori.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << errori.join(QLatin1Char('\n')).toStdString();
}

// Selects by accounting entry, the opecon given to riga, not by document number. An entry with no
// lines gives an empty list.
QStringList ArchivioVendite::righe(qint64 opecon) {
    QStringList out;
    db::Recordset rs = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? ORDER BY NUMRIGA"), {opecon});
    for (; !rs.EOF_(); rs.MoveNext())
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(rs[QStringLiteral("NUMRIGA")].str(), rs[QStringLiteral("TCLIFOR")].str(),
                        rs[QStringLiteral("CONTO")].str(), rs[QStringLiteral("SEZIONE")].str(),
                        vb::Format(rs[QStringLiteral("IMPORTODOC")].cur(), QStringLiteral("0.00")));
    return out;
}

} // namespace velmo::testing
