/*
 * Runs a window's keys from one table, whether the button is clicked or the key is pressed. Both
 * paths find the entry by its key number and end in one private step that marks the table busy, so
 * a second key does nothing until the first action returns. Enabled states and captions follow the
 * window's state only when aggiorna is called, and running a key does not call it.
 */
#include "platform/tabella_tasti.h"

#include "platform/forms.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace velmo::forms {

Tasti::Tasti(Form& finestra, std::function<int()> stato, std::vector<Tasto> tasti,
             std::function<void(const std::function<void()>&)> avvolgi)
    : finestra_(finestra), stato_(std::move(stato)), tasti_(std::move(tasti)), avvolgi_(std::move(avvolgi)) {
    for (const Tasto& t : tasti_)
        if (QPushButton* b = finestra_.keyButton(t.tasto)) {
            // The lambda holds the key's number, not its entry, so each click looks the entry up
            // again and passes the same checks as a key press.
            QObject::connect(b, &QPushButton::clicked, &finestra_, [this, k = t.tasto] { esegui(k); });
            riservaDidascalie(b, t.didascalia);
        }
}

void riservaDidascalie(QPushButton* b, const std::vector<QString>& didascalie) {
    if (!b)
        return;
    // The button's own measure of each caption (style, font, access key), its text put back after.
    const QString mostrata = b->text();
    // Starting from the present minimum means the width can grow here but never shrink.
    int larghezza = std::max(b->minimumWidth(), b->sizeHint().width());
    for (const QString& d : didascalie) {
        if (d.isEmpty() || d == Tasto::vuota())
            continue;
        b->setText(d);
        larghezza = std::max(larghezza, b->sizeHint().width());
    }
    b->setText(mostrata);
    b->setMinimumWidth(larghezza);
}

void Tasti::aggiorna() {
    const int stato = stato_ ? stato_() : 0;
    for (const Tasto& t : tasti_) {
        QPushButton* b = finestra_.keyButton(t.tasto);
        if (!b)
            continue;
        const bool ammesso = !t.condizione || t.condizione();
        // While the rule is false the first state's entry is read: in state 2 the key takes
        // caption 0, and its button goes grey even if entry 0 says enabled or leaves it alone.
        const size_t i = ammesso ? size_t(stato) : 0;
        if (const std::optional<bool> a = t.attivo[i])
            b->setEnabled(ammesso && *a && (!t.agisce || t.agisce()));
        else if (!ammesso)
            b->setEnabled(false);
        if (i < t.didascalia.size() && !t.didascalia[i].isEmpty())
            b->setText(t.didascalia[i] == Tasto::vuota() ? QString() : t.didascalia[i]);
    }
}

Tasto Tasto::perStati(int tasto, std::function<void()> azione, int stati, const std::vector<InStato>& passi) {
    std::vector<std::optional<bool>> attivo(size_t(std::max(stati, 0)));
    std::vector<QString> didascalia(attivo.size());
    // A step outside 0..stati-1 is dropped, and of two for the same state the later wins. With 3
    // states and one step for state 1, entries 0 and 2 leave the button as it is.
    for (const InStato& p : passi)
        if (p.stato >= 0 && size_t(p.stato) < attivo.size()) {
            attivo[size_t(p.stato)] = p.attivo;
            didascalia[size_t(p.stato)] = p.didascalia;
        }
    Tasto t{tasto, std::move(azione)};
    t.attivo = PerStato(attivo);
    t.didascalia = std::move(didascalia);
    return t;
}

bool Tasti::dichiarato(int tasto) const {
    return std::any_of(tasti_.begin(), tasti_.end(), [tasto](const Tasto& t) { return t.tasto == tasto; });
}

bool Tasti::esegui(int tasto) {
    auto it = std::find_if(tasti_.begin(), tasti_.end(), [tasto](const Tasto& t) { return t.tasto == tasto; });
    if (it == tasti_.end())
        return false;
    QPushButton* b = finestra_.keyButton(tasto);
    // A refused key still returns true, since the result tells only that the key is declared.
    if (inCorso_ || !b || !b->isEnabled() || !b->isVisibleTo(&finestra_))
        return true;
    esegue(it->azione);
    return true;
}

bool Tasti::daTastiera(int tasto, bool ripetuto) {
    auto it = std::find_if(tasti_.begin(), tasti_.end(), [tasto](const Tasto& t) { return t.tasto == tasto; });
    if (it == tasti_.end())
        return false;
    // Tested before `sempre`, so a held key's repeats are swallowed on either path.
    if (ripetuto && it->unaVolta)
        return true;
    if (!it->sempre)
        return esegui(tasto);
    if (!inCorso_)
        esegue(it->premuto ? it->premuto : it->azione);
    return true;
}

void Tasti::esegue(const std::function<void()>& comando) {
    const std::function<void()> azione = comando; // the table may change while it runs
    if (!azione)
        return;
    inCorso_ = true;
    QPointer<Form> vivo(&finestra_); // the action may close a window deleted on unload
    try {
        if (avvolgi_)
            avvolgi_(azione);
        else
            azione();
    } catch (...) {
        // Without this reset an action that throws would leave the table busy and its keys dead.
        if (vivo)
            inCorso_ = false;
        throw;
    }
    if (vivo)
        inCorso_ = false;
}

int Tasti::daEvento(const QKeyEvent* e) {
    const int k = e->key();
    if (k == Qt::Key_Escape)
        return 0;
    // Qt numbers the function keys in sequence, so F5 gives 5, while F12 falls through to -1.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F11)
        return k - Qt::Key_F1 + 1;
    return -1;
}

} // namespace velmo::forms
