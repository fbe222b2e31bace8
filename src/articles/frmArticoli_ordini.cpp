// The article editor's supplier-order section: the grid of the article's order lines, and the
// entry, confirmation and deletion of a line.
#include "articles/articolo_record.h"
#include "articles/frmArticoli.h"
#include "lookup/combo.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/calcolo.h"
#include "registries/tabelle_codici.h"

#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace velmo::articles {

namespace {
// Shows the current article's rows of vlm_ord in a grid and writes a picked or newly entered row
// back to that table. A click in the grid stores the row's rowid in rigaOrdine_ and its variant
// text in varianteRiga_; a new entry sets rigaOrdine_ to -1, and confirmation or deletion then
// finds its row by supplier, article and variant. Both end by running CARICAordini, which rebuilds
// grid and totals from the table and forgets the picked row. The enabled state of the buttons
// carries the mode: confirm and delete return at once while their button is disabled.
db::Database& arc() { return *ctx().DBazienda; }

// A variant part as an order line keeps it: five characters, blank-filled.
QString parte(const QString& t) { return t.leftJustified(5, u' ', true); }

// The same text heads the fifth grid column and labels the variant fields, so both follow the
// article type. An empty or unlisted type gets the last heading.
QString intestazioneVariante(const QString& tipo) {
    if (tipo == QLatin1String("E"))
        return QStringLiteral("Num.Uscita");
    if (tipo == QLatin1String("A"))
        return QStringLiteral("Taglia/Colore");
    if (tipo == QLatin1String("V"))
        return QStringLiteral("Varianti: 1-2");
    return QStringLiteral("Codicecasa");
}

// A null quantity is formatted as a default Currency, so the cell always holds a number that
// CARICAordini can parse back for its totals.
QString quantita(const QVariant& v) {
    return vb::Format(v.isNull() ? vb::Currency() : vb::Currency::fromVariant(v), QStringLiteral("0.00"));
}
} // namespace

// Rebuilds the empty grid frame; the rows are added by CARICAordini, which calls this only when it
// has something to list.
void frmArticoli::IMPOSTAlistaordini() {
    LISTAordini->clear();
    LISTAordini->setRowCount(0);
    // The columns must exist before the labels are set, since Qt applies header labels only to
    // columns already present.
    LISTAordini->setColumnCount(5);
    LISTAordini->setFont(QFont(QStringLiteral("Courier New"), 10));
    LISTAordini->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QString variante = intestazioneVariante(TIPOarticolocorrente);
    LISTAordini->setHorizontalHeaderLabels({QStringLiteral("Fornitore"), QStringLiteral("Ragione sociale"),
                                            QStringLiteral("Da ordinare"), QStringLiteral("Ordinato"), variante});
    // Twips to pixels at 15 twips a pixel.
    const int larghezze[] = {1400, 4000, 1500, 1500, 1790};
    // Integer division drops the remainder: 1400 gives 93 pixels, 1790 gives 119.
    for (int i = 0; i < 5; ++i)
        LISTAordini->setColumnWidth(i, larghezze[i] / 15);
    lblcodicecasa->setText(variante);
}

