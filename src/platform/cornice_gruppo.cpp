#include "platform/cornice_gruppo.h"

#include "platform/stile_condiviso.h"

#include <QEvent>
#include <QGroupBox>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace velmo::forms {

namespace {

class StileCornice : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
        if (pe != PE_FrameGroupBox || !adatto(*p))
            return QProxyStyle::drawPrimitive(pe, opt, p, w);
        // The bands cover the whole surface, wherever the style draws: every pixel is drawn once,
        // by the same drawing.
        const QPaintDevice& d = *p->device();
        const QTransform a = p->deviceTransform();
        const QRect tutto = a.mapRect(QRect(0, 0, d.width(), d.height()));
        QRegion visibile = p->paintEngine() ? p->paintEngine()->systemClip() : QRegion();
        visibile = visibile.isEmpty() ? QRegion(tutto) : visibile & tutto;
        if (p->hasClipping())
            visibile &= a.map(p->clipRegion());
        const std::vector<int> tagli = tagliFasce(visibile, tutto.top(), d.height(), int(d.devicePixelRatio()));
        if (tagli.size() <= 2)
            return QProxyStyle::drawPrimitive(pe, opt, p, w);
        for (size_t i = 0; i + 1 < tagli.size(); ++i) {
            p->save();
            p->setClipRect(QRect(0, tagli[i], d.width(), tagli[i + 1] - tagli[i]), Qt::IntersectClip);
            QProxyStyle::drawPrimitive(pe, opt, p, w);
            p->restore();
        }
    }

private:
    // A window's plain painter: a transform or a fractional pixel ratio would move the bands'
    // edges off whole pixels.
    static bool adatto(const QPainter& p) {
        const QPaintDevice* d = p.device();
        if (!d || d->devType() != QInternal::Widget || !p.worldTransform().isIdentity())
            return false;
        const qreal dpr = d->devicePixelRatio();
        return dpr >= 1 && dpr == std::floor(dpr) && dpr <= 8;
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

std::vector<int> tagliFasce(const QRegion& visibile, int cima, int righe, int rapporto) {
    // The runs of each line of the device: a region's rectangles lie in bands of lines, side by
    // side, each a run on every line it covers.
    std::vector<int> corse(size_t(righe) * size_t(rapporto) + 1, 0);
    for (const QRect& r : visibile) {
        const int da = std::clamp(r.top() - cima, 0, righe * rapporto);
        const int a = std::clamp(r.bottom() + 1 - cima, 0, righe * rapporto);
        corse[size_t(da)] += 1;
        corse[size_t(a)] -= 1;
    }
    std::vector<int> tagli{0};
    int corrente = 0, nellaFascia = 0;
    for (int riga = 0; riga < righe; ++riga) {
        int diRiga = 0;
        for (int k = 0; k < rapporto; ++k)
            diRiga += (corrente += corse[size_t(riga * rapporto + k)]);
        if (nellaFascia + diRiga > kCorseInFascia && riga > tagli.back()) {
            tagli.push_back(riga);
            nellaFascia = 0;
        }
        nellaFascia += diRiga;
    }
    tagli.push_back(righe);
    return tagli;
}

void corniceAFasce(QGroupBox& riquadro) {
    StileCornice* stile = stileCondiviso<StileCornice>();
    if (riquadro.style() != stile)
        riquadro.setStyle(stile);
}

void corniciAttorno(QWidget& contenuto) {
    contenuto.installEventFilter(new RiquadriAttorno(&contenuto));
}

} // namespace velmo::forms
