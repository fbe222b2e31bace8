#pragma once
// The article-and-customer panel ("Dati articolo-cliente") of a window that shows one: the sales
// documents for their customer, the sample copies for their teacher. Filled whole from the
// archive's figures, so that a box the archive holds nothing for shows nothing, never what the
// article shown before left in it.
#include "sales/articolo_vendita.h"

namespace velmo::sales {

// `F` is a window with the panel's boxes under their designed names.
template <class F>
void riempiPannelloCliente(F& f, const PannelloCliente& c) {
    f.TXTPRECLI->setText(c.TXTPRECLI);
    f.txtscocli1->setText(c.txtscocli1);
    f.txtscocli2->setText(c.txtscocli2);
    f.txtscocli3->setText(c.txtscocli3);
    f.txtscocli4->setText(c.txtscocli4);
    f.txtdatcli->setText(c.txtdatcli);
    f.txtultqua->setText(c.txtultqua);
    f.Txtultpre->setText(c.Txtultpre);
    f.txttotven->setText(c.txttotven);
    f.txttotreso->setText(c.txttotreso);
}

} // namespace velmo::sales
