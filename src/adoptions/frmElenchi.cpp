// The adoption-list window: opening and closing, the key bar in its two states, the window-level
// keys, the tabs, Esc, and the walk down the list with F4.
#include "adoptions/frmElenchi.h"

#include "articles/finestre.h"
#include "articles/liste_articolo.h"
#include "articles/ultima_ricerca.h"
#include "lookup/memoria.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "registries/scuole.h"
#include "util/battitura_cifre.h"
#include "util/edition.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

namespace velmo::adoptions {

namespace {
const QString kNome = QStringLiteral("frmElenchi");
const QString kPosizione = QStringLiteral("elenchi");
QString s(const char* t) { return QString::fromUtf8(t); }

// Search criterion of each key, by key number. A null entry is a key that runs no search:
// ESEGUEtasto treats 4, 5, 9 and 11 in branches of their own.
const char* const kRicerca[12] = {nullptr, "F1", "F2", "F3", nullptr, nullptr, "F6", "F7", "F8", nullptr, "F10", nullptr};
const char* const kTastiRicerca[12] = {"&Esc per finire",   "F&1 Produttore",   "F&2 Descrizione",
                                       "F&3 Autore",        "F&4 Ripete ultima ricerca",
                                       "F&5 Nuovo",         "F&6 Codicecasa",   "F&7 Fornitore",
                                       "F&8 Argomento",     "F&9 Ultimo articolo modificato",
                                       "F1&0 Ric. su traccia", "&F11 Ultimo articolo inserito"};
} // namespace

frmElenchi::frmElenchi() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    keyBar()->setRows(2);
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setVisible(true);
    const char* const apertura[12] = {"&Esc per finire", "F&1 Produttore", "F&2 Descrizione", "F&3 Autore",
                                      "F&4 Ripete ultima ricerca", "F&5 Nuovo", "F&6 Codice casa", "F&7 Fornitore",
                                      "F&8 Argomento", "F&9 Ultimo articolo modificato", "F1&0 Ricerca su traccia",
                                      "&F11 Ultimo articolo inserito"};
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setText(s(apertura[k]));
    for (QTableWidget* t : {ADOzioni, ADO_AP, ordini}) {
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->verticalHeader()->hide();
        t->setWordWrap(false);
        t->setShowGrid(true);
        t->setFont(QFont(s("Courier New"), 9));
    }
    // Qt counts rows from 0, the handlers and testoRiga from 1, hence the + 1 here and in the
    // other row calls.
    connect(ADOzioni, &QTableWidget::cellClicked, this, [this](int r, int) { esegui([=, this] { ADOzioni_ItemClick(r + 1); }); });
    connect(ADOzioni->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { ADOzioni_ColumnClick(c); });
    connect(ordini, &QTableWidget::cellClicked, this, [this](int r, int) { esegui([=, this] { ordini_ItemClick(r + 1, false); }); });
    connect(ordini, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { esegui([=, this] { ordini_ItemClick(r + 1, true); }); });
    // A click on another tab only changes the index; currentChanged then does the work. A click on
    // the tab already shown raises no currentChanged, so tabs 4 and 5 are started directly to let
    // a print be repeated.
    connect(ANAGRAFICA, &QTabWidget::tabBarClicked, this, [this](int t) {
        if (t >= 0 && t != ANAGRAFICA->currentIndex())
            ANAGRAFICA->setCurrentIndex(t);
        else if (t >= 4)
            ANAGRAFICA_Click(t);
    });
    // Index changes made while loading, or by code that sets caricamento_, are not choices of the
    // user and start nothing.
    connect(ANAGRAFICA, &QTabWidget::currentChanged, this, [this](int t) {
        if (!caricamento_ && isLoaded() && !chiusa_)
            esegui([=, this] { ANAGRAFICA_Click(t); });
    });
    connect(cmdconferma, &QPushButton::clicked, this, [this] { esegui([this] { CONFERMAordine(); }); });
    connect(cmdelimina, &QPushButton::clicked, this, [this] { esegui([this] { ELIMINArigaordine(); }); });
    connect(CMDELIM, &QPushButton::clicked, this, [this] { esegui([this] { ELIMINAordiniarticolo(); }); });
    connect(CMDvedeado, &QPushButton::clicked, this, [this] {
        if (!CODICEcorrente.isEmpty() && ordini->currentRow() >= 0)
            esegui([this] { articles::VEDEadozioni(testoRiga(ordini, ordini->currentRow() + 1), QString(), false); });
        ordini->setFocus();
    });
    connect(CMDvedepre, &QPushButton::clicked, this, [this] {
        if (ordini->currentRow() >= 0)
            esegui([this] { articles::VEDEprenotazioni(testoRiga(ordini, ordini->currentRow() + 1), QString(), false); });
        ordini->setFocus();
    });
    connect(txtqua, &QLineEdit::textChanged, this, [this](const QString& t) { cmdconferma->setEnabled(vb::IsNumeric(t)); });
    // A change to the sections voids the total, so a total typed by hand has to be entered after
    // them.
    connect(txtsez, &QLineEdit::textChanged, this, [this] { txttotsez->setText(s("0")); });
    // The lists belong to the class they were loaded for, so they are emptied as soon as another
    // class is typed. Without a school the focus goes there first. The visited titles are
    // forgotten in both cases, and also when the class is emptied.
    connect(txtclasse, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (caricamento_)
            return;
        if (codiceScuolaCombo().isEmpty())
            SCUOLA->setFocus();
        else if (!t.isEmpty())
            AZZERAliste();
        visitati_.clear();
    });
    // A school picked from the list (by the mouse, the keyboard staying in the combo) is chosen as
    // leaving the combo chooses it.
    connect(SCUOLA, &QComboBox::activated, this, [this] { scuolaScelta(); });
    // clicked comes from the user alone, so the setChecked(false) of Form_Load cannot start the
    // deletion of a list.
    connect(cancella, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            esegui([this] { ELIMINAelenco(); });
    });
    for (QWidget* w : std::initializer_list<QWidget*>{SCUOLA, txtclasse, txtQualesez, formato, TXTCODICE, Txtcod, Txtdes,
                                                      txtautore, txtlist1, txtsez, txttotsez, Txtnuoado, txtpos, txtcons,
                                                      txtprio, txtqua, ADOzioni, ordini})
        w->installEventFilter(this);
    // In an editable combo the inner edit line holds the cursor, so it is watched too; eventFilter
    // treats it as SCUOLA.
    if (SCUOLA->lineEdit())
        SCUOLA->lineEdit()->installEventFilter(this);
    for (QLineEdit* f : {Txtnuoado, txtpos, txtcons})
        f->installEventFilter(this);
    preparaTasti();
}

