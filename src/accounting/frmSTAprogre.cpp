/*
 * Lists the balances of customers, suppliers or sub-accounts, with their card lines on request,
 * and hands the same rows to the print. SELEZIONAconti reads the filters, has the accounts
 * selected and their balances worked out, refills modello and turns to the list page; perStampa
 * later copies the rows out of that model. TIpo, taken from the last run, governs headings, column
 * widths and whether a click opens a message. Going back to the filters empties the model. The
 * caption of F10 is the sole record of whether details are printed.
 */
#include "accounting/frmSTAprogre.h"

#include "articles/finestre.h"
#include "lookup/codici.h"
#include "lookup/combo.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/dimensioni.h"
#include "platform/disegno_celle.h"
#include "platform/finestra_elenco.h"
#include "platform/qtapp.h"
#include "registries/tabelle_codici.h"
#include "util/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace velmo::accounting {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
const QString kConDettagli = QStringLiteral("STAMPA CON DETTAGLI");
// The spacing inside this caption has no effect on the logic: the tests compare with kConDettagli,
// and any other caption counts as without details.
const QString kSenzaDettagli = QStringLiteral("NON   STAMPARE       I   DETTAGLI");
// Widths in twips of the six visible columns, the first set for customers and suppliers, the
// second for sub-accounts. Both need six entries, because SELEZIONAconti reads indexes 0 to 5.
const int kLarghezzeCF[] = {3500, 2700, 1800, 900, 900, 1250};
const int kLarghezzeS[] = {3450, 1100, 2800, 900, 900, 1250};

} // namespace

frmSTAprogre::frmSTAprogre(QWidget* parent)
    : FinestraElenco(QStringLiteral("frmSTAprogre"),
                     {s("STA-INVENT"), s("STAPROGRE"), QString(), {3, 8, 9, 10}, {1, 3, 5, 10}, false,
                      articles::finestre::esegui},
                     parent) {
    setupUi(this);
    // The list is printed as it stands, each account's card lines included.
    preparaCornice(PARAMetri, COrpo);
    forms::riservaDidascalie(keyButton(10), {kSenzaDettagli, kConDettagli});
    // Runs before modello exists, which works because the handlers it sets up touch the model when
    // a key arrives and not before.
    preparaCampi();
    tastiSenzaFuoco();
    modello = new lookup::ModelloLista(this);
    COrpo->setModel(modello);
    forms::disegnoCelle(*COrpo);
    COrpo->setSelectionBehavior(QAbstractItemView::SelectRows);
    COrpo->setSelectionMode(QAbstractItemView::SingleSelection);
    COrpo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    COrpo->verticalHeader()->setVisible(false);
    COrpo->setWordWrap(false);
    connect(COrpo->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        ORDINEcolonna = !ORDINEcolonna;
        modello->ordina(c, ORDINEcolonna);
    });
    connect(COrpo, &QTableView::clicked, this, [this](const QModelIndex& i) {
        // Sub-account rows open nothing on a click, and neither does a selection moved with the
        // arrow keys. Enter goes to mostraTag directly and passes by both tests.
        if (TIpo != QLatin1String("S") && ULTIMOtasto != Qt::Key_Up && ULTIMOtasto != Qt::Key_Down)
            mostraTag(i.row());
    });
    for (QWidget* w : std::initializer_list<QWidget*>{TIPOconto->lineEdit(), ZONA->lineEdit(), AGENTE->lineEdit(),
                                                      ORDIna->lineEdit(), TXTPROV})
        w->installEventFilter(this);
    // toggled reports changes and not the starting state, so caricaFinestra sets the same
    // dependence once by hand.
    connect(chkschecon, &QCheckBox::toggled, this, [this](bool on) { chkpartite->setEnabled(on); });
    COrpo->setVisible(false);
}

// The page is read from the list widget itself, so a caller has to switch the page before asking
// for a height. isVisibleTo answers for the widget within the form, even while the form is not on
// screen.
void frmSTAprogre::altezza(int h) {
    // Grown for the list within the area the window lies in; back at its own size for the
    // filters. Inside the main window the frame takes the new height.
    if (COrpo->isVisibleTo(this)) {
        forms::crescePerLista(*this, QSize(0, h));
    } else {
        forms::tornaAllaMisura(*this);
        forms::dimensiona(*this, QSize(0, h));
    }
}

void frmSTAprogre::mostraTag(int riga) {
    // Enter on a list without a current row arrives here as -1.
    if (riga < 0 || riga >= modello->righe())
        return;
    MsgBox(modello->riga(riga).tag.toString(), dialogs::vbOKOnly);
    COrpo->setFocus();
}

bool frmSTAprogre::tasto(int k) {
    if (k == 1)
        AZZERAfiltri();
    else if (k == 10)
        ESEGUEtastoF10();
    return k == 1 || k == 10;
}

