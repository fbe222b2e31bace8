// The order-entry window's panel: the entry fields, the article brought in by code, search or
// list row, its counters, the order line written by F9, the changes of minimum stock and stock,
// the variants, the list fill and the search in the list.
#include "orders/frmInsordini.h"
#include "orders/campi_articolo.h"
#include "util/battitura_cifre.h"
#include "util/catena_riga.h"

#include "articles/articolo_record.h"
#include "articles/codice_articolo.h"
#include "articles/finestra_articolo.h"
#include "articles/finestre.h"
#include "articles/liste_articolo.h"
#include "articles/ricerca_articoli.h"
#include "lookup/codici.h"
#include "orders/frmInsordinipara.h"
#include "orders/righe_ordine.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "posting/anagrafica_art.h"
#include "posting/magazzino_comune.h"
#include "sales/campi_regole.h"
#include "sales/frmVendite_campo.h"
#include "util/module1.h"

#include <QHash>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace velmo::orders {

using vb::Currency;

namespace {
// Decodes literals as UTF-8, so the accented letters in the messages show correctly.
QString s(const char* t) { return QString::fromUtf8(t); }
bool numerico(const QString& t) { return posting::magazzino::numerico(t); }
Currency valore(const QString& t) { return posting::magazzino::valore(t); }
QString testo(Currency c) { return articles::finestre::testo(c); }

} // namespace

// Enter walks a ring through the order fields: quantity, price, discount, special code, note and
// back to quantity. The barcode box joins it at the note. A box with no entry in invio_ and no
// case of its own in tastoCampo swallows Enter without moving.
void frmInsordini::preparaCampi() {
    invio_[txtbar] = txtnote;
    invio_[txtqua] = txtpre;
    invio_[txtpre] = TXTSCO1;
    invio_[TXTSCO1] = TXTcodspec;
    invio_[TXTcodspec] = txtnote;
    invio_[txtnote] = txtqua;
    using P = util::riga::Posto;
    // An order's quantity may be none, its price takes no minus.
    util::riga::dichiara(util::CaselleRiga<>{
        {txtqua, P::Quantita, {}, util::riga::regola(P::Colli)},
        {txtpre, P::Prezzo, {}, util::riga::senzaSegno(util::riga::regola(P::Prezzo))},
        {TXTSCO1, P::Sconto},
    });
    using T = forms::TastoCampo;
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        e->installEventFilter(this);
        std::vector<T> tasti{T::evento(T::Ogni, [this, e](QKeyEvent* k) { return tastoCampo(e, k); })};
        // The figures typed as figures; the special code takes any character as one.
        // The quantity moves on to the price as its decimals are typed, both figures.
        if (e == txtqua)
            tasti.push_back(util::tastoQuantita(txtqua, txtpre, [this] {
                // No automatic move while code is filling the boxes, nor while either box holds
                // text that is not a number.
                return !riempimento_ && numerico(txtqua->text()) && numerico(txtpre->text());
            }));
        else if (tra(e, {txtpre, TXTSCO1}))
            tasti.push_back(util::tastoCifre(e));
        else if (e == TXTcodspec)
            tasti.push_back(util::battituraCifre(e));
        tastiPropri(e, std::move(tasti));
    }
    // The supplier's list moves on to the quantity once it names a supplier; the function keys do
    // nothing there, nor on the check box.
    tastiPropri(Fornitori, {T::nulla(T::Funzione), T::ferma(T::Invio, [this] {
                                // Text that yields no supplier code keeps the focus in the
                                // supplier box.
                                QString t = Fornitori->currentText();
                                if (!util::ESTRAEcodicelista(t, false).isEmpty())
                                    fuocoQuantita();
                            })});
    tastiPropri(chklostesso, {T::nulla(T::Funzione)});
}

