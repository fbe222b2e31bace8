// The walk test's engine: the steps as a table of kinds, the checks as a table run after every
// step, a failing walk cut down to its shortest steps (passeggiata.h).
#include "passeggiata.h"

#include "guardiano.h"
#include "passeggiate_archivio.h"
#include "passeggiate_libro.h"
#include "passi.h"
#include "riga_mostrata.h"
#include "support/routine_intera.h"
#include "tastiera_x.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/vb.h"
#include "posting/verifica_archivio.h"
#include "util/commands.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QRadioButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>
#include <QInputDialog>
#include <QTest>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>

using namespace velmo;

namespace conformita::passeggiate {

namespace passi = conformita::passi;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
db::Database& archivio() { return *ctx().DBazienda; }


// --- the checks' names ---------------------------------------------------------------------------

const char* const kNomiControlli[] = {"la finestra non si apre", "l'archivio non quadra",
                                      "un ddt con merce resta senza numero o data", "un tasto acceso non fa nulla",
                                      "una casella di cifre non tiene quanto digitato", "un tasto spento fa qualcosa",
                                      "il fuoco non e' nella finestra in uso",
                                      "un totale mostrato non e' quello memorizzato",
                                      "una riga scritta non e' quella che le caselle mostravano",
                                      "una finestra resta sullo schermo dopo la chiusura di tutte",
                                      "un errore esce dalla finestra senza un messaggio",
                                      "un documento toccato non e' quello che la sua routine intera ne fa",
                                      "il denaro del banco non e' quello del libro dei conti"};
static_assert(std::size(kNomiControlli) == NumeroControlli);

// The entry that knows the finding: its window, check, text and, where it names one, the state
// of the window in front (read as the step left it).
const Nota* nota(const QString& finestra, Controllo c, const QString& testo, Form* davanti) {
    for (const Nota& n : note)
        if (finestra == QLatin1String(n.finestra) && n.controllo == c && testo.contains(s(n.che)) &&
            (!n.quando || (davanti && n.quando(*davanti, testo))))
            return &n;
    return nullptr;
}

// Keys whose action may rightly leave everything as it stood: a recalculation that finds the
// figures as they are shown.
const char* const kPossonoNonCambiare[] = {"Ricalcola"};

// The delivery notes (issued as such: a sale turned into a voucher keeps its own kind) with goods
// on their rows, no window holding them, without a number or a date. A row is the note's by its
// operation and its kind: a supplier's return may carry the same operation number.
std::set<qint64> ddtSenzaNumero() {
    std::set<qint64> v;
    db::Recordset r = archivio().openRecordset(
        s("SELECT t.OPERAZIONE FROM vlm_01tb t WHERE (TRIM(COALESCE(t.BOLLA, '')) = '' OR t.DATABOLLA IS NULL) "
          "AND UPPER(TRIM(COALESCE(t.MENUPROV, ''))) = 'VD' AND NOT COALESCE(t.STATUS, 0) AND EXISTS "
          "(SELECT 1 FROM vlm_01cb c WHERE c.OPERAZIONE = t.OPERAZIONE AND c.TIPO = t.TIPO AND "
          "TRIM(COALESCE(c.CODICE, '')) <> '' AND COALESCE(c.QUA, 0) <> 0)"));
    for (; !r.EOF_(); r.MoveNext())
        v.insert(r.field(0).toLong());
    return v;
}

// The sample's customer, supplier and article the walks open their documents with, kept as they
// are at the start: a registry's walk may delete one (F3 answered Sì), and each walk starts with
// it back.
const std::pair<const char*, const char*> kCampione[] = {{"vlm_cl", "C0001"}, {"vlm_fo", "F0001"}, {"vlm_art", "QUAD01"}};

// Kept in memory: a sign-in opens the archive again.
std::vector<std::pair<QString, std::vector<std::pair<QString, QVariant>>>>& campione() {
    static std::vector<std::pair<QString, std::vector<std::pair<QString, QVariant>>>> v;
    return v;
}

void salvaCampione() {
    for (const auto& [tabella, codice] : kCampione) {
        db::Recordset r = archivio().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE CODICE = ?").arg(QLatin1String(tabella)),
                                                   {s(codice)});
        if (r.EOF_())
            continue;
        std::vector<std::pair<QString, QVariant>> campi;
        const QStringList nomi = r.fieldNames();
        for (int i = 0; i < nomi.size(); ++i)
            campi.emplace_back(nomi[i], r.field(i).value());
        campione().emplace_back(s(tabella), std::move(campi));
    }
}

void rimetteCampione() {
    for (const auto& [tabella, campi] : campione()) {
        QStringList nomi, segni;
        QVariantList valori;
        for (const auto& [nome, valore] : campi) {
            nomi << nome;
            segni << s("?");
            valori << valore;
        }
        archivio().execute(QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES (%3)").arg(tabella, nomi.join(s(", ")), segni.join(s(", "))),
                           valori);
        // The sample article's kind back too, where no variant row holds its stock yet: a walk of
        // its card may have made it one kept by variant, which the next windows' walks would
        // then move by variant on rows moved without.
        if (tabella == QLatin1String("vlm_art"))
            for (const auto& [nome, valore] : campi)
                if (nome.compare(s("tart"), Qt::CaseInsensitive) == 0)
                    archivio().execute(s("UPDATE vlm_art SET tart = ? WHERE CODICE = ? AND NOT EXISTS "
                                         "(SELECT 1 FROM vlm_01e WHERE vlm_01e.CODICE = vlm_art.CODICE)"),
                                       {valore, s(kCampione[2].second)});
    }
}

// What the walks need of the company beside its sample, again after a sign-in.
void predisponeDitta() {
    ctx().UTENTEabilitatomodifiche = true;
    archivio().execute(s("UPDATE vlm_cl SET fido = 0 WHERE CODICE = 'C0001'"));
}

// The person signs into the company year at work again, on the day at work (the sign-in shown,
// or asked for from the menu).
bool riaccede(Guardiano& g) {
    const QString codice = ctx().AZIENDAcorrente;
    const int anno = int(vb::Val(ctx().ANNOcorrente));
    const QDate data = ctx().DATAlavoro;
    Form* login = forms::existing(s("frmLogin"));
    g.svuota();
    if (!passi::cambiaAnno(g, login && login->isVisible() ? nullptr : "gaap", codice, anno, data))
        return false;
    predisponeDitta();
    // The archive opened anew: its writes noted again.
    velmo::testing::routine::spia(archivio());
    return true;
}

// The archive copied whole to or from `file` (a killed program's disk holds every write made).
bool copiaArchivio(const QString& file, bool verso) {
    sqlite3* altro = nullptr;
    if (sqlite3_open(file.toUtf8().constData(), &altro) != SQLITE_OK) {
        sqlite3_close(altro);
        return false;
    }
    sqlite3* da = verso ? archivio().handle() : altro;
    sqlite3* a = verso ? altro : archivio().handle();
    sqlite3_backup* b = sqlite3_backup_init(a, "main", da, "main");
    const bool ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
    sqlite3_backup_finish(b);
    sqlite3_close(altro);
    return ok;
}

// The documents printed in the run: paper is something a person sees.
int stampati = 0;

// The writes of the walk's own checks (the whole routine run and taken back), which no person sees.
int scrittureProprie = 0;

// Each document the walk's windows wrote and let go, against its whole routine.
QString confrontaRoutine(const std::set<qint64>& tranne = {}) {
    const int prima = sqlite3_total_changes(archivio().handle());
    const QString d = velmo::testing::routine::confronta(archivio(), tranne);
    scrittureProprie += sqlite3_total_changes(archivio().handle()) - prima;
    return d;
}

// The operations a window holds (its lock on the header): their entries are made whole as the
// window leaves the rows or the document, so the archive check judges them once let go.
std::set<qint64> tenute() {
    std::set<qint64> v;
    for (const char* t : {"vlm_01t", "vlm_01tb", "vlm_pr"}) {
        db::Recordset r = archivio().openRecordset(
            QStringLiteral("SELECT OPERAZIONE FROM %1 WHERE COALESCE(STATUS, 0)").arg(QLatin1String(t)));
        for (; !r.EOF_(); r.MoveNext())
            v.insert(r.field(0).toLong());
    }
    return v;
}

// What the archive check finds, but on the operations a window holds (all of them at the walk's
// end). The supplier-order lines of a window that moves them by hand, as a reorder or an order
// sent does, are beyond the check (their quantities are no sum of rows): they are taken as they
// now stand.
QString difetti(posting::verifica::Riferimento& base, bool ordiniAMano, bool tutte = false) {
    static const QRegularExpression operazione(QStringLiteral("^operazione (\\d+)\\b"));
    const std::set<qint64> aperte = tutte ? std::set<qint64>{} : tenute();
    std::vector<posting::verifica::Violazione> v;
    for (const posting::verifica::Violazione& x : posting::verifica::verificaArchivio(archivio(), base)) {
        if (ordiniAMano && x.tabella == QLatin1String("vlm_ord")) {
            base.scarti[x.identita()] = x.trovato - x.atteso;
            continue;
        }
        const QRegularExpressionMatch m = operazione.match(x.chiave);
        if (!m.hasMatch() || !aperte.count(m.captured(1).toLongLong()))
            v.push_back(x);
    }
    return posting::verifica::elenco(v);
}

