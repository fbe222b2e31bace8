// The receipt dialog: opening and closing, the key bar of its two modes, the key actions and
// the list's events.
#include "orders/frmCarordini.h"
#include "orders/orders.h"

#include "articles/finestre.h"
#include "orders/frmInsordini.h"
#include "orders/frmInsordinipara.h"
#include "orders/frmRICordini.h"
#include "orders/frmSTAprenord.h"
#include "orders/frmStaord.h"
#include "orders/stampa_preord.h"
#include "orders/consegne_odierne_vista.h"
#include "bookings/consegne_odierne.h"
#include "orders/ricalcolo_prenotazioni_menu.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/anagrafica_art.h"
#include "posting/tipi.h"
#include "purchases/acquisizione_ordini.h"
#include "util/commands.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

namespace velmo::orders {

namespace {
const QString kNome = QStringLiteral("frmCarordini");
const QString kPosizione = QStringLiteral("CARORDINE");
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmCarordini::frmCarordini() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    fraTasti->layout()->addWidget(keyBar());
    keyBar()->setRows(2);
    // F-keys and Enter belong to the focused field; the window's key table answers Esc alone,
    // ahead of the fields (dichiaraCampi).
    setKeyDispatch(false);
    static const char* const kCaption[] = {"&Esc per finire", "F&1", "F&2 ", "F&3", "F&4", "F&5", "F&6",
                                           "F&7", "F&8", "F&9", "F1&0", "&F11"};
    for (int k = 0; k <= 11; ++k) {
        QPushButton* b = keyBar()->button(k);
        b->setText(s(kCaption[k]));
        b->setVisible(true);
    }
    preparaTasti();
    // A box entered may take back what F10 would write.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) {
        if (ora && isAncestorOf(ora))
            accordaTasti();
    });
    COrpo->setSelectionBehavior(QAbstractItemView::SelectRows);
    COrpo->setSelectionMode(QAbstractItemView::SingleSelection);
    COrpo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    COrpo->verticalHeader()->hide();
    COrpo->setWordWrap(false);
    connect(COrpo->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { COrpo_ColumnClick(c); });
    connect(COrpo, &QTableWidget::currentCellChanged, this, [this](int riga, int, int prima, int) {
        if (riempimento_ || riga < 0 || riga == prima)
            return;
        rigaCambiata_ = true;
        COrpo_ItemClick(riga);
    });
    connect(COrpo, &QTableWidget::cellClicked, this, [this](int riga, int) {
        // A click on the line already current shows it again; a click that changed the line
        // was answered by the change.
        if (!rigaCambiata_)
            COrpo_ItemClick(riga);
        rigaCambiata_ = false;
    });
    preparaCampi();
}

frmCarordini& carordini() { return *forms::instance<frmCarordini>(kNome); }

// The dialog, installed as the purchase window's orders acquisition.
void registerOrders(util::CommandRegistry& r) {
    forms::registerForm(kNome, [] { return new frmCarordini; });
    forms::registerForm(QStringLiteral("frmInsordini"), [] { return new frmInsordini; });
    forms::registerForm(QStringLiteral("frmInsordinipara"), [] { return new frmInsordinipara; });
    forms::registerForm(QStringLiteral("frmRICordini"), [] { return new frmRICordini; });
    forms::registerForm(QStringLiteral("frmSTAprenord"), [] { return new frmSTAprenord; });
    forms::registerForm(QStringLiteral("frmStaord"), [] { return new frmStaord; });
    r.addForm(QStringLiteral("frmInsordini"));
    r.addForm(QStringLiteral("frmRICordini"));
    r.addForm(QStringLiteral("frmSTAprenord"));
    r.addForm(QStringLiteral("frmStaord"));
    print::registerPrintModule(QStringLiteral("STAMPApreord"), &STAMPApreord);
    bookings::impostaVistaConsegne([](const QString& operazione) { return VEDEconsegne(operazione); });
    r.addProcedure(QStringLiteral("RICALCOLApren"), [](const util::Richiesta&) { RICALCOLApren(); });
    purchases::impostaDialogoCaricoOrdini([](purchases::RichiestaCaricoOrdini& q) {
        frmCarordini& f = carordini();
        f.A_opemag = q.A_opemag;
        f.A_opecon = q.A_opecon;
        f.ACQclifor = q.ACQclifor;
        f.ACQrstesta = q.ACQrstesta;
        f.ACQrscorpo = q.ACQrscorpo;
        f.ACQrsiva = q.ACQrsiva;
        f.ACQno_me = q.ACQno_me;
        f.ACQrs = q.ACQrs;
        f.A_scontofor = q.A_scontofor;
        f.A_numrig = q.A_numrig;
        f.ACQark = q.ACQark;
        f.documento = q.documento;
        f.Show(true);
        q.ACQrs = nullptr;
    });
}

