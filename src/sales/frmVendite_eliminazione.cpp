// Deleting the shown document (F3 on the header) and one collection of it (a click on a
// collection line of the movements list): the posting core deletes, the window closes the
// document without posting.
#include "sales/frmVendite.h"

#include "posting/annulla_operazione.h"

namespace velmo::sales {

namespace {
bool elimina(frmVendite& f, const posting::OperazioneDaEliminare& o) {
    if (!posting::ELIMINAoperazione(o))
        return false;
    // Whatever page the deletion started from, the window goes back to the search state.
    f.CHIUDEoperazione(false);
    f.IMPOSTAtastiricerca();
    f.scheda(0);
    return true;
}
} // namespace

void frmVendite::ELIMINAdocumento() {
    if (st.DOCUMENTOaperto && RStesta && !RStesta->eof()) {
        posting::OperazioneDaEliminare o;
        o.programma = PRO_GRAMMAMMA;
        o.tabella = ARK_TVEN.trimmed();
        o.operazione = (*RStesta)[QStringLiteral("OPERAZIONE")].toLong();
        o.tipo = TI_PO;
        elimina(*this, o);
    }
    TXTTESTricerca->setFocus();
}

void frmVendite::ELIMINAincasso(qint64 operazioneContabile) {
    // The document goes with the collection: a delivery note with its goods gone is numbered first.
    if (!lasciaDocumento())
        return;
    posting::OperazioneDaEliminare o;
    o.programma = QStringLiteral("ELIMINA-INCASSO");
    o.operazione = operazioneContabile;
    o.tipo = TI_PO;
    o.tabella = ARK_TVEN.trimmed();
    o.restituiscePagato = true;
    elimina(*this, o);
    TXTTESTricerca->setFocus();
}

} // namespace velmo::sales
