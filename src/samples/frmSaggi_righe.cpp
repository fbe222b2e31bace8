// The sample-copy window's rows: the rows list, the article in the entry row, the row actions
// of the rows tab (deliver, give, book, take back, change), the note rows, the footer's
// recalculation and the list of booked copies.
#include "samples/frmSaggi.h"
#include "counter/finestre_vendita.h"

#include "articles/codice_articolo.h"
#include "articles/frmArticoli.h"
#include "articles/liste_articolo.h"
#include "articles/ricerca_articoli.h"
#include "articles/ultima_ricerca.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/anagrafica_art.h"
#include "posting/calcolo.h"
#include "posting/riga_magazzino.h"
#include "posting/riga_vendita.h"
#include "posting/totali.h"
#include "sales/pannello_cliente.h"
#include "samples/saggi_articolo.h"
#include "samples/saggi_liste.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>

namespace velmo::samples {

using counter::cella;
using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
const QString kMascheraData = QStringLiteral("  /  /    ");
} // namespace

// --- the rows list --------------------------------------------------------------------------------

void frmSaggi::IMPOSTAcolonnecorpo() {
    // Empties the list as well as declaring its columns: clear() drops the cells and captions but
    // keeps the row count, so the count is zeroed separately. The take-back in ESEGUEcorpo relies
    // on this before it fills the list again.
    COrpo->clear();
    COrpo->setRowCount(0);
    COrpo->setColumnCount(31);
    QStringList titoli{s("Codice"), s("CodiceCasa"), s("Descrizione"), s("Tipo oper."), s("Q.tà"), s("Prezzo"),
                       s("Sconti"), s("Data e ora")};
    // Eight captions are given and the other 23 are padded with empty text, so a column without a
    // caption does not show its section number.
    while (titoli.size() < 31)
        titoli << QString();
    COrpo->setHorizontalHeaderLabels(titoli);
    // Hidden columns still hold their cells. The list doubles as the store from which
    // SELEZIONAriga refills the entry row, so a column can be hidden but not dropped.
    for (int c = colonna::Visibili; c < 31; ++c)
        COrpo->setColumnHidden(c, true);
    COrpo->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    for (int c : {0, 1, 3, 4, 5, 6, 7})
        COrpo->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
}

namespace {
// Appends one line at the bottom and leaves it there; the callers put the list in order afterwards
// with ORDINAcorpo.
void aggiungeLinea(QTableWidget* t, const LineaSaggio& l) {
    const int r = t->rowCount();
    // With sorting on, setting the cell of the sorted column could move the row while its other
    // cells are still being filled, and the rest would land on another line.
    t->setSortingEnabled(false);
    t->insertRow(r);
    for (int c = 0; c < colonna::Conta; ++c) {
        auto* it = new QTableWidgetItem(l.celle[c]);
        if (c >= colonna::Quantita && c <= colonna::Sconti)
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(r, c, it);
    }
    // The row's number travels on the first cell, so it follows the line when the list is sorted.
    // SELEZIONAriga reads it back to know which stored row a change or a take-back is for, and
    // COrpo_ItemClick refuses a line without it.
    t->item(r, 0)->setData(Qt::UserRole, l.tag);
}
} // namespace

// Adds the stored rows to whatever the list already shows. A caller that wants a fresh list must
// empty it first with IMPOSTAcolonnecorpo, or the lines appear twice.
void frmSaggi::CARICAcorpo() {
    if (!testataAperta_)
        return;
    RScorpo.Requery();
    if (RScorpo.EOF_())
        return;
    ContestoLinea c;
    c.operazione = numeroMostrato();
    c.TI_PO = TI_PO;
    c.Txtum = Txtum->text();
    c.conai = st.ARTICOLOconai;
    // One context serves the whole walk, from the last record back to the first. The article type
    // kept after the loop is therefore the one the context holds once the first record has been
    // handled.
    for (RScorpo.MoveLast(); !RScorpo.BOF(); RScorpo.MovePrevious()) {
        if (std::optional<LineaSaggio> l = AGGIUNGErigalista(*ctx().DBazienda, RScorpo, c)) {
            aggiungeLinea(COrpo, *l);
            // Keeps the highest number met, starting from the one already held: with 4 held and
            // rows 7, 5 and 6 read, it ends at 7. AGGIUNGEriga hands this figure to the row writer
            // as the last number used.
            st.NUMEROriga = std::max(st.NUMEROriga, l->tag);
        }
    }
    st.TIPOarticolo = c.TIPOarticolo;
    ORDINAcorpo();
    // Records may exist and still give no line, since AGGIUNGErigalista can return nothing; the
    // numbering then starts again from zero.
    if (COrpo->rowCount() == 0)
        st.NUMEROriga = 0;
}

// Column 14 is the sort key, given by position. Its cells are filled as text and compared as text,
// so changing the column order or the width of the key's text changes the order of the rows.
void frmSaggi::ORDINAcorpo() { COrpo->sortItems(14, Qt::DescendingOrder); }

// --- the entry row --------------------------------------------------------------------------------

util::CaselleRiga<posting::RigaBanco> frmSaggi::caselleRiga() const {
    using R = posting::RigaBanco;
    using C = util::CasellaRiga<R>;
    using P = util::riga::Posto;
    // The row total fills in the figures left empty, nothing typed.
    constexpr auto seVuota = forms::LegameRiga<R>::Ritorno::seVuota;
    return {
        {txtqua, P::Quantita, C::cifra(&R::quantita, seVuota)},
        {TXTQUACOLLI, P::Colli, C::cifra(&R::colli)},
        {txtpre, P::Prezzo, C::cifra(&R::prezzo, seVuota)},
        {TXTSCO1, P::Sconto, C::cifra(&R::sconto1, seVuota)},
        {TXTSCO2, P::ScontoIntero, C::cifra(&R::sconto2, seVuota)},
        {TXTSCO3, P::ScontoIntero, C::cifra(&R::sconto3, seVuota)},
        {TXTSCO4, P::ScontoIntero, C::cifra(&R::sconto4, seVuota)},
    };
}

