/*
 * Searches the teachers by the chosen filters, lists them and supplies the rows for their print.
 * caricaFinestra fills the combos and the defaults; ELABORAconsultazione then turns the fields
 * into a FiltriInsegnanti, runs the search and passes the rows to CARICAlista, which draws them.
 * The columns of both screen and paper come from colonneInsegnanti. STAMPAinsegnanti runs no
 * search: it finds the window by its object name and copies the cells of its list, so the paper
 * follows the order on screen, header sorting included.
 */
#include "adoptions/frmSTAins.h"

#include "adoptions/stampa_adozioni.h"
#include "articles/finestre.h"
#include "lookup/codici.h"
#include "lookup/combo.h"
#include "lookup/combo_attributi.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/dimensioni.h"
#include "registries/scuole.h"
#include "registries/tabelle_codici.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

namespace velmo::adoptions {

namespace {
const QString kNome = QStringLiteral("frmSTAins");
const QString kPosizione = QStringLiteral("STAINS");
QString s(const char* t) { return QString::fromUtf8(t); }

// One column of the list, on screen (its width in twips; none: hidden) and on paper (its X and
// characters; no X: on screen only). The label mark stands only when labels are asked for.
struct Colonna {
    const char* titolo;
    int larghezza;
    // The mark for "not on paper" is negative because the print accepts any X from 0 up.
    long x = -1;
    int caratteri = 0;
};

// Without labels there are six columns, the last two hidden. With labels there are seven: Materia
// goes down from 2900 to 2300 twips and Sel takes 500 of the 600 freed. The first three columns
// keep their places either way.
std::vector<Colonna> colonneInsegnanti(bool etichetta) {
    std::vector<Colonna> c{{"Cognome e nome", 4000, 100, 40},
                           {"Scuola", 3600, 4300, 50},
                           {"Classe", 650, 9600, 10},
                           {"Materia", etichetta ? 2300 : 2900}};
    if (etichetta)
        c.push_back({"Sel", 500});
    c.push_back({"", 0});
    c.push_back({"", 0});
    return c;
}
} // namespace

// One value for the class, which the constructor does not reset, so the next header click flips
// the direction used last.
bool frmSTAins::ORDINEdiscendente = false;

frmSTAins::frmSTAins()
    : FinestraElenco(kNome, {s("STA-CLISCO"), s("STAINS"), QString(), {3, 8, 9}, {5}, true, articles::finestre::esegui}) {
    setupUi(this);
    setObjectName(kNome);
    // Must follow setupUi, which creates the widgets passed here.
    preparaCornice(parametri, LISta, AZIONI);
    const char* const captions[12] = {"&Esc per finire", "F&1", "F&2 ", "F&3 Cambia stampante", "F&4", "F&5 Elabora",
                                      "F&6", "F&7", "F&8", "F&9", "F1&0", "&F11"};
    // Button 0 is Esc and button k is the key Fk; statoParametri and campoIniziale rely on the
    // same numbering.
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setText(s(captions[k]));
    LISta->setSelectionBehavior(QAbstractItemView::SelectRows);
    LISta->setSelectionMode(QAbstractItemView::SingleSelection);
    LISta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LISta->verticalHeader()->hide();
    connect(LISta->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { LISta_ColumnClick(c); });
    caselle::dichiara(txtqua, caselle::Regola::numero()); // the print's size
}

void frmSTAins::caricaFinestra() {
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->clear();
        articles::finestre::colora(c, ctx().COLOREvoci);
    }
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    util::CARICAposizioneform(*this, kPosizione);
    // With no archive open the loaders are skipped, but the defaults below are still set.
    if (ctx().DBazienda)
        articles::finestre::esegui([this] {
            registries::CARICAscuole(*this, s("FRMSTAINS"), QString());
            lookup::CARICAzona(*this, s("FRMSTAINS"));
            lookup::CARICAmateria(*this, s("FRMSTAINS"));
        });
    // The code TT stands for "all": ELABORAconsultazione turns it into an empty filter. It is set
    // as text, so it need not be an entry of the list.
    CMBscuola->setEditText(s("Tutte le scuole") + lookup::CODICExlista(s("TT")));
    // An empty combo gets -1, which is no selection.
    CMBmateria->setCurrentIndex(CMBmateria->count() > 0 ? 0 : -1);
    CMBzona->setCurrentIndex(CMBzona->count() > 0 ? 0 : -1);
    // Each entry ends with its code, which ELABORAconsultazione takes back out of the text.
    // ordineInsegnanti recognises MA and SC and sorts by name for anything else.
    ORDINAmento->addItems({s("P E R    N O M I N A T I V O ") + lookup::CODICExlista(s("NI")),
                           s("P E R    M A T E R I A ") + lookup::CODICExlista(s("MA")),
                           s("P E R    S C U O L A ") + lookup::CODICExlista(s("SC"))});
    ORDINAmento->setCurrentIndex(0);
    txtclasse->clear();
    txtsezione->clear();
    txtcar->setText(s("_"));
    txtqua->setText(s("4"));
    statoParametri(true);
}

