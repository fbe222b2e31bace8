#include "posting/verifica_denaro.h"

#include "platform/context.h"
#include "posting/differenza_documento.h"
#include "posting/verifica_lettura.h"

#include <map>
#include <tuple>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }
QString nomeOp(const QString& op, const QString& tipo) { return S("operazione ") + op + QLatin1Char(' ') + tipo; }

// A line is shown on its document's card unless it says "N" (a delivery note's lines moved onto
// its invoice but its cash, the deposit's side of a use).
const char* const kVisibile = "(M.DAVISUALIZZARE IS NULL OR UPPER(M.DAVISUALIZZARE) = 'S')";
// A line of the document's own entry, not of a collection.
const char* const kEntrata = "(M.DAMAGAZZ = 1 OR M.MOVFAT = 1)";
// A payment line: a collection, payment or refund of a page or of the counter.
const char* const kPagamento = "(UPPER(TRIM(IFNULL(M.TIPORIGA, ''))) = 'P')";

class Denaro {
public:
    Denaro(db::Database& db, const Portata* portata) : db_(db), portata_(portata) {}

    std::vector<Violazione> esegui() {
        for (const char* t : {"vlm_01t", "vlm_01tb"})
            pagati(S(t));
        pagatiPrenotazioni();
        partite();
        cauzioni();
        incassiDiNulla();
        for (const char* t : {"vlm_01t", "vlm_01tb"})
            stati(S(t));
        return std::move(out_);
    }

private:
    db::Database& db_;
    const Portata* portata_;
    std::vector<Violazione> out_;

    void aggiungi(const QString& tabella, const QString& chiave, const QString& voce, Currency atteso, Currency trovato) {
        if (atteso != trovato)
            out_.push_back({tabella, chiave, voce, atteso, trovato});
    }
    QString scelte(const QString& colonna) const { return portata_ ? S(" AND ") + inElenco(colonna) : QString(); }
    QVariantList valori() const { return portata_ ? QVariantList{valoriJson(portata_->operazioni)} : QVariantList{}; }
    // A scope's lines are reached by their documents: the party's kind kept off the index, which
    // would read every customer's and supplier's line.
    QString tipoParte() const { return portata_ ? S("+M.TCLIFOR") : S("M.TCLIFOR"); }
    QString campo(const QString& tabella, const char* nome) const {
        return db_.fieldExists(tabella, S(nome)) ? S("IFNULL(T.%1, 0)").arg(S(nome)) : S("0");
    }

    // --- what a document paid ---------------------------------------------------------------

