#include "app/commands.h"

#include "app/allinea_database.h"
#include "articles/frmArticoli.h"
#include "bookings/frmVenprenot.h"
#include "company/gestione.h"
#include "counter/frmVenbanco.h"
#include "platform/forms.h"
#include "platform/jeterror.h"
#include "purchases/frmAcqMaster.h"
#include "registries/frmAnagrafica.h"
#include "registries/frmTabella.h"
#include "sales/frmComodo.h"
#include "sales/frmVendite.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaProperty>

namespace velmo::app {

namespace {

// A window already open in the main window comes to the front.
void portaDavanti(Form& f) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f.parentWidget()))
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
}

void mostra(Form& f, const Richiesta& q) {
    if (!q.icona.isNull())
        f.setWindowIcon(q.icona);
    f.Show(q.modale);
    if (!q.modale)
        portaDavanti(f);
}

} // namespace

void CommandRegistry::addWindow(const QString& nome, Azione apri) { azioni_.insert(nome, std::move(apri)); }

void CommandRegistry::addForm(const QString& nome) {
    addWindow(nome, [nome](const Richiesta& q) {
        Form* f = forms::instance(nome);
        if (!f)
            throw JetError(jet::ItemNotFound, QStringLiteral("Finestra %1 non disponibile.").arg(nome));
        for (const auto& [membro, valore] : q.membri)
            impostaMembro(*f, membro, valore);
        mostra(*f, q);
    });
}

void CommandRegistry::addDocument(const QString& nome, Fabbrica crea) { documenti_.insert(nome, std::move(crea)); }

bool CommandRegistry::contains(const QString& nome) const { return azioni_.contains(nome); }

bool CommandRegistry::containsDocument(const QString& nome) const { return documenti_.contains(nome); }

bool CommandRegistry::run(const QString& nome, const Richiesta& richiesta) const {
    const auto it = azioni_.constFind(nome);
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
    if (valore.metaType().id() == QMetaType::Bool)
        if (auto* casella = finestra.findChild<QAbstractButton*>(nome); casella && casella->isCheckable()) {
            casella->setChecked(valore.toBool());
            return;
        }
    finestra.setProperty(chiave.constData(), valore);
}

void registerCoreCommands(CommandRegistry& r) {
    // Customer and supplier registries: plain, or the removal of an opening movement ("EL-MA").
    auto anagrafica = [](auto* finestra) {
        return [finestra](const Richiesta& q) {
            for (const auto& [membro, valore] : q.membri)
                if (membro == QLatin1String("DA_DOVE"))
                    finestra().DA_DOVE = valore.toString();
            Form& f = finestra();
            mostra(f, q);
        };
    };
    r.addWindow(QStringLiteral("frmClienti"), anagrafica(&registries::clienti));
    r.addWindow(QStringLiteral("frmFornitori"), anagrafica(&registries::fornitori));
    // company: the company window ("a&Zienda" sets DA_DOVE "TABELLA").
    r.addForm(QStringLiteral("frmNuovaazi"));
    // counter: the counter-sale window, a new numbered instance per use.
    r.addDocument(QStringLiteral("frmVenbanco"), [] { return new counter::frmVenbanco; });
    // sales: the sales-document window, a new numbered instance per use.
    r.addDocument(QStringLiteral("frmVendite"), [] { return new sales::frmVendite; });
    sales::registraComodo(r); // sales: the party picker and acquisition dialog
    // bookings: the sales-and-bookings window, a new numbered instance per use.
    r.addDocument(QStringLiteral("frmVenprenot"), [] { return new bookings::frmVenprenot; });
    articles::registraArticoli(r); // articles: the article editor
    registries::registraTabelle(r); // registries: the coded-list editors and the VAT rates
    company::registraGestione(r);   // numerators, accounting interface, users, archive reset
    purchases::registraAcquisti(r); // purchases: the stock-load and supplier-return entry dialogs
    r.addProcedure(QStringLiteral("CONTROLLACAMPIdatabase.ALLINEAdatabase"), [](const Richiesta& q) {
        ALLINEAdatabase(q.argomenti.value(0).toBool(), q.argomenti.value(1).toString());
    });
}

} // namespace velmo::app
