#pragma once
// The random operations' own ledger of the shop's money. Kept from the steps' own inputs (the
// quantities, prices, discounts, expenses and amounts they type, the documents and rows they
// pick), never from the program's figures: for every document what its rows charge and what was
// received and paid out on it and by which means; from them each party's balance and the cash
// and card accounts. After every step the archive is held to it: each document's PAGATO,
// DIFFERENZA and open state, what its payment page and the journal would still take, the VAT of
// its rows, and what the step moved on each party's balance and on the cash and card accounts.
// The ledger's arithmetic is its own, in cents.
#include "platform/db.h"

#include <QString>
#include <QStringList>

#include <tuple>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace velmo::testing::libro {

using Cent = qint64;

// A document, as the archive names it.
struct Chiave {
    QString testata; // "vlm_01t" or "vlm_01tb"
    qint64 operazione = 0;
    QString tipo;    // "VF", "NC", "AM", "BF", "SS"
    bool operator<(const Chiave& o) const {
        return std::tie(operazione, tipo, testata) < std::tie(o.operazione, o.tipo, o.testata);
    }
    bool operator==(const Chiave& o) const = default;
    QString nome() const;
};

enum class Genere {
    Fattura,      // an invoice of the sales documents
    NotaCredito,  // a customer's credit note
    Bolla,        // a delivery note
    Banco,        // a counter sale
    Prenotazione, // an operation of the sales-and-bookings window
    Sospesa,      // a counter sale suspended for a customer (vlm_01tb)
    Carico,       // a load from a supplier (with its invoice, or by delivery note)
    Reso,         // a return to a supplier (with its credit note, or by delivery note)
    Saggio,       // sample copies given to a teacher: no money
};

// How a row moves money: sold (charges; a purchase's row bought or given back to the supplier),
// given (charges nothing), booked (charges once delivered, but counts in what the booking owes),
// handed back from another sale (credits), received on consignment (charges nothing until bought),
// a used copy sold (charges, but carries no VAT of its own).
enum class Movimento { Venduto, Omaggio, Prenotato, Reso, Deposito, Usato };

struct Riga {
    QString codice, iva;  // article and VAT code
    Cent prezzo = 0;      // unit price as typed (with VAT where the shop's prices include it)
    int sconto = 0;       // discount, percent
    qint64 quantita = 0;  // whole copies
    Movimento movimento = Movimento::Venduto;
    // A row taken from a delivery note's row: the note and its row (the note has that much less to
    // invoice while the row stands).
    QString origineTestata;
    qint64 origine = 0;
    int rigaOrigine = 0;
    // What one copy charges: the price less the discount, to the cent (halves up).
    Cent unitario() const;
    Cent importo() const {
        return movimento == Movimento::Omaggio || movimento == Movimento::Deposito ? 0
               : movimento == Movimento::Reso                                     ? -unitario() * quantita
                                                                                  : unitario() * quantita;
    }
};

// The means by which money came in (positive) or went out (negative) on a document: cash, card,
// the bank; a booking's deposit paid (cash, held), the deposit used as payment (no money moves), a
// write-off (the customer owes it no more, no money moves).
enum class Mezzo { Contanti, Carta, Cauzione, UsoCauzione, Abbuono, Banca };

struct Denaro {
    Mezzo mezzo = Mezzo::Contanti;
    Cent importo = 0;
    QString come; // the road, for the report
    qint64 bolla = 0; // collected on that delivery note, standing with the invoice that holds it whole
    qint64 registrazione = 0; // the registration that posted it, when the step knows it
    // Paid on that voucher, standing with the invoice that copied its rows (back to it when the
    // invoice goes).
    QString buonoTestata;
    qint64 buono = 0;
};

struct Documento {
    Chiave chiave;
    Genere genere = Genere::Fattura;
    QString parte;               // the customer's code
    std::map<int, Riga> righe;   // by row number
    Cent trasporto = 0, imballo = 0, esenti = 0; // the foot's expenses, without VAT
    int scontoPiede = 0;         // the foot's discount, percent
    std::vector<Denaro> denaro;
    qint64 fatturataIn = 0;      // a delivery note: the invoice that holds every row left on it
    qint64 ultimaPresa = 0;      // a delivery note: the invoice that took rows of it last
    bool contabile = true;       // a purchase: its entry stands (a supplier's delivery note has none)
    QString fuori;               // not empty: the ledger no longer follows it, and why
    bool attesa = false;         // a finding of it awaits its mend: the balances it moves are not compared
    bool libero = false;         // a voucher's rows less those an invoice's copies hold (Libro::libero)
};

// A row taken alone from a delivery note, as the step typed it (the others a take holds are taken
// whole, at what is left of them and their price).
struct PresaSingola {
    Chiave nota;
    int riga = 0;
    qint64 quantita = 0;
    std::optional<Cent> prezzo;
    Movimento movimento = Movimento::Venduto;
};

// One VAT rate's rows of a document.
struct Secchio {
    Cent imponibile = 0, iva = 0;
};

