// The stock variation window's articles: loading one by code or search, the filtered list read a
// batch at a time, variants and batches, storing a variation and the card of the variations.
#include "stock/frmINSgiacenze.h"

#include "articles/codice_articolo.h"
#include "articles/finestra_articolo.h"
#include "articles/finestre.h"
#include "articles/liste_articolo.h"
#include "articles/ricerca_articoli.h"
#include "articles/variazione_giacenza.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "posting/magazzino_comune.h"
#include "registries/servizi.h"
#include "stock/frmInsgiacenzepara.h"
#include "stock/lista_giacenze.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

namespace velmo::stock {

using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
db::Database& arc() { return *ctx().DBazienda; }
// Both helpers take the text for a missing value as an argument, "0" unless the caller gives
// another.
QString numero(const QVariant& v, const char* seNullo = "0") {
    return articles::finestre::testoCampo(v, QString::fromLatin1(seNullo));
}
Currency valore(const QString& t) { return posting::magazzino::valore(t); }
// A price into its box with the company's price decimals ("7,90", not "7,9"), as a price typed
// there shows; `seNullo` where none is stored.
void prezzo(QLineEdit* box, const QVariant& v, const char* seNullo = "0") {
    // A missing value puts `seNullo` in the box as it stands, without price formatting.
    // CARICAarticolo passes "" for the sale price, so an article with none stored shows an empty
    // box, not a zero.
    if (v.isNull() || !v.isValid())
        box->setText(QString::fromLatin1(seNullo));
    else
        caselle::mostra(box, Currency::fromVariant(v));
}
// For prices that are already text, as the list's cells are. Text that is not a number, an empty
// cell included, goes into the box unchanged.
void prezzo(QLineEdit* box, const QString& t) {
    if (vb::IsNumeric(t))
        caselle::mostra(box, valore(t));
    else
        box->setText(t);
}
// rigaDi and leggeTutto read ten times this, 2000 records a step, because they have to get far
// into the selection and not just fill the view.
constexpr int kLotto = 200; // records read at a time as the list is shown

// The window is given back enabled and with its pointer on every way out of a long step.
class Attesa {
public:
    // Lives for one scope. The destructor enables the window whatever its state was before, so a
    // second one nested in the same window would enable it before the outer step ends.
    explicit Attesa(QWidget& w) : w_(w) { w_.setEnabled(false); }
    ~Attesa() { w_.setEnabled(true); }

private:
    QWidget& w_;
    qtapp::Clessidra c_;
};
} // namespace

// --- the list ------------------------------------------------------------------------------------

int frmINSgiacenze::righeLista() const { return modello_->righe(); }

// Rows are 1-based here and 0-based in the model. A row outside the ones read so far, 0 included,
// gives an empty text, so callers may pass RIGAlista unchecked.
QString frmINSgiacenze::cella(int riga, int colonna) const {
    if (riga < 1 || riga > modello_->righe())
        return {};
    return modello_->riga(riga - 1).colonne.value(colonna);
}

bool frmINSgiacenze::spuntata(int riga) const {
    return riga >= 1 && riga <= modello_->righe() && modello_->riga(riga - 1).spuntata;
}

// riempimento_ stays up while the code itself moves the selection. It goes back to its earlier
// value, not to false, so a caller that is still filling keeps its own flag.
void frmINSgiacenze::selezionaRiga(int riga) {
    if (riga < 1 || riga > modello_->righe())
        return;
    const bool prima = riempimento_;
    riempimento_ = true;
    const QModelIndex i = modello_->index(riga - 1, 0);
    COrpo->setCurrentIndex(i);
    COrpo->selectRow(riga - 1);
    COrpo->scrollTo(i);
    modello_->impostaSpunta(riga - 1, true);
    riempimento_ = prima;
}

