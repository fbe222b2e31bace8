// The purchase window's summary save: the summary page and the other data written into the
// header, the operation recomputed and its entry posted (riepilogo_acquisto), then the
// operation opened again as saved.
#include "purchases/frmAcquisti.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/tipi.h"
#include "purchases/riepilogo_acquisto.h"
#include "util/anno_chiuso.h"

#include <QPlainTextEdit>

namespace velmo::purchases {

namespace {

// The operation's accounting rows as one text: what a save changed in the books.
QString registrazioneOperazione(db::Database& db, qint64 numero, const QString& tipo) {
    return db
        .scalar(QStringLiteral("SELECT GROUP_CONCAT(TCLIFOR || ' ' || CONTO || ' ' || SEZIONE || ' ' || IMPORTODOC, '; ') "
                               "FROM (SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? ORDER BY OPERAZIONE, NUMRIGA)"),
                {numero, tipo})
        .toString();
}

QString messaggioRipresaSaldi() {
    const int anno = int(vb::Val(ctx().ANNOcorrente));
    return QStringLiteral("Attenzione: l'anno %1 è chiuso: i saldi di apertura dell'anno %2 comprenderanno questa "
                          "registrazione quando nell'anno %2 si ripete \"Ripresa saldi (CLI/FOR/CONTI) anno precedente\".")
        .arg(anno)
        .arg(anno + 1);
}

} // namespace

bool frmAcquisti::conNumeroDdt() const {
    return tabellaTestata() == QLatin1String("VLM_01TB") || !txtPnumddt->text().trimmed().isEmpty();
}

void frmAcquisti::SALVAdocumento(bool&) {
    FRMOGGETTO->hide();
    if (!ctx().DBazienda || !RStesta || TXTTESTricerca->text().trimmed().isEmpty())
        return;
    // The supplier's numbers and their questions first, while nothing is being written. A number
    // refused at a question keeps the one stored. A return's credit note, once its number is
    // opened (F3), is checked here too: the save posts the return as soon as it has one.
    NumeriRiepilogo n = numeriRiepilogo();
    const QString fornitore = txtCODcli->text().trimmed();
    const bool reso = resoFornitore();
    // A number given takes its date: asked for when emptied, never the load's date in its place.
    const bool conFattura = tabellaTestata() == QLatin1String("VLM_01T") || (reso && st.NOTACREDITOabilitata);
    const bool conDdt = conNumeroDdt();
    if ((conFattura && !dataDelNumero(false)) || (conDdt && !dataDelNumero(true)))
        return;
    bool fatturaRifiutata = false, ddtRifiutato = false;
    st.NOTACREDITOregistrata = false;
    if (conFattura)
        st.NOTACREDITOregistrata =
            ASSEGNAnumero(*ctx().DBazienda, tabelle(), numeroOperazione(),
                          reso ? NumeroFornitore::NotaCredito : NumeroFornitore::Fattura, n, VDATAcar,
                          st.NUOVAoperazione, fornitore, &fatturaRifiutata) &&
            reso;
    if (conDdt)
        ASSEGNAnumero(*ctx().DBazienda, tabelle(), numeroOperazione(), NumeroFornitore::Ddt, n, VDATAcar,
                      st.NUOVAoperazione, fornitore, &ddtRifiutato);
    if (fatturaRifiutata || ddtRifiutato)
        RStesta->Requery();
    if (fatturaRifiutata) {
        n.txtPnumfat = (*RStesta)[QStringLiteral("FAT")].str();
        txtPnumfat->setText(n.txtPnumfat);
    }
    if (ddtRifiutato) {
        n.txtPnumddt = (*RStesta)[QStringLiteral("BOLLA")].str();
        txtPnumddt->setText(n.txtPnumddt);
    }
    mostraNumeri(n);
    RiepilogoAcquisto r = legameDocumento_.leggi();
    r.txtPnumddt = n.txtPnumddt.trimmed();
    r.txtPnumfat = n.txtPnumfat.trimmed();
    // The load open, not a number typed in the search box and never confirmed.
    const QString numero = QString::number(numeroOperazione());
    const QString registrazione = registrazioneOperazione(*ctx().DBazienda, numero.toLongLong(), TI_PO);
    bool salvato = false;
    try {
        salvato = SALVAriepilogoAcquisto(*ctx().DBazienda, tabelle(), numero.toLongLong(), op.OPERAZIONEmodificabile, r,
                                         op.contabilita);
    } catch (const posting::PostingRefused&) {
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: piede non salvato (") + dettaglioErrore(e) + QStringLiteral(")."));
    }
    legameDocumento_.rimetti(r);
    if (!salvato)
        return;
    st.RIEPILOGOsalvato = true;
    st.ALTRIDATIsalvati = true;
    // A closed year's books changed (a December note invoiced in January): the new year's
    // opening balances hold them once its carry-over of balances runs again.
    if (util::annoChiuso() && registrazioneOperazione(*ctx().DBazienda, numero.toLongLong(), TI_PO) != registrazione)
        MsgBox(messaggioRipresaSaldi(), dialogs::vbOKOnly | dialogs::vbInformation);

    // Opened again as saved, on the summary page: closed to be reopened, not given up.
    const bool nuova = st.NUOVAoperazione;
    st.NUOVAoperazione = false;
    CHIUDEoperazione(false);
    TXTTESTricerca->setText(numero);
    st.NUOVAoperazione = nuova;
    st.NUOVAoperazionestampa = nuova;
    CARICAoperazione();
    if (!RStesta)
        return;
    PREPARAlistarighe();
    CARICAlistarighe();
    st.OPERAZIONEaperta = true;
    scheda(2);
    CARICAmovimenti();
    AGGIORNAsaldo();
    IMPOSTAtastiemissione();
}

} // namespace velmo::purchases
