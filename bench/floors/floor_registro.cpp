// The sales VAT register straight on SQLite: the documents of the period in registration order
// with their VAT rows, a line per rate with its amounts in cents, the hidden keys on each
// document's last line, then the totals.
#include "floors/floors.h"

#include "floors/comuni.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace velmo::bench::floors {

namespace {

// A column's amount in cents, a credit note's with its sign turned.
long long centesimiColonna(sqlite3_stmt* s, int c, bool meno) {
    const long long r = decimillesimi(s, c);
    return centesimi(meno ? -r : r);
}

// Cents as "1234,56", right-aligned on `larghezza` characters.
std::string importo(long long c, size_t larghezza = 0) {
    char b[32];
    testoCentesimi(c, b);
    return aDestra(b, larghezza);
}

// The same at p, blanks in front up to 8 characters; the end returned.
char* importo8(char* p, long long c) {
    char b[32];
    const size_t n = size_t(centesimiIn(b, c) - b);
    for (size_t k = n; k < 8; ++k)
        *p++ = ' ';
    std::memcpy(p, b, n);
    return p + n;
}

// A text at p; the end returned.
char* copia(char* p, const char* t, size_t n) {
    std::memcpy(p, t, n);
    return p + n;
}
char* copia(char* p, const char* t) { return copia(p, t, std::strlen(t)); }
char* copia(char* p, const std::string& t) { return copia(p, t.data(), t.size()); }

// An ISO date as "GG-MM-AA" at p, nothing for another text.
char* giorno(char* p, const char* t) { return iso(t) ? dataIn(p, t, '-') : p; }

} // namespace