void frmSTAprogre::caricaFinestra() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : findChildren<QComboBox*>())
        articles::finestre::colora(c, ctx().COLOREvoci);
    util::CARICAposizioneform(*this, s("FRMSTAprogre"));
    // The combos are emptied first, so loading the window again does not double their entries.
    for (QComboBox* c : {ZONA, AGENTE, TIPOconto, ORDIna})
        c->clear();
    lookup::CARICAzona(*this, s("FRMSTAprogre"));
    lookup::CARICAagente(*this, s("FRMSTAprogre"));
    // The letter in brackets is what counts: SELEZIONAconti takes it out with codiceVoce, and "S"
    // is then compared to choose the layout. A changed description does no harm, a changed letter
    // does.
    TIPOconto->addItems({s("Clienti --(C)"), s("Fornitori --(F)"), s("Sottoconti --(S)")});
    TIPOconto->setEditText(s("Clienti --(C)"));
    ORDIna->addItems({s("P E R    D E S C R I Z I O N E ") + lookup::CODICExlista(s("DE")),
                      s("P E R    C O D I C E ") + lookup::CODICExlista(s("CO")),
                      s("P E R    M A S T R O ") + lookup::CODICExlista(s("MA"))});
    ORDIna->setEditText(ORDIna->itemText(0));
    chkpartite->setEnabled(chkschecon->isChecked());
    IMPOSTAtastiparametri();
}

void frmSTAprogre::Form_Unload() { util::SALVAposizioneform(*this, s("FRMSTAprogre")); }

void frmSTAprogre::IMPOSTAtastiparametri() {
    for (int k = 0; k <= 11; ++k)
        keyButton(k)->setEnabled(k == 0 || k == 1 || k == 3 || k == 5 || k == 10);
    keyButton(3)->setText(s("F&3 Seleziona stampante"));
    keyButton(5)->setText(s("F&5 Elabora"));
    mostraFiltri();
    // The list behind the filters is let go here: the next F5 makes its own, and does not wait
    // for tens of thousands of lines to be freed first.
    modello->reimposta(intestazioniProgressivi(TIpo));
}

void frmSTAprogre::IMPOSTAtastilista() {
    mostraLista();
    // Each new list starts without details, whatever was chosen for the one before.
    keyButton(10)->setText(kSenzaDettagli);
}

void frmSTAprogre::AZZERAfiltri() {
    // The type goes blank as well, so the next F5 stops at its message until one is chosen; the
    // order and the check boxes stay.
    for (QComboBox* c : {AGENTE, ZONA, TIPOconto})
        c->setEditText(QString());
    TXTPROV->clear();
    IMPOSTAtastiparametri();
}

void frmSTAprogre::filtriMostrati() {
    IMPOSTAtastiparametri();
    // A maximised or minimised window does not take a height of its own, so that state is dropped
    // before altezza is called.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    // The larger of the two wins, so the filters are not cut off where the font needs more room.
    // At 15 twips to the pixel, 3450 gives 230 pixels.
    altezza(std::max(minimumSizeHint().height(), 3450 / util::TWIPS_PER_PIXEL));
    keyButton(0)->setFocus();
}

void frmSTAprogre::ESEGUEtastoF10() {
    QPushButton* b = keyButton(10);
    b->setText(b->text().trimmed().toUpper() == kConDettagli ? kSenzaDettagli : kConDettagli);
}

void frmSTAprogre::SELEZIONAconti() {
    const QString agente = util::codiceVoce(AGENTE->currentText()), zona = util::codiceVoce(ZONA->currentText());
    // A text that yields no code would filter nothing, so it is wiped to let the box show what is
    // applied.
    if (agente.isEmpty())
        AGENTE->setEditText(QString());
    if (zona.isEmpty())
        ZONA->setEditText(QString());
    CODICEordine = util::codiceVoce(ORDIna->currentText());
    TIpo = util::codiceVoce(TIPOconto->currentText()).toUpper();
    if (TIpo.isEmpty()) {
        MsgBox(s("Attenzione: non è stato selezionato il tipo di conto da consultare."), dialogs::vbOKOnly);
        return;
    }
    FiltriProgressivi f{TIpo, zona, agente, TXTPROV->text(), CODICEordine, chkschecon->isChecked(),
                        chkpartite->isChecked(), chkzero->isChecked()};
    // Stays empty when the selection has no accounts, which sets that case apart from accounts
    // whose balances come to nothing.
    std::optional<Progressivi> p;
    {
        qtapp::Clessidra clessidra;
        // The namespace is written out because this method has the same name and would hide the
        // free function.
        db::Recordset conti = accounting::SELEZIONAconti(*ctx().DBazienda, f);
        if (!conti.EOF_())
            p = ELABORAsaldi(*ctx().DBazienda, conti, f, true);
    }
    if (!p) {
        MsgBox(s("Attenzione: Nessuna selezione secondo i parametri richiesti."), dialogs::vbOKOnly);
        TIPOconto->setFocus();
        return;
    }
    TOTALEsaldi = p->totale;
    // The columns differ by type, so the headings are set again before the new rows go in; this
    // also removes the rows of the last run.
    modello->reimposta(intestazioniProgressivi(TIpo));
    // The cards' lines are written as the list shows them.
    modello->aggiungi(p->differite);
    const int* larghezze = TIpo == QLatin1String("S") ? kLarghezzeS : kLarghezzeCF;
    for (int c = 0; c < 6; ++c)
        COrpo->setColumnWidth(c, larghezze[c] / util::TWIPS_PER_PIXEL + 12);
    for (int c = 6; c < 11; ++c)
        COrpo->setColumnHidden(c, true);
    // The cards' descriptions stand in the second column: it takes their width.
    if (f.schede)
        COrpo->resizeColumnToContents(1);
    // The page changes before the height is set, because altezza picks its way of resizing by
    // whether the list is showing.
    IMPOSTAtastilista();
    // The list takes the room of the filters and more.
    altezza(std::max(height(), 9090 / util::TWIPS_PER_PIXEL));
    COrpo->setFocus();
}

