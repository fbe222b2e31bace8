/*
 * Works the program's windows with simulated keys and clicks, waiting after them until the window
 * shows the state the next step needs. Input goes to whatever holds the focus, so a step is only
 * right with the expected window in front. The opening steps hand back null, and several others
 * false, when a state they wait for is not reached. Questions are answered through the Guardiano,
 * set up before the key or click that raises them, by a queued answer or by `siPerDefault`. The
 * current company, year and archive are read from the shared `ctx()`, so a sign-in changes what
 * later steps act on.
 */
#include "passi.h"

#include "galleria.h"
#include "guardiano.h"

#include "accounting/frmInscoge.h"
#include "app/frmLogin.h"
#include "app/frmMain.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "posting/verifica_archivio.h"
#include "purchases/frmAcquisti.h"
#include "sales/frmVendite.h"
#include "schema/create.h"
#include "schema/seeds.h"
#include "util/installation_settings.h"
#include "util/password_hash.h"
#include "yearend/cambio_anno.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <utility>

using namespace velmo;

namespace conformita::passi {

QString s(const char* t) { return QString::fromUtf8(t); }

// Call it only with a company year open: the pointer is dereferenced as it stands.
db::Database& archivio() { return *ctx().DBazienda; }

void premi(int tasto, Qt::KeyboardModifiers m) {
    // With no focused control the key goes to the active window, so F11 or Esc can still reach it;
    // with neither, nothing is sent and nothing is reported.
    QWidget* dove = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (dove)
        QTest::keyClick(dove, Qt::Key(tasto), m);
}

void scrive(const QString& testo) { batte(testo, -1); }

void batte(const QString& testo, int passo) {
    // Unlike `premi` there is no fallback to the window: text with no focused control is dropped,
    // so wait for the focus before typing.
    if (QWidget* dove = QApplication::focusWidget())
        QTest::keyClicks(dove, testo, Qt::NoModifier, passo);
}

QString fuoco() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(nessuno)");
}

void inCampo(QWidget* campo) {
    campo->setFocus(Qt::MouseFocusReason);
    attendi([campo] { return campo->hasFocus(); });
    // A line edit does not select its own text when the focus comes with a mouse reason; without
    // this the next text would be inserted into the old.
    if (auto* e = qobject_cast<QLineEdit*>(campo))
        e->selectAll();
}

bool comando(const char* nome) {
    app::frmMain* m = app::mainWindowIfAny();
    QAction* a = m ? m->voce(QLatin1String(nome)) : nullptr;
    // Triggering a disabled action does nothing, so it counts as a failure here instead of leaving
    // the caller waiting for a window.
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}

Form* finestra(const QString& nome) {
    Form* trovata = nullptr;
    // The loop runs on after a match, so of several shown windows with the same name the last in
    // the list is returned.
    for (Form* f : forms::openForms())
        if (f->formName().compare(nome, Qt::CaseInsensitive) == 0 && f->isVisible())
            trovata = f;
    return trovata;
}

void chiudeTutto(Guardiano& g) {
    g.siPerDefault = true;
    // The rounds are limited to three so that a window which keeps refusing to close cannot hold
    // the run; one still open afterwards is left open without notice.
    for (int giro = 0; giro < 3 && !forms::openForms().isEmpty(); ++giro) {
        for (Form* f : forms::openForms())
            f->Unload();
        calma(g);
        // The forcing declined, the number typed on the foot is cleared, as a person clears it:
        // the next round takes the number the window proposes.
        if (std::exchange(g.forzaturaRifiutata, false))
            for (Form* f : forms::openForms())
                if (auto* e = f->findChild<QLineEdit*>(QStringLiteral("txtPnumddt")))
                    e->clear();
    }
    g.siPerDefault = false;
}

void preparaCampione() {
    galleria::interfacciaAcquisti();
    // Only articles with a null or empty code are touched, so a second call changes nothing and
    // codes already assigned stay.
    ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '22' WHERE CODIVA IS NULL OR CODIVA = ''"));
}