    // A sale's or a purchase's card is what its lines charge less its collections (less what the
    // customer gave otherwise): PAGATO and DIFFERENZA add up to the charge. The charge is summed
    // here from the lines the card counts that are no payment (a sale's: nor money another
    // document's invoicing moved onto it, the journal's too); DIFFERENZA is held to the card on
    // its own.
    void pagati(const QString& tabella) {
        const Context& c = ctx();
        // Before 2011 a line of no document linked to another operation on the goods, VAT, cash
        // or POS account is none of the card's.
        QString prima2011 = S("0");
        QVariantList conti;
        if (c.ANNOcorrente.toInt() < 2011) {
            QStringList uguali;
            for (const QString* k : {&c.CONTOvendite, &c.CONTOivavendite, &c.CONTOcassa, &c.CONTOpos})
                if (!k->isEmpty()) {
                    uguali << S("UPPER(TRIM(M.CONTO)) = UPPER(?)");
                    conti << *k;
                }
            if (!uguali.isEmpty())
                prima2011 = S("(TRIM(IFNULL(M.DOCUMENTO, '')) = '' AND IFNULL(M.EXOPERMOMA, 0) <> 0 AND (") +
                            uguali.join(S(" OR ")) + S("))");
        }
        QString dato = campo(tabella, "TOTALEB") + S(" + ") + campo(tabella, "VALCEDVERSATI");
        if (db_.fieldExists(tabella, S("USATOCONTABILIZZATO")))
            dato += S(" + CASE WHEN UPPER(TRIM(IFNULL(T.USATOCONTABILIZZATO, ''))) = 'S' THEN IFNULL(T.TOTALEAU, 0) ELSE 0 END");
        const QString sql =
            S("SELECT T.OPERAZIONE, UPPER(T.TIPO) AS TIPO, IFNULL(T.PAGATO, 0) AS PAGATO, IFNULL(T.DIFFERENZA, 0) AS DIFF, "
              "CASE WHEN UPPER(T.TIPO) IN ('VF', 'NC') THEN %1 ELSE 0 END AS DATO, "
              "(SELECT SUM(CASE M.SEZIONE WHEN 'A' THEN M.IMPORTODOC WHEN 'D' THEN -M.IMPORTODOC ELSE 0 END) FROM vlm_01m M "
              "WHERE M.OPERMOMA = T.OPERAZIONE AND M.TIPOMOMA = T.TIPO AND IFNULL(M.OPEMAGACOLLE, 0) = 0 AND "
              "IFNULL(M.IMPORTODOC, 0) <> 0 AND %2 AND NOT %3 AND CASE WHEN UPPER(T.TIPO) IN ('VF', 'NC') THEN "
              "UPPER(TRIM(IFNULL(M.TCLIFOR, ''))) <> 'C' AND NOT %4 AND NOT (IFNULL(M.EXOPERMOMA, 0) NOT IN (0, T.OPERAZIONE) "
              "AND IFNULL(M.DAMAGAZZ, 0) <> 1 AND IFNULL(M.MOVFAT, 0) <> 1) ELSE UPPER(TRIM(IFNULL(M.TCLIFOR, ''))) = 'O' END) "
              "AS CARICO, "
              "EXISTS (SELECT 1 FROM vlm_01m M WHERE M.OPERMOMA = T.OPERAZIONE AND M.TIPOMOMA = T.TIPO) OR "
              "(UPPER(T.TIPO) IN ('VF', 'NC') AND EXISTS (SELECT 1 FROM vlm_01m M WHERE "
              "likelihood(M.OPEMAGACOLLE = T.OPERAZIONE, 0.000001))) AS SCHEDA, TRIM(IFNULL(T.CLIFOR, '')) AS CLIFOR "
              "FROM %5 T WHERE UPPER(T.TIPO) IN ('VF', 'NC', 'AM', 'BF') AND NOT (UPPER(T.TIPO) = 'VF' AND "
              "UPPER(TRIM(IFNULL(T.MENUPROV, ''))) IN ('VB', 'VP') AND %6)")
                .arg(dato, S(kVisibile), S(kPagamento), prima2011, tabella,
                     tabella == QLatin1String("vlm_01t") ? S("1") : S("0")) +
            scelte(S("T.OPERAZIONE"));
        db::Recordset r = db_.openRecordset(sql, conti + valori());
        for (; !r.EOF_(); r.MoveNext()) {
            const QString tipo = r[S("TIPO")].str();
            const bool acquisto = tipo == QLatin1String("AM") || tipo == QLatin1String("BF");
            Currency atteso;
            if (r[S("SCHEDA")].toLong() != 0 && !(acquisto && r[S("CLIFOR")].str().isEmpty())) {
                const Currency x = r[S("CARICO")].cur(), d = r[S("DIFF")].cur(), dato = r[S("DATO")].cur();
                if (tipo == QLatin1String("VF"))
                    atteso = x - d - dato;
                else if (tipo == QLatin1String("NC"))
                    atteso = d - x + dato;
                else if (tipo == QLatin1String("AM"))
                    atteso = -x - d;
                else
                    atteso = x - d;
            }
            aggiungi(tabella, nomeOp(r[S("OPERAZIONE")].str(), tipo), S("PAGATO (incassi del documento)"), atteso.round(2),
                     r[S("PAGATO")].cur());
        }
    }