void registroIva(sqlite3* db, const char* dal, const char* al, std::vector<Riga>& righe, Indice indice) {
    const bool acquisti = indice != Indice::Vendite;
    std::string sql = "SELECT T.TIPO, T.OPERAZIONE, T.DATA, T.CLIFOR, T.SEZIONALE, T.FAT, T.DATAFAT, P.CODICE, P.RAGSOC";
    for (int k = 1; k <= 6; ++k) {
        char c[80];
        std::snprintf(c, sizeof c, ", I.CIVA%d, I.TOTIMP%d, I.TOTIVA%d", k, k, k);
        sql += c;
    }
    if (!acquisti) {
        sql += " FROM vlm_01t T INNER JOIN vlm_01i I ON I.TIPO = T.TIPO AND I.OPERMAGA = T.OPERAZIONE "
               "LEFT JOIN vlm_cl P ON P.CODICE = T.CLIFOR WHERE T.TIPO IN ('VF', 'NC') AND T.FAT IS NOT NULL "
               "AND T.FAT <> '' AND T.DATA >= ?1 AND T.DATA < ?2 "
               "ORDER BY T.DATAFAT, CAST(T.FAT AS INTEGER), T.FAT, T.OPERAZIONE";
    } else {
        // The invoices and the delivery notes completed with one, each header table read through
        // the index asked for: the period's dates, or the kinds' invoice numbers.
        const char* dove = indice == Indice::AcquistiData
                               ? " WHERE DATA >= ?1 AND DATA < ?2 AND +TIPO IN ('AM', 'BF') AND FAT IS NOT NULL AND FAT <> ''"
                               : " WHERE TIPO IN ('AM', 'BF') AND FAT IS NOT NULL AND FAT <> '' AND +DATA >= ?1 AND +DATA < ?2";
        sql += std::string(" FROM (SELECT TIPO, OPERAZIONE, DATA, CLIFOR, SEZIONALE, FAT, DATAFAT FROM vlm_01t") + dove +
               " UNION ALL SELECT TIPO, OPERAZIONE, DATA, CLIFOR, SEZIONALE, FAT, DATAFAT FROM vlm_01tb" + dove +
               ") T LEFT JOIN vlm_01i I ON I.TIPO = T.TIPO AND I.OPERMAGA = T.OPERAZIONE "
               "LEFT JOIN vlm_fo P ON P.CODICE = T.CLIFOR ORDER BY T.DATA, T.OPERAZIONE";
    }
    sqlite3_stmt* s = prepara(db, sql.c_str());
    sqlite3_bind_text(s, 1, dal, -1, SQLITE_STATIC);
    sqlite3_bind_text(s, 2, al, -1, SQLITE_STATIC);
    long long totImp = 0, totIva = 0;
    std::string parte;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const char* tipo = testo(s, 0);
        const bool nota = std::strcmp(tipo, "NC") == 0 || std::strcmp(tipo, "BF") == 0;
        long long imp[7], iva[7], totale = 0;
        for (int k = 1; k <= 6; ++k) {
            imp[k] = centesimiColonna(s, 10 + 3 * (k - 1), nota);
            iva[k] = centesimiColonna(s, 11 + 3 * (k - 1), nota);
            totale += imp[k] + iva[k];
        }
        if (totale == 0)
            continue;
        const char* fat = testo(s, 5);
        const char* codice = testo(s, 3);
        const char* data = testo(s, 2);
        parte.clear();
        if (*codice) {
            if (sqlite3_column_type(s, 7) != SQLITE_NULL) {
                const char* ragsoc = testo(s, 8);
                if (*ragsoc) {
                    parte.append(ragsoc).append(" -");
                    for (const char* c = codice; *c; ++c)
                        parte.push_back(char(std::tolower(static_cast<unsigned char>(*c))));
                }
            } else {
                parte = codice;
            }
        }
        if (parte.size() > 22)
            parte.resize(22);
        const char* prefisso = std::strcmp(tipo, "VF") == 0 || std::strcmp(tipo, "AM") == 0 ? "FT " : "NC ";
        int scritti = 0;
        for (int k = 1; k <= 6; ++k) {
            const long long slot = imp[k] + iva[k];
            if (slot == 0)
                continue;
            char c[512];
            char* p = c;
            if (scritti == 0) {
                p = giorno(p, data);
                *p++ = '|';
                p = copia(p, parte);
                *p++ = '|';
                p = copia(p, testo(s, 4));
                *p++ = '|';
                p = copia(p, prefisso);
                p = copia(p, fat);
                *p++ = '|';
                p = giorno(p, testo(s, 6));
            } else {
                p = copia(p, "||||", 4);
            }
            *p++ = '|';
            p = importo8(p, imp[k]);
            *p++ = '|';
            p = copia(p, testo(s, 9 + 3 * (k - 1)));
            *p++ = '|';
            p = importo8(p, iva[k]);
            *p++ = '|';
            p = importo8(p, slot);
            totImp += imp[k];
            totIva += iva[k];
            righe.push_back({std::string(c, p), std::string()});
            ++scritti;
        }
        // The hidden keys: the registration date, the number on six digits, the party, the operation.
        char chiavi[256];
        char* p = chiavi;
        *p++ = '|';
        p = copia(p, data, std::min<size_t>(4, std::strlen(data)));
        if (std::strlen(data) >= 10) {
            p = copia(p, data + 5, 2);
            p = copia(p, data + 8, 2);
        }
        *p++ = '|';
        const size_t nf = std::strlen(fat);
        if (!acquisti && nf <= 6 && std::strspn(fat, "0123456789") == nf)
            for (size_t k = nf; k < 6; ++k)
                *p++ = '0';
        p = copia(p, fat, nf);
        *p++ = '|';
        p = copia(p, codice);
        *p++ = '|';
        p = copia(p, testo(s, 1));
        righe.back().celle.append(chiavi, p);
    }
    sqlite3_finalize(s);
    if (!righe.empty())
        righe.push_back({"|Totali||||" + importo(totImp) + "||" + importo(totIva) + '|' + importo(totImp + totIva), std::string()});
}

} // namespace velmo::bench::floors