// What a person sees of the program, a line each: the windows shown, their boxes, lists,
// choices, pages, labels and keys, the focus, and what the archive was written.
QStringList quadro() {
    QStringList v;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            v << s("finestra ") + top->metaObject()->className() + QLatin1Char(' ') + top->objectName() + QLatin1Char(' ') +
                     top->windowTitle();
    for (Form* f : forms::openForms()) {
        if (!f->isVisible())
            continue;
        v << f->formName() + QLatin1Char('@') + QString::number(quintptr(f)) + QLatin1Char(' ') + f->windowTitle();
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            QString t = w->objectName() + (w->isEnabled() ? QLatin1Char('+') : QLatin1Char('-'));
            if (auto* e = qobject_cast<QLineEdit*>(w))
                t += e->text() + (e->isReadOnly() ? QStringLiteral(" r") : QString());
            else if (auto* c = qobject_cast<QComboBox*>(w))
                t += c->currentText() + QLatin1Char('/') + QString::number(c->count());
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                t += b->text() + (b->isChecked() ? QLatin1Char('1') : QLatin1Char('0'));
            else if (auto* q = qobject_cast<QTabWidget*>(w))
                t += QString::number(q->currentIndex());
            else if (auto* l = qobject_cast<QLabel*>(w))
                t += l->text();
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                t += p->toPlainText();
            else if (auto* q = qobject_cast<QTableWidget*>(w)) {
                t += QString::number(q->rowCount()) + QLatin1Char('x') + QString::number(q->currentRow());
                for (int i = 0; i < q->rowCount(); ++i)
                    for (int j = 0; j < q->columnCount(); ++j)
                        if (QTableWidgetItem* it = q->item(i, j))
                            t += QLatin1Char('|') + it->text();
            }
            v << t;
        }
    }
    QWidget* fuoco = QApplication::focusWidget();
    v << s("fuoco ") + (fuoco ? fuoco->objectName() + QLatin1Char('@') + QString::number(quintptr(fuoco)) : QStringLiteral("-"));
    v << s("scritture ") + QString::number(sqlite3_total_changes(archivio().handle()) - scrittureProprie) + s(", stampe ") +
             QString::number(stampati);
    return v;
}

// What changed between two pictures: the first lines that differ, for the report.
QString cambiato(const QStringList& prima, const QStringList& dopo) {
    QStringList d;
    for (int i = 0; i < std::max(prima.size(), dopo.size()) && d.size() < 3; ++i) {
        const QString a = i < prima.size() ? prima[i] : QString(), b = i < dopo.size() ? dopo[i] : QString();
        if (a != b)
            d << QStringLiteral("\"%1\" -> \"%2\"").arg(a.left(80), b.left(80));
    }
    return d.join(s("; "));
}

// A list dropped down: the list's own key (F4, Alt+Down), not the window's.
bool tendinaAperta() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && QLatin1String(top->metaObject()->className()) == QLatin1String("QComboBoxPrivateContainer"))
            return true;
    return false;
}

// A key's button shown grey: its caption (bare or not).
std::optional<QString> spento(Form* f, int tasto) {
    QPushButton* b = f ? f->keyButton(tasto) : nullptr;
    if (!b || tasto == 0 || b->isEnabled() || !b->isVisibleTo(f) || !b->isVisible())
        return std::nullopt;
    return b->text().remove(QLatin1Char('&'));
}

// A key's button as the bar shows it: lit (enabled, shown, with a caption), its caption.
std::optional<QString> acceso(Form* f, int tasto) {
    QPushButton* b = f ? f->keyButton(tasto) : nullptr;
    if (!b || !b->isEnabled() || !b->isVisibleTo(f) || !b->isVisible() || b->text().trimmed().isEmpty())
        return std::nullopt;
    return b->text().remove(QLatin1Char('&'));
}
} // namespace

// --- running a walk ------------------------------------------------------------------------------

// The modal window in front, if any: a box, a dialog, a program window run modally.
QWidget* modale(const QWidget* tranne) {
    if (QWidget* w = QApplication::activeModalWidget(); w && w != tranne)
        return w;
    for (Form* f : forms::openForms())
        if (f->isModal() && f->isVisible() && f != tranne)
            return f;
    return nullptr;
}

namespace {
// The mouse's button let go where it was pressed, or (the press closed the widget) on a window still
// shown: a button the test leaves held is held for the application, which then takes every later
// button drawn down by its Alt+letter for one held by the mouse and waits for none of their clicks.
void lascia(const QPointer<QWidget>& qui, const QPoint& dove) {
    QWidget* su = qui.data();
    if (!su)
        su = QApplication::activeWindow();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!su && top->isVisible())
            su = top;
    if (su)
        QTest::mouseRelease(su, Qt::LeftButton, Qt::NoModifier, qui ? dove : QPoint());
}
} // namespace

// A double click as the window system brings a person's: pressed and let go, then the double
// click and the button let go again. (The test's own double click is the double click alone, its
// button left held, with no click before it for the widget to act on.)
void doppioClic(QWidget* w, const QPoint& dove) {
    QPointer<QWidget> qui(w);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, dove);
    lascia(qui, dove);
    if (!qui)
        return;
    QTest::mouseDClick(qui, Qt::LeftButton, Qt::NoModifier, dove);
    lascia(qui, dove);
}

// A step's end: the boxes answered, and the focus still where it came to rest (the window
// system's focus and activation come back through the X server).
void fermo(Guardiano& g) {
    QWidget* prima = nullptr;
    int fermo = 0;
    attendi(
        [&] {
            QWidget* ora = QApplication::focusWidget();
            fermo = ora == prima ? fermo + 1 : 0;
            prima = ora;
            return fermo >= 3 && !modale(g.inProva);
        });
}

// The card of a registry window opened from the menu on a code typed into its code box.
Form* scheda(Guardiano& g, const char* finestra, const char* codice) {
    if (!util::commands().run(s(finestra)))
        return nullptr;
    Form* f = nullptr;
    if (!attendi([&] { return g.libero() && (f = forms::existing(s(finestra))) && f->isVisible(); }))
        return nullptr;
    QLineEdit* c = nullptr;
    for (const char* nome : {"txtCodice", "TXTCODICE", "txtcodice"})
        if (!c)
            c = f->findChild<QLineEdit*>(s(nome));
    if (!c || !attendi([&] { return c->isEnabled(); }))
        return nullptr;
    passi::inCampo(c);
    passi::scrive(s(codice));
    passi::premi(Qt::Key_Return);
    fermo(g);
    return f;
}

namespace {

int finestreViste = 0; // the modal windows the answers met

// The answers of a step: each box it opens answered by one of its buttons, the customer selector
// by a customer or left, any other window over the document left (Esc).
void rispostePer(Guardiano& g, quint32 x) {
    for (int k = 0; k < 4; ++k) {
        const quint32 scelta = (x >> (2 * k)) + quint32(k);
        g.accoda([scelta](QWidget* w) {
            ++finestreViste;
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                const QList<QAbstractButton*> b = box->buttons();
                if (b.isEmpty())
                    return false;
                QAbstractButton* quale = b[int(scelta % quint32(b.size()))];
                // A number forced over one issued already is a duplicate the person chose, which
                // the archive check rightly names: the walk declines it.
                if (box->text().contains(s("già stat")) && box->text().contains(s("VUOI FORZARE")))
                    if (QAbstractButton* no = box->button(QMessageBox::No))
                        quale = no;
                quale->setFocus();
                QTest::keyClick(quale, Qt::Key_Space);
                return true;
            }
            if (scelta % 2 == 0)
                return Guardiano::sceltaCliente(QStringLiteral("C0001"))(w);
            return false;
        });
    }
}

QString descrivi(const Passo& p) { return descrivi(std::vector<Passo>{p}); }

std::optional<double> cifraMostrata(const QString& t);

const char* const kCodici[] = {"QUAD01"};
const char* const kIncolla[] = {"1.000", "12,50", "3", "0,5", "8001234567890", "2 "};

class Passeggiata {
public:
    Passeggiata(const Finestra& w, const std::vector<Passo>& passi) : w_(w), passi_(passi) {}

    Esito corre() {
        rimetteCampione();
        base_ = posting::verifica::riferimento(archivio());
        velmo::testing::routine::spia(archivio());
        // (the counter's walks: the others move money on roads the ledger does not follow)
        if (QLatin1String(w_.nome) == QLatin1String("banco"))
            libro_.inizia();
        ddtPrima_ = ddtSenzaNumero();
        conformita::messaggiMostrati();
        if (w_.dentro) {
            Guardiano esterno;
            bool aperta = false;
            w_.dentro(esterno, [&](Form* d) {
                aperta = true;
                Guardiano g;
                g.inProva = d;
                cammina(g, d);
            });
            if (!aperta && esito_.caduta < 0)
                esito_ = {0, {Apertura, s("la finestra non si apre (fuoco in ") + passi::fuoco() + s("): ") + passi::visti()}, {}, {}};
            chiude(esterno);
        } else {
            Guardiano g;
            cammina(g, nullptr);
            try {
                chiude(g);
            } catch (const std::exception& e) {
                viola(int(passi_.size()), Eccezione, QString::fromUtf8(e.what()), Passo{Esc, {0, 0, 0}});
            }
        }
        return esito_;
    }

private:
    void cammina(Guardiano& g, Form* modaleInProva) {
        QPointer<Form>& f = finestra_;
        f = modaleInProva;
        for (size_t i = 0; i < passi_.size() && esito_.caduta < 0; ++i) {
            if (modaleInProva && (!f || !f->isVisible()))
                return; // the modal window closed: the walk ends with it
            if (!f || !f->isVisible()) {
                passi::chiudeTutto(g);
                f = w_.apre(g);
                if (!f) {
                    esito_ = {int(i), {Apertura, s("non si apre di nuovo (fuoco in ") + passi::fuoco() + s("): ") + passi::visti()}, {}, {}};
                    return;
                }
                scritta_ = nullptr;
                zero_ = nullptr;
            }
            passo_ = i;
            // An error the window lets out through the event loop ends the walk as a finding.
            try {
                ripulisce(g, f);
                passo(g, f, passi_[i]);
            } catch (const std::exception& e) {
                viola(int(i), Eccezione, QString::fromUtf8(e.what()) + s(" (fuoco in ") + passi::fuoco() + s(")"), passi_[i]);
                return;
            }
            verifica(int(i), passi_[i]);
        }
    }