// After the sections or the list price were entered (TASTIform) every key is the bar's and Enter
// moves on, from any control; otherwise the keys act only from the fields that name them, and
// Enter only in the fields that say what it does.
void frmElenchi::preparaTasti() {
    // Climbs from the focused widget towards the window, so the edit line inside SCUOLA counts as
    // SCUOLA.
    const auto daCampo = [this] {
        for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
            if (conTasti_.contains(w))
                return true;
        return false;
    };
    std::vector<forms::Tasto> tasti;
    // Each key has two actions: the first runs it without conditions, the second only with
    // TASTIform on or with the focus in a field of conTasti_.
    for (int k = 0; k <= 11; ++k)
        tasti.push_back(forms::Tasto::tastieraPropria(k, [this, k] { ESEGUEtasto(k); },
                                                      [this, k, daCampo] {
                                                          if (TASTIform || daCampo())
                                                              ESEGUEtasto(k);
                                                      }));
    tasti_ = std::make_unique<forms::Tasti>(*this, std::function<int()>(), std::move(tasti));
    setTastiera(tasti_.get());
    setInvio([this](QWidget* target) {
        if (TASTIform)
            focusNextField(target);
        return true;
    });
    // A field's Enter, unless the bar's keys are on.
    const auto invio = [this](std::function<void()> proprio) {
        return [this, proprio] {
            if (TASTIform)
                focusNextField(QApplication::focusWidget());
            else
                proprio();
        };
    };
    // Builds the key rule of a field: soloTasti({4, 5}) lets F4 and F5 through, soloTasti({})
    // none, unless TASTIform is on. The numbers are copied into a vector because an
    // initializer_list does not own its elements and the returned function outlives the call.
    const auto soloTasti = [this](std::initializer_list<int> ammessi) {
        std::vector<int> a(ammessi);
        return [this, a](int k) { return TASTIform || std::find(a.begin(), a.end(), k) != a.end(); };
    };
    // Any key typed in the code box starts a search afresh.
    const auto azzera = [this] {
        if (!TASTIform)
            ARTICOLOdalista = MODOarticolo = false;
    };
    // Shared by the class and the section fields: an empty class sends the focus back to it,
    // otherwise Enter loads the list. The window may have been closed during the load, so chiusa_
    // is tested before a field is touched.
    const auto classe = [this, invio](QWidget* campo) {
        return invio([this, campo] {
            if (txtclasse->text().isEmpty()) {
                txtclasse->setFocus();
                return;
            }
            esegui([this] { CARICAelenco(); });
            if (chiusa_)
                return;
            if (campo == txtclasse)
                txtQualesez->setFocus();
            else
                fuocoTXTCODICE();
        });
    };
    campi_ = std::make_unique<forms::Campi>(
        *this,
        std::vector<forms::Campo>{
            {SCUOLA, {}, {}, {},
             [this](int k) {
                 // Esc in the school field closes the window right here, which is why the answer
                 // is false for it as well as for the other keys.
                 if (TASTIform)
                     return true;
                 if (k == 0)
                     Unload();
                 return false;
             },
             invio([this] { esegui([this] { SCUOLA_Invio(); }); })},
            {txtclasse, {}, {}, {}, soloTasti({0}), classe(txtclasse)},
            {txtQualesez, {}, {}, {}, soloTasti({0}), classe(txtQualesez)},
            {TXTCODICE, {}, {}, {},
             [azzera](int) {
                 azzera();
                 return true;
             },
             [this, azzera] {
                 azzera();
                 if (TASTIform)
                     focusNextField(QApplication::focusWidget());
                 else
                     esegui([this] { TXTCODICE_Invio(); });
             }},
            {txtprio, {}, {}, {}, soloTasti({4, 5}), invio([this] { txtsez->setFocus(); })},
            {ADOzioni, {}, {}, {}, soloTasti({}), invio([this] { txtsez->setFocus(); })},
            {ordini, {}, {}, {}, soloTasti({}), invio([this] {
                 if (ordini->currentRow() >= 0)
                     esegui([this] { ordini_ItemClick(ordini->currentRow() + 1, true); });
             })},
        });
    campi_->dichiara({.campo = TXTCODICE, .alTasto = {forms::TastoCampo::poi(forms::TastoCampo::Ogni, azzera)}});
    // The price, the sections' total and the quantity to order are figures.
    caselle::dichiara(txtlist1, caselle::Regola::prezzo());
    caselle::dichiara(txttotsez, caselle::Regola::numero());
    caselle::dichiara(txtqua, caselle::Regola::quantita());
    // A full stop typed in the list price is its decimal comma.
    campi_->dichiara({.campo = txtlist1, .alTasto = {util::battituraCifre(txtlist1, util::Virgola::Libera, util::Inizio::Inserisce)}});
    // The same seven widgets as in the table above. One added only there would have a key rule,
    // but daCampo would not find it and its keys would stay dead while TASTIform is off.
    for (QWidget* w : std::initializer_list<QWidget*>{SCUOLA, txtclasse, txtQualesez, TXTCODICE, txtprio, ADOzioni, ordini})
        conTasti_.insert(w);
    for (QWidget* w : std::initializer_list<QWidget*>{formato, Txtcod, Txtdes, txtautore, txtlist1, txtsez, txttotsez,
                                                      Txtnuoado, txtpos, txtcons, txtqua})
        campi_->segui(w);
    campi_->entraAllApertura(); // the field the window opens on takes it too
}

