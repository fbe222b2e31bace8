#include "bookings/prenot_note.h"

namespace velmo::bookings {

QStringList righeNotaArchivio(db::Database& db, const QString& codice) {
    QStringList righe;
    db::Recordset n =
        db.openRecordset(QStringLiteral("SELECT * FROM vlm_alt WHERE COD = ? AND TIP = 'NC'"), {codice});
    if (n.EOF_())
        return righe;
    // Line 1 sits in the last three columns, the others follow from C1.
    const int primaColonna[] = {22, 1, 4, 7, 10, 13, 16, 19};
    for (int c : primaColonna) {
        QString riga;
        for (int k = c; k < c + 3; ++k)
            riga += n[QStringLiteral("C%1").arg(k)].str();
        righe << riga;
    }
    return righe;
}

} // namespace velmo::bookings
