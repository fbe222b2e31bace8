#include "reports/frmStasottosco.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/printer_run.h"
#include "platform/qtapp.h"
#include "platform/finestra_elenco.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>

namespace velmo::reports {

namespace {
const QString kNome = QStringLiteral("frmStasottosco");
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmStasottosco::frmStasottosco() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    keyBar()->setRows(2);
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setVisible(true);
    connect(keyBar()->button(0), &QPushButton::clicked, this, [this] { Unload(); });
    connect(keyBar()->button(3), &QPushButton::clicked, this, [this] { SCEGLIEstampante(); });
    connect(keyBar()->button(8), &QPushButton::clicked, this, [this] { STAMPAlista(s("V")); });
    connect(keyBar()->button(9), &QPushButton::clicked, this, [this] { STAMPAlista(s("S")); });
    LIsta->header()->setSectionsClickable(true);
    connect(LIsta->header(), &QHeaderView::sectionClicked, this,
            [this](int colonna) { ordinaLista(*LIsta, colonna, ORDINEinverso); });
}

frmStasottosco& stasottosco() { return *forms::instance<frmStasottosco>(kNome); }

void frmStasottosco::Form_Load() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    LISTAcaricata = false;
    COSA_RICHIAMO = COSA_RICHIAMO.toUpper();
    OPZIONI.modo = COSA_RICHIAMO;
    const QString titolo = titoloArticoli(COSA_RICHIAMO);
    setWindowTitle(titolo.isEmpty() ? s("Articolo sottoscorta") : titolo);
    preparaLista(*LIsta, colonneArticoli(OPZIONI));
    keyBar()->button(0)->setText(s("&Esc per finire"));
    for (int k = 1; k <= 11; ++k) {
        keyBar()->button(k)->setText(k == 10 ? s("F1&0") : k == 11 ? s("F1&1") : s("F&") + QString::number(k));
        keyBar()->button(k)->setEnabled(true);
    }
    CARICAlista();
}

void frmStasottosco::CARICAlista() {
    {
        qtapp::Clessidra clessidra;
        if (RS_FILTRO) {
            RS_FILTRO->MoveFirst();
            riempieLista(*LIsta, righeArticoli(*RS_FILTRO, OPZIONI));
        }
    }
    LISTAcaricata = true;
    STAMPANTEiniziale = ctx().STAMPANTEcorrente;
    forms::didascalieStampa(*this);
}

void frmStasottosco::Form_Activate() { LIsta->setFocus(); }

bool frmStasottosco::Form_KeyDown(QKeyEvent* e, QWidget*) {
    // Enter and the function keys act once the list is filled; Esc always.
    if (e->key() == Qt::Key_Escape)
        return false;
    const bool tasto = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ||
                       (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F11);
    return tasto && !LISTAcaricata;
}

void frmStasottosco::SCEGLIEstampante() { forms::scegliStampante(*this, STAMPANTEiniziale, s("STA-SOTT")); }

void frmStasottosco::STAMPAlista(const QString& modo) {
    const QString m = modo == QLatin1String("S") ? modo : s("V");
    QString codice;
    if (COSA_RICHIAMO == QLatin1String("AA"))
        codice = s("STAANART");
    else if (COSA_RICHIAMO == QLatin1String("SC"))
        codice = s("STASCOR");
    else if (COSA_RICHIAMO == QLatin1String("LI"))
        codice = s("STALIST");
    setEnabled(false);
    try {
        if (codice.isEmpty()) {
            MsgBox(s("FRMSTASOTTOSCO, COSA NON PREVISTO"), dialogs::vbOKOnly);
        } else {
            db::Recordset ditta = archivioAzienda().openRecordset(s(" SELECT * FROM VLM_DITT "));
            print::STAmpe(m, codice, QString(), 1, codice, &ditta, &ditta, &ditta, ctx().STAMPANTEcorrente, s("V"),
                             s("0"), QString(), false, false, QString(), &ditta);
        }
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
    }
    QCoreApplication::processEvents();
    setEnabled(true);
    LIsta->setFocus();
}

} // namespace velmo::reports
