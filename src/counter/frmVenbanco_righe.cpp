// The counter-sale window's row: the article brought into the row fields, the article panel of a
// selected line, and the row actions of the function keys (sale, bookings, gift, used copies,
// reversals, the save of a modified row). The work itself is done by the sale postings
// (posting/articolo_vendita.h, riga_vendita.h, tasti_riga_vendita.h, storno_riga_vendita.h,
// usato.h) and banco_prezzi.h; this file moves their results to and from the controls.
#include "counter/frmVenbanco.h"
#include "counter/finestre_vendita.h"

#include "articles/compatibili.h"
#include "articles/liste_articolo.h"
#include "counter/banco_prezzi.h"
#include "lookup/memoria.h"
#include "platform/lettura_cifre.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/anagrafica_art.h"
#include "posting/articolo_vendita.h"
#include "posting/riga_vendita.h"
#include "posting/storno_riga_vendita.h"
#include "posting/tasti_riga_vendita.h"
#include "posting/usato.h"
#include "registries/servizi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace velmo::counter {

using posting::ACQUISTAusato;
using posting::AGGIORNAcampoarticolo;
using posting::AGGIORNAscortaminima;
using posting::BarraTasti;
using posting::CALCOLAtotaleriga;
using posting::CAPTIONescusato;
using posting::CARICAarticolo;
using posting::CONTROLLAordine;
using posting::CONTROLLAprenotazione;
using posting::DatiArticolo;
using posting::EsitoArticolo;
using posting::EsitoRiga;
using posting::EsitoStorno;
using posting::EsitoStornoPrecedente;
using posting::GiacenzaVariante;
using posting::IMPOSTAtastiinputriga;
using posting::IMPOSTAtastiusato;
using posting::MODIFICAriga;
using posting::RichiestaArticolo;
using posting::RigaBanco;
using posting::SALVAriga;
using posting::SCRIVEriga;
using posting::STORNArigacorpo;
using posting::STORNOvenditaprecedente;
using posting::TotaliBanco;
using posting::VENDEusato;
using posting::VenditaAperta;
using posting::abilitatoModifiche;
using posting::confermaStornoPrecedente;
using posting::confermaStornoRiga;
using posting::formato2;
using posting::numero;

using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }

// The state is upper-cased before the comparison, so the text passed in must itself be in
// capitals. An empty state matches none of the names used here, which is why some keys test
// isEmpty() separately.
bool stato(const frmVenbanco& w, const char* atteso) { return w.st.STATOfinestra.toUpper() == QLatin1String(atteso); }

// Puts a key row on buttons 1 to 11. A caption is replaced only where the bar marks it as changed,
// while the enabled flag is applied to each key. Button 0 is outside the loop, so a mode that
// needs another text there sets it itself, as F7 does.
void applicaBarra(frmVenbanco& w, const BarraTasti& b) {
    for (int k = 1; k <= 11; ++k) {
        QPushButton* p = w.CMD(k);
        if (b[k].cambia)
            p->setText(b[k].caption);
        // F10 and F9 are switched through the window's own methods instead of a plain setEnabled;
        // a new bar must keep going through them.
        if (k == 10)
            w.accendeF10(b[k].enabled);
        else if (k == 9)
            w.accendeF9(b[k].enabled);
        else
            p->setEnabled(b[k].enabled);
        p->show();
    }
}

// The postings take the totals by reference and go on from what they receive, so each action
// starts from the figures on show and hands the result to mostraTotali.
TotaliBanco totaliDi(const frmVenbanco& w) {
    return totaliMostrati(w.TXTTOTOPE, w.Txttotpar, w.txtTOTqua, w.TXTTOTPARPRE);
}

// The header is optional: the row writers may supply the one they have just written, while the
// reversals pass none.
void mostraTotali(frmVenbanco& w, const TotaliBanco& t, const db::Recordset* testata = nullptr) {
    // New totals come from rows written or reversed: the entry is behind them until posted, the
    // balance, the summary and the sale's totals are read again at once from the header.
    w.st.CONTABILITAindietro = true;
    w.txtTOTqua->setText(formato2(t.txtTOTqua));
    w.AGGIORNAsaldo(testata, true);
}

// What a row writer did, on screen: totals, and the new rows in the list.
void mostraScritta(frmVenbanco& w, const EsitoRiga& e, const TotaliBanco& t) {
    // When no row was written, the totals and the list stay as they are; the caller decides what
    // happens to the entry.
    if (!e.scritta)
        return;
    mostraTotali(w, t, e.testataScritta.get());
    w.aggiungeRigheScritte(e);
}

// The end of a row action: the entry starts again from the article code.
void fineAzione(frmVenbanco& w) {
    // Only an empty state is replaced here. Actions that end a free entry without this helper set
    // CVVV themselves, because INPUTLIBERO would not be touched by this test.
    if (w.st.STATOfinestra.isEmpty())
        w.st.STATOfinestra = QStringLiteral("CVVV");
    w.AZZERAinputriga();
    w.txtcodart->setEnabled(true);
    w.alCodiceArticolo();
}

// A null gives an empty text, a valid date the day/month/year form, and a value that does not
// convert to a date is shown as it is stored.
QString testoDataCampo(const db::FieldValue& f) {
    if (f.isNull())
        return {};
    const QDate d = f.date();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : f.str();
}
} // namespace

// Gathers what the postings need to know about the open sale. It is built afresh for each call, so
// it follows the operation number on screen; a blank or non-numeric number becomes 0.
VenditaAperta frmVenbanco::venditaAperta() const {
    VenditaAperta v;
    v.operazione = TXTNUMOPE->text().toLongLong();
    v.TI_PO = TI_PO;
    v.PRO_GRAMMAMMA = PRO_GRAMMAMMA;
    v.SCODEoperazione = st.SCODEoperazione;
    v.DATAapertura = st.DATAfinestra;
    // A receipt group of zero or less counts as group 1.
    v.GRUPPOscontrino = st.GRUPPOscontrino > 0 ? st.GRUPPOscontrino : 1;
    return v;
}

