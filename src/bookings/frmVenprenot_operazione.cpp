// The shown operation: loading with its lock and its sale entry, the header and customer on
// screen, the new operation (F11), the header save, the key bars of a shown operation, closing.
#include "bookings/frmVenprenot.h"
#include "counter/finestre_vendita.h"

#include "bookings/prenot_operazione.h"
#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/annulla_operazione.h"
#include "posting/blocchi.h"
#include "posting/calcolo.h"
#include "posting/differenza_documento.h"
#include "posting/elimina_vendita.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "util/documenti_aperti.h"
#include "util/module1.h"

#include <QApplication>

namespace velmo::bookings {

using counter::numeroIniziale;
using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }


// A null amount reads as zero, so the box shows a figure with two decimals instead of staying
// empty.
QString formato2(const db::FieldValue& v) { return vb::Format(v.isNull() ? Currency() : v.cur(), s("0.00")); }


// Runs the query anew at each call. Callers use it again after a step that may have written the
// header, because a recordset opened earlier can hold the old values.
db::Recordset testata(qint64 n) {
    return ctx().DBazienda->openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {n});
}
} // namespace

// The window's current operation is whatever number TXTNUMOPE shows, and 0 is treated as none. A
// step that needs the number must therefore run after CARICAoperazione() fills that box and before
// CHIUDEoperazione() clears it.
qint64 frmVenprenot::numeroMostrato() const { return numeroIniziale(TXTNUMOPE->text()); }

// Adds the discount flag and the receipt group to the basic sale. RICALCOLAoperazione() and
// CHIUDEoperazione() use the basic sale without them.
posting::VenditaAperta frmVenprenot::venditaCorrente() const {
    posting::VenditaAperta v = venditaPrenotazioni(numeroMostrato(), st.DATAoperazione);
    v.SCODEoperazione = st.SCONTOdefiscalizzatoope;
    v.GRUPPOscontrino = st.GRUPPOscontrino;
    return v;
}

