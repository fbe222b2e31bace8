#pragma once
// The floors of the postings: what writing a counter row (bench_counter) and a sale's
// registration (bench_posting) durably costs straight on SQLite, the same tables changed in one
// transaction.
#include "floors/floors.h"

#include <vector>

namespace velmo::bench::floors {

class RigaBanco {
public:
    explicit RigaBanco(sqlite3* db);
    ~RigaBanco();
    RigaBanco(const RigaBanco&) = delete;
    RigaBanco& operator=(const RigaBanco&) = delete;
    // A row of one piece of `codice` at 10 (VAT "4") added to the counter sale `operazione`.
    bool scrive(long long operazione, const char* codice);

private:
    sqlite3* db_;
    std::vector<sqlite3_stmt*> frasi_;
};

// A counter sale's collection of what it owes in cash: in one transaction what the sale owes read
// from its header (its total less what it took back and what it was paid), the collection entry
// (its accounting number from the company's counter, the customer in Avere and the cash in Dare)
// with the two balances, the header's paid amount and what is left to collect moved by it, and
// the open state of the header and of the sale's own party line written where it changes.
// A booking's payment (`prenotazione`) the same way, of `importo` ten-thousandths, what the
// operation owes being its booked goods and used copies less the deposit in hand and what it was
// paid: refused (below 0) above it.
class IncassoBanco {
public:
    explicit IncassoBanco(sqlite3* db, bool prenotazione = false);
    ~IncassoBanco();
    IncassoBanco(const IncassoBanco&) = delete;
    IncassoBanco& operator=(const IncassoBanco&) = delete;
    // What it collected, in ten-thousandths (all it owes, or `importo` when given); below 0 when
    // it failed.
    long long scrive(long long operazione, const char* cliente, const char* cassa, long long importo = -1);

private:
    sqlite3* db_;
    std::vector<sqlite3_stmt*> frasi_;
};

// A journal entry collecting what a sale document owes: in one transaction the document the
// customer's line names found and what it owes read (one statement, by the number's index), the
// entry's accounting number, the customer in Avere and the cash in Dare with their balances, and
// what is left to collect and what was paid on the document moved by it, its open state and that
// of its own party line written where it changes.
class IncassoPrimaNota {
public:
    explicit IncassoPrimaNota(sqlite3* db);
    ~IncassoPrimaNota();
    IncassoPrimaNota(const IncassoPrimaNota&) = delete;
    IncassoPrimaNota& operator=(const IncassoPrimaNota&) = delete;
    // What it collected of the document numbered `documento`, in ten-thousandths; below 0 when
    // it failed.
    long long scrive(const char* documento, const char* cliente, const char* cassa);

private:
    sqlite3* db_;
    std::vector<sqlite3_stmt*> frasi_;
};

// A sale's registration: its accounting number, four lines and their balances, and what is left
// to collect on the document moved by its lines.
class RegistrazioneVendita {
public:
    struct Conto {
        const char* conto; // the account of the line (the customer's line takes `cliente`)
        double importo;
    };
    explicit RegistrazioneVendita(sqlite3* db);
    ~RegistrazioneVendita();
    RegistrazioneVendita(const RegistrazioneVendita&) = delete;
    RegistrazioneVendita& operator=(const RegistrazioneVendita&) = delete;
    // The customer in Dare for righe[0], the accounts of righe[1..3] in Avere. `rilegge`: the
    // document's lines read back before the commit, every field of each, in the entry's order,
    // as a window that shows them reads them (the program's registration gives its caller's
    // recordset the lines it wrote).
    bool scrive(long long operazione, const char* cliente, const Conto (&righe)[4], bool rilegge = false);

private:
    sqlite3* db_;
    std::vector<sqlite3_stmt*> frasi_;
};

} // namespace velmo::bench::floors