    // Program windows a step opened beside the walk's window closed, as a person closes them; a
    // menu or a list left dropped down closed with Esc, and the menu bar left.
    void ripulisce(Guardiano& g, Form* f) {
        for (int k = 0; k < 4 && (QApplication::activePopupWidget() ||
                                  qobject_cast<QMenuBar*>(QApplication::focusWidget())); ++k) {
            QWidget* w = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
            QTest::keyClick(w, Qt::Key_Escape);
            fermo(g);
        }
        // The sign-in a step brought up (the next year's archives made): the person signs into
        // the year at work again.
        if (Form* l = forms::existing(s("frmLogin")); l && l->isVisible() && l != f) {
            riaccede(g);
            return;
        }
        bool chiusa = false;
        if (f && f->isModal())
            return; // the windows under it stay as they are
        for (Form* o : forms::openForms())
            if (o != f && o->isVisible() && !o->isModal() && !o->accanto() && o->formName() != QLatin1String("frmMain")) {
                g.siPerDefault = true;
                o->Unload();
                fermo(g);
                g.siPerDefault = false;
                chiusa = true;
            }
        if (chiusa && f && f->isVisible() && !f->isModal()) {
            f->Activate();
            fermo(g);
        }
        conformita::messaggiMostrati();
    }

public:
    // The kinds of step, each as a person takes it in the window `f` (or the one in front of it).
    void tasto(Guardiano&, Form* f, const Passo& p) {
        const int k = int(p.x[0] % 11) + 1;
        segnaTasto(f, k);
        passi::premi(Qt::Key_F1 + k - 1);
    }
    void esc(Guardiano&, Form* f, const Passo&) {
        segnaTasto(f, 0);
        passi::premi(Qt::Key_Escape);
    }
    void invio(Guardiano&, Form*, const Passo&) { passi::premi(Qt::Key_Return); }
    void tab(Guardiano&, Form*, const Passo&) { passi::premi(Qt::Key_Tab); }
    void shiftTab(Guardiano&, Form*, const Passo&) { passi::premi(Qt::Key_Backtab, Qt::ShiftModifier); }
    void cifre(Guardiano&, Form*, const Passo& p) { cifre(p.x, qobject_cast<QLineEdit*>(QApplication::focusWidget())); }
    void cifra(Guardiano& g, Form* f, const Passo& p) {
        QList<QLineEdit*> c;
        for (QLineEdit* e : visibili<QLineEdit>(f))
            if (caselle::segnata(e) && !e->isReadOnly())
                c << e;
        if (c.isEmpty())
            return;
        clicIn(c[int(p.x[0] % quint32(c.size()))], p.x[1]);
        fermo(g);
        cifre({p.x[2], p.x[1], p.x[0]}, qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    }
    void lettere(Guardiano&, Form*, const Passo& p) {
        static const char* const parole[] = {"a", "Rossi", "x1", "ZZ"};
        passi::scrive(s(parole[p.x[0] % std::size(parole)]));
        segnaScritta();
    }
    void scansione(Guardiano&, Form*, const Passo& p) {
        passi::scrive(s(kCodici[p.x[0] % std::size(kCodici)]));
        passi::premi(Qt::Key_Return);
    }
    void incolla(Guardiano&, Form*, const Passo& p) {
        QApplication::clipboard()->setText(s(kIncolla[p.x[0] % std::size(kIncolla)]));
        if (p.x[1] % 2)
            passi::premi(Qt::Key_Insert, Qt::ShiftModifier);
        else
            passi::premi(Qt::Key_V, Qt::ControlModifier);
        segnaScritta();
    }
    void clicScheda(Guardiano&, Form* f, const Passo& p) {
        const QList<QTabWidget*> t = visibili<QTabWidget>(f);
        if (t.isEmpty())
            return;
        QTabWidget* schede = t[int(p.x[0] % quint32(t.size()))];
        const int i = int(p.x[1] % quint32(schede->count()));
        if (schede->isTabEnabled(i))
            QTest::mouseClick(schede->tabBar(), Qt::LeftButton, Qt::NoModifier, schede->tabBar()->tabRect(i).center());
    }
    void clicCasella(Guardiano&, Form* f, const Passo& p) {
        const QList<QLineEdit*> c = visibili<QLineEdit>(f);
        if (c.isEmpty())
            return;
        QLineEdit* e = c[int(p.x[0] % quint32(c.size()))];
        premuto_ = s("clic ") + e->objectName();
        clicIn(e, p.x[1]);
    }
    void clicRiga(Guardiano&, Form* f, const Passo& p) {
        QList<QTableWidget*> piene;
        for (QTableWidget* w : visibili<QTableWidget>(f))
            if (w->rowCount() > 0)
                piene << w;
        if (piene.isEmpty())
            return;
        QTableWidget* l = piene[int(p.x[0] % quint32(piene.size()))];
        const int riga = int(p.x[1] % quint32(l->rowCount()));
        l->scrollTo(l->model()->index(riga, 0));
        const QRect r = l->visualRect(l->model()->index(riga, 0));
        if (p.x[2] % 4 == 0)
            doppioClic(l->viewport(), r.center());
        else
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    void clicTasto(Guardiano&, Form* f, const Passo& p) {
        Form* a = inFronte(f);
        QList<int> lit;
        for (int k = 0; k <= 11; ++k)
            if (acceso(a, k))
                lit << k;
        if (lit.isEmpty())
            return;
        const int k = lit[int(p.x[0] % quint32(lit.size()))];
        segnaTasto(f, k);
        // Pressed, the button takes the keyboard and the box left may complete itself (an empty
        // quantity becomes 1): the row the click writes is what the boxes show as it is let go.
        QPointer<QWidget> b = a->keyButton(k);
        if (!b)
            return;
        const QPoint centro = b->rect().center();
        QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, centro);
        if (mostrata_ && b)
            mostrata_.emplace(a);
        lascia(b, centro);
    }
    void sopra(Guardiano& g, Form* f, const Passo& p) {
        static const char* const sopra[] = {"frmClienti", "frmArticoli", "frmFornitori"};
        const QString nome = s(sopra[p.x[0] % std::size(sopra)]);
        if (!f || f->isModal() || f->formName() == nome || !util::commands().run(nome))
            return;
        // The command has run whole: a window that refused to open has said why and is gone.
        fermo(g);
        Form* o = forms::existing(nome);
        if (!o || !attendi([&] { return !modale(g.inProva) && (o = forms::existing(nome)) && o->isVisible(); }))
            return;
        fermo(g);
        passi::premi(Qt::Key_Escape);
        fermo(g);
        if (o->isVisible())
            o->Unload();
    }

    // Keys typed ahead through the X server: a key that sets the window working, then a few more
    // before it is done, which wait in the queue and reach whatever has the keyboard then.
    void avanti(Guardiano&, Form* f, const Passo& p) {
        static const int primi[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3,  Qt::Key_F4,     Qt::Key_F5,     Qt::Key_F6,
                                    Qt::Key_F7, Qt::Key_F8, Qt::Key_F9,  Qt::Key_F10,    Qt::Key_F11,    Qt::Key_Return,
                                    Qt::Key_Escape, Qt::Key_Tab};
        static const int poi[] = {Qt::Key_1, Qt::Key_2, Qt::Key_5, Qt::Key_Comma, Qt::Key_Return, Qt::Key_Tab,
                                  Qt::Key_Escape, Qt::Key_F4, Qt::Key_F9, Qt::Key_Backspace};
        std::vector<tastiera_x::Battuta> v{{primi[p.x[0] % std::size(primi)]}};
        for (quint32 k = 0; k <= p.x[1] % 3; ++k)
            v.push_back({poi[(p.x[1] / 3 + k * 7 + p.x[2]) % std::size(poi)]});
        // The keys of the run, by name: a key the window's table has take a typed figure is one of them.
        premuto_ = s("avanti");
        for (const tastiera_x::Battuta& b : v)
            premuto_ += QLatin1Char(' ') + QKeySequence(b.tasto).toString();
        // What the keys type into a box is read as they go: a later key of the run may take it
        // (a save shows the box again as stored), and what was typed is still what it shows.
        // A Backspace among them takes the figure back, as a single one does: what the box then
        // shows is its own rule for what is left.
        const bool cancella = std::any_of(v.begin(), v.end(), [](const tastiera_x::Battuta& b) { return b.tasto == Qt::Key_Backspace; });
        std::vector<QMetaObject::Connection> lette;
        for (QLineEdit* e : visibili<QLineEdit>(f))
            if (caselle::segnata(e))
                lette.push_back(QObject::connect(e, &QLineEdit::textChanged, e, [this, e, cancella] {
                    if (e != QApplication::focusWidget())
                        return;
                    if (cancella && scritta_.data() == e && !caselle::digitata(e))
                        scritta_ = nullptr;
                    segnaScritta();
                }));
        if (tastiera_x::batte(v))
            quiete();
        for (const QMetaObject::Connection& c : lette)
            QObject::disconnect(c);
        segnaScritta();
    }
    // A key that edits or moves in a box: Backspace, Delete, the arrows, Home, End, Space.
    void modifica(Guardiano&, Form* f, const Passo& p) {
        static const int tasti[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                                    Qt::Key_End,       Qt::Key_Space,  Qt::Key_Up,   Qt::Key_Down};
        // Space on a key's button clicks it.
        if (Form* a = inFronte(f))
            for (int k = 0; k <= 11; ++k)
                if (a->keyButton(k) && a->keyButton(k) == QApplication::focusWidget() && tasti[p.x[0] % std::size(tasti)] == Qt::Key_Space)
                    segnaTasto(f, k);
        const int tasto = tasti[p.x[0] % std::size(tasti)];
        passi::premi(tasto);
        // The figure typed taken back by Backspace or Delete: what the box shows then is its own
        // rule for what is left, no figure typed.
        if ((tasto == Qt::Key_Backspace || tasto == Qt::Key_Delete) && scritta_ &&
            scritta_.data() == QApplication::focusWidget() && !caselle::digitata(scritta_))
            scritta_ = nullptr;
        segnaScritta();
    }
    // The Alt+letter a caption shows (a key's button, a label's box, a check box, a page), through
    // the X server as the keyboard sends it; a key's, lit or grey, judged as the key.
    void alt(Guardiano&, Form* f, const Passo& p) {
        Form* a = inFronte(f);
        if (!a)
            return;
        struct Voce {
            int tasto;
            int bottone;                         // the key's number, -1 for any other control
            QAbstractButton* pulsante = nullptr; // any other button
        };
        std::vector<Voce> voci;
        auto aggiunge = [&](const QString& testo, int bottone, QAbstractButton* pulsante = nullptr) {
            const QKeySequence m = QKeySequence::mnemonic(testo);
            if (m.isEmpty())
                return;
            const int k = m[0].key();
            if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
                voci.push_back({k, bottone, pulsante});
        };
        for (int k = 0; k <= 11; ++k)
            if (QPushButton* b = a->keyButton(k); b && b->isVisible())
                aggiunge(b->text(), k);
        auto chiave = [a](QAbstractButton* b) {
            for (int k = 0; k <= 11; ++k)
                if (a->keyButton(k) == b)
                    return true;
            return false;
        };
        for (QAbstractButton* b : a->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && !chiave(b))
                aggiunge(b->text(), -1, b);
        for (QLabel* l : a->findChildren<QLabel*>())
            if (l->isVisible() && l->buddy())
                aggiunge(l->text(), -1);
        for (QTabWidget* t : a->findChildren<QTabWidget*>())
            if (t->isVisible())
                for (int i = 0; i < t->count(); ++i)
                    aggiunge(t->tabText(i), -1);
        if (voci.empty())
            return;
        const Voce v = voci[p.x[0] % voci.size()];
        // A letter two lit captions share (the registries' "&F10" and "&F11") is no one key's: it
        // moves the keyboard between them and presses neither, and the key is not judged by it. A
        // grey key's letter ties with none: the letter is the one lit's (the invoice foot's "F&1
        // Inserisce pagamenti" beside a grey "F1&1"), and with every one grey the key chosen is
        // judged as grey.
        std::vector<Voce> vive;
        for (const Voce& w : voci)
            if (w.tasto == v.tasto && (w.bottone < 0 || a->keyButton(w.bottone)->isEnabled()))
                vive.push_back(w);
        const std::optional<Voce> data = vive.size() == 1 ? std::optional<Voce>(vive[0])
                                         : vive.empty()   ? std::optional<Voce>(v)
                                                          : std::nullopt;
        if (data && data->bottone > 0)
            segnaTasto(f, data->bottone);
        altInCasella_ = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
        // A button's Alt+letter presses it for a moment before it clicks: the program settled has
        // had the click too (quiete waits for a button drawn down).
        if (!tastiera_x::batte({{v.tasto, Qt::AltModifier}}))
            return;
        quiete();
    }

    // A check box or a radio button clicked.
    void spunta(Guardiano&, Form* f, const Passo& p) {
        QList<QAbstractButton*> c;
        for (QCheckBox* b : visibili<QCheckBox>(f))
            c << b;
        for (QRadioButton* b : visibili<QRadioButton>(f))
            c << b;
        if (!c.isEmpty())
            QTest::mouseClick(c[int(p.x[0] % quint32(c.size()))], Qt::LeftButton);
    }
    // A list dropped down by its arrow and an entry picked in it with the keys.
    void tendina(Guardiano&, Form* f, const Passo& p) {
        QList<QComboBox*> c;
        for (QComboBox* b : visibili<QComboBox>(f))
            if (b->count() > 0)
                c << b;
        if (c.isEmpty())
            return;
        QComboBox* b = c[int(p.x[0] % quint32(c.size()))];
        premuto_ = s("scelta ") + b->objectName();
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(b->width() - 6, b->height() / 2));
        if (!attendi([b] { return b->view()->isVisible(); }))
            return;
        for (quint32 k = 0; k < p.x[1] % 4; ++k)
            QTest::keyClick(b->view(), Qt::Key_Down);
        QTest::keyClick(b->view(), Qt::Key_Return);
        // An entry the list would not take leaves it down: closed as a person closes it.
        if (b && b->view()->isVisible())
            QTest::keyClick(b->view(), Qt::Key_Escape);
    }
    // A text pasted with the middle button, from what was selected.
    void mezzo(Guardiano&, Form* f, const Passo& p) {
        QList<QLineEdit*> c;
        for (QLineEdit* e : visibili<QLineEdit>(f))
            if (!e->isReadOnly())
                c << e;
        if (c.isEmpty())
            return;
        QLineEdit* e = c[int(p.x[0] % quint32(c.size()))];
        QApplication::clipboard()->setText(s(kIncolla[p.x[1] % std::size(kIncolla)]), QClipboard::Selection);
        QTest::mouseClick(e, Qt::MiddleButton, Qt::NoModifier, e->rect().center());
        segnaScritta();
    }
    // The card of the document's article, customer or supplier changed and saved while the
    // document stays open, then closed.
    void cambia(Guardiano& g, Form* f, const Passo& p) {
        struct Carta {
            const char* finestra;
            const char* codice;
            const char* casella;
            const char* testo;
        };
        static const Carta carte[] = {{"frmArticoli", "QUAD01", "txtlist1", "9,90"},
                                      {"frmArticoli", "QUAD01", "Txtdes", " nuovo"},
                                      {"frmClienti", "C0001", "TXTVIA", " 2"},
                                      {"frmFornitori", "F0001", "TXTVIA", " 3"}};
        const Carta& c = carte[p.x[0] % std::size(carte)];
        Form* aperta = forms::existing(s(c.finestra));
        if (!f || f->isModal() || f->formName() == QLatin1String(c.finestra) || (aperta && aperta->isVisible()))
            return;
        // The card opened with no answer waiting; the step's answers are for its save.
        g.svuota();
        Form* o = scheda(g, c.finestra, c.codice);
        if (!o)
            return;
        rispostePer(g, p.x[2]);
        if (auto* e = o->findChild<QLineEdit*>(s(c.casella)); e && e->isVisible() && e->isEnabled()) {
            QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(e->width() - 4, e->height() / 2));
            fermo(g);
            // A figure typed over, a text added to.
            if (caselle::segnata(e))
                e->selectAll();
            else
                QTest::keyClick(e, Qt::Key_End);
            passi::scrive(s(c.testo));
            passi::premi(Qt::Key_F4);
            fermo(g);
        }
        // Left as a person leaves it: Esc until it closes (a card shown goes back to its search).
        for (int k = 0; k < 3 && o->isVisible(); ++k) {
            passi::premi(Qt::Key_Escape);
            fermo(g);
        }
        if (o->isVisible())
            o->Unload();
        fermo(g);
    }
    // A document of the window called up by its number in the search box; at times one that
    // another workstation holds (its question answered as drawn), which it then lets go.
    void richiama(Guardiano& g, Form* f, const Passo& p) {
        Form* a = inFronte(f);
        qint64 numero = 0;
        if (!mie_.empty())
            numero = *std::next(mie_.begin(), long(p.x[0] % mie_.size()));
        else
            numero = archivio()
                         .scalar(s("SELECT MAX(OPERAZIONE) FROM (SELECT OPERAZIONE FROM vlm_01t UNION ALL "
                                   "SELECT OPERAZIONE FROM vlm_01tb UNION ALL SELECT OPERAZIONE FROM vlm_pr)"))
                         .toLongLong();
        chiama(g, a, numero, p.x[1] % 3 == 0);
    }

    // A document of the window where it joins others, called up by its number; a row of its list
    // selected (the one taken back) and a key of the row pressed, judged as a key is.
    void giunto(Guardiano& g, Form* f, const Passo& p) {
        Form* a = inFronte(f);
        const qint64 numero = a ? documentoGiunto(*a, int(p.x[1] % 3), p.x[0]) : 0;
        if (numero <= 0 || !chiama(g, a, numero, false, true))
            return;
        a = inFronte(f);
        // The document's rows: the list that shows one taken back, or the rows' list ("COrpo"), or
        // the longest of the window; its page shown.
        auto peso = [](QTableWidget* w) {
            for (int i = 0; i < w->rowCount(); ++i)
                for (int j = 0; j < w->columnCount(); ++j)
                    if (QTableWidgetItem* it = w->item(i, j); it && it->text().trimmed() == s("Eliminato"))
                        return 2;
            return w->objectName().compare(s("COrpo"), Qt::CaseInsensitive) == 0 ? 1 : 0;
        };
        QTableWidget* righe = nullptr;
        for (QTableWidget* w : a ? a->findChildren<QTableWidget*>() : QList<QTableWidget*>())
            if (w->isEnabled() && w->rowCount() > 0 &&
                (!righe || peso(w) > peso(righe) || (peso(w) == peso(righe) && w->rowCount() > righe->rowCount())))
                righe = w;
        if (!righe)
            return;
        allaPagina(g, a, righe);
        if (!righe->isVisible())
            return;
        int riga = int(p.x[0] % quint32(righe->rowCount()));
        for (int i = 0; i < righe->rowCount() && p.x[1] % 3 == 0; ++i)
            for (int j = 0; j < righe->columnCount(); ++j)
                if (QTableWidgetItem* it = righe->item(i, j); it && it->text().trimmed() == s("Eliminato"))
                    riga = i;
        righe->scrollTo(righe->model()->index(riga, 0));
        const QRect r = righe->visualRect(righe->model()->index(riga, 0));
        if (p.x[2] % 2)
            doppioClic(righe->viewport(), r.center());
        else
            QTest::mouseClick(righe->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        fermo(g);
        // What the click told (the row's article under its minimum stock) is the click's: the key
        // is judged by what it does itself.
        conformita::messaggiMostrati();
        modaliPrima_ = finestreViste + int(g.chiuse.size());
        static const int tasti[] = {Qt::Key_F1, Qt::Key_F3, Qt::Key_F4, Qt::Key_Return};
        const int tasto = tasti[(p.x[2] / 2) % std::size(tasti)];
        if (tasto != Qt::Key_Return)
            segnaTasto(f, tasto - Qt::Key_F1 + 1);
        mostrata_.emplace(inFronte(f));
        rispostePer(g, p.x[2]);
        passi::premi(tasto);
    }

    // A collection above what is owed: the counter's amount collected over what is left to
    // collect; an open item of the journal's F8 collected over its residual, the choice ended and
    // the entry saved.
    void oltre(Guardiano& g, Form* f, const Passo& p) {
        Form* a = inFronte(f);
        if (!a)
            return;
        const int sopra = 1 + int(p.x[0] % 500);
        auto* pagato = a->findChild<QLineEdit*>(s("txtpagato"));
        if (pagato && pagato->isVisible() && pagato->isEnabled() && !pagato->isReadOnly()) {
            auto* dovuto = a->findChild<QLineEdit*>(s("txtdaincass"));
            const double resta = dovuto ? cifraMostrata(dovuto->text()).value_or(0) : 0;
            clicIn(pagato, 2);
            fermo(g);
            pagato->selectAll();
            const QString importo = QString::number(int(std::ceil(std::max(resta, 0.0))) + sopra);
            libro_.digitato(importo);
            passi::scrive(importo);
            passi::premi(Qt::Key_Return);
            return;
        }
        const std::optional<QString> f8 = acceso(a, 8);
        if (!f8 || !f8->contains(s("partite aperte")))
            return;
        g.svuota();
        g.accoda([&g, sopra](QWidget* w) {
            auto* h = qobject_cast<Form*>(w);
            auto* lista = h && h->formName() == QLatin1String("frmHelp") ? h->findChild<QTreeView*>(s("LISTA")) : nullptr;
            if (!lista || !lista->model())
                return false;
            QAbstractItemModel* m = lista->model();
            for (int r = 0; r < m->rowCount(); ++r) {
                const std::optional<double> residuo = cifraMostrata(m->index(r, 8).data().toString());
                if (!residuo || *residuo <= 0)
                    continue;
                const QString importo = QString::number(int(std::ceil(*residuo)) + sopra);
                // The amount asked for, then the choice ended by F5.
                g.accoda([importo](QWidget* w) {
                    auto* d = qobject_cast<QInputDialog*>(w);
                    if (!d)
                        return false;
                    d->setTextValue(importo);
                    d->accept();
                    return true;
                });
                const QRect c = lista->visualRect(m->index(r, 0));
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, c.center());
                quiete();
                break;
            }
            if (QPushButton* b = h->keyButton(5); b && b->isEnabled())
                b->click();
            if (h->isVisible())
                h->Unload();
            return true;
        });
        passi::premi(Qt::Key_F8);
        fermo(g);
        g.svuota();
        rispostePer(g, p.x[2]);
        passi::premi(Qt::Key_F4);
    }

    // A sign-in after the program was killed: the archive as the kill left it (every write made,
    // no window's closing), the windows gone, the person signing in again into the same year.
    // Whatever the kill left half done is whole once the sign-in is over.
    void riaccesso(Guardiano& g, Form* f, const Passo& p) {
        // A modal window's caller waits on it below the walk: closing every window would delete
        // that caller under its own running code, which a kill never returns to.
        if (w_.dentro || (f && f->isModal()) || modale(g.inProva))
            return;
        g.svuota();
        const QString copia = QDir::temp().filePath(QStringLiteral("passeggiate-%1.db").arg(QCoreApplication::applicationPid()));
        QFile::remove(copia);
        if (!copiaArchivio(copia, true))
            return;
        passi::chiudeTutto(g);
        const bool rimesso = copiaArchivio(copia, false);
        QFile::remove(copia);
        if (!rimesso) {
            viola(int(passo_), Eccezione, s("l'archivio lasciato dalla chiusura forzata non si rimette"), p);
            return;
        }
        if (!riaccede(g)) {
            viola(int(passo_), Apertura, s("l'accesso dopo la chiusura forzata non riesce: ") + passi::visti(), p);
            return;
        }
        if (const QString d = difetti(base_, w_.ordiniAMano, true); !d.isEmpty()) {
            viola(int(passo_), Archivio, s("dopo l'accesso: ") + d, p);
            base_ = posting::verifica::riferimento(archivio());
        }
    }

