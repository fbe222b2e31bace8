#include "util/campo_caricato.h"

#include <QLineEdit>
#include <QVariant>

namespace velmo::util {

namespace {
constexpr const char* kLimite = "velmoLimiteProprio";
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

std::optional<QString> modificato(const QLineEdit* box) {
    if (!box->isModified())
        return std::nullopt;
    return box->text();
}

} // namespace velmo::util
