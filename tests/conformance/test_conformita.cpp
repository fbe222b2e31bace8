// The conformance run: every window the main window's menus and toolbar open, driven as a person
// drives it on a 1366x768 screen with real message boxes. For each window, as it opens and in its
// list state after F5: it lies on the screen below the menu bar at the size it opens with and at
// its smallest size; every function key shown enabled, and Enter in the focused input, does
// something one can see, in the list state too, where Enter on a row of its list does something
// as well; a barcode scanned into a quantity, price or amount box is not kept as a figure; every
// message box shows the buttons its call asks for; a control shown both as the window opens and
// in its list state keeps its place and size, unless the window's design moves it. The menu
// actions found disabled are counted and named.
//
// A finding names the window, its state, the key or box and what was seen. Windows or commands
// the run cannot drive are in `kEscluse` with the reason, keys found dead and not mended yet in
// `kDaEsaminare`. Anything else fails the run.
#include "galleria.h"
#include "guardiano.h"

#include "app/frmMain.h"
#include "articles/catalogo.h"
#include "lookup/memoria.h"
#include "platform/files.h"
#include "platform/db.h"
#include "posting/verifica_archivio.h"
#include "util/installation_settings.h"
#include "registries/frmTabella.h"
#include "platform/context.h"
#include "platform/forms.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

using namespace velmo;
using conformita::attendi;
using conformita::calma;
using conformita::quiete;
using conformita::Guardiano;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Menu commands the run does not start, and why.
const QMap<QString, QString> kEscluse = {
    {s("esci"), s("chiude il programma")},
    {s("comrip"), s("compatta e ripristina gli archivi: chiude la ditta")},
    {s("azzark"), s("azzera gli archivi della ditta")},
    {s("agba"), s("conversione degli archivi: lunga, cambia gli archivi")},
    {s("gear"), s("generazione archivi dell'anno: cambia gli archivi")},
    {s("imp20"), s("importazione dalla versione precedente: cambia gli archivi")},
};

// Commands that open no window of their own in the run, and why (a modal window they open is
// measured as it opens, then closed; its keys are pressed by FinestreModali).
const QMap<QString, QString> kSenzaFinestra = {
    {s("Anagrafiche > aZienda"), s("finestra modale")},
    {s("Anagrafiche > taBelle Varie > fomato etichette"),
     s("la voce non fa nulla: il pannello delle etichette si apre da un'anagrafica o da un documento (FinestreModali)")},
    {s("adoZioni > Importa adozioni"), s("routine: chiede il file e finisce")},
    {s("adoZioni > Esporta adozioni"), s("routine: chiede e finisce")},
    {s("Contabilità > Utilità > Ricalcola progressivi conti"), s("routine: chiede conferma (No)")},
    {s("Contabilità > Utilità > Elimina movimento apertura Clienti"), s("finestra modale: il codice da scegliere, poi F3")},
    {s("Contabilità > Utilità > Elimina movimento apertura Fornitori"), s("finestra modale: il codice da scegliere, poi F3")},
    {s("Contabilità > Utilità > Elimina movimento apertura Sottoconti"), s("finestra modale: il codice da scegliere, poi F3")},
    {s("Contabilità > Utilità > Ricostruzione registri iva"), s("routine: chiede conferma (No)")},
    {s("gestIone anno > Ripresa giacenza anno precedente"), s("serve l'archivio dell'anno prima, che il campione non ha")},
    {s("gestIone anno > Ripresa saldi (CLI/FOR/CONTI) anno precedente"), s("serve l'archivio dell'anno prima")},
    {s("gestIone anno > Ripresa operazioni sospese (clienti generici)"), s("serve l'archivio dell'anno prima")},
    {s("gestIone anno > Ripresa buoni e ddt di vendita"), s("serve l'archivio dell'anno prima")},
    {s("gestIone anno > Ripresa conto deposito clienti e fornitori"), s("serve l'archivio dell'anno prima")},
    {s("gestIone anno >                         -------------"), s("separatore del menu, senza comando")},
    {s("gestIone anno > Gestione archivi anno precedente"), s("cambia anno: il campione ha un anno solo")},
    {s("gestIone anno > Gestione archivi anno successivo"), s("cambia anno: il campione ha un anno solo")},
    {s("Utilità > Database > Aggiorna catalogo"), s("routine: chiede conferma e il file del catalogo (provata nei test del catalogo)")},
    {s("Utilità > Database > Esegue routine"), s("routine: chiede il nome e finisce")},
    {s("Utilità > Database > inTegrazione catalogo"), s("routine: chiede conferma e il file del catalogo (provata nei test del catalogo)")},
    {s("Utilità > Database > Crea catalogo varia"), s("routine: chiede conferma (No)")},
    {s("Utilità > Database > Ricalcola prenotazioni"), s("routine: ricalcola e finisce")},
    {s("Utilità > Database > Ricalcola progressivi articoli"), s("routine: ricalcola e finisce")},
    {s("Utilità > Database > Verifica test operazioni fatturate"), s("routine: verifica e finisce")},
    {s("Utilità > Database > Verifica record doppi articoli"), s("routine: verifica e finisce")},
};

// Findings known and not mended yet, each with the window and key it names: none at present.
// A finding listed here that the run no longer sees is printed, to be taken off the list.
const QSet<QString> kDaEsaminare = {};

QMap<QString, int> saltati; // keys not pressed, by reason

struct Esito {
    QStringList trovati;
    void aggiunge(const QString& t) { trovati << t; }
};

