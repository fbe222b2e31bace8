#pragma once
// Pieces the counter, bookings and sample-copy windows share: their key buttons, pages and
// colours, a click's own action on a box, and the row total that follows the typing.
#include "posting/vendita_aperta.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>

class QEvent;
class QLineEdit;
class QObject;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace velmo::counter {

// A key button shown with its caption, enabled or not.
void mostraTasto(QPushButton* b, const QString& caption, bool abilitato);
// The page shown, its tab handler run as for a click (not when it is shown already).
void mostraScheda(QTabWidget* schede, int indice);
// A control's background in the language's colour (&HBBGGRR): a button's face, a box's base.
void coloraSfondo(QWidget* w, qint32 coloreVb);
// A mouse press on a box with an action of its own: the box takes the focus (entered first),
// then the action runs. True when the press was the box's.
bool clicProprio(const std::map<QObject*, std::function<void()>>& alClic, QObject* o, QEvent* e);
// The text of a list's cell, empty where there is none (no row: -1).
QString cella(const QTableWidget* t, int riga, int colonna);
// The leading digits of a text as a number (0 when there are none).
qint64 numeroIniziale(const QString& t);

// The operation's totals as its boxes show them.
posting::TotaliBanco totaliMostrati(const QLineEdit* operazione, const QLineEdit* parziale, const QLineEdit* quantita,
                                    const QLineEdit* prenotato);

// The entry row's boxes whose typing makes the row total.
struct CaselleTotaleRiga {
    QLineEdit *quantita, *colli, *prezzo;
    std::array<QLineEdit*, 4> sconti;
    QLineEdit* totale;
    std::array<QLineEdit*, 2> parziali; // the operation's totals, shown 0 rather than empty
};
// The row total follows the typing: each box counts with what its rule takes of it (a figure it
// refuses, or one half typed, as the value the box held before; an empty box as it is completed),
// and the empty ones get what they were completed with while the quantity and the price read as
// numbers. `inCorso` keeps the boxes written back from computing it again.
void totaleRigaDigitato(const CaselleTotaleRiga& c, bool& inCorso);
// The row's quantity and price are boxes the total follows: of a figure rule (whatever they hold
// now), or holding numbers.
bool rigaCalcolabile(const QLineEdit* quantita, const QLineEdit* prezzo);
// The row total of what each box's rule takes of it (caselle::testoPreso): a figure the rule
// refuses, or one half typed, counts as the value the box held before; an empty box as it is
// completed. Nothing is put back into the boxes.
std::optional<vb::Currency> totaleRigaPreso(const QLineEdit* quantita, const QLineEdit* colli, const QLineEdit* prezzo,
                                            const std::array<QLineEdit*, 4>& sconti);

} // namespace velmo::counter
