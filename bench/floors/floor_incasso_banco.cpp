// A counter sale's collection straight on SQLite, as durable as the program's: what the sale owes
// read once by its header's key (with its open state and its own party line), then only the rows
// the collection writes, the open state where it changes; every statement prepared once.
#include "floors/floors_banco.h"

#include "floors/comuni.h"

namespace velmo::bench::floors {

namespace {

// Beside what is owed: what is left to collect, the open state, and the sale's own party line (the
// open item the cards list, which takes the open state with its header).
#define STATO_E_RIGA                                                                                              \
    "IFNULL(DIFFERENZA, 0), IFNULL(TESTPARTITA, ''), (SELECT rowid FROM vlm_01m WHERE OPERMOMA = ?1 AND "            \
    "TIPOMOMA = 'VF' AND +TCLIFOR = 'C' AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(IMPORTODOC, 0) <> 0 AND "       \
    "(DAMAGAZZ = 1 OR MOVFAT = 1) ORDER BY OPERAZIONE, NUMRIGA LIMIT 1)"

const char* const kFrasi[] = {
    "BEGIN IMMEDIATE",
    "SELECT ROUND(IFNULL(TOTALEL, 0), 2) - IFNULL(STORNO_AV, 0) - IFNULL(PAGATO, 0), DATA, " STATO_E_RIGA " FROM vlm_01t "
    "WHERE OPERAZIONE = ?1 AND TIPO = 'VF'",
    "UPDATE vlm_ditt SET operCO = IFNULL(operCO, 0) + 1 RETURNING operCO",
    "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DATAINS, "
    "DATADOC, UTENTE, DESCRIZIONE, DAMAGAZZ, DAVISUALIZZARE) VALUES (?1, ?2, ?3, 'VF', ?4, ?5, ?6, ?7, ?8, ?8, "
    "'BENCH', 'Incasso', 0, 'S')",
    "UPDATE vlm_cl SET SALDOAVERE = IFNULL(SALDOAVERE, 0) + ?2, SALDO = IFNULL(SALDODARE, 0) - IFNULL(SALDOAVERE, 0) - ?2 "
    "WHERE CODICE = ?1",
    "UPDATE vlm_con SET SALDODARE = IFNULL(SALDODARE, 0) + ?2, SALDO = IFNULL(SALDODARE, 0) + ?2 - IFNULL(SALDOAVERE, 0) "
    "WHERE CODICE = ?1",
    "UPDATE vlm_01t SET PAGATO = IFNULL(PAGATO, 0) + ?2, DIFFERENZA = IFNULL(DIFFERENZA, 0) - ?2, TESTPARTITA = ?3 "
    "WHERE OPERAZIONE = ?1 AND TIPO = 'VF'",
    "UPDATE vlm_01m SET TESTPARTITA = ?2 WHERE rowid = ?1",
    "COMMIT"};

enum { kInizio, kDovuto, kNumero, kRiga, kCliente, kConto, kTestata, kStato, kFine };

// What a booking's operation owes: its booked goods and used copies less the deposit in hand and
// what it was paid.
const char* const kDovutoPrenotazione =
    "SELECT IFNULL(TOTALEP, 0) + IFNULL(TOTALEPU, 0) - IFNULL(ACCONPREN, 0) - IFNULL(PAGATO, 0), DATA, " STATO_E_RIGA
    " FROM vlm_01t WHERE OPERAZIONE = ?1 AND TIPO = 'VF'";

bool passo(sqlite3* db, sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW)
        return true;
    std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(db));
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

} // namespace

IncassoBanco::IncassoBanco(sqlite3* db, bool prenotazione) : db_(db) {
    for (const char* f : kFrasi)
        frasi_.push_back(prepara(db, prenotazione && f == kFrasi[kDovuto] ? kDovutoPrenotazione : f));
}

IncassoBanco::~IncassoBanco() {
    for (sqlite3_stmt* s : frasi_)
        sqlite3_finalize(s);
}

long long IncassoBanco::scrive(long long operazione, const char* cliente, const char* cassa, long long importoDato) {
    if (!passo(db_, frasi_[kInizio]))
        return -1;
    sqlite3_stmt* d = frasi_[kDovuto];
    sqlite3_bind_int64(d, 1, operazione);
    if (sqlite3_step(d) != SQLITE_ROW) {
        sqlite3_reset(d);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return -1;
    }
    long long dovuto = decimillesimi(d, 0);
    const std::string data = testo(d, 1);
    const long long differenza = decimillesimi(d, 2);
    const std::string statoPrima = testo(d, 3);
    const bool conRiga = sqlite3_column_type(d, 4) != SQLITE_NULL;
    const long long riga = sqlite3_column_int64(d, 4);
    sqlite3_reset(d);
    if (importoDato >= 0) {
        if (importoDato > dovuto) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return -1;
        }
        dovuto = importoDato;
    }
    sqlite3_stmt* n = frasi_[kNumero];
    if (sqlite3_step(n) != SQLITE_ROW) {
        sqlite3_reset(n);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return -1;
    }
    const long long numero = sqlite3_column_int64(n, 0);
    sqlite3_step(n);
    sqlite3_reset(n);
    const double importo = double(dovuto) / 10000.0;
    for (int k = 0; k < 2; ++k) {
        sqlite3_stmt* r = frasi_[kRiga];
        sqlite3_bind_int64(r, 1, numero);
        sqlite3_bind_int(r, 2, k + 1);
        sqlite3_bind_int64(r, 3, operazione);
        sqlite3_bind_text(r, 4, k == 0 ? "C" : "O", -1, SQLITE_STATIC);
        sqlite3_bind_text(r, 5, k == 0 ? cliente : cassa, -1, SQLITE_STATIC);
        sqlite3_bind_text(r, 6, k == 0 ? "A" : "D", -1, SQLITE_STATIC);
        sqlite3_bind_double(r, 7, importo);
        sqlite3_bind_text(r, 8, data.c_str(), -1, SQLITE_TRANSIENT);
        if (!passo(db_, r))
            return -1;
        sqlite3_stmt* b = frasi_[k == 0 ? kCliente : kConto];
        sqlite3_bind_text(b, 1, k == 0 ? cliente : cassa, -1, SQLITE_STATIC);
        sqlite3_bind_double(b, 2, importo);
        if (!passo(db_, b))
            return -1;
    }
    // Closed when nothing is left to the cent.
    const char* stato = std::llabs(differenza - dovuto) < 50 ? "C" : "A";
    sqlite3_stmt* t = frasi_[kTestata];
    sqlite3_bind_int64(t, 1, operazione);
    sqlite3_bind_double(t, 2, importo);
    sqlite3_bind_text(t, 3, stato, -1, SQLITE_STATIC);
    if (!passo(db_, t))
        return -1;
    if (conRiga && statoPrima != stato) {
        sqlite3_stmt* r = frasi_[kStato];
        sqlite3_bind_int64(r, 1, riga);
        sqlite3_bind_text(r, 2, stato, -1, SQLITE_STATIC);
        if (!passo(db_, r))
            return -1;
    }
    if (!passo(db_, frasi_[kFine]))
        return -1;
    return dovuto;
}

} // namespace velmo::bench::floors