frmElenchi::~frmElenchi() {
    // The tabs go with the window: their removal is no choice of the user.
    ANAGRAFICA->disconnect(this);
    // The base class deletes the child widgets after this class's own members are gone, so a late
    // signal would run a handler on destroyed members.
    ordini->disconnect(this);
    ADOzioni->disconnect(this);
}

frmElenchi& elenchi() { return *forms::instance<frmElenchi>(kNome); }

void frmElenchi::esegui(const std::function<void()>& azione) { articles::finestre::esegui(azione); }

// --- opening and closing -----------------------------------------------------------------

void frmElenchi::Form_Load() {
    if (!ctx().DBazienda) {
        // Queued, so that the window closes only after the loading in progress has returned.
        QMetaObject::invokeMethod(this, [this] { Unload(); }, Qt::QueuedConnection);
        return;
    }
    // Stays on until the end of the load, so that emptying the class and setting the first tab do
    // not run their handlers.
    caricamento_ = true;
    chiusa_ = false;
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    SCUOLAcorrente.clear();
    visitati_.clear();
    MODOarticolo = TASTIform = ARTICOLOdalista = RICERCAripetuta = false;
    CAMPOattivo.clear();
    INDICEriga = RIGAcorrente = NUMEROrighe = 0;
    CODICEcorrente.clear();
    FORNITOREarticolo.clear();
    CODBASEfornitore.clear();
    CODICECASAarticolo.clear();
    A_RTinserito.clear();
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    TXTSCUCLASSE->clear();
    elencoScuola_.clear();
    elencoClasse_.clear();
    cancella->setChecked(false);
    SCUOLA->clear();
    SCUOLA->setEditText(QString());
    for (QTableWidget* t : {ADOzioni, ADO_AP, ordini}) {
        t->clear();
        t->setRowCount(0);
        t->setColumnCount(0);
    }
    COLORAcampi();
    cmdconferma->setEnabled(false);
    ARTICOLO->setEnabled(true);
    ADOzioni->setEnabled(true);
    anagscuola->setEnabled(true);
    datistorici->setTitle(s("Dati anno attuale"));
    util::CARICAposizioneform(*this, kPosizione);
    registries::CARICAscuole(*this, s("frmElenchi"), QString());
    // Emptied once more after the schools were loaded, so that the window opens with no school
    // chosen.
    SCUOLA->setEditText(QString());
    const Context& c = ctx();
    archiviPrecedenti.chiude();
    ANNOPRECdisponibile = false;
    if (c.ANNOPREC1aperto || c.ANNOPREC2aperto || c.ANNOPREC3aperto) {
        esegui([this] { archiviPrecedenti = ARkPREC(); });
        // Previous-year data are shown only from archives actually opened.
        ANNOPRECdisponibile = archiviPrecedenti.almenoUno();
    }
    ANAGRAFICA->setCurrentIndex(0);
    RICERCAdamemorizzare = true;
    caricamento_ = false;
    IMPOSTAtitolo();
}

