// The counter-sale window's payment tab: the sale's accounting entry, the collection phase, the
// amount handed over and its change, the collection entry, the receipt hand-over, the captions
// that work as buttons (suspended operation, automatic collection, merge, recalculation,
// invoice, fidelity card) and the receipt group.
#include "counter/frmVenbanco.h"

#include "counter/incasso_banco.h"
#include "counter/registratore.h"
#include "counter/scheda_contabile.h"
#include "counter/scontrino_dati.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "posting/frmVISscontr.h"
#include "posting/importi.h"
#include "posting/incasso_vendita.h"
#include "posting/registrazione.h"
#include "posting/righe_lista.h"
#include "posting/storno_riga_vendita.h"
#include "posting/visualizza_castelletto.h"
#include "util/battitura_cifre.h"
#include "util/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace velmo::counter {

using posting::AGGIORNAsaldo;
using posting::CALCOLAimportiiva;
using posting::EsitoIncasso;
using posting::Incasso;
using posting::REGISTRAcontabilita;
using posting::REGISTRAincasso;
using posting::leggiStornoCreando;
using posting::numero;

using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }
bool invio(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
Currency importo(const QLineEdit* e) { return Currency::parse(e->text()); }
// An amount as a plain number text (decimal comma, no fixed decimals).
QString semplice(Currency c) { return numeroSemplice(c); }
bool nessunRegistratore(const QString& tipo) {
    const QString t = tipo.trimmed();
    return t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("00");
}
} // namespace

using util::codiceTasto;

QPointer<frmVenbanco>& frmVenbanco::proprietarioRiepilogo() {
    static QPointer<frmVenbanco> p;
    return p;
}

void frmVenbanco::chiudeRiepilogo() {
    // The summary shown beside this sale goes with it; one shown for another sales window stays.
    if (proprietarioRiepilogo() != this)
        return;
    proprietarioRiepilogo() = nullptr;
    if (Form* r = forms::existing(s("frmVISscontr")); r && r->isLoaded())
        r->Unload();
}

// --- the sale's accounting entry ---------------------------------------------------------------

void frmVenbanco::REGISTRAcontabilita() {
    if (!st.OPERAZIONEaperta || !RStesta || !RScoge || !RSiva)
        return;
    try {
        RStesta->Requery();
        RSiva->Requery();
        st.importi.azzera();
        lineeVendita((*RStesta)[s("clifor")].str());
        const posting::ArrayContabili calcolati = CALCOLAimportiiva(*ctx().DBazienda, venditaAperta());
        for (int i = 1; i <= 3; ++i)
            st.importi.importo[i] = calcolati.importo[i];
        QString operazione = TXTTESTricerca->text().isEmpty() ? TXTNUMOPE->text() : TXTTESTricerca->text();
        QString gruppo = QString::number(st.GRUPPOscontrino);
        QString origine = st.MENUprovenienza;
        posting::VISUALIZZAcastelletto(operazione, gruppo, ctx().TOTALIscontrino, origine);
        if (Form* r = forms::existing(s("frmVISscontr")); r && r->isVisible())
            proprietarioRiepilogo() = this;
        RScoge->Requery();
        registraVendita(false);
        st.CONTABILITAindietro = false;
        st.FASEincasso = true;
    } catch (const posting::PostingRefused&) {
        // Reported by the posting: nothing of it stays.
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
    }
}

// --- the collection phase ----------------------------------------------------------------------

