// The purchase window's keys: the search key bar, the key table (what Esc and F1..F11 do on each
// page) and the acquisition phase's table laid over it. A key whose button is off does nothing.
#include "purchases/frmAcquisti.h"

#include "articles/articolo_record.h"
#include "articles/ricerca_articoli.h"
#include "company/numeratori.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "util/tasti_documento.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace velmo::purchases {

namespace {
bool vuotoOZero(const QString& s) { return s.trimmed().isEmpty() || s.trimmed() == QLatin1String("0"); }
} // namespace

void frmAcquisti::tasto(int indice, bool acceso, const QString& didascalia) {
    QPushButton* b = CMD(indice);
    if (!b)
        return;
    if (!didascalia.isNull())
        b->setText(didascalia);
    // The bar hides a key without caption: a key that is off keeps its place on the bar.
    b->setVisible(true);
    voluti_[size_t(indice)] = acceso;
    b->setEnabled(indice == 0 || illuminato(indice));
}

bool frmAcquisti::faseAcquisizioni() const {
    return st.FASEcorrente == QLatin1String("ACQUISIZIONI") || st.FASEcorrente == QLatin1String("FASE-ACQUISIZIONI");
}

void frmAcquisti::ESEGUEtasto(int tasto) {
    if (tasto >= 0)
        tasti_->esegui(tasto);
}

void frmAcquisti::IMPOSTAtastiricerca() {
    setWindowTitle(INTESTA_form);
    barra(kBarraRicerca);
    if (resoFornitore()) {
        tasto(5, true, QStringLiteral("F&5 Ricerca nota credito"));
        tasto(11, true, QStringLiteral("&F11 Nuovo reso"));
    } else {
        tasto(5, true, tabellaTestata() == QLatin1String("VLM_01T") ? QStringLiteral("F&5 Ricerca fattura")
                                                                     : QStringLiteral("F&5 Ricerca ddt"));
        tasto(11, true, QStringLiteral("&F11 Nuovo carico"));
    }
}

void frmAcquisti::tastoRighe(int n) {
    if (st.RIGAattiva)
        ESEGUEtastoFarticoli(n);
    else
        RICERCAarticolo(QStringLiteral("F%1").arg(n));
}

void frmAcquisti::chiudeOperazione() {
    CHIUDEoperazione(false);
    SBLOCCAoperazione();
    IMPOSTAtastiricerca();
    TXTTESTricerca->setFocus();
}

bool frmAcquisti::restaPerSalvare() {
    if (MsgBox(QStringLiteral("ATTENZIONE:  Si vuole veramente uscire senza salvare ? "),
               dialogs::vbYesNo | dialogs::vbDefaultButton2) != dialogs::vbNo)
        return false;
    CMD(4)->setFocus();
    return true;
}

void frmAcquisti::stampaRicevuta(const QString& modo, int pagina) {
    st.FASEcorrente = QStringLiteral("STAMPA");
    setEnabled(false);
    STAMPAricevutacarico(modo);
    setEnabled(true);
    scheda(pagina);
    CMD(0)->setFocus();
}

// --- the key table ------------------------------------------------------------------------------