class Libro {
public:
    explicit Libro(bool prezziNetti) : netti_(prezziNetti) {}
    // The bank's account, whose balance is compared beside the cash and card accounts.
    void contoBanca(const QString& codice) { banca_ = codice; }
    // The VAT rate of each code, percent, as the shop's table sets them (without: 22, 10 and 4
    // of the codes "22", "10" and "4", none of the others).
    void aliquote(std::map<QString, int> a) { aliquote_ = std::move(a); }
    int aliquota(const QString& codice) const;
    // A purchase, and a document that money going out settles (a credit note, a load).
    static bool acquisto(const Documento& d) { return d.genere == Genere::Carico || d.genere == Genere::Reso; }
    static bool uscita(const Documento& d) { return d.genere == Genere::NotaCredito || d.genere == Genere::Carico; }
    // The party's account as the balances name it: "C|ROSSI", "F|FORN1".
    static QString chiaveParte(const Documento& d) { return (acquisto(d) ? QStringLiteral("F|") : QStringLiteral("C|")) + d.parte; }

    Documento& apri(const Chiave& k, Genere g, const QString& parte);
    Documento* trova(const Chiave& k);
    // The document out of the ledger from now on (a step the ledger does not follow touched it).
    void escludi(const Chiave& k, const QString& perche);
    void elimina(const Chiave& k);
    // A document moved under other keys, now of kind `g` (a sale made a delivery voucher).
    void sposta(const Chiave& da, const Chiave& a, Genere g);
    // A road whose fault awaits its mend touched the document: its balances are no longer compared.
    void attende(const Chiave& k) {
        if (Documento* d = trova(k))
            d->attesa = true;
        fuoriToccato_ = true;
    }
    // Marks a document as touched by the step (compared after it).
    void tocca(const Chiave& k) { toccati_.insert(k); }
    // A delivery note's row: what is left of it to invoice (its copies less those the rows taken
    // from it hold).
    qint64 aperta(const Chiave& nota, int numrig) const;
    // A voucher (an operation, a suspended counter sale, a booking) some of whose rows an invoice
    // copied: whoever holds a copy asks for those goods, so the voucher charges only its rows no
    // copy holds (a booking's booked row stops being held once delivered).
    static bool buono(const Documento& d) {
        return d.genere == Genere::Fattura || d.genere == Genere::Sospesa || d.genere == Genere::Prenotazione;
    }
    Documento libero(const Documento& d) const;
    // Row `numrig` of voucher `buono` held by an invoice's copy; the voucher holding any.
    bool tenuta(const Chiave& buono, int numrig) const;
    bool preso(const Documento& d) const;
    // A copy of a voucher's row given back from invoice `fattura` (taken from its rows already):
    // true while the invoice keeps others (a booking's money comes back with any).
    bool ridata(const Chiave& fattura, const Riga& r);
    // A voucher no longer invoiced where its money stands (its last copy given back, a booking
    // given new goods): its money back, with the refunds paid out of it.
    void lasciate(db::Database& db);
    void ridaAlBuono(Documento& fattura, const Chiave& buono, bool eliminata);
    // A delivery note is held whole by invoice `fattura` (0: by none): its collections stand there.
    void fatturata(const Chiave& nota, qint64 fattura);
    // The rows document `k` took from delivery notes (the archive's record of takes, read by its
    // keys): each one the ledger does not hold yet joins it from the note's row it came from, at
    // what is left of it and its price, or as `singola` took it; then the notes follow.
    void prese(db::Database& db, const Chiave& k, std::optional<PresaSingola>& singola);
    // Each delivery note of the ledger (`solo`: those) held by the invoice its header names, or,
    // when every row left on it is invoiced, by the invoice that took the last of them (or by none).
    void bolle(db::Database& db, const std::set<Chiave>* solo = nullptr);
    // Money in (positive) or out on a document.
    void denaro(const Chiave& k, Mezzo m, Cent importo, const QString& come, qint64 registrazione = 0);
    // The money registration `registrazione` posted, wherever it stands (a document, the party's
    // account): its document (null on an account), its place; false when none.
    bool registrata(qint64 registrazione, Chiave* k, Denaro** m);
    // That money gone (its registration deleted).
    void togli(qint64 registrazione);
    // Money in or out on the party's account (chiaveParte), of no document (a journal collection
    // of a document since deleted).
    void sulConto(const QString& parte, Mezzo m, Cent importo);
    // What the program did with a collection, payment or refund, against what the ledger says
    // it must: taken (`atteso` true) or refused; a difference is a finding of the step.
    void esito(const Chiave& k, bool atteso, bool avvenuto, const QString& cosa);

