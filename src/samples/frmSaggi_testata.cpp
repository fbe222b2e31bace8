// The sample-copy window's operation: showing and clearing the header, a new operation, the
// search box and the navigation buttons, the lock of the header, the deletion, the school choice.
#include "samples/frmSaggi.h"

#include "util/commands.h"
#include "lookup/codici.h"
#include "lookup/ricerca_operazioni.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "posting/annulla_operazione.h"
#include "posting/testata.h"
#include "sales/frmComodo.h"
#include "samples/saggi_liste.h"
#include "samples/saggi_operazione.h"
#include "util/documenti_aperti.h"
#include "util/module1.h"

#include <QApplication>

namespace velmo::samples {

namespace {
// Turns a UTF-8 literal into a QString, so accented captions and SQL texts go through the same
// conversion.
QString s(const char* t) { return QString::fromUtf8(t); }
// An amount of the header. The booked value stays empty while nothing is booked: the archive
// holds 0 there where nothing was ever written.
QString importo(const db::FieldValue& v, bool vuotoSeNulla) {
    // Null and zero count alike as not booked. With vuotoSeNulla false a zero goes on to the
    // format and is shown as a number.
    if (vuotoSeNulla && (v.isNull() || v.cur().isZero()))
        return {};
    return vb::Format(v.cur(), s("0.00"));
}
} // namespace

// Reads the number of the header on display, which can differ from the number typed in
// TXTTESTricerca. An empty or non-numeric box gives 0, which the callers take as no operation.
qint64 frmSaggi::numeroMostrato() const { return TXTNUMOPE->text().toLongLong(); }

OperazioneSaggi frmSaggi::operazione() const {
    OperazioneSaggi o;
    o.operazione = numeroMostrato();
    o.TI_PO = TI_PO;
    o.PRO_GRAMMAMMA = PRO_GRAMMAMMA;
    o.DATAscarico = st.DATAscarico;
    return o;
}

// Every change to the header passes through here first. A lock already held for the number on
// display is enough; one held for another number does not count, and the lock is asked for again.
bool frmSaggi::bloccoPreso() {
    if (!st.OPERAZIONEaperta || numeroMostrato() == 0)
        return false;
    if (blocco_->attivo() && blocco_->testata().operazione == numeroMostrato())
        return true;
    // The header is read again before the lock is asked for, so that the request is made on the
    // row as the archive holds it now and not as it was when first shown.
    RStesta.Requery();
    return blocco_->prende(ctx().UTENTEcorrente, RStesta, s("vlm_01t"));
}

// Opens the operation whose number stands in TXTTESTricerca, so callers must write the number
// there first. It loads the header, the totals and the teacher; the rows page is left to the
// callers, which follow with IMPOSTAcolonnecorpo and CARICAcorpo.
void frmSaggi::MOSTRAtestata() {
    st.OPERAZIONEaperta = true;
    st.TESTATAconfermata = true;
    const qint64 numero = qint64(vb::Val(TXTTESTricerca->text()));
    db::Database& db = *ctx().DBazienda;
    // The number alone does not identify an operation: header and rows are both selected by number
    // and TIPO.
    RStesta = db.openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {numero, TI_PO});
    RScorpo = db.openRecordset(s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ?"), {numero, TI_PO});
    testataAperta_ = true;
    if (RStesta.EOF_())
        return;
    legameTestata_.mostra();
    // The tick comes from the window's state and not from the stored header. NUOVAoperazione sets
    // that state to true before calling here, and AZZERAtestata sets it back to false.
    chkinformativa->setChecked(st.STAMPAinformativa);
    MOSTRAtotali();
    // Must follow the filling of the header boxes, because the teacher is looked up by the code
    // just written in txtCODcli.
    MOSTRAinsegnante();
    st.PIEDEsalvato = true;
    IMPOSTAtastioperazione();
    // Cleared after the boxes are filled, so that a change flagged while filling them is not taken
    // for an edit by the user.
    st.OPERAZIONEmodificata = false;
    ANAGRAFICI->setEnabled(true);
    dnfat->setEnabled(true);
}

// Refreshes the totals boxes alone, from the header recordset already open. Does nothing before
// the first header is opened or when the recordset has no row, since the bound readers go straight
// to its fields.
void frmSaggi::MOSTRAtotali() {
    if (!testataAperta_ || RStesta.EOF_())
        return;
    legameTotali_.mostra();
}

// Declares once which box shows which field. The readers are closures over this window that look
// at RStesta when they are run, so they can be declared before any header is open and they follow
// each new recordset. They keep the field name as a bare pointer, which is why names must be
// string literals.
void frmSaggi::dichiaraTestata() {
    using C = forms::LegameDocumento<TestataSaggi>::Casella;
    // What a box shows of the stored header: a field's text, an amount (the booked one empty
    // while nothing is booked, the others 0,00).
    const auto campo = [this](const char* nome) { return [this, nome] { return RStesta[s(nome)].str(); }; };
    const auto cifra = [this](const char* nome, bool vuotoSeNulla) {
        return [this, nome, vuotoSeNulla] { return importo(RStesta[s(nome)], vuotoSeNulla); };
    };
    const QString zero = s("0");
    legameTestata_.casella(C{.casella = TXTTESTricerca})
        .casella(C{.casella = txtCODcli, .mostra = campo("CLIFOR")})
        .casella(C{.casella = TXTNUMOPE, .mostra = campo("OPERAZIONE")})
        .casella(C{.casella = TXTDATOPE,
                   .mostra =
                       [this] {
                           const db::FieldValue d = RStesta[s("DATA")];
                           return d.isNull() ? QString() : vb::dateText(d.date());
                       }})
        .casella(C{.casella = TXTOPECON, .mostra = campo("OPERCO")})
        .casella(C{.casella = TXTTOTOPE, .nuovo = zero, .mostra = cifra("TOTALEL", false)})
        .casella(C{.casella = TXTTOTPARPRE, .mostra = cifra("TOTALEP", true)})
        // Class and section stay for the next operation, as the teacher's e-mail does.
        .casella(C{.casella = txtCLA, .mostra = campo("CLASSE"), .resta = true})
        .casella(C{.casella = txtsezione, .mostra = campo("SEZIONE"), .resta = true})
        // The school by its name and code; one gone from the registry still shows its code.
        .casella(C{.casella = TXTSCU,
                   .mostra =
                       [this] {
                           // An operation without a school shows an empty box and runs no query.
                           const QString scuola = RStesta[s("SCUOLA")].str();
                           if (scuola.isEmpty())
                               return scuola;
                           const db::Recordset sc = ctx().DBazienda->openRecordset(
                               s("SELECT ISTITUTO FROM vlm_sc WHERE CODICEISTI = ?"), {scuola});
                           return (sc.EOF_() ? QString() : sc[s("ISTITUTO")].str()) + lookup::CODICExlista(scuola);
                       }})
        // The teacher's data come from the registry (MOSTRAinsegnante).
        .casella(C{.casella = Txtdescriz})
        .casella(C{.casella = TXTVIA})
        .casella(C{.casella = TXTCAP})
        .casella(C{.casella = Txtcitta})
        .casella(C{.casella = Txtprov})
        .casella(C{.casella = TXTTELefono})
        .casella(C{.casella = TXTfax})
        .casella(C{.casella = txtcodfisc})
        .casella(C{.casella = txtemail, .resta = true})
        // The running totals of the rows.
        .casella(C{.casella = txttotrig, .nuovo = zero})
        .casella(C{.casella = Txttotpar, .nuovo = zero})
        .casella(C{.casella = txtTOTqua, .nuovo = zero})
        .spunta(chkinformativa, &TestataSaggi::informativa);
    // The totals have a binding of their own so that CAMBIAscheda can refresh them after a
    // recalculation without rewriting the header boxes. TOTALEP follows the same empty-when-zero
    // rule in both bindings.
    legameTotali_.casella(C{.casella = txtartp, .mostra = campo("ARTICP")})
        .casella(C{.casella = txtartv, .mostra = campo("ARTICV")})
        .casella(C{.casella = txtvalp, .mostra = cifra("TOTALEP", true)})
        .casella(C{.casella = txtvalv, .mostra = cifra("TOTALEL", false)});
}

// Fills the teacher's boxes and the list of schools from the code in txtCODcli. NUOVAoperazione
// relies on the list, whose count decides how a new operation goes on.
void frmSaggi::MOSTRAinsegnante() {
    const QString codice = txtCODcli->text();
    const DatiInsegnante d = leggeInsegnante(*ctx().DBazienda, codice);
    // An unknown code is reported and removed from its box, and the method ends before touching
    // the rest.
    if (!d.trovato) {
        MsgBox(s("Attenzione: Insegnante non trovato (") + codice + s(")."), dialogs::vbOKOnly);
        txtCODcli->clear();
        return;
    }
    Txtdescriz->setText(d.nome);
    TXTVIA->setText(d.via);
    Txtcitta->setText(d.citta);
    TXTCAP->setText(d.cap);
    TXTTELefono->setText(d.telefono);
    txtemail->setText(d.email);
    listascuole->clear();
    listascuole->addItems(scuoleInsegnante(*ctx().DBazienda, d.scuole));
    // The first school is preselected; with no schools the index is -1, no selection.
    listascuole->setCurrentIndex(listascuole->count() > 0 ? 0 : -1);
}

void frmSaggi::SBLOCCAoperazione() {
    // Only its holder lets the header go.
    if (st.OPERAZIONEaperta)
        blocco_->rilascia();
}

void frmSaggi::AZZERAtestata() {
    // Must come before OPERAZIONEaperta is cleared below: SBLOCCAoperazione lets the lock go only
    // while that flag is still set.
    SBLOCCAoperazione();
    for (QWidget* w : {static_cast<QWidget*>(LISTAinseg), static_cast<QWidget*>(listascuole),
                       static_cast<QWidget*>(lbllistascuole), static_cast<QWidget*>(lbllistainsegn),
                       static_cast<QWidget*>(CMDIVIO)})
        w->hide();
    ANAGRAFICI->setEnabled(false);
    dnfat->setEnabled(false);
    chkinformativa->show();
    st.OPERAZIONEaperta = false;
    st.STAMPAinformativa = false;
    st.NUMEROriga = 0;
    // Nothing of the operation left stays for the next one: totals, date, school, class and
    // section, the teacher's e-mail included. The booked total goes back to empty, as the window
    // opens.
    legameTestata_.nuovoDocumento();
    legameTotali_.nuovoDocumento();
    IMPOSTAtastiricerca();
    st.MODOcorpo = s("INPUTLIBERO");
    TXTTESTricerca->setFocus();
}

void frmSaggi::CAMBIAscheda() {
    // The article's keys, put aside on the other data, come back with the rows page.
    if (ANAgrafica->currentIndex() != 3 && !tastiArticolo_.empty()) {
        // Each saved key gets back both its caption and its enabled state. The store is then
        // emptied, which marks that nothing is waiting to be restored.
        for (const auto& [k, t] : tastiArticolo_) {
            keyButton(k)->setText(t.first);
            keyButton(k)->setEnabled(t.second);
        }
        tastiArticolo_.clear();
    }
    switch (ANAgrafica->currentIndex()) {
    case 0:
        IMPOSTAtastioperazione();
        TXTTESTricerca->setFocus();
        break;
    case 1:
        // With an article in hand the title, the keys and the focus stay as they are. The keys put
        // aside were already restored above, so the article finds its own again.
        if (st.ARTICOLOcaricato)
            return;
        setWindowTitle(INTESTA_form + s(" - Oper. ") + TXTTESTricerca->text() + s(" del ") + TXTDATOPE->text() +
                       s(" -Insegnante ") + txtCODcli->text() + s("   ") + Txtdescriz->text() + s("   "));
        IMPOSTAtastiricercaarticolo();
        ANAart->setEnabled(true);
        txtcodart->setFocus();
        break;
    case 2:
        // The recalculation comes before the totals are shown, and the keys of the summary are set
        // last.
        RICALCOLAoperazione();
        MOSTRAtotali();
        IMPOSTAtastiriepilogo();
        break;
    default:
        // The other data act on Esc and F4 alone; an article in hand gets its own keys back
        // with the rows page.
        if (st.ARTICOLOcaricato && tastiArticolo_.empty())
            for (int k = 1; k <= 11; ++k)
                tastiArticolo_[k] = {keyButton(k)->text(), keyButton(k)->isEnabled()};
        // The bar is replaced after the keys are put aside. The test for an empty store keeps a
        // second pass on this page from saving this bar over the article's keys.
        barra(kBarraAltri);
        break;
    }
}

// Creates an operation for a teacher chosen in the shared dialog, shows it, and goes on by the
// number of the teacher's schools: one leads straight to the rows, several open the choice ended
// by SALVAsceltascuola, none asks whether to continue.
void frmSaggi::NUOVAoperazione() {
    setEnabled(false);
    // The teacher, picked in the shared dialog and handed back through SELINSEG.
    files::removeFile(sales::percorsoScelta(s("SELINSEG")));
    util::Richiesta q;
    q.modale = true;
    q.membri = {{s("DA_DOVE"), s("SAGGI")}};
    util::commands().run(s("frmComodo"), q);
    QString insegnante = sales::leggeScelta(s("SELINSEG")).trimmed();
    scheda(0);
    setEnabled(true);
    // These two codes count as no choice, just like an empty one.
    if (insegnante == QLatin1String("1234567890") || insegnante == QLatin1String("IOIO"))
        insegnante.clear();
    st.INSEGNANTEscelto = insegnante;
    if (insegnante.isEmpty()) {
        TXTTESTricerca->setFocus();
        return;
    }
    const NuovaOperazione n = samples::NUOVAoperazione(*ctx().DBazienda, insegnante, ctx().DATAlavoro, ctx().UTENTEcorrente);
    if (!n.creata) {
        // A number already in use opens nothing: the next F11 takes the following one.
        TXTTESTricerca->setFocus();
        return;
    }
    st.INSEGNANTEscelto.clear();
    st.STAMPAinformativa = true;
    // MOSTRAtestata takes the number from this box, so it is written before the call.
    TXTTESTricerca->setText(QString::number(n.operazione));
    TXTOPECON->setText(n.operco);
    MOSTRAtestata();
    // The header just written is held by its maker.
    blocco_->tiene(ctx().UTENTEcorrente, RStesta, s("vlm_01t"));
    const int scuole = listascuole->count();
    if (scuole == 1) {
        lbllistascuole->hide();
        listascuole->hide();
        IMPOSTAcolonnecorpo();
        CARICAcorpo();
        st.OPERAZIONEaperta = true;
        scheda(1);
        txtcodart->setFocus();
    } else if (scuole > 1) {
        // No rows are loaded in this branch; SALVAsceltascuola loads them once the school is
        // stored.
        st.MODOcorpo = s("SCELTASCUOLA");
        scheda(2);
        lbllistascuole->show();
        listascuole->show();
        listascuole->setEnabled(true);
        chkinformativa->hide();
        listascuole->setFocus();
        IMPOSTAtastiselezione();
    } else {
        // The second button, No, is the default, so a hasty Enter does not keep an operation
        // without a school. Yes leaves the header open and held.
        const int r = MsgBox(s("Attenzione: Insegnante senza scuola inserita. Continuare comunque ?"),
                             dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
        st.RISPOSTA = QString::number(r);
        if (r != dialogs::vbYes) {
            blocco_->rilascia();
            // The header was already written, so refusing means deleting it. The key comes from n
            // and not from the boxes.
            ctx().DBazienda->execute(s("DELETE FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {n.operazione, TI_PO});
            AZZERAtestata();
            TXTTESTricerca->setFocus();
        }
    }
}

// Lets the user pick an operation from the search dialog. An empty or zero answer leaves the
// operation on display untouched.
void frmSaggi::RICERCAoperazione() {
    const QString numero =
        lookup::RICERCAmovimaga(AZIONI, s("F1"), PRO_GRAMMAMMA, TXTTESTricerca->text(), ARK_TVEN);
    QApplication::processEvents();
    if (numero.isEmpty() || vb::Val(numero) == 0) {
        TXTTESTricerca->setFocus();
        return;
    }
    TXTTESTricerca->setText(numero);
    MOSTRAtestata();
    IMPOSTAcolonnecorpo();
    CARICAcorpo();
    st.OPERAZIONEaperta = true;
    scheda(1);
    txtcodart->setFocus();
}

void frmSaggi::TXTTESTricerca_Invio() {
    if (!vb::IsNumeric(TXTTESTricerca->text())) {
        util::AVVISOricercaoperazione(TXTTESTricerca->text());
        TXTTESTricerca->setFocus();
        return;
    }
    QString programma = PRO_GRAMMAMMA;
    // The result is used here as a test that the operation exists; MOSTRAtestata then opens the
    // number still standing in the box.
    const QString numero = posting::RICERCAtestata(s("TXTOPE"), TI_PO, TXTTESTricerca->text(), programma,
                                                   ARK_TVEN.trimmed().toLower(), st.TIPOscarico);
    if (numero.isEmpty() || !vb::IsNumeric(numero)) {
        util::AVVISOricercaoperazione(TXTTESTricerca->text());
        TXTTESTricerca->setFocus();
        return;
    }
    MOSTRAtestata();
    IMPOSTAcolonnecorpo();
    CARICAcorpo();
    st.OPERAZIONEaperta = true;
}

void frmSaggi::TECMDSPORTA_Click(int indice) {
    // The buttons stay off during the search so that a second click cannot start another one, and
    // they come back before the result is tested, whatever it is.
    PULSANTI->setEnabled(false);
    SBLOCCAoperazione();
    // The typed number is kept aside because AZZERAtestata resets the header's boxes, this one
    // among them, and the search starts from it.
    const QString ricerca = TXTTESTricerca->text();
    AZZERAtestata();
    TXTTESTricerca->setText(ricerca);
    static const char* direzioni[] = {"PR", "IN", "AV", "UL"};
    QString programma = PRO_GRAMMAMMA;
    // The index is held between 0 and 3: 2 gives "AV", and 7 would give "UL" instead of reading
    // past the array.
    const QString numero = posting::RICERCAtestata(s(direzioni[qBound(0, indice, 3)]), TI_PO, ricerca, programma,
                                                   ARK_TVEN.trimmed().toLower(), st.TIPOscarico);
    PULSANTI->setEnabled(true);
    if (!numero.isEmpty() && vb::IsNumeric(numero)) {
        // The number found replaces the starting one, since MOSTRAtestata reads it from here. When
        // nothing is found the window stays cleared with the typed number.
        TXTTESTricerca->setText(numero);
        MOSTRAtestata();
        IMPOSTAcolonnecorpo();
        CARICAcorpo();
        st.OPERAZIONEaperta = true;
    }
    TXTTESTricerca->setFocus();
}

void frmSaggi::ELIMINAoperazione() {
    if (!st.OPERAZIONEaperta || numeroMostrato() == 0)
        return;
    // Nothing is deleted without the lock.
    if (!bloccoPreso()) {
        TXTTESTricerca->setFocus();
        return;
    }
    posting::OperazioneDaEliminare o;
    o.programma = PRO_GRAMMAMMA;
    o.tabella = ARK_TVEN.trimmed().toLower();
    o.operazione = numeroMostrato();
    o.tipo = TI_PO;
    // When the deletion does not go through, the header stays on display and its lock stays held.
    if (posting::ELIMINAoperazione(o)) {
        blocco_->rilascia();
        AZZERAtestata();
    }
    TXTTESTricerca->setFocus();
}

// Ends the choice opened by NUOVAoperazione: stores the school in the header and moves on to the
// rows page.
void frmSaggi::SALVAsceltascuola() {
    if (!bloccoPreso())
        return;
    QString voce = listascuole->currentText();
    const QString scuola = util::ESTRAEcodicelista(voce, false);
    if (!SALVAscuola(*ctx().DBazienda, numeroMostrato(), TI_PO, scuola))
        return; // the archive stayed busy: the choice stays open
    // The school was written directly to the archive, so the open recordset must be read again to
    // hold it.
    RStesta.Requery();
    st.MODOcorpo = s("SCUOLASELEZIONATA");
    lbllistascuole->hide();
    listascuole->hide();
    // The text before " --(" is the name and town put together by voceScuola; the code is then
    // added back in the list form.
    TXTSCU->setText(listascuole->currentText().section(s(" --("), 0, 0).trimmed() + lookup::CODICExlista(scuola));
    IMPOSTAcolonnecorpo();
    CARICAcorpo();
    IMPOSTAtastiricercaarticolo();
    st.OPERAZIONEaperta = true;
    scheda(1);
    txtcodart->setFocus();
}

} // namespace velmo::samples