// The area a window of the program has: the main window's document area below menu and
// toolbar, on screen coordinates; the screen for a window of its own.
QRect areaDi(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        QMdiArea* a = sub->mdiArea();
        return QRect(a->viewport()->mapToGlobal(QPoint(0, 0)), a->viewport()->size()).intersected(QRect(0, 0, 1366, 768));
    }
    return QRect(0, 0, 1366, 768);
}

QWidget* corniceDi(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return sub;
    return w;
}

void controllaMisure(Form* f, const QString& dove, Esito& e) {
    QWidget* c = corniceDi(f);
    const QRect area = areaDi(f);
    const QRect r = c->isWindow() ? c->frameGeometry() : QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
    if (!area.contains(r))
        e.aggiunge(QStringLiteral("%1: la finestra (%2,%3 %4x%5) esce dall'area %6,%7 %8x%9")
                       .arg(dove)
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height())
                       .arg(area.x())
                       .arg(area.y())
                       .arg(area.width())
                       .arg(area.height()));
    const QSize bordo = c->size() - f->size();
    const QSize minima = f->minimumSizeHint().expandedTo(f->minimumSize()) + bordo;
    if (minima.width() > area.width() || minima.height() > area.height())
        e.aggiunge(QStringLiteral("%1: misura minima %2x%3 oltre l'area %4x%5")
                       .arg(dove)
                       .arg(minima.width())
                       .arg(minima.height())
                       .arg(area.width())
                       .arg(area.height()));
}

// What a person sees of a window: caption, focus, keys, boxes' texts, lists' rows, shown controls.
QString fotografia(Form* f, const Guardiano& g) {
    QStringList p;
    p << f->windowTitle() << QString::number(g.chiuse.size()) << QString::number(forms::openForms().size())
      << QString::number(conformita::stampantiChieste());
    QWidget* fuoco = QApplication::focusWidget();
    p << (fuoco ? fuoco->objectName() + QString::number(quintptr(fuoco)) : QString());
    p << (f->isVisible() && f->isLoaded() ? s("aperta") : s("chiusa"));
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(f))
            continue;
        p << w->objectName() + (w->isEnabled() ? s("+") : s("-"));
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            p << b->text();
        else if (auto* l = qobject_cast<QLineEdit*>(w))
            p << l->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            p << c->currentText();
        else if (auto* t = qobject_cast<QTableWidget*>(w))
            p << QString::number(t->rowCount());
        else if (auto* t = qobject_cast<QTreeWidget*>(w))
            p << QString::number(t->topLevelItemCount());
        else if (auto* v = qobject_cast<QTableView*>(w); v && v->model())
            p << QString::number(v->model()->rowCount());
    }
    return p.join(QLatin1Char('|'));
}

void premi(QWidget* finestra, int tasto) {
    QWidget* dove = QApplication::focusWidget();
    if (!dove || !finestra->isAncestorOf(dove))
        dove = finestra;
    QTest::keyClick(dove, Qt::Key(tasto));
}

bool abilitato(Form* f, int k) {
    QPushButton* b = f->keyButton(k);
    return b && b->isEnabled() && b->isVisibleTo(f) && !b->text().trimmed().isEmpty();
}

// A key shown with an action: its caption says more than the key's name ("F&4" alone names none).
bool conAzione(Form* f, int k) {
    QString t = f->keyButton(k)->text();
    t.remove(QLatin1Char('&'));
    t = t.trimmed();
    return !t.isEmpty() && t.compare(k == 0 ? QStringLiteral("Esc") : QStringLiteral("F%1").arg(k), Qt::CaseInsensitive) != 0;
}

// The "last record" keys (F9/F11 "Ultimo ... modificato/inserito") read what the user saved last
// in the window's kind: the run writes that memory first, with a record of the sample where it
// has one, so each key shows it (or names a code it cannot find). Windows whose design gives
// such a key nothing to show, and why: none at present.
const QMap<QString, QString> kUltimoSenzaEffetto = {};

bool tastoUltimo(Form* f, int k) {
    static const QRegularExpression caption(QStringLiteral("^F(9|11) Ul?tim"), QRegularExpression::CaseInsensitiveOption);
    QString t = f->keyButton(k)->text();
    t.remove(QLatin1Char('&'));
    return caption.match(t.trimmed()).hasMatch();
}

QString senzaEffetto(Form* f, int k) {
    if (tastoUltimo(f, k) && kUltimoSenzaEffetto.contains(f->formName()))
        return kUltimoSenzaEffetto.value(f->formName());
    if (auto* tab = qobject_cast<registries::frmTabella*>(f); tab && k == 11 && QApplication::focusWidget() == tab->txtCodice)
        return s("F11 nella casella del codice di una tabella: richiama l'ultimo codice inserito solo il suo pulsante");
    return {};
}

