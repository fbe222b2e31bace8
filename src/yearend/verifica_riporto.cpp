/*
 * Checks a finished carry-over by working out again, from last year's archive, what the new year
 * should hold and comparing it with what is there. The checks chosen by the caller append to one
 * list of differences, which is then turned into a message for the user. A snapshot taken before
 * the run adds two more checks: the open archive's own consistency and last year's figures being
 * unchanged. That snapshot has to be taken before the carry-over writes anything, or its changes
 * would already be part of it.
 */
#include "yearend/verifica_riporto.h"

#include "platform/context.h"
#include "platform/vb.h"
#include "posting/acquisiti.h"
#include "yearend/riporto_documenti.h"
#include "yearend/riporto_giacenze.h"
#include "yearend/riporto_saldi.h"
#include "yearend/riporto_sospesi.h"

#include <QCryptographicHash>
#include <QSet>

#include <map>
#include <set>

namespace velmo::yearend {

using vb::Currency;

namespace {

// The literals are read as UTF-8 because some messages hold accented letters.
QString s(const char* t) { return QString::fromUtf8(t); }

QString cifra(Currency c) { return vb::Format(c.toDouble(), s("#,##0.00")); }
// Whole quantities are shown without decimals, others with two: 3 gives "3", while two and a half
// is shown with both decimals.
QString quantita(Currency c) {
    const Currency intera = Currency::fromInt(qint64(c.toDouble()));
    return intera == c ? QString::number(qint64(c.toDouble())) : vb::Format(c.toDouble(), s("0.00"));
}

// An empty list of steps means that no choice was made, so every check runs.
bool vale(const std::vector<PassoRiporto>& passi, PassoRiporto p) {
    return passi.empty() || std::find(passi.begin(), passi.end(), p) != passi.end();
}

// Holds references to both archives, which must outlive it, and gathers the differences in `d`.
// The order in which the checks are called is the order of the report, and so decides which
// differences the shortened message shows.
class Verifica {
public:
    Verifica(db::Database& cur, db::Database& prec) : cur_(cur), prec_(prec) {}
    std::vector<DifferenzaRiporto> d;

    void differenza(const QString& voce, const QString& chiave, const QString& prima, const QString& ora) {
        d.push_back({voce, chiave, prima, ora});
    }

