#include "platform/colori_caselle.h"

#include "platform/context.h"
#include "platform/forms.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <utility>

namespace velmo::forms::colori {

namespace {

// The colour a window gave the box as its own, where it gave one.
constexpr const char* kProprio = "velmo_coloreProprio";

QColor vb(qint32 c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool genere(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
        return true;
    auto* e = qobject_cast<const QLineEdit*>(w);
    return e && !qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget());
}

bool diFinestra(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<const Form*>(p))
            return true;
        if (p->isWindow())
            return false;
    }
    return false;
}

// The box the keyboard is in: the focus widget or the box it is part of, its own list or completer
// open over it included.
QWidget* conLaTastiera() {
    for (QWidget* p = QApplication::focusWidget(); p; p = p->parentWidget()) {
        if (genere(p))
            return diFinestra(p) ? p : nullptr;
        if (p->isWindow() && p->windowType() != Qt::Popup)
            return nullptr;
    }
    return nullptr;
}

void dipinge(QWidget* w, qint32 colore) {
    const QColor c = vb(colore);
    w->setProperty("BackColor", colore); // the colour shown, as the language reads it
    const auto uno = [&c](QWidget* x) {
        if (x->palette().color(QPalette::Active, QPalette::Base) == c &&
            x->palette().color(QPalette::Disabled, QPalette::Base) == c && x->palette().isBrushSet(QPalette::Active, QPalette::Base))
            return;
        QPalette p = x->palette();
        p.setColor(QPalette::Base, c);
        x->setPalette(p);
    };
    uno(w);
    // A list's edit line with it, whatever colour the window gave the line apart.
    if (auto* k = qobject_cast<QComboBox*>(w); k && k->lineEdit())
        uno(k->lineEdit());
}

QPointer<QWidget>& ultima() {
    static QPointer<QWidget> w;
    return w;
}

} // namespace

bool casella(const QWidget* w) { return w && genere(w) && diFinestra(w); }

bool prendeBattuta(const QWidget* w) {
    if (!w->isEnabled() || !(w->focusPolicy() & Qt::ClickFocus))
        return false;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return !s->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->isReadOnly();
    return qobject_cast<const QComboBox*>(w);
}

void colora(QWidget* w, qint32 colore) {
    if (!w)
        return;
    const Context& c = ctx();
    w->setProperty(kProprio, colore == c.COLOREvoci || colore == c.COLOREinput ? QVariant() : QVariant(colore));
    if (casella(w))
        applica(w);
    else
        dipinge(w, colore); // not a box of a window: as given
}

void applica(QWidget* w) {
    if (!casella(w))
        return;
    const Context& c = ctx();
    qint32 colore;
    if (!prendeBattuta(w)) {
        const QVariant proprio = w->property(kProprio);
        colore = proprio.isValid() ? proprio.toInt() : c.COLOREvocifisse;
    } else {
        colore = w == conLaTastiera() ? c.COLOREinput : c.COLOREvoci;
    }
    dipinge(w, colore);
}

void applicaTutte(QWidget* finestra) {
    if (!finestra)
        return;
    for (QWidget* w : finestra->findChildren<QWidget*>())
        if (genere(w))
            applica(w);
}

void evento(QObject* o, const QEvent* e) {
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::EnabledChange:
    case QEvent::ReadOnlyChange:
        if (o->isWidgetType() && genere(static_cast<QWidget*>(o)))
            applica(static_cast<QWidget*>(o));
        break;
    default: break;
    }
}

void segue() {
    static bool fatto = false;
    if (fatto || !qApp)
        return;
    fatto = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* da, QWidget* a) {
        // The box that had the keyboard and the one that has it now, however it moved (a move
        // made while another was under way included).
        QWidget* ora = conLaTastiera();
        const QPointer<QWidget> prima = std::exchange(ultima(), ora);
        for (QWidget* w : {prima.data(), da, a})
            for (QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
                if (genere(p)) {
                    if (p != ora)
                        applica(p);
                    break;
                }
        if (ora)
            applica(ora);
    });
}

} // namespace velmo::forms::colori
