// The dialog's lists: the voucher and quote documents with the rows of a chosen one, the row
// list of the row-by-row modes, the edit frame and the row commands.
#include "sales/frmComodo.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/magazzino_comune.h"
#include "util/module1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace velmo::sales {

using namespace acquisizione;

namespace {

// Twips to pixels at the screen's usual 15 twips a pixel.
int px(int twips) { return twips / 15; }

// Leaving out Qt::ItemIsEditable keeps the user from typing into a cell. The lists are for
// display, and changes go through the edit boxes or the commands.
QTableWidgetItem* cella(const QString& t) {
    auto* i = new QTableWidgetItem(t);
    i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return i;
}

QTableWidgetItem* numerica(const QString& t) {
    auto* i = cella(t);
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

// The number paired with each title is a width in twips, and 0 hides the column, so its cells stay
// readable by code. A visible column is never narrower than its title plus 16 pixels: 1200 twips
// ask for 80 pixels, but a title 90 pixels wide gets 106.
void colonne(QTableWidget* t, const QList<QPair<QString, int>>& c) {
    t->setColumnCount(int(c.size()));
    QStringList titoli;
    for (int i = 0; i < c.size(); ++i)
        titoli << c[i].first;
    t->setHorizontalHeaderLabels(titoli);
    for (int i = 0; i < c.size(); ++i) {
        t->setColumnHidden(i, c[i].second == 0);
        if (c[i].second > 0)
            t->setColumnWidth(i, std::max(px(c[i].second), t->fontMetrics().horizontalAdvance(c[i].first) + 16));
    }
}

// A cell that was never filled has no item at all, so the null case reads as empty text. The
// totals row, for one, has nothing in its later columns.
QString testoCella(const QTableWidget* t, int r, int c) {
    const QTableWidgetItem* i = t->item(r, c);
    return i ? i->text() : QString();
}

} // namespace

// Returns both tables and the buttons to a common starting point, whatever mode the single dialog
// instance was last shown in. Each loader calls it before defining its own columns, since the old
// items, titles and column count are dropped here. inCaricamento_ is raised while the tables are
// emptied, to set these changes apart from the user's own.
void frmComodo::preparaListe(bool documenti) {
    inCaricamento_ = true;
    for (QTableWidget* t : {TEstata, COrpo}) {
        t->clear();
        t->setRowCount(0);
        t->setColumnCount(0);
        t->verticalHeader()->hide();
        t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
        t->setSortingEnabled(false);
    }
    inCaricamento_ = false;
    txthelp->hide();
    cmdacqtutto->show();
    CMDESC->show();
    CMDOPESEL->show();
    CMDOPESEL->setText(QStringLiteral("Ultima operazione selezionata"));
    CMDIVIO->setText(QStringLiteral("Conferma acquisizione"));
    // In the lists the confirm button stands with the others.
    barraPulsanti->insertWidget(2, CMDIVIO);
    TEstata->setVisible(documenti);
    lbl_TEstata->setVisible(documenti);
    COrpo->show();
    lbl_COrpo->show();
    NUMEROselezionati = 0;
}

// --- vouchers and quotes ------------------------------------------------------------------

void frmComodo::CARICAbuoni() {
    // Fills the document list for vouchers, and also for quotes and whole delivery notes, whose
    // loaders call this one and then adjust the titles. Rows of a document are not read until it
    // is chosen.
    preparaListe(true);
    colonne(COrpo, {{QStringLiteral("Articolo"), 1200}, {QStringLiteral("Descrizione"), 2900}, {QStringLiteral("Colli"), 900},
                    {QStringLiteral("Q.tà"), 1000}, {QStringLiteral("Prezzo"), 1000}, {QStringLiteral("Sconto 1"), 1000},
                    {QStringLiteral("Sconto2"), 950}, {QStringLiteral("Sconto3"), 950}, {QStringLiteral("Sconto4"), 950},
                    {QString(), 0}, {QString(), 0}, {QString(), 0}, {QString(), 0}, {QString(), 0}});
    colonne(TEstata, {{QStringLiteral("Operazione"), 1200}, {QStringLiteral("Data"), 1100}, {QStringLiteral("Importo"), 1000},
                      {QStringLiteral("Stato"), 700}, {QStringLiteral("Tot.Quantità"), 1300}, {QStringLiteral("Archivio"), 1000}});
    // Column 5 has two meanings: the delivery note's number for "DDT", otherwise the archive name,
    // which CARICArigheoperazione later reads back to choose the row table for vouchers.
    const bool ddt = TIPOacquisizione == QLatin1String("DDT");
    vb::Currency totale;
    inCaricamento_ = true;
    // Appends one recordset's documents and adds their amounts to the shared total. A null
    // recordset, or one standing at its end, adds nothing, so either source may be absent.
    auto aggiunge = [&](db::Recordset* rs, const QString& archivio) {
        if (!rs || rs->EOF_())
            return;
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
            const int r = TEstata->rowCount();
            TEstata->insertRow(r);
            const QString ope = (*rs)[QStringLiteral("OPERAZIONE")].str();
            auto* i = cella(ope);
            // The operation number is also kept as the row's tag, and the tag, not the visible
            // text, is what TEstata_ItemClick follows.
            i->setData(Qt::UserRole, ope);
            TEstata->setItem(r, 0, i);
            TEstata->setItem(r, 1, cella(vb::Format((*rs)[QStringLiteral("DATA")].date(), QStringLiteral("dd/mm/yy"))));
            TEstata->setItem(r, 2, numerica(vb::Format((*rs)[QStringLiteral("TOTALEL")].cur(), QStringLiteral("0.00"))));
            // The state cell must exist even while blank: the ticking code looks for an item in
            // column 3 and skips a row that has none.
            TEstata->setItem(r, 3, cella(QString()));
            TEstata->setItem(r, 4, numerica(vb::Format(QVariant((*rs)[QStringLiteral("ARTICV")].cur().toDouble()), QString())));
            TEstata->setItem(r, 5, cella(ddt ? (*rs)[QStringLiteral("BOLLA")].str() : archivio));
            totale += (*rs)[QStringLiteral("TOTALEL")].cur();
        }
    };
    aggiunge(ACQrs, QStringLiteral("VLM_01tb"));
    aggiunge(ACQrs2, QStringLiteral("VLM_01t"));
    // The closing row carries the total and no state cell. Its tag "0" differs from an empty one,
    // so a click passes the tag test, clears the row list and then stops at the zero check in
    // CARICArigheoperazione without ticking anything.
    const int r = TEstata->rowCount();
    TEstata->insertRow(r);
    auto* chiusura = cella(QString());
    chiusura->setData(Qt::UserRole, QStringLiteral("0"));
    TEstata->setItem(r, 0, chiusura);
    TEstata->setItem(r, 1, cella(QStringLiteral("TOTALE")));
    TEstata->setItem(r, 2, numerica(vb::Format(totale, QStringLiteral("0.00"))));
    // The first document is where the list starts, not a choice.
    TEstata->setCurrentCell(0, 0);
    inCaricamento_ = false;
    // The candidates can be closed here because everything the list shows has been copied into its
    // cells.
    chiudeCandidati();
    setWindowTitle(QStringLiteral("Acquisizione Buoni del cliente ") + ACQno_me);
    TEstata->setFocus();
}

