/*
 * Hands out article codes from stored counters, either one for the company or one for each
 * producer. Both functions read the counter, step it until the composed code is unused in vlm_art,
 * then store the number and commit, all in one transaction. Leaving before the commit stores no
 * number.
 */
#include "articles/codici_automatici.h"

#include "articles/lista.h"
#include "registries/servizi.h"
#include "util/edition.h"

namespace velmo::articles {

namespace {

// Outside the full edition a stored prefix is ignored, which also changes the digit width chosen
// by the callers.
QString prefisso(db::Database& db) {
    if (!util::currentEdition().isFull())
        return {};
    const QVariant p = db.scalar(QStringLiteral("SELECT PRECOD FROM vlm_dittpara LIMIT 1"));
    return p.isValid() && !p.isNull() ? p.toString().trimmed() : QString();
}

bool codiceUsato(db::Database& db, const QString& codice) {
    return db.scalar(QStringLiteral("SELECT 1 FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice}).isValid();
}

// 42 with width 5 gives 00042; a number longer than the width is not cut, so the code grows.
QString cifre(qint64 n, int larghezza) { return QString::number(n).rightJustified(larghezza, QLatin1Char('0')); }

} // namespace

QString ASSEGNAAUTOcodice() {
    db::Database& db = archivio();
    // Reading the counter and storing the number taken are one write transaction, so two
    // workstations asking at once get different numbers.
    db::Transaction tr(db);
    const QString p = prefisso(db);
    // One digit less makes room for a one-character prefix: number 42 gives 0000000042, or
    // A000000042 with prefix A.
    const int larghezza = p.isEmpty() ? 10 : 9;
    qint64 n = 0;
    QString codice;
    // With no articles at all numbering restarts from 1, whatever ULTART holds.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM vlm_art LIMIT 1")).isValid()) {
        n = 1;
        codice = p + cifre(n, larghezza);
    } else {
        db::Recordset ditta = db.openRecordset(QStringLiteral("SELECT ULTART FROM vlm_ditt LIMIT 1"));
        if (ditta.EOF_())
            throw JetError(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
        n = ditta[QStringLiteral("ULTART")].toLong();
        do {
            ++n;
            codice = p + cifre(n, larghezza);
        } while (codiceUsato(db, codice));
    }
    if (db.execute(QStringLiteral("UPDATE vlm_ditt SET ULTART = ?"), {n}) == 0)
        throw JetError(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
    tr.commit();
    return codice;
}

QString RIASSEGNAAUTOcodicearticolo(QString& voceProduttore) {
    const QString produttore = registries::ESTRAEcodicelista(voceProduttore, false);
    if (produttore.isEmpty())
        return {};
    db::Database& db = archivio();
    db::Transaction tr(db);
    const QString p = prefisso(db);
    db::Recordset pro =
        db.openRecordset(QStringLiteral("SELECT CODICELIBR FROM vlm_pro WHERE CODICE = ? LIMIT 1"), {produttore});
    if (pro.EOF_())
        return {};
    qint64 n = pro[QStringLiteral("CODICELIBR")].toLong();
    const QString base = produttore.trimmed();
    QString codice;
    do {
        ++n;
        // Producer MON at number 8 gives MON00008, or MONA0008 with prefix A. The producer code is
        // trimmed here only; the queries use it as extracted.
        codice = base + (p.isEmpty() ? cifre(n, 5) : p + cifre(n, 4));
    } while (codiceUsato(db, codice));
    db.execute(QStringLiteral("UPDATE vlm_pro SET CODICELIBR = ? WHERE CODICE = ?"), {n, produttore});
    tr.commit();
    return codice;
}

} // namespace velmo::articles
