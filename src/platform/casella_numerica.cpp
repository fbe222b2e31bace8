#include "platform/casella_numerica.h"

#include "platform/dialogs.h"
#include "platform/forms.h"

#include <algorithm>
#include <utility>

#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>

namespace velmo::caselle {

QString etichetta(const QWidget* casella) {
    if (QWidget* w = casella->window())
        for (const QLabel* l : w->findChildren<QLabel*>())
            if (l->buddy() == casella) {
                QString t = l->text();
                t.remove(QLatin1Char('&'));
                t = t.simplified();
                while (t.endsWith(QLatin1Char(':')))
                    t.chop(1);
                if (!t.isEmpty())
                    return t;
            }
    if (!casella->accessibleName().isEmpty())
        return casella->accessibleName();
    return casella->objectName();
}

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A box's rule and the value it held when last read: what a refusal puts back, and what needs
// no reading again.
struct Stato {
    Regola regola;
    QString prima;
    int virgolaDaPunto = -1; // where the one comma typed as a full stop stands
    bool battuta = false;    // the change under way comes from the person's keys
    bool digitata = false;   // what the box holds was typed or pasted by the person
    bool primaDigitata = false; // and what it held when last read
    // A masked date box drops what is no digit: the characters typed or pasted into it since it
    // was last read, and whether one of them was refused by the mask.
    QString tasti;
    bool lettera = false;
    // What was typed or pasted into a masked date box since a click into it.
    bool clic = false;
    QString dopoClic;
};

QHash<const QObject*, Stato>& stati() {
    static QHash<const QObject*, Stato> h;
    return h;
}

Stato* stato(const QObject* o) {
    auto it = stati().find(o);
    return it == stati().end() ? nullptr : &it.value();
}

// The state of a box as it stands now. A window putting into a box the text it already holds
// (the "1" of a new row over the "1" typed in the row before) sends no change, but the box's
// edited flag, which every text put clears, tells it: what the box shows is the window's again.
// A text not read yet is still read when the box is left.
Stato* statoOra(const QLineEdit* c) {
    Stato* st = stato(c);
    if (st && st->digitata && !c->isModified()) {
        st->digitata = false;
        if (c->text() == st->prima)
            st->primaDigitata = false;
    }
    return st;
}

// Boxes without a rule of their own whose value is the window's proposal until the person types
// into it (proposta).
QSet<const QObject*>& proposte() {
    static QSet<const QObject*> s;
    return s;
}

// The box shows a value of the window's: for a box of a rule as its rule tells, for a proposal
// while nothing was typed into it.
bool delFinestra(const QLineEdit* c) {
    if (const Stato* st = statoOra(c))
        return !st->digitata;
    return proposte().contains(c) && !c->isModified();
}

// Where the left button was last pressed into a box, while it is down.
struct Pressione {
    QPointer<QLineEdit> casella;
    QPoint dove;
};
Pressione& pressione() {
    static Pressione p;
    return p;
}

// The run of digits typed so far into one box, and what the box held before it.
struct Battuta {
    QPointer<QLineEdit> casella;
    QString prima;
    int cifre = 0;
    bool incollata = false; // the code came whole with a paste: no scanner's digits follow it
};

Battuta& battuta() {
    static Battuta b;
    return b;
}

void azzera() {
    Battuta& b = battuta();
    b.casella = nullptr;
    b.prima.clear();
    b.cifre = 0;
    b.incollata = false;
}

// The comma that a full stop became, while it is still the box's only comma.
int virgolaDaPunto(const QLineEdit* c, const Stato& st) {
    const QString t = c->text();
    const int p = st.virgolaDaPunto;
    return p >= 0 && p < t.size() && t[p] == QLatin1Char(',') && t.count(QLatin1Char(',')) == 1 ? p : -1;
}

// That comma becomes the thousands dot the person meant ("1.234" then ",": "1.234,").
void virgolaInPunto(QLineEdit* c, Stato& st, int p) {
    const int cursore = c->cursorPosition();
    c->setSelection(p, 1);
    c->insert(QStringLiteral("."));
    c->setCursorPosition(cursore);
    st.virgolaDaPunto = -1;
}

// A full stop typed into a figure box: the decimal comma (the keypad's point), or, typed again
// or followed by a comma, the thousands dots of an Italian figure ("1.234,50",
// "12.345.678"), in every figure box. A comma typed after a comma stays: the rule refuses the
// figure when the box is left, it is never dropped in silence.
void puntoDigitato(QLineEdit* c, Stato& st) {
    QString senza = c->text();
    if (c->hasSelectedText())
        senza.remove(c->selectionStart(), c->selectedText().size());
    const int p = virgolaDaPunto(c, st);
    if (p >= 0 && !(c->hasSelectedText() && p >= c->selectionStart() && p < c->selectionStart() + c->selectedText().size())) {
        virgolaInPunto(c, st, p);
        c->insert(QStringLiteral("."));
        return;
    }
    const bool virgola = senza.contains(QLatin1Char(','));
    c->insert(QStringLiteral(","));
    if (!virgola)
        st.virgolaDaPunto = c->cursorPosition() - 1;
}

// What a refusal adds when the box gets back its previous value.
const QString kIndietro = QStringLiteral("\nLa casella torna al valore di prima.");

// A refusal being told: the focus events it causes are none of the rule's.
bool& inCorso() {
    static bool b = false;
    return b;
}

int& sospensioni() {
    static int n = 0;
    return n;
}

// The rule itself is writing into a box (what was typed taken as the rule shows it, or the value
// before put back): whoever put the value there, it stays theirs.
bool& regolaScrive() {
    static bool b = false;
    return b;
}

// The box a typing key is being handled in (Battitura).
QPointer<QLineEdit>& inBattitura() {
    static QPointer<QLineEdit> c;
    return c;
}

// Puts the value before the run back as an edit, so that the window's own change handlers
// (row totals) follow it.
void rimette(QLineEdit* c, const QString& prima) {
    const bool dentro = regolaScrive();
    regolaScrive() = true;
    c->selectAll();
    if (prima.isEmpty())
        c->del();
    else
        c->insert(prima);
    c->selectAll();
    regolaScrive() = dentro;
    // The value back is as much the person's as it was when it was read.
    if (Stato* st = stato(c); st && c->text() == st->prima)
        st->digitata = st->primaDigitata;
}

// A character a masked date box takes as it stands: a digit or a separator of the date.
bool diData(QChar ch) { return ch.isDigit() || ch == u'/' || ch == u'-' || ch == u'.' || ch == u' '; }

// A masked date box with no digit in it: what is typed or pasted goes in from its start, wherever
// a click put the caret (past the blanks of the mask it would take nothing).
bool dataVuota(const QLineEdit* c) {
    if (c->inputMask().isEmpty())
        return false;
    const Stato* st = stato(c);
    if (!st || !st->regola.data_())
        return false;
    for (QChar ch : c->text())
        if (ch.isDigit())
            return false;
    return true;
}

bool soloModificatore(int k) {
    return k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt || k == Qt::Key_Meta ||
           k == Qt::Key_AltGr || k == Qt::Key_NumLock;
}

bool cifra(const QKeyEvent* e) {
    return e->text().size() == 1 && e->text().at(0).isDigit() &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

QString nomeCasella(const QLineEdit* c, const Regola& r) { return r.nome.isEmpty() ? etichetta(c) : r.nome; }

// A box the person can type into now.
bool digitabile(const QLineEdit* c) { return c->isVisible() && c->isEnabled() && !c->isReadOnly(); }

// The box's window is shown (a page hidden by a tab changed still counts: its window writes from
// it; a window closing does not).
bool inFinestraAperta(const QLineEdit* c) {
    const QWidget* f = c;
    while (f && !qobject_cast<const Form*>(f) && !f->isWindow())
        f = f->parentWidget();
    return f && f->isVisible();
}

// A box whose typing is read: enabled and open to typing, in a window that is shown.
bool daLeggere(const QLineEdit* c) { return c->isEnabled() && !c->isReadOnly() && inFinestraAperta(c); }

// A scanned code's run still under way: its box is in a window still shown. A window closed
// (by its keys, another window's or a sign-in) ends it unsaid: the box got its value back when
// the code came, and nothing is left to tell in a window that is gone.
bool codiceInCorso() {
    Battuta& b = battuta();
    if (b.casella && b.cifre >= CIFRE_CODICE && !inFinestraAperta(b.casella))
        azzera();
    return b.casella && b.cifre >= CIFRE_CODICE;
}

// The box read by its rule ends a run of digits under way in it: the next digits typed start a
// run of their own, never counted with those of a value taken or refused.
void finisceBattuta(const QLineEdit* c) {
    if (battuta().casella == c)
        azzera();
}

// The box read: what was typed into its mask is left behind.
void letta(Stato& st) {
    st.tasti.clear();
    st.lettera = false;
    st.clic = false;
    st.dopoClic.clear();
}

// A whole date typed after a click into a masked date box: the date, wherever the click put the
// caret (typed over the date shown from there, the mask would make another of its digits).
QString dataDopoClic(const Stato& st) {
    if (!st.clic)
        return {};
    int cifre = 0;
    for (QChar ch : st.dopoClic)
        cifre += ch.isDigit() ? 1 : 0;
    return cifre >= 6 && leggeData(st.dopoClic, st.regola).data.isValid() ? st.dopoClic.trimmed() : QString();
}

void rifiuta(QLineEdit* c, Stato& st, const QString& messaggio) {
    finisceBattuta(c);
    letta(st);
    QPointer<QLineEdit> casella(c);
    const QString prima = st.prima;
    inCorso() = true;
    rimette(c, prima);
    if (Stato* dopo = stato(c))
        dopo->prima = c->text();
    if (!messaggio.isEmpty())
        MsgBox(messaggio, dialogs::vbExclamation | dialogs::vbOKOnly);
    if (casella && digitabile(casella)) {
        casella->setFocus(Qt::OtherFocusReason);
        casella->selectAll();
    }
    inCorso() = false;
}

// Takes what was typed, shown as `mostrato`: from now on the value a refusal puts back.
void prende(QLineEdit* c, const QString& mostrato) {
    finisceBattuta(c);
    if (mostrato != c->text()) {
        regolaScrive() = true;
        c->setText(mostrato);
        regolaScrive() = false;
    }
    if (Stato* st = stato(c)) {
        st->prima = c->text();
        st->primaDigitata = st->digitata;
        letta(*st);
    }
}

// A text pasted into a box (Ctrl+V, the middle button, a drop), read as the same keys typed: a
// code pasted whole is a scanner's run (the box keeps its value, the key or click that follows
// goes no further and says why); a masked date box notes what its mask would drop; anything else
// goes in as typed, and the rule reads it when the box is left or a key acts.
void incolla(QLineEdit* c, const QString& testo) {
    Stato* st = stato(c);
    if (!st || !c->isEnabled() || c->isReadOnly())
        return;
    if (!st->regola.data_() && codice(testo)) {
        // Back to the value last read, as at a scanned run's eighth digit.
        if (c->text() != st->prima) {
            rimette(c, st->prima);
            if ((st = stato(c)))
                st->prima = c->text();
        }
        Battuta& b = battuta();
        b.casella = c;
        b.prima = c->text();
        b.cifre = CIFRE_CODICE;
        b.incollata = true;
        return;
    }
    if (st->regola.data_() && !c->inputMask().isEmpty()) {
        st->tasti += testo;
        if (st->clic)
            st->dopoClic += testo;
        for (QChar ch : testo)
            st->lettera = st->lettera || !diData(ch);
    }
    // A pasted full stop is the decimal comma, so "1.000" is one: taken by the rule, the paste is
    // shown at once as the figure it is, before any key writes from the box, never "1.000" over a
    // 1. What the rule refuses stays as pasted, refused when the box is left.
    const Regola r = st->regola;
    c->insert(testo);
    if (r.data_() || !testo.contains(QLatin1Char('.')))
        return;
    if (const Lettura l = leggeCifra(c->text(), r); l.valore) {
        prende(c, testoCifra(*l.valore, r));
        // Shown as the rule shows it, the figure is still the person's.
        if ((st = stato(c))) {
            st->digitata = st->primaDigitata = true;
            c->setModified(true);
        }
    }
}

// A figure typed otherwise than the rule shows it ("1.234,5", "7.9", ",5", "007"): shown in
// the rule's plain form, which every reader of the box reads alike.
bool daRiscrivere(const QString& testo) {
    const QString t = testo.trimmed();
    return t != testo || t.contains(QLatin1Char('.')) || t.startsWith(QLatin1Char(',')) || t.endsWith(QLatin1Char(',')) ||
           t.startsWith(QLatin1String("-0")) || (t.size() > 1 && t.startsWith(QLatin1Char('0')) && t[1].isDigit());
}

class Guardia : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            auto* c = qobject_cast<QLineEdit*>(o);
            if (!c || c->isReadOnly() || !stato(c))
                return false;
            c->deselect();
            if (dataVuota(c))
                c->setCursorPosition(0);
            incolla(c, QGuiApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        // What is typed after a click into a masked date box is told apart: typed whole, it is
        // the date.
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            auto* c = qobject_cast<QLineEdit*>(o);
            if (!c)
                return false;
            pressione() = {c, static_cast<QMouseEvent*>(e)->position().toPoint()};
            if (Stato* st = stato(c); st && st->regola.data_() && !c->inputMask().isEmpty()) {
                st->clic = true;
                st->dopoClic.clear();
            }
            return false;
        }
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            auto* c = qobject_cast<QLineEdit*>(o);
            if (!c)
                return false;
            const Pressione premuto = std::exchange(pressione(), Pressione{});
            // A click into an empty date box: the digits typed next fill it from its start (a
            // selection the window made on entering stays, the typing replaces it).
            if (dataVuota(c)) {
                if (!c->hasSelectedText())
                    c->setCursorPosition(0);
                return false;
            }
            // A click into a box that shows the window's value (its 0, a proposal) takes the whole
            // value, wherever it falls: the figure typed next replaces it, never joins it. What the
            // person typed keeps the caret where the click put it, to be corrected there; a drag
            // keeps what it went over selected (a press the window took for its own click is a click). A
            // click into a window not active yet is the same click: the box has the keys once the
            // desktop gives the window its activation.
            const bool clic = premuto.casella != c || (static_cast<QMouseEvent*>(e)->position().toPoint() - premuto.dove)
                                                              .manhattanLength() < QApplication::startDragDistance();
            if (clic && delFinestra(c) && c->window()->focusWidget() == c && c->isEnabled() && !c->isReadOnly() &&
                !c->text().isEmpty())
                c->selectAll();
            return false;
        }
        if (e->type() == QEvent::Drop) {
            auto* c = qobject_cast<QLineEdit*>(o);
            auto* d = static_cast<QDropEvent*>(e);
            if (!c || c->isReadOnly() || !stato(c) || !d->mimeData() || !d->mimeData()->hasText())
                return false;
            // Dropped where it falls, as the box itself would put it.
            c->deselect();
            c->setCursorPosition(c->cursorPositionAt(d->position().toPoint()));
            incolla(c, d->mimeData()->text());
            d->setDropAction(Qt::CopyAction);
            d->accept();
            return true;
        }
        if (e->type() != QEvent::FocusOut)
            return false;
        // A run ends when the box loses the focus to another field (not to a message box or
        // popup over the window); a code's run left the box as it was at its eighth digit already.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
            return false;
        // A code's run is told by the box's leave rule (lasciata), which comes first.
        Battuta& b = battuta();
        if (b.casella == o && b.cifre < CIFRE_CODICE)
            azzera();
        return false;
    }
};

