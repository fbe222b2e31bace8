#include "articles/finestre.h"

#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/jeterror.h"
#include "posting/calcolo.h"
#include "util/colori.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QPalette>

namespace velmo::articles::finestre {

QWidget* editore(QWidget* esplicito) {
    if (esplicito)
        return esplicito;
    return forms::existing(QStringLiteral("frmArticoli"));
}

QString testoEditore(QWidget* editore, const QString& nome) {
    if (!editore)
        return {};
    for (QLineEdit* e : editore->findChildren<QLineEdit*>())
        if (e->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return e->text();
    return {};
}

QWidget* campoDi(QObject* o) {
    QWidget* w = qobject_cast<QWidget*>(o);
    return w && qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
}

void colora(QWidget* w, qint32 colore) {
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, util::vbColor(colore));
    w->setPalette(p);
}

namespace {
// Turns a typed "." into "," in a text box.
class FiltroVirgola : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->text() != QLatin1String("."))
            return false;
        if (auto* l = qobject_cast<QLineEdit*>(o)) {
            l->insert(QStringLiteral(","));
            return true;
        }
        return false;
    }
};
} // namespace

void virgolaDecimale(QLineEdit* campo) {
    campo->installEventFilter(new FiltroVirgola(campo));
}

void esegui(const std::function<void()>& comando) {
    try {
        comando();
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: Errore ") + QString::number(e.number()) + QStringLiteral(" - ") +
                   e.description(),
               dialogs::vbOKOnly | dialogs::vbCritical);
    }
}

QString testo(vb::Currency c) { return posting::calcolo::testoImporto(c); }

QString testoCampo(const QVariant& v, const QString& seNullo) {
    if (v.isNull() || !v.isValid())
        return seNullo;
    return testo(vb::Currency::fromVariant(v));
}

} // namespace velmo::articles::finestre
