/*
 * Finds the teachers in vlm_ins that match the filters and returns a row for each one kept.
 * CARICAlista works in two steps: school and subject become SQL conditions, with the sort clause
 * from ordineInsegnanti, while zone, class and section are tested in code on each record read.
 * Records are only skipped, never moved, so the result keeps the order of the query. School, class
 * and subject are each spread over five numbered fields.
 */
#include "adoptions/insegnanti.h"

#include "lookup/codici.h"

#include <QStringList>

namespace velmo::adoptions {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

QString ordineInsegnanti(const QString& codice) {
    const QString c = codice.toUpper();
    if (c == QLatin1String("MA"))
        return s(" ORDER BY MAT1, CO_NO, MAT2, CO_NO, MAT3, CO_NO, MAT4, CO_NO, MAT5, CO_NO");
    // Joining a null with || gives null in SQL, so each part is first turned into an empty text.
    if (c == QLatin1String("SC"))
        return s(" ORDER BY IFNULL(SCUOLA1, '') || IFNULL(SCUOLA2, '') || IFNULL(SCUOLA3, '') || IFNULL(SCUOLA4, '') || "
                 "IFNULL(SCUOLA5, '') || IFNULL(CO_NO, '')");
    return s(" ORDER BY CO_NO");
}

// Returns the zone on a match and an empty text otherwise, also for an unknown school. The stored
// zone is put in capitals but zona is not, so it must arrive in capitals.
QString CONTROLLAzonascuola(db::Database& db, const QString& scuola, const QString& zona) {
    const QVariant v = db.scalar(s("SELECT IFNULL(CODZONA, '') FROM vlm_sc WHERE CODICEISTI = ? LIMIT 1"), {scuola});
    const QString trovata = v.isValid() ? v.toString().toUpper() : QString();
    return trovata == zona ? trovata : QString();
}

std::vector<RigaInsegnante> CARICAlista(db::Database& db, const FiltriInsegnanti& f, bool* trovati) {
    QStringList condizioni;
    QVariantList valori;
    // Conditions and values must grow in step. School X and subject Y give two bracketed groups of
    // five tests joined by AND, with X bound five times and then Y five times.
    auto unoDi = [&](const char* campo, const QString& codice) {
        if (codice.isEmpty())
            return;
        QStringList o;
        for (int i = 1; i <= 5; ++i) {
            o << QString::fromLatin1(campo) + QString::number(i) + s(" = ?");
            valori << codice;
        }
        condizioni << s("(") + o.join(s(" OR ")) + s(")");
    };
    unoDi("SCUOLA", f.scuola);
    unoDi("MAT", f.materia);
    db::Recordset rs = db.openRecordset(s("SELECT * FROM vlm_ins") +
                                            (condizioni.isEmpty() ? QString() : s(" WHERE ") + condizioni.join(s(" AND "))) +
                                            ordineInsegnanti(f.ordine),
                                        valori);
    if (trovati)
        *trovati = !rs.EOF_();
    std::vector<RigaInsegnante> out;
    for (; !rs.EOF_(); rs.MoveNext()) {
        QString scuole[5], classi[5];
        for (int i = 0; i < 5; ++i) {
            scuole[i] = rs[s("SCUOLA%1").arg(i + 1)].str().toUpper();
            classi[i] = rs[s("CL_SEZ%1").arg(i + 1)].str();
        }
        if (!f.zona.isEmpty()) {
            if (!f.scuola.isEmpty() && std::none_of(std::begin(scuole), std::end(scuole), [&](const QString& x) { return x == f.scuola; }))
                continue;
            // The last school filled decides the teacher's zone.
            QString zona;
            // With school A in the first field and B in the third, the answer for B replaces that
            // for A, so a teacher with only A in the zone is left out.
            for (const QString& x : scuole)
                if (!x.isEmpty())
                    zona = CONTROLLAzonascuola(db, x, f.zona);
            if (zona.isEmpty())
                continue;
        }
        // An empty text passes. Class and section are looked for separately: 3 and B also keep a
        // teacher who has 3A and 5B.
        auto cerca = [&](const QString& testo) {
            return testo.isEmpty() || std::any_of(std::begin(classi), std::end(classi), [&](const QString& c) { return c.contains(testo); });
        };
        if (!cerca(f.classe) || !cerca(f.sezione))
            continue;
        RigaInsegnante r;
        r.nome = rs[s("CO_NO")].str();
        r.codice = rs[s("CODICE")].str().toUpper();
        QString scuola;
        if (!f.scuola.isEmpty()) {
            scuola = f.scuola;
            // There is no break here: if the school fills two fields, the class of the later one
            // is shown. Without a school filter the first filled field gives both school and
            // class.
            for (int i = 0; i < 5; ++i)
                if (scuole[i] == f.scuola)
                    r.classe = classi[i];
        } else {
            for (int i = 0; i < 5; ++i)
                if (!scuole[i].isEmpty()) {
                    scuola = scuole[i];
                    r.classe = classi[i];
                    break;
                }
        }
        if (!scuola.isEmpty())
            r.scuola = lookup::CARICAdescrizione(scuola, s("vlm_sc"), QString());
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace velmo::adoptions