// --- opening and closing -------------------------------------------------------------------------

void frmCarordini::statoIniziale() {
    RIGAcorrente = nullptr;
    RIGAineditor = INPUTarticolo = RIGAdaricerca = ALTROfornitore = false;
    CODICEaltrofornitore.clear();
    ULTIMOtastolista = 0;
    ORDINElista = 0;
    CAMPOdaaggiornare.clear();
    TIPOarticoloriga.clear();
    SCORPOROiva = false;
    TIPOdocumento.clear();
    LUNGHEZZAvariante = 5;
    chiusa_ = false;
    rigaCambiata_ = false;
    riempimento_ = true;
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    TXTDATArichi->setText(QString());
    txtdatsca->setText(QString());
    chkscorpora->setChecked(false);
    chkdefiscalizza->setChecked(false);
    for (QWidget* w : {static_cast<QWidget*>(TXTGEN1), static_cast<QWidget*>(TXTGEN2), static_cast<QWidget*>(txtgen3),
                       static_cast<QWidget*>(lblgiac), static_cast<QWidget*>(lblvariante)})
        w->setVisible(false);
    lblvariante->setText(s("Varianti"));
    TXTCODART->setEnabled(false);
    TXTCODART->setFocusPolicy(Qt::ClickFocus);
    riempimento_ = false;
}

void frmCarordini::Form_Load() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    statoIniziale();
    COLORAcampi();
    if (ctx().DBazienda)
        util::CARICAposizioneform(*this, kPosizione);
    if (ACQrs)
        CARICAlistaordini();
    TIPOdocumento = s("AM");
}

void frmCarordini::Form_Activate() {
    COrpo->setEnabled(true);
    COrpo->setVisible(true);
    COrpo->setFocus();
    if (RIGAdaricerca || RIGAineditor)
        TXTQUA->setFocus();
}

void frmCarordini::Form_Unload() {
    chiusa_ = true;
    if (ctx().DBazienda)
        util::SALVAposizioneform(*this, kPosizione);
    // The purchase's recordsets stay the purchase window's.
    ACQrstesta = ACQrscorpo = ACQrsiva = nullptr;
    ACQrs = nullptr;
}

void frmCarordini::chiude() {
    if (!chiusa_)
        Unload();
    chiusa_ = true;
}

void frmCarordini::COLORAcampi() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
}

// --- the key table -------------------------------------------------------------------------------

namespace {
enum Barra { kBarraRiga = 0, kBarraArticolo = 1 };
} // namespace

void frmCarordini::preparaTasti() {
    // A key's action by mode: a line of the list in the editor, an article being typed, neither.
    const auto modo = [this](int k, std::function<void()> riga, std::function<void()> articolo,
                             std::function<void()> altro = {}) {
        modi_[size_t(k)] = {std::move(riga), std::move(articolo), std::move(altro)};
        return [this, k] {
            if (const std::function<void()> f = azioneDi(k))
                f();
        };
    };
    // On a line, the keys the list's own dispatch knows.
    const auto lista = [this](int k) { return [this, k] { SMISTAtastifunzione(111 + k); }; };
    // Search then follow: a line found goes into row mode, reached by search.
    const auto segue = [this](const char* chiave) {
        return [this, chiave] {
            RICERCAarticolo(s(chiave));
            if (!chiusa_)
                segueRicerca();
        };
    };
    const auto resta = [this](const char* chiave) {
        return [this, chiave] {
            RICERCAarticolo(s(chiave));
            if (chiusa_)
                return;
            (RIGAineditor ? campoQuantita() : TXTCODART)->setFocus();
        };
    };
    // Each key: its action, then per bar (a line, an article being typed) whether it is enabled
    // and what it reads. F11 changes with the article entry: IMPOSTAtastiriga sets it. A key lit
    // by its bar is greyed where the mode gives it nothing to do (accordaTasti).
    tasti_ = std::make_unique<forms::Tasti>(
        *this, [this] { return barra_; },
        std::vector<forms::Tasto>{
            {0, [this] { esc(); }},
            {1, modo(1, lista(1), segue("F1")), {true, true}, {s("F&1 Adozioni"), s("F&1 Produttore")}},
            {2, modo(2, [this] { VISUALIZZAcarico(); }, segue("F2")), {true, true},
             {s("F&2 Visualizza carico"), s("F&2 Descrizione")}},
            {3, modo(3, lista(3), segue("F3")), {true, true}, {s("F&3 Prenotazioni"), s("F&3 Autore")}},
            {4, modo(4, lista(4), {}), {true, false}, {s("F&4 Riordina"), s("F&4")}},
            {5, modo(5, lista(5), {}), {true, false}, {s("F&5 Conto deposito"), s("F&5")}},
            {6, modo(6, lista(6), segue("F6")), {true, true}, {s("F&6 Omaggio"), s("F&6 Codicecasa")}},
            {7, modo(7, lista(7),
                     [this] {
                         RICERCAarticolo(s("F7"));
                         if (!chiusa_ && !RIGAineditor)
                             TXTCODART->setFocus();
                     },
                     [this] {
                         TXTCODART->clear();
                         RICERCAarticolo(s("F7"));
                     }),
             {true, true}, {s("F&7 Carico da altro fornitore"), s("F&7 Carica da altro fornitore")}},
            // Nothing on a line: greyed there; the searches by subject and by trace act only while
            // an article is being typed, whatever bar a box's entry left.
            {8, modo(8, {}, resta("F8")), {false, true}, {s("F&8 "), s("F&8 Argomento")}},
            {9, modo(9, lista(9), {}), {true, false}, {s("F&9 Carico"), s("F&9")}},
            {10, modo(10, [this] { aggiornaAnagrafica(); }, resta("F10")), {false, true},
             {s("F1&0"), s("F1&0 Ricerca su traccia")}},
            {11, modo(11, lista(11), {})},
        },
        // A failure ends the action silently; what was written before it stays written.
        [this](const std::function<void()>& f) {
            chiusa_ = false;
            try {
                f();
            } catch (const JetError&) {
            } catch (const posting::PostingRefused&) {
            }
            QCoreApplication::processEvents();
            accordaTasti();
        });
}

