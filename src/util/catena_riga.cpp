#include "util/catena_riga.h"

#include "platform/casella_numerica.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace velmo::util {

namespace {
bool puoFuoco(const QWidget* w) { return w && w->isEnabled() && w->isVisible(); }
} // namespace

CatenaRiga::CatenaRiga(std::function<void(QWidget*)> prossimo) : prossimo_(std::move(prossimo)) {}

CatenaRiga& CatenaRiga::ordine(std::vector<Casella> caselle, QWidget* fine) {
    for (const Casella& c : caselle) {
        anelli_.push_back({c.casella, c.virgola});
        c.casella->installEventFilter(this);
        // A value the window puts into a box it is in is selected with it (also when it puts the
        // same text again): the next key replaces it. The person's edits are told by the box before
        // its change, and the chain's own typing by itself.
        QLineEdit* box = c.casella;
        connect(box, &QLineEdit::textEdited, this, [this, box] { modifica_ = box; });
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            const bool persona = modifica_ == box || battendo_ == box;
            modifica_ = nullptr;
            if (persona)
                return;
            toccate_.remove(box);
            if (box->hasFocus())
                box->selectAll();
        });
        connect(box, &QLineEdit::selectionChanged, this, [this, box] {
            static bool dentro = false;
            if (dentro || battendo_ == box || !box->hasFocus() || !proposta(box) || box->hasSelectedText() ||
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

CatenaRiga& CatenaRiga::riga(const Riga& r, Primi primi, std::function<QString()> unita,
                             std::function<bool()> calcolabile, QWidget* fine) {
    std::vector<Casella> caselle;
    if (primi == Primi::Quantita)
        caselle = {{r.quantita}, {r.colli}};
    else
        caselle = {{r.colli}, {r.quantita}};
    caselle.push_back({r.prezzo});
    caselle.push_back({r.sconti[0]});
    for (int i = 1; i < 4; ++i)
        caselle.push_back({r.sconti[i], Virgola::Spazio});
    return ordine(std::move(caselle), fine)
        .riempie(r.colli, r.quantita,
                 [unita = std::move(unita)] {
                     const QString um = unita().toUpper();
                     return um == QLatin1String("PZ") || um == QLatin1String("NR");
                 })
        .alleDecimali(r.quantita, r.prezzo, std::move(calcolabile));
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
    // Only what the person typed fills: a value of the window's passed by Enter leaves the other box.
    for (const Riempimento& r : riempimenti_)
        if (r.da == c && (!r.se || r.se()) && caselle::digitata(c))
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
    QLineEdit* const fuori = battendo_;
    battendo_ = c;
    const bool fatto = c == quantita_ ? tastoQuantita(c, prezzo_, quando_, e) : tastoCifra(c, e, v);
    battendo_ = fuori;
    return fatto;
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
        const auto* tasto = static_cast<QKeyEvent*>(e);
        const int k = tasto->key();
        // Tab walks the row as Enter does and Shift+Tab walks it back: the window's own order
        // would leave the row for boxes that are not the row's.
        if (!(tasto->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            if (k == Qt::Key_Tab && !(tasto->modifiers() & Qt::ShiftModifier)) {
                avanza(c);
                return true;
            }
            if (k == Qt::Key_Backtab || k == Qt::Key_Tab) {
                for (auto it = anelli_.rbegin(); it != anelli_.rend(); ++it)
                    if (it->casella == c) {
                        for (++it; it != anelli_.rend(); ++it)
                            if (puoFuoco(it->casella)) {
                                it->casella->setFocus(Qt::BacktabFocusReason);
                                return true;
                            }
                        break;
                    }
                break; // the row's first box: the window's order
            }
        }
        // A key that moves the caret: the person's place to type at.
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