// Ties each box of the entry row to its member of RigaBanco once, at construction. rigaDaiCampi
// and rigaDaScrivere both read through this link, so a box added to the row has to be declared
// here to reach the row writer. The article type and the additional-descriptions flag have no box:
// they are given as functions over st, because the state is not yet loaded when the link is made.
void frmSaggi::dichiaraRiga() {
    using R = posting::RigaBanco;
    legameRiga_.cifreCon(posting::cifraCampo, posting::testoNumero).testo(txtcodart, &R::TXTCODART);
    util::riga::lega(legameRiga_, caselleRiga(), txtcodart);
    legameRiga_.testo(Txtiva, &R::Txtiva)
        .cifra(txtgia, &R::giacenza)
        .cifra(TXTultPREACQ, &R::ultimoAcquisto)
        .testo(txtgen1, &R::TXTGEN1)
        .testo(txtgen2, &R::TXTGEN2)
        .testo(Txtdes, &R::txtdes)
        .testo(TXTFOR, &R::txtfor)
        .testo(txtCODcli, &R::txtCODcli)
        .testo(Txtcodcas, &R::Txtcodcas)
        .testo(TXTEDI, &R::Txtedi)
        .voce(CMBdeposito, &R::CMBdeposito)
        .cifra(TXTPESOART, &R::peso)
        .testo(txtbar, &R::txtbar)
        .valore<QString>(&R::TIPOarticolo, [this] { return st.TIPOarticolo; })
        .valore<bool>(&R::DESCRIZIONIaggiuntive, [this] { return st.DESCRIZIONIaggiuntive; });
}

// Reads the boxes without checking them first. It serves LEGGEvariante, which looks up and
// displays; the paths that write a row go through rigaDaScrivere.
posting::RigaBanco frmSaggi::rigaDaiCampi() const { return legameRiga_.leggi(); }

// The checked reading used before a row is written: if the boxes do not pass the check it returns
// nothing, and the callers stop before touching the archive.
std::optional<posting::RigaBanco> frmSaggi::rigaDaScrivere() const {
    if (!legameRiga_.controlla())
        return std::nullopt;
    return legameRiga_.leggi();
}

// The footer boxes are the running totals themselves. The row writers receive these figures by
// reference, update them, and mostraTotali puts them back in the boxes.
posting::TotaliBanco frmSaggi::totaliMostrati() const {
    return counter::totaliMostrati(TXTTOTOPE, Txttotpar, txtTOTqua, TXTTOTPARPRE);
}

void frmSaggi::mostraTotali(const posting::TotaliBanco& t) {
    TXTTOTOPE->setText(posting::formato2(t.TXTTOTOPE));
    Txttotpar->setText(posting::formato2(t.Txttotpar));
    txtTOTqua->setText(posting::formato2(t.txtTOTqua));
    // Only a booked copy moves the booked total: a delivery or a gift leaves its box as it stands.
    if (t.TXTTOTPARPRE != posting::numero(TXTTOTPARPRE->text()))
        TXTTOTPARPRE->setText(posting::formato2(t.TXTTOTPARPRE));
}

// Enter in the code box searches the code typed. An answer loads that article; no answer offers to
// create a new one, and the code then standing in the box is tried again.
void frmSaggi::txtcodart_Invio() {
    const QString risposta = articles::RICERCACODICEarticolo(txtcodart->text().trimmed(), LIStino->currentIndex() + 1);
    if (txtcodart->isEnabled())
        txtcodart->setFocus();
    if (!risposta.isEmpty()) {
        // The answer may carry more than the code, parted by one of two markers. With "A12(-_)xyz"
        // the marker stands at 3, so the first three characters, "A12", go in the box; an answer
        // without a marker is taken whole.
        int sep = int(risposta.indexOf(s("(-_)")));
        if (sep < 0)
            sep = int(risposta.indexOf(s("(-SPEC_)")));
        txtcodart->setText(sep >= 0 ? risposta.left(sep) : risposta);
        CARICAarticolo();
        return;
    }
    // True means the article editor was opened, not that an article was saved, so the code is
    // loaded like any other and may still not be found.
    if (!NUOVOarticolo())
        return;
    if (txtcodart->text().isEmpty())
        txtcodart->setFocus();
    else
        CARICAarticolo();
}

void frmSaggi::ricercaArticolo(int n) {
    // Indexed by the function key's number, with position 0 as filler. An empty entry is a key
    // without a search here, so 4, 5 and 9 leave at the guard below, as does a number outside 1 to
    // 10.
    static const char* chiavi[] = {"", "F1", "F2", "F3", "", "", "F6", "F7", "F8", "", "F10"};
    if (n < 1 || n > 10 || !*chiavi[n])
        return;
    // The box counts the price lists from 0 and the searches from 1: the first entry, index 0, is
    // passed as 1.
    const int listino = LIStino->currentIndex() + 1;
    setEnabled(false);
    QString codice;
    // F1 and F7 search in two steps. The first answer becomes the search text of the second, which
    // looks in the chosen price list; the first step is given list 1. If the first step returns
    // nothing, the second is skipped.
    if (n == 1 || n == 7) {
        codice = articles::RICercatuttiform(s(chiavi[n]), txtcodart->text(), 1);
        if (!codice.isEmpty())
            codice = articles::RICercatuttiform(n == 1 ? s("F1-PRO") : s("F7-FOR"), codice, listino);
    } else {
        codice = articles::RICercatuttiform(s(chiavi[n]), txtcodart->text(), listino);
    }
    // Enabled again before any box is given the focus, because a disabled window's boxes cannot
    // take it.
    setEnabled(true);
    // An empty answer is written too, so leaving the search without a choice also clears the code
    // typed before it.
    txtcodart->setText(codice);
    if (!codice.isEmpty()) {
        CARICAarticolo();
        return;
    }
    scheda(1);
    st.ARTICOLOcaricato = false;
    txtcodart->setEnabled(true);
    txtcodart->setFocus();
}

