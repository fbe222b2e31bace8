#include "app/sessione.h"

#include "platform/disegno_celle.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/riserva_memoria.h"
#include "registries/frmHelp.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>

namespace velmo::app {

namespace {

// The letters a list or a print draws: printable ASCII and the accented ones of Italian texts.
QString lettere() {
    QString t;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        t += QChar(c);
    return t + QStringLiteral("àèéìòùÀÈÉÌÒÙ°€");
}

// A list in `font` drawn once off screen as a window's list draws: its cells through the lists'
// own drawing, every letter at each quarter of a pixel it may start at.
void disegnaLista(const QFont& font, const QString& t) {
    QStandardItemModel modello(4, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            modello.setItem(r, c, new QStandardItem(QString(r, QLatin1Char(' ')) + t));
    QTableView vista;
    vista.setFont(font);
    vista.setModel(&modello);
    forms::disegnoCelle(vista);
    vista.horizontalHeader()->setDefaultSectionSize(QFontMetricsF(font).horizontalAdvance(t) + 40);
    vista.resize(int(4 * vista.horizontalHeader()->defaultSectionSize()) + 60, 200);
    QPixmap foglio(vista.size());
    vista.render(&foglio);
    // A glyph is kept for each quarter of a pixel it may start at.
    QPainter p(&foglio);
    p.setFont(font);
    for (double x : {0.0, 0.25, 0.5, 0.75})
        p.drawText(QPointF(x, 20), t);
}

} // namespace

void preparaSessione() {
    static bool fatta = false;
    if (fatta)
        return;
    fatta = true;
    // The pages of the first wait's rows and of the archive's page cache: a register of a month,
    // a card of ten thousand lines take up to eight megabytes the heap has not mapped yet.
    riserva::prepara(std::size_t(16) << 20);
    const QString t = lettere();
    // The print faces first: installing them lets go of every face made before.
    print::installPrintFaces();
    // The prints' faces at the sizes their rows and headings take, measured as a print measures.
    for (double corpo : {9.0, 9.5, 9.75})
        print::textWidth(print::Font{QStringLiteral("Courier New"), corpo}, t);
    // The lists' faces: registers 8 points, cards 9 and 10, and the windows' own.
    for (int punti : {8, 9, 10})
        disegnaLista(QFont(QStringLiteral("Courier New"), punti), t);
    disegnaLista(QApplication::font(), t);
    // The windows a first wait opens, made and not shown: the card viewer, and the print preview
    // where the edition prints.
    registries::help();
    forms::instance(QStringLiteral("frmAnteprima"));
}

} // namespace velmo::app