// The click of a button that took the focus from a box whose value was refused: it goes no
// further (the button comes up again, its release is not a click).
class ClicPerso : public QObject {
public:
    explicit ClicPerso(QAbstractButton* b) : QObject(b), bottone_(b) {
        b->installEventFilter(this);
        QMetaObject::invokeMethod(this, [this] { finisce(); }, Qt::QueuedConnection);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonPress) {
            if (bottone_)
                bottone_->setDown(false);
            return true;
        }
        return false;
    }

private:
    void finisce() {
        if (bottone_)
            bottone_->setDown(false);
        deleteLater();
    }
    QPointer<QAbstractButton> bottone_;
};

Guardia* guardia() {
    static QPointer<Guardia> g;
    if (!g)
        g = new Guardia(QCoreApplication::instance());
    return g;
}

} // namespace

void dichiara(QLineEdit* casella, const Regola& r) {
    if (!casella)
        return;
    const bool nuova = !stati().contains(casella);
    if (r.data_() && !casella->inputMask().isEmpty()) {
        // A masked date box takes a four-digit year typed, wherever it shows two.
        const QString maschera = QStringLiteral("99/99/9999; ");
        if (casella->inputMask() != maschera) {
            const QString t = casella->text();
            const int cursore = casella->cursorPosition();
            casella->setInputMask(maschera);
            casella->setText(t);
            casella->setCursorPosition(cursore);
        }
        // As wide as a whole date.
        const int larga = casella->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 20;
        if (casella->maximumWidth() < larga)
            casella->setMaximumWidth(larga);
        if (casella->minimumWidth() < larga)
            casella->setMinimumWidth(larga);
    }
    // The rule, not the box's length, decides what a figure may hold: a box that drops the
    // keys past its length would take "12,34" for "12,345" without a word.
    if (!r.data_() && casella->maxLength() < 32)
        casella->setMaxLength(32);
    Stato& st = stati()[casella];
    st.regola = r;
    st.prima = casella->text();
    if (!nuova)
        return;
    casella->installEventFilter(guardia());
    // A value the window's code puts in is the window's own: it is what a refusal puts back. The
    // box tells a person's edit before its change (textEdited, then textChanged).
    QObject::connect(casella, &QLineEdit::textEdited, casella, [casella] {
        if (Stato* s = stato(casella))
            s->battuta = true;
    });
    QObject::connect(casella, &QLineEdit::textChanged, casella, [casella] {
        Stato* s = stato(casella);
        if (!s)
            return;
        if (s->battuta || inBattitura() == casella) {
            s->battuta = false;
            if (!regolaScrive())
                s->digitata = true;
            // The person's, whoever put the text (a key the window typed for them, the rule).
            if (s->digitata)
                casella->setModified(true);
            return;
        }
        s->prima = casella->text();
        s->virgolaDaPunto = -1;
        letta(*s);
        if (!regolaScrive())
            s->digitata = false;
        else if (s->digitata)
            casella->setModified(true); // what was typed, shown as the rule shows it
        s->primaDigitata = s->digitata;
    });
    QObject::connect(casella, &QObject::destroyed, [casella] { stati().remove(casella); });
}

