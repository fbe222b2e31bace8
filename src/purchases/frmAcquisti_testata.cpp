// The header page's commands: finding a saved operation (F1 by supplier name, F5 by the
// supplier's document number), the header edit (F1 on an open operation) and the change of
// supplier that the edit leads to (Enter or F2 in the supplier code).
#include "purchases/frmAcquisti.h"

#include "lookup/ricerca_operazioni.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/cambio_parte.h"
#include "purchases/cambio_fornitore.h"

#include <QApplication>

namespace velmo::purchases {

void frmAcquisti::CERCAoperazione(const QString& tasto) {
    const QString numero = lookup::RICERCAmovimaga(keyBar(), tasto, PRO_GRAMMAMMA, TXTTESTricerca->text(), ARK_TVEN);
    if (numero.isEmpty()) {
        TXTTESTricerca->setFocus();
        return;
    }
    TXTTESTricerca->setText(numero);
    if (!APREoperazione()) {
        TXTTESTricerca->setFocus();
        return;
    }
    scheda(1);
    txtcodart->setFocus();
}

void frmAcquisti::MODIFICAtestata() {
    if (!st.OPERAZIONEaperta || !RStesta || RStesta->EOF_() || !ctx().DBazienda)
        return;
    // Without an entry number every movement of the operation is somebody else's.
    if (movimentiContabiliPresenti(*ctx().DBazienda, TI_PO, (*RStesta)[QStringLiteral("OPERAZIONE")].toLong(),
                                   (*RStesta)[QStringLiteral("OPERCO")].toLong())) {
        MsgBox(QStringLiteral("Attenzione: Movimenti contabili presenti, impossibile modificare."), dialogs::vbOKOnly);
        TXTTESTricerca->setFocus();
        return;
    }
    ANAGRAFICI->setEnabled(true);
    st.FASEcorrente = QStringLiteral("TEMODIFICA");
    IMPOSTAtastimodifica();
    txtCODcli->setFocus();
}

void frmAcquisti::CAMBIAfornitore() {
    const QString scelto = st.FORNITOREscelto;
    st.FASEcorrente = QStringLiteral("INPUTLIBERO");
    if (!st.OPERAZIONEaperta || !RStesta || RStesta->EOF_() || !ctx().DBazienda) {
        TXTTESTricerca->setFocus();
        return;
    }
    const QString vecchio = (*RStesta)[QStringLiteral("CLIFOR")].str();
    auto fine = [this] {
        IMPOSTAtastioperazione();
        TXTTESTricerca->setFocus();
    };
    auto rinuncia = [&] {
        txtCODcli->setText(vecchio);
        st.FORNITOREscelto.clear();
        fine();
    };
    if (scelto.isEmpty() || scelto.toUpper() == vecchio.toUpper()) {
        fine();
        return;
    }
    // The generic supplier leaves the edit open for another choice.
    if (scelto.toUpper() == QLatin1String("GEN")) {
        MsgBox(QStringLiteral("Fornitore selezionato non valido."), dialogs::vbOKOnly);
        txtCODcli->setFocus();
        return;
    }
    db::Database& db = *ctx().DBazienda;
    const QString rifiuto = rifiutoCambioFornitore(db, TI_PO, (*RStesta)[QStringLiteral("OPERAZIONE")].toLong(),
                                                   (*RStesta)[QStringLiteral("OPERCO")].toLong(), scelto);
    if (!rifiuto.isEmpty()) {
        MsgBox(rifiuto, dialogs::vbOKOnly);
        rinuncia();
        return;
    }
    const int risposta = MsgBox(domandaCambioFornitore(db, vecchio, scelto),
                                dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
    st.RISPOSTA = QString::number(risposta);
    if (risposta != dialogs::vbYes) {
        rinuncia();
        return;
    }
    posting::CambioParte c;
    c.testa = RStesta.get();
    c.corpo = RScorpo.get();
    c.coge = RScoge.get();
    c.nuovaParte = scelto;
    c.importi = &op.contabilita.IMPORTIcoge;
    c.salvati = &op.contabilita.IMPORTIcogeold;
    c.programma = PRO_GRAMMAMMA;
    c.data = VDATAcar;
    c.riregistra = RECORDcontabile;
    if (!posting::CAMBIAclifor(c)) {
        rinuncia();
        return;
    }
    if (RScogeMOVI)
        RScogeMOVI->Requery();
    txtCODcli->setText(scelto);
    LEGGEfornitore();
    // The header's copy of the supplier data and the movements list follow, as the opening
    // makes them: the lists of operations show the new supplier's name.
    SALVAtestata();
    CARICAmovimenti();
    AGGIORNAsaldo();
    fine();
}

} // namespace velmo::purchases
