// The fiscal forms sold with a sales document: the panel on the other-data page, for the forms of
// the row just written or for the fiscal data of the whole document (delegate, documents shown,
// destination, request number). The writes are the window-free stampati_fiscali.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "sales/stampati_fiscali.h"

#include <QApplication>

namespace velmo::sales {

void frmVendite::APREarticolofiscale() {
    grpModulo->hide();
    // The panel serves the article in the row fields; for the document it names none.
    if (st.RIGAattiva)
        TXTDESCRIart->setText(txtcodart->text() + QLatin1Char(' ') + Txtdes->text() + QStringLiteral(" - Quantità ") +
                              txtqua->text());
    else
        TXTDESCRIart->clear();
    TXTDESCRIart->setCursorPosition(0);
    st.STATOfinestra = QStringLiteral("FISCALE");
    TXTDESCRIart->show();
    ARTICfisc->show();
    scheda(3);
    IMPOSTAtastiarticolofiscale();
    CMD(4)->setEnabled(true);
    if (!st.RIGAattiva)
        txtnumrichi->setFocus();
    else if (txtnumini->text() != QLatin1String("0") && !txtnumini->text().isEmpty())
        txtnumfin->setFocus();
    else
        txtnumini->setFocus();
}

void frmVendite::SALVAarticolofiscale() {
    PannelloFiscale p;
    p.txtprecod = txtprecod->text();
    p.txtnumini = txtnumini->text();
    p.txtnumfin = txtnumfin->text();
    p.txtnumfogli = txtnumfogli->text();
    p.txtanno = txtanno->text();
    p.DELegato = DELegato->currentText();
    p.txtdestfis = txtdestfis->text();
    p.txtnumrichi = txtnumrichi->text();
    p.chkcirc = chkcirc->isChecked();
    p.chkpariva = chkpariva->isChecked();
    p.chkcciaa = chkcciaa->isChecked();
    const Documento d = documento();
    if (!st.RIGAattiva) {
        if (!SALVAdatifiscalidocumento(*ctx().DBazienda, d, p))
            return; // the archive stayed busy: the panel stays as it was
        if (RStesta)
            RStesta->Requery();
        st.DATIfiscali = true;
        st.STATOfinestra = QStringLiteral("SALVA_FISCALE");
        scheda(2);
        IMPOSTAtastiemissione();
        CMD(0)->setFocus();
        return;
    }
    p.utente = ctx().UTENTEcorrente;
    p.codiceArticolo = txtcodart->text();
    p.quantita = txtqua->text();
    p.numeroRiga = st.RIGAfiscale;
    switch (SALVAstampatiriga(*ctx().DBazienda, d, p)) {
    case EsitoFiscale::NumeroInizialeErrato:
        MsgBox(QStringLiteral("ATTENZIONE: Valore inserito sul campo numero iniziale mancante o errato."), dialogs::vbOKOnly);
        txtnumini->clear();
        txtnumini->setFocus();
        break;
    case EsitoFiscale::NumeroFinaleErrato:
        MsgBox(QStringLiteral("ATTENZIONE: Valore inserito sul campo numero finale mancante o errato."), dialogs::vbOKOnly);
        txtnumfin->clear();
        txtnumfin->setFocus();
        break;
    case EsitoFiscale::FogliErrati:
        MsgBox(QStringLiteral("ATTENZIONE: Valore inserito sul campo numero fogli errato o non definito nella tabelle "
                              "varie (serie stampati)."),
               dialogs::vbOKOnly);
        txtnumini->setFocus();
        break;
    case EsitoFiscale::Occupato:
        break;
    case EsitoFiscale::Salvato:
        if (RStesta)
            RStesta->Requery();
        st.DATIfiscali = true;
        st.RIGAfiscale = 0;
        AZZERAinputriga();
        st.STATOfinestra = QStringLiteral("SALVA_FISCALE");
        scheda(1);
        txtcodart->setFocus();
        return;
    }
    // Refused: the panel stays open as it was, so the corrected values are stored by the next F4.
    st.STATOfinestra = QStringLiteral("FISCALE");
}

} // namespace velmo::sales
