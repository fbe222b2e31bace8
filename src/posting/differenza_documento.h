#pragma once
// What a document has still to collect or pay (its header's DIFFERENZA), as the account card of
// its kind works it out from the movements: a counter sale's, a bookings operation's, a
// purchase's, any other sales document's (delivery notes and vouchers included), from the
// document's own entry lines, those linked to it and those naming its number, each read by index.
//
// A write that moves a document's card (its entry posted again after a row, a number given, a
// party changed, money lines moved to another operation) moves the header's figure by what it
// changed of the card, in its own transaction (DifferenzaInCorso): a figure right before is right
// after, and a write that changes nothing writes nothing. The document's whole routine (as a
// window lets it go, and the sign-in) and the windows' cards store the figure itself
// (DIFFERENZAsegue).
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/blocchi.h"
#include "posting/scheda_differenza.h"

#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace velmo::posting {

class RigaContabile;

// The figure; nullopt when the card has nothing to say (no movement of the document, a header
// of no kind that keeps one, no header). A header named without its table is an operation's
// (vlm_01t), or else a delivery document's (vlm_01tb). Without the lines of registration
// `esclusa` when it is not 0 (an entry about to be written again).
std::optional<vb::Currency> differenzaDocumento(db::Database& db, const TestataBloccabile& t, qint64 esclusa = 0);

// What a document still owes on its own side: what the customer owes a sale, what a credit note
// owes back to the customer, what a load owes the supplier and the supplier a return; below
// nothing when the party is in credit. One statement, for the payment pages and the journal that
// take at most it (posting/incassi.h), the open state of the document (TESTPARTITA "C" exactly
// when it is nothing) and the archive check that holds both: the card's figure (the header's
// DIFFERENZA) turned to the document's side, with what the card does not hold, the goods of a
// document without an entry of its own (a delivery note, a document not yet posted) and a
// booking's goods and used copies booked less the deposit in hand.
struct DatiDovuto {
    QString tabella, tipo, menu;
    vb::Currency differenza;        // the card's figure
    bool entrata = false;           // an entry of its own stands on the party's account
    vb::Currency totale;            // what a document without one charges (none when it came to nothing)
    vb::Currency prenotato, cauzione; // a booking's goods booked and deposit in hand
    qint64 fattura = 0;             // the operation it was invoiced into (OPEFATDIF), 0 for none
};
vb::Currency dovuto(const DatiDovuto& d);

// The figures of document `t` as the archive holds them, read by its keys: its header (the card's
// figure its DIFFERENZA, or, without the lines of registration `esclusa` when it is not 0, the
// card itself) and whether its own entry stands on the party's account; nullopt without header.
std::optional<DatiDovuto> datiDovuto(db::Database& db, const TestataBloccabile& t, qint64 esclusa = 0);

// The header takes the figure, written only where it differs; nothing when there is none. Its
// paid amount (PAGATO) takes what its card's collections paid (posting/scheda_differenza.h), but
// a counter sale's, which its own postings keep; its open state (TESTPARTITA) is "C" exactly when
// it owes nothing (`dovuto`) or a Ri.Ba or bill term was recorded for it.
// `letta`, when given and on the header with every field the card reads of it, is not read again.
void DIFFERENZAsegue(db::Database& db, const TestataBloccabile& t, const db::Recordset* letta = nullptr);

// The open state ("C" or "A") of a document as what it owes says (`dovuto`: "C" exactly when it is
// nothing, or a Ri.Ba or bill term was recorded for it; a booking's, what its account leaves, its
// DIFFERENZA: its booked rows charge nothing yet, its deposit pays nothing till used); nullopt for a document with nothing in
// it yet (no goods, no money moved), or of no kind that keeps one. As the archive holds it now.
std::optional<QString> statoDovuto(db::Database& db, const TestataBloccabile& t);

// Whether a Ri.Ba or bill term closes document `t` while it still owes: the party's row of its
// entry then keeps the state its settlements give it, not the header's.
bool chiusaDalTermine(db::Database& db, const TestataBloccabile& t);

// The header's open state alone, as what the document owes now says: after a write that changes
// what it charges without moving its card (a row of a delivery note, which posts no entry).
void STATOsegue(db::Database& db, const TestataBloccabile& t);

// The card of a document before a write; `muovi`, after it, moves the header's DIFFERENZA and
// PAGATO by what the write changed of the card (none counting as nothing; a counter sale's
// PAGATO apart), leaves its open state as what it now owes says, and takes the card as it stands
// for a later move. `letta`, when on the header with every field the card reads, is not read again.
// One made while another of the same document lives does nothing: the outer write moves the
// figure by all it changed, the inner steps included.
class DifferenzaInCorso {
public:
    DifferenzaInCorso(db::Database& db, const TestataBloccabile& t, const db::Recordset* letta = nullptr);
    ~DifferenzaInCorso();
    DifferenzaInCorso(const DifferenzaInCorso&) = delete;
    DifferenzaInCorso& operator=(const DifferenzaInCorso&) = delete;
    void muovi(const db::Recordset* letta = nullptr);
    // The same after a write that changed of the document's lines only its own (OPERMOMA and
    // TIPOMOMA its, an entry of its) and none of what its header holds for the card: the own lines
    // read once more, the others and the header as the card found them before the write.
    void muoviProprie();
    // The same with the own lines as the write's own recordset `proprie` holds them after it (the
    // rows of the document's operation and kind, every field): not read again.
    void muoviProprie(db::Recordset& proprie);

