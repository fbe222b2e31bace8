// The counter-sale window's customer data: the boxes of "Dati anagrafici", the postcode lookup,
// the occasional customer, and the hand-overs to the checkout procedures that move a sale to a
// customer (suspended operation, invoice, merge) and to the receipt drivers.
#include "counter/frmVenbanco.h"

#include "counter/banco_cliente.h"
#include "counter/banco_fattura.h"
#include "counter/occasionale.h"
#include "counter/scontrino_dati.h"
#include "lookup/controlli.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "posting/accorpa_vendita.h"
#include "posting/elimina_vendita.h"
#include "posting/punti_fidelity.h"
#include "posting/scontrino_cartaceo.h"
#include "registries/valore_proposto.h"
#include "util/commands.h"
#include "util/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace velmo::counter {

using posting::CampiRiepilogo;
using posting::ELIMINAoperazione;
using posting::EsitoAccorpa;
using posting::PREPARAriepilogo;
using posting::clienteSceltoAccorpa;

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }
} // namespace

void frmVenbanco::collegaCliente() {
    using T = forms::TastoCampo;
    // The name: Enter moves on, F4 saves, the other function keys do nothing while a name is
    // typed; shown only, it passes them to the bar as the header's other boxes do.
    campi_->dichiara({.campo = Txtdescriz,
                      .alTasto = {T::ferma(T::Invio, [this] { prossimoCampo(Txtdescriz); }),
                                  T::funzione([this](int k) {
                                      if (k == 4 || Txtdescriz->isReadOnly())
                                          tasti_->esegui(k);
                                      return true;
                                  }),
                                  T::nulla(Qt::Key_F12)}});
    // The postcode is looked up on every key, with the text from before the key.
    campi_->dichiara({.campo = TXTCAP, .alTasto = {T::poi(T::Ogni, [this] { TXTCAP_cerca(); })}});
    // Shown only, a customer's box takes no typing: the person is told how a customer is given,
    // once each time the box is entered.
    for (QLineEdit* e : ANAGRAFICI->findChildren<QLineEdit*>())
        if (e != txtCODcli)
            campi_->dichiara({.campo = e, .alTasto = {T::se(T::Carattere, [this, e] {
                                               if (!e->isReadOnly())
                                                   return false;
                                               if (clienteDetto_ != e) {
                                                   clienteDetto_ = e;
                                                   MsgBox(comeSiDaIlCliente(), dialogs::vbOKOnly + dialogs::vbInformation);
                                               }
                                               return true;
                                           })}});
}

QString frmVenbanco::comeSiDaIlCliente() {
    return QString::fromUtf8("Il cliente della vendita si sceglie dal Piede: \"F1 (da tastiera) o clik qui per operaz. "
                             "SOSPESA\" oppure \"Emissione fattura\"; scelto il cliente generico, qui si digitano i "
                             "dati del cliente occasionale e F4 li salva.");
}

void frmVenbanco::TXTCAP_cerca() {
    const QString risultato = lookup::CONTROLLACAP(TXTCAP->text());
    if (!txtcitta->text().isEmpty() || risultato.isEmpty())
        return;
    // Proposed: what the person types into the box next replaces it.
    QString voce = risultato;
    registries::proponi(txtcitta, util::ESTRAEcodicelista(voce, true));
    if (TXTPROV->text().isEmpty()) {
        voce = risultato;
        registries::proponi(TXTPROV, util::ESTRAEcodicelista(voce, false));
    }
}

// --- hand-overs to the checkout of the counter sale ---------------------------------------------

QList<int> frmVenbanco::righeLista() const {
    QList<int> righe;
    for (int r = 0; r < COrpo->rowCount(); ++r)
        if (const QTableWidgetItem* it = COrpo->item(r, 0); it && !it->data(Qt::UserRole).toString().isEmpty())
            righe << it->data(Qt::UserRole).toInt();
    return righe;
}

// In the order a new sale empties them, each stored in the column the data lists with its
// member; the province and the tax code are emptied with them but not saved here. The e-mail box keeps the last customer's address for the next sale.
void frmVenbanco::dichiaraCliente() {
    using D = DatiCliente;
    legameCliente_.casella({.casella = Txtdescriz, .membro = &D::Txtdescriz})
        .casella({.casella = txtvia, .membro = &D::TXTVIA})
        .casella({.casella = TXTCAP, .membro = &D::TXTCAP})
        .casella({.casella = txtcitta, .membro = &D::Txtcitta})
        .casella({.casella = TXTPROV})
        .casella({.casella = txtcodfisc})
        .casella({.casella = Txtpiva, .membro = &D::Txtpiva})
        .casella({.casella = TXTTELefono, .membro = &D::TXTTELefono})
        .valore<QString>(&D::txtemail, [this] { return Txtemail->text(); }, Txtemail);
}

