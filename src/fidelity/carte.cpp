/*
 * Reads, adds, changes and deletes the rows of vlm_fidel, found by their FIDELITY code. The
 * functions that write check their condition and make the change inside one transaction,
 * committing last; a return of false comes before any write. Codes are used as given, so cleaning
 * a typed one with codiceCarta, and checking its length, is up to the caller.
 */
#include "fidelity/carte.h"

namespace velmo::fidelity {

std::optional<QString> codiceCarta(const QString& digitato, QString& motivo) {
    const QString codice = digitato.trimmed();
    if (codice.isEmpty()) {
        motivo = QStringLiteral("il codice è fatto solo di spazi");
        return std::nullopt;
    }
    // trimmed() has already taken tabs and line ends off both ends, so only inner ones are
    // refused: "1234\r\n" becomes "1234", while "12\t34" is rejected.
    for (const QChar c : codice)
        if (c.category() == QChar::Other_Control) {
            motivo = QStringLiteral("il codice contiene una tabulazione o un altro carattere di controllo");
            return std::nullopt;
        }
    return codice;
}

std::optional<SchedaCarta> LEGGEcarta(db::Database& db, const QString& codice) {
    db::Recordset r = db.openRecordset(QStringLiteral("SELECT * FROM vlm_fidel WHERE FIDELITY = ?"), {codice});
    if (r.eof())
        return std::nullopt;
    SchedaCarta s;
    s.intestatario = r[QStringLiteral("INTESTATARIO")].str();
    s.via = r[QStringLiteral("VIA")].str();
    s.cap = r[QStringLiteral("Cap")].str();
    s.citta = r[QStringLiteral("CITTA")].str();
    s.telefono = r[QStringLiteral("TELEFONO")].str();
    s.cellulare = r[QStringLiteral("CELLULARE")].str();
    s.email = r[QStringLiteral("EMAIL")].str();
    s.rilascio = r[QStringLiteral("RILASCIO")].date();
    s.scadenza = r[QStringLiteral("SCADENZA")].date();
    // "1" as every writer stores it; "S" as the points accrual also reads it.
    const QString c = r[QStringLiteral("CONSENTI")].str().trimmed().toUpper();
    // Other texts, "0" included, read as false. SALVAcarta writes "1" or "0", so a stored "S"
    // turns into "1" at the next save.
    s.consenti = c == QLatin1String("1") || c == QLatin1String("S");
    return s;
}

bool AGGIUNGEcarta(db::Database& db, const QString& codice, const QString& intestatario) {
    db::Transaction t(db);
    if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_fidel WHERE FIDELITY = ?"), {codice}).isValid())
        return false;
    db.execute(QStringLiteral("INSERT INTO vlm_fidel (FIDELITY, INTESTATARIO) VALUES (?, ?)"), {codice, intestatario});
    t.commit();
    return true;
}

bool SALVAcarta(db::Database& db, const QString& codice, const SchedaCarta& s, const QDate& dataLavoro) {
    db::Transaction t(db);
    // An UPDATE that matches no row is not an error in SQL, so a card deleted meanwhile has to be
    // looked for first.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM vlm_fidel WHERE FIDELITY = ?"), {codice}).isValid())
        return false;
    db.execute(QStringLiteral("UPDATE vlm_fidel SET INTESTATARIO = ?, VIA = ?, Cap = ?, CITTA = ?, TELEFONO = ?, "
                              "CELLULARE = ?, EMAIL = ?, RILASCIO = ?, CONSENTI = ? WHERE FIDELITY = ?"),
               {s.intestatario, s.via, s.cap, s.citta, s.telefono, s.cellulare, s.email,
                s.rilascio.isValid() ? s.rilascio : dataLavoro, s.consenti ? QStringLiteral("1") : QStringLiteral("0"),
                codice});
    // A separate statement, so that an expiry date left empty doesn't overwrite the stored one
    // with Null.
    if (s.scadenza.isValid())
        db.execute(QStringLiteral("UPDATE vlm_fidel SET SCADENZA = ? WHERE FIDELITY = ?"), {s.scadenza, codice});
    t.commit();
    return true;
}

bool haMovimenti(db::Database& db, const QString& codice) {
    return db.scalar(QStringLiteral("SELECT 1 FROM vlm_punti WHERE FIDELITY = ? LIMIT 1"), {codice}).isValid();
}

bool ELIMINAcarta(db::Database& db, const QString& codice) {
    db::Transaction t(db);
    // Tested here even if the caller has just done so, because movements may have arrived in
    // between.
    if (haMovimenti(db, codice))
        return false;
    db.execute(QStringLiteral("DELETE FROM vlm_fidel WHERE FIDELITY = ?"), {codice});
    t.commit();
    return true;
}

} // namespace velmo::fidelity
