/*
 * Loads a value past its box's length limit and later tells whether it was edited, through Qt's
 * modified flag, which setText clears.
 */
#include "util/campo_caricato.h"

#include "platform/forms.h"

#include <QEvent>
#include <QLineEdit>
#include <QVariant>

namespace velmo::util {

namespace {
constexpr const char* kLimite = "velmoLimiteProprio";
} // namespace

void mostraIntero(QLineEdit* box, const QString& valore) {
    QVariant proprio = box->property(kLimite);
    // Kept on the first call only: later maxLength may be a raised one.
    if (!proprio.isValid()) {
        proprio = box->maxLength();
        box->setProperty(kLimite, proprio);
    }
    // Before setText, which cuts at the limit: with 10 its own, 14 characters give 14, then 3 give
    // 10.
    box->setMaxLength(qMax(proprio.toInt(), int(valore.size())));
    box->setText(valore);
    box->setCursorPosition(0);
}

void mostraDallInizio(QLineEdit* box) { forms::mostraDallInizio(box); }

void mostraDallInizio(QWidget* pannello) {
    for (QLineEdit* box : pannello->findChildren<QLineEdit*>())
        if (box->isReadOnly())
            mostraDallInizio(box);
}

std::optional<QString> modificato(const QLineEdit* box) {
    // A box the user emptied still gives a value, the empty string.
    if (!box->isModified())
        return std::nullopt;
    return box->text();
}

} // namespace velmo::util
