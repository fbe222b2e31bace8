#include "app/riallineatori.h"

#include "bookings/prenot_operazione.h"
#include "counter/banco_ripristino.h"
#include "posting/riallineamento.h"
#include "purchases/ripristino_acquisti.h"
#include "sales/riallineamento_vendite.h"
#include "samples/saggi_operazione.h"

namespace velmo::app {

void installaRiallineatori() {
    posting::installaRiallineatori({counter::RIALLINEAbanco, bookings::RIALLINEAprenotazione, purchases::RIALLINEAacquisto,
                                    sales::RIALLINEAvendita, sales::RIALLINEAddt, sales::RIALLINEApreventivo,
                                    samples::RIALLINEAsaggio});
}

} // namespace velmo::app
