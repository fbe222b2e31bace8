#pragma once
// The VAT code in force at a document date.
#include <QDate>
#include <QString>

namespace velmo::posting {

// The code "20" of a document dated 17/09/2011 or later becomes "21"; every other code, and
// any code at an earlier or missing date, comes back unchanged. The code is compared exactly
// ("20 " and "020" are not "20").
QString CONTROLLAdataiva(const QString& codice, const QDate& data);

} // namespace velmo::posting
