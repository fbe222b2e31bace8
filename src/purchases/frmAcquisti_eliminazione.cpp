// Deleting the shown purchase or supplier return (F3 on the header): the posting core does the
// work, the window closes the operation.
#include "purchases/frmAcquisti.h"

#include "posting/annulla_operazione.h"

namespace velmo::purchases {

bool frmAcquisti::ELIMINAoperazione() {
    bool eliminata = false;
    if (RStesta && !RStesta->eof()) {
        posting::OperazioneDaEliminare o;
        o.programma = PRO_GRAMMAMMA;
        o.tabella = ARK_TVEN.trimmed();
        o.operazione = (*RStesta)[QStringLiteral("OPERAZIONE")].toLong();
        o.tipo = TI_PO;
        eliminata = posting::ELIMINAoperazione(o);
    }
    TXTTESTricerca->setFocus();
    return eliminata;
}

} // namespace velmo::purchases