// Loads the article whose code is in the entry: the posting reads and judges it, then this method
// fills the boxes, sets the keys and chooses the next box. An article reached through a barcode
// may also be priced and sold at once, through the F9 action.
void frmVenbanco::CARICAarticolo() {
    scheda(1);
    RichiestaArticolo r;
    r.codice = txtcodart->text();
    r.listino = LIStino->currentText();
    r.barcodeLetto = st.BARCODEtrovato;
    r.barcodeMostrato = txtbar->text();
    // With no header open, or one without a current row, the VAT code goes out empty and the date
    // is the window's own.
    r.codivaTestata = RStesta && !RStesta->eof() ? (*RStesta)[s("CODIVA")].str() : QString();
    r.dataTestata = RStesta && !RStesta->eof() ? (*RStesta)[s("DATA")].date() : st.DATAfinestra;
    r.qtaxcollo = TXTQTAXCOL->text();
    r.programma = PRO_GRAMMAMMA;
    // The namespace is required: inside this class the plain name finds the member itself, not the
    // posting function.
    const DatiArticolo d = posting::CARICAarticolo(*ctx().DBazienda, r);
    // The refusals leave the entry in different conditions: an unknown code is wiped, a VAT or
    // CONAI refusal keeps the code and returns the focus to it, and a refused type clears the
    // whole entry and starts again from the code.
    switch (d.esito) {
    case EsitoArticolo::NonTrovato:
        txtcodart->clear();
        return;
    case EsitoArticolo::RifiutatoIva:
    case EsitoArticolo::RifiutatoConai:
        txtcodart->setFocus();
        return;
    case EsitoArticolo::RifiutatoTipo:
        if (st.STATOfinestra.isEmpty())
            st.STATOfinestra = s("INPUTLIBERO");
        AZZERAinputriga();
        alCodiceArticolo();
        return;
    case EsitoArticolo::Caricato: break;
    }

    // The flag is up just while the article's texts go in and comes down before the keys and the
    // focus are set. A return added in between would leave it raised.
    caricamentoArticolo_ = true;
    Txtiva->setText(d.Txtiva);
    Txtum->setText(d.Txtum);
    if (!d.Txtum.isEmpty())
        lblquantita->setText(d.Txtum);
    Txtdes->setText(d.Txtdes);
    Txtcodcas->setText(d.Txtcodcas);
    txtcodint->setText(d.txtcodint);
    txtbar->setText(d.txtbar);
    TXTultPREACQ->setText(d.TXTultPREACQ);
    TXTPESOART->setText(d.TXTPESOART);
    TXTQTAXCOL->setText(d.TXTQTAXCOL);
    txtgia->setText(d.txtgia);
    // campoPannello creates a box the first time it is asked for and puts it on the next grid row,
    // so the order of these calls can decide the order of the panel.
    campoPannello(s("Txtvol"), s("Volume"))->setText(d.Txtvol);
    campoPannello(s("TXTAUT"), s("Autore"))->setText(d.TXTAUT);
    campoPannello(s("txtfor"), s("Fornitore"))->setText(d.txtfor);
    campoPannello(s("Txtedi"), s("Editore"))->setText(d.Txtedi);
    campoPannello(s("TXTUBI"), s("Ubicazione"))->setText(d.TXTUBI);
    campoPannello(s("txtgru"), s("Gruppo"))->setText(d.txtgru);
    campoPannello(s("txtcat"), s("Categoria"))->setText(d.txtcat);
    // These four figures come from the depot's row; without one, the boxes are neither created nor
    // written here.
    if (d.rigaDeposito) {
        campoPannello(s("txtgiacolli"), s("Prenotato"))->setText(d.txtgiacolli);
        campoPannello(s("txtott"), s("Scorta ottimale"))->setText(d.txtott);
        campoPannello(s("txtDATULT"), s("Ultimo acquisto"))->setText(d.txtDATULT);
        campoPannello(s("txtscorta"), s("Scorta minima"))->setText(d.txtscorta);
    }
    st.DESCRIZIONIaggiuntive = d.DESCRIZIONIaggiuntive;
    st.CONAIarticolo = d.CONAIarticolo;
    st.PROMOZIONEarticolo = d.PROMOZIONEarticolo;
    st.TIPOartcorrente = d.TIPOarticolo;
    // A length of zero does not replace the one already held in the state.
    if (d.LUNGHEZZAvariante > 0)
        st.LUNGHEZZAvariante = d.LUNGHEZZAvariante;
    const bool varianti = !d.lblvariante.isEmpty();
    lblvariante->setVisible(varianti);
    txtgen1->setVisible(varianti);
    txtgen2->setVisible(varianti);
    if (varianti)
        lblvariante->setText(d.lblvariante);
    // The two variant codes are written together, and only if the posting returned at least one,
    // so codes already in the boxes survive an article that brings none.
    if (!d.TXTGEN1.isEmpty() || !d.TXTGEN2.isEmpty()) {
        txtgen1->setText(d.TXTGEN1);
        txtgen2->setText(d.TXTGEN2);
    }
    LBLcliente->setVisible(d.mostraCliente);
    txtnomecli->setVisible(d.mostraCliente);
    // The expiry date can be typed only for articles of type S.
    txtdatsca->setEnabled(st.TIPOartcorrente == QLatin1String("S"));
    if (!st.BARCODEalternativo.isEmpty())
        ANAart->setTitle(s("Barcode alternativo : ") + st.BARCODEalternativo);
    st.RIGAattiva = true;
    // An empty price from the posting leaves the price box as it is.
    if (!d.txtpre.isEmpty())
        txtpre->setText(d.txtpre);
    caricamentoArticolo_ = false;
    impostaTastiArticoloCaricato(d.ARTICOLOavarianti);

    const QString& t = st.TIPOartcorrente;
    // These types stop here, before the barcode pricing and the automatic sale. The focus goes to
    // the first variant box while no variant code is known, otherwise to the quantity.
    if (t == QLatin1String("A") || t == QLatin1String("E") || t == QLatin1String("V") || t == QLatin1String("L")) {
        (st.CODICEvariante.isEmpty() ? txtgen1 : txtqua)->setFocus();
        return;
    }
    // A missing description comes first, then the number of packs when TESTcolli is S, otherwise
    // the quantity. The steps below may still move the focus.
    if (Txtdes->text().isEmpty())
        Txtdes->setFocus();
    else if (ctx().TESTcolli == QLatin1String("S"))
        TXTQUACOLLI->setFocus();
    else
        txtqua->setFocus();
    // With the quick sale turned off, the barcode marks are dropped as well, so they cannot start
    // the pricing for the next article.
    if (st.NOvenditaveloce) {
        st.BARCODEalternativo.clear();
        st.TROVATObarcode = false;
        txtqua->setFocus();
        return;
    }
    // CALCOLAprezzo works on a copy of the entry's texts and changes it in place. Price, first
    // discount, description and quantity are then copied back under the loading flag, and the row
    // total is calculated once afterwards, from the complete set.
    if (!st.BARCODEalternativo.isEmpty() || st.TROVATObarcode) {
        CampiPrezzo p;
        p.TXTCODART = txtcodart->text();
        p.BARCODEletto = st.BARCODEtrovato;
        p.BARCODEalternativo = st.BARCODEalternativo;
        p.PROMOZIONEarticolo = st.PROMOZIONEarticolo;
        p.LIStino = LIStino->currentText();
        p.txtbar = txtbar->text();
        p.txtpre = txtpre->text();
        p.TXTSCO1 = TXTSCO1->text();
        p.Txtdes = Txtdes->text();
        p.TXTQUA = txtqua->text();
        CALCOLAprezzo(*ctx().DBazienda, p, ctx().DATAlavoro);
        caricamentoArticolo_ = true;
        txtpre->setText(p.txtpre);
        TXTSCO1->setText(p.TXTSCO1);
        Txtdes->setText(p.Txtdes);
        txtqua->setText(p.TXTQUA);
        caricamentoArticolo_ = false;
        CALCOLAtotaleriga();
        // When VENDITAveloceBC is S the row is posted as if F9 had been pressed. It comes last
        // because F9 reads the price and quantity from the boxes just filled, and clears the entry
        // after writing.
        if (ctx().VENDITAveloceBC == QLatin1String("S"))
            ESEGUEtastoF9articoli();
    }
}

