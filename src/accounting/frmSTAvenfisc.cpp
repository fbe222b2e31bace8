/*
 * Lets the user filter fiscal sales, lists them and turns the listed rows into a file. F5 arrives
 * through ELABORA: the filter boxes are read and checked, the rows are loaded into modello and the
 * window passes from its filter page to its list page. F6 is handled wholly in tasto, while F8 and
 * F9 go on to the frame only when modello holds rows. The file takes its rows from modello but its
 * year, quarter and intermediary from the boxes as they stand when F6 is pressed.
 */
#include "accounting/frmSTAvenfisc.h"

#include "accounting/file_telematico.h"
#include "articles/finestre.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/finestra_elenco.h"
#include "platform/qtapp.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

namespace velmo::accounting {

namespace {
// Decoded as UTF-8 because some messages hold accented letters, such as "già".
QString S(const char* t) { return QString::fromUtf8(t); }
// The position is saved under this key on closing and looked up under it on opening, so both calls
// must use the same one.
const QString kPosizione = QStringLiteral("STAvenfisc");
} // namespace

frmSTAvenfisc::frmSTAvenfisc()
    // F10 has no action in either state: its bare key stays disabled on the list as well.
    : FinestraElenco(S("frmSTAvenfisc"), {S("STA-INVENT"), S("STAVENFIS"), QString(), {3, 6, 8, 9}, {5}, true,
                                          articles::finestre::esegui}) {
    setupUi(this);
    for (QLineEdit* d : {txtdat1, txtdat2})
        caselle::dichiara(d, caselle::Regola::data());
    setObjectName(S("frmSTAvenfisc"));
    preparaCornice(parametri, COrpo);
    tastiSenzaFuoco();
    modello.impostaColonne(colonneVendite());
    modello.preparaVista(*COrpo);
    // The sort goes through COrpo_ColumnClick, which keeps the direction in ordine.
    connect(COrpo->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { COrpo_ColumnClick(c); });
    connect(COrpo, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            MsgBox(modello.riga(i.row()).tag, dialogs::vbOKOnly);
    });
    // A date box entered is typed over whole.
    campi_ = std::make_unique<forms::Campi>(*this);
    // The selection waits for the event loop: made at once, it would be undone by the mouse press
    // that brings the focus.
    for (QLineEdit* d : {txtdat1, txtdat2})
        campi_->dichiara({d, [d] { QTimer::singleShot(0, d, [d] { d->selectAll(); }); }, {}});
    for (QWidget* w : std::initializer_list<QWidget*>{TXTPROV, txtanno, txttrim, INTERmediario})
        campi_->segui(w);
    campi_->entraAllApertura(); // the field the window opens on is entered too
    // The year follows a valid start date.
    connect(txtdat1, &QLineEdit::textChanged, this, [this] {
        // Fewer than eight characters are not parsed, so a date being typed leaves the year alone;
        // 15/03/2023 puts 2023 in txtanno. The signal also comes when the code sets the box, which
        // is how AZZERAdati fills the year.
        const QString t = txtdat1->displayText().trimmed();
        const QDate d = t.size() >= 8 ? vb::parseDate(t) : QDate();
        if (d.isValid())
            txtanno->setText(QString::number(d.year()));
    });
}

void frmSTAvenfisc::caricaFinestra() {
    if (ctx().DBazienda)
        util::CARICAposizioneform(*this, kPosizione);
    // Emptied first, or a second opening would add the same intermediaries again.
    INTERmediario->clear();
    if (ctx().DBazienda)
        INTERmediario->addItems(CARICAintermediario(*ctx().DBazienda));
    // No intermediary is preselected; leggeParametri then passes an empty one.
    INTERmediario->setCurrentIndex(-1);
    for (QLineEdit* e : {txtdat1, txtdat2, TXTPROV, txtanno, txttrim})
        articles::finestre::colora(e, ctx().COLOREvoci);
    articles::finestre::colora(INTERmediario, ctx().COLOREvoci);
    ordine = 0;
    modello.svuota();
    setWindowTitle(S("Consultazione vendite fiscali"));
    AZZERAdati();
}

