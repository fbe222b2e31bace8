#include "adoptions/frmSTAins.h"

#include "adoptions/stampa_adozioni.h"
#include "lookup/combo_attributi.h"
#include "articles/finestre.h"
#include "lookup/codici.h"
#include "lookup/combo.h"
#include "platform/dimensioni.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "registries/scuole.h"
#include "registries/tabelle_codici.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

namespace velmo::adoptions {

namespace {
const QString kNome = QStringLiteral("frmSTAins");
const QString kPosizione = QStringLiteral("STAINS");
QString s(const char* t) { return QString::fromUtf8(t); }
QString codice(QComboBox* c) {
    QString v = c->currentText();
    return util::ESTRAEcodicelista(v, false).toUpper();
}
} // namespace

bool frmSTAins::ORDINEdiscendente = false;

frmSTAins::frmSTAins() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    keyBar()->setRows(2);
    setKeyDispatch(false);
    const char* const captions[12] = {"&Esc per finire", "F&1", "F&2 ", "F&3 Cambia stampante", "F&4", "F&5 Elabora",
                                      "F&6", "F&7", "F&8", "F&9", "F1&0", "&F11"};
    for (int k = 0; k <= 11; ++k) {
        QPushButton* b = keyBar()->button(k);
        b->setText(s(captions[k]));
        b->setVisible(true);
        connect(b, &QPushButton::clicked, this, [this, k] { ESEGUEtasto(k); });
    }
    LISta->setSelectionBehavior(QAbstractItemView::SelectRows);
    LISta->setSelectionMode(QAbstractItemView::SingleSelection);
    LISta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LISta->verticalHeader()->hide();
    connect(LISta->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { LISta_ColumnClick(c); });
    for (QWidget* w : std::initializer_list<QWidget*>{CMBmateria, CMBscuola, CMBzona, txtclasse, txtsezione}) {
        w->installEventFilter(this);
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            c->lineEdit()->installEventFilter(this);
    }
}

void frmSTAins::Form_Load() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->clear();
        articles::finestre::colora(c, ctx().COLOREvoci);
    }
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    util::CARICAposizioneform(*this, kPosizione);
    if (ctx().DBazienda)
        articles::finestre::esegui([this] {
            registries::CARICAscuole(*this, s("FRMSTAINS"), QString());
            lookup::CARICAzona(*this, s("FRMSTAINS"));
            lookup::CARICAmateria(*this, s("FRMSTAINS"));
        });
    CMBscuola->setEditText(s("Tutte le scuole") + lookup::CODICExlista(s("TT")));
    CMBmateria->setCurrentIndex(CMBmateria->count() > 0 ? 0 : -1);
    CMBzona->setCurrentIndex(CMBzona->count() > 0 ? 0 : -1);
    ORDINAmento->addItems({s("P E R    N O M I N A T I V O ") + lookup::CODICExlista(s("NI")),
                           s("P E R    M A T E R I A ") + lookup::CODICExlista(s("MA")),
                           s("P E R    S C U O L A ") + lookup::CODICExlista(s("SC"))});
    ORDINAmento->setCurrentIndex(0);
    txtclasse->clear();
    txtsezione->clear();
    txtcar->setText(s("_"));
    txtqua->setText(s("4"));
    STAMPANTEiniziale = ctx().STAMPANTEcorrente;
    statoParametri(true);
}

void frmSTAins::Form_Activate() {
    if (LISta->isVisible())
        LISta->setFocus();
    else
        keyBar()->button(0)->setFocus();
}

void frmSTAins::Form_Unload() { util::SALVAposizioneform(*this, kPosizione); }

void frmSTAins::statoParametri(bool apertura) {
    LISTAvisibile = false;
    LISta->setVisible(false);
    parametri->setVisible(true);
    for (int k = 1; k <= 11; ++k)
        keyBar()->button(k)->setEnabled(apertura || k == 5);
    if (!apertura) {
        forms::tornaAllaMisura(*this);
        forms::dimensiona(*this, QSize(0, 3780 / util::TWIPS_PER_PIXEL));
    }
}