// Collects the request from the boxes, leaves the lookup to the function of the same name in the
// namespace, and spreads the result over the boxes, the state, the panels and the key bar.
// Failures leave before the state is touched, so an article loaded earlier keeps its flags.
void frmSaggi::CARICAarticolo() {
    RichiestaArticoloSaggio q;
    q.codice = txtcodart->text();
    q.listino = LIStino->currentText();
    q.insegnante = txtCODcli->text();
    // The header's VAT code is read only from an open header that has a record; otherwise the
    // lookup receives an empty one.
    q.codivaTestata = testataAperta_ && !RStesta.EOF_() ? RStesta[s("CODIVA")].str() : QString();
    // The namespace must be written out: inside the class the bare name means this method, which
    // takes no arguments.
    const ArticoloSaggio a = samples::CARICAarticolo(*ctx().DBazienda, q);
    // A code not found is cleared without a message, and the other boxes keep what they show.
    if (a.esito == EsitoArticoloSaggio::NonTrovato) {
        txtcodart->clear();
        return;
    }
    if (a.esito != EsitoArticoloSaggio::Caricato) {
        if (a.esito == EsitoArticoloSaggio::IvaIgnota)
            Txtiva->setText(a.Txtiva);
        MsgBox(a.messaggio, dialogs::vbOKOnly);
        txtcodart->setFocus();
        return;
    }
    // Stays up while the program, not the user, fills the boxes and moves the focus, and comes
    // down as the last step. The early returns are all above this line; one added below it would
    // have to lower the flag itself.
    caricamentoArticolo_ = true;
    Txtiva->setText(a.Txtiva);
    st.DESCRIZIONIaggiuntive = a.DESCRIZIONIaggiuntive;
    txtpre->setText(a.txtpre);
    st.ARTICOLOpromozione = a.ARTICOLOpromozione;
    Txtdes->setText(a.Txtdes);
    Txtcodcas->setText(a.Txtcodcas);
    txtcodint->setText(a.txtcodint);
    // An empty or zero content becomes 1, while any other figure already in the box is kept.
    if (TXTQTAXCOL->text().isEmpty() || TXTQTAXCOL->text() == QLatin1String("0"))
        TXTQTAXCOL->setText(s("1"));
    txtbar->setText(a.txtbar);
    st.ARTICOLOconai = a.ARTICOLOconai;
    st.TIPOarticolo = a.TIPOarticolo;
    // Raised here but not lowered by an article without variants; AZZERAriga lowers it when the
    // entry row is emptied. The variant length below works likewise, where a zero keeps the length
    // already held.
    if (a.ARTICOLOconvarianti)
        st.ARTICOLOconvarianti = true;
    if (a.LUNGHEZZAvariante)
        st.LUNGHEZZAvariante = a.LUNGHEZZAvariante;
    if (a.TIPOarticolo == QLatin1String("S"))
        txtdatsca->setEnabled(true);
    if (!a.lblvariante.isEmpty()) {
        lblvariante->setText(a.lblvariante);
        lblvariante->show();
        txtgen1->show();
        txtgen1->setReadOnly(false);
        // A batch has one code, up to 20 characters, and its text beside it.
        const bool lotto = a.TIPOarticolo == QLatin1String("L");
        // The maximum length is set before the texts are filled in further down, because QLineEdit
        // cuts a text to the maximum in force. For the other types the 5 characters match the way
        // SELEZIONAriga splits a stored variant.
        txtgen1->setMaxLength(lotto ? 20 : 5);
        txtgen2->setVisible(!lotto);
        txtgen2->setReadOnly(false);
        LBLcliente->setVisible(lotto);
        txtnomecli->setVisible(lotto);
    }
    mostraPannelli(a.pannelli);
    if (a.pannelli.articolo.sottoscorta && ctx().AVVISOsottoscorta)
        MsgBox(s("Attenzione: Giacenza articolo sottoscorta."), dialogs::vbOKOnly);
    if (a.txtgen1)
        txtgen1->setText(*a.txtgen1);
    if (a.txtgen2)
        txtgen2->setText(*a.txtgen2);
    // Must follow the lines that set the type and the variants flag: the captions of F7 and F10
    // are chosen from them.
    IMPOSTAtastiarticolo();
    // The focus goes to the first thing still needed: the variant, then a missing description,
    // then the packages where the settings ask for them, and otherwise the quantity.
    if (st.ARTICOLOconvarianti) {
        txtgen1->setFocus();
    } else if (Txtdes->text().isEmpty()) {
        Txtdes->setFocus();
    } else if (ctx().TESTcolli.toUpper() == QLatin1String("S")) {
        TXTQUACOLLI->setFocus();
    } else {
        txtqua->setFocus();
    }
    Txtdes->setReadOnly(false);
    st.ARTICOLOcaricato = true;
    caricamentoArticolo_ = false;
}

// Shows the article's and the teacher's panels together. Given an empty PannelliSaggio it blanks
// the texts of the previous article, which SELEZIONAriga uses for a row without one.
void frmSaggi::mostraPannelli(const PannelliSaggio& p) {
    const sales::PannelloArticolo& a = p.articolo;
    Txtum->setText(a.TXTUM);
    // The quantity label takes the unit of measure as its caption; without a unit it keeps the
    // caption it has.
    if (!a.TXTUM.isEmpty())
        lblquantita->setText(a.TXTUM);
    Txtvol->setText(a.Txtvol);
    TXTAUT->setText(a.TXTAUT);
    TXTFOR->setText(a.TXTFOR);
    TXTEDI->setText(a.TXTEDI);
    TXTultPREACQ->setText(a.TXTultPREACQ);
    txtubi->setText(a.txtubi);
    txtgru->setText(a.txtgru);
    txtcat->setText(a.txtcat);
    txtgia->setText(a.txtgia);
    LBLGIACOLLI->setText(s("Prenotato"));
    txtgiacolli->setText(a.txtgiacolli);
    txtott->setText(a.txtott);
    txtDATULT->setText(a.txtDATULT);
    txtscorta->setText(a.txtscorta);
    // These two flags decide whether MOSTRAdatiarticolo shows the teacher's panel, and the first
    // also whether APPLICAprezzocliente may offer a price.
    st.PREZZOcliente = p.insegnante.ULTIMOPREZZOcliente;
    st.PROGRESSIVIcliente = p.insegnante.PROGRESSIVIcliente;
    sales::riempiPannelloCliente(*this, p.insegnante);
}