void proposta(QLineEdit* casella) {
    if (!casella || stato(casella) || proposte().contains(casella))
        return;
    proposte().insert(casella);
    casella->installEventFilter(guardia());
    QObject::connect(casella, &QObject::destroyed, [casella] { proposte().remove(casella); });
}

const Regola* regola(const QWidget* w) {
    const Stato* st = stato(w);
    return st ? &st->regola : nullptr;
}

bool digitata(const QLineEdit* c) {
    const Stato* st = statoOra(c);
    return st && st->digitata;
}

bool segnata(const QWidget* w) {
    const Regola* r = regola(w);
    return r && !r->data_();
}

QString nome(const QLineEdit* c) {
    const Regola* r = regola(c);
    return nomeCasella(c, r ? *r : Regola());
}

void battuta(QLineEdit* casella, const QString& testo, int cursore) {
    Stato* s = stato(casella);
    if (s)
        s->battuta = true;
    casella->setText(testo);
    // The person's, also when the key typed gives the text it replaced.
    if ((s = stato(casella))) {
        s->battuta = false;
        s->digitata = true;
        casella->setModified(true);
    }
    casella->setCursorPosition(cursore);
    // Told as the box tells a key it took itself: what follows a person's edit follows this one.
    QPointer<QLineEdit> c(casella);
    emit casella->textEdited(casella->text());
    if (c && (s = stato(c)))
        s->battuta = false;
}

