// The stock variation window: opening and closing, the two key bars, the key actions, Esc, the
// entry fields' events and the clearing of the fields.
#include "stock/frmINSgiacenze.h"
#include "orders/campi_articolo.h"
#include "util/battitura_cifre.h"

#include "articles/finestra_articolo.h"
#include "articles/finestre.h"
#include "platform/dimensioni.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/magazzino_comune.h"
#include "sales/frmVendite_campo.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>

namespace velmo::stock {

namespace {
// The same name serves for the base class, the object name and the lookup in giacenze(), so it is
// changed in this one place.
const QString kNome = QStringLiteral("frmINSgiacenze");
const QString kPosizione = QStringLiteral("nCARgiac");
QString s(const char* t) { return QString::fromUtf8(t); }

using articles::tasto;

// Every row carries its check box, ticked or not.
class ModelloGiacenze : public lookup::ModelloLista {
public:
    using ModelloLista::ModelloLista;
    // Column 0 answers the check role with one of the two states for every row. An empty answer
    // would make the view draw no box at all. The other roles and columns go on to the base model.
    QVariant data(const QModelIndex& i, int role) const override {
        if (role == Qt::CheckStateRole && i.column() == 0)
            return riga(i.row()).spuntata ? Qt::Checked : Qt::Unchecked;
        return ModelloLista::data(i, role);
    }
};
} // namespace

// setupUi comes first because everything after it uses the widgets it creates. preparaCampi comes
// last, as it looks up the entry fields among the window's children.
frmINSgiacenze::frmINSgiacenze()
    : FinestraListaArticoli(kNome, kPosizione, Altezze{8000, 200, true}) {
    setupUi(this);
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    keyBar()->setRows(2);
    setKeyDispatch(false);
    // Button 0 is Esc and has its own method; buttons 1 to 11 stand for F1 to F11. A click runs
    // the action through ESEGUEtasto, which tests first whether the button is enabled.
    for (int k = 0; k <= 11; ++k) {
        QPushButton* b = keyBar()->button(k);
        b->setVisible(true);
        connect(b, &QPushButton::clicked, this, [this, k] { k == 0 ? ESEGUEtastoESC() : ESEGUEtasto(k); });
    }
    modello_ = new ModelloGiacenze(this);
    COrpo->setModel(modello_);
    prepara(txtcodart, COrpo, [this](QKeyEvent* e) { return tastoLista(e); });
    // The model counts rows from 0 and COrpo_Click from 1, so the first row arrives as 1. Clicks
    // are ignored while the code itself is filling the window.
    connect(COrpo, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (!riempimento_ && i.isValid())
            COrpo_Click(i.row() + 1);
    });
    preparaCampi();
}

frmINSgiacenze& giacenze() { return *forms::instance<frmINSgiacenze>(kNome); }

// --- opening and closing -------------------------------------------------------------------------

void frmINSgiacenze::Form_Load() {
    apre();
    // The saved position is read only when a company database is open.
    if (ctx().DBazienda)
        util::CARICAposizioneform(*this, kPosizione);
    // The window object is used again from one opening to the next, so all the state of the last
    // use is reset here: no search in the list, no article in the fields, no filter, no current
    // row.
    RICErca = STATOarticolo = FILtrato = false;
    RIGAlista = 0;
    TIPOarticolocorrente.clear();
    Arsfiltro.reset();
    modello_->reimposta({});
    COrpo->setVisible(false);
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    chkgiaini->setChecked(false);
    setWindowTitle(s("Inserimento Giacenze"));
    IMPOSTAtastiricerca();
    riempimento_ = false;
    // The saved height is not used: the window opens without its list.
    impostaAltezza(3720);
}

// chiusa_ is set before anything else: code still running from a key action tests it on its return
// and then leaves the focus alone.
void frmINSgiacenze::Form_Unload() {
    chiusa_ = true;
    salvaPosizione();
    Arsfiltro.reset();
}

// --- key bars ------------------------------------------------------------------------------------

