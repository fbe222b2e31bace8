/*
 * Runs an order print window of two pages: filters choose order lines, and the list page corrects,
 * checks, moves back and prints them. Buttons and keys meet in ESEGUEtasto, which picks the action
 * by the page in view. CARICAlista builds three things from one reading and keeps them together:
 * the rows in righe_, the recordset RSordini for the print, and the table, whose first cells hold
 * indexes into righe_. Corrections write the archive first and then the row and its cell. An
 * effective print gathers its writes and files, keeps them only if the run succeeded, and then
 * leaves the list, since its lines have changed state.
 */
#include "orders/frmStaord.h"

#include "lookup/combo_attributi.h"
#include "articles/finestre.h"
#include "articles/liste_articolo.h"
#include "lookup/codici.h"
#include "lookup/combo.h"
#include "orders/barra_ordini.h"
#include "orders/file_ordini.h"
#include "platform/dimensioni.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/printer_run.h"
#include "platform/qtapp.h"
#include "platform/vb.h"
#include "registries/tabelle_codici.h"
#include "util/module1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QStorageInfo>
#include <QTableWidget>

#include <optional>

namespace velmo::orders {

using vb::Currency;

namespace {
const QString kNome = QStringLiteral("frmStaord");
const QString kPosizione = QStringLiteral("STAMPAORDINI");
QString s(const char* t) { return QString::fromUtf8(t); }
// The first cell of a shown line keeps its index in righe_ under this role; Qt::UserRole itself
// holds the article code. Sorting moves the cells, so a shown position alone doesn't tell which
// row it is.
constexpr int kIndiceRiga = Qt::UserRole + 1;

// The position gives the export digit: entry 0 is kind 1, entry 6 is kind 7. Form_Load and
// IMPOSTAtipoesportazione both count on it, so a new kind may only go at the end, with the array
// size and the limits of 7 raised. The closing space parts the caption from the code appended to
// it.
const char* const kEsportazioni[7] = {"Velmo ", "Gruppo RCS ", "Zanichelli ", "PBM ", "Siculiana ", "Peterbook ",
                                      "Loescher "};

db::Database& archivio() { return *ctx().DBazienda; }
QString principale() { return ctx().DEPOSITOprincipale.isEmpty() ? s("DP") : ctx().DEPOSITOprincipale; }
// Works on a copy, so the combo's own text stays as typed. An empty result means no code: the
// filters read it as no restriction, and CARICAlista refuses it when the combo still shows text.
QString codice(const QComboBox* c) {
    QString t = c->currentText();
    return util::ESTRAEcodicelista(t, false);
}
} // namespace

frmStaord::frmStaord() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    preparaBarraOrdini(*this, AZIONI, nullptr);
    // The list state's captions are long: three rows of four.
    keyBar()->setRows(3);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->verticalHeader()->setVisible(false);
    lista->setWordWrap(false);
    connect(lista->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { lista_ColumnClick(c); });
    connect(lista, &QTableWidget::cellClicked, this, [this](int, int) { didascaliaRiga(); });
    preparaTasti();
    // activated comes from the user's choice and not from setEditText, which is why validaCombo
    // calls the same method itself after writing the checked text.
    connect(Fornitore, QOverload<int>::of(&QComboBox::activated), this, [this](int) { IMPOSTAtipoesportazione(); });
    // The box that changed is passed along because vincoli lets the latest click win and adapts
    // the others to it.
    for (QCheckBox* c : {chkdatra, chktra, chkeffesi, chkeffeno})
        connect(c, &QCheckBox::toggled, this, [this, c](bool) { vincoli(c); });
    // Ticking asks for the correction file and unticking forgets it. If the choice is cancelled,
    // SELEZIONAfile unticks the box, which comes back here with si false and clears the path once
    // more, without harm.
    connect(chkrett, &QCheckBox::toggled, this, [this](bool si) {
        if (vincoliInCorso_)
            return;
        if (si)
            SELEZIONAfile();
        else
            FILErettifica.clear();
    });
}

frmStaord& staord() { return *forms::instance<frmStaord>(kNome); }

// --- opening and closing ---------------------------------------------------------------------------

void frmStaord::Form_Load() {
    qtapp::Clessidra clessidra;
    if (QWidget* p = QApplication::activeWindow(); p && p != this)
        setWindowIcon(p->windowIcon());
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : findChildren<QComboBox*>())
        articles::finestre::colora(c, ctx().COLOREvoci);
    if (ctx().DBazienda)
        util::CARICAposizioneform(*this, kPosizione);
    // The print form starts from the context's setting; cambiaStampante may replace it for this
    // window, and stampa uses the member.
    MODULOordine = ctx().PRGSTAordini;
    STAMPANTEiniziale = ctx().STAMPANTEcorrente;
    frmordini->setTitle(QString());
    frmordini->setVisible(false);
    CODICECASAiniziale = ctx().CODICECASAordini;
    // Emptied before filling, so that loading the window again doesn't list entries twice;
    // LEGGE_drive too adds its first entry only to an empty combo.
    for (QComboBox* c : findChildren<QComboBox*>())
        c->clear();
    TipoEspor->addItem(s("Nessuna esportazione"));
    for (int i = 0; i < 7; ++i)
        TipoEspor->addItem(s(kEsportazioni[i]) + lookup::CODICExlista(QString::number(i + 1)));
    // setEditText has no effect on a combo that isn't editable, so this must come before the loop
    // that blanks the texts.
    TipoEspor->setEditable(true);
    for (QComboBox* c : {Produttore, Fornitore, Gruppo, Categorie, TipoEspor})
        c->setEditText(QString());
    if (ctx().DBazienda) {
        lookup::CARICAproduttori(*this, kNome);
        lookup::CARICAfornitori(*this, kNome);
        lookup::CARICAcategoria(*this, kNome);
        lookup::CARICAgruppo(*this, kNome);
    }
    LEGGE_drive();
    // The guard keeps vincoli and the correction file handler from reacting while the boxes are
    // set one by one. The values must therefore agree by themselves: lines to transmit, simulated
    // print, page break on.
    vincoliInCorso_ = true;
    chkdatra->setChecked(true);
    chktra->setChecked(false);
    chkeffesi->setChecked(false);
    chkeffeno->setChecked(true);
    chkcam->setChecked(true);
    vincoliInCorso_ = false;
    IMPOSTAtastiparametri();
    FILErettifica.clear();
    ORDine->addItems(ordinamentiStaord());
    ORDine->setEditable(true);
    // With no current item and a prompt as its text, the combo makes opzioni() return -1 for the
    // sort order until the user picks one.
    ORDine->setCurrentIndex(-1);
    ORDine->setEditText(s("TIPO ORDINAMENTO DEI DATI"));
    impostaAltezza(6450);
}