bool daDigitato(QLineEdit* c, const QString& testo) {
    Stato* st = stato(c);
    if (!st || testo.trimmed().isEmpty()) {
        c->setText(testo.trimmed());
        return true;
    }
    const Regola r = st->regola;
    QString motivo;
    QString mostrato;
    bool codice_ = false;
    if (r.data_()) {
        const LetturaData l = leggeData(testo, r);
        if (l.data.isValid() && !l.lontana)
            mostrato = testoData(l.data, r);
        motivo = l.lontana ? s("è lontana dall'anno di lavoro") : l.motivo;
    } else {
        const Lettura l = leggeCifra(testo, r);
        if (l.valore)
            mostrato = testoCifra(*l.valore, r);
        motivo = l.motivo;
        codice_ = l.codice;
    }
    if (!mostrato.isEmpty()) {
        finisceBattuta(c);
        c->setText(mostrato);
        if ((st = stato(c))) {
            st->prima = c->text();
            st->digitata = st->primaDigitata = true; // the person's, typed before the code
            letta(*st);
            c->setModified(true);
        }
        return true;
    }
    inCorso() = true;
    MsgBox(codice_ ? messaggioCodice() : messaggioRifiuto(r.messaggio, nomeCasella(c, r), testo.trimmed(), motivo),
           dialogs::vbExclamation | dialogs::vbOKOnly);
    inCorso() = false;
    return false;
}