// Appends up to `quanti` records to the list. A null Arsfiltro is the one sign that nothing is
// left, and haAltri, leggeTutto and rigaDi all rely on it. The end is noticed only when a read
// fails: 450 records in batches of 200 come as 200, 200 and 50, while 400 need a third call that
// adds no row and closes the selection.
void frmINSgiacenze::leggeAltri(int quanti) {
    if (!Arsfiltro)
        return;
    std::vector<lookup::RigaLista> nuove;
    QVariantList valori;
    lookup::RecordLista r;
    // This points into the source, so `r` must not be used once Arsfiltro is reset; the break
    // right after the reset sees to that.
    r.campi = &Arsfiltro->campi();
    for (int n = 0; n < quanti; ++n) {
        if (!Arsfiltro->leggi(valori)) {
            // Every record is listed: the selection is closed.
            Arsfiltro.reset();
            break;
        }
        r.valori = valori;
        lookup::RigaLista riga;
        riga.colonne = rigaGiacenze(arc(), r);
        // The first column is the article code. It is kept as the row's tag, by which rigaDi finds
        // the row and CARICArigalista loads it.
        riga.tag = riga.colonne.value(0);
        nuove.push_back(std::move(riga));
    }
    // The rows go in together after the loop, also when the selection ended halfway through the
    // batch.
    modello_->aggiungi(nuove);
}

// Ends because leggeAltri resets Arsfiltro at the first read that fails. Afterwards the whole
// selection is held in the list.
void frmINSgiacenze::leggeTutto() {
    while (Arsfiltro)
        leggeAltri(kLotto * 10);
}