void frmComodo::CARICApreventivi() {
    // ACQrs2 is set aside so that CARICAbuoni lists the quotes of ACQrs alone, and is put back
    // afterwards. The two steps belong together, or the caller's pointer would be lost.
    db::Recordset* secondo = ACQrs2;
    ACQrs2 = nullptr;
    CARICAbuoni();
    ACQrs2 = secondo;
    // Dropping to five columns removes the archive column, which quotes don't need: their rows
    // come from a single table.
    TEstata->setColumnCount(5);
    TEstata->setHorizontalHeaderItem(4, new QTableWidgetItem(QStringLiteral("Tot.Qua")));
    setWindowTitle(QStringLiteral("Acquisizione preventivi del cliente ") + ACQno_me);
}

void frmComodo::CARICAddt() {
    // As for quotes, the second recordset is hidden during the shared load. Column 5 is kept here,
    // because it holds the note's number, and just gets a fitting title.
    db::Recordset* secondo = ACQrs2;
    ACQrs2 = nullptr;
    CARICAbuoni();
    ACQrs2 = secondo;
    TEstata->setHorizontalHeaderItem(5, new QTableWidgetItem(QStringLiteral("DDT N.")));
    setWindowTitle(QStringLiteral("Acquisizione DDT del cliente ") + ACQno_me);
}