// Puts the focus on the first empty field in the order of work: school, class, code. With all
// three filled it stays where it was.
void frmElenchi::Form_Activate() {
    if (SCUOLA->currentText().isEmpty())
        SCUOLA->setFocus();
    else if (txtclasse->text().isEmpty())
        txtclasse->setFocus();
    else if (TXTCODICE->text().isEmpty())
        fuocoTXTCODICE();
}

void frmElenchi::Form_Unload() {
    // Set first. Methods that open another window or run a load test it afterwards and leave the
    // fields alone once the window is closed.
    chiusa_ = true;
    util::SALVAposizioneform(*this, kPosizione);
    archiviPrecedenti.chiude();
    // Whoever opens the window next has to set DA_DOVE again; with it empty, IMPOSTAtitolo leaves
    // the caption unchanged.
    DA_DOVE.clear();
}

// Returns whether the focus was moved. The field or its group may be disabled, as entra does with
// the group when the window was opened for STSCHE.
bool frmElenchi::fuocoTXTCODICE() {
    if (!TXTCODICE->isEnabled() || !ARTICOLO->isEnabled())
        return false;
    TXTCODICE->setFocus();
    return true;
}

void frmElenchi::COLORAcampi() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : findChildren<QComboBox*>())
        articles::finestre::colora(c, ctx().COLOREvoci);
}

void frmElenchi::IMPOSTAtitolo() {
    if (DA_DOVE == QLatin1String("ANAG"))
        setWindowTitle(s("Elenchi"));
    else if (DA_DOVE == QLatin1String("STELE"))
        setWindowTitle(s("Stampa elenchi"));
    else if (DA_DOVE == QLatin1String("STSCHE"))
        setWindowTitle(s("Stampa scheda prenotazioni"));
}

