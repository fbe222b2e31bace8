// The pictures of the image list immagini1 and the program's icon.
#include "util/icone.h"

#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStringList>

namespace velmo::util {

namespace {

// A picture of the image list: a coloured tile with the initials of what it stands for.
QIcon disegna(const char* sigla, QColor colore) {
    QPixmap p(32, 32);
    // A new QPixmap starts with undefined pixels; without this fill the corners outside the
    // rounded tile could show garbage.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colore);
    g.setPen(colore.darker(150));
    // The half-pixel inset centres the one-pixel outline on whole pixels: it covers 1 to 31 and so
    // stays inside the 32-pixel picture.
    g.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(12);
    g.setFont(f);
    // The pen draws both outlines and text, so it turns white only after the border has been drawn
    // in the darker shade.
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::fromLatin1(sigla));
    return QIcon(p);
}

// The pictures of the image list, in its order, from the Tango icon set (public domain, installed
// by scripts/setup from the tango-icon-theme package); a lettered tile stands in where it is missing.
const char* const kFigure[20] = {
    "x-office-address-book", "contact-new",   "system-users",        "package-x-generic",
    "x-office-spreadsheet",  "document-print", "accessories-calculator", "x-office-document",
    "x-office-document-template", "edit-copy", "document-new",      "list-add",
    "accessories-text-editor", "text-x-generic", "document-print-preview", "preferences-system",
    "printer",               "edit-undo",      "appointment-new",     "mail-forward",
};

// Gathers in one icon each size of the picture found in the theme's folders. The icon stays null
// when no file is found, and immagini1 relies on that to draw a tile instead.
QIcon dalTema(const char* nome) {
    // Built at the first call and then kept, so a theme installed while the program runs is not
    // noticed.
    static const QStringList cartelle = [] {
        QStringList l;
        for (const QString& base : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                             QStringLiteral("icons/Tango"),
                                                             QStandardPaths::LocateDirectory))
            for (const char* dimensione : {"32x32", "48x48", "24x24"})
                for (const char* gruppo : {"actions", "apps", "categories", "devices", "mimetypes", "places", "status"})
                    l << base + QLatin1Char('/') + QLatin1String(dimensione) + QLatin1Char('/') + QLatin1String(gruppo);
        // With no theme folder located, the usual Linux path is tried with the same 21
        // combinations of size and group. Nothing is checked here: a folder that does not exist
        // simply fails the test on each file below.
        if (l.isEmpty())
            for (const char* dimensione : {"32x32", "48x48", "24x24"})
                for (const char* gruppo : {"actions", "apps", "categories", "devices", "mimetypes", "places", "status"})
                    l << QStringLiteral("/usr/share/icons/Tango/") + QLatin1String(dimensione) + QLatin1Char('/') +
                             QLatin1String(gruppo);
        return l;
    }();
    QIcon icona;
    for (const QString& c : cartelle) {
        const QString file = c + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".png");
        // A QIcon given a file name is no longer null even if the file does not exist, so without
        // this test the lettered tile would not be drawn.
        if (QFileInfo::exists(file))
            icona.addFile(file);
    }
    return icona;
}

} // namespace

// The first call draws pixmaps, so it must come after the QGuiApplication has been created; later
// calls return the same list.
const QList<QIcon>& immagini1() {
    static const QList<QIcon> immagini = [] {
        struct Disegno {
            const char* sigla;
            QColor colore;
        };
        // Row i is the tile for kFigure[i]. The two tables share the index, so a picture added or
        // moved in one must be added or moved in the other, and the loop's 20 must follow.
        const Disegno d[20] = {
            {"Pr", QColor(0x8e, 0x44, 0xad)}, {"Fo", QColor(0x2c, 0x3e, 0x50)}, {"Cl", QColor(0x27, 0x80, 0xb9)},
            {"Ar", QColor(0x16, 0xa0, 0x85)}, {"El", QColor(0xd3, 0x54, 0x00)}, {"Se", QColor(0xe6, 0x7e, 0x22)},
            {"Vb", QColor(0xc0, 0x39, 0x2b)}, {"Fa", QColor(0x2e, 0x86, 0xc1)}, {"Pv", QColor(0x7f, 0x8c, 0x8d)},
            {"Sg", QColor(0x1e, 0x84, 0x49)}, {"Or", QColor(0xb7, 0x95, 0x0b)}, {"Ca", QColor(0x40, 0x80, 0x00)},
            {"Mc", QColor(0x5b, 0x2c, 0x6f)}, {"Sc", QColor(0x1a, 0x52, 0x76)}, {"So", QColor(0x9a, 0x7d, 0x0a)},
            {"Nu", QColor(0x56, 0x65, 0x73)}, {"St", QColor(0x34, 0x49, 0x5e)}, {"Rf", QColor(0x81, 0x99, 0xeb)},
            {"Vp", QColor(0xe7, 0x4c, 0x3c)}, {"Dd", QColor(0xc0, 0x80, 0x00)},
        };
        QList<QIcon> l;
        for (int i = 0; i < 20; ++i) {
            const QIcon figura = dalTema(kFigure[i]);
            l.append(figura.isNull() ? disegna(d[i].sigla, d[i].colore) : figura);
        }
        return l;
    }();
    return immagini;
}

QIcon iconaProgramma() {
    static const QIcon icona = disegna("V", QColor(0x1f, 0x4e, 0x79));
    return icona;
}

} // namespace velmo::util
