// The purchase window: the whole entry posted anew (F6) and the supplier's numbers stored from
// the summary page.
#include "purchases/frmAcquisti.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "purchases/rettifiche_acquisto.h"
#include "purchases/numeri_acquisto.h"

#include <QApplication>

namespace velmo::purchases {

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }
} // namespace

NumeriRiepilogo frmAcquisti::numeriRiepilogo() const {
    NumeriRiepilogo n;
    n.txtPnumfat = txtPnumfat->text();
    n.txtPdatafat = txtPdatafat->text();
    n.txtPfatsez = txtPfatsez->text();
    n.txtPnumddt = txtPnumddt->text();
    n.txtPdataddt = txtPdataddt->text();
    n.txtPddtsez = txtPddtsez->text();
    n.TXTPESO = TXTPESO->text();
    n.TXTCOLLI = TXTCOLLI->text();
    n.TXTDATAINITRA = TXTDATAINITRA->text();
    n.txtoraINITRA = txtoraINITRA->text();
    n.txtdataord = txtdataord->text();
    n.txtnumord = txtnumord->text();
    return n;
}

void frmAcquisti::mostraNumeri(const NumeriRiepilogo& n) {
    txtPdatafat->setText(n.txtPdatafat);
    txtPdataddt->setText(n.txtPdataddt);
    txtPddtsez->setText(n.txtPddtsez);
}

// The window's recordsets follow what was written.
void frmAcquisti::rileggeOperazione() {
    for (db::Recordset* rs : {RStesta.get(), RScorpo.get(), RSiva.get(), RScoge.get(), RScogeMOVI.get()})
        if (rs)
            rs->Requery();
}

void frmAcquisti::RIREGISTRAoperazione() {
    if (!RECORDcontabile || !ctx().DBazienda)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    ContabilitaAcquisto c;
    RIREGISTRAacquisto(*ctx().DBazienda, tabelle(), numeroOperazione(), c);
    op.contabilita = c;
    st.NUMRIGAcontabile = c.NUMERORIGAcoge;
    st.NUMEROregistrazioni = 0;
    st.RICALCOLOrichiesto = false;
    rileggeOperazione();
    VISUALIZZAtestata();
    CARICAmovimenti();
    AGGIORNAsaldo();
    setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void frmAcquisti::ABILITAnumeronotacredito() {
    for (QLineEdit* e : {txtPnumfat, txtPdatafat, txtPfatsez})
        e->setEnabled(true);
    txtPdatafat->setFocus();
    st.NOTACREDITOabilitata = true;
    tasto(3, false);
}

bool frmAcquisti::dataDelNumero(bool ddt) {
    const QString numero = (ddt ? txtPnumddt : txtPnumfat)->text().trimmed();
    // The supplier's document's date is asked for when emptied; the delivery note of a return,
    // the shop's own, takes the return's date, as its numbering says.
    if (ddt && resoFornitore())
        return true;
    return numero.isEmpty() || numero == QLatin1String("0") || caselle::necessaria(ddt ? txtPdataddt : txtPdatafat);
}

void frmAcquisti::confermaNumero(bool ddt) {
    // Never the load's date in place of an emptied one.
    if (!ctx().DBazienda || numeroOperazione() == 0 || !dataDelNumero(ddt))
        return;
    NumeriRiepilogo n = numeriRiepilogo();
    const bool fatto = ASSEGNAnumero(*ctx().DBazienda, tabelle(), numeroOperazione(),
                                     ddt ? NumeroFornitore::Ddt : NumeroFornitore::Fattura, n, VDATAcar,
                                     st.NUOVAoperazione, txtCODcli->text().trimmed());
    mostraNumeri(n);
    if (!fatto)
        return;
    st.RIEPILOGOsalvato = true;
    // The save opens the operation again with the summary's bar: the number's bar comes after.
    bool intero = false;
    SALVAdocumento(intero);
    for (int k : {1, 6, 7, 10})
        tasto(k, true);
    for (int k : {2, 3, 4, 5, 11})
        tasto(k, false);
    const bool reso = TI_PO == QLatin1String("BF");
    if (!ddt) {
        // The foot's F8 previews a return's delivery note alone.
        tasto(8, resoFornitore() && !txtPnumddt->text().trimmed().isEmpty(), s("F&8 Anteprima fattura"));
        tasto(9, true, s("F&9 Stampa Fattura"));
    } else {
        tasto(8, reso, reso ? s("F&8 Anteprima DDT") : QString());
        tasto(9, reso, reso ? s("F&9 Stampa DDT") : QString());
    }
    QApplication::processEvents();
}

void frmAcquisti::CONFERMAnumerofattura() { confermaNumero(false); }

void frmAcquisti::CONFERMAnumeroddt() { confermaNumero(true); }

} // namespace velmo::purchases