void frmINSgiacenze::IMPOSTAtastiricerca() {
    articles::tastiRicercaArticolo(*keyBar(), RICErca);
    Txtdes->setEnabled(true);
    Txtdes->setReadOnly(false);
    Txtdes->setMaxLength(55);
    txtcodart->setReadOnly(false);
    txtqua->setReadOnly(false);
}

// Key bar for an article in the fields. The search keys are switched off, and F4 has a caption
// only while a filter is active. F11 needs rows in the list, and its caption changes with RICErca
// because the same key starts and ends the search in the list.
void frmINSgiacenze::IMPOSTAtastiarticolo() {
    FunctionKeyBar* k = keyBar();
    for (int n : {1, 2, 3, 5, 6, 7, 10})
        k->button(n)->setEnabled(false);
    tasto(k->button(4), FILtrato ? "F&4 Rimuove filtro" : nullptr, FILtrato);
    tasto(k->button(8), "F&8 Lista variazioni", true);
    tasto(k->button(9), "F&9 Memorizza variazioni", true);
    const bool righe = righeLista() > 0;
    tasto(k->button(11), righe ? (RICErca ? "&F11 Fine ricerca nella lista" : "&F11 Ricerca nella lista") : nullptr, righe);
}

// --- key actions ---------------------------------------------------------------------------------

void frmINSgiacenze::ESEGUEtastoESC() {
    // Esc goes back one step at a time. With an article in the fields it clears them and returns
    // to the search; the next Esc finds STATOarticolo and RICErca false and closes the window.
    // During a search in the list it returns to the list if that has rows, otherwise it closes.
    if (!keyBar()->button(0)->isEnabled())
        return;
    const bool righe = righeLista() > 0;
    if (STATOarticolo && !RICErca) {
        AZZERAcampi();
        impostaAltezza(3735);
        IMPOSTAtastiricerca();
        txtcodart->setEnabled(true);
        txtcodart->setFocus();
        STATOarticolo = false;
    } else if (!RICErca || !righe) {
        Unload();
    } else {
        // Back to the list, on the row of the article in the fields.
        txtcodart->setEnabled(!STATOarticolo);
        RICErca = false;
        STATOarticolo = true;
        // 0 means that no row was chosen yet; list rows count from 1, so the first one is
        // selected.
        if (RIGAlista == 0)
            RIGAlista = 1;
        impostaAltezza(8130);
        IMPOSTAtastiarticolo();
        selezionaRiga(RIGAlista);
        COrpo->setFocus();
    }
}

void frmINSgiacenze::ESEGUEtasto(int k) {
    // Rejects numbers outside 1 to 11 before they are used to fetch a button. Esc, button 0, does
    // not pass through here.
    if (k < 1 || k > 11 || !keyBar()->button(k)->isEnabled())
        return;
    esegui([this, k] {
        // The same key has two meanings. With an article in the fields F4 removes the filter,
        // without one it sets it; F10 opens the variants only if the article has a variant type.
        if (STATOarticolo) {
            if (k == 10) {
                if (!TIPOarticolocorrente.isEmpty())
                    SCEGLIEvariante();
            } else {
                ESEGUEtastoarticolo(k);
            }
            return;
        }
        if (k == 4) {
            FILTRAarticoli();
        } else if (k == 11) {
            // chiaveRicerca gives an empty text for a key that has no search, and such a key does
            // nothing. After F6 dopoRicerca is not called, so the focus is not moved from here.
            ESEGUEtastoarticolo(11);
        } else if (const QString chiave = orders::chiaveRicerca(k); !chiave.isEmpty()) {
            RICERCAarticolo(chiave);
            if (k != 6)
                dopoRicerca();
        }
    });
}

// Reached from ESEGUEtasto, from the figure fields and from the list. The last two call it
// directly, without the test on the button, and keys other than 4, 8, 9 and 11 are ignored.
void frmINSgiacenze::ESEGUEtastoarticolo(int k) {
    switch (k) {
    case 4:
        RIMUOVEfiltro();
        break;
    case 8:
        MOSTRAvariazioni();
        break;
    case 9:
        MEMORIZZAvariazioni();
        break;
    case 11:
        // F11 is a switch. Ending the search also drops STATOarticolo, so the window is back in
        // the article search and the next Esc closes it.
        if (RICErca) {
            RICErca = STATOarticolo = false;
            impostaAltezza(3345);
            IMPOSTAtastiricerca();
            txtcodart->setEnabled(true);
            txtcodart->setFocus();
        } else {
            AVVIAricercalista();
        }
        break;
    default:
        break;
    }
}

