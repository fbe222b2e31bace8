#include "yearend/riporto_documenti.h"

#include "platform/context.h"
#include "platform/jeterror.h"
#include "posting/acquisiti.h"
#include "posting/differenza_documento.h"
#include "posting/filtri_movimenti.h"
#include "posting/movimenta_magazzino.h"
#include "posting/numerazione.h"
#include "posting/registrazione.h"
#include "posting/riepilogo_iva.h"
#include "posting/tipi.h"
#include "posting/calcolo.h"
#include "posting/iva.h"
#include "posting/prog_ope.h"
#include "posting/riga_magazzino.h"
#include "yearend/riporto_registrazione.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <vector>

namespace velmo::yearend {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

using Imposti = std::vector<std::pair<QString, QVariant>>;

// The fields of the open archive's tables, by name in capitals (asked once per run).
class Campi {
public:
    explicit Campi(db::Database& db) : db_(db) {}
    const QHash<QString, QString>& di(const QString& tabella) {
        auto it = campi_.find(tabella);
        if (it == campi_.end()) {
            QHash<QString, QString> c;
            for (const db::FieldInfo& f : db_.fields(tabella))
                c.insert(f.name.toUpper(), f.name);
            it = campi_.insert(tabella, c);
        }
        return *it;
    }

private:
    db::Database& db_;
    QHash<QString, QHash<QString, QString>> campi_;
};

// A record of the previous year copied by field name into `tabella` of the open archive: the
// fields the table lacks are left out, then the fields the copy sets itself.
void inserisciCopia(db::Database& db, Campi& campi, const QString& tabella, const db::Recordset& origine,
                    const Imposti& imposti) {
    const QHash<QString, QString>& presenti = campi.di(tabella);
    QSet<QString> propri;
    for (const auto& [nome, valore] : imposti)
        propri.insert(nome.toUpper());
    QStringList nomi;
    QVariantList valori;
    for (const QString& f : origine.fieldNames()) {
        const QString chiave = f.toUpper();
        const auto it = presenti.find(chiave);
        if (it == presenti.end() || propri.contains(chiave))
            continue;
        propri.insert(chiave); // a name given twice by the source counts once
        nomi << *it;
        valori << origine[f].value();
    }
    for (const auto& [nome, valore] : imposti) {
        if (!presenti.contains(nome.toUpper()))
            continue;
        nomi << nome;
        valori << valore;
    }
    db.execute(s("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(tabella, nomi.join(s(", ")), QStringList(QList<QString>(nomi.size(), s("?"))).join(s(", "))),
               valori);
}

// A party the open archive lacks: its record of the previous year copied whole (balances at 0),
// or a record of its code alone when last year had none either.
void assicuraParte(db::Database& cur, db::Database& prec, Campi& campi, const QString& tabella, const QString& codice) {
    if (cur.scalar(s("SELECT 1 FROM %1 WHERE UPPER(CODICE) = UPPER(?)").arg(tabella), {codice}).isValid())
        return;
    db::Recordset vecchio = prec.openRecordset(s("SELECT * FROM %1 WHERE UPPER(CODICE) = UPPER(?)").arg(tabella), {codice});
    if (vecchio.EOF_()) {
        cur.execute(s("INSERT INTO %1 (CODICE) VALUES (?)").arg(tabella), {codice});
        return;
    }
    // This year's balances are the sums of this year's entries: last year's do not come along.
    inserisciCopia(cur, campi, tabella, vecchio, {{s("SALDODARE"), 0}, {s("SALDOAVERE"), 0}, {s("SALDO"), 0}});
}

// The article of a carried row that moves stock: copied from the previous year when missing,
// its stock at 0 (this year's stock is what this year's rows give it).
void assicuraArticolo(db::Database& cur, db::Database& prec, Campi& campi, const QString& codice) {
    if (codice.isEmpty() || cur.scalar(s("SELECT 1 FROM vlm_art WHERE CODICE = ?"), {codice}).isValid())
        return;
    db::Recordset vecchio = prec.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
    if (vecchio.EOF_())
        cur.execute(s("INSERT INTO vlm_art (CODICE) VALUES (?)"), {codice});
    else
        inserisciCopia(cur, campi, s("vlm_art"), vecchio, {{s("GIACENZA"), 0}});
}

// The counters a copied row moves in the open archive.
void contaRiga(db::Database& db, const db::Recordset& r, qint64 opeAp) {
    // An older archive may lack a field: it reads as empty.
    auto campo = [&](const char* n) { return r.hasField(s(n)) ? r[s(n)] : db::FieldValue(); };
    posting::RigaRiportata x;
    x.codice = campo("CODICE").str();
    x.tqua = campo("TQUA").str();
    x.tipo = campo("TIPO").str();
    x.maga = campo("MAGA").str();
    x.numper = campo("NUMPER").str();
    x.legatoa = campo("LEGATOA").str();
    x.qua = campo("QUA").cur();
    x.colli = campo("COLLI").cur();
    x.opeAp = opeAp;
    posting::MUOVEcontatoririportati(db, x);
}

// The numbers of a new operation: false when the numbering gave none.
bool nuoviNumeri(db::Database& db, const char* area, qint64& operazione, qint32& contabile) {
    QString a = s(area);
    const QString numeri = posting::NUOVAope(db, a);
    const int sep = int(numeri.indexOf(QLatin1String("_-")));
    if (sep < 0)
        return false;
    operazione = numeri.left(sep).toLongLong();
    contabile = numeri.mid(sep + 2, 10).toInt();
    return operazione != 0;
}

[[noreturn]] void fallita(const QString& documento, const QString& causa, bool copiata) {
    throw RipresaFallita{s("Attenzione: ripresa interrotta ") + documento + s(": ") + causa +
                         (copiata ? s(".\nL'operazione è stata copiata ma non segnata come ripresa: la prossima "
                                      "elaborazione la segnerà senza copiarla di nuovo.")
                                  : s(".\nL'operazione non è stata ripresa.")) +
                         s("\nLe operazioni elaborate prima sono state riprese.")};
}

// The posting core writes to the open archive: the run must be on it.
void controllaArchivio(db::Database& corrente) {
    if (!ctx().DBazienda || ctx().DBazienda.get() != &corrente)
        throw RipresaFallita{s("Attenzione: ripresa non eseguita: l'archivio indicato non è quello aperto.")};
}

QString causaDi(const JetError& e) { return e.description() + s(" (") + QString::number(e.number()) + s(")"); }

// One document's copy, then last year's mark on it: a failure of either stops the run naming the
// document (a mark that failed leaves the copy for the next run to find). `copia` returns false
// for a document no longer there, which is neither copied nor marked.
template <class Copia, class Segno>
void riprendeDocumento(const QString& documento, Copia&& copia, Segno&& segno) {
    try {
        if (!copia())
            return;
    } catch (const posting::PostingRefused& e) {
        fallita(documento, e.message(), false);
    } catch (const JetError& e) {
        fallita(documento, causaDi(e), false);
    }
    try {
        segno();
    } catch (const JetError& e) {
        fallita(documento, causaDi(e), true);
    }
}

// ---------------------------------------------------------------------------------------------
// Delivery vouchers and notes.

struct PassoSospesi {
    const char* etichetta;
    const char* testata;
    const char* righe;
    const char* selezione;
};
constexpr PassoSospesi kPassiSospesi[] = {{"01T-BUONI", "vlm_01t", "vlm_01c", "BUONI"},
                                          {"01TB-BUONI", "vlm_01tb", "vlm_01cb", "BUONI"},
                                          {"01T-DDT", "vlm_01t", "vlm_01c", "DDT"},
                                          {"01TB-DDT", "vlm_01tb", "vlm_01cb", "DDT"}};

std::vector<qint64> selezionati(db::Database& prec, const QString& tabella, const posting::CondizioneSql& c,
                                const char* campo) {
    std::vector<qint64> v;
    db::Recordset rs = prec.openRecordset(s("SELECT %1 FROM ").arg(s(campo)) + tabella + c.testo, c.valori);
    for (; !rs.EOF_(); rs.MoveNext())
        v.push_back(rs[s(campo)].toLong());
    return v;
}

// What other documents took of a carried document's rows, and what it took of theirs, as the
// new year knows them: between two documents carried, the records and the marks name the
// copies; a note's row taken whole by a document that stays last year's stays taken and off the
// header, as its marks say (posting/acquisiti.h), and so does one its invoicing copied off the
// note's totals. A part taken by such a document, or a copy it made by invoicing that left the
// totals, stays last year's: the row holds what is left, or counts as it did.
void riportaPrese(db::Database& cur, db::Database& prec, Campi& campi, const PassoSospesi& p, qint64 vecchia,
                  qint64 nuova) {
    const QString righe = s(p.righe);
    if (prec.tableExists(s("vlm_acquisiti")) && cur.tableExists(s("vlm_acquisiti"))) {
        for (db::Recordset a = prec.openRecordset(s("SELECT * FROM vlm_acquisiti WHERE OPESORG = ? AND TIPO = 'VF' AND "
                                                    "UPPER(TRIM(ARKIVIO)) = ? AND OPERAZIONE <> OPESORG ORDER BY rowid"),
                                                  {vecchia, s(p.testata).toUpper()});
             !a.EOF_(); a.MoveNext()) {
            const QString cosa = a[s("COSA")].str().trimmed().toUpper();
            if (const qint64 copia = copiaRiportata(cur, a[s("OPERAZIONE")].toLong()))
                inserisciCopia(cur, campi, s("vlm_acquisiti"), a, {{s("OPERAZIONE"), copia}, {s("OPESORG"), nuova}});
            else if (a[s("INTERA")].toBool() && (cosa == QLatin1String("DDT") || cosa == QLatin1String("DDTVEN")))
                inserisciCopia(cur, campi, s("vlm_acquisiti"), a,
                               {{s("OPESORG"), nuova}, {s("NUMRIG"), 0}, {s("SCRITTA"), false}, {s("CHIUDE"), false}});
            // A copy that took its part off the note's totals is, for the new year, a take by a
            // document of last year's.
            else if (a[s("INTERA")].toBool() && cosa == QLatin1String("COPIA") && a.hasField(s("TOLTA")) &&
                     a[s("TOLTA")].toBool())
                inserisciCopia(cur, campi, s("vlm_acquisiti"), a,
                               {{s("OPESORG"), nuova}, {s("NUMRIG"), 0}, {s("SCRITTA"), false}, {s("CHIUDE"), false},
                                {s("COSA"), s("DDTVEN")}, {s("TOLTA"), false}});
        }
        for (db::Recordset a = prec.openRecordset(s("SELECT * FROM vlm_acquisiti WHERE OPERAZIONE = ? AND TIPO = 'VF' AND "
                                                    "OPESORG <> OPERAZIONE ORDER BY rowid"),
                                                  {vecchia});
             !a.EOF_(); a.MoveNext()) {
            const qint64 sorgente = copiaRiportata(cur, a[s("OPESORG")].toLong());
            if (sorgente == 0)
                continue;
            // Carried before this one, its row's take was written as last year's.
            cur.execute(s("DELETE FROM vlm_acquisiti WHERE OPESORG = ? AND TIPO = 'VF' AND RIGASORG = ? AND OPERAZIONE = ? "
                          "AND UPPER(TRIM(ARKIVIO)) = ? AND ") +
                            posting::acquisiti::presaDellAnnoPrecedente(),
                        {sorgente, a[s("RIGASORG")].value(), vecchia, a[s("ARKIVIO")].str().trimmed().toUpper()});
            inserisciCopia(cur, campi, s("vlm_acquisiti"), a, {{s("OPERAZIONE"), nuova}, {s("OPESORG"), sorgente}});
        }
    }
    // A mark naming a carried document names its copy, row by row as last year had them: the
    // rows a booking delivered in part split off after the take too, which no record names. A
    // consignment row's mark names the operation of this year that carried it.
    const QString segnata = s(" AND NOT (UPPER(TRIM(IFNULL(TQUA, ''))) = 'CD' AND IFNULL(OPEFATDIF, 0) = 0)");
    auto rinomina = [&](const QString& tabella, qint64 operazione, const db::FieldValue& numrig, qint64 da, qint64 a) {
        cur.execute(s("UPDATE %1 SET OPE_ACQU = ?1, OPEFATDIF = CASE WHEN OPEFATDIF = ?2 THEN ?1 ELSE OPEFATDIF END "
                      "WHERE OPERAZIONE = ?3 AND TIPO = 'VF' AND NUMRIG = ?4 AND OPE_ACQU = ?2")
                        .arg(tabella),
                    {a, da, operazione, numrig.value()});
    };
    for (db::Recordset r = prec.openRecordset(s("SELECT NUMRIG, OPE_ACQU FROM %1 WHERE OPERAZIONE = ? AND TIPO = 'VF' AND "
                                                "IFNULL(OPE_ACQU, 0) NOT IN (0, OPERAZIONE)")
                                                      .arg(righe) +
                                                  segnata,
                                              {vecchia});
         !r.EOF_(); r.MoveNext())
        if (const qint64 copia = copiaRiportata(cur, r[s("OPE_ACQU")].toLong()))
            rinomina(righe, nuova, r[s("NUMRIG")], r[s("OPE_ACQU")].toLong(), copia);
    // Only the documents it took from hold such rows: found through its records, by index, not
    // by reading last year's rows for every document carried.
    const QString fonti = prec.tableExists(s("vlm_acquisiti"))
                              ? s("OPERAZIONE IN (SELECT OPESORG FROM vlm_acquisiti WHERE OPERAZIONE = ?1 AND TIPO = 'VF') AND ")
                              : QString();
    for (const char* tabella : {"vlm_01c", "vlm_01cb"})
        for (db::Recordset r = prec.openRecordset(s("SELECT OPERAZIONE, NUMRIG FROM %1 WHERE ").arg(s(tabella)) + fonti +
                                                      s("OPE_ACQU = ?1 AND TIPO = 'VF' AND OPERAZIONE <> ?1") + segnata,
                                                  {vecchia});
             !r.EOF_(); r.MoveNext())
            if (const qint64 sorgente = copiaRiportata(cur, r[s("OPERAZIONE")].toLong()))
                rinomina(s(tabella), sorgente, r[s("NUMRIG")], vecchia, nuova);
}

// One document: header, VAT summary, customer, registration and rows in one transaction.
// Returns the new operation number.
qint64 copiaDocumento(db::Database& cur, db::Database& prec, Campi& campi, const PassoSospesi& p,
                      const db::Recordset& h, qint64 vecchia, int& righe) {
    const Context& c = ctx();
    const QString testata = s(p.testata);
    db::Transaction t(cur);
    qint64 nuova = 0;
    qint32 contabile = 0;
    if (!nuoviNumeri(cur, "VENDITE", nuova, contabile))
        throw posting::PostingRefused(s("numerazione delle vendite non disponibile"));
    const QDate data = c.DATAlavoro.isValid() ? c.DATAlavoro : now().date();
    inserisciCopia(cur, campi, testata, h,
                   {{s("OPERAZIONE"), nuova},
                    {s("TIPO"), s("VF")},
                    {s("OPERCO"), contabile},
                    {s("DATA"), data},
                    {s("UTENTE"), c.UTENTEcorrente},
                    {s("RIFOPEAP"), vecchia},
                    {s("OPE_AP"), vecchia},
                    {s("TESTPARTITA"), s("A")},
                    {s("STATUS"), false},
                    {s("STATUS_UTENTE"), QString()},
                    {s("IMPORTATO"), 0}});
    posting::AGGIUNGERECiva(s("vlm_01i"), QString::number(nuova), s("VF"), contabile);
    const QString cliente = h[s("CLIFOR")].str();
    assicuraParte(cur, prec, campi, s("vlm_cl"), cliente);

    db::Recordset rsCoge = cur.openRecordset(
        s("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' ORDER BY NUMRIGA"), {nuova});
    db::Recordset rsTesta = cur.openRecordset(s("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = 'VF'").arg(testata), {nuova});
    db::Recordset rsIva = cur.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'VF'"), {nuova});
    posting::ArrayContabili a = vociRiporto(cliente), salvati;
    posting::Registrazione r = registrazioneRiporto(nuova, contabile, data, true);
    posting::REGISTRAcontabile(r, a, salvati, rsCoge, &rsIva, &rsTesta);

    db::Recordset vecchie = prec.openRecordset(
        s("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = 'VF' ORDER BY NUMRIG").arg(s(p.righe)), {vecchia});
    for (; !vecchie.EOF_(); vecchie.MoveNext()) {
        // A booking stays a booking of this year; the other rows keep their link to last year.
        const qint64 opeAp = vecchie[s("TQUA")].str().trimmed().toUpper() == QLatin1String("VP") ? 0 : vecchia;
        Imposti imposti{{s("OPERAZIONE"), nuova}, {s("OPE_AP"), opeAp}};
        // A document that took rows of others into itself names itself on its copies of them:
        // the new number, or the copies would stand for rows taken by another document.
        for (const char* campo : {"OPEFATDIF", "OPE_ACQU"})
            if (vecchie.hasField(s(campo)) && vecchie[s(campo)].toLong() == vecchia)
                imposti.push_back({s(campo), nuova});
        inserisciCopia(cur, campi, s(p.righe), vecchie, imposti);
        // Such a copy moves nothing: the row it copies did.
        if (!vecchie.hasField(s("OPEFATDIF")) || vecchie[s("OPEFATDIF")].toLong() != vecchia)
            contaRiga(cur, vecchie, opeAp);
        ++righe;
    }
    riportaPrese(cur, prec, campi, p, vecchia, nuova);
    // What is left to collect is this year's card's (last year's collections stayed last year's),
    // not the figure the header was copied with.
    posting::DIFFERENZAsegue(cur, {testata, nuova, s("VF")});
    t.commit();
    return nuova;
}

// ---------------------------------------------------------------------------------------------
// Consignment.

struct PassoDeposito {
    const char* etichetta;
    const char* testata;
    const char* righe;
    const char* tipo;
    const char* generico;
    const char* area;
    const char* anagrafica;
};
constexpr PassoDeposito kPassiDeposito[] = {
    {"01T-CONTO", "vlm_01t", "vlm_01c", "C", "CL-GE", "VENDITE", "vlm_cl"},
    {"01TB-CONTO", "vlm_01tb", "vlm_01cb", "C", "CL-GE", "VENDITE", "vlm_cl"},
    {"01T-CONTO", "vlm_01t", "vlm_01c", "F", "GEN", "CARICO", "vlm_fo"},
    {"01TB-CONTO", "vlm_01tb", "vlm_01cb", "F", "GEN", "CARICO", "vlm_fo"}};

// An old operation of a party with open consignment rows, and those rows (by rowid).
struct Vecchia {
    qint64 operazione = 0;
    QString tipo;
    std::vector<qint64> righe;
};
struct Gruppo {
    QString parte; // in capitals
    std::vector<Vecchia> operazioni;
    size_t righe() const {
        size_t n = 0;
        for (const Vecchia& v : operazioni)
            n += v.righe.size();
        return n;
    }
};

std::vector<Gruppo> gruppiDeposito(db::Database& prec, const PassoDeposito& p) {
    const posting::CondizioneSql c = FILTROsospesi(s(p.generico), s(p.tipo), s("CONTO"));
    db::Recordset rs = prec.openRecordset(
        s("SELECT rowid AS RIGA_ID, OPERAZIONE, TIPO, CLIFOR FROM ") + s(p.righe) + c.testo, c.valori);
    std::vector<Gruppo> gruppi;
    std::map<QString, size_t> indice;
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString parte = rs[s("CLIFOR")].str().toUpper();
        auto it = indice.find(parte);
        if (it == indice.end()) {
            it = indice.emplace(parte, gruppi.size()).first;
            gruppi.push_back({parte, {}});
        }
        Gruppo& g = gruppi[it->second];
        const qint64 op = rs[s("OPERAZIONE")].toLong();
        const QString tipo = rs[s("TIPO")].str();
        auto v = std::find_if(g.operazioni.begin(), g.operazioni.end(),
                              [&](const Vecchia& x) { return x.operazione == op && x.tipo == tipo; });
        if (v == g.operazioni.end()) {
            g.operazioni.push_back({op, tipo, {}});
            v = g.operazioni.end() - 1;
        }
        v->righe.push_back(rs[s("RIGA_ID")].toLong());
    }
    for (Gruppo& g : gruppi)
        std::stable_sort(g.operazioni.begin(), g.operazioni.end(),
                         [](const Vecchia& a, const Vecchia& b) { return a.operazione < b.operazione; });
    return gruppi;
}

// The rows of a party's group an earlier run copied already, by the operation holding the
// copies, taken out of the group. A copy is a row of one of the pass's carry-over operations (a
// header linked to last year, with no accounting number) linked to the row's old operation, of
// its article and variant, that no row marked carried accounts for: each copy stands for one
// row, so a run whose marks were lost, its party's rows grown since, copies only the new ones.
std::map<qint64, std::vector<qint64>> giaCopiate(db::Database& cur, db::Database& prec, const PassoDeposito& p, Gruppo& g) {
    std::map<qint64, std::vector<qint64>> copiate;
    auto chiave = [](const db::Recordset& r) {
        return r[s("CODICE")].str().trimmed().toUpper() + QLatin1Char('|') + r[s("NUMPER")].str().trimmed().toUpper();
    };
    for (Vecchia& v : g.operazioni) {
        // The copies still free, by key: the operations holding them, in the order written.
        std::map<QString, std::vector<qint64>> libere;
        for (db::Recordset r = cur.openRecordset(
                 s("SELECT OPERAZIONE, CODICE, NUMPER FROM %1 WHERE OPE_AP = ? AND UPPER(TQUA) = 'CD' AND UPPER(CLIFOR) = ? "
                   "AND OPERAZIONE IN (SELECT OPERAZIONE FROM %2 WHERE TCLIFOR = ? AND IFNULL(OPE_AP, 0) <> 0 AND "
                   "IFNULL(OPERCO, 0) = 0) ORDER BY OPERAZIONE, NUMRIG")
                     .arg(s(p.righe), s(p.testata)),
                 {v.operazione, g.parte, s(p.tipo)});
             !r.EOF_(); r.MoveNext())
            libere[chiave(r)].push_back(r[s("OPERAZIONE")].toLong());
        if (libere.empty())
            continue;
        auto prendi = [&](const QString& k, qint64 operazione) -> qint64 {
            const auto it = libere.find(k);
            if (it == libere.end())
                return 0;
            const auto c = std::find_if(it->second.begin(), it->second.end(),
                                        [&](qint64 x) { return operazione == 0 || x == operazione; });
            if (c == it->second.end())
                return 0;
            const qint64 op = *c;
            it->second.erase(c);
            return op;
        };
        for (db::Recordset r = prec.openRecordset(
                 s("SELECT CODICE, NUMPER, OPE_ACQU FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND UPPER(TQUA) = 'CD' AND "
                   "UPPER(TEST_ACQU) = 'S' AND IFNULL(OPE_ACQU, 0) <> 0 ORDER BY NUMRIG")
                     .arg(s(p.righe)),
                 {v.operazione, v.tipo});
             !r.EOF_(); r.MoveNext())
            prendi(chiave(r), r[s("OPE_ACQU")].toLong());
        std::vector<qint64> restano;
        for (qint64 id : v.righe) {
            db::Recordset r = prec.openRecordset(s("SELECT CODICE, NUMPER FROM %1 WHERE rowid = ?").arg(s(p.righe)), {id});
            if (const qint64 op = r.EOF_() ? 0 : prendi(chiave(r), 0))
                copiate[op].push_back(id);
            else
                restano.push_back(id);
        }
        v.righe = restano;
    }
    g.operazioni.erase(std::remove_if(g.operazioni.begin(), g.operazioni.end(), [](const Vecchia& v) { return v.righe.empty(); }),
                       g.operazioni.end());
    return copiate;
}

// One party's consignment rows of a pass into one new operation, in one transaction.
qint64 copiaDeposito(db::Database& cur, db::Database& prec, Campi& campi, const PassoDeposito& p, const Gruppo& g,
                     const Avanzamento& avanzamento, qint64& contatore, qint64 totale, int& righe) {
    const Context& c = ctx();
    const QString testata = s(p.testata);
    db::Transaction t(cur);
    qint64 nuova = 0;
    qint32 contabile = 0;
    if (!nuoviNumeri(cur, p.area, nuova, contabile))
        throw posting::PostingRefused(s("numerazione non disponibile"));
    const Vecchia& prima = g.operazioni.front();
    db::Recordset h = prec.openRecordset(s("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TCLIFOR = ? AND TIPO = ?").arg(testata),
                                         {prima.operazione, s(p.tipo), prima.tipo});
    const Imposti propri{{s("OPERAZIONE"), nuova},       {s("TIPO"), prima.tipo},   {s("OPERCO"), 0},
                         {s("RIFOPEAP"), prima.operazione}, {s("OPE_AP"), prima.operazione}, {s("TESTPARTITA"), s("A")},
                         {s("STATUS"), false},          {s("STATUS_UTENTE"), QString()},
                         // Last year's money stays with last year's document: this year's card has no line of it.
                         {s("PAGATO"), 0},              {s("DIFFERENZA"), 0}};
    if (!h.EOF_()) {
        inserisciCopia(cur, campi, testata, h, propri);
    } else {
        // An old operation without its header: the new one names the party and the day.
        Imposti minimi = propri;
        minimi.push_back({s("TCLIFOR"), s(p.tipo)});
        minimi.push_back({s("CLIFOR"), g.parte});
        minimi.push_back({s("DATA"), c.DATAlavoro.isValid() ? c.DATAlavoro : now().date()});
        minimi.push_back({s("UTENTE"), c.UTENTEcorrente});
        QStringList nomi;
        QVariantList valori;
        for (const auto& [n, v] : minimi)
            nomi << n, valori << v;
        cur.execute(s("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(testata, nomi.join(s(", ")), QStringList(QList<QString>(nomi.size(), s("?"))).join(s(", "))),
                    valori);
    }
    assicuraParte(cur, prec, campi, s(p.anagrafica), g.parte);
    int numrig = 0;
    for (const Vecchia& v : g.operazioni) {
        for (qint64 id : v.righe) {
            db::Recordset r = prec.openRecordset(s("SELECT * FROM %1 WHERE rowid = ?").arg(s(p.righe)), {id});
            if (r.EOF_())
                continue;
            avanzamento(s("Operazione in elaborazione"), testoAvanzamento(s(p.etichetta), ++contatore, totale),
                        contatore - 1, totale);
            assicuraArticolo(cur, prec, campi, r[s("CODICE")].str());
            // What was bought of the row last year stays with last year's load: the new year's
            // row holds what is still on consignment.
            inserisciCopia(cur, campi, s(p.righe), r,
                           {{s("OPERAZIONE"), nuova}, {s("OPE_AP"), v.operazione}, {s("NUMRIG"), ++numrig}, {s("QUAF"), 0}});
            contaRiga(cur, r, v.operazione);
            ++righe;
        }
    }
    // The header's totals are those of the rows it holds, as the row writer counts them (a
    // consignment load's value and pieces; a customer's consignment rows count none).
    cur.execute(s("UPDATE %1 SET TOTALEL = 0, ARTICV = 0, TOTALEP = 0, ARTICP = 0, TOTALEVU = 0, ARTICVU = 0, "
                  "TOTALEDU = 0, ARTICDU = 0, TOTALEAU = 0, ARTICAU = 0, TOTALEPU = 0, ARTICPU = 0, TOTCOLLI = 0 "
                  "WHERE OPERAZIONE = ? AND TIPO = ?")
                    .arg(testata),
                {nuova, prima.tipo});
    db::Recordset testa = cur.openRecordset(s("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata),
                                            {nuova, prima.tipo});
    const QString ivaTestata = testa[s("CODIVA")].str();
    const bool scode = testa[s("SCODE")].str().toUpper() == QLatin1String("S");
    db::Recordset corpo = cur.openRecordset(
        s("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG").arg(s(p.righe)), {nuova, prima.tipo});
    testa.Edit();
    for (; !corpo.EOF_(); corpo.MoveNext()) {
        const QString codice = posting::RIASSEGNAtipo(corpo[s("TQUA")].str().trimmed().toUpper(), corpo[s("TIPO")].str());
        if (codice != QLatin1String("CDAM") || corpo[s("CODICE")].str().isEmpty())
            continue;
        // An article's further description line goes with it and counts nothing.
        if (corpo.hasField(s("LEGATOA")) && posting::rigaDescrizione(corpo[s("CODICE")].str(), corpo[s("LEGATOA")].str()))
            continue;
        Currency s1 = corpo[s("SCO1")].cur(), s2 = corpo[s("SCO2")].cur(), s3 = corpo[s("SCO3")].cur(),
                 s4 = corpo[s("SCO4")].cur();
        const Currency prezzo = corpo[s("PREZZO")].cur();
        const QString ivaRiga = corpo[s("CODIVA")].str();
        Currency netto;
        if (ivaRiga.isEmpty() && ivaTestata.isEmpty()) {
            netto = prezzo;
            for (Currency sc : {s1, s2, s3, s4})
                netto = netto - posting::calcolo::percento(netto, sc);
            netto += corpo[s("VARIAZ")].cur();
        } else {
            netto = posting::SCORPORAprezzo(prezzo, s1, s2, s3, s4, corpo[s("VARIAZ")].cur(), scode, ivaRiga, ivaTestata,
                                            corpo[s("TIPO")].str(), false, false);
        }
        posting::movimentaProgOPE(testa, corpo[s("QUA")].cur(), corpo[s("COLLI")].cur(), netto, 0, codice, Currency());
    }
    testa.Update();
    t.commit();
    return nuova;
}

void segnaDeposito(db::Database& prec, const PassoDeposito& p, const Gruppo& g, qint64 nuova) {
    db::Transaction t(prec);
    for (const Vecchia& v : g.operazioni)
        for (qint64 id : v.righe)
            prec.execute(s("UPDATE %1 SET TEST_ACQU = 'S', OPE_ACQU = ? WHERE rowid = ?").arg(s(p.righe)), {nuova, id});
    t.commit();
}

} // namespace

std::vector<PassoDocumenti> passiDocumenti() {
    std::vector<PassoDocumenti> v;
    for (const PassoSospesi& p : kPassiSospesi)
        v.push_back({p.testata, p.selezione});
    return v;
}

posting::CondizioneSql FILTROsospesi(const QString& codice, const QString& tipo, const QString& selezione,
                                     bool ancheRiportati) {
    posting::CondizioneSql c;
    const QString sel = selezione.toUpper();
    const QString parte = codice.toUpper();
    const bool documenti = sel == QLatin1String("BUONI") || sel == QLatin1String("DDT");
    c.testo = s(" WHERE ( TCLIFOR = ? AND CLIFOR IS NOT NULL ");
    c.valori << tipo;
    if (parte == QLatin1String("CL-GE") || parte == QLatin1String("GEN")) {
        c.testo += s(" AND UPPER(CLIFOR) <> ? ");
        c.valori << parte;
    }
    if (documenti && tipo == QLatin1String("C")) {
        c.testo += s(" AND TIPO = ? AND (OPEFATDIF = 0 OR OPEFATDIF IS NULL) AND (FAT = ? OR FAT = ? OR FAT IS NULL) ");
        c.valori << s("VF") << QString(QLatin1String("")) << s("0");
        if (sel == QLatin1String("BUONI"))
            c.testo += s(" AND (BOLLA = ? OR BOLLA = ? OR BOLLA IS NULL) ");
        else
            c.testo += s(" AND (BOLLA <> ? AND BOLLA <> ?) ");
        c.valori << QString(QLatin1String("")) << s("0");
    }
    if (sel == QLatin1String("CONTO")) {
        c.testo += s(" AND QUA <> 0 AND TQUA = ? AND TEST_ACQU = ? AND OPE_ACQU = 0 AND OPEFATDIF = 0 ");
        c.valori << s("CD") << s("N");
    }
    if (documenti) {
        c.testo += ancheRiportati ? s(" AND TESTFATT = ? ") : s(" AND TESTFATT = ? AND (IMPORTATO IS NULL OR IMPORTATO = 0) ");
        c.valori << s("S");
    }
    c.testo += s(")");
    // The date as a day number plus the operation number, as the old archives added them.
    if (documenti)
        c.testo += s(" ORDER BY (julianday(DATA) - 2415018.5) + OPERAZIONE, OPERAZIONE");
    else if (sel == QLatin1String("CONTO"))
        c.testo += s(" ORDER BY CLIFOR, OPERAZIONE, NUMRIG");
    return c;
}

std::map<QString, Currency> contoDepositoFornitori(db::Database& corrente, db::Database& precedente) {
    std::map<QString, Currency> quantita;
    auto somma = [&](db::Recordset r) {
        for (; !r.EOF_(); r.MoveNext()) {
            const QString tipo = r[s("TIPO")].str().trimmed().toUpper();
            const Currency q = r[s("QUA")].cur();
            const QString numper = r[s("NUMPER")].str().trimmed().toUpper();
            const QString chiave = r[s("CODICE")].str().trimmed().toUpper() +
                                   (numper.isEmpty() ? QString() : QLatin1Char('|') + numper);
            if (tipo == QLatin1String("AM"))
                quantita[chiave] += q;
            else if (tipo == QLatin1String("BF"))
                quantita[chiave] -= q;
        }
    };
    for (const PassoDeposito& p : kPassiDeposito) {
        if (s(p.tipo) != QLatin1String("F"))
            continue;
        const posting::CondizioneSql c = FILTROsospesi(s(p.generico), s(p.tipo), s("CONTO"));
        somma(precedente.openRecordset(s("SELECT CODICE, TIPO, QUA, NUMPER FROM ") + s(p.righe) + c.testo, c.valori));
        somma(corrente.openRecordset(s("SELECT CODICE, TIPO, QUA, NUMPER FROM ") + s(p.righe) +
                                     s(" WHERE UPPER(TQUA) = 'CD' AND IFNULL(OPE_AP, 0) <> 0 AND TCLIFOR = 'F'")));
    }
    return quantita;
}

qint64 copiaRiportata(db::Database& corrente, qint64 vecchia) {
    for (const char* testata : {"vlm_01t", "vlm_01tb"})
        if (const QVariant n = corrente.scalar(s("SELECT OPERAZIONE FROM %1 WHERE TIPO = 'VF' AND OPE_AP = ?1 AND "
                                                 "RIFOPEAP = ?1 AND IFNULL(OPERCO, 0) <> 0 AND TCLIFOR = 'C' AND "
                                                 "UPPER(CLIFOR) <> 'CL-GE' ORDER BY OPERAZIONE LIMIT 1")
                                                   .arg(s(testata)),
                                               {vecchia});
            n.isValid())
            return n.toLongLong();
    return 0;
}

QString testoAvanzamento(const QString& etichetta, qint64 n, qint64 totale) {
    return s("Operazione in elaborazione ") + etichetta + s("   -") + QString::number(n) + s(" su ") +
           QString::number(totale) + s(" record da elaborare.");
}

EsitoRipresa RIPRENDEbuoniddt(db::Database& corrente, db::Database& precedente, const Avanzamento& avanzamento) {
    controllaArchivio(corrente);
    EsitoRipresa esito;
    Campi campi(corrente);
    for (const PassoSospesi& p : kPassiSospesi) {
        const QString testata = s(p.testata);
        const std::vector<qint64> ops = selezionati(precedente, testata, FILTROsospesi(s("CL-GE"), s("C"), s(p.selezione)),
                                                    "OPERAZIONE");
        const qint64 totale = qint64(ops.size());
        // The copies an earlier run wrote, by last year's operation: read once a pass.
        std::map<qint64, qint64> copie;
        if (totale > 0) {
            db::Recordset r = corrente.openRecordset(
                s("SELECT OPE_AP, OPERAZIONE FROM %1 WHERE TIPO = 'VF' AND IFNULL(OPE_AP, 0) <> 0 AND OPE_AP = RIFOPEAP "
                  "AND IFNULL(OPERCO, 0) <> 0 ORDER BY OPERAZIONE")
                    .arg(testata));
            for (; !r.EOF_(); r.MoveNext())
                copie.emplace(r[s("OPE_AP")].toLong(), r[s("OPERAZIONE")].toLong());
        }
        for (qint64 i = 0; i < totale; ++i) {
            avanzamento(s("Operazione in elaborazione"), testoAvanzamento(s(p.etichetta), i + 1, totale), i, totale);
            esito.trovato = true;
            const qint64 vecchia = ops[size_t(i)];
            const QString documento = s("all'operazione ") + QString::number(vecchia) + s(" dell'anno precedente (") +
                                      s(p.etichetta) + s(")");
            qint64 nuova = 0;
            riprendeDocumento(documento, [&] {
                db::Recordset h = precedente.openRecordset(
                    s("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = 'VF'").arg(testata), {vecchia});
                if (h.EOF_())
                    return false;
                // Copied by a run that stopped before marking it: only the mark is missing.
                const auto copia = copie.find(vecchia);
                nuova = copia == copie.end() ? 0 : copia->second;
                if (nuova != 0) {
                    ++esito.segnati;
                } else {
                    nuova = copiaDocumento(corrente, precedente, campi, p, h, vecchia, esito.righe);
                    ++esito.operazioni;
                }
                return true;
            }, [&] {
                precedente.execute(s("UPDATE %1 SET IMPORTATO = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'").arg(testata),
                                   {nuova, vecchia});
            });
        }
    }
    return esito;
}

EsitoRipresa RIPRENDEdeposito(db::Database& corrente, db::Database& precedente, const Avanzamento& avanzamento) {
    controllaArchivio(corrente);
    EsitoRipresa esito;
    Campi campi(corrente);
    for (const PassoDeposito& p : kPassiDeposito) {
        const std::vector<Gruppo> gruppi = gruppiDeposito(precedente, p);
        qint64 totale = 0;
        for (const Gruppo& g : gruppi)
            totale += qint64(g.righe());
        if (totale == 0)
            continue;
        esito.trovato = true;
        qint64 contatore = 0;
        for (const Gruppo& tutto : gruppi) {
            const QString documento = s("alle righe in conto deposito di ") +
                                      (s(p.tipo) == QLatin1String("F") ? s("fornitore ") : s("cliente ")) + tutto.parte +
                                      s(" (") + s(p.etichetta) + s(", operazione ") +
                                      QString::number(tutto.operazioni.front().operazione) + s(" dell'anno precedente)");
            Gruppo g = tutto;
            std::map<qint64, std::vector<qint64>> copiate;
            qint64 nuova = 0;
            riprendeDocumento(documento, [&] {
                copiate = giaCopiate(corrente, precedente, p, g);
                for (const auto& [op, righe] : copiate)
                    contatore += qint64(righe.size());
                if (!copiate.empty())
                    ++esito.segnati;
                if (!g.operazioni.empty()) {
                    nuova = copiaDeposito(corrente, precedente, campi, p, g, avanzamento, contatore, totale, esito.righe);
                    ++esito.operazioni;
                }
                return true;
            }, [&] {
                for (const auto& [op, righe] : copiate)
                    segnaDeposito(precedente, p, Gruppo{g.parte, {{0, QString(), righe}}}, op);
                if (nuova != 0)
                    segnaDeposito(precedente, p, g, nuova);
            });
        }
    }
    return esito;
}

} // namespace velmo::yearend
