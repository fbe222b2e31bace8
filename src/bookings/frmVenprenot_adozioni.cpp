// The pupil's school pick, the adoption list of the pupil's class and the used-book list in
// place of the rows list: opening, entries into the row fields, moves, the actions on an
// adoption entry and the closing.
#include "bookings/frmVenprenot.h"
#include "counter/finestre_vendita.h"

#include "bookings/prenot_consegna.h"
#include "bookings/prenot_lista.h"
#include "bookings/prenot_operazione.h"
#include "bookings/prenot_scuola.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "posting/storno_riga_vendita.h"
#include "sales/frmComodo.h"
#include "util/commands.h"

#include <QApplication>
#include <QHeaderView>
#include <QScopeGuard>

namespace velmo::bookings {

using counter::cella;
using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
// Writes only where the cell has an item; on a missing one the value is dropped without notice.
// The lists can rely on it because riempie puts an item in every column, hidden ones included.
void metti(QTableWidget* t, int r, int c, const QString& v) {
    if (QTableWidgetItem* it = t->item(r, c))
        it->setText(v);
}
// Roles on the item of column 0. The key goes into the house code box when the entry is chosen,
// and an empty key marks a line that is not an entry. Both stay with their item, so they follow
// the line if the table is sorted.
constexpr int kChiave = Qt::UserRole, kInfo = Qt::UserRole + 1;

// The stock column heads what it shows: the stock alone, or stock, envelope and difference.
void colonne(QTableWidget* t, bool usato, bool busta) {
    const bool ordinato = ctx().ORDINIsuggerimentoF8;
    struct C {
        const char* titolo;
        int larghezza; // twips / 15
    };
    const QList<C> cc{{"CodiceCasa", 87}, {"Descrizione/Vol.", 200}, {"Produt.", 50}, {"Materia", 63}, {"NPC", 37},
                      {usato ? "Giac.usato" : busta ? "Gia. /Busta/ Diff" : "Giacenza", usato ? 67 : 100}, {"Pren.", 40},
                      {ordinato ? "Ordinato" : "Ordini", 60}, {"Prezzo", 55}, {"Tipo", 95}};
    // Only the ten titled columns are shown. The hidden ones after them carry working data read by
    // index elsewhere in this file, such as 10 row number, 11 quantity, 12 supplier and 13 article
    // code. The adoption list has two more, 18 and 19, which the used-book list is not asked for.
    // Moving a column means changing those indexes too.
    const int n = usato ? 18 : 20;
    t->clear();
    t->setRowCount(0);
    t->setColumnCount(n);
    t->setProperty("ordine", 0);
    QStringList titoli;
    for (int i = 0; i < n; ++i)
        titoli << (i < cc.size() ? s(cc.at(i).titolo) : QString());
    t->setHorizontalHeaderLabels(titoli);
    for (int i = 0; i < n; ++i) {
        t->setColumnHidden(i, i >= cc.size());
        if (i < cc.size())
            t->setColumnWidth(i, cc.at(i).larghezza);
    }
    // Stretching overrides the width of 200 given to the description above: it takes whatever the
    // other columns leave.
    t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setShowGrid(true);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, usato ? QColor(255, 0, 0) : QColor(0, 0, 255));
    t->setPalette(p);
}