// The user's memory of the last record, for every kind a window of the run keeps: the kinds of
// the registries and, for a table or accounting editor, the table it edits.
void seminaUltimi(Form* f) {
    QMap<QString, QString> codici = {{s("ARTICO"), s("QUAD01")}, {s("client"), s("C0001")}, {s("fornit"), s("F0001")},
                                     {s("produt"), s("ULT01")},  {s("SCUOLA"), s("ULT01")}, {s("INSEGN"), s("ULT01")},
                                     {s("FC"), s("ULT01")},      {s("CON"), s("0501")}};
    // A school and a teacher of the sample to remember (it has none of its own).
    db::Database& a = *ctx().DBazienda;
    a.execute(s("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO) SELECT 'SC001', 'Istituto Comprensivo Carducci' WHERE NOT EXISTS "
                "(SELECT 1 FROM vlm_sc WHERE CODICEISTI = 'SC001')"));
    a.execute(s("INSERT INTO vlm_ins (CODICE, CO_NO) SELECT 'IN001', 'Bassi Anna' WHERE NOT EXISTS (SELECT 1 FROM vlm_ins WHERE CODICE = 'IN001')"));
    codici.insert(s("SCUOLA"), s("SC001"));
    codici.insert(s("INSEGN"), s("IN001"));
    if (f) {
        const QString chiave = f->property("COSA_RICHIAMO").toString();
        if (!chiave.isEmpty())
            codici.insert(chiave, chiave == QLatin1String("CI") ? s("22") : s("ULT01"));
        if (auto* tab = qobject_cast<registries::frmTabella*>(f); tab && tab->COSA_RICHIAMO.isEmpty())
            codici.insert(QString::fromLatin1(tab->membro().tip), s("ULT01"));
    }
    for (auto it = codici.constBegin(); it != codici.constEnd(); ++it)
        for (const char* tipo : {"INS", "MOD"}) {
            QString finestra = it.key(), t = s(tipo), modo = s("SCRIVE");
            lookup::ULTIMOinseritomodificato(finestra, t, modo, it.value());
        }
}

QString nomeTasto(int k) { return k == 0 ? s("Esc") : k == 12 ? s("Invio") : QStringLiteral("F%1").arg(k); }

// A leaf of the menus and the toolbar: its path and action.
struct Voce {
    QString percorso;
    QString nome;
    QPointer<QAction> azione;
};

void raccoglie(QMenu* m, const QString& sopra, std::vector<Voce>& out) {
    for (QAction* a : m->actions()) {
        if (a->isSeparator())
            continue;
        const QString testo = sopra + s(" > ") + a->text().remove(QLatin1Char('&'));
        if (a->menu())
            raccoglie(a->menu(), testo, out);
        else
            out.push_back({testo, a->objectName(), a});
    }
}

std::vector<Voce> vociDelProgramma(app::frmMain& m) {
    std::vector<Voce> out;
    for (QAction* a : m.menuBar()->actions())
        if (a->menu())
            raccoglie(a->menu(), a->text().remove(QLatin1Char('&')), out);
    for (QAction* a : m.BARRA1->actions())
        if (a->isVisible() && !a->data().toString().isEmpty())
            out.push_back({s("barra > ") + a->text(), s("barra:") + a->data().toString(), a});
    return out;
}

// The window a command brought to the front: the active document of the area, or a new window
// of its own.
Form* apertaDa(const QSet<Form*>& prima) {
    for (Form* f : forms::openForms())
        if (!prima.contains(f) && f->isVisible())
            return f;
    return nullptr;
}

void chiudeTutto(Guardiano& g) {
    g.siPerDefault = true; // "Sì" to "leave without saving?"
    for (int giro = 0; giro < 3 && !forms::openForms().isEmpty(); ++giro) {
        for (Form* f : forms::openForms())
            f->Unload();
        calma(g);
    }
    g.siPerDefault = false;
}

// Boxes of figures: quantity, price, amount.
bool casellaCifre(const QLineEdit* l) {
    static const QRegularExpression nome(
        QStringLiteral("^txt(qua|qta|quantita|scorta|pre|prezzo|preusa|imp|importo|pagato|costo)(\\d|rig|colli)*$"),
        QRegularExpression::CaseInsensitiveOption);
    return nome.match(l->objectName()).hasMatch();
}

void controllaScansione(Form* f, const QString& dove, Guardiano& g, Esito& e) {
    // The print parameters' boxes of the same names hold numbers of copies.
    if (f->formName() == QLatin1String("frmparametri"))
        return;
    for (QLineEdit* l : f->findChildren<QLineEdit*>()) {
        if (!casellaCifre(l) || !l->isVisibleTo(f) || !l->isEnabled() || l->isReadOnly())
            continue;
        QPointer<QLineEdit> box(l);
        l->setFocus();
        quiete();
        if (!box || !box->hasFocus())
            continue;
        QTest::keyClicks(box, s("8001234567890"));
        QTest::keyClick(box, Qt::Key_Return);
        calma(g);
        if (!box)
            return;
        const QString t = box->text().remove(QLatin1Char('.')).remove(QLatin1Char(' '));
        if (t.contains(s("800123")) || t.contains(s("0012345")))
            e.aggiunge(QStringLiteral("%1: la casella %2 tiene il barcode come cifra (\"%3\")").arg(dove, l->objectName(), box->text()));
        if (!f->isLoaded())
            return;
    }
}

// Where each shown control of a window stands, relative to the window, by name (controls of a
// list's own and unnamed ones left out: they are the list's business).
QMap<QString, QRect> posti(Form* f) {
    QMap<QString, QRect> m;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(f) || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        bool inLista = false;
        for (QWidget* p = w->parentWidget(); p && p != f; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView*>(p))
                inLista = true;
        if (!inLista)
            m.insert(w->objectName(), QRect(w->mapTo(f, QPoint(0, 0)), w->size()));
    }
    return m;
}


// What a person types into a window's filters before F5, where the list needs it (an account for
// its card); the other windows' F5 lists with the filters as they open.
const QMap<QString, std::function<void(Form*)>> kFiltriPerLaLista = {
    {s("frmSchecon"),
     [](Form* f) {
         // The customer C0001 picked in the account box, then F5 there: the box checks it and
         // the card is built.
         auto* conto = f->findChild<QComboBox*>(s("COnto"));
         if (!conto)
             return;
         conto->setFocus();
         quiete();
         const int i = conto->findText(s("--(C0001)"), Qt::MatchEndsWith);
         if (i >= 0)
             conto->setCurrentIndex(i);
     }},
};

