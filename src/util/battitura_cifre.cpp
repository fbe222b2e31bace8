#include "util/battitura_cifre.h"

#include "platform/casella_numerica.h"
#include "util/module1.h"

#include "platform/context.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace velmo::util {

Battitura digitaNumerico(const QString& testo, int cursore, int inizioSelezione, int selezione, bool modificabile,
                         QChar c, Virgola virgola, Inizio inizio) {
    Battitura b{testo, cursore, false};
    if (!modificabile)
        return b;
    QString t = testo;
    int pos = cursore;
    if (selezione > 0) {
        t.remove(inizioSelezione, selezione);
        pos = inizioSelezione;
    }
    // Typing at the start replaces the value: a new amount, not a digit in front of the old one.
    if (pos == 0 && inizio == Inizio::Sostituisce)
        t.clear();
    if (c == QLatin1Char('.') || (virgola == Virgola::Spazio && c == QLatin1Char(',')))
        c = virgola == Virgola::Spazio ? QLatin1Char(' ') : QLatin1Char(',');
    t.insert(pos, c);
    b.testo = t;
    b.cursore = pos + 1;
    b.cambiato = true;
    return b;
}

namespace {
bool carattere(const QKeyEvent* e) {
    return !e->text().isEmpty() && e->text().at(0).isPrint() &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
} // namespace

namespace {
// A paste is typing: the text goes in as the box types each of its characters, a full stop the
// comma (or the blank) the box makes of it, at the start of the box replacing what it held. A box
// with a rule of its own has read the paste already (platform/casella_numerica.h).
void incollaCifre(QLineEdit* c, Virgola v, Inizio inizio) {
    if (!c->isEnabled() || c->isReadOnly())
        return;
    QString t = QGuiApplication::clipboard()->text();
    for (QChar& ch : t)
        if (ch == QLatin1Char('.') || (v == Virgola::Spazio && ch == QLatin1Char(',')))
            ch = v == Virgola::Spazio ? QLatin1Char(' ') : QLatin1Char(',');
    if (inizio != Inizio::Inserisce && !c->hasSelectedText() && c->cursorPosition() == 0)
        c->selectAll();
    else if (inizio == Inizio::Svuota && c->hasSelectedText() && c->selectionStart() == 0)
        c->selectAll();
    c->insert(t);
}
} // namespace

namespace {
bool zeroDellaFinestra(const QLineEdit* c) {
    if (!caselle::segnata(c) || caselle::digitata(c) || c->text().trimmed().isEmpty())
        return false;
    const std::optional<vb::Currency> v = caselle::valore(c);
    return v && v->isZero();
}
} // namespace

bool digitaCifra(QLineEdit* c, const QKeyEvent* e, Virgola v, Inizio inizio) {
    if (e->matches(QKeySequence::Paste)) {
        incollaCifre(c, v, inizio);
        return true;
    }
    if (inizio == Inizio::Svuota) {
        const bool indietro = e->key() == Qt::Key_Backspace;
        if (!indietro && !carattere(e))
            return false;
        if ((c->hasSelectedText() ? c->selectionStart() : c->cursorPosition()) == 0)
            c->clear();
        if (indietro)
            return false;
        if (c->isReadOnly())
            return true;
    }
    if (!carattere(e))
        return false;
    const QChar ch = e->text().at(0);
    // A zero the window shows is no figure to go on from: the first digit typed replaces it,
    // wherever a click left the caret.
    if (ch.isDigit() && zeroDellaFinestra(c))
        c->selectAll();
    const auto b = digitaNumerico(c->text(), c->cursorPosition(), c->selectionStart(), c->selectedText().size(),
                                  c->isEnabled() && !c->isReadOnly(), ch, v, inizio);
    if (!b.cambiato)
        return true;
    // Typed as the box types a key, an edit of the person's (its undo, its edit signal), to the
    // text worked out above.
    if (inizio == Inizio::Sostituisce && !c->hasSelectedText() && c->cursorPosition() == 0)
        c->selectAll();
    c->insert(b.testo.mid(b.cursore - 1, 1));
    if (c->text() != b.testo || c->cursorPosition() != b.cursore)
        caselle::battuta(c, b.testo, b.cursore);
    return true;
}

bool filtraCifra(QLineEdit* c, const QKeyEvent* e, Filtro f) {
    const int k = codiceTasto(e);
    if (f != Filtro::Riga) {
        if (!CONTROLLAtastonumerico(k))
            return false;
        if (f == Filtro::Zero)
            c->setText(QStringLiteral("0"));
        else if (f == Filtro::Semplice || !c->isReadOnly())
            c->clear();
        return true;
    }
    if (k == 17)
        return false;
    if (k == 27)
        return true;
    if (k == 46) {
        c->clear();
        return true;
    }
    if (CONTROLLAtastonumerico(k)) {
        c->clear();
        c->setFocus();
        return true;
    }
    return false;
}

bool tastoCifra(QLineEdit* box, const QKeyEvent* e, Virgola v) { return filtraCifra(box, e) || digitaCifra(box, e, v); }

forms::TastoCampo tastoCifre(QLineEdit* box, Virgola v) {
    return forms::TastoCampo::evento(forms::TastoCampo::Ogni, [box, v](QKeyEvent* e) { return tastoCifra(box, e, v); });
}

forms::TastoCampo filtroCifre(QLineEdit* box, Filtro f) {
    return forms::TastoCampo::evento(forms::TastoCampo::Ogni, [box, f](QKeyEvent* e) { return filtraCifra(box, e, f); });
}

forms::TastoCampo battituraCifre(QLineEdit* box, Virgola v, Inizio inizio) {
    // Every key is asked: a paste, and Backspace that empties a box the registries' way.
    return forms::TastoCampo::evento(forms::TastoCampo::Ogni, [box, v, inizio](QKeyEvent* e) { return digitaCifra(box, e, v, inizio); });
}

bool decimaliComplete(const QString& testo, const QString& formato) {
    const QString t = testo.trimmed();
    const int v = int(t.indexOf(QLatin1Char(',')));
    if (v < 0)
        return false;
    const int decimali = formato == QLatin1String("0.00") ? 2 : formato == QLatin1String("0.0000") ? 4 : 0;
    return decimali > 0 && t.size() - v - 1 >= decimali;
}

namespace {
// The key typed by `battuta` (false: not the box's): then, the key that completes the decimals
// being the quantity's last, the next one is the price's.
bool digitaQuantita(QLineEdit* q, QWidget* prezzo, const std::function<bool()>& quando, const QKeyEvent* e,
                    const std::function<bool()>& battuta) {
    const QString prima = q->text();
    if (!battuta())
        return false;
    if (carattere(e) && q->text() != prima && q->hasFocus() && prezzo && prezzo->isEnabled() && prezzo->isVisible() &&
        (!quando || quando()) && decimaliComplete(q->text(), ctx().FORMATOquantita))
        prezzo->setFocus();
    return true;
}
} // namespace

bool tastoQuantita(QLineEdit* q, QWidget* prezzo, const std::function<bool()>& quando, const QKeyEvent* e) {
    return digitaQuantita(q, prezzo, quando, e, [q, e] { return tastoCifra(q, e); });
}

forms::TastoCampo tastoQuantita(QLineEdit* q, QWidget* prezzo, std::function<bool()> quando) {
    return forms::TastoCampo::evento(forms::TastoCampo::Ogni,
                                     [q, prezzo, quando = std::move(quando)](QKeyEvent* e) { return tastoQuantita(q, prezzo, quando, e); });
}

forms::TastoCampo battituraQuantita(QLineEdit* q, QWidget* prezzo, std::function<bool()> quando) {
    return forms::TastoCampo::evento(forms::TastoCampo::Carattere, [q, prezzo, quando = std::move(quando)](QKeyEvent* e) {
        return digitaQuantita(q, prezzo, quando, e, [q, e] { return digitaCifra(q, e, Virgola::Libera); });
    });
}

void selezionaEntrando(QLineEdit* c) {
    c->selectAll();
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        QTimer::singleShot(0, c, &QLineEdit::selectAll);
}

namespace {
// Entering the box selects its value; a click into it while it shows the window's value is the
// box's own rule (caselle::proposta).
class Proposta : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (auto* c = qobject_cast<QLineEdit*>(o); c && r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
            selezionaEntrando(c);
        return false;
    }
};

Proposta* proposta() {
    static QPointer<Proposta> p;
    if (!p)
        p = new Proposta(QCoreApplication::instance());
    return p;
}
} // namespace

void proponeEntrando(QLineEdit* c) {
    if (!c)
        return;
    c->installEventFilter(proposta());
    caselle::proposta(c);
}

} // namespace velmo::util