// Copies the rows one by one in the order the model has now, so a sort made by clicking a head
// carries over to the print. The type is that of the last run, while zone, agent and province are
// read from their boxes at this moment.
StampaProgressivi frmSTAprogre::perStampa() const {
    StampaProgressivi sp{TIpo, ZONA->currentText(), AGENTE->currentText(), TXTPROV->text(),
                         keyButton(10)->text().trimmed().toUpper() == kConDettagli, intestazioniProgressivi(TIpo), {}};
    for (int r = 0; r < modello->righe(); ++r)
        sp.righe.push_back(modello->riga(r));
    return sp;
}

// Enter shows a list row's details, checks a zone or an agent, and moves on from the other
// filters even while a combo's own keys are on; the list remembers the last key pressed in it.
void frmSTAprogre::preparaCampi() {
    // Makes one Enter action per combo. The focus moves on when the check leaves a text in the
    // box; if it comes back empty, the user stays there to choose again.
    const auto controlla = [this](QComboBox* c) {
        return [this, c] {
            articles::finestre::esegui([this, c] {
                QString tipo = c == ZONA ? s("CODZONA") : s("CODAGENTE");
                c->setEditText(registries::CONTROLLAcombobox(tipo, c->currentText(), c == ZONA ? s("CZ") : QString()));
                if (!c->currentText().isEmpty())
                    focusNextField(c);
            });
        };
    };
    const auto avanti = [this] { focusNextField(QApplication::focusWidget()); };
    campi_ = std::make_unique<forms::Campi>(
        *this, std::vector<forms::Campo>{{ZONA, {}, {}, {}, {}, controlla(ZONA)},
                                         {AGENTE, {}, {}, {}, {}, controlla(AGENTE)},
                                         {TIPOconto, {}, {}, {}, {}, avanti},
                                         {ORDIna, {}, {}, {}, {}, avanti},
                                         {TXTPROV, {}, {}, {}, {}, avanti}});
    using T = forms::TastoCampo;
    campi_->dichiara({.campo = COrpo,
                      .alTasto = {T::evento(T::Ogni,
                                            [this](QKeyEvent* e) {
                                                // Escape is not recorded, so ULTIMOtasto keeps the
                                                // key pressed before it.
                                                if (e->key() != Qt::Key_Escape)
                                                    ULTIMOtasto = e->key();
                                                return false;
                                            }),
                                  T::ferma(T::Invio, [this] { mostraTag(COrpo->currentIndex().row()); })},
                      .soloTasti = true});
}

bool frmSTAprogre::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        QWidget* campo = articles::finestre::campoDi(watched);
        const bool entra = e->type() == QEvent::FocusIn;
        // The flag changes when one of these three fields is entered: on for the type, off for
        // zone and agent. The order and province boxes leave it as it stands.
        if (entra && campo == TIPOconto)
            TASTIattivi = true;
        if (entra && (campo == ZONA || campo == AGENTE))
            TASTIattivi = false;
        // A message box takes the focus away too. Without the test on the modal widget, opening
        // one would count as leaving the field and start the check behind it.
        if (!entra && (campo == ZONA || campo == AGENTE) && !QApplication::activeModalWidget()) {
            auto* c = static_cast<QComboBox*>(campo);
            QString tipo = s("CODPAGA");
            // The checked text replaces what was typed, so the box ends up showing the result of
            // the check, as it does on Enter; here the focus is left to go where the user sent it.
            c->setEditText(registries::CONTROLLAcombobox(tipo, c->currentText(), c == ZONA ? s("CZ") : s("AG")));
        }
    }
    return Form::eventFilter(watched, e);
}

} // namespace velmo::accounting
