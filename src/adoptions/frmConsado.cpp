/*
 * Lists the adoptions of all schools, filtered and ordered by the codes picked in the combo boxes.
 * F5 turns the combo texts into a filter record, keeps it in the window, runs the query and fills
 * the window's own list or, in the reduced edition, a temporary table shown by the pick list.
 * Preview and print take the kept record and not the combos, so they go with the last F5 even if
 * the filters were changed since. The window switches between a low filters state and a taller
 * list state.
 */
#include "adoptions/frmConsado.h"

#include "adoptions/stampa_adozioni.h"
#include "articles/finestre.h"
#include "lookup/combo.h"
#include "lookup/combo_attributi.h"
#include "lookup/helpanag.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/dimensioni.h"
#include "platform/printer_run.h"
#include "registries/scuole.h"
#include "registries/tabelle_codici.h"
#include "util/edition.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

namespace velmo::adoptions {

namespace {
const QString kNome = QStringLiteral("frmConsado");
// Key of the saved window position. Loading and unloading must use the same key, or the window
// does not find its place again.
const QString kPosizione = QStringLiteral("CONSADOZIONI");
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

bool frmConsado::ORDINEdiscendente = false;

frmConsado::frmConsado()
    : FinestraElenco(kNome, {s("STA-INVENT"), s("STAADOZ"), QString(), {3, 8, 9}, {5}, true, articles::finestre::esegui}) {
    setupUi(this);
    setObjectName(kNome);
    preparaCornice(PARAmetri, LISta, AZIONI);
    // The position in the array is the key number: 0 is Esc, 11 is F11.
    const char* const captions[12] = {"&Esc per finire", "F&1 Produttore", "F&2 Descrizione", "F&3 Autore",
                                      "F&4 ", "F&5 Elabora", "F&6 Codicecasa", "F&7 Fornitore",
                                      "F&8", "F&9", "F1&0", "&F11"};
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setText(s(captions[k]));
    LISta->setSelectionBehavior(QAbstractItemView::SelectRows);
    LISta->setSelectionMode(QAbstractItemView::SingleSelection);
    LISta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LISta->verticalHeader()->hide();
    LISta->setWordWrap(false);
    connect(LISta->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { LISta_ColumnClick(c); });
    // The box's mouse releases are caught in eventFilter, which turns them into txtcla_Click.
    txtcla->installEventFilter(this);
}

void frmConsado::caricaFinestra() {
    for (QComboBox* c : findChildren<QComboBox*>())
        articles::finestre::colora(c, ctx().COLOREvoci);
    articles::finestre::colora(txtcla, ctx().COLOREvoci);
    util::CARICAposizioneform(*this, kPosizione);
    // Emptied before filling, because a second load of the window would otherwise add the entries
    // twice.
    for (QComboBox* c : findChildren<QComboBox*>())
        c->clear();
    // Entries carry their code at the end as --(X). ELABORAconsultazione and the query work with
    // the code, for instance L for the bookshop mode, so a change to the bracketed letter must be
    // made there too.
    modalita->addItems({s("Distributori --(D)"), s("Librerie --(L)")});
    modalita->setEditText(s("Distributori --(D)"));
    Escludi->addItems({s("Nessuna esclusione"), s("Testi in possesso  --(P)"), s("Testi consigliati  --(C)"),
                       s("Le nuove adozioni  --(N)")});
    Escludi->setEditText(s("Nessuna esclusione"));
    TIPOSCUOLA->addItems({s("Tutte --(T)"), s("Elemetari --(E)"), s("Medie --(M)"), s("Superiori --(S)"),
                          s("Università --(U)"), s("Private --(P)")});
    TIPOSCUOLA->setEditText(s("Tutte --(T)"));
    ORDine->addItems({s("Per codice --(C)"), s("Per descrizione --(D)"), s("Per autore --(A)"), s("Per scuola --(S)"),
                      s("Per codicecasa --(I)"), s("Per produttore --(P)"), s("Per produttore/autore --(/)"),
                      s("Per fornitore --(F)"), s("Per autore/descrizione/volume --(V)")});
    ORDine->setEditText(QString());
    if (ctx().DBazienda) {
        articles::finestre::esegui([this] {
            lookup::CARICAzona(*this, kNome);
            lookup::CARICAmateria(*this, kNome);
            registries::CARICAscuole(*this, kNome, QString());
            lookup::CARICAproduttori(*this, kNome);
            lookup::CARICAfornitori(*this, kNome);
        });
    }
    // The lists read from the database start on their first entry, or on none when nothing was
    // loaded, as happens without a company archive.
    for (QComboBox* c : {Produttore, Fornitore, zona, SCUOLA, MATERIA})
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    txtcla->clear();
    CHKstaRIGA->setChecked(false);
    ChKSALTAPRO->setChecked(false);
    parametri();
}

void frmConsado::Form_Unload() { util::SALVAposizioneform(*this, kPosizione); }

namespace {
// The window's height in twips: the list's state is the taller one, grown within the area the
// window lies in; the filters' state is the window's own size.
void altezza(QWidget& f, int twips) {
    const QSize voluta(0, twips / util::TWIPS_PER_PIXEL);
    // Only the list state reaches this threshold: parametri asks for 5000 twips,
    // CARICAlistaadozioni for 9090.
    if (twips >= 9090) {
        forms::crescePerLista(f, voluta);
    } else {
        forms::tornaAllaMisura(f);
        forms::dimensiona(f, voluta);
    }
}
} // namespace

// Puts the window in its filters state. It serves both the end of loading and the frame's
// filtriMostrati call, so it must not depend on a list being present.
void frmConsado::parametri() {
    mostraFiltri();
    abilitaTasti({5});
    altezza(*this, 5000);
    modalita->setFocus();
}

// True means the key was handled here. F8 and F9 differ only in the mode passed on, V for the
// preview and S for the print.
bool frmConsado::tasto(int k) {
    if (k != 8 && k != 9)
        return false;
    STAMPAconsultazione(k == 8 ? s("V") : s("S"));
    return true;
}

// Each click steps the class from 1 to 7 and round again: "3" becomes "4", "6" becomes "7", while
// "7", an empty box or a longer text such as "12" gives "1".
void frmConsado::txtcla_Click() {
    const int n = txtcla->text().toInt();
    txtcla->setText(txtcla->text().size() == 1 && n >= 1 && n <= 6 ? QString::number(n + 1) : s("1"));
}

void frmConsado::ELABORAconsultazione() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FiltriConsultazione f;
    f.modo = util::codiceVoce(modalita->currentText());
    f.zona = util::codiceVoce(zona->currentText());
    f.produttore = util::codiceVoce(Produttore->currentText());
    f.fornitore = util::codiceVoce(Fornitore->currentText());
    f.tipoScuola = util::codiceVoce(TIPOSCUOLA->currentText());
    // The entry for all types is no filter, so its code is replaced by an empty one.
    if (f.tipoScuola == QLatin1String("T"))
        f.tipoScuola.clear();
    f.scuola = util::codiceVoce(SCUOLA->currentText());
    f.materia = util::codiceVoce(MATERIA->currentText());
    f.esclusione = util::codiceVoce(Escludi->currentText()).toUpper();
    f.ordinamento = util::codiceVoce(ORDine->currentText()).toUpper();
    f.classe = txtcla->text().trimmed();
    f.saltaProduttore = ChKSALTAPRO->isChecked();
    f.codiceCasa = ctx().TIPOcodicestampa == QLatin1String("C");
    // Kept before the query runs, so the print and the column choice see these codes. They stay
    // set even when the query finds nothing.
    Xmodo = f.modo;
    filtri = f;
    std::vector<RigaConsultazione> righe;
    try {
        righe = adoptions::ELABORAconsultazione(*ctx().DBazienda, f);
    } catch (...) {
        // The override cursor is a stack: without this the wait cursor would stay on after a
        // failed query. The error itself goes on to the caller.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (righe.empty()) {
        MsgBox(s("Nessuna selezione."), dialogs::vbOKOnly);
        return;
    }
    if (!util::currentEdition().isFull()) {
        listaRidotta(righe);
        return;
    }
    CARICAlistaadozioni(righe);
}

void frmConsado::CARICAlistaadozioni(const std::vector<RigaConsultazione>& righe) {
    // A new list comes in the chosen order, whatever header sorted the previous one.
    LISta->setSortingEnabled(false);
    // Drops cells and headings but not the row and column counts, which are set again below.
    LISta->clear();
    const bool casa = filtri.codiceCasa;
    const bool librerie = Xmodo == QLatin1String("L");
    const std::vector<ColonnaConsultazione> colonne = colonneConsultazione(casa, librerie);
    QStringList titoli;
    for (const ColonnaConsultazione& c : colonne)
        titoli << c.titolo;
    LISta->setColumnCount(int(colonne.size()));
    LISta->setHorizontalHeaderLabels(titoli);
    for (int c = 0; c < int(colonne.size()); ++c) {
        LISta->setColumnWidth(c, colonne[size_t(c)].larghezza / util::TWIPS_PER_PIXEL);
        // A width of 0 in the column table marks a column that is present but not shown, so the
        // cell positions stay the same in both modes.
        LISta->setColumnHidden(c, colonne[size_t(c)].larghezza == 0);
    }
    LISta->setRowCount(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r) {
        const RigaConsultazione& x = righe[size_t(r)];
        // The first column shows testo, while the row's codice travels in the user data, since the
        // two are separate fields. The other ten cells come from sottovoci; value() gives an empty
        // text where an entry is missing, so each cell gets an item.
        auto* i = new QTableWidgetItem(x.testo);
        i->setData(Qt::UserRole, x.codice);
        LISta->setItem(r, 0, i);
        for (int c = 0; c < 10; ++c)
            LISta->setItem(r, c + 1, new QTableWidgetItem(x.sottovoci.value(c)));
    }
    // Columns are widened to their contents but not narrowed: one set to 80 pixels stays at 80 for
    // contents of 60 and grows to 120 for contents of 120.
    for (int c = 0; c < 10; ++c) {
        const int w = LISta->columnWidth(c);
        LISta->resizeColumnToContents(c);
        if (LISta->columnWidth(c) < w)
            LISta->setColumnWidth(c, w);
    }
    mostraLista();
    altezza(*this, 9090);
    if (LISta->rowCount() > 0)
        LISta->selectRow(0);
    LISta->setFocus();
}

// The pick list works on a recordset, while the rows exist only in memory, so they pass through a
// temporary table.
void frmConsado::listaRidotta(const std::vector<RigaConsultazione>& righe) {
    db::Database& db = *ctx().DBazienda;
    db.execute(s("CREATE TEMP TABLE IF NOT EXISTS consado_righe (CODICE TEXT, DESCRIZ TEXT, VOLUME TEXT, AUTORE TEXT, "
                 "EDITORE TEXT, SCUOLA TEXT, CLASSE TEXT, SEZIONI TEXT, NPC TEXT, DATA TEXT)"));
    // A table left by an earlier call that ended in an error would still hold its rows, and IF NOT
    // EXISTS would keep them.
    db.execute(s("DELETE FROM temp.consado_righe"));
    {
        // One transaction for all rows, since a commit for each insert would be much slower on a
        // long list.
        db::Transaction t(db);
        for (const RigaConsultazione& r : righe) {
            // testo and the first nine sottovoci fill the ten columns in the order of the CREATE
            // TABLE; the headings, field names and widths below follow that same order.
            QVariantList v{r.testo};
            for (int c = 0; c < 9; ++c)
                v << r.sottovoci.value(c);
            db.execute(s("INSERT INTO temp.consado_righe VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), v);
        }
        t.commit();
    }
    lookup::frmHelpanag& h = lookup::helpanag();
    h.NOMEFORM = s("CONS-ADO");
    h.Intestazionetabella = s("Codice|Descrizione|Vol|Autore|Edit.|Scuola|Cl|Sezioni|NPC|Data");
    h.NOMcampi = s("CODICE|DESCRIZ|VOLUME|AUTORE|EDITORE|SCUOLA|CLASSE|SEZIONI|NPC|DATA");
    h.LUNcampo = {13, 40, 3, 15, 6, 10, 3, 10, 4, 9};
    h.TIPcampi = QStringList(10, s("C"));
    h.RITcampo = 0;
    h.UNIFICA_codice = false;
    h.MIORS = db.openRecordset(s("SELECT * FROM temp.consado_righe"));
    h.setWindowTitle(s("Consultazione adozioni"));
    h.Show(true);
    // Dropped only after Show has returned, because the pick list reads its rows from this table.
    db.execute(s("DROP TABLE IF EXISTS temp.consado_righe"));
}

void frmConsado::LISta_ColumnClick(int colonna) {
    // The direction is switched before sorting and is shared by all columns, so the first header
    // click of a program run sorts descending.
    ORDINEdiscendente = !ORDINEdiscendente;
    LISta->sortItems(colonna, ORDINEdiscendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmConsado::STAMPAconsultazione(QString modo) {
    modo = modo.toUpper();
    // A mode other than S becomes V, so an unexpected value previews instead of printing.
    if (modo != QLatin1String("S"))
        modo = s("V");
    const QString descrizione = descrizioneFiltri(filtri);
    db::Recordset ditta = ctx().DBazienda->openRecordset(s(" SELECT * FROM VLM_DITT "));
    setEnabled(false);
    print::STAmpe(modo, s("STAADOZ"), QString(), 1, s("STAADOZ"), &ditta, &ditta, &ditta, ctx().STAMPANTEcorrente, s("V"),
                     s("0"), s("0"), false, false, descrizione, &ditta);
    // Clicks and keys given during the print are delivered while the window is still disabled, so
    // they start nothing in it.
    QApplication::processEvents();
    setEnabled(true);
    LISta->setFocus();
}

void frmConsado::invio(QWidget* target) {
    // Enter may come from the edit line inside a combo, so the parents are climbed until a combo
    // or the window is reached.
    QWidget* campo = target;
    while (campo && campo != this && !qobject_cast<QComboBox*>(campo))
        campo = campo->parentWidget();
    struct Controllo {
        QComboBox* box;
        const char* tipo;
        const char* lista;
    } controlli[] = {{Fornitore, "FORNIT", ""}, {Produttore, "PRODUT", ""}, {SCUOLA, "SCUOLA", ""}, {zona, "CODZONA", "CZ"},
                     {MATERIA, "CODMATE", "MA"}};
    for (const Controllo& c : controlli)
        if (campo == c.box) {
            QString tipo = s(c.tipo);
            QString voce;
            articles::finestre::esegui([&] { voce = registries::CONTROLLAcombobox(tipo, c.box->currentText(), s(c.lista)); });
            c.box->setEditText(voce);
            // An empty result clears the box and moves the focus one field on; an accepted entry
            // moves it two.
            focusNextField(target);
            if (!voce.isEmpty())
                focusNextField(focusWidget());
            return;
        }
    focusNextField(target);
}

bool frmConsado::eventFilter(QObject* o, QEvent* e) {
    if (o == txtcla && e->type() == QEvent::MouseButtonRelease)
        txtcla_Click();
    // The release is only observed: the box still gets the event.
    return Form::eventFilter(o, e);
}

} // namespace velmo::adoptions
