// The purchase window: the accounting movements list, the difference between the document and
// its payments, and the supplier payment entry.
#include "purchases/frmAcquisti.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/vendita_aperta.h"
#include "purchases/movimenti_acquisto.h"
#include "purchases/saldo_acquisto.h"
#include "sales/documento_vendita.h"
#include "sales/pagamenti_vendita.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace velmo::purchases {

namespace {
// Takes Latin-1, so the literals given to it here must stay plain ASCII: an accented letter saved
// as UTF-8 would show as two characters.
QString s(const char* t) { return QString::fromLatin1(t); }
} // namespace

// Built anew at each call from the window's current values. The initialiser goes by position, so
// it must follow the order of the fields in TabelleAcquisto.
TabelleAcquisto frmAcquisti::tabelle() const { return {PRO_GRAMMAMMA, TI_PO, ARK_TVEN}; }

// The load open is its record's, whatever the search box was typed since.
qint64 frmAcquisti::numeroOperazione() const {
    if (st.OPERAZIONEaperta && RStesta && !RStesta->eof() && RStesta->hasField(QStringLiteral("OPERAZIONE")))
        return (*RStesta)[QStringLiteral("OPERAZIONE")].toLong();
    // Text that is no number gives 0, which AGGIORNAsaldo takes as no operation to write to.
    return TXTTESTricerca->text().trimmed().toLongLong();
}

// The description goes through a local variable that the call may rewrite; what it holds
// afterwards is put back in the box.
QString frmAcquisti::LEGGEtipopagamento() {
    if (!ctx().DBazienda)
        return {};
    QString descrizione = txtdesope->text();
    const QString tipo =
        sales::LEGGEtipopagamento(*ctx().DBazienda, LISTApaga->currentText(), st.OPERAZIONEaperta, descrizione);
    txtdesope->setText(descrizione);
    return tipo;
}

void frmAcquisti::CAMBIApagamento() {
    if (ctx().DBazienda)
        Banca->setEnabled(sales::pagamentoConBanca(*ctx().DBazienda, PAGAmento->currentText()));
}

// Replaces the seven columns of the constructor with eight, the last one hidden. CARICAmovimenti
// recognises a prepared list by that count, so the two must change together. The labels follow
// clear(), which removes the headers too.
void frmAcquisti::PREPARAlistamovimenti() {
    MOVImenti->clear();
    MOVImenti->setRowCount(0);
    MOVImenti->setColumnCount(8);
    MOVImenti->setHorizontalHeaderLabels({s("Operaz."), s("Data   e  ora"), s("Conto"), s("Descrizione"), s("Sezione"),
                                          s("Importo"), s("Utente"), s("operazione")});
    MOVImenti->setColumnHidden(7, true);
    // With sorting on, a row could move while its cells are being set and the remaining ones would
    // land in another row.
    MOVImenti->setSortingEnabled(false);
    MOVImenti->setSelectionBehavior(QAbstractItemView::SelectRows);
    MOVImenti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MOVImenti->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
}