// Keys that in a state show nothing by the window's design, and why.
const QMap<QString, QString> kGiaFatto = {
    {s("frmSchecon (dopo F5): F5"), s("sulla scheda porta il fuoco all'elenco, che lo ha gia'")},
    {s("frmUtent (dopo F5): Invio"), s("fuori dall'elenco degli utenti Invio non passa alla casella seguente")},
};

// Windows that put the focus on their Esc key once their work is done, where by their design
// only Esc acts (the function keys belong to a field the opening entered), and why.
const QMap<QString, QString> kFuocoSuEsc = {
    {s("frmRICordini"), s("dopo il ricalcolo il fuoco e' su Esc: i tasti funzione agiscono nella casella del codice")},
};

// Windows whose design changes their face for the list: the parameters give way to the list,
// which takes the room, and what stands below or beside it moves with it.
const QMap<QString, QString> kCambiaPerLaLista = {};

// The list grows: a list widget and the frames that hold it may change size, not place.
bool contieneLista(QWidget* w) {
    return qobject_cast<QAbstractItemView*>(w) || !w->findChildren<QAbstractItemView*>().isEmpty();
}

int cresciute = 0; // windows that grew for their list: their controls are not compared

void controllaMovimenti(Form* f, const QSize& misura, const QMap<QString, QRect>& prima, const QString& dove, Esito& e) {
    if (kCambiaPerLaLista.contains(f->formName()))
        return;
    // A window that grows for its list moves what is anchored to its edges with it.
    if (f->size() != misura) {
        ++cresciute;
        return;
    }
    const QMap<QString, QRect> dopo = posti(f);
    for (auto it = prima.constBegin(); it != prima.constEnd(); ++it) {
        if (!dopo.contains(it.key()))
            continue;
        const QRect a = it.value(), b = dopo.value(it.key());
        if (a == b)
            continue;
        QWidget* w = f->findChild<QWidget*>(it.key());
        if (w && contieneLista(w) && a.topLeft() == b.topLeft())
            continue;
        // A caption that changes with the state takes its width where it stands.
        if (qobject_cast<QLabel*>(w) && a.topLeft() == b.topLeft() && a.height() == b.height())
            continue;
        e.aggiunge(QStringLiteral("%1: %2 si sposta da %3,%4 %5x%6 a %7,%8 %9x%10")
                       .arg(dove, it.key())
                       .arg(a.x())
                       .arg(a.y())
                       .arg(a.width())
                       .arg(a.height())
                       .arg(b.x())
                       .arg(b.y())
                       .arg(b.width())
                       .arg(b.height()));
    }
}

// The keys of a window in one state: each enabled key and Enter once, the window opened again
// by `riapre` when a key changed its state.
// A key that leaves the window at its size with another face must leave in place every control
// both faces show (`mosse`, failing).
void controllaTasti(Form*& f, const QString& dove, Guardiano& g, const std::function<Form*()>& riapre, Esito& e,
                    Esito& mosse) {
    for (int k = 1; k <= 12; ++k) {
        if (!f || !f->isLoaded())
            return;
        if (k <= 11 && (!abilitato(f, k) || !conAzione(f, k)))
            continue;
        if (k <= 11 && tastoUltimo(f, k))
            seminaUltimi(f);
        if (k <= 11 && !senzaEffetto(f, k).isEmpty()) {
            ++saltati[senzaEffetto(f, k)];
            continue;
        }
        if (k == 12) {
            QWidget* w = QApplication::focusWidget();
            if (!w || !f->isAncestorOf(w) || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)))
                continue;
        }
        // The key as a person presses it: on the window in front, the keyboard in it.
        attendi([&] {
            QWidget* w = QApplication::focusWidget();
            return forms::activeForm() == f && f->isActiveWindow() && w && f->isAncestorOf(w);
        });
        const QString inFuoco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : s("(nessuno)");
        if (k <= 11 && kFuocoSuEsc.contains(f->formName()) && QApplication::focusWidget() == f->keyButton(0)) {
            ++saltati[kFuocoSuEsc.value(f->formName())];
            continue;
        }
        const QString prima = fotografia(f, g);
        const QMap<QString, QRect> postiPrima = posti(f);
        const QSize misura = f->size();
        QPointer<Form> guardia(f);
        premi(f, k == 12 ? Qt::Key_Return : Qt::Key_F1 + k - 1);
        calma(g);
        if (!guardia) {
            f = riapre();
            continue;
        }
        const QString dopo = fotografia(f, g);
        if (prima == dopo) {
            const QString t = QStringLiteral("%1: %2").arg(dove, nomeTasto(k));
            if (kGiaFatto.contains(t))
                ++saltati[kGiaFatto.value(t)];
            else
                e.aggiunge(t + s(" non fa nulla (premuto in ") + inFuoco + QLatin1Char(')'));
        } else {
            if (f->isLoaded() && f->isVisible())
                controllaMovimenti(f, misura, postiPrima, dove + s(" -> ") + nomeTasto(k), mosse);
            f = riapre();
        }
    }
}