void frmVenbanco::PREPARAincasso(bool forza) {
    if (!forza) {
        TXTNUOCLI->hide();
        if (!daRiscuotere())
            return;
    }
    if (txtstorno->text().isEmpty())
        txtstorno->setText(s("0"));
    // The tab handler leaves this switch to the payment tab alone.
    st.STATOfinestra = s("FORZAINCASSO");
    scheda(2);
    st.STATOfinestra = s("INPUTLIBERO");
    barra(Barra::Incasso);
    // What is due is what the sale still has to collect as the archive holds it: rows shown on
    // an earlier visit here and not paid then are due with those written since.
    const Currency dovuto = posting::daIncassare(*ctx().DBazienda, venditaAperta());
    txtvepa->setText(semplice(dovuto + importo(txtstorno)));
    txtdaincass->setText(semplice(dovuto));
    TXTGRUSCO->setText(QString::number(TXTNUMOPE->text().toLongLong()) + QLatin1Char('-') +
                       QString::number(st.GRUPPOscontrino));
    txtpagato->setReadOnly(false);
    regolaPagato();
    TXTNUOCLI->show();
    QApplication::processEvents();
    txtpagato->setFocus();
}

void frmVenbanco::regolaPagato() {
    // A sale that gives money back (its reversals above its rows) takes the refund typed as a
    // negative amount, as it proposes it; one with money to collect refuses a negative one.
    const bool rende = st.OPERAZIONEaperta && posting::daIncassare(*ctx().DBazienda, venditaAperta()) < Currency();
    caselle::dichiara(txtpagato, rende ? caselle::Regola::importo().conSegno() : caselle::Regola::importo());
}

void frmVenbanco::txtpagato_GotFocus() {
    st.FASEincasso = false;
    if (!ctx().REGCASSAcollegato) {
        chkemetti->setChecked(false);
        chkemetti->setEnabled(false);
    }
    LBLregistratore->setText(counter::avvisoSenzaRegistratore());
    AZIONI->setEnabled(true);
    if (txtdatapaG->text().trimmed().remove(QLatin1Char('/')).trimmed().size() <= 4 &&
        txtdatapaG->text().trimmed().size() <= 4)
        txtdatapaG->setText(vb::dateText(ctx().DATAlavoro));
    if (!st.INCASSOpreparato && parzialeNullo()) {
        scheda(1);
        txtcodart->setFocus();
        return;
    }
    txtpagato->selectAll();
    PAGAMENTO->setVisible(true);
    campi_->tastiAllaFinestra(false);
    st.FASEincasso = true;
}

bool frmVenbanco::txtpagato_KeyDown(QKeyEvent* e) {
    if (invio(e) && vb::IsNumeric(txtpagato->text())) {
        txtpagato_Invio();
        return true;
    }
    // The amount's own F1, F5 and F9 act while the collection lights their keys: shown grey
    // (the payment page reached otherwise than as the collection) they do nothing.
    const auto propria = [this, e](Qt::Key k, int n) { return e->key() == k && CMD(n)->isEnabled(); };
    if (propria(Qt::Key_F1, 1)) {
        txtopesos_DblClick();
        return true;
    }
    if (propria(Qt::Key_F5, 5)) {
        txtincauto_DblClick();
        st.FASEincasso = false;
        return true;
    }
    if (propria(Qt::Key_F9, 9)) {
        ACCORPAvendita();
        st.FASEincasso = false;
        return true;
    }
    const int codice = codiceTasto(e);
    if (codice == 18 || codice == 109)
        return true;
    if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F12)
        return true; // the payment keys work through their buttons from here
    return false;
}

bool frmVenbanco::txtpagato_Differenza(QKeyEvent* e) {
    // The text from before the key: the change that follows a typed character works it out
    // again. A key that leaves the amount as it is (an arrow, Alt with a key's digit) shows the
    // same difference the amount's change showed, so nothing moves.
    const QString pagato = txtpagato->text();
    if (!(pagato.isEmpty() || pagato == QLatin1String(","))) {
        if (txtstorno->text().isEmpty())
            txtstorno->setText(s("0"));
        if (vb::IsNumeric(pagato))
            mostraDifferenza();
    }
    return invio(e);
}

void frmVenbanco::txtpagato_Change() {
    if (!txtpagato->text().isEmpty()) {
        if (txtstorno->text().isEmpty())
            txtstorno->setText(s("0"));
        if (txtvepa->text().isEmpty())
            txtvepa->setText(s("0"));
    }
    mostraDifferenza();
}