void frmAcquisti::preparaTasti() {
    const auto p = [this](std::vector<std::function<void()>> azioni) { return util::perPagina(ANAgrafica, std::move(azioni)); };
    const auto aperta = [this](std::function<void()> f) {
        return [this, f = std::move(f)] {
            if (st.OPERAZIONEaperta)
                f();
        };
    };
    const auto righe = [this](int n) { return [this, n] { tastoRighe(n); }; };
    // Each key, then what it does on the pages Testata, Corpo, Piede and Altri dati.
    std::vector<forms::Tasto> tasti{
            {0, p({[this] { escTestata(); }, [this] { escCorpo(); }, [this] { escPiede(); }, [this] { escAltriDati(); }})},
            {1, p({[this] { st.OPERAZIONEaperta ? MODIFICAtestata() : CERCAoperazione(QStringLiteral("F1")); }, righe(1),
                   [this] { f1Piede(); }, [this] { inseriscePagamento(); }})},
            {2, p({aperta([this] {
                       st.FORNITOREscelto.clear();
                       SCEGLIEfornitore();
                       txtCODcli->setFocus();
                       CAMBIAfornitore();
                   }),
                   righe(2), [this] { TI_PO == QLatin1String("BF") ? CREAfilereso() : ASSEGNAprenotazioni(); }})},
            {3, p({aperta([this] {
                       if (ELIMINAoperazione())
                           chiudeOperazione();
                   }),
                   righe(3),
                   [this] { PRO_GRAMMAMMA == QLatin1String("ACQUISTI") ? STAMPAprenotazionicarico() : ABILITAnumeronotacredito(); }})},
            {4, p({[this] { f4Testata(); }, [this] { f4Corpo(); }, [this] { f4Piede(); }, [this] { f4AltriDati(); }})},
            {5, p({[this] { st.OPERAZIONEaperta ? PREPARApagamento() : CERCAoperazione(QStringLiteral("F5")); },
                   [this] { f5Corpo(); }, [this] { f5Piede(); }})},
            {6, p({aperta([this] { RIREGISTRAoperazione(); }), righe(6), [this] { stampaRicevuta(QStringLiteral("V"), 2); }})},
            {7, p({aperta([this] { stampaRicevuta(QStringLiteral("S"), 0); }), righe(7),
                   [this] { stampaRicevuta(QStringLiteral("S"), 2); }})},
            {8, p({{}, righe(8), [this] {
                       if (resoFornitore() && !txtPnumddt->text().trimmed().isEmpty())
                           STAMPAddt(QStringLiteral("V"));
                   }})},
            {9, p({aperta([this] { STAMPAddt(QStringLiteral("S")); }), righe(9), [this] {
                       if (resoFornitore() && !txtPnumddt->text().trimmed().isEmpty())
                           STAMPAddt(QStringLiteral("S"));
                       else if (!resoFornitore())
                           INVIAemaildisponibilita();
                   }})},
            {10, p({[this] {
                        if (st.OPERAZIONEaperta && TI_PO == QLatin1String("BF"))
                            STAMPAetichetta();
                    },
                    righe(10), [this] { TI_PO == QLatin1String("BF") ? STAMPAetichetta() : SCEGLIEstampante(); }})},
            {11, p({[this] { f11Testata(); }, [this] { st.RIGAattiva ? ESEGUEtastoFarticoli(11) : APREacquisizioni(); }})},
    };
    // The bars: searching, an operation shown, free article input, the header being changed, the
    // other data, the load's issue, every key off. A caption left "" stays as it is or is set
    // beside (it hangs on the document); Esc is always on. The bars of an article in hand and of
    // a return's issue are code: they hang on the article's kind and on the document's numbers.
    util::conBarre<7>(tasti, {
        {0, {true, true, true, true, true, true, true}, {"", "", "&Esc per finire", "", "", "", ""}},
        {1, {true, true, true, false, false, true, false}, {"F&1 Ricerca fornitore", "F&1 Modifica", "F&1 Produttore", "", "F&1", "F&1 Inserisce pagamenti", ""}},
        {2, {false, false, true, false, false, true, false}, {"F&2", "F&2", "F&2 Descrizione", "", "F&2", "F&2 Assegna articoli alle prenotazioni", ""}},
        {3, {false, true, true, false, false, true, false}, {"F&3", "F&3 Elimina", "F&3 Autore", "", "F&3", "F&3 Stampa prenotazioni del carico", ""}},
        // The article search's "F&4 Filtro" has no action: shown disabled.
        {4, {false, false, false, true, false, false, false}, {"F&4", "F&4", "F&4 Filtro", "F&4 Salva", "F&4 Salva", "F&4", ""}},
        {5, {true, true, true, false, false, false, false}, {"", "F&5 Inserisce pagamenti", "F&5 Note", "", "F&5", "F&5", ""}},
        {6, {false, true, true, false, false, true, false}, {"F&6", "F&6 Ricalcola operazione", "F&6 Codicecasa", "", "F&6", "F&6 Anteprima ricevuta", ""}},
        {7, {false, true, true, false, false, true, false}, {"F&7", "F&7 Stampa ricevuta", "F&7 Fornitore", "", "F&7", "F&7 Stampa ricevuta", ""}},
        {8, {false, false, true, false, false, false, false}, {"F&8", "F&8", "F&8 Argomento", "", "F&8", "F&8", ""}},
        {9, {false, false, true, false, false, true, false}, {"", "", "F&9 Ultimo articolo inserito", "", "F&9", "F&9 E-mail clienti con articoli in busta", ""}},
        {10, {false, false, true, false, false, true, false}, {"F1&0", "", "F1&0 Ricerca su traccia", "", "F1&0", "F1&0 Seleziona modulo di stampa o stampante", ""}},
        {11, {true, false, true, false, false, false, false}, {"", "&F11", "&F11 Acquisizioni", "", "&F11", "&F11", ""}},
    });
    // After each action the bar follows the state it left.
    tasti_ = std::make_unique<forms::Tasti>(*this, [this] { return barra_; }, std::move(tasti),
                                            [this](const std::function<void()>& azione) {
                                                azione();
                                                accordaTasti();
                                            });
    // The acquisition phase's keys, pressed on the Esc button its bar gives the focus: F1, F5 and
    // F7 run the acquisitions whose buttons show them, every other function key does nothing (the
    // orders have their button only). Elsewhere the bar's keys are grey and do nothing.
    tastiAcquisizioni_ = std::make_unique<forms::Tasti>(
        *this, nullptr,
        std::vector<forms::Tasto>{forms::Tasto::soloPremuto(1, [this] { ACQUISISCEddt(); }),
                                  forms::Tasto::soloPremuto(5, [this] { ACQUISISCEcontodeposito(); }),
                                  forms::Tasto::soloPremuto(7, [this] { ACQUISISCEdafile(); })});
}