void frmINSgiacenze::dopoRicerca() {
    // The search has run just before, and the window may have been closed in the meantime; its
    // fields must not take the focus then.
    if (chiusa_)
        return;
    // Three ways on: no article found, back to the code; an article with variants, load the
    // variant and go to its first code; a plain article, straight to the quantity.
    if (!STATOarticolo) {
        txtcodart->setFocus();
    } else if (!TIPOarticolocorrente.isEmpty()) {
        CARICAvariante();
        txtgen1->setFocus();
    } else {
        txtqua->setFocus();
    }
}

void frmINSgiacenze::fuocoArticolo() { (TIPOarticolocorrente.isEmpty() ? txtqua : txtgen1)->setFocus(); }

// --- fields --------------------------------------------------------------------------------------

void frmINSgiacenze::preparaCampi() {
    using T = forms::TastoCampo;
    // Every entry field gets this window's event filter and one list of keys of its own. The three
    // figure fields are dealt with first, then the article code, the two variant codes and all the
    // rest.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        e->installEventFilter(this);
        if (e == txtqua || e == txtpre || e == txtpreve) {
            // The quantity posts with its sign; the prices are the article's.
            caselle::dichiara(e, e == txtqua ? caselle::Regola::quantita().conSegno().conMassimo(vb::Currency::fromInt(999999999))
                                             : caselle::Regola::prezzo());
            // The article's keys (the figure kept), Enter to the next figure, the arrows
            // nothing, then the figure typing.
            tastiPropri(e, {T::funzione([this, e](int n) {
                                esegui([this, n] { ESEGUEtastoarticolo(n); });
                                // The action may have closed the window, cleared the article or
                                // disabled the field, so the focus returns only if all of these
                                // still hold.
                                if (!chiusa_ && isVisible() && e->isEnabled() && STATOarticolo)
                                    e->setFocus();
                                return true;
                            }),
                            T::ferma(T::Invio, [this, e] { (e == txtqua ? txtpre : e == txtpre ? txtpreve : txtqua)->setFocus(); }),
                            T::nulla(Qt::Key_Up), T::nulla(Qt::Key_Down),
                            // The quantity moves on to the purchase price as its decimals are typed.
                            e == txtqua ? util::tastoQuantita(txtqua, txtpre,
                                                              [this] {
                                                                  return !riempimento_ &&
                                                                         posting::magazzino::numerico(txtqua->text()) &&
                                                                         posting::magazzino::numerico(txtpre->text());
                                                              })
                                        : util::tastoCifre(e)});
            // Without this the field would reach the last branch below, which would declare a
            // second set of keys for it.
            continue;
        }
        if (e == txtcodart)
            tastiPropri(e, {T::funzione([this](int k) {
                                ESEGUEtasto(k);
                                return true;
                            }),
                            T::ferma(T::Invio, [this] { esegui([this] { CODICE_Invio(); }); })});
        else if (e == txtgen1 || e == txtgen2)
            tastiPropri(e, {T::funzione([this](int k) {
                                if (k == 10)
                                    esegui([this] { SCEGLIEvariante(); });
                                return true;
                            }),
                            T::ferma(T::Invio, [this, e] {
                                // Enter on the first variant code loads the variant, then goes to
                                // the second code if that can be used. If it is hidden or
                                // disabled, the focus goes to the field after it.
                                if (e == txtgen1) {
                                    esegui([this] { CARICAvariante(); });
                                    if (txtgen2->isEnabled() && txtgen2->isVisible())
                                        txtgen2->setFocus();
                                    else
                                        focusNextField(txtgen2);
                                } else {
                                    // The second code is optional: left empty, Enter loads nothing
                                    // and just moves on.
                                    if (!txtgen2->text().isEmpty())
                                        esegui([this] { CARICAvariante(); });
                                    focusNextField(txtgen2);
                                }
                            })});
        else
            // The other fields: Enter moves on, the function keys do nothing.
            tastiPropri(e, {T::ferma(T::Invio, [this, e] { focusNextField(e); }), T::nulla(T::Funzione)});
    }
}