private:
    // One step: its answers queued, the step taken, the program settled.
    void passo(Guardiano& g, Form* f, const Passo& p);

    // The page of `a` that holds `w` shown by a click on its tab, where `w` is out of sight.
    void allaPagina(Guardiano& g, Form* a, QWidget* w) {
        QTabWidget* t = w->isVisible() ? nullptr : a->findChild<QTabWidget*>();
        for (int i = 0; t && t->isVisible() && i < t->count(); ++i)
            if (t->widget(i)->isAncestorOf(w) && t->isTabEnabled(i)) {
                QTest::mouseClick(t->tabBar(), Qt::LeftButton, Qt::NoModifier, t->tabBar()->tabRect(i).center());
                fermo(g);
                return;
            }
    }

    // The document `numero` called up in the search box of `a`; with `altra`, held meanwhile by
    // another workstation (its question answered as drawn), which then lets it go. False: no
    // search box.
    bool chiama(Guardiano& g, Form* a, qint64 numero, bool altra, bool allaTestata = false) {
        auto* ricerca = a ? a->findChild<QLineEdit*>(s("TXTTESTricerca")) : nullptr;
        // The page that shows the search box reached by its tab, as a person goes back to it.
        if (ricerca && allaTestata)
            allaPagina(g, a, ricerca);
        if (!ricerca || !ricerca->isVisible() || !ricerca->isEnabled() || numero <= 0)
            return false;
        if (altra)
            for (const char* t : {"vlm_01t", "vlm_01tb", "vlm_pr"})
                archivio().execute(QStringLiteral("UPDATE %1 SET STATUS = 1, STATUS_UTENTE = 'ALTRO' WHERE OPERAZIONE = ? AND "
                                                  "NOT COALESCE(STATUS, 0)")
                                       .arg(QLatin1String(t)),
                                   {numero});
        QTest::mouseClick(ricerca, Qt::LeftButton);
        fermo(g);
        ricerca->selectAll();
        passi::scrive(QString::number(numero));
        passi::premi(Qt::Key_Return);
        fermo(g);
        g.svuota();
        fermo(g);
        // The other workstation lets it go (a document taken over stays with this one).
        if (altra)
            for (const char* t : {"vlm_01t", "vlm_01tb", "vlm_pr"})
                archivio().execute(
                    QStringLiteral("UPDATE %1 SET STATUS = 0, STATUS_UTENTE = '' WHERE STATUS_UTENTE = 'ALTRO'").arg(QLatin1String(t)));
        return true;
    }

    // A document of the window's kind where documents join, drawn by `x`: `quale` 0 one holding a
    // row taken back, 1 one with rows taken into another or invoiced, 2 one made from others'
    // rows. 0: none.
    static qint64 documentoGiunto(Form& a, int quale, quint32 x) {
        // The window's tables as its opener names them, among the archive's document tables.
        const QString testate = a.property("ARK_TVEN").toString().trimmed().toLower();
        const QString righe = a.property("ARK_CVEN").toString().trimmed().toLower();
        static const QStringList tabelle{s("vlm_01t"), s("vlm_01tb"), s("vlm_pr")};
        static const QStringList diRighe{s("vlm_01c"), s("vlm_01cb"), s("vlm_prc")};
        if (!tabelle.contains(testate) || diRighe.indexOf(righe) != tabelle.indexOf(testate))
            return 0;
        static const char* const condizioni[] = {
            "c.TQUA = 'RE'",
            "COALESCE(c.OPE_ACQU, 0) <> 0",
            "t.OPERAZIONE IN (SELECT OPE_ACQU FROM vlm_01c UNION SELECT OPE_ACQU FROM vlm_01cb UNION "
            "SELECT OPEFATDIF FROM vlm_01c UNION SELECT OPEFATDIF FROM vlm_01cb)"};
        std::vector<qint64> v;
        db::Recordset r = archivio().openRecordset(
            QStringLiteral("SELECT DISTINCT t.OPERAZIONE FROM %1 t JOIN %2 c ON c.OPERAZIONE = t.OPERAZIONE WHERE t.TIPO = ? "
                           "AND %3 ORDER BY 1")
                .arg(testate, righe, QLatin1String(condizioni[quale])),
            {a.property("TI_PO").toString().trimmed()});
        for (; !r.EOF_(); r.MoveNext())
            v.push_back(r.field(0).toLong());
        return v.empty() ? 0 : v[x % v.size()];
    }

    // What the bar shows before a key; a lit key is judged by what it does.
    void segnaTasto(Form* f, int k) {
        premuto_ = FunctionKeyBar::keyName(k);
        if (QPushButton* b = inFronte(f) ? inFronte(f)->keyButton(k) : nullptr)
            premuto_ += QStringLiteral(" \"%1\"%2").arg(b->text().remove(QLatin1Char('&')), b->isEnabled() ? QString() : s(" spento"));
        if (auto c = acceso(inFronte(f), k)) {
            for (const char* fermo : kPossonoNonCambiare)
                if (c->contains(s(fermo)))
                    return;
            muto_ = QStringLiteral("%1 \"%2\"").arg(FunctionKeyBar::keyName(k), *c);
            prima_ = quadro();
        } else if (auto g = spento(inFronte(f), k)) {
            spento_ = QStringLiteral("%1 \"%2\"").arg(FunctionKeyBar::keyName(k), *g);
            spentoDa_ = passi::fuoco();
            prima_ = quadro();
        }
    }

    // A click into a box at its start, middle or end; a figure box showing the window's 0 noted.
    void clicIn(QLineEdit* e, quint32 x) {
        const QRect r = e->rect();
        const QPoint dove = x % 3 == 0 ? QPoint(4, r.center().y())
                            : x % 3 == 1 ? r.center()
                                         : QPoint(r.width() - 4, r.center().y());
        const bool zero = caselle::segnata(e) && !caselle::digitata(e) && e->isEnabled() && !e->isReadOnly() &&
                          caselle::valore(e) && *caselle::valore(e) == vb::Currency();
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, dove);
        zero_ = zero ? e : nullptr;
    }

    // One to four digits, a comma among them at times, typed where the focus is.
    void cifre(const std::array<quint32, 3>& x, QLineEdit* lineaFuoco) {
        QString t = QString::number(x[0] % 10000);
        t = t.left(int(x[1] % 4) + 1);
        if (x[1] % 5 == 0 && t.size() > 1)
            t.insert(1, QLatin1Char(','));
        // A box showing the window's "0", clicked into: the digits are the figure.
        const bool sulloZero = zero_ && lineaFuoco == zero_;
        passi::scrive(t);
        if (sulloZero)
            attesoZero_ = t;
        segnaScritta();
    }

    // The window the person works in: the walk's, or a window a step brought over it.
    static Form* inFronte(Form* f) {
        Form* a = forms::activeForm();
        if (!a || !a->isVisible() || a->formName() == QLatin1String("frmMain") || (f && f->isModal()))
            return f;
        return a;
    }

    template <class W>
    static QList<W*> visibili(Form* f) {
        Form* a = inFronte(f);
        QList<W*> v;
        if (!a)
            return v;
        for (W* w : a->findChildren<W*>())
            if (w->isVisible() && w->isEnabled() && !w->window()->isHidden())
                v << w;
        return v;
    }

    // The page shown of the window in front ("-" without pages).
    static QString pagina() {
        Form* a = forms::activeForm();
        QTabWidget* t = a ? a->findChild<QTabWidget*>() : nullptr;
        return t ? QString::number(t->currentIndex()) : s("-");
    }

    // The figure box the person typed into last, and what it showed then.
    void segnaScritta() {
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (e && caselle::segnata(e) && caselle::digitata(e)) {
            scritta_ = e;
            testoScritto_ = e->text();
            dettoScritta_ = false;
        }
    }

    void viola(int i, Controllo c, const QString& testo, const Passo& p) {
        if (const Nota* n = nota(s(w_.nome), c, testo, inFronte(finestra_))) {
            esito_.note << QStringLiteral("%1 (%2, atteso da %3): %4").arg(QLatin1String(kNomiControlli[c]), descrivi(p),
                                                                          QLatin1String(n->voce), testo);
            return;
        }
        if (esito_.caduta < 0)
            esito_ = {i, {c, testo}, esito_.note, ultimiMessaggi_};
    }

    // After a step: its messages noted, then every check of the table `kGiudizi`.
    void verifica(int i, const Passo& p);

