#pragma once
// How a movement's side reads in the lists of an account or a document's movements.
#include <QString>

namespace velmo::posting {

// "Dare" and "Avere" for a stored D and A (in either case), swapped where the line reads from
// the other side (`specchio`); any other letter as stored, upper-cased.
inline QString sezioneMovimento(const QString& sezione, bool specchio) {
    const QString lettera = sezione.toUpper();
    if (lettera == QLatin1String("D"))
        return specchio ? QStringLiteral("Avere") : QStringLiteral("Dare");
    if (lettera == QLatin1String("A"))
        return specchio ? QStringLiteral("Dare") : QStringLiteral("Avere");
    return lettera;
}

} // namespace velmo::posting