// Returns true when the key is used up and false to let the box handle it. Function keys and Enter
// are used up even when the box has no action for them, so they go no further.
bool frmInsordini::tastoCampo(QLineEdit* box, QKeyEvent* e) {
    const int k = e->key();
    if (sales::campo::tastoF(e)) {
        // Qt numbers the function keys in sequence, so F1 gives 1 and F9 gives 9, the numbers the
        // key bar and the ESEGUE methods use.
        const int n = k - Qt::Key_F1 + 1;
        // A key shown grey does nothing, from the boxes as from its button.
        if (QPushButton* b = keyBar()->button(n); b && !b->isEnabled())
            return true;
        // The code box runs the window's general key actions. The order fields go straight to the
        // order-phase commands.
        if (box == txtcodart) {
            ESEGUEtasto(n);
        } else if (tra(box, {txtqua, txtpre, TXTcodspec, txtnote, TXTSCO1})) {
            // F6 and F9 do nothing in the discount box, so the order line cannot be written from
            // there.
            if (box == TXTSCO1 && (n == 6 || n == 9))
                return true;
            esegui([this, n] { ESEGUEtastoordine(n); });
            // Commands leave the user in the box they started from. F9 is left out because
            // INSERISCEordine puts the focus on the field that needs correcting, and setting it
            // here would undo that. The window may also have been closed or hidden by the command.
            if (!chiusa_ && isVisible() && n != 9)
                box->setFocus();
        } else if (tra(box, {txtgen1, txtgen2}) && n == 10) {
            esegui([this] { SCEGLIEvariante(); });
        }
        return true;
    }
    if (sales::campo::invio(e)) {
        if (box == txtcodart) {
            esegui([this] { CODICE_Invio(); });
        } else if (box == txtgen1) {
            esegui([this] { CARICAvariante(); });
            // CARICAvariante jumps to the quantity when it finds a record; the focus set here
            // comes after it, so that the second variant box or the barcode comes next.
            if (txtgen2->isEnabled() && txtgen2->isVisible())
                txtgen2->setFocus();
            else
                txtbar->setFocus();
        } else if (box == txtgen2) {
            // The second variant part is optional: with nothing in it the figures already loaded
            // stay as they are.
            if (!txtgen2->text().isEmpty())
                esegui([this] { CARICAvariante(); });
            txtbar->setFocus();
        } else if (QLineEdit* dopo = invio_.value(box)) {
            dopo->setFocus();
        }
        return true;
    }
    // Up and Down are swallowed in the order fields; other keys reach the box.
    return tra(box, {txtqua, txtpre, TXTSCO1, TXTcodspec, txtnote}) && (k == Qt::Key_Up || k == Qt::Key_Down);
}