QString messaggioMancante(const QString& box, bool data) {
    return QStringLiteral("Attenzione: la casella \"%1\" è vuota: inserire %2.").arg(box, data ? s("la data") : s("il valore"));
}

bool necessaria(QLineEdit* c) {
    const Regola* r = regola(c);
    const bool vuota = !r ? c->text().trimmed().isEmpty()
                       : r->data_() ? leggeData(c->text(), *r).vuota
                                    : leggeCifra(c->text(), *r).vuota;
    if (!vuota)
        return true;
    QPointer<QLineEdit> g(c);
    inCorso() = true;
    MsgBox(messaggioMancante(nomeCasella(c, r ? *r : Regola()), r && r->data_()), dialogs::vbExclamation | dialogs::vbOKOnly);
    if (g && digitabile(g)) {
        g->setFocus(Qt::OtherFocusReason);
        g->selectAll();
    }
    inCorso() = false;
    return false;
}

std::optional<vb::Currency> valore(const QLineEdit* casella) {
    const Regola* r = regola(casella);
    if (!r || r->data_())
        return std::nullopt;
    return leggeCifra(casella->text(), *r, Fonte::Finestra).valore;
}

namespace {
// What the rule takes of a box's text now, as `applica` would read it, else of the value it held
// when last read: the value, or empty; neither (`letta` false) when not even that reads.
struct Presa {
    std::optional<vb::Currency> valore;
    bool letta = false;
};
Presa presaDi(const QLineEdit* c, const Regola& r, const Stato& st) {
    const auto legge = [&r](const QString& t, bool digitata) {
        const Lettura l = leggeCifra(t, r, digitata ? Fonte::Digitata : Fonte::Finestra);
        return Presa{l.valore, l.valore || l.vuota};
    };
    const QString t = c->text();
    if (t == st.prima)
        return legge(t, st.primaDigitata);
    // A text the window put that the box's own change has not marked yet is the window's.
    const bool persona = st.battuta || st.digitata || inBattitura() == c || regolaScrive();
    const Presa ora = legge(t, persona);
    return ora.letta ? ora : legge(st.prima, st.primaDigitata);
}
} // namespace

