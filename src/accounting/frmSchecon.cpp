#include "accounting/frmSchecon.h"

#include "accounting/conti.h"
#include "articles/finestre.h"
#include "company/sottoconti.h"
#include "lookup/combo.h"
#include "platform/attesa.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/disegno_celle.h"
#include "platform/finestra_elenco.h"
#include "platform/printer_run.h"
#include "platform/qtapp.h"
#include "platform/voci_indicizzate.h"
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
#include <QTimer>

namespace velmo::accounting {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

const int kLarghezze[] = {1100, 900, 2600, 1000, 1150, 1400, 1400, 1500};

// The card's eight columns at their widths, the five the print reads after them hidden. The
// empty list has them too: its heads stand where the card's will, and a card shown keeps the
// list's columns as they are, with nothing for the list to lay out again.
void intestazioni(lookup::ModelloLista& modello, QTableView* lista) {
    modello.reimposta({s("Dt Reg."), s("Oper."), s("Descrizione"), s("Docum."), s("Data "), s("Dare"), s("Avere"),
                       s("Saldo"), QString(), QString(), QString(), QString(), QString()});
    for (int c = 0; c < 8; ++c)
        lista->setColumnWidth(c, kLarghezze[c] / util::TWIPS_PER_PIXEL + 12);
    for (int c = 8; c < 13; ++c)
        lista->setColumnHidden(c, true);
}

} // namespace

frmSchecon::frmSchecon(QWidget* parent)
    : FinestraElenco(QStringLiteral("frmSchecon"),
                     // F1, F2, F4, F6, F7, F10 and F11 have no action: grey with their captions.
                     {s("STA-SCHE"), s("SCHECON"), QString(), {3, 5, 8, 9}, {3, 5}, false, articles::finestre::esegui, true},
                     parent) {
    setupUi(this);
    for (QLineEdit* d : {txtdat1, txtdat2})
        caselle::dichiara(d, caselle::Regola::data());
    preparaCornice(PARAM, LISta);
    for (auto [lista, nome] : {std::pair{&clienti, "clienti"}, std::pair{&Fornitori, "Fornitori"},
                               std::pair{&sottoconti, "sottoconti"}}) {
        *lista = new QComboBox(PARAM);
        (*lista)->setObjectName(QString::fromLatin1(nome));
        (*lista)->hide();
    }
    tastiSenzaFuoco();
    // Left, the account box looks its text up among every customer's entry.
    forms::vociIndicizzate(*COnto);
    modello = new lookup::ModelloLista(this);
    LISta->setModel(modello);
    forms::disegnoCelle(*LISta);
    LISta->setSelectionBehavior(QAbstractItemView::SelectRows);
    LISta->setSelectionMode(QAbstractItemView::SingleSelection);
    LISta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LISta->verticalHeader()->setVisible(false);
    LISta->setFont(QFont(s("Courier New"), 10));
    // Dare, Avere and the balance stand on the right, their heads over them.
    modello->allineaADestra({5, 6, 7});
    connect(LISta->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        ordineDiscendente = !ordineDiscendente;
        modello->ordina(c, ordineDiscendente);
    });
    forms::Campo conto{COnto, {}, {}};
    conto.tasti = [](int k) { return k == 0; };
    conto.invio = [this] { contoConfermato(false); };
    conto.reazioneTasto = [this](int k) {
        if (k == 5)
            contoConfermato(true);
        return k == 5;
    };
    campi_.dichiara(conto);
    // A row's details, for the row clicked or the row Enter is pressed on.
    for (auto segnale : {&QTableView::clicked, &QTableView::activated})
        connect(LISta, segnale, this, [this](const QModelIndex& i) {
            if (i.isValid())
                txtdettaglio->setText(dettaglioRiga(modello->riga(i.row())));
        });
    // An editable combo takes the focus itself and hands its focus events to its line edit
    // directly, past any filter there: the combos are watched, not their line edits.
    for (QWidget* w : std::initializer_list<QWidget*>{Tipoconti, COnto, txtdat1, txtdat2, TXTFATINI, TXTFATFIN})
        w->installEventFilter(this);
    // A kind picked in the list loads its accounts at once, before the focus moves on.
    connect(Tipoconti, QOverload<int>::of(&QComboBox::activated), this, [this] { CARICAconti(); });
    connect(chkoggi, &QCheckBox::toggled, this, [this] {
        txtdat1->setText(vb::dateText(ctx().DATAlavoro));
        txtdat2->setText(vb::dateText(ctx().DATAlavoro));
    });
    connect(txtdat1, &QLineEdit::textEdited, this, [this] {
        if (chkoggi->isChecked()) {
            const QSignalBlocker b(chkoggi);
            chkoggi->setChecked(false);
        }
    });
}

