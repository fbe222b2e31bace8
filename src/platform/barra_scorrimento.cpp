#include "platform/barra_scorrimento.h"

#include "platform/stile_condiviso.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSet>
#include <QStyleOption>

#include <algorithm>

namespace velmo::forms {

namespace {

class StileBarra : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override {
        const auto* o = qstyleoption_cast<const QStyleOptionSlider*>(opt);
        if (cc != CC_ScrollBar || !o || !adatto(*o, *p))
            return QProxyStyle::drawComplexControl(cc, opt, p, w);
        const qreal dpr = p->device()->devicePixelRatio();
        // Everything the style reads of the bar; the palette's key does not tell the colour group
        // it draws with.
        const QString chiave = QString::asprintf(
            "velmo-barra-%d-%d-%u-%u-%u-%lld-%d-%g-%d-%d-%d-%d-%d-%d-%d-%d-%d", o->rect.width(), o->rect.height(),
            uint(o->state), uint(o->subControls), uint(o->activeSubControls), (long long)o->palette.cacheKey(),
            int(o->palette.currentColorGroup()), dpr, int(o->orientation), int(o->upsideDown), int(o->direction),
            o->minimum, o->maximum, o->sliderPosition, o->sliderValue, o->pageStep, o->singleStep);
        // A state whose picture could not be kept (see-through) is drawn by the style, and not
        // tried again.
        if (trasparenti_.contains(chiave))
            return QProxyStyle::drawComplexControl(cc, opt, p, w);
        QPixmap immagine;
        if (!QPixmapCache::find(chiave, &immagine)) {
            if (!disegna(*o, w, dpr, immagine)) {
                if (trasparenti_.size() >= 256)
                    trasparenti_.clear();
                trasparenti_.insert(chiave);
                return QProxyStyle::drawComplexControl(cc, opt, p, w);
            }
            QPixmapCache::insert(chiave, immagine);
        }
        p->drawPixmap(o->rect.topLeft(), immagine);
    }

private:
    // A bar at its own corner, on a plain painter: its picture stands where it would be drawn.
    static bool adatto(const QStyleOptionSlider& o, const QPainter& p) {
        return o.rect.topLeft() == QPoint(0, 0) && !o.rect.isEmpty() && p.device() &&
               p.device()->devType() == QInternal::Widget && p.worldTransform().isIdentity() &&
               p.opacity() == 1.0 && p.compositionMode() == QPainter::CompositionMode_SourceOver;
    }

    // The bar drawn on black and on white: the same pixels on both say that it covers all its
    // place, and that its picture is what it draws on anything.
    bool disegna(const QStyleOptionSlider& o, const QWidget* w, qreal dpr, QPixmap& immagine) const {
        QPixmap fondi[2];
        const Qt::GlobalColor colori[2] = {Qt::black, Qt::white};
        // The raster painter hands a fill of more than 96 lines to the threads of the global pool
        // and waits for them all: on a busy machine a tall bar's first picture waited for eight
        // threads to be given a processor, twice. Drawn in bands of 64 lines it stays on this one.
        const int fascia = dpr == 1.0 ? 64 : 0;
        for (int i = 0; i < 2; ++i) {
            fondi[i] = QPixmap(o.rect.size() * dpr);
            fondi[i].setDevicePixelRatio(dpr);
            fondi[i].fill(colori[i]);
            QPainter q(&fondi[i]);
            if (fascia == 0 || o.rect.height() <= fascia) {
                QProxyStyle::drawComplexControl(CC_ScrollBar, &o, &q, w);
                continue;
            }
            for (int y = 0; y < o.rect.height(); y += fascia) {
                QPixmap banda(o.rect.width(), std::min(fascia, o.rect.height() - y));
                banda.fill(colori[i]);
                QPainter b(&banda);
                b.translate(0, -y);
                QProxyStyle::drawComplexControl(CC_ScrollBar, &o, &b, w);
                b.end();
                q.drawPixmap(0, y, banda);
            }
        }
        if (fondi[0].toImage() != fondi[1].toImage())
            return false;
        immagine = fondi[0];
        return true;
    }

    mutable QSet<QString> trasparenti_;
};

} // namespace

void barraDaImmagine(QScrollBar& barra) {
    barra.setStyle(stileCondiviso<StileBarra>());
}

} // namespace velmo::forms
