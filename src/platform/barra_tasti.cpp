#include "platform/barra_tasti.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QVariant>

#include <algorithm>

namespace velmo {

FunctionKeyBar::FunctionKeyBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AZIONI"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    // The keys share the bar's width equally whatever they read (their captions are not asked,
    // their minimum widths are), so that a caption changing with the window's state moves no key.
    for (int k = 1; k <= 11; ++k) {
        buttons_[k] = new QPushButton(nomeMostrato(k), this);
        buttons_[k]->setObjectName(QStringLiteral("CMDF%1").arg(k));
        buttons_[k]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        lay->addWidget(buttons_[k], 1);
    }
    buttons_[0] = new QPushButton(nomeMostrato(0), this);
    buttons_[0]->setObjectName(QStringLiteral("CMDESC"));
    buttons_[0]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lay->addWidget(buttons_[0], 1);
    // The keys are the way to the actions: Enter and Tab go from field to field, not onto the bar.
    // A key asks for the room of its name, never for more: a longer caption fits its key instead
    // (adatta), unless the window reserves it the room of its longest caption (a key table).
    for (QPushButton* b : buttons_) {
        b->setFocusPolicy(Qt::ClickFocus);
        b->setMinimumWidth(b->sizeHint().width());
    }
}

namespace {
// A key's width for its caption in its own type, even while the caption is drawn smaller.
int larghezzaNaturale(const QPushButton* b) {
    const QVariant tenuto = b->property("velmo_tipoProprio");
    if (!tenuto.isValid())
        return b->sizeHint().width();
    QString testo = b->text();
    testo.remove(QLatin1Char('&'));
    return b->sizeHint().width() + QFontMetrics(tenuto.value<QFont>()).horizontalAdvance(testo) -
           QFontMetrics(b->font()).horizontalAdvance(testo);
}
} // namespace

QSize FunctionKeyBar::sizeHint() const {
    // The room the captions would like, row by row, as a window opening at its own size asks.
    QSize s = QWidget::sizeHint();
    auto* griglia = qobject_cast<QGridLayout*>(layout());
    const int perRiga = griglia ? griglia->columnCount() : 12;
    const int spazio = layout() ? layout()->spacing() : 0;
    int larghezza = 0;
    for (int inizio = 0; inizio < 12; inizio += perRiga) {
        int riga = 0, tasti = 0;
        for (int i = inizio; i < std::min(12, inizio + perRiga); ++i)
            if (QPushButton* b = buttons_[i < 11 ? i + 1 : 0]; !b->isHidden()) {
                riga += std::max(larghezzaNaturale(b), b->minimumWidth());
                ++tasti;
            }
        larghezza = std::max(larghezza, riga + spazio * std::max(tasti - 1, 0));
    }
    s.setWidth(std::max(s.width(), larghezza));
    return s;
}

bool FunctionKeyBar::event(QEvent* e) {
    const bool r = QWidget::event(e);
    // A caption set on a key asks its bar to lay it out again; so does the bar's size.
    if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Resize || e->type() == QEvent::Show ||
        e->type() == QEvent::FontChange)
        adatta();
    return r;
}

void FunctionKeyBar::adatta() {
    if (adattando_ || !isVisible())
        return;
    adattando_ = true;
    for (QPushButton* b : buttons_) {
        if (b->isHidden() || b->width() <= 1)
            continue;
        // The key's own type (its class's, its window's), kept aside while it is drawn smaller.
        const QVariant tenuto = b->property("velmo_tipoProprio");
        const QFont proprio = tenuto.isValid() ? tenuto.value<QFont>() : b->font();
        QString testo = b->text();
        testo.remove(QLatin1Char('&'));
        // What the key adds around its caption, measured in its own type: measured in the smaller
        // one it would let the own type back, which would ask for the smaller one again, endlessly.
        const QVariant bordoProprio = b->property("velmo_bordoProprio");
        const int bordo = tenuto.isValid() && bordoProprio.isValid()
                              ? bordoProprio.toInt()
                              : b->sizeHint().width() - QFontMetrics(b->font()).horizontalAdvance(testo);
        // Its own type, or smaller by half a point down to about three quarters of it.
        QFont f = proprio;
        const qreal minima = std::max<qreal>(6.0, proprio.pointSizeF() * 0.74);
        while (proprio.pointSizeF() > 0 && QFontMetrics(f).horizontalAdvance(testo) + bordo + 2 > b->width() &&
               f.pointSizeF() - 0.5 >= minima)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        // Not whole even in the smallest type: the key takes the room it needs from the others,
        // rather than show a cut caption ("11 Genera barcod").
        if (const int serve = QFontMetrics(f).horizontalAdvance(testo) + bordo; serve > b->width() && serve > b->minimumWidth())
            b->setMinimumWidth(serve);
        if (f == proprio) {
            if (tenuto.isValid()) {
                b->setProperty("velmo_tipoProprio", QVariant());
                b->setProperty("velmo_bordoProprio", QVariant());
                b->setMinimumHeight(0);
                b->setFont(QFont()); // its own type again, as it inherits it
            }
            continue;
        }
        if (!tenuto.isValid()) {
            b->setProperty("velmo_tipoProprio", proprio);
            b->setProperty("velmo_bordoProprio", bordo);
            b->setMinimumHeight(b->sizeHint().height()); // the height of its own type
        }
        if (b->font() != f)
            b->setFont(f);
    }
    adattando_ = false;
}

void FunctionKeyBar::setRows(int rows) {
    delete layout();
    auto* lay = new QGridLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    const int perRow = (12 + rows - 1) / std::max(rows, 1);
    for (int i = 0; i < 12; ++i)
        lay->addWidget(buttons_[i < 11 ? i + 1 : 0], i / perRow, i % perRow);
    for (int c = 0; c < perRow; ++c)
        lay->setColumnStretch(c, 1);
}

QString FunctionKeyBar::keyName(int key) {
    return key == 0 ? QStringLiteral("Esc") : QStringLiteral("F%1").arg(key);
}

QString FunctionKeyBar::nomeMostrato(int key) {
    if (key == 0)
        return QStringLiteral("&Esc");
    if (key == 11)
        return QStringLiteral("&F11");
    if (key == 10)
        return QStringLiteral("F1&0");
    return QStringLiteral("F&%1").arg(key);
}

void FunctionKeyBar::setCaption(int key, const QString& caption) {
    QPushButton* b = buttons_.at(key);
    if (caption.isEmpty()) {
        b->setText(nomeMostrato(key));
        b->hide();
        return;
    }
    // One access key a caption: a caption that marks its own leaves the key's name plain.
    b->setText((QKeySequence::mnemonic(caption).isEmpty() ? nomeMostrato(key) : keyName(key)) + QLatin1Char(' ') + caption);
    b->show();
}

} // namespace velmo