void frmComodo::TEstata_ItemClick(int riga) {
    const QTableWidgetItem* i = TEstata->item(riga, 0);
    const QString tag = i ? i->data(Qt::UserRole).toString() : QString();
    if (tag.isEmpty())
        return;
    // The row has to be current before the load, since CARICArigheoperazione takes the archive and
    // the tick cell from currentRow(). The flag goes back to its earlier value rather than to
    // false, so a caller that had already raised it keeps it raised.
    if (TEstata->currentRow() != riga) {
        const bool prima = inCaricamento_;
        inCaricamento_ = true;
        TEstata->setCurrentCell(riga, 0);
        inCaricamento_ = prima;
    }
    COrpo->setRowCount(0);
    CARICArigheoperazione(tag, TIPOacquisizione);
}

// Shows a document's rows and flips its tick in the same step, so choosing a ticked document again
// takes it out of the selection. The tick changes only after the rows have been found: an unknown
// source or an operation with no rows leaves the selection as it was.
void frmComodo::CARICArigheoperazione(const QString& operazione, const QString& tipo) {
    // toLongLong gives 0 for text that isn't a number as well as for the totals row's "0", so both
    // end here.
    const qint64 numero = operazione.toLongLong();
    if (numero == 0) {
        TEstata->setFocus();
        return;
    }
    CMDOPESEL->setText(QStringLiteral("Ultima operazione selezionata ") + operazione);
    const int riga = TEstata->currentRow();
    QString tabella;
    if (tipo == QLatin1String("BUONI")) {
        // Vouchers come from two archives, each with its own row table. The name is compared in
        // upper case: "VLM_01tb" becomes "VLM_01TB" and leads to vlm_01cb, while "VLM_01t" leads
        // to vlm_01c. Other names leave the table empty and end in the message below.
        const QString archivio = testoCella(TEstata, riga, 5).toUpper();
        tabella = archivio == QLatin1String("VLM_01T")    ? QStringLiteral("vlm_01c")
                  : archivio == QLatin1String("VLM_01TB") ? QStringLiteral("vlm_01cb")
                                                          : QString();
    } else if (tipo == QLatin1String("PREVE")) {
        tabella = QStringLiteral("vlm_prc");
    } else if (tipo == QLatin1String("DDT")) {
        tabella = QStringLiteral("vlm_01cb");
    }
    if (tabella.isEmpty()) {
        MsgBox(QStringLiteral("non definito tipo importazione."), dialogs::vbOKOnly);
        TEstata->setFocus();
        return;
    }
    // A table name can't be a bound parameter, so it is put into the text from the fixed names
    // chosen above. The document type and the operation are bound.
    db::Recordset rs = ctx().DBazienda->openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE TIPO = ? AND OPERAZIONE = ? ORDER BY NUMRIG").arg(tabella),
        {TIPOdocumento, numero});
    if (rs.EOF_()) {
        MsgBox(QStringLiteral("Nessuna riga da acquisire per questa operazione."), dialogs::vbOKOnly);
        TEstata->setFocus();
        return;
    }
    // NUMEROselezionati moves together with the "OK" text. With three documents ticked, choosing
    // one of them again blanks its cell and brings the count to 2.
    if (QTableWidgetItem* stato = TEstata->item(riga, 3)) {
        if (stato->text() == QLatin1String("OK")) {
            stato->setText(QString());
            --NUMEROselezionati;
        } else {
            stato->setText(QStringLiteral("OK"));
            ++NUMEROselezionati;
        }
    }
    COrpo->setRowCount(0);
    const QString fq = ctx().FORMATOquantita.isEmpty() ? QStringLiteral("0") : ctx().FORMATOquantita;
    const QString fp = ctx().FORMATOprezzo.isEmpty() ? QStringLiteral("0.00") : ctx().FORMATOprezzo;
    auto numeroTesto = [](const db::FieldValue& f) { return vb::Format(QVariant(f.cur().toDouble()), QString()); };
    for (; !rs.EOF_(); rs.MoveNext()) {
        const int r = COrpo->rowCount();
        COrpo->insertRow(r);
        const QString codice = rs[QStringLiteral("CODICE")].str();
        // The code is shown in lower case, while the tag keeps the spelling stored in the archive.
        auto* i = cella(codice.toLower());
        i->setData(Qt::UserRole, codice);
        COrpo->setItem(r, 0, i);
        COrpo->setItem(r, 1, cella(rs[QStringLiteral("DESCRIZ")].str()));
        COrpo->setItem(r, 2, cella(numeroTesto(rs[QStringLiteral("COLLI")])));
        COrpo->setItem(r, 3, cella(vb::Format(rs[QStringLiteral("QUA")].cur(), fq)));
        COrpo->setItem(r, 4, cella(vb::Format(rs[QStringLiteral("PREZZO")].cur(), fp)));
        for (int s = 1; s <= 4; ++s)
            COrpo->setItem(r, 4 + s, cella(numeroTesto(rs[QStringLiteral("SCO%1").arg(s)])));
        // Columns 9 to 13 were defined with width 0: they carry these values along with the row
        // without showing them.
        COrpo->setItem(r, 9, cella(rs[QStringLiteral("BC")].str()));
        COrpo->setItem(r, 10, cella(rs[QStringLiteral("NUMPER")].str()));
        COrpo->setItem(r, 11, cella(rs[QStringLiteral("CODIVA")].str()));
        // LEGATOA is asked for only where the table has it, because this loop serves several row
        // tables.
        COrpo->setItem(r, 12, cella(rs.hasField(QStringLiteral("LEGATOA")) ? rs[QStringLiteral("LEGATOA")].str() : QString()));
        COrpo->setItem(r, 13, cella(rs[QStringLiteral("TQUA")].str()));
    }
    TEstata->setFocus();
}