void frmVenbanco::mostraDifferenza() {
    // Its size: the change to hand back, or what is still missing; of the amount as its rule takes
    // it, so a figure refused (or half typed) never shows in it, and an amount emptied shows none.
    const std::optional<Currency> pagato = caselle::presa(txtpagato);
    if (!pagato) {
        txtresto->clear();
        return;
    }
    Currency d = posting::daIncassare(*ctx().DBazienda, venditaAperta()) - *pagato;
    if (d < Currency())
        d = -d;
    txtresto->setText(semplice(d));
}

void frmVenbanco::txtpagato_Invio() {
    txtpagato->setText(vb::Format(importo(txtpagato), s("0.00")));
    QApplication::processEvents();
    REGISTRAincasso();
    if (st.STATOfinestra.isEmpty())
        st.STATOfinestra = s("INPUTLIBERO");
    AZZERAinputriga();
    st.STATOfinestra = s("INCASSOFINE");
    AZIONI->setEnabled(true);
    scheda(1);
    if (txtpagato->text() == QLatin1String("0") || txtpagato->text().isEmpty())
        barra(Barra::Riepilogo);
    st.INCASSOpreparato = false;
    st.STATOfinestra = s("INPUTLIBERO");
    st.FASEincasso = false;
    txtcodart->setFocus();
    QApplication::processEvents();
}

void frmVenbanco::dataIncassoInvio() {
    // The date belongs to the collection: Enter there collects the amount paid as Enter in the
    // amount does; with no amount yet, the keyboard goes back to it.
    if (ANAgrafica->currentIndex() == 2 && vb::IsNumeric(txtpagato->text()) && (st.INCASSOpreparato || !parzialeNullo())) {
        txtpagato_Invio();
        return;
    }
    txtpagato->setFocus();
}

void frmVenbanco::txtpagato_Esc() {
    if (!vb::IsNumeric(txtresto->text()))
        txtresto->setText(s("0"));
    if (!vb::IsNumeric(txtpagato->text()))
        txtpagato->setText(s("0"));
    REGISTRAincasso();
    CHIUDEincasso();
    st.STATOfinestra = s("INPUTLIBERO");
    st.FASEincasso = false;
    AZZERAinputriga();
    // The partial stays as the collection's close showed it from the archive.
    for (QLineEdit* e : {txtstorno, txtdaincass, txtTOTqua})
        e->setText(s("0"));
    scheda(1);
    COrpo->setRowCount(0);
    // The collection's close put the keyboard in the article code already, before the reset
    // emptied the state its entry set: the free input the row's keys act in is taken again.
    if (txtcodart->hasFocus())
        st.STATOfinestra = s("INPUTLIBERO");
    txtcodart->setFocus();
    QApplication::processEvents();
}

bool frmVenbanco::CALCOLAincassato(bool avvisa) {
    if (!RStesta)
        return false;
    // An amount the cashier typed stays: the recalculation shows what it falls short of, or
    // what is to be handed back.
    const std::optional<Currency> digitato = pagatoDigitato();
    // The payment page shows the collection as the recalculation finds it, closed too: the
    // amount taking the keyboard back (after "Operazione già chiusa." as well) keeps the page.
    st.INCASSOpreparato = true;
    setEnabled(false);
    REGISTRAcontabilita();
    // The sale's reversal file is there from its first recalculation on, whatever it holds.
    leggiStornoCreando(ctx().PERCORSOazienda, TXTNUMOPE->text().toLongLong());
    const Incassato r = counter::CALCOLAincassato(*ctx().DBazienda, venditaAperta(), avvisa);
    regolaPagato();
    setEnabled(true);
    txtstorno->setText(semplice(r.txtstorno));
    txtdaincass->setText(semplice(r.txtdaincass));
    if (r.giaIncassato) {
        LBLincassoto->setStyleSheet(s("background-color: red; color: black; padding: 0px 3px"));
        LBLincassoto->setText(s("IMPORTO GIA' INCASSATO"));
        txtvepa->setText(semplice(r.txtvepa));
    }
    if (digitato) {
        const Currency d = r.txtpagato - *digitato;
        txtresto->setText(semplice(d < Currency() ? -d : d));
    } else {
        // The amount's change works out a change of its own: the recalculated one is set after it.
        proponePagato(r.txtpagato);
        if (r.giaIncassato)
            txtresto->setText(semplice(r.txtresto));
    }
    // A sale the recalculation finds closed meanwhile leaves the automatic collection nothing.
    if (barra_ == Barra::Incasso)
        CMD(5)->setEnabled(agisceF5());
    txtpagato->setFocus();
    // The keys typed meanwhile wait for the recalculation: one that ended the collection here
    // would leave its caller's steps acting on the rows page.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return false;
}