public:
    // The checks after every step; `detto_`: a message or a window told the person something.
    void archivioQuadra(int i, const Passo& p) {
        if (const QString d = difetti(base_, w_.ordiniAMano); !d.isEmpty()) {
            viola(i, Archivio, d, p);
            base_ = posting::verifica::riferimento(archivio());
        }
    }
    // The counter's money is what the walk's ledger holds (before the whole routine's check takes
    // the step's documents).
    void libroQuadra(int i, const Passo& p) {
        // (a sign-in after a kill may put right what the kill left, unseen: the ledger starts again)
        if (p.tipo == Riaccesso) {
            libro_.riparte();
            return;
        }
        libro_.tasto(premuto_);
        if (const QStringList l = libro_.dopoIlPasso(tenute(), false); !l.isEmpty())
            viola(i, Libro, l.join(QLatin1Char('\n')), p);
    }
    // Every document the step wrote, once no window holds it, is what its whole routine makes of
    // its rows.
    void routineIntera(int i, const Passo& p) {
        if (const QString d = confrontaRoutine(tenute()); !d.isEmpty())
            viola(i, Routine, d, p);
    }
    // The delivery notes the window let go.
    void ddtNumerati(int i, const Passo& p) {
        std::set<qint64> nuovi;
        for (qint64 o : ddtSenzaNumero())
            if (!ddtPrima_.count(o))
                nuovi.insert(o);
        if (nuovi.empty())
            return;
        QStringList n;
        for (qint64 o : nuovi)
            n << QString::number(o);
        viola(i, DdtSenzaNumero, s("operazioni ") + n.join(s(", ")) + s(": merce consegnata, nessun numero o data"), p);
        ddtPrima_.insert(nuovi.begin(), nuovi.end());
    }
    // A key shown grey does nothing, pressed (a list's own drop-down aside).
    void spentoNonAgisce(int i, const Passo& p) {
        if (!spento_ || tendinaAperta())
            return;
        // A figure box refuses Alt and a letter with its own message, whatever key the letter is of.
        if (altInCasella_ && detto_ && ultimiMessaggi_ == QStringList{s("Inserire valore numerico")})
            return;
        const QStringList dopo = quadro();
        if (!detto_ && dopo == prima_)
            return;
        viola(i, TastoSpento,
              *spento_ + s(" spento fa qualcosa (premuto in ") + spentoDa_ + s(", fuoco in ") + passi::fuoco() + s(") a pagina ") +
                  pagina() + s(": ") +
                  (detto_ ? ultimiMessaggi_.join(s(" | ")) + (finestraOra_ ? s(" una finestra") : QString()) : cambiato(prima_, dopo)),
              p);
    }
    // At rest the keyboard is in the window the person works in, in a control shown and enabled.
    void fuocoAlSuoPosto(int i, const Passo& p) {
        Form* a = inFronte(finestra_);
        // A menu or a list dropped down holds the keyboard while it is open; a modal window other
        // than the one walked, its own. The modal window walked takes the keys with the focus on
        // none of its controls; a control of the window under it does not.
        const bool modaleInProva = QApplication::activeModalWidget() && QApplication::activeModalWidget() == a;
        if (modaleInProva && !QApplication::focusWidget())
            return;
        if (!a || !a->isVisible() || !a->isEnabled() ||
            (QApplication::activeModalWidget() && !modaleInProva) ||
            QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(QApplication::focusWidget()))
            return;
        // A message box just closed: the window system gives the window back its activation, and
        // with it the keyboard, through the X server, later on a busy machine.
        if (!QApplication::focusWidget())
            attendi([] { return QApplication::focusWidget() != nullptr; });
        QWidget* w = QApplication::focusWidget();
        if (w && w->isVisible() && w->isEnabled() && (w == a || a->isAncestorOf(w)))
            return;
        viola(i, Fuoco,
              s("il fuoco e' in ") + (w ? w->objectName() + s(" di ") + w->window()->objectName() +
                                              (w->isVisible() ? QString() : s(", nascosta")) +
                                              (w->isEnabled() ? QString() : s(", spenta"))
                                        : s("nessun controllo")) +
                  s(", non in ") + a->formName() + s(" a pagina ") + pagina(),
              p);
    }
    // The totals a document shows are those its stored header holds (which the archive check holds
    // to its rows): judged on the boxes shown, at rest.
    void totaliMostrati(int i, const Passo& p);
    // A row written by a key holds what its boxes showed just before it.
    void rigaComeMostrata(int i, const Passo& p) {
        if (!mostrata_)
            return;
        const QString d = mostrata_->giudica(detto_);
        mostrata_.reset();
        if (!d.isEmpty())
            viola(i, RigaScritta, premuto_ + s(" (fuoco in ") + passi::fuoco() + s("): ") + d, p);
    }
    void tastoAgisce(int i, const Passo& p) {
        if (muto_ && !detto_ && quadro() == prima_)
            viola(i, TastoMuto, *muto_ + s(" acceso non fa nulla (fuoco in ") + passi::fuoco() + s(") a pagina ") + pagina(), p);
    }
    // The box showing the window's 0: the digits typed are the figure.
    void zeroSostituito(int i, const Passo& p) {
        if (attesoZero_ && zero_) {
            const caselle::Regola* r = caselle::regola(zero_);
            const auto atteso = r ? caselle::leggeCifra(*attesoZero_, *r).valore : std::nullopt;
            const auto ha = caselle::valore(zero_);
            if (r && atteso && !detto_ && ha != atteso)
                viola(i, CasellaCifre,
                      QStringLiteral("%1 mostrava 0, cliccata e digitato \"%2\": mostra \"%3\"")
                          .arg(zero_->objectName(), *attesoZero_, zero_->text()),
                      p);
        }
        if (p.tipo != ClicCasella)
            zero_ = nullptr;
        attesoZero_.reset();
    }
    // The figure box left holds what was typed.
    void casellaTiene(int i, const Passo& p) {
        QWidget* fuoco = QApplication::focusWidget();
        // The typed figure a key took as its input.
        for (const CifraPresa& c : cifrePrese)
            if (scritta_ && !premuto_.isEmpty() && QLatin1String(w_.nome) == QLatin1String(c.finestra) &&
                premuto_.contains(s(c.tasto)) && scritta_->objectName() == QLatin1String(c.casella))
                scritta_ = nullptr;
        // A click back into the box typed into that empties it (a row's figures do) takes the
        // typing back: what it holds then is the window's rule for an empty box. So does a row of
        // a list clicked, whose figures the row's boxes then show.
        if ((p.tipo == ClicCasella || p.tipo == ClicRiga) && scritta_ && fuoco == scritta_.data() &&
            scritta_->text() != testoScritto_)
            scritta_ = nullptr;
        if (!scritta_ || fuoco == scritta_.data())
            return;
        const bool lascia = p.tipo == Tab || p.tipo == ShiftTab || p.tipo == ClicCasella || p.tipo == ClicScheda ||
                            (p.tipo == Invio && !scritta_->text().trimmed().isEmpty());
        const caselle::Regola* r = caselle::regola(scritta_);
        // An emptied box holds no figure typed: what it shows on leaving is the window's rule.
        if (lascia && r && !dettoScritta_ && scritta_->isVisible() && !testoScritto_.trimmed().isEmpty()) {
            const auto atteso = caselle::leggeCifra(testoScritto_, *r).valore;
            const auto ha = caselle::valore(scritta_);
            if (atteso != ha)
                viola(i, CasellaCifre,
                      QStringLiteral("%1: digitato \"%2\", lasciata mostra \"%3\" senza un messaggio")
                          .arg(scritta_->objectName(), testoScritto_, scritta_->text()),
                      p);
        }
        scritta_ = nullptr;
    }