// Ticks the documents without loading their rows. Nothing is invoiced here; focus moves to the
// confirm button for that.
void frmComodo::cmdacqtutto_Click() {
    const int n = TEstata->rowCount();
    for (int r = 0; r < n; ++r)
        if (QTableWidgetItem* s = TEstata->item(r, 3))
            s->setText(QStringLiteral("OK"));
    if (n > 0)
        if (QTableWidgetItem* s = TEstata->item(n - 1, 3))
            s->setText(QString());
    // The last row is the total and doesn't count: four rows in the list mean three documents. The
    // lower bound keeps an empty table from giving -1.
    NUMEROselezionati = std::max(0, n - 1);
    MsgBox(QStringLiteral("Selezione di tutte le operazioni effettuata."), dialogs::vbOKOnly);
    CMDIVIO->setFocus();
}

// --- the row-by-row modes -----------------------------------------------------------------

void frmComodo::caricaRighe(Modo modo) {
    // From here on the list is driven by voci: table row i shows voci[i], and positions passed
    // between methods count from 1. Code that reorders or replaces voci must redraw the table to
    // keep the two in step.
    preparaListe(false);
    db::Database& db = *ctx().DBazienda;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<Voce> elenco;
    // Without a recordset the list stays empty and takes the same way out as a fully acquired one:
    // the message, then Unload.
    if (ACQrs) {
        if (modo == Modo::DdtCliente)
            elenco = vociDaCandidati(db, modo, *ACQrs, ACQark);
        else
            elenco = vociFornitore(db, modo, *ACQrs, ACQark, ACQclifor, TIPOdocumento, A_opemag);
    }
    chiudeCandidati();
    QApplication::restoreOverrideCursor();
    const bool consegna = modo == Modo::ContoDeposito;
    QList<QPair<QString, int>> c;
    // Widths are given for the eleven visible columns; those from the twelfth to N_COLONNE get 0
    // and are hidden.
    const int larghezze[11] = {1100, 1200, 2400, 700, 500, 700, 800, consegna ? 800 : 900, 700, 1300, consegna ? 500 : 600};
    for (int k = 1; k <= N_COLONNE; ++k)
        c.push_back({intestazione(k, consegna), k <= 11 ? larghezze[k - 1] : 0});
    voci = elenco;
    inCaricamento_ = true;
    QFont f = COrpo->font();
    f.setPointSize(8);
    COrpo->setFont(f);
    colonne(COrpo, c);
    COrpo->setRowCount(int(voci.size()));
    for (int i = 0; i < voci.size(); ++i)
        mostraVoce(i);
    // Codes and descriptions whole: the visible columns as wide as their longest text.
    for (int k = 0; k < 11; ++k) {
        // resizeColumnToContents can also shrink a column, so the earlier width is kept as a
        // minimum. A column of 80 pixels whose content needs 60 stays at 80; one that needs 120
        // grows.
        const int prima = COrpo->columnWidth(k);
        COrpo->resizeColumnToContents(k);
        COrpo->setColumnWidth(k, std::max(prima, COrpo->columnWidth(k)));
    }
    inCaricamento_ = false;

    if (voci.isEmpty()) {
        for (QWidget* w : {static_cast<QWidget*>(CMDIVIO), static_cast<QWidget*>(cmdacqtutto),
                           static_cast<QWidget*>(CMDOPESEL), static_cast<QWidget*>(CMDESC)})
            w->hide();
        MsgBox(QStringLiteral("Tutte le righe sono già state acquisite."), dialogs::vbOKOnly);
        Unload();
        return;
    }
    const QString chi = modo == Modo::DdtCliente ? QStringLiteral("Acquisizione DDT del cliente  ")
                        : consegna              ? QStringLiteral("Acquisizione conto deposito del fornitore  ")
                                                : QStringLiteral("Acquisizione DDT del fornitore  ");
    setWindowTitle(chi + ACQno_me);
    CMDESC->setText(QStringLiteral("Esc Fine acquisizione"));
    if (modo == Modo::DdtCliente)
        cmdf9->setText(QStringLiteral("F&9 Fattura"));
    // For delivery notes the box starts as the number of rows loaded. For consignment, neither the
    // label nor the value is touched here.
    if (!consegna) {
        LBLCONTODEP->setText(QStringLiteral("Tot.articoli da acquisire"));
        txttotconto->setText(QString::number(voci.size()));
    }
    ACQconto->show();
    // The consignment keys F4 and F6 have their buttons too.
    cmdf4->setEnabled(consegna);
    cmdf6->setEnabled(consegna);
    // These buttons act on whole documents, which the row-by-row modes don't list.
    CMDIVIO->setEnabled(false);
    cmdacqtutto->setEnabled(false);
    CMDOPESEL->setEnabled(false);
    // The selection comes first, because CARICAcampiriga loads whichever entry RIGAcorrente points
    // to.
    selezionaVoce(1);
    CARICAcampiriga();
    COrpo->setFocus();
}