// Brings the entry row back to its starting state: boxes, flags, panels and the article search
// keys. It closes the current mode, so a second call does nothing until a mode is set again.
void frmSaggi::AZZERAriga() {
    // An empty mode means the row is already reset. This is why ESEGUEcorpo puts a filler text in
    // the mode before calling.
    if (st.MODOcorpo.isEmpty())
        return;
    if (testataAperta_) {
        RStesta.Requery();
        RScorpo.Requery();
    }
    lblvariante->hide();
    txtgen1->hide();
    txtgen2->hide();
    LBLcliente->hide();
    txtnomecli->hide();
    ANAart->setEnabled(true);
    st.NUMEROrigaselezionata = 0;
    st.RIGAselezionata = -1;
    COrpo->show();
    st.MODOcorpo.clear();
    st.ARTICOLOcaricato = st.DESCRIZIONIaggiuntive = st.ARTICOLOconvarianti = st.ARTICOLOconai = st.MODIFICAriga = false;
    st.CAMPOATTUALE.clear();
    txtcodart->setEnabled(true);
    // The quantity is missing from this list on purpose of its default: it goes back to 1 below,
    // not to empty.
    for (QLineEdit* c : {txttimov, txtcodint, txtcodart, Txtiva, txtgen1, txtgen2, txtgen3, Txtcodcas, Txtvol, TXTAUT,
                         TXTFOR, TXTEDI, txtbar, txtubi, Txtdes, txtpre, txtgia, txtott, txtDATULT, TXTSCO1, TXTSCO2,
                         TXTSCO3, TXTSCO4, TXTQUACOLLI, txttotrig, txtnomecli})
        c->clear();
    COrpo->setEnabled(true);
    CHKFUO->setChecked(false);
    st.VALORErigaselezionata = {};
    st.TIPOarticolo.clear();
    TXTQTAXCOL->setText(s("1"));
    txtdasta->setChecked(true);
    txtqua->setText(s("1"));
    DATIarticolo->hide();
    daticliart->hide();
    svuotaDatiInsegnante();
    st.PREZZOcliente = st.PROGRESSIVIcliente = false;
    // The date boxes are reset to the blank mask, slashes included, rather than to an empty text.
    TXTDATACONS->setText(kMascheraData);
    txtdatsca->setText(kMascheraData);
    txtdatsca->setEnabled(false);
    txtcodart->setReadOnly(false);
    IMPOSTAtastiricercaarticolo();
}

