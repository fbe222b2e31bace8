// The receipt dialog's row editor: the keys, entering, changing and leaving of its boxes, and
// the article entry (a code typed or searched, the variant lookup, the editor cleared).
#include "orders/frmCarordini.h"
#include "orders/campi_articolo.h"
#include "util/battitura_cifre.h"
#include "util/catena_riga.h"

#include "articles/codice_articolo.h"
#include "articles/finestre.h"
#include "articles/ricerca_articoli.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/anagrafica_art.h"
#include "posting/vendita_aperta.h"
#include "sales/campi_regole.h"
#include "sales/frmVendite_campo.h"
#include "util/module1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPushButton>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

namespace velmo::orders {

using posting::numero;
using posting::testoNumero;

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

// Fills two focus maps that tastoCampo reads: invio_ gives the box after Enter, dopoF_ the box
// after a function key. Then it sets the input rules, the event filter and the textChanged
// reactions. It is meant to run once, since a second call would connect each reaction again and
// run it twice per change.
void frmCarordini::preparaCampi() {
    // Links each box to the one after it: catena({a, b, c}) stores a to b and b to c. The last box
    // gets no entry, so a link it already has is not overwritten.
    auto catena = [this](std::initializer_list<QLineEdit*> l) {
        QLineEdit* prima = nullptr;
        for (QLineEdit* e : l) {
            if (prima)
                invio_[prima] = e;
            prima = e;
        }
    };
    const util::CaselleRiga<EditorCarico> riga = caselleRiga();
    // Enter follows the order in which caselleRiga() lists the boxes, and the last one, TXTSCO4,
    // leads to TXTDATArichi. Reordering that list changes the Enter path too.
    for (size_t i = 0; i < riga.size(); ++i)
        invio_[riga[i].casella] = i + 1 < riga.size() ? riga[i + 1].casella : TXTDATArichi;
    // The markups and list prices run into the row's own chain: txtlis5 leads to TXTQUA, whose
    // link to txtpre was stored by the loop above and stays.
    catena({txtmag, TXTRIC1, TXTRIC2, TXTRIC3, TXTRIC4, TXTRIC5, txtlis1, txtlis2, txtlis3, txtlis4, txtlis5, TXTQUA});
    // After a function key sent through SMISTAtastifunzione, tastoCampo gives the keyboard to the
    // box stored here. A box without an entry gets the keyboard back itself.
    for (QLineEdit* e : {Txtcodcas, txtcodint, txtbar})
        dopoF_[e] = TXTQUA;
    dopoF_[txtmag] = TXTRIC1;
    dopoF_[TXTRIC2] = TXTRIC3;
    dopoF_[TXTGEN2] = TXTGEN1;

    util::riga::dichiara(riga);
    for (QLineEdit* e : {txtlis1, txtlis2, txtlis3, txtlis4, txtlis5})
        caselle::dichiara(e, caselle::Regola::prezzo());
    for (QLineEdit* e : {txtmag, TXTRIC1, TXTRIC2, TXTRIC3, TXTRIC4, TXTRIC5})
        caselle::dichiara(e, caselle::Regola::percentuale().conSegno());
    // eventFilter sees mouse clicks only for the boxes that exist at this moment; one created
    // after this loop would not be emptied by a click.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->installEventFilter(this);
    dichiaraCampi();
    dichiaraRiga();
    for (QLineEdit* e : {txtpre, TXTQUA, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        connect(e, &QLineEdit::textChanged, this, [this, e] { cambiaImporto(e); });
    for (QLineEdit* e : {txtbar, Txtcodcas, txtcodint})
        connect(e, &QLineEdit::textChanged, this, [this, e] { cambiaCodice(e); });
    // A full variant code is looked up without Enter. CARICAarticolo sets the full length to 5 for
    // types A, E and V and to 20 for L. The lookup may send the keyboard to TXTQUA, so the
    // setFocus after it has the last word: TXTGEN2 when it can be used, else txtpre.
    connect(TXTGEN1, &QLineEdit::textChanged, this, [this] {
        if (riempimento_ || !RIGAineditor || !ANAart->isEnabled() || TIPOarticoloriga.isEmpty())
            return;
        CAMPOdaaggiornare.clear();
        const QString t = TXTGEN1->text();
        if (t.size() == LUNGHEZZAvariante && !t.trimmed().isEmpty()) {
            VISUALIZZAgiacenzavariante();
            (TXTGEN2->isVisible() && TXTGEN2->isEnabled() ? TXTGEN2 : txtpre)->setFocus();
        }
    });
    // The second half is looked up at its fifth character, unless the first half is five blanks,
    // which counts as no variant. Here the focus stays where the lookup puts it.
    connect(TXTGEN2, &QLineEdit::textChanged, this, [this] {
        if (riempimento_ || !ANAart->isEnabled())
            return;
        if (TXTGEN2->text().size() == 5 && TXTGEN1->text() != QLatin1String("     ")) {
            VISUALIZZAgiacenzavariante();
            CAMPOdaaggiornare.clear();
        }
    });
}


// Called by TXTCODART_Invio after loading an article. With a line in the editor it leaves article
// input, so F1 and F3 act on the article shown instead of searching. RIGAdaricerca makes
// SMISTAtastifunzione return to the quantity rather than to the list.
void frmCarordini::segueRicerca() {
    if (RIGAineditor) {
        INPUTarticolo = false;
        RIGAdaricerca = true;
        campoQuantita()->setFocus();
    } else {
        TXTCODART->setFocus();
    }
}

// Returns true when the key has been dealt with here; false leaves it to the later steps declared
// in dichiaraCampi, the figure filter and the figure typing. The tests go from function keys to
// Enter, then "+" in TXTGEN1, then what concerns the figure boxes alone.
bool frmCarordini::tastoCampo(QLineEdit* box, QKeyEvent* e) {
    const int k = util::codiceTasto(e);
    if (sales::campo::tastoF(e)) {
        // A key shown grey does nothing, from the boxes as from its button.
        if (QPushButton* b = keyBar()->button(k - 111); b && !b->isEnabled())
            return true;
        // The article's code, and the boxes that only show a figure (no editor box), run the bar's
        // keys as its buttons do.
        if (box == TXTCODART || box->isReadOnly()) {
            ESEGUEtasto(k - 111);
            return true;
        }
        // k - 111 is the number of the key, so these are F4, F5, F6 and F9, the keys that confirm
        // the line. They skip the focus step below, so the focus chosen by CONFERMAriga stays, for
        // example on a quantity it could not read.
        if (k == 115 || k == 116 || k == 117 || k == 120) {
            CONFERMAriga(k);
        } else {
            SMISTAtastifunzione(k);
            // The action may have closed the dialog, and F11 (122) has just put the keyboard on
            // TXTCODART; in both cases the focus is left alone. Otherwise this overrides the focus
            // set by SMISTAtastifunzione: after F8 in txtbar the keyboard ends on TXTQUA.
            if (!chiusa_ && isVisible() && k != 122)
                dopoF_.value(box, box)->setFocus();
        }
        accordaTasti();
        return true;
    }
    if (box == TXTGEN1)
        CAMPOdaaggiornare.clear();
    if (sales::campo::invio(e)) {
        if (box == TXTCODART) {
            TXTCODART_Invio();
        } else if (box == TXTGEN1) {
            // A variant that is found already moves the keyboard to TXTQUA. The second half, when
            // shown and enabled, takes it back; a lot (L) goes to the quantity even when nothing
            // was found. For other types the focus stays where the lookup left it.
            VISUALIZZAgiacenzavariante();
            if (TXTGEN2->isEnabled() && TXTGEN2->isVisible())
                TXTGEN2->setFocus();
            else if (TIPOarticoloriga == QLatin1String("L"))
                TXTQUA->setFocus();
        } else if (box == TXTGEN2) {
            // An empty second half starts no lookup, but Enter still goes on to the price.
            if (!TXTGEN2->text().isEmpty())
                VISUALIZZAgiacenzavariante();
            CAMPOdaaggiornare.clear();
            txtpre->setFocus();
        } else if (QLineEdit* dopo = invio_.value(box)) {
            dopo->setFocus();
        } else {
            focusNextField(box);
        }
        return true;
    }
    // "+" steps to the next numeric variant and pads it to five digits: "00041" becomes "00042".
    // Because riempimento_ is down, setText also triggers the textChanged reaction, which looks
    // the new variant up when a line is in the editor.
    if (box == TXTGEN1 && e->text() == QLatin1String("+") && vb::IsNumeric(TXTGEN1->text())) {
        TXTGEN1->setText(vb::Format(numero(TXTGEN1->text()).toDouble() + 1, s("00000")));
        return true;
    }
    if (!cifre(box))
        return false;
    const bool importi = tra(box, {TXTQUACOLLI, TXTQUA, txtpre, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4});
    // cifre(box) has already passed, so a box that is not one of the row amounts is a markup or a
    // list price.
    const bool listini = !importi;
    // An Alt key no access key took is no typing: it stays where the keyboard is.
    const bool accesso = (e->modifiers() & Qt::AltModifier) || e->key() == Qt::Key_Alt;
    // Markups and list prices belong to an article, so with no code entered the keyboard goes to
    // TXTCODART first. The row amounts are exempt from this.
    if (listini && !accesso && TXTCODART->isEnabled() && TXTCODART->text().isEmpty())
        TXTCODART->setFocus();
    if (k == 147)
        return true;
    if (importi && (k == 38 || k == 40))
        return true;
    return false;
}

// Membership here decides three things: whether tastoCampo goes past its first tests, and whether
// dichiaraCampi adds the figure filter and the figure typing. Code, variant and date boxes are
// outside, so their text is not filtered as a figure.
bool frmCarordini::cifre(const QLineEdit* box) const {
    return tra(box, {txtmag, TXTRIC1, TXTRIC2, TXTRIC3, TXTRIC4, TXTRIC5, txtlis1, txtlis2, txtlis3, txtlis4, txtlis5,
                     TXTQUACOLLI, TXTQUA, txtpre, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4});
}

// The click is still passed on, so the box gets the keyboard as usual. Emptying does not
// recalculate the prices at once: for txtmag that happens on leaving, when CALCOLAprezzivendita
// reads a blank as 0.
bool frmCarordini::eventFilter(QObject* o, QEvent* e) {
    // A click in the markup or a price list box empties it for the new figure.
    if (auto* box = qobject_cast<QLineEdit*>(o); box && e->type() == QEvent::MouseButtonPress &&
        tra(box, {txtmag, txtlis1, txtlis2, txtlis3, txtlis4, txtlis5}) && box->isEnabled() && !box->isReadOnly())
        box->clear();
    return Form::eventFilter(o, e);
}

// Builds campi_ in layers: Esc and the dates, the reaction common to the boxes, the entering and
// leaving of single boxes, and last their keys. It relies on findChildren, so the boxes must
// already exist when preparaCampi calls it.
void frmCarordini::dichiaraCampi() {
    campi_ = std::make_unique<forms::Campi>(*this);
    // Esc acts ahead of every box's own keys; from the quantity, an Esc that leaves the dialog
    // open goes back to the list.
    campi_->primaLaFinestra(*tasti_, {});
    campi_->dichiara({.campo = TXTQUA, .esc = [this] {
                          if (!chiusa_ && isVisible())
                              COrpo->setFocus();
                      }});
    // The row's dates shown with two digits of the year, four typed taken too.
    campi_->dichiara({TXTDATArichi, {}, {}, caselle::Regola::data().conAnnoCorto()});
    campi_->dichiara({txtdatsca, {}, {}, caselle::Regola::data().conAnnoCorto().senzaAnnoDiLavoro()});
    // The dialog opens on a field of the line, entered as it opens.
    campi_->entraAllApertura();
    // Every box has its whole text selected when entered; left while the dialog is open, its own
    // reaction runs.
    const auto entrato = [](QLineEdit* box) {
        if (!box->isReadOnly())
            util::selezionaEntrando(box);
    };
    // A box also loses the keyboard when the dialog closes. Without this test a negative quantity
    // would then open its message over a closing dialog and try to take the focus back.
    const auto lasciato = [this](QLineEdit*) { return isVisible() && !chiusa_; };
    campi_->comune([entrato, lasciato](QWidget* w, bool entra) {
        // Only entering has a common effect. lasciato merely answers whether a leaving reaction
        // may run, and its answer is used by lascia further down.
        if (auto* box = qobject_cast<QLineEdit*>(w))
            entra ? entrato(box) : void(lasciato(box));
    });
    for (QLineEdit* e : findChildren<QLineEdit*>())
        campi_->segui(e);
    // A box's own reaction comes after the common one.
    const auto entra = [entrato](QLineEdit* box, std::function<void()> poi) {
        // The closure outlives this function, so it holds copies of entrato and poi; capturing
        // them by reference would leave it pointing at locals that are gone.
        return [entrato, box, poi = std::move(poi)] {
            entrato(box);
            poi();
        };
    };
    const auto lascia = [lasciato](QLineEdit* box, std::function<void()> poi) {
        return [lasciato, box, poi = std::move(poi)] {
            if (lasciato(box))
                poi();
        };
    };
    // The quantity boxes: the line's bar, or the list's when no line is in the editor.
    const auto quantita = [this] {
        if (RIGAineditor) {
            IMPOSTAtastiriga();
        } else {
            COrpo->setFocus();
            IMPOSTAtastiarticolo();
        }
    };
    // The article's other codes wait for its code.
    const auto codice = [this] {
        if (TXTCODART->text().isEmpty() && !TXTCODART->isReadOnly() && TXTCODART->isEnabled())
            TXTCODART->setFocus();
        // Entering a code box drops an update offered earlier: the caption returns to a bare F10,
        // with 0 as its access key, and the field name is cleared. cambiaCodice sets both again
        // once something is typed.
        keyBar()->button(10)->setText(s("F1&0"));
        CAMPOdaaggiornare.clear();
    };
    const auto ricarico = [this] { CAMPOdaaggiornare.clear(); };
    const auto prezziVendita = [this] { CALCOLAprezzivendita(); };
    // A text that is not a number, the empty one included, does not count as negative; the leaving
    // reactions complete empty boxes before asking.
    const auto negativo = [](const QLineEdit* c) { return vb::IsNumeric(c->text()) && numero(c->text()) < vb::Currency(); };
    std::vector<forms::Campo> campi{
        {COrpo, [this] { COrpo_GotFocus(); }},
        {TXTQUA, entra(TXTQUA, quantita), lascia(TXTQUA, [this, negativo] {
             if (TXTQUA->text().isEmpty())
                 TXTQUA->setText(s("0"));
             // The message opens while the focus is changing. Pending events are run first, so
             // that setFocus comes last and the keyboard really returns to the wrong figure.
             if (negativo(TXTQUA)) {
                 MsgBox(s("Attenzione: Valore errato."), dialogs::vbOKOnly);
                 QCoreApplication::processEvents();
                 TXTQUA->setFocus();
             }
         })},
        {TXTQUACOLLI, entra(TXTQUACOLLI, quantita), lascia(TXTQUACOLLI, [this, negativo] {
             // No packages means no quantity either, so an empty TXTQUACOLLI sets both boxes to 0.
             // An empty quantity left on its own touches only itself.
             if (TXTQUACOLLI->text().isEmpty()) {
                 TXTQUA->setText(s("0"));
                 TXTQUACOLLI->setText(s("0"));
             }
             if (txtpre->text().isEmpty())
                 txtpre->setText(s("0"));
             if (negativo(TXTQUACOLLI)) {
                 MsgBox(s("Attenzione: Valore errato."), dialogs::vbOKOnly);
                 QCoreApplication::processEvents();
                 TXTQUACOLLI->setFocus();
             }
         })},
        {txtpre, {}, lascia(txtpre, [this] {
             // Arriving at the end of the price with no quantity assumes one piece, whereas
             // leaving the quantity box empty puts 0 in it.
             if (TXTQUA->text().isEmpty())
                 TXTQUA->setText(s("1"));
             if (txtpre->text().isEmpty())
                 txtpre->setText(s("0"));
         })},
        {txtmag, {}, lascia(txtmag, prezziVendita)},
        {Txtcodcas, entra(Txtcodcas, codice)},
        {txtcodint, entra(txtcodint, codice)},
        {txtbar, entra(txtbar, codice)},
        {TXTGEN1, entra(TXTGEN1,
                        [this] {
                            if (TXTQUA->text().isEmpty())
                                TXTQUA->setText(s("1"));
                            CAMPOdaaggiornare.clear();
                            // riempimento_ marks text written by the program. Without it the
                            // trimmed text would run the textChanged reaction, which can look up
                            // the variant and move the keyboard while the box is being entered.
                            riempimento_ = true;
                            TXTGEN1->setText(TXTGEN1->text().trimmed());
                            riempimento_ = false;
                            // The F10 caption follows the article type. A type not listed, such as
                            // the empty one of a plain article, keeps the caption already on the
                            // button.
                            static const QHash<QString, QString> didascalie{{s("E"), s("F1&0 Help uscite")},
                                                                            {s("A"), s("F1&0 Taglie/Colori")},
                                                                            {s("V"), s("F1&0 Varianti")},
                                                                            {s("L"), s("F1&0 Lotti")}};
                            accende(10, true);
                            if (didascalie.contains(TIPOarticoloriga))
                                keyBar()->button(10)->setText(didascalie.value(TIPOarticoloriga));
                        }),
         lascia(TXTGEN1,
                [this] {
                    // The text is filled out under riempimento_, since the completed variant could
                    // otherwise start a lookup and pull the focus away from the box the user is
                    // going to.
                    riempimento_ = true;
                    TXTGEN1->setText(sales::regole::varianteRiempita(TXTGEN1->text()));
                    riempimento_ = false;
                })},
        {TXTGEN2, entra(TXTGEN2, [this] {
             CAMPOdaaggiornare.clear();
             // The second half makes no sense without the first, so the keyboard goes back to
             // TXTGEN1 while that is visible and empty.
             if (TXTGEN1->text().isEmpty() && TXTGEN1->isVisible()) {
                 TXTGEN1->setFocus();
             } else {
                 riempimento_ = true;
                 TXTGEN2->setText(TXTGEN2->text().trimmed());
                 riempimento_ = false;
             }
         })},
    };
    for (QLineEdit* e : {TXTRIC1, TXTRIC2, TXTRIC3, TXTRIC4, TXTRIC5})
        campi.push_back({e, entra(e, ricarico), lascia(e, prezziVendita)});
    for (const forms::Campo& c : campi)
        campi_->dichiara(c);
    // The boxes' own keys; Enter moves on from a check box; the list's keys.
    using T = forms::TastoCampo;
    // A figure box: its own keys (tastoCampo), the figure key filter (Delete empties it, a key that
    // is no figure empties it after its message), then the figure typing (a full stop is a blank
    // in discounts 2 to 4).
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        // tastoCampo comes first because the figure filter empties a box on a key that is no
        // figure: Enter and the function keys must be taken before they reach it.
        std::vector<T> tasti{T::evento(T::Ogni, [this, e](QKeyEvent* k) { return tastoCampo(e, k); })};
        if (cifre(e))
            tasti.push_back(util::filtroCifre(e));
        // The quantity moves on to the price as its decimals are typed, both figures.
        if (e == TXTQUA) {
            tasti.push_back(util::battituraQuantita(TXTQUA, txtpre, [this] {
                return !riempimento_ && vb::IsNumeric(TXTQUA->text()) && vb::IsNumeric(txtpre->text());
            }));
        } else if (cifre(e)) {
            tasti.push_back(util::battituraCifre(
                e, tra(e, {TXTSCO2, TXTSCO3, TXTSCO4}) ? util::Virgola::Spazio : util::Virgola::Libera));
        }
        campi_->dichiara({.campo = e, .alTasto = std::move(tasti)});
    }
    // The check boxes have no keys of their own but Enter: their function keys are the bar's.
    for (QCheckBox* c : {chkscorpora, chkdefiscalizza})
        campi_->dichiara({.campo = c,
                          .alTasto = {T::ferma(T::Invio, [this, c] { focusNextField(c); }),
                                      T::funzione([this](int k) {
                                          ESEGUEtasto(k);
                                          return true;
                                      })},
                          .soloTasti = true});
    campi_->dichiara({.campo = COrpo, .alTasto = {T::evento(T::Ogni, [this](QKeyEvent* e) { return COrpo_KeyDown(util::codiceTasto(e)); })}});
}

// Typing in the barcode, house code or other code box offers to store the new code.
// CAMPOdaaggiornare names the field and F10 is captioned to match; only the last box typed in is
// remembered.
void frmCarordini::cambiaCodice(QLineEdit* box) {
    // Only what the user types offers F10: a line being shown changes nothing in the registry.
    if (riempimento_ || !RIGAineditor || TXTCODART->text().isEmpty())
        return;
    QPushButton* f10 = keyBar()->button(10);
    if (box == txtbar) {
        f10->setText(s("F1&0 Aggiorna barcode"));
        CAMPOdaaggiornare = s("BARCODE");
    } else if (box == Txtcodcas) {
        f10->setText(s("F1&0 Aggiorna codicecasa"));
        CAMPOdaaggiornare = s("CODCASA");
    } else {
        f10->setText(s("F1&0 Aggiorna altro codice"));
        CAMPOdaaggiornare = s("ALTROCOD");
    }
    accende(10, true);
}

// Recalculates the total while amounts are typed. The riempimento_ test also stops recursion:
// CALCOLAtotaleriga fills blank boxes itself, and their textChanged comes back here. The quantity
// counts even without an article code; the price and discounts wait for one.
void frmCarordini::cambiaImporto(QLineEdit* box) {
    if (riempimento_ || !sales::campo::figureDellaRiga(TXTQUA, txtpre))
        return;
    if (box != TXTQUA) {
        if (TXTCODART->text().isEmpty())
            return;
    }
    CALCOLAtotaleriga();
}

// --- article entry ---------------------------------------------------------------------------

namespace {
// Compares the tag stored in the article cell, ignoring case, and returns the first match, so an
// article ordered on two lines gives the upper one. The item belongs to the table and dies with
// its row.
QTableWidgetItem* lineaDi(QTableWidget* lista, const QString& codice) {
    for (int r = 0; r < lista->rowCount(); ++r)
        if (QTableWidgetItem* v = lista->item(r, colArticolo);
            v && v->data(Qt::UserRole).toString().compare(codice, Qt::CaseInsensitive) == 0)
            return v;
    return nullptr;
}
} // namespace

// Loads the article whose code is in TXTCODART: registry row, order line, VAT code, supplier, then
// the editor. Each check that fails returns early, and RIGAineditor is raised only on the full
// path; TXTCODART_Invio and segueRicerca read it to place the keyboard.
void frmCarordini::CARICAarticolo() {
    if (!ctx().DBazienda)
        return;
    db::Database& db = *ctx().DBazienda;
    const QString codice = TXTCODART->text();
    db::Recordset art = db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
    if (art.EOF_()) {
        TXTCODART->clear();
        return;
    }
    QTableWidgetItem* linea = lineaDi(COrpo, codice);
    if (!linea) {
        MsgBox(s("Attenzione: Articolo non in ordine."), dialogs::vbOKOnly);
        RIGAineditor = false;
        IMPOSTAtastiarticolo();
        TXTCODART->setFocus();
        return;
    }
    // Set before the line is shown, because MOSTRArigaordine and chiave() both read the order line
    // through RIGAcorrente.
    RIGAcorrente = linea;
    const QString codiva = art[s("CODIVA")].str();
    if (codiva.isEmpty()) {
        MsgBox(s("Impossibile continuare: Codice iva non definito in anagrafica articoli."), dialogs::vbOKOnly);
        TXTCODART->setFocus();
        return;
    }
    riempimento_ = true;
    txtiva->setText(codiva);
    riempimento_ = false;
    // A code that is filled in may still be absent from the VAT entries (TIP 'CI') of vlm_alt; the
    // article is then refused just as when it has no code.
    if (db.scalar(s("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'CI' AND COD = ?"), {codiva}).toInt() == 0) {
        MsgBox(s("Attenzione: Codice iva (") + codiva + s(") inserito in anagrafica articoli inesistente."),
               dialogs::vbOKOnly);
        TXTCODART->setFocus();
        return;
    }
    riempimento_ = true;
    if (ACQrstesta && !ACQrstesta->EOF_() && !(*ACQrstesta)[s("CODIVA")].str().isEmpty())
        txtiva->setText((*ACQrstesta)[s("CODIVA")].str());
    txtdes->setText(art[s("DESCRIZ")].str());
    Txtcodcas->setText(art[s("CODICECASA")].str());
    // An article without a supplier gets "GEN". It therefore also meets the supplier question
    // below, unless the load itself is for GEN.
    TXTFOR->setText(art[s("CODICEFO")].str().isEmpty() ? s("GEN") : art[s("CODICEFO")].str());
    TXTEDI->setText(art[s("CODICEPRO")].str());
    txtcodint->setText(art[s("ALTROCODICE")].str());
    TXTultPREACQ->setText(vb::Format(art[s("PREZZOA")].cur(), ctx().FORMATOprezzo));
    txtbar->setText(art[s("BC")].str());
    const std::array<QLineEdit*, 5> ric{TXTRIC1, TXTRIC2, TXTRIC3, TXTRIC4, TXTRIC5};
    const std::array<QLineEdit*, 5> lis{txtlis1, txtlis2, txtlis3, txtlis4, txtlis5};
    static const char* const kRicar[] = {"RICAR", "RICAR2", "RICAR3", "RICAR4", "RICAR5"};
    static const char* const kPrezzo[] = {"PREZZO", "PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5"};
    for (int i = 0; i < 5; ++i) {
        ric[i]->setText(art[s(kRicar[i])].str());
        lis[i]->setText(art[s(kPrezzo[i])].str());
    }
    QString tipo = art[s("TART")].str().toUpper();
    if (tipo == QLatin1String("D"))
        tipo.clear();
    TIPOarticoloriga = tipo;
    const bool varianti = tipo == QLatin1String("A") || tipo == QLatin1String("E") || tipo == QLatin1String("V");
    // A plain article leaves the previous length in place; the TXTGEN1 reaction returns on an
    // empty type before it reads it.
    if (varianti)
        LUNGHEZZAvariante = 5;
    else if (tipo == QLatin1String("L"))
        LUNGHEZZAvariante = 20;
    if (varianti) {
        txtpre->clear();
        lblvariante->setText(tipo == QLatin1String("A") ? s("Taglia e Colore")
                             : tipo == QLatin1String("E") ? s("Numero di Uscita")
                                                          : s("Variante : 1 e 2"));
        TXTGEN1->setVisible(true);
        TXTGEN2->setVisible(true);
        txtgen3->setVisible(tipo != QLatin1String("V"));
        lblgiac->setVisible(tipo == QLatin1String("E"));
        lblvariante->setVisible(true);
    } else if (tipo.isEmpty()) {
        // A plain article has no variant to enter, so TXTGEN1 shows its current stock under this
        // caption.
        lblvariante->setText(s("Giacenza Attuale "));
        lblvariante->setVisible(true);
        TXTGEN1->setVisible(true);
        TXTGEN2->setVisible(false);
        TXTGEN1->setText(art[s("GIACENZA")].str());
    } else {
        TXTGEN1->setVisible(false);
        TXTGEN2->setVisible(false);
    }
    // Lowered before the question, because answering No returns from the function; left raised,
    // the flag would silence the reactions of the boxes.
    riempimento_ = false;
    if (!TXTFOR->text().isEmpty() && TXTFOR->text().toUpper() != ACQclifor.toUpper()) {
        // The second button is the default, so pressing Enter alone answers No and the article of
        // another supplier is not loaded.
        const int r = MsgBox(s("Attenzione: Fornitore (") + TXTFOR->text() +
                                 s(") dell'articolo diverso da quello del carico attuale (") + ACQclifor +
                                 s("). Procedere con il carico ? "),
                             dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
        if (r != dialogs::vbYes) {
            TXTCODART->setFocus();
            return;
        }
    }
    riempimento_ = true;
    db::Recordset st = db.openRecordset(s("SELECT NUMPER FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"),
                                        {codice, ctx().DEPOSITOprincipale});
    // NUMPER joins the two halves of the variant, five characters each: "0001200003" gives "00012"
    // and "00003".
    if (!st.EOF_() && tipo == QLatin1String("E")) {
        const QString numper = st[s("NUMPER")].str();
        TXTGEN1->setText(numper.mid(0, 5));
        TXTGEN2->setText(numper.mid(5, 5));
    }
    if (!(TXTGEN1->text() + TXTGEN2->text()).isEmpty() && !tipo.isEmpty()) {
        QString sql = s("SELECT ULTIMOPREZZO FROM vlm_01e WHERE CODICE = ? AND MAGA = ? AND NUMPER = ?");
        QVariantList v{codice, ctx().DEPOSITOprincipale, TXTGEN1->text() + TXTGEN2->text()};
        if (tipo == QLatin1String("A") || tipo == QLatin1String("L")) {
            sql += s(" AND TIPOVARIANTE = ?");
            v << (tipo == QLatin1String("A") ? s("AB") : s("LO"));
        }
        db::Recordset var = db.openRecordset(sql, v);
        if (!var.EOF_())
            txtpre->setText(var[s("ULTIMOPREZZO")].str());
    }
    riempimento_ = false;
    RIGAineditor = true;
    // Runs last because it rewrites the description, codes, markups and list prices from the order
    // line, so the values of the order prevail over those of the registry read above.
    MOSTRArigaordine();
    campoQuantita()->setFocus();
}

// Opens the search that belongs to the key and takes its result through TXTCODART, where an empty
// text means nothing was chosen. The dialog is disabled meanwhile, so each way out has to enable
// it again, through nessuno or the setEnabled below.
void frmCarordini::RICERCAarticolo(const QString& chiave) {
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TXTCODART->setText(articles::RICercatuttiform(chiave, TXTCODART->text(), 1));
    QCoreApplication::processEvents();
    QApplication::restoreOverrideCursor();
    auto nessuno = [this] {
        setEnabled(true);
        RIGAineditor = false;
        TXTCODART->setEnabled(true);
        TXTCODART->setFocus();
    };
    if (TXTCODART->text().isEmpty()) {
        nessuno();
        return;
    }
    // F1 searches in two steps: the first choice becomes the starting text of "F1-PRO", and giving
    // up either step ends the search.
    if (chiave == QLatin1String("F1")) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TXTCODART->setText(articles::RICercatuttiform(s("F1-PRO"), TXTCODART->text(), 1));
        QApplication::restoreOverrideCursor();
        QCoreApplication::processEvents();
        if (TXTCODART->text().isEmpty()) {
            nessuno();
            return;
        }
    }
    setEnabled(true);
    // The result of F7 is a supplier code, not an article, so it must not be looked for among the
    // order lines.
    if (chiave == QLatin1String("F7")) {
        CARICAaltrofornitore();
        return;
    }
    if (!lineaDi(COrpo, TXTCODART->text())) {
        MsgBox(s("Attenzione: Articolo non in ordine."), dialogs::vbOKOnly);
        if (TXTCODART->isEnabled()) {
            RIGAineditor = false;
            TXTCODART->setFocus();
        } else {
            // A search from row mode: the line that was current comes back.
            rendeCorrente(RIGAcorrente);
            MOSTRArigaordine();
            COrpo->setFocus();
        }
        return;
    }
    CARICAarticolo();
}

// Finds the stock and price of a variant, keyed by both halves joined: "00012" and "00003" look
// for "0001200003". When nothing is found, boxes and focus stay as they were; when found, the
// keyboard goes to the quantity, and callers wanting another box set it afterwards.
void frmCarordini::VISUALIZZAgiacenzavariante() {
    if (TXTGEN1->text().isEmpty() || !ctx().DBazienda)
        return;
    QString sql = s("SELECT GIACENZA, LISTINO FROM vlm_01e WHERE CODICE = ? AND MAGA = ? AND NUMPER = ?");
    QVariantList v{TXTCODART->text(), ctx().DEPOSITOprincipale, TXTGEN1->text() + TXTGEN2->text()};
    // Types A and L also filter on the kind of variant, AB or LO; E and V are found by NUMPER
    // alone.
    if (TIPOarticoloriga == QLatin1String("A") || TIPOarticoloriga == QLatin1String("L")) {
        sql += s(" AND TIPOVARIANTE = ?");
        v << (TIPOarticoloriga == QLatin1String("A") ? s("AB") : s("LO"));
    }
    db::Recordset var = ctx().DBazienda->openRecordset(sql, v);
    if (var.EOF_())
        return;
    txtgen3->setText(testoNumero(var[s("GIACENZA")].cur()));
    caselle::mostra(txtpre, var[s("LISTINO")].cur());
    if (TXTQUA->isEnabled())
        TXTQUA->setFocus();
}

// Empties the editor without running the boxes' reactions and restores the supplier's discount in
// TXTSCO1. RIGAcorrente and RIGAineditor are untouched, so callers adjust them. TXTCODART is
// cleared, so chiave() must be read before this call.
void frmCarordini::AZZERAinputriga() {
    riempimento_ = true;
    for (QLineEdit* e : {TXTQUA, TXTCODART, txtpre, txtdes, txtcodint, txtbar, TXTGEN1, TXTGEN2, txtgen3, txtlis1,
                         txtlis2, txtlis3, txtlis4, txtlis5, TXTRIC1, TXTRIC2, TXTRIC3, TXTRIC4, TXTRIC5})
        e->clear();
    TXTDATArichi->setText(QString());
    txtdatsca->setText(QString());
    chkscorpora->setChecked(false);
    TXTSCO1->setText(testoNumero(A_scontofor));
    RIGAdaricerca = false;
    riempimento_ = false;
}

void frmCarordini::TXTCODART_Invio() {
    // Keeps what precedes a marker, trying the barcode marker first, then the alternative one; a
    // result with neither is returned whole.
    auto codiceDi = [](const QString& r) {
        for (const QString& m : {articles::MARCAbarcode, articles::MARCAalternativo})
            if (const qsizetype i = r.indexOf(m); i >= 0)
                return r.left(i);
        return r;
    };
    auto torna = [this] {
        QCoreApplication::processEvents();
        if (TXTCODART->isEnabled())
            TXTCODART->setFocus();
        QCoreApplication::processEvents();
    };
    const QString primo = articles::RICERCACODICEarticolo(TXTCODART->text(), 1);
    torna();
    if (primo.isEmpty())
        return;
    TXTCODART->setText(codiceDi(primo));
    // The code just found is searched again. If this second search answers, its result is loaded
    // and segueRicerca places the keyboard; if not, the first code is tried as it stands.
    const QString secondo = articles::RICERCACODICEarticolo(TXTCODART->text(), 1);
    torna();
    if (!secondo.isEmpty()) {
        const qsizetype i = secondo.indexOf(articles::MARCAbarcode);
        TXTCODART->setText(i >= 0 ? secondo.left(i) : secondo);
        CARICAarticolo();
        segueRicerca();
        QCoreApplication::processEvents();
        return;
    }
    if (!TXTCODART->text().isEmpty())
        CARICAarticolo();
    else
        TXTCODART->setFocus();
    (RIGAineditor ? campoQuantita() : TXTCODART)->setFocus();
}

} // namespace velmo::orders