// Redraws one entry from voci, with `indice` counted from 0, and is called after anything that
// changes the entry. The table row must already exist. Entry columns count from 1 and table
// columns from 0, hence k - 1.
void frmComodo::mostraVoce(int indice) {
    const Voce& v = voci[indice];
    const bool prima = inCaricamento_;
    inCaricamento_ = true;
    for (int k = 1; k <= N_COLONNE; ++k) {
        auto* i = cella(v[k]);
        if (k == 1)
            i->setData(Qt::UserRole, v.tag);
        if (k == C_GIACENZA || k == C_COLLI || k == C_QUA || k == C_PREZZO)
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        COrpo->setItem(indice, k - 1, i);
    }
    inCaricamento_ = prima;
}

void frmComodo::selezionaVoce(int posizione) {
    if (voci.isEmpty()) {
        RIGAcorrente = 0;
        return;
    }
    // Positions out of range are pulled to the nearest end: asking for 11 in a list of 10 selects
    // 10. An empty list was handled above, since clamp needs an upper bound not below 1.
    posizione = std::clamp(posizione, 1, int(voci.size()));
    RIGAcorrente = posizione;
    const bool prima = inCaricamento_;
    inCaricamento_ = true;
    COrpo->setCurrentCell(posizione - 1, 0);
    COrpo->scrollToItem(COrpo->item(posizione - 1, 0));
    inCaricamento_ = prima;
    // Reversal is offered only on an entry that has been acquired.
    CMDf3->setEnabled(voci[posizione - 1].acquisita());
}