std::optional<vb::Currency> presa(const QLineEdit* casella) {
    const Stato* st = statoOra(casella);
    if (!st)
        return leggeCifra(casella->text(), Regola::importo().conSegno().conDecimali(4), Fonte::Finestra).valore;
    if (st->regola.data_())
        return std::nullopt;
    return presaDi(casella, st->regola, *st).valore;
}

QString testoPreso(const QLineEdit* casella) {
    const Stato* st = statoOra(casella);
    if (!st || st->regola.data_())
        return casella->text();
    const Presa p = presaDi(casella, st->regola, *st);
    if (!p.letta)
        return casella->text(); // nothing the rule reads: the text as it stands
    return p.valore ? testoCifra(*p.valore, st->regola) : QString();
}

bool scriveLaRegola() { return regolaScrive(); }

QDate data(const QLineEdit* casella) {
    const Regola* r = regola(casella);
    if (!r || !r->data_())
        return {};
    return leggeData(casella->text(), *r).data;
}

void mostra(QLineEdit* casella, vb::Currency v) {
    const Regola* r = regola(casella);
    casella->setText(r ? testoCifra(v, *r) : vb::Format(v, QStringLiteral("0.00")));
}

void mostra(QLineEdit* casella, const QDate& d) {
    const Regola* r = regola(casella);
    casella->setText(r ? testoData(d, *r) : vb::dateText(d));
}

bool applica(QLineEdit* c) {
    Stato* st = statoOra(c);
    if (!st || inCorso() || sospensioni() > 0 || (c->text() == st->prima && !st->lettera) || !daLeggere(c))
        return true;
    const Regola r = st->regola;
    const QString cliccata = r.data_() ? dataDopoClic(*st) : QString();
    const QString testo = cliccata.isEmpty() ? c->text() : cliccata;
    const QString nome = nomeCasella(c, r);
    if (r.data_()) {
        // A letter the mask dropped: what was typed is no date, whatever the digits left make of it.
        if (st->lettera) {
            rifiuta(c, *st, messaggioRifiuto(r.messaggio, nome, st->tasti.trimmed(), QStringLiteral("non è una data: si scrivono solo cifre")) + kIndietro);
            return false;
        }
        const LetturaData l = leggeData(testo, r);
        if (l.vuota) {
            st->prima = testo;
            st->primaDigitata = st->digitata;
            return true;
        }
        if (!l.data.isValid()) {
            rifiuta(c, *st, messaggioRifiuto(r.messaggio, nome, testo.trimmed(), l.motivo) + kIndietro);
            return false;
        }
        if (l.lontana) {
            QPointer<QLineEdit> g(c);
            inCorso() = true;
            const int risposta = MsgBox(domandaDataLontana(l.data), dialogs::vbQuestion | dialogs::vbYesNo);
            inCorso() = false;
            if (!g)
                return false;
            if (Stato* dopo = stato(c); dopo && risposta != dialogs::vbYes) {
                rifiuta(c, *dopo, QString());
                return false;
            }
        }
        prende(c, testoData(l.data, r));
        return true;
    }
    const Lettura l = leggeCifra(testo, r);
    if (l.vuota) {
        st->prima = testo;
        st->primaDigitata = st->digitata;
        return true;
    }
    if (!l.valore) {
        const QString messaggio = l.codice ? messaggioCodice() : messaggioRifiuto(r.messaggio, nome, testo.trimmed(), l.motivo) + kIndietro;
        rifiuta(c, *st, messaggio);
        return false;
    }
    prende(c, daRiscrivere(testo) ? testoCifra(*l.valore, r) : testo);
    return true;
}

