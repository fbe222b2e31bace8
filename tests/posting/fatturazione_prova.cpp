/*
 * Builds a small archive of documents by direct INSERTs, so a test picks the columns it starts
 * from instead of getting what the posting code would write. SetUp leaves one invoice open on
 * operation 500; testata, riga and linea add other documents, tied together by operation number,
 * and righe, linee and marca read the tables back as short strings to compare. The INSERTs set no
 * stock counter and no balance, so a test that needs balances to agree writes those itself.
 */
#include "fatturazione_prova.h"

namespace velmo::testing {

void ArchivioFatturazione::SetUp() {
    ArchivioMagazzino::SetUp();
    articolo(QStringLiteral("ART2"));
    fattura = operazione(500, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    // An empty code makes riga write the description "testo" and an empty TQUA, so these rows
    // stand for no article.
    for (int n = 1; n <= 4; ++n)
        riga(QStringLiteral("vlm_01c"), 500, n, QString(), 1);
    // The rows went in by SQL behind the open recordset, so corpo has to be queried again to show
    // them.
    fattura->corpo.Requery();
}

void ArchivioFatturazione::testata(const QString& tabella, qint64 op, const QString& numord, const QVariant& dataord,
                                   qint64 operco, const QString& tipo) {
    // The party is fixed to ROSSI and BOLLA takes the operation number as text. The table name is
    // put in with arg because SQL cannot bind it as a parameter.
    db().execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA, TESTFATT, OPEFATDIF, NUMORD, "
                                "DATAORD, OPERCO, BOLLA) VALUES (?, ?, 'ROSSI', 'C', '2024-03-01', 'S', 0, ?, ?, ?, ?)")
                     .arg(tabella),
                 {op, tipo, numord, dataord, operco, QString::number(op)});
}

void ArchivioFatturazione::riga(const QString& tabella, qint64 op, int numrig, const QString& codice, double qua,
                                const QString& maga, const QString& tqua, const QString& tipo) {
    // Each row has price 10 and VAT code 22, so a quantity of 2 is worth 20. TEST_ACQU "N" with
    // both operation columns at 0 means that no invoice holds it yet.
    db().execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, COLLI, PREZZO, "
                                "CODIVA, MAGA, CLIFOR, TCLIFOR, TIPOF, DATAOP, ORA, TEST_ACQU, OPE_ACQU, OPEFATDIF) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, 1, 10, '22', ?, 'ROSSI', 'C', 'F9', '2024-03-01', "
                                "'1899-12-30T09:00:00', 'N', 0, 0)")
                     .arg(tabella),
                 {op, tipo, numrig, codice, codice.isEmpty() ? QStringLiteral("testo") : QStringLiteral("Articolo ") + codice,
                  codice.isEmpty() ? QString() : tqua, qua, maga});
}

void ArchivioFatturazione::linea(qint64 op, int numriga, const QString& conto, const QString& tclifor,
                                 qint64 registrazione, const char* importo, const QString& sezione) {
    // OPERAZIONE holds the accounting number here, while the document's own number goes into
    // OPERMOMA.
    db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC, EXOPERMOMA, DAVISUALIZZARE) VALUES (?, ?, ?, 'VF', ?, ?, ?, ?, 0, 'S')"),
                 {registrazione, numriga, op, tclifor, conto, sezione, eur(importo).toDouble()});
}

QStringList ArchivioFatturazione::righe(qint64 op, const QString& tabella) {
    QStringList l;
    db::Recordset r = db().openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? ORDER BY NUMRIG").arg(tabella), {op});
    for (; !r.EOF_(); r.MoveNext())
        l << QStringLiteral("%1 %2|%3|%4|%5|%6|%7")
                 .arg(r[QStringLiteral("NUMRIG")].toInt())
                 .arg(r[QStringLiteral("CODICE")].str(), r[QStringLiteral("DESCRIZ")].str(), r[QStringLiteral("TQUA")].str(),
                      r[QStringLiteral("TEST_ACQU")].str())
                 .arg(r[QStringLiteral("OPE_ACQU")].toLong())
                 .arg(r[QStringLiteral("OPEFATDIF")].toLong());
    return l;
}

QStringList ArchivioFatturazione::linee(qint64 op) {
    QStringList l;
    // Filters on OPERMOMA, so lines of the same document come back together even from different
    // registrations; CONTO settles the order of lines with the same number.
    db::Recordset r = db().openRecordset(
        QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = ? ORDER BY NUMRIGA, CONTO"), {op});
    for (; !r.EOF_(); r.MoveNext())
        l << QStringLiteral("%1 %2 %3 %4")
                 .arg(r[QStringLiteral("NUMRIGA")].toInt())
                 .arg(r[QStringLiteral("CONTO")].str())
                 .arg(r[QStringLiteral("EXOPERMOMA")].toLong())
                 .arg(r[QStringLiteral("DAVISUALIZZARE")].str());
    return l;
}

QString ArchivioFatturazione::marca(const QString& tabella, qint64 op) {
    db::Recordset r = db().openRecordset(QStringLiteral("SELECT TESTFATT, OPEFATDIF FROM %1 WHERE OPERAZIONE = ?").arg(tabella),
                                         {op});
    // Keeps a deleted header apart from one that is there with empty marks.
    if (r.EOF_())
        return QStringLiteral("assente");
    return r[QStringLiteral("TESTFATT")].str() + QLatin1Char('/') + QString::number(r[QStringLiteral("OPEFATDIF")].toLong());
}

posting::DocumentoLista ArchivioFatturazione::voce(qint64 op, const QString& colonna5, bool spuntato) {
    posting::DocumentoLista d;
    d.operazione = op;
    d.data = QStringLiteral("01/03/24");
    d.spuntato = spuntato;
    d.colonna5 = colonna5;
    return d;
}

} // namespace velmo::testing