// Reloads everything from the table and returns the section to its resting state, with no line
// picked and the entry fields closed. With an empty article code it returns before touching
// anything, so the previous grid stays. A row where either quantity is null is still listed, even
// if the other is 0, because the filter drops only rows with two stored zeros.
void frmArticoli::CARICAordini() {
    const QString codice = TXTCODICE->text();
    if (codice.isEmpty())
        return;
    for (const char* n : {"txtqtainord", "txtqtaord", "TXTvariante", "txtvariante2"})
        testo(QString::fromLatin1(n))->setEnabled(false);
    cmdelimina->setEnabled(false);
    cmdconferma->setEnabled(false);
    LISTAordini->setVisible(true);
    // The old rowid must not outlive the reload: a later confirmation would take it for the picked
    // line.
    rigaOrdine_ = -1;
    varianteRiga_.clear();
    LISTAordini->clear();
    LISTAordini->setRowCount(0);
    // Zero columns mark a grid without a frame, and LISTAordini_Click ignores clicks while fewer
    // than five exist.
    LISTAordini->setColumnCount(0);

    // Lines with nothing to order and nothing ordered are spent: not listed (showing writes
    // nothing; a confirmation of 0 and 0 removes its line).
    auto rs = arc().openRecordset(
        QStringLiteral("SELECT o.rowid AS R, o.FORNIT, o.QUANTITA, o.QUANT, o.CODBASE, f.CODICE AS FCOD, f.RAGSOC FROM vlm_ord o "
                       "LEFT JOIN vlm_fo f ON f.CODICE = o.FORNIT WHERE o.CODICE = ? "
                       "AND NOT (o.QUANTITA IS NOT NULL AND o.QUANT IS NOT NULL AND o.QUANTITA = 0 AND o.QUANT = 0) "
                       "ORDER BY o.FORNIT"),
        {codice});
    if (rs.eof()) {
        imposta(QStringLiteral("TXTORD"), QStringLiteral("0"));
        imposta(QStringLiteral("TXTDAORD"), QStringLiteral("0"));
        // Enabled before the focus call, because Qt gives no focus to a disabled widget.
        CMDins->setEnabled(true);
        CMDins->setFocus();
        return;
    }
    IMPOSTAlistaordini();
    vb::Currency ordinato, daOrdinare;
    for (; !rs.eof(); rs.MoveNext()) {
        const QString fornit = rs[QStringLiteral("FORNIT")].str();
        QString nome;
        // The left join keeps orders whose supplier has no record in vlm_fo; these show the bare
        // supplier code as name. A record that exists but has a null name shows the fixed text
        // instead.
        if (rs[QStringLiteral("FCOD")].isNull())
            nome = fornit;
        else if (rs[QStringLiteral("RAGSOC")].isNull())
            nome = QStringLiteral("NON DEFINITA");
        else
            nome = rs[QStringLiteral("RAGSOC")].str();
        // The column names are easily swapped: QUANTITA is the quantity still to order, QUANT the
        // quantity already ordered.
        const QString daOrd = quantita(rs[QStringLiteral("QUANTITA")].value());
        const QString ord = quantita(rs[QStringLiteral("QUANT")].value());
        // A null variant key is displayed as "0", and CONFERMAordine relies on that text to
        // recognise the line again.
        const QVariant base = rs[QStringLiteral("CODBASE")].value();
        const int r = LISTAordini->rowCount();
        LISTAordini->insertRow(r);
        const QString celle[] = {fornit, nome, daOrd, ord, base.isNull() ? QStringLiteral("0") : base.toString()};
        for (int c = 0; c < 5; ++c)
            LISTAordini->setItem(r, c, new QTableWidgetItem(celle[c]));
        // The first cell carries the supplier code and the rowid as hidden data. LISTAordini_Click
        // reads them from there, so the line is identified even when another has the same supplier
        // and variant.
        LISTAordini->item(r, 0)->setData(Qt::UserRole, fornit);
        LISTAordini->item(r, 0)->setData(Qt::UserRole + 1, rs[QStringLiteral("R")].value());
        // Each line counts with the two decimals it shows.
        daOrdinare += vb::Currency::parse(daOrd);
        // Two lines of 1.234 show 1.23 each and total 2.46, whereas the raw sum 2.468 would round
        // to 2.47.
        ordinato += vb::Currency::parse(ord);
    }
    imposta(QStringLiteral("TXTORD"), posting::calcolo::testoImporto(ordinato));
    imposta(QStringLiteral("TXTDAORD"), posting::calcolo::testoImporto(daOrdinare));
    LISTAordini->setFocus();
}

// Opens a listed line for editing by copying its cells into the entry fields; nothing is read from
// the database. The fields therefore hold the values as displayed, with two decimals and "0" for a
// null variant.
void frmArticoli::LISTAordini_Click(int riga) {
    if (riga < 0 || riga >= LISTAordini->rowCount() || LISTAordini->columnCount() < 5)
        return;
    auto cella = [&](int c) { return LISTAordini->item(riga, c) ? LISTAordini->item(riga, c)->text() : QString(); };
    const QString tag = LISTAordini->item(riga, 0)->data(Qt::UserRole).toString();
    LISTAordini->setCurrentCell(riga, 0);
    rigaOrdine_ = LISTAordini->item(riga, 0)->data(Qt::UserRole + 1).toLongLong();
    varianteRiga_ = cella(4);
    // The combo text must keep the supplier code recoverable, since confirmation and deletion
    // extract it again with codiceVoce.
    FORNordine->setEditText(lookup::voceFornitore(cella(1), tag));
    imposta(QStringLiteral("txtqtainord"), cella(2));
    imposta(QStringLiteral("txtqtaord"), cella(3));
    // The key is two parts of five characters: "AB   12   " splits into "AB   " and "12   ". A
    // displayed "0" fills the first field and leaves the second empty.
    imposta(QStringLiteral("TXTvariante"), cella(4).mid(0, 5));
    imposta(QStringLiteral("txtvariante2"), cella(4).mid(5, 5));
    for (const char* n : {"txtqtainord", "txtqtaord", "TXTvariante", "txtvariante2"})
        testo(QString::fromLatin1(n))->setEnabled(true);
    cmdconferma->setEnabled(true);
    cmdelimina->setEnabled(true);
    CMDfineordini->setEnabled(true);
    // While a line is open, starting another, deleting all orders and the AZIONI controls are
    // blocked; CONFERMAordine and CHIUDEgestioneordini release them.
    CMDins->setEnabled(false);
    CMDELIM->setEnabled(false);
    AZIONI->setEnabled(false);
    testo(QStringLiteral("txtqtainord"))->setFocus();
}

