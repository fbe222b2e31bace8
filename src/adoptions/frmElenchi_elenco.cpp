// The adoption-list window: the school and the class, the three lists and their rows, sorting and
// picking a title, and the previous years' history and lists.
#include "adoptions/elenchi.h"
#include "adoptions/frmElenchi.h"
#include "adoptions/ordini_adozioni.h"

#include "articles/finestre.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "registries/tabelle_codici.h"
#include "util/edition.h"
#include "util/module1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

namespace velmo::adoptions {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
// Both lists that use these headings give the eighth, empty one a width of 0, so its column stays
// hidden.
const QStringList kIntestazioniOrdini{s("Codice"), s("CodiceCasa"), s("Descrizione"), s("Vol."), s("Sezioni"), s("NPC"), s("Pri."), QString()};
} // namespace

// The code is taken from the combo's current text, not from an item's data, so a typed entry
// counts as much as a picked one.
QString frmElenchi::codiceScuolaCombo() const {
    QString voce = SCUOLA->currentText();
    return util::ESTRAEcodicelista(voce, false);
}

// The combo is rewritten with whatever CONTROLLAcombobox returns, so a refused entry is wiped. The
// text as typed is kept in scritta because the message must still tell an empty entry from an
// unknown school.
void frmElenchi::SCUOLA_Invio() {
    QString tipo = s("SCUOLA");
    const QString scritta = SCUOLA->currentText();
    const QString voce = registries::CONTROLLAcombobox(tipo, scritta, QString());
    SCUOLA->setEditText(voce);
    // CARICAelenco ticks again the rows whose code is in visitati_. The set is emptied on each
    // Enter here, even when the same school is confirmed.
    visitati_.clear();
    if (!voce.isEmpty()) {
        scuolaScelta();
        txtclasse->setFocus();
        return;
    }
    // Enter on no school, or on one the archive lacks, says why it stays.
    MsgBox(scritta.trimmed().isEmpty() ? s("Attenzione: scegliere una scuola dall'elenco.")
                                                     : s("Attenzione: Scuola non trovata in archivio."),
           dialogs::vbOKOnly);
    SCUOLA->setFocus();
}

// Each click steps the class by one: 1 gives 2 and 6 gives 7, while 7, an empty box or a longer
// text goes back to 1. The length test matters for a text such as "03", which toInt alone would
// read as 3.
void frmElenchi::txtclasse_Click() {
    if (codiceScuolaCombo().isEmpty()) {
        SCUOLA->setFocus();
        return;
    }
    const QString c = txtclasse->text();
    const int n = c.toInt();
    txtclasse->setText(c.size() == 1 && n >= 1 && n <= 6 ? QString::number(n + 1) : s("1"));
    CARICAelenco();
    // A load that finds adoptions ends with fuocoTXTCODICE, so the focus is set on the class again
    // afterwards, ready for the next click.
    txtclasse->setFocus();
}

// Widths are given in twips and turned into pixels. A width of 0 hides the column and any other
// shows it again, so the same table can be laid out more than once.
void frmElenchi::impostaLista(QTableWidget* lista, const QStringList& intestazioni, const QList<int>& larghezze) {
    lista->setColumnCount(int(intestazioni.size()));
    lista->setHorizontalHeaderLabels(intestazioni);
    for (int c = 0; c < larghezze.size(); ++c) {
        lista->setColumnWidth(c, larghezze[c] / util::TWIPS_PER_PIXEL);
        lista->setColumnHidden(c, larghezze[c] == 0);
    }
}

// Appends one row with a cell in every column. A list shorter than the table is padded, since
// value() gives an empty text past its end, so code reading the cells finds no null item. The
// columns must be set before the first row is added, or the row gets no cells.
void frmElenchi::aggiungeRiga(QTableWidget* lista, const QStringList& colonne) {
    const int r = lista->rowCount();
    lista->insertRow(r);
    for (int c = 0; c < lista->columnCount(); ++c) {
        auto* i = new QTableWidgetItem(colonne.value(c));
        if (c == 0) {
            i->setData(Qt::UserRole, colonne.value(0));
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            i->setCheckState(Qt::Unchecked);
        }
        lista->setItem(r, c, i);
    }
}

// Rows count from 1 here and from 0 in Qt, so riga 1 reads table row 0. A row out of range gives
// an empty text, which the callers take as "no row".
QString frmElenchi::testoRiga(QTableWidget* lista, int riga) const {
    const QTableWidgetItem* i = riga >= 1 && riga <= lista->rowCount() ? lista->item(riga - 1, 0) : nullptr;
    return i ? i->text() : QString();
}

