#include "platform/dialogs.h"

namespace velmo::dialogs {

namespace {
std::unique_ptr<Provider>& current() {
    static std::unique_ptr<Provider> p;
    return p;
}
QString& title() {
    static QString t = QStringLiteral("Velmomax");
    return t;
}
} // namespace

Provider& provider() {
    auto& p = current();
    if (!p)
        p = makeQtProvider();
    return *p;
}

std::unique_ptr<Provider> setProvider(std::unique_ptr<Provider> p) {
    std::unique_ptr<Provider> previous = std::move(current());
    current() = std::move(p);
    return previous;
}

void setAppTitle(const QString& t) { title() = t; }
QString appTitle() { return title(); }

QStringList qtNameFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        QStringList scritti = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : scritti)
            p = p.trimmed();
        scritti.removeAll(QString());
        if (scritti.isEmpty())
            continue;
        // "*.*" is every file there, names without a dot too; Qt reads it as names with a dot.
        QStringList patterns;
        for (const QString& p : scritti)
            patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
        patterns.removeDuplicates();
        const QString joined = patterns.join(QLatin1Char(' '));
        // Qt reads the patterns from the last parenthesis of the text: a description that
        // already shows them must not show them twice, and one that does not gets them added.
        const QString shown = QLatin1Char('(') + joined + QLatin1Char(')');
        QString testo = desc;
        for (const QString& giaMostrati : {QLatin1Char('(') + scritti.join(QLatin1Char(' ')) + QLatin1Char(')'),
                                           QLatin1Char('(') + scritti.join(QLatin1Char(';')) + QLatin1Char(')'), shown})
            if (testo.endsWith(giaMostrati)) {
                testo = testo.left(testo.size() - giaMostrati.size()).trimmed();
                break;
            }
        out << (testo.isEmpty() ? shown : testo + QLatin1Char(' ') + shown);
    }
    return out;
}

} // namespace velmo::dialogs
