/*
 * Keeps two independent tables keyed by exact name, one of actions and one of document factories,
 * and runs or builds from them on request. A form registered by name alone gets an action that
 * fetches its instance, sets the requested members in order and shows it last, so the window sees
 * its members before it appears.
 */
#include "util/commands.h"

#include "platform/forms.h"
#include "platform/jeterror.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaProperty>

namespace velmo::util {

namespace {

// A window already open in the main window comes to the front.
void portaDavanti(Form& f) {
    // The parent is a QMdiSubWindow only for a form placed in an MDI area; for a top-level window
    // the cast gives null and nothing happens.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f.parentWidget()))
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
}

} // namespace

void mostraFinestra(Form& f, const Richiesta& q) {
    if (!q.icona.isNull())
        f.setWindowIcon(q.icona);
    f.Show(q.modale);
    if (!q.modale)
        portaDavanti(f);
}

void CommandRegistry::addWindow(const QString& nome, Azione apri) { azioni_.insert(nome, std::move(apri)); }

void CommandRegistry::addForm(const QString& nome) {
    // The lambda holds only the name. The instance is asked for at each run, so registering a form
    // creates no window.
    addWindow(nome, [nome](const Richiesta& q) {
        Form* f = forms::instance(nome);
        if (!f)
            throw JetError(jet::ItemNotFound, QStringLiteral("Finestra %1 non disponibile.").arg(nome));
        for (const auto& [membro, valore] : q.membri)
            impostaMembro(*f, membro, valore);
        mostraFinestra(*f, q);
    });
}

void CommandRegistry::addDocument(const QString& nome, Fabbrica crea) { documenti_.insert(nome, std::move(crea)); }

bool CommandRegistry::contains(const QString& nome) const { return azioni_.contains(nome); }

bool CommandRegistry::containsDocument(const QString& nome) const { return documenti_.contains(nome); }

bool CommandRegistry::run(const QString& nome, const Richiesta& richiesta) const {
    const auto it = azioni_.constFind(nome);
    // An empty function stored under a name is treated as not registered, since calling it would
    // throw std::bad_function_call.
    if (it == azioni_.constEnd() || !it.value())
        return false;
    it.value()(richiesta);
    return true;
}

Form* CommandRegistry::createDocument(const QString& nome) const {
    const auto it = documenti_.constFind(nome);
    if (it == documenti_.constEnd() || !it.value())
        return nullptr;
    return it.value()();
}

void CommandRegistry::clear() {
    azioni_.clear();
    documenti_.clear();
}

CommandRegistry& commands() {
    static CommandRegistry r;
    return r;
}

void impostaMembro(Form& finestra, const QString& nome, const QVariant& valore) {
    const QByteArray chiave = nome.toLatin1();
    if (finestra.metaObject()->indexOfProperty(chiave.constData()) >= 0) {
        finestra.setProperty(chiave.constData(), valore);
        return;
    }
    // Only a value whose type is exactly bool reaches a check box: true ticks it, while an integer
    // 1 becomes a dynamic property.
    if (valore.metaType().id() == QMetaType::Bool)
        if (auto* casella = finestra.findChild<QAbstractButton*>(nome); casella && casella->isCheckable()) {
            casella->setChecked(valore.toBool());
            return;
        }
    finestra.setProperty(chiave.constData(), valore);
}

} // namespace velmo::util
