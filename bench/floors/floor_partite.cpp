// The open items straight on SQLite: the zone's accounts in their order, each movement's state
// summed by one statement bound again per document and written back at once, the open documents
// listed with the rows that settle them, all in one transaction.
#include "floors/floors_conti.h"

#include "floors/comuni.h"

#include <cstdio>
#include <cstdlib>

namespace velmo::bench::floors {

namespace {

// Trimmed, padded with blanks or cut to `larghezza`.
std::string colonna(const char* t, size_t larghezza) {
    std::string s = t;
    const size_t i = s.find_first_not_of(' '), f = s.find_last_not_of(' ');
    s = i == std::string::npos ? std::string() : s.substr(i, f - i + 1);
    if (s.size() >= larghezza)
        return s.substr(0, larghezza);
    return s + std::string(larghezza - s.size(), ' ');
}

std::string breve(const char* t) {
    char b[16];
    std::snprintf(b, sizeof b, "%.2s/%.2s/%.2s", t + 8, t + 5, t + 2);
    return b;
}

// The columns every movement statement gives, in this order.
#define CAMPI "DESCRIZIONE, DOCUMENTO, DATADOC, DATAINS, IMPORTODOC, SEZIONE, OPERAZIONE, OPERMOMA, TIPOMOMA, DAMAGAZZ"

// The document date after `prima`, else " " and the date of entry.
std::string dopoData(sqlite3_stmt* m, const char* prima) {
    if (iso(testo(m, 2)))
        return prima + breve(testo(m, 2));
    return iso(testo(m, 3)) ? " " + breve(testo(m, 3)) : std::string();
}

std::string testoApertura(sqlite3_stmt* m) {
    std::string t = testo(m, 0);
    if (*testo(m, 1))
        t += std::string(" -- ") + testo(m, 1);
    return t + dopoData(m, " ");
}

std::string tagOperazione(sqlite3_stmt* m) {
    std::string t = std::string("Oper.COGE: ") + testo(m, 6);
    if (sqlite3_column_int64(m, 7) != 0)
        t += std::string(", Oper.Maga: ") + testo(m, 7);
    return t;
}

Riga rigaMovimento(sqlite3_stmt* m, const std::string& t, const std::string& conto, const std::string& tag) {
    const char* sez = testo(m, 5);
    const bool dare = (sez[0] == 'D' || sez[0] == 'd') && !sez[1];
    const std::string v = aDestra(dueDecimali(decimillesimi(m, 4)), 9);
    return {t + "||" + (dare ? v : " ") + "|" + (dare ? " " : v) + "| |" + conto + "| | | |MOV-COGE", tag};
}

} // namespace

void partiteClienti(sqlite3* db, const char* zona, std::vector<Riga>& righe) {
    sqlite3_stmt* conti = prepara(db, "SELECT CODICE, RAGSOC, CAP, CITTA, TELEFONO, SALDODARE, SALDOAVERE, SALDO, CODZONA, "
                                      "CODAGE, PIVA, CF FROM vlm_cl WHERE SALDO <> 0 AND CODZONA = ? "
                                      "ORDER BY CITTA, RAGSOC, CODICE");
    sqlite3_stmt* apertura = prepara(db, "SELECT " CAMPI " FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = 'C' AND "
                                         "TIPOMOMA = 'AC' AND IMPORTODOC <> 0 ORDER BY DATADOC, OPERAZIONE LIMIT 1");
    sqlite3_stmt* movimenti = prepara(db, "SELECT " CAMPI ", rowid FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = 'C' AND "
                                          "(TIPOMOMA IS NULL OR TIPOMOMA <> 'AC') AND IMPORTODOC <> 0 "
                                          "ORDER BY CAST(DOCUMENTO AS REAL), DOCUMENTO, OPERAZIONE, NUMRIGA");
    // A document of a kind: its rows of that kind or of none.
    sqlite3_stmt* perTipo = prepara(db, "SELECT TOTAL(CASE UPPER(IFNULL(SEZIONE, '')) WHEN 'D' THEN IMPORTODOC END) - "
                                        "TOTAL(CASE UPPER(IFNULL(SEZIONE, '')) WHEN 'A' THEN IMPORTODOC END) FROM vlm_01m "
                                        "WHERE DOCUMENTO = ? AND TCLIFOR = 'C' AND CONTO = ? AND IFNULL(IMPORTODOC, 0) <> 0 "
                                        "AND UPPER(IFNULL(TIPOMOMA, '')) IN (?, '')");
    sqlite3_stmt* senzaTipo = prepara(db, "SELECT TOTAL(CASE UPPER(SEZIONE) WHEN 'D' THEN IMPORTODOC END) - "
                                          "TOTAL(CASE UPPER(SEZIONE) WHEN 'A' THEN IMPORTODOC END) FROM vlm_01m "
                                          "WHERE DOCUMENTO = ? AND CONTO = ? AND IMPORTODOC <> 0 AND TCLIFOR = 'C'");
    sqlite3_stmt* scrive = prepara(db, "UPDATE vlm_01m SET TESTPARTITA = ? WHERE rowid = ?");
    sqlite3_stmt* saldanoTipo = prepara(db, "SELECT " CAMPI " FROM vlm_01m WHERE DOCUMENTO = ? AND TCLIFOR = 'C' AND "
                                            "CONTO = ? AND DAMAGAZZ = 0 AND UPPER(IFNULL(TIPOMOMA, '')) IN (?, '') "
                                            "ORDER BY DATAINS, OPERAZIONE, NUMRIGA");
    sqlite3_stmt* saldano = prepara(db, "SELECT " CAMPI " FROM vlm_01m WHERE DOCUMENTO = ? AND TCLIFOR = 'C' AND "
                                        "CONTO = ? AND DAMAGAZZ = 0 ORDER BY DATAINS, OPERAZIONE, NUMRIGA");
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_text(conti, 1, zona, -1, SQLITE_STATIC);
    long long totale = 0;
    while (sqlite3_step(conti) == SQLITE_ROW) {
        const std::string codice = maiuscolo(testo(conti, 0));
        const long long s = decimillesimi(conti, 7);
        if (codice.empty() || codice == "CL-GE" || codice == "GEN" || s == 0)
            continue;
        std::string luogo = testo(conti, 2);
        luogo = !luogo.empty() && std::atof(luogo.c_str()) != 0 ? luogo + " - " : std::string();
        std::string tag = std::string("Codice: ") + testo(conti, 0);
        static const char* const etichette[] = {",  Zona: ", ",  Age.: ", ", P.iva: ", ", C.Fisc.: "};
        for (int k = 0; k < 4; ++k)
            if (*testo(conti, 8 + k))
                tag += std::string(etichette[k]) + testo(conti, 8 + k);
        righe.push_back({colonna(testo(conti, 1), 40) + "/ " + luogo + testo(conti, 3) + "|" + testo(conti, 4) + "|" +
                             saldo(decimillesimi(conti, 5)) + "|" + saldo(decimillesimi(conti, 6)) + "|" + saldo(s) + "|" +
                             codice + "|" + testo(conti, 1) + "|||||",
                         std::move(tag)});
        totale += s;
        sqlite3_reset(apertura);
        sqlite3_bind_text(apertura, 1, codice.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(apertura) == SQLITE_ROW)
            righe.push_back(rigaMovimento(apertura, testoApertura(apertura), codice, tagOperazione(apertura)));
        sqlite3_reset(movimenti);
        sqlite3_bind_text(movimenti, 1, codice.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(movimenti) == SQLITE_ROW) {
            const std::string documento = testo(movimenti, 1);
            std::string tipo = testo(movimenti, 8);
            while (!tipo.empty() && tipo.back() == ' ')
                tipo.pop_back();
            tipo.erase(0, tipo.find_first_not_of(' ') == std::string::npos ? tipo.size() : tipo.find_first_not_of(' '));
            tipo = maiuscolo(std::move(tipo));
            const char* stato = "A";
            if (!documento.empty()) {
                sqlite3_stmt* q = tipo.empty() ? senzaTipo : perTipo;
                sqlite3_reset(q);
                sqlite3_bind_text(q, 1, documento.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(q, 2, codice.c_str(), -1, SQLITE_TRANSIENT);
                if (!tipo.empty())
                    sqlite3_bind_text(q, 3, tipo.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(q);
                const long long differenza = centesimi(decimillesimiReale(q, 0));
                stato = (differenza < 0 ? -differenza : differenza) >= 2 ? "A" : "C";
            }
            sqlite3_reset(scrive);
            sqlite3_bind_text(scrive, 1, stato, -1, SQLITE_STATIC);
            sqlite3_bind_int64(scrive, 2, sqlite3_column_int64(movimenti, 10));
            sqlite3_step(scrive);
            if (!(stato[0] == 'A' && sqlite3_column_int64(movimenti, 9) != 0))
                continue;
            const std::string t = tagOperazione(movimenti);
            std::string testoMov = colonna(testo(movimenti, 0), 25);
            if (!documento.empty())
                testoMov += " -- Documento " + documento;
            righe.push_back(rigaMovimento(movimenti, testoMov + dopoData(movimenti, " del "), codice, t));
            if (documento.empty())
                continue;
            sqlite3_stmt* q = tipo.empty() ? saldano : saldanoTipo;
            sqlite3_reset(q);
            sqlite3_bind_text(q, 1, documento.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(q, 2, codice.c_str(), -1, SQLITE_TRANSIENT);
            if (!tipo.empty())
                sqlite3_bind_text(q, 3, tipo.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(q) == SQLITE_ROW)
                righe.push_back(rigaMovimento(q, testoApertura(q), codice, t));
        }
        righe.push_back({"|***********************||||||||||" + codice + "|||", ""});
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    for (sqlite3_stmt* s : {conti, apertura, movimenti, perTipo, senzaTipo, scrive, saldanoTipo, saldano})
        sqlite3_finalize(s);
    righe.push_back({" |Totale| | |" + aDestra(dueDecimali(totale), 15) + "| | | | | | | | ", ""});
}

} // namespace velmo::bench::floors