void frmAcquisti::barra(int n) {
    barra_ = n;
    // A key switched off may pass the focus on meanwhile: the bar is read whole first.
    impostando_ = true;
    tasti_->aggiorna();
    // What the bar set, whatever the window's own state (disabled while it prints).
    for (int k = 1; k <= 11; ++k)
        if (QPushButton* b = CMD(k))
            voluti_[size_t(k)] = !b->testAttribute(Qt::WA_ForceDisabled);
    impostando_ = false;
    accordaTasti();
}

void frmAcquisti::accordaTasti() {
    if (impostando_)
        return;
    for (int k = 1; k <= 11; ++k)
        if (QPushButton* b = CMD(k))
            b->setEnabled(illuminato(k));
}

bool frmAcquisti::illuminato(int k) const {
    // A key the box in the keyboard runs itself acts whatever the bar wants: it is lit there.
    const TastiCampo* c = tastiDelFuoco();
    return (voluti_[size_t(k)] || (c && c->propri.count(k))) && agisce(k);
}

const frmAcquisti::TastiCampo* frmAcquisti::tastiDelFuoco() const {
    const QWidget* fuoco = QApplication::focusWidget();
    // A list's own line takes its keys as the list does.
    if (fuoco && qobject_cast<const QComboBox*>(fuoco->parentWidget()))
        fuoco = fuoco->parentWidget();
    if (!fuoco || !isAncestorOf(fuoco))
        return nullptr;
    const auto c = tastiDelCampo_.find(fuoco);
    return c == tastiDelCampo_.end() ? nullptr : &c->second;
}