void frmInsordini::entraCampo(QLineEdit* box) {
    QPushButton* f10 = keyBar()->button(10);
    // Read before the shared entry code, which is handed this button, so that the state F10 had on
    // arrival can be put back for an article without variants.
    const bool f10Acceso = f10->isEnabled();
    if (entraCampoArticolo({txtcodart, txtgen1, txtgen2, f10, lblvarianti}, box, VARIANTEarticolo)) {
        // The variant's boxes take F10 alone: the other keys are grey there. An article with no
        // variant kind has no variant to choose, so F10 is grey too, and as it was once left.
        if (tra(box, {txtgen1, txtgen2}) && box->hasFocus()) {
            if (VARIANTEarticolo.isEmpty()) {
                f10->setEnabled(f10Acceso);
                spenti_.spegne({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
            } else {
                spenti_.spegne({1, 2, 3, 4, 5, 6, 7, 8, 9, 11});
            }
        }
        return;
    }
    // The order fields can be used only with an article in hand. Without one the focus is sent
    // away: from the quantity to the code box, from the others to the list if it is visible,
    // otherwise to the code box.
    if (tra(box, {txtqua, txtpre, TXTSCO1, TXTcodspec, txtnote})) {
        if (FASEordine) {
            IMPOSTAtastiordine();
            util::selezionaEntrando(box);
        } else {
            IMPOSTAtastiricerca();
            fuocoAltrove(box, box != txtqua && listaVisibile() ? static_cast<QWidget*>(COrpo) : txtcodart);
        }
    }
}

// Tidies the box being left. The variant boxes also give back the keys that entraCampo turned
// grey; without that they would stay grey in the next field.
void frmInsordini::lasciaCampo(QLineEdit* box) {
    if (tra(box, {txtgen1, txtgen2}))
        spenti_.riaccende();
    if (box == txtgen1) {
        // Pads the first variant part to five characters: "AB" becomes "AB" and three blanks.
        // Longer text is not cut.
        txtgen1->setText(txtgen1->text().leftJustified(5, QLatin1Char(' ')));
    } else if (box == txtqua) {
        // The 0 put in here is what INSERISCEordine refuses as a quantity not entered.
        if (txtqua->text().isEmpty())
            txtqua->setText(s("0"));
        // An unreadable quantity brings the focus back, so the user corrects it before going on.
        if (!numerico(txtqua->text())) {
            MsgBox(s("Attenzione: Valore errato."), dialogs::vbOKOnly);
            txtqua->setFocus();
        }
    } else if (box == txtpre) {
        // An empty quantity stays empty: F9 adds only what was typed.
        if (txtpre->text().isEmpty())
            txtpre->setText(s("0"));
    }
}

// Empties the panel but leaves FASEordine, RIGAcorrente and VARIANTEarticolo alone; callers set
// what they need of these. The earlier value of riempimento_ is put back at the end, so this can
// be called in the middle of another fill without ending it.
void frmInsordini::AZZERAarticolo() {
    const bool prima = riempimento_;
    riempimento_ = true;
    for (QLineEdit* e : {txtcodart, txtdes, Txtcodcas, txtcodint, txtgen1, txtgen2, txtbar, txtnote, txtautore, txtVeUsato,
                         txtqua, txtpre, TXTSCO1, TXTcodspec, txtgia, txtord, txtdao, txtprenot, txtacq, txtres, TXTVEN,
                         Txtscor, txtforabi, Txtultpre, txtultfor, TXTULTPREFOR})
        e->clear();
    // The yearly counters show 0, not a blank, when no article is loaded.
    for (QLineEdit* e : {Txtann1acq, Txtann1res, TXTANN1VEN, Txtann2acq, Txtann2res, TXTANN2VEN, txtann3acq, Txtann3res,
                         TXTANN3VEN})
        e->setText(s("0"));
    // With no shown article on record, articoloMostrato refuses to act until another one is
    // loaded.
    CODICEmostrato.clear();
    riempimento_ = prima;
}

// Works on a copy of the box's text and gives the code in upper case, so comparisons and lookups
// do not depend on how it was typed.
QString frmInsordini::fornitoreScelto() const {
    QString t = Fornitori->currentText();
    return util::ESTRAEcodicelista(t, false).toUpper();
}

// --- the article by code or search -------------------------------------------------------------------

void frmInsordini::CODICE_Invio() {
    const QString digitato = txtcodart->text();
    if (digitato.isEmpty()) {
        articles::codiceDaDigitare();
        txtcodart->setFocus();
        return;
    }
    const QString r = articles::RICERCACODICEarticolo(digitato, 1);
    if (!r.isEmpty()) {
        // The article's code, whichever barcode or other code matched.
        txtcodart->setText(articles::codiceDellaRisposta(r));
        CARICAarticolo();
        if (!FASEordine)
            txtcodart->setFocus();
        else
            fuocoQuantita();
    } else {
        // No match from the search: the typed text is still tried as an article code. If that
        // fails too, CARICAarticolo empties the code box, and the focus depends on whether an
        // article was already in hand.
        CARICAarticolo();
        (FASEordine ? txtqua : txtcodart)->setFocus();
    }
}

// Loads the article whose code is in txtcodart. If there is none, the code box is emptied and the
// rest of the panel, CODICEmostrato included, stays as it was; articoloMostrato recognises a
// failed load by this.
void frmInsordini::CARICAarticolo() {
    const QString codice = txtcodart->text();
    db::Database& db = archivioAzienda();
    db::Recordset a = db.openRecordset(s("SELECT CODICE, DESCRIZ, CODICECASA, CODICEFO, ALTROCODICE, TART, CODTIP, BC, "
                                         "AUTORE, CODIVA FROM vlm_art WHERE CODICE = ?"),
                                       {codice});
    if (a.EOF_()) {
        txtcodart->clear();
        return;
    }
    // Links the panel to the article's row when it is in the list, because INSERISCEordine later
    // updates the row held in RIGAcorrente. The table counts from 0 and RIGAcorrente from 1, so
    // the first row gives 1.
    for (int r = 0; r < COrpo->rowCount(); ++r)
        if (QTableWidgetItem* i = COrpo->item(r, 0); i && i->data(Qt::UserRole).toString() == codice) {
            RIGAcorrente = r + 1;
            break;
        }
    // This is a warning; the article is loaded all the same.
    if (a[s("CODIVA")].str().isEmpty())
        MsgBox(s("Attenzione: Codice iva non definito in anagrafica articoli."), dialogs::vbOKOnly);
    // Marks the changes that follow as made by code, so that filling the quantity box does not set
    // off its automatic move to the price.
    riempimento_ = true;
    CODICEmostrato = a[s("CODICE")].str();
    txtdes->setText(a[s("DESCRIZ")].str());
    Txtcodcas->setText(a[s("CODICECASA")].str());
    // An article with no usual supplier falls back to GEN, the code of the generic supplier.
    const QString abituale = a[s("CODICEFO")].str().isEmpty() ? s("GEN") : a[s("CODICEFO")].str();
    txtforabi->setText(abituale);
    txtcodint->setText(a[s("ALTROCODICE")].str());
    VARIANTEarticolo = tipoVarianteArticolo(a[s("TART")].str());
    CODICEcorrelazione = a[s("CODTIP")].str();
    txtbar->setText(a[s("BC")].str());
    txtautore->setText(a[s("AUTORE")].str());
    // A new article starts with nothing typed: its quantity and variant are the user's.
    for (QLineEdit* e : {txtqua, txtgen1, txtgen2, txtnote})
        e->clear();
    riempimento_ = false;
    FASEordine = true;
    // With the check box ticked, the chosen supplier is kept from one article to the next. This
    // must come before CARICAsituazione, which reads the supplier box to choose its figures.
    if (!chklostesso->isChecked())
        Fornitori->setEditText(lookup::CARICAdescrizione(abituale, s("VLM_FO"), QString()));
    // An empty variant kind means the article has no variants, so nothing can be typed in their
    // boxes.
    for (QLineEdit* e : {txtgen1, txtgen2})
        e->setReadOnly(VARIANTEarticolo.isEmpty());
    // Also replaces the usual supplier and the house and other codes written above with the values
    // from situazioneArticolo.
    CARICAsituazione();
    fuocoQuantita();
}

// Searches with the method named by the key, starting from the text in the code box, and loads the
// article chosen. An empty answer ends the order phase and returns to the code box.
void frmInsordini::RICERCAarticolo(const QString& chiave) {
    QString r;
    {
        // The window takes no input while the search runs. Both ways out enable it again; without
        // the catch, an exception would leave it disabled.
        setEnabled(false);
        qtapp::Clessidra c;
        try {
            r = articles::RICercatuttiform(chiave, txtcodart->text(), 1);
            // F1 and F7 search in two steps: the answer to the first is the starting text of the
            // second, F1-PRO or F7-FOR. An empty first answer skips the second step.
            if (!r.isEmpty() && (chiave == QLatin1String("F1") || chiave == QLatin1String("F7")))
                r = articles::RICercatuttiform(chiave == QLatin1String("F1") ? s("F1-PRO") : s("F7-FOR"), r, 1);
        } catch (...) {
            setEnabled(true);
            throw;
        }
        setEnabled(true);
    }
    // The search's own mark for an empty field counts as no answer.
    if (r == articles::CAMPONULLO)
        r.clear();
    txtcodart->setText(r);
    if (r.isEmpty()) {
        FASEordine = false;
        txtcodart->setEnabled(true);
        txtcodart->setFocus();
        return;
    }
    // While a filter is on and the list has rows, an article outside the list is refused. The code
    // found stays in the box but CODICEmostrato does not change, so articoloMostrato checks it
    // before a command uses it.
    bool inLista = false;
    for (int i = 0; i < COrpo->rowCount() && !inLista; ++i)
        inLista = COrpo->item(i, 0) && COrpo->item(i, 0)->data(Qt::UserRole).toString() == r;
    if (COrpo->rowCount() > 0 && !inLista && FILtrato) {
        MsgBox(s("Articolo non presente nella lista."), dialogs::vbOKOnly);
        txtcodart->setFocus();
        return;
    }
    CARICAarticolo();
}

// Fills the counters and the proposed order values for the article and supplier now in the panel,
// so both must be set first. It ends with riempimento_ false whatever it was before; callers must
// finish their own fill before calling it.
void frmInsordini::CARICAsituazione() {
    const QString codice = txtcodart->text();
    if (codice.isEmpty())
        return;
    const Situazione st = situazioneArticolo(codice, fornitoreScelto(), ctx().DEPOSITOprincipale);
    riempimento_ = true;
    txtgia->setText(st.giacenza);
    txtord->setText(st.ordinato);
    txtdao->setText(st.daOrdinare);
    txtprenot->setText(st.prenotazioni);
    txtacq->setText(st.acquistato);
    txtres->setText(st.reso);
    TXTVEN->setText(st.venduto);
    Txtscor->setText(st.scorta);
    txtforabi->setText(st.fornitoreAbituale);
    Txtultpre->setText(st.prezzoAbituale);
    txtultfor->setText(st.ultimoFornitore);
    TXTULTPREFOR->setText(st.prezzoUltimo);
    Txtcodcas->setText(st.codiceCasa);
    txtcodint->setText(st.altroCodice);
    CODICEcorrelazione = st.correlazione;
    // A missing price or special code empties its box, so the previous article's value cannot be
    // ordered by mistake.
    txtpre->setText(st.prezzo.value_or(QString()));
    TXTcodspec->setText(st.codiceSpecifico.value_or(QString()));
    // Discount and note are replaced only when situazioneArticolo has a value for them. Otherwise
    // the ones CARICArigalista took from the list row remain.
    if (st.sconto)
        TXTSCO1->setText(*st.sconto);
    if (st.note)
        txtnote->setText(*st.note);
    txtVeUsato->setText(st.vendutoUsato);
    // One row for each entry of st.anni, with purchases, returns and sales in that order. The loop
    // below relies on this layout.
    QLineEdit* anni[3][3] = {{Txtann1acq, Txtann1res, TXTANN1VEN},
                             {Txtann2acq, Txtann2res, TXTANN2VEN},
                             {txtann3acq, Txtann3res, TXTANN3VEN}};
    for (int i = 0; i < 3; ++i) {
        anni[i][0]->setText(st.anni[size_t(i)].acquistato);
        anni[i][1]->setText(st.anni[size_t(i)].reso);
        anni[i][2]->setText(st.anni[size_t(i)].venduto);
    }
    if (st.trovato)
        setWindowTitle(st.caption);
    riempimento_ = false;
}

// Commands that write call this first. Example: the panel shows A1, the user types B2 and presses
// F9. B2 is looked up and loaded, and the result is false, so nothing is written with a quantity
// meant for A1. If B2 is not found, A1 goes back in the box. An empty box simply gets the shown
// code back and the check goes on.
bool frmInsordini::articoloMostrato() {
    const QString digitato = txtcodart->text().trimmed();
    if (digitato.isEmpty() && !CODICEmostrato.isEmpty())
        txtcodart->setText(CODICEmostrato);
    else if (CODICEmostrato.isEmpty() || digitato.compare(CODICEmostrato, Qt::CaseInsensitive) != 0) {
        const QString mostrato = CODICEmostrato;
        if (!digitato.isEmpty())
            CODICE_Invio();
        // CARICAarticolo empties the box on failure and sets CODICEmostrato to the box's code on
        // success, so equal and not empty means the new article is in the panel.
        const bool caricato = !txtcodart->text().isEmpty() && txtcodart->text() == CODICEmostrato;
        if (!caricato) {
            // Puts the old code back so that the box and the figures describe the same article
            // again.
            riempimento_ = true;
            txtcodart->setText(mostrato);
            riempimento_ = false;
            MsgBox(digitato.isEmpty() ? s("Attenzione: Articolo non trovato.")
                                      : s("Attenzione: Articolo non trovato (") + digitato + s(")."),
                   dialogs::vbOKOnly);
            (mostrato.isEmpty() ? txtcodart : txtqua)->setFocus();
        }
        return false;
    }
    // Deleted meanwhile by another workstation: nothing to change.
    if (!archivioAzienda().scalar(s("SELECT 1 FROM vlm_art WHERE CODICE = ?"), {CODICEmostrato}).isValid()) {
        MsgBox(s("Attenzione: Articolo non trovato (") + CODICEmostrato + s(")."), dialogs::vbOKOnly);
        return false;
    }
    return true;
}

// --- the order line ------------------------------------------------------------------------------------

bool frmInsordini::INSERISCEordine() {
    // Checks article, supplier, discount and quantity in turn, and writes only when they pass.
    // Each refusal after the article check shows a message or question, returns false and leaves
    // the panel filled for another try.
    if (!articoloMostrato())
        return false;
    QString codice = fornitoreScelto();
    // With no supplier chosen, the article's usual one is used. With the check box ticked this
    // step is skipped, and an empty supplier leads to the question about the generic one.
    if (codice.isEmpty() && !chklostesso->isChecked()) {
        codice = txtforabi->text();
        Fornitori->setEditText(txtforabi->text());
    }
    // No is the default button, so pressing Enter by habit does not order from the generic
    // supplier.
    const int siNo = dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2;
    if (codice.toUpper() == QLatin1String("GEN") &&
        MsgBox(s("Attenzione: Inserimento ordine al fornitore generico; Si vuole effettuare comunque l'ordine ? "),
               siNo) == dialogs::vbNo) {
        Fornitori->setFocus();
        return false;
    }
    // Comes after the test for GEN, so a user who accepts the generic supplier here is not asked a
    // second time.
    if (codice.isEmpty()) {
        if (MsgBox(s("Attenzione: Fornitore non definito; Si vuole effettuare l'ordine al fornitore generico ? "), siNo) ==
            dialogs::vbNo) {
            Fornitori->setFocus();
            return false;
        }
        codice = s("GEN");
        Fornitori->setEditText(codice);
    }
    // An unreadable discount counts as none and does not stop the order.
    if (!numerico(TXTSCO1->text()))
        TXTSCO1->setText(s("0"));
    if (txtqua->text() == QLatin1String("0") || !numerico(txtqua->text())) {
        MsgBox(s("Attenzione: Non è stata inserita la quantità."), dialogs::vbOKOnly);
        txtqua->setFocus();
        return false;
    }
    db::Database& db = archivioAzienda();
    // This applies to GEN too: the generic supplier needs its own record in vlm_fo before anything
    // can be ordered from it.
    if (!db.scalar(s("SELECT 1 FROM vlm_fo WHERE CODICE = ?"), {codice}).isValid()) {
        MsgBox(s("Attenzione: Fornitore non trovato (") + codice + s(")."), dialogs::vbOKOnly);
        Fornitori->setFocus();
        return false;
    }
    OrdineDaScrivere o;
    o.articolo = txtcodart->text();
    o.fornitore = codice;
    o.tipoArticolo = VARIANTEarticolo;
    o.variante1 = txtgen1->text();
    o.variante2 = txtgen2->text();
    o.quantita = valore(txtqua->text());
    // A price that is not a number is left unset, and scriveOrdine receives the default of
    // OrdineDaScrivere.
    if (numerico(txtpre->text()))
        o.prezzo = valore(txtpre->text());
    o.sconto = valore(TXTSCO1->text());
    o.commento = txtnote->text();
    o.codiceSpecifico = TXTcodspec->text();
    o.codiceCasa = Txtcodcas->text();
    o.codicecasaGenerico = ctx().CODICECASAordini;
    o.deposito = ctx().DEPOSITOprincipale;
    try {
        // A negative quantity lowers the line; below zero nothing is ordered.
        if (!scriveOrdine(o)) {
            MsgBox(s("Attenzione: Valore errato."), dialogs::vbOKOnly);
            txtqua->setFocus();
            return false;
        }
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: ordine non registrato (") + e.description() + s(")."), dialogs::vbOKOnly | dialogs::vbCritical);
        return false;
    }
    // Brings the list in line with what was written by adding the quantity to the row's figure: 3
    // to order and 5 typed give 8, while -2 gives 1. The lambda refers to the local o, so it has
    // to run before this method returns.
    dopoRiga([this, &o] {
        impostaCella(RIGAcorrente, colonna::DaOrdinare, testo(valore(cella(RIGAcorrente, colonna::DaOrdinare)) + o.quantita));
    });
    return true;
}

// --- minimum stock and stock -------------------------------------------------------------------------------

void frmInsordini::ASSEGNAscorta() {
    // Takes the number in the quantity box as the new minimum stock; it replaces the old one and
    // is not added to it. Zero is accepted.
    if (!articoloMostrato())
        return;
    if (!numerico(txtqua->text())) {
        MsgBox(s("Attenzione: Valore errato."), dialogs::vbOKOnly);
        txtqua->setFocus();
        return;
    }
    posting::MODIFICAscorta(valore(txtqua->text()), txtcodart->text(), s("SCORTA"));
    Txtscor->setText(txtqua->text());
    // Back to 0, so that a following F9 does not order the number just used as minimum stock.
    txtqua->setText(s("0"));
    txtqua->setFocus();
}

// Adds the number in the quantity box to the stock after a confirmation. A negative number lowers
// it, and zero is refused because it would change nothing.
void frmInsordini::AGGIUNGEgiacenza() {
    if (!articoloMostrato())
        return;
    if (!numerico(txtqua->text()) || valore(txtqua->text()).isZero()) {
        MsgBox(s("Attenzione: Valore errato."), dialogs::vbOKOnly);
        txtqua->setFocus();
        return;
    }
    // Stock that is blank or unreadable counts as 0, so the sum below has a number to start from.
    if (!numerico(txtgia->text()))
        txtgia->setText(s("0"));
    if (MsgBox(s("Confermi la modifica della giacenza ? "), dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes) {
        txtqua->setFocus();
        return;
    }
    const Currency q = valore(txtqua->text());
    posting::MODIFICAscorta(q, txtcodart->text(), s("GIAC-ART"));
    // The new figure comes from the one on screen and is not read again: 12 shown and -3 typed
    // give 9.
    txtgia->setText(testo(valore(txtgia->text()) + q));
    txtqua->setText(s("0"));
    txtqua->setFocus();
}

// Asks for the new minimum stock in a dialog, with the present one proposed. Unlike ASSEGNAscorta
// it leaves the quantity box alone and updates the list.
void frmInsordini::VARIAscorta() {
    if (!articoloMostrato()) {
        IMPOSTAtastiordine();
        return;
    }
    if (!numerico(Txtscor->text()))
        Txtscor->setText(s("0"));
    const Currency m = valore(Txtscor->text());
    const std::optional<QString> r =
        InputBox(s("Digitare la nuova quantità per la scorta minima \r\n\r\n\r\nScorta minima attuale ") + Txtscor->text(),
                 s("Modifica scorta minima "), testo(m));
    // Cancel, or an answer that is no number, changes nothing.
    if (!r || !numerico(*r)) {
        IMPOSTAtastiordine();
        fuocoLista();
        return;
    }
    // Three cases: 0 asks whether to clear the minimum, a negative number such as -1 is refused,
    // and a positive one asks for the usual confirmation. Nothing is written before these are
    // settled.
    const Currency v = valore(*r);
    if (v.isZero()) {
        if (MsgBox(s("Confermi l'azzeramento del valore della scorta minima ? "), dialogs::vbYesNo | dialogs::vbInformation) ==
            dialogs::vbNo) {
            IMPOSTAtastiordine();
            return;
        }
    } else if (v < Currency()) {
        MsgBox(s("Attenzione: Quantità digitata errata."), dialogs::vbOKOnly);
        IMPOSTAtastiordine();
        fuocoLista();
        return;
    } else if (MsgBox(s("Confermi la modifica della scorta minima ? "), dialogs::vbYesNo | dialogs::vbInformation) ==
               dialogs::vbNo) {
        fuocoLista();
        return;
    }
    posting::MODIFICAscorta(v, txtcodart->text(), s("SCORTA"));
    // Updates the row selected in the list, if there is one. The table's row counts from 0 and
    // impostaCella's from 1, hence the +1.
    if (COrpo->currentRow() >= 0 && COrpo->rowCount() > 0)
        impostaCella(COrpo->currentRow() + 1, colonna::Scorta, testo(v));
    Txtscor->setFocus();
}

// Asks for a change to the stock, not for its new value. The proposed 0 means no change, so
// accepting it unaltered ends here like Cancel.
void frmInsordini::VARIAgiacenza() {
    if (!articoloMostrato()) {
        IMPOSTAtastiordine();
        return;
    }
    if (!numerico(txtgia->text()))
        txtgia->setText(s("0"));
    // Kept from before the change, because the list's new figure is worked out from it.
    const Currency giacenza = valore(txtgia->text());
    const std::optional<QString> r =
        InputBox(s("Digitare la variazione della giacenza\r\n\r\n\r\nGiacenza attuale ") + txtgia->text(),
                 s("Modifica della giacenza "), s("0"));
    if (!r || !numerico(*r) || valore(*r).isZero()) {
        fuocoLista();
        IMPOSTAtastiordine();
        return;
    }
    const Currency d = valore(*r);
    if (MsgBox(s("Confermi la modifica della giacenza ? "), dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbNo) {
        fuocoLista();
        return;
    }
    // An empty description box leaves the article's description as it is.
    if (!articles::MODIFICAgiacenza(d, txtcodart->text(), articles::kPrezzoInvariato, articles::kPrezzoInvariato,
                                    QString(), QString(), articles::kTestoInvariato, articles::kTestoInvariato,
                                    txtdes->text().isEmpty() ? articles::kTestoInvariato : txtdes->text(), 0, 0,
                                    QString())) {
        fuocoLista();
        return;
    }
    if (COrpo->currentRow() >= 0 && COrpo->rowCount() > 0)
        impostaCella(COrpo->currentRow() + 1, colonna::Giacenza, testo(giacenza + d));
    fuocoLista();
}

// --- variants and batches -----------------------------------------------------------------------------------

void frmInsordini::SCEGLIEvariante() {
    if (articles::scegliVariante(VARIANTEarticolo, txtcodart->text(), txtgen1, txtgen2))
        CARICAvariante();
    txtgen1->setFocus();
}

// Replaces the article's stock and price in the panel with those of the typed variant in the main
// store. With no first part, or no matching record, the article's own figures stay.
void frmInsordini::CARICAvariante() {
    if (txtgen1->text().isEmpty())
        return;
    QString sql = s("SELECT GIACENZA, ULTIMOPREZZO FROM vlm_01e WHERE CODICE = ? AND MAGA = ? AND NUMPER = ?");
    QVariantList p{txtcodart->text(), ctx().DEPOSITOprincipale, chiaveVariante(txtgen1->text(), txtgen2->text())};
    // The condition and its value are added together, in the same order, because the question
    // marks are filled by position.
    if (const QString tv = tipoVarianteOrdine(VARIANTEarticolo); !tv.isEmpty()) {
        sql += s(" AND TIPOVARIANTE = ?");
        p << tv;
    }
    db::Recordset r = archivioAzienda().openRecordset(sql + s(" LIMIT 1"), p);
    if (r.EOF_())
        return;
    txtgia->setText(testo(r[s("GIACENZA")].cur()));
    txtpre->setText(testo(r[s("ULTIMOPREZZO")].cur()));
    if (txtqua->isEnabled())
        txtqua->setFocus();
}

// --- the list ---------------------------------------------------------------------------------------------------

void frmInsordini::PREPARAlistaarticoli() {
    riempimento_ = true;
    QFont f = COrpo->font();
    f.setPointSize(9);
    COrpo->setFont(f);
    COrpo->clear();
    COrpo->setRowCount(0);
    COrpo->setColumnCount(int(kColonneLista.size()));
    QStringList titoli;
    for (const ColonnaLista& c : kColonneLista)
        titoli << QString::fromUtf8(c.titolo);
    COrpo->setHorizontalHeaderLabels(titoli);
    for (int i = 0; i < int(kColonneLista.size()); ++i) {
        const int larghezza = kColonneLista[size_t(i)].larghezza;
        // A width of 0 marks a column that is kept but not shown; its cells can still hold data
        // for the panel.
        COrpo->setColumnHidden(i, larghezza == 0);
        if (larghezza > 0)
            COrpo->setColumnWidth(i, larghezza * logicalDpiX() / 1440);
    }
    COrpo->setVisible(true);
    riempimento_ = false;
}

// Turns the filter's records into rows and puts the first one in the panel. The recordset is used
// once: after the fill, or an error during it, Arsfiltro is released and filtroScelto reports
// none.
void frmInsordini::CARICAlistaarticoli() {
    if (!Arsfiltro || (Arsfiltro->BOF() && Arsfiltro->EOF_()))
        return;
    db::Recordset& rs = *Arsfiltro;
    rs.MoveFirst();
    db::Database& db = archivioAzienda();
    // A missing date, or one before the year 2000, sets no limit and excludes nothing.
    const bool provaData = Adata.isValid() && Adata.year() >= 2000;
    const bool busta = insordinipara().escludiBusta();
    const QString imposto = chklostesso->isChecked() ? fornitoreScelto() : QString();
    setEnabled(false);
    qtapp::Clessidra clessidra;
    riempimento_ = true;
    COrpo->setUpdatesEnabled(false);
    // Shared by the normal end and the error path, so an exception cannot leave the window
    // disabled or the list frozen.
    auto fine = [&] {
        COrpo->setUpdatesEnabled(true);
        riempimento_ = false;
        setEnabled(true);
        clessidra.fine();
    };
    try {
        QString ultimo;
        for (; !rs.EOF_(); rs.MoveNext()) {
            const QString codice = rs[s("ART_CODICE")].str();
            // With a date limit, an article for which dataPrenotazione gives no date is left out.
            if (provaData && dataPrenotazione(db, codice, Adata, busta).isEmpty())
                continue;
            // Consecutive records of one article (its stores, its adoptions) give one row.
            if (codice.toUpper() == ultimo.toUpper())
                continue;
            ultimo = codice;
            const QStringList celle = rigaLista(db, rs, chklostesso->isChecked() ? imposto : fornitoreRecord(rs));
            const int r = COrpo->rowCount();
            COrpo->insertRow(r);
            for (int c = 0; c < celle.size(); ++c) {
                auto* i = new QTableWidgetItem(celle[c]);
                if (c == 0) {
                    // The code is stored as data on the first cell. The searches in the list and
                    // CARICArigalista read it from there, not from the text shown.
                    i->setData(Qt::UserRole, codice);
                    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
                    i->setCheckState(Qt::Unchecked);
                }
                // Relies on the columns from Giacenza to DaOrdinare being numbered in sequence.
                if (c >= colonna::Giacenza && c <= colonna::DaOrdinare)
                    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                COrpo->setItem(r, c, i);
            }
        }
    } catch (...) {
        fine();
        Arsfiltro.reset();
        throw;
    }
    Arsfiltro.reset();
    fine();
    // Each column as wide as its content, never narrower than laid out.
    for (int c = 0; c < COrpo->columnCount(); ++c) {
        if (COrpo->isColumnHidden(c))
            continue;
        // Read before the resize, which overwrites it: a column laid out at 80 pixels with content
        // needing 50 goes back to 80, and one needing 120 keeps 120.
        const int minima = COrpo->columnWidth(c);
        COrpo->resizeColumnToContents(c);
        COrpo->setColumnWidth(c, qMax(minima, COrpo->columnWidth(c)));
    }
    if (COrpo->rowCount() > 0) {
        // Set before CARICArigalista, which takes its row from here.
        RIGAcorrente = 1;
        selezionaRiga(1);
        CARICArigalista();
        IMPOSTAtastiordine();
    }
}

// Puts the row held in RIGAcorrente into the panel and starts the order phase. A row out of range,
// such as 0 for none, changes nothing. The article comes from the list without a check that it
// still exists; articoloMostrato does that before a command writes.
void frmInsordini::CARICArigalista() {
    const int r = RIGAcorrente;
    if (r < 1 || r > COrpo->rowCount())
        return;
    riempimento_ = true;
    txtcodart->setText(COrpo->item(r - 1, 0)->data(Qt::UserRole).toString());
    // Set together with the code box, so articoloMostrato accepts the row's article without a new
    // search.
    CODICEmostrato = txtcodart->text();
    txtdes->setText(cella(r, colonna::Descrizione));
    // The quantity starts empty: F9 adds only what the user types.
    txtqua->clear();
    // Starting values from the row; CARICAsituazione below may replace them with its own.
    TXTSCO1->setText(cella(r, colonna::Sconto));
    txtnote->setText(cella(r, colonna::Note));
    VARIANTEarticolo = cella(r, colonna::TipoArticolo);
    txtbar->setText(cella(r, colonna::Barcode));
    txtgen1->clear();
    txtgen2->clear();
    if (!chklostesso->isChecked()) {
        const QString c = cella(r, colonna::Fornitore);
        // The code F12 becomes "F12   --(F12)", the text fornitoreScelto takes the supplier code
        // from. It must be in place before CARICAsituazione, which uses that supplier.
        Fornitori->setEditText(c.toUpper() + s(" ") + s("  --(") + c + s(")"));
    }
    riempimento_ = false;
    for (QLineEdit* e : {txtgen1, txtgen2})
        e->setReadOnly(VARIANTEarticolo.isEmpty());
    CARICAsituazione();
    FASEordine = true;
}

// Drops the list and the article in hand and goes back to searching by code. Clearing FILtrato
// also lifts the rule in RICERCAarticolo that an article must be in the list.
void frmInsordini::RIMUOVEfiltro() {
    AZZERAarticolo();
    riempimento_ = true;
    COrpo->setRowCount(0);
    riempimento_ = false;
    COrpo->setVisible(false);
    RIGAcorrente = 0;
    impostaAltezza(5340);
    FASEordine = FILtrato = false;
    IMPOSTAtastiricerca();
    txtcodart->setEnabled(true);
    txtcodart->setFocus();
}

// Starts a search with an empty panel. Unlike RIMUOVEfiltro it keeps the rows and the filter, so
// an article found by RICERCAarticolo must still be in the list.
void frmInsordini::AVVIAricercalista() {
    RICErca = true;
    IMPOSTAtastiricerca();
    txtcodart->setEnabled(true);
    AZZERAarticolo();
    txtcodart->clear();
    FASEordine = false;
    txtcodart->setFocus();
}

} // namespace velmo::orders
