// The purchase window's rows: the rows list, an article loaded into the entry panel, a row
// written, chosen, taken back or changed, and the keys of the row states. The work on the
// archive is in righe_acquisto and lista_righe_acquisto.
#include "purchases/frmAcquisti.h"

#include "articles/frmArticoli.h"
#include "articles/liste_articolo.h"
#include "articles/ricerca_articoli.h"
#include "articles/ultima_ricerca.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "posting/anagrafica_art.h"
#include "posting/iva_data.h"
#include "posting/riga_vendita.h"
#include "posting/scrittura_intera.h"
#include "posting/vendita_aperta.h"
#include "purchases/campi_acquisto.h"
#include "purchases/lista_righe_acquisto.h"
#include "registries/servizi.h"
#include "util/colori.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace velmo::purchases {

using vb::Currency;

namespace {

// Literals are read as UTF-8, so accented letters such as those in "già" and "quantità" reach the
// screen intact.
QString s(const char* t) { return QString::fromUtf8(t); }

// Columns are counted from one here, as in the colonna constants, while the table counts from
// zero: column 1 reads table column 0. A cell with no item, or a row outside the table, gives an
// empty text rather than a failure, so callers can convert the result directly.
QString cella(QTableWidget* t, int riga, int colonna) {
    QTableWidgetItem* it = t->item(riga, colonna - 1);
    return it ? it->text() : QString();
}

} // namespace

// --- rows list ----------------------------------------------------------------------------------

