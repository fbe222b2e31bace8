/*
 * Reads the goods rows of a supplier return, builds its reference text and passes the request to a
 * replaceable writer function. The writer sits in one process-wide slot that starts empty, so it
 * must be set before a hand-over can give a result.
 */
#include "purchases/file_reso.h"

namespace velmo::purchases {

namespace {

// Function-local static: the slot is built on first use, so setting it does not depend on
// initialisation order between source files.
ScrittoreFileReso& scrittore() {
    static ScrittoreFileReso s;
    return s;
}

} // namespace

void impostaScrittoreFileReso(ScrittoreFileReso s) { scrittore() = std::move(s); }

std::optional<EsitoFileReso> scriviFileReso(const RichiestaFileReso& r) {
    if (!scrittore())
        return std::nullopt;
    return scrittore()(r);
}

std::vector<RigaFileReso> righeFileReso(db::Database& db, const QString& tabellaRighe, qint64 operazione,
                                        const QString& tipo) {
    // Only the two row tables can be named.
    const QString righe = tabellaRighe.trimmed().toUpper() == QLatin1String("VLM_01C") ? QStringLiteral("vlm_01c")
                                                                                        : QStringLiteral("vlm_01cb");
    // The left join keeps a row whose code is missing from the article table: only the joined
    // columns are null then. Equal NUMRIG values fall back to rowid.
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT a.CODICECASA, r.QUA, r.DESCRIZ, r.CODICE, a.AUTORE, a.BC FROM %1 r "
                       "LEFT JOIN vlm_art a ON r.CODICE = a.CODICE "
                       "WHERE r.OPERAZIONE = ? AND r.TIPO = ? AND COALESCE(r.CODICE, '') <> '' "
                       "ORDER BY r.NUMRIG, r.rowid")
            .arg(righe),
        {operazione, tipo});
    std::vector<RigaFileReso> v;
    for (; !rs.eof(); rs.MoveNext())
        v.push_back({rs[QStringLiteral("CODICECASA")].str(), rs[QStringLiteral("QUA")].cur(),
                     rs[QStringLiteral("DESCRIZ")].str(), rs[QStringLiteral("CODICE")].str(),
                     rs[QStringLiteral("AUTORE")].str(), rs[QStringLiteral("BC")].str()});
    return v;
}

QString riferimentoReso(const QString& numeroDdt, qint64 operazione) {
    if (!numeroDdt.isEmpty())
        return QStringLiteral("Ddt ") + numeroDdt;
    return QStringLiteral("Ope ") + QString::number(operazione);
}

} // namespace velmo::purchases
