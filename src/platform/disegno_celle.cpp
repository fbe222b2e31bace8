#include "platform/disegno_celle.h"

#include "platform/barra_scorrimento.h"
#include "platform/cornice_gruppo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>

#include <unordered_map>
#include <vector>

namespace velmo::forms {

struct DisegnoCelle::Disposti {
    struct Disposto {
        int larghezza;
        Qt::Alignment allineamento;
        bool avvolge;
        bool intero; // one line that fits: drawn here
        QSize misura;
        std::unique_ptr<QTextLayout> testo;
    };
    std::unordered_map<QString, std::vector<Disposto>> testi;
    QFont font;
};

DisegnoCelle::DisegnoCelle(QObject* parent) : QStyledItemDelegate(parent) {}

DisegnoCelle::~DisegnoCelle() = default;

void DisegnoCelle::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QWidget* w = o.widget;
    QStyle* stile = w ? w->style() : QApplication::style();
    // A style sheet draws items its own way, as it does every cell the style lays out further.
    const bool propria = !o.icon.isNull() || (o.features & QStyleOptionViewItem::HasCheckIndicator) ||
                         (o.state & (QStyle::State_HasFocus | QStyle::State_Editing)) ||
                         o.direction != Qt::LeftToRight ||
                         qstrcmp(stile->metaObject()->className(), "QStyleSheetStyle") == 0;
    if (propria)
        return QStyledItemDelegate::paint(p, option, index);
    // The text's place as the style finds it: the cell less the focus frame's margins, the
    // line as wide as that, the layout set in it by the vertical alignment.
    const int margine = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    const QRect r = o.rect.adjusted(margine, 0, -margine, 0);
    using Disposto = Disposti::Disposto;
    const Disposto* d = nullptr;
    if (!o.text.isEmpty()) {
        if (!disposti_)
            disposti_ = std::make_unique<Disposti>();
        if (!(o.font == disposti_->font)) {
            disposti_->testi.clear();
            disposti_->font = o.font;
        } else if (disposti_->testi.size() > 4000) {
            disposti_->testi.clear();
        }
        const Qt::Alignment allinea = QStyle::visualAlignment(o.direction, o.displayAlignment);
        // A table's cells may wrap their words (a text on one line lies the same either way).
        const bool avvolge = o.features & QStyleOptionViewItem::WrapText;
        std::vector<Disposto>& stessi = disposti_->testi[o.text];
        for (const Disposto& x : stessi)
            if (x.larghezza == r.width() && x.allineamento == allinea && x.avvolge == avvolge)
                d = &x;
        if (!d) {
            auto testo = std::make_unique<QTextLayout>(o.text, o.font);
            QTextOption opzioni;
            opzioni.setWrapMode(avvolge ? QTextOption::WordWrap : QTextOption::ManualWrap);
            opzioni.setTextDirection(o.direction);
            opzioni.setAlignment(allinea);
            testo->setTextOption(opzioni);
            // Its glyphs kept: a layout that lets them go shapes its text again at every drawing.
            testo->setCacheEnabled(true);
            testo->beginLayout();
            QTextLine riga = testo->createLine();
            riga.setLineWidth(r.width());
            riga.setPosition(QPointF(0, 0));
            const bool altre = testo->createLine().isValid();
            testo->endLayout();
            const bool intero = !altre && testo->lineCount() == 1 && riga.naturalTextWidth() <= r.width();
            const QSize misura = testo->boundingRect().size().toSize();
            d = &stessi.emplace_back(Disposto{r.width(), allinea, avvolge, intero, misura, std::move(testo)});
        }
        if (!d->intero || d->misura.height() > r.height())
            return QStyledItemDelegate::paint(p, option, index);
    }
    p->save();
    if (p->hasClipping())
        p->setClipRect(o.rect, Qt::IntersectClip);
    else
        p->setClipRect(o.rect);
    stile->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, w);
    if (d) {
        QPalette::ColorGroup gruppo = (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (gruppo == QPalette::Normal && !(o.state & QStyle::State_Active))
            gruppo = QPalette::Inactive;
        p->setPen(o.palette.color(gruppo, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        const QRect posto = QStyle::alignedRect(Qt::LayoutDirectionAuto, o.displayAlignment, d->misura, r);
        d->testo->draw(p, QPointF(r.x(), posto.top()));
    }
    p->restore();
}

void disegnoCelle(QAbstractItemView& vista) {
    // A list that takes other rows keeps what it laid out: a text in the same font, width and
    // alignment draws the same whatever row it is in, and the next F5 of a register shows
    // mostly the days, parties and rates of the one before.
    vista.setItemDelegate(new DisegnoCelle(&vista));
    // Its bar is as tall as the list, drawn with every screenful of it.
    if (QScrollBar* barra = vista.verticalScrollBar())
        barraDaImmagine(*barra);
    // And so is the frame of the box it stands in.
    corniciAttorno(vista);
}

} // namespace velmo::forms
