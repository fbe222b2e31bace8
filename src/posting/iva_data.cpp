#include "posting/iva_data.h"

namespace velmo::posting {

QString CONTROLLAdataiva(const QString& codice, const QDate& data) {
    // Compared as "yyyyMMdd" texts: a missing date gives an empty text, which is never later.
    const QString giorno = data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString();
    if (codice == QLatin1String("20") && giorno >= QLatin1String("20110917"))
        return QStringLiteral("21");
    return codice;
}

} // namespace velmo::posting
