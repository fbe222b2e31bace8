#pragma once
// A row window's entry row as a person reads it just before a write key, and the rows that key
// wrote judged against it: a row is what its boxes showed. A figure is read as it stands in its
// box ("1.000" is a thousand to the eye, "1,0000" one), a box left empty holds no figure, and a
// row written from an emptied quantity, or with a figure other than the one shown, is a fault.
// The record of copies handed back from an earlier sale has its quantity for parcels.
#include "platform/lettura_cifre.h"

#include <QString>

#include <array>
#include <optional>

namespace velmo {
class Form;
}

namespace conformita::righe {

// One figure box of the row as shown, with the rule it is read by.
struct CasellaMostrata {
    const char* nome = "";      // the box's name in the window
    const char* colonna = "";   // the rows table's column it is written to
    QString testo;
    velmo::caselle::Regola regola;
    bool presente = false;      // the window has it, shown and open to typing
};

class RigaMostrata {
public:
    // What `f`'s row shows now (the counter, bookings, sales documents, sample copies and
    // purchases: the article's code, quantity, parcels, price and four discounts), and where its
    // rows tables stand.
    explicit RigaMostrata(velmo::Form* f);
    // The row has an article to judge: its code box holds one and its quantity box is there.
    bool daGiudicare() const { return daGiudicare_; }
    QString codice() const { return codice_; }
    const CasellaMostrata& casella(const char* nome) const;
    // The rows written since, judged against what the boxes showed: "" when the article's row
    // is what they showed, or when none was written; otherwise what differs, each figure named
    // with what was shown and what was written. A stock variation records a quantity alone, the
    // one the box showed unless the key asked for it (`chiesto`: a box or window shown).
    QString giudica(bool chiesto = false) const;

private:
    QString codice_;
    std::array<CasellaMostrata, 7> caselle_;
    bool daGiudicare_ = false;
    bool prenotazioni_ = false; // the bookings window, whose used copies keep a discount typed
    QString scontoLista_;       // the bookings' used-book list discount box, read with the row
    std::array<qint64, 3> ultime_{}; // the last row of each rows table (righe())
};

// The rows tables a row window writes to: operations, delivery notes, quotes.
const std::array<const char*, 3>& tabelleRighe();

// The figure a person reads in `testo` shown in a box of rule `r`: nothing for an empty box or
// a text that reads as no figure.
std::optional<velmo::vb::Currency> comeSiLegge(const QString& testo, const velmo::caselle::Regola& r);

} // namespace conformita::righe
