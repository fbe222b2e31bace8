#pragma once
// Sums of movement rows by movement kind, listed as summary lines at the foot of a card or
// report: the card viewer sums quantities, the article card quantity times price, the
// periodic sales report also splits sales and customer returns into taxable and
// VAT-inclusive amounts.
#include "platform/vb.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace velmo::posting {

// Slots 1 to 30 (0 unused): one slot per movement kind (1 to 19), the amounts of the used-book
// quantities of slots 12 to 14 (20 to 22), the used-book gifts (23, "Omaggio usato"); 24 to 30
// are left to the callers' own sums.
using TotaliMovimenti = std::array<vb::Currency, 31>;

// The list a card or report shows its summary lines in. Kept apart from the windows so that
// the sums need none.
class ListaTotaliMovimenti {
public:
    virtual ~ListaTotaliMovimenti() = default;
    // A new line at the foot of the list: its text and its sub-items in order; no tag.
    virtual void aggiungeRiga(const QString& testo, const QStringList& sottovoci) = 0;
};

// The lines kept in memory, for a caller that fills its list itself.
struct RigheTotaliMovimenti : ListaTotaliMovimenti {
    struct Riga {
        QString testo;
        QStringList sottovoci;
    };
    std::vector<Riga> righe;
    void aggiungeRiga(const QString& testo, const QStringList& sottovoci) override { righe.push_back({testo, sottovoci}); }
};

// The names of the three callers, which choose their captions and rules.
inline constexpr const char* kSchedaMovimenti = "frmHelp";
inline constexpr const char* kSchedaArticolo = "frmSTAscheart";
inline constexpr const char* kRapportoVendite = "frmSTArapven";

// Add mode (`lista` false): adds one row of movement type `tqua` in a document of kind `tipo`,
// quantity `qua` at `prezzo` (set to 1 when `soloQuantita`, which makes the slots sum
// quantities), to `totali`. The sales report (`finestra` "frmSTArapven") adds the taxable and
// the VAT-inclusive unit amounts of its sale and return rows instead. A row of no movement
// type, or of a type no slot takes, shows "Attenzione : movimento non previsto" and is not
// added; removed rows and opening stock are not added either.
// List mode (`lista` true): writes one line per non-zero slot into `righe`, the list of the
// calling window `finestra`; another name than the three shows "DEFINIZIONE FORM ERRATO" for
// every non-zero slot and writes nothing. Texts compare in capitals.
void TOTALIZZAtipooperazione(TotaliMovimenti& totali, const QString& tqua, const QString& tipo, vb::Currency qua,
                             vb::Currency& prezzo, bool soloQuantita, bool lista, const QString& finestra,
                             vb::Currency imponibile, vb::Currency ivato, ListaTotaliMovimenti* righe = nullptr);

// Where rows of one movement type and document kind go in the totals: the add mode's choice,
// made once for the rows that repeat them (a card's rows repeat few kinds).
struct VoceTotali {
    int posto = 0; // the slot of quantity times price, 0 none
    int segno = 1; // -1: taken off
    int postoQuantita = 0; // the slot of the quantity too (used books)
    int postoImponibile = 0, postoIvato = 0; // the sales report's taxable and VAT-inclusive slots
    QString avviso; // a row no slot takes: the message each such row shows
};
// The choice of the add mode for `tqua` and `tipo` (any letter case) in window `finestra`.
VoceTotali voceTotali(const QString& tqua, const QString& tipo, const QString& finestra);
// One row added as the add mode adds it, its place chosen by voceTotali (the price as given:
// `soloQuantita` is the caller's).
void aggiungeTotali(TotaliMovimenti& totali, const VoceTotali& voce, vb::Currency qua, vb::Currency prezzo,
                    vb::Currency imponibile, vb::Currency ivato);

// Slots 1 to 30 back to zero, before the rows of a new card or report.
void azzeraTotaliMovimenti(TotaliMovimenti& totali);

} // namespace velmo::posting