private:
    // The walk's end: every window closed (its questions answered Sì), then what it left judged.
    void chiude(Guardiano& g) {
        passi::chiudeTutto(g);
        // What the closing said, told with a window that stays.
        ultimiMessaggi_.clear();
        for (const conformita::Messaggio& m : conformita::messaggiMostrati())
            ultimiMessaggi_ << m.testo;
        const int fine = int(passi_.size());
        const Passo chiusura{Esc, {0, 0, 0}};
        if (const QString d = difetti(base_, w_.ordiniAMano, true); !d.isEmpty())
            viola(fine, Archivio, d, chiusura);
        if (const QStringList l = libro_.dopoIlPasso({}, true); !l.isEmpty())
            viola(fine, Libro, l.join(QLatin1Char('\n')), chiusura);
        if (const QString d = confrontaRoutine(); !d.isEmpty())
            viola(fine, Routine, d, chiusura);
        ddtNumerati(fine, chiusura);
        // Nothing of the windows closed stays on the screen.
        QStringList rimaste;
        for (Form* o : forms::openForms())
            if (o->isVisible() && o->formName() != QLatin1String("frmMain"))
                rimaste << o->formName();
        if (!rimaste.isEmpty())
            viola(fine, Rimasta, rimaste.join(s(", ")), chiusura);
    }

    const Finestra& w_;
    const std::vector<Passo>& passi_;
    QPointer<Form> finestra_; // the walk's window
    std::set<qint64> mie_;    // the documents the walk's windows held
    size_t passo_ = 0;        // the step taken
    posting::verifica::Riferimento base_;
    LibroCammino libro_;
    std::set<qint64> ddtPrima_;
    Esito esito_;
    std::optional<QString> muto_;
    std::optional<QString> spento_; // the grey key of the step
    bool altInCasella_ = false;     // the step's Alt and letter went to a box
    QString spentoDa_;              // where the keyboard was as the grey key was pressed
    QString premuto_; // the key of the step, as its button read, "clic" and the box clicked, or "scelta" and the list
    QElapsedTimer durata_;
    QStringList prima_; // what was shown before the key
    int modaliPrima_ = 0;
    bool finestraOra_ = false;
    QPointer<QLineEdit> scritta_;
    QString testoScritto_;
    bool dettoScritta_ = false;
    QPointer<QLineEdit> zero_;
    std::optional<QString> attesoZero_;
    std::optional<righe::RigaMostrata> mostrata_; // the row as shown before a key of the step
    QStringList ultimiMessaggi_;
    bool detto_ = false;
};