void frmAcquisti::tastiDeiCampi() {
    // The supplier's code lists the suppliers and passes F4 on; the supplier's document checks
    // it with F4; the foot's and the payment's boxes take F4 alone, a box's check none.
    tastiDelCampo_[txtCODcli] = {{2}, {4}};
    for (const QWidget* c : std::initializer_list<const QWidget*>{txtDfat, txtNfat, txtDddt, txtNddt})
        tastiDelCampo_[c] = {{4}, {}};
    for (const QWidget* c : std::initializer_list<const QWidget*>{
                 TXTCOLLI, TXTDESCOLLI, TXTDATAINITRA, txtdataord, txtconai, txtPdataddt, txtPddtsez, txtPnumddt,
                 txtPdatafat, txtPfatsez, txtPnumfat, txtoraINITRA, txtnumord, TXTPESO, txtPsco, txtspetra, txtspeimp,
                 txtspeese, LISTApaga, SEZIONE, txtass, txtdataass, txtdatapag, txtdesope, TXTpIMP, txtoggetto})
        tastiDelCampo_[c] = {{}, {4}};
    tastiDelCampo_[txtdafatturare] = {};
    tastiDelCampo_[TXTdesvar] = {};
    // The variant's second code passes the keys that act on the row.
    tastiDelCampo_[txtgen2] = {{}, {4, 5, 6, 9, 10, 11}};
}

bool frmAcquisti::agisce(int k) const {
    if (k == 0 || faseAcquisizioni())
        return true;
    if (const TastiCampo* c = tastiDelFuoco()) {
        if (c->propri.count(k))
            return true;
        if (!c->passati.count(k))
            return false;
    }
    const bool aperta = st.OPERAZIONEaperta;
    const bool reso = TI_PO == QLatin1String("BF");
    const QString& fase = st.FASEcorrente;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        switch (k) {
        case 1:
        case 5:
            return true;
        case 4:
            return aperta ? fase == QLatin1String("TEMODIFICA") : fase == QLatin1String("RICHI_DATA");
        case 8:
            return false;
        case 10:
            return aperta && reso;
        case 11:
            return !aperta;
        default:
            return aperta;
        }
    case 1:
        // An article in hand has nothing under its F4 but the change of a row picked.
        if (k == 4)
            return st.RIGAattiva ? fase == QLatin1String("CORPOSELEZIONATO") : fase == QLatin1String("NOTE");
        // Nor under its F7: the load from production its bar offers for an article of kind "M"
        // is no action of this window.
        if (k == 7)
            return !st.RIGAattiva;
        // The search's F9 brings back the article last inserted in the article editor: one
        // deleted since loads nothing, and the key is grey.
        if (k == 9 && !st.RIGAattiva) {
            const QString ultimo = articles::ULTIMOarticoloinserito();
            return ultimo.isEmpty() || articles::esisteArticolo(ultimo);
        }
        // A booked row picked in the list: the delivery its F9 offers is no action either.
        if (k == 9 && st.RIGAattiva && fase == QLatin1String("CORPOSELEZIONATO"))
            return false;
        // Its F10 writes back the article's field changed or picks a variant: with neither it
        // has nothing to do, whatever caption the boxes left.
        if (k == 10 && st.RIGAattiva && fase != QLatin1String("CORPOSELEZIONATO"))
            return !st.CAMPOdaaggiornare.isEmpty() ||
                   QStringList{QStringLiteral("A"), QStringLiteral("E"), QStringLiteral("V"), QStringLiteral("L")}.contains(
                           op.TIPOarticolo);
        return true;
    case 2:
        switch (k) {
        case 2:
            return reso || numeroOperazione() != 0;
        case 3:
            return PRO_GRAMMAMMA != QLatin1String("ACQUISTI") || (RStesta && RScorpo);
        case 8:
            return resoFornitore() && !txtPnumddt->text().trimmed().isEmpty();
        case 9:
            return resoFornitore() ? !txtPnumddt->text().trimmed().isEmpty() : numeroOperazione() != 0;
        case 11:
            return false;
        default:
            return true;
        }
    case 3:
        // A payment is saved into the load open, over an amount that is a number.
        if (k == 4 && st.MODOpagamento == QLatin1String("PAGAMENTO"))
            return aperta && numeroOperazione() != 0 && vb::IsNumeric(TXTpIMP->text());
        return k == 1 || k == 4;
    }
    return true;
}

