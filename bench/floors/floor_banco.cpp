// A counter row straight on SQLite, as durable as the program's (the connection's own settings):
// in one transaction the row added after the sale's last, the header's running totals, the VAT
// summary, the store's counters and the article's stock, the customer's last movement and its
// last price of the article; every statement prepared once.
#include "floors/floors_banco.h"

#include "floors/comuni.h"

namespace velmo::bench::floors {

namespace {

const char* const kFrasi[] = {
    "BEGIN IMMEDIATE",
    "SELECT IFNULL(MAX(NUMRIG), 0) FROM vlm_01c WHERE OPERAZIONE = ?1 AND TIPO = 'VF'",
    "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, DATAOP, CLIFOR, TCLIFOR, "
    "UTENTE, DESCRIZ, OPE_ACQU, OPETESTATA, OPEFATDIF, TEST_ACQU) VALUES (?1, 'VF', ?2, ?3, 'VE', 1, 10, '4', 'DP', "
    "'2024-03-15', 'CL-GE', 'C', 'BENCH', 'Articolo', 0, 0, 0, 'N')",
    "UPDATE vlm_01t SET TOTALEL = IFNULL(TOTALEL, 0) + 10, ARTICV = IFNULL(ARTICV, 0) + 1, "
    "DATAultaccesso = '2024-03-15' WHERE OPERAZIONE = ?1 AND TIPO = 'VF'",
    "UPDATE vlm_01i SET CIVA1 = '4', TOTIMP1 = IFNULL(TOTIMP1, 0) + 9.62, TOTIVA1 = IFNULL(TOTIVA1, 0) + 0.38 "
    "WHERE OPERMAGA = ?1 AND TIPO = 'VF'",
    "UPDATE vlm_01s SET VENDUTO = IFNULL(VENDUTO, 0) + 1, DTULVEN = '2024-03-15' WHERE CODICE = ?3 AND MAGA = 'DP'",
    "UPDATE vlm_art SET GIACENZA = IFNULL(GIACENZA, 0) - 1 WHERE CODICE = ?3",
    "UPDATE vlm_cl SET ULTMOVIMENTOMAGA = '2024-03-15' WHERE CODICE = 'CL-GE'",
    "UPDATE vlm_pc SET UPREZZO = 10, UQUA = 1, UDATA = '2024-03-15' WHERE CODCLIFOR = 'CL-GE' AND CLIFOR = 'C' AND "
    "CODARTIC = ?3",
    "INSERT INTO vlm_pc (CODCLIFOR, CLIFOR, CODARTIC, UPREZZO, UQUA, UDATA) SELECT 'CL-GE', 'C', ?3, 10, 1, "
    "'2024-03-15' WHERE changes() = 0",
    "COMMIT"};

} // namespace

RigaBanco::RigaBanco(sqlite3* db) : db_(db) {
    for (const char* f : kFrasi)
        frasi_.push_back(prepara(db, f));
}

RigaBanco::~RigaBanco() {
    for (sqlite3_stmt* s : frasi_)
        sqlite3_finalize(s);
}

bool RigaBanco::scrive(long long operazione, const char* codice) {
    int numrig = 0;
    for (size_t i = 0; i < frasi_.size(); ++i) {
        sqlite3_stmt* s = frasi_[i];
        sqlite3_reset(s);
        const int n = sqlite3_bind_parameter_count(s);
        if (n >= 1)
            sqlite3_bind_int64(s, 1, operazione);
        if (n >= 2)
            sqlite3_bind_int(s, 2, numrig + 1);
        if (n >= 3)
            sqlite3_bind_text(s, 3, codice, -1, SQLITE_STATIC);
        int rc = sqlite3_step(s);
        if (i == 1 && rc == SQLITE_ROW) {
            numrig = sqlite3_column_int(s, 0);
            rc = sqlite3_step(s);
        }
        if (rc != SQLITE_DONE) {
            std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(db_));
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    return true;
}

} // namespace velmo::bench::floors
