#include "counter/incasso_banco.h"

#include "platform/dialogs.h"
#include "posting/incasso_vendita.h"

#include <QCoreApplication>

namespace velmo::counter {

using posting::VenditaAperta;

Incassato CALCOLAincassato(db::Database& db, const VenditaAperta& v, bool mostraChiusa) {
    Incassato r;
    db::Recordset t = db.openRecordset(
        QStringLiteral("SELECT TOTALEL, STORNO_AV FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
        {v.operazione, v.TI_PO});
    if (t.EOF_())
        return r;
    // A row taken back inside the sale has left its total already; the cash paid out for a used
    // copy bought is no money the sale collected: neither counts again. What was collected is
    // what the collection's lines hold, whatever the header says. What the sale charges and what
    // the copies taken back credit are what the customer pays and gets (with prices without VAT,
    // their VAT with them).
    r.txtstorno = posting::stornato(db, v);
    r.incassato = posting::incassato(db, v);
    const vb::Currency addebito = posting::addebito(db, v, t);
    const vb::Currency dovuto = addebito - r.incassato;
    if (!r.incassato.isZero()) {
        r.giaIncassato = true;
        r.txtvepa = addebito + r.txtstorno;
        r.txtdaincass = r.incassato;
        r.txtpagato = dovuto;
        r.txtresto = dovuto;
        r.chiusa = dovuto.isZero();
        if (r.chiusa && mostraChiusa)
            MsgBox(QStringLiteral("Attenzione: Operazione già chiusa."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
    } else {
        r.txtdaincass = dovuto;
        r.txtpagato = dovuto;
    }
    return r;
}

} // namespace velmo::counter
