// The balance report with the cards straight on SQLite: the zone's accounts in their order, each
// line's cells written by hand from the stored balances, and each account's movements by one
// statement bound again for every account.
#include "floors/floors_conti.h"

#include "floors/comuni.h"

#include <cctype>
#include <cstdlib>

namespace velmo::bench::floors {

namespace {

// "AAAA-MM-GG..." as " GG/MM/AA"; nothing for another text.
std::string giorno(const char* t) { return iso(t) ? ' ' + dataOVuoto(t, '/') : std::string(); }

// True when the number at the start of the text, after any blanks, has a digit other than zero.
// "00100" passes at its 1, while "00000", an empty text and "I-100" give false, the last because
// the scan stops at the first character that is not a digit.
bool capNumerico(const char* cap) {
    while (*cap == ' ')
        ++cap;
    for (; std::isdigit(static_cast<unsigned char>(*cap)); ++cap)
        if (*cap != '0')
            return true;
    return false;
}

} // namespace

// Appends to righe without clearing it: for each account kept, its heading, its movements and a
// line of asterisks, then a single total at the end, written even when the zone has no accounts.
void bilancioClienti(sqlite3* db, const char* zona, std::vector<Riga>& righe) {
    sqlite3_stmt* conti =
        prepara(db, "SELECT CODICE, RAGSOC, CAP, CITTA, TELEFONO, SALDODARE, SALDOAVERE, SALDO, CODZONA, CODAGE, "
                    "PIVA, CF FROM vlm_cl WHERE (IFNULL(SALDO, 0) <> 0 AND CODZONA = ?) ORDER BY CITTA, RAGSOC");
    sqlite3_stmt* mov =
        prepara(db, "SELECT DESCRIZIONE, DOCUMENTO, DATADOC, DATAINS, IMPORTODOC, SEZIONE, OPERAZIONE, OPERMOMA "
                    "FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = 'C' AND TIPOMOMA = 'AC' AND "
                    "IFNULL(IMPORTODOC, 0) <> 0 ORDER BY DATADOC, OPERAZIONE LIMIT 1");
    sqlite3_stmt* movimenti =
        prepara(db, "SELECT DESCRIZIONE, DOCUMENTO, DATADOC, DATAINS, IMPORTODOC, SEZIONE, OPERAZIONE, OPERMOMA "
                    "FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = 'C' AND IFNULL(TIPOMOMA, '') <> 'AC' AND "
                    "IFNULL(IMPORTODOC, 0) <> 0 ORDER BY DATADOC, OPERAZIONE");
    sqlite3_bind_text(conti, 1, zona, -1, SQLITE_STATIC);
    long long totale = 0;
    // Serves both movement statements, so their column lists must keep the same order.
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
        // A section other than a lone D or d, an empty one included, puts the amount in the credit
        // cell.
        const bool dare = (sez[0] == 'D' || sez[0] == 'd') && !sez[1];
        std::string tag = std::string("Oper.COGE: ") + testo(m, 6);
        if (*testo(m, 7))
            tag += std::string(", Oper.Maga: ") + testo(m, 7);
        righe.push_back({"|" + d + "||" + (dare ? importo : " ") + "|" + (dare ? " " : importo) + "| | | | |MOV-COGE| ",
                         std::move(tag)});
    };
    while (sqlite3_step(conti) == SQLITE_ROW) {
        const std::string codice = maiuscolo(testo(conti, 0));
        if (codice.empty() || codice == "CL-GE" || codice == "GEN")
            continue;
        // Balances are in ten-thousandths, so 50 is half a cent: 0.0049 reads as 49 and the
        // account is left out, with its movements and its share of the total, while 0.0050 stays.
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
        // The total adds the balances in ten-thousandths, not the figures as printed.
        totale += s;
        // The 'AC' row, at most one, comes before the other movements whatever its date.
        for (sqlite3_stmt* m : {mov, movimenti}) {
            // The reset has to come before the bind: SQLite refuses to bind a statement that is
            // still being stepped.
            sqlite3_reset(m);
            // Movements are looked up by the upper-cased code, while the heading's tag shows the
            // code as stored.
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
