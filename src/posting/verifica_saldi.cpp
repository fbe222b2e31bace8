// The archive check's balances: every customer's (vlm_cl), supplier's (vlm_fo) and account's
// (vlm_con) SALDODARE, SALDOAVERE and SALDO are the sums of its journal lines. The engine sums
// each account's lines in the balance's covering index; the few lines whose kind, account or side
// is written otherwise than the postings write it are read one by one and added as the check reads
// them. With a scope, its accounts by index, or from the memory of the balances kept from the
// scopes before with the scope's registrations read afresh.
#include "platform/db_cursor.h"
#include "posting/tipi_movimento.h"
#include "posting/verifica_funzioni.h"
#include "posting/verifica_lettura.h"
#include "posting/verifica_memoria.h"
#include "posting/verifica_regole.h"

#include <QHash>

#include <cstring>
#include <tuple>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

using Conto = std::pair<QString, QString>; // (kind, code), trimmed and in capitals

// A journal line's part of its account's balance, as the check reads it: nothing for a line
// without account or side.
struct Parte {
    Conto conto;
    Currency dare, avere;
    bool vale = false;
};
Parte parteDellaLinea(const db::Recordset& m) {
    Parte p;
    const QString conto = m[S("CONTO")].str().trimmed();
    const QString sezione = m[S("SEZIONE")].str().trimmed().toUpper();
    if (conto.isEmpty())
        return p;
    p.conto = {m[S("TCLIFOR")].str().trimmed().toUpper(), conto.toUpper()};
    p.vale = true;
    if (sezione == QLatin1String("D"))
        p.dare = m[S("IMPORTODOC")].cur();
    else if (sezione == QLatin1String("A"))
        p.avere = m[S("IMPORTODOC")].cur();
    return p;
}

// Each scope registration's part of each of its accounts, as the check reads the lines.
std::map<Conto, std::map<qint64, std::pair<Currency, Currency>>> freschi(const ArchivioLetto& letto) {
    std::map<Conto, std::map<qint64, std::pair<Currency, Currency>>> out;
    for (db::Recordset m = letto.db.openRecordset(S("SELECT OPERAZIONE, TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m") +
                                                      letto.dove(S("OPERAZIONE")),
                                                  {valoriJson(letto.portata.registrazioni)});
         !m.EOF_(); m.MoveNext()) {
        const Parte p = parteDellaLinea(m);
        if (!p.vale)
            continue;
        auto& f = out[p.conto][m[S("OPERAZIONE")].toLong()];
        f.first += p.dare;
        f.second += p.avere;
    }
    return out;
}

// The account's balance from the memory: its part of the scope's registrations read afresh,
// the rest as last read. An account it does not hold yet is read whole, by registration.
std::pair<Currency, Currency> saldoInMemoria(const ArchivioLetto& letto,
                                              const std::map<Conto, std::map<qint64, std::pair<Currency, Currency>>>& fresche,
                                              std::set<Conto>& contiAggiornati, const QString& tc, const QString& codice) {
    const Conto k{tc.trimmed().toUpper(), codice.trimmed().toUpper()};
    auto it = letto.mem->conti.find(k);
    if (it == letto.mem->conti.end()) {
        Memoria::Dati::Conto c;
        for (db::Recordset m = letto.db.openRecordset(
                 S("SELECT OPERAZIONE, SUM(CASE UPPER(TRIM(SEZIONE)) WHEN 'D' THEN IMPORTODOC END), "
                   "SUM(CASE UPPER(TRIM(SEZIONE)) WHEN 'A' THEN IMPORTODOC END) FROM vlm_01m WHERE TCLIFOR = ? AND "
                   "CONTO = ? AND IMPORTODOC IS NOT NULL GROUP BY OPERAZIONE"),
                 {tc, codice});
             !m.EOF_(); m.MoveNext())
            c.metti(m.field(0).toLong(), {m.field(1).cur(), m.field(2).cur()});
        contiAggiornati.insert(k);
        it = letto.mem->conti.emplace(k, std::move(c)).first;
    } else if (contiAggiornati.insert(k).second) {
        Memoria::Dati::Conto& c = it->second;
        togliScelte(c.perRegistrazione, letto.portata.registrazioni, [&](qint64 r) { c.togli(r); });
        const auto f = fresche.find(k);
        if (f != fresche.end())
            for (const auto& [r, parte] : f->second)
                c.metti(r, parte);
    }
    return {it->second.dare, it->second.avere};
}

