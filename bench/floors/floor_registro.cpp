// The sales VAT register straight on SQLite: the documents of the period in registration order
// with their VAT rows, a line per rate with its amounts in cents, the hidden keys on each
// document's last line, then the totals.
#include "floors/floors.h"

#include "floors/comuni.h"

#include <cstdio>

namespace velmo::bench::floors {

namespace {

// "AAAA-MM-GG..." as "GG-MM-AA"; nothing for another text.
std::string giorno(const char* t) { return dataOVuoto(t, "%.2s-%.2s-%.2s"); }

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
    while (sqlite3_step(s) == SQLITE_ROW) {
        const std::string tipo = testo(s, 0);
        const bool nota = tipo == "NC" || tipo == "BF";
        long long imp[7], iva[7], totale = 0;
        for (int k = 1; k <= 6; ++k) {
            imp[k] = centesimiColonna(s, 10 + 3 * (k - 1), nota);
            iva[k] = centesimiColonna(s, 11 + 3 * (k - 1), nota);
            totale += imp[k] + iva[k];
        }
        if (totale == 0)
            continue;
        const std::string fat = testo(s, 5), codice = testo(s, 3), data = testo(s, 2);
        std::string parte;
        if (!codice.empty()) {
            if (sqlite3_column_type(s, 7) != SQLITE_NULL) {
                const std::string ragsoc = testo(s, 8);
                if (!ragsoc.empty())
                    parte = ragsoc + " -" + minuscolo(codice);
            } else {
                parte = codice;
            }
        }
        if (parte.size() > 22)
            parte.resize(22);
        const std::string prefisso = tipo == "VF" || tipo == "AM" ? "FT " : "NC ";
        int scritti = 0;
        for (int k = 1; k <= 6; ++k) {
            const long long slot = imp[k] + iva[k];
            if (slot == 0)
                continue;
            std::string c = scritti == 0 ? giorno(data.c_str()) + '|' + parte + '|' + testo(s, 4) + '|' + prefisso + fat + '|' +
                                               giorno(testo(s, 6))
                                         : std::string("||||");
            c += '|' + importo(imp[k], 8) + '|' + testo(s, 9 + 3 * (k - 1)) + '|' + importo(iva[k], 8) + '|' + importo(slot, 8);
            totImp += imp[k];
            totIva += iva[k];
            righe.push_back({std::move(c), std::string()});
            ++scritti;
        }
        // The hidden keys: the registration date, the number on six digits, the party, the operation.
        char chiavi[128];
        const std::string numero = !acquisti && fat.find_first_not_of("0123456789") == std::string::npos && fat.size() <= 6
                                       ? std::string(6 - fat.size(), '0') + fat
                                       : fat;
        std::snprintf(chiavi, sizeof chiavi, "|%.4s%.2s%.2s|%s|%s|%s", data.c_str(), data.c_str() + 5, data.c_str() + 8,
                      numero.c_str(), codice.c_str(), testo(s, 1));
        righe.back().celle += chiavi;
    }
    sqlite3_finalize(s);
    if (!righe.empty())
        righe.push_back({"|Totali||||" + importo(totImp) + "||" + importo(totIva) + '|' + importo(totImp + totIva), std::string()});
}

} // namespace velmo::bench::floors
