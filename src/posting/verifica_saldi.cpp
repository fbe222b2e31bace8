// The archive check's balances: every customer's (vlm_cl), supplier's (vlm_fo) and account's
// (vlm_con) SALDODARE, SALDOAVERE and SALDO are the sums of its journal lines. Reads the lines per
// account the entries' check summed (verifica_registrazioni.cpp); with a scope, its accounts and
// registrations, and the memory of the balances kept from the scopes before.
#include "posting/tipi_movimento.h"
#include "posting/verifica_memoria.h"
#include "posting/verifica_regole.h"

#include <tuple>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

// The account's balance from the memory: its part of the scope's registrations read afresh,
// the rest as last read. An account it does not hold yet is read whole, by registration.
std::pair<Currency, Currency> saldoInMemoria(const ArchivioLetto& letto, const LineeContabili& linee,
                                              std::set<std::pair<QString, QString>>& contiAggiornati, const QString& tc,
                                              const QString& codice) {
    const std::pair<QString, QString> k{tc.trimmed().toUpper(), codice.trimmed().toUpper()};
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
        const auto f = linee.freschiConti.find(k);
        if (f != linee.freschiConti.end())
            for (const auto& [r, parte] : f->second)
                c.metti(r, parte);
    }
    return {it->second.dare, it->second.avere};
}

// Each account of the scope against every line of its own, summed in the balance's covering
// index without reading the lines themselves (the amount's condition is the index's).
void saldiScelti(const ArchivioLetto& letto, const LineeContabili& linee, Raccolta& r) {
    // The accounts whose memory this check brought up to date.
    std::set<std::pair<QString, QString>> contiAggiornati;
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
            std::tie(dare, avere) = saldoInMemoria(letto, linee, contiAggiornati, tc, codice);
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

} // namespace

// Balances of customers, suppliers and accounts.
void verificaSaldi(const ArchivioLetto& letto, const LineeContabili& linee, Raccolta& r) {
    if (letto.scelta) {
        saldiScelti(letto, linee, r);
        return;
    }
    for (const auto& [tabella, tipo] : {std::pair{"vlm_cl", "C"}, std::pair{"vlm_fo", "F"}, std::pair{"vlm_con", "O"}}) {
        db::Recordset rs =
            letto.db.openRecordset(S("SELECT CODICE, SALDODARE, SALDOAVERE, SALDO FROM %1").arg(S(tabella)));
        for (; !rs.EOF_(); rs.MoveNext()) {
            const QString codice = rs[S("CODICE")].str();
            const auto it = linee.movimenti.find({S(tipo), codice.trimmed().toUpper()});
            const Currency dare = it == linee.movimenti.end() ? Currency() : it->second.first;
            const Currency avere = it == linee.movimenti.end() ? Currency() : it->second.second;
            r.confronta(S(tabella), codice, S("SALDODARE"), dare, rs[S("SALDODARE")].cur());
            r.confronta(S(tabella), codice, S("SALDOAVERE"), avere, rs[S("SALDOAVERE")].cur());
            r.confronta(S(tabella), codice, S("SALDO"), dare - avere, rs[S("SALDO")].cur());
        }
    }
}

} // namespace velmo::posting::verifica