    // A booking's paid amount: its collections, write-offs and deposit used in Dare, as its
    // account lists them, less the refunds of no kind in Avere an invoice paid out of its money,
    // on its page (naming it) or in the journal (the page's own refund counts in RIMBORSO, a
    // deposit paid in ACCONPREN).
    void pagatiPrenotazioni() {
        const QString sql =
            S("SELECT T.OPERAZIONE, UPPER(T.TIPO) AS TIPO, IFNULL(T.PAGATO, 0) AS PAGATO, (SELECT SUM(CASE WHEN "
              "M.SEZIONE = 'D' AND %1 AND UPPER(TRIM(IFNULL(M.TIPOAUTOMATISMO, ''))) IN ('', 'RA', 'CO', 'AC', 'CU', 'CT', "
              "'CA') THEN M.IMPORTODOC WHEN M.SEZIONE = 'A' AND TRIM(IFNULL(M.TIPOAUTOMATISMO, '')) = '' AND NOT %2 AND "
              "(NOT %1 OR TRIM(IFNULL(M.DOCUMENTO, '')) <> '') THEN -M.IMPORTODOC ELSE 0 END) FROM vlm_01m M WHERE "
              "M.OPERMOMA = T.OPERAZIONE AND M.TIPOMOMA = T.TIPO AND UPPER(TRIM(IFNULL(M.TCLIFOR, ''))) = 'O' AND "
              "UPPER(IFNULL(M.DAVISUALIZZARE, '')) = 'S' AND IFNULL(M.IMPORTODOC, 0) <> 0) AS INCASSATO "
              "FROM vlm_01t T WHERE UPPER(T.TIPO) = 'VF' AND UPPER(TRIM(IFNULL(T.MENUPROV, ''))) = 'VP'")
                .arg(S(kPagamento), S("(IFNULL(M.DAMAGAZZ, 0) = 1 OR IFNULL(M.MOVFAT, 0) = 1)")) +
            scelte(S("T.OPERAZIONE"));
        for (db::Recordset r = db_.openRecordset(sql, valori()); !r.EOF_(); r.MoveNext())
            aggiungi(S("vlm_01t"), nomeOp(r[S("OPERAZIONE")].str(), r[S("TIPO")].str()),
                     S("PAGATO (incassi, abbuoni e cauzione utilizzata)"), r[S("INCASSATO")].cur().round(2),
                     r[S("PAGATO")].cur());
    }

    // --- the open item and what is owed -------------------------------------------------------