// Fixes the school the loads work on: CARICAelenco and the previous years read SCUOLAcorrente, not
// the combo. Confirming the same school leaves the lists as they are.
void frmElenchi::scuolaScelta() {
    const QString codice = codiceScuolaCombo();
    // The lists shown are the other school's class: they go, as when the class changes.
    if (codice != SCUOLAcorrente)
        AZZERAliste();
    SCUOLAcorrente = codice;
}

void frmElenchi::AZZERAliste() {
    for (QTableWidget* t : {ADOzioni, ADO_AP, ordini}) {
        // With sorting on, a row could move while its cells are being set, so it is off before the
        // lists are filled again.
        t->setSortingEnabled(false);
        t->clear();
        t->setRowCount(0);
        t->setColumnCount(0);
    }
    // The previous-years list gets its columns back at once because CARICAadozioniprecedenti only
    // appends rows. The other two are laid out by CARICAelenco when there is something to show.
    impostaLista(ADO_AP, kIntestazioniOrdini, {1300, 1600, 3800, 700, 2300, 550, 700, 0});
    // No total over the lists emptied: the frame's own caption until a list is loaded.
    ARTICOLO->setTitle(s("Dati articolo"));
}

// Needs both a school and a class. If one is missing, nothing is read, the lists keep their rows
// and the focus goes to the empty field, the school first.
void frmElenchi::CARICAelenco() {
    if (SCUOLAcorrente.isEmpty() || txtclasse->text().isEmpty()) {
        anagscuola->setEnabled(true);
        ARTICOLO->setEnabled(false);
        ADOzioni->setEnabled(false);
        (SCUOLAcorrente.isEmpty() ? static_cast<QWidget*>(SCUOLA) : txtclasse)->setFocus();
        QApplication::processEvents();
        return;
    }
    NUMEROrighe = 0;
    const QString classe = txtclasse->text();
    // The whole-list delete acts on the list shown, named on its tab, not on a class typed since.
    elencoScuola_ = SCUOLAcorrente;
    elencoClasse_ = classe;
    QString voce = SCUOLA->currentText();
    TXTSCUCLASSE->setPlainText(util::ESTRAEcodicelista(voce, true) + s("\nClasse ") + classe);
    // The lists are drawn once, when they are filled.
    setUpdatesEnabled(false);
    // The destructor turns drawing on again on each way out, the early return and an exception
    // from the archive included. Without it the window would stay frozen.
    struct Ridisegna {
        QWidget* w;
        ~Ridisegna() { w->setUpdatesEnabled(true); }
    } ridisegna{this};
    const Elenco e = adoptions::CARICAelenco(*ctx().DBazienda, SCUOLAcorrente, classe);
    AZZERAliste();
    if (!e.adozioni) {
        QApplication::processEvents();
        fuocoTXTCODICE();
        AZZERAliste();
        return;
    }
    impostaLista(ADOzioni,
                 {s("Codice"), s("CodiceCasa"), s("Descrizione"), s("Vol."), s("Sezioni"), s("NPC"), s("Pri."), QString(),
                  QString(), QString(), QString(), QString()},
                 {1300, 1600, 3800, 700, 2300, 550, 700, 0, 0, 0, 0, 0});
    impostaLista(ordini, kIntestazioniOrdini, {1300, 1500, 3800, 700, 2300, 550, 700, 0});
    NUMEROrighe = e.numeroRighe;
    ADOzioni->setRowCount(0);
    ordini->setRowCount(0);
    for (const RigaElenco& r : e.righe) {
        const QStringList c = r.colonne();
        aggiungeRiga(ADOzioni, c);
        // The order list takes columns 0 to 6 of the same row and an empty text for its hidden
        // eighth, so both lists start with the same rows in the same order.
        aggiungeRiga(ordini, c.mid(0, 7) << QString());
        // A reload makes new, unticked cells, so the ticks are put back by code.
        if (visitati_.contains(r.codice))
            ADOzioni->item(ADOzioni->rowCount() - 1, 0)->setCheckState(Qt::Checked);
    }
    // CARICAstorico takes its article from the current row of this list, so a row is selected
    // before the history is loaded.
    if (ordini->rowCount() > 0)
        ordini->selectRow(0);
    // Codes and texts shown whole; the hidden columns stay hidden.
    for (QTableWidget* t : {ADOzioni, ordini}) {
        const QFontMetrics fm(t->font());
        // A column only grows from the width it was given. A text 100 pixels wide asks for 134 in
        // column 0, which also holds the check box, and for 112 in the others.
        for (int c = 0; c < 7; ++c) {
            int w = t->columnWidth(c);
            for (int r = 0; r < t->rowCount(); ++r)
                w = qMax(w, fm.horizontalAdvance(t->item(r, c)->text()) + (c == 0 ? 34 : 12));
            t->setColumnWidth(c, w);
        }
    }
    tasto(4, "F&4 Ripete ultima ricerca", true);
    tasto(8, nullptr, true);
    tasto(9, nullptr, true);
    if (DA_DOVE == QLatin1String("STSCHE"))
        for (int k : {4, 8, 9})
            tasto(k, nullptr, false);
    if (ANNOPRECdisponibile) {
        for (int anni = 1; anni <= 3; ++anni)
            CARICAstorico(anni);
        CARICAadozioniprecedenti();
    }
    caricamento_ = true;
    ANAGRAFICA->setCurrentIndex(0);
    caricamento_ = false;
    fuocoTXTCODICE();
    ARTICOLO->setTitle(s("Totale libri adottati n.: ") + QString::number(NUMEROrighe));
}

