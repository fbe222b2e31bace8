// The document's coded data written from the combos of "Altri dati", and the header edit in which
// the customer of a saved document can be changed.
#include "sales/frmVendite.h"

#include "util/module1.h"

namespace velmo::sales {

namespace {
QString codice(const QComboBox* k) {
    QString voce = k->currentText();
    return util::ESTRAEcodicelista(voce, false);
}
} // namespace

void frmVendite::SALVAdatidocumento() {
    if (RStesta && !RStesta->eof()) {
        RStesta->Edit();
        RStesta->set(QStringLiteral("NOTEbuonoi"), txtoggetto->text());
        RStesta->set(QStringLiteral("CODDEST"), codice(DESTInatario));
        RStesta->set(QStringLiteral("CODPAGA"), codice(PAGAmento));
        RStesta->set(QStringLiteral("CODbanc"), codice(Banca));
        RStesta->set(QStringLiteral("CODTITR"), codice(TIPOTRAsporto));
        RStesta->set(QStringLiteral("CODTRAS"), codice(CAUsale));
        RStesta->set(QStringLiteral("CODvett"), codice(VETtore));
        RStesta->set(QStringLiteral("CODIVA"), codice(IVAforzata));
        RStesta->set(QStringLiteral("CODCONS"), codice(INSTallatore));
        RStesta->set(QStringLiteral("CODaspe"), codice(ASPetto));
        RStesta->set(QStringLiteral("TRASPORTO"), codice(TRAsporto).left(1));
        RStesta->set(QStringLiteral("CODNOTE"), codice(CMBnote));
        RStesta->Update();
    }
    TXTDESCRIart->show();
    st.STATOfinestra = QStringLiteral("OGGETTOSALVATO");
    scheda(2);
}

void frmVendite::MODIFICAtestata() {
    ANAGRAFICI->setEnabled(true);
    st.STATOfinestra = QStringLiteral("TEMODIFICA");
    IMPOSTAtastimodificatestata();
    txtCODcli->setFocus();
}

void frmVendite::IMPOSTAtastimodificatestata() {
    for (int k : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11})
        CMD(k)->setEnabled(false);
    // The edit ends with the customer code; F4 saves nothing here.
    tasto(4, QStringLiteral("F&4 Salva"), false);
}

} // namespace velmo::sales