// Each account of the scope against every line of its own, summed in the balance's covering
// index without reading the lines themselves (the amount's condition is the index's).
void saldiScelti(const ArchivioLetto& letto, Raccolta& r) {
    // The accounts whose memory this check brought up to date.
    std::set<Conto> contiAggiornati;
    const auto fresche = letto.mem ? freschi(letto) : std::map<Conto, std::map<qint64, std::pair<Currency, Currency>>>{};
    for (const auto& [tc, codice] : letto.portata.conti) {
        const QString t = tc.trimmed().toUpper();
        const char* tabella = t == QLatin1String("C") ? "vlm_cl" : t == QLatin1String("F") ? "vlm_fo" : "vlm_con";
        if (!in(t, {"C", "F", "O"}))
            continue;
        db::Recordset rs = letto.db.openRecordset(
            S("SELECT CODICE, SALDODARE, SALDOAVERE, SALDO FROM %1 WHERE CODICE = ?").arg(S(tabella)), {codice});
        if (rs.EOF_())
            continue;
        Currency dare, avere;
        if (letto.mem) {
            std::tie(dare, avere) = saldoInMemoria(letto, fresche, contiAggiornati, tc, codice);
        } else {
            db::Recordset m = letto.db.openRecordset(
                S("SELECT SUM(CASE UPPER(TRIM(SEZIONE)) WHEN 'D' THEN IMPORTODOC END), "
                  "SUM(CASE UPPER(TRIM(SEZIONE)) WHEN 'A' THEN IMPORTODOC END) FROM vlm_01m WHERE TCLIFOR = ? AND "
                  "CONTO = ? AND IMPORTODOC IS NOT NULL"),
                {tc, codice});
            dare = m.field(0).cur();
            avere = m.field(1).cur();
        }
        r.confronta(S(tabella), codice, S("SALDODARE"), dare, rs[S("SALDODARE")].cur());
        r.confronta(S(tabella), codice, S("SALDOAVERE"), avere, rs[S("SALDOAVERE")].cur());
        r.confronta(S(tabella), codice, S("SALDO"), dare - avere, rs[S("SALDO")].cur());
    }
}

struct Somme {
    Currency dare, avere;
};

// What the engine sums of one account's lines, as the postings write them (a kind of one letter,
// an account with no blank or other mark at either end): debits and credits; and whether a line
// written otherwise is among them, to be read and keyed here as the check keys it.
struct StatoSaldo {
    quint64 dare, avere;
    bool altre;
};

bool estremoSemplice(char c) { return c > ' ' && c < 0x7f; }
bool semplice(sqlite3_value* tc, sqlite3_value* conto) {
    const QByteArrayView t = byte(tc), c = byte(conto);
    return t.size() == 1 && !c.isEmpty() && estremoSemplice(c.front()) && estremoSemplice(c.back());
}
void lineaSemplice(sqlite3_context* c, int, sqlite3_value** a) { sqlite3_result_int(c, semplice(a[0], a[1]) ? 1 : 0); }

void passoSaldo(StatoSaldo& s, sqlite3_value** a) {
    if (!semplice(a[0], a[1])) {
        s.altre = true;
        return;
    }
    const int lato = valore::lettera(a[2], "DA");
    if (lato == 1)
        s.dare += quint64(valore::cur(a[3]));
    else if (lato == 2)
        s.avere += quint64(valore::cur(a[3]));
}

