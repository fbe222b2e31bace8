// The balance report with the cards straight on SQLite: the zone's accounts in their order, each
// line's cells written by hand from the stored balances, and each account's movements by one
// statement bound again for every account.
#include "floors/floors_conti.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velmo::bench::floors {

namespace {

const char* testo(sqlite3_stmt* s, int c) {
    const unsigned char* t = sqlite3_column_text(s, c);
    return t ? reinterpret_cast<const char*>(t) : "";
}

long long decimillesimi(sqlite3_stmt* s, int c) {
    return sqlite3_column_type(s, c) == SQLITE_INTEGER ? sqlite3_column_int64(s, c) * 10000
                                                        : std::llround(sqlite3_column_double(s, c) * 10000.0);
}

// Ten-thousandths to two decimals, halves away from zero: "-1234,56".
std::string dueDecimali(long long raw) {
    const unsigned long long m = raw < 0 ? 0ULL - static_cast<unsigned long long>(raw) : static_cast<unsigned long long>(raw);
    const unsigned long long c = m / 100 + (m % 100 >= 50 ? 1 : 0);
    char b[40];
    std::snprintf(b, sizeof b, "%s%llu,%02llu", raw < 0 && c ? "-" : "", c / 100, c % 100);
    return b;
}

std::string aDestra(std::string t, size_t larghezza) {
    if (t.size() < larghezza)
        t.insert(0, larghezza - t.size(), ' ');
    return t;
}

std::string saldo(long long raw) { return aDestra(raw == 0 ? "0" : dueDecimali(raw), 9); }

// "AAAA-MM-GG..." as " GG/MM/AA"; nothing for another text.
std::string giorno(const char* t) {
    char b[16] = "";
    if (std::strlen(t) >= 10 && t[4] == '-' && t[7] == '-')
        std::snprintf(b, sizeof b, " %.2s/%.2s/%.2s", t + 8, t + 5, t + 2);
    return b;
}

bool capNumerico(const char* cap) {
    while (*cap == ' ')
        ++cap;
    for (; std::isdigit(static_cast<unsigned char>(*cap)); ++cap)
        if (*cap != '0')
            return true;
    return false;
}

} // namespace

void bilancioClienti(sqlite3* db, const char* zona, std::vector<Riga>& righe) {
    sqlite3_stmt* conti = nullptr;
    sqlite3_stmt* mov = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT CODICE, RAGSOC, CAP, CITTA, TELEFONO, SALDODARE, SALDOAVERE, SALDO, CODZONA, CODAGE, "
                           "PIVA, CF FROM vlm_cl WHERE (IFNULL(SALDO, 0) <> 0 AND CODZONA = ?) ORDER BY CITTA, RAGSOC",
                           -1, &conti, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "SELECT DESCRIZIONE, DOCUMENTO, DATADOC, DATAINS, IMPORTODOC, SEZIONE, OPERAZIONE, OPERMOMA "
                           "FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = 'C' AND TIPOMOMA = 'AC' AND "
                           "IFNULL(IMPORTODOC, 0) <> 0 ORDER BY DATADOC, OPERAZIONE LIMIT 1",
                           -1, &mov, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
    sqlite3_stmt* movimenti = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT DESCRIZIONE, DOCUMENTO, DATADOC, DATAINS, IMPORTODOC, SEZIONE, OPERAZIONE, OPERMOMA "
                           "FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = 'C' AND IFNULL(TIPOMOMA, '') <> 'AC' AND "
                           "IFNULL(IMPORTODOC, 0) <> 0 ORDER BY DATADOC, OPERAZIONE",
                           -1, &movimenti, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
    sqlite3_bind_text(conti, 1, zona, -1, SQLITE_STATIC);
    long long totale = 0;
    auto linea = [&righe](sqlite3_stmt* m) {
        std::string d = testo(m, 0);
        if (*testo(m, 1))
            d += std::string(" -- ") + testo(m, 1);
        std::string data = giorno(testo(m, 2));
        if (data.empty())
            data = giorno(testo(m, 3));
        d += data;
        const std::string importo = sqlite3_column_type(m, 4) == SQLITE_NULL ? "" : aDestra(dueDecimali(decimillesimi(m, 4)), 9);
        const char* sez = testo(m, 5);
        const bool dare = (sez[0] == 'D' || sez[0] == 'd') && !sez[1];
        std::string tag = std::string("Oper.COGE: ") + testo(m, 6);
        if (*testo(m, 7))
            tag += std::string(", Oper.Maga: ") + testo(m, 7);
        righe.push_back({"|" + d + "||" + (dare ? importo : " ") + "|" + (dare ? " " : importo) + "| | | | |MOV-COGE| ",
                         std::move(tag)});
    };
    while (sqlite3_step(conti) == SQLITE_ROW) {
        std::string codice = testo(conti, 0);
        for (char& c : codice)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        if (codice.empty() || codice == "CL-GE" || codice == "GEN")
            continue;
        const long long s = decimillesimi(conti, 7);
        if (std::llabs(s) < 50)
            continue;
        const std::string nome = testo(conti, 1), citta = testo(conti, 3);
        const char* cap = testo(conti, 2);
        const std::string primo = *cap && capNumerico(cap) ? std::string(cap) + " - " + citta : citta;
        std::string tag = std::string("Codice: ") + testo(conti, 0);
        if (*testo(conti, 8))
            tag += std::string(",  Zona: ") + testo(conti, 8);
        if (*testo(conti, 9))
            tag += std::string(",  Age.: ") + testo(conti, 9);
        if (*testo(conti, 10))
            tag += std::string(", P.iva: ") + testo(conti, 10);
        if (*testo(conti, 11))
            tag += std::string(", C.Fisc.: ") + testo(conti, 11);
        righe.push_back({nome + "|" + primo + "|" + testo(conti, 4) + "|" + saldo(decimillesimi(conti, 5)) + "|" +
                             saldo(decimillesimi(conti, 6)) + "|" + saldo(s) + "|" + codice + "|" + nome + "|||||",
                         std::move(tag)});
        totale += s;
        for (sqlite3_stmt* m : {mov, movimenti}) {
            sqlite3_reset(m);
            sqlite3_bind_text(m, 1, codice.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(m) == SQLITE_ROW)
                linea(m);
        }
        righe.push_back({codice + "|" + std::string(33, '*') + std::string(13, '|'), " "});
    }
    sqlite3_finalize(conti);
    sqlite3_finalize(mov);
    sqlite3_finalize(movimenti);
    righe.push_back({" | |Totale| | |" + aDestra(dueDecimali(totale), 15) + "| | | | | | | | ", ""});
}

} // namespace velmo::bench::floors