    // Opening stock: article level, variant level, used copies by store.
    void giacenze() {
        const std::map<QString, Currency> deposito = contoDepositoFornitori(cur_, prec_);
        // Three sums with different keys: the article code, code and NUMPER joined by "|", and
        // code and store joined by "|". Codes are trimmed and upper-cased on both sides of the
        // comparison; leaving that out on one side would report equal stock as different.
        std::map<QString, Currency> aperture, apertureVar, usati;
        {
            db::Recordset r = cur_.openRecordset(s("SELECT CODICE, NUMPER, MAGA, TQUA, QUA FROM vlm_01c WHERE TIPO = 'GI'"));
            for (; !r.EOF_(); r.MoveNext()) {
                const QString codice = r[s("CODICE")].str().trimmed().toUpper();
                const QString tqua = r[s("TQUA")].str().trimmed().toUpper();
                const QString numper = r[s("NUMPER")].str().trimmed().toUpper();
                // Tested before NUMPER, so a used row counts by store even when it names a
                // variant, and never enters the article or variant sums.
                if (tqua == QLatin1String("AU"))
                    usati[codice + QLatin1Char('|') + r[s("MAGA")].str().trimmed().toUpper()] += r[s("QUA")].cur();
                else if (numper.isEmpty())
                    aperture[codice] += r[s("QUA")].cur();
                else
                    apertureVar[codice + QLatin1Char('|') + numper] += r[s("QUA")].cur();
            }
        }
        QSet<QString> presenti;
        {
            db::Recordset r = cur_.openRecordset(s("SELECT CODICE FROM vlm_art"));
            for (; !r.EOF_(); r.MoveNext())
                presenti.insert(r[s("CODICE")].str().trimmed().toUpper());
        }
        std::map<QString, QString> tipi;
        {
            db::Recordset r = prec_.openRecordset(s("SELECT CODICE, TART, GIACENZA FROM vlm_art"));
            for (; !r.EOF_(); r.MoveNext()) {
                const QString codice = r[s("CODICE")].str().trimmed().toUpper();
                if (codice.isEmpty())
                    continue;
                const QString tart = r[s("TART")].str().trimmed().toUpper();
                // Type "D" is stored as an empty type. The variant check below skips articles with
                // an empty type, so neither these nor articles without a type have their variants
                // compared; their article-level stock is still checked.
                tipi[codice] = tart == QLatin1String("D") ? QString() : tart;
                Currency attesa = r[s("GIACENZA")].cur();
                // Goods held on deposit from suppliers are not expected in the opening stock, and
                // the result is never below zero: 10 in stock with 4 on deposit expects 6, while 3
                // with 5 on deposit expects 0. An article whose stock was negative therefore
                // expects no opening.
                if (const auto c = deposito.find(codice); c != deposito.end())
                    attesa -= c->second;
                if (attesa < Currency())
                    attesa = Currency();
                const auto a = aperture.find(codice);
                const Currency trovata = a == aperture.end() ? Currency() : a->second;
                if (attesa != trovata)
                    differenza(s("giacenza iniziale"), s("articolo ") + codice, quantita(attesa), quantita(trovata));
                // Matched openings are removed, so what remains after the loop belongs to codes
                // that last year's articles do not have.
                if (a != aperture.end())
                    aperture.erase(a);
            }
        }
        for (const auto& [codice, q] : aperture)
            if (!q.isZero())
                differenza(s("giacenza iniziale"), s("articolo ") + codice, s("nessuna"), quantita(q));
        // A variant or lot: the stock of all its stores, when positive.
        std::map<QString, Currency> varianti;
        {
            db::Recordset r = prec_.openRecordset(s("SELECT CODICE, NUMPER, GIACENZA FROM vlm_01e WHERE IFNULL(NUMPER, '') <> ''"));
            for (; !r.EOF_(); r.MoveNext()) {
                const QString codice = r[s("CODICE")].str().trimmed().toUpper();
                // The lookup with find comes first so that the [] after it cannot add an empty
                // entry for an unknown code.
                if (tipi.find(codice) == tipi.end() || tipi[codice].isEmpty())
                    continue;
                varianti[codice + QLatin1Char('|') + r[s("NUMPER")].str().trimmed().toUpper()] += r[s("GIACENZA")].cur();
            }
        }
        for (const auto& [chiave, q] : varianti) {
            Currency attesa = q;
            // The same deposit map serves both levels: article entries are looked up by code
            // alone, variant entries by code and NUMPER joined as in `varianti`.
            if (const auto c = deposito.find(chiave); c != deposito.end())
                attesa -= c->second;
            if (attesa < Currency())
                attesa = Currency();
            const auto a = apertureVar.find(chiave);
            const Currency trovata = a == apertureVar.end() ? Currency() : a->second;
            if (attesa != trovata)
                differenza(s("giacenza iniziale"), s("variante ") + QString(chiave).replace(QLatin1Char('|'), QLatin1Char(' ')),
                           quantita(attesa), quantita(trovata));
        }
        // Used copies, store by store, of the articles the new year has.
        db::Recordset r = prec_.openRecordset(s("SELECT CODICE, MAGA, GIACENZAU FROM vlm_01s WHERE GIACENZAU > 0"));
        // Used stock is compared row by row with the openings of the same article and store, with
        // no deduction for deposits. Rows without a store, or for an article the new year does not
        // have, are passed over.
        for (; !r.EOF_(); r.MoveNext()) {
            const QString codice = r[s("CODICE")].str().trimmed().toUpper();
            const QString maga = r[s("MAGA")].str().trimmed().toUpper();
            if (!presenti.contains(codice) || maga.isEmpty())
                continue;
            const auto u = usati.find(codice + QLatin1Char('|') + maga);
            const Currency trovata = u == usati.end() ? Currency() : u->second;
            if (trovata != r[s("GIACENZAU")].cur())
                differenza(s("giacenza iniziale dell'usato"), s("articolo ") + codice + s(" magazzino ") + maga,
                           quantita(r[s("GIACENZAU")].cur()), quantita(trovata));
        }
    }

