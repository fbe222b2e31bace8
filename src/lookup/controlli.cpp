/*
 * Looks up a postcode's town in the common database and tests the check digit of an Italian VAT
 * number, two independent functions without shared state.
 */
#include "lookup/controlli.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/db.h"

namespace velmo::lookup {

QString CONTROLLACAP(const QString& cap) {
    if (cap.isEmpty())
        return {};
    // A missing common database raises an error, so it can't be mistaken for an unknown postcode.
    if (!ctx().DBcomune)
        throw JetError(jet::Generic, QStringLiteral("Database comune non aperto."));
    // Several towns can share a postcode: the first one in the table's own order.
    db::Recordset rs = ctx().DBcomune->openRecordset(
        QStringLiteral("SELECT COMUNE, SIGLA FROM comuni WHERE CAP = ? ORDER BY rowid LIMIT 1"), {cap});
    if (rs.EOF_())
        return {};
    const QString comune = rs[QStringLiteral("COMUNE")].str();
    if (comune.isEmpty())
        return {};
    return comune + CODICExlista(rs[QStringLiteral("SIGLA")].str());
}

bool Verificapartitaiva(const QString& partitaIva) {
    if (partitaIva.isEmpty())
        return true;
    if (partitaIva.size() != 11)
        return false;
    int cifre[11];
    for (int i = 0; i < 11; ++i) {
        const QChar c = partitaIva.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        cifre[i] = c.unicode() - '0';
    }
    int somma = 0;
    for (int i = 0; i < 10; i += 2)
        somma += cifre[i];
    for (int i = 1; i < 10; i += 2) {
        const int doppio = cifre[i] * 2;
        somma += doppio > 9 ? doppio - 9 : doppio;
    }
    // For 12345678903 the plain digits give 25 and the doubled ones 4+8+3+7+0 = 22; 47 asks for 3.
    // The outer % 10 turns 10 into 0 when the sum ends in 0.
    return cifre[10] == (10 - somma % 10) % 10;
}

} // namespace velmo::lookup