// Writes the entry row to the archive and, once written, adds it to the list with the rows linked
// to it. A text returned tells the caller that the row was not written and the entry row must
// stay; after a successful write the text is empty.
QString frmSaggi::AGGIUNGEriga(const QString& tasto, const QString& tqua, Currency quaOrdine) {
    if (!bloccoPreso())
        return {};
    const std::optional<posting::RigaBanco> letta = rigaDaScrivere();
    if (!letta)
        return s("CAMPO");
    // The writer may change the row, the totals and the last number, so it works on copies. The
    // window's state and footer take them over only after a row was written, and a refusal leaves
    // both as they were.
    posting::RigaBanco r = *letta;
    posting::TotaliBanco t = totaliMostrati();
    int ultima = st.NUMEROriga;
    const posting::EsitoRiga e = SCRIVEriga(*ctx().DBazienda, operazione(), r, tasto, tqua, quaOrdine, ultima, t);
    if (!e.scritta) {
        // A refusal with a reason sends the user to the price, one without a reason to the
        // quantity, provided there is an article code.
        if (!e.esito.isEmpty())
            txtpre->setFocus();
        else if (!r.TXTCODART.isEmpty())
            txtqua->setFocus();
        return e.esito;
    }
    st.NUMEROriga = ultima;
    st.OPERAZIONEmodificata = true;
    mostraTotali(t);
    RStesta.Requery();
    RScorpo.Requery();
    // One action can write several rows: the row itself and those linked to it, such as the parts
    // of a kit. Each gets its own line.
    QList<int> numeri{e.numrig};
    numeri += e.righeLegate;
    for (int n : numeri) {
        // The line is built from the stored row, not from the boxes, so the list shows what the
        // archive holds. A number that finds no record is passed over.
        const db::Recordset riga = ctx().DBazienda->openRecordset(
            s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"), {numeroMostrato(), TI_PO, n});
        if (riga.EOF_())
            continue;
        ContestoLinea c;
        c.operazione = numeroMostrato();
        c.TIPOarticolo = st.TIPOarticolo;
        // With row 7 written and rows 8 and 9 linked to it, 7 is listed as an ordinary row and 8
        // and 9 as parts of a composition.
        c.composto = n != e.numrig;
        c.Txtum = Txtum->text();
        c.conai = st.ARTICOLOconai;
        if (std::optional<LineaSaggio> l = AGGIUNGErigalista(*ctx().DBazienda, riga, c))
            aggiungeLinea(COrpo, *l);
    }
    // Also the lines of a note or a kit: the newest first.
    ORDINAcorpo();
    MOSTRAtotali();
    return {};
}

// --- the row actions ------------------------------------------------------------------------------

void frmSaggi::ESEGUEcorpo(int n) {
    // The mode decides what a key does: F4 books a copy in free entry but saves the change on a
    // selected row. Free entry is handled entirely by the switch; after it come the keys of a
    // selected row, and any other mode does nothing.
    const QString modo = st.MODOcorpo.toUpper();
    const QString codice = txtcodart->text();
    // Empties the entry row for the next article when the action returned no text; otherwise the
    // boxes stay as typed so that they can be corrected.
    auto dopoRiga = [this](const QString& esito) {
        if (esito.isEmpty()) {
            AZZERAriga();
            txtcodart->setFocus();
        }
    };
    // An article typed into the code box right after the school choice is a free entry too: the
    // code box may have had the focus already, so the mode was not set by entering it.
    if (modo == QLatin1String("INPUTLIBERO") || modo == QLatin1String("SCUOLASELEZIONATA")) {
        switch (n) {
        case 1:
            setEnabled(false);
            articles::ANALISIprezzi(codice);
            setEnabled(true);
            txtqua->setFocus();
            break;
        case 2:
            if (vb::IsNumeric(txtqua->text())) {
                // The quantity box is borrowed as the amount to add to or take from the minimum
                // stock, not as a quantity for the row. The article is then loaded again so that
                // its panel shows the new figure.
                posting::MODIFICAscorta(posting::numero(txtqua->text()), codice, s("SCORTA"));
                CARICAarticolo();
            } else {
                MsgBox(s("Digitare la quantità da aggiungere o diminuire al valore attuale della scorta minima."),
                       dialogs::vbOKOnly);
            }
            txtqua->setFocus();
            break;
        case 3:
            articles::VEDEprenotazioni(codice, QString(), false);
            scheda(1);
            txtqua->setFocus();
            break;
        case 4:
            if (txtqua->text().trimmed().isEmpty()) {
                MsgBox(s("Attenzione: Impossibile inserire prenotazione (quantità non inserita)."), dialogs::vbOKOnly);
                txtqua->setFocus();
                break;
            }
            // F4 and F5 both book with the type SP; F4 passes no quantity to order, while F5 also
            // passes the quantity computed in its own case.
            dopoRiga(AGGIUNGEriga(s("F4"), s("SP"), {}));
            break;
        case 5: {
            if (txtqua->text().trimmed().isEmpty()) {
                MsgBox(s("Attenzione: Impossibile inserire ordine (quantità non inserita)."), dialogs::vbOKOnly);
                txtqua->setFocus();
                break;
            }
            if (TXTFOR->text().trimmed().isEmpty()) {
                MsgBox(s("Attenzione: Impossibile inserire ordine (fornitore non definito)."), dialogs::vbOKOnly);
                txtqua->setFocus();
                break;
            }
            // No is the default button, so pressing Enter by habit does not place an order with
            // the generic supplier.
            if (TXTFOR->text().trimmed().toUpper() == QLatin1String("GEN") &&
                MsgBox(s("Attenzione: Inserimento ordine per il fornitore generico. SI VUOLE COMUNQUE PROCEDERE ?"),
                       dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes) {
                txtqua->setFocus();
                break;
            }
            // A quantity that is not a number books one copy, as the row writer takes it.
            const Currency q = vb::IsNumeric(txtqua->text()) && !posting::numero(txtqua->text()).isZero()
                                   ? posting::numero(txtqua->text())
                                   : Currency::fromInt(1);
            dopoRiga(AGGIUNGEriga(s("F5"), s("SP"), q));
            break;
        }
        case 6:
            dopoRiga(AGGIUNGEriga(s("F6"), s("SO"), {}));
            break;
        case 8:
            articles::VEDEadozioni(codice, txtbar->text(), false);
            txtqua->setFocus();
            break;
        case 9:
            dopoRiga(AGGIUNGEriga(s("F9"), s("SS"), {}));
            break;
        case 10: {
            // F10 has two uses. With no field recorded in CAMPOATTUALE it looks for a compatible
            // article; with one it writes that field's box to the article's master data.
            if (st.CAMPOATTUALE.isEmpty()) {
                setEnabled(false);
                const std::optional<QString> c = articles::ARTICOLIcompatibili(codice, Txtdes->text());
                setEnabled(true);
                if (c && !c->isEmpty() &&
                    MsgBox(s("Caricare l'articolo alternativo selezionato (") + *c + s(") ?"),
                           dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbYes) {
                    txtcodart->setText(*c);
                    CARICAarticolo();
                } else {
                    txtqua->setFocus();
                }
                break;
            }
            // A name that matches none of the four listed falls to txtcodint.
            QLineEdit* campo = st.CAMPOATTUALE == QLatin1String("CODCASA")   ? Txtcodcas
                               : st.CAMPOATTUALE == QLatin1String("DESCRIZ") ? Txtdes
                               : st.CAMPOATTUALE == QLatin1String("BARCODE") ? txtbar
                               : st.CAMPOATTUALE == QLatin1String("PREZZO")  ? txtpre
                                                                             : txtcodint;
            posting::AGGIORNAanagrafica(codice, st.CAMPOATTUALE, st.ARTICOLOpromozione, txtbar->text(), txtbar->text(),
                                        campo->text(), QString(), txtgen1->text() + txtgen2->text(), st.TIPOarticolo,
                                        LIStino->currentText());
            campo->setFocus();
            // Forgetting the field gives F10 its first use again, so the next press searches for
            // compatible articles.
            st.CAMPOATTUALE.clear();
            tasto(10, s("F1&0"), true);
            break;
        }
        case 11:
            posting::INFOarticolo(codice, txtCODcli->text(), s("C"));
            txtqua->setFocus();
            break;
        default:
            break;
        }
        return;
    }
    if (modo != QLatin1String("CORPOSELEZIONATO") || st.RIGAselezionata < 0)
        return;
    if (n == 1) {
        if (st.TIPOarticolo == QLatin1String("F")) {
            MsgBox(s("Attenzione : Impossibile modificare righe di articoli fiscali (procedere con lo storno)."));
            COrpo->setFocus();
        } else if (st.TIPOarticolo == QLatin1String("C") || st.TIPOarticolo == QLatin1String("COMPOSTO") ||
                   !cella(COrpo, st.RIGAselezionata, colonna::CodiceArticolo).isEmpty() &&
                       cella(COrpo, st.RIGAselezionata, colonna::CodiceArticolo) != cella(COrpo, st.RIGAselezionata, colonna::Codice)) {
            // A part of a composition is recognised by its article code differing from the code
            // shown: "P1" against "K9" is refused. A row with an empty article code, such as a
            // note, passes this test.
            MsgBox(s("Attenzione : Impossibile modificare articoli composti o inseriti in una composizione (procedere "
                     "con lo storno)."));
            COrpo->setFocus();
        } else if (!ctx().UTENTEabilitatomodifiche) {
            MsgBox(s("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."));
        } else {
            // Only F4 saves the change.
            for (int k = 1; k <= 11; ++k)
                tasto(k, k == 4 ? s("F&4 Salva Modifica") : QString(), k == 4);
            // Without this flag F4 does nothing on a selected row. The entry tab, disabled by
            // SELEZIONAriga, opens again, but the code stays locked because a change keeps the
            // row's article.
            st.MODIFICAriga = true;
            ANAart->setEnabled(true);
            txtcodart->setEnabled(false);
            // A row without an article code is a note: its text can be changed, while the figures
            // are made read-only.
            if (txtcodart->text().isEmpty()) {
                Txtdes->setReadOnly(false);
                for (QLineEdit* c : {txtqua, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtpre})
                    c->setReadOnly(true);
                Txtdes->setFocus();
            } else {
                (ctx().TESTcolli.toUpper() == QLatin1String("S") ? TXTQUACOLLI : txtqua)->setFocus();
            }
        }
        return;
    }
    if (n == 3) {
        if (!ctx().UTENTEabilitatomodifiche) {
            MsgBox(s("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."));
            return;
        }
        // The lock is checked after the user has confirmed, since the second condition is
        // evaluated only on a Yes.
        if (MsgBox(s("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "),
                   dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbYes &&
            bloccoPreso()) {
            setEnabled(false);
            posting::TotaliBanco t = totaliMostrati();
            const posting::EsitoStorno e = STORNAriga(*ctx().DBazienda, operazione(), st.NUMEROrigaselezionata, t);
            if (e.eseguito) {
                mostraTotali(t);
                // When the take-back asks for it the whole list is rebuilt, emptied first because
                // CARICAcorpo appends. Otherwise removing the selected line is enough, and its
                // position still holds because nothing has sorted the list since the click.
                if (e.ricaricaLista) {
                    IMPOSTAcolonnecorpo();
                    RScorpo.Requery();
                    CARICAcorpo();
                } else {
                    COrpo->removeRow(st.RIGAselezionata);
                }
                st.OPERAZIONEmodificata = true;
            }
            setEnabled(true);
            RStesta.Requery();
            MOSTRAtotali();
        }
        // Any text that is not empty would do: it gets AZZERAriga past its guard, and the mode is
        // cleared there. This runs after a refusal too, so the row is deselected in either case.
        st.MODOcorpo = s("XXX");
        AZZERAriga();
        txtcodart->setFocus();
        return;
    }
    if (n == 4 && st.MODIFICAriga) {
        // A missing lock or a box that fails its check leaves here with the change still open, so
        // what was typed is not lost.
        if (!bloccoPreso())
            return;
        const std::optional<posting::RigaBanco> letta = rigaDaScrivere();
        if (!letta)
            return;
        posting::RigaBanco r = *letta;
        setEnabled(false);
        posting::TotaliBanco t = totaliMostrati();
        const posting::EsitoRiga e = SALVAmodificariga(*ctx().DBazienda, operazione(), st.NUMEROrigaselezionata, r, t);
        setEnabled(true);
        if (e.scritta) {
            mostraTotali(t);
            st.OPERAZIONEmodificata = true;
            RScorpo.Requery();
            const db::Recordset riga = ctx().DBazienda->openRecordset(
                s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                {numeroMostrato(), TI_PO, st.NUMEROrigaselezionata});
            ContestoLinea c;
            c.operazione = numeroMostrato();
            c.Txtum = Txtum->text();
            c.conai = st.ARTICOLOconai;
            // The cells are rewritten in place from the stored row. The items are kept, so the row
            // number on the first one stays attached and the line keeps its position.
            if (!riga.EOF_())
                if (std::optional<LineaSaggio> l = AGGIUNGErigalista(*ctx().DBazienda, riga, c))
                    for (int k = 0; k < colonna::Conta; ++k)
                        if (QTableWidgetItem* it = COrpo->item(st.RIGAselezionata, k))
                            it->setText(l->celle[k]);
            RStesta.Requery();
            MOSTRAtotali();
        }
        // Changing a note makes the figures read-only, and AZZERAriga frees only the code box, so
        // the rest must be unlocked here.
        SBLOCCAcampi();
        st.MODOcorpo = s("XXX");
        AZZERAriga();
        txtcodart->setFocus();
    }
}

// While notes are being typed a click on the list goes back to the text, because selecting a row
// would overwrite it. Otherwise the click selects the line, provided it carries a row number.
void frmSaggi::COrpo_ItemClick(int riga) {
    if (st.MODOcorpo == QLatin1String("NOTE")) {
        Txtdes->setFocus();
        return;
    }
    if (riga < 0 || !COrpo->item(riga, 0) || !COrpo->item(riga, 0)->data(Qt::UserRole).isValid()) {
        txtcodart->clear();
        return;
    }
    st.RIGAselezionata = riga;
    SELEZIONAriga();
}

// Refills the entry row from the cells of the list, hidden ones included, and asks the archive
// only for the panels. It leaves the entry tab disabled and offers F1 and F3, so nothing can be
// edited until a change is started.
void frmSaggi::SELEZIONAriga() {
    const int r = st.RIGAselezionata;
    lblvariante->hide();
    txtgen1->hide();
    txtgen2->hide();
    st.TIPOarticolo = cella(COrpo, r, colonna::TipoArticolo);
    const QString& k = st.TIPOarticolo;
    if (k == QLatin1String("A") || k == QLatin1String("E") || k == QLatin1String("V")) {
        lblvariante->setText(k == QLatin1String("A")   ? s("Taglia e Colore")
                             : k == QLatin1String("E") ? s("Numero di Uscita")
                                                       : s("Variante : 1 e 2"));
        lblvariante->show();
        txtgen1->show();
        txtgen2->show();
    }
    Txtcodcas->setText(cella(COrpo, r, colonna::CodiceCasa));
    Txtdes->setText(cella(COrpo, r, colonna::Descrizione));
    txtqua->setText(cella(COrpo, r, colonna::Quantita));
    txtpre->setText(cella(COrpo, r, colonna::Prezzo));
    TXTSCO1->setText(cella(COrpo, r, colonna::Sconto1));
    TXTSCO2->setText(cella(COrpo, r, colonna::Sconto2));
    TXTSCO3->setText(cella(COrpo, r, colonna::Sconto3));
    TXTSCO4->setText(cella(COrpo, r, colonna::Sconto4));
    txtcodint->setText(cella(COrpo, r, colonna::AltroCodice));
    txtbar->setText(cella(COrpo, r, colonna::Barcode));
    TXTQUACOLLI->setText(cella(COrpo, r, colonna::Colli));
    txttimov->setText(cella(COrpo, r, colonna::TipoMovimento));
    TXTDATACONS->setText(cella(COrpo, r, colonna::DataConsegna));
    txtdatsca->setText(cella(COrpo, r, colonna::Scadenza));
    // A batch key stays whole in the first box, whatever length an article loaded before left it.
    const QString variante = cella(COrpo, r, colonna::Variante);
    txtgen1->setMaxLength(k == QLatin1String("L") ? 20 : 5);
    if (k == QLatin1String("L")) {
        txtgen1->setText(variante);
        txtgen2->clear();
    } else {
        // A stored variant is two parts of five characters: "AAAAABBBBB" gives "AAAAA" and
        // "BBBBB", while a key of five or fewer leaves the second box empty.
        txtgen1->setText(variante.mid(0, 5));
        txtgen2->setText(variante.mid(5, 5));
    }
    // The article and VAT codes must be in their boxes before the panels are asked for, since the
    // request below reads them from there.
    txtcodart->setText(cella(COrpo, r, colonna::CodiceArticolo));
    Txtiva->setText(cella(COrpo, r, colonna::CodiceIva));
    // The panels beside the row are its article's and its teacher's as the archive holds them,
    // empty for a row without an article: never the article's that stood in the entry row before.
    mostraPannelli(PANNELLIsaggio(*ctx().DBazienda, txtcodart->text(), txtCODcli->text(), Txtiva->text())
                       .value_or(PannelliSaggio{}));
    st.ARTICOLOconai = cella(COrpo, r, colonna::Conai) == QLatin1String("S");
    st.NUMEROrigaselezionata = COrpo->item(r, 0)->data(Qt::UserRole).toInt();
    // F9 is lit only on a row whose Tqua cell is VP, where its caption offers the delivery of the
    // booked copy.
    const bool vp = cella(COrpo, r, colonna::Tqua) == QLatin1String("VP");
    for (int t = 1; t <= 11; ++t)
        tasto(t, t == 1 ? s("F&1 Modifica") : t == 3 ? s("F&3 Storna") : (t == 9 && vp) ? s("F&9 Consegna prenotato") : QString(),
              t == 1 || t == 3 || (t == 9 && vp));
    ANAart->setEnabled(false);
    st.ARTICOLOcaricato = true;
    st.MODOcorpo = s("CORPOSELEZIONATO");
}

// --- notes -------------------------------------------------------------------------------------

void frmSaggi::ATTIVAnote() {
    // A note has no article and no amounts: the figures are zeroed and locked, leaving the
    // description as the box to type in. SBLOCCAcampi undoes these locks.
    for (QLineEdit* c : {txtpre, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtqua})
        c->setText(s("0"));
    txtcodart->clear();
    Txtdes->setEnabled(true);
    Txtdes->setReadOnly(false);
    for (QLineEdit* c : {txtcodart, txtqua, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtpre})
        c->setReadOnly(true);
    LIStino->setEnabled(false);
    for (int k : {1, 2, 3, 6, 7, 8, 9, 10, 11})
        CMD(k)->setEnabled(false);
    tasto(4, s("F4 Salva note"), true);
    // "Altre note" writes the note typed first: lit once there is one (tastoAltreNote).
    tasto(5, s("F5 Altre note"), true);
    tasto(0, s("ESC Fine note"), true);
    // A note takes 50 characters against the 55 that SBLOCCAcampi restores. QLineEdit cuts a
    // longer text already in the box.
    Txtdes->setMaxLength(50);
    st.MODOcorpo = s("NOTE");
    // The mode must be set first, because tastoAltreNote acts only while it is NOTE.
    tastoAltreNote();
    Txtdes->setFocus();
}

// A text made of blanks counts as no note, the same test SALVAnota applies before writing.
void frmSaggi::tastoAltreNote() {
    if (st.MODOcorpo == QLatin1String("NOTE"))
        CMD(5)->setEnabled(!Txtdes->text().trimmed().isEmpty());
}

// Writes the note as a row without an article code, through the same path as the other rows. An
// empty text writes nothing.
void frmSaggi::SALVAnota() {
    txtcodart->clear();
    for (QLineEdit* c : {txtpre, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        c->setText(s("0"));
    if (!Txtdes->text().trimmed().isEmpty())
        AGGIUNGEriga(s("F9"), s("VE"), {});
    ORDINAcorpo();
}

void frmSaggi::SBLOCCAcampi() {
    Txtdes->setEnabled(true);
    Txtdes->setReadOnly(false);
    for (QLineEdit* c : {txtcodart, txtqua, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtpre})
        c->setReadOnly(false);
    LIStino->setEnabled(true);
    Txtdes->setMaxLength(55);
}

// --- the footer and the booked copies ------------------------------------------------------------

void frmSaggi::RICALCOLAoperazione() {
    // An operation that was not modified, or has no open header, keeps its stored totals.
    if (!st.OPERAZIONEmodificata || !testataAperta_)
        return;
    // Both sets are read again first, so that the recalculation works on the rows as stored after
    // the latest changes.
    RStesta.Requery();
    RScorpo.Requery();
    db::Recordset iva = ctx().DBazienda->openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                                                       {numeroMostrato(), TI_PO});
    posting::RICALCOLAopemaga::RICALCOLAtotali(PRO_GRAMMAMMA, RStesta, RScorpo, iva);
    RStesta.Requery();
}

// Counts before opening the list, so that an empty one is replaced by a message. The operation
// chosen is opened through the search box, by the same path as a number typed by hand.
void frmSaggi::VISUALIZZAprenotazioni() {
    const articles::RichiestaLista r = listaPrenotazioni();
    const int righe = articles::contaRighe(*ctx().DBazienda, r.sql, r.parametri);
    // No booked copy is told; a single one is listed as several are, to be chosen and delivered.
    QString numero;
    if (righe > 0)
        numero = articles::mostraLista(r);
    else
        MsgBox(QStringLiteral("Nessuna prenotazione di saggi da consegnare."), dialogs::vbInformation);
    AZIONI->setEnabled(true);
    QApplication::restoreOverrideCursor();
    // The operation of the copy chosen opens on its rows, where its booked copies are delivered.
    if (!numero.isEmpty() && vb::IsNumeric(numero)) {
        TXTTESTricerca->setText(numero);
        TXTTESTricerca_Invio();
        // The rows tab is shown only if the operation really opened; otherwise the focus returns
        // to the search box with the number still in it.
        if (st.OPERAZIONEaperta) {
            scheda(1);
            return;
        }
    }
    TXTTESTricerca->setFocus();
}

// --- the entry row's helpers -----------------------------------------------------------------------

void frmSaggi::LEGGEvariante() {
    if (txtgen1->text().isEmpty())
        return;
    // The unchecked reading is enough here, since nothing is written.
    const posting::RigaBanco r = rigaDaiCampi();
    const std::optional<posting::GiacenzaVariante> g = posting::VISUALIZZAgiacenzavariante(*ctx().DBazienda, r);
    if (!g)
        return;
    if (g->trovata) {
        // The stock and price of the whole article give way to those of the variant or batch
        // found.
        txtgia->setText(posting::testoNumero(g->giacenza));
        txtpre->setText(posting::testoNumero(g->listino));
        if (st.TIPOarticolo == QLatin1String("L")) {
            txtnomecli->setText(g->testoLotto);
            // Puts back the normal colour, which an earlier missing batch may have replaced.
            colore(txtnomecli, ctx().COLOREvoci);
        }
        if (txtqua->isEnabled())
            txtqua->setFocus();
    } else if (g->lottoMancante) {
        colore(txtnomecli, 0x0000FF);
        txtnomecli->setText(g->testoLotto);
    }
}

void frmSaggi::CALCOLAtotaleriga() {
    // The total follows the typing: the boxes' texts are read as they stand, before their figures
    // are whole, and the empty ones get what they were completed with (nothing typed is changed).
    if (vb::IsNumeric(txtqua->text()) && vb::IsNumeric(txtpre->text())) {
        // The calculation completes the empty texts in this copy, and those are then handed back
        // to their boxes. The packages take part but are not handed back.
        posting::TestiDigitati d{txtqua->text(), TXTQUACOLLI->text(), txtpre->text(),
                                 {TXTSCO1->text(), TXTSCO2->text(), TXTSCO3->text(), TXTSCO4->text()}};
        posting::CALCOLAtotaleriga(d);
        forms::rimettiDigitati({{TXTSCO1, d.sconti[0]}, {TXTSCO2, d.sconti[1]}, {TXTSCO3, d.sconti[2]},
                                {TXTSCO4, d.sconti[3]}, {txtqua, d.quantita}, {txtpre, d.prezzo}},
                               false);
    }
    for (QLineEdit* c : {Txttotpar, TXTTOTPARPRE, txttotrig})
        if (c->text().isEmpty())
            c->setText(s("0"));
    // The total is of what each box's rule takes: a figure refused, or half typed, counts as the
    // value the box held before.
    const std::optional<Currency> t = counter::totaleRigaPreso(txtqua, TXTQUACOLLI, txtpre, {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4});
    // Without a result the total already shown stays.
    if (t)
        txttotrig->setText(posting::calcolo::testoTotaleRiga(*t));
}

void frmSaggi::MOSTRAdatiarticolo(bool visibile) {
    DATIarticolo->setVisible(visibile);
    // The teacher's panel needs the article's panel visible and at least one of the two flags set
    // by mostraPannelli.
    daticliart->setVisible(visibile && (st.PREZZOcliente || st.PROGRESSIVIcliente));
}

void frmSaggi::svuotaDatiInsegnante() {
    for (QLineEdit* c : {TXTPRECLI, txtscocli1, txtscocli2, txtscocli3, txtscocli4, txtdatcli, txtultqua, Txtultpre,
                         txttotven, txttotreso})
        c->clear();
}

void frmSaggi::APPLICAprezzocliente() {
    // Only a price agreed for this article with this teacher is given to the row; a box that
    // shows none leaves the price typed.
    if (!st.PREZZOcliente || TXTPRECLI->text().trimmed().isEmpty()) {
        txtqua->setFocus();
        return;
    }
    // The price and its four discounts are taken together, so an empty discount of the teacher's
    // also empties the row's.
    txtpre->setText(TXTPRECLI->text());
    TXTSCO1->setText(txtscocli1->text());
    TXTSCO2->setText(txtscocli2->text());
    TXTSCO3->setText(txtscocli3->text());
    TXTSCO4->setText(txtscocli4->text());
    txtqua->setFocus();
}

// Offers to create the missing article in the article editor, with No as the default answer. It
// returns false if the user declines or the editor is not available.
bool frmSaggi::NUOVOarticolo() {
    const int risposta = MsgBox(s("Si vuole generare un nuovo articolo ?"),
                                dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
    txtcodart->setFocus();
    if (risposta != dialogs::vbYes)
        return false;
    auto* editor = forms::instance<articles::frmArticoli>(s("frmArticoli"));
    if (!editor)
        return false;
    editor->setDA_DOVE(s("VENDITE"));
    editor->DA_elenco = articles::RIPETEricerca(false);
    editor->TXTCODICE->setText(txtcodart->text());
    setEnabled(false);
    editor->Show(true);
    // The window was disabled while the editor was shown; it must be enabled before it is
    // activated and its code box given the focus.
    setEnabled(true);
    activateWindow();
    txtcodart->setFocus();
    return true;
}

void frmSaggi::LIStino_Click() {
    // Without an article there is no price to look up, so the focus just goes to the code box.
    // With one, the price is looked up by the list's name, not by its position.
    if (txtcodart->text().isEmpty()) {
        txtcodart->setFocus();
        return;
    }
    // A code that names no article leaves the price as it is.
    if (const std::optional<QString> p = prezzoListino(*ctx().DBazienda, txtcodart->text(), LIStino->currentText()))
        txtpre->setText(*p);
}

} // namespace velmo::samples