std::function<void()> frmCarordini::azioneDi(int k) const {
    if (k < 0 || k >= int(modi_.size()))
        return {};
    const Modi& m = modi_[size_t(k)];
    return RIGAineditor ? m.riga : INPUTarticolo ? m.articolo : m.altro;
}

bool frmCarordini::agisce(int k) const {
    // F10 on a line writes back the article's field changed: with none it has nothing to write.
    if (k == 10 && RIGAineditor && CAMPOdaaggiornare.isEmpty())
        return false;
    // F10 typed searches only while an article is typed: where it would only give the focus back
    // (the list, a box of the editor it leaves the focus in) it is grey.
    if (k == 10 && !INPUTarticolo && f10RendeIlFuoco())
        return false;
    return k == 0 || azioneDi(k);
}

bool frmCarordini::f10RendeIlFuoco() const {
    QWidget* w = QApplication::focusWidget();
    if (w == COrpo)
        return true;
    auto* box = qobject_cast<QLineEdit*>(w);
    return box && isAncestorOf(box) && box != TXTCODART && !box->isReadOnly() && dopoF_.value(box, box) == box;
}

void frmCarordini::accende(int k, bool acceso) {
    voluti_[size_t(k)] = acceso;
    keyBar()->button(k)->setEnabled(acceso && agisce(k));
}

void frmCarordini::accordaTasti() {
    for (int k = 1; k <= 11; ++k)
        keyBar()->button(k)->setEnabled(voluti_[size_t(k)] && agisce(k));
}

void frmCarordini::IMPOSTAtastiriga() {
    barra_ = kBarraRiga;
    leggeBarra();
    if (!INPUTarticolo) {
        keyBar()->button(11)->setText(s("&F11 Ricerca"));
        accende(11, true);
        TXTCODART->setEnabled(false);
    }
}

void frmCarordini::IMPOSTAtastiarticolo() {
    barra_ = kBarraArticolo;
    leggeBarra();
    keyBar()->button(11)->setText(s("&F11"));
    accende(11, false);
    txtdes->setEnabled(true);
    txtdes->setReadOnly(false);
    for (QLineEdit* e : {TXTCODART, TXTQUA, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtpre})
        e->setReadOnly(false);
    txtdes->setMaxLength(55);
}

void frmCarordini::leggeBarra() {
    tasti_->aggiorna();
    // What the bar lit, F11 aside (set by hand); then greyed where the mode has nothing for it.
    for (int k = 1; k <= 10; ++k)
        voluti_[size_t(k)] = !keyBar()->button(k)->testAttribute(Qt::WA_ForceDisabled);
    accordaTasti();
}

void frmCarordini::ESEGUEtasto(int k) {
    if (k >= 0)
        tasti_->esegui(k);
}

void frmCarordini::esc() {
    if (RIGAineditor && INPUTarticolo) {
        // Row mode again with its whole bar, F11 included.
        TXTCODART->setEnabled(false);
        INPUTarticolo = false;
        IMPOSTAtastiriga();
        rendeCorrente(RIGAcorrente);
        MOSTRArigaordine();
        COrpo->setFocus();
    } else if (RIGAineditor && !RIGAdaricerca) {
        chiude();
    } else if (RIGAineditor) {
        AZZERAinputriga();
        COrpo->setFocus();
        rendeCorrente(RIGAcorrente);
        MOSTRArigaordine();
    } else if (TXTCODART->isEnabled()) {
        INPUTarticolo = false;
        rendeCorrente(RIGAcorrente);
        IMPOSTAtastiriga();
        MOSTRArigaordine();
        COrpo->setFocus();
    } else {
        chiude();
    }
}