// Prepares the fields for an entry that is not tied to a grid row. With rigaOrdine_ at -1,
// CONFERMAordine searches by key, so entering an existing combination updates that line instead of
// adding a second one.
void frmArticoli::APREinserimentoordine() {
    rigaOrdine_ = -1; // a new line
    FORNordine->setEnabled(true);
    for (const char* n : {"txtqtainord", "txtqtaord", "TXTDAORD", "TXTORD"})
        testo(QString::fromLatin1(n))->setEnabled(true);
    cmdconferma->setEnabled(true);
    AZIONI->setEnabled(false);
    testo(QStringLiteral("TXTvariante"))->setEnabled(false);
    // Any non-empty type opens the variant fields, but CONFERMAordine uses their content only for
    // types that tipoConVariantiOrdini accepts.
    if (!TIPOarticolocorrente.isEmpty()) {
        testo(QStringLiteral("TXTvariante"))->setEnabled(true);
        testo(QStringLiteral("txtvariante2"))->setEnabled(true);
    }
    if (!codiceVoce(FORNordine->currentText()).isEmpty())
        testo(QStringLiteral("txtqtainord"))->setFocus();
    else
        FORNordine->setFocus();
}

// Validates the entry, builds the search key, then inserts, updates or deletes one row in a
// transaction. Every rejected input returns before the transaction starts and leaves the entry
// open for correction.
void frmArticoli::CONFERMAordine() {
    if (!cmdconferma->isEnabled())
        return;
    QLineEdit* daOrd = testo(QStringLiteral("txtqtainord"));
    QLineEdit* ord = testo(QStringLiteral("txtqtaord"));
    QLineEdit* var1 = testo(QStringLiteral("TXTvariante"));
    QLineEdit* var2 = testo(QStringLiteral("txtvariante2"));
    const QString fornit = codiceVoce(FORNordine->currentText());
    if (fornit.isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: Selezionare il fornitore."));
        FORNordine->setFocus();
        return;
    }
    // Only two non-numeric quantities are rejected. If one is numeric the other becomes 0, so "5"
    // with an empty field is stored as 5 and 0.
    const bool n1 = vb::IsNumeric(daOrd->text()), n2 = vb::IsNumeric(ord->text());
    if (!n1 && !n2) {
        MsgBox(QStringLiteral("Attenzione: Quantità da ordinare errata."));
        daOrd->setText(QStringLiteral("0"));
        daOrd->setFocus();
        return;
    }
    if (!n1)
        daOrd->setText(QStringLiteral("0"));
    if (!n2)
        ord->setText(QStringLiteral("0"));
    const QString codice = TXTCODICE->text();
    // The condition and its parameter list must grow together, because the placeholders are bound
    // by position.
    QString cond = QStringLiteral(" WHERE FORNIT = ? AND CODICE = ?");
    QVariantList p{fornit, codice};
    // Both stay invalid for types without variants; the search then ignores CODBASE and matches on
    // supplier and article alone.
    QVariant codbase, tipoVariante;
    const QString tipo = TIPOarticolocorrente;
    if (tipoConVariantiOrdini(tipo)) {
        // Must be tested before the padding below, which turns an empty part into five blanks.
        // Types other than E and A may go on with both parts empty, giving a key of ten blanks.
        if (var1->text().isEmpty() && var2->text().isEmpty()) {
            if (tipo == QLatin1String("E") || tipo == QLatin1String("A")) {
                MsgBox(tipo == QLatin1String("E") ? QStringLiteral("Attenzione: Nessuna uscita inserita.")
                                                  : QStringLiteral("Attenzione: Nessuna taglia e colore selezionata."));
                var1->setFocus();
                return;
            }
        }
        // Fixes the key at ten characters: "AB" becomes "AB   " and "1234567" is cut to "12345".
        // The fields are rewritten too, so they show what is stored.
        var1->setText(parte(var1->text()));
        var2->setText(parte(var2->text()));
        codbase = var1->text() + var2->text();
        cond += QStringLiteral(" AND CODBASE = ?");
        p << codbase;
        // The literal in the condition takes no parameter, so p is not extended here.
        if (tipo == QLatin1String("A")) {
            tipoVariante = QStringLiteral("AB");
            cond += QStringLiteral(" AND TIPOVARIANTE = 'AB'");
        }
    }
    const QVariant qDaOrd = vb::Currency::parse(daOrd->text()).toVariant();
    const QVariant qOrd = vb::Currency::parse(ord->text()).toVariant();
    {
        // The search, the supplier change and the quantity write belong to one unit, completed by
        // the commit at the end of the block.
        db::Transaction tr(arc());
        // The quantities replace those of the line; a missing line is added first. A line
        // picked in the grid whose variant was left as shown is that very line, also when it
        // carries no variant key.
        const QString mostrata = varianteRiga_ == QLatin1String("0") ? QStringLiteral("0") : varianteRiga_;
        // A line shown as "0" comes back padded and matches after trimming. The second comparison
        // covers a stored key longer than ten characters, of which only the first ten reached the
        // fields. If the variant was changed, the picked line is left as it is and the row with
        // the new key is sought or added.
        const bool stessaRiga =
            rigaOrdine_ >= 0 && (!tipoConVariantiOrdini(tipo) || codbase.toString().trimmed() == mostrata.trimmed() ||
                                 codbase.toString() == parte(mostrata.mid(0, 5)) + parte(mostrata.mid(5, 5)));
        QVariant riga = stessaRiga ? QVariant(rigaOrdine_)
                                   : arc().scalar(QStringLiteral("SELECT rowid FROM vlm_ord") + cond + QStringLiteral(" LIMIT 1"), p);
        // Only a picked line can carry a different supplier; a row found through the condition
        // already matches this one.
        if (stessaRiga)
            arc().execute(QStringLiteral("UPDATE vlm_ord SET FORNIT = ? WHERE rowid = ?"), {fornit, riga});
        // Compares parsed amounts, so "0", "0.00" and a field reset to 0 all count as zero.
        const bool spenta = vb::Currency::fromVariant(qDaOrd).isZero() && vb::Currency::fromVariant(qOrd).isZero();
        // No row was found. An entry of 0 and 0 then writes nothing, since such a line would not
        // be listed anyway.
        if (!riga.isValid() || riga.isNull()) {
            if (!spenta)
                arc().execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, QUANT, QUANTITA, CODBASE, TIPOVARIANTE) "
                                             "VALUES (?, ?, ?, ?, ?, ?)"),
                              {codice, fornit, qOrd, qDaOrd, codbase, tipoVariante});
        } else if (spenta) {
            arc().execute(QStringLiteral("DELETE FROM vlm_ord WHERE rowid = ?"), {riga});
        } else {
            arc().execute(QStringLiteral("UPDATE vlm_ord SET QUANT = ?, QUANTITA = ? WHERE rowid = ?"),
                          {qOrd, qDaOrd, riga});
        }
        tr.commit();
    }
    // Runs after the commit so that grid and totals show the stored state; it also resets
    // rigaOrdine_.
    CARICAordini();
    cmdconferma->setEnabled(false);
    cmdelimina->setEnabled(false);
    AZIONI->setEnabled(true);
    CMDins->setEnabled(true);
    CMDELIM->setEnabled(true);
    daOrd->clear();
    var1->clear();
    ord->clear();
    FORNordine->setEditText(QString());
    // The supplier stays locked until APREinserimentoordine opens a new entry.
    FORNordine->setEnabled(false);
    if (LISTAordini->rowCount() > 0)
        LISTAordini->setFocus();
    else
        CMDins->setFocus();
}

