#include "util/campo_caricato.h"

#include <QEvent>
#include <QLineEdit>
#include <QVariant>

namespace velmo::util {

namespace {
constexpr const char* kLimite = "velmoLimiteProprio";
constexpr const char* kDallInizio = "velmoDallInizio";

// The focus leaving puts the caret at the start; the box then deselects what Tab selected.
class InizioAllUscita : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut)
            if (auto* box = qobject_cast<QLineEdit*>(o))
                box->setCursorPosition(0);
        return false;
    }
};
} // namespace

void mostraIntero(QLineEdit* box, const QString& valore) {
    QVariant proprio = box->property(kLimite);
    if (!proprio.isValid()) {
        proprio = box->maxLength();
        box->setProperty(kLimite, proprio);
    }
    box->setMaxLength(qMax(proprio.toInt(), int(valore.size())));
    box->setText(valore);
    box->setCursorPosition(0);
}

void mostraDallInizio(QLineEdit* box) {
    if (box->property(kDallInizio).toBool())
        return;
    box->setProperty(kDallInizio, true);
    box->installEventFilter(new InizioAllUscita(box));
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box, [box](int, int ora) {
        if (ora != 0 && !box->hasFocus())
            box->setCursorPosition(0);
    });
    box->setCursorPosition(0);
}

void mostraDallInizio(QWidget* pannello) {
    for (QLineEdit* box : pannello->findChildren<QLineEdit*>())
        if (box->isReadOnly())
            mostraDallInizio(box);
}

std::optional<QString> modificato(const QLineEdit* box) {
    if (!box->isModified())
        return std::nullopt;
    return box->text();
}

} // namespace velmo::util
