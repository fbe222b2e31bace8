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
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        patterns.removeAll(QString());
        if (patterns.isEmpty())
            continue;
        const QString joined = patterns.join(QLatin1Char(' '));
        // Qt reads the patterns from the last parenthesis of the text: a description that
        // already shows them must not show them twice, and one that does not gets them added.
        const QString shown = QLatin1Char('(') + joined + QLatin1Char(')');
        const QString shownVb = QLatin1Char('(') + patterns.join(QLatin1Char(';')) + QLatin1Char(')');
        if (desc.endsWith(shown))
            out << desc;
        else if (desc.endsWith(shownVb))
            out << desc.left(desc.size() - shownVb.size()) + shown;
        else
            out << (desc.isEmpty() ? shown : desc + QLatin1Char(' ') + shown);
    }
    return out;
}

} // namespace velmo::dialogs