void frmVenbanco::REGISTRAincasso() {
    const QString testo = txtpagato->text();
    if (testo == QLatin1String("0") || importo(txtpagato).isZero()) {
        for (QLineEdit* e : {txtTOTqua, txtstorno, txtdaincass, TXTNUOCLI})
            e->setText(s("0"));
        // Nothing collected: the partial is still what the sale has to collect.
        AGGIORNAsaldo();
        Bancomat->setChecked(false);
        COrpo->setRowCount(0);
        CALCOLAgrupposcontrino();
        posting::frmVISscontr& v = posting::VISscontr();
        for (int k = 1; k <= 5; ++k)
            if (v.txtv(k))
                v.txtv(k)->clear();
        return;
    }
    // The receipt gets what the cashier took and gave back; the posting what the archive says is
    // still due, at most (the change is handed back, never collected).
    const Currency ricevuto = importo(txtpagato);
    const QString consegnato = vb::Format(ricevuto, s("0.00"));
    const QString resto = txtresto->text();
    CALCOLAincassato(false);
    txtpagato->setText(consegnato);
    const std::optional<EsitoIncasso> e = registraIncasso(ricevuto);
    if (!e)
        return;
    txtresto->setText(resto);
    txtdaincass->setText(semplice(e->dovuto));
    EMETTEscontrino();
    CHIUDEincasso();
    // Collected in part: the rows the rest is due for stay in view, as a click on the sale's
    // total shows them, with their quantity.
    if (!posting::daIncassare(*ctx().DBazienda, venditaAperta()).isZero())
        mostraRigheDaIncassare();
}

void frmVenbanco::mostraRigheDaIncassare() {
    TXTTOTOPE_Click();
    Currency quantita;
    for (int r = 0; r < COrpo->rowCount(); ++r)
        if (const QTableWidgetItem* q = COrpo->item(r, posting::colonna::Quantita))
            quantita += posting::numero(q->text());
    txtTOTqua->setText(posting::formato2(quantita));
}

std::optional<EsitoIncasso> frmVenbanco::registraIncasso(Currency ricevuto) {
    Incasso i;
    i.ricevuto = ricevuto;
    i.bancomat = Bancomat->isChecked() ? 1 : 0;
    const QDate data = vb::parseDate(txtdatapaG->text());
    i.dataIncasso = data.isValid() ? data : ctx().DATAlavoro;
    i.cliente = txtCODcli->text();
    const EsitoIncasso e = posting::REGISTRAincasso(*ctx().DBazienda, venditaAperta(),
                                                    static_cast<qint32>(TXTOPECON->text().toLongLong()), st.salvati, i);
    for (auto* rs : {RStesta.get(), RSiva.get(), RScoge.get()})
        if (rs)
            rs->Requery();
    if (!e.registrato)
        return std::nullopt;
    return e;
}

CampiIncasso frmVenbanco::campiIncasso() const {
    return {txtvepa->text(), txtstorno->text(), txtdaincass->text(), txtpagato->text(), txtresto->text()};
}

Emissione frmVenbanco::emissione() const {
    Emissione em;
    em.REGCASSAtipo = ctx().REGCASSAtipo;
    em.REGCASSAcollegato = ctx().REGCASSAcollegato;
    em.chkemetti = chkemetti->isChecked();
    em.PERCORSOazienda = ctx().PERCORSOazienda;
    em.utente = ctx().UTENTEcorrente;
    return em;
}

