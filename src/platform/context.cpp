#include "platform/context.h"

#include "platform/jeterror.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>

#include <langinfo.h>
#include <locale.h>

namespace velmo {

namespace {

Context& instance()
{
    static Context c;
    return c;
}

bool programEndThrows = false;
std::function<QDateTime()> clockFn;
QString shortDateOverride;

// strftime's date directives in the language's letters ("%d/%m/%Y" -> "dd/MM/yyyy").
QString fromStrftime(const QString& f)
{
    QString out;
    for (int i = 0; i < f.size(); ++i) {
        const QChar c = f[i];
        if (c != u'%' || i + 1 >= f.size()) {
            out.append(c);
            continue;
        }
        QChar d = f[++i];
        while ((d == u'-' || d == u'_' || d == u'0' || d == u'E' || d == u'O') && i + 1 < f.size())
            d = f[++i];
        switch (d.unicode()) {
        case u'd': out += QStringLiteral("dd"); break;
        case u'e': out += QStringLiteral("d"); break;
        case u'm': out += QStringLiteral("MM"); break;
        case u'y': out += QStringLiteral("yy"); break;
        case u'Y': out += QStringLiteral("yyyy"); break;
        case u'b':
        case u'h': out += QStringLiteral("MMM"); break;
        case u'B': out += QStringLiteral("MMMM"); break;
        case u'a': out += QStringLiteral("ddd"); break;
        case u'A': out += QStringLiteral("dddd"); break;
        case u'D': out += QStringLiteral("MM/dd/yy"); break;
        case u'F': out += QStringLiteral("yyyy-MM-dd"); break;
        case u'%': out += u'%'; break;
        default: break;
        }
    }
    return out;
}

// The workstation's short date format. On Linux that is the LC_TIME setting of the C library
// (what the desktop shows, e.g. "%d/%m/%Y" for Italy), not Qt's own CLDR formats, which give
// two-digit years for most countries. With no regional setting (C/POSIX) or one the system does
// not have installed, the program's own convention "dd/MM/yyyy" applies.
QString systemShortDateFormat()
{
    QByteArray name = qgetenv("LC_ALL");
    if (name.isEmpty())
        name = qgetenv("LC_TIME");
    if (name.isEmpty())
        name = qgetenv("LANG");
    const bool plain = name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C.");
    if (!plain) {
        if (locale_t loc = newlocale(LC_TIME_MASK, "", locale_t(nullptr))) {
            const QString f = fromStrftime(QString::fromLocal8Bit(nl_langinfo_l(D_FMT, loc)));
            freelocale(loc);
            if (!f.isEmpty())
                return f;
        }
    }
    return QStringLiteral("dd/MM/yyyy");
}

} // namespace

Context& ctx() { return instance(); }

db::Database& archivioAzienda()
{
    if (!instance().DBazienda || !instance().DBazienda->isOpen())
        throw JetError(jet::ObjectInvalid, QStringLiteral("Archivio dell'azienda non aperto."));
    return *instance().DBazienda;
}

void resetContext()
{
    // Rebuilt in place, so a reference taken earlier still points at the context.
    Context& c = instance();
    std::destroy_at(&c);
    std::construct_at(&c);
}

void programEnd(int code)
{
    if (programEndThrows)
        throw ProgramEnded(code);
    // At once, as the original does: no event loop, no destructors. Committed work is already
    // durable in the databases; an open transaction is rolled back by the next opening.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}

void setProgramEndThrows(bool throws) { programEndThrows = throws; }

QDateTime now() { return clockFn ? clockFn() : QDateTime::currentDateTime(); }

QDate today() { return now().date(); }

QTime nowTime()
{
    if (clockFn)
        return clockFn().time();
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm locale{};
    localtime_r(&ts.tv_sec, &locale);
    return QTime(locale.tm_hour, locale.tm_min, std::min(locale.tm_sec, 59), static_cast<int>(ts.tv_nsec / 1000000));
}

void setClock(std::function<QDateTime()> clock) { clockFn = std::move(clock); }

QString shortDateFormat()
{
    if (!shortDateOverride.isEmpty())
        return shortDateOverride;
    return systemShortDateFormat();
}

void setShortDateFormat(const QString& fmt) { shortDateOverride = fmt; }

} // namespace velmo
