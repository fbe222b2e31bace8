#pragma once
// The boxes of a window that takes an article's figures (an order's rows, the stock count): the
// article's code and its two variant parts, and the search keys with no article loaded.
#include "articles/finestra_articolo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <initializer_list>

namespace velmo::orders {

// Whether `e` is one of `l`.
inline bool tra(const QLineEdit* e, std::initializer_list<const QLineEdit*> l) {
    for (const QLineEdit* x : l)
        if (x == e)
            return true;
    return false;
}

// The article search a function key (1..11) runs with no article loaded: "F1", "F2", "F3", "F6",
// "F7", "F8", "F10"; empty for the others.
inline QString chiaveRicerca(int k) {
    switch (k) {
    case 1: case 2: case 3: case 6: case 7: case 8: case 10: return QStringLiteral("F%1").arg(k);
    default: return {};
    }
}

struct CampiArticolo {
    QLineEdit *codice, *parte1, *parte2;
    QPushButton* f10;      // offers the variant's list
    QLabel* etichetta;     // what the variant is called
};

// What entering one of them does: the code selected to be typed over, the first part with F10
// as its variant says, the second waiting for the first. False for any other box.
inline bool entraCampoArticolo(const CampiArticolo& c, QLineEdit* box, const QString& tipoVariante) {
    if (box == c.codice) {
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (box == c.parte1) {
        articles::tastoVariante(c.f10, c.etichetta, tipoVariante);
        c.parte1->setText(c.parte1->text().trimmed());
    } else if (box == c.parte2) {
        if (c.parte1->text().isEmpty() && c.parte1->isVisible())
            c.parte1->setFocus();
        else
            c.parte2->setText(c.parte2->text().trimmed());
    } else {
        return false;
    }
    return true;
}

} // namespace velmo::orders