void frmVenbanco::EMETTEscontrino() {
    // The receipt data file of the group, and the receipt to the register when one is there.
    const Emissione em = emissione();
    CampiIncasso campi = campiIncasso();
    const int prossimo = counter::EMETTEscontrino(*ctx().DBazienda, em, venditaAperta(), campi);
    aggiungePuntiFidelity();
    COrpo->setRowCount(0);
    const QString tipo = ctx().REGCASSAtipo.trimmed();
    const bool senza = tipo.isEmpty() || tipo == QLatin1String("0") || tipo == QLatin1String("00") ||
                       tipo == QLatin1String("-1") || tipo == QLatin1String("-9") ||
                       PRO_GRAMMAMMA == QLatin1String("PREVENTIVI");
    if (senza) {
        txtTOTqua->setText(s("0"));
        Txttotpar->setText(s("0"));
        for (QLineEdit* e : {txtstorno, txtdaincass, TXTNUOCLI})
            e->clear();
        Bancomat->setChecked(false);
        if (tipo == QLatin1String("-1"))
            CALCOLAgrupposcontrino();
        return;
    }
    for (QLineEdit* e : {Txttotpar, txtstorno, txtdaincass, txtTOTqua})
        e->setText(s("0"));
    TXTNUOCLI->clear();
    Bancomat->setChecked(false);
    st.GRUPPOscontrino = prossimo > 0 ? prossimo : st.GRUPPOscontrino;
    APREfilescontrino();
}

void frmVenbanco::CHIUDEincasso() {
    if (!vb::IsNumeric(txtpagato->text()))
        txtpagato->setText(s("0"));
    if (!vb::IsNumeric(txtresto->text()))
        txtresto->setText(s("0"));
    txtstorno->setText(s("0"));
    VISUALIZZAtestata();
    AGGIORNAsaldo();
    scheda(1);
    AZIONI->setEnabled(true);
    txtcodart->setFocus();
}

// --- captions that work as buttons -------------------------------------------------------------

void frmVenbanco::incassoAutomatico(bool eventi) {
    // What the sale still has to collect, as the archive holds it: after a recalculation the box
    // beside "IMPORTO GIA' INCASSATO" shows what was collected already, never what is due.
    const Currency dovuto = posting::daIncassare(*ctx().DBazienda, venditaAperta());
    const std::optional<Currency> digitato = pagatoDigitato();
    if (digitato && *digitato != dovuto)
        MsgBox(QStringLiteral("Attenzione: l'incasso automatico registra quanto resta da incassare (") + semplice(dovuto) +
                   QStringLiteral(") al posto dell'importo incassato digitato (") + semplice(*digitato) + QStringLiteral(")."),
               dialogs::vbExclamation | dialogs::vbOKOnly);
    proponePagato(dovuto);
    // The keys typed meanwhile wait for the collection: one run here would change the amount it
    // registers, or collect it a second time.
    if (eventi)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    REGISTRAincasso();
}

std::optional<Currency> frmVenbanco::pagatoDigitato() const {
    if (!pagatoDigitato_)
        return std::nullopt;
    return caselle::valore(txtpagato);
}

void frmVenbanco::proponePagato(Currency c) {
    txtpagato->setText(semplice(c));
    pagatoDigitato_ = false;
}

void frmVenbanco::txtdaincass_DblClick() { incassoAutomatico(false); }

void frmVenbanco::txtincauto_DblClick() { incassoAutomatico(true); }

void frmVenbanco::txtopesos_DblClick() {
    ASSEGNAcliente(s("OPERAZIONESOSPESA"));
    if (st.STATOfinestra == QLatin1String("CLIENTEGENERICO")) {
        scheda(0);
        st.STATOfinestra = s("INSERISCEGENERICO");
        Txtdescriz->setFocus();
    }
}