QWidget* frmSTAins::campoIniziale() { return keyBar()->button(0); }

void frmSTAins::Form_Unload() { util::SALVAposizioneform(*this, kPosizione); }

// On opening, keys F1 to F11 are all enabled. When the filters are shown again only F5 stays on,
// and the window goes back to its smaller size. The loop starts from 1, so Esc is never touched.
void frmSTAins::statoParametri(bool apertura) {
    mostraFiltri();
    for (int k = 1; k <= 11; ++k)
        keyBar()->button(k)->setEnabled(apertura || k == 5);
    if (!apertura) {
        forms::tornaAllaMisura(*this);
        forms::dimensiona(*this, QSize(0, 3780 / util::TWIPS_PER_PIXEL));
    }
}

void frmSTAins::filtriMostrati() {
    statoParametri(false);
    CMBmateria->setFocus();
}

void frmSTAins::ELABORAconsultazione() {
    FiltriInsegnanti f;
    f.materia = util::codiceVoce(CMBmateria->currentText());
    f.scuola = util::codiceVoce(CMBscuola->currentText());
    f.zona = util::codiceVoce(CMBzona->currentText());
    f.ordine = util::codiceVoce(ORDINAmento->currentText());
    // The search compares class and section with regard to case, so a section typed as "b" is
    // looked for as "B". The boxes show the change as well.
    txtsezione->setText(txtsezione->text().toUpper());
    txtclasse->setText(txtclasse->text().toUpper());
    // An empty class is accepted and means any class. A text that is not a number stops the search
    // before the archive is read.
    if (!txtclasse->text().isEmpty() && !vb::IsNumeric(txtclasse->text())) {
        MsgBox(s("Attenzione: Valore digitato sul campo classe errato."), dialogs::vbOKOnly);
        txtclasse->clear();
        txtclasse->setFocus();
        return;
    }
    // An empty code adds no condition to the search, so clearing TT switches that filter off. The
    // sort code is not a filter and stays out of this loop.
    for (QString* c : {&f.materia, &f.scuola, &f.zona})
        if (*c == QLatin1String("TT"))
            c->clear();
    f.classe = txtclasse->text();
    f.sezione = txtsezione->text();
    filtri = f;
    bool trovati = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<RigaInsegnante> righe;
    try {
        righe = adoptions::CARICAlista(*ctx().DBazienda, f, &trovati);
    } catch (...) {
        // Override cursors are stacked, so each set needs its own restore, after an exception too;
        // otherwise the wait cursor would stay on for the whole program.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (!trovati) {
        MsgBox(s("Attenzione: Nessuna selezione secondo i parametri richiesti."), dialogs::vbOKOnly);
        return;
    }
    CARICAlista(righe);
}

