#include "util/catena_riga.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace velmo::util {

bool decimaliComplete(const QString& testo, const QString& formato) {
    const QString t = testo.trimmed();
    const int v = t.indexOf(QLatin1Char(','));
    if (v < 0)
        return false;
    const int decimali = formato == QLatin1String("0.00") ? 2 : formato == QLatin1String("0.0000") ? 4 : 0;
    return decimali > 0 && t.size() - v - 1 >= decimali;
}

namespace {
bool puoFuoco(const QWidget* w) { return w && w->isEnabled() && w->isVisible(); }
} // namespace

CatenaRiga::CatenaRiga(std::function<void(QWidget*)> prossimo) : prossimo_(std::move(prossimo)) {}

CatenaRiga& CatenaRiga::ordine(std::vector<Casella> caselle, QWidget* fine) {
    for (const Casella& c : caselle) {
        anelli_.push_back({c.casella, c.virgola});
        c.casella->installEventFilter(this);
        // A value the window puts into a box it is in is selected with it (also when it puts the
        // same text again): the next key replaces it.
        QLineEdit* box = c.casella;
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            if (!caselle::digitata(box)) {
                toccate_.remove(box);
                if (box->hasFocus())
                    box->selectAll();
            }
        });
        connect(box, &QLineEdit::selectionChanged, this, [this, box] {
            static bool dentro = false;
            if (dentro || !box->hasFocus() || !proposta(box) || box->hasSelectedText() ||
                box->cursorPosition() != box->text().size())
                return;
            dentro = true;
            box->selectAll();
            dentro = false;
        });
    }
    fine_ = fine;
    return *this;
}

CatenaRiga& CatenaRiga::alleDecimali(QLineEdit* quantita, QLineEdit* prezzo, std::function<bool()> quando) {
    quantita_ = quantita;
    prezzo_ = prezzo;
    quando_ = std::move(quando);
    return *this;
}

CatenaRiga& CatenaRiga::riempie(QLineEdit* da, QLineEdit* in, std::function<bool()> se) {
    riempimenti_.push_back({da, in, std::move(se)});
    return *this;
}

const CatenaRiga::Anello* CatenaRiga::anello(const QObject* o) const {
    for (const Anello& a : anelli_)
        if (a.casella == o)
            return &a;
    return nullptr;
}

bool CatenaRiga::contiene(const QObject* o) const { return anello(o) != nullptr; }

bool CatenaRiga::proposta(const QLineEdit* c) const {
    return caselle::regola(c) && !caselle::digitata(c) && !toccate_.contains(c) && c->isEnabled() && !c->isReadOnly();
}

void CatenaRiga::avanza(QLineEdit* c) const {
    for (const Riempimento& r : riempimenti_)
        if (r.da == c && (!r.se || r.se()) && !caselle::digitata(r.in))
            r.in->setText(c->text());
    auto it = anelli_.begin();
    while (it != anelli_.end() && it->casella != c)
        ++it;
    if (it == anelli_.end())
        return;
    for (++it; it != anelli_.end(); ++it)
        if (puoFuoco(it->casella)) {
            it->casella->setFocus();
            return;
        }
    if (puoFuoco(fine_))
        fine_->setFocus();
    else if (prossimo_)
        prossimo_(anelli_.back().casella);
}

forms::TastoCampo CatenaRiga::invio(QLineEdit* c) const {
    return forms::TastoCampo::ferma(forms::TastoCampo::Invio, [this, c] { avanza(c); });
}

bool CatenaRiga::tasto(QLineEdit* c, Virgola v, QKeyEvent* e) const {
    const bool carattere = !e->text().isEmpty() && e->text().at(0).isPrint() &&
                           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // A value of the window's, its caret left where the window put it, is replaced by the first
    // key typed, however the keys came.
    if (carattere && proposta(c))
        c->selectAll();
    const QString prima = c->text();
    if (!tastoCifra(c, e, v))
        return false;
    // The key that completes the quantity's decimals is its last: the next one is the price's.
    if (carattere && c == quantita_ && c->text() != prima && c->hasFocus() && puoFuoco(prezzo_) &&
        (!quando_ || quando_()) && decimaliComplete(c->text(), ctx().FORMATOquantita))
        prezzo_->setFocus();
    return true;
}

forms::TastoCampo CatenaRiga::battitura(QLineEdit* c) const {
    const Anello* a = anello(c);
    const Virgola v = a ? a->virgola : Virgola::Libera;
    return forms::TastoCampo::evento(forms::TastoCampo::Ogni, [this, c, v](QKeyEvent* e) { return tasto(c, v, e); });
}

bool CatenaRiga::eventFilter(QObject* o, QEvent* e) {
    auto* c = qobject_cast<QLineEdit*>(o);
    if (!c || !contiene(c))
        return false;
    switch (e->type()) {
    case QEvent::FocusIn: {
        // Entered, the box's whole text is selected at once, not after the events already
        // waiting: a key typed on the way in replaces it. Back from another window the box is as
        // it was.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
            toccate_.remove(c);
            c->selectAll();
        }
        break;
    }
    case QEvent::KeyPress: {
        // A key that moves the caret: the person's place to type at.
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Home || k == Qt::Key_End)
            toccate_.insert(c);
        break;
    }
    case QEvent::MouseButtonPress:
        toccate_.insert(c);
        break;
    default:
        break;
    }
    return false;
}

} // namespace velmo::util
