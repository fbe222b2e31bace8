// The article page's keys by mode: a selected line of the rows list (change, reversal, delivery
// of a booking, the envelope, a used copy's history), free input and used-book entry, and the
// stock of the variant typed in the entry fields.
#include "bookings/frmVenprenot.h"
#include "counter/finestre_vendita.h"

#include "articles/liste_articolo.h"
#include "bookings/prenot_consegna.h"
#include "bookings/prenot_lista.h"
#include "bookings/prenot_operazione.h"
#include "bookings/prenot_storno.h"
#include "bookings/prenot_usato.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/anagrafica_art.h"
#include "posting/riga_magazzino.h"
#include "posting/riga_vendita.h"
#include "posting/storno_riga_vendita.h"
#include "posting/tasti_riga_vendita.h"
#include "posting/tipi.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>

namespace velmo::bookings {

using counter::cella;
using vb::Currency;

namespace {
// Latin-1 only: texts with accented letters, such as "quantità errata", go through
// QString::fromUtf8 instead, because their bytes read as Latin-1 would show as two wrong
// characters.
QString s(const char* t) { return QString::fromLatin1(t); }
// Shows the database error as a message box and nothing more; it neither rethrows nor undoes
// anything, so the catch blocks that call it return straight after it.
void errore(const JetError& e) {
    MsgBox(erroreDatabase(e), dialogs::vbCritical);
}
} // namespace

// Ties the entry boxes to the members of RigaBanco once, so that rigaDaiCampi and rigaDaScrivere
// can read a whole row through legameRiga_. A new box that must reach the writers has to be tied
// here, or its text never gets into the row. The article's kind and the chosen used copy have no
// box: lambdas take them from the window's state.
void frmVenprenot::dichiaraRiga() {
    using R = posting::RigaBanco;
    // The figures the row total completes go back to their boxes, selected to be typed over.
    legameRiga_.selezionaRitorno()
        .cifreCon(posting::cifraCampo, posting::testoNumero)
        .testo(txtcodart, &R::TXTCODART);
    util::riga::lega(legameRiga_, caselleRiga(), txtcodart);
    legameRiga_.testo(Txtiva, &R::Txtiva)
        .cifra(txtgia, &R::giacenza)
        .testo(txtgen1, &R::TXTGEN1)
        .testo(txtgen2, &R::TXTGEN2)
        .testo(Txtdes, &R::txtdes)
        .testo(txtfor, &R::txtfor)
        .testo(txtCODcli, &R::txtCODcli)
        .testo(Txtcodcas, &R::Txtcodcas)
        .voce(CMBdeposito, &R::CMBdeposito)
        .cifra(TXTPESOART, &R::peso)
        .cifra(TXTultPREACQ, &R::ultimoAcquisto)
        .testo(txtbar, &R::txtbar)
        .spunta(CHKFUO, &R::CHKFUO)
        .valore<QString>(&R::TIPOarticolo, [this] { return st.TIPOarticolo; })
        .valore<Currency>(&R::USATOselezionato, [this] { return Currency::fromInt(usatoSelezionato_); });
}

// The numeric boxes of the row, each with its place in the row's arithmetic and the member it
// fills. They are marked "torna", so a completed figure is written back into its box. The first
// discount has a place of its own, while the other three share one kind, so moving a box to
// another place changes how it is treated.
util::CaselleRiga<posting::RigaBanco> frmVenprenot::caselleRiga() const {
    using R = posting::RigaBanco;
    using C = util::CasellaRiga<R>;
    using P = util::riga::Posto;
    constexpr auto torna = forms::LegameRiga<R>::Ritorno::torna;
    return {
        {TXTQUACOLLI, P::Colli, C::cifra(&R::colli, torna)},
        {txtqua, P::Quantita, C::cifra(&R::quantita, torna)},
        {txtpre, P::Prezzo, C::cifra(&R::prezzo, torna)},
        {TXTSCO1, P::Sconto, C::cifra(&R::sconto1, torna)},
        {TXTSCO2, P::ScontoIntero, C::cifra(&R::sconto2, torna)},
        {TXTSCO3, P::ScontoIntero, C::cifra(&R::sconto3, torna)},
        {TXTSCO4, P::ScontoIntero, C::cifra(&R::sconto4, torna)},
    };
}

// Reads the boxes as they stand, without the check of rigaDaScrivere. It serves look-ups and the
// write-back of one article field; a row about to be posted goes through rigaDaScrivere.
posting::RigaBanco frmVenprenot::rigaDaiCampi() const { return legameRiga_.leggi(); }

// The reading for rows about to be written: when the check of the boxes fails the result is empty,
// and the callers stop before they touch the archive.
std::optional<posting::RigaBanco> frmVenprenot::rigaDaScrivere() const {
    if (!legameRiga_.controlla())
        return std::nullopt;
    return legameRiga_.leggi();
}

// --- entry fields --------------------------------------------------------------------------------

void frmVenprenot::VISUALIZZAgiacenzavariante() {
    // Without the first variant part there is no variant to look up, so stock and price stay as
    // they are.
    if (txtgen1->text().isEmpty())
        return;
    std::optional<posting::GiacenzaVariante> g;
    try {
        g = posting::VISUALIZZAgiacenzavariante(*ctx().DBazienda, rigaDaiCampi());
    } catch (const JetError& e) {
        // On a database error the boxes keep their previous stock and price, and the keyboard does
        // not move.
        errore(e);
        return;
    }
    if (!g)
        return;
    if (g->trovata) {
        // The variant's own list price replaces the price in the row, also one typed before;
        // txtprevar then takes the same text from txtpre, so the two agree.
        txtgia->setText(posting::testoNumero(g->giacenza));
        txtpre->setText(posting::testoNumero(g->listino));
        txtprevar->setText(txtpre->text());
        if (st.TIPOarticolo == QLatin1String("L"))
            txtnomecli->setText(g->testoLotto);
        // The quantity box can be off, for instance while a row is only being shown; the keyboard
        // moves there only when it can be typed in.
        if (txtqua->isEnabled())
            txtqua->setFocus();
    } else if (g->lottoMancante) {
        // A missing lot is told in the name box itself, without a message; stock and price are
        // left untouched.
        colore(txtnomecli, 0xFF);
        txtnomecli->setText(s("LOTTO NON INSERITO"));
    }
}

// --- the rows list ---------------------------------------------------------------------------------

void frmVenprenot::selezionaRiga(int r) {
    // The row number (NUMRIG) of a line is kept under Qt::UserRole in column 0. A line without
    // that cell, or with 0 there, is no row of the operation and cannot be picked.
    if (r < 0 || r >= COrpo->rowCount() || !COrpo->item(r, 0) || COrpo->item(r, 0)->data(Qt::UserRole).toInt() == 0)
        return;
    // While the adoption or used-book list is open the entry boxes belong to its current entry, so
    // a click on the rows list must not overwrite them.
    if (st.LISTAadozioniaperta || st.LISTAusatoaperta)
        return;
    // The current cell has to be set first: IMPOSTAtastiriga and barraRiga take the line from
    // COrpo->currentRow(), not from a parameter.
    COrpo->setCurrentCell(r, 0);
    IMPOSTAtastiriga();
    VISUALIZZAdatiarticolo();
    // A booking's quantity and price may be changed before its delivery.
    const QString tqua = cella(COrpo, r, colonna::Tqua).toUpper();
    // IMPOSTAtastiriga has just switched the frame off, so this must come after it. For other
    // kinds of row the frame stays off until F1 switches it on.
    if (tqua == QLatin1String("VP") || tqua == QLatin1String("PU"))
        ANAart->setEnabled(true);
    COrpo->setFocus();
}

// Copies the current line of the rows list into the entry boxes, then lets barraRiga set the keys
// and the mode. The values come from the list's cells, not from the archive, so a line has to be
// brought up to date (VISUALIZZAriga) before it is picked again.
void frmVenprenot::IMPOSTAtastiriga() {
    const int r = COrpo->currentRow();
    if (r < 0)
        return;
    auto c = [&](int i) { return cella(COrpo, r, i); };
    // Quantity and price are filled below with their signals held, so that no reaction to a
    // half-filled row runs; the total is computed once at the end, when the discounts are in too.
    QSignalBlocker b1(txtqua), b2(txtpre);
    // The frame goes off before the line's texts come in: their change reactions (a variant's
    // stock, its list price, the keyboard moved on) are a person's typing, not a row shown.
    ANAart->setEnabled(false);
    // The variant boxes only for articles with sizes, issues or variants.
    for (QWidget* v : std::initializer_list<QWidget*>{lblvariante, txtgen1, txtgen2, LBLcliente, txtnomecli})
        v->hide();
    // The kind decides the label: "A" size and colour, "E" issue number, "V" the two variant
    // parts. With another kind the boxes hidden just above stay hidden, although their texts are
    // still filled in below.
    const QString tipo = c(colonna::TipoArticolo).toUpper();
    if (tipo == QLatin1String("A") || tipo == QLatin1String("E") || tipo == QLatin1String("V")) {
        lblvariante->setText(tipo == QLatin1String("A")   ? s("Taglia e Colore")
                             : tipo == QLatin1String("E") ? s("Numero di Uscita")
                                                          : s("Variante : 1 e 2"));
        for (QLineEdit* v : {txtgen1, txtgen2}) {
            v->show();
            v->setReadOnly(false);
        }
        lblvariante->show();
        // Issues also show the name box and its label, which the other two kinds leave hidden.
        if (tipo == QLatin1String("E")) {
            LBLcliente->show();
            txtnomecli->show();
        }
    }
    Txtcodcas->setText(c(colonna::CodiceCasa));
    Txtdes->setText(c(colonna::Descrizione));
    txtqua->setText(c(colonna::Quantita));
    txtpre->setText(c(colonna::Prezzo));
    TXTSCO1->setText(c(colonna::Sconto1));
    TXTSCO2->setText(c(colonna::Sconto2));
    TXTSCO3->setText(c(colonna::Sconto3));
    TXTSCO4->setText(c(colonna::Sconto4));
    txtcodint->setText(c(colonna::AltroCodice));
    txtbar->setText(c(colonna::Barcode));
    TXTQUACOLLI->setText(c(colonna::Colli));
    // The variant is one text with a fixed split: characters 1 to 5 are the first part, 6 to 10
    // the second. "00042ROSSO" gives "00042" and "ROSSO"; a text of five characters or fewer
    // leaves the second box empty.
    txtgen1->setText(c(colonna::Variante).left(5));
    txtgen2->setText(c(colonna::Variante).mid(5, 5));
    txtnomecli->setText(c(colonna::NomeCliente));
    txtcodart->setText(c(colonna::CodiceArticolo));
    st.TIPOarticolo = c(colonna::TipoArticolo);
    Txtiva->setText(c(colonna::CodiceIva));
    st.CONAIarticolo = c(colonna::Conai) == QLatin1String("S");
    txtfor->setText(c(colonna::CodiceFornitoreArticolo));
    txtgia->setText(c(colonna::Giacenza));
    TXTAUT->setText(c(colonna::Autore));
    txtDisp->setText(c(colonna::Disponibilita));
    txtgiacolli->setText(c(colonna::Prenotato));
    LBLGIACOLLI->setText(s("Prenotato"));
    Txtvol->setText(c(colonna::Volume));
    txtfor->setText(c(colonna::CodiceFornitore));
    const QString stampa = c(colonna::DaStampare).toUpper();
    // The print mark can be stored as a letter or as a number: "S", "1" and "-1" (True in Visual
    // Basic) tick the box, anything else clears it.
    txtdasta->setChecked(stampa == QLatin1String("S") || stampa == QLatin1String("1") || stampa == QLatin1String("-1"));
    // The row's total as its quantity, price and discounts give it (the boxes' own events are held).
    CALCOLAtotaleriga();
    // Comes after the boxes are filled and leaves the window in "CORPOSELEZIONATO", the mode under
    // which ESEGUEtastoArticolo acts on this row.
    barraRiga();
    // Picking a row is not yet changing it: F4 saves only after F1 has set this flag, and a change
    // begun on another row must not carry over.
    modificaRiga_ = false;
}

// Sets the captions and the state of the keys for the current line from its movement code (Tqua),
// then records the row as the one in hand. It works by layers: common keys first, the others
// blanked and greyed, then those of the code lit again, so the later calls must stay after the
// loop.
void frmVenprenot::barraRiga() {
    const int r = COrpo->currentRow();
    if (r < 0)
        return;
    auto c = [&](int i) { return cella(COrpo, r, i); };
    const QString tqua = c(colonna::Tqua).toUpper();
    // A booking taken back ("Eliminato") is not changed: its F1 keeps its caption, grey.
    tasto(1, s("F&1 Modifica"), tqua != QLatin1String("RE"));
    tasto(3, s("F&3 Storna"), true);
    for (int k : {2, 4, 5, 6, 7, 8, 9, 10, 11})
        tasto(k, QString(), false);
    // Zero here would make ESEGUEtastoArticolo ignore the keys of the row; selezionaRiga has
    // already turned such lines away.
    const int numrig = COrpo->item(r, 0)->data(Qt::UserRole).toInt();
    // A used copy moved without a copy of the list (a sale forced) has no history, nor has a
    // used-book booking: F6, which shows it, keeps its caption, grey.
    const bool usato = tqua.mid(1, 1) == QLatin1String("U");
    // The second letter of the code marks a used book: "PU" has "U" there, "VP" has "P". Only for
    // a used book is the archive asked. A row not found gives an invalid value, which reads as 0,
    // so it counts as having no history.
    const bool storia =
        usato && ctx().DBazienda
                         ->scalar(s("SELECT COALESCE(PROGUSATO, 0) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                                  {numeroMostrato(), TI_PO, numrig})
                         .toLongLong() != 0;
    // A first setting only: for "PU" the caption is replaced further down, with the same enabled
    // state.
    if (usato)
        tasto(6, s("F&6 Info acquisto e vendita usato"), storia);
    if (tqua == QLatin1String("VP")) {
        tasto(6, s("F&6 Consegna prenotato come omaggio"), true);
        tasto(9, s("F&9 Consegna prenotato"), true);
        tasto(11, s("F11 Mette/Rimuove busta"), true);
    } else if (tqua == QLatin1String("PU")) {
        // The enabled state follows the used copy recorded on the row: a booking with 0 in
        // PROGUSATO keeps F6 grey.
        tasto(6, s("F&6 Consegna prenotato usato come omaggio"), storia);
        tasto(8, s("F&8 Visualizza conto vendita"), true);
        tasto(9, s("F&9 Consegna prenotato usato"), true);
    } else if (tqua == QLatin1String("RE")) {
        // Same key as the reversal set above, with another caption, for a booking that is already
        // taken back.
        tasto(3, s("F&3 Elimina Definitivamente"), true);
    }
    // The frame is off again whatever it was before; selezionaRiga turns it on afterwards for
    // bookings. The mode and the row number set here go together, since ESEGUEtastoArticolo needs
    // both.
    ANAart->setEnabled(false);
    st.MODOriga = true;
    st.MODOfinestra = s("CORPOSELEZIONATO");
    st.NUMRIGAselezionata = numrig;
}

// Brings one line of the rows list up to date from the archive without loading the list again, so
// the place and the order are kept. Used after a saved change and after the envelope mark is put
// on or taken off.
void frmVenprenot::VISUALIZZAriga(int numrig) {
    int r = -1;
    for (int i = 0; i < COrpo->rowCount() && r < 0; ++i)
        if (COrpo->item(i, 0) && COrpo->item(i, 0)->data(Qt::UserRole).toInt() == numrig)
            r = i;
    const db::Recordset riga = ctx().DBazienda->openRecordset(
        s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"), {numeroMostrato(), TI_PO, numrig});
    // When the row is missing from the list or from the archive there is no line to rewrite, and
    // only the header is shown again.
    if (r < 0 || riga.EOF_()) {
        VISUALIZZAtestata();
        return;
    }
    // Operation number, Conai mark and availability are handed over from the window: the last two
    // are taken from the line as shown, not from the record just read.
    ContestoLista c;
    c.operazione = TXTNUMOPE->text();
    c.conai = cella(COrpo, r, colonna::Conai) == QLatin1String("S");
    c.disponibilita = cella(COrpo, r, colonna::Disponibilita);
    if (std::optional<LineaRiga> l = AGGIUNGErigalista(*ctx().DBazienda, riga, c)) {
        const bool ordina = COrpo->isSortingEnabled();
        // With sorting on, writing into the sorted column would move the line at once, and the
        // following cells would land on another row under the same index r. Sorting is put back as
        // it was after the last cell.
        COrpo->setSortingEnabled(false);
        // A line whose booking marker changed shows the time of the change.
        const bool marcaCambiata = cella(COrpo, r, colonna::MarcaPrenotazione) != l->colonne.at(colonna::MarcaPrenotazione);
        // Starts at 1 because column 0 carries the row number under Qt::UserRole, which must
        // survive. The smaller of the two column counts ends the loop, so neither side is read
        // past its end.
        for (int i = 1; i < l->colonne.size() && i < COrpo->columnCount(); ++i) {
            QString t = l->colonne.at(i);
            if (i == colonna::DataOra && marcaCambiata)
                t = QDateTime::currentDateTime().toString(s("dd/MM hh:mm"));
            if (QTableWidgetItem* it = COrpo->item(r, i))
                it->setText(t);
            else
                COrpo->setItem(r, i, new QTableWidgetItem(t));
        }
        COrpo->setSortingEnabled(ordina);
        // The flag is only ever raised here: taking one article out of the envelope does not clear
        // it, since other rows may still be in.
        st.ARTICOLIinbusta = st.ARTICOLIinbusta || l->inBusta;
    }
    VISUALIZZAtestata();
}

namespace {
// The rows list shown again from the archive, in its order.
void ricaricaRighe(frmVenprenot& w) {
    w.PREPARAlistarighe();
    w.CARICAlistarighe();
    w.VISUALIZZAtestata();
}
} // namespace

// Ends whatever was in hand (a list, used-book entry, a picked row) and leaves the article page
// ready for a new code. It resets flags and boxes only: hiding an open list is the job of
// CHIUDElistaadozioni and CHIUDElistausato, which have to be called besides. The rows list is not
// loaded again either.
void frmVenprenot::AZZERAentrata() {
    st.INPUTusato = false;
    st.LISTAadozioniaperta = false;
    st.LISTAusatoaperta = false;
    st.NUMRIGAselezionata = 0;
    usatoSelezionato_ = 0;
    modificaRiga_ = false;
    // Only an empty mode is replaced here; another mode reaches AZZERAinputriga as it is.
    if (st.MODOfinestra.isEmpty())
        st.MODOfinestra = s("XXX");
    AZZERAinputriga();
    // F1 on a picked row locks the code box, and picking a row switches the frame off; both are
    // undone here so that the next article can be typed.
    ANAart->setEnabled(true);
    txtcodart->setEnabled(true);
    RIPRISTINAcoloritasti();
}

// Gives the buttons 0 (Esc) to 11 their normal colour again after IMPOSTAtastiusato has whitened
// them. A configured colour of 0 counts as not set and the built-in one is used.
void frmVenprenot::RIPRISTINAcoloritasti() {
    for (int k = 0; k <= 11; ++k)
        colore(CMD(k), ctx().COLOREvenprenot ? ctx().COLOREvenprenot : 0xF4D2BF);
}

// Shows the used-book keys on white buttons, which tells the user that used books are being
// handled. It does not set INPUTusato: the caller does, when it is entry and not the list.
void frmVenprenot::IMPOSTAtastiusato() {
    barra(kBarraUsato);
    for (int k = 0; k <= 11; ++k)
        colore(CMD(k), 0xFFFFFF);
}

// --- keys by mode ----------------------------------------------------------------------------------

namespace {

// The history of a used copy, when it has one.
void storiaUsato(const QString& codice, qint64 progressivo) {
    // 0 means that the row has no used copy behind it, so nothing is asked and nothing is shown.
    if (progressivo == 0)
        return;
    const QString t = STORIAusato(*ctx().DBazienda, codice, static_cast<qint32>(progressivo));
    if (!t.isEmpty())
        MsgBox(t, dialogs::vbOKOnly + dialogs::vbInformation);
}

} // namespace

// F6 in used-book entry: the history of the copy on the first line of the rows list that shows
// the typed code; that line must be a used-book movement.
void frmVenprenot::VISUALIZZAusatoriga() {
    const QString codice = txtcodart->text();
    int r = -1;
    // The search ends at the topmost matching line. With an empty code it does not start at all,
    // since every text begins with an empty one; r then stays -1 and the user gets the message
    // below.
    for (int i = 0; i < COrpo->rowCount() && r < 0 && !codice.isEmpty(); ++i)
        for (int c = 1; c < COrpo->columnCount() && r < 0; ++c) {
            const QString t = cella(COrpo, i, c);
            // The code must stand at the start of a cell and end there: "123" matches "123" and
            // "123 A" but not "1234" or "123B". Case is ignored.
            if (t.startsWith(codice, Qt::CaseInsensitive) &&
                (t.size() == codice.size() || !t.at(codice.size()).isLetterOrNumber()))
                r = i;
        }
    const QString nessuna = s("Attenzione: Nessuna movimentazione usato nell'operazione.");
    if (r < 0) {
        MsgBox(nessuna, dialogs::vbOKOnly);
        return;
    }
    COrpo->setCurrentCell(r, 0);
    COrpo->scrollToItem(COrpo->item(r, 0));
    // Only the first matching line is judged. If it is a new-book row, the message comes up even
    // when a used row with the same code stands further down.
    if (cella(COrpo, r, colonna::Tqua).toUpper().mid(1, 1) != QLatin1String("U")) {
        COrpo->clearSelection();
        MsgBox(nessuna, dialogs::vbOKOnly);
        return;
    }
    const QVariant p =
        ctx().DBazienda->scalar(s("SELECT COALESCE(PROGUSATO, 0) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND "
                                  "NUMRIG = ?"),
                                {numeroMostrato(), TI_PO, COrpo->item(r, 0)->data(Qt::UserRole).toInt()});
    // COALESCE turns an empty PROGUSATO into 0, so an invalid value can only mean that the row
    // itself was not found.
    if (!p.isValid()) {
        MsgBox(s("Anomalia lettura corpo."), dialogs::vbOKOnly);
        return;
    }
    const QString t = STORIAusato(*ctx().DBazienda, codice, static_cast<qint32>(p.toLongLong()));
    if (!t.isEmpty())
        MsgBox(t, dialogs::vbOKOnly + dialogs::vbInformation);
}

// The used copy to sell, chosen among the unsold ones; with used copies priced at intake its
// intake price becomes the row's. False (told) when the chosen copy's intake row is not found.
bool frmVenprenot::sceltaUsato() {
    // No choice counts as 0. The copy is kept in usatoSelezionato_, from where the sale takes it
    // later.
    usatoSelezionato_ = articles::VEDEprenotazioni(txtcodart->text(), s("VIS-CONTO"), false).value_or(0);
    // True does not mean that a copy was chosen: it also comes back when the user chose none. A
    // caller that needs a copy has to test usatoSelezionato_ as well. The price is looked up only
    // when PREZZOusato is "C".
    if (usatoSelezionato_ == 0 || ctx().PREZZOusato.toUpper() != QLatin1String("C"))
        return true;
    const IngressoUsato i =
        cercaIngressoUsato(*ctx().DBazienda, txtcodart->text(), static_cast<qint32>(usatoSelezionato_));
    if (!i.trovato) {
        MsgBox(s("ANOMALIA NEL PROGRESSIVO USATO: ARTICOLO NON TROVATO."), dialogs::vbOKOnly);
        return false;
    }
    // Both price boxes get the intake price, the list's (txtpreado) and the row's (txtpre), so the
    // sale finds it whether it starts from the list or from used-book entry.
    txtpreado->setText(posting::testoNumero(i.prezzo));
    txtpre->setText(txtpreado->text());
    return true;
}

// Runs key k for the mode in hand, in this order: a picked row, an open list, used-book entry,
// free input. True means the key is finished. False comes only in free input, for F4, F5, F6 and
// F9, and lets the key table go on with the booking or sale procedure; returning false elsewhere
// would start that procedure on top of the action just done.
bool frmVenprenot::ESEGUEtastoArticolo(int k) {
    const QString modo = st.MODOfinestra.toUpper();
    db::Database& db = *ctx().DBazienda;
    posting::VenditaAperta v = venditaCorrente();
    // The running totals follow whatever the writers below add or take back.
    const posting::TotaliBanco totaliPrima = totaliMostrati();
    posting::TotaliBanco totali = totaliPrima;
    // The guard runs at each return below, also after a database error, so no branch has to show
    // the totals itself. It holds references: both totals must be declared before it.
    const auto mostra = qScopeGuard([&] { mostraTotali(totaliPrima, totali); });

    if (modo == QLatin1String("CORPOSELEZIONATO")) {
        const int r = COrpo->currentRow();
        const int numrig = st.NUMRIGAselezionata;
        const QString tqua = cella(COrpo, r, colonna::Tqua).toUpper();
        // Without a current line or a row number the key is swallowed, so that no statement below
        // runs with NUMRIG 0.
        if (r < 0 || numrig == 0)
            return true;
        try {
            switch (k) {
            case 1: {
                posting::BarraTasti barra;
                // The user's permission is checked inside MODIFICAriga; when it refuses, keys and
                // frame stay as they were.
                if (!posting::MODIFICAriga(ctx().UTENTEabilitatomodifiche, barra))
                    return true;
                // Keys marked "cambia" get a new caption and state; for the others only the state
                // changes and the caption of the row's bar stays.
                for (int i = 1; i <= 11; ++i)
                    if (barra[i].cambia)
                        tasto(i, barra[i].caption, barra[i].enabled);
                    else
                        CMD(i)->setEnabled(barra[i].enabled);
                // From here F4 accepts the row. The code box is locked because F4 rewrites this
                // same row number: the article must not be swapped under it.
                modificaRiga_ = true;
                ANAart->setEnabled(true);
                txtcodart->setEnabled(false);
                txtqua->setFocus();
                return true;
            }
            case 3: {
                if (!posting::abilitatoModifiche(ctx().UTENTEabilitatomodifiche))
                    return true;
                // The No button is the default, so an Enter pressed by habit does not reverse the
                // row.
                if (MsgBox(s("SI VUOLE VERAMENTE STORNARE LA VENDITA/PRENOTAZIONE ? "),
                           dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes)
                    return true;
                // Read before the reversal, while the row still stands as it was posted. Only a
                // gift row (TIPOF "F6") gives a quantity; for other rows the record is empty and
                // zero pieces are taken off.
                const db::Recordset omaggio = db.openRecordset(
                    s("SELECT QUA FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ? AND UPPER(TIPOF) = 'F6'"),
                    {v.operazione, v.TI_PO, numrig});
                const Currency pezziOmaggio = omaggio.EOF_() ? Currency() : omaggio[s("QUA")].cur();
                const EsitoStornoPrenot e = STORNArigaPrenot(db, v, numrig, ctx().PERCORSOazienda, totali);
                if (e.eseguito)
                    totali.txtTOTqua -= pezziOmaggio; // a gift's pieces leave the quantity
                if (e.eseguito) {
                    st.RIGHEmodificate = true;
                    // The reversal itself says whether the other lines are affected. If they are,
                    // the whole list is loaded again; if not, removing the one line is enough and
                    // the list keeps its place.
                    if (e.ricaricaLista) {
                        ricaricaRighe(*this);
                    } else {
                        // The line alone leaves the list: a reversed booking stays in the
                        // operation and shows as "Eliminato" when the rows are listed again.
                        for (int i = 0; i < COrpo->rowCount(); ++i)
                            if (COrpo->item(i, 0) && COrpo->item(i, 0)->data(Qt::UserRole).toInt() == numrig) {
                                COrpo->removeRow(i);
                                // The loop must end here, because after a removal the indexes of
                                // the following lines have moved up by one.
                                break;
                            }
                        VISUALIZZAtestata();
                    }
                    AZZERAentrata();
                    txtcodart->setFocus();
                }
                return true;
            }
            case 4: {
                // Without F1 before it, F4 writes nothing, even if the boxes of a booking were
                // open and have been changed.
                if (!modificaRiga_)
                    return true;
                const std::optional<posting::RigaBanco> letta = rigaDaScrivere();
                if (!letta)
                    return true;
                posting::RigaBanco riga = *letta;
                // The window takes no key or click while the row is written, so F4 cannot run
                // twice on the same row. If the writing throws, the catch block at the end
                // switches the window on again.
                setEnabled(false);
                const posting::EsitoRiga e =
                    bookings::SALVAriga(db, v, numrig, riga, st.ULTIMAriga, totali);
                setEnabled(true);
                txtcodart->setEnabled(true);
                // A refused row stays in hand: modificaRiga_ is still set, so the user corrects
                // the figures and presses F4 again.
                if (!e.scritta) {
                    txtqua->setFocus();
                    return true;
                }
                st.RIGHEmodificate = true;
                // The line is rewritten first and the entry cleared after; numrig is a local copy,
                // so it still holds when NUMRIGAselezionata goes back to 0.
                VISUALIZZAriga(numrig);
                AZZERAentrata();
                txtcodart->setFocus();
                return true;
            }
            case 6:
            case 9: {
                // On a booking ("VP") F6 and F9 both deliver; the key name passed on tells the
                // gift from the sale. This block always returns, so the code after it sees only
                // other kinds of row.
                if (tqua == QLatin1String("VP")) {
                    if (txtcodart->text().isEmpty())
                        return true;
                    const std::optional<posting::RigaBanco> letta = rigaDaScrivere();
                    if (!letta)
                        return true;
                    // A copy, because PREZZOanagraficaConsegna may put another price into it; that
                    // price is then shown in the box as well.
                    posting::RigaBanco riga = *letta;
                    // A sale at the booking's price only when the user wants it; a gift is free.
                    if (k == 9 && PREZZOanagraficaConsegna(db, txtcodart->text(), riga))
                        txtpre->setText(posting::testoNumero(riga.prezzo));
                    const EsitoConsegna e = CONSEGNAprenotato(db, v, numrig, k == 9 ? s("F9") : s("F6"), riga,
                                                              st.ULTIMAriga, totali, k == 6 && st.INPUTusato);
                    // The row stays selected, and the keyboard goes to the figure to correct: the
                    // quantity if that was wrong, otherwise the price.
                    if (!e.eseguita) {
                        (e.quantitaErrata ? txtqua : txtpre)->setFocus();
                        return true;
                    }
                    st.RIGHEmodificate = true;
                    // The full list is read again here, unlike after F4, where only the saved line
                    // is rewritten.
                    ricaricaRighe(*this);
                    AZZERAentrata();
                    txtcodart->setFocus();
                    return true;
                }
                if (k == 9 && tqua == QLatin1String("PU")) {
                    // The booked used copy sold: the sale row first, then the booking goes.
                    scontoUsatoNelleCaselle(9, true);
                    // Has to follow the discount step above, which writes into the boxes: the row
                    // read here must contain its result.
                    const std::optional<posting::RigaBanco> letta = rigaDaScrivere();
                    if (!letta)
                        return true;
                    posting::RigaBanco riga = *letta;
                    // Fewer copies than booked leave the rest booked; more are refused.
                    if (riga.quantita <= Currency())
                        riga.quantita = Currency::fromInt(1);
                    // Fixed before the sale: the same figure is tested against the booking and
                    // later taken off it.
                    const Currency quantita = riga.quantita;
                    const Currency prenotata = Currency::fromVariant(
                        db.scalar(s("SELECT COALESCE(QUA, 0) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                                  {v.operazione, TI_PO, numrig}));
                    // With 3 copies booked, 2 typed are sold and 1 stays booked; 4 are refused
                    // here, before anything is written.
                    if (quantita > prenotata) {
                        MsgBox(QString::fromUtf8("Attenzione: quantità errata."), dialogs::vbOKOnly);
                        txtqua->setFocus();
                        return true;
                    }
                    // The booking is reduced by the function passed in, which receives the number
                    // of the sale row. So the sale decides when to call it and learns from the
                    // result whether the reduction succeeded.
                    const EsitoVenditaUsato e = VENDEusato(
                        db, v, riga, static_cast<qint32>(usatoSelezionato_), ctx().AVVISOprezzozero, st.ULTIMAriga, totali,
                        [&](int venduta) {
                            // A refused posting is turned into false for VENDEusato. Other
                            // exceptions are not held here and go on to the caller.
                            try {
                                SCALAprenotato(db, v, numrig, quantita, riga.TIPOarticolo, venduta);
                            } catch (const posting::PostingRefused&) {
                                return false;
                            }
                            return true;
                        });
                    if (!e.scritta)
                        return true;
                    st.RIGHEmodificate = true;
                    ricaricaRighe(*this);
                    AZZERAentrata();
                    txtcodart->setFocus();
                    return true;
                }
                // Shows the history of the used copy on the row. An empty PROGUSATO counts as 0,
                // and storiaUsato then stays silent. F9 on a row that is neither "VP" nor "PU"
                // passes by and does nothing.
                if (k == 6) {
                    const db::Recordset rr = db.openRecordset(
                        s("SELECT PROGUSATO FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                        {v.operazione, TI_PO, numrig});
                    if (rr.EOF_()) {
                        MsgBox(s("Anomalia lettura corpo."), dialogs::vbOKOnly);
                        return true;
                    }
                    storiaUsato(txtcodart->text(), rr[s("PROGUSATO")].isNull() ? 0 : static_cast<qint64>(rr[s("PROGUSATO")].toLong()));
                    COrpo->setFocus();
                }
                return true;
            }
            case 10:
                // A booking's price changed before its delivery goes into the article as offered.
                if (!st.CAMPOricerca.isEmpty())
                    aggiornaCampoArticolo();
                return true;
            case 8: {
                // Only a used-book booking has a used copy to choose for its sale: elsewhere the
                // row's bar leaves F8 grey, and pressed it does nothing.
                if (tqua != QLatin1String("PU"))
                    return true;
                const std::optional<qint64> scelto = articles::VEDEprenotazioni(txtcodart->text(), s("VIS-CONTO"), false);
                // Kept for F9, which hands it to VENDEusato. Leaving the choice without picking a
                // copy gives 0 and so drops one chosen earlier.
                usatoSelezionato_ = scelto.value_or(0);
                if (usatoSelezionato_ != 0)
                    CMD(8)->setText(CMD(8)->text() + s("  (Usato selez.)"));
                txtqua->setFocus();
                return true;
            }
            case 11: {
                if (tqua != QLatin1String("VP"))
                    return true;
                // Code and state are read from the archive and not from the list, because the
                // decision to put in or take out depends on what is stored now.
                const db::Recordset rr = db.openRecordset(
                    s("SELECT TQUA, STATO FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                    {v.operazione, TI_PO, numrig});
                if (rr.EOF_()) {
                    MsgBox(s("Anomalia lettura corpo."), dialogs::vbOKOnly);
                    return true;
                }
                if (rr[s("TQUA")].str().toUpper() == QLatin1String("VP")) {
                    const QString stato = rr[s("STATO")].str();
                    // A switch between two states: an empty STATO becomes "*" with the working
                    // date in DATABUSTA, "*" becomes empty again and loses the date. Another state
                    // is left alone, and the line is then just shown again.
                    if (stato.isEmpty())
                        db.execute(s("UPDATE vlm_01c SET STATO = '*', DATABUSTA = ? WHERE OPERAZIONE = ? AND TIPO = ? "
                                     "AND NUMRIG = ?"),
                                   {ctx().DATAlavoro, v.operazione, TI_PO, numrig});
                    else if (stato == QLatin1String("*"))
                        db.execute(s("UPDATE vlm_01c SET STATO = NULL, DATABUSTA = NULL WHERE OPERAZIONE = ? AND "
                                     "TIPO = ? AND NUMRIG = ?"),
                                   {v.operazione, TI_PO, numrig});
                }
                VISUALIZZAriga(numrig);
                COrpo->setFocus();
                return true;
            }
            default: return true;
            }
        } catch (const JetError& e) {
            // The error can arrive while F4 has the window switched off; without this line it
            // would stay dead to keys and mouse. True is returned so that the key table does not
            // start a second action after the error.
            setEnabled(true);
            errore(e);
            return true;
        }
    }

    // One switch serves both lists. Branches that end with break go to the common end, which gives
    // the keyboard back to the open list; those that return directly have placed it themselves or
    // leave it where it is.
    if (modo == QLatin1String("F8ADOZIONI") || modo == QLatin1String("F9USATO")) {
        const bool usato = modo == QLatin1String("F9USATO");
        switch (k) {
        case 1:
            if (usato)
                AZIONEusato(1);
            else
                VISUALIZZAadozioniarticolo(txtcodart->text());
            break;
        case 2:
            if (usato) {
                AZIONEusato(2);
            } else {
                // Price change in the adoption list: keys 1 to 11 go grey and only F4 is lit,
                // while Esc (button 0) stays. "CAMBIAPREZZOF8" tells aggiornaCampoArticolo to take
                // the price from txtpreado, the box of the list, instead of txtpre.
                for (int i = 1; i <= 11; ++i)
                    CMD(i)->setEnabled(false);
                tasto(4, s("F&4 Salva prezzo"), true);
                st.CAMPOricerca = s("CAMBIAPREZZOF8");
                txtpreado->setFocus();
                return true;
            }
            break;
        case 3: {
            if (!usato) {
                articles::VEDEprenotazioni(txtcodart->text(), QString(), false);
                break;
            }
            // The plain caption is put back first, so that choosing again does not add the
            // "selected" note a second time. The note appears only if a copy was really chosen.
            CMD(3)->setText(s("F&3 Visualizza conto vendita"));
            if (sceltaUsato() && usatoSelezionato_ != 0)
                CMD(3)->setText(CMD(3)->text() + s("  (Usato selez.)"));
            break;
        }
        case 4:
            if (usato)
                articles::VEDEprenotazioni(txtcodart->text(), s("VIS-PREUS"), false);
            else
                PRENOTAadozione(s("F4"));
            break;
        case 5:
            if (usato)
                AZIONEusato(5);
            else
                PRENOTAadozione(s("F5"));
            break;
        case 6:
            if (usato) {
                int r = 0;
                if (rigaCorrente(Usato, r)) {
                    // Column 17 holds the number of the used copy; AZIONEusato writes it there
                    // after each movement. Empty or "0" means the entry has no copy yet.
                    const QString p = cella(Usato, r, 17);
                    if (!p.isEmpty() && p != QLatin1String("0"))
                        storiaUsato(txtcodart->text(), p.toLongLong());
                }
            } else {
                CONSEGNAadozione(s("F6"));
            }
            break;
        case 7:
            if (usato) {
                STAMPAricevutaprenotazioni(s("U"));
            } else {
                // The open list is closed and its flag cleared before the other one opens, because
                // the two share the same entry boxes and the same checks look at both flags. F8
                // does the reverse.
                CHIUDElistaadozioni();
                st.LISTAadozioniaperta = false;
                APRElistausato();
                return true;
            }
            break;
        case 8:
            if (usato) {
                CHIUDElistausato();
                st.LISTAusatoaperta = false;
                APRElistaadozioni();
                return true;
            }
            articles::VEDEadozioni(txtcodart->text(), txtbar->text(), false);
            break;
        case 9:
            // The sale puts the focus where the user must act.
            if (usato) {
                AZIONEusato(9);
                return true;
            }
            CONSEGNAadozione(s("F9"));
            break;
        case 10:
            if (usato)
                VISUALIZZAadozioniarticolo(txtcodart->text());
            else
                MOVIMENTAlistaadozioni();
            // F10 leaves without passing through the common end, so the focus is not forced back
            // to the list.
            return true;
        case 11:
            if (!usato)
                posting::INFOarticolo(txtcodart->text(), txtCODcli->text(), s("C"));
            break;
        default: break;
        }
        // The flags are read after the action and not before, since an action may have closed the
        // list.
        if (st.LISTAadozioniaperta)
            ADOzioni->setFocus();
        else if (st.LISTAusatoaperta)
            Usato->setFocus();
        return true;
    }

    // In modes such as "XXX" or "NOTE" the key ends here without effect. The one exception is F9
    // with an empty mode, which goes on and returns false below unless used-book entry takes it.
    if (modo != QLatin1String("INPUTLIBERO") && !(modo.isEmpty() && k == 9))
        return true;

    if (st.INPUTusato) {
        switch (k) {
        case 1:
        case 2:
        case 5:
        case 9: AZIONEusato(k); return true;
        case 3:
            // If the chosen copy has no intake row, sceltaUsato has already told the user and the
            // page is not changed. Choosing none still leads to the quantity.
            if (sceltaUsato()) {
                scheda(1);
                txtqua->setFocus();
            }
            return true;
        case 4: articles::VEDEprenotazioni(txtcodart->text(), s("VIS-PREUS"), false); return true;
        case 6:
            VISUALIZZAusatoriga();
            txtqua->setFocus();
            return true;
        case 7:
            IMPOSTAtastiusato();
            txtpre->setFocus();
            return true;
        case 8:
            // False means that no adoption list could be shown; the entry is then cleared and the
            // keyboard returns to the code.
            if (!listaAdozioni(false)) {
                AZZERAentrata();
                txtcodart->setFocus();
            }
            return true;
        case 11:
            // Back to new books with the same article still in the boxes: flag, colours, Esc
            // caption and key bar are undone one by one, without AZZERAentrata, which would clear
            // the article.
            st.INPUTusato = false;
            RIPRISTINAcoloritasti();
            tasto(0, s("&Esc per finire"), true);
            IMPOSTAtastimovimento();
            txtqua->setFocus();
            return true;
        // F10 has no used-book meaning here and falls through to the free input switch below.
        default: break;
        }
    }

    switch (k) {
    case 3:
        articles::VEDEprenotazioni(txtcodart->text(), QString(), false);
        scheda(1);
        txtqua->setFocus();
        return true;
    case 7:
        // From now on the keys go to the used-book block above, because the mode stays
        // "INPUTLIBERO" and INPUTusato alone makes the difference. The article and its figures
        // stay in the boxes.
        IMPOSTAtastiusato();
        st.INPUTusato = true;
        txtpre->setFocus();
        return true;
    case 8:
        articles::VEDEadozioni(txtcodart->text(), txtbar->text(), false);
        txtqua->setFocus();
        return true;
    case 10: {
        const QString tipo = st.TIPOarticolo.toUpper();
        const bool varianti = tipo == QLatin1String("A") || tipo == QLatin1String("E") || tipo == QLatin1String("V") ||
                              tipo == QLatin1String("L");
        // F10 has three uses, tried in this order: the variant picker, writing a changed field
        // back into the article, and the list of compatible articles. A field waiting in
        // CAMPOricerca comes before the picker, or its new value would not be saved.
        if (varianti && st.CAMPOricerca.isEmpty()) {
            const QString chiave = articles::HELPvarianti(tipo, txtcodart->text());
            if (!chiave.isEmpty()) {
                // The key chosen is cut as in the rows list, five characters and five. Both boxes
                // must be filled before the stock is asked, since the look-up reads them. A picker
                // left without a choice changes nothing.
                txtgen1->setText(chiave.left(5));
                txtgen2->setText(chiave.mid(5, 5));
                VISUALIZZAgiacenzavariante();
            }
            txtgen1->setFocus();
            return true;
        }
        if (!st.CAMPOricerca.isEmpty() || txtcodart->text().isEmpty()) {
            aggiornaCampoArticolo();
            return true;
        }
        if (std::optional<QString> altro = articles::ARTICOLIcompatibili(txtcodart->text(), Txtdes->text());
            altro && !altro->isEmpty()) {
            // The code goes into its box first and CARICAarticolo then loads that article. With no
            // choice, or an empty one, the present article stays.
            txtcodart->setText(*altro);
            CARICAarticolo();
        }
        txtqua->setFocus();
        return true;
    }
    case 11:
        posting::INFOarticolo(txtcodart->text(), txtCODcli->text(), s("C"));
        txtqua->setFocus();
        return true;
    case 5: {
        // A booking with an order needs the quantity and a supplier to order from.
        if (txtqua->text().trimmed().isEmpty()) {
            MsgBox(QString::fromUtf8("Attenzione: Impossibile inserire ordine (quantità non inserita)."), dialogs::vbOKOnly);
            txtqua->setFocus();
            return true;
        }
        // The supplier is read from the article registry and not from the box on the window, so
        // what counts is the supplier saved with the article.
        const QString fornitore =
            db.scalar(s("SELECT CODICEFO FROM vlm_art WHERE CODICE = ?"), {txtcodart->text()}).toString().trimmed();
        if (fornitore.isEmpty()) {
            MsgBox(s("Attenzione: Impossibile inserire ordine (fornitore non definito)."), dialogs::vbOKOnly);
            txtqua->setFocus();
            return true;
        }
        // "GEN" is accepted only after a confirmation, and the default answer is No.
        if (fornitore.toUpper() == QLatin1String("GEN") &&
            MsgBox(s("Attenzione: Inserimento ordine per il fornitore generico. SI VUOLE COMUNQUE PROCEDERE ?"),
                   dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes) {
            txtqua->setFocus();
            return true;
        }
        // The checks have passed and nothing is written yet: false sends the key table on to
        // ESEGUEtastoF4articoli with "F5", which does the work.
        return false;
    }
    case 4:
    case 6:
    case 9: return false;
    default: return true;
    }
}

// The result is dropped on purpose: the keys called this way have no second step in the key table.
// Keys that do have one (F4, F5, F6 and F9) test ESEGUEtastoArticolo directly.
void frmVenprenot::ESEGUEtastoRigaSelezionata(int k) { ESEGUEtastoArticolo(k); }

// Writes the field named in CAMPOricerca from the window into the article registry, then leaves
// the keyboard in that field's box. An unknown or empty name ends in the quantity box.
void frmVenprenot::aggiornaCampoArticolo() {
    QString campo = st.CAMPOricerca;
    posting::RigaBanco r = rigaDaiCampi();
    QString prezzo = txtpre->text();
    // The marker set by F2 in the adoption list is no field name: it becomes "PREZZO", with the
    // price typed in the list's own box.
    if (campo == QLatin1String("CAMBIAPREZZOF8")) {
        campo = s("PREZZO");
        prezzo = txtpreado->text();
    }
    // An article on promotion keeps its price in the registry, not on an alternative barcode.
    const QString promozione =
        ctx().DBazienda->scalar(s("SELECT PROMOZIONE FROM vlm_art WHERE CODICE = ?"), {r.TXTCODART}).toString().trimmed();
    posting::AGGIORNAcampoarticolo(r, campo, promozione, LIStino->currentText(), txtcodint->text(), prezzo);
    QLineEdit* dove = campo == QLatin1String("CODCASA")    ? Txtcodcas
                      : campo == QLatin1String("DESCRIZ")  ? Txtdes
                      : campo == QLatin1String("BARCODE")  ? txtbar
                      : campo == QLatin1String("ALTROCOD") ? txtcodint
                      : campo == QLatin1String("PREZZO")   ? txtpre
                                                           : txtqua;
    // Emptied before the focus moves and before f10RigaSelezionata, which greys F10 on a picked
    // row only when no field is waiting.
    st.CAMPOricerca.clear();
    // With a list open the price was typed in the list's frame, so the keyboard is not pulled over
    // to the row's price box.
    if (!(dove == txtpre && (st.LISTAadozioniaperta || st.LISTAusatoaperta))) {
        // Must be taken before setFocus, since afterwards the box normally has the focus in either
        // case and the two situations look the same.
        const bool gia = dove->hasFocus();
        dove->setFocus();
        // Written from inside the field itself: entering it again would not run, its F10 goes back.
        if (gia && dove != txtqua)
            entraCampoArticolo();
    }
    f10RigaSelezionata();
}

void frmVenprenot::f10RigaSelezionata() {
    // On a selected row F10 only writes a field just changed back into the article.
    if (st.MODOfinestra.toUpper() == QLatin1String("CORPOSELEZIONATO") && st.CAMPOricerca.isEmpty())
        CMD(10)->setEnabled(false);
}

// F1 consignment, F2 purchase, F5 booking and F9 sale of a used copy: from used-book entry (the
// entry fields) or from the used-book list (its current entry).
void frmVenprenot::AZIONEusato(int k) {
    // The course is the same for the four keys: bring the figures into the row's boxes, check the
    // list entry, write, load the rows again. From used-book entry it ends there; from the list
    // the entry's own cells are then corrected and the next entry becomes current.
    db::Database& db = *ctx().DBazienda;
    posting::VenditaAperta v = venditaCorrente();
    // The running totals follow whatever the writers below add or take back.
    const posting::TotaliBanco totaliPrima = totaliMostrati();
    posting::TotaliBanco totali = totaliPrima;
    const auto mostra = qScopeGuard([&] { mostraTotali(totaliPrima, totali); });
    const bool lista = st.LISTAusatoaperta;
    int r = -1;
    if (lista) {
        if (!rigaCorrente(Usato, r))
            return;
        // rigaDaScrivere reads only the row's boxes, so the figures typed in the list's frame are
        // copied there first; otherwise the values of the previous article would be posted.
        txtqua->setText(txtquaado->text());
        TXTSCO1->setText(txtscoado->text());
    }
    scontoUsatoNelleCaselle(k, !lista);
    if (lista) {
        // Copied only now, because the discount step just before may have changed the price in
        // txtpreado.
        txtpre->setText(txtpreado->text());
        const QString stato = cella(Usato, r, 9).toUpper();
        // Column 9 tells what was already done with the entry. Consignment, purchase and booking
        // need it empty; a sale has finer checks below.
        if (k != 9 && !stato.isEmpty()) {
            MsgBox(QString::fromUtf8("Attenzione: Testo già movimentato"), dialogs::vbOKOnly);
            Usato->setFocus();
            return;
        }
        // A copy is sold in the quantity the entry holds (one when it holds none).
        if (k == 9) {
            Currency tenuta = posting::numero(cella(Usato, r, 11));
            if (tenuta.isZero())
                tenuta = Currency::fromInt(1);
            // An entry holding 2 copies is sold only as 2; typing 1 is refused. An empty or zero
            // column 11 counts as 1, so an entry never moved is sold one copy at a time.
            if (posting::numero(txtquaado->text()) != tenuta) {
                MsgBox(QString::fromUtf8("Attenzione quantità diversa da quella movimentata."), dialogs::vbOKOnly);
                txtquaado->setFocus();
                return;
            }
        }
        // A sale writes "0" into column 11, which the check above reads as 1. A copy already sold
        // therefore passes it with quantity 1 and is stopped here.
        if (k == 9 && (stato == QLatin1String("CONSEGNATO") || stato == QLatin1String("OMAGGIO"))) {
            MsgBox(QString::fromUtf8("Attenzione: Testo già consegnato."), dialogs::vbOKOnly);
            Usato->setFocus();
            return;
        }
        // A copy this customer brought in is not sold back to them: the intake row stays. The
        // entry reads as the rows list labels it or as this list's own keys wrote it.
        if (k == 9 && (stato == QLatin1String("DEP. USATO") || stato == QLatin1String("DEP.USATO") ||
                       stato == QLatin1String("ACQ. USATO"))) {
            MsgBox(s("Attenzione: Tipo di operazione incompatibile (venditore ed acquirente non possono essere gli "
                     "stessi)."),
                   dialogs::vbOKOnly);
            Usato->setFocus();
            return;
        }
    }
    const std::optional<posting::RigaBanco> letta = rigaDaScrivere();
    if (!letta)
        return;
    posting::RigaBanco riga = *letta;
    QString etichetta;
    int numrig = 0;
    qint64 progressivo = 0;
    try {
        if (k == 9) {
            // A used copy booked by this customer is delivered by the sale.
            const int prenotata = lista ? cella(Usato, r, 10).toInt() : 0;
            // Stays empty for a copy that this customer has not booked. Otherwise the sale calls
            // it to take the booking away, by the row number kept in column 10, and learns whether
            // that worked.
            std::function<bool(int)> consegna;
            // Two spellings of the same state: "Pren. Usato" is what this method writes after F5,
            // and both are compared in capitals.
            const QString tenuta = cella(Usato, r, 9).toUpper();
            if (prenotata && (tenuta == QLatin1String("PRE. USATO") || tenuta == QLatin1String("PREN. USATO")))
                consegna = [&](int) { return STORNArigaPrenot(db, v, prenotata, ctx().PERCORSOazienda, totali).eseguito; };
            const EsitoVenditaUsato e = VENDEusato(db, v, riga, static_cast<qint32>(usatoSelezionato_),
                                                   ctx().AVVISOprezzozero, st.ULTIMAriga, totali, consegna);
            // A refused sale leaves list and row untouched, and the keyboard returns to where the
            // user was working.
            if (!e.scritta) {
                (lista ? static_cast<QWidget*>(Usato) : txtqua)->setFocus();
                return;
            }
            numrig = e.numrig;
            progressivo = usatoSelezionato_;
            etichetta = s("Consegnato");
        } else {
            // PRENDEusato tells the three movements apart by the key's name: F1 consignment, F2
            // purchase, F5 booking.
            const QString chiave = k == 1 ? s("F1") : k == 2 ? s("F2") : s("F5");
            // From the list a first discount of 0 stays: the list's own box gave the default.
            const Currency sconto = lista ? Currency() : scontoPredefinitoUsato(st.ditta, k);
            const EsitoIngressoUsato e = PRENDEusato(db, v, riga, chiave, sconto, st.ULTIMAriga, totali);
            if (!e.scritta) {
                (lista ? static_cast<QWidget*>(Usato) : txtqua)->setFocus();
                return;
            }
            numrig = e.numrig;
            progressivo = e.progressivo;
            etichetta = k == 1 ? s("Dep.Usato") : k == 2 ? s("Acq. Usato") : s("Pren. Usato");
        }
    } catch (const JetError& e) {
        errore(e);
        return;
    }
    st.RIGHEmodificate = true;
    // Forgotten after it has been copied into progressivo: the next sale must not take the copy of
    // this one.
    usatoSelezionato_ = 0;
    ricaricaRighe(*this);
    if (!lista) {
        AZZERAentrata();
        txtcodart->setFocus();
        return;
    }
    // Writes into the list entry only where a cell exists; a missing cell is passed over.
    auto metti = [&](int c, const QString& t) {
        if (QTableWidgetItem* it = Usato->item(r, c))
            it->setText(t);
    };
    // A consignment or purchase from the list leaves no discount to the next entry.
    if (k == 1 || k == 2) {
        txtscoado->setText(s("0"));
        TXTSCO1->setText(s("0"));
    }
    // The entry is corrected by hand and not loaded again. These cells are read by the next keys:
    // 9, 10 and 11 by the checks above, 17 by F6 for the history. They have to change together.
    metti(9, etichetta);
    metti(10, QString::number(numrig));
    metti(11, k == 9 ? s("0") : posting::testoNumero(riga.quantita));
    metti(17, QString::number(progressivo));
    if (k == 5 || k == 9) {
        // Column 6 follows the movement: with 4 shown, booking 1 copy gives 5 and selling 1 gives
        // 3.
        const Currency pren = posting::numero(cella(Usato, r, 6)) +
                              (k == 5 ? riga.quantita : -riga.quantita);
        metti(6, vb::Format(pren, s("0")));
    }
    // Lets waiting events run, so the corrected cells are painted before the next entry becomes
    // current. After PROSSIMOusato the index r no longer stands for the current entry.
    QApplication::processEvents();
    PROSSIMOusato();
    IMPOSTAtastiusato();
    Usato->setFocus();
}

// Passes the three boxes through scontoUsato with the company's default discount for key k, and
// writes the results back. Since it changes the boxes, callers read or copy them only afterwards.
void frmVenprenot::scontoUsatoNelleCaselle(int k, bool inserimento) {
    CaselleScontoUsato c{txtscoado->text(), TXTSCO1->text(), txtpreado->text()};
    scontoUsato(c, k, scontoPredefinitoUsato(st.ditta, k), inserimento);
    txtscoado->setText(c.txtscoado);
    TXTSCO1->setText(c.TXTSCO1);
    txtpreado->setText(c.txtpreado);
}

// Enter or a digit from 1 to 9 pressed in a list moves on to the quantity; false leaves other keys
// to the list. 0 is not taken, because a quantity does not begin with it.
bool frmVenprenot::tastoLista(QKeyEvent* e) {
    const int k = e->key();
    const bool cifra = k >= Qt::Key_1 && k <= Qt::Key_9;
    if (k != Qt::Key_Return && k != Qt::Key_Enter && !cifra)
        return false;
    // The focus comes first, the digit after: setText replaces the old quantity and leaves the
    // cursor at the end, so 2 followed by 5 gives 25.
    txtquaado->setFocus();
    // The digit typed is the first of the quantity.
    if (cifra)
        txtquaado->setText(e->text());
    return true;
}

// Connects the signals of the rows list, the two lists and their quantity frame. It is to be run
// once per window: a second call would connect the slots again, and each partial total would be
// summed twice.
void frmVenprenot::collegaRighe() {
    connect(COrpo, &QTableWidget::cellClicked, this, [this](int r) {
        // A note being typed keeps the keyboard: the line clicked is not picked.
        if (st.MODOfinestra == QLatin1String("NOTE")) {
            Txtdes->setFocus();
            return;
        }
        selezionaRiga(r);
    });
    // The quantity frame of a list: its values go to the row fields on leaving; Down and Up walk
    // the adoption list; the function keys and Esc are the window's.
    auto tasti = [this](QKeyEvent* e) {
        const int k = e->key();
        if ((k == Qt::Key_Down || k == Qt::Key_Up) && st.LISTAadozioniaperta) {
            // The arrow does not leave the box in the usual way, so the quantity is copied to the
            // row here before the next entry loads.
            txtqua->setText(txtquaado->text());
            // The position points one past the current entry, as the heading click below sets it,
            // and PROSSIMAadozione goes on from there. On entry 4 it is 5: Down takes 5, while Up
            // lowers it to 3 and takes 3.
            if (k == Qt::Key_Up)
                posizioneAdozione_ -= 2;
            PROSSIMAadozione();
            return true;
        }
        // True keeps the key from being handled a second time by the box. F12 is not among the
        // window's keys and passes through.
        if (k >= Qt::Key_F1 && k <= Qt::Key_F11) {
            ESEGUEtasto(forms::Tasti::daEvento(e));
            return true;
        }
        if (k == Qt::Key_Escape) {
            ESEGUEtasto(0);
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            focusNextField(QApplication::focusWidget());
            return true;
        }
        return false;
    };
    // Every value the partial total shows in turn joins the sum of the partials (the receipt's).
    connect(Txttotpar, &QLineEdit::textChanged, this, [this](const QString& testo) {
        // Setting "0" raises this signal again: the inner call adds 0 and the outer one returns,
        // so a text that is not a number leaves the sum unchanged.
        if (!vb::IsNumeric(testo)) {
            Txttotpar->setText(s("0"));
            return;
        }
        // Adds and does not replace: 10.00 followed by 15.00 makes 25.00. The value is first
        // brought to two decimals, so the sum is made of the amounts as they are shown.
        st.TOTALEparziale += posting::numero(vb::Format(posting::numero(testo), s("0.00")));
    });
    // A click on a heading sorts the list by that column, the other way at each click; each
    // entry keeps its own info text, the walk follows the new order.
    for (QTableWidget* lista : {ADOzioni, Usato})
        connect(lista->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, lista](int colonna) {
            // The direction is kept on the list itself as a property. It is unset at the start and
            // reads as 0, so the first click sorts descending and the second ascending. It is one
            // per list, not one per column.
            const int ordine = lista->property("ordine").toInt() == 0 ? 1 : 0;
            lista->setProperty("ordine", ordine);
            // The walk's position is taken after the sort, from the place where the current entry
            // has ended up.
            lista->sortItems(colonna, ordine == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
            (lista == ADOzioni ? posizioneAdozione_ : posizioneUsato_) = lista->currentRow() + 1;
        });
    // Quantity, price and discount of an entry: a click empties each, as the row's own boxes.
    campoProprio(txtquaado, nullptr, [this] { txtqua->setText(txtquaado->text()); }, tasti, true);
    campoProprio(txtpreado, nullptr, [this] { txtpre->setText(txtpreado->text()); }, tasti, true);
    campoProprio(txtscoado, nullptr, [this] { TXTSCO1->setText(txtscoado->text()); }, tasti, true);
    // Arrow keys in the lists make the next or previous entry current.
    connect(ADOzioni, &QTableWidget::currentCellChanged, this, [this](int r, int, int prima, int) {
        // Moving sideways in the same row also raises this signal and must not load the entry
        // again. The flag keeps the slot quiet while the list is not open, for instance when it is
        // filled or emptied with the flag off.
        if (r != prima && st.LISTAadozioniaperta)
            selezionaAdozione(r);
    });
    connect(Usato, &QTableWidget::currentCellChanged, this, [this](int r, int, int prima, int) {
        // Same rule as for the adoption list, with the used-book list's own flag, so that changes
        // in one list do not load an entry of the other.
        if (r != prima && st.LISTAusatoaperta)
            selezionaUsato(r);
    });
}

} // namespace velmo::bookings