    // --- what the ledger says -----------------------------------------------------------------
    // Per VAT code, what the rows charge (with VAT where prices include it), net of the foot's discount.
    std::map<QString, Cent> perAliquota(const Documento& d) const;
    std::map<QString, Secchio> secchi(const Documento& d) const;
    // With prices including VAT, the taxable of a code's rows in hundredths of a cent.
    __int128 imponibileEsatto(const Documento& d, const QString& codice) const;
    // A counter sale or a booking: each copy's share as it comes.
    bool perCopia(const Documento& d) const;
    std::map<QString, __int128> perCopiaEsatto(const Documento& d) const;
    // What the document charges its party, VAT and expenses included.
    Cent addebito(const Documento& d) const;
    Cent incassato(const Documento& d) const;
    // What its header's PAGATO holds: what settled it (a credit note's refunds; a booking's
    // collections, write-offs and deposit used, less the refunds an invoice paid out of its money,
    // not its page's own refunds).
    Cent pagato(const Documento& d) const;
    // A booking: what its delivered rows charge, what its booked rows will.
    Cent consegnato(const Documento& d) const;
    Cent prenotato(const Documento& d) const;
    // What its header's DIFFERENZA holds: what is left of what it charges (a booking's delivered
    // rows; a credit note's, below nothing: the shop owes it; a delivery note's, what it collected,
    // below nothing: it posts no charge).
    Cent differenza(const Documento& d) const;
    // What is left to collect (to give back, for a credit note); below nothing, the party's credit.
    Cent residuo(const Documento& d) const;
    // What its payment page and a journal line naming it may still take: what is left, but a voucher
    // of the operations invoiced into another (the invoice its header names, read by that key) that
    // asks nothing more of its own, or is in credit, is closed whatever the amount or the means
    // (`chiuso`): the invoice collects.
    bool chiuso(db::Database& db, const Documento& d) const;
    Cent tetto(db::Database& db, const Documento& d) const { return chiuso(db, d) ? 0 : residuo(d); }
    // The balance (Dare less Avere) the ledger gives the party's account (chiaveParte); the cash,
    // card and bank accounts.
    Cent saldoParte(const QString& parte) const;
    Cent conto(Mezzo m) const;

    // --- the comparison -----------------------------------------------------------------------
    // Before a step: the balances as the archive holds them, the ledger's as it gives them.
    void primaDelPasso(db::Database& db);
    // After it: every document the step touched (by the ledger or, as the archive's spy saw it,
    // by the program) held to the ledger; what moved on the balances held to what the ledger
    // moved. `seguito` false: a step the ledger does not follow (its documents left the ledger).
    // One line per difference.
    QStringList dopoIlPasso(db::Database& db, const QString& passo, bool seguito);

    const std::map<Chiave, Documento>& documenti() const { return doc_; }
    // The documents the ledger follows by kind, and those it let go by why: "fattura 120, …; fuori: …".
    QString riassunto() const;
    // The vouchers an invoice copied rows of: how many the ledger still follows, and those it let go by why.
    int buoniFatturati(std::map<QString, int>& lasciati) const;

    // --- a long run (the year): the comparison by day and by month --------------------------------
    // The balances the archive holds when the ledger starts following it: what the ledger's moves
    // are counted from. A document the archive held before is none of the ledger's.
    void apre(db::Database& db);
    // The documents touched since the last comparison (by the ledger, and `altri`, which the
    // archive saw written), each held to the ledger, and the balances of their parties and of the
    // cash, card and bank accounts against what the ledger moved since it started; `tutto`: every
    // document and every balance. A party's balance moved by a document out of the ledger (the
    // accounts', by one that moved money) is counted from where the archive holds it then.
    QStringList confronta(db::Database& db, bool tutto, const std::set<Chiave>& altri = {});

    // The findings whose faults await their mends (a finding's line it answers true for): left
    // out of the report, their document marked, so that the rest is still compared.
    std::function<bool(const QString&)> inAttesa;

private:
    bool netti_;
    QString banca_;
    std::map<QString, int> aliquote_;
    std::map<Chiave, Documento> doc_;
    std::set<Chiave> toccati_;
    // The documents that took rows of each delivery note.
    std::map<Chiave, std::set<Chiave>> prendono_;
    // An invoice's copy of a booking's taken-back row (invoice, its row, booking, its row), once taken.
    using CopiaStornata = std::tuple<Chiave, int, Chiave, int>;
    std::set<CopiaStornata> copieStornate_;
    std::map<QString, std::vector<Denaro>> sulConto_;
    QStringList esiti_;
    std::map<QString, Cent> saldiArchivio_, saldiLibro_;
    std::map<QString, Cent> apertura_;
    std::set<QString> partiToccate_;
    bool fuoriToccato_ = false;

    std::map<QString, Cent> saldiInArchivio(db::Database& db) const;
    std::map<QString, Cent> saldiNelLibro(const std::set<QString>* solo = nullptr) const;
    Cent saldoInArchivio(db::Database& db, const QString& voce) const;
    QString genere(const Documento& d) const;
    QString figure(db::Database& db, const Chiave& k, const Documento& d) const;
    void confrontaDocumento(db::Database& db, const Chiave& k, const Documento& d, QStringList& out) const;
    bool attendeDenaro(QStringList& trovati) const;
};

// num / den to a whole number: halves away from nothing (a price brought to its decimals), or to
// even (money in the VAT summary and the totals, as the currency rounds).
Cent arrotonda(__int128 num, __int128 den);
Cent arrotondaPari(__int128 num, __int128 den);

} // namespace velmo::testing::libro
