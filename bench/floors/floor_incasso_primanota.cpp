// A journal entry collecting a sale document whole straight on SQLite, as durable as the
// program's: what the document owes read once, found by the number the customer's line names
// (with its open state and its own party line), then only the rows the entry writes, what it was
// paid and the open state; every statement prepared once.
#include "floors/floors_banco.h"

#include "floors/comuni.h"

namespace velmo::bench::floors {

namespace {

// The order is that of the enum below. In the balance updates SQLite reads the columns on the
// right as they were before the update, so ?2 is counted again in SALDO: with 100 debit, 20 credit
// and 30 collected, the credit becomes 50 and the balance 100 - 20 - 30 = 50.
const char* const kFrasi[] = {
    "BEGIN IMMEDIATE",
    "SELECT t.OPERAZIONE, IFNULL(t.DIFFERENZA, 0), m.DATAINS, IFNULL(t.TESTPARTITA, ''), m.rowid FROM vlm_01m m JOIN "
    "vlm_01t t ON t.OPERAZIONE = m.OPERMOMA "
    "AND t.TIPO = m.TIPOMOMA WHERE m.DOCUMENTO = ?1 AND m.TCLIFOR = 'C' AND m.CONTO = ?2 AND m.DAMAGAZZ = 1 "
    "AND m.TIPOMOMA = 'VF' LIMIT 1",
    "UPDATE vlm_ditt SET operCO = IFNULL(operCO, 0) + 1 RETURNING operCO",
    "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DATAINS, "
    "DOCUMENTO, UTENTE, DESCRIZIONE, DAMAGAZZ) VALUES (?1, ?2, 0, '', ?3, ?4, ?5, ?6, ?7, ?8, 'BENCH', 'Incasso', 0)",
    "UPDATE vlm_cl SET SALDOAVERE = IFNULL(SALDOAVERE, 0) + ?2, SALDO = IFNULL(SALDODARE, 0) - IFNULL(SALDOAVERE, 0) - ?2 "
    "WHERE CODICE = ?1",
    "UPDATE vlm_con SET SALDODARE = IFNULL(SALDODARE, 0) + ?2, SALDO = IFNULL(SALDODARE, 0) + ?2 - IFNULL(SALDOAVERE, 0) "
    "WHERE CODICE = ?1",
    "UPDATE vlm_01t SET DIFFERENZA = IFNULL(DIFFERENZA, 0) - ?2, PAGATO = IFNULL(PAGATO, 0) + ?2, TESTPARTITA = ?3 "
    "WHERE OPERAZIONE = ?1 AND TIPO = 'VF'",
    "UPDATE vlm_01m SET TESTPARTITA = ?2 WHERE rowid = ?1",
    "COMMIT"};

// Positions in kFrasi, and so in frasi_: a statement added or moved there must be moved here too.
enum { kInizio, kDovuto, kNumero, kRiga, kCliente, kConto, kTestata, kStato, kFine };

// For statements whose row, if any, is not needed. On failure the transaction is already rolled
// back, so the caller just returns.
bool passo(sqlite3* db, sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW)
        return true;
    std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(db));
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// For the steps that must give a row to be read: finding none ends the entry as an error does,
// with nothing written.
long long fallita(sqlite3* db, sqlite3_stmt* s) {
    sqlite3_reset(s);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return -1;
}

} // namespace

IncassoPrimaNota::IncassoPrimaNota(sqlite3* db) : db_(db) {
    for (const char* f : kFrasi)
        frasi_.push_back(prepara(db, f));
}

// The statements must be finalized while the connection is still open; the connection itself is
// left to its owner.
IncassoPrimaNota::~IncassoPrimaNota() {
    for (sqlite3_stmt* s : frasi_)
        sqlite3_finalize(s);
}

