#include "app/core_commands.h"

#include "articles/catalogo_comandi.h"
#include "adoptions/adozioni.h"
#include "articles/frmArticoli.h"
#include "bookings/frmVenprenot.h"
#include "company/gestione.h"
#include "counter/frmVenbanco.h"
#include "platform/forms.h"
#include "purchases/frmAcqMaster.h"
#include "registries/frmAnagrafica.h"
#include "registries/frmTabella.h"
#include "sales/frmComodo.h"
#include "sales/frmVendite.h"
#include "samples/frmSaggi.h"
#include "util/allinea_database.h"
#include "yearend/frmImp20.h"

namespace velmo::app {

using namespace util;

void registerCoreCommands(CommandRegistry& r) {
    // Customer and supplier registries: plain, or the removal of an opening movement ("EL-MA").
    auto anagrafica = [](auto* finestra) {
        return [finestra](const Richiesta& q) {
            for (const auto& [membro, valore] : q.membri)
                if (membro == QLatin1String("DA_DOVE"))
                    finestra().DA_DOVE = valore.toString();
            Form& f = finestra();
            mostraFinestra(f, q);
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
    // samples: the sample-copy window, a new numbered instance per use.
    r.addDocument(QStringLiteral("frmSaggi"), [] { return new samples::frmSaggi; });
    articles::registraArticoli(r); // articles: the article editor
    articles::registraCatalogo(r); // articles: the catalogue commands and the bulk price variation
    adoptions::registraAdozioni(r); // adoptions: the adoption lists, pupils and consultation
    registries::registraTabelle(r); // registries: the coded-list editors and the VAT rates
    company::registraGestione(r);   // numerators, accounting interface, users, archive reset
    purchases::registraAcquisti(r); // purchases: the stock-load and supplier-return entry dialogs
    yearend::registraImportazioni(r); // the imports from version 2.0
    r.addProcedure(QStringLiteral("CONTROLLACAMPIdatabase.ALLINEAdatabase"), [](const Richiesta& q) {
        ALLINEAdatabase(q.argomenti.value(0).toBool(), q.argomenti.value(1).toString());
    });
}

} // namespace velmo::app