// Headings and column count are rebuilt on each search because the label tick may have changed
// since the last one.
void frmSTAins::CARICAlista(const std::vector<RigaInsegnante>& righe) {
    const bool etichetta = Chketi->isChecked();
    LISta->clear();
    const std::vector<Colonna> colonne = colonneInsegnanti(etichetta);
    QStringList intestazioni;
    for (const Colonna& c : colonne)
        intestazioni << s(c.titolo);
    LISta->setColumnCount(int(intestazioni.size()));
    LISta->setHorizontalHeaderLabels(intestazioni);
    for (int c = 0; c < int(colonne.size()); ++c) {
        LISta->setColumnWidth(c, colonne[size_t(c)].larghezza / util::TWIPS_PER_PIXEL);
        LISta->setColumnHidden(c, colonne[size_t(c)].larghezza == 0);
    }
    // Sorting, once chosen, keeps its column and direction for the window's life.
    const bool ordinata = LISta->isSortingEnabled();
    // If sorting stayed on, setting a cell in the sorted column could move the row, and the cells
    // that follow would land on another teacher. Turning it on again below sorts the finished
    // rows.
    LISta->setSortingEnabled(false);
    LISta->setRowCount(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r) {
        auto* i = new QTableWidgetItem(righe[size_t(r)].nome);
        // The teacher's code is kept in the name cell, so it follows the row when the list is
        // sorted.
        i->setData(Qt::UserRole, righe[size_t(r)].codice);
        LISta->setItem(r, 0, i);
        LISta->setItem(r, 1, new QTableWidgetItem(righe[size_t(r)].scuola));
        LISta->setItem(r, 2, new QTableWidgetItem(righe[size_t(r)].classe));
        // The columns from 3 on get empty items, so that each cell of the row exists.
        for (int c = 3; c < LISta->columnCount(); ++c)
            LISta->setItem(r, c, new QTableWidgetItem());
    }
    LISta->setSortingEnabled(ordinata);
    mostraLista();
    forms::crescePerLista(*this, QSize(0, 8300 / util::TWIPS_PER_PIXEL));
    LISta->setFocus();
}

// Until the first click the rows keep the order of the query. The click turns sorting on, and
// CARICAlista then carries it over to later searches.
void frmSTAins::LISta_ColumnClick(int colonna) {
    ORDINEdiscendente = !ORDINEdiscendente;
    LISta->setSortingEnabled(true);
    LISta->sortItems(colonna, ORDINEdiscendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmSTAins::invio(QWidget* target) {
    // Enter may come from the edit box inside a combo, so the parents are climbed until a combo or
    // the window itself is met.
    QWidget* campo = target;
    while (campo && campo != this && !qobject_cast<QComboBox*>(campo))
        campo = campo->parentWidget();
    struct Controllo {
        QComboBox* box;
        const char *tipo, *lista;
    } controlli[] = {{CMBmateria, "CODMATE", "MA"}, {CMBzona, "CODZONA", "CZ"}, {CMBscuola, "SCUOLA", ""}};
    // In these three combos the typed text is checked and replaced by the entry found. If none is
    // found the combo is emptied and keeps the focus. The other fields, the sort order included,
    // simply pass the focus on.
    for (const Controllo& c : controlli)
        if (campo == c.box) {
            QString tipo = s(c.tipo), voce;
            articles::finestre::esegui([&] { voce = registries::CONTROLLAcombobox(tipo, c.box->currentText(), s(c.lista)); });
            c.box->setEditText(voce);
            if (!voce.isEmpty())
                focusNextField(target);
            return;
        }
    focusNextField(target);
}

void STAMPAinsegnanti(print::PrintCall& call) {
    Form* f = forms::existing(QStringLiteral("frmSTAins"));
    auto* lista = f ? f->findChild<QTableWidget*>(QStringLiteral("LISta")) : nullptr;
    std::vector<ColonnaStampa> colonne;
    std::vector<int> stampate;
    // The layout without labels serves in both cases, because the columns that have an X are 0, 1
    // and 2 with or without the label column.
    const std::vector<Colonna> tabella = colonneInsegnanti(false);
    for (int c = 0; c < int(tabella.size()); ++c)
        if (tabella[size_t(c)].x >= 0) {
            // colonne holds the layout on paper and stampate the list column it is read from, so
            // the two must grow together.
            colonne.push_back({s(tabella[size_t(c)].titolo), tabella[size_t(c)].x, tabella[size_t(c)].caratteri});
            stampate.push_back(c);
        }
    std::vector<QStringList> righe;
    // isVisibleTo asks whether the list is shown within its window, even if the window itself is
    // hidden. Without the window, or with the list page hidden, the print gets its headings and no
    // rows.
    if (lista && lista->isVisibleTo(f))
        for (int r = 0; r < lista->rowCount(); ++r) {
            QStringList riga;
            // The item is used without a null test, which relies on CARICAlista having filled
            // columns 0 to 2 in each row.
            for (int c : stampate)
                riga << lista->item(r, c)->text();
            righe.push_back(riga);
        }
    STAMPAelencoCornice(call, QStringLiteral("Consultazione insegnanti"), colonne, righe);
}

} // namespace velmo::adoptions