void frmStaord::Form_Activate() { (paginaLista() ? static_cast<QWidget*>(lista) : Fornitore)->setFocus(); }

// The house code in the context is shared with other code, so the value found at load is put back.
// Position is saved only with an archive open, under the same condition as its loading.
void frmStaord::Form_Unload() {
    if (ctx().DBazienda)
        util::SALVAposizioneform(*this, kPosizione);
    ctx().CODICECASAordini = CODICECASAiniziale;
    RSordini.reset();
}

// Heights come in twips, 1440 to the inch: at 96 dpi 6450 gives 430 pixels and 9090 gives 606.
// CARICAlista and tornaParametri swap the two frames before calling this, so that the layout
// activated here measures the page about to be seen.
void frmStaord::impostaAltezza(int twips) {
    if (layout())
        layout()->activate();
    // Grown for its list within the area it lies in; back at its own size for the filters.
    const QSize voluta(0, twips * logicalDpiY() / 1440);
    if (paginaLista()) {
        forms::crescePerLista(*this, voluta);
    } else {
        forms::tornaAllaMisura(*this);
        forms::dimensiona(*this, voluta);
    }
}

// --- key bars and keys -----------------------------------------------------------------------------

void frmStaord::IMPOSTAtastiparametri() {
    static const char* const kTesti[12] = {"&Esc per finire", "F&1", "F&2 Visualizza file ordini", "F&3", "F&4",
                                           "F&5 Elabora", "F&6", "F&7", "F&8", "F&9", "F&10", "F&11"};
    for (int k = 0; k <= 11; ++k) {
        keyBar()->button(k)->setText(s(kTesti[k]));
        // This is the real lock on the keys and not only their look: ESEGUEtasto refuses a key
        // whose button is disabled. A new action on the filter page needs its number here.
        keyBar()->button(k)->setEnabled(k == 0 || k == 2 || k == 5);
    }
}

void frmStaord::IMPOSTAtastilista() {
    // Taken from the listing and not from the check box, so captions and actions match the lines
    // actually loaded.
    const bool dt = daTrasmettereLista_;
    const QString testi[12] = {
        s("&Esc per finire"),
        dt ? s("F&1 Elimina quantità    da ordinare") : s("F&1 Elimina quantità    ordinate"),
        dt ? s("F&2") : s("F&2 Riporta articoli in       ' Ordini da trasmettere '"),
        s("F&3 Cambia modulo di stampa o stampante"),
        s("F&4 Verifica ordini con prenotazioni"),
        s("F&5 Visualizza prenotazioni"),
        dt ? s("F&6 Modifica quantità   da ordinare ") : s("F&6 Modifica quantità   ordinate "),
        s("F&7 Visualizza adozioni"),
        s("F&8 Anteprima di stampa"),
        s("F&9 Stampa"),
        s("F1&0"),
        s("&F11")};
    for (int k = 0; k <= 11; ++k) {
        keyBar()->button(k)->setText(testi[k]);
        // F2 stays off on lines still to transmit, since it moves sent lines back to that state.
        // F10 and F11 have no action in ESEGUEtasto.
        keyBar()->button(k)->setEnabled(k <= 9 && !(k == 2 && dt));
    }
}

void frmStaord::preparaTasti() {
    // Every key acts as its button says (ESEGUEtasto reads it).
    std::vector<forms::Tasto> tasti;
    for (int k = 0; k <= 11; ++k)
        tasti.push_back(forms::Tasto::sempreAttivo(k, [this, k] { ESEGUEtasto(k); }));
    // The window owns the key table; the keyboard gets a plain pointer to it, so tasti_ must not
    // be replaced without calling setTastiera again.
    tasti_ = std::make_unique<forms::Tasti>(*this, nullptr, std::move(tasti));
    setTastiera(tasti_.get());
    // Enter moves on from every field but the list, which keeps it; a supplier, producer,
    // category or group is checked first.
    campi_ = std::make_unique<forms::Campi>(*this);
    const QList<QComboBox*> verificate{Fornitore, Produttore, Categorie, Gruppo};
    for (QWidget* w : findChildren<QWidget*>()) {
        // Fields that don't take focus by Tab are left out, as are the list with its inner widgets
        // and the key bar, which handle Enter themselves.
        if (!(w->focusPolicy() & Qt::TabFocus) || w == lista || lista->isAncestorOf(w) || keyBar()->isAncestorOf(w))
            continue;
        // An editable combo holds a line edit that is a child widget too. For the four checked
        // combos only the combo itself is declared, so that Enter runs validaCombo and not the
        // plain move to the next field.
        if (auto* c = qobject_cast<QComboBox*>(w->parentWidget()); c && verificate.contains(c))
            continue;
        forms::Campo campo{w, {}, {}};
        if (auto* c = qobject_cast<QComboBox*>(w); c && verificate.contains(c))
            campo.invio = [this, c] { validaCombo(c); };
        else
            campo.invio = [this, w] { focusNextField(w); };
        campi_->dichiara(campo);
    }
    campi_->entraAllApertura(); // the field the window opens on is entered too
}