void frmComodo::COrpo_ItemClick(int posizione) {
    INDICEriga = posizione;
    if (!ACQconto->isVisible() && voci.isEmpty())
        return;
    if (posizione < 1 || posizione > voci.size())
        return;
    RIGAcorrente = posizione;
    const Voce& v = voci[posizione - 1];
    CMDf3->setEnabled(v.acquisita());
    // An entry without a tag becomes the current one, but the edit boxes keep what they held.
    if (v.tag.isEmpty())
        return;
    CARICAcampiriga();
    // With 38 or 40 as the last key the focus stays in the list; otherwise it moves to the
    // quantity box, or to the packages box when TESTcolli is "S".
    if (ULTIMOtasto == 38 || ULTIMOtasto == 40) {
        COrpo->setFocus();
        return;
    }
    focusCampo(ctx().TESTcolli == QLatin1String("S") ? QStringLiteral("TXTQUACOLLI") : QStringLiteral("TXTQUA"));
}

void frmComodo::COrpo_ColumnClick(int colonna) {
    if (voci.isEmpty() || colonna < 0 || colonna >= N_COLONNE)
        return;
    // The direction is one switch shared by the columns: it flips at each sort, even when a
    // different column is clicked. Starting from 0, the first sort is descending.
    ORDINEdiscendente = ORDINEdiscendente == 0 ? 1 : 0;
    const bool discendente = ORDINEdiscendente == 1;
    // Values are compared as text without regard to case, and the stable sort leaves equal entries
    // in their previous order.
    std::stable_sort(voci.begin(), voci.end(), [colonna, discendente](const Voce& a, const Voce& b) {
        const int c = QString::compare(a.colonne[size_t(colonna)], b.colonne[size_t(colonna)], Qt::CaseInsensitive);
        return discendente ? c > 0 : c < 0;
    });
    for (int i = 0; i < voci.size(); ++i)
        mostraVoce(i);
    COrpo->horizontalHeader()->setSortIndicatorShown(true);
    COrpo->horizontalHeader()->setSortIndicator(colonna, discendente ? Qt::DescendingOrder : Qt::AscendingOrder);
    selezionaVoce(RIGAcorrente);
}

// Together with campiNeiBox this makes a round trip: the boxes are copied out, the acquisition
// code works on the copy, and the copy is written back. A new field has to be added to both.
// NUMRIGAsorgente has no box and travels in the member.
CampiRiga frmComodo::campiDaiBox() const {
    CampiRiga c;
    c.TXTdes = TXTdes->text();
    c.TXTQUACOLLI = TXTQUACOLLI->text();
    c.TXTQUA = TXTQUA->text();
    c.txtpre = txtpre->text();
    c.TXTSCO1 = TXTSCO1->text(), c.TXTSCO2 = TXTSCO2->text(), c.TXTSCO3 = TXTSCO3->text(), c.TXTSCO4 = TXTSCO4->text();
    c.TXTvariante = TXTvariante->text();
    c.TXTcodcas = TXTcodcas->text();
    c.TXTCODIVA = TXTCODIVA->text();
    c.TXTFOR = TXTFOR->text();
    c.TXTEDI = TXTEDI->text();
    c.txtTIPOarticolo = txtTIPOarticolo->text();
    c.txtultpreacq = txtultpreacq->text();
    c.TXTCODART = TXTCODART->text();
    c.TXTDATA = TXTDATA->text();
    c.TXTCONDEP = TXTCONDEP->text();
    c.NUMRIGAsorgente = NUMRIGAsorgente;
    return c;
}

