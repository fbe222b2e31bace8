#include "company/finestre_gestione.h"

#include "articles/finestre.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>
#include <QTimer>

namespace velmo::company {

namespace {

class ColoreFuoco : public QObject {
public:
    ColoreFuoco(QWidget* campo, bool seleziona) : QObject(campo), seleziona_(seleziona) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut))
            return false;
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason)
            return false;
        QWidget* campo = qobject_cast<QWidget*>(parent());
        if (e->type() == QEvent::FocusIn) {
            articles::finestre::colora(campo, ctx().COLOREinput);
            if (auto* t = qobject_cast<QLineEdit*>(campo); t && seleziona_)
                QTimer::singleShot(0, t, &QLineEdit::selectAll);
        } else {
            articles::finestre::colora(campo, ctx().COLOREvoci);
        }
        return false;
    }

private:
    bool seleziona_;
};

} // namespace

void coloriFuoco(QWidget* campo, bool seleziona) {
    if (!campo)
        return;
    auto* filtro = new ColoreFuoco(campo, seleziona);
    campo->installEventFilter(filtro);
    // A combo's own edit line takes the focus in its place.
    for (QLineEdit* interno : campo->findChildren<QLineEdit*>())
        interno->installEventFilter(filtro);
}

bool utenteSupervisore() {
    const Context& c = ctx();
    if (!c.DBsistema)
        return false;
    const QVariant v = c.DBsistema->scalar(QStringLiteral("SELECT supervisor FROM sys_ute WHERE codice = ?"),
                                           {c.UTENTEcorrente});
    return v.toString().trimmed().toUpper() == QLatin1String("S");
}

bool verificaSupervisore() {
    if (utenteSupervisore())
        return true;
    MsgBox(QStringLiteral("Attenzione: Utente non abilitato."), dialogs::vbOKOnly | dialogs::vbExclamation);
    return false;
}

bool eseguiPasso(const std::function<void()>& passo) {
    try {
        passo();
        return true;
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: errore nell'archivio (") + QString::number(e.number()) + QStringLiteral(") ") +
                   e.description(),
               dialogs::vbOKOnly | dialogs::vbCritical);
        return false;
    }
}

} // namespace velmo::company