// --- Esc ---------------------------------------------------------------------------------------

void frmAcquisti::escTestata() {
    if (!st.OPERAZIONEaperta) {
        Unload();
        return;
    }
    chiudeOperazione();
}

void frmAcquisti::escCorpo() {
    if (st.RIGAattiva) {
        st.FASEcorrente = QStringLiteral("XXX");
        AZZERAinputriga();
        // A row picked in the list (or opened for a change) locked the entry frame: free input
        // takes the article code again, as after the row's change or reversal.
        ANAart->setEnabled(true);
        txtcodart->setEnabled(true);
        txtcodart->setFocus();
        return;
    }
    if (st.FASEcorrente == QLatin1String("NOTE")) {
        st.FASEcorrente = QStringLiteral("xx");
        AZZERAinputriga();
        scheda(1);
        txtcodart->setFocus();
        return;
    }
    st.FASEcorrente = QStringLiteral("xx");
    AZZERAinputriga();
    scheda(2);
    if (TXTTESTricerca->text().trimmed().isEmpty()) {
        scheda(0);
        TXTTESTricerca->setFocus();
    }
}

void frmAcquisti::escPiede() {
    bool diversi = false;
    if (RStesta && !RStesta->eof()) {
        const QString fat = (*RStesta)[QStringLiteral("fat")].str().trimmed();
        const QString bolla = (*RStesta)[QStringLiteral("bolla")].str().trimmed();
        diversi = !fat.isEmpty() ? txtPnumfat->text().trimmed() != fat
                                 : (bolla.isEmpty() || txtPnumddt->text().trimmed() != bolla);
    }
    if (!st.RIEPILOGOsalvato && diversi) {
        if (restaPerSalvare())
            return;
    } else if (st.RIREGISTRAZIONErichiesta && RECORDcontabile) {
        REGISTRAcontabile();
        st.RIREGISTRAZIONErichiesta = false;
    }
    CHIUDEoperazione(false);
    SBLOCCAoperazione();
    scheda(0);
    IMPOSTAtastiricerca();
    TXTTESTricerca->setFocus();
}

void frmAcquisti::escAltriDati() {
    bool numero = false;
    const double importo = QLocale(QLocale::Italian).toDouble(TXTpIMP->text().trimmed(), &numero);
    if (!numero)
        TXTpIMP->setText(QStringLiteral("0"));
    if (faseAcquisizioni()) {
        st.FASEcorrente = QStringLiteral("ACQUISIZIONI");
        FRMacqusizioni->hide();
        scheda(1);
        AZZERAinputriga();
        txtcodart->setFocus();
        return;
    }
    if (numero && importo != 0 && CMD(4)->isEnabled() && restaPerSalvare())
        return;
    st.MODOpagamento.clear();
    frmpagamenti->hide();
    const bool senzaNumeri = vuotoOZero(txtPnumfat->text()) && vuotoOZero(txtPnumddt->text());
    if (senzaNumeri) {
        scheda(2);
    } else {
        scheda(0);
        TXTTESTricerca->setFocus();
    }
}

// --- F1, F4, F5 and F11 ---------------------------------------------------------------------

void frmAcquisti::f1Piede() {
    if (st.DDTfatturato) {
        MsgBox(QStringLiteral("Attenzione : Impossibile aggiungere movimenti contabili, ddt già fatturato (operazione di "
                              "magazzino ") +
                   (RStesta && !RStesta->eof() ? (*RStesta)[QStringLiteral("opefatdif")].str() : QString()) +
                   QStringLiteral(")."),
               dialogs::vbOKOnly);
        CMD(0)->setFocus();
        return;
    }
    inseriscePagamento();
}

