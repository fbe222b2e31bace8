#include "platform/casella_numerica.h"

#include "platform/dialogs.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace velmo::caselle {

namespace {

const char* const kProprieta = "velmoCasellaNumerica";

// The run of digits typed so far into one box, and what the box held before it.
struct Battuta {
    QPointer<QLineEdit> casella;
    QString prima;
    int cifre = 0;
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
}

// Puts the value before the run back as an edit, so that the window's own change handlers
// (row totals) follow it.
void rimette(QLineEdit* c, const QString& prima) {
    c->selectAll();
    if (prima.isEmpty())
        c->del();
    else
        c->insert(prima);
    c->selectAll();
}

// A code pasted whole: eight digits or more and nothing else.
bool codiceIncollato() {
    const QString t = QGuiApplication::clipboard()->text().trimmed();
    if (t.size() < CIFRE_CODICE)
        return false;
    for (QChar ch : t)
        if (!ch.isDigit())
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

// A run ends when the box loses the focus to another field (not to a message box or popup over
// the window); a code's run left the box as it was at its eighth digit already.
class Guardia : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
            return false;
        Battuta& b = battuta();
        if (b.casella == o)
            azzera();
        return false;
    }
};

Guardia* guardia() {
    static QPointer<Guardia> g;
    if (!g)
        g = new Guardia(QCoreApplication::instance());
    return g;
}

} // namespace

void numerica(QLineEdit* casella) {
    if (!casella || segnata(casella))
        return;
    casella->setProperty(kProprieta, true);
    casella->installEventFilter(guardia());
}

bool segnata(const QWidget* w) { return w && w->property(kProprieta).toBool(); }

QString messaggioCodice() {
    return QStringLiteral("Attenzione: un codice a barre non è una quantità, un prezzo o un importo.\n"
                          "La casella torna al valore di prima.");
}

bool tasto(QWidget* target, const QKeyEvent* e) {
    auto* c = qobject_cast<QLineEdit*>(target);
    if (!c || !segnata(c))
        return false;
    Battuta& b = battuta();
    if (b.casella != c) {
        azzera();
        b.casella = c;
    }
    if (cifra(e)) {
        if (b.cifre == 0)
            b.prima = c->text();
        ++b.cifre;
        if (b.cifre < CIFRE_CODICE)
            return false;
        // A code, not a figure: the box never holds it, so no total is worked out with it.
        if (b.cifre == CIFRE_CODICE)
            rimette(c, b.prima);
        return true;
    }
    if (soloModificatore(e->key()))
        return false;
    const bool codice = b.cifre >= CIFRE_CODICE || (e->matches(QKeySequence::Paste) && codiceIncollato());
    azzera();
    b.casella = c;
    if (!codice)
        return false;
    QPointer<QLineEdit> casella(c);
    MsgBox(messaggioCodice(), dialogs::vbExclamation | dialogs::vbOKOnly);
    if (casella) {
        casella->setFocus(Qt::OtherFocusReason);
        casella->selectAll();
    }
    return true;
}

} // namespace velmo::caselle