// Enter on the first row of the window's list, as a person picks a line: it must do something one
// can see (open the line, move to it, fill boxes from it).
// Lists whose rows have no action of their own, and why.
const QMap<QString, QString> kRigheSenzaAzione = {
    {s("frmSTAclifor"), s("elenco da stampare: la riga non apre nulla")},
    {s("frmSTAclisco"), s("elenco da stampare: la riga non apre nulla")},
    {s("frmSTAinv"), s("elenco da stampare: la riga non apre nulla")},
    {s("frmSTAins"), s("elenco da stampare: la riga non apre nulla")},
};

void invioSullaRiga(Form* f, const QString& dove, Guardiano& g, Esito& e) {
    if (kRigheSenzaAzione.contains(f->formName()))
        return;
    QAbstractItemView* lista = nullptr;
    // The window's own list: not a list's heading, nor the drop-down of a combo.
    auto propria = [f](QAbstractItemView* v) {
        if (qobject_cast<QHeaderView*>(v))
            return false;
        for (QWidget* p = v->parentWidget(); p && p != f; p = p->parentWidget())
            if (qobject_cast<QComboBox*>(p))
                return false;
        return true;
    };
    for (QAbstractItemView* v : f->findChildren<QAbstractItemView*>())
        if (v->isVisibleTo(f) && v->isEnabled() && v->model() && v->model()->rowCount() > 0 && propria(v))
            lista = v;
    if (!lista)
        return;
    lista->setFocus();
    lista->setCurrentIndex(lista->model()->index(0, 0));
    quiete();
    const QString prima = fotografia(f, g);
    QPointer<Form> guardia(f);
    QTest::keyClick(lista, Qt::Key_Return);
    calma(g);
    if (guardia && fotografia(f, g) == prima)
        e.aggiunge(QStringLiteral("%1: Invio sulla riga di %2 non fa nulla").arg(dove, lista->objectName()));
}

TEST(Conformita, OgniFinestraDelMenuEDellaBarra) {
    QElapsedTimer tempo;
    tempo.start();
    auto* principale = app::mainWindowIfAny();
    ASSERT_NE(principale, nullptr);
    galleria::interfacciaVendite();
    conformita::cataloghiDelCampione();
    conformita::incassoDelCampione();
    Guardiano g;
    Esito e;
    conformita::messaggiMostrati();
    QStringList aperte, senzaFinestra;
    // A modal window: measured as it opens.
    g.primaDiChiudere = [&](QWidget* w) {
        auto* f = static_cast<Form*>(w);
        aperte << f->formName();
        controllaMisure(f, f->formName() + s(" (modale)"), e);
    };
    const std::vector<Voce> voci = vociDelProgramma(*principale);
    // VELMO_CONFORMITA_VOCI (a pattern on the menu path) runs only some commands, for work on a
    // few windows; the run in CI has it unset and walks every command.
    const QRegularExpression solo(qEnvironmentVariable("VELMO_CONFORMITA_VOCI"));
    const bool parziale = !solo.pattern().isEmpty();
    QStringList disabilitate;
    for (const Voce& v : voci) {
        if (v.azione && !v.azione->isEnabled() && !kEscluse.contains(v.nome))
            disabilitate << v.percorso;
        if (kEscluse.contains(v.nome) || !v.azione || !v.azione->isEnabled())
            continue;
        if (parziale && !solo.match(v.percorso).hasMatch())
            continue;
        chiudeTutto(g);
        auto apre = [&]() -> Form* {
            chiudeTutto(g);
            const QList<Form*> l = forms::openForms();
            const QSet<Form*> prima(l.begin(), l.end());
            if (v.azione)
                v.azione->trigger();
            // A window whose events never stop (a layout asking itself again) keeps a core busy.
            if (!calma(g))
                e.aggiunge(v.percorso + s(": la finestra non smette di ridisegnarsi"));
            return apertaDa(prima);
        };
        QElapsedTimer t;
        t.start();
        Form* f = apre();
        if (!f) {
            senzaFinestra << v.percorso;
            continue;
        }
        std::fprintf(stderr, "conformita: %s -> %s\n", qPrintable(v.percorso), qPrintable(f->formName()));
        const QString nome = f->formName();
        aperte << nome;
        controllaMisure(f, nome + s(" (apertura)"), e);
        controllaTasti(f, nome + s(" (apertura)"), g, apre, e, e);
        if (f && f->isLoaded())
            controllaScansione(f, nome + s(" (apertura)"), g, e);
        // The list state, where F5 gives one: measured, its controls against the opening's, its
        // keys pressed and Enter on its list's first row.
        f = apre();
        if (f && abilitato(f, 5)) {
            const QMap<QString, QRect> allApertura = posti(f);
            const QSize misura = f->size();
            QPointer<Form> guardia(f);
            if (kFiltriPerLaLista.contains(nome))
                kFiltriPerLaLista.value(nome)(f);
            premi(f, Qt::Key_F5);
            calma(g);
            if (guardia && f->isLoaded() && f->isVisible()) {
                controllaMisure(f, nome + s(" (dopo F5)"), e);
                controllaMovimenti(f, misura, allApertura, nome + s(" (dopo F5)"), e);
                auto listaDiNuovo = [&]() -> Form* {
                    Form* n = apre();
                    if (n && abilitato(n, 5)) {
                        if (kFiltriPerLaLista.contains(nome))
                            kFiltriPerLaLista.value(nome)(n);
                        premi(n, Qt::Key_F5);
                        calma(g);
                    }
                    return n && n->isLoaded() ? n : nullptr;
                };
                controllaTasti(f, nome + s(" (dopo F5)"), g, listaDiNuovo, e, e);
                f = listaDiNuovo();
                if (f)
                    invioSullaRiga(f, nome + s(" (dopo F5)"), g, e);
            }
        }
    }
    chiudeTutto(g);
    const std::vector<conformita::Messaggio> messaggi = conformita::messaggiMostrati();
    const size_t mostratiInTutto = messaggi.size();
    for (const conformita::Messaggio& m : messaggi)
        if (!m.chiesti.isEmpty() && m.chiesti != m.mostrati)
            e.aggiunge(QStringLiteral("messaggio \"%1\": chiesti %2, mostrati %3")
                           .arg(m.testo.left(60), m.chiesti.join(s("/")), m.mostrati.join(s("/"))));
    std::printf("conformita: %d voci, %d finestre, %lld ms\n", int(voci.size()), int(aperte.size()),
                static_cast<long long>(tempo.elapsed()));
    for (const QString& x : senzaFinestra)
        if (!kSenzaFinestra.contains(x))
            ADD_FAILURE() << "nessuna finestra aperta da " << x.toStdString();
    for (auto it = saltati.constBegin(); it != saltati.constEnd(); ++it)
        std::printf("  tasti non premuti (%d): %s\n", it.value(), qPrintable(it.key()));
    std::printf("  messaggi mostrati: %d\n", int(mostratiInTutto));
    std::printf("  cambi di stato con la finestra cresciuta (controlli non confrontati): %d\n", cresciute);
    std::printf("  voci del menu disabilitate: %d\n", int(disabilitate.size()));
    for (const QString& d : std::as_const(disabilitate))
        std::printf("    %s\n", qPrintable(d));
    QSet<QString> visti;
    for (const QString& t : e.trovati) {
        visti.insert(t);
        if (parziale)
            std::printf("  trovato: %s\n", qPrintable(t));
        if (!kDaEsaminare.contains(t))
            ADD_FAILURE() << t.toStdString();
    }
    for (const QString& t : kDaEsaminare)
        if (!parziale && !visti.contains(t))
            std::printf("  tasto da esaminare non piu' visto (da togliere): %s\n", qPrintable(t));
}

