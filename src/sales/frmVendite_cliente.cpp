// Moving the shown document to another customer, after the header edit (F1) and the choice of
// the code (Enter in the code box, or the picker).
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "sales/cambio_cliente.h"

#include <QCoreApplication>

namespace velmo::sales {

// Checks run from cheapest to most final: same code, barred code, open header row, registered
// code, the user's yes, availability. Nothing is handed to eseguiCambioCliente until all have
// passed, and every exit after the barred code except the last two goes through rinuncia.
void frmVendite::CAMBIAcliente() {
    QCoreApplication::processEvents();
    // Taken from the header row, not from the code box, so rinuncia can put it back whatever the
    // box holds; with no current row it is empty.
    const QString attuale = RStesta && !RStesta->eof() ? (*RStesta)[QStringLiteral("clifor")].str() : QString();
    const QString scelto = st.CODICEclientescelto;
    auto fine = [this] {
        ANAGRAFICI->setEnabled(false);
        st.STATOfinestra = QStringLiteral("INPUTLIBERO");
        IMPOSTAtastioperazione();
        TXTTESTricerca->setFocus();
    };
    // Clears the choice before closing the edit, so a later call does not find the refused code
    // still pending.
    auto rinuncia = [&] {
        txtCODcli->setText(attuale);
        st.CODICEclientescelto.clear();
        fine();
    };
    // Case is ignored: "ab12" chosen over "AB12" is no change, and the edit just closes.
    if (scelto.isEmpty() || scelto.toUpper() == attuale.toUpper()) {
        fine();
        return;
    }
    // Unlike the other refusals the header stays enabled, with the focus on the code, for another
    // choice.
    if (scelto.toUpper() == QLatin1String("CL-GE")) {
        st.STATOfinestra = QStringLiteral("INPUTLIBERO");
        MsgBox(QStringLiteral("Cliente selezionato non valido."), dialogs::vbOKOnly);
        txtCODcli->setFocus();
        return;
    }
    if (!ctx().DBazienda || !RStesta || RStesta->eof()) {
        rinuncia();
        return;
    }
    db::Database& db = *ctx().DBazienda;
    // Whatever handed the code over, only a registered customer takes the document.
    if (db.scalar(QStringLiteral("SELECT CODICE FROM vlm_cl WHERE CODICE = ?"), {scelto}).isNull()) {
        MsgBox(QStringLiteral("Attenzione: Codice cliente inesistente."), dialogs::vbOKOnly);
        rinuncia();
        return;
    }
    // No is the default button, so a stray Enter leaves the customer as it is.
    if (MsgBox(domandaCambioCliente(db, attuale, scelto),
               dialogs::vbYesNo + dialogs::vbDefaultButton2 + dialogs::vbInformation) != dialogs::vbYes) {
        rinuncia();
        return;
    }
    if (!cambioClienteDisponibile()) {
        azioneNonDisponibile(QStringLiteral("Cambio cliente"));
        rinuncia();
        return;
    }
    // Recordsets and amounts go by pointer and still belong to the window.
    RichiestaCambioCliente r;
    r.testa = RStesta.get();
    r.corpo = RScorpo.get();
    r.iva = RSiva.get();
    r.coge = RScoge.get();
    r.nuovoCliente = scelto;
    r.importi = &st.IMPORTIreg;
    r.salvati = &st.IMPORTIregold;
    r.programma = PRO_GRAMMAMMA;
    r.dataLavoro = ctx().DATAlavoro;
    if (!eseguiCambioCliente(r)) {
        rinuncia();
        return;
    }
    txtCODcli->setText(scelto);
    CARICAcliente();
    // A code box left empty by CARICAcliente means the customer was not taken.
    if (txtCODcli->text().isEmpty()) {
        RIFIUTAcliente();
        return;
    }
    fine();
}

} // namespace velmo::sales