    // Opening rows against last year's closing balances.
    void saldi() {
        // Two passes over accounts keyed by type and code. The first compares the expected
        // balances with the opening rows; the second looks for opening rows that no expected
        // balance explains.
        SaldiConti attesi = saldiApertura(prec_);
        std::map<std::pair<QString, QString>, Currency> trovati;
        db::Recordset r = cur_.openRecordset(s("SELECT TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE TIPOMOMA = ?"),
                                             {s(TIPO_APERTURA)});
        for (; !r.EOF_(); r.MoveNext()) {
            const QString sezione = r[s("SEZIONE")].str().trimmed().toUpper();
            const Currency importo = r[s("IMPORTODOC")].cur();
            // Section "A" subtracts and anything else adds, to match the sign of saldo(): a row of
            // 500 in the other section and one of 120 in "A" give 380.
            trovati[{r[s("TCLIFOR")].str().trimmed().toUpper(), r[s("CONTO")].str().trimmed().toUpper()}] +=
                sezione == QLatin1String("A") ? -importo : importo;
        }
        // Only what last year's registries name is carried (and the carry-over account).
        std::set<std::pair<QString, QString>> anagrafiche;
        // The letter paired with each table must be the one vlm_01m holds in TCLIFOR, since it is
        // half of the key that the registries, balances and opening rows are matched by.
        for (const auto& [tabella, tipo] : {std::pair{"vlm_cl", "C"}, std::pair{"vlm_fo", "F"}, std::pair{"vlm_con", "O"}}) {
            db::Recordset a = prec_.openRecordset(s("SELECT CODICE FROM ") + s(tabella));
            for (; !a.EOF_(); a.MoveNext())
                anagrafiche.insert({s(tipo), a[s("CODICE")].str().trimmed().toUpper()});
        }
        // Added by hand because the carry-over account must be checked even when last year's
        // vlm_con does not list it.
        if (!ctx().CONTOriporto.trimmed().isEmpty())
            anagrafiche.insert({s("O"), ctx().CONTOriporto.trimmed().toUpper()});
        auto nome = [](const std::pair<QString, QString>& k) {
            const QString tipo = k.first == QLatin1String("C") ? s("cliente ") : k.first == QLatin1String("F") ? s("fornitore ")
                                                                                                                : s("conto ");
            return tipo + k.second;
        };
        for (const auto& [chiave, da] : attesi) {
            if (!anagrafiche.count(chiave) || chiave.second.isEmpty())
                continue;
            // A missing opening row counts as zero, so an account that closed at zero agrees
            // without having one.
            const auto t = trovati.find(chiave);
            const Currency trovato = t == trovati.end() ? Currency() : t->second;
            if (trovato != da.saldo())
                differenza(s("saldo di apertura"), nome(chiave), cifra(da.saldo()), cifra(trovato));
        }
        for (const auto& [chiave, importo] : trovati) {
            const auto a = attesi.find(chiave);
            // This covers just the accounts the first pass left out, so none is reported twice.
            // Rows that cancel out to zero are not a difference.
            if ((a == attesi.end() || !anagrafiche.count(chiave)) && !importo.isZero())
                differenza(s("saldo di apertura"), nome(chiave), cifra(Currency()), cifra(importo));
        }
    }

