// The faces the prints are drawn in: carried by the program, so that a page comes out the same
// whatever faces the machine has.
#include "platform/printer.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

namespace velmo::print {

namespace {
QString mono() { return QStringLiteral("Liberation Mono"); }
QString sans() { return QStringLiteral("Liberation Sans"); }
QString serif() { return QStringLiteral("Liberation Serif"); }
} // namespace

QString printFace(const QString& layoutFace) {
    // The layouts were drawn for the faces of the original workstation; each has here a face of
    // the same widths.
    const QString n = layoutFace.trimmed().toLower();
    if (n == QLatin1String("courier new") || n == QLatin1String("courier"))
        return mono();
    if (n == QLatin1String("times new roman") || n == QLatin1String("times"))
        return serif();
    if (n == QLatin1String("arial") || n == QLatin1String("helvetica"))
        return sans();
    // Any other name by its kind.
    if (n.contains(QLatin1String("courier")) || n.contains(QLatin1String("mono")))
        return mono();
    if (n.contains(QLatin1String("sans")))
        return sans();
    if (n.contains(QLatin1String("times")) || n.contains(QLatin1String("serif")) || n.contains(QLatin1String("roman")))
        return serif();
    return sans();
}

bool installPrintFaces() {
    static int esito = -1;
    if (esito >= 0 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return esito == 1;
    bool tutte = true;
    const QDir cartella(QStringLiteral(":/velmo/fonts"));
    const QStringList file = cartella.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    for (const QString& f : file)
        tutte = QFontDatabase::addApplicationFont(cartella.filePath(f)) >= 0 && tutte;
    // The windows keep the desktop's faces: a face the machine lacks is substituted there from
    // its own, never from these.
    FcConfigAppFontClear(nullptr);
    esito = tutte && !file.isEmpty() ? 1 : 0;
    return esito == 1;
}

} // namespace velmo::print