// --- the steps and the checks, as tables ---------------------------------------------------------

// The totals of a document window: the box, the header's figure it shows. The header is the
// window's table (its property ARK_TVEN) and kind (TI_PO) at the operation in TXTNUMOPE.
struct Totale {
    const char* finestra;
    const char* casella;
    const char* campo;
};
const Totale kTotali[] = {
    {"frmAcquisti", "txtvalv", "TOTALEL"},  {"frmAcquisti", "txtvalp", "TOTALEP"},     {"frmAcquisti", "TXTTOTPIEDE", "TOTALEL"},
    {"frmAcquisti", "txtartv", "ARTICV"},   {"frmAcquisti", "txtartp", "ARTICP"},      {"frmAcquisti", "txtarto", "ARTICVU"},
    {"frmAcquisti", "txtartoval", "TOTALEVU"},
};

// A figure as a box shows it ("1.234,50"), or nothing.
std::optional<double> cifraMostrata(const QString& t) {
    QString c = t.trimmed();
    c.remove(QLatin1Char('.'));
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = c.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

void Passeggiata::totaliMostrati(int i, const Passo& p) {
    Form* a = inFronte(finestra_);
    if (!a || !a->isVisible() || QApplication::activeModalWidget())
        return;
    const QString tabella = a->property("ARK_TVEN").toString().trimmed();
    const QString tipo = a->property("TI_PO").toString();
    auto* numero = a->findChild<QLineEdit*>(s("TXTNUMOPE"));
    const qint64 operazione = numero ? numero->text().trimmed().toLongLong() : 0;
    if (tabella.isEmpty() || operazione <= 0 || !tenute().count(operazione))
        return;
    QStringList diversi;
    for (const Totale& t : kTotali) {
        if (a->formName() != QLatin1String(t.finestra))
            continue;
        auto* e = a->findChild<QLineEdit*>(s(t.casella));
        if (!e || !e->isVisible())
            continue;
        const std::optional<double> mostrato = cifraMostrata(e->text());
        const QVariant memorizzato = archivio().scalar(
            QStringLiteral("SELECT COALESCE(%1, 0) FROM %2 WHERE OPERAZIONE = ? AND TIPO = ?").arg(QLatin1String(t.campo), tabella),
            {operazione, tipo});
        if (!memorizzato.isValid())
            continue;
        if (!mostrato || std::abs(*mostrato - memorizzato.toDouble()) > 0.005)
            diversi << QStringLiteral("%1 mostra \"%2\", %3 %4").arg(QLatin1String(t.casella), e->text(), QLatin1String(t.campo),
                                                                     vb::Format(memorizzato.toDouble(), s("0.00")));
    }
    if (!diversi.isEmpty())
        viola(i, TotaleMostrato, s("operazione ") + QString::number(operazione) + s(": ") + diversi.join(s("; ")), p);
}

struct TipoPasso {
    const char* nome;
    int peso; // how often it comes among the others
    void (Passeggiata::*fa)(Guardiano&, Form*, const Passo&);
};
// The keys a person types most come most, the window over the document rarely.
const TipoPasso kTipi[] = {
    {"Tasto", 7, &Passeggiata::tasto},
    {"Esc", 2, &Passeggiata::esc},
    {"Invio", 8, &Passeggiata::invio},
    {"Tab", 4, &Passeggiata::tab},
    {"ShiftTab", 2, &Passeggiata::shiftTab},
    {"Cifre", 7, &Passeggiata::cifre},
    {"Lettere", 2, &Passeggiata::lettere},
    {"Scansione", 2, &Passeggiata::scansione},
    {"Incolla", 2, &Passeggiata::incolla},
    {"ClicScheda", 3, &Passeggiata::clicScheda},
    {"ClicCasella", 4, &Passeggiata::clicCasella},
    {"ClicRiga", 2, &Passeggiata::clicRiga},
    {"ClicTasto", 3, &Passeggiata::clicTasto},
    {"Sopra", 1, &Passeggiata::sopra},
    {"Cifra", 3, &Passeggiata::cifra},
    {"Avanti", 3, &Passeggiata::avanti},
    {"Modifica", 4, &Passeggiata::modifica},
    {"Alt", 2, &Passeggiata::alt},
    {"Spunta", 2, &Passeggiata::spunta},
    {"Tendina", 2, &Passeggiata::tendina},
    {"Mezzo", 1, &Passeggiata::mezzo},
    {"Cambia", 1, &Passeggiata::cambia},
    {"Richiama", 2, &Passeggiata::richiama},
    {"Riaccesso", 1, &Passeggiata::riaccesso},
    {"Giunto", 2, &Passeggiata::giunto},
    {"Oltre", 1, &Passeggiata::oltre},
};
static_assert(std::size(kTipi) == NumeroTipi);

// Run in this order after every step.
void (Passeggiata::*const kGiudizi[])(int, const Passo&) = {
    &Passeggiata::archivioQuadra, &Passeggiata::libroQuadra, &Passeggiata::routineIntera, &Passeggiata::ddtNumerati,  &Passeggiata::tastoAgisce,     &Passeggiata::spentoNonAgisce,
    &Passeggiata::zeroSostituito, &Passeggiata::casellaTiene, &Passeggiata::fuocoAlSuoPosto,
    &Passeggiata::totaliMostrati, &Passeggiata::rigaComeMostrata,
};

void Passeggiata::passo(Guardiano& g, Form* f, const Passo& p) {
    durata_.start();
    premuto_.clear();
    muto_.reset();
    spento_.reset();
    altInCasella_ = false;
    modaliPrima_ = finestreViste + int(g.chiuse.size());
    // A key or its button may write the row: what its boxes show now is what it writes.
    mostrata_.reset();
    if (p.tipo == Tasto || p.tipo == ClicTasto || p.tipo == Alt)
        mostrata_.emplace(inFronte(f));
    rispostePer(g, p.x[2]);
    libro_.primaDelPasso(inFronte(f), p.tipo == Tasto || p.tipo == ClicTasto || p.tipo == Invio || p.tipo == Alt);
    (this->*kTipi[p.tipo].fa)(g, f, p);
    fermo(g);
    g.svuota();
    fermo(g);
    finestraOra_ = finestreViste + int(g.chiuse.size()) != modaliPrima_;
}

void Passeggiata::verifica(int i, const Passo& p) {
    ultimiMessaggi_.clear();
    for (const conformita::Messaggio& m : conformita::messaggiMostrati())
        ultimiMessaggi_ << m.testo;
    // A replayed walk told step by step.
    if (qEnvironmentVariableIntValue("VELMO_PASSEGGIATE_VERBOSO") > 0)
        std::printf("  %d %s%s -> %lld ms, fuoco in %s, pagina %s%s\n", i + 1, qPrintable(descrivi(p)),
                    premuto_.isEmpty() ? "" : qPrintable(QLatin1Char(' ') + premuto_), durata_.elapsed(), qPrintable(passi::fuoco()),
                    qPrintable(pagina()), ultimiMessaggi_.isEmpty() ? "" : qPrintable(s("; ") + ultimiMessaggi_.join(s(" | "))));
    detto_ = !ultimiMessaggi_.isEmpty() || finestraOra_;
    for (qint64 o : tenute())
        mie_.insert(o);
    if (detto_)
        dettoScritta_ = true;
    for (auto giudica : kGiudizi)
        (this->*giudica)(i, p);
}

} // namespace

QString descrivi(const std::vector<Passo>& v) {
    QStringList t;
    for (const Passo& p : v)
        t << QStringLiteral("%1(%2,%3,%4)").arg(QLatin1String(kTipi[p.tipo].nome)).arg(p.x[0]).arg(p.x[1]).arg(p.x[2]);
    return t.join(QLatin1Char(' '));
}

