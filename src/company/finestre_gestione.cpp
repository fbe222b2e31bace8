/*
 * Gives the management windows their common steps: selecting a box's text on entry, checking the
 * supervisor flag and turning a database error into a message. The check and the error wrapper
 * answer with a bool, so that the calling window can stop at false.
 */
#include "company/finestre_gestione.h"

#include "articles/finestre.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/jeterror.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QTimer>

namespace velmo::company {

void selezionaAllIngresso(QLineEdit* campo) {
    Form* finestra = nullptr;
    // Climbs to the nearest Form, so the box must already sit in its window; without one nothing
    // is set up.
    for (QWidget* w = campo ? campo->parentWidget() : nullptr; w && !finestra; w = w->parentWidget())
        finestra = qobject_cast<Form*>(w);
    if (!finestra)
        return;
    // One field table of the window for its boxes, made with its first box.
    const QString nome = QStringLiteral("selezionaAllIngresso");
    // The table is found again by its object name, and the static cast relies on no other direct
    // child bearing that name. The window owns it as its parent.
    auto* campi = static_cast<forms::Campi*>(finestra->findChild<QObject*>(nome, Qt::FindDirectChildrenOnly));
    if (!campi) {
        campi = new forms::Campi(*finestra);
        campi->setParent(finestra);
        campi->setObjectName(nome);
    }
    // The zero timer selects once the current event is done, so that a mouse click's own handling
    // does not clear the selection.
    campi->dichiara({campo, [campo] { QTimer::singleShot(0, campo, &QLineEdit::selectAll); }, {}});
}

bool utenteSupervisore() {
    const Context& c = ctx();
    if (!c.DBsistema)
        return false;
    const QVariant v = c.DBsistema->scalar(QStringLiteral("SELECT supervisor FROM sys_ute WHERE codice = ?"),
                                           {c.UTENTEcorrente});
    // An invalid or Null value becomes empty text and counts as no flag.
    return v.toString().trimmed().toUpper() == QLatin1String("S");
}

bool verificaSupervisore() {
    if (utenteSupervisore())
        return true;
    MsgBox(QStringLiteral("Attenzione: Utente non abilitato."), dialogs::vbOKOnly | dialogs::vbExclamation);
    return false;
}

// Other exceptions than JetError pass through. What the step did before the error stays done
// unless the step has its own transaction.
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