void frmComodo::campiNeiBox(const CampiRiga& c) {
    TXTdes->setText(c.TXTdes);
    TXTQUACOLLI->setText(c.TXTQUACOLLI);
    TXTQUA->setText(c.TXTQUA);
    txtpre->setText(c.txtpre);
    TXTSCO1->setText(c.TXTSCO1), TXTSCO2->setText(c.TXTSCO2), TXTSCO3->setText(c.TXTSCO3), TXTSCO4->setText(c.TXTSCO4);
    TXTvariante->setText(c.TXTvariante);
    TXTcodcas->setText(c.TXTcodcas);
    TXTCODIVA->setText(c.TXTCODIVA);
    TXTFOR->setText(c.TXTFOR);
    TXTEDI->setText(c.TXTEDI);
    txtTIPOarticolo->setText(c.txtTIPOarticolo);
    txtultpreacq->setText(c.txtultpreacq);
    TXTCODART->setText(c.TXTCODART);
    TXTDATA->setText(c.TXTDATA);
    TXTCONDEP->setText(c.TXTCONDEP);
    NUMRIGAsorgente = c.NUMRIGAsorgente;
}

void frmComodo::CARICAcampiriga() {
    if (RIGAcorrente < 1 || RIGAcorrente > voci.size())
        return;
    // The copy starts from the current boxes, so a field that caricaCampi doesn't set keeps its
    // value instead of turning blank.
    CampiRiga c = campiDaiBox();
    caricaCampi(voci[RIGAcorrente - 1], c);
    campiNeiBox(c);
}

// Gathers the open document and the pass state for the acquisition functions. The recordsets and
// database are borrowed pointers, while A_numrig, numeroTenuto and riferimento are copies: a
// caller that wants their new values must read them back from the result.
Destinazione frmComodo::destinazione() {
    Destinazione d;
    d.db = ctx().DBazienda.get();
    d.testata = ACQrstesta;
    d.corpo = ACQrscorpo;
    d.iva = ACQrsiva;
    d.DA_DOVE = DA_DOVE;
    d.ACQcosa = ACQcosa;
    d.TIPOdocumento = TIPOdocumento;
    d.ACQclifor = ACQclifor;
    d.ARECORDcontabile = ARECORDcontabile;
    d.A_numrig = A_numrig;
    d.numeroTenuto = numeroTenuto_;
    d.riferimento = riferimento_;
    return d;
}

void frmComodo::acquisisceRiga(int tasto) {
    if (RIGAcorrente < 1 || RIGAcorrente > voci.size())
        return;
    if (!ACQrstesta || !ACQrscorpo) {
        MsgBox(QStringLiteral("Attenzione: nessun documento aperto in cui acquisire."), dialogs::vbExclamation);
        return;
    }
    // A reference, so that what the acquisition changes in the entry lands in voci itself, where
    // mostraVoce picks it up.
    Voce& v = voci[RIGAcorrente - 1];
    CampiRiga c = campiDaiBox();
    QString totale = txttotconto->text();
    Destinazione d = destinazione();
    const Esito e = acquisisce(d, v, c, tasto, TUTTErighe, totale);
    // The numbering state, the boxes and the total are taken back before the outcome is tested, so
    // a refused row also leaves the dialog in line with what acquisisce returned.
    A_numrig = d.A_numrig;
    numeroTenuto_ = d.numeroTenuto;
    riferimento_ = d.riferimento;
    campiNeiBox(c);
    txttotconto->setText(totale);
    mostraVoce(RIGAcorrente - 1);
    // On refusal the row stays current and the focus goes to the field named by the outcome, so
    // the user can correct it and try again.
    if (!e.fatto) {
        focusCampo(e.focus);
        return;
    }
    if (TUTTErighe)
        return;
    prossimaVoce();
}

void frmComodo::prossimaVoce() {
    // On the last row the position is clamped, so that row stays selected and its fields are
    // loaded again.
    selezionaVoce(RIGAcorrente + 1);
    CARICAcampiriga();
    COrpo->setFocus();
}

