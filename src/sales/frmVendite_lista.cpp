// The rows list of the shown document (COrpo): eight visible columns and the hidden ones that
// a click copies back into the entry fields, the newest row on top.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/righe_lista.h"
#include "sales/apertura_documento.h"

#include <QApplication>
#include <QHeaderView>

namespace velmo::sales {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

void frmVendite::PREPARAlistarighe() {
    COrpo->setSortingEnabled(false);
    COrpo->clear();
    COrpo->setRowCount(0);
    COrpo->setColumnCount(posting::COLONNE_LISTA_RIGHE);
    static const char* const titoli[] = {"Codice", "CodiceCasa", "Descrizione", "Tipo oper.", "Q.tà",
                                         "Prezzo", "Sconti",     "Data e ora"};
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
    COrpo->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    COrpo->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    for (int c : {4, 5, 6})
        COrpo->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void frmVendite::CARICAlistarighe() {
    if (!RScorpo || RScorpo->eof() || RScorpo->bof())
        return;
    for (RScorpo->MoveLast(); !RScorpo->bof(); RScorpo->MovePrevious())
        AGGIUNGErigalista(QString());
    ORDINAlistarighe();
    // A new row never takes a number already stored, listed or not.
    const QVariant massimo = ctx().DBazienda->scalar(
        s("SELECT MAX(NUMRIG) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(ARK_CVEN.trimmed()),
        {numeroDocumento(TXTNUMOPE->text()), TI_PO});
    st.ULTIMAriga = std::max(st.ULTIMAriga, massimo.isNull() ? 0 : massimo.toInt());
}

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
    if (!l.mostrata)
        return;
    const bool ordina = COrpo->isSortingEnabled();
    COrpo->setSortingEnabled(false);
    const int linea = COrpo->rowCount();
    COrpo->insertRow(linea);
    for (int c = 0; c < posting::COLONNE_LISTA_RIGHE; ++c) {
        auto* v = new QTableWidgetItem(l.celle[c]);
        if (c >= 4 && c <= 6)
            v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        COrpo->setItem(linea, c, v);
    }
    COrpo->item(linea, 0)->setData(Qt::UserRole, QString::number(l.numrig));
    st.ULTIMAriga = std::max(st.ULTIMAriga, l.numrig);
    if (st.TIPOarticolo == QLatin1String("F"))
        st.DATIfiscali = true;
    COrpo->setSortingEnabled(ordina);
}

void frmVendite::ORDINAlistarighe() {
    if (COrpo->columnCount() > 14)
        COrpo->sortItems(14, Qt::DescendingOrder);
}

} // namespace velmo::sales