    // Before a write that adds to the document only the lines of one registration no line of the
    // archive carries yet (`numero`, or 0 for one the write takes fresh), each told by `aggiunta`
    // as written. A sale's or a credit note's card counts each registration by its own lines alone,
    // so `muoviAggiunte`, after the write, moves the header by what the card gives of the lines
    // added, without reading the card before or after; a card of another kind (or a number some
    // line carries) is read before the write as by the first constructor, and moved as by
    // `muoviProprie`. Moves once.
    // With `banco`, a counter sale's card too: it counts its own lines each by itself, so that a
    // sale that had lines of its own moves by those added, and its open state reads its own
    // lines' party marks alone.
    // `letta`: the header as testataNuovaAlBanco reads it, inside the write before any step of it.
    struct RegistrazioneNuova {
        qint64 numero = 0;
        bool banco = false;
        const db::Recordset* letta = nullptr;
    };
    DifferenzaInCorso(db::Database& db, const TestataBloccabile& t, RegistrazioneNuova r);
    void aggiunta(const RigaContabile& riga);
    void muoviAggiunte();
    // On a counter sale's card of a new registration: what the write adds to the header's paid
    // amount (the counter's own rule) is written by `muoviAggiunte` with its figure. False, and
    // nothing kept, on any other card: the caller writes it.
    bool pagaAlBanco(vb::Currency importo);
    // Whether the document had no line of its own nor any linked to it before the write (known
    // only where the card is not read: false otherwise).
    bool eraSenzaLinee() const;

    // A line a write inserted, as it inserted it, on a card read before the write (or added, on
    // one of a new registration).
    void detta(const RigaContabile& riga);
    // After a write that, of the lines the card reads, only inserted those it told one by one
    // (`detta`), and changed none of what the header holds for the
    // card: the card moves by them, not read again. A line that could not be placed for sure on
    // the card makes it read as `muovi` does. The document's open state asked meanwhile
    // (STATOsegue) is worked out from the same card. On a card of a new registration, `muoviAggiunte`.
    void muoviDette();
    const TestataBloccabile& documento() const { return t_; }

private:
    friend void STATOsegue(db::Database& db, const TestataBloccabile& t);
    struct Carta;
    struct Aggiunte;
    // The lines told placed on the card; false when one could not be for sure.
    bool unisciDette();
    // The open state (as STATOsegue) from a card the write tells its lines to; false without one.
    bool statoDetto(const QString& tabella);
    void leggiCarta(const db::Recordset* letta);
    // The card of the header `carta` holds, read before the write.
    void leggiCarta(std::shared_ptr<Carta> carta);
    void muoviCon(std::vector<scheda::Riga> proprie);
    // The header (its table, keys and figures as read) takes what the card now gives, by what it
    // changed.
    void scrivi(const QString& tabella, qint64 operazione, const QString& tipo, vb::Currency differenza,
                vb::Currency pagato, vb::Currency dopo, const std::optional<vb::Currency>& pagatoDopo);
    // Its open state (TESTPARTITA) follows what it owes, as the card now stands.
    void statoSegue();
    db::Database& db_;
    TestataBloccabile t_;
    vb::Currency prima_;
    std::optional<vb::Currency> pagatoPrima_;
    vb::Currency pagatoBanco_;
    bool attiva_ = false;
    std::shared_ptr<Carta> carta_;
    std::shared_ptr<Aggiunte> aggiunte_;
};

// The documents whose cards the journal lines `dove` selects (bound `valori`) are on: the one
// each names by its operation, the one it is linked to, and, for a party's line of no document,
// every document of the party's kinds under the number it names. Read before the lines change.
std::vector<TestataBloccabile> documentiDelleLinee(db::Database& db, const QString& dove, const QVariantList& valori);
// The documents of the party's kinds ("C" or "F") on account `conto` whose cards a line of no
// document naming `documento` is on: those under that number, by their header or their own row.
std::vector<TestataBloccabile> documentiDelNumero(db::Database& db, const QString& documento, const QString& parte,
                                                  const QString& conto);

// The header of operation (`operazione`, `tipo`) as the card of a counter sale's new registration
// `numero` (0 for one the write takes fresh) reads it, with what the sale's entry is posted from
// (OPERCO, CLIFOR, TCLIFOR, TOTALEL, STORNO_AV, DATA, MENUPROV): for a write that reads it for
// its own figures too and hands it to the card (RegistrazioneNuova::letta).
db::Recordset testataNuovaAlBanco(db::Database& db, qint64 operazione, const QString& tipo, qint64 numero = 0);

// The cards of several documents before a write, each as DifferenzaInCorso; `muovi` after it.
class DifferenzeInCorso {
public:
    DifferenzeInCorso(db::Database& db, const std::vector<TestataBloccabile>& documenti);
    // Each card as one a new registration adds its lines to (DifferenzaInCorso::RegistrazioneNuova).
    DifferenzeInCorso(db::Database& db, const std::vector<TestataBloccabile>& documenti,
                      DifferenzaInCorso::RegistrazioneNuova r);
    void muovi();
    // After a write that changed of each document only its own lines (DifferenzaInCorso); those
    // of document (`operazione`, `tipo`) as the write's recordset `proprie` holds them.
    void muoviProprie();
    void muoviProprie(qint64 operazione, const QString& tipo, db::Recordset& proprie);
    // A line the write inserted, told to every card (DifferenzaInCorso::detta); `muoviDette`
    // after the write.
    void aggiunta(const RigaContabile& riga);
    void muoviDette();
    // The card of document (`operazione`, `tipo`) takes what the write pays its header
    // (DifferenzaInCorso::pagaAlBanco); false when none does.
    bool pagaAlBanco(qint64 operazione, const QString& tipo, vb::Currency importo);

private:
    std::list<DifferenzaInCorso> carte_;
};

} // namespace velmo::posting
