#pragma once
// The figure boxes of a document window's entry row (parcels, quantity, price, discounts) as one
// chain, declared once per window: the order Enter and Tab walk them (and where it goes after the
// last), the box the quantity moves on to by itself once the company's quantity decimals are
// typed, which box fills another on Enter (only with what the person typed), and what a
// value the window puts into a box is: proposed, selected at once and replaced by the first key
// typed into the box, whatever the pace (the selection is made in the step that sets the text or
// enters the box, before the event loop can deliver the next key). Every box types through the
// shared figure typing (util/battitura_cifre.h).
#include "platform/forms.h"
#include "util/battitura_cifre.h"

#include <QObject>
#include <QSet>

#include <array>
#include <functional>
#include <vector>

class QLineEdit;

namespace velmo::util {

class CatenaRiga : public QObject {
public:
    struct Casella {
        QLineEdit* casella;
        Virgola virgola = Virgola::Libera;
    };

    // `prossimo` moves the focus on from a control as the window's Tab does
    // (Form::focusNextField): where the chain ends without a box of its own to go to.
    explicit CatenaRiga(std::function<void(QWidget*)> prossimo);

    // The boxes in the order Enter and Tab walk them, Shift+Tab back (a box hidden or disabled is
    // passed over); Enter or Tab in the last goes to `fine` (nullptr: the window's next field).
    CatenaRiga& ordine(std::vector<Casella> caselle, QWidget* fine = nullptr);

    // The entry row of a document window: its parcels, quantity, price and four discounts.
    struct Riga {
        QLineEdit *colli, *quantita, *prezzo;
        std::array<QLineEdit*, 4> sconti;
    };
    // Which of parcels and quantity Enter reaches first: each window keeps its own order.
    enum class Primi { Quantita, Colli };
    // The row as one chain: the two boxes in the window's order, then the price and the discounts
    // (the second to the fourth take the comma as a space), and `fine` after the last; parcels of
    // an article counted in pieces (`unita` "PZ" or "NR") typed by the person fill the quantity; the
    // quantity moves on to the price at its decimals while `calcolabile`.
    CatenaRiga& riga(const Riga& r, Primi primi, std::function<QString()> unita, std::function<bool()> calcolabile,
                     QWidget* fine = nullptr);
    // The quantity moves on to `prezzo` by itself as the key that completes its decimals is typed,
    // while `quando` says so (the row can be worked out: an article, figures in quantity and price).
    // A paste or a scan is read whole by the quantity's rule, never moved on.
    CatenaRiga& alleDecimali(QLineEdit* quantita, QLineEdit* prezzo, std::function<bool()> quando);
    // Enter in `da` first gives `in` the text of `da`, when `se` says so and the person typed what
    // `da` holds: a value the window put there and Enter passes leaves `in` as it is.
    CatenaRiga& riempie(QLineEdit* da, QLineEdit* in, std::function<bool()> se);

    // The box's Enter, for its field's keys: the filling, then the next box.
    forms::TastoCampo invio(QLineEdit* c) const;
    // The same step, for a window whose Enter reaches one routine of its own first.
    void avanza(QLineEdit* c) const;
    // The box's typing, for its field's keys: the figure key filter and typing, a value of the
    // window's replaced by the first key, then the move at the quantity's decimals.
    forms::TastoCampo battitura(QLineEdit* c) const;

    bool contiene(const QObject* o) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Anello {
        QLineEdit* casella;
        Virgola virgola;
    };
    struct Riempimento {
        QLineEdit *da, *in;
        std::function<bool()> se;
    };
    const Anello* anello(const QObject* o) const;
    // The box holds a value of the window's whose caret the person has not moved.
    bool proposta(const QLineEdit* c) const;
    bool tasto(QLineEdit* c, Virgola v, QKeyEvent* e) const;

    std::function<void(QWidget*)> prossimo_;
    std::vector<Anello> anelli_;
    QWidget* fine_ = nullptr;
    QLineEdit* quantita_ = nullptr;
    QLineEdit* prezzo_ = nullptr;
    std::function<bool()> quando_;
    std::vector<Riempimento> riempimenti_;
    QSet<const QLineEdit*> toccate_; // the caret moved by the person in a value of the window's
    QLineEdit* modifica_ = nullptr;   // the box the person is editing (its change under way)
    mutable QLineEdit* battendo_ = nullptr; // the box the chain is typing a key into
};

} // namespace velmo::util