// Deletes a single line after a yes/no question, then clears the fields and reloads the grid.
void frmArticoli::ELIMINArigaordine() {
    if (!cmdelimina->isEnabled())
        return;
    if (MsgBox(QStringLiteral("Attenzione: Confermare eliminazione ordine ? "),
               dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbNo) {
        LISTAordini->setFocus();
        return;
    }
    QLineEdit* var1 = testo(QStringLiteral("TXTvariante"));
    QLineEdit* var2 = testo(QStringLiteral("txtvariante2"));
    QString cond = QStringLiteral(" WHERE FORNIT = ? AND CODICE = ?");
    QVariantList p{codiceVoce(FORNordine->currentText()), TXTCODICE->text()};
    if (tipoConVariantiOrdini(TIPOarticolocorrente)) {
        const int r = LISTAordini->currentRow();
        // The key comes from the grid cell, not from the fields, so variant text edited after the
        // click does not change which line is meant.
        const QString chiave = r >= 0 && LISTAordini->item(r, 4) ? LISTAordini->item(r, 4)->text() : QString();
        var1->setText(parte(chiave.mid(0, 5)));
        var2->setText(parte(chiave.mid(5, 5)));
        cond += QStringLiteral(" AND CODBASE = ?");
        p << var1->text() + var2->text();
        if (TIPOarticolocorrente == QLatin1String("A"))
            cond += QStringLiteral(" AND TIPOVARIANTE = 'AB'");
    }
    // The rowid names the picked line exactly, and the article code must match as well. Without a
    // rowid the key is used, and the inner LIMIT 1 keeps the deletion to one row when several
    // share it.
    if (rigaOrdine_ >= 0)
        arc().execute(QStringLiteral("DELETE FROM vlm_ord WHERE rowid = ? AND CODICE = ?"), {rigaOrdine_, TXTCODICE->text()});
    else
        arc().execute(QStringLiteral("DELETE FROM vlm_ord WHERE rowid = (SELECT rowid FROM vlm_ord") + cond +
                          QStringLiteral(" LIMIT 1)"),
                      p);
    for (QLineEdit* e : {testo(QStringLiteral("txtqtainord")), var1, var2, testo(QStringLiteral("txtqtaord"))})
        e->clear();
    FORNordine->setEditText(QString());
    FORNordine->setEnabled(false);
    cmdconferma->setEnabled(false);
    cmdelimina->setEnabled(false);
    CARICAordini();
}

// Whether there is anything to delete is judged by the grid, but the statement works on the
// article code, so rows left out of the list for having two zero quantities go too.
void frmArticoli::ELIMINAordiniarticolo() {
    if (!CMDELIM->isEnabled())
        return;
    CMDins->setEnabled(true);
    if (LISTAordini->rowCount() == 0) {
        MsgBox(QStringLiteral("Nessun ordine da eliminare."), dialogs::vbOKOnly);
        CMDins->setFocus();
        return;
    }
    if (MsgBox(QStringLiteral("Attenzione: Si stanno per eliminare tutti gli ordini dell'articolo, CONTINUARE COMUNQUE ? "),
               dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbNo) {
        CMDins->setFocus();
        return;
    }
    const int righe =
        arc().execute(QStringLiteral("DELETE FROM vlm_ord WHERE CODICE = ?"), {TXTCODICE->text()});
    // Empties the grid even where CARICAordini returns early for an empty article code.
    IMPOSTAlistaordini();
    CARICAordini();
    if (righe == 0)
        CMDins->setFocus();
}

// Leaves the section for the first tab without writing anything, so an unconfirmed entry is not
// stored. rigaOrdine_ keeps its value, but with both buttons disabled it has no effect until a
// line is picked, an entry is opened or the grid is reloaded.
void frmArticoli::CHIUDEgestioneordini() {
    cmdconferma->setEnabled(false);
    cmdelimina->setEnabled(false);
    CMDins->setEnabled(true);
    CMDELIM->setEnabled(true);
    CMDfineordini->setEnabled(true);
    AZIONI->setEnabled(true);
    ANAGRAFICA->setCurrentIndex(0);
}

// Returns true and moves on to the quantity only when the lookup accepts the supplier text; on
// false the focus is left where it was.
bool frmArticoli::FORNordine_Invio() {
    QString tipo = QStringLiteral("FORNIT");
    if (registries::CONTROLLAcombobox(tipo, FORNordine->currentText(), QString()).isEmpty())
        return false;
    testo(QStringLiteral("txtqtainord"))->setFocus();
    return true;
}

} // namespace velmo::articles
