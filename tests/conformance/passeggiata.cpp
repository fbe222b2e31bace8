// The walk test's engine: the steps as a table of kinds, the checks as a table run after every
// step, a failing walk cut down to its shortest steps (passeggiata.h).
#include "passeggiata.h"

#include "guardiano.h"
#include "passi.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "posting/verifica_archivio.h"
#include "util/commands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <sqlite3.h>

#include <gtest/gtest.h>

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
                                      "una casella di cifre non tiene quanto digitato",
                                      "una finestra resta sullo schermo dopo la chiusura di tutte",
                                      "un errore esce dalla finestra senza un messaggio"};
static_assert(std::size(kNomiControlli) == NumeroControlli);

const Nota* nota(const QString& finestra, Controllo c, const QString& testo) {
    for (const Nota& n : note)
        if (finestra == QLatin1String(n.finestra) && n.controllo == c && testo.contains(s(n.che)))
            return &n;
    return nullptr;
}

// Keys whose action may rightly leave everything as it stood: a recalculation that finds the
// figures as they are shown.
const char* const kPossonoNonCambiare[] = {"Ricalcola"};

// The delivery notes (issued as such: a sale turned into a voucher keeps its own kind) with goods
// on their rows, no window holding them, without a number or a date.
std::set<qint64> ddtSenzaNumero() {
    std::set<qint64> v;
    db::Recordset r = archivio().openRecordset(
        s("SELECT t.OPERAZIONE FROM vlm_01tb t WHERE (TRIM(COALESCE(t.BOLLA, '')) = '' OR t.DATABOLLA IS NULL) "
          "AND UPPER(TRIM(COALESCE(t.MENUPROV, ''))) = 'VD' AND NOT COALESCE(t.STATUS, 0) AND EXISTS "
          "(SELECT 1 FROM vlm_01cb c WHERE c.OPERAZIONE = t.OPERAZIONE AND TRIM(COALESCE(c.CODICE, '')) <> '' "
          "AND COALESCE(c.QUA, 0) <> 0)"));
    for (; !r.EOF_(); r.MoveNext())
        v.insert(r.field(0).toLong());
    return v;
}

// The sample's customer, supplier and article the walks open their documents with, kept as they
// are at the start: a registry's walk may delete one (F3 answered Sì), and each walk starts with
// it back.
const std::pair<const char*, const char*> kCampione[] = {{"vlm_cl", "C0001"}, {"vlm_fo", "F0001"}, {"vlm_art", "QUAD01"}};

void salvaCampione() {
    for (const auto& [tabella, codice] : kCampione)
        archivio().execute(QStringLiteral("CREATE TEMP TABLE campione_%1 AS SELECT * FROM %1 WHERE CODICE = ?")
                               .arg(QLatin1String(tabella)),
                           {s(codice)});
}

void rimetteCampione() {
    for (const auto& [tabella, codice] : kCampione)
        archivio().execute(QStringLiteral("INSERT OR IGNORE INTO %1 SELECT * FROM temp.campione_%1").arg(QLatin1String(tabella)));
}

// The documents printed in the run: paper is something a person sees.
int stampati = 0;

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

// What the archive check finds, but on the operations a window holds.
QString difetti(const posting::verifica::Riferimento& base) {
    static const QRegularExpression operazione(QStringLiteral("^operazione (\\d+)\\b"));
    const std::set<qint64> aperte = tenute();
    std::vector<posting::verifica::Violazione> v;
    for (const posting::verifica::Violazione& x : posting::verifica::verificaArchivio(archivio(), base)) {
        const QRegularExpressionMatch m = operazione.match(x.chiave);
        if (!m.hasMatch() || !aperte.count(m.captured(1).toLongLong()))
            v.push_back(x);
    }
    return posting::verifica::elenco(v);
}