void frmElenchi::titoloClasse() {
    setWindowTitle(s("Elenchi : ") + SCUOLA->currentText() + s("  Classe : ") + txtclasse->text());
}

// --- focus and keys of the fields ----------------------------------------------------------

void frmElenchi::entra(QWidget* w) {
    // The colours are the field table's (preparaTasti).
    if (w == SCUOLA) {
        IMPOSTAtitolo();
        TASTIform = false;
        // This value is what makes ESEGUEtasto close the window on Esc instead of stepping back.
        CAMPOattivo = s("scuola");
        // Without a school nothing can be searched or saved, so F1 to F11 go dark. Esc, number 0,
        // stays on.
        if (codiceScuolaCombo().isEmpty())
            for (int k = 1; k <= 11; ++k)
                keyBar()->button(k)->setEnabled(false);
        if (DA_DOVE == QLatin1String("STSCHE")) {
            ARTICOLO->setEnabled(false);
            ADOzioni->setEnabled(false);
        }
    } else if (w == txtclasse || w == txtQualesez) {
        if (codiceScuolaCombo().isEmpty()) {
            // Queued because a focus change is being handled at this moment; it must finish before
            // another one starts.
            QMetaObject::invokeMethod(SCUOLA, [this] { SCUOLA->setFocus(); }, Qt::QueuedConnection);
            return;
        }
        TASTIform = false;
        if (w == txtclasse) {
            CAMPOattivo = s("TXTCLASSE");
            txtclasse->selectAll();
        }
    } else if (w == formato) {
        if (codiceScuolaCombo().isEmpty())
            QMetaObject::invokeMethod(SCUOLA, [this] { SCUOLA->setFocus(); }, Qt::QueuedConnection);
    } else if (w == TXTCODICE) {
        TASTIform = false;
        CAMPOattivo = s("codice");
        // Back in the code field the keys mean searches again: F3 looks for an author here, while
        // with MODOarticolo on it would delete the adoption.
        MODOarticolo = false;
        IMPOSTAtastiarticolo();
    } else if (w == txtsez || w == txtlist1) {
        // From here on the whole bar works from every control and Enter moves on. It lasts until
        // the school, class, section choice, code or priority field is entered.
        TASTIform = true;
        if (w == txtlist1)
            txtlist1->selectAll();
    } else if (w == txtprio) {
        TASTIform = false;
    } else if (w == txtqua) {
        txtqua_GotFocus();
    }
}

void frmElenchi::lascia(QWidget* w) {
    if (w == SCUOLA)
        scuolaScelta();
    else if (w == txtsez)
        txtsez_LostFocus();
}

// Focus and mouse events are only observed and then passed on, so the fields keep their normal
// behaviour.
bool frmElenchi::eventFilter(QObject* o, QEvent* e) {
    QWidget* w = qobject_cast<QWidget*>(o);
    if (SCUOLA->lineEdit() && o == SCUOLA->lineEdit())
        w = SCUOLA;
    if (!w)
        return Form::eventFilter(o, e);
    if (e->type() == QEvent::FocusIn)
        entra(w);
    else if (e->type() == QEvent::FocusOut)
        lascia(w);
    else if (e->type() == QEvent::MouseButtonRelease) {
        if (w == txtclasse)
            esegui([this] { txtclasse_Click(); });
        else if (w == Txtnuoado || w == txtpos || w == txtcons)
            attivaFlag(static_cast<QLineEdit*>(w));
    }
    return Form::eventFilter(o, e);
}

// --- key bar --------------------------------------------------------------------------------

void frmElenchi::tasto(int k, const char* caption, bool acceso) {
    // A null caption keeps the present text, which lets tastiArticolo switch keys off without
    // renaming them.
    if (caption)
        keyBar()->button(k)->setText(s(caption));
    keyBar()->button(k)->setEnabled(acceso);
}

void frmElenchi::IMPOSTAtastiarticolo() {
    for (int k = 1; k <= 11; ++k)
        tasto(k, kTastiRicerca[k], true);
}