// A key a panel of the window shows on a button of its own, its caption naming key and action
// ("F&9 Stampa" of the address-label panel, whose window hides its key bar).
bool tastoDelPannello(Form* f, int k) {
    const QRegularExpression nome(QStringLiteral("^F%1 \\S").arg(k));
    for (QPushButton* b : f->findChildren<QPushButton*>()) {
        QString t = b->text();
        t.remove(QLatin1Char('&'));
        if (b->isVisibleTo(f) && b->isEnabled() && nome.match(t.trimmed()).hasMatch())
            return true;
    }
    return false;
}

// An answer for the program window that comes, past the message boxes shown before it (each
// left as the guard leaves a box).
Guardiano::Risposta allaFinestra(Guardiano& g, std::function<bool(Form*)> r) {
    auto se = std::make_shared<Guardiano::Risposta>();
    *se = [&g, r, se](QWidget* w) {
        if (auto* f = qobject_cast<Form*>(w))
            return r(f);
        g.accoda(*se);
        return false;
    };
    return *se;
}

// The modal windows (the company window, the address-label panel of a customer): each key shown
// with an action, and Enter in the box that has the focus, pressed once on a fresh opening while
// the window runs modally; each must do something one can see, and leave in place the controls
// its two faces share.
TEST(FinestreModali, ITastiFannoQualcosa) {
    auto* principale = app::mainWindowIfAny();
    ASSERT_NE(principale, nullptr);
    galleria::interfacciaVendite();
    Guardiano g;
    chiudeTutto(g);
    Esito e;
    // The catalogues, with their archive, are windows of their own (walked by the run above). The
    // address-label panel is the print preview in its label mode, opened modally by F8 on a
    // customer's card.
    const std::vector<Voce> voci = vociDelProgramma(*principale);
    auto azione = [&](const QString& percorso) -> QAction* {
        const auto v = std::find_if(voci.begin(), voci.end(), [&](const Voce& x) { return x.percorso == percorso; });
        return v != voci.end() && v->azione && v->azione->isEnabled() ? v->azione.data() : nullptr;
    };
    // What leads to the window is done before the guard is told of it (the customer's card
    // reached and settled); then the one step that opens it.
    struct Modale {
        QString nome;
        std::function<bool()> prepara; // false: the window cannot be reached
        std::function<void()> apre;    // starts what opens the modal window
    };
    QPointer<Form> cliente;
    const std::vector<Modale> modali = {
        {s("Anagrafiche > aZienda"), [&] { return azione(s("Anagrafiche > aZienda")) != nullptr; },
         [&] { azione(s("Anagrafiche > aZienda"))->trigger(); }},
        {s("Anagrafiche > Clienti > C0001 > F8"),
         [&] {
             QAction* a = azione(s("Anagrafiche > Clienti"));
             if (!a)
                 return false;
             chiudeTutto(g);
             a->trigger();
             calma(g);
             Form* c = forms::existing(s("frmClienti"));
             auto* codice = c ? c->findChild<QLineEdit*>(s("txtCodice")) : nullptr;
             if (!codice)
                 return false;
             codice->setFocus();
             QTest::keyClicks(codice, s("C0001"));
             QTest::keyClick(codice, Qt::Key_Return);
             calma(g);
             cliente = c;
             return abilitato(c, 8);
         },
         // The label window runs modally inside the key's press: pressed from the loop.
         [&] {
             QTimer::singleShot(0, cliente, [c = cliente] {
                 if (c)
                     premi(c, Qt::Key_F8);
             });
         }},
    };
    int premuti = 0;
    for (const Modale& m : modali) {
        const QString& percorso = m.nome;
        SCOPED_TRACE(percorso.toStdString());
        QString nome;
        QList<int> tasti;
        ASSERT_TRUE(m.prepara()) << "non si apre";
        g.accoda(allaFinestra(g, [&](Form* f) {
            nome = f->formName();
            for (int k = 1; k <= 11; ++k)
                if ((abilitato(f, k) && conAzione(f, k) && senzaEffetto(f, k).isEmpty()) || tastoDelPannello(f, k))
                    tasti << k;
            QWidget* fuoco = QApplication::focusWidget();
            if (fuoco && f->isAncestorOf(fuoco) && (qobject_cast<QLineEdit*>(fuoco) || qobject_cast<QComboBox*>(fuoco)))
                tasti << 12;
            return false;
        }));
        m.apre();
        calma(g);
        std::printf("finestre modali: %s -> %s, %d tasti\n", qPrintable(percorso), qPrintable(nome), int(tasti.size()));
        if (nome.isEmpty()) {
            QStringList detti;
            for (const conformita::Messaggio& x : conformita::messaggiMostrati())
                detti << x.testo;
            QStringList aperte;
            for (Form* f : forms::openForms())
                aperte << f->formName() + (f->isModal() ? s(" modale") : QString());
            ADD_FAILURE() << "nessuna finestra modale; detto: " << detti.join(s(" | ")).toStdString() << "; aperte: "
                          << aperte.join(s(", ")).toStdString() << "; chiuse: " << g.chiuse.join(s(", ")).toStdString();
            g.svuota();
            chiudeTutto(g);
            continue;
        }
        EXPECT_FALSE(tasti.isEmpty()) << nome.toStdString();
        for (int k : std::as_const(tasti)) {
            const QString dove = nome + s(" (modale)");
            bool visto = false, fatto = false;
            ASSERT_TRUE(m.prepara());
            // The key is pressed from outside the guard's answer, so that the boxes it opens are
            // answered as usual; the window is closed after.
            g.accoda(allaFinestra(g, [&](Form* f) {
                visto = true;
                QPointer<Form> guardia(f);
                QTimer::singleShot(0, f, [&, f, guardia] {
                    if (k <= 11 && tastoUltimo(f, k))
                        seminaUltimi(f);
                    const QString prima = fotografia(f, g);
                    const QMap<QString, QRect> postiPrima = posti(f);
                    const QSize misura = f->size();
                    premi(f, k == 12 ? Qt::Key_Return : Qt::Key_F1 + k - 1);
                    // The boxes and windows the key opened answered; the modal window itself stays.
                    attendi([&] {
                        QWidget* m = QApplication::activeModalWidget();
                        return !guardia || !guardia->isVisible() || !m || m == guardia->window();
                    });
                    quiete();
                    if (guardia && guardia->isVisible()) {
                        if (fotografia(f, g) == prima)
                            e.aggiunge(QStringLiteral("%1: %2 non fa nulla").arg(dove, nomeTasto(k)));
                        else
                            controllaMovimenti(f, misura, postiPrima, dove + s(" -> ") + nomeTasto(k), e);
                        g.siPerDefault = true;
                        f->Unload();
                    }
                    fatto = true;
                });
                return true;
            }));
            m.apre();
            attendi([&] { return fatto && g.libero(); });
            calma(g);
            g.siPerDefault = false;
            g.svuota();
            EXPECT_TRUE(visto && fatto) << nomeTasto(k).toStdString();
            ++premuti;
        }
        chiudeTutto(g);
    }
    std::printf("finestre modali: %d tasti premuti\n", premuti);
    for (const QString& x : std::as_const(e.trovati))
        ADD_FAILURE() << x.toStdString();
}

