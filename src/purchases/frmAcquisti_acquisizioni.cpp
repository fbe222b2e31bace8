// The acquisition phase of a stock load: the frame on the "Altri dati" page, its keys, the
// supplier's delivery-note and consignment rows handed to the acquisition dialog, and the
// window brought up to date afterwards (rows, row counter, totals, entry, movements, balance).
#include "purchases/frmAcquisti.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "sales/acquisizione.h"
#include "sales/frmComodo.h"
#include "util/installation_settings.h"

#include <QApplication>
#include <QCoreApplication>

namespace velmo::purchases {

namespace acq = sales::acquisizione;

void frmAcquisti::APREacquisizioni() {
    FRMacqusizioni->show();
    st.FASEcorrente = QStringLiteral("ACQUISIZIONI");
    scheda(3);
    IMPOSTAtastiacquisizioni();
}

void frmAcquisti::IMPOSTAtastiacquisizioni() {
    IMPOSTAtastialtridati();
    tasto(0, true, QStringLiteral("&Esc per finire"));
    CMD(0)->setFocus();
    // From here on every page click goes back to the frame's page.
    st.FASEcorrente = QStringLiteral("FASE-ACQUISIZIONI");
}

namespace {

// The dialog, or nullptr (with the message) when this run has none.
sales::frmComodo* dialogo() {
    auto* f = forms::instance<sales::frmComodo>(QStringLiteral("frmComodo"));
    if (!f)
        MsgBox(QStringLiteral("Attenzione: finestra di acquisizione non disponibile."), dialogs::vbOKOnly);
    return f;
}

void nessunDato(const QString& oltre = QString()) {
    MsgBox(QStringLiteral("Nessun dato da acquisire.") + oltre, dialogs::vbOKOnly + dialogs::vbInformation);
}

// Whether last year's archive holds delivery notes of the supplier still to be invoiced: no
// carry-over takes them into this year, their invoice completes them in their own year.
bool ddtAnnoPrecedente(const QString& fornitore, const QString& tipo) {
    const Context& c = ctx();
    if (!c.ANNOPREC1aperto || c.PERCORSOannoprec1.isEmpty())
        return false;
    try {
        db::OpenOptions o;
        o.password = util::installationSettings().passwordArchivi;
        o.readOnly = true;
        db::DatabasePtr prec = db::Database::open(c.PERCORSOannoprec1, o);
        for (const char* archivio : {"VLM_01TB", "VLM_01T"})
            if (!acq::candidatiDdtFornitore(*prec, QLatin1String(archivio), fornitore, tipo, 0).EOF_())
                return true;
    } catch (const JetError&) {
        // Last year's archive cannot be read: nothing to tell about it.
    }
    return false;
}

} // namespace

// Both acquisitions look in the delivery-document tables first and in the operations tables only
// when those hold nothing; the dialog adds the operations tables' rows itself to a list that
// started from the first ones.
void frmAcquisti::ACQUISISCEddt() {
    if (!ctx().DBazienda || !RStesta || !RScorpo)
        return;
    db::Database& db = *ctx().DBazienda;
    const QString fornitore = txtCODcli->text();
    const qint64 operazione = static_cast<qint64>(vb::Val(TXTNUMOPE->text()));
    QString archivio = QStringLiteral("VLM_01TB");
    db::Recordset candidati = acq::candidatiDdtFornitore(db, archivio, fornitore, TI_PO, operazione);
    if (candidati.EOF_()) {
        archivio = QStringLiteral("VLM_01T");
        candidati = acq::candidatiDdtFornitore(db, archivio, fornitore, TI_PO, operazione);
        if (candidati.EOF_()) {
            candidati.Close();
            const int anno = int(vb::Val(ctx().ANNOcorrente)) - 1;
            nessunDato(ddtAnnoPrecedente(fornitore, TI_PO)
                           ? QStringLiteral("\nI ddt del fornitore da fatturare dell'anno %1 si completano con la fattura "
                                            "nell'anno %1 (gestione anno > Gestione archivi anno precedente).")
                                 .arg(anno)
                           : QString());
            return;
        }
    }
    MOSTRAacquisizione(QStringLiteral("DDT"), archivio, candidati, operazione);
}

void frmAcquisti::ACQUISISCEcontodeposito() {
    if (!ctx().DBazienda || !RStesta || !RScorpo)
        return;
    db::Database& db = *ctx().DBazienda;
    const QString fornitore = txtCODcli->text();
    const qint64 esclusa = static_cast<qint64>(vb::Val(TXTTESTricerca->text()));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString archivio = QStringLiteral("VLM_01TB");
    db::Recordset candidati = acq::candidatiContoDeposito(db, archivio, fornitore, TI_PO, esclusa);
    if (candidati.EOF_()) {
        archivio = QStringLiteral("VLM_01T");
        candidati = acq::candidatiContoDeposito(db, archivio, fornitore, TI_PO, esclusa);
    }
    QApplication::restoreOverrideCursor();
    if (candidati.EOF_()) {
        candidati.Close();
        nessunDato();
        return;
    }
    MOSTRAacquisizione(QStringLiteral("CONTO"), archivio, candidati, static_cast<qint64>(vb::Val(TXTNUMOPE->text())));
}

// The candidates go to the acquisition dialog with the open load; the window is brought up to
// date whatever the dialog took.
void frmAcquisti::MOSTRAacquisizione(const QString& cosa, const QString& archivio, db::Recordset& candidati,
                                     qint64 operazione) {
    sales::frmComodo* f = dialogo();
    if (!f)
        return;
    const QString fornitore = txtCODcli->text();
    f->A_opemag = static_cast<qint32>(operazione);
    f->A_opecon = static_cast<qint32>(vb::Val(TXTOPECON->text()));
    f->ACQclifor = fornitore;
    f->ACQrstesta = RStesta.get();
    f->ACQrscorpo = RScorpo.get();
    f->ACQrsiva = RSiva.get();
    f->ARECORDcontabile = RECORDcontabile;
    f->ACQcosa = cosa;
    f->ACQno_me = txtnome->text() + QStringLiteral(" (") + fornitore + QLatin1Char(')');
    f->DA_DOVE = QStringLiteral("ACQUISTI");
    f->ACQark = archivio;
    f->ACQrs = &candidati;
    f->A_numrig = op.NUMEROriga;
    f->Show(true);
    // The dialog closes the candidates; whatever it left open ends with them here.
    f->ACQrs = nullptr;
    QCoreApplication::processEvents();
    CHIUDEacquisizione();
    txtcodart->setFocus();
    QCoreApplication::processEvents();
}

void frmAcquisti::CHIUDEacquisizione() {
    if (!RStesta || !RScorpo)
        return;
    RStesta->Requery();
    RScorpo->Requery();
    CONTROLLArighe();
    PREPARAlistarighe();
    CARICAlistarighe();
    st.FASEcorrente = QStringLiteral("ACQU-FINE");
    // The totals again from the rows, even when the dialog took nothing.
    st.RICALCOLOrichiesto = true;
    RICALCOLAoperazione(false);
    if (RECORDcontabile) {
        for (db::Recordset* r : {RScoge.get(), RScogeMOVI.get()})
            if (r)
                r->Requery();
        REGISTRAcontabile();
        for (db::Recordset* r : {RScoge.get(), RScogeMOVI.get()})
            if (r)
                r->Requery();
        CARICAmovimenti();
    }
    st.RICALCOLOrichiesto = false;
    VISUALIZZAtestata();
    totaliDallaTestata();
    TXTTOTOPE->setText(vb::Format(RStesta->EOF_() ? 0.0 : (*RStesta)[QStringLiteral("TOTALEL")].cur().toDouble(),
                                  QStringLiteral("0.00")));
    AGGIORNAsaldo();
    scheda(1);
    QCoreApplication::processEvents();
}

} // namespace velmo::purchases