void frmAcquisti::PREPARAlistarighe() {
    // Clearing removes the headings as well as the cells, which is why they are built again below
    // on each call.
    COrpo->clear();
    COrpo->setRowCount(0);
    COrpo->setColumnCount(COLONNE_LISTA_ACQUISTI);
    COrpo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    COrpo->setSelectionBehavior(QAbstractItemView::SelectRows);
    COrpo->setSelectionMode(QAbstractItemView::SingleSelection);
    COrpo->setShowGrid(true);
    COrpo->verticalHeader()->hide();
    // Headings and widths are parallel lists indexed from zero; both must hold
    // COLONNE_LISTA_ACQUISTI entries or the loop reads past their end.
    const auto& h = intestazioniListaAcquisti();
    const auto& w = larghezzeListaAcquisti();
    for (int c = 0; c < COLONNE_LISTA_ACQUISTI; ++c) {
        COrpo->setHorizontalHeaderItem(c, new QTableWidgetItem(h[c]));
        // A width of zero marks a column that is kept but not shown. Its cells are still filled by
        // AGGIUNGErigalista and can still be read through cella, so hiding a column does not take
        // its value from the code.
        COrpo->setColumnHidden(c, w[c] == 0);
        // A width of 1500 twips becomes 100 pixels.
        if (w[c] > 0)
            COrpo->setColumnWidth(c, w[c] / 15); // twips to pixels
    }
    // A code column shows a whole 13-digit code.
    for (int c = 0; c < COrpo->columnCount(); ++c)
        if (QTableWidgetItem* h = COrpo->horizontalHeaderItem(c); h && h->text().startsWith(QLatin1String("Codice")))
            COrpo->setColumnWidth(c, std::max(COrpo->columnWidth(c),
                                              COrpo->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")) + 14));
    // The description takes the room the other columns leave: no empty stretch after the last.
    COrpo->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The index counts from zero, so this is the third column. Stretching overrides the width
    // given to it above, and moving the description in the column order means changing this number
    // too.
    COrpo->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
}

// The line is built from the row as stored in the archive, not from the entry panel, so a row must
// be written before it is listed. It is appended at the bottom without looking for an existing
// line of the same number; callers remove the old line first and sort afterwards.
void frmAcquisti::AGGIUNGErigalista(int numrig, bool leggeTipo) {
    if (!ctx().DBazienda)
        return;
    db::Database& db = *ctx().DBazienda;
    const DocumentoAcquisto d = documentoAperto();
    db::Recordset r = db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?").arg(d.righe()),
        {d.operazione, d.tabelle.tipo, numrig});
    if (r.EOF_())
        return;
    // The article type and unit of measure in hand go in with the context and come back from
    // lineaAcquisto below, so listing a row can change both for whatever runs next.
    ContestoLinea c;
    c.tipoInMano = op.TIPOarticolo;
    c.leggeTipo = leggeTipo;
    c.um = op.Txtum;
    c.conai = op.ARTICOLOconai;
    c.operazione = TXTNUMOPE->text().toLongLong();
    c.tipoDocumento = TI_PO;
    // With no header record the date stays null.
    c.dataOperazione = RStesta && !RStesta->EOF_() ? (*RStesta)[s("DATA")].date() : QDate();
    c.righe = d.righe();
    const LineaAcquisto l = lineaAcquisto(db, r, c);
    // These are taken over before the test on mostrata, so a row that gets no line in the list
    // still updates the type and the unit.
    op.TIPOarticolo = l.tipoArticolo;
    op.Txtum = l.um;
    Txtum->setText(l.um);
    if (!l.mostrata)
        return;
    // With sorting on, the table could move the new row as soon as its sort cell is set, and the
    // remaining cells would land on another line. Sorting is put back as it was once the row is
    // complete.
    const bool ordinata = COrpo->isSortingEnabled();
    COrpo->setSortingEnabled(false);
    const int riga = COrpo->rowCount();
    COrpo->insertRow(riga);
    for (int k = 0; k < COLONNE_LISTA_ACQUISTI; ++k) {
        auto* it = new QTableWidgetItem(l.celle[k]);
        // The loop counts from zero and the constants from one, hence k + 1. The columns from
        // Quantita through Sconti hold figures and are aligned to the right.
        if (k + 1 >= colonna::Quantita && k + 1 <= colonna::Sconti)
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        COrpo->setItem(riga, k, it);
    }
    // The row number is also stored as data on the first cell, which exists only after the loop
    // above has set it.
    COrpo->item(riga, 0)->setData(Qt::UserRole, l.numrig);
    COrpo->setSortingEnabled(ordinata);
    // The highest row number seen is kept: with 7 in hand, listing row 3 leaves 7 and listing row
    // 8 makes it 8. Removing lines does not lower it.
    op.NUMEROriga = std::max(op.NUMEROriga, l.numrig);
}

// Lines are added to whatever the list already shows, so PREPARAlistarighe has to empty it first
// when a full reload is wanted, or the rows appear twice.
void frmAcquisti::CARICAlistarighe() {
    if (!RScorpo || !ctx().DBazienda)
        return;
    RScorpo->Requery();
    // The numbers are gathered before any line is built, so the walk through RScorpo is finished
    // when AGGIUNGErigalista starts its own queries. Prepending reverses the order: rows read as
    // 1, 2, 3 are listed as 3, 2, 1.
    QList<int> numeri;
    for (; !RScorpo->EOF_(); RScorpo->MoveNext())
        numeri.prepend(campo(*RScorpo, "NUMRIG").toInt());
    for (int n : numeri)
        AGGIUNGErigalista(n, true);
    ORDINAlistarighe();
    // AGGIUNGErigalista can only raise the number, so an empty list has to bring it back to zero
    // here.
    if (COrpo->rowCount() == 0)
        op.NUMEROriga = 0;
}

// The index counts from zero: this is the fifteenth column, which cella would call 15. Lines are
// appended at the bottom, so this has to run again after an insertion to bring a new line to its
// place.
void frmAcquisti::ORDINAlistarighe() { COrpo->sortItems(14, Qt::DescendingOrder); }

// --- the article in the entry panel -----------------------------------------------------------

void frmAcquisti::CARICAarticolo() {
    // The checks on the code and its VAT come first, and each failure returns before the article's
    // description, type, prices or stock are touched. The type must be settled before the variant
    // boxes, the key captions and the final focus, which all depend on it.
    if (!ctx().DBazienda)
        return;
    db::Database& db = *ctx().DBazienda;
    const QString codice = txtcodart->text().trimmed();
    db::Recordset art = db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice});
    // An unknown code empties the code box and gives no message; the rest of the panel stays as it
    // was.
    if (art.EOF_()) {
        txtcodart->clear();
        return;
    }
    // A null VAT code stops the load, while one that is filled in is looked up in vlm_alt just
    // below.
    if (art[s("CODIVA")].isNull()) {
        MsgBox(s("Impossibile continuare: Codice iva non definito in anagrafica articoli."), dialogs::vbOKOnly);
        txtcodart->setFocus();
        return;
    }
    const QString ivaArticolo = campo(art, "CODIVA");
    Txtiva->setText(ivaArticolo);
    // The article's own VAT code must exist in the table even when the header is about to replace
    // it, so a forced code does not let an article with an unknown one through.
    if (db.scalar(s("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'CI' AND COD = ?"), {ivaArticolo}).toInt() == 0) {
        MsgBox(s("Attenzione: Codice iva (") + ivaArticolo + s(") inserito in anagrafica articoli inesistente."),
               dialogs::vbOKOnly);
        txtcodart->setFocus();
        return;
    }
    // A VAT code on the document header takes precedence over the article's. The replacement comes
    // before the date check, so the check works on the code that the row will carry.
    const QString forzato = RStesta && !RStesta->EOF_() ? campo(*RStesta, "CODIVA") : QString();
    if (!forzato.isEmpty())
        Txtiva->setText(forzato);
    Txtiva->setText(posting::CONTROLLAdataiva(Txtiva->text(),
                                              RStesta && !RStesta->EOF_() ? (*RStesta)[s("DATA")].date() : QDate()));
    // The three texts are joined just to test them together: the flag is false when all three are
    // empty and true when any one has text.
    op.ARTICOLOdescrizioni =
        !(campo(art, "DESCRIZ1") + campo(art, "DESCRIZ2") + campo(art, "DESCRIZ3")).isEmpty();
    op.Txtum = campo(art, "UM", s("NR")).toUpper();
    Txtum->setText(op.Txtum);
    Txtdes->setText(campo(art, "DESCRIZ"));
    Txtcodcas->setText(campo(art, "CODICECASA"));
    txtaut->setText(campo(art, "AUTORE"));
    op.txtfor = campo(art, "CODICEFO", s("GEN"));
    op.Txtedi = campo(art, "CODICEPRO");
    txtprod->setText(op.Txtedi);
    op.TXTultPREACQ = campo(art, "PREZZOA");
    op.TXTPESOART = posting::testoNumero(art[s("PESO")].cur());
    txtbar->setText(campo(art, "BC"));
    // A second copy of the barcode is kept beside the editable one, as the value the article was
    // loaded with.
    txtBCori->setText(txtbar->text());
    op.ARTICOLOconai = art[s("CONAI")].toBool();
    op.TIPOarticolo = campo(art, "TART").toUpper();
    // The two arrays go in step: the first box shows PREZZO, the second PREZZO2, and so on to
    // PREZZO5.
    QLineEdit* listini[] = {txtlis1, txtlis2, txtlis3, txtlis4, txtlis5};
    const char* prezzi[] = {"PREZZO", "PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5"};
    for (int i = 0; i < 5; ++i) {
        // A price missing from the archive leaves its box blank instead of showing zero. The
        // difference matters when the row is written with F9, because a blank box leaves the
        // stored price alone whereas a zero would be saved.
        if (campo(art, prezzi[i]).isEmpty())
            listini[i]->clear();
        else
            caselle::mostra(listini[i], art[QLatin1String(prezzi[i])].cur());
    }
    const bool varianti = QStringList{s("A"), s("E"), s("V"), s("L")}.contains(op.TIPOarticolo);
    // Type D is handled as an article with no type from here on, so it gets the plain layout, a
    // variant length of 0 and the quantity proposal for returns.
    if (op.TIPOarticolo == QLatin1String("D"))
        op.TIPOarticolo.clear();
    st.TIPOVARIANTEart = op.TIPOarticolo;
    const Currency giacenza = art[s("GIACENZA")].cur();
    // For a return to the supplier the whole stock is proposed, without its sign: a stock of 12
    // proposes 12, and a stock of -3 proposes 3. Articles with a type are left out, as are those
    // with no description.
    if (resoFornitore() && op.TIPOarticolo.isEmpty() && !Txtdes->text().isEmpty())
        txtqua->setText(posting::testoNumero(giacenza < Currency() ? -giacenza : giacenza));
    // A lot gets 20, the types A, E and V get 5, and an article without variants gets 0.
    st.LUNGHEZZAvariante = op.TIPOarticolo == QLatin1String("L") ? 20 : varianti ? 5 : 0;
    if (varianti) {
        // The price of the previous row must not stay in the box for a variant. The supplier's
        // last gross price, read further down, may still fill it again.
        txtpre->clear();
        // The variant's line by its kind, labels with their boxes, whatever the row before showed.
        const bool lotto = op.TIPOarticolo == QLatin1String("L");
        // The last choice needs no test: inside this block the type can only be A, E, V or L, so
        // what remains is V.
        lbl_txtgen1->setText(op.TIPOarticolo == QLatin1String("A")   ? s("Taglia e Colore")
                             : op.TIPOarticolo == QLatin1String("E") ? s("Numero di Uscita")
                             : lotto                                 ? s("Lotto di produzione")
                                                                     : s("Variante : 1 e 2"));
        lbl_txtgen1->show();
        txtgen1->show();
        txtgen1->setReadOnly(false);
        // The second variant box and the lot's dates and description exclude each other: a lot
        // shows the dates and hides the box, the other types do the opposite. The casts give the
        // list a single pointer type.
        for (QWidget* w : {static_cast<QWidget*>(lblvariante), static_cast<QWidget*>(txtgen2)})
            w->setVisible(!lotto);
        for (QWidget* w : {static_cast<QWidget*>(lbl_txtdatapro), static_cast<QWidget*>(txtdatapro),
                           static_cast<QWidget*>(lbl_txtdatasca), static_cast<QWidget*>(txtdatasca),
                           static_cast<QWidget*>(lbl_TXTdesvar), static_cast<QWidget*>(TXTdesvar)})
            w->setVisible(lotto);
        if (!lotto) {
            txtgen2->setReadOnly(false);
        } else {
            // A new lot is typed with its dates and description; a lot found disables them.
            txtdatapro->setEnabled(true);
            txtdatasca->setEnabled(true);
            op.LOTTOtrovato = false;
            TXTdesvar->setReadOnly(false);
            TXTdesvar->setMaxLength(15);
            forms::colori::colora(TXTdesvar, ctx().COLOREvoci);
        }
        // A lot number may take 10 characters in this one box. The other types take 5, matching
        // the five-character halves into which a variant key is split elsewhere in this window.
        txtgen1->setMaxLength(op.TIPOarticolo == QLatin1String("L") ? 10 : 5);
    }
    txtgia->setText(posting::testoNumero(giacenza));

    // The last purchase from this supplier and the totals with him.
    const QString fornitore = txtCODcli->text().trimmed();
    // The article's own record gives a first answer, needing both a last supplier and a price
    // other than zero. A purchase record for this very supplier, found below, sets the flag
    // whatever the first answer was.
    op.ULTIMOacquisto = !campo(art, "ULTFORN").trimmed().isEmpty() && !art[s("PREZZOA")].cur().isZero();
    op.TOTALIfornitore = false;
    db::Recordset pc = db.openRecordset(s("SELECT * FROM vlm_pc WHERE CODARTIC = ? AND CODCLIFOR = ? AND CLIFOR = 'F'"),
                                        {codice, fornitore});
    if (!pc.EOF_()) {
        op.ULTIMOacquisto = true;
        const QDate d = pc[s("UDATA")].date();
        // A date that cannot be read as one is shown as the stored text instead of being lost.
        txtultdata->setText(d.isValid() ? d.toString(s("dd/MM/yy")) : campo(pc, "UDATA"));
        // Shown with their kind's decimals: a whole quantity plain, prices with the company's.
        txtultqua->setText(caselle::testoCifra(pc[s("UQUA")].cur(), caselle::Regola::quantita()));
        txtultpre->setText(caselle::testoCifra(pc[s("UPREZZO")].cur(), caselle::Regola::prezzo()));
        // A null gross price leaves the price box as it stands.
        if (!pc[s("PREZZOLORDO")].isNull())
            caselle::mostra(txtpre, pc[s("PREZZOLORDO")].cur());
        TXTSCO1->setText(campo(pc, "ULTIMOSCONTO"));
    }
    // The flag for the supplier's totals was lowered above, so it is true only when a record is
    // found here for this article and supplier.
    db::Recordset p = db.openRecordset(s("SELECT * FROM vlm_01p WHERE CODARTIC = ? AND CODCLIFOR = ? AND CLIFOR = 'F'"),
                                       {codice, fornitore});
    if (!p.EOF_()) {
        op.TOTALIfornitore = true;
        txttotacq->setText(caselle::testoCifra(p[s("TOTACVE")].cur(), caselle::Regola::quantita()));
        txttotres->setText(caselle::testoCifra(p[s("TOTRESO")].cur(), caselle::Regola::quantita()));
    }
    st.RIGAattiva = true;
    // The captions depend on the article type, so they are set after type D has been cleared.
    IMPOSTAtastimovimento();
    Txtdes->setReadOnly(false);
    // The cursor goes to the first thing still to be typed: the variant, then a missing
    // description, then the parcels if the company works with them, otherwise the quantity.
    if (varianti)
        txtgen1->setFocus();
    else if (Txtdes->text().isEmpty())
        Txtdes->setFocus();
    else if (ctx().TESTcolli == QLatin1String("S"))
        TXTQUACOLLI->setFocus();
    else
        txtqua->setFocus();
}