    // The generic customer's suspended operations: each once, with its open rows.
    void sospesi() {
        // The carry-over's own selection is used again. It still includes operations already
        // marked as carried; otherwise a successful run would leave nothing here to check.
        db::Recordset r = prec_.openRecordset(s("SELECT OPERAZIONE FROM vlm_01t WHERE ") + condizioneSospese(),
                                              parametriSospese());
        for (; !r.EOF_(); r.MoveNext()) {
            const qint64 op = r[s("OPERAZIONE")].toLong();
            db::Recordset c = cur_.openRecordset(s("SELECT OPERAZIONE FROM vlm_01t WHERE TIPO = 'VF' AND OPE_AP = ? AND "
                                                   "RIFOPEAP = ? AND UPPER(IFNULL(MENUPROV, '')) = 'VP'"),
                                                 {op, op});
            std::vector<qint64> copie;
            for (; !c.EOF_(); c.MoveNext())
                copie.push_back(c[s("OPERAZIONE")].toLong());
            const QString chiave = s("operazione ") + QString::number(op);
            // Zero copies means the operation was not carried, two or more that it was carried
            // repeatedly. In either case there is no single copy whose rows could be counted, so
            // the row check is skipped.
            if (copie.size() != 1) {
                differenza(s("operazione sospesa"), chiave, s("1"), QString::number(copie.size()));
                continue;
            }
            // With this setting the carry-over brings the buyer's data without the open rows, so
            // differing row counts are expected.
            if (ctx().NONIMPORTAsospesi)
                continue;
            // One query runs on both archives, so that "open" means the same on both sides: rows
            // with a code whose TQUA is VP or DU.
            const QString aperte = s("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' AND "
                                     "UPPER(IFNULL(TQUA, '')) IN ('VP', 'DU') AND IFNULL(CODICE, '') <> ''");
            const qint64 prima = prec_.scalar(aperte, {op}).toLongLong();
            const qint64 ora = cur_.scalar(aperte, {copie.front()}).toLongLong();
            if (prima != ora)
                differenza(s("righe aperte dell'operazione sospesa"), chiave, QString::number(prima), QString::number(ora));
        }
    }

    // Vouchers and delivery notes never invoiced: each once.
    void buoniDdt() {
        for (const PassoDocumenti& p : passiDocumenti()) {
            const posting::CondizioneSql c = FILTROsospesi(s("CL-GE"), s("C"), s(p.selezione), true);
            db::Recordset r = prec_.openRecordset(s("SELECT OPERAZIONE FROM ") + s(p.testata) + c.testo, c.valori);
            for (; !r.EOF_(); r.MoveNext()) {
                const qint64 op = r[s("OPERAZIONE")].toLong();
                // A nonzero OPERCO tells these copies from the headers of the consignment
                // carry-over, which also fill OPE_AP but have OPERCO at zero (see deposito()).
                const qint64 copie = cur_.scalar(s("SELECT COUNT(*) FROM %1 WHERE TIPO = 'VF' AND OPE_AP = ? AND RIFOPEAP = ? "
                                                   "AND IFNULL(OPERCO, 0) <> 0")
                                                     .arg(s(p.testata)),
                                                 {op, op})
                                       .toLongLong();
                if (copie != 1)
                    differenza(s(p.selezione) == QLatin1String("BUONI") ? s("buono non fatturato") : s("ddt non fatturato"),
                               s("operazione ") + QString::number(op) + s(" (") + s(p.testata) + QLatin1Char(')'), s("1"),
                               QString::number(copie));
                else
                    righePrese(op, s(p.testata));
            }
        }
    }

