// Deleting the shown purchase or supplier return (F3 on the header) and moving it to another
// supplier (the supplier code after a header edit): the posting core does the work, the
// window closes the operation or shows the new supplier.
#include "purchases/frmAcquisti.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/annulla_operazione.h"
#include "posting/cambio_parte.h"

namespace velmo::purchases {

namespace {

// One supplier's line in the change question: code, name, town and VAT number.
QString rigaFornitore(db::Database& db, const QString& codice) {
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT RAGSOC, CITTA, PIVA FROM vlm_fo WHERE CODICE = ?"), {codice});
    const QString cinque(5, QLatin1Char(' '));
    if (rs.EOF_())
        return codice + QLatin1Char(' ') + cinque + cinque;
    return codice + QLatin1Char(' ') + rs[QStringLiteral("RAGSOC")].str() + cinque + rs[QStringLiteral("CITTA")].str() +
           cinque + rs[QStringLiteral("PIVA")].str();
}

} // namespace

bool frmAcquisti::ELIMINAoperazione() {
    bool eliminata = false;
    if (RStesta && !RStesta->eof()) {
        posting::OperazioneDaEliminare o;
        o.programma = PRO_GRAMMAMMA;
        o.tabella = ARK_TVEN.trimmed();
        o.operazione = (*RStesta)[QStringLiteral("OPERAZIONE")].toLong();
        o.tipo = TI_PO;
        eliminata = posting::ELIMINAoperazione(o);
    }
    TXTTESTricerca->setFocus();
    return eliminata;
}

void frmAcquisti::CAMBIAfornitore() {
    const QString scelto = st.FORNITOREscelto;
    const QString vecchio = RStesta && !RStesta->eof() ? (*RStesta)[QStringLiteral("CLIFOR")].str() : QString();
    st.FASEcorrente = QStringLiteral("INPUTLIBERO");
    if (!scelto.isEmpty() && RStesta && !RStesta->eof() && scelto.toUpper() != vecchio.toUpper()) {
        if (scelto.toUpper() == QLatin1String("GEN")) {
            MsgBox(QStringLiteral("Fornitore selezionato non valido."), dialogs::vbOKOnly);
            txtCODcli->setFocus();
            return;
        }
        db::Database& db = *ctx().DBazienda;
        const QString domanda = QStringLiteral("Confermi la variazione del fornitore\r\nVecchio codice ") +
                                rigaFornitore(db, vecchio) + QStringLiteral("\r\nNuovo codice  ") + rigaFornitore(db, scelto);
        const int risposta = MsgBox(domanda, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
        st.RISPOSTA = QString::number(risposta);
        bool spostata = false;
        if (risposta == dialogs::vbYes) {
            posting::CambioParte c;
            c.testa = RStesta.get();
            c.corpo = RScorpo.get();
            c.coge = RScoge.get();
            c.nuovaParte = scelto;
            c.programma = PRO_GRAMMAMMA;
            c.data = VDATAcar;
            c.riregistra = RECORDcontabile;
            spostata = posting::CAMBIAclifor(c);
        }
        txtCODcli->setText(spostata ? scelto : vecchio);
        if (!spostata)
            st.FORNITOREscelto.clear();
    }
    IMPOSTAtastioperazione();
    TXTTESTricerca->setFocus();
}

} // namespace velmo::purchases