    // The open item of each document's own entry, by its number on the party's account: its
    // movements (the lines of the documents it is, those linked to one of them, those of no
    // document), on the documents' side, against what the documents of the number and kind owe.
    void partite() {
        // Each document's own row naming a number, with the header it owes by.
        const QString propri =
            S("SELECT M.OPERMOMA AS OP, UPPER(M.TIPOMOMA) AS K, M.DOCUMENTO AS DOC, M.TCLIFOR AS TC, M.CONTO AS CONTO, "
              "UPPER(TRIM(IFNULL(M.SEZIONE, ''))) AS LATO, COALESCE(T.DIFFERENZA, TB.DIFFERENZA, 0) AS DIFF, "
              "CASE WHEN T.OPERAZIONE IS NOT NULL THEN 'vlm_01t' WHEN TB.OPERAZIONE IS NOT NULL THEN 'vlm_01tb' END AS TAB, "
              "UPPER(TRIM(IFNULL(COALESCE(T.MENUPROV, TB.MENUPROV), ''))) AS MENU FROM vlm_01m M "
              "LEFT JOIN vlm_01t T ON T.OPERAZIONE = M.OPERMOMA AND T.TIPO = M.TIPOMOMA "
              "LEFT JOIN vlm_01tb TB ON T.OPERAZIONE IS NULL AND TB.OPERAZIONE = M.OPERMOMA AND TB.TIPO = M.TIPOMOMA "
              "WHERE %1 AND IFNULL(M.OPEMAGACOLLE, 0) = 0 AND IFNULL(M.IMPORTODOC, 0) <> 0 AND %2 IN ('C', 'F') AND "
              "TRIM(IFNULL(M.DOCUMENTO, '')) <> '' AND UPPER(M.TIPOMOMA) IN ('VF', 'NC', 'AM', 'BF') AND "
              "IFNULL(M.OPERMOMA, 0) <> 0")
                .arg(S(kEntrata), tipoParte()) +
            (portata_ ? S(" AND ") + inElenco(S("M.OPERMOMA")) : QString());
        struct Voce {
            QString lato;
            std::vector<qint64> operazioni;
            Currency dovuto;
            bool valida = true;
        };
        using Numero = std::tuple<QString, QString, QString>;           // number, party, account
        std::map<Numero, std::map<QString, Voce>> voci;                  // by kind
        for (db::Recordset r = db_.openRecordset(propri, valori()); !r.EOF_(); r.MoveNext()) {
            Voce& v = voci[Numero{r[S("DOC")].str(), r[S("TC")].str(), r[S("CONTO")].str()}]
                          .try_emplace(r[S("K")].str(), Voce{r[S("LATO")].str(), {}, {}, true})
                          .first->second;
            const qint64 op = r[S("OP")].toLong();
            if (std::find(v.operazioni.begin(), v.operazioni.end(), op) != v.operazioni.end())
                continue;
            v.operazioni.push_back(op);
            // A counter sale or a booking under a number, or a document gone from the headers,
            // is no such item.
            DatiDovuto d;
            d.tabella = r[S("TAB")].str();
            d.tipo = r[S("K")].str();
            d.menu = r[S("MENU")].str();
            d.differenza = r[S("DIFF")].cur();
            d.entrata = true;
            if (d.tabella.isEmpty() ||
                (d.tabella == QLatin1String("vlm_01t") && d.tipo == QLatin1String("VF") &&
                 (d.menu == QLatin1String("VB") || d.menu == QLatin1String("VP"))))
                v.valida = false;
            else
                v.dovuto += dovuto(d);
        }
        for (const auto& [n, perTipo] : voci) {
            const auto& [numero, parte, conto] = n;
            // The item's movements, by kind and side: a line of no kind counts for either.
            std::map<std::pair<QString, QString>, Currency> mossi;
            for (db::Recordset m = db_.openRecordset(
                     S("SELECT UPPER(IFNULL(TIPOMOMA, '')) AS K, UPPER(TRIM(IFNULL(SEZIONE, ''))) AS SEZ, SUM(IMPORTODOC) AS "
                       "IMPORTO FROM vlm_01m WHERE DOCUMENTO = ?1 AND TCLIFOR = ?2 AND CONTO = ?3 AND "
                       "IFNULL(IMPORTODOC, 0) <> 0 AND (CASE WHEN IFNULL(OPEMAGACOLLE, 0) <> 0 THEN OPEMAGACOLLE ELSE "
                       "IFNULL(OPERMOMA, 0) END) IN (SELECT 0 UNION ALL SELECT p.OPERMOMA FROM vlm_01m p WHERE "
                       "p.DOCUMENTO = ?1 AND p.TCLIFOR = ?2 AND p.CONTO = ?3 AND (p.DAMAGAZZ = 1 OR p.MOVFAT = 1) AND "
                       "IFNULL(p.OPEMAGACOLLE, 0) = 0 AND IFNULL(p.IMPORTODOC, 0) <> 0) GROUP BY 1, 2"),
                     {numero, parte, conto});
                 !m.EOF_(); m.MoveNext())
                mossi[{m[S("K")].str(), m[S("SEZ")].str()}] += m[S("IMPORTO")].cur();
            for (const auto& [tipo, v] : perTipo) {
                if (!v.valida)
                    continue;
                Currency residuo;
                for (const auto& [ks, importo] : mossi) {
                    if (!ks.first.isEmpty() && ks.first != tipo)
                        continue;
                    if (ks.second == v.lato)
                        residuo += importo;
                    else if (ks.second == QLatin1String("D") || ks.second == QLatin1String("A"))
                        residuo -= importo;
                }
                // (a supplier's invoice with a discount on its foot posts its entry to the
                // ten-thousandth: what it owes is that to the cent)
                aggiungi(S("vlm_01m"), S("partita ") + numero.trimmed() + S(" di ") + conto.trimmed() + QLatin1Char(' ') + tipo,
                         S("residuo della partita (quanto il documento deve)"), v.dovuto, residuo.round(2));
            }
        }
    }

    // --- the deposit --------------------------------------------------------------------------

