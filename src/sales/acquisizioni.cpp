/*
 * Selects a customer's earlier documents that can be gathered into the open one, and holds the
 * slot through which the acquisition dialog is reached. The delivery-note and voucher queries take
 * the operation of the open document and leave it out, so that it cannot be gathered into itself.
 * What parts a delivery note from a voucher is the BOLLA column: filled for the first, empty or
 * '0' for the second. A caller opens the lists, puts them in a request and passes it to the
 * dialog, which must have been installed before.
 */
#include "sales/acquisizioni.h"

#include "platform/jeterror.h"
#include "sales/acquisizione.h"

namespace velmo::sales {

namespace {
// The slot is a local static, built at the first call, so another source file can install the
// dialog even during its own static initialisation. It starts empty.
DialogoAcquisizione& dialogo() {
    static DialogoAcquisizione d;
    return d;
}
} // namespace

// CODICE and OPERAZIONE come from more than one table, so they are aliased and must be read by the
// full name, such as "vlm_01cb.codice". The left join keeps a row whose article is not in vlm_art,
// with Null article fields. The subquery is spliced in ahead of the three placeholders: one of its
// own would shift the bound values.
db::Recordset candidatiDdt(db::Database& db, const QString& cliente, const QString& tipo, qint64 operazione) {
    // One store row per article would repeat a delivery row: the consignment figure comes from a
    // subquery, never from a join.
    return db.openRecordset(
        QStringLiteral(
            "SELECT vlm_01cb.CODICE AS \"vlm_01cb.codice\", vlm_art.CODICE AS \"vlm_art.codice\", "
            "vlm_01tb.OPERAZIONE AS \"vlm_01tb.operazione\", vlm_01cb.OPERAZIONE AS \"vlm_01cb.operazione\", "
            "vlm_01cb.CLIFOR, vlm_01cb.TCLIFOR, vlm_01tb.TIPO, vlm_01cb.QUA, vlm_01cb.TEST_ACQU, vlm_01cb.OPE_ACQU, "
            "vlm_01cb.SCO1, vlm_01cb.SCO2, vlm_01cb.SCO3, vlm_01cb.SCO4, vlm_01cb.PREZZO, vlm_01cb.TQUA, "
            "vlm_01cb.NUMPER, vlm_01cb.NUMRIG, vlm_01cb.DESCRIZ, vlm_01cb.DATAOP, vlm_01cb.OPEFATDIF, "
            "vlm_01tb.DATABOLLA, vlm_01tb.FAT, vlm_01tb.BOLLA, vlm_01cb.COLLI, vlm_01tb.DATAFAT, "
            "vlm_art.CODIVA, vlm_art.CODICEPRO, vlm_art.CODICEFO, vlm_art.CODICECASA, vlm_art.TART, "
            "vlm_art.PREZZOA, vlm_art.GIACENZA, ") +
            acquisizione::consegnaPrimoDeposito(QStringLiteral("vlm_01cb.CODICE")) +
            QStringLiteral(" AS VIFOR "
            "FROM vlm_01tb INNER JOIN vlm_01cb ON vlm_01tb.TIPO = vlm_01cb.TIPO "
            "AND vlm_01tb.OPERAZIONE = vlm_01cb.OPERAZIONE "
            "LEFT JOIN vlm_art ON vlm_01cb.CODICE = vlm_art.CODICE "
            "WHERE vlm_01tb.CLIFOR = ? AND vlm_01tb.TCLIFOR = 'C' AND vlm_01tb.TIPO = ? "
            "AND vlm_01tb.OPERAZIONE <> ? AND vlm_01tb.OPEFATDIF = 0 "
            "AND (IFNULL(vlm_01tb.FAT, '') = '' OR vlm_01tb.FAT = '0') AND IFNULL(vlm_01tb.BOLLA, '') <> '' "
            "AND vlm_01tb.TESTFATT = 'S' AND IFNULL(vlm_01tb.IMPORTATO, 0) = 0 "
            "ORDER BY vlm_01tb.DATA, vlm_01tb.OPERAZIONE, vlm_01cb.NUMRIG"),
        {cliente, tipo, operazione});
}

// The conditions match those of candidatiDdt and must change together with them, or the two lists
// disagree. A header without rows appears here but not there, where the rows are inner-joined.
db::Recordset candidatiTestateDdt(db::Database& db, const QString& cliente, const QString& tipo, qint64 operazione) {
    return db.openRecordset(QStringLiteral("SELECT * FROM vlm_01tb WHERE CLIFOR = ? AND TCLIFOR = 'C' AND TIPO = ? "
                                           "AND OPERAZIONE <> ? AND OPEFATDIF = 0 AND (IFNULL(FAT, '') = '' OR FAT = '0') "
                                           "AND IFNULL(BOLLA, '') <> '' AND TESTFATT = 'S' AND IFNULL(IMPORTATO, 0) = 0 "
                                           "ORDER BY DATA, OPERAZIONE"),
                            {cliente, tipo, operazione});
}

db::Recordset candidatiBuoni(db::Database& db, const QString& tabella, const QString& cliente, const QString& tipo,
                             qint64 operazione) {
    // A table name cannot be bound as a parameter, so it is spliced into the SQL; it is first held
    // against the two names allowed. Case and outer blanks do not matter: " VLM_01T " passes as
    // "vlm_01t".
    const QString t = tabella.trimmed().toLower();
    if (t != QLatin1String("vlm_01tb") && t != QLatin1String("vlm_01t"))
        throw JetError(jet::Generic, QStringLiteral("Tabella non ammessa: ") + tabella);
    // A Null OPEFATDIF counts as 0 here, while the delivery-note queries compare the bare column
    // and so drop a Null.
    return db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE CLIFOR = ? AND TCLIFOR = 'C' AND TIPO = ? AND OPERAZIONE <> ? "
                       "AND IFNULL(OPEFATDIF, 0) = 0 AND (IFNULL(FAT, '') = '' OR FAT = '0') "
                       "AND (IFNULL(BOLLA, '') = '' OR BOLLA = '0') AND TESTFATT = 'S' AND IFNULL(IMPORTATO, 0) = 0 "
                       "ORDER BY DATA, OPERAZIONE")
            .arg(t),
        {cliente, tipo, operazione});
}

// Neither an invoice number nor an operation is tested: TESTFATT alone decides whether a quote of
// this customer and kind is listed.
db::Recordset candidatiPreventivi(db::Database& db, const QString& cliente, const QString& tipo) {
    return db.openRecordset(QStringLiteral("SELECT * FROM vlm_pr WHERE CLIFOR = ? AND TCLIFOR = 'C' AND TIPO = ? "
                                           "AND TESTFATT = 'S' ORDER BY DATA, OPERAZIONE"),
                            {cliente, tipo});
}

// A later call replaces the dialog, and an empty function takes it away again.
void impostaDialogoAcquisizione(DialogoAcquisizione d) { dialogo() = std::move(d); }

bool mostraDialogoAcquisizione(RichiestaAcquisizione& r) {
    if (!dialogo())
        return false;
    // The dialog answers through the request it gets by reference; the true below says that it
    // ran, not that rows were taken.
    dialogo()(r);
    return true;
}

} // namespace velmo::sales
