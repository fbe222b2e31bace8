#pragma once
// The figure boxes of a document window's entry row as one table, each box declared once: its
// place in the chain Enter and Tab walk (the table's order: any row shape a window has, and where
// it goes after the last), its figure rule (the shop's row rule of its kind unless the window's
// own row differs), the member of the row it is written to, and where the key completing the
// company's quantity decimals typed in it moves on to. Parcels of an article in pieces typed by
// the person fill the quantity; a value the window puts into a box is proposed, selected at once
// and replaced by the first key typed into the box, whatever the pace (the selection is made in
// the step that sets the text or enters the box, before the event loop can deliver the next key).
// Every box types through the shared figure typing (util/battitura_cifre.h).
#include "platform/casella_numerica.h"
#include "platform/forms.h"
#include "platform/legame_campi.h"
#include "platform/lettura_cifre.h"
#include "util/battitura_cifre.h"

#include <QObject>
#include <QSet>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;

namespace velmo::util {

namespace riga {
// The kind of a row box, which gives it its shared rule.
enum class Posto {
    Quantita,     // zero refused: a row of none is no row (not made 1)
    Colli,
    Prezzo,
    Sconto,       // the first discount
    ScontoIntero, // the second to the fourth: whole, the comma typed as a space
    Altra,        // another figure of the window's row, counted as its quantity is
};
// The shop's figures of a row, for every window with rows: a limit or a sign for all of them is
// set here, once.
struct Regole {
    caselle::Regola quantita = caselle::Regola::quantita().conSegno(); // quantity and parcels
    caselle::Regola prezzo = caselle::Regola::prezzo().conSegno();
    caselle::Regola sconto = caselle::Regola::sconto().conSegno();
};
Regole& regole();
// The shared rule of a box of kind `p`, as the shop's rules stand when the window declares it.
caselle::Regola regola(Posto p);
// `r` without a minus: a window's own, where its row's figure takes none.
caselle::Regola senzaSegno(caselle::Regola r);
// The parcels box left empty: the quantity becomes "0", as the row windows have always had it,
// but a quantity the person typed stays (Tab through the parcels never undoes it).
void colliLasciatiVuoti(const QLineEdit* colli, QLineEdit* quantita);
// A row whose boxes are bound to no member of a row (mirrored into another row's boxes).
struct Nessuna {};
// What a box of the row does first with any key pressed in it (`prima`, true when the key goes no
// further: the keyboard sent to the article's code, with none in the row), a function key shown
// grey and an Alt key no access key took aside: those do nothing at all.
forms::TastoCampo primaDelTasto(const QLineEdit* casella, std::function<bool()> prima);
} // namespace riga

// One box of a row window's table.
template <class R = riga::Nessuna>
struct CasellaRiga {
    using Campo = std::function<void(forms::LegameRiga<R>&, QLineEdit*)>;
    QLineEdit* casella;
    riga::Posto posto;
    // The member of the row it is written to (and read back from): `cifra`, `testo` below.
    Campo campo = {};
    // The window's own rule, where its row differs; unset: the shared rule of its kind.
    std::optional<caselle::Regola> regola = {};
    // Where it moves on to as the key completing the quantity decimals is typed; unset: the
    // quantity to the price, any other box nowhere.
    QLineEdit* decimali = nullptr;