    // A booking's deposit used as payment moves no money: on every account of the registration of
    // a use, Dare and Avere are alike.
    void cauzioni() {
        QString sql = S("SELECT M.OPERAZIONE, M.OPERMOMA, UPPER(M.TIPOMOMA) AS TIPO, UPPER(TRIM(IFNULL(M.TCLIFOR, ''))) AS TC, "
                        "TRIM(M.CONTO) AS CONTO, SUM(CASE M.SEZIONE WHEN 'D' THEN M.IMPORTODOC WHEN 'A' THEN -M.IMPORTODOC "
                        "ELSE 0 END) AS MOSSO FROM vlm_01m M WHERE M.OPERAZIONE IN (SELECT U.OPERAZIONE FROM vlm_01m U "
                        "WHERE UPPER(TRIM(IFNULL(U.TIPOAUTOMATISMO, ''))) IN ('CU', 'CT', 'CA') AND U.TIPOMOMA = 'VF'");
        QVariantList v;
        if (portata_) {
            sql += S(" AND ") + inElenco(S("U.OPERMOMA"));
            v << valoriJson(portata_->operazioni);
        }
        sql += S(") GROUP BY M.OPERAZIONE, M.OPERMOMA, M.TIPOMOMA, UPPER(TRIM(IFNULL(M.TCLIFOR, ''))), TRIM(M.CONTO)");
        for (db::Recordset r = db_.openRecordset(sql, v); !r.EOF_(); r.MoveNext())
            aggiungi(S("vlm_01m"),
                     S("registrazione ") + r[S("OPERAZIONE")].str() + S(" (") +
                         nomeOp(r[S("OPERMOMA")].str(), r[S("TIPO")].str()) + QLatin1Char(')'),
                     S("movimento di %1 %2 nell'utilizzo della cauzione").arg(r[S("TC")].str(), r[S("CONTO")].str()),
                     Currency(), r[S("MOSSO")].cur());
    }

    // --- the open state -----------------------------------------------------------------------

    // A document is closed ("C") exactly when it owes nothing, as the cap takes it (or a Ri.Ba or
    // bill term was recorded for it, which closes it with nothing paid); a document with nothing
    // in it yet (no movement, no goods) is neither; a line linked to its number under another kind
    // is another document's (a load and a delivery note may share one). A document's own lines are reached by the
    // document alone (+CONTO): where ANALYZE finds short accounts and many hand entries, the
    // planner would read the party's whole history for each document.
    void stati(const QString& tabella) {
        QStringList iva;
        for (int k = 1; k <= 6; ++k)
            iva << S("IFNULL(I.TOTIMP%1, 0) + IFNULL(I.TOTIVA%1, 0)").arg(k);
        const QString sql =
            S("SELECT T.OPERAZIONE, UPPER(T.TIPO) AS TIPO, UPPER(TRIM(IFNULL(T.MENUPROV, ''))) AS MENU, "
              "IFNULL(T.DIFFERENZA, 0) AS DIFF, IFNULL(T.TOTALEL, 0) AS TOTALEL, IFNULL(T.SPESETRA, 0) + "
              "IFNULL(T.SPESEFAT, 0) + IFNULL(T.SPESEESE, 0) AS SPESE, IFNULL(T.TOTALEP, 0) + IFNULL(T.TOTALEPU, 0) AS "
              "PRENOTATO, IFNULL(T.ACCONPREN, 0) AS CAUZIONE, UPPER(TRIM(IFNULL(T.TESTPARTITA, ''))) AS STATO, "
              "UPPER(TRIM(IFNULL(T.TESTRIBA, ''))) AS RIBA, "
              "(SELECT MAX(IFNULL(M.IMPORTODOC, 0) <> 0) FROM vlm_01m M WHERE M.OPERMOMA = T.OPERAZIONE AND "
              "M.TIPOMOMA = T.TIPO AND +M.TCLIFOR = CASE WHEN UPPER(T.TIPO) IN ('AM', 'BF') THEN 'F' ELSE 'C' END AND "
              "+M.CONTO = T.CLIFOR AND IFNULL(M.OPEMAGACOLLE, 0) = 0 AND (M.DAMAGAZZ = 1 OR M.MOVFAT = 1)) AS "
              "ENTRATA, EXISTS (SELECT 1 FROM vlm_01m M WHERE M.OPERMOMA = T.OPERAZIONE AND M.TIPOMOMA = T.TIPO AND "
              "IFNULL(M.IMPORTODOC, 0) <> 0) OR EXISTS (SELECT 1 FROM vlm_01m M WHERE "
              "likelihood(M.OPEMAGACOLLE = T.OPERAZIONE, 0.000001) AND IFNULL(M.IMPORTODOC, 0) <> 0 AND "
              "UPPER(TRIM(IFNULL(M.TIPOMOMA, ''))) IN ('', UPPER(T.TIPO))) AS MOSSO, "
              "(SELECT %1 FROM vlm_01i I WHERE I.OPERMAGA = T.OPERAZIONE AND I.TIPO = T.TIPO) AS IVA "
              "FROM %2 T WHERE UPPER(T.TIPO) IN ('VF', 'NC', 'AM', 'BF')")
                .arg(iva.join(S(" + ")), tabella) +
            scelte(S("T.OPERAZIONE"));
        for (db::Recordset r = db_.openRecordset(sql, valori()); !r.EOF_(); r.MoveNext()) {
            DatiDovuto d;
            d.tabella = tabella;
            d.tipo = r[S("TIPO")].str();
            d.menu = r[S("MENU")].str();
            d.differenza = r[S("DIFF")].cur();
            d.entrata = r[S("ENTRATA")].toLong() != 0;
            // (an entry that came to nothing charges nothing: only a document without one has its
            // goods added)
            if (r[S("ENTRATA")].isNull())
                d.totale = d.tipo == QLatin1String("AM") || d.tipo == QLatin1String("BF")
                               ? r[S("IVA")].cur().round(2)
                               : r[S("TOTALEL")].cur().round(2) +
                                     (tabella == QLatin1String("vlm_01tb") ? r[S("SPESE")].cur() : Currency());
            if (d.tipo == QLatin1String("VF") && d.menu == QLatin1String("VP") && tabella == QLatin1String("vlm_01t")) {
                d.prenotato = r[S("PRENOTATO")].cur();
                d.cauzione = r[S("CAUZIONE")].cur();
            }
            if (!d.entrata && r[S("MOSSO")].toLong() == 0 && d.totale.isZero() && d.prenotato.isZero() &&
                d.cauzione.isZero() && d.differenza.isZero())
                continue;
            // (a booking owes what its account leaves: booked rows and deposit count once used)
            const bool prenotazione = d.tipo == QLatin1String("VF") && d.menu == QLatin1String("VP") &&
                                      tabella == QLatin1String("vlm_01t");
            const Currency resta = prenotazione ? d.differenza : dovuto(d);
            const QString riba = r[S("RIBA")].str();
            const bool chiusa = resta.isZero() || riba == QLatin1String("S") || riba == QLatin1String("E");
            const bool stato = r[S("STATO")].str() == QLatin1String("C");
            if (chiusa != stato)
                out_.push_back({tabella, nomeOp(r[S("OPERAZIONE")].str(), d.tipo),
                                S("TESTPARTITA (C quando non resta nulla: resta %1)").arg(vb::Format(resta, S("0.00"))),
                                Currency::fromInt(chiusa ? 1 : 0), Currency::fromInt(stato ? 1 : 0)});
        }
    }