void frmAcquisti::inseriscePagamento() {
    const double diff = QLocale(QLocale::Italian).toDouble(txtPdiff->text().trimmed());
    if (diff < 0 &&
        MsgBox(QStringLiteral("Attenzione: Operazione già chiusa o comunque a debito del fornitore. Inserire comunque un "
                              "pagamento ? "),
               dialogs::vbYesNo | dialogs::vbDefaultButton2) == dialogs::vbNo)
        return;
    PREPARApagamento();
}

void frmAcquisti::f4Testata() {
    if (!st.OPERAZIONEaperta && st.FASEcorrente == QLatin1String("RICHI_DATA"))
        CONTROLLAdocumentofornitore();
    // "Salva" of the header edit takes the supplier code as typed, as Enter does.
    else if (st.OPERAZIONEaperta && st.FASEcorrente == QLatin1String("TEMODIFICA"))
        txtCODcli_Invio();
}

void frmAcquisti::f4Corpo() {
    if (st.RIGAattiva) {
        ESEGUEtastoFarticoli(4);
    } else if (st.FASEcorrente == QLatin1String("NOTE")) {
        SALVAnota();
        st.FASEcorrente = QStringLiteral("XXX");
        AZZERAinputriga();
        txtcodart->setFocus();
    }
}

void frmAcquisti::f4Piede() {
    bool sconto = false;
    SALVAdocumento(sconto);
    if (!resoFornitore())
        return;
    // The save has checked and stored the credit note's number and posted the return.
    if (st.NOTACREDITOregistrata) {
        st.RIREGISTRAZIONErichiesta = true;
    } else if (!st.RIEPILOGOsalvato) {
        SALVAdocumento(sconto);
    } else {
        txtPnumddt->setFocus();
    }
}

void frmAcquisti::f4AltriDati() {
    if (st.MODOpagamento == QLatin1String("PAGAMENTO")) {
        REGISTRApagamento();
    } else if (st.FASEcorrente == QLatin1String("ACQUISIZIONI")) {
        st.FASEcorrente = QStringLiteral("FINEACQ");
        scheda(1);
    } else {
        bool sconto = false;
        SALVAdocumento(sconto);
        scheda(2);
    }
}

void frmAcquisti::f5Corpo() {
    if (st.RIGAattiva) {
        ESEGUEtastoFarticoli(5);
        return;
    }
    if (st.FASEcorrente == QLatin1String("NOTE")) {
        txtpre->setText(QStringLiteral("0"));
        for (QLineEdit* e : {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtqua})
            e->setText(QStringLiteral("0"));
        txtcodart->clear();
        SCRIVEriga(QStringLiteral("F9"), QStringLiteral("AM"), 0);
        Txtdes->clear();
    }
    APREnote();
}

void frmAcquisti::f5Piede() {
    QString sezione = QStringLiteral("1");
    txtPnumddt->setText(company::VERIFICAnumeroddt(sezione, QStringLiteral("NO")));
    txtPdataddt->setText(ctx().DATAlavoro.toString(QStringLiteral("dd/MM/yy")));
    txtPddtsez->setText(QStringLiteral("1"));
    tasto(4, true, QStringLiteral("F&4 Salva"));
    tasto(5, false);
}

void frmAcquisti::f11Testata() {
    if (st.OPERAZIONEaperta)
        return;
    st.NUOVAoperazione = true;
    INIZIAoperazione();
    if (st.FASEcorrente == QLatin1String("RICHI_DATA")) {
        if (tabellaTestata() == QLatin1String("VLM_01T"))
            txtDfat->setFocus();
        else
            txtDddt->setFocus();
    }
}

} // namespace velmo::purchases