// What a person sees of the program, as one fingerprint: the windows shown, their boxes, lists,
// choices, pages, labels and keys, the focus, and what the archive was written.
QByteArray impronta() {
    QCryptographicHash h(QCryptographicHash::Md5);
    auto add = [&h](const QString& t) { h.addData((t + QLatin1Char('|')).toUtf8()); };
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            add(top->objectName() + top->windowTitle());
    for (Form* f : forms::openForms()) {
        if (!f->isVisible())
            continue;
        add(f->formName() + QString::number(quintptr(f)) + f->windowTitle());
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            add(w->objectName() + (w->isEnabled() ? QLatin1Char('+') : QLatin1Char('-')));
            if (auto* e = qobject_cast<QLineEdit*>(w))
                add(e->text() + (e->isReadOnly() ? QStringLiteral("r") : QString()));
            else if (auto* c = qobject_cast<QComboBox*>(w))
                add(c->currentText() + QString::number(c->count()));
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                add(b->text() + (b->isChecked() ? QLatin1Char('1') : QLatin1Char('0')));
            else if (auto* t = qobject_cast<QTabWidget*>(w))
                add(QString::number(t->currentIndex()));
            else if (auto* l = qobject_cast<QLabel*>(w))
                add(l->text());
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                add(p->toPlainText());
            else if (auto* t = qobject_cast<QTableWidget*>(w)) {
                add(QString::number(t->rowCount()) + QLatin1Char('x') + QString::number(t->currentRow()));
                for (int i = 0; i < t->rowCount(); ++i)
                    for (int j = 0; j < t->columnCount(); ++j)
                        if (QTableWidgetItem* it = t->item(i, j))
                            add(it->text());
            }
        }
    }
    QWidget* fuoco = QApplication::focusWidget();
    add(fuoco ? fuoco->objectName() + QString::number(quintptr(fuoco)) : QStringLiteral("-"));
    add(QString::number(sqlite3_total_changes(archivio().handle())) + QLatin1Char('/') + QString::number(stampati));
    return h.result();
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
        },
        15000);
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

const char* const kCodici[] = {"QUAD01"};
const char* const kIncolla[] = {"1.000", "12,50", "3", "0,5", "8001234567890", "2 "};

class Passeggiata {
public:
    Passeggiata(const Finestra& w, const std::vector<Passo>& passi) : w_(w), passi_(passi) {}