// Finds the combo's row in the table for its code type and list, replaces the text with what
// CONTROLLAcombobox returns, and moves on. A combo that isn't in the table is ignored, so one
// added to verificate in preparaTasti must be added here as well.
void frmStaord::validaCombo(QComboBox* c) {
    struct T {
        QComboBox* c;
        const char* tipo;
        const char* lista;
    } const tabella[] = {{Fornitore, "FORNIT", ""}, {Produttore, "PRODUT", ""}, {Categorie, "CODCATE", "CA"},
                         {Gruppo, "CODGRUP", "CM"}};
    for (const T& t : tabella) {
        if (t.c != c)
            continue;
        QString tipo = s(t.tipo);
        articles::finestre::esegui([&] { c->setEditText(registries::CONTROLLAcombobox(tipo, c->currentText(), s(t.lista))); });
        if (c == Fornitore)
            IMPOSTAtipoesportazione();
        // An empty field moves the focus one step and a filled one two. The second step starts
        // from the widget that got the focus in the first, or from the combo if none has it.
        focusNextField(c);
        if (!c->currentText().isEmpty())
            focusNextField(QApplication::focusWidget() ? QApplication::focusWidget() : c);
    }
}

// The order and print kinds hold each other: the effective print always works on the lines to
// transmit.
void frmStaord::vincoli(QCheckBox* cambiata) {
    // Each setChecked below fires toggled and would call this again; without the guard the two
    // boxes of a pair would keep answering each other.
    if (vincoliInCorso_)
        return;
    vincoliInCorso_ = true;
    const bool si = cambiata->isChecked();
    // Each pair holds exactly one tick, also when the user unticks: clearing chkdatra sets chktra.
    if (cambiata == chkdatra || cambiata == chktra) {
        (cambiata == chkdatra ? chktra : chkdatra)->setChecked(!si);
    } else {
        (cambiata == chkeffesi ? chkeffeno : chkeffesi)->setChecked(!si);
    }
    // Sent lines and effective print can't go together, and the last click wins. With chktra on,
    // ticking chkeffesi switches the lines to chkdatra; with chkeffesi on, ticking chktra sends
    // the print back to simulated.
    if (chktra->isChecked() && chkeffesi->isChecked()) {
        if (cambiata == chkeffesi || cambiata == chkeffeno) {
            chkdatra->setChecked(true);
            chktra->setChecked(false);
        } else {
            chkeffesi->setChecked(false);
            chkeffeno->setChecked(true);
        }
    }
    // Choosing the effective print proposes the page break per supplier. chkcam isn't tied to this
    // method, so the user can still clear it afterwards.
    if (chkeffesi->isChecked() && (cambiata == chkeffesi || cambiata == chkeffeno))
        chkcam->setChecked(true);
    vincoliInCorso_ = false;
}

// The single entry for buttons and keys. Esc goes back one level, from the list to the filters and
// from the filters out of the window, and restores the context's house code in both cases.
void frmStaord::ESEGUEtasto(int k) {
    if (!keyBar()->button(k)->isEnabled())
        return;
    if (k == 0) {
        ctx().CODICECASAordini = CODICECASAiniziale;
        if (paginaLista())
            tornaParametri();
        else
            Unload();
        return;
    }
    if (!paginaLista()) {
        if (k == 2)
            VISUALIZZAfileordini();
        else if (k == 5)
            articles::finestre::esegui([this] { CARICAlista(); });
        QCoreApplication::processEvents();
        return;
    }
    // Null when the list has no current row; the two cases that use it test it first, the others
    // look the row up themselves.
    const RigaStaord* r = riga(lista->currentRow());
    switch (k) {
    case 1:
        articles::finestre::esegui([this] { ELIMINAquantita(); });
        lista->setFocus();
        break;
    case 2:
        articles::finestre::esegui([this] { RIPORTAarticoli(); });
        break;
    case 3:
        cambiaStampante();
        break;
    case 4:
        articles::finestre::esegui([this] { VERIFICAprenotazioni(); });
        break;
    case 5:
        if (r) {
            // Copied because r points into righe_, which the opened window could outlive if the
            // list were cleared or loaded again meanwhile.
            const QString c = r->codice;
            articles::finestre::esegui([c] { articles::VEDEprenotazioni(c, QString(), false); });
        }
        lista->setFocus();
        break;
    case 6:
        articles::finestre::esegui([this] { MODIFICAquantita(); });
        lista->setFocus();
        break;
    case 7:
        if (r) {
            const QString c = r->codice;
            articles::finestre::esegui([c] { articles::VEDEadozioni(c, QString(), false); });
        }
        lista->setFocus();
        break;
    case 8:
        // "V" is the preview on screen and "S" the printer; stampa tells by this letter whether
        // the writes can be taken back.
        stampa(s("V"));
        break;
    case 9:
        stampa(s("S"));
        break;
    default:
        break;
    }
    QCoreApplication::processEvents();
}

// Drops the recordset, the table and the rows together, because the cells' indexes mean nothing
// without righe_. The filters are left as they were, so F5 can build the list again.
void frmStaord::tornaParametri() {
    showNormal();
    IMPOSTAtastiparametri();
    RSordini.reset();
    lista->clear();
    lista->setRowCount(0);
    righe_.clear();
    frmordini->setVisible(false);
    frmparametri->setVisible(true);
    impostaAltezza(6450);
    keyBar()->button(0)->setFocus();
    setWindowTitle(s("Stampa ordini"));
}

// --- the list --------------------------------------------------------------------------------------

