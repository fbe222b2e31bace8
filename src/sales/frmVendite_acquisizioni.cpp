// Pulling the customer's open delivery notes, vouchers and quotes into the shown document
// through the acquisition dialog, and bringing the document up to date afterwards.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/importi.h"
#include "sales/acquisizioni.h"
#include "util/edition.h"

#include <QCoreApplication>

namespace velmo::sales {

void frmVendite::APREacquisizioni() {
    // The rows page is left for the acquisitions' page, whose change posts nothing: the rows
    // written give the entry their figures first, as leaving the page does.
    if (!REGISTRAvariazioni())
        return;
    FRMacqusizioni->show();
    st.STATOfinestra = QStringLiteral("ACQUISIZIONI");
    scheda(3);
    IMPOSTAtastiacquisizioni();
}

void frmVendite::IMPOSTAtastiacquisizioni() {
    for (int k = 1; k <= 11; ++k)
        tasto(k, k == 4 ? QStringLiteral("F&4 Salva") : k == 10 ? QStringLiteral("F1&0") : k == 11 ? QStringLiteral("&F11")
                                                                                                  : QStringLiteral("F&%1").arg(k),
              false);
    tasto(0, QStringLiteral("&Esc per finire"), true);
    CMD(0)->setFocus();
}

void frmVendite::tastoAcquisizioni(int tasto) {
    switch (tasto) {
    case 1: ACQUISISCEddt(); break;
    case 4: ACQUISISCEbuoni(); break;
    case 5: ACQUISISCEpreventivi(); break;
    default: break; // F7 (from a file) and the other keys do nothing here
    }
}

namespace {
void nessunDato() { MsgBox(QStringLiteral("Nessun dato da acquisire."), dialogs::vbOKOnly); }
} // namespace

void frmVendite::ACQUISISCEddt() {
    if (!ctx().DBazienda)
        return;
    // The reduced edition invoices whole delivery notes ticked in a list; the full one takes rows.
    const bool interi = util::currentEdition().fatturazioneRidotta;
    const qint64 operazione = static_cast<qint64>(vb::Val(TXTNUMOPE->text()));
    db::Recordset candidati = interi ? candidatiTestateDdt(*ctx().DBazienda, txtCODcli->text(), TI_PO, operazione)
                                     : candidatiDdt(*ctx().DBazienda, txtCODcli->text(), TI_PO, operazione);
    if (candidati.eof()) {
        nessunDato();
        return;
    }
    acquisisce(interi ? QStringLiteral("DDT") : QStringLiteral("DDTVEN"), &candidati, nullptr,
               QStringLiteral("VLM_01TB"));
}

void frmVendite::ACQUISISCEbuoni() {
    if (!ctx().DBazienda)
        return;
    db::Database& db = *ctx().DBazienda;
    const qint64 operazione = static_cast<qint64>(vb::Val(TXTNUMOPE->text()));
    db::Recordset consegna = candidatiBuoni(db, QStringLiteral("vlm_01tb"), txtCODcli->text(), TI_PO, operazione);
    db::Recordset operazioni = candidatiBuoni(db, QStringLiteral("vlm_01t"), txtCODcli->text(), TI_PO, operazione);
    if (consegna.eof() && operazioni.eof()) {
        nessunDato();
        return;
    }
    acquisisce(QStringLiteral("BUONI"), &consegna, &operazioni);
}

void frmVendite::ACQUISISCEpreventivi() {
    if (!ctx().DBazienda)
        return;
    db::Recordset candidati = candidatiPreventivi(*ctx().DBazienda, txtCODcli->text(), TI_PO);
    if (candidati.eof()) {
        nessunDato();
        return;
    }
    acquisisce(QStringLiteral("PREVE"), &candidati);
}

void frmVendite::acquisisce(const QString& cosa, db::Recordset* candidati, db::Recordset* altri,
                            const QString& archivio) {
    RichiestaAcquisizione r;
    r.A_opecon = static_cast<qint64>(vb::Val(TXTOPECON->text()));
    r.A_opemag = static_cast<qint64>(vb::Val(TXTNUMOPE->text()));
    r.ACQclifor = txtCODcli->text();
    r.ACQrstesta = RStesta.get();
    r.ACQcosa = cosa;
    r.ACQark = archivio;
    r.ACQno_me = Txtdescriz->text() + QStringLiteral(" (") + txtCODcli->text() + QLatin1Char(')');
    r.ACQrs = candidati;
    r.ACQrs2 = altri;
    r.ACQrscorpo = RScorpo.get();
    if (!mostraDialogoAcquisizione(r)) {
        azioneNonDisponibile(QStringLiteral("Acquisizione documenti"));
        return;
    }
    QCoreApplication::processEvents();
    CONCLUDEacquisizione();
    txtcodart->setFocus();
}

void frmVendite::CONCLUDEacquisizione() {
    if (!RStesta || !ctx().DBazienda)
        return;
    db::Database& db = *ctx().DBazienda;
    auto rileggiDocumento = [this] {
        for (db::Recordset* rs : {RStesta.get(), RScorpo.get()})
            if (rs)
                rs->Requery();
    };
    rileggiDocumento();
    st.OPERAZIONEvariata = true;
    RICALCOLAoperazione(false);
    rileggiDocumento();
    VERIFICAcontabilita();
    PREPARAlistarighe();
    CARICAlistarighe();
    st.STATOfinestra = QStringLiteral("ACQU-FINE");
    st.OPERAZIONEvariata = true;
    RICALCOLAoperazione(false);
    for (db::Recordset* rs : {RScoge.get(), RScogeMOVI.get()})
        if (rs)
            rs->Requery();
    QString programma = PRO_GRAMMAMMA;
    if (RSiva && !RStesta->eof())
        posting::COGEcaricaimporti(programma, RScoge.get(), *RStesta, RScorpo.get(), *RSiva, st.IMPORTIreg, false);
    const qint64 operazione = static_cast<qint64>(vb::Val(TXTTESTricerca->text()));
    RScogeMOVI = std::make_unique<db::Recordset>(db.openRecordset(
        QStringLiteral("SELECT * FROM vlm_01m WHERE (OPERMOMA = ? AND TIPOMOMA = ?) OR OPEMAGACOLLE = ? "
                       "ORDER BY OPERAZIONE, NUMRIGA"),
        {operazione, TI_PO, operazione}));
    RScoge = std::make_unique<db::Recordset>(db.openRecordset(
        QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? AND EXOPERMOMA = 0 "
                       "ORDER BY OPERAZIONE, NUMRIGA"),
        {static_cast<qint64>(vb::Val(TXTOPECON->text())), TI_PO}));
    RIREGISTRAcontabile();
    for (db::Recordset* rs : {RScoge.get(), RScogeMOVI.get()})
        rs->Requery();
    CARICAmovimenti();
    st.OPERAZIONEvariata = false;
    VISUALIZZAtestata();
    AGGIORNAsaldo();
    scheda(1);
}

} // namespace velmo::sales
