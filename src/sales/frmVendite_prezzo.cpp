// The row price of an article found through an alternative barcode, and the customer's own.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "sales/prezzo_barcode.h"

#include <QApplication>

namespace velmo::sales {

void frmVendite::CALCOLAprezzo() {
    PrezzoBarcode p;
    p.txtcodart = txtcodart->text();
    p.txtbar = txtbar->text();
    p.txtpre = txtpre->text();
    p.TXTSCO1 = TXTSCO1->text();
    p.txtqua = txtqua->text();
    p.Txtdes = Txtdes->text();
    p.BARCODEalternativo = st.BARCODEalternativo;
    p.CODICEpromozione = st.CODICEpromozione;
    p.CODICEricerca = st.BARCODEletto;
    p.DATAlavoro = st.DATAlavorofinestra.isValid() ? st.DATAlavorofinestra : ctx().DATAlavoro;
    p.FORMATOprezzo = ctx().FORMATOprezzo;
    sales::CALCOLAprezzo(*ctx().DBazienda, p);
    for (const QString& m : p.messaggi)
        MsgBox(m, dialogs::vbOKOnly);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); // the keys typed meanwhile wait for the row
    // Each write goes through the field's own change handling.
    for (auto [campo, testo] : {std::pair{txtpre, p.txtpre}, {TXTSCO1, p.TXTSCO1}, {txtqua, p.txtqua}, {Txtdes, p.Txtdes}})
        if (campo->text() != testo)
            campo->setText(testo);
}

// The customer's associated price goes in with its four discounts, together; where the customer's
// box shows no price there is none to give, and the row keeps the price typed.
void frmVendite::APPLICAprezzocliente() {
    if (TXTPRECLI->text().trimmed().isEmpty()) {
        txtqua->setFocus();
        return;
    }
    txtpre->setText(TXTPRECLI->text());
    TXTSCO1->setText(txtscocli1->text());
    TXTSCO2->setText(txtscocli2->text());
    TXTSCO3->setText(txtscocli3->text());
    TXTSCO4->setText(txtscocli4->text());
    txtqua->setFocus();
}

} // namespace velmo::sales