OpzioniStaord frmStaord::opzioni() const {
    OpzioniStaord o;
    o.produttore = codice(Produttore);
    o.fornitore = codice(Fornitore);
    o.categoria = codice(Categorie);
    o.gruppo = codice(Gruppo);
    // The combo is editable, and typing leaves currentIndex where it was. The index counts only
    // while the text is still that of its item: item 2 with its text altered gives -1, as the
    // opening prompt does.
    o.ordinamento = ORDine->currentIndex() >= 0 && ORDine->currentText() == ORDine->itemText(ORDine->currentIndex())
                        ? ORDine->currentIndex()
                        : -1;
    o.daTrasmettere = chkdatra->isChecked();
    o.effettiva = chkeffesi->isChecked();
    o.saltoFornitore = chkcam->isChecked();
    o.barcode = chknocodcasa->isChecked();
    o.materialeVario = CHKFORLIBR->isChecked();
    o.senzaDecimali = CHKDECIMALI->isChecked();
    o.prezzoVendita = chkprezzovendita->isChecked();
    o.ricalcolaPrenotazioni = chkverpre->isChecked();
    o.codicecasaOrdini = ctx().CODICECASAordini;
    o.deposito = principale();
    return o;
}

// Goes from the shown position to the row through the index in the first cell. After three rows
// are sorted in reverse, position 0 carries index 2 and gives righe_[2]. Null stands for no such
// line. The pointer holds only until righe_ is filled or cleared again.
const RigaStaord* frmStaord::riga(int posizione) const {
    const QTableWidgetItem* i = posizione >= 0 ? lista->item(posizione, 0) : nullptr;
    if (!i)
        return nullptr;
    const int n = i->data(kIndiceRiga).toInt();
    return n >= 0 && n < righe_.size() ? &righe_[n] : nullptr;
}

QString frmStaord::cella(int posizione, int colonna) const {
    const QTableWidgetItem* i = lista->item(posizione, colonna);
    return i ? i->text() : QString();
}

void frmStaord::spunta(int posizione, bool si) {
    if (QTableWidgetItem* i = lista->item(posizione, 0)) {
        i->setCheckState(si ? Qt::Checked : Qt::Unchecked);
        // Ticking also selects and scrolls, which lets the long loops show how far they are;
        // unticking leaves the current row where it is.
        if (si) {
            lista->setCurrentCell(posizione, 0);
            lista->scrollToItem(i);
        }
    }
}