// The routines that ask before they run, answered "Sì" as a shop does, on a copy of the sample
// archive (the sample itself stays as the other tests know it): each shows its question with the
// buttons asked, runs, says how it ended, and leaves the archive whole. "Crea catalogo varia"
// asks its password first: a wrong one runs nothing, the right one reaches the routine.
TEST(RoutineConfermate, IlSiSullaCopiaDellArchivio) {
    auto* principale = app::mainWindowIfAny();
    ASSERT_NE(principale, nullptr);
    galleria::interfacciaVendite();
    Guardiano g;
    chiudeTutto(g);
    const db::DatabasePtr campione = ctx().DBazienda;
    QTemporaryDir cartella;
    const QString copia = cartella.filePath(s("copia.mdb"));
    campione->execute(s("VACUUM INTO ?"), {copia});
    db::OpenOptions o;
    o.password = util::installationSettings().passwordArchivi;
    ctx().DBazienda = db::Database::open(copia, o);
    struct Ripristina {
        db::DatabasePtr campione;
        ~Ripristina() {
            ctx().DBazienda->close();
            ctx().DBazienda = campione;
        }
    } ripristina{campione};
    const posting::verifica::Riferimento base = posting::verifica::riferimento(*ctx().DBazienda);
    const std::vector<Voce> voci = vociDelProgramma(*principale);
    auto voce = [&](const QString& percorso) -> QAction* {
        for (const Voce& v : voci)
            if (v.percorso == percorso)
                return v.azione;
        return nullptr;
    };
    const QStringList routine = {s("Contabilità > Utilità > Ricalcola progressivi conti")};
    for (const QString& percorso : routine) {
        SCOPED_TRACE(percorso.toStdString());
        QAction* a = voce(percorso);
        ASSERT_TRUE(a && a->isEnabled());
        conformita::messaggiMostrati();
        g.accoda(Guardiano::premi(QMessageBox::Yes));
        a->trigger();
        calma(g);
        chiudeTutto(g);
        const std::vector<conformita::Messaggio> m = conformita::messaggiMostrati();
        ASSERT_FALSE(m.empty()) << "nessuna domanda";
        EXPECT_TRUE(m.front().mostrati.contains(s("Sì"))) << m.front().testo.toStdString();
        for (const conformita::Messaggio& x : m)
            EXPECT_EQ(x.chiesti, x.mostrati) << x.testo.toStdString();
        // After the "Sì": the routine says how it ended.
        EXPECT_GE(m.size(), 2u) << m.front().testo.toStdString();
        const auto difetti = posting::verifica::verificaArchivio(*ctx().DBazienda, base);
        EXPECT_TRUE(difetti.empty()) << posting::verifica::elenco(difetti).toStdString();
    }

    // The password box of "Crea catalogo varia": a wrong word runs nothing, the right one builds the
    // miscellaneous catalogue from the listing of C:\AA.MDB (three lines that make a title, one
    // that cannot be cut).
    conformita::cataloghiDelCampione();
    conformita::elencoVariaDelCampione();
    auto autoriInCatalogo = [] {
        db::DatabasePtr c = articles::apriCatalogo(articles::fileCatalogo(s("CATALOGO_VARIA.MDB")), schema::DbKind::Varia,
                                                   articles::passwordCatalogo());
        QStringList a;
        for (db::Recordset r = c->openRecordset(s("SELECT AUTORE FROM vlm_cat ORDER BY PROG")); !r.EOF_(); r.MoveNext())
            a << r[s("AUTORE")].str();
        c->close();
        return a;
    };
    const QStringList primaDellaRoutine = autoriInCatalogo();
    ASSERT_FALSE(primaDellaRoutine.isEmpty());
    qputenv("VELMO_CODICE_CATALOGO_VARIA", "VARIA24");
    struct Via {
        ~Via() { qunsetenv("VELMO_CODICE_CATALOGO_VARIA"); }
    } via;
    QAction* varia = voce(s("Utilità > Database > Crea catalogo varia"));
    ASSERT_TRUE(varia && varia->isEnabled());
    for (const char* parola : {"SBAGLIATA", "varia24"}) {
        SCOPED_TRACE(parola);
        bool chiesta = false;
        g.accoda([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            if (!d)
                return false;
            chiesta = true;
            d->setTextValue(s(parola));
            d->accept();
            return true;
        });
        conformita::messaggiMostrati();
        varia->trigger();
        calma(g);
        g.svuota();
        chiudeTutto(g);
        EXPECT_TRUE(chiesta) << "nessuna password chiesta";
        QStringList detti;
        for (const conformita::Messaggio& x : conformita::messaggiMostrati())
            detti << x.testo;
        if (qstrcmp(parola, "SBAGLIATA") == 0) {
            EXPECT_TRUE(detti.isEmpty()) << detti.join(s(" | ")).toStdString();
            EXPECT_EQ(autoriInCatalogo(), primaDellaRoutine);
        } else {
            EXPECT_EQ(detti, QStringList{s("Catalogo di varia costruito.\nAggiunti: 3   Modificati: 0   Saltati: 1")});
            EXPECT_EQ(autoriInCatalogo(), conformita::autoriDellElencoVaria());
        }
        std::printf("crea catalogo varia (%s): %s\n", parola, qPrintable(detti.join(s(" | "))));
    }
    const auto difetti = posting::verifica::verificaArchivio(*ctx().DBazienda, base);
    EXPECT_TRUE(difetti.empty()) << posting::verifica::elenco(difetti).toStdString();
}

