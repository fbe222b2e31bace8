/*
 * Reads, joins into text and deletes adoption rows, and totals the pupils of a title. Routines
 * that query the company archive obtain it through one accessor, which throws when it is not open;
 * the others work on a recordset the caller has already positioned. Both ways of reading the full
 * adoption text end in the same builder, so its layout is defined once.
 */
#include "lookup/sezioni.h"

#include "platform/context.h"
#include "platform/jeterror.h"

#include <algorithm>
#include <limits>

namespace velmo::lookup {

namespace {

db::Database& archivio() {
    if (!ctx().DBazienda)
        throw JetError(jet::Generic, QStringLiteral("Archivio della ditta non aperto."));
    return *ctx().DBazienda;
}

QString sezioniDi(const db::Recordset& rs) {
    QString testo;
    for (int i = 1; i <= 19; ++i)
        testo += rs[QStringLiteral("S%1").arg(i)].str();
    return testo;
}

// The priority's field name is a parameter because a joined recordset needs the qualified one. A
// value "X" in INPOSSESSO gives "-_1X", a Null gives "-_1-_1"; the order of the slots is part of
// the format.
QString testoCompleto(const db::Recordset& rs, const QString& campoPriorita) {
    auto slot = [&rs](const QString& campo, const QString& marca) {
        const db::FieldValue v = rs[campo];
        return marca + (v.isNull() ? marca : v.str());
    };
    return sezioniDi(rs) + slot(QStringLiteral("INPOSSESSO"), QStringLiteral("-_1")) +
           slot(QStringLiteral("CONSIGLIAT"), QStringLiteral("-_2")) + slot(QStringLiteral("NUOVAADO"), QStringLiteral("-_3")) +
           slot(campoPriorita, QStringLiteral("-_4"));
}

} // namespace

QString LEGGEsezioni(const QString& scuola, const QString& classe, const QString& articolo, QString& modo) {
    modo = modo.toUpper();
    db::Database& db = archivio();
    if (modo == QLatin1String("CANCELLA")) {
        db::Transaction t(db);
        // The subquery limits the deletion to one row even if the key is repeated. Pupil counts
        // are deleted only when a row went, through the same database object and before the
        // commit, so both changes belong to one transaction.
        if (db.execute(QStringLiteral("DELETE FROM vlm_rad WHERE rowid = (SELECT rowid FROM vlm_rad WHERE scuola = ? AND "
                                      "classe = ? AND codicelib = ? LIMIT 1)"),
                       {scuola, classe, articolo}) > 0)
            CANCELLAalunni(scuola, classe, articolo);
        t.commit();
        return {};
    }
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT * FROM vlm_rad WHERE scuola = ? AND classe = ? AND codicelib = ? LIMIT 1"),
        {scuola, classe, articolo});
    if (rs.EOF_())
        return {};
    if (modo == QLatin1String("SOLOADOZIONI"))
        return sezioniDi(rs);
    return testoCompleto(rs, QStringLiteral("PRIORITA"));
}

QString LEGGEsezioni(db::Recordset& adozione) { return LEGGEsezioniriga(adozione); }

QString LEGGEsezioniriga(db::Recordset& adozione) {
    // The join with vlm_art carries a priority of the article's own: only the qualified name is
    // the adoption's.
    if (!adozione.hasField(QStringLiteral("VLM_RAD.PRIORITA")))
        throw JetError(jet::ItemNotFound, QStringLiteral("Elemento non trovato: VLM_RAD.PRIORITA"));
    return testoCompleto(adozione, QStringLiteral("VLM_RAD.PRIORITA"));
}

void CANCELLAalunni(const QString& scuola, const QString& classe, const QString& articolo) {
    archivio().execute(QStringLiteral("DELETE FROM vlm_alu WHERE SCUOLA = ? AND CLASSE = ? AND CODICE = ?"),
                       {scuola, classe, articolo});
}

// The flags are joined without separators and in a different order from the adoption text: Null,
// "S", "N" gives two blanks followed by "SN".
QString CARICAnpc(const db::Recordset& adozione) {
    QString t;
    for (const char* campo : {"NUOVAADO", "INPOSSESSO", "CONSIGLIAT"}) {
        const db::FieldValue v = adozione[QLatin1String(campo)];
        t += v.isNull() ? QStringLiteral("  ") : v.str();
    }
    return t;
}

qint16 VEDENalunni(const QString& articolo) {
    // TOTAL gives 0 rather than Null when no row matches, so an unknown title counts 0.
    const qint64 n =
        archivio().scalar(QStringLiteral("SELECT TOTAL(IFNULL(ALUNNI, 0)) FROM vlm_alu WHERE CODICE = ?"), {articolo}).toLongLong();
    // Clamped before narrowing: 40000 becomes 32767, where a bare cast would wrap to -25536.
    return qint16(std::clamp<qint64>(n, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

} // namespace velmo::lookup