Form* apreVendita(Guardiano& g, void (*apri)()) {
    apri();
    calma(g);
    Form* f = forms::activeForm();
    if (!f)
        return nullptr;
    // Queued before F11 because that key opens the selector this answer is for.
    g.accoda(Guardiano::sceltaCliente(QStringLiteral("C0001")));
    premi(Qt::Key_F11);
    calma(g);
    return f;
}

void rigaDiQuaderni(Guardiano& g, int passo) {
    batte(QStringLiteral("QUAD01"), passo);
    g.siPerDefault = true;
    premi(Qt::Key_Return);
    calma(g);
    premi(Qt::Key_F9);
    calma(g);
    g.siPerDefault = false;
}

sales::frmVendite* documentoConUnaRiga(Guardiano& g, void (*apri)()) {
    auto* f = dynamic_cast<sales::frmVendite*>(apreVendita(g, apri));
    if (!f || !attendi([&] { return f->txtcodart->hasFocus(); }))
        return nullptr;
    batte(QStringLiteral("QUAD01"));
    g.siPerDefault = true;
    premi(Qt::Key_Return);
    calma(g);
    // The quantity may be typed only once its box has the focus; sooner, the "2" would land in
    // whichever control still held it.
    if (!attendi([&] { return f->txtqua->hasFocus(); }))
        return nullptr;
    batte(QStringLiteral("2"));
    premi(Qt::Key_F9);
    calma(g);
    g.siPerDefault = false;
    // Both signs are needed: the focus alone could be back in the article box with no row in the
    // grid.
    return attendi([&] { return f->txtcodart->hasFocus() && f->COrpo->rowCount() > 0; }) ? f : nullptr;
}

// Each instance puts back the value it found, so they can be nested: starting from false, the
// outer saves false and the inner true, and the flag returns to false only when the outer ends.
ConModifiche::ConModifiche() : prima_(ctx().UTENTEabilitatomodifiche) { ctx().UTENTEabilitatomodifiche = true; }

ConModifiche::~ConModifiche() { ctx().UTENTEabilitatomodifiche = prima_; }

Form* nuovaOperazione(Guardiano& g, void (*apri)(), const char* nome, void (*calmo)(Guardiano&)) {
    // The cast gives both branches of the conditional the type void, as `calmo` returns nothing
    // while `calma` returns a result.
    const auto attende = [&] { calmo ? calmo(g) : void(calma(g)); };
    apri();
    attende();
    Form* f = forms::activeForm();
    if (!f || f->formName() != QLatin1String(nome))
        return nullptr;
    premi(Qt::Key_F11);
    attende();
    return f;
}

accounting::frmInscoge* nuovaRegistrazione(Guardiano& g) {
    if (!comando("moco"))
        return nullptr;
    calma(g);
    auto* f = dynamic_cast<accounting::frmInscoge*>(finestra(QStringLiteral("frmInscoge")));
    // F11 is sent only once the search box has the focus, so that the key reaches the search and
    // begins a new entry from there.
    if (!f || !attendi([] { return fuoco() == QLatin1String("TXTTESTricerca"); }))
        return nullptr;
    premi(Qt::Key_F11);
    return attendi([&] { return g.libero() && fuoco() == QLatin1String("CAUsale"); }) ? f : nullptr;
}

bool alPiede(Guardiano& g, purchases::frmAcquisti* f) {
    premi(Qt::Key_Escape);
    // Page index 2 is the foot; the wait also requires that no question is still pending.
    if (!attendi([&] { return g.libero() && f->ANAgrafica->currentIndex() == 2; }))
        return false;
    calma(g);
    return true;
}

QString visti() {
    QStringList t;
    for (const Messaggio& m : messaggiMostrati())
        t << m.testo;
    return t.join(QStringLiteral(" | "));
}