void frmComodo::cmdf9_Click() {
    const bool fornitore = DA_DOVE == QLatin1String("ACQUISTI");
    // Consignment rows go one at a time and skip the whole-note question.
    if (fornitore && ACQcosa == QLatin1String("CONTO")) {
        acquisisceRiga(TASTO_F9);
        return;
    }
    const bool ddt = (fornitore && ACQcosa == QLatin1String("DDT")) ||
                     (DA_DOVE == QLatin1String("ACQ_VEN") && ACQcosa == QLatin1String("DDTVEN"));
    if (!ddt || RIGAcorrente < 1 || RIGAcorrente > voci.size())
        return;
    // After a No, further presses take single rows without asking, for as long as DOMANDAfatta
    // stays true. A whole-note pass sets it back to false, so the next press asks again.
    if (DOMANDAfatta) {
        acquisisceRiga(TASTO_F9);
        return;
    }
    RISPOSTAutente = QString::number(
        MsgBox(QStringLiteral("Si vogliono acquisire tutte le righe relative al DDT ") + voci[RIGAcorrente - 1].documento +
                   QStringLiteral(" ?"),
               dialogs::vbYesNo + dialogs::vbInformation));
    DOMANDAfatta = true;
    // The answer is kept as text, and "6" is vbYes.
    if (RISPOSTAutente != QLatin1String("6")) {
        acquisisceRiga(TASTO_F9);
        return;
    }
    passataDdt();
}

// Every row of the current row's delivery note, after its reference row, in one step.
void frmComodo::passataDdt() {
    const bool cliente = DA_DOVE == QLatin1String("ACQ_VEN");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The note's number is copied before the pass works on the entries, because it is needed again
    // afterwards to find the rows to redraw.
    const QString riferimento = voci[RIGAcorrente - 1].documento;
    TUTTErighe = true;
    Destinazione d = destinazione();
    const int partenza = RIGAcorrente;
    QString totale = txttotconto->text();
    const EsitoNota e = acquisisceNota(d, voci, riferimento, totale);
    A_numrig = d.A_numrig;
    numeroTenuto_ = d.numeroTenuto;
    // The pass ends with no reference row pending, unlike the single-row path, which carries
    // d.riferimento on to the next row.
    riferimento_.clear();
    txttotconto->setText(totale);
    // Redraws the note's rows, matching its number in any case, and remembers the last one. For a
    // note at positions 3, 4 and 7 `ultima` ends as 7; with no match it stays at the starting row.
    int ultima = partenza;
    for (int i = 1; i <= int(voci.size()); ++i)
        if (voci[i - 1].documento.toUpper() == riferimento.toUpper()) {
            mostraVoce(i - 1);
            ultima = i;
        }
    INDICEriga = ultima;
    DOMANDAfatta = false;
    TUTTErighe = false;
    QApplication::restoreOverrideCursor();
    // For a customer the selection moves on by the number of rows taken: starting at 3 with 4
    // taken gives 7, clamped to the list's end. For a supplier it stops on the note's last row.
    selezionaVoce(cliente ? partenza + e.prese : int(INDICEriga));
    CARICAcampiriga();
    COrpo->setFocus();
}

void frmComodo::CMDf3_Click() {
    // No is the default button, so pressing Enter by habit doesn't reverse anything. The checks on
    // the entry and on the user's rights come after the answer.
    RISPOSTAutente = QString::number(MsgBox(QStringLiteral("Attenzione: Stornare la quantità acquisita ? "),
                                            dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2));
    if (RISPOSTAutente != QLatin1String("6")) {
        COrpo->setFocus();
        return;
    }
    if (RIGAcorrente < 1 || RIGAcorrente > voci.size())
        return;
    Voce& v = voci[RIGAcorrente - 1];
    if (!v.acquisita()) {
        MsgBox(QStringLiteral("Attenzione: Articolo non acquisito."), dialogs::vbOKOnly);
        COrpo->setFocus();
        return;
    }
    if (!ctx().UTENTEabilitatomodifiche) {
        MsgBox(QStringLiteral("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."), dialogs::vbOKOnly);
        return;
    }
    // Only purchases go on to the reversal.
    if (DA_DOVE != QLatin1String("ACQUISTI"))
        return;
    QString totale = txttotconto->text();
    Destinazione d = destinazione();
    // The dialog takes no input while storna works. It must be enabled again before the focus is
    // set below, because a disabled widget can't receive it.
    setEnabled(false);
    const Esito e = storna(d, v, totale);
    setEnabled(true);
    txttotconto->setText(totale);
    // The entry is redrawn whether or not the reversal succeeded. Only success moves on to the
    // next row; otherwise the same one stays current.
    mostraVoce(RIGAcorrente - 1);
    if (!e.fatto) {
        COrpo->setFocus();
        return;
    }
    prossimaVoce();
}

} // namespace velmo::sales
