/*
 * Compares the colour each visible box is painted in with the state Qt reports for it, and returns
 * any mismatch as text. caselle gathers the boxes from the open forms, sfondo reads a box's colour
 * and prendeBattuta its readiness for typing. unoSolo judges the focus colour across all the boxes
 * at once, while disaccordo judges one box and disaccordi repeats that over the list. Both
 * reference colours are read from ctx() on each call, so a changed setting counts at once.
 */
#include "colori_mostrati.h"

#include "platform/context.h"
#include "platform/forms.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace velmo;

namespace conformita::colori {

namespace {

// Red sits in the lowest byte: 0xFFC080 gives red 0x80, green 0xC0, blue 0xFF.
QColor vb(qint32 c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A box of a program window, not the edit line inside a list or a spin box.
bool eCasella(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
        return true;
    // The inner edit line has the list or spin box as its direct parent; counting it too would
    // report one box twice.
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget());
    return false;
}

// The colour the box is drawn in.
QColor sfondo(const QWidget* w) {
    // An editable list shows its edit line's palette, so its own could differ from what is seen; a
    // list without one falls to the last return.
    if (auto* c = qobject_cast<const QComboBox*>(w); c && c->lineEdit())
        return c->lineEdit()->palette().color(QPalette::Active, QPalette::Base);
    // Text areas paint their content on the viewport, a child with a palette of its own.
    if (auto* t = qobject_cast<const QAbstractScrollArea*>(w))
        return t->viewport()->palette().color(QPalette::Active, QPalette::Base);
    return w->palette().color(QPalette::Active, QPalette::Base);
}

// The program window a control is part of (a dialog of the toolkit is none).
Form* finestra(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        // Tested before isWindow, since a form may itself be a top-level window.
        if (auto* f = qobject_cast<Form*>(const_cast<QWidget*>(p)))
            return f;
        if (p->isWindow())
            return nullptr;
    }
    return nullptr;
}

// An unnamed box is told by its parent and class: a QLineEdit in "fra" on form "frmX" gives
// "frmX.fra/QLineEdit".
QString nome(const QWidget* w) {
    QString n = w->objectName();
    if (n.isEmpty())
        n = (w->parentWidget() ? w->parentWidget()->objectName() : QString()) + QStringLiteral("/") +
            QString::fromLatin1(w->metaObject()->className());
    const Form* f = finestra(w);
    return (f ? f->formName() + QStringLiteral(".") : QString()) + n;
}

} // namespace

QList<QWidget*> caselle() {
    QList<QWidget*> l;
    for (Form* f : forms::openForms()) {
        if (!f->isVisible())
            continue;
        for (QWidget* w : f->findChildren<QWidget*>())
            if (w->isVisible() && eCasella(w))
                l << w;
    }
    return l;
}

QWidget* casella(QWidget* w) {
    // A list's own popup or a completer over the box is the box's.
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (eCasella(p))
            return finestra(p) ? p : nullptr;
        // A popup is a window too, but the climb goes on through it to the box that owns it; any
        // other window ends the search.
        if (p->isWindow() && p->windowType() != Qt::Popup)
            break;
    }
    return nullptr;
}

QStringList inFuoco() {
    const QColor rosa = vb(ctx().COLOREinput);
    QStringList l;
    for (QWidget* w : caselle())
        if (sfondo(w) == rosa)
            l << nome(w);
    l.sort();
    return l;
}

QString unoSolo() {
    QWidget* f = QApplication::focusWidget();
    QWidget* qui = f ? casella(f) : nullptr;
    const QStringList rosa = inFuoco();
    // At most one name is expected, so two boxes in the focus colour can never match.
    const QStringList atteso = qui && prendeBattuta(qui) ? QStringList{nome(qui)} : QStringList{};
    if (rosa == atteso || (rosa.isEmpty() && qui && !prendeBattuta(qui)))
        return {};
    return QStringLiteral("colore del fuoco su [%1], tastiera in %2")
        .arg(rosa.join(QStringLiteral(", ")), qui ? nome(qui) : f ? f->objectName() + QStringLiteral(" (non casella)") : QStringLiteral("(nessuno)"));
}

bool prendeBattuta(const QWidget* w) {
    // The click bit is required: Qt::TabFocus alone fails, Qt::StrongFocus passes.
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::ClickFocus))
        return false;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return !s->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->isReadOnly();
    // A list counts even when not editable, as no read-only state is asked of it.
    return qobject_cast<const QComboBox*>(w);
}

QString disaccordo(const QWidget* w) {
    const QColor c = sfondo(w);
    const QColor rosa = vb(ctx().COLOREinput), giallo = vb(ctx().COLOREvoci);
    QWidget* f = QApplication::focusWidget();
    const bool tastiera = f && casella(f) == w;
    const bool prende = prendeBattuta(w);
    const QString colore = c == rosa ? QStringLiteral("del fuoco") : c == giallo ? QStringLiteral("di chi si scrive") : c.name();
    // The box with the keyboard is exempt here; its colour is left to unoSolo.
    if (prende && !tastiera && c != giallo)
        return QStringLiteral("%1 prende la battuta ma ha il colore %2").arg(nome(w), colore);
    if (!prende && (c == rosa || c == giallo))
        return QStringLiteral("%1 non prende battuta ma ha il colore %2").arg(nome(w), colore);
    return {};
}

QStringList disaccordi() {
    QStringList l;
    for (QWidget* w : caselle())
        if (const QString d = disaccordo(w); !d.isEmpty())
            l << d;
    return l;
}

} // namespace conformita::colori