bool controlla(QLineEdit* c) {
    Stato* st = statoOra(c);
    if (!st || inCorso())
        return true;
    if (c->text() != st->prima || st->lettera)
        return applica(c);
    const Regola r = st->regola;
    const QString testo = c->text();
    QString motivo;
    if (r.data_()) {
        const LetturaData l = leggeData(testo, r);
        if (l.vuota || l.data.isValid())
            return true;
        motivo = l.motivo;
    } else {
        const Lettura l = leggeCifra(testo, r, Fonte::Finestra);
        if (l.vuota || l.valore)
            return true;
        motivo = l.motivo;
    }
    QPointer<QLineEdit> g(c);
    inCorso() = true;
    MsgBox(messaggioRifiuto(r.messaggio, nomeCasella(c, r), testo.trimmed(), motivo), dialogs::vbExclamation | dialogs::vbOKOnly);
    if (g && digitabile(g)) {
        g->setFocus(Qt::OtherFocusReason);
        g->selectAll();
    }
    inCorso() = false;
    return false;
}

bool applicaTutte(QWidget* finestra) {
    if (!finestra || inCorso())
        return true;
    auto* fuoco = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (fuoco && finestra->isAncestorOf(fuoco) && !applica(fuoco))
        return false;
    for (QLineEdit* c : finestra->findChildren<QLineEdit*>())
        if (c != fuoco && stato(c) && !applica(c))
            return false;
    return true;
}

Battitura::Battitura(QWidget* target, const QKeyEvent* e) {
    auto* c = qobject_cast<QLineEdit*>(target);
    const bool semplice = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool digita = (e->text().size() == 1 && e->text().at(0).isPrint()) || e->key() == Qt::Key_Delete ||
                        e->key() == Qt::Key_Backspace;
    if (!c || !stato(c) || !semplice || !digita || inBattitura())
        return;
    inBattitura() = c;
    attiva_ = true;
}

Battitura::~Battitura() {
    if (attiva_)
        inBattitura() = nullptr;
}

Sospensione::Sospensione() { ++sospensioni(); }
Sospensione::~Sospensione() { --sospensioni(); }

QString messaggioCodice() {
    return QStringLiteral("Attenzione: un codice a barre non è una quantità, un prezzo o un importo.\n"
                          "La casella torna al valore di prima.");
}


// The code message over a box that took a scan, then the box again to type over.
static void diceCodice(QLineEdit* c) {
    QPointer<QLineEdit> casella(c);
    inCorso() = true;
    MsgBox(messaggioCodice(), dialogs::vbExclamation | dialogs::vbOKOnly);
    if (casella && digitabile(casella)) {
        casella->setFocus(Qt::OtherFocusReason);
        casella->selectAll();
    }
    inCorso() = false;
}

bool lasciata(QWidget* w, const QFocusEvent* e) {
    auto* c = qobject_cast<QLineEdit*>(w);
    if (!c || forms::traFinestre(e) || !stato(c))
        return false;
    // A click on a button takes the focus first: a refusal is told before the button acts, and
    // the button does not act then.
    QPointer<QAbstractButton> bottone = e->reason() == Qt::MouseFocusReason
                                            ? qobject_cast<QAbstractButton*>(QApplication::focusWidget())
                                            : nullptr;
    // A scanned code's run ended by a click or the focus moved on: told as when a key ends it.
    // The click is taken from the button once the message is closed: the message's own wait would
    // end a guard set before it, and the click would still act.
    if (codiceInCorso() && battuta().casella == c) {
        azzera();
        diceCodice(c);
        if (bottone)
            new ClicPerso(bottone);
        return true;
    }
    if (applica(c))
        return false;
    if (bottone)
        new ClicPerso(bottone);
    return true;
}

bool cliccata(QWidget* w) {
    auto* c = qobject_cast<QLineEdit*>(w);
    const bool codice = codiceInCorso();
    Battuta& b = battuta();
    if (!c || !b.casella || b.casella != c)
        return false;
    azzera();
    if (codice)
        diceCodice(c);
    return codice;
}

bool premuto(QWidget* bottone) {
    Battuta& b = battuta();
    if (!codiceInCorso() || !bottone || b.casella->window() != bottone->window())
        return false;
    QLineEdit* casella = b.casella;
    azzera();
    diceCodice(casella);
    return true;
}

