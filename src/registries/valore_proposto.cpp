#include "registries/valore_proposto.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace velmo::registries {

namespace {

// Keeps the proposal of one box: entering it or clicking into it selects it while it stands.
class Proposta : public QObject {
public:
    explicit Proposta(QLineEdit* box) : QObject(box), box_(box) {
        setObjectName(kNome);
        box->installEventFilter(this);
    }
    static inline const QString kNome = QStringLiteral("velmo_proposta");
    void imposta(const QString& v) { valore_ = v; }

    bool eventFilter(QObject*, QEvent* e) override {
        if (!box_ || valore_.isEmpty() || box_->text() != valore_)
            return false;
        auto* m = static_cast<QMouseEvent*>(e);
        if (e->type() == QEvent::FocusIn) {
            // After the box's own handling of the focus.
            QTimer::singleShot(0, box_, [b = box_, v = valore_] {
                if (b && b->hasFocus() && b->text() == v)
                    b->selectAll();
            });
        } else if (e->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
            // A press on the text selected would start dragging it, and its release put the caret
            // there: the press places the caret, the release of the click selects.
            premuto_ = m->position().toPoint();
            box_->deselect();
        } else if (e->type() == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton &&
                   (m->position().toPoint() - premuto_).manhattanLength() < QApplication::startDragDistance()) {
            // A click, not a drag over part of it.
            box_->selectAll();
        }
        return false;
    }

private:

    QPointer<QLineEdit> box_;
    QPoint premuto_;
    QString valore_;
};

} // namespace

void proponi(QLineEdit* box, const QString& valore) {
    if (!box)
        return;
    auto* p = static_cast<Proposta*>(box->findChild<QObject*>(Proposta::kNome, Qt::FindDirectChildrenOnly));
    if (!p)
        p = new Proposta(box);
    p->imposta(valore);
    box->setText(valore);
    // Filled while the keyboard is already in it (a quick click left the postal code first).
    if (box->hasFocus())
        box->selectAll();
}

} // namespace velmo::registries
