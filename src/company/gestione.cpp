/*
 * Enters windows and one check routine in the command registry under fixed names. The stored
 * lambdas run when a command is called, so the supervisor check is made at each opening and not
 * once at registration. The windows all open through mostra, which looks the form up by the name
 * given in the command.
 */
#include "company/gestione.h"

#include "company/finestre_gestione.h"
#include "company/frmAzzeraark.h"
#include "company/frmInterfaccia.h"
#include "company/frmNumeratori.h"
#include "company/frmSchegiorn.h"
#include "company/frmUtent.h"
#include "company/verifiche_varie.h"
#include "platform/forms.h"
#include "platform/jeterror.h"
#include "util/commands.h"
#include "util/edition.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace velmo::company {

namespace {

void mostra(const QString& nome, const util::Richiesta& q) {
    Form* f = forms::instance(nome);
    if (!f)
        throw JetError(jet::ItemNotFound, QStringLiteral("Finestra %1 non disponibile.").arg(nome));
    if (!q.icona.isNull())
        f->setWindowIcon(q.icona);
    f->Show(q.modale);
    // A form held in a QMdiSubWindow is also made the active one; with any other parent the cast
    // gives null and nothing more is done.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
}

// A single-instance window that only a supervisor may open.
void finestraSupervisore(util::CommandRegistry& r, const QString& nome) {
    r.addWindow(nome, [nome](const util::Richiesta& q) {
        if (verificaSupervisore())
            mostra(nome, q);
    });
}

} // namespace

void registraGestione(util::CommandRegistry& r) {
    registraNumeratori();
    registraInterfaccia();
    registraAzzeramento();
    finestraSupervisore(r, QStringLiteral("frmNumeratori"));
    finestraSupervisore(r, QStringLiteral("frmInterfaccia"));
    finestraSupervisore(r, QStringLiteral("frmAzzeraark"));
    // A command that the reduced edition needs must be entered above this return.
    if (!util::currentEdition().isFull())
        return;
    registraUtenti();
    registraSchedaGiornaliera();
    finestraSupervisore(r, QStringLiteral("frmUtent"));
    // Opened straight through mostra, without the supervisor check the other windows have.
    r.addWindow(QStringLiteral("frmSchegiorn"), [](const util::Richiesta& q) { mostra(QStringLiteral("frmSchegiorn"), q); });
    r.addProcedure(QStringLiteral("VERIFICHEvarie.ESEGUEverifica"), [](const util::Richiesta& q) {
        if (verificaSupervisore())
            VERIFICHEvarie::ESEGUEverifica(q.argomenti.value(0).toString());
    });
}

} // namespace velmo::company
