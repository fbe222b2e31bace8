// The archive check's entries (vlm_01m): every entry balances, dare = avere; every line names an
// account, a side ("D", "A") and a kind of account ("C", "F", "O"); one accounting number posts
// one document. And each numbered invoice, credit note or supplier's invoice that charges
// something has its own entry under its accounting number. Reads the scope's registrations and
// the headers (their kind, number, totals and expenses) of the shared reading; sums the lines
// per account for the balances (verifica_saldi.cpp).
#include "posting/tipi_movimento.h"
#include "posting/verifica_lettura.h"
#include "posting/verifica_regole.h"

namespace velmo::posting::verifica {

using vb::Currency;

// Entries: balanced, every line with account and side; the sums per party for the balances.
LineeContabili verificaRegistrazioni(const ArchivioLetto& letto, Raccolta& r) {
    LineeContabili linee;
    db::Recordset m = letto.db.openRecordset(
        S("SELECT OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DAMAGAZZ "
          "FROM vlm_01m") +
            (letto.scelta ? letto.dove(S("OPERAZIONE")) : QString()) + S(" ORDER BY OPERAZIONE, NUMRIGA"),
        letto.scelta ? QVariantList{valoriJson(letto.portata.registrazioni)} : QVariantList{});
    std::map<qint64, std::pair<Currency, Currency>> quadratura;
    std::map<qint64, std::set<QString>> documenti;
    for (; !m.EOF_(); m.MoveNext()) {
        const qint64 op = m[S("OPERAZIONE")].toLong();
        const QString tc = m[S("TCLIFOR")].str().trimmed().toUpper();
        const QString conto = m[S("CONTO")].str().trimmed();
        const QString sezione = m[S("SEZIONE")].str().trimmed().toUpper();
        const Currency importo = m[S("IMPORTODOC")].cur();
        // The row's name is made only for a row that lacks something.
        if (conto.isEmpty() || !in(sezione, {"D", "A"}) || !in(tc, {"C", "F", "O"})) {
            const QString chiave = S("registrazione ") + QString::number(op) + S(" riga ") + m[S("NUMRIGA")].str() +
                                   S(" (") + nomeOp(m[S("OPERMOMA")].toLong(), m[S("TIPOMOMA")].str()) + S(")");
            if (conto.isEmpty())
                r.confronta(S("vlm_01m"), chiave, S("riga senza conto"), Currency(), importo);
            if (!in(sezione, {"D", "A"}))
                r.confronta(S("vlm_01m"), chiave, S("riga senza sezione (") + sezione + S(")"), Currency(), importo);
            if (!in(tc, {"C", "F", "O"}))
                r.confronta(S("vlm_01m"), chiave, S("riga senza tipo di conto (") + tc + S(")"), Currency(), importo);
        }
        auto& q = quadratura[op];
        if (sezione == QLatin1String("D"))
            q.first += importo;
        else if (sezione == QLatin1String("A"))
            q.second += importo;
        if (!conto.isEmpty()) {
            auto& s = linee.movimenti[{tc, conto.toUpper()}];
            if (sezione == QLatin1String("D"))
                s.first += importo;
            else if (sezione == QLatin1String("A"))
                s.second += importo;
            if (letto.mem) {
                auto& f = linee.freschiConti[{tc, conto.toUpper()}][op];
                if (sezione == QLatin1String("D"))
                    f.first += importo;
                else if (sezione == QLatin1String("A"))
                    f.second += importo;
            }
        }
        if (m[S("DAMAGAZZ")].toBool())
            documenti[op].insert(chiaveOp(m[S("OPERMOMA")].toLong(), m[S("TIPOMOMA")].str()));
        const std::pair<qint64, QString> documento{m[S("OPERMOMA")].toLong(), m[S("TIPOMOMA")].str().trimmed().toUpper()};
        linee.conEntrata.insert({documento.first, documento.second, op});
        linee.conEntrata.insert({documento.first, documento.second, 0});
    }
    for (const auto& [op, q] : quadratura)
        r.confronta(S("vlm_01m"), S("registrazione ") + QString::number(op), S("dare = avere"), q.first, q.second);
    // One accounting number, one document.
    for (const auto& [op, docs] : documenti)
        r.confronta(S("vlm_01m"), S("registrazione ") + QString::number(op),
                    S("documenti con lo stesso numero contabile (") + QStringList(docs.begin(), docs.end()).join(S(", ")) + S(")"),
                    Currency::fromInt(1), Currency::fromInt(static_cast<int>(docs.size())));
    return linee;
}

// A numbered invoice, credit note or supplier's invoice that charges something has its own
// entry, under its accounting number.
void verificaEntrateDocumenti(const ArchivioLetto& letto, const LineeContabili& linee, Raccolta& r) {
    for (const auto& [k, t] : letto.testate) {
        const QString tipo = t.tipo.trimmed().toUpper();
        // A supplier's document posts once it has its invoice number, a delivery note's too.
        if (!in(tipo, {"AM", "BF"}) && !(in(tipo, {"VF", "NC"}) && t.tabella == QLatin1String("vlm_01t")))
            continue;
        if (t.fat.isEmpty() || t.fat == QLatin1String("0") || riportata(t))
            continue;
        const auto totale = t.totali.find(S("TOTALEL"));
        if ((totale == t.totali.end() || totale->second.isZero()) && (t.spesetra + t.spesefat + t.speseese).isZero())
            continue;
        const bool presente = linee.conEntrata.count({t.operazione, tipo, t.operco}) != 0;
        r.confronta(S("vlm_01m"), nomeOp(t.operazione, t.tipo),
                    S("registrazione del documento ") + t.fat + S(" (") + t.tabella + S(")"), Currency::fromInt(1),
                    Currency::fromInt(presente ? 1 : 0));
    }
}

} // namespace velmo::posting::verifica