// True means that the article editor was opened, not that an article was created: closing it
// without inserting anything also returns true. False is given when the user declines or the
// editor is not available.
bool frmAcquisti::CREAarticolo() {
    if (MsgBox(s("Si vuole generare un nuovo articolo ?"),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes) {
        txtcodart->setFocus();
        return false;
    }
    auto* editor = forms::instance<articles::frmArticoli>(s("frmArticoli"));
    if (!editor) // an edition without the article editor
        return false;
    // The last inserted code is noted before the editor opens, since comparing it afterwards is
    // how a new article is recognised.
    const QString prima = articles::ULTIMOarticoloinserito();
    const QString digitato = txtcodart->text().trimmed();
    editor->setDA_DOVE(s("ACQUISTI"));
    editor->DA_elenco = articles::RIPETEricerca(false);
    editor->setFORNI_TORE(txtCODcli->text().trimmed());
    // What the user typed is not lost: campoNuovoArticolo decides which kind of code it is, and it
    // is placed in the matching box of the editor.
    switch (campoNuovoArticolo(digitato)) {
    case CampoNuovoArticolo::Barcode: editor->setBARCODEmaga(digitato); break;
    case CampoNuovoArticolo::CodiceCasa: editor->Txtcod->setText(digitato); break;
    case CampoNuovoArticolo::AltroCodice: editor->txtcodint->setText(digitato); break;
    case CampoNuovoArticolo::Codice: editor->TXTCODICE->setText(digitato); break;
    }
    // The purchase window takes no input while the editor is open. It is enabled again before any
    // focus is set, because a disabled window cannot receive it.
    setEnabled(false);
    editor->Show(true);
    setEnabled(true);
    activateWindow();
    // Closed without inserting an article: nothing is loaded.
    const QString nuovo = articles::ULTIMOarticoloinserito();
    // An empty code, or the same code as before the editor opened, means that nothing was
    // inserted.
    if (nuovo.isEmpty() || nuovo == prima) {
        txtcodart->setFocus();
        return true;
    }
    txtcodart->setText(nuovo);
    CARICAarticolo();
    txtqua->setFocus();
    return true;
}

// Both the wording and the availability of the keys follow the kind of document and the article
// type, so this must run again whenever either changes. The keys with a fixed true keep their
// place in both loads and returns.
void frmAcquisti::IMPOSTAtastimovimento() {
    const bool reso = resoFornitore();
    const QString& k = op.TIPOarticolo;
    tasto(1, true, s("F&1 Analisi acquisti"));
    tasto(2, true, s("F&2 Modifica giacenza ottimale"));
    tasto(3, true, s("F&3 Vede prenotazioni"));
    tasto(4, true, s("F&4"));
    // The deposit key is off for returns, in step with ESEGUEtastoFarticoli, which ignores F5
    // there.
    tasto(5, !reso, s("F&5 C/to deposito"));
    tasto(6, true, reso ? s("F&6 Reso Omaggio") : s("F&6 Omaggio"));
    tasto(7, k == QLatin1String("M"), k == QLatin1String("M") ? s("F&7 Carico da produzione") : s("F&7"));
    tasto(8, true, s("F&8 Scheda articolo"));
    tasto(9, true, reso ? s("F&9 Reso") : s("F&9 Carico"));
    // The caption also decides whether the key works: type L gives "F1&0 Help lotti" and an active
    // key, while an article without variants gets the bare "F1&0" and a disabled one.
    const QString f10 = k == QLatin1String("A")   ? s("F1&0 Taglie/colori")
                        : k == QLatin1String("E") ? s("F1&0 Help uscite")
                        : k == QLatin1String("V") ? s("F1&0 Help varianti")
                        : k == QLatin1String("L") ? s("F1&0 Help lotti")
                                                  : s("F1&0");
    tasto(10, f10 != QLatin1String("F1&0"), f10);
    tasto(11, true, s("&F11 Info articolo"));
}

// --- writing, choosing, reversing, changing ---------------------------------------------------

util::CaselleRiga<RigaAcquisto> frmAcquisti::caselleRiga() const {
    using R = RigaAcquisto;
    using C = util::CasellaRiga<R>;
    using P = util::riga::Posto;
    // The quantity and price come back as the writer completed them; the quantity is refused as
    // the window has always worded it; parcels and price of a load take no minus.
    constexpr auto torna = forms::LegameRiga<R>::Ritorno::torna;
    const QString errato = QStringLiteral("Attenzione: Valore errato.");
    // One table holds box, place, row field and rule together, so a new figure of the row needs a
    // single entry here. The discounts carry no rule of their own in it, and only the entries
    // marked with torna are written back to their boxes.
    return {
        {TXTQUACOLLI, P::Colli, C::testo(&R::TXTQUACOLLI), util::riga::senzaSegno(util::riga::regola(P::Colli))},
        {txtqua, P::Quantita, C::testo(&R::TXTQUA, torna), util::riga::regola(P::Quantita).conMessaggio(errato)},
        {txtpre, P::Prezzo, C::testo(&R::txtpre, torna), util::riga::senzaSegno(util::riga::regola(P::Prezzo))},
        {TXTSCO1, P::Sconto, C::testo(&R::TXTSCO1)},
        {TXTSCO2, P::ScontoIntero, C::testo(&R::TXTSCO2)},
        {TXTSCO3, P::ScontoIntero, C::testo(&R::TXTSCO3)},
        {TXTSCO4, P::ScontoIntero, C::testo(&R::TXTSCO4)},
    };
}

// The binding declared here serves both a new row and a modified one: SCRIVEriga and
// SALVAmodificariga check the boxes through it and read the row from it. A field left out here
// does not reach the archive from the panel.
void frmAcquisti::dichiaraRiga() {
    using R = RigaAcquisto;
    // The returned function holds the box and reads it when called, so it gives the text of that
    // moment and not the one present at declaration.
    auto tolto = [](QLineEdit* e) { return [e] { return e->text().trimmed(); }; };
    legameRiga_.valore<QString>(&R::TXTCODART, tolto(txtcodart));
    util::riga::lega(legameRiga_, caselleRiga(), txtcodart);
    // Values with no box of their own come from op through functions evaluated when the row is
    // read. The lot's description has two sources: that of the lot already on file if one was
    // found, otherwise the text typed in the box.
    legameRiga_.valore<QString>(&R::Txtiva, tolto(Txtiva))
        .valore<QString>(&R::TXTultPREACQ, [this] { return op.TXTultPREACQ; })
        .testo(txtgen1, &R::TXTGEN1)
        .testo(txtgen2, &R::TXTGEN2)
        .valore<QString>(&R::TXTdesvar, [this] { return op.LOTTOtrovato ? op.DESCRIZIONElotto : TXTdesvar->text(); })
        .testo(Txtdes, &R::txtdes)
        .valore<QString>(&R::txtfor, [this] { return op.txtfor; })
        .valore<QString>(&R::txtCODcli, tolto(txtCODcli))
        .testo(Txtcodcas, &R::Txtcodcas)
        .valore<QString>(&R::Txtedi, [this] { return op.Txtedi; })
        .voce(CMBdeposito, &R::CMBdeposito)
        .testo(TXTDATArichi, &R::TXTDATArichi)
        .testo(txtdatsca, &R::txtdatsca)
        .testo(txtdatapro, &R::txtdatapro)
        .testo(txtdatasca, &R::txtdatasca)
        .testo(txtlis1, &R::txtlis1)
        .testo(txtlis2, &R::txtlis2)
        .testo(txtlis3, &R::txtlis3)
        .testo(txtlis4, &R::txtlis4)
        .testo(txtlis5, &R::txtlis5)
        .valore<QString>(&R::TXTPESOART, [this] { return op.TXTPESOART; })
        .valore<QString>(&R::TIPOarticolo, [this] { return op.TIPOarticolo; })
        .valore<bool>(&R::ARTICOLOdescrizioni, [this] { return op.ARTICOLOdescrizioni; })
        .valore<bool>(&R::ARTICOLOconai, [this] { return op.ARTICOLOconai; });
}

RigaAcquisto frmAcquisti::rigaDalPannello() const { return legameRiga_.leggi(); }

// The boxes are filled from op.totali and nothing is calculated here, so it must be called after
// the writing, reversing or changing functions have updated those totals.
void frmAcquisti::mostraTotali() {
    TXTTOTOPE->setText(vb::Format(op.totali.TXTTOTOPE.toDouble(), s("0.00")));
    TXTTOTPARPRE->setText(vb::Format(op.totali.TXTTOTPARPRE.toDouble(), s("0.00")));
    TXTTOTQUA->setText(vb::Format(op.totali.txtTOTqua.toDouble(), s("0.00")));
    txtartoval->setText(vb::Format(op.totali.txtartoval.toDouble(), s("0.00")));
    TXTCOLLI->setText(posting::testoNumero(op.totali.TXTCOLLI));
}

// An empty answer tells the caller to go on and clear the panel. "NO" means that a figure was
// refused before anything was written, and any other text comes from the writer; in both cases the
// panel keeps what was typed, apart from a scanned code.
QString frmAcquisti::SCRIVEriga(const QString& tasto, const QString& movimento, double) {
    if (!ctx().DBazienda)
        return {};
    // A code the scanner read into the quantity or the price is no figure of the row.
    for (QLineEdit* c : {txtqua, txtpre})
        if (lettoDalLettore(c->text())) {
            // The scanned code is removed and the cursor returns to the same box, so the figure
            // can be typed at once.
            MsgBox(s("Attenzione: Valore errato."), dialogs::vbOKOnly);
            c->clear();
            c->setFocus();
            return s("NO");
        }
    if (!legameRiga_.controlla())
        return s("NO");
    // The writer works on this copy and may complete it, for instance in the quantity and the
    // price. The copy is put back into the boxes before the result is examined, so the completed
    // values are seen even when the row is refused.
    RigaAcquisto r = rigaDalPannello();
    const EsitoRigaAcquisto e =
        SCRIVErigaAcquisto(*ctx().DBazienda, documentoAperto(), r, tasto, movimento, op.NUMEROriga, op.totali);
    legameRiga_.rimetti(r);
    if (!e.scritta) {
        if (!e.esito.isEmpty())
            txtcodart->setFocus();
        return e.esito;
    }
    // The open recordsets still hold the document as it was before the writing, so each one that
    // exists is read again.
    if (RScorpo)
        RScorpo->Requery();
    if (RSiva)
        RSiva->Requery();
    if (RStesta)
        RStesta->Requery();
    // The new row is listed from the archive, followed by the rows that the writer created along
    // with it. The false leaves the type to the value in hand. Sorting is left to the caller.
    AGGIUNGErigalista(e.numrig, false);
    for (int n : e.righeLegate)
        AGGIUNGErigalista(n, false);
    mostraTotali();
    st.RICALCOLOrichiesto = true;
    return {};
}

// The panel is filled from the cells of the selected line and not from the archive, so it shows
// what the list shows. An index outside the list changes nothing.
void frmAcquisti::IMPOSTAtastiriga() {
    const int riga = st.RIGAselezionata;
    if (riga < 0 || riga >= COrpo->rowCount())
        return;
    // The frame goes off before the line's texts come in: their change reactions (a variant's
    // stock, its list price, the keyboard moved on) are a person's typing, not a row shown.
    ANAart->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(lblvariante), static_cast<QWidget*>(txtgen1), static_cast<QWidget*>(txtgen2)})
        w->hide();
    op.TIPOarticolo = cella(COrpo, riga, colonna::TipoArticolo);
    st.TIPOVARIANTEart = op.TIPOarticolo;
    txtcodart->setText(cella(COrpo, riga, colonna::CodiceArticolo));
    Txtcodcas->setText(cella(COrpo, riga, colonna::CodiceCasa));
    Txtdes->setText(cella(COrpo, riga, colonna::Descrizione));
    txtqua->setText(cella(COrpo, riga, colonna::Quantita));
    txtpre->setText(cella(COrpo, riga, colonna::Prezzo));
    TXTSCO1->setText(cella(COrpo, riga, colonna::Sconto1));
    TXTSCO2->setText(cella(COrpo, riga, colonna::Sconto2));
    TXTSCO3->setText(cella(COrpo, riga, colonna::Sconto3));
    TXTSCO4->setText(cella(COrpo, riga, colonna::Sconto4));
    txtcodint->setText(cella(COrpo, riga, colonna::AltroCodice));
    txtbar->setText(cella(COrpo, riga, colonna::Barcode));
    TXTDATArichi->setText(cella(COrpo, riga, colonna::DataConsegna));
    txtdatsca->setText(cella(COrpo, riga, colonna::Scadenza));
    TXTQUACOLLI->setText(cella(COrpo, riga, colonna::Colli));
    // The variant cell holds both halves one after the other: "AB123XY456" gives "AB123" and
    // "XY456". A key of five characters or fewer leaves the second box empty.
    txtgen1->setText(cella(COrpo, riga, colonna::Variante).left(5));
    txtgen2->setText(cella(COrpo, riga, colonna::Variante).mid(5, 5));
    Txtiva->setText(cella(COrpo, riga, colonna::CodiceIva));
    txtBCori->setText(txtbar->text());
    // The row total is worked out once the quantity, price and discounts are all in their boxes.
    CALCOLAtotaleriga();
    op.ARTICOLOconai = cella(COrpo, riga, colonna::Conai) == QLatin1String("S");
    QLineEdit* listini[] = {txtlis1, txtlis2, txtlis3, txtlis4, txtlis5};
    // The five price list columns must stay next to each other and in order, because the column is
    // found by adding to Listino1.
    for (int i = 0; i < 5; ++i)
        listini[i]->setText(cella(COrpo, riga, colonna::Listino1 + i));
    IMPOSTAtastirigascelta();
    st.RIGAattiva = true;
    // This phase is what makes ESEGUEtastoFarticoli give the keys their meaning for a chosen line,
    // so F1 modifies instead of opening the price analysis.
    st.FASEcorrente = s("CORPOSELEZIONATO");
    accordaTasti();
}

