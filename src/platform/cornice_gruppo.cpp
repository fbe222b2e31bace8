#include "platform/cornice_gruppo.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <cmath>

namespace velmo::forms {

namespace {

class StileCornice : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
        const int fascia = fasciaPer(*p);
        if (pe != PE_FrameGroupBox || !fascia || !p->device())
            return QProxyStyle::drawPrimitive(pe, opt, p, w);
        // The bands cover the whole surface, wherever the style draws: every pixel is drawn once,
        // by the same drawing, each band below the painter's share.
        const int altezza = p->device()->height();
        const int larghezza = p->device()->width();
        for (int y = 0; y < altezza; y += fascia) {
            p->save();
            p->setClipRect(QRect(0, y, larghezza, qMin(fascia, altezza - y)), Qt::IntersectClip);
            QProxyStyle::drawPrimitive(pe, opt, p, w);
            p->restore();
        }
    }

private:
    // The band's lines on a window's plain painter (the box's stretched parts went to the workers
    // from bands of 48 lines); 0 where the drawing is not cut that way:
    // a transform or a fractional pixel ratio would move the bands' edges off whole pixels.
    static int fasciaPer(const QPainter& p) {
        const QPaintDevice* d = p.device();
        if (!d || d->devType() != QInternal::Widget || !p.worldTransform().isIdentity())
            return 0;
        const qreal dpr = d->devicePixelRatio();
        if (dpr < 1 || dpr != std::floor(dpr) || dpr > 8)
            return 0;
        return 24 / int(dpr);
    }
};

// Looks for the boxes at each show: a list can be moved to another page or box.
class RiquadriAttorno : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            for (QWidget* w = static_cast<QWidget*>(o)->parentWidget(); w; w = w->parentWidget())
                if (auto* g = qobject_cast<QGroupBox*>(w))
                    corniceAFasce(*g);
        return false;
    }
};

} // namespace

void corniceAFasce(QGroupBox& riquadro) {
    // One style for every such box, gone with the application (a box left draws as any other).
    static QPointer<StileCornice> stile;
    if (!stile) {
        stile = new StileCornice;
        stile->setParent(qApp);
    }
    if (riquadro.style() != stile)
        riquadro.setStyle(stile);
}

void corniciAttorno(QWidget& contenuto) {
    contenuto.installEventFilter(new RiquadriAttorno(&contenuto));
}

} // namespace velmo::forms