bool tasto(QWidget* target, const QKeyEvent* e, QWidget* finestra) {
    // A function key shown grey does nothing: it reads no box (which would show a figure as its
    // rule writes it or refuse a date) and ends no scanned code.
    if (forms::spento(target, e))
        return false;
    const int k = e->key();
    const bool tastoF = k >= Qt::Key_F1 && k <= Qt::Key_F11;
    const bool invio = k == Qt::Key_Return || k == Qt::Key_Enter;
    auto* c = qobject_cast<QLineEdit*>(target);
    Stato* st = c ? statoOra(c) : nullptr;
    const bool semplice = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // A paste is the rule's in every box of its own, ahead of the window's keys (which would take
    // Ctrl+V for a "v").
    const bool incolla_ = st && e->matches(QKeySequence::Paste);
    if (st && st->regola.data_() && !incolla_ && semplice && !c->inputMask().isEmpty() && e->text().size() == 1 &&
        e->text().at(0).isPrint() && !c->isReadOnly()) {
        st->tasti += e->text();
        if (st->clic)
            st->dopoClic += e->text();
        st->lettera = st->lettera || !diData(e->text().at(0));
    }
    // Alt and a letter or digit is an access key, never typing: one no lit control takes (a grey
    // key's) does nothing, so it neither ends a scanned code nor tells it.
    if ((e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::ControlModifier) && !e->text().isEmpty() &&
        e->text().at(0).isPrint())
        return false;
    if (c && segnata(c)) {
        Battuta& b = battuta();
        if (b.casella != c) {
            azzera();
            b.casella = c;
        }
        // A digit after a pasted code is the person's: it ends the code, told as any key is.
        if (cifra(e) && !b.incollata) {
            if (b.cifre == 0)
                b.prima = c->text();
            ++b.cifre;
            if (b.cifre < CIFRE_CODICE)
                return false;
            // A code, not a figure: the box never holds it, so no total is worked out with it. It
            // goes back to the value it held when last read, not to what the run began after (the
            // minus of "-8001234567890").
            if (b.cifre == CIFRE_CODICE) {
                Stato* s = stato(c);
                rimette(c, s ? s->prima : b.prima);
                if ((s = stato(c)))
                    s->prima = c->text();
            }
            return true;
        }
        if (soloModificatore(e->key()))
            return false;
        const bool codice = b.cifre >= CIFRE_CODICE;
        azzera();
        b.casella = c;
        if (codice) {
            QPointer<QLineEdit> casella(c);
            MsgBox(messaggioCodice(), dialogs::vbExclamation | dialogs::vbOKOnly);
            if (casella) {
                casella->setFocus(Qt::OtherFocusReason);
                casella->selectAll();
            }
            return true;
        }
        st = stato(c);
        if (incolla_) {
            incolla(c, QGuiApplication::clipboard()->text());
            return true;
        }
        // A discount of whole percentages (discounts 2 to 4) takes a full stop or a comma typed
        // after its figure as a blank: "5." is 5, "5.5" is refused when the box is left; before
        // any digit it stays the comma the rule refuses (".5" is no 5).
        if (semplice && st && st->regola.genere == Genere::Sconto && decimali(st->regola) == 0 && !c->isReadOnly() &&
            (e->text() == QLatin1String(".") || e->text() == QLatin1String(","))) {
            const int inizio = c->hasSelectedText() ? c->selectionStart() : c->cursorPosition();
            const QString prima_ = c->text().left(inizio);
            if (std::any_of(prima_.begin(), prima_.end(), [](QChar ch) { return ch.isDigit(); })) {
                c->insert(QStringLiteral(" "));
                return true;
            }
        }
        // The full stop is the decimal comma in every other figure box (a box of whole figures then
        // refuses "1.000" and ".5" with a message, as it refuses "1,5"); typed again or followed by
        // a comma it makes the thousands dots of an Italian figure.
        if (semplice && st && e->text() == QLatin1String(".") && !c->isReadOnly()) {
            puntoDigitato(c, *st);
            return true;
        }
        if (semplice && st && e->text() == QLatin1String(",") && !c->isReadOnly()) {
            if (const int p = virgolaDaPunto(c, *st); p >= 0)
                virgolaInPunto(c, *st, p);
            // The comma as typed, whatever the window makes of a comma in a box of whole figures.
            if (decimali(st->regola) == 0) {
                c->insert(QStringLiteral(","));
                return true;
            }
        }
    } else if (incolla_) {
        incolla(c, QGuiApplication::clipboard()->text());
        return true;
    }
    // Enter leaves the box; a function key acts on what every box of the window holds.
    if (invio && c && stato(c) && !e->modifiers().testFlag(Qt::ControlModifier) && !applica(c))
        return true;
    if (tastoF && !applicaTutte(finestra))
        return true;
    return false;
}

} // namespace velmo::caselle