// Checks the filters, reads the lines and only then replaces the list. Each early return comes
// before righe_, RSordini and the pages are touched, so a refused filter, an unreadable correction
// file or an empty result leaves the window on its filters.
void frmStaord::CARICAlista() {
    db::Database& db = archivio();
    // The page break choice goes through the archive: stampa reads vlm_ditt and hands that record
    // to the print. A simulated run leaves the stored choice alone.
    if (chkeffesi->isChecked())
        db.execute(s("UPDATE vlm_ditt SET SALTOCARCF = ?"), {chkcam->isChecked() ? s("S") : s("N")});
    struct Controllo {
        QComboBox* c;
        const char* tipo;
        const char* lista;
        const char* tutti;
        const char* messaggio;
    } const controlli[] = {
        {Produttore, "PRODUT", "", "TUTTI I PRODUTTORI", "Attenzione: Codice produttore inesistente."},
        {Fornitore, "FORNIT", "", "TUTTI I FORNITORI", "Attenzione: Codice fornitore inesistente."},
        {Categorie, "CODCATE", "CA", "TUTTE LE CATEGORIE", "Attenzione: Codice categoria inesistente."},
        {Gruppo, "CODGRUP", "CM", "TUTTI I GRUPPI", "Attenzione: Codice gruppo inesistente."},
    };
    for (const Controllo& k : controlli) {
        QString tipo = s(k.tipo);
        const QString verificato = registries::CONTROLLAcombobox(tipo, k.c->currentText(), s(k.lista));
        // An empty answer keeps what was typed, so that the next loop can refuse it with a message
        // instead of taking it for no filter.
        if (!verificato.isEmpty())
            k.c->setEditText(verificato);
    }
    for (const Controllo& k : controlli) {
        // The "all" entry becomes an empty text, which filters nothing. After that, text without a
        // code is a mistake: "TUTTI I GRUPPI" passes, while a word that yields no code stops here
        // with the focus on its combo.
        if (k.c->currentText().trimmed().toUpper() == QLatin1String(k.tutti))
            k.c->setEditText(QString());
        if (codice(k.c).isEmpty() && !k.c->currentText().isEmpty()) {
            MsgBox(s(k.messaggio), dialogs::vbOKOnly);
            QCoreApplication::processEvents();
            k.c->setFocus();
            return;
        }
    }
    // Read only now, after the combos hold their checked texts.
    const OpzioniStaord o = opzioni();
    QList<Rettifica> rettifica;
    if (!FILErettifica.isEmpty()) {
        // Every line that cannot be used is said, not left out quietly.
        const FileRettifica f = leggeRettifica(FILErettifica);
        if (!f.letto) {
            MsgBox(s("Attenzione: impossibile leggere il file di rettifica ") + FILErettifica + s("."), dialogs::vbOKOnly);
            return;
        }
        // Discarded lines only bring a warning and the usable ones go on; an unreadable file stops
        // the load above.
        if (!f.scartate.isEmpty())
            MsgBox(s("Attenzione: righe del file di rettifica non utilizzate:\r\n") + f.scartate.join(s("\r\n")),
                   dialogs::vbOKOnly + dialogs::vbExclamation);
        rettifica = f.righe;
    }
    qtapp::Clessidra clessidra;
    // Null says that there is no correction file, which differs from a file whose usable lines are
    // none.
    QList<RigaStaord> righe = caricaListaStaord(db, o, FILErettifica.isEmpty() ? nullptr : &rettifica);
    // The wait cursor ends before a message may open.
    clessidra.fine();
    if (righe.isEmpty()) {
        MsgBox(s("Nessun ordine."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        return;
    }
    ALTRIORDINI = rettifica;
    righe_ = righe;
    // Fixed for the life of this list: later writes choose between the quantity to order and the
    // ordered one by this, so it must be set before IMPOSTAtastilista.
    daTrasmettereLista_ = o.daTrasmettere;
    // The order recordset the order print receives: the listed lines by their keys, in list order.
    QStringList chiavi;
    for (const RigaStaord& r : righe_)
        chiavi << QString::number(r.id);
    // The key list can't be empty here, since an empty result returned above and IN () would not
    // be valid SQL. The left join keeps order lines whose article is gone, and the aliases
    // separate the columns that both tables have, such as CODICE and PREZZO.
    RSordini = std::make_unique<db::Recordset>(db.openRecordset(
        s("SELECT a.CODICE AS ART_CODICE, o.CODICE AS ORD_CODICE, o.FORNIT, a.CODICECASA, o.CODBASE, a.VOLUME, "
          "a.DESCRIZ, a.AUTORE, a.CODICEPRO, o.PREZZO AS ORD_PREZZO, a.PREZZOA, a.PREZZO AS ART_PREZZO, o.QUANT, "
          "o.QUANTITA, a.GIACENZA, a.BC, o.MAGA, o.VARI1, o.VARI2, o.ROWID AS ORD_ID FROM vlm_ord o LEFT JOIN vlm_art a "
          "ON o.CODICE = a.CODICE WHERE o.ROWID IN (") +
        chiavi.join(u',') + s(")")));
    QString titolo = s("Stampa ordini ") + (o.daTrasmettere ? s("da trasmettere ") : s("trasmessi "));
    if (o.daTrasmettere)
        titolo += o.effettiva ? s(" in modalità EFFETTIVA") : s(" in modalità SIMULATA");
    if (!FILErettifica.isEmpty())
        titolo = s("Stampa ordini con rettifica a DETRAZIONE delle quantità");
    setWindowTitle(titolo);
    const QList<ColonnaStaord> colonne = colonneStaord(o);
    lista->clear();
    lista->setRowCount(0);
    lista->setColumnCount(colonnaStaord::Numero);
    QStringList titoli;
    for (const ColonnaStaord& c : colonne)
        titoli << c.titolo;
    lista->setHorizontalHeaderLabels(titoli);
    lista->setRowCount(int(righe_.size()));
    for (int r = 0; r < righe_.size(); ++r)
        for (int c = 0; c < colonnaStaord::Numero; ++c) {
            // value() gives an empty text for a row with fewer cells than columns, where plain
            // indexing would fail.
            auto* v = new QTableWidgetItem(righe_[r].celle.value(c));
            // Relies on the numeric columns lying together in the enumeration, from Prezzo to
            // Giacenza; a text column put between them would be right-aligned too.
            if (c >= colonnaStaord::Prezzo && c <= colonnaStaord::Giacenza)
                v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0) {
                v->setData(Qt::UserRole, righe_[r].codice);
                v->setData(kIndiceRiga, r);
                v->setFlags(v->flags() | Qt::ItemIsUserCheckable);
                v->setCheckState(Qt::Unchecked);
            }
            lista->setItem(r, c, v);
        }
    for (int c = 0; c < colonnaStaord::Numero; ++c) {
        // A width of 0 twips marks a column hidden for these options. The others get the larger of
        // their width and their title plus 20 pixels: 1440 twips are 96 pixels at 96 dpi, but a
        // title 90 pixels wide makes it 110.
        lista->setColumnHidden(c, colonne[c].twips == 0);
        if (colonne[c].twips)
            lista->setColumnWidth(c, qMax(colonne[c].twips * logicalDpiX() / 1440,
                                          lista->fontMetrics().horizontalAdvance(colonne[c].titolo) + 20));
    }
    lista->resizeColumnToContents(colonnaStaord::Codice);
    lista->resizeColumnToContents(colonnaStaord::CodiceCasa);
    lista->horizontalHeader()->setSectionResizeMode(colonnaStaord::Descrizione, QHeaderView::Stretch);
    frmparametri->setVisible(false);
    frmordini->setVisible(true);
    impostaAltezza(9090);
    IMPOSTAtastilista();
    lista->setCurrentCell(0, 0);
    lista->setFocus();
}

void frmStaord::lista_ColumnClick(int colonna) {
    // One direction serves the whole table and turns at each click, whichever column is clicked:
    // from 0 the click sorts descending, the next one ascending. The cells hold texts, so "10"
    // comes before "9". Each row's items move together and take the index to righe_ with them.
    ORDINEdiscendente = ORDINEdiscendente == 0 ? 1 : 0;
    lista->sortItems(colonna, ORDINEdiscendente == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmStaord::didascaliaRiga() {
    QString t = s("Stampa ordini ") + (chkdatra->isChecked() ? s("da trasmettere ") : s("trasmessi "));
    if (chkdatra->isChecked())
        t += chkeffesi->isChecked() ? s(" in modalità EFFETTIVA") : s(" in modalità SIMULATA");
    // -1 when nothing is selected; cella then returns an empty text and the title ends without an
    // article. Code, house code and variant are added only for a line that has a variant.
    const int p = lista->currentRow();
    if (!cella(p, colonnaStaord::Variante).isEmpty())
        t += s(" - ") + cella(p, colonnaStaord::Codice) + s("   ") + cella(p, colonnaStaord::CodiceCasa) + s("   ") +
             cella(p, colonnaStaord::Variante);
    setWindowTitle(t);
}

// --- what the list does ----------------------------------------------------------------------------

void frmStaord::VERIFICAprenotazioni() {
    // Goes through the shown lines and compares each one's bookings with stock plus quantities
    // ordered and to order. With 2 to order, 3 ordered and 4 in stock the total is 9; bookings of
    // 12 leave 3 missing, and on Yes the quantity to order becomes 5. Running it again finds that
    // line covered.
    const QString titolo = windowTitle();
    db::Database& db = archivio();
    const int n = lista->rowCount();
    const QString nl = s("\r\n");
    for (int i = 0; i < n; ++i) {
        spunta(i, true);
        const RigaStaord* r = riga(i);
        if (!r)
            continue;
        setWindowTitle(s("Record ") + QString::number(i + 1) + s(" di ") + QString::number(n) + s("---- Codice ") +
                       r->codice);
        QCoreApplication::processEvents();
        // No value means that the article isn't found for that store, which differs from bookings
        // of zero.
        const std::optional<Currency> prenotato = prenotatoDeposito(db, r->codice, r->maga);
        if (!prenotato) {
            MsgBox(s("ATTENZIONE : Codice articolo ") + r->codice + s(" NON TROVATO."), dialogs::vbOKOnly);
            spunta(i, false);
            continue;
        }
        const Currency totale = r->daOrdinare + r->ordinato + r->giacenza;
        if (*prenotato > totale) {
            const QString testo =
                s("Attenzione: La somma della giacenza + le quantità ordinate e da ordinare, è inferiore ") +
                s(" alle somma delle prenotazioni attuali. ") + nl + nl + s("Codice ") + r->codice + u'/' +
                cella(i, colonnaStaord::CodiceCasa) + s("    ") + cella(i, colonnaStaord::Descrizione) +
                cella(i, colonnaStaord::Prenotazioni) + nl + nl +
                s("Totale giacenza+ordini (trasmessi e da trasmettere) ") + vb::Format(totale, QString()) + nl +
                s("Quantità da ordinare ") + cella(i, colonnaStaord::DaOrdinare) + nl + s("Prenotazioni ") +
                cella(i, colonnaStaord::Prenotazioni) + nl + s("ADEGUARE LA QUANTITà DA ORDINARE ? ");
            if (MsgBox(testo, dialogs::vbYesNo + dialogs::vbInformation) == dialogs::vbYes) {
                const Currency mancanti = *prenotato - totale;
                // The line first: the list shows what the archive holds.
                if (aumentaDaOrdinare(db, r->id, mancanti)) {
                    // riga() gives a read-only row, so the same index is used to reach the
                    // writable one. Row and cell change together, because later checks count with
                    // the row while the user reads the cell.
                    RigaStaord& scritta = righe_[lista->item(i, 0)->data(kIndiceRiga).toInt()];
                    scritta.daOrdinare = scritta.daOrdinare + mancanti;
                    lista->item(i, colonnaStaord::DaOrdinare)
                        ->setText(quantitaStaord(scritta.daOrdinare, CHKDECIMALI->isChecked()));
                } else {
                    MsgBox(s("Attenzione: la riga d'ordine dell'articolo ") + r->codice +
                               s(" non c'è più: quantità non adeguata."),
                           dialogs::vbOKOnly);
                }
            }
        }
        spunta(i, false);
    }
    if (n > 0)
        spunta(0, true);
    MsgBox(s("Verifica conclusa."), dialogs::vbOKOnly);
    setWindowTitle(titolo);
    lista->setFocus();
}

void frmStaord::MODIFICAquantita() {
    const int p = lista->currentRow();
    const RigaStaord* r = riga(p);
    if (!r)
        return;
    const bool dt = daTrasmettereLista_;
    // The pair of quantity and column follows the loaded list: one method corrects the quantity to
    // order on lines to transmit and the ordered one on sent lines.
    const Currency attuale = dt ? r->daOrdinare : r->ordinato;
    const int colonna = dt ? colonnaStaord::DaOrdinare : colonnaStaord::Ordinato;
    const std::optional<QString> risposta =
        InputBox(dt ? s("Digitare la nuova quantità DA ORDINARE ") : s("Digitare la quantità ORDINATA "),
                 dt ? s("Modifica ordini DA TRASMETTERE ") : s("Modifica ordini GIA' TRASMESSO "), cella(p, colonna));
    // Cancel writes nothing.
    if (!risposta)
        return;
    // Text that isn't a number stands for the present quantity. A negative number is refused, and
    // zero is accepted with its own question.
    const Currency q = vb::IsNumeric(*risposta) ? Currency::parse(*risposta) : attuale;
    if (q < Currency()) {
        MsgBox(s("Attenzione: Quantità digitata errata."), dialogs::vbOKOnly);
        return;
    }
    if (MsgBox(q.isZero() ? s("Azzerare la quantità ? ") : s("Confermi la modifica della quantità ? "),
               dialogs::vbYesNo + dialogs::vbInformation) != dialogs::vbYes)
        return;
    // The archive goes first: when the line no longer exists, the method leaves before row and
    // cell change, so the list doesn't show a quantity that wasn't stored.
    if (!scriveQuantitaStaord(archivio(), r->id, dt, q, principale())) {
        MsgBox(s("Attenzione: la riga d'ordine dell'articolo ") + r->codice + s(" non c'è più: nulla è stato scritto."),
               dialogs::vbOKOnly);
        return;
    }
    RigaStaord& scritta = righe_[lista->item(p, 0)->data(kIndiceRiga).toInt()];
    (dt ? scritta.daOrdinare : scritta.ordinato) = q;
    lista->item(p, colonna)->setText(quantitaStaord(q, CHKDECIMALI->isChecked()));
}

void frmStaord::ELIMINAquantita() {
    const int p = lista->currentRow();
    const RigaStaord* r = riga(p);
    if (!r)
        return;
    const bool dt = daTrasmettereLista_;
    if (MsgBox(dt ? s("Confermi l'eliminazione della quantità IN ORDINE ? ")
                  : s("Confermi l'eliminazione della quantità ORDINATA ? "),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    scriveQuantitaStaord(archivio(), r->id, dt, Currency(), principale());
    // Only the table loses the line. Taking it out of righe_ would shift the rows after it and
    // make the indexes kept in the other cells point to the wrong ones.
    lista->removeRow(p);
    // Selects the line that moved into the gap, or the new last one: removing position 4 of five
    // lines leaves four, and qMin(4, 3) selects 3.
    if (lista->rowCount() > 0)
        spunta(qMin(p, lista->rowCount() - 1), true);
}

// Works on all the shown lines, whatever their ticks; the tick here only marks the line in
// progress. The window closes at the end, as the lines have left the state they were listed under.
void frmStaord::RIPORTAarticoli() {
    db::Database& db = archivio();
    const int n = lista->rowCount();
    {
        qtapp::Clessidra clessidra;
        for (int i = 0; i < n; ++i) {
            spunta(i, true);
            const RigaStaord* r = riga(i);
            if (!r)
                continue;
            setWindowTitle(s("Record ") + QString::number(i + 1) + s(" di ") + QString::number(n) + s("---- Codice ") +
                           r->codice);
            QCoreApplication::processEvents();
            // Only the line of a store the article is kept in goes back; another store's stock row
            // is never rewritten.
            if (prenotatoDeposito(db, r->codice, r->maga))
                riportaOrdinato(db, r->id);
            else
                MsgBox(s("ATTENZIONE : Codice articolo ") + r->codice + s(" NON TROVATO nel deposito ") + r->maga +
                           s(" (Operazione non effettuata)."),
                       dialogs::vbOKOnly);
            spunta(i, false);
        }
    }
    if (n > 0)
        spunta(0, true);
    MsgBox(s("Elaborazione conclusa."), dialogs::vbOKOnly);
    Unload();
}

// --- files, export type and drives -----------------------------------------------------------------

void frmStaord::VISUALIZZAfileordini() {
    const QString cartella = CREAFILEordini::cartellaOrdini();
    const QStringList nomi = files::listFolder(cartella);
    for (const QString& f : nomi)
        MsgBox(f, dialogs::vbOKOnly);
    if (nomi.isEmpty())
        MsgBox(s("Nessun file di ordini nella cartella ") + cartella + s("."), dialogs::vbOKOnly);
}

void frmStaord::SELEZIONAfile() {
    dialogs::FileDialogRequest q;
    q.defaultExt = s(".*");
    q.filter = s("File dati (*.*)|*.*|");
    q.filterIndex = 1;
    const QString scelto = dialogs::provider().fileOpen(q);
    if (scelto.isEmpty()) {
        // Unticks the box, so that a tick stands for a chosen file.
        chkrett->setChecked(false);
        FILErettifica.clear();
        return;
    }
    FILErettifica = scelto;
}

void frmStaord::IMPOSTAtipoesportazione() {
    // Starts from the state without a supplier: no export, and one customer code to type. With a
    // supplier chosen the field is locked further down.
    TXTcodcliente->setEnabled(true);
    TipoEspor->setEditText(s("Nessuna esportazione"));
    const QString fornitore = codice(Fornitore);
    if (fornitore.isEmpty())
        return;
    const QString tipo =
        archivio().scalar(s("SELECT COALESCE(TIPOESP, '') FROM vlm_fo WHERE CODICE = ?"), {fornitore}).toString().trimmed();
    TXTcodcliente->setEnabled(false);
    // Only a single character from 1 to 7 counts: "3" gives 3 and picks entry 2, "12" or an empty
    // text gives 0, and a letter falls outside the range. In those cases the "no export" text set
    // above stays.
    const int n = tipo.size() == 1 ? tipo.at(0).unicode() - '0' : 0;
    if (n >= 1 && n <= 7)
        TipoEspor->setEditText(s(kEsportazioni[n - 1]) + lookup::CODICExlista(tipo));
}

void frmStaord::LEGGE_drive() {
    if (ELABORAsu->count() == 0) {
        ELABORAsu->addItem(s("Nessuna elaborazione"));
        ELABORAsu->setCurrentIndex(0);
    }
    for (char l = 'A'; l <= 'Y'; ++l) {
        const QChar lettera = QChar::fromLatin1(l);
        if (!files::driveExists(lettera))
            continue;
        QString voce = QString(lettera) + s(" - ");
        const QStorageInfo d(files::hostPath(QString(lettera) + s(":\\")));
        // A drive that exists but isn't ready is still listed, without its free space. Bytes are
        // divided by 1024 twice, so 1073741824 shows as 1024 Mb.
        if (d.isValid() && d.isReady())
            voce += u'(' + QLocale().toString(qRound64(double(d.bytesAvailable()) / 1024 / 1024)) + s(" Mb)");
        ELABORAsu->addItem(voce);
    }
}

// --- print and printer -----------------------------------------------------------------------------

void frmStaord::stampa(const QString& modo) {
    // The steps must keep their order: confirm an effective preview, check the customer codes,
    // open the transaction and the file gathering, draw, then keep or drop the writes, and only
    // after that send the e-mails and leave the list.
    const bool effettiva = chkeffesi->isChecked();
    if (modo == QLatin1String("V") && effettiva &&
        MsgBox(s("Attenzione: L'anteprima a video dell'ordine ha lo stesso effetto della stampa sulla stampante. ") +
                   s("\r\n\r\n") + s("SI VUOLE COMUNQUE CONTINUARE ?"),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    db::Recordset ditta = archivio().openRecordset(s("SELECT * FROM vlm_ditt"));
    if (modo == QLatin1String("V"))
        setEnabled(false);
    // The order writer takes this window's customer code and drive.
    scrittoreOrdini().codicePerTutti = TXTcodcliente->text();
    scrittoreOrdini().elaboraSu = ELABORAsu->currentText();
    // Cleared before the run, so that what follows doesn't act on the outcome of an earlier print.
    stampaEseguita = false;
    // An export for every supplier needs each one's customer code: a supplier without one would
    // stop the run halfway, after the first ones were ordered and numbered.
    if (effettiva && !codice(TipoEspor).isEmpty()) {
        QStringList visti;
        for (const RigaStaord& r : std::as_const(righe_)) {
            // Each supplier is looked up once, however many lines it has and whatever the case of
            // its code.
            if (visti.contains(r.fornitore, Qt::CaseInsensitive))
                continue;
            visti << r.fornitore;
            if (archivio()
                    .scalar(s("SELECT COALESCE(NOSTROCODICE, '') FROM vlm_fo WHERE CODICE = ?"), {r.fornitore})
                    .toString()
                    .trimmed()
                    .isEmpty()) {
                // The run stops before anything is drawn.
                MsgBox(s("Attenzione: Esportazione dell'ordine impossibile, manca il codice cliente nell'anagrafica del "
                         "fornitore."),
                       dialogs::vbOKOnly);
                setEnabled(true);
                lista->setFocus();
                return;
            }
        }
    }
    // An effective print marks the lines ordered, numbers the orders and writes their files as
    // it draws: printed, all of it stays only when the whole run was drawn and the printer took
    // it. (A preview is not held open on a write: what it drew stays, as the question said.)
    std::optional<db::Transaction> scritture;
    // True only for an effective run on the printer, the one case where transaction and file
    // gathering are opened; the later steps test the same flag, so they close just what was opened
    // here.
    const bool tutto = effettiva && modo == QLatin1String("S");
    if (tutto) {
        scritture.emplace(archivio());
        scrittoreOrdini().iniziaRaccolta();
    }
    // A running count: a different number after the run means that the printer refused a document
    // of this print.
    const int rifiutati = print::documentiRifiutati();
    scrittoreOrdini().azzeraOrdiniChiusi();
    try {
        print::STAmpe(modo, s("ORDINE"), MODULOordine, 1, s("STAORD"), RSordini.get(), &ditta, &ditta,
                         ctx().STAMPANTEcorrente, s("V"), QString(), QString(), false, false, QString(), &ditta);
    } catch (...) {
        // The gathered files are dropped before the error goes on, and the transaction ends
        // uncommitted as scritture leaves its scope.
        if (tutto)
            scrittoreOrdini().annullaRaccolta();
        throw;
    }
    setEnabled(true);
    lista->setFocus();
    if (tutto) {
        if (stampaEseguita && print::documentiRifiutati() != rifiutati) {
            // A refused document counts as nothing printed, which sends the run into the branch
            // below that drops the writes and also stops the e-mails and the closing of the list.
            stampaEseguita = false;
            MsgBox(s("Attenzione: l'ordine non è stato stampato: nessuna riga è stata segnata come ordinata e "
                     "nessun file ordine è stato creato."),
                   dialogs::vbOKOnly + dialogs::vbExclamation);
        }
        if (stampaEseguita) {
            // The commit comes first: if it throws, chiudeRaccolta isn't reached and no order file
            // is completed for lines that were not marked.
            scritture->commit();
            scrittoreOrdini().chiudeRaccolta();
        } else {
            scritture.reset();
            scrittoreOrdini().annullaRaccolta();
        }
    }
    // "E-mail" sends each order finished by this print to its supplier, or says why not.
    if (Chkemail->isChecked() && stampaEseguita) {
        // Placed after the commit, so suppliers are written to only about orders that stay. A
        // simulated print shows the reason for not sending instead.
        MsgBox(effettiva ? INVIAordiniemail(archivio(), scrittoreOrdini().ordiniChiusi())
                         : s("E-mail: stampa simulata, nessun ordine inviato ai fornitori."),
               dialogs::vbOKOnly + dialogs::vbInformation);
        scrittoreOrdini().azzeraOrdiniChiusi();
    }
    // A print that drew nothing changed nothing: the window stays on its list.
    if (effettiva && stampaEseguita) {
        // The list no longer matches the archive after an effective run, so it isn't kept: a
        // preview goes back to the filters and a print closes the window.
        if (modo == QLatin1String("V"))
            tornaParametri();
        else
            Unload();
    }
}

// Reads the answer as printer name, then "--1--", then optionally "--2--" and the print form.
// "Ufficio--1----2--ABC" gives the name "Ufficio" and the form "ABC". An empty answer changes
// nothing and returns the focus to F3; one without "--1--" changes nothing either.
void frmStaord::cambiaStampante() {
    setEnabled(false);
    const QString risposta = print::CAMBIAstampante(s("SELSTA"), STAMPANTEiniziale, s("STA-ORD"));
    setEnabled(true);
    if (risposta.isEmpty()) {
        keyBar()->button(3)->setFocus();
        return;
    }
    if (!risposta.contains(s("--1--")))
        return;
    const QString nome = risposta.left(risposta.indexOf(s("--1--")));
    // The marker is five characters long, hence the 5; at most 50 characters after it are taken.
    QString voce = risposta.contains(s("--2--")) ? risposta.mid(risposta.indexOf(s("--2--")) + 5).left(50) : QString();
    const QString stampante = print::applyPrinterChoice(nome);
    QString descrizione = voce;
    const QString codiceModulo = util::ESTRAEcodicelista(voce, false);
    // A second copy, so that taking the text out of it leaves descrizione as it was.
    QString d = descrizione;
    const QString testo = util::ESTRAEcodicelista(d, true);
    setWindowTitle(s("Stampa ordini") + s(" -St: ") + (stampante.isEmpty() ? nome : stampante).toLower() + s(" -Mod: ") +
                   testo.toLower());
    // Used from the next print on. A choice without a form code falls back to "SN".
    MODULOordine = codiceModulo.isEmpty() ? s("SN") : codiceModulo;
}

} // namespace velmo::orders