void frmSTAvenfisc::Form_Activate() {
    // The focus is set once the pending events are done. The window may have been hidden by then,
    // hence the check inside.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        if (listaMostrata)
            COrpo->setFocus();
        else
            txtdat1->setFocus();
    });
}

void frmSTAvenfisc::Form_Unload() {
    if (ctx().DBazienda)
        util::SALVAposizioneform(*this, kPosizione);
}

// True means the key is dealt with here, false leaves it to the frame. F8 and F9 are stopped when
// there is no row to print; with no company open they are stopped without a message.
bool frmSTAvenfisc::tasto(int k) {
    if (k == 6) {
        CREAfiletelematico();
        return true;
    }
    if ((k != 8 && k != 9) || (ctx().DBazienda && modello.conta() > 0))
        return false;
    if (ctx().DBazienda) {
        MsgBox(S("Attenzione: Nessuna vendita da stampare."), dialogs::vbOKOnly);
        COrpo->setFocus();
    }
    return true;
}

void frmSTAvenfisc::filtriMostrati() {
    IMPOSTAtastiparametri();
    txtdat1->setFocus();
}

// Proposes the whole year before the working date's, or before today's if that date is not valid:
// with 10/02/2024 the boxes get 01/01/2023 and 31/12/2023.
void frmSTAvenfisc::AZZERAdati() {
    const int anno = ctx().DATAlavoro.isValid() ? ctx().DATAlavoro.year() - 1 : today().year() - 1;
    txtdat1->setText(S("01/01/") + QString::number(anno));
    txtdat2->setText(S("31/12/") + QString::number(anno));
    TXTPROV->clear();
    txttrim->clear();
    IMPOSTAtastiparametri();
}

// Rewrites all twelve captions, so the one IMPOSTAtastilista gives F6 does not stay on the filter
// page. Index 0 is Esc, the others are the F key of that number; only Esc and F5 are left enabled.
void frmSTAvenfisc::IMPOSTAtastiparametri() {
    static const char* didascalie[12] = {"&Esc per finire", "F&1", "F&2", "F&3", "F&4", "F&5 Elabora",
                                         "F&6", "F&7", "F&8", "F&9", "F1&0", "&F11"};
    for (int k = 0; k <= 11; ++k) {
        keyButton(k)->setText(S(didascalie[k]));
        keyButton(k)->setEnabled(k == 0 || k == 5);
    }
    mostraFiltri();
    adattaAltezza(*this);
}

void frmSTAvenfisc::IMPOSTAtastilista() {
    mostraLista();
    CMDF6->setText(S("F&6 Crea file telematico"));
}

ParametriVendite frmSTAvenfisc::leggeParametri() const {
    ParametriVendite p;
    p.txtdat1 = txtdat1->displayText();
    p.txtdat2 = txtdat2->displayText();
    // Without a chosen entry the filter is empty, whatever text the combo shows.
    p.intermediario = INTERmediario->currentIndex() >= 0 ? INTERmediario->currentText() : QString();
    p.provincia = TXTPROV->text();
    p.anno = txtanno->text();
    p.trimestre = txttrim->text();
    return p;
}

