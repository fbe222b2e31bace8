#include "util/rete.h"

#include "platform/files.h"
#include "platform/jeterror.h"

namespace velmo::util {

QString RETEcartella(const QString& path) {
    const int n = path.size();
    const int longest = n <= 2 ? 1 : n - 1;
    QString tail;
    for (int i = 1; i <= longest; ++i) {
        tail = path.right(i);
        if (tail.startsWith(QLatin1Char('\\')))
            break;
    }
    if (tail.startsWith(QLatin1Char(':')))
        tail.remove(0, 1);
    if (tail.startsWith(QLatin1Char('\\')))
        tail.remove(0, 1);
    return tail;
}

QString RETEpercorso(const QString& path) {
    if (path.isEmpty())
        throw JetError(5, QStringLiteral("Chiamata di routine o argomento non validi"));
    QString copy;
    int backslashes = 0;
    for (const QChar c : path) {
        copy += c;
        if (c == QLatin1Char('\\') && ++backslashes == 4)
            break;
    }
    copy.chop(1);
    return copy;
}

bool avvioDaRete() { return files::appPathWin().startsWith(QLatin1String("\\\\")); }

} // namespace velmo::util