void fineSaldo(sqlite3_context* c, const StatoSaldo* s) {
    const qint64 tre[3] = {s ? qint64(s->dare) : 0, s ? qint64(s->avere) : 0, s && s->altre ? 1 : 0};
    sqlite3_result_blob(c, tre, sizeof(tre), SQLITE_TRANSIENT);
}

// Every account's debits and credits: the engine's sums by account in the balance's covering
// index, and the lines written otherwise read one by one.
QHash<Conto, Somme> sommeDeiConti(db::Database& db) {
    QHash<Conto, Somme> out;
    std::vector<std::pair<QVariant, QVariant>> altre;
    for (db::Recordset m = db.openRecordset(S("SELECT TCLIFOR, CONTO, verifica_saldo(TCLIFOR, CONTO, SEZIONE, IMPORTODOC) "
                                              "FROM vlm_01m WHERE IMPORTODOC IS NOT NULL GROUP BY TCLIFOR, CONTO"));
         !m.EOF_(); m.MoveNext()) {
        qint64 tre[3] = {0, 0, 0};
        const QByteArray b = m.field(2).value().toByteArray();
        if (b.size() == sizeof(tre))
            std::memcpy(tre, b.constData(), sizeof(tre));
        if (tre[0] != 0 || tre[1] != 0) {
            Somme& s = out[{m.field(0).str().toUpper(), m.field(1).str().toUpper()}];
            s.dare += Currency::fromRaw(tre[0]);
            s.avere += Currency::fromRaw(tre[1]);
        }
        if (tre[2])
            altre.push_back({m.field(0).value(), m.field(1).value()});
    }
    for (const auto& [tc, conto] : altre)
        for (db::Recordset m = db.openRecordset(S("SELECT TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE "
                                                  "TCLIFOR IS ? AND CONTO IS ? AND IMPORTODOC IS NOT NULL AND NOT "
                                                  "verifica_saldo_semplice(TCLIFOR, CONTO)"),
                                                {tc, conto});
             !m.EOF_(); m.MoveNext()) {
            const Parte p = parteDellaLinea(m);
            if (!p.vale)
                continue;
            Somme& s = out[p.conto];
            s.dare += p.dare;
            s.avere += p.avere;
        }
    return out;
}

void funzioniSaldiInterni(sqlite3* h) {
    registraAggregato<StatoSaldo, passoSaldo, fineSaldo>(h, "verifica_saldo", 4);
    sqlite3_create_function_v2(h, "verifica_saldo_semplice", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, lineaSemplice, nullptr, nullptr, nullptr);
}

} // namespace

void funzioniSaldi(sqlite3* h) { funzioniSaldiInterni(h); }

// Balances of customers, suppliers and accounts.
void verificaSaldi(const ArchivioLetto& letto, Raccolta& r) {
    if (letto.scelta) {
        saldiScelti(letto, r);
        return;
    }
    const QHash<Conto, Somme> somme = sommeDeiConti(letto.db);
    for (const auto& [tabella, tipo] : {std::pair{"vlm_cl", "C"}, std::pair{"vlm_fo", "F"}, std::pair{"vlm_con", "O"}}) {
        db::Cursor rs(letto.db.shared_from_this(), S("SELECT CODICE, SALDODARE, SALDOAVERE, SALDO FROM %1").arg(S(tabella)));
        while (rs.next()) {
            const QString codice = rs.text(0);
            const auto it = somme.constFind({S(tipo), codice.trimmed().toUpper()});
            const Currency dare = it == somme.constEnd() ? Currency() : it->dare;
            const Currency avere = it == somme.constEnd() ? Currency() : it->avere;
            const Currency saldoDare = rs.currency(1), saldoAvere = rs.currency(2), saldo = rs.currency(3);
            if (saldoDare == dare && saldoAvere == avere && saldo == dare - avere)
                continue;
            r.confronta(S(tabella), codice, S("SALDODARE"), dare, saldoDare);
            r.confronta(S(tabella), codice, S("SALDOAVERE"), avere, saldoAvere);
            r.confronta(S(tabella), codice, S("SALDO"), dare - avere, saldo);
        }
    }
}

} // namespace velmo::posting::verifica