bool accedi(Guardiano& g, const QString& codice, int anno, const QDate& data) {
    auto* l = qobject_cast<app::frmLogin*>(forms::existing(QStringLiteral("frmLogin")));
    if (!l || !l->isVisible())
        return false;
    for (int i = 0; i < l->CMBUTENTI->count(); ++i)
        if (l->CMBUTENTI->itemText(i).startsWith(QLatin1String("DIZOVU"))) {
            l->CMBUTENTI->setCurrentIndex(i);
            // `setCurrentIndex` does not emit `activated`, which Qt keeps for a user's choice, so
            // it is emitted by hand for whatever listens to it.
            emit l->CMBUTENTI->activated(i);
            break;
        }
    if (!l->proponiAzienda(codice, anno))
        return false;
    inCampo(l->TXTDATA);
    l->TXTDATA->clear();
    l->TXTDATA->setCursorPosition(0);
    // Typed as eight digits without separators: 5 March 2024 goes in as 05032024.
    scrive(data.toString(QStringLiteral("ddMMyyyy")));
    if (data.year() != anno)
        g.accoda([](QWidget* w) {
            // The text is tested before Yes is pressed, so another box does not match and is not
            // confirmed by this answer. Working on 10 January 2025 in year 2024 is a case that
            // queues it.
            auto* b = qobject_cast<QMessageBox*>(w);
            return b && b->text().contains(QStringLiteral("CONTINUARE COMUNQUE")) && Guardiano::premi(QMessageBox::Yes)(w);
        });
    QTest::mouseClick(l->cmdentra, Qt::LeftButton);
    const QString a = QString::number(anno);
    return attendi(
        [&] {
            // The hidden sign-in window alone is not enough: company, year and open archive must
            // all be in place before later steps use them. The year is held as text, hence `a`.
            return !l->isVisible() && ctx().AZIENDAcorrente == codice && ctx().ANNOcorrente == a && ctx().DBazienda;
        });
}

bool cambiaAnno(Guardiano& g, const char* voce, const QString& codice, int anno, const QDate& data) {
    auto aperto = [] {
        Form* l = forms::existing(QStringLiteral("frmLogin"));
        return l && l->isVisible();
    };
    if (voce && !comando(voce))
        return false;
    if (!attendi(aperto) || !accedi(g, codice, anno, data))
        return false;
    return calma(g);
}

bool documentoFornitore(Form* d, const QString& codice, bool ddt, const QString& data, const QString& numero) {
    auto* fornitori = d->findChild<QComboBox*>(QStringLiteral("FORNitori"));
    if (!fornitori)
        return false;
    fornitori->setFocus();
    // An editable combo box may hand the focus to its inner line edit, so either one counts.
    attendi([&] { return fornitori->hasFocus() || fornitori->lineEdit()->hasFocus(); });
    int voce = -1;
    for (int i = 0; i < fornitori->count() && voce < 0; ++i)
        if (fornitori->itemText(i).trimmed().endsWith(QStringLiteral("--(") + codice + QLatin1Char(')')))
            voce = i;
    if (voce < 0)
        return false;
    fornitori->setCurrentIndex(voce);
    premi(Qt::Key_Return);
    auto* opzione = d->findChild<QRadioButton*>(ddt ? QStringLiteral("OPTddt") : QStringLiteral("OPTfat"));
    if (!opzione->isChecked())
        QTest::mouseClick(opzione, Qt::LeftButton);
    // Without a date the number is ignored too, and both boxes keep what the dialog proposed.
    if (data.isEmpty())
        return true;
    auto* dataBox = d->findChild<QLineEdit*>(ddt ? QStringLiteral("txtDddt") : QStringLiteral("txtDfat"));
    auto* numeroBox = d->findChild<QLineEdit*>(ddt ? QStringLiteral("txtNddt") : QStringLiteral("txtNfat"));
    inCampo(dataBox);
    scrive(data);
    premi(Qt::Key_Return);
    if (!attendi([&] { return numeroBox->hasFocus(); }))
        return false;
    scrive(numero);
    return true;
}

Form* dialogoIngresso(const char* voce, const QString& nome) {
    if (!comando(voce))
        return nullptr;
    Form* d = nullptr;
    attendi([&] { return (d = finestra(nome)) && d->isActiveWindow(); });
    return d;
}