DatiCliente frmVenbanco::datiCliente() const { return legameCliente_.leggi(); }

bool frmVenbanco::mostraSceltaCliente() {
    // The shared customer picker, when this program has it; it leaves its answer in the
    // per-user hand-off file.
    preparaSceltaCliente(ctx().PERCORSOprogramma, ctx().UTENTEcorrente);
    util::Richiesta q;
    q.modale = true;
    q.membri = {{s("DA_DOVE"), s("VENBANCO")}, {s("CAMPOmodifica"), st.CAMPOmodifica}};
    return util::commands().run(s("frmComodo"), q);
}

void frmVenbanco::SALVAclienteoccasionale() {
    TEricerca->setEnabled(true);
    ANAGRAFICI->setEnabled(false);
    DatiCliente d = datiCliente();
    // The receipt of the window, as after a collection: it also clears the sale's running boxes.
    const EsitoOccasionale e = counter::SALVAclienteoccasionale(
        *ctx().DBazienda, venditaAperta(), s("CL-GE"), righeLista(), static_cast<qint32>(TXTOPECON->text().toLongLong()),
        d, st.salvati, Bancomat->isChecked() ? 1 : 0, [this] { EMETTEscontrino(); }, st.STATOfinestra,
        st.CAMPOmodifica);
    if (!e.eseguito) {
        // The customer is still being typed: no other sale can be searched meanwhile.
        TEricerca->setEnabled(false);
        ANAGRAFICI->setEnabled(true);
        return;
    }
    TXTNUOCLI->setText(e.TXTNUOCLI);
    for (auto* rs : {RStesta.get(), RSiva.get(), RScorpo.get(), RScoge.get()})
        if (rs)
            rs->Requery();
    scheda(1);
    AGGIORNAsaldo(); // what the sale holds once the customer took its rows
    // The tab handler leaves this change to us: from the key as from the button the sale goes on
    // at the article code, before any key typed meanwhile is read.
    IMPOSTAtastiarticolo();
    txtcodart->setFocus();
    QApplication::processEvents();
}

bool frmVenbanco::clienteOccasionaleDigitato() const {
    for (const QLineEdit* e : {Txtdescriz, txtvia, txtcodfisc, Txtpiva, TXTTELefono, TXTfax})
        if (!e->text().trimmed().isEmpty())
            return true;
    return txtcitta->text() != st.CITTAditta || TXTCAP->text() != st.CAPditta || TXTPROV->text() != st.PROVditta;
}

void frmVenbanco::lasciaClienteOccasionale() {
    // Saved from its own page, as F4 saves it; a box that refuses what it holds keeps the page.
    ANAgrafica->setCurrentIndex(0);
    if (caselle::applicaTutte(ANAgrafica->widget(0))) {
        SALVAclienteoccasionale();
        if (st.STATOfinestra != QLatin1String("INSERISCEGENERICO"))
            return;
    }
    if (ANAgrafica->currentIndex() == 0 && !ANAgrafica->widget(0)->isAncestorOf(QApplication::focusWidget()))
        Txtdescriz->setFocus();
}

void frmVenbanco::ASSEGNAcliente(const QString& scopo) {
    setEnabled(false);
    st.CAMPOmodifica = scopo == QLatin1String("OPERAZIONESOSPESA") ? scopo : s("EMETTIFATTURA");
    mostraSceltaCliente();
    scheda(2);
    setEnabled(true);
    AZIONI->setEnabled(true);
    const RispostaCliente r = leggiSceltaCliente(*ctx().DBazienda, ctx().PERCORSOprogramma, ctx().UTENTEcorrente);
    if (r.scelta == SceltaCliente::Nessuno) {
        txtpagato->setFocus();
        return;
    }
    if (r.scelta == SceltaCliente::Generico) {
        st.STATOfinestra = s("CLIENTEGENERICO");
        scheda(0);
        return;
    }
    DatiCliente d = datiCliente();
    const EsitoTrasforma e =
        TRASFORMAvendita(*ctx().DBazienda, venditaAperta(), st.CAMPOmodifica, righeLista(), r.CLIENTEassegnato,
                         static_cast<qint32>(TXTOPECON->text().toLongLong()), d, st.salvati, Bancomat->isChecked() ? 1 : 0);
    if (!e.eseguito) {
        txtpagato->setFocus();
        return;
    }
    TXTNUOCLI->setText(notaNuovoCliente(r.CLIENTEassegnato, r.ragsoc));
    st.CAMPOmodifica.clear();
    EMETTEscontrino();
    for (auto* rs : {RStesta.get(), RSiva.get(), RScorpo.get(), RScoge.get()})
        if (rs)
            rs->Requery();
    scheda(1);
    AGGIORNAsaldo(); // what the sale holds once the customer took its rows
    txtcodart->setFocus();
}