// The toolbar's document buttons open their window after the same window was opened and closed
// from the menu, and after the print parameters were saved (which loads the company's parameters
// again from its archive).
TEST(BarraDeiDocumenti, DopoIlMenuApreLaFinestra) {
    auto* principale = app::mainWindowIfAny();
    ASSERT_NE(principale, nullptr);
    galleria::interfacciaVendite();
    Guardiano g;
    chiudeTutto(g);
    auto nuova = [&](QAction* a) -> Form* {
        const QList<Form*> l = forms::openForms();
        const QSet<Form*> prima(l.begin(), l.end());
        a->trigger();
        calma(g);
        return apertaDa(prima);
    };
    QAction* parametri = principale->voce(s("param"));
    ASSERT_NE(parametri, nullptr);
    Form* f = nuova(parametri);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->formName(), s("frmparametri"));
    premi(f, Qt::Key_F4);
    calma(g);
    chiudeTutto(g);
    const struct {
        const char* voce;
        int pulsante;
        const char* finestra;
    } casi[] = {{"veba", 7, "frmVenbanco"}, {"vepa", 8, "frmVenprenot"}, {"ddt", 9, "frmVendite"}, {"vefa", 10, "frmVendite"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.voce);
        QAction* menu = principale->voce(s(c.voce));
        ASSERT_NE(menu, nullptr);
        f = nuova(menu);
        ASSERT_NE(f, nullptr) << "dal menu";
        EXPECT_EQ(f->formName(), s(c.finestra));
        chiudeTutto(g);
        QAction* barra = principale->pulsante(c.pulsante);
        ASSERT_TRUE(barra && barra->isEnabled());
        f = nuova(barra);
        ASSERT_NE(f, nullptr) << "dalla barra";
        EXPECT_EQ(f->formName(), s(c.finestra));
        chiudeTutto(g);
    }
}

} // namespace
