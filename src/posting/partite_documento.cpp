#include "posting/partite_documento.h"

#include "platform/db_cursor.h"
#include "posting/differenza_documento.h"
#include "posting/tipi.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

namespace velmo::posting::partite {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The lines that settle one document. Nearly every journal line settles none (OPEMAGACOLLE 0), so
// the statistics of an analysed archive put a million lines behind each value of the index and
// the planner would rather walk the journal in the order asked: the condition tells it that few
// lines hold the number looked for.
const QString kCollegateA = QStringLiteral("likelihood(OPEMAGACOLLE = ?, 0.000001)");

// The row of the document's own entry that a settlement of it adds to, among the lines of its
// operation: the party is no way in (+TCLIFOR, +CONTO), or an archive would read the party's
// whole account through vlm_01m_conto.
QVariant rigaPropria(db::Database& db, qint64 operazione, const QString& tipo, const QString& tclifor, const QString& conto) {
    return db.scalar(S("SELECT rowid FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND +TCLIFOR = ? AND +CONTO = ? "
                       "AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(IMPORTODOC, 0) <> 0 "
                       "ORDER BY (DAMAGAZZ = 1 OR MOVFAT = 1) DESC, OPERAZIONE, NUMRIGA LIMIT 1"),
                     {operazione, tipo, tclifor, conto});
}
QVariant rigaPropria(db::Database& db, const Regolazione& r) { return rigaPropria(db, r.operazione, r.tipo, r.parte, r.conto); }

// A stored value as SQLite orders it without collation: Null first, then numbers, then texts and
// blobs byte by byte.
struct ValoreOrdinato {
    int classe = 0;
    bool intero = false;
    qint64 n = 0;
    double x = 0;
    QByteArray byte;
    ValoreOrdinato() = default;
    ValoreOrdinato(const db::Cursor& c, int col) {
        switch (c.storedType(col)) {
        case SQLITE_INTEGER:
            classe = 1;
            intero = true;
            n = c.integer(col);
            x = double(n);
            break;
        case SQLITE_FLOAT:
            classe = 1;
            x = c.real(col);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            classe = c.storedType(col) == SQLITE_TEXT ? 2 : 3;
            byte = c.bytes(col).toByteArray();
            break;
        default: break;
        }
    }
    int confronta(const ValoreOrdinato& o) const {
        if (classe != o.classe)
            return classe < o.classe ? -1 : 1;
        if (classe == 1) {
            if (intero && o.intero)
                return n < o.n ? -1 : (o.n < n ? 1 : 0);
            return x < o.x ? -1 : (o.x < x ? 1 : 0);
        }
        const int c = std::memcmp(byte.constData(), o.byte.constData(), size_t(std::min(byte.size(), o.byte.size())));
        if (c != 0)
            return c < 0 ? -1 : 1;
        return byte.size() < o.byte.size() ? -1 : (o.byte.size() < byte.size() ? 1 : 0);
    }
};

using Chiave = std::tuple<qint64, QString, QString, QString, QString>;
Chiave chiave(const Regolazione& r) { return {r.operazione, r.tipo, r.parte, r.conto.toUpper(), r.documento}; }

// The list of references without one occurrence of `documento`.
QString senzaRiferimento(const QString& lista, const QString& documento) {
    QStringList voci = lista.split(QLatin1Char(','));
    const bool chiusa = lista.endsWith(QLatin1Char(','));
    if (chiusa)
        voci.removeLast();
    const qsizetype i = voci.lastIndexOf(documento);
    if (i >= 0)
        voci.removeAt(i);
    return voci.isEmpty() ? QString() : voci.join(QLatin1Char(',')) + QLatin1Char(',');
}

// The lines of no document naming `numero` on the account of document (`operazione`, `tipo`),
// about to take that number, are the collections of the one other document of the account
// already under it (an invoice and a credit note are numbered apart): linked to it they stay
// its own, not counted again on the document numbered.
void restanoAllAltro(db::Database& db, qint64 operazione, const QString& tipo, const QString& numero) {
    const QString parte = parteDelTipo(tipo);
    if (parte.isEmpty())
        return;
    const QString conto = db.scalar(S("SELECT TRIM(IFNULL(CLIFOR, '')) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                                    {operazione, tipo})
                              .toString();
    if (conto.isEmpty())
        return;
    std::vector<TestataBloccabile> altri = documentiDelNumero(db, numero, parte, conto);
    std::erase_if(altri, [&](const TestataBloccabile& t) {
        return (t.operazione == operazione && t.tipo == tipo) || t.tabella == QLatin1String("vlm_01tb");
    });
    if (altri.size() != 1)
        return;
    const TestataBloccabile& a = altri.front();
    if (db.execute(S("UPDATE vlm_01m SET OPEMAGACOLLE = ?, TIPOMOMA = ? WHERE DOCUMENTO = ? AND TCLIFOR = ? AND CONTO = ? AND "
                     "IFNULL(OPERMOMA, 0) = 0 AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(DAMAGAZZ, 0) = 0 AND "
                     "IFNULL(MOVFAT, 0) = 0 AND UPPER(IFNULL(TIPOMOMA, '')) IN (?, '')"),
                   {a.operazione, a.tipo, numero, parte, conto, a.tipo}) > 0)
        riallinea(db, a.operazione, a.tipo);
}

} // namespace

QVariant rigaDocumento(db::Database& db, const QString& documento, const QString& tclifor, const QString& conto) {
    const QString k1 = tclifor == QLatin1String("C") ? S("VF") : S("AM");
    const QString k2 = tclifor == QLatin1String("C") ? S("NC") : S("BF");
    return db.scalar(S("SELECT rowid FROM vlm_01m WHERE DOCUMENTO = ? AND TCLIFOR = ? AND CONTO = ? AND TIPOMOMA IN (?, ?) "
                       "AND IFNULL(IMPORTODOC, 0) <> 0 ORDER BY (DAMAGAZZ = 1 OR MOVFAT = 1) DESC, OPERAZIONE, NUMRIGA "
                       "LIMIT 1"),
                     {documento, tclifor, conto, k1, k2});
}

QString parteDelTipo(const QString& tipo) {
    const QString t = tipo.trimmed().toUpper();
    if (t == QLatin1String("VF") || t == QLatin1String("NC"))
        return S("C");
    if (t == QLatin1String("AM") || t == QLatin1String("BF"))
        return S("F");
    return {};
}

Currency SaldoDocumento::residuo() const {
    const Currency d = dare - avere;
    return d < Currency() ? -d : d;
}

SaldoDocumento saldoDocumento(db::Database& db, const QString& documento, const QString& tclifor, const QString& conto,
                              const QString& tipo, qint64 esclusa) {
    SaldoDocumento r;
    // A line of another operation naming the number is that operation's (a delivery note's
    // collection under the number an invoice shares), and so is one linked to another operation
    // (a collection of a document deleted since, whose number a new one took): the item counts
    // the lines of the documents it is, those linked to one, and those of no document.
    QString sql = S("SELECT UPPER(IFNULL(SEZIONE, '')) AS SEZ, IMPORTODOC, TIPOMOMA, OPERMOMA, DATADOC FROM vlm_01m "
                    "WHERE DOCUMENTO = ?1 AND TCLIFOR = ?2 AND CONTO = ?3 AND IFNULL(IMPORTODOC, 0) <> 0 AND "
                    "(CASE WHEN IFNULL(OPEMAGACOLLE, 0) <> 0 THEN OPEMAGACOLLE ELSE IFNULL(OPERMOMA, 0) END) IN (SELECT 0 UNION "
                    "ALL SELECT p.OPERMOMA FROM vlm_01m p WHERE p.DOCUMENTO = ?1 AND p.TCLIFOR = ?2 AND p.CONTO = ?3 AND "
                    "(p.DAMAGAZZ = 1 OR p.MOVFAT = 1) AND IFNULL(p.OPEMAGACOLLE, 0) = 0 AND IFNULL(p.IMPORTODOC, 0) <> 0)");
    QVariantList valori{documento, tclifor, conto};
    if (!tipo.trimmed().isEmpty()) {
        sql += S(" AND UPPER(IFNULL(TIPOMOMA, '')) IN (?, '')");
        valori << tipo.trimmed().toUpper();
    }
    if (esclusa != 0) {
        sql += S(" AND OPERAZIONE <> ?");
        valori << esclusa;
    }
    db::Recordset m = db.openRecordset(sql + S(" ORDER BY OPERAZIONE, NUMRIGA"), valori);
    for (; !m.EOF_(); m.MoveNext()) {
        r.righe = true;
        const QString sez = m[S("SEZ")].str();
        if (sez == QLatin1String("D"))
            r.dare += m[S("IMPORTODOC")].cur();
        else if (sez == QLatin1String("A"))
            r.avere += m[S("IMPORTODOC")].cur();
        r.data = m[S("DATADOC")].date();
        // The document's own kind and operation: a collection's line names the kind alone.
        if (r.tipo.isEmpty() && !m[S("TIPOMOMA")].str().isEmpty() && m[S("OPERMOMA")].toLong() != 0) {
            r.tipo = m[S("TIPOMOMA")].str();
            r.operazione = m[S("OPERMOMA")].toLong();
        }
    }
    return r;
}

std::vector<Regolazione> regolazioni(db::Database& db, const QString& dove, const QVariantList& valori) {
    std::vector<Regolazione> out;
    db::Recordset m = db.openRecordset(S("SELECT OPEMAGACOLLE, TIPOMOMA, TCLIFOR, CONTO, DOCUMENTO, IMPORTODOC, "
                                         "UPPER(TRIM(IFNULL(SEZIONE, ''))) AS SEZ FROM vlm_01m WHERE (") +
                                           dove + S(") AND IFNULL(OPEMAGACOLLE, 0) <> 0 ORDER BY OPERAZIONE, NUMRIGA"),
                                       valori);
    for (; !m.EOF_(); m.MoveNext()) {
        Regolazione r;
        r.operazione = m[S("OPEMAGACOLLE")].toLong();
        r.tipo = m[S("TIPOMOMA")].str().trimmed().toUpper();
        r.parte = m[S("TCLIFOR")].str().trimmed().toUpper();
        r.conto = m[S("CONTO")].str();
        r.documento = m[S("DOCUMENTO")].str();
        r.importo = m[S("IMPORTODOC")].cur();
        r.sezione = m[S("SEZ")].str();
        // A line linked without its kind settles the document of its party's kinds.
        if (r.tipo.isEmpty() && (r.parte == QLatin1String("C") || r.parte == QLatin1String("F")))
            r.tipo = db.scalar(S("SELECT UPPER(TIPO) FROM vlm_01t WHERE OPERAZIONE = ? AND UPPER(TIPO) IN (?, ?) "
                                 "ORDER BY TIPO LIMIT 1"),
                               {r.operazione, r.parte == QLatin1String("C") ? S("VF") : S("AM"),
                                r.parte == QLatin1String("C") ? S("NC") : S("BF")})
                         .toString();
        // Only a party's line settles a document of the party's kind.
        if (r.parte.isEmpty() || r.parte != parteDelTipo(r.tipo))
            continue;
        out.push_back(r);
    }
    return out;
}

void aggiornaStato(db::Database& db, qint64 operazione, const QString& tipo, const QString& documento,
                   const QString& tclifor, const QString& conto) {
    const SaldoDocumento saldo = saldoDocumento(db, documento, tclifor, conto, tipo);
    if (!saldo.righe)
        return;
    const QString stato = saldo.residuo().isZero() ? S("C") : S("A");
    // The document's own row when it is known, else the first of its kinds with its number.
    QVariant riga;
    if (operazione != 0 && !tipo.isEmpty())
        riga = rigaPropria(db, operazione, tipo, tclifor, conto);
    if (!riga.isValid())
        riga = rigaDocumento(db, documento, tclifor, conto);
    if (riga.isValid())
        db.execute(S("UPDATE vlm_01m SET TESTPARTITA = ? WHERE rowid = ?"), {stato, riga});
    // The header's open state is what the document owes, by the one rule every write keeps.
    if (operazione != 0 && !tipo.isEmpty())
        STATOsegue(db, {S("vlm_01t"), operazione, tipo});
}

void applicaDifferenza(db::Database& db, const std::vector<Regolazione>& prima, const std::vector<Regolazione>& dopo) {
    std::map<Chiave, std::pair<Currency, int>> delta; // amount after - before, lines after - before
    std::map<Chiave, Currency> inDare;                 // of that amount, what stands in Dare
    std::map<Chiave, Regolazione> voci;
    for (const Regolazione& r : prima) {
        auto& d = delta[chiave(r)];
        d.first -= r.importo;
        --d.second;
        if (r.sezione == QLatin1String("D"))
            inDare[chiave(r)] -= r.importo;
        voci.emplace(chiave(r), r);
    }
    for (const Regolazione& r : dopo) {
        auto& d = delta[chiave(r)];
        d.first += r.importo;
        ++d.second;
        if (r.sezione == QLatin1String("D"))
            inDare[chiave(r)] += r.importo;
        voci.emplace(chiave(r), r);
    }
    for (const auto& [k, d] : delta) {
        const Regolazione& r = voci.at(k);
        const Currency a = d.first;
        if (!a.isZero() || d.second != 0 || !inDare[k].isZero()) {
            const QVariant propria = rigaPropria(db, r);
            if (propria.isValid()) {
                QString lista = db.scalar(S("SELECT IFNULL(LISTAPARTITE, '') FROM vlm_01m WHERE rowid = ?"), {propria}).toString();
                for (int n = d.second; n < 0; ++n)
                    lista = senzaRiferimento(lista, r.documento);
                for (int n = 0; n < d.second; ++n)
                    lista += r.documento + QLatin1Char(',');
                db.execute(S("UPDATE vlm_01m SET TOTPARTITA = IFNULL(TOTPARTITA, 0) + ?, LISTAPARTITE = ? WHERE rowid = ?"),
                           {a.toVariant(), lista, propria});
                db.execute(S("UPDATE vlm_01m SET TESTPARTITA = CASE WHEN TOTPARTITA >= IMPORTODOC THEN 'C' ELSE 'A' END "
                             "WHERE rowid = ?"),
                           {propria});
            }
            // (what is left to collect and what was paid follow the document's card, moved around
            // the whole write: posting/incassi.h)
        }
        // The state follows the movements as they stand now, whatever changed.
        const QVariant numero = db.scalar(S("SELECT DOCUMENTO FROM vlm_01m WHERE rowid = ?"), {rigaPropria(db, r)});
        const QString documento = numero.isValid() && !numero.toString().isEmpty() ? numero.toString() : r.documento;
        const SaldoDocumento saldo = saldoDocumento(db, documento, r.parte, r.conto, r.tipo);
        if (saldo.righe)
            aggiornaStato(db, r.operazione, r.tipo, documento, r.parte, r.conto);
        else
            STATOsegue(db, {S("vlm_01t"), r.operazione, r.tipo});
    }
}

void riallinea(db::Database& db, qint64 operazione, const QString& tipo) {
    Regolazione r;
    r.operazione = operazione;
    r.tipo = tipo.trimmed().toUpper();
    r.parte = parteDelTipo(r.tipo);
    if (operazione == 0 || r.parte.isEmpty())
        return;
    // The own row and whether any collection is linked to the document at all: a new document
    // has none, and its own row nothing to settle. Of the document's few lines the first in the
    // order (DAMAGAZZ = 1 OR MOVFAT = 1) DESC, OPERAZIONE, NUMRIGA is picked here, as the index
    // reads them for equal keys: ORDER BY with LIMIT 1 made a sorting table of its own at every
    // registration.
    static const QString kPropria =
        S("SELECT rowid, CONTO, IFNULL(DOCUMENTO, ''), IFNULL(TOTPARTITA, 0), EXISTS (SELECT 1 FROM vlm_01m c WHERE "
          "likelihood(c.OPEMAGACOLLE = ?1, 0.000001) AND IFNULL(c.OPEMAGACOLLE, 0) <> 0 AND UPPER(IFNULL(c.TIPOMOMA, '')) "
          "IN (?2, '') AND c.TCLIFOR = ?3), (DAMAGAZZ = 1 OR MOVFAT = 1), OPERAZIONE, NUMRIGA FROM vlm_01m "
          "WHERE OPERMOMA = ?1 AND TIPOMOMA = ?2 AND TCLIFOR = ?3 AND IFNULL(OPEMAGACOLLE, 0) = 0 "
          "AND IFNULL(IMPORTODOC, 0) <> 0");
    QVariant riga;
    QString documento;
    Currency prima;
    bool collegate = false;
    {
        db::Cursor propria(db.shared_from_this(), kPropria, {operazione, r.tipo, r.parte});
        bool trovata = false;
        ValoreOrdinato primo[3];
        while (propria.next()) {
            const ValoreOrdinato k[3] = {ValoreOrdinato(propria, 5), ValoreOrdinato(propria, 6),
                                         ValoreOrdinato(propria, 7)};
            if (trovata) {
                int c = primo[0].confronta(k[0]); // descending
                if (c == 0)
                    c = k[1].confronta(primo[1]);
                if (c == 0)
                    c = k[2].confronta(primo[2]);
                if (c >= 0)
                    continue;
            }
            trovata = true;
            std::copy(std::begin(k), std::end(k), std::begin(primo));
            riga = propria.field(0).value();
            r.conto = propria.field(1).str();
            documento = propria.field(2).str();
            prima = propria.field(3).cur();
            collegate = propria.field(4).toLong() != 0;
        }
        if (!trovata)
            return;
    }
    if (!collegate && prima.isZero())
        return;
    Currency somma;
    QString lista;
    if (collegate)
        for (const Regolazione& x : regolazioni(db, kCollegateA + S(" AND UPPER(IFNULL(TIPOMOMA, '')) IN (?, '') AND TCLIFOR = ?"),
                                                {operazione, r.tipo, r.parte}))
            if (x.tipo == r.tipo && x.conto.compare(r.conto, Qt::CaseInsensitive) == 0) {
                somma += x.importo;
                lista += x.documento + QLatin1Char(',');
            }
    if (somma.isZero() && prima.isZero())
        return;
    if (somma != prima)
        db.execute(S("UPDATE vlm_01m SET TOTPARTITA = ?, LISTAPARTITE = ? WHERE rowid = ?"), {somma.toVariant(), lista, riga});
    db.execute(S("UPDATE vlm_01m SET TESTPARTITA = CASE WHEN TOTPARTITA >= IMPORTODOC THEN 'C' ELSE 'A' END WHERE rowid = ?"),
               {riga});
    if (!documento.trimmed().isEmpty())
        aggiornaStato(db, operazione, r.tipo, documento, r.parte, r.conto);
}

std::vector<Nominato> nominati(db::Database& db, const QString& dove, const QVariantList& valori) {
    std::vector<Nominato> out;
    db::Recordset m = db.openRecordset(S("SELECT DISTINCT DOCUMENTO, UPPER(TCLIFOR) AS TC, CONTO FROM vlm_01m WHERE (") + dove +
                                           S(") AND UPPER(TCLIFOR) IN ('C', 'F') AND IFNULL(DOCUMENTO, '') <> ''"),
                                       valori);
    for (; !m.EOF_(); m.MoveNext())
        out.push_back({m[S("DOCUMENTO")].str(), m[S("TC")].str(), m[S("CONTO")].str()});
    return out;
}

void aggiornaStati(db::Database& db, const std::vector<Nominato>& documenti) {
    std::set<Nominato> fatti;
    for (const Nominato& n : documenti) {
        if (!fatti.insert(n).second)
            continue;
        // Every document of the party's kinds with that number on the account (an invoice and a
        // credit note may share one).
        db::Recordset d = db.openRecordset(
            S("SELECT DISTINCT OPERMOMA, UPPER(TIPOMOMA) AS TIPO FROM vlm_01m WHERE DOCUMENTO = ? AND TCLIFOR = ? AND "
              "CONTO = ? AND (DAMAGAZZ = 1 OR MOVFAT = 1) AND IFNULL(OPERMOMA, 0) <> 0 AND IFNULL(OPEMAGACOLLE, 0) = 0 "
              "AND IFNULL(IMPORTODOC, 0) <> 0"),
            {n.documento, n.tclifor, n.conto});
        std::vector<std::pair<qint64, QString>> trovati;
        for (; !d.EOF_(); d.MoveNext())
            if (parteDelTipo(d[S("TIPO")].str()) == n.tclifor)
                trovati.push_back({d[S("OPERMOMA")].toLong(), d[S("TIPO")].str()});
        d.Close();
        for (const auto& [op, tipo] : trovati)
            aggiornaStato(db, op, tipo, n.documento, n.tclifor, n.conto);
    }
}

std::map<std::pair<qint64, QString>, Currency> pagati(db::Database& db, const QString& dove, const QVariantList& valori) {
    std::map<std::pair<qint64, QString>, Currency> out;
    db::Recordset m = db.openRecordset(
        S("SELECT OPERMOMA, UPPER(TIPOMOMA) AS TIPO, IMPORTODOC FROM vlm_01m WHERE (") + dove +
            S(") AND UPPER(TCLIFOR) = 'C' AND TIPORIGA = 'P' AND IFNULL(OPERMOMA, 0) <> 0 AND "
              "IFNULL(OPEMAGACOLLE, 0) = 0 AND UPPER(TIPOMOMA) = 'VF' AND "
              "UPPER(TRIM(IFNULL(TIPOAUTOMATISMO, ''))) IN ('', 'RA', 'CO') AND EXISTS (SELECT 1 FROM vlm_01t T WHERE "
              "T.OPERAZIONE = vlm_01m.OPERMOMA AND T.TIPO = vlm_01m.TIPOMOMA AND UPPER(TRIM(IFNULL(T.MENUPROV, ''))) = 'VB')"),
        valori);
    for (; !m.EOF_(); m.MoveNext())
        out[{m[S("OPERMOMA")].toLong(), m[S("TIPO")].str()}] += m[S("IMPORTODOC")].cur();
    return out;
}

void applicaPagati(db::Database& db, const std::map<std::pair<qint64, QString>, Currency>& prima,
                   const std::map<std::pair<qint64, QString>, Currency>& dopo) {
    std::map<std::pair<qint64, QString>, Currency> delta = dopo;
    for (const auto& [k, v] : prima)
        delta[k] -= v;
    for (const auto& [k, v] : delta)
        if (!v.isZero())
            db.execute(S("UPDATE vlm_01t SET PAGATO = COALESCE(PAGATO, 0) + ? WHERE OPERAZIONE = ? AND TIPO = ?"),
                       {v.toVariant(), k.first, k.second});
}

void lasciaAlDocumento(db::Database& db, qint64 operazione, const QString& tipo) {
    const QString k = tipo.trimmed().toUpper();
    const QString parte = parteDelTipo(k);
    if (operazione == 0 || parte.isEmpty())
        return;
    db::Recordset p = db.openRecordset(
        S("SELECT TRIM(DOCUMENTO) AS DOC, CONTO FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND +TCLIFOR = ? AND "
          "IFNULL(OPEMAGACOLLE, 0) = 0 AND (DAMAGAZZ = 1 OR MOVFAT = 1) AND "
          "TRIM(IFNULL(DOCUMENTO, '')) <> '' ORDER BY OPERAZIONE, NUMRIGA LIMIT 1"),
        {operazione, k, parte});
    if (p.EOF_())
        return;
    const QString numero = p[S("DOC")].str();
    const QString conto = p[S("CONTO")].str();
    p.Close();
    const QString k1 = parte == QLatin1String("C") ? S("VF") : S("AM"), k2 = parte == QLatin1String("C") ? S("NC") : S("BF");
    const bool altri =
        db.scalar(S("SELECT 1 FROM vlm_01m WHERE DOCUMENTO = ? AND TCLIFOR = ? AND CONTO = ? AND (DAMAGAZZ = 1 OR MOVFAT = 1) "
                    "AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(OPERMOMA, 0) NOT IN (0, ?) AND "
                    "UPPER(TIPOMOMA) IN (?, ?) LIMIT 1"),
                  {numero, parte, conto, operazione, k1, k2})
            .isValid();
    db.execute(S("UPDATE vlm_01m SET OPEMAGACOLLE = ? WHERE DOCUMENTO = ? AND TCLIFOR = ? AND CONTO = ? AND "
                 "IFNULL(OPERMOMA, 0) = 0 AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(DAMAGAZZ, 0) = 0 AND "
                 "IFNULL(MOVFAT, 0) = 0 AND IFNULL(IMPORTODOC, 0) <> 0 AND (UPPER(IFNULL(TIPOMOMA, '')) = ? OR "
                 "(IFNULL(TIPOMOMA, '') = '' AND ? = 0))"),
               {operazione, numero, parte, conto, k, altri ? 1 : 0});
}

void numeraRighe(db::Database& db, qint64 operazione, const QString& tipo, const QString& numero, const QDate& data) {
    if (operazione == 0 || numero.trimmed().isEmpty())
        return;
    // The number the document's lines had: the collections that named it follow the new one.
    const QString vecchio = db.scalar(S("SELECT IFNULL(DOCUMENTO, '') FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? "
                                        "AND IFNULL(OPEMAGACOLLE, 0) = 0 AND (DAMAGAZZ = 1 OR MOVFAT = 1) "
                                        "ORDER BY OPERAZIONE, NUMRIGA LIMIT 1"),
                                      {operazione, tipo})
                                .toString();
    // The document's own lines, and the lines of collections posted with it before it had a
    // number; a collection that names another document keeps its own reference.
    const QString dove = S("OPERMOMA = ? AND TIPOMOMA = ? AND IFNULL(OPEMAGACOLLE, 0) = 0 AND "
                           "(DAMAGAZZ = 1 OR MOVFAT = 1 OR IFNULL(DOCUMENTO, '') IN ('', ?))");
    if (data.isValid())
        db.execute(S("UPDATE vlm_01m SET DOCUMENTO = ?, PROT = ?, DATADOC = ? WHERE ") + dove,
                   {numero, numero.right(5), data, operazione, tipo, vecchio});
    else
        db.execute(S("UPDATE vlm_01m SET DOCUMENTO = ?, PROT = ? WHERE ") + dove,
                   {numero, numero.right(5), operazione, tipo, vecchio});
    if (vecchio != numero)
        restanoAllAltro(db, operazione, tipo.trimmed().toUpper(), numero);
    if (!vecchio.isEmpty() && vecchio != numero) {
        db.execute(S("UPDATE vlm_01m SET DOCUMENTO = ?, PROT = ? WHERE ") + kCollegateA + S(" AND TIPOMOMA = ? AND DOCUMENTO = ?"),
                   {numero, numero.right(5), operazione, tipo, vecchio});
        // The journal's lines that only named the old number on the party's account were this
        // document's collections while no other document of the account has that number: they
        // follow it to the new one, linked to it, or another document under the new number (an
        // invoice and a credit note are numbered apart) would count them too.
        const QString k = tipo.trimmed().toUpper();
        const QString parte = parteDelTipo(k);
        db::Recordset p = db.openRecordset(
            S("SELECT CONTO FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND +TCLIFOR = ? AND IFNULL(OPEMAGACOLLE, 0) = 0 "
              "AND (DAMAGAZZ = 1 OR MOVFAT = 1) ORDER BY OPERAZIONE, NUMRIGA LIMIT 1"),
            {operazione, k, parte});
        if (!parte.isEmpty() && !p.EOF_()) {
            const QString conto = p[S("CONTO")].str();
            p.Close();
            const bool altri =
                db.scalar(S("SELECT 1 FROM vlm_01m WHERE DOCUMENTO = ? AND TCLIFOR = ? AND CONTO = ? AND (DAMAGAZZ = 1 OR "
                            "MOVFAT = 1) AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(OPERMOMA, 0) NOT IN (0, ?) AND "
                            "UPPER(TIPOMOMA) IN (?, ?) LIMIT 1"),
                          {vecchio, parte, conto, operazione, parte == QLatin1String("C") ? S("VF") : S("AM"),
                           parte == QLatin1String("C") ? S("NC") : S("BF")})
                    .isValid();
            if (!altri)
                db.execute(S("UPDATE vlm_01m SET DOCUMENTO = ?, PROT = ?, OPEMAGACOLLE = ?, TIPOMOMA = ? WHERE DOCUMENTO = ? AND "
                             "TCLIFOR = ? AND CONTO = ? AND IFNULL(OPERMOMA, 0) = 0 AND IFNULL(OPEMAGACOLLE, 0) = 0 AND "
                             "IFNULL(DAMAGAZZ, 0) = 0 AND IFNULL(MOVFAT, 0) = 0 AND UPPER(IFNULL(TIPOMOMA, '')) IN (?, '')"),
                           {numero, numero.right(5), operazione, k, vecchio, parte, conto, k});
        }
    }
    riallinea(db, operazione, tipo);
}

void numeraIncassi(db::Database& db, qint64 operazione, const QString& tipo, const QString& vecchio,
                   const QString& numero) {
    if (operazione == 0 || vecchio.trimmed().isEmpty() || vecchio.trimmed() == numero.trimmed())
        return;
    db.execute(S("UPDATE vlm_01m SET DOCUMENTO = ?, PROT = ? WHERE OPERMOMA = ? AND TIPOMOMA = ? AND "
                 "IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(DAMAGAZZ, 0) = 0 AND IFNULL(MOVFAT, 0) = 0 AND "
                 "TRIM(IFNULL(DOCUMENTO, '')) = ?"),
               {numero.trimmed(), numero.trimmed().right(5), operazione, tipo, vecchio.trimmed()});
}

void numeraSpostate(db::Database& db, qint64 fattura, const QString& tipo, qint64 origine) {
    // The document they came from: a delivery note by its number, a voucher by its own or none.
    const QString proprio = db.scalar(S("SELECT TRIM(IFNULL(BOLLA, '')) FROM vlm_01tb WHERE OPERAZIONE = ?1 AND TIPO = ?2 "
                                        "UNION ALL SELECT TRIM(IFNULL(FAT, '')) FROM vlm_01t WHERE OPERAZIONE = ?1 AND "
                                        "TIPO = ?2"),
                                      {origine, tipo})
                                .toString();
    db::Recordset f = db.openRecordset(S("SELECT TRIM(IFNULL(FAT, '')) AS FAT, DATAFAT FROM vlm_01t WHERE OPERAZIONE = ? AND "
                                         "TIPO = ?"),
                                       {fattura, tipo});
    QString numero = f.EOF_() ? QString() : f[S("FAT")].str();
    if (numero == QLatin1String("0"))
        numero.clear();
    // An invoice not numbered yet names them at its numbering (they name none till then).
    const QVariant data = numero.isEmpty() || f[S("DATAFAT")].isNull() ? QVariant() : f[S("DATAFAT")].value();
    db.execute(S("UPDATE vlm_01m SET DOCUMENTO = ?, PROT = ?, DATADOC = COALESCE(?, DATADOC) WHERE OPERMOMA = ? AND "
                 "TIPOMOMA = ? AND EXOPERMOMA = ? AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(DAMAGAZZ, 0) = 0 AND "
                 "IFNULL(MOVFAT, 0) = 0 AND TRIM(IFNULL(DOCUMENTO, '')) IN ('', ?) AND TRIM(IFNULL(DOCUMENTO, '')) <> ?"),
               {numero, numero.right(5), data, fattura, tipo, origine, proprio == QLatin1String("0") ? QString() : proprio,
                numero});
}

} // namespace velmo::posting::partite