void frmVenbanco::TXTfattura_Click() {
    ASSEGNAcliente(s("EMETTIFATTURA"));
    if (st.STATOfinestra == QLatin1String("CLIENTEGENERICO")) {
        scheda(0);
        st.STATOfinestra = s("INSERISCEGENERICO");
        Txtdescriz->setFocus();
    }
}

void frmVenbanco::txtaccorpa_DblClick() { ACCORPAvendita(); }

void frmVenbanco::txtrical_Click() { CALCOLAincassato(true); }

void frmVenbanco::Label6_Click() {
    const std::optional<QString> risposta =
        InputBox(s("Digitare il numero della fidelity Card") + QLatin1Char('\n') +
                     QString::fromUtf8("è possibile ulizzare anche il lettore di barcode"),
                 s("Numero carta"), st.CARTAfidelity);
    const QString numero = risposta.value_or(QString()).trimmed();
    if (numero.size() >= 14) {
        MsgBox(QString::fromUtf8("Attenzione: Il numero della carta non può superare i 13 caratteri."), dialogs::vbOKOnly);
        st.CARTAfidelity.clear();
        txtpagato->setFocus();
        return;
    }
    const bool esiste = !numero.isEmpty() &&
                        ctx().DBazienda->scalar(s("SELECT COUNT(*) FROM vlm_fidel WHERE FIDELITY = ?"), {numero}).toInt() > 0;
    if (!esiste) {
        MsgBox(s("Attenzione: \n\nFidelity card inesistente, procedere prima con l'inserimento.\n\n"
                 "(Anagrafiche/Tabelle varie/Fidelity card)"),
               dialogs::vbOKOnly);
        return;
    }
    st.CARTAfidelity = numero;
    if (MsgBox(s("Confermi fidelity card numero ") + numero + s("? "), dialogs::vbYesNo + dialogs::vbInformation) !=
        dialogs::vbYes)
        st.CARTAfidelity.clear();
    txtpagato->setFocus();
}

void frmVenbanco::TXTGRUSCO_Invio() {
    // Only "operation-group" is accepted; the file name is built from the two numbers.
    static const QRegularExpression forma(s("^\\s*(\\d{1,9})-(\\d{1,4})\\s*$"));
    const QRegularExpressionMatch m = forma.match(TXTGRUSCO->text());
    if (m.hasMatch())
        mostraDatiScontrino(QString::number(m.captured(1).toLongLong()) + QLatin1Char('-') +
                            QString::number(m.captured(2).toInt()));
    else
        MsgBox(s("DATI VENDITA NON TROVATI."));
    txtpagato->setFocus();
}

void frmVenbanco::VISUALIZZAscontrino() { TXTGRUSCO_Invio(); }

// --- movements list, receipt group ---------------------------------------------------------------

void frmVenbanco::PREPARAlistamovimenti() {
    MOVImenti->clear();
    MOVImenti->setRowCount(0);
    MOVImenti->setSortingEnabled(false);
    const auto& colonne = colonneScheda();
    MOVImenti->setColumnCount(int(colonne.size()));
    QStringList titoli;
    for (const ColonnaScheda& c : colonne)
        titoli << QString::fromLatin1(c.titolo);
    MOVImenti->setHorizontalHeaderLabels(titoli);
    for (int i = 0; i < int(colonne.size()); ++i) {
        MOVImenti->setColumnWidth(i, colonne[size_t(i)].larghezza / 15);
        MOVImenti->setColumnHidden(i, colonne[size_t(i)].larghezza == 0);
    }
}