// Captions for a loaded article: F3 to F6 change meaning and the other function keys go off.
// ESEGUEtasto chooses the meaning by MODOarticolo, so captions and flag have to change together.
void frmElenchi::tastiArticolo() {
    for (int k : {1, 2, 7, 8, 9, 10, 11})
        tasto(k, nullptr, false);
    tasto(3, "F&3 Elimina adozione", true);
    tasto(4, "F&4 Salva", true);
    tasto(5, "F&5 Alunni", true);
    tasto(6, "F&6 Vede adozioni", true);
}

// Decides whether a function key may act: its button must be enabled and school and class must be
// present, else the focus goes to the missing one. Keyboard keys pass here too, so disabling a
// button, or a container it lies in, also stops its key.
bool frmElenchi::guardia(int k) {
    if (!keyBar()->button(k)->isEnabled())
        return false;
    if (SCUOLAcorrente.isEmpty()) {
        SCUOLA->setFocus();
        return false;
    }
    if (txtclasse->text().isEmpty()) {
        txtclasse->setFocus();
        return false;
    }
    return true;
}

void frmElenchi::ESEGUEtasto(int k) {
    // Esc goes back one step at a time: a loaded article is cleared, otherwise the focus returns
    // to the school, and from the school the window closes. It does not pass through guardia, so
    // it works without a school or class.
    if (k == 0) {
        esegui([this] {
            if (CAMPOattivo == QLatin1String("scuola")) {
                Unload();
                return;
            }
            if (MODOarticolo && !TXTCODICE->text().isEmpty()) {
                AZZERAarticolo();
                return;
            }
            anagscuola->setEnabled(true);
            SCUOLA->setFocus();
        });
        return;
    }
    if (k < 1 || k > 11 || !guardia(k))
        return;
    esegui([this, k] {
        if (MODOarticolo) {
            switch (k) {
            case 3:
                ELIMINAadozione();
                // The focus moves only when MODOarticolo is off after the call; otherwise the
                // article is still being worked on. It returns to where the title came from, the
                // list or the code field.
                if (!chiusa_ && !MODOarticolo)
                    (ARTICOLOdalista ? static_cast<QWidget*>(ADOzioni) : TXTCODICE)->setFocus();
                break;
            case 4:
                salvaEProsegue();
                break;
            case 5:
                alunni();
                break;
            case 6:
                articles::VEDEadozioni(TXTCODICE->text(), Txtbc->text(), false);
                (ARTICOLOdalista ? static_cast<QWidget*>(ADOzioni) : txtsez)->setFocus();
                break;
            default:
                break;
            }
            return;
        }
        if (kRicerca[k]) {
            TXTCODICE->setText(RICERCAarticolo(QString::fromLatin1(kRicerca[k])));
            risultatoRicerca();
        } else if (k == 4) {
            ripeteRicerca();
        } else if (k == 5) {
            CREAarticolo();
        } else if (k == 9 || k == 11) {
            QString finestra = s("ARTICO"), tipo = k == 9 ? s("MOD") : s("INS"), modo = s("LEGGE");
            // The current code is passed along and the answer replaces it; an empty answer is
            // treated by risultatoRicerca as nothing found.
            TXTCODICE->setText(lookup::ULTIMOinseritomodificato(finestra, tipo, modo, TXTCODICE->text()));
            risultatoRicerca();
        }
    });
}

// Common end of the searches: an empty code returns to the code field, another is loaded. The
// sections get the focus only if the window is still open, the article was really loaded and its
// group is enabled.
void frmElenchi::risultatoRicerca() {
    if (TXTCODICE->text().isEmpty()) {
        MODOarticolo = false;
        TXTCODICE->setFocus();
        return;
    }
    CARICAarticolo();
    if (!chiusa_ && MODOarticolo && ARTICOLO->isEnabled())
        txtsez->setFocus();
}