// Works in the full edition only. The direction is one for the whole list and flips before each
// sort, so clicking one column and then another sorts the second the opposite way.
void frmElenchi::ADOzioni_ColumnClick(int colonna) {
    if (!util::currentEdition().isFull())
        return;
    ORDINEdiscendente = !ORDINEdiscendente;
    ADOzioni->sortItems(colonna, ORDINEdiscendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmElenchi::ADOzioni_ItemClick(int riga) {
    const QString codice = testoRiga(ADOzioni, riga);
    if (codice.isEmpty()) {
        ADOzioni->setFocus();
        return;
    }
    TXTCODICE->setText(codice);
    TXTcodiceCLICCATO->setText(codice);
    CARICAarticolo();
    // The origin of the article and its row are recorded only once the load has returned; if it
    // throws, they keep their former values.
    ARTICOLOdalista = true;
    INDICEriga = riga;
}

// --- history of the previous years -------------------------------------------------------------

void frmElenchi::CARICAstorico(int anni) {
    // anni is 1, 2 or 3 years back and picks boxes and archive at anni - 1. When that archive is
    // not open, the boxes are left as they are.
    if (!archiviPrecedenti.aperto(anni))
        return;
    QLineEdit* anno[] = {txtann1, txtann2, txtann3};
    QLineEdit* acquisto[] = {Txtann1acq, Txtann2acq, txtann3acq};
    QLineEdit* reso[] = {Txtann1res, Txtann2res, Txtann3res};
    const int i = anni - 1;
    // currentRow counts from 0 and testoRiga from 1, hence the + 1. With no current row the code
    // is empty, but the call below still goes ahead because it also gives the year.
    const QString codice = ordini->rowCount() > 0 && ordini->currentRow() >= 0 ? testoRiga(ordini, ordini->currentRow() + 1)
                                                                               : QString();
    const StoricoAnno st = adoptions::CARICAstorico(*archiviPrecedenti.archivi[size_t(i)], codice, ctx().DEPOSITOprincipale);
    anno[i]->setText(st.anno);
    if (ordini->rowCount() == 0)
        return;
    // A figure that is absent gives an empty box, which keeps it apart from a real zero.
    acquisto[i]->setText(st.acquisto ? articles::finestre::testo(*st.acquisto) : QString());
    reso[i]->setText(st.reso ? articles::finestre::testo(*st.reso) : QString());
}

void frmElenchi::CARICAadozioniprecedenti() {
    const QString classe = txtclasse->text();
    if (classe.isEmpty() || !archiviPrecedenti.aperto(1))
        return;
    db::Database& uno = *archiviPrecedenti.archivi[0];
    // The year comes from the first archive's own vlm_ditt. The second archive is not asked for
    // its year: its heading shows this one less 1.
    const int anno = uno.scalar(s("SELECT anno FROM vlm_ditt LIMIT 1")).toInt();
    auto blocco = [this](db::Database& d, int a, const QString& cl) {
        aggiungeRiga(ADO_AP, {QString(), QString(),
                              s("- Anno ") + QString::number(a) + s(" * ") + s("     ") + s(" Classe ") + cl + s("-")});
        // A year heading is not a book: an invalid value in the check role removes the box that
        // aggiungeRiga has just put there.
        ADO_AP->item(ADO_AP->rowCount() - 1, 0)->setData(Qt::CheckStateRole, QVariant());
        for (const QStringList& r : adozioniPrecedenti(d, SCUOLAcorrente, cl))
            aggiungeRiga(ADO_AP, r);
    };
    blocco(uno, anno, classe);
    // For class 3 and archive year Y the blocks are Y class 3, Y class 2 and, if the second
    // archive is open, Y - 1 class 3. Class 1 has no class below it, so its second block is left
    // out.
    const int n = int(vb::Val(classe));
    if (n >= 2)
        blocco(uno, anno, QString::number(n - 1));
    if (archiviPrecedenti.aperto(2))
        blocco(*archiviPrecedenti.archivi[1], anno - 1, classe);
}

} // namespace velmo::adoptions