std::vector<Passo> genera(quint32 seme, int quanti) {
    std::mt19937 g(seme);
    std::vector<int> urna;
    for (int t = 0; t < NumeroTipi; ++t)
        for (int k = 0; k < kTipi[t].peso; ++k)
            urna.push_back(t);
    std::vector<Passo> v;
    for (int i = 0; i < quanti; ++i) {
        Passo p;
        p.tipo = urna[g() % urna.size()];
        for (quint32& n : p.x)
            n = g() % 1000;
        v.push_back(p);
    }
    return v;
}

std::optional<std::vector<Passo>> leggi(const QString& testo) {
    static const QRegularExpression passo(QStringLiteral("^(\\w+)\\((\\d+),(\\d+),(\\d+)\\)$"));
    std::vector<Passo> v;
    for (const QString& t : testo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = passo.match(t);
        if (!m.hasMatch())
            return std::nullopt;
        Passo p;
        p.tipo = -1;
        for (int k = 0; k < NumeroTipi; ++k)
            if (m.captured(1) == QLatin1String(kTipi[k].nome))
                p.tipo = k;
        if (p.tipo < 0)
            return std::nullopt;
        for (int k = 0; k < 3; ++k)
            p.x[size_t(k)] = m.captured(k + 2).toUInt();
        v.push_back(p);
    }
    return v;
}

const char* nomeControllo(Controllo c) { return kNomiControlli[c]; }




bool copiaInFile(const QString& file) { return copiaArchivio(file, true); }

Esito cammina(const Finestra& w, const std::vector<Passo>& passi) { return Passeggiata(w, passi).corre(); }

namespace {

// The shortest walk found that still fails the same check: chunks, then single steps, taken out
// while the failure stays (within a time bound: a walk under X takes seconds). Each try starts from
// the archive `da` kept at the failing walk's start.
std::vector<Passo> riduci(const Finestra& w, std::vector<Passo> passi, Controllo c, int caduta, const QString& da) {
    QElapsedTimer t;
    t.start();
    const qint64 limite = 1000LL * (qEnvironmentVariableIsSet("VELMO_PASSEGGIATE_RIDUZIONE")
                                        ? qEnvironmentVariableIntValue("VELMO_PASSEGGIATE_RIDUZIONE")
                                        : 180);
    if (caduta < int(passi.size()))
        passi.resize(size_t(caduta) + 1);
    for (size_t pezzo = std::max<size_t>(passi.size() / 2, 1); pezzo >= 1; pezzo /= 2) {
        for (size_t inizio = 0; inizio + pezzo <= passi.size() && passi.size() > 1 && t.elapsed() < limite;) {
            std::vector<Passo> prova(passi.begin(), passi.begin() + long(inizio));
            prova.insert(prova.end(), passi.begin() + long(inizio + pezzo), passi.end());
            copie::rimette(da);
            const Esito e = cammina(w, prova);
            if (e.caduta >= 0 && e.violazione.controllo == c) {
                if (e.caduta < int(prova.size()))
                    prova.resize(size_t(e.caduta) + 1);
                passi = prova;
            } else {
                inizio += pezzo;
            }
        }
        if (pezzo == 1)
            break;
    }
    return passi;
}

} // namespace

namespace {

// The walks of each window since its first in the run (their seeds and lengths), and the copy of
// the archive that first walk started from: a finding that needs more than its own walk's start
// (what the window's object kept from earlier walks) is rebuilt by them.
struct Storia {
    QString prima;
    std::vector<std::pair<quint32, int>> semi;
};
std::map<std::string, Storia>& storie() {
    static std::map<std::string, Storia> v;
    return v;
}
QString primaDi(const Finestra& w) { return QDir(copie::cartellaCorsa()).filePath(s("prima-") + s(w.nome)); }

// Whether the walk fails the same check again, from the archive `da` and the walks before it.
bool cadeAncora(const Finestra& w, const std::vector<Passo>& passi, Controllo c, const QString& da,
                const std::vector<std::pair<quint32, int>>& prima = {}) {
    if (!copie::rimette(da))
        return false;
    for (const auto& [seme, quanti] : prima)
        cammina(w, genera(seme, quanti));
    const Esito e = cammina(w, passi);
    return e.caduta >= 0 && e.violazione.controllo == c;
}

} // namespace

bool corsa(const Finestra& w, quint32 seme, int quanti, int* fatti) {
    const std::vector<Passo> passi = genera(seme, quanti);
    Storia& storia = storie()[w.nome];
    if (storia.semi.empty()) {
        storia.prima = primaDi(w);
        copie::salva(storia.prima);
    }
    copie::salva(copie::inizio());
    const Esito e = cammina(w, passi);
    if (fatti)
        *fatti += quanti;
    for (const QString& n : e.note)
        std::printf("passeggiate: %s seme %u, noto: %s\n", w.nome, seme, qPrintable(n));
    if (e.caduta < 0) {
        storia.semi.emplace_back(seme, quanti);
        return true;
    }
    const Controllo c = e.violazione.controllo;
    // What the walk left, put back after the replays: the run goes on as it would have.
    const QString dopo = QDir(copie::cartellaCorsa()).filePath(s("dopo"));
    copie::salva(dopo);
    // The walk's start kept under its window and seed: the walk cut down replays on it alone.
    const QString nome = QStringLiteral("%1-%2").arg(QLatin1String(w.nome)).arg(seme);
    const QString da = copie::conserva(nome);
    const std::vector<Passo> ridotti = riduci(w, passi, c, e.caduta, da);
    copie::rimette(da);
    const Esito r = cammina(w, ridotti);
    const bool riprodotta = r.caduta >= 0 && r.violazione.controllo == c;
    const Esito& mostra = riprodotta ? r : e;
    // Not alone from its start: from the window's first walk of the run, with the walks since.
    std::vector<Passo> finoAllaCaduta = passi;
    finoAllaCaduta.resize(size_t(std::min(e.caduta + 1, quanti)));
    const bool conLeAltre = !riprodotta && !storia.semi.empty() && cadeAncora(w, finoAllaCaduta, c, storia.prima, storia.semi);
    // The walk cut down, from the copy of its start; and where it does not fail so in this
    // process, with the window's walks since its first, from the copy of that one.
    std::string ripeti = "Passeggiata ridotta (" + std::to_string(ridotti.size()) + " passi, dall'archivio del suo inizio" +
                         (riprodotta ? "" : ", che in questo processo da sola non cade") + "):\n  " +
                         (da.isEmpty() ? std::string() : "VELMO_PASSEGGIATE_ARCHIVIO=" + da.toStdString() + " ") +
                         "VELMO_PASSEGGIATE_RIPETI='" + w.nome + ": " + descrivi(ridotti).toStdString() + "'";
    if (conLeAltre) {
        const QString primaTenuta = copie::conserva(nome + s("-prima"), storia.prima);
        ripeti += "\nCade dopo le " + std::to_string(storia.semi.size()) +
                  " passeggiate della finestra dalla sua prima:\n  VELMO_PASSEGGIATE_ARCHIVIO=" + primaTenuta.toStdString() +
                  " VELMO_PASSEGGIATE_RIPETI='";
        // Runs of seeds one after the other, of one length, as "semi 11-14/80".
        for (size_t i = 0; i < storia.semi.size();) {
            size_t j = i;
            while (j + 1 < storia.semi.size() && storia.semi[j + 1].first == storia.semi[j].first + 1 &&
                   storia.semi[j + 1].second == storia.semi[i].second)
                ++j;
            ripeti += std::string(w.nome) + ": semi " + std::to_string(storia.semi[i].first) +
                      (j > i ? "-" + std::to_string(storia.semi[j].first) : std::string()) + "/" +
                      std::to_string(storia.semi[i].second) + "; ";
            i = j + 1;
        }
        ripeti += std::string(w.nome) + ": " + descrivi(finoAllaCaduta).toStdString() + "'";
    }
    ADD_FAILURE() << w.nome << ", seme " << seme << ": " << kNomiControlli[c] << " dopo il passo " << e.caduta + 1 << " di "
                  << quanti << ".\n"
                  << mostra.violazione.testo.toStdString() << "\nmessaggi dell'ultimo passo: "
                  << mostra.messaggi.join(s(" | ")).toStdString() << "\n"
                  << ripeti;
    // What follows starts from an archive no history rebuilds (the window's objects went through
    // the replays): the window's history starts again.
    storie().erase(w.nome);
    copie::rimette(dopo);
    copie::sgombra({s("dopo")});
    return false;
}

namespace {
QString preparato() { return QDir(copie::cartellaCorsa()).filePath(QStringLiteral("preparato")); }
} // namespace

void sgombra() {
    QStringList v{QFileInfo(copie::inizio()).fileName(), QFileInfo(preparato()).fileName()};
    for (const Finestra& w : finestre())
        v << QFileInfo(primaDi(w)).fileName();
    copie::sgombra(v);
}

void prepara() {
    static bool fatto = false;
    if (fatto)
        return;
    fatto = true;
    passi::preparaCampione();
    salvaCampione();
    // Prints counted, not sent to a printer.
    print::setOutputSink([](const print::Job&, QString*) {
        ++stampati;
        return true;
    });
    predisponeDitta();
    copie::salva(preparato());
}

bool rimettePreparato() { return copie::rimette(preparato()); }

std::vector<Finestra> scelte() {
    const QStringList solo = qEnvironmentVariable("VELMO_PASSEGGIATE_FINESTRE").split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::vector<Finestra> v;
    for (const Finestra& w : finestre())
        if (solo.isEmpty() || solo.contains(QLatin1String(w.nome)))
            v.push_back(w);
    return v;
}

const Finestra* finestra(const QString& nome) {
    static const std::vector<Finestra> tutte = finestre();
    for (const Finestra& w : tutte)
        if (nome == QLatin1String(w.nome))
            return &w;
    return nullptr;
}

} // namespace conformita::passeggiate