void frmElenchi::ripeteRicerca() {
    const QString riga = articles::RIPETEricerca(true);
    if (riga.isEmpty()) {
        TXTCODICE->setFocus();
        return;
    }
    // The stored search reads criterion, "-_", value. From "F2-_STORIA" the mark is at 2, so the
    // criterion is "F2" and the value, from position 4 and cut to 50 characters, is "STORIA".
    const qsizetype p = riga.indexOf(QLatin1String("-_"));
    const QString criterio = riga.left(p);
    TXTCODICE->setText(riga.mid(p + 2).left(50));
    // Both flags hold only for this one search and are put back right after it, so the next search
    // counts as a new one.
    RICERCAripetuta = true;
    RICERCAdamemorizzare = false;
    static const QStringList criteri{s("F1"), s("F2"), s("F3"), s("F6"), s("F7"), s("F8"), s("F10")};
    // With a criterion outside the list no search runs, and the stored value itself is loaded
    // below as an article code.
    if (criteri.contains(criterio))
        TXTCODICE->setText(RICERCAarticolo(criterio));
    RICERCAripetuta = false;
    RICERCAdamemorizzare = true;
    if (TXTCODICE->text().isEmpty()) {
        TXTCODICE->setFocus();
        MODOarticolo = false;
    } else {
        CARICAarticolo();
    }
}

void frmElenchi::AZZERAarticolo() {
    RICERCAdamemorizzare = true;
    COLORAcampi();
    CAMPOattivo.clear();
    MODOarticolo = false;
    // School, class and list stay as they are. The sections' total is not named here because
    // emptying a filled txtsez sets it to 0 through textChanged.
    for (QLineEdit* e : {txtmateria, TXTUMOD, txtgiacenza, TXTCODICE, Txtbc, TXTpro, txtforn, Txtcod, Txtdes, txtautore, txtlist1,
                         txtprio, txtsez, Txtnuoado, txtpos, txtcons, txtvolume})
        e->clear();
    IMPOSTAtastiarticolo();
    ANAGRAFICA->setCurrentIndex(0);
    anagscuola->setEnabled(true);
    fuocoTXTCODICE();
}

// Selects and ticks a row, counted from 1; a number outside the list is ignored, so callers need
// not check it.
void frmElenchi::marca(QTableWidget* lista, int riga) {
    if (riga < 1 || riga > lista->rowCount())
        return;
    lista->selectRow(riga - 1);
    lista->scrollToItem(lista->item(riga - 1, 0));
    if (QTableWidgetItem* i = lista->item(riga - 1, 0)) {
        i->setCheckState(Qt::Checked);
        // The code in the first column is remembered, not the row number, so a visited title is
        // still known if the rows change places. Only the adoption list keeps this memory.
        if (lista == ADOzioni)
            visitati_.insert(i->text());
    }
}

// Saves and, when the title came from the list, goes on to the next one. A title typed in the code
// field has no next one, so the focus goes back for another code.
void frmElenchi::salvaEProsegue() {
    SALVAadozione();
    if (chiusa_)
        return;
    if (!ARTICOLOdalista) {
        TXTCODICE->setFocus();
        return;
    }
    const int righe = ADOzioni->rowCount();
    // A clicked title sets a new starting point for the walk. Its row is searched by code, because
    // its number may differ after the save.
    if (!TXTcodiceCLICCATO->text().isEmpty()) {
        int trovata = 0;
        for (int r = 1; r <= righe && !trovata; ++r)
            if (testoRiga(ADOzioni, r) == TXTcodiceCLICCATO->text())
                trovata = r;
        // The click counts once: the following F4 goes on from INDICEriga.
        TXTcodiceCLICCATO->clear();
        if (!trovata) {
            // The clicked title is no longer listed: the walk stops.
            ADOzioni->setFocus();
            return;
        }
        INDICEriga = trovata;
        marca(ADOzioni, trovata);
        // In a list of 5, a click on row 2 ticks row 2, then ticks and loads row 3. A click on row
        // 5 has no next row, so row 5 itself is loaded again.
        if (trovata < righe) {
            INDICEriga = trovata + 1;
            marca(ADOzioni, INDICEriga);
        }
        TXTCODICE->setText(testoRiga(ADOzioni, INDICEriga));
        CARICAarticolo();
        ADOzioni->setFocus();
        return;
    }
    // With INDICEriga at 5 of 5 the walk is over: nothing more is loaded and only the focus
    // returns to the list.
    if (INDICEriga + 1 <= righe) {
        ++INDICEriga;
        marca(ADOzioni, INDICEriga);
        TXTCODICE->setText(testoRiga(ADOzioni, INDICEriga));
        CARICAarticolo();
    }
    ADOzioni->setFocus();
}

