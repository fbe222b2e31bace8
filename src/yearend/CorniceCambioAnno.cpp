/*
 * Runs the common life of a year-change window, from load through an optional run to unload.
 * Loading shows the company, and in a carry-over window then opens the previous year's archive,
 * which one window at a time may claim through a file-wide pointer. A run is bracketed by
 * iniziaElaborazione and fineElaborazione; in between, the callback from avanzamento() redraws the
 * screen, lets a click on Cancel arrive and tells the procedure whether to go on. The flag inCorso
 * ties these together: while it is set, Esc is ignored and unloading is refused.
 */
#include "yearend/CorniceCambioAnno.h"

#include "articles/finestre.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "ui_CorniceCambioAnno.h"
#include "util/module1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace velmo::yearend {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
CorniceCambioAnno* detentore = nullptr; // the window holding the previous year's archive
} // namespace

CorniceCambioAnno* CorniceCambioAnno::archivioPrecedenteInUso() { return detentore; }

// May be called repeatedly: both unloading and destruction come through here, and the second call
// finds nothing left to close. The claim is given up only when it is this window's own, so a
// window that was refused because another holds the archive does not free that other one's claim
// on its way out.
void CorniceCambioAnno::rilasciaArchivioPrecedente() {
    if (DBprecedente) {
        DBprecedente->close();
        DBprecedente.reset();
    }
    if (detentore == this)
        detentore = nullptr;
}

// While a run goes, the program takes input only for the Cancel button and for the message
// boxes the run itself shows (a modal window, which Qt already keeps the rest of the program
// out of): nothing else can start on the archive that the run holds in one transaction.
class CorniceCambioAnno::FiltroInput : public QObject {
public:
    explicit FiltroInput(QWidget* annulla) : annulla_(annulla) {}
    // Returning true swallows the event before its target sees it. Only mouse, key, shortcut and
    // wheel events are judged; painting, timers and the rest fall to the default and pass, so the
    // windows keep redrawing during a run.
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
            // A window passes the event on to its widgets, which are filtered one by one.
            if (qobject_cast<QWindow*>(o))
                return false;
            return o != annulla_ && !inFinestraModale(o);
        default:
            return false;
        }
    }

    // Whether `o` belongs to a modal window shown over the run (a message box, an input box).
    static bool inFinestraModale(QObject* o) {
        // Asked anew for each event, because a message box may open and close while the filter
        // stays installed.
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale)
            return false;
        return o->isWidgetType() && static_cast<QWidget*>(o)->window() == modale;
    }

private:
    QWidget* annulla_;
};

CorniceCambioAnno::CorniceCambioAnno(const QString& nome, const QString& titolo, Tipo tipo,
                                     const QString& identificativo, const QString& elaborazione, QWidget* parent)
    : Form(nome, parent), ui(new Ui::CorniceCambioAnno), titolo_(titolo), tipo_(tipo), identificativo_(identificativo),
      elaborazione_(elaborazione) {
    ui->setupUi(this);
    setObjectName(nome);
    setWindowTitle(titolo);
    FunctionKeyBar* barra = keyBar();
    barra->setObjectName(s("AZIONI"));
    for (int k = 6; k <= 11; ++k)
        barra->setCaption(k, QString());
    const std::pair<int, const char*> tasti[] = {{1, "F&1"}, {2, "F&2 "}, {3, "F&3"}, {4, "F&4"},
                                                 {5, "F&5 Elabora"}, {0, "&Esc per finire"}};
    for (const auto& [k, testo] : tasti) {
        barra->setCaption(k, s(" "));
        barra->button(k)->setText(s(testo));
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(barra);
    // Esc and F5 press their buttons from any field, as the key bar says; the other keys have
    // nothing to do here.
    tasti_ = std::make_unique<forms::Tasti>(*this, nullptr,
                                            std::vector<forms::Tasto>{forms::Tasto::proprio(0, [this] { ESEGUEtastoESC(); }),
                                                                      forms::Tasto::proprio(5, [this] { ESEGUEtastoF5(); })});
    setTastiera(tasti_.get());
    connect(ui->cmdAnnulla, &QPushButton::clicked, this, [this] {
        annulla_ = true;
        ui->cmdAnnulla->setEnabled(false);
    });
    ui->ARTinela->setTitle(elaborazione);
    // The two year fields change roles with the type. With 2023 open, a generation shows 2023 in
    // txtannoprec and 2024 in txtannocorr, while a carry-over shows 2022 in txtannoprec and 2023
    // in txtannocorr. The widgets, label buddies and tab order are moved here to suit the first
    // case.
    if (tipo == Tipo::Generazione) {
        // "Anno Attuale" beside the open year, "Anno successivo" beside the new one.
        auto* griglia = static_cast<QGridLayout*>(ui->Frame2->layout());
        griglia->addWidget(ui->txtannoprec, 0, 1);
        griglia->addWidget(ui->txtannocorr, 0, 3);
        ui->Label1->setBuddy(ui->txtannoprec);
        ui->Label2->setBuddy(ui->txtannocorr);
        ui->Label2->setText(s("Anno successivo"));
        setTabOrder(ui->txtcitta, ui->txtannoprec);
        setTabOrder(ui->txtannoprec, ui->txtannocorr);
    }
}

// The archive is released here as well, for a window destroyed without having been unloaded. The
// filter has no parent object, so it must be deleted by hand; Qt drops a deleted object from the
// filters of the application.
CorniceCambioAnno::~CorniceCambioAnno() {
    rilasciaArchivioPrecedente();
    delete filtro_;
    delete ui;
}

// The state of an earlier run is cleared before any check, since the same window may be loaded
// again. The order of the checks matters: APREarchivioannoprec uses the recordset and the year
// that MOSTRAdatiazienda reads, and caricaAltro runs only once the previous archive is open.
void CorniceCambioAnno::Form_Load() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    util::CARICAposizioneform(*this, identificativo_);
    annulla_ = false;
    inCorso = false;
    ui->barraAvanzamento->setValue(0);
    ui->txtartinela->clear();
    ui->ARTinela->setTitle(elaborazione_);
    keyButton(5)->setEnabled(true);
    keyButton(0)->setEnabled(true);
    // F1 to F4 have no action in these windows: grey, their captions kept.
    for (int k = 1; k <= 4; ++k)
        keyButton(k)->setEnabled(false);
    // On false the window has already been unloaded by the method itself, so nothing more may be
    // done with it here. Only a refusal by caricaAltro is unloaded in this method.
    if (!MOSTRAdatiazienda())
        return;
    if (tipo_ == Tipo::Riporto) {
        if (!APREarchivioannoprec())
            return;
        if (!caricaAltro()) {
            QCoreApplication::processEvents();
            Unload();
        }
    }
}