purchases::frmAcquisti* finestraAcquisti() {
    purchases::frmAcquisti* trovata = nullptr;
    for (Form* f : forms::openForms())
        if (auto* a = qobject_cast<purchases::frmAcquisti*>(f); a && a->isVisible())
            trovata = a;
    return trovata;
}

purchases::frmAcquisti* nuovoAcquisto(Guardiano& g, const char* voce, const QString& dialogo, const QString& fornitore,
                                      bool ddt, const QString& data, const QString& numero) {
    Form* d = dialogoIngresso(voce, dialogo);
    if (!d || !documentoFornitore(d, fornitore, ddt, data, numero))
        return nullptr;
    premi(Qt::Key_F11);
    purchases::frmAcquisti* f = nullptr;
    // The window is looked up inside the wait because it appears some time after F11; `f` is set
    // by the same condition that then tests its focus.
    if (!attendi([&] { return g.libero() && (f = finestraAcquisti()) && f->txtcodart->hasFocus(); }))
        return nullptr;
    calma(g);
    return f;
}

bool rigaAcquisto(Guardiano& g, purchases::frmAcquisti* f, const QString& codice, const QString& quantita) {
    scrive(codice);
    premi(Qt::Key_Return);
    // `RIGAattiva` marks both ends of the row: it turns true when the article is taken in, and
    // false again after F9 has written it.
    if (!attendi([&] { return g.libero() && f->st.RIGAattiva; }))
        return false;
    inCampo(f->txtqua);
    scrive(quantita);
    premi(Qt::Key_F9);
    return attendi([&] { return g.libero() && !f->st.RIGAattiva; });
}

QString archivioDi(const QString& codice, int anno) { return yearend::archivioAnno(codice, anno); }

void creaNegozio(const QString& codice, int anno, const QString& ragsoc) {
    Context& x = ctx();
    const QString percorso = archivioDi(codice, anno);
    // The folder has to exist before the database file is created in it.
    files::makeFolder(files::parentWin(percorso));
    db::DatabasePtr a =
        schema::createDatabase(files::hostPath(percorso), schema::DbKind::Archive, util::installationSettings().passwordArchivi);
    schema::seedArchiveRows(*a, x.VERSIONEarchivio);
    // An UPDATE, so the seeding above must already have put the company's row in `vlm_ditt`; run
    // before it, this would change nothing.
    a->execute(QStringLiteral("UPDATE vlm_ditt SET DITTA = ?, ANNO = ?, VIA = 'Via Roma 1', CAP = '40100', CITTA = 'Bologna'"),
               {ragsoc, anno});
    a->close();
    x.DBsistema->execute(QStringLiteral("INSERT INTO sys_azi (codice, anno, ragsoc, password) VALUES (?, ?, ?, ?)"),
                         {codice, anno, ragsoc, util::hashPassword(QString())});
    // The company list is a recordset already read, so it is queried again to include the new
    // shop.
    x.RSaziende.Requery();
}

QString fuoriSchermo(QWidget* w) {
    const QRect schermo(0, 0, 1366, 768);
    // A top-level window is measured with its frame, a child by its own size moved to screen
    // coordinates. The limit is a fixed 1366x768: a window of exactly that size at 0,0 fits, and
    // one pixel to the right it is out.
    const QRect r = w->window() == w ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (!schermo.contains(r))
        return QStringLiteral("%1 fuori dallo schermo (%2,%3 %4x%5)")
            .arg(w->objectName())
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) {
            // The subwindow's geometry is relative to the area's viewport, so it is compared with
            // the viewport's own rectangle and not with the screen. Only the nearest enclosing
            // subwindow is examined.
            if (QMdiArea* area = sub->mdiArea(); area && !area->viewport()->rect().contains(sub->geometry()))
                return QStringLiteral("%1 esce dall'area della finestra principale").arg(w->objectName());
            break;
        }
    return {};
}

QString difettiArchivio(db::Database& db, const posting::verifica::Riferimento* base) {
    return posting::verifica::elenco(base ? posting::verifica::verificaArchivio(db, *base)
                                          : posting::verifica::verificaArchivio(db));
}

} // namespace conformita::passi