    Esito corre() {
        rimetteCampione();
        base_ = posting::verifica::riferimento(archivio());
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
                esito_ = {0, {Apertura, s("la finestra non si apre")}, {}, {}};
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
        QPointer<Form> f = modaleInProva;
        for (size_t i = 0; i < passi_.size() && esito_.caduta < 0; ++i) {
            if (modaleInProva && (!f || !f->isVisible()))
                return; // the modal window closed: the walk ends with it
            if (!f || !f->isVisible()) {
                passi::chiudeTutto(g);
                f = w_.apre(g);
                if (!f) {
                    esito_ = {int(i), {Apertura, s("non si apre di nuovo (fuoco in ") + passi::fuoco() + s(")")}, {}, {}};
                    return;
                }
                scritta_ = nullptr;
                zero_ = nullptr;
            }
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

    // Program windows a step opened beside the walk's window closed, as a person closes them.
    void ripulisce(Guardiano& g, Form* f) {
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
        if (!c.isEmpty())
            clicIn(c[int(p.x[0] % quint32(c.size()))], p.x[1]);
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
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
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
        QTest::mouseClick(a->keyButton(k), Qt::LeftButton);
    }
    void sopra(Guardiano& g, Form* f, const Passo& p) {
        static const char* const sopra[] = {"frmClienti", "frmArticoli", "frmFornitori"};
        const QString nome = s(sopra[p.x[0] % std::size(sopra)]);
        if (!f || f->isModal() || f->formName() == nome || !util::commands().run(nome))
            return;
        Form* o = nullptr;
        attendi([&] { return !modale(g.inProva) && (o = forms::existing(nome)) && o->isVisible(); }, 8000);
        if (!o)
            return;
        fermo(g);
        passi::premi(Qt::Key_Escape);
        fermo(g);
        if (o->isVisible())
            o->Unload();
    }

private:
    // One step: its answers queued, the step taken, the program settled.
    void passo(Guardiano& g, Form* f, const Passo& p);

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
            prima_ = impronta();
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
        if (const Nota* n = nota(s(w_.nome), c, testo)) {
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
        if (const QString d = difetti(base_); !d.isEmpty()) {
            viola(i, Archivio, d, p);
            base_ = posting::verifica::riferimento(archivio());
        }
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
    void tastoAgisce(int i, const Passo& p) {
        if (muto_ && !detto_ && impronta() == prima_)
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
        // A click back into the box typed into that empties it (a row's figures do) takes the
        // typing back: what it holds then is the window's rule for an empty box.
        if (p.tipo == ClicCasella && scritta_ && fuoco == scritta_.data() && scritta_->text() != testoScritto_)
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
        if (const QString d = passi::difettiArchivio(archivio(), &base_); !d.isEmpty())
            viola(fine, Archivio, d, chiusura);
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
    posting::verifica::Riferimento base_;
    std::set<qint64> ddtPrima_;
    Esito esito_;
    std::optional<QString> muto_;
    QString premuto_; // the key of the step, as its button read
    QElapsedTimer durata_;
    QByteArray prima_;
    int modaliPrima_ = 0;
    bool finestraOra_ = false;
    QPointer<QLineEdit> scritta_;
    QString testoScritto_;
    bool dettoScritta_ = false;
    QPointer<QLineEdit> zero_;
    std::optional<QString> attesoZero_;
    QStringList ultimiMessaggi_;
    bool detto_ = false;
};

// --- the steps and the checks, as tables ---------------------------------------------------------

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
};
static_assert(std::size(kTipi) == NumeroTipi);

// Run in this order after every step.
void (Passeggiata::*const kGiudizi[])(int, const Passo&) = {
    &Passeggiata::archivioQuadra, &Passeggiata::ddtNumerati, &Passeggiata::tastoAgisce,
    &Passeggiata::zeroSostituito, &Passeggiata::casellaTiene,
};

void Passeggiata::passo(Guardiano& g, Form* f, const Passo& p) {
    durata_.start();
    premuto_.clear();
    muto_.reset();
    modaliPrima_ = finestreViste + int(g.chiuse.size());
    rispostePer(g, p.x[2]);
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

Esito cammina(const Finestra& w, const std::vector<Passo>& passi) { return Passeggiata(w, passi).corre(); }

namespace {

// The shortest walk found that still fails the same check: chunks, then single steps, taken out
// while the failure stays (within a time bound: a walk under X takes seconds).
std::vector<Passo> riduci(const Finestra& w, std::vector<Passo> passi, Controllo c, int caduta) {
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

bool corsa(const Finestra& w, quint32 seme, int quanti, int* fatti) {
    const std::vector<Passo> passi = genera(seme, quanti);
    const Esito e = cammina(w, passi);
    if (fatti)
        *fatti += quanti;
    for (const QString& n : e.note)
        std::printf("passeggiate: %s seme %u, noto: %s\n", w.nome, seme, qPrintable(n));
    if (e.caduta < 0)
        return true;
    const std::vector<Passo> ridotti = riduci(w, passi, e.violazione.controllo, e.caduta);
    const Esito r = cammina(w, ridotti);
    const Esito& mostra = r.caduta >= 0 && r.violazione.controllo == e.violazione.controllo ? r : e;
    ADD_FAILURE() << w.nome << ", seme " << seme << ": " << kNomiControlli[e.violazione.controllo] << " dopo il passo "
                  << e.caduta + 1 << " di " << quanti << ".\n"
                  << mostra.violazione.testo.toStdString() << "\nmessaggi dell'ultimo passo: "
                  << mostra.messaggi.join(s(" | ")).toStdString() << "\nPasseggiata ridotta (" << ridotti.size()
                  << " passi):\n  VELMO_PASSEGGIATE_RIPETI='" << w.nome << ": " << descrivi(ridotti).toStdString() << "'";
    return false;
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
    archivio().execute(s("UPDATE vlm_cl SET fido = 0 WHERE CODICE = 'C0001'"));
}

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
