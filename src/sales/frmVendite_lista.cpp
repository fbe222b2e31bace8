// The rows list of the shown document (COrpo): eight visible columns and the hidden ones that
// a click copies back into the entry fields, the newest row on top.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/righe_lista.h"
#include "sales/apertura_documento.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>

namespace velmo::sales {

namespace {
// Fills the COrpo table from the RScorpo recordset and keeps it in step while rows are added,
// removed or edited. PREPARAlistarighe lays out the columns first, then CARICAlistarighe walks the
// recordset and has AGGIUNGErigalista append the record it stands on. Later changes go through
// VISUALIZZAriga, which appends, removes, or rewrites the selected line from the entry fields. The
// highest row number met is kept in st.ULTIMAriga. Sorting is switched off around cell writes,
// because a sorted table may move a line while it is being filled.
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

void frmVendite::PREPARAlistarighe() {
    COrpo->setSortingEnabled(false);
    COrpo->clear();
    COrpo->setRowCount(0);
    COrpo->setColumnCount(posting::COLONNE_LISTA_RIGHE);
    static const char* const titoli[] = {"Codice", "CodiceCasa", "Descrizione", "Tipo oper.", "Q.tà",
                                         "Prezzo", "Sconti",     "Data e ora"};
    // Divided by 15 below to get pixels: 3800 becomes 253, 1000 becomes 66. There is one entry per
    // visible column, so the c < 8 test also keeps the index inside the array.
    static const int larghezze[] = {1000, 1200, 3800, 1100, 950, 1100, 700, 1100}; // twips
    QStringList intestazioni;
    for (const char* t : titoli)
        intestazioni << QString::fromUtf8(t);
    for (int c = 8; c < posting::COLONNE_LISTA_RIGHE; ++c)
        intestazioni << QString();
    COrpo->setHorizontalHeaderLabels(intestazioni);
    for (int c = 0; c < posting::COLONNE_LISTA_RIGHE; ++c) {
        if (c < 8) {
            COrpo->setColumnHidden(c, false);
            COrpo->setColumnWidth(c, larghezze[c] / 15);
        } else {
            COrpo->setColumnHidden(c, true);
        }
    }
    // A code column shows a whole 13-digit code.
    for (int c = 0; c < COrpo->columnCount(); ++c)
        if (QTableWidgetItem* h = COrpo->horizontalHeaderItem(c); h && h->text().startsWith(QLatin1String("Codice")))
            COrpo->setColumnWidth(c, std::max(COrpo->columnWidth(c),
                                              COrpo->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")) + 14));
    COrpo->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The description takes whatever width is left, which overrides the width set for it above.
    COrpo->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The header items exist only once the labels are set, so this alignment cannot move above
    // them.
    for (int c : {4, 5, 6})
        COrpo->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Lines already in the table are not cleared, so PREPARAlistarighe has to run first. With an empty
// recordset nothing happens, and st.ULTIMAriga keeps its value.
void frmVendite::CARICAlistarighe() {
    if (!RScorpo || RScorpo->eof() || RScorpo->bof())
        return;
    // Lines are appended at the bottom, so reading backwards puts the last record on top. A record
    // whose article is missing is reported and skipped, and the walk goes on. The recordset is
    // left before its first record.
    for (RScorpo->MoveLast(); !RScorpo->bof(); RScorpo->MovePrevious())
        AGGIUNGErigalista(QString());
    ORDINAlistarighe();
    // A new row never takes a number already stored, listed or not.
    const QVariant massimo = ctx().DBazienda->scalar(
        s("SELECT MAX(NUMRIG) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(ARK_CVEN.trimmed()),
        {numeroDocumento(TXTNUMOPE->text()), TI_PO});
    // MAX is null when no row matches and then counts as 0. With 7 as the highest listed number
    // and 9 stored, the result is 9.
    st.ULTIMAriga = std::max(st.ULTIMAriga, massimo.isNull() ? 0 : massimo.toInt());
}

// The argument is only tested for being empty: empty takes the article type from the record and
// stores it in st.TIPOarticolo, anything else keeps the type already there.
void frmVendite::AGGIUNGErigalista(const QString& tipo) {
    if (!RScorpo || RScorpo->eof() || RScorpo->bof())
        return;
    const posting::LineaRiga l =
        posting::lineaRiga(*ctx().DBazienda, *RScorpo, tipo.isEmpty(), st.TIPOarticolo,
                           numeroDocumento(TXTNUMOPE->text()), TI_PO, ctx().FORMATOquantita, ctx().FORMATOprezzo);
    if (tipo.isEmpty())
        st.TIPOarticolo = l.tipoArticolo;
    if (l.articoloMancante) {
        MsgBox(s("Impossibile continuare: Codice articolo ") + l.codice + s(" non trovato in archivio."),
               dialogs::vbOKOnly);
        QApplication::processEvents();
        txtcodart->setFocus();
        return;
    }
    // A record that is not shown leaves here before its number reaches st.ULTIMAriga, which is why
    // the loader also asks the archive for the maximum.
    if (!l.mostrata)
        return;
    const bool ordina = COrpo->isSortingEnabled();
    COrpo->setSortingEnabled(false);
    const int linea = COrpo->rowCount();
    COrpo->insertRow(linea);
    for (int c = 0; c < posting::COLONNE_LISTA_RIGHE; ++c) {
        auto* v = new QTableWidgetItem(l.celle[c]);
        if (c >= posting::colonna::Quantita && c <= posting::colonna::Sconti)
            v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        COrpo->setItem(linea, c, v);
    }
    // The row number travels with the first cell, so the line can still be identified after a sort
    // has changed its position.
    COrpo->item(linea, 0)->setData(Qt::UserRole, QString::number(l.numrig));
    st.ULTIMAriga = std::max(st.ULTIMAriga, l.numrig);
    if (st.TIPOarticolo == QLatin1String("F"))
        st.DATIfiscali = true;
    COrpo->setSortingEnabled(ordina);
}

// Appending wins over removing, and rewriting is what remains. The meaning of numero changes with
// the mode: ignored when appending, a line position counted from 1 when removing, the document's
// row number when rewriting.
void frmVendite::VISUALIZZAriga(int numero, bool aggiunge, const QString& tqua, bool rimuove, const QString& testo) {
    if (aggiunge) {
        AGGIUNGErigalista(testo);
        return;
    }
    if (rimuove) {
        if (numero >= 1 && numero <= COrpo->rowCount())
            COrpo->removeRow(numero - 1);
        return;
    }
    const int linea = st.RIGAselezionata;
    // The rewrite reads TIPOF, STATO and TIPO from the current record, so RScorpo must already
    // stand on the row being edited.
    if (tqua.isEmpty() || linea < 0 || linea >= COrpo->rowCount() || !RScorpo || RScorpo->eof() || RScorpo->bof())
        return;
    const bool ordina = COrpo->isSortingEnabled();
    COrpo->setSortingEnabled(false);
    auto cella = [this, linea](int c) {
        QTableWidgetItem* v = COrpo->item(linea, c);
        // A cell that was never set comes back null, so it is created on first use.
        if (!v) {
            v = new QTableWidgetItem;
            COrpo->setItem(linea, c, v);
        }
        return v;
    };
    const db::Recordset& r = *RScorpo;
    const QString tipof = r[s("TIPOF")].str();
    const QString stato = r[s("STATO")].str();
    const QString tipo = r[s("TIPO")].isNull() ? tqua : r[s("TIPO")].str();
    cella(posting::colonna::TipoOperazione)->setText(posting::etichettaRiga(tqua, tipo, stato, tipof));
    cella(posting::colonna::CodiceCasa)->setText(Txtcodcas->text());
    cella(posting::colonna::Descrizione)->setText(Txtdes->text());
    cella(posting::colonna::Quantita)->setText(txtqua->text());
    cella(posting::colonna::Prezzo)->setText(txtpre->text());
    const std::array<QLineEdit*, 4> sconti{TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4};
    std::array<vb::Currency, 4> valori;
    // An empty or non-numeric discount counts as 0 and never reaches CDbl.
    for (int k = 0; k < 4; ++k)
        valori[k] = vb::Currency::fromDouble(vb::IsNumeric(sconti[k]->text()) ? vb::CDbl(sconti[k]->text()) : 0);
    cella(posting::colonna::Sconti)->setText(posting::riassuntoSconti(valori, TXTSCO1->text()));
    // This must compare the mark before it is rewritten below; the time is renewed only when the
    // old mark differs from TIPOF.
    if (cella(posting::colonna::MarcaPrenotazione)->text() != tipof)
        cella(posting::colonna::DataOra)->setText(QDateTime::currentDateTime().toString(s("dd/MM hh:mm")));
    for (int k = 0; k < 4; ++k)
        cella(posting::colonna::Sconto1 + k)->setText(vb::IsNumeric(sconti[k]->text()) ? sconti[k]->text() : s("0"));
    cella(posting::colonna::MarcaPrenotazione)->setText(posting::chiavePrenotazione(stato, tipof));
    // Padding to four digits makes text order match numeric order up to 9999: 9 becomes 0009 and
    // sorts before 0010.
    cella(posting::colonna::NumeroRiga)->setText(QStringLiteral("%1").arg(numero, 4, 10, QLatin1Char('0')));
    cella(posting::colonna::AltroCodice)->setText(txtcodint->text());
    cella(posting::colonna::Barcode)->setText(txtbar->text());
    cella(posting::colonna::Colli)->setText(TXTQUACOLLI->text());
    cella(posting::colonna::TipoMovimento)->setText(r.hasField(s("TIPOMOV")) ? r[s("TIPOMOV")].str() : QString());
    cella(posting::colonna::DataConsegna)->setText(TXTDATACONS->text());
    cella(posting::colonna::Scadenza)->setText(txtdatsca->text());
    cella(posting::colonna::Variante)->setText(txtgen1->text() + txtgen2->text());
    cella(posting::colonna::Tqua)->setText(tqua);
    cella(posting::colonna::CodiceArticolo)->setText(txtcodart->text());
    cella(posting::colonna::CodiceIva)->setText(Txtiva->text());
    // Read from the list, not from an entry field; a cell created just now is empty and gives
    // false.
    st.ARTICOLOconai = cella(posting::colonna::Conai)->text() == QLatin1String("S");
    // Stored as the writer stores it: "1" to be printed, "0" not.
    cella(posting::colonnaVendite::DaStampare)->setText(txtdasta->isChecked() ? s("1") : s("0"));
    cella(posting::colonna::Codice)->setData(Qt::UserRole, QString::number(numero));
    COrpo->setSortingEnabled(ordina);
}

// Sorts once, by text, even while automatic sorting is off. Line positions taken earlier, such as
// st.RIGAselezionata, may point to another line afterwards.
void frmVendite::ORDINAlistarighe() {
    if (COrpo->columnCount() > 14)
        COrpo->sortItems(14, Qt::DescendingOrder);
}

} // namespace velmo::sales