    // A carried document's rows another document took whole stay taken: by that document's copy
    // when it came too, else by last year's document its marks name (posting/acquisiti.h).
    void righePrese(qint64 op, const QString& testata) {
        if (!prec_.tableExists(s("vlm_acquisiti")) || !cur_.tableExists(s("vlm_acquisiti")))
            return;
        const qint64 copia = copiaRiportata(cur_, op);
        // Rows of `op` taken whole by a different document; rows taken in part, or by the
        // operation itself, are left out.
        db::Recordset a = prec_.openRecordset(s("SELECT OPERAZIONE, RIGASORG, UPPER(TRIM(COSA)) AS COSA FROM vlm_acquisiti "
                                                "WHERE OPESORG = ? AND TIPO = 'VF' AND UPPER(TRIM(ARKIVIO)) = ? AND "
                                                "INTERA <> 0 AND OPERAZIONE <> OPESORG"),
                                              {op, testata.toUpper()});
        for (; !a.EOF_(); a.MoveNext()) {
            const qint64 presa = a[s("OPERAZIONE")].toLong();
            const qint64 copiaPresa = copiaRiportata(cur_, presa);
            // When the taking document has no copy in the new year, a mark is expected only if
            // COSA is DDT or DDTVEN; for the others nothing is checked.
            if (copiaPresa == 0 && a[s("COSA")].str() != QLatin1String("DDT") && a[s("COSA")].str() != QLatin1String("DDTVEN"))
                continue;
            // Say operation 40 was carried as 7 and its row 2 was taken by 55. If 55 was carried
            // as 9, the new year must hold row 2 of 7 taken by 9. If 55 has no copy, the mark must
            // keep 55 and also meet the previous-year condition, because 55 alone could be a
            // number of the new year too.
            const bool presente =
                cur_.scalar(s("SELECT 1 FROM vlm_acquisiti WHERE OPESORG = ? AND TIPO = 'VF' AND RIGASORG = ? AND "
                              "UPPER(TRIM(ARKIVIO)) = ? AND INTERA <> 0 AND OPERAZIONE = ?") +
                                (copiaPresa != 0 ? QString() : s(" AND ") + posting::acquisiti::presaDellAnnoPrecedente()),
                            {copia, a[s("RIGASORG")].value(), testata.toUpper(), copiaPresa != 0 ? copiaPresa : presa})
                    .isValid();
            if (!presente)
                differenza(s("riga presa intera"),
                           s("operazione ") + QString::number(op) + s(" riga ") + a[s("RIGASORG")].str() + s(" (") +
                               testata + QLatin1Char(')'),
                           s("dall'operazione ") + QString::number(presa),
                           copiaPresa != 0 ? s("non dall'operazione ") + QString::number(copiaPresa) : s("libera"));
        }
    }

