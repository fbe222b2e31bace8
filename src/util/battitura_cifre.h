#pragma once
// How a figure box takes the keys typed into it, ahead of its figure rule
// (platform/casella_numerica.h, which reads the value when the box is left): the one place for
// it, declared on a box in its window's field table as one of its own keys (Campo::alTasto).
#include "platform/forms.h"

#include <QChar>
#include <QString>

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace velmo::util {

// What a comma or a full stop does in a figure box. A box with a rule of figures reads a full
// stop itself before this (the decimal comma, or the dots of "1.234,50"); a second comma is
// kept, and the rule refuses the figure when the box is left rather than take "1,2,3" as 1,23.
enum class Virgola {
    Libera, // a full stop becomes a comma
    Spazio, // a full stop or a comma becomes a blank (discounts 2 to 4)
};

// What a character typed with the caret at the start of the box does.
enum class Inizio {
    Sostituisce, // it replaces the value: a new figure, not a digit in front of the old one
    Inserisce,   // it goes in where it is typed, as anywhere else
    Svuota,      // the box is emptied first, by Backspace too and a locked box too (the registries'
                 // amounts); the character then goes in where the box takes it
};

// What the key filter does besides refusing a key that is no figure.
enum class Filtro {
    Riga,         // a document row's boxes: Delete empties the box, Esc goes no further
    Semplice,     // the refusal alone: Delete, Esc and the window's keys do what they do elsewhere
    Modificabile, // the refusal alone, a locked box keeping its figure (the purchases' foot)
    Zero,         // the refusal alone, the box then holding "0" (the bookings' coupons value)
};

// The text of a figure box after a printable character was typed at `cursore`: with the caret
// at the start of a box that can be changed the character replaces the whole text (`selezione`
// is the selected length, replaced as usual) unless `inizio` says it goes in there. `cambiato`
// false when the character was dropped.
struct Battitura {
    QString testo;
    int cursore = 0;
    bool cambiato = false;
};
Battitura digitaNumerico(const QString& testo, int cursore, int inizioSelezione, int selezione, bool modificabile,
                         QChar carattere, Virgola virgola, Inizio inizio = Inizio::Sostituisce);

// Types the key's character into the box by digitaNumerico. False for keys that type nothing
// (left to the box).
bool digitaCifra(QLineEdit* box, const QKeyEvent* e, Virgola v, Inizio inizio = Inizio::Sostituisce);
// The figure key filter: a key that is no figure (after its message) empties the box (or as `f`
// says); in a row's box Ctrl passes, Esc is swallowed and Delete empties too. True when the key
// was dealt with and goes no further.
bool filtraCifra(QLineEdit* box, const QKeyEvent* e, Filtro f = Filtro::Riga);
// The filter, then the typing: true when the key was dealt with.
bool tastoCifra(QLineEdit* box, const QKeyEvent* e, Virgola v = Virgola::Libera);

// The same as keys of the box's own, for its field table.
// The filter, then the typing.
forms::TastoCampo tastoCifre(QLineEdit* box, Virgola v = Virgola::Libera);
// The filter alone: what passes is typed as the box types it.
forms::TastoCampo filtroCifre(QLineEdit* box, Filtro f = Filtro::Riga);
// The typing alone.
forms::TastoCampo battituraCifre(QLineEdit* box, Virgola v = Virgola::Libera, Inizio inizio = Inizio::Sostituisce);

// The quantity typed so far holds the company's quantity decimals ("0.00" two, "0.0000" four;
// whole quantities "0" never), counted from its comma as the person typed them.
bool decimaliComplete(const QString& testo, const QString& formatoQuantita);
// The filter and the typing of a quantity box that moves on to `prezzo` as the key completing its
// decimals is typed, while `quando` says so (the row can be worked out): the key after it is the
// price's, however fast it comes. A paste or a scan is read whole by the quantity's rule.
bool tastoQuantita(QLineEdit* quantita, QWidget* prezzo, const std::function<bool()>& quando, const QKeyEvent* e);
forms::TastoCampo tastoQuantita(QLineEdit* quantita, QWidget* prezzo, std::function<bool()> quando);
// The same typing without the filter (a window filtering the box's keys itself).
forms::TastoCampo battituraQuantita(QLineEdit* quantita, QWidget* prezzo, std::function<bool()> quando);
// A figure box entered: its whole text selected at once, before the keys already waiting reach it
// (entered by a click, again once the click has placed the caret).
void selezionaEntrando(QLineEdit* box);
// The value a box shows is a proposal: however the box is entered (a click anywhere in it, Tab,
// Enter, the window moving the keyboard there) its whole text is selected as above, so the first
// key typed replaces it; a click into it while it shows the window's value, in a box of no rule
// too, is the click rule of platform/casella_numerica.h. Coming back from a message box or a list
// over the window is no entering.
void proponeEntrando(QLineEdit* box);

} // namespace velmo::util