void frmAcquisti::IMPOSTAtastirigascelta() {
    // Keys 1 to 11 are emptied first so that no caption of the loaded article remains. Key 0, the
    // ESC key, is not touched.
    for (int i = 1; i <= 11; ++i)
        tasto(i, false, QString());
    tasto(1, true, s("F&1 Modifica"));
    tasto(3, true, s("F&3 Storna"));
    // The delivery key appears only on lines whose Tqua cell is exactly "VP".
    const bool prenotato = cella(COrpo, st.RIGAselezionata, colonna::Tqua) == QLatin1String("VP");
    tasto(9, prenotato, prenotato ? s("F&9 Consegna prenotato") : QString());
}

void frmAcquisti::IMPOSTAtastimodificariga() {
    // While a line is being modified, saving is the one function key left. The phase is still
    // CORPOSELEZIONATO, which is why F4 reaches the saving branch.
    for (int i = 1; i <= 11; ++i)
        tasto(i, false, QString());
    tasto(4, true, s("F&4 Salva Modifica"));
}

void frmAcquisti::STORNArigacarico(bool elimina) {
    const int riga = st.RIGAselezionata;
    if (!ctx().DBazienda || riga < 0 || riga >= COrpo->rowCount())
        return;
    // The number that identifies the row in the archive comes from the line itself; the position
    // in the list changes with sorting and cannot be used for it.
    const int numrig = cella(COrpo, riga, colonna::NumeroRiga).toInt();
    const EsitoStornoAcquisto e = STORNArigaAcquisto(*ctx().DBazienda, documentoAperto(), numrig, elimina, op.totali);
    // When nothing was reversed, the totals on screen and the flags in op stay as they were.
    if (!e.eseguito)
        return;
    // These two values tell the F3 branch of ESEGUEtastoFarticoli how much of the list to refresh:
    // a row with extra descriptions, or a composed article, makes it reload the whole list.
    op.ARTICOLOdescrizioni = e.descrizioni;
    if (e.composto)
        op.TIPOarticolo = s("COMPOSTO");
    mostraTotali();
}