bool frmSchecon::tasto(int k) {
    // F5 on a card shown goes to its list.
    if (k != 5 || !LISTAattiva)
        return false;
    LISta->setFocus();
    return true;
}

void frmSchecon::caricaFinestra() {
    IMPOSTAcolori();
    for (QComboBox* c : {clienti, Fornitori, sottoconti, Tipoconti, tipoordinamento, COnto})
        c->clear();
    company::CARICAsottoconti(*sottoconti, QString());
    lookup::CARICAfornitori(*this, objectName());
    CARICAclienti(*this, objectName());
    Tipoconti->addItems({s("Cliente"), s("Fornitore"), s("Sottoconto")});
    Tipoconti->setEditText(s("Cliente"));
    tipoordinamento->addItems(ordiniScheda());
    tipoordinamento->setCurrentIndex(-1);
    tipoordinamento->setPlaceholderText(s("Per data registrazione"));
    CARICAconti();
    TASTIattivi = true;
    forms::didascalieStampa(*this);
    abilitaTasti({3, 5});
    txtdat1->setText(util::MASCHERAdatavuota);
    txtdat2->setText(util::MASCHERAdatavuota);
    // A new opening shows no detail or telephone of the card seen before it.
    txtdettaglio->clear();
    txttelefono->clear();
    intestazioni(*modello, LISta);
}

void frmSchecon::Form_Activate() {
    COnto->setEnabled(true);
    if (PARAM->isEnabled())
        Tipoconti->setFocus();
}

void frmSchecon::IMPOSTAcolori() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : findChildren<QComboBox*>())
        articles::finestre::colora(c, ctx().COLOREvoci);
}

void frmSchecon::CARICAconti() {
    COnto->clear();
    const QString k = Tipoconti->currentText().toUpper();
    QComboBox* origine = nullptr;
    if (k == QLatin1String("CLIENTE")) {
        TIPOlettera = s("C");
        origine = clienti;
    } else if (k == QLatin1String("FORNITORE")) {
        TIPOlettera = s("F");
        origine = Fornitori;
    } else if (k == QLatin1String("SOTTOCONTO")) {
        TIPOlettera = s("S");
        origine = sottoconti;
    }
    if (!origine)
        return;
    QStringList voci;
    voci.reserve(origine->count());
    for (int i = 0; i < origine->count(); ++i)
        voci << origine->itemText(i);
    COnto->addItems(voci);
    COnto->setEditText(QString());
}

void frmSchecon::CONTROLLAconto() {
    const QString l = Tipoconti->currentText().left(1).toUpper();
    QString tipo = l == QLatin1String("F") ? s("FORNIT") : l == QLatin1String("C") ? s("CLIENT") : s("SOTTOC");
    COnto->setEditText(registries::CONTROLLAcombobox(tipo, COnto->currentText(), QString()));
}