    // The member a figure box is written to, read by the reader of `LegameRiga::cifreCon`.
    static Campo cifra(vb::Currency R::* m, typename forms::LegameRiga<R>::Ritorno r = forms::LegameRiga<R>::Ritorno::no) {
        return [m, r](forms::LegameRiga<R>& l, QLineEdit* e) { l.cifra(e, m, r); };
    }
    static Campo testo(QString R::* m, typename forms::LegameRiga<R>::Ritorno r = forms::LegameRiga<R>::Ritorno::no) {
        return [m, r](forms::LegameRiga<R>& l, QLineEdit* e) { l.testo(e, m, r); };
    }
    template <std::size_t N>
    static Campo testo(std::array<QString, N> R::* m, std::size_t i) {
        return [m, i](forms::LegameRiga<R>& l, QLineEdit* e) { l.testo(e, m, i); };
    }
};

template <class R = riga::Nessuna>
using CaselleRiga = std::vector<CasellaRiga<R>>;

namespace riga {
// The rule box `c` takes: its own, or the shared one of its kind.
template <class R>
caselle::Regola regolaDi(const CasellaRiga<R>& c) {
    return c.regola ? *c.regola : regola(c.posto);
}
// Each box of `tabella` takes its rule: for a window whose row is walked by its own keys.
template <class R>
void dichiara(const CaselleRiga<R>& tabella) {
    for (const CasellaRiga<R>& c : tabella)
        caselle::dichiara(c.casella, regolaDi(c));
}
// The boxes of `tabella` bound to their members of the row, by kind (the quantity, the parcels,
// the price, the discounts), whatever the chain's order: what a window puts back into its boxes
// goes back in one order in every window. With `articolo` (the article's code box) holding a
// code, the quantity emptied is asked for before the row is written.
template <class R>
void lega(forms::LegameRiga<R>& legame, const CaselleRiga<R>& tabella, const QLineEdit* articolo = nullptr) {
    std::vector<const CasellaRiga<R>*> perGenere;
    for (const CasellaRiga<R>& c : tabella)
        if (c.campo)
            perGenere.push_back(&c);
    std::stable_sort(perGenere.begin(), perGenere.end(), [](auto* a, auto* b) { return a->posto < b->posto; });
    for (const CasellaRiga<R>* c : perGenere) {
        c->campo(legame, c->casella);
        // A row is what its boxes show: an emptied quantity is asked for, never written as 1.
        if (c->posto == Posto::Quantita && articolo)
            legame.necessaria(c->casella, [articolo] { return !articolo->text().trimmed().isEmpty(); });
    }
}
} // namespace riga

class CatenaRiga : public QObject {
public:
    // `prossimo` moves the focus on from a control as the window's Tab does
    // (Form::focusNextField): where the chain ends without a box of its own to go to.
    explicit CatenaRiga(std::function<void(QWidget*)> prossimo);

    // The row's boxes as one chain, in the table's order (a box hidden or disabled is passed over;
    // Shift+Tab walks back), `fine` after the last (nullptr: the window's next field). Parcels of
    // an article counted in pieces (`unita` "PZ" or "NR") typed by the person fill the quantity; a
    // box moves on at its decimals while `calcolabile` (an article, figures in quantity and price):
    // a paste or a scan is read whole by its rule, never moved on.
    template <class R>
    CatenaRiga& riga(const CaselleRiga<R>& tabella, std::function<QString()> unita,
                     std::function<bool()> calcolabile, QWidget* fine = nullptr) {
        std::vector<Anello> anelli;
        for (const CasellaRiga<R>& c : tabella)
            anelli.push_back({c.casella, c.posto, riga::regolaDi(c), c.decimali});
        return riga(std::move(anelli), std::move(unita), std::move(calcolabile), fine);
    }
    // Each box of the chain takes its rule, when the window says: its own reactions to a box's
    // text connected before come before the rule's.
    const CatenaRiga& regole() const;

    // The box's Enter, for its field's keys: the filling, then the next box.
    forms::TastoCampo invio(QLineEdit* c) const;
    // The same step, for a window whose Enter reaches one routine of its own first.
    void avanza(QLineEdit* c) const;
    // The next box of the chain (Tab): no filling.
    void passa(QLineEdit* c) const;
    // The box's typing, for its field's keys: the figure key filter and typing, a value of the
    // window's replaced by the first key, then the move at the quantity's decimals.
    forms::TastoCampo battitura(QLineEdit* c) const;

    bool contiene(const QObject* o) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Anello {
        QLineEdit* casella;
        riga::Posto posto;
        caselle::Regola regola;
        QLineEdit* decimali;
    };
    CatenaRiga& riga(std::vector<Anello> anelli, std::function<QString()> unita, std::function<bool()> calcolabile,
                     QWidget* fine);
    // Where `a` moves on to at its decimals.
    QLineEdit* allaVirgola(const Anello& a) const;
    struct Riempimento {
        QLineEdit *da, *in;
        std::function<bool()> se;
    };
    // Enter in `da` first gives `in` the text of `da`, when `se` says so and the person typed what
    // `da` holds: a value the window put there and Enter passes leaves `in` as it is.
    void riempie(QLineEdit* da, QLineEdit* in, std::function<bool()> se);
    const Anello* anello(const QObject* o) const;
    // The box holds a value of the window's whose caret the person has not moved.
    bool proposta(const QLineEdit* c) const;
    bool tasto(QLineEdit* c, QKeyEvent* e) const;

    std::function<void(QWidget*)> prossimo_;
    std::vector<Anello> anelli_;
    QWidget* fine_ = nullptr;
    std::function<bool()> quando_;
    std::vector<Riempimento> riempimenti_;
    QSet<const QLineEdit*> toccate_; // the caret moved by the person in a value of the window's
    QLineEdit* modifica_ = nullptr;   // the box the person is editing (its change under way)
    mutable QLineEdit* battendo_ = nullptr; // the box the chain is typing a key into
};

} // namespace velmo::util