// True means that the key was dealt with here, false leaves it to the list, so arrows and page
// keys still move the selection.
bool frmINSgiacenze::tastoLista(QKeyEvent* e) {
    const int k = e->key();
    if (sales::campo::invio(e)) {
        txtqua->setFocus();
        return true;
    }
    if (!sales::campo::tastoF(e))
        return false;
    // Qt numbers the function keys in sequence, so the difference gives the key number: F8 is 7
    // after F1, hence 8.
    const int n = k - Qt::Key_F1 + 1;
    // F9 stores the variations only with an article in the fields. The function keys not named
    // here are still reported as handled, so they have no effect in the list.
    if (n == 8 || n == 11 || (n == 9 && STATOarticolo))
        esegui([this, n] { ESEGUEtastoarticolo(n); });
    return true;
}

void frmINSgiacenze::entraCampo(QLineEdit* box) {
    // The shared function looks after the article code and the variant fields and returns true
    // when the field was one of them. What remains is the three figures, which need an article.
    if (orders::entraCampoArticolo({txtcodart, txtgen1, txtgen2, keyBar()->button(10), lblvariante}, box,
                                   TIPOarticolocorrente))
        return;
    if (box == txtqua || box == txtpre || box == txtpreve) {
        if (STATOarticolo) {
            IMPOSTAtastiarticolo();
            util::selezionaEntrando(box);
        } else {
            // No article: the figures do not keep the focus.
            IMPOSTAtastiricerca();
            fuocoAltrove(box, listaVisibile() && righeLista() > 0 ? static_cast<QWidget*>(COrpo) : txtcodart);
        }
    }
}

void frmINSgiacenze::lasciaCampo(QLineEdit* box) {
    if (box == txtgen1) {
        // Variant codes are compared at a fixed width of 5: "AB" becomes "AB" and three spaces. An
        // empty field, or one with only spaces, stays as it is, and a longer text is not cut.
        if (!txtgen1->text().trimmed().isEmpty() && txtgen1->text().size() != 5)
            txtgen1->setText(txtgen1->text().leftJustified(5, QLatin1Char(' ')));
    } else if (box == txtpre) {
        // Leaving the purchase price fills what is still empty: quantity 1, price 0.
        if (txtqua->text().isEmpty())
            txtqua->setText(s("1"));
        if (txtpre->text().isEmpty())
            txtpre->setText(s("0"));
    } else if (box == txtqua && STATOarticolo) {
        if (txtqua->text().isEmpty())
            txtqua->setText(s("0"));
        // A lone minus passes, since it is the start of a negative quantity. Any other text that
        // is not a number brings the message and the focus back to the field.
        if (txtqua->text() != QLatin1String("-") && !posting::magazzino::numerico(txtqua->text())) {
            MsgBox(s("Attenzione: Valore errato."), dialogs::vbOKOnly);
            txtqua->setFocus();
        }
    }
}

void frmINSgiacenze::fuocoDallaLista() { txtqua->setFocus(); }

void frmINSgiacenze::AZZERAcampi() {
    // The flag tells the handlers that these changes come from the code and not from typing. Its
    // former value is put back at the end, not simply false, so a caller that is itself filling
    // the fields stays protected.
    const bool prima = riempimento_;
    riempimento_ = true;
    setWindowTitle(s("Variazione giacenze"));
    for (QLineEdit* e : {txtcodart, Txtdes, Txtcodcas, txtcodint, txtgen1, txtgen2, txtbar, txtubi})
        e->clear();
    // The figures get "0" and not an empty text, so that they still read as numbers.
    for (QLineEdit* e : {txtqua, txtpre, txtpreve, txtgia, txtgiaini})
        e->setText(s("0"));
    lblvariante->setText(s("&Varianti"));
    chkgiaini->setChecked(false);
    riempimento_ = prima;
}

} // namespace velmo::stock
