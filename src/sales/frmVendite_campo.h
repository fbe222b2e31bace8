#pragma once
// Small helpers the field events of the sales-document window share.
#include "app/module1.h"
#include "sales/campi_regole.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace velmo::sales::campo {

inline bool invio(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
inline bool tastoF(const QKeyEvent* e) { return e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F11; }
// 112 for F1 ... 122 for F11.
inline int codiceF(const QKeyEvent* e) { return 112 + e->key() - Qt::Key_F1; }
// A key that types a character (what reaches the field's KeyPress).
inline bool carattere(const QKeyEvent* e) {
    return !e->text().isEmpty() && e->text().at(0).isPrint() &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Types the event's character into a numeric field by the rules of regole::digitaNumerico.
// False for keys that type nothing (left to the field).
inline bool digitaNumerico(QLineEdit* c, const QKeyEvent* e, regole::Virgola v) {
    if (!carattere(e))
        return false;
    const auto b = regole::digitaNumerico(c->text(), c->cursorPosition(), c->selectionStart(),
                                          c->selectedText().size(), c->isEnabled() && !c->isReadOnly(),
                                          e->text().at(0), v);
    if (b.cambiato) {
        c->setText(b.testo);
        c->setCursorPosition(b.cursore);
    }
    return true;
}

// The numeric key filter of a field: Ctrl passes, Esc is swallowed, Delete empties, a key
// refused by the filter (after its message) empties the field. True when the key was dealt
// with here and goes no further.
inline bool filtroNumerico(QLineEdit* c, const QKeyEvent* e) {
    const int k = app::codiceTasto(e);
    if (k == 17)
        return false;
    if (k == 27)
        return true;
    if (k == 46) {
        c->clear();
        return true;
    }
    if (app::CONTROLLAtastonumerico(k)) {
        c->clear();
        c->setFocus();
        return true;
    }
    return false;
}

} // namespace velmo::sales::campo
