// Opening a saved document in the window: its in-use mark, the recordsets the window works on,
// the repairs of what an older posting left missing, the operation box and the numbers, then
// the header, the accounting check, the recalculation, the movements, the customer and the key
// bar, in that order.
#include "sales/frmVendite.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/registrazione.h"
#include "sales/apertura_documento.h"

#include <QApplication>

namespace velmo::sales {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

QString formato2(const db::FieldValue& v, bool nullVuoto) {
    if (v.isNull())
        return nullVuoto ? QString() : s("0.00");
    return vb::Format(v.cur(), s("0.00"));
}

QString dataBreve(const db::FieldValue& v) { return v.isNull() ? QString() : vb::Format(v.date(), s("DD/MM/YY")); }

// The window is disabled with the hourglass while it works; every way out gives it back.
struct Attesa {
    QWidget* w;
    explicit Attesa(QWidget* finestra) : w(finestra) {
        w->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Attesa() {
        QApplication::restoreOverrideCursor();
        w->setEnabled(true);
    }
};
} // namespace

void frmVendite::AZZERAimporti() { st.IMPORTIreg.azzera(); }
void frmVendite::AZZERAimportiold() { st.IMPORTIregold.azzera(); }

void frmVendite::CARICAoperazione() {
    db::Database& db = *ctx().DBazienda;
    const TabelleDocumento tab{PRO_GRAMMAMMA, TI_PO, ARK_TVEN.trimmed(), ARK_CVEN.trimmed(), ARK_IVEN.trimmed()};
    const bool ddt = PRO_GRAMMAMMA == QLatin1String("VENDITE_B");
    const bool preventivi = PRO_GRAMMAMMA == QLatin1String("PREVENTIVI");
    const qint64 n = numeroDocumento(TXTTESTricerca->text());
    // The window left empty: its keys are the search's, not those of the document shown before.
    auto rifiuta = [this] {
        RStesta.reset();
        CHIUDEoperazione(false);
        tastiDopoChiusura();
        TXTTESTricerca->setFocus();
    };
    st.RIGHEmodificabili = true;
    try {
        bool manca = false;
        {
            Attesa attesa(this);
            RStesta = std::make_unique<db::Recordset>(
                db.openRecordset(s("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tab.testata), {n, TI_PO}));
            manca = RStesta->eof();
        }
        if (manca) {
            rifiuta();
            return;
        }
        // The question of another holder is asked on an enabled window.
        if (!BLOCCAoperazione()) {
            rifiuta();
            return;
        }
        if ((*RStesta)[s("MENUPROV")].str().toUpper() == QLatin1String("VP")) {
            const int r = MsgBox(s("Attenzione: Operazione di vendite e prenotazioni.\r\n"
                                   "Si consiglia di richiamare l'operazione dall'apposito menu.\r\n"
                                   "Continuare comunque ? "),
                                 dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
            st.RISPOSTA = r == dialogs::vbYes ? s("6") : s("7");
            if (r != dialogs::vbYes) {
                SBLOCCAoperazione();
                rifiuta();
                return;
            }
        }
        // Shown afresh, the document is at rest: an edit of the header or of its notes left open
        // over the one shown before is over, and its keys are the shown document's.
        if (st.STATOfinestra == QLatin1String("TEMODIFICA") || st.STATOfinestra == QLatin1String("TEST_NOTE")) {
            ANAGRAFICI->setEnabled(false);
            FRMnote->hide();
            st.STATOfinestra = s("INPUTLIBERO");
        }
        const qint32 c = static_cast<qint32>((*RStesta)[s("OPERCO")].toLong());
        RIPARAtestata(db, tab, n);
        RStesta->Requery();
        {
            Attesa attesa(this);
            const db::Recordset& t = *RStesta;
            txtCODcli->setText(t[s("CLIFOR")].str());
            TXTNUMOPE->setText(t[s("OPERAZIONE")].str());
            TXTDATOPE->setText(t[s("DATA")].isNull() ? QString() : vb::dateText(t[s("DATA")].date()));
            TXTOPECON->setText(t[s("OPERCO")].str());
            TXTTOTOPE->setText(formato2(t[s("TOTALEL")], false));
            TXTTOTPARPRE->setText(formato2(t[s("TOTALEP")], true));
            RScorpo = std::make_unique<db::Recordset>(db.openRecordset(
                s("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG").arg(tab.corpo), {n, TI_PO}));
            if (!ddt) {
                RIPARAriepilogo(db, tab, n, c);
                RSiva = std::make_unique<db::Recordset>(db.openRecordset(
                    s("SELECT * FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(preventivi ? s("vlm_pri") : tab.iva),
                    {n, TI_PO}));
            }
            if (!preventivi) {
                RScogeMOVI = std::make_unique<db::Recordset>(db.openRecordset(
                    s("SELECT * FROM vlm_01m WHERE (OPERMOMA = ? AND TIPOMOMA = ?) OR OPEMAGACOLLE = ? "
                      "ORDER BY OPERAZIONE, NUMRIGA"),
                    {n, TI_PO, n}));
                if (PRO_GRAMMAMMA == QLatin1String("CL_NOTE"))
                    RScoge = std::make_unique<db::Recordset>(db.openRecordset(
                        s("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? AND EXOPERMOMA = 0 "
                          "ORDER BY OPERAZIONE, NUMRIGA"),
                        {c, TI_PO}));
                else
                    RScoge = std::make_unique<db::Recordset>(db.openRecordset(
                        s("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND EXOPERMOMA = 0 "
                          "ORDER BY OPERAZIONE, NUMRIGA"),
                        {n, TI_PO}));
            }
        }
        st.DDTfatturato = false;
        st.OPERAZIONEfatturata = false;
        const qint64 fatturata = (*RStesta)[s("OPEFATDIF")].toLong();
        if (ddt && fatturata != 0) {
            MsgBox(s("Attenzione: DDT già fatturato.\r\n\r\nOperazione numero ") + QString::number(fatturata),
                   dialogs::vbOKOnly);
            st.DDTfatturato = true;
        }
        if (PRO_GRAMMAMMA == QLatin1String("VENDITE_F")) {
            if (fatturata != 0) {
                st.OPERAZIONEfatturata = true;
                MsgBox(s("Attenzione: Operazione già fatturata.\r\n\r\nOperazione numero ") + QString::number(fatturata),
                       dialogs::vbOKOnly);
            }
            if (RIPARAlegami(db, tab, n, c) > 0) {
                RScoge->Requery();
                RScogeMOVI->Requery();
            }
        }
        Attesa attesa(this);
        if ((*RStesta)[s("TESTRIBA")].str().toUpper() == QLatin1String("E"))
            st.RIGHEmodificabili = false;
        AZZERAimporti();
        st.SCODEdocumento = (*RStesta)[s("SCODE")].str().toUpper() == QLatin1String("S");
        chkinformativa->setChecked(false);

        const bool contabile = !ddt && !preventivi;
        if (contabile && RScoge->eof() && !st.OPERAZIONEnuova) {
            // A document without its sale entry gets an empty one, and the header its number.
            CREAregistrazioneFTV();
            RScoge = std::make_unique<db::Recordset>(db.openRecordset(
                s("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND EXOPERMOMA = 0 "
                  "ORDER BY OPERAZIONE, NUMRIGA"),
                {n, TI_PO}));
            if (!RScoge->eof()) {
                RStesta->Edit();
                RStesta->set(s("OPERCO"), (*RScoge)[s("OPERAZIONE")].toLong());
                RStesta->Update();
                TXTOPECON->setText((*RStesta)[s("OPERCO")].str());
            }
        }
        if (st.OPERAZIONEnuova) {
            chkinformativa->setChecked(true);
            if (!ddt) {
                RIPARAriepilogo(db, tab, n, c);
                RSiva->Requery();
                if (RScoge)
                    CREAregistrazioneFTV();
            }
        }
        const db::Recordset& t = *RStesta;
        txtDfat->setText(dataBreve(t[s("DATAFAT")]));
        txtNfat->setText(t[s("FAT")].str());
        txtPfatsez->setText(t[s("SEZIONALE")].isNull() ? s("0") : t[s("SEZIONALE")].str());
        txtPnumfat->setText(txtNfat->text());
        // A document without its invoice number shows none (not "/0", a number it does not hold).
        const bool numerata = !txtNfat->text().isEmpty() && txtNfat->text() != QLatin1String("0");
        if (!numerata)
            txtNfat->clear();
        else if (!txtPfatsez->text().isEmpty())
            txtNfat->setText(txtNfat->text() + QLatin1Char('/') + txtPfatsez->text());
        if (vb::IsDate(txtDfat->text()))
            txtPdatafat->setText(txtDfat->text());
        Lblcodice_2->setVisible(campoDi(t, s("IVADIFFERITA")).str().toUpper() == QLatin1String("S"));
        if (!t[s("BOLLA")].isNull()) {
            txtDddt->setText(dataBreve(t[s("DATABOLLA")]));
            txtNddt->setText(t[s("BOLLA")].str());
            txtPnumddt->setText(txtNddt->text());
            if (vb::IsDate(txtDddt->text()))
                txtPdataddt->setText(txtDddt->text());
        }
        VISUALIZZAtestata();
        TXTTOTCRE->setText(s("0"));
        TXTTOTDEB->setText(s("0"));
        st.NUMRIGAcoge = 0;
        st.EXOPERMOMAcoge = 0;
        if (contabile && RScoge && !RScoge->eof()) {
            RScoge->MoveLast();
            st.NUMRIGAcoge = (*RScoge)[s("NUMRIGA")].toInt();
            st.EXOPERMOMAcoge = (*RScoge)[s("EXOPERMOMA")].toLong();
        }
        if (!st.OPERAZIONEnuova)
            VERIFICAcontabilita();
        // A delivery note or quote looked up is shown as stored: its derived figures follow its
        // rows at every write and when the window lets it go.
        if (PRO_GRAMMAMMA == QLatin1String("VENDITE_F") && !preventivi && RSiva && riepilogoVuoto(*RSiva)) {
            st.OPERAZIONEvariata = true;
            RICALCOLAoperazione(false);
        } else if (preventivi) {
            IMPORTIpreventivo();
        }
        if (RScogeMOVI)
            RScogeMOVI->Requery();
        // Fiscal forms sold with the document: the delegate who took them.
        if (db.tableExists(s("vlm_01f"))) {
            db::Recordset f = db.openRecordset(
                s("SELECT * FROM vlm_01f WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG"), {n, TI_PO});
            if (!f.eof() && !campoDi(f, s("DELEGATO")).str().isEmpty()) {
                const QString delegato = campoDi(f, s("DELEGATO")).str();
                const QString voce = lookup::CARICAdescrALT(delegato, s("AD"), false, false, false);
                DELegato->setCurrentText(voce.isEmpty() ? delegato : voce);
            }
            // Certificates only ticked: a document without them leaves the boxes as they were.
            if (!f.eof())
                for (auto [box, nome] : {std::pair{chkcirc, "CIRC30"}, {chkpariva, "APIVA"}, {chkcciaa, "CCIA"}})
                    if (campoDi(f, s(nome)).str().toUpper() == QLatin1String("S"))
                        box->setChecked(true);
        }
        PREPARAlistamovimenti();
        CARICAmovimenti();
        AGGIORNAsaldo();
        // The document is held from here: a customer refused after a No closes it (and frees
        // its mark); a blocked or missing customer leaves it shown with an empty customer code.
        st.DOCUMENTOaperto = true;
        CARICAcliente();
        if (txtCODcli->text().isEmpty()) {
            if (!st.DOCUMENTOaperto)
                RIFIUTAcliente();
            else
                TXTTESTricerca->setFocus();
            return;
        }
        st.DOCUMENTOsalvato = true;
        st.ALTRIDATIinvariati = true;
        st.DOCUMENTOaperto = true;
        IMPOSTAtastioperazione();
        st.OPERAZIONEvariata = false;
    } catch (const posting::PostingRefused&) {
        // Already reported: the document is left as the archive holds it.
        SBLOCCAoperazione();
        rifiuta();
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
        SBLOCCAoperazione();
        rifiuta();
    }
}

void frmVendite::CREAregistrazioneFTV() {
    if (!RStesta || RStesta->eof() || !RScoge)
        return;
    txtCODcli->setText((*RStesta)[s("CLIFOR")].str());
    const bool nota = PRO_GRAMMAMMA == QLatin1String("CL_NOTE");
    const QString conti[] = {txtCODcli->text(), ctx().CONTOvendite, ctx().CONTOivavendite};
    for (int k = 1; k <= 3; ++k) {
        st.IMPORTIreg.conto[k] = conti[k - 1];
        st.IMPORTIreg.tipo[k] = k == 1 ? s("C") : s("O");
        st.IMPORTIreg.importo[k] = vb::Currency();
        st.IMPORTIreg.sezione[k] = (k == 1) != nota ? s("D") : s("A");
    }
    posting::Registrazione r;
    r.operMoma = TXTNUMOPE->text();
    r.tipoMoma = TI_PO;
    r.numRiga = st.NUMRIGAcoge;
    r.tipoContabile = s("FTV");
    r.operazione = static_cast<qint32>(numeroDocumento(TXTOPECON->text()));
    r.nuoveRighe = true;
    r.programma = PRO_GRAMMAMMA;
    r.dataIns = (*RStesta)[s("DATA")].date();
    r.documento = numeroArchiviato(*ctx().DBazienda, documento()).numero;
    r.dataDoc = ctx().DATAlavoro;
    r.contaRegistrazioni = st.CONTAregistrazioni;
    posting::REGISTRAcontabile(r, st.IMPORTIreg, st.IMPORTIregold, *RScoge, RSiva.get(),
                                                    RStesta.get(), RScorpo.get());
    st.NUMRIGAcoge = r.numRiga;
    st.CONTAregistrazioni = r.contaRegistrazioni;
}

} // namespace velmo::sales
