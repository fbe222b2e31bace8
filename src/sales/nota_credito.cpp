/*
 * Looks up a header by number, kind and section, and writes a credit note's number into header,
 * movement rows and company counter. Nothing here calls the digit check, so the caller runs
 * numeroDocumentoValido first: the counter is written from numero.toLongLong(), which gives 0 for
 * text that is no number.
 */
#include "sales/nota_credito.h"

#include "posting/partite_documento.h"
#include "platform/jeterror.h"

namespace velmo::sales {

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }

// A table name cannot be a bound parameter and is spliced into the SQL, so just these three pass;
// " VLM_01T " comes back as "vlm_01t".
QString tabellaTestata(const QString& t) {
    const QString n = t.trimmed().toLower();
    if (n == QLatin1String("vlm_01t") || n == QLatin1String("vlm_01tb") || n == QLatin1String("vlm_pr"))
        return n;
    throw JetError(jet::Generic, QStringLiteral("Tabella non ammessa: ") + t);
}
} // namespace

bool numeroDocumentoValido(const QString& numero) {
    if (numero.isEmpty())
        return false;
    for (const QChar ch : numero)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

std::optional<DocumentoNumerato> cercaNumero(db::Database& db, const QString& tabella, const QString& numero,
                                             const QString& tipo, const QString& sezione) {
    // A null section is cast to 0, so it is found by a `sezione` whose Val is 0.
    db::Recordset rs = db.openRecordset(
        s("SELECT CLIFOR, DATAFAT FROM %1 WHERE FAT = ? AND TIPO = ? AND CAST(IFNULL(SEZIONALE, '') AS INTEGER) = ? "
          "ORDER BY OPERAZIONE")
            .arg(tabellaTestata(tabella)),
        {numero, tipo, static_cast<qint64>(vb::Val(sezione))});
    if (rs.EOF_())
        return std::nullopt;
    return DocumentoNumerato{rs[s("CLIFOR")].str(), rs[s("DATAFAT")].date()};
}

void scriviNumeroNotaCredito(db::Database& db, const QString& tabella, const NumeroNotaCredito& n) {
    const QString t = tabellaTestata(tabella);
    db::Transaction tr(db);
    // An invalid date is stored as null.
    db.execute(s("UPDATE %1 SET FAT = ?, SEZIONALE = ?, DATAFAT = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(t),
               {n.numero, n.sezione, n.data.isValid() ? QVariant(n.data) : QVariant(), n.operazione, n.tipo});
    // An unset weight or package count leaves the stored value alone.
    if (n.peso)
        db.execute(s("UPDATE %1 SET PESO = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(t),
                   {n.peso->toVariant(), n.operazione, n.tipo});
    if (n.colli)
        db.execute(s("UPDATE %1 SET TOTCOLLI = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(t),
                   {n.colli->toVariant(), n.operazione, n.tipo});
    posting::partite::numeraRighe(db, n.operazione, n.tipo, n.numero, n.data);
    db.execute(s("UPDATE vlm_ditt SET nocre = ?"), {n.numero.toLongLong()});
    tr.commit();
}

} // namespace velmo::sales
