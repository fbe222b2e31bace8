// The navigation buttons of the search area: first, previous, next and last document of the
// window's program, opened as the search field opens one.
#include "sales/frmVendite.h"

#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "posting/testata.h"

#include <QApplication>

namespace velmo::sales {

void frmVendite::TECMDSPORTA_Click(int indice) {
    static const char* const direzioni[] = {"PR", "IN", "AV", "UL"};
    if (indice < 0 || indice > 3)
        return;
    PULSANTI->setEnabled(false);
    SBLOCCAoperazione();
    const QString cercato = TXTTESTricerca->text();
    CHIUDEoperazione(false);
    TXTTESTricerca->setText(cercato);
    QString programma = PRO_GRAMMAMMA;
    QString numero;
    try {
        numero = posting::RICERCAtestata(QLatin1String(direzioni[indice]), TI_PO, cercato, programma,
                                         ARK_TVEN.trimmed(), st.MENUPROVfinestra);
    } catch (const JetError& e) {
        PULSANTI->setEnabled(true);
        MsgBox(e.description(), dialogs::vbOKOnly);
        return;
    }
    PULSANTI->setEnabled(true);
    if (!vb::IsNumeric(numero)) {
        TXTTESTricerca->setFocus();
        return;
    }
    TXTTESTricerca->setText(numero);
    CARICAoperazione();
    if (!RStesta) {
        QApplication::restoreOverrideCursor();
        setEnabled(true);
        TXTTESTricerca->setFocus();
        return;
    }
    SALVAtestata();
    PREPARAlistarighe();
    CARICAlistarighe();
    st.DOCUMENTOaperto = true;
    TXTTESTricerca->setFocus();
}

} // namespace velmo::sales