// Gives the 1-based row, or 0 when the whole selection has been read without a match. As a side
// effect the rows read on the way stay in the list. `i` runs on across batches, so no row is
// compared twice.
int frmINSgiacenze::rigaDi(const QString& codice) {
    // The first row of the code: the rows not read yet are read as far as needed.
    for (int i = 0;; ++i) {
        if (i >= modello_->righe()) {
            if (!Arsfiltro)
                return 0;
            leggeAltri(kLotto * 10);
            // Still no row at `i` means that the batch was empty: the rows already listed were the
            // whole selection.
            if (i >= modello_->righe())
                return 0;
        }
        if (modello_->riga(i).tag.toString().compare(codice, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
}

void frmINSgiacenze::IMPOSTAcolonnelista() {
    QStringList intestazioni;
    for (const ColonnaGiacenze& c : colonneGiacenze())
        intestazioni << QString::fromUtf8(c.intestazione);
    // The headings come first, because the widths and the hidden flags below are set on the
    // columns they give the model.
    modello_->reimposta(intestazioni);
    QFont f = COrpo->font();
    f.setPointSize(9);
    COrpo->setFont(f);
    const auto& colonne = colonneGiacenze();
    for (int i = 0; i < int(colonne.size()); ++i) {
        // A width of 0 marks a column that is kept in the model but not shown; its cells can still
        // be read through cella.
        COrpo->setColumnHidden(i, colonne[size_t(i)].twips == 0);
        // Twips to pixels: at 96 dpi a pixel is 15 twips, so dividing by 12 gives a column a
        // quarter more room. 1200 twips become 100 pixels, not 80.
        if (colonne[size_t(i)].twips > 0)
            COrpo->setColumnWidth(i, colonne[size_t(i)].twips / 12);
    }
    COrpo->setVisible(true);
}

// Shows the first batch of the selection and puts its first article into the fields. Without a
// selection it does nothing. With one that gives no row it stops after the columns, and the fields
// and RIGAlista stay as they were.
void frmINSgiacenze::CARICAlista() {
    if (!Arsfiltro)
        return;
    {
        Attesa a(*this);
        riempimento_ = true;
        // With these two the list reads on by itself as it is scrolled. Both capture this window
        // and work on Arsfiltro, so RIMUOVEfiltro clears them together with the selection.
        modello_->haAltri = [this] { return Arsfiltro != nullptr; };
        modello_->leggiAltri = [this] { leggeAltri(kLotto); };
        leggeAltri(kLotto);
        // The columns as wide as the first rows need, a long description cut.
        for (int i = 0; i < modello_->columnCount(); ++i)
            if (!COrpo->isColumnHidden(i)) {
                // The width set by IMPOSTAcolonnelista is the minimum and 320 the maximum. From
                // 100 pixels, contents of 60 leave 100, contents of 180 give 180 and contents of
                // 500 give 320.
                const int prima = COrpo->columnWidth(i);
                COrpo->resizeColumnToContents(i);
                COrpo->setColumnWidth(i, qMin(qMax(prima, COrpo->columnWidth(i)), 320));
            }
        riempimento_ = false;
    }
    if (modello_->righe() == 0)
        return;
    // RIGAlista is set before CARICArigalista, which takes its row from there. All this runs after
    // the block above, when the window is enabled again.
    RIGAlista = 1;
    selezionaRiga(1);
    CARICArigalista();
    IMPOSTAtastiarticolo();
}

// Fills the fields from the cells of row RIGAlista. Only the opening stock and the article type
// are read from the database, both by the code put into txtcodart here, so that box has to be
// filled before the two queries.
void frmINSgiacenze::CARICArigalista() {
    const int r = RIGAlista;
    if (r < 1 || r > modello_->righe())
        return;
    const bool prima = riempimento_;
    riempimento_ = true;
    txtcodart->setText(modello_->riga(r - 1).tag.toString());
    Txtcodcas->setText(cella(r, colonna::Codicecasa));
    txtcodint->setText(cella(r, colonna::AltroCodice));
    txtbar->setText(cella(r, colonna::Barcode));
    Txtdes->setText(cella(r, colonna::Descrizione));
    txtubi->setText(cella(r, colonna::Ubicazione));
    prezzo(txtpre, cella(r, colonna::PrezzoAcquisto));
    prezzo(txtpreve, cella(r, colonna::PrezzoVendita));
    // The row's stock and the main store's opening stock, as for an article typed by code.
    txtgia->setText(cella(r, colonna::Giacenza));
    const QVariant iniziale = arc().scalar(s("SELECT GIAINI FROM vlm_01s WHERE CODICE = ? AND MAGA = ? LIMIT 1"),
                                           {txtcodart->text(), ctx().DEPOSITOprincipale});
    // No row for the main store gives an opening stock of 0.
    txtgiaini->setText(iniziale.isValid() ? numero(iniziale) : s("0"));
    riempimento_ = prima;
    // An empty type means an article without variants. The callers choose the next box by it,
    // quantity or variant.
    TIPOarticolocorrente =
        tipoArticolo(arc().scalar(s("SELECT IFNULL(TART, '') FROM vlm_art WHERE CODICE = ?"), {txtcodart->text()}).toString());
    STATOarticolo = true;
}

// The row becomes the current one, its article is loaded and the focus goes where typing
// continues.
void frmINSgiacenze::COrpo_Click(int riga) {
    RIGAlista = riga;
    if (riga < 1 || riga > modello_->righe() || modello_->riga(riga - 1).tag.toString().isEmpty())
        return;
    // The view is moved only if it stands on another row, and under riempimento_, as in
    // selezionaRiga.
    if (COrpo->currentIndex().row() != riga - 1) {
        const bool prima = riempimento_;
        riempimento_ = true;
        COrpo->setCurrentIndex(modello_->index(riga - 1, 0));
        riempimento_ = prima;
    }
    esegui([this] { CARICArigalista(); });
    // CARICArigalista leaves txtgen1 and txtgen2 alone, so a variant code already there is looked
    // up for the new article too. CARICAvariante may move the focus to the quantity; the setFocus
    // after it brings it back to the variant.
    if (!TIPOarticolocorrente.isEmpty()) {
        esegui([this] { CARICAvariante(); });
        txtgen1->setFocus();
    } else {
        txtqua->setFocus();
    }
}

// When Show returns, the filter has closed. Arsfiltro then tells the outcome: set if a selection
// was made, null if not, which is what filtroScelto reports.
void frmINSgiacenze::scegliFiltro() { insgiacenzepara().Show(true); }

void frmINSgiacenze::dopoFiltro() { QCoreApplication::processEvents(); }

void frmINSgiacenze::RIMUOVEfiltro() {
    // Leaving the filter leaves its list too: a later article is not looked up among its rows.
    AZZERAcampi();
    // The selection and the two callbacks go before the model is emptied, so the view, refreshing
    // itself, has nothing left to read from.
    Arsfiltro.reset();
    modello_->haAltri = nullptr;
    modello_->leggiAltri = nullptr;
    // With no rows left, CARICAarticolo gives RIGAlista 0 and RICERCAarticolo accepts any article
    // again.
    modello_->reimposta({});
    RIGAlista = 0;
    impostaAltezza(3345);
    IMPOSTAtastiricerca();
    // Enabled first, because a disabled widget does not take the focus.
    txtcodart->setEnabled(true);
    txtcodart->setFocus();
    STATOarticolo = FILtrato = false;
}

// Goes back to looking for an article but, unlike RIMUOVEfiltro, keeps the list and its selection.
void frmINSgiacenze::AVVIAricercalista() {
    RICErca = true;
    IMPOSTAtastiricerca();
    txtcodart->setEnabled(true);
    AZZERAcampi();
    STATOarticolo = false;
    txtcodart->setFocus();
}

// --- one article -----------------------------------------------------------------------------------

void frmINSgiacenze::CODICE_Invio() {
    // An empty code is turned away only while no article is in hand. With one loaded, Enter on an
    // empty box goes on to the search.
    if (txtcodart->text().trimmed().isEmpty() && !STATOarticolo) {
        articles::codiceDaDigitare();
        txtcodart->setFocus();
        return;
    }
    const QString risposta = articles::RICERCACODICEarticolo(txtcodart->text(), 1);
    QCoreApplication::processEvents();
    if (txtcodart->isEnabled())
        txtcodart->setFocus();
    // An answer means that an article was found or chosen, and its code replaces what was typed.
    // The focus then goes to the variant box if the article has variants, otherwise to the
    // quantity.
    if (!risposta.isEmpty()) {
        txtcodart->setText(articles::codiceDellaRisposta(risposta));
        CARICAarticolo();
        if (!STATOarticolo)
            txtcodart->setFocus();
        else
            (TIPOarticolocorrente.isEmpty() ? txtqua : txtgen1)->setFocus();
        return;
    }
    // The search gave nothing: the text is still tried as an exact article code.
    if (!txtcodart->text().isEmpty())
        CARICAarticolo();
    (STATOarticolo ? txtqua : txtcodart)->setFocus();
}

// Loads the article whose code stands in txtcodart. An unknown code only empties that box: the
// other fields, RIGAlista and STATOarticolo keep their values, so callers have to look at the
// outcome themselves.
void frmINSgiacenze::CARICAarticolo() {
    db::Recordset a = arc().openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {txtcodart->text()});
    if (a.EOF_()) {
        txtcodart->clear();
        return;
    }
    // Finds the article's row so that a variation stored later can update it. rigaDi may read the
    // rest of the selection for this. 0 means no list, or an article that is not in it.
    RIGAlista = modello_->righe() > 0 ? rigaDi(a[s("CODICE")].str()) : 0;
    // Only a warning: the article is loaded all the same.
    if (a[s("CODIVA")].isNull())
        MsgBox(s("Attenzione: Codice iva non definito in anagrafica articoli."), dialogs::vbOKOnly);
    // riempimento_ is up while the boxes are filled by the code and not by the user.
    const bool prima = riempimento_;
    riempimento_ = true;
    Txtdes->setText(a[s("DESCRIZ")].str());
    Txtcodcas->setText(a[s("CODICECASA")].str());
    txtcodint->setText(a[s("ALTROCODICE")].str());
    txtgia->setText(numero(a[s("GIACENZA")].value()));
    txtbar->setText(a[s("BC")].str());
    txtubi->setText(a[s("UBICAZIONE")].str());
    prezzo(txtpre, a[s("PREZZOA")].value());
    prezzo(txtpreve, a[s("PREZZO")].value(), "");
    riempimento_ = prima;
    QString titolo = s("Variazione giacenza articolo ") + a[s("CODICE")].str() + s("   ") + a[s("DESCRIZ")].str();
    if (!a[s("VOLUME")].str().isEmpty())
        titolo += s("   /") + a[s("VOLUME")].str();
    setWindowTitle(titolo);
    TIPOarticolocorrente = tipoArticolo(a[s("TART")].str());
    STATOarticolo = true;
    db::Recordset d = arc().openRecordset(s("SELECT GIAINI FROM vlm_01s WHERE CODICE = ? AND MAGA = ? LIMIT 1"),
                                          {txtcodart->text(), ctx().DEPOSITOprincipale});
    if (!d.EOF_())
        txtgiaini->setText(numero(d[s("GIAINI")].value()));
    IMPOSTAtastiarticolo();
    // The type decides the next box. For an article with variants the figures of a variant already
    // typed replace the article totals set above.
    if (!TIPOarticolocorrente.isEmpty()) {
        CARICAvariante();
        txtgen1->setFocus();
    } else {
        txtqua->setFocus();
    }
}

// Runs the search that belongs to a key and loads the article found. An empty result at either
// step puts the window back to waiting for a code.
void frmINSgiacenze::RICERCAarticolo(const QString& chiave) {
    const QString tasto = chiave.toUpper();
    // The wait covers the search alone. The window is enabled again before the result is used, so
    // the messages and setFocus calls below work on an active window.
    auto cerca = [this](const QString& t, const QString& testo) {
        Attesa a(*this);
        return articles::RICercatuttiform(t, testo, 1);
    };
    txtcodart->setText(cerca(tasto, txtcodart->text()));
    auto nessuno = [this] {
        txtcodart->setEnabled(true);
        STATOarticolo = false;
        txtcodart->setFocus();
    };
    if (txtcodart->text().isEmpty()) {
        nessuno();
        return;
    }
    // A producer or a supplier was chosen: now its articles.
    if (tasto == QLatin1String("F1") || tasto == QLatin1String("F7")) {
        // The first search gave a producer or supplier code, which now stands in txtcodart and is
        // what the second search starts from.
        txtcodart->setText(cerca(tasto == QLatin1String("F1") ? s("F1-PRO") : s("F7-FOR"), txtcodart->text()));
        if (txtcodart->text().isEmpty()) {
            nessuno();
            return;
        }
    }
    // While a filter is on, only its own articles may be loaded. rigaDi reads the selection to its
    // end before it answers 0, so an article further down than the rows shown is not refused by
    // mistake.
    if (modello_->righe() > 0 && FILtrato && rigaDi(txtcodart->text()) == 0) {
        MsgBox(s("Articolo non presente nella lista."), dialogs::vbOKOnly);
        txtcodart->setFocus();
        return;
    }
    CARICAarticolo();
}

// --- variants ------------------------------------------------------------------------------------

void frmINSgiacenze::SCEGLIEvariante() {
    // The figures are read again only if a variant was chosen; the focus goes to the variant box
    // either way.
    if (articles::scegliVariante(TIPOarticolocorrente, txtcodart->text(), txtgen1, txtgen2))
        CARICAvariante();
    txtgen1->setFocus();
}

// Replaces the article's stock and prices with those of the variant in the main store. Without a
// variant code, or with one that has no row there, the fields keep what they show.
void frmINSgiacenze::CARICAvariante() {
    if (txtgen1->text().isEmpty())
        return;
    // The same ten characters the posting gives the variant.
    QString sql = s("SELECT GIACENZA, GIAINI, LISTINO, ULTIMOPREZZO FROM vlm_01e WHERE CODICE = ? AND MAGA = ? AND NUMPER = ?");
    QVariantList p{txtcodart->text(), ctx().DEPOSITOprincipale, articles::chiaveVariante(txtgen1->text(), txtgen2->text())};
    // Types A and L also ask for the kind of variant, AB and LO. The other types go by the key
    // alone. The condition and its parameter are added together, because the parameters are
    // matched to the question marks by position.
    if (TIPOarticolocorrente == QLatin1String("A") || TIPOarticolocorrente == QLatin1String("L")) {
        sql += s(" AND TIPOVARIANTE = ?");
        p << (TIPOarticolocorrente == QLatin1String("A") ? s("AB") : s("LO"));
    }
    db::Recordset v = arc().openRecordset(sql + s(" LIMIT 1"), p);
    if (v.EOF_())
        return;
    const bool prima = riempimento_;
    riempimento_ = true;
    txtgia->setText(numero(v[s("GIACENZA")].value()));
    txtgiaini->setText(numero(v[s("GIAINI")].value()));
    // LISTINO goes to the sale price and ULTIMOPREZZO to the purchase price.
    prezzo(txtpreve, v[s("LISTINO")].value());
    prezzo(txtpre, v[s("ULTIMOPREZZO")].value());
    riempimento_ = prima;
    if (txtqua->isEnabled())
        txtqua->setFocus();
}

// --- storing and the variations card ---------------------------------------------------------------

bool frmINSgiacenze::MEMORIZZAvariazioni() {
    // The quantity posts only as typed: what its rule refuses is told and posts nothing; so is
    // no quantity at all, or 0 where it would add nothing ("-0" included).
    if (!caselle::controlla(txtqua))
        return false;
    // No value means that nothing was typed. A zero passes only with chkgiaini ticked.
    const std::optional<Currency> q = caselle::valore(txtqua);
    if (!q || (q->isZero() && !chkgiaini->isChecked())) {
        MsgBox(s("Attenzione: Valore errato."), dialogs::vbOKOnly);
        txtqua->setFocus();
        return false;
    }
    // A price that is no number is stored as 0, and the box shows it before the value is read from
    // it.
    for (QLineEdit* e : {txtpre, txtpreve})
        if (!posting::magazzino::numerico(e->text()))
            e->setText(s("0"));
    const Currency quantita = *q;
    // Without a type the key is the two boxes joined. With one, chiaveVariante builds it and the
    // boxes are rewritten from it, five characters and the rest: "ABCDE12345" shows as "ABCDE" and
    // "12345".
    QString chiave = txtgen1->text() + txtgen2->text();
    if (!TIPOarticolocorrente.isEmpty()) {
        chiave = articles::chiaveVariante(txtgen1->text(), txtgen2->text());
        if (!chiave.isEmpty()) {
            txtgen1->setText(chiave.left(5));
            txtgen2->setText(chiave.mid(5));
        }
    }
    // The boxes are passed on as numbers: 0 unticked, 1 ticked, 2 half ticked.
    auto stato = [](const QCheckBox* c) {
        return c->checkState() == Qt::Checked ? 1 : c->checkState() == Qt::PartiallyChecked ? 2 : 0;
    };
    // A refused variation leaves the fields and the list as they are.
    if (!articles::MODIFICAgiacenza(quantita, txtcodart->text(), valore(txtpre->text()), valore(txtpreve->text()), chiave,
                                    TIPOarticolocorrente, txtubi->text(), txtbar->text(), Txtdes->text(),
                                    stato(chkgiaini), stato(chknonric), s("GIAINI"))) {
        txtbar->setFocus();
        return false;
    }
    // The row is brought up to date by arithmetic, without reading it again: a stock of 12 and a
    // variation of -5 show 7. The model counts rows from 0 and cella from 1, hence the two forms
    // of RIGAlista. The quantity is captured by value, so it does not depend on txtqua any more.
    dopoRiga([this, quantita] {
        modello_->impostaCella(RIGAlista - 1, colonna::Giacenza,
                               articles::finestre::testo(valore(cella(RIGAlista, colonna::Giacenza)) + quantita));
    });
    return true;
}

void frmINSgiacenze::MOSTRAvariazioni() {
    registries::RichiestaScheda r;
    r.tipoScheda = s("VISVARIAZ");
    r.codice1 = txtcodart->text();
    r.sorgente = s(" vlm_01C ");
    r.ordine = s(" order by DATAOP ");
    r.campo1 = s("CODICE");
    // Narrows the card to one variant if the boxes hold one. After a variation is stored they hold
    // the two halves of its key, so joining them gives back the key that was posted.
    const QString variante = txtgen1->text() + txtgen2->text();
    if (!variante.isEmpty()) {
        r.campo2 = s(" NUMPER ");
        r.codice2 = variante;
    }
    // Every variation of the article, of whatever variant: the kind is no party kind.
    registries::mostraScheda(r);
    QCoreApplication::processEvents();
    Activate();
    txtqua->setFocus();
}

} // namespace velmo::stock
