// A sale's registration straight on SQLite, as durable as the program's (the connection's own
// settings): in one transaction the next accounting number taken from the company's counter,
// the four lines (customer, goods, VAT, transport), the customer's and the three accounts'
// balances moved, the number written on the document with what is left to collect moved by the
// lines written (the document's card counts its own lines but the customer's, avere less dare,
// each side to the cent); every statement prepared once. With the lines read back for the window
// too, as a second floor.
#include "floors/floors_banco.h"

#include "floors/comuni.h"

namespace velmo::bench::floors {

namespace {

const char* const kFrasi[] = {
    "BEGIN IMMEDIATE",
    "UPDATE vlm_ditt SET operCO = IFNULL(operCO, 0) + 1 RETURNING operCO",
    "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DATAINS, "
    "DATADOC, DOCUMENTO, UTENTE, DESCRIZIONE, DAMAGAZZ, TESTPARTITA) VALUES (?1, ?2, ?3, 'VF', ?4, ?5, ?6, ?7, "
    "'2024-03-15', '2024-03-15', ?3, 'BENCH', 'Vendita', 1, 'A')",
    "UPDATE vlm_cl SET SALDODARE = IFNULL(SALDODARE, 0) + ?2, SALDO = IFNULL(SALDODARE, 0) + ?2 - IFNULL(SALDOAVERE, 0) "
    "WHERE CODICE = ?1",
    "UPDATE vlm_con SET SALDOAVERE = IFNULL(SALDOAVERE, 0) + ?2, SALDO = IFNULL(SALDODARE, 0) - IFNULL(SALDOAVERE, 0) - ?2 "
    "WHERE CODICE = ?1",
    "UPDATE vlm_01t SET OPERCO = ?1, DIFFERENZA = IFNULL(DIFFERENZA, 0) + ?3 WHERE OPERAZIONE = ?2 AND TIPO = 'VF'",
    "COMMIT",
    "SELECT * FROM vlm_01m WHERE OPERMOMA = ?1 AND TIPOMOMA = 'VF' ORDER BY OPERAZIONE, NUMRIGA"};

enum { kInizio, kNumero, kRiga, kCliente, kConto, kOperco, kFine, kRilettura };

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

RegistrazioneVendita::RegistrazioneVendita(sqlite3* db) : db_(db) {
    for (const char* f : kFrasi)
        frasi_.push_back(prepara(db, f));
}

RegistrazioneVendita::~RegistrazioneVendita() {
    for (sqlite3_stmt* s : frasi_)
        sqlite3_finalize(s);
}

bool RegistrazioneVendita::scrive(long long operazione, const char* cliente, const Conto (&righe)[4], bool rilegge) {
    if (!passo(db_, frasi_[kInizio]))
        return false;
    sqlite3_stmt* n = frasi_[kNumero];
    if (sqlite3_step(n) != SQLITE_ROW) {
        sqlite3_reset(n);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    const long long numero = sqlite3_column_int64(n, 0);
    sqlite3_step(n);
    sqlite3_reset(n);
    for (int k = 0; k < 4; ++k) {
        sqlite3_stmt* r = frasi_[kRiga];
        sqlite3_bind_int64(r, 1, numero);
        sqlite3_bind_int(r, 2, k + 1);
        sqlite3_bind_int64(r, 3, operazione);
        sqlite3_bind_text(r, 4, k == 0 ? "C" : "O", -1, SQLITE_STATIC);
        sqlite3_bind_text(r, 5, k == 0 ? cliente : righe[k].conto, -1, SQLITE_STATIC);
        sqlite3_bind_text(r, 6, k == 0 ? "D" : "A", -1, SQLITE_STATIC);
        sqlite3_bind_double(r, 7, righe[k].importo);
        if (!passo(db_, r))
            return false;
        sqlite3_stmt* b = frasi_[k == 0 ? kCliente : kConto];
        sqlite3_bind_text(b, 1, k == 0 ? cliente : righe[k].conto, -1, SQLITE_STATIC);
        sqlite3_bind_double(b, 2, righe[k].importo);
        if (!passo(db_, b))
            return false;
    }
    // The accounts' lines in Avere: what the card gains, to the cent.
    long long avere = 0;
    for (int k = 1; k < 4; ++k)
        avere += decimillesimi(righe[k].importo);
    sqlite3_stmt* o = frasi_[kOperco];
    sqlite3_bind_int64(o, 1, numero);
    sqlite3_bind_int64(o, 2, operazione);
    sqlite3_bind_double(o, 3, double(centesimi(avere)) / 100.0);
    if (!passo(db_, o))
        return false;
    if (rilegge) {
        // Each field as its stored kind gives it.
        sqlite3_stmt* r = frasi_[kRilettura];
        sqlite3_bind_int64(r, 1, operazione);
        long long somma = 0;
        while (sqlite3_step(r) == SQLITE_ROW)
            for (int c = 0, n = sqlite3_column_count(r); c < n; ++c)
                switch (sqlite3_column_type(r, c)) {
                case SQLITE_INTEGER: somma += sqlite3_column_int64(r, c); break;
                case SQLITE_FLOAT: somma += decimillesimi(sqlite3_column_double(r, c)); break;
                case SQLITE_TEXT: somma += sqlite3_column_bytes(r, c); break;
                default: break;
                }
        sqlite3_reset(r);
        if (somma == 0)
            return false;
    }
    return passo(db_, frasi_[kFine]);
}

} // namespace velmo::bench::floors
