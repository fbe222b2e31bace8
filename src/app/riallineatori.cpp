#include "app/riallineatori.h"

#include "bookings/prenot_operazione.h"
#include "counter/banco_ripristino.h"
#include "posting/acquisiti.h"
#include "posting/riallineamento.h"
#include "purchases/ripristino_acquisti.h"
#include "sales/riallineamento_vendite.h"
#include "samples/saggi_operazione.h"
#include "util/allinea_database.h"

namespace velmo::app {

void installaRiallineatori() {
    posting::installaRiallineatori({counter::RIALLINEAbanco, bookings::RIALLINEAprenotazione, purchases::RIALLINEAacquisto,
                                    sales::RIALLINEAvendita, sales::RIALLINEAddt, sales::RIALLINEApreventivo,
                                    samples::RIALLINEAsaggio});
    // An archive from before the record of takes gets it from its rows' marks, once aligned.
    util::setDopoNuoveTabelle([](db::Database& db, const QStringList& tabelle) {
        if (!tabelle.contains(QStringLiteral("vlm_acquisiti")))
            return;
        db::Transaction t(db);
        posting::acquisiti::registraPreseDaiSegni(db);
        t.commit();
    });
}

} // namespace velmo::app