void frmAcquisti::SALVAmodificariga() {
    const int riga = st.RIGAselezionata;
    if (!ctx().DBazienda || riga < 0 || riga >= COrpo->rowCount())
        return;
    const int numrig = cella(COrpo, riga, colonna::NumeroRiga).toInt();
    // The figures are checked before the row is read, so a refused value leaves both the archive
    // and the list unchanged.
    if (!legameRiga_.controlla())
        return;
    RigaAcquisto r = rigaDalPannello();
    r.txtfor = op.txtfor;
    const EsitoRigaAcquisto e = SALVAmodificarigaAcquisto(*ctx().DBazienda, documentoAperto(), numrig, r, op.totali);
    if (!e.scritta)
        return;
    // The old line goes only after the archive has accepted the change, and before the new one is
    // added, or the row would appear twice. The new line is appended at the bottom, hence the sort
    // that follows. After this the saved position no longer points to the same row.
    COrpo->removeRow(riga);
    AGGIUNGErigalista(numrig, true);
    ORDINAlistarighe();
    mostraTotali();
}

void frmAcquisti::CONTROLLArighe() {
    if (!ctx().DBazienda || !RScorpo)
        return;
    const DocumentoAcquisto d = documentoAperto();
    int ultima = 0;
    // The number in hand is replaced only when the check answers false, with the last number it
    // found; when it answers true, NUMEROriga keeps its value.
    if (!posting::CONTROLLAnumerorighe(*ctx().DBazienda, d.righe(), d.operazione, d.tabelle.tipo.trimmed(), ultima))
        op.NUMEROriga = ultima;
    RScorpo->Requery();
}

