#include "disegno_uguale.h"

#include <QAbstractItemView>
#include <QImage>
#include <QStyledItemDelegate>

namespace velmo::testing {

QString differenzaDalloStile(QAbstractItemView& vista) {
    auto immagine = [&] {
        vista.viewport()->update();
        return vista.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage propria = immagine();
    QAbstractItemDelegate* delegato = vista.itemDelegate();
    QStyledItemDelegate stile;
    vista.setItemDelegate(&stile);
    const QImage attesa = immagine();
    vista.setItemDelegate(delegato);
    if (propria.size() != attesa.size())
        return QStringLiteral("misure diverse");
    int diverse = 0;
    QPoint prima(-1, -1);
    for (int y = 0; y < attesa.height(); ++y)
        for (int x = 0; x < attesa.width(); ++x)
            if (propria.pixel(x, y) != attesa.pixel(x, y) && diverse++ == 0)
                prima = QPoint(x, y);
    return diverse == 0 ? QString()
                        : QStringLiteral("%1 punti diversi, il primo in %2,%3").arg(diverse).arg(prima.x()).arg(prima.y());
}

} // namespace velmo::testing