void riempie(QTableWidget* t, QComboBox* info, const QList<VoceLista>& voci) {
    for (const VoceLista& v : voci) {
        const int r = t->rowCount();
        t->insertRow(r);
        // Runs over the table's columns, not the entry's, so an entry with fewer values still gets
        // empty items that metti can fill later.
        for (int c = 0; c < t->columnCount(); ++c) {
            auto* it = new QTableWidgetItem(c < v.colonne.size() ? v.colonne.at(c) : QString());
            if (c >= 5 && c <= 7)
                it->setTextAlignment((c == 5 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
            t->setItem(r, c, it);
        }
        t->item(r, 0)->setData(kChiave, v.chiave);
        t->item(r, 0)->setData(kInfo, v.info);
        // Separators stay out of the box, so a position in it is not a line number of the table.
        // voceInRiga therefore looks the text up instead of using the line.
        if (!v.separatore)
            info->addItem(v.info);
    }
}
} // namespace

// --- school pick ---------------------------------------------------------------------------------

void frmVenprenot::SCEGLIEscuola() {
    setEnabled(false);
    // The pick comes back through a file. The previous one is removed first, so that leaving the
    // picker without a choice is not read as the old choice.
    files::removeFile(sales::percorsoScelta(s("SELSCUOLA")));
    st.SCUOLAscelta = s("1234567890");
    util::Richiesta q;
    q.modale = true;
    q.membri = {{s("DA_DOVE"), s("VENPRENOT")}, {s("VA_LORE"), TXTSCU->text()}};
    util::commands().run(s("frmComodo"), q);
    const QString riga = sales::leggeScelta(s("SELSCUOLA"));
    st.SCUOLAscelta.clear();
    scheda(0);
    setEnabled(true);
    // The focus rests on the school box and moves on to the class only when a school was obtained;
    // otherwise the box keeps its text.
    TXTSCU->setFocus();
    if (const std::optional<QString> t = SCUOLAscelta(*ctx().DBazienda, riga)) {
        TXTSCU->setText(*t);
        txtcla->setFocus();
    }
}

// --- both lists ----------------------------------------------------------------------------------

QList<RigaTenuta> frmVenprenot::righeTenute() const {
    // Taken from the rows list as displayed, even while it is hidden behind another list, so it
    // must be up to date before a list is built. The row number comes from the role on column 0
    // and is 0 where that item is missing.
    QList<RigaTenuta> l;
    for (int r = 0; r < COrpo->rowCount(); ++r) {
        RigaTenuta t;
        t.codice = cella(COrpo, r, colonna::CodiceArticolo);
        t.tqua = cella(COrpo, r, colonna::Tqua);
        t.etichetta = cella(COrpo, r, colonna::TipoOperazione);
        t.quantita = cella(COrpo, r, colonna::Quantita);
        t.prezzo = cella(COrpo, r, colonna::Prezzo);
        t.progressivo = cella(COrpo, r, colonna::ProgressivoUsato);
        t.numrig = COrpo->item(r, 0) ? COrpo->item(r, 0)->data(Qt::UserRole).toInt() : 0;
        l << t;
    }
    return l;
}

bool frmVenprenot::rigaCorrente(QTableWidget* lista, int& r) const {
    // `r` is set even when the answer is false, and is then -1 if no line is current. Callers may
    // use it only after a true.
    r = lista->currentRow();
    return r >= 0 && lista->item(r, 0) && !lista->item(r, 0)->data(kChiave).toString().isEmpty() &&
           lista->item(r, 0)->text() != QLatin1String("****");
}

bool frmVenprenot::classeConAdozioni() const {
    const QString scuola = codiceScuola(TXTSCU->text());
    const QString classe = txtcla->text().trimmed();
    // The query runs only with both school and class present, and one matching row is enough.
    return !scuola.isEmpty() && !classe.isEmpty() &&
           ctx().DBazienda->scalar(s("SELECT 1 FROM vlm_rad WHERE scuola = ? AND classe = ? LIMIT 1"), {scuola, classe}).isValid();
}

bool frmVenprenot::listeAgiscono() const {
    // A row holds something to clear beyond what the clearing itself puts there.
    for (const QLineEdit* e : {txtcodart, Txtcodcas, txtcodint, txtbar, Txtdes, txtpre, TXTQUACOLLI})
        if (!e->text().trimmed().isEmpty())
            return true;
    // Quantity and discounts have a resting value that counts as empty. A quantity of "1" or a
    // discount of "0" gives nothing to clear, while a quantity of "2" does.
    const auto oltre = [](const QLineEdit* e, const char* vuota) {
        const QString t = e->text().trimmed();
        return !t.isEmpty() && t != QLatin1String(vuota);
    };
    if (oltre(txtqua, "1"))
        return true;
    for (const QLineEdit* e : {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        if (oltre(e, "0"))
            return true;
    // Asked last because it reads the database: as soon as one box holds something the answer is
    // already known.
    return classeConAdozioni();
}

void frmVenprenot::accendeListe() {
    // Keys 8 and 9 are touched only under the free input bar with no row in hand; under another
    // bar or on a row their state belongs to that mode.
    if (barra_ != kBarraInput || st.MODOriga)
        return;
    const bool acceso = listeAgiscono();
    for (int k : {8, 9})
        keyBar()->button(k)->setEnabled(acceso);
}

// The list of the class in place of the rows list; false (after telling so when the class has
// adoptions) when it has no entry.
bool frmVenprenot::listaAdozioni(bool usato) {
    ParametriListe p;
    p.scuolaTesto = TXTSCU->text();
    p.scuola = codiceScuola(TXTSCU->text());
    p.classe = txtcla->text().trimmed();
    p.sezione = txtsezione->text();
    p.TIPOvista = st.ditta.TIPOSTAMPAelenco;
    p.ORDINIsuggerimentoF8 = ctx().ORDINIsuggerimentoF8;
    p.PREZZOusatoinlista = st.ditta.PREZZOusatoattivo;
    if (!classeConAdozioni())
        return false;
    db::Database& db = *ctx().DBazienda;
    // The bar stays disabled while the list is built and events are processed further down, so a
    // key cannot act on a half-filled list. Each return from here on must enable it again.
    keyBar()->setEnabled(false);
    QList<VoceLista> voci;
    try {
        voci = usato ? VOCIusato(db, p, righeTenute(), codiciAnnoPrecedente_) : VOCIadozioni(db, p, righeTenute());
    } catch (const JetError& e) {
        keyBar()->setEnabled(true);
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
        return false;
    }
    QTableWidget* lista = usato ? Usato : ADOzioni;
    colonne(lista, usato, p.TIPOvista == QLatin1String("1"));
    TXTadoAGG->clear();
    riempie(lista, TXTadoAGG, voci);
    // The used-book list carries a heading line, so a single line there already means no entry;
    // the adoption list has none and must be at zero.
    if (lista->rowCount() <= (usato ? 1 : 0)) {
        MsgBox(usato ? s("Attenzione : Nessuna adozione o tutti i testi sono stati consegnati.")
                     : s("Attenzione: Nessuna adozione o tutti i testi sono stati consegnati."),
               dialogs::vbOKOnly);
        keyBar()->setEnabled(true);
        usato ? CHIUDElistausato() : CHIUDElistaadozioni();
        AZZERAentrata();
        txtcodart->setFocus();
        // An empty list also answers true: the message was given and the entry cleared here, so
        // the caller has nothing left to do. False is left for a class without adoptions and for a
        // database error, where the caller clears the entry.
        return true;
    }
    // The list widget outlives each opening. Without the unique connection every reopening would
    // add another handler and one click would select several times.
    connect(lista, &QTableWidget::cellClicked, this,
            usato ? &frmVenprenot::selezionaUsato : &frmVenprenot::selezionaAdozione, Qt::UniqueConnection);
    if (usato) {
        posizioneUsato_ = 1;
        st.LISTAusatoaperta = true;
        st.MODOfinestra = s("F9USATO");
        IMPOSTAtastiusato();
    } else {
        posizioneAdozione_ = 0;
        IMPOSTAtastiadozioni();
        st.LISTAadozioniaperta = true;
        st.MODOfinestra = s("F8ADOZIONI");
    }
    st.INPUTusato = false;
    st.MODOriga = true;
    quaADO->setTitle(QString());
    quaADO->show();
    ANAart->hide();
    COrpo->hide();
    (usato ? ADOzioni : Usato)->hide();
    lista->show();
    TXTadoAGG->setEditText(QString());
    TXTadoAGG->show();
    QApplication::processEvents();
    if (usato) {
        // The first line is the heading: the opening steps onto the first entry.
        selezionaUsato(0);
    } else {
        PROSSIMAadozione();
    }
    keyBar()->setEnabled(true);
    if (usato) {
        IMPOSTAtastiusato();
        // The history key follows the entry made current.
        const QString p = cella(Usato, Usato->currentRow(), 17);
        // The bar has just been set anew, so the state selezionaUsato gave this key is worked out
        // again. Empty or "0" in column 17 leaves it off.
        CMD(6)->setEnabled(!p.isEmpty() && p != QLatin1String("0"));
    }
    lista->setEnabled(true);
    lista->setFocus();
    return true;
}

void frmVenprenot::APRElistaadozioni() {
    // With no list to show, the key clears the typed row instead. This is the other half of
    // listeAgiscono, which lights the key when either action has something to do.
    if (!listaAdozioni(false)) {
        AZZERAentrata();
        txtcodart->setFocus();
    }
}

void frmVenprenot::APRElistausato() {
    if (!listaAdozioni(true)) {
        AZZERAentrata();
        txtcodart->setFocus();
    }
}

// Only the widgets are swapped back. The mode and the open-list flag in `st` are not touched here,
// so the callers in this file follow with AZZERAentrata.
void frmVenprenot::CHIUDElistaadozioni() {
    ADOzioni->setRowCount(0);
    ADOzioni->hide();
    COrpo->show();
    TOTALI->show();
    TXTadoAGG->clear();
    TXTadoAGG->hide();
    quaADO->hide();
    ANAart->show();
}

// Same swap as for the adoptions, with the key colours restored as well; the callers' clearing of
// the entry must follow here too.
void frmVenprenot::CHIUDElistausato() {
    Usato->setRowCount(0);
    Usato->hide();
    COrpo->show();
    TOTALI->show();
    TXTadoAGG->clear();
    TXTadoAGG->hide();
    quaADO->hide();
    ANAart->show();
    RIPRISTINAcoloritasti();
    QApplication::processEvents();
}

void frmVenprenot::IMPOSTAtastiadozioni() {
    barra(kBarraAdozioni);
    // The booking keys follow the automatic orders.
    if (ctx().ORDINIautomatici) {
        tasto(4, s("F&4"), false);
        tasto(5, s("F&5 Prenota"), true);
    } else {
        tasto(4, s("F&4 Prenota NO Ordine"), true);
        tasto(5, s("F&5 Prenota SI ordine"), true);
    }
}

// Moves to the entry after the current one; past the last, "Lista completata." once and the
// last entry stays (the used-book list starts again from the top when the class below has at
// most one title). Separator lines and entries without key are passed over.
void frmVenprenot::prossima(QTableWidget* lista, int& posizione, bool usato) {
    const int n = lista->rowCount();
    if (n == 0)
        return;
    // A position of -1 uses up one step: it becomes 1 and nothing is selected.
    if (posizione == -1) {
        posizione = 1;
        return;
    }
    auto voce = [lista](int r) {
        const QTableWidgetItem* it = lista->item(r, 0);
        return it && !it->data(kChiave).toString().isEmpty() && it->text() != QLatin1String("****");
    };
    // The selection functions call back into this walk when given a line that is not an entry.
    // Lines are tested with `voce` before coming here, so the two do not call each other in
    // circles.
    auto clic = [&](int r) {
        usato ? selezionaUsato(r) : selezionaAdozione(r);
        if (cella(lista, r, 12).isEmpty())
            metti(lista, r, 12, s("0"));
    };
    bool detto = false;
    // The step limit allows a little more than two passes over the list, enough for one restart
    // from the top, and ends the walk even when no line is an entry.
    for (int passi = 0; passi <= 2 * n + 2; ++passi) {
        ++posizione;
        // The position counts from 1, the table from 0. With 3 lines, position 2 steps to 3 and
        // selects index 2; the next step gives 4 and means the end was passed.
        if (posizione > n) {
            // Reached on the second pass of a restarted walk. The message was already given, so
            // the cursor is just parked on the last line with no signals.
            if (detto) {
                posizione = n;
                QSignalBlocker b(lista);
                lista->setCurrentCell(n - 1, 0);
                return;
            }
            MsgBox(s("Lista completata."), dialogs::vbOKOnly);
            detto = true;
            if (usato && codiciAnnoPrecedente_ <= 1) {
                posizione = 0; // the walk starts again from the top
                continue;
            }
            // The last line may be a separator, so the search goes back to the last real entry and
            // loads it again.
            int r = n - 1;
            while (r >= 0 && !voce(r))
                --r;
            if (r < 0)
                return;
            posizione = r + 1;
            clic(r);
            return;
        }
        const int r = posizione - 1;
        if (!voce(r)) {
            if (usato && (n == 1 || n == 3)) {
                QSignalBlocker b(lista);
                lista->setCurrentCell(r, 0);
                return;
            }
            continue;
        }
        clic(r);
        return;
    }
}

void frmVenprenot::PROSSIMAadozione() { prossima(ADOzioni, posizioneAdozione_, false); }
void frmVenprenot::PROSSIMOusato() { prossima(Usato, posizioneUsato_, true); }

// The entry of line `r` into the row fields and the quantity frame.
void frmVenprenot::voceInRiga(QTableWidget* lista, int r) {
    const bool usato = lista == Usato;
    {
        // Signals are blocked so that moving the cursor from code does not set off reactions to a
        // change of current cell.
        QSignalBlocker b(lista);
        lista->setCurrentCell(r, 0);
    }
    lista->scrollToItem(lista->item(r, 0));
    // The two boxes are filled without their change signals, so nothing tied to typing runs on
    // values that come from the list.
    QSignalBlocker b1(txtqua), b2(txtpre);
    Txtcodcas->setText(lista->item(r, 0)->data(kChiave).toString());
    txtfor->setText(cella(lista, r, 12));
    txtcodart->setText(cella(lista, r, 13));
    Txtiva->setText(cella(lista, r, 14));
    txtpre->setText(cella(lista, r, 8));
    const QString q = cella(lista, r, 11);
    // Column 11 holds the copies already moved for the entry. None gives a proposal of "1"; an
    // entry booked for 2 loads "2", which is what a full delivery needs.
    txtqua->setText(posting::numero(q).isZero() ? s("1") : q);
    Txtdes->setText(cella(lista, r, 1));
    if (usato)
        Txtvol->setText(cella(lista, r, 2));
    else
        txtbar->setText(cella(lista, r, 17));
    // The info box shows the entry's own text, wherever sorting put the entry.
    const QString info = lista->item(r, 0)->data(kInfo).toString();
    const int i = TXTadoAGG->findText(info);
    if (i >= 0)
        TXTadoAGG->setCurrentIndex(i);
    else
        TXTadoAGG->setEditText(info);
    // The quantity frame receives copies of the row boxes. The user edits the frame, and the
    // delivery and booking actions copy it back before writing, because the row is written from
    // the row boxes.
    txtquaado->setText(txtqua->text());
    txtpreado->setText(txtpre->text());
    txtscoado->setText(TXTSCO1->text().isEmpty() ? s("0") : TXTSCO1->text());
    TXTDESADO->setText(Txtdes->text());
    // What was known of the previous article must not carry over. An old CAMPOricerca, for one,
    // would make PRENOTAadozione take its price change path instead of booking.
    st.TIPOarticolo.clear();
    st.ARTICOLOconvarianti = false;
    st.CAMPOricerca.clear();
    st.MODOriga = true;
}

void frmVenprenot::selezionaAdozione(int r) {
    if (r < 0 || r >= ADOzioni->rowCount())
        return;
    // The position is set before the key is looked at, so a click on a separator moves on from
    // that separator and not from the entry that was current before.
    posizioneAdozione_ = r + 1;
    if (ADOzioni->item(r, 0)->data(kChiave).toString().isEmpty()) {
        PROSSIMAadozione();
        return;
    }
    voceInRiga(ADOzioni, r);
}

void frmVenprenot::selezionaUsato(int r) {
    if (r < 0 || r >= Usato->rowCount())
        return;
    // As in the adoption list, set first: from the heading or a separator the walk continues at
    // the line below the one clicked.
    posizioneUsato_ = r + 1;
    QTableWidgetItem* it = Usato->item(r, 0);
    if (it->text() == QLatin1String("****") || it->data(kChiave).toString().isEmpty()) {
        PROSSIMOusato();
        return;
    }
    voceInRiga(Usato, r);
    const QString p = cella(Usato, r, 17);
    CMD(6)->setEnabled(!p.isEmpty() && p != QLatin1String("0"));
}

// --- actions on an adoption entry ---------------------------------------------------------------

namespace {
enum class Classe { Libera, Consegnata, Usato, Prenotata };
// Sorts an entry by the label in column 9, ignoring case. Whatever is not listed counts as booked,
// so a new kind of label needs its own case here. "Eliminato" is free again, like no label at all.
Classe classeDi(const QString& etichetta) {
    const QString e = etichetta.toUpper();
    if (e.isEmpty() || e == QLatin1String("ELIMINATO"))
        return Classe::Libera;
    if (e == QLatin1String("CONSEGNATO") || e == QLatin1String("OMAGGIO"))
        return Classe::Consegnata;
    if (e == QLatin1String("DEP. USATO") || e == QLatin1String("ACQ. USATO") || e == QLatin1String("PRE. USATO"))
        return Classe::Usato;
    return Classe::Prenotata;
}
// Takes the key that made the booking out of its label: in "Prenot. (F5)" the bracket is at 8, and
// two characters from 9 give "F5". Without "(F" the result is empty.
QString chiaveDi(const QString& etichetta) {
    const int p = etichetta.indexOf(s("(F"));
    return p < 0 ? QString() : etichetta.mid(p + 1, 2).toUpper();
}
// Gives the message itself and answers true when the entry can be neither delivered nor booked;
// the caller only puts the focus back.
bool rifiutata(Classe c) {
    if (c == Classe::Consegnata)
        MsgBox(QString::fromUtf8("Attenzione: Testo già consegnato."), dialogs::vbOKOnly);
    else if (c == Classe::Usato)
        MsgBox(s("Attenzione: Operazione incompatibile."), dialogs::vbOKOnly);
    else
        return false;
    return true;
}
// The second button, No, is the default, so a hasty Enter changes nothing. A caller that wants Yes
// as default must ask for it.
bool si(const QString& domanda, int predefinito = dialogs::vbDefaultButton2) {
    return MsgBox(domanda, dialogs::vbYesNo + dialogs::vbInformation + predefinito) == dialogs::vbYes;
}
} // namespace

void frmVenprenot::CONSEGNAadozione(const QString& tastoRiga) {
    int r = 0;
    if (!rigaCorrente(ADOzioni, r))
        return;
    const bool omaggio = tastoRiga == QLatin1String("F6");
    // Text that is not a number becomes "0" before it is read, so an emptied price box also meets
    // the zero price question below.
    for (QLineEdit* e : {txtscoado, TXTSCO1, txtpreado})
        if (!vb::IsNumeric(e->text()))
            e->setText(s("0"));
    if (!omaggio && ctx().AVVISOprezzozero && posting::numero(txtpreado->text()).isZero() &&
        !si(s("Attenzione: Vendita con prezzo 0, si vuole comunque continuare ?"))) {
        txtpreado->setFocus();
        return;
    }
    const QString etichetta = cella(ADOzioni, r, 9);
    const Classe c = classeDi(etichetta);
    if (rifiutata(c)) {
        ADOzioni->setFocus();
        return;
    }
    // Copied only after the entry is accepted, so a refused one leaves the row boxes as they were.
    txtqua->setText(txtquaado->text());
    txtpre->setText(txtpreado->text());
    TXTSCO1->setText(txtscoado->text());
    if (c == Classe::Libera) {
        // Worked out before the write, while ULTIMAriga still names the last existing row: 4 gives
        // 5. Column 10 keeps it, and a later delivery or extra copy finds its row through it.
        const int numero = st.ULTIMAriga + 1;
        if (!SCRIVEriga(tastoRiga, omaggio ? s("OC") : s("VE")).isEmpty()) {
            ADOzioni->setFocus();
            return;
        }
        metti(ADOzioni, r, 10, QString::number(numero));
        metti(ADOzioni, r, 9, omaggio ? s("Omaggio") : s("Consegnato"));
    } else {
        if (omaggio && !si(s("Attenzione : Testo già prenotato, SI VUOLE CONSEGNARE COME OMAGGIO ?"))) {
            ADOzioni->setFocus();
            return;
        }
        // Column 15 is the price in the article archive, column 8 the price of the booking. When
        // they differ the user picks one, with Yes, the archive price, as default; a gift skips
        // the question.
        const Currency registro = posting::numero(cella(ADOzioni, r, 15)), prenotato = posting::numero(cella(ADOzioni, r, 8));
        if (!omaggio && registro != prenotato) {
            const QString fp = ctx().FORMATOprezzo.isEmpty() ? s("0.00") : ctx().FORMATOprezzo;
            const QString d =
                s("ATTENZIONE PREZZO DI PRENOTAZIONE DIVERSO DA QUELLO MEMORIZZATO IN ANAGRAFICA.\r\n\r\n") +
                s("Prezzo al momento della prenotazione ") + vb::Format(prenotato, fp) + s("\r\n") +
                s("Prezzo attuale in anagrafica articoli ") + vb::Format(registro, fp) + s("\r\n\r\n") +
                s("Si vuole utilizzare in prezzo memorizzato in anagrafica articoli.");
            if (si(d, dialogs::vbDefaultButton1)) {
                txtpreado->setText(posting::testoNumero(registro));
                txtpre->setText(txtpreado->text());
            }
        }
        const Currency q = posting::numero(txtquaado->text()), h = posting::numero(cella(ADOzioni, r, 11));
        // No more can be delivered than the entry holds: with 2 booked, 3 is refused and 1 is a
        // part delivery.
        if (q > h) {
            MsgBox(QString::fromUtf8("Attenzione : Quantità in consegna maggiore della quantità già movimentata."),
                   dialogs::vbOKOnly);
            ADOzioni->setFocus();
            return;
        }
        // No value means that a box's rule refused its content; nothing has been written yet.
        const std::optional<posting::RigaBanco> letta = rigaDaScrivere();
        if (!letta)
            return;
        posting::RigaBanco riga = *letta;
        // The quantity frame has a single discount, so the other three are zeroed instead of
        // taking what the hidden row boxes still hold.
        riga.sconto2 = riga.sconto3 = riga.sconto4 = Currency();
        posting::VenditaAperta v = venditaCorrente();
        const posting::TotaliBanco prima = totaliMostrati();
        posting::TotaliBanco totali = prima;
        // Shows the totals on every way out from here. Both copies start equal, so the difference
        // is nil unless the delivery moved them.
        const auto mostra = qScopeGuard([&] { mostraTotali(prima, totali); });
        EsitoConsegna e;
        try {
            e = CONSEGNAprenotato(*ctx().DBazienda, v, cella(ADOzioni, r, 10).toInt(), tastoRiga, riga, st.ULTIMAriga,
                                  totali);
        } catch (const JetError& err) {
            MsgBox(erroreDatabase(err), dialogs::vbCritical);
            return;
        }
        if (!e.eseguita) {
            ADOzioni->setFocus();
            return;
        }
        st.RIGHEmodificate = true;
        // Only a full delivery changes the label and the row number. With 3 booked and 1 delivered
        // the entry stays booked on its row and column 11 drops to 2, ready for the next delivery.
        if (q == h) {
            metti(ADOzioni, r, 9, omaggio ? s("Omaggio") : s("Consegnato"));
            metti(ADOzioni, r, 10, QString::number(e.numrig));
        }
        metti(ADOzioni, r, 11, vb::Format(h - q, s("0")));
        metti(ADOzioni, r, 6, vb::Format(posting::numero(cella(ADOzioni, r, 6)) - q, s("0")));
        // The rows list is hidden now but is reloaded, since righeTenute and the closing of this
        // list both count on it.
        PREPARAlistarighe();
        CARICAlistarighe();
        VISUALIZZAtestata();
    }
    QApplication::processEvents();
    PROSSIMAadozione();
    ADOzioni->setFocus();
}

void frmVenprenot::PRENOTAadozione(const QString& tastoRiga) {
    int r = 0;
    if (!rigaCorrente(ADOzioni, r))
        return;
    if (!st.CAMPOricerca.isEmpty()) {
        // F2 "Cambia Prezzo" first: F4 stores the typed price as the article's.
        st.MODOfinestra = s("INPUTLIBERO");
        // The article keys act by mode, so free input is put on for the one F10 call that stores
        // the price, then the list mode and its key bar come back. This press books nothing.
        st.CAMPOricerca = s("CAMBIAPREZZOF8");
        ESEGUEtastoArticolo(10);
        st.MODOfinestra = s("F8ADOZIONI");
        metti(ADOzioni, r, 8, vb::Format(posting::numero(txtpreado->text()), s("0.00")));
        IMPOSTAtastiadozioni();
        ADOzioni->setFocus();
        return;
    }
    const bool ordine = tastoRiga == QLatin1String("F5");
    // The discount the frame shows, also when the key is pressed before its box is left: the
    // row's own box is hidden behind the list.
    TXTSCO1->setText(txtscoado->text());
    if (TXTSCO1->text().trimmed().isEmpty())
        TXTSCO1->setText(s("0"));
    // Supplier checks apply to F5 alone: without a supplier the order is refused, and the generic
    // one needs a yes. F4 orders nothing and passes.
    if (ordine) {
        const QString fornitore = cella(ADOzioni, r, 12);
        if (fornitore.isEmpty()) {
            MsgBox(s("Attenzione: Impossibile inserire ordine (fornitore non definito)."), dialogs::vbOKOnly);
            ADOzioni->setFocus();
            return;
        }
        if (fornitore.toUpper() == QLatin1String("GEN") &&
            !si(s("Attenzione: Inserimento ordine per il fornitore generico. SI VUOLE COMUNQUE PROCEDERE ?"))) {
            ADOzioni->setFocus();
            return;
        }
    }
    const QString etichetta = cella(ADOzioni, r, 9);
    const Classe c = classeDi(etichetta);
    if (rifiutata(c)) {
        ADOzioni->setFocus();
        return;
    }
    if (ordine)
        txtDisp->setText(cella(ADOzioni, r, 18));
    const QString chiave = chiaveDi(etichetta);
    // A free entry gets a new row, and so does one booked with F5 when F4 is pressed. The same key
    // again, or F5 on an F4 booking, adds to the row the entry already has. A booked label that
    // names no key also stays on its row.
    bool nuova = c == Classe::Libera || (c == Classe::Prenotata && !chiave.isEmpty() && chiave != tastoRiga &&
                                         !(ordine && chiave == QLatin1String("F4")));
    if (c == Classe::Prenotata && !nuova && !chiave.isEmpty()) {
        const QString d = ordine ? s("Attenzione : Testo già prenotato, SI VUOLE PRENOTARE UN'ALTRA COPIA ?")
                                 : s("Attenzione : Testo già prenotato, SI VUOLE CONSEGNARE PRENOTARE UN'ALTRA COPIA ?");
        if (!si(d)) {
            ADOzioni->setFocus();
            return;
        }
        // The frame was loaded with the copies already booked, so it is reset to the one being
        // added. With 2 booked, the 2 shown becomes 1 and the row is saved below with 3.
        txtquaado->setText(s("1"));
    }
    const Currency q = posting::numero(txtquaado->text());
    txtpre->setText(txtpreado->text());
    if (nuova) {
        txtqua->setText(txtquaado->text());
        const int numero = st.ULTIMAriga + 1;
        // F5 orders the booked quantity from the supplier; F4 passes zero, a booking without an
        // order.
        if (!SCRIVEriga(tastoRiga, s("VP"), ordine ? q : Currency()).isEmpty()) {
            ADOzioni->setFocus();
            return;
        }
        metti(ADOzioni, r, 10, QString::number(numero));
    } else {
        // More copies on the booking the entry holds: the row is changed in place, its counters
        // reversed and moved again.
        const int numrig = cella(ADOzioni, r, 10).toInt();
        // The row is saved with its full new quantity, not the increase: what column 11 holds plus
        // the added copies.
        txtqua->setText(posting::testoNumero(posting::numero(cella(ADOzioni, r, 11)) + q));
        const std::optional<posting::RigaBanco> letta = rigaDaScrivere();
        if (!letta)
            return;
        posting::RigaBanco riga = *letta;
        posting::VenditaAperta v = venditaCorrente();
        const posting::TotaliBanco prima = totaliMostrati();
        posting::TotaliBanco totali = prima;
        // As in the delivery, the totals are shown again on each way out, failed saves included.
        const auto mostra = qScopeGuard([&] { mostraTotali(prima, totali); });
        try {
            if (!bookings::SALVAriga(*ctx().DBazienda, v, numrig, riga, st.ULTIMAriga, totali).scritta) {
                ADOzioni->setFocus();
                return;
            }
        } catch (const JetError& err) {
            MsgBox(erroreDatabase(err), dialogs::vbCritical);
            return;
        }
        st.RIGHEmodificate = true;
        PREPARAlistarighe();
        CARICAlistarighe();
        VISUALIZZAtestata();
    }
    // The label must keep this form, because chiaveDi reads the key back from it on the next
    // press. An F4 booking extended with F5 becomes an F5 one.
    metti(ADOzioni, r, 9, s("Prenot. (") + tastoRiga + QLatin1Char(')'));
    metti(ADOzioni, r, 11, vb::Format(posting::numero(cella(ADOzioni, r, 11)) + q, s("0")));
    metti(ADOzioni, r, 6, vb::Format(posting::numero(cella(ADOzioni, r, 6)) + q, s("0")));
    metti(ADOzioni, r, 8, vb::Format(posting::numero(txtpreado->text()), s("0.00")));
    QApplication::processEvents();
    PROSSIMAadozione();
    ADOzioni->setFocus();
}

void frmVenprenot::MOVIMENTAlistaadozioni() {
    posizioneAdozione_ = 0;
    if (!si(s("SI VUOLE EFFETTUARE LA VENDITA/PRENOTAZIONE DI TUTTA LA LISTA DELLE ADOZIONI ? "))) {
        ADOzioni->setFocus();
        return;
    }
    // Set before the walk because voceInRiga copies this box into the frame for each entry.
    TXTSCO1->setText(s("0"));
    const int n = ADOzioni->rowCount();
    for (int i = 1; i <= n; ++i) {
        const int r = i - 1;
        if (ADOzioni->item(r, 0)->data(kChiave).toString().isEmpty())
            continue;
        posizioneAdozione_ = r;
        selezionaAdozione(r);
        const QString npc = cella(ADOzioni, r, 4).toUpper();
        // Skips an entry whose column 4 has S as its last or second character, such as "NNS" or
        // "NSN", and one that already has a label. That includes "Eliminato", which a single
        // delivery or booking would treat as free.
        if (npc.endsWith(QLatin1Char('S')) || npc.mid(1, 1) == QLatin1String("S") || !cella(ADOzioni, r, 9).isEmpty())
            continue;
        // Columns 7 and 16 may hold text that is not a number; it counts as zero here.
        auto numeroSe = [](const QString& t) { return vb::IsNumeric(t) ? posting::numero(t) : Currency(); };
        // Column 19 plus what is on order, less column 16. With 3, 0 and 1 the result is 2 and the
        // copy is sold; with 0, 1 and 1 it is 0 and the copy is booked with an order.
        const Currency disponibile = posting::numero(cella(ADOzioni, r, 19)) + numeroSe(cella(ADOzioni, r, 7)) -
                                     numeroSe(cella(ADOzioni, r, 16));
        TXTSCO1->setText(s("0"));
        // Not in stock: booked with a supplier order of one copy.
        if (disponibile < Currency::fromInt(1))
            SCRIVEriga(s("F5"), s("VP"), Currency::fromInt(1));
        else
            SCRIVEriga(s("F9"), s("VE"));
    }
    // The list is closed and the entry cleared first, then the rows list is reloaded once for the
    // whole run instead of after each row.
    CHIUDElistaadozioni();
    AZZERAentrata();
    PREPARAlistarighe();
    CARICAlistarighe();
    VISUALIZZAtestata();
    txtcodart->setFocus();
}

} // namespace velmo::bookings