void frmSTAins::ESEGUEtasto(int k) {
    if (!keyBar()->button(k)->isEnabled())
        return;
    articles::finestre::esegui([this, k] {
        switch (k) {
        case 0:
            if (LISTAvisibile) {
                statoParametri(false);
                CMBmateria->setFocus();
            } else {
                Unload();
            }
            break;
        case 3:
            SCEGLIEstampante();
            break;
        case 5:
            if (!LISTAvisibile)
                ELABORAconsultazione();
            break;
        case 8:
            STAMPAconsultazione(s("V"));
            break;
        case 9:
            STAMPAconsultazione(s("S"));
            break;
        default:
            break;
        }
    });
}

void frmSTAins::ELABORAconsultazione() {
    FiltriInsegnanti f;
    f.materia = codice(CMBmateria);
    f.scuola = codice(CMBscuola);
    f.zona = codice(CMBzona);
    f.ordine = codice(ORDINAmento);
    txtsezione->setText(txtsezione->text().toUpper());
    txtclasse->setText(txtclasse->text().toUpper());
    if (!txtclasse->text().isEmpty() && !vb::IsNumeric(txtclasse->text())) {
        MsgBox(s("Attenzione: Valore digitato sul campo classe errato."), dialogs::vbOKOnly);
        txtclasse->clear();
        txtclasse->setFocus();
        return;
    }
    for (QString* c : {&f.materia, &f.scuola, &f.zona})
        if (*c == QLatin1String("TT"))
            c->clear();
    f.classe = txtclasse->text();
    f.sezione = txtsezione->text();
    filtri = f;
    bool trovati = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<RigaInsegnante> righe;
    try {
        righe = adoptions::CARICAlista(*ctx().DBazienda, f, &trovati);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (!trovati) {
        MsgBox(s("Attenzione: Nessuna selezione secondo i parametri richiesti."), dialogs::vbOKOnly);
        return;
    }
    CARICAlista(righe);
}

void frmSTAins::CARICAlista(const std::vector<RigaInsegnante>& righe) {
    const bool etichetta = Chketi->isChecked();
    LISta->clear();
    QStringList intestazioni{s("Cognome e nome"), s("Scuola"), s("Classe"), s("Materia")};
    QList<int> larghezze{4000, 3600, 650, etichetta ? 2300 : 2900};
    if (etichetta) {
        intestazioni << s("Sel");
        larghezze << 500;
    }
    intestazioni << QString() << QString();
    larghezze << 0 << 0;
    LISta->setColumnCount(int(intestazioni.size()));
    LISta->setHorizontalHeaderLabels(intestazioni);
    for (int c = 0; c < larghezze.size(); ++c) {
        LISta->setColumnWidth(c, larghezze[c] / util::TWIPS_PER_PIXEL);
        LISta->setColumnHidden(c, larghezze[c] == 0);
    }
    LISTAvisibile = true;
    // Sorting, once chosen, keeps its column and direction for the window's life.
    const bool ordinata = LISta->isSortingEnabled();
    LISta->setSortingEnabled(false);
    LISta->setRowCount(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r) {
        auto* i = new QTableWidgetItem(righe[size_t(r)].nome);
        i->setData(Qt::UserRole, righe[size_t(r)].codice);
        LISta->setItem(r, 0, i);
        LISta->setItem(r, 1, new QTableWidgetItem(righe[size_t(r)].scuola));
        LISta->setItem(r, 2, new QTableWidgetItem(righe[size_t(r)].classe));
        for (int c = 3; c < LISta->columnCount(); ++c)
            LISta->setItem(r, c, new QTableWidgetItem());
    }
    LISta->setSortingEnabled(ordinata);
    parametri->setVisible(false);
    LISta->setVisible(true);
    for (int k = 1; k <= 11; ++k)
        keyBar()->button(k)->setEnabled(k == 3 || k == 8 || k == 9);
    keyBar()->button(3)->setText(s("F&3 Seleziona stampante"));
    keyBar()->button(8)->setText(s("F&8 Anteprima di stampa"));
    keyBar()->button(9)->setText(s("F&9 Stampa"));
    forms::crescePerLista(*this, QSize(0, 8300 / util::TWIPS_PER_PIXEL));
    LISta->setFocus();
}

void frmSTAins::LISta_ColumnClick(int colonna) {
    ORDINEdiscendente = !ORDINEdiscendente;
    LISta->setSortingEnabled(true);
    LISta->sortItems(colonna, ORDINEdiscendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmSTAins::STAMPAconsultazione(QString modo) {
    modo = modo.toUpper();
    if (modo != QLatin1String("S"))
        modo = s("V");
    db::Recordset ditta = ctx().DBazienda->openRecordset(s("SELECT * FROM vlm_ditt"));
    setEnabled(false);
    print::STAmpe(modo, s("STAINS"), QString(), 1, s("STAINS"), &ditta, &ditta, &ditta, ctx().STAMPANTEcorrente, s("V"),
                     s("0"), QString(), false, false, QString(), &ditta);
    QApplication::processEvents();
    setEnabled(true);
    LISta->setFocus();
}

void frmSTAins::SCEGLIEstampante() {
    setEnabled(false);
    const QString risposta = print::CAMBIAstampante(s("SELSTA"), STAMPANTEiniziale, s("STA-CLISCO"));
    setEnabled(true);
    if (risposta.isEmpty()) {
        keyBar()->button(3)->setFocus();
        return;
    }
    if (risposta.contains(QLatin1String("--1--")))
        print::applyPrinterChoice(print::parsePrinterChoice(risposta).printer);
}

bool frmSTAins::Form_KeyDown(QKeyEvent* e, QWidget* target) {
    const int k = e->key();
    if (k == Qt::Key_Escape) {
        ESEGUEtasto(0);
        return true;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F11) {
        ESEGUEtasto(k - Qt::Key_F1 + 1);
        return true;
    }
    if (k != Qt::Key_Return && k != Qt::Key_Enter)
        return false;
    QWidget* campo = target;
    while (campo && campo != this && !qobject_cast<QComboBox*>(campo))
        campo = campo->parentWidget();
    struct Controllo {
        QComboBox* box;
        const char *tipo, *lista;
    } controlli[] = {{CMBmateria, "CODMATE", "MA"}, {CMBzona, "CODZONA", "CZ"}, {CMBscuola, "SCUOLA", ""}};
    for (const Controllo& c : controlli)
        if (campo == c.box) {
            QString tipo = s(c.tipo), voce;
            articles::finestre::esegui([&] { voce = registries::CONTROLLAcombobox(tipo, c.box->currentText(), s(c.lista)); });
            c.box->setEditText(voce);
            if (!voce.isEmpty())
                focusNextField(target);
            return true;
        }
    focusNextField(target);
    return true;
}

bool frmSTAins::eventFilter(QObject* o, QEvent* e) {
    QWidget* w = qobject_cast<QWidget*>(o);
    if (w && w != txtclasse && w != txtsezione && !qobject_cast<QComboBox*>(w))
        w = w->parentWidget();
    if (w && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
        articles::finestre::colora(w, e->type() == QEvent::FocusIn ? ctx().COLOREinput : ctx().COLOREvoci);
    return Form::eventFilter(o, e);
}

void STAMPAinsegnanti(print::PrintCall& call) {
    Form* f = forms::existing(QStringLiteral("frmSTAins"));
    auto* lista = f ? f->findChild<QTableWidget*>(QStringLiteral("LISta")) : nullptr;
    std::vector<QStringList> righe;
    if (lista && lista->isVisibleTo(f))
        for (int r = 0; r < lista->rowCount(); ++r)
            righe.push_back({lista->item(r, 0)->text(), lista->item(r, 1)->text(), lista->item(r, 2)->text()});
    STAMPAelencoCornice(call, QStringLiteral("Consultazione insegnanti"),
                        {{QStringLiteral("Cognome e nome"), 100, 40}, {QStringLiteral("Scuola"), 4300, 50},
                         {QStringLiteral("Classe"), 9600, 10}},
                        righe);
}

} // namespace velmo::adoptions
