// Finding a customer's operation from the header page (F1 by name, F10 by part of the name, F7
// by school and class) and bringing a customer of last year into this year (F4, or when a
// search finds nothing and last year's archive is there). The import itself is prenot_annoprec.
// Looking back: the customer's operation of last year in the card viewer, and last year's
// adoptions of an article of the lists.
#include "bookings/frmVenprenot.h"
#include "platform/qtapp.h"

#include "articles/liste_articolo.h"
#include "bookings/prenot_adozioni.h"
#include "bookings/prenot_annoprec.h"
#include "bookings/prenot_vociliste.h"
#include "lookup/memoria.h"
#include "lookup/ricerca.h"
#include "lookup/ricerca_operazioni.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "registries/frmHelp.h"

#include <QApplication>

namespace velmo::bookings {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

void frmVenprenot::RICERCAcliente(const QString& tastoRicerca) {
    keyBar()->setEnabled(false);
    // Kept so that PRO_GRAMMAMMA can be put back once the list search is over; the rest of the
    // window then finds the value it had before, whatever the search leaves there.
    const QString menu = PRO_GRAMMAMMA;
    // A choice of last year left by an earlier search would otherwise be read below as the result
    // of this one.
    lookup::cancellaANNOPREC();
    QString valore = TXTTESTricerca->text();
    if (tastoRicerca == QLatin1String("F7")) {
        QString scuola;
        {
            qtapp::Clessidra c;
            QString inizio, tipo = s("SCUOLE"), filtro, lista = s("H-SCU"), ordine = s(" order by ISTITUTO "),
                            modo = s("UGUALE"), finestra;
            int catalogo = 0, unifica = 0;
            scuola = lookup::RICERCAanagrafiche(s("istituto"), inizio, tipo, filtro, lista, ordine, catalogo, unifica,
                                                modo, finestra);
        }
        keyBar()->setEnabled(true);
        if (scuola.isEmpty()) {
            TXTTESTricerca->setFocus();
            return;
        }
        // A box that returns no value counts as empty text, and empty text does not stop the
        // search: it runs on the whole school, as with 0.
        const QString classe =
            InputBox(s("Ricerca clienti della scuola \n") + scuola +
                         s("\n\n\nDigitare la classe da ricercare \nDigitare 0 per la ricerca di tutte le classi. "),
                     s("Selezione della classe "), QString())
                .value_or(QString());
        valore = scuola;
        // Typing 3 gives the search key school, "-_-", 3. An empty text, 0 or 8 falls outside 1 to
        // 7 and leaves the school alone as the key, so the classes are not told apart.
        const double n = vb::Val(classe);
        if (n >= 1 && n <= 7)
            valore = scuola + s("-_-") + classe;
    }
    QString risposta;
    {
        qtapp::Clessidra c;
        risposta = lookup::RICERCAmovimaga(tastoRicerca, PRO_GRAMMAMMA, valore, ARK_TVEN);
    }
    keyBar()->setEnabled(true);
    PRO_GRAMMAMMA = menu;
    // Just the presence of the hand-off counts here. Its content is not kept, because
    // IMPORTAclienteannoprec runs a list of its own with F4 and reads the hand-off of that one.
    const bool passaggio = lookup::LEGGEannoprec().has_value(); // read and gone
    const Context& c = ctx();
    const bool annoPrecedente = !c.PERCORSOannoprec1.isEmpty() && c.ANNOPREC1aperto;
    // With last year's archive open, an empty answer leads to the question about searching there,
    // with No as the default button. Without the archive the same empty answer falls through to
    // the plain return to the search box further down.
    if (!passaggio && annoPrecedente) {
        if (risposta.isEmpty()) {
            if (MsgBox(s("Nominativo non trovato, si vuole continuare la ricerca nell'anno precedente ?"),
                       dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbNo) {
                TXTTESTricerca->setFocus();
                return;
            }
            const QString numero = IMPORTAclienteannoprec();
            if (numero.isEmpty()) {
                TXTTESTricerca->setFocus();
                return;
            }
            MOSTRAimportato(numero);
            return;
        }
        // Opened as by its number: with its rows.
        apreDaNumero(risposta);
        if (st.OPERAZIONEcaricata)
            scheda(0);
        TXTTESTricerca->setFocus();
        return;
    }
    if (passaggio) {
        const QString numero = IMPORTAclienteannoprec();
        if (numero.isEmpty()) {
            TXTTESTricerca->setFocus();
            return;
        }
        MOSTRAimportato(numero);
        return;
    }
    if (risposta.isEmpty()) {
        TXTTESTricerca->setFocus();
        return;
    }
    apreDaNumero(risposta);
    if (!st.OPERAZIONEcaricata) {
        TXTTESTricerca->setFocus();
        return;
    }
    scheda(0);
    // The boxes are enabled before the focus is set, since Qt gives no focus to a disabled widget.
    ANAGRAFICI->setEnabled(true);
    txtcla->setEnabled(true);
    txtcla->setFocus();
    CMD(4)->setEnabled(true);
}

QString frmVenprenot::IMPORTAclienteannoprec() {
    // Returns the number of the operation created this year as text, or an empty text when nothing
    // was imported: archive missing, choice given up, no readable hand-off or a database error.
    // Both searches that call it test for the empty text and go back to the search box.
    const Context& c = ctx();
    if (c.PERCORSOannoprec1.isEmpty() && !c.ANNOPREC1aperto) {
        MsgBox(s("Attenzione: Archivi anno precedente non trovati."));
        return {};
    }
    const QString menu = PRO_GRAMMAMMA;
    QString scelta;
    {
        qtapp::Clessidra cl;
        scelta = lookup::RICERCAmovimaga(s("F4"), PRO_GRAMMAMMA, TXTTESTricerca->text(), ARK_TVEN);
    }
    PRO_GRAMMAMMA = menu;
    keyBar()->setEnabled(true);
    if (scelta.isEmpty()) {
        lookup::cancellaANNOPREC();
        TXTTESTricerca->setFocus();
        return {};
    }
    // Without the list's hand-off there is no operation to read: no archive is touched.
    const std::optional<QString> riga = lookup::LEGGEannoprec();
    QString operazione, cliente;
    // The test of riga comes first, so that an absent hand-off is never dereferenced.
    if (!riga || !leggeSceltaAnnoPrecedente(*riga, operazione, cliente)) {
        TXTTESTricerca->setFocus();
        return {};
    }
    TXTTESTricerca->setText(operazione);
    QString ricerca = operazione;
    qint64 nuova = 0;
    try {
        const db::DatabasePtr prec = apreAnnoPrecedente();
        if (!prec)
            return {};
        nuova = IMPORTAcliente(*c.DBazienda, *prec,
                               {static_cast<qint64>(vb::Val(operazione)), cliente, st.ditta.SOLOanagraficaannoprec},
                               ricerca);
        // apreAnnoPrecedente may hand out the connection the context already holds. That one stays
        // open for its other users; a connection opened just for this import is closed here.
        if (prec != c.DBannoprec1)
            prec->close();
    } catch (const JetError& e) {
        // The error ends here: the box is emptied and the empty result makes the caller stop as if
        // nothing had been chosen.
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
        TXTTESTricerca->clear();
        return {};
    }
    TXTTESTricerca->setText(ricerca);
    return nuova ? QString::number(nuova) : QString();
}

void frmVenprenot::MOSTRAimportato(const QString& numero) {
    // CARICAoperazione takes no argument, so the number and the two flags have to be in place
    // before it is called.
    TXTTESTricerca->setText(numero);
    // Shown like a new operation: F4 saves the checked customer data and opens the rows.
    st.OPERAZIONEnuova = true;
    st.OPERAZIONEimportata = true;
    if (!CARICAoperazione()) {
        TXTTESTricerca->setFocus();
        return;
    }
    scheda(0);
    IMPOSTAtastioperazione();
    st.MODOfinestra = s("TEMODIFICA");
    ANAGRAFICI->setEnabled(true);
    IMPOSTAtastisalva();
    txtcla->setFocus();
}

namespace {
bool annoPrecedenteAperto() {
    if (ctx().PERCORSOannoprec1.isEmpty() || !ctx().ANNOPREC1aperto) {
        MsgBox(s("Attenzione: Archivi anno predecente inesistenti."));
        return false;
    }
    return true;
}
} // namespace

void frmVenprenot::VISUALIZZAannoprecedente() {
    db::Database& db = *ctx().DBazienda;
    // This year's operation carries in OPE_AP the number of the customer's operation of last year.
    // A value that does not convert to a number gives 0, which is treated below as no movement
    // last year.
    const qint64 vecchia =
        db.scalar(s("SELECT OPE_AP FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {numeroMostrato()}).toLongLong();
    if (!annoPrecedenteAperto())
        return;
    if (vecchia == 0) {
        MsgBox(s("Attenzione: Nominativo non movimentato nell'anno precedente."));
        return;
    }
    // The window takes no input while the card is up. It is enabled again on both ways out, and on
    // an error before the message is shown.
    setEnabled(false);
    try {
        const db::DatabasePtr prec = apreAnnoPrecedente();
        if (prec) {
            registries::RichiestaScheda r;
            r.tipoScheda = s("SCHE-VEAP");
            r.codice1 = QString::number(vecchia);
            r.sorgente = s("vlm_01c");
            r.ordine = s(" order by NUMRIG ");
            r.campo1 = s("OPERAZIONE");
            r.archivio = prec;
            // MIORS2 is filled between preparing the card and showing it, so the adoptions belong
            // to the request just prepared; a refused request shows nothing.
            if (registries::PREPARAhelp(r)) {
                // The adoptions of the class the pupil attended last year, after the card.
                registries::help().MIORS2 = ADOZIONIclasseprecedente(db, codiceScuola(TXTSCU->text()), txtcla->text());
                registries::mostraHelp();
            }
            // The card reads from prec, so the connection is closed after the viewer has been
            // shown, and again not when it is the context's own.
            if (prec != ctx().DBannoprec1)
                prec->close();
        }
    } catch (const JetError& e) {
        setEnabled(true);
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
        return;
    }
    setEnabled(true);
    activateWindow();
}

void frmVenprenot::VISUALIZZAadozioniarticolo(const QString& codice) {
    if (!annoPrecedenteAperto())
        return;
    // The code passed in just decides whether an article is selected. The lookup itself takes the
    // code and barcode from the entry boxes, which must already hold that article.
    if (codice.isEmpty()) {
        MsgBox(s("Attenzione: Nessun articolo selezionato."));
        return;
    }
    setEnabled(false);
    try {
        articles::VEDEadozioni(txtcodart->text(), txtbar->text(), true);
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
    }
    setEnabled(true);
    activateWindow();
}

} // namespace velmo::bookings