// Zeroes the two totals before any early return, so that AGGIORNAsaldo, run after it, never counts
// the payments of the document shown before.
void frmAcquisti::CARICAmovimenti() {
    st.TOTALEdare = {};
    st.TOTALEavere = {};
    if (!RECORDcontabile || !ctx().DBazienda)
        return;
    MovimentiAcquisto m;
    try {
        m = purchases::CARICAmovimenti(*ctx().DBazienda, tabelle(), RECORDcontabile, numeroOperazione(),
                                       txtCODcli->text().trimmed(), txtNfat->text().trimmed());
    } catch (const JetError& e) {
        sales::erroreArchivio(e, s("movimenti"), s("registrati"));
        return;
    }
    if (!m.aggiornato)
        return;
    st.TOTALEdare = m.TOTALEdare;
    st.TOTALEavere = m.TOTALEavere;
    if (MOVImenti->columnCount() != 8)
        PREPARAlistamovimenti();
    MOVImenti->setRowCount(0);
    for (const sales::RigaMovimento& r : m.righe) {
        const int riga = MOVImenti->rowCount();
        MOVImenti->insertRow(riga);
        for (int c = 0; c < r.colonne.size() && c < 8; ++c) {
            auto* item = new QTableWidgetItem(r.colonne.at(c));
            if (c == 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The tag sits on the first cell alone: code that starts from another cell of the row
            // must go back to column 0 for it.
            if (c == 0)
                item->setData(Qt::UserRole, r.tag);
            MOVImenti->setItem(riga, c, item);
        }
    }
    TXTTOTDEB->setText(m.TXTTOTDEB);
    TXTTOTCRE->setText(m.TXTTOTCRE);
    TXTTOTOPE->setText(m.TXTTOTOPE);
    // Fills the box only when it is empty, so the figure VISUALIZZAtestata took from the header
    // stays.
    if (txtartoval->text().isEmpty())
        txtartoval->setText(s("0"));
    txtAdiff->setText(m.txtAdiff);
}

// Works on the totals left by CARICAmovimenti and on the foot boxes, so both must be up to date.
// The three difference boxes get the same text, and the archive is written only for an open
// operation with a number.
void frmAcquisti::AGGIORNAsaldo() {
    const SaldoAcquisto saldo = calcolaSaldo(
        tabelle(), st.TOTALEdare, st.TOTALEavere,
        PiedeReso{TXTTOTPIEDE->text(), txtspetra->text(), txtspeimp->text(), txtspeese->text()});
    const QString testo = posting::formato2(saldo.differenza);
    for (QLineEdit* e : {TXTDIF, txtPdiff, txtAdiff}) {
        e->setText(testo);
        // The low byte is red in these colours: 0x0000FF is red here, not blue.
        forms::colori::colora(e, saldo.rosso ? 0x0000FF : 0x00FF00); // red, green
    }
    for (QLabel* l : {lbl_txtPdiff, lbl_txtAdiff})
        l->setText(saldo.didascalia);
    if (st.OPERAZIONEaperta && ctx().DBazienda && numeroOperazione() != 0) {
        try {
            AGGIORNApartita(*ctx().DBazienda, tabelle(), numeroOperazione(), saldo);
        } catch (const JetError& e) {
            sales::erroreArchivio(e, s("differenza"), s("registrata"));
        }
    }
}

// Sets the payment mode and shows the panel before asking for page 3, then undoes both if the page
// did not change. What follows can therefore count on the payment page being in front.
void frmAcquisti::PREPARApagamento() {
    st.MODOpagamento = s("PAGAMENTO");
    frmpagamenti->setEnabled(true);
    frmpagamenti->show();
    scheda(3);
    // Refused by the page change (no operation in the search box): no payment entry opens.
    if (ANAgrafica->currentIndex() != 3) {
        st.MODOpagamento.clear();
        frmpagamenti->hide();
        return;
    }
    // Key 0, Esc, is left out of the loop and stays as it was; REGISTRApagamento sets the keys
    // again through IMPOSTAtastiemissione.
    for (int i = 1; i <= 11; ++i)
        tasto(i, false);
    for (QWidget* w : std::initializer_list<QWidget*>{LISTApaga, chkchiudi, txtdatapag, txtdesope, SEZIONE, TXTpIMP,
                                                      COnti, txtdataass, txtass})
        w->setEnabled(true);
    if (st.NUOVAoperazione && VDATAcar.isValid())
        caselle::mostra(txtdatapag, VDATAcar);
    txtAdiff->show();
    lbl_txtAdiff->show();
    FRMALTRIDATIFATTDDT->hide();
    QString voce = LISTApaga->currentText();
    QString descrizione = util::ESTRAEcodicelista(voce, true).trimmed();
    txtdesope->setText(descrizione.isEmpty() ? s("Pagato fornitore") : descrizione);
    QApplication::processEvents();
    TXTpIMP->setFocus();
}

// Three endings: `riba` selects the payment term and locks the operation against changes; a
// payment not registered returns to the amount with the boxes as typed; a registered one refreshes
// everything and goes to page 2.
void frmAcquisti::REGISTRApagamento() {
    if (!ctx().DBazienda)
        return;
    PagamentoAcquisto p;
    p.TIPOpagamento = st.TIPOpagamento;
    p.LISTApaga = LISTApaga->currentText();
    p.TXTpIMP = TXTpIMP->text().trimmed();
    p.COnti = COnti->currentText();
    p.txtdesope = txtdesope->text();
    p.txtass = txtass->text().trimmed();
    p.txtdataass = txtdataass->text();
    p.txtdatapag = txtdatapag->text();
    p.txtCODcli = txtCODcli->text().trimmed();
    p.txtPnumfat = txtPnumfat->text().trimmed();
    p.txtPnumddt = txtPnumddt->text().trimmed();
    p.TIPOdocumento = st.TIPOdocfornitore;
    p.VDATAcar = VDATAcar;
    const EsitoPagamentoAcquisto e = purchases::REGISTRApagamento(*ctx().DBazienda, tabelle(), numeroOperazione(), p);
    if (e.riba) {
        // An entry that the payment terms do not have gives -1, which leaves that list with
        // nothing selected.
        PAGAmento->setCurrentIndex(PAGAmento->findText(LISTApaga->currentText()));
        op.OPERAZIONEmodificabile = false;
        return;
    }
    if (!e.registrato) {
        QApplication::processEvents();
        TXTpIMP->setFocus();
        return;
    }
    op.OPERAZIONEmodificabile = true;
    // The open recordsets still hold the rows read before the payment. The two accounting ones are
    // null when the operation was opened without them.
    if (RStesta)
        RStesta->Requery();
    for (db::Recordset* rs : {RScoge.get(), RScogeMOVI.get()})
        if (rs)
            rs->Requery();
    // The order counts: this reloads the debit and credit totals from which AGGIORNAsaldo computes
    // the new difference.
    CARICAmovimenti();
    AGGIORNAsaldo();
    st.MODOpagamento.clear();
    TXTpIMP->clear();
    IMPOSTAtastiemissione();
    scheda(2);
    QApplication::processEvents();
}

} // namespace velmo::purchases
