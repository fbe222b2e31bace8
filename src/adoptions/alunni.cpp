/*
 * Keeps the vlm_alu rows of a title in step with its sections text through the mark in TEST.
 * Opening clears the marks and sets "L" on the wanted rows; saving turns them to "A" and deletes
 * the rest. A save has to follow an opening, because it does not clear old marks itself: when "AB"
 * shrinks to "A", row B would still carry the "A" of the former save and survive.
 */
#include "adoptions/alunni.h"

#include "platform/vb.h"

#include <cmath>

namespace velmo::adoptions {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
// Values are bound in this order, school, class, code, with the section last where one is added.
const QString kChiave = QStringLiteral("SCUOLA = ? AND CLASSE = ? AND CODICE = ?");
} // namespace

std::vector<SezioneAlunni> APREalunni(db::Database& db, const QString& scuola, const QString& classe,
                                      const QString& sezioni, const QString& codice) {
    std::vector<SezioneAlunni> out;
    db::Transaction t(db);
    db.execute(s("UPDATE vlm_alu SET TEST = '' WHERE ") + kChiave, {scuola, classe, codice});
    for (int p = 0; p < sezioni.size(); ++p) {
        const QString sezione = sezioni.mid(p, 1);
        // The lowest rowid wins if a section has several rows; a letter repeated in the text
        // therefore meets the same row twice.
        db::Recordset rs = db.openRecordset(s("SELECT rowid, SEZIONE, ALUNNI FROM vlm_alu WHERE ") + kChiave +
                                                s(" AND SEZIONE = ? ORDER BY rowid LIMIT 1"),
                                            {scuola, classe, codice, sezione});
        SezioneAlunni v;
        if (rs.EOF_()) {
            db.execute(s("INSERT INTO vlm_alu (SCUOLA, CODICE, CLASSE, SEZIONE, ALUNNI, TEST) VALUES (?, ?, ?, ?, 0, 'L')"),
                       {scuola, codice, classe, sezione});
            v.sezione = sezione.toUpper();
            v.alunni = s("0");
        } else {
            db.execute(s("UPDATE vlm_alu SET TEST = 'L' WHERE rowid = ?"), {rs[s("rowid")].toLong()});
            v.sezione = rs[s("SEZIONE")].str().toUpper();
            v.alunni = rs[s("ALUNNI")].isNull() ? QString() : QString::number(rs[s("ALUNNI")].toLong());
        }
        // Sections past the nineteenth still get their row and mark, but are not returned.
        if (p < 19)
            out.push_back(v);
    }
    t.commit();
    return out;
}

int numeroAlunni(const QString& testo) {
    QString t = testo.trimmed();
    // With the comma turned into a point, "12,7" reads as 12.7 and gives 12; "-3,5" gives -3,
    // since the cut goes towards zero.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double v = vb::Val(t);
    return int(std::trunc(v));
}

void SALVAalunni(db::Database& db, const QString& scuola, const QString& classe, const QString& sezioni,
                 const QString& codice, const QStringList& conteggi) {
    db::Transaction t(db);
    for (int p = 0; p < sezioni.size(); ++p) {
        const QVariant riga = db.scalar(s("SELECT rowid FROM vlm_alu WHERE ") + kChiave + s(" AND SEZIONE = ? ORDER BY rowid LIMIT 1"),
                                        {scuola, classe, codice, sezioni.mid(p, 1)});
        if (!riga.isValid()) {
            // Another workstation removed it since the opening: the section gets its row again.
            db.execute(s("INSERT INTO vlm_alu (SCUOLA, CODICE, CLASSE, SEZIONE, ALUNNI, TEST) VALUES (?, ?, ?, ?, 0, 'A')"),
                       {scuola, codice, classe, sezioni.mid(p, 1)});
            // The new row already holds 0 and the mark "A", so only the count is missing, and past
            // the nineteenth section it stays 0.
            if (p < 19)
                db.execute(s("UPDATE vlm_alu SET ALUNNI = ? WHERE rowid = ?"),
                           {numeroAlunni(conteggi.value(p)), db.lastInsertRowId()});
            continue;
        }
        // A section without a box keeps its stored count; the mark alone saves it from the
        // deletion below.
        if (p < 19)
            db.execute(s("UPDATE vlm_alu SET TEST = 'A', ALUNNI = ? WHERE rowid = ?"), {numeroAlunni(conteggi.value(p)), riga});
        else
            db.execute(s("UPDATE vlm_alu SET TEST = 'A' WHERE rowid = ?"), {riga});
    }
    // With an empty sections text the loop marks nothing, so after an opening this removes every
    // row of the title.
    db.execute(s("DELETE FROM vlm_alu WHERE ") + kChiave + s(" AND UPPER(IFNULL(TEST, '')) <> 'A'"), {scuola, classe, codice});
    t.commit();
}

} // namespace velmo::adoptions
