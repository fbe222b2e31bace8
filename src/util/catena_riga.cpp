#include "util/catena_riga.h"

#include "platform/casella_numerica.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace velmo::util {

namespace riga {
Regole& regole() {
    static Regole r;
    return r;
}

caselle::Regola regola(Posto p) {
    const Regole& r = regole();
    switch (p) {
    case Posto::Colli:
    case Posto::Altra:
        return r.quantita;
    case Posto::Quantita:
        // Named as a quantity, whatever unit its label shows ("NR", "KG").
        return r.quantita.senzaZero().conNome(QString::fromUtf8("Quantità"));
    case Posto::Prezzo:
        return r.prezzo;
    case Posto::Sconto:
        return r.sconto;
    case Posto::ScontoIntero:
        return r.sconto.conDecimali(0);
    }
    return r.quantita;
}

caselle::Regola senzaSegno(caselle::Regola r) {
    r.negativo = false;
    return r;
}

void colliLasciatiVuoti(const QLineEdit* colli, QLineEdit* quantita) {
    if (colli->text().isEmpty() && !caselle::digitata(quantita))
        quantita->setText(QStringLiteral("0"));
}

forms::TastoCampo primaDelTasto(const QLineEdit* casella, std::function<bool()> prima) {
    return forms::TastoCampo::evento(forms::TastoCampo::Ogni, [casella, prima = std::move(prima)](QKeyEvent* e) {
        // An Alt key no access key took is no typing either: it stays where the keyboard is.
        const bool alt = e->modifiers() & Qt::AltModifier;
        return forms::spento(casella, e) || alt || prima();
    });
}
} // namespace riga

namespace {
bool puoFuoco(const QWidget* w) { return w && w->isEnabled() && w->isVisible(); }
} // namespace

CatenaRiga::CatenaRiga(std::function<void(QWidget*)> prossimo) : prossimo_(std::move(prossimo)) {}

CatenaRiga& CatenaRiga::riga(std::vector<Anello> anelli, std::function<QString()> unita,
                             std::function<bool()> calcolabile, QWidget* fine) {
    for (const Anello& a : anelli) {
        anelli_.push_back(a);
        a.casella->installEventFilter(this);
        // A value the window puts into a box it is in is selected with it (also when it puts the
        // same text again): the next key replaces it. The person's edits are told by the box before
        // its change, and the chain's own typing by itself.
        QLineEdit* box = a.casella;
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
    quando_ = std::move(calcolabile);
    auto di = [this](riga::Posto p) -> QLineEdit* {
        for (const Anello& a : anelli_)
            if (a.posto == p)
                return a.casella;
        return nullptr;
    };
    if (QLineEdit* colli = di(riga::Posto::Colli); colli && unita)
        if (QLineEdit* quantita = di(riga::Posto::Quantita))
            riempie(colli, quantita, [unita = std::move(unita)] {
                const QString um = unita().toUpper();
                return um == QLatin1String("PZ") || um == QLatin1String("NR");
            });
    return *this;
}

const CatenaRiga& CatenaRiga::regole() const {
    for (const Anello& a : anelli_)
        caselle::dichiara(a.casella, a.regola);
    return *this;
}

QLineEdit* CatenaRiga::allaVirgola(const Anello& a) const {
    if (a.decimali || a.posto != riga::Posto::Quantita)
        return a.decimali;
    // The quantity's typing goes on in the price, wherever the table puts boxes between them.
    for (const Anello& b : anelli_)
        if (b.posto == riga::Posto::Prezzo)
            return b.casella;
    return nullptr;
}

void CatenaRiga::riempie(QLineEdit* da, QLineEdit* in, std::function<bool()> se) {
    riempimenti_.push_back({da, in, std::move(se)});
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
    passa(c);
}

void CatenaRiga::passa(QLineEdit* c) const {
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

bool CatenaRiga::tasto(QLineEdit* c, QKeyEvent* e) const {
    const bool carattere = !e->text().isEmpty() && e->text().at(0).isPrint() &&
                           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // A value of the window's, its caret left where the window put it, is replaced by the first
    // key typed, however the keys came.
    if (carattere && proposta(c))
        c->selectAll();
    const Anello* a = anello(c);
    QLineEdit* const dopo = a ? allaVirgola(*a) : nullptr;
    const Virgola v = a && a->posto == riga::Posto::ScontoIntero ? Virgola::Spazio : Virgola::Libera;
    QLineEdit* const fuori = battendo_;
    battendo_ = c;
    const bool fatto = dopo ? tastoQuantita(c, dopo, quando_, e) : tastoCifra(c, e, v);
    battendo_ = fuori;
    return fatto;
}

forms::TastoCampo CatenaRiga::battitura(QLineEdit* c) const {
    return forms::TastoCampo::evento(forms::TastoCampo::Ogni, [this, c](QKeyEvent* e) { return tasto(c, e); });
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
        // Tab walks the row as Enter does, without the filling that is Enter's alone, and
        // Shift+Tab walks it back: the window's own order would leave the row for boxes that are
        // not the row's.
        if (!(tasto->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            if (k == Qt::Key_Tab && !(tasto->modifiers() & Qt::ShiftModifier)) {
                passa(c);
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
