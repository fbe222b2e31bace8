/*
 * Connects the declared fields of a form to their reactions to focus and keys. dichiara merges the
 * declarations of a widget into one record and hooks the widget; eventFilter then serves focus,
 * tastoDelCampo the field's keys, and primaDelCampo the keys the window takes ahead of the field.
 * Reactions may declare fields again or destroy them, so they are generally copied out of the maps
 * before they run. In the key methods, true means the key is used up.
 */
#include "platform/tabella_campi.h"

#include "platform/casella_numerica.h"
#include "platform/forms.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>

namespace velmo::forms {

Campi::Campi(Form& finestra, std::vector<Campo> campi) : finestra_(finestra) {
    for (const Campo& c : campi)
        dichiara(c);
}

void Campi::dichiara(const Campo& c) {
    if (!c.campo)
        return;
    // An existing record is kept; nuovo makes sure the filter and the destroyed connection below
    // are set up once per widget.
    auto [it, nuovo] = campi_.try_emplace(c.campo, Campo{c.campo, {}, {}});
    // A later declaration adds to an earlier one: only what it gives replaces.
    const auto prendi = [](auto& dove, const auto& dato) {
        if (dato)
            dove = dato;
    };
    Campo& d = it->second;
    prendi(d.entra, c.entra);
    prendi(d.lascia, c.lascia);
    prendi(d.tasti, c.tasti);
    prendi(d.invio, c.invio);
    prendi(d.allaFinestra, c.allaFinestra);
    prendi(d.esc, c.esc);
    prendi(d.tastiPropri, c.tastiPropri);
    prendi(d.reazioneTasto, c.reazioneTasto);
    // One full declaration is enough: after it, a later soloTasti does not turn the field back
    // into a keys-only one.
    if (nuovo)
        it->second.soloTasti = c.soloTasti;
    else if (!c.soloTasti)
        it->second.soloTasti = false;
    if (c.regola)
        if (auto* box = qobject_cast<QLineEdit*>(c.campo))
            caselle::dichiara(box, *c.regola);
    // Each declaration's Enter, reaction and gate answer ahead of the earlier ones'; where the
    // window's keys come first the gate and the reaction are asked there, ahead of every handler.
    const bool strato = c.invio || ((c.tasti || c.reazioneTasto) && !primi_);
    // A declaration with focus reactions alone leaves the control's key handler as it is.
    if (strato || !c.alTasto.empty()) {
        // A handler the window set on the control after the field's declarations replaced them.
        if (!finestra_.keyHandler(c.campo).target<DelCampo>()) {
            // The handler found here, possibly an empty one, is kept to be asked last; the lists
            // restart because it had displaced the handler that served them.
            prima_[c.campo] = finestra_.keyHandler(c.campo);
            strati_[c.campo].clear();
            it->second.alTasto.clear();
            finestra_.onKeyDown(c.campo, DelCampo{this, c.campo});
        }
        // Unlike the layers, these run in the order declared: after declarations A and B, the
        // layers go B, A and alTasto goes A, B.
        it->second.alTasto.insert(it->second.alTasto.end(), c.alTasto.begin(), c.alTasto.end());
        if (strato)
            strati_[c.campo].insert(strati_[c.campo].begin(),
                                    Strato{c.invio, primi_ ? std::function<bool(int)>() : c.reazioneTasto,
                                           primi_ ? std::function<bool(int)>() : c.tasti});
    }
    if (nuovo) {
        c.campo->installEventFilter(this);
        // By now only the address is usable, and it serves just as the key to erase; a new widget
        // at the same address then starts with no old record.
        connect(c.campo, &QObject::destroyed, this, [this](QObject* o) {
            campi_.erase(o);
            prima_.erase(o);
            strati_.erase(o);
        });
    }
}

bool Campi::tastoDelCampo(QWidget* w, QKeyEvent* e) {
    const auto it = campi_.find(w);
    if (it == campi_.end())
        return false;
    // A reaction may declare the field again, or close the window.
    const std::vector<TastoCampo> alTasto = it->second.alTasto;
    const std::vector<Strato> strati = strati_[w];
    const auto prima = prima_[w];
    // Enter with Ctrl, Alt or Meta skips the layers' Enter, but a TastoCampo for Invio still
    // answers it, as risponde does not look at modifiers there.
    const bool invio = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const int k = Tasti::daEvento(e);
    for (const Strato& s : strati) {
        if (invio && s.invio) {
            s.invio();
            return true;
        }
        // The two answers are opposite: a reaction returns true when it has handled the key, a
        // gate returns false to stop it. Key 0 reaches the gate only.
        if (k > 0 && s.reazione && s.reazione(k))
            return true;
        if (k >= 0 && s.tasti && !s.tasti(k))
            return true;
    }
    // Turns null if a reaction destroys the widget; the key then counts as used, and neither the
    // remaining reactions nor the earlier handler run.
    QPointer<QWidget> vivo(w);
    for (const TastoCampo& t : alTasto)
        if (t.risponde(e) && t.reazione && (t.reazione(e) || !vivo))
            return true;
    return prima && prima(e);
}

bool TastoCampo::risponde(const QKeyEvent* e) const {
    switch (tasto) {
    case Invio: return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    case Funzione: return Tasti::daEvento(e) > 0;
    case Carattere:
        return !e->text().isEmpty() && e->text().at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    case Ogni: return true;
    // Up to 11 the number is one of the window's keys as Tasti::daEvento numbers them; above that
    // it is a Qt key code, such as Qt::Key_Tab.
    default: return tasto <= 11 ? Tasti::daEvento(e) == tasto : e->key() == tasto;
    }
}

TastoCampo TastoCampo::ferma(int tasto, std::function<void()> azione) {
    return {tasto, [azione = std::move(azione)](QKeyEvent*) {
                azione();
                return true;
            }};
}

TastoCampo TastoCampo::poi(int tasto, std::function<void()> azione) {
    // Returning false lets the same key go on to the next reactions and the earlier handler, where
    // ferma ends it.
    return {tasto, [azione = std::move(azione)](QKeyEvent*) {
                azione();
                return false;
            }};
}

TastoCampo TastoCampo::se(int tasto, std::function<bool()> azione) {
    return {tasto, [azione = std::move(azione)](QKeyEvent*) { return azione(); }};
}

TastoCampo TastoCampo::funzione(std::function<bool(int)> azione) {
    return {Funzione, [azione = std::move(azione)](QKeyEvent* e) { return azione(Tasti::daEvento(e)); }};
}

TastoCampo TastoCampo::nulla(int tasto) {
    return {tasto, [](QKeyEvent*) { return true; }};
}

// A record without reactions still puts the widget under the event filter, and on a declared field
// it replaces none of the reactions.
void Campi::segui(QWidget* w) { dichiara(Campo{w, {}, {}}); }

bool Campi::dichiarato(const QWidget* w) const {
    const auto it = campi_.find(w);
    return it != campi_.end() && !it->second.soloTasti;
}

void Campi::entraAllApertura() {
    if (!apertura_)
        finestra_.installEventFilter(this);
    apertura_ = true;
}

void Campi::primaLaFinestra(Tasti& tasti, std::function<bool(QWidget*)> invio) {
    // Held by reference: tasti must outlive its use here.
    primaLaFinestra([&tasti](int k, bool ripetuto) { tasti.daTastiera(k, ripetuto); }, std::move(invio));
}

void Campi::primaLaFinestra(std::function<void(int, bool)> tasto, std::function<bool(QWidget*)> invio) {
    primi_ = std::move(tasto);
    invioFinestra_ = std::move(invio);
    finestra_.setPrimaDelCampo([this](QWidget* target, QKeyEvent* e) { return primaDelCampo(target, e); });
}

bool Campi::primaDelCampo(QWidget* target, QKeyEvent* e) {
    const int k = Tasti::daEvento(e);
    const bool invio = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (k < 0 && !invio)
        return false;
    // An active phase takes the unmodified keys from 1 up before any field is asked, even one with
    // tastiPropri; key 0 is not among them.
    if (k >= 1 && fase_ && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        if (Tasti* fase = fase_()) {
            fase->daTastiera(k, e->isAutoRepeat());
            return true;
        }
    // The declared field the key was pressed in: the target or the compound control it is part of.
    const Campo* campo = nullptr;
    // Climbs from the target to the form and stops at the nearest full declaration; keys-only
    // fields are passed over.
    for (QWidget* w = target; w && w != &finestra_ && !campo; w = w->parentWidget())
        if (const auto it = campi_.find(w); it != campi_.end() && !it->second.soloTasti)
            campo = &it->second;
    if (campo && campo->tastiPropri)
        return false;
    if (k > 0 && campo && campo->reazioneTasto) {
        const std::function<bool(int)> reazione = campo->reazioneTasto; // the field may go
        if (reazione(k))
            return true;
    }
    if (k >= 0 && campo && campo->tasti && !campo->tasti(k))
        return true;
    if (k == 0) {
        const std::function<void()> esc = campo ? campo->esc : std::function<void()>(); // the field may go
        const auto tasto = primi_; // the key may replace it
        // The window's reaction runs before the field's own esc, and may destroy the field: hence
        // the copy above.
        tasto(0, e->isAutoRepeat());
        if (esc)
            esc();
        return true;
    }
    // The value comes from the last field entered that declares one; a field without it leaves the
    // previous choice. Key 0 has already gone to the window above.
    if (!allaFinestra_)
        return false;
    if (invio) {
        const auto reazione = invioFinestra_;
        return reazione && reazione(target);
    }
    const auto tasto = primi_;
    tasto(k, e->isAutoRepeat());
    return true;
}

bool Campi::eventFilter(QObject* o, QEvent* e) {
    if (o == &finestra_) {
        // A hide by the program, not by the window system, ends the visit: the next showing enters
        // its field afresh.
        if (e->type() == QEvent::Hide && !e->spontaneous())
            entrato_ = false;
        return false;
    }
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
        return false;
    const auto* fe = static_cast<QFocusEvent*>(e);
    // The focus that comes with the window shown (not back from a box over it) enters its field.
    const bool apre = apertura_ && !entrato_ && e->type() == QEvent::FocusIn && fe->reason() == Qt::ActiveWindowFocusReason;
    if ((traFinestre(fe) && !apre) || (muto_ && muto_()))
        return false;
    const auto it = campi_.find(o);
    if (it == campi_.end())
        return false;
    QWidget* w = it->second.campo;
    if (it->second.soloTasti)
        return false;
    const bool entra = e->type() == QEvent::FocusIn;
    // An earlier reaction may have moved the focus on already; a field that no longer has it is
    // not entered.
    if (!finestra_.isAncestorOf(w) || (entra && QApplication::focusWidget() != w))
        return false;
    if (entra) {
        entrato_ = true;
        if (it->second.allaFinestra)
            allaFinestra_ = *it->second.allaFinestra;
    }
    // A copy: the reaction may declare the field again.
    const std::function<void()> propria = entra ? it->second.entra : it->second.lascia;
    // The field's own reaction stands in for the common one; they do not both run.
    if (propria)
        propria();
    else if (comune_)
        comune_(w, entra);
    // The widget still gets the event, which it needs for its cursor and its drawing.
    return false;
}

// The table belongs to padre, which deletes it; rows are selected whole, one at a time, and the
// user cannot edit the cells.
QTableWidget* listaRighe(QWidget* padre, const QString& nome) {
    auto* t = new QTableWidget(padre);
    t->setObjectName(nome);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    return t;
}

} // namespace velmo::forms