// --- note lines ---------------------------------------------------------------------------------

void frmAcquisti::APREnote() {
    // A note is a row with a description and no figures, so the amounts are set to zero and locked
    // below, leaving the description as the place to type.
    for (QLineEdit* e : {txtpre, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtqua})
        e->setText(s("0"));
    txtcodart->clear();
    Txtdes->setEnabled(true);
    Txtdes->setReadOnly(false);
    for (QLineEdit* e : {txtcodart, txtqua, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtpre})
        e->setReadOnly(true);
    // F4 and F5 are left out of this list because they get new meanings just below.
    for (int k : {1, 2, 3, 6, 7, 8, 9, 10, 11})
        tasto(k, false);
    tasto(4, true, s("F4 Salva note"));
    tasto(5, true, s("F5 Altre note"));
    tasto(0, true, s("ESC Fine note"));
    // A note line holds at most 50 characters; a longer text has to go on to another note.
    Txtdes->setMaxLength(50);
    st.FASEcorrente = s("NOTE");
    Txtdes->setFocus();
}

void frmAcquisti::SALVAnota() {
    // The empty code is what marks the row as a note: when such a line is later modified,
    // ESEGUEtastoFarticoli unlocks the description and keeps the figures locked.
    txtcodart->clear();
    for (QLineEdit* e : {txtpre, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        e->setText(s("0"));
    // A note goes through the same writer as a normal load, with the same key and movement, so it
    // receives a row number and a line in the list like any other row.
    SCRIVEriga(s("F9"), s("AM"), 0);
    ORDINAlistarighe();
}

// F10 with an article loaded: the field marked as changed goes to the article record; for an
// article with variants or batches and nothing to update, the variant is picked from its list.
void frmAcquisti::F10articolo() {
    // Waiting events are handled first, so that a change just made in a box can be recorded before
    // CAMPOdaaggiornare is read.
    QApplication::processEvents();
    const QString codice = txtcodart->text().trimmed();
    const bool varianti = QStringList{s("A"), s("E"), s("V"), s("L")}.contains(op.TIPOarticolo);
    // This local name hides the campo helper for the rest of the method, which is why the record
    // further down is read directly by field name.
    const QString campo = st.CAMPOdaaggiornare;
    // An article of type A with "DESCRIZ" marked updates its description; the same article with
    // nothing marked goes on to the variant list. An article without variants takes this branch in
    // both cases.
    if (!varianti || !campo.isEmpty()) {
        // A field name that is not one of these four leaves no source box: an empty value is
        // passed on and the cursor goes to the quantity.
        QLineEdit* sorgente = campo == QLatin1String("CODCASA")   ? Txtcodcas
                              : campo == QLatin1String("DESCRIZ") ? Txtdes
                              : campo == QLatin1String("BARCODE") ? txtbar
                              : campo == QLatin1String("ALTROCOD") ? txtcodint
                                                                   : nullptr;
        posting::AGGIORNAanagrafica(codice, campo, QString(), txtbar->text(), txtbar->text(),
                                    sorgente ? sorgente->text() : QString(), QString(),
                                    txtgen1->text() + txtgen2->text(), op.TIPOarticolo, s("1"));
        // After a changed barcode the cursor moves on to the description instead of returning to
        // the barcode box.
        QLineEdit* fuoco = campo == QLatin1String("BARCODE") && st.BARCODEvariato ? Txtdes : sorgente;
        (fuoco ? fuoco : txtqua)->setFocus();
        // The mark is removed once used, otherwise the next F10 would repeat the update instead of
        // opening the variant list.
        st.CAMPOdaaggiornare.clear();
        return;
    }
    const QString chiave = articles::HELPvarianti(op.TIPOarticolo, codice);
    // An empty key means that no variant was chosen; the boxes keep their text and just the focus
    // moves.
    if (!chiave.isEmpty()) {
        txtgen1->setText(chiave.left(5));
        txtgen2->setText(chiave.mid(5, 5));
        // For a return, the stock and last price of the chosen variant in the main deposit are
        // proposed. A null stock proposes 1, whereas a stock of zero is shown as zero.
        if (resoFornitore() && ctx().DBazienda) {
            db::Recordset v = ctx().DBazienda->openRecordset(
                s("SELECT GIACENZA, ULTIMOPREZZO FROM vlm_01e WHERE CODICE = ? AND MAGA = ? AND NUMPER = ?"),
                {codice, ctx().DEPOSITOprincipale, chiave});
            if (!v.EOF_()) {
                txtqua->setText(v[s("GIACENZA")].isNull() ? s("1") : posting::testoNumero(v[s("GIACENZA")].cur()));
                caselle::mostra(txtpre, v[s("ULTIMOPREZZO")].cur());
            }
        }
    }
    txtgen1->setFocus();
}

// The same key has two meanings, chosen by the phase: with no line selected it acts on the article
// in the panel, and with one selected it acts on that line. The two switches are separate, so a
// key added to one has no effect in the other.
void frmAcquisti::ESEGUEtastoFarticoli(int k) {
    const bool selezionata = st.FASEcorrente == QLatin1String("CORPOSELEZIONATO");
    auto riferisce = [this](const QString& testo) {
        MsgBox(testo, dialogs::vbOKOnly);
        QApplication::processEvents();
    };
    // The panel is emptied only after a row is accepted, so anything still needed from its boxes
    // must be read before this is called.
    auto dopoScrittura = [this] {
        AZZERAinputriga();
        ORDINAlistarighe();
        txtcodart->setFocus();
    };
    if (!selezionata) {
        const bool reso = resoFornitore();
        QString esito;
        switch (k) {
        case 9:
            // A return is written as BF. A load with a valid requested date is written as CD,
            // exactly as F5 would do, unless the article is a lot; without a valid date, or for a
            // lot, it is AM.
            if (reso)
                esito = SCRIVEriga(s("F9"), s("BF"), 0);
            else if (vb::parseDate(TXTDATArichi->text()).isValid() && op.TIPOarticolo != QLatin1String("L"))
                esito = SCRIVEriga(s("F5"), s("CD"), 0);
            else
                esito = SCRIVEriga(s("F9"), s("AM"), 0);
            if (esito.isEmpty()) {
                // The price lists are saved here because dopoScrittura, just after, clears the
                // boxes they are read from. A row without a code has no article to update.
                if (ctx().DBazienda && !txtcodart->text().trimmed().isEmpty()) {
                    const char* campi[] = {"PREZZO", "PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5"};
                    QLineEdit* listini[] = {txtlis1, txtlis2, txtlis3, txtlis4, txtlis5};
                    db::Database& db = *ctx().DBazienda;
                    // The five price lists together; an archive that stays busy leaves them all as
                    // they were (the staff are told), the row written.
                    try {
                        posting::scritturaIntera(db, [&] {
                            // The transaction is opened inside the function handed over, so each
                            // run of it begins its own and none continues a half-finished one.
                            db::Transaction tr(db);
                            // A box that is blank or not a number leaves the stored price as it
                            // is. The column name cannot be passed as a parameter, so it comes
                            // from the fixed list above.
                            for (int i = 0; i < 5; ++i)
                                if (vb::IsNumeric(listini[i]->text()))
                                    db.execute(QStringLiteral("UPDATE vlm_art SET %1 = ? WHERE CODICE = ?")
                                                   .arg(QLatin1String(campi[i])),
                                               {posting::numero(listini[i]->text()).toVariant(),
                                                txtcodart->text().trimmed()});
                            tr.commit();
                        });
                    } catch (const posting::PostingRefused&) {
                    }
                }
                dopoScrittura();
            }
            return;
        case 5:
            if (!reso && SCRIVEriga(s("F5"), s("CD"), 0).isEmpty())
                dopoScrittura();
            return;
        case 6:
            if (SCRIVEriga(s("F6"), s("OF"), 0).isEmpty())
                dopoScrittura();
            return;
        case 1:
            articles::ANALISIprezzi(txtcodart->text().trimmed());
            txtqua->setFocus();
            return;
        case 2:
            // The quantity box is borrowed here for the amount to add or take away. The article is
            // then loaded again so the panel shows the archive's current values.
            if (vb::IsNumeric(txtqua->text())) {
                posting::MODIFICAscorta(posting::numero(txtqua->text()), txtcodart->text().trimmed(), s("GIACEN"));
                CARICAarticolo();
            } else {
                riferisce(s("Digitare la quantità da aggiungere o diminuire al valore attuale della scorta minima."));
            }
            txtqua->setFocus();
            return;
        case 3:
            articles::VEDEprenotazioni(txtcodart->text().trimmed(), QString(), false);
            scheda(1);
            txtqua->setFocus();
            return;
        case 8: {
            setEnabled(false);
            const QString chiave = txtgen1->text() + txtgen2->text();
            registries::RichiestaScheda r;
            r.tipoScheda = s("SCHEART");
            r.codice1 = txtcodart->text().trimmed();
            r.codice2 = chiave;
            // Rows are matched to their header by both type and operation number, since neither is
            // used alone as the key. The left join keeps the movements of an article that is no
            // longer in VLM_ART.
            r.sorgente = s("(VLM_01c INNER JOIN VLM_01t ON (VLM_01T.TIPO = VLM_01C.TIPO) "
                           " AND (VLM_01T.OPERAZIONE = VLM_01C.OPERAZIONE)) "
                           " LEFT JOIN VLM_ART ON VLM_01C.CODICE = VLM_ART.CODICE ");
            r.ordine = s(" order by datA ");
            r.campo1 = s("VLM_01C.CODICE");
            // With no variant typed the second field stays empty, so the card is requested by
            // article code alone.
            r.campo2 = chiave.isEmpty() ? QString() : s(" NUMPER ");
            r.avvisaSeVuota = true;
            registries::mostraScheda(r);
            setEnabled(true);
            QApplication::processEvents();
            txtqua->setFocus();
            return;
        }
        case 10:
            F10articolo();
            return;
        case 11:
            posting::INFOarticolo(txtcodart->text().trimmed(), txtCODcli->text().trimmed(), s("C"));
            txtqua->setFocus();
            return;
        default: // F4 and F7 of a loaded article have nothing to do
            return;
        }
    }
    // From here on a line of the list is selected, and op.TIPOarticolo is the type that
    // IMPOSTAtastiriga read from it.
    const Context& c = ctx();
    switch (k) {
    case 1:
        // The refusals run from the general to the particular: first the document, then the user,
        // then the kind of article. Composed articles and lots can be reversed with F3 but not
        // modified.
        if (!op.OPERAZIONEmodificabile) {
            riferisce(s("Attenzione : Impossibile modificare (Ri.Ba o Tratta già emessa)."));
            COrpo->setFocus();
        } else if (!c.UTENTEabilitatomodifiche) {
            riferisce(s("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."));
        } else if (op.TIPOarticolo == QLatin1String("C")) {
            riferisce(s("Attenzione : Impossibile modificare articoli composti o inseriti in una composizione "
                        "(procedere con lo storno)."));
            COrpo->setFocus();
        } else if (op.TIPOarticolo == QLatin1String("L")) {
            riferisce(s("Attenzione: Impossibile modificare articoli con lottti, procedere con lo storno."));
        } else {
            IMPOSTAtastimodificariga();
            // The article of an existing row cannot be exchanged for another, so the code is
            // locked while the rest of the panel, disabled when the line was selected, opens
            // again. F4 undoes this lock.
            txtcodart->setEnabled(false);
            ANAart->setEnabled(true);
            Txtdes->setReadOnly(false);
            // A row without a code is a note: its figures stay locked and only the description can
            // be changed.
            const bool articolo = !txtcodart->text().trimmed().isEmpty();
            for (QLineEdit* e : {txtqua, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtpre})
                e->setReadOnly(!articolo);
            if (!articolo)
                Txtdes->setFocus();
            else if (c.TESTcolli == QLatin1String("S"))
                TXTQUACOLLI->setFocus();
            else
                txtqua->setFocus();
        }
        return;
    case 3:
        if (!op.OPERAZIONEmodificabile) {
            riferisce(s("Attenzione : Impossibile modificare (Ri.Ba o Tratta già emessa)."));
            COrpo->setFocus();
            return;
        }
        if (!c.UTENTEabilitatomodifiche) {
            riferisce(s("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."));
            return;
        }
        // The second button, No, is the default, so pressing Enter by habit does not reverse the
        // row.
        if (MsgBox(s("SI VUOLE VERAMENTE STORNARE IL CARICO ? "),
                   dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbYes) {
            setEnabled(false);
            STORNArigacarico(true);
            if (op.TIPOarticolo == QLatin1String("COMPOSTO") || op.ARTICOLOdescrizioni) {
                // After a composed article or one with extra descriptions, more than the chosen
                // line may have changed, so the list is emptied and read again. The two signals
                // are then cleared, or the next reversal would also reload everything.
                PREPARAlistarighe();
                CARICAlistarighe();
                op.ARTICOLOdescrizioni = false;
                op.TIPOarticolo.clear();
            } else if (ctx().DBazienda) {
                // Only the chosen line goes, when its row is gone.
                const int numrig = cella(COrpo, st.RIGAselezionata, colonna::NumeroRiga).toInt();
                // The archive decides: the line leaves the list only if no row with its number is
                // found. When nothing was reversed the count is 1 and the line stays.
                const DocumentoAcquisto d = documentoAperto();
                if (ctx().DBazienda
                        ->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?")
                                     .arg(d.righe()),
                                 {d.operazione, d.tabelle.tipo, numrig})
                        .toInt() == 0)
                    COrpo->removeRow(st.RIGAselezionata);
            }
            setEnabled(true);
            // The header is read again before VISUALIZZAtestata shows it, so that the figures
            // displayed are those after the reversal.
            if (RStesta)
                RStesta->Requery();
            CONTROLLArighe();
            VISUALIZZAtestata();
            AGGIORNAsaldo();
            st.RICALCOLOrichiesto = true;
        }
        // This part runs whether the user answered yes or no, so the line is deselected in either
        // case. Any phase other than CORPOSELEZIONATO returns the keys to their article meaning.
        st.FASEcorrente = s("XXX");
        AZZERAinputriga();
        ANAart->setEnabled(true);
        txtcodart->setFocus();
        return;
    case 4:
        setEnabled(false);
        // Saving comes before the panel is emptied, as the new values exist only in its boxes
        // until then.
        SALVAmodificariga();
        st.RICALCOLOrichiesto = true;
        setEnabled(true);
        CONTROLLArighe();
        st.FASEcorrente = s("XXX");
        AZZERAinputriga();
        ANAart->setEnabled(true);
        // The code box was disabled when the change began and must be enabled before it can take
        // the focus for the next article.
        txtcodart->setEnabled(true);
        txtcodart->setFocus();
        return;
    default:
        return;
    }
}

} // namespace velmo::purchases
