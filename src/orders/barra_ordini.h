#pragma once
// The key bar of the order windows: two rows in the window's key frame, every key shown and sent
// to the window's key routine. Enter and the function keys belong to the focused field, so the
// window's own key dispatch stays off.
#include "platform/forms.h"

#include <QLayout>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace velmo::orders {

inline void preparaBarraOrdini(Form& f, QWidget* azioni, const std::function<void(int)>& esegui) {
    azioni->layout()->addWidget(f.keyBar());
    f.keyBar()->setRows(2);
    f.setKeyDispatch(false);
    for (int k = 0; k <= 11; ++k) {
        QPushButton* b = f.keyBar()->button(k);
        b->setVisible(true);
        if (esegui)
            QObject::connect(b, &QPushButton::clicked, &f, [esegui, k] { esegui(k); });
    }
}

} // namespace velmo::orders