// Loads the operation whose number is in the search box and returns true only when it is on screen
// and locked. The checks come first, then the lock, then repair, posting and display; any refusal
// goes through rifiuta(), which puts the window back to the search.
bool frmVenprenot::CARICAoperazione() {
    db::Database& db = *ctx().DBazienda;
    const qint64 n = numeroIniziale(TXTTESTricerca->text());
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor undoes the wait cursor and the disabled window on each way out, exceptions
    // included. Qt stacks override cursors, so code below that restores the cursor to show a
    // message must set it again before going on, or the pairs no longer match.
    struct Ripristino {
        frmVenprenot* w;
        ~Ripristino() {
            QApplication::restoreOverrideCursor();
            w->setEnabled(true);
        }
    } ripristino{this};
    // testataAperta_ is cleared first so that SBLOCCAoperazione(), called inside
    // CHIUDEoperazione(), does not try to release a lock that was never obtained. A refusal after
    // the lock is held must release it itself, as the catch below does.
    auto rifiuta = [this] {
        testataAperta_ = false;
        CHIUDEoperazione();
        TXTTESTricerca->setFocus();
        return false;
    };
    txtincmom->setText(s("0"));
    // Marks the rows as changed until RICALCOLAoperazione() has been through them.
    st.RIGHEmodificate = true;
    try {
        db::Recordset t = testata(n);
        if (t.EOF_()) {
            MsgBox(s("Attenzione: Operazione non trovata."), dialogs::vbOKOnly);
            return rifiuta();
        }
        // The invoicing window's operations are refused before any lock is taken.
        if (DAfatturazione(db, n)) {
            setEnabled(true);
            QApplication::restoreOverrideCursor();
            MsgBox(s("Attenzione: Operazione di vendita al banco/fatturazione") + QLatin1Char('\n') +
                       s("Richiamare l'operazione dall'apposito menu."),
                   dialogs::vbOKOnly);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            return rifiuta();
        }
        // Test and set in one write, with the takeover question when another user holds it.
        if (!blocco_->prende(ctx().UTENTEcorrente, t, s("vlm_01t")))
            return rifiuta();
        // Both flags are set only once the lock is held. RICALCOLAoperazione(),
        // VISUALIZZAtestata() and AGGIORNAsaldo() return at once without the flag they test, so
        // these lines must come before those calls.
        st.OPERAZIONEcaricata = true;
        testataAperta_ = true;

        const qint64 importato = RIPARAtestata(db, n);
        // A result other than 0 is the number the operation has in the following year. It is only
        // reported, and loading goes on.
        if (importato != 0) {
            QApplication::restoreOverrideCursor();
            MsgBox(QString::fromUtf8("Attenzione: Operazione già riportata nell'anno successivo.") + QLatin1Char('\n') +
                       s("Operazione numero ") + QString::number(importato),
                   dialogs::vbOKOnly);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        // The header is read again because the recordset opened for the checks dates from before
        // the lock and the repair.
        t = testata(n);
        const QString nota = t[s("NOTE")].str();
        if (ctx().APRInoteprenotazioni == QLatin1String("S") && !nota.trimmed().isEmpty()) {
            QApplication::restoreOverrideCursor();
            MsgBox(nota, dialogs::vbOKOnly);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        txtCODcli->setText(t[s("CLIFOR")].str());
        // From here on numeroMostrato() gives the loaded number. RICALCOLAoperazione() does
        // nothing while it is 0, so this box has to be filled before that call.
        TXTNUMOPE->setText(t[s("OPERAZIONE")].str());
        TXTDATOPE->setText(t[s("DATA")].isNull() ? QString() : vb::dateText(t[s("DATA")].date()));
        // A null or zero accounting number means no entry yet and is shown as an empty box.
        TXTOPECON->setText(t[s("OPERCO")].isNull() || t[s("OPERCO")].toInt() == 0 ? QString() : t[s("OPERCO")].str());
        TXTTOTOPE->setText(formato2(t[s("TOTALEL")]));
        const QDate ultimo = t[s("DATAultaccesso")].isNull() ? QDate() : t[s("DATAultaccesso")].date();
        // A new operation passes an empty date, so its title gets no last access.
        setWindowTitle(captionOperazione(TXTTESTricerca->text(), TXTDATOPE->text(), windowTitle(),
                                         st.OPERAZIONEnuova ? QDate() : ultimo));
        AZZERAimporti();
        st.SCONTOdefiscalizzatoope = t[s("SCODE")].str().toUpper() == QLatin1String("S");

        // Posting comes before display: it can change the stored total, and VISUALIZZAtestata()
        // reads the header afresh afterwards.
        RICALCOLAoperazione();
        VISUALIZZAtestata();
        // The balance is worked out from these two boxes, so they start at 0 for the first
        // AGGIORNAsaldo(). It is called a second time once the movements are loaded, to take the
        // totals as they then stand.
        TXTTOTCRE->setText(s("0"));
        TXTTOTDEB->setText(s("0"));
        AGGIORNAsaldo();
        CALCOLAgrupposcontrino();
        PREPARAlistamovimenti();
        CARICAmovimenti();
        AGGIORNAsaldo();
        // An existing or imported operation shows its stored customer with the panel locked. A new
        // one has none to load, so the panel is opened for typing and the save keys are shown.
        if (!st.OPERAZIONEnuova || st.OPERAZIONEimportata) {
            CARICAcliente();
            IMPOSTAtastioperazione();
        } else {
            ANAgrafica->setEnabled(true);
            ANAGRAFICI->setEnabled(true);
            IMPOSTAtastisalva();
            Txtdescriz->setFocus();
        }
        return true;
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
        // The error may have come before or after the lock was taken. The release has to happen
        // here, since rifiuta() clears the flag that would have let the closing do it.
        blocco_->rilascia();
        return rifiuta();
    }
}

// Posts the shown operation again and takes over the amounts that were saved. If the posting does
// not succeed, the accounting number, the saved amounts and the total on screen stay as they were.
void frmVenprenot::RICALCOLAoperazione() {
    if (!st.OPERAZIONEcaricata || numeroMostrato() == 0)
        return;
    db::Database& db = *ctx().DBazienda;
    const posting::VenditaAperta v = venditaPrenotazioni(numeroMostrato(), st.DATAoperazione);
    const EntrataVendita e = AGGIORNAcontabilita(db, v);
    st.RIGHEmodificate = false;
    if (!e.riuscita)
        return;
    TXTOPECON->setText(QString::number(e.operco));
    // Both sets take the same posted amounts, so right after a posting the current and the
    // previous values agree.
    st.IMPORTIcoge = e.salvati;
    st.IMPORTIcogeold = e.salvati;
    // The total comes from the stored header, not from the posting result, so the box shows what
    // the archive now holds.
    const db::Recordset t = testata(numeroMostrato());
    if (!t.EOF_())
        TXTTOTOPE->setText(formato2(t[s("TOTALEL")]));
}

// Both flags are needed: one says an operation is loaded, the other that its lock was obtained.
// CHIUDEoperazione() therefore calls this before it clears OPERAZIONEcaricata.
void frmVenprenot::SBLOCCAoperazione() {
    if (st.OPERAZIONEcaricata && testataAperta_)
        blocco_->rilascia();
}

void frmVenprenot::AZZERAimporti() { st.IMPORTIcoge.azzera(); }
void frmVenprenot::AZZERAimportiold() { st.IMPORTIcogeold.azzera(); }

// Brings the window back to the empty search state, both after a normal close and after a refused
// load. The archive work comes first because it needs the number and the date still on screen;
// emptying the boxes, releasing the lock and clearing the loaded flag follow.
void frmVenprenot::CHIUDEoperazione() {
    // An operation left without rows keeps no accounting entry.
    if (st.OPERAZIONEcaricata && numeroMostrato() != 0) {
        // Neither exception stops the closing. A refused posting is passed over without a message
        // and a database error is shown, but the boxes are emptied and the lock is released in
        // both cases.
        try {
            TOGLIEentratavuota(*ctx().DBazienda, venditaPrenotazioni(numeroMostrato(), st.DATAoperazione));
        } catch (const posting::PostingRefused&) {
        } catch (const JetError& e) {
            MsgBox(erroreDatabase(e), dialogs::vbCritical);
        }
    }
    AZZERAimporti();
    AZZERAimportiold();
    st.OPERAZIONEimportata = false;
    st.TOTALEparziale = Currency();
    txtvalce->setText(s("0"));
    TXTpIMP->clear();
    chkchiudi->setChecked(false);
    txtCdiffe->setText(s("0"));
    chkinformativa->setChecked(false);
    Bancomat->setChecked(false);
    TXTNUMOPE->clear();
    {
        const db::Recordset cassa = ctx().DBazienda->openRecordset(
            s("SELECT DESCRIZION FROM vlm_con WHERE CODICE = ?"), {ctx().CONTOcassa});
        if (!cassa.EOF_()) {
            // Here the whole entry text is compared, not just its ending. If it is not in the
            // list, the account chosen last stays selected.
            const int i = Conti->findText(cassa[s("DESCRIZION")].str() + lookup::CODICExlista(ctx().CONTOcassa));
            if (i >= 0)
                Conti->setCurrentIndex(i);
        }
    }
    st.OPERAZIONEnuova = false;
    testataModificata_ = false;
    st.ULTIMAriga = 0;
    st.RIGAcontabile = 0;
    for (QLineEdit* e : {txtartp, txtartv, txtuspre, txtusven, txtUScondep, txtusacq, txtvalp, txtvalv, txtusvalven,
                         txtusvalcondep, txtusvalacq, TXTTOTCRE, TXTTOTDEB})
        e->clear();
    txtusvalpre->setText(s("0"));
    for (QLineEdit* e : {TXTDIF, TXTTOTOPE, txttotrig, Txttotpar, txtPdiff})
        e->setText(s("0"));
    TXTTESTricerca->clear();
    legameTestata_.nuovoDocumento();
    for (QLineEdit* e : {txtcodfisc, TXTOPECON, txtCODcli, TXTDATOPE, TXTTOTPARPRE})
        e->clear();
    txtnote->clear();
    COrpo->setRowCount(0);
    MOVImenti->setRowCount(0);
    IMPOSTAtastiricerca();
    // Set after IMPOSTAtastiricerca(), which writes a title of its own.
    setWindowTitle(s("Vendite e prenotazioni (") + QString::number(util::FORMvenditeaperte()) + QLatin1Char(')'));
    st.MODOfinestra = s("INPUTLIBERO");
    st.MODOriga = false;
    // Must come before the next line, since the release tests OPERAZIONEcaricata.
    SBLOCCAoperazione();
    st.OPERAZIONEcaricata = false;
    USATOcont->setChecked(false);
    setEnabled(true);
    if (ANAgrafica->currentIndex() != 0)
        scheda(0);
    TXTTESTricerca->setFocus();
}

// Opens the operation's own note on page 3, with F4 as its save key. Keys 0 and 11 are left as
// they are, and the other keys are switched off so that no row or payment action starts while the
// note is being typed.
void frmVenprenot::APREnotetestata() {
    if (!st.OPERAZIONEcaricata)
        return;
    st.MODOfinestra = s("TEST_NOTE");
    FRMnote->show();
    scheda(3);
    for (int k : {1, 2, 3, 5, 6, 7, 8, 9, 10})
        CMD(k)->setEnabled(false);
    tasto(4, s("F&4 Salva note"), true);
    txtnote->setFocus();
}

// Stores the note without leading and trailing blanks. On an error the text stays in the box and
// the focus does not move, so it can be saved again; on success the focus goes to the Esc key, and
// the page stays open.
void frmVenprenot::SALVAnotetestata() {
    try {
        ctx().DBazienda->execute(s("UPDATE vlm_01t SET NOTE = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                                 {txtnote->toPlainText().trimmed(), numeroMostrato()});
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
        return;
    }
    CMD(0)->setFocus();
}

void frmVenprenot::ELIMINAoperazione() {
    if (!st.OPERAZIONEcaricata || numeroMostrato() == 0)
        return;
    // The request names the operation by program, table, number and type.
    posting::OperazioneDaEliminare o;
    o.programma = PRO_GRAMMAMMA;
    o.tabella = ARK_TVEN.trimmed().toLower();
    o.operazione = numeroMostrato();
    o.tipo = TI_PO;
    o.annullaRigaPropria = posting::ripristinoUsato(o.operazione, o.tipo);
    // The posting core asks its questions and deletes everything in one go; the window then
    // only returns to the search, posting nothing.
    if (posting::ELIMINAoperazione(o)) {
        // Clearing the flag first makes CHIUDEoperazione() skip its accounting step for an
        // operation that no longer exists. It also turns SBLOCCAoperazione() into a no-op, which
        // is why the lock is released by hand on the next line.
        st.OPERAZIONEcaricata = false;
        blocco_->rilascia();
        CHIUDEoperazione();
    }
    TXTTESTricerca->setFocus();
}

void frmVenprenot::ELIMINAincasso(qint64 operazioneContabile) {
    // The payments' own deletion: it also gives back what the payment moved in the header.
    bool eliminato = false;
    try {
        // The namespace prefix is needed: without it the name would resolve to this method instead
        // of the free function. The same holds for NUOVAoperazione() and SALVAtestata() below.
        eliminato = bookings::ELIMINAincasso(*ctx().DBazienda, numeroMostrato(), operazioneContabile,
                                             ctx().UTENTEabilitatomodifiche);
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
    }
    // The whole operation is closed after a successful deletion, so its figures are read afresh
    // when it is next opened. After an error eliminato is still false and the operation stays on
    // screen.
    if (eliminato)
        CHIUDEoperazione();
}

// Obtains a number, then loads the new operation by the same path as an existing one. Only if that
// load succeeds are the generic customer and the company's town proposed.
void frmVenprenot::NUOVAoperazione() {
    db::Database& db = *ctx().DBazienda;
    bookings::NuovaOperazione nuova;
    try {
        nuova = bookings::NUOVAoperazione(db, PRO_GRAMMAMMA, st.DATAoperazione);
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
        TXTTESTricerca->setFocus();
        return;
    }
    // Number 0 means that no operation was created, so the window simply stays on the search.
    if (nuova.numero == 0) {
        TXTTESTricerca->setFocus();
        return;
    }
    TXTOPECON->setText(nuova.operco);
    const qint64 n = nuova.numero;
    const bool esiste = nuova.esiste;
    if (esiste) {
        TXTOPECON->clear();
        MsgBox(QString::fromUtf8("Attenzione: Esiste già una operazione con questo numero."));
        // The counter lagged behind the archive: the operation with that number is shown.
        st.OPERAZIONEnuova = false;
        // Opening by number can itself be refused, for instance when the lock is not granted, so
        // the loaded flag decides between the rows page and the search box.
        apreDaNumero(QString::number(n));
        if (st.OPERAZIONEcaricata)
            scheda(1);
        else
            TXTTESTricerca->setFocus();
        return;
    }
    TXTTESTricerca->setText(QString::number(n));
    // CARICAoperazione() reads the number from the search box and uses this flag to choose the
    // branch with an editable customer. Both must be set before the call; if the load is refused,
    // CHIUDEoperazione() clears them again.
    st.OPERAZIONEnuova = true;
    st.OPERAZIONEimportata = false;
    if (!CARICAoperazione())
        return;
    txtCODcli->setText(s("CL-GE"));
    // The town goes in before the postcode on purpose. Changing TXTCAP fires TXTCAP_cerca(), which
    // gives up when the town is already filled; in the opposite order it would propose a town and
    // province from the postcode.
    txtcitta->setText(st.ditta.CITTAditta);
    TXTCAP->setText(st.ditta.CAPditta);
    TXTPROV->setText(st.ditta.PROVditta);
    ANAGRAFICI->setEnabled(true);
    scheda(0);
    Txtdescriz->setFocus();
}

// The bar is laid out first and key 6 gets its caption afterwards, with "(SI)" when the stored
// note holds more than blanks.
void frmVenprenot::IMPOSTAtastioperazione() {
    barra(kBarraOperazione);
    const db::Recordset t = testata(numeroMostrato());
    const bool nota = !t.EOF_() && !t[s("NOTE")].str().trimmed().isEmpty();
    tasto(6, nota ? s("F&6 Note (SI)") : s("F&6 Note"), true);
}

void frmVenprenot::IMPOSTAtastisalva() { barra(kBarraSalva); }

// Copies the stored header into the boxes. It can also write: a school code that is no longer in
// the archive is removed from the header.
void frmVenprenot::VISUALIZZAtestata() {
    if (!testataAperta_)
        return;
    db::Database& db = *ctx().DBazienda;
    const db::Recordset t = testata(numeroMostrato());
    if (t.EOF_())
        return;
    auto testo = [&t](const char* n) { return t[QLatin1String(n)].str(); };
    // Null gives an empty box here, whereas formato2() shows zero, so a count never stored can be
    // told from a stored one.
    auto conteggio = [&t](const char* n) { return t[QLatin1String(n)].isNull() ? QString() : posting::calcolo::testoImporto(t[QLatin1String(n)].cur()); };
    TXTTOTPARPRE->setText(formato2(t[s("TOTALEP")]));
    txtartp->setText(conteggio("ARTICP"));
    txtartv->setText(conteggio("ARTICV"));
    txtuspre->setText(conteggio("ARTICPU"));
    txtusven->setText(conteggio("ARTICVU"));
    txtUScondep->setText(conteggio("ARTICDU"));
    txtusacq->setText(conteggio("ARTICAU"));
    txtvalp->setText(formato2(t[s("TOTALEP")]));
    txtvalv->setText(formato2(t[s("TOTALEL")]));
    txtusvalpre->setText(formato2(t[s("TOTALEPU")]));
    txtusvalven->setText(formato2(t[s("TOTALEVU")]));
    txtusvalcondep->setText(formato2(t[s("TOTALEDU")]));
    txtusvalacq->setText(formato2(t[s("TOTALEAU")]));
    TXTSCU->setText(testo("SCUOLA"));
    txtcla->setText(testo("CLASSE"));
    txtsezione->setText(testo("SEZIONE"));
    TXTIMPBUO->setText(t[s("TOTALEB")].isNull() ? QString() : posting::calcolo::testoImporto(t[s("TOTALEB")].cur()));
    txtbuocon->setText(testo("BUONO"));
    // An empty date is shown as the blank mask, the same text dichiaraTestata() gives the box for
    // a new operation.
    txtdatconsbuo->setText(t[s("DATABUONO")].isNull() ? s("  /  /    ") : vb::dateText(t[s("DATABUONO")].date()));
    txtnumbuo->setText(testo("NUMEROBUONO"));
    txtnumced->setText(testo("CED1"));
    txtcedcon->setText(testo("CED2"));
    // Replaces the figure set at the top with the sum of two stored totals: TOTALEP 40 and
    // TOTALEPU 10 show 50.
    TXTTOTPARPRE->setText(posting::calcolo::testoImporto(t[s("TOTALEP")].cur() + t[s("TOTALEPU")].cur()));
    txtdescedole->setText(testo("DESCED"));
    txtvalce->setText(t[s("VALCEDVERSATI")].isNull() ? s("0") : posting::calcolo::testoImporto(t[s("VALCEDVERSATI")].cur()));
    txtnote->setPlainText(testo("NOTE"));
    txtfidelity1->setText(testo("fidelity1"));
    txtfidelity2->setText(testo("fidelity2"));
    // The box shows TOTALEL less TOTALEVU: 100 and 30 give 70.00. With a zero TOTALEL the
    // subtraction is skipped and the 0.00 set above stays.
    if (!t[s("TOTALEL")].cur().isZero())
        txtvalv->setText(vb::Format(t[s("TOTALEL")].cur() - t[s("TOTALEVU")].cur(), s("0.00")));
    if (!TXTSCU->text().isEmpty()) {
        const QString codice = TXTSCU->text();
        const db::Recordset sc = db.openRecordset(s("SELECT ISTITUTO FROM vlm_sc WHERE CODICEISTI = ?"), {codice});
        if (!sc.EOF_()) {
            // The box now holds the name followed by the code in list form, no longer the bare
            // code. The reader in dichiaraTestata() takes the code back out when the header is
            // saved.
            TXTSCU->setText(sc[s("ISTITUTO")].str() + lookup::CODICExlista(codice));
        } else {
            MsgBox(s("Attenzione: Codice scuola ") + codice + s(" non trovato in archivio."), dialogs::vbOKOnly);
            TXTSCU->clear();
            // The stored code is emptied along with the box, so the same message does not come
            // back at the next load.
            db.execute(s("UPDATE vlm_01t SET SCUOLA = '' WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {numeroMostrato()});
        }
    }
    if (txtCODcli->text().isEmpty())
        txtCODcli->setText(s("CL-GE"));
    // The box is only ever ticked here; CHIUDEoperazione() is what clears it before another
    // operation is loaded.
    if (testo("USATOCONTABILIZZATO").toUpper() == QLatin1String("S"))
        USATOcont->setChecked(true);
}

// The code CL-GE stands for customers without a record of their own: their name and address are
// kept in the operation's header, while any other customer is read from vlm_cl. The CL-GE record
// must still exist in vlm_cl, because a missing one takes the not-found branch before the code is
// compared.
void frmVenprenot::CARICAcliente() {
    const QString codice = txtCODcli->text();
    const db::Recordset c =
        ctx().DBazienda->openRecordset(s("SELECT * FROM vlm_cl WHERE CODICE = ?"), {codice});
    if (c.EOF_()) {
        MsgBox(s("Attenzione: Cliente non trovato (") + codice + s(")."), dialogs::vbOKOnly);
        // Only the code is cleared; the name and address boxes keep what they hold.
        txtCODcli->clear();
    } else if (codice.toUpper() == QLatin1String("CL-GE")) {
        const db::Recordset t = testata(numeroMostrato());
        if (!t.EOF_()) {
            Txtdescriz->setText(t[s("NOME")].str());
            TXTind->setText(t[s("VIA")].str());
            // As for a new operation, the town is filled before the postcode so that
            // TXTCAP_cerca() proposes nothing over the stored data. The other branch keeps the
            // same order.
            txtcitta->setText(t[s("CITTA")].str());
            TXTCAP->setText(t[s("CAP")].str());
            TXTPROV->setText(t[s("PROV")].str());
            TXTTELefono->setText(t[s("TELEFONO")].str());
            Txtemail->setText(t[s("EMAIL")].str());
            txtpariva->setText(t[s("DOCUMENTO")].str());
        }
    } else {
        Txtdescriz->setText(c[s("RAGSOC")].str());
        TXTind->setText(c[s("VIA")].str());
        txtcitta->setText(c[s("CITTA")].str());
        TXTCAP->setText(c[s("CAP")].str());
        TXTPROV->setText(c[s("PROV")].str());
        TXTTELefono->setText(c[s("TELEFONO")].str());
        Txtemail->setText(c[s("EMAIL")].str());
    }
    ANAGRAFICI->setEnabled(false);
}

// Shows debit less credit and stores whether the operation is still open. It writes to the header
// at each call, even when the operation is only being loaded, so it belongs after the lock.
void frmVenprenot::AGGIORNAsaldo() {
    if (!testataAperta_)
        return;
    bool ok1 = false, ok2 = false;
    const Currency dare = Currency::parse(TXTTOTDEB->text().trimmed().isEmpty() ? s("0") : TXTTOTDEB->text(), &ok1);
    const Currency avere = Currency::parse(TXTTOTCRE->text().trimmed().isEmpty() ? s("0") : TXTTOTCRE->text(), &ok2);
    // A blank or unreadable total counts as zero. Debit 30 and credit 12.50 give 17.50; equal
    // totals show a plain "0".
    const Currency diff = (ok1 ? dare : Currency()) - (ok2 ? avere : Currency());
    TXTDIF->setText(diff.isZero() ? s("0") : vb::Format(diff, s("0.00")));
    colore(TXTDIF, diff > Currency() ? 255 : 65280);
    // Closed exactly when the operation owes nothing (its booked goods less its deposit in hand
    // counted), as its payment page takes it.
    const QString stato = posting::statoDovuto(*ctx().DBazienda, {s("vlm_01t"), numeroMostrato(), s("VF")})
                              .value_or(diff > Currency() ? s("A") : s("C"));
    ctx().DBazienda->execute(s("UPDATE vlm_01t SET TESTPARTITA = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                             {stato, numeroMostrato()});
}

// Each header box once: the member of the header save it fills (stored in the column the data
// lists with it) and its rule; a new operation
// shows them empty (in this order: a class emptied starts voucher and coupons afresh before they
// are emptied too), the voucher's date as an empty date.
void frmVenprenot::dichiaraTestata() {
    using D = DatiTestata;
    // TXTSCU is listed without a member, because its text is not what gets saved. It still takes
    // its place in the order here, and its value is supplied by the reader at the end of the
    // chain.
    legameTestata_.casella({.casella = Txtdescriz, .membro = &D::nome})
        .casella({.casella = TXTind, .membro = &D::via})
        .casella({.casella = TXTSCU})
        .casella({.casella = txtsezione, .membro = &D::sezione})
        .casella({.casella = txtcla, .membro = &D::classe})
        .casella({.casella = txtpariva, .membro = &D::documento})
        .casella({.casella = txtbuocon, .membro = &D::buonoConsegnato})
        .casella({.casella = txtcedcon, .membro = &D::cedoleConsegnate, .regola = caselle::Regola::numero()})
        .casella({.casella = txtnumced, .membro = &D::cedole, .regola = caselle::Regola::numero()})
        .casella({.casella = TXTIMPBUO, .membro = &D::importoBuono, .regola = caselle::Regola::importo()})
        .casella({.casella = TXTCAP, .membro = &D::cap})
        .casella({.casella = txtcitta, .membro = &D::citta})
        .casella({.casella = TXTPROV, .membro = &D::prov})
        .casella({.casella = TXTTELefono, .membro = &D::telefono})
        .casella({.casella = txtfidelity1, .membro = &D::fidelity1})
        .casella({.casella = txtfidelity2, .membro = &D::fidelity2})
        .casella({.casella = Txtemail, .membro = &D::email})
        .casella({.casella = txtdescedole, .membro = &D::descrizioneCedole})
        .casella({.casella = txtnumbuo, .membro = &D::numeroBuono})
        .casella({.casella = txtdatconsbuo, .membro = &D::dataBuono, .nuovo = s("  /  /    ")})
        // The school as its code, whether picked from the list or typed.
        .valore<QString>(
            &D::scuola,
            [this] {
                QString scuola = TXTSCU->text();
                // A text containing " --(" is a list entry and only its code is taken. Anything
                // else is taken as a typed code, without the blanks around it.
                return scuola.contains(s(" --(")) ? util::ESTRAEcodicelista(scuola, false) : scuola.trimmed();
            },
            TXTSCU);
    // The rules are passed to campi_, which is null until the constructor has built it, so this
    // has to run after that point.
    legameTestata_.dichiaraRegole(campi_.get());
}

// Gathers the boxes through the bindings of dichiaraTestata() and saves them in one call. On a
// database error it stops there, leaving the movements, the balance and the typed values as they
// were.
void frmVenprenot::SALVAtestata() {
    if (!testataAperta_)
        return;
    const DatiTestata d = legameTestata_.leggi();
    try {
        bookings::SALVAtestata(*ctx().DBazienda, numeroMostrato(), d, ctx().DATAlavoro);
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
        return;
    }
    // The movements are reloaded before the balance, since AGGIORNAsaldo() works from the totals
    // on screen and then stores the open or closed state.
    CARICAmovimenti();
    AGGIORNAsaldo();
}

// Gives the group number for the next receipt, one above the highest stored for this operation: 3
// gives 4, and no stored group (a null maximum) gives 1. venditaCorrente() passes it on with the
// sale.
void frmVenprenot::CALCOLAgrupposcontrino() {
    const QVariant g = ctx().DBazienda->scalar(
        s("SELECT MAX(GRSCONTRINO) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {numeroMostrato()});
    st.GRUPPOscontrino = (g.isNull() ? 0 : g.toInt()) + 1;
}

} // namespace velmo::bookings