    // --- nothing collected --------------------------------------------------------------------

    // A document's page writes no collection, payment or refund of nothing.
    void incassiDiNulla() {
        const QString sql =
            S("SELECT M.OPERAZIONE, M.NUMRIGA, M.OPERMOMA, UPPER(M.TIPOMOMA) AS TIPO, M.TCLIFOR, M.CONTO FROM vlm_01m M WHERE "
              "IFNULL(M.OPERMOMA, 0) <> 0 AND UPPER(IFNULL(M.TIPORIGA, '')) = 'P' AND IFNULL(M.IMPORTODOC, 0) = 0 AND "
              "IFNULL(M.DAMAGAZZ, 0) = 0 AND IFNULL(M.MOVFAT, 0) = 0") +
            (portata_ ? S(" AND ") + inElenco(S("M.OPERMOMA")) : QString());
        for (db::Recordset r = db_.openRecordset(sql, valori()); !r.EOF_(); r.MoveNext())
            out_.push_back({S("vlm_01m"),
                            S("registrazione ") + r[S("OPERAZIONE")].str() + S(" riga ") + r[S("NUMRIGA")].str() + S(" (") +
                                nomeOp(r[S("OPERMOMA")].str(), r[S("TIPO")].str()) + QLatin1Char(')'),
                            S("incasso di nulla (%1 %2)").arg(r[S("TCLIFOR")].str(), r[S("CONTO")].str()),
                            Currency::fromInt(0), Currency::fromInt(1)});
    }
};

} // namespace

std::vector<Violazione> verificaDenaro(db::Database& db, const Portata* portata) {
    return Denaro(db, portata).esegui();
}

} // namespace velmo::posting::verifica