void frmVenbanco::impostaTastiArticoloCaricato(bool avarianti) {
    applicaBarra(*this, IMPOSTAtastiinputriga(ctx().ORDINIautomatici, st.TIPOartcorrente, avarianti));
}

// Shared end of the F4, F6 and F9 keys: builds the row from the entry, posts it under the given
// key and kind, and shows the outcome. False means no row was written, and the callers then leave
// the entry as typed so that it can be corrected.
bool frmVenbanco::scriviRigaDaiCampi(const QString& tastoRiga, const QString& tqua) {
    const std::optional<RigaBanco> letta = rigaDaScrivere();
    if (!letta)
        return false;
    RigaBanco riga = *letta;
    TotaliBanco totali = totaliDi(*this);
    // The zero amount stands where F5 passes the ordered quantity: rows written through this
    // method order nothing.
    const EsitoRiga e = SCRIVEriga(*ctx().DBazienda, venditaAperta(), riga, tastoRiga, tqua, Currency(), 0,
                                   st.ULTIMAriga, totali);
    mostraScritta(*this, e, totali);
    return e.scritta;
}

void frmVenbanco::aggiungeRigheScritte(const EsitoRiga& e) {
    // Only the rows just written join the list: the rest of it is unchanged. The writer gives
    // them back as it stored them; they are read only when it did not.
    db::Recordset letti;
    // The fallback asks for the main row and its linked rows by number. For row 7 with linked rows
    // 8 and 9 the query ends in IN (?,?,?) and the parameters are operation, type, 7, 8, 9;
    // markers and values grow in the same loop so that they stay in step.
    if (!e.righeScritte) {
        QList<int> nuove{e.numrig};
        nuove += e.righeLegate;
        QStringList segnaposto;
        QVariantList parametri{TXTNUMOPE->text().toLongLong(), TI_PO};
        for (int n : nuove) {
            segnaposto << QStringLiteral("?");
            parametri << n;
        }
        letti = ctx().DBazienda->openRecordset(s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG IN (") +
                                                   segnaposto.join(QLatin1Char(',')) + s(") ORDER BY NUMRIG"),
                                               parametri);
    }
    // The reference picks one of the two sources, so the fallback recordset is declared outside
    // the block above to outlive it.
    db::Recordset& scritte = e.righeScritte ? *e.righeScritte : letti;
    // The recordset may have been left on a later row by whoever used it before; the count guards
    // the move when it is empty.
    if (scritte.RecordCount() > 0)
        scritte.MoveFirst();
    // A column count other than 32 means the list has not been laid out yet; appending and the
    // reads of column 14 rely on that layout.
    if (COrpo->columnCount() != 32)
        PREPARAlistarighe();
    const int prima = COrpo->rowCount();
    // Column 14 holds the sort key. The last line's key is where the check of the new lines
    // begins; it is empty for an empty list.
    QString ultima = prima > 0 && COrpo->item(prima - 1, 14) ? COrpo->item(prima - 1, 14)->text() : QString();
    // The list shows the newest row first: a line appended below an older one needs the sort.
    bool inOrdine = true;
    for (; !scritte.eof(); scritte.MoveNext()) {
        aggiungeRigaLista(scritte);
        const QTableWidgetItem* chiave = COrpo->item(COrpo->rowCount() - 1, 14);
        // Each appended key must be lower, compared as text, than the one above it. If the list
        // ends with 012 and 013 is appended, the order is broken and the list is sorted; if 011
        // follows, no sort is needed. A line without a key also forces the sort.
        inOrdine = inOrdine && chiave && (ultima.isEmpty() || chiave->text() < ultima);
        if (chiave)
            ultima = chiave->text();
    }
    if (!inOrdine)
        ORDINAlistarighe();
}

int frmVenbanco::numeroRigaSelezionata() const {
    const int r = st.RIGAselezionata - 1;
    if (r < 0 || r >= COrpo->rowCount() || !COrpo->item(r, 0))
        return 0;
    return COrpo->item(r, 0)->data(Qt::UserRole).toString().toInt();
}

// Refreshes one line of the list from the database after a save. If the row is no longer there,
// the line simply disappears.
void frmVenbanco::rinnovaRigaSelezionata(int numrig) {
    const int r = st.RIGAselezionata - 1;
    if (r < 0 || r >= COrpo->rowCount())
        return;
    db::Recordset riga = ctx().DBazienda->openRecordset(
        s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
        {TXTNUMOPE->text().toLongLong(), TI_PO, numrig});
    COrpo->removeRow(r);
    if (riga.eof())
        return;
    // The line is built again where lines are built, then put back in its place.
    aggiungeRigaLista(riga);
    // With five lines and the third renewed, the removal leaves four, the new line is built at
    // index 4, its cells are lifted out, and they are set again at index 2.
    const int nuova = COrpo->rowCount() - 1;
    QList<QTableWidgetItem*> celle;
    // takeItem passes ownership of the cells to this code; without it, removing the temporary line
    // would delete them. setItem below gives them back to the table.
    for (int c = 0; c < COrpo->columnCount(); ++c)
        celle << COrpo->takeItem(nuova, c);
    COrpo->removeRow(nuova);
    COrpo->insertRow(r);
    for (int c = 0; c < celle.size(); ++c)
        COrpo->setItem(r, c, celle[c]);
}

// F1 has two meanings: during a free entry it reverses an earlier sale, on a selected line it
// opens that line for changes, which F4 then saves.
void frmVenbanco::ESEGUEtastoF1articoli() {
    if (stato(*this, "INPUTLIBERO")) {
        if (confermaStornoPrecedente()) {
            // An entry that gives no row leaves here with its fields kept, whereas a declined
            // confirmation goes on to fineAzione and clears them.
            const std::optional<RigaBanco> letta = rigaDaScrivere();
            if (!letta)
                return;
            RigaBanco riga = *letta;
            // The supplier box is only looked up, not created: if the panel has none yet, the
            // supplier is empty.
            riga.txtfor = testo(s("txtfor")) ? testo(s("txtfor"))->text() : QString();
            TotaliBanco totali = totaliDi(*this);
            // The reversal amount travels both ways: it starts from the figure on show, and the
            // posting's result is written back only if the reversal was carried out.
            Currency storno = numero(txtstorno->text());
            const EsitoStornoPrecedente e =
                STORNOvenditaprecedente(*ctx().DBazienda, venditaAperta(), riga, ctx().UTENTEabilitatomodifiche,
                                        ctx().PERCORSOazienda, totali, storno);
            if (e.eseguito) {
                mostraTotali(*this, totali);
                txtstorno->setText(numeroSemplice(storno));
            }
        }
        fineAzione(*this);
    } else if (stato(*this, "CORPOSELEZIONATO") && st.RIGAselezionata != 0) {
        // The bar starts from the buttons as they stand, so that keys MODIFICAriga leaves alone
        // come out of applicaBarra unchanged. When it returns false, the window has not been
        // altered.
        BarraTasti barra;
        for (int k = 1; k <= 11; ++k)
            barra[k] = {CMD(k)->text(), CMD(k)->isEnabled()};
        if (!MODIFICAriga(ctx().UTENTEabilitatomodifiche, barra))
            return;
        applicaBarra(*this, barra);
        // The article of a written row stays fixed while the rest is edited. The frame, switched
        // off by IMPOSTAtastiriga when the line was selected, has to be turned on again for
        // typing.
        txtcodart->setEnabled(false);
        ANAart->setEnabled(true);
        if (!txtcodart->text().isEmpty()) {
            (ctx().TESTcolli.toUpper() == QLatin1String("S") ? TXTQUACOLLI : txtqua)->setFocus();
        } else {
            // A line without article: only its description can change.
            Txtdes->setReadOnly(false);
            for (QLineEdit* e : {txtcodart, txtqua, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtpre})
                e->setReadOnly(true);
            Txtdes->setFocus();
        }
    }
    QApplication::processEvents();
}

// F2 buys a used copy when used mode is on; otherwise it passes the typed quantity to the
// article's minimum stock and writes no sale row.
void frmVenbanco::ESEGUEtastoF2articoli() {
    if (!stato(*this, "INPUTLIBERO"))
        return;
    if (st.MODOusato) {
        const std::optional<RigaBanco> letta = rigaDaScrivere();
        if (!letta)
            return;
        RigaBanco riga = *letta;
        TotaliBanco totali = totaliDi(*this);
        const EsitoRiga e =
            ACQUISTAusato(*ctx().DBazienda, venditaAperta(), riga, st.SCONTOusatoacquisto, st.ULTIMAriga, totali);
        mostraScritta(*this, e, totali);
        fineAzione(*this);
        // The flag is only ever raised here: a purchase that writes nothing must not erase the
        // fact that rows were entered earlier.
        st.RIGHEinserite = st.RIGHEinserite || e.scritta;
        return;
    }
    AGGIORNAscortaminima(*ctx().DBazienda, txtcodart->text(), txtqua->text());
    txtqua->setFocus();
}

// F3 shows bookings, or picks a used copy in used mode, during a free entry; on a selected line it
// reverses the row, if the operator may make changes and confirms.
void frmVenbanco::ESEGUEtastoF3articoli() {
    if (stato(*this, "INPUTLIBERO")) {
        if (st.MODOusato) {
            // The caption is reset before each choice, so the mark added for a selected copy is
            // not repeated on a second pick and vanishes when nothing is chosen.
            CMD(3)->setText(s("F&3 Visualizza conto vendita"));
            const std::optional<qint64> scelto =
                articles::VEDEprenotazioni(txtcodart->text(), s("VIS-CONTO"), false);
            // Zero stands for no copy chosen. F9 hands this value to the used sale.
            st.USATOselezionato = scelto ? Currency::fromInt(*scelto) : Currency();
            if (!st.USATOselezionato.isZero())
                CMD(3)->setText(CMD(3)->text() + s("  (Usato selez.)"));
            return;
        }
        articles::VEDEprenotazioni(txtcodart->text(), QString(), false);
        scheda(1);
        txtqua->setFocus();
        return;
    }
    if (!stato(*this, "CORPOSELEZIONATO") || st.RIGAselezionata == 0)
        return;
    if (!abilitatoModifiche(ctx().UTENTEabilitatomodifiche))
        return;
    if (confermaStornoRiga()) {
        const int numrig = numeroRigaSelezionata();
        // The window is off while the reversal runs, so another key or click cannot start a second
        // action on the same row.
        setEnabled(false);
        TotaliBanco totali = totaliDi(*this);
        const EsitoStorno e = STORNArigacorpo(*ctx().DBazienda, venditaAperta(), numrig, true, ctx().PERCORSOazienda,
                                              totali);
        if (e.eseguito) {
            mostraTotali(*this, totali);
            if (RScorpo)
                RScorpo->Requery();
            // Linked changes or additional descriptions can touch more than one line, so the list
            // is loaded again; otherwise only the selected line is updated.
            if (e.ricaricaLista || st.DESCRIZIONIaggiuntive) {
                PREPARAlistarighe();
                CARICAlistarighe();
                st.DESCRIZIONIaggiuntive = false;
            } else {
                AGGIORNArigalista(st.RIGAselezionata, false, QString(), true, QString());
            }
            // Cleared after the list update, which still needs the selected position.
            st.RIGAselezionata = 0;
        }
        setEnabled(true);
    }
    // This also runs when the confirmation is declined, so the entry goes back to the article code
    // either way.
    fineAzione(*this);
}

// F4 saves the changes to a selected line, or writes a booking from a free entry. The argument is
// not used.
void frmVenbanco::ESEGUEtastoF4articoli(const QString&) {
    if (stato(*this, "CORPOSELEZIONATO")) {
        const int numrig = numeroRigaSelezionata();
        // Both the selection and the row number must exist, since 0 in either means there is no
        // row to save.
        if (st.RIGAselezionata == 0 || numrig == 0)
            return;
        const std::optional<RigaBanco> letta = rigaDaScrivere();
        if (!letta)
            return;
        RigaBanco riga = *letta;
        setEnabled(false);
        TotaliBanco totali = totaliDi(*this);
        const EsitoRiga e = SALVAriga(*ctx().DBazienda, venditaAperta(), numrig, riga, st.ULTIMAriga,
                                      ctx().PERCORSOazienda, totali);
        setEnabled(true);
        // Totals and line are refreshed only after a successful write; otherwise the list keeps
        // showing the stored row.
        if (e.scritta) {
            mostraTotali(*this, totali);
            rinnovaRigaSelezionata(numrig);
        }
        if (RScorpo)
            RScorpo->Requery();
        fineAzione(*this);
        st.RIGHEinserite = true;
        return;
    }
    if (!stato(*this, "INPUTLIBERO"))
        return;
    if (!CONTROLLAprenotazione(txtqua->text().trimmed())) {
        txtqua->setFocus();
        return;
    }
    if (!scriviRigaDaiCampi(s("F4"), s("VP")))
        return;
    // The state leaves INPUTLIBERO explicitly before the fields are cleared, so the keys that
    // require a free entry stop answering until the next article.
    st.STATOfinestra = s("CVVV");
    AZZERAinputriga();
    st.RIGHEinserite = true;
    alCodiceArticolo();
}

// F5 writes a booking row with an order to the supplier. It shares kind VP with F4, but needs the
// supplier as well as the quantity and passes an ordered amount.
void frmVenbanco::ESEGUEtastoF5articoli() {
    if (!stato(*this, "INPUTLIBERO"))
        return;
    QLineEdit* fornitore = campoPannello(s("txtfor"), s("Fornitore"));
    if (!CONTROLLAordine(txtqua->text().trimmed(), fornitore->text().trimmed())) {
        txtqua->setFocus();
        return;
    }
    const std::optional<RigaBanco> letta = rigaDaScrivere();
    if (!letta)
        return;
    RigaBanco riga = *letta;
    riga.txtfor = fornitore->text();
    TotaliBanco totali = totaliDi(*this);
    // Copied before the call, so the order amount stays separate from the row passed with it. A
    // quantity of 3 is posted as 3 ordered, where F4 would pass zero.
    const Currency ordinata = riga.quantita;
    const EsitoRiga e = SCRIVEriga(*ctx().DBazienda, venditaAperta(), riga, s("F5"), s("VP"), ordinata, 0, st.ULTIMAriga,
                                   totali);
    mostraScritta(*this, e, totali);
    // A non-empty outcome keeps the entry on screen. Rows that were written have already been
    // shown by the line above.
    if (!e.esito.isEmpty())
        return;
    st.STATOfinestra = s("CVVV");
    AZZERAinputriga();
    st.RIGHEinserite = st.RIGHEinserite || e.scritta;
    alCodiceArticolo();
}

void frmVenbanco::ESEGUEtastoF6articoli() {
    if (st.STATOfinestra != QLatin1String("INPUTLIBERO"))
        return;
    // Unlike F4 and F5, no check of the quantity is made here first; only what rigaDaScrivere
    // refuses can stop the row.
    if (!scriviRigaDaiCampi(s("F6"), s("OC")))
        return;
    st.STATOfinestra = s("CVVV");
    AZZERAinputriga();
    st.RIGHEinserite = true;
    alCodiceArticolo();
}

void frmVenbanco::ESEGUEtastoF7articoli() {
    if (!st.STATOfinestra.isEmpty() && !stato(*this, "INPUTLIBERO"))
        return;
    applicaBarra(*this, IMPOSTAtastiusato());
    // Button 0 is not part of the key row, so its caption for leaving used mode is set separately.
    CMD(0)->setText(CAPTIONescusato);
    st.MODOusato = true;
    // A copy chosen during an earlier used entry must not slip into the next sale.
    st.USATOselezionato = Currency();
    txtpre->setFocus();
}

void frmVenbanco::ESEGUEtastoF8articoli() {
    if (!stato(*this, "INPUTLIBERO"))
        return;
    setEnabled(false);
    AZIONI->setEnabled(false);
    try {
        registries::RichiestaScheda r;
        r.tipoScheda = s("SCHEART");
        r.codice1 = txtcodart->text();
        // The two variant codes are joined into one, the form compared with NUMPER. When both are
        // blank the second filter is left empty and the card covers the article as a whole.
        r.codice2 = txtgen1->text() + txtgen2->text();
        // The inner join ties each row to its header by type and operation together; the left join
        // keeps rows whose article is no longer in the registry.
        r.sorgente = s("(VLM_01c INNER JOIN VLM_01t ON (VLM_01T.TIPO = VLM_01C.TIPO) ") +
                     s(" AND (VLM_01T.OPERAZIONE = VLM_01C.OPERAZIONE)) ") +
                     s(" LEFT JOIN VLM_ART ON VLM_01C.CODICE = VLM_ART.CODICE ");
        r.ordine = s(" order by datA ");
        r.campo1 = s("VLM_01C.CODICE");
        r.campo2 = r.codice2.isEmpty() ? QString() : s(" NUMPER ");
        r.avvisaSeVuota = true;
        registries::mostraScheda(r);
    } catch (const std::exception&) {
        // The card is a consultation: whatever goes wrong, the sale goes on.
    }
    AZIONI->setEnabled(true);
    setEnabled(true);
    txtqua->setFocus();
}

// F9 sells: a used copy in used mode, otherwise the loaded article. It is also called by
// CARICAarticolo for the quick barcode sale, so it accepts an empty state as well as a free entry.
void frmVenbanco::ESEGUEtastoF9articoli() {
    if (!st.STATOfinestra.isEmpty() && !stato(*this, "INPUTLIBERO"))
        return;
    if (st.MODOusato) {
        const std::optional<RigaBanco> letta = rigaDaScrivere();
        if (!letta)
            return;
        RigaBanco riga = *letta;
        // The copy chosen with F3 is not among the entry's boxes, so it is added to the row here.
        riga.USATOselezionato = st.USATOselezionato;
        TotaliBanco totali = totaliDi(*this);
        const EsitoRiga e = VENDEusato(*ctx().DBazienda, venditaAperta(), riga, st.SCONTOusatovendita,
                                       ctx().AVVISOprezzozero, st.ULTIMAriga, totali);
        mostraScritta(*this, e, totali);
        fineAzione(*this);
        st.RIGHEinserite = st.RIGHEinserite || e.scritta;
        return;
    }
    // The article may have left the registry since it was loaded.
    if (ctx().DBazienda->scalar(s("SELECT COUNT(*) FROM vlm_art WHERE CODICE = ?"), {txtcodart->text()}).toInt() == 0) {
        txtcodart->clear();
        txtcodart->setFocus();
        return;
    }
    if (!scriviRigaDaiCampi(s("F9"), s("VE")))
        return;
    QString finestra = s("VENDITA"), tipo = s("INS"), modo = s("SCRIVE");
    // The last sold article is recorded while its code, price and quantity are still in the boxes;
    // after AZZERAinputriga they would be gone.
    lookup::ULTIMOinseritomodificato(finestra, tipo, modo, txtcodart->text(), txtpre->text(), TXTSCO1->text(),
                                     txtqua->text(), false, txtgen1->text() + txtgen2->text());
    st.STATOfinestra = s("CVVV");
    AZZERAinputriga();
    st.RIGHEinserite = true;
    alCodiceArticolo();
}

// F10 has three uses, tried in this order: choosing a variant, choosing a compatible article, and
// writing an edited box back to the article. A name in CAMPOmodifica skips the first two.
void frmVenbanco::ESEGUEtastoF10articoli() {
    if (!stato(*this, "INPUTLIBERO"))
        return;
    if (f10Varianti() && st.CAMPOmodifica.isEmpty()) {
        const QString scelta = articles::HELPvarianti(st.TIPOartcorrente.toUpper(), txtcodart->text());
        // The choice is one text with five characters for each code: ROSSO00042 gives ROSSO and
        // 00042. Rows store the pair the same way in NUMPER.
        if (!scelta.isEmpty()) {
            txtgen1->setText(scelta.left(5));
            txtgen2->setText(scelta.mid(5, 5));
        }
        txtgen1->setFocus();
        return;
    }
    if (!txtcodart->text().isEmpty() && st.CAMPOmodifica.isEmpty()) {
        const QString base = articles::CERCAcodicecompatibile(txtcodart->text());
        if (!base.isEmpty()) {
            const QString scelto = articles::VISUALIZZAcompatibilita(base);
            if (!scelto.isEmpty()) {
                txtcodart->setText(scelto);
                // The chosen code goes through the full load, as if typed. The focus is then put
                // on the quantity, whatever box the load had picked.
                CARICAarticolo();
            }
        }
        txtqua->setFocus();
        return;
    }
    const QString campo = st.CAMPOmodifica;
    RigaBanco riga = rigaDaiCampi();
    AGGIORNAcampoarticolo(riga, campo, st.PROMOZIONEarticolo, LIStino->currentText(), txtcodint->text(),
                          txtpre->text());
    // The focus returns to the box whose field was edited; an unlisted name falls back to the
    // quantity.
    QLineEdit* torna = txtqua;
    if (campo == QLatin1String("CODCASA"))
        torna = Txtcodcas;
    else if (campo == QLatin1String("DESCRIZ"))
        torna = Txtdes;
    else if (campo == QLatin1String("BARCODE"))
        torna = txtbar;
    else if (campo == QLatin1String("PREZZO"))
        torna = txtpre;
    else if (campo == QLatin1String("ALTROCOD"))
        torna = txtcodint;
    torna->setFocus();
    // Cleared only after the update, so that the next F10 offers variants or compatible articles
    // again; the key is then refreshed to match.
    st.CAMPOmodifica.clear();
    rinnovaF10();
}

void frmVenbanco::ESEGUEtastoF11articoli() {
    if (!stato(*this, "INPUTLIBERO"))
        return;
    posting::INFOarticolo(txtcodart->text(), txtCODcli->text(), s("C"));
    txtqua->setFocus();
}

// Finds a box of the article panel by name, or creates it on first use as read-only and outside
// the tab order. Later calls return the same box and ignore the label text. Without a grid layout
// the box still exists and can hold its value, but is not placed.
QLineEdit* frmVenbanco::campoPannello(const QString& nome, const QString& etichetta) {
    if (QLineEdit* e = testo(nome))
        return e;
    QLineEdit* e = nuovoTesto(nome, DATIarticolo);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    auto* etichettaCampo = new QLabel(etichetta, DATIarticolo);
    // This label gets a name because VISUALIZZAdatiarticolo looks it up to restore its text.
    if (nome == QLatin1String("txtgiacolli"))
        etichettaCampo->setObjectName(s("LBLGIACOLLI"));
    if (auto* griglia = qobject_cast<QGridLayout*>(DATIarticolo->layout())) {
        // The row count is taken once, before adding, so that label and box land on the same new
        // row.
        const int riga = griglia->rowCount();
        griglia->addWidget(etichettaCampo, riga, 0);
        griglia->addWidget(e, riga, 1);
    }
    return e;
}

// Fills the panel for the current code from the article and its main depot row, without touching
// the row's price or quantity. An unknown code is cleared and nothing else changes.
void frmVenbanco::VISUALIZZAdatiarticolo() {
    db::Database& db = *ctx().DBazienda;
    const QString codice = txtcodart->text();
    {
        // The block ends the life of the article's recordset before the depot row is read.
        db::Recordset a = db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
        if (a.eof()) {
            txtcodart->clear();
            return;
        }
        // A null becomes the given replacement, empty by default; the supplier uses GEN instead.
        auto testoDi = [&a](const char* campo, const QString& vuoto = {}) {
            const db::FieldValue f = a[QLatin1String(campo)];
            return f.isNull() ? vuoto : f.str();
        };
        auto numeroDi = [&a](const char* campo) { return numeroSemplice(a[QLatin1String(campo)].cur()); };
        Txtum->setText(testoDi("um"));
        if (!Txtum->text().isEmpty())
            lblquantita->setText(Txtum->text());
        campoPannello(s("Txtvol"), s("Volume"))->setText(testoDi("volume"));
        campoPannello(s("TXTAUT"), s("Autore"))->setText(testoDi("autore"));
        campoPannello(s("txtfor"), s("Fornitore"))->setText(testoDi("codiceFO", s("GEN")));
        campoPannello(s("Txtedi"), s("Editore"))->setText(testoDi("codicepro"));
        TXTultPREACQ->setText(caselle::testoCifra(a[QLatin1String("PREZZOA")].cur(), caselle::Regola::prezzo()));
        TXTPESOART->setText(numeroDi("PESO"));
        campoPannello(s("TXTUBI"), s("Ubicazione"))->setText(testoDi("UBICAZIONE"));
        campoPannello(s("txtgru"), s("Gruppo"))->setText(testoDi("codicegru"));
        campoPannello(s("txtcat"), s("Categoria"))->setText(testoDi("catmer"));
        txtgia->setText(numeroDi("giacenza"));
    }
    db::Recordset d = db.openRecordset(s("SELECT * FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"),
                                       {codice, ctx().DEPOSITOprincipale});
    if (!d.eof()) {
        QLineEdit* prenotato = campoPannello(s("txtgiacolli"), s("Prenotato"));
        if (auto* l = DATIarticolo->findChild<QLabel*>(s("LBLGIACOLLI")))
            l->setText(s("Prenotato"));
        prenotato->setText(numeroSemplice(d[s("PRENOTATO")].cur()));
        // A null figure stays blank, so it can be told apart from a stored zero.
        auto testoDi = [&d](const char* campo) {
            const db::FieldValue f = d[QLatin1String(campo)];
            return f.isNull() ? QString() : numeroSemplice(f.cur());
        };
        campoPannello(s("txtott"), s("Scorta ottimale"))->setText(testoDi("GIACENZAO"));
        campoPannello(s("txtDATULT"), s("Ultimo acquisto"))->setText(testoDataCampo(d[s("DTULACQ")]));
        QLineEdit* scorta = campoPannello(s("txtscorta"), s("Scorta minima"));
        scorta->setText(testoDi("scorta"));
        // The warning needs a numeric minimum other than zero, and fires when the stock equals it
        // too: with a minimum of 5, a stock of 5 warns and 6 does not. The stock compared is the
        // article's, set in the block above.
        if (ctx().AVVISOsottoscorta && vb::IsNumeric(scorta->text()) && !numero(scorta->text()).isZero() &&
            !(numero(txtgia->text()) > numero(scorta->text()))) {
            MsgBox(s("Attenzione: Giacenza articolo sottoscorta."));
            QApplication::processEvents();
        }
    }
    QApplication::processEvents();
}

// Shows the selected line in the entry, with its frame disabled, and switches the keys to the row
// actions. The texts come from the list, the codes from the stored row, and the type from the
// article.
void frmVenbanco::IMPOSTAtastiriga() {
    const int r = st.RIGAselezionata - 1;
    // A missing cell reads as empty text, so a line with fewer filled columns is still shown.
    auto col = [this, r](int c) {
        const QTableWidgetItem* it = COrpo->item(r, c);
        return it ? it->text() : QString();
    };
    for (QWidget* w : std::initializer_list<QWidget*>{lblvariante, txtgen1, txtgen2, LBLcliente, txtnomecli})
        w->hide();
    // The frame goes off before the line's texts come in: their change reactions (a variant's
    // stock, its list price, the keyboard moved on) are a person's typing, not a row shown.
    ANAart->setEnabled(false);
    caricamentoArticolo_ = true;
    // A descriptive line carries this label in place of a code. The code box is left empty, and F1
    // relies on that to allow changes to the description alone.
    const QString codice = col(0) == QLatin1String("Riga descr.") ? QString() : col(0).trimmed();
    txtcodart->setText(codice);
    Txtdes->setText(col(2));
    txtqua->setText(col(4));
    txtpre->setText(col(5));
    TXTSCO1->setText(col(8));
    TXTSCO2->setText(col(9));
    TXTSCO3->setText(col(10));
    TXTSCO4->setText(col(11));
    txtbar->setText(col(16));
    TXTQUACOLLI->setText(col(17));
    txttimov->setText(col(18)); // the sale kind, one letter; the movement type stays in column 23
    // The codes of the row are read from the row itself, the rest from its article.
    QString tqua;
    db::Recordset riga = ctx().DBazienda->openRecordset(
        s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
        {TXTNUMOPE->text().toLongLong(), TI_PO, numeroRigaSelezionata()});
    if (!riga.eof()) {
        tqua = riga[s("TQUA")].str().toUpper();
        const QString numper = riga[s("NUMPER")].str();
        Txtiva->setText(riga[s("CODIVA")].str());
        txtgen1->setText(numper.left(5));
        txtgen2->setText(numper.mid(5, 5));
        // The customer name is read only if the table has that column.
        if (riga.hasField(s("NOMECLIENTE")))
            txtnomecli->setText(riga[s("NOMECLIENTE")].str());
    }
    // Cleared first, so a descriptive line, or one whose article is gone, does not inherit the
    // type of the previous article.
    st.TIPOartcorrente.clear();
    if (!codice.isEmpty()) {
        db::Recordset a = ctx().DBazienda->openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
        if (!a.eof()) {
            st.TIPOartcorrente = a[s("TART")].str().toUpper();
            Txtcodcas->setText(a[s("CODICECASA")].str());
            txtcodint->setText(a[s("ALTROCODICE")].str());
            campoPannello(s("txtfor"), s("Fornitore"))->setText(a[s("CODICEFO")].str());
        }
    }
    caricamentoArticolo_ = false;
    // The row's total as its own figures give it: the boxes' reactions are off with the frame.
    CALCOLAtotaleriga();
    const QString& t = st.TIPOartcorrente;
    if (t == QLatin1String("A") || t == QLatin1String("E") || t == QLatin1String("V")) {
        lblvariante->setText(t == QLatin1String("A")   ? s("Taglia e Colore")
                             : t == QLatin1String("E") ? s("Numero di Uscita")
                                                       : s("Variante : 1 e 2"));
        for (QWidget* w : std::initializer_list<QWidget*>{lblvariante, txtgen1, txtgen2})
            w->show();
        txtgen1->setReadOnly(false);
        txtgen2->setReadOnly(false);
        if (t == QLatin1String("E")) {
            LBLcliente->show();
            txtnomecli->show();
        }
    }
    // The keys depend on the kind stored in the row, empty if it was not found. F9 is switched off
    // after this call because the bar may have enabled it.
    applicaBarra(*this, posting::IMPOSTAtastiriga(tqua));
    // A booking's line names its delivery, which the counter does not make from a selected line:
    // the caption stays, greyed.
    CMD(9)->setEnabled(false);
    st.RIGAattiva = true;
    // From here F1, F3 and F4 act on the selected line, and the keys reserved for a free entry do
    // nothing.
    st.STATOfinestra = s("CORPOSELEZIONATO");
}

// Takes the last row number again from the posting's check of the stored rows, then rereads them.
// Without a header or an operation number there is nothing to check.
void frmVenbanco::CONTROLLArighe() {
    if (!RStesta || TXTNUMOPE->text().isEmpty())
        return;
    st.ULTIMAriga = posting::CONTROLLArighe(*ctx().DBazienda, venditaAperta());
    if (RScorpo)
        RScorpo->Requery();
}

// Shows stock and list price for the variant codes in the boxes. An empty first code, or no answer
// from the posting, leaves the boxes alone.
void frmVenbanco::VISUALIZZAgiacenzavariante() {
    if (txtgen1->text().isEmpty())
        return;
    const std::optional<GiacenzaVariante> g = posting::VISUALIZZAgiacenzavariante(*ctx().DBazienda, rigaDaiCampi());
    if (!g)
        return;
    if (g->trovata) {
        txtgia->setText(numeroSemplice(g->giacenza));
        txtpre->setText(numeroSemplice(g->listino));
    }
    // The lot text does not depend on the variant having been found: it can be shown, in red when
    // the lot is missing, even if stock and price were not updated.
    if (!g->testoLotto.isEmpty()) {
        txtnomecli->setText(g->testoLotto);
        colore(txtnomecli, g->lottoMancante ? 0x0000FF : ctx().COLOREvocifisse); // red
    }
    // The quantity box is disabled with its frame when a stored row is merely on show, and the
    // focus then stays where it is.
    if (g->trovata && txtqua->isEnabled())
        txtqua->setFocus();
}

} // namespace velmo::counter