void frmVenbanco::ACCORPAvendita() {
    mostraSceltaCliente();
    scheda(2);
    const QString cliente = clienteSceltoAccorpa(ctx().PERCORSOprogramma, ctx().UTENTEcorrente);
    if (cliente.isEmpty()) {
        txtpagato->setFocus();
        return;
    }
    QString nota = TXTNUOCLI->text();
    const EsitoAccorpa e = posting::ACCORPAvendita(*ctx().DBazienda, venditaAperta(), cliente, righeLista(),
                                                   static_cast<qint32>(TXTOPECON->text().toLongLong()),
                                                   Bancomat->isChecked() ? 1 : 0, nota);
    TXTNUOCLI->setText(nota);
    if (!e.eseguito) {
        txtpagato->setFocus();
        return;
    }
    for (auto* rs : {RStesta.get(), RSiva.get(), RScorpo.get(), RScoge.get()})
        if (rs)
            rs->Requery();
    // The sale goes on empty, at the rows and the article code for the next customer's scan.
    COrpo->setRowCount(0);
    for (QLineEdit* e : {txtstorno, txtdaincass, txtTOTqua})
        e->setText(s("0"));
    st.INCASSOpreparato = false;
    st.FASEincasso = false;
    CARICAcliente();
    scheda(1);
    TXTNUOCLI->setText(nota);
    AGGIORNAsaldo();
    txtcodart->setFocus();
}

void frmVenbanco::STAMPAricevutavendita(const QString& modo) {
    rinnovaTestata();
    CampiRiepilogo c;
    c.txtartv = txtartv->text();
    c.txtvalv = txtvalv->text();
    c.txtartp = txtartp->text();
    c.txtvalp = txtvalp->text();
    c.txtusvalpre = txtusvalpre->text();
    c.txtusvalacq = txtusvalacq->text();
    c.txtusvalcondep = txtusvalcondep->text();
    c.txtusvalven = txtusvalven->text();
    QString m = modo;
    posting::STAMPAricevutavendita(m, st.PRGricevuta, RStesta.get(), RScorpo.get(), RSiva.get(), RScoge.get(),
                                   st.OPERAZIONEnuova, PREPARAriepilogo(c, st.importi));
}

void frmVenbanco::APREfilescontrino() {
    if (TXTNUMOPE->text().isEmpty())
        return;
    counter::APREfilescontrino(ctx().REGCASSAtipo, ctx().PERCORSOazienda, ctx().UTENTEcorrente,
                               TXTNUMOPE->text().toLongLong(), st.GRUPPOscontrino);
}

void frmVenbanco::aggiungePuntiFidelity() {
    // The receipt's rows earn the points of the card chosen for the sale; rows of an earlier
    // receipt already counted are never counted again.
    if (st.CARTAfidelity.isEmpty() || TXTNUMOPE->text().isEmpty())
        return;
    try {
        posting::FIDELITYaggiunge(*ctx().DBazienda, st.GRUPPOscontrino, TXTNUMOPE->text().toLongLong(), st.CARTAfidelity);
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: punti della fidelity card non aggiunti (") + e.description() +
                   QStringLiteral(")."),
               dialogs::vbOKOnly);
    }
}

void frmVenbanco::mostraDatiScontrino(const QString& gruppo) {
    counter::VISUALIZZAscontrino(ctx().PERCORSOazienda, ctx().UTENTEcorrente, gruppo);
}

bool frmVenbanco::eliminaOperazione() {
    if (!RStesta)
        return false;
    const bool eliminata = ELIMINAoperazione(*ctx().DBazienda, venditaAperta(), ctx().UTENTEabilitatomodifiche);
    if (!eliminata) {
        // Declined or refused: the sale is as it was, the window goes on showing it.
        for (auto* rs : {RStesta.get(), RScorpo.get(), RSiva.get(), RScoge.get()})
            if (rs)
                rs->Requery();
    }
    return eliminata;
}

} // namespace velmo::counter