void frmSTAvenfisc::ELABORAvendite() {
    if (!ctx().DBazienda)
        return;
    ParametriVendite p = leggeParametri();
    // CONTROLLAvendite may change the dates in p. The copies tell which box to rewrite, and this
    // is done before the error is looked at, so the user sees the dates that were judged.
    const QString prima1 = p.txtdat1, prima2 = p.txtdat2;
    const auto errore = CONTROLLAvendite(p, ctx().DATAlavoro.isValid() ? ctx().DATAlavoro : today());
    if (p.txtdat1 != prima1)
        txtdat1->setText(p.txtdat1);
    if (p.txtdat2 != prima2)
        txtdat2->setText(p.txtdat2);
    if (errore) {
        MsgBox(errore->messaggio, dialogs::vbOKOnly);
        // The error carries the object name of the box at fault; if no widget has that name, the
        // focus stays where it is.
        if (QWidget* w = findChild<QWidget*>(errore->campo))
            w->setFocus();
        return;
    }
    VenditeFiscali v;
    {
        qtapp::Clessidra clessidra;
        // The boxes are read again instead of using p, because a start date written back above may
        // have changed txtanno as well.
        v = CARICAvendite(*ctx().DBazienda, leggeParametri());
    }
    if (v.record == 0) {
        MsgBox(S("Nessuna selezione."), dialogs::vbOKOnly);
        txtdat1->setFocus();
        return;
    }
    setWindowTitle(S("Consultazione vendite articoli fiscali. (") + QString::number(v.record) + S(" Record)"));
    modello.impostaRighe(std::move(v.righe));
    IMPOSTAtastilista();
    adattaAltezza(*this);
    if (modello.conta() > 0)
        COrpo->selectRow(0);
    COrpo->setFocus();
}

void frmSTAvenfisc::COrpo_ColumnClick(int colonna) {
    // One flag serves all the columns: after opening, a click on column 2 sorts with true and a
    // following click on column 5 with false.
    ordine = ordine == 1 ? 0 : 1;
    modello.ordina(colonna, ordine == 1);
}

void frmSTAvenfisc::CREAfiletelematico() {
    if (!ctx().DBazienda)
        return;
    const QString cartella = files::joinWin(ctx().PERCORSOazienda, S("altridati"));
    // toLower acts on the whole prompt, folder included; cartella, used for writing, keeps its
    // case.
    const QString domanda = (S("Il file verrà creato nella cartella ") + S("\r\n\r\n") + ctx().PERCORSOazienda +
                             S("\\altridati") + S("\r\n\r\n") + S("Nome del file da generare: "))
                                .toLower();
    // The proposed name joins the year box, for instance VenFisc2023. Cancelling or leaving the
    // name empty ends here with nothing written.
    const auto risposta =
        InputBox(domanda, S("Velmo -  Generazione file telematico"), S("VenFisc") + txtanno->text());
    if (!risposta || risposta->isEmpty())
        return;
    if (const auto rifiuto = CONTROLLAnomefile(*risposta)) {
        MsgBox(*rifiuto, dialogs::vbOKOnly);
        return;
    }
    // A file sent or kept before is not replaced without a word.
    const QString percorso = files::joinWin(cartella, *risposta + S(".txt"));
    // No is the default button, so a plain Enter keeps the existing file.
    if (files::fileExists(percorso) &&
        MsgBox(S("Attenzione: Il file ") + percorso + S(" esiste già. Si vuole sostituirlo ?"),
               dialogs::vbYesNo | dialogs::vbQuestion | dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    QString codice = INTERmediario->currentText();
    codice = util::ESTRAEcodicelista(codice, false);
    FileTelematico f;
    {
        qtapp::Clessidra clessidra;
        // The rows are passed as modello holds them; the sales are not selected again from the
        // filters.
        f = COMPONEfile(*ctx().DBazienda, codice, txtanno->text(), txttrim->text(), modello.righe());
    }
    // Warnings are shown and the work goes on; only errore stops it, before anything reaches the
    // disk.
    for (const QString& avviso : f.avvisi)
        MsgBox(avviso, dialogs::vbOKOnly);
    if (!f.errore.isEmpty()) {
        MsgBox(f.errore, dialogs::vbOKOnly);
        return;
    }
    QString errore;
    // The name is passed without its extension; percorso, which has it, serves the existence check
    // and the messages.
    if (!SCRIVEfiletelematico(cartella, *risposta, f.dati, &errore))
        MsgBox(errore, dialogs::vbOKOnly);
    else
        MsgBox(S("File telematico creato: ") + percorso + S(" (record di dettaglio: ") + QString::number(f.dettagli) +
                   S(")."),
               dialogs::vbOKOnly | dialogs::vbInformation);
}

} // namespace velmo::accounting
