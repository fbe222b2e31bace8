// Finding a saved document from the search state (F1, F5, F10) and opening it on the rows page.
#include "sales/frmVendite.h"

#include "lookup/ricerca_operazioni.h"

#include <QApplication>

namespace velmo::sales {

QString frmVendite::programmaRicerca() const {
    // The voucher-maintenance window asks the lookup for vouchers.
    if (windowTitle().toUpper().left(12) == QLatin1String("MANUTENZIONE"))
        return QStringLiteral("VENDITE_M");
    return PRO_GRAMMAMMA;
}

void frmVendite::CERCAoperazione(const QString& tasto) {
    const QString numero = lookup::RICERCAmovimaga(keyBar(), tasto, programmaRicerca(), TXTTESTricerca->text(), ARK_TVEN);
    QApplication::processEvents();
    if (numero.isEmpty()) {
        TXTTESTricerca->setFocus();
        return;
    }
    TXTTESTricerca->setText(numero);
    CARICAoperazione();
    if (!st.DOCUMENTOaperto) {
        TXTTESTricerca->setFocus();
        return;
    }
    SALVAtestata();
    PREPARAlistarighe();
    CARICAlistarighe();
    st.DOCUMENTOaperto = true;
    scheda(1);
    txtcodart->setFocus();
}

} // namespace velmo::sales