    // Consignment rows open at the end of last year: each once.
    void deposito() {
        // Both row tables are examined twice, for customers and for suppliers, and each side has
        // its own generic code in the filter below.
        const std::pair<const char*, const char*> tabelle[] = {{"vlm_01c", "C"}, {"vlm_01cb", "C"}, {"vlm_01c", "F"},
                                                               {"vlm_01cb", "F"}};
        for (const auto& [righe, tipo] : tabelle) {
            const posting::CondizioneSql c =
                FILTROsospesi(s(tipo) == QLatin1String("C") ? s("CL-GE") : s("GEN"), s(tipo), s("CONTO"));
            // Still open: never carried.
            db::Recordset r = prec_.openRecordset(s("SELECT OPERAZIONE, NUMRIG FROM ") + s(righe) + c.testo, c.valori);
            // After a complete carry-over this selection is empty, so any row still found is
            // itself a difference: one copy expected, none made.
            for (; !r.EOF_(); r.MoveNext())
                differenza(s("riga in conto deposito"),
                           s("operazione ") + r[s("OPERAZIONE")].str() + s(" riga ") + r[s("NUMRIG")].str() + s(" (") +
                               s(righe) + QLatin1Char(')'),
                           s("1"), s("0"));
        }
        // Marked carried: as many copies in the operation that took them.
        for (const char* righe : {"vlm_01c", "vlm_01cb"}) {
            // Grouped by source and destination, so rows of one operation that went to two
            // destinations are counted separately. The OPEFATDIF condition leaves out rows where
            // that field is filled.
            db::Recordset r = prec_.openRecordset(
                s("SELECT OPERAZIONE, OPE_ACQU, COUNT(*) AS N FROM %1 WHERE UPPER(TQUA) = 'CD' AND UPPER(TEST_ACQU) = 'S' "
                  "AND IFNULL(OPE_ACQU, 0) <> 0 AND IFNULL(OPEFATDIF, 0) = 0 GROUP BY OPERAZIONE, OPE_ACQU")
                    .arg(s(righe)));
            for (; !r.EOF_(); r.MoveNext()) {
                const qint64 nuova = r[s("OPE_ACQU")].toLong();
                const qint64 op = r[s("OPERAZIONE")].toLong();
                // Taken by a document of last year, not by a carry-over.
                if (!cur_.scalar(s("SELECT 1 FROM %1 WHERE OPERAZIONE = ? AND IFNULL(OPE_AP, 0) <> 0 AND IFNULL(OPERCO, 0) = 0")
                                     .arg(s(righe) == QLatin1String("vlm_01c") ? s("vlm_01t") : s("vlm_01tb")),
                                 {nuova})
                         .isValid())
                    continue;
                // Counts the rows in the destination that point back to the source: if 3 rows of
                // operation 120 are marked as taken by 15, operation 15 must hold 3 "CD" rows with
                // OPE_AP 120. Fewer means rows were lost, more that some were copied twice.
                const qint64 copie = cur_.scalar(s("SELECT COUNT(*) FROM %1 WHERE OPERAZIONE = ? AND OPE_AP = ? AND "
                                                   "UPPER(TQUA) = 'CD'")
                                                     .arg(s(righe)),
                                                 {nuova, op})
                                       .toLongLong();
                if (copie != r[s("N")].toLong())
                    differenza(s("righe in conto deposito"), s("operazione ") + QString::number(op) + s(" (") + s(righe) + QLatin1Char(')'),
                               r[s("N")].str(), QString::number(copie));
            }
        }
    }

private:
    db::Database& cur_;
    db::Database& prec_;
};

// Turns the archive check's findings into the common form. The expected figure goes where last
// year's value stands and the found one where this year's stands, so testo() prints them under
// those labels.
void aggiungeVerifica(std::vector<DifferenzaRiporto>& d, const QString& anno,
                      const std::vector<posting::verifica::Violazione>& v) {
    for (const posting::verifica::Violazione& x : v)
        d.push_back({s("controllo dell'archivio ") + anno, x.tabella + QLatin1Char(' ') + x.chiave + QLatin1Char(' ') + x.voce,
                     cifra(x.atteso), cifra(x.trovato)});
}

} // namespace

QString DifferenzaRiporto::testo() const {
    return voce + QLatin1Char(' ') + chiave + s(": anno precedente ") + precedente + s(", anno attuale ") + attuale;
}

// The marks a carry-over leaves on last year's rows, such as IMPORTATO or OPE_ACQU, are not among
// the columns summed, so a normal run keeps the fingerprint the same. Adding such a column to the
// table list would make every successful run look like a change to the old archive.
QByteArray improntaAnnoPrecedente(db::Database& precedente) {
    // Counts and sums the engine adds up, each figure also weighted by its row's place, so that
    // a figure changed, moved to another row, added or taken away changes the text.
    const std::pair<const char*, const char*> tabelle[] = {
        {"vlm_cl", "SALDODARE, SALDOAVERE, SALDO"},
        {"vlm_fo", "SALDODARE, SALDOAVERE, SALDO"},
        {"vlm_con", "SALDODARE, SALDOAVERE, SALDO"},
        {"vlm_art", "GIACENZA"},
        {"vlm_01s", "GIACENZA, GIAINI, GIACENZAU, ACQUISTO, VENDUTO, PRENOTATO"},
        {"vlm_01e", "GIACENZA"},
        {"vlm_01c", "OPERAZIONE, QUA, PREZZO"},
        {"vlm_01cb", "OPERAZIONE, QUA, PREZZO"},
        {"vlm_01m", "OPERAZIONE, IMPORTODOC"},
        {"vlm_01t", "OPERAZIONE, TOTALEL, TOTALEP, DIFFERENZA"},
        {"vlm_01tb", "OPERAZIONE, TOTALEL, TOTALEP"},
    };
    QStringList parti;
    for (const auto& [tabella, campi] : tabelle) {
        // A missing table adds nothing to the text, so one that appears or disappears between two
        // calls changes the fingerprint as well.
        if (!precedente.tableExists(s(tabella)))
            continue;
        QStringList somme{s("COUNT(*)")};
        // With 5 in rowid 1 and 8 in rowid 2 the plain sum is 13 and the weighted one 5*2 + 8*3 =
        // 34; swapping the values keeps 13 but gives 31. TOTAL returns 0 where SUM would return
        // Null on an empty table, and a single Null would make the whole joined text Null.
        for (const QString& c : s(campi).split(s(", ")))
            somme << s("TOTAL(%1)").arg(c) << s("TOTAL(%1 * (rowid % 977 + 1))").arg(c);
        parti << s(tabella) + QLatin1Char(':') +
                     precedente.scalar(s("SELECT ") + somme.join(s(" || '|' || ")) + s(" FROM ") + s(tabella)).toString();
    }
    return QCryptographicHash::hash(parti.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256);
}

// Call this before the first write of the carry-over and keep the result for verificaRiporto.
InizioRiporto inizioRiporto(db::Database& corrente, db::Database& precedente) {
    return {posting::verifica::riferimento(corrente), improntaAnnoPrecedente(precedente)};
}

// `passi` should name the steps that were really run, because a step not run would show up as
// differences. With a null `inizio` the two checks that need the starting state are left out.
std::vector<DifferenzaRiporto> verificaRiporto(db::Database& corrente, db::Database& precedente,
                                               const std::vector<PassoRiporto>& passi, const InizioRiporto* inizio) {
    Verifica v(corrente, precedente);
    if (vale(passi, PassoRiporto::Giacenze))
        v.giacenze();
    if (vale(passi, PassoRiporto::Saldi))
        v.saldi();
    if (vale(passi, PassoRiporto::Sospesi))
        v.sospesi();
    if (vale(passi, PassoRiporto::BuoniDdt))
        v.buoniDdt();
    if (vale(passi, PassoRiporto::Deposito))
        v.deposito();
    if (inizio) {
        aggiungeVerifica(v.d, s("attuale"), posting::verifica::verificaArchivio(corrente, inizio->corrente));
        // Last year's figures as they were, its archive check gives what it gave.
        if (improntaAnnoPrecedente(precedente) != inizio->impronta)
            v.d.push_back({s("archivio dell'anno precedente"), s("(saldi, giacenze, movimenti)"), s("invariato"),
                           s("modificato")});
    }
    return v.d;
}

// No differences gives an empty text, by which the caller can tell that there is nothing to show.
QString messaggioVerifica(const std::vector<DifferenzaRiporto>& differenze) {
    if (differenze.empty())
        return {};
    // Keeps the message box readable: 13 differences list ten and then "e altre 3", while exactly
    // ten are listed without that closing line.
    constexpr size_t kMostrate = 10;
    QString m = s("Attenzione: la ripresa è stata eseguita, ma il controllo con l'anno precedente ha trovato ") +
                QString::number(differenze.size()) +
                (differenze.size() == 1 ? s(" differenza:") : s(" differenze:"));
    for (size_t i = 0; i < differenze.size() && i < kMostrate; ++i)
        m += s("\n") + differenze[i].testo();
    if (differenze.size() > kMostrate)
        m += s("\n... e altre ") + QString::number(differenze.size() - kMostrate) + s(".");
    m += s("\nControllare gli archivi prima di proseguire con il passaggio d'anno.");
    return m;
}

} // namespace velmo::yearend
