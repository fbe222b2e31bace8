#pragma once
// One proxy style of a kind for every widget given it.
#include <QApplication>
#include <QPointer>

namespace velmo::forms {

// Made the first time it is asked for, gone with the application: a widget left with it draws
// as any other.
template <class Stile> Stile* stileCondiviso() {
    static QPointer<Stile> stile;
    if (!stile) {
        stile = new Stile;
        stile->setParent(qApp);
    }
    return stile;
}

} // namespace velmo::forms
