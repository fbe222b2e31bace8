// The number of a customer credit note, checked and written when F4 confirms it on the foot page.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "sales/numeri_vendita.h"

namespace velmo::sales {

bool frmVendite::ASSEGNAnumeronotacredito(const QString&) {
    if (!RStesta || RStesta->eof() || !ctx().DBazienda || !dataDelNumero(txtPnumfat, txtPdatafat) ||
        codiceOltreLaColonna())
        return false;
    // Checked and written by the documents' numbering, so that the number is looked at again
    // inside the write another workstation may be racing.
    NumeroDocumento n{txtPfatsez->text(), txtPnumfat->text().trimmed(), txtPdatafat->text(), TXTPESO->text(),
                      TXTCOLLI->text()};
    n.cliente = txtCODcli->text();
    n.NUOVAtestata = st.OPERAZIONEnuova;
    n.dataLavoro = st.DATAlavorofinestra.isValid() ? st.DATAlavorofinestra : ctx().DATAlavoro;
    n.contatoreProposta = st.CONTATOREnota;
    Documento d = documento();
    d.operazione = (*RStesta)[QStringLiteral("OPERAZIONE")].toLong();
    const bool ok = sales::ASSEGNAnumeronotacredito(*ctx().DBazienda, d, n);
    txtPdatafat->setText(n.data);
    if (!ok) {
        txtPnumfat->setFocus();
        return false;
    }
    RStesta->Requery();
    st.DOCUMENTOsalvato = true;
    st.CONTATOREnota.reset(); // the proposal is used: a number given again finds the counter as it stands
    return true;
}

} // namespace velmo::sales
