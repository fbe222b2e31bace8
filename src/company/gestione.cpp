#include "company/gestione.h"

#include "app/commands.h"
#include "app/edition.h"
#include "company/finestre_gestione.h"
#include "company/frmInterfaccia.h"
#include "company/frmNumeratori.h"
#include "platform/forms.h"
#include "platform/jeterror.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace velmo::company {

namespace {

// A single-instance window that only a supervisor may open.
void finestraSupervisore(app::CommandRegistry& r, const QString& nome) {
    r.addWindow(nome, [nome](const app::Richiesta& q) {
        if (!verificaSupervisore())
            return;
        Form* f = forms::instance(nome);
        if (!f)
            throw JetError(jet::ItemNotFound, QStringLiteral("Finestra %1 non disponibile.").arg(nome));
        if (!q.icona.isNull())
            f->setWindowIcon(q.icona);
        f->Show(q.modale);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
            if (QMdiArea* area = sub->mdiArea())
                area->setActiveSubWindow(sub);
    });
}

} // namespace

void registraGestione(app::CommandRegistry& r) {
    registraNumeratori();
    finestraSupervisore(r, QStringLiteral("frmNumeratori"));
    registraInterfaccia();
    finestraSupervisore(r, QStringLiteral("frmInterfaccia"));
    if (!app::currentEdition().isFull())
        return;
}

} // namespace velmo::company