// Fills the company fields and sets annoAperto, on which the carry-over's own checks build. An
// archive without a company row gives blank fields and year 0, and so ends in the same refusal as
// a row whose year is 0.
bool CorniceCambioAnno::MOSTRAdatiazienda() {
    db::Database& db = archivioAzienda();
    RSditta = db.openRecordset(s(" SELECT * FROM vlm_ditt "));
    const bool riga = !RSditta.EOF_();
    auto campo = [&](const char* nome) { return riga ? RSditta[s(nome)].str() : QString(); };
    ui->txtragsoc->setText(campo("ditta"));
    ui->txtindi->setText(campo("via"));
    ui->txtcap->setText(campo("cap"));
    ui->txtcitta->setText(campo("citta"));
    QString codice;
    // The company code comes from the list of companies; when that recordset cannot be read, the
    // code in the working context stands in for it.
    try {
        codice = ctx().RSaziende[s("codice")].str();
    } catch (const JetError&) {
        codice = ctx().AZIENDAcorrente;
    }
    ui->txtcodazi->setText(codice);
    annoAperto = riga ? RSditta[s("anno")].toInt() : 0;
    QLineEdit* attuale = tipo_ == Tipo::Generazione ? ui->txtannoprec : ui->txtannocorr;
    attuale->setText(QString::number(annoAperto));
    if (annoAperto == 0) {
        MsgBox(s("Impossibile continuare: Anno non definito in anagrafica azienda."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        Unload();
        return false;
    }
    if (tipo_ == Tipo::Generazione)
        ui->txtannocorr->setText(QString::number(annoAperto + 1));
    return true;
}

// Goes from the cheapest check to the opening itself, and each refusal shows its reason, unloads
// the window and returns false. RSditta and annoAperto must already be set.
bool CorniceCambioAnno::APREarchivioannoprec() {
    auto esce = [this](const QString& messaggio) {
        MsgBox(messaggio, dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        Unload();
        return false;
    };
    if (!utenteAbilitato())
        return esce(s("Attenzione: La procedura deve essere eseguita dal server."));
    // One carry-over at a time works on the previous year's archive.
    if (detentore && detentore != this)
        return esce(s("Attenzione: Archivi anno precedente in uso da un'altra ripresa dati: chiudere prima quella finestra."));
    ui->txtannoprec->setText(QString::number(annoAperto - 1));
    codiceAnnoPrecedente = RSditta.EOF_() ? QString() : RSditta[s("codannoprec")].str();
    // Stops before a path is built from an empty code.
    if (codiceAnnoPrecedente.isEmpty())
        return esce(s("Attenzione: Codice azienda anno precedente non definito."));
    // The year of the working context, not the one on screen; a code that would leave the data
    // folder finds nothing.
    percorsoAnnoPrecedente = archivioAnno(codiceAnnoPrecedente, int(vb::Val(ctx().ANNOcorrente)) - 1);
    if (percorsoAnnoPrecedente.isEmpty() || !files::fileExists(percorsoAnnoPrecedente))
        return esce(s("Attenzione: Archivi anno precedente non trovati."));
    db::OpenOptions o = opzioniArchivio();
    o.readOnly = precedenteInSolaLettura();
    // The claim is taken only after the open has succeeded, so a failure leaves no window marked
    // as holder of an archive that is not open.
    try {
        DBprecedente = db::Database::open(percorsoAnnoPrecedente, o);
        detentore = this;
    } catch (const JetError& e) {
        DBprecedente.reset();
        return esce(s("Attenzione: archivi anno precedente non aperti (") + e.description() + s(")."));
    }
    for (int k = 1; k <= 4; ++k)
        keyButton(k)->setEnabled(false);
    return true;
}

void CorniceCambioAnno::Form_Unload() {
    util::SALVAposizioneform(*this, identificativo_);
    rilasciaArchivioPrecedente();
}

// True refuses the unload, so the archives stay open under a run even if the window is asked to
// close from within processEvents.
bool CorniceCambioAnno::Form_QueryUnload(UnloadMode) { return inCorso; }

void CorniceCambioAnno::ESEGUEtastoESC() {
    if (inCorso)
        return;
    Unload();
    QCoreApplication::processEvents();
}

// Must be paired with fineElaborazione on every way out, errors included: the override cursor is a
// stack in Qt, and the input filter covers the whole application. The clock started here is the
// one avanzamento() measures against, so a run calls this before it reports progress.
void CorniceCambioAnno::iniziaElaborazione() {
    inCorso = true;
    annulla_ = false;
    faseMostrata_.clear();
    keyButton(5)->setEnabled(false);
    keyButton(0)->setEnabled(false);
    ui->cmdAnnulla->setEnabled(true);
    // A range of 0 to 0 makes Qt show a busy bar, until the first report with a known total
    // arrives.
    ui->barraAvanzamento->setRange(0, 0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Created at the first run and kept for later ones; only its installation on the application
    // comes and goes.
    if (!filtro_)
        filtro_ = new FiltroInput(ui->cmdAnnulla);
    qApp->installEventFilter(filtro_);
    orologio_.start();
}

// Gives input, cursor and Esc back, but leaves F5 disabled: whether the procedure may run again is
// for the calling window to decide.
void CorniceCambioAnno::fineElaborazione() {
    if (filtro_)
        qApp->removeEventFilter(filtro_);
    QApplication::restoreOverrideCursor();
    ui->cmdAnnulla->setEnabled(false);
    keyButton(0)->setEnabled(true);
    inCorso = false;
    ui->barraAvanzamento->setRange(0, 100);
}

void CorniceCambioAnno::mostraFase(const QString& fase) { ui->ARTinela->setTitle(fase); }

// Drops what an earlier run may have left before taking the new starting state. If that run was
// cancelled or failed, its state was never consumed and would otherwise be compared with the wrong
// beginning.
void CorniceCambioAnno::iniziaControllo() {
    inizioControllo_.reset();
    if (DBprecedente)
        inizioControllo_ = inizioRiporto(archivioAzienda(), *DBprecedente);
}

// Uses up the starting state: a second call without a new iniziaControllo returns an empty text.
QString CorniceCambioAnno::esitoControllo(PassoRiporto passo) {
    if (!DBprecedente || !inizioControllo_)
        return {};
    const std::optional<InizioRiporto> inizio = std::move(inizioControllo_);
    // Moving from an optional leaves it engaged with a moved-from value, so without this reset the
    // test above would still find something to compare.
    inizioControllo_.reset();
    return messaggioVerifica(verificaRiporto(archivioAzienda(), *DBprecedente, {passo}, &*inizio));
}

// The callback holds this window by pointer and must not outlive it. It returns false once Cancel
// has been pressed, which asks the procedure to stop.
Avanzamento CorniceCambioAnno::avanzamento() {
    return Avanzamento([this](const QString& fase, const QString& voce, qint64 n, qint64 m) {
        // The screen is brought up to date a few times a second, and on every change of phase.
        const bool nuovaFase = fase != faseMostrata_;
        // Redraws are limited to one in 80 ms, as each one costs a pass through the event loop.
        // The last item is let through regardless, so that the bar ends full.
        if (nuovaFase || orologio_.elapsed() >= 80 || n + 1 == m) {
            faseMostrata_ = fase;
            mostraFase(fase);
            if (!voce.isEmpty())
                ui->txtartinela->setText(voce);
            if (m > 0) {
                ui->barraAvanzamento->setRange(0, 1000);
                // Here n counts from 0: item 49 of 200 gives 50 * 1000 / 200 = 250, a quarter of
                // the bar. The product is computed in 64 bits and narrowed only after the
                // division.
                ui->barraAvanzamento->setValue(int((n + 1) * 1000 / m));
            } else {
                ui->barraAvanzamento->setRange(0, 0);
            }
            // The click on Cancel is delivered here, so annulla_ can change between this call and
            // the return below.
            QCoreApplication::processEvents();
            orologio_.restart();
        }
        return !annulla_;
    });
}

} // namespace velmo::yearend
