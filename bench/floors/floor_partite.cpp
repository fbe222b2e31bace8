// The open items straight on SQLite, one pass per account: the zone's accounts in their order,
// each account's lines read once by its index (the sums of each document by kind, its settling
// lines and the opening taken from them in memory), a state written only where it changes, the
// open documents listed with the rows that settle them, all in one transaction.
#include "floors/floors_conti.h"

#include "floors/comuni.h"
#include "platform/db_collation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace velmo::bench::floors {

namespace {

// Trimmed, padded with blanks or cut to `larghezza`.
std::string colonna(const std::string& t, size_t larghezza) {
    // For an all-blank text both searches give npos, and the next line turns that into an empty
    // string, so the result is `larghezza` blanks.
    const size_t i = t.find_first_not_of(' '), f = t.find_last_not_of(' ');
    const std::string s = i == std::string::npos ? std::string() : t.substr(i, f - i + 1);
    if (s.size() >= larghezza)
        return s.substr(0, larghezza);
    return s + std::string(larghezza - s.size(), ' ');
}

// Picks day, month and two-digit year by fixed offsets, "2024-03-15" giving "15/03/24". The text
// must reach those offsets, which is why dopoData tests it with iso first.
std::string breve(const std::string& t) {
    char b[16];
    std::snprintf(b, sizeof b, "%.2s/%.2s/%.2s", t.c_str() + 8, t.c_str() + 5, t.c_str() + 2);
    return b;
}

// Bytes outside a-z pass through unchanged, so accented letters keep their case.
std::string maiuscoleAscii(const char* t) {
    std::string s = t;
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

// A journal line of the account, read once.
struct Linea {
    long long rowid = 0, importo = 0, operazione = 0, opermoma = 0, numriga = 0;
    // `chiave` is the document in lower case and groups the lines of a document; `genere` is
    // TIPOMOMA in upper case and names the kind in the sums.
    std::string descrizione, documento, datadoc, datains, sezione, tipomoma, stato, chiave, genere;
    // The null flags keep a NULL apart from an empty text, which the strings alone can't show: the
    // sorts put NULL first, and a NULL state is written even when the rest agrees.
    bool datadocNulla = true, datainsNulla = true, tipoNullo = true, statoNullo = true, damagazz = false,
         conImporto = false, documentoNullo = true;
    // The cast reads the leading digits and gives 0 for a text without them, so "10/A" counts as
    // 10 and sorts after "9".
    double numero = 0; // CAST(DOCUMENTO AS REAL)
};

// `prima` goes before the document date alone. When that isn't an ISO date the insertion date
// follows a single blank instead, and with neither the result is empty.
std::string dopoData(const Linea& m, const char* prima) {
    if (iso(m.datadoc.c_str()))
        return prima + breve(m.datadoc);
    return iso(m.datains.c_str()) ? " " + breve(m.datains) : std::string();
}

// Serves the settling lines as well as the opening.
std::string testoApertura(const Linea& m) {
    std::string t = m.descrizione;
    if (!m.documento.empty())
        t += " -- " + m.documento;
    return t + dopoData(m, " ");
}

std::string tagOperazione(const Linea& m) {
    std::string t = "Oper.COGE: " + std::to_string(m.operazione);
    if (m.opermoma != 0)
        t += ", Oper.Maga: " + std::to_string(m.opermoma);
    return t;
}

// A section other than D puts the amount in the credit cell. The tag comes from the caller because
// a settling line carries the tag of the open line it is listed under, not its own.
Riga rigaMovimento(const Linea& m, const std::string& t, const std::string& conto, const std::string& tag) {
    const bool dare = m.sezione == "D" || m.sezione == "d";
    const std::string v = aDestra(dueDecimali(m.importo), 9);
    return {t + "||" + (dare ? v : " ") + "|" + (dare ? " " : v) + "| |" + conto + "| | | |MOV-COGE", tag};
}

// Nulls first, then as text: the order SQLite gives a column of ISO dates.
bool primaData(bool na, const std::string& a, bool nb, const std::string& b) {
    // Two nulls compare as not before each other, which std::sort needs from a strict order.
    if (na != nb)
        return na;
    return !na && a < b;
}
bool ugualeData(bool na, const std::string& a, bool nb, const std::string& b) { return na == nb && (na || a == b); }

// A document number's sums on the account, debit and credit, by kind and over every kind.
struct Somme {
    // Searched in sequence, as an account's document has few kinds. The reference that genere
    // returns holds until the next new kind is added, since push_back may move the pairs.
    std::vector<std::pair<std::string, std::pair<long long, long long>>> perGenere;
    std::pair<long long, long long> tutte{0, 0};
    // Points into the account's `conto`, so that vector must not grow or be cleared while these
    // are in use.
    std::vector<const Linea*> saldanti;
    std::pair<long long, long long>& genere(const std::string& g) {
        for (auto& [k, v] : perGenere)
            if (k == g)
                return v;
        perGenere.push_back({g, {0, 0}});
        return perGenere.back().second;
    }
    // Unlike genere it adds nothing, so it works on a const Somme; a kind without lines counts as
    // zero on both sides.
    std::pair<long long, long long> di(const std::string& g) const {
        for (const auto& [k, v] : perGenere)
            if (k == g)
                return v;
        return {0, 0};
    }
};

// The gap between debit and credit is taken in cents, and one cent still counts as settled. A
// difference of 100 ten-thousandths is 1 cent and gives "C"; 200 is 2 cents and gives "A".
const char* stato(std::pair<long long, long long> s) {
    const long long c = centesimi(s.first - s.second);
    return (c < 0 ? -c : c) >= 2 ? "A" : "C";
}

} // namespace

void partiteClienti(sqlite3* db, const char* zona, std::vector<Riga>& righe) {
    sqlite3_stmt* conti = prepara(db, "SELECT CODICE, RAGSOC, CAP, CITTA, TELEFONO, SALDODARE, SALDOAVERE, SALDO, CODZONA, "
                                      "CODAGE, PIVA, CF FROM vlm_cl WHERE SALDO <> 0 AND CODZONA = ? "
                                      "ORDER BY CITTA, RAGSOC, CODICE");
    // In the index's order: the list's order is made in memory.
    sqlite3_stmt* linee = prepara(db, "SELECT rowid, DESCRIZIONE, DOCUMENTO, DATADOC, DATAINS, IMPORTODOC, SEZIONE, "
                                      "OPERAZIONE, OPERMOMA, TIPOMOMA, DAMAGAZZ, TESTPARTITA, NUMRIGA, "
                                      "CAST(DOCUMENTO AS REAL) FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = 'C'");
    // Addressed by rowid, which the reading statement brings along, so an update needs no search
    // by account or document.
    sqlite3_stmt* scrive = prepara(db, "UPDATE vlm_01m SET TESTPARTITA = ? WHERE rowid = ?");
    // Without the explicit transaction each UPDATE would commit on its own.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_text(conti, 1, zona, -1, SQLITE_STATIC);
    long long totale = 0;
    std::vector<Linea> conto;
    std::vector<std::pair<std::string, Somme>> documenti;
    std::vector<const Linea*> ordine;
    while (sqlite3_step(conti) == SQLITE_ROW) {
        const std::string codice = maiuscolo(testo(conti, 0));
        const long long s = decimillesimi(conti, 7);
        // The balance is tested again after conversion, since a stored value that isn't zero can
        // come to zero in ten-thousandths. Accounts skipped here stay out of the grand total too.
        if (codice.empty() || codice == "CL-GE" || codice == "GEN" || s == 0)
            continue;
        std::string luogo = testo(conti, 2);
        // The postal code is shown when it reads as a nonzero number: "40100" gives "40100 - ",
        // while "00000" or a text without leading digits gives nothing.
        luogo = !luogo.empty() && std::atof(luogo.c_str()) != 0 ? luogo + " - " : std::string();
        std::string tag = std::string("Codice: ") + testo(conti, 0);
        static const char* const etichette[] = {",  Zona: ", ",  Age.: ", ", P.iva: ", ", C.Fisc.: "};
        // Columns 8 to 11 of the query are zone, agent, VAT number and tax code, in the same order
        // as the labels; changing one list means changing the other.
        for (int k = 0; k < 4; ++k)
            if (*testo(conti, 8 + k))
                tag += std::string(etichette[k]) + testo(conti, 8 + k);
        righe.push_back({colonna(testo(conti, 1), 40) + "/ " + luogo + testo(conti, 3) + "|" + testo(conti, 4) + "|" +
                             saldo(decimillesimi(conti, 5)) + "|" + saldo(decimillesimi(conti, 6)) + "|" + saldo(s) + "|" +
                             codice + "|" + testo(conti, 1) + "|||||",
                         std::move(tag)});
        totale += s;

        // The account's lines, once.
        conto.clear();
        // SQLite refuses to bind a statement that has been stepped and not reset, so the reset
        // comes before the new account code.
        sqlite3_reset(linee);
        // SQLite takes its own copy, because `codice` ends with this turn of the loop while the
        // binding stays on the statement.
        sqlite3_bind_text(linee, 1, codice.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(linee) == SQLITE_ROW) {
            Linea m;
            m.rowid = sqlite3_column_int64(linee, 0);
            m.descrizione = testo(linee, 1);
            m.documento = testo(linee, 2);
            m.datadocNulla = sqlite3_column_type(linee, 3) == SQLITE_NULL;
            m.datadoc = testo(linee, 3);
            m.datainsNulla = sqlite3_column_type(linee, 4) == SQLITE_NULL;
            m.datains = testo(linee, 4);
            m.conImporto = sqlite3_column_type(linee, 5) != SQLITE_NULL && sqlite3_column_double(linee, 5) != 0;
            m.importo = decimillesimi(linee, 5);
            m.sezione = testo(linee, 6);
            m.operazione = sqlite3_column_int64(linee, 7);
            m.opermoma = sqlite3_column_int64(linee, 8);
            m.tipoNullo = sqlite3_column_type(linee, 9) == SQLITE_NULL;
            m.tipomoma = testo(linee, 9);
            m.damagazz = sqlite3_column_int64(linee, 10) != 0;
            m.statoNullo = sqlite3_column_type(linee, 11) == SQLITE_NULL;
            m.stato = testo(linee, 11);
            m.numriga = sqlite3_column_int64(linee, 12);
            m.documentoNullo = sqlite3_column_type(linee, 2) == SQLITE_NULL;
            m.numero = sqlite3_column_double(linee, 13);
            m.chiave = minuscolo(m.documento);
            m.genere = maiuscoleAscii(m.tipomoma.c_str());
            conto.push_back(std::move(m));
        }
        // The sums of each document by kind, its settling lines, the opening.
        documenti.clear();
        // The opening is the earliest AC line with an amount, a missing date coming before any
        // date. On equal dates the lower operation wins, then the lower rowid, so the choice
        // doesn't depend on the order SQLite reads the lines in.
        const Linea* apertura = nullptr;
        for (const Linea& m : conto) {
            const bool ac = !m.tipoNullo && m.genere == "AC";
            if (ac && m.conImporto &&
                (!apertura || primaData(m.datadocNulla, m.datadoc, apertura->datadocNulla, apertura->datadoc) ||
                 (ugualeData(m.datadocNulla, m.datadoc, apertura->datadocNulla, apertura->datadoc) &&
                  (m.operazione < apertura->operazione ||
                   (m.operazione == apertura->operazione && m.rowid < apertura->rowid)))))
                apertura = &m;
            // Placed after the opening test, so an AC line without a document can still be the
            // opening though it enters no sums.
            if (m.documento.empty())
                continue;
            Somme* d = nullptr;
            for (auto& [k, v] : documenti)
                if (k == m.chiave) {
                    d = &v;
                    break;
                }
            if (!d) {
                documenti.push_back({m.chiave, {}});
                // Good for this line alone: a later push_back on `documenti` may move the entries.
                d = &documenti.back().second;
            }
            if (m.conImporto) {
                const std::string sez = maiuscoleAscii(m.sezione.c_str());
                auto& g = d->genere(m.genere);
                // The same amount goes to the line's own kind and to the total over all kinds,
                // which stato later uses for lines without a kind. Sections other than D and A add
                // to neither side.
                for (auto* x : {&g, &d->tutte})
                    if (sez == "D")
                        x->first += m.importo;
                    else if (sez == "A")
                        x->second += m.importo;
            }
            // Settling lines are those not marked DAMAGAZZ, kept even when they have no amount.
            if (!m.damagazz)
                d->saldanti.push_back(&m);
        }
        for (auto& [k, d] : documenti)
            std::sort(d.saldanti.begin(), d.saldanti.end(), [](const Linea* a, const Linea* b) {
                if (!ugualeData(a->datainsNulla, a->datains, b->datainsNulla, b->datains))
                    return primaData(a->datainsNulla, a->datains, b->datainsNulla, b->datains);
                if (a->operazione != b->operazione)
                    return a->operazione < b->operazione;
                if (a->numriga != b->numriga)
                    return a->numriga < b->numriga;
                // The rowid settles the last ties, so the result is the same on each run although
                // std::sort isn't stable.
                return a->rowid < b->rowid;
            });
        if (apertura)
            righe.push_back(rigaMovimento(*apertura, testoApertura(*apertura), codice, tagOperazione(*apertura)));

        // The list's order: the number, the document without case, the operation, the row.
        ordine.clear();
        for (const Linea& m : conto)
            ordine.push_back(&m);
        // Works on pointers, so the lines stay where `apertura` and `saldanti` point. The number
        // is compared before the text, putting "9" ahead of "10", and "10" and "10/A" are then
        // told apart by the text.
        std::sort(ordine.begin(), ordine.end(), [](const Linea* a, const Linea* b) {
            if (a->documentoNullo != b->documentoNullo)
                return a->documentoNullo;
            if (!a->documentoNullo) {
                if (a->numero != b->numero)
                    return a->numero < b->numero;
                if (int c = db::jetNoCase(nullptr, int(a->documento.size()), a->documento.data(), int(b->documento.size()),
                                          b->documento.data()))
                    return c < 0;
            }
            if (a->operazione != b->operazione)
                return a->operazione < b->operazione;
            if (a->numriga != b->numriga)
                return a->numriga < b->numriga;
            return a->rowid < b->rowid;
        });
        for (const Linea* riga : ordine) {
            const Linea& m = *riga;
            // Passed over before the state is worked out, so AC lines and lines without an amount
            // keep the TESTPARTITA they have.
            if (!m.conImporto || (!m.tipoNullo && m.genere == "AC"))
                continue;
            std::string tipo = m.genere;
            tipo.erase(0, tipo.find_first_not_of(' ') == std::string::npos ? tipo.size() : tipo.find_first_not_of(' '));
            while (!tipo.empty() && tipo.back() == ' ')
                tipo.pop_back();
            const Somme* d = nullptr;
            if (!m.documento.empty())
                for (const auto& [k, v] : documenti)
                    if (k == m.chiave)
                        d = &v;
            // A line without a document has no sums to be settled by and stays open.
            const char* st = "A";
            if (d && tipo.empty())
                st = stato(d->tutte);
            else if (d) {
                // A line with a kind is weighed against its own kind plus the lines of no kind. A
                // VF debit of 100,00 and a credit of 100,00 without a kind cancel out and give
                // "C"; a credit of another kind would leave it "A".
                const auto a = d->di(tipo), b = d->di(std::string());
                st = stato({a.first + b.first, a.second + b.second});
            }
            // Rows that already hold the right state are not touched, which spares the write.
            if (m.statoNullo || m.stato != st) {
                sqlite3_reset(scrive);
                sqlite3_bind_text(scrive, 1, st, -1, SQLITE_STATIC);
                sqlite3_bind_int64(scrive, 2, m.rowid);
                sqlite3_step(scrive);
            }
            // Comes after the update, so a settled line or one not marked DAMAGAZZ has its state
            // stored even though it isn't listed.
            if (!(st[0] == 'A' && m.damagazz))
                continue;
            const std::string t = tagOperazione(m);
            std::string testoMov = colonna(m.descrizione, 25);
            if (!m.documento.empty())
                testoMov += " -- Documento " + m.documento;
            righe.push_back(rigaMovimento(m, testoMov + dopoData(m, " del "), codice, t));
            if (!d)
                continue;
            // Follows the rule used for the state: the same kind or none, and all of them when the
            // open line has no kind. A settling line can therefore appear again under several open
            // lines of one document.
            for (const Linea* x : d->saldanti)
                if (tipo.empty() || x->genere == tipo || x->genere.empty())
                    righe.push_back(rigaMovimento(*x, testoApertura(*x), codice, t));
        }
        // Closes the account's block, also when no movement was listed.
        righe.push_back({"|***********************||||||||||" + codice + "|||", ""});
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    for (sqlite3_stmt* s : {conti, linee, scrive})
        sqlite3_finalize(s);
    // Added even when the zone gave no accounts, with a total of zero.
    righe.push_back({" |Totale| | |" + aDestra(dueDecimali(totale), 15) + "| | | | | | | | ", ""});
}

} // namespace velmo::bench::floors
