/*
 * Stores purchase and sales documents in the test archive and turns them into the inputs of the
 * acquisition code. A source goes in row by row and is then marked and reopened; voci reads the
 * candidates back as entries, campi loads one entry for editing, and dest points a Destinazione at
 * an open operation. The snapshot methods render table contents as text, so a test can compare two
 * states by plain equality. SetUp has to run first, since it fills the context for the calls that
 * follow.
 */
#include "support/acquisizione_prova.h"

#include "platform/context.h"
#include "sales/acquisizioni.h"
#include "posting/calcolo.h"

namespace velmo::testing {

using namespace velmo::sales::acquisizione;

// The base fixture runs first, so the two context values set here hold over whatever it leaves in
// them.
void ArchivioAcquisizioni::SetUp() {
    ArchivioMagazzino::SetUp();
    ctx().FORMATOquantita = QStringLiteral("0.00");
    ctx().UTENTEabilitatomodifiche = true;
}

// With quantita {3, 5} the document gets row 1 with 3 pieces and row 2 with 5. With an empty list
// no row is confirmed, but the header is still marked. The caller owns the returned operation.
std::unique_ptr<Operazione> ArchivioAcquisizioni::sorgente(qint64 numero, const QString& tipo, const QString& tqua,
                                                           const QString& parte, const QString& tabella,
                                                           const QList<int>& quantita, const QString& documento) {
    const QString programma = tipo == QLatin1String("VF") ? QStringLiteral("VENDITE_B") : QStringLiteral("ACQUISTI");
    auto op = operazione(numero, tipo, programma, parte, tabella);
    int n = 0;
    for (int q : quantita) {
        RichiestaRiga r = richiesta(*op, tqua, ++n);
        r.qua = vb::Currency::fromInt(q);
        // The row is confirmed inside the expectation, so this line does the saving as well as the
        // check. A row that fails is reported and the loop goes on to the next.
        EXPECT_TRUE(confermaRiga(*op, r, tabella == QLatin1String("vlm_01t")).endsWith(QLatin1String("A-_")));
    }
    const bool bolla = tabella == QLatin1String("vlm_01tb");
    // Table and column names are put into the text because SQL placeholders stand only for values.
    // "vlm_01tb" gives BOLLA and DATABOLLA, any other table FAT and DATAFAT. An empty documento
    // passes an invalid QVariant as the date.
    db().execute(QStringLiteral("UPDATE %1 SET TESTFATT = 'S', %2 = ?, %3 = ? WHERE OPERAZIONE = ? AND TIPO = ?")
                     .arg(tabella, bolla ? QStringLiteral("BOLLA") : QStringLiteral("FAT"),
                          bolla ? QStringLiteral("DATABOLLA") : QStringLiteral("DATAFAT")),
                 {documento, documento.isEmpty() ? QVariant() : QVariant(QDate(2013, 3, 5)), numero, tipo});
    // The UPDATE goes to the table and not through op, so the reopening has to come after it.
    riapri(*op);
    return op;
}

std::unique_ptr<Operazione> ArchivioAcquisizioni::destinazione(qint64 numero, const QString& tipo, const QString& parte) {
    return operazione(numero, tipo, tipo == QLatin1String("VF") ? QStringLiteral("VENDITE_F") : QStringLiteral("ACQUISTI"),
                      parte);
}

// The result points into op and the fixture's database and owns neither, so op must outlive it.
Destinazione ArchivioAcquisizioni::dest(Operazione& op, const QString& daDove, const QString& cosa) {
    Destinazione d;
    d.db = &db();
    d.testata = &op.testata;
    d.corpo = &op.corpo;
    d.iva = &op.iva;
    d.DA_DOVE = daDove;
    d.ACQcosa = cosa;
    d.TIPOdocumento = op.tipo;
    d.ACQclifor = op.parte;
    // Follows the calling window in daDove, not the type of the operation.
    d.ARECORDcontabile = daDove == QLatin1String("ACQUISTI");
    return d;
}

// archivio is taken by value, so the caller's string stays as it was whatever the called functions
// do with their argument.
QList<Voce> ArchivioAcquisizioni::voci(Modo modo, const QString& parte, const QString& tipo, qint64 esclusa,
                                       QString archivio) {
    if (modo == Modo::DdtCliente) {
        db::Recordset rs = sales::candidatiDdt(db(), parte, tipo, esclusa);
        return vociDaCandidati(db(), modo, rs, archivio);
    }
    // Any mode other than DdtCliente and ContoDeposito ends in the supplier delivery note query.
    db::Recordset rs = modo == Modo::ContoDeposito ? candidatiContoDeposito(db(), archivio, parte, tipo, esclusa)
                                                   : candidatiDdtFornitore(db(), archivio, parte, tipo, esclusa);
    return vociFornitore(db(), modo, rs, archivio, parte, tipo, esclusa);
}

CampiRiga ArchivioAcquisizioni::campi(const Voce& v, const QString& qua) {
    CampiRiga c;
    caricaCampi(v, c);
    // Replaces the quantity after caricaCampi has filled the fields; set earlier, it could be
    // overwritten by the load.
    if (!qua.isEmpty())
        c.TXTQUA = qua;
    return c;
}

QStringList ArchivioAcquisizioni::stato() {
    QStringList out;
    // QMap iterates in key order and the queries below are sorted, so equal data gives equal
    // lists.
    const QMap<QString, vb::Currency> m = contatori();
    for (auto it = m.begin(); it != m.end(); ++it)
        out << it.key() + QLatin1Char('=') + posting::calcolo::testoImporto(it.value());
    for (const char* t : {"vlm_01c", "vlm_01cb"}) {
        db::Recordset rs = db().openRecordset(
            QStringLiteral("SELECT OPERAZIONE, TIPO, NUMRIG, CODICE, QUA, QUAF, TQUA, TEST_ACQU, OPE_ACQU, OPEFATDIF "
                           "FROM %1 ORDER BY OPERAZIONE, TIPO, NUMRIG")
                .arg(QLatin1String(t)));
        for (; !rs.EOF_(); rs.MoveNext()) {
            QStringList v;
            for (const QString& f : rs.fieldNames())
                v << rs[f].str();
            // The table name in front keeps a row of vlm_01c distinct from an identical one of
            // vlm_01cb.
            out << QLatin1String(t) + QLatin1Char(':') + v.join(QLatin1Char('|'));
        }
    }
    return out;
}

QStringList ArchivioAcquisizioni::righe(const QString& tabella, qint64 operazione, const QString& tipo) {
    QStringList out;
    db::Recordset rs = db().openRecordset(
        QStringLiteral("SELECT NUMRIG, CODICE, QUA, TQUA FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG")
            .arg(tabella),
        {operazione, tipo});
    // The single arg call with four texts fills the markers in one pass, so a percent sign inside
    // a code is not taken for a marker. No matching rows give an empty list.
    for (; !rs.EOF_(); rs.MoveNext())
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(rs[QStringLiteral("NUMRIG")].str(), rs[QStringLiteral("CODICE")].str(),
                        posting::calcolo::testoImporto(rs[QStringLiteral("QUA")].cur()), rs[QStringLiteral("TQUA")].str());
    return out;
}

} // namespace velmo::testing