void frmVenbanco::CARICAmovimenti(bool registra) {
    const std::optional<SchedaContabile> scheda = counter::CARICAmovimenti(
        *ctx().DBazienda, venditaAperta(), txtCODcli->text(), txtNfat->text(), registra);
    if (!scheda)
        return; // no accounting line: the list stays as it was
    PREPARAlistamovimenti();
    MOVImenti->setRowCount(int(scheda->righe.size()));
    for (int r = 0; r < int(scheda->righe.size()); ++r) {
        const RigaScheda& m = scheda->righe[r];
        const QStringList c{m.operazione, m.dataOra, m.conto, m.descrizione, m.sezione, m.importo, m.utente, m.chiave};
        for (int i = 0; i < c.size(); ++i) {
            auto* voce = new QTableWidgetItem(c[i]);
            if (i == 0)
                voce->setData(Qt::UserRole, m.operazione);
            if (i == 5)
                voce->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            MOVImenti->setItem(r, i, voce);
        }
    }
    TXTTOTDEB->setText(scheda->TXTTOTDEB);
    TXTTOTCRE->setText(scheda->TXTTOTCRE);
    TXTTOTOPE->setText(scheda->TXTTOTOPE);
    if (txtusvalven->text().isEmpty())
        txtusvalven->setText(s("0"));
    if (registra && RStesta)
        RStesta->Requery();
}

void frmVenbanco::CALCOLAgrupposcontrino() {
    if (nessunRegistratore(ctx().REGCASSAtipo) || TXTNUMOPE->text().isEmpty())
        return;
    const QVariant massimo = ctx().DBazienda->scalar(
        s("SELECT MAX(GRSCONTRINO) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ?"),
        {TXTNUMOPE->text().toLongLong(), TI_PO});
    st.GRUPPOscontrino = massimo.isNull() ? 1 : massimo.toInt() + 1;
}

// --- events of the captions used as buttons -----------------------------------------------------

bool frmVenbanco::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) {
        if (o == txtopesos)
            txtopesos_DblClick();
        else if (o == txtincauto)
            txtincauto_DblClick();
        else if (o == txtaccorpa)
            txtaccorpa_DblClick();
        else if (o == txtdaincass)
            txtdaincass_DblClick();
        else if (o == txtschegio)
            txtschegio_DblClick();
        else
            return Form::eventFilter(o, e);
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == txtrical)
            txtrical_Click();
        else if (o == TXTfattura)
            TXTfattura_Click();
        else if (o == Label6)
            Label6_Click();
        else if (o == TXTTOTOPE)
            TXTTOTOPE_Click();
        else if (auto* c = qobject_cast<QLineEdit*>(o); c && c->isEnabled() && !c->isReadOnly() && campoRiga(c))
            c->clear(); // a click into a numeric row field empties it
        return Form::eventFilter(o, e);
    }
    return Form::eventFilter(o, e);
}

void frmVenbanco::collegaPagamento() {
    caselle::dichiara(txtpagato, caselle::Regola::importo());
    using T = forms::TastoCampo;
    // The payment's keys, then the figure filter (a key that is no figure empties the amount), the
    // difference, and the typing: a character at the start replaces the amount, a full stop is
    // the decimal comma.
    campi_->dichiara({.campo = txtpagato,
                      .alTasto = {T::evento(T::Ogni, [this](QKeyEvent* e) { return txtpagato_KeyDown(e); }),
                                  util::filtroCifre(txtpagato, util::Filtro::Semplice),
                                  T::evento(T::Ogni, [this](QKeyEvent* e) { return txtpagato_Differenza(e); }),
                                  util::battituraCifre(txtpagato)}});
    connect(txtpagato, &QLineEdit::textChanged, this, [this] {
        if (txtpagato->text().isEmpty())
            pagatoDigitato_ = false;
        txtpagato_Change();
    });
    // What the cashier typed or pasted, whatever the box's leaving makes of its form.
    connect(txtpagato, &QLineEdit::textEdited, this, [this] { pagatoDigitato_ = true; });
    // The amount shown (the one due, or worked out by F2) is a proposal: entered by a click as by
    // a key, it is selected, and the first digit typed replaces it.
    util::proponeEntrando(txtpagato);
    campi_->dichiara({.campo = TXTGRUSCO, .alTasto = {T::ferma(T::Invio, [this] {
                          if (!TXTGRUSCO->text().isEmpty())
                              TXTGRUSCO_Invio();
                      })}});
}

} // namespace velmo::counter