// Pupils are counted by section, so the sections must be written out: an empty text and "TUTTE"
// are both turned back to the field with a message.
void frmElenchi::alunni() {
    const QString sezioni = txtsez->text().toUpper();
    if (sezioni == QLatin1String("TUTTE")) {
        MsgBox(s("Attenzione: Per inserire il numero degli alunni, digitare in modo analitico le sezioni."), dialogs::vbOKOnly);
        txtsez->setFocus();
        return;
    }
    if (sezioni.isEmpty()) {
        MsgBox(s("Attenzione: Per inserire il numero degli alunni, digitare le sezioni."), dialogs::vbOKOnly);
        txtsez->setFocus();
        return;
    }
    Form* f = forms::instance(s("FrmAlunni"));
    if (!f)
        return;
    // The values are handed over by property name. Qt does not report a misspelt name, so these
    // must match those of the other window exactly.
    f->setProperty("scu_ola", SCUOLAcorrente);
    f->setProperty("CLA_sse", txtclasse->text());
    f->setProperty("SEZI_oni", sezioni);
    f->setProperty("CODICE_art", TXTCODICE->text());
    setEnabled(false);
    f->Show(true);
    // Has to come before ESEGUEtasto(4): in a disabled window the buttons count as disabled too,
    // and guardia would refuse the key.
    setEnabled(true);
    if (chiusa_)
        return;
    ANAGRAFICA->setCurrentIndex(0);
    // Takes the whole F4 path, so the adoption is saved with its sections and, for a title from
    // the list, the next title is loaded.
    ESEGUEtasto(4);
    if (!chiusa_)
        txtsez->setFocus();
}

// --- tabs ------------------------------------------------------------------------------------

void frmElenchi::ANAGRAFICA_Click(int t) {
    // Either of the two is enough; only with both missing do the tabs that ask for it send the
    // user back to the school.
    const bool scuolaOClasse = !SCUOLAcorrente.isEmpty() || !txtclasse->text().isEmpty();
    // Goes back to the first tab. caricamento_ keeps currentChanged quiet meanwhile, so what case
    // 0 would do, the key bar and the caption, is done here by hand.
    auto torna = [this](QWidget* fuoco) {
        caricamento_ = true;
        ANAGRAFICA->setCurrentIndex(0);
        caricamento_ = false;
        AZIONI->setEnabled(true);
        IMPOSTAtitolo();
        fuoco->setFocus();
    };
    switch (t) {
    case 0:
        AZIONI->setEnabled(true);
        IMPOSTAtitolo();
        break;
    case 1:
        // The key bar lies inside AZIONI, so this also makes guardia refuse F1 to F11 while
        // another tab is shown.
        AZIONI->setEnabled(false);
        titoloClasse();
        break;
    case 2:
        AZIONI->setEnabled(false);
        cmdconferma->setEnabled(false);
        titoloClasse();
        break;
    case 3:
        if (!scuolaOClasse) {
            torna(SCUOLA);
            break;
        }
        AZIONI->setEnabled(false);
        cmdconferma->setEnabled(false);
        titoloClasse();
        break;
    case 4:
    case 5: {
        if (!util::currentEdition().isFull())
            break;   // the reduced edition prints no lists
        if (!scuolaOClasse) {
            torna(SCUOLA);
            break;
        }
        // The print needs a loaded list; without rows the user is sent to the class field, where
        // Enter loads one.
        if (ADOzioni->rowCount() == 0) {
            torna(txtclasse);
            break;
        }
        AZIONI->setEnabled(false);
        cmdconferma->setEnabled(false);
        titoloClasse();
        setEnabled(false);
        CAMPOattivo = s("STAMPA");
        // Tab 4 passes mode S, tab 5 mode V; everything else is the same for both.
        STAMPAclasse(t == 4 ? s("S") : s("V"));
        // Enabled again before torna, because a widget in a disabled window does not take the
        // focus.
        setEnabled(true);
        if (chiusa_)
            return;
        torna(keyBar()->button(0));
        CAMPOattivo.clear();
        break;
    }
    default:
        break;
    }
}

} // namespace velmo::adoptions