// Returns the amount collected in ten-thousandths, or -1 with the whole entry undone. The
// connection must have no transaction open: BEGIN would fail and the rollback would undo the
// caller's work.
long long IncassoPrimaNota::scrive(const char* documento, const char* cliente, const char* cassa) {
    // Taking the write lock before the read keeps another connection from changing what is owed
    // until the commit.
    if (!passo(db_, frasi_[kInizio]))
        return -1;
    sqlite3_stmt* d = frasi_[kDovuto];
    sqlite3_bind_text(d, 1, documento, -1, SQLITE_STATIC);
    sqlite3_bind_text(d, 2, cliente, -1, SQLITE_STATIC);
    if (sqlite3_step(d) != SQLITE_ROW)
        return fallita(db_, d);
    const long long operazione = sqlite3_column_int64(d, 0);
    const long long dovuto = decimillesimi(d, 1);
    // Copied into strings because the column texts do not outlive the reset below.
    const std::string data = testo(d, 2);
    const std::string statoPrima = testo(d, 3);
    const long long riga = sqlite3_column_int64(d, 4);
    sqlite3_reset(d);
    sqlite3_stmt* n = frasi_[kNumero];
    if (sqlite3_step(n) != SQLITE_ROW)
        return fallita(db_, n);
    const long long numero = sqlite3_column_int64(n, 0);
    // The first step gave the new number; this one runs the statement to its end before the reset.
    sqlite3_step(n);
    sqlite3_reset(n);
    const double importo = double(dovuto) / 10000.0;
    // The two sides of the entry share its number: row 1 credits the customer, row 2 debits the
    // cash account by the same amount, and each is followed by its account's balance.
    for (int k = 0; k < 2; ++k) {
        sqlite3_stmt* r = frasi_[kRiga];
        sqlite3_bind_int64(r, 1, numero);
        sqlite3_bind_int(r, 2, k + 1);
        sqlite3_bind_text(r, 3, k == 0 ? "C" : "O", -1, SQLITE_STATIC);
        sqlite3_bind_text(r, 4, k == 0 ? cliente : cassa, -1, SQLITE_STATIC);
        sqlite3_bind_text(r, 5, k == 0 ? "A" : "D", -1, SQLITE_STATIC);
        sqlite3_bind_double(r, 6, importo);
        sqlite3_bind_text(r, 7, data.c_str(), -1, SQLITE_TRANSIENT);
        // The document's number goes on the customer's row alone.
        sqlite3_bind_text(r, 8, k == 0 ? documento : "", -1, SQLITE_STATIC);
        if (!passo(db_, r))
            return -1;
        sqlite3_stmt* b = frasi_[k == 0 ? kCliente : kConto];
        sqlite3_bind_text(b, 1, k == 0 ? cliente : cassa, -1, SQLITE_STATIC);
        sqlite3_bind_double(b, 2, importo);
        if (!passo(db_, b))
            return -1;
    }
    // Collected whole: closed, and so is its own party line, the open item the cards list.
    const char* stato = "C";
    // What is subtracted is the whole DIFFERENZA read above, so a document owing 12.50 goes to
    // zero and can be closed.
    sqlite3_stmt* t = frasi_[kTestata];
    sqlite3_bind_int64(t, 1, operazione);
    sqlite3_bind_double(t, 2, importo);
    sqlite3_bind_text(t, 3, stato, -1, SQLITE_STATIC);
    if (!passo(db_, t))
        return -1;
    // Compares the text, not the pointers, and spares the write when the header was already
    // closed.
    if (statoPrima != stato) {
        sqlite3_stmt* r = frasi_[kStato];
        sqlite3_bind_int64(r, 1, riga);
        sqlite3_bind_text(r, 2, stato, -1, SQLITE_STATIC);
        if (!passo(db_, r))
            return -1;
    }
    // A failed commit is rolled back too, so the amount is returned only once the entry is stored.
    if (!passo(db_, frasi_[kFine]))
        return -1;
    return dovuto;
}

} // namespace velmo::bench::floors
