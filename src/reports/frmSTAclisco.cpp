/*
 * Gathers school, class, section, dates and the tick boxes into a FiltriClisco, runs the query and
 * shows the rows in LISta in place of the filters. Reading the filters is not passive: filtri may
 * first fill in the end date box, so the window shows the period really asked for. A message from
 * the query leaves the filter page as it was.
 */
#include "reports/frmSTAclisco.h"

#include "articles/finestre.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/qtapp.h"
#include "platform/vb.h"
#include "registries/scuole.h"
#include "registries/tabelle_codici.h"
#include "util/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>

namespace velmo::reports {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
const QString kNome = QStringLiteral("frmSTAclisco");

QDate dataCampo(const QLineEdit* e) {
    // Works on a copy, since remove changes the string in place and the slashes are still needed
    // for parsing. A box holding only slashes and blanks gives a null date.
    QString t = e->text();
    return t.remove(u'/').trimmed().isEmpty() ? QDate() : vb::parseDate(e->text().trimmed());
}
} // namespace

frmSTAclisco& staclisco() { return *forms::instance<frmSTAclisco>(kNome); }

frmSTAclisco::frmSTAclisco(QWidget* parent)
    : FinestraElenco(kNome, {s("STA-CLISCO"), s("STACLISCO"), QString(), {3, 8, 9}, {5}, false, articles::finestre::esegui},
                     parent) {
    setupUi(this);
    for (QLineEdit* d : {txtdat1, txtdat2})
        caselle::dichiara(d, caselle::Regola::data());
    setObjectName(kNome);
    preparaCornice(parametri, LISta);
    LISta->setRootIsDecorated(false);
    LISta->setSelectionBehavior(QAbstractItemView::SelectRows);
    LISta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LISta->header()->setSectionsClickable(true);
    connect(LISta->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { ordinaLista(*LISta, c, ORDINEcolonna); });
    // A date box entered is typed over whole.
    campi_ = std::make_unique<forms::Campi>(*this);
    for (QWidget* w : std::initializer_list<QWidget*>{SCUOLA, txtclasse, txtsezione})
        campi_->segui(w);
    // The selection is queued to run after the current event: done at once, the mouse click that
    // enters the box would place the cursor and undo it. With the box as context, the call is
    // dropped if the box is destroyed first.
    for (QLineEdit* d : {txtdat1, txtdat2})
        campi_->dichiara({d, [d] { QMetaObject::invokeMethod(d, [d] { d->selectAll(); }, Qt::QueuedConnection); }, {}});
    campi_->entraAllApertura(); // the field the window opens on is entered too
    LISta->setVisible(false);
}

void frmSTAclisco::caricaFinestra() {
    for (QWidget* w : std::initializer_list<QWidget*>{SCUOLA, txtclasse, txtsezione, txtdat1, txtdat2, ORDINAmento})
        articles::finestre::colora(w, ctx().COLOREvoci);
    util::CARICAposizioneform(*this, s("CLISCO"));
    SCUOLA->clear();
    registries::CARICAscuole(*this, s("FRMSTACLISCO"));
    SCUOLA->setEditText(s("Tutte le scuole"));
    ORDINAmento->clear();
    ORDINAmento->addItems(vociOrdineClisco());
    ORDINAmento->setCurrentIndex(-1);
    ORDINAmento->setEditText(s("Ordinati per nome"));
    keyButton(3)->setText(s("F&3 Cambia stampante"));
    keyButton(5)->setText(s("F&5 Elabora"));
    for (int k = 0; k <= 11; ++k)
        keyButton(k)->setEnabled(true);
}

void frmSTAclisco::Form_Unload() { util::SALVAposizioneform(*this, s("CLISCO")); }

void frmSTAclisco::filtriMostrati() {
    altezzaFinestra(*this, 3450);
    SCUOLA->setFocus();
}

FiltriClisco frmSTAclisco::filtri() {
    // A start date of this century without an end date is a single day.
    const QDate dal = dataCampo(txtdat1);
    // With 12/09/2023 and no end, both boxes read 12/09/2023; a start in 1999 leaves the end open.
    // This must come before f.al is read below.
    if (dal.isValid() && dal.year() >= 2000 && !dataCampo(txtdat2).isValid())
        txtdat2->setText(txtdat1->text());
    FiltriClisco f;
    QString voce = SCUOLA->currentText();
    f.scuola = util::ESTRAEcodicelista(voce, false);
    f.classe = txtclasse->text();
    f.sezione = txtsezione->text();
    f.dal = dataCampo(txtdat1);
    f.al = dataCampo(txtdat2);
    f.soloBuoni = SOLObuoni->isChecked();
    f.soloCedole = SOLOced->isChecked();
    f.soloIntegrativo = SOLOinteg->isChecked();
    f.soloVenditePrenotazioni = chksolovepr->isChecked();
    // The position of the text among the entries, 0 for the first; the match is exact, and text
    // equal to no entry gives -1.
    f.ordine = vociOrdineClisco().indexOf(ORDINAmento->currentText());
    return f;
}

void frmSTAclisco::ELABORAlista() {
    const FiltriClisco f = filtri();
    ElencoClisco e;
    {
        qtapp::Clessidra clessidra;
        // The namespace is required: the method of the same name hides the free function, and an
        // unqualified call would not compile.
        e = reports::ELABORAlista(*ctx().DBazienda, f);
    }
    if (!e.messaggio.isEmpty()) {
        MsgBox(e.messaggio, dialogs::vbOKOnly);
        return;
    }
    preparaLista(*LISta, colonneLista(colonneClisco()));
    riempieLista(*LISta, e.righe);
    mostraLista();
    altezzaLista(*this, 8250);
    LISta->setFocus();
}

void frmSTAclisco::invio(QWidget* campo) {
    // Only the school is checked on Enter; the other fields just pass the focus on. The ancestor
    // test covers the line edit inside the combo.
    if (campo != SCUOLA && !SCUOLA->isAncestorOf(campo)) {
        focusNextField(campo);
        return;
    }
    articles::finestre::esegui([this] {
        QString tipo = s("SCUOLA");
        SCUOLA->setEditText(registries::CONTROLLAcombobox(tipo, SCUOLA->currentText(), QString()));
        // When the check leaves the box empty, the focus stays on the school so that another can
        // be chosen.
        if (!SCUOLA->currentText().isEmpty())
            focusNextField(SCUOLA);
    });
}

} // namespace velmo::reports