// F10 on a line: the article's field changed in the editor is written to its registry entry.
void frmCarordini::aggiornaAnagrafica() {
    QString nuovo;
    if (CAMPOdaaggiornare == QLatin1String("BARCODE"))
        nuovo = txtbar->text();
    else if (CAMPOdaaggiornare == QLatin1String("CODCASA"))
        nuovo = Txtcodcas->text();
    else if (CAMPOdaaggiornare == QLatin1String("ALTROCOD"))
        nuovo = txtcodint->text();
    else if (CAMPOdaaggiornare == QLatin1String("DESCRIZ"))
        nuovo = txtdes->text();
    else if (CAMPOdaaggiornare == QLatin1String("PREZZO"))
        nuovo = txtpre->text();
    posting::AGGIORNAanagrafica(TXTCODART->text(), CAMPOdaaggiornare, s("False"), txtbar->text(), txtbar->text(), nuovo,
                                QString(), TXTGEN1->text() + TXTGEN2->text(), TIPOarticoloriga, s("1"));
    CAMPOdaaggiornare.clear();
}

// --- the list's events ---------------------------------------------------------------------------

void frmCarordini::rendeCorrente(QTableWidgetItem* voce) {
    RIGAcorrente = voce;
    if (!voce)
        return;
    riempimento_ = true;
    COrpo->setCurrentItem(voce);
    COrpo->selectRow(voce->row());
    COrpo->scrollToItem(voce);
    voce->setCheckState(Qt::Checked);
    riempimento_ = false;
}

void frmCarordini::COrpo_ItemClick(int riga) {
    QTableWidgetItem* voce = COrpo->item(riga, colArticolo);
    if (!voce)
        return;
    // The figures typed for the line in the editor and not loaded yet: the same line clicked
    // again keeps them; another line shown in their place says so.
    const QString digitato = digitatoNonCaricato();
    if (!digitato.isEmpty() && voce == RIGAcorrente && RIGAineditor) {
        if (ULTIMOtastolista != 38 && ULTIMOtastolista != 40) {
            campoQuantita()->setFocus();
            QCoreApplication::processEvents();
        }
        return;
    }
    RIGAcorrente = voce;
    if (voce->data(Qt::UserRole).toString().isEmpty())
        return;
    if (!digitato.isEmpty()) {
        MsgBox(s("Attenzione: quanto digitato (") + digitato + s(") non è stato caricato: la riga scelta lo sostituisce."),
               dialogs::vbOKOnly);
        QCoreApplication::processEvents();
    }
    MOSTRArigaordine();
    if (ULTIMOtastolista == 38 || ULTIMOtastolista == 40)
        return;
    campoQuantita()->setFocus();
    QCoreApplication::processEvents();
}

QString frmCarordini::digitatoNonCaricato() const {
    QStringList digitati;
    if (RIGAineditor)
        for (QLineEdit* e : legameRiga_.caselle())
            if (caselle::segnata(e) && caselle::digitata(e) && !e->text().trimmed().isEmpty())
                digitati << caselle::nome(e) + s(" \"") + e->text().trimmed() + s("\"");
    return digitati.join(s(", "));
}

void frmCarordini::COrpo_ColumnClick(int colonna) {
    ORDINElista = ORDINElista == 0 ? 1 : 0;
    riempimento_ = true;
    COrpo->sortItems(colonna, ORDINElista == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    riempimento_ = false;
}

void frmCarordini::COrpo_GotFocus() {
    if (!INPUTarticolo) {
        keyBar()->button(11)->setText(s("&F11 Ricerca"));
        return;
    }
    if (!RIGAineditor)
        TXTCODART->setFocus();
    else
        campoQuantita()->setFocus();
}

bool frmCarordini::COrpo_KeyDown(int codice) {
    ULTIMOtastolista = codice;
    rigaCambiata_ = false;
    // A key shown grey does nothing from the list either (F6 there would write a gift).
    if (codice >= 112 && codice <= 122)
        if (QPushButton* b = keyBar()->button(codice - 111); b && !b->isEnabled())
            return true;
    switch (codice) {
    case 112: case 113: case 114: case 118: case 119: case 121: case 122:
        SMISTAtastifunzione(codice);
        accordaTasti();
        return true;
    case 115: case 116: case 117: case 120:
        CONFERMAriga(codice);
        accordaTasti();
        return true;
    case 13:
        campoQuantita()->setFocus();
        return true;
    default:
        return false;
    }
}

} // namespace velmo::orders
