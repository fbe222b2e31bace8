/*
 * Reads and writes the points movements of one card in vlm_punti. The view adds up the accruals
 * group by group, lists the unloadings after them and works out the balance afresh at each call.
 * An unloading is a row of TIPO 'SC' with a positive number of points, so what SCARICApunti
 * inserts is what the second query of VISUALIZZApunti finds and subtracts.
 */
#include "fidelity/movimenti_punti.h"

#include "platform/lettura_cifre.h"
#include "platform/vb.h"

namespace velmo::fidelity {

namespace {
const QString GIORNO = QStringLiteral("dd/MM/yy");
}

VistaPunti VISUALIZZApunti(db::Database& db, const QString& carta) {
    VistaPunti v;
    if (!db.scalar(QStringLiteral("SELECT 1 FROM vlm_punti WHERE FIDELITY = ? LIMIT 1"), {carta}).isValid()) {
        v.nessunMovimento = true;
        return v;
    }
    qint64 accumulati = 0, scaricati = 0;
    // Accruals by group: an unloading carries no group and is never counted twice.
    db::Recordset r = db.openRecordset(QStringLiteral("SELECT GRUPPOMER, PUNTI FROM vlm_punti WHERE FIDELITY = ? AND "
                                                      "(TIPO IS NULL OR TIPO <> 'SC') ORDER BY GRUPPOMER, rowid"),
                                       {carta});
    while (!r.eof()) {
        const QString codice = r[QStringLiteral("GRUPPOMER")].str();
        qint64 gruppo = 0;
        // Consumes every row of the group and stops on the first row of the next one, so the outer
        // loop must not move on by itself. With AB 10, ab 5 and CD 7 in that order, the view gets
        // AB 15 and CD 7.
        for (; !r.eof() && r[QStringLiteral("GRUPPOMER")].str().toUpper() == codice.toUpper(); r.MoveNext())
            gruppo += r[QStringLiteral("PUNTI")].toLong();
        // COALESCE turns a null description into an empty text, so an invalid result can only mean
        // that the group has no row.
        const QVariant des = db.scalar(QStringLiteral("SELECT COALESCE(DES, '') FROM vlm_alt WHERE COD = ? AND TIP = ?"),
                                       {codice, QStringLiteral("CM")});
        RigaPunti riga;
        riga.gruppo = des.isValid() ? codice + QStringLiteral("   - ") + des.toString() : codice;
        riga.accumulati = QString::number(gruppo);
        v.righe.push_back(riga);
        accumulati += gruppo;
    }
    db::Recordset u = db.openRecordset(
        QStringLiteral("SELECT PUNTI, DATA, note FROM vlm_punti WHERE FIDELITY = ? AND TIPO = 'SC' ORDER BY DATA, rowid"),
        {carta});
    for (; !u.eof(); u.MoveNext()) {
        RigaPunti riga;
        riga.gruppo = QStringLiteral("Scarico");
        const qint64 p = u[QStringLiteral("PUNTI")].toLong();
        riga.scaricati = QString::number(p);
        riga.data = u[QStringLiteral("DATA")].date().toString(GIORNO);
        riga.note = u[QStringLiteral("note")].str();
        v.righe.push_back(riga);
        scaricati += p;
    }
    v.righe.push_back({QStringLiteral("Totali"), QString::number(accumulati), QString::number(scaricati), {}, {}});
    v.righe.push_back({QStringLiteral("Differenza"), QString::number(accumulati - scaricati), {}, {}, {}});
    return v;
}

std::optional<QString> SCARICApunti(db::Database& db, const QString& carta, const Scarico& s) {
    const QString testo = s.punti.trimmed();
    if (testo.isEmpty() || !vb::IsNumeric(testo))
        return QString();
    bool intero = false;
    // A text may count as numeric and still fail here: toInt refuses decimals and numbers beyond
    // 32 bits, so 3000000000 gets the message and is not cut down.
    const int punti = testo.toInt(&intero);
    if (!intero || punti <= 0)
        return QStringLiteral("Attenzione: i punti da scaricare devono essere un numero intero maggiore di zero.");
    const QDate data = vb::parseDate(s.data);
    if (!data.isValid())
        return QStringLiteral("Attenzione: Data non valida.");
    // The card is looked up inside the transaction that inserts, so the check and the new row
    // belong to one unit; the refusal leaves without a commit.
    db::Transaction t(db);
    if (!db.scalar(QStringLiteral("SELECT 1 FROM vlm_fidel WHERE FIDELITY = ?"), {carta}).isValid())
        return QStringLiteral("Attenzione: Codice inesistente.");
    db.execute(QStringLiteral("INSERT INTO vlm_punti (FIDELITY, TIPO, ANNO, PUNTI, note, DATA) VALUES (?, 'SC', ?, ?, ?, ?)"),
               {carta, data.year(), punti, s.note, data});
    t.commit();
    return std::nullopt;
}

QString dataScarico(const QString& testo, const QDate& dataLavoro) {
    const QDate d = vb::parseDate(testo);
    // Two digits of the year only where they read back as the same year.
    return caselle::testoData(d.isValid() ? d : dataLavoro, caselle::Regola::data().conAnnoCorto());
}

} // namespace velmo::fidelity