void frmSchecon::ELABORAscheda() {
    QApplication::processEvents();
    QString voce = COnto->currentText();
    CODICEconto = util::ESTRAEcodicelista(voce, false);
    if (chkoggi->isChecked()) {
        const QSignalBlocker b(chkoggi);
        chkoggi->setChecked(false);
        txtdat1->setText(vb::dateText(ctx().DATAlavoro));
        txtdat2->setText(vb::dateText(ctx().DATAlavoro));
    }
    if (CODICEconto.isEmpty()) {
        MsgBox(s("Attenzione: Non è stato selezionato il conto da consultare."), dialogs::vbOKOnly);
        COnto->setFocus();
        return;
    }
    FiltriScheda f{Tipoconti->currentText(), CODICEconto, txtdat1->displayText(), txtdat2->displayText(),
                   TXTFATINI->text(), TXTFATFIN->text(), tipoordinamento->currentIndex()};
    EsitoScheda esito;
    {
        qtapp::Clessidra clessidra;
        // The window takes no input while it reads and stays as it is drawn: disabled and
        // enabled again, it drew every control of it once more after the read.
        const forms::Attesa attesa(*this);
        esito = accounting::ELABORAschedaDifferita(*ctx().DBazienda, f, scheda);
    }
    txtdat2->setText(f.al);
    if (esito == EsitoScheda::DateIncoerenti) {
        MsgBox(s("Attenzione: Date incoerenti."), dialogs::vbOKOnly);
        txtdat1->setFocus();
        return;
    }
    if (esito == EsitoScheda::NessunMovimento) {
        MsgBox(s("Attenzione: Nessun movimento selezionato."), dialogs::vbOKOnly);
        txtdat1->setFocus();
        return;
    }
    for (const QString& a : scheda.avvisi)
        MsgBox(a, dialogs::vbOKOnly);
    txttelefono->setText(scheda.telefono);
    intestazioni(*modello, LISta);
    // The list keeps the card's rows as read and writes those it shows.
    modello->aggiungi(scheda.differite);
    mostraLista();
    LISta->setFocus();
}

void frmSchecon::AZZERAparametri() {
    keyButton(8)->setEnabled(false);
    keyButton(9)->setEnabled(false);
    PARAM->setEnabled(true);
    intestazioni(*modello, LISta);
    // The card goes with its list: the next F5 does not wait for its rows to be freed.
    scheda = Scheda{};
    COnto->lineEdit()->selectAll();
    TXTFATINI->clear();
    TXTFATFIN->clear();
    // The empty dates: the boxes show none, not the impossible 00/00/0000.
    txtdat1->setText(util::MASCHERAdatavuota);
    txtdat2->setText(util::MASCHERAdatavuota);
    COnto->setFocus();
}

StampaScheda frmSchecon::perStampa() const {
    StampaScheda st{Tipoconti->currentText(), COnto->currentText(), TXTFATINI->text(), TXTFATFIN->text(),
                    txtdat1->displayText(), txtdat2->displayText(), txttelefono->text(), {}};
    for (int r = 0; r < modello->righe(); ++r)
        st.righe.push_back(modello->riga(r));
    return st;
}

void frmSchecon::contoConfermato(bool elabora) {
    articles::finestre::esegui([this, elabora] {
        CONTROLLAconto();
        if (!COnto->currentText().isEmpty()) {
            focusNextField(COnto);
            if (elabora)
                ESEGUEtasto(5);
        }
    });
}

bool frmSchecon::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        QWidget* campo = articles::finestre::campoDi(watched);
        const bool entra = e->type() == QEvent::FocusIn;
        if (campo == COnto) {
            TASTIattivi = !entra;
            if (!entra) {
                QString v = COnto->currentText();
                CODICEconto = util::ESTRAEcodicelista(v, false);
            }
        }
        if (campo == Tipoconti && !entra && !QApplication::activeModalWidget())
            CARICAconti();
        if (entra && (campo == txtdat1 || campo == txtdat2)) {
            auto* box = static_cast<QLineEdit*>(campo);
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
    }
    return Form::eventFilter(watched, e);
}

} // namespace velmo::accounting
