/*
 * Runs the recalculation of supplier orders over the articles that a filter selects. Keys from the
 * bar and from the filter panel meet in ESEGUEtasto, and F5 leads to ELABORAselezione, which
 * checks the options, the supervisor and the selection before it calls RICALCOLAordini. During the
 * run inCorso_ and the disabled window keep a second run and Esc out, while callbacks report
 * progress and carry a Cancel back. However the run ends, the window has to be enabled again and
 * inCorso_ cleared, or it could no longer be used or closed by its keys.
 */
#include "orders/frmRICordini.h"

#include "articles/finestre.h"
#include "articles/pannello_filtro.h"
#include "company/finestre_gestione.h"
#include "orders/barra_ordini.h"
#include "orders/filtro_ordini.h"
#include "orders/pannello_ordini.h"
#include "orders/viste_ordini.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/qtapp.h"
#include "platform/vb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QProgressDialog>

#include <memory>

namespace velmo::orders {

namespace {
const QString kNome = QStringLiteral("frmRICordini");
QString s(const char* t) { return QString::fromUtf8(t); }

// The focus put on a control once what the window's return from a message box set going has
// run: its activation gives the focus back to the field the window left, from the event queue
// (posted at once when the window is active again, on its activation when it is not yet).
void fuocoDopo(QWidget* dove) {
    // The call waits in the event queue, so the control may be deleted, hidden or disabled before
    // it runs. The QPointer turns null on deletion, and the other two states are tested at that
    // moment, not now.
    QMetaObject::invokeMethod(
        dove,
        [d = QPointer<QWidget>(dove)] {
            if (d && d->isVisible() && d->isEnabled())
                d->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

// Waits for one activation of the window and then queues the focus change. It is a child of the
// control that is to get the focus, so nobody else has to delete it.
class AllAttivazione : public QObject {
public:
    AllAttivazione(QWidget* finestra, QWidget* dove) : QObject(dove), finestra_(finestra), dove_(dove) {
        finestra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == finestra_ && e->type() == QEvent::WindowActivate) {
            if (dove_)
                fuocoDopo(dove_);
            // The object is still inside its own event filter here, so deletion is left to the
            // event loop. One activation is enough: later ones must not pull the focus away from
            // the user's field.
            deleteLater();
        }
        // The event is only observed; returning true would keep the activation from the window
        // itself.
        return false;
    }

private:
    QPointer<QWidget> finestra_, dove_;
};
} // namespace

frmRICordini::frmRICordini() : FinestraFiltro(kNome) {
    setupUi(this);
    caselle::dichiara(TXTDAPRE, caselle::Regola::data());
    setObjectName(kNome);
    preparaBarraOrdini(*this, AZIONI, [this](int k) { ESEGUEtasto(k); });
    filtro_ = pannelloOrdini(*this, [this](int k) { ESEGUEtasto(k); });
}

frmRICordini& ricordini() { return *forms::instance<frmRICordini>(kNome); }

void frmRICordini::Form_Load() {
    filtro_->apre();
    filtro_->carica();
    // The height is given in twips, 1440 to the inch: at 96 DPI, 6435 * 96 / 1440 = 429 pixels. A
    // larger minimum hint wins, so large fonts are not cut off.
    resize(width(), qMax(minimumSizeHint().height(), 6435 * logicalDpiY() / 1440));
    filtro_->ordinamenti(ordinamentiRicalcolo(), kOrdinamentoDescrizione);
    for (QCheckBox* c : {chkigngiac, chkartbus, chkazzordtra, chksolof5})
        c->setChecked(false);
    chkconzero->setChecked(true);
    chkdatra->setChecked(true);
    TXTDAPRE->setText(QString());
    articolo->clear();
    setWindowTitle(s("Filtro per ricalcolo ordini"));
    AZZERAfiltro();
}

void frmRICordini::Form_Activate() { TXTCODICE->setFocus(); }



void frmRICordini::AZZERAfiltro() {
    filtro_->svuota();
    IMPOSTAtastiricerca();
    parametri->setVisible(true);
}

void frmRICordini::IMPOSTAtastiricerca() {
    keyBar()->button(0)->setText(s("ESC per finire"));
    keyBar()->button(0)->setEnabled(true);
    filtro_->tastiRicerca();
    keyBar()->button(10)->setText(s("F1&0"));
    keyBar()->button(10)->setEnabled(false);
}

void frmRICordini::ESEGUEtasto(int k) {
    if (k == 0) {
        if (!inCorso_)
            Unload();
        return;
    }
    // A disabled button also blocks its function key, since both come through here. inCorso_ is
    // tested as well because the run processes events, and a key could arrive in the middle of it.
    if (!keyBar()->button(k)->isEnabled() || inCorso_)
        return;
    if (k == 5)
        articles::finestre::esegui([this] { ELABORAselezione(); });
    else
        filtro_->tastoRicerca(k);
}

OpzioniRicalcolo frmRICordini::opzioni() const {
    OpzioniRicalcolo o;
    o.daTrasmettere = chkdatra->isChecked();
    o.azzeraTrasmessi = chkazzordtra->isChecked();
    o.soloF5 = chksolof5->isChecked();
    o.escludiBusta = chkartbus->isChecked();
    o.ignoraGiacenza = chkigngiac->isChecked();
    o.negativaZero = chkconzero->isChecked();
    o.prenotazioniDopo = vb::parseDate(TXTDAPRE->text());
    o.deposito = ctx().DEPOSITOprincipale;
    return o;
}

void frmRICordini::ELABORAselezione() {
    const OpzioniRicalcolo o = opzioni();
    // Only these five options choose a kind of work. The treatment of negative stock and the
    // booking date merely refine it, so they do not count as a choice when set alone.
    if (!o.daTrasmettere && !o.azzeraTrasmessi && !o.ignoraGiacenza && !o.escludiBusta && !o.soloF5) {
        MsgBox(s("Attenzione : Non è stata effettuata alcuna selezione sul tipo di ordine da elaborare."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        fuocoSuEsc();
        return;
    }
    // It rewrites the order lines of the archive: the supervisor's work.
    if (!company::verificaSupervisore())
        return;
    FiltroRicalcolo f;
    const articles::ValoriFiltro v = filtro_->valori();
    articles::copiaValori(v, f);
    f.ordinamento = v.ordinamento;
    const Selezione sel = selezioneRicalcolo(f);
    db::Database& db = archivioAzienda();
    // Held in an optional so that it can be ended before a message box opens, not only at the end
    // of the method.
    std::optional<qtapp::Clessidra> clessidra(std::in_place);
    db::Recordset rs = db.openRecordset(sel.sql, sel.parametri);
    if (rs.EOF_()) {
        clessidra.reset();
        filtro_->nessunaSelezione(TXTCODICE);
        return;
    }
    // The selection can hold several rows for one article, so its length is not the number to
    // confirm. Codes differing only in case count once: rows "ab1", "AB1" and "C2" give 2. The
    // inner SQL is the same, hence the same parameters.
    const int articoli =
        db.scalar(s("SELECT COUNT(DISTINCT UPPER(ART_CODICE)) FROM (") + sel.sql + s(")"), sel.parametri).toInt();
    clessidra.reset();
    if (articoli > 1 &&
        MsgBox(s("Confermi il ricalcolo degli ordini di ") + QString::number(articoli) + s(" articoli ?"),
               dialogs::vbYesNo | dialogs::vbQuestion | dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;

    // The window waits for the run: its progress and a Cancel are all it offers meanwhile.
    inCorso_ = true;
    setEnabled(false);
    std::unique_ptr<QProgressDialog> progresso;
    // A callback set in avanzamento replaces the dialog completely; progresso then stays null, and
    // the resets below do nothing.
    std::function<bool(int, int, const QString&)> passo = avanzamento;
    QElapsedTimer orologio;
    orologio.start();
    if (!passo) {
        progresso = std::make_unique<QProgressDialog>(s("Ricalcolo degli ordini in corso..."), s("Annulla"), 0,
                                                      rs.RecordCount(), this);
        progresso->setWindowTitle(s("Ricalcoli"));
        progresso->setWindowModality(Qt::ApplicationModal);
        progresso->setMinimumDuration(0);
        // Without these two the dialog would close and reset itself on reaching its maximum. It is
        // to stay until progresso.reset() after the run.
        progresso->setAutoClose(false);
        progresso->setAutoReset(false);
        passo = [&](int posizione, int totale, const QString& testo) {
            // The screen follows every few milliseconds; the run does not wait for it.
            if (posizione == 0 || posizione + 1 == totale || orologio.elapsed() >= 50) {
                orologio.restart();
                progresso->setMaximum(totale);
                progresso->setValue(posizione);
                progresso->setLabelText(testo);
                QCoreApplication::processEvents();
            }
            return !progresso->wasCanceled();
        };
    }
    AvanzamentoRicalcolo a;
    // Called with the row's position; it returns the answer of passo, which is false once Cancel
    // was pressed.
    a.riga = [&](int posizione, int totale, const QString& testo) {
        setWindowTitle(s("Ricalcoli. (Record ") + QString::number(posizione) + s("/") + QString::number(totale) + s(")"));
        articolo->setText(testo);
        return passo(posizione, totale, testo);
    };
    a.negativaComeZero = [](const QString&) {
        return MsgBox(s("Attenzione: giacenza articolo negativa, considero come giacenza zero ?"),
                      dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbYes;
    };
    EsitoRicalcolo esito;
    try {
        esito = RICALCOLAordini(db, rs, o, a);
    } catch (...) {
        // The exception goes on to the caller, but the window must be usable first: left disabled
        // and with inCorso_ set, it would refuse even Esc.
        progresso.reset();
        setEnabled(true);
        inCorso_ = false;
        throw;
    }
    progresso.reset();
    setEnabled(true);
    inCorso_ = false;
    rs.Close();
    articolo->clear();
    setWindowTitle(s("Ricalcoli"));
    const QString fatti = s(" Articoli ricalcolati: ") + QString::number(esito.articoli) + s(".");
    // An error takes precedence over an interruption. Both messages add the number of articles
    // done, because the archive may be only partly recalculated.
    if (!esito.errore.isEmpty())
        MsgBox(s("Attenzione: elaborazione interrotta per un errore sull'articolo ") + esito.articoloErrore + s(" (") +
                   esito.errore + s(").") + fatti,
               dialogs::vbOKOnly | dialogs::vbCritical);
    else if (esito.interrotto)
        MsgBox(s("Attenzione: elaborazione interrotta.") + fatti, dialogs::vbOKOnly | dialogs::vbExclamation);
    else
        MsgBox(s("Elaborazione conclusa."), dialogs::vbOKOnly);
    QCoreApplication::processEvents();
    fuocoSuEsc();
}

void frmRICordini::fuocoSuEsc() {
    QPushButton* esc = keyBar()->button(0);
    // The focus is set at once and then a second time, because the window's activation after a
    // message box can give it back to the old field. An active window needs only the queue;
    // otherwise the second attempt waits for the activation.
    esc->setFocus();
    if (window()->isActiveWindow())
        fuocoDopo(esc);
    else
        new AllAttivazione(window(), esc);
}

} // namespace velmo::orders
