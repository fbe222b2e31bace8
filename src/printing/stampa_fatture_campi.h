#pragma once
// What the invoice layouts share when they read the archive and write columns.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

#include <map>

namespace velmo::printing::campi {

// Fields read as the layouts read them: Null (or a column an older archive lacks) is empty.
inline QString txt(const db::Recordset& rs, const QString& f) { return rs.hasField(f) ? rs[f].str() : QString(); }
inline vb::Currency cur(const db::Recordset& rs, const QString& f) {
    return rs.hasField(f) ? rs[f].cur() : vb::Currency();
}

// Right-aligned in a column of `n` characters; a longer number keeps all its digits.
inline QString dx(const QString& s, int n) { return s.trimmed().rightJustified(n, QLatin1Char(' ')); }
inline QString sx(const QString& s, int n) { return s.trimmed().leftJustified(n, QLatin1Char(' ')); }

// The rate text of a VAT code, looked up once per print. An empty code has no rate to show;
// an unknown code is reported once by the lookup and the print goes on with an empty text.
class Aliquote {
public:
    QString testo(const QString& codice, bool esenzione);
    // The rate, or the code's exemption wording when the rate is nought.
    QString testoOesenzione(const QString& codice);

private:
    std::map<QString, QString> cache_;
};

} // namespace velmo::printing::campi
